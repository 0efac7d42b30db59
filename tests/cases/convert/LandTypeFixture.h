#pragma once
// A transaction case database whose cases carry land-type names and codes, listed with their ticks in a case
// list grid, and the current land-type list "CODE_106.MDB".
#include <vector>

#include "cases/convert/ConvertFixture.h"
#include "grid/GridModel.h"
#include "storage/MasterDbs.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

struct StoredCase {
    const char *kanri1;
    const char *name;
    const char *code; // nullptr: no code row
    bool ticked = true;
    bool stored = true;
};

class LandTypeFixture : public ConvertFixture {
protected:
    void SetUp() override {
        ConvertFixture::SetUp();
        dbPath = WorkFolderPath() + QStringLiteral("SI_T01.MDB");
        Database db;
        Create_TorihikiDB(QStringLiteral("SI_T01"), dbPath, db);
        const QString codes = path("CODE/CODE_106.MDB");
        Create_CodeDB(1, 0, codes, db);
        ASSERT_TRUE(DB_Open(db, codes));
        db.Execute(U(
            "INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (1, 110, '住宅地', '住宅', '住')"));
        db.Execute(U(
            "INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (2, 120, '商業地', '商業', '商')"));
        db.Execute(U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (3, 0, '', '', '')"));
        DB_Close(db);
    }

    // Stores the cases and lists them, in order, in the case list's grid.
    void store(GridModel &list, const std::vector<StoredCase> &cases) {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        list.SetMaxCols(3);
        list.SetMaxRows(int(cases.size()));
        int row = 0;
        for (const StoredCase &c : cases) {
            ++row;
            list.SetText(1, row, c.ticked ? QStringLiteral("1") : QStringLiteral("0"));
            list.SetText(2, row, U(c.kanri1));
            list.SetText(3, row, QStringLiteral("1"));
            if (!c.stored)
                continue;
            db.Execute(U("INSERT INTO 取引宅地１ (管理1, 管理2, 土地の種別) VALUES (?, 1, ?)"),
                       {U(c.kanri1), U(c.name)});
            if (c.code)
                db.Execute(U("INSERT INTO 取引宅地３ (管理1, 管理2, 頁番号, 値番号, 値) VALUES (?, 1, 1, 11, ?)"),
                           {U(c.kanri1), QString::fromLatin1(c.code).toDouble()});
        }
        DB_Close(db);
    }

    QString dbPath;
    GridModel list; // a case list of the test's own
};

} // namespace doza::test
