#include "appraisal/tables/TickedRowsPrint.h"

#include <cmath>
#include <vector>

#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "grid/GridModel.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

std::unique_ptr<ReportPage> OpenTablePrintPage(const QString &formFile, int mode, const QString &dialogFormName) {
    const QString form = ReportFormPath(formFile);
    if (!FileExists(form))
        return nullptr;
    QString paper;
    int scale = 100;
    PaperScaleFont(dialogFormName, paper, scale);
    OpenPageArgs args;
    args.formPath = form;
    args.mode = mode;
    args.offsetX = 500;
    args.offsetY = 500;
    args.duplex = 0;
    args.paper = paper;
    args.formName = dialogFormName;
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    if (!page)
        return nullptr;
    page->setActiveLayer(kFirstLayer);
    QString face;
    SetPrintFont(*page, 300, 300, face);
    return page;
}

void DrawPrintTexts(ReportPage &page, const std::vector<PrintTextBox> &texts) {
    for (const PrintTextBox &t : texts) {
        if (page.font.zenWidth != int(t.fontWidth) || page.font.zenHeight != int(t.fontHeight)) {
            QString face;
            SetPrintFont(page, int(t.fontWidth), int(t.fontHeight), face);
        }
        DrawTextBox(page, int(std::lround(t.x)), int(std::lround(t.y)), int(std::lround(t.width)), 0, t.align, t.text);
    }
}

int RunTickedRowsJob(GridModel &list, const std::function<void(int row, const PrintStatus &status)> &printRow,
                     const PrintProgress &progress, const std::function<void()> &begin, int mode) {
    std::vector<int> rows;
    for (int row = 1; row <= list.MaxRows(); ++row)
        if (IsListRowTicked(list, row))
            rows.push_back(row);
    const int total = int(rows.size());
    if (total == 0)
        return 0;
    if (begin)
        begin();
    progress(QString(), 0, total);
    int done = 0;
    for (int row : rows) {
        printRow(row, [&](const QString &status) { progress(status, done, total); });
        progress(QString(), ++done, total);
    }
    // A preview leaves the ticks for the print; a document that could not be completed leaves them too.
    if (EndPrintRun(mode, true, 1, [&] { progress(PrintEndStatus(), done, total); }) && mode != kPrintPreview)
        for (int row : rows)
            list.SetText(1, row, QStringLiteral("0"));
    return total;
}

} // namespace doza
