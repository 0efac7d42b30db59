/*
 * Applies a column table to a grid in one pass, giving each column its caption, width, cell type
 * and lock. The tick test comes before the decimals test, so the tick column becomes a check box
 * whatever its table entry says about decimals.
 */
#include "grid/ListColumns.h"

#include <QString>

#include "grid/GridModel.h"

namespace doza {

void SetUpListColumns(GridModel &grid, const ListColumn *columns, int count, int tickCol) {
    grid.SetMaxCols(count);
    for (int c = 1; c <= count; ++c) {
        const ListColumn &col = columns[c - 1];
        grid.SetText(c, 0, QString::fromUtf16(col.title));
        grid.SetColWidth(c, col.width);
        // Row -1 stands for every row, so the type and lock settings below apply to the whole
        // column.
        const GridBlock cells(c, -1, c, -1);
        if (c == tickCol) {
            grid.SetCellType(cells, kCellTypeCheckBox);
            grid.SetTypeCheckCenter(cells, true);
        } else if (col.decimals >= 0) {
            grid.SetCellType(cells, kCellTypeFloat);
            grid.SetTypeFloatDecimalPlaces(cells, col.decimals);
            grid.SetTypeFloatSeparator(cells, col.separator);
            grid.SetTypeFloatMin(cells, -1e15);
            grid.SetTypeFloatMax(cells, 1e15);
        } else {
            grid.SetCellType(cells, kCellTypeStaticText);
        }
        // Only the tick is the user's: the values come from the lot screens.
        grid.SetLock(cells, c != tickCol);
    }
}

} // namespace doza
