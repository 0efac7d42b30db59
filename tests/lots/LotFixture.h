#pragma once
// Helpers that put rows into and read rows from the per-lot databases of the test's work folder.
#include <QDir>
#include <QVariantMap>
#include <functional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "common/SettingsRecord.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class LotFixture : public LotTestEnv {
protected:
    using Create = std::function<void(long, const QString &, Database &)>;

    void TearDown() override {
        ResetSettings();
        ResetTitleInfo();
        LotTestEnv::TearDown();
    }

    static LotKey lot(const QString &no, double no1 = 0, double no2 = 0) { return LotKey{7, "東町", no, no1, no2}; }

    // Adds or edits the lot's row of 主テーブル in the work folder's file, creating the file when missing.
    void put(const QString &file, const Create &create, const LotKey &key, const QVariantMap &values) {
        PutLotRow(file, create, key, values);
    }
    // The row's field, or an invalid variant when the file or the row is missing.
    QVariant get(const QString &file, const LotKey &key, const QString &field) {
        QVariant v;
        const QString p = LotFilePath(file);
        if (!FileExists(p))
            return v;
        Database db = Database::OpenDatabase(p);
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        if (SeekLot(rs, key))
            v = rs.Value(field);
        return v;
    }
    bool hasRow(const QString &file, const LotKey &key) { return get(file, key, "標準宅地番号").isValid(); }

    // The register of the title's municipality.
    static void CreateRegister(long fileNo, const QString &path, Database &db);

    // A parent of the tree at 位置 `position`, or a child under `parent`.
    void addParent(const LotKey &key, double position);
    void addChild(const LotKey &key, const LotKey &parent, double position);
};

} // namespace doza::test
