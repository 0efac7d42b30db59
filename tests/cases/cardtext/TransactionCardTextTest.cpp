/*
 * Checks the text form of the transaction card: the current 663-item record, the older layouts in
 * both namings, the separate road-width file, the candidate list and the test for the allocation
 * layout. Cards with known values are written and compared item by item, or records whose items
 * are their own position numbers are read to see where each one lands. A header has to be consumed
 * before the first record, and records then follow one another on the same stream. Settings and
 * the card session are shared state: the road-width tests set the former, and the loading value is
 * watched during a read.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/TransactionCardText.h"
#include "common/SettingsRecord.h"
#include "common/TextFile.h"
#include "platform/text/Cp932.h"
#include "settings/DefaultInfo.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace transaction_card_text_test {

// Index 0 of kT1 and kN1 is the record key. It lies outside the ranges below, so differences()
// does not report it.
const QString kT1 = QStringLiteral("ImT_T01_1");
const QString kN1 = QStringLiteral("ImN_T01_1");
const QString kT3 = QStringLiteral("ImT_T01_3");
const QString kN4 = QStringLiteral("ImN_T01_4");
const QString kG4 = QStringLiteral("vaSpread_T01_4");

// Both ends are included. For code values the array is null, and the entry's place in kCodes gives
// the page: kCodes[0] is page 1.
struct Range {
    const char *array;
    int first;
    int last;
};
constexpr Range kTexts[] = {
    {"ImT_T01_1", 1, 63}, {"ImT_T01_2", 0, 38}, {"ImT_T01_3", 0, 64}, {"ImT_T01_4", 5, 5}, {"ImT_T01_5", 5, 5}};
// ImN_T01_5 is split in two because its indexes 10 to 13 have no item in the record, while
// ImN_T01_4 is carried without a gap.
constexpr Range kNumbers[] = {{"ImN_T01_1", 1, 68}, {"ImN_T01_2", 0, 15}, {"ImN_T01_3", 0, 42},
                              {"ImN_T01_4", 0, 22}, {"ImN_T01_5", 0, 9},  {"ImN_T01_5", 14, 22}};
// Code values: page, first, last.
constexpr Range kCodes[] = {{nullptr, 1, 63}, {nullptr, 0, 38}, {nullptr, 0, 64},
                            {nullptr, 5, 5},  {nullptr, 5, 5},  {nullptr, 44, 49}};
// Each grid has 12 rows of 5 columns. Columns 2 and 5 hold numbers and the others texts, and the
// record keeps the two kinds in separate blocks.
constexpr const char *kGrids[] = {"vaSpread_T01_4", "vaSpread_T01_5"};
constexpr const char *kTicks[] = {"SSCheck_T01_2", "SSCheck_T01_3", "SSCheck_T01_4"};

class TransactionCardTextTest : public TestEnv {
protected:
    // A card with a distinct value in every place the card text can carry.
    static CardBuffer filledCard() {
        CardBuffer c;
        // The card is cleared first so that places not filled below start from the card's own
        // initial state.
        ClearTransactionCard(c);
        // The last digit of the array name goes into the value, so ImT_T01_3(27) holds 3-27.
        for (const Range &r : kTexts)
            for (int i = r.first; i <= r.last; ++i)
                c.setText(r.array, i, QStringLiteral("%1-%2").arg(U(r.array).right(1)).arg(i));
        // ImN_T01_4(14) becomes 4014.25. A quarter is exact in binary, so the number survives the
        // way through text and can be compared with ==.
        for (const Range &r : kNumbers)
            for (int i = r.first; i <= r.last; ++i)
                c.setNumber(r.array, i, U(r.array).right(1).toInt() * 1000 + i + 0.25);
        // Page and index are both readable from the code: index 44 of page 6 becomes 60044.
        for (int p = 1; p <= 6; ++p)
            for (int i = kCodes[p - 1].first; i <= kCodes[p - 1].last; ++i)
                c.setCode(i, p, p * 10000 + i);
        for (const char *g : kGrids)
            for (int row = 1; row <= 12; ++row)
                for (int col = 1; col <= 5; ++col)
                    c.setCell(g, col, row,
                              col == 2 || col == 5 ? CellText(row * 10 + col)
                                                   : QStringLiteral("c%1r%2").arg(col).arg(row));
        // Indexes 0 and 1 are the area pair, 公簿 and 実測; indexes 2 and 3 are the publication pair,
        // 0.公開 and 9.非公開. With 1 and 3 chosen, item 3 is written as 2 and item 416 as 3.
        c.setNumber("SSOption_T01_1", 0, 0);
        c.setNumber("SSOption_T01_1", 1, 1);
        c.setNumber("SSOption_T01_1", 2, 0);
        c.setNumber("SSOption_T01_1", 3, 1);
        for (const char *t : kTicks)
            c.setNumber(t, 0, 1);
        // These two places travel in the road-width file, not in the main record. They lie outside
        // the ranges above, so differences() leaves them out.
        c.setText("Cmb_T01_4", 0, U("第一種住居"));
        c.setNumber(kN4, 23, 6.5);
        return c;
    }

    // Every place of the card that differs between the two cards, as readable names.
    static QStringList differences(const CardBuffer &a, const CardBuffer &b) {
        // Names are collected in a fixed order: texts, numbers, codes by page, grids, options,
        // ticks. A test that expects certain differences has to list them in that order.
        QStringList out;
        for (const Range &r : kTexts)
            for (int i = r.first; i <= r.last; ++i)
                if (a.text(r.array, i) != b.text(r.array, i))
                    out << QStringLiteral("%1(%2)").arg(U(r.array)).arg(i);
        for (const Range &r : kNumbers)
            for (int i = r.first; i <= r.last; ++i)
                if (a.number(r.array, i) != b.number(r.array, i))
                    out << QStringLiteral("%1(%2)").arg(U(r.array)).arg(i);
        for (int p = 1; p <= 6; ++p)
            for (int i = kCodes[p - 1].first; i <= kCodes[p - 1].last; ++i)
                if (a.code(i, p) != b.code(i, p))
                    out << QStringLiteral("code(%1,%2)").arg(i).arg(p);
        for (const char *g : kGrids)
            for (int row = 1; row <= 12; ++row)
                for (int col = 1; col <= 5; ++col)
                    if (a.cell(g, col, row) != b.cell(g, col, row))
                        out << QStringLiteral("%1[%2,%3]").arg(U(g)).arg(col).arg(row);
        for (int i = 0; i < 4; ++i)
            if (a.number("SSOption_T01_1", i) != b.number("SSOption_T01_1", i))
                out << QStringLiteral("SSOption_T01_1(%1)").arg(i);
        for (const char *t : kTicks)
            if (a.number(t, 0) != b.number(t, 0))
                out << U(t);
        return out;
    }

    QString file() const { return path(QStringLiteral("SI_T01.TXT")); }

    // The lines of the written file, decoded.
    QStringList lines() const {
        // The last line end leaves an empty entry after the split, so a file with a header and one
        // record gives three entries.
        return FromCp932(readFile(QStringLiteral("SI_T01.TXT"))).split(QStringLiteral("\r\n"));
    }

    void writeRaw(const QString &text) { writeFile(QStringLiteral("SI_T01.TXT"), ToCp932(text)); }

    // A record of positions: item k is the bare number k, so a text place shows which item it got.
    static QString numberedRecord(int count) {
        QStringList items;
        for (int k = 1; k <= count; ++k)
            items << QString::number(k);
        return items.join(u',') + QStringLiteral("\r\n");
    }

    static CardBuffer readOne(const QString &path, const QString &tag, const T01ReadOptions &options = {},
                              ClsTextFile *roadWidth = nullptr) {
        // The header is consumed but the layout comes from the tag argument, which lets an
        // untagged file be read as H10. EXPECT is used for the open because ASSERT returns without
        // a value and does not compile in a function that returns a card.
        ClsTextFile f;
        EXPECT_TRUE(f.ReadOpenText(path));
        ReadCardTextHeader(f);
        CardBuffer card;
        CardText_Read_T01(card, tag, f, roadWidth, options);
        return card;
    }
};

TEST_F(TransactionCardTextTest, CurrentRecordIsOneLineOf663ItemsAndReadsBackWhole) {
    const CardBuffer source = filledCard();
    ClsTextFile out;
    ASSERT_TRUE(out.WriteOpenText(file(), true));
    // The record count stands in the header, ahead of the records, so it has to be known before
    // the first one is written. Both records then go to the same open stream.
    CardTextWriter(out).header(CardTextCurrentTag(), 2);
    CardText_Write_T01(source, {U("K-1"), 42}, CardTextCurrentTag(), out);
    CardBuffer second = filledCard();
    second.setText(kT1, 6, U("二件目"));
    CardText_Write_T01(second, {U("K-2"), 7}, CardTextCurrentTag(), out);
    out.CloseText();

    const QStringList l = lines();
    ASSERT_EQ(l.size(), 4); // header, two records, nothing after the last line end
    EXPECT_EQ(l[0], U("\"固定2024\",2"));
    const QStringList items = l[1].split(u',');
    ASSERT_EQ(items.size(), 663);
    EXPECT_EQ(items[0], U("\"K-1\""));
    EXPECT_EQ(items[1], U("42"));
    EXPECT_EQ(items[2], U("2"));       // 実測
    EXPECT_EQ(items[415], U("3"));     // 9.非公開
    EXPECT_EQ(items[662], U("30064")); // the code value (64, 3) ends the line, no comma behind it
    EXPECT_EQ(items[463], U("\"\""));  // reserved texts
    // Places of the current layout, item number - 1.
    const std::pair<int, const char *> places[] = {
        {3, "\"1-1\""},    {40, "1"},         {89, "\"3-27\""},  {92, "\"4-5\""},   {95, "\"c1r1\""},
        {167, "1001.25"},  {250, "4014.25"},  {326, "10001"},    {358, "10034"},    {360, "20000"},
        {416, "\"1-36\""}, {460, "30035"},    {469, "60044"},    {476, "4014.25"},  {478, "4017.25"},
        {493, "3026.25"},  {494, "\"1-45\""}, {497, "1"},        {498, "\"1-61\""}, {515, "\"1-55\""},
        {519, "\"2-38\""}, {520, "\"2-29\""}, {521, "\"2-28\""}, {555, "\"1-56\""}, {560, "1047.25"},
        {601, "10046"},    {619, "20025"},    {633, "30035"},
    };
    // The index counts from 0, while the message gives the position from 1 as the layout comments
    // do.
    for (const auto &[index, want] : places)
        EXPECT_EQ(items[index], U(want)) << "item " << index + 1;

    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(file()));
    // Reading the header moves the stream to the first record and yields the tag that selects the
    // layout.
    const CardTextHeader h = ReadCardTextHeader(in);
    EXPECT_EQ(h.count, 2);
    CardBuffer card;
    CardText_Read_T01(card, h.tag, in);
    EXPECT_EQ(card.text(kT1, 0), U("K-1"));
    EXPECT_EQ(card.number(kN1, 0), 42);
    // Code values (33, 1) and (45, 1) are not written; 414-415 and the 価格年 day are set aside on reading.
    EXPECT_EQ(differences(source, card), QStringList({QStringLiteral("ImN_T01_4(16)"), QStringLiteral("ImN_T01_5(16)"),
                                                      QStringLiteral("code(33,1)"), QStringLiteral("code(45,1)"),
                                                      QStringLiteral("code(5,4)"), QStringLiteral("code(5,5)")}));
    EXPECT_EQ(card.number(kN4, 16), 1);              // as the cleared card holds it
    EXPECT_EQ(card.text("Cmb_T01_4", 0), QString()); // only the road-width record carries it

    CardText_Read_T01(card, h.tag, in);
    EXPECT_EQ(card.text(kT1, 0), U("K-2"));
    EXPECT_EQ(card.text(kT1, 6), U("二件目"));
    EXPECT_THROW(CardText_Read_T01(card, h.tag, in), CardTextError);
}

// Every item of the current layout, built from the file's column table item by item, against the written line.
TEST_F(TransactionCardTextTest, CurrentRecordCarriesEveryItemOfItsTable) {
    // The helpers below append to this list, so the order of the calls is the layout itself.
    // Moving one call shifts all items after it.
    QStringList want;
    const auto texts = [&](const char *array, int first, int last) {
        for (int i = first; i <= last; ++i)
            want << QStringLiteral("\"%1-%2\"").arg(U(array).right(1)).arg(i);
    };
    // Takes single indexes for blocks with gaps. QString::number writes six significant digits by
    // default, just enough for a value such as 4014.25.
    const auto numbers = [&](const char *array, std::initializer_list<int> indexes) {
        for (int i : indexes)
            want << QString::number(U(array).right(1).toInt() * 1000 + i + 0.25);
    };
    const auto run = [](int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i)
            v.push_back(i);
        return v;
    };
    const auto numberRun = [&](const char *array, int first, int last) {
        for (int i : run(first, last))
            want << QString::number(U(array).right(1).toInt() * 1000 + i + 0.25);
    };
    const auto codes = [&](int page, int first, int last) {
        for (int i = first; i <= last; ++i)
            want << QString::number(page * 10000 + i);
    };
    // Cells go row by row. A text block takes columns 1, 3 and 4 and has 36 items; a number block
    // takes columns 2 and 5 and has 24.
    const auto grid = [&](bool textCols) {
        for (int row = 1; row <= 12; ++row)
            for (int col : textCols ? std::vector<int>{1, 3, 4} : std::vector<int>{2, 5})
                want << (textCols ? QStringLiteral("\"c%1r%2\"").arg(col).arg(row) : QString::number(row * 10 + col));
    };
    want << U("\"K-1\"") << U("42") << U("2");
    texts("ImT_T01_1", 1, 35);
    texts("ImT_T01_2", 0, 1);
    // This is the tick SSCheck_T01_2 at item 41, standing between texts 1 and 2 of page 2.
    want << U("1");
    texts("ImT_T01_2", 2, 24);
    texts("ImT_T01_3", 0, 24);
    // 自然公園法, index 27, goes ahead of 25 and 26. One run from 25 to 27 would put all three in the
    // wrong place.
    texts("ImT_T01_3", 27, 27);
    texts("ImT_T01_3", 25, 26);
    texts("ImT_T01_4", 5, 5);
    texts("ImT_T01_5", 5, 5);
    // Item 95 is the tick SSCheck_T01_4, directly before the grid texts.
    want << U("1");
    grid(true); // vaSpread_T01_4
    grid(true); // vaSpread_T01_5
    numberRun("ImN_T01_1", 1, 35);
    numberRun("ImN_T01_2", 0, 9);
    numberRun("ImN_T01_3", 0, 23);
    numberRun("ImN_T01_4", 0, 13);
    numberRun("ImN_T01_4", 14, 22);
    grid(false);
    numberRun("ImN_T01_5", 0, 9);
    numberRun("ImN_T01_5", 14, 22);
    grid(false);
    codes(1, 1, 32);
    // Code 33 of page 1 has no item, so item 359 already holds 10034.
    codes(1, 34, 35);
    codes(2, 0, 24);
    codes(3, 0, 27);
    codes(4, 5, 5);
    codes(5, 5, 5);
    want << U("3");
    texts("ImT_T01_1", 36, 44);
    codes(1, 36, 44);
    numberRun("ImN_T01_1", 36, 46);
    texts("ImT_T01_3", 28, 35);
    codes(3, 28, 35);
    numberRun("ImN_T01_3", 24, 25);
    for (int i = 0; i < 6; ++i)
        want << U("\"\"");
    codes(6, 44, 49);
    // Here places already written further up are carried a second time, now without index 16 of
    // the two number arrays.
    texts("ImT_T01_4", 5, 5);
    numbers("ImN_T01_4", {14, 15, 17, 18, 19, 20, 21, 22});
    texts("ImT_T01_5", 5, 5);
    numbers("ImN_T01_5", {14, 15, 17, 18, 19, 20, 21, 22});
    numbers("ImN_T01_3", {26});
    texts("ImT_T01_1", 45, 45);
    numbers("ImN_T01_3", {27, 28});
    // Item 498 is the tick SSCheck_T01_3, and ImT_T01_1(61) follows it out of its numeric order.
    want << U("1");
    texts("ImT_T01_1", 61, 61);
    numbers("ImN_T01_3", {29});
    texts("ImT_T01_1", 46, 50);
    texts("ImT_T01_3", 36, 39);
    texts("ImT_T01_1", 62, 62);
    texts("ImT_T01_1", 51, 54);
    texts("ImT_T01_1", 63, 63);
    texts("ImT_T01_1", 55, 55);
    texts("ImT_T01_2", 25, 27);
    texts("ImT_T01_2", 38, 38);
    // Index 38 comes first, then 29, then 28; the run goes on at 30 afterwards.
    texts("ImT_T01_2", 29, 29);
    texts("ImT_T01_2", 28, 28);
    texts("ImT_T01_2", 30, 37);
    texts("ImT_T01_3", 40, 64);
    texts("ImT_T01_1", 56, 60);
    numberRun("ImN_T01_1", 47, 68);
    numberRun("ImN_T01_2", 10, 15);
    numberRun("ImN_T01_3", 30, 42);
    codes(1, 46, 63);
    codes(2, 25, 38);
    // Code 35 of page 3 is written twice: at item 461 as the end of the run from 28 to 35, and
    // here at item 634 as the start of this one.
    codes(3, 35, 64);
    // Guards the expected list itself, so a slip in the calls above is not taken for an error of
    // the writer.
    ASSERT_EQ(want.size(), 663);

    CardBuffer source = filledCard();
    source.setText(kT1, 7, U(" 住居 ")); // texts go as held, blanks kept
    // ImT_T01_1 starts at item 4, so index 7 is item 11 less one, that is item 10 or want[9].
    want[9] = U("\" 住居 \"");
    ClsTextFile out;
    ASSERT_TRUE(out.WriteOpenText(file(), true));
    CardText_Write_T01(source, {U("K-1"), 42}, CardTextCurrentTag(), out);
    out.CloseText();
    const QStringList items = lines()[0].split(u',');
    // Has to stop the test on a mismatch, because the loop below indexes up to 662.
    ASSERT_EQ(items.size(), 663);
    for (int i = 0; i < 663; ++i)
        EXPECT_EQ(items[i], want[i]) << "item " << i + 1;
}

TEST_F(TransactionCardTextTest, OptionsTicksAndGridNumbersAsWrittenAndRead) {
    CardBuffer c;
    ClearTransactionCard(c);
    c.setNumber("SSOption_T01_1", 0, 0); // neither area option
    // Column 2 is a number column. The text 12ab is written as 12, and that is also what comes
    // back on reading.
    c.setCell(kG4, 2, 1, U("12ab"));
    c.setNumber("SSCheck_T01_3", 0, 2); // a value other than 1 is not ticked
    ClsTextFile out;
    ASSERT_TRUE(out.WriteOpenText(file(), true));
    CardText_Write_T01(c, {U("A"), 1}, CardTextCurrentTag(), out);
    out.CloseText();
    const QStringList items = lines()[0].split(u',');
    EXPECT_EQ(items[2], U("0"));
    EXPECT_EQ(items[415], U("2"));  // 0.公開
    EXPECT_EQ(items[259], U("12")); // column 2 of row 1: the leading number
    EXPECT_EQ(items[260], U("0"));  // column 5 of row 1: empty
    EXPECT_EQ(items[497], U("0"));

    // Option and tick items other than those named: item 3 clears both area options, item 416 leaves its
    // pair, a tick keeps what it had.
    QStringList odd = items;
    // The header is added for the read that follows, and three items get values that match no
    // option or tick.
    odd[2] = U("7");
    odd[40] = U("5");
    odd[415] = U("9");
    writeRaw(U("\"固定2024\",1\r\n") + odd.join(u',') + U("\r\n"));
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(file()));
    ReadCardTextHeader(in);
    CardBuffer card;
    // The tick is set beforehand so that the result shows the clearing: item 41 is 5 and changes
    // nothing, yet the tick ends at 0.
    card.setNumber("SSCheck_T01_2", 0, 1);
    CardText_Read_T01(card, CardTextCurrentTag(), in);
    EXPECT_EQ(card.number("SSOption_T01_1", 0), 0);
    EXPECT_EQ(card.number("SSOption_T01_1", 1), 0);
    EXPECT_EQ(card.number("SSOption_T01_1", 2), 1); // the cleared card's 0.公開
    EXPECT_EQ(card.number("SSCheck_T01_2", 0), 0);  // cleared before the record, then left
    EXPECT_EQ(card.cell(kG4, 2, 1), U("12"));
    // An empty number cell is written as 0, and 0 is read back as an empty cell, so the grid does
    // not fill up with zeros.
    EXPECT_EQ(card.cell(kG4, 5, 1), QString());
}

TEST_F(TransactionCardTextTest, EveryLayoutHasItsItemCountAndReadsInStep) {
    struct Case {
        const char *tag;
        bool sibling;
        int count;
    } const cases[] = {
        {"H10", false, 393},     {"H11", false, 393},    {"H16", false, 396},      {"H15rivuvi", false, 396},
        {"H18固定", false, 398}, {"H20", false, 418},    {"H22CO", false, 463},    {"H23KO", false, 463},
        {"H31KO1", false, 464},  {"KO2023", false, 464}, {"H24固定", false, 494},  {"H26CO", false, 494},
        {"H27固定", false, 663}, {"KO2022", false, 663}, {"固定2021", false, 663}, {"固定2024", false, 663},
        {"H10", true, 390},      {"H16", true, 393},     {"H18固定", true, 395},   {"H20", true, 415},
        {"H23KO", true, 463},    {"H31KO1", true, 464},  {"CO2022", true, 393},    {"固定2024", true, 663},
    };
    const CardBuffer source = filledCard();
    for (const Case &c : cases) {
        const CardTextContext context{U(c.tag), c.sibling};
        EXPECT_EQ(CardTextItemCount(TransactionCardTextLayout(), context), c.count) << c.tag << c.sibling;
        ClsTextFile out;
        ASSERT_TRUE(out.WriteOpenText(file(), true));
        CardTextWriter w(out);
        w.header(context.tag, 1);
        // The record goes through the layout table directly because the context carries the
        // sibling flag besides the tag. The line end is not part of the record and is written by
        // the caller.
        WriteCardTextRecord(TransactionCardTextLayout(), source, {U("K"), 1}, context, w);
        w.endLine();
        // A marker after the record shows where the reader stopped. One item too few would give
        // the record's last item here, and one too many would already have taken the marker.
        w.text(U("next"));
        w.endLine();
        out.CloseText();
        EXPECT_EQ(lines()[1].split(u',').size(), c.count) << c.tag << c.sibling;

        ClsTextFile in;
        ASSERT_TRUE(in.ReadOpenText(file()));
        ReadCardTextHeader(in);
        CardBuffer card;
        CardText_Read_T01(card, context.tag, in, nullptr, {c.sibling, 0});
        EXPECT_EQ(CardTextReader(in).next(), U("next")) << c.tag << c.sibling;
        // ImT_T01_1(35) is compared because it has an item in each of the listed layouts.
        EXPECT_EQ(card.text(kT1, 35), source.text(kT1, 35)) << c.tag << c.sibling;
    }
}

// Files of older editions, made by hand: item k of the record is the number k, so each place shows the
// position it was read from.
TEST_F(TransactionCardTextTest, HistoricLayoutsPutEachItemInItsPlace) {
    // Numbers are turned into text so that one table and one loop serve all kinds of places.
    struct Expect {
        const char *what;
        QString got;
        QString want;
    };
    {
        // Untagged (H10): 36 page-1 texts, no 自然公園法, 26 page-3 codes.
        writeRaw(U("1\r\n") + numberedRecord(393));
        const CardBuffer c = readOne(file(), U("H10"));
        // Page-1 text n is item n + 3, so text 36 is item 39. Page-1 code 36 is item 342, then
        // come 25 codes of page 2 and 26 of page 3, and 342 + 25 + 26 gives the record's 393
        // items.
        const Expect e[] = {
            {"page-1 text 36", c.text(kT1, 36), U("39")},
            {"page-2 text 0", c.text("ImT_T01_2", 0), U("40")},
            {"自然公園法", c.text(kT3, 27), QString()},
            {"備考", c.text(kT3, 25), U("91")},
            {"grid text", c.cell(kG4, 1, 1), U("94")},
            {"first number", QString::number(c.number(kN1, 1)), U("166")},
            {"grid number", c.cell(kG4, 2, 1), U("249")},
            {"page-1 code 36", QString::number(c.code(36, 1)), U("342")},
            {"page-3 code 25", QString::number(c.code(25, 3)), U("393")},
            {"page-3 code 26", QString::number(c.code(26, 3)), U("0")},
            // 3 and 93 are no option or tick values: the area options clear, the tick stays.
            {"公簿", QString::number(c.number("SSOption_T01_1", 0)), U("0")},
            {"建付減価", QString::number(c.number("SSCheck_T01_4", 0)), U("0")},
        };
        for (const Expect &x : e)
            EXPECT_EQ(x.got, x.want) << "H10 " << x.what;
    }
    {
        // H18固定 in this system's naming: the 34th of 36 page-1 items is set aside; 93-94 are read and set aside.
        writeRaw(U("\"H18固定\",1\r\n") + numberedRecord(398));
        const CardBuffer c = readOne(file(), U("H18固定"));
        // Text 33 is item 36, item 37 is dropped and text 34 is item 38. 自然公園法 and the two dropped
        // items 93 and 94 move the codes by three, so page-1 code 36 is item 345 instead of the
        // 342 of H10.
        const Expect e[] = {
            {"page-1 text 33", c.text(kT1, 33), U("36")},
            {"page-1 text 34", c.text(kT1, 34), U("38")},
            {"郵便番号", c.text(kT1, 35), U("39")},
            {"地番", c.text(kT1, 36), QString()},
            {"自然公園法", c.text(kT3, 27), U("91")},
            {"路線価和暦", c.text("ImT_T01_4", 5), QString()},
            {"建付減価", QString::number(c.number("SSCheck_T01_4", 0)), U("0")},
            {"page-1 code 36", QString::number(c.code(36, 1)), U("345")},
            {"page-3 code 27", QString::number(c.code(27, 3)), U("398")},
        };
        for (const Expect &x : e)
            EXPECT_EQ(x.got, x.want) << "H18固定 " << x.what;
    }
    {
        // H16 in the sibling naming: 35 page-1 texts; page-1 codes 1-32, then 35 and 36.
        writeRaw(U("\"H16\",1\r\n") + numberedRecord(393));
        const CardBuffer c = readOne(file(), U("H16"), {true, 0});
        // Codes 33 and 34 have no item, so code 35 follows code 32 directly, at 339 after 338.
        // Page 2 takes 341 to 365 and page 3 takes 366 to 393.
        const Expect e[] = {
            {"郵便番号", c.text(kT1, 35), U("38")},
            {"地番", c.text(kT1, 36), QString()},
            {"page-1 code 32", QString::number(c.code(32, 1)), U("338")},
            {"page-1 code 33", QString::number(c.code(33, 1)), U("0")},
            {"page-1 code 35", QString::number(c.code(35, 1)), U("339")},
            {"page-1 code 36", QString::number(c.code(36, 1)), U("340")},
            {"page-3 code 27", QString::number(c.code(27, 3)), U("393")},
        };
        for (const Expect &x : e)
            EXPECT_EQ(x.got, x.want) << "H16 sibling " << x.what;
    }
}

TEST_F(TransactionCardTextTest, ShortRecordFailsAsAReadError) {
    const QString full = numberedRecord(663);
    // The text is cut before item 600, which leaves 599 of 663 items and then an ordinary line
    // end. The reader has to notice the missing items rather than fill them with cleared values.
    writeRaw(U("\"固定2024\",1\r\n") + full.left(full.indexOf(U(",600,"))) + U("\r\n"));
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(file()));
    const CardTextHeader h = ReadCardTextHeader(in);
    CardBuffer card;
    EXPECT_THROW(CardText_Read_T01(card, h.tag, in), CardTextError);
}

TEST_F(TransactionCardTextTest, RoadWidthRecordFollowsTheCaseUnderThePrefectureRule) {
    // Both settings together switch the road-width rule on. The first names prefecture 9, which
    // also appears in the file name, and the second is turned off again further down.
    defaultInfo().gaSetteiPrefCode[0] = 9;
    gtSettings().StandardizeByTable = 1;
    const CardBuffer source = filledCard();
    ClsTextFile main;
    ClsTextFile width;
    ASSERT_TRUE(main.WriteOpenText(file(), true));
    ASSERT_TRUE(width.WriteOpenText(path(QStringLiteral("SI_T01_9.TXT")), true));
    CardTextWriter(main).header(CardTextCurrentTag(), 1);
    CardTextWriter(width).header(CardTextCurrentTag(), 1);
    // One call writes to two streams, so both have to be open with their headers in place. The
    // second stream gets a record with the same key, the combo text and the width.
    CardText_Write_T01(source, {U("K"), 3}, CardTextCurrentTag(), main, &width);
    main.CloseText();
    width.CloseText();
    EXPECT_EQ(readFile(QStringLiteral("SI_T01_9.TXT")), ToCp932(U("\"固定2024\",1\r\n\"K\",3,\"第一種住居\",6.5\r\n")));

    struct Case {
        bool rule;
        const char *combo;
        double width;
    } const cases[] = {{true, "第一種住居", 6.5}, {false, "", 0}};
    for (const Case &c : cases) {
        // With the rule off the stream is still passed, but the card must stay at an empty text
        // and 0.
        gtSettings().StandardizeByTable = c.rule ? 1 : 0;
        // The file is opened anew for each case, since a read uses up its record.
        ClsTextFile w;
        ASSERT_TRUE(w.ReadOpenText(path(QStringLiteral("SI_T01_9.TXT"))));
        ReadCardTextHeader(w);
        const CardBuffer card = readOne(file(), CardTextCurrentTag(), {}, &w);
        EXPECT_EQ(card.text("Cmb_T01_4", 0), U(c.combo)) << c.rule;
        EXPECT_EQ(card.number(kN4, 23), c.width) << c.rule;
    }
}

// The road-width record is read for the modern tags and "H18固定" only; a short sibling record ends in 所在地番カナ.
TEST_F(TransactionCardTextTest, RoadWidthIsReadForItsTagsAndShortRecordsEndInTheKana) {
    defaultInfo().gaSetteiPrefCode[0] = 9;
    gtSettings().StandardizeByTable = 1;
    struct Case {
        const char *tag;
        int count;
        bool width;
    } const cases[] = {{"H18固定", 398, true},  {"H20", 418, false},      {"H23KO", 463, false},
                       {"H31KO1", 464, false}, {"H24固定", 494, true}, {"固定2021", 663, true}};
    for (const Case &c : cases) {
        writeRaw(U("\"") + U(c.tag) + U("\",1\r\n") + numberedRecord(c.count));
        // The width file has a valid record under each tag, so a missing value on the card comes
        // from the tag and not from the file.
        writeFile(QStringLiteral("SI_T01_9.TXT"), ToCp932(U("\"") + U(c.tag) + U("\",1\r\n\"K\",1,\"住\",4.5\r\n")));
        ClsTextFile w;
        ASSERT_TRUE(w.ReadOpenText(path(QStringLiteral("SI_T01_9.TXT"))));
        ReadCardTextHeader(w);
        const CardBuffer card = readOne(file(), U(c.tag), {}, &w);
        EXPECT_EQ(card.text("Cmb_T01_4", 0), c.width ? U("住") : QString()) << c.tag;
        EXPECT_EQ(card.number(kN4, 23), c.width ? 4.5 : 0) << c.tag;
        // H31KO1 has one item more than the 463 of H23KO. It is item 464 and goes to
        // ImT_T01_1(45); index 46 has no item in this layout and stays empty.
        if (U(c.tag) == U("H31KO1")) {
            EXPECT_EQ(card.text(kT1, 45), U("464"));
            EXPECT_EQ(card.text(kT1, 46), QString());
        }
    }
    // 公簿 alone writes 1, and neither publication option 0; 1 reads back as 公簿, 0 leaves the pair.
    CardBuffer c;
    ClearTransactionCard(c);
    // Both publication options are set to 0 by hand, which gives item 416 the value 0 instead of 2
    // or 3.
    c.setNumber("SSOption_T01_1", 0, 1);
    c.setNumber("SSOption_T01_1", 2, 0);
    c.setNumber("SSOption_T01_1", 3, 0);
    ClsTextFile out;
    ASSERT_TRUE(out.WriteOpenText(file(), true));
    CardTextWriter(out).header(CardTextCurrentTag(), 1);
    CardText_Write_T01(c, {U("A"), 1}, CardTextCurrentTag(), out);
    out.CloseText();
    const QStringList items = lines()[1].split(u',');
    EXPECT_EQ(items[2], U("1"));
    EXPECT_EQ(items[415], U("0"));
    // The card's change handlers see the loading flag for the whole record, and it is down afterwards.
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(file()));
    ReadCardTextHeader(in);
    CardBuffer back;
    std::set<int> loading;
    // The set gathers each loading value a change handler sees. If it ends as just 1, no place was
    // changed while the value was down.
    back.setOnChanged([&](const CardAddress &) { loading.insert(transactionCardSession().loading); });
    CardText_Read_T01(back, CardTextCurrentTag(), in);
    // The handler refers to the local set, which is destroyed before the card because it was
    // declared later. It is therefore removed as soon as the read is done.
    back.setOnChanged({});
    EXPECT_EQ(loading, std::set<int>({1}));
    EXPECT_EQ(transactionCardSession().loading, 0);
    EXPECT_EQ(back.number("SSOption_T01_1", 0), 1);
    EXPECT_EQ(back.number("SSOption_T01_1", 1), 0);
}

TEST_F(TransactionCardTextTest, LocationSplitRunsBeforeTheFullLayoutsLotNumberItems) {
    // 31 bytes of lot number: the split carries the last character on into その他の地番等 (47), which a full
    // record then sets from its own item 502.
    CardBuffer source = filledCard();
    // In CP932 the lot number is one single-byte digit and 15 double-byte digits: 1 + 30 = 31
    // bytes. The split keeps the first 29 and moves the final ５ on.
    source.setText(kT1, 6, U("東町"));
    source.setText(kT1, 36, U("1１２３４５６７８９０１２３４５"));
    source.setText(kT1, 47, U("記録"));
    struct Case {
        const char *tag;
        const char *rest;
    } const cases[] = {{"H24固定", "５"}, {"固定2024", "記録"}};
    for (const Case &c : cases) {
        ClsTextFile out;
        ASSERT_TRUE(out.WriteOpenText(file(), true));
        CardTextWriter w(out);
        w.header(U(c.tag), 1);
        WriteCardTextRecord(TransactionCardTextLayout(), source, {U("K"), 1}, {U(c.tag), false}, w);
        w.endLine();
        out.CloseText();
        // The second read option, 1 here, turns the split on; the other tests leave it at 0.
        const CardBuffer card = readOne(file(), U(c.tag), {false, 1});
        EXPECT_EQ(card.text(kT1, 6), U("東町")) << c.tag;
        EXPECT_EQ(card.text(kT1, 36), U("1１２３４５６７８９０１２３４")) << c.tag;
        EXPECT_EQ(card.text(kT1, 47), U(c.rest)) << c.tag;
    }
}

TEST_F(TransactionCardTextTest, CandidateRowsShowTheListedItems) {
    // A new layout appends 地番 to the location; the sibling naming hides cases with a case number.
    CardBuffer a = filledCard();
    // With an empty case number text and number 0 this case stays visible. The second card keeps
    // 1-2 and 1004.25 and is hidden.
    a.setText(kT1, 2, QString());
    a.setNumber(kN1, 4, 0);
    CardBuffer b = filledCard();
    ClsTextFile out;
    ASSERT_TRUE(out.WriteOpenText(file(), true));
    CardTextWriter(out).header(U("H23KO"), 2);
    for (const CardBuffer *c : {&a, &b}) {
        CardTextWriter w(out);
        WriteCardTextRecord(TransactionCardTextLayout(), *c, {U("管A"), 12}, {U("H23KO"), true}, w);
        w.endLine();
    }
    out.CloseText();
    CardTextHeader h;
    const std::vector<T01ListRow> rows = ListT01File(file(), true, &h);
    EXPECT_EQ(h.tag, U("H23KO"));
    ASSERT_EQ(rows.size(), 2u);
    const T01ListRow &r1 = rows[0];
    const T01ListRow &r2 = rows[1];
    EXPECT_EQ(r1.kanri1, U("管A"));
    EXPECT_EQ(r1.kanri2, 12);
    // The location is 1-6 and the lot number 1-36, joined without a separator. It is not the value
    // of index 61.
    EXPECT_EQ(r1.location, U("1-61-36"));
    EXPECT_EQ(r1.postcode, U("1-35"));
    EXPECT_EQ(r1.appraiser, U("1-3"));
    EXPECT_EQ(r1.appraiserCode, 10003);
    EXPECT_FALSE(r1.hidden);
    EXPECT_EQ(r2.caseNo, U("1-2"));
    EXPECT_EQ(r2.caseNoNumber, 1004.25);
    EXPECT_TRUE(r2.hidden);

    // This system's older layouts list the 36th page-1 text as the postcode and append no lot number.
    writeRaw(U("1\r\n") + numberedRecord(393));
    ClsTextFile old;
    ASSERT_TRUE(old.ReadOpenText(file()));
    const CardTextHeader oh = ReadCardTextHeader(old);
    // Reads one row from a stream whose header is already consumed. Items 5 and up are filled, so
    // the case has a case number, yet it is not hidden because the naming is not the sibling one.
    const T01ListRow r = ReadT01ListRow(old, oh.tag, false);
    EXPECT_EQ(r.location, U("9"));
    EXPECT_EQ(r.postcode, U("39"));
    EXPECT_FALSE(r.hidden);

    writeRaw(U("0\r\n"));
    EXPECT_TRUE(ListT01File(file(), false).empty());
    // The header announces two records and the file holds one. The list follows the count and
    // throws instead of returning the single row.
    writeRaw(U("\"固定2024\",2\r\n") + numberedRecord(663));
    EXPECT_THROW(ListT01File(file(), false), CardTextError); // the second record is missing
}

TEST_F(TransactionCardTextTest, AllocationLayoutIsToldByTagAndItemsOfTheFirstSheet) {
    // A sheet of n items over two lines, each item followed by a comma; the second line ends in a text.
    const auto sheet = [](int n) {
        // The numbers run to n - 1 and the text 円 is the nth item. For 70 that is 10 on the first
        // line, then 59 numbers and the text on the second.
        QStringList items;
        for (int i = 1; i < n; ++i)
            items << QString::number(i);
        return items.mid(0, 10).join(u',') + U(",\r\n") + items.mid(10).join(u',') + U(",\"円\",\r\n");
    };
    struct Case {
        const char *tag;
        int items;
        bool textCells;
    } const cases[] = {{"H31KO1", 70, true}, {"H31KO1", 69, false}, {"H31KO", 70, false}, {"固定2024", 158, true}};
    for (const Case &c : cases) {
        writeFile(QStringLiteral("SI_T01_DENTAKU.TXT"),
                  ToCp932(U("\"") + U(c.tag) + U("\",1\r\n") + sheet(c.items) + sheet(c.items)));
        EXPECT_EQ(IsNewAllocationLayout(path(QStringLiteral("SI_T01_DENTAKU.TXT"))), c.textCells) << c.tag << c.items;
    }
    // A file that does not exist gives false here, whereas the list functions throw for unreadable
    // records.
    EXPECT_FALSE(IsNewAllocationLayout(path(QStringLiteral("none.TXT"))));
}

} // namespace transaction_card_text_test
} // namespace doza::test
