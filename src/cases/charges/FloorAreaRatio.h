#pragma once
// The floor-area ratio a front road allows (with the specific-road addition and the designated ratio as a
// cap) and the setback area of a site.
#include <QString>

namespace doza {

// The legal multiplier of a zoning abbreviation (trailing blanks removed): 4 for the residential ones, else 6.
int LegalMultiplier(const QString &zoning);

// α of a road w m wide lying L m from a wider road: (12 − w) × (70 − L) / 70 to four decimals, truncated to
// two; 0 unless 6 <= w < 12 and 0 < L <= 70.
double TokuteiDouro_Kasan(double width, double distance);

// What the calculator shows for a width, distance, multiplier (0 while none is chosen) and designated ratio.
struct FloorAreaRatioResult {
    bool wide = false;  // 12 m or more: only the result line is shown
    double alpha = 0;   // ImNumber1(4)
    double base = 0;    // ImNumber1(3): the base ratio of the formula panel
    double result = 0;  // ImNumber1(0)
    QString frameCaption;
    QString resultCaption;
};
FloorAreaRatioResult RecalcYouseki(double width, double distance, int multiplier, double designatedRatio);

// (required − width) × share / 100 × frontage when that, to two decimals, is above 0; else 0.
double SetbackArea(double requiredWidth, double width, double sharePercent, double frontage);

} // namespace doza
