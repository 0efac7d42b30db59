#pragma once
// The price check list ("価格チェック"): every lot of the lot tree with its standard price, individuality rate
// and area difference, read as stored (nothing is recomputed).
namespace doza {

class GridModel;

namespace price_check {
enum Col : int {
    Kubun = 2,
    LotNo = 3,
    LotNo1 = 4,
    LotNo2 = 5,
    UseKind = 6,
    AreaDifference = 7,
    StandardPrice = 8,
    Individuality = 9,
    UnitPrice = 10,
    Area = 11,
    Total = 12,
    OrderKey = 13,
    ParentStandardPrice = 14, // the screen's, after it sorted
    Count = 14,
};
}

// Fills the grid of the price check screen for the open work file (settings record loaded). A missing lot
// tree, register or price-summary file stops with its message and leaves the grid empty (false).
bool BuildReviewList(GridModel &grid);

} // namespace doza
