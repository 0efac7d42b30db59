#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "reports/lists/IncomeListFixture.h"
#include "reports/lists/IncomeListRows.h"
#include "reports/lists/IncomeListStore.h"
#include "storage/CatalogueDbs.h"
#include "storage/PriceSummaryDb.h"

namespace doza::test {
namespace income_breakdown_rows_test {

using namespace incomelist;

class IncomeBreakdownRowsTest : public IncomeListFixture {};

TEST_F(IncomeBreakdownRowsTest, FillsOneRowPerCaseSortedByMunicipalityLotAndCaseKey) {
    const LotKey b = lot(U("B"), 2, 0), a = lot(U("A"), 10, 1), a2 = lot(U("A"), 9, 0);
    addCase(U("Z"), 1, b, {{1, 17, 250}, {3, 809, 400}, {6, 10, 300000}, {4, 0, 4.5}},
            {{U("構造１"), U("ＲＣ  ")}, {U("構造２"), U("その他")}});
    addCase(U("M"), 2, a);
    addCase(U("M"), 1, a);
    addCase(U("K"), 1, a2, {{1, 16, 0}});
    // A value of the first case stored after every other case's.
    exec(U("SI_S01.MDB"), CreateS01,
         U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('Z', 1, 1, 13, 77)"));
    ASSERT_TRUE(LoadCases(list));
    ASSERT_EQ(list.MaxRows(), 4);
    // 9 before 10: the lot numbers compare as numbers; same lot: by 管理１, then 管理２.
    EXPECT_EQ(column(kColLotNo) + U(" ") + column(kColLotNo1) + U(" ") + column(kColKanri1) + column(kColKanri2),
              U("A|A|A|B 9|10|10|2 K|M|M|Z1|1|2|1"));
    EXPECT_EQ(cell(kColLotNo2, 2), U("1"));
    EXPECT_EQ(cell(kColCity, 1), U("7"));
    EXPECT_EQ(cell(kColArea, 4), U("250"));
    EXPECT_EQ(cell(kColEffectiveArea, 4), U("400"));
    EXPECT_EQ(cell(kColIncomePerArea, 4), U("300000"));
    EXPECT_EQ(column(kColFloorArea), U("|||77"));
    EXPECT_EQ(cell(kColBaseYield, 4), U("4.5"));
    EXPECT_EQ(cell(kColActualStructure, 4), U("ＲＣ"));
    // A value the case has no row for stays empty; a stored 0 shows as 0 until the store is read.
    EXPECT_EQ(cell(kColArea, 1), U(""));
    EXPECT_EQ(cell(kColRatio, 1), U("0"));
    EXPECT_TRUE(list.Lock(kColActualStructure, 4));
    EXPECT_FALSE(list.Lock(kColAssumedStructure, 4));
}

// Lot numbers and 管理１ come as the database orders them (width and case aside), the order the file is read in.
TEST_F(IncomeBreakdownRowsTest, TextKeysFollowTheOrderOfTheFile) {
    for (const char *k : {"住宅2", "c", "Ａ", "住宅１０", "b"}) {
        addCase(U(k), 1, lot(U(k), 1, 0));
        addCase(U(k), 2, lot(U("L"), 1, 0));
    }
    ASSERT_TRUE(LoadCases(list));
    EXPECT_EQ(column(kColLotNo), U("Ａ|b|c|L|L|L|L|L|住宅１０|住宅2"));
    EXPECT_EQ(column(kColKanri1), U("Ａ|b|c|Ａ|b|c|住宅１０|住宅2|住宅１０|住宅2"));
}

// A column shows the value of its own page and number only, not that of a row whose numbers come close to them.
TEST_F(IncomeBreakdownRowsTest, AColumnShowsOnlyTheRowOfItsExactPageAndNumber) {
    addCase(U("D"), 1, lot(U("A"), 1), {{1, 17, 250}, {3, 809, 400}, {2, 43, 9}});
    addCase(U("D"), 2, lot(U("B"), 2));
    for (const char *pageAndNo : {"1.5, 17", "1, 17.5", "0, 17", "7, 17", "1, 4.25", "-1, 809", "3, 809.5", "3, 808",
                                  "2, 42", "2, 44", "8, 43", "0, 0"})
        for (const char *kanri2 : {"1", "2"})
            exec(U("SI_S01.MDB"), CreateS01,
                 QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('D', %1, %2, 5)")
                     .arg(QString::fromUtf8(kanri2), QString::fromUtf8(pageAndNo)));
    ASSERT_TRUE(LoadCases(list));
    EXPECT_EQ(column(kColArea), U("250|"));
    EXPECT_EQ(column(kColEffectiveArea), U("400|"));
    EXPECT_EQ(column(kColStandardRent), U("9|"));
    EXPECT_EQ(column(kColLotNo1), U("1|2"));
    EXPECT_EQ(column(kColBaseYield), U("|"));
}

TEST_F(IncomeBreakdownRowsTest, FillingBringsTheAdoptedCaseUpToDateWithTheRegister) {
    const LotKey a = lot(U("A"), 1), b = lot(U("B"), 2);
    addCase(U("D"), 1, a, {{1, 17, 100}, {6, 10, 90000}});
    // Made for lot A but adopted by B: the sync leaves it alone.
    addCase(U("D"), 2, a, {{1, 17, 100}});
    adopt(a, U("D"), 1);
    adopt(b, U("D"), 2);
    registerLot(a, {{U("標準規模"), 165.3}, {U("指定建ぺい率"), 60}});
    registerLot(b, {{U("標準規模"), 999}});
    ASSERT_TRUE(LoadCases(list));
    EXPECT_DOUBLE_EQ(caseValue(U("SI_S01.MDB"), U("直接法２"), U("D"), 1, 1, 17).toDouble(), 165.3);
    EXPECT_DOUBLE_EQ(caseValue(U("SI_S01.MDB"), U("直接法２"), U("D"), 1, 1, 23).toDouble(), 60);
    EXPECT_DOUBLE_EQ(caseValue(U("SI_S01.MDB"), U("直接法２"), U("D"), 2, 1, 17).toDouble(), 100);
    // The list shows the synchronised case.
    EXPECT_EQ(column(kColArea), U("165.3|100"));
}

TEST_F(IncomeBreakdownRowsTest, EveryListedLotIsSynchronisedWhereverItsCaseStandsInTheFile) {
    // By case key the cases run C, A, B; the list shows A, B, C.
    const LotKey a = lot(U("A"), 1), b = lot(U("B"), 2), c = lot(U("C"), 3);
    addCase(U("D"), 1, c);
    addCase(U("D"), 2, a);
    addCase(U("D"), 3, b);
    adopt(a, U("D"), 2);
    adopt(b, U("D"), 3);
    adopt(c, U("D"), 1);
    registerLot(a, {{U("標準規模"), 101}});
    registerLot(b, {{U("標準規模"), 102}});
    registerLot(c, {{U("標準規模"), 103}});
    ASSERT_TRUE(LoadCases(list));
    EXPECT_EQ(column(kColLotNo), U("A|B|C"));
    EXPECT_EQ(column(kColArea), U("101|102|103"));
}

TEST_F(IncomeBreakdownRowsTest, AMissingOrEmptyCaseFileIsSaidAndTheListKeepsItsRows) {
    list.SetMaxRows(1);
    list.SetText(kColLotNo, 1, U("X"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("収益事例マスタ（直接法）のデータが存在しません！"));
        EXPECT_FALSE(LoadCases(list));
    }
    exec(U("SI_S01.MDB"), CreateS01, U("DELETE FROM 直接法１"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません！"));
        EXPECT_FALSE(LoadCases(list));
    }
    EXPECT_EQ(list.MaxRows(), 1);
    EXPECT_EQ(cell(kColLotNo, 1), U("X"));
}

TEST_F(IncomeBreakdownRowsTest, AdoptedCasesAreTickedOnceWhenTheirLotIsInTheRegister) {
    cityMaster();
    const LotKey a = lot(U("A"), 1), b = lot(U("B"), 2), c = lot(U("C"), 3);
    addCase(U("D"), 1, a);
    addCase(U("D"), 2, b);
    addCase(U("D"), 3, c);
    adopt(a, U("D"), 1);
    adopt(b, U("D"), 1); // the same case twice
    adopt(c, U("D"), 3); // C is not in the register
    registerLot(a);
    registerLot(b);
    ASSERT_TRUE(LoadCases(list));
    list.SetText(kColTick, 2, U("1"));
    EXPECT_EQ(TickAdoptedCases(list, 5), 1);
    EXPECT_EQ(column(kColTick), U("1|0|0"));
    // Without a prefecture, or its master, nothing is ticked.
    EXPECT_EQ(TickAdoptedCases(list, 0), 0);
    EXPECT_EQ(TickAdoptedCases(list, 13), 0);
    EXPECT_EQ(column(kColTick), U("0|0|0"));
}

TEST_F(IncomeBreakdownRowsTest, TheStoreKeepsHeaderUseStructuresAndExpectedPrices) {
    const LotKey a = lot(U("A"), 1), b = lot(U("B"), 2);
    addCase(U("D"), 1, a, {{1, 17, 200}, {1, 13, 600}, {1, 16, 400}, {6, 10, 500000}}, {{U("構造１"), U("その他")}});
    addCase(U("D"), 2, b);
    ASSERT_TRUE(LoadCases(list));
    IncomeListHeader header{13, U("第３"), U("山田"), kUseCommercial};
    list.SetText(kColUse, 1, U("商業"));
    list.SetText(kColUse, 2, U("住宅"));
    list.SetText(kColActualStructure, 1, U("木造平屋"));
    list.SetText(kColExpected, 1, U("400000"));
    SaveIncomeList(header, list);

    // A new case has no store row: its expected price empties and its use stays.
    addCase(U("D"), 3, lot(U("C"), 3));
    ASSERT_TRUE(LoadCases(list));
    list.SetText(kColUse, 3, U("住宅"));
    list.SetText(kColExpected, 3, U("5"));
    IncomeListHeader read;
    ASSERT_TRUE(LoadIncomeList(read, list, true, false));
    EXPECT_EQ(read.prefCode, 13);
    EXPECT_EQ(read.subcommittee, U("第３"));
    EXPECT_EQ(read.appraiser, U("山田"));
    EXPECT_EQ(read.useClass, kUseCommercial);
    EXPECT_EQ(column(kColUse), U("商業|住宅|住宅"));
    EXPECT_EQ(column(kColActualStructure), U("木造平屋||"));
    EXPECT_EQ(column(kColExpected), U("400000||"));
    EXPECT_EQ(cell(kColExpectedShare, 1), U("125"));
    // 商業地 ticks the rows of 商業 only; zero cells are emptied except the texts and the ticks.
    EXPECT_EQ(column(kColTick), U("1|0|0"));
    EXPECT_EQ(column(kColLotNo2), U("||"));
    EXPECT_EQ(cell(kColArea, 2), U(""));

    // A reload shows the case's structure again and leaves the header alone.
    ASSERT_TRUE(LoadCases(list));
    IncomeListHeader kept{1, U("x"), U("y"), kUseResidential};
    LoadIncomeList(kept, list, false, true);
    EXPECT_EQ(cell(kColActualStructure, 1), U("その他"));
    EXPECT_EQ(kept.subcommittee, U("x"));
    EXPECT_EQ(column(kColTick), U("0|1|1"));
}

TEST_F(IncomeBreakdownRowsTest, AStoreWithoutItsHeaderRowReadsAsCleared) {
    addCase(U("D"), 1, lot(U("A"), 1));
    ASSERT_TRUE(LoadCases(list));
    EnsureIncomeStore();
    IncomeListHeader header{5, U("a"), U("b"), kUseNone};
    EXPECT_FALSE(LoadIncomeList(header, list, true, false));
    EXPECT_EQ(header.prefCode, 0);
    EXPECT_TRUE(header.subcommittee.isEmpty());
}

TEST_F(IncomeBreakdownRowsTest, StandardPricesFillTheExpectedPriceOfTheLotsFound) {
    addCase(U("D"), 1, lot(U("A"), 1), {{6, 10, 500000}});
    addCase(U("D"), 2, lot(U("B"), 2));
    ASSERT_TRUE(LoadCases(list));
    list.SetText(kColExpected, 2, U("7"));
    LoadStandardPrices(list); // no price summary: nothing happens
    EXPECT_EQ(column(kColExpected), U("|7"));
    put(U("SI_00.MDB"), CreateDb_SI_00, lot(U("A"), 1), {{U("標準価格"), 400000}});
    LoadStandardPrices(list);
    EXPECT_EQ(column(kColExpected), U("400000|7"));
    EXPECT_EQ(cell(kColExpectedShare, 1), U("125"));
}

TEST_F(IncomeBreakdownRowsTest, PricePointOfTheTitlePage) {
    EXPECT_TRUE(LoadPricePoint().era.isEmpty());
    exec(U("SI_01.MDB"), CreateDb_SI_01,
         U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格年) VALUES (1, '令和  ', 7)"));
    const PricePoint point = LoadPricePoint();
    EXPECT_EQ(point.era, U("令和"));
    EXPECT_EQ(point.year, 7);
}

} // namespace income_breakdown_rows_test
} // namespace doza::test
