/*
 * Prepares the folders and databases that a map loader reads and gives short ways to fill them and
 * to read the list grid afterwards. A derived test creates its case file, adds records and code
 * masters, registers a calling screen and runs a loader on the shared session. The caller registry
 * and the contract date reader live outside the fixture, so they are set before each test and
 * cleared after it.
 */
#pragma once
// A work folder of storage mode 3 with the transaction and rental case databases, the two code masters and
// a calling screen of the map given by a fake adapter.
#include <QDir>
#include <QVariant>
#include <gtest/gtest.h>

#include "cases/calc/TransactionCalc.h"
#include "cases/calc/WorkFolderFixture.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "maps/FakeMapCaller.h"
#include "maps/MapCaller.h"
#include "maps/MapCaseRowsCommon.h"
#include "maps/MapSession.h"
#include "storage/CatalogueDbs.h"
#include "storage/MasterDbs.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

// One row of a value table: {1, 8, 200} stores 200 as item 8 of page 1.
struct Val3 {
    int page;
    int item;
    double value;
};

class MapCaseFixture : public WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        ResetMapCallers();
        folders().gszCaseMasterPath = path(QStringLiteral("MASTER"));
        QDir().mkpath(folders().gszCaseMasterPath);
        // The loaders get the contract date through this hook. The lambda fixes the table name and
        // the last argument, so they pass just the database and the two keys.
        SetMapContractDateReader([](Database &db, const QString &k1, double k2) {
            return Get_KeiyakuBi_Text(QStringLiteral("取引宅地"), db, k1, k2, 2);
        });
        // The paging tests count on this size; with another one their expected page counts and
        // hidden rows no longer hold.
        s.pageSize = 30;
    }
    void TearDown() override {
        // Cleared while the base environment still stands, so that neither an adapter nor the
        // reader stays registered for a later test.
        ResetMapCallers();
        SetMapContractDateReader({});
        WorkFolderTest::TearDown();
    }

    void showAs(const QString &caller, const FakeCallerData &d) {
        s.caller = caller;
        // The data is copied into the factory, so each adapter starts from the same values and
        // later changes to d have no effect. The call also makes this screen the session's caller.
        RegisterMapCaller(caller, [d] { return std::make_unique<FakeMapCaller>(d); });
    }

    void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute(sql, params);
        DB_Close(db);
    }

    // One record of `table`: the leading names and values, then the fields.
    static void insertRecord(Database &db, const QString &table, QStringList names, QVariantList params,
                             std::initializer_list<std::pair<const char *, QVariant>> fields) {
        // Names and values are appended in pairs, as the statement matches them by position.
        for (const auto &[n, v] : fields) {
            names << U(n);
            params << v;
        }
        // One question mark per column. The names 管理１ and 地番 give "([管理１],[地番]) VALUES (?,?)": the
        // join supplies the inner brackets and the template the outer ones. Values are bound as
        // parameters, so a quote in them needs no escaping.
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << U("?");
        db.Execute(U("INSERT INTO [%1] ([%2]) VALUES (%3)").arg(table, names.join(U("],[")), marks.join(u',')),
                   params);
    }

    // A case: header fields and value rows of a header table and its value table.
    void addCase(const QString &file, const QString &header, const QString &values, const QString &k1, double k2,
                 std::initializer_list<std::pair<const char *, QVariant>> fields, std::initializer_list<Val3> items) {
        // Header and value rows go in over one connection. An empty items list is allowed and
        // leaves a case without values.
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        insertRecord(db, header, {U("管理１"), U("管理２")}, {k1, k2}, fields);
        for (const Val3 &i : items)
            db.Execute(U("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?,?,?,?,?)").arg(values),
                       {k1, k2, i.page, i.item, i.value});
        DB_Close(db);
    }

    // MST_002 with 東京都 (13), MST_003_13 with 千代田区 (101).
    void makeMasters() {
        Database db;
        const QString pref = folders().gszCaseMasterPath + U("/MST_002.MDB");
        Create_MasterDB(5, 20, pref, db);
        exec(pref, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 13, '東京都')"));
        // The file name carries the prefecture code, so a case with prefecture 13 looks up its
        // city code here.
        const QString city = folders().gszCaseMasterPath + U("/MST_003_13.MDB");
        Create_MasterDB(5, 20, city, db);
        // Both texts are filled with different words, and the tests expect 千代田区, so the city name
        // is read from 印刷内容 and not from 内容.
        exec(city, U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田', '千代田区')"));
    }

    // The work file's title record: municipality 12 東町 of 東京都.
    void title() {
        const QString p = WorkFolderPath() + U("SI_01.MDB");
        {
            // The inner block releases this handle before exec() opens the same file again.
            Database db;
            CreateDb_SI_01(1, p, db);
        }
        exec(p, U("INSERT INTO 主テーブル (頁番号, 県コード№, 県コード, 市区町村コード№, 市区町村コード) "
                  "VALUES (1, 13, '東京都', 12, '東町')"));
    }

    QString cell(int row, int col) const { return GetGridText(s.list, row, col); }
    // Gives one text per row, hidden rows included, so comparing with a list also checks the
    // number of rows.
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= s.list.MaxRows(); ++r)
            out << cell(r, col);
        return out;
    }
    // Row numbers that are hidden.
    QList<int> hiddenRows() const {
        QList<int> out;
        for (int r = 1; r <= s.list.MaxRows(); ++r)
            if (s.list.RowHidden(r))
                out << r;
        return out;
    }

    MapSession s;
};

} // namespace doza::test
