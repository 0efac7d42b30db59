#include "cases/cardtext/IndirectCardText.h"

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/IndirectCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CardTextLayout.h"
#include "cases/cardtext/IncomeCardTextRows.h"

namespace doza {

namespace {

using S = CardTextSource;

// Two layouts: the current one from "H24固定" on in this system's own tags, the older one for every other tag,
// the sibling system's included.
bool Current(const CardTextContext &c) {
    return CardTextTagIs(c, u"H24固定") || CardTextTagIs(c, u"H27固定") || CardTextTagAtLeast(c.tag, u"固定2021");
}
bool Older(const CardTextContext &c) {
    return !Current(c);
}
bool Always(const CardTextContext &) {
    return true;
}
// The code values 28-30 of page 1 in an older record: all three in this system's naming; in the sibling
// naming none, but 29 and 30 in a "H11" file.
bool OlderOwnCodes(const CardTextContext &c) {
    return Older(c) && !c.siblingNaming;
}
bool OlderSiblingH11Codes(const CardTextContext &c) {
    return Older(c) && c.siblingNaming && CardTextTagIs(c, u"H11");
}
bool RivuviTail(const CardTextContext &c) {
    return CardTextTagIs(c, u"H15rivuvi");
}
bool H18Tail(const CardTextContext &c) {
    return CardTextTagIs(c, u"H18固定");
}

constexpr const char *T1 = "ImT_S02_1";
constexpr const char *T2 = "ImT_S02_2";
constexpr const char *N1 = "ImN_S02_1";
constexpr const char *G4 = "vaSpread_S02_4";
constexpr const char *G8 = "vaSpread_S02_8";

constexpr unsigned kFloorNumbers = CardCols({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

// Rows in file order; the comments give the items of the current layout (488 items, one line).
constexpr CardTextField kS02[] = {
    {S::KeyText, T1, 0, 0},                                          // 1 管理１
    {S::KeyNumber, N1, 0, 0},                                        // 2 管理２
    // The integer items (options and ticks) and the code values of the current layout are read as numbers
    // only: a text there is a damaged record.
    {.source = S::Options, .array = "SSOption_S02_1", .first = 0, .last = 2, .strictIn = Always}, // 3 宅地区分
    {.source = S::Option, .array = "SSOption_S02_3", .first = 0, .last = 1, .value0 = 1, .value1 = 2,
     .clearFirst = true, .strictIn = Always}, // 4 規模区分
    {S::Text, T1, 1, 30, Current},                                   // 5-34
    {S::Text, T1, 1, 27, Older},                                     // then 印刷所在, 郵便検索, 郵便番号
    {S::Text, T1, 30, 30, Older},                                    //
    {S::Text, T1, 28, 29, Older},                                    //
    {S::Text, T2, 0, 1},                                             // 35-36
    {.source = S::Tick, .array = "SSCheck_S02_2", .first = 0, .last = 0, .strictIn = Always}, // 37 街路接面道路
    {S::Text, T2, 2, 24},                                            // 38-60
    {S::Text, "ImT_S02_3", 0, 25},                                   // 61-86
    {.source = S::GridText, .array = G4, .first = 1, .last = 7, .cols = CardCols({2})}, // 87-93 算出区分
    {S::Text, "ImT_S02_4", 0, 3},                                    // 94-97
    {S::Text, "ImT_S02_6", 0, 2},                                    // 98-100
    {S::Text, "ImT_S02_7", 0, 0},                                    // 101
    {.source = S::GridText, .array = G8, .first = 1, .last = 12, .cols = CardCols({1, 3, 4})}, // 102-137
    {S::Number, N1, 1, 22},                                          // 138-159
    {S::Number, "ImN_S02_2", 0, 9},                                  // 160-169
    {S::Number, "ImN_S02_3", 0, 23},                                 // 170-193
    {S::Number, "ImN_S02_4", 0, 22},                                 // 194-216
    // 217-311: rows 1-7 with the 基準階 tick, then row 8 (計)
    {.source = S::GridNumber, .array = G4, .first = 1, .last = 7, .cols = CardCols({1}) | kFloorNumbers,
     .tickCols = CardCols({1}), .tickOne = true, .strictIn = Always},
    {.source = S::GridNumber, .array = G4, .first = 8, .last = 8, .cols = kFloorNumbers},
    {S::Number, "ImN_S02_5", 0, 18},                                 // 312-330
    {S::Number, "ImN_S02_6", 0, 25},                                 // 331-356
    {S::Number, "ImN_S02_7", 0, 10},                                 // 357-367
    {S::Number, "ImN_S02_8", 0, 12},                                 // 368-380
    {.source = S::GridNumber, .array = G8, .first = 1, .last = 12, .cols = CardCols({2, 5})}, // 381-404
    {.source = S::Code, .first = 1, .last = 29, .present = Current, .page = 1, .strictIn = Current}, // 405-433
    {S::Code, nullptr, 1, 27, Older, false, 0, 1},                   //
    {S::Code, nullptr, 28, 30, OlderOwnCodes, false, 0, 1},          //
    {S::Code, nullptr, 29, 30, OlderSiblingH11Codes, false, 0, 1},   //
    {.source = S::Code, .first = 0, .last = 24, .page = 2, .strictIn = Current}, // 434-458
    {.source = S::Code, .first = 0, .last = 25, .page = 3, .strictIn = Current}, // 459-484
    {.source = S::Code, .first = 0, .last = 3, .page = 4, .strictIn = Current},  // 485-488
    {S::Skip, nullptr, 1, 26, RivuviTail},                           // tails of no meaning here
    {S::Skip, nullptr, 1, 27, H18Tail},                              //
};

constexpr CardTextLayout kLines[] = {kS02};

// The items of a record the candidate list shows from column 4 on.
QStringList ListCells(const CardBuffer &card) {
    return {card.text(T1, 2), CardListNumber(card.number(N1, 4)), card.text(T1, 6), card.text(T1, 29),
            card.text(T1, 3), CardListNumber(card.code(3, 1))};
}

const IncomeCardText kKind{kLines, &indirectCardSession, &ClearIndirectCard, T1, N1, &ListCells};

} // namespace

void CardText_Write_S02(const CardBuffer &card, const CaseKey &key, const QString &, ClsTextFile &mainFile) {
    WriteIncomeRecord(kKind, card, key, mainFile);
}

void CardText_Read_S02(CardBuffer &card, const QString &tag, ClsTextFile &mainFile,
                       const CaseCardTextOptions &options) {
    ReadIncomeRecord(kKind, card, tag, mainFile, options);
}

std::vector<CaseCardListRow> ListS02File(const QString &path, const CaseCardTextOptions &options,
                                         CardTextHeader *header) {
    return ListIncomeFile(kKind, path, options, header);
}

} // namespace doza
