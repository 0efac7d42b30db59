#pragma once
// The lots offered by the call-up list: the parent lots of the open work file with the prices of their
// price-summary rows.
#include <QString>
#include <array>
#include <vector>

namespace doza {

struct LotCallUpRow {
    QString lotNo;                  // 標準宅地番号
    double lotNo1 = 0;              // 標準宅地番号１
    double lotNo2 = 0;              // 標準宅地番号２
    bool hasPrices = false;         // a price-summary row was found
    std::array<double, 8> prices{}; // 比準, 収益, 積算, 公示, 基準, 標準, 鑑定価格, 総額
};

// The price-summary fields in the order of the list's price columns.
const std::array<const char *, 8> &LotCallUpPriceFields();

// SI_00_load without the grid. parentsWithPlacedChildren: the caller is a difference screen, which lists
// each parent that has a child with 位置 above 0 once; otherwise every parent lot. Both in 位置 order.
// Empty when "SI_04.mdb" is missing or cannot be opened.
std::vector<LotCallUpRow> LoadLotCallUpRows(bool parentsWithPlacedChildren);

} // namespace doza
