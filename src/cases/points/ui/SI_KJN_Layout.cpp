// The point master's widgets: toolbar and menus, the top panel with the key, the card and the item grid.
#include "cases/points/ui/SI_KJN.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "cases/points/PointEntry.h"
#include "common/IgnoringErrors.h"
#include "controls/FocusOrder.h"
#include "controls/InputLimit.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

// The tools of the bar and the menus (`menu`: a bit per menu, ファイル 1, 編集 2, ツール 4, データ 8; the menus'
// own lists below give their order).
constexpr CaseMasterTool kTools[] = {
    {"ID_終了", "戻る(&B)", nullptr, true, 1},
    {nullptr, ""},
    {"ID_一覧表示", "一覧表示"},
    {"ID_一覧非表示", "一覧非表示"},
    {nullptr, ""},
    {"ID_前の事例", "前の事例", nullptr, true, 1},
    {"ID_次の事例", "次の事例", nullptr, true, 1},
    {nullptr, ""},
    {"ID_ｼｽﾃﾑﾃﾞｰﾀ読込", "ｼｽﾃﾑﾃﾞｰﾀ読込", "SI_KOUKI_1", true, 8},
    {nullptr, ""},
    {"ID_【総務省書式】公示地・基準地補正率印刷", "【総務省書式】補正率一覧表", "SI_KJN_P02", true, 1},
    {"ID_公基準地カード印刷", "公基準地カード印刷", "SI_KJN_P01", true, 1},
    {nullptr, ""},
    {"ID_保存", "保存", nullptr, true, 1},
    {"ID_クリア", "クリア", nullptr, true, 2},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除", nullptr, true, 2},
    {nullptr, ""},
    {"ID_FD復元", "ﾌｧｲﾙ復元...", "SI_TXT_REST_Zip", true, 4},
    {nullptr, ""},
    {"ID_地図表示", "地図表示", "FrmMapDisp", true, 4},
    {"ID_印刷所在一覧", "印刷所在一覧...", nullptr, true, 4},
    {"ID_評価書より読込", "評価書より読込...", nullptr, false, 4},
    {"ID_公・基準地カード文字列置換", "文字列一括置換...", "SI_KOUKI_Conv", false, 4},
    {"ID_公・基準地データ管理システムデータ読込", "公・基準地データ管理システムデータ読込...", "SI_KOUKI_0", false,
     4 | 8},
    {"ID_データ授受", "データ授受...", "SI_CRD_REST", false, 8},
    {"ID_旧型式FD復元", "旧形式ﾌｧｲﾙ復元...", "SI_TXT_REST", false, 8},
    {"ID_一覧", "一覧(&L)", "KAN_JireiIchiran", false, 0},
    {"ID_最寄り検索", "最寄り検索...", nullptr, false, 0},
};
// Tools this program has no command for: always off, the tooltip says so.
constexpr const char *kIdleTools[] = {"ID_印刷所在一覧", "ID_評価書より読込"};
// The items within each menu, as the menus list them.
constexpr const char *kFileMenu[] = {"ID_前の事例", "ID_次の事例", "ID_保存", "ID_公基準地カード印刷",
                                     "ID_【総務省書式】公示地・基準地補正率印刷", "ID_終了"};
// The ids must match those in kTools letter for letter, half-width kana included, since a tool is
// found by its id.
constexpr const char *kEditMenu[] = {"ID_クリア", "ID_ﾃﾞｰﾀ削除"};
constexpr const char *kToolMenu[] = {"ID_FD復元", "ID_評価書より読込", "ID_公・基準地カード文字列置換", "ID_地図表示",
                                     "ID_印刷所在一覧", "ID_公・基準地データ管理システムデータ読込"};
// The last entry also stands in the tool menu, which is why its tool carries both bits, 4 and 8.
constexpr const char *kDataMenu[] = {"ID_データ授受", "ID_旧型式FD復元", "ID_ｼｽﾃﾑﾃﾞｰﾀ読込",
                                     "ID_公・基準地データ管理システムデータ読込"};
// The order of the menus follows the bits in kTools: 1, 2, 4, 8. A tool moved to another menu
// needs both its bit and the menu's id list changed.
constexpr CaseMasterMenu kMenus[] = {
    {"ファイル(&F)", kFileMenu}, {"編集(&E)", kEditMenu}, {"ツール(&T)", kToolMenu}, {"データ(&D)", kDataMenu}};

// The ids are UTF-8 literals, so they are converted before the comparison; a plain Latin-1 reading
// would not match the Japanese text.
bool isIdleTool(const QString &id) {
    for (const char *idle : kIdleTools)
        if (id == QString::fromUtf8(idle))
            return true;
    return false;
}

QLabel *label(const QString &text, QWidget *parent) {
    return new QLabel(text, parent);
}

// Field lengths of the text inputs (characters), as the store keeps them; 0 = memo.
int textLength(int i) {
    // Examples: text 1 takes 4 characters, text 7 takes 20 and text 22 takes 100. For the 0 of
    // text 19, textInput sets no limit at all.
    if (i == 1)
        return 4;
    if (i == 19)
        return 0;
    if (i >= 20)
        return 100;
    return 20;
}

} // namespace

void SI_KJN::buildToolbar() {
    // Tools of the bar, the menus and the popup all end in this handler. The pick list goes first,
    // so a command does not start with a list still open for an input.
    m_tools = std::make_unique<CaseToolSet>(this, kTools, [this](const QString &id) {
        HideListForm();
        ignoringErrors([&] { ZpfToolCommand(id); });
    });
    for (const auto &[id, action] : m_tools->actions()) {
        if (isIdleTool(id))
            action->setToolTip(QString::fromUtf8(kUnavailableTip));
        // Asked for every tool, the idle ones too: setToolEnabled passes on whether the program
        // has a command for the tool, and that keeps the idle ones off.
        setToolEnabled(id, true);
    }
    m_tools->makeBar(this);
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("MenuBar"));
    for (const CaseMasterMenu &m : kMenus)
        m_tools->addMenu(menus, m)->setToolTipsVisible(true);
    popup = new QMenu(QStringLiteral("ポップアップ"), this);
    popup->setObjectName(QStringLiteral("ID_ポップアップ"));
    // The popup shares the one action of this tool, which stands in none of the four menus. When
    // gridCellMoved enables or disables it, the popup's entry follows without further code.
    popup->addAction(m_tools->tool(QStringLiteral("ID_最寄り検索")));
}

QAction *SI_KJN::tool(const QString &id) const {
    return m_tools->tool(id);
}

void SI_KJN::setToolEnabled(const QString &id, bool on) {
    // The third argument tells the tool set whether a command exists behind the tool. Enabling
    // tools should go through here, not through the action itself, or an idle tool could be
    // switched on.
    m_tools->setEnabled(id, on, !isIdleTool(id));
}

// Creates number input i and ties it to card().number[i]: m_numbers finds the widget by index, and
// m_inputOf finds the index by widget for eventFilter. Each index is created once, as a second
// call would replace the first widget in m_numbers. The caller only places the result in a layout.
QLineEdit *SI_KJN::numberInput(int i, QWidget *parent) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
    e->setAlignment(Qt::AlignRight);
    // Lets through an optional minus, digits with commas and one decimal point, such as
    // "-1,234.5". It refuses a plus sign, so the keypad plus is free to start a registration in
    // eventFilter.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9,]*\\.?[0-9]*")), e));
    e->installEventFilter(this);
    // textEdited comes from the user's typing and not from setText, so filling the inputs from the
    // card does not come back as an edit.
    connect(e, &QLineEdit::textEdited, this, [this, i] { ignoringErrors([&] { numberEdited(i); }); });
    m_numbers[i] = e;
    m_inputOf[e] = PointInput::N(i);
    return e;
}

// The counterpart of numberInput for card().text[i], with the length limit in place of a
// validator. An input made without this function would get neither the Enter handling nor the pick
// lists, as eventFilter knows only the widgets in m_inputOf.
QLineEdit *SI_KJN::textInput(int i, QWidget *parent) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("ImText1_%1").arg(i));
    if (const int n = textLength(i))
        LimitTextInput(e, {n, 0});
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, i] { ignoringErrors([&] { textEdited(i); }); });
    m_texts[i] = e;
    m_inputOf[e] = PointInput::T(i);
    return e;
}

// Lays out the key of the point as it is read: number 0, text 0, number 1, a dash and number 2.
// The hint "ここでEnter" stands below number 2 because Enter in that input loads the point.
void SI_KJN::buildTopPanel(QWidget *parent) {
    auto *top = new QWidget(parent);
    top->setObjectName(QStringLiteral("SSPanelTop"));
    auto *g = new QGridLayout(top);
    LabelNo = label(QStringLiteral("公基番号"), top);
    g->addWidget(LabelNo, 0, 0);
    g->addWidget(numberInput(0, top), 0, 1);
    g->addWidget(textInput(0, top), 0, 2);
    g->addWidget(numberInput(1, top), 0, 3);
    g->addWidget(label(QStringLiteral("－"), top), 0, 4);
    g->addWidget(numberInput(2, top), 0, 5);
    g->addWidget(label(QStringLiteral("ここでEnter"), top), 1, 5);
    cmdExtract = new QPushButton(QStringLiteral("抽出"), top);
    cmdExtract->setObjectName(QStringLiteral("cmdExtract"));
    cmdKanri = new QPushButton(QStringLiteral("管理呼出"), top);
    cmdKanri->setObjectName(QStringLiteral("cmdKanri"));
    cmdKanri->setToolTip(QStringLiteral("現在の管理番号で抽出した事例を、左の一覧表に表示します。"));
    g->addWidget(cmdExtract, 0, 6);
    g->addWidget(cmdKanri, 0, 7);
    g->addWidget(label(QStringLiteral("※呼出ボタンをクリックし、データ一覧にて、"), top), 0, 8);
    g->addWidget(label(QStringLiteral("「総務省書式の補正率一覧表」が印刷されます。"), top), 1, 8);
    g->setColumnStretch(9, 1);
    connect(cmdExtract, &QPushButton::clicked, this, [this] {
        HideListForm();
        ignoringErrors([&] { ZpfExtract(); });
    });
    connect(cmdKanri, &QPushButton::clicked, this, [this] {
        HideListForm();
        ignoringErrors([&] { ZpfKanriCall(); });
    });
    // The cast is unchecked: the parent must already have a QVBoxLayout as its layout.
    static_cast<QVBoxLayout *>(parent->layout())->addWidget(top);
}

// Builds the scrolling card block by block. The indexes given to numberInput and textInput are the
// card's own, so an index changed here would bind the input to another value. They do not run in
// screen order.
void SI_KJN::buildCard(QWidget *parent) {
    // Has no parent yet; SSScrollMain takes ownership through setWidget at the end.
    auto *holder = new QWidget;
    auto *h = new QHBoxLayout(holder);
    auto *left = new QVBoxLayout;
    h->addLayout(left);

    // Price block.
    auto *price = new QWidget(holder);
    auto *pg = new QGridLayout(price);
    pg->addWidget(label(QStringLiteral("価格時点"), price), 0, 0);
    pg->addWidget(numberInput(3, price), 0, 1);
    pg->addWidget(textInput(1, price), 0, 2);
    pg->addWidget(numberInput(4, price), 0, 3);
    // An era year has two digits at most.
    m_numbers[4]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), m_numbers[4]));
    pg->addWidget(label(QStringLiteral("年"), price), 0, 4);
    pg->addWidget(numberInput(5, price), 0, 5);
    pg->addWidget(label(QStringLiteral("月"), price), 0, 6);
    m_texts[1]->setToolTip(QStringLiteral("価格時点 和暦"));
    m_numbers[4]->setToolTip(QStringLiteral("価格時点 年"));
    m_numbers[5]->setToolTip(QStringLiteral("価格時点 月"));
    MsgDate = label(QStringLiteral("注：価格時点和暦が正しくありません！"), price);
    MsgDate->setObjectName(QStringLiteral("MsgDate"));
    MsgDate->setStyleSheet(QStringLiteral("color: red;"));
    // Hidden explicitly, so that showing the card does not show the warning with it.
    MsgDate->hide();
    pg->addWidget(MsgDate, 0, 7, 1, 3);
    // Only a first text: kindCaptions replaces it according to the kind of point.
    LabelPrice = label(QStringLiteral("公示地価格"), price);
    pg->addWidget(LabelPrice, 1, 0);
    pg->addWidget(numberInput(6, price), 1, 1, 1, 2);
    pg->addWidget(label(QStringLiteral("円/㎡"), price), 1, 3);
    pg->addWidget(label(QStringLiteral("× 時点修正"), price), 1, 4);
    pg->addWidget(numberInput(7, price), 1, 5);
    pg->addWidget(label(QStringLiteral("/100 × 100/ 個別的要因の標準化補正"), price), 1, 6, 1, 2);
    pg->addWidget(numberInput(8, price), 1, 8);
    pg->addWidget(label(QStringLiteral("前年価格"), price), 2, 0);
    pg->addWidget(numberInput(37, price), 2, 1, 1, 2);
    pg->addWidget(label(QStringLiteral("円/㎡"), price), 2, 3);
    pg->addWidget(label(QStringLiteral("対前年変動率"), price), 2, 4);
    pg->addWidget(numberInput(38, price), 2, 5);
    pg->addWidget(label(QStringLiteral("％"), price), 2, 6);
    cmdCopyPrev = new QPushButton(QStringLiteral("▼前年に複写"), price);
    cmdCopyPrev->setObjectName(QStringLiteral("cmdCopyPrev"));
    pg->addWidget(cmdCopyPrev, 2, 7);
    cmdHyokasho = new QPushButton(QStringLiteral("評価書"), price);
    cmdHyokasho->setObjectName(QStringLiteral("cmdHyokasho"));
    cmdHyokasho->setToolTip(QStringLiteral("公示地を呼び出します。"));
    pg->addWidget(cmdHyokasho, 2, 8);
    LabelNote = label(QStringLiteral("※公示地は、価格時点に注意してください。"), price);
    pg->addWidget(LabelNote, 3, 0, 1, 9);
    left->addWidget(price);

    // 時点修正内訳.
    auto *jiten = new QGroupBox(QStringLiteral("時点修正内訳"), holder);
    auto *jg = new QGridLayout(jiten);
    LabelJitenRule = label(QString(), jiten);
    LabelJitenRule->setObjectName(QStringLiteral("LabelJitenRule"));
    jg->addWidget(LabelJitenRule, 0, 0, 1, 2);
    cmdClearJiten = new QPushButton(QStringLiteral("クリア"), jiten);
    cmdClearJiten->setObjectName(QStringLiteral("cmdClearJiten"));
    jg->addWidget(cmdClearJiten, 0, 2);
    // The columns named as the card names its rows' items.
    const char *jitenHeads[] = {"時点内訳№", "時点内訳", "時点格差"};
    for (int k = 0; k < 3; ++k) {
        QLabel *head = label(QString::fromUtf8(jitenHeads[k]), jiten);
        head->setObjectName(QStringLiteral("LabelJitenHead_%1").arg(k));
        jg->addWidget(head, 1, k);
    }
    // Five rows of three inputs: number 9 to 13, text 2 to 6 and number 14 to 18. Row 3, for
    // example, uses number 11, text 4 and number 16. The grid row is n + 1, because the rule label
    // and the column heads take rows 0 and 1.
    for (int n = 1; n <= 5; ++n) {
        jg->addWidget(numberInput(9 + n - 1, jiten), n + 1, 0);
        jg->addWidget(textInput(2 + n - 1, jiten), n + 1, 1);
        jg->addWidget(numberInput(14 + n - 1, jiten), n + 1, 2);
        m_numbers[9 + n - 1]->setToolTip(QStringLiteral("時点内訳№%1").arg(n));
        m_texts[2 + n - 1]->setToolTip(QStringLiteral("時点内訳%1").arg(n));
        m_numbers[14 + n - 1]->setToolTip(QStringLiteral("時点格差%1").arg(n));
    }
    left->addWidget(jiten);

    // 価格算定補足資料.
    auto *extra = new QGroupBox(QStringLiteral("価格算定補足資料"), holder);
    auto *eg = new QGridLayout(extra);
    eg->addWidget(label(QStringLiteral("月率変動率"), extra), 0, 0);
    eg->addWidget(numberInput(39, extra), 0, 1);
    eg->addWidget(label(QStringLiteral("％"), extra), 0, 2);
    Label_tukiritu = label(QString(), extra);
    Label_tukiritu->setObjectName(QStringLiteral("Label_tukiritu"));
    Label_tukiritu->setMinimumWidth(TwipsToPixels(2400)); // the candidate with its sign and decimals
    eg->addWidget(Label_tukiritu, 0, 3);
    Label_tukiritu2 = label(QString(), extra);
    Label_tukiritu2->setObjectName(QStringLiteral("Label_tukiritu2"));
    eg->addWidget(Label_tukiritu2, 1, 0, 1, 4);
    cmdAssign = new QPushButton(QStringLiteral("▲候補値を代入"), extra);
    cmdAssign->setObjectName(QStringLiteral("cmdAssign"));
    eg->addWidget(cmdAssign, 2, 0, 1, 2);
    Check1_0 = new QCheckBox(QStringLiteral("候補値を常に代入"), extra);
    Check1_0->setObjectName(QStringLiteral("Check1_0"));
    eg->addWidget(Check1_0, 2, 2, 1, 2);
    left->addWidget(extra);

    // 標準化補正内訳.
    auto *hyojun = new QGroupBox(QStringLiteral("標準化補正内訳"), holder);
    auto *hg = new QGridLayout(hyojun);
    const char *subtotals[] = {"街路", "交通", "環境", "画地", "行政", "その他"};
    // The six subtotals are numbers 31 to 36, in the order of the captions.
    for (int k = 0; k < 6; ++k) {
        hg->addWidget(label(QString::fromUtf8(subtotals[k]), hyojun), 0, k);
        hg->addWidget(numberInput(31 + k, hyojun), 1, k);
    }
    LabelHyojunRule = label(QString(), hyojun);
    LabelHyojunRule->setObjectName(QStringLiteral("LabelHyojunRule"));
    hg->addWidget(LabelHyojunRule, 2, 0, 1, 6);
    // Seven entries, so that the buttons can be indexed by row number 1 to 6. Entry 0 stays null,
    // and a loop over the vector must skip it.
    cmdClearRow.assign(7, nullptr);
    // Six rows of four inputs, each column a run of its own: text 13 to 18, number 19 to 24, text
    // 7 to 12 and number 25 to 30. Row 2, for example, holds text 14, number 20, text 8 and number
    // 26, and its clear button is cmdClearRow[2].
    for (int n = 1; n <= 6; ++n) {
        hg->addWidget(textInput(13 + n - 1, hyojun), 2 + n, 0);
        hg->addWidget(numberInput(19 + n - 1, hyojun), 2 + n, 1);
        hg->addWidget(textInput(7 + n - 1, hyojun), 2 + n, 2, 1, 2);
        hg->addWidget(numberInput(25 + n - 1, hyojun), 2 + n, 4);
        m_texts[13 + n - 1]->setToolTip(QStringLiteral("標準化条件%1").arg(n));
        m_numbers[19 + n - 1]->setToolTip(QStringLiteral("標準化内訳№%1").arg(n));
        m_texts[7 + n - 1]->setToolTip(QStringLiteral("標準化内訳%1").arg(n));
        m_numbers[25 + n - 1]->setToolTip(QStringLiteral("標準化格差%1").arg(n));
        cmdClearRow[n] = new QPushButton(QStringLiteral("×"), hyojun);
        cmdClearRow[n]->setObjectName(QStringLiteral("cmdClearRow_%1").arg(n));
        hg->addWidget(cmdClearRow[n], 2 + n, 5);
    }
    left->addWidget(hyojun);

    auto *remarks = new QHBoxLayout;
    remarks->addWidget(label(QStringLiteral("備考："), holder));
    // Text 19 is the memo without a length limit; the stretch gives it the rest of the line.
    remarks->addWidget(textInput(19, holder), 1);
    left->addLayout(remarks);

    // マップ情報.
    auto *map = new QGroupBox(QStringLiteral("マップ情報"), holder);
    auto *mg = new QGridLayout(map);
    mg->addWidget(label(QStringLiteral("所 在 地"), map), 0, 0);
    mg->addWidget(textInput(20, map), 0, 1, 1, 3);
    mg->addWidget(label(QStringLiteral("「住居表示」"), map), 1, 0);
    // Text 22 stands above text 21 on the screen. It is also where the focus goes after an address
    // is picked from the list of text 20.
    mg->addWidget(textInput(22, map), 1, 1, 1, 3);
    mg->addWidget(label(QStringLiteral("ｶﾅ"), map), 2, 0);
    mg->addWidget(textInput(21, map), 2, 1, 1, 3);
    mg->addWidget(label(QStringLiteral("地  積"), map), 3, 0);
    mg->addWidget(numberInput(40, map), 3, 1);
    mg->addWidget(label(QStringLiteral("㎡"), map), 3, 2);
    mg->addWidget(label(QStringLiteral("周辺の利用状況"), map), 4, 0);
    mg->addWidget(textInput(23, map), 4, 1, 1, 3);
    mg->addWidget(label(QStringLiteral("緯度"), map), 5, 0);
    // Latitude and longitude, numbers 41 and 42. An edit of either refreshes the map command, and
    // the nearest-facility search refuses to run while one of them is 0.
    mg->addWidget(numberInput(41, map), 5, 1);
    mg->addWidget(label(QStringLiteral("経度"), map), 5, 2);
    mg->addWidget(numberInput(42, map), 5, 3);
    SSCheck_T01_3 = new QCheckBox(QStringLiteral("確定フラグ"), map);
    SSCheck_T01_3->setObjectName(QStringLiteral("SSCheck_T01_3"));
    mg->addWidget(SSCheck_T01_3, 6, 0, 1, 2);
    cmdMap = new QPushButton(QStringLiteral("地図表示"), map);
    cmdMap->setObjectName(QStringLiteral("cmdMap"));
    mg->addWidget(cmdMap, 6, 3);
    left->addWidget(map);
    // Keeps the blocks together at the top when the card is higher than they need.
    left->addStretch();

    // Creates SS1, so it has to come before SS1 is added to the layout.
    buildItemGrid(holder);
    h->addWidget(SS1, 1);
    SSScrollMain->setWidget(holder);
}

// Fills the model first and then creates the widget that shows it. Column 1 holds the locked item
// names and column 2 the values, one row for each of the point's kPointRows items. m_itemGrid must
// already exist.
void SI_KJN::buildItemGrid(QWidget *parent) {
    GridModel &g = *m_itemGrid;
    g.SetMaxCols(2);
    g.SetMaxRows(kPointRows);
    g.SetText(1, 0, QStringLiteral("条　件"));
    // The value column has no caption: blank, not a letter.
    g.SetColHeaderDisplay(0);
    g.SetColWidth(1, 22);
    g.SetColWidth(2, 20);
    g.SetLock(GridBlock(1, -1), true);
    for (int r = 1; r <= kPointRows; ++r) {
        g.SetText(1, r, PointItemName(r));
        const GridBlock cell(2, r);
        // The item decides how its value can be entered: a number with the item's own decimals, or
        // a text of up to 50 characters.
        if (PointItemNumeric(r)) {
            g.SetCellType(cell, kCellTypeFloat);
            g.SetTypeFloatDecimalPlaces(cell, PointItemDecimals(r));
            // Row 3 takes -999 to 999 and rows 27 to 29 take -9999 to 9999. The other numeric rows
            // run from 0 to 99999999 and accept no negative value.
            const bool small = r == 3, ratio = r >= 27 && r <= 29;
            g.SetTypeFloatMax(cell, small ? 999 : ratio ? 9999 : 99999999);
            g.SetTypeFloatMin(cell, small ? -999 : ratio ? -9999 : 0);
        } else {
            g.SetCellType(cell, kCellTypeEdit);
            g.SetTypeMaxEditLen(cell, 50);
        }
    }
    g.SetEditEnterAction(kEnterNext);
    // The widget gets a plain pointer; m_itemGrid keeps the ownership of the model.
    SS1 = new SpreadWidget(parent, m_itemGrid.get());
    SS1->setObjectName(QStringLiteral("SS1"));
    // Both columns whole: entering a value cell must not scroll the item names out of view.
    SS1->setMinimumWidth(320);
    KeepInputMethodOffWithin(SS1); // the values are mostly numbers and codes
    // Kept for eventFilter, which compares against this pointer and calls fitItemGrid when the
    // viewport is resized.
    m_itemViewport = SS1->viewport();
    m_itemViewport->installEventFilter(this);
    SS1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SS1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Tool and popup are looked up when the menu is asked for, not when the grid is built. A
        // hidden tool gives no menu, while a disabled one is still listed, greyed out.
        if (tool(QStringLiteral("ID_最寄り検索"))->isVisible())
            popup->popup(SS1->mapToGlobal(at));
    });
}

// The values take the room the names leave, so that entering a value cell scrolls no name out of view.
void SI_KJN::fitItemGrid() {
    if (!m_itemViewport)
        return;
    // Pixels left beside the names, converted to the grid's width unit below. In a very narrow
    // viewport this can be zero or negative; the value column then keeps a width of 8.
    const int room = m_itemViewport->width() - SpreadWidget::WidthToPixels(m_itemGrid->ColWidth(1));
    m_itemGrid->SetColWidth(2, std::max(8.0, SpreadWidget::PixelsToWidth(room)));
}

// The kind's captions and presets of the screen (DATA_CLA step 4).
void SI_KJN::kindCaptions() {
    const bool official = m_kind == u"公示地";
    // A kind other than these two leaves the captions and the visible parts as they are.
    if (!official && m_kind != u"基準地")
        return;
    setWindowTitle(official ? QStringLiteral("公示地カード") : QStringLiteral("基準地カード"));
    // Set before the tooltips below, which are built from this label's text: for 基準地 number 1 gets
    // "基準地番号 番号１".
    LabelNo->setText(official ? QStringLiteral("公示地番号") : QStringLiteral("基準地番号"));
    // The parts of the number after its municipality code carry the label's words.
    m_texts[0]->setToolTip(LabelNo->text() + QStringLiteral(" 番号"));
    m_numbers[1]->setToolTip(LabelNo->text() + QStringLiteral(" 番号１"));
    m_numbers[2]->setToolTip(LabelNo->text() + QStringLiteral(" 番号２"));
    LabelPrice->setText(official ? QStringLiteral("公示地価格") : QStringLiteral("基準地価格"));
    // The note on the price date and the report button belong to 公示地 alone and are hidden for 基準地.
    LabelNote->setVisible(official);
    cmdHyokasho->setVisible(official);
}

} // namespace doza
