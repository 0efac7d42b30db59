#include "cases/points/ui/SI_KOUKI_0Base.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterList.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

PointImportForm::PointImportForm(const QString &formName, const QString &title, const QString &importCaption,
                                 bool withCoordinates, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this)), m_spread(new SpreadWidget(this)),
      m_meter(new QProgressBar(this)) {
    setObjectName(formName);
    setWindowTitle(title);
    for (int i = 0; i < 3; ++i) {
        m_number[size_t(i)] = new QLineEdit(this);
        m_number[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        m_number[size_t(i)]->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i) {
        m_text[size_t(i)] = new QLineEdit(this);
        m_text[size_t(i)]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        m_text[size_t(i)]->installEventFilter(this);
    }
    m_inputs = new QGridLayout;
    m_inputs->addWidget(new QLabel(QStringLiteral("市区町村"), this), 0, 0);
    m_inputs->addWidget(m_number[0], 0, 1);
    m_inputs->addWidget(m_text[0], 0, 2, 1, 3);
    m_inputs->addWidget(new QLabel(QStringLiteral("価格時点"), this), 1, 0);
    m_inputs->addWidget(m_number[1], 1, 1);
    m_inputs->addWidget(m_text[1], 1, 2);
    m_inputs->addWidget(m_number[2], 1, 3);
    m_inputs->addWidget(new QLabel(QStringLiteral("年"), this), 1, 4);
    m_inputs->setColumnStretch(5, 1);

    const QString captions[] = {QStringLiteral("全印 On"), QStringLiteral("全印 Oｆｆ"), importCaption,
                                QStringLiteral("閉じる"),  QStringLiteral("抽出"),       QStringLiteral("参照")};
    auto *buttons = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        QPushButton *b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        b->setAutoDefault(false);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { Command(i); });
        m_cmd[size_t(i)] = b;
    }
    for (int i : {4, 0, 1, 2, 3})
        buttons->addWidget(m_cmd[size_t(i)]);
    buttons->insertStretch(3, 1);

    m_list->setObjectName(QStringLiteral("List1"));
    m_list->hide();
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { PickListDoubleClicked(m_list->row(item)); });
    // Esc closes the code list, not the screen.
    m_listGuard = new FloatingListGuard(m_list, [this] { m_list->hide(); });

    m_spread->setObjectName(QStringLiteral("vaSpread1"));
    m_spread->installEventFilter(this);
    m_spread->viewport()->installEventFilter(this);
    SetupPointImportList(grid(), withCoordinates);
    connect(m_spread, &SpreadWidget::Click, this, &PointImportForm::GridClick);
    // Only a move to another row is remembered: a Shift click on the tick of the row the cursor is in still
    // ticks from the row it came from.
    connect(&grid(), &GridModel::activeCellChanged, this, [this](int, int row) {
        if (row == m_rowEntered)
            return;
        m_rowLeft = m_rowEntered;
        m_rowEntered = row;
    });
    m_meter->setObjectName(QStringLiteral("CSMeter1"));
    m_meter->setRange(0, 1);
    m_meter->setValue(0);

    auto *root = new QVBoxLayout(this);
    root->addLayout(m_inputs);
    m_body = new QVBoxLayout;
    root->addLayout(m_body);
    root->addWidget(m_spread, 1);
    root->addWidget(m_meter);
    root->addLayout(buttons);
    resize(900, 620);
}

PointImportForm::~PointImportForm() = default;

GridModel &PointImportForm::grid() const {
    return *m_spread->grid();
}

void PointImportForm::Open(const QString &kind) {
    m_kind = kind;
    DisableSpinButtons(this);
    grid().SetMaxRows(0);
    const TitleInfo &title = titleInfo();
    m_number[0]->setText(title.gdShikuNo == 0 ? QString() : CStr(title.gdShikuNo));
    m_text[0]->setText(title.gszCityName);
    Preset();
    CenterFormOnScreen(this);
}

PointImportConditions PointImportForm::Conditions() const {
    return {m_kind, Val(m_number[0]->text()), Val(m_number[1]->text()), Val(m_number[2]->text())};
}

void PointImportForm::Command(int index) {
    m_list->hide();
    if (m_running)
        return;
    switch (index) {
    case 0:
        Grid_CheckColumn(grid(), 1, kImportMark);
        break;
    case 1:
        Grid_CheckColumn(grid(), 2, kImportMark);
        break;
    case 2:
        Data_Get();
        break;
    case 3:
        close();
        break;
    case 4:
        try {
            DISP_DATA();
        } catch (const DbError &e) {
            ShowErrorBox(e);
        }
        break;
    case 5:
        disp_file();
        break;
    default:
        break;
    }
}

void PointImportForm::runImport(const std::function<PointImportTally(PointCard &, const PointImportProgress &)> &run) {
    if (m_running)
        return;
    m_running = true;
    for (QPushButton *b : m_cmd)
        b->setEnabled(false);
    m_card.alwaysAssign = pointMasterCard().alwaysAssign;
    PointImportTally tally;
    try {
        tally = run(m_card, [this](int done, int total) { progress(done, total); });
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    if (tally.saved > 0)
        HandImportedPointToMaster(m_card);
    for (QPushButton *b : m_cmd)
        b->setEnabled(true);
    m_running = false;
}

void PointImportForm::progress(int done, int total) {
    m_meter->setRange(0, std::max(total, 1));
    m_meter->setValue(done);
    // Lets the meter repaint; the buttons are locked, so nothing else starts meanwhile.
    QCoreApplication::processEvents();
}

QString PointImportForm::mst_name(int index) {
    if (index == 0)
        return LotCodePath(LotCodeCity, int(titleInfo().prefectureNo));
    if (index == 1)
        return LotCodePath(LotCodeEra, 0);
    return {};
}

void PointImportForm::focusInput(QWidget *w) {
    m_focusTarget = w;
    if (w)
        w->setFocus();
}

void PointImportForm::CodeInputFocused(int index) {
    m_list->hide();
    m_listOwner = -1;
    m_listMaster = mst_name(index);
    if (m_listMaster.isEmpty())
        return;
    LotCode_FillList(static_cast<ListBoxOwner &>(*this), m_listMaster);
    if (!FileExists(m_listMaster))
        return;
    m_listOwner = index;
    QLineEdit *input = m_number[size_t(index)];
    m_listGuard->setOwner(input);
    m_list->setGeometry(input->x() + TwipsToPixels(100), TwipsToPixels(1000), TwipsToPixels(2000), TwipsToPixels(5000));
    m_list->setStyleSheet(QStringLiteral("background-color: #008080; color: white;"));
    m_list->show();
    m_list->raise();
}

void PointImportForm::PickListDoubleClicked(int listIndex) {
    const int index = m_listOwner;
    m_list->hide();
    if (index < 0 || listIndex < 0)
        return;
    LotCode_Lookup(m_listMaster, ListRecordNo(m_list, listIndex), QStringLiteral("IDX1"));
    m_number[size_t(index)]->setText(CStr(mstLookup().gdMstCode));
    m_text[size_t(index)]->setText(mstLookup().gszMstItem);
    // The era code after the municipality, the era year after the era.
    focusInput(m_number[size_t(index + 1)]);
}

void PointImportForm::ClearList() {
    m_list->clear();
}

void PointImportForm::AddListItem(const QString &text, qint32 rowNo) {
    ListControl(m_list).addItem(text, rowNo);
}

void PointImportForm::HideList() {
    m_list->hide();
}

void PointImportForm::ShowEmptyHint(const QString &hint) {
    ShowListEmptyHint(m_list, hint);
}

void PointImportForm::SetListBackColor(QRgb) {
    // This screen's list always has its own colour (&H808000).
}

void PointImportForm::GridClick(int col, int row) {
    if (col == kImportMark && row >= 1)
        ToggleRowMark(grid(), row);
}

void PointImportForm::GridMouseUp(Qt::KeyboardModifiers modifiers) {
    if (modifiers == Qt::ShiftModifier && grid().ActiveCol() == kImportMark)
        MarkRowRange(grid(), m_rowLeft, m_rowEntered);
}

bool PointImportForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_spread->viewport() && event->type() == QEvent::MouseButtonRelease) {
        GridMouseUp(static_cast<QMouseEvent *>(event)->modifiers());
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i)
            if (watched == m_number[size_t(i)]) {
                CodeInputFocused(i);
                return false;
            }
        // A text input, the grid or a button.
        m_list->hide();
    }
    return QDialog::eventFilter(watched, event);
}

void PointImportForm::done(int result) {
    if (m_running)
        return;
    UnloadFormByHwnd(this);
    QDialog::done(result);
}

} // namespace doza
