#pragma once
// How the rates of an official or benchmark point combine and round by the settings' words: shared by the
// point card, the published-point approach and the lot check chain. Pure functions.
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace doza {

// Rounds by the words: "小数１位" one decimal, any other digits word none; "四捨五入" half away from zero,
// "切り捨て" toward zero, "切り上げ" up once the remainder reaches a tenth of the unit. Any other method word
// gives 0, and 0 stays 0.
double RoundByPointWords(double value, const QString &digits, const QString &method);

// "和": 100 plus the sum of the rates; "積": 100 times (100 + r) / 100 for every rate r that is not 0; any other
// word 0. Not rounded. The rule of the individuality rate (CombineRates).
double CombinePointRates(const QString &combine, std::span<const double> rates);

// The six standardization groups (街路, 交通, 環境, 画地, 行政, その他) of a point's six condition rows, as the
// screen shows them: rows with a difference of 0 and rows whose trimmed word is none of "街路", "交通接近",
// "環境", "画地", "行政", "その他" count nowhere; 画地 rows multiply (100 + d) / 100 and the group is that
// product as a rate; each group rounded half away from zero to one decimal.
std::array<double, 6> StandardizationGroups(std::span<const QString, 6> words, std::span<const double, 6> diffs);

// (price / previous − 1) × 100 to one decimal, 0 beyond ±999.9; nothing when either price is 0.
std::optional<double> YearOnYearChange(double price, double previousPrice);

} // namespace doza
