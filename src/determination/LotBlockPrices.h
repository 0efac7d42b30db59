#pragma once
// The prices of the lot blocks of the factor-difference list (SI_11) and of the parent/child grid (SI_14):
// each block's standard price and appraised value follow from the parent's standard price, the block's
// area-difference total and its individuality rate, and the lot's three summary rows (evaluated, memo and
// comparison-table prices) are refreshed from the block.
#include <QString>
#include <optional>

namespace doza {

class GridModel;
struct SettingsRecord;

// Mode 2 derives the decided prices (rows 3 and 4 of the block), any other mode the trial prices by the
// comparison table (rows 7 and 8; the parent's block keeps its own). areaFactor is the block's
// area-difference total / 100, 1 when that total is 0. `prices` holds the blocks (SI_11: its factor grid;
// SI_14: its header grid), `summary` the summary grid vaSpread1.
void DeriveBlockPrices(GridModel &prices, GridModel &summary, int block, int mode, double areaFactor);

// The summary rows of the lot of a block from the block's cells: r = ((block − 4) div 4) × 3 + 3.
void FillBlockSummaryRows(const GridModel &prices, GridModel &summary, int block);

// The first column of the block holding a column (5, 9, 13 …).
constexpr int BlockOfColumn(int column) {
    return column - ((column - 1) % 4);
}

// SI_11: group totals, area-difference total and prices of one block (the one holding `column`) or of
// every block, mode 2 the decided column, else the comparison column.
void Kakusa_Recalc_SI_11(GridModel &grid, GridModel &summary, int mode, std::optional<int> column,
                         const SettingsRecord &s);

// SI_14: the prices of the block holding `column`, or of every block up to the header grid's last column.
// The area factor is the header's decided total (mode 2) or the factor grid's comparison total (row 2 of
// column block − 3).
void Kakaku_Recalc_SI_14(GridModel &header, const GridModel &factors, GridModel &summary, int mode,
                         std::optional<int> column);

// SI_14: one difference column's group sums and total, then its lot's prices (decided or comparison mode
// by the column). Nothing for a column that is no difference column.
void Kakusa_Total_SI_14(GridModel &factors, GridModel &header, GridModel &summary, int column, const SettingsRecord &s);

// A value a loader takes over: written, locked and shown in blue.
void Spread_MarkCell(GridModel &grid, int col, int row, const QString &text);

} // namespace doza
