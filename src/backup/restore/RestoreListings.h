#pragma once
// The candidate grids of the restore screens and the listings of the masters that are not case cards:
// comparison tables, factor-item sets, points and the area-factor entries of transaction cases. A listing
// walks the backup's text file record by record and puts the identifying items of each into one row; it
// writes no database. Column 1 is the tick, the last column the record's place in the file (読込順).
#include <QString>

namespace doza {

class GridModel;

// Column count, headings, widths and cell types of vaSpread1(index); the rows are left empty.
void LayOutRestoreGrid(GridModel &grid, int index, bool zipScreen);

// The listings: the number of rows listed. 0 when the file names no record: the master's current key is
// cleared, as for an empty listing, and the caller says "対象データが存在しません！". A file that ends inside a
// record throws TableTextError with the whole records read before it listed.
int LOAD_HJN(GridModel &grid, const QString &path);
// kind 1 to 4. The folder screen lists only the older tags the kind had; the ZIP screen every tag from "H11".
int LOAD_YOU(GridModel &grid, int kind, const QString &path, bool zipScreen);
int LOAD_KJN(GridModel &grid, const QString &path);
int LOAD_SI_OPT_008(GridModel &grid, const QString &path);

// 1, 2, 3 … into the last column in the current row order.
void RenumberReadOrder(GridModel &grid);
// The display orders of Combo1 ("読込順", "管理番号順" …) on the grid of vaSpread1(index).
void SortRestoreGrid(GridModel &grid, int index, const QString &order);
// The orders the box offers: "読込順" and, for case kinds, five more.
QStringList RestoreOrders(bool caseKind);

bool RowTicked(const GridModel &grid, int row);
void SetRowTick(GridModel &grid, int row, bool on);
int TickedRowCount(const GridModel &grid);
// 全印On: every row that is not hidden; 全印Oｆｆ: every row.
void TickShownRows(GridModel &grid);
void ClearTicks(GridModel &grid);
// Every row from `from` to `to`; nothing when `to` lies above `from`.
void TickRowRange(GridModel &grid, int from, int to);

} // namespace doza
