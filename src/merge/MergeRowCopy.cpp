#include "merge/MergeRowCopy.h"

#include "common/RecordHelpers.h"
#include "platform/db/DbError.h"

namespace doza {

KeyedTargetTable::KeyedTargetTable(Database &db, const QString &table, const QString &index) {
    const TableDef def = db.GetTableDef(table);
    const IndexDef *idx = def.index(index);
    if (!idx)
        throw DbError::make(dberr::InvalidObject, index);
    for (QString f : idx->fields)
        m_keys << (f.startsWith(u'-') ? f.mid(1) : f);
    m_rs = db.OpenRecordset(table, RecordsetType::Table);
    m_rs.SetIndex(index);
}

void KeyedTargetTable::put(Recordset &source) {
    QVariantList key;
    for (const QString &f : m_keys)
        key << FieldValueNz(source, f);
    m_rs.Seek(QStringLiteral("="), key);
    if (m_rs.NoMatch())
        m_rs.AddNew();
    else
        m_rs.Edit();
    for (int i = 0; i < source.FieldCount(); ++i) {
        const QString name = source.Field(i).name;
        if (m_rs.FieldIndex(name) < 0)
            continue;
        try {
            m_rs.SetValue(name, FieldValueNz(source, name));
        } catch (const DbError &) {
            // A value the target's field refuses is passed over like a field it lacks.
        }
    }
    m_rs.Update();
}

long CopyRowsByKey(Database &source, const QString &sql, const QVariantList &params, KeyedTargetTable &target) {
    Recordset rs = source.OpenRecordset(sql, RecordsetType::Snapshot, params);
    long n = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++n)
        target.put(rs);
    rs.Close();
    return n;
}

} // namespace doza
