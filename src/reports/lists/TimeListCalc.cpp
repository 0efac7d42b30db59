/*
 * Works out four period prices from a standard price and four percent rates, for one set of values
 * or for a range of grid rows. ComputePeriodPrices and ComputeListRows both turn rates into
 * factors and pass them to PricesOf, which holds the three price methods. RoundingRule translates
 * the rounding option into RoundValue's mode and digits, and the cumulative method replaces that
 * rule for some options. A rate of 0 means no period throughout: its factor is 1, its price 0 and
 * its grid cell empty.
 */
#include "reports/lists/TimeListCalc.h"

#include <cmath>
#include <unordered_map>

#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "lots/TimeRateList.h"
#include "platform/text/VbText.h"

namespace doza::time_list {

namespace {

struct ModeDigits {
    int mode, digits;
};

// Options 7 and 8 have their own rounding only in the cumulative part of PricesOf. Under the other
// two methods they fall to the default here and act like HalfUp3Digits.
ModeDigits RoundingRule(int rounding) {
    switch (rounding) {
    case Truncate3Digits:
        return {4, 0};
    case RateCut4Price1:
    case OneYenTruncate:
        return {2, 0};
    case HundredYenHalfUp:
        return {1, 2};
    default: // "四捨五入" and the (相乗) options 7 and 8
        return {3, 0};
    }
}

// Percent to a factor of three decimals: 101.5 becomes 1.015.
double RateFactor(double rate) {
    return RoundValue(rate / 100.0, 1, -3, 0);
}

// The four-decimal cut of RoundValue's flag 0, then three significant digits of the exact quotient.
double TruncateThreeDigitsExact(double value) {
    const double cut = RoundValue(value, 2, -4, 0);
    const double whole = std::trunc(std::fabs(cut));
    if (whole < 1000)
        return RoundValue(cut, 4, 0, 1);
    // Counts the digits of the printed whole part. For 123456.7 that is 6, so the unit is 1000 and
    // the result 123000.
    const int n = int(QString::number(whole, 'f', 0).size());
    const double unit = std::pow(10.0, n - 3);
    const double q = std::trunc(std::fabs(cut) / unit) * unit;
    return cut < 0 ? -q : q;
}

} // namespace

double TimeListRound(double value, int mode, int digits, int flag, int method, int rounding) {
    if (method == Cumulative && rounding == Truncate3Digits && mode == 4)
        return flag == 0 ? TruncateThreeDigitsExact(value) : TruncateThreeDigitsExact(RoundValue(value, 2, -4, 1));
    return RoundValue(value, mode, digits, flag);
}

namespace {

// The prices from the rates and their factors (1 for a period without a rate).
PeriodPrices PricesOf(double s, const std::array<double, 4> &rates, const std::array<double, 4> &f, int method,
                      int rounding) {
    PeriodPrices out;
    // Plain names, not a structured binding: the lambdas below capture them.
    const ModeDigits rule = RoundingRule(rounding);
    const int m = rule.mode;
    const int d = rule.digits;
    // Tests the rate and not the factor, since a rate of 100 also has factor 1 yet does yield a
    // price.
    auto has = [&](size_t k) { return rates[k] != 0; };

    if (method == Chained) {
        double base = s;
        for (size_t k = 0; k < 4; ++k) {
            out.price[k] = has(k) ? RoundValue(base * f[k], m, d, 0) : 0;
            // The next period builds on the last rounded price, and a period without a rate is
            // stepped over. From 1000 with rates 110, 0 and 120 the prices are 1100, 0 and 1320.
            if (out.price[k] != 0)
                base = out.price[k];
        }
        return out;
    }
    if (method == EachFromStandard) {
        for (size_t k = 0; k < 4; ++k)
            out.price[k] = has(k) ? RoundValue(s * f[k], m, d, 0) : 0;
        return out;
    }

    // Cumulative: every period from the standard price by the product of the rates so far.
    auto round = [&](double a, bool last) {
        // The order of these tests matters: the first two options apply to the last period as
        // well, so they must come before the check for it.
        if (rounding == OneYenHalfUpTens)
            return RoundValue(a, 1, 1, 0);
        if (rounding == LaterHundredsCut)
            return RoundValue(a, 2, 2, 0);
        // The fourth period goes straight to RoundValue, so under Truncate3Digits the exact
        // truncation of TimeListRound serves only the first three.
        if (last)
            return RoundValue(a, m, d, 0);
        if (rounding == HundredYenHalfUp)
            return RoundValue(a, 1, 2, 0);
        return TimeListRound(a, m, 0, 0, method, rounding);
    };
    const double a1 = has(0) ? s * f[0] : 0;
    // LaterHundredsCut is not handled here because its cut starts with the second period; the
    // first is rounded by the default rule.
    if (rounding == OneYenHalfUpTens)
        out.price[0] = RoundValue(a1, 1, 1, 0);
    else if (rounding == HundredYenHalfUp)
        out.price[0] = RoundValue(a1, 1, 2, 0);
    else
        out.price[0] = TimeListRound(a1, m, 0, 0, method, rounding);
    double product = f[0];
    for (size_t k = 1; k < 4; ++k) {
        // A missing rate multiplies by 1, so later periods carry on across the gap.
        product *= f[k];
        if (!has(k)) {
            out.price[k] = 0;
            continue;
        }
        double a = s * product;
        // The product is cut to three decimals before it meets the price: 1.015 * 1.012 = 1.02718
        // becomes 1.027. Each period overwrites the remark, so the last one with a rate stays.
        if (rounding == RateCut4Price1) {
            const double c = RoundValue(product, 2, -3, 1);
            out.remark = CStr(c);
            a = s * c;
        }
        out.price[k] = round(a, k == 3);
    }
    return out;
}

} // namespace

PeriodPrices ComputePeriodPrices(double s, const std::array<double, 4> &rates, int method, int rounding) {
    std::array<double, 4> f{};
    for (size_t k = 0; k < 4; ++k)
        f[k] = rates[k] != 0 ? RateFactor(rates[k]) : 1.0;
    return PricesOf(s, rates, f, method, rounding);
}

void ComputeListRows(GridModel &grid, int method, int rounding, int firstRow, int lastRow) {
    using namespace time_rate_list;
    // A list repeats few rates: each factor is worked out once.
    std::unordered_map<double, double> factors;
    auto factorOf = [&factors](double rate) {
        if (rate == 0)
            return 1.0;
        const auto [it, added] = factors.try_emplace(rate, 0.0);
        if (added)
            it->second = RateFactor(rate);
        return it->second;
    };
    // The range is clamped to the grid's rows, so a row of 0 or one past the end computes nothing.
    for (int row = std::max(1, firstRow); row <= std::min(lastRow, grid.MaxRows()); ++row) {
        std::array<double, 4> rates{}, f{};
        for (size_t k = 0; k < 4; ++k) {
            rates[k] = Val(grid.GetText(Rate1 + 2 * int(k), row));
            f[k] = factorOf(rates[k]);
        }
        const PeriodPrices p = PricesOf(Val(grid.GetText(StandardPrice, row)), rates, f, method, rounding);
        for (int k = 0; k < 4; ++k) {
            const double v = p.price[size_t(k)];
            grid.SetText(Price1 + 2 * k, row, v == 0 ? QString() : CStr(v));
        }
        // Without a remark the cell keeps its present text.
        if (p.remark)
            grid.SetText(Note, row, *p.remark);
    }
}

void ComputeList(GridModel &grid, int method, int rounding, int flag) {
    if (flag == 1) {
        const int row = grid.ActiveRow();
        ComputeListRows(grid, method, rounding, row, row);
    } else
        ComputeListRows(grid, method, rounding, 1, grid.MaxRows());
}

} // namespace doza::time_list
