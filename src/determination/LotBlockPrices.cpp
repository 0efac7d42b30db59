/*
 * Recomputes lot prices from the parent's standard price and refreshes the summary grid. The
 * recalculation entry points first settle the area-difference total, then call DeriveBlockPrices
 * for each chosen block, which ends by filling that lot's summary rows. The grids hold all the
 * state: results are written as text and read back by the next step, so the order of the steps
 * matters.
 */
#include "determination/LotBlockPrices.h"

#include <vector>

#include "common/Rounding.h"
#include "determination/RateCombination.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kStandard = 3, kAppraised = 4, kMemoStandard = 5, kMemoAppraised = 6, kTrialStandard = 7,
              kTrialAppraised = 8;
// Columns for the first constant, rows for the second. Row 8 is shared: the trial appraised value
// is in the block's first column, the area totals two and three columns further on.
constexpr int kParentBlock = 5, kAreaTotalRow = 8;
constexpr long kBlue = 0xFF0000; // the grid's colour notation (BGR)

double Cell(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

// 95 becomes 0.95. An empty total reads as 0 and counts as no difference, since a factor of 0
// would wipe out the price.
double FactorOf(double total) {
    return total == 0 ? 1 : total / 100;
}

QString Whole(double v) {
    return VbFormat(v, QStringLiteral("#"));
}
QString OneDecimal(double v) {
    return VbFormat(v, QStringLiteral("#.0"));
}

// A column picks just its own block, so 7 gives 5 and 10 gives 9. Without one, the parent's block
// comes first, ahead of the children that read its price.
std::vector<int> Blocks(const GridModel &grid, std::optional<int> column) {
    if (column)
        return {BlockOfColumn(*column)};
    std::vector<int> blocks;
    for (int d = kParentBlock; d <= grid.MaxCols(); d += 4)
        blocks.push_back(d);
    return blocks;
}

} // namespace

void DeriveBlockPrices(GridModel &prices, GridModel &summary, int d, int mode, double areaFactor) {
    // The decided individuality rate is used in both modes, for the trial prices too.
    const double individuality = FactorOf(Cell(prices, d + 2, 3));
    const double parent = Cell(prices, kParentBlock, kStandard);
    const double standard = RoundByMethodName(parent * areaFactor, 1);
    // Builds on the already rounded standard price. With a parent price of 100000, a factor of
    // 0.95 and a rate of 102 this is 95000 × 1.02 = 96900 before rounding.
    const double appraised = RoundByMethodName(standard * individuality, 2);
    if (mode == 2) {
        prices.SetText(d, kStandard, OneDecimal(standard));
        prices.SetText(d, kAppraised, OneDecimal(appraised));
    } else if (d != kParentBlock) {
        prices.SetText(d, kTrialStandard, OneDecimal(standard));
        prices.SetText(d, kTrialAppraised, OneDecimal(appraised));
    }
    // Comes last because it reads back the cells just written.
    FillBlockSummaryRows(prices, summary, d);
}

void FillBlockSummaryRows(const GridModel &prices, GridModel &summary, int d) {
    // Block 5 gives row 3, block 9 row 6 and block 13 row 9.
    const int r = (d - 4) / 4 * 3 + 3;
    summary.SetText(3, r, Whole(Cell(prices, kParentBlock, kStandard)));
    summary.SetText(4, r, OneDecimal(Cell(prices, d + 2, kAreaTotalRow)));
    summary.SetText(4, r + 2, OneDecimal(Cell(prices, d + 3, kAreaTotalRow)));
    summary.SetText(5, r, Whole(Cell(prices, d, kStandard)));
    summary.SetText(5, r + 1, Whole(Cell(prices, d, kMemoStandard)));
    summary.SetText(5, r + 2, Whole(Cell(prices, d, kTrialStandard)));
    summary.SetText(6, r, OneDecimal(Cell(prices, d + 2, 3)));
    // The area is read from the lot's second summary row, so it must be there before the amounts
    // in column 7 are computed.
    const double area = Cell(summary, 2, r + 1);
    const int appraisedRows[] = {kAppraised, kMemoAppraised, kTrialAppraised};
    for (int k = 0; k < 3; ++k) {
        const double appraised = Cell(prices, d, appraisedRows[k]);
        summary.SetText(8, r + k, Whole(appraised));
        summary.SetText(7, r + k, Whole(RoundByMethodName(appraised * area, 3)));
    }
}

void Kakusa_Recalc_SI_11(GridModel &grid, GridModel &summary, int mode, std::optional<int> column,
                         const SettingsRecord &s) {
    // The group recalculation must come first, since the loop reads the area total from row 8.
    RecalcFactorListGroups(grid, mode, column, s);
    for (int d : Blocks(grid, column)) {
        const int o = d + (mode == 2 ? 2 : 3);
        DeriveBlockPrices(grid, summary, d, mode, FactorOf(Cell(grid, o, kAreaTotalRow)));
    }
}

void Kakaku_Recalc_SI_14(GridModel &header, const GridModel &factors, GridModel &summary, int mode,
                         std::optional<int> column) {
    for (int d : Blocks(header, column)) {
        // The factor grid's columns lie three to the left: header block 9 takes its comparison
        // total from factor column 6.
        const double total = mode == 2 ? Cell(header, d + 2, kAreaTotalRow) : Cell(factors, d - 3, 2);
        DeriveBlockPrices(header, summary, d, mode, FactorOf(total));
    }
}

void Kakusa_Total_SI_14(GridModel &factors, GridModel &header, GridModel &summary, int column,
                        const SettingsRecord &s) {
    if (!TotalParentChildColumn(factors, header, column, s))
        return;
    // Columns 5, 9 and so on hold decided rates. Adding 6 leads to the lot's header block: factor
    // columns 5 and 6 become 11 and 12, both in block 9.
    const bool decided = column % 4 == 1;
    Kakaku_Recalc_SI_14(header, factors, summary, decided ? 2 : 1, column + 6);
}

void Spread_MarkCell(GridModel &grid, int col, int row, const QString &text) {
    grid.SetText(col, row, text);
    grid.SetLock(GridBlock(col, row), true);
    grid.SetForeColor(GridBlock(col, row), kBlue);
}

} // namespace doza
