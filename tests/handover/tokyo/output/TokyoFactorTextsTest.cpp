/*
 * Checks the path from a stored rate to the text "group,item,rate": first the pure functions that
 * name an item, format a rate and split the text again, then the fillers that read whole lots. The
 * fixture stores a ward register, and each test adds item rows with setRow and comparison cells
 * with areaCell before it fills. FillColumns_AreaFactor combines both sources into twelve columns
 * and moves the caller's column on. Columns are marked 未 before a fill, so a column the filler
 * skipped can be told from one it wrote as "no factor".
 */
#include <gtest/gtest.h>

#include "common/SettingsRecord.h"
#include "handover/tokyo/output/TokyoFactorTexts.h"
#include "handover/tokyo/output/TokyoFillFixture.h"
#include "reports/output/AttachedFiles.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {
namespace {

using test::InsertRow;

// The name depends on the group, the item and the data together. In 画地条件 the item 方位 with data 南東
// gives 方位：南東, while without data it falls to その他(方位). In 街路条件 an empty item lets the data speak,
// so セットバック becomes the name. An unknown group gives an empty name, even for an item known
// elsewhere.
TEST(TokyoFactorTexts, ItemNamesOfTheFile) {
    struct Case {
        const char *group, *item, *data, *name;
    } cases[] = {
        {"画地条件", "方位", "南東", "方位：南東"},
        {"画地条件", "方位", "", "その他(方位)"},
        {"画地条件", "接面関係", "角地", "角地"},
        {"画地条件", "接面", "", ""},
        {"画地条件", "二方", "", "二方路"},
        {"画地条件", "形状", "不整形", "形状"},
        {"画地条件", "", "北", "その他(北)"},
        {"街路条件", "その他", "", "その他(その他)"},
        {"街路条件", "その他", "騒音", "その他(騒音)"},
        {"街路条件", "", "セットバック", "セットバック"},
        {"街路条件", "", "", "その他()"},
        {"街路条件", "道路幅員", "", "幅員"},
        {"街路条件", "系統･連続性", "", "系統・連続性"},
        {"交通・接近条件", "最寄り駅への距離", "", "最寄り駅への接近性"},
        {"交通・接近条件", "商業中心への接近性(商)", "", "商業施設への接近性"},
        {"環境条件", "都市ガス", "", "供給処理施設の状態"},
        {"環境条件", "繁華性の程度", "", "繁華性の程度"},
        {"環境条件", "騒音", "", "その他(騒音)"},
        {"行政的条件", "指定建ぺい率", "", "建蔽率"},
        {"行政的条件", "基準容積率", "", "容積率"},
        {"行政的条件", "幅員", "", "その他(幅員)"}, // an item of another group
        {"その他条件", "市場性", "", "市場性"},
        {"その他条件", "騒音", "", "その他(騒音)"},
        {"", "幅員", "", ""},
        {"交通条件", "幅員", "", ""}, // not a canonical group
    };
    for (const Case &c : cases)
        EXPECT_EQ(TokyoKomokuName(U(c.group), U(c.item), U(c.data)), U(c.name)) << c.group << " " << c.item;

    // Each accepted name adds 1, so 21 means that all 21 names passed. A failure shows the count
    // but not which name was refused.
    int kakuchi = 0;
    for (const char *name :
         {"規模",     "間口・奥行の関係", "形状",     "方位：北",   "方位：北東",   "方位：東", "方位：南東",
          "方位：南", "方位：南西",       "方位：西", "方位：北西", "高低差",       "角地",     "準角地",
          "二方路",   "三方路",           "四方路",   "中間画地",   "セットバック", "間口狭小", "奥行長大"})
        kakuchi += IsKakuchiKomoku(U(name));
    EXPECT_EQ(kakuchi, 21);
    // The direction has to be part of the name: 方位：北 is accepted above, the bare 方位 is not.
    EXPECT_FALSE(IsKakuchiKomoku(U("方位")));
    EXPECT_FALSE(IsKakuchiKomoku(U("準角")));
}

// Rates carry one decimal and halves round away from zero here: 1.25 is exact in binary and still
// gives 1.3, where rounding half to even would give 1.2.
TEST(TokyoFactorTexts, TextFormRowGroupsAndSplit) {
    EXPECT_EQ(TokyoFactorText(U("画地条件"), U("形状"), -5), U("画地条件,形状,-5.0"));
    EXPECT_EQ(TokyoFactorText(QString(), QString(), 0), kTokyoNoFactorText);
    EXPECT_EQ(TokyoFactorRateText(3), "3.0");
    EXPECT_EQ(TokyoFactorRateText(1.25), "1.3");
    EXPECT_EQ(TokyoFactorRateText(-0.5), "-0.5");

    // The split goes by the commas, so the brackets inside the item stay with it. A text with no
    // comma yields a group and an empty rate instead of failing.
    const TokyoFactorParts p = SplitTokyoFactorText(U("街路条件,その他(騒音),1.5"));
    EXPECT_EQ(p.group, U("街路条件"));
    EXPECT_EQ(p.item, U("その他(騒音)"));
    EXPECT_EQ(p.rate, "1.5");
    EXPECT_EQ(SplitTokyoFactorText(U("画地条件")).rate, "");

    // The rows sit at the edges of the groups: 4 to 18 is 街路条件, 19 is a gap, 20 to 35 is 交通・接近条件,
    // and so on. Rows in a gap, before 4 or after 83 have no group name.
    const std::pair<int, const char *> rows[] = {{1, ""},
                                                 {3, ""},
                                                 {4, "街路条件"},
                                                 {18, "街路条件"},
                                                 {19, ""},
                                                 {20, "交通・接近条件"},
                                                 {35, "交通・接近条件"},
                                                 {36, ""},
                                                 {37, "環境条件"},
                                                 {55, ""},
                                                 {56, "行政的条件"},
                                                 {72, "行政的条件"},
                                                 {73, ""},
                                                 {74, "その他条件"},
                                                 {83, "その他条件"},
                                                 {84, ""}};
    for (const auto &[row, name] : rows)
        EXPECT_EQ(Get_RowConditionName(row), U(name)) << row;
}

class TokyoAreaFactorTest : public test::TokyoFillFixture {
protected:
    void SetUp() override {
        TokyoFillFixture::SetUp();
        // The use 住宅 is the one under which the tests store their item rows.
        // FillColumns_AreaFactor is handed neither a use nor a table name.
        put(U("SI_101_H.MDB"), CreateWardRegister, tokyoLot(), {{U("用途区分"), U("住宅")}});
    }
};

TEST_F(TokyoAreaFactorTest, ItemRowsOfTheSet) {
    // Under style 3 the stored 営業の種別(商) of row 42 is read back as 地域の種別(商). The benchmark test
    // below uses style 1 and expects the change in the other direction.
    gtSettings().SummaryStyleNo = 3;
    setRow(U("住宅"), U("T"), 0, U("45"));
    setRow(U("住宅"), U("T"), 5, U("道路幅員"));
    setRow(U("住宅"), U("T"), 9, U("その他"), U("騒音")); // a free-name row takes the typed name
    setRow(U("住宅"), U("T"), 42, U("営業の種別(商)"));
    // Row 6 exists under table U alone, so a load of table T must not pick it up.
    setRow(U("住宅"), U("U"), 6, U("別の表"));
    CreateDb_SI_HJN(LotFilePath(U("SI_HJN.MDB")));
    // This row carries no row number: use, table, condition and item name tie it to row 5, whose
    // category comes back as 2.
    InsertRow(U("SI_HJN.MDB"), "主テーブル",
              {{"用途区域", U("住宅")},
               {"比準表名", U("T")},
               {"条件", U("街路条件")},
               {"項目名", U("道路幅員")},
               {"カテゴリー", 2.0}});

    FactorItemArrays items;
    items.gaszYouHikakuKomoku[6] = U("前の行");
    Set_Hijunkomoku(items, fill->workPath, U("住宅"), U("T"));
    EXPECT_EQ(items.gaszYouJoken[5], U("街路条件"));
    EXPECT_EQ(items.gaszYouHikakuKomoku[5], U("道路幅員"));
    EXPECT_EQ(items.gaszYouHikakuHouhou[5], U("相乗"));
    EXPECT_EQ(items.gaFactorItemCategory[5], 2);
    EXPECT_EQ(items.gaszYouHikakuKomoku[9], U("騒音"));
    EXPECT_EQ(items.gaszYouJoken[42], U("環境条件"));
    EXPECT_EQ(items.gaszYouHikakuKomoku[42], U("地域の種別(商)"));
    EXPECT_EQ(items.gaszYouHikakuKomoku[6], U("")); // emptied, and not of this set

    // Without the file every row is empty.
    Set_Hijunkomoku(items, fill->workPath + U("none/"), U("住宅"), U("T"));
    // The arrays still held 道路幅員 from the first load, so this shows that they are cleared even
    // when there is nothing to read.
    EXPECT_EQ(items.gaszYouHikakuKomoku[5], U(""));
}

TEST_F(TokyoAreaFactorTest, TwelveColumnsOfOneComparison) {
    // The lot's adopted table names the set.
    put(U("SI_00.MDB"), CreateDb_SI_00, tokyoLot(), {{U("採用比準表名"), U("T")}});
    setRow(U("住宅"), U("T"), 0, U("30"));
    setRow(U("住宅"), U("T"), 5, U("道路幅員"));
    setRow(U("住宅"), U("T"), 9, U("その他"), U("騒音"));
    setRow(U("住宅"), U("T"), 21, U("最寄り駅への距離"));
    put(U("SI_05.MDB"), CreateDb_SI_05, tokyoLot(), {});
    put(U("SI_04.MDB"), CreateDb_SI_04, tokyoLot(), {});
    // Case a (columns 4 and 5): three rated rows, a zero rate, a heading and a row past the grid.
    areaCell(U("SI_05.MDB"), 5, 21, 1.5);
    // Row 5 is stored after row 21 but comes out first, in column 277: the factors follow the row
    // number, not the order of storage.
    areaCell(U("SI_05.MDB"), 5, 5, -2.0);
    areaCell(U("SI_05.MDB"), 4, 5, U("4.0m"));
    areaCell(U("SI_05.MDB"), 5, 9, 1.5);
    areaCell(U("SI_05.MDB"), 5, 6, 0.0);
    areaCell(U("SI_05.MDB"), 4, 6, U("舗装"));
    areaCell(U("SI_05.MDB"), 5, 19, 5.0);
    areaCell(U("SI_05.MDB"), 5, 90, 1.0);
    // Case b: thirteen rated rows.
    for (int r = 37; r <= 49; ++r)
        areaCell(U("SI_05.MDB"), 9, r, double(r));

    // Read with the files attached, as the output runs, and opened, as without the links.
    for (bool attached : {true, false}) {
        SCOPED_TRACE(attached);
        AttachScope scope(temp);
        if (attached)
            ASSERT_TRUE(AttachTokyoLinks(scope, *fill, {"si04m", "si05m", "si_hm", "si00m"}));
        // Marked again in each pass. Otherwise the second pass could succeed on the texts that the
        // first one left behind.
        mark(269, 346);
        // The first text goes one column before the number passed: 278 fills columns 277 to 288
        // and returns as 290, one past the next free column, ready for a further call.
        int col = 278;
        FillColumns_AreaFactor(*fill, tokyoLot(), 1, col, 1);
        EXPECT_EQ(col, 290);
        EXPECT_EQ(text(277), U("街路条件,幅員,-2.0"));
        EXPECT_EQ(text(278), U("街路条件,その他(騒音),1.5"));
        EXPECT_EQ(text(279), U("交通・接近条件,最寄り駅への接近性,1.5"));
        for (int c = 280; c <= 288; ++c)
            EXPECT_EQ(text(c), kTokyoNoFactorText) << c;
        EXPECT_EQ(text(276), U("未"));
        EXPECT_EQ(text(289), U("未"));

        col = 304;
        FillColumns_AreaFactor(*fill, tokyoLot(), 2, col, 1);
        EXPECT_EQ(col, 316);
        EXPECT_EQ(text(303), U(",,37.0")); // no item set for these rows: the rates alone
        // Twelve columns take the rates of rows 37 to 48, so column 314 (303 + 11) holds 48.0. The
        // thirteenth rate, 49, is dropped and column 315 keeps its mark.
        EXPECT_EQ(text(314), U(",,48.0"));
        EXPECT_EQ(text(315), U("未"));

        // No comparison of that kind, and no lot in the database: nothing written, the block still passed.
        for (int kind : {5, 3}) {
            col = 330;
            FillColumns_AreaFactor(*fill, LotKey{101, U("千代田区"), U("千代田"), 9, 9}, kind, col, 1);
            // The column moves by twelve even when nothing is written. If it stood still, whatever
            // is filled next would land twelve columns too early.
            EXPECT_EQ(col, 342);
            EXPECT_EQ(text(329), U("未"));
        }
    }
}

TEST_F(TokyoAreaFactorTest, BenchmarkPointUnderTheWorkFilesStyleWithoutAnAdoptedTable) {
    gtSettings().SummaryStyleNo = 1;
    put(U("SI_00.MDB"), CreateDb_SI_00, tokyoLot(), {{U("採用比準表名"), U("")}});
    put(U("SI_08.MDB"), CreateDb_SI_08, tokyoLot(), {});
    put(U("SI_04.MDB"), CreateDb_SI_04, tokyoLot(), {});
    // Both sets have a row 42 with different items. The adopted table name is empty, so the names
    // must come from 2027標準; had T been read, the item would be based on 居住環境.
    setRow(U("住宅"), U("2027標準"), 0, U("45"));
    setRow(U("住宅"), U("2027標準"), 42, U("地域の種別(商)"));
    setRow(U("住宅"), U("T"), 0, U("45"));
    setRow(U("住宅"), U("T"), 42, U("居住環境"));
    // The benchmark point's columns 36 and 37; the official point's 32 and 33 are not read for it.
    areaCell(U("SI_08.MDB"), 37, 42, -4.0);
    // If this cell were read, its rate of 2.0 would show up in column 156, which is expected to
    // hold the no-factor text.
    areaCell(U("SI_08.MDB"), 33, 43, 2.0);
    AttachScope scope(temp);
    ASSERT_TRUE(AttachTokyoLinks(scope, *fill, {"si04m", "si08m", "si_hm", "si00m"}));
    mark(155, 166);
    int col = 155 + 1;
    FillColumns_AreaFactor(*fill, tokyoLot(), 9, col, 1);
    EXPECT_EQ(col, 168);
    // Report formats other than 3 and 6 name the item 営業の種別(商), which the file does not know.
    EXPECT_EQ(text(155), U("環境条件,その他(営業の種別(商)),-4.0"));
    for (int c = 156; c <= 166; ++c)
        EXPECT_EQ(text(c), kTokyoNoFactorText) << c;
}

} // namespace
} // namespace doza
