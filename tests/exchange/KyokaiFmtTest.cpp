/*
 * Checks ClsKyokaiFmt, a record whose columns come from one of four layouts and which travels as
 * comma-separated Shift-JIS lines. InitClass picks the layout by file name, SetCOLDATA converts
 * and stores a value under a key, RecordLine builds the line from the stored values, FileWrite
 * puts it into the open file and FileReadEx takes a line back into the columns. Tests that use the
 * fixture's record choose a layout first, because column numbers and names mean nothing before
 * that. Small tables pin single conversions, and golden lines pin whole layouts byte for byte.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "exchange/KyokaiFmt.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/TextLiterals.h"
#include "support/QuotedTextCases.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// The lines of one lot per layout, worked out by hand from the layout tables: comma, quote and line-break
// handling, zero-padded codes, sign rules, cuts by bytes and the cleared columns around the values set.
const char16_t kGolden10[] =
    u"\"11201/100\",\"11201\",\"100\",2026,\"00123\",\"山田　太郎\",,\"\",0,,,,,,,,0,0,,,125,,-5,,,0,,,,"
    u",\"本町1-2,\"東\"\",\"一丁目2番\",\"\",,,,\"\",\"\",,,,,,\"\",139.12345678,-35.5";
// Adjacent literals join with nothing between them, so a comma ending one source line and a comma
// starting the next enclose an empty column. Moving a break between the literals changes nothing,
// but one comma more or less shifts the columns after it.
const char16_t kGolden20[] =
    u"\"11201/100\",,,0,,\"\",,\"\",,,,,,,,,,\"X-1\",,,\"\",,,,,,,98.5,,\"1\",,,,,,,-3.5,0,0,0,0,0,0,0,0,0,0,"
    u",,,,,,,,,,,,,,,,\"\",,,,,,,,,,,,,,,,0,0,0,0,0,0,0,0,0,0,0,,,,,,,,,,,,,,,,,\"\",,,,,,,,,,,,,,,,0,"
    u"0,0,0,0,0,0,0,0,0,0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,0,3,0,,,,,,,\"\",,,,,,,,,4.5,,,,,,,,,,,,,"
    u",,,,,,,50000";
// The 101.2 stands in column 18, whose settings are a MaxValue of 99 and a SmallNum of 0. The line
// thus shows that neither setting limits what is stored or written.
const char16_t kGolden30[] =
    u"\"11201/100\",,,0,,\"\",,\"\",,,,,\"01\",,,0,,101.2,,,,,,,0,0,0,0,0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
    u",,,,,,,,,0,,,,,,,,,0,0,0,0,0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,0,0,0,0,0,0,\"0012\","
    u"\"ああああああああああああああああああああああああああああ\","
    u"-2.5,,,,,,,,,,,,,,,,,,,";
// The key 11201/100 is split over two literals and joins again. A cleared column shows as nothing,
// as an empty pair of quotes or as 0, depending on its type and sign rule.
const char16_t kGolden40[] =
    u"\"11201/"
    u"100\",,,0,,\"\",,\"\",,,,\"所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所所\","
    u",,,,,,,,,,,,,,,,,,,,,,,,,,,,,\"500\",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
    u"\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaいいいいいいいいいいいいいいいいいいいいいいいい\","
    u",\"\",0,0";

// GoogleTest builds a new fixture object for each test, so rec carries no layout or values over
// from another test. Within one test, init can be called again to switch rec to the next layout.
class KyokaiFmt : public test::TestEnv {
protected:
    // A record of the layout, cleared.
    void init(const char *fileName) {
        // A failing ASSERT returns from init alone. The calling test goes on with whatever layout
        // rec had before, so the first failure reported is the one to look at.
        ASSERT_TRUE(rec.InitClass(QString::fromLatin1(fileName), 3));
        rec.ClearData();
    }
    // The field of column n (1-based) in the record's line; only for lines without quoted commas.
    QString field(int n) const { return rec.RecordLine().split(u',').value(n - 1); }
    // Writes the record as the only line of a new file and returns the file's bytes.
    QByteArray writtenLine() {
        // The ASSERT macros need a function returning void, hence EXPECT in this one. The file is
        // closed before it is read, so the bytes returned hold the finished line.
        EXPECT_TRUE(rec.FileWriteOpenText(path("out.txt"), true));
        rec.FileWrite();
        EXPECT_TRUE(rec.FileCloseText());
        return readFile("out.txt");
    }
    // The key is passed as text, so it is matched against names. That covers plain names as well
    // as bracketed ones such as [a取引事例番号1].
    void set(const char *name, const QVariant &v) { rec.SetCOLDATA(U(name), v); }

    ClsKyokaiFmt rec;
};

} // namespace

// Checks the rules that hold for the columns of all four layouts, then the few columns that they
// have in common: the key in column 1 and the zero-filled codes in columns 2 and 5.
TEST_F(KyokaiFmt, LayoutsHaveTheirColumnsWithKeysAndNames) {
    struct Case {
        const char *file;
        int count;
    };
    // The counts are also the number of fields in a line: FileReadEx compares against them and
    // gives -3 for a line with fewer or more fields.
    for (const Case c : {Case{"HYOUTAKU_10.TXT", 46}, Case{"HYOUTAKU_20.TXT", 204}, Case{"HYOUTAKU_30.TXT", 150},
                         Case{"HYOUTAKU_40.TXT", 81}}) {
        SCOPED_TRACE(c.file);
        init(c.file);
        ASSERT_EQ(rec.DataCnt(), c.count);
        EXPECT_EQ(rec.StartColNo(), 3);
        QSet<QString> names;
        for (int i = 1; i <= rec.DataCnt(); ++i) {
            const ColumnDef *col = rec.Column(i);
            ASSERT_NE(col, nullptr);
            // The number is padded to two digits but not cut, so column 1 is COLDATA01 while
            // column 100 is COLDATA100. Work tables use these names for their fields.
            EXPECT_EQ(col->FieldName, QStringLiteral("COLDATA%1").arg(i, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(col->ColTitle, col->ColName);
            EXPECT_EQ(col->LongName, u'[' + col->ColName + u']');
            EXPECT_TRUE(col->FieldType == u"String" || col->FieldType == u"Long");
            EXPECT_EQ(col->Length2, col->Length);
            EXPECT_EQ(col->NaviNo, 0);
            // Bounds belong to number columns; a text column is limited by its Length in bytes
            // instead.
            if (col->isText())
                EXPECT_TRUE(col->MaxValue.isEmpty() && col->MinValue.isEmpty());
            // Padding needs a target width, so a zero-filled column must be a text with a length
            // above 0.
            if (col->ZeroFill)
                EXPECT_TRUE(col->isText() && col->Length > 0);
            names.insert(col->ColName);
        }
        // Names serve as keys for COLDATA and SetCOLDATA. With two equal names in a layout, one of
        // the columns could not be reached by its name.
        EXPECT_EQ(names.size(), c.count) << "column names are unique within a layout";
        EXPECT_EQ(rec.Column(1)->ColName, U("識別キー"));
        // Pins the encoded form, two bytes for each of the four characters. A look-alike for the
        // last one, such as a dash, would give other bytes than 815b.
        EXPECT_EQ(ToCp932(rec.Column(1)->ColName).toHex(), QByteArray("8eaf95ca834c815b"));
        EXPECT_EQ(rec.Column(5)->ColName, U("評価員番号"));
        EXPECT_TRUE(rec.Column(2)->ZeroFill && rec.Column(5)->ZeroFill);
    }
}

// Pins names that differ from their neighbours by a look-alike character, a width or a trailing
// blank, and settings that differ between blocks which are otherwise alike. A tidy-up of the
// layout tables that evens these out fails here.
TEST_F(KyokaiFmt, NamesAndSettingsThatAreEasyToGetWrong) {
    init("HYOUTAKU_20.TXT");
    EXPECT_EQ(rec.Column(18)->ColName, U("ａ取引事例番号１"));
    EXPECT_EQ(rec.Column(60)->ColName, U("ａ指定容積率"));
    EXPECT_EQ(rec.Column(61)->ColName, U("ｂ取引事例番号１"));
    EXPECT_EQ(rec.Column(146)->ColName, U("ｃ指定容積率"));
    EXPECT_EQ(rec.Column(100)->FieldName, QStringLiteral("COLDATA100"));
    // The escapes tell apart characters that look nearly the same: a long vowel mark (30FC) in
    // column 157, a full-width hyphen (FF0D) in column 184 and a half-width middle dot (FF65) in
    // column 204.
    EXPECT_EQ(rec.Column(157)->ColName, U(u"還元利回り・ｒ\u30FCｇ"));
    EXPECT_EQ(rec.Column(184)->ColName, U(u"還元利回り（ｒ\uFF0Dｇ）"));
    EXPECT_EQ(rec.Column(204)->ColName, U(u"積算価格\uFF65単価"));
    // The trailing blank is part of the name, and a key without it finds no column. The header
    // line, however, is written without the blank.
    EXPECT_EQ(rec.Column(167)->ColName, U("基準階地上 "));
    EXPECT_EQ(rec.Column(168)->ColName, U("基準階地下 "));
    // The three case blocks share their names, widths and sign rules; a few grid bounds of block a differ.
    for (int k = 0; k < 43; ++k) {
        // Each block has 43 columns, so k = 0 compares columns 18, 61 and 104, and k = 42 compares
        // 60, 103 and 146.
        const ColumnDef *a = rec.Column(18 + k), *b = rec.Column(61 + k), *c = rec.Column(104 + k);
        SCOPED_TRACE(k);
        // The first character is the block letter ａ, ｂ or ｃ, so the comparison starts after it.
        EXPECT_EQ(a->ColName.mid(1), b->ColName.mid(1));
        EXPECT_EQ(a->ColName.mid(1), c->ColName.mid(1));
        for (const ColumnDef *o : {b, c}) {
            EXPECT_EQ(a->TypeSign, o->TypeSign);
            EXPECT_EQ(a->Length, o->Length);
        }
    }
    // Columns 33 and 76 hold the same place in blocks a and b (18 + 15 and 61 + 15), yet a allows
    // negative values and b does not. Columns 46, 89 and 132 likewise share place 28.
    EXPECT_EQ(rec.Column(33)->MinValue, QStringLiteral("-99999999"));
    EXPECT_EQ(rec.Column(76)->MinValue, QStringLiteral("0"));
    EXPECT_EQ(rec.Column(44)->MaxValue, QStringLiteral("999999999"));
    EXPECT_EQ(rec.Column(46)->SmallNum, 0);
    EXPECT_EQ(rec.Column(89)->MinValue, QStringLiteral("-999.9"));
    EXPECT_EQ(rec.Column(132)->SmallNum, 1);

    init("HYOUTAKU_30.TXT");
    // The two blocks of this layout lie 54 columns apart: 11 and 65, 23 and 77, 18 and 72 are
    // pairs. Their names and settings are not copies, as 規準価格 against 比準価格 and the decimals of 18
    // and 72 show.
    EXPECT_EQ(rec.Column(11)->ColName, U("公示地・市区町村コード"));
    EXPECT_EQ(rec.Column(65)->ColName, U("基準地・市区町村コード"));
    EXPECT_EQ(rec.Column(23)->ColName, U("公示地・規準価格"));
    EXPECT_EQ(rec.Column(77)->ColName, U("基準地・比準価格"));
    EXPECT_EQ(rec.Column(150)->ColName, U("個別・内訳補足"));
    EXPECT_EQ(rec.Column(18)->MaxValue, QStringLiteral("99"));
    EXPECT_EQ(rec.Column(18)->SmallNum, 0);
    EXPECT_EQ(rec.Column(72)->SmallNum, 1);
    EXPECT_EQ(rec.Column(131)->MinValue, QStringLiteral("0"));
    EXPECT_EQ(rec.Column(134)->MinValue, QStringLiteral("-999.9"));
}

// The layout depends on the last part of the path, compared without regard to case and with both
// slash and backslash as separators. No file needs to exist for it.
TEST_F(KyokaiFmt, InitClassChoosesByFileNameOnly) {
    struct Case {
        const char *path;
        bool ok;
        int count;
    };
    // The order of the rows matters. The failing ones expect 81 columns because the last
    // successful row chose HYOUTAKU_40, and a failed call leaves that layout in place. A path
    // ending in a slash has an empty file name and so fails too.
    const Case cases[] = {
        {"hyoutaku_10.txt", true, 46},
        {"/home/user/work/Hyoutaku_20.Txt", true, 204},
        {"C:\\Work\\HYOUTAKU_30.TXT", true, 150},
        {"dir/sub\\HYOUTAKU_40.TXT", true, 81},
        {"HYOUTAKU_50.TXT", false, 81},
        {"HYOUTAKU_10.CSV", false, 81},
        {"HYOUTAKU_10.TXT/", false, 81},
        {"", false, 81},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(rec.InitClass(QString::fromLatin1(c.path), 7), c.ok);
        EXPECT_EQ(rec.DataCnt(), c.count);
        // The name reported is the layout's own upper-case one, not the spelling or folder passed
        // in: hyoutaku_10.txt gives HYOUTAKU_10.TXT.
        EXPECT_EQ(rec.TextFileName(), QStringLiteral("HYOUTAKU_%1.TXT")
                                          .arg(c.count == 46    ? 10
                                               : c.count == 204 ? 20
                                               : c.count == 150 ? 30
                                                                : 40));
    }
    // A failed choice keeps the values too.
    rec.ClearData();
    set("識別キー", U("K"));
    EXPECT_FALSE(rec.InitClass(QStringLiteral("OTHER.TXT"), 1));
    EXPECT_EQ(rec.COLDATA(1).toString(), QStringLiteral("K"));
    // The failed call passed 1 as start column, but the 7 from the earlier successful calls stays.
    EXPECT_EQ(rec.StartColNo(), 7);
    // A new layout starts unset, which writes like a cleared record.
    ASSERT_TRUE(rec.InitClass(QStringLiteral("HYOUTAKU_10.TXT"), 3));
    // The line is taken before ClearData, while the values are still invalid variants, and must
    // equal the line of the cleared record further down.
    const QString unset = rec.RecordLine();
    EXPECT_FALSE(rec.COLDATA(1).isValid());
    rec.ClearData();
    EXPECT_EQ(unset, rec.RecordLine());
}

// Follows one key through the lookup, the settings getters and the values. A key that matches
// nothing is no error: reading gives an empty text, writing stores nothing and the getters return
// defaults.
TEST_F(KyokaiFmt, KeysReachColumnsByNumberLongNameFieldNameAndName) {
    init("HYOUTAKU_20.TXT");
    struct Case {
        QVariant key;
        int column; // 0: none
    };
    // Numbers and numeric texts are column numbers, with 1.4 rounded to 1. Texts otherwise match
    // exactly, including case and trailing blanks. The one exception is the long name in
    // half-width brackets, where half-width and full-width forms match: [a取引事例番号1] finds column
    // 18, while the same text without brackets finds none.
    const Case cases[] = {
        {1, 1},
        {QStringLiteral("1"), 1},
        {1.4, 1},
        {204, 204},
        {0, 0},
        {205, 0},
        {QStringLiteral("205"), 0},
        {QStringLiteral("COLDATA18"), 18},
        {QStringLiteral("COLDATA146"), 146},
        {QStringLiteral("coldata18"), 0},
        {U("ａ取引事例番号１"), 18},
        {U("[ａ取引事例番号１]"), 18},
        {U("[a取引事例番号1]"), 18},
        {U("a取引事例番号1"), 0},
        {U("［ａ取引事例番号１］"), 0},
        {U("基準階地上 "), 167},
        {U("基準階地上"), 0},
        {U("[基準階地上 ]"), 167},
        {U("公示地・市区町村コード"), 0}, // a column of another file
        {QVariant(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString());
        const ColumnDef *col = rec.Column(c.key);
        if (c.column == 0) {
            EXPECT_EQ(col, nullptr);
            // A missing column reads as a valid variant holding an empty text, so a caller cannot
            // tell it from an empty column by the value. Column(key) returning null is what shows
            // the difference.
            EXPECT_EQ(rec.COLDATA(c.key), QVariant(QString()));
            const QString before = rec.RecordLine();
            rec.SetCOLDATA(c.key, QStringLiteral("9"));
            EXPECT_EQ(rec.RecordLine(), before) << "nothing stored";
        } else {
            ASSERT_NE(col, nullptr);
            // Column returns a pointer to the element inside Columns() and not to a copy; column n
            // is element n - 1.
            EXPECT_EQ(col, &rec.Columns()[size_t(c.column - 1)]);
        }
    }
    // The column's settings through the same keys; the defaults when none matches.
    EXPECT_EQ(rec.FieldName(U("[ｃ取引事例番号１]")), QStringLiteral("COLDATA104"));
    EXPECT_EQ(rec.ColName(QStringLiteral("COLDATA104")), U("ｃ取引事例番号１"));
    EXPECT_EQ(rec.LongName(104), U("[ｃ取引事例番号１]"));
    EXPECT_EQ(rec.FieldType(105), QStringLiteral("Long"));
    EXPECT_EQ(rec.Length(104), 20);
    EXPECT_EQ(rec.MaxValue(U("ｃ事情補正率")), QStringLiteral("999.9"));
    EXPECT_EQ(rec.MinValue(U("ｃ事情補正率")), QStringLiteral("-999.9"));
    EXPECT_EQ(rec.SmallNum(U("ｃ事情補正率")), 1);
    EXPECT_EQ(rec.NaviNo(1), 0);
    for (const QVariant &none : {QVariant(0), QVariant(U("無い列"))}) {
        EXPECT_EQ(rec.FieldName(none), QString());
        EXPECT_EQ(rec.ColName(none), QString());
        EXPECT_EQ(rec.LongName(none), QString());
        // With no column the type is the text "0", which is neither String nor Long, so code
        // comparing types must expect a third value.
        EXPECT_EQ(rec.FieldType(none), QStringLiteral("0"));
        EXPECT_EQ(rec.MaxValue(none), QString());
        EXPECT_EQ(rec.MinValue(none), QString());
        EXPECT_EQ(rec.Length(none), 0);
        EXPECT_EQ(rec.SmallNum(none), 0);
    }
    // Writing through one key is read through the others.
    rec.SetCOLDATA(U("[b市区町村コード]"), 123);
    EXPECT_EQ(rec.COLDATA(63).toString(), QStringLiteral("123"));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("COLDATA63")).toString(), QStringLiteral("123"));
    EXPECT_EQ(field(63), QStringLiteral("\"00123\""));
    EXPECT_EQ(field(20), QString());
    EXPECT_EQ(field(106), QString());
}

// Shows the two steps a value goes through: conversion when it is stored, and formatting when the
// line is built. The stored value may keep what the line drops or changes, such as 123 against
// "00123".
TEST_F(KyokaiFmt, StoredNumbersAndTextsAndHowEachIsWritten) {
    init("HYOUTAKU_10.TXT");
    // Column 4 sign 0, 21 sign 2, 45 sign 1 (numbers); 2 and 5 codes of 5 digits; 1 sign 2, 6 sign 3, 31 width 60.
    struct Case {
        int column;
        QVariant value;
        QVariant stored; // invalid: not compared
        const char *field;
    };
    const QString wide61 = QString(61, QChar(0x3042));
    // Number texts are read up to the first character that does not fit, skipping blanks: "1,234"
    // gives 1 and " 12 34x" gives 1234. A zero is written as 0 in columns 4 and 45 but as nothing
    // in 21, and -3 in column 4 is written as 0 although -3 is stored. Codes are rounded and
    // padded but not cut, so 12.5 gives 00013 and 1234567 keeps its seven digits. Blanks count as
    // empty, whereas a lone line break does not and leaves an empty pair of quotes in column 1.
    const Case cases[] = {
        {21, QStringLiteral("1,234"), 1.0, "1"},
        {21, QStringLiteral("125,000"), 125.0, "125"},
        {21, QStringLiteral(" 12 34x"), 1234.0, "1234"},
        {21, QStringLiteral("abc"), 0.0, ""},
        {21, QVariant(QMetaType::fromType<QString>()), 0.0, ""},
        {4, QVariant(QMetaType::fromType<double>()), 0.0, "0"},
        {45, QVariant(QMetaType::fromType<double>()), 0.0, "0"},
        {4, -3, -3.0, "0"},
        {21, -3, -3.0, "-3"},
        {45, -3.25, -3.25, "-3.25"},
        {45, 0.5, 0.5, "0.5"},
        {45, 1234567890.12345678, {}, "1234567890.12346"},
        {2, QStringLiteral("123"), QStringLiteral("123"), "\"00123\""},
        {2, 123, 123, "\"00123\""},
        {2, QString(), QString(), ""},
        {2, QVariant(QMetaType::fromType<QString>()), QString(), ""},
        {2, QStringLiteral("abc"), {}, "\"00000\""},
        {2, QStringLiteral("12.5"), {}, "\"00013\""},
        {2, -12, {}, "\"-00012\""},
        {2, 1234567, {}, "\"1234567\""},
        {1, QStringLiteral("   "), {}, ""},
        {6, QStringLiteral("   "), {}, "\"\""},
        {6, QString(), {}, "\"\""},
        {1, QStringLiteral("\r\n"), {}, "\"\""},
        {1, QStringLiteral("a\tb\rc\nd "), {}, "\"abcd\""},
        {1, U("全角の空白　"), {}, "\"全角の空白　\""},
        {1, 12.5, 12.5, "\"12.5\""},
        {31, QString(100, u'x'), {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        SCOPED_TRACE(c.value.toString().toStdString());
        rec.ClearData();
        rec.SetCOLDATA(c.column, c.value);
        if (c.stored.isValid()) {
            EXPECT_EQ(rec.COLDATA(c.column), c.stored);
            // Variants of different number types can compare equal, so the type is checked
            // separately. An int stored in a text column stays an int.
            EXPECT_EQ(rec.COLDATA(c.column).typeId(), c.stored.typeId());
        }
        // A null field stands for a text written unchanged between quotes. The 100 letters in
        // column 31 take 100 bytes and stay below its limit of 120.
        if (c.field)
            EXPECT_EQ(field(c.column), U(c.field));
        else
            EXPECT_EQ(field(c.column), u'"' + c.value.toString() + u'"');
    }

    // Cuts by Shift-JIS bytes: 61 full-width characters keep 60; a double-byte character that would cross the
    // limit is left out.
    rec.ClearData();
    rec.SetCOLDATA(31, wide61);
    EXPECT_EQ(field(31), u'"' + wide61.left(60) + u'"');
    // One byte for x and 59 characters of two bytes make 119. The 60th would end at byte 121,
    // beyond the limit of 120, so it is dropped whole and the field ends one byte short.
    rec.SetCOLDATA(31, u'x' + QString(60, QChar(0x3042)));
    EXPECT_EQ(field(31), QStringLiteral("\"x") + QString(59, QChar(0x3042)) + u'"');
}

// Fills the columns first, so that a column forgotten by ClearData shows up as a 7 in the line or
// in its value.
TEST_F(KyokaiFmt, ClearDataResetsEveryColumn) {
    init("HYOUTAKU_40.TXT");
    const QString cleared = rec.RecordLine();
    for (int i = 1; i <= rec.DataCnt(); ++i)
        rec.SetCOLDATA(i, QStringLiteral("7"));
    ASSERT_NE(rec.RecordLine(), cleared);
    EXPECT_TRUE(rec.ClearData());
    EXPECT_EQ(rec.RecordLine(), cleared);
    for (const ColumnDef &c : rec.Columns()) {
        EXPECT_EQ(c.Value, c.isText() ? QVariant(QString()) : QVariant(0.0));
        EXPECT_FALSE(c.Dirty);
    }
}

// Texts are written in quotes as they stand, as the association reads them. Quotes at the start, inside, doubled
// and at the end, and commas, read back exactly through FileReadEx, in two text columns of the line; a
// quote directly before a comma, a line break or a tab cannot be carried (QuotedText shows it for the run's
// check).
TEST_F(KyokaiFmt, QuotesAndCommasReadBackExactlyOrAreNamed) {
    init("HYOUTAKU_10.TXT");
    const ColumnDef *inside = rec.Column(U("所在及び地番"));
    int lastText = rec.DataCnt(); // every layout ends in a number: its last text column
    // Steps back over numbers and zero-filled codes, since neither kind would bring an arbitrary
    // text back unchanged. In this layout columns 45 and 46 are numbers and are skipped.
    while (lastText > 0 && (!rec.Column(lastText)->isText() || rec.Column(lastText)->ZeroFill))
        --lastText;
    const ColumnDef *last = rec.Column(lastText);
    ASSERT_TRUE(inside && last && last != inside);
    for (const auto &c : test::kQuotedTextCases) {
        SCOPED_TRACE(c.text);
        if (test::HoldsLineBreak(c.text))
            continue; // dropped by the line, and named in the run's completion
        rec.ClearData();
        rec.SetCOLDATA(U("所在及び地番"), U(c.text));
        rec.SetCOLDATA(lastText, U(c.text));
        for (const ColumnDef *col : {inside, last}) {
            const std::optional<QString> t = rec.QuotedText(*col);
            ASSERT_TRUE(t);
            // The prediction of UncarriedQuotedText is held against the expected flag for both
            // columns; the write and read below run for the texts it calls carried.
            EXPECT_EQ(UncarriedQuotedText(*t, CsvLineBreaks::Remove, {}) == UncarriedText::None, c.carried);
        }
        if (!c.carried)
            continue;
        const QByteArray bytes = writtenLine();
        // The surrounding commas and quotes are part of the search, so an escaped or shortened
        // text would not be found.
        EXPECT_TRUE(bytes.contains(ToCp932(U(",\"") + U(c.text) + U("\","))));
        // A second record reads the file, so values left in rec cannot make the comparison
        // succeed.
        ClsKyokaiFmt back;
        ASSERT_TRUE(back.InitClass(U("HYOUTAKU_10.TXT"), 3));
        ASSERT_TRUE(back.FileReadOpenText(path("out.txt")));
        EXPECT_EQ(back.FileReadEx(), 0);
        EXPECT_EQ(back.COLDATA(U("所在及び地番")).toString(), U(c.text));
        EXPECT_EQ(back.COLDATA(lastText).toString(), U(c.text));
        EXPECT_EQ(back.FileReadEx(), -2);
        EXPECT_TRUE(back.FileEOFText());
        back.FileCloseText();
    }
}

// The reader: a doubled quote stays two quotes, a quoted comma stays in its field, a marker text that other
// formats read as another character stays as it is, a line of another field count gives -3 with the fields there
// taken.
TEST_F(KyokaiFmt, TheReaderTakesEachQuoteAsItStands) {
    init("HYOUTAKU_10.TXT");
    QByteArray line = ToCp932(U("\"a\"\"b\",\"1,2\",\"x??@@@@@??y()@@@@@()\",2026"));
    writeFile("in.txt", line + "\r\n" + "\"only\"\r\n");
    ASSERT_TRUE(rec.FileReadOpenText(path("in.txt")));
    // The line has 4 of the 46 fields. The result -3 reports the count and does not mean that
    // nothing was read, as the values checked next show.
    EXPECT_EQ(rec.FileReadEx(), -3);
    EXPECT_EQ(rec.COLDATA(1).toString(), U("a\"\"b"));
    EXPECT_EQ(rec.COLDATA(2).toString(), U("1,2"));
    EXPECT_EQ(rec.COLDATA(3).toString(), U("x??@@@@@??y()@@@@@()"));
    EXPECT_EQ(rec.COLDATA(4).toDouble(), 2026);
    EXPECT_EQ(rec.FileReadEx(), -3);
    EXPECT_EQ(rec.COLDATA(1).toString(), U("only"));
    EXPECT_EQ(rec.FileReadEx(), -2);
    rec.FileCloseText();
}

// Reading without an open file, an empty line, a line of one field more, and what each kind of column takes.
TEST_F(KyokaiFmt, TheReaderFillsColumnsFieldByField) {
    init("HYOUTAKU_10.TXT");
    EXPECT_TRUE(rec.FileEOFText());
    EXPECT_EQ(rec.FileReadEx(), -1);
    rec.FileCloseText(); // nothing open: ignored
    EXPECT_FALSE(rec.FileReadOpenText(path("missing.txt")));

    QStringList full;
    for (int i = 1; i <= rec.DataCnt(); ++i)
        full << (rec.Column(i)->isText() ? QStringLiteral("\" t%1 \"").arg(i) : QStringLiteral("%1.5x").arg(i));
    writeFile("in.txt", "\r\n" + ToCp932((full + QStringList{QStringLiteral("\"extra\"")}).join(u',')) + "\r\n");
    set("識別キー", U("kept"));
    ASSERT_TRUE(rec.FileReadOpenText(path("in.txt")));
    EXPECT_FALSE(rec.FileEOFText());
    EXPECT_EQ(rec.FileReadEx(), -3); // no field at all
    EXPECT_EQ(rec.COLDATA(1).toString(), U("kept"));
    EXPECT_EQ(rec.FormatVer(), QString());
    EXPECT_FALSE(rec.OldFormat());
    EXPECT_EQ(rec.FileReadEx(), -3); // one field too many: every column still filled
    EXPECT_EQ(rec.COLDATA(1).toString(), QStringLiteral(" t1 "));
    EXPECT_EQ(rec.COLDATA(4), QVariant(4.5));
    EXPECT_EQ(rec.COLDATA(rec.DataCnt()), QVariant(rec.DataCnt() + 0.5));
    EXPECT_EQ(rec.FormatVer(), QStringLiteral("H21"));
    // The end is reported as soon as the last line has been taken, before a further read returns
    // -2.
    EXPECT_TRUE(rec.FileEOFText());
    EXPECT_EQ(rec.FileReadEx(), -2);
    rec.FileCloseText();
}

// A work table with a few of the columns as fields: the record goes into a row and comes back, Null reading
// as the empty text and 0, a column without a field keeping its value.
TEST_F(KyokaiFmt, RecordsetRowsByFieldName) {
    init("HYOUTAKU_10.TXT");
    Database db = Database::CreateDatabase(path(QStringLiteral("work.mdb")));
    db.CreateTableDef(TableDef{
        QStringLiteral("T_DATA"),
        0,
        {FieldDef::Of(QStringLiteral("ID"), DbType::Long), FieldDef::Text(QStringLiteral("COLDATA01"), 40),
         FieldDef::Of(QStringLiteral("COLDATA04"), DbType::Double), FieldDef::Text(QStringLiteral("COLDATA06"), 30)},
        {IndexDef{QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true, true}}});
    set("識別キー", U("11201/100"));
    set("価格時点・年", QStringLiteral("2026年"));
    rec.SetCOLDATA(6, QVariant());
    set("評価員番号", QStringLiteral("123"));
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
    ClsKyokaiFmt back;
    ASSERT_TRUE(back.InitClass(U("HYOUTAKU_10.TXT"), 3));
    // Column 5 has no field in T_DATA. The 77 must outlive both RsToObj calls, and the 123 set in
    // rec must not arrive here.
    back.SetCOLDATA(5, QStringLiteral("77"));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM T_DATA ORDER BY ID"));
    EXPECT_TRUE(back.RsToObj(rs));
    EXPECT_EQ(back.COLDATA(1), QVariant(U("11201/100")));
    EXPECT_EQ(back.COLDATA(4), QVariant(2026.0));
    EXPECT_EQ(back.COLDATA(6), QVariant(QString()));
    EXPECT_EQ(back.COLDATA(5), QVariant(QStringLiteral("77"))); // no field: kept
    rs.MoveNext();
    EXPECT_TRUE(back.RsToObj(rs));
    EXPECT_EQ(back.COLDATA(1), QVariant(QString()));
    EXPECT_EQ(back.COLDATA(4), QVariant(0.0));
    rs.Close();
    db.Close();
}

// Sets a few columns per layout and compares the complete written line, so a value in the wrong
// column or a changed default elsewhere fails too. The init before each block also clears the
// values of the one before.
TEST_F(KyokaiFmt, GoldenLinesOfTheFourLayouts) {
    init("HYOUTAKU_10.TXT");
    set("識別キー", U("11201/100"));
    set("市区町村コード", 11201);
    set("標準宅地番号", QStringLiteral("100"));
    set("価格時点・年", 2026);
    set("評価員番号", QStringLiteral("123"));
    set("評価員名", U("山田　太郎 "));
    set("標準価格", QStringLiteral("125,000"));
    set("鑑定価格", -5);
    set("所在及び地番", U("本町1-2,\"東\""));
    set("住居表示", U("一丁目\r\n2番\t"));
    set("経度", 139.12345678);
    set("緯度", QStringLiteral("-35.5"));
    // The price text 125,000 arrives as 125, because reading stops at the comma. The quotes around
    // 東 are written undoubled, and the line break and tab inside the address vanish.
    EXPECT_EQ(writtenLine(), ToCp932(U(kGolden10)) + "\r\n");

    init("HYOUTAKU_20.TXT");
    set("識別キー", U("11201/100"));
    set("[a取引事例番号1]", QStringLiteral("X-1"));
    set("ａ建付減価スラッシュ", 1);
    set("ａ事情補正率", 98.5);
    set("ａ標準化街路条件", -3.5);
    set("基準階地上 ", 3);
    set("還元利回り（ｒ－ｇ）", 4.5);
    set("積算価格･単価", 50000);
    EXPECT_EQ(writtenLine(), ToCp932(U(kGolden20)) + "\r\n");

    init("HYOUTAKU_30.TXT");
    set("識別キー", U("11201/100"));
    set("公示地・用途区分", 1);
    set("個別・内訳01コード", 12);
    set("個別・内訳01文言", QString(29, QChar(0x3042)));
    set("公示地・時点修正率", 101.2);
    set("個別・内訳01率", -2.5);
    set("価格時点・年", -1);
    // The year -1 appears as 0 in column 4, while the rate -2.5 keeps its sign, as the two columns
    // have different sign rules.
    EXPECT_EQ(writtenLine(), ToCp932(U(kGolden30)) + "\r\n");

    init("HYOUTAKU_40.TXT");
    set("識別キー", U("11201/100"));
    set("所有者名", QString(41, QChar(0x6240)));
    set("嫌悪危険施設距離", QStringLiteral("500"));
    set("利用の現況", QString(51, u'a') + QString(50, QChar(0x3044)));
    set("経度", 0);
    set("旧標準宅地番号", QString());
    // The text of 51 letters and 50 full-width characters takes 151 bytes. The letters all stay
    // and the cut falls among the full-width ones, between two characters.
    EXPECT_EQ(writtenLine(), ToCp932(U(kGolden40)) + "\r\n");
}

// FileWriteRsName returns false when the header was written and true when it failed, the reverse
// of FileWriteOpenText and FileCloseText.
TEST_F(KyokaiFmt, HeaderLineAndFileWriting) {
    init("HYOUTAKU_20.TXT");
    const QString file = path("HYOUTAKU_20.TXT");
    ASSERT_TRUE(rec.FileWriteOpenText(file, true));
    EXPECT_FALSE(rec.FileWriteRsName());
    set("識別キー", QStringLiteral("A"));
    rec.FileWrite();
    rec.FileWrite(); // a written line does not clear the record
    rec.ClearData();
    rec.FileWrite();
    EXPECT_TRUE(rec.FileCloseText());

    const QList<QByteArray> lines = readFile("HYOUTAKU_20.TXT").split('\n');
    // A header and three records end in four line feeds, so the split gives five parts with an
    // empty one at the end.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(lines.at(i).endsWith('\r'));
    const QStringList names = FromCp932(lines.at(0).chopped(1)).split(u',');
    ASSERT_EQ(names.size(), 204);
    EXPECT_EQ(names.at(0), U("\"識別キー\""));
    EXPECT_EQ(names.at(166), U("\"基準階地上\""));
    EXPECT_EQ(names.at(167), U("\"基準階地下\""));
    EXPECT_EQ(names.at(203), U("\"積算価格･単価\""));
    EXPECT_TRUE(lines.at(1).startsWith("\"A\","));
    EXPECT_EQ(lines.at(1), lines.at(2));
    // In a cleared record the first three columns write nothing and column 4 writes 0.
    EXPECT_TRUE(lines.at(3).startsWith(",,,0,"));

    // Appending keeps what is there; a new file replaces it.
    ASSERT_TRUE(rec.FileWriteOpenText(file, false));
    rec.FileWrite();
    EXPECT_TRUE(rec.FileCloseText());
    // Four lines were there and one is appended, which makes five; opening with true afterwards
    // starts over and leaves one.
    EXPECT_EQ(readFile("HYOUTAKU_20.TXT").count('\n'), 5);
    ASSERT_TRUE(rec.FileWriteOpenText(file, true));
    rec.FileWrite();
    EXPECT_TRUE(rec.FileCloseText());
    EXPECT_EQ(readFile("HYOUTAKU_20.TXT").count('\n'), 1);

    // Without an open file nothing is written and the header reports the failure.
    EXPECT_TRUE(rec.FileWriteRsName());
    rec.FileWrite();
    rec.FileCloseText();
    // Opening fails when the folder does not exist, and the folder is not created on the way.
    EXPECT_FALSE(rec.FileWriteOpenText(path("missing/HYOUTAKU_20.TXT"), true));
    EXPECT_FALSE(QFile::exists(path("missing")));
}

// The path is cut at the last separator of either kind, and the symbol is the file name up to its
// last dot: a.b.txt gives a.b, and .profile gives an empty text. A file directly under the root
// has an empty folder name.
TEST_F(KyokaiFmt, PathHelpers) {
    struct Case {
        const char *path;
        const char *file;
        const char *dir;
        const char *symbol; // of the file part
    };
    const Case cases[] = {
        {"HYOUTAKU_10.TXT", "HYOUTAKU_10.TXT", "", "HYOUTAKU_10"},
        {"C:\\Work\\HYOUTAKU_10.TXT", "HYOUTAKU_10.TXT", "C:\\Work", "HYOUTAKU_10"},
        {"/home/u/work/a.b.txt", "a.b.txt", "/home/u/work", "a.b"},
        {"dir\\sub/name", "name", "dir\\sub", "name"},
        {"/.profile", ".profile", "", ""},
        {"folder\\", "", "folder", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString p = QString::fromLatin1(c.path);
        EXPECT_EQ(ClsKyokaiFmt::GetFileName(p), QString::fromLatin1(c.file));
        EXPECT_EQ(ClsKyokaiFmt::GetDirName(p), QString::fromLatin1(c.dir));
        EXPECT_EQ(ClsKyokaiFmt::GetExistSimbolNameFromFileName(QString::fromLatin1(c.file)),
                  QString::fromLatin1(c.symbol));
    }
}
