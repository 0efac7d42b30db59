#pragma once
// The prices that follow from the area-difference totals of the correction screen: each adopted case's price
// corrected by its decided, comparison-table and parent/child totals, the averages of the sales cases, and the
// balance hints (the environment difference that would bring a case in line with the lot) when the settings
// use the balance review. Run by the KEISAN routines after the totals; no entry of their own on the screen.
#include <QString>
#include <array>
#include <optional>

#include "lots/LotKey.h"

namespace doza {

class GridModel;
struct CorrectionScreen;

// What the prices after the totals read from the screens around the correction screen.
struct CorrectionSources {
    // The 平均 ticks of the sales cases ａ, ｂ, ｃ, 予備1, 予備2 when the sales-comparison screen opened the
    // correction screen; without them the ticked-case average is left as it is.
    std::optional<std::array<bool, 5>> salesAverageTicks;
    // The lot the published-point screen shows (its ScreenLotKey): the balance hint of a point compares with
    // that lot's standard price; an empty key writes no hint.
    LotKey pointLot;
};

// The factor of an area-difference total on a price: 100 / total, 1 for a total of 0 (no difference).
double AreaFactor(double total);

// The balance hint of a sales case or a point: the target price a (the point level or the point price) over
// the base price b (the lot's price per ㎡ without its individuality, or its standard price), taken apart from
// the nonzero group differences e (街路, 交通接近, 行政, 他). Nothing when a or b is 0 (no hint is written);
// an empty hint when their product comes to 0.
struct BalanceHint {
    bool write = false;
    std::optional<double> value; // empty: an empty hint
};
BalanceHint TargetBalanceHint(double a, double b, const std::array<double, 4> &e);

// The hint cell's text: "【目標=" + value as "##0.0" + "】".
QString BalanceHintText(double value);
// Writes the hint into row 36 (the 環境条件 heading) of condition column col: black on light magenta, or an
// empty cell with the back colour of the lot's column in that row.
void WriteBalanceHint(GridModel &factor, int col, const std::optional<double> &value);

// Sales cases (vaSpread1(0)): 試算価格, 比準表試算価格 and 親子試算価格 of rows 1–5, the averages into
// ImNumber1(1) and (2), with ticks the ticked-case average ImNumber1(5) and its caption Label1(13), and the
// hints when 比準設定 uses the balance review.
void SalesCorrectedPrices(CorrectionScreen &hosei, const CorrectionSources &src);
// The indirect-method income case (vaSpread1(1) row 1): the standard plot's net income by the three totals
// and its hint when 収益還元法設定 uses the balance review.
void IncomeCorrectedPrices(CorrectionScreen &hosei);
// The development case (vaSpread1(2) row 1): the replacement cost by the three totals. No hint.
void DevelopmentCorrectedPrices(CorrectionScreen &hosei);
// The official and benchmark points (vaSpread1(3) rows 1 and 2): the prices by the three totals, and the hint
// of the slot's point (6 official, 7 benchmark) when 規（比）準価格設定 uses the balance review.
void PointCorrectedPrices(CorrectionScreen &hosei, int slot, const CorrectionSources &src);

} // namespace doza
