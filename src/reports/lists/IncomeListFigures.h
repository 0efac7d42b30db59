#pragma once
// The income-price breakdown list "収益価格算定内訳一覧表": its 33 grid columns, and the four figures of a row
// derived from the case figures in the same row. Nothing derived is stored; it is worked out again whenever
// the list is read or a row is confirmed.
#include <QString>

namespace doza {

class GridModel;

namespace incomelist {

inline constexpr int kCols = 33;
inline constexpr int kColTick = 1, kColUse = 2;
inline constexpr int kColLotNo = 3, kColLotNo1 = 4, kColLotNo2 = 5;
inline constexpr int kColArea = 6, kColFloorArea = 7, kColEffectiveArea = 8;
inline constexpr int kColActualStructure = 9, kColActualFloors = 10, kColActualBasement = 11;
inline constexpr int kColAssumedStructure = 12, kColAssumedFloors = 13, kColAssumedBasement = 14;
inline constexpr int kColRatio = 15, kColFulfilment = 16, kColLettable = 17;
inline constexpr int kColGrossIncome = 18, kColExpenses = 19, kColStandardRent = 20, kColAverageRent = 21;
inline constexpr int kColExpenseRatio = 22, kColBaseYield = 23, kColRentChange = 24, kColInvestment = 25;
inline constexpr int kColIncomePrice = 26, kColIncomePerArea = 27, kColIncomePerRatio = 28;
inline constexpr int kColExpected = 29, kColExpectedShare = 30;
inline constexpr int kColKanri1 = 31, kColKanri2 = 32, kColCity = 33;

// The case figures a row's derived figures come from (each the leading number of its cell, empty as 0).
struct FigureInputs {
    double area = 0;          // A, "地積(㎡)"
    double floorArea = 0;     // F, "延床面積(㎡)"
    double effectiveArea = 0; // E, "有効面積(㎡)"
    double ratio = 0;         // R, "基準容積率" (percent)
    double grossIncome = 0;   // G, "総収益 (円)" a year
    double incomePerArea = 0; // P, "収益価格(円／㎡)"
    double expected = 0;      // M, "鑑定見込価格"
};

struct RowFigures {
    double fulfilment = 0;     // "※1容積充足率"
    double averageRent = 0;    // "※3平均実質賃料"
    double incomePerRatio = 0; // "※5容積1%当たり収益価格"
    double expectedShare = 0;  // "対見込価格割合"
};

RowFigures ComputeRowFigures(const FigureInputs &in);

// Reads the inputs of the row and writes columns 16, 21, 28 and 30 (a figure of 0 as 0).
void KEISAN(GridModel &grid, int row);

// The grid's columns and headers, the drop-down of column 2 and the cells the user may not type in; no rows.
void SetUpIncomeGrid(GridModel &grid);

} // namespace incomelist
} // namespace doza
