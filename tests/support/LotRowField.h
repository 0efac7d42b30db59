#pragma once
// One field of a lot's row, read through a fresh open of the file.
#include <QString>
#include <QVariant>

#include "common/DbOpener.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza::test {

// The field of the row of `table` that IDX1 finds for the key; invalid when the file or the row is missing.
inline QVariant LotRowField(const QString &path, const QString &table, const LotKey &key, const QString &field) {
    QVariant out;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        if (SeekLot(rs, key))
            out = rs.Value(field);
    });
    return out;
}

} // namespace doza::test
