/*
 * Checks the text functions for addresses, lot numbers, stations and gas supply, and the postcode
 * search that fills a pick list. The functions that depend only on their arguments run as
 * table-driven cases without a fixture. Lot number and station texts also read the shared settings
 * record, so their tests use the TestEnv fixture and set the options before each call. The
 * postcode tests write a small YUU_13.MDB into the case-master folder and pass a fake list, which
 * records its lines, caption and layout steps in place of a window.
 */
#include <QDir>
#include <QFile>
#include <array>
#include <gtest/gtest.h>

#include "common/AddressText.h"
#include "common/DbOpener.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "support/FakePickList.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// The text is cut at the first thing that ends a town name, and digits left at the end are
// dropped. For "東町１２－３" the dash follows a digit, so "東町１２" remains and then "東町". "東町１２外" stays
// whole because it ends in 外, which hides the digits from that last step.
TEST(AddressText, TownPartOfLocations) {
    struct Case {
        const char *location;
        const char *town;
    } cases[] = {
        {"", ""},
        {"東町三丁目１番", "東町三丁目"}, // 丁目 wins over 番
        {"東町１２３番地", "東町"},       // the digits before 番 go
        {"東町123番地", "東町"},          // half-width digits alike
        {"東町番外", "東町"},             // 番 without digits before it
        {"大丁田５", "大丁田"},           // alternative town marker
        {"東町１２－３", "東町"},         // dash after the lot number
        {"東町１２外３筆", "東町"},       // list marker
        {"東町１２ のうち１", "東町"},    // spaces before the marker go with the digits
        {"東町１２、１３", "東町"},       // comma
        {"東町１２ほか", "東町"},         // a two-character marker that ends the text still counts
        {"東町１２－", "東町"},           // a trailing dash is dropped with the digits
        {"東町１２外", "東町１２外"},     // a marker as the last character is not a list
        {"東町１２  ", "東町"},           // trailing spaces are removed first
        {"東町", "東町"},
        {"１２－３", ""}, // nothing but a lot number
        // the long vowel mark is a dash only after a digit
        {"東町１２ー３", "東町"},
        {"東町１２ー", "東町"},
        {"ﾆｭｰﾀｳﾝ12ｰ3", "ﾆｭｰﾀｳﾝ"},
        {"ニュータウン１２－３", "ニュータウン"},
        {"ニュータウン１２", "ニュータウン"},
        {"センター１２", "センター"},
        {"センター", "センター"},
    };
    // The location is printed on failure, as all rows share one assertion.
    for (const Case &c : cases)
        EXPECT_EQ(AddressTownPart(QString::fromUtf8(c.location)), QString::fromUtf8(c.town)) << c.location;
}

// The two directions do not mirror each other. Digits turn into kanji one by one, so １２ gives 一二
// and not 十二, while the way back reads 十 as a place value: 二十三 is 2 × 10 + 3 = 23.
TEST(AddressText, ChomeNumbers) {
    struct Case {
        const char *in;
        const char *out;
    } toKanji[] =
        {
            {"東町３丁目", "東町三丁目"},
            {"東町3丁目", "東町3丁目"}, // half-width digits stay
            {"１２丁目", "一二丁目"},
            {"１０丁目", "一〇丁目"},
            {"東町1２丁目５番", "東町1二丁目５番"},
            {"東町１２番", "東町１２番"},
            {"", ""},
        },
      toDigits[] = {
          {"三丁目", "３丁目"},     {"十丁目", "１０丁目"},     {"二十丁目", "２０丁目"},
          {"十二丁目", "１２丁目"}, {"二十三丁目", "２３丁目"}, {"東町九丁目１番", "東町９丁目１番"},
          {"東町三番", "東町三番"}, {"百丁目", "百丁目"},       {"", ""},
      };
    // Only the run of full-width digits directly before 丁目 changes. In "東町1２丁目５番" the half-width 1
    // ends that run and the ５ before 番 is not part of it, which gives "東町1二丁目５番".
    for (const Case &c : toKanji)
        EXPECT_EQ(Chome_DigitsToKanji(U(c.in)), U(c.out)) << c.in;
    // Numerals before anything but 丁目 stay, as in "東町三番", and 百 is not converted.
    for (const Case &c : toDigits)
        EXPECT_EQ(Chome_KanjiToDigits(U(c.in)), U(c.out)) << c.in;

    // The number before 丁目 goes in each of its three forms: full-width, half-width or kanji.
    // Whatever follows 丁目 goes too, and a text without 丁目 comes back whole.
    struct Case2 {
        const char *in;
        const char *out;
    } town[] = {
        {"東町三丁目", "東町"},     {"東町３丁目１番", "東町"}, {"東町12丁目", "東町"},
        {"東町二十三丁目", "東町"}, {"東町", "東町"},           {"丁目", ""},
    };
    for (const Case2 &c : town)
        EXPECT_EQ(TownBeforeChome(U(c.in)), U(c.out)) << c.in;
}

// Only the first lot of a list is kept, whether a separator or a word such as 外 or ほか follows it.
// The full stop is a separator as well, so "東町1.2" gives "東町1".
TEST(AddressText, FirstLotOfAList) {
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"東町１２番、１３番", "東町１２番"},
        {"東町１２番外３筆", "東町１２番"},
        {"東町１２番外", "東町１２番"},
        {"東町１２番のうち", "東町１２番"},
        {"東町１２番ほか２筆", "東町１２番"},
        {"東町１２番他", "東町１２番"},
        {"東町１２番・１３番", "東町１２番"},
        {"東町１２番 １３番", "東町１２番"},
        {"東町1.2", "東町1"},
        {"外山町１番", "外山町１番"}, // a marker that does not end the lot stays
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shozai_FirstLot(U(c.in)), U(c.out)) << c.in;
    // The marker is cut only where it ends the text. The 外 at the start of "外町１番外" survives, and
    // in the next line 外 is followed by 地, so nothing is cut.
    EXPECT_EQ(CutBeforeLastMarker(U("外町１番外"), U("外")), U("外町１番"));
    EXPECT_EQ(CutBeforeLastMarker(U("東町１番外地"), U("外")), U("東町１番外地"));

    // Both digit widths count. A kanji numeral does not, and neither does a text of two digits,
    // since the function judges a single character.
    for (const char *d : {"0", "9", "０", "９"})
        EXPECT_TRUE(IsDigitChar(U(d))) << d;
    for (const char *d : {"", "a", "一", "12"})
        EXPECT_FALSE(IsDigitChar(U(d))) << d;
}

class AddressSettingsTest : public test::TestEnv {};

TEST_F(AddressSettingsTest, LotNumberDisplay) {
    SettingsRecord &s = gtSettings();
    // Style 6 joins the name and both numbers and leaves out a zero second number unless zero fill
    // is on. Style 3 drops the name and pads the second number to three digits, so 3 becomes 003.
    // With alignment on, style 6 shows the name alone in ten places: 東町 gets eight spaces in
    // front, and a twelve-letter name loses its first two letters.
    struct Case {
        qint16 style, noTokyo, align, zero;
        const char *name;
        double n1, n2;
        const char *out;
    } cases[] = {
        {6, 0, 0, 0, "A", 12, 3, "A 12 － 3"},       {6, 0, 0, 0, "A", 12, 0, "A 12"},
        {6, 0, 0, 1, "A", 12, 0, "A 12 － 0"},       {6, 0, 0, 0, "", 0, 5, "５"},
        {6, 0, 0, 0, "", 12, 3, " 12 － 3"}, // no name: the numbers alone
        {6, 0, 0, 0, "A", 0, 3, "A － 3"},           {6, 0, 0, 0, "", 0, 0, ""},
        {6, 0, 0, 0, "  ", 1, 2, "   1 － 2"}, // a blank name is no name
        {3, 0, 0, 0, "A", 12, 3, " 12 － 003"},      {3, 0, 1, 0, "東町", 1, 0, " 01 － 000"},
        {3, 1, 0, 0, "A", 12, 3, "A 12 － 3"}, // the numeric layout switched off
        {6, 0, 1, 0, "東町", 12, 3, "        東町"}, {6, 0, 1, 0, "ABCDEFGHIJKL", 12, 3, "CDEFGHIJKL"},
    };
    // All four options are written for every row, because the settings record is shared and a
    // value from the row before would otherwise carry over.
    for (const Case &c : cases) {
        s.SummaryStyleNo = c.style;
        s.TokyoNoUseNumber = c.noTokyo;
        s.LotNumberAutoAlign = c.align;
        s.LotNumberZeroFill = c.zero;
        EXPECT_EQ(LotNumberDisplay(U(c.name), c.n1, c.n2), U(c.out)) << c.name << " " << c.n1 << " " << c.n2;
    }
}

// AddEkiCases puts 駅 after the station and NoTrunkLineCases leaves out the line. Both suffixes
// depend on their word being there: a missing station brings no 駅, just as a missing line brings
// no 線. Trailing spaces are trimmed before the suffix is added.
TEST_F(AddressSettingsTest, Stations) {
    SettingsRecord &s = gtSettings();
    struct Case {
        qint16 eki, noLine;
        QVariant line, station;
        const char *out;
    } cases[] = {
        {1, 0, U("山手"), U("渋谷"), "山手線渋谷駅"}, {1, 0, U("山手  "), U("渋谷  "), "山手線渋谷駅"},
        {1, 0, U("山手"), QString(), "山手線"},       {0, 0, U("山手"), U("渋谷"), "山手線渋谷"},
        {1, 1, U("山手"), U("渋谷"), "渋谷駅"},       {1, 0, QVariant(), U("渋谷"), "渋谷駅"}, // no line: no lone 線
        {1, 0, QVariant(), QVariant(), ""},
    };
    for (const Case &c : cases) {
        s.AddEkiCases = c.eki;
        s.NoTrunkLineCases = c.noLine;
        EXPECT_EQ(StationText(c.line, c.station), U(c.out)) << c.out;
    }

    // A single 線 splits the text, and what follows it is the station, trimmed. With two of them
    // the split would be ambiguous, so the text stays whole. ターミナル serves as the split point only
    // when there is no 線.
    struct Name {
        const char *in;
        const char *out;
    } names[] = {
        {"ＪＲ山手線 渋谷", "渋谷"},
        {"東京線京葉線 新木場", "東京線京葉線 新木場"}, // two 線
        {"バスターミナル 駅前", "駅前"},
        {"市営線ターミナル 駅前", "ターミナル 駅前"}, // 線 once wins
        {"渋谷", "渋谷"},
    };
    for (const Name &n : names)
        EXPECT_EQ(StationNameOf(U(n.in)), U(n.out)) << n.in;
}

TEST(AddressText, WordsAndCodes) {
    // Each occurrence is replaced, not just the first.
    EXPECT_EQ(KenpeiNormalize(U("建ぺい率60%、建ぺい率")), U("建蔽率60%、建蔽率"));
    // Only code 2 is folded into 1; other codes pass unchanged, the empty one included.
    EXPECT_EQ(GasSupplyCode(U("2")), U("1"));
    EXPECT_EQ(GasSupplyCode(U("3")), U("3"));
    EXPECT_EQ(GasSupplyCode(U("")), U(""));
    // The gas name may have text after it, as in 簡易ガス供給. Names that are not recognised come back
    // as they are, so the result can be either 有 or the input.
    EXPECT_EQ(GasSupplyText(U("都市ガス")), U("有"));
    EXPECT_EQ(GasSupplyText(U("簡易ガス供給")), U("有"));
    EXPECT_EQ(GasSupplyText(U("プロパンガス")), U("プロパンガス"));
    EXPECT_EQ(GasSupplyText(U("都市")), U("都市"));
    // Both ends of the range count: 101 and 123 are inside, 100 and 124 are outside. The
    // prefecture must be 13 as well, so 101 in prefecture 14 fails.
    EXPECT_TRUE(IsTokyo23Wards(13, 101));
    EXPECT_TRUE(IsTokyo23Wards(13, 123));
    EXPECT_FALSE(IsTokyo23Wards(13, 124));
    EXPECT_FALSE(IsTokyo23Wards(13, 100));
    EXPECT_FALSE(IsTokyo23Wards(14, 101));
}

// The postcode file of prefecture 13 in the case-master folder.
class PostcodeTest : public test::TestEnv {
protected:
    // The folder has to exist before makePostcodes creates its database in it.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
    }
    // Each row holds the municipality code, the postcode, the reading and the town name, in that
    // order. The code is the prefecture followed by the municipality: 13 and 101 give 13101.
    void makePostcodes(const std::vector<std::array<const char *, 4>> &rows) {
        Database db = Database::CreateDatabase(path("MASTER/YUU_13.MDB"));
        // The table gets fifteen numbered text columns although only four are filled.
        TableDef t{U("KEN_ALL"), 0, {}, {}};
        for (int i = 1; i <= 15; ++i)
            t.fields.push_back(FieldDef::Text(U("フィールド") + QString::number(i), 255));
        db.CreateTableDef(t);
        for (const auto &r : rows)
            db.Execute(
                U("INSERT INTO KEN_ALL (フィールド1, フィールド3, フィールド6, フィールド9) VALUES (?, ?, ?, ?)"),
                {U(r[0]), U(r[1]), U(r[2]), U(r[3])});
        // Closed here so that the search opens the file by itself, as it would any other.
        db.Close();
    }

    test::FakePickList list;
};

// The entry for unlisted towns comes first although its reading does not begin with ｵｵﾃ. 外神田 fails
// on the reading, and the 大手町 of 13102 fails on the municipality.
TEST_F(PostcodeTest, ListsTheUnlistedTownFirstThenTheMatchesByReading) {
    makePostcodes({
        {"13101", "1000000", "ｲｶﾆｹｲｻｲｶﾞﾅｲﾊﾞｱｲ", "以下に掲載がない場合"},
        {"13101", "1000004", "ｵｵﾃﾏﾁ", "大手町"},
        {"13101", "1010021", "ｿﾄｶﾝﾀﾞ", "外神田"},
        {"13101", "1000005", "ｵｵﾃﾏﾁ(ﾂｷﾞﾉﾋﾞﾙｦﾉｿﾞｸ)", "大手町（次のビルを除く）"},
        {"13101", "1000011", "ｳﾁｻｲﾜｲﾁｮｳ", "内幸町"},
        {"13102", "1030027", "ｵｵﾃﾏﾁ", "別区の大手町"},
    });
    // An old line, to show that a search replaces the content and does not add to it.
    list.lines << U("old line");
    // The two trailing spaces must be trimmed, since no stored reading contains them.
    Postcode_Search(list, U("frmListBox"), 13, 101, U("ｵｵﾃ  "));
    EXPECT_EQ(list.caption, U("郵便番号マスタ"));
    EXPECT_EQ(list.background, qRgb(0, 128, 128));
    EXPECT_EQ(list.lines, QStringList({U("1000000以下に掲載がない場合"), U("1000004大手町"),
                                       U("1000005大手町（次のビルを除く）")}));
    // The place and size are set before the list is shown.
    EXPECT_EQ(list.steps, QStringList({U("top 2000"), U("left 8000"), U("height 5000"), U("width 3200"), U("show")}));

    // An empty kana lists the whole municipality, the unlisted town only once.
    Postcode_Search(list, U("frmListBox"), 13, 101, QString());
    // Five of the six rows belong to 13101. The unlisted town also matches an empty reading, so it
    // would appear twice if it were not kept out of the second part.
    EXPECT_EQ(list.lines.size(), 5);
    EXPECT_EQ(list.lines.first(), U("1000000以下に掲載がない場合"));
    EXPECT_EQ(list.lines.count(U("1000000以下に掲載がない場合")), 1);
}

TEST_F(PostcodeTest, KanaIsMatchedLiterally) {
    makePostcodes({
        {"13101", "1000001", "ｱ'ｲ", "引用町"},
        {"13101", "1000002", "ｱ*ｲ", "星町"},
        {"13101", "1000003", "ｱﾝ", "安町"},
    });
    Postcode_Search(list, U("frmListBox"), 13, 101, U("ｱ'"));
    EXPECT_EQ(list.lines, QStringList({U("1000001引用町")}));
    // Read as a wildcard, the star would let all three readings through, as each begins with ｱ.
    Postcode_Search(list, U("frmListBox"), 13, 101, U("ｱ*"));
    EXPECT_EQ(list.lines, QStringList({U("1000002星町")}));
    // The whole text is compared with the readings, so its quotes and OR do not become part of the
    // query condition.
    Postcode_Search(list, U("frmListBox"), 13, 101, U("ｱ' OR ''='"));
    EXPECT_TRUE(list.lines.isEmpty());
}

// The file has no row for unlisted towns, so nothing remains to be shown and the list is hidden
// instead of standing open and empty.
TEST_F(PostcodeTest, NoMatchHidesTheList) {
    makePostcodes({{"13101", "1000004", "ｵｵﾃﾏﾁ", "大手町"}});
    Postcode_Search(list, U("SI_S02"), 13, 101, U("ﾝ"));
    EXPECT_TRUE(list.lines.isEmpty());
    EXPECT_EQ(list.clears, 0); // another form's list is only emptied
    EXPECT_EQ(list.listClears, 1);
    EXPECT_EQ(list.steps.last(), U("hide"));
}

// No file exists for prefecture 14. The search finds that out before it touches the list, so the
// old line stays and no layout step is recorded.
TEST_F(PostcodeTest, AMissingFileIsReportedAndNothingElseHappens) {
    list.lines << U("kept");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("対象の郵便番号ファイルが見つかりません！"));
    Postcode_Search(list, U("frmListBox"), 14, 101, U("ｱ"));
    EXPECT_TRUE(boxes.allAnswered());
    // Stops the test here if no box was shown, since the next line reads the first call.
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbExclamation);
    EXPECT_EQ(list.lines, QStringList({U("kept")}));
    EXPECT_EQ(list.clears, 0);
    EXPECT_TRUE(list.steps.isEmpty());
}

// A file that is no database is told by the search itself, once, and no list stays: the cards' searches need no
// handling of their own.
TEST_F(PostcodeTest, AnUnreadableFileIsToldOnceAndShowsNoList) {
    // The file has the right name and place, so the search gets past the check for a missing file
    // and fails only on opening it.
    QFile file(path("MASTER/YUU_13.MDB"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ｴﾗｰ番号："));
    Postcode_Search(list, U("frmListBox"), 13, 101, U("ｱ"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(list.lines.isEmpty());
    // The list ends up hidden, unlike with a missing file, where it is left alone.
    EXPECT_EQ(list.steps.last(), U("hide"));
}

} // namespace
