/*
 * Works out the floor-area ratio allowed by a front road, and the setback area of a site. For a
 * narrower road the specific-road addition is found first, widens the road in the ratio formula,
 * and the outcome is then capped by the designated ratio. The functions keep no state between
 * calls.
 */
#include "cases/charges/FloorAreaRatio.h"

#include "common/LandType.h"
#include "common/Rounding.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Rounded to four decimals as the fixed-point arithmetic of the inputs keeps them.
double FourDecimals(double v) {
    return RoundValue(v, 1, -4, 1);
}

QString Whole(double v) {
    return CStr(RoundValue(v, 2, 0, 1));
}

} // namespace

int LegalMultiplier(const QString &zoning) {
    return IsResidentialZoning(RTrimBlanks(zoning)) ? 4 : 6;
}

double TokuteiDouro_Kasan(double width, double distance) {
    if (width < 6 || width >= 12 || distance <= 0 || distance > 70)
        return 0;
    // Each step is brought to four decimals so that binary noise just under a hundredth is not
    // lost in the truncation below. Width 8 and distance 35 give 4 × 35 / 70 = 2.
    const double product = FourDecimals(FourDecimals(12 - width) * FourDecimals(70 - distance));
    return RoundValue(FourDecimals(product / 70), 2, -2, 1);
}

FloorAreaRatioResult RecalcYouseki(double width, double distance, int multiplier, double designatedRatio) {
    FloorAreaRatioResult r;
    if (width >= 12) {
        r.wide = true;
        r.frameCaption = QStringLiteral("※幅員１２ｍ以上の敷地の容積率算出");
        r.resultCaption = QStringLiteral("指定容積率(") + Whole(designatedRatio) + QStringLiteral(")　＝　基準容積率　＝");
        r.result = designatedRatio;
        return r;
    }
    r.frameCaption = QStringLiteral("※幅員１２ｍ未満の敷地、特定道路に近い敷地の容積率算出");
    r.alpha = TokuteiDouro_Kasan(width, distance);
    // Width 8 with an addition of 2 and multiplier 4 gives 10 × 4 / 10 × 100 = 400.
    r.base = RoundValue(FourDecimals((width + r.alpha) * multiplier / 10 * 100), 2, 0, 1);
    r.resultCaption = QStringLiteral("基準容積率　＝");
    r.result = r.base;
    // A designated ratio of 0 counts as not given, so it never caps the base ratio.
    if (designatedRatio != 0 && designatedRatio < r.base) {
        r.resultCaption = QStringLiteral(" 指定容積率優先(") + Whole(designatedRatio) + QStringLiteral(")＜基準容積率　＝");
        r.result = designatedRatio;
    }
    return r;
}

double SetbackArea(double requiredWidth, double width, double sharePercent, double frontage) {
    const double area = (requiredWidth - width) * sharePercent / 100 * frontage;
    // The rounding only decides whether there is an area; the value returned keeps its full
    // precision.
    return RoundValue(area, 1, -2) > 0 ? area : 0;
}

} // namespace doza
