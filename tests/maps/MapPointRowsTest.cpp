#include <gtest/gtest.h>

#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapPipeline.h"
#include "maps/MapRowsFixture.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {

namespace map_point_rows_test {

const QString kKouji = QStringLiteral("SI_KOUJI.MDB");
const QString kKijun = QStringLiteral("SI_KIJUN.MDB");

using Cells = std::vector<std::pair<int, const char *>>;

class MapPointRowsTest : public MapRowsFixture {
protected:
    void SetUp() override {
        MapRowsFixture::SetUp();
        master("MST_003_13.MDB", 7, "東町", "東町");
        master("MST_003_13.MDB", 101, "千代田区", "千代田区");
    }
    void expectCells(int row, const Cells &cells) const {
        for (const auto &[col, value] : cells)
            EXPECT_EQ(cell(row, col), QString::fromUtf8(value)) << "row " << row << " column " << col;
    }
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= s.list.MaxRows(); ++r)
            out << cell(r, col);
        return out;
    }
    // A point of the work file's municipality 7 with an address.
    void cityPoint(const QString &file, const QString &number, const QString &address = QStringLiteral("東町1番")) {
        point(file, 7, number, 0, 0, {{"所在地番", address}});
    }
};

TEST_F(MapPointRowsTest, CardPointFillsItsDetailColumns) {
    title();
    point(kKouji, 101, "5", 12, 0,
          {{"所在地番", "一番町1番  "},
           {"住居表示", "一番町1-1 "},
           {"地積", 165.29},
           {"和暦", "令和"},
           {"年", 6},
           {"月", 1},
           {"価格１", 350000},
           {"時点", 100},
           {"標準化", 98.5},
           {"緯度", 35.681382},
           {"経度", 139.767125},
           {"周辺利用状況", "中規模一般住宅が建ち並ぶ住宅地域"}},
          {{26, "1住居"}, {5, "区道"}, {4, "舗装"}, {33, "東京"}, {9, "1200"}, {34, "一番町"}});
    ASSERT_TRUE(Point_LoadRow(s, "公示地", "101", "5", "12", "0"));
    ASSERT_EQ(s.list.MaxRows(), 1);
    expectCells(1, {{1, "0"},
                    {2, "公示地"},
                    {3, ""},
                    {4, "101"},
                    {5, "5"},
                    {6, "12"},
                    {7, ""},
                    {8, "東京都"},
                    {9, "千代田区"},
                    {10, "一番町1番"},
                    {11, "一番町1-1"},
                    {12, "165.29㎡"},
                    {13, "令和6年1月"},
                    {14, "350,000円"},
                    {17, "100.0"},
                    {19, "98.5"},
                    {22, ""},
                    {23, "35度40分53秒"},
                    {25, "35.681382"},
                    {26, "139.767125"},
                    {37, "1住居"},
                    {38, "区道"},
                    {39, "舗装"},
                    {40, "東京"},
                    {41, "1,200m"},
                    {42, "一番町"},
                    {43, ""},
                    {44, "中規模一般住宅が建ち並ぶ住宅地域"}});
}

TEST_F(MapPointRowsTest, CardPointWithZerosAndWithoutItsFiles) {
    // No title page: nothing is added and the chain stops.
    EXPECT_FALSE(Point_LoadRow(s, "基準地", "7", "1", "0", "0"));
    title();
    // No point database, or a key it lacks: no row, but the load ran.
    EXPECT_TRUE(Point_LoadRow(s, "基準地", "7", "1", "0", "0"));
    point(kKijun, 7, "1", 0, 0, {{"和暦", "令和"}, {"年", 0}, {"月", 0}, {"価格１", 0}, {"地積", 0}});
    EXPECT_TRUE(Point_LoadRow(s, "基準地", "7", "2", "0", "0"));
    EXPECT_EQ(s.list.MaxRows(), 0);

    ASSERT_TRUE(Point_LoadRow(s, "基準地", "7", "1", "0", "0"));
    expectCells(1, {{2, "基準地"}, {6, ""}, {9, "東町"}, {12, ""}, {13, "令和0年0月"}, {14, ""}, {17, ""}, {23, ""}, {25, ""}});
}

TEST_F(MapPointRowsTest, LinkedPointsOfTheLot) {
    title();
    const LotKey key = lot("12");
    // Without SI_08 the chain stops; a lot it lacks only adds nothing.
    EXPECT_FALSE(Point_LoadLinkedRow(s, "公示地", "7", "東町", "12", "0", "0"));
    pointApproach(lot("99"), {});
    EXPECT_TRUE(Point_LoadLinkedRow(s, "公示地", "7", "東町", "12", "0", "0"));
    EXPECT_EQ(s.list.MaxRows(), 0);

    pointApproach(key, {{"公連動", 1},
                        {"公番号№", 7},
                        {"公番号", "3"},
                        {"公番号１", 0},
                        {"公番号２", 0},
                        {"公価格２", 340000},
                        {"基連動", 0},
                        {"基番号№", 7},
                        {"基番号", "4"}});
    point(kKouji, 7, "3", 0, 0, {{"所在地番", "東町3番"}, {"価格１", 350000}});
    point(kKijun, 7, "4", 0, 0, {{"所在地番", "東町4番"}});
    ASSERT_TRUE(Point_LoadLinkedRow(s, "公示地", "7", "東町", "12", "0", "0"));
    // Not linked: no row, and the next loader runs.
    ASSERT_TRUE(Point_LoadLinkedRow(s, "基準地", "7", "東町", "12", "0", "0"));
    ASSERT_EQ(s.list.MaxRows(), 1);
    expectCells(1, {{1, "0"}, {2, "公示地"}, {3, "公"}, {4, "7"}, {5, "3"}, {6, ""}, {7, ""}, {10, "東町3番"},
                    {14, "350,000円"}, {22, "340,000円"}});
}

TEST_F(MapPointRowsTest, MunicipalityListPutsTheGivenPointFirstByKind) {
    title();
    for (const QString &file : {kKouji, kKijun}) {
        cityPoint(file, "1");
        cityPoint(file, "2", QString());
        cityPoint(file, "3");
        point(file, 8, "1", 0, 0, {{"所在地番", "西町1番"}});
    }
    // 公示地: the given point once, marked; points without an address stay.
    ASSERT_TRUE(Point_LoadList(s, "公示地", false, "7", "3", "0", "0"));
    EXPECT_EQ(column(5), QStringList({"3", "1", "2"}));
    EXPECT_EQ(column(3), QStringList({"公", "", ""}));
    EXPECT_EQ(column(4), QStringList({"7", "7", "7"}));

    // 基準地: the given point first, marked, and again unmarked; points without an address are left out.
    s.list.SetMaxRows(0);
    ASSERT_TRUE(Point_LoadList(s, "基準地", false, "7", "3", "0", "0"));
    EXPECT_EQ(column(5), QStringList({"3", "1", "3"}));
    EXPECT_EQ(column(3), QStringList({"基", "", ""}));
    EXPECT_EQ(column(10), QStringList({"東町1番", "東町1番", "東町1番"}));

    // A given point of another municipality is not added.
    s.list.SetMaxRows(0);
    ASSERT_TRUE(Point_LoadList(s, "公示地", false, "8", "1", "0", "0"));
    EXPECT_EQ(column(5), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(3), QStringList({"", "", ""}));
}

TEST_F(MapPointRowsTest, MunicipalityListIsPagedAndEveryRowGetsItsDetails) {
    title();
    // A target row before the points keeps its place and is not touched.
    AppendListRow(s.list);
    SetGridText(s.list, 1, MapCol::kLayer, "対象地");
    for (int i = 1; i <= 5; ++i)
        point(kKouji, 7, QString::number(i), 0, 0, {{"所在地番", "東町"}, {"価格１", 1000 * i}});
    s.pageSize = 2;
    ASSERT_TRUE(Point_LoadList(s, "公示地", false, "0", "", "0", "0"));
    ASSERT_EQ(s.list.MaxRows(), 6);
    EXPECT_EQ(s.maxPage, 3);
    EXPECT_EQ(cell(1, 14), "");
    for (int row = 2; row <= 6; ++row) {
        EXPECT_EQ(s.list.RowHidden(row), row > 3) << row;
        EXPECT_EQ(cell(row, 14), QString("%1,000円").arg(row - 1)) << row;
    }

    // Page count edges: exactly full pages, and no point at all.
    s.list.SetMaxRows(0);
    s.pageSize = 5;
    ASSERT_TRUE(Point_LoadList(s, "公示地", false, "0", "", "0", "0"));
    EXPECT_EQ(s.maxPage, 1);
    s.list.SetMaxRows(0);
    s.maxPage = 4;
    ASSERT_TRUE(Point_LoadList(s, "基準地", false, "0", "", "0", "0"));
    EXPECT_EQ(s.list.MaxRows(), 0);
    EXPECT_EQ(s.maxPage, 4); // no point database: the page count stays
}

TEST_F(MapPointRowsTest, CaseListTakesTheTickedPointsAndKeepsZeroSubNumbers) {
    title();
    point(kKouji, 7, "1", 0, 0, {{"所在地番", "東町1番"}});
    point(kKouji, 101, "5", 12, 0, {{"所在地番", "一番町1番"}});
    FakeCallerData d;
    d.tickedPoints = {MapPointKey{101, "5", 12, 0}, MapPointKey{7, "9", 0, 0}, MapPointKey{7, "1", 0, 0}};
    caller("KAN_JireiIchiran", d);
    ASSERT_TRUE(Point_LoadList(s, "公示地", true, "", "", "", ""));
    ASSERT_EQ(s.list.MaxRows(), 2);
    expectCells(1, {{3, ""}, {4, "101"}, {5, "5"}, {6, "12"}, {7, "0"}, {9, "千代田区"}, {10, "一番町1番"}});
    expectCells(2, {{4, "7"}, {5, "1"}, {6, "0"}, {7, "0"}, {9, "東町"}, {10, "東町1番"}});

    // Nothing ticked: no row, one page.
    s.list.SetMaxRows(0);
    s.maxPage = 3;
    caller("KAN_JireiIchiran", {});
    ASSERT_TRUE(Point_LoadList(s, "公示地", true, "", "", "", ""));
    EXPECT_EQ(s.list.MaxRows(), 0);
    EXPECT_EQ(s.maxPage, 1);
}

// The load for the published-point screen: the list starts empty on one page, the target lot on top, the
// screen's point marked when its option is set and listed among the others when it is not.
TEST_F(MapPointRowsTest, PointScreenLoadPutsTheTargetFirstAndMarksTheLinkedPoint) {
    title();
    registerLot(lot("12"));
    cityPoint(kKouji, "1", "東町1番");
    cityPoint(kKouji, "2", "東町2番");
    for (const bool linked : {true, false}) {
        FakeCallerData d;
        d.lot = MapLotKey{7, QStringLiteral("東町"), QStringLiteral("12"), 0, 0};
        d.points[1] = MapPointKey{7, QStringLiteral("2"), 0, 0};
        d.linked[1] = linked;
        caller(QStringLiteral("SI_08"), d);
        s.flag = 1;
        AppendListRow(s.list); // left from an earlier load
        s.maxPage = 9;
        s.list.SetColHidden(MapCol::kMark, true);
        ASSERT_TRUE(LoadMapRows(s)) << linked;
        EXPECT_FALSE(s.list.ColHidden(MapCol::kMark));
        EXPECT_EQ(column(MapCol::kLayer), QStringList({kLayerTarget, kLayerOfficial, kLayerOfficial})) << linked;
        EXPECT_EQ(column(MapCol::kMark), linked ? QStringList({"対", "公", ""}) : QStringList({"対", "", ""}));
        EXPECT_EQ(column(MapCol::kLocation).mid(1),
                  linked ? QStringList({"東町2番", "東町1番"}) : QStringList({"東町1番", "東町2番"}));
        EXPECT_EQ(s.maxPage, 1);
    }
    // The card of a point lists that point alone, without the mark column.
    FakeCallerData d;
    d.points[1] = MapPointKey{7, QStringLiteral("1"), 0, 0};
    caller(QStringLiteral("SI_KJN"), d);
    s.flag = 1;
    ASSERT_TRUE(LoadMapRows(s));
    EXPECT_TRUE(s.list.ColHidden(MapCol::kMark));
    EXPECT_EQ(column(MapCol::kLocation), QStringList({"東町1番"}));
}

// A broken point database stops the chain with the error box and keeps the row already started; a missing
// prefecture master only leaves the municipality name empty; a quoted number still finds the given point.
TEST_F(MapPointRowsTest, FaultsKeepWhatWasAddedAndQuotedNumbersMatch) {
    title();
    point(kKouji, 7, "O'1", 0, 0, {{"所在地番", "東町1番"}});
    cityPoint(kKouji, "2");
    ASSERT_TRUE(Point_LoadList(s, "公示地", false, "7", "O'1", "0", "0"));
    EXPECT_EQ(column(5), QStringList({"O'1", "2"}));
    EXPECT_EQ(column(3), QStringList({"公", ""}));

    s.list.SetMaxRows(0);
    ASSERT_TRUE(QFile::remove(QDir(folders().gszCaseMasterPath).filePath("MST_003_13.MDB")));
    ASSERT_TRUE(Point_LoadRow(s, "公示地", "7", "2", "0", "0"));
    expectCells(1, {{8, "東京都"}, {9, ""}, {10, "東町1番"}});

    s.list.SetMaxRows(0);
    exec(LotFilePath(kKouji), QStringLiteral("DROP TABLE サブテーブル１"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(Point_LoadRow(s, "公示地", "7", "2", "0", "0"));
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_FALSE(boxes.calls().front().prompt.contains(kKouji)) << boxes.calls().front().prompt.toStdString();
    ASSERT_EQ(s.list.MaxRows(), 1);
    expectCells(1, {{2, "公示地"}, {10, "東町1番"}, {37, ""}});

    // A work file without its title record stops every loader.
    exec(LotFilePath("SI_01.MDB"), QStringLiteral("DELETE FROM 主テーブル"));
    EXPECT_FALSE(Point_LoadList(s, "基準地", false, "", "", "", ""));
    EXPECT_FALSE(Point_LoadRow(s, "公示地", "7", "O'1", "0", "0"));
    EXPECT_EQ(s.list.MaxRows(), 1);
}

// The callers' chains: the card's point by its kind, the case list's ticks, and SI_08's municipality list
// with the chosen point only while its link option is on.
TEST_F(MapPointRowsTest, CallersLoadThePointsOfTheirKind) {
    title();
    titleInfo().gdShikuNo = 7;
    titleInfo().gszCityName = QStringLiteral("東町");
    registerLot(lot("12"));
    for (const QString &file : {kKouji, kKijun})
        for (const char *n : {"1", "3"})
            cityPoint(file, n);
    FakeCallerData d;
    d.lot = MapLotKey{7, "東町", "12", 0, 0};
    d.points = {{1, MapPointKey{7, "3", 0, 0}}, {2, MapPointKey{7, "3", 0, 0}}};
    d.tickedPoints = {MapPointKey{7, "1", 0, 0}};
    struct Case {
        const char *caller;
        int flag;
        bool linked;
        QStringList layers, numbers, marks;
    };
    const Case cases[] = {
        {"SI_KJN", 2, false, {"基準地"}, {"3"}, {""}},
        {"KAN_JireiIchiran", 2, false, {"基準地"}, {"1"}, {""}},
        {"SI_08", 2, true, {"対象地", "基準地", "基準地", "基準地"}, {"12", "3", "1", "3"}, {"対", "基", "", ""}},
        {"SI_08", 1, false, {"対象地", "公示地", "公示地"}, {"12", "1", "3"}, {"対", "", ""}},
    };
    for (const Case &c : cases) {
        FakeCallerData data = d;
        data.linked = {{c.flag, c.linked}};
        caller(c.caller, data);
        s.flag = c.flag;
        ASSERT_TRUE(LoadMapRows(s)) << c.caller;
        EXPECT_EQ(column(2), c.layers) << c.caller << c.flag;
        EXPECT_EQ(column(5), c.numbers) << c.caller << c.flag;
        EXPECT_EQ(column(3), c.marks) << c.caller << c.flag;
    }
}

} // namespace map_point_rows_test
} // namespace doza::test
