/*
 * Computes the capitalisation factors from yields and growth rates given as fractions, not
 * percentages.
 */
#include "cases/calc/IncomeFactors.h"

#include <cmath>

#include "common/Rounding.h"

namespace doza {

namespace {

double Four(double v) {
    // NaN or infinity, such as a negative base raised to a fractional power, becomes 0 and never
    // reaches a card.
    return std::isfinite(v) ? RoundValue(v, 1, -4) : 0;
}

} // namespace

double AnnualRepaymentFactor(double r, double n) {
    if (r == 0 || n == 0)
        return 0;
    const double growth = std::pow(1 + r, n) - 1;
    // For r = 0.05 and n = 10, growth is 0.6289 and the result 0.1295.
    return growth == 0 ? 0 : Four(r + r / growth);
}

double GrowingRepaymentFactor(double r, double g, double n) {
    if (r == 0 || n == 0)
        return 0;
    const double denominator = 1 - std::pow((1 + g) / (1 + r), n);
    if (denominator == 0)
        return 0;
    return Four(g == 0 ? r / denominator : (r - g) / denominator);
}

double UncollectedPeriodRate(double r, double g, double n, double m) {
    // At r = -1 the quotient q would divide by zero.
    if (1 + r == 0)
        return 0;
    const double q = (1 + g) / (1 + r);
    const double denominator = 1 - std::pow(q, n + m);
    if (denominator == 0)
        return 0;
    return Four(std::pow(q, m) * (1 - std::pow(q, n)) / denominator);
}

} // namespace doza
