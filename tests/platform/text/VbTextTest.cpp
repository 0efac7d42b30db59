#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include <QStringList>

#include "platform/text/VbText.h"
#include "platform/text/VbValue.h"

using namespace doza;

// Val skips blanks, tabs and line breaks even inside a number, so "1 2 3" gives 123 and "2e 5x"
// gives 200000, and it stops at the first character that does not fit. Hex of up to 16 bits is
// signed: &H8000 is -32768, while &H10000 needs more bits and gives 65536.
TEST(VbText, ValReadsTheLeadingNumberAsVbDoes) {
    struct Case {
        const char *text;
        double expected;
    } cases[] = {
        {"", 0},        {"abc", 0},         {"  42", 42},       {"1 2 3", 123},     {"\t-\n7", -7}, {"1,000", 1},
        {"3.5.1", 3.5}, {".5", 0.5},        {"-2.5kg", -2.5},   {"1e3", 1000},      {"2D2", 200},   {"1.5E-1x", 0.15},
        {"1e", 1},      {"7e+", 7},         {"+8", 8},          {"--1", 0},         {"&HFF", 255},  {"&hff", 255},
        {"&HFFFF", -1}, {"&H8000", -32768}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},   {"&X1", 0},
        {"12&H1", 12},  {"007", 7},         {"-", 0},           {"+", 0},           {"999999999999999", 999999999999999.0},
        {"12345678901234567", 12345678901234567.0},
        {"1 e 3", 1000},    {" - 1 . 5", -1.5}, {"& h 1 0", 16},    {"2e 5x", 200000},
        {"9e-x", 9},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
    // The full-width space is not a blank to Val.
    EXPECT_EQ(Val(QString::fromUtf8("　5")), 0);
    // -0.0 == 0.0 holds, so the sign bit is tested by itself.
    EXPECT_TRUE(std::signbit(Val(QStringLiteral("-0"))));
    // What Val reads as 0 for want of a digit is no number at all; a written 0 is one.
    for (const char *none : {"", "abc", " ", "-", "+", ".", "&H", "&X1", "--1"})
        EXPECT_FALSE(ValOrNone(QString::fromUtf8(none)).has_value()) << none;
    for (const char *zero : {"0", "-0x", ".0", "&H0"})
        EXPECT_EQ(ValOrNone(QString::fromUtf8(zero)), 0.0) << zero;
    EXPECT_EQ(ValOrNone(QStringLiteral("6x")), 6.0);
}

// Val reads short numbers on a path of its own: it must give the very double the general parse gives.
TEST(VbText, ValGivesTheGeneralParsesDoubleBitForBit) {
    QStringList texts{QStringLiteral("0.1"),    QStringLiteral("98.5"),  QStringLiteral("-2.675"),
                      QStringLiteral("-0"),     QStringLiteral("+0.30"), QStringLiteral("123456789012345"),
                      QStringLiteral("1234567890123456"), QStringLiteral("0.000000000000001"),
                      QStringLiteral("999999999999999.9"), QStringLiteral("5."), QStringLiteral("-.25")};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937_64 random(63);
    for (int n = 0; n < 20000; ++n) {
        const int digits = 1 + int(random() % 17);
        QString t = random() % 2 ? QStringLiteral("-") : QString();
        // point can equal digits; the loop below then ends before reaching it and the text has no
        // decimal point.
        const int point = int(random() % (digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == point)
                t += u'.';
            t += QChar(u'0' + int(random() % 10));
        }
        texts << t;
    }
    for (const QString &t : texts) {
        const double got = Val(t), want = t.toDouble();
        // Comparing bytes also tells -0.0 from 0.0, which == would not.
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << t.toStdString() << " " << got << " " << want;
    }
}

// The nearest double to 2.675 lies just below it, yet the result is 2.68, since the rounding works
// on the printed digits. Zeros in the pattern set a minimum width, so 12345 under 0000 keeps its
// five digits. -0.4 under 0 rounds to zero and loses its sign.
TEST(VbText, FormatPatternsRoundHalfAwayFromZeroOnPrintedDigits) {
    struct Case {
        double value;
        const char *pattern, *expected;
    } cases[] = {
        {12, "000000", "000012"},  {1, "0000", "0001"},        {12345, "0000", "12345"},
        {7, "00", "07"},           {12.5, "000000", "000013"}, {-12.5, "000000", "-000013"},
        {0.4, "00", "00"},         {-0.4, "0", "0"},           {1234567.5, "#,##0", "1,234,568"},
        {999.5, "#,##0", "1,000"}, {0, "#,##0", "0"},          {-1234, "#,##0", "-1,234"},
        {2.675, "0.00", "2.68"},   {1.005, "0.00", "1.01"},    {-2.675, "0.00", "-2.68"},
        {0.125, "0.00", "0.13"},   {3, "0.00", "3.00"},        {99.995, "0.00", "100.00"},
        {0, "##0", "0"},           {5.5, "##0", "6"},          {1e20, "0", "100000000000000000000"},
        {-5, "000", "-005"},       {0, "000", "000"},          {-0.0, "000", "000"},
        {999999999999999, "000000", "999999999999999"},        {1e15, "000", "1000000000000000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VbFormat(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(VbText, TrimsOnlyAsciiSpaces) {
    // The full-width space at the start stops LTrim, and the tab near the end stops RTrimBlanks
    // after one space.
    const QString s = QString::fromUtf8("　 a b\t ");
    EXPECT_EQ(RTrimBlanks(s), QString::fromUtf8("　 a b\t"));
    EXPECT_EQ(LTrim(s), QString::fromUtf8("　 a b\t "));
    EXPECT_EQ(Trim(QStringLiteral("  x  ")), "x");
    EXPECT_EQ(Trim(QStringLiteral("   ")), "");
}
