#include <QFile>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "lots/PriceList.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"

namespace doza {
namespace price_list_test {

using namespace price_list;
using test::Fields;

class PriceListTest : public test::LotListFixture {
protected:
    // A parent A (位置 5) with its child B (位置 2), a parent C at 位置 0 with no register row, and a child D
    // whose parent has no tree row. A and B use the direct method; B's case lacks the income value.
    void makeWorkFile() {
        putTree(lot("A", 1), 5);
        putTree(lot("B"), 2, lot("A", 1));
        putTree(lot("C", 4, 7), 0);
        putTree(lot("D"), 1, lot("X"));
        putLot(registerFile(), lot("A", 1),
               {{"整理番号", 3},
                {"用途区分№", 2},
                {"用途区分", "住宅"},
                {"所在地番", "東町1-1"},
                {"地積", 150.5},
                {"対象規模", 160}});
        putLot(registerFile(), lot("B"), {{"整理番号", 4}, {"用途区分", "商業"}, {"地積", 80}});
        putLot(registerFile(), lot("D"));
        putLot(memoFile(), lot("A", 1), {{"今回標準価格A", 100000}, {"今回鑑定価格C", 99000}});
        const Fields summary{{"比準価格", 110000}, {"収益価格", 105000}, {"積算価格", 108000}, {"公示価格", 111000},
                             {"基準価格", 112000}, {"標準価格", 109000}, {"個性率", 98.5},     {"鑑定価格", 107365},
                             {"総額", 16104750},   {"地域格差", 90}};
        putLot(file("SI_00.MDB"), lot("A", 1), summary);
        putLot(file("SI_00.MDB"), lot("B"), summary);
        putLot(file("SI_09.MDB"), lot("A", 1),
               {{"路線時価", 12345}, {"標準価格", 109000}, {"個性率", 98.5}, {"鑑定価格", 107365}});
        putLot(file("SI_06.MDB"), lot("A", 1), {{"算定方法", 1}, {"直管理", "K1"}, {"直番号", 3}});
        putLot(file("SI_06.MDB"), lot("B"), {{"算定方法", 1}, {"直管理", "K2"}, {"直番号", 1}});
        putLot(file("SI_06.MDB"), lot("D"), {{"算定方法", 0}, {"直管理", "K1"}, {"直番号", 3}});
        const QString direct = file("SI_S01.MDB");
        for (const auto &[kanri, number, page, valueNo, value] :
             std::initializer_list<std::tuple<const char *, double, double, double, double>>{
                 {"K1", 3, 2, 42, 500}, {"K1", 3, 2, 43, 450}, {"K1", 3, 6, 10, 130000}, {"K2", 1, 2, 42, 300}})
            put(direct, {{"管理１", kanri}, {"管理２", number}, {"頁番号", page}, {"値番号", valueNo}, {"値", value}},
                "直接法２");
    }
    QStringList row(int r, std::initializer_list<int> cols) {
        QStringList out;
        for (int c : cols)
            out << grid.GetText(c, r);
        return out;
    }
    GridModel grid;
};

TEST_F(PriceListTest, ListsEveryLotOfTheTreeWithItsKeysRegisterMemoAndApproachPrices) {
    makeWorkFile();
    grid.SetMaxRows(9);
    grid.SetText(DirectRentReal, 1, "stale");
    ParentChildTab tab;
    ASSERT_TRUE(BuildPriceList(grid, lot("A", 1), &tab));
    EXPECT_TRUE(tab.visible); // A has a child
    EXPECT_EQ(tab.caption, "６.要因別格差率");
    ASSERT_EQ(grid.MaxRows(), 4);
    const std::initializer_list<int> keyCols{Kubun, LotNo, LotNo1, LotNo2, OrderKey, NumberKey};
    EXPECT_EQ(row(1, keyCols), QStringList({"主", "A", "1", "", "005", "A000001000000"}));
    EXPECT_EQ(row(2, keyCols), QStringList({"", "B", "", "", "005002", "B000000000000"}));
    // A parent at 位置 0 gets "000", whose value is 0: no order key.
    EXPECT_EQ(row(3, keyCols), QStringList({"主", "C", "4", "7", "", "C000004000007"}));
    // A child whose parent is not in the tree gets none either.
    EXPECT_EQ(row(4, keyCols), QStringList({"", "D", "", "", "", "D000000000000"}));

    EXPECT_EQ(row(1, {SortNo, UseNo, UseKind, Location, Area}), QStringList({"3", "2", "住宅", "東町1-1", "150.5"}));
    EXPECT_EQ(row(1, {MemoStandard, MemoUnit, RoutePrice}), QStringList({"100000", "99000", "12345"}));
    // The adopted direct-method case replaces the income price; a parent never shows its area difference. The
    // recomputation has taken the total from the decision record: 107,365 × 150.5 to three digits.
    EXPECT_EQ(row(1, {ComparisonPrice, IncomePrice, DirectRentReal, DirectRentPaid, CostPrice, PublicPrice,
                      BenchmarkPrice, StandardPrice, Individuality, UnitPrice, Total, AreaDifference}),
              QStringList({"110000", "130000", "500", "450", "108000", "111000", "112000", "109000", "98.5", "107365",
                           "16200000", ""}));
    // A case without the income value keeps the summary's; a child shows its area difference.
    EXPECT_EQ(row(2, {IncomePrice, DirectRentReal, DirectRentPaid, AreaDifference, MemoStandard, RoutePrice}),
              QStringList({"105000", "300", "", "90", "", ""}));
    // Without a register row those columns stay empty; the recomputation gave C its summary row.
    EXPECT_EQ(row(3, {SortNo, UseKind, Location, Area, StandardPrice}), QStringList({"", "", "", "", "0"}));
    EXPECT_TRUE(value(file("SI_00.MDB"), lot("C", 4, 7).Values(), "標準価格").isValid());
    // Not the direct method: the case is not read.
    EXPECT_EQ(row(4, {IncomePrice, DirectRentReal}), QStringList({"0", ""}));
}

TEST_F(PriceListTest, SettingsShowTheZeroSecondNumberAndTheTargetScale) {
    makeWorkFile();
    gtSettings().LotNumberZeroFill = 1;
    gtSettings().ValuationAreaChoice = 1;
    ASSERT_TRUE(BuildPriceList(grid));
    EXPECT_EQ(row(1, {LotNo1, LotNo2, Area}), QStringList({"1", "0", "160"}));
}

TEST_F(PriceListTest, FirstMissingFileStopsTheListWithItsMessage) {
    putTree(lot("A"), 1);
    expectMissingFilesStop({file("SI_04.MDB"), registerFile(), memoFile(), file("SI_00.MDB")},
                           {{{file("SI_04.MDB"), registerFile()}, "親子設定のファィルが存在しません！"},
                            {{registerFile(), file("SI_00.MDB")}, "標準宅地調書のファィルが存在しません！"},
                            {{memoFile()}, "メモ価格のファィルが存在しません！"},
                            {{file("SI_00.MDB")}, "価格のファィルが存在しません！"}},
                           grid, [this] { return BuildPriceList(grid); });
}

TEST_F(PriceListTest, MissingIncomeFilesAreMadeAndAMissingDecisionFileLeavesItsColumnEmpty) {
    putTree(lot("A"), 1);
    for (const QString &f : {registerFile(), memoFile()})
        make(f);
    putLot(file("SI_00.MDB"), lot("A"), {{"標準価格", 5000}});
    MsgBoxResponder none;
    ASSERT_TRUE(BuildPriceList(grid));
    EXPECT_TRUE(QFileInfo::exists(file("SI_06.MDB")));
    EXPECT_TRUE(QFileInfo::exists(file("SI_S01.MDB")));
    EXPECT_FALSE(QFileInfo::exists(file("SI_09.MDB")));
    EXPECT_EQ(row(1, {StandardPrice, RoutePrice}), QStringList({"5000", ""}));
}

TEST_F(PriceListTest, EmptyTreeGivesAnEmptyListWithoutAMessage) {
    for (const QString &f : {file("SI_04.MDB"), registerFile(), memoFile(), file("SI_00.MDB")})
        make(f);
    MsgBoxResponder none;
    ParentChildTab tab{false, true, "x"};
    EXPECT_TRUE(BuildPriceList(grid, lot("A"), &tab));
    EXPECT_FALSE(tab.visible);
    EXPECT_EQ(grid.MaxRows(), 0);
    EXPECT_EQ(grid.MaxCols(), Count);
}

TEST_F(PriceListTest, DatabaseFailureShowsTheErrorBoxAndKeepsTheRecordsAsTheyWere) {
    putTree(lot("A"), 1);
    for (const QString &f : {registerFile(), memoFile(), file("SI_00.MDB")})
        make(f);
    putLot(file("SI_06.MDB"), lot("A"), {{"算定方法", 1}, {"直管理", "K1"}, {"直番号", 3}});
    // A case table whose index has three parts: reading the adopted case fails after A was recomputed.
    TableDef broken;
    broken.name = "直接法２";
    broken.fields = {FieldDef::Text("管理１", 40), FieldDef::Of("管理２", DbType::Double, 0),
                     FieldDef::Of("頁番号", DbType::Double, 0), FieldDef::Of("値番号", DbType::Double, 0),
                     FieldDef::Of("値", DbType::Double, 0)};
    broken.indexes = {{"IDX1", {"管理１", "管理２", "頁番号"}, false, false}};
    Database::CreateDatabase(file("SI_S01.MDB")).CreateTableDef(broken);
    grid.SetMaxRows(2);
    MsgBoxResponder r;
    r.answer(vbOK);
    EXPECT_FALSE(BuildPriceList(grid));
    EXPECT_EQ(r.calls().size(), 1u);
    EXPECT_EQ(grid.MaxRows(), 0);
    EXPECT_EQ(count(file("SI_00.MDB")), 0); // A's recomputed row went with the failed list
}

} // namespace price_list_test
} // namespace doza
