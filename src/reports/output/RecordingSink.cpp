/*
 * Keeps ended print jobs in one program-wide list and installs factories that give each printer,
 * preview or, on request, PDF job a new RecordingSink.
 */
#include "reports/output/RecordingSink.h"

namespace doza {

std::vector<RecordedJob> &recordedJobs() {
    static std::vector<RecordedJob> jobs;
    return jobs;
}

void ClearRecordedJobs() {
    recordedJobs().clear();
}

void RecordPrinterAndPreview(bool withPdf) {
    auto record = [](int mode) -> std::unique_ptr<PageSink> { return std::make_unique<RecordingSink>(mode); };
    SetPageSinkFactory(kPrintPrinter, record);
    SetPageSinkFactory(kPrintPreview, record);
    if (withPdf)
        SetPageSinkFactory(kPrintPdf, record);
}

} // namespace doza
