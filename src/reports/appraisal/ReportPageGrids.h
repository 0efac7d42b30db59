#pragma once
// The two grids of the report print dialog with the same rows and columns: the site grid vaSpread1 (one tick box
// per report page) and the page-number grid vaSpread2 (the page number of each page). Row 0 holds the page
// titles; rows 1 to N the sites. These are the cell operations the site list, the page lists and the print run
// share.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

inline constexpr int kColRowOn = 1, kColRowOff = 2, kColLotNo = 3, kColLotNo1 = 4, kColLotNo2 = 5, kFirstPageCol = 6,
                     kLastPageCol = 20, kColCityNo = 21, kColCity = 22, kPageGridCols = 22;
inline constexpr long kCurrentRowBack = 0xFFFFC0L;  // RGB(192, 255, 255)
inline constexpr long kParentRowColour = 0x000080L; // RGB(128, 0, 0)
inline constexpr long kRedNumber = 0x0000FFL;       // RGB(255, 0, 0)
inline constexpr long kBlackNumber = 0x000000L;

// Empties the grid and gives it the 22 columns and no rows.
void InitPageGrid(GridModel &grid);
// The column before the two key columns at the end.
int LastPageColumn(const GridModel &grid);
// Appends a site row with its key (number cells only when not 0, 番号２ also when `zeroNo2`).
int AddSiteRow(GridModel &grid, const LotKey &key, bool zeroNo2);
LotKey SiteRowKey(const GridModel &grid, int row);

// A block of static cells with empty text; one cell when the last column and last row are both 0.
void Set_CellStatic(GridModel &grid, int col, int row, int col2, int row2);
// A centred tick box without caption, unticked.
void Set_CellCheck(GridModel &grid, int col, int row);
bool IsTickBox(const GridModel &grid, int col, int row);
bool IsTicked(const GridModel &grid, int col, int row);

// The page column whose title is exactly `title`; 0 when none.
int PageColumnOf(const GridModel &grid, const QString &title);

// The row whose key equals the current site (numbers compared as numbers, texts right-trimmed); 0 when the site is
// empty or has no row.
int Find_CurrentRow(const GridModel &grid, const LotKey &current);
// Light cyan back colour on the whole row of both grids; nothing for row 0.
void Mark_CurrentRow(GridModel &sites, GridModel &pages, int row);

// Tick value of one page column in one row, or in every row when `row` is 0 (tick boxes only).
void Check_Column(GridModel &sites, int col, int value, int row);
// Every page of a row (the row buttons ON and OFF), of every row (全ON / 全OFF, row 0), or of the columns of the
// grid's selected block in every row (列選択On / 列選択OFF).
void Check_Row(GridModel &sites, int row, int value);
void Check_Selection(GridModel &sites, int value);
// Ticks the pages of the row whose titles are named in the comma-separated list; nothing for row 0 or an empty list.
void Check_PresetPages(GridModel &sites, int row, const QString &presetPages);

// Empties the page-number cells of every page column in every row.
void ClearPageNumbers(GridModel &pages);
// Enter in the page-number grid: the next column of the row, or column 6 of the next row when the next column
// lies beyond column 19 or has no title. Returns the new active cell's column.
void PageNumberEnter(GridModel &pages);

} // namespace doza
