#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/TimeRateList.h"
#include "reports/lists/TimeListCalc.h"

namespace doza {
namespace time_list_calc_test {

using namespace time_list;

struct PriceCase {
    const char *name;
    double standard;
    std::array<double, 4> rates;
    int method, rounding;
    std::array<double, 4> prices;
    const char *remark; // nullptr: the remark is left alone
};

// S = 123,456 with ① 98.5 (0.985) and ② 101.2 (1.012) is the worked example of the list's rules.
const PriceCase kCases[] = {
    {"cumulative half-up", 123456, {98.5, 101.2, 0, 0}, Cumulative, HalfUp3Digits, {122000, 123000, 0, 0}, nullptr},
    {"chained half-up", 123456, {98.5, 101.2, 0, 0}, Chained, HalfUp3Digits, {122000, 123000, 0, 0}, nullptr},
    {"cumulative truncate", 123456, {98.5, 101.2, 0, 0}, Cumulative, Truncate3Digits, {121000, 123000, 0, 0}, nullptr},
    {"cumulative rate cut", 123456, {98.5, 101.2, 0, 0}, Cumulative, RateCut4Price1, {121604, 122962, 0, 0}, "0.996"},
    {"cumulative 1 yen to tens",
     123456,
     {98.5, 101.2, 0, 0},
     Cumulative,
     OneYenHalfUpTens,
     {121600, 123060, 0, 0},
     nullptr},
    {"cumulative 100 yen", 123456, {98.5, 101.2, 0, 0}, Cumulative, HundredYenHalfUp, {121600, 123100, 0, 0}, nullptr},
    // ② and later cut to hundreds; ① by three significant digits.
    {"cumulative later hundreds",
     123456,
     {98.5, 101.2, 0, 99},
     Cumulative,
     LaterHundredsCut,
     {122000, 123000, 0, 121800},
     nullptr},
    // A period without a rate leaves its price empty and counts as 1 in the product: ③ = S × f1 × f3.
    {"cumulative gap", 100000, {98.5, 0, 102, 0}, Cumulative, OneYenTruncate, {98500, 0, 100470, 0}, nullptr},
    // Chained: each period from the price before it; an empty ① keeps the base at S.
    {"chained gap", 100000, {0, 110, 90, 105}, Chained, OneYenTruncate, {0, 110000, 99000, 103950}, nullptr},
    {"each from standard",
     100000,
     {98.5, 101.2, 97.25, 103},
     EachFromStandard,
     OneYenTruncate,
     {98500, 101200, 97300, 103000},
     nullptr},
    // A rate of 98.75 is the factor 0.988.
    {"three-decimal factor", 100000, {98.75, 0, 0, 0}, EachFromStandard, OneYenTruncate, {98800, 0, 0, 0}, nullptr},
    {"no rates", 100000, {0, 0, 0, 0}, Cumulative, RateCut4Price1, {0, 0, 0, 0}, nullptr},
    // Under option 6 the last rate after the first gives the remark.
    {"rate cut remark of ④", 100000, {98.5, 0, 0, 101.2}, Cumulative, RateCut4Price1, {98500, 0, 0, 99600}, "0.996"},
    {"rate cut first only", 100000, {98.5, 0, 0, 0}, Cumulative, RateCut4Price1, {98500, 0, 0, 0}, nullptr},
    // Cumulative "切り捨て" cuts the exact quotient to three digits.
    {"truncate small", 999.99, {100, 0, 0, 0}, Cumulative, Truncate3Digits, {999, 0, 0, 0}, nullptr},
    // Just under a step: the cumulative cut takes the exact quotient, the general rounding its four decimals.
    {"cumulative truncate exact", 123999.99996, {100, 0, 0, 0}, Cumulative, Truncate3Digits, {123000, 0, 0, 0}, nullptr},
    {"chained truncate rounded quotient",
     123999.99996,
     {100, 0, 0, 0},
     Chained,
     Truncate3Digits,
     {124000, 0, 0, 0},
     nullptr},
};

TEST(TimeListCalcTest, PeriodPricesByMethodRoundingAndRates) {
    for (const PriceCase &c : kCases) {
        const PeriodPrices p = ComputePeriodPrices(c.standard, c.rates, c.method, c.rounding);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(p.price[k], c.prices[k]) << c.name << " period " << k + 1;
        if (c.remark)
            EXPECT_EQ(p.remark.value_or("(none)"), QString::fromUtf8(c.remark)) << c.name;
        else
            EXPECT_FALSE(p.remark) << c.name;
    }
}

TEST(TimeListCalcTest, TheGridRowsGetTheirPricesAndTheActiveRowAloneIsRecomputed) {
    using namespace time_rate_list;
    GridModel grid;
    grid.SetMaxCols(Count);
    grid.SetMaxRows(3);
    auto row = [&grid](int r, const char *s, const char *r1, const char *r2, const char *r4, const char *note) {
        grid.SetText(StandardPrice, r, QString::fromUtf8(s));
        grid.SetText(Rate1, r, QString::fromUtf8(r1));
        grid.SetText(Rate1 + 2, r, QString::fromUtf8(r2));
        grid.SetText(Rate1 + 6, r, QString::fromUtf8(r4));
        grid.SetText(Note, r, QString::fromUtf8(note));
        grid.SetText(Price1 + 4, r, QStringLiteral("stale"));
    };
    row(1, "123456", "98.5", "101.2", "", "備考");
    row(2, "100000", "98.5", "", "P", "境"); // the border mark reads as 0: no ④ price
    row(3, "100000", "", "", "", "");
    ComputeList(grid, Cumulative, RateCut4Price1, 0);
    EXPECT_EQ(grid.GetText(Price1, 1), "121604");
    EXPECT_EQ(grid.GetText(Price1 + 2, 1), "122962");
    EXPECT_EQ(grid.GetText(Price1 + 4, 1), ""); // no ③ rate: written empty
    EXPECT_EQ(grid.GetText(Note, 1), "0.996");
    EXPECT_EQ(grid.GetText(Price1, 2), "98500");
    EXPECT_EQ(grid.GetText(Price1 + 6, 2), "");
    EXPECT_EQ(grid.GetText(Note, 2), "境");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(grid.GetText(Price1 + 2 * k, 3), "");

    grid.SetText(Rate1, 1, QStringLiteral("110"));
    grid.SetText(Rate1, 2, QStringLiteral("110"));
    grid.SetActiveCell(Rate1, 2);
    ComputeList(grid, Cumulative, HalfUp3Digits, 1);
    EXPECT_EQ(grid.GetText(Price1, 2), "110000");
    EXPECT_EQ(grid.GetText(Price1, 1), "121604"); // not the active row
}

} // namespace time_list_calc_test
} // namespace doza
