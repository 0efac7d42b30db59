/*
 * Pins down the rounding rules to exact results. RoundValue and RoundByMode run through tables of
 * cases, each group of rows covering one rule, and plain tests cover special values and the small
 * helpers. RoundByNames picks its rule from words passed in, while RoundByMethodName looks its
 * rule up in the shared settings record by kind of price and size of value. Tests of the latter
 * use a fixture that restores the default settings before and after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Rounding.h"
#include "common/SettingsRecord.h"

using namespace doza;

namespace {

// One call of RoundValue with its result. Mode 1 rounds halves away from zero, 2 cuts toward zero,
// 3 rounds and 4 cuts to three significant digits, and 5 rounds up once a tenth of the unit is
// reached.
struct ValueCase {
    double value;
    int mode;
    // The power of ten that is rounded to: -2 means two decimals, 0 units and 2 hundreds. For
    // example, 12345 in mode 1 at 2 gives 12300.
    int digits;
    // Rows that differ in this argument alone expect equal results, such as 1.005 to two decimals,
    // which gives 1.01 with either 0 or 1.
    int flag;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ValueCase. Without it a failing case would be shown as raw bytes and not as a readable call.
void PrintTo(const ValueCase &c, std::ostream *os) {
    *os << "RoundValue(" << c.value << ", " << c.mode << ", " << c.digits << ", " << c.flag << ")";
}

// Empty, since the cases need no set-up; it only ties the parameter type to the test and to the
// groups of rows below.
class RoundValueTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RoundValueTable, GivesExpected) {
    const ValueCase &c = GetParam();
    // Results are compared with the Double nearest to the decimal result, so they must match exactly.
    EXPECT_EQ(RoundValue(c.value, c.mode, c.digits, c.flag), c.expected);
}

INSTANTIATE_TEST_SUITE_P(HalfAwayFromZero, RoundValueTable,
                         ::testing::Values(ValueCase{2.5, 1, 0, 0, 3}, ValueCase{-2.5, 1, 0, 0, -3},
                                           ValueCase{-0.5, 1, 0, 0, -1}, ValueCase{-0.4, 1, 0, 0, 0},
                                           ValueCase{1234.5, 1, 0, 0, 1235}, ValueCase{1234.5678, 1, -2, 0, 1234.57},
                                           ValueCase{12345, 1, 2, 0, 12300}, ValueCase{12355, 1, 1, 0, 12360},
                                           ValueCase{-12355, 1, 1, 0, -12360}, ValueCase{0.123456, 1, -5, 0, 0.12346},
                                           ValueCase{0.00005, 1, -4, 0, 0.0001}, ValueCase{0.00004, 1, -4, 0, 0},
                                           ValueCase{4.5, 1, 3, 0, 0}, ValueCase{987654, 1, 40, 0, 0}));

// Values whose binary form lies just below the half still round up, as written.
INSTANTIATE_TEST_SUITE_P(BinaryFractions, RoundValueTable,
                         ::testing::Values(ValueCase{2.675, 1, -2, 0, 2.68}, ValueCase{1.005, 1, -2, 0, 1.01},
                                           ValueCase{0.285, 1, -2, 0, 0.29}, ValueCase{-2.675, 1, -2, 0, -2.68},
                                           ValueCase{1.005, 1, -2, 1, 1.01}, ValueCase{0.285, 2, -2, 0, 0.28},
                                           ValueCase{8.345, 1, -2, 1, 8.35}, ValueCase{0.1 + 0.2, 2, -1, 0, 0.3},
                                           // 2.9999999999999996 reads as 3 once the noise is shed.
                                           ValueCase{std::nextafter(3.0, 0.0), 2, 0, 1, 3},
                                           ValueCase{1.15 * 100, 1, 1, 0, 120},
                                           // The four-decimal cut of a large value keeps its last decimals.
                                           ValueCase{98545221.32, 2, -2, 0, 98545221.32},
                                           ValueCase{43682374.91, 5, -1, 0, 43682375}));

INSTANTIATE_TEST_SUITE_P(TowardZero, RoundValueTable,
                         ::testing::Values(ValueCase{-1234.5, 2, 1, 0, -1230}, ValueCase{-1.5, 2, 0, 0, -1},
                                           ValueCase{1.99, 2, 0, 0, 1}, ValueCase{12399, 2, 2, 0, 12300},
                                           // The four-decimal cut: 2.99999 is 2.9999, 0.99999999999 is 1.
                                           ValueCase{2.99999, 2, 0, 0, 2}, ValueCase{0.99999999999, 2, 0, 0, 1},
                                           ValueCase{2.99999, 2, 0, 1, 2}, ValueCase{2.99999, 2, -4, 0, 2.9999},
                                           ValueCase{2.999999, 2, -5, 0, 2.99999}, ValueCase{1.23456, 2, -4, 0, 1.2345},
                                           ValueCase{-2.99999, 2, 0, 0, -2}, ValueCase{-0.99999999999, 2, 0, 0, -1}));

// Values below 1000 are rounded to a whole number, so 0.4 gives 0 and 987.6 gives 988. Larger ones
// are scaled to three digits before the point. In the last two rows 1239999999 becomes
// 123.9999999, which is 124 at four decimals, while 1239990000 becomes 123.999 and is cut to 123.
INSTANTIATE_TEST_SUITE_P(ThreeSignificantDigits, RoundValueTable,
                         ::testing::Values(ValueCase{987.6, 3, 0, 0, 988}, ValueCase{12350, 3, 0, 0, 12400},
                                           ValueCase{-12350, 3, 0, 0, -12400}, ValueCase{12349, 3, 0, 0, 12300},
                                           ValueCase{999.5, 3, 0, 0, 1000}, ValueCase{99950, 3, 5, 0, 100000},
                                           ValueCase{0.4, 3, 0, 0, 0}, ValueCase{1234567890123456.0, 3, 0, 0, 1.23e15},
                                           ValueCase{999.9, 4, 0, 0, 999}, ValueCase{12399, 4, 0, 0, 12300},
                                           ValueCase{-12399, 4, 0, 0, -12300}, ValueCase{1000, 4, 0, 0, 1000},
                                           ValueCase{1.2399e20, 4, 0, 0, 1.23e20},
                                           // The scaled value is held to four decimals before it is cut.
                                           ValueCase{1239999999, 4, 0, 0, 1240000000},
                                           ValueCase{1239990000, 4, 0, 0, 1230000000}));

INSTANTIATE_TEST_SUITE_P(RoundUpFromATenth, RoundValueTable,
                         ::testing::Values(ValueCase{12311, 5, 2, 0, 12400}, ValueCase{12301, 5, 2, 0, 12300},
                                           ValueCase{12310, 5, 2, 0, 12400}, ValueCase{12.1, 5, 0, 0, 13},
                                           ValueCase{12.05, 5, 0, 0, 12}, ValueCase{-12.1, 5, 0, 0, -13},
                                           ValueCase{1.21, 5, -1, 0, 1.3}, ValueCase{1.209, 5, -1, 0, 1.2}));

// A mode outside 1 to 5 gives 0, not the value unchanged. The same holds for a negative mode.
INSTANTIATE_TEST_SUITE_P(ZeroAndUnknownModes, RoundValueTable,
                         ::testing::Values(ValueCase{0, 1, 0, 0, 0}, ValueCase{0, 3, -2, 1, 0},
                                           ValueCase{0, 7, 5, 0, 0}, ValueCase{12.5, 0, 0, 0, 0},
                                           ValueCase{12.5, 6, 0, 0, 0}, ValueCase{-12.5, -1, 0, 0, 0},
                                           ValueCase{0.00001, 1, 0, 0, 0}, ValueCase{1e-300, 5, -2, 0, 0}));

// Beyond the range where the four-decimal cut applies, and beyond what a 64-bit fixed point could hold.
INSTANTIATE_TEST_SUITE_P(LargeAndSmall, RoundValueTable,
                         ::testing::Values(ValueCase{987654321098.765, 1, -2, 0, 987654321098.77},
                                           ValueCase{9223372036.00005, 1, -4, 0, 9223372036.0001},
                                           ValueCase{123456789012345.0, 1, 3, 0, 123456789012000.0},
                                           ValueCase{999999999999999.0, 1, 0, 0, 999999999999999.0},
                                           ValueCase{1.5e15, 1, 15, 0, 2e15}, ValueCase{-1.5e15, 2, 15, 0, -1e15},
                                           ValueCase{1.23456789e17, 1, -2, 0, 1.23456789e17},
                                           ValueCase{1.25e300, 1, 299, 0, 1.3e300}, ValueCase{1.5e-7, 1, -7, 0, 2e-7},
                                           ValueCase{1.5e-7, 2, -7, 1, 1e-7}, ValueCase{1.5e-20, 1, -20, 0, 2e-20}));

// Whole numbers at units come back as they are, either sign, on both sides of the four-decimal cut.
INSTANTIATE_TEST_SUITE_P(WholeNumbers, RoundValueTable,
                         ::testing::Values(ValueCase{-7, 2, 0, 0, -7}, ValueCase{123456, 5, 0, 1, 123456},
                                           ValueCase{9223372037.0, 2, 0, 0, 9223372037.0},
                                           ValueCase{-999999999999999.0, 1, 0, 0, -999999999999999.0},
                                           ValueCase{1e15, 1, 0, 0, 1e15}, ValueCase{-1234567, 3, 0, 0, -1230000}));

TEST(RoundValue, LeavesNonFiniteValuesAlone) {
    EXPECT_EQ(RoundValue(std::numeric_limits<double>::infinity(), 1, 0, 0), std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so it cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(RoundValue(std::nan(""), 1, 0, 0)));
}

// The tables cannot catch this, because -0.0 compares equal to 0. A negative zero would matter
// where the number is turned into text, as it can print with a minus sign.
TEST(RoundValue, NeverGivesNegativeZero) {
    EXPECT_FALSE(std::signbit(RoundValue(-0.4, 1, 0, 0)));
    EXPECT_FALSE(std::signbit(RoundValue(-0.0, 2, 0, 0)));
    EXPECT_FALSE(std::signbit(RoundValue(-0.04, 2, -1, 0)));
    EXPECT_FALSE(std::signbit(RoundByMode(-0.04, -1, 0)));
}

// One call of RoundByMode. Digits are counted as in ValueCase, but the mode numbers are different:
// here 0 cuts toward zero, 1 rounds up from a tenth and 2 rounds halves away from zero.
struct ModeCase {
    double value;
    int digits;
    // Left empty, halves round as in mode 2. Mode 3 goes to half steps by the last digit at the
    // rounding place: 3 falls to 0, 4 and 6 go to 5, and 7 and 8 carry over. At one decimal 12.39
    // is first cut to 12.3 and gives 12.0, while at units 1233.6 is first rounded to 1234 and
    // gives 1235.
    std::optional<int> mode;
    // When set, the number of significant digits takes over from the digit position: 12345 with
    // three digits gives 12300 although the row asks for position 7, which alone would give 0.
    std::optional<int> significant;
    double expected;
};

// Prints "-" for an argument left empty, so that a failing case shows the difference between no
// mode and mode 0.
void PrintTo(const ModeCase &c, std::ostream *os) {
    *os << "RoundByMode(" << c.value << ", " << c.digits << ", "
        << (c.mode ? std::to_string(*c.mode) : std::string("-")) << ", "
        << (c.significant ? std::to_string(*c.significant) : std::string("-")) << ")";
}

class RoundByModeTable : public ::testing::TestWithParam<ModeCase> {};

TEST_P(RoundByModeTable, GivesExpected) {
    const ModeCase &c = GetParam();
    EXPECT_EQ(RoundByMode(c.value, c.digits, c.mode, c.significant), c.expected);
}

// The size is rounded and the sign put back, so -12.31 rounds up to -12.4. The products near the
// end carry binary noise: 0.29 * 100 is slightly below 29 and a plain cut would give 28, and 8.7 *
// 3 is slightly below 26.1 and would miss the tenth that takes it to 27.
INSTANTIATE_TEST_SUITE_P(OnTheMagnitude, RoundByModeTable,
                         ::testing::Values(ModeCase{12.39, -1, 0, {}, 12.3}, ModeCase{-12.39, -1, 0, {}, -12.3},
                                           ModeCase{12.31, -1, 1, {}, 12.4}, ModeCase{12.301, -1, 1, {}, 12.3},
                                           ModeCase{-12.31, -1, 1, {}, -12.4}, ModeCase{12.35, -1, 2, {}, 12.4},
                                           ModeCase{-12.35, -1, 2, {}, -12.4}, ModeCase{12.35, -1, {}, {}, 12.4},
                                           ModeCase{1.005, -2, 2, {}, 1.01}, ModeCase{0.285, -2, 2, {}, 0.29},
                                           ModeCase{2.675, -2, 2, {}, 2.68}, ModeCase{1.15, -1, 0, {}, 1.1},
                                           ModeCase{1234.5, 0, 2, {}, 1235}, ModeCase{1234.5, 2, 2, {}, 1200},
                                           ModeCase{1250, 2, 2, {}, 1300}, ModeCase{1201, 2, 1, {}, 1200},
                                           ModeCase{1210, 2, 1, {}, 1300}, ModeCase{-1234.5, 0, 0, {}, -1234},
                                           ModeCase{7.9, 0, 1, {}, 8}, ModeCase{7.09, 0, 1, {}, 7},
                                           ModeCase{0, -1, 2, {}, 0},
                                           // Whole numbers too are taken as written: 0.29 × 100 is 29.
                                           ModeCase{0.29 * 100, 0, 0, {}, 29}, ModeCase{0.29 * 100, 0, 4, {}, 29},
                                           ModeCase{8.7 * 3, 0, 5, {}, 27}));

// "丸め計算": half steps by the digit at the rounding place.
INSTANTIATE_TEST_SUITE_P(HalfSteps, RoundByModeTable,
                         ::testing::Values(ModeCase{12.34, -1, 3, {}, 12.0}, ModeCase{12.44, -1, 3, {}, 12.5},
                                           ModeCase{12.71, -1, 3, {}, 13.0}, ModeCase{12.69, -1, 3, {}, 12.5},
                                           ModeCase{12.39, -1, 3, {}, 12.0}, ModeCase{-12.44, -1, 3, {}, -12.5},
                                           ModeCase{19.71, -1, 3, {}, 20.0}, ModeCase{12.345, -2, 3, {}, 12.35},
                                           ModeCase{1233, 0, 3, {}, 1230}, ModeCase{1235, 0, 3, {}, 1235},
                                           ModeCase{1238, 0, 3, {}, 1240}, ModeCase{1233.6, 0, 3, {}, 1235},
                                           ModeCase{1236.6, 0, 3, {}, 1240}, ModeCase{-1238, 0, 3, {}, -1240},
                                           // The rounded whole number decides both the step and the tens.
                                           ModeCase{1239.6, 0, 3, {}, 1240}, ModeCase{1229.5, 0, 3, {}, 1230},
                                           ModeCase{1224.5, 0, 3, {}, 1225}, ModeCase{1263, 1, 3, {}, 1250}));

// Modes 4 and 5 work on the signed value, toward minus infinity.
INSTANTIATE_TEST_SUITE_P(OnTheSignedValue, RoundByModeTable,
                         ::testing::Values(ModeCase{-12.31, -1, 4, {}, -12.4}, ModeCase{-12.31, -1, 5, {}, -12.3},
                                           ModeCase{12.31, -1, 4, {}, 12.3}, ModeCase{12.31, -1, 5, {}, 12.4},
                                           ModeCase{-12.3, -1, 4, {}, -12.3}, ModeCase{-2.5, 0, 4, {}, -3},
                                           ModeCase{-2.5, 0, 5, {}, -2}, ModeCase{-2.05, 0, 5, {}, -2},
                                           ModeCase{-2.15, 0, 5, {}, -2}, ModeCase{-1234, 2, 4, {}, -1300},
                                           ModeCase{-0.285, -2, 4, {}, -0.29}, ModeCase{0.29, -2, 4, {}, 0.29}));

// Values too small for the digits asked for are left as they are, decimals included: 99.9 with two
// digits stays 99.9. From 100 on the tens or higher places are rounded, so 149.5 gives 150 and
// 1450 gives 1500.
INSTANTIATE_TEST_SUITE_P(SignificantDigits, RoundByModeTable,
                         ::testing::Values(ModeCase{99.9, 0, 2, 2, 99.9}, ModeCase{-99.9, 0, 2, 2, -99.9},
                                           ModeCase{149.5, 0, 2, 2, 150}, ModeCase{1449, 0, 2, 2, 1400},
                                           ModeCase{1450, 0, 2, 2, 1500}, ModeCase{-1450, 0, 2, 2, -1500},
                                           ModeCase{12345, 7, 2, 3, 12300}, ModeCase{100, 0, 0, 2, 100},
                                           ModeCase{1.5e15, 0, 2, 1, 2e15}));

// An unknown mode gives 0 here as well, and asking for significant digits does not change that.
INSTANTIATE_TEST_SUITE_P(UnknownModes, RoundByModeTable,
                         ::testing::Values(ModeCase{12.5, 0, 6, {}, 0}, ModeCase{12.5, -1, -1, {}, 0},
                                           ModeCase{125, 0, 6, 2, 0}));

TEST(RoundTwoDigits, RoundsDistancesForDisplay) {
    // Below 50 the value is kept with its decimals. From 50 up to 100 it goes to the nearest ten,
    // so 54 gives 50 and 55 gives 60. From 100 on two significant digits remain: 1449 gives 1400
    // and 12345 gives 12000.
    const struct {
        double value;
        double expected;
    } cases[] = {{0, 0},       {49.9, 49.9}, {-70, -70},     {12.34, 12.34}, {50, 50},
                 {54, 50},     {55, 60},     {99.6, 100},    {100, 100},     {149.5, 150},
                 {1449, 1400}, {1450, 1500}, {12345, 12000}, {99999, 100000}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundTwoDigits(c.value), c.expected) << c.value;
}

TEST(ZeroIfNegative, ClampsNumbersOnly) {
    const QVariant zero = ZeroIfNegative(QVariant(-0.01));
    // The type is checked on its own because the replacement is an Int zero even when the input
    // was a Double.
    EXPECT_EQ(zero.typeId(), QMetaType::Int);
    EXPECT_EQ(zero.toInt(), 0);
    EXPECT_EQ(ZeroIfNegative(QVariant(-3)), QVariant(0));
    EXPECT_EQ(ZeroIfNegative(QVariant(qlonglong(-3))), QVariant(0));
    EXPECT_EQ(ZeroIfNegative(QVariant(2.5)), QVariant(2.5));
    EXPECT_EQ(ZeroIfNegative(QVariant(0.0)), QVariant(0.0));
    // A null stays null and does not turn into 0. Text is passed through too, even when it reads
    // as a negative number like "-5" below.
    EXPECT_TRUE(ZeroIfNegative(QVariant()).isNull());
    EXPECT_EQ(ZeroIfNegative(QVariant(QStringLiteral("-5"))), QVariant(QStringLiteral("-5")));
    EXPECT_EQ(ZeroIfNegative(QVariant(QString())), QVariant(QString()));
}

TEST(RoundByNames, TakesTheSettingsWords) {
    const QString whole = QStringLiteral("整数");
    const QString oneDecimal = QStringLiteral("小数１位");
    const QString half = QStringLiteral("四捨五入");
    const QString up = QStringLiteral("切り上げ");
    const QString down = QStringLiteral("切り捨て");
    // The row with trailing blanks shows that they are ignored: an unrecognised digit word would
    // round 12.5 to 13 and an unrecognised method would give 0. An empty word differs from a blank
    // one, as an empty method returns the value and a single space gives 0.
    const struct {
        double value;
        QString digit;
        QString method;
        double expected;
    } cases[] = {
        {12.34, oneDecimal, half, 12.3},
        {12.35, oneDecimal, half, 12.4},
        {-12.35, oneDecimal, half, -12.4},
        {2.675, oneDecimal, half, 2.7},
        {12.31, oneDecimal, up, 12.4},
        {12.301, oneDecimal, up, 12.3},
        {12.39, oneDecimal, down, 12.3},
        {12.5, whole, half, 13},
        {12.5, whole, down, 12},
        {12.5, oneDecimal + "  ", half + " ", 12.5},
        {12.34, QStringLiteral("小数1位"), half, 12}, // only the full-width digit names one decimal
        {12.34, QStringLiteral("百円"), half, 12},    // any other digit word: whole number
        {12.34, QString(), half, 12.34},              // an empty word leaves the value alone
        {12.34, oneDecimal, QString(), 12.34},
        {0, oneDecimal, half, 0},
        {12.34, oneDecimal, QStringLiteral("四捨五入る"), 0}, // unknown method: nothing to round by
        {12.34, oneDecimal, QStringLiteral(" "), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundByNames(c.value, c.digit, c.method), c.expected)
            << c.value << " " << c.digit.toStdString() << " " << c.method.toStdString();
}

// RoundByMethodName reads the shared settings record, so it is reset on both sides: before, to
// start from the defaults, and after, to keep changes away from other tests.
class RoundByMethodNameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
};

TEST_F(RoundByMethodNameTest, DefaultsRoundToThreeSignificantDigits) {
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(RoundByMethodName(123456, n), 123000) << n;
        EXPECT_EQ(RoundByMethodName(-987.6, n), -988) << n;
    }
}

TEST_F(RoundByMethodNameTest, DefaultTablesMatchTheBuiltInDigits) {
    // The three tables are indexed differently for the same kind n: TopThreeDigits by n - 1,
    // PriceRoundMethod by n + 1, and PriceRoundDigits by column n + 1 and row band + 1. So kind 1
    // is entry 0 in the first and column 2 in the others.
    const SettingsRecord &s = gtSettings();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(s.TopThreeDigits[n - 1], 1);
        EXPECT_EQ(s.PriceRoundMethod[n + 1], QStringLiteral("四捨五入"));
        // Kind 4 stops at digit 3 from band 5 on, that is at thousands, while the other kinds keep
        // climbing to 9.
        const std::array<double, 11> expected = n == 4 ? std::array<double, 11>{0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3}
                                                       : std::array<double, 11>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int band = 1; band <= 11; ++band)
            EXPECT_EQ(s.PriceRoundDigits(n + 1, band + 1), expected[band - 1]) << n << " band " << band;
    }
}

TEST_F(RoundByMethodNameTest, PicksTheDigitOfTheSizeBand) {
    // With the default 1 every value would be rounded to three significant digits and the band
    // table would never be read.
    gtSettings().TopThreeDigits[1] = 0; // kind 2, default digits
    // Band 1 covers values below 100, and each further band one more whole digit. The default
    // digits grow along with the bands, so results keep three significant digits up to band 11.
    // Beyond it the digit stays 9: 5.67891234567e13 is rounded to 10^9 and keeps five digits.
    const struct {
        double value;
        double expected;
    } cases[] = {
        {56.7, 57},                    // band 1: whole number
        {99.5, 100},                   // still band 1
        {567.8, 568},                  // band 2: whole number
        {5678, 5680},                  // band 3: tens
        {56789, 56800},                // band 4
        {567891, 568000},              // band 5
        {5678912, 5680000},            // band 6
        {56789123, 56800000},          // band 7
        {567891234, 568000000},        // band 8
        {5678912345, 5680000000},      // band 9
        {56789123456, 56800000000},    // band 10
        {567891234567, 568000000000},  // band 11: 10^9
        {5.67891234567e13, 5.6789e13}, // band 11 for everything larger
        {-567891, -567891},            // negative values fall in band 1
        {-56.5, -57},
        {0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundByMethodName(c.value, 2), c.expected) << c.value;
}

TEST_F(RoundByMethodNameTest, MethodWordSelectsTheMode) {
    SettingsRecord &s = gtSettings();
    s.TopThreeDigits[0] = 0;
    s.PriceRoundDigits(2, 6) = 3; // band 5
    s.PriceRoundDigits(2, 2) = 0;
    // Rounding up again needs a tenth of the unit: at thousands 123100 is 123.1 and goes to
    // 124000, while 123099 is 123.099 and stays at 123000. A method word that is unknown or empty
    // still rounds, unlike in RoundByNames, where the first gives 0 and the second returns the
    // value.
    const struct {
        const char *method;
        double value;
        double expected;
    } cases[] = {
        {"四捨五入", 123456, 123000}, {"四捨五入", 123500, 124000},
        {"切り捨て", 123999, 123000}, {"切り上げ", 123100, 124000},
        {"切り上げ", 123099, 123000}, {"四捨五入", 56.7, 57},
        {"切り捨て", -56.7, -56},     {"切り上げ", 56.1, 57},
        {"なし", 123456, 123000},     {"", 987.6, 988},
    };
    for (const auto &k : cases) {
        s.PriceRoundMethod[2] = QString::fromUtf8(k.method);
        EXPECT_EQ(RoundByMethodName(k.value, 1), k.expected) << k.method << " " << k.value;
    }
}

TEST_F(RoundByMethodNameTest, DigitPositionIsTakenAsAWholeNumber) {
    SettingsRecord &s = gtSettings();
    s.TopThreeDigits[2] = 2;         // only 1 asks for three digits
    s.PriceRoundDigits(4, 2) = -1.4; // one decimal
    EXPECT_EQ(RoundByMethodName(12.34, 3), 12.3);
    // Half up would make this 3, and 56.7 rounded to thousands would be 0 instead of 100.
    s.PriceRoundDigits(4, 2) = 2.5; // half to even: 2
    EXPECT_EQ(RoundByMethodName(56.7, 3), 100);
    // Again the even neighbour is taken; as 1 it would round to tens and give 60.
    s.PriceRoundDigits(4, 2) = 0.5; // 0
    EXPECT_EQ(RoundByMethodName(56.7, 3), 57);
}

TEST_F(RoundByMethodNameTest, EachKindReadsItsOwnColumn) {
    SettingsRecord &s = gtSettings();
    // Turns off the three-digit rule for all kinds, so that each result depends on the kind's own
    // method and digit columns.
    s.TopThreeDigits.fill(0);
    for (int column = 2; column <= 6; ++column)
        s.PriceRoundMethod[column] = QStringLiteral("切り捨て");
    s.PriceRoundMethod[6] = QStringLiteral("切り上げ");
    s.PriceRoundDigits(5, 6) = 2; // kind 4, band 5
    // 123456 is 1234.56 hundreds and is cut to 1234. With the default digit 3 the result would be
    // 123000.
    EXPECT_EQ(RoundByMethodName(123456, 4), 123400);
    EXPECT_EQ(RoundByMethodName(123456, 5), 124000); // kind 5: column 6 rounds up at its default digit 3
    // Kind 1 still cuts at thousands, so neither the digit set for kind 4 nor the method set for
    // kind 5 has reached its column.
    EXPECT_EQ(RoundByMethodName(123456, 1), 123000);
}

TEST_F(RoundByMethodNameTest, ResetRestoresDefaults) {
    SettingsRecord &s = gtSettings();
    s.TopThreeDigits[3] = 0;
    s.PriceRoundMethod[5] = QStringLiteral("切り捨て");
    s.PriceRoundDigits.fill(9);
    ResetSettings();
    EXPECT_EQ(gtSettings().TopThreeDigits[3], 1);
    EXPECT_EQ(gtSettings().PriceRoundMethod[5], QStringLiteral("四捨五入"));
    // Row 12 of column 5 is band 11 of kind 4, whose default of 3 differs from the 9 of the other
    // kinds. The check therefore also shows that this column gets its own defaults back.
    EXPECT_EQ(gtSettings().PriceRoundDigits(5, 12), 3);
}

// Kinds 0 and 6 lie just outside the valid 1 to 5. The value comes back unrounded, decimals
// included, and no table may be read, since kind 6 would index past the last kind.
TEST_F(RoundByMethodNameTest, CategoryOutsideTheTablesLeavesTheValue) {
    EXPECT_EQ(RoundByMethodName(123456.7, 0), 123456.7);
    EXPECT_EQ(RoundByMethodName(123456.7, 6), 123456.7);
}

} // namespace
