/*
 * Recalculates the development card in one pass from top to bottom. Results are written to the
 * card and read back from there by later steps, so the order of the statements matters: the cost
 * grids come first, the correction page takes their per-㎡ values, and the closing lines of page 4
 * copy the correction page's results. Missing inputs turn into 0 or into a neutral factor of 1,
 * depending on the step.
 */
#include "cases/calc/DevelopmentCalc.h"

#include "cases/CaseCardStore.h"
#include "common/Rounding.h"

namespace doza {

namespace {

const QString kP1 = QStringLiteral("ImN_Z01_1");
const QString kP4 = QStringLiteral("ImN_Z01_4");
const QString kP5 = QStringLiteral("ImN_Z01_5");

double Whole(double v) {
    return RoundValue(v, 1, 0);
}

double OneDecimal(double v) {
    return RoundValue(v, 1, -1);
}

// On the correction page a factor whose input is 0 means "not entered" and counts as 1.
double Divided(double numerator, double input) {
    return input == 0 ? 1 : numerator / input;
}

double Cell(const CardBuffer &card, const QString &grid, int col, int row) {
    return CellNumber(card.cell(grid, col, row));
}

void SetCell(CardBuffer &card, const QString &grid, int col, int row, double v) {
    card.setCell(grid, col, row, CellText(v));
}

// Standardizes the item rows with the factor and writes the sums and the per-㎡ values below them.
void CostGrid(CardBuffer &card, const QString &grid, int itemRows, double factor, double area) {
    double actual = 0, corrected = 0;
    for (int row = 1; row <= itemRows; ++row) {
        const double amount = Cell(card, grid, 2, row);
        if (amount != 0)
            SetCell(card, grid, 3, row, Whole(amount * factor));
        actual += amount;
        corrected += Cell(card, grid, 3, row); // an amount typed without 実額 counts too
    }
    // The sum goes into row itemRows + 1 and the value per ㎡ into itemRows + 2, so 12 items fill
    // rows 13 and 14. Keisan_Card_Z01 reads the grids by these positions.
    SetCell(card, grid, 2, itemRows + 1, actual);
    SetCell(card, grid, 3, itemRows + 1, corrected);
    SetCell(card, grid, 2, itemRows + 2, area == 0 ? 0 : Whole(actual / area));
    SetCell(card, grid, 3, itemRows + 2, area == 0 ? 0 : Whole(corrected / area));
}

} // namespace

QString DevelopmentCostGrid(int index) {
    return QStringLiteral("vaSpread_Z01_4(%1)").arg(index);
}

void Keisan_Card_Z01(CardBuffer &card, const QString &) {
    auto p1 = [&](int i) { return card.number(kP1, i); };
    auto p4 = [&](int i) { return card.number(kP4, i); };
    auto p5 = [&](int i) { return card.number(kP5, i); };

    // A time adjustment of 0 here gives 0: unlike the correction page it has no default.
    card.setNumber(kP1, 33,
                   p1(30) == 0 || p1(32) == -100 ? 0 : Whole(p1(30) * (p1(31) / 100) * (100 / (100 + p1(32)))));

    card.setNumber(kP4, 3, p4(0) + p4(1) + p4(2));
    card.setNumber(kP4, 7, p4(4) + p4(5) + p4(6));

    const double area = p1(8);
    // The rate is a deviation in percent: 2.5 becomes the factor 1.025.
    const double construction = RoundValue((100 + p4(3)) / 100, 1, -3);
    const QString g0 = DevelopmentCostGrid(0), g1 = DevelopmentCostGrid(1), g2 = DevelopmentCostGrid(2);
    CostGrid(card, g0, 12, construction, area);
    CostGrid(card, g1, 9, construction, area);
    // Rows 12 and 13 of the second grid hold both construction grids together, sum and per ㎡, so
    // both must be finished before this loop.
    for (int col = 2; col <= 3; ++col) {
        SetCell(card, g1, col, 12, Cell(card, g0, col, 13) + Cell(card, g1, col, 10));
        SetCell(card, g1, col, 13, Cell(card, g0, col, 14) + Cell(card, g1, col, 11));
    }
    CostGrid(card, g2, 7, RoundValue((100 + p4(7)) / 100, 1, -3), area);

    card.setNumber(kP4, 12, p1(13));

    // Each line of the correction page starts from the actual amounts and divides by its one-decimal index.
    auto line = [&](int base, double amount, double index) {
        card.setNumber(kP5, base, amount);
        card.setNumber(kP5, base + 1, index);
        const double time = p5(base + 3);
        card.setNumber(kP5, base + 4, Whole(amount * Divided(100, index) * (time == 0 ? 1 : time / 100)));
    };
    line(0, p1(30), OneDecimal(100 + p1(32)));
    // The index is the inverse of the rate: +5 gives 95.2, and dividing by it raises the amount. A
    // rate of -100 would divide by zero; its 0 makes the line use a factor of 1.
    auto standardization = [](double rate) { return rate == -100 ? 0 : OneDecimal(100 * 100 / (100 + rate)); };
    line(5, Cell(card, g1, 2, 13), standardization(p4(3)));
    line(10, Cell(card, g2, 2, 9), standardization(p4(7)));

    card.setNumber(kP5, 15, p4(12));
    // A percentage of 0 leaves the sum undivided here, while field 13 of page 4 becomes 0 for the
    // same input.
    const double ratio = p5(15) == 0 ? 1 : p5(15) / 100;
    card.setNumber(kP5, 16, Whole((p5(4) + p5(9) + p5(14)) / ratio));

    card.setNumber(kP4, 8, p5(4));
    card.setNumber(kP4, 9, p5(9));
    card.setNumber(kP4, 10, p5(14));
    card.setNumber(kP4, 11, p4(8) + p4(9) + p4(10));
    card.setNumber(kP4, 13, p4(12) == 0 ? 0 : Whole(p4(11) / (p4(12) / 100)));
    // Rounded to three significant digits: 98.7 % of 40000 is 39480 and becomes 39500.
    card.setNumber(kP4, 15, p4(14) == 0 ? 0 : RoundValue((p4(14) / 100) * p4(13), 3, 0));
}

} // namespace doza
