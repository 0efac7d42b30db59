/*
 * Tests ClsPubFmt2027 mainly in its 292-column transaction layout: how columns are addressed, how
 * values become fields, how lines are read back, and what the column table says. The fixture holds
 * one record, which its helpers write to out.txt or load from in.txt, so values left by one step
 * are still there in the next. A file has to be opened before a record is written or read and
 * closed afterwards. Reading answers 0 for a good line, -1 with no file open, -2 at the end and -3
 * for a wrong field count; writing answers 0 or -1.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include <map>

#include "exchange/PubFmt2027.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class PubFmt2027 : public test::TestEnv {
protected:
    ClsPubFmt2027 rec;
    void SetUp() override {
        TestEnv::SetUp();
        ASSERT_TRUE(rec.InitClass(0, 3));
    }
    // The record written as one line (without its CR LF).
    QString writtenLine() {
        EXPECT_TRUE(rec.FileWriteOpenText(path("out.txt"), true));
        EXPECT_EQ(rec.FileWrite_JireiH23(true), 0);
        rec.FileCloseText();
        QString line = FromCp932(readFile("out.txt"));
        EXPECT_TRUE(line.endsWith("\r\n"));
        line.chop(2);
        return line;
    }
    // Field f[i] belongs to column i + 1. The split does not respect quotes, so a test using it
    // must keep half-width commas out of its values.
    QStringList fields() { return writtenLine().split(u','); }
    // Reads the given lines; the results of each read.
    std::vector<int> readLines(const QByteArray &text) {
        writeFile("in.txt", text);
        EXPECT_TRUE(rec.FileReadOpenText(path("in.txt")));
        std::vector<int> results;
        while (!rec.FileEOFText())
            results.push_back(rec.FileReadExJIREI());
        // One read past the end is added on purpose, so the list is one longer than the number of
        // lines and its last entry should be -2.
        results.push_back(rec.FileReadExJIREI());
        rec.FileCloseText();
        return results;
    }
    QByteArray lineOf(const QStringList &f) { return ToCp932(f.join(u',')) + "\r\n"; }
};

} // namespace

TEST_F(PubFmt2027, LayoutZeroAndItsColumnKeys) {
    EXPECT_EQ(rec.DataCnt(), 292);
    // Field names carry at least two digits, which is why COLDATA1 is among the unknown keys below
    // while COLDATA01 is valid.
    EXPECT_EQ(rec.Columns()[0].fieldName, "COLDATA01");
    EXPECT_EQ(rec.Columns()[291].fieldName, "COLDATA292");
    rec.SetCOLDATA(U("[システム識別][識別コード]"), "X1");
    EXPECT_EQ(rec.COLDATA("292").toString(), "X1");
    EXPECT_EQ(rec.COLDATA("COLDATA292").toString(), "X1");
    // Full-width brackets and digits name the same column.
    rec.SetCOLDATA(U("［収集用事例番号］［収集用事例番号１］"), "A-9");
    EXPECT_EQ(rec.COLDATA(U("[収集用事例番号][収集用事例番号1]")).toString(), "A-9");
    EXPECT_EQ(rec.COLDATA("290").toString(), "A-9");
    // The table counts from 0, so index 237 is column 238.
    EXPECT_EQ(rec.Columns()[237].longName, U("[行政条件][地区2コード名]"));
    EXPECT_EQ(rec.Columns()[241].longName, U("[行政条件][地区2高度]"));
    // Unknown keys are ignored when set and read as empty text: numbers outside 1 to 292, an
    // unpadded field name, and a group this layout spells 数字フリー項目.
    for (const char *none : {"0", "293", "COLDATA1", "[数値フリー項目][数値予備1]"}) {
        rec.SetCOLDATA(U(none), "ignored");
        EXPECT_EQ(rec.COLDATA(U(none)).toString(), "") << none;
    }
    // Another layout number leaves the table as it was.
    EXPECT_FALSE(rec.InitClass(3, 3));
    EXPECT_EQ(rec.DataCnt(), 292);
    // The refused call must spare the stored values as well as the columns.
    EXPECT_EQ(rec.COLDATA("292").toString(), "X1");
}

TEST_F(PubFmt2027, ColumnRecordGettersAnswerTheColumnTable) {
    // The keys cover each accepted form: long name, plain number, field name and full-width
    // brackets.
    const struct Case {
        const char *key;
        const char *fieldName, *colName, *longName, *fieldType;
        int length;
        const char *maxValue, *minValue;
        int smallNum, naviNo;
    } cases[] = {
        {"[取引事例番号][取引事例番号1]", "COLDATA01", "取引事例番号1", "[取引事例番号][取引事例番号1]", "String", 40,
         "", "", 0, 0},
        {"2", "COLDATA02", "取引事例番号2", "[取引事例番号][取引事例番号2]", "Long", 0, "999999", "0", 0, 0},
        {"COLDATA06", "COLDATA06", "標高", "[位置情報（世界測地系）][標高]", "Integer", 0, "9999.9", "0", 1, 0},
        {"［土地］［土地の種別］", "COLDATA17", "土地の種別", "[土地][土地の種別]", "String", 2, "", "", 0, 106},
        {"[月率変動率]", "COLDATA111", "月率変動率", "[月率変動率]", "Currency", 0, "99.99", "0", 2, 0},
        {"121", "COLDATA121", "詳細項目01コード", "[標準化補正率][詳細項目01コード]", "String", 4, "", "", 0, 26},
        {"[行政条件][地区2コード名]", "COLDATA238", "地区2コード名", "[行政条件][地区2コード名]", "String", 2, "", "",
         0, 107},
        {"292", "COLDATA292", "識別コード", "[システム識別][識別コード]", "String", 24, "", "", 0, 0},
        // No column: texts empty, numbers 0, the type "0".
        {"293", "", "", "", "0", 0, "", "", 0, 0},
        {"[数値フリー項目][数値予備1]", "", "", "", "0", 0, "", "", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = U(c.key);
        EXPECT_EQ(rec.FieldName(key), U(c.fieldName));
        EXPECT_EQ(rec.ColName(key), U(c.colName));
        EXPECT_EQ(rec.LongName(key), U(c.longName));
        EXPECT_EQ(rec.FieldType(key), U(c.fieldType));
        EXPECT_EQ(rec.Length(key), c.length);
        EXPECT_EQ(rec.MaxValue(key), U(c.maxValue));
        EXPECT_EQ(rec.MinValue(key), U(c.minValue));
        EXPECT_EQ(rec.SmallNum(key), c.smallNum);
        EXPECT_EQ(rec.NaviNo(key), c.naviNo);
    }
    // Every column of every layout: MinValue "0" for numbers, empty for texts; in the transaction layout
    // ColName is the last segment of LongName (the rental layout has one that is not).
    for (int layout : {1, 2, 0}) {
        // Layout 0 comes last in the loop, so the record ends up in the transaction layout again,
        // where column 1 is a text and column 2 a number, as the lines after the loop need.
        ASSERT_TRUE(rec.InitClass(layout, 3));
        for (int i = 1; i <= rec.DataCnt(); ++i) {
            const QString key = QString::number(i);
            const bool text = rec.FieldType(key) == u"String" || rec.FieldType(key) == u"Memo";
            EXPECT_EQ(rec.MinValue(key), text ? QString() : QStringLiteral("0")) << layout << " " << i;
            if (layout == 0)
                EXPECT_TRUE(rec.LongName(key).endsWith(u'[' + rec.ColName(key) + u']')) << i;
        }
    }
    rec.SetCOLDATA("1", "X");
    rec.SetCOLDATA("2", 5);
    // Clearing resets values by kind, a text to empty and a number to 0, and the column table
    // remains usable.
    EXPECT_TRUE(rec.ClearData());
    EXPECT_EQ(rec.COLDATA("1").toString(), "");
    EXPECT_EQ(rec.COLDATA("2").toDouble(), 0);
}

TEST_F(PubFmt2027, EmptyRecordIsWrittenWithPaddedCodesAndZeros) {
    const QStringList f = fields();
    ASSERT_EQ(f.size(), 292);
    int emptyQuoted = 0, zeros = 0;
    for (const QString &x : f) {
        emptyQuoted += x == "\"\"";
        zeros += x == "0";
    }
    // 169 empty texts, 122 zeros and the one zero-filled code in column 158 make up the 292
    // fields.
    EXPECT_EQ(emptyQuoted, 169);
    EXPECT_EQ(zeros, 122);
    EXPECT_EQ(f[157], "\"00000\""); // 収集者 評価員番号, zeros when empty
    EXPECT_EQ(f[286], "\"\"");      // 閲覧情報 評価員番号
}

TEST_F(PubFmt2027, ValuesAreWrittenByTheirColumnKind) {
    rec.SetCOLDATA(U("[市区町村][都道府県コード]"), 1);
    // Column 8 is filled up to three digits, but a fourth digit is not cut off, so 1234 comes out
    // whole.
    rec.SetCOLDATA(U("[市区町村][市区町村コード]"), "1234");
    rec.SetCOLDATA(U("[位置情報（世界測地系）][標高]"), -3.5);
    // Under sign rule 0 a negative number is written as 0, not as its absolute value; 標高 and 月率変動率
    // in this test keep their minus.
    rec.SetCOLDATA("2", -3); // sign rule 0
    // Negative zero must not appear as -0 in the file.
    rec.SetCOLDATA("4", -0.0);
    rec.SetCOLDATA("291", 12.50);
    rec.SetCOLDATA(U("[月率変動率]"), -0.25);        // sign rule 1
    rec.SetCOLDATA(U("[取引価格][総額]"), -1000); // sign rule 0
    rec.SetCOLDATA("1", U("a\"bc") + QString(100, u'x'));
    // A text of blanks alone is written as an empty field.
    rec.SetCOLDATA("9", U("  "));
    // CR, LF and tab are removed, while the blank between the words stays.
    rec.SetCOLDATA("11", U("町 \r\n丁目\t1"));
    QStringList f = fields();
    EXPECT_EQ(f[6], "\"01\"");
    EXPECT_EQ(f[7], "\"1234\"");
    EXPECT_EQ(f[5], "-3.5");
    EXPECT_EQ(f[1], "0");
    EXPECT_EQ(f[3], "0");
    EXPECT_EQ(f[290], "12.5");
    EXPECT_EQ(f[110], "-0.25");
    EXPECT_EQ(f[83], "0");
    EXPECT_EQ(f[8], "\"\"");
    EXPECT_EQ(f[10], U("\"町 丁目1\""));
    // The quote becomes ” (two bytes) and the text is cut to 80 bytes.
    EXPECT_EQ(f[0], U("\"a”bc") + QString(75, u'x') + u'"');

    // A number column holding a text that is not a number stops the record.
    rec.SetCOLDATA("2", "");
    // An empty text is not the same as no value: an unset number column is written as 0, but this
    // one makes the write fail.
    ASSERT_TRUE(rec.FileWriteOpenText(path("bad.txt"), true));
    EXPECT_EQ(rec.FileWrite_JireiH23(true), -1);
}

TEST_F(PubFmt2027, ClosingTellsWhetherTheWrittenFileIsWhole) {
    // Closing without an open file counts as success.
    EXPECT_TRUE(rec.FileCloseText()); // nothing open
    ASSERT_TRUE(rec.FileWriteOpenText(path("out.txt"), true));
    ASSERT_EQ(rec.FileWrite_JireiH23(true), 0);
    EXPECT_TRUE(rec.FileCloseText());
    // The length of one complete record, the measure for the limit below.
    const qint64 size = QFileInfo(path("out.txt")).size();

    // A line that finds no room stays unwritten at the close too.
    ASSERT_TRUE(rec.FileWriteOpenText(path("out.txt"), false));
    {
        // Opening with false appends, so a second record would need twice this size and only ten
        // more bytes are allowed. Had the file been emptied, the record would fit and the write
        // would succeed.
        const test::FileSizeLimit limit(rlim_t(size + 10));
        EXPECT_EQ(rec.FileWrite_JireiH23(true), -1);
        // The close repeats the failure, so a caller that looks only at its result still learns
        // that the file is incomplete.
        EXPECT_FALSE(rec.FileCloseText());
    }
    // The earlier write failure does not carry over to a file opened for reading.
    ASSERT_TRUE(rec.FileReadOpenText(path("out.txt")));
    EXPECT_TRUE(rec.FileCloseText());
}

TEST_F(PubFmt2027, WrittenRecordReadsBack) {
    // The half-width comma tests that a separator inside quotes does not split the field; the
    // full-width marks must come back unchanged.
    rec.SetCOLDATA("1", U("甲,乙”“，"));
    rec.SetCOLDATA("2", 123);
    rec.SetCOLDATA("290", U("収集-1"));
    rec.SetCOLDATA("291", 45);
    const QString line = writtenLine();
    ClsPubFmt2027 back;
    ASSERT_TRUE(back.InitClass(0, 3));
    writeFile("in.txt", ToCp932(line) + "\r\n");
    ASSERT_TRUE(back.FileReadOpenText(path("in.txt")));
    EXPECT_EQ(back.FileReadExJIREI(), 0);
    EXPECT_EQ(back.COLDATA("1").toString(), U("甲,乙”“，"));
    EXPECT_EQ(back.COLDATA("2").toDouble(), 123);
    EXPECT_EQ(back.COLDATA(U("[収集用事例番号][収集用事例番号1]")).toString(), U("収集-1"));
    EXPECT_EQ(back.COLDATA(U("[収集用事例番号][収集用事例番号2]")).toDouble(), 45);
    // The end is reported as soon as the last record has been taken, before a read fails.
    EXPECT_TRUE(back.FileEOFText());
    EXPECT_EQ(back.FileReadExJIREI(), -2);
}

TEST_F(PubFmt2027, LinesWithOtherFieldCountsAndOddFields) {
    QStringList full(292, "\"\"");
    full[0] = "\"ab\"cd\""; // an inner quote not followed by a comma
    // Only the leading digits count, so this reads as 12.
    full[1] = "12abc";
    // This placeholder stands for a half-width comma.
    full[2] = "\"??@@@@@??\"";
    QStringList shorter = full.mid(0, 291);
    shorter[1] = "1 2";
    QStringList longer = full;
    longer << "\"extra\"";
    rec.SetCOLDATA("292", "kept");
    // The lone CR after the first line forms an empty line of its own, so four lines are read.
    const std::vector<int> results = readLines(lineOf(full) + "\r" + lineOf(shorter) + lineOf(longer));
    // In order: the full line, the empty one, the one of 291 fields, the one of 293, and the end
    // of the file.
    EXPECT_EQ(results, (std::vector<int>{0, -3, -3, -3, -2}));
    // The empty line in the middle changed nothing; the longer line filled every column.
    EXPECT_EQ(rec.COLDATA("1").toString(), "ab\"cd");
    EXPECT_EQ(rec.COLDATA("3").toString(), ",");
    // A blank between digits is skipped, so the shorter line's 1 2 would give 12 as well.
    EXPECT_EQ(rec.COLDATA("2").toDouble(), 12);
    EXPECT_EQ(rec.COLDATA("292").toString(), "");

    // Two quotes side by side inside a quoted field, as other writers double a quote, read back as both; a quote
    // ending a text stands before the closing one.
    QStringList doubled(292, "\"\"");
    doubled[0] = "\"a\"\"b\"";
    doubled[2] = "\"x\"\"";
    EXPECT_EQ(readLines(lineOf(doubled)), (std::vector<int>{0, -2}));
    EXPECT_EQ(rec.COLDATA("1").toString(), "a\"\"b");
    EXPECT_EQ(rec.COLDATA("3").toString(), "x\"");

    ClsPubFmt2027 other;
    ASSERT_TRUE(other.InitClass(0, 3));
    // Reading with no file open answers -1, although the end of file is reported as reached.
    EXPECT_EQ(other.FileReadExJIREI(), -1);
    EXPECT_TRUE(other.FileEOFText());
    EXPECT_FALSE(other.FileReadOpenText(path("missing.txt")));
    // A failed open leaves no file number behind.
    EXPECT_EQ(other.TextFileNo(), 0);
    EXPECT_TRUE(other.FileEOFText());
}

// A line ends at CR LF or at a CR alone: a LF alone inside a field stays in it.
TEST_F(PubFmt2027, ALoneLineFeedBelongsToTheLine) {
    QStringList full(292, "\"\"");
    full[0] = "\"a\nb\"";
    QStringList second = full;
    second[0] = "\"c\"";
    // The first line ends in CR LF and the second in a bare CR; both must count as complete lines.
    const std::vector<int> results = readLines(lineOf(full) + ToCp932(second.join(u',')) + "\r");
    EXPECT_EQ(results, (std::vector<int>{0, 0, -2}));
    EXPECT_EQ(rec.COLDATA("1").toString(), "c");
    // The record now holds the second line, so the file that readLines left is opened again to
    // look at the first.
    ASSERT_TRUE(rec.FileReadOpenText(path("in.txt")));
    EXPECT_EQ(rec.FileReadExJIREI(), 0);
    EXPECT_EQ(rec.COLDATA("1").toString(), "a\nb");
    rec.FileCloseText();
}

TEST_F(PubFmt2027, LongNamesFollowTheLayoutBuiltLast) {
    rec.SetCOLDATA(U("[取引事例番号][取引事例番号1]"), "T1");
    EXPECT_EQ(rec.COLDATA(U("[取引事例番号][取引事例番号1]")).toString(), "T1");
    ASSERT_TRUE(rec.InitClass(1, 3));
    // The name belonged to the previous layout and must no longer lead to any column, not even to
    // column 1, where it pointed before.
    EXPECT_EQ(rec.COLDATA(U("[取引事例番号][取引事例番号1]")).toString(), "");
    rec.SetCOLDATA(U("［賃貸事例番号］［賃貸事例番号１］"), "R1");
    EXPECT_EQ(rec.COLDATA("1").toString(), "R1");
    EXPECT_EQ(rec.COLDATA(U("[賃貸事例番号][賃貸事例番号1]")).toString(), "R1");
}

// Texts are cut at twice their length in Shift-JIS bytes; codes are zero-filled whether number or text.
TEST_F(PubFmt2027, TextCutsAndCodePadding) {
    // A two-byte character in Shift-JIS: a column of length 40 holds 80 bytes, hence 40 of these,
    // and 41 lose the last.
    const QString a = QString(QChar(0x3042));
    const struct {
        int column; // 1 and 11 are 40 long, 12 is 30
        QVariant value;
        QString field;
    } cases[] = {
        {1, a.repeated(40), u'"' + a.repeated(40) + u'"'},
        {11, a.repeated(41), u'"' + a.repeated(40) + u'"'},
        {12, QString(61, u'a'), u'"' + QString(60, u'a') + u'"'},
        {13, U("a \r\nb"), "\"a b\""},
        {7, 5, "\"05\""},
        {8, "5", "\"005\""},
        {17, 123, "\"123\""},
        {4, "3.25", "3.25"},
        {5, -3, "-3"}, // 経度 keeps its sign
        {2, QVariant(), "0"},
    };
    // All cases go into one record and are written together, which works because each uses a
    // different column.
    for (const auto &c : cases)
        rec.SetCOLDATA(QString::number(c.column), c.value);
    const QStringList f = fields();
    for (const auto &c : cases)
        EXPECT_EQ(f[c.column - 1], c.field) << c.column;

    ASSERT_TRUE(rec.FileWriteOpenText(path("n.txt"), true));
    // The string type is there but its value is null; that differs from the invalid QVariant of
    // column 2, which is written as 0.
    rec.SetCOLDATA("1", QVariant(QMetaType::fromType<QString>())); // a null text stops the line
    EXPECT_EQ(rec.FileWrite_JireiH23(true), -1);
    rec.FileCloseText();
}

TEST_F(PubFmt2027, PlaceholdersAndNumbersRead) {
    QStringList full(292, "\"\"");
    // Besides the half-width quote, ”, “ and ， have placeholders of their own, and text between
    // them, here the x, is kept.
    full[0] = "\"()@@@@@()x$$@@@@@$$##@@@@@##!!@@@@@!!\"";
    full[1] = " 1 2";
    full[2] = U("\"（）＠＠＠＠＠（）\"");
    full[3] = "abc";
    EXPECT_EQ(readLines(lineOf(full)), (std::vector<int>{0, -2}));
    EXPECT_EQ(rec.COLDATA("1").toString(), U("\"x”“，"));
    EXPECT_EQ(rec.COLDATA("2").toDouble(), 12);
    EXPECT_EQ(rec.COLDATA("3").toString(), "\"");
    // A number field with no digits in front gives 0, and the line is still accepted.
    EXPECT_EQ(rec.COLDATA("4").toDouble(), 0);
}

// The transaction layout group by group, each group's columns in one run, and the code list of every coded
// column: a column put in or left out anywhere shifts the fields a receiver reads.
TEST_F(PubFmt2027, TransactionLayoutGroupsAndCodeLists) {
    // Each pair is a group and its number of columns, in file order. The first ten groups take
    // columns 1 to 21, so the 33 of [画地条件] run from 22 to 54.
    const std::pair<const char *, int> groups[] = {
        {"[取引事例番号]", 2}, {"[ブロック番号]", 1}, {"[位置情報（世界測地系）]", 3}, {"[市区町村]", 3},
        {"[郵便番号]", 1},     {"[所在及び地番]", 3}, {"[住居表示]", 1},               {"[仮換地番号]", 1},
        {"[地域の特性]", 1},   {"[土地]", 5},         {"[画地条件]", 33},              {"[借地]", 4},
        {"[建物]", 14},        {"[標準画地]", 7},     {"[所有者・前]", 2},             {"[所有者・後]", 2},
        {"[取引価格]", 17},    {"[更地価格等補正]", 1}, {"[取引の事情]", 5},           {"[取引時点]", 3},
        {"[時点修正率]", 1},   {"[月率変動率]", 1},   {"[建付減価]", 2},               {"[標準化補正率]", 43},
        {"[補正後価格]", 1},   {"[収集者]", 2},       {"[情報源]", 3},                 {"[調査年月日]", 1},
        {"[公開区分]", 1},     {"[資料番号]", 2},     {"[固定状況類似地域番号]", 1},   {"[固定資産税]", 4},
        {"[路線価]", 9},       {"[街路条件]", 7},     {"[交通接近情報]", 30},          {"[環境条件]", 12},
        {"[行政条件]", 25},    {"[特記事項]", 12},    {"[数字フリー項目]", 10},        {"[文字フリー項目]", 10},
        {"[閲覧情報]", 3},     {"[収集用事例番号]", 2}, {"[システム識別]", 1},
    };
    int col = 0;
    for (const auto &[group, count] : groups)
        for (int i = 0; i < count; ++i) {
            // The count runs on across groups, so one column too many or too few shifts the later
            // groups and shows up at the next boundary.
            ++col;
            EXPECT_TRUE(rec.LongName(QString::number(col)).startsWith(U(group))) << col << " " << group;
        }
    EXPECT_EQ(col, 292);

    // Each pair is a code list number and the columns using it; list 106, for example, belongs to
    // column 17 alone.
    const std::pair<int, std::vector<int>> lists[] = {
        {4, {33, 77}},
        {7, {31, 38, 43, 47, 51, 78, 192, 197}},
        {8, {45, 49, 53}},
        {9, {181}},
        {10, {42, 46, 50, 54}},
        {15, {195}},
        {17, {231}},
        {18, {232}},
        {20, {236, 241, 246}},
        {26, {121, 124, 127, 130, 133, 136, 139, 142, 145, 148, 151, 154}},
        {41, {230}},
        {42, {62}},
        {52, {18}},
        {54, {103}},
        {55, {160}},
        {56, {161}},
        {57, {80, 82}},
        {60, {221}},
        {62, {223}},
        {63, {27, 76}},
        {64, {30, 34, 40, 102}},
        {82, {41}},
        {83, {183}},
        {84, {37, 79}},
        {87, {55}},
        {88, {57}},
        {89, {59}},
        {95, {97}},
        {98, {218, 219}},
        {106, {17}},
        {107, {233, 238, 243}},
        {110, {222}},
    };
    // Turned round to look up the list by column, since the check goes through the columns in
    // order.
    std::map<int, int> navi;
    for (const auto &[list, columns] : lists)
        for (int c : columns)
            navi[c] = list;
    int texts = 0;
    for (int i = 1; i <= 292; ++i) {
        const QString key = QString::number(i);
        // A column missing from the table must answer 0, so a code list attached to the wrong
        // column fails here too.
        EXPECT_EQ(rec.NaviNo(key), navi.count(i) ? navi[i] : 0) << i;
        const PubFmtColumn &c = rec.Columns()[size_t(i - 1)];
        if (c.fieldType == u"String") {
            ++texts;
            // Texts have a length but no decimals or maximum, and all share sign rule 2.
            EXPECT_TRUE(c.length > 0 && c.signRule == 2 && c.smallNum == 0 && c.maxValue.isEmpty()) << i;
        } else {
            // Numbers are the reverse: a maximum, but no length, zero-filling or code list.
            EXPECT_TRUE(c.length == 0 && c.padRule == 0 && c.naviNo == 0 && !c.maxValue.isEmpty()) << i;
        }
    }
    // 170 texts leave 122 number columns, matching the empty record, where 169 texts are empty and
    // one is zero-filled.
    EXPECT_EQ(texts, 170);
}
