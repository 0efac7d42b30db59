#pragma once
// A DAO-like database over SQLCipher: one file per database, names matched without regard to case and
// width, text compared by the file's collation, engine error numbers in DbError.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Recordset.h"

namespace doza {

struct DbCore;

class Database {
public:
    Database();
    ~Database();
    Database(const Database &);
    Database &operator=(const Database &);

    // Makes a new file (3204 when it exists, 3044 when its folder does not) and opens it exclusively.
    static Database CreateDatabase(const QString &path, DbLocale locale = DbLocale::Japanese);
    // Empty password = a plain file; otherwise the SQLCipher key. Exclusive holds a lock on the file for
    // the life of the handle, so a second open (this process or another) fails.
    static Database OpenDatabase(const QString &path, bool exclusive = true, bool readOnly = false,
                                 const QString &password = QString());
    // Copies src into the new file dst with the given locale and password (empty = plain).
    static void CompactDatabase(const QString &src, const QString &dst, DbLocale locale,
                                const QString &dstPassword = QString(), const QString &srcPassword = QString());
    // True when the file starts with the plain SQLite header (no key needed to read it).
    static bool IsPlainSqliteFile(const QString &path);
    // Tests: how many existing files this process has opened (each attempt counts).
    static long OpensForTests();
    // Counts every write made through this layer, to any file: what was read before is stale once it moves.
    static quint64 WriteSerial();

    bool IsOpen() const;
    void Close();         // closes its record sets too; a closed handle may be closed again
    QString Name() const; // the path
    DbLocale Locale() const;
    bool IsReadOnly() const;

    // Runs engine SQL with ? parameters; returns the rows affected.
    long Execute(const QString &sql, const QVariantList &params = {});
    long RecordsAffected() const;

    // A table name gives a table-type record set; SQL text a dynaset (or a snapshot when asked).
    Recordset OpenRecordset(const QString &source, RecordsetType type = RecordsetType::Default,
                            const QVariantList &params = {});

    // Tables in creation order; this layer's own tables are not listed.
    std::vector<TableDef> TableDefs();
    TableDef GetTableDef(const QString &name); // 3265 when missing
    bool HasTable(const QString &name);
    void CreateTableDef(const TableDef &def);                   // 3010 when the table exists
    void AddField(const QString &table, const FieldDef &field); // 3191 when the field exists
    void CreateIndex(const QString &table, const IndexDef &index);
    void DeleteTableDef(const QString &name); // 3265 when missing

    // User-defined text properties of the database ("ﾌｧｲﾙﾀｲﾌﾟ").
    void CreateProperty(const QString &name, const QString &value); // 3367 when it exists
    QString Property(const QString &name);                          // 3270 when missing
    bool HasProperty(const QString &name);
    void SetProperty(const QString &name, const QString &value); // 3270 when missing

    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const;

    // Another file reachable in SQL as alias.table while attached.
    void Attach(const QString &path, const QString &alias, const QString &password = QString());
    void Detach(const QString &alias);
    // Attaches another open database (with its key) under an alias; not inside a transaction.
    void AttachDatabase(const Database &other, const QString &alias);

    // One target field of a bulk copy: filled from a source field (Null becoming `initial`) or, without a
    // source field, with `initial` itself.
    struct RowCopyColumn {
        QString target;
        QString source; // empty = none
        QVariant initial;
    };
    // Copies every row of alias.sourceTable into targetTable in one statement; any refusal (duplicate
    // key, text too long, ...) fails the whole statement with the engine's error.
    long CopyRows(const QString &alias, const QString &sourceTable, const QString &targetTable,
                  const std::vector<RowCopyColumn> &columns);

    // Changes the file's password (empty = none); 3031 when oldPassword is not the current one.
    void SetPassword(const QString &oldPassword, const QString &newPassword);

    DbCore *core() const { return d.get(); }

private:
    explicit Database(std::shared_ptr<DbCore> core);
    std::shared_ptr<DbCore> d;
};

} // namespace doza
