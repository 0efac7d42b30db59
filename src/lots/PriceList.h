#pragma once
// The price list of all lots ("価格一覧表"): every lot of the lot tree recomputed, then listed with its
// register data, memo prices and the prices of its approaches.
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"

namespace doza {

class GridModel;

// Columns of the list (column 1 is the screen's tick column).
namespace price_list {
enum Col : int {
    Kubun = 2,
    LotNo = 3,
    LotNo1 = 4,
    LotNo2 = 5,
    UseKind = 6,
    StandardPrice = 7,
    MemoStandard = 8,
    UnitPrice = 9,
    MemoUnit = 10,
    ComparisonPrice = 11,
    IncomePrice = 12,
    DirectRentReal = 13,
    DirectRentPaid = 14,
    CostPrice = 15,
    PublicPrice = 16,
    BenchmarkPrice = 17,
    Individuality = 18,
    AreaDifference = 19,
    RoutePrice = 20,
    Total = 21,
    Location = 22,
    Area = 23,
    OrderKey = 24,
    UseNo = 25,
    NumberKey = 26,
    SortNo = 27,
    Count = 27,
};
}

// Fills the grid of the price list screen for the open work file (settings record loaded). A missing lot
// tree, register, memo-price or price-summary file stops with its message and leaves the grid empty. Every
// lot's records are recomputed in one save that is kept only when the whole list was built; a database
// failure shows the error box, keeps the records as they were and leaves the grid empty. False then, and
// while a list is already being built. Once the list stands, `tab` receives the parent/child tab of the screen's
// current lot (its lot inputs).
bool BuildPriceList(GridModel &grid, const LotKey &currentLot = {}, ParentChildTab *tab = nullptr);

} // namespace doza
