#include <gtest/gtest.h>

#include <QSet>
#include <malloc.h>

#include "common/UncarriedTexts.h"
#include "handover/tokyo/output/TokyoOutputWriter.h"
#include "exchange/tokyo/TokyoColumns.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"
#include "support/QuotedTextCases.h"

using namespace doza;

namespace {

class TokyoRecord : public test::TestEnv {
protected:
    void SetUp() override {
        test::TestEnv::SetUp();
        rec.InitClass(QString(), 3);
        rec.ClearData();
    }
    // The line the writer makes of the current values, without its CR LF.
    QByteArray line() {
        EXPECT_TRUE(rec.FileWriteOpenText(path("out.txt"), true));
        EXPECT_FALSE(rec.FileWrite_JireiH27(true));
        EXPECT_TRUE(rec.FileCloseText());
        const QByteArray bytes = readFile("out.txt");
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        return bytes.chopped(2);
    }
    QList<QByteArray> fields() { return line().split(','); }
    // The field of column n, when no text of the line holds a comma.
    QString field(int n) { return FromCp932(fields().at(n - 1)); }
    void readLine(const QByteArray &bytes, qint16 expected) {
        writeFile("in.txt", bytes + "\r\n");
        ASSERT_TRUE(rec.FileReadOpenText(path("in.txt")));
        EXPECT_EQ(rec.FileReadExJIREI(), expected);
        rec.FileCloseText();
    }
    // 790 empty fields with the first ones given.
    static QByteArray lineWith(const QByteArray &first, int firstCount) {
        QByteArray l = first;
        for (int i = firstCount; i < kTokyoColumnCount; ++i)
            l += ',';
        return l;
    }
    ClsTokyoFmt2027 rec;
};

} // namespace

TEST_F(TokyoRecord, TableHoldsTheFormatsColumns) {
    EXPECT_EQ(rec.DataCnt(), 790);
    rec.InitClass(QString(), 3);
    EXPECT_EQ(rec.DataCnt(), 790);
    QSet<int> fourDigit, withheld;
    for (int i = 1; i <= rec.DataCnt(); ++i) {
        const ColumnDef &c = rec.Column(i);
        if (c.FieldName.size() == 11)
            fourDigit.insert(i);
        else
            EXPECT_EQ(c.FieldName, QStringLiteral("COLDATA%1").arg(i, 3, 10, QChar(u'0')));
        if (c.NullPut)
            withheld.insert(i);
        if (!c.isText())
            EXPECT_EQ(c.Length, 0) << i;
    }
    EXPECT_EQ(fourDigit, (QSet<int>{142, 459, 572, 585, 618}));
    EXPECT_EQ(withheld.size(), 74);
    for (int i : withheld)
        EXPECT_TRUE(i >= 572) << i;
    // The three case blocks carry the same items 73 columns apart; widths and limits differ in a few.
    QSet<int> differing;
    for (int i = 572; i <= 644; ++i) {
        const ColumnDef &a = rec.Column(i), &b = rec.Column(i + 73), &c = rec.Column(i + 146);
        EXPECT_EQ(a.FieldType, b.FieldType) << i;
        EXPECT_EQ(b.FieldType, c.FieldType) << i;
        if (a.Length != b.Length || b.Length != c.Length || a.MaxValue != b.MaxValue || b.MaxValue != c.MaxValue)
            differing.insert(i);
    }
    EXPECT_EQ(differing, (QSet<int>{575, 577, 578, 579, 580, 581, 583, 584, 589, 612}));
    EXPECT_EQ(rec.Column(195).Length2, 100);
    EXPECT_EQ(rec.Column(215).Length2, 10);
    EXPECT_EQ(rec.Column(397).MaxValue, "99");
}

TEST_F(TokyoRecord, KeysByNumberBracketedNameOrFieldName) {
    rec.SetCOLDATA(3, U("01"));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("3")).toString(), "01");
    EXPECT_EQ(rec.COLDATA(QStringLiteral("COLDATA003")).toString(), "01");
    EXPECT_EQ(rec.PositionOf(U("COLDATA0142")), 142);
    EXPECT_EQ(rec.PositionOf(U("COLDATA142")), 0);
    EXPECT_EQ(rec.COLDATA(U("COLDATA142")).toString(), "");
    EXPECT_EQ(rec.FieldType(0), "0");
    EXPECT_EQ(rec.FieldType(791), "0");
    EXPECT_EQ(rec.Length(6), 0);
    EXPECT_EQ(rec.PositionOf(U("[区名]")), 1);
    EXPECT_EQ(rec.PositionOf(U("[v]")), 679);
    EXPECT_EQ(rec.PositionOf(U("[ｖ]")), 679); // width does not matter
    EXPECT_EQ(rec.PositionOf(U("[鑑定日(月)]")), 20);
    EXPECT_EQ(rec.PositionOf(U("［区名］")), 0); // a full-width bracket is a field name
    rec.SetCOLDATA(U("[無い]"), 5);              // dropped
    EXPECT_EQ(rec.COLDATA(6).toDouble(), 0);
    EXPECT_EQ(rec.COLDATA(1).toString(), "");
}

TEST_F(TokyoRecord, TextsAreCutTrimmedAndQuoted) {
    struct Case {
        const char *value;
        const char *field;
    } cases[] = {{"ABCDE", "\"ABCD\""}, {"用途番号", "\"用途\""}, {"ABC", "\"ABC\""},     {"   ", "\"\""},
                 {"A  ", "\"A\""},      {"  A", "\"  A\""},       {"a\r\nb\tc", "\"ab\""}};
    for (const Case &c : cases) {
        rec.SetCOLDATA(3, U(c.value)); // 用途番号, width 2
        EXPECT_EQ(field(3), U(c.field)) << c.value;
    }
    rec.SetCOLDATA(250, U("text"));
    rec.SetCOLDATA(268, U("text"));
    const auto f = fields();
    for (int i = 250; i <= 268; ++i)
        EXPECT_EQ(f.at(i - 1), "") << i;
    EXPECT_EQ(f.at(789), "\"\"");
    EXPECT_EQ(f.size(), 790);
}

TEST_F(TokyoRecord, NumbersKeepTheirTextUnlessNegativeUnderRuleZero) {
    // 6 基準年度 sign 0, 45 sign 1.
    struct Case {
        QVariant value;
        const char *rule0;
        const char *rule1;
    } cases[] = {{-7, "0", "-7"},
                 {QStringLiteral("-12.50"), "0.00", "-12.50"},
                 {QString(), "", ""},
                 {0, "0", "0"},
                 {12.5, "12.5", "12.5"}};
    for (const Case &c : cases) {
        rec.SetCOLDATA(6, c.value);
        rec.SetCOLDATA(45, c.value);
        EXPECT_EQ(field(6), c.rule0) << c.value.toString().toStdString();
        EXPECT_EQ(field(45), c.rule1) << c.value.toString().toStdString();
    }
}

// Quotes are written once, as the Bureau reads them. Texts holding quotes at the start, inside, doubled and at the
// end, and commas, read back exactly through the format's reader, in a column inside the line and in the last
// one; a quote directly before a comma, a line break or a tab cannot be carried and is named instead.
TEST_F(TokyoRecord, QuotesAndCommasReadBackExactlyOrAreNamed) {
    int wide = 0; // a text column inside the line wide enough for every text
    for (int c = 9; c <= rec.DataCnt() && !wide; ++c)
        if (rec.Column(c).isText() && rec.Length(c) >= 20 && (c < 250 || c > 268))
            wide = c;
    ASSERT_GT(wide, 0);
    ASSERT_GE(rec.Length(790), 20);
    for (const auto &c : test::kQuotedTextCases) {
        SCOPED_TRACE(c.text);
        if (test::HoldsLineBreak(c.text))
            continue; // dropped by the line, and named in the run's completion
        rec.ClearData();
        rec.SetCOLDATA(wide, U(c.text));
        rec.SetCOLDATA(790, U(c.text));
        rec.SetCOLDATA(6, 2027);
        UncarriedTexts problems;
        CheckTokyoTexts(rec, problems, U("千代田 1－1"));
        if (!c.carried) {
            ASSERT_EQ(problems.size(), 2);
            EXPECT_TRUE(problems.message(U("x.txt")).contains(U("千代田 1－1　") + rec.ColName(wide)));
            continue;
        }
        EXPECT_TRUE(problems.isEmpty());
        const QByteArray written = line();
        EXPECT_TRUE(written.contains(ToCp932(U(",\"") + U(c.text) + U("\","))));
        readLine(written, 0);
        EXPECT_EQ(rec.COLDATA(wide).toString(), U(c.text));
        EXPECT_EQ(rec.COLDATA(790).toString(), U(c.text));
        EXPECT_EQ(rec.COLDATA(6).toDouble(), 2027);
    }
}

// A doubled quote inside a quoted text, as other writers double a quote, reads as the two quotes it is.
TEST_F(TokyoRecord, ADoubledQuoteReadsAsTwoQuotes) {
    readLine(lineWith(ToCp932(U("\"x\",\"y\",\"z\",\"w\",\"a\"\"b\",2027")), 6), 0);
    EXPECT_EQ(rec.COLDATA(5).toString(), U("a\"\"b"));
    EXPECT_EQ(rec.COLDATA(6).toDouble(), 2027);
}

// A line written without doubled quotes, as the Bureau's files are, whose text ends in a quote: read by the
// older rule, since the doubled one would not give the line's 790 fields.
TEST_F(TokyoRecord, AnUndoubledLineWhoseTextEndsInAQuoteStillReads) {
    readLine(lineWith(ToCp932(U("\"x\",\"y\",\"z\",\"w\",\"株式会社\"東京\"\",2027")), 6), 0);
    EXPECT_EQ(rec.COLDATA(5).toString(), U("株式会社\"東京\""));
    EXPECT_EQ(rec.COLDATA(6).toDouble(), 2027);
    // Written by this program, the same text comes back the same.
    rec.ClearData();
    rec.SetCOLDATA(5, U("株式会社\"東京\""));
    readLine(line(), 0);
    EXPECT_EQ(rec.COLDATA(5).toString(), U("株式会社\"東京\""));
}

// A number column holding a text that is no plain number is read as Nz_Num reads it: the line is written
// whole with that number in its place.
TEST_F(TokyoRecord, ANumberColumnHoldingNoNumberWritesItsNumber) {
    // 6 基準年度 sign 0, 45 sign 1.
    struct Case {
        QVariant value;
        const char *rule0;
        const char *rule1;
    } cases[] = {{QStringLiteral("abc"), "0", "0"},
                 {QStringLiteral("1,234"), "1234", "1234"},
                 {QStringLiteral("12abc"), "12", "12"},
                 {QStringLiteral("-5x"), "0", "-5"},
                 {QVariant(QMetaType::fromType<QString>()), "", ""}};
    for (const Case &c : cases) {
        rec.SetCOLDATA(6, c.value);
        rec.SetCOLDATA(45, c.value);
        const auto f = fields();
        ASSERT_EQ(f.size(), 790) << c.value.toString().toStdString();
        EXPECT_EQ(f.at(5), c.rule0) << c.value.toString().toStdString();
        EXPECT_EQ(f.at(44), c.rule1) << c.value.toString().toStdString();
    }
}

TEST_F(TokyoRecord, ReaderTakesQuotedCommasAndCountsFields) {
    readLine(lineWith(ToCp932(U("\"a,b\",12,\"x\"y\"")), 3), 0); // 12 is column 2 (text)
    EXPECT_EQ(rec.COLDATA(1).toString(), "a,b");
    EXPECT_EQ(rec.COLDATA(2).toString(), "12");
    EXPECT_EQ(rec.COLDATA(3).toString(), "x\"y");

    readLine(lineWith("\"a\",\"b\",\"c\",\"d\",\"e\",\"1,234\"", 6), 0); // 790 fields: the comma is inside quotes
    EXPECT_EQ(rec.COLDATA(6).toDouble(), 1);

    readLine(lineWith("\"a\",\"b\",\"c\",\"d\",\"e\",1,234", 6), -3); // 791 fields
    EXPECT_EQ(rec.COLDATA(6).toDouble(), 1);
    EXPECT_EQ(rec.COLDATA(7).toString(), "234");

    rec.ClearData();
    QByteArray short789 = lineWith("\"k\"", 1);
    short789.chop(1);
    rec.SetCOLDATA(790, U("kept"));
    readLine(short789, -3);
    EXPECT_EQ(rec.COLDATA(1).toString(), "k");
    EXPECT_EQ(rec.COLDATA(790).toString(), "kept");
}

TEST_F(TokyoRecord, WrittenLineReadsBack) {
    for (int i = 1; i <= rec.DataCnt(); ++i)
        rec.SetCOLDATA(i, rec.Column(i).isText() ? QVariant(QStringLiteral("t%1").arg(i).left(rec.Column(i).Length))
                                                 : QVariant(double(i)));
    const QByteArray written = line();
    ClsTokyoFmt2027 back;
    back.InitClass(QString(), 3);
    writeFile("in.txt", written + "\r\n");
    ASSERT_TRUE(back.FileReadOpenText(path("in.txt")));
    EXPECT_EQ(back.FileReadExJIREI(), 0);
    EXPECT_EQ(back.FileReadExJIREI(), -2);
    for (int i = 1; i <= rec.DataCnt(); ++i) {
        if (i >= 250 && i <= 268)
            EXPECT_EQ(back.COLDATA(i).toString(), "");
        else
            EXPECT_EQ(back.COLDATA(i).toString(), rec.COLDATA(i).toString()) << i;
    }
}

TEST_F(TokyoRecord, GridLayoutAndFileLoad) {
    GridModel grid;
    ClaSpread spd;
    spd.StartObject(&grid);
    ASSERT_TRUE(rec.InitSpread(spd, true));
    EXPECT_EQ(grid.MaxCols(), 792);
    EXPECT_EQ(grid.MaxRows(), 0);
    EXPECT_EQ(spd.CellText(3, 0).toString(), U("1：区名"));
    EXPECT_EQ(spd.CellText(2, 0).toString(), U("印"));
    const QByteArray row = lineWith(ToCp932(U("\"千代田\",\"01\"")), 2) + "\r\n";
    writeFile("three.txt", row + row + row);
    ASSERT_TRUE(rec.FileSpreadToKyo(spd, path("three.txt"), true));
    ASSERT_EQ(grid.MaxRows(), 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(spd.CellValue(1, r).toInt(), r);
        EXPECT_EQ(spd.CellValue(3, r).toString(), U("千代田"));
        EXPECT_FALSE(spd.CellValue(2, r).toBool());
    }
    EXPECT_EQ(spd.CellBackColor(3, 1), 16638689);
    EXPECT_TRUE(spd.CellLock(3, 1));
    EXPECT_EQ(spd.CellBackColor(7, 1), 16638689); // 修正内容: shaded, open
    EXPECT_FALSE(spd.CellLock(7, 1));
    EXPECT_EQ(spd.CellForeColor(576, 1), 12632256); // 574 買主, withheld
    EXPECT_EQ(spd.CellLength(rec.PositionOf(U("[所在地番(丁目)]")) + 2, 1), 6);

    writeFile("empty.txt", QByteArray());
    EXPECT_TRUE(rec.FileSpreadToKyo(spd, path("empty.txt"), true));
    EXPECT_EQ(grid.MaxRows(), 0);
    EXPECT_FALSE(rec.FileSpreadToKyo(spd, path("none.txt"), true));
}

// A number of the file with more decimals than its column (地積 of three decimals) is kept by the grid, which
// shows the column's two, so that the import stores it as the file carries it.
TEST_F(TokyoRecord, ANumberKeepsTheDecimalsItsColumnDoesNotShow) {
    GridModel grid;
    ClaSpread spd;
    spd.StartObject(&grid);
    ASSERT_TRUE(rec.InitSpread(spd, true));
    QByteArray line = ToCp932(U("\"千代田\""));
    for (int i = 2; i <= kTokyoColumnCount; ++i)
        line += i == 36 ? QByteArray(",165.255") : QByteArray(",");
    writeFile("area.txt", line + "\r\n");
    ASSERT_TRUE(rec.FileSpreadToKyo(spd, path("area.txt"), true));
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.DisplayText(36 + 2, 1), U("165.26"));
    EXPECT_EQ(spd.CellValue(36 + 2, 1).toString(), U("165.255"));
}

TEST_F(TokyoRecord, ALineThatIsNoShiftJisIsFoundAndLoadsEmpty) {
    const QByteArray good = lineWith(ToCp932(U("\"千代田\",\"01\"")), 2) + "\r\n";
    const QByteArray broken = lineWith("\"\x81\x20\",\"02\"", 2) + "\r\n";
    const QByteArray shortLine = "\"a\",\"b\"\r\n";
    struct Case {
        QByteArray bytes;
        std::optional<TokyoBadLine> bad;
    } cases[] = {{good + good, std::nullopt},
                 {good + broken + good, TokyoBadLine{2, true}},
                 {good + good + shortLine, TokyoBadLine{3, false}}};
    for (const Case &c : cases) {
        writeFile("f.txt", c.bytes);
        const auto bad = FindTokyoBadLine(path("f.txt"));
        ASSERT_EQ(bad.has_value(), c.bad.has_value());
        if (bad) {
            EXPECT_EQ(bad->line, c.bad->line);
            EXPECT_EQ(bad->unreadable, c.bad->unreadable);
        }
    }
    GridModel grid;
    ClaSpread spd;
    spd.StartObject(&grid);
    ASSERT_TRUE(rec.InitSpread(spd, true));
    writeFile("f.txt", good + broken + good);
    ASSERT_TRUE(rec.FileSpreadToKyo(spd, path("f.txt"), true));
    ASSERT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(spd.CellValue(3, 2).toString(), ""); // not a copy of line 1
    EXPECT_EQ(spd.CellValue(3, 3).toString(), U("千代田"));
}

// A file of many rows fills the grid without a text object a cell: about 22 KB a row before (790 cells of 24
// bytes, the empty ones included), a few KB now. The heap in use is counted, so a sanitizer's allocator, which
// glibc does not see, leaves nothing to measure.
TEST_F(TokyoRecord, ManyRowsLoadInAFewBytesACell) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
#else
    GridModel grid;
    ClaSpread spd;
    spd.StartObject(&grid);
    ASSERT_TRUE(rec.InitSpread(spd, true));
    // Number columns as the Bureau writes them (0), a few texts, the rest empty.
    QByteArray fields;
    for (int i = 1; i <= kTokyoColumnCount; ++i) {
        if (i > 1)
            fields += ',';
        if (i == 1)
            fields += ToCp932(U("\"千代田\""));
        else if (i == 25)
            fields += ToCp932(U("\"町1丁目2番3\""));
        else if (!rec.Column(i).isText())
            fields += '0';
    }
    constexpr int kRows = 400;
    QByteArray file;
    for (int r = 0; r < kRows; ++r)
        file += fields + "\r\n";
    writeFile("many.txt", file);
    const size_t before = mallinfo2().uordblks;
    ASSERT_TRUE(rec.FileSpreadToKyo(spd, path("many.txt"), true));
    const size_t after = mallinfo2().uordblks;
    ASSERT_EQ(grid.MaxRows(), kRows);
    EXPECT_LT(double(after - before) / kRows, 8000.0);
    for (int r : {1, kRows}) {
        EXPECT_EQ(spd.CellValue(3, r).toString(), U("千代田"));
        EXPECT_EQ(spd.CellValue(27, r).toString(), U("町1丁目2番3"));
        for (int i = 1; i <= kTokyoColumnCount; ++i)
            if (!rec.Column(i).isText())
                ASSERT_EQ(spd.CellValue(i + 2, r).toString(), U("0")) << "column " << i;
    }
#endif
}

TEST_F(TokyoRecord, AKeyNamingNoColumnGivesTheEmptyAttributes) {
    ClsTokyoFmt2027 fresh;
    EXPECT_EQ(fresh.DataCnt(), 0);
    EXPECT_EQ(fresh.TextFileNo(), 0);
    struct Case {
        const char *path;
        const char *name;
    } names[] = {{"C:\\data\\0001\\TKH0001.txt", "TKH0001.txt"}, {"/tmp/0001/TKH0001.txt", "TKH0001.txt"},
                 {"TKH0001.txt", "TKH0001.txt"},
                 {"", ""}};
    for (const Case &c : names) {
        fresh.InitClass(U(c.path), 3);
        EXPECT_EQ(fresh.TextFileName(), U(c.name)) << c.path;
    }
    fresh.SetCOLDATA(1, U("x"));
    fresh.InitClass(QString(), 3);
    EXPECT_EQ(fresh.COLDATA(1).toString(), ""); // a new table holds no value
    for (const QVariant &k : {QVariant(-1), QVariant(791), QVariant(U("coldata001")), QVariant(U("[無し]")),
                              QVariant(QStringList{U("1")}), QVariant(true), QVariant(false)}) {
        SCOPED_TRACE(k.toString().toStdString());
        EXPECT_EQ(rec.FieldName(k), "");
        EXPECT_EQ(rec.ColName(k), "");
        EXPECT_EQ(rec.LongName(k), "");
        EXPECT_EQ(rec.FieldType(k), "0");
        EXPECT_EQ(rec.Length(k), 0);
        EXPECT_EQ(rec.MaxValue(k), "");
        EXPECT_EQ(rec.MinValue(k), "");
        EXPECT_EQ(rec.SmallNum(k), 0);
        EXPECT_EQ(rec.NaviNo(k), 0);
        EXPECT_FALSE(rec.NullPut(k));
    }
    EXPECT_EQ(rec.PositionOf(U(" 12 ")), 12);
    EXPECT_EQ(rec.PositionOf(U("[所在地番（町名＆丁目＆番地＆号）]")), 25);
}

// Each quote inside quotes is a character of the text unless a comma or the line end follows it; every other
// quote opens or closes.
TEST_F(TokyoRecord, QuotesOpenAndCloseByWhatFollowsThem) {
    struct Case {
        const char *line;
        const char *first;
        const char *second;
    } cases[] = {{"ab\"c,d\"e,f", "abc,d\"e,f", ""}, {"\"a\"\",b", "a\"", "b"},  {"\"a\" ,b", "a\" ,b", ""},
                 {"x\"y,z", "xy,z", ""},             {"\"\",\"\"", "", ""},     {"\"\"x\",y", "\"x", "y"},
                 {"\"a\"b\"c\",d", "a\"b\"c", "d"},  {"\" a \",\"x”y“z，w\"", " a ", "x”y“z，w"}};
    for (const Case &c : cases) {
        rec.ClearData();
        readLine(ToCp932(U(c.line)), -3);
        EXPECT_EQ(rec.COLDATA(1).toString(), U(c.first)) << c.line;
        EXPECT_EQ(rec.COLDATA(2).toString(), U(c.second)) << c.line;
    }
    readLine(lineWith("\"a\",\"b\",\"c\",\"d\",\"e\",\"1 234\",\"g\",12abc", 8), 0);
    EXPECT_EQ(rec.COLDATA(6).toDouble(), 1234);
    EXPECT_EQ(rec.COLDATA(8).toDouble(), 12);
}

// A line left open continues on the next call; a file opened to add keeps its lines, and is made when missing.
TEST_F(TokyoRecord, LinesContinueAndFilesAreAddedTo) {
    rec.SetCOLDATA(1, U("千代田"));
    ASSERT_TRUE(rec.FileWriteOpenText(path("o.txt"), true));
    EXPECT_NE(rec.TextFileNo(), 0);
    EXPECT_FALSE(rec.FileWrite_JireiH27(false));
    EXPECT_FALSE(rec.FileWrite_JireiH27(true));
    EXPECT_TRUE(rec.FileCloseText());
    EXPECT_EQ(rec.TextFileNo(), 0);
    EXPECT_TRUE(rec.FileCloseText()); // nothing open
    const QByteArray twice = readFile("o.txt");
    EXPECT_EQ(twice.count("\r\n"), 1);
    EXPECT_EQ(twice.chopped(2).split(',').size(), 2 * kTokyoColumnCount);
    for (const char *name : {"o.txt", "new.txt"}) {
        ASSERT_TRUE(rec.FileWriteOpenText(path(name), false)) << name;
        EXPECT_FALSE(rec.FileWrite_JireiH27(true));
        EXPECT_TRUE(rec.FileCloseText());
    }
    EXPECT_TRUE(readFile("o.txt").startsWith(twice));
    EXPECT_EQ(readFile("o.txt").count("\r\n"), 2);
    EXPECT_EQ(readFile("new.txt").count("\r\n"), 1);
    ASSERT_TRUE(rec.FileWriteOpenText(path("o.txt"), true));
    EXPECT_TRUE(rec.FileCloseText());
    EXPECT_EQ(readFile("o.txt"), QByteArray());
    EXPECT_FALSE(rec.FileWriteOpenText(path("none/o.txt"), true));
    EXPECT_FALSE(rec.FileReadOpenText(path("none/o.txt")));
}

TEST_F(TokyoRecord, GridWithoutFixedColumnsOrRowNumbers) {
    GridModel grid;
    ClaSpread spd;
    spd.StartObject(&grid);
    ASSERT_TRUE(rec.InitSpread(spd, true));
    grid.SetMaxRows(1);
    EXPECT_TRUE(grid.ColHidden(1));
    EXPECT_EQ(spd.CellFloatMax(1, 1), "9999");
    EXPECT_EQ(spd.CellFloatPlaces(1, 1), 0);
    EXPECT_EQ(spd.CellType(2, 1), kCellTypeCheckBox);
    EXPECT_TRUE(grid.TypeCheckCenter(2, 1));
    EXPECT_EQ(spd.CellType(3, 0), kCellTypeButton);
    EXPECT_EQ(spd.CellHAlign(3, 1), 0); // text left
    EXPECT_EQ(spd.CellHAlign(8, 1), 1); // number right
    EXPECT_EQ(spd.RowHeight(0), 30);
    EXPECT_GT(spd.ColWidth(27), spd.ColWidth(3)); // widened to its long title
    const QByteArray row = lineWith(ToCp932(U("\"千代田\"")), 1) + "\r\n";
    writeFile("two.txt", row + row);
    ASSERT_TRUE(rec.FileSpreadToKyo(spd, path("two.txt"), false));
    ASSERT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(spd.CellValue(1, 2).toString(), "");
    EXPECT_FALSE(rec.FileSpreadToKyo(spd, path("none.txt"), true));
    EXPECT_EQ(grid.MaxRows(), 2); // untouched

    GridModel bare;
    ClaSpread bareSpd;
    bareSpd.StartObject(&bare);
    ASSERT_TRUE(rec.InitSpread(bareSpd, false));
    EXPECT_EQ(bare.MaxCols(), 792);
    EXPECT_FALSE(bare.ColHidden(1));
    EXPECT_EQ(bareSpd.CellText(2, 0).toString(), "");
}
