#include <gtest/gtest.h>

#include <QFile>

#include "exchange/report/ReportTextRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class ReportTextFile : public test::TestEnv {
protected:
    ClsTVovovFmt2024 rec;

    // What the writer calls leave in a new file.
    template <typename F> QByteArray written(F write) {
        EXPECT_TRUE(rec.FileWriteOpenText(path("out.txt"), true));
        write();
        EXPECT_TRUE(rec.FileCloseText());
        return readFile("out.txt");
    }
    QByteArray recordLine() {
        return written([&] { EXPECT_EQ(rec.FileWrite(true), 0); });
    }
    // A record line of the given fields.
    QByteArray lineOf(const QStringList &fields) { return ToCp932(fields.join(u'|')) + "\r\n"; }
    void openInput(const QByteArray &bytes) {
        writeFile("in.txt", bytes);
        ASSERT_TRUE(rec.FileReadOpenText(path("in.txt")));
    }
    int position(const char *name) { return rec.PositionOf(U(name)); }
};

// The value every column gets for the golden line, and the field its settings make of it.
struct Golden {
    QVariant value;
    QString field;
};
Golden goldenOf(const ColumnDef &c, int i) {
    const auto q = [](const QString &t) { return u'"' + t + u'"'; };
    if (c.FieldType != "String" && c.FieldType != "Memo") {
        const double v = (i % 2) ? -(i + 0.25) : i + 0.5;
        return {v, (c.TypeSign == 0 && v < 0) ? QStringLiteral("0") : QString::number(v, 'g', 15)};
    }
    if (c.ZeroFill)
        return {i, q(QString::number(i).rightJustified(c.Length, u'0'))};
    // One byte too many: the last double-byte character would be split, so it goes whole.
    const QString full = u'a' + QString(c.Length, QChar(0x3042));
    return {full + U("  "), q(u'a' + QString(c.Length - 1, QChar(0x3042)))};
}

} // namespace

TEST_F(ReportTextFile, EveryColumnIsWrittenByItsSettings) {
    QStringList expected;
    for (int i = 1; i <= rec.DataCnt(); ++i) {
        const Golden g = goldenOf(rec.Column(i), i);
        rec.SetCOLDATA(i, g.value);
        expected << g.field;
    }
    EXPECT_EQ(recordLine(), lineOf(expected));
}

TEST_F(ReportTextFile, HeaderHeadingsAndRecordsRoundTripByteForByte) {
    rec.ClearData();
    rec.SetCOLDATA(U("市区町村コード"), 5);
    rec.SetCOLDATA(U("市区町村名"), U("テスト市"));
    rec.SetCOLDATA(U("標準地番号3"), 12);
    rec.SetCOLDATA(U("提出先"), U("一行目\r\n二行目\tタブ\r単独\n改行"));
    rec.SetCOLDATA(U("鑑定業者名"), U("縦棒|と\"引用\"と”“，全角"));
    rec.SetCOLDATA(U("地積"), 123.45);
    rec.SetCOLDATA(U("交通－最寄駅道路距離"), -12.5); // written as 0
    rec.SetCOLDATA(U("標準地番号2"), QStringLiteral("0301"));
    rec.SetCOLDATA(U("経度(世界測地系)"), 139691706);
    ReportTextHeader header;
    header.count = 2;
    header.headings = true;
    header.tableName = U("標準比準表");
    header.setting617 = 3;
    const auto writeAll = [&](ClsTVovovFmt2024 &r, const QString &file) {
        ASSERT_TRUE(r.FileWriteOpenText(file, true));
        r.WriteHeader(header);
        EXPECT_EQ(r.FileWriteRsName(true), 0);
        EXPECT_EQ(r.FileWrite(true), 0);
        r.SetCOLDATA(2, U("二件目"));
        EXPECT_EQ(r.FileWrite(true), 0);
        ASSERT_TRUE(r.FileCloseText());
    };
    writeAll(rec, path("first.txt"));
    const QByteArray first = readFile("first.txt");
    EXPECT_TRUE(
        first.startsWith(ToCp932(U("\"SI2024\"|2|1|6|\"標準比準表\"|3|1\r\n\"市区町村コード\"|\"市区町村名\"|"))));

    ClsTVovovFmt2024 back;
    ASSERT_TRUE(back.FileReadOpenText(path("first.txt")));
    ReportTextHeader read;
    ASSERT_TRUE(back.ReadHeader(read));
    EXPECT_EQ(read.count, 2);
    EXPECT_TRUE(read.headings);
    EXPECT_EQ(read.tableName, U("標準比準表"));
    EXPECT_EQ(read.setting617, 3);
    ASSERT_EQ(back.FileReadEx(), 0);
    EXPECT_EQ(back.FormatVer(), U("固定2024"));
    EXPECT_EQ(back.COLDATA(1).toString(), "005");
    EXPECT_EQ(back.COLDATA(U("提出先")).toString(), U("一行目\r\n二行目\tタブ\r単独\n改行"));
    EXPECT_EQ(back.COLDATA(U("鑑定業者名")).toString(), U("縦棒|と\"引用\"と”“，全角"));
    EXPECT_EQ(back.COLDATA(U("地積")).toDouble(), 123.45);
    EXPECT_EQ(back.COLDATA(U("交通－最寄駅道路距離")).toDouble(), 0);
    // The second line is written from the first one read back.
    ClsTVovovFmt2024 again;
    again.ClearData();
    for (int i = 1; i <= back.DataCnt(); ++i)
        again.SetCOLDATA(i, back.COLDATA(i));
    writeAll(again, path("second.txt"));
    EXPECT_EQ(readFile("second.txt"), first);
    EXPECT_EQ(back.FileReadEx(), 0);
    EXPECT_EQ(back.COLDATA(2).toString(), U("二件目"));
    EXPECT_TRUE(back.FileEOFText());
    EXPECT_EQ(back.FileReadEx(), -2);
}

// Texts with quotes at the start, inside, before "|" and at the end, commas, bars, CR and LF: written with the
// quote once, as the Part's receivers read it, and read back whole; the one the reader would end early (a quote
// directly before "|") is what the record names before the run writes anything.
TEST_F(ReportTextFile, QuotedTextsReadBackOrAreNamed) {
    const struct {
        const char *text;
        const char *field; // between the quotes
        bool named;
    } cases[] = {
        {"\"始め", "\"始め", false},      {"中\"間", "中\"間", false},      {"末\"", "末\"", false},
        {"前\"|後", "前\"|後", true},     {"前\",後", "前\",後", false},    {"a,b|c", "a,b|c", false},
        {"改\r\n行", "改@CRLF@行", false}, {"CR\r末", "CR@CR@末", false}, {"LF\n末", "LF@LF@末", false},
        {"\"", "\"", false},              {"\"\"", "\"\"", false},
        // The reader puts every marker and escape back as its character: such a text is named.
        {"x()@@@@@()y", "x()@@@@@()y", true}, {"x??@@@@@??y", "x??@@@@@??y", true},
        {"x$$@@@@@$$y", "x$$@@@@@$$y", true}, {"x!!@@@@@!!y", "x!!@@@@@!!y", true},
        {"x@CR@y", "x@CR@y", true},           {"@CR\t", "@CR@TAB@", true},
        {"x@@y@", "x@@y@", false},
    };
    const int at = position("鑑定業者名");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        rec.ClearData();
        rec.SetCOLDATA(U("鑑定業者名"), U(c.text));
        rec.SetCOLDATA(U("地積"), 12.5);
        QStringList named;
        for (const auto &column : rec.UncarriedTextColumns())
            named << column.name;
        EXPECT_EQ(named, c.named ? QStringList{U("鑑定業者名")} : QStringList());
        const QByteArray line = recordLine();
        EXPECT_TRUE(line.contains(ToCp932(U("|\"") + U(c.field) + U("\"|")))) << FromCp932(line).toStdString();
        if (c.named)
            continue;
        ClsTVovovFmt2024 back;
        writeFile("in.txt", line);
        ASSERT_TRUE(back.FileReadOpenText(path("in.txt")));
        EXPECT_EQ(back.FileReadEx(), 0);
        EXPECT_EQ(back.COLDATA(at).toString(), U(c.text));
        EXPECT_EQ(back.COLDATA(U("地積")).toDouble(), 12.5);
    }
}

TEST_F(ReportTextFile, NumberAndTextFieldRules) {
    struct Num {
        double value;
        int sign;
        const char *field;
    };
    const Num nums[] = {{-5, 0, "0"},          {-5, 1, "-5"},      {0, 0, "0"},
                        {0, 1, "0"},           {0, 2, ""},         {-0.0, 1, "0"},
                        {0.1 + 0.2, 1, "0.3"}, {1e20, 1, "1E+20"}, {123456789012345678.0, 1, "1.23456789012346E+17"}};
    for (const Num &n : nums)
        EXPECT_EQ(written([&] { rec.Write9(n.value, n.sign, true); }), QByteArray(n.field) + "\r\n") << n.field;

    struct Text {
        QString value;
        qint16 width;
        QString field;
    };
    const Text texts[] = {
        {QString(30, QChar(0x3042)), 20, u'"' + QString(20, QChar(0x3042)) + u'"'},
        {QString(30, u'x'), 20, u'"' + QString(30, u'x') + u'"'},
        {U("abc   "), 20, U("\"abc\"")},
        {U("    "), 20, U("\"\"")},
        {U("全角　"), 20, U("\"全角　\"")}, // only ASCII spaces are trimmed
        {U("a\r\nb\rc\nd\te"), 20, U("\"a@CRLF@b@CR@c@LF@d@TAB@e\"")},
        {U("ｱｲｳ"), 1, U("\"ｱｲ\"")}, // half-width kana count one byte
    };
    for (const Text &t : texts)
        EXPECT_EQ(written([&] { rec.WriteN(t.value, t.width, true); }), ToCp932(t.field) + "\r\n")
            << t.value.toStdString();

    // Codes: zero-filled, empty as two quotes, other text as it is.
    const int code = position("市区町村コード");
    rec.ClearData();
    for (const auto &[value, field] : {std::pair<QVariant, QString>{5, "\"005\""},
                                       {QStringLiteral("7"), "\"007\""},
                                       {QString(), "\"\""},
                                       {QStringLiteral("A1"), "\"A1\""},
                                       {1234, "\"1234\""}}) {
        rec.SetCOLDATA(code, value);
        EXPECT_EQ(recordLine().left(8).split('|').front(), field.toLatin1()) << field.toStdString();
    }
}

TEST_F(ReportTextFile, ReadingUndoesEscapesAndPlaceholders) {
    const int n = rec.DataCnt();
    QStringList fields(n, QStringLiteral("\"\""));
    fields[1] = U("\"a@TAB@b@CRLF@c\"");
    fields[2] = U("\"??@@@@@??と()@@@@@()\"");
    fields[4] = QStringLiteral("  12.5e1x");
    openInput(lineOf(fields));
    ASSERT_EQ(rec.FileReadEx(), 0);
    EXPECT_EQ(rec.COLDATA(2).toString(), U("a\tb\r\nc"));
    EXPECT_EQ(rec.COLDATA(3).toString(), U("|と\""));
    EXPECT_EQ(rec.COLDATA(5).toDouble(), 125);

    // A quote right before "|" ends the field there: the last field splits and the count is off.
    fields[n - 1] = U("\"x\"|y\"");
    openInput(lineOf(fields));
    EXPECT_EQ(rec.FileReadEx(), -3);

    openInput(ToCp932(U("\"SI2024\"|1|0|6|\"表\"|0|1\r\n")));
    QStringList header;
    EXPECT_EQ(rec.FileReadLine(header), 6);
    EXPECT_EQ(header.at(4), U("表"));
}

TEST_F(ReportTextFile, BadLinesAreReportedAndLeaveTheRecordAlone) {
    const int n = rec.DataCnt();
    QStringList full(n, QStringLiteral("\"\""));
    full[1] = U("\"短い行\"");
    QStringList shortLine = full.mid(0, n - 1);
    QStringList longLine = full;
    longLine << QStringLiteral("9");
    openInput(lineOf(shortLine) + lineOf(longLine) + ToCp932(U("\"SI2024\"|1|0|6|\"\"|0|1\r\n")) + "\r\n");
    EXPECT_EQ(rec.FileReadEx(), -3);
    EXPECT_EQ(rec.COLDATA(2).toString(), U("短い行")); // the fields there were are taken
    EXPECT_EQ(rec.FileReadEx(), -3);
    EXPECT_EQ(rec.FileReadEx(), -3); // a header is no record
    QStringList empty;
    EXPECT_EQ(rec.FileReadLine(empty), -1);
    EXPECT_EQ(rec.FileReadEx(), -2);
    rec.FileCloseText();

    // A double-byte character broken off (lead byte 0x82 before the separator): nothing is taken.
    rec.SetCOLDATA(2, U("前の値"));
    QByteArray broken = lineOf(full);
    broken.replace(ToCp932(U("短い行")), QByteArray("\x82"));
    openInput(broken);
    EXPECT_EQ(rec.FileReadEx(), -1);
    EXPECT_EQ(rec.COLDATA(2).toString(), U("前の値"));

    // Only a first line of at least two fields starting with the tag is a header.
    for (const char *line : {"\"SI2023\"|1|0|6|\"\"|0|1", "\"SI2024\"", "SI2024|1"}) {
        openInput(QByteArray(line) + "\r\n");
        ReportTextHeader h;
        h.count = -7;
        EXPECT_EQ(rec.ReadHeader(h), QByteArray(line) == "SI2024|1") << line;
    }

    EXPECT_EQ(rec.FileReadEx(), -2);
    rec.FileCloseText();
    EXPECT_TRUE(rec.FileEOFText());
    EXPECT_EQ(rec.FileReadEx(), -1);
    EXPECT_FALSE(rec.FileReadOpenText(path("missing.txt")));
    EXPECT_EQ(rec.TextFileNo(), 0);
}

TEST_F(ReportTextFile, AValueThatCannotBeWrittenLeavesNoHalfLine) {
    writeFile("out.txt", "old contents\r\n");
    rec.ClearData();
    rec.SetCOLDATA(U("市区町村名"), U("書ける"));
    rec.SetCOLDATA(U("地積"), U("広い")); // no number
    ASSERT_TRUE(rec.FileWriteOpenText(path("out.txt"), true));
    EXPECT_NE(rec.TextFileNo(), 0);
    rec.Write9(1, 0, true);
    EXPECT_EQ(rec.FileWrite(true), -1);
    // Until the close the target keeps what it had.
    EXPECT_EQ(readFile("out.txt"), "old contents\r\n");
    EXPECT_TRUE(rec.FileCloseText());
    EXPECT_EQ(readFile("out.txt"), "1\r\n");

    rec.SetCOLDATA(U("地積"), QVariant::fromValue(nullptr)); // null cannot be written either
    ASSERT_TRUE(rec.FileWriteOpenText(path("out.txt"), false));
    EXPECT_EQ(rec.FileWrite(true), -1);
    rec.SetCOLDATA(U("地積"), QStringLiteral(""));
    EXPECT_EQ(rec.FileWrite(true), 0); // the empty text is 0
    rec.FileCancelText();
    EXPECT_EQ(readFile("out.txt"), "1\r\n");
    EXPECT_EQ(rec.FileWrite(true), -1); // nothing open
}

TEST_F(ReportTextFile, CommaTwinsOfTheCaseFiles) {
    rec.ClearData();
    rec.SetCOLDATA(U("市区町村名"), U("改\r\n行\tと,"));
    rec.SetCOLDATA(U("地積"), -12.25);
    const QByteArray h23 = written([&] { EXPECT_EQ(rec.FileWrite_JireiH23(true), 0); });
    const QList<QByteArray> f = h23.chopped(2).split(',');
    EXPECT_EQ(f.size(), rec.DataCnt() + 1); // the comma inside the quotes
    EXPECT_EQ(FromCp932(f[1]), U("\"改行と"));
    EXPECT_EQ(f[position("地積")], "0");
    const QByteArray h27 = written([&] { EXPECT_EQ(rec.FileWrite_JireiH27(true), 0); });
    EXPECT_EQ(h27.chopped(2).split(',')[position("地積")], "0.00");

    openInput(h23);
    EXPECT_EQ(rec.FileReadExJIREI(), 0);
    EXPECT_EQ(rec.COLDATA(2).toString(), U("改行と,"));
    EXPECT_EQ(rec.FormatVer(), "");
}

TEST_F(ReportTextFile, WorkTableRowsByFieldName) {
    Database db = Database::CreateDatabase(path(QStringLiteral("work.mdb")));
    // A work table with some of the columns: a code, a name, a number and a long text; the rest have no field.
    db.CreateTableDef(TableDef{
        QStringLiteral("T_DATA"),
        0,
        {FieldDef::Of(QStringLiteral("ID"), DbType::Long), FieldDef::Text(QStringLiteral("COLDATA0001"), 3),
         FieldDef::Text(QStringLiteral("COLDATA0002"), 40), FieldDef::Of(QStringLiteral("COLDATA0056"), DbType::Double),
         FieldDef::Text(QStringLiteral("COLDATA0012"), 255)},
        {IndexDef{QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true, true}}});
    rec.ClearData();
    rec.SetCOLDATA(1, QStringLiteral("005"));
    rec.SetCOLDATA(2, U("市"));
    rec.SetCOLDATA(56, QStringLiteral("12.5"));
    rec.SetCOLDATA(47, U("表に無い列"));
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("T_DATA"));
        rs.AddNew();
        rs.SetValue(QStringLiteral("ID"), 1);
        EXPECT_TRUE(rec.ObjToRs(rs));
        rs.Update();
        rs.AddNew();
        rs.SetValue(QStringLiteral("ID"), 2); // every column field Null
        rs.Update();
        rs.Close();
    }
    ClsTVovovFmt2024 back;
    back.SetCOLDATA(47, U("残る"));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM T_DATA ORDER BY ID"));
    EXPECT_TRUE(back.RsToObj(rs));
    EXPECT_EQ(back.COLDATA(1), QVariant(QStringLiteral("005")));
    EXPECT_EQ(back.COLDATA(2), QVariant(U("市")));
    EXPECT_EQ(back.COLDATA(56).toDouble(), 12.5);
    EXPECT_EQ(back.COLDATA(47), QVariant(U("残る"))); // no field: kept
    rs.MoveNext();
    EXPECT_TRUE(back.RsToObj(rs));
    EXPECT_EQ(back.COLDATA(2), QVariant(QString()));
    EXPECT_EQ(back.COLDATA(56), QVariant(0.0));
    EXPECT_EQ(back.COLDATA(12), QVariant(QString()));
    rs.Close();
    db.Close();
}

// Codes take the width of their own column and each numeric column its own sign rule.
TEST_F(ReportTextFile, CodesAndSignsFollowTheirColumn) {
    const struct {
        const char *name;
        QVariant value;
        const char *field;
    } cases[] = {
        {"市区町村コード", 7, "\"007\""},
        {"標準地番号2", 12, "\"0012\""},
        {"評価員コード2", 42, "\"00042\""},
        {"担当評価員コード", 3, "\"00003\""},
        {"事例ａ－事情の有無", 1, "\"1\""},
        {"事例ｅ－土地の種別", 3, "\"03\""},
        {"事例ｃ－標準化補正内容12", 5, "\"0005\""},
        {"原価－積算価格", -1500, "-1500"},
        {"原価－再調達原価", -1500, "0"},
        {"地積", -12.5, "0"},
        {"基準－対前年変動率", -2.5, "-2.5"},
        {"公示－標準化補正街路", -1.5, "-1.5"},
        {"公示－価格", -100, "0"},
    };
    rec.ClearData();
    for (const auto &c : cases) {
        ASSERT_NE(position(c.name), 0) << c.name;
        rec.SetCOLDATA(position(c.name), c.value);
    }
    const QList<QByteArray> fields = recordLine().chopped(2).split('|');
    ASSERT_EQ(fields.size(), rec.DataCnt());
    for (const auto &c : cases)
        EXPECT_EQ(fields.at(position(c.name) - 1), QByteArray(c.field)) << c.name;
}
