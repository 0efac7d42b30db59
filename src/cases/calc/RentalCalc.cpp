/*
 * Recalculates the derived fields of the card in place, in a fixed order: the amounts per area,
 * the page that takes over two of them, then the two rent candidates with their marker panels.
 */
#include "cases/calc/RentalCalc.h"

#include "cases/calc/IncomeFactors.h"
#include "common/Rounding.h"

namespace doza {

namespace {

const QString kPage1 = QStringLiteral("ImN_S05_1");
const QString kPage3 = QStringLiteral("ImN_S05_3");

double Yen(double v) {
    return RoundValue(v, 1, 0, 0);
}

} // namespace

void Keisan_Card_S05(CardBuffer &card, const QString &) {
    auto in = [&](int i) { return card.number(kPage1, i); };

    // Amounts per ㎡: a per-㎡ value whose amount is 0 keeps what it held.
    const double area = in(10);
    if (area != 0) {
        // Each pair is the amount read and the field written, so the last one reads 29 and writes
        // 28.
        static constexpr int kPairs[][2] = {{17, 18}, {19, 20}, {21, 22}, {23, 24}, {29, 28}};
        for (const auto &p : kPairs)
            if (in(p[0]) != 0)
                card.setNumber(kPage1, p[1], Yen(in(p[0]) / area));
    }

    card.setNumber(kPage3, 2, 100 + in(25));
    card.setNumber(kPage3, 0, in(20));
    // Field 18 may just have been rewritten by the loop above, so this copy must follow it.
    card.setNumber(kPage3, 1, in(18));

    const double paid = in(17), effective = in(19), deposit = in(21), keyMoney = in(23);
    const double m = in(15) / 100, years = in(16);
    card.setVisible({"PanelChin1_S05_1", 0}, false);
    card.setVisible({"PanelChin2_S05_1", 0}, false);
    if (m == 0 || (paid == 0 && effective == 0) || (deposit == 0 && keyMoney == 0)) {
        card.setNumber(kPage1, 26, 0);
        card.setNumber(kPage1, 27, 0);
        return;
    }
    double monthly = deposit * m / 12;
    // Without years the key money is left out: a deposit of 1,200,000 at 5 percent gives 5,000 a
    // month.
    if (years != 0)
        monthly = (deposit * m + keyMoney * AnnualRepaymentFactor(m, years)) / 12;
    card.setNumber(kPage1, 26, Yen(effective - monthly));
    const double fromPaid = Yen(paid + monthly);
    card.setNumber(kPage1, 27, fromPaid);
    // Shown only when the two rents disagree: 100,000 paid plus 5,000 against an effective 105,000
    // keeps it hidden.
    card.setVisible({"PanelChin2_S05_1", 0}, fromPaid != effective);
}

} // namespace doza
