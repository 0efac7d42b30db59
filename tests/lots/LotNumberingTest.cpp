/*
 * Runs the grid for numbering new lots through its steps and checks both the cells and the
 * register database afterwards. Typed cells pass through the change handler, which marks their
 * rows as changed; SaveNumberingRows then inserts the keys that the register lacks and colours the
 * rows it refuses. The fixture sets the grid up before each test, because the other calls work on
 * that same grid. Further tests cover filling a column from its start cell and the text form of
 * the number-and-name choices.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/LotNumbering.h"
#include "lots/RegisterFixture.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {
namespace {

class LotNumberingTest : public test::RegisterFixture {
protected:
    void SetUp() override {
        RegisterFixture::SetUp();
        // Row 10 is thereby the last row, which the test of the growing grid relies on.
        SetupNumberingGrid(grid, 10);
    }
    // The text has to be in the cell before the handler runs, since the handler is given only the
    // position.
    void type(int col, int row, const QString &text) {
        grid.SetText(col, row, text);
        NumberingCellChanged(grid, col, row);
    }
    GridModel grid;
};

TEST_F(LotNumberingTest, NewKeysAreInsertedExistingOnesRefusedInRed) {
    addLot("A", 1, 0, {{"略称", "元"}});
    type(kNumLotNo, 1, "A"); // exists
    type(kNumLotNo1, 1, "1");
    // The trailing line break must not reach the key: the lot is looked up below as plain "B".
    type(kNumLotNo, 2, "B\r\n");
    type(kNumAbbrev, 2, "新");
    type(kNumSeiri, 2, "12");
    type(kNumUse, 2, NumberingComboItem(3, "住宅", 3));
    // Text without a colon is a name with no number, so 分科会 becomes 北 and 分科会№ becomes 0.
    type(kNumBlock, 2, "北");
    type(kNumAppraiser, 2, NumberingComboItem(25, "山田", 5));
    type(kNumLotNo, 3, "C"); // twice: the second is refused
    type(kNumLotNo, 4, "C");
    type(kNumAbbrev, 5, "鍵なし"); // changed without a key
    // Rows 1 to 4 hold a lot number and count, even those about to be refused; row 5 has no key
    // and does not.
    EXPECT_EQ(CountNumberingRowsToSave(grid), 4);

    std::vector<std::pair<int, int>> steps;
    // The result is the number of refused rows, here 1 and 4. Progress ends at 5 of 5, so the
    // changed row without a key is stepped through as well.
    EXPECT_EQ(SaveNumberingRows(grid, 7, "東町", [&](int done, int n) { steps.push_back({done, n}); }), 2);
    EXPECT_EQ(steps.back(), std::make_pair(5, 5));
    EXPECT_EQ(lotCount(), 3);
    EXPECT_EQ(fieldOf({7, "東町", "A", 1, 0}, "略称").toString(), "元"); // nothing overwritten
    const LotKey b{7, "東町", "B", 0, 0};
    EXPECT_EQ(fieldOf(b, "略称").toString(), "新");
    EXPECT_DOUBLE_EQ(fieldOf(b, "整理番号").toDouble(), 12);
    EXPECT_DOUBLE_EQ(fieldOf(b, "用途区分№").toDouble(), 3);
    EXPECT_EQ(fieldOf(b, "用途区分").toString(), "住宅");
    EXPECT_DOUBLE_EQ(fieldOf(b, "分科会№").toDouble(), 0);
    EXPECT_EQ(fieldOf(b, "分科会").toString(), "北");
    EXPECT_DOUBLE_EQ(fieldOf(b, "担当鑑定士№").toDouble(), 25);
    EXPECT_EQ(fieldOf(b, "担当鑑定士").toString(), "山田");
    EXPECT_EQ(grid.BackColor(2, 1), kNumberingRefusedColor);
    EXPECT_EQ(grid.BackColor(2, 4), kNumberingRefusedColor);
    EXPECT_EQ(grid.BackColor(2, 3), kNumberingRowColor);
    // Refused rows are not offered again either; after the save only their colour tells them
    // apart.
    EXPECT_EQ(CountNumberingRowsToSave(grid), 0);
    EXPECT_FALSE(NumberingRowChanged(grid, 5));
}

TEST_F(LotNumberingTest, AMissingRegisterIsCreatedFirst) {
    type(kNumLotNo, 1, "Z");
    // 0 means that nothing was refused, not that nothing was saved.
    EXPECT_EQ(SaveNumberingRows(grid, 7, "東町"), 0);
    EXPECT_EQ(lotCount(), 1);
}

TEST_F(LotNumberingTest, ARegisterThatCannotBeOpenedSavesNothingAndKeepsTheRowsOffered) {
    makeRegister();
    Database held = Database::OpenDatabase(registerPath()); // held exclusively elsewhere
    type(kNumLotNo, 1, "Z");
    MsgBoxResponder answers;
    answers.answer(vbOK); // the opener's error box
    // -1 stands apart from a count of refused rows. The row stays marked as changed, so the same
    // call succeeds once the other holder has closed the file.
    EXPECT_EQ(SaveNumberingRows(grid, 7, "東町"), -1);
    EXPECT_EQ(CountNumberingRowsToSave(grid), 1);
    held.Close();
    EXPECT_EQ(SaveNumberingRows(grid, 7, "東町"), 0);
    EXPECT_EQ(lotCount(), 1);
}

TEST_F(LotNumberingTest, EditingTheLastRowAddsAMarkedRow) {
    type(kNumAbbrev, 10, "x");
    EXPECT_EQ(grid.MaxRows(), 11);
    EXPECT_EQ(grid.RowHeaderText(11), "*");
    EXPECT_EQ(grid.RowHeaderText(10), "10");
    type(kNumMark, 11, "1"); // the hidden mark is no edit
    EXPECT_EQ(grid.MaxRows(), 11);
}

TEST_F(LotNumberingTest, AutomaticNumberingFollowsTheStartCellOfEachColumn) {
    struct Case {
        int col;
        const char *start;
        int rows;
        // Texts from row 2 to the end of the block, one fewer than `rows`. A start that yields
        // nothing is written as one empty text, because front() below needs an element.
        QStringList expected;
    } cases[] = {
        {kNumLotNo, "A-09", 4, {"A-10", "A-11", "A-12"}},
        {kNumLotNo, "第０１号", 3, {"第０２号", "第０３号"}},
        {kNumLotNo, "7B", 3, {"8B", "9B"}},
        {kNumLotNo, "東", 2, {""}},
        {kNumLotNo, "x99999999999", 2, {""}}, // beyond a 32-bit number: left alone
        {kNumLotNo1, "9998", 3, {"9999", ""}},
        {kNumSeiri, "5", 3, {"6", "7"}},
    };
    for (const Case &c : cases) {
        // Without a new grid, the 8B filled in by the case before would still stand in row 2 when
        // 東 expects it empty.
        SetupNumberingGrid(grid, 10);
        grid.SetText(c.col, 1, c.start);
        // The digits count up inside the text around them and keep their width: A-09 leads to
        // A-10, ０１ to ０２. In kNumLotNo1 the count ends at 9999 and the cell after it stays empty.
        AutoNumberBlock(grid, GridBlock(c.col, 1, c.col, c.rows));
        QStringList got;
        for (int r = 2; r <= c.rows; ++r)
            got << grid.GetText(c.col, r);
        EXPECT_EQ(got, c.expected) << c.start;
        EXPECT_EQ(NumberingRowChanged(grid, 2), !c.expected.front().isEmpty()) << c.start;
    }
    // A block over columns 7 to 9 numbers nothing.
    SetupNumberingGrid(grid, 10);
    grid.SetText(kNumLotNo1, 1, "1");
    AutoNumberBlock(grid, GridBlock(7, 1, 9, 3));
    EXPECT_EQ(grid.GetText(kNumLotNo1, 2), "");
}

TEST(LotNumberingCombo, ValuesSplitAtTheFirstColon) {
    // The last argument is the width the number is padded to with blanks: 3 in width 3 and 125 in
    // width 5 both get two.
    EXPECT_EQ(NumberingComboItem(3, "住宅", 3), "  3：住宅");
    EXPECT_EQ(NumberingComboItem(125, "山田", 5), "  125：山田");
    EXPECT_EQ(SplitComboValue("  3：住宅：甲"), std::make_pair(3.0, QString("住宅：甲")));
    // With no colon the whole text serves as the name, and also as the number if it reads as one.
    EXPECT_EQ(SplitComboValue("12"), std::make_pair(12.0, QString("12")));
    EXPECT_EQ(SplitComboValue(""), std::make_pair(0.0, QString()));
}

} // namespace
} // namespace doza
