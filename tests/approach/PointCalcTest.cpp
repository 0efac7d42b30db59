/*
 * Checks the price arithmetic with worked numbers: percentage differences combine into factors
 * around 100, condition differences are grouped before they enter the standardization factor, and
 * the rounded factors then turn a price into a point price. ComputePointFigures is tested for the
 * whole chain and the smaller functions for single steps. The cases also fix what 0 means at each
 * step: a rate that changes nothing, a factor to leave out, or a missing price that empties the
 * result.
 */
#include <gtest/gtest.h>

#include "approach/PointCalc.h"
#include "common/SettingsRecord.h"

using namespace doza;

namespace {

TEST(PointCalcTest, RatesCombineBySumOrProductAndRoundByTheWords) {
    const struct {
        const char *combine, *digits, *method;
        // Rates are percentage differences, and the places a case leaves out are 0, which alters
        // neither way of combining: {1.5, -0.8} gives 100 + 0.7 by sum and 100 × 1.015 × 0.992 by
        // product.
        std::array<double, 5> rates;
        double expected;
    } cases[] = {
        {"和", "小数１位", "四捨五入", {1.5, -0.8}, 100.7},
        {"積", "小数１位", "四捨五入", {1.5, -0.8}, 100.7}, // 100.688
        {"和", "小数１位", "四捨五入", {}, 100},
        {"積", "小数１位", "四捨五入", {}, 100},
        {"積", "整数", "四捨五入", {1.5, -0.8}, 101},
        {"積", "小数１位", "切り捨て", {1.5, -0.8}, 100.6},
        {"積", "", "切り捨て", {1.5, -0.8}, 100},       // no digits word: whole numbers
        {"和", "小数１位", "切り上げ", {0.61}, 100.7},  // a remainder of a tenth of the unit goes up
        {"和", "小数１位", "切り上げ", {0.601}, 100.6}, // below it stays
        {"和", "小数１位", "", {1}, 0},                 // no method word: 0
        {"差", "小数１位", "四捨五入", {1}, 0},
        {"積", "小数１位", "四捨五入", {-100, 5}, 0}, // a rate of −100 makes the product 0
    };
    for (const auto &c : cases) {
        const PointWords w{QString::fromUtf8(c.combine), QString::fromUtf8(c.digits), QString::fromUtf8(c.method)};
        EXPECT_DOUBLE_EQ(CombineAndRound(w, c.rates), c.expected) << c.combine << c.digits << c.method;
    }
}

TEST(PointCalcTest, StandardizationGroupsSumByConditionWordAndMultiplyLotRows) {
    const std::array<QString, 6> words = {"街路", "画地", "画地", " 環境 ", "交通", ""};
    // The two 画地 rows tell multiplying from adding: 5 and -3 would add up to 2.
    const std::array<double, 6> diffs = {2, 5, -3, 0, 4, 7};
    const std::array<double, 6> g = StandardizationGroups(words, diffs);
    // 画地: 1.05 × 0.97 × 100 = 101.85 → 101.9 → 1.9; 環境 has no difference; "交通" and "" are no group.
    const std::array<double, 6> expected = {2.0, 0, 0, 1.9, 0, 0};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(g[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(CombineAndRound({"和", "小数１位", "四捨五入"}, g), 103.9);
    EXPECT_DOUBLE_EQ(CombineAndRound({"積", "小数１位", "四捨五入"}, g), 103.9); // 103.938

    // Results come in a fixed order whatever the input order: 街路, 交通接近, 環境, 画地, 行政, その他. The two
    // 交通接近 rows are added before rounding.
    const std::array<QString, 6> others = {"交通接近", "行政", "その他", "交通接近", "街路", "環境"};
    const std::array<double, 6> d2 = {1.25, -2, 3, 0.5, 0, 1};
    const std::array<double, 6> g2 = StandardizationGroups(others, d2);
    const std::array<double, 6> e2 = {0, 1.8, 1, 0, -2, 3}; // 1.75 → 1.8
    for (size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(g2[i], e2[i]) << i;
}

TEST(PointCalcTest, PointPriceAppliesEveryRateAndTheZeroRules) {
    SettingsRecord s; // 積, 小数１位, 四捨五入; three significant digits
    PointInputs in;
    in.price = 100000;
    in.timeRates = {1.5, -0.8};
    in.groups = {2, 0, 0, 1.9, 0, 0};
    in.areaRates = {-5};
    // The time factor multiplies and the other two divide, each already rounded: 100,000 × 1.007 /
    // 1.039 / 0.95.
    PointFigures f = ComputePointFigures(in, s);
    EXPECT_DOUBLE_EQ(f.time, 100.7);
    EXPECT_DOUBLE_EQ(f.standardization, 103.9);
    EXPECT_DOUBLE_EQ(f.area, 95);
    EXPECT_DOUBLE_EQ(f.price, 102000); // 102021.17...

    // The chain's worked case.
    PointInputs chain;
    chain.price = 250000;
    chain.timeRates = {-1.2, -0.5};
    chain.groups = {2, 0, 0, -3, 0, 0};
    chain.areaRates = {5};
    // 250,000 × 0.983 / 0.989 / 1.05 is about 236,651, which three significant digits make
    // 237,000.
    f = ComputePointFigures(chain, s);
    EXPECT_DOUBLE_EQ(f.time, 98.3);
    EXPECT_DOUBLE_EQ(f.standardization, 98.9);
    EXPECT_DOUBLE_EQ(f.area, 105);
    EXPECT_DOUBLE_EQ(f.price, 237000);

    // A set mark with no area rows: no area difference at all, the mark kept; a clear mark gives 100.
    PointInputs marked;
    marked.price = 100000;
    marked.areaMark = 1;
    f = ComputePointFigures(marked, s);
    EXPECT_DOUBLE_EQ(f.area, 0);
    EXPECT_DOUBLE_EQ(f.areaMark, 1);
    // The area figure of 0 is left out of the price, not divided by.
    EXPECT_DOUBLE_EQ(f.price, 100000);
    // A rate in the rows wins over the mark: the figure is worked out and the mark comes back
    // cleared.
    marked.areaRates = {2};
    f = ComputePointFigures(marked, s);
    EXPECT_DOUBLE_EQ(f.area, 102);
    EXPECT_DOUBLE_EQ(f.areaMark, 0);
    marked.areaRates = {};
    marked.areaMark = 2; // a grey tick is no mark
    f = ComputePointFigures(marked, s);
    EXPECT_DOUBLE_EQ(f.area, 100);
    EXPECT_DOUBLE_EQ(f.areaMark, 0);

    // No price: every figure 0 however full the rows.
    in.price = 0;
    f = ComputePointFigures(in, s);
    EXPECT_DOUBLE_EQ(f.time, 0);
    EXPECT_DOUBLE_EQ(f.standardization, 0);
    EXPECT_DOUBLE_EQ(f.area, 0);
    EXPECT_DOUBLE_EQ(f.price, 0);
}

TEST(PointCalcTest, SmallPricesKeepThreeDigitsOrTwo) {
    SettingsRecord s;
    EXPECT_DOUBLE_EQ(RoundPointPrice(567.4, s), 567);
    EXPECT_DOUBLE_EQ(RoundPointPrice(123456, s), 123000);
    // The setting reaches only the small price here; the six-digit one keeps three digits.
    s.KijunSmallTwoDigits = 1;
    EXPECT_DOUBLE_EQ(RoundPointPrice(567.4, s), 570);
    EXPECT_DOUBLE_EQ(RoundPointPrice(123456, s), 123000);
    EXPECT_DOUBLE_EQ(PointFactorPrice(567.4, 0, 0, 0), 567.4); // rates of 0 are left out
}

TEST(PointCalcTest, YearOnYearChangeAndTargetDifference) {
    EXPECT_DOUBLE_EQ(*YearOnYearChange(103000, 100000), 3);
    EXPECT_DOUBLE_EQ(*YearOnYearChange(98765, 100000), -1.2);
    // A change of 1900 % still yields a value, 0, whereas a missing price on either side yields no
    // value at all.
    EXPECT_DOUBLE_EQ(*YearOnYearChange(2000000, 100000), 0); // beyond 999.9
    EXPECT_FALSE(YearOnYearChange(100000, 0));
    EXPECT_FALSE(YearOnYearChange(0, 100000));

    // 100000 × 1.007 × 100 / 103.9 = 96920.1 against 95000: 102.0; the area difference is not applied.
    EXPECT_DOUBLE_EQ(*TargetDifference(100000, 100.7, 103.9, 95000), 102);
    // Factors of 0 are left out, so this is plainly 100,000 / 80,000.
    EXPECT_DOUBLE_EQ(*TargetDifference(100000, 0, 0, 80000), 125);
    EXPECT_FALSE(TargetDifference(100000, 100.7, 103.9, 0));
    EXPECT_FALSE(TargetDifference(0, 100.7, 103.9, 95000));
}

} // namespace
