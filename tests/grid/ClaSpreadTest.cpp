/*
 * Drives the ClaSpread wrapper against a real GridModel and compares what the wrapper reads with
 * what the grid itself holds. A test usually sets a cell type first, then writes a value and reads
 * it back, since the type decides how a value is stored, read and shown. Positions are given as
 * column then row, with row 0 as the caption row and negative codes for all, active and last. Many
 * tests build on the state their earlier steps left, so their statements can't be reordered
 * freely.
 */
#include <gtest/gtest.h>

#include "grid/ClaSpread.h"
#include "grid/GridPictures.h"

using namespace doza;

namespace {

// Each test gets a new fixture, so neither grid contents nor wrapper state pass from one test to
// the next. The wrapper is given the grid's address and makes no copy, which is why a test can
// change grid directly and see the effect through spread.
class ClaSpreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many expected positions are counted from this size: the last-column code resolves to 4
        // and the last-row code to 5 until a test changes the counts.
        grid.SetMaxCols(4);
        grid.SetMaxRows(5);
        spread.StartObject(&grid);
    }
    // Column 1 of every row names its row ("r1".."r5").
    void nameRows() {
        // The bound is read from the grid at each call, so a test that has changed the row count
        // can name the present rows again.
        for (int r = 1; r <= grid.MaxRows(); ++r)
            spread.CellValue(1, r, QStringLiteral("r%1").arg(r));
    }
    // The list is as long as the grid has rows, so comparing it checks the row count as well as
    // the order.
    QStringList firstColumn() {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << spread.CellValue(1, r).toString();
        return out;
    }
    // The number of the wrapper error the call raises, 0 when it raises none.
    template <class F> static long errorNumber(F &&call) {
        // An exception of another type is not caught here and fails the test, so a number expected
        // below has to come from the wrapper's own error.
        try {
            call();
        } catch (const ClaSpreadError &e) {
            return e.number;
        }
        return 0;
    }
    // Declared before spread and therefore destroyed after it, so the wrapper's pointer stays
    // valid for as long as the wrapper lives.
    GridModel grid;
    ClaSpread spread;
};

} // namespace

TEST_F(ClaSpreadTest, BindingAndRebinding) {
    ClaSpread fresh;
    EXPECT_FALSE(fresh.CheckSpd());
    GridModel other;
    other.SetMaxCols(1);
    other.SetMaxRows(1);
    // Switched on before the rebinding, so that the false read afterwards must be the work of
    // StartObject.
    spread.HiddenActive(true);
    spread.StartObject(&other); // no EndObject in between
    EXPECT_TRUE(spread.CheckSpd());
    EXPECT_EQ(spread.Spd, &other);
    EXPECT_FALSE(spread.HiddenActive());
    spread.CellValue(1, 1, "x");
    // Read from the second grid itself, to show that the write followed the rebinding and did not
    // go to the fixture's grid.
    EXPECT_EQ(other.GetText(1, 1), "x");
    spread.EndObject();
    EXPECT_TRUE(spread.CheckSpd()); // tells that a grid was ever bound
    EXPECT_EQ(spread.Spd, nullptr);
    // Without a grid every member that reaches it is the caller's error.
    EXPECT_EQ(errorNumber([&] { spread.CellValue(1, 1); }), 91);
    // A wrapper never bound fails with the same number as the released one above, so a caller
    // can't tell the two states apart by the error.
    EXPECT_EQ(errorNumber([&] { fresh.CellValue(1, 1, "x"); }), 91);
    EXPECT_EQ(errorNumber([&] { fresh.SetupCellTypeEdit(1, kGridAll, 0, 10, 6, 1, false); }), 91);
    EXPECT_EQ(errorNumber([&] { fresh.DeleteRow(1, 1); }), 91);
    EXPECT_EQ(errorNumber([&] { fresh.CellLength(1, 1); }), 91);
}

TEST_F(ClaSpreadTest, DateCellsInsertTheSeparatorByFormat) {
    // Here written goes in through CellValue, stored is what CellValue reads back and ex what
    // CellValueEx gives. In format 3 with century, 20240315 is cut after 4 and 6 digits into
    // 2024/03/15; without century the year has two digits and 240315 becomes 24/03/15. Format 4
    // cuts once after the year, format 5 once after the month, and format 1 leaves the digits
    // alone.
    struct Case {
        bool century;
        int format;
        QString sep;
        QString written;
        QString stored;
        QString ex;
    } cases[] = {
        {true, 3, "/", "20240315", "2024/03/15", "20240315"},
        {true, 3, "/", "2024/03/15", "2024/03/15", "20240315"},
        {true, 3, "/", "", "", ""},
        {true, 4, "/", "202403", "2024/03", "202403"},
        {true, 5, "/", "0315", "03/15", "0315"},
        {false, 3, "/", "240315", "24/03/15", "240315"},
        {false, 4, "/", "2403", "24/03", "2403"},
        {true, 3, ".", "20240315", "2024.03.15", "2024.03.15"}, // only "/" is removed
        {true, 1, "/", "20240315", "20240315", "20240315"},
    };
    for (const Case &c : cases) {
        // All cases share cell (2, 1), so the type is set up again before each write: century,
        // format and separator decide how the text is cut.
        spread.SetupCellTypeDate(2, kGridAll, 0, c.century, c.format, c.sep);
        spread.CellValue(2, 1, c.written);
        EXPECT_EQ(spread.CellValue(2, 1).toString(), c.stored) << c.written.toStdString();
        EXPECT_EQ(spread.CellValueEx(2, 1).toString(), c.ex) << c.written.toStdString();
    }
    spread.SetupCellTypeTime(3, kGridAll, 0, 1, ":");
    spread.CellValue(3, 1, "0930");
    EXPECT_EQ(spread.CellValue(3, 1).toString(), "09:30");
    // Text that already holds the separator is kept as it is; no second one is put in.
    spread.CellValue(3, 1, "12:05");
    EXPECT_EQ(spread.CellValue(3, 1).toString(), "12:05");
}

TEST_F(ClaSpreadTest, NumberFloatAndCheckCellsReadByType) {
    // The number column has 0 decimal places and the float column 2, which is why 1234.5 is
    // rounded to a whole number in one and 1234.567 to 1234.57 in the other.
    spread.SetupCellTypeNumber(1, kGridAll, 1, "999999", "-999999", 0, false, true);
    spread.SetupCellTypeFloat(2, kGridAll, 1, "999999", "-999999", 2, false, true);
    spread.SetupCellTypeCheck(3, kGridAll, true, QString());
    // Only row 1 becomes a button. Rows 2 and 3 of the column stay edit cells and serve below for
    // the default type and for the text form of doubles.
    spread.SetupCellTypeButton(4, 1, false, "押す");

    // Empty cells: a number reads 0, a float as the grid reports it (empty), 0 through CellValue0.
    EXPECT_EQ(spread.CellValue(1, 1), QVariant(0.0));
    EXPECT_EQ(spread.CellValue(2, 1).toString(), "");
    EXPECT_EQ(spread.CellValue0(2, 1), QVariant(0.0));
    EXPECT_EQ(spread.CellValue(3, 1).toString(), "0");

    spread.CellValue(1, 1, 1234.5);
    // The tie goes up to 1235; rounding to the even neighbour would have given 1234.
    EXPECT_EQ(spread.CellValue(1, 1), QVariant(1235.0));
    // The same cell takes 0 twice, first through CellValue0 and then through CellValue. The type
    // settings are equal both times, so the member that writes decides whether 0 shows as blank or
    // as 0.00.
    spread.CellValue0(2, 1, 0);
    EXPECT_EQ(spread.CellText(2, 1).toString(), ""); // blank
    spread.CellValue(2, 1, 0);
    EXPECT_EQ(spread.CellText(2, 1).toString(), "0.00"); // shows 0
    spread.CellValue(2, 1, "1234.567");
    // CellValue gives the bare number, while CellText gives it as displayed, with the thousands
    // separator that the last set-up argument switched on.
    EXPECT_EQ(spread.CellValue(2, 1).toString(), "1234.57");
    EXPECT_EQ(spread.CellText(2, 1).toString(), "1,234.57");
    spread.CellValue(3, 2, true);
    // A bool is held as the text "1", not as "true" or as VB's -1.
    EXPECT_EQ(spread.CellValue(3, 2).toString(), "1");
    // For a button cell the caption is its value: the set-up text reads back here, and the next
    // write replaces it in both the value and the shown text.
    EXPECT_EQ(spread.CellValue(4, 1).toString(), "押す");
    spread.CellValue(4, 1, "別");
    EXPECT_EQ(spread.CellValue(4, 1).toString(), "別");
    EXPECT_EQ(spread.CellText(4, 1).toString(), "別");
    EXPECT_EQ(spread.CellType(4, 1), kCellTypeButton);
    EXPECT_EQ(spread.CellType(4, 2), kCellTypeEdit);

    // Doubles reach a text cell as VB's CStr writes them.
    const std::pair<double, const char *> doubles[] = {
        {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {-3, "-3"}, {2.5, "2.5"}, {1e20, "1E+20"}, {1e-5, "1E-05"}};
    // At most 15 significant digits are written: 0.1 + 0.2 is 0.30000000000000004 as a double and
    // comes out as 0.3, and one third ends after fifteen 3s. An exponent carries its sign and at
    // least two digits, as in 1E-05.
    for (const auto &[d, text] : doubles) {
        spread.CellValue(4, 3, d);
        EXPECT_EQ(spread.CellValue(4, 3).toString(), text);
    }
}

TEST_F(ClaSpreadTest, CodesAddressCaptionsActiveAndLastCells) {
    // Row 0 is the caption row, so the ordinary value member sets a column's header too.
    spread.CellValue(2, 0, "見出し");
    EXPECT_EQ(grid.ColHeaderText(2), "見出し");
    spread.CellValue(kGridLast, kGridLast, "last");
    EXPECT_EQ(grid.GetText(4, 5), "last");
    // The active codes are resolved when a member is called, so the cell has to be made active
    // before the write.
    spread.MoveActiveCell(3, 2);
    spread.CellValue(kGridActive, kGridActive, "active");
    EXPECT_EQ(grid.GetText(3, 2), "active");
    EXPECT_EQ(spread.CellValue(kGridActive, kGridActive).toString(), "active");
    // -1 reaches the grid: every row of the column.
    spread.CellValue(1, kGridAll, "all");
    EXPECT_EQ(grid.GetText(1, 5), "all");
    // A set-up member leaves -2 unresolved, so it sets nothing.
    spread.SetupCellTypeCheck(kGridActive, kGridActive, true, QString());
    // Cell (3, 2) is the active one at this point; if the set-up member resolved -2, it would now
    // be a check box.
    EXPECT_EQ(grid.CellType(3, 2), kCellTypeEdit);
    // The last-column code is resolved by a set-up member, unlike -2: this call reaches column 4
    // in every row, probed at row 3.
    spread.SetupCellTypeCheck(kGridLast, kGridAll, true, QString());
    EXPECT_EQ(grid.CellType(4, 3), kCellTypeCheckBox);
}

TEST_F(ClaSpreadTest, ComboCellsAndTheirItemData) {
    spread.SetupCellTypeComboBox(2, kGridAll, false);
    // Items are separated by tabs and this text starts with one, so item 0 is empty, に一致する is item
    // 1 and に一致しない is item 2. The indexes below count from that.
    spread.CellCboData(2, kGridAll, "\tに一致する\tに一致しない");
    EXPECT_EQ(spread.CellCboData(2, 3), "\tに一致する\tに一致しない");
    spread.CellCboSelIndex(2, 1, 2);
    EXPECT_EQ(spread.CellValue(2, 1).toString(), "に一致しない");
    // As an index, -2 asks for the selected item and -1 for no item, which reads as empty text.
    EXPECT_EQ(spread.CellCboSelValue(2, 1, -2), "に一致しない");
    EXPECT_EQ(spread.CellCboSelValue(2, 1, 1), "に一致する");
    EXPECT_EQ(spread.CellCboSelValue(2, 1, -1), "");
    // Writing by text looks the item up. A text that is not in the list ends the selection, so the
    // index goes from 2 to -1 and the old item is not kept.
    spread.CellCboSelValue(2, 1, 0, "ない");
    EXPECT_EQ(spread.CellCboSelIndex(2, 1), -1);
    spread.CellCboSelValue(2, 1, 0, "に一致する");
    EXPECT_EQ(spread.CellCboSelIndex(2, 1), 1);

    // Item values for the whole column (row below 0 is row 0) and for one cell.
    spread.CellCboItemData(2, kGridAll, 1, 10);
    spread.CellCboItemData(2, kGridAll, 2, 20);
    // Row 3 gets its own entry, which takes the place of the column's 10 and 20 for that cell.
    // Both items hold 30, so the search by value further down has a tie to decide.
    spread.CellCboItemData(2, 3, 1, 30);
    spread.CellCboItemData(2, 3, 2, 30);
    EXPECT_EQ(spread.CellCboItemData(2, 1, 2), 20); // falls back to the column
    EXPECT_EQ(spread.CellCboItemData(2, 3, 1), 30);
    EXPECT_EQ(spread.CellCboItemData(2, 1, -1), 0);
    // Item 1 has been selected in this cell since the write by text above, and the column's entry
    // holds 10 for it. The index -1 names no item and reads 0.
    EXPECT_EQ(spread.CellCboItemData(2, 1, -2), 10); // the selected item
    spread.SelCbo4ItemData(2, 3, 30);
    EXPECT_EQ(spread.CellCboSelIndex(2, 3), 2); // the highest matching index wins
    spread.SelCbo4ItemData(2, 4, 20);
    EXPECT_EQ(spread.CellCboSelIndex(2, 4), 2); // found in the column's entry
    // No item holds 99, so the search clears the selection.
    spread.SelCbo4ItemData(2, 4, 99);
    EXPECT_EQ(spread.CellCboSelIndex(2, 4), -1);
    spread.CboItemDataRemove(2, 3);
    // After the removal the cell reads 0 and not the column's 10, so a removed entry behaves
    // differently from one the cell never had, as in row 1.
    EXPECT_EQ(spread.CellCboItemData(2, 3, 1), 0);
    // A cell with no entry, neither its own nor its column's, is the caller's error.
    EXPECT_EQ(errorNumber([&] { spread.CellCboItemData(3, 1, 0); }), 9);
    spread.CboItemDataClear();
    // The same read gave 20 earlier through the column's entry. Clearing drops the column entries
    // as well, so nothing is left to fall back on.
    EXPECT_EQ(errorNumber([&] { spread.CellCboItemData(2, 1, 2); }), 9);
}

TEST_F(ClaSpreadTest, CheckPicturesAndOwnMarks) {
    const QImage on = LoadBitmapResource("BMP_CHECK_ON");
    const QImage off = LoadBitmapResource("BMP_CHECK_OFF");
    EXPECT_EQ(on.size(), QSize(15, 14));
    EXPECT_EQ(off.size(), QSize(14, 13));
    EXPECT_EQ(on.pixel(14, 0), qRgb(255, 0, 0)); // the tick reaches past the box's upper right edge
    EXPECT_EQ(on.pixel(0, 0), qRgb(255, 255, 255));
    spread.SetupCellTypeCheck(1, kGridAll, true, QString());
    // The cell type stores a picture number for each state, and Picture turns it into the image.
    // The comparison is by image content, so the test does not depend on the numbers given out.
    EXPECT_EQ(grid.Picture(grid.TypeCheckPicture(1, 1, true)), on);
    EXPECT_EQ(grid.Picture(grid.TypeCheckPicture(1, 1, false)), off);
    // The clear has to come before the set-up, which takes the pictures loaded at that moment.
    // Cells set up without any get -1 for both states.
    spread.ClearChkPicture();
    spread.SetupCellTypeCheck(2, kGridAll, true, QString());
    EXPECT_EQ(grid.TypeCheckPicture(2, 1, true), -1);
    EXPECT_EQ(grid.TypeCheckPicture(2, 1, false), -1);
    // The last argument tells resource names (true) from file paths (false). Either way a picture
    // that can't be found is reported by the result and not by an exception.
    EXPECT_FALSE(spread.LoadChkPicture("BMP_NONE", "BMP_CHECK_OFF", true));
    EXPECT_FALSE(spread.LoadChkPicture("/no/such/file.bmp", "/no/such/other.bmp", false));
}

TEST_F(ClaSpreadTest, InsertAndDeleteRowsWithTheCountMode) {
    nameRows();
    // The second argument is the count mode: with 1 the grid gains the row, with 0 the count stays
    // and the rows shift within it. The last-row code appends, so r5 keeps row 5 and the blank row
    // is number 6.
    spread.InsertRow(kGridLast, 1);
    EXPECT_EQ(grid.MaxRows(), 6);
    EXPECT_EQ(spread.CellValue(1, 6).toString(), "");
    EXPECT_EQ(spread.CellValue(1, 5).toString(), "r5");
    spread.InsertRow(2, 0);
    EXPECT_EQ(grid.MaxRows(), 6);
    EXPECT_EQ(firstColumn(), QStringList({"r1", "", "r2", "r3", "r4", "r5"})); // the blank last row pushed out
    // Row 3 holds r2 after the insertion above, so r2 is the name that must be gone after the
    // delete.
    spread.MoveActiveRow(3);
    spread.DeleteRow(kGridActive, 1);
    EXPECT_EQ(grid.MaxRows(), 5);
    EXPECT_EQ(firstColumn(), QStringList({"r1", "", "r3", "r4", "r5"}));
    spread.DeleteRow(0, 1); // no such data row: nothing happens
    EXPECT_EQ(grid.MaxRows(), 5);
    grid.SetMaxRows(0);
    // With no rows left the delete returns without an error and does not take the count below 0.
    spread.DeleteRow(1, 1);
    EXPECT_EQ(grid.MaxRows(), 0);
    spread.InsertCol(kGridLast, 1);
    EXPECT_EQ(grid.MaxCols(), 5);
    spread.DeleteCol(1, 1);
    EXPECT_EQ(grid.MaxCols(), 4);
}

TEST_F(ClaSpreadTest, HidingColumnsAndRows) {
    // The axis left out decides what is hidden: a column given with the leave or the all code
    // hides that column, and a row given with the leave code for its column hides that row.
    struct Case {
        int col, row;
        bool col2Hidden, row5Hidden;
    } cases[] = {{2, kGridLeave, true, false}, {2, kGridAll, true, false}, {kGridLeave, 5, false, true}};
    for (const Case &c : cases) {
        // Everything is shown again before each case; otherwise column 2, hidden by the first two,
        // would still be hidden in the third.
        grid.SetColHidden(kGridAll, false);
        grid.SetRowHidden(kGridAll, false);
        spread.CellHidden(c.col, c.row, true);
        EXPECT_EQ(grid.ColHidden(2), c.col2Hidden);
        EXPECT_EQ(grid.RowHidden(5), c.row5Hidden);
    }
    // Column 3 is hidden and row 5 visible, so the two axes give different answers and the reads
    // below show which one was asked.
    grid.SetColHidden(3, true);
    grid.SetRowHidden(5, false);
    EXPECT_TRUE(spread.CellHidden(3, kGridLeave));
    EXPECT_FALSE(spread.CellHidden(3, 5)); // the row's state
    grid.SetRowHidden(5, true);
    EXPECT_TRUE(spread.CellHidden(1, 5));

    // With HiddenActive the active cell leaves for the next visible column to the right, else the last visible.
    grid.SetColHidden(kGridAll, false);
    spread.HiddenActive(true);
    spread.MoveActiveCell(1, 2);
    // The search starts at the column being hidden, not at the active one: hiding 3 leads to 4.
    // Hiding 4 then finds nothing to its right and goes back to 2, because 3 is hidden already.
    spread.CellHidden(3, kGridLeave, true); // not the active column, still moves
    EXPECT_EQ(grid.ActiveCol(), 4);
    spread.CellHidden(4, kGridLeave, true);
    EXPECT_EQ(grid.ActiveCol(), 2);
    EXPECT_EQ(grid.ActiveRow(), 2);
    // Rows follow the same rule downwards: hiding row 2 sends the active cell to row 3.
    spread.CellHidden(kGridLeave, 2, true);
    EXPECT_EQ(grid.ActiveRow(), 3);
}

TEST_F(ClaSpreadTest, MovingCopyingAndSwappingRowsAndColumns) {
    nameRows();
    // The colour marks the row that will move, so the test sees that a move carries looks as well
    // as text.
    grid.SetForeColor(GridBlock(1, 5), 0xFF);
    // The destination comes first and the source second. With 0 the source row is taken out of its
    // old place, so the count stays at 5.
    spread.MoveRowData(2, 5, 0);
    EXPECT_EQ(grid.MaxRows(), 5);
    EXPECT_EQ(firstColumn(), QStringList({"r1", "r5", "r2", "r3", "r4"}));
    EXPECT_EQ(spread.CellForeColor(1, 2), 0xFF);
    // With 1 the source is kept. Row 5 holds r4, which now stands in row 2 and again in row 6,
    // where the insertion has pushed the original.
    spread.MoveRowData(2, 5, 1);
    EXPECT_EQ(grid.MaxRows(), 6);
    EXPECT_EQ(firstColumn(), QStringList({"r1", "r4", "r5", "r2", "r3", "r4"}));

    grid.SetMaxRows(5);
    nameRows();
    spread.ChangeRowData(3, 3);
    EXPECT_EQ(firstColumn(), QStringList({"r1", "r2", "r3", "r4", "r5"}));
    spread.ChangeRowData(1, 4);
    EXPECT_EQ(firstColumn(), QStringList({"r4", "r2", "r3", "r1", "r5"}));
    // After the swap before, row 4 holds r1 and row 2 holds r2. Giving the larger row first swaps
    // them just the same.
    spread.ChangeRowData(4, 2);
    EXPECT_EQ(firstColumn(), QStringList({"r4", "r1", "r3", "r2", "r5"}));
    EXPECT_EQ(grid.MaxRows(), 5);

    spread.CellValue(3, 0, "c3");
    spread.CellValue(3, 1, "v3");
    spread.CellLock(3, 2, true);
    spread.ColWidth(3, 12.5);
    // The destination comes first here too: column 4 takes the values, locks and width of column
    // 3.
    spread.CopyColData(4, 3);
    EXPECT_EQ(spread.CellValue(4, 0).toString(), "c3"); // header included
    EXPECT_EQ(spread.CellValue(4, 1).toString(), "v3");
    EXPECT_TRUE(spread.CellLock(4, 2));
    EXPECT_EQ(grid.ColWidth(4), 12.5);

    spread.MoveColData(1, 3, 0);
    EXPECT_EQ(grid.MaxCols(), 4);
    EXPECT_EQ(spread.CellValue(1, 1).toString(), "v3");
    // The old column 1 has moved to column 2, and its first row reads r4 because the swaps above
    // put r4 there.
    EXPECT_EQ(spread.CellValue(2, 1).toString(), "r4");
}

TEST_F(ClaSpreadTest, ButtonCellsTakeColoursOnTheirFace) {
    spread.SetupCellTypeButton(2, 1, true, "go");
    // On a button cell the colour members go to the button's own face and text colours. On the
    // plain cell (3, 1) the same member sets the cell's background and leaves its button colour at
    // the default.
    spread.CellBackColor(2, 1, 0x00FF00);
    EXPECT_EQ(grid.TypeButtonColor(2, 1), 0x00FF00);
    EXPECT_EQ(spread.CellBackColor(2, 1), 0x00FF00);
    spread.CellForeColor(2, 1, 0xFF);
    EXPECT_EQ(grid.TypeButtonTextColor(2, 1), 0xFF);
    spread.CellBackColor(3, 1, 0x0000FF);
    EXPECT_EQ(grid.BackColor(3, 1), 0x0000FF);
    EXPECT_EQ(grid.TypeButtonColor(3, 1), kColorButtonFace);
    // The starred members leave BlockMode as they found it.
    grid.BlockMode = true;
    // The call covers every column of row 2 while BlockMode is on, so the member has to lock the
    // whole row, probed at column 4, and still hand the flag back as true.
    spread.CellLock(kGridAll, 2, true);
    EXPECT_TRUE(grid.BlockMode);
    EXPECT_TRUE(grid.Lock(4, 2));
}

TEST_F(ClaSpreadTest, NextFocusAndTheEnterTarget) {
    spread.SetupCellTypeLabel(2, kGridAll, "", false, 2, 2, false);
    spread.CellLock(3, 1, true);
    grid.SetRowHidden(2, true);
    spread.MoveActiveCell(1, 1);
    spread.NextFocus(); // label, locked cell and hidden row skipped
    EXPECT_EQ(grid.ActiveCol(), 4);
    EXPECT_EQ(grid.ActiveRow(), 1);
    // From the end of row 1 the search wraps to column 1 and passes over the hidden row 2, so it
    // stops in row 3.
    spread.NextFocus();
    EXPECT_EQ(grid.ActiveCol(), 1);
    EXPECT_EQ(grid.ActiveRow(), 3);
    spread.MoveActiveCell(4, 5);
    spread.NextFocus(); // the last cell: stays
    EXPECT_EQ(grid.ActiveCol(), 4);
    EXPECT_EQ(grid.ActiveRow(), 5);

    struct Case {
        int col, row;
        // With false the plain neighbour is taken, even if it is hidden or can't be entered; with
        // true such cells are passed over. Up from (1, 3) therefore gives the hidden row 2 with
        // false and row 1 with true.
        bool lock;
        int dir;
        int newCol, newRow;
    } cases[] = {
        {1, 1, false, kEnterUp, 1, 1},   {1, 3, false, kEnterUp, 1, 2},  {1, 3, true, kEnterUp, 1, 1},
        {1, 5, false, kEnterDown, 1, 5}, {1, 1, true, kEnterDown, 1, 3}, {1, 1, false, kEnterRight, 2, 1},
        {1, 1, true, kEnterRight, 4, 1}, {4, 1, true, kEnterLeft, 1, 1}, {4, 1, false, kEnterNext, 5, 1},
        {4, 5, false, kEnterNext, 4, 5}, {4, 1, true, kEnterNext, 1, 3}, {1, 1, true, kEnterNone, 1, 1},
    };
    // The result need not be a cell of the grid: next from (4, 1) without the skipping gives
    // column 5, one past the last.
    for (const Case &c : cases) {
        // No case expects -9, so a call that leaves an output unwritten is noticed, also for
        // kEnterNone, which has to hand the start cell back.
        int nc = -9, nr = -9;
        spread.GetNextColRow(c.col, c.row, nc, nr, c.lock, c.dir);
        EXPECT_EQ(nc, c.newCol) << c.col << "," << c.row << " dir " << c.dir << " lock " << c.lock;
        EXPECT_EQ(nr, c.newRow) << c.col << "," << c.row << " dir " << c.dir << " lock " << c.lock;
    }
    // -1 takes the grid's Enter action.
    grid.SetEditEnterAction(kEnterDown);
    int nc = 0, nr = 0;
    // Down from row 1 gives row 2 although that row is hidden, because the skipping is off.
    spread.GetNextColRow(1, 1, nc, nr, false, -1);
    EXPECT_EQ(nr, 2);
    // Locked everywhere after the start: for next the row ends at the last one.
    spread.CellLock(kGridAll, kGridAll, true);
    // The two outputs don't come from one step of the search: the column is still that of the
    // start, while the row is where the search ran out.
    spread.GetNextColRow(2, 1, nc, nr, true, kEnterNext);
    EXPECT_EQ(nc, 2);
    EXPECT_EQ(nr, 5);
}

TEST_F(ClaSpreadTest, CheckAllTicksClearsAndInverts) {
    spread.SetupCellTypeCheck(1, kGridAll, true, QString());
    // The first argument chooses the action: 1 ticks, 2 clears, 3 inverts, and 4 changes nothing.
    // The second is the column.
    spread.CheckALL(1, 1);
    EXPECT_EQ(grid.GetText(1, 5), "1");
    // One cell is cleared first so that inverting gives a mixed column; with all cells ticked,
    // inverting and clearing would look alike.
    spread.CellValue(1, 2, "0");
    spread.CheckALL(3, 1);
    EXPECT_EQ(firstColumn(), QStringList({"0", "1", "0", "0", "0"}));
    spread.CheckALL(2, 1);
    EXPECT_EQ(firstColumn(), QStringList({"0", "0", "0", "0", "0"}));
    spread.CheckALL(4, 1);
    EXPECT_EQ(firstColumn(), QStringList({"0", "0", "0", "0", "0"}));
}

TEST_F(ClaSpreadTest, FormatPropertiesSpansWidthsAndNotes) {
    spread.SetupCellTypeFloat(2, 1, 1, "999.9", "-999.9", 1, true, false);
    EXPECT_EQ(spread.CellFloatMax(2, 1), "999.9");
    EXPECT_EQ(spread.CellFloatMin(2, 1), "-999.9");
    EXPECT_EQ(spread.CellFloatPlaces(2, 1), 1);
    EXPECT_TRUE(spread.CellFloatMoney(2, 1));
    // The set-up left the separator off, so the true read next can only come from this setter.
    spread.CellFloatSeparator(2, 1, true);
    EXPECT_TRUE(spread.CellFloatSeparator(2, 1));
    spread.SetupCellTypeEditUni(1, 1, 2, 40, 6, 1, true);
    EXPECT_EQ(spread.CellCharSet(1, 1), 0);
    EXPECT_EQ(spread.CellLength(1, 1), 40);
    EXPECT_TRUE(spread.CellMultiLine(1, 1));
    EXPECT_EQ(spread.CellHAlign(1, 1), 2);

    // A span hands the anchor's edit settings to the other cells.
    spread.AddCellSpan(1, 1, 1, 2);
    EXPECT_EQ(grid.CellType(1, 2), kCellTypeEdit);
    EXPECT_EQ(grid.TypeMaxEditLen(1, 2), 40);
    ASSERT_EQ(grid.Spans().size(), 1u);
    EXPECT_EQ(grid.Spans()[0].rows, 2);

    spread.ColWidth(kGridAll, 10);
    spread.ColWidth(2, 7.6);
    // The wrapper reads a width as a whole number, 8 for 7.6, whereas the grid keeps fractions, as
    // the 12.5 in the column copy shows.
    EXPECT_EQ(spread.ColWidth(2), 8);
    EXPECT_EQ(spread.ColWidth(3), 10);
    spread.CellValue(3, 1, "とても長い見出し");
    spread.SetupCellMaxWidth(3, 1, -1);
    // The eight full-width characters count two bytes each, 16 in all, and the margin adds 1.
    EXPECT_EQ(grid.ColWidth(3), 17.0);  // 16 bytes and a margin
    spread.SetupCellMaxWidth(3, 2, -1); // an empty cell needs less: unchanged
    EXPECT_EQ(grid.ColWidth(3), 17.0);
    spread.RowHeight(0, 30);
    EXPECT_EQ(spread.RowHeight(0), 30);

    spread.CellNoteText(kGridLast, 1, "note");
    EXPECT_EQ(spread.CellNoteText(4, 1), "note");
    EXPECT_EQ(grid.TextTip, 2);
    EXPECT_EQ(grid.TextTipDelay, 0);
}

TEST_F(ClaSpreadTest, SetupMembersWriteTheirSettingsAndGiveBlockModeBack) {
    grid.BlockMode = true;
    spread.SetupCellTypeFloat(1, kGridAll, 1, "999999", "-999999", 2, true, false);
    spread.SetupCellTypeNumber(2, kGridAll, 2, "99", "-99", 1, true, true);
    spread.SetupCellTypeDate(3, 1, 2, true, 3, "/");
    spread.SetupCellTypeTime(3, 2, 1, 1, ":");
    spread.SetupCellTypeComboBox(3, 3, true);
    spread.SetupCellTypeLabel(3, 4, "見出", true, 2, 2, true);
    spread.SetupCellTypeButton(3, 5, false, "押す");
    // This comes after the float and button set-ups and replaces them where they overlap: (3, 5)
    // was a button and ends as an edit cell, while (1, 4), one row higher, stays a float.
    spread.SetupCellTypeEdit(kGridAll, kGridLast, 0, 20, 6, 1, false); // every column of the last row
    spread.SetupCellTypeCheck(4, 1, false, "印");
    EXPECT_TRUE(grid.BlockMode);

    EXPECT_EQ(spread.CellType(1, 3), kCellTypeFloat);
    EXPECT_EQ(grid.TypeFloatSepChar(1, 3), u',');
    // Code 92 is the backslash, whose place the yen sign takes in Japanese character sets; the
    // shown text of this column starts with ¥ further down.
    EXPECT_EQ(grid.TypeFloatCurrencyChar(1, 3), QChar(92));
    EXPECT_EQ(grid.TypeFloatDecimalChar(1, 3), u'.');
    EXPECT_EQ(spread.CellFloatPlaces(1, 3), 2);
    EXPECT_EQ(spread.CellFloatMax(1, 3), "999999");
    EXPECT_EQ(spread.CellFloatMin(1, 3), "-999999");
    EXPECT_TRUE(spread.CellFloatMoney(1, 3));
    EXPECT_FALSE(spread.CellFloatSeparator(1, 3));
    // The third argument of a set-up is the horizontal alignment: 1 for this column, 2 for the
    // number column.
    EXPECT_EQ(spread.CellHAlign(1, 3), 1);

    EXPECT_EQ(spread.CellType(2, 1), kCellTypeNumber);
    EXPECT_EQ(spread.CellFloatPlaces(2, 1), 1);
    EXPECT_EQ(spread.CellFloatMax(2, 1), "99");
    EXPECT_EQ(spread.CellFloatMin(2, 1), "-99");
    EXPECT_FALSE(spread.CellFloatMoney(2, 1)); // bMoney is not used
    EXPECT_TRUE(spread.CellFloatSeparator(2, 1));
    EXPECT_EQ(spread.CellHAlign(2, 1), 2);

    EXPECT_EQ(spread.CellType(3, 1), kCellTypeDate);
    EXPECT_TRUE(grid.TypeDateCentury(3, 1));
    EXPECT_EQ(grid.TypeDateFormat(3, 1), 3);
    // The limits are not among the arguments of SetupCellTypeDate, so a date cell has this range
    // without the caller asking for it.
    EXPECT_EQ(grid.TypeDateMax(3, 1), "20871231");
    EXPECT_EQ(grid.TypeDateMin(3, 1), "18120729");
    EXPECT_EQ(grid.TypeDateSeparator(3, 1), u'/');
    EXPECT_EQ(spread.CellType(3, 2), kCellTypeTime);
    EXPECT_EQ(grid.TypeTime24Hour(3, 2), 1);
    EXPECT_EQ(grid.TypeTimeSeparator(3, 2), u':');
    EXPECT_EQ(spread.CellType(3, 3), kCellTypeComboBox);
    EXPECT_TRUE(grid.TypeComboBoxEditable(3, 3));
    EXPECT_EQ(spread.CellType(3, 4), kCellTypeStaticText);
    EXPECT_TRUE(grid.TypeTextWordWrap(3, 4));
    EXPECT_TRUE(grid.TypeTextShadow(3, 4));
    EXPECT_EQ(spread.CellVAlign(3, 4), 2);
    EXPECT_EQ(spread.CellText(3, 4).toString(), "見出");

    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(spread.CellType(c, 5), kCellTypeEdit) << c;
        EXPECT_EQ(spread.CellLength(c, 5), 20) << c;
        EXPECT_EQ(spread.CellCharSet(c, 5), 6) << c;
        EXPECT_EQ(spread.CellCharCase(c, 5), 1) << c;
        EXPECT_FALSE(grid.TypeEditPassword(c, 5)) << c;
    }
    EXPECT_EQ(spread.CellType(1, 4), kCellTypeFloat);
    EXPECT_EQ(spread.CellType(4, 1), kCellTypeCheckBox);
    EXPECT_FALSE(grid.TypeCheckCenter(4, 1));
    EXPECT_EQ(grid.TypeCheckText(4, 1), "印");
    spread.SetupCellTypeEditUni(4, 2, 0, 10, 3, 0, false); // only the code 6 becomes 0
    EXPECT_EQ(spread.CellCharSet(4, 2), 3);

    // A button keeps its caption; CellValueEx and CellText read other cells as CellValue and as shown.
    spread.SetupCellTypeButton(4, 3, true, "押す");
    EXPECT_EQ(spread.CellValue(4, 3).toString(), "押す");
    spread.CellText(1, 1, "1234.5");
    EXPECT_EQ(spread.CellValueEx(1, 1), spread.CellValue(1, 1));
    EXPECT_EQ(spread.CellText(1, 1).toString(), "¥1234.50"); // money shown, no separator
    // Reading a type does resolve -2, unlike setting one up: row 1 is active, so the next line
    // finds the date cell at (3, 1).
    spread.MoveActiveCell(3, 1);
    EXPECT_EQ(spread.CellType(3, kGridActive), kCellTypeDate);

    // Notes: -1 addresses every row of the column, -3 the last column.
    spread.CellNoteText(kGridLast, kGridAll, "全行");
    EXPECT_EQ(spread.CellNoteText(4, 3), "全行");
    EXPECT_EQ(spread.CellNoteText(3, 3), "");
}

TEST_F(ClaSpreadTest, ReleasingKeepsItemValuesAndSwitchesHiddenActiveOff) {
    spread.SetupCellTypeComboBox(2, kGridAll, false);
    spread.CellCboItemData(2, 1, 0, 42);
    spread.HiddenActive(true);
    spread.EndObject();
    EXPECT_FALSE(spread.HiddenActive());
    // No grid is bound any more, so the value must come from the wrapper's own store; reading a
    // cell's value at this point would raise 91.
    EXPECT_EQ(spread.CellCboItemData(2, 1, 0), 42);
}

// The grid's own integer and percent cells read empty as 0 and take 0 as blank through CellValue0, as float and
// number cells do; a currency cell is none of them.
TEST_F(ClaSpreadTest, IntegerAndPercentCellsTakeZeroAsBlank) {
    // The type is set on the grid directly, so the wrapper has to recognise it from the cell
    // alone.
    grid.SetCellType(GridBlock(1, kGridAll), kCellTypeInteger);
    grid.SetCellType(GridBlock(2, kGridAll), kCellTypePercent);
    EXPECT_EQ(spread.CellType(1, 1), 3);
    EXPECT_EQ(spread.CellType(2, 1), 14);
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(spread.CellValue0(c, 1), QVariant(0.0)) << c;
        spread.CellValue0(c, 2, 0);
        EXPECT_EQ(spread.CellText(c, 2).toString(), "") << c;
    }
    spread.SetupCellTypeCurrency(3, kGridAll, 0);
    spread.CellValue0(3, 2, 0);
    // Only that something is shown is checked, which leaves the currency format open.
    EXPECT_NE(spread.CellText(3, 2).toString(), "");
}

// A failed load keeps the check-on picture it replaced before the check-off one failed.
TEST_F(ClaSpreadTest, AFailedPictureLoadKeepsWhatItReplaced) {
    const QImage off = LoadBitmapResource("BMP_CHECK_OFF");
    // The check-on picture is found and replaced before the check-off name fails, so the call
    // returns false with half its work done. The on state now shows the off image and the off
    // state keeps its former one, so both compare equal to off.
    EXPECT_FALSE(spread.LoadChkPicture("BMP_CHECK_OFF", "BMP_NONE", true));
    spread.SetupCellTypeCheck(1, kGridAll, true, QString());
    EXPECT_EQ(grid.Picture(grid.TypeCheckPicture(1, 1, true)), off);
    EXPECT_EQ(grid.Picture(grid.TypeCheckPicture(1, 1, false)), off);
}

TEST_F(ClaSpreadTest, LooksColumnCopiesSpansAndMovesOfRowsAndColumns) {
    nameRows();
    grid.BlockMode = true;
    spread.CellFontBold(2, 1, true);
    EXPECT_TRUE(spread.CellFontBold(2, 1));
    spread.CellVAlign(kGridAll, 2, 1);
    EXPECT_EQ(grid.TypeVAlign(4, 2), 1);
    spread.CellBorderType(2, 3, kBorderBottom);
    spread.CellBorderStyle(2, 3, kBorderStyleDot);
    spread.CellBorderColor(2, 3, 0xFF);
    EXPECT_EQ(grid.BorderType(2, 3), kBorderBottom);
    EXPECT_EQ(grid.BorderStyle(2, 3), kBorderStyleDot);
    EXPECT_EQ(grid.BorderColor(2, 3), 0xFF);
    EXPECT_TRUE(grid.BlockMode);
    spread.SetupCellTypeButton(3, 2, false, "b");
    spread.CellButtonColor(3, 2, 0x00FF00);
    EXPECT_EQ(grid.BackColor(3, 2), 0x00FF00);
    EXPECT_EQ(spread.CellButtonColor(3, 2), 0x00FF00);
    grid.BlockMode = false;

    spread.RowHeight(kGridAll, 20);
    EXPECT_EQ(spread.RowHeight(4), 20);
    spread.MoveActiveCell(1, 2);
    // Only the column changes; the active row stays at 2.
    spread.MoveActiveCol(kGridLast);
    EXPECT_EQ(grid.ActiveCol(), 4);
    EXPECT_EQ(grid.ActiveRow(), 2);

    // A column copy takes alignment and colours of every row.
    spread.CellHAlign(1, 4, 2);
    // Just row 4 gets the looks, so a copy that took them from the first row alone would be
    // noticed.
    spread.CellForeColor(1, 4, 0x0000FF);
    spread.CellBackColor(1, 4, 0x00FFFF);
    spread.CopyColData(2, 1);
    EXPECT_EQ(spread.CellValue(2, 4).toString(), "r4");
    EXPECT_EQ(spread.CellHAlign(2, 4), 2);
    EXPECT_EQ(spread.CellForeColor(2, 4), 0x0000FF);
    EXPECT_EQ(spread.CellBackColor(2, 4), 0x00FFFF);

    // A span over a float anchor hands its settings on.
    spread.SetupCellTypeFloat(3, 4, 1, "500", "-5", 3, false, true);
    // The anchor is (3, 4) and the span is two columns by one row, so (4, 4) is the cell that
    // takes over the settings.
    spread.AddCellSpan(3, 4, 2, 1);
    EXPECT_EQ(grid.CellType(4, 4), kCellTypeFloat);
    EXPECT_EQ(grid.TypeFloatDecimalPlaces(4, 4), 3);
    EXPECT_EQ(spread.CellFloatMax(4, 4), "500");
    EXPECT_EQ(spread.CellFloatMin(4, 4), "-5");

    // A column copied, not moved, leaves the source and one column more.
    spread.MoveColData(kGridLast, 1, 1);
    // The last-column code as destination puts the copy after column 4, not in front of it.
    EXPECT_EQ(grid.MaxCols(), 5);
    EXPECT_EQ(spread.CellValue(1, 3).toString(), "r3");
    EXPECT_EQ(spread.CellValue(5, 3).toString(), "r3");
    // Inserting at 1 shifts every column to the right, so the row names are now in column 2, and
    // the copy in column 5 is pushed out.
    spread.InsertCol(1, 0); // the count stays
    EXPECT_EQ(grid.MaxCols(), 5);
    EXPECT_EQ(spread.CellValue(2, 3).toString(), "r3");

    // Hiding the last rows with HiddenActive: the active cell goes to the last visible row above.
    spread.HiddenActive(true);
    spread.MoveActiveCell(2, 4);
    spread.CellHidden(kGridLeave, 5, true);
    EXPECT_EQ(grid.ActiveRow(), 4); // none visible from row 5 on: the last visible one above
    spread.CellHidden(kGridLeave, 4, true);
    EXPECT_EQ(grid.ActiveRow(), 3);
    EXPECT_EQ(grid.ActiveCol(), 2);

    // Without any columns, deleting, moving and copying do nothing and raise no error, although
    // column 1 is named.
    grid.SetMaxCols(0);
    spread.DeleteCol(1, 1);
    spread.MoveColData(1, 1, 0);
    spread.CopyColData(1, 1);
    EXPECT_EQ(grid.MaxCols(), 0);
}
