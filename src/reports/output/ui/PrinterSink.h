#pragma once
// The pages of a print job on a printer: each page on its own paper and orientation, both sides when the
// page asks for it.
#include "reports/output/PrintJob.h"

#include <QPainter>
#include <QPrinter>

namespace doza {

// The printer the reports print on: the named one, or the system's default printer when the name is
// empty. Nothing, and the reason in *error, when no printer is installed or the named one is not.
std::unique_ptr<QPrinter> OpenReportPrinter(const QString &printerName, QString *error);

// Tests: every printed document goes into this PDF file instead of a printer (empty: the printers again).
// Gives the previous file.
QString SetPrinterOutputFile(const QString &pdfPath);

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
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
};

// Sets the paper and orientation of the page about to be printed; false when the printer
// cannot change them in the middle of a document.
bool SetPrinterPage(QPrinter &printer, const PageOutputSettings &output);

} // namespace doza
