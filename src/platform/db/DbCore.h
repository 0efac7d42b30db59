#pragma once
// Internals shared by Database and Recordset.
#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <vector>

#include "platform/db/DbMeta.h"
#include "platform/db/JetSql.h"
#include "platform/db/SqlText.h"

namespace doza {

struct RecordsetImpl;

// Database::WriteSerial's count.
extern std::atomic<quint64> g_writeSerial;

// Prepared statements not in use, by the hash of their text.
using StatementPool = QMultiHash<size_t, sqlite3_stmt *>;

struct DbCore {
    sqlite3 *db = nullptr;
    QString path;
    QString password;
    QByteArray salt; // the head of an encrypted file, which its key was derived with
    bool readOnly = false;
    bool exclusive = false;
    int lockFd = -1;
    DbLocale locale = DbLocale::Japanese;
    int transDepth = 0;
    long affected = 0;
    // Counts schemaChanged calls and attachments: what was learnt of the layout holds while it stays the same.
    quint64 layoutChanges = 0;

    QHash<QString, std::shared_ptr<TableMeta>> tables; // folded name -> layout (loaded on demand)
    QHash<QString, std::shared_ptr<TableMeta>> tablesAsked; // the same by the name as asked (no folding)
    QHash<QString, TranslatedSql> translations;
    QHash<QString, std::shared_ptr<RecordLayout>> queryLayouts; // by query text and record-set kind
    StatementPool pool;
    std::vector<RecordsetImpl *> recordsets;

    ~DbCore();
    void ensureOpen() const;
    [[noreturn]] void fail(int rc, const QString &context = QString()) const;
    void check(int rc, const QString &context = QString()) const {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
            fail(rc, context);
    }

    sqlite3_stmt *acquire(const QString &sql);
    sqlite3_stmt *acquire(const SqlText &sql);
    void release(sqlite3_stmt *stmt);
    // Runs SQLite SQL (no translation) with parameters; returns the rows changed.
    long exec(const QString &sql, const QVariantList &params = {});
    const TranslatedSql &translate(const QString &jetSql);

    // Open record sets give up their cursors before the file changes, and the write is counted. A record set's own
    // write of a row of its table (`writer`) touches no other table's pages: the record sets of other tables keep
    // theirs.
    void beforeWrite(const RecordsetImpl *writer = nullptr);
    // The same without counting a write: before a commit or a rollback.
    void detachCursors(const RecordsetImpl *writer = nullptr);
    std::shared_ptr<TableMeta> table(const QString &name); // nullptr when missing
    std::shared_ptr<TableMeta> tableOrThrow(const QString &name);
    void schemaChanged();
    void closeAll();
    // The original spelling of a folded column name when it is known.
    QString spellingOf(const QString &folded, const QString &table = QString());
};

// A table of this layer's own (its layouts, properties) or of the engine: never listed or opened as the user's.
bool IsMetaTable(const QString &name);

// Values between QVariant and SQLite.
void BindValue(sqlite3_stmt *stmt, int index, const QVariant &value);
QVariant ReadColumn(sqlite3_stmt *stmt, int column, int jetType); // jetType 0 = by storage class
int JetTypeFromDecl(const char *decl);
// A value converted for a field on assignment (3421 conversion, 3163 too long, 3349 overflow).
QVariant ConvertForField(const ColumnMeta &col, const QVariant &value);
// Throws DbError for an infinite or NaN number: such values are never written.
void RequireFinite(double value);
void RequireFinite(const QVariant &value);
// Closes the connection for good (not kept), runs `afterClose`, and opens the file again the same way: a journal
// left valid by a held commit rolls the file back as it opens. (Closing ends a journal the engine still holds open,
// so a held journal is let go only in `afterClose`.)
void ReopenToRollBack(DbCore &c, const std::function<void()> &afterClose);

} // namespace doza
