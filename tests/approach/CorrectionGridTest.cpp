/*
 * Covers what clearing the correction screen resets and what it keeps, and how empty rows of the
 * factor grid are hidden and shown again. Clear_SI_HOSEI_Grid takes a scope, 1 for the factor grid
 * alone and 0 for the case lists and the item panel as well, and an optional flag that preserves
 * the cell layout. The tests share the one CurrentCorrection, so SetUp resets it before each of
 * them.
 */
#include <gtest/gtest.h>

#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "common/SettingsRecord.h"

using namespace doza;

namespace {

class CorrectionGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetApproachContext();
        gtSettings() = SettingsRecord();
    }
    void TearDown() override { gtSettings() = SettingsRecord(); }
};

TEST_F(CorrectionGridTest, ClearEmptiesEveryValueButTheFactorNames) {
    CorrectionScreen &hosei = CurrentCorrection();
    GridModel &grid = hosei.factor;
    grid.SetText(1, 10, QStringLiteral("間口"));
    grid.SetText(4, 2, QStringLiteral("1"));
    grid.SetText(5, 3, QStringLiteral("98"));
    grid.SetText(39, 83, QStringLiteral("7"));
    grid.SetText(1, 42, QStringLiteral("旧名"));
    // The combo cell stands for a layout changed after start-up; a plain clear has to turn it back
    // into an edit cell of at most 24 characters.
    grid.SetTypeComboBoxList(GridBlock(8, 20), QStringLiteral("a\tb"));
    grid.SetCellType(GridBlock(8, 20), kCellTypeComboBox);
    hosei.cases[0].SetText(3, 2, QStringLiteral("120000"));
    hosei.youinPanelVisible = true;

    Clear_SI_HOSEI_Grid(hosei, 1); // the factor grid only
    EXPECT_EQ(grid.GetText(1, 10), QStringLiteral("間口"));
    EXPECT_EQ(grid.GetText(1, 3), QStringLiteral("【街路条件】"));
    for (auto [c, r] : {std::pair{4, 2}, {5, 3}, {39, 83}})
        EXPECT_TRUE(grid.GetText(c, r).isEmpty()) << c << "," << r;
    EXPECT_EQ(grid.CellType(8, 20), kCellTypeEdit);
    EXPECT_EQ(grid.TypeMaxEditLen(8, 20), 24);
    EXPECT_EQ(hosei.cases[0].GetText(3, 2), QStringLiteral("120000"));
    EXPECT_TRUE(hosei.youinPanelVisible);

    // The wider scope empties the case lists but leaves the headings in their row 0.
    Clear_SI_HOSEI_Grid(hosei, 0);
    EXPECT_TRUE(hosei.cases[0].GetText(3, 2).isEmpty());
    EXPECT_EQ(hosei.cases[0].GetText(1, 0), QStringLiteral("管　　理"));
    EXPECT_FALSE(hosei.youinPanelVisible);
}

// A clear that keeps the layout leaves the condition cells' kinds and lists, and takes back what a lot's load
// set on them (locked, blue); the group rows keep their colour.
TEST_F(CorrectionGridTest, AClearKeepingTheLayoutUnlocksTheConditionCells) {
    CorrectionScreen &hosei = CurrentCorrection();
    GridModel &grid = hosei.factor;
    // Column 3 is the standard lot and column 8 = 4 * 2 the first column of sales slot 2; the
    // clear has to treat both alike.
    for (const int c : {3, 8}) {
        grid.SetCellType(GridBlock(c, 20), kCellTypeComboBox);
        grid.SetTypeComboBoxList(GridBlock(c, 20), QStringLiteral("a\tb"));
        grid.SetLock(GridBlock(c, 21), true);
        grid.SetForeColor(GridBlock(c, 21), 0xFF0000L);
        grid.SetText(c, 21, QStringLiteral("広い"));
    }
    // Read before the clear, because the test asks only that the group row's colour stays the
    // same, whatever it is.
    const long groupColour = grid.ForeColor(8, 19);

    Clear_SI_HOSEI_Grid(hosei, 0, true);
    for (const int c : {3, 8}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid.CellType(c, 20), kCellTypeComboBox);
        EXPECT_EQ(grid.TypeComboBoxList(c, 20), QStringLiteral("a\tb"));
        EXPECT_FALSE(grid.Lock(c, 21));
        EXPECT_EQ(grid.ForeColor(c, 21), 0);
        EXPECT_TRUE(grid.GetText(c, 21).isEmpty());
    }
    EXPECT_EQ(grid.ForeColor(8, 19), groupColour);

    // Without the flag the same scope also discards the combo cells that the first clear kept.
    Clear_SI_HOSEI_Grid(hosei, 0);
    EXPECT_EQ(grid.CellType(8, 20), kCellTypeEdit);
}

TEST_F(CorrectionGridTest, RowFortyTwoFollowsTheReportFormat) {
    struct Case {
        int style;
        const char *name;
    };
    for (const Case c : {Case{3, "地域の種別(商)"}, Case{6, "地域の種別(商)"}, Case{0, "営業の種別(商)"},
                         Case{7, "営業の種別(商)"}}) {
        // The clear itself chooses the name of row 42, so the setting has to be in place first.
        // The rounds share one grid: going from style 6 to 0 must replace the name left there.
        gtSettings().SummaryStyleNo = qint16(c.style);
        Clear_SI_HOSEI_Grid(CurrentCorrection(), 0);
        EXPECT_EQ(CurrentCorrection().factor.GetText(1, 42), QString::fromUtf8(c.name)) << c.style;
    }
}

TEST_F(CorrectionGridTest, HidingEmptyRowsKeepsNamedRowsAndUndoes) {
    GridModel &grid = CurrentCorrection().factor;
    grid.SetText(1, 9, QString());           // a spare row without an item
    grid.SetText(1, 10, QStringLiteral("間口")); // an item without values
    grid.SetText(1, 11, QString());
    grid.SetText(6, 11, QStringLiteral("3"));    // no item name but a value
    // A row goes only when it has neither name nor value: row 9 is hidden, row 10 stays for its
    // name, row 11 for the 3 in column 6.
    Spread_HideEmptyRows(grid, true);
    EXPECT_TRUE(grid.RowHidden(9));
    EXPECT_FALSE(grid.RowHidden(10));
    EXPECT_FALSE(grid.RowHidden(11));
    // Title row 3 and row 1 stay visible too.
    EXPECT_FALSE(grid.RowHidden(3));
    EXPECT_FALSE(grid.RowHidden(1));
    Spread_HideEmptyRows(grid, false);
    EXPECT_FALSE(grid.RowHidden(9));
}

} // namespace
