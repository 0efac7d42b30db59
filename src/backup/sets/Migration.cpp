#include "backup/sets/Migration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "appraisal/tables/AccessStaging.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/FolderSettings.h"
#include "storage/MasterRefresh.h"
#include "storage/TemplateTableRefresh.h"
#include "storage/UpgradeEngine.h"
#include "storage/WorkFolderUpgrade.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSection = QStringLiteral("旧ｼｽﾃﾑﾊﾟｽ");
const QString kKey = QStringLiteral("ImTxtPath");
const QString kMainTable = QStringLiteral("主テーブル");

// The old installation's layout is joined as written ("\data\...") below the folder text.
QString OldPath(const QString &oldFolder, const QString &relative) {
    return ResolvePath(NativeSeparators(oldFolder + relative));
}

void SourceMissing() {
    MsgBox(U("読込元が指定されていないか、正しくありません。"), vbExclamation);
}

// The old catalogue's rows, each as field -> value: an Access file through the read-only reader, a file of
// this system's own format through the opener. False when it is neither or cannot be read.
bool ReadOldCatalogue(const QString &path, std::vector<QVariantMap> &rows) {
    if (IsAccessFile(path))
        return foreignMdb().ReadTable(path, kMainTable, rows);
    if (DB_IsDamaged(path))
        return false;
    try {
        return WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
            while (!rs.IsEOF()) {
                QVariantMap row;
                for (const QString &f : {U("行番号"), U("和暦"), U("年"), U("タイトル")})
                    row.insert(f, rs.Value(f));
                rows.push_back(row);
                rs.MoveNext();
            }
            rs.Close();
        });
    } catch (const DbError &) {
        return false;
    }
}

// Subfolders and every file but the old backups; names in the file system's listing order.
QStringList FilesToMigrate(const QString &folder) {
    QStringList names;
    for (const QString &name : DirEntries(AddBackslash(folder) + QStringLiteral("*"), vbHidden))
        if (!name.toUpper().contains(QLatin1String("_OLD.MDB")))
            names << name;
    return names;
}

enum class Staged { Copied, Converted, AsItStands, Failed };

// One old file into the staging folder: an Access database rebuilt in this system's format by the creation
// routine of its kind, anything else copied. An Access file that cannot be rebuilt (a kind without a
// routine, tables this system does not know) is copied as it stands, so that nothing is dropped.
Staged StageOne(const QString &from, const QString &to, const QString &oldFolder, long folderCode) {
    const QString name = PathNamePart(to);
    const bool access = name.toUpper().endsWith(QLatin1String(".MDB")) && IsAccessFile(from);
    if (access) {
        if (const CreatorFn create = CreatorForFile(name, oldFolder, folderCode)) {
            // A staging name that the password policy passes over; the policy comes after the move.
            const QString staged = AddBackslash(PathParentPart(to)) + QStringLiteral("STG_") + name;
            const auto make = [&](const QString &path) {
                Database db;
                create(path, db);
                DB_Close(db);
            };
            if (StageAccessFile(from, staged, make, QString()) && QFile::rename(staged, to))
                return Staged::Converted;
            KillIfExists(staged);
        }
    }
    if (!CopyFileAsk(from, to, false))
        return Staged::Failed;
    return access ? Staged::AsItStands : Staged::Copied;
}

// Moves what was staged into the target: the staging folder takes the target's place when the target is
// missing or empty; otherwise file by file over the target's files of the same name.
bool MoveStaged(const QString &staging, const QString &target) {
    QDir dir;
    const QString t = NativeSeparators(target);
    if (QFileInfo(t).isDir() && QDir(t).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        dir.rmdir(t);
    if (!QFileInfo::exists(t)) {
        if (dir.rename(staging, t))
            return true;
        // Not in one step: the folder comes back and takes the files one by one.
        if (!dir.mkdir(t))
            return false;
    }
    bool ok = true;
    for (const QString &name : QDir(staging).entryList(QDir::Files | QDir::Hidden)) {
        const QString to = AddBackslash(t) + name;
        const QString existing = ResolvePath(to);
        if (QFileInfo(existing).isFile() && !QFile::remove(existing)) {
            ok = false;
            continue;
        }
        ok = QFile::rename(AddBackslash(staging) + name, to) && ok;
    }
    QDir(staging).removeRecursively();
    return ok;
}

} // namespace

std::vector<OldWorkFileEntry> ListOldWorkFiles(const QString &oldFolder) {
    std::vector<OldWorkFileEntry> list{{U("（ファイルを選択してください）"), 0}};
    const QString path = OldPath(oldFolder, QStringLiteral("\\data\\SI_file.MDB"));
    std::vector<QVariantMap> rows;
    if (oldFolder.trimmed().isEmpty() || !FileExists(path) || !ReadOldCatalogue(path, rows))
        return list;
    // The order of IDX1.
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return Nz_Num(a.value(U("行番号"))) < Nz_Num(b.value(U("行番号")));
    });
    for (const QVariantMap &row : rows) {
        const double no = Nz_Num(row.value(U("行番号")));
        const QString title = Nz_Str(row.value(U("タイトル")));
        const double year = Nz_Num(row.value(U("年")));
        if (no <= 0 || (title.isEmpty() && year == 0))
            continue;
        QString text = VbFormat(no, QStringLiteral("0000")) + QLatin1Char(' ') + title;
        if (year != 0)
            text += U("［") + Nz_Str(row.value(U("和暦"))) + VbFormat(year, QStringLiteral("##")) + U("年］");
        list.push_back({text, static_cast<int>(no)});
    }
    return list;
}

QString ReadOldSystemFolder() {
    const QString folder = ReadIni(kSection, kKey);
    return folder.isEmpty() ? QStringLiteral("C:\\Vestrel\\QvVovov_2024") : folder;
}

void WriteOldSystemFolder(const QString &folder) {
    WriteIni(kSection, kKey, QString(), folder);
}

bool CheckFileByPath(const QString &folder) {
    const QString f = ResolvePath(NativeSeparators(folder));
    if (f.isEmpty() || !QFileInfo(f).isDir())
        return false;
    return !QDir(f).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}

bool IKOU_Copy(const QString &szPath1, const QString &szPath2, const MigrationHost &host, long folderCode) {
    if (host.status)
        host.status(U("ただ今、移行中・・・"));
    const QString from = ResolvePath(NativeSeparators(szPath1));
    QString to = ResolvePath(NativeSeparators(szPath2));
    while (to.size() > 1 && to.endsWith(QLatin1Char('/')))
        to.chop(1);
    if (!FolderExists(to) && !QDir().mkdir(to)) {
        MsgBox(U("移行先のフォルダを作成できませんでした。") + kCrLf + to, vbExclamation);
        return false;
    }
    const QStringList names = FilesToMigrate(from);
    bool any = false, converted = false;
    // Everything is staged beside the target and only then moved in, so that a run that stops half way
    // leaves no half-converted files in the target.
    const QString staging = AddBackslash(PathParentPart(to)) + QStringLiteral(".ikou_") + PathNamePart(to);
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging)) {
        MsgBox(U("移行先のフォルダを作成できませんでした。") + kCrLf + staging, vbExclamation);
        return false;
    }
    QStringList asTheyStand;
    for (const QString &name : names) {
        const QString file = AddBackslash(from) + name;
        if (!IsFilePath(file))
            continue; // subfolders are not migrated
        any = true;
        const Staged staged = StageOne(file, AddBackslash(staging) + name, szPath1, folderCode);
        converted = converted || staged == Staged::Converted;
        if (staged == Staged::AsItStands)
            asTheyStand << name;
    }
    const bool moved = MoveStaged(staging, to);
    QDir(staging).removeRecursively();
    if (!moved)
        MsgBox(U("移行したファイルを移行先に置けませんでした。") + kCrLf + to, vbExclamation);
    else if (!asTheyStand.isEmpty())
        MsgBox(U("次のファイルは当システムの形式に変換できなかったため、そのまま複写しました。") + kCrLf + kCrLf +
                   asTheyStand.join(kCrLf),
               vbExclamation);
    if (any) {
        if (converted)
            DB_ApplyPolicyFolder(to);
        RefreshYou34FromKihon(to);
        DeleteOldBackups(to);
    }
    if (host.status)
        host.status(U("移行しました。"));
    return moved;
}

namespace {

// A master folder of the old installation into a configured folder; false (after the message) when the
// old folder is missing.
bool CopyMasterFolder(const QString &oldFolder, const char *relative, const QString &target,
                      const MigrationHost &host) {
    const QString from = OldPath(oldFolder, U(relative));
    if (!FolderExists(from)) {
        SourceMissing();
        return false;
    }
    IKOU_Copy(from, target, host, 0);
    return true;
}

// The notice of the Tokyo input format comes back for the migrated work file, not the one last opened.
void ResetNoticeOf(long row) {
    const long kept = workFile().glFileNo;
    workFile().glFileNo = row;
    ResetOpt13InputMsg();
    workFile().glFileNo = kept;
}

} // namespace

bool RunMigration(const QString &oldFolder, const MigrationChoices &choices, const MigrationHost &host) {
    if (oldFolder.trimmed().isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"), vbExclamation);
        return false;
    }
    const FolderContext &f = folders();
    if (choices.workFile) {
        const QString source = OldPath(oldFolder, QStringLiteral("\\data\\") + VbFormat(choices.oldRow, QStringLiteral("0000")));
        const QString target = AddBackslash(WorkFolderOfSlot(host.targetRow));
        if (choices.oldRow <= 0 || !FolderExists(source)) {
            SourceMissing();
            return false;
        }
        if (CheckFileByPath(target)) {
            MsgBox(U("復元先には既にデータが入っています。") + kCrLf +
                       U("以下のいずれかの方法をとって復元しなおしてください。処理を中断します。") + kCrLf + kCrLf +
                       U("1.データが入っていない場所を復元先とする。") + kCrLf +
                       U("2.現在指定の行を [ﾃﾞｰﾀ削除] する。"),
                   vbExclamation);
            return false;
        }
        if (MsgBox(U("旧 ") + VbFormat(choices.oldRow, QStringLiteral("##0")) + U("行目のデーターを、") +
                       VbFormat(host.targetRow, QStringLiteral("##0")) + U("行目にデーターを移行しても良いですか？"),
                   vbOKCancel | vbQuestion) == vbOK) {
            IKOU_Copy(source, target, host, host.targetRow);
            if (host.registerRow)
                host.registerRow(host.targetRow);
            ResetNoticeOf(host.targetRow);
        }
    }
    if (choices.masters) {
        if (!CopyMasterFolder(oldFolder, "\\MST", f.gszCaseMasterPath, host))
            return false;
        UpgradeMst004Fields();
        if (!CopyMasterFolder(oldFolder, "\\MST_SI", f.gszLotMasterPath, host))
            return false;
        if (host.reinstallCodeMasterTemplates)
            host.reinstallCodeMasterTemplates();
        const QString kihon = AddBackslash(AppPath()) + QStringLiteral("Kihon");
        if (!InstallMastersKihon(kihon, QStringLiteral("Mst"), nullptr) ||
            !InstallMastersKihon(kihon, QStringLiteral("Mst_Si"), nullptr))
            return false;
        RefreshMstFromKihon(nullptr);
        RefreshSimtFromKihon(nullptr);
    }
    if (choices.sentences) {
        if (!CopyMasterFolder(oldFolder, "\\BUN", f.gszCaseSentencePath, host) ||
            !CopyMasterFolder(oldFolder, "\\BUN_SI", f.gszLotSentencePath, host))
            return false;
    }
    if (choices.codes) {
        if (!CopyMasterFolder(oldFolder, "\\CODE_SI", f.gszLotCodePath, host))
            return false;
        UpgradeSicd4Fields();
    }
    if (choices.templates) {
        for (const char *sub : {"CsvTemplate", "CsvTemplate\\Exp", "CsvTemplate\\Imp", "CsvTemplate\\Imp\\S01"}) {
            const QString from = OldPath(AddBackslash(oldFolder), U(sub));
            if (FolderExists(from))
                IKOU_Copy(from, AddBackslash(f.gszRootPath) + NativeSeparators(U(sub)), host, 0);
        }
    }
    Upgrade_BunTable();
    Upgrade_BunMainTable();
    MsgBox(U("移行処理は完了しました。") + kCrLf + kCrLf, vbInformation);
    return true;
}

} // namespace doza
