#pragma once
// A work folder for the register CSV import: file 1 under the data folder, a lot code-master folder without
// masters, the title page written on request, the CSV file and the written rows read back.
#include <QDir>
#include <QFile>
#include <QVariant>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "support/TestEnv.h"

namespace doza::test {

class CsvImportEnv : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("data"));
        folders().gszLotCodePath = path(U("lotcode"));
        workFile().glFileNo = 1;
        QDir().mkpath(LotWorkFolder());
    }
    // The title record (page 1): the appraiser and the prefecture and municipality codes.
    void titlePage(double appraiserNo, const QString &appraiser, double pref = 0, double city = 0) {
        const QString p = LotFilePath(U("SI_01.MDB"));
        Database db;
        CreateDb_SI_01(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("頁番号"), 1.0);
        rs.SetValue(U("氏名№"), appraiserNo);
        rs.SetValue(U("氏名"), appraiser);
        rs.SetValue(U("県コード№"), pref);
        rs.SetValue(U("県コード"), U("東京都  "));
        rs.SetValue(U("市区町村コード№"), city);
        rs.SetValue(U("市区町村コード"), U("千代田区"));
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    // Writes in.csv in Shift-JIS and gives its path.
    QString csv(const QString &text) {
        writeFile(U("in.csv"), ToCp932(text));
        return path(U("in.csv"));
    }
    // A field of the lot's row (by 標準宅地番号); invalid when the file or the row is missing.
    QVariant value(const QString &file, const QString &table, const QString &field, const QString &lot = U("A")) {
        Database db;
        if (!QFile::exists(LotFilePath(file)) || !DB_Open(db, LotFilePath(file)))
            return {};
        QVariant v;
        {
            Recordset rs = db.OpenRecordset(U("SELECT * FROM ") + table + U(" WHERE 標準宅地番号 = '") + lot + U("'"),
                                            RecordsetType::Snapshot);
            if (!rs.IsEOF())
                v = rs.Value(field);
            rs.Close();
        }
        DB_Close(db);
        return v;
    }
    double num(const QString &file, const QString &table, const QString &field, const QString &lot = U("A")) {
        return value(file, table, field, lot).toDouble();
    }
};

} // namespace doza::test
