/*
 * Case rows are written to SI_T01.MDB by AddCases, and what the code under test has stored is read
 * from SI_HOSEI.MDB by Stored and StoredRows. All three get their file from LotFilePath, so the
 * writing and the reading side work in the same lot folder. AddCases closes its database before it
 * returns, and a test may call it again later to add rows while a screen is in use.
 */
#pragma once
// A work file with transaction cases for the bulk area-factor input, and a look into its SI_HOSEI.MDB.
#include <QDir>

#include "common/DbOpener.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

struct TestCase {
    const char *kanri1;
    double kanri2;
    const char *location;
    const char *lotNo;
    const char *zoning;
    const char *appraiser;
    double pref;
    double city;
    // The default lets a case list leave this out; 0 is then written to 標準的画地街路幅員.
    double roadWidth = 0; // 標準的画地街路幅員
};

class BulkAreaFactorEnv : public LotTestEnv {
protected:
    // The file is created only if absent, so a second call appends to the rows of the first. A
    // failed open makes ASSERT_TRUE leave this method only; the calling test goes on.
    void AddCases(std::initializer_list<TestCase> cases) {
        const QString path = LotFilePath(QStringLiteral("SI_T01.MDB"));
        if (!QFileInfo::exists(path)) {
            Database created;
            Create_TorihikiDB(QStringLiteral("SI_T01"), path, created);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, path));
        Recordset head = db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
        Recordset values = db.OpenRecordset(U("取引宅地２"), RecordsetType::Table);
        for (const TestCase &c : cases) {
            head.AddNew();
            head.SetValue(U("管理１"), U(c.kanri1));
            head.SetValue(U("管理２"), c.kanri2);
            head.SetValue(U("所在地番"), U(c.location));
            head.SetValue(U("地番"), U(c.lotNo));
            head.SetValue(U("主たる用途地域"), U(c.zoning));
            head.SetValue(U("評価員"), U(c.appraiser));
            head.SetValue(U("標準的画地街路幅員"), c.roadWidth);
            head.Update();
            // One case gives two value rows on 頁番号 1: for pref 13 and city 1 they are 値番号 2 with
            // 13 and 値番号 3 with 1.
            for (const auto &[item, v] : {std::pair{2.0, c.pref}, std::pair{3.0, c.city}}) {
                values.AddNew();
                values.SetValue(U("管理１"), U(c.kanri1));
                values.SetValue(U("管理２"), c.kanri2);
                values.SetValue(U("頁番号"), 1.0);
                values.SetValue(U("値番号"), item);
                values.SetValue(U("値"), v);
                values.Update();
            }
        }
        head.Close();
        values.Close();
        DB_Close(db);
    }

    // 内容 of one SI_HOSEI.MDB row of a transaction case, "<none>" without the row.
    static QString Stored(const QString &kanri, double no1, const char *group, const char *item) {
        // Replaced only when a row is found, so a stored empty text stays distinct from a missing
        // row.
        QString text = QStringLiteral("<none>");
        WithOpenDatabase(LotFilePath(QStringLiteral("SI_HOSEI.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT 内容 FROM 主テーブル WHERE 種類 = '取引' AND 管理番号 = ? AND "
                                               "番号１ = ? AND 番号２ = 0 AND 条件 = ? AND 要因 = ?"),
                                            RecordsetType::Snapshot, {kanri, no1, U(group), U(item)});
            if (!rs.IsEOF())
                text = Nz_Str(rs.Value(0));
            rs.Close();
        });
        return text;
    }

    static long StoredRows() {
        long n = 0;
        WithOpenDatabase(LotFilePath(QStringLiteral("SI_HOSEI.MDB")), [&](Database &db) {
            // COUNT(*) gives one row even for an empty table, so no IsEOF check is needed before
            // reading.
            Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM 主テーブル"));
            n = long(Nz_Num(rs.Value(0)));
            rs.Close();
        });
        return n;
    }
};

} // namespace doza::test
