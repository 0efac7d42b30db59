#include <gtest/gtest.h>

#include "cases/cardtext/CardTextFrame.h"
#include "common/TextFile.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

class CardTextFrameTest : public TestEnv {
protected:
    // Writes `bytes` (UTF-8 source text, stored as CP932) and opens the file for reading.
    void openWith(ClsTextFile &f, const char *text) {
        writeFile(QStringLiteral("SI_T01.TXT"), ToCp932(U(text)));
        ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("SI_T01.TXT"))));
    }
};

TEST_F(CardTextFrameTest, ItemsAreWrittenTheWayTheOldReadersTakeThem) {
    struct Case {
        double value;
        const char *text;
    } const numbers[] = {{0.25, ".25"}, {-0.5, "-.5"}, {12, "12"},      {0, "0"},
                         {-3, "-3"},    {1.5, "1.5"},  {1e20, "1E+20"}, {0.00001, "1E-05"}};
    for (const Case &c : numbers)
        EXPECT_EQ(CardTextNumber(c.value), U(c.text)) << c.value;

    ClsTextFile f;
    ASSERT_TRUE(f.WriteOpenText(path(QStringLiteral("out.txt")), true));
    CardTextWriter w(f);
    w.header(CardTextCurrentTag(), 3);
    w.text(U("a\"b"));
    w.number(0.25);
    w.empty();
    w.integer(-1);
    w.endLine();
    w.text(U("x"));
    w.endLine(CardTextWriter::End::AfterComma);
    w.number(1);
    w.endLine(CardTextWriter::End::None);
    f.CloseText();
    EXPECT_EQ(readFile(QStringLiteral("out.txt")), ToCp932(U("\"固定2024\",3\r\n\"a\"b\",.25,,-1\r\n\"x\",\r\n1,")));
}

TEST_F(CardTextFrameTest, CountBeyondSixteenBitsFailsBeforeAnythingIsWritten) {
    ClsTextFile f;
    ASSERT_TRUE(f.WriteOpenText(path(QStringLiteral("out.txt")), true));
    CardTextWriter w(f);
    EXPECT_THROW(w.header(CardTextCurrentTag(), 32768), CardTextError);
    w.header(CardTextCurrentTag(), 32767);
    f.CloseText();
    EXPECT_EQ(readFile(QStringLiteral("out.txt")), ToCp932(U("\"固定2024\",32767\r\n")));
}

TEST_F(CardTextFrameTest, HeaderRuleTellsTaggedFromUntaggedFiles) {
    struct Case {
        const char *file;
        const char *tag;
        int count;
        const char *firstItem;
    } const cases[] = {
        {"\"固定2024\",12\r\n\"A\",1\r\n", "固定2024", 12, "A"},
        {"\"CO2022\",2\r\n\"B\",1\r\n", "CO2022", 2, "B"},
        {"5\r\n\"C\",1\r\n", "H10", 5, "C"},
        {"0\r\n", "H10", 0, nullptr},
        // A quoted first item is a tag even when it looks like a number.
        {"\"7\",1\r\n\"D\"\r\n", "7", 1, "D"},
    };
    for (const Case &c : cases) {
        ClsTextFile f;
        openWith(f, c.file);
        const CardTextHeader h = ReadCardTextHeader(f);
        EXPECT_EQ(h.tag, U(c.tag)) << c.file;
        EXPECT_EQ(h.count, c.count) << c.file;
        if (c.firstItem) {
            CardTextReader in(f);
            EXPECT_EQ(in.next(), U(c.firstItem)) << c.file;
        }
        f.CloseText();
    }
    ClsTextFile empty;
    openWith(empty, "");
    EXPECT_THROW(ReadCardTextHeader(empty), CardTextError);
}

TEST_F(CardTextFrameTest, TagsSortByCodeUnits) {
    const char *ascending[] = {"CO2022", "H10",    "H18固定", "H20",      "H24固定",
                               "H31KO",  "H31KO1", "KO2022",  "固定2021", "固定2024"};
    for (size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_TRUE(CardTextTagAtLeast(U(ascending[i]), U(ascending[i - 1]))) << ascending[i];
        EXPECT_FALSE(CardTextTagAtLeast(U(ascending[i - 1]), U(ascending[i]))) << ascending[i];
    }
    EXPECT_EQ(CardTextFamily(U("固定2024")), U("固定"));
    EXPECT_EQ(CardTextFamily(U("KO2022")), U("KO"));
}

TEST_F(CardTextFrameTest, RestoresAcceptTagsUpToTheirNewest) {
    using R = CardTextRestore;
    struct Case {
        const char *tag;
        R dialog;
        bool sibling;
        const char *caller;
        bool accepted;
    } const cases[] = {
        {"固定2024", R::Zip, false, "SI_T01", true},    {"固定2027", R::Zip, false, "SI_T01", false},
        {"固定2027", R::Zip, true, "SI_HJN_1", false},  {"H10", R::Zip, false, "SI_KOUJI", true},
        {"固定2021", R::Folder, false, "SI_S01", true}, {"固定2024", R::Folder, false, "SI_S01", false},
        {"H31KO", R::Folder, true, "SI_S01", true},     {"H31KO1", R::Folder, true, "SI_S01", false},
        {"H31KO1", R::Folder, true, "SI_T01_1", true},  {"KO2022", R::Folder, true, "SI_T01", false},
        {"H24固定", R::Folder, false, "SI_Z01", true},  {"H27固定", R::Folder, false, "SI_Z01", false},
        {"H10", R::Folder, true, "SI_KIJUN", false},    {"H27固定", R::Folder, false, "SI_KIJUN", true},
        {"H30", R::Folder, false, "SI_YOU_4", true},    {"H31", R::Folder, false, "SI_YOU_4", false},
        {"H31", R::Folder, true, "SI_YOU_1", true},     {"固定2099", R::Folder, false, "SI_OPT_008", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CardTextTagAccepted(U(c.tag), c.dialog, c.sibling, U(c.caller)), c.accepted)
            << c.tag << " " << c.caller << " sibling " << c.sibling;

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("このシステムでは対応していないバージョンです。"));
    EXPECT_FALSE(CheckCardTextVersion(U("固定2027"), R::Zip, false, U("SI_T01")));
    EXPECT_TRUE(CheckCardTextVersion(U("固定2024"), R::Zip, false, U("SI_T01")));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
}

TEST_F(CardTextFrameTest, FileNamesFollowTheMasterAndTheNaming) {
    using F = CardTextFile;
    struct Case {
        const char *caller;
        F file;
        bool sibling;
        const char *name;
    } const cases[] = {
        {"SI_T01", F::Main, false, "SI_T01.TXT"},
        {"SI_T01_1", F::Main, true, "T01.TXT"},
        {"SI_T01", F::Allocation, true, "T01_DENTAKU.TXT"},
        {"SI_T01", F::RoadWidth, false, "SI_T01_9.TXT"},
        {"SI_T01", F::RoadWidth, true, ""},
        {"SI_S05", F::Allocation, false, ""},
        {"SI_Z01", F::Main, true, "Z01.TXT"},
        {"SI_KOUJI", F::Companion, false, "SI_KOUJI2.TXT"},
        {"SI_KIJUN", F::Main, true, "SI_KIJUN.TXT"},
        {"SI_HJN_0", F::Main, false, "SI_HJN.TXT"},
        {"SI_YOU_3", F::Main, false, "SI_YOU_3.TXT"},
        {"SI_OPT_008", F::Main, false, "SI_HOSEI05.TXT"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CardTextFileName(U(c.caller), c.file, c.sibling), U(c.name)) << c.caller << int(c.file);
}

} // namespace
} // namespace doza::test
