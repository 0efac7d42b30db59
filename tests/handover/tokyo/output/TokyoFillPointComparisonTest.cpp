/*
 * Checks the columns that compare a lot with its official and benchmark points: prices, point
 * numbers, correction sentences, factor rates and report texts. SetUp writes the lot's files
 * except SI_08.MDB, whose point data the tests supply themselves. They add factor rows where
 * needed, mark columns 109 to 194, and fill the row through run. What is still marked afterwards
 * was not written, which separates a column left alone from one set to zero or to an empty text.
 */
#include <gtest/gtest.h>

#include "common/PrintFormat.h"
#include "handover/tokyo/output/TokyoFactorTexts.h"
#include "handover/tokyo/output/TokyoFillFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/AttachedFiles.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"

namespace doza {
namespace {

using test::InsertRow;

class TokyoFillPointComparisonTest : public test::TokyoFillFixture {
protected:
    void SetUp() override {
        TokyoFillFixture::SetUp();
        const LotKey k = tokyoLot();
        put("SI_04.MDB", CreateDb_SI_04, k, {{"親", 1}});
        put("SI_101_H.MDB", CreateWardRegister, k, {{"用途区分", U("住宅")}, {"地積", 150.5}});
        put("SI_00.MDB", CreateDb_SI_00, k, {{"個性率", 98.5}, {"標準価格", 1000000}, {"採用比準表名", U("T")}});
        put("SI_09.MDB", CreateDb_SI_09, k,
            {{"市場の特性", U("一行目\r\n二行目  ")},
             {"標準価格文章", U("価格は＄Ｈ円\n地積＄Ｍ")},
             {"鑑定価格文章", U("")}});
        // These rates come out with one decimal, a half going away from zero: -0.25 is expected as
        // -0.3 in column 181.
        put("SI_12.MDB", CreateDb_SI_12, k,
            {{"主税局街路", -1.5}, {"主税局交通", 2}, {"主税局環境", 0}, {"主税局行政", 0.5}, {"主税局その他", -0.25}});
        // The area-factor set of the lot's table and the individual-factor set of the work file's style.
        setRow(U("住宅"), U("T"), 0, U("10"));
        // Row 5 of set T names the item for row 5 of the lot's area-factor grid, so the 2.0 that
        // officialPoint stores there becomes 街路条件,幅員,2.0 in column 123.
        setRow(U("住宅"), U("T"), 5, U("道路幅員"));
        // Row 0 holds the item count, here 3, and row 2 names item 2. Items 1 and 3 get no row,
        // which lets a test meet a factor whose item has no name.
        CreateDb_SI_YOU_2(LotFilePath("SI_YOU_2.MDB"));
        for (const auto &[no, item] : {std::pair<double, const char *>{0, "3"}, {2, "形状"}})
            InsertRow("SI_YOU_2.MDB", "サブテーブル1",
                      {{"用途区域", U("住宅")}, {"書式名", U("2027標準")}, {"行番号", no}, {"要因項目", U(item)}});
    }
    // Gives the lot an official point with a price, and a benchmark point that has a name, a
    // number and a year but no price.
    void officialPoint() {
        put("SI_08.MDB", CreateDb_SI_08, tokyoLot(),
            {{"公番号", U("千代田")},
             {"公番号１", 5},
             {"公番号２", 1},
             {"公年", 6},
             {"公月", 1},
             {"公価格１", 2000000},
             {"公時点", 101.5},
             {"公標準化", 98},
             {"公地域格差", 100},
             {"公価格２", 1990000},
             {"公時点内訳1", U("令和５年１月～令和６年１月  ")},
             {"公時点格差1", 1.5},
             {"公時点内訳2", U("令和６年１月～令和６年７月")},
             {"公時点格差2", 0},
             {"公標準化条件1", U("画地")},
             {"公標準化内訳1", U("方位")},
             {"公標準化格差1", -2},
             {"公標準化条件2", U("街路")},
             {"公標準化内訳2", U("道路幅員")},
             {"公標準化格差2", 1},
             // A benchmark point without a price counts as none.
             {"基番号", U("中央")},
             {"基番号１", 3},
             {"基年", 5},
             {"基時点", 100.5}});
        areaCell("SI_08.MDB", 33, 5, 2.0);
    }
    // Adds a factor row to the lot. Row 15 is the total, rows from 101 carry their own group and
    // text, and rows from 5 are items numbered by the row less 4, so row 6 takes its name from
    // item 2.
    void factorRow(int no, const QString &group, const QString &data, double rate) {
        const LotKey k = tokyoLot();
        InsertRow("SI_12.MDB", "サブテーブル１",
                  {{"行番号", double(no)}, {"標準データ１", group}, {"対象データ１", data}, {"対象格差率１", rate}},
                  &k);
    }
    // The links last as long as the scope in this call, and the results stay in the grid. 111 is
    // the grid column of format column 109, since the fixture's accessors add 2.
    void run() {
        AttachScope scope(temp);
        ASSERT_TRUE(AttachTokyoLinks(scope, *fill, {"si00m", "si04m", "si08m", "si09m", "si_hm", "si12m"}));
        FillColumns_PointComparison(*fill, 111, 1, tokyoLot());
    }
};

TEST_F(TokyoFillPointComparisonTest, OfficialPointSentencesAndLotFactors) {
    officialPoint();
    // The total is written as its distance from 100: 97 gives -3 in column 179.
    factorRow(15, QString(), QString(), 97);
    factorRow(101, U("環境"), U("騒音"), -1);
    factorRow(6, QString(), U("不整形  "), -5);
    factorRow(7, QString(), U("狭い"), 0); // a zero rate is never written
    mark(109, 194);
    run();

    // A sentence holds condition, item and rate. 道路幅員 has a short form, 幅員, while 方位 has none
    // under 画地 and goes into その他(). In column 116 a zero rate is left out but its period stays.
    const std::pair<int, const char *> texts[] = {
        {109, "千代田"},
        {110, "5001"},
        {116, "令和５年１月～令和６年１月 1.5@cl@令和６年１月～令和６年７月 @cl@"},
        {117, "画地条件,その他(方位),-2.0"},
        {118, "街路条件,幅員,1.0"},
        {119, ",,0.0"},
        {122, ",,0.0"},
        {123, "街路条件,幅員,2.0"}, // the lot's table T
        {124, ",,0.0"},
        {134, ",,0.0"},
        {135, "06"},
        {136, "01"},
        {137, "00"},
        {138, "00"},
        {141, ""},
        {142, "0000"},
        {148, ""},
        {149, ",,0.0"},
        {154, ",,0.0"},
        {155, ",,0.0"},
        {166, ",,0.0"},
        {173, "一行目@cl@二行目"},
        {182, "環境条件,その他(騒音),-1.0"},
        {183, "画地条件,形状,-5.0"}, // item 2 of the style's set, the lot's data
        {184, ",,0.0"},
        {187, ",,0.0"},
        {194, ""},
    };
    for (const auto &[col, value] : texts)
        EXPECT_EQ(text(col), U(value)) << col;
    // ＄Ｈ stands for the standard price and ＄Ｍ for the lot's area; line breaks become @cl@.
    EXPECT_EQ(text(174), U("価格は1,000,000円@cl@地積") + AreaText(150.5));
    const std::pair<int, double> numbers[] = {{111, 2000000}, {112, 101.5}, {113, 98}, {114, 100},  {115, 1990000},
                                              {143, 0},       {144, 0},     {147, 0},  {175, 98.5}, {176, -1.5},
                                              {177, 2},       {178, 0},     {179, -3}, {180, 0.5},  {181, -0.3}};
    for (const auto &[col, value] : numbers)
        EXPECT_NEAR(number(col), value, 1e-9) << col;
    EXPECT_EQ(fill->grid.Spd->TypeFloatDecimalPlaces(112 + 2, 1), 1);
    for (int col : {139, 140, 167, 168, 169, 170, 171, 172, 188, 193})
        EXPECT_EQ(text(col), U("未")) << col;
}

TEST_F(TokyoFillPointComparisonTest, BenchmarkOnlyAndTheFirstSixFactors) {
    put("SI_08.MDB", CreateDb_SI_08, tokyoLot(),
        {{"基番号", U("中央")},
         {"基番号１", 0},
         {"基番号２", 3},
         {"基価格１", 800000},
         {"基月", 7},
         {"公番号", U("千代田")}});
    factorRow(15, QString(), QString(), 100);
    for (int r = 101; r <= 104; ++r)
        factorRow(r, QString(), U("要因%1").arg(r), r - 100);
    // With rows 101 to 104 this makes seven rates for the six columns 182 to 187. Row 7 comes last
    // and finds no place.
    for (int r = 5; r <= 7; ++r)
        factorRow(r, QString(), QString(), -double(r));
    mark(109, 194);
    run();
    EXPECT_EQ(text(109), U("未")); // no official point: its name and number are left alone
    EXPECT_EQ(text(110), U("未"));
    // The price is written as 0 over the marked 99, although the name beside it is left alone.
    EXPECT_EQ(number(111), 0);
    EXPECT_EQ(text(116), "");
    EXPECT_EQ(text(117), kTokyoNoFactorText);
    EXPECT_EQ(text(135), "00");
    EXPECT_EQ(text(141), U("中央"));
    EXPECT_EQ(text(142), "003");
    EXPECT_EQ(number(143), 800000);
    EXPECT_EQ(text(138), "07");
    EXPECT_EQ(number(179), 0);
    // Rows 101 to 106 first (an empty group is その他条件), then the item rows, six in all.
    EXPECT_EQ(text(182), U("その他条件,その他(要因101),1.0"));
    EXPECT_EQ(text(185), U("その他条件,その他(要因104),4.0"));
    EXPECT_EQ(text(186), U("その他条件,その他(),-5.0")); // item 1 is not in the style's set
    EXPECT_EQ(text(187), U("画地条件,形状,-6.0"));
}

TEST_F(TokyoFillPointComparisonTest, NothingWithoutTheLotOrItsFactorFile) {
    officialPoint();
    mark(109, 194);
    {
        AttachScope scope(temp);
        ASSERT_TRUE(AttachTokyoLinks(scope, *fill, {"si00m", "si04m", "si08m", "si09m", "si_hm", "si12m"}));
        // Lot 1-8 has no rows in the files, as SetUp and officialPoint write for lot 1-7.
        FillColumns_PointComparison(*fill, 111, 1, LotKey{101, U("千代田区"), U("千代田"), 1, 8});
    }
    for (int col : {109, 117, 123, 182, 194})
        EXPECT_EQ(text(col), U("未")) << col;
    EXPECT_EQ(number(111), 99);
    EXPECT_EQ(number(175), 99);

    // The factor file missing: the user is told which, and nothing is written.
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_12.MDB")));
    MsgBoxResponder boxes;
    // Expects a box that mentions the file and answers it with OK; allAnswered below then confirms
    // that it appeared.
    boxes.answer(vbOK, U("SI_12.MDB"));
    {
        AttachScope scope(temp);
        ASSERT_TRUE(AttachTokyoLinks(scope, *fill, {"si00m", "si04m", "si08m", "si09m", "si_hm"}));
        FillColumns_PointComparison(*fill, 111, 1, tokyoLot());
    }
    EXPECT_TRUE(boxes.allAnswered());
    // The marks still date from before the first fill, so they cover both passes.
    for (int col : {109, 117, 123, 182, 194})
        EXPECT_EQ(text(col), U("未")) << col;
    EXPECT_EQ(number(111), 99);
    EXPECT_EQ(number(175), 99);
}

// The benchmark point's number parts come as texts, empty when 0; the official point's as stored.
TEST_F(TokyoFillPointComparisonTest, PointNumbersOfBothPoints) {
    // The second part is padded to three digits, so 5 and 1 give 5001 for both points. A zero part
    // is written for the official point and dropped for the benchmark: 5 and 0 give 5000 against
    // 5.
    const struct {
        double no1, no2;
        const char *official, *benchmark;
    } cases[] = {{0, 3, "0003", "003"}, {5, 0, "5000", "5"}, {5, 1, "5001", "5001"}, {0, 0, "0000", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.benchmark);
        // Both prices are set because a point without one counts as absent.
        put("SI_08.MDB", CreateDb_SI_08, tokyoLot(),
            {{"公番号１", c.no1}, {"公番号２", c.no2}, {"公価格１", 1000}, {"基番号１", c.no1}, {"基番号２", c.no2},
             {"基価格１", 1000}});
        mark(109, 194);
        run();
        EXPECT_EQ(text(110), U(c.official));
        EXPECT_EQ(text(142), U(c.benchmark));
    }
}

TEST_F(TokyoFillPointComparisonTest, LotWithoutFactorRowsOrPoints) {
    // A year and a name without prices make no point, so column 135 must be 00 in spite of 公年 6.
    put("SI_08.MDB", CreateDb_SI_08, tokyoLot(), {{"公年", 6}, {"基番号", U("中央")}});
    mark(109, 194);
    run();
    EXPECT_EQ(number(179), 0); // no total row
    EXPECT_EQ(fill->grid.Spd->TypeFloatDecimalPlaces(179 + 2, 1), 1);
    for (int col = 182; col <= 187; ++col)
        EXPECT_EQ(text(col), kTokyoNoFactorText) << col;
    EXPECT_EQ(text(109), U("未"));
    EXPECT_EQ(text(141), U(""));
    // An absent benchmark gives 0000, whereas one with a price and two zero number parts gives an
    // empty text.
    EXPECT_EQ(text(142), "0000");
    EXPECT_EQ(text(148), "");
    for (int col : {135, 136, 137, 138})
        EXPECT_EQ(text(col), "00") << col;
}

} // namespace
} // namespace doza
