/*
 * Checks the count of months between two dates and the figures built on it: the candidate rate as
 * text, the monthly rate worked back from a whole-period rate together with its formula text, and
 * a price with its corrections applied. The tests are plain calls with no state carried between
 * them, apart from the formula string that one test passes along to show when it is rewritten.
 */
#include <gtest/gtest.h>

#include "common/TimeCorrection.h"

using namespace doza;

namespace {

struct Period {
    double fy, fm, fd, ty, tm, td;
};

TEST(TimeCorrectionTest, MonthsRoundMidMonthDatesForward) {
    const struct {
        Period p;
        int months;
    } cases[] = {
        {{2019, 4, 16, 2020, 1, 1}, 8},                                   // the 16th counts as the next month
        {{2019, 4, 15, 2020, 1, 1}, 9},  {{2019, 2, 15, 2019, 5, 1}, 2},  // February moves from the 15th
        {{2019, 2, 14, 2019, 5, 1}, 3},  {{2020, 1, 1, 2019, 10, 1}, -3}, // end before start
        {{2019, 12, 20, 2020, 1, 1}, 0},                                  // across the year end
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeCorrectionMonths(c.p.fy, c.p.fm, c.p.fd, c.p.ty, c.p.tm, c.p.td), c.months)
            << c.p.fy << "-" << c.p.fm << "-" << c.p.fd;
}

TEST(TimeCorrectionTest, CandidateRateTextByMode) {
    // 16 April counts as May, which leaves 8 months to January: 100 + 0.15 × 8 = 101.2. An empty
    // mode wraps the number in a caption, 一括 gives it bare, and one decimal is kept even when it
    // is zero.
    EXPECT_EQ(JitenRitu_Kouho(0.15, 2019, 4, 16, 2020, 1, 1, QString()), QStringLiteral("(候補= 101.2 )"));
    EXPECT_EQ(JitenRitu_Kouho(0.15, 2019, 4, 16, 2020, 1, 1, QStringLiteral("一括")), QStringLiteral("101.2"));
    EXPECT_EQ(JitenRitu_Kouho(-0.5, 2019, 1, 1, 2020, 1, 1, QStringLiteral("一括")), QStringLiteral("94.0"));
    // A missing date part.
    EXPECT_EQ(JitenRitu_Kouho(0.15, 2019, 4, 0, 2020, 1, 1, QStringLiteral("一括")), QStringLiteral("0.0"));
    EXPECT_EQ(JitenRitu_Kouho(0.15, 2019, 4, 0, 2020, 1, 1, QStringLiteral("個別")), QString());
}

TEST(TimeCorrectionTest, MonthlyRateFromTimeCorrectionRate) {
    QString formula = QStringLiteral("untouched");
    // 3.5 / 12 = 0.2917, returned to two decimals as 0.29.
    EXPECT_DOUBLE_EQ(Getsuritu_FromJitenRitu(103.5, 2019, 1, 1, 2020, 1, 1, formula), 0.29);
    EXPECT_EQ(formula, QStringLiteral("(103.5-100)/12"));

    // Zero months give 0 instead of a division, yet the formula text is still written.
    EXPECT_DOUBLE_EQ(Getsuritu_FromJitenRitu(103.5, 2020, 1, 1, 2020, 1, 1, formula), 0);
    EXPECT_EQ(formula, QStringLiteral("(103.5-100)/0"));

    EXPECT_DOUBLE_EQ(Getsuritu_FromJitenRitu(97, 2020, 1, 1, 2019, 10, 1, formula), 1); // (97-100)/-3
    EXPECT_EQ(formula, QStringLiteral("(97.0-100)/-3"));

    EXPECT_DOUBLE_EQ(Getsuritu_FromJitenRitu(0, 2019, 1, 1, 2020, 1, 1, formula), 0);
    EXPECT_EQ(formula, QStringLiteral("(0.0-100)/12"));

    // The rate is shown to one decimal as the appraiser reads it: 103.55 is 103.6, though its binary form lies
    // just below the half.
    EXPECT_DOUBLE_EQ(Getsuritu_FromJitenRitu(103.55, 2019, 1, 1, 2020, 1, 1, formula), 0.3);
    EXPECT_EQ(formula, QStringLiteral("(103.6-100)/12"));

    formula = QStringLiteral("untouched");
    // A missing year ends the call before the formula is written, so the caller's text survives; a
    // zero rate still writes it.
    EXPECT_DOUBLE_EQ(Getsuritu_FromJitenRitu(103.5, 0, 1, 1, 2020, 1, 1, formula), 0);
    EXPECT_EQ(formula, QStringLiteral("untouched"));
}

TEST(TimeCorrectionTest, AdjustedPriceLeavesZeroCorrectionsOut) {
    // The first and third rates divide and the second multiplies: 100000 × 100/100 × 103/100 ×
    // 100/98 = 105102.04, returned whole.
    EXPECT_DOUBLE_EQ(AdjustedPrice(100000, 100, 103, 98), 105102);
    EXPECT_DOUBLE_EQ(AdjustedPrice(100000, 0, 0, 0), 100000);
    EXPECT_DOUBLE_EQ(AdjustedPrice(100000, 80, 0, 0), 125000);
    EXPECT_DOUBLE_EQ(AdjustedPrice(0, 100, 103, 98), 0);
}

} // namespace
