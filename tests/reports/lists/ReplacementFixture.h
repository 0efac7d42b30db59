/*
 * Fills the databases of a test's work file and has report pages recorded, so a test can draw
 * replacement forms and then read what came out. Most helpers write through put, one record per
 * lot key and database, while the title record has no lot key and is written field by field. A
 * test first writes its records, then runs a drawer, and can turn the recorded pages into form
 * file names for comparison.
 */
#pragma once
// A work file for the replacement forms: parent lots with their register 略称, the points of their
// published-point records, the title page and the cover registrations.
#include <QStringList>

#include "lots/LotFixture.h"
#include "platform/db/Recordset.h"
#include "reports/output/PrintJob.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"
#include "support/RecordedPages.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class ReplacementFixture : public LotFixture {
protected:
    // Recording starts after the base is set up and TearDown stops it before the base is torn
    // down, so the two nest.
    void SetUp() override {
        LotFixture::SetUp();
        StartRecordingPages();
    }
    void TearDown() override {
        StopRecordingPages();
        LotFixture::TearDown();
    }

    void registerLot(const LotKey &key, const QString &ryaku) {
        put(RegisterDbFileName(7), CreateRegister, key, {{"略称", ryaku}});
    }
    // The lot's official (prefix 公) or benchmark (基) point with its price and rates.
    void point(const LotKey &key, const char *prefix, const QString &number, double n1, double n2, double price,
               double time = 0, double standardization = 0, const QVariantMap &more = {}) {
        // The prefix makes the field names: 公 gives 公番号 and 公価格１, 基 gives 基番号 and 基価格１.
        const QString p = U(prefix);
        QVariantMap v{{p + U("番号"), number},    {p + U("番号１"), n1}, {p + U("番号２"), n2},
                      {p + U("価格１"), price},   {p + U("時点"), time}, {p + U("標準化"), standardization},
                      {p + U("和暦"), U("令和")}, {p + U("年"), 7}};
        // Goes in last because insert replaces a value under the same key. Thus more can override
        // a default or add a field of the other prefix, such as 公価格１ on a 基 record.
        for (auto it = more.begin(); it != more.end(); ++it)
            v.insert(it.key(), it.value());
        put("SI_08.MDB", CreateDb_SI_08, key, v);
    }
    // The title record 頁番号 1.
    void title(const QVariantMap &values) {
        const QString path = LotFilePath("SI_01.MDB");
        Database db;
        // The database is made on the first call; a later call adds another row to it.
        if (!FileExists(path))
            CreateDb_SI_01(1, path, db);
        // A failed ASSERT leaves only this helper. The calling test is marked failed but runs on
        // without the title record.
        ASSERT_TRUE(DB_Open(db, path));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        rs.AddNew();
        rs.SetValue("頁番号", 1.0);
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    void cover(const LotKey &key, const QVariantMap &values) { put("SI_10.MDB", CreateDb_SI_10, key, values); }

    static QStringList formNames(const std::vector<ReportPage> &pages) {
        QStringList names;
        for (const ReportPage &p : pages)
            names << QFileInfo(p.path()).fileName();
        return names;
    }
};

} // namespace doza::test
