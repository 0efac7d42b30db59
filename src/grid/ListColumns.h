#pragma once
// The captions and cell types of a read-only list grid whose columns stand in a table: one tick column the
// user may change, number columns of fixed decimals and text columns, every other cell locked.
namespace doza {

class GridModel;

struct ListColumn {
    const char16_t *title;
    double width;
    int decimals;          // -1: text
    bool separator = true; // thousands separators of a number column
};

// Sets the grid to `count` columns, column c (1 to count) from columns[c - 1]; a number column's range is ±1e15.
void SetUpListColumns(GridModel &grid, const ListColumn *columns, int count, int tickCol);

} // namespace doza
