#include "backup/sets/WorkSetRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <unistd.h>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "platform/archive/LzhArchive.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/WorkFileCatalogue.h"
#include "platform/text/TextLiterals.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

std::function<void(RestoreStage)> &stageObserver() {
    static std::function<void(RestoreStage)> observer;
    return observer;
}

void reached(RestoreStage stage) {
    if (stageObserver())
        stageObserver()(stage);
}

QString withoutSlash(QString folder) {
    folder = NativeSeparators(folder);
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString journalPath() {
    return AddBackslash(AppPath()) + QStringLiteral("restore.journal");
}

// The staging folder of a set folder: beside it, so that the swap is two renames on one file system.
QString stagingOf(const QString &target) {
    return target + QStringLiteral(".restore");
}

struct Journal {
    QString state; // "prepare", "swap" or "done"
    QString target;
    QString stage;
};

bool writeJournal(const Journal &j) {
    QSaveFile f(journalPath());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = (QStringLiteral("state=") + j.state + QStringLiteral("\ntarget=") + j.target +
                             QStringLiteral("\nstage=") + j.stage + QStringLiteral("\n"))
                                .toUtf8();
    return f.write(text) == text.size() && f.commit();
}

std::optional<Journal> readJournal() {
    QFile f(journalPath());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    Journal j;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq), value = line.mid(eq + 1);
        if (key == u"state")
            j.state = value;
        else if (key == u"target")
            j.target = value;
        else if (key == u"stage")
            j.stage = value;
    }
    return j;
}

bool renameEntry(const QString &from, const QString &to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// After the swap: the old folder's subfolders join the restored one (the archive holds files only), its files
// go to the trash or away, and the staging and the journal are removed.
void finishSwap(const QString &target, const QString &stage, bool trashOldFiles) {
    const QString old = stage + QStringLiteral("/old");
    if (QFileInfo(old).isDir()) {
        const QDir dir(old);
        for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString to = target + QLatin1Char('/') + sub;
            if (!QFileInfo::exists(to))
                renameEntry(old + QLatin1Char('/') + sub, to);
        }
        if (trashOldFiles)
            for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
                ShellDelete(old + QLatin1Char('/') + name, kShellDeleteFlags);
    }
    QDir(stage).removeRecursively();
    QFile::remove(journalPath());
}

void dropStaging(const QString &stage) {
    QDir(stage).removeRecursively();
    QFile::remove(journalPath());
}

// "ファイルが見つかりません。" (53) for a missing volume, 61 when the staging's file system is full, else 75.
int copyError(const QString &from, const QString &toFolder) {
    if (!QFileInfo(from).isFile())
        return 53;
    const double free = GetDiskFree(toFolder);
    return free > 0 && free < double(QFileInfo(from).size()) ? 61 : 75;
}

// A second link to a file nothing writes into any more; a plain copy where links cannot be made.
bool keepCopy(const QString &from, const QString &to) {
    QFile::remove(to);
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return CopyFileSafe(from, to);
}

// Every file of the folder, hidden ones too: none may be lost in the swap.
QStringList filesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The files the restore replaced go into the program folder's "restbak" (emptied first); they are out of use by
// now, so links to them keep their bytes.
void keepReplaced(const QString &old, const WorkSetProgress &progress) {
    progress.show(U("ただ今、旧データを仮フォルダへ移動中・・・"));
    const QString restbak = AddBackslash(AppPath()) + QStringLiteral("restbak");
    if (FolderExists(restbak))
        ShellDelete(AddPathSep(ResolvePath(restbak)) + QStringLiteral("*"), kShellDeleteFlags);
    else
        MakeFolderTree(restbak);
    for (const QString &name : filesOf(old))
        keepCopy(old + QLatin1Char('/') + name, ResolvePath(restbak) + QLatin1Char('/') + name);
}

} // namespace

void SetRestoreStageObserver(std::function<void(RestoreStage)> observer) {
    stageObserver() = std::move(observer);
}

bool RecoverInterruptedRestore() {
    const std::optional<Journal> j = readJournal();
    if (!j)
        return false;
    if (j->target.isEmpty() || j->stage.isEmpty() || j->stage != stagingOf(j->target)) {
        QFile::remove(journalPath());
        return true;
    }
    if (j->state == u"done") {
        finishSwap(j->target, j->stage, false);
        return true;
    }
    if (j->state == u"swap") {
        const QString old = j->stage + QStringLiteral("/old");
        if (QFileInfo(old).isDir()) {
            if (QFileInfo::exists(j->target) && !renameEntry(j->target, j->stage + QStringLiteral("/discard")))
                return true; // kept for the next start rather than mixing the two
            if (!renameEntry(old, j->target))
                return true;
        }
    }
    dropStaging(j->stage);
    return true;
}

WorkSetRestoreResult RestoreWorkSet(const WorkSetRestoreJob &job, const WorkSetProgress &progress, QString *output) {
    const QString source = AddPathSep(ResolvePath(NativeSeparators(job.source)));
    const QString listFile = ResolvePath(source + job.baseName + QStringLiteral(".LST"));
    const std::optional<int> counted = FileExists(listFile) ? ReadDrawingVolumeCount(listFile) : std::nullopt;
    if (!counted || *counted < 1) {
        if (!job.member)
            MsgBox(source + U("にはバックアップファイルは存在しないか、１枚目のディスクではありません！"));
        return WorkSetRestoreResult::NoSet;
    }
    const int count = *counted;
    RecoverInterruptedRestore();

    const QString target = withoutSlash(ResolvePath(NativeSeparators(job.setFolder)));
    // A folder made for the restore alone goes again when the restore fails.
    const bool targetWasThere = QFileInfo(target).isDir();
    MakeFolderTree(target);
    progress.show(U("ただ今、準備中・・・"));
    progress.setMeter(0, count + 1);
    // The set as the user knows it: its volumes on the source.
    const QString shownSet = DrawingVolumesShown(source, job.baseName, count);
    // why: what failed and the file it concerns, shown under the message (empty after a cancelled question).
    const auto fail = [&](WorkSetRestoreResult result, const QString &stage, const QString &why = QString()) {
        if (!stage.isEmpty())
            dropStaging(stage);
        if (!targetWasThere)
            QDir().rmdir(target); // only when still empty
        progress.setMeter(0);
        progress.setWait(false);
        progress.show(QString());
        if (result == WorkSetRestoreResult::Failed && !job.member)
            MsgBox(U("復元に失敗しました。") + (why.isEmpty() ? QString() : kCrLf + why), vbCritical);
        return result;
    };
    const auto cannotWrite = [](const QString &path) {
        return U("ファイルの読み書きができません。") + kCrLf + path;
    };

    const QString stage = stagingOf(target);
    // The journal comes first, so that a staging folder is never left without one naming it.
    const QString volumes = stage + QStringLiteral("/volumes");
    if (!writeJournal({QStringLiteral("prepare"), target, stage}))
        return fail(WorkSetRestoreResult::Failed, QString(), cannotWrite(journalPath()));
    QDir(stage).removeRecursively();
    if (!QDir().mkpath(volumes))
        return fail(WorkSetRestoreResult::Failed, stage, cannotWrite(volumes));

    progress.show(U("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙをＨＤにコピー中・・・"));
    for (int n = 1; n <= count; ++n) {
        if (!job.member || n >= 2) {
            const QString ask = job.member ? source + U("に [") + job.baseName + U("]") + QString::number(n) +
                                                 U("枚目のディスクをセットして[OK]をクリックして下さい。")
                                           : source + U("に ") + QString::number(n) +
                                                 U("枚目のディスクをセットして[OK]をクリックして下さい。");
            if (MsgBox(ask, vbOKCancel | vbInformation) != vbOK)
                return fail(job.member ? WorkSetRestoreResult::Cancelled : WorkSetRestoreResult::Failed, stage);
        }
        const QString name = DrawingVolumeName(job.baseName, n);
        if (!GuardedFileStep([&] {
                const QString from = ResolvePath(source + name);
                return CopyFileSafe(from, volumes + QLatin1Char('/') + name) ? 0 : copyError(from, volumes);
            }))
            return fail(WorkSetRestoreResult::Cancelled, stage);
        progress.setMeter(n);
    }

    progress.setWait(true);
    progress.show(U("ただ今、解凍中・・・"));
    const QString archive = stage + QLatin1Char('/') + job.baseName + QStringLiteral(".lzh");
    const bool joined = count == 1 ? renameEntry(volumes + QLatin1Char('/') + DrawingVolumeName(job.baseName, 1), archive)
                                   : JoinDrawingVolumes(volumes, job.baseName, count, archive);
    if (!joined)
        return fail(WorkSetRestoreResult::Failed, stage, U("ボリュームをつなげられません。") + kCrLf + shownSet);
    QDir(volumes).removeRecursively();
    const QString fresh = stage + QStringLiteral("/new");
    if (!QDir().mkpath(fresh))
        return fail(WorkSetRestoreResult::Failed, stage, cannotWrite(fresh));
    if (!job.deleteFirst) {
        // Files the archive does not hold stay in the set folder.
        for (const QString &name : filesOf(target))
            if (!CopyFileSafe(target + QLatin1Char('/') + name, fresh + QLatin1Char('/') + name))
                return fail(WorkSetRestoreResult::Failed, stage, cannotWrite(target + QLatin1Char('/') + name));
    }
    QStringList written;
    if (const ZipResult r = ExtractLzhArchive(archive, fresh, &written, shownSet); !r.ok()) {
        QString why = QString(r.message).replace(QLatin1Char('\n'), kCrLf);
        if (!why.contains(shownSet))
            why += kCrLf + shownSet; // an entry's failure names the entry; the set is named too
        return fail(WorkSetRestoreResult::Failed, stage, why);
    }
    QFile::remove(archive);
    progress.setMeter(count + 1);
    reached(RestoreStage::Staged);

    // The swap. The program's own kept connections let go of the old files first; the working folder follows
    // its folder back in when it was the set folder.
    for (const QString &name : filesOf(target))
        ReleaseKeptDatabase(target + QLatin1Char('/') + name);
    const bool wasCurrent = QDir::current().canonicalPath() == QFileInfo(target).canonicalFilePath();
    if (!writeJournal({QStringLiteral("swap"), target, stage}))
        return fail(WorkSetRestoreResult::Failed, stage, cannotWrite(journalPath()));
    reached(RestoreStage::JournalWritten);
    if (!renameEntry(target, stage + QStringLiteral("/old")))
        return fail(WorkSetRestoreResult::Failed, stage, cannotWrite(target));
    reached(RestoreStage::OldMovedAside);
    if (!renameEntry(fresh, target)) {
        renameEntry(stage + QStringLiteral("/old"), target);
        return fail(WorkSetRestoreResult::Failed, stage, cannotWrite(target));
    }
    reached(RestoreStage::NewInPlace);
    if (!writeJournal({QStringLiteral("done"), target, stage})) {
        // Without the mark a later start would roll back; do it now while both are at hand.
        if (renameEntry(target, stage + QStringLiteral("/discard")))
            renameEntry(stage + QStringLiteral("/old"), target);
        return fail(WorkSetRestoreResult::Failed, stage, cannotWrite(journalPath()));
    }
    reached(RestoreStage::Committed);
    keepReplaced(stage + QStringLiteral("/old"), progress);
    if (job.deleteFirst)
        progress.show(U("ただ今、ごみ箱へ移動中・・・"));
    finishSwap(target, stage, job.deleteFirst);
    if (wasCurrent)
        QDir::setCurrent(target);

    if (job.previousEdition)
        DeleteOldBackups(target);
    progress.setWait(false);
    QStringList names;
    for (const QString &path : written)
        names << QFileInfo(path).fileName();
    if (output)
        *output = ArchivedFileList(names);
    return WorkSetRestoreResult::Restored;
}

void File_Put(int row) {
    const QString folder = WorkFolderOfSlot(row);
    const QString title = ResolvePath(AddBackslash(folder) + QStringLiteral("SI_01.MDB"));
    if (row < 1 || !FileExists(title))
        return;
    const QString table = QStringLiteral("主テーブル");
    CatalogueRow r;
    try {
        WithOpenDatabase(title, [&](Database &db) {
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1.0);
            if (!rs.NoMatch()) {
                r.title = Nz_Str(rs.Value(QStringLiteral("タイトル")));
                r.era = Nz_Str(rs.Value(QStringLiteral("価格時点")));
                r.year = Nz_Num(rs.Value(QStringLiteral("価格年")));
                r.city = Nz_Str(rs.Value(QStringLiteral("市区町村コード")));
                r.appraiser = Nz_Str(rs.Value(QStringLiteral("氏名")));
            }
            rs.Close();
        });
        if (!FileExists(CataloguePath()))
            return;
        WriteCatalogueRow(row, r);
    } catch (const DbError &e) {
        ShowErrorBox(e, title);
    }
}

void ReinstallCodeMasterTemplates() {
    EnsureKihonTree();
    const QString kihon = AddBackslash(AppPath()) + QStringLiteral("Kihon/");
    const std::pair<QString, QString> templates[] = {
        {folders().gszCaseMasterPath, kihon + QStringLiteral("MST/MST_001.MDB")},
        {folders().gszLotCodePath, kihon + QStringLiteral("Code_si/sicd_001.mdb")},
    };
    for (const auto &[folder, installed] : templates) {
        if (folder.isEmpty())
            continue;
        const QString target = AddBackslash(folder) + PathNamePart(installed);
        KillIfExists(ResolvePath(target));
        const QString from = ResolvePath(installed);
        if (FileExists(from) && CopyFileSafe(from, target))
            SetAttr(target, 0);
    }
}

} // namespace doza
