// The grid price lists without their dialog: page breaks, the grid's order, what each line field takes, the
// ticks cleared, and the runs that print nothing.
#include "GridPriceListFixture.h"

#include <QFile>

#include "common/AddressText.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/pricelists/GridPriceList.h"
#include "support/RefusedDocuments.h"

namespace doza::test {
namespace {

// The tests build their own grid and GridPriceListPrinter, call PRN_MAIN and then read what the
// run left in three places: the recorded pages, the grid's tick column and printer.progress.
class GridPriceListTest : public GridPriceListFixture {};

TEST_F(GridPriceListTest, PagesBreakAfterTheirLastLineAndNumberOn) {
    struct Case {
        bool quick;
        int ticked;
        int pages;
        int linesOnLast;
    };
    // A price list page holds 11 lines and a quick table page 35. The exact fills 11, 22 and 35
    // must not open an empty further page, while 12 and 36 must carry one line over to the next
    // page.
    const Case cases[] = {
        {false, 11, 1, 11}, {false, 12, 2, 1}, {false, 22, 2, 11}, {true, 35, 1, 35}, {true, 36, 2, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.quick ? "quick table " : "price list ") << c.ticked);
        GridModel grid;
        c.quick ? quickTableGrid(grid) : priceListGrid(grid);
        for (int i = 1; i <= c.ticked; ++i) {
            addLot(grid, true, U("東町"), i, 1);
            addLot(grid, false, U("西町"), i, 1); // unticked rows between leave no gaps
        }
        GridPriceListPrinter printer(c.quick ? QuickTablePrintKind() : PriceListPrintKind());
        printer.PRN_MAIN(grid, kPrintPreview, false);
        const std::vector<ReportPage> pages = TakeRecordedPages();
        // The checks below index the pages up to c.pages, so a wrong count has to end the test
        // here.
        ASSERT_EQ(int(pages.size()), c.pages);
        const int perPage = c.quick ? 35 : 11;
        for (int p = 0; p < c.pages; ++p) {
            EXPECT_EQ(FieldText(pages[size_t(p)], U("頁")), QString::number(p + 1));
            EXPECT_TRUE(pages[size_t(p)].path().endsWith(c.quick ? U("SI_OPT_14.crf") : U("SI_13.crf")));
        }
        const ReportPage &last = pages.back();
        const QString lastLot = LotNumberDisplay(U("東町"), c.ticked, 1);
        EXPECT_EQ(FieldText(last, U("標準宅地番号%1").arg(c.linesOnLast)), lastLot);
        // Only a partly filled page has a next line that must be empty; a full page ends at
        // perPage.
        if (c.linesOnLast < perPage)
            EXPECT_EQ(FieldText(last, U("標準宅地番号%1").arg(c.linesOnLast + 1)), QString());
        if (c.quick)
            EXPECT_EQ(FieldText(last, U("NO%1").arg(c.linesOnLast)), QString::number(c.ticked));
        EXPECT_EQ(tickedRows(grid), 0);
        // The run clears ticks but removes no rows: 12 ticked and 12 unticked lots still make 24
        // rows.
        EXPECT_EQ(grid.MaxRows(), 2 * c.ticked);
        // The meter counts pages, not lots, and is back at 0 once the run has ended.
        EXPECT_EQ(printer.progress.meterMax, c.pages);
        EXPECT_EQ(printer.progress.meterValue, 0);
        EXPECT_EQ(printer.progress.status, U("印刷終了しました！"));
    }
}

TEST_F(GridPriceListTest, PriceListLineTakesTheShownTextsInGridOrder) {
    GridModel grid;
    priceListGrid(grid);
    // Shown in the screen's order, not by lot number.
    addLot(grid, true, U("東町"), 9, 2,
           {{2, U("主")},
            {6, U("住宅")},
            {7, U("123456")},
            {9, U("98765")},
            {17, U("54321")},
            {18, U("0")},
            {19, U("0")},
            {21, U("12345678")},
            {23, U("1234.5")}});
    addLot(grid, false, U("東町"), 5, 0, {{7, U("1")}});
    addLot(grid, true, U("東町"), 1, 3, {{2, U("")}, {18, U("95")}, {19, U("-3.5")}, {23, U("0")}});
    GridPriceListPrinter printer(PriceListPrintKind());
    printer.PRN_MAIN(grid, kPrintPreview, true);
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(FieldText(p, U("主1")), U("主"));
    EXPECT_EQ(FieldText(p, U("標準宅地番号1")), LotNumberDisplay(U("東町"), 9, 2));
    EXPECT_EQ(FieldText(p, U("用途区分1")), U("住宅"));
    // The printed text has to equal the cell as the grid displays it, not the raw text stored in
    // it. The comma check further down makes sure that the displayed text really is grouped, so
    // the comparison is not just raw against raw.
    EXPECT_EQ(FieldText(p, U("標準1")), grid.DisplayText(7, 1));
    EXPECT_EQ(FieldText(p, U("単価1")), grid.DisplayText(9, 1));
    EXPECT_EQ(FieldText(p, U("（比）準価格1")), grid.DisplayText(17, 1));
    EXPECT_EQ(FieldText(p, U("総額1")), grid.DisplayText(21, 1));
    EXPECT_TRUE(FieldText(p, U("総額1")).contains(u','));
    // The area does not follow the grid's display text: 1234.5 gets two decimals and, unlike in
    // the quick table, no thousands comma.
    EXPECT_EQ(FieldText(p, U("地積1")), U("1234.50"));
    EXPECT_EQ(FieldText(p, U("個性率1")), QString()); // a rate of 0 is not printed
    EXPECT_EQ(FieldText(p, U("地域格差1")), QString());
    // The unticked row is skipped: the third row is line 2.
    EXPECT_EQ(FieldText(p, U("標準宅地番号2")), LotNumberDisplay(U("東町"), 1, 3));
    EXPECT_EQ(FieldText(p, U("個性率2")), grid.DisplayText(18, 3));
    EXPECT_EQ(FieldText(p, U("地域格差2")), grid.DisplayText(19, 3));
    // An area of 0 leaves its field empty, just as a rate of 0 does, while the negative rate -3.5
    // above is printed.
    EXPECT_EQ(FieldText(p, U("地積2")), QString());
    EXPECT_EQ(grid.GetText(1, 2), U("0"));

    // Sorted by anything but 親子順 the parent marks stay empty.
    grid.SetText(1, 1, U("1"));
    // The last argument tells the printer whether the grid is in parent-child order. Row 1 still
    // holds 主 in column 2, so the empty field comes from this false alone. The row was ticked
    // again just before because a finished run clears the ticks.
    printer.PRN_MAIN(grid, kPrintPreview, false);
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("主1")), QString());
}

// Every price column goes to its own field of the line, each with a value of its own.
TEST_F(GridPriceListTest, EachPriceColumnFillsItsOwnField) {
    // Pairs each grid column with the stem of its form field; the line number is appended when the
    // field is read, so column 7 is looked up as 標準1.
    const struct {
        int column;
        const char *field;
    } columns[] = {{6, "用途区分"},    {7, "標準"},         {8, "メモ標準"},     {9, "単価"},
                   {10, "メモ単価"},   {11, "比準価格"},     {12, "収益価格"},     {13, "月額実質賃料"},
                   {14, "月額支払賃料"}, {15, "積算価格"},     {16, "規準価格"},     {17, "（比）準価格"},
                   {18, "個性率"},     {19, "地域格差"},     {20, "相続路線価格"}, {21, "総額"}};
    GridModel grid;
    priceListGrid(grid);
    // Each cell gets 100 plus its column number, column 6 holding 106 and column 21 holding 121,
    // so two swapped columns cannot pass unnoticed.
    std::map<int, QString> cells;
    for (const auto &c : columns)
        cells[c.column] = QString::number(100 + c.column);
    addLot(grid, true, U("東町"), 2, 1, cells);
    GridPriceListPrinter printer(PriceListPrintKind());
    printer.PRN_MAIN(grid, kPrintPreview, true);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].copies, 1);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    // The page sits 500 in from the corner, one-sided, in the 280 font.
    EXPECT_EQ(std::pair(pages[0].output.originX, pages[0].output.originY), std::pair(500.0, 500.0));
    EXPECT_EQ(pages[0].output.duplex, 1);
    EXPECT_EQ(std::pair(pages[0].font.zenWidth, pages[0].font.zenHeight), std::pair(280, 280));
    for (const auto &c : columns) {
        EXPECT_EQ(FieldText(pages[0], U(c.field) + u'1'), grid.DisplayText(c.column, 1)) << c.field;
        // Without this check, an empty cell printed as an empty field would satisfy the comparison
        // above.
        EXPECT_FALSE(grid.DisplayText(c.column, 1).isEmpty()) << c.field;
    }
}

TEST_F(GridPriceListTest, QuickTableLineFormatsRatiosAndArea) {
    GridModel grid;
    quickTableGrid(grid);
    // The quick table numbers its columns differently from the price list: the standard price is
    // column 8 here and column 7 there, so cells cannot be copied between the two tests.
    addLot(grid, true, U("南町"), 4, 1,
           {{2, U("主")},
            {8, U("250000")},
            {9, U("102.3")},
            {10, U("248000")},
            {11, U("0")},
            {12, U("240000")},
            {13, U("96.8")},
            {20, U("252000")},
            {21, U("100.8")},
            {25, U("249000")},
            {26, U("99.6")},
            {28, U("100")},
            {29, U("251000")},
            {30, U("310000000")},
            {31, U("1234.5")}});
    GridPriceListPrinter printer(QuickTablePrintKind());
    printer.PRN_MAIN(grid, kPrintPreview, true);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(FieldText(p, U("主1")), U("主"));
    EXPECT_EQ(FieldText(p, U("NO1")), U("1"));
    EXPECT_EQ(FieldText(p, U("標準1")), U("250,000"));
    EXPECT_EQ(FieldText(p, U("標準変動率1")), U("102.3"));
    EXPECT_EQ(FieldText(p, U("比準価格1")), U("248,000"));
    // Column 11 holds 0, and a ratio of 0 leaves its field empty.
    EXPECT_EQ(FieldText(p, U("比準価格割合1")), QString());
    EXPECT_EQ(FieldText(p, U("収益価格1")), U("240,000"));
    EXPECT_EQ(FieldText(p, U("収益価格割合1")), U("96.8"));
    EXPECT_EQ(FieldText(p, U("規準価格1")), U("252,000"));
    EXPECT_EQ(FieldText(p, U("規準価格割合1")), U("100.8"));
    EXPECT_EQ(FieldText(p, U("（比）準価格1")), U("249,000"));
    EXPECT_EQ(FieldText(p, U("（比）準価格割合1")), U("99.6"));
    // Rates are printed with one decimal even when whole, so 100 becomes 100.0.
    EXPECT_EQ(FieldText(p, U("個性率1")), U("100.0"));
    EXPECT_EQ(FieldText(p, U("１㎡当たり価格1")), U("251,000"));
    // Here the area is grouped as well as given two decimals: 1234.5 becomes 1,234.50.
    EXPECT_EQ(FieldText(p, U("地積1")), U("1,234.50"));
    EXPECT_EQ(FieldText(p, U("総額1")), U("310,000,000"));
}

TEST_F(GridPriceListTest, NothingTickedOrNoFormPrintsNothing) {
    GridModel grid;
    priceListGrid(grid);
    addLot(grid, false, U("東町"), 5, 0);
    GridPriceListPrinter printer(PriceListPrintKind());
    {
        MsgBoxResponder boxes;
        // The answer is registered before the run because the box is shown inside PRN_MAIN;
        // allAnswered then proves that it did appear.
        boxes.answer(vbOK, U("印刷したい宅地に印をつけて下さい。"));
        printer.PRN_MAIN(grid, kPrintPreview, false);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation | vbOKOnly);
    }
    EXPECT_EQ(beeps, 1);
    // The check for ticks comes before a print job is opened, so there is no open job and no
    // recorded one left behind.
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_TRUE(recordedJobs().empty());

    // Without its form the run stops silently with the ticks kept and the first lot's line shown.
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_13.crf"))));
    grid.SetText(1, 1, U("1"));
    printer.PRN_MAIN(grid, kPrintPreview, false);
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_EQ(tickedRows(grid), 1);
    // The status names the lot by its first number followed by a dash; the second number 0 adds
    // nothing after it, so lot 東町 5, 0 reads 東町5－.
    EXPECT_EQ(printer.progress.status, U("ただ今、「東町5－」印刷中・・・"));
    EXPECT_FALSE(printer.progress.running);
}

TEST_F(GridPriceListTest, ADocumentThePrinterRefusesTellsNoEndAndKeepsTheTicks) {
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick table" : "price list");
        GridModel grid;
        quick ? quickTableGrid(grid) : priceListGrid(grid);
        addLot(grid, true, U("東町"), 1, 1);
        addLot(grid, true, U("東町"), 2, 1);
        GridPriceListPrinter printer(quick ? QuickTablePrintKind() : PriceListPrintKind());
        // The refusal must be in place before PRN_MAIN sends its document, and the box it leads to
        // needs its answer ready by then too.
        RefusedDocuments refused;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, RefusedDocumentText());
        printer.PRN_MAIN(grid, kPrintPrinter, false);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_NE(printer.progress.status, PrintEndStatus());
        // Ticks go only after a successful end, so after a refusal both lots are still marked and
        // can be printed again without ticking them anew.
        EXPECT_EQ(tickedRows(grid), 2);
    }
}

} // namespace
} // namespace doza::test
