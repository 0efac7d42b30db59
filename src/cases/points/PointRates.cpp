/*
 * Turns the settings' words into rounding modes and combines a point's rates, leaving the
 * arithmetic of rounding and combining to RoundValue and CombineRates. Nothing is stored between
 * calls. Values that are not finite are kept out of the results of the grouping and the yearly
 * change.
 */
#include "cases/points/PointRates.h"

#include <cmath>

#include "common/Rounding.h"
#include "lots/IndividualityTotal.h"

namespace doza {

namespace {

// The result is a mode for RoundValue; 0 marks an unknown word, on which RoundByPointWords returns
// 0 without rounding.
int MethodMode(const QString &method) {
    if (method == QStringLiteral("四捨五入"))
        return 1;
    if (method == QStringLiteral("切り捨て"))
        return 2;
    if (method == QStringLiteral("切り上げ"))
        return 5;
    return 0;
}

double Finite(double v) {
    return std::isfinite(v) ? v : 0;
}

} // namespace

double RoundByPointWords(double value, const QString &digits, const QString &method) {
    const int mode = MethodMode(method.trimmed());
    if (mode == 0 || value == 0)
        return 0;
    const int d = digits.trimmed() == QStringLiteral("小数１位") ? -1 : 0;
    return RoundValue(value, mode, d);
}

double CombinePointRates(const QString &combine, std::span<const double> rates) {
    return CombineRates(rates, combine);
}

std::array<double, 6> StandardizationGroups(std::span<const QString, 6> words, std::span<const double, 6> diffs) {
    std::array<double, 6> g{};
    bool lotRows = false;
    for (size_t i = 0; i < 6; ++i) {
        const double d = Finite(diffs[i]);
        if (d == 0)
            continue;
        const QString w = words[i].trimmed();
        if (w == QStringLiteral("画地")) {
            const double factor = (100 + d) / 100;
            // Rows of 5 and 2 give 1.05 × 1.02 = 1.071, which ends as the rate 7.1. The flag marks
            // the first such row, since the group starts at 0 and a product begun there would stay
            // 0.
            g[3] = lotRows ? g[3] * factor : factor;
            lotRows = true;
        } else if (w == QStringLiteral("街路")) {
            g[0] += d;
        } else if (w == QStringLiteral("交通接近")) {
            g[1] += d;
        } else if (w == QStringLiteral("環境")) {
            g[2] += d;
        } else if (w == QStringLiteral("行政")) {
            g[4] += d;
        } else if (w == QStringLiteral("その他")) {
            g[5] += d;
        }
    }
    // Index 3 is left out because it still holds a factor and not a rate.
    for (size_t i : {0, 1, 2, 4, 5})
        g[i] = RoundValue(g[i], 1, -1);
    // The second rounding removes the binary residue of the subtraction: 107.1 - 100 is not
    // exactly 7.1.
    g[3] = lotRows ? RoundValue(RoundValue(g[3] * 100, 1, -1) - 100, 1, -1) : 0;
    return g;
}

std::optional<double> YearOnYearChange(double price, double previousPrice) {
    if (price == 0 || previousPrice == 0)
        return std::nullopt;
    const double r = RoundValue((price / previousPrice - 1) * 100, 1, -1);
    // A change out of range is reported as 0, unlike a missing price, which gives no value at all.
    if (!std::isfinite(r) || r > 999.9 || r < -999.9)
        return 0.0;
    return r;
}

} // namespace doza
