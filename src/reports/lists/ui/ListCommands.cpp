/*
 * Maps the tool IDs shared by the list screens to an output mode or to a printer dialog, and
 * reports by its return value whether the tool was handled.
 */
#include "reports/lists/ui/ListCommands.h"

#include "controls/FileDialogs.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

int ListOutputMode(QWidget *owner, const QString &toolId) {
    if (toolId == u"ID_印刷")
        return kPrintPrinter;
    if (toolId == u"ID_プレビュー")
        return kPrintPreview;
    if (toolId != u"ID_PDF出力")
        return -1;
    const QString path = SavePdfDialog(owner);
    if (path.isEmpty())
        return -1;
    // Stored only after a file was chosen, so a cancelled dialog leaves the earlier path alone.
    printJob().gszPdfPath = path;
    return kPrintPdf;
}

bool ListPrinterTool(QWidget *owner, const QString &toolId, const QString &formName) {
    if (toolId == u"ID_印刷設定") {
        PrinterOpt settings(owner);
        settings.Disp(formName);
        return true;
    }
    if (toolId == u"ID_プリンターの設定") {
        ShowPrinterDialog(owner);
        return true;
    }
    return false;
}

} // namespace doza
