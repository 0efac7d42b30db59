/*
 * Builds the rate master screen: menu and toolbar, a strip of ten number fields for the period and
 * its rates, and two grids with the areas on the left and the rates of dated periods on the right.
 * The tools are made first, then the layout that places them, then the columns of the grids. The
 * grid contents live in the models areaGrid and rateGrid, which the spread widgets display and
 * whose signals the form handles. Menu and toolbar commands meet in RunTool, while the row
 * buttons, the assign button and rate changes go through RunGuarded.
 */
#include "cases/rates/ui/KAN_HENDO.h"

#include <QAction>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "cases/rates/ui/KAN_HENDO_DLG.h"
#include "common/SettingsRecord.h"
#include "common/ShellOps.h"
#include "common/TimeCorrection.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_HENDO");

// The first text is the command ID that RunTool receives and the second is only the caption. They
// can differ: ID_追加保存 is shown as "別の地域へ複写".
const ToolDef kBarTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_新規作成", "新規作成"},
    {"ID_保存", "保存"},
    {"ID_追加保存", "別の地域へ複写"},
    {"ID_地域名の変更", "地域名の変更"},
    {"ID_削除", "削除"},
    {"ID_ファイル複写", "ファイル複写"},
    {"ID_ファイル復元", "ファイル復元"},
};

} // namespace

KAN_HENDO::KAN_HENDO(QWidget *parent) : QDialog(parent) {
    // Loaded forms are found by name: the master export dialog works on this screen's area list.
    RegisterLoadedForm(this, kFormName);
    setWindowTitle(QStringLiteral("月率変動率マスタ"));
    setModal(true);
    resize(TwipsToPixels(15465), TwipsToPixels(8850));
    // Has to run before buildLayout, which puts the finished menu and toolbar into the window.
    buildTools();
    buildLayout();
    setupGrids();
    // Comes last, so that a restored position is applied over the size set above.
    RestoreFormPosition(this);
}

KAN_HENDO::~KAN_HENDO() {
    // Done here while the window still exists and its position can be read.
    SaveFormPosition(this);
    // Ends what setupGrids started: m_spd stays attached to rateGrid for the whole life of the
    // form.
    m_spd.EndObject();
}

void KAN_HENDO::buildTools() {
    const ToolRun run = [this](const QString &id) { RunTool(id); };
    m_menu = new QMenuBar(this);
    QMenu *file = m_menu->addMenu(QStringLiteral("ファイル(&F)"));
    // ID_保存せずに戻る is offered only in this menu, so that command has a single action while the
    // others also have a toolbar button.
    const ToolDef fileTools[] = {{"ID_新規作成", "新規作成(&N)"},      {"ID_保存", "保存(&S)"},
                                 {"ID_追加保存", "別の地域へ複写(&A)"}, {"ID_地域名の変更", "地域名の変更"},
                                 {"ID_保存せずに戻る", "保存せずに戻る"}, {"ID_戻る", "戻る"}};
    const ToolDef toolTools[] = {{"ID_ファイル複写", "ファイル複写"}, {"ID_ファイル復元", "ファイル復元"}};
    // The menu and the toolbar run the same commands; the command state sets the actions of one ID together.
    std::vector<QAction *> all = AddTools(file, this, fileTools, run);
    QMenu *tools = m_menu->addMenu(QStringLiteral("ツール(&T)"));
    for (QAction *a : AddTools(tools, this, toolTools, run))
        all.push_back(a);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    for (QAction *a : AddTools(ToolBar1, this, kBarTools, run))
        all.push_back(a);
    // Grouped by object name, so the actions of one command in menu and toolbar share an entry.
    // Menu actions were collected first and therefore stand at the front.
    for (QAction *a : all)
        m_tools[a->objectName()].push_back(a);
}

QAction *KAN_HENDO::tool(const QString &id) const {
    // Looked up with find, since indexing the map would add an empty entry for an unknown ID. An
    // unknown ID gives null, a known one its first action, which is the one from the menu.
    const auto it = m_tools.find(id);
    return it == m_tools.end() || it->second.empty() ? nullptr : it->second.front();
}

void KAN_HENDO::buildLayout() {
    auto *root = new QVBoxLayout(this);
    root->setMenuBar(m_menu);
    root->addWidget(ToolBar1);

    sspJirei = new QWidget(this);
    sspJirei->setObjectName(QStringLiteral("sspJirei"));
    sspJirei->setFixedHeight(TwipsToPixels(960));
    auto *jirei = new QVBoxLayout(sspJirei);
    jirei->setContentsMargins(4, 0, 4, 0);
    // Decimals and largest value of each field by index: 0 to 2 are the start date, 3 to 5 the end
    // date, 6 the average monthly rate, 7 the months, 8 the total change and 9 the correction
    // rate.
    const struct {
        int decimals;
        double limit;
    } formats[10] = {{0, 9999}, {0, 99}, {0, 99}, {0, 9999}, {0, 99}, {0, 99},
                     {2, 999.99}, {0, 999}, {2, 999999.99}, {1, 99999.9}};
    for (int i = 0; i < 10; ++i) {
        auto *field = new QDoubleSpinBox(sspJirei);
        field->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        // Set before the range, because the spin box rounds its limits to the decimals in force.
        field->setDecimals(formats[i].decimals);
        // Date parts run from 0 upward, so an unset date can stand as 0. The results may be
        // negative down to the same limit.
        field->setRange(i < 6 ? 0 : -formats[i].limit, formats[i].limit);
        field->setButtonSymbols(QAbstractSpinBox::NoButtons);
        field->setAlignment(Qt::AlignRight);
        // Fields 6 to 9 show results and cannot be typed over.
        if (i >= 6)
            field->setReadOnly(true);
        ImNumber1[size_t(i)] = field;
    }
    for (int i = 0; i < 2; ++i) {
        lblKankbn[size_t(i)] = new QLabel(sspJirei);
        lblKankbn[size_t(i)]->setObjectName(QStringLiteral("lblKankbn_%1").arg(i));
    }
    auto *line1 = new QHBoxLayout;
    // The label with index 1 belongs to the start date and the one with index 0 to the end date.
    line1->addWidget(lblKankbn[1]);
    line1->addWidget(ImNumber1[0]);
    line1->addWidget(new QLabel(QStringLiteral("年"), sspJirei));
    line1->addWidget(ImNumber1[1]);
    line1->addWidget(new QLabel(QStringLiteral("月"), sspJirei));
    line1->addWidget(ImNumber1[2]);
    line1->addWidget(new QLabel(QStringLiteral("日～"), sspJirei));
    line1->addWidget(lblKankbn[0]);
    line1->addWidget(ImNumber1[3]);
    line1->addWidget(new QLabel(QStringLiteral("年"), sspJirei));
    line1->addWidget(ImNumber1[4]);
    line1->addWidget(new QLabel(QStringLiteral("月"), sspJirei));
    line1->addWidget(ImNumber1[5]);
    line1->addWidget(new QLabel(QStringLiteral("日まで"), sspJirei));
    line1->addStretch(1);
    CSCmdBtn1 = new QPushButton(QStringLiteral("事例カードへ代入"), sspJirei);
    CSCmdBtn1->setObjectName(QStringLiteral("CSCmdBtn1_0"));
    // Without this, Return pressed in a number field of the dialog could trigger the button and
    // assign the rates to the card. The tick and row buttons below are set the same way.
    CSCmdBtn1->setAutoDefault(false);
    line1->addWidget(CSCmdBtn1);
    auto *line2 = new QHBoxLayout;
    // The fields are placed in reading order, not index order, so that the line reads as a
    // formula: total change 8 divided by months 7 is average 6, for instance 1.20 ÷ 6 = 0.20.
    line2->addWidget(new QLabel(QStringLiteral("合計変動率"), sspJirei));
    line2->addWidget(ImNumber1[8]);
    line2->addWidget(new QLabel(QStringLiteral("÷ 月数"), sspJirei));
    line2->addWidget(ImNumber1[7]);
    line2->addWidget(new QLabel(QStringLiteral("ケ月＝ 月率変動率(平均)"), sspJirei));
    line2->addWidget(ImNumber1[6]);
    Label1_4 = new QLabel(QStringLiteral("時点修正率(相乗積)"), sspJirei);
    Label1_4->setObjectName(QStringLiteral("Label1_4"));
    line2->addWidget(Label1_4);
    line2->addWidget(ImNumber1[9]);
    line2->addStretch(1);
    jirei->addLayout(line1);
    jirei->addLayout(line2);
    root->addWidget(sspJirei);

    sspBody = new QWidget(this);
    sspBody->setObjectName(QStringLiteral("sspBody"));
    auto *body = new QHBoxLayout(sspBody);
    // Both grids end 100 twips above the body's bottom, the rate grid 100 twips before its right edge.
    const QMargins m = body->contentsMargins();
    body->setContentsMargins(m.left(), m.top(), TwipsToPixels(100), TwipsToPixels(100));
    auto *left = new QVBoxLayout;
    auto *leftButtons = new QHBoxLayout;
    const QString tickCaptions[2] = {QStringLiteral("全On"), QStringLiteral("全Oｆｆ")};
    for (int i = 0; i < 2; ++i) {
        Command1[size_t(i)] = new QPushButton(tickCaptions[i], sspBody);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[size_t(i)]->setAutoDefault(false);
        leftButtons->addWidget(Command1[size_t(i)]);
    }
    leftButtons->addStretch(1);
    left->addLayout(leftButtons);
    // The widget displays a model owned by the form, so code that works on areaGrid does not need
    // the widget.
    vaSpread1 = new SpreadWidget(sspBody, &areaGrid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    left->addWidget(vaSpread1);
    auto *right = new QVBoxLayout;
    auto *rightButtons = new QHBoxLayout;
    const QString rowCaptions[2] = {QStringLiteral("行挿入"), QStringLiteral("行削除")};
    for (int i = 0; i < 2; ++i) {
        cmdRow[size_t(i)] = new QPushButton(rowCaptions[i], sspBody);
        cmdRow[size_t(i)]->setObjectName(QStringLiteral("cmdRow_%1").arg(i));
        cmdRow[size_t(i)]->setAutoDefault(false);
        rightButtons->addWidget(cmdRow[size_t(i)]);
    }
    lblErrMsg = new QLabel(sspBody);
    lblErrMsg->setObjectName(QStringLiteral("lblErrMsg"));
    lblErrMsg->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-weight: bold; }"));
    lblErrMsg->hide();
    rightButtons->addWidget(lblErrMsg, 1);
    right->addLayout(rightButtons);
    vaSpread2 = new SpreadWidget(sspBody, &rateGrid);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    // Lets the form see the events of the rate grid before the grid itself handles them.
    vaSpread2->installEventFilter(this);
    right->addWidget(vaSpread2);
    // Spare width is shared 2 to 3: out of 1000 pixels the areas get about 400 and the rates about
    // 600.
    body->addLayout(left, 2);
    body->addLayout(right, 3);
    root->addWidget(sspBody, 1);

    // Both buttons work on the same list and differ only in the first number, 1 for ticking and 2
    // for clearing.
    connect(Command1[0], &QPushButton::clicked, this, [this] { Grid_CheckColumn(areaGrid, 1, 1); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Grid_CheckColumn(areaGrid, 2, 1); });
    // The index is captured by value because the click comes long after the loop has ended. 0
    // stands for inserting a row and 1 for deleting one.
    for (int i = 0; i < 2; ++i)
        connect(cmdRow[size_t(i)], &QPushButton::clicked, this, [this, i] { RunGuarded([&] { RunRowCommand(i); }); });
    connect(CSCmdBtn1, &QPushButton::clicked, this, [this] { RunGuarded([&] { cmdAssign(); }); });
    connect(&areaGrid, &GridModel::LeaveCell, this, &KAN_HENDO::onAreaLeave);
    connect(&rateGrid, &GridModel::Change, this, [this](int col, int row) { RunGuarded([&] { onRateChange(col, row); }); });
}

void KAN_HENDO::setupGrids() {
    // A local helper is enough here, as it is needed only while the columns are set up; the rate
    // grid uses the member m_spd instead.
    ClaSpread area;
    area.StartObject(&areaGrid);
    areaGrid.SetMaxCols(5);
    areaGrid.SetMaxRows(0);
    const QString areaHeads[5] = {QStringLiteral("印"), QStringLiteral("県"), QStringLiteral("市区町村コード"),
                                  QStringLiteral("市区町村名"), QStringLiteral("地域名")};
    // Grid columns count from 1 and the array from 0, hence c - 1. Row 0 is the header.
    for (int c = 1; c <= 5; ++c)
        area.CellText(c, 0, areaHeads[c - 1]);
    area.SetupCellTypeCheck(1, -1, true, QString());
    // All columns but the ticks are locked, so the codes and names that identify an area cannot be
    // edited in the list.
    for (int c = 2; c <= 5; ++c)
        area.CellLock(c, -1, true);
    area.ColWidth(1, 3);
    area.ColWidth(2, 4);
    area.ColWidth(3, 8);
    area.ColWidth(4, 14);
    area.ColWidth(5, 16);
    area.EndObject();

    m_spd.StartObject(&rateGrid);
    rateGrid.SetMaxCols(11);
    rateGrid.SetMaxRows(0);
    const QString heads[11] = {QStringLiteral("開始日西暦"), QStringLiteral("月"), QStringLiteral("日"),
                               QStringLiteral("終了日西暦"), QStringLiteral("月"), QStringLiteral("日"),
                               QStringLiteral("月数"),       QStringLiteral(" 月率　変動率"),
                               QStringLiteral("事例月数"),   QStringLiteral(" 事例  変動率"),
                               QStringLiteral(" 事例時点修正率")};
    for (int c = 1; c <= 11; ++c)
        m_spd.CellText(c, 0, heads[c - 1]);
    // Largest value, smallest value and decimals for each column. The limits are kept as text
    // because the helper takes them in that form.
    const struct {
        const char *max;
        const char *min;
        int places;
    } types[11] = {{"9999", "0", 0},       {"12", "0", 0},        {"31", "0", 0},          {"9999", "0", 0},
                   {"12", "0", 0},         {"31", "0", 0},        {"9999", "-9999", 0},    {"999.99", "-999.99", 2},
                   {"9999", "-9999", 0},   {"99999.99", "-99999.99", 2}, {"99999.9", "-99999.9", 4}};
    // In the choice of widths the year columns 1 and 4 are tested first, since they would also
    // meet the test for the narrow month and day columns.
    for (int c = 1; c <= 11; ++c) {
        m_spd.SetupCellTypeFloat(c, -1, 1, QString::fromUtf8(types[c - 1].max), QString::fromUtf8(types[c - 1].min),
                                 types[c - 1].places, false, false);
        // The case factor shows four decimals: 103.0000 needs the wider column.
        m_spd.ColWidth(c, c == 1 || c == 4 ? 7 : c <= 6 ? 4 : c == 11 ? 10 : 8);
    }
    // The month counts, the case change and the case factor are locked; the dates and the monthly
    // rate in column 8 stay open for typing.
    for (int c : {7, 9, 10, 11})
        m_spd.CellLock(c, -1, true);
    // A rate read from a master may have more decimals than the cell shows (0.124): the cell keeps it, and the
    // case change and factor computed from it, so that the totals and the next save use the value itself.
    for (int c : {8, 10, 11})
        rateGrid.SetTypeFloatKeepsDigits(GridBlock(c, -1), true);
}

// One call registers this screen and its dialog KAN_HENDO_DLG, so the caller needs no second
// registration.
void RegisterKAN_HENDO() {
    RegisterFormFactory(kFormName, [] { return new KAN_HENDO; });
    RegisterKAN_HENDO_DLG();
}

} // namespace doza
