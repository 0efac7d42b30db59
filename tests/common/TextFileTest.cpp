#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "exchange/TableRecord.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace text_file_test {

constexpr std::array<TableColumnDef, 5> kColumns{{
    {"F_LONG", "番号", "Long", 0},
    {"F_TEXT", "名称", "String", 40},
    {"F_BOOL", "有無", "Boolean", 0},
    {"F_DBL", "価格", "Double", 0},
    {"F_DATE", "日付", "Date", 0},
}};

class Row : public TableRecord {
public:
    Row() : TableRecord("T_ROW", kColumns, false, false) {}
};

class TextFileTest : public test::TestEnv {
protected:
    // Writes the text as CP932 and opens it for reading.
    void openWith(ClsTextFile &f, const QString &text) {
        writeFile(QStringLiteral("in.txt"), ToCp932(text));
        ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("in.txt"))));
    }
    QStringList fields(const ClsTextFile &f) {
        QStringList out;
        for (qint32 i = 1; i <= f.ColCnt(); ++i)
            out << f.COLDATA(i).toString();
        return out;
    }
};

TEST_F(TextFileTest, SplitsLinesAtTheDelimiterWithQuotesAndPlaceholders) {
    struct Case {
        const char *line;
        const char *delimiter;
        QStringList expected;
    };
    const Case cases[] = {
        {"a,\"b,c\",d", "", {"a", "b,c", "d"}},
        {"\"x\"y\",z", ",", {"x\"y", "z"}},
        {"\"a\"\"b\"", ",", {"a\"\"b"}},        // doubled quotes are not collapsed
        {"\"a\",b\"", ",", {"a", "b"}},         // a quote before the delimiter closes the field
        {"\"p|q\"|r", "|", {"p|q", "r"}},       // a quoted delimiter stays part of its text
        {"\"p,q\"|r", "|", {"p,q", "r"}},       // and so does a comma where it is not the delimiter
        {"”a“,\"，b”\"", ",", {"”a“", "，b”"}}, // full-width marks pass unchanged
        {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a", ""}},
        {"a<>\"b<>c\"<>d", "<>", {"a", "b<>c", "d"}}, // a delimiter of two characters
        {"x()@@@@@()y|\"x??@@@@@??y\"", "|", {"x()@@@@@()y", "x??@@@@@??y"}}, // marker texts read as they stand
        {"日本語,\"ｶﾅ,漢字\"", ",", {"日本語", "ｶﾅ,漢字"}},
    };
    for (const Case &c : cases) {
        ClsTextFile f;
        openWith(f, U(c.line));
        EXPECT_EQ(f.FileReadExNonObj(false, QString::fromLatin1(c.delimiter)), 0) << c.line;
        EXPECT_EQ(fields(f), c.expected) << c.line;
    }
}

TEST_F(TextFileTest, ReadsLinesUpToTheEndAndKeepsTheLastSplit) {
    ClsTextFile f;
    EXPECT_TRUE(f.EOFText());
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), -2);
    // CR LF and a lone CR end lines; a lone LF is an ordinary character.
    openWith(f, QStringLiteral("a,b\r\n\r\nc\rd\ne,f\r\n"));
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(fields(f), (QStringList{"a", "b"}));
    EXPECT_TRUE(f.COLDATA(0).isNull());
    EXPECT_TRUE(f.COLDATA(3).isNull());
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), -1); // empty line
    EXPECT_EQ(f.ColCnt(), 0);
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(fields(f), QStringList{"c"});
    EXPECT_EQ(f.FileReadExNonObj(true, QString()), 0); // skipped: count stays, fields are gone
    EXPECT_EQ(f.ColCnt(), 1);
    EXPECT_TRUE(f.COLDATA(1).isNull());
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), -2);
    EXPECT_TRUE(f.EOFText());
    f.CloseText();
    EXPECT_TRUE(f.EOFText());
    EXPECT_EQ(f.fileNo(), 0);

    ClsTextFile g;
    openWith(g, QStringLiteral("d\ne,f")); // no CR at all: LF line ends
    EXPECT_EQ(g.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(g.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(g.FileReadExNonObj(false, QString()), -2);
    EXPECT_EQ(fields(g), (QStringList{"e", "f"})); // the last line's fields stay

    // A lone CR as the file's last character ends the last line.
    openWith(g, QStringLiteral("x\ry,z\r"));
    EXPECT_EQ(g.FileReadGetLine(), QStringLiteral("x"));
    EXPECT_EQ(g.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(fields(g), (QStringList{"y", "z"}));
    EXPECT_TRUE(g.EOFText());
}

TEST_F(TextFileTest, GetLineReturnsLinesUnchangedAndEmptyAtTheEnd) {
    ClsTextFile f;
    EXPECT_EQ(f.FileReadGetLine(), QString());
    openWith(f, U("\"鑑定\",１\r\n\r\nlast"));
    EXPECT_EQ(f.FileReadGetLine(), U("\"鑑定\",１"));
    EXPECT_EQ(f.FileReadGetLine(), QString());
    EXPECT_EQ(f.FileReadGetLine(), QStringLiteral("last"));
    EXPECT_TRUE(f.EOFText());
    EXPECT_EQ(f.FileReadGetLine(), QString());
}

TEST_F(TextFileTest, InvalidBytesAndLineEndsAcrossBlocksReadSafely) {
    // Truncated and invalid double-byte sequences become replacement characters.
    writeFile(QStringLiteral("bad.txt"), QByteArray("\x81,\x82\x20\r\n\xfd\xfe,\"\x88"));
    ClsTextFile f;
    ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("bad.txt"))));
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(f.ColCnt(), 2);
    EXPECT_EQ(f.COLDATA(1).toString(), QString(QChar(0xFFFD)));
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(f.ColCnt(), 2);
    EXPECT_TRUE(f.COLDATA(2).toString().endsWith(QChar(0xFFFD)));
    f.CloseText();

    // Every byte pair decodes as the platform converter decodes it, valid or not.
    QByteArray pairs;
    for (int lead = 0x80; lead < 0x100; ++lead)
        for (int trail = 0; trail < 0x100; ++trail)
            if (trail != '\r' && trail != '\n')
                pairs.append(char(lead)).append(char(trail)).append('a');
    pairs += "\x81";
    writeFile(QStringLiteral("pairs.txt"), pairs);
    ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("pairs.txt"))));
    EXPECT_EQ(f.FileReadGetLine(), FromCp932(pairs));
    f.CloseText();

    // A CR LF split by the reader's 1 MB block still ends one line, and a double-byte character at the cut
    // stays whole.
    const int block = 1 << 20;
    QByteArray big(block - 1, 'x');
    big += "\r\n";
    big += ToCp932(U("漢字,ｶﾅ")) + "\r\n";
    QByteArray second(block - 11, 'y'); // its last character straddles the second block's end
    second.append(ToCp932(U("価")));
    second.append("\r");
    big += second + "tail";
    writeFile(QStringLiteral("big.txt"), big);
    ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("big.txt"))));
    EXPECT_EQ(f.FileReadGetLine().size(), block - 1);
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(fields(f), (QStringList{U("漢字"), U("ｶﾅ")}));
    EXPECT_TRUE(f.FileReadGetLine().endsWith(U("y価")));
    EXPECT_EQ(f.FileReadGetLine(), QStringLiteral("tail"));
    EXPECT_TRUE(f.EOFText());
}

TEST_F(TextFileTest, SingleValueWritersUseQuotedAndPlainNotation) {
    ClsTextFile f;
    ASSERT_TRUE(f.WriteOpenText(path(QStringLiteral("out.txt")), true));
    f.FileWriteNonObj(QStringLiteral("abc"), false);
    f.FileWriteComma(false);
    f.FileWriteNonObj(12, true);
    f.FileWriteNonObj(true, false);
    f.FileWriteNonObj(QVariant::fromValue(nullptr), false);
    f.FileWriteNonObj(QDateTime(QDate(2026, 3, 31), QTime(0, 0)), false);
    f.FileWriteNonObj(QDateTime(QDate(2026, 3, 31), QTime(9, 5, 1)), false);
    f.FileWriteNonObj(QVariant(), false);
    f.FileWriteNonObj(-1234.5, false);
    f.FileWriteNonObj(U("鑑定\"書\r\n"), true);
    f.FileWriteComma(true);
    f.FileWriteNonObjEx(QStringLiteral("  ab  "), false, QString());
    f.FileWriteNonObjEx(QStringLiteral("   "), false, QStringLiteral("|"));
    f.FileWriteNonObjEx(QString(), false, QStringLiteral("|"));
    f.FileWriteNonObjEx(QStringLiteral("a\tb\r\nc\rd\ne"), false, QStringLiteral("|"));
    f.FileWriteNonObjEx(2.5, false, QStringLiteral("|"));
    f.FileWriteNonObjEx(U("土地"), true, QStringLiteral("|"));
    f.CloseText();
    EXPECT_EQ(readFile(QStringLiteral("out.txt")),
              ToCp932(U("\"abc\",,12\r\n#TRUE#,#NULL#,#2026-03-31#,#2026-03-31 09:05:01#,,-1234.5,\"鑑定\"書\r\n\"\r\n"
                         ",\r\n\"  ab\",\"\"|\"\"|\"abcde\"|2.5|\"土地\"\r\n")));
}

TEST_F(TextFileTest, FailingWritesRaiseTheFileError) {
    ClsTextFile f;
    try {
        f.FileWriteNonObj(1, true);
        FAIL() << "no error";
    } catch (const TextFileError &e) {
        EXPECT_EQ(e.number, 52);
    }
    writeFile(QStringLiteral("in.txt"), "x\r\n");
    ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("in.txt"))));
    EXPECT_THROW(f.FileWriteComma(true), TextFileError);
    EXPECT_THROW(f.FileWriteNonObjEx(QStringLiteral("a"), true, QString()), TextFileError);
    Row r;
    EXPECT_FALSE(f.FileWrite(r));
    EXPECT_FALSE(f.FileTitleWrite(r));
    EXPECT_EQ(readFile(QStringLiteral("in.txt")), QByteArray("x\r\n"));
}

TEST_F(TextFileTest, OpeningTakesTheLowestFreeNumberAndAppendsOrEmpties) {
    const QString p = path(QStringLiteral("New.TXT"));
    ClsTextFile a;
    EXPECT_FALSE(a.ReadOpenText(p)); // never created by reading
    EXPECT_EQ(a.fileNo(), 0);
    EXPECT_EQ(a.FullPath(), p);
    EXPECT_FALSE(QFile::exists(p));
    EXPECT_FALSE(a.WriteOpenText(path(QStringLiteral("nofolder/x.txt")), true));

    ASSERT_TRUE(a.WriteOpenText(p, false)); // appending creates a missing file
    const qint16 first = a.fileNo();
    EXPECT_GT(first, 0);
    a.FileWriteNonObj(1, true);
    {
        ClsTextFile b;
        ASSERT_TRUE(b.WriteOpenText(path(QStringLiteral("other.txt")), true));
        EXPECT_NE(b.fileNo(), first);
        // A caller writes to the file through its number.
        QIODevice *dev = TextFileDevice(b.fileNo());
        ASSERT_NE(dev, nullptr);
        dev->write("raw");
        b.FileWriteComma(true);
    }
    EXPECT_EQ(readFile(QStringLiteral("other.txt")), QByteArray("raw,\r\n"));
    a.CloseText();
    EXPECT_EQ(TextFileDevice(first), nullptr);

    // The existing file is found whatever its case; appending keeps, output mode empties.
    ASSERT_TRUE(a.WriteOpenText(path(QStringLiteral("new.txt")), false));
    EXPECT_EQ(a.fileNo(), first);
    a.FileWriteNonObj(2, true);
    a.CloseText();
    EXPECT_EQ(readFile(QStringLiteral("New.TXT")), QByteArray("1\r\n2\r\n"));
    ASSERT_TRUE(a.WriteOpenText(p, true));
    // Opening again without a close keeps the earlier file open under its number.
    ASSERT_TRUE(a.ReadOpenText(p));
    EXPECT_NE(a.fileNo(), first);
    EXPECT_NE(TextFileDevice(first), nullptr);
    a.CloseText();
    EXPECT_EQ(readFile(QStringLiteral("New.TXT")), QByteArray());
}

TEST_F(TextFileTest, RecordsRoundTripThroughWriteAndItemRead) {
    ClsTextFile f;
    ASSERT_TRUE(f.WriteOpenText(path(QStringLiteral("rec.txt")), true));
    Row r;
    r.SetCOLDATA(1, QStringLiteral("1,234円")); // numeric columns take the leading number of their text
    r.SetCOLDATA(2, U("東京都, 千代田区"));
    r.SetCOLDATA(3, true);
    r.SetCOLDATA(4, 12.25);
    r.SetCOLDATA(5, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(f.FileTitleWrite(r));
    EXPECT_TRUE(f.FileWrite(r));
    r.SetCOLDATA(1, QStringLiteral("abc"));
    r.SetCOLDATA(2, QString());
    r.SetCOLDATA(3, false);
    r.SetCOLDATA(4, QVariant());
    EXPECT_TRUE(f.FileWrite(r));
    f.CloseText();
    EXPECT_EQ(readFile(QStringLiteral("rec.txt")), ToCp932(U("\"番号\",\"名称\",\"有無\",\"価格\",\"日付\"\r\n"
                                                              "1,\"東京都, 千代田区\",#TRUE#,12.25,#2026-01-01#\r\n"
                                                              "0,\"\",#FALSE#,0,#2026-01-01#\r\n")));

    ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("rec.txt"))));
    Row in;
    EXPECT_EQ(f.FileReadEx(in, true), 0); // the title line
    EXPECT_EQ(f.FileRead(in), 0);
    EXPECT_EQ(in.COLDATA(1).toInt(), 1);
    EXPECT_EQ(in.COLDATA(2).toString(), U("東京都, 千代田区"));
    EXPECT_EQ(in.COLDATA(3), QVariant(true));
    EXPECT_DOUBLE_EQ(in.COLDATA(4).toDouble(), 12.25);
    EXPECT_EQ(in.COLDATA(5).toDateTime(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_EQ(f.FileRead(in), 0);
    EXPECT_EQ(in.COLDATA(2).toString(), QString());
    EXPECT_EQ(in.COLDATA(3), QVariant(false));
    EXPECT_EQ(f.FileRead(in), -2);
}

TEST_F(TextFileTest, ItemReadSpansLinesAndFailsPastTheEnd) {
    ClsTextFile f;
    // Blanks before items go, trailing blanks of unquoted items go, a short line borrows from the next, and
    // blanks behind a closing quote are dropped.
    openWith(f, U("  7 , \"a,b\"  ,#TRUE#\r\n2.5\r2026/2/3\r\n\"x\r\ny\",0,1.5,-3,#2026-02-04#\r\n9,"));
    Row r;
    EXPECT_EQ(f.FileRead(r), 0);
    EXPECT_EQ(r.COLDATA(1).toInt(), 7);
    EXPECT_EQ(r.COLDATA(2).toString(), QStringLiteral("a,b"));
    EXPECT_EQ(r.COLDATA(3), QVariant(true));
    EXPECT_DOUBLE_EQ(r.COLDATA(4).toDouble(), 2.5);
    EXPECT_EQ(r.COLDATA(5).toDateTime(), QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    EXPECT_EQ(f.FileRead(r), 0);
    EXPECT_EQ(r.COLDATA(1).toInt(), 0); // "x CR LF y" does not read as a number
    EXPECT_EQ(r.COLDATA(2).toString(), QStringLiteral("0"));
    EXPECT_EQ(r.COLDATA(3), QVariant(true));
    EXPECT_DOUBLE_EQ(r.COLDATA(4).toDouble(), -3.0);
    EXPECT_EQ(r.COLDATA(5).toDateTime(), QDateTime(QDate(2026, 2, 4), QTime(0, 0)));
    // "9," ends the file: the announced empty item is read, then the file runs out.
    r.SetCOLDATA(3, true);
    r.SetCOLDATA(4, 4.0);
    EXPECT_EQ(f.FileRead(r), -1);
    EXPECT_EQ(r.COLDATA(1).toInt(), 9);
    EXPECT_EQ(r.COLDATA(2).toString(), QString());
    EXPECT_EQ(r.COLDATA(3), QVariant(true)); // not reached: no clearing first
    EXPECT_DOUBLE_EQ(r.COLDATA(4).toDouble(), 4.0);
    EXPECT_EQ(f.FileRead(r), -2);

    f.CloseText();
    openWith(f, QStringLiteral("1,\"never closed"));
    EXPECT_EQ(f.FileRead(r), -1);
}

// Texts with quotes at the start, inside, before the comma and at the end, commas and line breaks, written in
// quoted notation (quotes once, line breaks unchanged): the item reader and the line split give each back whole,
// or the check names it.
TEST_F(TextFileTest, QuotedNotationTextsReadBackOrAreNamed) {
    const QuotedTextReader itemReader{u",", true, false, true};
    const QuotedTextReader lineReader{u","};
    const char *texts[] = {"\"a", "a\"b", "b\"", "\"", "a\",b", "a,b", "x\r\ny", "p\rq", "z\n", "a\" ,b", "\"\"", ""};
    int uncarried[2] = {0, 0};
    for (const char *t : texts) {
        const QString text = QString::fromUtf8(t);
        ClsTextFile f;
        ASSERT_TRUE(f.WriteOpenText(path(QStringLiteral("q.txt")), true));
        f.FileWriteNonObj(text, false);
        f.FileWriteNonObj(7, true);
        f.FileWriteNonObj(8, true);
        f.CloseText();
        // The item reader.
        const bool byItems = UncarriedQuotedText(text, CsvLineBreaks::Keep, itemReader) == UncarriedText::None;
        ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("q.txt"))));
        QString item, seven, eight;
        f.FileReadItem(item);
        f.FileReadItem(seven);
        f.FileReadItem(eight);
        EXPECT_EQ(byItems, item == text && seven == u"7" && eight == u"8") << t; // what is named reads wrong
        f.CloseText();
        // The line split.
        const bool byLines = UncarriedQuotedText(text, CsvLineBreaks::Keep, lineReader) == UncarriedText::None;
        ASSERT_TRUE(f.ReadOpenText(path(QStringLiteral("q.txt"))));
        EXPECT_EQ(f.FileReadExNonObj(false, QString()), 0) << t;
        // A lone LF would come back, but the check names every line break.
        if (byLines)
            EXPECT_EQ(fields(f), (QStringList{text, QStringLiteral("7")})) << t;
        else if (!text.endsWith(u'\n'))
            EXPECT_NE(fields(f), (QStringList{text, QStringLiteral("7")})) << t;
        f.CloseText();
        uncarried[0] += byItems ? 0 : 1;
        uncarried[1] += byLines ? 0 : 1;
    }
    // Named: the quote before the comma (with blanks between for the item reader), and the line breaks for the
    // line split.
    EXPECT_EQ(uncarried[0], 2);
    EXPECT_EQ(uncarried[1], 4);
}

// A file with a NUL or bytes that are no CP932 text is refused at the open, naming the file and the line.
TEST_F(TextFileTest, CheckedOpenRefusesTextThatIsNoCp932) {
    ClsTextFile f;
    QString fault;
    writeFile(QStringLiteral("ok.txt"), ToCp932(U("\"土地\",1\r\n2\r\n")));
    EXPECT_TRUE(f.ReadOpenTextChecked(path(QStringLiteral("ok.txt")), fault));
    EXPECT_TRUE(fault.isEmpty());
    EXPECT_EQ(f.FileReadGetLine(), U("\"土地\",1"));
    f.CloseText();
    writeFile(QStringLiteral("nul.txt"), QByteArray("a\r\nb\r\nc\0d\r\n", 11));
    EXPECT_FALSE(f.ReadOpenTextChecked(path(QStringLiteral("nul.txt")), fault));
    EXPECT_EQ(f.fileNo(), 0);
    EXPECT_TRUE(fault.contains(QStringLiteral("nul.txt")) && fault.contains(U("3行目")) && fault.contains(U("NUL")))
        << fault.toStdString();
    writeFile(QStringLiteral("bad.txt"), QByteArray("a\r\n\x82\r\n"));
    EXPECT_FALSE(f.ReadOpenTextChecked(path(QStringLiteral("bad.txt")), fault));
    EXPECT_TRUE(fault.contains(U("2行目")) && fault.contains(U("CP932"))) << fault.toStdString();
    EXPECT_FALSE(f.ReadOpenTextChecked(path(QStringLiteral("missing.txt")), fault));
    EXPECT_TRUE(fault.isEmpty());
}

// What the whole file's bytes allow decides between CP932 and UTF-8: pairs of half-width katakana that happen
// to be UTF-8 (ﾂｱ is C2 B1) are read; a byte order mark, UTF-8 kana and kanji (also where CP932 reads them
// whole) and a UTF-8 text with a stray byte are refused as UTF-8; other bytes that are no CP932 name their line.
TEST_F(TextFileTest, UnreadableTextIsJudgedOnTheWholeFile) {
    const QByteArray kana = ToCp932(U("\"1\",\"ﾂｱ\"\r\n\"2\",\"ﾄﾐﾀﾞ ｶﾂｵ\"\r\n"));
    const QByteArray utf8 = U("\"鑑定評価員\",\"山田\"\r\n\"東町\"\r\n").toUtf8();
    // UTF-8 that CP932 reads whole, over several blocks.
    const QByteArray bulk = (utf8 + "1,2\r\n").repeated(50000);
    enum Judged { Read, Utf8, NotCp932 };
    struct Case {
        const char *name;
        QByteArray bytes;
        Judged judged;
        int line;
    } cases[] = {
        {"half-width pairs that are UTF-8", kana, Read, 0},
        {"half-width pairs over blocks", kana.repeated(100000), Read, 0},
        {"half-width and kanji", ToCp932(U("\"ﾂｱ\",\"東町\"\r\n")), Read, 0},
        {"UTF-8 CP932 also reads", utf8, Utf8, 0},
        {"UTF-8 CP932 cannot read", U("主要標準宅地\r\n").toUtf8(), Utf8, 0},
        {"UTF-8 with a stray CP932 byte", utf8 + "\xB1\r\n" + utf8, Utf8, 0},
        {"UTF-8 with a stray 0x80", utf8 + "\"\x80\"\r\n" + utf8, Utf8, 0},
        {"stray byte in the last block", bulk + "\xB1" + U("山田").toUtf8(), Utf8, 0},
        {"stray byte first", "\xB1\r\n" + bulk, Utf8, 0},
        {"CP932 over blocks", ToCp932(U("\"東町\",\"ﾃｽﾄ\",\"鑑定評価員\"\r\n")).repeated(100000), Read, 0},
        {"byte order mark", "\xEF\xBB\xBF" + kana, Utf8, 0},
        {"byte order mark, ASCII", "\xEF\xBB\xBF" "a,b\r\n", Utf8, 0},
        {"two-byte UTF-8 only CP932 cannot read", "A\xC3\x80\r\n", Utf8, 0},
        {"CP932 with a broken pair", ToCp932(U("東町\r\n")) + "\x82\x20\r\n", NotCp932, 2},
        {"CP932 with one stray after many", ToCp932(U("東町,ﾃｽﾄ\r\n")).repeated(50) + "\x80\r\n", NotCp932, 51},
    };
    for (const Case &c : cases) {
        writeFile(QStringLiteral("in.txt"), c.bytes);
        const QString fault = TextFileFaultMessage(path(QStringLiteral("in.txt")));
        switch (c.judged) {
        case Read:
            EXPECT_TRUE(fault.isEmpty()) << c.name << ": " << fault.toStdString();
            break;
        case Utf8:
            EXPECT_TRUE(fault.contains(U("はUTF-8で保存されています"))) << c.name << ": " << fault.toStdString();
            break;
        case NotCp932:
            EXPECT_TRUE(fault.contains(U("の%1行目にShift-JIS").arg(c.line))) << c.name << ": " << fault.toStdString();
            break;
        }
        // The line reader judges alike once it has read the whole file.
        Cp932TextReader r;
        ASSERT_TRUE(r.open(path(QStringLiteral("in.txt"))));
        QStringView line;
        while (r.readLine(line, true)) {
        }
        EXPECT_EQ(r.fault(), c.judged == Read ? TextFault::None
                             : c.judged == Utf8 ? TextFault::Utf8
                                                : TextFault::NotCp932)
            << c.name;
    }
    // Read, the half-width pairs keep their characters.
    ClsTextFile f;
    writeFile(QStringLiteral("kana.txt"), kana);
    QString fault;
    ASSERT_TRUE(f.ReadOpenTextChecked(path(QStringLiteral("kana.txt")), fault));
    EXPECT_EQ(f.FileReadExNonObj(false, QString()), 0);
    EXPECT_EQ(f.COLDATA(2).toString(), U("ﾂｱ"));
}

TEST_F(TextFileTest, LineReadClearsMissingColumnsAndIgnoresExtraOnes) {
    ClsTextFile f;
    openWith(f, U("5,\"ｱﾊﾟｰﾄ\"\r\nx,y,z,w,v,extra,more\r\n\r\n"));
    Row r;
    r.SetCOLDATA(3, true);
    r.SetCOLDATA(4, 9.0);
    EXPECT_EQ(f.FileReadEx(r, false), 0);
    EXPECT_EQ(f.ColCnt(), 2);
    EXPECT_EQ(r.COLDATA(1).toInt(), 5);
    EXPECT_EQ(r.COLDATA(2).toString(), U("ｱﾊﾟｰﾄ"));
    EXPECT_EQ(r.COLDATA(3), QVariant(false));
    EXPECT_EQ(r.COLDATA(4).toDouble(), 0.0);
    EXPECT_EQ(f.FileReadEx(r, false), 0); // unconvertible fields arrive as empty values
    EXPECT_EQ(f.ColCnt(), 7);
    EXPECT_EQ(r.COLDATA(1).toInt(), 0);
    EXPECT_EQ(r.COLDATA(2).toString(), QStringLiteral("y"));
    EXPECT_EQ(r.COLDATA(3), QVariant(false));
    r.SetCOLDATA(2, QStringLiteral("kept?"));
    EXPECT_EQ(f.FileReadEx(r, false), 0); // an empty line clears the object
    EXPECT_EQ(r.COLDATA(2).toString(), QString());
    EXPECT_EQ(f.FileReadEx(r, false), -2);
}

} // namespace text_file_test
