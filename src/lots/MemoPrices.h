#pragma once
// The memo prices of the lots of a municipality with their free items and the memo-price screen's two
// settings grids ("_M" and "_K" files), and the points whose prices were considered for a lot ("_S" file).
// The screens hand their state in as the records below; the grids are theirs.
#include <QString>
#include <functional>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

// The memo-price screen "メモ価格入力".
struct MemoPriceScreen {
    double headerShikuNo = 0; // the municipality number input of the header
    QString headerShiku;      // and its name
    LotKey memoKey;           // the municipality (and lot) the screen works on
    int gbMemoDirty = 0;      // 1 once the user edited the list
    GridModel *list = nullptr;
    GridModel *itemSettings = nullptr;    // settings grid 0 ("項目設定")
    GridModel *sortSettings = nullptr;    // settings grid 1 ("並替設定")
    std::function<void()> ResetBackColor; // the screen restores its row colours
};

namespace memo_list {
enum Col : int {
    SortNo = 2,
    LotNo = 3,
    LotNo1 = 4,
    LotNo2 = 5,
    ThisStandard = 6,  // 今回標準価格A
    LastStandard = 7,  // 前回標準価格B
    ThisAppraised = 8, // 今回鑑定価格C
    LastAppraised = 9, // 前回鑑定価格D
    Rate1 = 10,
    Rate2 = 11,
    Opinion = 12,
    Bunkakai = 14,
    Appraiser = 15,
    Location = 16,
    UseKind = 17,
    Reserve = 18,
    FreeItem1 = 19, // to FreeItem1 + 9
    Count = 28,
};
}

// The lot of a list row under the screen's municipality.
LotKey MemoRowKey(const LotKey &municipality, const GridModel &list, int row);

// When the screen's municipality changes (and when it opens or reloads): offers to save pending edits of the
// municipality shown, then lists the register's lots of the header's municipality with their memo prices,
// free items and the settings grids.
void SwitchPriceComparisonLot(MemoPriceScreen &screen);
// Saves the list and the settings grids in one transaction and clears the change flag. False when nothing was
// saved (no municipality, an empty list, a failure already shown to the user).
bool SavePriceComparison(MemoPriceScreen &screen);

// The screen of the prices under consideration for one lot ("検討対象価格一覧表"): rows 1 to 20 of its grid.
struct RelatedPointsScreen {
    LotKey lot; // the header
    GridModel *grid = nullptr;
};

namespace related_points {
enum Col : int {
    Kind = 2,
    PrefNo = 3,
    Pref = 4,
    CityNo = 5,
    City = 6,
    PointNo = 7,
    PointNo1 = 8,
    PointNo2 = 9,
    Price = 10,
    Rank = 11,
};
inline constexpr int kRows = 20;
} // namespace related_points

// Fills the rows stored for the header's lot; rows without one stay as they are.
void LoadRelatedPoints(RelatedPointsScreen &screen);
// Stores all twenty rows for the header's lot in one transaction. False after a failure shown to the user.
bool SaveRelatedPoints(RelatedPointsScreen &screen);

} // namespace doza
