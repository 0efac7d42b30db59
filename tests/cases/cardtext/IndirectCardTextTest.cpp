/*
 * Checks how S02 cards are written to, read from and listed out of a card text file, where the
 * layout depends on the file's tag and on a naming flag the caller passes. Round trips start from
 * a card filled through FillCard; the other layouts use hand-made records whose item k is the
 * number k, so a value on the card tells its source position. One stream yields the records in
 * order after its header. The last tests feed short records and texts in number items to fix which
 * input is an error and which is read as 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/IndirectCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardText.h"
#include "cases/cardtext/IncomeCardTextTestSupport.h"
#include "cases/cardtext/IndirectCardText.h"
#include "common/TextFile.h"

namespace doza::test {
namespace indirect_card_text_test {

// Index 0 of both arrays is where a read puts the record's key text and key number, so kTexts and
// kNumbers start them at 1.
const QString kT1 = QStringLiteral("ImT_S02_1");
const QString kN1 = QStringLiteral("ImN_S02_1");
const QString kG4 = QStringLiteral("vaSpread_S02_4");
const QString kKind = QStringLiteral("SSOption_S02_1");
const QString kSize = QStringLiteral("SSOption_S02_3");

// Every place the current layout carries, and the code value 30 of page 1, which it does not.
constexpr IncomeCardRange kTexts[] = {{"ImT_S02_1", 1, 30}, {"ImT_S02_2", 0, 24}, {"ImT_S02_3", 0, 25},
                                {"ImT_S02_4", 0, 3},  {"ImT_S02_6", 0, 2},  {"ImT_S02_7", 0, 0}};
constexpr IncomeCardRange kNumbers[] = {{"ImN_S02_1", 1, 22}, {"ImN_S02_2", 0, 9},  {"ImN_S02_3", 0, 23},
                                  {"ImN_S02_4", 0, 22}, {"ImN_S02_5", 0, 18}, {"ImN_S02_6", 0, 25},
                                  {"ImN_S02_7", 0, 10}, {"ImN_S02_8", 0, 12}};
// Pages 1 to 4 keep the codes distinct: code 29 of page 1 is 10029, code 0 of page 2 is 20000 and
// code 3 of page 4 is 40003, the last item of the record.
constexpr IncomeCardRange kCodes[] = {{nullptr, 1, 30, 1}, {nullptr, 0, 24, 2}, {nullptr, 0, 25, 3}, {nullptr, 0, 3, 4}};
// The tick and text columns of the first grid end at row 7, since its total row 8 holds numbers
// only. The second grid has the same columns in each of its 12 rows.
constexpr CellRange kCells[] = {
    {"vaSpread_S02_4", 1, 7, CardCols({2}), CellKind::Text},
    {"vaSpread_S02_4", 1, 7, CardCols({1}), CellKind::Tick},
    {"vaSpread_S02_4", 1, 8, CardCols({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), CellKind::Number},
    {"vaSpread_S02_8", 1, 12, CardCols({1, 3, 4}), CellKind::Text},
    {"vaSpread_S02_8", 1, 12, CardCols({2, 5}), CellKind::Number},
};
constexpr IncomeCardPlaces kPlaces{kTexts, kNumbers, kCodes, kCells};

class IndirectCardTextTest : public IncomeCardTextFileTest {
protected:
    IndirectCardTextTest() : IncomeCardTextFileTest("SI_S02.TXT") {}

    // The file does not say which naming it follows, so the caller has to. With the wrong flag a
    // tag such as "H10" would be read with another length, 486 items instead of 489.
    CardBuffer readFirst(bool siblingNaming = false) const {
        CardTextReadBack f(file());
        CardBuffer card;
        CardText_Read_S02(card, f.h.tag, f.in, {siblingNaming});
        return card;
    }
};

TEST_F(IndirectCardTextTest, CurrentRecordIsOneLineOf488ItemsAndReadsBackWhole) {
    CardBuffer source;
    ClearIndirectCard(source);
    FillCard(source, kPlaces);
    // Options and ticks are not part of kPlaces, so they are set here and compared one by one
    // after the read. The third option gives "3" in item 3, the first size gives "1" in item 4.
    for (int i = 0; i < 3; ++i)
        source.setNumber(kKind, i, i == 2 ? 1 : 0);
    source.setNumber(kSize, 0, 1);
    source.setNumber(kSize, 1, 0);
    source.setNumber("SSCheck_S02_2", 0, 1);
    ClsTextFile out;
    ASSERT_TRUE(out.WriteOpenText(file(), true));
    CardTextWriter(out).header(CardTextCurrentTag(), 2);
    CardText_Write_S02(source, {U("K-1"), 42}, CardTextCurrentTag(), out);
    // A copy that differs in text 29 only, which the list shows as its fourth cell.
    CardBuffer second = source;
    second.setText(kT1, 29, U("100-0001"));
    CardText_Write_S02(second, {U("K-2"), 7}, U("H18固定"), out); // the tag does not change the layout
    out.CloseText();

    const QStringList l = lines();
    // Header, two records of one line each, and the empty string after the last line end.
    ASSERT_EQ(l.size(), 4);
    const QStringList items = l[1].split(u',');
    ASSERT_EQ(items.size(), 488);
    EXPECT_EQ(l[2].split(u',').size(), 488);
    // Item positions counted from 1. The tick at 37 sits between texts 1 and 2 of ImT_S02_2. A row
    // of the first grid takes 12 items, so row 1 starts at 217, row 2 at 229 and the total row at
    // 217 + 7 * 12 = 301, which has no tick and begins with 83.5. The second grid is split: its
    // texts start at 102, its numbers at 381.
    const std::pair<int, const char *> places[] = {
        {1, "\"K-1\""},   {2, "42"},        {3, "3"},         {4, "1"},         {5, "\"1-1\""},
        {34, "\"1-30\""}, {35, "\"2-0\""},  {37, "1"},        {38, "\"2-2\""},  {61, "\"3-0\""},
        {87, "\"c2r1\""}, {94, "\"4-0\""},  {101, "\"7-0\""}, {102, "\"c1r1\""}, {103, "\"c3r1\""},
        {138, "1001.25"}, {217, "1"},       {218, "13.5"},    {229, "0"},       {301, "83.5"},
        {312, "5000.25"}, {381, "12.5"},    {382, "15.5"},    {405, "10001"},   {433, "10029"},
        {434, "20000"},   {488, "40003"},
    };
    for (const auto &[item, want] : places)
        EXPECT_EQ(items[item - 1], U(want)) << "item " << item;

    CardTextReadBack in(file());
    CardBuffer card;
    ExpectReadWhileLoading(card, indirectCardSession(), [&] { CardText_Read_S02(card, in.h.tag, in.in); });
    EXPECT_EQ(card.text(kT1, 0), U("K-1"));
    EXPECT_EQ(card.number(kN1, 0), 42);
    // The codes of page 1 end with 29 at item 433 and page 2 follows at 434, so the value 10030
    // has no item and is lost on the way.
    EXPECT_EQ(CardDifferences(source, card, kPlaces), QStringList({QStringLiteral("code(30,1)")}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(card.number(kKind, i), i == 2 ? 1 : 0);
    EXPECT_EQ(card.number(kSize, 0), 1);
    EXPECT_EQ(card.number(kSize, 1), 0);
    EXPECT_EQ(card.number("SSCheck_S02_2", 0), 1);
    // Continues on the same stream and card, so the second record has to overwrite the first; a
    // third read runs past the end and throws.
    CardText_Read_S02(card, in.h.tag, in.in);
    EXPECT_EQ(card.text(kT1, 29), U("100-0001"));
    EXPECT_THROW(CardText_Read_S02(card, in.h.tag, in.in), CardTextError);

    // The candidate rows through the table of kinds: 事例番号 and its number, 所在地番, 郵便番号, 評価員, its code.
    const std::vector<CaseCardListRow> rows = FindCaseCardTextKind(U("SI_S02"))->list(file(), {}, nullptr);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kanri1, U("K-1"));
    EXPECT_EQ(rows[0].kanri2, 42);
    // Text 2 and number 4, then texts 6, 29 and 3, and code 3 of page 1.
    EXPECT_EQ(rows[0].cells, QStringList({U("1-2"), U("1004.25"), U("1-6"), U("1-29"), U("1-3"), U("10003")}));
    EXPECT_EQ(rows[1].kanri1, U("K-2"));
    EXPECT_EQ(rows[1].cells[3], U("100-0001"));
}

TEST_F(IndirectCardTextTest, OptionGroupsBothWays) {
    // 宅地区分 (three options) and 規模区分 (two) as written, then each item value read back.
    struct Case {
        int kind[3];
        int size[2];
        const char *items; // items 3 and 4
    } const written[] = {{{0, 0, 0}, {0, 0}, "0,0"}, {{1, 0, 0}, {1, 0}, "1,1"}, {{0, 1, 0}, {0, 1}, "2,2"},
                         {{0, 0, 1}, {1, 1}, "3,2"}};
    // In both groups the last selected option decides: the sizes {1, 1} are written as 2.
    for (const Case &c : written) {
        CardBuffer card;
        ClearIndirectCard(card);
        for (int i = 0; i < 3; ++i)
            card.setNumber(kKind, i, c.kind[i]);
        for (int i = 0; i < 2; ++i)
            card.setNumber(kSize, i, c.size[i]);
        const QStringList items = writtenItems([&](ClsTextFile &out) {
            CardText_Write_S02(card, {U("A"), 1}, CardTextCurrentTag(), out);
        });
        EXPECT_EQ(items.mid(2, 2).join(u','), U(c.items));
    }
    // Takes the record the last round of the loop above left in the file and varies only its two
    // option items.
    QStringList items = lines()[1].split(u',');
    for (int value = 0; value <= 4; ++value) {
        items[2] = QString::number(value);
        items[3] = QString::number(value);
        writeRaw(U("\"固定2024\",1\r\n") + items.join(u',') + U("\r\n"));
        const CardBuffer read = readFirst();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(read.number(kKind, i), value == i + 1 ? 1 : 0) << "value " << value << " option " << i;
        // There are two sizes, so the value 3 selects the third option of the first group but no
        // size.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(read.number(kSize, i), value == i + 1 ? 1 : 0) << "value " << value << " size " << i;
    }
}

// Files of every tag and naming, made by hand: each record has its layout's length, and the list reads both
// records in step.
TEST_F(IndirectCardTextTest, EveryTagAndNamingHasItsRecordLength) {
    struct Case {
        const char *tag;
        bool sibling;
        int count;
    } const cases[] = {
        {"H10", false, 489},     {"H11", false, 489},       {"H16", false, 489},      {"H20", false, 489},
        {"H23KO", false, 489},   {"KO2023", false, 489},    {"CO2022", false, 489},   {"H15rivuvi", false, 515},
        {"H18固定", false, 516}, {"H24固定", false, 488},   {"H27固定", false, 488},  {"固定2021", false, 488},
        {"固定2024", false, 488}, {"H10", true, 486},       {"H11", true, 488},       {"KO2023", true, 486},
        {"H22CO", true, 486},    {"固定2024", true, 488},
    };
    for (const Case &c : cases) {
        // The same tag can have two lengths: "H10" takes 489 items, or 486 under the sibling
        // naming. A wrong length would shift the start of the second record, and its keys would no
        // longer be "K2" and 2.
        writeTwoNumbered(c.tag, c.count);
        ExpectTwoNumberedRows(ListS02File(file(), {c.sibling}), U(c.tag) + QString::number(c.sibling));
    }
}

TEST_F(IndirectCardTextTest, OlderLayoutsPutEachItemInItsPlace) {
    const auto num = [](double v) { return QString::number(v); };
    {
        // H18固定 of this system: 印刷所在, 郵便検索, 郵便番号 in this order; codes 28-30 of page 1 carried.
        writeRaw(U("\"H18固定\",1\r\n") + NumberedRecord(U("K"), 516));
        const CardBuffer c = readFirst();
        EXPECT_EQ(c.text(kT1, 27), U("31"));
        EXPECT_EQ(c.text(kT1, 30), U("32"));
        EXPECT_EQ(c.text(kT1, 28), U("33"));
        EXPECT_EQ(c.text(kT1, 29), U("34"));
        EXPECT_EQ(c.text("ImT_S02_2", 0), U("35"));
        EXPECT_EQ(c.number("SSCheck_S02_2", 0), 0); // 37 is no tick
        EXPECT_EQ(c.cell(kG4, 1, 1), U("0"));        // nor is 217
        EXPECT_EQ(c.cell(kG4, 3, 1), U("218"));
        // Triples of code index, page and item. Codes 28 to 30 take items 432 to 434 here, which
        // moves page 2 to 435 and the last code of page 4 to 489.
        const int codes[][3] = {{27, 1, 431}, {28, 1, 432}, {29, 1, 433}, {30, 1, 434}, {0, 2, 435}, {3, 4, 489}};
        for (const auto &[item, page, want] : codes)
            EXPECT_EQ(c.code(item, page), want) << item << "," << page;

        const std::vector<CaseCardListRow> rows = ListS02File(file(), {});
        ASSERT_EQ(rows.size(), 1u);
        // The list must follow the same reordering as the reader: 郵便番号 comes from item 34, not
        // from item 33 next to the other texts.
        EXPECT_EQ(rows[0].cells, QStringList({U("6"), U("141"), U("10"), U("34"), U("7"), U("407")}));
    }
    // The sibling naming: codes 28-30 of page 1 absent (0), except 29 and 30 in a "H11" file.
    struct Case {
        const char *tag;
        int count;
        // Expected code values, 0 where the layout has no item. In "H10" page 2 follows code 27
        // directly, at 432; in "H11" codes 29 and 30 come between, so it starts at 434.
        double code28, code29, code30, page2First;
    } const cases[] = {{"H10", 486, 0, 0, 0, 432}, {"H11", 488, 0, 432, 433, 434}};
    for (const Case &s : cases) {
        writeRaw(U("\"%1\",1\r\n").arg(U(s.tag)) + NumberedRecord(U("K"), s.count));
        const CardBuffer c = readFirst(true);
        EXPECT_EQ(c.text(kT1, 30), U("32")) << s.tag;
        EXPECT_EQ(num(c.code(27, 1)), U("431")) << s.tag;
        EXPECT_EQ(c.code(28, 1), s.code28) << s.tag;
        EXPECT_EQ(c.code(29, 1), s.code29) << s.tag;
        EXPECT_EQ(c.code(30, 1), s.code30) << s.tag;
        EXPECT_EQ(c.code(0, 2), s.page2First) << s.tag;
    }
}

TEST_F(IndirectCardTextTest, RecordEndingEarlyIsAnError) {
    // One missing item is enough: the second record has 487 of 488. Listing throws for the whole
    // file, though the first record can still be read alone.
    writeRaw(U("\"固定2024\",2\r\n") + NumberedRecord(U("K1"), 488) + NumberedRecord(U("K2"), 487));
    EXPECT_THROW(ListS02File(file(), {}), CardTextError);
    CardTextReadBack f(file());
    CardBuffer card;
    CardText_Read_S02(card, f.h.tag, f.in);
    EXPECT_THROW(CardText_Read_S02(card, f.h.tag, f.in), CardTextError);
    // The session must not stay in the loading state after a read that threw.
    EXPECT_EQ(indirectCardSession().loading, 0);
    // A negative count is treated like an empty file and gives no rows, not an error.
    writeRaw(U("\"固定2024\",-1\r\n"));
    EXPECT_TRUE(ListS02File(file(), {}).empty());
}

// Number items read a text as 0, but the integer items and the code values of the current layout are numbers
// only: a text there stops the reading and the list, as a damaged record.
TEST_F(IndirectCardTextTest, TextInAnIntegerOrCurrentCodeItemIsADamagedRecord) {
    struct Case {
        const char *tag;
        int count;
        // Position counted from 1 of the item that is replaced by a quoted text.
        int item;
        bool damaged;
    } const cases[] = {
        {"固定2024", 488, 3, true},   {"固定2024", 488, 4, true},  {"固定2024", 488, 37, true},
        {"固定2024", 488, 217, true}, {"固定2024", 488, 405, true}, {"固定2024", 488, 488, true},
        {"H18固定", 516, 405, false}, {"H18固定", 516, 37, true},  {"固定2024", 488, 138, false},
        {"固定2024", 488, 218, false},
    };
    // Item 405 is the first code: a text there is damage in "固定2024" but accepted in "H18固定",
    // while the tick at 37 rejects it in both. Items 138 and 218 are plain numbers and accept it.
    for (const Case &c : cases) {
        // trimmed() drops the line end NumberedRecord appends, which would otherwise stay in the
        // last item and be followed by the one added below.
        QStringList items = NumberedRecord(U("K"), c.count).trimmed().split(u',');
        items[c.item - 1] = U("\"abc\"");
        writeRaw(U("\"%1\",1\r\n").arg(U(c.tag)) + items.join(u',') + U("\r\n"));
        const QString what = U(c.tag) + QString::number(c.item);
        if (c.damaged) {
            EXPECT_THROW(readFirst(), CardTextError) << what.toStdString();
            // The list has to reject the same records as the reader, even for items it does not
            // show, such as 488.
            EXPECT_THROW(ListS02File(file(), {}), CardTextError) << what.toStdString();
        } else {
            EXPECT_EQ(ListS02File(file(), {}).size(), 1u) << what.toStdString();
        }
    }
    // An empty item is no text: it reads as 0 there too.
    QStringList items = NumberedRecord(U("K"), 488).trimmed().split(u',');
    // Empties item 405, code 1 of page 1, and below it the tick item 37. An empty item still takes
    // its place, so code 2 is read from item 406 as before.
    items[404] = QString();
    items[36] = QString();
    writeRaw(U("\"固定2024\",1\r\n") + items.join(u',') + U("\r\n"));
    const CardBuffer card = readFirst();
    EXPECT_EQ(card.code(1, 1), 0);
    EXPECT_EQ(card.code(2, 1), 406);
    EXPECT_EQ(card.number("SSCheck_S02_2", 0), 0);
}

} // namespace indirect_card_text_test
} // namespace doza::test
