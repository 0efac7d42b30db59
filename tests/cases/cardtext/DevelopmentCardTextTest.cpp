#include <gtest/gtest.h>

#include <vector>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/DevelopmentCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardTextFixture.h"
#include "cases/cardtext/DevelopmentCardText.h"
#include "common/TextFile.h"

namespace doza::test {
namespace development_card_text_test {

const QString kT1 = QStringLiteral("ImT_Z01_1");
const QString kT2 = QStringLiteral("ImT_Z01_2");
const QString kN1 = QStringLiteral("ImN_Z01_1");
const QString kG0 = QStringLiteral("vaSpread_Z01_4(0)");
const QString kClass = QStringLiteral("SSOption_Z01_1");
const QString kTick = QStringLiteral("SSCheck_Z01_2");

constexpr CardRange kTexts[] = {{"ImT_Z01_1", 1, 30}, {"ImT_Z01_2", 0, 25}, {"ImT_Z01_3", 0, 24}, {"ImT_Z01_4", 0, 5}};
constexpr CardRange kNumbers[] = {
    {"ImN_Z01_1", 1, 45}, {"ImN_Z01_2", 0, 8}, {"ImN_Z01_3", 0, 16}, {"ImN_Z01_4", 0, 15}, {"ImN_Z01_5", 0, 16}};
constexpr CardRange kCodes[] = {{nullptr, 1, 30}, {nullptr, 0, 25}, {nullptr, 0, 24}};
const CardPlaces kPlaces{kTexts, kNumbers, kCodes};
// Grid, rows with item names, rows with values.
struct Grid {
    const char *name;
    int nameRows;
    int valueRows;
};
constexpr Grid kGrids[] = {{"vaSpread_Z01_4(0)", 12, 14}, {"vaSpread_Z01_4(1)", 9, 13}, {"vaSpread_Z01_4(2)", 7, 9}};

class DevelopmentCardTextTest : public CardTextFileTest {
protected:
    DevelopmentCardTextTest() : CardTextFileTest(QStringLiteral("SI_Z01.TXT")) {}

    // A card with a distinct value in every place the record carries, "接面道路なし" ticked and "9.非公開" chosen.
    static CardBuffer filledCard() {
        CardBuffer c;
        ClearDevelopmentCard(c);
        FillCardPlaces(c, kPlaces);
        for (int g = 0; g < 3; ++g) {
            for (int row = 1; row <= kGrids[g].nameRows; ++row)
                c.setCell(kGrids[g].name, 1, row, QStringLiteral("n%1-%2").arg(g).arg(row));
            for (int row = 1; row <= kGrids[g].valueRows; ++row)
                for (int col = 2; col <= 3; ++col)
                    c.setCell(kGrids[g].name, col, row, CellText(g * 1000 + row * 10 + col + 0.25));
        }
        c.setNumber(kTick, 0, 1);
        c.setNumber(kClass, 2, 0);
        c.setNumber(kClass, 3, 1);
        return c;
    }

    static QString classOf(const CardBuffer &c) {
        return QStringLiteral("%1%2").arg(c.number(kClass, 2)).arg(c.number(kClass, 3));
    }

    static QStringList differences(const CardBuffer &a, const CardBuffer &b) {
        QStringList out = CardPlaceDifferences(a, b, kPlaces);
        for (const Grid &g : kGrids)
            for (int row = 1; row <= g.valueRows; ++row)
                for (int col = 1; col <= 3; ++col)
                    if (a.cell(g.name, col, row) != b.cell(g.name, col, row))
                        out << QStringLiteral("%1[%2,%3]").arg(U(g.name)).arg(col).arg(row);
        if (a.number(kTick, 0) != b.number(kTick, 0))
            out << kTick;
        if (classOf(a) != classOf(b))
            out << QStringLiteral("class");
        return out;
    }

    void writeCases(const std::vector<std::pair<CaseKey, CardBuffer>> &cases) {
        CardTextFileTest::writeCases(cases, [](const CardBuffer &card, const CaseKey &key, const QString &tag,
                                               ClsTextFile &out) { CardText_Write_Z01(card, key, tag, out); });
    }
};

TEST_F(DevelopmentCardTextTest, CurrentRecordsRunOnOneLineAndReadBackWhole) {
    CardBuffer first = filledCard();
    first.setCell(kG0, 3, 14, QString()); // an empty value cell is written as 0
    CardBuffer second = filledCard();
    second.setText(kT1, 6, U("二件目"));
    second.setNumber(kTick, 0, 0);
    second.setNumber(kClass, 2, 1);
    second.setNumber(kClass, 3, 0);
    writeCases({{{U("Z-1"), 42}, first}, {{U("Z-2"), 7}, second}});

    const QStringList l = lines();
    ASSERT_EQ(l.size(), 2); // the header line, then both records on one line without a line end
    EXPECT_EQ(l[0], U("\"固定2024\",2"));
    const QStringList items = l[1].split(u',');
    ASSERT_EQ(items.size(), 753);
    EXPECT_EQ(items[752], QString()); // the last item is followed by a comma too
    const std::pair<int, const char *> places[] = {
        {0, "\"Z-1\""},   {1, "42"},        {2, "\"1-1\""},   {29, "\"1-28\""},  {30, "\"1-29\""}, {31, "\"1-30\""},
        {32, "\"2-0\""},  {33, "\"2-1\""},  {34, "1"},        {35, "\"2-2\""},   {58, "\"2-25\""}, {59, "\"3-0\""},
        {83, "\"3-24\""}, {84, "\"n0-1\""}, {96, "\"n1-1\""}, {111, "\"n2-7\""}, {112, "\"4-0\""}, {117, "\"4-5\""},
        {118, "1001.5"},  {162, "1045.5"},  {163, "2000.5"},  {172, "3000.5"},   {189, "4000.5"},  {205, "12.25"},
        {206, "13.25"},   {232, "0"},       {233, "1012.25"}, {259, "2012.25"},  {277, "5000.5"},  {293, "5016.5"},
        {294, "10001"},   {322, "10029"},   {323, "10030"},   {324, "20000"},    {350, "30000"},   {374, "30024"},
        {375, "3"},       {376, "\"Z-2\""}, {410, "0"},       {751, "2"},
    };
    for (const auto &[index, want] : places)
        EXPECT_EQ(items[index], U(want)) << "item " << index + 1;

    ClsTextFile in;
    const CardTextHeader h = openAt(in);
    EXPECT_EQ(h.count, 2);
    CardBuffer card;
    CardText_Read_Z01(card, h.tag, in);
    EXPECT_EQ(card.text(kT1, 0), U("Z-1"));
    EXPECT_EQ(card.number(kN1, 0), 42);
    EXPECT_EQ(differences(first, card), QStringList());
    EXPECT_EQ(developmentCardSession().loading, 0);
    CardText_Read_Z01(card, h.tag, in);
    EXPECT_EQ(card.text(kT1, 0), U("Z-2"));
    EXPECT_EQ(differences(second, card), QStringList());
    EXPECT_THROW(CardText_Read_Z01(card, h.tag, in), CardTextError);
}

TEST_F(DevelopmentCardTextTest, LayoutsByTagAndNaming) {
    // Where the checked places take their item from (0: the layout lacks it); the class item of a numbered
    // record is no option value, so it clears the options for the three current tags and else leaves the cleared
    // card's "0.公開".
    struct Case {
        const char *tag;
        bool sibling;
        int count;
        int postcode; // ImT_Z01_1(30) 郵便番号
        int code30;   // gaZ01Codes(30, 1)
        int page2;    // ImT_Z01_2(0)
        int code0p2;  // gaZ01Codes(0, 2)
        const char *options;
    };
    const Case cases[] = {
        {"H10", false, 375, 32, 324, 33, 325, "10"},      {"H11", false, 375, 32, 324, 33, 325, "10"},
        {"H20", false, 375, 32, 324, 33, 325, "10"},      {"H24固定", false, 376, 32, 324, 33, 325, "10"},
        {"固定2024", false, 376, 32, 324, 33, 325, "10"}, {"KO2023", false, 376, 32, 324, 33, 325, "00"},
        {"H11", true, 375, 32, 324, 33, 325, "10"},       {"H16", true, 371, 0, 0, 31, 321, "10"},
        {"H30KO", true, 372, 0, 0, 31, 321, "10"},        {"KO2022", true, 372, 0, 0, 31, 321, "10"},
        {"H23KO", true, 376, 32, 324, 33, 325, "00"},     {"H22CO", true, 376, 32, 324, 33, 325, "00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.sibling ? " sibling" : " own"));
        const QString tag = U(c.tag);
        EXPECT_EQ(CardTextItemCount(DevelopmentCardTextLayout(), {tag, c.sibling}), c.count);
        QStringList second = NumberedItems(c.count);
        second[0] = U("\"B\"");
        writeRaw(U("\"%1\",2\r\n").arg(tag) + NumberedItems(c.count).join(u',') + U(",") + second.join(u',') + U(","));
        CaseCardTextOptions options;
        options.siblingNaming = c.sibling;
        ClsTextFile in;
        const CardTextHeader h = openAt(in);
        CardBuffer card = filledCard(); // nothing of the case before stays
        CardText_Read_Z01(card, h.tag, in, options);
        EXPECT_EQ(card.text(kT1, 28), U("30"));
        EXPECT_EQ(card.text(kT1, 30), c.postcode ? QString::number(c.postcode) : QString());
        EXPECT_EQ(card.code(30, 1), c.code30);
        EXPECT_EQ(card.text(kT2, 0), QString::number(c.page2));
        EXPECT_EQ(card.code(0, 2), c.code0p2);
        EXPECT_EQ(classOf(card), U(c.options));
        CardText_Read_Z01(card, h.tag, in, options);
        EXPECT_EQ(card.text(kT1, 0), U("B"));
        EXPECT_EQ(card.text(kT1, 1), U("3"));

        const std::vector<CaseCardListRow> rows = ListZ01File(file(), options);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].kanri1, U("B"));
        EXPECT_EQ(rows[0].cells[3], c.postcode ? QString::number(c.postcode) : QString());
    }
}

TEST_F(DevelopmentCardTextTest, ClassAndTickItemsAsReadAndWritten) {
    struct Case {
        const char *tag;
        const char *item; // the class item, read into the cleared card ("0.公開")
        const char *want;
    };
    const Case cases[] = {
        {"固定2024", "3", "01"}, {"固定2024", "2", "10"}, {"固定2024", "0", "10"},
        {"KO2023", "3", "01"},   {"KO2023", "0", "00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.item);
        QStringList items = NumberedItems(376);
        items[375] = U(c.item);
        items[34] = U("7"); // neither 1 nor 0: the cleared tick stays
        writeRaw(U("\"%1\",1\r\n").arg(U(c.tag)) + items.join(u',') + U(","));
        ClsTextFile in;
        const CardTextHeader h = openAt(in);
        CardBuffer card;
        CardText_Read_Z01(card, h.tag, in);
        EXPECT_EQ(classOf(card), U(c.want));
        EXPECT_EQ(card.number(kTick, 0), 0);
    }

    CardBuffer none = filledCard();
    none.setNumber(kClass, 3, 0); // no class chosen
    writeCases({{{U("A"), 1}, none}});
    EXPECT_EQ(lines()[1].split(u',')[375], U("0"));
}

TEST_F(DevelopmentCardTextTest, CandidateRowsShowTheListedItems) {
    CardBuffer card = filledCard();
    card.setNumber(kN1, 4, 12);
    writeCases({{{U("Z-1"), 42}, card}});
    CardTextHeader h;
    const std::vector<CaseCardListRow> rows = ListZ01File(file(), {}, &h);
    EXPECT_EQ(h.count, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kanri1, U("Z-1"));
    EXPECT_EQ(rows[0].kanri2, 42);
    EXPECT_EQ(rows[0].cells, QStringList({U("1-2"), U("12"), U("1-6"), U("1-30"), U("1-3"), U("10003")}));

    // A sibling file without the postcode pair still shows the appraiser's code.
    writeRaw(U("\"H30KO\",1\r\n") + NumberedItems(372).join(u',') + U(","));
    CaseCardTextOptions sibling;
    sibling.siblingNaming = true;
    const std::vector<CaseCardListRow> old = ListZ01File(file(), sibling);
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0].cells, QStringList({U("4"), U("120"), U("8"), QString(), U("5"), U("295")}));

    writeRaw(U("\"固定2024\",0\r\n"));
    EXPECT_TRUE(ListZ01File(file(), {}).empty());
}

TEST_F(DevelopmentCardTextTest, FileEndingInsideARecordIsAReadError) {
    writeRaw(U("\"固定2024\",2\r\n") + NumberedItems(376).join(u',') + U(",") + NumberedItems(300).join(u',') + U(","));
    EXPECT_THROW(ListZ01File(file(), {}), CardTextError);
    ClsTextFile in;
    const CardTextHeader h = openAt(in);
    CardBuffer card;
    CardText_Read_Z01(card, h.tag, in);
    EXPECT_THROW(CardText_Read_Z01(card, h.tag, in), CardTextError);
    EXPECT_EQ(developmentCardSession().loading, 0);
}

} // namespace development_card_text_test
} // namespace doza::test
