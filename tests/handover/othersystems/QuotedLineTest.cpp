/*
 * Checks how a line of quoted, comma-separated text is cut into fields and how field values are
 * stored in a record by the field's type. Commas and quotes that belong to a text are first
 * swapped for placeholders, the line is split at the commas that remain, and the placeholders are
 * turned back. QuotedLineReader hands out the fields of a Shift-JIS file one line at a time. The
 * record tests work on a row opened with AddNew or Edit, which has to be closed with Update or
 * CancelUpdate.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/ImportRecord.h"
#include "handover/othersystems/QuotedLine.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace quoted_line_test {

struct QuotedLineCase {
    const char *name;
    const char *line;
    std::vector<const char *> fields;
};

TEST(QuotedLine, CutsLinesIntoFields) {
    // A doubled quote is not folded into one, unlike in common CSV. In 1,"a",b",c the quote after
    // b makes the next comma part of the text, which gives the single field b,c.
    const QuotedLineCase cases[] = {
        {"plain", "1,abc,2.5", {"1", "abc", "2.5"}},
        {"quotes removed", "\"1\",\"abc\",\"x\"", {"1", "abc", "x"}},
        {"comma inside quotes", "1,\"東町,西町\",3", {"1", "東町,西町", "3"}},
        {"comma in the last quoted field", "1,\"a,b\"", {"1", "a,b"}},
        {"doubled quote comes back as two", "1,\"a\"\"b\",c", {"1", "a\"\"b", "c"}},
        {"a quote before a comma closes the field", "1,\"a\",b\",c", {"1", "a", "b,c"}},
        {"a quote ending a text", "1,\"a\"\",c", {"1", "a\"", "c"}},
        {"a quote ending the last text", "1,\"a\"\"", {"1", "a\""}},
        {"quote inside a field", "1,\"5\"角地\",c", {"1", "5\"角地", "c"}},
        {"empty fields", "1,,\"\",", {"1", "", "", ""}},
        {"fewer fields", "7", {"7"}},
        {"empty line", "", {}},
        {"CR LF left on the line", "1,\"a,b\"\r\n", {"1", "a,b"}},
        {"full-width comma stays in its field", "1,東町，西町,3", {"1", "東町，西町", "3"}},
        {"full-width quotes", "1,“見出し”,2", {"1", "“見出し”", "2"}},
        {"specials in the first field", "“Ａ，Ｂ”,2", {"“Ａ，Ｂ”", "2"}},
        {"placeholder-looking text is turned back", "1,x??@@@@@??y", {"1", "x,y"}},
    };
    for (const QuotedLineCase &c : cases) {
        QStringList expected;
        for (const char *f : c.fields)
            expected << U(f);
        // The whole list is compared, so the number of fields counts too: an empty line gives no
        // field at all, while a comma at the end of a line adds an empty one.
        EXPECT_EQ(CutQuotedLine(U(c.line)), expected) << c.name;
    }
}

TEST(QuotedLine, EscapesOnlyWhatSplittingWouldBreak) {
    EXPECT_EQ(EscapeQuotedSpecials(U("1,\"a,b\",c")), U("1,\"a??@@@@@??b\",c"));
    // The outer quotes stay as they are; each of the two inner ones becomes its own placeholder,
    // which is why a doubled quote comes back as two.
    EXPECT_EQ(EscapeQuotedSpecials(U("\"a\"\"b\"")), U("\"a()@@@@@()()@@@@@()b\""));
    EXPECT_EQ(EscapeQuotedSpecials(U("\"a\"b\"")), U("\"a()@@@@@()b\""));
    // Full-width marks are replaced even outside quotes, each by a placeholder of its own, so that
    // each can be turned back into the same mark.
    EXPECT_EQ(EscapeQuotedSpecials(U("”“，")), U("$$@@@@@$$##@@@@@##!!@@@@@!!"));
    // A quote that ends the line closes its field even when nothing follows.
    EXPECT_EQ(EscapeQuotedSpecials(U("\"a\"")), U("\"a\""));
    EXPECT_EQ(UnescapePlaceholders(U("()@@@@@()??@@@@@??$$@@@@@$$##@@@@@##!!@@@@@!!")), U("\",”“，"));
    EXPECT_EQ(FieldOr({U("a")}, 0), U("a"));
    // An index past the end or below zero gives an empty text, so a caller can ask for a field
    // that a short line does not have.
    EXPECT_EQ(FieldOr({U("a")}, 5), QString());
    EXPECT_EQ(FieldOr({U("a")}, -1), QString());
}

class QuotedLineFileTest : public TestEnv {};

TEST_F(QuotedLineFileTest, ReadsShiftJisLinesEndedByCrLf) {
    // A header, a record with a quoted comma and full-width marks, an empty line and a last line without CR LF;
    // a lone LF inside a line is an ordinary character.
    writeFile(U("in.txt"), ToCp932(U("コード,名前\r\n1,\"東町,一丁目\",“Ｘ”\r\n\r\n2,a\nb")));
    QuotedLineReader reader;
    // The file was written as in.txt: the reader finds it whatever the case of the name.
    ASSERT_TRUE(reader.Open(path(U("IN.TXT"))));
    QStringList fields;
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(fields, (QStringList{U("コード"), U("名前")}));
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(fields, (QStringList{U("1"), U("東町,一丁目"), U("“Ｘ”")}));
    // An empty line is still a line: Next returns true with no fields, and only false means the
    // end.
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_TRUE(fields.isEmpty());
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(fields, (QStringList{U("2"), U("a\nb")}));
    // The header and the empty line are counted as well.
    EXPECT_EQ(reader.LineNo(), 4);
    EXPECT_FALSE(reader.Next(fields));
    EXPECT_FALSE(reader.Open(path(U("missing.txt"))));
    EXPECT_FALSE(reader.Next(fields));
}

class ImportRecordTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        db = Database::CreateDatabase(path(U("rec.mdb")));
        db.CreateTableDef({U("主テーブル"),
                           0,
                           {FieldDef::Text(U("名前"), 10), FieldDef{U("備考"), DbType::Memo, 0, {}, true, false},
                            FieldDef::Of(U("地積"), DbType::Double), FieldDef::Of(U("番号"), DbType::Long)},
                           {}});
        rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        // The new row is left open, so a test can set fields at once and has to call Update before
        // it reads them back.
        rs.AddNew();
    }
    void TearDown() override {
        // The recordset is closed before the database it was opened from.
        rs.Close();
        db.Close();
        TestEnv::TearDown();
    }
    Database db;
    Recordset rs;
};

TEST_F(ImportRecordTest, StoresByTheFieldsType) {
    // Gives the fields of the new row their blank values, empty text and 0.
    INIT_Field(rs);
    EXPECT_EQ(rs.Value(U("名前")).toString(), QString());
    EXPECT_EQ(rs.Value(U("地積")).toDouble(), 0.0);
    // Ten bytes hold five double-byte characters; blanks at the end are not kept.
    Field_Set(rs, U("名前"), U("一二三四五六"));
    Field_Set(rs, U("備考"), U("長い備考  "));
    // A number is read from the front, past leading blanks and up to the first character that does
    // not fit: " 12.5m" gives 12.5, and the empty text in the next line gives 0.
    Field_Set(rs, U("地積"), U(" 12.5m"));
    Field_Set(rs, U("番号"), U(""));
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.Value(U("名前")).toString(), U("一二三四五"));
    EXPECT_EQ(rs.Value(U("備考")).toString(), U("長い備考"));
    EXPECT_EQ(rs.Value(U("地積")).toDouble(), 12.5);
    EXPECT_EQ(rs.Value(U("番号")).toDouble(), 0.0);

    rs.Edit();
    // The cut never splits a double-byte character; a thousands separator ends a number.
    Field_Set(rs, U("名前"), U("abcd一二三四"));
    Field_Set(rs, U("地積"), U("1,234"));
    Field_Set(rs, U("備考"), QVariant());
    rs.Update();
    rs.MoveFirst();
    // The four letters take 4 bytes and three double-byte characters take 6, which fills the ten;
    // 四 would need 12.
    EXPECT_EQ(rs.Value(U("名前")).toString(), U("abcd一二三"));
    // Reading stops at the comma, so "1,234" is stored as 1.
    EXPECT_EQ(rs.Value(U("地積")).toDouble(), 1.0);
    EXPECT_EQ(rs.Value(U("備考")).toString(), QString());

    rs.Edit();
    try {
        Field_Set(rs, U("無い項目"), U("x"));
        ADD_FAILURE() << "an unknown field must fail";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::ItemNotFound);
    }
    // The failed set leaves the row in edit, so the edit is dropped before TearDown closes the
    // recordset.
    rs.CancelUpdate();
}

TEST(ImportLotGrid, StatusLineLeavesZeroPartsEmpty) {
    LotKey key;
    key.lotNo = U("宅");
    // Number parts left at 0 are not printed, but the dash between them stays: 宅 alone gives 宅－,
    // and with 12 and 3 it becomes 宅12－3.
    EXPECT_EQ(ImportStatusText(key), U("ただいま、宅－作成中・・"));
    key.lotNo1 = 12;
    key.lotNo2 = 3;
    EXPECT_EQ(ImportStatusText(key), U("ただいま、宅12－3作成中・・"));
}

} // namespace quoted_line_test
} // namespace doza::test
