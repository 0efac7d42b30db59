#pragma once
// The area-difference breakdown of one approach of the lot being printed: per adopted source (transaction case
// slot, the cost approach's land, the official and benchmark points) the totals of the five condition groups
// and, for the points on 補足1, the factor items of each group. Read from the lot's area-difference grid
// (サブテーブル, № 2) as the approach screens saved it; nothing is recomputed.
#include "lots/LotKey.h"
#include "reports/pages/PageFrame.h"

#include <QString>
#include <array>

namespace doza {

// The report's factor-item tables of the lot's use district, by grid row 0 to 83 (the comparison-item block
// fills them before a mode-2 matrix). Kept apart from the approach screens' arrays so that printing never
// changes what an open screen shows.
struct ReportFactorItems {
    static constexpr int kRows = 84;
    std::array<QString, kRows> gaszFactorItemNames; // 項目名
    std::array<QString, kRows> gaFactorItemName;    // 比準項目
    std::array<QString, kRows> gaFactorItemMethod;  // 比準方法
    std::array<int, kRows> gaFactorItemCategory{};  // カテゴリー of the comparison table
    std::array<int, kRows> gaFactorItemFlag{};      // the lot's per-row flag (grid column 2)
    void Clear();
};
ReportFactorItems &reportFactorItems();

// Grid rows of the five condition groups: the header row holds the group total, the rows after it the items.
struct AreaConditionGroup {
    int header;
    int lastItem;
    const char16_t *word; // of the field names: "取引-地域-" + word + n
};
const std::array<AreaConditionGroup, 5> &ConditionGroups();

// The cell (列, 行) of the lot's area-difference grid in an open table-type recordset on サブテーブル; 0 when
// the row is missing.
double AreaGridValue(Recordset &grid, const LotKey &lot, int column, int row);

// sourceKind 1 transaction cases (SI_05.MDB), 3 cost approach (SI_07.MDB), 4 published points (SI_08.MDB);
// any other kind draws nothing. mode 1 group totals, 2 totals under "-率合計" and the factor-item lists.
void DrawAreaDiffMatrix(PageContext &ctx, const LotKey &lot, int sourceKind, int mode);

} // namespace doza
