#pragma once
// Column layouts of the list screens kept in "Vovov.ini" of the program folder (hidden flag and width of
// every column, under a key prefix that names the grid), and the tick-all / none / invert of a check-box
// column, and which rows of a list a tick column marks.
#include <QString>
#include <vector>

namespace doza {

class GridModel;

// Writes prefix + "_MaxCols" and prefix + "_Col" + n = "1" or "0" (hidden or shown), ",", the width, for the
// columns from `firstCol` on ("MaxCols" and "Col" + n without a prefix), into `file` (empty: the program
// folder's "Vovov.ini").
void Grid_SaveColumns(GridModel &grid, const QString &section, const QString &keyPrefix, int firstCol = 1,
                      const QString &file = QString());
// Restores hidden flags and widths of the columns from `firstCol` on when the saved column count equals the grid's.
void Grid_LoadColumns(GridModel &grid, const QString &section, const QString &keyPrefix, int firstCol = 1,
                      const QString &file = QString());
// 1 ticks every row that is not hidden, 2 clears every row, 3 inverts every row; others do nothing.
void Grid_CheckColumn(GridModel &grid, int action, int column);

// A list row is ticked when the leading number of its cell in `column` is not 0 (an empty cell reads 0).
bool IsListRowTicked(const GridModel &list, int row, int column = 1);
// The ticked rows of the list, top to bottom.
std::vector<int> TickedRows(const GridModel &list, int column = 1);

} // namespace doza
