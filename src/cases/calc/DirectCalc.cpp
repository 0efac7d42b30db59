/*
 * Recalculates the direct-method card as a chain of steps that hand their results on through the
 * card itself. The rent comparison and the floor breakdown come first; gross income, the
 * building's share, expenses and the income price follow, each reading fields the earlier ones
 * wrote, so the steps cannot be reordered freely. The floor area of the parking rows is the one
 * result passed as a value. After a user's edit the pass also shows the checks and may carry the
 * standard floor's deposit terms to the rent page. Inside a step, too, a field must be set before
 * a later line reads it.
 */
#include "cases/calc/DirectCalc.h"

#include <cmath>

#include "cases/CardHelpers.h"
#include "cases/calc/DirectCalcItems.h"
#include "cases/calc/IncomeFactors.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

using namespace direct;

const QString kP4 = QStringLiteral("ImN_S01_4");
const QString kP5 = QStringLiteral("ImN_S01_5");
const QString kP6 = QStringLiteral("ImN_S01_6");

double Yen(double v) {
    return RoundValue(v, 1, 0);
}

double Decimals(double v, int digits) {
    return RoundValue(v, 1, -digits);
}

// Three significant digits, below 1000 to the yen (上３桁丸め).
double ThreeDigits(double v) {
    return RoundValue(v, 3, 0);
}

// A correction index of 0 is "not entered" and leaves the rent as it is.
double Inverse(double index) {
    return index == 0 ? 1 : 100 / index;
}

double Percent(double v) {
    return v == 0 ? 1 : v / 100;
}

double Divided(double numerator, double divisor) {
    return divisor == 0 ? 0 : numerator / divisor;
}

// Twelve times the monthly yield on `deposit` months of rent plus the repayment of `keyMoney` months
// amortised over n years, per yen of monthly paid rent.
double Carrying(double deposit, double keyMoney, double r, double n) {
    // With 10 months of deposit, no key money and a yield of 0.02 this is 0.2, to be set against
    // the 12 monthly rents of a year.
    return deposit * r + keyMoney * AnnualRepaymentFactor(r, n);
}

void SetCell(CardBuffer &card, int col, int row, double v) {
    card.setCell(kGrid, col, row, CellText(v));
}

// Rent comparison of the three rental cases, their averages and the range warning of page 2.
void CompareRents(CardBuffer &card) {
    double effectiveSum = 0, paidSum = 0, minimum = 99999999999999.0, maximum = 0;
    int effectiveCount = 0, paidCount = 0;
    for (int k = 0; k < 3; ++k) {
        // The three cases start at fields 4, 18 and 32: two rents, six factors, then the two
        // results at + 8 and + 9. The last block ends at 41, just below the standard rent in 42.
        const int b = 4 + 14 * k;
        auto v = [&](int j) { return card.number(kP2, b + j); };
        // The fourth field, v(3), is a percentage to multiply by; the other five are indexes to
        // divide by. With 98 there, 95 in one index and the rest 0 or 100, a rent of 2000 becomes
        // 2000 × 0.98 × 100 / 95, rounded to 2063.
        const double factor =
            Inverse(v(2)) * Percent(v(3)) * Inverse(v(4)) * Inverse(v(5)) * Inverse(v(6)) * Inverse(v(7));
        const double effective = v(0) == 0 ? 0 : Yen(v(0) * factor);
        const double paid = v(1) == 0 ? 0 : Yen(v(1) * factor);
        // The box is ticked when the case has a rent but no index in v(6).
        const bool regionTicked = v(6) == 0 && !(v(0) == 0 && v(1) == 0);
        card.setNumber(kP2, b + 8, effective);
        card.setNumber(kP2, b + 9, paid);
        card.setNumber(QStringLiteral("SSCheck_S01_2"), k, regionTicked ? 1 : 0);
        // A case without a rent stays out of the average and the range; otherwise its 0 would pull
        // both down.
        if (effective != 0) {
            effectiveSum += effective;
            ++effectiveCount;
            minimum = std::min(minimum, effective);
            maximum = std::max(maximum, effective);
        }
        if (paid != 0) {
            paidSum += paid;
            ++paidCount;
        }
    }
    card.setNumber(kP2, 46, effectiveSum == 0 ? 0 : Yen(effectiveSum / effectiveCount));
    card.setNumber(kP2, 47, paidSum == 0 ? 0 : Yen(paidSum / paidCount));

    const QString panel = QStringLiteral("SSPanel1_S01_2");
    const double standard = card.number(kP2, 42);
    // The test for a maximum also covers the card without any compared rent, where minimum still
    // holds its huge starting value and would make the standard rent look too low.
    card.setVisible({panel, 1}, maximum != 0 && (standard > maximum || standard < minimum));
    card.setVisible({panel, 2}, false);
    card.setVisible({panel, 3}, card.number(kP2, 44) == 0 && card.number(kP2, 45) == 0);
}

// How many floors a breakdown row stands for: every floor from 下階 to 上階, or the row once.
double FloorCount(double low, double high) {
    // Floors 3 to 5 count as 3. A missing end, equal ends or a reversed range count as 1.
    return low != 0 && high != 0 && low < high ? std::floor(high - low) + 1 : 1;
}

// Rents and deposits of the floor rows, the total row, the building's floor area and 有効率, and the area
// warnings against the permitted coverage and floor-area ratio. Returns the floor area of the multi-storey
// parking rows, which the totals leave out.
double FloorBreakdown(CardBuffer &card) {
    for (int row = 1; row <= kFloorRows; ++row) {
        // A rent or deposit is computed when its unit rent or its months are entered; otherwise
        // the amount already in the cell is kept and still goes into the totals. Column 11 comes
        // first because both deposits are multiples of it.
        if (const double unitRent = Cell(card, 10, row); unitRent != 0)
            SetCell(card, 11, row, Yen(Cell(card, 9, row) * unitRent));
        if (const double months = Cell(card, 12, row); months != 0)
            SetCell(card, 14, row, Yen(Cell(card, 11, row) * months));
        if (const double months = Cell(card, 13, row); months != 0)
            SetCell(card, 15, row, Yen(Cell(card, 11, row) * months));
    }

    double parkingArea = 0;
    static constexpr int kSummed[] = {6, 9, 10, 11, 14, 15};
    // Indexed directly by grid column, hence 16 places for columns up to 15.
    double sums[16] = {};
    for (int row = 1; row <= kFloorRows; ++row) {
        const QString kind = card.cell(kGrid, 2, row);
        // Both parking kinds stay out of the totals. Their area is taken once per row, without
        // regard to the floors entered.
        if (kind == QStringLiteral("駐車") || kind == QStringLiteral("立駐")) {
            parkingArea += Cell(card, 6, row);
            continue;
        }
        // An ordinary row holds the figures of one floor, a 一括 row those of its whole range: 200 ㎡
        // on floors 2 to 4 adds 600 as an ordinary row and 200 as 一括.
        const double times = kind == QStringLiteral("一括") ? 1 : FloorCount(Cell(card, 3, row), Cell(card, 4, row));
        for (int col : kSummed)
            sums[col] += times * Cell(card, col, row);
    }
    const double area = Decimals(sums[6], 2), leasable = Decimals(sums[9], 2);
    const double efficiency = area == 0 || leasable == 0 ? 0 : Decimals(sums[9] / sums[6] * 100, 1);
    SetCell(card, 6, kTotalRow, area);
    SetCell(card, 9, kTotalRow, leasable);
    for (int col : {10, 11, 14, 15})
        SetCell(card, col, kTotalRow, Yen(sums[col]));
    SetCell(card, 7, kTotalRow, efficiency);
    // An empty breakdown leaves the building's floor area as it was entered.
    if (area != 0)
        card.setNumber(kP1, 13, area);
    card.setNumber(kP1, 22, efficiency);

    auto p1 = [&](int i) { return card.number(kP1, i); };
    // Field 24 takes precedence over field 16 when it is filled. With 200 % and 300 ㎡ of land the
    // limit is 600 ㎡, so a total of 612.5 shows both floor-area panels.
    const double ratio = p1(24) != 0 ? p1(24) : p1(16);
    const bool overFloorArea = Decimals(ratio / 100 * p1(17), 2) < area;
    const QString panel = QStringLiteral("MsgPanel_S01_1");
    card.setVisible({panel, 2}, overFloorArea);
    card.setVisible({panel, 4}, overFloorArea);
    card.setVisible({panel, 1}, Decimals(p1(14) / 100 * p1(17), 2) < p1(7));
    return parkingArea;
}

// Gross income of page 3 from the breakdown totals.
void GrossIncome(CardBuffer &card) {
    auto p3 = [&](int i) { return card.number(kP3, i); };
    auto set = [&](int i, double v) { card.setNumber(kP3, i, v); };

    set(0, Cell(card, 11, kTotalRow));
    set(1, Yen(p3(0) * 12));
    set(14, Cell(card, 9, kTotalRow));
    set(15, p3(13) == 0 ? 0 : Yen(p3(13) * p3(14) * 12));
    const double parking = p3(16) == 0 ? 0 : Yen(p3(16) * p3(17) * 12);
    set(10, Yen(parking + p3(29)));
    set(19, Yen(p3(1) + p3(15)));
    // The two loss rates apply to different bases: field 20 to rent and common charges in field
    // 19, field 31 to the income in field 30. Ten million at 5 % loses 500,000, and field 23 then
    // holds the remaining 95.
    const double lossA = p3(20) == 0 ? 0 : Yen(p3(19) * p3(20) / 100);
    set(30, Yen(p3(10)));
    const double lossB = p3(31) == 0 ? 0 : Yen(p3(30) * p3(31) / 100);
    set(21, Yen(lossA + lossB));
    set(23, Decimals(100 - p3(20), 1));
    set(24, Decimals(100 - p3(20), 1));
    set(26, Decimals(100 - p3(31), 1));
    set(22, Yen(p3(1) + p3(15) + p3(10) - p3(18) - p3(21)));

    set(2, Cell(card, 14, kTotalRow));
    set(4, Yen(p3(2) * Percent(p3(23)) * Percent(p3(3))));
    set(7, Cell(card, 15, kTotalRow));
    set(8, AnnualRepaymentFactor(p3(6) / 100, p3(5)));
    set(9, p3(8) == 0 ? 0 : Yen(p3(7) * Percent(p3(24)) * p3(8)));
    set(27, p3(3));
    set(28, Yen(p3(25) * Percent(p3(26)) * Percent(p3(27))));
    set(11, Yen(p3(22) + p3(4) + p3(9) + p3(28)));
    set(12, Yen(Divided(p3(11), card.number(kP1, 17))));
}

// The building's share of the net income (pages (3)-6 and (3)-7).
void BuildingShare(CardBuffer &card, double parkingArea) {
    auto p4 = [&](int i) { return card.number(kP4, i); };
    auto set = [&](int i, double v) { card.setNumber(kP4, i, v); };
    // Three parts of the building are repaid over their own years, and field 16 weights their
    // factors by the shares in fields 13, 15 and 22. Shares of 40, 40 and 20 % with factors 0.05,
    // 0.07 and 0.09 give 0.066. Field 2 is the share left over by fields 1 and 19, so it is
    // computed first.
    const double r = p4(0) / 100, g = p4(4) / 100;

    set(2, p4(1) == 0 ? 0 : Yen(100 - p4(1) - p4(19)));
    set(7, UncollectedPeriodRate(r, g, p4(5), p4(3)));
    set(9, card.number(kP1, 13) + parkingArea);
    set(11, p4(8) == 0 || p4(9) == 0 ? 0 : ThreeDigits(p4(8) * p4(9) * (100 + p4(10)) / 100));
    set(13, p4(1));
    set(15, p4(2));
    set(22, p4(19));
    set(12, GrowingRepaymentFactor(r, g, p4(5)));
    set(14, GrowingRepaymentFactor(r, g, p4(6)));
    set(21, GrowingRepaymentFactor(r, g, p4(20)));
    set(16, Decimals(p4(12) * p4(13) / 100 + p4(14) * p4(15) / 100 + p4(21) * p4(22) / 100, 4));
    set(17, Yen(p4(11) * p4(16)));
    set(18, Yen(Divided(p4(17), card.number(kP1, 17))));
}

// Operating expenses (page (3)-5).
void Expenses(CardBuffer &card) {
    auto p5 = [&](int i) { return card.number(kP5, i); };
    auto set = [&](int i, double v) { card.setNumber(kP5, i, v); };
    // A rate of 0 gives no expense: 80,000,000 at 0.5 % gives 400,000, at 0 % it gives 0.
    auto share = [&](int base, int rate) { return p5(rate) == 0 ? 0 : Yen(p5(base) * p5(rate) / 100); };
    const double investment = card.number(kP4, 11);
    // The setting changes two bases: field 0 takes the gross income instead of the building
    // investment, and field 3 the yearly rent alone instead of rent, charges and other income. The
    // two labels show that this method is in use.
    const bool oldMethod = gtSettings().OldRepairCalc == 1;

    set(0, oldMethod ? card.number(kP3, 11) : investment);
    card.setVisible({QStringLiteral("Label_SYU_Check101"), 0}, oldMethod);
    set(2, share(0, 1));
    set(3, oldMethod ? card.number(kP3, 1) : card.number(kP3, 1) + card.number(kP3, 15) + card.number(kP3, 10));
    card.setVisible({QStringLiteral("Label_SONOTA_Check102"), 0}, oldMethod);
    set(5, share(3, 4));
    set(7, investment);
    set(10, p5(8) == 0 || p5(9) == 0 ? 0 : RoundValue(p5(7) * p5(8) / 100 * p5(9) / 1000, 2, 2));
    set(11, investment);
    set(13, share(11, 12));
    set(15, card.number(kP3, 11));
    set(17, p5(16) == 0 ? 0 : Yen(p5(15) / p5(16)));
    set(18, investment);
    set(20, share(18, 19));
    set(22, Yen(p5(2) + p5(5) + p5(6) + p5(10) + p5(13) + p5(20) + p5(21)));
    set(23, Yen(Divided(p5(22), card.number(kP1, 17))));
    // Field 24 sets expenses against gross income, both per ㎡ of land, so GrossIncome must have
    // run.
    const double grossPerArea = card.number(kP3, 12);
    set(24, p5(23) == 0 || grossPerArea == 0 ? 0 : Decimals(p5(23) / grossPerArea * 100, 1));
}

// The land's net income, its income price and the reference overall yield (pages (3)-8 and (3)-9), and the
// price line of the screen.
void IncomePrice(CardBuffer &card) {
    auto p4 = [&](int i) { return card.number(kP4, i); };
    auto p6 = [&](int i) { return card.number(kP6, i); };
    auto set = [&](int i, double v) { card.setNumber(kP6, i, v); };
    const double landArea = card.number(kP1, 17);

    set(0, card.number(kP3, 11));
    set(1, card.number(kP5, 22));
    set(2, Yen(p6(0) - p6(1)));
    set(3, p4(17));
    set(4, Yen(p6(2) - p6(3)));
    set(6, p4(7));
    set(5, Yen(p6(4) * p6(6)));
    set(7, Yen(Divided(p6(5), landArea)));
    set(8, Decimals(p4(0) - p4(4), 1));
    set(9, p6(5) == 0 || p6(8) == 0 ? 0 : Yen(p6(5) / (p6(8) / 100)));
    set(10, landArea == 0 ? 0 : ThreeDigits(p6(9) / landArea));

    set(12, p4(11));
    set(11, RoundValue(p6(12) * p6(13) / 100, 1, 3));
    // For the reference yield the land is priced from the income before the adjustment of field 6.
    // Equal rates would divide by zero and count as a land price of 0.
    const double landPrice = p4(0) == p4(4) ? 0 : Yen(p6(4) / ((p4(0) - p4(4)) / 100));
    const double base = p4(11) + landPrice;
    set(14, base == 0 ? 0 : Decimals((p6(2) - p6(11)) / base * 100, 2));

    card.setText(QStringLiteral("Label5"), 0, IncomePriceLine(p6(9), p6(10)));
}

// The standard-floor row as the transfer finds it: the first ordinary or 一括 row covering the floor above
// ground, or the first 地下 row covering the basement floor; 0 when none.
int TransferRow(const CardBuffer &card) {
    const double above = card.number(kP2, 44), below = card.number(kP2, 45);
    // Exactly one of the two floors must be entered; with both or neither there is no row to
    // transfer from.
    if ((above == 0) == (below == 0))
        return 0;
    const double floor = above != 0 ? above : below;
    for (int row = 1; row <= kFloorRows; ++row) {
        const double low = Cell(card, 3, row), high = Cell(card, 4, row);
        if (low == 0 && high == 0)
            continue;
        const QString kind = card.cell(kGrid, 2, row).trimmed();
        const bool candidate =
            above != 0 ? kind.isEmpty() || kind == QStringLiteral("一括") : kind == QStringLiteral("地下");
        if (!candidate)
            continue;
        bool covers = false;
        if (low != 0 && high != 0) {
            // Floors are counted in whole steps from the lower end: a row from 2 to 5 covers 4 but
            // not 3.5. A reversed range covers nothing.
            const double step = floor - low;
            covers = step >= 0 && floor <= high && step == std::floor(step);
        } else {
            covers = floor == (low != 0 ? low : high);
        }
        if (covers)
            return row;
    }
    return 0;
}

} // namespace

void Keisan_JituChin_S01(CardBuffer &card) {
    auto p2 = [&](int i) { return card.number(kP2, i); };
    const QString panel = QStringLiteral("PanelJituChin_S01_2");
    const double r = p2(48) / 100, n = p2(49), deposit = p2(50), keyMoney = p2(51);
    // Without a yield there is nothing to convert, so old results are cleared and the panel is
    // hidden.
    if (r == 0) {
        card.setNumber(kP2, 52, 0);
        card.setNumber(kP2, 54, 0);
        card.setVisible({panel, 0}, false);
        return;
    }
    const double carrying = Carrying(deposit, keyMoney, r, n);
    // An effective rent of 2440 with a carrying value of 0.2 gives 12 × 2440 / 12.2 = 2400 as paid
    // rent. The lines below go the other way: 2400 + 2400 × 0.2 / 12 is 2440 again.
    card.setNumber(kP2, 52, Yen(Divided(12 * p2(42), 12 + carrying)));
    const double paid = p2(43);
    const double effective = Yen(paid + paid * carrying / 12);
    card.setVisible({panel, 0}, false);
    // The panel appears when the entered paid rent does not lead back to the effective rent in
    // field 42, so rounding to the yen can be enough to show it.
    if (effective != p2(42)) {
        card.setNumber(kP2, 54, effective);
        card.setVisible({panel, 0}, effective != 0);
    }
}

void Keisan_KijunKai_S01(CardBuffer &card) {
    auto p2 = [&](int i) { return card.number(kP2, i); };
    auto p3 = [&](int i) { return card.number(kP3, i); };
    card.setVisible({QStringLiteral("SSPanel1_S01_3"), 1}, false);
    if (p2(42) == 0 || p3(6) == 0 || (p2(44) == 0 && p2(45) == 0))
        return;
    const int row = TransferRow(card);
    if (row == 0)
        return;
    const double r = p3(6) / 100, n = p3(5);
    const double deposit = Cell(card, 12, row), keyMoney = Cell(card, 13, row);
    if (deposit == 0 && keyMoney == 0)
        return;
    // The yield and years come from page 3, not from the rent page, whose own terms may be older.
    // The result is compared with the entered paid rent to the yen.
    const double paid = Yen(Divided(12 * p2(42), 12 + Carrying(deposit, keyMoney, r, n)));
    if (p2(43) == paid)
        return;
    // The terms must be on the rent page before the conversion, which reads them from there. The
    // entered paid rent in field 43 is not overwritten; the matching one appears in field 52.
    card.setNumber(kP2, 48, p3(6));
    card.setNumber(kP2, 49, p3(5));
    card.setNumber(kP2, 50, deposit);
    card.setNumber(kP2, 51, keyMoney);
    Keisan_JituChin_S01(card);
}

void Keisan_Card_S01(CardBuffer &card, bool loading, StandardFloorRow standardFloorRow, const QString &) {
    CompareRents(card);
    Keisan_JituChin_S01(card);
    // BuildingShare adds this area back, because the parking rows belong to the building although
    // the totals omit them.
    const double parkingArea = FloorBreakdown(card);
    GrossIncome(card);
    BuildingShare(card, parkingArea);
    Expenses(card);
    IncomePrice(card);
    // The derived fields are complete at this point; what follows shows messages and may change
    // the terms on the rent page.
    if (loading)
        return;
    Disp_KijunKaiMsg_S01(card, standardFloorRow);
    Keisan_KijunKai_S01(card);
    Disp_ErrMsg_S01(card, standardFloorRow);
}

} // namespace doza
