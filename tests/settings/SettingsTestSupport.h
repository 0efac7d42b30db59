#pragma once
// A work file (number 1 under the data folder) whose settings database tests fill item by item.
#include <QDir>
#include <QVariant>

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "settings/SettingsFormStore.h"
#include "storage/SettingsDb.h"
#include "support/TestEnv.h"

namespace doza::test {

class SettingsWorkFile : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("DATA"));
        workFile().glFileNo = 1;
        QDir().mkpath(work());
    }

    QString work() const { return path(QStringLiteral("DATA/0001")); }
    QString settingsFile() const { return work() + QStringLiteral("/SI_SET_1.MDB"); }
    void createSettings() const { CreateDb_SI_SET_1(settingsFile()); }

    // Runs SQL on the settings file with parameters.
    void exec(const QString &sql, const QVariantList &params = {}) const {
        Database db;
        ASSERT_TRUE(DB_Open(db, settingsFile()));
        db.Execute(sql, params);
        DB_Close(db);
    }
    // Stores a row of 数値テーブル (page 1).
    void putNumber(int item, double value) const {
        exec(QStringLiteral("INSERT OR REPLACE INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, ?, ?)"),
             {item, value});
    }
    void putNumbers(std::initializer_list<std::pair<int, double>> rows) const {
        for (const auto &[item, value] : rows)
            putNumber(item, value);
    }
    void putText(int item, const QString &text) const {
        exec(QStringLiteral("INSERT OR REPLACE INTO 文字テーブル (頁番号, インデックス番号, データ) VALUES (1, ?, ?)"),
             {item, text});
    }
    void putGridText(int grid, int row, int column, const QString &text) const {
        exec(QStringLiteral("INSERT OR REPLACE INTO SS文字テーブル (頁番号, インデックス番号, 行番号, 列番号, データ) "
                            "VALUES (1, ?, ?, ?, ?)"),
             {grid, row, column, text});
    }
    void putGridNumber(int grid, int row, int column, double value) const {
        exec(QStringLiteral("INSERT OR REPLACE INTO SS数値テーブル (頁番号, インデックス番号, 行番号, 列番号, データ) "
                            "VALUES (1, ?, ?, ?, ?)"),
             {grid, row, column, value});
    }
    // The データ of a row, or an invalid value when the row is missing.
    QVariant stored(const QString &table, int index, int row = 0, int column = 0) const {
        Database db;
        EXPECT_TRUE(DB_Open(db, settingsFile()));
        const bool grid = table.startsWith(QStringLiteral("SS"));
        QString sql = QStringLiteral("SELECT データ FROM ") + table + QStringLiteral(" WHERE インデックス番号 = ?");
        QVariantList params{index};
        if (grid) {
            sql += QStringLiteral(" AND 行番号 = ? AND 列番号 = ?");
            params << row << column;
        }
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        const QVariant v = rs.IsEOF() ? QVariant() : rs.Value(0);
        rs.Close();
        DB_Close(db);
        return v;
    }
    long rowCount(const QString &table) const {
        Database db;
        EXPECT_TRUE(DB_Open(db, settingsFile()));
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + table, RecordsetType::Snapshot);
        const long n = static_cast<long>(Nz_Num(rs.Value(0)));
        rs.Close();
        DB_Close(db);
        return n;
    }
};

} // namespace doza::test
