/*
 * Recalculates the whole indirect-method card in one pass, reading entered figures from the card
 * and writing derived ones back to it. The floor rows are worked out and totalled first; gross
 * income, the building's share, the expenses, the land income and the corrections follow. The
 * stages hand results to each other through the card's numbered fields, so each must run after
 * those it reads. Only the land area and the parking floor area travel as arguments.
 */
#include "cases/calc/IndirectCalc.h"

#include <cmath>

#include "cases/CardHelpers.h"
#include "cases/CaseCardStore.h"
#include "cases/calc/IncomeFactors.h"
#include "cases/calc/Standardization.h"
#include "common/Rounding.h"

namespace doza {

namespace {

const QString kP1 = QStringLiteral("ImN_S02_1");
const QString kP3 = QStringLiteral("ImN_S02_3");
const QString kP4 = QStringLiteral("ImN_S02_4");
const QString kP5 = QStringLiteral("ImN_S02_5");
const QString kP6 = QStringLiteral("ImN_S02_6");
const QString kP7 = QStringLiteral("ImN_S02_7");
const QString kP8 = QStringLiteral("ImN_S02_8");
const QString kGrid = QStringLiteral("vaSpread_S02_4");

constexpr int kFloorRows = 7;
constexpr int kTotalRow = 8;
enum Col {
    kKind = 2,
    kLower = 3,
    kUpper = 4,
    kFloorArea = 5,
    kEffectiveRate = 6,
    kEffectiveArea = 7,
    kUnitRent = 8,
    kMonthlyRent = 9,
    kDepositMonths = 10,
    kKeyMoneyMonths = 11,
    kDeposit = 12,
    kKeyMoney = 13,
};

double Yen(double v) {
    return RoundValue(v, 1, 0);
}
double Decimals(double v, int places) {
    // RoundValue takes decimal places as a negative digit position, so 2 places are passed as -2.
    return RoundValue(v, 1, -places);
}
double ThreeDigits(double v) {
    return RoundValue(v, 3, 0);
}
double Hundreds(double v) {
    return RoundValue(v, 2, 2);
}
// A correction input left empty counts as 1.
double Pct(double v) {
    return v == 0 ? 1 : v / 100;
}
double PerArea(double amount, double area) {
    // A missing area gives 0 here instead of a division by zero.
    return area == 0 ? 0 : Yen(amount / area);
}

double Cell(const CardBuffer &card, int col, int row) {
    return CellNumber(card.cell(kGrid, col, row));
}
void SetCell(CardBuffer &card, int col, int row, double v) {
    card.setCell(kGrid, col, row, CellText(v));
}

// The net land area: 公簿 or 実測 less the private road; 0 while neither option is chosen.
double LandArea(const CardBuffer &card) {
    // The first option wins if both are set. The result is the divisor of the later per-㎡ figures,
    // so 0 makes those 0 as well.
    if (card.number(QStringLiteral("SSOption_S02_3"), 0) != 0)
        return card.number(kP3, 0) - card.number(kP3, 2);
    if (card.number(QStringLiteral("SSOption_S02_3"), 1) != 0)
        return card.number(kP3, 1) - card.number(kP3, 2);
    return 0;
}

// The derived cells of the floor rows; a cell whose factors are 0 keeps what was entered.
void FloorRows(CardBuffer &card) {
    for (int row = 1; row <= kFloorRows; ++row) {
        const double floorArea = Cell(card, kFloorArea, row), rate = Cell(card, kEffectiveRate, row);
        // For example, 120.5 ㎡ at 80 percent gives 96.4 ㎡.
        if (floorArea != 0 && rate != 0)
            SetCell(card, kEffectiveArea, row, Decimals(floorArea * rate / 100, 2));
        const double unitRent = Cell(card, kUnitRent, row);
        // The effective area is read back from the grid, so the rent uses the value just derived
        // or, failing that, the entered one: 96.4 ㎡ at 3,000 gives 289,200.
        if (unitRent != 0)
            SetCell(card, kMonthlyRent, row, Yen(Cell(card, kEffectiveArea, row) * unitRent));
        // Read after the rent step, so that deposit and key money follow the new rent. With 0
        // months an amount entered directly stands.
        const double rent = Cell(card, kMonthlyRent, row);
        if (const double months = Cell(card, kDepositMonths, row); months != 0)
            SetCell(card, kDeposit, row, Yen(rent * months));
        if (const double months = Cell(card, kKeyMoneyMonths, row); months != 0)
            SetCell(card, kKeyMoney, row, Yen(rent * months));
    }
}

// Totals the floor rows into row 8; returns the parking floor area, which only the building's floor area
// takes in. A row stands for every floor from 下階 to 上階 unless its 区分 is "一括".
double TotalRow(CardBuffer &card) {
    static constexpr int kSummed[] = {kFloorArea, kEffectiveArea, kUnitRent, kMonthlyRent, kDeposit, kKeyMoney};
    // Indexed by grid column, so the size must stay above the highest summed column, 13.
    double sum[14] = {};
    double parking = 0;
    for (int row = 1; row <= kFloorRows; ++row) {
        const QString kind = card.cell(kGrid, kKind, row);
        // A parking row adds its floor area once, whatever floors it spans, and none of its
        // amounts reach the totals.
        if (kind == QStringLiteral("駐車") || kind == QStringLiteral("立駐")) {
            parking += Cell(card, kFloorArea, row);
            continue;
        }
        double times = 1;
        const double lower = Cell(card, kLower, row), upper = Cell(card, kUpper, row);
        // Floors 2 to 5 with 300 ㎡ each count four times, giving 1,200 ㎡. A row with a missing
        // bound or a single floor counts once.
        if (kind != QStringLiteral("一括") && lower != 0 && upper != 0 && upper > lower)
            times = std::floor(upper - lower) + 1;
        for (int col : kSummed)
            sum[col] += Cell(card, col, row) * times;
    }
    SetCell(card, kFloorArea, kTotalRow, Decimals(sum[kFloorArea], 2));
    SetCell(card, kEffectiveArea, kTotalRow, Decimals(sum[kEffectiveArea], 2));
    for (int col : {kUnitRent, kMonthlyRent, kDeposit, kKeyMoney})
        SetCell(card, col, kTotalRow, Yen(sum[col]));
    const bool both = sum[kEffectiveArea] != 0 && sum[kFloorArea] != 0;
    // The total rate is recomputed from the summed areas, so large floors weigh more than small
    // ones; averaging the rows' rates would lose that.
    SetCell(card, kEffectiveRate, kTotalRow, both ? Decimals(sum[kEffectiveArea] / sum[kFloorArea] * 100, 1) : 0);
    // A total of 0 leaves the building's floor area as it was, so a figure entered by hand
    // survives an empty breakdown.
    if (const double total = Cell(card, kFloorArea, kTotalRow); total != 0)
        card.setNumber(kP1, 11, total);
    return parking;
}

void GrossIncome(CardBuffer &card, double land) {
    // Reads the card anew at each call, so a line sees what the lines above it have just written.
    // The order of the statements therefore matters here and in the stages below.
    auto p4 = [&](int i) { return card.number(kP4, i); };
    card.setNumber(kP4, 0, Cell(card, kMonthlyRent, kTotalRow));
    card.setNumber(kP4, 1, Yen(p4(0) * 12));
    card.setNumber(kP4, 2, Cell(card, kDeposit, kTotalRow));
    // A deposit total of 3,000,000 at 2 percent yields 60,000 a year.
    card.setNumber(kP4, 4, p4(3) == 0 ? 0 : Yen(p4(2) * p4(3) / 100));
    card.setNumber(kP4, 7, Cell(card, kKeyMoney, kTotalRow));
    // The yield is entered as a percentage, but the factor function expects a fraction.
    card.setNumber(kP4, 8, AnnualRepaymentFactor(p4(6) / 100, p4(5)));
    card.setNumber(kP4, 9, p4(8) == 0 ? 0 : Yen(p4(7) * p4(8)));
    card.setNumber(kP4, 11, Yen(p4(1) + p4(4) + p4(9) + p4(10)));
    card.setNumber(kP4, 12, PerArea(p4(11), land));
    card.setNumber(kP4, 20, p4(11));
    // With 6,000,000 and an entry of 95 the result is 5,700,000; this is the income that the
    // expenses and the land income start from.
    card.setNumber(kP4, 22, Yen(p4(20) * Pct(p4(21))));
}

void BuildingShare(CardBuffer &card, double land, double parking) {
    auto p5 = [&](int i) { return card.number(kP5, i); };
    const double r = p5(0) / 100, g = p5(4) / 100;
    // The second share is the rest to 100, so 40 gives 60. With no first share both become 0, and
    // so does the repayment in field 17.
    card.setNumber(kP5, 2, p5(1) == 0 ? 0 : Yen(100 - p5(1)));
    card.setNumber(kP5, 7, UncollectedPeriodRate(r, g, p5(5), p5(3)));
    card.setNumber(kP5, 9, card.number(kP1, 11) + parking);
    // Field 10 is a percentage on top: 200,000 × 1,000 ㎡ with 3 gives 206,000,000.
    card.setNumber(kP5, 11, p5(8) == 0 || p5(9) == 0 ? 0 : ThreeDigits(p5(8) * p5(9) * (100 + p5(10)) / 100));
    card.setNumber(kP5, 13, p5(1));
    card.setNumber(kP5, 15, p5(2));
    // Both parts use the same yield and growth and differ only in their years, fields 5 and 6.
    card.setNumber(kP5, 12, GrowingRepaymentFactor(r, g, p5(5)));
    card.setNumber(kP5, 14, GrowingRepaymentFactor(r, g, p5(6)));
    const double frame = p5(13) == 0 ? 0 : p5(12) * p5(13) / 100;
    const double equipment = p5(15) == 0 ? 0 : p5(14) * p5(15) / 100;
    // The combined rate weights each factor by its share: 0.06 at 40 percent and 0.08 at 60
    // percent give 0.072.
    card.setNumber(kP5, 16, Decimals(frame + equipment, 4));
    card.setNumber(kP5, 17, Yen(p5(11) * p5(16)));
    card.setNumber(kP5, 18, PerArea(p5(17), land));
}

void Expenses(CardBuffer &card, double land) {
    auto p6 = [&](int i) { return card.number(kP6, i); };
    const double gross = card.number(kP4, 22), investment = card.number(kP5, 11);
    card.setNumber(kP6, 0, gross);
    card.setNumber(kP6, 2, p6(1) == 0 ? 0 : Yen(p6(0) * p6(1) / 100));
    card.setNumber(kP6, 3, card.number(kP4, 1));
    card.setNumber(kP6, 4, card.number(kP4, 21));
    // Annual rent of 6,000,000 at 95 percent with a rate of 3 percent gives 171,000.
    card.setNumber(kP6, 6, p6(5) == 0 ? 0 : Yen(p6(3) * Pct(p6(4)) * p6(5) / 100));
    card.setNumber(kP6, 8, investment);
    // Field 9 is a percentage but field 10 is per thousand: 206,000,000 at 60 percent and 14 per
    // thousand is 1,730,400 before the final rounding.
    card.setNumber(kP6, 11, p6(9) == 0 || p6(10) == 0 ? 0 : Hundreds(p6(8) * p6(9) / 100 * p6(10) / 1000));
    card.setNumber(kP6, 12, investment);
    card.setNumber(kP6, 14, p6(13) == 0 ? 0 : Yen(p6(12) * p6(13) / 100));
    card.setNumber(kP6, 16, gross);
    // Field 17 is a divisor, not a rate: 5,700,000 divided by 12 gives 475,000.
    card.setNumber(kP6, 18, p6(17) == 0 ? 0 : Yen(p6(16) / p6(17)));
    card.setNumber(kP6, 19, investment);
    card.setNumber(kP6, 21, p6(20) == 0 ? 0 : Yen(p6(19) * p6(20) / 100));
    // Only amounts are added, not the copied bases or rates. Fields 7, 15 and 22 are not computed
    // in this pass and count as they stand on the card.
    card.setNumber(kP6, 23, Yen(p6(2) + p6(6) + p6(7) + p6(11) + p6(14) + p6(15) + p6(18) + p6(21) + p6(22)));
    card.setNumber(kP6, 24, PerArea(p6(23), land));
    const bool ratio = p6(24) != 0 && gross != 0 && land != 0;
    // Compares expenses with gross income per ㎡: 1,900 against 5,700,000 / 300 ㎡ gives 10.0
    // percent.
    card.setNumber(kP6, 25, ratio ? Decimals(p6(24) / (gross / land) * 100, 1) : 0);
}

void LandIncome(CardBuffer &card, double land) {
    auto p7 = [&](int i) { return card.number(kP7, i); };
    card.setNumber(kP7, 0, card.number(kP4, 22));
    card.setNumber(kP7, 1, card.number(kP6, 23));
    card.setNumber(kP7, 2, Yen(p7(0) - p7(1)));
    card.setNumber(kP7, 3, card.number(kP5, 17));
    card.setNumber(kP7, 4, Yen(p7(2) - p7(3)));
    // Field 6 is filled before field 5 because the next line multiplies by it.
    card.setNumber(kP7, 6, card.number(kP5, 7));
    card.setNumber(kP7, 5, Yen(p7(4) * p7(6)));
    card.setNumber(kP7, 7, PerArea(p7(5), land));
    card.setNumber(kP7, 8, Decimals(card.number(kP5, 0) - card.number(kP5, 4), 1));
    // Capitalises the land's income at the yield less growth: 1,800,000 at 4.5 percent gives
    // 40,000,000. A rate of 0 gives 0.
    card.setNumber(kP7, 9, p7(5) == 0 || p7(8) == 0 ? 0 : Yen(p7(5) / (p7(8) / 100)));
    card.setNumber(kP7, 10, land == 0 ? 0 : ThreeDigits(p7(9) / land));
}

void Corrections(CardBuffer &card, double land) {
    auto p8 = [&](int i) { return card.number(kP8, i); };
    card.setNumber(kP8, 0, PerArea(card.number(kP7, 4), land));
    card.setNumber(kP8, 1, card.number(kP5, 7));
    card.setNumber(kP8, 2, p8(0) == 0 || p8(1) == 0 ? 0 : Yen(p8(0) * p8(1)));
    // The page 1 figure is a deviation from 100, so 5 becomes 105 and an empty entry 100.
    card.setNumber(kP8, 3, card.number(kP1, 14) + 100);
    // Called last, once the figures above are on the card.
    Keisan_HyojunHosei(card, QStringLiteral("SI_S02_8"));
}

} // namespace

QString IndirectIncomePriceLine(const CardBuffer &card) {
    return IncomePriceLine(card.number("ImN_S02_7", 9), card.number("ImN_S02_7", 10));
}

void Keisan_Card_S02(CardBuffer &card, const QString &) {
    const double land = LandArea(card);
    FloorRows(card);
    const double parking = TotalRow(card);
    GrossIncome(card, land);
    BuildingShare(card, land, parking);
    Expenses(card, land);
    LandIncome(card, land);
    Corrections(card, land);
    // Built from the price fields that LandIncome has just written, so it must stay after that
    // call.
    card.setText(QStringLiteral("Label5"), 0, IndirectIncomePriceLine(card));
}

} // namespace doza
