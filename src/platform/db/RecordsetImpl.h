#pragma once
// Internal state of a record set.
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <vector>

#include "platform/db/DbMeta.h"
#include "platform/db/DbTypes.h"

namespace doza {

struct DbCore;

struct RecordsetImpl {
    static std::shared_ptr<RecordsetImpl> open(const std::shared_ptr<DbCore> &core, const QString &source,
                                               RecordsetType type, const QVariantList &params);
    ~RecordsetImpl();
    void close();
    // Loads the current row out of the live statement and lets the statement go (the file is about to change).
    void detachCursor();

    std::shared_ptr<DbCore> core;
    RecordsetType type = RecordsetType::Table;
    bool isOpen = true;
    std::vector<FieldInfo> fields;
    std::vector<ColumnMeta> cols; // per field: the table column it writes, for conversion
    std::vector<int> tableCol;    // per field: ordinal in the table, -1 when not a table column
    QHash<QString, int> byName;   // names as asked -> ordinal (saves folding on every access)
    QHash<QString, int> byFolded;

    // table type
    std::shared_ptr<TableMeta> table;
    int index = -1; // into table->indexes
    QString selectList;
    QHash<QString, sqlite3_stmt *> stmts;     // owned, by SQL text
    QHash<quint64, sqlite3_stmt *> seekStmts; // by comparison, key count and Null keys (current index)
    sqlite3_stmt *insertStmt = nullptr;
    std::vector<QVariant> defaults; // per field, converted once
    bool defaultsReady = false;
    sqlite3_stmt *cursor = nullptr;
    int cursorDir = 0; // +1/-1: stepping cursor gives the next row that way; 0: it gave this row only
    bool cursorLive = false;

    // position
    bool bof = true, eof = true;
    bool onRow = false;
    bool currentDeleted = false;
    bool noMatch = false;
    qint64 rowid = 0;
    std::vector<QVariant> values;
    std::vector<char> loaded;

    // editing
    int editMode = 0;
    std::vector<QVariant> buffer;
    std::vector<char> dirty;

    // dynaset / snapshot
    QString dynTable; // folded; empty = read-only
    std::vector<std::vector<QVariant>> rows;
    std::vector<qint64> rowids;
    std::vector<char> deleted;
    int pos = -1;

    // helpers
    void ensureOpen() const;
    int ordinal(const QString &name);
    sqlite3_stmt *stmt(const QString &sql);
    void resetCursor();
    void setFromCursor(sqlite3_stmt *s, int dir);
    void setNone(bool atBof, bool atEof);
    QString orderBy(bool backward) const;
    QString continuation(bool backward, QVariantList *binds) const;
    void stream(bool backward, bool fromCurrent);
    const QVariant &value(int i);
    void loadAll();
    long count();
    void requireCurrent() const;
};

} // namespace doza
