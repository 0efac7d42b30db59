#include "lots/LotOrder.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

LotTreeRow RowOf(const Recordset &rs) {
    LotTreeRow row;
    row.parent = Nz_Num(rs.Value(QStringLiteral("親"))) == 1;
    row.position = Nz_Num(rs.Value(QStringLiteral("位置")));
    row.key = LotKeyOfRow(rs);
    if (!row.parent)
        row.parentKey = LotKeyOfRow(rs, QStringLiteral("親"));
    return row;
}

using KeyTuple = std::tuple<double, QString, QString, double, double>;
KeyTuple TupleOf(const LotKey &k) {
    return {k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2};
}

// A key whose numeric value is 0 is not written.
QString NonZero(const QString &key) {
    return Val(key) == 0 ? QString() : key;
}

} // namespace

QString LotTreeDbPath() {
    return LotFilePath(QStringLiteral("SI_04.MDB"));
}

QString TreeSortKey(double parentPosition) {
    return VbFormat(parentPosition, QStringLiteral("000"));
}

QString TreeSortKey(double parentPosition, double childPosition) {
    return TreeSortKey(parentPosition) + TreeSortKey(childPosition);
}

std::vector<LotTreeRow> ReadLotTree(Database &db) {
    std::vector<LotTreeRow> rows;
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    if (!rs.IsEOF())
        rs.MoveFirst();
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(RowOf(rs));
    rs.Close();
    return rows;
}

std::vector<LotTreeRow> InTreeOrder(std::vector<LotTreeRow> rows) {
    std::map<KeyTuple, double> parentPositions;
    for (const LotTreeRow &r : rows)
        if (r.parent)
            parentPositions.emplace(TupleOf(r.key), r.position);
    for (LotTreeRow &r : rows) {
        r.sortKey.clear();
        if (r.parent)
            r.sortKey = NonZero(TreeSortKey(r.position));
        else if (auto it = parentPositions.find(TupleOf(r.parentKey)); it != parentPositions.end())
            r.sortKey = NonZero(TreeSortKey(it->second, r.position));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LotTreeRow &a, const LotTreeRow &b) { return a.sortKey < b.sortKey; });
    return rows;
}

std::vector<LotKey> TreeParents(Database &db, bool withPlacedChildren) {
    const QString sql =
        withPlacedChildren
            ? QStringLiteral(
                  "SELECT 主テーブル.位置, 主テーブル.市区町村№, 主テーブル.市区町村, 主テーブル.標準宅地番号, "
                  "主テーブル.標準宅地番号１, 主テーブル.標準宅地番号２ "
                  "FROM 主テーブル INNER JOIN 主テーブル AS 主テーブル_1 ON "
                  "(主テーブル.標準宅地番号２ = 主テーブル_1.親標準宅地番号２) AND "
                  "(主テーブル.標準宅地番号１ = 主テーブル_1.親標準宅地番号１) AND "
                  "(主テーブル.標準宅地番号 = 主テーブル_1.親標準宅地番号) AND "
                  "(主テーブル.市区町村 = 主テーブル_1.親市区町村) AND "
                  "(主テーブル.市区町村№ = 主テーブル_1.親市区町村№) "
                  "WHERE 主テーブル.親 = 1 AND 主テーブル_1.親 = 0 AND 主テーブル_1.位置 > 0 "
                  "GROUP BY 主テーブル.位置, 主テーブル.市区町村№, 主テーブル.市区町村, 主テーブル.標準宅地番号, "
                  "主テーブル.標準宅地番号１, 主テーブル.標準宅地番号２ ORDER BY 主テーブル.位置")
            : QStringLiteral("SELECT * FROM 主テーブル WHERE 親 = 1 ORDER BY 位置");
    std::vector<LotKey> keys;
    Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        keys.push_back(LotKeyOfRow(rs));
    rs.Close();
    return keys;
}

std::vector<LotTreeRow> ChildLots(Database &db, const LotKey &parent) {
    QStringList where;
    for (const QString &field : ParentKeyFields())
        where << field + QStringLiteral(" = ?");
    std::vector<LotTreeRow> rows;
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 親 = 0 AND ") +
                                        where.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY 位置"),
                                    RecordsetType::Snapshot, parent.Values());
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(RowOf(rs));
    rs.Close();
    return rows;
}

} // namespace doza
