#pragma once
// The printer and preview ends of the print job, registered when the program starts.
#include "reports/output/ui/SI_Preview.h"

namespace doza {

// Keeps the pages of a preview job and shows them in the preview window when the job ends.
class PreviewSink : public PageSink {
public:
    // printerSink makes the printer document of each copy printed from the window.
    explicit PreviewSink(PrinterSinkMaker printerSink);
    bool begin() override { return true; }
    void addPage(const ReportPage &page) override { m_pages.push_back(page); }
    bool end() override;
    void cancel() override { m_pages.clear(); }
    void setCopies(int copies) override { m_copies = copies; }

private:
    PrinterSinkMaker m_printerSink;
    std::vector<ReportPage> m_pages;
    int m_copies = 1;
};

// The printer document of a job: the printer chosen in the print settings, else the default printer.
std::unique_ptr<PageSink> MakePrinterSink();

// Sends print mode 0 to the printer and mode 1 to the preview window.
void RegisterPageSinks();

} // namespace doza
