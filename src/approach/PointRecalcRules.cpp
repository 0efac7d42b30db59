/*
 * Merges percentage deviations into one figure around 100 and rounds it, both steps chosen by
 * setting words.
 */
#include "approach/PointRecalcRules.h"

#include "common/Rounding.h"

namespace doza::point_rules {

double Combine(const std::vector<double> &rates, const QString &word) {
    if (word == QStringLiteral("和")) {
        double sum = 100;
        for (double r : rates)
            sum += r;
        return sum;
    }
    if (word == QStringLiteral("積")) {
        // Rates 5 and -3 give 101.85 here and 102 as a sum; an empty list gives 100 either way.
        double product = 100;
        for (double r : rates)
            if (r != 0)
                product *= (100 + r) / 100;
        return product;
    }
    return 0;
}

double RoundWords(double value, const QString &digitWord, const QString &methodWord) {
    const int digits = digitWord == QStringLiteral("小数１位") ? -1 : 0;
    int mode = 0;
    if (methodWord == QStringLiteral("四捨五入"))
        mode = 1;
    else if (methodWord == QStringLiteral("切り上げ"))
        mode = 5;
    else if (methodWord == QStringLiteral("切り捨て"))
        mode = 2;
    // An unknown method word yields 0, not the unrounded value.
    return mode == 0 ? 0 : RoundValue(value, mode, digits);
}

} // namespace doza::point_rules
