#pragma once
// The balance review table (地域格差バランス検討表): the ticked rows of a balance screen's target grid drawn as
// text lines on "SI_OPT_10.crf" (transaction cases) or "SI_OPT_11.crf" (indirect-method cases), 27 a page.
#include <QString>

#include "reports/appraisal/SitePrintProgress.h"
#include "reports/arealists/BalanceReview.h"

namespace doza {

class GridModel;
class ReportPage;

inline constexpr int kBalanceLinesPerPage = 27;

QString BalanceFormFile(BalanceKind kind);

// One printed line (and, on line 1, the page header) from the target-grid row.
void BalanceLine_T01(const GridModel &targets, ReportPage &page, int pageNo, int row, int line);
void BalanceLine_S02(const GridModel &targets, ReportPage &page, int pageNo, int row, int line);

// Prints the ticked target rows in the mode (0 printer, 1 preview, 2 PDF to gszPdfPath). Nothing without a
// ticked row (after the message) or without the form (silently).
void BalancePRN_MAIN(BalanceKind kind, const GridModel &targets, int mode, SitePrintProgress &progress);

} // namespace doza
