#pragma once
// Test rows must give every primary-key field a value: the engine refuses Null there.
#include <QFile>
#include <sqlite3.h>
#include <string>

#include "platform/db/Database.h"

namespace doza::test {

// The table's field names, in their order.
inline QStringList FieldNames(const TableDef &t) {
    QStringList names;
    for (const FieldDef &f : t.fields)
        names << f.name;
    return names;
}

// Runs SQL on the file through the engine itself, for what the database layer does not take (triggers); the
// engine's message, empty when it ran.
inline std::string ExecEngineSql(const QString &path, const char *sql) {
    sqlite3 *raw = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &raw) != SQLITE_OK) {
        const std::string error = raw ? sqlite3_errmsg(raw) : "cannot open";
        sqlite3_close(raw);
        return error;
    }
    const int rc = sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
    const std::string error = rc == SQLITE_OK ? std::string() : std::string(sqlite3_errmsg(raw));
    sqlite3_close(raw);
    return error;
}

// Sets each field of the table's primary index on the new row to 0 or the empty text.
inline void FillKeyFields(Recordset &rs, const TableDef &table)
{
    for (const IndexDef &ix : table.indexes) {
        if (!ix.primary)
            continue;
        for (QString name : ix.fields) {
            if (name.startsWith(QLatin1Char('-')))
                name.remove(0, 1);
            const FieldDef *f = table.field(name);
            if (!f)
                continue;
            const bool text = f->type == DbType::Text || f->type == DbType::Memo;
            rs.SetValue(name, text ? QVariant(QString()) : QVariant(0.0));
        }
    }
}

inline void FillKeyFields(Database &db, Recordset &rs, const QString &table)
{
    FillKeyFields(rs, db.GetTableDef(table));
}

// Puts at `path` a lot sentence master of an old layout: its main table without row numbers.
inline void MakeUnnumberedSentenceMaster(const QString &path)
{
    QFile::remove(path);
    Database db = Database::CreateDatabase(path);
    db.CreateTableDef({QString::fromUtf8("主テーブル"),
                       0,
                       {FieldDef::Text(QString::fromUtf8("タイトル"), 20)},
                       {{"IDX1", {QString::fromUtf8("タイトル")}, true, true}}});
    db.Close();
}

} // namespace doza::test
