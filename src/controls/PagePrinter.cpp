/*
 * Picks a printer, opens it and runs a caller's drawing on it. PrintPagesOnPrinter goes through
 * OpenFormPrinter to OpenReportPrinter, which hands back either an owned printer or a null pointer
 * with a reason, and that reason is shown to the user. A PDF path given to SetPrinterOutputFile is
 * shared by the whole process and goes before the printer names until it is set empty again.
 */
#include "controls/PagePrinter.h"

#include "common/PrinterSettings.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

QString &outputFile() {
    static QString file;
    return file;
}

const QString kDocumentName = QStringLiteral("Doza2027");

} // namespace

QString SetPrinterOutputFile(const QString &pdfPath) {
    QString previous = outputFile();
    outputFile() = pdfPath;
    return previous;
}

QString ReportPrinterName(const QString &wanted, const QStringList &installed, const QString &defaultPrinter) {
    if (!wanted.isEmpty() && installed.contains(wanted))
        return wanted;
    // With only B installed, a wanted A gives B if B is the default; a default that is not
    // installed gives an empty name.
    return installed.contains(defaultPrinter) ? defaultPrinter : QString();
}

std::unique_ptr<Printer> OpenReportPrinter(const QString &printerName, QString *error) {
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::unique_ptr<Printer>();
    };
    // Without the print module no printer can be used.
    if (!PrintingAvailable())
        return fail(printerName + QStringLiteral("プリンタが使用できません。"));
    // Checked before the installed printers are listed, so a PDF can be written where none is
    // installed.
    if (!outputFile().isEmpty()) {
        std::unique_ptr<Printer> printer = OpenPdfPrinter(outputFile());
        printer->setDocName(kDocumentName);
        printer->setFullPage(true);
        return printer;
    }
    const QStringList installed = InstalledPrinterNames();
    if (installed.isEmpty())
        return fail(QStringLiteral("プリンタがインストールされていません。\r\n"
                                   "プリンタを設定してから、もう一度印刷してください。"));
    const QString name = ReportPrinterName(printerName, installed, DefaultPrinterName());
    std::unique_ptr<Printer> printer = name.isEmpty() ? nullptr : OpenInstalledPrinter(name);
    if (!printer)
        return fail(QStringLiteral("通常使うプリンタが設定されていません。\r\n"
                                   "印刷設定でプリンタを選んでから、もう一度印刷してください。"));
    if (!printer->isValid())
        return fail(name + QStringLiteral("プリンタが使用できません。"));
    printer->setDocName(kDocumentName);
    // Pages are laid out from the corner of the paper, as on the PDF file.
    printer->setFullPage(true);
    return printer;
}

std::unique_ptr<Printer> OpenFormPrinter(const QString &formName, QString *error) {
    if (!formName.isEmpty()) {
        QString paper;
        int scale = 100;
        double x = 0, y = 0;
        LoadPrinterSettings(formName, paper, scale, x, y);
    }
    // The name is read after the form's settings are loaded; an empty form name skips that load.
    std::unique_ptr<Printer> printer = OpenReportPrinter(printerSettings().gszOutPrinterName, error);
    // These pages keep the printer's margins: their drawing starts at the printable area.
    if (printer)
        printer->setFullPage(false);
    return printer;
}

int PrintPagesOnPrinter(const QString &formName, const PagedDrawing &draw) {
    // Calling an empty function would throw, so it ends here, before a printer is opened.
    if (!draw)
        return 0;
    QString error;
    std::unique_ptr<Printer> printer = OpenFormPrinter(formName, &error);
    if (!printer) {
        MsgBox(error, vbExclamation);
        return 0;
    }
    const int pages = draw(printer->device());
    // Read after drawing, since sending can fail midway: an error gives 0 even when draw counted 3
    // pages.
    if (printer->state() == PrinterState::Error) {
        MsgBox(pages > 0 ? QStringLiteral("印刷の途中でプリンタへ送れなくなりました。")
                         : QStringLiteral("印刷を開始できませんでした。\r\nプリンタの状態を確かめてください。"),
               vbExclamation);
        return 0;
    }
    return pages;
}

} // namespace doza
