/*
 * Gathers the arguments with which report pages are opened, taking the paper from the printer
 * settings of the calling dialog. PageOpenArgs only fills them in for the caller, while
 * OpenDialogFormPage also opens the page and sets its font.
 */
#include "reports/pages/PageOpening.h"

#include "common/PrinterSettings.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"

namespace doza {

OpenPageArgs PageOpenArgs(const PageDrawCall &call, const QString &formPath) {
    const QString dialog = call.options ? call.options->formName : QString::fromLatin1(kReportPrintForm);
    QString paper;
    int fontSize = 100;
    PaperScaleFont(dialog, paper, fontSize);
    OpenPageArgs args;
    args.formPath = formPath;
    args.mode = call.mode;
    args.duplex = call.duplex;
    args.beginJob = true;
    args.paper = paper;
    args.formName = dialog;
    return args;
}

std::unique_ptr<ReportPage> OpenDialogFormPage(const QString &formPath, const QString &dialog, int mode, int offsetX,
                                               int offsetY, int fontSize) {
    OpenPageArgs args{.formPath = formPath,
                      .mode = mode,
                      .offsetX = offsetX,
                      .offsetY = offsetY,
                      .beginJob = true,
                      .formName = dialog};
    // PaperScaleFont needs a variable for the size, but the font set below follows the caller's
    // fontSize. The call must precede OpenReportPage, because it fills args.paper.
    int size = 0;
    PaperScaleFont(dialog, args.paper, size);
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    if (page) {
        QString face;
        SetPrintFont(*page, fontSize, fontSize, face);
    }
    return page;
}

} // namespace doza
