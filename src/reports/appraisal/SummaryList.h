#pragma once
// The site list of the summary tab of the report print dialog (its grid vaSpread3) and the print list
// (vaSpread4) that the summary sheet prints: how both are filled and ordered, and how many pages they make.
// The dialog hands its grids and options in; nothing here knows the dialog.
#include <QString>
#include <vector>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

// Columns of the summary list; the print list has columns 1 to 8 of it.
enum SummaryColumn : int {
    kSokCityNo = 1,   // 市区町村 (number)
    kSokCity = 2,     // 市区町村名
    kSokLotNo = 3,    // 宅地
    kSokNo1 = 4,      // 番 (blank when 0)
    kSokNo2 = 5,      // 号 (blank when 0)
    kSokParent = 6,   // 親子: 1 = parent site
    kSokTreeCode = 7, // 親子コード: sort key of the parent/child order
    kSokSiteCode = 8, // 標宅コード: sort key of the number order
    kSokMark = 9,     // 印: group mark
};
inline constexpr int kSummaryListCols = 9;
inline constexpr int kPrintListCols = 8;

// Summary styles (StyleVariant): 1 and 2 print the 2009 form set, 3, 6 and 7 the current one; the others
// print nothing from the summary tab.
bool IsH21SummaryStyle(int style);
bool IsCurrentSummaryStyle(int style);

// Page count of a summary sheet of n rows; tenRows is the "10行" option of the current form set.
int SummaryPageCount(int style, bool tenRows, int rows);

// The print-list rows (1-based, inclusive) that list page `page` shows; first > last when none.
struct SummaryRowRange {
    int first = 1;
    int last = 0;
};
SummaryRowRange SummaryPageRows(int style, bool tenRows, int page, int rowCount);

// The three page inputs of the summary tab: from, to and the shown maximum, each limited to N.
struct SummaryPageRange {
    int from = 1;
    int to = 1;
    int max = 1;
};
SummaryPageRange FullPageRange(int pageCount);

// Headers and cell types of the two grids (the summary list's mark column is a check box).
void SetupSummaryListGrid(GridModel &summary);
void SetupPrintListGrid(GridModel &print);

// Fills the summary list. The current form set takes the dialog's site list as it stands; the 2009 set reads
// the parent/child setting and the register of the open work file and sorts by `summaryOrder` (0 tree
// order, 1 number order). False when a database was missing (the message has been shown and the list is
// empty): the group choice is then not refreshed.
bool LoadSummaryList(GridModel &summary, int style, int summaryOrder, const std::vector<LotKey> &siteList);

// The key of row `row` of a grid with the list's columns 1 to 5.
LotKey SummaryRowKey(const GridModel &grid, int row);

} // namespace doza
