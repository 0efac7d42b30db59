#pragma once
// The print of the income-price breakdown list: the ticked rows on "SI_OPT_02.crf", nine a page, with the
// page heading (price point, use class, subcommittee, appraiser) drawn over the form's frame.
#include <QString>

#include "reports/lists/IncomeListRows.h"

namespace doza {

class GridModel;
class ReportPage;
struct SitePrintProgress;

namespace incomelist {

inline constexpr int kRowsPerPage = 9;
inline const QString kIncomeFormName = QStringLiteral("SI_OPT_002");
inline const QString kIncomeFormFile = QStringLiteral("SI_OPT_02.crf");

struct IncomePageHeading {
    PricePoint point;
    int useClass = kUseNone;
    QString subcommittee;
    QString appraiser;
};

// Draws one list row at the next place of the page (the heading first when the page has no row yet) and
// counts it in rowsOnPage.
void DrawIncomeListRow(ReportPage &page, const IncomePageHeading &heading, int &rowsOnPage, const GridModel &grid,
                       int row);

// Prints the ticked rows in one job of the mode (0 printer, 1 preview, 2 PDF to gszPdfPath). False with the
// message when no row is ticked, and without one when the form is missing or the job failed.
bool PrintIncomeList(const GridModel &grid, const IncomePageHeading &heading, int mode, SitePrintProgress &progress);

} // namespace incomelist
} // namespace doza
