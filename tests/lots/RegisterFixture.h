/*
 * Builds a real register file on disk that list tests can fill, change through the commands and
 * read back. SetUp fixes the prefecture and resets the settings; addLot creates the file when the
 * first lot is added. The readers open the database anew for each call, so they see what was
 * stored, not what a grid or screen shows.
 */
#pragma once
// Work file 1 with a register database of municipality 7 (東町) for the register list tests.
#include <QDir>
#include <QVariantMap>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class RegisterFixture : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        titleInfo().prefectureNo = 13;
        // The settings are shared by the whole program, so values left by an earlier test must be
        // cleared here.
        gtSettings() = SettingsRecord();
    }
    QString registerPath() const { return RegisterDbPath(7); }
    void makeRegister() {
        Database db;
        CreateDb_H(1, registerPath(), db, RegisterDbFileName(7), true);
    }
    // Adds a lot of 東町 with the fields given beside its key.
    void addLot(const QString &lotNo, double no1, double no2, const QVariantMap &fields = {}) {
        if (!QFileInfo::exists(registerPath()))
            makeRegister();
        Database db = Database::OpenDatabase(registerPath());
        QStringList names{QStringLiteral("市区町村№"), QStringLiteral("市区町村"), QStringLiteral("標準宅地番号"),
                          QStringLiteral("標準宅地番号１"), QStringLiteral("標準宅地番号２")};
        QVariantList values{7.0, QStringLiteral("東町"), lotNo, no1, no2};
        // Names and values grow in the same step, so the n-th question mark belongs to the n-th
        // column.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            names << it.key();
            values << it.value();
        }
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (") + names.join(',') + QStringLiteral(") VALUES (") +
                       marks.join(',') + QStringLiteral(")"),
                   values);
        db.Close();
    }
    QVariant fieldOf(const LotKey &key, const QString &field) {
        Database db = Database::OpenDatabase(registerPath());
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        return SeekLot(rs, key) ? rs.Value(field) : QVariant();
    }
    long lotCount() {
        Database db = Database::OpenDatabase(registerPath());
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM 主テーブル"));
        return long(rs.Value(0).toDouble());
    }
};

} // namespace doza::test
