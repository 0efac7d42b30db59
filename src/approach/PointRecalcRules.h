#pragma once
// The combination and rounding words of the published-point word grid, as the point recompute of the check
// chain applies them. Kept behind this one header so the point calculation's own formulas can take their
// place without touching the recompute.
#include <QString>
#include <vector>

namespace doza::point_rules {

// "和": 100 + the sum of the rates; "積": 100 × the product of (100 + r) / 100 over the rates that are not 0;
// any other word 0.
double Combine(const std::vector<double> &rates, const QString &word);

// Rounds by a digits word ("整数" whole, "小数１位" one decimal; any other word whole) and a method word
// ("四捨五入" half away from zero, "切り上げ" up, "切り捨て" toward zero; any other word gives 0).
double RoundWords(double value, const QString &digitWord, const QString &methodWord);

} // namespace doza::point_rules
