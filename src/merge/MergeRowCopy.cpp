#include "merge/MergeRowCopy.h"

#include "common/RecordHelpers.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"

namespace doza {

MergeFieldPairs MatchMergeFields(const Recordset &source, const Recordset &target) {
    MergeFieldPairs out;
    for (int i = 0; i < source.FieldCount(); ++i) {
        const FieldInfo &f = source.Field(i);
        const int t = target.FieldIndex(f.name);
        if (t < 0)
            continue;
        out.pairs.push_back({i, t, f.type == DbType::Text || f.type == DbType::Memo});
    }
    return out;
}

void FillMergeRow(const Recordset &source, Recordset &target, const MergeFieldPairs &fields) {
    for (const auto &p : fields.pairs) {
        const QVariant v = source.Value(p.source);
        target.SetValue(p.target, p.text ? QVariant(Nz_Str(v)) : QVariant(Nz_Num(v)));
    }
}

void WriteMergeRow(const Recordset &source, Recordset &target, const MergeFieldPairs &fields, bool found) {
    if (found)
        target.Edit();
    else
        target.AddNew();
    FillMergeRow(source, target, fields);
    target.Update();
}

void MergeRowByKey(const Recordset &source, Recordset &target, const MergeFieldPairs &fields, const QVariantList &key,
                   const QString &index) {
    // Setting the index again would drop the record set's prepared seeks.
    if (target.Index().compare(index, Qt::CaseInsensitive) != 0)
        target.SetIndex(index);
    target.Seek(QStringLiteral("="), key);
    WriteMergeRow(source, target, fields, !target.NoMatch());
}

KeyedTargetTable::KeyedTargetTable(Database &db, const QString &table, const QString &index) {
    const TableDef def = db.GetTableDef(table);
    const IndexDef *idx = def.index(index);
    if (!idx)
        throw DbError::make(dberr::InvalidObject, index);
    for (const QString &f : idx->fields)
        m_keys << (f.startsWith(u'-') ? f.mid(1) : f);
    m_rs = db.OpenRecordset(table, RecordsetType::Table);
    m_rs.SetIndex(index);
}

void KeyedTargetTable::put(Recordset &source) {
    put(source, MatchMergeFields(source, m_rs));
}

void KeyedTargetTable::put(Recordset &source, const MergeFieldPairs &fields) {
    QVariantList key;
    for (const QString &f : m_keys)
        key << FieldValueNz(source, f);
    m_rs.Seek(QStringLiteral("="), key);
    if (m_rs.NoMatch())
        m_rs.AddNew();
    else
        m_rs.Edit();
    for (const auto &p : fields.pairs) {
        const QVariant v = source.Value(p.source);
        try {
            m_rs.SetValue(p.target, p.text ? QVariant(Nz_Str(v)) : QVariant(Nz_Num(v)));
        } catch (const DbError &) {
            // a value the target's field refuses is passed over like a field it lacks
        }
    }
    m_rs.Update();
}

long CopyRowsByKey(Database &source, const QString &sql, const QVariantList &params, KeyedTargetTable &target) {
    Recordset rs = source.OpenRecordset(sql, RecordsetType::Snapshot, params);
    const MergeFieldPairs fields = MatchMergeFields(rs, target.target());
    long n = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++n)
        target.put(rs, fields);
    rs.Close();
    return n;
}

} // namespace doza
