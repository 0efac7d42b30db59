/*
 * Checks the two halves of a workbook import apart from each other: reading sheets into a grid,
 * and storing grid rows in SI_OPT_006.MDB. The reading tests write a book into the work folder,
 * read it and look at the grid; the storing tests fill the grid by hand, run StoreTimeRates and
 * read the rows back by key. The boxes a call will raise are queued before it, since one that is
 * not queued fails the test. Grid column 1 is the tick and row 0 the titles, so workbook column n
 * lands in grid column n + 1.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "handover/prefecture/PrefBookFixture.h"
#include "handover/prefecture/PrefBookImport.h"
#include "handover/prefecture/ui/PrefWorkbookModes.h"
#include "platform/archive/ZipArchive.h"
#include "platform/text/TextLiterals.h"
#include "platform/workbook/XlsWriter.h"
#include "storage/RateListDb.h"
#include "support/LotRows.h"

namespace doza::test {
namespace {

using Cell = PrefBookCell;

// A lot row of the rates workbook: number, lot-number text, rates and remark; the rest filled.
std::vector<Cell> rateBookRow(double no, const QString &lotNo, Cell r1 = {}, Cell r2 = {}, Cell r3 = {},
                              const QString &remark = QString()) {
    // The cells stand in workbook columns A to L. A rate left at its default holds std::monostate,
    // for which writeBook writes no cell at all.
    return {no, lotNo, U("東町1-1"), 52000.0, 51000.0, r1, r2, r3, remark, U("山田"), 34.5, 132.5};
}

class PrefBookRead : public PrefBookFixture {
protected:
    QString rowText(int row) const {
        QStringList cells;
        for (int c = 1; c <= grid.MaxCols(); ++c)
            cells << grid.GetText(c, row);
        return cells.join(u'|');
    }
    GridModel grid;
};

// A lot row without 整理番号 (the writer leaves column 1 empty for a lot that has none) is still a lot: only
// a wholly empty row ends the sheet's lots.
TEST_F(PrefBookRead, AcceptedSheetsFollowOneAnotherEachEndingAtItsFirstEmptyRow) {
    // Column 12 is what tells the two books apart here: a rates sheet has 経度 there, while this
    // price sheet gets another heading and must be skipped with a message.
    std::vector<Cell> priceHeadings = headings(48); // 経度 in column 48, not 12
    priceHeadings[11] = U("道路幅員");
    const QString book =
        writeBook("rates.xls", {{U("一"),
                                 {headings(12),
                                  rateBookRow(1, U("住 12 － 3"), 101.5, U("1,234.5")),
                                  rateBookRow(2, U("商")),
                                  {Cell{}, U("行")},
                                  rateBookRow(4, U("後"))}},
                                {U("価格"), {priceHeadings, rateBookRow(9, U("違"))}},
                                {U("空"), {headings(12), {}, rateBookRow(5, U("読まない"))}},
                                {U("二"), {headings(12), rateBookRow(3, U("工"), 99.0)}}});
    InitRateImportGrid(grid);
    grid.SetMaxRows(5); // rows of an earlier read go
    // One refused sheet raises one box and does not fail the read: the result is still true,
    // because other sheets were taken.
    boxes.answer(vbOK, U("Excelが違います。時点修正率一覧表を選択してください。"));

    EXPECT_TRUE(ReadTimeRateWorkbook(grid, book));

    // The first sheet gives 4 lots, 価格 is refused, 空 ends at its empty row 2 before the lot in row
    // 3, and 二 gives 1, which makes 5. Had the 5 earlier rows stayed, the count would be 10.
    ASSERT_EQ(grid.MaxRows(), 5);
    // Numbers arrive as plain text, 52000.0 as 52000, while the text 1,234.5 keeps its comma;
    // turning it into a number is left to the storing. The three bars in a row stand for the empty
    // third rate and the empty remark.
    EXPECT_EQ(rowText(1), U("0|1|住 12 － 3|東町1-1|52000|51000|101.5|1,234.5|||山田|34.5|132.5"));
    EXPECT_EQ(grid.GetText(3, 2), U("商"));
    EXPECT_EQ(rowText(3), U("0||行||||||||||"));
    EXPECT_EQ(grid.GetText(3, 4), U("後"));
    EXPECT_EQ(grid.GetText(3, 5), U("工")); // the fourth sheet, from its row 2
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PrefBookRead, PriceListFillsFortyEightColumnsAndIsRefusedAsRates) {
    std::vector<Cell> lot(48);
    // Each cell carries its own workbook column number, so a shift by one column shows up in the
    // text: v48 has to be found in grid column 49.
    for (int c = 0; c < 48; ++c)
        lot[size_t(c)] = QStringLiteral("v%1").arg(c + 1);
    lot[0] = 3.0;
    lot[6] = 12345.0;
    const QString book = writeBook("list.xls", {{U("鑑定評価価格一覧表"), {headings(48), lot}}});

    InitPriceListGrid(grid);
    EXPECT_TRUE(ReadPriceListWorkbook(grid, book));
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.GetText(2, 1), U("3"));
    EXPECT_EQ(grid.GetText(8, 1), U("12345"));
    EXPECT_EQ(grid.GetText(49, 1), U("v48"));

    boxes.answer(vbOK, U("Excelが違います。時点修正率一覧表を選択してください。"));
    // With no sheet accepted the read returns false, and the row left by the price list read above
    // is gone as well.
    EXPECT_FALSE(ReadTimeRateWorkbook(grid, book));
    EXPECT_EQ(grid.MaxRows(), 0);

    const QString rates = writeBook("rates.xls", {{U("率"), {headings(12), rateBookRow(1, U("住"))}}});
    boxes.answer(vbOK, U("Excelが違います。鑑定評価価格一覧表を選択してください。"));
    EXPECT_FALSE(ReadPriceListWorkbook(grid, rates));
    EXPECT_EQ(grid.MaxRows(), 0);
}

// A price list whose sheet ends early (an end record before the last lots, or a sheet part whose cells
// cannot be placed) takes no lot of that sheet, and the message names the file and what was not taken.
TEST_F(PrefBookRead, ASheetCutShortTakesNoLotAndSaysSo) {
    XlsBook book;
    XlsSheet *sheet = book.AddSheet(U("価格"));
    sheet->SetText(0, 47, U("経度"));
    for (int r = 1; r <= 300; ++r)
        sheet->SetNumber(r, 0, r), sheet->SetText(r, 47, QStringLiteral("139.%1").arg(r));
    QByteArray stream = book.workbookStream();
    int numbers = 0;
    // Walks the stream record by record: two bytes of type, two of length, low byte first, then
    // the data. A length of 0E 00 moves on by 4 + 14 = 18 bytes. The bytes go through quint8
    // because a signed char of 0x80 or more would turn negative and throw the step off; the bound
    // keeps the 4 header bytes inside the stream.
    for (qsizetype p = 0; p + 4 <= stream.size(); p += 4 + quint8(stream[p + 2]) + (quint8(stream[p + 3]) << 8))
        if (quint8(stream[p]) == 0x03 && quint8(stream[p + 1]) == 0x02 && ++numbers == 200) {
            // The length 4 is given because the bytes hold zeros: without it QByteArray would stop
            // at the first one and insert a single byte. The loop ends here, since the stream it
            // walks has just changed.
            stream.insert(p, QByteArray("\x0A\x00\x00\x00", 4));
            break;
        }
    const QString early = path("early.xls");
    ASSERT_TRUE(SaveXlsStream(stream, early));
    boxes.answer(vbOK, U("取込元のエクセルファイルが開けませんでした。"));
    EXPECT_FALSE(ReadPriceListWorkbook(grid, early));
    EXPECT_EQ(grid.MaxRows(), 0);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("シート「価格」の終わりのレコードの後ろに")));
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("early.xls")));
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("何も取り込んでいません。")));

    // An .xlsx sheet whose rows cannot be placed is named; the book's other sheet is read.
    const QByteArray workbook = "<workbook xmlns:r=\"r\"><sheets><sheet name=\"良\" r:id=\"a\"/>"
                                "<sheet name=\"壊\" r:id=\"b\"/></sheets></workbook>";
    const QByteArray rels = "<Relationships><Relationship Id=\"a\" Target=\"worksheets/a.xml\"/>"
                            "<Relationship Id=\"b\" Target=\"worksheets/b.xml\"/></Relationships>";
    const QByteArray good = "<worksheet><sheetData><row r=\"1\"><c r=\"L1\" t=\"inlineStr\"><is><t>経度</t></is>"
                            "</c></row><row r=\"2\"><c r=\"A2\"><v>1</v></c></row></sheetData></worksheet>";
    // The heading in L1 is right, so the sheet is turned down for its row number -5 and not as the
    // wrong kind of book.
    const QByteArray bad = "<worksheet><sheetData><row r=\"1\"><c r=\"L1\" t=\"inlineStr\"><is><t>経度</t></is>"
                           "</c></row><row r=\"-5\"><c><v>2</v></c></row></sheetData></worksheet>";
    const QString xlsx = path("rates.xlsx");
    ASSERT_TRUE(WriteZipArchive(xlsx,
                                {{QStringLiteral("xl/workbook.xml"), QString(), workbook},
                                 {QStringLiteral("xl/_rels/workbook.xml.rels"), QString(), rels},
                                 {QStringLiteral("xl/worksheets/a.xml"), QString(), good},
                                 {QStringLiteral("xl/worksheets/b.xml"), QString(), bad}},
                                QString())
                    .ok());
    InitRateImportGrid(grid);
    boxes.answer(vbOK, U("壊が開けませんでした。"));
    // The unreadable sheet does not fail the read: the one lot of 良 is taken and the result is
    // true.
    EXPECT_TRUE(ReadTimeRateWorkbook(grid, xlsx));
    EXPECT_EQ(grid.MaxRows(), 1);
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("rates.xlsx」のこのシートは、内容を全部は読めないため取り込んでいません")))
        << boxes.calls()[1].prompt.toStdString();
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PrefBookRead, UnreadableFileAndHeadingsOnly) {
    writeFile("broken.xls", "not a workbook at all");
    grid.SetMaxCols(13);
    grid.SetMaxRows(2);
    boxes.answer(vbOK, U("取込元のエクセルファイルが開けませんでした。"));
    EXPECT_FALSE(ReadTimeRateWorkbook(grid, path("broken.xls")));
    EXPECT_EQ(grid.MaxRows(), 0);

    // A sheet with the right headings and no lots is a success with 0 rows; no box is queued, so a
    // message here would fail the test.
    const QString empty = writeBook("empty.xls", {{U("率"), {headings(12)}}});
    EXPECT_TRUE(ReadTimeRateWorkbook(grid, empty));
    EXPECT_EQ(grid.MaxRows(), 0);
}

class PrefTimeRates : public PrefBookFixture {
protected:
    void SetUp() override {
        PrefBookFixture::SetUp();
        InitRateImportGrid(grid);
    }
    // Appends one row and fills just the tick, the lot number, the three rates and the remark, all
    // as text, in the columns where a read would put them. The other cells are not touched.
    void addRow(const QString &lotNo, const QString &r1, const QString &r2, const QString &r3, const QString &remark,
                bool ticked = true) {
        const int r = grid.MaxRows() + 1;
        grid.SetMaxRows(r);
        grid.SetText(1, r, ticked ? U("1") : U("0"));
        grid.SetText(3, r, lotNo);
        grid.SetText(7, r, r1);
        grid.SetText(8, r, r2);
        grid.SetText(9, r, r3);
        grid.SetText(10, r, remark);
    }
    // Looks the lot up with its whole number as the text part of the key and both number parts 0.
    // It gives nothing when the file or the row is missing, so tests also use it to show that a
    // lot was not stored.
    std::optional<QVariantMap> rates(const QString &lotNo) {
        return row(
            "SI_OPT_006.MDB", U("サブテーブル"), key(lotNo),
            {U("時点修正率1"), U("時点修正率2"), U("時点修正率3"), U("時点修正率4"), U("価格1"), U("印"), U("備考")});
    }
    GridModel grid;
};

TEST_F(PrefTimeRates, StoresTickedRowsUnderTheTextKeyKeepingTheFieldsNotNamed) {
    addTitle();
    const QString file = LotFilePath("SI_OPT_006.MDB");
    {
        Database made;
        CreateDb_SI_OPT_006(1, file, made);
    }
    const LotKey old = key(U("商"));
    // 時点修正率1 must change from 90 to 98, while 時点修正率4, 価格1 and 印 must come through both runs
    // unchanged.
    InsertRow(file, "サブテーブル", {{"印", 1.0}, {"時点修正率1", 90.0}, {"時点修正率4", 7.0}, {"価格1", 9.0}}, &old);
    // The empty second rate is expected as 0, 1,234.5 as 1234.5, and the blank at the end of the
    // remark is kept.
    addRow(U("住 12 － 3"), U("101.5"), U(""), U("1,234.5"), U("備考 "));
    addRow(U("商"), U("98"), U("97"), U("96"), U(""));
    addRow(U("外"), U("1"), U("1"), U("1"), U(""), false);
    boxes.answer(vbOK, U("エクセルからのデータ取込が完了しました。"));
    boxes.answer(vbOK, U("エクセルからのデータ取込が完了しました。"));

    StoreTimeRates(grid);
    StoreTimeRates(grid); // the same values again, no second row

    const auto composed = rates(U("住 12 － 3"));
    ASSERT_TRUE(composed);
    EXPECT_EQ((*composed)[U("時点修正率1")].toDouble(), 101.5);
    EXPECT_EQ((*composed)[U("時点修正率2")].toDouble(), 0);
    EXPECT_EQ((*composed)[U("時点修正率3")].toDouble(), 1234.5);
    EXPECT_EQ((*composed)[U("備考")].toString(), U("備考 "));
    const auto found = rates(U("商"));
    ASSERT_TRUE(found);
    EXPECT_EQ((*found)[U("時点修正率1")].toDouble(), 98);
    EXPECT_EQ((*found)[U("時点修正率4")].toDouble(), 7);
    EXPECT_EQ((*found)[U("価格1")].toDouble(), 9);
    EXPECT_EQ((*found)[U("印")].toDouble(), 1);
    EXPECT_FALSE(rates(U("外")));
    // Three grid rows stored twice leave 2 records: one new, one updated, and none for the
    // unticked lot.
    EXPECT_EQ(rowCount("SI_OPT_006.MDB", U("サブテーブル")), 2);
}

// A row the list refuses ends the run with its description and the row it stopped at: the rows before it stay
// stored, the rows after it are not stored.
TEST_F(PrefTimeRates, ARefusedRowEndsTheRunAndTheRowsBeforeItStay) {
    addTitle();
    addRow(U("住"), U("101"), U("102"), U("103"), U(""));
    // A lot number of 300 characters is what gets refused; it stands in row 2, the number the
    // message must give.
    addRow(QString(300, u'長'), U("98"), U("97"), U("96"), U(""));
    addRow(U("工"), U("1"), U("1"), U("1"), U(""));
    boxes.answer(vbOK, U("2行目で取込を中止しました。"));
    StoreTimeRates(grid);
    EXPECT_TRUE(boxes.allAnswered());
    const auto kept = rates(U("住"));
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)[U("時点修正率3")].toDouble(), 103);
    EXPECT_FALSE(rates(U("工")));
    EXPECT_EQ(rowCount("SI_OPT_006.MDB", U("サブテーブル")), 1);
}

// The rates grid: 13 columns, all shown, with their titles, widths, alignments and cell kinds.
TEST_F(PrefTimeRates, TheRatesGridIsLaidOutAsTheWorkbook) {
    const struct {
        const char *title;
        double width;
        int align; // 0 left, 1 right
        bool number;
    } cols[] = {{"整理番号", 7, 1, false},     {"標準宅地番号", 10, 0, false}, {"所在及び地番", 25, 0, false},
                {"標準価格", 10, 1, true},     {"鑑定価格", 10, 1, true},      {"時点修正率1", 10, 1, false},
                {"時点修正率2", 10, 1, false}, {"時点修正率3", 10, 1, false},  {"備考", 25, 0, false},
                {"鑑定士", 10, 0, false},      {"緯度", 10, 1, false},         {"経度", 10, 1, false}};
    ASSERT_EQ(grid.MaxCols(), 13);
    EXPECT_EQ(grid.GetText(1, 0), U("印"));
    EXPECT_EQ(grid.ColWidth(1), 4);
    grid.SetMaxRows(1);
    for (int i = 0; i < 12; ++i) {
        const int col = i + 2;
        EXPECT_EQ(grid.GetText(col, 0), U(cols[i].title)) << col;
        EXPECT_EQ(grid.ColWidth(col), cols[i].width) << col;
        EXPECT_EQ(grid.TypeHAlign(col, 1), cols[i].align) << col;
        EXPECT_EQ(grid.CellType(col, 1) == kCellTypeFloat, cols[i].number) << col;
        EXPECT_FALSE(grid.ColHidden(col)) << col;
    }
}

TEST_F(PrefTimeRates, RefusedBeforeWritingAndTheListMadeWhenMissing) {
    addRow(U("住"), U("100"), U("100"), U("100"), U(""));
    struct Case {
        const char *title; // "" no title page, "0" a title without municipality
        const char *message;
    } cases[] = {
        {"", "表題入力を行ってから、Excelを取り込んでください。"},
        {"0", "表題入力で市区町村を入力してください。"},
    };
    // The order counts: the first case needs a work folder without a title page, and addTitle in
    // the second one creates it for the rest of the test.
    for (const Case &c : cases) {
        if (QString::fromUtf8(c.title) == U("0"))
            addTitle(0, U(""));
        boxes.answer(vbOK, U(c.message));
        StoreTimeRates(grid);
        EXPECT_FALSE(FileExists(LotFilePath("SI_OPT_006.MDB"))) << c.message;
    }
    addTitle();
    grid.SetText(1, 1, U("0"));
    boxes.answer(vbOK, U("取込対象が選択されていません。"));
    StoreTimeRates(grid);
    grid.SetText(1, 1, U("1"));
    // The row is ticked again but has lost its lot number, which stops the run before the list
    // file is made.
    grid.SetText(3, 1, U(""));
    boxes.answer(vbOK, U("1行目は標準宅地番号が空のため取り込めません。"));
    StoreTimeRates(grid);
    EXPECT_FALSE(FileExists(LotFilePath("SI_OPT_006.MDB")));

    grid.SetText(3, 1, U("住"));
    boxes.answer(vbOK, U("エクセルからのデータ取込が完了しました。"));
    StoreTimeRates(grid);
    EXPECT_TRUE(rates(U("住")));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza::test
