#include "reports/output/ui/DevicePrint.h"

#include "common/PrinterSettings.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PdfTextLayer.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ui/PrinterSink.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace doza {

namespace {

std::unique_ptr<QPrinter> OpenFormPrinter(const QString &formName, QString *error) {
    if (!formName.isEmpty()) {
        QString paper;
        int scale = 100;
        double x = 0, y = 0;
        LoadPrinterSettings(formName, paper, scale, x, y);
    }
    std::unique_ptr<QPrinter> printer = OpenReportPrinter(printerSettings().gszOutPrinterName, error);
    // These pages keep the printer's margins: their drawing starts at the printable area.
    if (printer)
        printer->setFullPage(false);
    return printer;
}

} // namespace

int PrintPagesOnPrinter(const QString &formName, const PagedDrawing &draw) {
    if (!draw)
        return 0;
    QString error;
    std::unique_ptr<QPrinter> printer = OpenFormPrinter(formName, &error);
    if (!printer) {
        MsgBox(error, vbExclamation);
        return 0;
    }
    const int pages = draw(*printer);
    if (printer->printerState() == QPrinter::Error) {
        MsgBox(pages > 0 ? QStringLiteral("印刷の途中でプリンタへ送れなくなりました。")
                         : QStringLiteral("印刷を開始できませんでした。\r\nプリンタの状態を確かめてください。"),
               vbExclamation);
        return 0;
    }
    return pages;
}

int PrintPagesToPdf(const QString &path, const PagedDrawing &draw) {
    if (path.isEmpty() || !draw)
        return 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowPdfFailure(path, file.errorString());
        return 0;
    }
    int pages = 0;
    {
        PdfTextLayerDevice layer(&file); // searchable text, as in the report PDFs
        layer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&layer);
            writer.setCreator(QStringLiteral("Doza2027"));
            writer.setTitle(QFileInfo(path).completeBaseName());
            pages = draw(writer);
        }
        layer.close();
    }
    if (pages <= 0) {
        file.cancelWriting();
        return 0;
    }
    if (!file.commit()) {
        ShowPdfFailure(path, file.errorString());
        return 0;
    }
    return pages;
}

void PreviewPages(QWidget *parent, const QString &formName, const PagedDrawing &draw) {
    if (!draw)
        return;
    std::unique_ptr<QPrinter> printer = OpenFormPrinter(formName, nullptr);
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintPreviewDialog preview(printer.get(), parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&draw](QPrinter *target) { draw(*target); });
    preview.exec();
}

} // namespace doza
