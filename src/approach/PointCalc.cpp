/*
 * Turns the rates of a published point into the price of a lot. ComputePointFigures drives it: for
 * time, standardization and area it fetches the words of one KijunRules column, combines the rates
 * and rounds them, then multiplies the price by those rounded figures and rounds the result.
 * TargetDifference uses the same product but passes 0 for area, which leaves that factor out.
 */
#include "approach/PointCalc.h"

#include <cmath>

#include "common/Rounding.h"
#include "lots/IndividualityTotal.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// A factor that is 0 (or not a number) leaves the product as it is.
double Finite(double v) {
    // Infinity and NaN become 0, a value TargetDifference reads as having no price.
    return std::isfinite(v) ? v : 0;
}

} // namespace

PointWords KijunWords(const SettingsRecord &s, int column) {
    return {s.KijunRules(column, 1).trimmed(), s.KijunRules(column, 2).trimmed(), s.KijunRules(column, 3).trimmed()};
}

double CombineAndRound(const PointWords &words, std::span<const double> rates) {
    return RoundByPointWords(CombinePointRates(words.combine, rates), words.digits, words.method);
}

AreaDifference ApplyAreaMark(double combined, double markValue) {
    if (markValue == 1 && combined == 100)
        return {0, markValue};
    return {combined, 0};
}

double PointFactorPrice(double price, double time, double standardization, double area) {
    double p = price;
    if (time != 0)
        p *= time / 100;
    if (standardization != 0)
        p *= 100 / standardization;
    if (area != 0)
        p *= 100 / area;
    return Finite(p);
}

double RoundPointPrice(double price, const SettingsRecord &s) {
    if (s.TopThreeDigits[4] == 1) {
        double p = RoundValue(price, 3, 0);
        // The limit is tested after the first rounding: 987 stays 987 at three digits and then
        // becomes 990, while 1,234 becomes 1,230 and skips this step.
        if (p < 1000 && s.KijunSmallTwoDigits == 1)
            p = RoundValue(p, 1, 1);
        return p;
    }
    return RoundByMethodName(price, 5);
}

PointFigures ComputePointFigures(const PointInputs &in, const SettingsRecord &s) {
    PointFigures f;
    f.time = CombineAndRound(KijunWords(s, 1), in.timeRates);
    f.standardization = in.price == 0 ? 0 : CombineAndRound(KijunWords(s, 2), in.groups);
    const AreaDifference area = ApplyAreaMark(CombineAndRound(KijunWords(s, 3), in.areaRates), in.areaMark);
    f.area = area.value;
    f.areaMark = area.mark;
    f.price = RoundPointPrice(PointFactorPrice(in.price, f.time, f.standardization, f.area), s);
    // The mark is left as ApplyAreaMark returned it; just the three rates are blanked.
    if (in.price == 0) {
        f.time = 0;
        f.standardization = 0;
        f.area = 0;
    }
    return f;
}

std::optional<double> TargetDifference(double price, double time, double standardization, double target) {
    const double adjusted = PointFactorPrice(price, time, standardization, 0);
    if (adjusted == 0 || target == 0)
        return std::nullopt;
    // A price of 200,000 with time 98 and standardization 105 is 186,666.67; against a target of
    // 190,000 that gives 98.2.
    return RoundValue(adjusted / target * 100, 1, -1);
}

} // namespace doza
