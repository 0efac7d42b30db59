#include <gtest/gtest.h>

#include "determination/LotBlockPrices.h"
#include "grid/GridModel.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// A parent (block 5) with children in blocks 9 and 13; the parent's standard price is 100,000 and every
// lot has 100 ㎡.
class LotBlockPrices : public ::testing::Test {
protected:
    void SetUp() override {
        saved = gtSettings();
        gtSettings() = SettingsRecord();
        for (GridModel *g : {&header, &factors}) {
            g->SetMaxCols(16);
            g->SetMaxRows(83);
        }
        summary.SetMaxCols(8);
        summary.SetMaxRows(12);
        header.SetText(5, 3, U("100000"));
        for (int r : {4, 7, 10})
            summary.SetText(2, r, U("100"));
    }
    void TearDown() override { gtSettings() = saved; }

    SettingsRecord saved;
    GridModel header, factors, summary;
};

TEST_F(LotBlockPrices, DecidedPricesOfAChildAndItsSummaryRows) {
    header.SetText(11, 8, U("95.0")); // decided area difference
    header.SetText(11, 3, U("98.0")); // individuality rate
    header.SetText(9, 5, U("96000")); // memo prices
    header.SetText(9, 6, U("94000"));
    Kakaku_Recalc_SI_14(header, factors, summary, 2, 11);

    EXPECT_EQ(header.GetText(9, 3), U("95000.0"));
    EXPECT_EQ(header.GetText(9, 4), U("93100.0"));
    const struct {
        int col, row;
        const char *text;
    } cells[] = {
        {3, 6, "100000"},  {4, 6, "95.0"},  {5, 6, "95000"},   {5, 7, "96000"}, {6, 6, "98.0"}, {8, 6, "93100"},
        {7, 6, "9310000"}, {8, 7, "94000"}, {7, 7, "9400000"}, {8, 8, ""},      {7, 8, ""},
    };
    for (const auto &c : cells)
        EXPECT_EQ(summary.GetText(c.col, c.row), U(c.text)) << c.col << "," << c.row;
}

TEST_F(LotBlockPrices, ComparisonModeLeavesTheParentsPricesAndTakesTheFactorGridsTotal) {
    header.SetText(5, 7, U("777"));
    factors.SetText(2, 2, U("105")); // the parent's comparison total (column 5 − 3)
    factors.SetText(6, 2, U("90"));  // block 9's
    Kakaku_Recalc_SI_14(header, factors, summary, 1, std::nullopt);

    EXPECT_EQ(header.GetText(5, 7), U("777"));
    EXPECT_EQ(summary.GetText(5, 5), U("777")); // the parent's summary rows are still refreshed
    EXPECT_EQ(header.GetText(9, 7), U("90000.0"));
    EXPECT_EQ(header.GetText(9, 8), U("90000.0")); // no individuality rate: factor 1
    EXPECT_EQ(summary.GetText(7, 8), U("9000000"));
    EXPECT_EQ(header.GetText(13, 7), U("100000.0")); // no total: the parent's price
    EXPECT_EQ(summary.GetText(5, 11), U("100000"));  // block 13 → rows 9 to 11
    EXPECT_EQ(summary.GetText(3, 9), U("100000"));
}

TEST_F(LotBlockPrices, ADecidedParentWithDifferencesOfItsOwnChangesItsPrice) {
    header.SetText(7, 8, U("110"));
    Kakaku_Recalc_SI_14(header, factors, summary, 2, 5);
    EXPECT_EQ(header.GetText(5, 3), U("110000.0"));
}

TEST_F(LotBlockPrices, PricesAreRoundedAsStandardPriceAndAppraisedValue) {
    gtSettings().TopThreeDigits[0] = 1; // standard prices to three digits
    header.SetText(5, 3, U("123456"));
    header.SetText(11, 8, U("95"));
    summary.SetText(2, 7, U("0")); // no area: no totals
    Kakaku_Recalc_SI_14(header, factors, summary, 2, 9);
    EXPECT_EQ(header.GetText(9, 3), U("117000.0")); // 117,283.2
    EXPECT_EQ(summary.GetText(7, 6), QString());
}

TEST_F(LotBlockPrices, FactorListRecalculatesTotalsThenPrices) {
    SettingsRecord s;
    for (int c = 1; c <= 5; ++c) {
        s.FactorRules(c, 1) = U("和");
        s.FactorRules(c, 2) = U("小数１位");
        s.FactorRules(c, 3) = U("四捨五入");
    }
    // The factor list keeps its prices in its own grid: block 9, decided rates in column 11.
    GridModel &grid = header;
    grid.SetText(11, 12, U("-5"));
    grid.SetText(11, 3, U("98"));
    Kakusa_Recalc_SI_11(grid, summary, 2, 9, s);
    EXPECT_EQ(grid.GetText(11, 8), U("95"));
    EXPECT_EQ(grid.GetText(9, 3), U("95000.0"));
    EXPECT_EQ(grid.GetText(9, 4), U("93100.0"));

    grid.SetText(11, 5, U("1")); // a total entered by hand stays and prices follow it
    grid.SetText(11, 8, U("90"));
    Kakusa_Recalc_SI_11(grid, summary, 2, 11, s);
    EXPECT_EQ(grid.GetText(11, 8), U("90"));
    EXPECT_EQ(grid.GetText(9, 3), U("90000.0"));
}

} // namespace
