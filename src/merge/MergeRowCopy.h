#pragma once
// Rows copied from one work file into another by key, never renumbered: the target row of the same key is
// edited when present, added otherwise, and every field of the source row goes into the target field of the
// same name (text and memo through Nz_Str, every other field through Nz_Num). Target fields the source lacks
// keep their values; nothing is deleted.
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

class KeyedTargetTable {
public:
    // The table of the open target database, on its index `index` (whose fields are the key). Errors are thrown.
    KeyedTargetTable(Database &db, const QString &table, const QString &index = QStringLiteral("IDX1"));

    // Writes the current row of `source` under its own key. A field the target lacks, or a value it refuses, is
    // passed over; a row the engine refuses is thrown.
    void put(Recordset &source);

    const QStringList &keyFields() const { return m_keys; }

private:
    Recordset m_rs;
    QStringList m_keys;
};

// Copies every row of `sql` (run with `params` on the source) into the target table by key; the number copied.
long CopyRowsByKey(Database &source, const QString &sql, const QVariantList &params, KeyedTargetTable &target);

} // namespace doza
