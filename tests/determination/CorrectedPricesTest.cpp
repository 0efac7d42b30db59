/*
 * Checks how the correction screen turns area-difference totals into corrected prices, averages
 * and balance hints. Tests fill the case lists and row 2 of the factor grid, call the price
 * routine for one kind of case and read the results back from the same grids. A corrected price is
 * the base price divided by the total taken as a percentage, then rounded. CorrectionSources
 * carries what other screens supply, the ticks and the shown lot; KEISAN is given no sources, so
 * tests that go through it set up those screens instead.
 */
#include <QWidget>
#include <gtest/gtest.h>

#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "controls/FormHelpers.h"
#include "determination/AreaDifferenceTotals.h"
#include "determination/CorrectedPrices.h"
#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "common/SettingsRecord.h"
#include "storage/PriceSummaryDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

constexpr long kMagenta = 0xFFC0FF;

class CorrectedPrices : public ::testing::Test {
protected:
    // Settings and approach context are global, so they are reset on both sides of a test;
    // otherwise a value such as TopThreeDigits[3] would carry over into the next one.
    void SetUp() override {
        ResetSettings();
        ResetApproachContext();
    }
    void TearDown() override {
        ResetSettings();
        ResetApproachContext();
    }
    GridModel &sales() { return hosei.cases[CorrectionScreen::kSalesList]; }
    GridModel &list(int i) { return hosei.cases[size_t(i)]; }
    // Writes the total in row 2 directly, which skips the summing KEISAN does from the factor
    // rows.
    void total(int col, const char *text) { hosei.factor.SetText(col, 2, U(text)); }
    double number(int index) const { return hosei.controls.number("ImNumber1", index); }
    QString caption() const { return hosei.controls.text("Label1", 13); }

    CorrectionScreen hosei;
    CorrectionSources src;
};

TEST_F(CorrectedPrices, SalesPricesByEachTotal) {
    sales().SetText(8, 1, "100000");
    total(5, "95");
    total(6, "0"); // no area difference
    total(7, "");
    const struct {
        int topThree;
        const char *method;
        const char *decided;
    } cases[] = {
        {1, "四捨五入", "105000"}, // 105,263.157… to three digits
        {0, "切り捨て", "105200"}, // by category 4: cut at hundreds
    };
    for (const auto &c : cases) {
        // With the flag on, 100,000 / 0.95 = 105,263 is reduced to three significant digits,
        // 105,000. With it off the digits table decides, and cutting at hundreds gives 105,200.
        gtSettings().TopThreeDigits[3] = qint16(c.topThree);
        gtSettings().PriceRoundMethod[5] = U(c.method);
        // Rows 2 to 12 get the same digits value, so the result does not depend on which of them
        // is looked up.
        for (int r = 2; r <= 12; ++r)
            gtSettings().PriceRoundDigits(5, r) = 2;
        SalesCorrectedPrices(hosei, src);
        EXPECT_EQ(sales().GetText(9, 1), "95");
        EXPECT_EQ(sales().GetText(10, 1), U(c.decided)) << c.method;
        EXPECT_EQ(sales().GetText(11, 1), "0");
        EXPECT_EQ(sales().GetText(12, 1), "100000");
        // A total of 0 and an empty one both leave the price at 100,000, but the list keeps them
        // apart: the 0 is copied and the empty total stays empty.
        EXPECT_EQ(sales().GetText(18, 1), "");
        EXPECT_EQ(sales().GetText(19, 1), "100000");
    }
}

TEST_F(CorrectedPrices, SalesAveragesAndTickedCases) {
    const char *prices[] = {"100000", "", "120000", "90000", "0"};
    for (int j = 1; j <= 5; ++j) {
        sales().SetText(8, j, U(prices[j - 1]));
        // Case j has its decided column at 4 * j + 1 and its comparison column right after it, so
        // the fifth case uses 21 and 22. The 80 in the first case raises its comparison price to
        // 100,000 / 0.80 = 125,000.
        total(4 * j + 1, "100");
        total(4 * j + 2, j == 1 ? "80" : "100");
    }
    SalesCorrectedPrices(hosei, src);
    // The empty price and the 0 count neither in the sum nor in the divisor, hence 3 and not 5.
    EXPECT_EQ(number(1), 103333);    // (100,000 + 120,000 + 90,000) / 3
    EXPECT_EQ(number(2), 111667);    // (125,000 + 120,000 + 90,000) / 3
    EXPECT_EQ(caption(), QString()); // not opened from the sales screen: left alone

    const struct {
        // The ticks stand for the cases in list order. A ticked case without a price still appears
        // in the caption but not in the average: with the first, fourth and fifth ticked the
        // result is (100,000 + 90,000) / 2 = 95,000. The four-cases setting changes only the names
        // here: the fourth case reads ｄ instead of 予1.
        std::array<bool, 5> ticks;
        qint16 fourCases;
        const char *caption;
        double average;
    } cases[] = {
        {{false, true, false, false, false}, 0, "ｂ事例平均", 0}, // ｂ has no price
        {{false, false, true, false, false}, 0, "ｃ事例平均", 120000},
        {{}, 0, "チェック事例平均", 0},
        {{true, false, false, true, true}, 1, "ａｄ予2事例平均", 95000},
        {{true, false, false, true, false}, 0, "ａ予1事例平均", 95000},
    };
    for (const auto &c : cases) {
        gtSettings().SalesFourCases = c.fourCases;
        src.salesAverageTicks = c.ticks;
        SalesCorrectedPrices(hosei, src);
        EXPECT_EQ(caption(), U(c.caption));
        EXPECT_EQ(number(5), c.average) << c.caption;
    }
}

TEST_F(CorrectedPrices, TicksComeFromTheSalesScreenThatOpenedIt) {
    ApproachScreen si05("SI_05");
    si05.setChecked("Chk", 1, true);
    si05.setChecked("Chk", 5, true); // the 関連 group does not count
    approachContext().goSi05 = &si05;
    // A reachable sales screen is not enough: until the caller is SI_05 the ticks stay unset,
    // which differs from a set of five unticked cases.
    EXPECT_FALSE(DefaultCorrectionSources(hosei).salesAverageTicks);
    hosei.caller = "SI_05";
    const std::array<bool, 5> onlyB{false, true, false, false, false};
    const auto ticks = DefaultCorrectionSources(hosei).salesAverageTicks;
    ASSERT_TRUE(ticks);
    EXPECT_EQ(*ticks, onlyB);
    sales().SetText(8, 2, "100000");
    // KEISAN fetches the ticks itself. No factor rows are filled, so the total is 100 and the
    // price of 100,000 passes unchanged into the average.
    KEISAN(hosei, 9, 2);
    EXPECT_EQ(caption(), "ｂ事例平均");
    EXPECT_EQ(number(5), 100000);
}

TEST_F(CorrectedPrices, ThePointLotIsThatOfTheOpenPointScreenOnly) {
    SetScreenLotKey("SI_08", "P", 7, 0); // left behind by a point screen that has closed
    EXPECT_TRUE(DefaultCorrectionSources(hosei).pointLot.IsEmpty());
    {
        QWidget points;
        // The stored lot key counts only while a form is registered under this name. The widget is
        // destroyed at the end of the block, and the lot is empty again although its key is still
        // stored.
        RegisterLoadedForm(&points, "SI_08");
        const LotKey shown = DefaultCorrectionSources(hosei).pointLot;
        EXPECT_EQ(shown.lotNo, "P");
        EXPECT_EQ(shown.lotNo1, 7);
    }
    EXPECT_TRUE(DefaultCorrectionSources(hosei).pointLot.IsEmpty());
    // TearDown of this fixture does not touch screen lot keys, so the test removes its own.
    ResetScreenLotKey("SI_08");
}

TEST_F(CorrectedPrices, TargetHintArithmetic) {
    // The price ratio 200,000 / 190,000 = 1.0526 is divided by the product of the other groups,
    // here 0.98. The hint is the distance from 1 in percent.
    BalanceHint h = TargetBalanceHint(200000, 190000, {-2, 0, 0, 0});
    ASSERT_TRUE(h.write && h.value);
    EXPECT_DOUBLE_EQ(*h.value, 7.0); // 1.0741… → 1.07
    EXPECT_EQ(BalanceHintText(*h.value), "【目標=7.0】");
    EXPECT_EQ(BalanceHintText(-3), "【目標=-3.0】");
    h = TargetBalanceHint(180000, 200000, {0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(*h.value, -10.0);
    // Two outcomes are kept apart: write is false when a price is missing and the cell must be
    // left alone, while write without a value means the cell is to be emptied.
    EXPECT_FALSE(TargetBalanceHint(0, 190000, {}).write);
    EXPECT_FALSE(TargetBalanceHint(200000, 0, {}).write);
    h = TargetBalanceHint(200000, 190000, {-100, 0, 0, 0});
    EXPECT_TRUE(h.write);
    EXPECT_FALSE(h.value); // a product of 0: an empty hint
}

TEST_F(CorrectedPrices, SalesHintsOnlyWithTheBalanceReview) {
    hosei.factor.SetBackColor(GridBlock(3, 36), 0xC0FFC0);
    sales().SetText(16, 1, "200000");
    sales().SetText(17, 1, "190000");
    hosei.factor.SetText(5, 3, "-2");
    // Were this -9 included, the divisor would be 0.98 × 0.91 and the hint about 18.0 instead of
    // 7.0.
    hosei.factor.SetText(5, 36, "-9"); // 環境 is what the hint proposes: not taken
    hosei.factor.SetText(8, 36, U("【目標=1.0】"));
    SalesCorrectedPrices(hosei, src);
    EXPECT_EQ(hosei.factor.GetText(4, 36), QString());

    gtSettings().SalesBalanceSheet = 1;
    // The hint goes into the column to the left of the decided one, on the environment row, and
    // only once the setting above is on.
    SalesCorrectedPrices(hosei, src);
    EXPECT_EQ(hosei.factor.GetText(4, 36), U("【目標=7.0】"));
    EXPECT_EQ(hosei.factor.BackColor(4, 36), kMagenta);
    EXPECT_EQ(hosei.factor.ForeColor(4, 36), 0);
    EXPECT_EQ(hosei.factor.GetText(8, 36), U("【目標=1.0】")); // ｂ without prices: an older hint stays
}

TEST_F(CorrectedPrices, IncomeCaseNetIncomeAndHint) {
    GridModel &income = list(CorrectionScreen::kIncomeList);
    income.SetText(3, 1, "10000"); // 修正後の純収益
    income.SetText(5, 1, "102");   // 時点修正
    income.SetText(6, 1, "98");    // 標準化補
    total(25, "95");
    total(26, "0");
    total(27, "110");
    IncomeCorrectedPrices(hosei);
    EXPECT_EQ(income.GetText(7, 1), "95");
    EXPECT_EQ(income.GetText(8, 1), "11000"); // 10,408.16… / 0.95 = 10,955.9… to three digits
    // A total of 0 means no correction: 10,000 × 1.02 / 0.98 = 10,408 is only rounded to three
    // digits. The 110 below gives 10,408 / 1.10 = 9,461 and so 9,460.
    EXPECT_EQ(income.GetText(10, 1), "10400");
    EXPECT_EQ(income.GetText(16, 1), "110");
    EXPECT_EQ(income.GetText(17, 1), "9460");

    // Hint: n 10,408; v = n / 5 % = 208,160 → 208,000; q = v / 200,000 = 1.04; the lot's 200,000 / 0.95
    // = 210,526; t = 210,526 × 1.04 × 0.05 = 10,947; r = 0.951; P = 98.0 (street −2): −2.96… → −3.
    gtSettings().IncomeBalanceSheet = 1;
    // The two amounts of 200,000 are separate inputs: this one is the divisor for q, the one in
    // the summary grid is the lot's own price, which is divided by its 95.
    income.SetText(14, 1, "200000");
    income.SetText(15, 1, "5");
    hosei.summary.SetText(7, 3, "95");
    hosei.summary.SetText(8, 3, "200000");
    hosei.factor.SetText(25, 3, "-2");
    IncomeCorrectedPrices(hosei);
    EXPECT_EQ(hosei.factor.GetText(24, 36), U("【目標=-3.0】"));
    EXPECT_EQ(hosei.factor.BackColor(24, 36), kMagenta);

    // Without a yield the hint is written empty, in the lot column's colour.
    hosei.factor.SetBackColor(GridBlock(3, 36), 0xC0FFC0);
    // Unlike a sales case without prices, which keeps its older hint, a missing yield wipes the
    // -3.0 written just before.
    income.SetText(15, 1, "");
    IncomeCorrectedPrices(hosei);
    EXPECT_EQ(hosei.factor.GetText(24, 36), QString());
    EXPECT_EQ(hosei.factor.BackColor(24, 36), 0xC0FFC0);
}

TEST_F(CorrectedPrices, DevelopmentCaseReplacementCost) {
    GridModel &cost = list(CorrectionScreen::kCostList);
    cost.SetText(3, 1, "50000");
    total(29, "110");
    total(30, "0");
    total(31, "95");
    DevelopmentCorrectedPrices(hosei);
    EXPECT_EQ(cost.GetText(4, 1), "110");
    // Replacement costs are rounded to whole units and not to three digits: 50,000 / 1.10 =
    // 45,454.5 and 50,000 / 0.95 = 52,631.6.
    EXPECT_EQ(cost.GetText(5, 1), "45455");
    EXPECT_EQ(cost.GetText(7, 1), "50000");
    EXPECT_EQ(cost.GetText(13, 1), "52632");
}

TEST_F(CorrectedPrices, PointPricesWithTheSmallPriceRule) {
    GridModel &points = list(CorrectionScreen::kPointList);
    gtSettings().TopThreeDigits[4] = 1;
    // Cuts small prices to two significant digits, so 954 falls to 950 and 955 rises to 960. The
    // 110,000 and 104,000 further down still show three-digit rounding.
    gtSettings().KijunSmallTwoDigits = 1;
    const struct {
        const char *price;
        const char *rounded;
    } cases[] = {{"950", "950"}, {"954", "950"}, {"955", "960"}};
    for (const auto &c : cases) {
        points.SetText(5, 2, U(c.price));
        total(37, "100");
        // Slot 7 works on list row 2 with total column 37, slot 6 on row 1 with columns 33 and 34.
        PointCorrectedPrices(hosei, 7, src);
        EXPECT_EQ(points.GetText(9, 2), U(c.rounded)) << c.price;
        EXPECT_EQ(points.GetText(16, 2), U(c.price)); // 親子格差価格: three digits only
    }
    // Time and standardization: 100,000 × 1.02 × 100 / 98 / 0.95 = 109,559.8…
    points.SetText(5, 1, "100000");
    points.SetText(6, 1, "102");
    points.SetText(7, 1, "98");
    total(33, "95");
    total(34, "0");
    PointCorrectedPrices(hosei, 6, src);
    EXPECT_EQ(points.GetText(8, 1), "95");
    EXPECT_EQ(points.GetText(9, 1), "110000");
    EXPECT_EQ(points.GetText(11, 1), "104000");
}

// Prepares a state in which just the lot's own price is missing for a hint: review switched on,
// point price 210,000, street subtotal -2. The older hint of 1.0 serves as a marker, since it
// shows whether the routine wrote the cell at all.
class PointHint : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        ResetApproachContext();
        gtSettings().KijunBalanceSheet = 1;
        points().SetText(5, 2, "210000");
        hosei.factor.SetText(37, 3, "-2");
        hosei.factor.SetText(36, 36, U("【目標=1.0】"));
        src.pointLot = lot("A", 1);
    }
    void TearDown() override {
        ResetApproachContext();
        ResetScreenKeys();
        LotFixture::TearDown();
    }
    GridModel &points() { return hosei.cases[CorrectionScreen::kPointList]; }
    QString hint() const { return hosei.factor.GetText(36, 36); }

    CorrectionScreen hosei;
    CorrectionSources src;
};

TEST_F(PointHint, ComparesWithTheLotsStandardPrice) {
    // The lot's standard price is its price divided by its individual rate, 190,000 / 0.95 =
    // 200,000.
    put("SI_00.MDB", CreateDb_SI_00, lot("A", 1), {{"鑑定価格", 190000}, {"個性率", 95}});
    PointCorrectedPrices(hosei, 6, src); // the official point's row: the benchmark hint is not touched
    EXPECT_EQ(hint(), U("【目標=1.0】"));
    PointCorrectedPrices(hosei, 7, src); // 210,000 / 200,000 / 0.98 = 1.07
    EXPECT_EQ(hint(), U("【目標=7.0】"));
}

TEST_F(PointHint, NoStandardPriceLeavesTheOlderHint) {
    PointCorrectedPrices(hosei, 7, src); // no summary file
    EXPECT_EQ(hint(), U("【目標=1.0】"));
    put("SI_00.MDB", CreateDb_SI_00, lot("B"), {{"鑑定価格", 190000}});
    PointCorrectedPrices(hosei, 7, src); // file without the lot
    EXPECT_EQ(hint(), U("【目標=1.0】"));
    // A price of 0 is treated like a missing one, so the cell is not emptied either.
    put("SI_00.MDB", CreateDb_SI_00, lot("A", 1), {{"鑑定価格", 0}, {"個性率", 95}});
    PointCorrectedPrices(hosei, 7, src);
    EXPECT_EQ(hint(), U("【目標=1.0】"));
    // With the rate taken as 100 the standard price is 200,000 again, which leads to the same 7.0
    // once the lot is set.
    put("SI_00.MDB", CreateDb_SI_00, lot("A", 1), {{"鑑定価格", 200000}, {"個性率", 0}}); // 0 counts as 100
    src.pointLot = LotKey{};
    PointCorrectedPrices(hosei, 7, src); // no lot shown
    EXPECT_EQ(hint(), U("【目標=1.0】"));
    src.pointLot = lot("A", 1);
    PointCorrectedPrices(hosei, 7, src);
    EXPECT_EQ(hint(), U("【目標=7.0】"));
}

TEST_F(PointHint, KeisanTakesTheLotThePointScreenShows) {
    put("SI_00.MDB", CreateDb_SI_00, lot("A", 1), {{"鑑定価格", 190000}, {"個性率", 95}});
    // KEISAN does not see src, so the lot prepared in SetUp has no effect here and the older hint
    // stays although the file holds a price.
    KEISAN(hosei, 37, 7);
    EXPECT_EQ(hint(), U("【目標=1.0】")); // no lot shown yet
    QWidget points;                       // the point screen is open on A-1
    RegisterLoadedForm(&points, "SI_08");
    SetScreenLotKey("SI_08", "A", 1, 0);
    // The subtotal typed into row 3 by SetUp does not survive KEISAN, so the -2 has to be entered
    // in a factor row beneath it.
    hosei.factor.SetText(37, 4, "-2"); // the street subtotal is totalled again from its rows
    KEISAN(hosei, 37, 7);
    EXPECT_EQ(hint(), U("【目標=7.0】"));
}

} // namespace
