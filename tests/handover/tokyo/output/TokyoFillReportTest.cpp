/*
 * Runs the report filler on a row that already holds the lot list's values and checks which cells
 * it reformats, computes or leaves alone. SetUp creates the files, one title page, one price
 * record of the Bureau and the listed cells; a test then adds the lot's own rows through the put
 * helpers and calls runReport. Rows and gtSettings values must be in place before that call,
 * because the filler reads them while it runs. Results are read from the grid through cell, and
 * from fill->items for the factor items.
 */
#include <gtest/gtest.h>

#include "common/SettingsRecord.h"
#include "handover/tokyo/output/TokyoRowFillFixture.h"
#include "storage/CatalogueDbs.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/OptionDbs.h"
#include "storage/PriceSummaryDb.h"

using namespace doza;

namespace {

class TokyoFillReportTest : public test::TokyoRowFillFixture {
protected:
    void SetUp() override {
        TokyoRowFillFixture::SetUp();
        Database db;
        // Created without lot rows, so a test that skips a put helper meets an empty table, not a
        // link that fails to attach.
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
        CreateDb_SI_10(1, LotFilePath(U("SI_10.MDB")), db);
        CreateDb_SI_12(1, LotFilePath(U("SI_12.MDB")), db);
        CreateDb_SI_OPT_13(1, LotFilePath(U("SI_OPT_13.MDB")), db);
        // Month 0 means that no month was entered: where the title page supplies the date, column
        // 14 then keeps what it held, while year 7 and day 15 become 07 and 15.
        test::InsertRow(U("SI_01.MDB"), "主テーブル",
                        {{"頁番号", 1.0},
                         {"発行番号", U("第99号")},
                         {"発行年", 7.0},
                         {"発行月", 0.0},
                         {"発行日", 15.0},
                         {"名称", U("東京鑑定")},
                         {"住所", U("千代田区1-1")},
                         {"氏名", U("鑑定　一郎")}});
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_OPT_13.MDB"))));
        // The three prices are the divisors of the tests below: 60000 and 64000 for the
        // percentages in columns 45 and 46, 52500 for the ratio in 44 and the benchmark price in
        // 43.
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 標準単価1, 標準単価2, "
                     "基準地価格, 隣接, [代表(住宅)], [代表(商業)], 主要5地点) "
                     "VALUES (101, '千代田区', '千代田', 5, 2, 60000, 64000, 52500, '○', '住', '', '5')"));
        DB_Close(db);
        // The lot list's values of the identity columns.
        const std::pair<int, const char *> listed[] = {{2, "1"}, {3, "5"},   {4, "5"},  {5, "1"},   {7, "12"},
                                                       {10, ""}, {11, "12"}, {27, "3"}, {28, "14"}, {29, "x9"},
                                                       {32, ""}, {33, "7"},  {34, "8"}};
        // The filler pads these in place to a width that depends on the column: 5 becomes 05 in
        // column 3 but 005 in column 4. An empty column 10 turns into 0000, an empty 32 stays
        // empty, and x9 in 29 is kept because it is not a number.
        for (const auto &[c, v] : listed)
            setCell(c, U(v));
    }
    void putCover(const QVariantMap &values) { test::PutLotRow(U("SI_10.MDB"), CreateDb_SI_10, key, values); }
    // The total follows from the price per unit over an area of 150, so 63000 gives 9,450,000 in
    // column 38, and a price of 0 gives a total of 0.
    void putPrices(double standard, double appraised, double rate) {
        test::PutLotRow(
            U("SI_00.MDB"), CreateDb_SI_00, key,
            {{U("標準価格"), standard}, {U("総額"), appraised * 150}, {U("鑑定価格"), appraised}, {U("個性率"), rate}});
    }
    void putBureau(const QVariantMap &values) { test::PutLotRow(U("SI_12.MDB"), CreateDb_SI_12, key, values); }
    // May be called several times for one lot; the row number keeps the factor rows apart and
    // decides whether a rate counts as a correction.
    void putFactorRow(double rowNo, double rate) {
        test::InsertRow(U("SI_12.MDB"), "サブテーブル１", {{"行番号", rowNo}, {"対象格差率１", rate}}, &key);
    }
    // The 3 is a grid column, two to the right of the format columns that cell takes, and so
    // stands for format column 1. The register link is needed as well, because the lot's use
    // district is read there.
    void runReport() {
        run({"si00m", "si04m", "si_hm", "si12m", "si12s", "si01m", "si10m", "si_opt_13"},
            [&](int r) { FillColumns_Report(*fill, 3, r, key); });
    }
};

} // namespace

TEST_F(TokyoFillReportTest, HeadOfAnAppraisedLot) {
    // The dates are text and are split into year, month and day. 令和7年 12月 1日ほか still gives 07, 12
    // and 01 in columns 13 to 15, in spite of the blanks and the trailing word.
    putCover({{U("発行番号"), U("第12号")},
              {U("発行年月日"), U("令和7年 12月 1日ほか")},
              {U("評価日"), U("令和8年1月1日")},
              {U("調査日"), U("令和7年11月20日")},
              {U("調査鑑定士"), U("鑑定　一郎")},
              {U("氏名職業"), U("所有者　会社員")},
              {U("調査範囲"), U("土地\r\n道路\r周辺")},
              {U("できない理由"), U("")}});
    putPrices(63000, 63000, 105);
    // Nothing here counts as a correction: the Bureau's street factor is 0, factor row 5 has rate
    // 0, and row 15 is left out whatever its rate. Column 55 therefore shows ×; a single real
    // factor would empty it.
    putBureau({{U("主税局街路"), 0.0}});
    putFactorRow(5, 0);
    putFactorRow(15, 98); // the total row is not a factor
    runReport();

    const std::pair<int, const char *> texts[] = {{2, "01"},
                                                  {3, "05"},
                                                  {4, "005"},
                                                  {5, "4,3"},
                                                  {7, "0012"},
                                                  {9, "有"},
                                                  {10, "0000"},
                                                  {11, "0012"},
                                                  {12, "第12号"},
                                                  {13, "07"},
                                                  {14, "12"},
                                                  {15, "01"},
                                                  {16, "東京鑑定"},
                                                  {17, "千代田区1-1"},
                                                  {18, "鑑定　一郎"},
                                                  {19, "08"},
                                                  {20, "01"},
                                                  {21, "01"},
                                                  {22, "07"},
                                                  {23, "11"},
                                                  {24, "20"},
                                                  {27, "003"},
                                                  {28, "0014"},
                                                  {29, "x9"},
                                                  {32, ""},
                                                  {33, "0007"},
                                                  {34, "0008"},
                                                  {51, "○"},
                                                  {52, "住"},
                                                  {53, ""},
                                                  {54, "5"},
                                                  {55, "×"},
                                                  {167, "鑑定　一郎"},
                                                  {168, "所有者　会社員"},
                                                  {169, "土地@cl@道路@cl@周辺"},
                                                  {170, ""}};
    for (const auto &[c, v] : texts)
        EXPECT_EQ(cell(c), U(v)) << "column " << c;

    const std::tuple<int, double, int> numbers[] = {
        {37, 63000, 0}, {38, 63000 * 150, 0}, {39, 63000, 0}, {43, 50000, 0}, // 基準地価格 52,500 at 個性率 105
        {44, 120.0, 1},                                                       // 63,000 / 52,500
        {45, 5.0, 1},                                                         // 5 % above 標準単価1
        {46, -1.6, 1}, // 1.5625 % below 標準単価2, half away from zero
    };
    for (const auto &[c, v, d] : numbers) {
        EXPECT_TRUE(isNumberCell(c)) << "column " << c;
        // The cell's text is converted back to a number, so the comparison is with the rounded
        // figure in the grid: 63,000 against 64,000 is -1.5625 % and must read -1.6.
        EXPECT_DOUBLE_EQ(cell(c).toDouble(), v) << "column " << c;
        EXPECT_EQ(decimals(c), d) << "column " << c;
    }
}

TEST_F(TokyoFillReportTest, TitlePageIssueAndBureauCorrection) {
    // With both settings at 0 the issue number and date come from the title page. The cover below
    // carries a different number and date, so 第99号 in column 12 shows which source was used.
    gtSettings().IssueNoSource = 0;
    gtSettings().IssueDateSource = 0;
    putCover({{U("発行番号"), U("第12号")}, {U("発行年月日"), U("令和7年12月1日")}, {U("評価日"), U("")}});
    // The appraised price is 0, yet column 46 still gives -1.6: the percentages against the unit
    // prices rest on 標準価格, here 63,000.
    putPrices(63000, 0, 0);
    putBureau({{U("主税局環境"), -2.0}});
    // Zero prices of the Bureau's record.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_OPT_13.MDB"))));
        // Takes away the divisors of columns 44 and 45, which must then read 0. 標準単価2 stays at
        // 64,000, so column 46 is still computed.
        db.Execute(U("UPDATE 主テーブル SET 基準地価格 = 0, 標準単価1 = 0"));
        DB_Close(db);
    }
    // Seeds the empty form of the date cells. A date part that is missing is not written, so these
    // zeros must still be there after the run.
    for (int c : {14, 19, 20, 21})
        setCell(c, U("00"));
    runReport();

    EXPECT_EQ(cell(12), U("第99号"));
    EXPECT_EQ(cell(13), U("07"));
    EXPECT_EQ(cell(14), U("00")); // 発行月 0 keeps the default
    EXPECT_EQ(cell(15), U("15"));
    for (int c : {19, 20, 21}) // no appraisal date
        EXPECT_EQ(cell(c), U("00"));
    EXPECT_EQ(cell(43).toDouble(), 0);
    EXPECT_EQ(cell(44).toDouble(), 0);
    EXPECT_EQ(cell(45).toDouble(), 0);
    EXPECT_DOUBLE_EQ(cell(46).toDouble(), -1.6);
    EXPECT_EQ(cell(55), U("")); // one Bureau factor is enough
}

TEST_F(TokyoFillReportTest, FactorRowOrRateDecidesTheCorrectionFlag) {
    putPrices(63000, 63000, 0);
    // The Bureau's row exists but holds no factor, which leaves the factor row as the only thing
    // that can clear the flag.
    putBureau({});
    // Row 14 still counts, unlike the total in row 15, and a negative rate is a correction too.
    putFactorRow(14, -3);
    runReport();
    EXPECT_EQ(cell(55), U(""));
    EXPECT_EQ(cell(43).toDouble(), 52500); // 個性率 0 reads as 100
}

// The register's 用途区分 picks the item rows with the same 用途区域. Row 0 is no item of its own; the
// item of row 1 arrives at index 1. The heading 画地条件 stands in neither of the rows inserted here.
TEST_F(TokyoFillReportTest, LoadsTheFactorItemsOfTheLotsUseDistrict) {
    putRegister({{U("用途区分"), U("普通住宅地区")}});
    CreateDb_SI_YOU_2(LotFilePath(U("SI_YOU_2.MDB")));
    test::InsertRow(
        U("SI_YOU_2.MDB"), "サブテーブル1",
        {{"用途区域", U("普通住宅地区")}, {"書式名", U("2027標準")}, {"行番号", 0.0}, {"要因項目", U("1")}});
    test::InsertRow(U("SI_YOU_2.MDB"), "サブテーブル1",
                    {{"用途区域", U("普通住宅地区")},
                     {"書式名", U("2027標準")},
                     {"行番号", 1.0},
                     {"要因項目", U("形状")},
                     {"比準方法", U("相乗")}});
    runReport();
    EXPECT_EQ(fill->items.gaszYouJoken[1], U("画地条件"));
    EXPECT_EQ(fill->items.gaszYouHikakuKomoku[1], U("形状"));
}

TEST_F(TokyoFillReportTest, LotOutsideTheLotSettingIsLeftAlone) {
    Database db;
    ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_04.MDB"))));
    db.Execute(U("DELETE FROM 主テーブル"));
    DB_Close(db);
    // Stands for items loaded for an earlier row. The filler gives up before loading, so they stay
    // as they were, and filled items are no sign that the present row was filled.
    fill->items.gaszYouJoken[1] = U("前の行");
    runReport();
    EXPECT_EQ(cell(2), U("1"));
    EXPECT_EQ(cell(5), U("1"));
    EXPECT_EQ(cell(9), U(""));
    EXPECT_EQ(fill->items.gaszYouJoken[1], U("前の行"));
}

TEST_F(TokyoFillReportTest, WithoutTheTitlePageItsColumnsKeepTheirValues) {
    gtSettings().IssueNoSource = 0;
    gtSettings().IssueDateSource = 0;
    Database db;
    ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_01.MDB"))));
    db.Execute(U("DELETE FROM 主テーブル"));
    DB_Close(db);
    putPrices(63000, 63000, 100);
    // Marks columns 12 to 18, both ends included. These are the issue number and date, which the
    // settings above tie to the title page, and the three columns of the appraiser's office.
    markCells(12, 18);
    runReport();
    for (int c = 12; c <= 18; ++c)
        EXPECT_TRUE(marked(c)) << "column " << c;
    EXPECT_EQ(cell(2), U("01")); // the other steps still run
    EXPECT_DOUBLE_EQ(cell(45).toDouble(), 5.0);
}

TEST_F(TokyoFillReportTest, BenchmarkPriceOfTheLotIsRoundedAsTheFirstPriceKind) {
    // The first kind truncates (at the hundreds for this size); the others keep three significant digits.
    gtSettings().TopThreeDigits[0] = 0;
    gtSettings().PriceRoundMethod[2] = U("切り捨て");
    // Truncation at the hundreds gives 50,900, while rounding to the nearest hundred would give
    // 51,000, so the expected value tells the two methods apart.
    putPrices(63000, 63000, 103); // 52,500 / 1.03 = 50,970.87
    runReport();
    EXPECT_DOUBLE_EQ(cell(43).toDouble(), 50900);
}
