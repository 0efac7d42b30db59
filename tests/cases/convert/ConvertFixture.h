/*
 * Gives each test of the conversion dialogs its own folders and a clean shared state, and writes
 * the databases the dialogs read. SetUp points the folder settings into the test's directory,
 * selects work file 1, creates the folders and then resets the shared contexts. No database exists
 * until a test calls makeTitle, makeMaster or makeEras, so these must run before the code that
 * reads them. TearDown resets the same state again, so that nothing reaches the next test.
 */
#pragma once
// A work file with its title page, the case-master and unified-code folders, and the masters the conversion
// dialogs read, made on demand.
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "cases/convert/ConvertDialogs.h"
#include "cases/datalist/DataListState.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "platform/db/Database.h"
#include "settings/DefaultInfo.h"
#include "storage/CatalogueDbs.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class ConvertFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        QDir().mkpath(WorkFolderPath());
        QDir().mkpath(path("MASTER"));
        QDir().mkpath(path("CODE"));
        ResetTitleInfo();
        ResetSettingsContexts();
        ResetDataList();
        ResetConvertDialogs();
    }
    void TearDown() override {
        // The shared state is cleared while the base's environment still stands; the base is torn
        // down last.
        ResetDataList();
        ResetConvertDialogs();
        ResetSettingsContexts();
        ResetTitleInfo();
        TestEnv::TearDown();
    }

    // The title record (key 1) with its price point.
    void makeTitle(const char *era, double eraCode, double year, double month) {
        const QString p = WorkFolderPath() + QStringLiteral("SI_01.MDB");
        Database db;
        CreateDb_SI_01(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(QStringLiteral("頁番号"), 1);
        rs.SetValue(QStringLiteral("価格時点"), U(era));
        rs.SetValue(QStringLiteral("価格時点№"), eraCode);
        rs.SetValue(QStringLiteral("価格年"), year);
        rs.SetValue(QStringLiteral("価格月"), month);
        // The fields set since AddNew are stored only by this call.
        rs.Update();
        DB_Close(db);
    }

    // A code master (行番号, コード, 内容) of the case-master folder, rows numbered from 1.
    void makeMaster(const QString &fileName, const std::vector<std::pair<const char *, double>> &rows, int width = 20) {
        // `width` is passed on when the table is created; the era list uses 4 in place of the
        // usual 20.
        const QString p = path("MASTER/" + fileName);
        Database db;
        Create_MasterDB(1, width, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        double n = 0;
        for (const auto &[text, code] : rows)
            db.Execute(QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                       {++n, code, U(text)});
        DB_Close(db);
    }

    // An era's code is the year before its first, so code plus era year gives the calendar year:
    // 2018 + 8 = 2026 for 令和8年.
    void makeEras() { makeMaster(QStringLiteral("MST_001.MDB"), {{"平成", 1988}, {"令和", 2018}}, 4); }
};

} // namespace doza::test
