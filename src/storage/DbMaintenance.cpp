#include "storage/DbMaintenance.h"

#include <QDir>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CreateDatabase.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The file-level error the original reports when a file cannot be written over.
constexpr long kPathFileAccessError = 75;

// The structure a rebuild re-creates: names, types, sizes and indexes; defaults, required flags and
// attributes stay behind, and every text field takes the empty text.
TableDef BareStructure(const TableDef &old) {
    TableDef def{old.name, 0, {}, old.indexes};
    for (const FieldDef &f : old.fields) {
        FieldDef bare{f.name, f.type, f.type == DbType::Text ? f.size : 0};
        bare.allowZeroLength = f.type == DbType::Text || f.type == DbType::Memo;
        def.fields.push_back(bare);
    }
    return def;
}

bool IsSystemTable(const TableDef &t) {
    return (t.attributes & dbSystemObject) != 0;
}

} // namespace

QString CompactTempName(const QString &path) {
    const QString stem = RemoveExtension(path) + QLatin1Char('.');
    for (int n = 0; n < 1000; ++n) {
        const QString candidate = stem + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        if (!FileExists(candidate))
            return candidate;
    }
    return QString();
}

long DB_CompactFile(const QString &path) {
    if (path.right(4).toUpper() != QLatin1String(".MDB"))
        return -1;
    const QString temp = CompactTempName(path);
    if (temp.isEmpty())
        return dberr::DatabaseExists;
    try {
        const int code = DB_CheckPassword(path);
        const QString source = PasswordOfCode(code);
        // A file without password keeps what it has; one with either password gets password 1. Both keep
        // their collation: the general one would change how the program's lists sort.
        const QString target = code == dbNoPassword ? QString() : DbPassword1();
        DbLocale locale = DbLocale::Japanese;
        {
            Database probe = Database::OpenDatabase(path, false, true, source);
            locale = probe.Locale();
            probe.Close();
        }
        Database::CompactDatabase(path, temp, locale, target, source);
    } catch (const DbError &e) {
        return e.number;
    }
    if (!CopyFileSafe(temp, path)) {
        KillIfExists(temp);
        return kPathFileAccessError;
    }
    KillIfExists(temp); // a temporary copy that stays behind harms nothing
    return 0;
}

long DB_RepairFile(const QString & /*path*/) {
    return 0;
}

long RepairAllMDB(const QString &folder) {
    if (folder.isEmpty())
        return 0;
    if (!FolderExists(folder)) {
        MsgBox(folder + QStringLiteral("が有効ではないか存在しません！"), vbExclamation);
        return 0;
    }
    const QString dir = AddBackslash(ResolvePath(folder));
    // Compaction is what repairs a file here; a file it could not compact keeps its content and is named.
    QStringList failed;
    for (const QString &name : DirEntries(dir + QStringLiteral("*.MDB"), vbNormal)) {
        const long result = DB_CompactFile(dir + name);
        if (result != 0)
            failed << name + QStringLiteral("（エラー番号 ") + QString::number(result) + QStringLiteral("）");
    }
    if (!failed.isEmpty()) {
        MsgBox(QStringLiteral("修復と最適化ができなかったファイルがあります。") + kCrLf + folder + kCrLf + kCrLf +
                   QStringLiteral("エラーファイル：") + kCrLf + failed.join(kCrLf),
               vbExclamation);
        return 0;
    }
    MsgBox(QStringLiteral("修復と最適化を実行しました！") + kCrLf + folder + kCrLf + kCrLf, vbInformation);
    return 0;
}

void DB_AddFieldIfMissing(const QString &path, const QString &table, const QString &typeName, const QString &field,
                          long size) {
    FieldDef def;
    if (typeName == QLatin1String("dbText")) {
        if (size < 1 || size > 255) // the engine's limits of a text field
            return;
        def = FieldDef::Text(field, int(size));
    } else if (typeName == QLatin1String("dbDouble")) {
        def = FieldDef::Of(field, DbType::Double);
    } else if (typeName == QLatin1String("dbInteger")) {
        def = FieldDef::Of(field, DbType::Integer);
    } else {
        return;
    }
    try {
        WithOpenDatabase(path, [&](Database &db) {
            if (db.HasTable(table) && !db.GetTableDef(table).field(field))
                db.AddField(table, def);
        });
    } catch (...) {
        // The import goes on with or without the field.
    }
}

bool CreateMdbFile(Database &db, const QString &path) {
    try {
        db = Database::CreateDatabase(path, DbLocale::English);
        return true;
    } catch (const DbError &e) {
        QString text;
        switch (e.number) {
        case 3015:
        case dberr::DiskFull:
            text = QStringLiteral("ディスクの容量が不足しています。");
            break;
        case dberr::BadPath:
        case 3244:
            text = QStringLiteral("ファイル名が不正です。");
            break;
        case dberr::DatabaseExists:
            text = QStringLiteral("指定ファイルは既に存在します。");
            break;
        default:
            text = QStringLiteral("原因不明の異常によりファイルが作成できませんでした。");
            break;
        }
        MsgBox(text, vbOKOnly);
        return false;
    }
}

bool CreateMdbAsk(const QString &folder, const QString &fileName) {
    if (!FolderExists(folder))
        QDir().mkdir(folder);
    const QString path = AddBackslash(folder) + fileName;
    if (FileExists(path)) {
        if (MsgBox(QStringLiteral("同名のﾌｧｲﾙが存在します。上書きしますか？"),
                   vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
            return false;
        if (MsgBox(QStringLiteral("上書きすると保存したﾃﾞｰﾀが全て失われます。") + kCrLf + kCrLf +
                       QStringLiteral("よろしいですか？"),
                   vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
            return false;
        KillFile(path);
    }
    Database db;
    const bool made = CreateMdbFile(db, path);
    DB_Close(db);
    return made;
}

long Db_RebuildStructure(const QString &folder, const QString &fileName, int flag) {
    if (folder.isEmpty() || fileName.isEmpty())
        return -1;
    const QString given = AddBackslash(folder) + fileName;
    if (!FileExists(given))
        return -1;
    const QString path = ResolvePath(given); // the file keeps the spelling it has
    const QString backup = AddBackslash(PathParentPart(path)) + QStringLiteral("bak_") + PathNamePart(path);
    KillIfExists(backup);
    // A file another handle holds open cannot be moved aside, as the desktop's shell would refuse.
    if (IsDatabaseHeldOpen(path) || ShellRename(path, backup, kShellCopyFlags) != kShellOk) {
        MsgBox(QStringLiteral("【") + path + QStringLiteral("】") + kCrLf +
                   QStringLiteral("ファイル名が変更できません！"),
               vbOKOnly);
        return -1;
    }

    Database from;
    Database to;
    long failure = 0;
    try {
        if (!DB_Open(from, backup))
            throw DbError::make(dberr::CannotOpen, backup); // the opener has shown why
        to = Database::CreateDatabase(path, DbLocale::Japanese);
        std::vector<TableDef> tables;
        for (const TableDef &t : from.TableDefs())
            if (!IsSystemTable(t))
                tables.push_back(t);
        to.BeginTrans();
        for (const TableDef &t : tables)
            to.CreateTableDef(BareStructure(t));
        to.CommitTrans();

        const QString alias = QStringLiteral("doza_rebuild_old");
        to.AttachDatabase(from, alias);
        to.BeginTrans();
        for (const TableDef &t : tables) {
            std::vector<Database::RowCopyColumn> columns;
            for (const FieldDef &f : t.fields)
                columns.push_back({f.name, f.name, QVariant()}); // Null stays Null
            to.CopyRows(alias, t.name, t.name, columns);
        }
        to.CommitTrans();
        to.Detach(alias);

        const QString typeProperty = QString::fromUtf8(kFileTypeProperty);
        const QString fileType = from.HasProperty(typeProperty) ? from.Property(typeProperty) : QString();
        if (!fileType.isEmpty())
            to.CreateProperty(typeProperty, fileType);
        DB_Close(from);
        DB_Close(to);
        if (flag == -1)
            DB_ApplyPasswordPolicy(path, false);
    } catch (const DbError &e) {
        failure = e.number;
    } catch (const std::exception &) {
        failure = dberr::CannotOpen;
    }
    if (failure == 0) {
        KillIfExists(backup);
        return 0;
    }
    DB_Close(from);
    DB_Close(to);
    const QString failed = RemoveExtension(path) + QStringLiteral(".Err");
    KillIfExists(failed);
    ShellRename(path, failed, kShellCopyFlags);
    // The old content stays in the backup, and the database's own name gets it back, so that nothing that
    // opens the file later finds it missing or half built.
    CopyFileSafe(backup, path);
    return failure;
}

} // namespace doza
