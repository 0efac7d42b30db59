/*
 * Hands the caller's drawing function a PDF writer or a preview. For a PDF the output runs from
 * writer through text layer into a save file, which takes its final name only once pages were
 * drawn and the commit succeeded.
 */
#include "reports/output/ui/DevicePrint.h"

#include "platform/msgbox/MsgBox.h"
#include "reports/output/PdfTextLayer.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ui/PrinterSink.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace doza {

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
        // The nested scopes destroy the writer before its layer closes, and the layer before the
        // file is committed or cancelled.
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
    // A count of zero or less discards the temporary file, so a document already at that path
    // stays untouched.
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
    // Without the form's printer the preview takes a default one.
    const std::unique_ptr<Printer> printer = OpenFormPrinter(formName, nullptr);
    PreviewOnPrinter(parent, printer.get(), draw);
}

} // namespace doza
