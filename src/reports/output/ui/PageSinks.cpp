#include "reports/output/ui/PageSinks.h"

#include "common/PrinterSettings.h"
#include "reports/output/ui/PrinterSink.h"

#include <QApplication>
#include <QSpinBox>

namespace doza {

PreviewSink::PreviewSink(PrinterSinkMaker printerSink) : m_printerSink(std::move(printerSink)) {}

bool PreviewSink::end() {
    SI_Preview window(QApplication::activeWindow());
    window.setPrinterSinkMaker(m_printerSink);
    window.setPages(std::move(m_pages));
    m_pages.clear();
    window.Refresh_Botton();
    window.ImNumber1->setValue(m_copies);
    window.Disp();
    return true;
}

std::unique_ptr<PageSink> MakePrinterSink() {
    return std::make_unique<PrinterSink>(printerSettings().gszOutPrinterName);
}

void RegisterPageSinks() {
    SetPageSinkFactory(kPrintPrinter, [](int) { return MakePrinterSink(); });
    SetPageSinkFactory(kPrintPreview, [](int) -> std::unique_ptr<PageSink> {
        return std::make_unique<PreviewSink>([] { return MakePrinterSink(); });
    });
}

} // namespace doza
