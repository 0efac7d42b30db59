#pragma once
// Column layouts of the list screens kept in "Vovov.ini" of the program folder (hidden flag and width of
// every column, under a key prefix that names the grid), and the tick-all / none / invert of a check-box
// column.
#include <QString>

namespace doza {

class GridModel;

// Writes prefix + "_MaxCols" and prefix + "_Col" + n = "1" or "0" (hidden or shown), ",", the width, for the
// columns from `firstCol` on.
void Grid_SaveColumns(GridModel &grid, const QString &section, const QString &keyPrefix, int firstCol = 1);
// Restores hidden flags and widths of the columns from `firstCol` on when the saved column count equals the grid's.
void Grid_LoadColumns(GridModel &grid, const QString &section, const QString &keyPrefix, int firstCol = 1);
// 1 ticks every row that is not hidden, 2 clears every row, 3 inverts every row; others do nothing.
void Grid_CheckColumn(GridModel &grid, int action, int column);

} // namespace doza
