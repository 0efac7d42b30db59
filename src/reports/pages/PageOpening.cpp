#include "reports/pages/PageOpening.h"

#include "common/PrinterSettings.h"
#include "reports/appraisal/ReportPrintOptions.h"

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

} // namespace doza
