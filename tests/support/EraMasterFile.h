#pragma once
// The era master MST_001.MDB at a path, with 平成 and 令和 only; their codes are the Gregorian year before
// the era's first year.
#include <QString>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "storage/MasterDbs.h"

namespace doza::test {

inline bool WriteEraMasterFile(const QString &path) {
    Database db;
    Create_MasterDB(1, 4, path, db);
    if (!DB_Open(db, path))
        return false;
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {1.0, 1988.0, U("平成")});
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {2.0, 2018.0, U("令和")});
    return DB_Close(db);
}

} // namespace doza::test
