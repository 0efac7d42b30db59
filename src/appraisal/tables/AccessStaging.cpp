#include "appraisal/tables/AccessStaging.h"

#include <QVariantMap>
#include <vector>

#include "common/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignMdb.h"

namespace doza {

namespace {

// Inserts the rows of a foreign table into the same-named table of an open database, field by field as far
// as the table has them; rows the table refuses (a repeated key) are left out.
void copyRows(Database &db, const QString &table, const std::vector<QVariantMap> &rows) {
    const TableDef def = db.GetTableDef(table);
    for (const QVariantMap &row : rows) {
        QStringList fields;
        QVariantList values;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            if (const FieldDef *f = def.field(it.key())) {
                fields << f->name;
                values << (it.value().isNull() && f->type == DbType::Text ? QVariant(QString()) : it.value());
            }
        }
        if (fields.isEmpty())
            continue;
        try {
            db.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                           fields.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                           QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                           QStringLiteral(")"),
                       values);
        } catch (const DbError &) {
        }
    }
}

} // namespace

bool StageAccessFile(const QString &mdb, const QString &staged, const std::function<void(const QString &)> &create,
                     const QString &required, const QStringList &tables) {
    std::vector<QVariantMap> first;
    if (!required.isEmpty() && !foreignMdb().ReadTable(mdb, required, first))
        return false;
    bool anyRead = !required.isEmpty();
    try {
        KillIfExists(staged);
        create(staged);
        Database db = Database::OpenDatabase(staged);
        QStringList names = tables;
        if (names.isEmpty())
            for (const TableDef &def : db.TableDefs())
                names << def.name;
        if (!required.isEmpty() && !names.contains(required))
            names.prepend(required);
        db.BeginTrans();
        for (const QString &table : names) {
            std::vector<QVariantMap> rows;
            if (table == required)
                rows = std::move(first);
            else if (!foreignMdb().ReadTable(mdb, table, rows)) {
                if (foreignMdb().Refused(mdb)) {
                    db.Rollback();
                    db.Close();
                    KillIfExists(staged);
                    return false;
                }
                continue;
            }
            anyRead = true;
            copyRows(db, table, rows);
        }
        db.CommitTrans();
        db.Close();
        if (!anyRead) {
            KillIfExists(staged);
            return false;
        }
    } catch (const DbError &) {
        KillIfExists(staged);
        return false;
    }
    return true;
}

} // namespace doza
