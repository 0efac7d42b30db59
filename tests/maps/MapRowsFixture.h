/*
 * Gives the map tests a folder of small databases, filled through short helpers, and one session s
 * that the loaders work on. Most record helpers name the file, the function that creates it and
 * the key, and leave the writing to PutLotRow. A test stores its records, calls caller to name the
 * screen and supply its keys, runs a loader and reads the grid with cell. The adapter registry and
 * the price summary creator live outside the fixture object, so SetUp prepares them and TearDown
 * clears them.
 */
#pragma once
// A work folder (work file 1, municipality 7 東町 of prefecture 13 東京都) for the map's row loaders and
// panels: the title record, the code masters, register rows and the records beside them, published points,
// and a calling screen's adapter with the keys and ticks a test gives it.
#include <QDir>
#include <QVariantMap>
#include <map>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "maps/FakeMapCaller.h"
#include "maps/MapCaller.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/MasterDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/PublishedPointDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class MapRowsFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // Emptied before use as well as afterwards, so adapters left by an earlier test in the
        // same process cannot answer for this one.
        ResetMapCallers();
        titleInfo().prefectureNo = 13;
        folders().gszCaseMasterPath = path(QStringLiteral("MST"));
        QDir().mkpath(folders().gszCaseMasterPath);
        // Map code that needs a price summary file gets it made here, for the same work file
        // number 1 that title uses.
        SetMapPriceSummaryCreator([](const QString &p) {
            Database db;
            CreateDb_SI_00(1, p, db);
        });
    }
    // Undoes the set-up in reverse order, the base last.
    void TearDown() override {
        SetMapPriceSummaryCreator({});
        ResetMapCallers();
        LotTestEnv::TearDown();
    }

    // Works over a connection of its own and closes it, so a loader opens the file afresh.
    // ASSERT_TRUE leaves just this function: after a failed open the calling test runs on, with
    // the failure recorded.
    static void exec(const QString &path, const QString &sql, const QVariantList &params = {}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, path));
        db.Execute(sql, params);
        DB_Close(db);
    }

    // The title record: prefecture 13 東京都, municipality 7 東町.
    void title(const QString &prefName = QStringLiteral("東京都"), double cityNo = 7,
               const QString &cityName = QStringLiteral("東町")) {
        const QString p = LotFilePath(QStringLiteral("SI_01.MDB"));
        Database db;
        CreateDb_SI_01(1, p, db);
        // The prefecture number is fixed at 13 while its name is a parameter, so a test can vary
        // the name alone.
        exec(p,
             QStringLiteral("INSERT INTO 主テーブル (頁番号, 県コード№, 県コード, 市区町村コード№, 市区町村コード) "
                            "VALUES (1, 13, ?, ?, ?)"),
             {prefName, cityNo, cityName});
    }
    // A title file to which no record is added, as distinct from a folder without the file.
    void emptyTitle() {
        Database db;
        CreateDb_SI_01(1, LotFilePath(QStringLiteral("SI_01.MDB")), db);
    }

    // The first call for a file creates it and later calls add to it. The code is also stored as
    // the row number, which is the primary index, so a code can be used once per file.
    void master(const QString &file, double code, const QString &content, const QString &print) {
        const QString p = path(QStringLiteral("MST/") + file);
        if (!FileExists(p)) {
            Database db;
            CreateMasterFileFromSchema(p, db,
                                       QStringLiteral("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n"
                                                      "内容 | Text(40) | | allowed\n印刷内容 | Text(30) | | allowed\n"
                                                      "index IDX1 | primary | 行番号\n"));
            // Closed here because exec opens the same file again.
            db.Close();
        }
        exec(p, QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (?, ?, ?, ?)"),
             {code, code, content, print});
    }

    // The defaults match those of title, so a lot given by its number alone lies in the title's
    // municipality 7.
    static LotKey lot(const QString &number, double sub1 = 0, double sub2 = 0, double cityNo = 7,
                      const QString &city = QStringLiteral("東町")) {
        return LotKey{cityNo, city, number, sub1, sub2};
    }

    // The file name is worked out from the key's municipality number. CreateDb_H also wants that
    // name and a flag, so a lambda fits it to the three arguments PutLotRow passes; CreateDb_SI_00
    // and its like already have that form and are passed as they are.
    void registerLot(const LotKey &key, const QVariantMap &values = {}) {
        PutLotRow(RegisterDbFileName(long(key.shikuNo)),
                  [&](long n, const QString &p, Database &db) {
                      CreateDb_H(n, p, db, RegisterDbFileName(long(key.shikuNo)), true);
                  },
                  key, values);
    }
    void memoPrices(const LotKey &key, const QVariantMap &values) {
        PutLotRow(MemoPriceDbFileName(long(key.shikuNo), MemoPriceDb::M),
                  [&](long n, const QString &p, Database &db) {
                      CreateDb_M(n, p, db, MemoPriceDbFileName(long(key.shikuNo), MemoPriceDb::M), false);
                  },
                  key, values);
    }
    void summary(const LotKey &key, const QVariantMap &values) {
        PutLotRow(QStringLiteral("SI_00.MDB"), CreateDb_SI_00, key, values);
    }
    void decision(const LotKey &key, const QVariantMap &values) {
        PutLotRow(QStringLiteral("SI_09.MDB"), CreateDb_SI_09, key, values);
    }
    void pointApproach(const LotKey &key, const QVariantMap &values) {
        PutLotRow(QStringLiteral("SI_08.MDB"), CreateDb_SI_08, key, values);
    }

    // A published point in "SI_KOUJI.MDB" or "SI_KIJUN.MDB" with its item rows (行番号 → データ).
    void point(const QString &file, double no, const QString &number, double sub1, double sub2,
               const QVariantMap &values = {}, const std::map<int, QString> &items = {}) {
        const QString p = LotFilePath(file);
        if (!FileExists(p)) {
            Database db;
            KJN_CreateDb(p, db);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(QStringLiteral("番号№"), no);
        rs.SetValue(QStringLiteral("番号"), number);
        rs.SetValue(QStringLiteral("番号１"), sub1);
        rs.SetValue(QStringLiteral("番号２"), sub2);
        // Set after the four key columns, so an entry under one of their names replaces the
        // argument.
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        // Each item row repeats the four key values, which tie it to its point; the line number
        // tells the rows of one point apart.
        for (const auto &[line, data] : items)
            db.Execute(QStringLiteral("INSERT INTO サブテーブル１ (番号№, 番号, 番号１, 番号２, 行番号, データ) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {no, number, sub1, sub2, double(line), data});
        DB_Close(db);
    }

    // The factory holds its own copy of d, so changing d afterwards has no effect, and each call
    // of the factory makes a fresh adapter.
    void caller(const QString &form, const FakeCallerData &d) {
        s.caller = form;
        RegisterMapCaller(form, [d] { return std::make_unique<FakeMapCaller>(d); });
    }

    QString cell(int row, int col) const { return GetGridText(s.list, row, col); }
    QString labelIni() const { return Map_LabelChoicesFile(); }

    // New for each test, since GoogleTest builds a fixture object per test.
    MapSession s;
};

} // namespace doza::test
