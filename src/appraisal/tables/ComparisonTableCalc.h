#pragma once
// The editor's operations on the comparison table it shows: the matrix filled from the headings' differences
// (ratio or difference form), one triangle mirrored into the other, heading rows inserted and deleted, the
// column headings kept equal to the row titles, and the grid's styles that follow the options. They change
// the working record only; the store writes it.
#include "factors/ComparisonTable.h"

namespace doza {

// Puts the title of row `row` (column 1) into the heading of column row + 2; row 0: every row.
void Set_Midasi(HijunTable &table, int row = 0);

// "[積]の比準表再計算": cell (k, j + 2) = round(((100 + g(j)) / (100 + g(k)) - 1) * 100) for every heading
// pair. A reference heading of -100 leaves its row empty.
void Calc_HJN(HijunTable &table);
// "[差]の比準表再計算": cell (k, j + 2) = round(g(j) - g(k)) on and above the diagonal, then mirrored below.
void Calc_HJN2(HijunTable &table);
// Pattern 1: the cells above the diagonal become the negated mirror of those below it; pattern 2 the
// other way round; any other pattern does nothing.
void Calc_HANTEN(HijunTable &table, int pattern);

// "行挿入" and "行削除" at row r after the question; false when nothing changed (row 0, answer No, or a
// full grid that has no room for another heading). Both refresh the column headings.
bool InsertHjnRow(HijunTable &table, int r);
bool DeleteHjnRow(HijunTable &table, int r);

// The grid styles that follow an option: the title column's input (文字: any text, left-aligned; 数値(未満):
// digits, right-aligned) and the decimals of the difference and matrix columns.
void ApplyHjnOptionStyle(HijunTable &table, HijunTable::Group group, int index);

} // namespace doza
