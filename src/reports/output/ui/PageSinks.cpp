/*
 * Supplies the sinks that take finished report pages to the printer or the preview window.
 * Registration ties each output kind to a factory, and the preview gets a maker of its own for
 * printing from its window.
 */
#include "reports/output/ui/PageSinks.h"

#include "common/PrinterSettings.h"
#include "reports/output/ui/PrinterSink.h"

#include <QApplication>
#include <QPointer>
#include <QSpinBox>

namespace doza {

PreviewSink::PreviewSink(PrinterSinkMaker printerSink) : m_printerSink(std::move(printerSink)) {}

bool PreviewSink::end() {
    QWidget *owner = QApplication::activeWindow();
    std::unique_ptr<SI_Preview> own; // a job started from the window up: a window of its own
    // The guarded pointer is needed because the window may be destroyed while Disp() runs; it is
    // tested again before EndJob().
    QPointer<SI_Preview> window = SI_Preview::ForJob(owner);
    if (!window) {
        own = std::make_unique<SI_Preview>(owner);
        window = own.get();
    }
    window->setPrinterSinkMaker(m_printerSink);
    window->setPages(std::move(m_pages));
    m_pages.clear();
    window->Refresh_Botton();
    window->ImNumber1->setValue(m_copies);
    window->Disp();
    if (window && !own)
        window->EndJob();
    return true;
}

std::unique_ptr<PageSink> MakePrinterSink() {
    // The printer name is read each time a sink is made, so a later choice applies.
    return std::make_unique<PrinterSink>(printerSettings().gszOutPrinterName);
}

void RegisterPageSinks() {
    SetPageSinkFactory(kPrintPrinter, [](int) { return MakePrinterSink(); });
    SetPageSinkFactory(kPrintPreview, [](int) -> std::unique_ptr<PageSink> {
        return std::make_unique<PreviewSink>([] { return MakePrinterSink(); });
    });
}

} // namespace doza
