#include "storage/UpgradeEngine.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <cstdio>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "storage/CaseTableMigrations.h"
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

const char *const kSourceAlias = "doza_rebuild_src";

// The value a new row starts with: 0 or the empty text for the common types, else the field's default.
QVariant initialValue(const FieldDef &f)
{
    switch (f.type) {
    case DbType::Integer:
    case DbType::Long:
    case DbType::Double:
        return 0;
    case DbType::Text:
    case DbType::Memo:
        if (f.allowZeroLength)
            return QString(QLatin1String(""));
        break;
    default:
        break;
    }
    return f.defaultValue;
}

// Copies a table in one statement when that gives exactly what the row-by-row copy gives: every shared
// field keeps its type, so no value needs converting; any refusal makes it fail and the caller falls back.
bool copyTableAtOnce(Database &to, const TableDef &oldDef, const QString &table)
{
    if (!to.HasTable(table))
        return true; // nothing to copy into
    const TableDef newDef = to.GetTableDef(table);
    std::vector<Database::RowCopyColumn> columns;
    for (const FieldDef &f : newDef.fields) {
        const FieldDef *old = oldDef.field(f.name);
        if (old && (old->type != f.type || (f.type == DbType::Text && !f.allowZeroLength)))
            return false;
        columns.push_back({f.name, old ? old->name : QString(), initialValue(f)});
    }
    to.BeginTrans();
    try {
        to.CopyRows(QLatin1String(kSourceAlias), oldDef.name, table, columns);
        to.CommitTrans();
        return true;
    } catch (const DbError &) {
        to.Rollback();
        return false;
    }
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
    const std::vector<TableDef> tables = from.TableDefs();
    to.AttachDatabase(from, QLatin1String(kSourceAlias));
    try {
        to.BeginTrans();
        for (const TableDef &t : tables) {
            if ((t.attributes & dbSystemObject) == dbSystemObject || (t.attributes & dbHiddenObject))
                continue;
            if (!copyTableAtOnce(to, t, t.name))
                copyTable(from, to, t.name);
        }
        to.CommitTrans();
    } catch (...) {
        if (to.TransactionDepth() > 0)
            to.Rollback();
        to.Detach(QLatin1String(kSourceAlias));
        throw;
    }
    to.Detach(QLatin1String(kSourceAlias));
}
void SetCreatorLookupForTests(std::function<CreatorFn(const QString &, const QString &, long)> lookup)
{
    g_lookup = std::move(lookup);
}

void UpgradeDatabasesBelow(long folderCode, const QStringList &fileNames, const QString &required)
{
    const QString folder = SchemaFolder(folderCode);
    const QStringList stamps = ReadSchemaStamps(folder, fileNames);
    QStringList due;
    for (qsizetype i = 0; i < fileNames.size(); ++i)
        if (required.isEmpty() || stamps.value(i) < required)
            due << fileNames.at(i);
    // A later start finds every stamp at the date and reads no listing. Otherwise one listing tells which of
    // the files are there: looked up one by one, the names missing from a folder the first start has only just
    // written each listed it again.
    if (due.isEmpty() || folder.isEmpty())
        return;
    QSet<QString> present;
    for (const QString &name : QDir(ResolvePath(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System))
        present.insert(name.toCaseFolded());
    for (const QString &name : std::as_const(due))
        if (present.contains(name.toCaseFolded()))
            UpgradeDatabase(nullptr, folderCode, name, required);
}

RebuildOutcome RebuildDatabase(UpgradeStatus *status, long folderCode, const QString &fileName, const QString &required)
{
    const QString folder = SchemaFolder(folderCode);
    const QString upper = fileName.toUpper();
    const QString path = ResolvePath(AddBackslash(folder) + fileName);
    if (folder.isEmpty() || !FileExists(path) || upper.startsWith(QLatin1String("BAK")) ||
        !upper.endsWith(QLatin1String("MDB")) || upper == QLatin1String("SI_S04.MDB"))
        return RebuildOutcome::Skipped;
    if (!required.isEmpty() && ReadSchemaStamp(folder, fileName) >= required)
        return RebuildOutcome::Skipped;
    if (status)
        status->ShowConvertingFile(fileName);

    // The old file stays open (and locked) from here until its rows are copied.
    Database old;
    try {
        if (!DB_Open(old, path))
            return RebuildOutcome::Failed;
    } catch (const DbError &e) {
        // A file still damaged when opened once more is told about and left as it is: a damaged master must
        // not stop every start.
        DB_Close(old);
        ShowErrorBox(e, path);
        return RebuildOutcome::Failed;
    }

    const CreatorFn create = g_lookup ? g_lookup(fileName, folder, folderCode)
                                      : CreatorForFile(fileName, folder, folderCode);
    if (!create) {
        DB_Close(old);
        return RebuildOutcome::Skipped;
    }

    // The new file is built beside the old one under its own name in a work folder of its own, filled,
    // and only then swapped in: a failure at any step leaves the old file untouched.
    const QString workDir = AddBackslash(PathParentPart(path)) + QStringLiteral(".upgrade");
    QDir(workDir).removeRecursively();
    if (!QDir().mkpath(workDir)) {
        DB_Close(old);
        return RebuildOutcome::Failed;
    }
    const QString realName = PathNamePart(path);
    const QString fresh = workDir + QLatin1Char('/') + realName;
    bool swapped = false;
    try {
        Database cell;
        {
            // Until the swap the old stamp must stand, even for a run stopped half-way.
            const SchemaVersionWritesHeld held;
            create(fresh, cell);
        }
        DB_Close(cell);
        if (!FileExists(fresh))
            throw DbError::make(dberr::FileNotFound, fresh);
        Database to;
        if (!DB_Open(to, fresh))
            throw DbError::make(dberr::CannotOpen, path);
        // Transaction cases from before the contract-date era field get their dates, grades and lot
        // numbers converted once they stand in the new layout.
        bool oldTradeDates = false;
        if (upper.endsWith(QLatin1String("SI_T01.MDB")) && old.HasTable(QStringLiteral("取引宅地１")))
            oldTradeDates = !old.GetTableDef(QStringLiteral("取引宅地１")).field(QStringLiteral("契約日和暦"));
        CopyRowsByName(old, to);
        DB_Close(old);
        DB_Close(to);
        if (oldTradeDates) {
            FixTradeDateEra_T01(fresh, QString(), 0);
            FixGradeTexts_T01(fresh);
            SplitLotNumber_T01(fresh);
        }

        // One rename puts the new file over the old: a stop between moving the old one aside and moving
        // the new one in left the name without its file.
        if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0)
            throw DbError::make(dberr::CannotOpen, path);
        swapped = true;
    } catch (const std::exception &) {
        DB_Close(old);
        if (!swapped) {
            QDir(workDir).removeRecursively();
            return RebuildOutcome::Failed;
        }
    }
    QDir(workDir).removeRecursively();
    WriteSchemaStamp(folder, fileName, required);
    return RebuildOutcome::Rebuilt;
}

bool UpgradeDatabase(UpgradeStatus *status, long folderCode, const QString &fileName, const QString &required)
{
    return RebuildDatabase(status, folderCode, fileName, required) == RebuildOutcome::Rebuilt;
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
