/*
 * Prints the ticked rows of the income list on the report form, page by page, and keeps the
 * progress display up to date. PrintIncomeList collects the ticked rows, checks that the form
 * exists and runs the page loop as one list job. Each page is opened, filled by DrawIncomeListRow
 * and closed before the next one starts. The count of rows on the page, shared between the loop
 * and DrawIncomeListRow, decides when the heading is drawn, where a row goes and when the page is
 * full.
 */
#include "reports/lists/IncomeListPrint.h"

#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/lists/IncomeListFigures.h"
#include "reports/lists/ListJob.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza::incomelist {

namespace {

constexpr int kLeft = 1, kRight = 2;

void font(ReportPage &page, int width, int height) {
    QString name;
    SetPrintFont(page, width, height, name);
}

// For right-aligned text the callers pass 0 as x and the right edge as the width: a width of 9700
// ends the text at 9700.
void text(ReportPage &page, int x, int y, int width, int alignment, const QString &value) {
    DrawTextBox(page, x, y, width, 400, alignment, value);
}

// A number column printed right-aligned at its right edge, and only when it is not 0.
struct NumberItem {
    int col;
    const char *format;
    int right;
};
// The expected price and its share are drawn separately, as they stand at other heights than these
// columns.
constexpr NumberItem kMiddle[] = {
    {kColRatio, "###", 9700},
    {kColFulfilment, "##0.0", 11000},
    {kColLettable, "##0.0", 12300},
    {kColStandardRent, "###,###,###", 14500},
    {kColAverageRent, "###,###,###", 16500},
    {kColExpenseRatio, "##0.0", 17800},
    {kColBaseYield, "##0.0", 19000},
    {kColRentChange, "##0.0", 20200},
    {kColInvestment, "###,###,###", 22100},
    {kColIncomePerArea, "###,###,###", 23900},
    {kColIncomePerRatio, "###,###,###", 25500},
};

// An empty era is left out while the year is still drawn, and a use class other than the two
// prints no label.
void drawHeading(ReportPage &page, const IncomePageHeading &h) {
    font(page, 420, 420);
    if (!h.point.era.isEmpty())
        text(page, 10200, 1800, 5000, kLeft, h.point.era);
    text(page, 0, 1800, 11700, kRight, EraYearText(qint32(h.point.year), QStringLiteral("##")));
    font(page, 330, 330);
    if (h.useClass == kUseResidential || h.useClass == kUseCommercial)
        text(page, 1200, 3000, 5000, kLeft,
             h.useClass == kUseResidential ? QStringLiteral("（住宅地）") : QStringLiteral("（商業地）"));
    text(page, 23400, 3100, 5000, kLeft, RTrimBlanks(h.subcommittee) + QStringLiteral("分科会"));
    text(page, 25000, 2500, 5000, kLeft, RTrimBlanks(h.appraiser));
}

// With a basement both parts carry their letter, without one the number stands alone: 3 and 1 give
// "3F 1B", 3 and 0 give "3".
QString floorsText(double floors, double basement) {
    const QString above = FormatPrintNum(floors, QStringLiteral("#"));
    if (basement == 0)
        return above;
    return above + QStringLiteral("F ") + FormatPrintNum(basement, QStringLiteral("#")) + QStringLiteral("B");
}

// Unlike the printed row, the status text has the dash even when the second number is 0.
QString statusLot(const GridModel &grid, int row) {
    return grid.GetText(kColLotNo, row) + VbFormat(Val(grid.GetText(kColLotNo1, row)), QStringLiteral("##")) +
           QStringLiteral("－") + VbFormat(Val(grid.GetText(kColLotNo2, row)), QStringLiteral("######"));
}

} // namespace

void DrawIncomeListRow(ReportPage &page, const IncomePageHeading &heading, int &rowsOnPage, const GridModel &grid,
                       int row) {
    // Takes the count before this row, so the first row of a page sees 0 and draws the heading.
    // The caller must start each page at 0.
    const int k = rowsOnPage++;
    if (k == 0)
        drawHeading(page, heading);
    // Rows are 1300 apart: the first has b at 6500, the ninth at 16900. Nothing here stops a
    // tenth, so the caller keeps to kRowsPerPage.
    const int b = 6500 + 1300 * k, c = b + 200;
    const auto num = [&](int col) { return Val(grid.GetText(col, row)); };
    font(page, 330, 330);
    text(page, 1400, b, 1000, kLeft, grid.GetText(kColUse, row));
    const QString lotNo = grid.GetText(kColLotNo, row);
    // A long name gets narrower characters of the same height; nine full-width characters, 18
    // bytes, are already over the limit.
    if (AnsiByteLen(lotNo) > 16)
        font(page, 280, 330);
    text(page, 2400, b - 200, 10000, kLeft, lotNo);
    // Back to the normal width, or a long name would narrow the rest of its row too.
    font(page, 330, 330);
    text(page, 0, c, 3200, kRight, FormatPrintNum(num(kColLotNo1), QStringLiteral("#")));
    // A second number of 0 is printed only when the setting asks for it: "5－0" with it, "5"
    // without. The format "0" makes that zero visible, where "#" would print nothing.
    if (num(kColLotNo2) != 0 || gtSettings().LotNumberZeroFill == 1) {
        text(page, 0, c, 3600, kRight, QStringLiteral("－"));
        text(page, 0, c, 4700, kRight, VbFormat(num(kColLotNo2), QStringLiteral("0")));
    }
    if (num(kColArea) != 0)
        text(page, 0, c, 6200, kRight, VbFormat(num(kColArea), QStringLiteral("###,###,###")));
    text(page, 6500, c, 10000, kLeft,
         grid.GetText(kColAssumedStructure, row) + QStringLiteral(" ") +
             floorsText(num(kColAssumedFloors), num(kColAssumedBasement)));
    for (const NumberItem &item : kMiddle)
        if (num(item.col) != 0)
            text(page, 0, c, item.right, kRight, VbFormat(num(item.col), QString::fromUtf8(item.format)));
    // The price and its share are stacked in one place, 500 apart: at 6300 and 6800 in the first
    // row.
    if (num(kColExpected) != 0)
        text(page, 0, b - 200, 27800, kRight, VbFormat(num(kColExpected), QStringLiteral("###,###,###")));
    if (num(kColExpectedShare) != 0)
        text(page, 0, b + 300, 27400, kRight, VbFormat(num(kColExpectedShare), QStringLiteral("##0.0")));
}

bool PrintIncomeList(const GridModel &grid, const IncomePageHeading &heading, int mode, SitePrintProgress &progress) {
    const std::vector<int> ticked = TickedRows(grid);
    if (ticked.empty()) {
        MsgBox(QStringLiteral("印刷したい宅地に印をつけて下さい"), vbExclamation);
        return false;
    }
    const QString formPath = ReportFormPath(kIncomeFormFile);
    if (!FileExists(formPath))
        return false;
    SitePrintRunning running(progress);
    QString paper;
    int size = 0;
    PaperScaleFont(kIncomeFormName, paper, size);
    progress.meterMax = int(ticked.size());
    progress.meterValue = 0;
    // The callback may be unset, so it is tested before each call.
    const auto repaint = [&progress] {
        if (progress.repaint)
            progress.repaint();
    };
    repaint();
    const bool printed = RunListJob(
        mode,
        [&] {
            // Runs on across the pages. A page is opened only while rows remain, so 20 ticked rows
            // give pages of 9, 9 and 2, and exactly 9 give no empty second page.
            size_t next = 0;
            while (next < ticked.size()) {
                OpenPageArgs args;
                args.formPath = formPath;
                args.mode = mode;
                args.offsetX = 500;
                args.offsetY = 500;
                args.paper = paper;
                args.formName = kIncomeFormName;
                args.beginJob = true;
                std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
                // A page that cannot be opened ends the drawing, and the rows left over are not
                // tried.
                if (!page)
                    return false;
                int rowsOnPage = 0;
                while (rowsOnPage < kRowsPerPage && next < ticked.size()) {
                    const int row = ticked[next++];
                    // The status names the row before it is drawn, while the meter moves on only
                    // afterwards and so counts finished rows.
                    progress.status = QStringLiteral("ただ今、「") + statusLot(grid, row) +
                                      QStringLiteral(" 【鑑定評価額集計表】 」印刷中・・・");
                    // Raises rowsOnPage itself; the loop's page limit depends on that.
                    DrawIncomeListRow(*page, heading, rowsOnPage, grid, row);
                    ++progress.meterValue;
                    repaint();
                }
                CloseReportPage(page, mode);
            }
            return true;
        },
        true,
        [&] {
            // Told only once the document is complete.
            progress.status = PrintEndStatus();
            repaint();
        });
    // The meter goes back to 0 whether or not the job succeeded; the status text is left as it was
    // last set.
    progress.meterValue = 0;
    repaint();
    return printed;
}

} // namespace doza::incomelist
