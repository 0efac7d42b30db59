#pragma once
// Raw SQL sides of the benchmarks: the program's encrypted files opened by its opener and written through
// their sqlite handle with prepared statements.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdlib>

#include <sqlcipher/sqlite3.h>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/JetSql.h"

namespace doza::bench {

inline QByteArray quoted(const QString &name) {
    return QuoteName(FoldName(name)).toUtf8();
}

inline QVariant columnValue(sqlite3_stmt *st, int c) {
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, c);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
    default:
        return {};
    }
}

inline void bindValue(sqlite3_stmt *st, int at, const QVariant &v) {
    if (!v.isValid())
        sqlite3_bind_null(st, at);
    else if (v.typeId() == QMetaType::QString) {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(st, at, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::LongLong)
        sqlite3_bind_int64(st, at, v.toLongLong());
    else
        sqlite3_bind_double(st, at, v.toDouble());
}

// An encrypted file opened as the program opens it.
struct RawFile {
    Database db;
    explicit RawFile(const QString &path) {
        if (!DB_Open(db, path))
            std::abort();
    }
    ~RawFile() { DB_Close(db); }
    sqlite3 *handle() const { return db.core()->db; }
};

} // namespace doza::bench
