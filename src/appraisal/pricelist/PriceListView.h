#pragma once
// The price list screen "価格一覧表" without its window: the grid's captions and cell types, the simple and
// advanced sorts with the choices kept in the work folder's "QvSystem.ini", and the lot a screen tab leaves for.
#include <QString>
#include <QStringList>

#include "grid/SortKeys.h"
#include "lots/LotKey.h"

namespace doza {

class GridModel;

inline constexpr int kPriceListTickCol = 1;

// Simple sort: item "親子順", "宅地番号順" or "用途別標準価格", order "昇順" or "降順"; mode 1 is the advanced
// sort by the keys stored for the screen.
using PriceListSort = SimpleSortChoice;

// Captions, widths and cell types of the read-only list (the key columns 24 to 27 are hidden).
void SetUpPriceListGrid(GridModel &grid);

// The stored choices; an absent item or order reads as "親子順" / "昇順", an absent mode as simple. A stored text
// that is no choice is kept as read (the screen's combo then has no choice).
PriceListSort LoadPriceListSort();
void SavePriceListSort(const PriceListSort &sort);

// Sorts every row over every column; true when the 区分 column is to be shown (parent/child order).
bool SortPriceList(GridModel &grid, const PriceListSort &sort);
// The candidates of the advanced-sort dialog: the titles of columns 24, 26, 27, 25, then 6 to 23.
QStringList PriceListSortCandidates(const GridModel &grid);

// The lot a screen tab (0 to 7) leaves for from the row: the row's lot, for the factor tab (5) the nearest
// parent at or above it.
LotKey PriceListTabLot(const GridModel &grid, int row, int tab, const LotKey &municipality);

// The ini file of the screen's choices.
QString PriceListIniFile();

} // namespace doza
