#include <gtest/gtest.h>

#include "common/CsvReader.h"
#include "common/TextFile.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class CsvReaderTest : public test::TestEnv {
protected:
    // Writes the text as CP932 and opens it.
    void openWith(ClsCsvReader &r, const QString &text) {
        writeFile(QStringLiteral("in.csv"), ToCp932(text));
        ASSERT_TRUE(r.OpenStream(path(QStringLiteral("in.csv"))));
    }
    static long errorOf(const std::function<void()> &read) {
        try {
            read();
        } catch (const CsvReaderError &e) {
            return e.number;
        }
        return 0;
    }
    static std::vector<QStringList> fieldsOf(const std::vector<CsvRecord> &records) {
        std::vector<QStringList> out;
        for (const CsvRecord &r : records)
            out.push_back(r.Fields());
        return out;
    }
};

TEST_F(CsvReaderTest, ParsesQuotedFieldsOfOneRecord) {
    struct Case {
        const char *text;
        QStringList expected;
    };
    const Case cases[] = {
        {"a,\"b\"\"c\",\"d,e\"", {"a", "b\"c", "d,e"}},
        {"\"x\r\ny\",z", {"x\r\ny", "z"}}, // a quoted field spans lines
        {"\"\"cd,e", {"cd", "e"}},         // text after an empty quoted text continues unquoted
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"", {""}},
        {"\"\",x", {"", "x"}},
        {"a,\"\"", {"a", ""}}, // an empty quoted field at the end stays empty
        {"\"\"\"\"", {"\""}},
        {"\"\"\"a\"", {"\"a"}},
        {"ab\"c,d\",e", {"abc,d", "e"}},   // a quote inside an unquoted field opens quoted text
        {"a\rb,c", {"a"}},                 // a lone CR ends the record
        {"a,\"b\nc\r\"", {"a", "b\nc\r"}}, // inside quotes a lone LF or CR is an ordinary character
        {"物件,\"ｱﾊﾟｰﾄ,\"\"第1\"\"\",１，２", {"物件", "ｱﾊﾟｰﾄ,\"第1\"", "１，２"}},
    };
    for (const Case &c : cases) {
        ClsCsvReader r;
        openWith(r, U(c.text) + QStringLiteral("\r\nnext"));
        EXPECT_EQ(r.ReadLine().Fields(), c.expected) << c.text;
        EXPECT_EQ(r.ReadLine().Fields(), QStringList{"next"}) << c.text;
        EXPECT_TRUE(r.EndOfStream());
    }
}

TEST_F(CsvReaderTest, StrayQuoteRaisesTheFormatErrorUnlessIgnored) {
    ClsCsvReader r;
    openWith(r, QStringLiteral("\"a\"b,c\r\nok\r\n"));
    try {
        r.ReadLine();
        FAIL() << "no error";
    } catch (const CsvReaderError &e) {
        EXPECT_EQ(e.number, 5);
        EXPECT_EQ(e.source, QStringLiteral("ReadLineInternal"));
        EXPECT_EQ(e.description, U("書式が不正です。"));
    }
    EXPECT_EQ(r.ReadLine().Fields(), QStringList{"ok"}); // the bad record is consumed

    openWith(r, QStringLiteral("\"a\"b,c\r\nx,\"y\"z\r\nmore\r\n"));
    r.SetIgnoreError(true);
    EXPECT_EQ(r.ReadLine().Fields(), (QStringList{"a", "c"})); // the character after the stray quote goes
    r.SetIgnoreError(false);
    EXPECT_EQ(errorOf([&] { r.ReadToEnd(); }), 5); // every record of the call is lost, the text is read
    EXPECT_TRUE(r.EndOfStream());
}

TEST_F(CsvReaderTest, ReadToEndSplitsAtCrLfAndDropsAnOpenRecord) {
    ClsCsvReader r;
    openWith(r, QStringLiteral("a,b\r\n\"c\r\nd\",e\r\n"));
    EXPECT_EQ(fieldsOf(r.ReadToEnd()),
              (std::vector<QStringList>{{"a", "b"}, {"c\r\nd", "e"}, {""}})); // the final CR LF gives one more
    EXPECT_TRUE(r.EndOfStream());
    EXPECT_TRUE(r.ReadToEnd().empty());

    // A field's line breaks come back as the file holds them: LF in a file of LF line ends, read whole or by
    // record; an LF inside quotes of a CR LF file stays an LF.
    for (const QString &text : {QStringLiteral("a,\"b\nc\n\nd\"\ne,\"f\n\"\n"), QStringLiteral("a,\"b\nc\n\nd\"\r\ne,\"f\n\"\r\n")}) {
        SCOPED_TRACE(text.toStdString());
        const std::vector<QStringList> expected{{"a", "b\nc\n\nd"}, {"e", "f\n"}, {""}};
        openWith(r, text);
        EXPECT_EQ(fieldsOf(r.ReadToEnd()), expected);
        openWith(r, text);
        EXPECT_EQ(r.ReadLine().Fields(), expected[0]);
        EXPECT_EQ(r.ReadLine().Fields(), expected[1]);
    }

    // A lone CR as the file's last character stays in the last piece, where it ends the record.
    openWith(r, QStringLiteral("a\rb\r\nc,d\r"));
    EXPECT_EQ(fieldsOf(r.ReadToEnd()), (std::vector<QStringList>{{"a"}, {"c", "d"}}));
    openWith(r, QStringLiteral("a\rb\r\nc,d\r"));
    EXPECT_EQ(r.ReadLine().Fields(), QStringList{"a"});
    EXPECT_EQ(r.ReadLine().Fields(), (QStringList{"c", "d"}));
    EXPECT_TRUE(r.EndOfStream());

    openWith(r, QStringLiteral("h1\r\nx\r\n1,\"open\r\nstill"));
    EXPECT_EQ(r.ReadLine().Fields(), QStringList{"h1"});
    EXPECT_EQ(fieldsOf(r.ReadToEnd()), std::vector<QStringList>{{"x"}});
}

TEST_F(CsvReaderTest, ReadingPastTheEndOrWithoutAFileRaises) {
    ClsCsvReader r;
    EXPECT_TRUE(r.EndOfStream());
    EXPECT_EQ(errorOf([&] { r.ReadLine(); }), 91);
    r.CloseStream(); // nothing open: nothing happens

    EXPECT_FALSE(r.OpenStream(path(QStringLiteral("missing.csv"))));
    EXPECT_EQ(r.filePath(), path(QStringLiteral("missing.csv")));
    EXPECT_TRUE(r.EndOfStream());

    openWith(r, QStringLiteral("only\r\n"));
    r.ReadLine();
    EXPECT_TRUE(r.EndOfStream());
    EXPECT_EQ(errorOf([&] { r.ReadLine(); }), 62);

    openWith(r, QStringLiteral("1,\"never\r\nclosed"));
    EXPECT_EQ(errorOf([&] { r.ReadLine(); }), 62);
    r.CloseStream();
    EXPECT_TRUE(r.EndOfStream());
}

TEST_F(CsvReaderTest, HeaderKeysFieldsByTheirText) {
    ClsCsvReader r;
    openWith(r, U("No,名称,Price\r\n1,\"土地\"\r\n2,建物,300\r\n3,a,b,extra\r\n"));
    EXPECT_FALSE(r.HasHeader());
    const CsvRecord h = r.ReadHeader();
    EXPECT_TRUE(r.HasHeader());
    EXPECT_EQ(h.Count(), 3);
    const CsvRecord a = r.ReadLine();
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(a.Item(U("名称")), U("土地"));
    EXPECT_EQ(a.Item(QStringLiteral("no")), QStringLiteral("1")); // keys ignore letter case
    EXPECT_EQ(errorOf([&] { a.Item(QStringLiteral("Price")); }), 5);
    EXPECT_EQ(errorOf([&] { a.Item(3); }), 9);
    EXPECT_EQ(a.Item(1), QStringLiteral("1"));
    EXPECT_EQ(r.ReadLine().Item(QStringLiteral("PRICE")), QStringLiteral("300"));
    EXPECT_EQ(errorOf([&] { r.ReadLine(); }), 9); // more fields than the header

    ClsCsvReader dup;
    openWith(dup, QStringLiteral("k,K\r\n1\r\n1,2\r\n"));
    dup.ReadHeader();
    EXPECT_EQ(dup.ReadLine().Item(QStringLiteral("K")), QStringLiteral("1"));
    EXPECT_EQ(errorOf([&] { dup.ReadLine(); }), 457); // two header fields with the same text
}

TEST_F(CsvReaderTest, OverlongRecordsOverflow) {
    const QString fits(32767, u'x');
    ClsCsvReader r;
    openWith(r, fits + QStringLiteral("\r\n") + fits + QStringLiteral("y\r\nz"));
    EXPECT_EQ(r.ReadLine().Item(1).size(), 32767);
    EXPECT_EQ(errorOf([&] { r.ReadLine(); }), 6);
    EXPECT_EQ(r.ReadLine().Fields(), QStringList{"z"});

    // Joined lines count with their CR LF; so do fields.
    const QString half(16383, u'q');
    openWith(r, QLatin1Char('"') + half + QStringLiteral("\r\n") + half + QStringLiteral("\"\r\n"));
    EXPECT_EQ(errorOf([&] { r.ReadLine(); }), 6);
    openWith(r, QString(32767, u','));
    EXPECT_EQ(errorOf([&] { r.ReadToEnd(); }), 6);
}

TEST_F(CsvReaderTest, DecodesCp932AndRefusesInvalidBytes) {
    ClsCsvReader r;
    writeFile(QStringLiteral("bad.csv"), QByteArray("\x83\x41,\xb1\r\n\x81,\"\x82\",\x82\x20\r\n"));
    ASSERT_TRUE(r.OpenStream(path(QStringLiteral("BAD.CSV")))); // found regardless of case
    const CsvRecord first = r.ReadLine();
    EXPECT_EQ(first.Item(1), U("ア"));
    EXPECT_EQ(first.Count(), 2);
    try {
        r.ReadLine();
        ADD_FAILURE() << "bytes that are no CP932 text read";
    } catch (const CsvReaderError &e) {
        EXPECT_EQ(e.number, csverr::BadText);
        EXPECT_EQ(e.line, 2);
        EXPECT_TRUE(e.description.contains(U("BAD.CSV」の2行目にShift-JIS（CP932）として読めない文字")))
            << e.description.toStdString();
    }
}

// Damaged and foreign files through ReadToEnd: the reader's rules stay, and what they pass over is noted
// (records after a lone CR, a record open in quotes at the end); a file with LF line ends only is read by
// lines; NUL characters, bytes that are no CP932 and UTF-8 text are refused with the file and line.
TEST_F(CsvReaderTest, DamagedFilesAreNotedOrRefused) {
    struct Case {
        const char *name;
        QByteArray bytes;
        std::vector<QStringList> records;
        qint64 afterLoneCr, afterLoneCrLine, openAtEnd, openAtEndLine;
        TextFault refused;
        qint64 refusedLine;
    };
    const QByteArray sjis = ToCp932(U("番号,名前\r\n1,東京\r\n"));
    const QByteArray utf8 = U("番号,名前\r\n1,東京\r\n").toUtf8();
    const QByteArray marked = QByteArray("\xEF\xBB\xBF") + "a,b\r\n";
    const Case cases[] = {
        {"lone CR line ends", "a,b\rc,d\re,f\r", {{"a", "b"}}, 2, 1, 0, 0, TextFault::None, 0},
        {"lone CR then CR LF", "a,b\rc,d\r\ne,f\r\n", {{"a", "b"}, {"e", "f"}, {""}}, 1, 1, 0, 0, TextFault::None, 0},
        {"blank after a lone CR", "a,b\r \r\n", {{"a", "b"}, {""}}, 0, 0, 0, 0, TextFault::None, 0},
        {"ends inside a quote", "a,b\r\nc,\"d\r\n", {{"a", "b"}}, 0, 0, 1, 2, TextFault::None, 0},
        {"unclosed quote", "h\r\n1,\"x\r\n2,y\r\n3,z", {{"h"}}, 0, 0, 3, 2, TextFault::None, 0},
        {"stray quote in an unquoted field", "a,b\"c,d\r\ne,f\r\n", {}, 0, 0, 2, 1, TextFault::None, 0},
        {"LF line ends", "a,b\n\"c\nd\",e\n", {{"a", "b"}, {"c\nd", "e"}, {""}}, 0, 0, 0, 0, TextFault::None, 0},
        {"LF inside quotes of a CR LF file", "a,\"b\nc\"\r\n", {{"a", "b\nc"}, {""}}, 0, 0, 0, 0, TextFault::None, 0},
        // Records that end at an LF in a file that also holds CRs are each read, and lines count their LFs.
        {"LF file with a stray CR at a line end", "a,b\nc,d\r\ne,f\ng,h\ni,j\n",
         {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}, {"i", "j"}, {""}}, 0, 0, 0, 0, TextFault::None, 0},
        {"LF file with a stray CR inside a line", "a,b\nc,d\ne\r,f\ng,h\ni,j\n",
         {{"a", "b"}, {"c", "d"}, {"e"}, {"g", "h"}, {"i", "j"}, {""}}, 1, 3, 0, 0, TextFault::None, 0},
        {"CR LF and LF mixed", "a,b,c\r\nd,e,f\ng,h,i\nj,k,l\r\n",
         {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}, {"j", "k", "l"}, {""}}, 0, 0, 0, 0, TextFault::None, 0},
        {"LF after a closing quote", "\"a\"\n\"\"\nb\r\n", {{"a"}, {""}, {"b"}, {""}}, 0, 0, 0, 0, TextFault::None, 0},
        {"lone CR lines between LFs", "a\nb\rc\rd\ne\r\n", {{"a"}, {"b"}, {"e"}, {""}}, 2, 2, 0, 0, TextFault::None, 0},
        {"open at the end after LFs", "a\nb\r\nc,\"d\ne\r\nf", {{"a"}, {"b"}}, 0, 0, 2, 3, TextFault::None, 0},
        {"CP932", sjis, {{U("番号"), U("名前")}, {"1", U("東京")}, {""}}, 0, 0, 0, 0, TextFault::None, 0},
        {"UTF-8", utf8, {}, 0, 0, 0, 0, TextFault::Utf8, 0},
        {"UTF-8 mark", marked, {}, 0, 0, 0, 0, TextFault::Utf8, 0},
        {"NUL", QByteArray("a,b\r\nc\0,d\r\n", 11), {}, 0, 0, 0, 0, TextFault::Nul, 2},
        {"no CP932", "a\r\nb\r\n\x82\x20\r\n", {}, 0, 0, 0, 0, TextFault::NotCp932, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("in.csv"), c.bytes);
        ClsCsvReader r;
        ASSERT_TRUE(r.OpenStream(path(QStringLiteral("in.csv"))));
        try {
            EXPECT_EQ(fieldsOf(r.ReadToEnd()), c.records);
            EXPECT_EQ(c.refused, TextFault::None);
        } catch (const CsvReaderError &e) {
            EXPECT_NE(c.refused, TextFault::None) << e.description.toStdString();
            EXPECT_EQ(e.number, csverr::BadText);
            EXPECT_EQ(e.line, c.refusedLine);
            EXPECT_EQ(e.description, TextFaultMessage(path(QStringLiteral("in.csv")), c.refused, c.refusedLine));
        }
        EXPECT_EQ(r.Notes().afterLoneCr, c.afterLoneCr);
        EXPECT_EQ(r.Notes().afterLoneCrLine, c.afterLoneCrLine);
        EXPECT_EQ(r.Notes().openAtEnd, c.openAtEnd);
        EXPECT_EQ(r.Notes().openAtEndLine, c.openAtEndLine);
    }
}

// A record ended by an LF leaves the rest of its line to the next read, whether that is ReadLine or ReadToEnd.
TEST_F(CsvReaderTest, RecordsEndedByAnLfReadTheSameLineByLineAndWhole) {
    const QString text = QStringLiteral("h1,h2\nx,\"y\nz\"\r\n1,2\n3,4\r\n5,6");
    const std::vector<QStringList> expected{{"x", "y\nz"}, {"1", "2"}, {"3", "4"}, {"5", "6"}};
    ClsCsvReader r;
    openWith(r, text);
    EXPECT_EQ(r.ReadHeader().Fields(), (QStringList{"h1", "h2"}));
    EXPECT_FALSE(r.EndOfStream());
    EXPECT_EQ(r.ReadLine().Item(QStringLiteral("H2")), QStringLiteral("y\nz"));
    EXPECT_EQ(fieldsOf(r.ReadToEnd()), std::vector<QStringList>(expected.begin() + 1, expected.end()));
    EXPECT_TRUE(r.EndOfStream());
    openWith(r, text);
    r.ReadHeader();
    std::vector<QStringList> byLine;
    while (!r.EndOfStream())
        byLine.push_back(r.ReadLine().Fields());
    EXPECT_EQ(byLine, expected);
    // Records ended by LFs count their own length, however long the CR LF line that holds them.
    QString many;
    for (int i = 0; i < 6000; ++i)
        many += QStringLiteral("%1,abcdefgh\n").arg(i, 5, 10, QLatin1Char('0'));
    openWith(r, many + QStringLiteral("\r\nend"));
    const std::vector<CsvRecord> all = r.ReadToEnd();
    ASSERT_EQ(all.size(), 6002u);
    EXPECT_EQ(all[5999].Fields(), (QStringList{"05999", "abcdefgh"}));
    EXPECT_EQ(all[6001].Fields(), QStringList{"end"});
    // A format error names the record's own line.
    openWith(r, QStringLiteral("a\nb\r\nc\n\"d\"e\r\n"));
    try {
        r.ReadToEnd();
        ADD_FAILURE() << "no format error";
    } catch (const CsvReaderError &e) {
        EXPECT_EQ(e.number, csverr::Format);
        EXPECT_EQ(e.line, 4);
    }
}

TEST_F(CsvReaderTest, LargeFilesReadTheSameLineByLineAndWhole) {
    // Enough records to cross the reader's 1 MB blocks, with multi-line fields and double-byte text.
    QString text;
    const int n = 40000;
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("%1,\"東京都,\"\"千代田区\"\"\r\n丸の内%1\",ｶﾅ\r\n").arg(i);
    writeFile(QStringLiteral("big.csv"), ToCp932(text));
    ClsCsvReader r;
    ASSERT_TRUE(r.OpenStream(path(QStringLiteral("big.csv"))));
    std::vector<QStringList> byLine;
    while (!r.EndOfStream())
        byLine.push_back(r.ReadLine().Fields());
    ASSERT_EQ(byLine.size(), size_t(n));
    EXPECT_EQ(byLine[12345], (QStringList{"12345", U("東京都,\"千代田区\"\r\n丸の内12345"), U("ｶﾅ")}));
    ASSERT_TRUE(r.OpenStream(path(QStringLiteral("big.csv"))));
    std::vector<QStringList> whole = fieldsOf(r.ReadToEnd());
    ASSERT_EQ(whole.size(), size_t(n + 1));
    whole.pop_back();
    EXPECT_EQ(whole, byLine);
}

} // namespace
