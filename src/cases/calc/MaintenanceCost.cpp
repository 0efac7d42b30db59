/*
 * Works out the building's maintenance-cost rate from remembered entries and the card's income
 * figures. The values array carries everything between the steps: load the remembered entries,
 * take in the card's figures, calculate, then write the rate back. Loading belongs before Data_IN,
 * which replaces a rate of 0 by 1.
 */
#include "cases/calc/MaintenanceCost.h"

#include "cases/CaseCardStore.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("SI_IJIKANRI");
const QString kBreakdown = QStringLiteral("vaSpread_S01_3");
const QString kIncome = QStringLiteral("ImN_S01_3");

QString Key(int index) {
    return QStringLiteral("ImNumber1(%1)").arg(index);
}

double Yen(double v) {
    return RoundValue(v, 1, 0);
}

} // namespace

void MaintenanceCostSheet::LoadRemembered() {
    // Only the entered items are kept; the others come from the card or from KEISAN.
    for (int i : kMaintenanceCostEntered)
        values[i] = Nz_Num(ReadIni(kSection, Key(i)));
}

void MaintenanceCostSheet::SaveRemembered() const {
    for (int i : kMaintenanceCostEntered)
        WriteIni(kSection, Key(i), QString(), CStr(values[i]));
}

void MaintenanceCostSheet::Data_IN(const CardBuffer &card) {
    values[kEffectiveArea] = CellNumber(card.cell(kBreakdown, 9, 8));
    values[kAnnualRent] = card.number(kIncome, 1);
    values[kCommonCharge] = card.number(kIncome, 15);
    values[kOtherIncome] = card.number(kIncome, 10);
    values[kMonthlyRent] = CellNumber(card.cell(kBreakdown, 11, 8));
    if (values[kRate] == 0)
        values[kRate] = 1;
}

void MaintenanceCostSheet::KEISAN() {
    auto &v = values;
    // The unit cost is monthly, hence the 12: 100 × 12 × 1 × 1,000 ㎡ gives 1,200,000.
    v[kBuildingMgmt] = Yen(v[kUnitCost] * 12 * v[kRate] * v[kEffectiveArea]);
    v[kFullIncome] = Yen(v[kAnnualRent] + v[kCommonCharge] + v[kOtherIncome]);
    v[kPmFee] = v[kPmFeeRate] == 0 ? 0 : Yen(v[kPmFeeRate] / 100 * v[kFullIncome]);
    // Four years give 0.25, rounded to 0.3, and the rounded rate is what the recruitment cost
    // uses.
    v[kTurnoverRate] = v[kTurnoverYears] == 0 ? 0 : RoundValue(1 / v[kTurnoverYears], 1, -1);
    v[kRecruitment] = Yen(v[kTurnoverRate] * v[kMonthlyRent]);
    v[kTotal] = Yen(v[kBuildingMgmt] + v[kPmFee] + v[kRecruitment]);
    // Costs of 1,500,000 on an income of 20,000,000 give 7.5.
    v[kMaintenanceRate] = v[kFullIncome] == 0 ? 0 : RoundValue(v[kTotal] / v[kFullIncome] * 100, 1, -1);
}

void MaintenanceCostSheet::Data_OUT(CardBuffer &card) const {
    card.setNumber(QStringLiteral("ImN_S01_5"), 4, values[kMaintenanceRate]);
}

} // namespace doza
