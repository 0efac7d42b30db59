/*
 * Checks how an issue number is put together from prefix, separator, second text and a zero-padded
 * number, and how such numbers are written into the marked rows of a grid. ComposeIssueNumber()
 * only reports a text of more than 20 bytes, with full-width characters counting as two;
 * WriteIssueNumbers() acts on it by emptying the cell.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "reports/appraisal/IssueNumbers.h"

using namespace doza;

TEST(IssueNumbers, ComposedTextDigitsAndLimits) {
    struct Case {
        const char *prefix, *separator, *second;
        double start;
        // The number gets at least option + 1 digits: option 2 turns 3 into 003, option 4 turns 7
        // into 00007, and option 0 pads nothing.
        int option;
        const char *text;
        bool tooLong, showDai;
    };
    const Case cases[] = {
        {"R6", "－", "", 1, 0, "R6－1", false, true},
        {"R6", "－", "", 120, 0, "R6－120", false, true},
        {"", "", "", 99, 1, "99", false, true},
        {"", "", "", 100, 1, "100", false, true}, // the digit count is a minimum
        {"A", "", "", 7, 4, "A00007", false, true},
        {"R6", "第", "", 3, 2, "R6第003", false, false},                             // the text carries its own 第
        {"一二三四五六七八九", "", "", 1, 0, "一二三四五六七八九1", false, true},    // 19 bytes
        {"一二三四五六七八九", "", "", 10, 0, "一二三四五六七八九10", false, true},  // exactly 20
        {"一二三四五六七八九", "", "", 100, 0, "一二三四五六七八九100", true, true}, // 21
        {"一二三四五六七八九十", "", "", 1, 0, "一二三四五六七八九十1", true, true}, // ten full-width + 1
        {"固定", "－", "資", 5, 0, "固定－資5", false, true},
    };
    for (const Case &c : cases) {
        IssueNumberInputs in{QString::fromUtf8(c.prefix), QString::fromUtf8(c.separator), QString::fromUtf8(c.second),
                             c.start, c.option};
        const IssueNumberText t = ComposeIssueNumber(in, c.start);
        EXPECT_EQ(t.text, QString::fromUtf8(c.text));
        EXPECT_EQ(t.tooLong, c.tooLong) << c.text;
        EXPECT_EQ(t.showDai, c.showDai) << c.text;
        // The text never includes 号.
        EXPECT_FALSE(t.text.contains(QStringLiteral("号")));
    }
}

TEST(IssueNumbers, MarkedRowsAreNumberedInOrderAndATooLongNumberIsErased) {
    GridModel grid;
    grid.SetMaxCols(16);
    grid.SetMaxRows(5);
    for (int row = 1; row <= 5; ++row)
        grid.SetText(kIssueNumberCol, row, QStringLiteral("old%1").arg(row));
    for (int row : {2, 3, 5})
        grid.SetText(kIssueMarkCol, row, QStringLiteral("1"));
    grid.SetText(kIssueMarkCol, 4, QStringLiteral("0"));

    // Rows 2, 3 and 5 get 1, 2 and 3: an unmarked row uses up no number, and "0" counts as
    // unmarked. The result is false because every number fitted.
    EXPECT_FALSE(WriteIssueNumbers(grid, {QStringLiteral("R6"), QStringLiteral("－"), QString(), 1, 0}));
    const char *expected[] = {"old1", "R6－1", "R6－2", "old4", "R6－3"};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(grid.GetText(kIssueNumberCol, row), QString::fromUtf8(expected[row - 1])) << row;

    // 18 bytes of prefix: 99 fits in 20 bytes, 100 and 101 do not; their rows lose the old number.
    const IssueNumberInputs tight{QStringLiteral("一二三四五六七八九"), QString(), QString(), 99, 1};
    // True means that at least one number was too long. The run does not stop there: row 5 is
    // still handled after row 3 has failed.
    EXPECT_TRUE(WriteIssueNumbers(grid, tight));
    EXPECT_EQ(grid.GetText(kIssueNumberCol, 2), QStringLiteral("一二三四五六七八九99"));
    EXPECT_TRUE(grid.GetText(kIssueNumberCol, 3).isEmpty());
    EXPECT_TRUE(grid.GetText(kIssueNumberCol, 5).isEmpty());
    EXPECT_EQ(grid.GetText(kIssueNumberCol, 4), QStringLiteral("old4"));
}
