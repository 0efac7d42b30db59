/*
 * Builds the appraisal report list with Hyoukasho and reads it back from the session's grid as
 * stored text, as displayed text and as exported lines. The fixture stores three parent lots with
 * uneven records, so that one run gives a full row, a nearly empty one and one with only a
 * benchmark point. The tests then add fields or remove a database file before they build, because
 * the list takes its data from the files at that moment. A missing file ends in a refusal that
 * keeps the old grid, in an emptied list or only in shorter text, depending on which file it is.
 */
#include <gtest/gtest.h>

#include "CityListFixture.h"
#include "handover/citylists/CityReportList.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SettingsDb.h"

namespace doza {
namespace city_report_list_test {

// Parents Q (5, position 1), P (中央 12, position 2) with a child, R (7, position 3). P has every record, Q only
// a published-point record with both prices 0, R a benchmark point alone.
class CityReportListTest : public test::CityListFixture {
protected:
    // The base SetUp comes first because the helpers below write into the folder it prepares. P is
    // stored before Q, and its number 12 is the highest, so the row order Q, P, R can come neither
    // from the order of insertion nor from the lot number, only from the position.
    void SetUp() override {
        CityListFixture::SetUp();
        parent(P, 2);
        parent(Q, 1);
        parent(R, 3);
        child(K, P, 1);
        CreateDb_SI_SET_1(LotFilePath("Si_set_1.mdb"));
        // This names the style 標準書式 that the factor items are looked up by. The SI_YOU_2 rows at
        // the end of SetUp carry two styles, and only those of this one may reach the list.
        test::InsertRow("Si_set_1.mdb", "文字テーブル", {{"頁番号", 1}, {"インデックス番号", 100}, {"データ", U("標準書式")}});

        reg(P, {{"所在地番", "二丁目2番"}, {"住居表示", "2-2"}, {"地積", 200.5}});
        reg(Q, {{"所在地番", "一丁目1番"}});
        reg(K, {{"所在地番", "子"}});
        summary(P, {{"標準価格", 100000}, {"総額", 20050000}, {"鑑定価格", 100000}, {"比準価格", 95000}});
        // Several values have more decimals than their column shows: 150.256 becomes 150.26 and
        // 101.54 becomes 101.5. Case 2 has a price but no location, so column 22 stays empty while
        // column 33 shows 95000.
        put("SI_05.mdb", CreateDb_SI_05, P,
            {{"所在1", "東町三丁目"}, {"地積1", 150.256}, {"年1", 7}, {"月1", 6}, {"取引価格1", 90000},
             {"事情補正1", 100}, {"時点修正1", 101.54}, {"建付減価1", 100}, {"標準補正1", 98.5}, {"推定価格1", 92000},
             {"地域格差1", 99}, {"補正後価格1", 93000}, {"補正後価格2", 95000}, {"補正後価格3", 1097000},
             {"所在3", "西町"}, {"平均価格", 95000}, {"比準価格", 95000},
             {"理由", U("ａ＄Ａ ｂ＄Ｂ ｃ＄Ｃ 予備＄予備１ 平均＄Ｄ 比準＄Ｊ")}});
        put("SI_06.mdb", CreateDb_SI_06, P,
            {{"直総収益", 5000000}, {"間所在", "西町"}, {"間修正後純収益単価", 123.45678}, {"還元利回り", 5.5},
             {"収益価格", 80000}, {"理由", "no income"}});
        // Method 2 is shown as 間接法 and method 1, stored for R below, as 直接法. The stored 積算価格 of 0
        // must appear as "0" and not as an empty cell.
        put("SI_07.mdb", CreateDb_SI_07, P, {{"算定方法", 2}, {"有効宅地化率", 0.87654}, {"積算価格", 0}});
        put("SI_07.mdb", CreateDb_SI_07, R, {{"算定方法", 1}});
        // Both points carry a price here, 120000 and 110000, so the row shows which one is chosen,
        // and 他 must not turn up. The standardisation has only its second item filled, which tests
        // how an empty first slot is written.
        points(P, {{"公番号", "東町"}, {"公番号１", 3}, {"公価格１", 120000}, {"公時点", 101.2},
                   {"公時点内訳1", "地価動向"}, {"公時点格差1", 1.2}, {"公標準化", 98.5}, {"公標準化内訳2", "形状"},
                   {"公標準化格差2", -1.5}, {"公地域格差", 95}, {"公地域内訳1", "街路条件"}, {"公地域格差1", -2},
                   {"公地域内訳2", "環境条件"}, {"公地域格差2", -3}, {"公価格２", 118000}, {"基番号", "他"},
                   {"基価格１", 110000}, {"基価格２", 1}});
        // With both prices 0 neither point is chosen, so the times 101 and 102 must not appear:
        // column 91 of Q shows 0.0.
        points(Q, {{"公価格１", 0}, {"基価格１", 0}, {"公時点", 101}, {"基時点", 102}});
        points(R, {{"基番号", "青森"}, {"基番号１", 5}, {"基番号２", 1}, {"基価格１", 80000}, {"基時点", 100.5},
                   {"基時点内訳1", "変動"}, {"基時点格差1", 0.5}, {"基標準化", 100}, {"基地域格差", 98},
                   {"基価格２", 79000}});
        // The same macro letter depends on the text it stands in. ＄Ｃ gives the third case price,
        // 1,097,000, in the reason of SI_05 but 0 in the text stored here.
        put("SI_09.mdb", CreateDb_SI_09, P,
            {{"市場の特性", "特性"}, {"標準価格文章", U("標準＄Ｈ円")}, {"標準価格", 100000},
             {"鑑定価格文章", U("鑑定＄Ｋ円、比準＄Ｊ、基準＄Ｃ")}, {"個性率文章", U("個性率")}, {"総額", 20050000},
             {"鑑定価格", 100000}});
        put("SI_12.mdb", CreateDb_SI_12, P, {{"用途区域", "住宅"}});
        // Rate rows sit four above their item rows, so row 5 takes 方位 from item row 1. Row 6 would
        // take item row 2, which exists only under 別書式, and therefore shows -1.5 without a name.
        for (const auto &[row, rate] : {std::pair{5, 2.0}, {6, -1.5}, {7, 0.0}, {12, 3.0}})
            test::InsertRow("SI_12.mdb", "サブテーブル１", {{"行番号", row}, {"対象格差率１", rate}}, &P);
        CreateDb_SI_YOU_2(LotFilePath("SI_YOU_2.MDB"));
        test::InsertRow("SI_YOU_2.MDB", "サブテーブル1",
                        {{"用途区域", U("住宅")}, {"書式名", U("標準書式")}, {"行番号", 1}, {"要因項目", U("方位")}});
        test::InsertRow("SI_YOU_2.MDB", "サブテーブル1",
                        {{"用途区域", U("住宅")}, {"書式名", U("別書式")}, {"行番号", 2}, {"要因項目", U("別")}});
    }

    // K differs from P only in the last argument, so a list that ignored it would show P's number
    // twice.
    const LotKey P = lot("中央", 12), K = lot("中央", 12, 1), Q = lot("", 5), R = lot("", 7);
};

TEST_F(CityReportListTest, ListsTheParentsWithTheirReportItems) {
    CityListSession &s = session();
    ASSERT_TRUE(Hyoukasho(s));
    EXPECT_EQ(s.label, U("評価書"));
    EXPECT_EQ(s.grid.MaxCols(), 101) << "the working columns are cut";
    EXPECT_EQ(s.grid.ColsFrozen(), 1);
    const QStringList l = lines();
    // One heading line and the three parents.
    ASSERT_EQ(l.size(), 4) << "the child is never listed";
    EXPECT_EQ(s.grid.GetText(4, 0), U("総括表－１平方メートル当たり標準価格　"));
    EXPECT_TRUE(l[0].startsWith(U("\"標準宅地番号\",\"総括表－所在及び地番\",\"総括表－住居表示\",")));
    EXPECT_TRUE(l[0].endsWith(U(",\"対象標準宅地の鑑定評価額の決定\",\"個性率の内訳\",\"総額\",\"１平方メートル当たり価格\"")));
    // A hundred commas separate 101 columns, which also shows that no heading contains a comma.
    EXPECT_EQ(l[0].count(u','), 100);

    // Q: no approach record, a published-point record with both prices 0. Empty text cells quoted, empty number
    // cells bare; the register's area is 0.
    EXPECT_EQ(l[1], U("\"5\",\"東町一丁目1番\",\"\",,,,\"5\",\"東町一丁目1番\",0.00,\"\",,,,,,,,,,,,\"\",,,,,,,,,,,,\"\",,,,,"
                      ",,,,,,,,\"\",,,,,,,,\"\",,,,,,,,,,\"\",\"\",,,,\"\",,,,\"\",,,,\"\",,\"\",,,,,\"\",\"\","
                      "\"\",,\"\",0,0.0,\"\",0.00,\"\",0.00,\"\",0,\"\",\"\",,"));

    // P, column by column where it has data.
    struct Cell {
        int col;
        const char *text;
    } cells[] = {
        {1, "中央 12"}, {2, "東町二丁目2番"}, {3, "2-2"}, {4, "100000"}, {5, "20050000"}, {6, "100000"},
        {7, "中央 12"}, {8, "東町二丁目2番"}, {9, "200.50"}, {10, "東町三丁目"}, {11, "150.26"}, {12, "7"},
        {13, "6"}, {14, "90000"}, {15, "100.0"}, {16, "101.5"}, {17, "100.0"}, {18, "98.5"}, {19, "92000"},
        {20, "99.0"}, {21, "93000"}, {22, ""}, {33, "95000"}, {34, "西町"}, {45, "1097000"}, {46, "95000"},
        // The price macros of the comparison: case prices 1 to 3, 0 for the spare, average, comparison price.
        {47, "ａ93,000 ｂ95,000 ｃ1,097,000 予備0 平均95,000 比準95,000"},
        {48, "5000000"}, {55, "西町"}, {57, "123.4568"}, {63, "5.5"}, {64, "80000"}, {65, "no income"},
        {66, "間接法"}, {70, ""}, {79, "0.877"}, {84, "0"}, {86, "特性"},
        // The lot macros from the summary row: ＄Ｃ is the benchmark price there.
        {87, "標準100,000円"}, {88, "100000"},
        // The official point wins over the benchmark point.
        {89, "東町 3"}, {90, "120000"}, {91, "101.2"}, {92, "地価動向 1.2"}, {93, "98.50"}, {94, " \n形状 -1.5"},
        {95, "95.00"}, {96, "街路条件 -2.0\n環境条件 -3.0"}, {97, "118000"},
        {98, "鑑定100,000円、比準95,000、基準0"},
        // Rows 5 and 6 rated, 7 at 0 and 12 left out; row 5 has the factor of item row 1 of the lot's style.
        {99, "個性率\n方位 2.0\n-1.5"}, {100, "20050000"}, {101, "100000"},
    };
    // P is in row 2 because row 0 holds the headings and Q comes first. DisplayText applies the
    // decimals of the column, so 200.5 is compared as 200.50; GetText is used where the stored
    // text itself matters.
    for (const Cell &c : cells)
        EXPECT_EQ(s.grid.DisplayText(c.col, 2), U(c.text)) << c.col;

    // R: a benchmark point alone gives the prefecture mark before its number.
    EXPECT_EQ(s.grid.GetText(1, 3), U("7"));
    EXPECT_EQ(s.grid.GetText(66, 3), U("直接法"));
    EXPECT_EQ(s.grid.GetText(89, 3), U("（県）青森 5-1"));
    EXPECT_EQ(s.grid.DisplayText(90, 3), U("80000"));
    EXPECT_EQ(s.grid.DisplayText(91, 3), U("100.5"));
    EXPECT_EQ(s.grid.GetText(92, 3), U("変動 0.5"));
    // A name and its rate are joined by a space, and that space remains when both are empty. P
    // shows the same in column 94, where the empty first slot leaves a space before the line
    // break.
    EXPECT_EQ(s.grid.GetText(94, 3), U(" "));
    EXPECT_EQ(s.grid.DisplayText(97, 3), U("79000"));
    // R has no record in SI_12, and this gives an empty cell, not an error.
    EXPECT_EQ(s.grid.GetText(99, 3), U(""));
}

// Every heading of the shown list in order, and each column of the cases ｂ and ｃ and of the income and cost
// approaches read from its own field with its decimals.
TEST_F(CityReportListTest, EveryColumnHasItsHeadingAndItsField) {
    // One entry ties a grid column to the field it must come from. Values such as 99.44, shown as
    // 99.4, and 100.06, shown as 100.1, check the rounding as well.
    struct Source {
        int col;
        int file; // 5, 6 or 7: SI_05, SI_06 or SI_07
        const char *field;
        double value;
        const char *shown;
    } sources[] = {
        {23, 5, "地積2", 160.5, "160.50"},
        {24, 5, "年2", 6, "6"},
        {25, 5, "月2", 11, "11"},
        {26, 5, "取引価格2", 88000, "88000"},
        {27, 5, "事情補正2", 99.44, "99.4"},
        {28, 5, "時点修正2", 100.06, "100.1"},
        {29, 5, "建付減価2", 97, "97.0"},
        {30, 5, "標準補正2", 102.33, "102.3"},
        {31, 5, "推定価格2", 91000, "91000"},
        {32, 5, "地域格差2", 98.7, "98.7"},
        {35, 5, "地積3", 75.25, "75.25"},
        {36, 5, "年3", 5, "5"},
        {37, 5, "月3", 3, "3"},
        {38, 5, "取引価格3", 1000000, "1000000"},
        {39, 5, "事情補正3", 103, "103.0"},
        {40, 5, "時点修正3", 95.56, "95.6"},
        {41, 5, "建付減価3", 100, "100.0"},
        {42, 5, "標準補正3", 96.4, "96.4"},
        {43, 5, "推定価格3", 1050000, "1050000"},
        {44, 5, "地域格差3", 104.5, "104.5"},
        {49, 6, "直総費用", 1200000, "1200000"},
        {50, 6, "直純収益", 3800000, "3800000"},
        {51, 6, "直建物純収益", 2500000, "2500000"},
        {52, 6, "直画地純収益", 1300000, "1300000"},
        {53, 6, "直純収益総額", 1250000, "1250000"},
        {54, 6, "直純収益単価", 6234, "6234"},
        {56, 6, "間純収益", 5100, "5100"},
        {58, 6, "間事情補正", 100, "100.0"},
        {59, 6, "間時点修正", 101.2, "101.2"},
        {60, 6, "間標準化補正", 99.1, "99.1"},
        {61, 6, "間地域格差", 102.4, "102.4"},
        {62, 6, "間画地純収益", 5300, "5300"},
        {67, 7, "素地取得原価", 40000, "40000"},
        {68, 7, "素地事情補正", 100, "100.0"},
        {69, 7, "素地時点修正", 102.3, "102.3"},
        {71, 7, "造成工事費", 8000, "8000"},
        {72, 7, "造成標準化補正", 98.2, "98.2"},
        {73, 7, "造成時点修正", 101.4, "101.4"},
        {75, 7, "付帯費用", 1500, "1500"},
        {76, 7, "付帯標準化補正", 99.6, "99.6"},
        {77, 7, "付帯時点修正", 100.8, "100.8"},
        {81, 7, "地域格差", 97.3, "97.3"},
        {82, 7, "再調達原価", 52000, "52000"},
        {83, 7, "熟成度修正", 103.1, "103.1"},
    };
    // P already has a record in each of the three files, so this relies on put adding a field to
    // the stored record. The values must all end up in row 2 together, next to those from SetUp.
    for (const Source &src : sources) {
        const QVariantMap values{{U(src.field), src.value}};
        if (src.file == 5)
            put("SI_05.mdb", CreateDb_SI_05, P, values);
        else if (src.file == 6)
            put("SI_06.mdb", CreateDb_SI_06, P, values);
        else
            put("SI_07.mdb", CreateDb_SI_07, P, values);
    }
    CityListSession &s = session();
    ASSERT_TRUE(Hyoukasho(s));
    const char *const kHeadings[] = {
        "標準宅地番号",
        "総括表－所在及び地番",
        "総括表－住居表示",
        "総括表－１平方メートル当たり標準価格　",
        "総括表－鑑定評価額総額",
        "総括表－１平方メートル当たり鑑定評価",
        "標準宅地価格評価の内訳－標準宅地番号",
        "標準宅地価格評価の内訳－所在及び地番",
        "標準宅地価格評価の内訳－地積",
        "取引事例比較法ａ－所在",
        "取引事例比較法ａ－地積",
        "取引事例比較法ａ－取引時点年",
        "取引事例比較法ａ－取引時点月",
        "取引事例比較法ａ－取引価格",
        "取引事例比較法ａ－事情補正",
        "取引事例比較法ａ－時点修正",
        "取引事例比較法ａ－建付原価の補正",
        "取引事例比較法ａ－事例地の個別的要因の標準化補正",
        "取引事例比較法ａ－価格１",
        "取引事例比較法ａ－地域格差",
        "取引事例比較法ａ－価格２",
        "取引事例比較法ｂ－所在",
        "取引事例比較法ｂ－地積",
        "取引事例比較法ｂ－取引時点年",
        "取引事例比較法ｂ－取引時点月",
        "取引事例比較法ｂ－取引価格",
        "取引事例比較法ｂ－事情補正",
        "取引事例比較法ｂ－時点修正",
        "取引事例比較法ｂ－建付原価の補正",
        "取引事例比較法ｂ－事例地の個別的要因の標準化補正",
        "取引事例比較法ｂ－価格１",
        "取引事例比較法ｂ－地域格差",
        "取引事例比較法ｂ－価格２",
        "取引事例比較法ｃ－所在",
        "取引事例比較法ｃ－地積",
        "取引事例比較法ｃ－取引時点年",
        "取引事例比較法ｃ－取引時点月",
        "取引事例比較法ｃ－取引価格",
        "取引事例比較法ｃ－事情補正",
        "取引事例比較法ｃ－時点修正",
        "取引事例比較法ｃ－建付原価の補正",
        "取引事例比較法ｃ－事例地の個別的要因の標準化補正",
        "取引事例比較法ｃ－価格１",
        "取引事例比較法ｃ－地域格差",
        "取引事例比較法ｃ－価格２",
        "比準価格",
        "比準価格決定の理由の要旨",
        "総収益",
        "総費用",
        "純収益",
        "建物に帰属する純収益",
        "標準的画地の純収益（直）",
        "未収入期間修正後の標準的画地の純収益（円）",
        "未収入期間修正後の標準的画地の純収益（円／ｍ2）",
        "所在",
        "事例地に帰属する純収益",
        "未収入期間修正後の純収益",
        "事情補正",
        "時点修正（間）",
        "事例地の個別的要因の標準化補正",
        "地域格差（間）",
        "標準的画地の純収益（間）",
        "還元利回り",
        "収益価格",
        "収益価格を求めることができなかった場合にはその理由",
        "区分",
        "素地の取得原価",
        "素地事情補正",
        "素地時点修正",
        "式１",
        "造成工事費",
        "造成事情補正及び標準化補正",
        "造成時点修正",
        "式2",
        "付帯費用",
        "事情補正及び標準化補正",
        "付帯時点修正",
        "式3",
        "有効宅地化率補正",
        "式4",
        "地域格差（収益）",
        "再調達原価",
        "熟成度修正",
        "積算価格",
        "積算価格を求めることができなかった場合にはその理由",
        "市場の特性",
        "試算価格の調整と標準価格の査定",
        "１平方メートル当たり標準価格",
        "標（基）準地番号",
        "公示価格、基準価格",
        "時点修正",
        "時点修正補正項目、補正率の内訳",
        "個別的要因の標準化補正",
        "標準化補正項目、補正率の内訳",
        "地域格差",
        "地域格差補正項目、補正率の内訳",
        "規（比）準価格",
        "対象標準宅地の鑑定評価額の決定",
        "個性率の内訳",
        "総額",
        "１平方メートル当たり価格",
    };
    // This must stop the test on a mismatch, because the loop below indexes the array up to 100.
    ASSERT_EQ(std::size(kHeadings), 101u);
    for (int c = 1; c <= 101; ++c)
        EXPECT_EQ(s.grid.GetText(c, 0), U(kHeadings[c - 1])) << c;
    for (const Source &src : sources)
        EXPECT_EQ(s.grid.DisplayText(src.col, 2), U(src.shown)) << src.col << " " << src.field;
    // These are the columns 式2, 式3 and 式4, which stay empty even when the cost fields around them
    // are filled. The first test checks the same for 式１ in column 70.
    for (int col : {74, 78, 80})
        EXPECT_EQ(s.grid.GetText(col, 2), QString()) << col;
}

TEST_F(CityReportListTest, FactorNamesNeedTheFactorItemsAndTheRowsNeedTheIndividualityFile) {
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_YOU_2.MDB")));
    // With the three options off, the address loses the town name: 二丁目2番 instead of 東町二丁目2番.
    CityListSession &s = session({false, false, false});
    ASSERT_TRUE(Hyoukasho(s));
    EXPECT_EQ(s.grid.GetText(2, 2), U("二丁目2番"));
    EXPECT_EQ(s.grid.GetText(99, 2), U("個性率\n2.0\n-1.5")) << "the rates alone";

    ASSERT_TRUE(QFile::remove(LotFilePath("SI_12.mdb")));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("「評価書」を作成できませんでした。一覧は空のままです。"));
        // The result is true although the list could not be made. The caller learns of it from the
        // box and the empty grid, unlike the refusal in the next test, which returns false.
        ASSERT_TRUE(Hyoukasho(s));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.grid.MaxRows(), 0) << "its record table is joined in the query";
    // The columns are set up even though no row could be read.
    EXPECT_EQ(s.grid.MaxCols(), 101);
}

TEST_F(CityReportListTest, MissingRequiredDatabaseRefusesWithoutTouchingTheGrid) {
    CityListSession &s = session();
    ASSERT_TRUE(Hyoukasho(s));
    // The list is built once before the loop, so there is something to lose. A removed file stays
    // removed, and the second pass therefore runs with both gone.
    for (const char *file : {"SI_07.mdb", "SI_00.mdb"}) {
        ASSERT_TRUE(QFile::remove(LotFilePath(file)));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("必要なデータが入力されていません"));
        EXPECT_FALSE(Hyoukasho(s)) << file;
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().front().title, U("データ不足"));
        // The three rows of the first build are still there, so the check for the files comes
        // before the grid is cleared.
        EXPECT_EQ(s.grid.MaxRows(), 3);
    }
}

} // namespace city_report_list_test
} // namespace doza
