// The income record's calculation: the direct chain, the indirect case's standard-lot income, the
// capitalization rate, the income value by method and the farmland chain.
#include "approach/ApproachScreen.h"
#include "approach/IncomeApproach.h"
#include "approach/IncomeControls.h"
#include "common/Rounding.h"
#include "lots/PriceSummary.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace income;

namespace {

constexpr int kFarmlandStyle = 7; // "2027農地様式"

double R0(double v) {
    return RoundValue(v, 1, 0);
}
double R1d(double v) {
    return RoundValue(v, 1, -1);
}
double R3(double v) {
    return RoundValue(v, 3, 0);
}

// Corrections in points: 0 means not applied and counts as no correction.
double Divided(double points) {
    // Points above 100 lower the amount: 105 gives 100 / 105, about 0.952, while 95 gives about
    // 1.053. The zero test also prevents a division by zero.
    return points == 0 ? 1.0 : 100.0 / points;
}
double Multiplied(double points) {
    return points == 0 ? 1.0 : points / 100.0;
}

double N2(const ApproachScreen &s, int i) {
    return s.controls.number(kNumber2, i);
}

// The indirect case's net income per ㎡ with circumstance, time and standardization applied.
double CorrectedCaseIncome(const ApproachScreen &s, double netUnit) {
    // With 1000 per ㎡, circumstance 0, time 98 and standardization 105, the result is 1000 × 1 ×
    // 0.98 × 0.952, about 933. It is left unrounded for the callers to round.
    return netUnit * Divided(s.number(kCircumstance)) * Multiplied(s.number(kTime)) * Divided(s.number(kStandardize));
}

} // namespace

// Later steps read back controls that earlier steps have filled, so the order matters.
void Keisan_SI_06(ApproachScreen &s) {
    const double area = N2(s, kArea);

    // Direct method.
    s.setNumber(kNetIncome, R0(s.number(kGrossIncome) - s.number(kExpenses)));
    s.setNumber(kLotNet, R0(s.number(kNetIncome) - s.number(kBuildingNet)));
    s.setNumber(kNetTotal, R0(s.number(kLotNet) * s.number(kAlpha)));
    s.setNumber(kNetUnit, area != 0 ? R0(s.number(kNetTotal) / area) : 0);

    // Indirect method.
    const double caseUnit = R0(s.number(kCaseNet) * s.number(kCaseAlpha));
    s.setNumber(kCaseNetUnit, caseUnit);
    // An area difference of 0 survives only while its mark is ticked; otherwise it becomes 100.
    // Divided gives 1 for both, so neither changes the income.
    if (s.number(kAreaDiff) == 0 && !s.checked(kAreaMark, 0))
        s.setNumber(kAreaDiff, 100);
    s.setChecked(kAreaMark, 0, s.number(kAreaDiff) == 0);
    s.setNumber(kStdLotNet, R0(CorrectedCaseIncome(s, caseUnit) * Divided(s.number(kAreaDiff))));

    const double capRate = R1d(s.number(kR) - s.number(kG));
    s.setNumber(kCapRate, capRate);

    if (s.checked(kOption, kDirect)) {
        if (area != 0 && capRate != 0) {
            // The rate is a percentage: a net total of 900,000 at 4.5 gives 20,000,000, and over
            // 200 ㎡ that is 100,000 per ㎡.
            const double total = R0(s.number(kNetTotal) / (capRate / 100));
            s.setNumber(kDirectTotal, total);
            s.setNumber(kIncomeValue, R3(total / area));
        } else {
            s.setNumber(kIncomeValue, 0);
        }
    } else if (s.checked(kOption, kIndirect)) {
        // The standard lot's income is already per ㎡, so the area plays no part here.
        s.setNumber(kIncomeValue, capRate != 0 ? R3(s.number(kStdLotNet) / (capRate / 100)) : 0);
        s.setNumber(kDirectTotal, 0);
    }

    // Farmland chain, always kept up to date.
    s.setNumber(kFarmGross, R0(s.number(kFarmMain) + s.number(kFarmBy)));
    s.setNumber(kFarmNet, R0(s.number(kFarmGross) - s.number(kFarmCost) - s.number(kFarmInterest)));
    const double farmRate = s.number(kFarmR) - s.number(kFarmG);
    s.setNumber(kFarmCapRate, farmRate);
    s.setNumber(kFarmValue, farmRate != 0 ? R0(s.number(kFarmNet) / (farmRate / 100)) : 0);

    // The farmland style replaces the value of whichever method is selected. The not-found test
    // must follow it, because that option sets the value to 0 under this style too.
    if (gtSettings().SummaryStyleNo == kFarmlandStyle)
        s.setNumber(kIncomeValue, s.number(kFarmValue));
    const bool notFound = s.checked(kOption, kNotFound);
    if (notFound) {
        s.setNumber(kIncomeValue, 0);
        s.setNumber(kDirectTotal, 0);
    }

    s.summary.SetText(3, 3, GridNumberText(s.number(kIncomeValue)));
    s.controls.setVisible({QStringLiteral("MsgPanel"), 0}, notFound && Trim(s.text(kReason)).isEmpty());
}

// Finds the area difference at which the indirect income value would meet the target price, so the
// current area difference is left out. A value of 100,000 against a target of 80,000 gives 125,
// and 100,000 × 100 / 125 is 80,000 again.
void MokuhyoKakusa_SI_06(ApproachScreen &s) {
    const double a = R0(s.number(kCaseNet) * s.number(kCaseAlpha));
    double b = R0(CorrectedCaseIncome(s, a));
    const double c = R1d(s.number(kR) - s.number(kG));
    b = c == 0 ? 0 : R3(b / (c / 100));
    const double target = N2(s, kTargetPrice);
    if (b == 0 || target == 0)
        return;
    s.controls.setNumber(kNumber2, kTargetDiff, R1d(b / target * 100));
}

} // namespace doza
