/*
 * Exercises the workbook code from both ends: XlsBook collects sheets and cells and saves an .xls
 * file, and ReadWorkbook turns an .xls or .xlsx file into sheets of typed cells. The inputs are
 * files saved by the tests, fixtures of other writers and small .xlsx packages zipped together on
 * the spot. A file that cannot be read as a workbook gives no result and a message, while a sheet
 * with a missing part or unplaceable cells stays in the result with readable false. Row and column
 * indexes start at 0 on both sides, so cell A1 is (0, 0).
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>
#include <unistd.h>

#include "platform/archive/ZipArchive.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsWriter.h"
#include "support/TestEnv.h"

namespace doza::test {

namespace {

// Workbooks other programs wrote (tests/fixtures/workbook/make_fixtures.py), beside the tests in the source tree.
QString workbookFixture(const char *name) {
    // The macro has to be a string literal, because it is joined with the rest of the path at
    // compile time.
    return QDir(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/fixtures/workbook"))
        .absoluteFilePath(QString::fromUtf8(name));
}

// The format does not alter the number; it decides whether CellDisplayText shows the value as a
// date. With an empty format the cell stays a plain number.
ReadCell numberCell(double v, const QString &format = QString()) {
    ReadCell c;
    c.kind = ReadCell::Kind::Number, c.number = v, c.numberFormat = format;
    return c;
}

// The serial counts days, with the time of day as its fraction: 45383.4375 is 2024/04/01 plus
// 0.4375 of 24 hours, that is 10:30.
ReadCell dateCell(double serial) {
    ReadCell c;
    c.kind = ReadCell::Kind::DateTime, c.number = serial;
    return c;
}

// A package of one sheet "S" with the given sheet data and, when given, shared strings.
bool writeOneSheetXlsx(const QString &file, const QByteArray &sheetData, const QByteArray &strings = QByteArray()) {
    // The sheet is found in two steps: r:id names the relationship rId1, and its Target, relative
    // to xl/, names the part worksheets/s.xml. These names have to agree with the entry paths
    // below or the sheet's part is not found.
    const QByteArray workbook =
        "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray rels = "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/s.xml\"/></Relationships>";
    std::vector<ZipSourceEntry> entries{{QStringLiteral("xl/workbook.xml"), QString(), workbook},
                                      {QStringLiteral("xl/_rels/workbook.xml.rels"), QString(), rels},
                                      {QStringLiteral("xl/worksheets/s.xml"), QString(),
                                       "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"}};
    // The relationships do not mention this part, so the reader has to find it by its path.
    // Without strings the package has no such part at all.
    if (!strings.isEmpty())
        entries.push_back({QStringLiteral("xl/sharedStrings.xml"), QString(), strings});
    // Callers reuse one file name for a whole table of cases, so the package of the case before is
    // removed first.
    QFile::remove(file);
    return WriteZipArchive(file, entries, QString()).ok();
}

class WorkbookTest : public TestEnv {};

} // namespace

TEST(WorkbookDisplayText, TheTextTheSpreadsheetGivesForAPlainValue) {
    ReadCell boolean;
    boolean.kind = ReadCell::Kind::Boolean, boolean.number = 1;
    // Numbers print with 15 significant digits and switch to exponent form at 1E+15:
    // 1234567890123456 becomes 1.23456789012346E+15. A date serial below 1 shows the time alone, a
    // whole one the date alone, and others both. 45382.99999999 is less than a millisecond short
    // of midnight, so it rounds to 45383 and prints as a date without a time.
    const struct {
        ReadCell cell;
        const char *text;
    } cases[] = {
        {ReadCell{}, ""},
        {numberCell(0), "0"},
        {numberCell(-0.0), "0"},
        {numberCell(12), "12"},
        {numberCell(-12), "-12"},
        {numberCell(101.5), "101.5"},
        {numberCell(-3.25), "-3.25"},
        {numberCell(0.1 + 0.2), "0.3"}, // 15 significant digits hide the binary rest
        {numberCell(1.0 / 3), "0.333333333333333"},
        {numberCell(139.691706), "139.691706"},
        {numberCell(123456789012345), "123456789012345"}, // 15 digits still in full
        {numberCell(1234567890123456), "1.23456789012346E+15"},
        {numberCell(1e15), "1E+15"},
        {numberCell(-12345678.5), "-12345678.5"},
        {numberCell(0.0001), "0.0001"},
        {numberCell(0.00001), "1E-05"},
        {numberCell(0.5, QStringLiteral("0%")), "0.5"}, // the value, not its formatted look
        {numberCell(1234, QStringLiteral("#,##0")), "1234"},
        {numberCell(45383, QStringLiteral("yyyy/m/d")), "2024/04/01"},
        {numberCell(45383.4375, QStringLiteral("m/d/yyyy h:mm")), "2024/04/01 10:30:00"},
        {numberCell(0.75, QStringLiteral("[h]:mm:ss")), "18:00:00"},
        {numberCell(45383, QStringLiteral("\"d\"0")), "45383"}, // a quoted letter is no date part
        {dateCell(45383), "2024/04/01"},
        {dateCell(45383.43767361111), "2024/04/01 10:30:15"},
        {dateCell(0.378472222222222), "9:05:00"},
        {dateCell(45382.99999999), "2024/04/01"}, // rounds to the next midnight
        {boolean, "TRUE"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CellDisplayText(c.cell), QString::fromUtf8(c.text))
            << c.cell.number << " " << c.cell.numberFormat.toStdString();
}

TEST_F(WorkbookTest, WrittenWorkbookReadsBackSheetsNumbersAndJapaneseTexts) {
    XlsBook book;
    XlsSheet *first = book.AddSheet(QStringLiteral("鑑定評価価格一覧表"));
    XlsSheet *second = book.AddSheet(QStringLiteral("標準宅地の時点修正率一覧表"));
    ASSERT_TRUE(first && second);
    // A name already in the book, one with a slash and one of 32 characters, over Excel's limit of
    // 31, are refused with a null pointer. The result has to be tested before cells are set
    // through it.
    EXPECT_EQ(book.AddSheet(QStringLiteral("鑑定評価価格一覧表")), nullptr);
    EXPECT_EQ(book.AddSheet(QStringLiteral("a/b")), nullptr);
    EXPECT_EQ(book.AddSheet(QString(32, u'x')), nullptr);
    EXPECT_TRUE(first->SetText(0, 0, QStringLiteral("整理番号")));
    EXPECT_TRUE(first->SetText(0, 47, QStringLiteral("経度")));
    EXPECT_TRUE(first->SetNumber(1, 0, 3));
    EXPECT_TRUE(first->SetText(1, 1, QStringLiteral("住 12 － 3")));
    EXPECT_TRUE(first->SetNumber(1, 5, -1234567.25));
    EXPECT_TRUE(first->SetNumber(1, 46, 35.6812345678));
    EXPECT_TRUE(first->SetNumber(1, 7, 0));
    EXPECT_TRUE(first->SetText(2, 1, QStringLiteral("経度"))); // the same text again shares its string
    // An .xls sheet has 65536 rows and 256 columns, so the last indexes are 65535 and 255. The
    // refused calls leave the used range alone: the sheet reads back with 3 rows and 48 columns.
    EXPECT_FALSE(first->SetNumber(65536, 0, 1));
    EXPECT_FALSE(first->SetNumber(0, 256, 1));
    EXPECT_FALSE(first->SetNumber(0, 1, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(second->SetNumber(4, 2, 101.5));
    // Enough texts that the string table runs over several records, one text split across them.
    for (int r = 0; r < 400; ++r)
        second->SetText(10 + r, 0, QStringLiteral("時点修正率%1の備考").arg(r) + QString(10, u'字'));
    QString error;
    const QString target = path(QStringLiteral("34100鑑定評価価格一覧表.xls"));
    ASSERT_TRUE(book.Save(target, &error)) << error.toStdString();

    const auto read = ReadWorkbook(target, &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->sheets.size(), 2u);
    const ReadSheet &s1 = read->sheets[0];
    EXPECT_EQ(s1.name, QStringLiteral("鑑定評価価格一覧表"));
    // The counts are one past the highest used index, here row 2 and column 47.
    EXPECT_EQ(s1.rowCount, 3);
    EXPECT_EQ(s1.colCount, 48);
    EXPECT_EQ(s1.text(0, 0), QStringLiteral("整理番号"));
    EXPECT_EQ(s1.text(0, 47), QStringLiteral("経度"));
    EXPECT_EQ(s1.cell(1, 0).kind, ReadCell::Kind::Number);
    EXPECT_EQ(s1.text(1, 0), QStringLiteral("3"));
    EXPECT_EQ(s1.text(1, 1), QStringLiteral("住 12 － 3"));
    EXPECT_EQ(s1.text(1, 5), QStringLiteral("-1234567.25"));
    EXPECT_EQ(s1.text(1, 46), QStringLiteral("35.6812345678"));
    EXPECT_EQ(s1.text(1, 7), QStringLiteral("0")); // zero is a number, not an empty cell
    EXPECT_TRUE(s1.cell(1, 2).isEmpty());
    EXPECT_EQ(s1.text(2, 1), QStringLiteral("経度"));
    // A position past the used range gives an empty cell instead of failing.
    EXPECT_TRUE(s1.cell(99, 99).isEmpty());
    const ReadSheet *s2 = read->sheet(QStringLiteral("標準宅地の時点修正率一覧表"));
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->text(4, 2), QStringLiteral("101.5"));
    EXPECT_EQ(s2->text(10, 0), QStringLiteral("時点修正率0の備考") + QString(10, u'字'));
    // Row 409 holds the last text, r = 399, so a slip at a record boundary earlier in the string
    // table would show here.
    EXPECT_EQ(s2->text(409, 0), QStringLiteral("時点修正率399の備考") + QString(10, u'字'));
    EXPECT_EQ(s2->rowCount, 410);
}

TEST_F(WorkbookTest, SaveReplacesAnOlderFileAndAFailedSaveLeavesNothing) {
    XlsBook empty;
    QString error;
    // A book without sheets cannot be saved; the call reports it and creates no file.
    EXPECT_FALSE(empty.Save(path(QStringLiteral("none.xls")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("none.xls"))));

    XlsBook book;
    book.AddSheet(QStringLiteral("Sheet1"))->SetNumber(0, 0, 5);
    const QString target = path(QStringLiteral("book.xls"));
    writeFile(QStringLiteral("book.xls"), "old");
    ASSERT_TRUE(book.Save(target));
    const auto read = ReadWorkbook(target);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sheets.at(0).text(0, 0), QStringLiteral("5"));

    // A folder in the target's place: the whole file is written but cannot take the name, and nothing stays.
    const QString folder = path(QStringLiteral("taken.xls"));
    // The inner folder makes the target non-empty and is looked for again after the save, so a
    // Save that cleared its way by deleting would be noticed.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    // Hidden entries are listed too, so a temporary file left under a dotted name would change the
    // list.
    const QStringList before = QDir(programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Drops the message of the failed save above; otherwise the check below could pass on the old
    // text.
    error.clear();
    EXPECT_FALSE(book.Save(folder, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    EXPECT_TRUE(QDir(folder + QStringLiteral("/inside")).exists());

    const QString locked = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    // Without write permission no entry can be created in the folder, while read and execute still
    // let the listing below work.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Root ignores the permission bits, so the save would succeed there and the checks below would
    // fail for a reason outside the code.
    if (::access(QFile::encodeName(locked).constData(), W_OK) == 0)
        GTEST_SKIP() << "the folder stays writable (run as root)";
    error.clear();
    EXPECT_FALSE(book.Save(locked + QStringLiteral("/book.xls"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // Write permission comes back after the checks, so the folder does not stay locked.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(WorkbookTest, SaveIntoAMissingFolderFailsAndMakesNoFolder) {
    XlsBook book;
    book.AddSheet(QStringLiteral("Sheet1"))->SetText(0, 0, QStringLiteral("値"));
    QString error;
    EXPECT_FALSE(book.Save(path(QStringLiteral("no/such/folder/book.xls")), &error));
    EXPECT_FALSE(error.isEmpty());
    // The topmost missing folder is tested, since creating any deeper one would have created it as
    // well.
    EXPECT_FALSE(QDir(path(QStringLiteral("no"))).exists());
}

TEST_F(WorkbookTest, AnotherWritersXlsReadsSheetsTextsNumbersAndDates) {
    QString error;
    const auto read = ReadWorkbook(workbookFixture("values.xls"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->sheets.size(), 2u);
    const ReadSheet &s = read->sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("鑑定評価価格一覧表"));
    EXPECT_EQ(s.text(0, 47), QStringLiteral("経度"));
    EXPECT_EQ(s.text(1, 0), QStringLiteral("3"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("住 12 － 3"));
    EXPECT_EQ(s.text(1, 2), QStringLiteral("0.1"));
    // In .xls a date is stored as a number whose cell format marks it as one, so this kind shows
    // that the reader took the format into account.
    EXPECT_EQ(s.cell(1, 3).kind, ReadCell::Kind::DateTime);
    EXPECT_EQ(s.text(1, 3), QStringLiteral("2024/04/01"));
    EXPECT_EQ(s.text(1, 4), QStringLiteral("10:30:00"));
    EXPECT_EQ(s.text(1, 47), QStringLiteral("139.691706"));
    EXPECT_EQ(read->sheets[1].name, QStringLiteral("Sheet2"));
    // The lookup by name ignores case. It returns the address of the element in read->sheets, so
    // the pointer must not outlive read.
    EXPECT_EQ(read->sheet(QStringLiteral("sheet2")), &read->sheets[1]);
    EXPECT_EQ(read->sheets[1].text(2, 1), QStringLiteral("-12345678.5"));
    EXPECT_EQ(read->sheets[1].rowCount, 3);
    EXPECT_EQ(read->sheets[1].colCount, 2);
}

TEST_F(WorkbookTest, XlsxGivesTheSameCellsAsXls) {
    QString error;
    const auto read = ReadWorkbook(workbookFixture("values.xlsx"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->sheets.size(), 2u);
    const ReadSheet &s = read->sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("価格表"));
    const char *row2[] = {
        "12",         "住 12 － 3",          "101.5",   "-3.25", "1.23456789012346E+15", "TRUE", "FALSE",
        "2024/04/01", "2024/04/01 10:30:15", "9:05:00", "0.5"};
    // 11 is the length of row2 and also the column count checked below; a column added to the
    // fixture needs both changed.
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(s.text(1, c), QString::fromUtf8(row2[c])) << "column " << c;
    EXPECT_EQ(s.text(0, 0), QStringLiteral("整理番号"));
    // The third row has no value here but still takes its place, so the 7 stays at row index 3 and
    // the row count is 4.
    EXPECT_TRUE(s.cell(2, 0).isEmpty());
    EXPECT_EQ(s.text(3, 0), QStringLiteral("7"));
    EXPECT_EQ(s.rowCount, 4);
    EXPECT_EQ(s.colCount, 11);
    EXPECT_EQ(read->sheets[1].name, QStringLiteral("二枚目"));
    EXPECT_EQ(read->sheets[1].text(0, 11), QStringLiteral("経度"));
    // The full-width １ comes back as the text it is, not turned into the number 1.
    EXPECT_EQ(read->sheets[1].text(1, 0), QStringLiteral("１"));
}

TEST_F(WorkbookTest, XlsxInlineStringsRichTextsAndCellsWithoutReferences) {
    QString error;
    const auto read = ReadWorkbook(workbookFixture("handmade.xlsx"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->sheets.size(), 2u);
    const ReadSheet &s = read->sheets[0];
    EXPECT_TRUE(s.readable);
    EXPECT_EQ(s.text(0, 1), QStringLiteral("経度"));
    EXPECT_EQ(s.text(0, 2), QStringLiteral("東京都")); // runs joined, phonetic guide left out
    EXPECT_EQ(s.text(2, 0), QStringLiteral("インライン"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("42"));
    EXPECT_EQ(s.text(2, 2), QStringLiteral("式の値"));
    EXPECT_TRUE(s.cell(2, 3).isEmpty()); // an error value
    EXPECT_EQ(s.text(2, 5), QStringLiteral("TRUE"));
    // The sheet whose part is missing is there, unreadable, and does not stop the workbook.
    EXPECT_EQ(read->sheets[1].name, QStringLiteral("欠け"));
    EXPECT_FALSE(read->sheets[1].readable);
}

TEST_F(WorkbookTest, MissingDamagedAndForeignFilesAreRefusedWithAMessage) {
    // The contents range from plain text and no bytes at all to a few leading bytes followed by
    // filler; a fitting extension is not enough for a file to be accepted.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"text.xls", "整理番号,経度\r\n"},
        {"cut.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(100, '\0')},
        {"cut.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(50, 'x')},
        {"empty.xlsx", QByteArray()},
    };
    for (const auto &c : cases) {
        writeFile(QString::fromUtf8(c.name), c.bytes);
        // A fresh string for each case keeps a message from the case before from satisfying the
        // check below.
        QString error;
        EXPECT_FALSE(ReadWorkbook(path(QString::fromUtf8(c.name)), &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    QString error;
    EXPECT_FALSE(ReadWorkbook(path(QStringLiteral("missing.xls")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(WorkbookTest, XlsxCellReferencesOutsideTheSheetMakeItUnreadable) {
    // XFC is column 24*676 + 6*26 + 3 = 16383, index 16382, and leaves one column for the cell
    // that follows it; after XFD there is none. Lower-case letters are accepted. The long run of
    // letters and the twenty-digit row are too large for a 64-bit integer, so they must be refused
    // rather than wrap round to a valid place.
    const struct {
        const char *ref;
        bool placed;
        int row, col;
    } cases[] = {
        {"A1", true, 0, 0},
        {"xfc1048576", true, 1048575, 16382},
        {"XFD1", false, 0, 0}, // the cell without a reference after it would lie past the last column
        {"XFE1", false, 0, 0},
        {"AAAA1", false, 0, 0},
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1", false, 0, 0},
        {"A1048577", false, 0, 0},
        {"A99999999999999999999", false, 0, 0},
        {"A0", false, 0, 0},
        {"1A", false, 0, 0},
        {"ÄB2", false, 0, 0},
        {"B\xD9\xA1", false, 0, 0}, // an Arabic-Indic one
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ref);
        const QString file = path(QStringLiteral("refs.xlsx"));
        // The row has no number, so the first cell's reference supplies it. The second cell has no
        // reference and goes one column to the right of the first.
        ASSERT_TRUE(writeOneSheetXlsx(file, QByteArray("<row><c r=\"") + c.ref + "\"><v>5</v></c><c><v>6</v></c></row>"));
        QString error;
        const auto read = ReadWorkbook(file, &error);
        // The file still reads as a workbook; a bad reference shows in the sheet's readable flag
        // instead.
        ASSERT_TRUE(read) << error.toStdString();
        ASSERT_EQ(read->sheets.size(), 1u);
        const ReadSheet &s = read->sheets[0];
        EXPECT_EQ(s.readable, c.placed);
        if (c.placed) {
            EXPECT_EQ(s.text(c.row, c.col), QStringLiteral("5"));
            EXPECT_EQ(s.text(c.row, c.col + 1), QStringLiteral("6"));
        } else {
            // An unreadable sheet keeps no cells. In the XFD1 case the first cell had a valid
            // place of its own, and it is dropped too.
            EXPECT_TRUE(s.cells.empty());
        }
    }
}

// Row numbers that are no row, cells and rows without references that run past the sheet's last column or
// row, and shared-string indexes outside the table leave cells without their place or text: the sheet is
// unreadable rather than read with cells moved or emptied.
TEST_F(WorkbookTest, XlsxRowNumbersAndSharedStringsThatCannotBePlacedMakeTheSheetUnreadable) {
    // A row without a number follows the one before it: after row 3 it is row 4, index 3.
    // 4294967298 is 2^32 + 2, so cut to 32 bits it would land on row 2, which the sheet already
    // has; the reader must refuse it instead.
    const struct {
        const char *name;
        QByteArray sheetData;
        bool readable;
        int row, col;
        const char *text;
    } cases[] = {
        {"numbered row", "<row r=\"3\"><c><v>5</v></c></row>", true, 2, 0, "5"},
        {"rows without numbers", "<row r=\"3\"/><row><c><v>5</v></c></row>", true, 3, 0, "5"},
        {"shared string", "<row><c t=\"s\"><v>1</v></c></row>", true, 0, 0, "second"},
        {"row number past 32 bits", "<row r=\"2\"/><row r=\"4294967298\"><c><v>5</v></c></row>", false, 0, 0, ""},
        {"negative row number", "<row r=\"2\"/><row r=\"-5\"><c><v>5</v></c></row>", false, 0, 0, ""},
        {"row number of letters", "<row r=\"x\"><c><v>5</v></c></row>", false, 0, 0, ""},
        {"row zero", "<row r=\"0\"><c><v>5</v></c></row>", false, 0, 0, ""},
        {"row without a number past the last", "<row r=\"1048576\"/><row><c><v>5</v></c></row>", false, 0, 0, ""},
        {"cell without a reference past XFD", "<row><c r=\"XFD1\"><v>5</v></c><c><v>6</v></c></row>", false, 0, 0,
         ""},
        {"shared string past the table", "<row><c t=\"s\"><v>2</v></c></row>", false, 0, 0, ""},
        {"negative shared string", "<row><c t=\"s\"><v>-1</v></c></row>", false, 0, 0, ""},
        {"shared string index of letters", "<row><c t=\"s\"><v>a</v></c></row>", false, 0, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("rows.xlsx"));
        // The table holds two strings and its indexes start at 0, so index 1 gives "second" and
        // index 2 is already past the end.
        ASSERT_TRUE(writeOneSheetXlsx(file, c.sheetData, "<sst><si><t>first</t></si><si><t>second</t></si></sst>"));
        QString error;
        const auto read = ReadWorkbook(file, &error);
        ASSERT_TRUE(read) << error.toStdString();
        ASSERT_EQ(read->sheets.size(), 1u);
        const ReadSheet &s = read->sheets[0];
        EXPECT_EQ(s.readable, c.readable);
        if (c.readable)
            EXPECT_EQ(s.text(c.row, c.col), QString::fromUtf8(c.text));
        else
            EXPECT_TRUE(s.cells.empty());
    }
}

} // namespace doza::test

namespace doza::test {

// Texts as Excel writes them: control characters, a CR among them, as "_xHHHH_" and a literal "_" before such
// a text as "_x005F_", decoded left to right in each text run of shared and inline strings.
TEST_F(WorkbookTest, XlsxEscapesOfControlCharactersAreDecoded) {
    struct Case {
        // Goes into the XML as it stands, so a character reference in it is resolved by the parser
        // before the escapes are decoded.
        const char *xml; // the text element's content
        QString text;
    };
    // A decoded escape uses up its closing underscore. In _x0001_x0001_ the first seven characters
    // become one control character, and the remaining x0001_ has no opening underscore and stays
    // text. In the same way _x005F_x000D_ gives an underscore followed by x000D_, with no second
    // pass over the result. The x must be lower case, while the hex digits may be of either case.
    const Case cases[] = {
        {"行1_x000D_\n行2", QStringLiteral("行1\r\n行2")},
        {"a_x000d_b_x0009_c", QStringLiteral("a\rb\tc")},
        {"_x005F_x000D_", QStringLiteral("_x000D_")},
        {"_x005F_x005F_x005F_x000D_", QStringLiteral("_x005F_x000D_")},
        {"__x000D__", QStringLiteral("_\r_")},
        {"_x000D", QStringLiteral("_x000D")},
        {"_X000D_ _x00G0_ _x 000D_", QStringLiteral("_X000D_ _x00G0_ _x 000D_")},
        {"_x0001_x0001_", QStringLiteral("\x01x0001_")},
        {"_x00&#52;1_", QStringLiteral("A")}, // a character reference inside an escape is still its text
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        const QString file = path(QStringLiteral("escapes.xlsx"));
        // A shared string of two runs (an escape does not reach across them), and the same text inline.
        const QByteArray strings =
            QByteArray("<sst><si><r><t>") + c.xml + "</t></r><r><t>_x</t></r><r><t>0041_</t></r></si></sst>";
        // A1 takes the text from the shared table and B1 carries it inline, so one package covers
        // both paths.
        ASSERT_TRUE(writeOneSheetXlsx(file,
                                      QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" "
                                                 "t=\"inlineStr\"><is><t>") +
                                          c.xml + "</t></is></c></row>",
                                      strings));
        QString error;
        const auto read = ReadWorkbook(file, &error);
        ASSERT_TRUE(read) << error.toStdString();
        const ReadSheet &s = read->sheets.at(0);
        ASSERT_TRUE(s.readable);
        // The runs "_x" and "0041_" are joined after decoding and so stay literal; joined first,
        // they would have become an A.
        EXPECT_EQ(s.text(0, 0), c.text + QStringLiteral("_x0041_"));
        EXPECT_EQ(s.text(0, 1), c.text);
    }
}

} // namespace doza::test
