// The time adjustment of one loaded card, the monthly rate of a point and the roundings of areas and unit
// prices.
#include <gtest/gtest.h>

#include "cases/CardBuffer.h"
#include "cases/datalist/BatchCases.h"
#include "cases/points/PointCard.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace batch_time_test {

using namespace doza::batch;

TimeRateChoice To(int eraYear, int month, std::optional<double> rate, bool priceLevel = false) {
    TimeRateChoice c{U("令和"), 2018, eraYear, month};
    c.keepRates = !rate;
    c.monthlyRate = rate.value_or(0);
    c.convertPriceLevel = priceLevel;
    return c;
}

// A transaction card contracted on the date (令和 era code 2018), with its page rates.
CardBuffer TradeCard(int year, int month, int day, double rate) {
    CardBuffer c;
    c.setCode(41, 1, 2018);
    c.setNumber(U("ImN_T01_1"), 38, year - 2018);
    c.setNumber(U("ImN_T01_1"), 37, month);
    c.setNumber(U("ImN_T01_1"), 39, day);
    c.setNumber(U("ImN_T01_4"), 3, rate);
    c.setNumber(U("ImN_T01_5"), 3, rate);
    return c;
}

TEST(BatchTime, TransactionPagesFromTheTradeDateToTheDialogsPricePoint) {
    struct Case {
        int y, m, d;
        std::optional<double> x;
        double expected;
    } cases[] = {
        {2024, 3, 16, 0.5, 104.5},          // the start moves to April: 9 months to 2025-01
        {2024, 2, 15, 0.5, 105.0},          // the 15th of February moves to March
        {2024, 3, 15, 0.5, 105.0},          // another month's 15th does not
        {2024, 3, 16, std::nullopt, 101.8}, // the card's own rate of 0.2
        {0, 3, 16, 0.5, 100},               // an incomplete date gives 100
    };
    for (const Case &k : cases) {
        CardBuffer c = TradeCard(k.y, k.m, k.d, 0.2);
        if (k.y == 0)
            c.setNumber(U("ImN_T01_1"), 38, 0);
        BulkJiten(c, U("SI_T01"), To(7, 1, k.x));
        EXPECT_DOUBLE_EQ(c.number(U("ImN_T01_4"), 4), k.expected) << k.y << "-" << k.m << "-" << k.d;
        EXPECT_DOUBLE_EQ(c.number(U("ImN_T01_5"), 4), k.expected);
        EXPECT_DOUBLE_EQ(c.number(U("ImN_T01_4"), 3), k.x.value_or(0.2));
        EXPECT_EQ(c.text(U("ImT_T01_1"), 1), U("令和"));
        EXPECT_EQ(c.code(1, 1), 2018);
        EXPECT_EQ(c.number(U("ImN_T01_1"), 1), 7);
    }
}

TEST(BatchTime, PriceLevelRowsOnlyWhenAsked) {
    CardBuffer c = TradeCard(2024, 3, 16, 0.2);
    c.setCode(5, 4, 2018);
    c.setNumber(U("ImN_T01_4"), 14, 6); // the price level dated 2024-07-01
    c.setNumber(U("ImN_T01_4"), 15, 7);
    c.setNumber(U("ImN_T01_4"), 16, 1);
    c.setNumber(U("ImN_T01_4"), 19, 0.9);
    c.setNumber(U("ImN_T01_4"), 20, 111);
    BulkJiten(c, U("SI_T01"), To(7, 1, 0.5));
    EXPECT_EQ(c.number(U("ImN_T01_4"), 19), 0.9);
    EXPECT_EQ(c.number(U("ImN_T01_4"), 20), 111);
    // Asked with the card's rates kept: the price level takes the page's rate (0.5 since the first run), 6 months.
    BulkJiten(c, U("SI_T01"), To(7, 1, std::nullopt, true));
    EXPECT_DOUBLE_EQ(c.number(U("ImN_T01_4"), 19), 0.5);
    EXPECT_DOUBLE_EQ(c.number(U("ImN_T01_4"), 20), 103.0);
    EXPECT_DOUBLE_EQ(c.number(U("ImN_T01_5"), 20), 100); // its page-5 date is not entered
}

TEST(BatchTime, DevelopmentRowsIndirectPeriodAndRentalZero) {
    CardBuffer z;
    const int eraItems[] = {19, 26, 25};
    const int dates[][3] = {{27, 28, 29}, {37, 38, 39}, {34, 35, 36}};
    const int rates[] = {2, 7, 12};
    for (int i = 0; i < 3; ++i) {
        z.setCode(eraItems[i], 1, 2018);
        z.setNumber(U("ImN_Z01_1"), dates[i][0], 6);
        z.setNumber(U("ImN_Z01_1"), dates[i][1], 1);
        z.setNumber(U("ImN_Z01_1"), dates[i][2], 1);
        z.setNumber(U("ImN_Z01_5"), rates[i], 0.1 * (i + 1));
    }
    BulkJiten(z, U("SI_Z01"), To(7, 1, std::nullopt)); // 12 months each, each row its own rate
    EXPECT_DOUBLE_EQ(z.number(U("ImN_Z01_5"), 3), 101.2);
    EXPECT_DOUBLE_EQ(z.number(U("ImN_Z01_5"), 8), 102.4);
    EXPECT_DOUBLE_EQ(z.number(U("ImN_Z01_5"), 13), 103.6);
    BulkJiten(z, U("SI_Z01"), To(7, 1, 0.5));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(z.number(U("ImN_Z01_5"), rates[i]), 0.5);
        EXPECT_DOUBLE_EQ(z.number(U("ImN_Z01_5"), rates[i] + 1), 106.0);
    }

    // The indirect-method income period runs 2023-01 to 2024-01 whatever the dialog's month.
    CardBuffer s02;
    s02.setCode(1, 4, 2018);
    s02.setCode(2, 4, 2018);
    const double period[] = {5, 1, 1, 6, 1, 1};
    for (int i = 0; i < 6; ++i)
        s02.setNumber(U("ImN_S02_4"), 13 + i, period[i]);
    BulkJiten(s02, U("SI_S02"), To(7, 9, 0.25));
    EXPECT_DOUBLE_EQ(s02.number(U("ImN_S02_8"), 5), 103.0);

    // A rental case without its 賃貸時点 keeps the candidate 0.
    CardBuffer s05;
    s05.setNumber(U("ImN_S05_3"), 4, 104);
    BulkJiten(s05, U("SI_S05"), To(7, 1, 0.5));
    EXPECT_EQ(s05.number(U("ImN_S05_3"), 3), 0.5);
    EXPECT_EQ(s05.number(U("ImN_S05_3"), 4), 0);
}

TEST(BatchTime, PointMonthlyRateFromItsTimeCorrection) {
    PointCard p;
    p.number[3] = 2018;
    p.number[4] = 6; // 2024-01
    p.number[5] = 1;
    p.number[7] = 102.4;
    PointMonthlyRate(p, {U("令和"), 2018, 6, 7});
    EXPECT_DOUBLE_EQ(p.number[39], 0.4);
    p.number[5] = 0;
    PointMonthlyRate(p, {U("令和"), 2018, 6, 7});
    EXPECT_EQ(p.number[39], 0);
}

TEST(BatchArea, RoundingRules) {
    struct Case {
        double (*rule)(double);
        double in, out;
    } cases[] = {
        {AreaRounded1, 10000, 10000},
        {AreaRounded1, 10001, 10000},
        {AreaRounded1, 9991, 10000},
        {AreaRounded1, 12345.6, 12300},
        {AreaRounded1, 12355, 12400},
        {AreaRounded1, 123.4, 130},
        {AreaRounded1, 120.9, 120},
        {AreaRounded1, 121, 130},
        {AreaRounded1, 250.5, 250},
        {AreaRounded1, 255, 260},
        {AreaRounded2, 250.5, 250},
        {AreaRounded2, 255, 260},
        {AreaRounded2, 123.4, 120},
        {AreaRounded2, 124.99, 120},
        {AreaRounded2, 125, 130},
        {UnitPriceRounded1, 999, 999},
        {UnitPriceRounded1, 1234, 1230},
        {UnitPriceRounded1, 1235, 1240},
        {UnitPriceRounded1, 98765, 98800},
        {UnitPriceRounded1, 123456, 123000},
        {UnitPriceRounded1, 99950, 100000},
        {UnitPriceRounded2, 98765, 98800},
        {UnitPriceRounded2, 99960, 100000},
        {UnitPriceRounded2, 99950, 100000},
        {UnitPriceRounded2, 100049, 100000},
        {UnitPriceRounded2, 123456, 123000},
        {UnitPriceRounded2, 123500, 124000},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(c.rule(c.in), c.out) << c.in;
}

} // namespace batch_time_test
