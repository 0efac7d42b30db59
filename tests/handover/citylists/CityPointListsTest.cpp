/*
 * Builds the lists of official and benchmark land prices and checks their headings, composed cells
 * and row selection. A list function reads the session's work file and options, joins the lot's
 * replacement form, point prices and register row, and on success replaces the session's label and
 * grid. When a needed file is absent it shows a message box, returns false and leaves the former
 * list in place.
 */
#include <gtest/gtest.h>

#include "CityListFixture.h"
#include "handover/citylists/CityPointLists.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

namespace doza {
namespace city_point_lists_test {

class CityPointListsTest : public test::CityListFixture {
protected:
    void SetUp() override {
        CityListFixture::SetUp();
        reg(both, {{"所在地番", "一丁目1番"}});
        reg(bench, {{"所在地番", "二丁目2番"}});
        // This lot has prices of both kinds, the 公 fields for the official point and the 基 fields
        // for the benchmark. Correction items 1 and 3 are filled and 2 is not, which tests the gap
        // between them.
        points(both, {{"公番号", "東町"}, {"公番号１", 1}, {"公価格１", 100000}, {"公時点", 101.5}, {"公標準化", 98.5},
                      {"公価格２", 101523}, {"公標準化内訳1", "方位"}, {"公標準化格差1", 2}, {"公標準化内訳3", "道路"},
                      {"公標準化格差3", -3.25}, {"基番号", "東町"}, {"基番号１", 5}, {"基番号２", 1},
                      {"基価格１", 90000}, {"基標準化", 100}, {"基価格２", 90000}, {"基標準化内訳2", "形状"},
                      {"基標準化格差2", 3}});
        // With a benchmark price only, this lot belongs in the benchmark list and must stay out of
        // the official ones.
        points(bench, {{"基番号", "青森"}, {"基番号１", 5}, {"基番号２", 1}, {"基価格１", 50000}});
        // A point row without a price does not qualify a lot, and the lot called missing has no
        // point row at all. All four have a replacement form, so the form alone does not bring a
        // lot into a list.
        points(none, {{"公番号", "x"}});
        for (const LotKey &k : {both, bench, none, missing})
            replacementForms(k);
    }
    const LotKey both = lot("中央", 1), bench = lot("中央", 2), none = lot("中央", 3), missing = lot("中央", 4);
};

TEST_F(CityPointListsTest, OfficialAndBenchmarkListsTakeTheLotsWithAPointPrice) {
    CityListSession &s = session();
    ASSERT_TRUE(Kouji_Hoseiritu(s));
    EXPECT_EQ(s.label, U("公示地の補正率一覧表"));
    // The unused second item leaves no blank line between 方位 and 道路. Item rates show one decimal
    // with halves rounded away from zero, so -3.25 becomes -3.3.
    EXPECT_EQ(lines(), QStringList({U("\"公示地番号\",\"標準宅地番号\",\"公示地所在及び地番\","
                                      "\"公示価格令和08年1月1日（円／ｍ2）\","
                                      "\"公示地を一方路地で整形地としての個別的要因の標準化補正\",\"補正項目補正率の内容\","
                                      "\"令和08年1月1日標準化補正後価格（円／ｍ2）\",\"備考\""),
                                    U("\"東町 1\",\"中央 1\",\"東町一丁目1番\",100000,98.5,\"方位 2.0\n道路 -3.3\","
                                      "101523,\"\"")}));
    EXPECT_EQ(s.grid.ColsFrozen(), 2);

    ASSERT_TRUE(Kouji_JitenHosei(s));
    EXPECT_EQ(s.grid.MaxRows(), 1);
    // The time-adjusted list shows the price of one year before the valuation date, so 令和8年1月
    // gives 令和07年1月1日. The period in the next heading runs from that day to the valuation date.
    EXPECT_EQ(s.grid.GetText(4, 0), U("標準価格令和07年1月1日（円／ｍ2）"));
    EXPECT_EQ(s.grid.GetText(5, 0), U("時点修正率令和07年1月1日～令和08年1月1日"));
    EXPECT_EQ(s.grid.DisplayText(5, 1), U("101.5"));
    EXPECT_EQ(lines().at(0), U("\"公示地番号\",\"標準宅地番号\",\"公示地所在及び地番\",\"標準価格令和07年1月1日（円／ｍ2）\","
                               "\"時点修正率令和07年1月1日～令和08年1月1日\","
                               "\"公示地を一方路地で整形地としての個別的要因の標準化補正\",\"補正項目補正率の内容\","
                               "\"令和08年1月1日標準化補正後価格（円／ｍ2）\",\"備考\""));

    // The benchmark list: both lots, the point number after the prefecture's mark; an empty first item leaves a
    // space in front of its line.
    ASSERT_TRUE(Kijun_JitenHosei(session({false, false, false})));
    EXPECT_EQ(s.label, U("地価調査地の時点修正・補正率一覧表"));
    // Benchmark prices are dated 1 July, so the adjustment period here starts half a year later
    // than for the official points.
    EXPECT_EQ(s.grid.GetText(4, 0), U("標準価格令和07年7月1日（円／ｍ2）"));
    EXPECT_EQ(s.grid.GetText(5, 0), U("時点修正率令和07年7月1日～令和08年1月1日"));
    EXPECT_EQ(s.grid.GetText(6, 0), U("基準地を一方路地で整形地としての個別的要因の標準化補正"));
    EXPECT_EQ(s.grid.GetText(1, 0), U("基準地番号"));
    EXPECT_EQ(s.grid.GetText(3, 0), U("基準地所在及び地番"));
    EXPECT_EQ(s.grid.GetText(8, 0), U("令和08年1月1日標準化補正後価格（円／ｍ2）"));
    EXPECT_EQ(s.grid.GetText(9, 0), U("備考"));
    ASSERT_EQ(s.grid.MaxRows(), 2);
    // The lots were not placed in the lot tree, so the test does not rely on their order: the
    // numbers are sorted first, and the loop below finds its row by the lot number.
    QStringList numbers{s.grid.GetText(1, 1), s.grid.GetText(1, 2)};
    numbers.sort();
    EXPECT_EQ(numbers, QStringList({U("（県）東町 5-1"), U("（県）青森 5-1")}));
    for (int r = 1; r <= 2; ++r) {
        if (s.grid.GetText(2, r) == U("中央 1")) {
            EXPECT_EQ(s.grid.GetText(3, r), U("一丁目1番"));
            EXPECT_EQ(s.grid.GetText(7, r), U(" \n形状 3.0"));
        }
    }
}

TEST_F(CityPointListsTest, PrefectureMarkAndEmptyOrMissingFiles) {
    // The prefecture has to be set before the first session() call, because the fixture reads the
    // work file then and keeps it. The prefecture code is also part of the city master's file
    // name, so the master is copied under the new code.
    setPrefecture(1);
    QFile::copy(path("mst/mst_003_02.mdb"), path("mst/mst_003_01.mdb"));
    CityListSession &s = session();
    ASSERT_TRUE(Kijun_JitenHosei(s));
    EXPECT_TRUE(s.grid.GetText(1, 1).startsWith(U("（道）")));
    for (const auto &[code, mark] : {std::pair{13, "（都）"}, {26, "（府）"}, {27, "（府）"}, {2, "（県）"}})
        EXPECT_EQ(CityPrefMark(code), U(mark));

    // An empty replacement-forms file: no rows and no word.
    Database db = Database::OpenDatabase(LotFilePath("SI_OPT_005.mdb"));
    db.Execute("DELETE FROM 主テーブル");
    db.Close();
    ASSERT_TRUE(Kouji_Hoseiritu(s));
    // An empty file counts as a valid list: the call succeeds and the eight columns stay, just
    // without rows.
    EXPECT_EQ(s.grid.MaxRows(), 0);
    EXPECT_EQ(s.grid.MaxCols(), 8);

    ASSERT_TRUE(QFile::remove(LotFilePath("SI_08.mdb")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("必要なデータが入力されていません"));
    EXPECT_FALSE(Kouji_JitenHosei(s));
    // The label is still that of Kouji_Hoseiritu, the last list that succeeded.
    EXPECT_EQ(s.label, U("公示地の補正率一覧表"));
}

} // namespace city_point_lists_test
} // namespace doza
