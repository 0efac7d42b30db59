/*
 * Checks writing, reading and listing of S01 records by the position of each value. A card filled
 * through FillCard is written, its raw items are compared with the expected positions, and the
 * file is read back and compared with the source card. Layouts of other tags are fed with records
 * made by hand in which item k holds the number k, so a value found on the card names the item it
 * came from. Records are read one after another from one open stream, with the header's tag handed
 * over at each read. The tests work on a single file per fixture, so lines still needed must be
 * taken before it is written again.
 */
#include <gtest/gtest.h>

#include <set>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/DirectCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardText.h"
#include "cases/cardtext/DirectCardText.h"
#include "cases/cardtext/IncomeCardTextTestSupport.h"
#include "cases/CaseCardStore.h"
#include "common/DbOpener.h"
#include "common/TextFile.h"
#include "platform/db/Database.h"
#include "storage/IncomeCaseDbs.h"

namespace doza::test {
namespace direct_card_text_test {

// Index 0 of kT1 and of kN1 holds the key text and key number of a record that was read. They come
// from the key argument when writing, not from the card, so the ranges below start both arrays at
// 1.
const QString kT1 = QStringLiteral("ImT_S01_1");
const QString kN1 = QStringLiteral("ImN_S01_1");
const QString kG = QStringLiteral("vaSpread_S01_3");
const QString kOption = QStringLiteral("SSOption_S01_1");
const QString kTicks = QStringLiteral("SSCheck_S01_2");

// Every place the current layout carries, and ImN_S01_3(28), which it does not.
constexpr IncomeCardRange kTexts[] = {{"ImT_S01_1", 1, 17}, {"ImT_S01_2", 0, 5}, {"ImT_S01_3", 0, 2},
                                {"ImT_S01_5", 0, 2},  {"ImT_S01_6", 0, 0}};
constexpr IncomeCardRange kNumbers[] = {{"ImN_S01_1", 1, 24}, {"ImN_S01_2", 0, 53}, {"ImN_S01_3", 0, 31},
                                  {"ImN_S01_4", 0, 22}, {"ImN_S01_5", 0, 24}, {"ImN_S01_6", 0, 14}};
// The codes have no array name. On page 1 FillCard gives them 1 * 10000 + i, so code 3 becomes
// 10003 and code 17 becomes 10017.
constexpr IncomeCardRange kCodes[] = {{nullptr, 1, 17, 1}};
// Columns 5 and 8 stop at row 5 because no record carries them further down; a longer range would
// show up as differences after reading back. Row 8 is the total row and has numbers only, neither
// text nor tick.
constexpr CellRange kCells[] = {
    {"vaSpread_S01_3", 1, 7, CardCols({2}), CellKind::Text},
    {"vaSpread_S01_3", 1, 5, CardCols({5}), CellKind::Text},
    {"vaSpread_S01_3", 1, 7, CardCols({1}), CellKind::Tick},
    {"vaSpread_S01_3", 1, 5, CardCols({8}), CellKind::Tick},
    {"vaSpread_S01_3", 1, 8, CardCols({3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15}), CellKind::Number},
};
// Holds spans, not copies, so the four arrays must live as long as this object does.
constexpr IncomeCardPlaces kPlaces{kTexts, kNumbers, kCodes, kCells};

class DirectCardTextTest : public IncomeCardTextFileTest {
protected:
    DirectCardTextTest() : IncomeCardTextFileTest("SI_S01.TXT") {}

    // FillCard reaches only the places in kPlaces. The option and tick inputs stand outside them,
    // so they are set by hand here and have to be compared separately from CardDifferences.
    static CardBuffer filledCard() {
        CardBuffer c;
        ClearDirectCard(c);
        FillCard(c, kPlaces);
        c.setNumber("ImN_S01_3", 10, 3010.25); // carried twice, as items 121 and 315
        // Ticks are the inverse of the options: option 1 alone is selected, which is written as
        // "2" in item 3, while the ticks 1, 0, 1 go to items 22, 25 and 28.
        for (int i = 0; i < 3; ++i) {
            c.setNumber(kOption, i, i == 1 ? 1 : 0);
            c.setNumber(kTicks, i, i == 1 ? 0 : 1);
        }
        return c;
    }

    // The first record of the file, read with the file's tag.
    CardBuffer readFirst() const {
        // The constructor has already consumed the header, so the stream stands at the first item
        // of the first record.
        CardTextReadBack f(file());
        CardBuffer card;
        CardText_Read_S01(card, f.h.tag, f.in);
        return card;
    }
};

// Covers the whole round trip: raw lines and item positions first, then two sequential reads, then
// the list of candidate rows from the same file.
TEST_F(DirectCardTextTest, CurrentRecordIsThreeLinesAndReadsBackWhole) {
    const CardBuffer source = filledCard();
    ClsTextFile out;
    ASSERT_TRUE(out.WriteOpenText(file(), true));
    // The count in the header has to match the two records written below, since the list at the
    // end of this test expects two rows.
    CardTextWriter(out).header(CardTextCurrentTag(), 2);
    CardText_Write_S01(source, {U("K-1"), 42}, U("H24固定"), out); // the tag does not change the layout
    CardBuffer second = filledCard();
    // Replaces "1-6" so that the second row of the list can be told from the first.
    second.setText(kT1, 6, U("店舗"));
    CardText_Write_S01(second, {U("K-2"), 7}, CardTextCurrentTag(), out);
    out.CloseText();

    const QStringList l = lines();
    ASSERT_EQ(l.size(), 8); // header, two records of three lines, nothing after the last line end
    // Stops the test on a wrong length, because the loop below indexes up to items[331]. Splitting
    // at commas works here as no text of the filled card contains one.
    ASSERT_EQ(l[1].split(u',').size(), 332);
    // The second and third lines add 2 and 4 items to the 332 of the first, which makes 338, the
    // length the newest tags have in EveryTagHasItsRecordLength.
    EXPECT_EQ(l[2], U("\"1-17\",10017"));
    EXPECT_EQ(l[3], U("6011.25,6012.25,6013.25,6014.25"));
    const QStringList items = l[1].split(u',');
    // Pairs of item position, counted from 1, and raw text. A floor row takes 12 items, one tick
    // and 11 numbers, so row 1 starts at 124 and row 2 at 136. Row 8 starts at 208 without a tick,
    // hence column 3 comes first: 10 * 8 + 3 + 0.5 = 83.5. Columns 5 and 8 follow as pairs from
    // 298, so the tick of row 2 is item 301.
    const std::pair<int, const char *> places[] = {
        {1, "\"K-1\""},     {2, "42"},          {3, "2"},         {4, "\"1-1\""},     {22, "1"},
        {25, "0"},          {28, "1"},          {29, "\"c2r1\""}, {36, "\"3-0\""},    {41, "1001.25"},
        {121, "3010.25"},   {124, "1"},         {125, "13.5"},    {136, "0"},         {208, "83.5"},
        {274, "10001"},     {290, "1023.25"},   {297, "2053.25"}, {298, "\"c5r1\""},  {299, "1"},
        {301, "0"},         {311, "\"3-1\""},   {314, "3029.25"}, {315, "3010.25"},   {332, "4022.25"},
    };
    for (const auto &[item, want] : places)
        EXPECT_EQ(items[item - 1], U(want)) << "item " << item;

    CardTextReadBack in(file());
    CardBuffer card;
    ExpectReadWhileLoading(card, directCardSession(), [&] { CardText_Read_S01(card, in.h.tag, in.in); });
    EXPECT_EQ(card.text(kT1, 0), U("K-1"));
    EXPECT_EQ(card.number(kN1, 0), 42);
    // FillCard gave this place 3028.25, and as no item carries it, the card read back differs
    // there. A further name in the list would mean that an item was lost or shifted.
    EXPECT_EQ(CardDifferences(source, card, kPlaces), QStringList({QStringLiteral("ImN_S01_3(28)")}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(card.number(kOption, i), i == 1 ? 1 : 0);
        EXPECT_EQ(card.number(kTicks, i), i == 1 ? 0 : 1);
    }

    // Reads onto the card that still holds the first record, so the new key and text must replace
    // the old ones. The third read below finds no record left and throws.
    CardText_Read_S01(card, in.h.tag, in.in);
    EXPECT_EQ(card.text(kT1, 0), U("K-2"));
    EXPECT_EQ(card.text(kT1, 6), U("店舗"));
    EXPECT_THROW(CardText_Read_S01(card, in.h.tag, in.in), CardTextError);

    // The candidate rows through the table of kinds: 用途2, 宅地番号, its two numbers, 評価員 and its code.
    const std::vector<CaseCardListRow> rows = FindCaseCardTextKind(U("SI_S01"))->list(file(), {}, nullptr);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kanri1, U("K-1"));
    EXPECT_EQ(rows[0].kanri2, 42);
    // Texts 6 and 2 of ImT_S01_1, numbers 4 and 5 of ImN_S01_1, then text 3 and code 3 of page 1.
    EXPECT_EQ(rows[0].cells, QStringList({U("1-6"), U("1-2"), U("1004.25"), U("1005.25"), U("1-3"), U("10003")}));
    EXPECT_FALSE(rows[0].hidden);
    EXPECT_EQ(rows[1].kanri1, U("K-2"));
    EXPECT_EQ(rows[1].cells[0], U("店舗"));
}

TEST_F(DirectCardTextTest, OptionItemBothWays) {
    // Option states as written, and what each item value selects when read.
    struct Case {
        int selected[3];
        int item;
    } const written[] = {{{0, 0, 0}, 0}, {{1, 0, 0}, 1}, {{0, 1, 0}, 2}, {{0, 0, 1}, 3}, {{1, 0, 1}, 3}};
    // With several options selected the last one decides: {1, 0, 1} is written as 3.
    for (const Case &c : written) {
        CardBuffer card;
        ClearDirectCard(card);
        for (int i = 0; i < 3; ++i)
            card.setNumber(kOption, i, c.selected[i]);
        QStringList items = writtenItems([&](ClsTextFile &out) {
            CardText_Write_S01(card, {U("A"), 1}, CardTextCurrentTag(), out);
        });
        EXPECT_EQ(items[2], QString::number(c.item));
        // Read back, then with every option selected before: the record's value alone decides.
        for (int value = 0; value <= 4; ++value) {
            // Values 1 to 3 select the option one below them; 0 and 4 match none and leave all
            // three at 0.
            items[2] = QString::number(value);
            const QStringList l = lines();
            // Only the first line of the record is replaced. The other two must go back unchanged,
            // or the record would end early.
            writeRaw(l[0] + U("\r\n") + items.join(u',') + U("\r\n") + l[2] + U("\r\n") + l[3] + U("\r\n"));
            const CardBuffer read = readFirst();
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(read.number(kOption, i), value == i + 1 ? 1 : 0) << "value " << value << " option " << i;
        }
    }
}

// Files of every tag, made by hand: each tag's record has its own length, and the list reads both records
// in step.
TEST_F(DirectCardTextTest, EveryTagHasItsRecordLength) {
    struct Case {
        const char *tag;
        int count;
    } const cases[] = {
        {"H10", 289},      {"H11", 289},      {"H15rivuvi", 289}, {"H16", 289},      {"H19", 289},
        {"H20", 289},      {"H21", 289},      {"H23", 289},       {"H23CO", 289},    {"CO2022", 289},
        {"H18固定", 290},  {"H24固定", 332},  {"H27固定", 332},   {"H30CO", 334},    {"H30KO", 334},
        {"H31KO1", 338},   {"KO2022", 338},   {"固定2021", 338},  {"固定2024", 338}, {"H22", 276},
        {"H23KO", 284},    {"H22CO", 284},    {"H26CO", 286},     {"H29CO", 288},    {"H31KO", 292},
        {"KO2023", 292},
    };
    for (const Case &c : cases) {
        // If a layout took one item too many or too few, the second record would start at the
        // wrong item and its keys would not be "K2" and 2. The items stand on one line here even
        // for tags with 338 items, so the reader must count items and not lines.
        writeTwoNumbered(c.tag, c.count);
        CardTextHeader h;
        const std::vector<CaseCardListRow> rows = ListS01File(file(), {}, &h);
        EXPECT_EQ(h.tag, U(c.tag));
        ExpectTwoNumberedRows(rows, U(c.tag));
    }
}

TEST_F(DirectCardTextTest, OlderLayoutsPutEachItemInItsPlace) {
    struct Expect {
        const char *what;
        QString got;
        const char *want;
    };
    // QString::number prints up to six significant digits and no trailing zeros, so item 46 read
    // as a double compares equal to "46".
    const auto num = [](double v) { return QString::number(v); };
    {
        // H22: no 用途1, 構造1 and 貸倒れ準備金, 7 and 16 and 4 items set aside, rows 1-5 of the floor grid.
        writeRaw(U("\"H22\",1\r\n") + NumberedRecord(U("K"), 276));
        const CardBuffer c = readFirst();
        // Places H22 lacks must come out blank or 0 without moving their neighbours: number 5 is
        // item 46, number 6 is 0, and number 7 is already item 47.
        const Expect e[] = {
            {"宅地番号", c.text(kT1, 2), "5"},         {"分科会", c.text(kT1, 4), "7"},
            {"用途1", c.text(kT1, 5), ""},             {"用途2", c.text(kT1, 6), "8"},
            {"構造1", c.text(kT1, 7), ""},             {"構造2", c.text(kT1, 8), "9"},
            {"有効率の理由", c.text(kT1, 16), "17"},   {"算出区分5", c.cell(kG, 2, 5), "31"},
            {"算出区分6", c.cell(kG, 2, 6), ""},       {"公租公課", c.text("ImT_S01_5", 0), "39"},
            {"貸倒れ準備金", c.text("ImT_S01_5", 1), ""}, {"その他費用", c.text("ImT_S01_5", 2), "40"},
            {"N1(5)", num(c.number(kN1, 5)), "46"},    {"N1(6)", num(c.number(kN1, 6)), "0"},
            {"N1(7)", num(c.number(kN1, 7)), "47"},    {"N1(13)", num(c.number(kN1, 13)), "50"},
            {"N3(12)", num(c.number("ImN_S01_3", 12)), "120"},
            {"基準階1", c.cell(kG, 1, 1), "1"},        {"下階1", c.cell(kG, 3, 1), "138"},
            {"下階計", c.cell(kG, 3, 8), "197"},       {"N4(18)", num(c.number("ImN_S01_4", 18)), "226"},
            {"N5(13)", num(c.number("ImN_S01_5", 13)), "244"},
            {"N5(14)", num(c.number("ImN_S01_5", 14)), "0"},
            {"N5(18)", num(c.number("ImN_S01_5", 18)), "245"},
            {"code 5", num(c.code(5, 1)), "0"},        {"code 6", num(c.code(6, 1)), "267"},
            {"code 16", num(c.code(16, 1)), "276"},
        };
        for (const Expect &x : e)
            EXPECT_EQ(x.got, U(x.want)) << "H22 " << x.what;
    }
    {
        // KO2023 (sibling): 収益用途 and the two reasons up front, ticks of columns 1 and 8 for the value 1
        // only, two items set aside before the tail.
        writeRaw(U("\"KO2023\",1\r\n") + NumberedRecord(U("K"), 292));
        const CardBuffer c = readFirst();
        // Numbered items from 2 on are never 1, so the ticks must be "0" here, whereas H22 and
        // H24固定 turn the same kind of item into "1". Column 5 comes from item 32, so row 1 of the
        // grid runs from column 3 at 141 to column 9 at 146 without it.
        const Expect e[] = {
            {"収益用途1", c.cell(kG, 5, 1), "32"},     {"共益費の算出根拠", c.text("ImT_S01_3", 1), "37"},
            {"その他収入", c.text("ImT_S01_3", 0), ""}, {"公租公課", c.text("ImT_S01_5", 0), "39"},
            {"N3(31)", num(c.number("ImN_S01_3", 31)), "139"},
            {"基準階1", c.cell(kG, 1, 1), "0"},        {"下階1", c.cell(kG, 3, 1), "141"},
            {"※1 1", c.cell(kG, 8, 1), "0"},          {"有効面積1", c.cell(kG, 9, 1), "146"},
            {"下階計", c.cell(kG, 3, 8), "205"},       {"N4(22)", num(c.number("ImN_S01_4", 22)), "238"},
            {"N5(24)", num(c.number("ImN_S01_5", 24)), "259"},
            {"code 16", num(c.code(16, 1)), "284"},    {"地域地区2", c.text(kT1, 17), "287"},
            {"code 17", num(c.code(17, 1)), "288"},    {"N6(14)", num(c.number("ImN_S01_6", 14)), "292"},
        };
        for (const Expect &x : e)
            EXPECT_EQ(x.got, U(x.want)) << "KO2023 " << x.what;
    }
    {
        // H24固定: the current layout up to item 332; a nonzero tick item is a tick.
        writeRaw(U("\"H24固定\",1\r\n") + NumberedRecord(U("K"), 332));
        const CardBuffer c = readFirst();
        // N3(10) stands in both item 121 and item 315; the expected 315 shows that the later one
        // wins. Text 17 is empty because this layout ends at item 332, before the items of the
        // second line.
        const Expect e[] = {
            {"基準階1", c.cell(kG, 1, 1), "1"},       {"N1(23)", num(c.number(kN1, 23)), "290"},
            {"N2(53)", num(c.number("ImN_S01_2", 53)), "297"},
            {"収益用途1", c.cell(kG, 5, 1), "298"},   {"※1 1", c.cell(kG, 8, 1), "1"},
            {"収益用途5", c.cell(kG, 5, 5), "306"},   {"貸倒損失の算出根拠", c.text("ImT_S01_3", 2), "316"},
            {"N3(10)", num(c.number("ImN_S01_3", 10)), "315"},
            {"N3(31)", num(c.number("ImN_S01_3", 31)), "321"},
            {"N4(22)", num(c.number("ImN_S01_4", 22)), "332"},
            {"地域地区2", c.text(kT1, 17), ""},
        };
        for (const Expect &x : e)
            EXPECT_EQ(x.got, U(x.want)) << "H24固定 " << x.what;
    }
    {
        // H18固定 carries only 指定建ぺい率 of the tail.
        writeRaw(U("\"H18固定\",1\r\n") + NumberedRecord(U("K"), 290));
        const CardBuffer c = readFirst();
        EXPECT_EQ(c.number(kN1, 23), 290);
        EXPECT_EQ(c.number(kN1, 24), 0);
    }
}

// A check item other than 1 clears its box whatever the card held; the floor grid's column 5 below row 5 and
// column 8 below row 5 travel in no record; page 2's numbers 48-53 travel but the case store keeps none of them.
TEST_F(DirectCardTextTest, ChecksUncarriedCellsAndUnkeptNumbers) {
    CardBuffer source = filledCard();
    // Values no record carries: they are on the source card but must not turn up on the card that
    // is read.
    source.setCell(kG, 5, 6, U("店舗6"));
    source.setCell(kG, 5, 7, U("店舗7"));
    source.setCell(kG, 8, 6, U("1"));
    source.setCell(kG, 8, 8, U("1"));
    QStringList items = writtenItems([&](ClsTextFile &out) { CardText_Write_S01(source, {U("A"), 1}, CardTextCurrentTag(), out); });
    // The three tick items, 22, 25 and 28, get values that are nonzero, negative and zero; none of
    // them is 1, so none may tick a box.
    items[21] = U("2");
    items[24] = U("-1");
    items[27] = U("0");
    const QStringList l = lines();
    writeRaw(l[0] + U("\r\n") + items.join(u',') + U("\r\n") + l[2] + U("\r\n") + l[3] + U("\r\n"));
    CardTextReadBack in(file());
    // Starts from a filled card with every tick set, so that the zeros and empty cells checked
    // below can only result from the read itself.
    CardBuffer card = filledCard();
    for (int i = 0; i < 3; ++i)
        card.setNumber(kTicks, i, 1);
    card.setCell(kG, 5, 6, U("前の値"));
    CardText_Read_S01(card, in.h.tag, in.in);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(card.number(kTicks, i), 0) << i;
    EXPECT_EQ(card.cell(kG, 5, 6), QString());
    EXPECT_EQ(card.cell(kG, 5, 7), QString());
    EXPECT_NE(card.cell(kG, 8, 6), U("1"));
    EXPECT_NE(card.cell(kG, 8, 8), U("1"));
    EXPECT_EQ(card.number("ImN_S01_2", 48), source.number("ImN_S01_2", 48));
    // Makes sure the number reached the card (2048.25), so the 0 found after the store round trip
    // comes from the store.
    EXPECT_NE(card.number("ImN_S01_2", 48), 0);

    const QString db = path(QStringLiteral("S01.MDB"));
    {
        // The block ends the life of this Database object before the case is saved under the same
        // path.
        Database d;
        Create_ShuekiDB(QStringLiteral("SI_S01"), db, d);
    }
    ASSERT_EQ(SaveCaseCard(db, DirectCardKind(), {U("A"), 1}, card), CaseSaveResult::Saved);
    CardBuffer stored;
    ClearDirectCard(stored);
    WithOpenDatabase(db, [&](Database &d) { ReadCaseCard(d, DirectCardKind(), {U("A"), 1}, stored); });
    // The last number of this array that the store keeps, next to the first it drops.
    EXPECT_EQ(stored.number("ImN_S01_2", 47), card.number("ImN_S01_2", 47));
    for (int i = 48; i <= 53; ++i)
        EXPECT_EQ(stored.number("ImN_S01_2", i), 0) << i;
}

TEST_F(DirectCardTextTest, RecordEndingEarlyIsAnError) {
    // The second record stops at item 300 of 338. The list gives no partial result but throws,
    // while reading record by record still delivers the first.
    writeRaw(U("\"固定2024\",2\r\n") + NumberedRecord(U("K1"), 338) + NumberedRecord(U("K2"), 300));
    EXPECT_THROW(ListS01File(file(), {}), CardTextError);
    CardTextReadBack f(file());
    CardBuffer card;
    CardText_Read_S01(card, f.h.tag, f.in);
    EXPECT_THROW(CardText_Read_S01(card, f.h.tag, f.in), CardTextError);
    // The loading count must return to 0 even when the read leaves by an exception; otherwise the
    // session would go on reporting a load.
    EXPECT_EQ(directCardSession().loading, 0);

    // A count of zero is a valid, empty list, unlike a file that does not exist, which throws.
    writeRaw(U("\"固定2024\",0\r\n"));
    EXPECT_TRUE(ListS01File(file(), {}).empty());
    EXPECT_THROW(ListS01File(path(QStringLiteral("none.txt")), {}), CardTextError);
}

} // namespace direct_card_text_test
} // namespace doza::test
