// 緯度経度取得 of the data list: which ticked rows are geocoded, what is stored and what stays ticked.
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include "cases/datalist/DataListOps.h"
#include "cases/datalist/DataListState.h"
#include "cases/datalist/ListCoordinates.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "maps/Geocoding.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/RentalCaseDb.h"
#include "storage/PublishedPointDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LoopbackHttp.h"
#include "support/NoiseFile.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

struct Card : DataListCaller {
    ListRowKey shown;
    int reloads = 0;
    QString form = U("SI_T01");
    QString callerForm() const override { return form; }
    ListRowKey shownKey() const override { return shown; }
    void showCase(const ListRowKey &key) override { shown = key; }
    void reloadShown() override { ++reloads; }
    // Reports success without saving anything.
    bool saveShown() override { return true; }
    void clearShown() override {}
};

// Records the progress calls so that a test can tell a run that was refused (`begun` stays false)
// from one that ended early (`ended` stays empty). Cancelling is left to the base class unless a
// test overrides `checkCancel`.
struct Panel : ListProgress {
    bool begun = false;
    QString ended;
    QStringList details;
    void begin(const QString &, int) override { begun = true; }
    void setDetail(const QString &t) override { details << t; }
    void end(const QString &m) override { ended = m; }
};

// Sets up the global list state for a transaction list whose caller and progress panel are the
// fixture's own members. Tests of other kinds call `pu_ReDisp_Ini` again and change `card.form` to
// match.
class ListCoordinatesTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetDataList();
        folders().gszDataPath = path(U("Data"));
        workFile().glFileNo = 1;
        // Only the path is set here. The file does not exist until `makeDb()` runs, which the test
        // of the missing file relies on.
        file = WorkFolderPath() + U("/SI_T01.MDB");
        DataListState &s = dataList();
        s.pu_ReDisp_Ini(file, U("取引宅地"));
        // The global state holds pointers to these members, so TearDown resets it while they still
        // exist.
        s.caller = &card;
        s.progress = &panel;
    }
    void TearDown() override {
        ResetDataList();
        TestEnv::TearDown();
    }
    // The creator hands back an open database. It is closed here because the tests and the fetch
    // open the file again by its path.
    void makeDb() {
        QDir().mkpath(WorkFolderPath());
        Database db;
        Create_TorihikiDB(U("SI_T01"), file, db);
        db.Close();
    }
    // One list row: tick, key, map-confirmed cell and the address columns.
    static void row(int r, bool ticked, const QString &k1, double k2, bool confirmed, const QString &location) {
        GridModel &g = dataList().list();
        datalist::SetTick(g, r, ticked);
        g.SetText(2, r, k1);
        g.SetText(3, r, QString::number(k2));
        g.SetText(45, r, confirmed ? U("1") : U("0"));
        // Prefecture and municipality are filled only together with a location; otherwise a row
        // meant to have no address would still have 東京都千代田区.
        g.SetText(48, r, location.isEmpty() ? QString() : U("東京都"));
        g.SetText(49, r, location.isEmpty() ? QString() : U("千代田区"));
        g.SetText(12, r, location);
    }
    // A ticked list row with the given cells.
    static void tickedRow(int r, std::initializer_list<std::pair<int, QString>> cells) {
        // Cells that are not given stay untouched, and the caller picks the columns, since the
        // address and the confirmed flag sit in different columns for each kind.
        GridModel &g = dataList().list();
        datalist::SetTick(g, r, true);
        for (const auto &[col, text] : cells)
            g.SetText(col, r, text);
    }
    // Reads one value item of a transaction case. An invalid QVariant means that no such record
    // exists, which the tests tell apart from a stored 0.
    QVariant value(const QString &k1, double k2, int page, int item) {
        QVariant v;
        WithOpenDatabase(file, [&](Database &db) {
            Recordset rs =
                db.OpenRecordset(U("SELECT 値 FROM 取引宅地２ WHERE 管理１=? AND 管理２=? AND 頁番号=? AND 値番号=?"),
                                 RecordsetType::Dynaset, {k1, k2, page, item});
            if (!rs.IsEOF())
                v = rs.Value(0);
        });
        return v;
    }

    QString file;
    Card card;
    Panel panel;
};

// Each of rows 2 to 5 misses exactly one condition, so only A-1 may reach the server.
TEST_F(ListCoordinatesTest, TickedUnconfirmedCasesWithKeyAreGeocodedStoredAndUnticked) {
    makeDb();
    GridModel &g = dataList().list();
    g.SetMaxCols(67);
    g.SetMaxRows(5);
    row(1, true, U("A"), 1, false, U("東町1-1"));
    row(2, true, U("B"), 2, true, U("東町2-2"));   // confirmed on the map
    row(3, true, QString(), 0, false, U("東町3")); // no key
    row(4, true, U("D"), 4, false, QString());     // no address
    row(5, false, U("E"), 5, false, U("東町5"));   // not ticked
    // Of the two coordinate items only 25 exists beforehand, so a single fetch has to update one
    // record and insert the other.
    WithOpenDatabase(file, [](Database &db) {
        db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('A', 1, 3, 25, 1)"));
    });
    // The case on show is the one that gets geocoded, hence the single reload expected below.
    card.shown = {U("A"), 1};
    LoopbackHttp server;
    // The route is built with the list's own address function, so the test does not depend on how
    // an address is put together. The check for an empty result keeps the route from matching a
    // request without an address.
    const QString address = datalist::ListRowAddress(dataList(), 1, g);
    ASSERT_FALSE(address.isEmpty());
    // The reply is latitude, then longitude. On page 3 of a transaction case the latitude goes to
    // item 25 and the longitude to item 24.
    server.route(U("/~jirei/ZENRIN/index.php?add=") + address, {200, "35.5,139.25"});
    WriteIni(U("WebServers"), U("MapServer"), QString(), server.base());

    EXPECT_TRUE(datalist::FetchLatLon(dataList()));
    EXPECT_EQ(value(U("A"), 1, 3, 25).toDouble(), 35.5);   // the row there is overwritten
    EXPECT_EQ(value(U("A"), 1, 3, 24).toDouble(), 139.25); // the missing one created
    EXPECT_FALSE(value(U("B"), 2, 3, 25).isValid());
    EXPECT_FALSE(value(U("D"), 4, 3, 25).isValid());
    // Row 4 has lost its tick although nothing was stored for it: a case without an address counts
    // as dealt with. The confirmed row and the row without a key keep theirs.
    EXPECT_EQ(dataList().tickedRows(), std::vector<int>({2, 3}));
    EXPECT_EQ(server.log().size(), 1);
    // Only rows that are really geocoded are announced; D-4 does not appear here.
    EXPECT_EQ(panel.details, QStringList({U("A - 1")}));
    EXPECT_EQ(panel.ended, U("終了しました。"));
    EXPECT_EQ(card.reloads, 1);
}

// A point's key is spread over four columns: the name in 2, its two numbers in 3 and 4, and 番号№ in
// 5. The confirmed flag is in column 14, not 45.
TEST_F(ListCoordinatesTest, PointsGetTheirPositionOnlyWhenTheFileHoldsThem) {
    const QString points = WorkFolderPath() + U("/SI_KOUJI.MDB");
    QDir().mkpath(WorkFolderPath());
    {
        Database db;
        KJN_CreateDb(points, db);
    }
    WithOpenDatabase(points, [](Database &db) {
        db.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２) VALUES (13101, '中央', 5, 1)"));
    });
    DataListState &s = dataList();
    s.pu_ReDisp_Ini(points, U("公示地"));
    card.form = U("SI_KJN");
    GridModel &g = s.list();
    g.SetMaxCols(20);
    g.SetMaxRows(3);
    const auto point = [&](int r, double n1, bool confirmed) {
        tickedRow(r, {{2, U("中央")},
                      {3, QString::number(n1)},
                      {4, U("1")},
                      {5, U("13101")},
                      {11, U("東町1-1")},
                      {14, confirmed ? U("1") : U("0")}});
    };
    point(1, 5, false);
    point(2, 6, false); // not in the file
    point(3, 7, true);  // confirmed on the map
    LoopbackHttp server;
    // Rows 1 and 2 differ only in column 3, which is no part of the address, so one route answers
    // both.
    server.route(U("/~jirei/ZENRIN/index.php?add=") + datalist::ListRowAddress(s, 1, g), {200, "35.5,139.25"});
    WriteIni(U("WebServers"), U("MapServer"), QString(), server.base());

    EXPECT_TRUE(datalist::FetchLatLon(s));
    QList<QVariantList> rows;
    WithOpenDatabase(points, [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(U("SELECT 番号１, 緯度, 経度 FROM 主テーブル ORDER BY 番号１"), RecordsetType::Dynaset);
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.append({rs.Value(0), rs.Value(1), rs.Value(2)});
    });
    // Point 6 was geocoded but not added. A point's coordinates are fields of its own record, so
    // unlike the value items of a case there is nothing to create when the record is missing.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1].toDouble(), 35.5);
    EXPECT_EQ(rows[0][2].toDouble(), 139.25);
    // Row 2 is unticked even though its position found no record; only the confirmed row stays
    // ticked.
    EXPECT_EQ(s.tickedRows(), std::vector<int>({3}));
    EXPECT_EQ(panel.details, QStringList({U("中央 5 - 1"), U("中央 6 - 1")}));
    EXPECT_EQ(panel.ended, U("変換終了しました。"));
}

// Rental cases keep their position on page 1 and are geocoded whatever column 45 holds; a stop answered Yes ends
// after the row, keeping what was stored.
TEST_F(ListCoordinatesTest, RentalCasesAreGeocodedAgainAndAStopKeepsWhatWasStored) {
    const QString rental = JireiDB_Path(U("S05.MDB"));
    QDir().mkpath(QFileInfo(rental).absolutePath());
    {
        Database db;
        Create_ChintaiDB("SI_S05", 0, rental, db);
    }
    // The panel is asked once before each row. The first two calls return false and the third
    // returns true, so rows 1 and 2 are finished and row 3 is not begun.
    struct StoppingPanel : Panel {
        int asked = 0;
        bool checkCancel() override { return ++asked == 3; } // before the third row
    } stopping;
    DataListState &s = dataList();
    s.pu_ReDisp_Ini(rental, U("賃貸"));
    s.progress = &stopping;
    card.form = U("SI_S05");
    GridModel &g = s.list();
    g.SetMaxCols(45);
    g.SetMaxRows(3);
    for (int r = 1; r <= 3; ++r) // column 45 is no map-confirmed cell on a rental list
        tickedRow(r, {{2, U("R")},
                      {3, QString::number(r)},
                      {40, U("東京都")},
                      {41, U("千代田区")},
                      {9, U("東町1-1")},
                      {45, U("1")}});
    LoopbackHttp server;
    // All three rows carry the same address, so this route would have served row 3 as well; only
    // the stop keeps it from being stored.
    server.route(U("/~jirei/ZENRIN/index.php?add=") + datalist::ListRowAddress(s, 1, g), {200, "35.5,139.25"});
    WriteIni(U("WebServers"), U("MapServer"), QString(), server.base());

    // A stopped run still returns true. The stop shows only in the closing message and in the
    // ticks that are left.
    EXPECT_TRUE(datalist::FetchLatLon(s));
    // Rental cases hold the latitude in item 31 and the longitude in item 32, the reverse of the
    // order used for transaction cases. No record gives an invalid value.
    const auto stored = [&](double k2, int item) {
        QVariant v;
        WithOpenDatabase(rental, [&](Database &db) {
            Recordset rs = db.OpenRecordset(
                U("SELECT 値 FROM 賃貸事例２ WHERE 管理１='R' AND 管理２=? AND 頁番号=1 AND 値番号=?"),
                RecordsetType::Dynaset, {k2, item});
            if (!rs.IsEOF())
                v = rs.Value(0);
        });
        return v;
    };
    EXPECT_EQ(stored(1, 31).toDouble(), 35.5);
    EXPECT_EQ(stored(1, 32).toDouble(), 139.25);
    EXPECT_EQ(stored(2, 31).toDouble(), 35.5);
    EXPECT_FALSE(stored(3, 31).isValid());
    // The row that was not reached keeps its tick, so another run would take it up.
    EXPECT_EQ(s.tickedRows(), std::vector<int>({3}));
    EXPECT_EQ(stopping.ended, U("処理を中止しました。"));
}

// A point's address takes its prefecture and municipality from the masters: one that is there but cannot be read
// (damaged, or refused by the opener) ends the fetch with the error box, rather than geocoding the address without
// its names and storing where that lands.
TEST_F(ListCoordinatesTest, AMasterThatCannotBeReadEndsThePointFetch) {
    const QString points = WorkFolderPath() + U("/SI_KOUJI.MDB");
    QDir().mkpath(WorkFolderPath());
    {
        Database db;
        KJN_CreateDb(points, db);
    }
    WithOpenDatabase(points, [](Database &db) {
        db.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２) VALUES (13101, '中央', 5, 1)"));
    });
    // The folder exists but holds no master yet; each case below puts its own unreadable
    // MST_002.MDB there.
    folders().gszCaseMasterPath = path(U("MASTER"));
    QDir().mkpath(path(U("MASTER")));
    titleInfo().prefectureNo = 13;
    DataListState &s = dataList();
    s.pu_ReDisp_Ini(points, U("公示地"));
    card.form = U("SI_KJN");
    GridModel &g = s.list();
    g.SetMaxCols(20);
    g.SetMaxRows(1);
    tickedRow(1, {{2, U("中央")}, {3, U("5")}, {4, U("1")}, {5, U("13101")}, {11, U("東町1-1")}, {14, U("0")}});
    // This address is routed on purpose. If the fetch went on without the names it would get a
    // valid position and store 34.5, so the mistake would show up in the checks instead of passing
    // as a failed request.
    LoopbackHttp server;
    // Where the address without its names would land.
    server.route(U("/~jirei/ZENRIN/index.php?add=") + Map_MakeAddress(QString(), QString(), U("東町1-1"), QString()),
                 {200, "34.5,135.5"});
    WriteIni(U("WebServers"), U("MapServer"), QString(), server.base());
    // The point is inserted without a latitude, and `Nz_Num` turns that null into 0, so 0 means
    // that nothing was written.
    const auto stored = [&] {
        QVariant lat;
        WithOpenDatabase(points, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT 緯度 FROM 主テーブル"), RecordsetType::Dynaset);
            lat = rs.Value(0);
        });
        return Nz_Num(lat);
    };

    struct Case {
        const char *what;
        std::function<void(const QString &)> make;
    };
    const Case cases[] = {
        {"damaged", [](const QString &file) { ASSERT_TRUE(WriteNoiseFile(file)); }},
        {"another password",
         [](const QString &file) {
             // The file itself is sound and holds a proper table; only its password makes the
             // opener refuse it.
             Database db = Database::CreateDatabase(file);
             db.Execute(U("CREATE TABLE マスタ (コード DOUBLE, 内容 TEXT)"));
             db.SetPassword(QString(), U("NotOursAtAll"));
             db.Close();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString master = path(U("MASTER/MST_002.MDB"));
        // Removes the master of the previous case, so that each one starts from its own file.
        QFile::remove(master);
        c.make(master);
        MsgBoxResponder box;
        box.answer(vbOK); // the error box, or the opener's refusal
        // The result is true even though the fetch broke off, so it says that the fetch was
        // started, not that it succeeded. The box, the tick that stays and the missing closing
        // message show the failure.
        EXPECT_TRUE(datalist::FetchLatLon(s));
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(box.calls().size(), 1u);
        EXPECT_TRUE(server.log().isEmpty());
        EXPECT_EQ(stored(), 0);
        EXPECT_EQ(s.tickedRows(), std::vector<int>({1}));
        EXPECT_TRUE(panel.ended.isEmpty());
    }
}

// The two halves fail one condition each: first the caller fits but the file is missing, then the
// file exists but the caller is the form of another kind. The ticked row ensures that neither
// refusal is due to an empty selection.
TEST_F(ListCoordinatesTest, MissingFileOrAnotherCallerRunsNothing) {
    dataList().list().SetMaxRows(1);
    datalist::SetTick(dataList().list(), 1, true);
    EXPECT_FALSE(datalist::FetchLatLon(dataList()));
    EXPECT_FALSE(panel.begun);
    struct Other : Card {
        QString callerForm() const override { return U("SI_Z01"); }
    } other;
    makeDb();
    dataList().caller = &other;
    EXPECT_FALSE(datalist::FetchLatLon(dataList()));
    EXPECT_FALSE(panel.begun);
}

} // namespace
} // namespace doza::test
