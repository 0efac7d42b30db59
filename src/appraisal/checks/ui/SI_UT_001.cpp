/*
 * Shows the report check: lots to tick on the left, messages of the run on the right. Opening goes
 * through the shared frame first and then loads the lot list, so the settings are current when the
 * list is chosen. The start button runs the check over the ticked rows, which writes into the
 * message grid that the print command later prints. The two grids belong to the form, and the
 * spread widgets and the check code work on the same ones.
 */
#include "appraisal/checks/ui/SI_UT_001.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "appraisal/checks/ReportCheck.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

using namespace report_check;

namespace {

const QString kFormName = QStringLiteral("SI_UT_001");

void setUpLotGrid(GridModel &g) {
    g.SetMaxCols(Count);
    g.SetMaxRows(0);
    const char *heads[] = {"印", "標　準　宅　地", "番", "号", "市№", "市区町村"};
    // The captions have to stay in the order of the column enum: column 1 takes heads[0], column 6
    // takes heads[5].
    for (int c = 1; c <= Count; ++c)
        g.SetText(c, 0, U(heads[c - 1]));
    // The formats address whole columns, because there are no lot rows yet at this point.
    g.SetCellType(GridBlock(Tick, kGridAll), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(Tick, kGridAll), true);
    g.SetLock(GridBlock(1, kGridAll, Count, kGridAll), true); // ticked by a click on the cell
    g.SetProtect(true);
    g.SetColWidth(Tick, 3);
    g.SetColWidth(LotNo, 14);
    g.SetColWidth(LotNo1, 6);
    g.SetColWidth(LotNo2, 6);
    g.SetColWidth(CityNo, 5);
    g.SetColWidth(City, 12);
}

void setUpMessageGrid(GridModel &g) {
    g.SetMaxCols(1);
    g.SetMaxRows(0);
    g.SetText(1, 0, QString());
    // The message column has no caption: blank, not a letter.
    g.SetColHeaderDisplay(0);
    g.SetLock(GridBlock(1, kGridAll), true);
    g.SetProtect(true);
    g.SetColWidth(1, 90);
}

} // namespace

void SI_UT_001::SetReturnToMenu(std::function<void()> show) {
    // Stored under the same form name that the frame passes to RunReturnToMenu when the screen
    // closes.
    ReturnToMenu(kFormName) = std::move(show);
}

SI_UT_001::SI_UT_001(QWidget *parent) : CheckScreen(kFormName, U("評価書チェック"), parent) {
    // The grids get their columns before the spread widgets below are built on them.
    setUpLotGrid(m_lots);
    setUpMessageGrid(m_messages);

    Label1 = new QLabel(U("※ この処理は、評価書と連動している事例(取引事例・収益事例・造成事例・公基カード)の内容を現"
                          "在の事例内容に一括更新する機能です。"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    body()->addWidget(Label1);

    SSPanel1 = new QWidget(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto *panel = new QHBoxLayout(SSPanel1);
    auto *left = new QVBoxLayout;
    auto *buttons = new QHBoxLayout;
    // The captions carry their own button index. Slot 1 gets no button here, so a loop over the
    // array must not count on one there.
    const std::pair<int, const char *> captions[] = {{0, "開始"}, {2, "全ON"}, {3, "全OFF"}};
    for (const auto &[index, caption] : captions) {
        CSCmdBtn1[size_t(index)] = new QPushButton(U(caption), SSPanel1);
        CSCmdBtn1[size_t(index)]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        buttons->addWidget(CSCmdBtn1[size_t(index)]);
    }
    buttons->addStretch();
    left->addLayout(buttons);
    vaSpread1 = new SpreadWidget(SSPanel1, &m_lots);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    left->addWidget(vaSpread1, 1);
    panel->addLayout(left, 1);
    vaSpread2 = new SpreadWidget(SSPanel1, &m_messages);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    panel->addWidget(vaSpread2, 2);
    body()->addWidget(SSPanel1, 1);

    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { MAIN_1(); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { SetAllTicks(m_lots, Tick, true); });
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] { SetAllTicks(m_lots, Tick, false); });
    connect(vaSpread1, &SpreadWidget::Click, this, &SI_UT_001::lotClicked);
}

void SI_UT_001::Disp(const QVariantList &args) {
    // Has to come first: it reloads the settings, and the lot list depends on their group
    // valuation switch.
    beginDisp(args);
    LOAD_SI_UT_001();
}

void SI_UT_001::LOAD_SI_UT_001() {
    // Emptied up front, so a missing file or a refused opening leaves no lots of an earlier
    // opening behind.
    m_lots.SetMaxRows(0);
    // Closing goes through the frame's closeEvent, so the user lands back at the menu or the
    // caller. With the other results the screen stays open.
    if (LoadReportCheckLots(m_lots) == ReportCheckList::NoRows)
        close();
}

void SI_UT_001::lotClicked(int col, int row) {
    // Row 0 is the header, and the other columns are not clickable. As the cells are locked, this
    // handler and the two all-on and all-off buttons are how the user changes ticks.
    if (col == Tick && row >= 1 && row <= m_lots.MaxRows())
        ToggleRowTick(m_lots, Tick, row);
}

void SI_UT_001::MAIN_1() {
    // With nothing ticked the run still empties the message grid and returns 0, and the closing
    // box then reports 0 lots.
    const int done = RunReportCheck(m_lots, m_messages, progress());
    MsgBox(CheckedCountText(done), vbInformation);
}

void SI_UT_001::printCommand() {
    // Prints the messages, not the lot list, and without colour. Before a run has left any
    // message, the user gets the notice that there is nothing to print.
    PrintCheckGrid(m_messages, kFormName, false);
}

void RegisterSI_UT_001() {
    RegisterFormFactory(kFormName, [] { return new SI_UT_001; });
}

} // namespace doza
