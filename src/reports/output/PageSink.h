#pragma once
// The interface of the document a print job writes its pages into: the printer, the preview, a PDF file or a
// recording for tests.
#include "reports/output/ReportForm.h"

namespace doza {

// Where the pages of a job go. One document per job: begin, the pages, end.
class PageSink {
public:
    virtual ~PageSink() = default;
    // False (with error()) when the document cannot be started.
    virtual bool begin() = 0;
    virtual void addPage(const ReportPage &page) = 0;
    // Finishes the document; false (with error()) when it could not be completed.
    virtual bool end() = 0;
    // Drops a started document (a PDF not finished is not left behind).
    virtual void cancel() {}
    virtual QString error() const { return {}; }
    // Copies the screen asked for (the preview's copies box); other sinks ignore it.
    virtual void setCopies(int) {}
};

} // namespace doza
