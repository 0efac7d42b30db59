/*
 * Builds the quick table's grid from small work files and compares its cells, its messages and the
 * files it creates with expected values. makeWorkFile writes the lot tree, register, memo, price,
 * decision, point and income rows; BuildQuickTable reads them into the fixture's grid; rowOf and
 * row then pick out cells by lot name and column. Files and settings have to be in place before
 * the build, since the grid is filled in that one call. The ratio test at the end needs no files
 * and calls CalcRatioColumns on grids of its own.
 */
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/pricelists/QuickTable.h"
#include "storage/PointApproachDb.h"

namespace doza {
namespace quick_table_test {

using namespace quick_table;
using test::Fields;

// gtest creates a new fixture object for each test, so no rows pass from one test's grid to the
// next.
class QuickTableTest : public test::LotListFixture {
protected:
    // Parent A (位置 5) with children B (位置 3) and C (位置 2), parent E (位置 6) without a register row, child
    // D whose parent has no tree row. A has a row in every file.
    void makeWorkFile() {
        // The last argument of putTree is the parent, and the number before it is the place among
        // siblings. Places become three-digit parts of the order key: A at 5 gives 005, and B at 3
        // below it gives 005003.
        putTree(lot("A", 1), 5);
        putTree(lot("B"), 3, lot("A", 1));
        putTree(lot("C"), 2, lot("A", 1));
        putTree(lot("E", 4, 7), 6);
        putTree(lot("D"), 1, lot("X"));
        // 地積 and 対象規模 differ on purpose, 150.5 against 160, so the settings test can tell which of
        // them filled the area column.
        putLot(registerFile(), lot("A", 1),
               {{"整理番号", 3}, {"用途区分№", 2}, {"用途区分", "住宅"}, {"地積", 150.5}, {"対象規模", 160}});
        for (const char *no : {"B", "C", "D"})
            putLot(registerFile(), lot(no), {{"整理番号", 9}});
        // Both lots carry the rate 7.5 but only A has a previous price, so A's rate is computed
        // and B's is kept.
        putLot(memoFile(), lot("A", 1), {{"前回標準価格B", 95000}, {"率1", 7.5}});
        putLot(memoFile(), lot("B"), {{"前回標準価格B", 0}, {"率1", 7.5}});
        putLot(file("SI_00.MDB"), lot("A", 1),
               {{"標準価格", 1}, // stale: the recomputation takes the decision record's
                {"比準価格", 98000},
                {"収益価格", 99950},
                {"積算価格", 0},
                {"公示価格", 1}, // stale as well: the point record's prices come back
                {"基準価格", 1}});
        // B has a comparison price but no standard price, which gives ①/③ a divisor and a dividend
        // of 0.
        putLot(file("SI_00.MDB"), lot("B"), {{"比準価格", 50000}});
        putLot(file("SI_09.MDB"), lot("A", 1),
               {{"路線時価", 12345}, {"標準価格", 100000}, {"個性率", 98.5}, {"鑑定価格", 98500}});
        Database points;
        CreateDb_SI_08(1, file("SI_08.MDB"), points); // the list fixture has no maker for it
        putLot(file("SI_08.MDB"), lot("A", 1),
               {{"公番号", "東町"},
                {"公番号1", 2},
                {"公番号2", 0},
                {"基番号", "西町"},
                {"基番号1", 5},
                {"基番号2", 1},
                {"公価格2", 101000},
                {"基価格2", 102000}});
        // The three methods cover two with a caption, 2 for 間接法 and 4 for 斜線印刷, and 5, which
        // leaves the cell empty.
        putLot(file("SI_06.MDB"), lot("A", 1), {{"算定方法", 2}});
        putLot(file("SI_06.MDB"), lot("B"), {{"算定方法", 4}});
        putLot(file("SI_06.MDB"), lot("C"), {{"算定方法", 5}});
    }
    QStringList row(int r, std::initializer_list<int> cols) {
        QStringList out;
        for (int c : cols)
            out << grid.GetText(c, r);
        return out;
    }
    int rowOf(const QString &lotNo) {
        for (int r = 1; r <= grid.MaxRows(); ++r)
            if (grid.GetText(LotNo, r) == lotNo)
                return r;
        // Row 0 is the caption row, so for a lot that is not listed the caller compares captions
        // and its check fails.
        return 0;
    }
    GridModel grid;
};

TEST_F(QuickTableTest, ListsEveryLotRecomputedWithItsPricesPointsAndKeys) {
    makeWorkFile();
    // The callback is called once per lot, ending with done equal to total.
    std::vector<std::pair<int, int>> progress;
    MsgBoxResponder none;
    ASSERT_TRUE(BuildQuickTable(grid, [&](int done, int total) { progress.emplace_back(done, total); }));
    EXPECT_TRUE(none.calls().empty());
    ASSERT_EQ(grid.MaxRows(), 5);
    EXPECT_EQ(progress.size(), 5u);
    EXPECT_EQ(progress.back(), std::make_pair(5, 5));

    const std::initializer_list<int> keyCols{Kubun, LotNo1, LotNo2, OrderKey, NumberKey};
    // The number key is the lot name followed by both numbers in six digits: A, 1 and 0 give
    // A000001000000. 主 marks a lot that has no parent, so D, whose parent is named but not in the
    // tree, goes without it.
    EXPECT_EQ(row(rowOf("A"), keyCols), QStringList({"主", "1", "", "005", "A000001000000"}));
    EXPECT_EQ(row(rowOf("B"), keyCols), QStringList({"", "", "", "005003", "B000000000000"}));
    EXPECT_EQ(row(rowOf("C"), keyCols), QStringList({"", "", "", "005002", "C000000000000"}));
    EXPECT_EQ(row(rowOf("E"), keyCols), QStringList({"主", "4", "7", "006", "E000004000007"}));
    EXPECT_EQ(row(rowOf("D"), keyCols), QStringList({"", "", "", "", "D000000000000"})); // parent not in the tree

    const int a = rowOf("A");
    EXPECT_EQ(row(a, {SortNo, UseNo, UseKind, Area}), QStringList({"3", "2", "住宅", "150.5"}));
    // The standard price, rate and unit price are the recomputed ones; the total is 98,500 × 150.5 to three
    // digits. 99,950 / 100,000 is 99.95 % and rounds up.
    EXPECT_EQ(row(a, {PreviousStandard, Standard, ChangeRate, Comparison, ComparisonRatio, Income, IncomeRatio,
                      IncomeMethod, Cost, CostRatio}),
              QStringList({"95000", "100000", "105.3", "98000", "102", "99950", "100", "間接法", "0", ""}));
    // Prices come from the point record, not from the summary's stale 1, and the ratios divide by
    // the standard price: 101000 / 100000 gives 101. A point's second number 0 is shown, whereas
    // the lot's own 0 is blank under the default settings.
    EXPECT_EQ(row(a, {OfficialNo, OfficialNo1, OfficialNo2, Official, OfficialRatio, BenchmarkNo, BenchmarkNo1,
                      BenchmarkNo2, Benchmark, BenchmarkRatio}),
              QStringList({"東町", "2", "0", "101000", "101", "西町", "5", "1", "102000", "102"}));
    // 98,500 × 150.5 is 14,824,250, which becomes 14,800,000 at three digits.
    EXPECT_EQ(row(a, {RoutePrice, Individuality, UnitPrice, Total}),
              QStringList({"12345", "98.5", "98500", "14800000"}));

    // Without a previous price the memo's rate stays; without a standard price no ratio to it, while ①/③ is 0.
    const int b = rowOf("B");
    EXPECT_EQ(row(b, {ChangeRate, ComparisonRatio, IncomeRatio, IncomeMethod}),
              QStringList({"7.5", "0", "", "斜線印刷"}));
    EXPECT_EQ(grid.GetText(IncomeMethod, rowOf("C")), ""); // no such method
    // E has no register, memo, points or decision row: those columns stay empty; the chain gave it a summary row.
    const int e = rowOf("E");
    EXPECT_EQ(row(e, {SortNo, UseNo, UseKind, Area, PreviousStandard, OfficialNo, RoutePrice, IncomeMethod}),
              QStringList({"", "", "", "", "", "", "", ""}));
    // The standard price is 0, not empty, because it is read from the summary row that E was
    // given.
    EXPECT_EQ(grid.GetText(Standard, e), "0");
}

TEST_F(QuickTableTest, SettingsShowTheZeroSecondNumberAndTakeTheAreaOfTheConditions) {
    makeWorkFile();
    // Changes only how the second number is shown: LotNo2 turns from empty to 0, while the number
    // key stays A000001000000.
    gtSettings().LotNumberZeroFill = 1;
    gtSettings().ValuationAreaChoice = 1;
    ASSERT_TRUE(BuildQuickTable(grid));
    EXPECT_EQ(row(rowOf("A"), {LotNo1, LotNo2, Area, NumberKey}), QStringList({"1", "0", "160", "A000001000000"}));
}

TEST_F(QuickTableTest, FirstMissingFileStopsWithItsMessage) {
    putTree(lot("A"), 1);
    // Each entry pairs absent files with the message they must lead to. Where two are absent, the
    // one checked earlier wins: the tree is reported before the memo file, and the register before
    // the price file.
    expectMissingFilesStop({file("SI_04.MDB"), registerFile(), memoFile(), file("SI_00.MDB")},
                           {{{file("SI_04.MDB"), memoFile()}, "親子設定のファィルが存在しません！"},
                            {{registerFile(), file("SI_00.MDB")}, "標準宅地調書のファィルが存在しません！"},
                            {{memoFile()}, "メモ価格のファィルが存在しません！"},
                            {{file("SI_00.MDB")}, "価格のファィルが存在しません！"}},
                           grid, [this] { return BuildQuickTable(grid); });
}

TEST_F(QuickTableTest, MakesTheIncomeFilesAndGoesOnWithoutPointOrDecisionFiles) {
    putTree(lot("A"), 1);
    for (const QString &f : {registerFile(), memoFile(), file("SI_00.MDB")})
        make(f);
    MsgBoxResponder none;
    ASSERT_TRUE(BuildQuickTable(grid));
    // The two income files were not made above, so finding them now shows that the build creates
    // them, unlike the point and decision files, whose columns just stay empty.
    EXPECT_TRUE(QFileInfo::exists(file("SI_06.MDB")));
    EXPECT_TRUE(QFileInfo::exists(file("SI_S01.MDB")));
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(row(1, {OfficialNo, RoutePrice}), QStringList({"", ""}));
}

TEST_F(QuickTableTest, ADamagedPriceSummaryIsReportedWithItsPathAndFillsNothing) {
    putTree(lot("A"), 1);
    for (const QString &f : {registerFile(), memoFile()})
        make(f);
    {
        // The inner block closes the file, which writes its contents to disk, before the build
        // opens it.
        QFile damaged(file("SI_00.MDB"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a database at all");
    }
    QStringList boxes;
    // A handler set by hand collects each box whatever its text, as the wording after the title is
    // not fixed here. It refers to the local list, so the previous handler is put back right after
    // the build.
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        boxes << call.title + U("|") + call.prompt;
        return vbOK;
    });
    BuildQuickTable(grid);
    SetMsgBoxHandler(previous);
    EXPECT_EQ(grid.MaxRows(), 0);
    // front() below needs at least one entry, so an empty list has to end the test here.
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.front().startsWith(U("エラー|"))) << boxes.front().toStdString();
    EXPECT_TRUE(boxes.front().contains(QFileInfo(file("SI_00.MDB")).fileName())) << boxes.front().toStdString();
}

// The two kinds of ratio treat 0 differently. ①/② and ①/③ need only their divisor, so a standard
// price of 0 gives 0. The others divide by ① and need both prices: an income price of 0 over
// 100000 keeps the old cell. Halves round away from zero, 1001 / 2000 being 50.05 % and giving
// 50.1.
TEST(QuickTableRatios, EachRatioToOneDecimalAndOnlyWhenItsPricesAreThere) {
    // ① col 8, ② col 7, ③ col 10, ④ col 12, ⑤ col 15, ⑥ col 20, ⑦ col 25; "-" leaves the cell unset.
    const struct {
        const char *name;
        double standard, previous, comparison, income, cost, official, benchmark;
        QStringList ratios; // columns 9, 11, 13, 16, 21, 26
    } cases[] = {
        {"rounded to one decimal",
         100000,
         95000,
         98000,
         105000,
         99950,
         100049,
         33333,
         {"105.3", "102", "105", "100", "100", "33.3"}},
        {"halves away from zero", 1001, 2000, 2002, 3003, 1, 2, 3, {"50.1", "50", "300", "0.1", "0.2", "0.3"}},
        {"no divisor keeps the old cell", 100000, 0, 0, 0, 0, 0, 0, {"old", "old", "old", "old", "old", "old"}},
        {"no standard price", 0, 100, 100, 500, 500, 500, 500, {"0", "0", "old", "old", "old", "old"}},
    };
    for (const auto &c : cases) {
        GridModel grid;
        grid.SetMaxCols(Count);
        grid.SetMaxRows(2);
        const std::pair<int, double> prices[] = {
            {Standard, c.standard}, {PreviousStandard, c.previous}, {Comparison, c.comparison}, {Income, c.income},
            {Cost, c.cost},         {Official, c.official},         {Benchmark, c.benchmark}};
        const int ratioCols[] = {ChangeRate, ComparisonRatio, IncomeRatio, CostRatio, OfficialRatio, BenchmarkRatio};
        for (int r = 1; r <= 2; ++r) {
            // Fifteen digits write large prices out in full; the default of six would turn 1000000
            // into 1e+06.
            for (const auto &[col, value] : prices)
                grid.SetText(col, r, QString::number(value, 'g', 15));
            // The marker text tells a cell that was left alone from one that was computed as 0 or
            // emptied.
            for (int col : ratioCols)
                grid.SetText(col, r, "old");
        }
        // The second argument is the row to compute. Both rows hold the same prices, so row 1
        // still reading old proves that only row 2 was touched.
        CalcRatioColumns(grid, 2);
        QStringList first, second;
        for (int col : ratioCols) {
            first << grid.GetText(col, 1);
            second << grid.GetText(col, 2);
        }
        EXPECT_EQ(second, c.ratios) << c.name;
        EXPECT_EQ(first, QStringList(6, "old")) << c.name; // only the row asked for
        // Row 0 stands for the whole table, so row 1 must now get the ratios row 2 got before.
        CalcRatioColumns(grid, 0);
        first.clear();
        for (int col : ratioCols)
            first << grid.GetText(col, 1);
        EXPECT_EQ(first, c.ratios) << c.name << " (every row)";
    }
}

} // namespace quick_table_test
} // namespace doza
