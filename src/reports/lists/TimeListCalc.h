#pragma once
// The period prices of the time-correction rate list: from a row's standard price and its up to four rates
// in percent, by the chosen price method and rounding option, written into the list's grid.
#include <QString>
#include <array>
#include <optional>

namespace doza {

class GridModel;

namespace time_list {

// The buttons of "価格の計算方法" (the screen's Option1 indexes).
enum PriceMethod : int { Cumulative = 2, Chained = 3, EachFromStandard = 9 };
// The buttons of "端数処理".
enum RoundingOption : int {
    HalfUp3Digits = 4,     // "四捨五入"
    Truncate3Digits = 5,   // "切り捨て"
    RateCut4Price1 = 6,    // "修正率下4桁切捨、価格1桁切捨(相乗)"
    LaterHundredsCut = 7,  // "②以降下2桁切捨(相乗)"
    OneYenHalfUpTens = 8,  // "1円四捨五入10円表示(相乗)"
    OneYenTruncate = 10,   // "1 円表示(切捨)"
    HundredYenHalfUp = 11, // "100円四捨五入"
};
inline constexpr int kDefaultRounding = HalfUp3Digits;

struct PeriodPrices {
    std::array<double, 4> price{};
    // Under RateCut4Price1: the cumulative rate of the last period with a rate after the first.
    std::optional<QString> remark;
};

// Prices of the four periods of one row; a rate of 0 means the period has none (its price is 0).
PeriodPrices ComputePeriodPrices(double standardPrice, const std::array<double, 4> &rates, int method, int rounding);
// The rounding of the prices: RoundValue, except that under the cumulative method with "切り捨て" the
// three-significant-digit truncation cuts the exact quotient.
double TimeListRound(double value, int mode, int digits, int flag, int method, int rounding);

// Recomputes the rows first..last of the list grid (rates in columns 9, 11, 13, 15, prices written to 10,
// 12, 14, 16, 0 as the empty text; the remark column under RateCut4Price1).
void ComputeListRows(GridModel &grid, int method, int rounding, int firstRow, int lastRow);
// KEISAN: flag 0 every row, flag 1 only the active row.
void ComputeList(GridModel &grid, int method, int rounding, int flag);

} // namespace time_list
} // namespace doza
