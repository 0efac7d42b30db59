// The entry rules of pages 2 (街路・交通・環境) and 3 (画地・行政・備考).
#include <QStringList>
#include <array>

#include "cases/transaction/EntryRules.h"
#include "cases/transaction/EntryRulesInternal.h"
#include "common/LandType.h"
#include "common/PickList.h"
#include "common/Rounding.h"
#include "platform/text/VbText.h"

namespace doza {

using namespace entry;

namespace {

// Every index stands here at most once, and each row whose kind is not 6 is also named in
// kText2Coded. ListForLower offers all rows; a double-click looks up only those of kind 6.
constexpr ListRow kText2Lists[] = {
    {0, "MST_214.MDB", 6, 120, Src::Case},  {1, "CODE_007.MDB", 4, 4, Src::Code},
    {2, "CODE_009.MDB", 3, 12, Src::Code},  {3, "CODE_064.MDB", 3, 2, Src::Code},
    {4, "CODE_082.MDB", 3, 12, Src::Code},  {5, "CODE_010.MDB", 4, 8, Src::Code},
    {6, "MST_090.MDB", 6, 36, Src::Case},   {7, "CODE_083.MDB", 3, 10, Src::Code},
    {8, "MST_021.MDB", 6, 20, Src::Case},   {9, "MST_219.MDB", 6, 30, Src::Case},
    {10, "CODE_007.MDB", 4, 4, Src::Code},  {11, "CODE_015.MDB", 3, 12, Src::Code},
    {12, "MST_215.MDB", 6, 40, Src::Case},  {13, "CODE_007.MDB", 4, 4, Src::Code},
    {14, "MST_216.MDB", 6, 40, Src::Case},  {15, "MST_092.MDB", 6, 40, Src::Case},
    {16, "MST_217.MDB", 6, 40, Src::Case},  {17, "CODE_098.MDB", 3, 4, Src::Code},
    {18, "CODE_098.MDB", 3, 4, Src::Code},  {20, "CODE_060.MDB", 3, 10, Src::Code},
    {21, "CODE_110.MDB", 3, 10, Src::Code}, {22, "CODE_062.MDB", 3, 10, Src::Code},
    {23, "MST_218.MDB", 6, 40, Src::Case},  {24, "MST_028.MDB", 6, 100, Src::Case},
    {28, "MST_212.MDB", 6, 40, Src::Case},  {29, "MST_211.MDB", 6, 40, Src::Case},
    {30, "MST_213.MDB", 6, 40, Src::Case},  {34, "MST_009_00.MDB", 2, 2, Src::Case},
};

// The rows are grouped by file rather than by index, so look through the whole table before adding
// one. Only 12, 16, 19 and 22 have kind 6.
constexpr ListRow kText3Lists[] = {
    {0, "CODE_063.MDB", 3, 4, Src::Code},   {36, "CODE_063.MDB", 3, 4, Src::Code},
    {1, "CODE_064.MDB", 3, 2, Src::Code},   {2, "CODE_007.MDB", 4, 4, Src::Code},
    {5, "CODE_007.MDB", 4, 4, Src::Code},   {7, "CODE_007.MDB", 4, 4, Src::Code},
    {9, "CODE_007.MDB", 4, 4, Src::Code},   {38, "CODE_007.MDB", 4, 4, Src::Code},
    {3, "CODE_004.MDB", 3, 10, Src::Code},  {37, "CODE_004.MDB", 3, 10, Src::Code},
    {4, "CODE_084.MDB", 3, 8, Src::Code},   {39, "CODE_084.MDB", 3, 8, Src::Code},
    {6, "CODE_008.MDB", 3, 6, Src::Code},   {8, "CODE_008.MDB", 3, 6, Src::Code},
    {10, "CODE_008.MDB", 3, 6, Src::Code},  {11, "CODE_064.MDB", 3, 2, Src::Code},
    {12, "MST_029.MDB", 6, 32, Src::Case},  {13, "CODE_041.MDB", 3, 18, Src::Code},
    {14, "CODE_017.MDB", 4, 6, Src::Code},  {15, "CODE_107.MDB", 5, 16, Src::Code},
    {18, "CODE_107.MDB", 5, 16, Src::Code}, {21, "CODE_107.MDB", 5, 16, Src::Code},
    {16, "MST_103.MDB", 6, 16, Src::Case},  {19, "MST_103.MDB", 6, 16, Src::Case},
    {22, "MST_103.MDB", 6, 16, Src::Case},  {17, "CODE_020.MDB", 3, 4, Src::Code},
    {20, "CODE_020.MDB", 3, 4, Src::Code},  {23, "CODE_020.MDB", 3, 4, Src::Code},
    {24, "CODE_018.MDB", 4, 6, Src::Code},  {27, "CODE_024.MDB", 3, 22, Src::Code},
    {31, "CODE_010.MDB", 4, 8, Src::Code},  {32, "CODE_010.MDB", 4, 8, Src::Code},
    {33, "CODE_010.MDB", 4, 8, Src::Code},
};

// These are exactly the inputs whose list row has a kind other than 6. A new row of such a kind
// needs its index here too, or a double-click ends in Reenter instead of emptying the input.
constexpr int kText2Coded[] = {1, 2, 3, 4, 5, 7, 10, 11, 13, 17, 18, 20, 21, 22, 34};
constexpr int kText3Coded[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15,
                               17, 18, 20, 21, 23, 24, 27, 31, 32, 33, 36, 37, 38, 39};

// Text and number tables chain into one path: text 1 goes to number 0, and kNumber2Enter leads
// from there to text 2. The path is not in index order: 22 goes to 34, then to 23, number 9 and
// the page tab.
constexpr EnterRow kText2Enter[] = {
    {1, "ImN_T01_2", 0},   {7, "ImN_T01_2", 1},   {10, "ImN_T01_2", 2},  {13, "ImN_T01_2", 4},  {14, "ImN_T01_2", 6},
    {15, "ImN_T01_2", 7},  {16, "ImN_T01_2", 8},  {22, "ImT_T01_2", 34}, {23, "ImN_T01_2", 9},  {24, "MenuButton", 2},
    {37, "MenuButton", 2}, {27, "ImT_T01_2", 8},  {28, "ImN_T01_2", 10}, {29, "ImN_T01_2", 11}, {30, "ImN_T01_2", 12},
    {31, "ImN_T01_2", 13}, {32, "ImN_T01_2", 14}, {33, "ImN_T01_2", 15}, {34, "ImT_T01_2", 23}, {38, "ImT_T01_2", 12},
};

// After number 8 the path visits text and number in turn: text 29, number 11, text 28, number 10,
// text 30, number 12. Changing one row here can cut off the rest of that chain.
constexpr EnterRow kNumber2Enter[] = {
    {0, "ImT_T01_2", 2},   {1, "ImT_T01_2", 8},   {3, "ImT_T01_2", 11},  {5, "ImT_T01_2", 14},  {6, "ImT_T01_2", 15},
    {7, "ImT_T01_2", 16},  {8, "ImT_T01_2", 29},  {9, "MenuButton", 2},  {10, "ImT_T01_2", 30}, {11, "ImT_T01_2", 28},
    {12, "ImT_T01_2", 31}, {13, "ImT_T01_2", 32}, {14, "ImT_T01_2", 33}, {15, "ImT_T01_2", 17},
};

// The three groups from text 5 on each pass through a text further down: 5, number 8, 6, 31, then
// 7. After 33 the path goes on to 12. Text 42 leaves for an input of page 1.
constexpr EnterRow kText3Enter[] = {
    {0, "ImN_T01_3", 5},   {2, "ImN_T01_3", 7},   {5, "ImN_T01_3", 8},   {6, "ImT_T01_3", 31},  {7, "ImN_T01_3", 9},
    {8, "ImT_T01_3", 32},  {9, "ImN_T01_3", 10},  {10, "ImT_T01_3", 33}, {11, "ImN_T01_3", 11}, {12, "ImN_T01_3", 30},
    {14, "ImT_T01_3", 15}, {16, "ImN_T01_3", 12}, {17, "ImN_T01_3", 13}, {19, "ImN_T01_3", 14}, {20, "ImN_T01_3", 15},
    {22, "ImN_T01_3", 16}, {23, "ImN_T01_3", 17}, {24, "ImN_T01_3", 26}, {25, "MenuButton", 3}, {26, "ImT_T01_3", 29},
    {27, "ImT_T01_3", 15}, {30, "ImT_T01_3", 25}, {31, "ImT_T01_3", 7},  {32, "ImT_T01_3", 9},  {33, "ImT_T01_3", 12},
    {39, "ImT_T01_3", 13}, {42, "ImT_T01_1", 15},
};

// Numbers 24, 26 and 29 also lead back to page 1, so a renumbering of ImT_T01_1 has to be followed
// here.
constexpr EnterRow kNumber3Enter[] = {
    {4, "ImT_T01_3", 0},   {6, "ImT_T01_3", 1},   {7, "ImT_T01_3", 3},   {8, "ImT_T01_3", 6},   {9, "ImT_T01_3", 8},
    {10, "ImT_T01_3", 10}, {11, "ImT_T01_3", 12}, {12, "ImT_T01_3", 17}, {13, "ImT_T01_3", 18}, {14, "ImT_T01_3", 20},
    {15, "ImT_T01_3", 21}, {16, "ImT_T01_3", 23}, {21, "ImT_T01_3", 24}, {23, "ImT_T01_3", 26}, {24, "ImT_T01_1", 11},
    {29, "ImT_T01_1", 11}, {25, "ImN_T01_3", 24}, {26, "ImT_T01_1", 15}, {32, "ImT_T01_3", 36},
};

// Road distances under the roundness check, in the order of the message.
struct Distance {
    // Index in ImN_T01_2, not a position in the message.
    int index;
    const char *label;
};
// Number 11 stands before 10 on purpose: the message follows the order of this table, not the
// index.
constexpr Distance kDistances[] = {
    {2, "<最寄り駅>"}, {4, "<最寄りバス停>"},    {6, "<最寄り公共施設>"},  {7, "<最寄り商業施設>"},
    {8, "<その他>"},   {11, "<最寄り圏域中心>"}, {10, "<最寄り商業中心>"}, {12, "<最寄り幹線道路>"},
    {13, "<その他①>"}, {14, "<その他②>"},        {15, "<その他③>"},
};

bool contains(std::span<const int> list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Coded inputs are tested first. On page 2, input 2 is emptied and answers Refill, input 0 goes to
// RegisterPhrase with MST_214.MDB and width 120, and input 19, which has no row, answers Reenter.
T01DoubleClickResult doubleClick(CardBuffer &card, const CardAddress &input, int page, std::span<const int> coded,
                                 std::span<const ListRow> lists, const T01EntryHooks &hooks) {
    const int i = input.index;
    if (contains(coded, i)) {
        ClearCoded(card, input.array, i, page, hooks);
        return {T01DoubleClick::Refill};
    }
    for (const ListRow &r : lists)
        if (r.index == i && r.kind == 6)
            return RegisterPhrase(card, input, QString::fromUtf8(r.file), r.width);
    return {T01DoubleClick::Reenter};
}

// Each branch belongs to one text input of page 3; the other inputs have no rule here. Text 4 and
// text 24 share ZpfKenpeiKouho because both decide its candidate.
void textChanged3(CardBuffer &card, int i, const T01EntryHooks &hooks) {
    if (i == 4) {
        // For this frontage the widths 8 to 10 must go to 0, because ZpfMaxDouroFukuin would still
        // count an old width. Put runs the change rules of a width that changed, so numberChanged3
        // refreshes the ZpfYousekiKouho label and no call is needed here.
        if (Trim(card.text(kT3, 4)) == u"中間画地") {
            for (int k : {8, 9, 10})
                Put(card, kN3, k, 0.0, hooks);
            // Texts 5 to 10 are all in kText3Coded, so their codes have to be emptied together
            // with the texts.
            for (int k = 5; k <= 10; ++k)
                ClearCoded(card, kT3, k, 3, hooks);
        }
        // Runs for every value of text 4, since leaving 中間画地 changes the candidate just as much as
        // choosing it.
        ZpfKenpeiKouho(card);
    } else if (i == 24) {
        ZpfKenpeiKouho(card);
    } else if (i == 11) {
        // Only 無 resets number 11; another text leaves the number as entered.
        if (Trim(card.text(kT3, 11)) == u"無")
            Put(card, kN3, 11, 0.0, hooks);
    } else if (i == 14) {
        ZpfYousekiKouho(card);
    } else if (i == 26) {
        card.setText("lblSonota_T01_4", 0, card.text(kT3, 26));
        card.setText("lblSonota_T01_5", 0, card.text(kT3, 26));
    } else if (i == 25) {
        // Set both ways on each change, so the panel goes away again once the quote is removed.
        // Index 1 of the same panel array belongs to ZpfCheckKinsetuKyori.
        card.setVisible({QStringLiteral("MsgPanel_T01_2"), 6}, HasZenkakuQuote(card.text(kT3, 25)));
    }
}

// Numbers 8, 9, 10 and 20 are what ZpfYousekiKouho reads from this array, 18 and 19 what
// ZpfKenpeiKouho reads. The map hook may be unset and is tested before the call.
void numberChanged3(CardBuffer &card, int i, const T01EntryHooks &hooks) {
    if (i == 8 || i == 9 || i == 10 || i == 20)
        ZpfYousekiKouho(card);
    else if (i == 18 || i == 19)
        ZpfKenpeiKouho(card);
    else if ((i == 27 || i == 28) && hooks.mapRefresh)
        hooks.mapRefresh();
}

} // namespace

namespace entry {

// Only the two text arrays have lists; a number input or an input of another page gets nullopt.
std::optional<T01ListRequest> ListForLower(const CardAddress &input) {
    if (input.array == kT2)
        return RequestFrom(kText2Lists, input.index);
    if (input.array == kT3)
        return RequestFrom(kText3Lists, input.index);
    return std::nullopt;
}

T01DoubleClickResult DoubleClickLower(CardBuffer &card, const CardAddress &input, const T01EntryHooks &hooks) {
    if (input.array == kT2) {
        // Shared state of the pick list, set before the click is handled and left set whatever the
        // result. The two pages use different names, SI_T01 here and SI_T01_3 for page 3.
        pickList().gszPickListCaller = QStringLiteral("SI_T01");
        return doubleClick(card, input, 2, kText2Coded, kText2Lists, hooks);
    }
    if (input.array == kT3) {
        pickList().gszPickListCaller = QStringLiteral("SI_T01_3");
        return doubleClick(card, input, 3, kText3Coded, kText3Lists, hooks);
    }
    return {};
}

// An input outside the four arrays of these pages gets an empty array name and index -1.
CardAddress EnterTargetLower(const CardAddress &input) {
    if (input.array == kT2)
        return EnterFrom(kText2Enter, input);
    if (input.array == kN2)
        return EnterFrom(kNumber2Enter, input);
    if (input.array == kT3)
        return EnterFrom(kText3Enter, input);
    if (input.array == kN3)
        return EnterFrom(kNumber3Enter, input);
    return {QString(), -1};
}

// The texts of page 2 have no change rule, so a change there passes through without effect.
void ChangedLower(CardBuffer &card, const CardAddress &input, const T01EntryHooks &hooks) {
    if (input.array == kN2) {
        // Called for any number of page 2, as the check reads all distances again and rebuilds the
        // whole message.
        ZpfCheckKinsetuKyori(card);
        if (input.index == 0 || input.index == 1)
            ZpfYousekiKouho(card);
    } else if (input.array == kT3) {
        textChanged3(card, input.index, hooks);
    } else if (input.array == kN3) {
        numberChanged3(card, input.index, hooks);
    }
}

} // namespace entry

// Values below 50 pass untested, so a distance of 0 raises no message. From 50 on the value must
// equal its rounded form exactly; by the rule in the message 120 passes and 123 does not.
bool IsRoundTwoDigits(double value) {
    return value < 50 || value == RoundTwoDigits(value);
}

void ZpfCheckKinsetuKyori(CardBuffer &card) {
    QStringList labels;
    for (const Distance &d : kDistances)
        if (!IsRoundTwoDigits(card.number(kN2, d.index)))
            labels << QString::fromUtf8(d.label);
    // Once the last wrong distance is corrected, the panel of the earlier check has to be hidden.
    if (labels.isEmpty()) {
        card.setVisible({QStringLiteral("MsgPanel_T01_2"), 1}, false);
        return;
    }
    static const QStringList kLines{QStringLiteral("対象地の鉄道その他の"),     QStringLiteral("主要な交通施設との"),
                                    QStringLiteral("接近の状況の道路距離は、"), QStringLiteral("50m以上-100m未満上1桁"),
                                    QStringLiteral("　(2桁目を四捨五入)"),      QStringLiteral("100m以上-上2桁"),
                                    QStringLiteral("　(3桁目を四捨五入)"),      QStringLiteral("を入力してください！")};
    const QString crlf = QStringLiteral("\r\n");
    // One line for each failing distance, then the eight fixed lines. If 2 and 12 fail, the
    // caption has ten lines, with <最寄り駅> first and <最寄り幹線道路> second.
    const QString caption = labels.join(crlf) + crlf + kLines.join(crlf);
    ShowPanel(card, QStringLiteral("MsgPanel_T01_2"), 1, caption);
}

// Compares number 19 with a candidate made from number 18. With 60 in 18, fire text 準防 and an open
// frontage the candidate is 80: 80 in number 19 shows nothing, 70 shows the panel with 80.
void ZpfKenpeiKouho(CardBuffer &card) {
    const CardAddress panel{QStringLiteral("MsgPanel_T01_3"), 0};
    // Hidden first, so that each early return below leaves no old message standing.
    card.setVisible(panel, false);
    const QString fire = Trim(card.text(kT3, 24));
    const QString frontage = Trim(card.text(kT3, 4));
    const bool fireDistrict = fire == u"防火" || fire == u"準防";
    // Anything but these two texts counts as open, an empty text included.
    const bool open = frontage != u"中間画地" && frontage != u"無道路地";
    const double designated = card.number(kN3, 18);
    const double base = card.number(kN3, 19);
    // With both numbers 0 there is nothing to compare.
    if (designated == 0 && base == 0)
        return;
    double candidate = 0;
    QString text;
    if (fireDistrict && open) {
        candidate = designated + 20;
        text = QStringLiteral("防火／準防火地域で接面状況が中間画地または無道路地以外の場合、基準建蔽率　候補値");
    } else if (fireDistrict) {
        candidate = designated + 10;
        text = QStringLiteral("防火地域が防火／準防火の場合、基準建蔽率　候補値");
    } else if (open) {
        candidate = designated + 10;
        text = QStringLiteral("接面状況が中間画地または無道路地以外の場合、基準建蔽率　候補値");
    } else {
        // Neither condition holds, so there is no candidate and number 19 is not judged.
        return;
    }
    if (base != candidate)
        ShowPanel(card, panel.array, panel.index, text + CStr(candidate) + QStringLiteral("％"));
}

// Takes the largest of number 0 on page 2 and numbers 8 to 10 on page 3, and never less than 0.
// Widths of 6, 0, 4 and 8 give 8.
double ZpfMaxDouroFukuin(const CardBuffer &card) {
    double widest = std::max(0.0, card.number(kN2, 0));
    for (int k : {8, 9, 10})
        widest = std::max(widest, card.number(kN3, k));
    return widest;
}

// Rebuilds the label from text 14, the widest road and number 20, so a change to any of these
// inputs has to lead here.
void ZpfYousekiKouho(CardBuffer &card) {
    double width = ZpfMaxDouroFukuin(card);
    card.setText("Label_KYouseki_T01_3", 0, YousekiKouhoText(card.text(kT3, 14), width, card.number(kN3, 20)));
}

} // namespace doza
