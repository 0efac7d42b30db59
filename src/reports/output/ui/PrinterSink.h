#pragma once
// The pages of a print job on a printer: each page on its own paper and orientation, both sides when the
// page asks for it.
#include "controls/PagePrinter.h"
#include "reports/output/PrintJob.h"

#include <QPainter>

namespace doza {

class PrinterSink : public PageSink {
public:
    explicit PrinterSink(QString printerName);
    ~PrinterSink() override;
    bool begin() override;
    void addPage(const ReportPage &page) override;
    bool end() override;
    void cancel() override;
    QString error() const override { return m_error; }

private:
    QString m_printerName;
    QString m_error;
    bool m_failed = false;
    std::unique_ptr<Printer> m_printer;
    std::unique_ptr<QPainter> m_painter;
};

// Sets the paper and orientation of the page about to be printed; false when the printer
// cannot change them in the middle of a document.
bool SetPrinterPage(Printer &printer, const PageOutputSettings &output);

} // namespace doza
