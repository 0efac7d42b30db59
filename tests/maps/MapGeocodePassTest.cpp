// The geocoding pass of the map window over a small work folder and a loopback map server: which rows are
// asked, what lands in the list and in each kind of record, and how rows the service cannot place end.
#include <QDir>
#include <gtest/gtest.h>

#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "maps/MapGeocodePass.h"
#include "maps/MapServices.h"
#include "maps/MapSession.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/MasterDbs.h"
#include "storage/PublishedPointDb.h"
#include "storage/RegisterDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/DbTestUtil.h"
#include "support/LoopbackHttp.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

// Start of each request to the map server. The tests append the address as plain text, since the
// log and the routes of the loopback server work with readable targets.
const QString kAsk = U("/~jirei/ZENRIN/index.php?add=");

// Builds a work folder with one lot, one official point, a sales file with one value row and an
// empty rental file, plus a city master that knows municipality 202. The pass finds the map server
// through the ini entry, and its waits are recorded in pauses instead of being taken.
class MapGeocodePassTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("Data"));
        folders().gszCaseMasterPath = path(U("MASTER"));
        workFile().glFileNo = 1;
        titleInfo().prefectureNo = 20;
        QDir().mkpath(WorkFolderPath());
        QDir().mkpath(path(U("MASTER")));
        // The address of the loopback server is known only at run time, so it is written for each
        // test.
        WriteIni(U("WebServers"), U("MapServer"), QString(), server.base());
        SetMapPacer({[this](int ms) { pauses << QStringLiteral("sleep %1").arg(ms); },
                     [this] { pauses << QStringLiteral("pump"); }});
        // Short enough that the answers which never come or take 2000 ms run into the timeout
        // without slowing the tests.
        SetMapRequestTimeoutMs(300);
        makeFiles();
    }
    void TearDown() override {
        // The recording functions point at this fixture and the pacer outlives it, so the pacer is
        // reset before the fixture goes away. The timeout is set back for the same reason.
        SetMapPacer({});
        SetMapRequestTimeoutMs(20000);
        TestEnv::TearDown();
    }

    void exec(const QString &file, const QString &sql, const QVariantList &params) {
        ASSERT_TRUE(WithOpenDatabase(file, [&](Database &db) { db.Execute(sql, params); }));
    }
    // Strings the fields of all rows into one flat list, row after row: two rows of two columns
    // give four values. The expected lists therefore depend on the column order, and with several
    // rows on the ORDER BY.
    QVariantList select(const QString &file, const QString &sql, const QVariantList &params = {}) {
        QVariantList out;
        WithOpenDatabase(file, [&](Database &db) {
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
            for (; !rs.IsEOF(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i)
                    out << rs.Value(i);
        });
        return out;
    }

    QString lotFile() const { return WorkFolderPath() + U("SI_202_H.MDB"); }
    QString officialFile() const { return WorkFolderPath() + U("SI_KOUJI.MDB"); }
    QString salesFile() const { return JireiDB_Path(U("T01.MDB")); }
    QString rentalFile() const { return JireiDB_Path(U("S05.MDB")); }

    void makeFiles() {
        Database db;
        CreateDb_H(1, lotFile(), db, U("SI_202_H.MDB"), true);
        // The keys of this record are 202, 松本, 1 and 0; a list row must carry the same ones to be
        // written here.
        exec(lotFile(), U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２) "
                          "VALUES (202, 'マツモト', '松本', 1, 0)"),
             {});
        KJN_CreateDb(officialFile(), db);
        // Here the keys are 202, 松本, 5 and 1. The coordinates and the confirmed flag start as
        // null, which later shows that a record was not touched.
        exec(officialFile(), U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２) VALUES (202, '松本', 5, 1)"), {});
        Create_TorihikiDB(U("SI_T01"), salesFile(), db);
        // A value row already there is overwritten.
        exec(salesFile(), U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('A', 7, 3, 25, 1)"), {});
        Create_ChintaiDB(U("SI_S05"), 0, rentalFile(), db);
        // The city master names municipality 202 for printing; 203 is not in it.
        Create_MasterDB(5, 20, path(U("MASTER/MST_003_20.MDB")), db);
        exec(path(U("MASTER/MST_003_20.MDB")),
             U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 202, 'マツモト', '松本市')"), {});
    }

    // Appends a ticked row in the prefecture 長野県. The three keys mean different things by layer:
    // number parts for lots and points, the two control numbers for cases.
    int row(const char *layer, double city, const char *k1, const char *k2, const char *k3, const char *cityName,
            const char *location, const char *housing = "", const char *lat = "", const char *lon = "") {
        const int r = AppendListRow(s.list);
        // The order of this list is the order of the grid columns, which start at 1: the first
        // entry goes to column 1, the mark stays empty in column 3 and the housing address ends in
        // column 11.
        const QStringList v{U("1"), U(layer), QString(), CStr(city), U(k1), U(k2), U(k3), U("長野県"),
                            U(cityName), U(location), U(housing)};
        for (int c = 0; c < v.size(); ++c)
            SetGridText(s.list, r, c + 1, v[c]);
        SetGridText(s.list, r, MapCol::kLat, U(lat));
        SetGridText(s.list, r, MapCol::kLon, U(lon));
        return r;
    }
    static QString CStr(double v) { return QString::number(v); }
    QString text(int r, int c) const { return GetGridText(s.list, r, c); }
    // Looks at one column to stand for the whole row.
    bool grey(int r) const { return s.list.ForeColor(2, r) == kMapGrayText; }
    void answer(const QString &address, const QByteArray &body) { server.route(kAsk + address, {200, body}); }

    LoopbackHttp server;
    MapSession s;
    QStringList pauses;
};

TEST_F(MapGeocodePassTest, RowsWithoutCoordinatesAreGeocodedAndWrittenIntoTheirRecords) {
    // The list holds the city as マツモト, but the address routed below has 松本市, so the request
    // matches only if the name is taken from the city master.
    const int lot = row("対象地", 202, "松本", "1", "0", "マツモト", "島内字中島１２３番地");
    const int point = row("公示地", 202, "松本", "5", "1", "松本市", "", "中央１－２－３");
    const int sale = row("取引事例", 0, "A", "7", "", "松本市", "島内５番");
    const int rent = row("賃貸事例", 0, "R", "", "", "松本市", "島内６番");
    const int known = row("取引事例", 0, "B", "1", "", "松本市", "島内７番", "", "36.1", "137.9");
    // A latitude of 0 is a filled field, so this row counts as placed and is not asked.
    const int half = row("取引事例", 0, "C", "1", "", "松本市", "島内８番", "", "0", "137.9");
    const int hidden = row("取引事例", 0, "D", "1", "", "松本市", "島内９番");
    s.list.SetRowHidden(hidden, true);
    // The lot's city comes from the master's print name.
    answer(U("長野県松本市島内１２３番地"), "36.25,137.95");
    answer(U("長野県松本市中央１－２－３"), "36.2380569,137.9720005");
    answer(U("長野県松本市島内５番"), "36.26,137.96");
    answer(U("長野県松本市島内６番"), "36.27,137.97");
    MsgBoxResponder boxes;

    EXPECT_TRUE(fAddressToLatLon(s));

    // Seven rows, of which three are left out.
    EXPECT_EQ(server.log().size(), 4); // not the placed, half-placed or hidden rows
    // One wait of 100 ms for each row that was asked.
    EXPECT_EQ(pauses, QStringList(4, U("sleep 100")));
    // 36.25 degrees are 36 degrees and 0.25 * 60 = 15 minutes; 137.95 gives 57 minutes.
    EXPECT_EQ(text(lot, MapCol::kLatDms), U("36度15分00秒"));
    EXPECT_EQ(text(lot, MapCol::kLonDms), U("137度57分00秒"));
    EXPECT_EQ(text(point, MapCol::kLat), U("36.2380569"));
    EXPECT_EQ(text(point, MapCol::kLon), U("137.9720005"));
    // A row that was placed, or was so before, keeps its tick.
    for (int r : {lot, point, sale, rent, known, half})
        EXPECT_EQ(text(r, MapCol::kShown), U("1")) << r;
    EXPECT_EQ(text(half, MapCol::kLat), U("0"));
    EXPECT_TRUE(text(hidden, MapCol::kLat).isEmpty());

    // The flag becomes 1 together with the coordinates.
    EXPECT_EQ(select(lotFile(), U("SELECT 緯度, 経度, 確定フラグ FROM 主テーブル")), (QVariantList{36.25, 137.95, 1}));
    EXPECT_EQ(select(officialFile(), U("SELECT 緯度, 経度, 確定フラグ FROM 主テーブル")),
              (QVariantList{36.2380569, 137.9720005, 1}));
    // In the sales file value number 24 is the longitude and 25 the latitude, whereas the rental
    // file has the latitude first, in 31, and the longitude in 32. The old value 1 under 25 is
    // replaced and the row for 24 is added. An empty second control number is stored as 0.
    EXPECT_EQ(select(salesFile(), U("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM 取引宅地２ ORDER BY 値番号")),
              (QVariantList{U("A"), 7, 3, 24, 137.96, U("A"), 7, 3, 25, 36.26}));
    // The rental case had no value rows: both are added.
    EXPECT_EQ(select(rentalFile(), U("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM 賃貸事例２ ORDER BY 値番号")),
              (QVariantList{U("R"), 0, 1, 31, 36.27, U("R"), 0, 1, 32, 137.97}));
    // The pass must leave the grid drawing again and the selection over the whole list, down to
    // the hidden last row.
    EXPECT_TRUE(s.list.ReDraw());
    EXPECT_EQ(s.list.SelBlock().row, 1);
    EXPECT_EQ(s.list.SelBlock().row2, hidden);
    EXPECT_TRUE(boxes.calls().empty());
}

// A write that fails takes back only its own row: the rows before it stay written, the box comes once and
// the file is not written again in the pass.
TEST_F(MapGeocodePassTest, AFailedWriteKeepsTheRowsBeforeItAndIsReportedOnce) {
    // The database layer takes no triggers; the engine does.
    ASSERT_EQ(test::ExecEngineSql(salesFile(), "CREATE TRIGGER refuse BEFORE INSERT ON 取引宅地2 WHEN NEW.管理1 = 'B' "
                                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    row("取引事例", 0, "A", "7", "", "松本市", "島内５番");
    // The trigger refuses this row alone. The row after it would be accepted, so its absence below
    // shows that the file was left alone after the failure.
    row("取引事例", 0, "B", "1", "", "松本市", "島内７番");
    row("取引事例", 0, "E", "1", "", "松本市", "島内８番");
    answer(U("長野県松本市島内５番"), "36.26,137.96");
    answer(U("長野県松本市島内７番"), "36.27,137.97");
    answer(U("長野県松本市島内８番"), "36.28,137.98");
    MsgBoxResponder boxes;
    // One answer is lined up, for one box; a second box for the third row must not come.
    boxes.answer(vbOK, U("refused"));

    fAddressToLatLon(s);

    EXPECT_TRUE(boxes.allAnswered());
    // Sale A keeps both of its values. B has none and E has none.
    EXPECT_EQ(select(salesFile(), U("SELECT 管理１, 値番号, 値 FROM 取引宅地２ ORDER BY 管理１, 値番号")),
              (QVariantList{U("A"), 24, 137.96, U("A"), 25, 36.26}));
}

TEST_F(MapGeocodePassTest, ALotOutsideTheCityMasterIsAskedWithTheListsCity) {
    // 203 is not in the city master, so the city name of the list goes into the address.
    row("対象地", 203, "波田", "1", "0", "波田町", "波田１番");
    answer(U("長野県波田町波田１番"), "36.2,137.8");
    EXPECT_TRUE(fAddressToLatLon(s));
    EXPECT_EQ(server.hits(kAsk + U("長野県波田町波田１番")), 1);
    EXPECT_EQ(text(1, MapCol::kLat), U("36.2"));

    // Without the city master a listed lot is asked with the list's city too, and no master is made.
    ASSERT_TRUE(QFile::remove(path(U("MASTER/MST_003_20.MDB"))));
    // Row 1 has its coordinates by now, so the second pass has just this new row to ask.
    row("対象地", 202, "松本", "1", "0", "マツモト", "島内１番");
    answer(U("長野県マツモト島内１番"), "36.25,137.95");
    MsgBoxResponder boxes;
    EXPECT_TRUE(fAddressToLatLon(s));
    EXPECT_EQ(server.hits(kAsk + U("長野県マツモト島内１番")), 1);
    EXPECT_EQ(text(2, MapCol::kLat), U("36.25"));
    // Looking up a name must not create an empty master file.
    EXPECT_FALSE(QFile::exists(path(U("MASTER/MST_003_20.MDB"))));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(MapGeocodePassTest, AnAddressFoundNeitherWayEndsNotDataGreyAndUnticked) {
    // The first ask prefers the housing address; the second is the first lot of the location, unbuilt.
    const int r = row("取引事例", 0, "A", "7", "", "松本市", "大字島内字中島１２３番地、１２４番地", "中央１");
    const int empty = row("取引事例", 0, "A", "8", "", "松本市", "", "中央２");
    // This text holds no pair of numbers, so it counts as not found, and every address gets it.
    server.setFallback({200, "該当なし"});
    EXPECT_TRUE(fAddressToLatLon(s));
    QStringList asked;
    for (const LoopbackHttp::Request &q : server.log())
        asked << q.target.mid(kAsk.size());
    // Each row is asked twice. The first row's second address keeps 字中島, which the first way of
    // building an address would cut out, and stops before the second lot. The second row has no
    // location, so its second request goes out with an empty address.
    EXPECT_EQ(asked, (QStringList{U("長野県松本市中央１"), U("長野県松本市大字島内字中島１２３番地"),
                                  U("長野県松本市中央２"), QString()}));
    for (int row : {r, empty}) {
        EXPECT_EQ(text(row, MapCol::kLatDms), U("NOT DATA"));
        EXPECT_EQ(text(row, MapCol::kShown), U("0"));
        EXPECT_TRUE(grey(row));
    }
    // Four requests but two waits: the pause belongs to the row and not to the request.
    EXPECT_EQ(pauses, QStringList(2, U("sleep 100")));
    // The sale keeps its old value, as a row that was not found writes nothing.
    EXPECT_EQ(select(salesFile(), U("SELECT 値 FROM 取引宅地２")), QVariantList{1});
}

TEST_F(MapGeocodePassTest, AnswersThatPlaceNothingWriteNothingAndThePassEndsCleanly) {
    // A server that gives no page stops the asking after the first row: the rest would wait out the timeout.
    const struct {
        const char *name;
        LoopbackHttp::Answer answer;
        // True where the server gave no usable page: an error status, even with coordinates in its
        // body, or an answer that did not arrive in time.
        bool noPage;
        // Garbage is tried both ways for both rows, which makes 4. Without a page the pass stops
        // at 1. Coordinates outside Japan are a valid answer, so each of the 2 rows is asked once.
        int asks;
    } cases[] = {
        {"garbage", {200, "<html>Service temporarily unavailable</html>"}, false, 4},
        {"server error", {503, "35.5,139.5"}, true, 1},
        {"no answer", {200, "", 0, LoopbackHttp::Mode::Silent}, true, 1},
        {"slow answer", {200, "36.2,137.9", 2000}, true, 1},
        {"cut off", {200, "36.2,137.9", 0, LoopbackHttp::Mode::StallAfterHead}, true, 1},
        {"outside Japan", {200, "51.5,-0.12"}, false, 2},
    };
    // The files are shared by all cases, so the order matters: the last case writes into the
    // point's record, and the ones before it need that record untouched.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list so that the rows of the case before are not asked again.
        s.list.SetMaxRows(0);
        const int sale = row("取引事例", 0, "A", "7", "", "松本市", "島内５番");
        const int point = row("公示地", 202, "松本", "5", "1", "松本市", "島内６番");
        server.setFallback(c.answer);
        server.clearLog();
        s.message.clear();
        MsgBoxResponder boxes;
        EXPECT_TRUE(fAddressToLatLon(s));
        EXPECT_TRUE(boxes.calls().empty());
        EXPECT_EQ(server.log().size(), c.asks);
        // Only a server without a page is reported, and by the message and not by a box.
        EXPECT_EQ(s.message.isEmpty(), !c.noPage);
        EXPECT_EQ(text(sale, MapCol::kShown), U("0"));
        EXPECT_TRUE(grey(sale));
        // The point is the second row. When the pass stops after the first, it is never reached
        // and keeps its tick.
        EXPECT_EQ(text(point, MapCol::kShown), c.noPage ? U("1") : U("0"));
        // The sale is not written in any case, not even with zeros when the answer lies outside
        // Japan, unlike the point.
        EXPECT_EQ(select(salesFile(), U("SELECT 値 FROM 取引宅地２")), QVariantList{1});
        // Outside the box a point gets zeros and is marked confirmed; otherwise it stays untouched.
        const QVariantList pointRow = select(officialFile(), U("SELECT 緯度, 経度, 確定フラグ FROM 主テーブル"));
        if (QByteArray(c.name) == "outside Japan") {
            EXPECT_EQ(pointRow, (QVariantList{0, 0, 1}));
            // Both coordinates were replaced by 0, and the list shows this as a position and not
            // as NOT DATA.
            EXPECT_EQ(text(sale, MapCol::kLatDms), U("00度00分00秒"));
        } else {
            EXPECT_TRUE(pointRow[0].isNull() && pointRow[2].isNull());
            // When there was no page, nothing is known about the address, so the row is not
            // labelled.
            EXPECT_EQ(text(sale, MapCol::kLatDms), c.noPage ? QString() : U("NOT DATA"));
        }
    }
}

TEST_F(MapGeocodePassTest, ARefusedRowIsAskedAgainABoundedNumberOfTimes) {
    const int refused = row("取引事例", 0, "A", "7", "", "松本市", "島内５番");
    const int later = row("取引事例", 0, "A", "8", "", "松本市", "島内６番");
    // This answer is a refusal and not an unknown address, which is why the same address is asked
    // again.
    answer(U("長野県松本市島内５番"), "address error");
    int laterAsks = 0;
    // The hook takes the requests for the second row and leaves the others to the routes. It
    // refuses the first time and gives coordinates the second time.
    server.setHook([&](const LoopbackHttp::Request &q) -> std::optional<LoopbackHttp::Answer> {
        if (!q.target.endsWith(U("島内６番")))
            return std::nullopt;
        return LoopbackHttp::Answer{200, ++laterAsks == 1 ? "address error" : "36.3,137.9"};
    });
    EXPECT_TRUE(fAddressToLatLon(s));
    // The first request plus the allowed repeats; a service that keeps refusing must not hold the
    // pass for ever.
    EXPECT_EQ(server.hits(kAsk + U("長野県松本市島内５番")), 1 + kMapGeocodeRepeats);
    EXPECT_EQ(text(refused, MapCol::kLatDms), U("リクエストエラー"));
    EXPECT_EQ(text(refused, MapCol::kShown), U("0"));
    EXPECT_TRUE(grey(refused));
    // Resolved on the repeat: coordinates stored, but the row stays unticked and grey from the refusal.
    EXPECT_EQ(laterAsks, 2);
    EXPECT_EQ(text(later, MapCol::kLat), U("36.3"));
    EXPECT_EQ(text(later, MapCol::kShown), U("0"));
    EXPECT_TRUE(grey(later));
    // Longitude first, as value number 24 comes before 25.
    EXPECT_EQ(select(salesFile(), U("SELECT 値 FROM 取引宅地２ WHERE 管理２=8 ORDER BY 値番号")),
              (QVariantList{137.9, 36.3}));
    // Each refusal gives a pump: the first row has 1 + kMapGeocodeRepeats of them and the second
    // has one. The sleep of 100 follows the one request that was answered with coordinates.
    QStringList expected(1 + kMapGeocodeRepeats, U("pump"));
    expected << U("pump") << U("sleep 100");
    EXPECT_EQ(pauses, expected);
}

// A benchmark point is written into its own file; a lot or point whose key is not there is neither written nor
// added; a row without any address is not asked.
TEST_F(MapGeocodePassTest, BenchmarkPointsAreWrittenAndUnknownKeysAndAddresslessRowsAreLeftAlone) {
    Database db;
    const QString benchmarkFile = WorkFolderPath() + U("SI_KIJUN.MDB");
    // Benchmark points have the same kind of file as the official points, so the keys look alike
    // and the layer of the row decides which file is written.
    KJN_CreateDb(benchmarkFile, db);
    exec(benchmarkFile, U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２) VALUES (202, '松本', 5, 1)"), {});
    row("基準地", 202, "松本", "5", "1", "松本市", "島内１番");
    row("公示地", 202, "松本", "9", "1", "松本市", "島内２番");
    row("対象地", 202, "松本", "2", "0", "マツモト", "島内３番");
    const int bare = row("取引事例", 0, "A", "7", "", "", "");
    // The row helper always fills in the prefecture, and a prefecture alone would already be an
    // address.
    SetGridText(s.list, bare, MapCol::kPrefName, QString());
    answer(U("長野県松本市島内１番"), "36.21,137.91");
    answer(U("長野県松本市島内２番"), "36.22,137.92");
    answer(U("長野県松本市島内３番"), "36.23,137.93");
    MsgBoxResponder boxes;
    EXPECT_TRUE(fAddressToLatLon(s));
    EXPECT_EQ(server.log().size(), 3);
    // A row that was not asked is no failure, so it keeps its tick.
    EXPECT_EQ(text(bare, MapCol::kShown), U("1"));
    EXPECT_EQ(select(benchmarkFile, U("SELECT 緯度, 経度, 確定フラグ FROM 主テーブル")),
              (QVariantList{36.21, 137.91, 1}));
    // The one record is still there with its flag null, and no second one was added for number 9.
    // The lot file shows the same for number 2.
    EXPECT_EQ(select(officialFile(), U("SELECT 番号１, 確定フラグ FROM 主テーブル")), (QVariantList{5, QVariant()}));
    EXPECT_EQ(select(lotFile(), U("SELECT 標準宅地番号１, 確定フラグ FROM 主テーブル")), (QVariantList{1, QVariant()}));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(MapGeocodePassTest, WithoutAMapServerNothingIsAskedOrWritten) {
    // Overwrites the entry from SetUp with an empty one.
    WriteIni(U("WebServers"), U("MapServer"), QString(), QString());
    const int r = row("取引事例", 0, "A", "7", "", "松本市", "島内５番");
    EXPECT_TRUE(fAddressToLatLon(s));
    EXPECT_TRUE(server.log().isEmpty());
    EXPECT_FALSE(s.message.isEmpty());
    // The address was never tried, so the row must not end unticked like one that was not found.
    EXPECT_EQ(text(r, MapCol::kShown), U("1"));
    EXPECT_EQ(select(salesFile(), U("SELECT 値 FROM 取引宅地２")), QVariantList{1});
}

TEST_F(MapGeocodePassTest, SaveRowTakesTheActiveRowAndSkipsWhatItCannotWrite) {
    const int sale = row("取引事例", 0, "A", "7", "", "松本市", "", "", "36.5", "138.5");
    // The coordinates are good, but municipality 209 has no register file in the work folder.
    const int lot = row("対象地", 209, "x", "1", "0", "どこか", "", "", "36.5", "138.5"); // no register file
    // Carries the keys of the sale but the layer of the distance lines, which has no records of
    // its own.
    const int other = row("対象地までの距離", 0, "A", "7", "", "", "", "", "36.5", "138.5");
    // The active row is set because row number 0 below stands for it.
    s.list.SetActiveCell(1, sale);
    MsgBoxResponder boxes;
    LatLon_SaveRow(s, 0);
    LatLon_SaveRow(s, lot);
    LatLon_SaveRow(s, other);
    // Past the end of the list, so there is nothing to save and no box may appear.
    LatLon_SaveRow(s, 99);
    // The sale's old value 1 has become the latitude 36.5, and the longitude was added under 24.
    EXPECT_EQ(select(salesFile(), U("SELECT 値 FROM 取引宅地２ ORDER BY 値番号")), (QVariantList{138.5, 36.5}));
    // Saving must not create a register file just to write into it.
    EXPECT_FALSE(QFile::exists(WorkFolderPath() + U("SI_209_H.MDB")));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_FALSE(List_PaintRow(s, 99, -1, kMapGrayText));
    // List_PaintRow takes the row before the column, while ForeColor takes the column first.
    // Painting column 3 must leave column 2 as it was.
    EXPECT_TRUE(List_PaintRow(s, sale, 3, 0xFF));
    EXPECT_EQ(s.list.ForeColor(3, sale), 0xFF);
    EXPECT_NE(s.list.ForeColor(2, sale), 0xFF);
}

} // namespace
} // namespace doza::test
