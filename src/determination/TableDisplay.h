#pragma once
// "比準表表示...": opens the comparison table behind the factor row under the cursor in the comparison-table
// editor (SI_HJN_1, modal) and refreshes the calling screen's differences when it closes. Shared by the five
// screens that look differences up (SI_09, SI_11, SI_12, SI_14, SI_HOSEI); each builds the call from the
// LookupTarget it already uses for Get_Kakusa and calls DISP_HJN in one line.
#include <QString>
#include <functional>

#include "common/PickList.h"
#include "factors/FactorLookup.h"

class QObject;

namespace doza {

// The number of the row's condition group in the key (条件番号): 5 on the determination and individuality
// screens; on the factor-difference list 1–4 by its row bands (0 outside); on the correction grids the group
// number of the row (1 街路 … 4 行政, 0 for その他 and rows outside the groups).
double TableConditionNo(LookupScreen screen, int row);

// The key of row r as the screen's lookup builds it: 用途区域 and 比準表名 of the target, the row's condition
// group and item, and the two numbers.
HijunTableKey TableDisplayKey(const LookupTarget &target, int row, double useDistrictNo);

// The cell the editor opens on: the standard side's condition and value (its row headings) and the compared
// side's (its column headings), by the active column a. Empty where the screen has no such cell (the list's
// lot columns, the correction grids' first two columns).
struct TableDisplayCell {
    QString standardText, comparedText, standardValue, comparedValue;
};
TableDisplayCell TableDisplayCellOf(const LookupTarget &target, int row, int col);

// The correction screen's refresh after the editor: the factor-item arrays are read again for the use district
// and table name it shows (an edited table may have changed an item's category), and the row's condition cells
// follow the lot's cell (3, row): free text aligned left, or right-aligned for a numeric (数値(未満)) table.
void RefreshCorrectionRowCells(GridModel &grid, int row, const QString &useDistrict, const QString &tableName);

struct TableDisplayCall {
    LookupTarget target;       // the screen's factor grid and lookup (vaSpread2)
    double useDistrictNo = 0;  // 用途区域番号 as the screen shows it
    QObject *caller = nullptr; // the screen, handed to the editor so it can return to it
    // The screen's own totals after the lookup again: SI_09, SI_12 KoseiRitu_Total(1); SI_11 the lot blocks'
    // recalculation; SI_14 the comparison columns' totals and the blocks' prices. Gets the row. Not called on
    // the correction screen, whose activation after the editor looks up and totals every block.
    std::function<void(int row)> afterLookup;
};

// DISP_HJN on the active cell of the target grid: stores the key, opens the editor modally on the cell and, when
// it returns, refreshes: the determination and individuality screens look up the whole grid, the factor list
// and the parent/child grid the row; the correction screen reformats the row (RefreshCorrectionRowCells with
// its Label2(1) and Label2(0) as target.useDistrict and target.tableName). The determination screen stops with
// "該当する比準表はありませんでした" when the row has no use district, condition and item. False when the
// editor was not opened (stopped, or not in this build).
bool DISP_HJN(const TableDisplayCall &call);

} // namespace doza
