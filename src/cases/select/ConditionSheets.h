#pragma once
// The condition grid of a case kind as the extraction-condition screen designs it (cases/conditions), for the
// screens that embed one: row titles in column 1, values in columns 2 to 5 (range rows: FROM in 2, TO in 4,
// unit words in 3 and 5), the selector "を含む"/"を含まない" in column 6 of the rows that take one.
#include <QString>

namespace doza {

class GridModel;

// Lays the grid out for a kind with a condition grid ("取引宅地" titled "取引(宅地)", "賃貸" titled "賃貸", …);
// values are emptied. A kind without one leaves the grid as it was and gives 0. Returns the number of rows.
int LayOutConditionGrid(GridModel &grid, const QString &kind);

} // namespace doza
