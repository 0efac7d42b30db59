#pragma once
// The list pages of the 2009 form set: the child summary page that follows a parent's first page, 13 child lots
// a page, and the summary (総括表) pages of summary styles 1 and 2 from the print dialog's summary grid.
#include "reports/appraisal/PageDrawers.h"

namespace doza {

class GridModel;
struct SummaryPrintOptions;
struct SummaryPrintHooks;

// Rows per page of both lists.
inline constexpr int kH21ListRows = 13;

// The number of child lots of the lot being printed (parent key: the work file's municipality and the lot's
// number), and the child summary page k (from 1) of them on "F-1-2.crf". False when no page was drawn.
int H21_ChildLotCount(const LotKey &parent);
bool H21_ChildSummaryPage(const PageDrawCall &call, int k);

// Summary page k (from 1) of summary style 1 or 2: the issuer and conditions blocks (hooks) on page 1 of
// style 1, then the page's rows of the grid. Page 1 of style 2 is the dialog's cover, not drawn here. False
// when "SI_00.MDB" or the form is missing.
bool H21_Summary(const GridModel &printList, const SummaryPrintOptions &options, int k, const SummaryPrintHooks &hooks);

} // namespace doza
