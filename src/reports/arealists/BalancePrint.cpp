/*
 * Prints the ticked rows of a balance target grid onto a form, with a fixed number of text lines
 * to a page. BalancePRN_MAIN counts the ticks, opens the pages one after another and hands each
 * ticked row to the line function of its kind. Both line functions end in drawLine, which writes
 * the lot and the case key at fixed places and then the values named in a table of columns, right
 * edges and formats. The row index runs on from page to page, and the progress struct is brought
 * up to date for each printed row.
 */
#include "reports/arealists/BalancePrint.h"

#include <QCoreApplication>
#include <span>

#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

// A value item of a printed line: the target-grid column, the right edge and the number format.
struct ValueItem {
    int col;
    int right;
    const char *format;
};

constexpr const char *kMoney = "###,###,###";

// The column numbers have to match the transaction grid laid out in BalanceReview::setUpGrids. The
// repeated case key in columns 22 and 23 is left off the paper.
constexpr ValueItem kTransactionItems[] = {
    {7, 10000, kMoney}, {8, 11700, kMoney}, {9, 12950, "0.0000"}, {10, 14500, kMoney}, {11, 15500, "0.0"},
    {12, 16400, "0.0"}, {13, 17300, "0.0"}, {14, 18200, "0.0"},   {15, 19400, "0.0"},  {16, 20700, "0.0"},
    {17, 22200, "0.0"}, {18, 23700, "0.0"}, {19, 25400, kMoney},  {20, 26600, "0.00"}, {21, 28300, kMoney},
};

// Fits the indirect grid only, since the same column number can hold another figure there: column
// 11 is an income amount here but a percentage in the transaction grid.
constexpr ValueItem kIndirectItems[] = {
    {7, 10000, kMoney},  {8, 11600, kMoney},   {9, 12800, "0.0000"}, {10, 14100, kMoney},
    {11, 15600, kMoney}, {12, 16800, "0.000"}, {13, 17900, "0.0"},   {14, 18800, "0.0"},
    {15, 19700, "0.0"},  {16, 20600, "0.0"},   {17, 21800, "0.0"},   {18, 23000, "0.0"},
    {19, 23950, "0.0"},  {20, 25600, "0.0"},   {21, 26700, "0.0"},   {22, 28300, kMoney},
};

constexpr int kAlignLeftText = 1, kAlignRightText = 2;

void font(ReportPage &page, int width, int height) {
    QString face;
    SetPrintFont(page, width, height, face);
}

int lineY(int line) {
    return 3100 + 600 * line;
}

void drawLine(const GridModel &targets, ReportPage &page, int pageNo, int row, int line,
              std::span<const ValueItem> items) {
    const int y = lineY(line);
    font(page, 330, 330);
    // The page number comes with the first line, so the caller has to restart its line count at 1
    // on each page.
    if (line == 1)
        DrawTextBox(page, 0, 1500, 28200, 0, kAlignRightText,
                    QStringLiteral("Page: ") + FormatPrintNum(pageNo, QStringLiteral("#")));
    // This is the row of the target grid and not a running count, so the printed numbers skip the
    // rows that are not ticked.
    DrawTextBox(page, 0, y, 1900, 0, kAlignRightText, FormatPrintNum(row, QStringLiteral("#")));
    font(page, 300, 330);
    DrawTextBox(page, 2200, y, 10000, 0, kAlignLeftText,
                LotNumberText(targets.GetText(balance_target::kLotNo, row),
                              Val(targets.GetText(balance_target::kLotNo1, row)),
                              Val(targets.GetText(balance_target::kLotNo2, row))));
    const QString kanri1 = targets.GetText(balance_target::kKanri1, row);
    const double kanri2 = Val(targets.GetText(balance_target::kKanri2, row));
    // More than 14 bytes, seven full-width characters in a double-byte code page, would run
    // towards the number on the right, so the text is set narrower. The usual font has to be set
    // again straight after it.
    if (AnsiByteLength(kanri1) > 14)
        font(page, 210, 300);
    DrawTextBox(page, 5200, y, 10000, 0, kAlignLeftText, kanri1);
    font(page, 300, 330);
    DrawTextBox(page, 0, y, 7600, 0, kAlignRightText, QStringLiteral("－"));
    DrawTextBox(page, 0, y, 8300, 0, kAlignRightText, FormatPrintNum(kanri2, QStringLiteral("#")));
    font(page, 330, 330);
    for (const ValueItem &item : items) {
        const QString cell = targets.GetText(item.col, row);
        const double v = Val(cell);
        // Zero and empty both leave the place on the form blank.
        if (cell.isEmpty() || v == 0)
            continue;
        DrawTextBox(page, 0, y, item.right, 0, kAlignRightText, FormatPrintNum(v, QString::fromLatin1(item.format)));
    }
}

// "標準地 番 － 号" of the status text.
QString statusLot(const GridModel &targets, int row) {
    return targets.GetText(balance_target::kLotNo, row) +
           VbFormat(Val(targets.GetText(balance_target::kLotNo1, row)), QStringLiteral("##")) + QStringLiteral("－") +
           VbFormat(Val(targets.GetText(balance_target::kLotNo2, row)), QStringLiteral("######"));
}

} // namespace

QString BalanceFormFile(BalanceKind kind) {
    return kind == BalanceKind::Transaction ? QStringLiteral("SI_OPT_10.crf") : QStringLiteral("SI_OPT_11.crf");
}

void BalanceLine_T01(const GridModel &targets, ReportPage &page, int pageNo, int row, int line) {
    drawLine(targets, page, pageNo, row, line, kTransactionItems);
}

void BalanceLine_S02(const GridModel &targets, ReportPage &page, int pageNo, int row, int line) {
    drawLine(targets, page, pageNo, row, line, kIndirectItems);
}

void BalancePRN_MAIN(BalanceKind kind, const GridModel &targets, int mode, SitePrintProgress &progress) {
    int ticked = 0;
    for (int row = 1; row <= targets.MaxRows(); ++row)
        ticked += BalanceReview::Ticked(targets, row) ? 1 : 0;
    if (ticked == 0) {
        MsgBox(QStringLiteral("目標地域格差一覧表で印刷したい宅地に印をつけて下さい"), vbExclamation);
        return;
    }
    const QString formPath = ReportFormPath(BalanceFormFile(kind));
    if (!FileExists(formPath))
        return;
    // Created only after the checks above, and alive until the function ends, including the return
    // when the print job does not begin.
    SitePrintRunning running(progress);
    const QString formName = BalanceFormName(kind);
    if (!BeginPrintJob(mode))
        return;
    QString paper;
    int size = 0;
    PaperScaleFont(formName, paper, size);
    // The meter counts ticked rows, not grid rows, because it advances only when a row is printed.
    progress.meterMax = ticked;
    progress.meterValue = 0;
    // Rounds up: 27 ticked rows give (27 - 1) / 27 + 1 = 1 page and 28 give 2. At least one row is
    // ticked at this point.
    const int pages = (ticked - 1) / kBalanceLinesPerPage + 1;
    const bool transaction = kind == BalanceKind::Transaction;
    // Declared outside the page loop so that each page goes on after the last row taken by the
    // page before.
    int row = 0;
    for (int p = 1; p <= pages; ++p) {
        OpenPageArgs args;
        args.formPath = formPath;
        args.mode = mode;
        args.offsetX = 500;
        args.offsetY = 500;
        args.beginJob = true;
        args.paper = paper;
        args.formName = formName;
        std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
        int line = 0;
        while (line < kBalanceLinesPerPage && row < targets.MaxRows()) {
            ++row;
            // An unticked row uses up no line on the page.
            if (!BalanceReview::Ticked(targets, row))
                continue;
            SetSitePrintStatus(progress, QStringLiteral("ただ今、「") + statusLot(targets, row) +
                                             QStringLiteral(" 【地域格差バランス検討表】 」印刷中・・・"));
            ++line;
            // Without a page the row is still consumed and counted, so the pages that follow keep
            // their own rows.
            if (page) {
                if (transaction)
                    BalanceLine_T01(targets, *page, p, row, line);
                else
                    BalanceLine_S02(targets, *page, p, row, line);
            }
            ++progress.meterValue;
            if (progress.repaint)
                progress.repaint();
        }
        if (page)
            CloseReportPage(page, mode);
    }
    progress.meterValue = 0;
    // The end is told only once the document is complete.
    EndPrintRun(mode, true, 1, [&] { SetSitePrintStatus(progress, PrintEndStatus()); });
}

} // namespace doza
