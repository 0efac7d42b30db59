// The six sections of the direct-method card: its inputs, panels and buttons, bound to the card record.
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>
#include <vector>

#include "cases/direct/DirectInputs.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/ui/CardFormBinder.h"
#include "controls/FocusOrder.h"
#include "controls/FormatDecimalsValidator.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {

using T = CardInputType;

// One control of a card section. The tables of these are read in order, and that order is also the
// order of placement on the screen.
struct Item {
    const char *array;
    // Index within the named control array, independent of the entry's position in the table.
    int index;
    T type;
    const char *caption;
    // Limit for typed text in bytes, not characters; 0 sets none.
    int byteLimit = 0;
};

// Looks up the decimal format of one number input by comparing the array name as text and the
// index against runs that include both ends. The first matching run wins, and an input outside the
// runs gets an empty format.
const char *numberFormat(const char *array, int index) {
    for (const S01NumberRun &r : kS01NumberRuns)
        if (QLatin1String(array) == QLatin1String(r.array) && index >= r.first && index <= r.last)
            return r.format;
    return "";
}

// Turns each entry into a run of length one (first and last index equal), because each has its own
// caption. Only numbers look up a format; other types pass an empty one.
std::vector<CardInputRun> runsOf(std::span<const Item> items, int section) {
    std::vector<CardInputRun> runs;
    for (const Item &i : items)
        runs.push_back({i.array, i.index, i.index, i.type, section, i.caption,
                         i.type == T::Number ? numberFormat(i.array, i.index) : "", i.byteLimit});
    return runs;
}

// Entries may be reordered to change the layout, but array and index tie each one to its value in
// the card record and must stay together. Label entries start without a caption; their texts are
// set later through the card.
constexpr Item kSection0[] = {
    {"ImT_S01_1", 0, T::Text, "管理番号"}, // no byte limit: the key check only warns
    {"ImN_S01_1", 0, T::Number, "－"},
    {"CSCmdBtn_S01_1", 7, T::Button, "管理呼出"},
    {"CSCmdBtn_S01_1", 0, T::Button, "抽出"},
    {"MsgPanelKanriNo", 0, T::Label, ""},
    {"SSOption_S01_1", 0, T::Option, "標準地"},
    {"SSOption_S01_1", 1, T::Option, "基準地"},
    {"SSOption_S01_1", 2, T::Option, "一般(固定)"},
    {"ImT_S01_1", 1, T::Text, "価格年", 4},
    {"ImN_S01_1", 1, T::Number, "年"},
    {"MsgWareki", 0, T::Label, ""},
    {"ImN_S01_1", 2, T::Number, "県ｺｰﾄﾞ"},
    {"ImN_S01_1", 3, T::Number, "市区町村ｺｰﾄﾞ"},
    {"ImT_S01_1", 2, T::Text, "宅地番号", 20},
    {"ImN_S01_1", 4, T::Number, ""},
    {"ImN_S01_1", 5, T::Number, "－"},
    {"MsgPanel_S01_1", 0, T::Label, ""},
    {"ImT_S01_1", 3, T::Text, "評価員", 20},
    {"ImT_S01_1", 4, T::Text, "分科会", 16},
    {"ImT_S01_1", 6, T::Text, "①用途", 24},
    {"ImN_S01_1", 7, T::Number, "②建築面積(㎡)"},
    {"ImT_S01_1", 8, T::Text, "③構造", 6},
    {"ImN_S01_1", 10, T::Number, "③階層 地上(Ｆ)"},
    {"ImN_S01_1", 11, T::Number, "地下(Ｂ)"},
    {"ImN_S01_1", 13, T::Number, "④延床面積(㎡)"},
    {"ImT_S01_1", 5, T::Text, "現実利用状況 用途", 24},
    {"ImN_S01_1", 6, T::Number, "建築面積(㎡)"},
    {"ImT_S01_1", 7, T::Text, "構造", 6},
    {"ImN_S01_1", 8, T::Number, "地上(Ｆ)"},
    {"ImN_S01_1", 9, T::Number, "地下(Ｂ)"},
    {"ImN_S01_1", 12, T::Number, "延床面積(㎡)"},
    {"ImT_S01_1", 9, T::Text, "区域区分", 10},
    {"ImT_S01_1", 10, T::Text, "用途地域", 6},
    {"ImT_S01_1", 11, T::Text, "地域地区", 12},
    {"ImT_S01_1", 17, T::Text, "地域地区2", 12},
    {"ImT_S01_1", 12, T::Text, "その他の時の内容", 16},
    {"MsgPanel", 1, T::Label, ""},
    {"ImT_S01_1", 13, T::Text, "防火区分", 6},
    {"ImN_S01_1", 23, T::Number, "指定建蔽率(%)※1"},
    {"ImN_S01_1", 14, T::Number, "基準建蔽率(%)"},
    {"ImN_S01_1", 15, T::Number, "指定容積率(%)"},
    {"ImN_S01_1", 16, T::Number, "基準容積率(%)"},
    {"ImN_S01_1", 24, T::Number, "特例的容積率(%)※2"},
    {"Label_KYouseki_S01_1", 0, T::Label, ""},
    {"Label1", 58, T::Label, ""},
    {"ImN_S01_1", 17, T::Number, "(㎡)"},
    {"ImN_S01_1", 18, T::Number, "間口(m)"},
    {"ImN_S01_1", 19, T::Number, "奥行(m)"},
    {"ImT_S01_1", 14, T::Text, "道路種類", 10},
    {"ImN_S01_1", 20, T::Number, "道路幅員(m)"},
    {"ImN_S01_1", 21, T::Number, "特定道路まで距離(m)"},
    {"ImNumber1", 0, T::Number, "緯度"},
    {"ImNumber1", 1, T::Number, "経度"},
    {"Label_kouhou", 0, T::Label, ""},
    {"Label_kouhou", 1, T::Label, ""},
    {"MsgPanel_S01_1", 3, T::Label, ""},
    {"ImT_S01_1", 15, T::Text, "⑥想定建物の概要", 255},
    {"CSCmdBtn_S01_1", 1, T::Button, "文章"},
    {"ImN_S01_1", 22, T::Number, "⑦有効率(%)"},
    {"ImT_S01_1", 16, T::Text, "⑦有効率の理由", 40},
    {"CSCmdBtn_S01_1", 2, T::Button, "文章"},
    {"MsgPanel_S01_1", 1, T::Label, ""},
    {"MsgPanel_S01_1", 2, T::Label, ""},
    {"ImTErrMsg", 0, T::Label, ""},
};

constexpr const char *kSlotNames[] = {"№ａ", "№ｂ", "№ｃ"};

// One slot's inputs; the arrays and indexes are those of slot a shifted by 14 (numbers) and 2 (texts).
struct SlotItem {
    const char *array;
    // Index as in slot a; buildSection1() adds the shift for slots b and c.
    int index;
    T type;
    const char *caption;
    int byteLimit = 0;
};
// Numbers 0 to 13 and texts 0 and 1 make up one slot, which is where the shifts of 14 and 2 come
// from. A further number here would run into the next slot's indexes.
constexpr SlotItem kSlot[] = {
    {"ImT_S01_2", 0, T::Text, "賃貸事例管理番号", 40},
    {"ImN_S01_2", 0, T::Number, "－"},
    {"ImN_S01_2", 1, T::Number, "県ｺｰﾄﾞ"},
    {"ImN_S01_2", 2, T::Number, "市区町村ｺｰﾄﾞ"},
    {"ImT_S01_2", 1, T::Text, "①事例番号", 20},
    {"ImN_S01_2", 3, T::Number, ""},
    {"ImN_S01_2", 4, T::Number, "②実質賃料(円/㎡)"},
    {"ImN_S01_2", 5, T::Number, "(支払賃料)"},
    {"ImN_S01_2", 6, T::Number, "③事情補正"},
    {"ImN_S01_2", 7, T::Number, "④時点修正"},
    {"ImN_S01_2", 8, T::Number, "⑤標準化補正"},
    {"ImN_S01_2", 9, T::Number, "⑥建物格差修正"},
    {"ImN_S01_2", 10, T::Number, "⑦地域要因の比較"},
    {"ImN_S01_2", 11, T::Number, "⑧基準階格差修正"},
    {"ImN_S01_2", 12, T::Number, "⑨査定実質賃料(円/㎡)"},
    {"ImN_S01_2", 13, T::Number, "(査定支払賃料)"},
};

// Starts at 42 because the three slots take 3 × 14 = 42 numbers, 0 to 41. The entries share the
// array ImN_S01_2 with the slots, so a new index must stay clear of that range.
constexpr Item kStandardFloor[] = {
    {"ImN_S01_2", 44, T::Number, "⑩基準階 地上(Ｆ)"},
    {"ImN_S01_2", 45, T::Number, "地下(Ｂ)"},
    {"ImN_S01_2", 42, T::Number, "月額実質賃料(円/㎡)"},
    {"ImN_S01_2", 43, T::Number, "月額支払賃料(円/㎡)"},
    {"ImN_S01_2", 46, T::Number, "平均 査定実質賃料"},
    {"ImN_S01_2", 47, T::Number, "平均 査定支払賃料"},
    {"ImN_S01_2", 48, T::Number, "ｒ 運用利回り(%)"},
    {"ImN_S01_2", 49, T::Number, "ｎ 償却期間(年)"},
    {"ImN_S01_2", 50, T::Number, "Ｃm 保証金等の月数"},
    {"ImN_S01_2", 51, T::Number, "Ｄm 権利金等の月数"},
    {"ImN_S01_2", 52, T::Number, "支払賃料の候補値(円/㎡)"},
    {"ImN_S01_2", 53, T::Number, "ｒ 基本利率(%)"},
    {"PanelJituChin_S01_2", 0, T::Label, "支払賃料からの候補値"},
    {"ImN_S01_2", 54, T::Number, "支払賃料からの候補値(円/㎡)"},
    {"SSPanel1_S01_2", 1, T::Label, ""},
    {"SSPanel1_S01_2", 2, T::Label, ""},
    {"SSPanel1_S01_2", 3, T::Label, ""},
    {"SSPanel1_S01_2", 4, T::Label, ""},
};

// A command of the rent section; the index identifies it to sectionButton() and the binder, while
// its place on the card follows from the table order.
struct ButtonItem {
    int index;
    const char *caption;
    const char *tip;
};
// Index 2 is not used, so position and index differ from the third entry on: 計算表 is third but has
// index 3.
constexpr ButtonItem kRentButtons[] = {
    {0, "事例ｸﾘｱ", ""},
    {1, "事例解除", ""},
    {3, "計算表", ""},
    {4, "利回り表", ""},
    {5, "マスタ編集", ""},
    {6, "代入", "平均値を基準階の月額実質賃料に代入"},
    {7, "格差計算表", ""},
    {8, "代入", "平均値を基準階の月額支払賃料に代入"},
    {9, "代入", "候補値を、総収益算出内訳に代入する"},
    {10, "代入", ""},
    {11, "賃貸事例選択...", ""},
};

// Section 2 number inputs in the order of the on-screen formulas.
constexpr Item kSection2[] = {
    {"ImN_S01_3", 0, T::Number, "⑥計"},
    {"ImN_S01_3", 1, T::Number, "⑨年額支払賃料"},
    {"ImN_S01_3", 13, T::Number, "共益費単価(円/㎡)"},
    {"ImN_S01_3", 14, T::Number, "④計"},
    {"ImN_S01_3", 15, T::Number, "⑩a共益費(管理費)"},
    {"ImT_S01_3", 1, T::Text, "⑩b共益費の算出根拠", 64},
    {"ImT_S01_3", 0, T::Text, "駐車場使用料等", 60},
    {"ImN_S01_3", 16, T::Number, "単価(円/台)"},
    {"ImN_S01_3", 17, T::Number, "台数"},
    {"ImN_S01_3", 29, T::Number, "看板代等(円)"},
    {"ImN_S01_3", 10, T::Number, "⑪その他の収入"},
    {"ImN_S01_3", 18, T::Number, "⑫貸倒れ損失"},
    {"ImT_S01_3", 2, T::Text, "⑫貸倒れ損失の算出根拠", 46},
    {"ImN_S01_3", 19, T::Number, "⑨＋⑩a"},
    {"ImN_S01_3", 20, T::Number, "空室率A(%)"},
    {"ImN_S01_3", 30, T::Number, "⑪"},
    {"ImN_S01_3", 31, T::Number, "空室率B(%)"},
    {"ImN_S01_3", 21, T::Number, "⑬空室等による損失相当額"},
    {"ImN_S01_3", 22, T::Number, "⑭以上計"},
    {"ImN_S01_3", 2, T::Number, "⑧a計"},
    {"ImN_S01_3", 23, T::Number, "1－空室率A(%)"},
    {"ImN_S01_3", 3, T::Number, "⑮運用利回り(%)"},
    {"ImN_S01_3", 4, T::Number, "⑮保証金等の運用益"},
    {"ImN_S01_3", 5, T::Number, "⑯償却年数"},
    {"ImN_S01_3", 6, T::Number, "⑯運用利回り(%)"},
    {"ImN_S01_3", 7, T::Number, "⑧b計"},
    {"ImN_S01_3", 24, T::Number, "1－空室率A(%)"},
    {"ImN_S01_3", 8, T::Number, "年賦償還率"},
    {"ImN_S01_3", 9, T::Number, "⑯権利金等の運用益及び償却額"},
    {"ImN_S01_3", 25, T::Number, "その他の収入の保証金等(円)"},
    {"ImN_S01_3", 26, T::Number, "1－空室率B(%)"},
    {"ImN_S01_3", 27, T::Number, "⑰運用利回り(%)"},
    {"ImN_S01_3", 28, T::Number, "⑰保証金等の運用益"},
    {"ImN_S01_3", 11, T::Number, "⑱総収益"},
    {"ImN_S01_3", 12, T::Number, "⑱(円/㎡)"},
    {"ImTErrMsg", 3, T::Label, ""},
    {"SSPanel1_S01_3", 3, T::Label, ""},
    {"SSPanel1_S01_3", 0, T::Label, ""},
    {"MsgPanel_S01_1", 4, T::Label, ""},
    {"SSPanel1_S01_3", 1, T::Label, ""},
    {"Kijunkai_S01_3", 0, T::Label, ""},
};

// The position is the control index (0 to 22), so a caption inserted in the middle would shift the
// inputs after it onto other values. That is why the 仕上 entries stand at the end: ③b has index 19
// and ⑧nb index 20.
constexpr const char *kSection3[] = {
    "①ｒ：基本利率(%)",
    "②ａ：躯体割合(%)",
    "④c：設備割合(%)",
    "⑤ｍ：未収入期間(年)",
    "⑥ｇ：賃料の変動率(%)",
    "⑦na：躯体の経済的耐用年数",
    "⑨nc：設備の経済的耐用年数",
    "⑩α：修正率",
    "建物単価(円/㎡)",
    "延床面積(㎡)",
    "設計監理料率(%)",
    "①建物等の初期投資額",
    "躯体 率",
    "躯体 割合(%)",
    "設備 率",
    "設備 割合(%)",
    "②元利逓増償還率",
    "③建物等に帰属する純収益",
    "③(円/㎡)",
    "③b：仕上割合(%)",
    "⑧nb：仕上の経済的耐用年数",
    "仕上 率",
    "仕上 割合(%)",
};
// Position equals index here too, from 0 to 24; ⑦総費用, for example, is input 22 of ImN_S01_5. The
// circled numbers in the captions are not indexes.
constexpr const char *kSection4[] = {
    "①の基礎",        "①の率(%)",          "①修繕費",
    "②の基礎",        "②の率(%)",          "②維持管理費",
    "③公租公課 土地", "③建物等初期投資額", "③%",
    "③/1000",         "③公租公課 建物",    "④の基礎",
    "④の率(%)",       "④損害保険料",       "貸倒れ準備費",
    "総収益",         "1/n の n",          "空室等による損失相当額",
    "⑤の基礎",        "⑤の率(%)",          "⑤取壊費用の積立金",
    "⑥その他費用",    "⑦総費用",           "⑦(円/㎡)",
    "経費率(%)",
};
// Again bound by position, 0 to 14: 土地の収益価格 is input 9 of ImN_S01_6.
constexpr const char *kSection5[] = {
    "①総収益",
    "②総費用",
    "③純収益",
    "④建物等に帰属する純収益",
    "⑤土地に帰属する純収益",
    "⑥未収入期間を考慮した純収益",
    "α",
    "⑥(円/㎡)",
    "還元利回り(ｒ－ｇ)(%)",
    "土地の収益価格",
    "収益価格(円/㎡)",
    "資本的支出",
    "建物等初期投資額",
    "資本的支出率(%)",
    "複合不動産の還元利回り R",
};

// Text inputs carry their index explicitly, unlike the number captions above, which are numbered
// by position.
struct TextItem {
    int index;
    const char *caption;
};
constexpr TextItem kSection4Texts[] = {{0, "③税種別"}, {1, "貸倒れ準備費の算出根拠"}, {2, "⑥の算出根拠"}};

// One head per grid column, with column 1 at position 0. The count has to match the 15 columns set
// in buildSection2(), and the tick columns 1 and 8 there refer to 基準階 and 駐車.
constexpr const char *kGridHeads[] = {"基準階",
                                      "ｼｽﾃﾑ区分※2",
                                      "下階",
                                      "上階",
                                      "①用途　　※必須入力",
                                      "②床面積",
                                      "③有効率(％)",
                                      "駐車",
                                      "④有効面積(㎡)",
                                      "⑤㎡当たり月額支払賃料(円)",
                                      "⑥月額支払    賃料(円)",
                                      "⑦a保証金等(月数)",
                                      "⑦b権利金等(月数)",
                                      "⑧a保証金等(円)",
                                      "⑧b権利金等(円)"};

} // namespace

// Builds the controls first and works on them afterwards: connecting buttons, attaching validators
// and reserving message rows all look up controls that the section builders have bound.
void SI_S01::buildCard() {
    // The key line under the sections (SSPanelBottom).
    auto *keyLine = new QLabel(this);
    keyLine->setObjectName(QStringLiteral("ImText2_0"));
    // If the frame's layout is not a box layout the cast gives null, and the key line is bound but
    // not placed in a layout.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->addWidget(keyLine);
    binder().bind({QStringLiteral("ImText2"), 0}, keyLine);
    buildSection0();
    buildSection1();
    buildSection2();
    buildSections3To5();
    // Must follow the section builders, since they fill m_buttons.
    connectButtons();
    // Each number input takes the decimals its format shows, no more.
    for (const S01NumberRun &r : kS01NumberRuns)
        for (int i = r.first; i <= r.last; ++i)
            if (QLineEdit *e = binder().input({QString::fromUtf8(r.array), i}))
                e->setValidator(new FormatDecimalsValidator(QString::fromUtf8(r.format), e));
    // The floor checks (two lines at most), all the checks (three) and the standard-floor rent check.
    const std::tuple<int, const char *, int, int> messages[] = {
        {0, "ImTErrMsg", 0, 2}, {2, "ImTErrMsg", 3, 3}, {1, "SSPanel1_S01_2", 4, 1}};
    // Each entry gives the section, the array, the index and the number of lines. It runs before
    // the wrapping below, which looks at the size policy the labels have by then.
    for (const auto &[s, array, index, lines] : messages)
        binder().reserveMessageRow(sectionLayout(s), {QString::fromUtf8(array), index}, lines);
    // The other warnings and the notes wrap on the width of their cells: shown, they never widen the card
    // past its window.
    const auto wrap = [](QWidget *w) {
        // A null or non-label widget is skipped by the cast. Labels with an Ignored horizontal
        // policy are left alone, as their text does not ask for width.
        if (auto *label = qobject_cast<QLabel *>(w); label && label->sizePolicy().horizontalPolicy() !=
                                                                  QSizePolicy::Ignored)
            label->setWordWrap(true);
    };
    // These are the three tables with label entries; sections 3 to 5 hold numbers and texts only,
    // apart from two buttons.
    for (const std::span<const Item> items : {std::span<const Item>(kSection0), std::span<const Item>(kStandardFloor),
                                              std::span<const Item>(kSection2)})
        for (const Item &i : items)
            if (i.type == T::Label)
                wrap(binder().widget({QString::fromUtf8(i.array), i.index}));
    // The fixed notes are not bound by address, so they are reached through m_notes.
    for (QLabel *note : m_notes)
        wrap(note);
}

// Creates a button, binds it and files it under name and index. The parent widget owns it;
// m_buttons keeps just a plain pointer for button().
QPushButton *SI_S01::addButton(int section, const QString &name, int index, const QString &caption, int row, int col) {
    // The parameter hides the method of the same name, hence the explicit this.
    auto *b = new QPushButton(caption, this->section(section));
    // Name and index joined give a unique object name, such as CSCmdBtn_S01_2_7 for the difference
    // table.
    b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
    // The rent and grid commands act on the slot or row of the input that keeps the focus.
    if (section == 1 || section == 2)
        b->setFocusPolicy(Qt::NoFocus);
    // Binding lets the card change the button by address, as Disp() does when it hides index 7 of
    // the rent section.
    binder().bind({name, index}, b);
    sectionLayout(section)->addWidget(b, row, col);
    m_buttons[{name, index}] = b;
    return b;
}

// Most of this section, its four CSCmdBtn_S01_1 buttons included, is created by the binder from
// kSection0; only the map button and the note are added by hand.
void SI_S01::buildSection0() {
    const auto runs = runsOf(kSection0, 0);
    binder().addInputs(
        runs, [this](int s) { return sectionLayout(s); }, 3);
    const QString buttons = QStringLiteral("CSCmdBtn_S01_1");
    // The binder made these buttons, so addButton() never saw them. They are copied into m_buttons
    // here, or button() would not find them; a new button in kSection0 needs its index in this
    // list.
    for (int index : {0, 1, 2, 7})
        if (auto *b = qobject_cast<QPushButton *>(binder().widget({buttons, index})))
            m_buttons[{buttons, index}] = b;
    if (QPushButton *call = button(QStringLiteral("CSCmdBtn_S01_1"), 7))
        call->setToolTip(QStringLiteral("現在の管理番号で抽出した事例を、左の一覧表に表示します。"));
    for (int i : {1, 2})
        if (QPushButton *b = button(QStringLiteral("CSCmdBtn_S01_1"), i))
            b->setToolTip(QStringLiteral("文章メンテナンス"));
    // Read after the inputs are placed, so it is the first free row below them.
    const int row = sectionLayout(0)->rowCount();
    auto *map = addButton(0, QStringLiteral("CSCmd_MAP"), 0, QStringLiteral("地図表示"), row, 1);
    map->setToolTip(QStringLiteral("対象地と事例の位置表示"));
    auto *note = new QLabel(QStringLiteral("※総収益算出内訳の床面積計と連動しています。"), section(0));
    m_notes.push_back(note);
    // Sits beside the map button, from column 2 over four columns.
    sectionLayout(0)->addWidget(note, row, 2, 1, 4);
}

// Gathers the runs of the three slots, the slash ticks and the standard floor into one list before
// calling the binder, so that they follow each other in one layout.
void SI_S01::buildSection1() {
    QGridLayout *layout = sectionLayout(1);
    std::vector<CardInputRun> runs;
    // The captions of slots b and c repeat those of slot a.
    for (int slot = 0; slot < 3; ++slot)
        for (const SlotItem &i : kSlot) {
            const bool text = i.type == T::Text;
            // Maps an entry of slot a to the current slot. For slot c (slot 2), number 9 becomes 9
            // + 28 = 37 and text 1 becomes 1 + 4 = 5; slot a keeps its indexes.
            const int index = i.index + (text ? 2 * slot : 14 * slot);
            // The format is looked up with the shifted index, so the format runs have to cover the
            // inputs of slots b and c as well as those of slot a.
            runs.push_back(
                {i.array, index, index, i.type, 1, i.caption, text ? "" : numberFormat(i.array, index), i.byteLimit});
        }
    // One tick per slot, with the slot number 0 to 2 as its index.
    for (int slot = 0; slot < 3; ++slot)
        runs.push_back({"SSCheck_S01_2", slot, slot, T::Check, 1, "⑦スラッシュ"});
    for (const Item &i : kStandardFloor)
        runs.push_back({i.array, i.index, i.index, i.type, 1, i.caption,
                         i.type == T::Number ? numberFormat(i.array, i.index) : "", i.byteLimit});
    // Each slot gets its own column block: the binder places the inputs three to a row in order.
    binder().addInputs(
        runs, [layout](int) { return layout; }, 3);
    // Puts the slot name in front of the first caption of each block, text 0, 2 or 4, which then
    // reads №ｂ 賃貸事例管理番号 for slot b. It has to come after addInputs(), which creates the captions.
    for (int slot = 0; slot < 3; ++slot)
        if (QLabel *c = binder().caption({QStringLiteral("ImT_S01_2"), 2 * slot}))
            c->setText(QString::fromUtf8(kSlotNames[slot]) + QStringLiteral(" ") + c->text());
    int row = layout->rowCount();
    // The release buttons have indexes 8, 9 and 10 for slots a, b and c and stand in columns 1, 3
    // and 5 of one row.
    for (int slot = 0; slot < 3; ++slot)
        addButton(1, QStringLiteral("cmdClear_S01_2"), 8 + slot,
                  QString::fromUtf8(kSlotNames[slot]) + QStringLiteral(" 解除"), row, 1 + 2 * slot);
    ++row;
    // Counts positions, not button indexes, because the indexes have a gap that would leave a hole
    // in the layout.
    int n = 0;
    for (const ButtonItem &b : kRentButtons) {
        // Six buttons to a row: the seventh entry, 格差計算表, has n = 6 and goes to the second row,
        // column 0.
        QPushButton *w =
            addButton(1, QStringLiteral("CSCmdBtn_S01_2"), b.index, QString::fromUtf8(b.caption), row + n / 6, n % 6);
        w->setToolTip(QString::fromUtf8(b.tip));
        ++n;
    }
    auto *note = new QLabel(QStringLiteral("部分は賃貸事例ｶｰﾄﾞと連動されます。　※1、地下は基準階に設定しない。　"
                                           "※ｒ基本利率は４画面で入力"),
                            section(1));
    m_notes.push_back(note);
    // Two rows below the first button row, which leaves room for twelve buttons; a thirteenth
    // would land on this note.
    layout->addWidget(note, row + 2, 0, 1, 6);
}

// Sets up the model completely before the spread shows it, then binds it, so that card values and
// cells address the same grid.
void SI_S01::buildSection2() {
    m_incomeGrid = std::make_unique<GridModel>();
    GridModel &g = *m_incomeGrid;
    g.SetMaxCols(15);
    // Row 0 holds the heads, rows 1 to 7 the floors and row 8 the totals. The same 8 and 15 are
    // passed to bindGrid() below and must change together with these.
    g.SetMaxRows(8);
    for (int col = 1; col <= 15; ++col)
        g.SetText(col, 0, QString::fromUtf8(kGridHeads[col - 1]));
    // 基準階 and 駐車 are ticks of the floor rows.
    for (int col : {1, 8})
        g.SetCellType(GridBlock(col, 1, col, 7), kCellTypeCheckBox);
    // The totals row.
    g.SetText(0, 8, QStringLiteral("6"));
    g.SetColWidth(5, 20);
    // The spread works on the model by pointer, while m_incomeGrid keeps the ownership.
    vaSpread_S01_3 = new SpreadWidget(section(2), &g);
    vaSpread_S01_3->setObjectName(QStringLiteral("vaSpread_S01_3"));
    vaSpread_S01_3->setMinimumHeight(TwipsToPixels(3000));
    KeepInputMethodOffWithin(vaSpread_S01_3); // figures are typed there
    QGridLayout *layout = sectionLayout(2);
    layout->addWidget(vaSpread_S01_3, 0, 0, 1, 6);
    // From here on the card reaches the cells as vaSpread_S01_3 with column and row, the address
    // form that valueChanged() receives.
    binder().bindGrid(QStringLiteral("vaSpread_S01_3"), &g, 8, 15);
    const char *commands[] = {"行挿入", "行削除", "同上"};
    // The three commands fill columns 0 to 2 of row 1, and the note takes columns 3 to 5 of the
    // same row.
    for (int i = 0; i < 3; ++i)
        addButton(2, QStringLiteral("CSCmdBtn_S01_3"), i, QString::fromUtf8(commands[i]), 1, i);
    auto *note = new QLabel(
        QStringLiteral("※1 駐車場を設置する行はチェックを入れてください。③有効率以降は入力しない。"), section(2));
    note->setObjectName(QStringLiteral("PanelCyuu"));
    m_notes.push_back(note);
    layout->addWidget(note, 1, 3, 1, 3);
    // The inputs go below the grid and its buttons.
    const int first = layout->rowCount();
    // A layout of its own keeps the column widths of the inputs independent of the buttons and the
    // note above.
    auto *inputs = new QGridLayout;
    layout->addLayout(inputs, first, 0, 1, 6);
    binder().addInputs(
        runsOf(kSection2, 2), [inputs](int) { return inputs; }, 3);
}

// Builds three sections in one pass, since they consist almost wholly of number inputs; each run
// carries its section, by which the binder picks the layout.
void SI_S01::buildSections3To5() {
    std::vector<CardInputRun> runs;
    const std::pair<const char *, std::span<const char *const>> numbers[] = {
        {"ImN_S01_4", kSection3}, {"ImN_S01_5", kSection4}, {"ImN_S01_6", kSection5}};
    // The loop index maps to section 3 + s: s = 0 pairs ImN_S01_4 with section 3, and s = 2 pairs
    // ImN_S01_6 with section 5.
    for (int s = 0; s < 3; ++s) {
        const auto &[array, captions] = numbers[s];
        for (int i = 0; i < int(captions.size()); ++i)
            runs.push_back({array, i, i, T::Number, 3 + s, captions[size_t(i)], numberFormat(array, i)});
    }
    // Appended after the numbers, so these texts follow the number inputs of section 4; each is
    // limited to 40 bytes.
    for (const TextItem &t : kSection4Texts)
        runs.push_back({"ImT_S01_5", t.index, t.index, T::Text, 4, t.caption, "", 40});
    // The remarks give neither a format nor a byte limit and so take the defaults of CardInputRun.
    runs.push_back({"ImT_S01_6", 0, 0, T::Text, 5, "備考"});
    binder().addInputs(
        runs, [this](int s) { return sectionLayout(s); }, 3);
    // Taken after the inputs are in, so the two calculation buttons start a new row under them.
    const int row = sectionLayout(4)->rowCount();
    addButton(4, QStringLiteral("CSCmdBtn_S01_4"), 0, QStringLiteral("維持管理費計算表"), row, 1);
    addButton(4, QStringLiteral("CSCmdBtn_S01_4"), 1, QStringLiteral("公租公課計算表"), row, 3);
}

} // namespace doza
