#pragma once
// A printer that takes a run's pages and then cannot complete the document: the run must tell no end and keep
// its rows' ticks for the run again.
#include <QString>
#include <memory>

#include "reports/output/PageSink.h"
#include "reports/output/PrintJob.h"

namespace doza::test {

// The failure the refused document is told with.
inline QString RefusedDocumentText() {
    return QStringLiteral("プリンターに送れませんでした。");
}

struct RefusingPrinter : PageSink {
    bool begin() override { return true; }
    void addPage(const ReportPage &) override {}
    bool end() override { return false; }
    QString error() const override { return RefusedDocumentText(); }
};

// While alive, every document of the mode is refused at its end; the sink set before is put back after.
class RefusedDocuments {
public:
    explicit RefusedDocuments(int mode = kPrintPrinter)
        : m_mode(mode), m_previous(SetPageSinkFactory(mode, [](int) -> std::unique_ptr<PageSink> {
              return std::make_unique<RefusingPrinter>();
          })) {}
    ~RefusedDocuments() { SetPageSinkFactory(m_mode, m_previous); }
    RefusedDocuments(const RefusedDocuments &) = delete;
    RefusedDocuments &operator=(const RefusedDocuments &) = delete;

private:
    int m_mode;
    PageSinkFactory m_previous;
};

} // namespace doza::test
