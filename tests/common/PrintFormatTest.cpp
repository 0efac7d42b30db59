/*
 * Checks number-to-text formatting for print by comparing whole strings. FormatPrintNum and
 * FormatDecimalText take their options as arguments, while AreaText reads AreaNoDecimals from the
 * shared settings record. Its test therefore resets that record first and again at the end, so
 * that the changed value does not reach later tests.
 */
#include <gtest/gtest.h>

#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"

using namespace doza;

namespace {

TEST(PrintFormatTest, FormatPrintNumZerosSlashAndPoints) {
    struct Case {
        double value;
        const char *format;
        // Decides about zero only: "#,##0" prints nothing for 0 with 0 here, and "0" with -1. The
        // format "#" stays empty even with -1.
        int keepZero;
        const char16_t *expected;
    };
    const Case cases[] = {
        {0, "/.0", 0, u"／  "},
        {1.5, "/.0", 0, u"1.5"},
        {0, "/.0", -1, u"／  "},
        {0, "#,##0", 0, u""},
        {0, "#,##0", -1, u"0"},
        {0, "0.0", 1, u"0.0"},
        {3, "0.#", 0, u"3"},
        {0.5, "#.0", 0, u"0.5"},
        {1, "#.#", 0, u"1"},
        {0.5, "#.#", 0, u"0.5"},
        {0, "#.#", 0, u""},
        {0, "#", -1, u""},
        {1234567.891, "#,##0.00", 0, u"1,234,567.89"},
        {2.25, "0.0", 0, u"2.3"},
        {-1.25, "0.0", 0, u"-1.3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatPrintNum(c.value, QString::fromLatin1(c.format), c.keepZero), QString::fromUtf16(c.expected))
            << c.value << " " << c.format << " " << c.keepZero;
}

TEST(PrintFormatTest, FormatDecimalText) {
    EXPECT_EQ(FormatDecimalText(0, 1), QString());
    EXPECT_EQ(FormatDecimalText(1234, 1), QStringLiteral("1,234.0"));
    EXPECT_EQ(FormatDecimalText(1234, 0), QStringLiteral("1,234"));
    // A second argument of 0 drops only decimals that are not needed: 0.5 keeps its digit and
    // 1234.567 rounds to two places.
    EXPECT_EQ(FormatDecimalText(0.5, 0), QStringLiteral("0.5"));
    EXPECT_EQ(FormatDecimalText(1234.567, 0), QStringLiteral("1,234.57"));
}

TEST(PrintFormatTest, AreaTextFollowsTheAreaDisplaySetting) {
    ResetSettings();
    EXPECT_EQ(gtSettings().AreaNoDecimals, 1); // no settings database: decimals not printed
    EXPECT_EQ(AreaText(150.25), QStringLiteral("150.25"));
    EXPECT_EQ(AreaText(1500), QStringLiteral("1,500"));
    EXPECT_EQ(AreaText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(AreaText(0), QString());

    gtSettings().AreaNoDecimals = 0;
    EXPECT_EQ(AreaText(150.25), QStringLiteral("150.25"));
    EXPECT_EQ(AreaText(1500), QStringLiteral("1,500.00"));
    EXPECT_EQ(AreaText(0.5), QStringLiteral("0.50"));
    EXPECT_EQ(AreaText(0), QStringLiteral("0.00"));
    // 1234567.125 is exact in binary, so the .13 is a true half going up.
    EXPECT_EQ(AreaText(1234567.125), QStringLiteral("1,234,567.13"));
    ResetSettings();
}

} // namespace
