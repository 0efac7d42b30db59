#pragma once
// The check-list builder of the report review: builds the pages of the ticked lists one after the other, then
// sends them to the printer, a PDF file or the preview through the report print job.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "appraisal/review/ReviewOptions.h"
#include "reports/output/ReportForm.h"

namespace doza {

class GridModel;

// What a list builder gets: the thresholds of the review screen, the scratch grid, the status line and the
// pages built so far (it appends its own).
struct ReviewListRun {
    const ReviewOptions &options;
    GridModel &work;
    std::function<void(const QString &)> status;
    std::vector<ReportPage> &pages;
};
// Builds one list; false when it could not be built (the builder has not told the user).
using ReviewListBuilder = std::function<bool(ReviewListRun &)>;
// Installs the builder of list 0 to 4; returns the previous one. A list without a builder adds no page.
ReviewListBuilder SetReviewListBuilder(int flag, ReviewListBuilder builder);

// The list names as the status line and the error box give them.
QString ReviewListTitle(int flag);

class ClsPrint {
public:
    QString OutputPrinterName; // empty: the default printer
    int PaperBin = 0;
    QString PaperBinName;
    QString PaperSize; // "A4" or empty, "A3", "B4", "B5", "はがき"
    int PaperScale = 100;

    // Builds the flagged lists in the order 0 to 4; the path is not used. The first list that fails is named in
    // an error box and no further list is built. Returns 0.
    int CreateCrForm(const std::array<bool, kReviewListCount> &flags, const QString &path, const ReviewOptions &options,
                     GridModel &work, const std::function<void(const QString &)> &status);
    // Prints the built pages (pdf: into printJob().gszPdfPath, then offers to open the file). False after an
    // error.
    bool PrintAll(bool pdf);
    // Shows the built pages in the preview; nothing when there is none.
    void PreviewAll();
    void DestroyCrForm();

    const std::vector<ReportPage> &pages() const { return m_pages; }

private:
    bool output(int mode);

    std::vector<ReportPage> m_pages;
};

} // namespace doza
