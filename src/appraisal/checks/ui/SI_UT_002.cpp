/*
 * Shows the price list and the messages of its check on two tabs, each backed by its own grid
 * model. Disp fills the list in three steps on the same model: build the rows, sort them, then
 * fill in the parent prices. The start button passes both models to RunPriceCheck, which reports
 * its progress on the meter. Tab buttons and panels are paired by index, and SelectTab keeps
 * exactly one panel visible.
 */
#include "appraisal/checks/ui/SI_UT_002.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "appraisal/checks/PriceCheck.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/PriceCheckList.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

using namespace price_check;

namespace {

// The one key for the base class, the return-to-menu entry, printing and the form factory, so
// these uses have to stay on the same name.
const QString kFormName = QStringLiteral("SI_UT_002");

void setUpPriceList(GridModel &g) {
    g.SetMaxCols(Count);
    g.SetMaxRows(0);
    // Titles stand in column order and the loop reads heads[c - 1] up to Count, so a new column
    // needs its title at the same position here.
    const char *heads[] = {"印",       "区分",   "標準宅地", "番",   "号",     "用途区分", "(子)要因格差",
                           "標準価格", "個性率", "１㎡価格", "地積", "総　額", "親子",     "(親)標準価格"};
    for (int c = 1; c <= Count; ++c)
        g.SetText(c, 0, U(heads[c - 1]));
    g.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(1, kGridAll), true);
    // Each pair is a column and its decimal places. Thousands separators go only to the columns
    // with 0 places, so Area with 2 places is shown ungrouped.
    const std::pair<int, int> numbers[] = {{AreaDifference, 1},     {StandardPrice, 0}, {Individuality, 1},
                                           {UnitPrice, 0},          {Area, 2},          {Total, 0},
                                           {ParentStandardPrice, 0}};
    for (const auto &[col, places] : numbers) {
        g.SetCellType(GridBlock(col, kGridAll), kCellTypeFloat);
        g.SetTypeFloatDecimalPlaces(GridBlock(col, kGridAll), places);
        g.SetTypeFloatSeparator(GridBlock(col, kGridAll), places == 0);
        g.SetTypeFloatMax(GridBlock(col, kGridAll), 99999999999999.0);
        g.SetTypeFloatMin(GridBlock(col, kGridAll), -99999999999999.0);
        // The check compares the figures as stored; the cells only show them rounded.
        g.SetTypeFloatKeepsDigits(GridBlock(col, kGridAll), true);
    }
    g.SetColHidden(OrderKey, true);
    g.SetColHidden(ParentStandardPrice, true);
    // The lock covers the tick column too, so ticks are set by code and not by the user.
    g.SetLock(GridBlock(1, kGridAll, Count, kGridAll), true);
    g.SetProtect(true);
    g.SetColWidth(1, 3);
    g.SetColWidth(Kubun, 4);
    g.SetColWidth(LotNo, 12);
    g.SetColWidth(UseKind, 10);
    for (int c : {StandardPrice, UnitPrice, Total})
        g.SetColWidth(c, 13);
}

void setUpCheckList(GridModel &g) {
    g.SetMaxCols(1);
    g.SetMaxRows(0);
    // One column without a title: no column letter either.
    g.SetColHeaderDisplay(0);
    g.SetText(1, 0, QString());
    g.SetLock(GridBlock(1, kGridAll), true);
    g.SetProtect(true);
    g.SetColWidth(1, 100);
}

} // namespace

void SI_UT_002::SetReturnToMenu(std::function<void()> show) {
    ReturnToMenu(kFormName) = std::move(show);
}

// Both models get their columns before the SpreadWidgets are attached to them, and the tab is
// chosen last because SelectTab touches both buttons and both panels.
SI_UT_002::SI_UT_002(QWidget *parent) : CheckScreen(kFormName, U("価格チェック"), parent) {
    setUpPriceList(m_list);
    setUpCheckList(m_checks);

    auto *tabs = new QHBoxLayout;
    SSCommand1[0] = new QPushButton(U("　価格一覧"), this);
    SSCommand1[1] = new QPushButton(U("　 チェックリスト"), this);
    for (int i = 0; i < 2; ++i) {
        SSCommand1[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        // i is captured by value, so each button keeps its own tab number after the loop has
        // ended.
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        tabs->addWidget(SSCommand1[i]);
    }
    tabs->addStretch();
    body()->addLayout(tabs);

    // 価格一覧
    SSPanel1[0] = new QWidget(this);
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *listLayout = new QVBoxLayout(SSPanel1[0]);
    auto *head = new QHBoxLayout;
    CSCmdBtn1[5] = new QPushButton(U("開始"), SSPanel1[0]);
    CSCmdBtn1[5]->setObjectName(QStringLiteral("CSCmdBtn1_5"));
    head->addWidget(CSCmdBtn1[5]);
    auto *notes = new QVBoxLayout;
    Label1[1] = new QLabel(U("現在の設定事項で価格のチェックをします。"), SSPanel1[0]);
    Label1[0] =
        new QLabel(U("チェックリストに内容が表示された場合は、必ず評価書に戻って確認してください。"), SSPanel1[0]);
    // Label1[1] is added before Label1[0], which puts the explanation above the warning.
    for (int i : {1, 0}) {
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        notes->addWidget(Label1[size_t(i)]);
    }
    head->addLayout(notes);
    head->addStretch();
    listLayout->addLayout(head);
    vaSpread1 = new SpreadWidget(SSPanel1[0], &m_list);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    // Prices are looked at, never typed: no input method on the list.
    KeepInputMethodOffWithin(vaSpread1);
    listLayout->addWidget(vaSpread1, 1);
    body()->addWidget(SSPanel1[0], 1);

    // チェックリスト
    SSPanel1[1] = new QWidget(this);
    SSPanel1[1]->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *checkLayout = new QVBoxLayout(SSPanel1[1]);
    auto *checkHead = new QHBoxLayout;
    CSCmdBtn1[4] = new QPushButton(U("印刷"), SSPanel1[1]);
    CSCmdBtn1[4]->setObjectName(QStringLiteral("CSCmdBtn1_4"));
    checkHead->addWidget(CSCmdBtn1[4]);
    checkHead->addStretch();
    checkLayout->addLayout(checkHead);
    vaSpread2 = new SpreadWidget(SSPanel1[1], &m_checks);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    checkLayout->addWidget(vaSpread2, 1);
    body()->addWidget(SSPanel1[1], 1);

    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [this] { keisan_chek(); });
    // This button prints the messages; the price list is printed by printCommand.
    connect(CSCmdBtn1[4], &QPushButton::clicked, this, [this] { PrintCheckGrid(m_checks, kFormName, false); });
    SelectTab(0);
}

void SI_UT_002::Disp(const QVariantList &args) {
    beginDisp(args);
    SelectTab(0);
    BuildReviewList(m_list);
    SortPriceList(m_list);
    FillParentPrices(m_list);
}

void SI_UT_002::SelectTab(int index) {
    // An index other than 1 falls back to the price list, so SelectTab(7) shows tab 0.
    m_tab = index == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        PaintCheckTab(SSCommand1[i], i == m_tab);
        SSPanel1[i]->setVisible(i == m_tab);
    }
}

// Checks the list as Disp left it, without reading the lots again. The tab does not change, so the
// user opens the second one to read the messages. The meter goes back to 0 only after the count
// message has been answered.
void SI_UT_002::keisan_chek() {
    const int done = RunPriceCheck(m_list, m_checks, progress());
    MsgBox(CheckedCountText(done), vbInformation);
    CSMeter1->setValue(0);
}

void SI_UT_002::printCommand() {
    PrintCheckGrid(m_list, kFormName, true);
}

void RegisterSI_UT_002() {
    RegisterFormFactory(kFormName, [] { return new SI_UT_002; });
}

} // namespace doza
