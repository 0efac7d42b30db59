#pragma once
// Time correction of comparable cases: a rate in percent (100 = no change) that follows from a monthly
// fluctuation rate and the months between a case's date and the price date. Pure calculations, and the
// period that callers hand to the rate screens.
#include <QString>

namespace doza {

// The monthly rate and the period (start: the case date; end: the price point; Gregorian years) that a caller
// sets before it opens the fluctuation-rate master or the time-correction screens.
struct TimeCorrectionPeriod {
    double gdJitenGetsuritu = 0;
    double gdJitenFromYear = 0;
    double gdJitenFromMonth = 0;
    double gdJitenFromDay = 0;
    double gdJitenToYear = 0;
    double gdJitenToMonth = 0;
    double gdJitenToDay = 0;
};
TimeCorrectionPeriod &timeCorrectionPeriod();

// Months between two dates, each first reduced to a month: a day of 16 or later counts as the following
// month (15 or later in February). Negative when the end lies before the start.
int TimeCorrectionMonths(double fromYear, double fromMonth, double fromDay, double toYear, double toMonth,
                         double toDay);

// The candidate time-correction rate from a monthly rate. With the mode "一括" the plain figure ("101.2",
// "0.0" when a date part is missing); otherwise "(候補= 101.2 )" (empty when a date part is missing).
QString JitenRitu_Kouho(double monthlyRate, double fromYear, double fromMonth, double fromDay, double toYear,
                        double toMonth, double toDay, const QString &mode);

// The monthly rate that gives the time-correction rate over the period, to two decimals; 0 when a date part
// is missing, the period is 0 months or the rate is 0. `formula` receives the calculation as shown to the
// user, e.g. "(103.5-100)/12", whenever every date part is present.
double Getsuritu_FromJitenRitu(double rate, double fromYear, double fromMonth, double fromDay, double toYear,
                               double toMonth, double toDay, QString &formula);

// The price after the circumstance, time, building-on-land and standardisation corrections (percent; 0 leaves
// a correction out), rounded to a whole number. A price of 0 gives 0.
double AdjustedPrice(double price, double circumstance, double time, double standardisation, double buildingOnLand = 0);

} // namespace doza
