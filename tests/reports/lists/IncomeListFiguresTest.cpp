/*
 * Pins the arithmetic of the four derived row figures, first on plain numbers through
 * ComputeRowFigures, then through KEISAN, which takes its inputs from a grid row and writes the
 * results back into it.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "reports/lists/IncomeListFigures.h"

namespace doza::incomelist {
namespace {

TEST(IncomeListFigures, TheFourFiguresOfARow) {
    // Row one: 600 / 200 is a ratio of 300 %, which is 75.0 % of the 400 allowed, and 500000 / 300
    // % of ratio gives 1667. Row three: 12000000 / 500 / 12 months gives 2000. Row five: 500000 /
    // 400000 gives 125.0 %.
    struct Case {
        FigureInputs in;
        RowFigures out;
    } cases[] = {
        // A, F, E, R, G, P, M
        {{200, 600, 0, 400, 0, 500000, 0}, {75.0, 0, 1667, 0}},
        {{300, 500, 0, 200, 0, 0, 0}, {83.3, 0, 0, 0}},
        {{0, 0, 500, 0, 12000000, 0, 0}, {0, 2000, 0, 0}},
        {{0, 0, 300, 0, 1000000, 0, 0}, {0, 278, 0, 0}},
        {{200, 600, 0, 0, 0, 500000, 400000}, {0, 0, 1667, 125.0}},
        // No area, no ratio, no effective area and no expected price: nothing divides by zero.
        {{0, 0, 0, 0, 5000000, 500000, 0}, {0, 0, 0, 0}},
        {{200, 0, 0, 400, 0, 500000, 0}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const RowFigures f = ComputeRowFigures(c.in);
        EXPECT_DOUBLE_EQ(f.fulfilment, c.out.fulfilment) << c.in.area << " " << c.in.floorArea;
        EXPECT_DOUBLE_EQ(f.averageRent, c.out.averageRent) << c.in.grossIncome;
        EXPECT_DOUBLE_EQ(f.incomePerRatio, c.out.incomePerRatio) << c.in.incomePerArea;
        EXPECT_DOUBLE_EQ(f.expectedShare, c.out.expectedShare) << c.in.expected;
    }
}

TEST(IncomeListFigures, KeisanReadsTheRowAndIgnoresTotalExpensesAndIncomePrice) {
    GridModel grid;
    SetUpIncomeGrid(grid);
    grid.SetMaxRows(1);
    const std::pair<int, const char *> cells[] = {
        {kColArea, "200"},  {kColFloorArea, "600"},        {kColEffectiveArea, "500"},
        {kColRatio, "400"}, {kColGrossIncome, "12000000"}, {kColIncomePerArea, "500000"},
        {kColExpected, ""}, {kColExpenses, "999"},         {kColIncomePrice, "777"},
    };
    for (const auto &[col, text] : cells)
        grid.SetText(col, 1, QString::fromUtf8(text));
    // The 999 and 777 are there to distort the results if they were ever read.
    KEISAN(grid, 1);
    EXPECT_EQ(grid.GetText(kColFulfilment, 1), "75");
    EXPECT_EQ(grid.GetText(kColAverageRent, 1), "2000");
    EXPECT_EQ(grid.GetText(kColIncomePerRatio, 1), "1667");
    // The empty expected price counts as 0, so the share is written as 0 instead of dividing.
    EXPECT_EQ(grid.GetText(kColExpectedShare, 1), "0");
    EXPECT_EQ(grid.GetText(kColUse, 0), QStringLiteral("用途区分"));
    EXPECT_EQ(grid.GetText(kColCity, 0), QStringLiteral("市区町村"));
}

} // namespace
} // namespace doza::incomelist
