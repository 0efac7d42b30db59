#include "merge/MergeRowCopy.h"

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

} // namespace doza
