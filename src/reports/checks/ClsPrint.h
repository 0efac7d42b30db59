#pragma once
// The check-list builder of the report review: builds the pages of the ticked lists one after the other, then
// sends them to the printer, a PDF file or the preview through the report print job.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "reports/checks/CheckListFrame.h"
#include "reports/checks/ReviewOptions.h"
#include "reports/output/ReportForm.h"

class QPainter;

namespace doza {

class GridModel;
struct LotKey;

// What a replacement list builder gets: the thresholds of the review screen, the scratch grid, the status line
// and the pages it builds.
struct ReviewListRun {
    const ReviewOptions &options;
    GridModel &work;
    std::function<void(const QString &)> status;
    std::vector<ReportPage> &pages;
};
// Builds one list; false when it could not be built (the builder has not told the user).
using ReviewListBuilder = std::function<bool(ReviewListRun &)>;
// Tests: installs a builder in place of the list's own one (none: the list's own again); returns the previous.
ReviewListBuilder SetReviewListBuilder(int flag, ReviewListBuilder builder);

// The list names as the status line and the error box give them.
QString ReviewListTitle(int flag);

class ClsPrint {
public:
    QString OutputPrinterName; // empty: the default printer
    int PaperBin = 0;
    QString PaperBinName;
    QString PaperSize; // kept only: every page prints on the paper of its own form
    int PaperScale = 100;
    double PaperStartX = 0; // mm, the preview's start offsets
    double PaperStartY = 0;

    // Builds the flagged lists in the order 0 to 4; the path is not used. The lists keep what they have built
    // when they meet an error; a list that still fails is named in an error box, its pages are dropped and no
    // further list is built. Returns true when every flagged list was built.
    bool CreateCrForm(const std::array<bool, kReviewListCount> &flags, const QString &path,
                      const ReviewOptions &options, GridModel &work,
                      const std::function<void(const QString &)> &status);
    // Prints the built pages as one document (pdf: into printJob().gszPdfPath, then offers to open the file).
    // False after an error.
    bool PrintAll(bool pdf);
    // Shows the built pages in the preview; nothing when there is none.
    bool PreviewAll();
    // Prints the page (from 1) as a document of its own on the default printer.
    bool PrintSingle(int page);
    // Draws the page (from 1) in portrait onto the painter's device.
    void DrawPicture(int page, QPainter &painter) const;
    void DestroyCrForm();

    int GetAllPage() const { return int(m_pages.pages().size()); }
    // 1 portrait, 2 landscape; 1 for a page that does not exist.
    int GetPaperDirect(int page) const;
    int OyaKo_Check(Database &si04, const LotKey &key) const { return doza::OyaKo_Check(si04, key); }

    const std::vector<ReportPage> &pages() const { return m_pages.pages(); }

private:
    bool output(int mode);
    const ReportPage *page(int number) const;

    CheckPages m_pages;
};

} // namespace doza
