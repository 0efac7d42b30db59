/*
 * Maps a transaction case to one line of card text through the table kT01, whose rows are switched
 * by predicates on the tag and, for page 1, the sibling naming. Writing, reading into the card and
 * listing all run this table, so a changed row affects all three. Reading may split the location
 * at a hook in mid-record. A second file, when given, carries the road width, one line per record,
 * and is paired with the main file by position, so both must advance together.
 * IsNewAllocationLayout only probes a file's tag and first record.
 */
#include "cases/cardtext/TransactionCardText.h"

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/transaction/CardCommands.h"
#include "common/SettingsRecord.h"
#include "common/TextFile.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"

namespace doza {

namespace {

using S = CardTextSource;

// The tag groups of the transaction layouts.
bool NewTag(const CardTextContext &c) {
    // ExtendedTag, ThirdPageTag, Texts35 and CodesNew build on this group, so a tag added here
    // changes all of them at once.
    return CardTextTagAtLeast(c.tag, u"H24固定") || CardTextTagIs(c, u"H23KO") || CardTextTagIs(c, u"H22CO") || CardTextTagIs(c, u"固定2021");
}
// Adds "H20", which carries numbers 14-22 of N4 and N5 and code 5 of pages 4 and 5, but none of
// the NewTag rows.
bool ExtendedTag(const CardTextContext &c) {
    return NewTag(c) || CardTextTagIs(c, u"H20");
}
// Chooses between codes 0-27 and 0-25 of page 3, 28 items or 26. NotThirdPageTag is the exact
// opposite, so one of the two rows applies to each tag.
bool ThirdPageTag(const CardTextContext &c) {
    return NewTag(c) || CardTextTagIs(c, u"H16") || CardTextTagIs(c, u"H18固定") || CardTextTagIs(c, u"H20");
}
bool NotThirdPageTag(const CardTextContext &c) {
    return !ThirdPageTag(c);
}
// Matched whole and taken out of ModernTag. Of the rows after the split hook, these two tags have
// only the first, 所在地番カナ, through FullOrShortTag.
bool SiblingShortTag(const CardTextContext &c) {
    return CardTextTagIs(c, u"H31KO1") || CardTextTagIs(c, u"KO2023");
}
bool ModernTag(const CardTextContext &c) {
    return (CardTextTagAtLeast(c.tag, u"H24固定") || CardTextTagIs(c, u"固定2021")) && !SiblingShortTag(c);
}
// A step within ModernTag: "H24固定" passes there but fails here, so its record ends with item 494,
// while "H27固定" goes on to the last item.
bool FullTag(const CardTextContext &c) {
    return ModernTag(c) && (CardTextTagAtLeast(c.tag, u"H27固定") || CardTextTagIs(c, u"固定2021"));
}
bool FullOrShortTag(const CardTextContext &c) {
    return FullTag(c) || SiblingShortTag(c);
}
bool NotH10H11(const CardTextContext &c) {
    return !CardTextTagIs(c, u"H10") && !CardTextTagIs(c, u"H11");
}
bool NotH10H11H16(const CardTextContext &c) {
    return NotH10H11(c) && !CardTextTagIs(c, u"H16");
}

// The variants of the page-1 texts: 35 for a new tag or the sibling naming; 36 with the 34th set aside for
// "H18固定"; else 36.
bool Texts35(const CardTextContext &c) {
    // The sibling naming puts any tag in this group, "H18固定" included. The other two variants
    // start from its negation, so exactly one of the three matches.
    return NewTag(c) || c.siblingNaming;
}
bool TextsH18(const CardTextContext &c) {
    return !Texts35(c) && CardTextTagIs(c, u"H18固定");
}
bool Texts36(const CardTextContext &c) {
    return !Texts35(c) && !CardTextTagIs(c, u"H18固定");
}
// The variants of the page-1 code values: 1-32, 34, 35 for a new tag; 1-32, 35, 36 in the sibling naming; else 1-36.
bool CodesNew(const CardTextContext &c) {
    return NewTag(c);
}
// A new tag outranks the sibling naming. Both take 34 items here: new tags leave out codes 33 and
// 36, this group 33 and 34.
bool CodesSibling(const CardTextContext &c) {
    return !NewTag(c) && c.siblingNaming;
}
bool CodesOwn(const CardTextContext &c) {
    return !NewTag(c) && !c.siblingNaming;
}

// Bit n stands for column n: 2 + 8 + 16 = 26 selects columns 1, 3 and 4, which over 12 rows gives
// 36 items (96-131). kNumberCols holds columns 2 and 5, so no column is stored both as text and as
// number.
constexpr unsigned kTextCols = (1u << 1) | (1u << 3) | (1u << 4);
constexpr unsigned kNumberCols = (1u << 2) | (1u << 5);
// Its row has no condition and takes no item: the numbering runs from 494 to 495 across it.
constexpr int kSplitHook = 1;

constexpr const char *T1 = "ImT_T01_1";
constexpr const char *T2 = "ImT_T01_2";
constexpr const char *T3 = "ImT_T01_3";
constexpr const char *N1 = "ImN_T01_1";
constexpr const char *N2 = "ImN_T01_2";
constexpr const char *N3 = "ImN_T01_3";
constexpr const char *N4 = "ImN_T01_4";
constexpr const char *N5 = "ImN_T01_5";
constexpr const char *G4 = "vaSpread_T01_4";
constexpr const char *G5 = "vaSpread_T01_5";

// Rows in file order; the comments give the items of the current layout ("固定2024", 663 items).
constexpr CardTextField kT01[] = {
    {S::KeyText, T1, 0, 0},                                                // 1 管理１
    {S::KeyNumber, N1, 0, 0},                                              // 2 管理２
    {S::Option, "SSOption_T01_1", 0, 1, nullptr, false, 0, 0, 1, 2, true}, // 3 規模区分
    {S::Text, T1, 1, 35, Texts35},                                         // 4-38
    {S::Text, T1, 1, 33, TextsH18},                                        //
    {S::Skip, nullptr, 1, 1, TextsH18},                                    //
    {S::Text, T1, 34, 35, TextsH18},                                       //
    {S::Text, T1, 1, 36, Texts36},                                         //
    {S::Text, T2, 0, 1},                                                   // 39-40
    {S::Tick, "SSCheck_T01_2", 0, 0},                                      // 41 接面道路なし
    {S::Text, T2, 2, 24},                                                  // 42-64
    {S::Text, T3, 0, 24},                                                  // 65-89
    {S::Text, T3, 27, 27, NotH10H11},                                      // 90 自然公園法
    {S::Text, T3, 25, 26},                                                 // 91-92
    {S::Text, "ImT_T01_4", 5, 5, NotH10H11H16, true},                      // 93
    {S::Text, "ImT_T01_5", 5, 5, NotH10H11H16, true},                      // 94
    {S::Tick, "SSCheck_T01_4", 0, 0},                                      // 95 建付減価
    {S::GridText, G4, 1, 12, nullptr, false, kTextCols},                   // 96-131
    {S::GridText, G5, 1, 12, nullptr, false, kTextCols},                   // 132-167
    {S::Number, N1, 1, 35},                                                // 168-202
    {S::Number, N2, 0, 9},                                                 // 203-212
    {S::Number, N3, 0, 23},                                                // 213-236
    {S::Number, N4, 0, 13},                                                // 237-250
    {S::Number, N4, 14, 22, ExtendedTag, true},                            // 251-259
    {S::GridNumber, G4, 1, 12, nullptr, false, kNumberCols},               // 260-283
    {S::Number, N5, 0, 9},                                                 // 284-293
    {S::Number, N5, 14, 22, ExtendedTag, true},                            // 294-302
    {S::GridNumber, G5, 1, 12, nullptr, false, kNumberCols},               // 303-326
    {S::Code, nullptr, 1, 32, CodesNew, false, 0, 1},                      // 327-358
    {S::Code, nullptr, 34, 35, CodesNew, false, 0, 1},                     // 359-360
    {S::Code, nullptr, 1, 32, CodesSibling, false, 0, 1},                  //
    {S::Code, nullptr, 35, 36, CodesSibling, false, 0, 1},                 //
    {S::Code, nullptr, 1, 36, CodesOwn, false, 0, 1},                      //
    {S::Code, nullptr, 0, 24, nullptr, false, 0, 2},                       // 361-385
    {S::Code, nullptr, 0, 27, ThirdPageTag, false, 0, 3},                  // 386-413
    {S::Code, nullptr, 0, 25, NotThirdPageTag, false, 0, 3},               //
    {S::Code, nullptr, 5, 5, ExtendedTag, true, 0, 4},                     // 414
    {S::Code, nullptr, 5, 5, ExtendedTag, true, 0, 5},                     // 415
    {S::Option, "SSOption_T01_1", 2, 3, NewTag, false, 0, 0, 2, 3},        // 416 事例区分公開
    {S::Text, T1, 36, 44, NewTag},                                         // 417-425
    {S::Code, nullptr, 36, 44, NewTag, false, 0, 1},                       // 426-434
    {S::Number, N1, 36, 46, NewTag},                                       // 435-445
    {S::Text, T3, 28, 35, NewTag},                                         // 446-453
    {S::Code, nullptr, 28, 35, NewTag, false, 0, 3},                       // 454-461
    {S::Number, N3, 24, 25, NewTag},                                       // 462-463
    {S::Reserved, nullptr, 1, 6, ModernTag},                               // 464-469
    {S::CodeNz, nullptr, 44, 49, ModernTag, false, 0, 6},                  // 470-475
    {S::Text, "ImT_T01_4", 5, 5, ModernTag},                               // 476 路線価和暦
    {S::Value, N4, 14, 15, ModernTag},                                     // 477-478
    {S::Value, N4, 17, 22, ModernTag},                                     // 479-484
    {S::Text, "ImT_T01_5", 5, 5, ModernTag},                               // 485 路線価和暦見込
    {S::Value, N5, 14, 15, ModernTag},                                     // 486-487
    {S::Value, N5, 17, 22, ModernTag},                                     // 488-493
    {S::Value, N3, 26, 26, ModernTag},                                     // 494 特例容積率
    {S::Hook, nullptr, kSplitHook, kSplitHook},                            // the location split
    {S::Text, T1, 45, 45, FullOrShortTag},                                 // 495 所在地番カナ
    {S::Value, N3, 27, 28, FullTag},                                       // 496-497
    {S::Tick, "SSCheck_T01_3", 0, 0, FullTag},                             // 498 確定フラグ
    {S::Text, T1, 61, 61, FullTag},                                        // 499
    {S::Value, N3, 29, 29, FullTag},                                       // 500
    {S::Text, T1, 46, 50, FullTag},                                        // 501-505
    {S::Text, T3, 36, 39, FullTag},                                        // 506-509
    {S::Text, T1, 62, 62, FullTag},                                        // 510
    {S::Text, T1, 51, 54, FullTag},                                        // 511-514
    {S::Text, T1, 63, 63, FullTag},                                        // 515
    {S::Text, T1, 55, 55, FullTag},                                        // 516
    {S::Text, T2, 25, 27, FullTag},                                        // 517-519
    {S::Text, T2, 38, 38, FullTag},                                        // 520
    {S::Text, T2, 29, 29, FullTag},                                        // 521
    {S::Text, T2, 28, 28, FullTag},                                        // 522
    {S::Text, T2, 30, 37, FullTag},                                        // 523-530
    {S::Text, T3, 40, 64, FullTag},                                        // 531-555
    {S::Text, T1, 56, 60, FullTag},                                        // 556-560
    {S::Value, N1, 47, 68, FullTag},                                       // 561-582
    {S::Value, N2, 10, 15, FullTag},                                       // 583-588
    {S::Value, N3, 30, 42, FullTag},                                       // 589-601
    {S::Code, nullptr, 46, 63, FullTag, false, 0, 1},                      // 602-619
    {S::Code, nullptr, 25, 38, FullTag, false, 0, 2},                      // 620-633
    {S::Code, nullptr, 35, 64, FullTag, false, 0, 3},                      // 634-663
};

} // namespace

CardTextLayout TransactionCardTextLayout() {
    return kT01;
}

void CardText_Write_T01(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &mainFile,
                        ClsTextFile *roadWidth) {
    CardTextWriter out(mainFile);
    WriteCardTextRecord(kT01, card, key, {tag, false}, out);
    out.endLine();
    // No row of kT01 holds the two road-width values, so without a second file they are not
    // written.
    if (!roadWidth)
        return;
    CardTextWriter width(*roadWidth);
    // The key comes from `key`, not from the card, and fills the two places the reader skips.
    width.text(key.kanri1);
    width.number(key.kanri2);
    width.text(card.text("Cmb_T01_4", 0));
    width.number(card.number("ImN_T01_4", 23));
    width.endLine();
}

void CardText_Read_T01(CardBuffer &card, const QString &tag, ClsTextFile &mainFile, ClsTextFile *roadWidth,
                       const T01ReadOptions &options) {
    // Declared first, so the clear also runs under the loading flag.
    CardLoadingScope loading(transactionCardSession());
    ClearTransactionCard(card);
    const CardTextContext context{tag, options.siblingNaming};
    CardTextReader in(mainFile);
    ReadCardTextRecord(kT01, card, context, in, [&](int hook) {
        // The rows up to item 494 have been read by now. Those after the hook are read later and
        // replace what the split set where they share a field. A choice of 0 leaves the location
        // unsplit.
        if (hook == kSplitHook && options.splitChoice != 0)
            ShozaiBunkatu(card, options.splitChoice);
    });
    // Unless all three conditions hold, no line is taken from the second file.
    if (roadWidth && (ModernTag(context) || CardTextTagIs(context, u"H18固定")) && RoadWidthRuleInForce()) {
        CardTextReader width(*roadWidth);
        // The line's key is passed over, not compared: the n-th line belongs to the n-th record,
        // so both files must be read in step.
        width.skip(2);
        card.setText("Cmb_T01_4", 0, width.next());
        card.setNumber("ImN_T01_4", 23, width.number());
    }
}

// Answers false for a file that cannot be opened and when a CardTextError ends the probe.
bool IsNewAllocationLayout(const QString &path) {
    ClsTextFile f;
    if (!f.ReadOpenText(path))
        return false;
    try {
        const CardTextHeader h = ReadCardTextHeader(f);
        QString joined;
        // Lines are joined without a separator until one ends in a quote and a comma, or the file
        // ends. A line ending in a bare number and a comma does not stop the loop.
        while (!f.EOFText()) {
            const QString line = f.FileReadGetLine();
            joined += line;
            if (line.endsWith(QStringLiteral("\",")))
                break;
        }
        joined.remove(u'"');
        // A closing comma adds an empty last part: 70 items with one give 71 parts and pass, 69
        // give 70 and do not. With nothing after the header there is one empty part, which also
        // fails.
        return CardTextTagAtLeast(h.tag, u"H31KO1") && joined.split(u',').size() > 70;
    } catch (const CardTextError &) {
        return false;
    }
}

// The whole table runs although the row shows few fields, since every item must be consumed to
// reach the next record. The buffer is new on each call, and no split is made.
T01ListRow ReadT01ListRow(ClsTextFile &mainFile, const QString &tag, bool siblingNaming) {
    const CardTextContext context{tag, siblingNaming};
    CardBuffer card;
    CardTextReader in(mainFile);
    ReadCardTextRecord(kT01, card, context, in);
    T01ListRow row;
    row.kanri1 = card.text(T1, 0);
    row.kanri2 = card.number(N1, 0);
    row.caseNo = card.text(T1, 2);
    row.caseNoNumber = card.number(N1, 4);
    row.location = card.text(T1, 6);
    // Text 36 has two roles. With a new tag it comes from item 417 and continues the location: "A"
    // and "1-2" give "A1-2". In a Texts36 layout it is the last of the first page-1 texts and
    // becomes the postcode. NewTag implies Texts35, so it never serves as both.
    const QString lotNo = card.text(T1, 36);
    if (NewTag(context) && !lotNo.isEmpty())
        row.location += lotNo;
    // In this system's older layouts the 36th page-1 text stands where the list shows the postcode.
    row.postcode = Texts36(context) ? lotNo : card.text(T1, 35);
    row.appraiser = card.text(T1, 3);
    row.appraiserCode = card.code(3, 1);
    // Without the sibling naming no row is hidden. With it, either form of the case number is
    // enough: an empty text with number 3 hides the row, an empty text with 0 does not.
    row.hidden = siblingNaming && (!row.caseNo.isEmpty() || row.caseNoNumber != 0);
    return row;
}

std::vector<T01ListRow> ListT01File(const QString &path, bool siblingNaming, CardTextHeader *header) {
    return ListCardTextRows(path, header,
                            [&](ClsTextFile &f, const QString &tag) { return ReadT01ListRow(f, tag, siblingNaming); });
}

} // namespace doza
