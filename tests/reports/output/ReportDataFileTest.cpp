/*
 * Checks the path from a grid to a data file: `DataFileTable` turns the grid into rows of text,
 * and `WriteDataCsv` or `WriteDataWorkbook` stores those rows. The tests look at the table first
 * and then read the written file back, because the encoding, quoting and line ends exist only in
 * its bytes.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "reports/output/ReportDataFile.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class ReportDataFileTest : public test::TestEnv {
protected:
    // Headings H1..H3 and two rows; column 2 a number cell with digit groups.
    void fill() {
        grid.SetMaxCols(3);
        grid.SetMaxRows(2);
        for (int c = 1; c <= 3; ++c)
            grid.SetText(c, 0, QString("H%1").arg(c));
        grid.SetCellType(GridBlock(2, 1, 2, 2), kCellTypeFloat);
        grid.SetTypeFloatSeparator(GridBlock(2, 1, 2, 2), true);
        grid.SetTypeFloatDecimalPlaces(GridBlock(2, 1, 2, 2), 0);
        // The values are picked for the CSV rules: 12345 is shown as 12,345 and so contains a
        // comma, another text contains a quote, another a line break, and the number cell of row 2
        // is empty.
        grid.SetText(1, 1, "1-2");
        grid.SetText(2, 1, "12345");
        grid.SetText(3, 1, "a\"b");
        grid.SetText(1, 2, "東町");
        grid.SetText(2, 2, "");
        grid.SetText(3, 2, "行1\r\n行2");
    }
    GridModel grid;
};

// A trailing slash on the folder is not doubled. The workbook table puts two columns in front, the
// assessor number and a serial counting data rows from 1; the CSV table has the grid's columns
// only. Both take the displayed text, hence "12,345".
TEST_F(ReportDataFileTest, FileNamesAndWorkbookLeadingColumns) {
    EXPECT_EQ(DataFileName("/out", "1234", DataFileMode::Csv), "/out/1234鑑定評価書データ出力.csv");
    EXPECT_EQ(DataFileName("/out/", "1234", DataFileMode::Workbook), "/out/1234評価書データ出力.xlsx");
    fill();
    const auto book = DataFileTable(grid, DataFileMode::Workbook, "1234");
    ASSERT_EQ(book.size(), 3u);
    EXPECT_EQ(book[0], (QStringList{"評価員番号(様式1より)", "評価員毎の通し番号", "H1", "H2", "H3"}));
    EXPECT_EQ(book[1].mid(0, 3), (QStringList{"1234", "1", "1-2"}));
    EXPECT_EQ(book[2].mid(0, 2), (QStringList{"1234", "2"}));
    const auto csv = DataFileTable(grid, DataFileMode::Csv, "1234");
    EXPECT_EQ(csv[1], (QStringList{"1-2", "12,345", "a\"b"}));
}

TEST_F(ReportDataFileTest, CsvIsCp932WithCrLfAndQuoting) {
    fill();
    const QString file = path("x.csv");
    ASSERT_TRUE(WriteDataCsv(file, DataFileTable(grid, DataFileMode::Csv, "1"), nullptr));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole file is compared, so extra bytes at either end would fail. Fields with a comma, a
    // quote or a line break are quoted and inner quotes are doubled; an empty field stays bare,
    // and the last row also ends with CRLF.
    EXPECT_EQ(f.readAll(), ToCp932("H1,H2,H3\r\n1-2,\"12,345\",\"a\"\"b\"\r\n東町,,\"行1\r\n行2\"\r\n"));
}

// A text CP932 cannot hold is named with its line and heading and no file is made; 髙 goes in its IBM code.
TEST_F(ReportDataFileTest, CsvNamesATextCp932CannotHoldAndWritesNothing) {
    const QString file = path("named.csv");
    QString error;
    EXPECT_FALSE(WriteDataCsv(file, {{"H1", "所有者"}, {"1", U("\xF0\xA0\xAE\xB7野")}}, &error));
    EXPECT_TRUE(error.contains(U("2行目　所有者：Shift-JISで書けない文字「\xF0\xA0\xAE\xB7」"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(WriteDataCsv(file, {{"H1", "所有者"}, {"1", U("髙橋")}}, &error));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\xFB\xFC"));
}

// The general columns run from 12 to 184, both included. Commas are removed only from a number
// grouped in threes: "1,2" has a group of one digit and stays, as does a comma inside words.
TEST_F(ReportDataFileTest, GeneralColumnsLoseDigitGroupsOnly) {
    EXPECT_TRUE(IsCsvGeneralColumn(12));
    EXPECT_TRUE(IsCsvGeneralColumn(184));
    EXPECT_FALSE(IsCsvGeneralColumn(11));
    EXPECT_FALSE(IsCsvGeneralColumn(185));
    EXPECT_EQ(GeneralCellText("1,234,567.5"), "1234567.5");
    EXPECT_EQ(GeneralCellText("-1,234"), "-1234");
    EXPECT_EQ(GeneralCellText("1-2"), "1-2");
    EXPECT_EQ(GeneralCellText("1,2"), "1,2");
    EXPECT_EQ(GeneralCellText("文,章"), "文,章");
}

TEST_F(ReportDataFileTest, WorkbookIsWrittenAndAFailureReported) {
    fill();
    const QString file = path("x.xlsx");
    QString error;
    ASSERT_TRUE(WriteDataWorkbook(file, DataFileTable(grid, DataFileMode::Workbook, "1"), &error))
        << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An xlsx file is a ZIP archive, which begins with the letters PK. This confirms the
    // container, not the cell contents.
    EXPECT_TRUE(f.read(2) == "PK");
    EXPECT_FALSE(WriteDataCsv(path("missing/dir/x.csv"), {{"a"}}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace doza
