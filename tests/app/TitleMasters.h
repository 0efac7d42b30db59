#pragma once
// The masters the title page reads, made for tests: the era master and the code masters of the lot part.
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "settings/CodeMasters.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterDbs.h"

namespace doza::test {

// Heisei from 1988 and Reiwa from 2018 in the era master file.
inline void MakeEraMaster(const QString &file) {
    Database db;
    Create_MasterDB(1, 4, file, db);
    ASSERT_TRUE(DB_Open(db, file));
    db.Execute(
        QString::fromUtf8("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 1988, '平成'), (2, 2018, '令和')"));
    DB_Close(db);
}

// Rows (行番号 1, 2, …; コード; 項目１) of a lot-part code master in the folder.
inline void MakeLotCodeMaster(const QString &folder, int kind, int pref,
                              const std::vector<std::pair<double, QString>> &rows) {
    const QString file = folder + QStringLiteral("/") + LotCodeFileName(kind, pref);
    Database db;
    CreateDb_LotCode(kind, file, db);
    ASSERT_TRUE(DB_Open(db, file));
    double row = 0;
    for (const auto &[code, name] : rows)
        db.Execute(QString::fromUtf8("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)"),
                   {++row, code, name});
    DB_Close(db);
}

} // namespace doza::test
