#pragma once
// The quick table of trial prices ("試算価格早見表") without its window: every lot of the work file recomputed
// through the check chain and listed with the prices its approaches gave, their ratios to the standard price,
// the published points compared with, the road price, the individuality rate and the appraised value.
#include <QString>
#include <functional>

namespace doza {

class GridModel;

// Columns of the table (1 is the tick of the print).
namespace quick_table {
enum Col : int {
    Tick = 1,
    Kubun = 2,
    LotNo = 3,
    LotNo1 = 4,
    LotNo2 = 5,
    UseKind = 6,
    PreviousStandard = 7, // ②
    Standard = 8,         // ①
    ChangeRate = 9,       // ① / ②
    Comparison = 10,      // ③
    ComparisonRatio = 11, // ① / ③
    Income = 12,          // ④
    IncomeRatio = 13,     // ④ / ①
    IncomeMethod = 14,
    Cost = 15,      // ⑤
    CostRatio = 16, // ⑤ / ①
    OfficialNo = 17,
    OfficialNo1 = 18,
    OfficialNo2 = 19,
    Official = 20,      // ⑥
    OfficialRatio = 21, // ⑥ / ①
    BenchmarkNo = 22,
    BenchmarkNo1 = 23,
    BenchmarkNo2 = 24,
    Benchmark = 25,      // ⑦
    BenchmarkRatio = 26, // ⑦ / ①
    RoutePrice = 27,
    Individuality = 28,
    UnitPrice = 29,
    Total = 30,
    Area = 31,
    OrderKey = 32,
    UseNo = 33,
    NumberKey = 34,
    SortNo = 35,
    Count = 35,
};
} // namespace quick_table

inline constexpr const char *kQuickTableForm = "SI_OPT_14";

// Captions, widths, display formats and cell types of the read-only table; the sort-key columns 32 to 35 are
// hidden.
void SetUpQuickTableGrid(GridModel &grid);

// Called after each lot with the lots done and the lots in all.
using QuickTableProgress = std::function<void(int done, int total)>;

// Fills the table for the open work file (settings record loaded): a missing lot tree, register, memo-price
// or price-summary file stops with its message and leaves the table empty. Every lot is recomputed through the
// check chain in one save, kept only when the whole table was built; a database failure shows the error box,
// keeps the records as they were and leaves the table empty. False then, and while a table is being built.
bool BuildQuickTable(GridModel &grid, const QuickTableProgress &progress = {});

// The ratio columns of the row, or of every row for 0: each quotient times 100 to one decimal, half away from
// zero. A ratio whose divisor (or, against ①, whose price) is 0 keeps its cell as it was.
void CalcRatioColumns(GridModel &grid, int row);

} // namespace doza
