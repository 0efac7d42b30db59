#pragma once
// How a merge writes a row: the source row's fields by name into the target row of the same key, which is
// edited when present and added otherwise. Text and memo values through Nz_Str, all others through Nz_Num;
// target fields the source lacks keep their values.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

// Source ordinal, target ordinal and whether the value goes as text, for every source field the target has.
struct MergeFieldPairs {
    struct Pair {
        int source;
        int target;
        bool text;
    };
    std::vector<Pair> pairs;
};
// Names are matched as the database layer matches them (width and case aside). A source field the target
// lacks is left out.
MergeFieldPairs MatchMergeFields(const Recordset &source, const Recordset &target);

// Sets the mapped fields of the row being added or edited from the source's current row.
void FillMergeRow(const Recordset &source, Recordset &target, const MergeFieldPairs &fields);
// Writes the source's current row into the target's current row (found = edit) or a new one, then saves it.
void WriteMergeRow(const Recordset &source, Recordset &target, const MergeFieldPairs &fields, bool found);

// Seeks `key` on the index (IDX1 unless named) of the target table and writes the source's current row there.
void MergeRowByKey(const Recordset &source, Recordset &target, const MergeFieldPairs &fields, const QVariantList &key,
                   const QString &index = QStringLiteral("IDX1"));

// A target table written row by row under each source row's own key (the fields of its index). A field the target
// lacks, or a value it refuses, is passed over; a row the engine refuses is thrown.
class KeyedTargetTable {
public:
    KeyedTargetTable(Database &db, const QString &table, const QString &index = QStringLiteral("IDX1"));

    void put(Recordset &source);
    void put(Recordset &source, const MergeFieldPairs &fields);

    const QStringList &keyFields() const { return m_keys; }
    Recordset &target() { return m_rs; }

private:
    Recordset m_rs;
    QStringList m_keys;
};

// Copies every row of `sql` (run with `params` on the source) into the target table by key; the number copied.
long CopyRowsByKey(Database &source, const QString &sql, const QVariantList &params, KeyedTargetTable &target);

} // namespace doza
