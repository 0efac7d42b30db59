#pragma once
// Filling a work folder with many cases fast: the rows of a case saved through the card copied under other keys.
#include <QString>
#include <QStringList>

#include "cases/CaseCardStore.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"

namespace doza::bench {

// Copies every row of one case in a table under another key: the rows whose key fields k1 and k2 hold `from`
// (and that meet the condition `fixed`, "" or ending in " AND ") get `to` in their copies.
inline void copyCase(Database &db, const QString &table, const QString &fixed, const QString &k1, const QString &k2,
                     const CaseKey &from, const CaseKey &to) {
    QStringList others;
    for (const FieldDef &f : db.GetTableDef(table).fields)
        if (FoldName(f.name) != FoldName(k1) && FoldName(f.name) != FoldName(k2))
            others << f.name;
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + k1 + QStringLiteral(", ") + k2 +
                        QStringLiteral(", ") + others.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ?, ?, ") +
                        others.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table +
                        QStringLiteral(" WHERE ") + fixed + k1 + QStringLiteral(" = ? AND ") + k2 +
                        QStringLiteral(" = ?");
    db.Execute(sql, {to.kanri1, to.kanri2, from.kanri1, from.kanri2});
}

} // namespace doza::bench
