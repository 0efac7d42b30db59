/*
 * Tables of texts that CDblText turns into a number, with its value, and of texts that IsNumeric
 * refuses.
 */
#include <gtest/gtest.h>

#include "platform/text/VbNumeric.h"

using namespace doza;

namespace {

TEST(VbNumeric, TextsThatReadAsNumbers) {
    // &HFFFF gives -1 because four hex digits are read as a signed 16-bit value.
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"12", 12},     {" 12 ", 12},   {"１２", 12},     {"－１．５", -1.5}, {"1,000", 1000},   {"-1.5", -1.5},
        {"+3", 3},      {"1.5-", -1.5}, {"(3)", -3},      {"\\100", 100},     {"￥1,000", 1000}, {"-\\5", -5},
        {"1e3", 1000},  {"1D2", 100},   {"2.5E-1", 0.25}, {".5", 0.5},        {"5.", 5},         {"&H10", 16},
        {"&HFFFF", -1}, {"&o17", 15},   {"\t7\t", 7},     {"　８　", 8}, // a full-width blank is a blank
    };
    for (const auto &c : cases) {
        const auto v = CDblText(QString::fromUtf8(c.text));
        // Stops before the dereference below, which needs a value.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        EXPECT_TRUE(IsNumeric(QString::fromUtf8(c.text))) << c.text;
    }
}

TEST(VbNumeric, TextsThatDoNot) {
    // (-3) carries two signs, 1e999 exceeds the range of a double, and 十 is a kanji numeral, not a
    // digit.
    for (const char *text : {"",    " ",   "abc", "1a",  "1E",  "+",   "-",      ".",  ",",  ",1",    "1 2",  "--1",
                             "+-1", "1-2", "&H",  "&HG", "&O8", "&X1", "12丁目", "十", "三", "1e999", "(-3)", "\\"})
        EXPECT_FALSE(IsNumeric(QString::fromUtf8(text))) << text;
}

} // namespace
