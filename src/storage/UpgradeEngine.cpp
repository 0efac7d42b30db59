#include "storage/UpgradeEngine.h"

#include <QDir>
#include <QFile>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

std::function<CreatorFn(const QString &, const QString &, long)> g_lookup;

bool isInitialisedAsEmpty(DbType t)
{
    return t == DbType::Integer || t == DbType::Long || t == DbType::Double || t == DbType::Text ||
           t == DbType::Memo;
}

void copyTable(Database &from, Database &to, const QString &table)
{
    Recordset src;
    Recordset dst;
    try {
        src = from.OpenRecordset(table, RecordsetType::Table);
        dst = to.OpenRecordset(table, RecordsetType::Table);
    } catch (const DbError &) {
        return; // the new layout has no such table
    }
    // Map the old fields onto the new ones once.
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < src.FieldCount(); ++i) {
        const int j = dst.FieldIndex(src.Field(i).name);
        if (j >= 0)
            pairs.push_back({i, j});
    }
    std::vector<std::pair<int, QVariant>> initial;
    for (int j = 0; j < dst.FieldCount(); ++j) {
        const DbType t = dst.Field(j).type;
        if (isInitialisedAsEmpty(t))
            initial.push_back({j, (t == DbType::Text || t == DbType::Memo) ? QVariant(QString()) : QVariant(0)});
    }
    for (src.MoveFirst(); !src.IsEOF(); src.MoveNext()) {
        dst.AddNew();
        for (const auto &[j, v] : initial) {
            try {
                dst.SetValue(j, v);
            } catch (const DbError &) {
                // A field that refuses the empty text keeps its default.
            }
        }
        for (const auto &[i, j] : pairs) {
            const QVariant v = src.Value(i);
            if (v.isNull())
                continue;
            try {
                dst.SetValue(j, v);
            } catch (const DbError &) {
                // A value the new field refuses is passed over.
            }
        }
        try {
            dst.Update();
        } catch (const DbError &) {
            dst.CancelUpdate(); // a row the new table refuses (a duplicate key) is dropped
        }
    }
}

} // namespace

void CopyRowsByName(Database &from, Database &to)
{
    for (const TableDef &t : from.TableDefs()) {
        if ((t.attributes & dbSystemObject) == dbSystemObject || (t.attributes & dbHiddenObject))
            continue;
        copyTable(from, to, t.name);
    }
}

void SetCreatorLookupForTests(std::function<CreatorFn(const QString &, const QString &, long)> lookup)
{
    g_lookup = std::move(lookup);
}

bool UpgradeDatabase(UpgradeStatus *status, long folderCode, const QString &fileName, const QString &required)
{
    const QString folder = SchemaFolder(folderCode);
    const QString upper = fileName.toUpper();
    const QString path = ResolvePath(AddBackslash(folder) + fileName);
    if (folder.isEmpty() || !FileExists(path) || upper.startsWith(QLatin1String("BAK")) ||
        !upper.endsWith(QLatin1String("MDB")) || upper == QLatin1String("SI_S04.MDB"))
        return false;
    if (!required.isEmpty() && ReadSchemaStamp(folder, fileName) >= required)
        return false;
    if (status)
        status->ShowConvertingFile(fileName);

    Database old;
    if (!DB_Open(old, path))
        return false;
    DB_Close(old);

    const CreatorFn create = g_lookup ? g_lookup(fileName, folder, folderCode)
                                      : CreatorForFile(fileName, folder, folderCode);
    if (!create)
        return false;

    // The new file is built beside the old one under its own name in a work folder of its own, filled,
    // and only then swapped in: a failure at any step leaves the old file untouched.
    const QString workDir = AddBackslash(PathParentPart(path)) + QStringLiteral(".upgrade");
    QDir(workDir).removeRecursively();
    if (!QDir().mkpath(workDir))
        return false;
    const QString realName = PathNamePart(path);
    const QString fresh = workDir + QLatin1Char('/') + realName;
    const QString backup = AddBackslash(PathParentPart(path)) + QStringLiteral("Bak") + realName;
    // Creation routines stamp the program version; until the swap the old stamp must stand.
    const QString oldStamp = ReadSchemaStamp(folder, fileName);
    bool swapped = false;
    try {
        Database cell;
        create(fresh, cell);
        DB_Close(cell);
        if (!FileExists(fresh))
            throw DbError::make(dberr::FileNotFound, fresh);
        Database to;
        if (!DB_Open(old, path) || !DB_Open(to, fresh))
            throw DbError::make(dberr::CannotOpen, path);
        to.BeginTrans();
        try {
            CopyRowsByName(old, to);
            to.CommitTrans();
        } catch (...) {
            to.Rollback();
            throw;
        }
        DB_Close(old);
        DB_Close(to);

        KillIfExists(ResolvePath(backup));
        if (!QFile::rename(path, backup))
            throw DbError::make(dberr::CannotOpen, path);
        if (!QFile::rename(fresh, path)) {
            QFile::rename(backup, path);
            throw DbError::make(dberr::CannotOpen, path);
        }
        swapped = true;
        QFile::remove(backup);
    } catch (const std::exception &) {
        DB_Close(old);
        if (!swapped) {
            QDir(workDir).removeRecursively();
            WriteSchemaStamp(folder, fileName, oldStamp);
            return false;
        }
    }
    QDir(workDir).removeRecursively();
    WriteSchemaStamp(folder, fileName, required);
    return true;
}

QString Db_GetFileType(const QString &path)
{
    if (!FileExists(path))
        return QString();
    Database db;
    try {
        if (!DB_Open(db, path))
            return QString();
        const QString name = QString::fromUtf8(kFileTypeProperty);
        const QString value = db.HasProperty(name) ? db.Property(name) : QString();
        DB_Close(db);
        return value;
    } catch (...) {
        DB_Close(db);
        return QString();
    }
}

} // namespace doza
