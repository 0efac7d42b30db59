#pragma once
// The lot picker's list: every lot of the lot tree that does not use the direct income method yet, with its
// use, location, prices, income method and area; sorted simply or by the advanced keys kept per work file.
#include <QString>
#include <QStringList>
#include <vector>

#include "grid/SortKeys.h"

namespace doza {

class GridModel;
struct GridSortKey;

enum PickerColumn : int {
    kPickMark = 1,      // check, "1" marked
    kPickParent = 2,    // 区分: "主" for a parent
    kPickLotNo = 3,     // 標準宅地番号
    kPickLotNo1 = 4,    // 標準宅地番号１ (empty when 0)
    kPickLotNo2 = 5,    // 標準宅地番号２ (empty when 0 unless zero is printed)
    kPickUse = 6,       // 用途区分
    kPickLocation = 7,  // 所在地番
    kPickPrice = 8,     // 標準価格
    kPickIncomeWay = 9, // 収益区分
    kPickIncome = 10,   // 収益価格
    kPickArea = 11,     // 地積 or 対象規模
    kPickOrder = 12,    // 親子: the tree order key
    kPickUseNo = 13,    // 用途区分№
    kPickLotKey = 14,   // 標準宅地番号 sort key
    kPickSeiri = 15,    // 整理番号
};
inline constexpr int kPickerCols = 15;

// Headings, cell types and locks of the picker grid.
void SetupPickerGrid(GridModel &grid);
// LoadPickerList: empties the grid and fills one row per listed lot. False after the message of a missing
// lot tree, register or price summary.
bool LoadPickerList(GridModel &grid);

// The simple sorts: "親子順", "宅地番号順", "用途別標準価格" with "昇順" or "降順". Shows column 2 after the
// parent/child order only.
void SimplePickerSort(GridModel &grid, const QString &item, const QString &order);

// The advanced keys of [Sort(SI_02_Select)] in the work folder's "QvSystem.ini" (the file, and its keys).
QString PickerSortFile();
std::vector<SortKeyName> ReadPickerSortKeys();
void WritePickerSortKeys(const std::vector<SortKeyName> &keys);
// Sorts by the keys whose heading (blanks removed) names a column; the others are skipped.
void AdvancedPickerSort(GridModel &grid, const std::vector<SortKeyName> &keys);
// The candidate headings of the sort dialog, in its order.
QStringList PickerSortCandidates();

// The three options of the picker ([並べ替え区分], [簡易並べ替え項目], [簡易並べ替え順], key SI_02_Select).
struct PickerOptions {
    QString mode; // "0" simple, "1" advanced, as stored (empty when missing)
    QString item;
    QString order;
};
PickerOptions ReadPickerOptions();
void WritePickerOptions(const PickerOptions &options);

} // namespace doza
