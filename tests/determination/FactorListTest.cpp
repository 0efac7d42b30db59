#include <QFile>
#include <gtest/gtest.h>

#include "determination/FactorList.h"
#include "determination/FactorListFixture.h"
#include "determination/FactorListSave.h"
#include "platform/text/VbText.h"
#include "storage/DeterminationDbs.h"

namespace doza {
namespace factor_list_test {

using namespace factorlist;

class FactorList : public test::FactorListFixture {};

TEST_F(FactorList, LoadLaysOutTheParentAndItsChildren) {
    put("SI_00.MDB", CreateDb_SI_00, lot("A", 1), {{U("個性率"), 98}, {U("標準価格"), 1}});
    putRow(lot("A", 1), 10, {{U("格差率１"), -5}, {U("格差率２"), -4}});
    putRow(lot("A"), 10, {{U("格差率１"), 7}});
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(Load_SI_11(s));
    GridModel &g = s.factors;
    EXPECT_EQ(g.MaxCols(), 16);
    EXPECT_EQ(s.prices.MaxRows(), 11);
    EXPECT_EQ(s.useDistrict(), U("住宅"));
    EXPECT_EQ(s.useDistrictNo(), 2);
    EXPECT_EQ(g.GetText(5, 1), U("親"));
    EXPECT_EQ(g.GetText(9, 1), U("子1"));
    EXPECT_EQ(g.GetText(13, 1), U("子2"));
    EXPECT_EQ(g.GetText(9, kKeyRow), U("A"));
    EXPECT_EQ(g.GetText(9, kKey1Row), U("1"));
    // Items and the lots' register values.
    EXPECT_EQ(g.GetText(2, 10), U("道路幅員"));
    EXPECT_EQ(g.GetText(4, 11), U("ﾏﾄﾘｸｽ"));
    EXPECT_EQ(g.GetText(1, 16), U("和"));
    EXPECT_EQ(Val(g.GetText(6, 10)), 6);
    EXPECT_EQ(Val(g.GetText(10, 10)), 4);
    EXPECT_EQ(g.GetText(9, 11), U("有"));
    // The parent keeps no differences; the child's decided -5 gives 95, whatever the summary says.
    EXPECT_EQ(g.GetText(7, 10), QString());
    EXPECT_EQ(Val(g.GetText(11, 16)), 95);
    EXPECT_EQ(Val(g.GetText(11, 8)), 95);
    EXPECT_EQ(Val(g.GetText(11, 3)), 98);
    EXPECT_EQ(Val(g.GetText(9, 3)), 95000);
    EXPECT_EQ(Val(g.GetText(9, 4)), 93100);
    EXPECT_EQ(Val(g.GetText(13, 3)), 100000); // no stored row: 100 everywhere
    EXPECT_EQ(Val(g.GetText(15, 3)), 100);
    // Price list: the child's rows 6 to 8.
    EXPECT_EQ(s.prices.GetText(1, 7), U("    (子1)"));
    EXPECT_EQ(s.prices.GetText(2, 6), U("東町A"));
    EXPECT_EQ(Val(s.prices.GetText(2, 7)), 100);
    EXPECT_EQ(Val(s.prices.GetText(5, 6)), 95000);
    EXPECT_EQ(Val(s.prices.GetText(7, 6)), 9310000);
    EXPECT_EQ(Val(s.prices.GetText(3, 9)), 100000);
}

TEST_F(FactorList, AParentWithoutChildrenOrPricesIsOneBlock) {
    addParent(lot("C"), 3);
    FactorListScreen s;
    open(s, U("C"));
    ASSERT_TRUE(Load_SI_11(s));
    EXPECT_EQ(s.factors.MaxCols(), 8);
    EXPECT_EQ(s.prices.MaxRows(), 5);
    EXPECT_EQ(Val(s.factors.GetText(5, 3)), 0);
}

TEST_F(FactorList, LoadStopsWithItsMessages) {
    FactorListScreen s;
    open(s, U("A"));
    {
        titleInfo().gdShikuNo = 0;
        MsgBoxResponder box;
        box.answer(vbOK, U("表題入力で、市区町村番号を入力して下さい。"));
        EXPECT_FALSE(Load_SI_11(s));
        titleInfo().gdShikuNo = 7;
    }
    QFile::remove(RegisterDbPath(7));
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("標準宅地調書のﾌｧｲﾙが存在しません！"));
        EXPECT_FALSE(Load_SI_11(s));
    }
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("東町の親子設定がありません！"));
        EXPECT_FALSE(Load_SI_11(s));
    }
    open(s, QString());
    EXPECT_FALSE(Load_SI_11(s)); // no key: nothing said
    EXPECT_FALSE(approachContext().gbGridLoading);
    EXPECT_TRUE(s.factors.ReDraw());
}

// Step 9 renames the commercial-district item whichever bracket width the set stores.
TEST_F(FactorList, FullWidthCommercialItemNamesAreRenamedLikeTheHalfWidthOnes) {
    Database db = Database::OpenDatabase(LotFilePath(U("SI_YOU_1.MDB")));
    db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目, 比準方法) "
                 "VALUES ('住宅', '2027標準', 20, ?, ?, '')"),
               {U("地域の種別（商）"), U("営業の種別（商）")});
    db.Close();
    gtSettings().SummaryStyleNo = 6;
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(Load_SI_11(s));
    EXPECT_EQ(s.factors.GetText(2, 29), U("地域の種別(商)"));
    EXPECT_EQ(s.factors.GetText(3, 29), U("地域の種別(商)"));
}

// A parent the register lacks keeps no use district or items of the lot shown before, and saves none.
TEST_F(FactorList, AParentMissingFromTheRegisterKeepsNothingOfThePreviousLot) {
    addParent(lot("Q"), 3);
    addChild(lot("Q", 1), lot("Q"), 1);
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(Load_SI_11(s));
    ASSERT_EQ(s.useDistrict(), U("住宅"));
    ASSERT_EQ(s.factors.GetText(2, 10), U("道路幅員"));
    open(s, U("Q"));
    ASSERT_TRUE(Load_SI_11(s));
    EXPECT_EQ(s.useDistrict(), QString());
    EXPECT_EQ(s.useDistrictNo(), 0);
    EXPECT_EQ(s.factors.GetText(2, 10), QString());
    EXPECT_EQ(s.factors.GetText(9, kKeyRow), U("Q")); // the child still has its block
    ASSERT_TRUE(SI_11_SAVE(s));
    for (const LotKey &k : {lot("Q"), lot("Q", 1)}) {
        EXPECT_EQ(get("SI_11.MDB", k, U("用途区域")).toString(), QString());
        EXPECT_EQ(get("SI_11.MDB", k, U("用途区域番号")).toDouble(), 0);
    }
}

TEST_F(FactorList, HandEnteredAreaDifferenceSurvivesSaveAndReload) {
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(ReloadFactorList(s));
    GridModel &g = s.factors;
    g.SetText(11, 5, U("1"));
    g.SetText(11, kHandRow, U("1"));
    g.SetText(11, 8, U("90"));
    g.SetText(9, 10, U("狭い"));
    RecalcBlocks(s, 2, 11);
    EXPECT_EQ(Val(g.GetText(9, 3)), 90000);
    ASSERT_TRUE(SI_11_SAVE(s));
    EXPECT_EQ(get("SI_00.MDB", lot("A", 1), U("地域格差")).toDouble(), 90);
    EXPECT_EQ(get("SI_00.MDB", lot("A", 1), U("標準価格")).toDouble(), 90000);
    EXPECT_EQ(rowValue(lot("A", 1), kHandRow, U("格差率１")).toDouble(), 1);
    EXPECT_EQ(get(RegisterDbFileName(7), lot("A", 1), U("道路幅員")).toDouble(), 4);

    FactorListScreen again;
    open(again, U("A"));
    ASSERT_TRUE(ReloadFactorList(again));
    EXPECT_EQ(again.factors.GetText(11, 5), U("1"));
    EXPECT_EQ(Val(again.factors.GetText(11, 8)), 90);
    EXPECT_EQ(Val(again.factors.GetText(9, 3)), 90000);
    // Clearing the tick gives the combination of the group totals again.
    again.factors.SetText(11, 5, U("0"));
    again.factors.SetText(11, kHandRow, U("0"));
    RecalcBlocks(again, 2, 11);
    EXPECT_EQ(Val(again.factors.GetText(11, 8)), 100);
}

TEST_F(FactorList, SaveStoresEveryBlockAndTheRegisterValues) {
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(ReloadFactorList(s));
    s.factors.SetText(15, 3, QString()); // an empty individuality rate is stored as 100
    s.factors.SetText(14, 10, U("5"));
    s.factors.SetText(13, 11, U("無"));
    ASSERT_TRUE(SI_11_SAVE(s));
    EXPECT_EQ(get("SI_11.MDB", lot("A", 2), U("個性率")).toDouble(), 100);
    EXPECT_EQ(get("SI_11.MDB", lot("A", 2), U("用途区域")).toString(), U("住宅"));
    EXPECT_EQ(rowValue(lot("A", 2), 10, U("データ２")).toDouble(), 5);
    EXPECT_EQ(rowValue(lot("A", 2), 16, U("格差率１")).toDouble(), 100);
    EXPECT_EQ(rowValue(lot("A", 2), kKeyRow, U("データ１")).toString(), U("A"));
    EXPECT_EQ(get(RegisterDbFileName(7), lot("A", 2), U("道路幅員")).toDouble(), 5);
    EXPECT_EQ(get(RegisterDbFileName(7), lot("A", 2), U("道路舗装")).toString(), U("無"));
    EXPECT_TRUE(hasRow("SI_00.MDB", lot("A", 2)));

    titleInfo().gdShikuNo = 0;
    MsgBoxResponder box;
    box.answer(vbOK, U("表題入力で、市区町村番号を入力して下さい。"));
    EXPECT_FALSE(SI_11_SAVE(s));
}

TEST_F(FactorList, RegisterFiguresWithMoreDecimalsThanShownAreSavedWhole) {
    // The value column shows one decimal; the register's figure goes back as it was read.
    put(RegisterDbFileName(7), CreateRegister, lot("A", 1), {{U("道路幅員"), 4.25}, {U("最寄駅ｍ"), 350.75}});
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(ReloadFactorList(s));
    EXPECT_EQ(s.factors.DisplayText(10, 10), U("4.3"));
    ASSERT_TRUE(SI_11_SAVE(s));
    EXPECT_EQ(get(RegisterDbFileName(7), lot("A", 1), U("道路幅員")).toDouble(), 4.25);
    EXPECT_EQ(get(RegisterDbFileName(7), lot("A", 1), U("最寄駅ｍ")).toDouble(), 350.75);
    EXPECT_EQ(rowValue(lot("A", 1), 10, U("データ２")).toDouble(), 4.25);
    EXPECT_EQ(rowValue(lot("A", 1), 17, U("データ２")).toDouble(), 350.75);
}

TEST_F(FactorList, GroupModeWithTheWideStylesWritesTheAreaDifferenceOnly) {
    for (int style : {3, 1}) {
        put("SI_00.MDB", CreateDb_SI_00, lot("A", 1), {{U("標準価格"), 1234}, {U("地域格差"), 0}});
        FactorListScreen s;
        open(s, U("A"));
        ASSERT_TRUE(ReloadFactorList(s));
        gtSettings().GroupEvaluation = 1;
        gtSettings().SummaryStyleNo = style;
        ASSERT_TRUE(SI_11_SAVE(s));
        gtSettings().GroupEvaluation = 0;
        EXPECT_EQ(get("SI_00.MDB", lot("A", 1), U("地域格差")).toDouble(), 100) << style;
        EXPECT_EQ(get("SI_00.MDB", lot("A", 1), U("標準価格")).toDouble(), style == 3 ? 1234 : 100000) << style;
    }
}

TEST_F(FactorList, ClearAndCopyOfDifferences) {
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(ReloadFactorList(s));
    GridModel &g = s.factors;
    g.SetText(11, 10, U("-5"));
    g.SetText(12, 10, U("3"));
    g.SetText(11, 11, U("2")); // comparison cell of row 11 empty
    RecalcBlocks(s, 2, 11);
    const QString priceBefore = s.prices.GetText(5, 6);
    Clear_Kakusa(s, 9);
    EXPECT_EQ(g.GetText(11, 10), QString());
    EXPECT_EQ(g.GetText(12, 10), QString());
    EXPECT_EQ(g.GetText(11, 8), QString());
    EXPECT_EQ(s.prices.GetText(5, 6), priceBefore); // no recomputation
    EXPECT_EQ(Val(g.GetText(15, 16)), 100);         // other blocks untouched

    g.SetText(12, 10, U("3"));
    g.SetText(11, 11, U("2"));
    RecalcBlocks(s, 1, 11);
    Copy_Vovov(s, 11);
    EXPECT_EQ(Val(g.GetText(11, 10)), 3);
    EXPECT_EQ(g.GetText(11, 11), QString());
    EXPECT_EQ(Val(g.GetText(11, 8)), 103);
    EXPECT_EQ(Val(g.GetText(9, 3)), 103000);
}

TEST_F(FactorList, ComparisonDifferencesFromTheTableOnReload) {
    makeWidthTable();
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(ReloadFactorList(s));
    EXPECT_EQ(Val(s.factors.GetText(12, 10)), -10);
    EXPECT_EQ(Val(s.factors.GetText(12, 8)), 90);
    EXPECT_EQ(Val(s.factors.GetText(9, 7)), 90000);
    EXPECT_EQ(Val(s.prices.GetText(5, 8)), 90000);
    EXPECT_EQ(s.factors.GetText(8, 10), QString()); // the parent has no comparison
}

TEST_F(FactorList, IndividualityBatchRunsOncePerBlock) {
    QStringList seen;
    SetIndividualityBatch([&](IndividualityOpener &opener) {
        seen << approachContext().si12LotNo + QString::number(approachContext().si12LotNo1);
        EXPECT_TRUE(approachContext().gbSI12BatchMode);
        opener.TakeIndividualityRate(90 + seen.size());
    });
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(Load_SI_11(s));
    EXPECT_EQ(seen, (QStringList{U("A0"), U("A1"), U("A2")}));
    EXPECT_FALSE(approachContext().gbSI12BatchMode);
    EXPECT_EQ(Val(s.factors.GetText(11, 3)), 92);
    EXPECT_EQ(Val(s.factors.GetText(13, 4)), 93000);
    QString district;
    double number = 0;
    EXPECT_TRUE(s.OpenerUseDistrict(district, number));
    EXPECT_EQ(district, U("住宅"));
}

TEST_F(FactorList, TheIndividualityScreenComputesEveryLotsRate) {
    SetIndividualityBatch(RunIndividualityBatch);
    CreateDb_SI_YOU_2(LotFilePath(U("SI_YOU_2.MDB")));
    Database db = Database::OpenDatabase(LotFilePath(U("SI_YOU_2.MDB")));
    db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目, 比準方法) "
                 "VALUES ('住宅', '2027標準', 1, '日照', '', 'マトリクス')"));
    db.Close();
    Database rates;
    CreateDb_SI_12(1, LotFilePath(U("SI_12.MDB")), rates);
    rates = Database::OpenDatabase(LotFilePath(U("SI_12.MDB")));
    rates.Execute(U("INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                    "行番号, 対象格差率１, 対象格差率２) VALUES (7, '東町', 'A', 1, 0, 5, -3, 0)"));
    rates.Close();
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(Load_SI_11(s));
    for (const LotKey &k : {lot("A"), lot("A", 1), lot("A", 2)})
        EXPECT_TRUE(hasRow("SI_12.MDB", k)) << k.lotNo1;
    EXPECT_EQ(Val(s.factors.GetText(7, 3)), 100);
    EXPECT_EQ(Val(s.factors.GetText(11, 3)), 97);
    EXPECT_EQ(Val(s.factors.GetText(15, 3)), 100);
    EXPECT_EQ(Val(s.factors.GetText(9, 4)), 97000);
    EXPECT_FALSE(approachContext().gbSI12BatchMode);
}

TEST_F(FactorList, NextAndPreviousParentAndTheLotList) {
    addParent(lot("C"), 3); // no children: never listed
    FactorListScreen s;
    EXPECT_EQ(SI_11_next_prev(U("prev"), s, QString(), 0, 0), 1);
    EXPECT_EQ(s.lotNoInput(), U("A"));
    EXPECT_EQ(SI_11_next_prev(U("next"), s, U("A  "), 0, 0), 1);
    EXPECT_EQ(s.lotNoInput(), U("B"));
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("最後のデータです。"));
        EXPECT_EQ(SI_11_next_prev(U("next"), s, U("B"), 0, 0), 0);
        box.answer(vbOK, U("最初のデータです。"));
        EXPECT_EQ(SI_11_next_prev(U("prev"), s, U("A"), 0, 0), 0);
    }
    EXPECT_EQ(SI_11_next_prev(U("next"), s, U("C"), 0, 0), 0);

    addParent(lot("漢字", 12, 3), 4);
    addChild(lot("漢字", 12, 4), lot("漢字", 12, 3), 1);
    const QStringList items = FactorListItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], U("A") + QString(24, u' ') + U("－") + QString(6, u' ') + U("0"));
    QString no;
    double n1 = 0, n2 = 0;
    ParseFactorListItem(items[2], no, n1, n2);
    EXPECT_EQ(no, U("漢字"));
    EXPECT_EQ(n1, 12);
    EXPECT_EQ(n2, 3);
}

TEST_F(FactorList, TransferWritesTheChildrensPricesToTheDetermination) {
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(ReloadFactorList(s));
    s.factors.SetText(11, 10, U("-5"));
    RecalcBlocks(s, 2, 11);
    {
        MsgBoxResponder box;
        box.answer(vbCancel, U("子宅地の価格を本評価に転送します。"));
        EXPECT_FALSE(TransferChildPrices(s));
        EXPECT_FALSE(FileExists(LotFilePath(U("SI_09.MDB"))));
    }
    MsgBoxResponder box;
    box.answer(vbOK);
    ASSERT_TRUE(TransferChildPrices(s));
    EXPECT_EQ(get("SI_09.MDB", lot("A", 1), U("標準価格")).toDouble(), 95000);
    EXPECT_EQ(get("SI_09.MDB", lot("A", 1), U("総額")).toDouble(), 9500000);
    EXPECT_EQ(get("SI_09.MDB", lot("A", 1), U("標準価格文章")).toString(), QString());
    EXPECT_EQ(get("SI_09.MDB", lot("A", 1), U("入力済")).toDouble(), 0);
    EXPECT_EQ(get("SI_09.MDB", lot("A", 2), U("鑑定価格")).toDouble(), 100000);
    EXPECT_FALSE(hasRow("SI_09.MDB", lot("A")));
    EXPECT_EQ(get("SI_00.MDB", lot("A", 1), U("地域格差")).toDouble(), 95);
    EXPECT_EQ(get("SI_00.MDB", lot("A", 1), U("総額")).toDouble(), 9500000);
}

// Without the register the blocks are saved all the same, with the summary's total from the price list; a
// transfer onto an existing determination row keeps its texts.
TEST_F(FactorList, SaveWithoutTheRegisterAndTransferOntoAnExistingRow) {
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(ReloadFactorList(s));
    s.factors.SetText(12, 10, U("3"));
    RecalcBlocks(s, 1, 12);
    s.factors.SetText(14, 10, U("9"));
    QFile::remove(LotFilePath(RegisterDbFileName(7)));
    ASSERT_TRUE(SI_11_SAVE(s));
    EXPECT_EQ(get("SI_11.MDB", lot("A", 1), U("格差率合計２")).toDouble(), 103);
    EXPECT_EQ(get("SI_11.MDB", lot("A", 1), U("標準価格２")).toDouble(), Val(s.factors.GetText(9, 7)));
    EXPECT_EQ(rowValue(lot("A", 2), 10, U("データ２")).toDouble(), 9);
    EXPECT_EQ(get("SI_00.MDB", lot("A", 1), U("総額")).toDouble(), Val(s.prices.GetText(7, 6)));
    EXPECT_GT(Val(s.prices.GetText(7, 6)), 0);

    put("SI_09.MDB", CreateDb_SI_09, lot("A", 1), {{U("市場の特性"), U("住宅地")}, {U("入力済"), 1}});
    MsgBoxResponder box;
    box.answer(vbOK, U("子宅地の価格を本評価に転送します。"));
    ASSERT_TRUE(TransferChildPrices(s));
    EXPECT_EQ(get("SI_09.MDB", lot("A", 1), U("市場の特性")).toString(), U("住宅地"));
    EXPECT_EQ(get("SI_09.MDB", lot("A", 1), U("入力済")).toDouble(), 1);
    EXPECT_EQ(get("SI_09.MDB", lot("A", 1), U("標準価格")).toDouble(), 100000);

    FactorListScreen empty; // no lot in the inputs: nothing to save
    titleInfo().gdShikuNo = 7;
    EXPECT_FALSE(SI_11_SAVE(empty));
}

// A distance item takes the straight-line distance where the register asks it to be printed; the price list's
// area is the target size when the settings choose it; its rates show one decimal, its prices none and nothing
// for 0; the cells take values within their limits.
TEST_F(FactorList, StraightLineDistancesTheAreaChoiceAndTheListFormats) {
    put(RegisterDbFileName(7), CreateRegister, lot("A"),
        {{U("最寄駅"), U("北駅")}, {U("最寄駅ｍ"), 800}, {U("最寄駅直線距離ｍ"), 600}, {U("最寄駅直線印刷"), 1},
         {U("対象規模"), 120}});
    put(RegisterDbFileName(7), CreateRegister, lot("A", 1), {{U("最寄駅ｍ"), 500}, {U("最寄駅直線距離ｍ"), 400}});
    gtSettings().ValuationAreaChoice = 1;
    FactorListScreen s;
    open(s, U("A"));
    ASSERT_TRUE(Load_SI_11(s));
    GridModel &g = s.factors;
    ASSERT_EQ(g.GetText(2, 17), U("最寄り駅への距離"));
    EXPECT_EQ(g.GetText(5, 17), U("北駅"));
    EXPECT_EQ(g.DisplayText(6, 17), U("600.0"));
    EXPECT_EQ(g.DisplayText(10, 17), U("500.0"));

    GridModel &p = s.prices;
    EXPECT_EQ(Val(p.GetText(2, 4)), 120);
    EXPECT_EQ(Val(p.GetText(2, 7)), 0); // a child without a target size
    EXPECT_EQ(p.GetText(4, 3), U("100.0"));
    EXPECT_EQ(p.GetText(6, 3), U("100.0"));
    EXPECT_EQ(p.GetText(5, 3), U("100000"));
    EXPECT_EQ(p.GetText(5, 4), QString()); // no memo price
    EXPECT_EQ(Val(p.GetText(7, 3)), 12000000);

    // The H21rur form style takes the target size too.
    gtSettings().ValuationAreaChoice = 0;
    gtSettings().PrintStyleNo = 2;
    ASSERT_TRUE(Load_SI_11(s));
    EXPECT_EQ(Val(p.GetText(2, 4)), 120);
    gtSettings().PrintStyleNo = 5;
    ASSERT_TRUE(Load_SI_11(s));
    EXPECT_EQ(Val(p.GetText(2, 4)), 100);

    for (const auto &[col, row, limit] : {std::tuple{9, 3, 999999999.0}, std::tuple{10, 10, 99999999.0},
                                          std::tuple{11, 10, 999.0}, std::tuple{12, 8, 999.0}}) {
        EXPECT_EQ(g.TypeFloatMax(col, row), limit) << col << "," << row;
        EXPECT_EQ(g.TypeFloatMin(col, row), -limit) << col << "," << row;
    }
}

} // namespace factor_list_test
} // namespace doza
