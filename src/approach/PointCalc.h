#pragma once
// The arithmetic of the published-point approach: how the time-adjustment, standardization and area-difference
// rates of an official or benchmark point combine by the settings' words, and how the lot's price follows from
// them. Pure functions: the published-point screen and the lot check chain both price a point through these.
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace doza {

struct SettingsRecord;

// The three words of one column of KijunRules: 1 time adjustment, 2 standardization, 3 area difference.
struct PointWords {
    QString combine; // "和" or "積"
    QString digits;  // "整数" or "小数１位"
    QString method;  // "四捨五入", "切り上げ" or "切り捨て"
};
PointWords KijunWords(const SettingsRecord &s, int column);

// Rounds by the words: "小数１位" one decimal, any other digits word none; "四捨五入" half away from zero,
// "切り捨て" toward zero, "切り上げ" up once the remainder reaches a tenth of the unit. Any other method word
// gives 0, and 0 stays 0.
double RoundByPointWords(double value, const QString &digits, const QString &method);

// "和": 100 plus the sum of the rates; "積": 100 times (100 + r) / 100 for every rate r that is not 0; any other
// word 0. Not rounded. The rule of the individuality rate (CombineRates).
double CombinePointRates(const QString &combine, std::span<const double> rates);
// CombinePointRates rounded by the column's digits and method words.
double CombineAndRound(const PointWords &words, std::span<const double> rates);

// The six standardization groups (街路, 交通, 環境, 画地, 行政, その他) of a point's six condition rows, as the
// screen shows them: rows with a difference of 0 and rows whose trimmed word is none of "街路", "交通接近",
// "環境", "画地", "行政", "その他" count nowhere; 画地 rows multiply (100 + d) / 100 and the group is that
// product as a rate; each group rounded half away from zero to one decimal.
std::array<double, 6> StandardizationGroups(std::span<const QString, 6> words, std::span<const double, 6> diffs);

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

// (price / previous − 1) × 100 to one decimal, 0 beyond ±999.9; nothing when either price is 0.
std::optional<double> YearOnYearChange(double price, double previousPrice);
// The point's price adjusted for time and standardization against the target price, × 100 to one decimal;
// nothing when either is 0.
std::optional<double> TargetDifference(double price, double time, double standardization, double target);

} // namespace doza
