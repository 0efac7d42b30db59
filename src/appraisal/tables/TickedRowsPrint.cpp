#include "appraisal/tables/TickedRowsPrint.h"

#include <cmath>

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
        DrawTextBox(page, int(std::lround(t.x)), int(std::lround(t.y)), int(std::lround(t.width)), 0, t.align,
                    t.text);
    }
}

int RunTickedRowsJob(GridModel &list, const std::function<void(int row, const PrintStatus &status)> &printRow,
                     const PrintProgress &progress, const std::function<void()> &begin) {
    int total = 0;
    for (int row = 1; row <= list.MaxRows(); ++row)
        total += IsListRowTicked(list, row);
    if (total == 0)
        return 0;
    if (begin)
        begin();
    progress(QString(), 0, total);
    int done = 0;
    for (int row = 1; row <= list.MaxRows(); ++row) {
        if (!IsListRowTicked(list, row))
            continue;
        printRow(row, [&](const QString &status) { progress(status, done, total); });
        list.SetText(1, row, QStringLiteral("0"));
        progress(QString(), ++done, total);
    }
    progress(QStringLiteral("印刷終了しました！"), done, total);
    return total;
}

} // namespace doza
