#pragma once
// Printing the summary sheet of the report print dialog: pages from..to of the print list to the printer,
// the preview or a PDF file, the header page drawn here and the list pages by the summary page drawers.
// The dialog passes its print list and the states of its controls; the blocks and the report key that live
// with other pages come in as hooks.
#include <QString>
#include <functional>
#include <optional>

#include "lots/LotKey.h"
#include "reports/appraisal/SummaryPrintOptions.h"

namespace doza {

class GridModel;
class ReportPage;

// The header page forms of the two form sets, and the list page form of a style.
QString SummaryHeaderForm(int style);
QString SummaryListForm(int style, bool tenRows, int page);

// Prints the pages; styles other than 1, 2, 3, 6 and 7 print nothing. False when nothing could be printed
// because a form was missing (the run stops without a message).
bool PrintSummarySheet(const GridModel &printList, const SummaryPrintOptions &options,
                       const SummaryPrintHooks &hooks = {});

// Draws list page `page` of the print list (2009 and current sets); false when SI_00.MDB or the form is
// missing. `pageNumber` 0 leaves the page number out (the current set always numbers its list pages).
bool DrawSummaryListPage(const GridModel &printList, const SummaryPrintOptions &options, int page, int pageNumber,
                         const SummaryPrintHooks &hooks = {});

// Summary page n (2 or more) of the current form set: rows rows-per-page x (n - 2) + 1 onwards of the print
// list, each on its own fields ("宅地<i>-1" .. "鑑定価格<i>"). The page number n is written when a marker is given
// (and hidden, still written, under "ページ番号を印刷しない"). False when SI_00.MDB or the form is missing.
bool H24_Summary(const GridModel &printList, const SummaryPrintOptions &options, int page,
                 std::optional<int> pageNumberMarker);

} // namespace doza
