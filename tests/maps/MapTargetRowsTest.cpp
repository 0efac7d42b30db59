#include <gtest/gtest.h>

#include "maps/MapLoaders.h"
#include "maps/MapPipeline.h"
#include "maps/MapRowsFixture.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {

namespace map_target_rows_test {

class MapTargetRowsTest : public MapRowsFixture {
protected:
    // A lot with every register item the rows show.
    void fullLot(const LotKey &key) {
        registerLot(key, {{"用途区分", "住宅地"},
                          {"所在地番", "東町一丁目5番"},
                          {"住居表示", "東町1-5-3"},
                          {"所有者名", "甲野太郎"},
                          {"地積", 165.29},
                          {"近隣地域", "東町一丁目の住宅地域"},
                          {"道路方位", "南"},
                          {"道路幅員", 6},
                          {"道路舗装", "舗装"},
                          {"道路種別", "市道"},
                          {"路線名", "東町通り"},
                          {"最寄駅", "東町駅"},
                          {"最寄駅ｍ", 1200},
                          {"最寄駅直線距離ｍ", 950.5},
                          {"最寄バス停", "東町一丁目"},
                          {"最寄バス停ｍ", 0},
                          {"最寄バス停直線距離ｍ", 80},
                          {"対象形状", "長方形"},
                          {"対象形状比１", 1.5},
                          {"対象形状比２", 1},
                          {"対象間口", 12},
                          {"対象奥行", 14.25},
                          {"対象接面関係", "中間画地"},
                          {"緯度", 35.681382},
                          {"経度", 139.767125}});
        memoPrices(key, {{"今回標準価格A", 52300}, {"今回鑑定価格C", 0}});
        summary(key, {{"比準価格", 51000},
                      {"収益価格", 0},
                      {"積算価格", 49000},
                      {"公示価格", 53000},
                      {"基準価格", 52000},
                      {"標準価格", 52300},
                      {"個性率", 95.5},
                      {"鑑定価格", 52000},
                      {"総額", 8644000}});
        decision(key, {{"路線価", 41000}});
    }
};

using Cells = std::vector<std::pair<int, const char *>>;

void expectCells(const MapSession &s, int row, const Cells &cells) {
    for (const auto &[col, value] : cells)
        EXPECT_EQ(GetGridText(s.list, row, col), QString::fromUtf8(value)) << "column " << col;
}

TEST_F(MapTargetRowsTest, SingleLotFillsEveryColumnFromTheRegisterAndTheRecordsBesideIt) {
    title();
    fullLot(lot("12", 3, 0));
    ASSERT_TRUE(Target_LoadRow(s, "7", "東町", "12", "3", "0"));
    ASSERT_EQ(s.list.MaxRows(), 1);
    expectCells(s, 1,
                {{1, "1"},
                 {2, "対象地"},
                 {3, ""},
                 {4, "7"},
                 {5, "12"},
                 {6, "3"},
                 {7, ""},
                 {8, "東京都"},
                 {9, "東町"},
                 {10, "東町一丁目5番"},
                 {11, "東町1-5-3"},
                 {20, "52,300円"},
                 {23, "35度40分53秒"},
                 {25, "35.681382"},
                 {26, "139.767125"},
                 {27, "51,000円"},
                 {28, ""},
                 {29, "49,000円"},
                 {30, "53,000円"},
                 {31, "52,000円"},
                 {32, "52,300円"},
                 {33, "95.5"},
                 {34, "52,000円"},
                 {35, ""},
                 {36, "8,644,000円"},
                 {37, "住宅地"},
                 {38, "東町一丁目5番"},
                 {39, "東町1-5-3"},
                 {40, "甲野太郎"},
                 {41, "165.29㎡"},
                 {42, "東町一丁目の住宅地域"},
                 {43, "南"},
                 {44, "6.0ｍ"},
                 {45, "舗装"},
                 {46, "市道"},
                 {47, "東町通り"},
                 {48, "東町駅"},
                 {49, "1200.0ｍ"},
                 {50, "950.5ｍ"},
                 {51, "東町一丁目"},
                 {52, ""},
                 {53, "80.0ｍ"},
                 {54, "長方形"},
                 {55, "1.5：1.0"},
                 {56, ""},
                 {57, "12.0ｍ"},
                 {58, "14.3ｍ"},
                 {59, "中間画地"},
                 {60, "41,000円"}});
    EXPECT_FALSE(GetGridText(s.list, 1, 24).isEmpty());
    EXPECT_EQ(s.mainKey, "12-3");
    EXPECT_EQ(s.maxPage, 1);
}

TEST_F(MapTargetRowsTest, ZerosShowAsEmptyCellsAndTheRatioKeepsItsColon) {
    title();
    const LotKey key = lot("12");
    registerLot(key, {{"所在地番", "東町2番"}});
    summary(key, {{"個性率", 5}, {"標準価格", 0}});
    ASSERT_TRUE(Target_LoadRow(s, "7", "東町", "12", "0", "0"));
    expectCells(s, 1,
                {{6, ""}, {7, ""}, {20, ""}, {23, ""}, {24, ""}, {25, ""}, {26, ""}, {33, "05.0"}, {41, ""}, {55, "："}});
    EXPECT_EQ(s.mainKey, "12");
}

TEST_F(MapTargetRowsTest, MarkedLotTakesTheTitlesMunicipalityAndHandsItBack) {
    title();
    fullLot(lot("12", 3, 4));
    QString cityNo = "99";
    QString cityName = "別町";
    ASSERT_TRUE(Target_LoadMarkedRow(s, cityNo, cityName, "12", "3", "4"));
    EXPECT_EQ(cityNo, "7");
    EXPECT_EQ(cityName, "東町");
    expectCells(s, 1, {{1, "1"}, {3, "対"}, {4, "7"}, {9, "東町"}, {6, "3"}, {7, "4"}, {32, "52,300円"}, {60, "41,000円"}});
    EXPECT_EQ(s.mainKey, "12 3-4");
}

TEST_F(MapTargetRowsTest, MissingRecordsLeaveTheirColumnsEmpty) {
    title();
    // No register: only the title's columns; nothing else is read or made.
    ASSERT_TRUE(Target_LoadRow(s, "7", "東町", "12", "", ""));
    expectCells(s, 1, {{1, "1"}, {2, "対象地"}, {4, "7"}, {8, "東京都"}, {9, "東町"}, {5, ""}, {10, ""}});
    EXPECT_FALSE(FileExists(LotFilePath("SI_00.MDB")));

    // A register without the lot: the memo and decision are still found by the caller's key, and the
    // price summary is made empty.
    const LotKey key = lot("12");
    registerLot(lot("13"));
    memoPrices(key, {{"今回標準価格A", 60000}});
    decision(key, {{"路線価", 41000}});
    ASSERT_TRUE(Target_LoadRow(s, "7", "東町", "12", "0", "0"));
    EXPECT_EQ(s.list.MaxRows(), 1);
    expectCells(s, 1, {{5, ""}, {10, ""}, {37, ""}, {32, "60,000円"}, {60, "41,000円"}, {27, ""}});
    EXPECT_TRUE(FileExists(LotFilePath("SI_00.MDB")));
}

TEST_F(MapTargetRowsTest, NoTitleRecordIsToldAndStopsTheLoad) {
    emptyTitle();
    registerLot(lot("12"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "表題が存在しません！");
    QString no = "7", name = "東町";
    EXPECT_FALSE(Target_LoadMarkedRow(s, no, name, "12", "0", "0"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(s.list.MaxRows(), 1);
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_TRUE(s.mainKey.isEmpty());
}

TEST_F(MapTargetRowsTest, AllLotsAreListedInRegisterOrderAndPaged) {
    master("MST_002.MDB", 13, "東京都", "東京都");
    // 整理番号 orders the register ahead of the lot number.
    registerLot(lot("30"), {{"整理番号", 1}, {"緯度", 35.5}});
    registerLot(lot("10", 2), {{"整理番号", 2}});
    registerLot(lot("20"), {{"整理番号", 3}});
    s.pageSize = 2;
    ASSERT_TRUE(Target_LoadAll(s));
    ASSERT_EQ(s.list.MaxRows(), 3);
    expectCells(s, 1, {{1, "0"}, {2, "対象地"}, {3, ""}, {4, "7"}, {5, "30"}, {8, "東京都"}, {9, "東町"}, {25, "35.5"}});
    expectCells(s, 2, {{5, "10"}, {6, "2"}, {7, ""}});
    expectCells(s, 3, {{5, "20"}});
    EXPECT_FALSE(s.list.RowHidden(2));
    EXPECT_TRUE(s.list.RowHidden(3));
    EXPECT_EQ(s.maxPage, 2);
    EXPECT_TRUE(s.mainKey.isEmpty());
    EXPECT_TRUE(FileExists(LotFilePath("SI_00.MDB")));
}

TEST_F(MapTargetRowsTest, AllLotsPageCountAndMissingFiles) {
    // No register: no rows.
    s.pageSize = 2;
    ASSERT_TRUE(Target_LoadAll(s));
    EXPECT_EQ(s.list.MaxRows(), 0);
    EXPECT_EQ(s.maxPage, 1);

    // Exactly one page; without the prefecture master column 8 stays empty.
    registerLot(lot("1"));
    registerLot(lot("2"));
    ASSERT_TRUE(Target_LoadAll(s));
    EXPECT_EQ(s.list.MaxRows(), 2);
    EXPECT_EQ(s.maxPage, 1);
    EXPECT_FALSE(s.list.RowHidden(2));
    EXPECT_EQ(cell(1, 8), "");
}

TEST_F(MapTargetRowsTest, AllLotsWithoutTheTitlesMunicipalityAskForItInsteadOfListingNothing) {
    registerLot(lot("1"));
    titleInfo().gdShikuNo = 0;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "表題入力で、市区町村番号を入力して下さい。");
    EXPECT_FALSE(Target_LoadAll(s));
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(s.list.MaxRows(), 0);
}

TEST_F(MapTargetRowsTest, TickedLotsFoundInTheRegisterAreListedContiguously) {
    registerLot(lot("1"), {{"所在地番", "一番"}});
    registerLot(lot("3", 5), {{"所在地番", "三番"}});
    FakeCallerData d;
    d.lot.cityNo = 7;
    d.tickedLots = {MapLotKey{7, "東町", "1", 0, 0}, MapLotKey{7, "東町", "2", 0, 0}, MapLotKey{7, "東町", "3", 5, 0}};
    caller("SI_02_0", d);
    s.pageSize = 1;
    ASSERT_TRUE(Target_LoadChecked(s));
    ASSERT_EQ(s.list.MaxRows(), 2);
    expectCells(s, 1, {{1, "0"}, {5, "1"}, {10, "一番"}, {4, "7"}, {9, "東町"}});
    expectCells(s, 2, {{5, "3"}, {6, "5"}, {10, "三番"}});
    EXPECT_FALSE(s.list.RowHidden(1));
    EXPECT_TRUE(s.list.RowHidden(2));
    EXPECT_EQ(s.maxPage, 2);
}

TEST_F(MapTargetRowsTest, TickedLotsOfAMunicipalityWithoutRegisterAddNothing) {
    FakeCallerData d;
    d.lot.cityNo = 8;
    d.tickedLots = {MapLotKey{8, "西町", "1", 0, 0}};
    caller("SI_02_0", d);
    ASSERT_TRUE(Target_LoadChecked(s));
    EXPECT_EQ(s.list.MaxRows(), 0);
}

// The lot screens' loads: the register screen lists its own lot, the menu every lot; neither shows the
// mark column, and each starts from an empty list.
TEST_F(MapTargetRowsTest, LotScreenLoadsListTheirLotsWithoutTheMarkColumn) {
    title();
    registerLot(lot("1"), {{"所在地番", "一番"}});
    registerLot(lot("3", 5), {{"所在地番", "三番"}});
    const struct {
        const char *form;
        QStringList places;
    } cases[] = {{"SI_02", {"三番"}}, {"SI_MENU1", {"一番", "三番"}}, {"SI_02_0", {"一番"}}};
    for (const auto &c : cases) {
        FakeCallerData d;
        d.lot = MapLotKey{7, "東町", "3", 5, 0};
        d.tickedLots = {MapLotKey{7, "東町", "1", 0, 0}};
        caller(c.form, d);
        AppendListRow(s.list);
        ASSERT_TRUE(LoadMapRows(s)) << c.form;
        EXPECT_TRUE(s.list.ColHidden(MapCol::kMark)) << c.form;
        QStringList places;
        for (int r = 1; r <= s.list.MaxRows(); ++r)
            places << cell(r, MapCol::kLocation);
        EXPECT_EQ(places, c.places) << c.form;
    }
}

} // namespace map_target_rows_test
} // namespace doza::test
