/*
 * Checks how percentage rates are combined into totals at three levels: four group totals into an
 * area difference, the rows of a factor-list block into group totals and an area total, and the
 * rows of a parent/child column into subtotals and a column total. The tests fill bare grids and a
 * SettingsRecord, call a calculation and compare what it returns or writes back into the grid.
 * Combination, digits and rounding method come from the settings, so the same rates run under
 * different rules show where rounding happens.
 */
#include <gtest/gtest.h>

#include "determination/RateCombination.h"
#include "grid/GridModel.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

TEST(RateCombination, AreaDifferenceOfFourGroups) {
    const std::array<double, 4> totals{98, 100, 105, 97};
    // Under 積 the totals multiply as ratios: 0.98 × 1.00 × 1.05 × 0.97 = 0.99813. A combination
    // other than 和 or 積, or an empty rounding method, gives 0.
    const struct {
        const char *combine, *digits, *method;
        double expected;
    } cases[] = {
        {"和", "整数", "四捨五入", 100},      // 100 − 2 + 0 + 5 − 3
        {"積", "小数１位", "四捨五入", 99.8}, // 99.813 (groups of 100 count too)
        {"積", "小数１位", "切り上げ", 99.9}, {"差", "整数", "四捨五入", 0}, {"和", "整数", "", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(AreaDifferenceTotal({U(c.combine), U(c.digits), U(c.method)}, totals), c.expected)
            << c.combine << c.digits << c.method;
}

// A factor-list grid with one lot block at column 9 (decided 11, comparison 12).
class FactorListTotals : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetMaxCols(12);
        grid.SetMaxRows(45);
        s.FactorRules(3, 1) = U("積");
        s.FactorRules(3, 2) = U("整数");
        s.FactorRules(3, 3) = U("四捨五入");
        s.FactorRules(5, 1) = U("和");
        // 上水道 −5, 下水道 −5, one other environment row −3; a street rate −2.
        for (auto [row, rate] : {std::pair{25, "-5"}, {26, "-5"}, {30, "-3"}, {12, "-2"}})
            grid.SetText(12, row, U(rate));
    }
    GridModel grid;
    SettingsRecord s;
};

TEST_F(FactorListTotals, SupplyFacilitiesAreRoundedApartUnderProduct) {
    // This call relies on the record's initial OldSupplyCombined not being 0. Column 10 lies in
    // the block that starts at 9.
    RecalcFactorListGroups(grid, 1, 10, s);
    EXPECT_EQ(grid.GetText(12, 35), U("87")); // 90.25 → 90, × 0.97
    EXPECT_EQ(grid.GetText(12, 16), U("98"));
    EXPECT_EQ(grid.GetText(12, 24), U("100"));
    EXPECT_EQ(grid.GetText(12, 8), U("85"));    // 100 − 2 − 13
    EXPECT_EQ(grid.GetText(11, 35), QString()); // the decided column is another call

    // At 0 all three rates multiply before the single rounding, and the area total follows: 100 −
    // 2 − 12 = 86.
    s.OldSupplyCombined = 0;
    RecalcFactorListGroups(grid, 1, std::nullopt, s);
    EXPECT_EQ(grid.GetText(12, 35), U("88")); // 87.5425
    EXPECT_EQ(grid.GetText(12, 8), U("86"));
}

TEST_F(FactorListTotals, HandEnteredAreaTotalStays) {
    // The 1 in row 5 marks row 8 as entered by hand; without it the recalculation would write 85.
    grid.SetText(12, 5, U("1"));
    grid.SetText(12, 8, U("93.5"));
    RecalcFactorListGroups(grid, 1, std::nullopt, s);
    EXPECT_EQ(grid.GetText(12, 35), U("87"));
    EXPECT_EQ(grid.GetText(12, 8), U("93.5"));
}

TEST(RateCombination, FloorAreaRatiosAreRoundedApartUnderProduct) {
    GridModel grid;
    grid.SetMaxCols(12);
    grid.SetMaxRows(45);
    SettingsRecord s;
    s.FactorRules(4, 2) = U("整数");
    s.FactorRules(4, 3) = U("四捨五入");
    // 指定容積率 −5, 基準容積率 −5 and one other administrative row −3 in the decided column of block 9.
    for (auto [row, rate] : {std::pair{39, "-5"}, {40, "-5"}, {36, "-3"}})
        grid.SetText(11, row, U(rate));
    const struct {
        const char *combine;
        qint16 option;
        const char *total;
    } cases[] = {{"積", 1, "87"}, {"積", 0, "88"}, {"和", 1, "87"}}; // 90 × 0.97; 87.5425; 100 − 13
    for (const auto &c : cases) {
        s.FactorRules(4, 1) = U(c.combine);
        s.OldFloorRatioCombined = c.option;
        // The second argument 2 totals decided column 11, where 1 totalled comparison column 12.
        RecalcFactorListGroups(grid, 2, 9, s);
        EXPECT_EQ(grid.GetText(11, 43), U(c.total)) << c.combine << c.option;
    }
}

TEST(RateCombination, ParentChildColumnTotals) {
    SettingsRecord s;
    // The trailing blank must not hide the rule: added instead of multiplied, the groups would
    // give 103.
    s.SalesRules(1, 1) = U("積 ");
    s.SalesRules(1, 2) = U("小数１位");
    s.SalesRules(1, 3) = U("四捨五入");
    GridModel factors, header;
    factors.SetMaxCols(12);
    factors.SetMaxRows(90);
    header.SetMaxCols(18);
    header.SetMaxRows(8);
    for (int p : {9, 10}) {
        // The sum −3.04 is rounded to −3 before the groups multiply; unrounded, 0.9696 × 1.05 ×
        // 1.01 would end at 102.8.
        factors.SetText(p, 4, U("-2.04"));
        factors.SetText(p, 5, U("-1"));
        factors.SetText(p, 37, U("5"));
        factors.SetText(p, 74, U("1"));
        for (int outside : {2, 19, 84}) // total, subtotal and below the groups: not counted
            factors.SetText(p, outside, U("50"));
    }
    header.SetText(15, 5, U("1")); // decided column 9 entered by hand
    header.SetText(15, 8, U("90"));

    for (int p : {9, 10})
        EXPECT_TRUE(TotalParentChildColumn(factors, header, p, s));
    for (int p : {9, 10}) {
        EXPECT_EQ(factors.GetText(p, 3), U("-3"));
        // A group without rates gets an empty subtotal, not 0, and the 50 put there is gone.
        EXPECT_EQ(factors.GetText(p, 19), QString());
        EXPECT_EQ(factors.GetText(p, 36), U("5"));
        EXPECT_EQ(factors.GetText(p, 73), U("1"));
        EXPECT_EQ(factors.GetText(p, 2), U("102.9")); // 0.97 × 1.05 × 1.01 = 1.028685
    }
    EXPECT_EQ(header.GetText(15, 8), U("90"));
    EXPECT_EQ(header.GetText(16, 8), U("102.9"));

    // Columns beside a block's decided and comparison ones are refused.
    for (int p : {4, 7, 8, 11})
        EXPECT_FALSE(TotalParentChildColumn(factors, header, p, s)) << p;
}

} // namespace
