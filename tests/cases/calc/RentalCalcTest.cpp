/*
 * Checks the rental calculation of a card and the capital factors behind it. Keisan_Card_S05 reads
 * rents, deposit, key money, yield and years from page 1 of the card and writes back candidate
 * rents, unit rents, panel visibility and the figures carried to page 3. The key money part is
 * spread over the years with AnnualRepaymentFactor, whose four-decimal rounding therefore shows in
 * the rents. The remaining factors are tested directly.
 */
#include <gtest/gtest.h>

#include "cases/calc/IncomeFactors.h"
#include "cases/calc/RentalCalc.h"

using namespace doza;

namespace {

struct Input {
    double area, yield, years, paid, effective, deposit, keyMoney, circumstance;
};

// Places the inputs at the indexes the calculation reads; results are expected at other indexes of
// the same group.
CardBuffer Card(const Input &in) {
    CardBuffer card;
    const QString p = QStringLiteral("ImN_S05_1");
    card.setNumber(p, 10, in.area);
    card.setNumber(p, 15, in.yield);
    card.setNumber(p, 16, in.years);
    card.setNumber(p, 17, in.paid);
    card.setNumber(p, 19, in.effective);
    card.setNumber(p, 21, in.deposit);
    card.setNumber(p, 23, in.keyMoney);
    card.setNumber(p, 25, in.circumstance);
    return card;
}

// With h as the monthly yield on deposits, the paid candidate is effective rent − h and the
// effective candidate is paid rent + h. The first case gives 210,000 − 2,000 and 200,000 + 2,000.
// The second panel shows when the entered effective rent differs from its candidate, so 202,000
// hides it. Without a yield, rents or deposits, both candidates are 0.
TEST(RentalCalc, Candidates) {
    struct Case {
        Input in;
        double paidCandidate, effectiveCandidate;
        bool panelShown;
    } cases[] = {
        // h = 1,200,000 × 2 % / 12 = 2,000.
        {{0, 2, 0, 200000, 210000, 1200000, 0, 0}, 208000, 202000, true},
        {{0, 2, 0, 200000, 202000, 1200000, 0, 0}, 200000, 202000, false},
        {{0, 0, 0, 200000, 210000, 1200000, 0, 0}, 0, 0, false}, // no yield
        {{0, 2, 0, 0, 0, 1200000, 0, 0}, 0, 0, false},           // no rents
        {{0, 2, 0, 200000, 210000, 0, 0, 0}, 0, 0, false},       // no deposits, no key money
        // Key money 600,000 over 10 years at 2 %: 0.02 + 0.02 / (1.02^10 − 1) = 0.111326... → 0.1113;
        // h = (24,000 + 66,780) / 12 = 7,565.
        {{0, 2, 10, 200000, 0, 1200000, 600000, 0}, -7565, 207565, true},
    };
    for (const Case &c : cases) {
        CardBuffer card = Card(c.in);
        Keisan_Card_S05(card);
        EXPECT_EQ(card.number("ImN_S05_1", 26), c.paidCandidate);
        EXPECT_EQ(card.number("ImN_S05_1", 27), c.effectiveCandidate);
        EXPECT_FALSE(card.visible({"PanelChin1_S05_1", 0}));
        EXPECT_EQ(card.visible({"PanelChin2_S05_1", 0}), c.panelShown);
    }
}

TEST(RentalCalc, PerSquareMetreAndCorrectionPage) {
    // Amounts are divided by the area of 30, and the circumstance of -10 becomes 100 − 10 = 90 on
    // page 3.
    CardBuffer card = Card({30, 0, 0, 100000, 0, 0, 50000, -10});
    card.setNumber("ImN_S05_1", 20, 777); // its amount is 0: kept
    Keisan_Card_S05(card);
    EXPECT_EQ(card.number("ImN_S05_1", 18), 3333); // 3,333.33
    EXPECT_EQ(card.number("ImN_S05_1", 24), 1667); // 1,666.67
    EXPECT_EQ(card.number("ImN_S05_1", 20), 777);
    EXPECT_EQ(card.number("ImN_S05_3", 2), 90);
    EXPECT_EQ(card.number("ImN_S05_3", 0), 777);
    EXPECT_EQ(card.number("ImN_S05_3", 1), 3333);

    // Without an area nothing can be divided, so the typed unit rent of 5 stays and is the one
    // carried over.
    CardBuffer noArea = Card({0, 0, 0, 100000, 0, 0, 0, 0});
    noArea.setNumber("ImN_S05_1", 18, 5);
    Keisan_Card_S05(noArea);
    EXPECT_EQ(noArea.number("ImN_S05_1", 18), 5);
    EXPECT_EQ(noArea.number("ImN_S05_3", 1), 5);
    EXPECT_EQ(noArea.number("ImN_S05_3", 2), 100);
}

TEST(IncomeFactors, FourDecimals) {
    EXPECT_DOUBLE_EQ(AnnualRepaymentFactor(0.02, 10), 0.1113);
    // A zero rate or a zero term gives 0 and avoids a division by zero.
    EXPECT_EQ(AnnualRepaymentFactor(0, 10), 0);
    EXPECT_EQ(AnnualRepaymentFactor(0.02, 0), 0);
    // r / (1 − 1.05^−20) = 0.080243 → 0.0802; with g 1 %: 0.04 / (1 − (1.01 / 1.05)^20) = 0.074057 → 0.0741
    EXPECT_DOUBLE_EQ(GrowingRepaymentFactor(0.05, 0, 20), 0.0802);
    EXPECT_DOUBLE_EQ(GrowingRepaymentFactor(0.05, 0.01, 20), 0.0741);
    EXPECT_EQ(GrowingRepaymentFactor(0.05, 0.01, 0), 0);
    // q = 1.01 / 1.05; q^1 (1 − q^20) / (1 − q^21)
    EXPECT_DOUBLE_EQ(UncollectedPeriodRate(0.05, 0.01, 20, 1), 0.9317);
}

} // namespace
