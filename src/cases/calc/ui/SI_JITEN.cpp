#include "cases/calc/ui/SI_JITEN.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "cases/calc/JitenPeriod.h"
#include "cases/calc/ui/SI_JITEN_EXP.h"
#include "cases/calc/ui/SI_JITEN_IMP.h"
#include "common/RecordHelpers.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The rate grid: Enter, in a cell or at the end of an edit, is reported after the grid has handled it.
class RateSpread : public SpreadWidget {
public:
    using SpreadWidget::SpreadWidget;
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState;
        SpreadWidget::keyPressEvent(event);
        if (enter && onEnter)
            onEnter();
    }
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override {
        SpreadWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::SubmitModelCache && onEnter)
            onEnter();
    }
};

// Each note is one line: a wrapped label asks for its height at a width the layout does not give it, and the grid
// below is then drawn over it.
QLabel *Note(const char *text, QWidget *parent) {
    return new QLabel(QString::fromUtf8(text), parent);
}

// Close margins, so that the whole calculator stands on a 768-pixel-high screen.
template <class L> L *Tight(L *layout) {
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(3);
    return layout;
}

} // namespace

SI_JITEN::SI_JITEN(QWidget *parent) : QDialog(parent) {
    build();
}

void SI_JITEN::build() {
    setObjectName(QStringLiteral("SI_JITEN"));
    setWindowTitle(QStringLiteral("時点修正率計算表"));
    for (int i = 0; i < 12; ++i) {
        ImNumber1[i] = new QLineEdit(this);
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[i]->setAlignment(Qt::AlignRight);
        ImNumber1[i]->setMaximumWidth(90);
        connect(ImNumber1[i], &QLineEdit::textEdited, this,
                [this, i](const QString &text) { m_record.ImNumber1[i] = Nz_Num(text); });
        connect(ImNumber1[i], &QLineEdit::returnPressed, this, [this, i] { inputEnter(i); });
    }
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(2);

    auto *period = new QGroupBox(QStringLiteral("【期間の確認】"), this);
    auto *periodGrid = Tight(new QGridLayout(period));
    SSPanel3 = new QLabel(period);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    periodGrid->addWidget(SSPanel3, 0, 1, 1, 6);
    const auto addDate = [&](int row, const QString &caption, int first, const QString &tail) {
        periodGrid->addWidget(new QLabel(caption, period), row, 0);
        periodGrid->addWidget(ImNumber1[first], row, 1);
        periodGrid->addWidget(new QLabel(QStringLiteral("年"), period), row, 2);
        periodGrid->addWidget(ImNumber1[first + 1], row, 3);
        periodGrid->addWidget(new QLabel(QStringLiteral("月"), period), row, 4);
        periodGrid->addWidget(ImNumber1[first + 2], row, 5);
        periodGrid->addWidget(new QLabel(tail, period), row, 6);
    };
    addDate(1, QStringLiteral("取引時点"), 0, QStringLiteral("日から"));
    addDate(2, QStringLiteral("事例カードの対象期間"), 3, QStringLiteral("日まで"));
    periodGrid->addWidget(
        Note("※ 月数は、１６日未満は当月の１日として、１６日以上は翌月の１日として認定し算定するものとする。", period),
        3, 0, 1, 7);
    periodGrid->addWidget(
        Note("　　２月は、１５日未満は当月の１日として、１５日以上は翌月の１日として認定し算定するものとする。",
             period),
        4, 0, 1, 7);
    root->addWidget(period);

    for (int i = 0; i < 5; ++i) {
        CSCmdBtn1[i] = new QPushButton(this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        CSCmdBtn1[i]->setAutoDefault(false);
    }
    CSCmdBtn1[0]->setText(QStringLiteral("事例カードに代入する"));
    CSCmdBtn1[1]->setText(QStringLiteral("キャンセル"));
    CSCmdBtn1[2]->setText(QStringLiteral("事例カードに代入する"));
    CSCmdBtn1[3]->setText(QStringLiteral("選択行の月率変動率代入"));
    CSCmdBtn1[4]->setText(QStringLiteral("選択行の変動率代入"));

    auto *method1 = new QGroupBox(QStringLiteral("【計算方法①】一括で変動率を計算した場合の時点修正率"), this);
    auto *m1 = Tight(new QHBoxLayout(method1));
    m1->addWidget(new QLabel(QStringLiteral("月率変動率"), method1));
    m1->addWidget(ImNumber1[6]);
    m1->addWidget(new QLabel(QStringLiteral("％ × 月数"), method1));
    m1->addWidget(ImNumber1[7]);
    m1->addWidget(new QLabel(QStringLiteral("ケ月 ＝ 時点修正率"), method1));
    m1->addWidget(ImNumber1[8]);
    m1->addWidget(CSCmdBtn1[3]);
    m1->addWidget(CSCmdBtn1[0]);
    root->addWidget(method1);

    auto *method2 = new QGroupBox(QStringLiteral("【計算方法②】期間毎に変動率を乗じた場合の時点修正率"), this);
    auto *m2 = Tight(new QVBoxLayout(method2));
    auto *intervals = new QGroupBox(QStringLiteral("時点修正率の期間"), method2);
    auto *intervalRow = Tight(new QHBoxLayout(intervals));
    const char *const kIntervals[] = {"1年間隔", "半年間隔", "四半期間隔"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(kIntervals[i]), intervals);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        intervalRow->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
            m_record.ChooseInterval(i + 1);
            showRecord();
        });
    }
    intervalRow->addWidget(CSCmdBtn1[4]);
    intervalRow->addWidget(CSCmdBtn1[2]);
    m2->addWidget(intervals);
    vaSpread2 = new SpreadWidget(method2, &m_record.periods);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    KeepInputMethodOffWithin(vaSpread2);
    // The dates and row captions whole; the grid as high as its five rows, the scroll bar below them.
    m_record.periods.SetColWidth(0, 10);
    for (int c = 1; c <= m_record.periods.MaxCols(); ++c)
        m_record.periods.SetColWidth(c, 10);
    vaSpread2->setFixedHeight(vaSpread2->horizontalHeader()->sizeHint().height() + vaSpread2->verticalHeader()->length() +
                              vaSpread2->horizontalScrollBar()->sizeHint().height() + 2 * vaSpread2->frameWidth());
    m2->addWidget(vaSpread2);
    m2->addWidget(Note(
        "※総乗積を採用する場合は、[設定事項]-[取引事例カード]-[時点修正率の計算]●手入力する に設定をしてください。",
        method2));
    m2->addWidget(
        Note("事例カードが、自動計算モードに設定されていれば、時点修正＝月率変動率×月数で再計算されます。", method2));
    root->addWidget(method2);

    auto *table = new QGroupBox(QStringLiteral("【変動率表】"), this);
    auto *t = Tight(new QVBoxLayout(table));
    auto *years = new QHBoxLayout;
    years->addWidget(new QLabel(QStringLiteral("期間(西暦)"), table));
    for (int i = 9; i <= 11; ++i)
        years->addWidget(ImNumber1[i]);
    const char *const kChecks[] = {"上・下半期表示しない", "四半期表示しない"};
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new QCheckBox(QString::fromUtf8(kChecks[i]), table);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        years->addWidget(Check1[i]);
        connect(Check1[i], &QCheckBox::clicked, this, [this, i](bool on) {
            m_record.Check1[i] = on;
            m_record.Disp_Hendow();
        });
    }
    years->addStretch();
    t->addLayout(years);
    auto *spread = new RateSpread(table, &m_record.rates);
    spread->onEnter = [this] { m_record.AnnualToMonthly(m_record.rates.ActiveRow()); };
    vaSpread1 = spread;
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepInputMethodOffWithin(vaSpread1);
    vaSpread1->setMinimumHeight(170);
    connect(vaSpread1, &SpreadWidget::DblClick, this, [this](int col, int row) {
        m_record.TakeRatesOfRow(col, row);
        showRecord();
    });
    t->addWidget(vaSpread1, 1);
    t->addWidget(Note("※ 〇〇地域、△△地域など地域毎に変動率を管理します。", table));
    t->addWidget(Note("※ 採用する地域名をダブルクリックすると、月率変動率が代入されます。", table));
    auto *files = new QHBoxLayout;
    cmdExport = new QPushButton(QStringLiteral("ﾌｧｲﾙ複写"), table);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdImport = new QPushButton(QStringLiteral("ﾌｧｲﾙ復元"), table);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    for (QPushButton *b : {cmdExport, cmdImport}) {
        b->setAutoDefault(false);
        files->addWidget(b);
    }
    files->addStretch();
    files->addWidget(CSCmdBtn1[1]);
    t->addLayout(files);
    root->addWidget(table, 1);

    const auto takeActiveRow = [this] {
        m_record.TakeRatesOfRow(2, m_record.rates.ActiveRow());
        showRecord();
    };
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, takeActiveRow);
    connect(CSCmdBtn1[4], &QPushButton::clicked, this, takeActiveRow);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { writeBack(false); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { writeBack(true); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdExport, &QPushButton::clicked, this, &SI_JITEN::exportTable);
    connect(cmdImport, &QPushButton::clicked, this, &SI_JITEN::importTable);
    DisableSpinButtons(this);
}

void SI_JITEN::Prepare(CardBuffer *card) {
    m_card = card;
    m_closed = false;
    m_record.Open();
    showRecord();
}

int SI_JITEN::Disp(CardBuffer *card) {
    Prepare(card);
    CenterFormOnScreen(this);
    return ExecAndRead(this, [this] { return m_record.result; });
}

void SI_JITEN::showRecord() {
    for (int i = 0; i < 12; ++i)
        ImNumber1[i]->setText(i == 8 ? VbFormat(m_record.ImNumber1[i], QStringLiteral("0.0"))
                                     : CStr(m_record.ImNumber1[i]));
    for (int i = 0; i < 2; ++i)
        Check1[i]->setChecked(m_record.Check1[i]);
    for (int i = 0; i < 3; ++i) {
        // An option group with none chosen: only switching exclusivity off lets every option be off.
        Option1[i]->setAutoExclusive(false);
        Option1[i]->setChecked(m_record.Option1[i]);
        Option1[i]->setAutoExclusive(true);
    }
    SSPanel3->setText(m_record.priceCaption);
}

void SI_JITEN::inputEnter(int index) {
    m_record.KEISAN();
    showRecord();
    if (index == 8)
        SetFocusSafe(CSCmdBtn1[0]);
    else if (index < 11)
        SetFocusSafe(ImNumber1[index + 1]);
}

void SI_JITEN::writeBack(bool method2) {
    m_record.WriteBack(method2, m_card, gszCallerName());
    showRecord();
    accept();
}

void SI_JITEN::exportTable() {
    if (m_record.LastDataRow() == 0) {
        MsgBox(QStringLiteral("変動率表がありません！"), vbExclamation);
        return;
    }
    SI_JITEN_EXP dialog(m_record.rates, this);
    dialog.Disp();
}

void SI_JITEN::importTable() {
    SI_JITEN_IMP dialog(m_record.rates, this);
    dialog.Disp();
}

void SI_JITEN::done(int result) {
    // Every way out stores the table and the options, the write-back buttons and the close box alike.
    if (!m_closed) {
        m_closed = true;
        m_record.Close();
    }
    QDialog::done(result);
}

} // namespace doza
