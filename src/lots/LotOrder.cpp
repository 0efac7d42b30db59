#include "lots/LotOrder.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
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

// The tree's columns by ordinal, found once for every row of a read; null when one is missing (the read by name
// then reports it).
struct TreeColumns {
    int parent = -1, position = -1;
    std::array<int, 5> key{}, parentKey{};

    static std::optional<TreeColumns> Of(const Recordset &rs) {
        QHash<QString, int> ordinals;
        for (int i = 0; i < rs.FieldCount(); ++i)
            ordinals.insert(FoldName(rs.Field(i).name), i);
        const auto find = [&](const QString &name, int &into) {
            into = ordinals.value(FoldName(name), -1);
            return into >= 0;
        };
        TreeColumns c;
        bool all = find(QStringLiteral("親"), c.parent) && find(QStringLiteral("位置"), c.position);
        const QStringList &f = LotKeyFields();
        for (int i = 0; i < 5 && all; ++i)
            all = find(f[i], c.key[size_t(i)]) && find(QStringLiteral("親") + f[i], c.parentKey[size_t(i)]);
        return all ? std::optional<TreeColumns>(c) : std::nullopt;
    }

    LotKey keyAt(const Recordset &rs, const std::array<int, 5> &at) const {
        return LotKey{Nz_Num(rs.Value(at[0])), Nz_Str(rs.Value(at[1])), Nz_Str(rs.Value(at[2])),
                      Nz_Num(rs.Value(at[3])), Nz_Num(rs.Value(at[4]))};
    }
    // RowOf by ordinal.
    LotTreeRow row(const Recordset &rs) const {
        LotTreeRow row;
        row.parent = Nz_Num(rs.Value(parent)) == 1;
        row.position = Nz_Num(rs.Value(position));
        row.key = keyAt(rs, key);
        if (!row.parent)
            row.parentKey = keyAt(rs, parentKey);
        return row;
    }
};

using KeyTuple = std::tuple<double, QString, QString, double, double>;
KeyTuple TupleOf(const LotKey &k) {
    return {k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2};
}

// A key whose numeric value is 0 is not written. The keys are formatted "000" parts, whose value is 0 exactly
// when no digit but 0 is in them.
QString NonZero(const QString &key) {
    for (const QChar c : key)
        if (c >= u'1' && c <= u'9')
            return key;
    return QString();
}

} // namespace

QString LotTreeDbPath() {
    return LotFilePath(QStringLiteral("SI_04.MDB"));
}

QString TreeSortKey(double parentPosition) {
    // Every row of the tree is keyed: a whole 位置 from 1, as positions are, is written without the general
    // formatter (its digits, at least three).
    if (parentPosition >= 1 && parentPosition < 1e9 && parentPosition == std::floor(parentPosition))
    {
        QString digits = QString::number(qint64(parentPosition));
        if (digits.size() < 3)
            digits.prepend(QString(3 - digits.size(), u'0'));
        return digits;
    }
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
    const std::optional<TreeColumns> columns = TreeColumns::Of(rs);
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(columns ? columns->row(rs) : RowOf(rs));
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
            // Only the key is read: the other columns of every parent would be converted for nothing.
            : QStringLiteral("SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２ FROM 主テーブル "
                             "WHERE 親 = 1 ORDER BY 位置");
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
