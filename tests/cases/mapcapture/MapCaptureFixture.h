/*
 * Builds the surroundings in which the capture windows and their session can run without a real
 * map service: one database for each kind of case, the prefecture and municipality masters, and a
 * local HTTP server entered as the map server. Tests first add cases and server answers, then
 * point a session at a case with openSale and load it, and finally read the stored values back.
 * Waiting is replaced by a log of pauses, so timing can be checked without spending it. The pacer
 * and the request timeout are global settings, so they are changed after the base SetUp and put
 * back before the base TearDown.
 */
#pragma once
// A work folder with the three case databases, the code masters and a loopback map server, for the map
// capture windows' services and screens.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "cases/mapcapture/MapCaptureSession.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "maps/MapServices.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/MasterDbs.h"
#include "storage/RentalCaseDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LoopbackHttp.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class MapCaptureFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("Data"));
        folders().gszCaseMasterPath = path(U("MASTER"));
        workFile().glFileNo = 1;
        QDir().mkpath(WorkFolderPath());
        QDir().mkpath(path(U("MASTER")));
        WriteIni(U("WebServers"), U("MapServer"), QString(), server.base());
        // Records each requested sleep and event pump instead of performing it. The functions
        // capture this fixture and must not outlive it.
        SetMapPacer({[this](int ms) { pauses << QStringLiteral("sleep %1").arg(ms); },
                     [this] { pauses << QStringLiteral("pump"); }});
        // An address without a prepared answer should fail quickly instead of holding up the test;
        // TearDown restores 20000.
        SetMapRequestTimeoutMs(300);
        Database db;
        Create_TorihikiDB(U("SI_T01"), JireiDB_Path(U("T01.MDB")), db);
        Create_ChintaiDB(U("SI_S05"), 0, JireiDB_Path(U("S05.MDB")), db);
        Create_ZouseiDB(U("SI_Z01"), 0, JireiDB_Path(U("Z01.MDB")), db);
        Create_MasterDB(1, 8, path(U("MASTER/MST_002.MDB")), db);
        exec(path(U("MASTER/MST_002.MDB")), U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 20, '長野県')"));
        Create_MasterDB(5, 20, path(U("MASTER/MST_003_20.MDB")), db);
        // The file belongs to prefecture 20 alone. The two name columns differ on purpose:
        // addresses are expected to use 松本市, the print name, not マツモト.
        exec(path(U("MASTER/MST_003_20.MDB")),
             U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 202, 'マツモト', '松本市')"));
    }
    void TearDown() override {
        SetMapPacer({});
        SetMapRequestTimeoutMs(20000);
        TestEnv::TearDown();
    }

    // A failed ASSERT leaves only this helper. The test is marked as failed but goes on with its
    // next statement.
    void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        ASSERT_TRUE(WithOpenDatabase(file, [&](Database &db) { db.Execute(sql, params); }));
    }
    // Flattens the result row by row: two rows of item and value become four entries. If the file
    // cannot be opened the list is empty.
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

    // A transaction case of prefecture 20, municipality 202, with the value rows given (page, item, value).
    void addSale(const QString &k1, double k2, const QString &place, const QString &lot, const QString &housing,
                 const QList<std::tuple<int, int, double>> &values = {}) {
        const QString file = JireiDB_Path(U("T01.MDB"));
        exec(file, U("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番, 地番, 住居表示) VALUES (?, ?, ?, ?, ?)"),
             {k1, k2, place, lot, housing});
        addValues(file, U("取引宅地２"), k1, k2, values);
    }
    void addValues(const QString &file, const QString &table, const QString &k1, double k2,
                   QList<std::tuple<int, int, double>> values) {
        // Page 1 holds the prefecture in item 2 and the municipality in item 3. The list is taken
        // by value, so adding these rows leaves the caller's list alone.
        values.prepend({1, 3, 202});
        values.prepend({1, 2, 20});
        for (const auto &[page, item, value] : values)
            exec(file, QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)").arg(table),
                 {k1, k2, page, item, value});
    }
    QVariantList saleValues(const QString &k1, double k2) {
        // Sorted by item, so the longitude (24) comes before the latitude (25), for example {24,
        // 137.9, 25, 36.2}. A row that does not exist is simply absent.
        return select(JireiDB_Path(U("T01.MDB")),
                      U("SELECT 値番号, 値 FROM 取引宅地２ WHERE 管理１=? AND 管理２=? AND 頁番号=3 ORDER BY 値番号"), {k1, k2});
    }
    // The session of a case opened from the case-site drawing screen.
    void openSale(MapCaptureSession &c, const QString &k1, double k2) {
        // Only names the case; nothing is read until Capture_LoadPoint is called.
        c.map.caller = U("KAN_MAP");
        c.kanri1 = k1;
        c.kanri2 = k2;
        c.fid = U("SI_T01.MDB");
        c.fnm1 = U("取引宅地１");
        c.fnm2 = U("取引宅地２");
    }
    void answer(const QString &address, const QByteArray &body) {
        // The body is the latitude and the longitude separated by a comma. The address must equal
        // the one the session puts together, prefecture and municipality names included.
        server.route(U("/~jirei/ZENRIN/index.php?add=") + address, {200, body});
    }

    LoopbackHttp server;
    QStringList pauses;
};

} // namespace doza::test
