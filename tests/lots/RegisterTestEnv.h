#pragma once
// Work file 1 of 東町 (LotTestEnv) with the built-in settings, and the municipality's register to fill.
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class RegisterTestEnv : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
    }
    void TearDown() override {
        ResetSettings();
        LotTestEnv::TearDown();
    }
    // The lot masters in the test's own folder.
    void useLotMasters() {
        folders().gszLotMasterPath = path(QStringLiteral("mst"));
        QDir().mkpath(folders().gszLotMasterPath);
    }
    // A field of 主テーブル of the lot with that 標準宅地番号.
    QVariant mainField(const char *lot, const char *field) {
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 標準宅地番号 = ?"),
                                        RecordsetType::Snapshot, {QString::fromUtf8(lot)});
        return rs.Value(QString::fromUtf8(field));
    }
    // An empty register of the municipality, open for the test to fill.
    Database makeRegister() {
        Database db;
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        return Database::OpenDatabase(RegisterDbPath(7));
    }
};

} // namespace doza::test
