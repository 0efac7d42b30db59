/*
 * Turns two dates into a count of months and moves between a monthly rate and a correction rate in
 * percent over that count; a separate function applies percent corrections to a price. Both rate
 * functions treat a date part of 0 as missing and stop before counting.
 */
#include "common/TimeCorrection.h"

#include <cmath>

#include "common/Rounding.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Month number of a date after the mid-month rounding.
long roundedMonth(double year, double month, double day) {
    // Counting months from year 0 lets the extra month roll over the year end: 2023-12-16 gives
    // 24288 + 1 = 24289, the same number as January 2024.
    long m = static_cast<long>(year) * 12 + static_cast<long>(month);
    const int threshold = static_cast<long>(month) == 2 ? 15 : 16;
    if (day >= threshold)
        ++m;
    return m;
}

bool anyDatePartMissing(double a, double b, double c, double d, double e, double f) {
    return a == 0 || b == 0 || c == 0 || d == 0 || e == 0 || f == 0;
}

} // namespace

TimeCorrectionPeriod &timeCorrectionPeriod() {
    // The one shared period: callers write it through the reference, and it keeps its values until
    // they are overwritten.
    static TimeCorrectionPeriod period;
    return period;
}

int TimeCorrectionMonths(double fromYear, double fromMonth, double fromDay, double toYear, double toMonth,
                         double toDay) {
    return static_cast<int>(roundedMonth(toYear, toMonth, toDay) - roundedMonth(fromYear, fromMonth, fromDay));
}

QString JitenRitu_Kouho(double monthlyRate, double fromYear, double fromMonth, double fromDay, double toYear,
                        double toMonth, double toDay, const QString &mode) {
    const bool bulk = mode == QStringLiteral("一括");
    if (anyDatePartMissing(fromYear, fromMonth, fromDay, toYear, toMonth, toDay))
        return bulk ? QStringLiteral("0.0") : QString();
    const int months = TimeCorrectionMonths(fromYear, fromMonth, fromDay, toYear, toMonth, toDay);
    // A monthly rate of 0.1 over 12 months gives 100 + 1.2 = 101.2; a negative month count moves
    // the rate the other way.
    const double candidate = RoundValue(100 + monthlyRate * months, 1, -1);
    const QString text = VbFormat(candidate, QStringLiteral("##0.0"));
    return bulk ? text : QStringLiteral("(候補= ") + text + QStringLiteral(" )");
}

double Getsuritu_FromJitenRitu(double rate, double fromYear, double fromMonth, double fromDay, double toYear,
                               double toMonth, double toDay, QString &formula) {
    if (anyDatePartMissing(fromYear, fromMonth, fromDay, toYear, toMonth, toDay))
        return 0;
    const int months = TimeCorrectionMonths(fromYear, fromMonth, fromDay, toYear, toMonth, toDay);
    // Rounded on the rate as typed (103.55 shows 103.6), not on its binary form.
    formula = QStringLiteral("(") + VbFormat(rate, QStringLiteral("0.0")) + QStringLiteral("-100)/") +
              QString::number(months);
    // Tested after the formula is built, so a period of 0 months still shows its "/0" text while
    // the division is avoided.
    if (months == 0 || rate == 0)
        return 0;
    return RoundValue((rate - 100) / months, 1, -2);
}

double AdjustedPrice(double price, double circumstance, double time, double standardisation, double buildingOnLand) {
    if (price == 0)
        return 0;
    // Time multiplies while the other three percentages divide: 100000 with circumstance 110 and
    // time 99 becomes 90909.09 and then 90000. Rounding waits until the end so that the steps do
    // not add up their rounding errors.
    double value = price;
    if (circumstance != 0)
        value *= 100 / circumstance;
    if (time != 0)
        value *= time / 100;
    if (buildingOnLand != 0)
        value *= 100 / buildingOnLand;
    if (standardisation != 0)
        value *= 100 / standardisation;
    const double rounded = RoundValue(value, 1, 0);
    // A result that overflowed to infinity or is not a number is replaced by the uncorrected,
    // unrounded price.
    return std::isfinite(rounded) ? rounded : price;
}

} // namespace doza
