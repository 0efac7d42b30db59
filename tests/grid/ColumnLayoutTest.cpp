#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class ColumnLayout : public test::TestEnv {};

} // namespace

TEST_F(ColumnLayout, SavedLayoutComesBackOnlyForTheSameColumnCount) {
    GridModel g;
    g.SetMaxCols(3);
    g.SetColWidth(kGridAll, 9);
    g.SetColHidden(2, true);
    g.SetColWidth(3, 12.5);
    Grid_SaveColumns(g, "KAN_WizPub03", "vaSpread1");
    EXPECT_EQ(ReadIni("KAN_WizPub03", "vaSpread1_MaxCols"), "3");
    EXPECT_EQ(ReadIni("KAN_WizPub03", "vaSpread1_Col1"), "0,9");
    EXPECT_EQ(ReadIni("KAN_WizPub03", "vaSpread1_Col2"), "1,9");
    EXPECT_EQ(ReadIni("KAN_WizPub03", "vaSpread1_Col3"), "0,12.5");

    GridModel h;
    h.SetMaxCols(3);
    Grid_LoadColumns(h, "KAN_WizPub03", "vaSpread1");
    EXPECT_TRUE(h.ColHidden(2));
    EXPECT_FALSE(h.ColHidden(3));
    EXPECT_EQ(h.ColWidth(3), 12.5);

    // A grid of another column count keeps its designed layout until it saves its own.
    GridModel wider;
    wider.SetMaxCols(4);
    wider.SetColWidth(3, 5);
    Grid_LoadColumns(wider, "KAN_WizPub03", "vaSpread1");
    EXPECT_FALSE(wider.ColHidden(2));
    EXPECT_EQ(wider.ColWidth(3), 5);
    wider.SetColHidden(4, true);
    Grid_SaveColumns(wider, "KAN_WizPub03", "vaSpread1");
    GridModel again;
    again.SetMaxCols(4);
    Grid_LoadColumns(again, "KAN_WizPub03", "vaSpread1");
    EXPECT_TRUE(again.ColHidden(4));

    // "1" without a width hides the column and keeps its width; an empty key leaves the column alone.
    WriteIni("S", "Spd_MaxCols", QString(), "2");
    WriteIni("S", "Spd_Col1", QString(), "1");
    GridModel k;
    k.SetMaxCols(2);
    k.SetColWidth(1, 6);
    k.SetColHidden(2, true);
    Grid_LoadColumns(k, "S", "Spd");
    EXPECT_TRUE(k.ColHidden(1));
    EXPECT_EQ(k.ColWidth(1), 6);
    EXPECT_TRUE(k.ColHidden(2));
    // Nothing saved reads as 0 columns: nothing changes.
    GridModel none;
    none.SetMaxCols(2);
    Grid_LoadColumns(none, "Missing", "Spd");
    EXPECT_FALSE(none.ColHidden(1));
}

TEST_F(ColumnLayout, CheckColumnTicksVisibleRowsClearsAndInvertsAll) {
    GridModel g;
    g.SetMaxCols(2);
    g.SetMaxRows(4);
    g.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
    g.SetRowHidden(3, true);
    auto ticks = [&] {
        QString s;
        for (int r = 1; r <= 4; ++r)
            s += g.GetText(1, r).isEmpty() ? QStringLiteral("_") : g.GetText(1, r);
        return s;
    };
    Grid_CheckColumn(g, 1, 1);
    EXPECT_EQ(ticks(), "11_1"); // the hidden row stays unticked
    Grid_CheckColumn(g, 3, 1);
    EXPECT_EQ(ticks(), "0010"); // the hidden row is inverted too
    Grid_CheckColumn(g, 1, 1);
    Grid_CheckColumn(g, 2, 1);
    EXPECT_EQ(ticks(), "0000");
    Grid_CheckColumn(g, 7, 1);
    EXPECT_EQ(ticks(), "0000");
}
