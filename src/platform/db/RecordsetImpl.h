#pragma once
// Internal state of a record set.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <sqlcipher/sqlite3.h>
#include <vector>

#include "platform/db/DbMeta.h"
#include "platform/db/DbTypes.h"
#include "platform/db/SqlText.h"

namespace doza {

struct DbCore;

// The fields of a record set and what follows from them. A table's is made at its first table-type open and
// shared by every later one (TableMeta::recordLayout); a query's is kept per query text until the schema
// changes. The statement texts are made at their first use and kept with it.
struct RecordLayout {
    std::vector<FieldInfo> fields;
    std::vector<ColumnMeta> cols; // per field: the table column it writes, for conversion
    std::vector<int> tableCol;    // per field: ordinal in the table, -1 when not a table column
    std::vector<int> readAs;      // per field: the type its column is read as (0 = by storage class)
    QHash<QString, int> byFolded;
    QHash<QString, int> byName; // names as asked -> ordinal (saves folding on every access)
    QString from;               // the quoted table rows are written to; empty = none

    // table type
    QString selectList;
    QHash<quint64, SqlText> walks, seeks; // by the shape codes of Recordset.cpp
    SqlText rowById, insert, count;
    std::optional<std::vector<QVariant>> defaults; // per field, converted once

    // written rows (table type and an updatable dynaset)
    QHash<QByteArray, SqlText> updates; // by the set of fields written (one bit each)
    SqlText remove;

    // query
    SqlText query;
    std::shared_ptr<TableMeta> target; // the one table a dynaset writes
};

// A query's layout (made at its first use) and its statement taken from the pool, for the caller to give back.
std::shared_ptr<RecordLayout> QueryLayout(DbCore &core, const QString &source, RecordsetType type,
                                          sqlite3_stmt **stmt);

// A statement of Recordset::SeekFields: the seek's shape code, the fields asked for and their ordinals (-1 for
// a name the table lacks).
struct FieldSeek {
    quint64 code;
    QStringList fields;
    std::vector<int> ordinals;
    sqlite3_stmt *stmt;
};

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
    std::shared_ptr<RecordLayout> layout;

    // table type
    std::shared_ptr<TableMeta> table;
    int index = -1; // into table->indexes
    std::vector<sqlite3_stmt *> owned;        // every statement taken from the pool, given back at close
    QHash<quint64, sqlite3_stmt *> walkStmts; // by index, direction, start and Null keys
    QHash<quint64, sqlite3_stmt *> seekStmts; // by index, comparison, key count and Null keys
    std::vector<FieldSeek> fieldSeeks;        // SeekFields' statements
    QHash<QByteArray, sqlite3_stmt *> updateStmts;
    sqlite3_stmt *insertStmt = nullptr, *rowStmt = nullptr, *deleteStmt = nullptr, *countStmt = nullptr;
    sqlite3_stmt *cursor = nullptr;
    int cursorDir = 0; // +1/-1: stepping cursor gives the next row that way; 0: it gave this row only
    bool cursorLive = false;
    bool reloadDue = false; // the current row was written: read again by its row id before it is next read
    // The open or SetIndex made the first row of the order current, yet to be looked for: a Seek usually follows
    // at once and finds its own row, so the first one is read only when something asks for the position first.
    bool firstDue = false;

    // position
    bool bof = true, eof = true;
    bool onRow = false;
    bool currentDeleted = false;
    bool noMatch = false;
    qint64 rowid = 0;
    std::vector<QVariant> values;
    std::vector<char> loaded;

    // editing: an edited field's value is in buffer where dirty is set; an added row's every field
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
    void settle(); // finds the row SetIndex made current, if still due
    int find(const QString &name);    // -1 when missing
    int ordinal(const QString &name); // 3265 when missing
    sqlite3_stmt *own(const SqlText &sql);
    void resetCursor();
    void setFromCursor(sqlite3_stmt *s, int dir);
    void setNone(bool atBof, bool atEof);
    const QVariant &current(int i); // the current row's value, read from the cursor when not yet
    bool reloadRow();
    QString orderBy(bool backward) const;
    QString continuation(bool backward, quint64 nulls) const;
    void stream(bool backward, bool fromCurrent);
    const QVariant &value(int i);
    void loadAll();
    long count();
    void requireCurrent() const;
};

// Shape codes of a record set's kept statements: the index (+1) in the top bits, then what the text depends on.
inline quint64 IndexBits(int index) {
    return quint64(index + 1) << 48;
}

// The record set of a Recordset call, open (a row SetIndex left due is looked for first).
#define RS_IMPL                                                                                                        \
    if (!d)                                                                                                            \
        throw DbError::make(dberr::InvalidObject);                                                                     \
    d->ensureOpen();                                                                                                   \
    d->settle();                                                                                                       \
    RecordsetImpl &r = *d

// The operations that set the position whatever it was: a row SetIndex left due is not looked for.
#define RS_IMPL_REPOSITION                                                                                             \
    if (!d)                                                                                                            \
        throw DbError::make(dberr::InvalidObject);                                                                     \
    d->ensureOpen();                                                                                                   \
    d->firstDue = false;                                                                                               \
    RecordsetImpl &r = *d

} // namespace doza
