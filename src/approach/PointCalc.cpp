#include "approach/PointCalc.h"

#include <cmath>

#include "common/Rounding.h"
#include "lots/IndividualityTotal.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

int MethodMode(const QString &method) {
    if (method == QStringLiteral("四捨五入"))
        return 1;
    if (method == QStringLiteral("切り捨て"))
        return 2;
    if (method == QStringLiteral("切り上げ"))
        return 5;
    return 0;
}

// A factor that is 0 (or not a number) leaves the product as it is.
double Finite(double v) {
    return std::isfinite(v) ? v : 0;
}

} // namespace

PointWords KijunWords(const SettingsRecord &s, int column) {
    return {s.KijunRules(column, 1).trimmed(), s.KijunRules(column, 2).trimmed(), s.KijunRules(column, 3).trimmed()};
}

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

double CombineAndRound(const PointWords &words, std::span<const double> rates) {
    return RoundByPointWords(CombinePointRates(words.combine, rates), words.digits, words.method);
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
            g[3] = g[3] == 0 ? factor : g[3] * factor;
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
    for (size_t i : {0, 1, 2, 4, 5})
        g[i] = RoundValue(g[i], 1, -1);
    g[3] = lotRows ? RoundValue(RoundValue(g[3] * 100, 1, -1) - 100, 1, -1) : 0;
    return g;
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
    if (in.price == 0) {
        f.time = 0;
        f.standardization = 0;
        f.area = 0;
    }
    return f;
}

std::optional<double> YearOnYearChange(double price, double previousPrice) {
    if (price == 0 || previousPrice == 0)
        return std::nullopt;
    const double r = RoundValue((price / previousPrice - 1) * 100, 1, -1);
    if (!std::isfinite(r) || r > 999.9 || r < -999.9)
        return 0.0;
    return r;
}

std::optional<double> TargetDifference(double price, double time, double standardization, double target) {
    const double adjusted = PointFactorPrice(price, time, standardization, 0);
    if (adjusted == 0 || target == 0)
        return std::nullopt;
    return RoundValue(adjusted / target * 100, 1, -1);
}

} // namespace doza
