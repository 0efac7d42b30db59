#pragma once
// The arithmetic of the published-point approach: how the time-adjustment, standardization and area-difference
// rates of an official or benchmark point combine by the settings' words, and how the lot's price follows from
// them. Pure functions: the published-point screen and the lot check chain both price a point through these.
#include <QString>
#include <array>
#include <optional>
#include <span>

#include "cases/points/PointRates.h"

namespace doza {

struct SettingsRecord;

// The three words of one column of KijunRules: 1 time adjustment, 2 standardization, 3 area difference.
struct PointWords {
    QString combine; // "和" or "積"
    QString digits;  // "整数" or "小数１位"
    QString method;  // "四捨五入", "切り上げ" or "切り捨て"
};
PointWords KijunWords(const SettingsRecord &s, int column);

// CombinePointRates rounded by the column's digits and method words.
double CombineAndRound(const PointWords &words, std::span<const double> rates);

// Area difference and its mark: a set mark (value 1) on a combined difference of exactly 100 makes the
// difference 0 and keeps the mark; anything else clears the mark.
struct AreaDifference {
    double value = 0;
    double mark = 0;
};
AreaDifference ApplyAreaMark(double combined, double markValue);

// price × time / 100 × 100 / standardization × 100 / area, each factor 1 when its rate is 0. Not rounded.
double PointFactorPrice(double price, double time, double standardization, double area);
// The lot's price from a point: three significant digits when TopThreeDigits[4] is 1 (then tens below 1000 when
// KijunSmallTwoDigits is 1), else the rounding of price category 5.
double RoundPointPrice(double price, const SettingsRecord &s);

// One point as it is priced.
struct PointInputs {
    double price = 0;                  // 価格１
    std::array<double, 5> timeRates{}; // 時点格差1..5
    std::array<double, 6> groups{};    // 標準化街路 ... 標準化その他
    std::array<double, 5> areaRates{}; // 地域格差1..5
    double areaMark = 0;               // 地域印
};
struct PointFigures {
    double time = 0;            // 時点
    double standardization = 0; // 標準化
    double area = 0;            // 地域格差
    double areaMark = 0;        // 地域印
    double price = 0;           // 価格２
};
// Time by column 1, standardization of the groups by column 2 (0 for a point without a price), area by column 3
// with the mark rule, the rounded price; a point without a price gets 0 for time, standardization and area.
PointFigures ComputePointFigures(const PointInputs &in, const SettingsRecord &s);

// The point's price adjusted for time and standardization against the target price, × 100 to one decimal;
// nothing when either is 0.
std::optional<double> TargetDifference(double price, double time, double standardization, double target);

} // namespace doza
