#pragma once
// The row of a lot in 主テーブル of a per-lot database of the test's work folder.
#include <QVariantMap>
#include <functional>

#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza::test {

using CreateLotDb = std::function<void(long, const QString &, Database &)>;

// Adds or edits the lot's row, creating the file with `create` when missing.
inline void PutLotRow(const QString &file, const CreateLotDb &create, const LotKey &key, const QVariantMap &values) {
    const QString p = LotFilePath(file);
    if (!FileExists(p)) {
        Database made;
        create(1, p, made);
    }
    Database db;
    ASSERT_TRUE(DB_Open(db, p));
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        WriteLotKey(rs, key);
    }
    for (auto it = values.begin(); it != values.end(); ++it)
        rs.SetValue(it.key(), it.value());
    rs.Update();
    rs.Close();
    DB_Close(db);
}

} // namespace doza::test
