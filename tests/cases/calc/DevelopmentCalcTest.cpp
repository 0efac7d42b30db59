/*
 * Feeds development cost cards to Keisan_Card_Z01 and compares the cells and numbers it writes
 * back into the same card. Costs go from three linked grids to prices per ㎡ on page 5, and from
 * there to the totals on page 4. Inputs have to be set before the call, and each calculation
 * starts from a new card. The expected values fix the rounding at each stage, because later stages
 * work with rounded figures.
 */
#include <gtest/gtest.h>

#include "cases/calc/DevelopmentCalc.h"

using namespace doza;

namespace {

TEST(DevelopmentCalc, WorkedExample) {
    CardBuffer card;
    card.setNumber("ImN_Z01_1", 8, 1000);
    card.setNumber("ImN_Z01_4", 0, 5);
    const QString g0 = DevelopmentCostGrid(0), g1 = DevelopmentCostGrid(1);
    card.setCell(g0, 2, 1, "1000000");
    card.setCell(g0, 3, 2, "500"); // typed without 実額: kept and counted
    Keisan_Card_Z01(card);
    EXPECT_EQ(card.cell(g0, 3, 1), "1050000");
    EXPECT_EQ(card.cell(g0, 3, 2), "500");
    EXPECT_EQ(card.cell(g0, 2, 13), "1000000");
    // The corrected 1,050,000 plus the typed 500.
    EXPECT_EQ(card.cell(g0, 3, 13), "1050500");
    EXPECT_EQ(card.cell(g0, 2, 14), "1000");
    EXPECT_EQ(card.cell(g0, 3, 14), "1051"); // 1,050.5
    // Nothing was entered in the second grid. The 1,000 per ㎡ is carried over from the first.
    EXPECT_EQ(card.cell(g1, 2, 13), "1000");
    EXPECT_EQ(card.number("ImN_Z01_4", 3), 5);
    EXPECT_EQ(card.number("ImN_Z01_5", 5), 1000);
    // 100 / 1.05 = 95.238, kept to one decimal. The next price is divided by this rounded index,
    // which is why it is worked out as 1,050.4 and not as exactly 1,050.
    EXPECT_EQ(card.number("ImN_Z01_5", 6), 95.2);
    EXPECT_EQ(card.number("ImN_Z01_5", 9), 1050); // 1,000 × 100 / 95.2 = 1,050.4; time 0 counts as none
}

// +10 % on the construction cost: the grids multiply by 1.100, page 5 divides by 90.9; the incidental
// costs take their own +5 % (1.050, 95.2) and their own time correction.
TEST(DevelopmentCalc, StandardizationOfEachCostAndTheGrandTotals) {
    CardBuffer card;
    card.setNumber("ImN_Z01_1", 8, 1000);
    card.setNumber("ImN_Z01_4", 0, 4);
    card.setNumber("ImN_Z01_4", 2, 6);
    card.setNumber("ImN_Z01_4", 5, 5);
    card.setNumber("ImN_Z01_5", 13, 102);
    const QString g0 = DevelopmentCostGrid(0), g1 = DevelopmentCostGrid(1), g2 = DevelopmentCostGrid(2);
    card.setCell(g0, 2, 1, "1000000");
    card.setCell(g1, 2, 1, "200000");
    card.setCell(g2, 2, 1, "100000");
    Keisan_Card_Z01(card);
    // The correction is the sum of its parts, 4 + 6 = 10.
    EXPECT_EQ(card.number("ImN_Z01_4", 3), 10);
    EXPECT_EQ(card.number("ImN_Z01_4", 7), 5);
    EXPECT_EQ(card.cell(g0, 3, 1), "1100000");
    EXPECT_EQ(card.cell(g1, 3, 1), "220000");
    // Row 12 adds up both construction grids, 1,000,000 + 200,000. Row 13 divides that by the
    // 1,000 ㎡ of ImN_Z01_1(8).
    EXPECT_EQ(card.cell(g1, 2, 12), "1200000");
    EXPECT_EQ(card.cell(g1, 3, 12), "1320000");
    EXPECT_EQ(card.cell(g1, 2, 13), "1200");
    EXPECT_EQ(card.cell(g1, 3, 13), "1320");
    EXPECT_EQ(card.cell(g2, 3, 1), "105000");
    // The incidental costs have a total of their own: 100,000 / 1,000 ㎡ = 100.
    EXPECT_EQ(card.cell(g2, 2, 9), "100");
    EXPECT_EQ(card.number("ImN_Z01_5", 5), 1200);
    EXPECT_EQ(card.number("ImN_Z01_5", 6), 90.9);
    EXPECT_EQ(card.number("ImN_Z01_5", 9), 1320); // 1,200 × 100 / 90.9
    EXPECT_EQ(card.number("ImN_Z01_5", 10), 100);
    EXPECT_EQ(card.number("ImN_Z01_5", 11), 95.2);
    EXPECT_EQ(card.number("ImN_Z01_5", 14), 107); // 100 × 100 / 95.2 × 1.02
    EXPECT_EQ(card.number("ImN_Z01_4", 9), 1320);
    EXPECT_EQ(card.number("ImN_Z01_4", 10), 107);
    // Page 4 repeats the two corrected prices from page 5 and adds them, 1,320 + 107.
    EXPECT_EQ(card.number("ImN_Z01_4", 11), 1427);
    EXPECT_EQ(card.number("ImN_Z01_5", 16), 1427); // no ratio: divided by 1
}

TEST(DevelopmentCalc, PricesAndTheirEdges) {
    // The first line holds the inputs, the second the expected results in the order in which they
    // are checked below.
    struct Case {
        double rawPrice, time1, circumstance, time5, ratio, depreciation;
        double adjusted, rawCorrected, replacement, costPrice, perRatio;
    } cases[] = {
        // 123,456 × 100/100 raw land, ratio 100 %, depreciation 100: three significant digits.
        {123456, 100, 0, 0, 100, 100, 123456, 123456, 123456, 123000, 123456},
        {987, 100, 0, 0, 100, 100, 987, 987, 987, 987, 987},
        // A page 1 time adjustment of 0 gives 0 there; page 5 takes a time of 0 as none.
        {50000, 0, 0, 0, 50, 90, 0, 50000, 100000, 90000, 100000},
        // Circumstance −10: page 1 divides by 90 %, page 5 by the index 90.0; time 102 on page 5.
        {45000, 100, -10, 102, 0, 100, 50000, 51000, 0, 0, 51000},
    };
    for (const Case &c : cases) {
        CardBuffer card;
        card.setNumber("ImN_Z01_1", 30, c.rawPrice);
        card.setNumber("ImN_Z01_1", 31, c.time1);
        card.setNumber("ImN_Z01_1", 32, c.circumstance);
        card.setNumber("ImN_Z01_5", 3, c.time5);
        card.setNumber("ImN_Z01_1", 13, c.ratio);
        card.setNumber("ImN_Z01_4", 14, c.depreciation);
        Keisan_Card_Z01(card); // no area: the cost grids give 0 per ㎡
        SCOPED_TRACE(c.rawPrice);
        EXPECT_EQ(card.number("ImN_Z01_1", 33), c.adjusted);
        EXPECT_EQ(card.number("ImN_Z01_5", 4), c.rawCorrected);
        EXPECT_EQ(card.number("ImN_Z01_5", 9), 0);
        // With both cost prices at 0, the total is the corrected raw land price alone.
        EXPECT_EQ(card.number("ImN_Z01_4", 11), c.rawCorrected);
        // The total divided by the ratio: 50,000 / 50 % = 100,000. A ratio of 0 gives 0 here,
        // while ImN_Z01_5(16) then divides by 1 and keeps 51,000.
        EXPECT_EQ(card.number("ImN_Z01_4", 13), c.replacement);
        // The depreciation percentage is applied to the replacement cost, 100,000 × 90 % = 90,000,
        // and then the result is cut to three digits, 123,456 to 123,000.
        EXPECT_EQ(card.number("ImN_Z01_4", 15), c.costPrice);
        EXPECT_EQ(card.number("ImN_Z01_5", 16), c.perRatio);
    }
}

} // namespace
