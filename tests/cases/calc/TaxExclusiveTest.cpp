/*
 * Checks the tax-exclusive price as a plain calculation, then the dialog options through a round
 * trip in the ini store. Options are read before anything is saved, so the first load shows the
 * defaults.
 */
#include <gtest/gtest.h>

#include "cases/calc/TaxExclusive.h"
#include "common/IniFiles.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class TaxExclusiveTest : public test::TestEnv {};

// 1,234,567 / 1.1 is 1,122,333.6…, so the two modes part by one yen; 11,000,000 divides evenly and
// must not lose a yen to truncation.
TEST(TaxExclusivePriceTest, TruncatesOrRoundsToWholeYen) {
    struct Case {
        double inclusive, rate;
        bool truncate;
        double expected;
    } cases[] = {
        {1234567, 10, true, 1122333},    {1234567, 10, false, 1122334}, {11000000, 10, true, 10000000},
        {11000000, 10, false, 10000000}, {1080, 8, true, 1000},         {0, 10, true, 0},
        {1000, -100, true, 0}, // a rate that divides by 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(TaxExclusivePrice(c.inclusive, c.rate, c.truncate), c.expected) << c.inclusive << " " << c.rate;
}

TEST_F(TaxExclusiveTest, OptionsFallBackToTenPercentAndTruncation) {
    TaxDialogOptions first = LoadTaxDialogOptions();
    EXPECT_EQ(first.rate, 10);
    EXPECT_TRUE(first.truncate);

    SaveTaxDialogOptions({8, false});
    EXPECT_EQ(ReadIni("frmDlgTax", "ImNumber1(1)"), "8");
    EXPECT_EQ(ReadIni("frmDlgTax", "Option1(0)"), "False");
    EXPECT_EQ(ReadIni("frmDlgTax", "Option1(1)"), "True");
    const TaxDialogOptions back = LoadTaxDialogOptions();
    EXPECT_EQ(back.rate, 8);
    EXPECT_FALSE(back.truncate);

    // A stored rate of 0 reads back as 10, like a missing one.
    WriteIni("frmDlgTax", "ImNumber1(1)", QString(), "0");
    EXPECT_EQ(LoadTaxDialogOptions().rate, 10);
}

} // namespace
