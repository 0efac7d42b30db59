/*
 * Describes the record of the land-development card as one constant table and passes it to the
 * shared record functions for writing, reading and listing. Tests on the tag and the naming decide
 * which rows a file's layout has. Reading clears the given card first and runs inside a loading
 * scope, while listing reads each record into a temporary buffer and picks a few values from it.
 */
#include "cases/cardtext/DevelopmentCardText.h"

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CardTextLayout.h"
#include "common/TextFile.h"

namespace doza {

namespace {

using S = CardTextSource;

// The tags that carry the current layout whatever the naming.
bool CurrentLayout(const CardTextContext &c) {
    return CardTextTagIs(c, u"H23KO") || CardTextTagIs(c, u"H22CO") || CardTextTagIs(c, u"KO2023");
}
bool NotCurrentLayout(const CardTextContext &c) {
    return !CurrentLayout(c);
}
// 郵便検索 and 郵便番号 with their codes; of the sibling system's older files only "H11" has them.
bool HasPostcode(const CardTextContext &c) {
    return CurrentLayout(c) || !c.siblingNaming || CardTextTagIs(c, u"H11");
}
// Four tags are named as lacking the last item. A tag that is not named in any of these tests
// counts as having it.
bool HasClass(const CardTextContext &c) {
    return CurrentLayout(c) || !(CardTextTagIs(c, u"H10") || CardTextTagIs(c, u"H11") || CardTextTagIs(c, u"H16") || CardTextTagIs(c, u"H20"));
}
// This test and ClassKept divide HasClass into two parts that cannot both hold, so at most one of
// the two Option rows at the table's end applies and the record never carries the item twice.
bool ClassCleared(const CardTextContext &c) {
    return HasClass(c) && CurrentLayout(c);
}
// Under these tags an item that is neither 2 nor 3 leaves the two options as they stood before the
// row was read.
bool ClassKept(const CardTextContext &c) {
    return HasClass(c) && NotCurrentLayout(c);
}

constexpr const char *T1 = "ImT_Z01_1";
constexpr const char *T2 = "ImT_Z01_2";
constexpr const char *T3 = "ImT_Z01_3";
constexpr const char *N1 = "ImN_Z01_1";
constexpr const char *G0 = "vaSpread_Z01_4(0)";
constexpr const char *G1 = "vaSpread_Z01_4(1)";
constexpr const char *G2 = "vaSpread_Z01_4(2)";
constexpr const char *kClass = "SSOption_Z01_1";

constexpr unsigned kNameCol = 1u << 1;
// Bit n stands for grid column n. Names (column 1) and values (columns 2 and 3) of the same grids
// sit in different places of the record, so each grid has two rows in the table.
constexpr unsigned kValueCols = (1u << 2) | (1u << 3);

// Rows in file order; the comments give the items of the current layout ("固定2024", 376 items).
constexpr CardTextField kZ01[] = {
    {S::KeyText, T1, 0, 0},                                           // 1 管理１
    {S::KeyNumber, N1, 0, 0},                                         // 2 管理２
    {S::Text, T1, 1, 28},                                             // 3-30
    {S::Text, T1, 29, 30, HasPostcode},                               // 31-32 郵便検索, 郵便番号
    {S::Text, T2, 0, 1},                                              // 33-34
    {S::Tick, "SSCheck_Z01_2", 0, 0},                                 // 35 接面道路なし
    {S::Text, T2, 2, 25},                                             // 36-59
    {S::Text, T3, 0, 24},                                             // 60-84
    {S::GridText, G0, 1, 12, nullptr, false, kNameCol},               // 85-96
    {S::GridText, G1, 1, 9, nullptr, false, kNameCol},                // 97-105
    {S::GridText, G2, 1, 7, nullptr, false, kNameCol},                // 106-112
    {S::Text, "ImT_Z01_4", 0, 5},                                     // 113-118
    {S::Number, N1, 1, 45},                                           // 119-163
    {S::Number, "ImN_Z01_2", 0, 8},                                   // 164-172
    {S::Number, "ImN_Z01_3", 0, 16},                                  // 173-189
    {S::Number, "ImN_Z01_4", 0, 15},                                  // 190-205
    {S::GridNumber, G0, 1, 14, nullptr, false, kValueCols},           // 206-233
    {S::GridNumber, G1, 1, 13, nullptr, false, kValueCols},           // 234-259
    {S::GridNumber, G2, 1, 9, nullptr, false, kValueCols},            // 260-277
    {S::Number, "ImN_Z01_5", 0, 16},                                  // 278-294
    {S::Code, nullptr, 1, 28, nullptr, false, 0, 1},                  // 295-322
    {S::Code, nullptr, 29, 30, HasPostcode, false, 0, 1},             // 323-324
    {S::Code, nullptr, 0, 25, nullptr, false, 0, 2},                  // 325-350
    {S::Code, nullptr, 0, 24, nullptr, false, 0, 3},                  // 351-375
    {S::Option, kClass, 2, 3, ClassCleared, false, 0, 0, 2, 3, true}, // 376 事例区分公開
    {S::Option, kClass, 2, 3, ClassKept, false, 0, 0, 2, 3},          //
};

QString NumberCell(double v) {
    return QString::number(v, 'g', 15);
}

// The whole record is read although only a few values are shown, because the next record begins
// right after its last item. The buffer is new for each call, so nothing from the record before
// can show through.
CaseCardListRow ReadZ01ListRow(ClsTextFile &mainFile, const CardTextContext &context) {
    CardBuffer card;
    CardTextReader in(mainFile);
    ReadCardTextRecord(kZ01, card, context, in);
    // The postcode cell stays in the list as an empty text when the layout has none, so that the
    // two cells after it keep their columns.
    return {card.text(T1, 0),
            card.number(N1, 0),
            {card.text(T1, 2), NumberCell(card.number(N1, 4)), card.text(T1, 6),
             HasPostcode(context) ? card.text(T1, 30) : QString(), card.text(T1, 3), NumberCell(card.code(3, 1))}};
}

} // namespace

// The returned span refers to the constant table itself, so it stays valid after the call and owns
// nothing.
CardTextLayout DevelopmentCardTextLayout() {
    return kZ01;
}

void CardText_Write_Z01(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &mainFile) {
    CardTextWriter out(mainFile);
    // With the naming fixed to false, HasPostcode holds for any tag. A reader whose context fails
    // that test would be four items out: two texts and two codes.
    WriteCardTextRecord(kZ01, card, key, {tag, false}, out);
    // Every item, the last one too, is followed by a comma; the records run on one line.
    out.endLine(CardTextWriter::End::None);
}

void CardText_Read_Z01(CardBuffer &card, const QString &tag, ClsTextFile &mainFile,
                       const CaseCardTextOptions &options) {
    // The scope opens before the clearing and lasts until the function is left, also by an
    // exception, so both the clearing and the filling happen while the card counts as loading.
    CardLoadingScope loading(developmentCardSession());
    // Rows that the tag's layout lacks are not touched by the reading, so without this step their
    // inputs would keep the values of the case shown before.
    ClearDevelopmentCard(card);
    CardTextReader in(mainFile);
    ReadCardTextRecord(kZ01, card, {tag, options.siblingNaming}, in);
}

std::vector<CaseCardListRow> ListZ01File(const QString &path, const CaseCardTextOptions &options,
                                         CardTextHeader *header) {
    // The tag is handed to the lambda for the file being listed, while the naming comes from the
    // caller's options; together they select the rows.
    return ListCardTextRows(path, header, [&](ClsTextFile &f, const QString &tag) {
        return ReadZ01ListRow(f, {tag, options.siblingNaming});
    });
}

} // namespace doza
