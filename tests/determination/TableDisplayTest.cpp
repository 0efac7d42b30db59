/*
 * Checks the way from a grid cell to the comparison-table editor: which texts and values the row
 * supplies, which table key it stands for, and what DISP_HJN does with both. DISP_HJN starts from
 * the active cell, leaves the key in the shared pickList() and asks the screen opener for the
 * editor; on the list grids the row is then reported through afterLookup. The tests install an
 * opener that only records its requests, so no editor appears, and its return value decides
 * whether the call counts as successful.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "determination/TableDisplay.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "support/ComparisonTableFixture.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// A list grid of the determination / individuality / factor-list shape, item in column 2.
LookupTarget ListTarget(LookupScreen screen, GridModel &grid) {
    // itemOfRow stays unset here; a test that needs item names for a correction grid supplies it
    // itself.
    LookupTarget t{screen, &grid};
    t.useDistrict = U("住宅");
    t.tableName = U("2027標準");
    return t;
}

TEST(TableDisplayCell, ByScreenAndColumn) {
    GridModel grid;
    grid.SetMaxCols(39);
    grid.SetMaxRows(83);
    // Every cell of row 20 holds its own column number, so a result tells which column it was read
    // from.
    for (int c = 1; c <= 39; ++c)
        grid.SetText(c, 20, QString("c%1").arg(c));
    // Factor-list blocks are four columns wide from column 9: column 14 belongs to the block at 13
    // and yields 13 and 14, while column 8 lies before the first block and yields nothing, not
    // even the standard. The correction grids supply texts only, and there the compared text is
    // the first column of the block, so column 11 leads back to column 8.
    const struct {
        LookupScreen screen;
        int col;
        std::vector<const char *> expected; // standard text, compared text, standard value, compared value
    } cases[] = {
        {LookupScreen::Determination, 1, {"c5", "c7", "c6", "c8"}},
        {LookupScreen::Individuality, 12, {"c5", "c7", "c6", "c8"}},
        {LookupScreen::FactorList, 14, {"c5", "c13", "c6", "c14"}},
        {LookupScreen::FactorList, 9, {"c5", "c9", "c6", "c10"}},
        {LookupScreen::FactorList, 8, {"", "", "", ""}},
        {LookupScreen::ParentChild, 2, {"", "", "", ""}},
        {LookupScreen::AreaCorrection, 1, {"", "", "", ""}},
        {LookupScreen::AreaCorrection, 11, {"c3", "c8", "", ""}}, // ｂ事例's parent/child column
        {LookupScreen::ParentChild, 4, {"c3", "c4", "", ""}},
        {LookupScreen::AreaCorrection, 3, {"c3", "", "", ""}}, // no case column left of 4
    };
    for (const auto &c : cases) {
        const TableDisplayCell cell = TableDisplayCellOf(ListTarget(c.screen, grid), 20, c.col);
        EXPECT_EQ(cell.standardText, U(c.expected[0])) << int(c.screen) << " col " << c.col;
        EXPECT_EQ(cell.comparedText, U(c.expected[1])) << int(c.screen) << " col " << c.col;
        EXPECT_EQ(cell.standardValue, U(c.expected[2])) << int(c.screen) << " col " << c.col;
        EXPECT_EQ(cell.comparedValue, U(c.expected[3])) << int(c.screen) << " col " << c.col;
    }
}

TEST(TableDisplayKey, ConditionAndItemOfTheRow) {
    // The number alone does not identify a condition: その他条件 has a name but the number 0, which the
    // factor list's row 16 and the correction grid's row 19 return with an empty name. The
    // determination grid's row 3 is the reverse case, number 5 without a name.
    const struct {
        LookupScreen screen;
        int row;
        double no;
        const char *condition;
    } cases[] = {
        {LookupScreen::Determination, 3, 5, ""},
        {LookupScreen::Individuality, 7, 5, "画地条件"},
        {LookupScreen::FactorList, 12, 1, "街路条件"},
        {LookupScreen::FactorList, 16, 0, ""},
        {LookupScreen::FactorList, 40, 4, "行政条件"},
        {LookupScreen::ParentChild, 20, 2, "交通条件"},
        {LookupScreen::AreaCorrection, 74, 0, "その他条件"},
        {LookupScreen::AreaCorrection, 19, 0, ""},
    };
    GridModel grid;
    grid.SetMaxCols(39);
    grid.SetMaxRows(83);
    for (const auto &c : cases) {
        grid.SetText(2, c.row, U("一覧の項目"));
        LookupTarget t = ListTarget(c.screen, grid);
        // Both sources of the item name are filled with different texts, so taking the wrong one
        // shows: correction grids must ask itemOfRow, list grids must read column 2.
        t.itemOfRow = [](int row) { return std::pair{QString("set item %1").arg(row), QString()}; };
        const HijunTableKey key = TableDisplayKey(t, c.row, 3);
        EXPECT_EQ(key.gdHjnYoutoNo, c.no) << c.row;
        EXPECT_EQ(key.gszHjnJoken, U(c.condition)) << c.row;
        EXPECT_EQ(key.gszHjnKomokuName,
                  IsCorrectionGrid(c.screen) ? QString("set item %1").arg(c.row) : U("一覧の項目"));
        EXPECT_EQ(key.gszHjnYoutoKuiki, U("住宅"));
        EXPECT_EQ(key.gszHjnHijunName, U("2027標準"));
        EXPECT_EQ(key.gdHjnYoutoKuikiNo, 3);
    }
}

// Records what the editor would be opened with; `opens` says whether it can be made.
class TableDisplayRun : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        workFile().gszWorkPath = LotWorkFolder();
        m_previous = SetScreenOpener([this](const ScreenOpenRequest &r) {
            requests.push_back(r);
            // The key is copied while the opener runs, because it lives in shared state and a
            // later look need not show what the editor would have found.
            keyWhenOpened = pickList().hjnKey;
            return opens;
        });
        grid.SetMaxCols(16);
        grid.SetMaxRows(45);
    }
    void TearDown() override {
        // The installed opener captures this fixture, so the previous one has to return before the
        // fixture is destroyed. The pick list is shared too and would carry its key into the next
        // test.
        SetScreenOpener(m_previous);
        pickList() = PickListState{};
        ResetApproachContext();
        LotTestEnv::TearDown();
    }
    TableDisplayCall call(LookupScreen screen) {
        TableDisplayCall c{ListTarget(screen, grid), 2, &caller};
        // Recording the rows shows both whether the screen was told to refresh and for which row.
        c.afterLookup = [this](int row) { refreshedRows.push_back(row); };
        return c;
    }

    GridModel grid;
    QObject caller;
    bool opens = true;
    std::vector<ScreenOpenRequest> requests;
    HijunTableKey keyWhenOpened;
    std::vector<int> refreshedRows;

private:
    ScreenOpener m_previous;
};

TEST_F(TableDisplayRun, DeterminationWithoutAnyKeyPartSaysSoAndStays) {
    TableDisplayCall c = call(LookupScreen::Determination);
    // Blanks count as no use district, and row 3 has neither a condition nor an item text. The
    // table name is still set, so it alone is not enough to look for a table.
    c.target.useDistrict = U("  ");
    grid.SetActiveCell(5, 3);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("該当する比準表はありませんでした"));
    EXPECT_FALSE(DISP_HJN(c));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(refreshedRows.empty());
}

TEST_F(TableDisplayRun, DeterminationOpensTheEditorOnTheRowsCells) {
    TableDisplayCall c = call(LookupScreen::Determination);
    grid.SetActiveCell(7, 3); // outside the 画地条件 rows, with a use district
    for (auto [col, text] : {std::pair{5, "標準"}, {6, "10"}, {7, "比較"}, {8, "12"}})
        grid.SetText(col, 3, U(text));
    EXPECT_TRUE(DISP_HJN(c));
    ASSERT_EQ(requests.size(), 1u);
    const ScreenOpenRequest &r = requests[0];
    EXPECT_EQ(r.screen, "SI_HJN_1");
    EXPECT_TRUE(r.modal);
    ASSERT_EQ(r.args.size(), 5);
    // The arguments are the caller, both texts, then both values, whereas grid columns 5 to 8
    // alternate text and value. Passing the columns on in grid order would swap the compared text
    // with the standard value.
    EXPECT_EQ(r.args[0].value<QObject *>(), &caller);
    EXPECT_EQ(r.args[1].toString(), U("標準"));
    EXPECT_EQ(r.args[2].toString(), U("比較"));
    EXPECT_EQ(r.args[3].toString(), "10");
    EXPECT_EQ(r.args[4].toString(), "12");
    // No condition was found for the row, so the use district by itself is enough to open the
    // editor.
    EXPECT_EQ(keyWhenOpened.gszHjnJoken, QString());
    EXPECT_EQ(keyWhenOpened.gszHjnYoutoKuiki, U("住宅"));
    EXPECT_EQ(keyWhenOpened.gdHjnYoutoNo, 5);
    EXPECT_EQ(refreshedRows, std::vector<int>{3});
    EXPECT_EQ(pickList().hjnKey.gszHjnYoutoKuiki, U("住宅")); // the key stays for the editor's own list

    opens = false; // an editor that cannot be made refreshes nothing
    EXPECT_FALSE(DISP_HJN(c));
    EXPECT_EQ(refreshedRows.size(), 1u);
}

TEST_F(TableDisplayRun, FactorListLooksUpOnlyTheRowUnderTheCursor) {
    test::MakeComparisonTable(1, U("街路条件"), U("幅員"), {});
    // Rows 12 and 13 carry the same item, so a lookup that went by item name instead of by row
    // would clear row 13 as well.
    for (int row : {12, 13}) {
        grid.SetText(2, row, U("幅員"));
        grid.SetText(12, row, "9.9"); // comparison column of the block at 9
        grid.SetText(16, row, "9.9"); // of the block at 13
    }
    // The cursor is in the block at 13, yet the comparison rates of both blocks in row 12 are
    // looked up again.
    grid.SetActiveCell(14, 12);
    EXPECT_TRUE(DISP_HJN(call(LookupScreen::FactorList)));
    EXPECT_EQ(grid.GetText(12, 12), QString()); // no heading matches: the rate is written again as none
    EXPECT_EQ(grid.GetText(16, 12), QString());
    EXPECT_EQ(grid.GetText(12, 13), "9.9");
    EXPECT_EQ(grid.GetText(16, 13), "9.9");
    EXPECT_EQ(refreshedRows, std::vector<int>{12});
    EXPECT_EQ(requests[0].args[2].toString(), grid.GetText(13, 12));
}

TEST_F(TableDisplayRun, CorrectionScreenFollowsTheTablesCategory) {
    // Street item 幅員 in row 4 of the set, its table numeric (カテゴリー 2).
    test::MakeComparisonTable(1, U("街路条件"), U("幅員"), {});
    CreateDb_SI_YOU_4(LotFilePath("SI_YOU_4.MDB"));
    Database db = Database::OpenDatabase(LotFilePath("SI_YOU_4.MDB"));
    // District and form name must equal those ListTarget sets, or row 4 would not lead to the 幅員
    // item.
    db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                 "VALUES ('住宅', '2027標準', 0, '83', ''), ('住宅', '2027標準', 4, '幅員', '幅員')"));
    db.Close();
    db = Database::OpenDatabase(LotFilePath("SI_HJN.MDB"));
    db.Execute(U("UPDATE 主テーブル SET カテゴリー = 2"));
    db.Close();

    // The target is the grid of the shared correction screen, not the fixture's own, so the call
    // is built here instead of through call().
    CorrectionScreen &hosei = CurrentCorrection();
    GridModel &f = hosei.factor;
    TableDisplayCall c{ListTarget(LookupScreen::AreaCorrection, f), 2, &caller};
    c.afterLookup = [this](int row) { refreshedRows.push_back(row); };
    f.SetText(6, 4, "-3");
    f.SetActiveCell(6, 4);
    EXPECT_TRUE(DISP_HJN(c));
    // Column 6 lies in the block that starts at 4, so column 4 supplies the compared text.
    EXPECT_EQ(requests[0].args[2].toString(), f.GetText(4, 4));
    for (int col : {3, 4, 8, 36})
        EXPECT_EQ(f.TypeHAlign(col, 4), 1) << col;
    EXPECT_EQ(f.GetText(6, 4), "-3"); // no lookup here: the screen's activation does it
    EXPECT_TRUE(refreshedRows.empty());

    // A row whose table is not numeric becomes free text on the left.
    f.SetTypeHAlign(GridBlock(3, 5), 1);
    // The item set has no entry for row 5, so no numeric table belongs to it. Column 3 was given
    // alignment 1 beforehand to make the change to 0 visible.
    f.SetActiveCell(5, 5);
    EXPECT_TRUE(DISP_HJN(c));
    for (int col : {3, 12, 32}) {
        EXPECT_EQ(f.TypeHAlign(col, 5), 0) << col;
        EXPECT_EQ(f.TypeEditCharSet(col, 5), 6) << col;
    }
    // The group heading rows are labels and keep their look.
    const int before = f.TypeHAlign(8, 19);
    // The call still succeeds on a heading row; only the change of cell format is left out.
    f.SetActiveCell(8, 19);
    EXPECT_TRUE(DISP_HJN(c));
    EXPECT_EQ(f.TypeHAlign(8, 19), before);
}

} // namespace
