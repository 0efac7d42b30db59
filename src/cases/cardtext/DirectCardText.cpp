/*
 * Holds the record of the direct card as three constant tables, one per line, and binds them with
 * the card's session, clearing function and list cells into one descriptor. The public functions
 * hand that descriptor to the shared income-card routines, which do the writing, reading and
 * listing. Tag tests place every tag in exactly one of three layout families and choose the rows
 * that apply. Row order is file order, so moving a row or widening a test shifts the items that
 * follow.
 */
#include "cases/cardtext/DirectCardText.h"

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CardTextLayout.h"
#include "cases/cardtext/IncomeCardTextRows.h"

namespace doza {

namespace {

using S = CardTextSource;

// The three layout families: the H22 layout, the sibling system's layout and this system's layout, whose tail
// grows with the tag.
bool H22(const CardTextContext &c) {
    // The match is exact: "H22CO" does not belong here but to the sibling family.
    return CardTextTagIs(c, u"H22");
}
bool Sibling(const CardTextContext &c) {
    for (const char16_t *t : {u"H23KO", u"H22CO", u"H26CO", u"H29CO", u"H31KO", u"KO2023"})
        if (CardTextTagIs(c, t))
            return true;
    return false;
}
// This family is defined by exclusion, so a tag that is not named in the two tests above is
// treated as one of this system's own.
bool Current(const CardTextContext &c) {
    return !H22(c) && !Sibling(c);
}
// Current and Older are exact opposites. Where the table lists alternatives under the two, one
// side applies and the other does not, so the same items are never read twice.
bool Older(const CardTextContext &c) {
    return !Current(c);
}
bool NotSibling(const CardTextContext &c) {
    return !Sibling(c);
}
// "H18固定" is named by itself because it has the ratio item without the income items that follow
// from "H24固定" on. Whatever passes WithIncome also passes this test, so the tail only ever grows
// at its end.
bool WithRatio(const CardTextContext &c) {
    return Current(c) && (CardTextTagIs(c, u"H18固定") || CardTextTagAtLeast(c.tag, u"H24固定"));
}
bool WithIncome(const CardTextContext &c) {
    return Current(c) && CardTextTagAtLeast(c.tag, u"H24固定");
}
// The family test is needed as well as the ordering, since tags of this system are also compared
// with sibling tags, as in the tests below, and may reach "H26CO" without carrying the pair.
bool SiblingPair(const CardTextContext &c) {
    return Sibling(c) && CardTextTagAtLeast(c.tag, u"H26CO");
}
// H22 sorts before both, so these hold in the current and the sibling layouts alike.
bool WithDistrict2(const CardTextContext &c) {
    return CardTextTagAtLeast(c.tag, u"H29CO");
}
// "H31KO" comes after "H29CO", so a tag with the third line also has the second. In this system's
// layouts the record ends at item 332, 334 or 338 once the income items are present.
bool WithPage6Tail(const CardTextContext &c) {
    return CardTextTagAtLeast(c.tag, u"H31KO");
}

constexpr const char *T1 = "ImT_S01_1";
constexpr const char *T2 = "ImT_S01_2";
constexpr const char *T3 = "ImT_S01_3";
constexpr const char *T5 = "ImT_S01_5";
constexpr const char *N1 = "ImN_S01_1";
constexpr const char *N2 = "ImN_S01_2";
constexpr const char *N3 = "ImN_S01_3";
constexpr const char *N4 = "ImN_S01_4";
constexpr const char *N5 = "ImN_S01_5";
constexpr const char *N6 = "ImN_S01_6";
// Several rows of the table visit this grid, each with its own columns. Cells outside the masks of
// a layout's rows are not changed by the reading.
constexpr const char *G = "vaSpread_S01_3";
constexpr const char *Ticks = "SSCheck_S01_2";

// Eleven columns. With the tick column, rows 1 to 7 give 7 × 12 = 84 items and row 8 without it
// gives 11, which makes the 95 items 124 to 218. Columns 2, 5 and 8 are left out because other
// masks carry them.
constexpr unsigned kNumberCols = CardCols({3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15});
// A tick column has to be in both `cols` and `tickCols`: the first decides whether the cell is
// visited at all, the second only how its item is converted.
constexpr unsigned kTick = CardCols({1});

// Line 1 in file order; the comments give the items of the current layout (338 items on three lines).
constexpr CardTextField kLine1[] = {
    {S::KeyText, T1, 0, 0},                                   // 1 管理１
    {S::KeyNumber, N1, 0, 0},                                 // 2 管理２
    {S::Options, "SSOption_S01_1", 0, 2},                     // 3 宅地区分
    {S::Text, T1, 1, 16, Current},                            // 4-19
    {S::Text, T1, 1, 4, Older},                               // no 用途1 and 構造1
    {S::Text, T1, 6, 6, Older},                               //
    {S::Text, T1, 8, 16, Older},                              //
    {S::Text, T2, 0, 1},                                      // 20-21 ㎡管理番号1, 事例番号1
    {S::Tick, Ticks, 0, 0},                                   // 22 地域スラッシュ1
    {S::Text, T2, 2, 3},                                      // 23-24
    {S::Tick, Ticks, 1, 1},                                   // 25
    {S::Text, T2, 4, 5},                                      // 26-27
    {S::Tick, Ticks, 2, 2},                                   // 28
    {.source = S::GridText, .array = G, .first = 1, .last = 7, .present = Current, .cols = CardCols({2})}, // 29-35
    {.source = S::GridText, .array = G, .first = 1, .last = 5, .present = Older, .cols = CardCols({2})},
    {S::Skip, nullptr, 1, 7, H22},
    {.source = S::GridText, .array = G, .first = 1, .last = 5, .present = Sibling, .cols = CardCols({5})},
    {S::Text, T3, 1, 2, Sibling},
    {S::Text, T3, 0, 0, Current},                             // 36 その他収入
    {S::Text, T5, 0, 2, Current},                             // 37-39
    {S::Text, T5, 0, 0, Older},                               // no 貸倒れ準備金
    {S::Text, T5, 2, 2, Older},                               //
    {S::Text, "ImT_S01_6", 0, 0},                             // 40 備考
    {S::Number, N1, 1, 22, Current},                          // 41-62
    {S::Number, N1, 1, 5, Older},                             // without 6, 8, 9 and 12
    {S::Number, N1, 7, 7, Older},                             //
    {S::Number, N1, 10, 11, Older},                           //
    {S::Number, N1, 13, 22, Older},                           //
    {S::Number, N2, 0, 47},                                   // 63-110
    {S::Number, N3, 0, 12, NotSibling},                       // 111-123
    {S::Number, N3, 0, 31, Sibling},                          //
    {S::Skip, nullptr, 1, 16, H22},                           //
    // 124-218: rows 1-7 with the 基準階 tick, then row 8 (計)
    {.source = S::GridNumber, .array = G, .first = 1, .last = 7, .present = Current, .cols = kTick | kNumberCols,
     .tickCols = kTick},
    {.source = S::GridNumber, .array = G, .first = 1, .last = 5, .present = H22, .cols = kTick | kNumberCols,
     .tickCols = kTick},
    {.source = S::GridNumber, .array = G, .first = 1, .last = 5, .present = Sibling,
     .cols = CardCols({1, 8}) | kNumberCols, .tickCols = CardCols({1, 8}), .tickOne = true},
    {.source = S::GridNumber, .array = G, .first = 8, .last = 8, .cols = kNumberCols},
    {S::Number, N4, 0, 18, NotSibling},                       // 219-237
    {S::Number, N4, 0, 22, Sibling},                          //
    {S::Skip, nullptr, 1, 4, H22},                            //
    {S::Number, N5, 0, 24, Current},                          // 238-262
    {S::Number, N5, 0, 13, Older},                            // without 14-17
    {S::Number, N5, 18, 24, Older},                           //
    {S::Number, N6, 0, 10},                                   // 263-273
    {S::Code, nullptr, 1, 16, Current, false, 0, 1},          // 274-289
    {S::Code, nullptr, 1, 4, Older, false, 0, 1},             //
    {S::Code, nullptr, 6, 6, Older, false, 0, 1},             //
    {S::Code, nullptr, 8, 16, Older, false, 0, 1},            //
    {S::Number, N1, 23, 23, WithRatio},                       // 290 指定建ぺい率
    {S::Number, N1, 24, 24, WithIncome},                      // 291 特例容積率
    {S::Number, N2, 48, 53, WithIncome},                      // 292-297
    // 298-307: per row 収益用途 and the ※1 tick
    {.source = S::GridText, .array = G, .first = 1, .last = 5, .present = WithIncome, .cols = CardCols({5, 8}),
     .tickCols = CardCols({8})},
    {S::Number, N3, 13, 15, WithIncome},                      // 308-310
    {S::Text, T3, 1, 1, WithIncome},                          // 311 共益費の算出根拠
    {S::Number, N3, 16, 17, WithIncome},                      // 312-315
    {S::Number, N3, 29, 29, WithIncome},                      //
    {S::Number, N3, 10, 10, WithIncome},                      //
    {S::Text, T3, 2, 2, WithIncome},                          // 316 貸倒損失の算出根拠
    {S::Number, N3, 18, 20, WithIncome},                      // 317-328
    {S::Number, N3, 30, 31, WithIncome},                      //
    {S::Number, N3, 21, 27, WithIncome},                      //
    {S::Number, N4, 19, 22, WithIncome},                      // 329-332
    {S::Skip, nullptr, 1, 2, SiblingPair},                    // two integers of no meaning here
};
// The text and its code share one test, so the line holds either both items or none.
constexpr CardTextField kLine2[] = {
    {S::Text, T1, 17, 17, WithDistrict2},                     // 333 地域地区2
    {S::Code, nullptr, 17, 17, WithDistrict2, false, 0, 1},   // 334
};
constexpr CardTextField kLine3[] = {
    {S::Number, N6, 11, 14, WithPage6Tail},                   // 335-338
};
// The order here is the order of the lines in the file. The spans refer to the tables above
// without copying them: 332, 2 and 4 items make the 338 of the full layout.
constexpr CardTextLayout kLines[] = {kLine1, kLine2, kLine3};

// The items of a record the candidate list shows from column 4 on.
QStringList ListCells(const CardBuffer &card) {
    // No layout test is needed, because each of these places is carried by all three families: the
    // Older rows leave out texts 5 and 7 and number 6, but keep texts 2, 3 and 6, numbers 4 and 5
    // and code 3. A cell added here has to meet the same condition or be guarded by a test.
    return {card.text(T1, 6), card.text(T1, 2), CardListNumber(card.number(N1, 4)), CardListNumber(card.number(N1, 5)),
            card.text(T1, 3), CardListNumber(card.code(3, 1))};
}

// The initialisers are positional. T1 and N1 are the arrays whose index 0 the key rows of the
// first line fill. The session is given as a function address, so it is not called while this
// object is being initialised.
const IncomeCardText kKind{kLines, &directCardSession, &ClearDirectCard, T1, N1, &ListCells};

} // namespace

// The tag parameter is unnamed and not passed on, so the caller's tag has no influence on the
// layout that is written.
void CardText_Write_S01(const CardBuffer &card, const CaseKey &key, const QString &, ClsTextFile &mainFile) {
    WriteIncomeRecord(kKind, card, key, mainFile);
}

// Unlike the writer, reading depends on the tag: it decides the family and the length of the tail,
// so it must be the tag of the file that is open.
void CardText_Read_S01(CardBuffer &card, const QString &tag, ClsTextFile &mainFile,
                       const CaseCardTextOptions &options) {
    ReadIncomeRecord(kKind, card, tag, mainFile, options);
}

// The descriptor brings ListCells along, so the shared listing can build this card's cells without
// knowing its arrays.
std::vector<CaseCardListRow> ListS01File(const QString &path, const CaseCardTextOptions &options,
                                         CardTextHeader *header) {
    return ListIncomeFile(kKind, path, options, header);
}

} // namespace doza
