/*
 * Runs the rate list screen by moving values between three panels of widgets and two state
 * objects, m_list and m_print, on which calculation, sorting, saving and printing work. The
 * constructor builds an empty screen; Disp must follow to load the data and show it in the
 * widgets. From then on the widgets hold the newest values, so the numbered buttons, printing and
 * closing begin by copying them back with readInputs and readOptions. The grid model is shared:
 * m_list points to it, m_print points to m_list, and the calculation writes its prices into the
 * same cells the user edits.
 */
#include "reports/lists/ui/SI_OPT_006.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <span>

#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/lists/TimeListCalc.h"
#include "reports/lists/TimeListCsv.h"
#include "reports/lists/TimeListPages.h"
#include "reports/lists/ui/ListCommands.h"
#include "settings/ui/frmListBox.h"

namespace doza {

// This one name is the widget's object name, the key the form is registered and created under, and
// the name handed over on return to the menu, so these uses have to stay equal.
const QString SI_OPT_006::kFormName = time_list::kScreenName;

namespace {

using namespace time_rate_list;
using namespace time_list;

// RunTool compares these ids character by character, half-width kana included, and build pairs
// each entry with the action at the same position. An id changed here must be changed in RunTool,
// and in Disp for the price text tool.
constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_印刷設定", "印刷設定"},
    {"ID_プリンターの設定", "プリンターの設定"},
    {"ID_印刷", "印刷"},
    {"ID_プレビュー", "プレビュー"},
    {"ID_PDF出力", "PDF出力"},
    {"ID_CSV出力", "CSV出力"},
    {"ID_価格情報ﾃｷｽﾄ出力", "価格情報ﾃｷｽﾄ出力"},
    {"ID_コピー", "コピー"},
    {"ID_貼り付け", "貼り付け"},
};

// Entry c - 1 is the heading of column c, so the order must follow the column constants and there
// must be at least Count entries. ①修正率 is the ninth entry and therefore column 9; ④修正率 is column
// 15.
const char *const kHeadings[] = {"印",         "区分",         "標準宅地", "番",    "号",      "所在地番",
                                 "標準価格",   "鑑定評価価格", "①修正率",  "①価格", "②修正率", "②価格",
                                 "③修正率",    "③価格",        "④修正率",  "④価格", "備考",    "親子コード",
                                 "宅地コード", "整理番号",     "用途区分", "略称"};

const QString kTabCaptions[] = {QStringLiteral("表紙・期間"), QStringLiteral("　一覧表"), QStringLiteral("様式設定")};

// The stored groups: number, frame caption, button captions.
struct GroupDef {
    // The number is the key into OptionN, and for groups 2 to 14 also the index into
    // m_list.options.
    int group;
    const char *caption;
    // The position of a caption is the value that is stored when its button is chosen. Adding or
    // moving a caption anywhere but at the end would give saved choices another meaning.
    std::vector<const char *> items;
};

const std::vector<GroupDef> &ListGroups() {
    static const std::vector<GroupDef> g = {
        {2, "①計算方法", {"率優先", "価格優先"}},
        {3, "②計算方法", {"率優先", "価格優先"}},
        {4, "③計算方法", {"率優先", "価格優先"}},
    };
    return g;
}

// Group 7 with value 3, for example, means "③価格のみ", since positions count from 0. Group 15 is left
// out because buildFormPanel makes it separately and keeps a pointer to its frame to show and hide
// it.
const std::vector<GroupDef> &FormGroups() {
    static const std::vector<GroupDef> g = {
        {6, "様式（時点修正率の欄）", {"１列", "１列＋２列", "１列＋２列＋３列", "３列１枚目５行", "熊本県仕様"}},
        {7,
         "備考欄の価格",
         {"印刷しない", "①価格のみ", "②価格のみ", "③価格のみ", "①価格＋②価格", "①価格＋②価格＋③価格"}},
        {8, "記載要領欄", {"印刷する", "印刷しない"}},
        {9, "頁番号", {"印刷する", "印刷しない"}},
        {10, "２枚目以降の市区町村タイトル", {"印刷する", "印刷しない"}},
        {11, "２枚目以降の鑑定士名", {"印刷する", "印刷しない"}},
        {12, "資格氏名欄の鑑定士名", {"手書きする", "印刷する"}},
        {13, "所在及び地番", {"所在のみ", "市区町村名＋所在"}},
        {14, "主区分", {"印刷する", "印刷しない"}},
        {16, "2枚目以降の記載要領欄", {"印刷する", "印刷しない"}},
        {17, "備考欄のタイトル", {"備考(標準)", "価格時点＋標準価格(円/㎡)"}},
        {18, "資格氏名欄の資格", {"補は＝で消す", "補は印刷しない"}},
        {19, "押印欄", {"印刷しない", "印刷する"}},
    };
    return g;
}

// The Option1 buttons of 並び替え, 価格の計算方法 and 端数処理.
struct Option1Def {
    // Key into the Option1 map. The three tables share one number range, 0 to 11, so an index may
    // appear in just one of them; that is why 9 belongs to the methods and the roundings jump from
    // 8 to 10.
    int index;
    const char *caption;
};
constexpr Option1Def kOrder[] = {{0, "親子設定順"}, {1, "整理番号+標宅順"}};
constexpr Option1Def kMethods[] = {
    {2, "修正率を相乗積にする"}, {3, "修正率を相乗積にしない"}, {9, "標準価格×各修正率"}};
constexpr Option1Def kRoundings[] = {{4, "四捨五入"},
                                     {5, "切り捨て"},
                                     {6, "修正率下4桁切捨、価格1桁切捨(相乗)"},
                                     {7, "②以降下2桁切捨(相乗)"},
                                     {8, "1円四捨五入10円表示(相乗)"},
                                     {10, "1 円表示(切捨)"},
                                     {11, "100円四捨五入"}};

// Shows 0 as an empty box. Reading it back with Val gives 0 again, so an unset number survives the
// round trip through the widgets.
QString NumberText(double v) {
    return v == 0 ? QString() : CStr(v);
}

} // namespace

SI_OPT_006::SI_OPT_006(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("標準宅地の時点修正率一覧表"));
    m_grid = new GridModel(this);
    m_grid->SetMaxCols(Count);
    m_grid->SetMaxRows(0);
    for (int c = 1; c <= Count; ++c)
        m_grid->SetText(c, 0, QString::fromUtf8(kHeadings[c - 1]));
    m_grid->SetCellType(GridBlock(Mark, kGridAll, Mark, kGridAll), kCellTypeCheckBox);
    // Together the two locks leave the tick, the rate and price columns and the remarks open to
    // typing. The lot data before them and the keys and codes after them can't be edited.
    m_grid->SetLock(GridBlock(Kubun, kGridAll, AppraisedPrice, kGridAll), true);
    m_grid->SetLock(GridBlock(OrderKey, kGridAll, Count, kGridAll), true);
    // The two codes are sort keys made by the program: nothing the user reads.
    m_grid->SetColHidden(OrderKey, true);
    m_grid->SetColHidden(NumberKey, true);
    // Both pointers refer to members of this object, so the calculation, the saved list and the
    // print state all see the same rows and options without copying.
    m_list.grid = m_grid;
    m_list.options[GroupMainMark] = 1; // "印刷しない" until the list stores a choice
    m_print.list = &m_list;
    build();
    DisableSpinButtons(this);
    move(0, 0);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Connected after the headings are written and the widgets are built, so filling row 0 above
    // can't reach cellChanged while the option buttons it reads don't exist yet.
    connect(m_grid, &GridModel::Change, this, [this](int col, int row) { RunGuarded([&] { cellChanged(col, row); }); });
    connect(m_grid, &GridModel::activeCellChanged, this, [this](int col, int) { gridCellEntered(col); });
    m_pick = new frmListBox(this);
    m_pick->hide();
    connect(m_pick, &frmListBox::ListEnter, this,
            [this](const QString &text) { RunGuarded([&] { pr_fmListBox_ListEnter(text); }); });
    RegisterLoadedForm(this, kFormName);
}

// Gives nullptr for an unknown id. Disp uses the result for ID_価格情報ﾃｷｽﾄ出力 without a test, so that
// id has to stay in kTools.
QAction *SI_OPT_006::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SI_OPT_006::build() {
    auto *top = new QVBoxLayout(this);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    const std::vector<QAction *> actions =
        AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { RunTool(id); });
    // Relies on AddTools returning the actions in the order of kTools.
    for (size_t i = 0; i < actions.size(); ++i)
        m_tools[QString::fromUtf8(kTools[i].id)] = actions[i];
    top->addWidget(SSActiveToolBars1);

    auto *title = new QLabel(QStringLiteral("標準宅地の時点修正率一覧表"), this);
    title->setObjectName(QStringLiteral("SSTitlePanel"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    title->setFont(bold);
    top->addWidget(title);

    auto *tabs = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(kTabCaptions[i], this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { RunGuarded([&] { ChooseTab(i); }); });
        tabs->addWidget(SSCommand1[size_t(i)]);
    }
    tabs->addStretch();
    top->addLayout(tabs);
    // All three panels must exist before ChooseTab, which touches each of them. They also create
    // every input and option button between them, which readInputs and readOptions use without
    // null checks.
    SSPanel1 = {buildCoverPanel(), buildListPanel(), buildFormPanel()};
    for (size_t i = 0; i < 3; ++i) {
        SSPanel1[i]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        top->addWidget(SSPanel1[i], 1);
    }
    ChooseTab(0); // one panel from the start, so the window is sized for one
}

// Makes a frame of radio buttons and files them under OptionN[group][position]. Buttons with the
// same parent exclude each other in Qt, so the frame is what makes the group a single choice.
QGroupBox *SI_OPT_006::optionGroup(QWidget *parent, int group, const QString &caption, const QStringList &items) {
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QStringLiteral("Frame_Option%1").arg(group));
    auto *lay = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], box);
        b->setObjectName(QStringLiteral("Option%1_%2").arg(group).arg(i));
        lay->addWidget(b);
        OptionN[group][i] = b;
        // clicked is sent for a user's click but not for setChecked, so restoring the options in
        // showOptions doesn't run this. Disp therefore calls updateKumamotoFrame itself. A click
        // also replaces the page range, because the style is one of the options prn_page_set
        // reads.
        if (group == GroupFormStyle)
            connect(b, &QRadioButton::clicked, this, [this] {
                RunGuarded([&] {
                    updateKumamotoFrame();
                    prn_page_set();
                });
            });
    }
    return box;
}

QWidget *SI_OPT_006::buildCoverPanel() {
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    // Creates the number box i and files it by index. The calls below cover 0 to 28; 29 and 30,
    // the page range, are made in buildFormPanel.
    auto number = [&](int i) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        e->installEventFilter(this);
        ImNumber1[size_t(i)] = e;
        connect(e, &QLineEdit::returnPressed, this, [this, i] { RunGuarded([&] { numberEntered(i); }); });
        return e;
    };
    auto text = [&](int i) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        ImText1[size_t(i)] = e;
        return e;
    };
    // The boxes of a date name it in their tooltips; 年 and 月 follow the year and the month, as on paper.
    auto date = [&](int code, int name, int year, int r, int c, const QString &which, const QString &dayUnit) {
        // A date takes eight grid columns from c: code, era name, then year, month and day, each
        // followed by its unit label. With c = 1 it fills columns 1 to 8, so the end of a period
        // can start at column 9 in the same row.
        grid->addWidget(number(code), r, c);
        grid->addWidget(text(name), r, c + 1);
        static const char *const kUnits[] = {"年", "月"};
        for (int k = 0; k < 3; ++k)
            grid->addWidget(number(year + k), r, c + 2 + 2 * k);
        for (int k = 0; k < 2; ++k)
            grid->addWidget(new QLabel(QString::fromUtf8(kUnits[k]), panel), r, c + 3 + 2 * k);
        grid->addWidget(new QLabel(dayUnit, panel), r, c + 7);
        ImNumber1[size_t(code)]->setToolTip(which + QStringLiteral(" 和暦コード"));
        ImText1[size_t(name)]->setToolTip(which + QStringLiteral(" 和暦"));
        static const char *const kParts[] = {" 年", " 月", " 日"};
        for (int k = 0; k < 3; ++k)
            ImNumber1[size_t(year + k)]->setToolTip(which + QString::fromUtf8(kParts[k]));
    };
    int r = 0;
    grid->addWidget(new QLabel(QStringLiteral("提出先"), panel), r, 0);
    grid->addWidget(number(0), r, 1);
    grid->addWidget(text(0), r, 2, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("様"), panel), r++, 8);
    grid->addWidget(new QLabel(QStringLiteral("第"), panel), r, 0);
    grid->addWidget(text(1), r, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("号"), panel), r++, 4);
    grid->addWidget(new QLabel(QStringLiteral("発行年月日"), panel), r, 0);
    date(1, 2, 2, r++, 1, QStringLiteral("発行年月日"), QStringLiteral("日"));
    ImText1[0]->setToolTip(QStringLiteral("提出先"));
    for (int n = 1; n <= 3; ++n) {
        static const char *const captions[] = {"①時点修正期間", "②時点修正期間", "③時点修正期間"};
        const QString period = QString::fromUtf8(captions[n - 1]);
        grid->addWidget(new QLabel(period, panel), r, 0);
        // Each period owns eight number boxes and two text boxes. For n = 2 the start has code box
        // 13, name box 5 and date boxes 14 to 16; the end has code box 17, name box 6 and date
        // boxes 18 to 20. clearPeriod uses the same formulas, so both must change together.
        date(8 * n - 3, 2 * n + 1, 8 * n - 2, r, 1, period + QStringLiteral(" 始期"), QStringLiteral("日から"));
        date(8 * n + 1, 2 * n + 2, 8 * n + 2, r++, 9, period + QStringLiteral(" 終期"), QStringLiteral("日まで"));
    }
    for (int i = 0; i <= 8; ++i)
        ImText1[size_t(i)]->installEventFilter(this);
    for (int i = 0; i <= 8; ++i)
        connect(ImText1[size_t(i)], &QLineEdit::returnPressed, this, [this, i] {
            // Enter in text box i moves to the number box next[i]. After an era name that is the
            // year of the same date: text 5 goes to number 14. The number box 1 after the 第…号 text
            // is the code of the issue date. Entry 0 isn't used, since the first box goes on to a
            // text box.
            static const int next[] = {-1, 1, 2, 6, 10, 14, 18, 22, 26};
            if (i == 0)
                ImText1[1]->setFocus();
            else
                ImNumber1[size_t(next[i])]->setFocus();
        });
    auto *buttons = new QHBoxLayout;
    // These indexes share CSCmdBtn1 and CommandClick with the buttons of the list panel, so a
    // number may be used on one panel or the other, not both.
    for (const auto &[index, caption] : {std::pair{14, "①ｸﾘｱ"}, std::pair{15, "②ｸﾘｱ"}, std::pair{16, "③ｸﾘｱ"},
                                         std::pair{17, "時点修正期間 全ｸﾘｱ"}, std::pair{4, "再取込"}}) {
        auto *b = new QPushButton(QString::fromUtf8(caption), panel);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        connect(b, &QPushButton::clicked, this, [this, i = index] { RunGuarded([&] { CommandClick(i); }); });
        CSCmdBtn1[index] = b;
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, r++, 0, 1, 17);
    grid->addWidget(
        optionGroup(panel, GroupPriceSource, QStringLiteral("価格取込"),
                    {QStringLiteral("評価書"), QStringLiteral("メモ価格"), QStringLiteral("(前回)標準価格B")}),
        r++, 0, 1, 4);
    grid->setRowStretch(r, 1);
    return panel;
}

QWidget *SI_OPT_006::buildListPanel() {
    auto *panel = new QWidget(this);
    auto *lay = new QVBoxLayout(panel);
    auto *options = new QHBoxLayout;
    // Each call makes its own frame, so sorting, method and rounding are three separate choices
    // although their buttons lie in one map. With recalc set, a click reprices the whole list at
    // once; the sort order has no such effect and is applied by button 0.
    auto option1Box = [&](const QString &caption, std::span<const Option1Def> defs, bool recalc) {
        auto *box = new QGroupBox(caption, panel);
        auto *bl = new QVBoxLayout(box);
        for (const Option1Def &d : defs) {
            auto *b = new QRadioButton(QString::fromUtf8(d.caption), box);
            b->setObjectName(QStringLiteral("Option1_%1").arg(d.index));
            Option1[d.index] = b;
            bl->addWidget(b);
            if (recalc)
                connect(b, &QRadioButton::clicked, this, [this] {
                    RunGuarded([&] {
                        readOptions();
                        KEISAN(0);
                    });
                });
        }
        options->addWidget(box);
    };
    option1Box(QStringLiteral("並び替え"), kOrder, false);
    option1Box(QStringLiteral("価格の計算方法"), kMethods, true);
    option1Box(QStringLiteral("端数処理"), kRoundings, true);
    for (const GroupDef &g : ListGroups()) {
        QStringList items;
        for (const char *i : g.items)
            items << QString::fromUtf8(i);
        options->addWidget(optionGroup(panel, g.group, QString::fromUtf8(g.caption), items));
    }
    options->addStretch();
    lay->addLayout(options);

    // Two rows, ticks and sorting above, clearing below, so that the list fits a 1024-pixel-wide screen.
    auto *buttons = new QHBoxLayout;
    auto *clears = new QHBoxLayout;
    static const std::pair<int, const char *> defs[] = {
        {0, "並替"},      {1, "全OFF"},     {2, "全ON"},        {3, "再計算"},  {5, "①に変更ON"},
        {6, "②に変更ON"}, {7, "③に変更ON"}, {8, "ﾎﾞｰﾀﾞｰﾏｰｸON"}, {9, "①クリア"}, {10, "②クリア"},
        {11, "③クリア"},  {12, "④クリア"},  {13, "全クリア"}};
    for (const auto &[index, caption] : defs) {
        auto *b = new QPushButton(QString::fromUtf8(caption), panel);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        connect(b, &QPushButton::clicked, this, [this, i = index] { RunGuarded([&] { CommandClick(i); }); });
        CSCmdBtn1[index] = b;
        (index >= 9 ? clears : buttons)->addWidget(b);
    }
    // Stays hidden with the label below until Disp finds that the border marks are in use.
    CSCmdBtn1[8]->setVisible(false);
    BorderLabel = new QLabel(QStringLiteral("ﾎﾞｰﾀﾞｰﾏｰｸ　P：県境　D：郡境"), panel);
    BorderLabel->setObjectName(QStringLiteral("LabelBorderMark"));
    BorderLabel->setVisible(false);
    buttons->addWidget(BorderLabel);
    buttons->addStretch();
    clears->addStretch();
    lay->addLayout(buttons);
    lay->addLayout(clears);

    vaSpread1 = new SpreadWidget(panel, m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepInputMethodOffWithin(vaSpread1);
    lay->addWidget(vaSpread1, 1);
    return panel;
}

QWidget *SI_OPT_006::buildFormPanel() {
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    int i = 0;
    for (const GroupDef &g : FormGroups()) {
        QStringList items;
        for (const char *it : g.items)
            items << QString::fromUtf8(it);
        QGroupBox *box = optionGroup(panel, g.group, QString::fromUtf8(g.caption), items);
        // i counts cells in rows of five. The 13 groups and the note after group 17 take cells 0
        // to 13, the Kumamoto frame cell 14 (row 2, column 4) and the rates cell 15 (row 3, column
        // 0). i is then 16, so the page range gets row 16 / 5 + 1 = 4 and the stretch row 5.
        grid->addWidget(box, i / 5, i % 5);
        ++i;
        if (g.group == 17)
            grid->addWidget(new QLabel(QStringLiteral("　(備考欄の価格が？価格のみの場合のみ)"), panel), i / 5, i % 5),
                ++i;
    }
    FraKumamoto = optionGroup(panel, 15, QStringLiteral("熊本様式の設定"),
                              {QStringLiteral("ﾒﾓ価格用"), QStringLiteral("最終価格用"), QStringLiteral("第一回ﾒﾓ用")});
    // Replaces the name optionGroup has just given the frame.
    FraKumamoto->setObjectName(QStringLiteral("FraKumamoto"));
    FraKumamoto->setVisible(false);
    grid->addWidget(FraKumamoto, i / 5, i % 5);
    ++i;
    auto *rates = new QGroupBox(QStringLiteral("時点修正率"), panel);
    auto *rl = new QVBoxLayout(rates);
    static const char *const checks[] = {"１回目印刷しない", "２回目印刷しない", "３回目印刷しない"};
    for (size_t c = 0; c < 3; ++c) {
        Check1[c] = new QCheckBox(QString::fromUtf8(checks[c]), rates);
        Check1[c]->setObjectName(QStringLiteral("Check1_%1").arg(c));
        rl->addWidget(Check1[c]);
    }
    grid->addWidget(rates, i / 5, i % 5);
    ++i;
    auto *range = new QGroupBox(QStringLiteral("※頁指定"), panel);
    auto *rg = new QHBoxLayout(range);
    for (int n : {29, 30}) {
        // Made here and not with the helper of the cover panel, so these two boxes get no event
        // filter.
        ImNumber1[size_t(n)] = new QLineEdit(range);
        ImNumber1[size_t(n)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(n));
        ImNumber1[size_t(n)]->setToolTip(n == 29 ? QStringLiteral("印刷する最初の頁") : QStringLiteral("印刷する最後の頁"));
        // Enter in the first page goes on to the last one; in the last page it stays.
        connect(ImNumber1[size_t(n)], &QLineEdit::returnPressed, this,
                [this, n] { RunGuarded([&] { numberEntered(n); }); });
        rg->addWidget(ImNumber1[size_t(n)]);
        rg->addWidget(new QLabel(n == 29 ? QStringLiteral("頁から") : QStringLiteral("頁まで"), range));
    }
    rg->addWidget(new QLabel(QStringLiteral("（印欄にチェックが入っている宅地が対象です。）"), range));
    grid->addWidget(range, i / 5 + 1, 0, 1, 5);
    grid->setRowStretch(i / 5 + 2, 1);
    return panel;
}

// The order matters. The stored settings and the list are read first, and the border cells need
// the loaded rows. showOptions must come before KEISAN, because KEISAN reads the buttons back:
// with the buttons still unset it would replace the stored sort order by 0 and the stored rate
// checks by false.
void SI_OPT_006::Disp() {
    m_borderMark = titleInfo().prefectureNo == 11;
    if (m_borderMark) {
        // In this mode the column of ④修正率 holds the marks instead of a rate, so its heading
        // changes as well.
        m_grid->SetText(Rate1 + 6, 0, QStringLiteral("ﾎﾞｰﾀﾞｰﾏｰｸ"));
        CSCmdBtn1[8]->setVisible(true);
        BorderLabel->setVisible(true);
    }
    tool(QStringLiteral("ID_価格情報ﾃｷｽﾄ出力"))->setVisible(m_borderMark);
    show();
    ChooseTab(0);
    m_print.ini = ReadTimeListIni();
    OpenIssueList(m_list);
    FillTimeListAbbrevs(*m_grid);
    setBorderMarkCells();
    showInputs();
    showOptions();
    KEISAN(0);
    updateKumamotoFrame();
}

void SI_OPT_006::setBorderMarkCells() {
    // With no rows the block would run from row 1 to row 0. The cells are set up again after a
    // reimport, when the list may have other rows.
    if (!m_borderMark || m_grid->MaxRows() == 0)
        return;
    const GridBlock col15(Rate1 + 6, 1, Rate1 + 6, m_grid->MaxRows());
    m_grid->SetCellType(col15, kCellTypeComboBox);
    m_grid->SetTypeComboBoxList(col15, QStringLiteral("P\tD\tPD"));
}

// The loops follow the sizes of the list's arrays, and the widget index equals the array index. An
// empty box is stored as 0.
void SI_OPT_006::readInputs() {
    for (size_t i = 0; i < m_list.imNumber.size(); ++i)
        m_list.imNumber[i] = Val(ImNumber1[i]->text());
    for (size_t i = 0; i < m_list.imText.size(); ++i)
        m_list.imText[i] = ImText1[i]->text();
}

void SI_OPT_006::showInputs() {
    for (size_t i = 0; i < m_list.imNumber.size(); ++i)
        ImNumber1[i]->setText(NumberText(m_list.imNumber[i]));
    for (size_t i = 0; i < m_list.imText.size(); ++i)
        ImText1[i]->setText(m_list.imText[i]);
}

void SI_OPT_006::readOptions() {
    // Returns the index of the ticked button, or the fallback when none is ticked or the group has
    // no buttons. Passing the present value as fallback keeps a stored choice that no button
    // stands for.
    auto chosen = [](const std::map<int, QRadioButton *> &buttons, int fallback) {
        for (const auto &[index, b] : buttons)
            if (b->isChecked())
                return index;
        return fallback;
    };
    m_list.options[GroupOrder] = Option1[1]->isChecked() ? 1 : 0;
    // The button index itself is stored, not its place in the table: "標準価格×各修正率" gives 9. Without
    // a ticked button the former value stays.
    for (const Option1Def &d : kMethods)
        if (Option1[d.index]->isChecked())
            m_list.priceCalcButton = d.index;
    for (const Option1Def &d : kRoundings)
        if (Option1[d.index]->isChecked())
            m_print.ini.rounding = d.index;
    // Groups 2 to 14 belong to the list and are saved with it; 15 to 19 and the rate checks belong
    // to m_print.ini, which closeEvent writes separately.
    for (int g = 2; g <= 14; ++g)
        m_list.options[size_t(g)] = chosen(OptionN[g], m_list.options[size_t(g)]);
    m_print.ini.kumamoto = chosen(OptionN[15], m_print.ini.kumamoto);
    m_print.ini.laterNotes = chosen(OptionN[16], m_print.ini.laterNotes);
    m_print.ini.remarkTitle = chosen(OptionN[17], m_print.ini.remarkTitle);
    m_print.ini.qualification = chosen(OptionN[18], m_print.ini.qualification);
    m_print.ini.seal = chosen(OptionN[19], m_print.ini.seal);
    for (size_t c = 0; c < 3; ++c)
        m_print.ini.skipRate[c] = Check1[c]->isChecked();
}

void SI_OPT_006::showOptions() {
    // An index without a button is ignored and leaves the group as it was. Ticking one button
    // unticks the others in its frame.
    auto choose = [](std::map<int, QRadioButton *> &buttons, int index) {
        const auto it = buttons.find(index);
        if (it != buttons.end())
            it->second->setChecked(true);
    };
    choose(Option1, m_list.options[GroupOrder] == 1 ? 1 : 0);
    choose(Option1, m_list.priceCalcButton);
    // A stored rounding with no button in Option1, such as 12, is shown as the default.
    choose(Option1, Option1.count(m_print.ini.rounding) ? m_print.ini.rounding : kDefaultRounding);
    for (int g = 2; g <= 14; ++g)
        choose(OptionN[g], m_list.options[size_t(g)]);
    choose(OptionN[15], m_print.ini.kumamoto);
    choose(OptionN[16], m_print.ini.laterNotes);
    choose(OptionN[17], m_print.ini.remarkTitle);
    choose(OptionN[18], m_print.ini.qualification);
    choose(OptionN[19], m_print.ini.seal);
    for (size_t c = 0; c < 3; ++c)
        Check1[c]->setChecked(m_print.ini.skipRate[c]);
}

void SI_OPT_006::ChooseTab(int index) {
    m_tab = index;
    for (int i = 0; i < 3; ++i) {
        const bool on = i == index;
        SSCommand1[size_t(i)]->setStyleSheet(on ? QStringLiteral("background-color:#efb516;color:#300203")
                                                : QStringLiteral("background-color:#e0e0e0;color:#000000"));
        SSPanel1[size_t(i)]->setVisible(on);
    }
    // Opening the form panel computes the page range anew and overwrites what was typed there
    // before.
    if (index == 2)
        prn_page_set();
}

void SI_OPT_006::updateKumamotoFrame() {
    // Button 4 is the fifth caption of the style group, 熊本県仕様.
    FraKumamoto->setVisible(OptionN[GroupFormStyle][4]->isChecked());
}

void SI_OPT_006::KEISAN(int flag) {
    readOptions();
    // The calculation writes into the grid that cellChanged listens to. While this is set
    // cellChanged returns at once, so a written price doesn't start a calculation of its own row
    // in the middle of this one.
    m_recalculating = true;
    ComputeList(*m_grid, m_list.priceCalcButton, m_print.ini.rounding, flag);
    m_recalculating = false;
}

// Reads the options first because SetTimeListPages works on m_print and, through it, on the list.
// The result replaces the contents of both page boxes.
void SI_OPT_006::prn_page_set() {
    readOptions();
    SetTimeListPages(m_print);
    ImNumber1[29]->setText(QString::number(m_print.pageFrom));
    ImNumber1[30]->setText(QString::number(m_print.pageTo));
}

void SI_OPT_006::sort_data() {
    readOptions();
    SortIssueList(m_list);
}

void SI_OPT_006::cellChanged(int col, int row) {
    // Reacts to the four rate and price pairs, columns 9 to 16; ticks and remarks don't affect
    // prices. The flag test stops the calculation from calling itself through its own writes.
    if (m_recalculating || col < Rate1 || col > Price1 + 6)
        return;
    readOptions();
    m_recalculating = true;
    // First and last row are the same, so an edit reprices just its own row.
    ComputeListRows(*m_grid, m_list.priceCalcButton, m_print.ini.rounding, row, row);
    m_recalculating = false;
}

bool SI_OPT_006::askClear(const QString &question) {
    // The second button, No, is the default, so pressing Enter by habit keeps the data.
    return MsgBox(question, vbYesNo | vbQuestion | vbDefaultButton2) == vbYes;
}

void SI_OPT_006::clearRateColumns(int firstCol, int lastCol) {
    if (m_grid->MaxRows() > 0)
        m_grid->ClearText(GridBlock(firstCol, 1, lastCol, m_grid->MaxRows()));
    // Runs even with no rows; otherwise it brings the remaining prices in line with the emptied
    // cells.
    KEISAN(0);
}

void SI_OPT_006::clearPeriod(int n) {
    // For n = 1 this empties number boxes 5 to 12 and text boxes 3 and 4, the start and the end
    // together. Only the widgets change; m_list takes the blanks at the next readInputs.
    for (int i = 8 * n - 3; i <= 8 * n + 4; ++i)
        ImNumber1[size_t(i)]->setText(QString());
    ImText1[size_t(2 * n + 1)]->clear();
    ImText1[size_t(2 * n + 2)]->clear();
}

void SI_OPT_006::CommandClick(int index) {
    // Typed headers and options go to the model first, so that sorting, reimport and calculation
    // below work with what the screen shows. An index without a case does nothing further.
    readInputs();
    readOptions();
    GridModel &g = *m_grid;
    // Sets ticks and removes none: rows that fail the test keep the tick they have, so several of
    // these buttons can be used one after another.
    auto tickWhere = [&g](auto &&pred) {
        for (int row = 1; row <= g.MaxRows(); ++row)
            if (pred(row))
                g.SetText(Mark, row, QStringLiteral("1"));
    };
    switch (index) {
    case 0:
        sort_data();
        break;
    case 1:
    case 2:
        for (int row = 1; row <= g.MaxRows(); ++row)
            g.SetText(Mark, row, index == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case 3:
        KEISAN(0);
        break;
    case 4:
        // When the reimport returns false, the list, the inputs and the tab stay as they are.
        // After a success the abbreviations, border cells and inputs are filled again, since they
        // depend on the list.
        if (ReimportIssueList(m_list)) {
            ChooseTab(1);
            FillTimeListAbbrevs(g);
            setBorderMarkCells();
            showInputs();
            KEISAN(0);
        }
        break;
    case 5:
    case 6:
    case 7:
        // Rates lie two columns apart: button 6 tests Rate1 + 2, the column of ②修正率. An empty rate
        // counts as 0 and isn't ticked.
        tickWhere([&](int row) { return Val(g.GetText(Rate1 + 2 * (index - 5), row)) != 0; });
        break;
    case 8:
        tickWhere([&](int row) { return !g.GetText(Note, row).isEmpty(); });
        break;
    case 9:
    case 10:
    case 11:
    case 12: {
        static const char *const q[] = {"①", "②", "③", "④"};
        if (askClear(QString::fromUtf8(q[index - 9]) + QStringLiteral("の修正率と価格をクリアしても良いですか？")))
            clearRateColumns(Rate1 + 2 * (index - 9), Price1 + 2 * (index - 9));
        break;
    }
    case 13:
        if (askClear(QStringLiteral("①～③の修正率と価格をクリアしても良いですか？")))
            clearRateColumns(Rate1, Price1 + 6);
        break;
    case 14:
    case 15:
    case 16: {
        static const char *const q[] = {"①", "②", "③"};
        if (askClear(QString::fromUtf8(q[index - 14]) + QStringLiteral("時点修正期間をクリアしても良いですか？"))) {
            // Buttons 14 to 16 become periods 1 to 3.
            clearPeriod(index - 13);
            KEISAN(0);
        }
        break;
    }
    case 17:
        if (askClear(QStringLiteral("①～③時点修正期間をクリアしても良いですか？"))) {
            for (int n = 1; n <= 3; ++n)
                clearPeriod(n);
            KEISAN(0);
        }
        break;
    default:
        break;
    }
}

void SI_OPT_006::print(const QString &id) {
    readInputs();
    readOptions();
    // On the form panel the user can see and edit the page range, so it is used as typed. From
    // another tab it is set to the default first, because options or ticks may have changed since
    // it was last computed.
    if (m_tab != 2)
        prn_page_set();
    const int from = int(Val(ImNumber1[29]->text())), to = int(Val(ImNumber1[30]->text()));
    // Empty boxes read as 0. ChooseTab(2) then brings up the page boxes and fills them again, so
    // the user can check the range and print once more.
    if (from == 0 && to == 0) {
        MsgBox(QStringLiteral("頁指定を確認して下さい！"), vbOKOnly | vbExclamation);
        ChooseTab(2);
        return;
    }
    const int mode = ListOutputMode(this, id);
    // A negative mode means there is nothing to output to, and the command ends without drawing.
    if (mode < 0)
        return;
    DrawTimeListPages(m_print, from, to, mode);
}

void SI_OPT_006::writeCsv() {
    const QString folder = BrowseForFolder(this, QString(), LastTimeListCsvFolder(), true, false);
    if (folder.isEmpty())
        return;
    WriteTimeListCsv(this, folder, *m_grid, m_borderMark);
}

void SI_OPT_006::copyCells() {
    // With a cell open for editing, the text selected in its editor is copied; otherwise the
    // selected block of cells.
    if (auto *editor = qobject_cast<QLineEdit *>(vaSpread1->activeEditor())) {
        QApplication::clipboard()->setText(editor->selectedText());
        return;
    }
    m_grid->ClipboardCopy(m_grid->SelBlock());
}

void SI_OPT_006::pasteCells() {
    GridModel &g = *m_grid;
    // The tick column takes no pasted text. The test looks at the active cell, not at the whole
    // selection.
    if (g.ActiveCol() == Mark)
        return;
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("データの型が一致しません！"), vbOKOnly | vbExclamation);
        return;
    }
    if (auto *editor = qobject_cast<QLineEdit *>(vaSpread1->activeEditor())) {
        // Inserts at the cursor, or over the selected text, and then writes the editor's whole
        // text to the cell, so that KEISAN(1) calculates the active row with the new value.
        editor->insert(text);
        g.SetText(g.ActiveCol(), g.ActiveRow(), editor->text());
        KEISAN(1);
        return;
    }
    GridBlock b = g.SelBlock();
    // A selection of whole rows or columns has no usable cell numbers, so the paste is narrowed to
    // the active cell.
    if (b.col == kGridAll || b.row == kGridAll)
        b = GridBlock(g.ActiveCol(), g.ActiveRow());
    // Puts the corners in ascending order, for a selection whose end lies above or left of its
    // start.
    const int r1 = std::min(b.row, b.row2), r2 = std::max(b.row, b.row2);
    const int c1 = std::min(b.col, b.col2), c2 = std::max(b.col, b.col2);
    if (r1 == r2) {
        // Text with a line break, as spreadsheets put on the clipboard even for a single cell, is
        // pasted by the grid. Other text is set as it is for the whole span c1 to c2.
        if (text.contains(QStringLiteral("\r\n")))
            g.ClipboardPaste(b);
        else
            g.SetText(GridBlock(c1, r1, c2, r1), text);
        // True when the span overlaps the rate and price columns at all: a paste over columns 7 to
        // 9 reprices the row, one over column 17 alone doesn't.
        if (c2 >= Rate1 && c1 <= Price1 + 6) {
            readOptions();
            ComputeListRows(g, m_list.priceCalcButton, m_print.ini.rounding, r1, r1);
        }
        return;
    }
    // Each selected row gets its own paste of the clipboard over the same columns.
    for (int row = r1; row <= r2; ++row)
        g.ClipboardPaste(GridBlock(c1, row, c2, row));
}

void SI_OPT_006::RunTool(const QString &id) {
    if (id == u"ID_戻る") {
        // Closing goes through closeEvent, so leaving by this tool saves in the same way as
        // closing the window.
        close();
    } else if (ListPrinterTool(this, id, kFormName)) {
    } else if (id == u"ID_印刷" || id == u"ID_プレビュー" || id == u"ID_PDF出力") {
        print(id);
    } else if (id == u"ID_CSV出力") {
        writeCsv();
    } else if (id == u"ID_価格情報ﾃｷｽﾄ出力") {
        readInputs();
        readOptions();
        // The save is tried only after the check succeeds, and the next form opens only after the
        // save succeeds, so it starts from a list that has been stored.
        if (CheckPriceTextReady(m_list) && SaveIssueList(m_list)) {
            DispFormByName(QStringLiteral("SI_OPT_006_T"));
        }
    } else if (id == u"ID_コピー") {
        copyCells();
    } else if (id == u"ID_貼り付け") {
        pasteCells();
    }
}

SI_OPT_006::~SI_OPT_006() {
    // After a normal close m_pick is already null and this is skipped; it serves a form that is
    // destroyed without being closed. Deleting a null pointer has no effect.
    if (m_pick)
        UnloadFormSafe(m_pick);
    delete m_pick;
}

void SI_OPT_006::closeEvent(QCloseEvent *event) {
    // The pick list goes first, while the inputs it belongs to still exist. Setting the pointer to
    // null tells the destructor that the work is done.
    hideList();
    UnloadFormSafe(m_pick);
    delete m_pick;
    m_pick = nullptr;
    // Last copy from the widgets; it must come before both writes, or edits made since the last
    // command would be lost.
    readInputs();
    readOptions();
    SaveIssueList(m_list);
    // isHidden reports the frame's own state. isVisible would also be false whenever another tab
    // is in front, and the Kumamoto setting would then look switched off.
    WriteTimeListIni(m_print.ini, !FraKumamoto->isHidden());
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

void RegisterSI_OPT_006() {
    // The form is created when its name is asked for, not at registration. It has no parent and
    // holds no rows until Disp loads them.
    RegisterFormFactory(SI_OPT_006::kFormName, [] { return new SI_OPT_006; });
}

} // namespace doza
