#include "cases/transaction/ui/SI_T01_SAR.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/AllocationRemarks.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/ui/SI_T01_HAI.h"
#include "controls/FocusOrder.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "controls/PagePrinter.h"
#include "controls/TextArea.h"

namespace doza {

namespace {

// The sheet's grid: Enter moves by the sheet's own table, whether a cell was being edited or not.
class SarSpread : public SpreadWidget {
public:
    SarSpread(QWidget *parent, GridModel *grid, std::function<void()> onEnter)
        : SpreadWidget(parent, grid), m_onEnter(std::move(onEnter)) {}

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
            m_onEnter();
            event->accept();
            return;
        }
        SpreadWidget::keyPressEvent(event);
    }
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override {
        SpreadWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::SubmitModelCache)
            m_onEnter();
    }

private:
    std::function<void()> m_onEnter;
};

} // namespace

SI_T01_SAR::SI_T01_SAR(AllocationSheet &sheet, QWidget *parent) : QDialog(parent), m_sheet(sheet) {
    setObjectName(QStringLiteral("SI_T01_SAR"));
    setModal(true);
    buildControls();
    placeOnScreen();
    followSheet();
}

void SI_T01_SAR::buildControls() {
    GridModel &grid = m_sheet.grid();
    grid.SetEditEnterAction(kEnterNone);
    vaSpread1 = new SarSpread(this, &grid, [this] { enterPressed(); });
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepInputMethodOffWithin(vaSpread1); // numbers are typed

    auto *right = new QVBoxLayout;
    auto *masterRow = new QHBoxLayout;
    masterRow->addWidget(new QLabel(QStringLiteral("配分法マスタ："), this));
    Combo1 = new QComboBox(this);
    masterRow->addWidget(Combo1);
    right->addLayout(masterRow);
    cmdMst[0] = new QPushButton(QStringLiteral("マスタ編集"), this);
    cmdMst[1] = new QPushButton(QStringLiteral("読 込"), this);
    right->addWidget(cmdMst[0]);
    right->addWidget(cmdMst[1]);
    auto *digitsRow = new QHBoxLayout;
    digitsRow->addWidget(new QLabel(QStringLiteral("現価率桁数："), this));
    Combo2[0] = new QComboBox(this);
    Combo2[0]->addItems(AllocationSheet::DigitItems());
    digitsRow->addWidget(Combo2[0]);
    right->addLayout(digitsRow);
    CSCmdBtn1[0] = new QPushButton(QStringLiteral("事例カードへ代入"), this);
    CSCmdBtn1[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdClear = new QPushButton(QStringLiteral("クリア"), this);
    right->addWidget(CSCmdBtn1[0]);
    right->addWidget(CSCmdBtn1[1]);
    right->addWidget(cmdClear);
    auto *swatchRow = new QHBoxLayout;
    SSPanel1_0 = new QLabel(this);
    SSPanel1_0->setFixedSize(24, 16);
    SSPanel1_0->setAutoFillBackground(true);
    QPalette swatch = SSPanel1_0->palette();
    swatch.setColor(QPalette::Window, VbColor(kSarInputBack));
    SSPanel1_0->setPalette(swatch);
    swatchRow->addWidget(SSPanel1_0);
    swatchRow->addWidget(new QLabel(QStringLiteral("を入力してください。"), this));
    right->addLayout(swatchRow);
    cmdPrint = new QPushButton(QStringLiteral("印刷"), this);
    cmdOption[0] = new QPushButton(QStringLiteral("計算条件規定値読込"), this);
    cmdOption[1] = new QPushButton(QStringLiteral("計算条件規定値保存"), this);
    right->addWidget(cmdPrint);
    right->addWidget(cmdOption[0]);
    right->addWidget(cmdOption[1]);
    right->addStretch();
    Frame1 = new QGroupBox(QStringLiteral("その他特記事項"), this);
    auto *frame = new QVBoxLayout(Frame1);
    auto *options = new QHBoxLayout;
    const char *const optionTexts[] = {"なし", "上書き", "追加"};
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf8(optionTexts[i]), Frame1);
        options->addWidget(Option1[size_t(i)]);
    }
    Check1 = new QCheckBox(QStringLiteral("アンケート回答を記載"), Frame1);
    options->addWidget(Check1);
    options->addWidget(new QLabel(QStringLiteral("金額単位："), Frame1));
    Combo2[1] = new QComboBox(Frame1);
    Combo2[1]->addItems(AllocationSheet::UnitItems());
    options->addWidget(Combo2[1]);
    auto *grey = new QLabel(QStringLiteral("\"建付地価格＝\"以降を置換"), Frame1);
    grey->setStyleSheet(QStringLiteral("color: grey"));
    options->addWidget(grey);
    options->addStretch();
    frame->addLayout(options);
    ImText1_2 = NewTextArea(Frame1);
    frame->addWidget(ImText1_2);

    auto *top = new QHBoxLayout;
    top->addWidget(vaSpread1, 1);
    top->addLayout(right);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addWidget(Frame1);

    connect(&grid, &GridModel::Change, this, [this](int col, int row) {
        if (col == AllocationSheet::kMemoCol)
            Set_RowHeight(m_sheet, row);
        m_sheet.CellEdited(col, row);
        followSheet();
    });
    connect(&grid, &GridModel::ButtonClicked, this, [this](int col, int row, int) { gridButton(col, row); });
    for (int i = 0; i < 3; ++i)
        connect(Option1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_following) {
                m_sheet.setRemarksOption(i);
                followSheet();
            }
        });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_following) {
            m_sheet.setWriteAnswers(on);
            followSheet();
        }
    });
    for (int i = 0; i < 2; ++i)
        connect(Combo2[size_t(i)], &QComboBox::currentTextChanged, this, [this, i](const QString &text) {
            if (m_following)
                return;
            if (i == 0)
                m_sheet.setPresentDigits(text);
            else
                m_sheet.setAmountUnit(text);
            followSheet();
        });
    connect(ImText1_2, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_following)
            m_sheet.setRemarks(remarksShown());
    });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] {
        if (m_card && m_sheet.AskAndPutIntoCard(*m_card, m_hooks))
            hide();
    });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdMst[0], &QPushButton::clicked, this, [this] {
        {
            SI_T01_HAI master(this);
            master.Disp();
        }
        HaiMst_List_Fill();
    });
    connect(cmdMst[1], &QPushButton::clicked, this, [this] {
        if (HaiMst_Load(m_sheet, Combo1->currentText()))
            followSheet();
    });
    connect(cmdOption[0], &QPushButton::clicked, this, [this] {
        if (AskKitei_Load(m_sheet))
            followSheet();
    });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { AskKitei_Save(m_sheet); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        const CaseKey key = transactionCardSession().current;
        PrintSheet(m_sheet, windowTitle(), key.kanri1, key.kanri2,
                   [this](const PagedDrawing &draw) { return PrintPagesOnPrinter(objectName(), draw); });
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        if (m_card && m_sheet.AskAndClear(*m_card))
            followSheet();
    });
}

void SI_T01_SAR::placeOnScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int height = std::max(200, area.height() - TwipsToPixels(600));
    const int width = std::min(area.width(), 1100);
    setGeometry(area.x() + (area.width() - width) / 2, area.y(), width, height);
}

void SI_T01_SAR::followSheet() {
    m_following = true;
    setWindowTitle(m_sheet.Caption());
    for (int i = 0; i < 3; ++i)
        Option1[size_t(i)]->setChecked(m_sheet.remarksOption() == i);
    if (m_sheet.remarksOption() < 0) {
        // No option selected: the group must let all three go.
        for (QRadioButton *b : Option1) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
    Check1->setChecked(m_sheet.writeAnswers());
    Combo2[0]->setCurrentIndex(int(AllocationSheet::DigitItems().indexOf(m_sheet.presentDigits())));
    Combo2[1]->setCurrentIndex(int(AllocationSheet::UnitItems().indexOf(m_sheet.amountUnit())));
    if (remarksShown() != m_sheet.remarks())
        ImText1_2->setPlainText(m_sheet.remarks());
    m_following = false;
}

QString SI_T01_SAR::remarksShown() const {
    // The box ends its lines with LF; the card's texts end them with CR LF.
    return ImText1_2->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void SI_T01_SAR::gridButton(int col, int row) {
    if (col == 1 && row == 3) {
        if (m_card)
            m_sheet.Kingaku_Yomikomi(*m_card);
    } else if (row == 13 && (col == 5 || col == 6)) {
        m_sheet.Anketo_Dainyu();
    } else {
        return;
    }
    followSheet();
}

void SI_T01_SAR::enterPressed() {
    const GridModel &grid = m_sheet.grid();
    if (const auto to = m_sheet.EnterTarget(grid.ActiveCol(), grid.ActiveRow()))
        m_sheet.spread().MoveActiveCell(to->first, to->second);
}

void SI_T01_SAR::Disp(bool secondFormula, CardBuffer &card, const T01EntryHooks &hooks) {
    m_card = &card;
    m_hooks = hooks;
    m_sheet.Set_SheetForm(secondFormula);
    m_sheet.GET_SI_T01(card);
    followSheet();
    exec();
}

void SI_T01_SAR::HaiMst_List_Fill() {
    const QString kept = Combo1->currentText();
    Combo1->clear();
    Combo1->addItems(HaiMst_List());
    Combo1->setCurrentIndex(int(Combo1->findText(kept)));
}

void SI_T01_SAR::hideEvent(QHideEvent *event) {
    Memo_Save(m_sheet);
    QDialog::hideEvent(event);
}

void SI_T01_SAR::showEvent(QShowEvent *event) {
    HaiMst_List_Fill();
    Memo_Load(m_sheet);
    QDialog::showEvent(event);
    m_sheet.Activate();
    followSheet();
}

void SI_T01_SAR::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_sheet.Activate();
        followSheet();
    }
}

void SI_T01_SAR::closeEvent(QCloseEvent *event) {
    // The close box acts as "キャンセル": the window only hides.
    event->ignore();
    hide();
}

void SI_T01_SAR::reject() {
    hide();
}

} // namespace doza
