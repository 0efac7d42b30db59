#pragma once
// The condition grids of the two kinds the selection dialog serves: row titles in column 1, values in columns
// 2 to 5 (range rows: FROM in 2, TO in 4, unit words in 3 and 5), the selector "を含む"/"を含まない" in column 6
// of the rows that take one.
#include <QString>

namespace doza {

class GridModel;

// Lays the grid out for "取引宅地" (title "取引(宅地)") or "賃貸" (title "賃貸"); values are emptied. Another kind
// leaves the grid as it was. Returns the number of condition rows.
int LayOutConditionGrid(GridModel &grid, const QString &kind);

} // namespace doza
