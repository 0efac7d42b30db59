/*
 * Tests the lookup of factor rates in three layers. The pure tests call the arithmetic, the method
 * words and the choice of grid cells without a database. The single-rate test fills a comparison
 * table file and reads rates through the fixture's open connection. The grid tests close that
 * connection, or never create the file, and call Get_Kakusa, which takes item, method and both
 * sides of a row, looks the rate up in the work folder's file and writes it as text into the
 * result column. The fixtures build on one another, so each derived SetUp runs its base first.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "factors/FactorLookup.h"
#include "grid/GridModel.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Pairs of a heading value and its level: 200 is the neutral point, with a slope of 0.1 below it
// and 0.05 above it.
const LinearPoint kHeadings[] = {{100, -10}, {200, 0}, {300, 5}};

// Between two headings the level is interpolated, and past the last one the last slope goes on:
// 400 gives 5 + 100 * 0.05 = 10. Below the first heading the line runs from (0, 0), so 50 gives
// half of -10.
TEST(FactorLookupPure, LinearLevelInterpolatesExtrapolatesAndStartsAtOrigin) {
    const struct { double v, level; } cases[] = {{150, -5}, {200, 0}, {250, 2.5}, {400, 10}, {50, -5}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(LinearLevel(kHeadings, c.v), c.level) << c.v;

    // With a single heading the line from the origin through it serves on both sides: 100 gives 10
    // * 100 / 200 = 5.
    const LinearPoint one[] = {{200, 10}};
    EXPECT_DOUBLE_EQ(LinearLevel(one, 100), 5);
    EXPECT_DOUBLE_EQ(LinearLevel(one, 400), 20);
    // Two headings share the value 200, so the last segment has no width and no slope to extend.
    // The first of the two answers for 200 itself, and 900 gives 0.
    const LinearPoint flatEnd[] = {{100, -10}, {200, 0}, {200, 3}};
    EXPECT_EQ(LinearLevel(flatEnd, 200), 0);
    EXPECT_EQ(LinearLevel(flatEnd, 900), 0);
    EXPECT_DOUBLE_EQ(LinearLevel(flatEnd, 150), -5);
    EXPECT_EQ(LinearLevel({}, 150), 0);
}

// Linear compares the levels as a ratio around 100: (100 + 2.5) / (100 - 5) = 1.07894, which is
// 7.894 percent. LinearDifference subtracts them: 2.5 - (-5) = 7.5. Digits 2 keeps tenths and
// digits 1 whole numbers. Matrix is no line method and gives 0.
TEST(FactorLookupPure, LinearRateRoundsByTheTablesDigitsAndRounding) {
    const double gs = LinearLevel(kHeadings, 150), gc = LinearLevel(kHeadings, 250); // -5, 2.5
    EXPECT_EQ(LinearRate(HijunMethod::Linear, gs, gc, 2, 3), 7.9);                   // 7.894… half up
    EXPECT_EQ(LinearRate(HijunMethod::Linear, gs, gc, 2, 1), 7.8);                   // truncated
    EXPECT_EQ(LinearRate(HijunMethod::Linear, gs, gc, 1, 3), 8);                     // 整数
    EXPECT_EQ(LinearRate(HijunMethod::LinearDifference, gs, gc, 2, 3), 7.5);
    EXPECT_EQ(LinearRate(HijunMethod::Linear, gc, gs, 2, 5), -7.4); // -7.317… floor at tenths
    EXPECT_EQ(LinearRate(HijunMethod::Matrix, gs, gc, 2, 3), 0);
}

// A side falls into the first band whose bound is strictly greater than it. For 150 and 250 these
// are row 200 and column 300, so the cell is 2 * 10 + 3 = 23. A side at or past the last bound has
// no band, and the rate is 0.
TEST(FactorLookupPure, BandsAreUpperBoundsOnBothSides) {
    std::vector<BandCell> cells;
    for (double r : {100, 200, 300})
        for (double c : {100, 200, 300})
            cells.push_back({r, c, r / 100 * 10 + c / 100});
    EXPECT_EQ(BandRate(cells, 150, 250), 23);
    EXPECT_EQ(BandRate(cells, 0, 0), 11);
    EXPECT_EQ(BandRate(cells, 199.9, 100), 22); // 100 is not above 100
    EXPECT_EQ(BandRate(cells, 300, 50), 0);
    EXPECT_EQ(BandRate(cells, 50, 300), 0);
}

// The two list screens take the matrix word in half width and the two correction screens take it
// in full width. The linear words in full width work on all four, in half width on the list
// screens alone. A word the screen does not accept gives None, and so does an empty one.
TEST(FactorLookupPure, MethodWordsDependOnTheScreen) {
    const struct {
        const char *word;
        HijunMethod list, correction;
    } cases[] = {
        {"ﾏﾄﾘｸｽ", HijunMethod::Matrix, HijunMethod::None},
        {"マトリクス", HijunMethod::None, HijunMethod::Matrix},
        {"ﾘﾆｱ", HijunMethod::Linear, HijunMethod::None},
        {"リニア", HijunMethod::Linear, HijunMethod::Linear},
        {"ﾘﾆｱ差", HijunMethod::LinearDifference, HijunMethod::None},
        {"リニア差", HijunMethod::LinearDifference, HijunMethod::LinearDifference},
        {"", HijunMethod::None, HijunMethod::None},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LookupMethod(U(c.word), LookupScreen::Determination), c.list) << c.word;
        EXPECT_EQ(LookupMethod(U(c.word), LookupScreen::FactorList), c.list) << c.word;
        EXPECT_EQ(LookupMethod(U(c.word), LookupScreen::ParentChild), c.correction) << c.word;
        EXPECT_EQ(LookupMethod(U(c.word), LookupScreen::AreaCorrection), c.correction) << c.word;
    }
}

// The two numbers after the screen are the grid's column and row counts, followed by an optional
// column and row that narrow the choice. The cells come group by group, with the rows running
// inside a group, so cells[3] is the first row of the second group.
TEST(FactorLookupPure, CallingModesPickCellsGroupsOuterRowsInner) {
    auto cells = LookupCells(LookupScreen::FactorList, 20, 15, std::nullopt, std::nullopt);
    ASSERT_EQ(cells.size(), 9u); // groups 9, 13, 17; rows 10 to 12
    EXPECT_EQ(cells[0].group, 9);
    EXPECT_EQ(cells[2].row, 12);
    EXPECT_EQ(cells[3].group, 13);

    // Column 14 lies inside the group that starts at 13, so a column anywhere in a group stands
    // for the group. Its result column is 13 + 3 = 16.
    cells = LookupCells(LookupScreen::FactorList, 20, 15, 14, 11);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].group, 13);
    EXPECT_EQ(LayoutOf(LookupScreen::FactorList).resultOffset + cells[0].group, 16);

    // Determination has one group, so even column 99, far outside the grid, changes nothing. Of
    // the 16 grid rows the last gets no cell, while the factor list above leaves out its last
    // three.
    cells = LookupCells(LookupScreen::Determination, 10, 16, 99, std::nullopt);
    ASSERT_EQ(cells.size(), 11u); // rows 5 to 15, the one group whatever col says
    EXPECT_EQ(cells[0].group, 7);

    cells = LookupCells(LookupScreen::AreaCorrection, 39, 83, std::nullopt, 4);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[3].group, 16); // the spare slots stand between ｃ and the income case
    EXPECT_EQ(cells[8].group, 36);

    // On the screens with several groups a column before the first group, or a negative row,
    // selects nothing. Individuality ignores the column, so 0 still gives its 11 rows.
    EXPECT_TRUE(LookupCells(LookupScreen::ParentChild, 40, 83, 0, std::nullopt).empty());
    EXPECT_TRUE(LookupCells(LookupScreen::AreaCorrection, 40, 83, 4, -1).empty());
    EXPECT_EQ(LookupCells(LookupScreen::Individuality, 10, 16, 0, std::nullopt).size(), 11u);
}

// The same row number can belong to different groups on different screens, so the condition is
// always asked for with its screen. Rows outside the groups give an empty string.
TEST(FactorLookupPure, ConditionGroupOfEachScreensRows) {
    EXPECT_EQ(LookupCondition(LookupScreen::Determination, 5), U("画地条件"));
    EXPECT_EQ(LookupCondition(LookupScreen::Individuality, 15), QString());
    EXPECT_EQ(LookupCondition(LookupScreen::FactorList, 16), QString());
    EXPECT_EQ(LookupCondition(LookupScreen::FactorList, 42), U("行政条件"));
    EXPECT_EQ(LookupCondition(LookupScreen::AreaCorrection, 74), U("その他条件"));
    EXPECT_EQ(LookupCondition(LookupScreen::ParentChild, 19), QString());
}

// SI_HJN.MDB of the work folder, use district 住宅 and table 標準.
class FactorLookupDb : public test::TestEnv {
protected:
    // Only the folder and the path are prepared here. The file appears when a test calls create(),
    // which lets a test run with no file at all.
    void SetUp() override {
        TestEnv::SetUp();
        workFile().gszWorkPath = path("work");
        QDir().mkpath(path("work"));
        file = path("work/SI_HJN.MDB");
    }
    // The grid tests have closed the connection already, so it is closed here only if still open,
    // and before the base class tears down its environment.
    void TearDown() override {
        if (db.IsOpen())
            DB_Close(db);
        TestEnv::TearDown();
    }
    // A failed ASSERT in a helper leaves the helper, not the test that called it.
    void create() {
        CreateDb_SI_HJN(file);
        ASSERT_TRUE(DB_Open(db, file));
    }
    void close() { DB_Close(db); }
    // The defaults mean one decimal, rounded half up. In these tests category 2 marks a matrix
    // whose titles are bands, and category 1 serves the word matrix and the linear table.
    void table(const char *cond, const char *item, int category, int digits = 2, int rounding = 3) {
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名, カテゴリー, 表示桁数, 端数処理) "
                     "VALUES ('住宅', '標準', ?, ?, ?, ?, ?)"),
                   {U(cond), U(item), category, digits, rounding});
    }
    // The running cellNo gives each cell its own row number. The rate is found by the two titles,
    // not by these numbers.
    void cell(const char *cond, const char *item, const QString &row, const QString &col, double rate) {
        db.Execute(U("INSERT INTO 格差テーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 列番号, 行タイトル, "
                     "列タイトル, 格差率) VALUES ('住宅', '標準', ?, ?, ?, 0, ?, ?, ?)"),
                   {U(cond), U(item), ++cellNo, row, col, rate});
    }
    void heading(const char *cond, const char *item, int order, const char *title, double rate) {
        db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル, 格差) "
                     "VALUES ('住宅', '標準', ?, ?, ?, ?, ?)"),
                   {U(cond), U(item), order, U(title), rate});
    }
    // The tables the grid tests use: a word matrix, bands, and a linear table under 画地条件 and 街路条件.
    void standardTables() {
        create();
        for (const char *cond : {"画地条件", "街路条件"}) {
            // -3.25 has one decimal more than the grid shows, so the tests can tell the stored
            // rate from the displayed -3.3. The second cell holds a real 0.0, to compare with a
            // rate that was not found.
            table(cond, "方位", 1);
            cell(cond, "方位", U("南"), U("北"), -3.25);
            cell(cond, "方位", U("南"), U("東"), 0.0);
            table(cond, "幅員", 2);
            for (int r : {100, 200, 300})
                for (int c : {100, 200, 300})
                    cell(cond, "幅員", QString::number(r), QString::number(c), r / 100 * 10 + c / 100);
            table(cond, "距離", 1, 2, 3);
            heading(cond, "距離", 1, "100", -10);
            heading(cond, "距離", 2, "200", 0);
            heading(cond, "距離", 3, "300", 5);
        }
    }
    // The standard side s comes before the case side c, and in a matrix s picks the row title and
    // c the column title.
    double rate(LookupScreen screen, const char *cond, const char *item, const char *method, const QString &s,
                const QString &c) {
        return LookupFactorRate(db, {{U("住宅"), U("標準"), U(cond), U(item)}, U(method), SideOf(s), SideOf(c)},
                                screen);
    }
    QString file;
    Database db;
    int cellNo = 0;
};

// LookupFactorRate has no error result here: an unknown item, an unaccepted method word, an empty
// condition and a side without a match all give 0.
TEST_F(FactorLookupDb, OneCellByMatrixBandsAndLines) {
    standardTables();
    const auto list = LookupScreen::Determination;
    EXPECT_EQ(rate(list, "画地条件", "方位", "ﾏﾄﾘｸｽ", U("南"), U("北")), -3.25);  // as stored, not rounded
    EXPECT_EQ(rate(list, "画地条件", "方位", "ﾏﾄﾘｸｽ", U("北"), U("南")), 0);      // standard side is the row
    EXPECT_EQ(rate(list, "画地条件", "方位", "ﾏﾄﾘｸｽ", U("南 "), U("北")), 0);     // a blank finds nothing
    EXPECT_EQ(rate(list, "画地条件", "方位", "マトリクス", U("南"), U("北")), 0); // full width not accepted here
    EXPECT_EQ(rate(list, "画地条件", "幅員", "ﾏﾄﾘｸｽ", U("150"), U("250")), 23);
    // No column bound lies above 300, so the rate is 0 however the row side is read.
    EXPECT_EQ(rate(list, "画地条件", "幅員", "ﾏﾄﾘｸｽ", U(" 150m"), U("300")), 0);
    EXPECT_EQ(rate(list, "画地条件", "距離", "ﾘﾆｱ", U("150"), U("250")), 7.9);
    EXPECT_EQ(rate(list, "画地条件", "距離", "リニア差", U("150"), U("250")), 7.5);
    EXPECT_EQ(rate(list, "画地条件", "未登録", "ﾘﾆｱ", U("150"), U("250")), 0);
    EXPECT_EQ(rate(list, "画地条件", "距離", "", U("150"), U("250")), 0);

    const auto hosei = LookupScreen::AreaCorrection;
    EXPECT_EQ(rate(hosei, "街路条件", "方位", "マトリクス", U("南"), U("北")), -3.25);
    EXPECT_EQ(rate(hosei, "街路条件", "幅員", "マトリクス", U(""), U("250")), 0); // empty side: 0 before bands
    // An empty side read as 0 falls into the first row band, 100, and 250 falls into column band
    // 300: 10 + 3 = 13.
    EXPECT_EQ(rate(list, "画地条件", "幅員", "ﾏﾄﾘｸｽ", U(""), U("250")), 13);      // list screens read it as 0
    EXPECT_EQ(rate(hosei, "", "方位", "マトリクス", U("南"), U("北")), 0);
}

// Items stand in column 2, methods in 4, the standard side in 5 with its value in 6, the case side
// in 7 with its value in 8, and the result in 10. A filled value column goes before the text
// beside it, which is how row 9 finds 23.0 although its texts are words.
TEST_F(FactorLookupDb, ListScreensWriteColumnTenWhateverCol) {
    standardTables();
    close();
    GridModel grid;
    grid.SetMaxCols(10);
    grid.SetMaxRows(16);
    const struct {
        int row;
        const char *item, *method, *s, *vs, *c, *vc, *result;
    } rows[] = {
        {5, "方位", "ﾏﾄﾘｸｽ", "南", "", "北", "", "-3.3"},
        {6, "方位", "ﾏﾄﾘｸｽ", "南", "", "東", "", ""},                // stored 0.0 looks like nothing
        {7, "方位", "マトリクス", "南", "", "北", "", ""},           // full width on a list screen
        {8, "距離", "リニア", "150m", " 150", "250m", "250", "7.9"}, // values from the value columns
        {9, "幅員", "ﾏﾄﾘｸｽ", "広い", "150", "狭い", "250", "23.0"},
    };
    for (const auto &r : rows) {
        grid.SetText(2, r.row, U(r.item));
        grid.SetText(4, r.row, U(r.method));
        grid.SetText(5, r.row, U(r.s));
        grid.SetText(6, r.row, U(r.vs));
        grid.SetText(7, r.row, U(r.c));
        grid.SetText(8, r.row, U(r.vc));
        // The old text shows which result cells a call has written: a rate of 0 must replace it
        // with an empty cell, and a row outside the request must keep it.
        grid.SetText(10, r.row, U("old"));
    }
    const LookupTarget t{LookupScreen::Determination, &grid, U("住宅"), U("標準")};
    // With row 5 given only that row is looked up, and the result goes to column 10 although the
    // column passed is 3. Row 6 keeps its old text until the call without row and column.
    Get_Kakusa(t, 3, 5); // col is only whether it is given
    EXPECT_EQ(grid.GetText(10, 5), U("-3.3"));
    EXPECT_EQ(grid.GetText(10, 6), U("old"));
    Get_Kakusa(t);
    for (const auto &r : rows)
        EXPECT_EQ(grid.GetText(10, r.row), U(r.result)) << r.row;
    EXPECT_EQ(grid.GetText(3, 5), QString());
}

// The standard side is shared by the three case groups, whose values stand one column after the
// group's start. Column 14 names group 13, so only column 16 is filled, with 2.5 - (-5) = 7.5; the
// result columns 12 and 20 of the other groups stay empty.
TEST_F(FactorLookupDb, FactorListColumnSelectsItsGroup) {
    standardTables();
    close();
    GridModel grid;
    grid.SetMaxCols(20);
    grid.SetMaxRows(45);
    grid.SetText(2, 10, U("距離"));
    grid.SetText(4, 10, U("ﾘﾆｱ差"));
    grid.SetText(6, 10, U("150"));
    for (int g : {9, 13, 17})
        grid.SetText(g + 1, 10, U("250"));
    Get_Kakusa({LookupScreen::FactorList, &grid, U("住宅"), U("標準")}, 14);
    EXPECT_EQ(grid.GetText(16, 10), U("7.5"));
    EXPECT_EQ(grid.GetText(12, 10), QString());
    EXPECT_EQ(grid.GetText(20, 10), QString());
}

// The area-correction grid: standard conditions in column 3, cases in 4, 8, 12 …, rows 4 and 5 街路条件.
class AreaCorrectionLookup : public FactorLookupDb {
protected:
    // A group g has the case's value in g, the decided rate in g + 1 and the table's rate in g +
    // 2. The last group starts at 36, so its table column is 38. The marker texts tell a column
    // that was written or cleared from one left alone.
    void SetUp() override {
        FactorLookupDb::SetUp();
        grid.SetMaxCols(39);
        grid.SetMaxRows(83);
        grid.SetText(3, 4, U("南"));
        grid.SetText(3, 5, U("150"));
        for (int g = 4; g <= 36; g += 4) {
            grid.SetText(g, 4, U("北"));
            grid.SetText(g, 5, U("250"));
            grid.SetText(g + 1, 4, U("decided"));
            grid.SetText(g + 2, 4, U("old"));
            grid.SetText(g + 2, 5, U("old"));
        }
        // On this screen item and method come from the caller and not from grid cells. An empty
        // pair means the row has no item.
        target.itemOfRow = [](int row) -> std::pair<QString, QString> {
            if (row == 4)
                return {U("方位"), U("マトリクス")};
            if (row == 5)
                return {U("距離"), U("リニア")};
            return {};
        };
    }
    GridModel grid;
    LookupTarget target{LookupScreen::AreaCorrection, &grid, U("住宅"), U("標準")};
};

// The call asks for column 8 and row 4 alone, yet without the file the table column is emptied in
// all nine groups and in both rows. The decided rates stay.
TEST_F(AreaCorrectionLookup, MissingFileEmptiesTheTableColumnsOnly) {
    Get_Kakusa(target, 8, 4);
    for (int g = 4; g <= 36; g += 4) {
        EXPECT_EQ(grid.GetText(g + 2, 4), QString()) << g;
        EXPECT_EQ(grid.GetText(g + 2, 5), QString()) << g;
        EXPECT_EQ(grid.GetText(g + 1, 4), U("decided")) << g;
    }
}

TEST_F(AreaCorrectionLookup, CopyRuleAndEmptySlots) {
    standardTables();
    close();
    // Child lot: the decided column is never written.
    Get_Kakusa(target);
    EXPECT_EQ(grid.GetText(6, 4), U("-3.3"));
    EXPECT_EQ(grid.GetText(38, 5), U("7.9"));
    EXPECT_EQ(grid.GetText(5, 4), U("decided"));
    EXPECT_EQ(grid.GetText(6, 6), QString()); // a row without item is cleared and gives nothing

    // Ticked, not a child: rows with a method copy; slot ｂ (column 8) is empty and stays cleared.
    target.copyToDecided = true;
    // The callback receives the first column of a group. For the group at 8 the table column is 10
    // and the decided column is 9.
    target.slotFilled = [](int group) { return group != 8; };
    grid.SetText(10, 4, U("old"));
    Get_Kakusa(target, std::nullopt, 4);
    EXPECT_EQ(grid.GetText(5, 4), U("-3.3"));
    EXPECT_EQ(grid.GetText(10, 4), QString());
    EXPECT_EQ(grid.GetText(9, 4), U("decided"));
    EXPECT_EQ(grid.GetText(14, 4), U("-3.3")); // the row mode goes on past the empty slot

    // The column mode of an empty slot ends after clearing its first factor row.
    grid.SetText(10, 3, U("old"));
    grid.SetText(10, 5, U("old"));
    // Row 3 is the first factor row, so the marker there is cleared, while the one in row 5 shows
    // that the run stopped before reaching it.
    Get_Kakusa(target, 8);
    EXPECT_EQ(grid.GetText(10, 3), QString());
    EXPECT_EQ(grid.GetText(10, 5), U("old"));
}

} // namespace
