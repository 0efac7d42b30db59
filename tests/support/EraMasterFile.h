#pragma once
// The era master MST_001.MDB at a path, with 平成 and 令和 only (with `allFive`, 明治 to 令和); their codes are
// the Gregorian year before the era's first year.
#include <QString>
#include <utility>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "storage/MasterDbs.h"

namespace doza::test {

inline bool WriteEraMasterFile(const QString &path, bool allFive = false) {
    Database db;
    Create_MasterDB(1, 4, path, db);
    if (!DB_Open(db, path))
        return false;
    const std::pair<double, const char *> eras[] = {
        {1867.0, "明治"}, {1911.0, "大正"}, {1925.0, "昭和"}, {1988.0, "平成"}, {2018.0, "令和"}};
    double row = 0;
    for (const auto &[code, name] : eras)
        if (allFive || code >= 1988.0)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {++row, code, U(name)});
    return DB_Close(db);
}

} // namespace doza::test
