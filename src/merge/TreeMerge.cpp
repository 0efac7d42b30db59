#include "merge/TreeMerge.h"

#include <cmath>

#include "merge/MergeProgress.h"
#include "merge/MergeUnit.h"
#include "platform/text/VbVariant.h"
#include "storage/LotTreeDbs.h"

namespace doza {

namespace {

const QString kTreeDb = QStringLiteral("SI_04.MDB");
const QString kMain = QStringLiteral("主テーブル");

// The numeric key parts of the tree are whole numbers (rounded as the conversion to long rounds).
LotKey TreeKey(const Recordset &rs, const QString &prefix) {
    LotKey k = LotKeyOfRow(rs, prefix);
    k.shikuNo = std::nearbyint(k.shikuNo);
    k.lotNo1 = std::nearbyint(k.lotNo1);
    k.lotNo2 = std::nearbyint(k.lotNo2);
    return k;
}

QString ParentWhere() {
    QStringList parts;
    for (const QString &f : ParentKeyFields())
        parts << f + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

} // namespace

void Import_SI_04(MergeUnit &unit, const QSet<LotKey> &marked, const MergeProgress &progress) {
    Database *source = unit.Source(kTreeDb);
    if (!source)
        return;
    const long row = unit.TargetRow();
    Database *target = unit.Target(kTreeDb, [row](const QString &path) {
        Database db;
        CreateDb_SI_04(row, path, db);
    });

    Recordset count =
        source->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM 主テーブル WHERE 親 = 1"), RecordsetType::Snapshot);
    const int parents = int(Nz_Num(count.Value(0)));
    count.Close();
    progress.Label(QStringLiteral("親子設定をコピー中．．．"));
    progress.Restart(parents);

    Recordset parentRows = source->OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 親 = 1 ORDER BY 位置"),
                                                 RecordsetType::Snapshot);
    Recordset &t = unit.Table(target, kMain);
    const QString childWhere = QStringLiteral(" WHERE 親 = 0 AND ") + ParentWhere();
    for (; !parentRows.IsEOF(); parentRows.MoveNext()) {
        progress.Advance();
        progress.Repaint();
        const LotKey parent = TreeKey(parentRows, QString());
        if (!marked.contains(parent))
            continue;
        if (SeekLot(t, parent)) {
            target->Execute(QStringLiteral("DELETE FROM 主テーブル") + childWhere, parent.Values());
        } else {
            Recordset top = target->OpenRecordset(QStringLiteral("SELECT MAX(位置) FROM 主テーブル WHERE 親 = 1"),
                                                  RecordsetType::Snapshot);
            const QVariant highest = top.Value(0);
            top.Close();
            const double position = highest.isNull() ? 1 : Nz_Num(highest) + 1;
            t.AddNew();
            FillMergeRow(parentRows, t, unit.Fields(kTreeDb, parentRows, t));
            t.SetValue(QStringLiteral("位置"), position);
            t.Update();
        }
        Recordset children = source->OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル") + childWhere,
                                                   RecordsetType::Snapshot, parent.Values());
        for (; !children.IsEOF(); children.MoveNext()) {
            const LotKey child = TreeKey(children, QString());
            if (!marked.contains(child) || SeekLot(t, child))
                continue;
            WriteMergeRow(children, t, unit.Fields(kTreeDb, children, t), false);
        }
        children.Close();
    }
    parentRows.Close();
}

} // namespace doza
