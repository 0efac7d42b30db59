/*
 * Checks the point search from its text helpers up to whole runs: queries, input checks, merging,
 * measuring, sorting and the route pages. The fixture replaces the web services with functions
 * that log their queries and return prepared answers, and replaces pauses with counters, so
 * nothing waits or leaves the machine. Masters and point files are real databases made in the test
 * folder. A run reads the user's points first, adds web results, measures rows, sorts the grid and
 * sends pages to a recorder. Results are read back from the grid that the run was built on.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "grid/GridModel.h"
#include "maps/PointMapDb.h"
#include "maps/PointSearchRun.h"
#include "maps/RouteDistance.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Builds one answer of the web search; straight and road are distances in metres, and a road of 0
// stands for no road distance.
NearPoint near(const char *name, const char *line, const char *address, double lat, double lon, double straight,
               double road) {
    NearPoint p;
    p.name = U(name);
    p.line = U(line);
    p.address = U(address);
    p.latitude = lat;
    p.longitude = lon;
    p.straight = straight;
    p.road = road;
    return p;
}

TEST(PointSearchText, NamesLinesAndInterchanges) {
    // The text is cut at 駅 wherever it stands, so 駅前 leaves nothing and 小倉駅北口 leaves 小倉; a name
    // without 駅 stays whole.
    struct Case {
        const char *in, *cut;
    } cuts[] = {{"安部山公園駅", "安部山公園"}, {"駅前", ""}, {"小倉駅北口", "小倉"}, {"東京", "東京"}};
    for (const Case &c : cuts)
        EXPECT_EQ(PointMap_CutAtEki(U(c.in)), U(c.cut)) << c.in;
    // Line names are brought to one form so that different spellings compare equal: letters become
    // full width, blanks and bracketed parts go, and the closing 線 is dropped. JR 日豊本線 thus
    // becomes ＪＲ日豊本, and 線 alone becomes empty.
    struct Line {
        const char *in, *out;
    } lines[] = {{"JR 日豊本線", "ＪＲ日豊本"}, {"京王線(特急)", "京王"}, {"ＪＲ　山手線（外回り）", "ＪＲ山手"}, {"線", ""}};
    for (const Line &c : lines)
        EXPECT_EQ(PointMap_LineName(U(c.in)), U(c.out)) << c.in;
    // Over 24 bytes with "／": the part after the last one, cut to 24 bytes.
    EXPECT_EQ(ShortenIcName(U("九州自動車道／北九州都市高速／小倉東インターチェンジ")), U("小倉東インターチェンジ"));
    // There is no ／ to split at here. 国道３号線 goes from the front, and the rest is cut to 12
    // full-width characters of two bytes each, which drops ランプ.
    EXPECT_EQ(ShortenIcName(U("国道３号線門司インターチェンジ入口ランプ")), U("門司インターチェンジ入口"));
    // Five full-width characters take 10 bytes, within the limit of 24, so the name is left alone.
    EXPECT_EQ(ShortenIcName(U("小倉南ＩＣ")), U("小倉南ＩＣ"));
}

TEST(PointSearchText, DatabasesGenresAndDistances) {
    EXPECT_EQ(GenreQuery(8), U("&gmcd=00250&gcd=00160,00150"));
    // A number without a genre gives an empty text, not a query part with empty values.
    EXPECT_EQ(GenreQuery(5), QString());
    // The box at latitude 35 for 1000 m.
    EXPECT_NEAR(PointMap_LatPlusMeters(35, 1000) - 35, 0.0090, 0.00005);
    // A degree of longitude is shorter than one of latitude away from the equator: at 35 degrees
    // it is about 91 km, so 1000 m come to 0.011 instead of 0.009.
    EXPECT_NEAR(PointMap_LonPlusMeters(35, 135, 1000) - 135, 0.011, 0.0005);
    // Negative metres go west, by the same amount.
    EXPECT_NEAR(135 - PointMap_LonPlusMeters(35, 135, -1000), 0.011, 0.0005);
    EXPECT_EQ(GetDistance(135, 35, 135, 35), 0);
    // Longitude comes before latitude in the arguments; this pair lies one degree of latitude
    // apart, about 111 km.
    EXPECT_NEAR(GetDistance(135, 35, 135, 36), 111317, 10);
    // The simple distance is plain Pythagoras in the units it is given, here 3 and 4 giving 5,
    // with no conversion to metres.
    EXPECT_EQ(GetDistanceSim(0, 0, 3, 4), 5);
}

class PointSearchRunTest : public test::TestEnv {
protected:
    // Must stand before run: members are built in the order of their declaration, and run is built
    // on this grid.
    GridModel grid;
    PointSearchRun run{grid};
    QStringList nearAsked, routeAsked, pages;
    // Indexed by facility number; searches of other kinds use their kind number, which is 0 for
    // stations.
    QList<NearPoint> answer[12];
    int slept = 0, pumped = 0;

    void TearDown() override {
        // The pacer's functions count into this fixture, so they are removed before it is
        // destroyed.
        SetMapPacer({});
        TestEnv::TearDown();
    }

    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path(U("MASTER"));
        QDir().mkpath(path(U("MASTER")));
        // The user's points are read from "DATA" of the window's point-map folder.
        QDir().mkpath(path(U("pm/DATA")));
        master(U("MST_002.MDB"), {{40, "福岡県", ""}, {13, "東京都", ""}});
        // Municipalities are split by prefecture, one file each. Prefecture 13 is in the list
        // above but gets no such file, and the merge test relies on that.
        master(U("MST_003_40.MDB"), {{101, "北九州市門司区", "北九州市門司区"}, {106, "北九州市小倉北区", "北九州市小倉北区"}});
        SetupResultGrid(grid);
        SetKindColumns(grid, U("駅"));
        run.target = {40, 106, U("北九州市小倉北区"), U("浅野"), 33.886, 130.882, path(U("pm"))};
        run.options.range = U("3000");
        run.sortHeader = U("道路距離");
        run.services.serverReady = [] { return true; };
        // Adds up the requested pauses instead of sleeping, so a test can check the waiting time
        // without spending it.
        SetMapPacer({[this](int ms) { slept += ms; }, [this] { ++pumped; }});
        run.services.searchNear = [this](int kind, const QString &q, QList<NearPoint> &points) {
            nearAsked << QString::number(kind) + U(":") + q;
            // Facilities arrive as kind 2, so the query itself must tell which one is asked: the
            // five digits after &gmcd= are read as a number, and 00160 selects answer 6, while
            // others select 11.
            const int facility = kind == 2 ? int(Val(q.section(U("&gmcd="), 1, 1).left(5)) == 160 ? 6 : 11) : kind;
            points = answer[facility];
            return true;
        };
        run.services.routeDistance = [this](const QString &q, double &straight, double &road) {
            routeAsked << q;
            // Fixed distances that show the rounding to two digits in the grid: 1234.5 becomes
            // 1200 and 1530 becomes 1500.
            straight = 1234.5;
            road = 1530;
            return true;
        };
        run.view.navigate = [this](const QString &page) { pages << page; };
    }
    static double Val(const QString &t) { return t.toDouble(); }

    // Writes a master with rows of code, name and printed name, and closes it so that the search
    // can open the file itself.
    void master(const QString &file, const std::vector<std::tuple<double, const char *, const char *>> &rows) {
        Database db = Database::CreateDatabase(path(U("MASTER/") + file));
        db.CreateTableDef({U("マスタ"),
                           0,
                           {FieldDef::Of(U("コード"), DbType::Double), FieldDef::Text(U("内容"), 255),
                            FieldDef::Text(U("印刷内容"), 255)},
                           {{U("IDX1"), {U("コード")}, true, true}}});
        for (const auto &[code, name, print] : rows)
            db.Execute(U("INSERT INTO マスタ (コード, 内容, 印刷内容) VALUES (?, ?, ?)"), {code, U(name), U(print)});
        db.Close();
    }
    // Writes a point file of the user's with the rows numbered from 1 in the order given, which
    // the unsorted search later returns. All rows are stations with the target's codes 40 and 106,
    // so they differ just in code, names, line and position.
    void pointDb(const QString &file, const std::vector<std::tuple<double, const char *, const char *, const char *, double, double>> &rows) {
        Database db = Database::CreateDatabase(path(U("pm/DATA/")) + file);
        std::vector<FieldDef> f{FieldDef::Of(U("F_CODE"), DbType::Double), FieldDef::Of(U("行番号"), DbType::Double)};
        for (const char *t : {"大分類", "小分類", "内容", "内容2", "転送内容", "所在"})
            f.push_back(FieldDef::Text(U(t), 255));
        f.push_back(FieldDef::Of(U("緯度"), DbType::Double));
        f.push_back(FieldDef::Of(U("経度"), DbType::Double));
        f.push_back(FieldDef::Of(U("県コード"), DbType::Double));
        f.push_back(FieldDef::Of(U("市区町村コード"), DbType::Double));
        db.CreateTableDef({U("マスタ"), 0, f, {{U("IDX1"), {U("F_CODE")}, true, true}}});
        double order = 1;
        for (const auto &[code, line, name, name2, lat, lon] : rows)
            db.Execute(U("INSERT INTO マスタ (F_CODE, 行番号, 大分類, 小分類, 内容, 内容2, 所在, 緯度, 経度, 県コード, 市区町村コード) "
                         "VALUES (?, ?, '駅', ?, ?, ?, '', ?, ?, 40, 106)"),
                       {code, order++, U(line), U(name), U(name2), lat, lon});
        db.Close();
    }
    // Collects the cells in the order of the expected lists: code, line, name, second name,
    // address, road, straight, prefecture, municipality, mark.
    QStringList row(int r) const {
        QStringList out;
        for (int c : {PointCol::FCode, PointCol::Line, PointCol::Name, PointCol::Name2, PointCol::Address,
                      PointCol::Road, PointCol::Straight, PointCol::Pref, PointCol::City, PointCol::Mark})
            out << grid.GetText(c, r);
        return out;
    }
};

TEST_F(PointSearchRunTest, NearQueriesCarryTheOptions) {
    // Coordinates are written with seven decimals, longitude first.
    EXPECT_EQ(run.MakeNearQuery(0), U("lon=130.8820000&lat=33.8860000&jpnflg=0&radius=3000&rtype=car&chg=0&dtf=0&str=0"
                                      "&gmcd=00110&gcd=00260"));
    run.kind = U("バス停");
    run.options.walk = true;
    run.options.car = false;
    run.options.priority = RoutePriority::Roofed;
    // The thousands separator has to go before the radius enters the query: 1,500 becomes 1500.
    run.options.range = U("1,500");
    // A walking query carries the priority and the target's prefecture number in place of the
    // three car switches chg, dtf and str.
    EXPECT_EQ(run.MakeNearQuery(0), U("lon=130.8820000&lat=33.8860000&jpnflg=0&radius=1500&rtype=walk&psc=5&prefno=40"));
    run.kind = U("公共施設");
    run.options.facilitiesShown = true;
    run.options.walk = false;
    run.options.car = true;
    run.options.priority = RoutePriority::Time;
    // With these settings chg, dtf and str all read 1, where the first query had 0 for each.
    run.options.noToll = false;
    run.options.straightRoads = true;
    run.options.facility[7] = true;
    EXPECT_TRUE(run.MakeNearQuery(7).endsWith(U("&rtype=car&chg=1&dtf=1&str=1&gmcd=00110&gcd=00220")));
}

TEST_F(PointSearchRunTest, QueriesRefusedWithTheirMessage) {
    struct Case {
        const char *message;
        std::function<void(PointSearchRun &)> change;
    } cases[] = {
        {"緯度経度が指定されていないので計測できません。", [](PointSearchRun &r) { r.target.latitude = 0; }},
        {"半径を入力して下さい。", [](PointSearchRun &r) { r.options.range = U("0"); }},
        {"優先経路を選択して下さい。", [](PointSearchRun &r) { r.options.priority = RoutePriority::Easy; }},
        {"移動手段を選択して下さい。", [](PointSearchRun &r) { r.options.car = false; }},
        {"施設を選択して下さい。", [](PointSearchRun &r) {
             // Facilities are offered, but none is ticked.
             r.kind = U("その他");
             r.options.facilitiesShown = true;
         }},
    };
    // Each case gets its own run with a copy of the valid target and options, so exactly one thing
    // is wrong and its message cannot come from an earlier case. The refusal is an empty query.
    for (const Case &c : cases) {
        GridModel g;
        PointSearchRun r(g);
        r.target = run.target;
        r.options = run.options;
        c.change(r);
        MsgBoxResponder box;
        box.answer(vbOK, U(c.message));
        EXPECT_EQ(r.MakeNearQuery(0), QString()) << c.message;
    }
}

TEST_F(PointSearchRunTest, InputChecksStopTheRunExceptTheWalkingRange) {
    struct Case {
        const char *message;
        std::function<void(PointSearchRun &)> change;
        bool runs;
    } cases[] = {
        {"県または市区町村が指定されていません！", [](PointSearchRun &r) { r.target.city = 0; }, false},
        {"緯度経度が指定されていません！", [](PointSearchRun &r) { r.target.longitude = 0; }, false},
        {"半径を選択してください！", [](PointSearchRun &r) { r.options.range = QString(); }, false},
        {"徒歩の場合は半径は5,000以下を入力してください！", [](PointSearchRun &r) {
             // 10000 is above the walking limit of 5000: the message appears, but CheckInput still
             // returns true and the search may go on.
             r.options.walk = true;
             r.options.range = U("10000");
         }, true},
    };
    for (const Case &c : cases) {
        // The cases change the shared run, so its target and options are saved here and put back
        // after each check.
        PointSearchTarget t = run.target;
        PointSearchOptions o = run.options;
        c.change(run);
        MsgBoxResponder box;
        box.answer(vbOK, U(c.message));
        EXPECT_EQ(run.CheckInput(), c.runs) << c.message;
        run.target = t;
        run.options = o;
    }
}

TEST_F(PointSearchRunTest, WebStationsMergeIntoTheUsersPointsAndRowsAreMeasuredAndSorted) {
    // Two of the three points lie within 3000 m of the target; the one at latitude 35.0 is more
    // than 100 km away.
    pointDb(U("PM_001_DOZA.MDB"), {{7, "JR鹿児島本線", "小倉駅", "", 33.8866, 130.8826},
                              {8, "JR鹿児島本線", "小倉駅", "北口", 33.8870, 130.8830},
                              {9, "JR日豊本線", "遠い駅", "", 35.0, 130.88}}); // outside the box
    // The web's 小倉 has the same name and line as point 7, so it adds its address to that row
    // instead of a row of its own. 南小倉 has a straight distance but no road and is dropped, while
    // 平和通 with both at 0 stays. Two user points and two web rows make four.
    answer[0] = {near("小倉", "ＪＲ鹿児島本線", "福岡県北九州市小倉北区浅野一丁目", 33.8867, 130.8827, 300, 420),
                 near("西小倉", "ＪＲ鹿児島本線", "福岡県北九州市小倉北区室町", 33.889, 130.872, 1000, 1234),
                 near("南小倉", "ＪＲ日豊本線", "", 33.87, 130.87, 350, 0), // no road: dropped
                 near("平和通", "北九州モノレール", "東京都千代田区丸の内", 33.88, 130.88, 0, 0)};
    ASSERT_TRUE(run.RunSearch());
    ASSERT_EQ(grid.MaxRows(), 4);
    // Sorted by road distance; the users' points measured again (1530), web rows keep theirs.
    // An address of another prefecture: its code, the city left as the target's for want of its master.
    EXPECT_EQ(row(1), (QStringList{"", U("北九州モノレール"), U("平和通"), "", U("千代田区丸の内"), "0", "0", "13", "106", ""}));
    // The web row keeps its own distances, rounded to two digits: 1234 becomes 1200, and 1000
    // stays. The prefecture and municipality are cut off the front of the address.
    EXPECT_EQ(row(2), (QStringList{"", U("ＪＲ鹿児島本"), U("西小倉"), "", U("室町"), "1200", "1000", "40", "106", ""}));
    EXPECT_EQ(row(3), (QStringList{"7", U("ＪＲ鹿児島本"), U("小倉"), "", U("浅野一丁目"), "1500", "1200", "40", "106", U("★")}));
    // The second name 北口 sets this point apart, so the web's address does not reach it.
    EXPECT_EQ(row(4), (QStringList{"8", U("ＪＲ鹿児島本"), U("小倉"), U("北口"), "", "1500", "1200", "40", "106", U("★")}));
    // One query for each of the two stored points; web rows are not measured again in this
    // direction.
    EXPECT_EQ(routeAsked.size(), 2);
    EXPECT_TRUE(routeAsked[0].endsWith(U("~jirei/ZENRIN_DISTANCE/index.php?zoomLv=12&lon1=130.8820000&lat1=33.8860000"
                                         "&lon2=130.8826000&lat2=33.8866000&jpnflg=0&rtype=car&chg=0&dtf=0&str=0")))
        << routeAsked[0].toStdString();
    // Row 1 chosen: every row white, row 1 cyan, its route page at the saved zoom.
    EXPECT_EQ(grid.BackColor(3, 1), 0xFFFF00);
    // Colours hold blue in the high byte and red in the low one, so the chosen row's 0xFFFF00 is
    // cyan and not yellow.
    EXPECT_EQ(grid.BackColor(3, 2), 0xFFFFFF);
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_TRUE(pages.first().endsWith(U("~jirei/QvMap/white.php?msg=検索中")));
    EXPECT_TRUE(pages.last().contains(U("~jirei/QvMap/routeMap.php?dlgFlg=0&zoomLv=12&lon1=130.8820000")));
}

// Distances below 50 m keep their decimals through RoundTwoDigits, and the caller reads them back from the
// grid: the whole-metre cells only show them rounded.
TEST_F(PointSearchRunTest, ShortDistancesKeepTheirDecimalsForTheCaller) {
    // The row comes from the web and is not measured again, so the answer's own 12.34 and 43.75
    // must arrive in the grid.
    answer[0] = {near("小倉", "ＪＲ鹿児島本線", "", 33.8867, 130.8827, 12.34, 43.75)};
    ASSERT_TRUE(run.RunSearch());
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.DisplayText(PointCol::Straight, 1), U("12"));
    EXPECT_EQ(grid.DisplayText(PointCol::Road, 1), U("44"));
    EXPECT_EQ(grid.GetText(PointCol::Straight, 1), U("12.34"));
    EXPECT_EQ(grid.GetText(PointCol::Road, 1), U("43.75"));
}

// A point file the search cannot read is reported, not taken as holding no points.
TEST_F(PointSearchRunTest, AnUnreadablePointFileEndsTheSearchWithTheErrorBox) {
    Database db = Database::CreateDatabase(path(U("pm/DATA/PM_001_DOZA.MDB")));
    // The table has the right name but lacks the columns a search reads, so the file opens and the
    // reading fails.
    db.CreateTableDef({U("マスタ"), 0, {FieldDef::Of(U("F_CODE"), DbType::Double)}, {}});
    db.Close();
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(run.RunSearch());
    EXPECT_TRUE(boxes.allAnswered());
    // The error ends the run before the web is asked.
    EXPECT_TRUE(nearAsked.isEmpty());
}

TEST_F(PointSearchRunTest, SwappedStartMeasuresEveryRowFromThePoint) {
    run.options.reverse = true;
    // The answer already has distances, yet with the direction swapped they no longer apply: the
    // row is measured anew and shows 1500 instead of 420.
    answer[0] = {near("小倉", "鹿児島本線", "", 33.8867, 130.8827, 300, 420)};
    ASSERT_TRUE(run.RunSearch());
    ASSERT_EQ(routeAsked.size(), 1);
    // The found point is now the start, lon1 and lat1, and the target is the end.
    EXPECT_TRUE(routeAsked[0].contains(U("&lon1=130.8827000&lat1=33.8867000&lon2=130.8820000&lat2=33.8860000")));
    EXPECT_EQ(grid.GetText(PointCol::Road, 1), U("1500"));
}

TEST_F(PointSearchRunTest, FacilitiesAskOncePerTickedFacilityInOrder) {
    run.kind = U("公共施設");
    SetKindColumns(grid, run.kind);
    run.options.facilitiesShown = true;
    // Ticks are worked through by rising number, so 6 is asked before 11 whatever the distances
    // are.
    run.options.facility[6] = run.options.facility[11] = true;
    answer[6] = {near("北九州市役所", "", "", 33.883, 130.875, 800, 900)};
    answer[11] = {near("小倉駅前郵便局", "", "", 33.885, 130.881, 200, 250)};
    ASSERT_TRUE(run.RunSearch());
    ASSERT_EQ(nearAsked.size(), 2);
    EXPECT_TRUE(nearAsked[0].startsWith(U("2:")) && nearAsked[0].endsWith(U("&gmcd=00160&gcd=00120")));
    EXPECT_TRUE(nearAsked[1].endsWith(U("&gmcd=00170&gcd=00130")));
    ASSERT_EQ(grid.MaxRows(), 2);
    // The rows are sorted across both answers: 250 m by road comes before 900 m, although facility
    // 11 was asked last.
    EXPECT_EQ(grid.GetText(PointCol::Name, 1), U("小倉")); // cut before 駅, nearer by road
    EXPECT_EQ(grid.GetText(PointCol::Name, 2), U("北九州市役所"));
    EXPECT_EQ(grid.GetText(PointCol::Line, 1), QString());
}

TEST_F(PointSearchRunTest, NothingFoundShowsTheStatusPage) {
    // Leaves out the web search. The folder has no point file either, and that counts as no
    // points, not as an error.
    run.options.pointDbOnly = true;
    ASSERT_TRUE(run.RunSearch());
    EXPECT_TRUE(nearAsked.isEmpty());
    EXPECT_EQ(grid.MaxRows(), 0);
    EXPECT_TRUE(pages.last().endsWith(U("~jirei/QvMap/white.php?msg=該当なし")));
}

TEST_F(PointSearchRunTest, AddressCodesFromTheMasters) {
    QString a = U("福岡県北九州市門司区港町");
    double pref = 0, city = 0;
    // Takes the prefecture and municipality off the front of the address and returns their codes,
    // changing all three arguments.
    run.AddressToCodes(a, pref, city);
    EXPECT_EQ(a, U("港町"));
    EXPECT_EQ(pref, 40);
    EXPECT_EQ(city, 101);
    a = U("大阪府大阪市北区");
    // 大阪府 is not in the master, so the address stays whole and the codes are those of the target.
    // The municipality goes from 101 to 106, which shows that the values passed in are not kept.
    run.AddressToCodes(a, pref, city);
    EXPECT_EQ(a, U("大阪府大阪市北区"));
    EXPECT_EQ(pref, 40);
    EXPECT_EQ(city, 106);
}

TEST_F(PointSearchRunTest, RouteZoomAndRowMarks) {
    grid.SetMaxRows(5);
    // The first row number is the one losing its mark and turns white; the second is the new one
    // and turns cyan across the columns.
    MarkRow(run, 3, 5);
    EXPECT_EQ(grid.BackColor(1, 3), 0xFFFFFF);
    EXPECT_EQ(grid.BackColor(PointCol::Count, 5), 0xFFFF00);
    QString scale = U("15");
    run.view.pageScale = [&scale] { return scale; };
    run.savedZoom = U("14");
    // The page's 15 is ignored while no route page is showing, because the scale would not belong
    // to a route.
    EXPECT_EQ(CurrentZoom(run), U("14")); // no route page yet
    grid.SetText(PointCol::Lat, 2, U("33.9"));
    grid.SetText(PointCol::Lon, 2, U("130.9"));
    ShowRoute(run, 2);
    EXPECT_TRUE(pages.last().contains(U("zoomLv=14&")));
    EXPECT_EQ(CurrentZoom(run), U("15"));
    // A page scale of 0 is no usable zoom, so the saved one is taken.
    scale = U("0");
    EXPECT_EQ(CurrentZoom(run), U("14"));
    // Only the number of a zoom text reaches the address, from the page or from the settings.
    const struct {
        const char *scale, *saved, *zoom;
    } zooms[] = {
        {"13&x=1", "14", "13"}, {"13 #a", "14", "13"}, {"", "15&y=2", "15"}, {"", "abc", "12"}, {"", "", "12"}};
    // The page's number comes first, then the saved one, then 12. Reading stops at the first
    // character that is no digit: 13&x=1 gives 13, and abc gives nothing and falls to 12.
    for (const auto &z : zooms) {
        scale = U(z.scale);
        run.savedZoom = U(z.saved);
        EXPECT_EQ(CurrentZoom(run), U(z.zoom)) << z.scale << " / " << z.saved;
    }
    ShowRoute(run, 2);
    EXPECT_TRUE(pages.last().contains(U("zoomLv=12&lon1="))) << pages.last().toStdString();
    run.savedZoom = U("14");
    // A row without a position: its end of the route reads zeros.
    ShowRoute(run, 4);
    EXPECT_TRUE(pages.last().contains(U("&lon2=0.0000000&lat2=0.0000000")));
    // Without a position of the target there is no route to draw, so a message page is shown
    // instead.
    run.target.latitude = 0;
    ShowRoute(run, 4);
    EXPECT_TRUE(pages.last().endsWith(U("~jirei/QvMap/white.php?msg=該当位置は検索できませんでした。")));
}

TEST_F(PointSearchRunTest, GeocodingPacesByStatus) {
    QString status = U("OK");
    // Answers with whatever status the test has set at that moment. Without a hit it returns the
    // text 0 for both coordinates, as a check that these zeros are not passed on as a position.
    run.services.addressToLatLon = [&status](const QString &, QString &lat, QString &lon, QString &st) {
        st = status;
        lat = st == U("OK") ? U("33.88") : U("0");
        lon = st == U("OK") ? U("130.87") : U("0");
        return true;
    };
    run.target.latitude = run.target.longitude = 0;
    run.GeocodeTarget();
    EXPECT_EQ(run.target.latitude, 33.88);
    // A hit is followed by one pause of 100 ms.
    EXPECT_EQ(slept, 100);
    QString lat, lon, st;
    status = U("ZERO_RESULTS");
    EXPECT_TRUE(run.GetIdoKeido(U("どこか"), lat, lon, st));
    // The service's zeros are turned into empty texts, while the call itself still counts as done.
    EXPECT_TRUE(lat.isEmpty() && lon.isEmpty());
    status = U("OVER_QUERY_LIMIT");
    slept = 0;
    EXPECT_TRUE(run.GetIdoKeido(U("どこか"), lat, lon, st));
    // The limit never lifts here, so the waiting must end by itself: 31 pauses of 200 ms, 6200 ms
    // in all.
    EXPECT_EQ(slept, 31 * 200);
    EXPECT_GE(pumped, 31);
    // An empty address is refused with false.
    EXPECT_FALSE(run.GetIdoKeido(QString(), lat, lon, st));
    // Another status: one event pump and no pause; a request that fails: false.
    status = U("REQUEST_DENIED");
    slept = pumped = 0;
    EXPECT_TRUE(run.GetIdoKeido(U("どこか"), lat, lon, st));
    EXPECT_EQ(slept, 0);
    EXPECT_EQ(pumped, 1);
    const auto answering = run.services.addressToLatLon;
    run.services.addressToLatLon = [](const QString &, QString &, QString &, QString &) { return false; };
    EXPECT_FALSE(run.GetIdoKeido(U("どこか"), lat, lon, st));
    run.services.addressToLatLon = answering;
    // The hint geocodes a target without a position; without an answer it says so.
    run.target.latitude = 0;
    status = U("ZERO_RESULTS");
    EXPECT_EQ(run.ShowInputHint(), U("対象地の緯度経度が指定されていません。"));
    // From here on the earlier faults stay in place, which shows the order of the checks: the
    // range is reported before the missing position, and the missing folder before both.
    run.options.range = U("0");
    EXPECT_EQ(run.ShowInputHint(), U("再検索の範囲を指定してください！"));
    run.target.pointMapFolder.clear();
    EXPECT_EQ(run.ShowInputHint(), U("VaRizadIduの場所を指定してください！"));
}

// The header "駅" sorts by name, then line (in Japanese order: 鹿児島 before 日豊), then second name; without a sort header the rows keep the order
// of the point file and none is chosen.
TEST_F(PointSearchRunTest, StationHeaderSortsByNameLineAndSecondName) {
    // Codes follow the file order, so the sorted result can be read from them. By name 4 comes
    // first; among the three 小倉 the 鹿児島 line goes before 日豊, and there the empty second name goes
    // before A, giving 4, 3, 2, 1.
    pointDb(U("PM_001_DOZA.MDB"), {{1, "JR日豊本線", "小倉駅", "", 33.8866, 130.8826},
                              {2, "JR鹿児島本線", "小倉駅", "A", 33.8866, 130.8826},
                              {3, "JR鹿児島本線", "小倉駅", "", 33.8866, 130.8826},
                              {4, "JR日豊本線", "安部山公園駅", "", 33.8866, 130.8826}});
    run.options.pointDbOnly = true;
    for (const char *header : {"駅", ""}) {
        run.sortHeader = U(header);
        pages.clear();
        // Clears the row chosen in the previous pass, so the second pass starts without a
        // selection.
        grid.SetActiveCell(1, 0);
        ASSERT_TRUE(run.RunSearch());
        QStringList order;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            order << grid.GetText(PointCol::FCode, r);
        EXPECT_EQ(order, *header ? QStringList({"4", "3", "2", "1"}) : QStringList({"1", "2", "3", "4"})) << header;
        EXPECT_EQ(grid.GetText(PointCol::Name, *header ? 1 : 4), U("安部山公園"));
        // Both passes show the searching page; the route page makes it two after a sort.
        EXPECT_EQ(pages.size(), *header ? 2 : 1) << header; // the route page of row 1 only after a sort
    }
}

// Measuring: a "★" row without a position is left alone, an answer without a route writes zeros, a web row
// keeps its distances, and a refused travel option measures nothing.
TEST_F(PointSearchRunTest, RowsMeasuredOnlyWithAPositionAndARouteQuery) {
    // Columns are mark, latitude, longitude, road and straight distance.
    const char *rows[][5] = {{"★", "33.89", "130.88", "", ""}, {"★", "", "130.88", "5", "6"}, {"", "33.89", "130.88", "700", "650"}};
    grid.SetMaxRows(3);
    for (int r = 1; r <= 3; ++r) {
        grid.SetText(PointCol::Mark, r, U(rows[r - 1][0]));
        grid.SetText(PointCol::Lat, r, U(rows[r - 1][1]));
        grid.SetText(PointCol::Lon, r, U(rows[r - 1][2]));
        grid.SetText(PointCol::Road, r, U(rows[r - 1][3]));
        grid.SetText(PointCol::Straight, r, U(rows[r - 1][4]));
    }
    run.services.routeDistance = [this](const QString &q, double &straight, double &road) {
        routeAsked << q;
        straight = road = 0; // asked, but no route
        return true;
    };
    // Row 0 asks for all rows. One query results: row 2 has no latitude, and row 3 is a web row.
    AddRouteDistances(run, 0);
    EXPECT_EQ(routeAsked.size(), 1);
    const auto distances = [this] {
        QStringList out;
        for (int r = 1; r <= 3; ++r)
            out << grid.GetText(PointCol::Road, r) + U("/") + grid.GetText(PointCol::Straight, r);
        return out;
    };
    // Row 1 had empty distances and now reads zeros, so asked without a route differs from never
    // asked.
    EXPECT_EQ(distances(), (QStringList{U("0/0"), U("5/6"), U("700/650")}));

    // A value that the refused measurement must leave standing; a written 0 would show.
    grid.SetText(PointCol::Road, 1, U("9"));
    run.options.priority = RoutePriority::Easy; // not offered by car
    MsgBoxResponder box;
    box.answer(vbOK, U("優先経路を選択して下さい。"));
    AddRouteDistances(run, 1);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(routeAsked.size(), 1);
    EXPECT_EQ(grid.GetText(PointCol::Road, 1), U("9"));
}

} // namespace
