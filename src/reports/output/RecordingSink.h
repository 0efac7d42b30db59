#pragma once
// A sink that keeps the pages of every job it ends, for checking a print run without a printer.
#include "reports/output/PrintJob.h"

namespace doza {

struct RecordedJob {
    int mode = 0;
    std::vector<ReportPage> pages;
    int copies = 1;
};

// Jobs ended since the last ClearRecordedJobs, oldest first.
std::vector<RecordedJob> &recordedJobs();
void ClearRecordedJobs();

class RecordingSink : public PageSink {
public:
    explicit RecordingSink(int mode) { m_job.mode = mode; }
    bool begin() override { return true; }
    void addPage(const ReportPage &page) override { m_job.pages.push_back(page); }
    bool end() override {
        recordedJobs().push_back(std::move(m_job));
        m_job = RecordedJob{};
        return true;
    }
    void setCopies(int copies) override { m_job.copies = copies; }

private:
    RecordedJob m_job;
};

// Sends the printer and the preview (and the PDF when withPdf) to recording sinks.
void RecordPrinterAndPreview(bool withPdf = false);

} // namespace doza
