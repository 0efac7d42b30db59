/*
 * Holds the rules that run when an input of the transaction card is changed, left, double-clicked
 * or passed with Enter. T01InputChanged dispatches a change to the text or number rules of page 1
 * or to those of the lower pages. These rules write derived inputs through Put, which calls
 * T01InputChanged again, so one edit can run through a chain until a value no longer changes. Work
 * outside the card is reached through optional hooks. Loaded cards are redrawn by
 * T01RefreshDisplays, which uses the same rules in display mode. The card record, the session's
 * loading state and the settings are shared by all steps.
 */
#include "cases/transaction/EntryRules.h"

#include <array>

#include "cases/CardHelpers.h"
#include "cases/TransactionCard.h"
#include "cases/calc/TimeAdjustment.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/transaction/EntryRulesInternal.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "storage/MasterLookups.h"
#include "common/PickList.h"
#include "common/Rounding.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace entry;

namespace entry {

// When the folder is not configured the bare file name is returned, so no path starting at the
// root arises from an empty setting.
QString MasterPath(Src src, const QString &file) {
    const QString folder = src == Src::Case ? folders().gszCaseMasterPath : folders().gszUnifiedCodePath;
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
}

// The first row with the index wins. Kind 6 lists also set the request's last flag; other kinds
// leave it false, and T01ListFor switches it on separately for text 11.
std::optional<T01ListRequest> RequestFrom(std::span<const ListRow> rows, int index) {
    for (const ListRow &r : rows)
        if (r.index == index)
            return T01ListRequest{MasterPath(r.src, QString::fromUtf8(r.file)), r.kind, r.width, r.kind == 6};
    return std::nullopt;
}

// The tables hold only the exceptions to the running order. On page 1, text 6 leads to text 36 by
// its row, while text 8 has no row and simply leads to text 9.
CardAddress EnterFrom(std::span<const EnterRow> rows, const CardAddress &input) {
    for (const EnterRow &r : rows)
        if (r.from == input.index)
            return {QString::fromUtf8(r.array), r.index};
    return {input.array, input.index + 1};
}

// Tests for the value 1 exactly, so another nonzero loading state does not count as loading here.
bool Loading() {
    return transactionCardSession().loading == 1;
}

// Stores first and runs the rules afterwards, because the rules read the card and not the
// argument. Numbers are compared as doubles and other inputs as strings. Stopping on an equal
// value is what ends chains of inputs that update one another.
void Put(CardBuffer &card, const QString &array, int index, const QVariant &v, const T01EntryHooks &hooks) {
    const QVariant before = card.value({array, index});
    card.set({array, index}, v);
    const bool number = array.startsWith(QLatin1String("ImN_"));
    const bool same = number ? before.toDouble() == v.toDouble() : before.toString() == v.toString();
    if (!same)
        T01InputChanged(card, {array, index}, hooks);
}

void ClearCoded(CardBuffer &card, const QString &array, int index, int page, const T01EntryHooks &hooks) {
    // The code goes first so that rules started by Put already see 0. It is also reset when the
    // text was empty before and Put therefore runs no rules.
    card.setCode(index, page, 0);
    Put(card, array, index, QString(), hooks);
}

// An empty caption both clears and hides the panel, so callers pass an empty string to withdraw a
// message.
void ShowPanel(CardBuffer &card, const QString &array, int index, const QString &caption) {
    card.setText(array, index, caption);
    card.setVisible({array, index}, !caption.isEmpty());
}

T01DoubleClickResult RegisterPhrase(const CardBuffer &card, const CardAddress &input, const QString &file, int width) {
    T01ListRequest r{MasterPath(Src::Case, file), 6, width, true};
    // The shared pick-list state must name the master, type and width before Mst_AddText runs,
    // since that call receives only the width and the text.
    PickListState &p = pickList();
    p.gszMdbPath = r.master;
    p.giPickListType = 6;
    p.giPickListWidth = static_cast<qint16>(width);
    try {
        Mst_AddText(width, card.text(input.array, input.index));
    } catch (const DbError &) {
        // The list shows the master as it is.
    }
    return {T01DoubleClick::Register, r};
}

} // namespace entry

namespace {

const QString kForm = QStringLiteral("SI_T01");

// Each row gives index, master file, list kind, width and folder. Rows need no order. Texts 0, 3,
// 4, 29 and 30 are absent because T01ListFor builds their paths from the session or a prefecture
// number. T01EraOfMaster also reads this table to learn which inputs use the era master.
constexpr ListRow kText1Lists[] = {
    {1, "MST_001.MDB", 2, 4, Src::Case},    {5, "MST_001.MDB", 2, 4, Src::Case},
    {20, "MST_001.MDB", 2, 4, Src::Case},   {41, "MST_001.MDB", 2, 4, Src::Case},
    {42, "MST_001.MDB", 2, 4, Src::Case},   {43, "MST_001.MDB", 2, 4, Src::Case},
    {44, "MST_001.MDB", 2, 4, Src::Case},   {51, "MST_001.MDB", 2, 4, Src::Case},
    {53, "MST_001.MDB", 2, 4, Src::Case},   {63, "MST_001.MDB", 2, 4, Src::Case},
    {6, "MST_091.MDB", 6, 60, Src::Case},   {11, "CODE_106.MDB", 3, 20, Src::Code},
    {12, "CODE_052.MDB", 3, 10, Src::Code}, {14, "MST_033.MDB", 6, 16, Src::Case},
    {48, "MST_033.MDB", 6, 16, Src::Case},  {16, "CODE_089.MDB", 3, 4, Src::Code},
    {17, "CODE_042.MDB", 4, 6, Src::Code},  {19, "MST_015.MDB", 6, 36, Src::Case},
    {21, "CODE_053.MDB", 3, 10, Src::Code}, {22, "CODE_064.MDB", 3, 2, Src::Code},
    {23, "CODE_054.MDB", 3, 10, Src::Code}, {26, "CODE_055.MDB", 3, 8, Src::Code},
    {27, "CODE_056.MDB", 3, 8, Src::Code},  {31, "CODE_057.MDB", 3, 10, Src::Code},
    {32, "CODE_057.MDB", 3, 10, Src::Code}, {33, "MST_018.MDB", 6, 30, Src::Case},
    {37, "CODE_095.MDB", 3, 14, Src::Code}, {39, "CODE_087.MDB", 3, 4, Src::Code},
    {40, "CODE_088.MDB", 3, 10, Src::Code}, {49, "MST_207.MDB", 6, 20, Src::Case},
};

// Phrase inputs of page 1 that a double-click registers: index, master, width.
constexpr ListRow kText1Phrases[] = {
    {2, "MST_032.MDB", 6, 20, Src::Case},  {6, "MST_091.MDB", 6, 60, Src::Case},  {14, "MST_033.MDB", 6, 16, Src::Case},
    {48, "MST_033.MDB", 6, 16, Src::Case}, {19, "MST_015.MDB", 6, 36, Src::Case}, {33, "MST_018.MDB", 6, 30, Src::Case},
    {49, "MST_207.MDB", 6, 20, Src::Case},
};

// On a double-click these texts are emptied together with their code. The test comes before the
// phrase table, so an index placed in both would be cleared and never registered.
constexpr int kText1Coded[] = {1,  3,  4,  5,  11, 12, 16, 17, 20, 21, 22, 23, 26,
                               27, 31, 32, 37, 39, 40, 41, 42, 43, 44, 51, 53, 63};

// The era inputs of page 1: a typed era carries that era's code, and a text that names no era none, so the
// code never names another era than the text.
constexpr int kText1Eras[] = {1, 5, 16, 20, 41, 42, 43, 44, 51, 53, 63};

// "MenuButton" targets are page buttons and not card inputs, so a caller has to tell them apart by
// the array name.
constexpr EnterRow kText1Enter[] = {
    {0, "ImN_T01_1", 0},   {1, "ImN_T01_1", 1},   {2, "ImN_T01_1", 4},   {5, "ImN_T01_1", 5},   {6, "ImT_T01_1", 36},
    {14, "ImT_T01_1", 48}, {15, "ImN_T01_3", 22}, {16, "ImN_T01_1", 18}, {18, "ImN_T01_1", 22}, {19, "ImT_T01_1", 49},
    {20, "ImN_T01_1", 24}, {25, "ImN_T01_1", 27}, {28, "ImT_T01_1", 32}, {29, "ImN_T01_1", 30}, {30, "ImN_T01_1", 34},
    {31, "MenuButton", 1}, {33, "MenuButton", 1}, {32, "ImT_T01_1", 31}, {35, "ImT_T01_1", 6},  {36, "ImT_T01_1", 47},
    {38, "ImT_T01_1", 62}, {39, "ImN_T01_1", 40}, {40, "ImN_T01_1", 36}, {41, "ImN_T01_1", 38}, {42, "ImN_T01_1", 41},
    {43, "ImN_T01_1", 43}, {44, "ImN_T01_1", 45}, {45, "ImT_T01_1", 7},  {47, "ImT_T01_1", 7},  {48, "ImN_T01_1", 8},
    {50, "ImN_T01_1", 49}, {51, "ImN_T01_1", 58}, {53, "ImN_T01_1", 61}, {54, "ImT_T01_1", 63}, {57, "ImN_T01_1", 64},
    {59, "ImN_T01_1", 47}, {60, "ImT_T01_1", 1},  {61, "ImT_T01_1", 3},  {62, "ImT_T01_1", 42}, {63, "ImN_T01_1", 67},
};

// The contract date shows why the rows are needed: year is 38, month 37 and day 39. Enter
// therefore goes 38, 37, 39 and then on to text 20, whereas counting upwards would visit the day
// before the month.
constexpr EnterRow kNumber1Enter[] = {
    {0, "ImT_T01_1", 1},   {3, "ImT_T01_1", 3},   {4, "ImT_T01_1", 3},   {7, "ImT_T01_1", 34},  {10, "ImN_T01_1", 21},
    {17, "ImT_T01_1", 39}, {19, "ImT_T01_1", 17}, {20, "ImT_T01_1", 19}, {21, "ImN_T01_1", 57}, {23, "ImN_T01_1", 20},
    {26, "ImT_T01_1", 22}, {60, "ImT_T01_1", 22}, {27, "ImT_T01_1", 26}, {29, "ImT_T01_1", 29}, {33, "ImT_T01_1", 30},
    {35, "ImT_T01_1", 40}, {40, "ImT_T01_1", 40}, {36, "ImT_T01_1", 37}, {46, "ImT_T01_1", 37}, {37, "ImN_T01_1", 39},
    {38, "ImN_T01_1", 37}, {39, "ImT_T01_1", 20}, {42, "ImT_T01_1", 52}, {44, "ImT_T01_1", 44}, {47, "ImT_T01_1", 60},
    {48, "ImT_T01_1", 41}, {49, "ImN_T01_1", 48}, {50, "ImN_T01_1", 12}, {52, "ImN_T01_1", 15}, {54, "ImN_T01_1", 16},
    {55, "ImN_T01_1", 17}, {57, "ImN_T01_1", 11}, {63, "ImT_T01_1", 54}, {66, "ImT_T01_1", 58}, {68, "ImT_T01_1", 55},
};

// The columns are array, index, page and whether the panel is a warning. T01InitPanels hides
// warnings and shows the rest, so a new warning marked false would be visible on an untouched
// card.
constexpr T01PanelItem kPanels[] = {
    {"MsgWareki", 0, 1, true},          {"MsgWareki", 1, 1, true},
    {"MsgWareki", 2, 1, true},          {"MsgWareki", 3, 1, true},
    {"MsgWareki", 4, 4, true},          {"MsgWareki", 5, 5, true},
    {"MsgWareki", 6, 4, true},          {"MsgWareki", 7, 4, true},
    {"MsgWareki", 8, 5, true},          {"MsgWareki", 9, 5, true},
    {"MsgPanel_T01_1", 0, 1, true},     {"MsgPanel_T01_1", 1, 1, true},
    {"MsgPanel_T01_1", 2, 1, true},     {"MsgPanel_T01_1", 7, 1, true},
    {"MsgPanelKanriNo", 0, 1, true},    {"MsgPanel", 0, 1, true},
    {"MsgPanel", 1, 1, true},           {"MsgPanel", 2, 1, true},
    {"MsgPanel", 3, 1, true},           {"MsgPanel", 4, 1, true},
    {"MsgPanel", 5, 3, true},           {"MsgPanel_T01_2", 5, 3, true},
    {"MsgPanel_T01_2", 1, 2, true},     {"MsgPanel_T01_2", 6, 3, true},
    {"MsgPanel_T01_3", 0, 3, true},     {"SikuName_T01_1", 0, 1, false},
    {"SSPanel_mae_T01_1", 0, 1, false}, {"SSPanel_ato_T01_1", 0, 1, false},
    {"lblShubetu", 0, 4, false},        {"lblShubetu", 1, 5, false},
    {"lblHaibun", 0, 3, false},         {"Label_KYouseki_T01_3", 0, 3, false},
    {"lblSonota_T01_4", 0, 4, false},   {"lblSonota_T01_5", 0, 5, false},
    {"MsgPanel_T01_1", 5, 1, true}, // the land-type warning
};

// Designed captions of the panels whose caption no rule sets.
struct Designed {
    // These captions are written once at start-up. Their panels are later only shown or hidden, so
    // a rule must not clear the caption through ShowPanel.
    const char *array;
    int index;
    const char *caption;
};
constexpr Designed kDesigned[] = {
    {"MsgWareki", 7,
     " 公的フォーマットを取り込んだ場合は、\r\n [１所在及び地番]で価格年を入力するか\r\n"
     " [抽出]－事例一覧で、時点修正変換（一括再計算）]\r\n を行ってください。"},
    {"MsgWareki", 9,
     " 公的フォーマットを取り込んだ場合は、\r\n [１所在及び地番]で価格年を入力するか\r\n"
     " [抽出]－事例一覧で[価格年変換（年度更新）]\r\n を行ってください。"},
    {"MsgPanel_T01_1", 0, "↓注意"},
    {"MsgPanel_T01_1", 1, "補正率逆転注意"},
    {"MsgPanel_T01_1", 7, "←契約日は[日]まで入力して下さい！"},
    {"MsgPanel_T01_2", 5, "※ダブルコーテーション「”」が入力されています。"},
    {"MsgPanel_T01_2", 6, "※ダブルコーテーション「”」が入力されています。"},
};

void runTime(const T01EntryHooks &hooks) {
    if (hooks.timeRecompute)
        hooks.timeRecompute();
}

void mapRefresh(const T01EntryHooks &hooks) {
    if (hooks.mapRefresh)
        hooks.mapRefresh();
}

void drawingTool(const CardBuffer &card, const T01EntryHooks &hooks) {
    // The hook receives true only when both halves of the key, the text and the number, are
    // filled.
    if (hooks.drawingTool)
        hooks.drawingTool(!card.text(kT1, 0).isEmpty() && card.number(kN1, 0) != 0);
}

void recalc(CardBuffer &card) {
    Keisan_Card_T01(card, QStringLiteral("SI_T01_1"));
}

// 更地価格等補正 against 土地 単価 on vacant or built-on land.
void checkVacantPrice(CardBuffer &card) {
    const QString type = Card_Trimmed(card, kT1, 12);
    // For example, a 更地 with a unit price of 100,000 and a corrected price of 95,000 shows the
    // note. Other land types hide it whatever the prices are.
    const bool show = (type == u"更地" || type == u"建付地") && card.number(kN1, 13) != card.number(kN1, 12);
    card.setVisible({QStringLiteral("MsgPanel_T01_1"), 0}, show);
}

// 売急ぎ with a rate above 0 or 買進み below 0.
void checkReversedRate(CardBuffer &card) {
    const QString kind = Card_Trimmed(card, kT1, 23);
    const double rate = card.number(kN1, 27);
    card.setVisible({QStringLiteral("MsgPanel_T01_1"), 1},
                    (kind == u"売急ぎ" && rate > 0) || (kind == u"買進み" && rate < 0));
}

void checkCircumstances(CardBuffer &card) {
    const QString has = Card_Trimmed(card, kT1, 22);
    const bool content = !Card_Trimmed(card, kT1, 23).isEmpty();
    const bool limited = !Card_Trimmed(card, kT1, 24).isEmpty();
    const bool other = !Card_Trimmed(card, kT1, 25).isEmpty();
    QString caption;
    // The tests are not exclusive and a later one replaces the caption: with both a content and an
    // entry in text 25, "←その他入力あり" is shown. An empty answer gets one common message, and 有 gets
    // none.
    if (has == u"無") {
        if (content)
            caption = QStringLiteral("←事情の内容あり");
        if (limited)
            caption = QStringLiteral("←限定価格あり");
        if (other)
            caption = QStringLiteral("←その他入力あり");
    } else if (has.isEmpty() && (content || limited || other)) {
        caption = QStringLiteral("←事情の有無空欄");
    }
    ShowPanel(card, QStringLiteral("MsgPanel_T01_1"), 2, caption);
}

void sonotaChecks(CardBuffer &card, int index) {
    struct Pair {
        int choice;
        int other;
        int panel;
    };
    // Either half of a pair triggers the check, since the warning depends on both. A change of
    // text 17 or 18, for example, re-evaluates panel 3.
    static constexpr Pair kPairs[] = {{12, 13, 1}, {17, 18, 3}, {23, 25, 4}, {37, 38, 2}};
    for (const Pair &p : kPairs)
        if (index == p.choice || index == p.other)
            SonotaWarnLabel(card, {QStringLiteral("MsgPanel"), p.panel}, card.text(kT1, p.other),
                            card.text(kT1, p.choice));
}

void locationCheck(CardBuffer &card, int index) {
    const QString message = CheckZenkakuText(card.text(kT1, index), 40, 40, 1);
    ShowPanel(card, QStringLiteral("MsgPanel"), 0,
              message.isEmpty() ? QString() : QStringLiteral("所在地の") + message);
}

// 昭和以前 leaves no year to enter, so the year is greyed, locked and set to 0. Put is not held back
// by the lock. Any other era opens the input again but does not bring the former year back.
void leaseStartLock(CardBuffer &card, const T01EntryHooks &hooks) {
    const CardAddress year{kN1, 36};
    if (Card_Trimmed(card, kT1, 40) == u"昭和以前") {
        card.setReadOnly(year, true);
        card.setColour(year, QColor(192, 192, 192));
        Put(card, kN1, 36, 0.0, hooks);
    } else {
        card.setReadOnly(year, false);
        card.setColour(year, QColor(255, 255, 255));
    }
}

// Runs for a typed change and, with display set, for redrawing a loaded card. Display mode leaves
// out the era codes, the clearing of dependent inputs and the time recompute, because those would
// alter stored data. The order matters: the code is set first, then the rule of the input, then
// the warnings that read the result.
void textChanged1(CardBuffer &card, int i, const T01EntryHooks &hooks, bool display) {
    if (!display && IndexListed(kText1Eras, i))
        card.setCode(i, 1, double(Mst001_CodeTold(Trim(card.text(kT1, i))).value_or(0)));
    if (i == 0) {
        // Widening a loaded key would move the case under another key: only what the user types widens.
        const QString wide = display ? card.text(kT1, 0) : ToWide(card.text(kT1, 0));
        // Written with setText and not Put, which would start the rule for this same input again.
        if (wide != card.text(kT1, 0))
            card.setText(kT1, 0, wide);
        ShowPanel(card, QStringLiteral("MsgPanelKanriNo"), 0, CheckZenkakuText(wide, 20, 20, 1));
        drawingTool(card, hooks);
        mapRefresh(hooks);
    } else if (i == 2) {
        // The heading names the case the card shows, not a key typed since.
        Card_SetTopLabel(card, kForm, transactionCardSession().current);
    } else if (i == 6 || i == 36) {
        card.setText("ImText1", 6, card.text(kT1, 6));
        // The kana goes with the address, into the extra-items dialog too; a loaded case keeps what it stored.
        if (!display && card.text(kT1, 6).isEmpty() && card.text(kT1, 36).isEmpty())
            Put(card, kT1, 45, QString(), hooks);
        locationCheck(card, i);
        mapRefresh(hooks);
    } else if (i == 7) {
        mapRefresh(hooks);
    } else if (i == 9 || i == 10) {
        card.setText(i == 9 ? "SSPanel_mae_T01_1" : "SSPanel_ato_T01_1", 0, card.text(kT1, i));
    } else if (i == 11) {
        const QString type = Card_Trimmed(card, kT1, 11);
        const bool prospective = type == u"宅地見込地" || type == u"宅地見込地（森林）";
        // Exactly one of the two panels is visible at any time, selected by the same land types
        // that the labels on pages 4 and 5 go on to name.
        card.setVisible({QStringLiteral("SSPanel_4_1"), 0}, prospective);
        card.setVisible({QStringLiteral("SSPanel_5_1"), 0}, !prospective);
        if (!display && hooks.landTypeCheck)
            hooks.landTypeCheck();
        card.setText("lblShubetu", 0, QStringLiteral("土地の種別：") + type);
        card.setText("lblShubetu", 1, QStringLiteral("土地の種別：") + type);
    } else if (i == 12) {
        const QString type = Card_Trimmed(card, kT1, 12);
        // Sets the same two values as ticking the check box in TatetsukeCheckChanged. They bypass
        // the change rules, which is why the recalculation is called here. Choosing another type
        // later does not undo them.
        if (!display && (type == u"更地" || type == u"底地" || type == u"貸家建付地")) {
            card.setNumber("SSCheck_T01_4", 0, 1);
            card.setNumber("ImN_T01_4", 5, 0);
            recalc(card);
        }
        checkVacantPrice(card);
    } else if (i == 16) {
        // An unknown building date cannot keep a year or month, so both are emptied. Each Put runs
        // the number rules, so the era warnings are refreshed as well.
        if (!display && Card_Trimmed(card, kT1, 16) == u"不詳") {
            Put(card, kN1, 18, 0.0, hooks);
            Put(card, kN1, 19, 0.0, hooks);
        }
    } else if (i == 22) {
        // Answering 無 removes what would contradict it: the rate in number 27 and the texts 23 to
        // 25 with their codes. This keeps checkCircumstances, called further down, from
        // complaining about leftovers.
        if (!display && Card_Trimmed(card, kT1, 22) == u"無") {
            Put(card, kN1, 27, 0.0, hooks);
            for (int k : {23, 24, 25})
                ClearCoded(card, kT1, k, 1, hooks);
            recalc(card);
        }
        ZpfCheckHaibunhou(card);
    } else if (i == 23) {
        checkReversedRate(card);
    } else if (i == 37) {
        card.setText("lblHaibun", 0, card.text(kT1, 37));
        ZpfCheckHaibunhou(card);
    } else if (i == 40) {
        leaseStartLock(card, hooks);
    } else if (i == 45) {
        card.setText("ImText1", 0, card.text(kT1, 45));
    } else if (i == 56) {
        // The label is drawn from the code and not the text, padded to five digits: 123 appears as
        // 00123.
        card.setText("lblHyokainCD", 0, VbFormat(card.code(56, 1), QStringLiteral("00000")));
    }
    // These eras belong to the price year, the registration date and the contract date, on which
    // the time adjustment rests.
    if (!display && (i == 1 || i == 20 || i == 41))
        runTime(hooks);
    checkCircumstances(card);
    if (i == 41)
        ZpfCheckKeiyakuBi(card);
    sonotaChecks(card, i);
    // Skipped in display mode because T01RefreshDisplays checks the dates once after all its
    // inputs.
    if (!display)
        DispWarekiErrMsg(card);
    if (i == 15) {
        card.setVisible({QStringLiteral("MsgPanel_T01_2"), 5}, HasZenkakuQuote(card.text(kT1, 15)));
        ZpfCheckHaibunhou(card);
    }
}

// Tax of an amount at the applied rate, truncated to yen.
double tax(const CardBuffer &card, int amount) {
    return TruncatedTax(card.number(kN1, 57), card.number(kN1, amount));
}

// Each step writes one derived amount, and Put re-enters the rules for the next. With a building
// price of 20,000,000 and a computed tax of 2,000,000, number 52 gets the tax, 53 the sum of
// 22,000,000 and, for a floor area of 100, 54 becomes 220,000. A changed rate calls the rules of
// the amounts directly, as the amounts themselves do not change and Put would stop there.
void taxChain(CardBuffer &card, int i, const T01EntryHooks &hooks) {
    // Recalculates after the write, when the steps started by Put have already finished.
    auto write = [&](int index, double v) {
        Put(card, kN1, index, v, hooks);
        recalc(card);
    };
    switch (i) {
    case 14:
        write(52, tax(card, 14));
        break;
    case 16:
        write(55, tax(card, 16));
        break;
    case 17:
        write(50, tax(card, 17));
        break;
    case 52:
        write(53, card.number(kN1, 14) + card.number(kN1, 52));
        break;
    case 55:
        write(56, card.number(kN1, 16) + card.number(kN1, 55));
        break;
    case 50:
        write(51, card.number(kN1, 17) + card.number(kN1, 50));
        break;
    default:
        break;
    }
    if (i == 21 || i == 53) {
        const double area = card.number(kN1, 21);
        // A floor area of 0 gives 0 instead of a division by zero. The rounding mode is the one
        // unitPrice uses for rule 3.
        write(54, area != 0 ? RoundValue(card.number(kN1, 53) / area, 1, 0) : 0);
    }
    // The total's tax follows the rate too, as the building's and the others' do.
    if (i == 57)
        for (int k : {11, 14, 53, 16, 17})
            T01InputChanged(card, {kN1, k}, hooks);
}

// Divides the total by the area and stores the price in number 12 for land or 15 for a building.
// Take a land total of 50,000,000, a registered area of 160 and a deduction of 10 in number 10:
// the area is 150, the quotient 333,333.33, and rule 3 stores 333,333. With figures missing, a
// quiet call stores 0, while a loud one shows the messages, leaves the price alone and returns
// false.
bool unitPrice(CardBuffer &card, bool land, int rule, bool quiet, const T01EntryHooks &hooks) {
    double total = 0;
    double area = 0;
    QStringList missing;
    if (land) {
        const bool registered = card.number("SSOption_T01_1", 0) == 1;
        const bool measured = card.number("SSOption_T01_1", 1) == 1;
        total = card.number(kN1, 11);
        // If both size options were set, the registered area would win; with neither set the base
        // is 0. The message below follows the same choice and asks for the registered area unless
        // only the measured one is selected.
        area = (registered ? card.number(kN1, 8) : measured ? card.number(kN1, 9) : 0) - card.number(kN1, 10);
        if (total == 0)
            missing << QStringLiteral("土地の総額を入力して下さい！");
        if (area == 0 && (registered || !measured))
            missing << QStringLiteral("公簿面積を入力して下さい！");
        else if (area == 0)
            missing << QStringLiteral("実測面積を入力して下さい！");
    } else {
        total = card.number(kN1, 14);
        area = card.number(kN1, 21);
        if (total == 0)
            missing << QStringLiteral("建物の総額を入力して下さい！");
        if (area == 0)
            missing << QStringLiteral("延床面積を入力して下さい！");
    }
    double price = 0;
    if (!missing.isEmpty()) {
        if (!quiet) {
            for (const QString &m : missing)
                MsgBox(m, vbExclamation);
            return false;
        }
    } else {
        // Entry n-1 is the RoundValue mode of rule n, in the order of the names in
        // UnitPriceToolOf. A rule outside 1 to 4 leaves the price at 0, and that 0 is still
        // stored.
        static constexpr std::array<std::pair<int, int>, 4> kModes{{{3, 0}, {4, 0}, {1, 0}, {2, 0}}};
        if (rule >= 1 && rule <= 4)
            price = RoundValue(total / area, kModes[rule - 1].first, kModes[rule - 1].second);
    }
    Put(card, kN1, land ? 12 : 15, price, hooks);
    return true;
}

void numberChanged1(CardBuffer &card, int i, const T01EntryHooks &hooks, bool display) {
    // The name depends on prefecture and municipality together, so either change redraws it. Text
    // 46 is filled by setText, so none of its rules run.
    if (i == 2 || i == 3) {
        const QString name = Card_MunicipalityPrintName(card.number(kN1, 2), card.number(kN1, 3));
        card.setText("SikuName_T01_1", 0, name);
        card.setText(kT1, 46, name);
    } else if (i == 4) {
        Card_SetTopLabel(card, kForm, transactionCardSession().current);
    } else if (i == 12 || i == 13) {
        checkVacantPrice(card);
    } else if (i == 15) {
        card.setText("LabelNobeyuka", 0, VbFormat(card.number(kN1, 21), QStringLiteral("###,##0.00")));
    } else if (i == 27) {
        checkReversedRate(card);
    }
    if (i == 0)
        drawingTool(card, hooks);
    if (i == 2)
        mapRefresh(hooks);
    // A loading case must keep its stored amounts. Deriving taxes and unit prices at that moment
    // would overwrite them with values that depend on today's settings.
    if (!display && !Loading()) {
        taxChain(card, i, hooks);
        const SettingsRecord &set = gtSettings();
        // The setting doubles as the rounding rule, with 0 meaning off. The quiet form suits
        // typing: until total and area are both there the price becomes 0 without a message box.
        if ((i >= 8 && i <= 11) && set.UnitPriceCalc != 0)
            unitPrice(card, true, set.UnitPriceCalc, true, hooks);
        // Because Put is used, the copy into 13 runs its rules too and withdraws the vacant-price
        // note once both numbers agree.
        if (i == 12 && set.CopyUnitPriceToVacant == 1)
            Put(card, kN1, 13, card.number(kN1, 12), hooks);
        if ((i == 14 || i == 21) && set.BuildingUnitPriceCalc != 0)
            unitPrice(card, false, set.BuildingUnitPriceCalc, true, hooks);
    }
    // The price year and the parts of the registration and contract dates, matching the eras that
    // textChanged1 treats in the same way.
    if (!display && IndexListed(std::array{1, 24, 25, 26, 37, 38, 39}, i))
        runTime(hooks);
    if (i >= 37 && i <= 39)
        ZpfCheckKeiyakuBi(card);
    if (!display)
        DispWarekiErrMsg(card);
}

// Hides the panel first, so a message from an earlier value cannot remain. A card without a key is
// not judged. The year is the era code plus the typed year, 2018 + 5 = 2023 for example, and 0
// when neither is there. The return value tells whether a warning is shown, which drives the
// companion panels.
bool priceYearCheck(CardBuffer &card, const CardAddress &panel) {
    card.setVisible(panel, false);
    if (card.text(kT1, 0).isEmpty() && card.number(kN1, 0) == 0)
        return false;
    const int year = static_cast<int>(card.code(1, 1) + card.number(kN1, 1));
    const QString caption = year == 0 ? QStringLiteral("注：※価格年が入力されていません！")
                                      : PriceYearWarnText(card.text(kT1, 1), card.number(kN1, 1), year);
    if (caption.isEmpty())
        return false;
    ShowPanel(card, panel.array, panel.index, caption);
    return true;
}

} // namespace

bool T01EraOfMaster(const CardAddress &input) {
    if (input.row >= 0)
        return false;
    if (input.array == u"ImT_T01_4" || input.array == u"ImT_T01_5")
        return input.index == 5;
    if (input.array != kT1)
        return false;
    // Text 16 shows why the file name is compared: it takes an era code when typed, yet its list
    // comes from another master, so the answer is false.
    for (const ListRow &r : kText1Lists)
        if (r.index == input.index)
            return QLatin1String(r.file) == QLatin1String("MST_001.MDB");
    return false;
}

// Finds the pick list for an input. Some masters are split by prefecture, and the number is padded
// to two digits for the file name: prefecture 1 with text 3 gives "MST_004_01.MDB". An empty
// prefecture gives "00". Inputs outside page 1 are passed to ListForLower.
std::optional<T01ListRequest> T01ListFor(const CardBuffer &card, const CardAddress &input) {
    auto pref = [&](int index) { return VbFormat(card.number(kN1, index), QStringLiteral("00")); };
    if (input.array == kT1) {
        const int i = input.index;
        const DefaultInfoContext &info = defaultInfo();
        if (i == 0)
            return T01ListRequest{transactionCardSession().OwnPath(), 1010, 4, false};
        if (i == 3) {
            T01ListRequest r{MasterPath(Src::Case, QStringLiteral("MST_004_") + pref(2) + QStringLiteral(".MDB")), 0,
                             20};
            PresetListName(r, info.gaSetteiAppraiserName[0], card.text(kT1, 3), 20);
            return r;
        }
        if (i == 4) {
            const QString stem = NameMasterStem();
            T01ListRequest r{MasterPath(Src::Case, stem + pref(2) + QStringLiteral(".MDB")), 2, 16};
            PresetListName(r, info.gaszSetteiName[0], card.text(kT1, 4), 16);
            return r;
        }
        if (i == 29 || i == 30) {
            const int prefIndex = i == 29 ? 28 : 32;
            return T01ListRequest{
                MasterPath(Src::Case, QStringLiteral("MST_003_") + pref(prefIndex) + QStringLiteral(".MDB")),
                i == 29 ? 8 : 9, 20};
        }
        auto r = RequestFrom(kText1Lists, i);
        if (r && i == 11)
            r->sized = true;
        return r;
    }
    if (input.array == kN1) {
        const int i = input.index;
        if (i == 2 || i == 28 || i == 32) {
            T01ListRequest r{MasterPath(Src::Case, QStringLiteral("MST_002.MDB")), 2, 8};
            const double setting = defaultInfo().gaSetteiPrefCode[0];
            // The default prefecture is preselected only while the input is empty. Rows count from
            // 0, so a setting of 13 selects row 12.
            if (card.number(kN1, i) == 0 && setting != 0)
                r.selectRow = static_cast<int>(setting) - 1;
            return r;
        }
        // Each municipality input stands directly after its prefecture, so i - 1 reads 2, 28 or
        // 32.
        if (i == 3 || i == 29 || i == 33)
            return T01ListRequest{
                MasterPath(Src::Case, QStringLiteral("MST_003_") + pref(i - 1) + QStringLiteral(".MDB")), 2, 20};
        if (i == 30 || i == 34)
            return T01ListRequest{MasterPath(Src::Code, QStringLiteral("CODE_003.MDB")), 3, 20};
        return std::nullopt;
    }
    return ListForLower(input);
}

// Numbers are shifted by 100 so that they cannot be confused with texts below that: number 2 of
// page 1 gives 102, text 2 gives 2. Texts of different pages share their indexes. Grid cells and
// other arrays give -1.
int T01ListOwnerIndex(const CardAddress &input) {
    if (input.row >= 0)
        return -1;
    if (input.array == kN1)
        return 100 + input.index;
    if (input.array.startsWith(QLatin1String("ImT_T01_")))
        return input.index;
    return -1;
}

int T01InputPage(const CardAddress &input) {
    if (input.row >= 0)
        return 0;
    if (input.array == kT1 || input.array == kN1 || input.array == u"SSOption_T01_1")
        return 1;
    if (input.array == kT2 || input.array == kN2)
        return 2;
    if (input.array == kT3 || input.array == kN3)
        return 3;
    return 0;
}

// Decides what a double-click means and tells the caller how to go on. For page 1 texts the order
// is coded inputs, phrases to register, the viewing inputs, and last the plain re-entry. Numbers
// are prefilled, zeroed or copied depending on the index.
T01DoubleClickResult T01DoubleClicked(CardBuffer &card, const CardAddress &input, const T01EntryHooks &hooks) {
    const int i = input.index;
    if (input.array == kT1) {
        pickList().gszPickListCaller = kForm;
        if (IndexListed(kText1Coded, i)) {
            ClearCoded(card, kT1, i, 1, hooks);
            // Put skips the rules when the text was already empty, although the code has just been
            // reset. The check, and the time recompute below it, are therefore started here in any
            // case.
            if (i == 11 && hooks.landTypeCheck)
                hooks.landTypeCheck();
            if (i == 1 || i == 20 || i == 41)
                runTime(hooks);
            return {T01DoubleClick::Refill};
        }
        for (const ListRow &r : kText1Phrases)
            if (r.index == i)
                return RegisterPhrase(card, input, QString::fromUtf8(r.file), r.width);
        if (i == 56 || i == 57) {
            // Respects the lock of the viewing information: a read-only input keeps both text and
            // code.
            if (!card.readOnly(input))
                ClearCoded(card, kT1, i, 1, hooks);
            return {};
        }
        if (i == 58)
            return {};
        return {T01DoubleClick::Reenter};
    }
    if (input.array == kN1) {
        // These year inputs are prefilled with the current era year, but only when still 0, so a
        // double-click never replaces a typed year.
        if (i == 1 || i == 5 || i == 18 || i == 24) {
            if (card.number(kN1, i) == 0)
                Put(card, kN1, i, Val(Format_Wareki(TodayText(), QStringLiteral("ee"))), hooks);
            return {};
        }
        if (IndexListed(std::array{2, 3, 28, 29, 30, 32, 33, 34}, i)) {
            Put(card, kN1, i, 0.0, hooks);
            return {T01DoubleClick::EnterAndRefill};
        }
        if (i == 13)
            Put(card, kN1, 13, card.number(kN1, 12), hooks);
        return {};
    }
    return DoubleClickLower(card, input, hooks);
}

CardAddress T01EnterTarget(const CardBuffer &card, const CardAddress &input) {
    if (input.array == kT1) {
        // The empty array name with index -1 tells the caller that no input follows.
        if (input.index == 34)
            return {QString(), -1};
        if (input.index == 55) {
            // Bare land and leased land have no building to date, so Enter skips the building era
            // and goes to the contract era in text 41.
            const QString type = Card_Trimmed(card, kT1, 12);
            return {kT1, type == u"更地" || type == u"底地" ? 41 : 16};
        }
        return EnterFrom(kText1Enter, input);
    }
    if (input.array == kN1)
        return EnterFrom(kNumber1Enter, input);
    return EnterTargetLower(input);
}

// The entry point for a change, and also the point that Put re-enters for derived values. It
// expects the new value to be on the card already. Grid cells have no rules here and return at
// once.
void T01InputChanged(CardBuffer &card, const CardAddress &input, const T01EntryHooks &hooks) {
    if (input.row >= 0)
        return;
    if (input.array == kT1) {
        textChanged1(card, input.index, hooks, false);
    } else if (input.array == kN1) {
        numberChanged1(card, input.index, hooks, false);
    } else if (input.array == u"SSOption_T01_1") {
        recalc(card);
    } else {
        ChangedLower(card, input, hooks);
    }
}

// Leaving a number recalculates the card even when its value stayed the same. Only number 2, the
// prefecture, also refreshes the map.
void T01NumberLeft(CardBuffer &card, int index, const T01EntryHooks &hooks) {
    recalc(card);
    if (index == 2)
        mapRefresh(hooks);
}

void T01SizeOptionMouse(CardBuffer &card, int option) {
    const int rule = gtSettings().UnitPriceCalc;
    // Switching between registered and measured area changes the divisor, so the land price is
    // derived anew. The empty hooks keep this from starting outside work.
    if ((option == 0 || option == 1) && rule != 0)
        unitPrice(card, true, rule, true, {});
}

void T01ReadingArrived(CardBuffer &card, int textIndex, const QString &reading) {
    if (textIndex != 6 && textIndex != 36)
        return;
    // Readings arrive piece by piece and are appended in the order of typing, so the kana for text
    // 6 and text 36 collect in one input.
    Put(card, kT1, 45, card.text(kT1, 45) + ToWide(reading), {});
}

bool T01UnitPrice(CardBuffer &card, bool land, int rule, bool quiet) {
    return unitPrice(card, land, rule, quiet, {});
}

// Both pages get their candidate whatever the land type is, so a later change of type finds either
// page up to date.
void T01TimeRecompute(CardBuffer &card) {
    if (Loading())
        return;
    const int mode = gtSettings().SalesTimeRateAuto;
    Keisan_JitenSyuusei(card, kForm, mode, 4);
    Keisan_JitenSyuusei(card, kForm, mode, 5);
}

// Rechecks all era dates of the card, as one edit can affect several warnings. Mode 0 is used
// where a day is typed; the building date and the price years have none, so they pass day 1 with
// mode 1.
void DispWarekiErrMsg(CardBuffer &card) {
    auto check = [](const QString &era, qint32 y, qint32 m, qint32 d, int mode) {
        return IsValidWarekiDate(era, y, m, d, mode);
    };
    const QString wareki = QStringLiteral("MsgWareki");
    auto show = [&](int panel, bool ok, const char *caption) {
        // Hidden before the test, so a date that has become valid loses its warning without a
        // separate branch.
        card.setVisible({wareki, panel}, false);
        if (!ok)
            ShowPanel(card, wareki, panel, QString::fromUtf8(caption));
    };
    show(1, check(card.text(kT1, 5), Card_Whole(card, kN1, 5), Card_Whole(card, kN1, 6), Card_Whole(card, kN1, 7), 0),
         "注：調査年月日和暦が正しくありません！");
    show(2, check(card.text(kT1, 16), Card_Whole(card, kN1, 18), Card_Whole(card, kN1, 19), 1, 1),
         "注：建築時期和暦が正しくありません！");
    // The argument order is year, month, day, which for the contract date means 38, 37, 39.
    // Contract and registration share panel 3, so either one being wrong shows it.
    const bool contract =
        check(card.text(kT1, 41), Card_Whole(card, kN1, 38), Card_Whole(card, kN1, 37), Card_Whole(card, kN1, 39), 0);
    const bool registry =
        check(card.text(kT1, 20), Card_Whole(card, kN1, 24), Card_Whole(card, kN1, 25), Card_Whole(card, kN1, 26), 0);
    show(3, contract && registry, "注：契約／登記和暦が正しくありません！");
    // The page number is also the index of its MsgWareki panel.
    for (int page : {4, 5}) {
        const QString t = QStringLiteral("ImT_T01_%1").arg(page);
        const QString n = QStringLiteral("ImN_T01_%1").arg(page);
        show(page, check(card.text(t, 5), Card_Whole(card, n, 14), Card_Whole(card, n, 15), 1, 1),
             "注：価格年和暦が正しくありません！");
    }
    priceYearCheck(card, {wareki, 0});
    // Panels 6 and 8 repeat the price-year warning on pages 4 and 5. Their companions 7 and 9 hold
    // fixed advice and appear only together with them.
    card.setVisible({wareki, 7}, priceYearCheck(card, {wareki, 6}));
    card.setVisible({wareki, 9}, priceYearCheck(card, {wareki, 8}));
}

void ZpfCheckKeiyakuBi(CardBuffer &card) {
    const CardAddress panel{QStringLiteral("MsgPanel_T01_1"), 7};
    card.setVisible(panel, false);
    const bool era = !card.text(kT1, 41).isEmpty();
    const bool year = card.number(kN1, 38) != 0;
    const bool month = card.number(kN1, 37) != 0;
    const bool day = card.number(kN1, 39) != 0;
    if (!era && !year && !month && !day)
        return;
    // An entirely empty contract date is accepted and was dealt with above. A partial one is not:
    // era, year and month without a day show the panel.
    card.setVisible(panel, !(era && year && month && day));
}

void ZpfCheckHaibunhou(CardBuffer &card) {
    const QString remarks = card.text(kT1, 15);
    const QString method = Card_Trimmed(card, kT1, 37);
    QString message;
    // Any answer other than 有 leaves the message empty, and ShowPanel then hides an older one. The
    // check draws on texts 15, 22 and 37, so the rule of each of them calls it.
    if (Card_Trimmed(card, kT1, 22) == u"有") {
        if (method == u"アンケート通り" && (remarks.contains(u"配分法") || remarks.contains(u"建物価格")))
            message = QStringLiteral("配分法が[アンケート通り]でその他特記事項に") + QStringLiteral("配分法") +
                      QStringLiteral("／") + QStringLiteral("建物価格") + QStringLiteral("が含まれています。");
        else if (method == u"適用" && remarks.isEmpty())
            message = QStringLiteral("配分法が[適用]の場合でその他特記事項が空欄です。");
    }
    ShowPanel(card, QStringLiteral("MsgPanel"), 5, message);
}

bool HasZenkakuQuote(const QString &text) {
    // Looks for the closing double quotation mark U+201D only; the plain ASCII quote and the
    // opening mark do not count.
    return text.contains(QChar(0x201D));
}

void T01InitPanels(CardBuffer &card) {
    for (const T01PanelItem &p : kPanels)
        card.setVisible({QString::fromUtf8(p.array), p.index}, !p.warning);
    for (const Designed &d : kDesigned)
        card.setText(d.array, d.index, QString::fromUtf8(d.caption));
}

std::span<const T01PanelItem> T01Panels() {
    return kPanels;
}

// Redraws what depends on a loaded case by replaying the rules in display mode with empty hooks,
// so no map or drawing tool is called. The date, distance and ratio checks follow once at the end,
// when the displays they stand beside are complete. A new rule that only affects display needs its
// index added to these lists, or it stays stale after loading.
void T01RefreshDisplays(CardBuffer &card) {
    const T01EntryHooks none;
    for (int i : {0, 2, 6, 9, 10, 11, 12, 15, 17, 22, 23, 37, 40, 45, 56})
        textChanged1(card, i, none, true);
    for (int i : {2, 12, 15, 27})
        numberChanged1(card, i, none, true);
    ZpfCheckKeiyakuBi(card);
    DispWarekiErrMsg(card);
    ZpfCheckKinsetuKyori(card);
    ZpfKenpeiKouho(card);
    ZpfYousekiKouho(card);
    card.setText("lblSonota_T01_4", 0, card.text(kT3, 26));
    card.setText("lblSonota_T01_5", 0, card.text(kT3, 26));
    card.setVisible({QStringLiteral("MsgPanel_T01_2"), 6}, HasZenkakuQuote(card.text(kT3, 25)));
}

} // namespace doza
