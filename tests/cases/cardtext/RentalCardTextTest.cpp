/*
 * Checks the text form of the rental card by writing cards to SI_S05.TXT and reading them back,
 * and by reading hand-built records under different layout tags. The fixture supplies a card with
 * known values, sets and reads the publication option, and compares two cards. Tests inspect
 * single items of a written line, or read a record and look where its items landed. Reading is
 * sequential: the header comes first, then each read goes on at the next record of the same
 * stream. The session's loading value is shared state that has to be 0 again after a read, even a
 * failed one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cases/CardBuffer.h"
#include "cases/RentalCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardTextFixture.h"
#include "cases/cardtext/RentalCardText.h"
#include "common/TextFile.h"

namespace doza::test {
namespace rental_card_text_test {

// Index 0 of kT1 and kN1 holds the two-part record key. The ranges below therefore begin at 1 for
// those two arrays, and the tests check the key on its own.
const QString kT1 = QStringLiteral("ImT_S05_1");
const QString kT2 = QStringLiteral("ImT_S05_2");
const QString kN1 = QStringLiteral("ImN_S05_1");
const QString kN2 = QStringLiteral("ImN_S05_2");
const QString kClass = QStringLiteral("SSOption_S05_1");

constexpr CardRange kTexts[] = {{"ImT_S05_1", 1, 37}, {"ImT_S05_2", 0, 20}};
constexpr CardRange kNumbers[] = {{"ImN_S05_1", 1, 32}, {"ImN_S05_2", 0, 24}, {"ImN_S05_3", 0, 5}};
// The codes the record carries, pages 1 and 2.
constexpr CardRange kCodes[] = {{nullptr, 1, 36}, {nullptr, 0, 19}};
const CardPlaces kPlaces{kTexts, kNumbers, kCodes};

// Adds to the base fixture what is particular to this card: its file name, its writer and the
// publication option, which lies outside kPlaces.
class RentalCardTextTest : public CardTextFileTest {
protected:
    RentalCardTextTest() : CardTextFileTest(QStringLiteral("SI_S05.TXT")) {}

    // A card with a distinct value in every place the record carries, "9.非公開" chosen.
    static CardBuffer filledCard() {
        CardBuffer c;
        // Clearing comes first because the cleared card already has an option chosen (state 100).
        // The setClass call at the end replaces it with 001.
        ClearRentalCard(c);
        // A filled value names its place: ImT_S05_1(29) holds 1-29, ImN_S05_1(26) holds 1026.5 and
        // code 30 of page 1 holds 10030. An item in the wrong place is thus recognisable from its
        // value.
        FillCardPlaces(c, kPlaces);
        setClass(c, 0, 0, 1);
        return c;
    }

    // Indexes 2, 3 and 4 stand for 0.協会公開, 1.ネット公開 and 9.非公開. All three are set together, so an
    // option chosen earlier never stays on beside the new one.
    static void setClass(CardBuffer &c, int a, int b, int d) {
        c.setNumber(kClass, 2, a);
        c.setNumber(kClass, 3, b);
        c.setNumber(kClass, 4, d);
    }
    // Joins the three states into one string, so 9.非公開 alone gives 001 and no choice gives 000.
    static QString classOf(const CardBuffer &c) {
        return QStringLiteral("%1%2%3").arg(c.number(kClass, 2)).arg(c.number(kClass, 3)).arg(c.number(kClass, 4));
    }

    static QStringList differences(const CardBuffer &a, const CardBuffer &b) {
        // The place comparison knows nothing of the option, so a differing option is added as its
        // own entry. The record key is not compared here either.
        QStringList out = CardPlaceDifferences(a, b, kPlaces);
        if (classOf(a) != classOf(b))
            out << QStringLiteral("class");
        return out;
    }

    void writeCases(const std::vector<std::pair<CaseKey, CardBuffer>> &cases) {
        // Binds the base class's generic writing loop to this card's writer. The lambda receives
        // the key and tag for each card and passes them on unchanged.
        CardTextFileTest::writeCases(cases, [](const CardBuffer &card, const CaseKey &key, const QString &tag,
                                               ClsTextFile &out) { CardText_Write_S05(card, key, tag, out); });
    }
};

TEST_F(RentalCardTextTest, CurrentRecordIsOneLineOf194ItemsAndReadsBackWhole) {
    const CardBuffer first = filledCard();
    CardBuffer second = filledCard();
    // Quotation marks inside a text are written as they are, not doubled. The item therefore ends
    // in two marks, and the reader still has to give back the inner ones.
    second.setText(kT1, 8, U("二件目の\"所在\""));
    setClass(second, 0, 1, 0);
    writeCases({{{U("K-1"), 42}, first}, {{U("K-2"), 7}, second}});

    const QStringList l = lines();
    ASSERT_EQ(l.size(), 4); // header, two records, nothing after the last line end
    EXPECT_EQ(l[0], U("\"固定2024\",2"));
    const QStringList items = l[1].split(u',');
    // The 194 items are 2 for the key, 177 places, the class item, 3 option states and 11 places
    // written a second time, such as ImT_S05_1(30) at items 157 and 179. Splitting at commas works
    // because no value holds one.
    ASSERT_EQ(items.size(), 194);
    // Places of the current layout, item number - 1.
    const std::pair<int, const char *> places[] = {
        {0, "\"K-1\""},    {1, "42"},        {2, "\"1-1\""},    {30, "\"1-29\""},  {31, "\"2-0\""}, {51, "\"2-20\""},
        {52, "1001.5"},    {77, "2000.5"},   {100, "3000.5"},   {105, "3005.5"},   {106, "10001"},  {135, "20000"},
        {154, "20019"},    {155, "9"},       {156, "\"1-30\""}, {163, "10030"},    {170, "1026.5"}, {174, "1030.5"},
        {175, "#FALSE#"},  {176, "#FALSE#"}, {177, "#TRUE#"},   {178, "\"1-30\""}, {179, "1029.5"}, {180, "1028.5"},
        {181, "\"1-31\""}, {182, "1030.5"},  {187, "\"1-36\""}, {188, "\"2-20\""}, {189, "2023.5"}, {190, "2024.5"},
        {191, "\"1-37\""}, {192, "1031.5"},  {193, "1032.5"},
    };
    for (const auto &[index, want] : places)
        EXPECT_EQ(items[index], U(want)) << "item " << index + 1;
    const QStringList items2 = l[2].split(u',');
    // Option 1.ネット公開 appears twice in the record: as class item 1 here and as the middle one of
    // the three states at items 176 to 178.
    EXPECT_EQ(items2[155], U("1"));
    EXPECT_EQ(items2.mid(175, 3), QStringList({U("#FALSE#"), U("#TRUE#"), U("#FALSE#")}));
    EXPECT_EQ(items2[9], U("\"二件目の\"所在\"\""));

    ClsTextFile in;
    const CardTextHeader h = openAt(in);
    CardBuffer card = filledCard(); // the read starts from a cleared card
    card.setText(kT1, 0, U("前"));
    CardText_Read_S05(card, h.tag, in);
    EXPECT_EQ(card.text(kT1, 0), U("K-1"));
    EXPECT_EQ(card.number(kN1, 0), 42);
    // Since the read clears the card, a place the reader skipped would show its cleared value here
    // and be listed by name.
    EXPECT_EQ(differences(first, card), QStringList());
    EXPECT_EQ(rentalCardSession().loading, 0);

    // The stream stands at the second record after the first read, so the same call without
    // reopening gives K-2.
    CardText_Read_S05(card, h.tag, in);
    EXPECT_EQ(card.text(kT1, 0), U("K-2"));
    EXPECT_EQ(card.text(kT1, 8), U("二件目の\"所在\""));
    EXPECT_EQ(classOf(card), U("010"));
    // The reader gets no record count, only the stream. A third call runs into the end of the file
    // and has to throw.
    EXPECT_THROW(CardText_Read_S05(card, h.tag, in), CardTextError);
}

// The copy always passes the current tag; a writer given an older tag writes that tag's layout, item for item what
// that tag's reader takes.
TEST_F(RentalCardTextTest, AWriterGivenAnOlderTagWritesWhatThatTagsReaderTakes) {
    for (const char *tagText : {"H18固定", "H20", "H23KO", "H26CO", "KO2022", "固定2021"}) {
        SCOPED_TRACE(tagText);
        const QString tag = U(tagText);
        const CardBuffer written = filledCard();
        {
            // The inner block finishes and closes the file before lines() and openAt look at it.
            // The header is written by hand because the tag has to be the older one.
            ClsTextFile out;
            ASSERT_TRUE(out.WriteOpenText(file(), true));
            CardTextWriter(out).header(tag, 1);
            CardText_Write_S05(written, {U("K-1"), 42}, tag, out);
            out.CloseText();
        }
        const QStringList l = lines();
        ASSERT_EQ(l.size(), 3);
        EXPECT_EQ(l[1].split(u',').size(), RentalCardTextItemCount(tag));
        ClsTextFile in;
        const CardTextHeader h = openAt(in);
        EXPECT_EQ(h.tag, tag);
        CardBuffer card;
        CardText_Read_S05(card, h.tag, in);
        EXPECT_EQ(card.text(kT1, 0), U("K-1"));
        EXPECT_EQ(card.number(kN1, 0), 42);
        // Places are checked singly, not with differences(), because older layouts lack some of
        // them: H23KO has no item for ImT_S05_1(37), for example.
        EXPECT_EQ(card.text(kT1, 23), written.text(kT1, 23));
        EXPECT_EQ(card.text(kT1, 27), written.text(kT1, 27));
        EXPECT_EQ(card.code(29, 1), written.code(29, 1));
    }
}

TEST_F(RentalCardTextTest, EveryLayoutReadsItsBlocksInStep) {
    // Where the checked places take their item from in each layout (0: the layout lacks it).
    struct Case {
        const char *tag;
        int count;
        int remark;   // ImT_S05_2(20) 備考
        int contract; // ImT_S05_1(30) 共益費との関係
        int number28; // ImN_S05_1(28)
        int page2;    // ImN_S05_2(23)
        int kana;     // ImT_S05_1(37)
        int page1;    // ImN_S05_1(31)
        int water;    // ImT_S05_1(24) 水道, set aside in the sibling layouts of their own
        int code24;   // gaS05Codes(24, 1)
    };
    // One missing item moves all later ones. H10 has no 備考 at item 52, so code 24 comes from item
    // 129 instead of 130 and the count is 154 instead of 155. Where a place is carried twice the
    // later item wins: 固定2024 has 備考 at 52 and 189, and 189 is expected.
    const Case cases[] = {
        {"H10", 154, 0, 0, 0, 0, 0, 0, 26, 129},
        {"H15rivuvi", 154, 0, 0, 0, 0, 0, 0, 26, 129},
        {"H18固定", 154, 0, 0, 0, 0, 0, 0, 26, 129},
        {"H19", 154, 0, 0, 0, 0, 0, 0, 26, 129},
        {"H20", 155, 52, 0, 0, 0, 0, 0, 26, 130},
        {"H23", 155, 52, 0, 0, 0, 0, 0, 26, 130},
        {"H23KO", 175, 52, 157, 173, 0, 0, 0, 0, 0},
        {"H22CO", 177, 52, 157, 173, 176, 0, 0, 0, 0},
        {"H23CO", 177, 52, 157, 173, 176, 0, 0, 0, 0},
        {"H24固定", 189, 189, 179, 181, 0, 0, 0, 26, 130},
        {"H26CO", 175, 52, 157, 173, 0, 0, 0, 26, 130},
        {"H27固定", 191, 189, 179, 181, 190, 0, 0, 26, 130},
        {"H29CO", 177, 52, 157, 173, 176, 0, 0, 26, 130},
        {"H30KO", 177, 52, 157, 173, 176, 0, 0, 26, 130},
        {"H31KO1", 177, 52, 157, 173, 176, 0, 0, 26, 130},
        {"KO2022", 180, 52, 157, 173, 176, 178, 179, 26, 130},
        {"KO2023", 180, 52, 157, 173, 176, 178, 179, 26, 130},
        {"CO2022", 157, 52, 0, 0, 0, 0, 156, 26, 130},
        {"固定2021", 192, 189, 179, 181, 190, 192, 0, 26, 130},
        {"固定2024", 194, 189, 179, 181, 190, 192, 193, 26, 130},
    };
    // A text place the layout lacks stays empty, whereas a number place stays 0 and can be
    // compared with the table directly.
    auto text = [](int pos) { return pos ? QString::number(pos) : QString(); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const QString tag = U(c.tag);
        EXPECT_EQ(RentalCardTextItemCount(tag), c.count);
        // Two records, the second's key a text, so a count out of step shows in the second key.
        QStringList second = NumberedItems(c.count);
        second[0] = U("\"B\"");
        writeRaw(U("\"%1\",2\r\n").arg(tag) + NumberedItems(c.count).join(u',') + U("\r\n") + second.join(u',') +
                 U("\r\n"));
        ClsTextFile in;
        const CardTextHeader h = openAt(in);
        CardBuffer card = filledCard(); // nothing of the case before stays
        CardText_Read_S05(card, h.tag, in);
        EXPECT_EQ(card.text(kT1, 0), U("1"));
        EXPECT_EQ(card.number(kN1, 0), 2);
        EXPECT_EQ(card.text(kT1, 23), U("25"));
        EXPECT_EQ(card.text(kT1, 27), U("29"));
        EXPECT_EQ(card.text(kT1, 24), text(c.water));
        EXPECT_EQ(card.code(24, 1), c.code24);
        EXPECT_EQ(card.text(kT2, 20), text(c.remark));
        EXPECT_EQ(card.text(kT1, 30), text(c.contract));
        EXPECT_EQ(card.number(kN1, 28), c.number28);
        EXPECT_EQ(card.number(kN2, 23), c.page2);
        EXPECT_EQ(card.text(kT1, 37), text(c.kana));
        EXPECT_EQ(card.number(kN1, 31), c.page1);
        CardText_Read_S05(card, h.tag, in);
        // If the reader took one item too few for H10, this key would be 154, the item left over
        // from the first record.
        EXPECT_EQ(card.text(kT1, 0), U("B"));
        EXPECT_EQ(card.text(kT1, 1), U("3"));
    }
}

TEST_F(RentalCardTextTest, PublicationClassItemAndOptionStates) {
    // The class item (position 156) of a record without the repeat block; the card shows "1.ネット公開" before
    // the read, which starts from the cleared card ("0.協会公開").
    struct Case {
        const char *tag;
        int count;
        const char *value;
        const char *want;
    };
    // A value without an option of its own ends differently by tag: 5 leaves the cleared card's
    // 100 under H26CO but gives 000 under H23KO.
    const Case cases[] = {
        {"H26CO", 175, "9", "001"}, {"H26CO", 175, "0", "100"}, {"H26CO", 175, "5", "100"}, // cleared card
        {"H23KO", 175, "1", "010"}, {"H23KO", 175, "5", "000"}, {"H22CO", 177, "", "100"},  // empty reads as 0
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.value);
        QStringList items = NumberedItems(c.count);
        items[155] = U(c.value);
        writeRaw(U("\"%1\",1\r\n").arg(U(c.tag)) + items.join(u',') + U("\r\n"));
        ClsTextFile in;
        const CardTextHeader h = openAt(in);
        CardBuffer card;
        // State 010 matches neither result expected for value 5, so a read that kept the old
        // option would be noticed.
        setClass(card, 0, 1, 0);
        CardText_Read_S05(card, h.tag, in);
        EXPECT_EQ(classOf(card), U(c.want));
    }

    // No option chosen writes 0 and three FALSE; the states of the repeat block win over the class item.
    CardBuffer none = filledCard();
    setClass(none, 0, 0, 0);
    writeCases({{{U("A"), 1}, none}});
    QStringList items = lines()[1].split(u',');
    EXPECT_EQ(items[155], U("0"));
    EXPECT_EQ(items.mid(175, 3), QStringList({U("#FALSE#"), U("#FALSE#"), U("#FALSE#")}));
    // The class item now says 9.非公開 while the three states stay FALSE. The result would be 001 if
    // the class item won and is 000 because the states do.
    items[155] = U("9");
    writeRaw(U("\"固定2024\",1\r\n") + items.join(u',') + U("\r\n"));
    ClsTextFile in;
    openAt(in);
    CardBuffer card;
    CardText_Read_S05(card, CardTextCurrentTag(), in);
    EXPECT_EQ(classOf(card), U("000"));
}

TEST_F(RentalCardTextTest, CandidateRowsShowTheListedItems) {
    CardBuffer first = filledCard();
    CardBuffer second = filledCard();
    second.setText(kT1, 18, QString()); // 契約用途
    second.setText(kT1, 19, U("店舗"));
    second.setNumber(kN1, 4, 12);
    second.setCode(3, 1, 7);
    writeCases({{{U("K-1"), 42}, first}, {{U("K-2"), 7}, second}});

    CardTextHeader h;
    const std::vector<CaseCardListRow> folder = ListS05File(file(), {}, &h);
    EXPECT_EQ(h.tag, CardTextCurrentTag());
    ASSERT_EQ(folder.size(), 2u);
    EXPECT_EQ(folder[0].kanri1, U("K-1"));
    EXPECT_EQ(folder[0].kanri2, 42);
    // The cells come from ImT_S05_1(18), (2), ImN_S05_1(4), ImT_S05_1(7), (3) and code 3 of page
    // 1, in that order.
    EXPECT_EQ(folder[0].cells, QStringList({U("1-18"), U("1-2"), U("1004.5"), U("1-7"), U("1-3"), U("10003")}));
    EXPECT_FALSE(folder[0].hidden);
    EXPECT_EQ(folder[1].cells, QStringList({QString(), U("1-2"), U("12"), U("1-7"), U("1-3"), U("7")}));

    CaseCardTextOptions zip;
    // For this screen an empty 契約用途 is replaced by ImT_S05_1(19). The first row keeps 1-18 because
    // its own text is filled.
    zip.zipScreen = true;
    const std::vector<CaseCardListRow> zipped = ListS05File(file(), zip);
    ASSERT_EQ(zipped.size(), 2u);
    EXPECT_EQ(zipped[0].cells[0], U("1-18"));
    EXPECT_EQ(zipped[1].cells[0], U("店舗"));

    // A bare 0 is a header without a tag and without records. The header is still handed back,
    // although the list is empty.
    writeRaw(U("0\r\n"));
    EXPECT_TRUE(ListS05File(file(), {}, &h).empty());
    EXPECT_EQ(h.tag, CardTextUntaggedTag());
}

TEST_F(RentalCardTextTest, FileEndingInsideARecordIsAReadError) {
    QStringList items = NumberedItems(194);
    // The second record stops after 190 of its 194 items. The list must throw instead of returning
    // the one complete row.
    writeRaw(U("\"固定2024\",2\r\n") + items.join(u',') + U("\r\n") + items.mid(0, 190).join(u',') + U("\r\n"));
    EXPECT_THROW(ListS05File(file(), {}), CardTextError);
    ClsTextFile in;
    openAt(in);
    CardBuffer card;
    CardText_Read_S05(card, CardTextCurrentTag(), in);
    EXPECT_THROW(CardText_Read_S05(card, CardTextCurrentTag(), in), CardTextError);
    // The loading value has to come down when the read is left by an exception too, or the session
    // would still count as loading.
    EXPECT_EQ(rentalCardSession().loading, 0);
    EXPECT_THROW(ListS05File(path(QStringLiteral("none.txt")), {}), CardTextError);
}

} // namespace rental_card_text_test
} // namespace doza::test
