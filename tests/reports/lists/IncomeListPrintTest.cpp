/*
 * Prints the income list into recorded pages and checks what is drawn where, with which font and
 * in which order. Each test fills a grid, calls PrintIncomeList and then reads the recorded pages,
 * the recorded jobs and the progress object. Positions are compared exactly, so moving an item on
 * the form means changing the numbers here. Runs that must not print are checked for their
 * message, their status or the absence of a job.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <tuple>
#include <vector>

#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/lists/IncomeListFigures.h"
#include "reports/lists/IncomeListPrint.h"
#include "support/LotTestEnv.h"
#include "support/PageCells.h"
#include "support/RecordedPages.h"
#include "support/RefusedDocuments.h"

namespace doza::test {
namespace income_list_print_test {

using namespace incomelist;

class IncomeListPrintTest : public LotTestEnv {
protected:
    // The base environment has to stand before the settings are reset. The reset is repeated at
    // the end because the settings are global and one test changes LotNumberZeroFill.
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        StartRecordingPages();
        SetUpIncomeGrid(list);
    }
    void TearDown() override {
        StopRecordingPages();
        ResetSettings();
        LotTestEnv::TearDown();
    }
    // Appends a row and returns its number so that a test can fill further cells. The cells are
    // written last and would replace the tick or the lot number if they named those columns.
    int addRow(const QString &lotNo, bool ticked, std::initializer_list<std::pair<int, const char *>> cells = {}) {
        const int row = list.MaxRows() + 1;
        list.SetMaxRows(row);
        list.SetText(kColTick, row, ticked ? U("1") : U("0"));
        list.SetText(kColLotNo, row, lotNo);
        for (const auto &[col, text] : cells)
            list.SetText(col, row, U(text));
        return row;
    }
    // For runs that must succeed. Taking the pages hands over what this run recorded, so a test
    // can print several times in a loop.
    std::vector<ReportPage> print(const IncomePageHeading &heading = {}) {
        SitePrintProgress progress;
        EXPECT_TRUE(PrintIncomeList(list, heading, kPrintPreview, progress));
        EXPECT_EQ(progress.status, U("印刷終了しました！"));
        return TakeRecordedPages();
    }
    // The text drawn in the box at (x, y) of that width; "<none>" when nothing was drawn there.
    static QString at(const ReportPage &page, int x, int y, int width) {
        // The figures of a row share x 0 and mostly the same y, so the width is what tells them
        // apart. The first match wins.
        for (const ReportPage::Placed &p : page.drawings())
            if (p.drawing.x == x && p.drawing.y == y && p.drawing.width == width)
                return p.drawing.text;
        return U("<none>");
    }
    // Keeps the drawing order and any duplicates, so texts can be counted.
    static QStringList texts(const ReportPage &page) {
        QStringList out;
        for (const ReportPage::Placed &p : page.drawings())
            out << p.drawing.text;
        return out;
    }
    GridModel list;
};

TEST_F(IncomeListPrintTest, NineTickedRowsAPageWithoutGaps) {
    // Eleven rows with one unticked leave ten to print: nine on the first page and one on the
    // second.
    for (int i = 1; i <= 11; ++i)
        addRow(U("L%1").arg(i), i != 3);
    const std::vector<ReportPage> pages = print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(QFileInfo(pages[0].path()).fileName(), U("SI_OPT_02.crf"));
    // The k-th drawn row of a page stands at 6500 + 1300 k; the unticked L3 leaves no gap.
    EXPECT_EQ(at(pages[0], 2400, 6300, 10000), U("L1"));
    // L4 is the third drawn row, k = 2, so its lot number stands at 6300 + 2600 = 8900, which is
    // 200 above the row's base line.
    EXPECT_EQ(at(pages[0], 2400, 6300 + 1300 * 2, 10000), U("L4"));
    EXPECT_EQ(at(pages[0], 2400, 6300 + 1300 * 8, 10000), U("L10"));
    EXPECT_EQ(at(pages[1], 2400, 6300, 10000), U("L11"));
    // The heading is drawn again on the second page. With no subcommittee given, the bare word
    // still prints.
    EXPECT_EQ(texts(pages[1]).count(U("分科会")), 1);
}

TEST_F(IncomeListPrintTest, NothingTickedIsSaidAndNoJobBegins) {
    addRow(U("A"), false);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("印刷したい宅地に印をつけて下さい"));
    SitePrintProgress progress;
    // The run ends before a job is opened, which the two checks below confirm from both sides.
    EXPECT_FALSE(PrintIncomeList(list, {}, kPrintPreview, progress));
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_FALSE(printJob().jobOpen);
}

// The job goes to the printer, not to the preview. After a refusal the user sees the message, and
// the status must not claim that printing has finished.
TEST_F(IncomeListPrintTest, ADocumentThePrinterRefusesTellsNoEnd) {
    addRow(U("A"), true);
    RefusedDocuments refused;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, RefusedDocumentText());
    SitePrintProgress progress;
    EXPECT_FALSE(PrintIncomeList(list, {}, kPrintPrinter, progress));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_NE(progress.status, PrintEndStatus());
}

TEST_F(IncomeListPrintTest, AMissingFormEndsTheRunSilentlyBeforeTheJob) {
    addRow(U("A"), true);
    // An ASSERT, since with the form still in place the test would not reach the case it is about.
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_OPT_02.crf"))));
    // No answer is prepared; the responder is here to show that no message box was opened.
    MsgBoxResponder boxes;
    SitePrintProgress progress;
    EXPECT_FALSE(PrintIncomeList(list, {}, kPrintPreview, progress));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_TRUE(TakeRecordedPages().empty());
}

TEST_F(IncomeListPrintTest, HeadingAndRowTexts) {
    struct Case {
        const char *what;
        int lotNo2;
        int zeroFill;
        const char *basement;
        PricePoint point;
        const char *subcommittee;
        int use;
        // expected: dash, second number, building, era, year, use heading, subcommittee
        const char *dash, *second, *building, *era, *year, *useText, *sub;
    } cases[] = {
        {"second number and basement",
         3,
         0,
         "1",
         {U("令和"), 1},
         "第３ ",
         kUseResidential,
         "－",
         "3",
         "ＲＣ 5F 1B",
         "令和",
         "元",
         "（住宅地）",
         "第３分科会"},
        {"no second number",
         0,
         0,
         "",
         {U("平成"), 30},
         "",
         kUseCommercial,
         "<none>",
         "<none>",
         "ＲＣ 5",
         "平成",
         "30",
         "（商業地）",
         "分科会"},
        {"zero printed", 0, 1, "0", {}, "", kUseNone, "－", "0", "ＲＣ 5", "<none>", "", "<none>", "分科会"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        gtSettings().LotNumberZeroFill = qint16(c.zeroFill);
        // Empties the grid, so that each case prints a single row and the fixed positions below
        // hold.
        list.SetMaxRows(0);
        const int row = addRow(U("A"), true,
                               {{kColLotNo1, "12"},
                                {kColAssumedStructure, "ＲＣ"},
                                {kColAssumedFloors, "5"},
                                {kColAssumedBasement, c.basement},
                                {kColArea, "0"},
                                {kColRatio, "400"},
                                {kColFulfilment, "75"},
                                {kColExpected, "400000"},
                                {kColExpectedShare, "125"}});
        list.SetText(kColLotNo2, row, QString::number(c.lotNo2));
        const std::vector<ReportPage> pages = print({c.point, c.use, U(c.subcommittee), U("山田")});
        ASSERT_EQ(pages.size(), 1u);
        const ReportPage &p = pages[0];
        EXPECT_EQ(at(p, 0, 6700, 3200), U("12"));
        EXPECT_EQ(at(p, 0, 6700, 3600), U(c.dash));
        EXPECT_EQ(at(p, 0, 6700, 4700), U(c.second));
        EXPECT_EQ(at(p, 6500, 6700, 10000), U(c.building));
        EXPECT_EQ(at(p, 10200, 1800, 5000), U(c.era));
        EXPECT_EQ(at(p, 0, 1800, 11700), U(c.year));
        EXPECT_EQ(at(p, 1200, 3000, 5000), U(c.useText));
        EXPECT_EQ(at(p, 23400, 3100, 5000), U(c.sub));
        EXPECT_EQ(at(p, 25000, 2500, 5000), U("山田"));
        // Zero and empty figures print nothing.
        EXPECT_EQ(at(p, 0, 6700, 6200), U("<none>"));
        // Never filled in this test, so it stands for the empty figure; the area of 0 above stands
        // for the zero one.
        EXPECT_EQ(at(p, 0, 6700, 12300), U("<none>"));
        EXPECT_EQ(at(p, 0, 6700, 9700), U("400"));
        // Percentages get one decimal even when the cell holds a whole number, and amounts get
        // thousands separators.
        EXPECT_EQ(at(p, 0, 6700, 11000), U("75.0"));
        EXPECT_EQ(at(p, 0, 6300, 27800), U("400,000"));
        EXPECT_EQ(at(p, 0, 6800, 27400), U("125.0"));
    }
}

// Every other figure at its right edge, the use at 1400; the status names the lot while it prints.
TEST_F(IncomeListPrintTest, EveryFigureAtItsPlaceAndTheLotInTheStatus) {
    addRow(U("A"), true,
           {{kColUse, "住宅"},
            {kColLotNo1, "12"},
            {kColLotNo2, "3"},
            {kColArea, "1234"},
            {kColLettable, "85"},
            {kColStandardRent, "3500"},
            {kColAverageRent, "2000"},
            {kColExpenseRatio, "20"},
            {kColBaseYield, "5"},
            {kColRentChange, "1.5"},
            {kColInvestment, "80000000"},
            {kColIncomePerArea, "500000"},
            {kColIncomePerRatio, "1667"}});
    SitePrintProgress progress;
    QStringList statuses;
    // Samples the status at each repaint, because the text naming the lot is replaced by the end
    // message before PrintIncomeList returns.
    progress.repaint = [&] { statuses << progress.status; };
    ASSERT_TRUE(PrintIncomeList(list, {}, kPrintPreview, progress));
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(at(p, 1400, 6500, 1000), U("住宅"));
    // The box starts at x 0, so its width is the right edge of the figure and serves as the key of
    // this table.
    const struct {
        int width;
        const char *text;
    } figures[] = {{6200, "1,234"},  {12300, "85.0"}, {14500, "3,500"},      {16500, "2,000"}, {17800, "20.0"},
                   {19000, "5.0"},   {20200, "1.5"},  {22100, "80,000,000"}, {23900, "500,000"}, {25500, "1,667"}};
    for (const auto &f : figures)
        EXPECT_EQ(at(p, 0, 6700, f.width), U(f.text)) << f.width;
    // The lot is named by its number, first number, dash and second number run together.
    EXPECT_TRUE(statuses.contains(U("ただ今、「A12－3 【鑑定評価額集計表】 」印刷中・・・")))
        << statuses.join(u'|').toStdString();
    EXPECT_EQ(progress.status, U("印刷終了しました！"));
}

// With every column filled only the listed items are drawn, in the order of the heading and row tables, with
// their fonts; the page takes the paper and shifts kept for the screen; the meter counts the rows.
TEST_F(IncomeListPrintTest, OnlyTheListedItemsInTheirOrderFontsShiftsAndTheMeter) {
    // The shifts 10 and 5 return as 1000 and 500 in the page origin, added to a fixed 500 on each
    // axis.
    SavePrinterSettings(U("SI_OPT_002"), U("B4"), 100, 10, 5);
    for (int n = 1; n <= 2; ++n) {
        const int row = addRow(U("L%1").arg(n), true);
        // Filling every remaining column with 7 makes a column that should not print show up as an
        // extra drawing.
        for (int col = kColUse; col <= kCols; ++col)
            if (col != kColLotNo)
                list.SetText(col, row, U("7"));
    }
    SitePrintProgress progress;
    QStringList meter;
    // Repaints may come without any movement of the meter, so repeated values are dropped and the
    // list holds the steps alone.
    progress.repaint = [&] {
        const QString now = U("%1/%2").arg(progress.meterValue).arg(progress.meterMax);
        if (meter.isEmpty() || meter.last() != now)
            meter << now;
    };
    ASSERT_TRUE(PrintIncomeList(list, {{U("令和"), 8}, kUseResidential, U("第1"), U("山田")}, kPrintPreview, progress));
    // The meter starts at 0, advances once per row and is set back to 0 at the end, with the
    // maximum kept.
    EXPECT_EQ(meter, (QStringList{U("0/2"), U("1/2"), U("2/2"), U("0/2")}));
    ASSERT_EQ(recordedJobs().size(), 1u); // one job, ended as a preview of one copy
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    EXPECT_EQ(recordedJobs()[0].copies, 1);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(p.output.paperCode, kPaperB4);
    EXPECT_DOUBLE_EQ(p.output.originX, 500 + 1000);
    EXPECT_DOUBLE_EQ(p.output.originY, 500 + 500);
    using Box = std::tuple<int, int, int, int>; // x, y, width, font width and height
    std::vector<Box> expected = {{10200, 1800, 5000, 420},
                                 {0, 1800, 11700, 420},
                                 {1200, 3000, 5000, 330},
                                 {23400, 3100, 5000, 330},
                                 {25000, 2500, 5000, 330}};
    // The base line b is 6500 for the first row and 7800 for the second; most figures stand 200
    // lower, on c.
    for (int k = 0; k < 2; ++k) {
        const int b = 6500 + 1300 * k, c = b + 200;
        const std::vector<Box> row = {
            {1400, b, 1000, 330}, {2400, b - 200, 10000, 330}, {0, c, 3200, 330},        {0, c, 3600, 330},
            {0, c, 4700, 330},    {0, c, 6200, 330},           {6500, c, 10000, 330},    {0, c, 9700, 330},
            {0, c, 11000, 330},   {0, c, 12300, 330},          {0, c, 14500, 330},       {0, c, 16500, 330},
            {0, c, 17800, 330},   {0, c, 19000, 330},          {0, c, 20200, 330},       {0, c, 22100, 330},
            {0, c, 23900, 330},   {0, c, 25500, 330},          {0, b - 200, 27800, 330}, {0, b + 300, 27400, 330}};
        expected.insert(expected.end(), row.begin(), row.end());
    }
    std::vector<Box> drawn;
    for (const ReportPage::Placed &d : p.drawings()) {
        // Width and height of the font are equal, which is why a Box holds a single font number.
        EXPECT_EQ(d.drawing.font.zenWidth, d.drawing.font.zenHeight) << d.drawing.text.toStdString();
        drawn.push_back({d.drawing.x, d.drawing.y, d.drawing.width, d.drawing.font.zenWidth});
    }
    // Five heading items and twenty per row make 45 boxes. Comparing the vectors checks order and
    // count as well as position.
    EXPECT_EQ(drawn, expected);
}

TEST_F(IncomeListPrintTest, ALotNumberOfMoreThanSixteenBytesPrintsNarrower) {
    // The limit counts bytes, two for a full-width character and one for a half-width one: 8 × 2 +
    // 1 = 17 here, against 8 × 2 = 16 in the next row.
    addRow(U("Ａ１２３４５６７8"), true); // 8 full-width and 1 half-width character: 17 bytes
    addRow(U("Ａ１２３４５６７"), true);  // 16 bytes
    const std::vector<ReportPage> pages = print();
    ASSERT_EQ(pages.size(), 1u);
    for (const ReportPage::Placed &p : pages[0].drawings()) {
        // The lot number is the item drawn at x 2400; everything else on the page keeps its own
        // font and is passed over.
        if (p.drawing.x != 2400)
            continue;
        // y 6300 is the first row, which holds the 17-byte number and gets 280. The 16-byte number
        // below keeps 330, so exactly 16 still counts as fitting.
        EXPECT_EQ(p.drawing.font.zenWidth, p.drawing.y == 6300 ? 280 : 330) << p.drawing.text.toStdString();
    }
    // Either way the number stays in its column, as every value of the page stays in its cell.
    const ValueAt numbers[] = {{U("Ａ１２３４５６７8"), U("標準地番号"), CellOf::Column},
                               {U("Ａ１２３４５６７"), U("標準地番号"), CellOf::Column}};
    ExpectValuesInTheirCells(pages[0], numbers);
}

} // namespace income_list_print_test
} // namespace doza::test
