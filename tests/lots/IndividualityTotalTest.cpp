/*
 * Checks the arithmetic of the individuality rate without any database. CombineRates joins
 * deviations from 100, RoundRateByNames rounds by the words used in the settings, and
 * KoseiRitu_Total totals the grid columns and, under summary style 3, the Tokyo groups. The
 * settings are global, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include "lots/IndividualityRecord.h"
#include "lots/IndividualityTotal.h"
#include "common/SettingsRecord.h"

namespace doza {
namespace {

class IndividualityTotalTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
};

TEST_F(IndividualityTotalTest, CombinesAndRoundsTheRatesByTheSettingsWords) {
    const std::vector<double> rates{-5, 0, 3};
    // The sum is 100 - 5 + 0 + 3 = 98, the product 100 × 0.95 × 1.00 × 1.03 = 97.85. With no rates
    // both give 100, while an unknown word gives 0.
    EXPECT_DOUBLE_EQ(CombineRates(rates, "和"), 98);
    EXPECT_DOUBLE_EQ(CombineRates(rates, "積"), 97.85);
    EXPECT_EQ(CombineRates({}, "和"), 100);
    EXPECT_EQ(CombineRates({}, "積"), 100);
    EXPECT_EQ(CombineRates(rates, "差"), 0);

    // 丸め計算 brings the last kept digit to 0 or 5, but not to the nearest: 93.2 goes down to 90 and
    // 97 up to 100, though 95 is closer to both. 切り上げ moves away from zero, so -2.3 becomes -3. An
    // empty method gives 0.
    const struct {
        double value;
        const char *digits, *method;
        double expected;
    } cases[] = {
        {97.85, "整数", "四捨五入", 98},       {97.85, "小数１位", "切り捨て", 97.8},
        {97, "整数", "丸め計算", 100},         {96, "整数", "丸め計算", 95},
        {93.2, "整数", "丸め計算", 90},        {97.25, "小数１位", "丸め計算", 97.0},
        {97.45, "小数１位", "丸め計算", 97.5}, {97.2, "整数", "切り上げ", 98},
        {-2.3, "整数", "切り上げ", -3},        {97.85, "整数", "", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RoundRateByNames(c.value, c.digits, c.method), c.expected)
            << c.value << " " << c.digits << " " << c.method;
}

TEST_F(IndividualityTotalTest, TotalsTheDecidedOrTheComparisonColumnAndUnderTheTokyoStyleTheGroupProduct) {
    IndividualityBlock block;
    block.breakdown.SetText(9, 5, "-5");
    block.breakdown.SetText(9, 7, "3");
    block.breakdown.SetText(10, 5, "-10");
    KoseiRitu_Total(2, block);
    KoseiRitu_Total(1, block);
    EXPECT_EQ(block.breakdown.GetText(9, 15), "98");
    EXPECT_EQ(block.breakdown.GetText(10, 15), "90");
    EXPECT_EQ(block.tokyoFactors.GetText(6, 1), ""); // other styles leave the Tokyo grids alone

    gtSettings().SummaryStyleNo = 3;
    gtSettings().FactorRules(6, 1) = "積";
    gtSettings().FactorRules(5, 2) = "小数１位";
    block.tokyoRows.SetText(1, 1, "街路");
    block.tokyoRows.SetText(4, 1, "2.04");
    // Spaces around a name do not start a new group: 2.04 and 1 count together under 街路 and show
    // as 3.
    block.tokyoRows.SetText(1, 2, " 街路 ");
    block.tokyoRows.SetText(4, 2, "1");
    block.tokyoRows.SetText(1, 3, "画地"); // the individuality rate itself stands for it
    block.tokyoRows.SetText(4, 3, "50");
    block.tokyoRows.SetText(1, 4, "行政");
    block.tokyoRows.SetText(4, 4, "-4");
    KoseiRitu_Total(2, block);
    EXPECT_EQ(block.breakdown.GetText(9, 15), "98"); // 97.85 to a whole number
    EXPECT_EQ(block.tokyoFactors.GetText(1, 1), "3");
    EXPECT_EQ(block.tokyoFactors.GetText(4, 1), "-4");
    EXPECT_EQ(block.tokyoFactors.GetText(3, 1), ""); // 0 shows empty
    // 100 × 1.03 × 0.96 × 0.98 = 96.9024
    EXPECT_EQ(block.tokyoFactors.GetText(6, 1), "96.9");
}

} // namespace
} // namespace doza
