#pragma once
// The area-difference breakdown list: the lots of the work file's lot setting ("SI_04.MDB") in a 17-column
// grid, the layouts ticked per lot, and the print of every ticked layout of every lot in one job. The screen
// SI_OPT_003 shows the grid; everything here works on the grid model alone.
#include <QString>

namespace doza {

class GridModel;
struct SitePrintProgress;

namespace areadifflist {

inline constexpr int kCols = 17;
inline constexpr int kColTick = 1, kColUntick = 2;
inline constexpr int kColLotNo = 3, kColLotNo1 = 4, kColLotNo2 = 5;
inline constexpr int kFirstCheck = 6, kLastCheck = 11; // 取引事例 … 親子格差
inline constexpr int kColCityNo = 12, kColCity = 13, kColOrder = 14;
inline constexpr int kColParent = 15, kColParent1 = 16, kColParent2 = 17;

// Columns, headers and the check cells of columns 6 to 11; no rows.
void SetUpGrid(GridModel &grid);
// Fills the grid from "SI_04.MDB" of the work folder: every lot in parent/child order under the group
// evaluation setting, else the parent lots by 位置. False (with the message) when the file or, parents only,
// any parent lot is missing.
bool LoadData(GridModel &grid);
// Writes "1" or "0" into the check cells of columns first to last (clipped to 6 to 11) of the rows.
void SetChecks(GridModel &grid, int firstRow, int lastRow, int firstCol, int lastCol, bool on);
// A click on the cell: column 1 ticks the row's layouts, column 2 clears them; other cells and the header
// row do nothing.
void ClickCell(GridModel &grid, int col, int row);
// The ticked cells of columns 6 to 11.
int CountTicks(const GridModel &grid);
// Prints every ticked layout, row after row and left to right, in one job of the mode (0 printer, 1 preview,
// 2 PDF with its path set); the print settings are those of formName. False when nothing was ticked (said).
bool PrintTicked(GridModel &grid, int mode, const QString &formName, SitePrintProgress &progress);

} // namespace areadifflist
} // namespace doza
