#pragma once
// The sorts of the quick table of trial prices: the simple sort by one of three orders, the advanced sort by
// the keys stored for the screen, and the choice between them, all kept in "QvSystem.ini" of the work folder
// (sections "並べ替え区分", "簡易並べ替え項目", "簡易並べ替え順" and "Sort(SI_OPT_14)", key SI_OPT_14).
#include <QString>
#include <QStringList>

#include "grid/SortKeys.h"

namespace doza {

class GridModel;

// mode 0 the simple sort by item ("親子順", "宅地番号順", "用途別標準価格") and order ("昇順", "降順"), 1 the
// advanced sort.
using QuickTableSort = SimpleSortChoice;

QString QuickTableSortFile();
// The stored choice: an empty mode, item or order reads as simple, "親子順", "昇順"; a mode other than 1 is the
// simple sort; a stored text that is no choice is kept as read (the screen's combo then has no choice).
QuickTableSort LoadQuickTableSort();
void SaveQuickTableSort(const QuickTableSort &sort);

// Sorts every row over every column by the choice (the advanced sort by the stored keys); an item that is no
// choice sorts nothing. Shows column 2 (width 5) for the parent/child order, else hides it; true when shown.
bool ApplyQuickTableSort(GridModel &grid, const QuickTableSort &sort);
// The advanced sort alone: the stored keys mapped to columns by caption without blanks (keys without a
// column are left out), over rows 1 to the last (a closing row headed "*" stays last).
bool ApplyAdvancedSort(GridModel &grid);

// The items of the advanced-sort dialog: the captions of columns 32, 34, 35 and 33, then of 6 to 31 without
// their half-width and full-width blanks.
QStringList QuickTableSortItems(const GridModel &grid);

} // namespace doza
