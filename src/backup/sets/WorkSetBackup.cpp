#include "backup/sets/WorkSetBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/CasePasswordGate.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/Version.h"
#include "platform/archive/LzhArchive.h"
#include "platform/archive/LzhWriter.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/fs/AtomicFile.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FsPath.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/WorkFolderCleanup.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString withSlash(const QString &folder) {
    if (folder.isEmpty())
        return QString();
    QString f = NativeSeparators(folder);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

// The set folder as it lies on disk (any letter case), ending in "/".
QString setFolderOf(const QString &folder) {
    return withSlash(ResolvePath(NativeSeparators(folder)));
}

struct SetRow {
    const char *id;
    const char *shown;
    const char *suffix;
};
const SetRow kSets[] = {
    {"SI_FILE", "", "_Bk"},
    {"SI_WizFile", "", "_Bk"},
    {"KIHON", "基本マスタ", "_khn_Bk"},
    {"MST", "事例マスタ", "_Mst_Bk"},
    {"MST_BK", "事例マスタ・コード", "_Mst_Bk"},
    {"BUN", "事例マスタ文章", "_Bun_Bk"},
    {"CODE_SI", "固評コード", "_CODESI_Bk"},
    {"CODE_SI_BK", "固評コード", "_CODESI_Bk"},
    {"MST_SI", "固評マスタ", "_MSTSI_Bk"},
    {"MST_SI_BK", "固評マスタ", "_MSTSI_Bk"},
    {"CODE", "国土交通省　事例コード", "_CODE_Bk"},
    {"BUN_SI", "評価書文章", "_BUNSI_Bk"},
    {"ALL", "全マスタ", ""},
};

QString folderOfSet(const QString &id, int row) {
    const FolderContext &f = folders();
    const QString staging = AddBackslash(AppPath()) + QStringLiteral("BACKUP");
    if (id == u"SI_FILE")
        return WorkFolderOfSlot(row);
    if (id == u"SI_WizFile")
        return WorkFolderOfSlot(workFile().glFileNo);
    if (id == u"KIHON")
        return AddBackslash(f.gszDataPath) + QStringLiteral("KIHON");
    if (id == u"MST")
        return f.gszCaseMasterPath;
    if (id == u"BUN")
        return f.gszCaseSentencePath;
    if (id == u"CODE_SI")
        return f.gszLotCodePath;
    if (id == u"MST_SI")
        return f.gszLotMasterPath;
    if (id == u"CODE")
        return f.gszUnifiedCodePath;
    if (id == u"BUN_SI")
        return f.gszLotSentencePath;
    if (id.endsWith(u"_BK"))
        return staging;
    return QString();
}

bool isImageExtension(const QString &ext) {
    const QString e = ext.toUpper();
    return e == u"BMP" || e == u"TIF" || e == u"JPG" || e == u"JPEG";
}

bool writeCp932(const QString &path, const QString &text) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = ToCp932(text);
    return f.write(bytes) == bytes.size() && f.commit();
}

// Copies the rest of `from` into `to` a chunk at a time.
bool copyBytes(QIODevice &from, QIODevice &to) {
    std::vector<char> buf(1 << 20);
    for (;;) {
        const qint64 n = from.read(buf.data(), qint64(buf.size()));
        if (n == 0)
            return true;
        if (n < 0 || to.write(buf.data(), n) != n)
            return false;
    }
}

// The error number of a failed write to the destination: 61 when its file system is full, else 75.
int writeError(const QString &folder, qint64 needed) {
    const double free = GetDiskFree(folder);
    return free > 0 && free < double(needed) ? 61 : 75;
}

} // namespace

std::optional<WorkSet> FindWorkSet(const QString &id, int row) {
    for (const SetRow &s : kSets) {
        if (id != QLatin1String(s.id))
            continue;
        WorkSet set;
        set.id = id;
        set.rowSet = id == u"SI_FILE" || id == u"SI_WizFile";
        set.shownName = U(s.shown);
        set.suffix = U(s.suffix);
        if (id != u"ALL")
            set.folder = setFolderOf(folderOfSet(id, row));
        return set;
    }
    return std::nullopt;
}

const QStringList &AllMasterSetIds() {
    static const QStringList ids = {QStringLiteral("KIHON"),  QStringLiteral("MST"),  QStringLiteral("BUN"),
                                    QStringLiteral("CODE_SI"), QStringLiteral("MST_SI"), QStringLiteral("CODE"),
                                    QStringLiteral("BUN_SI")};
    return ids;
}

QString WorkSetBaseName(const QString &suffix, bool previousEdition) {
    return (previousEdition ? QStringLiteral("Qv_Vovov_2024") : QStringLiteral("Qv_Vovov_2027")) + suffix;
}

QString WorkSetListFileText(int volumeCount) {
    const ProgramVersionInfo v = ProgramVersion();
    const auto four = [](int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); };
    return U("AppTitle = ") + U(kAppTitle) + kCrLf + U("AppVersion = ") + four(v.major) + QLatin1Char('.') +
           four(v.minor) + QLatin1Char('.') + four(v.revision) + kCrLf +
           U("FileType = 固定資産評価システムバックアップファイル") + kCrLf + U("BackUpDiskCount = ") +
           QString::number(volumeCount) + kCrLf;
}

QStringList WorkSetPatterns(const QStringList &names, bool skipImages) {
    QStringList patterns;
    if (skipImages) {
        QStringList seen;
        for (const QString &name : names) {
            const QString ext = GetExtension(name);
            if (isImageExtension(ext) || seen.contains(ext, Qt::CaseInsensitive))
                continue;
            seen << ext;
            patterns << QStringLiteral("*.") + ext;
        }
    }
    if (patterns.isEmpty())
        patterns << QStringLiteral("*.*");
    return patterns;
}

bool WorkSetFitsDestination(qint64 archiveBytes, double freeBytes) {
    return freeBytes <= 0 || double(archiveBytes) <= freeBytes * 0.9;
}

QString ArchivedFileList(const QStringList &names) {
    constexpr int kOneALine = 30;
    constexpr int kLineWidth = 90;
    if (names.size() <= kOneALine)
        return names.join(kCrLf);
    QStringList lines;
    QString line;
    for (const QString &name : names) {
        if (!line.isEmpty() && line.size() + 2 + name.size() > kLineWidth) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral("  ")) + name;
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(kCrLf);
}

bool GuardedFileStep(const std::function<int()> &step) {
    for (;;) {
        const int error = step();
        if (error == 0)
            return true;
        const QString text = (error == 71 || error == 52)
                                 ? U("ディスクがセットされていません！")
                                 : U("エラー番号") + QString::number(error) + U("が発生しました。");
        if (MsgBox(text + U(" 継続しますか？"), vbOKCancel | vbQuestion, U("オープンエラー")) != vbOK)
            return false;
    }
}

WorkSetBackupResult BackupWorkSet(const WorkSetBackupJob &job, const WorkSetProgress &progress, QString *output) {
    // A typed folder counts as much as a chosen one; blanks around it are not part of it.
    const QString typed = job.destination.trimmed();
    const QString dest = withSlash(ResolvePath(NativeSeparators(typed)));
    if (typed.isEmpty()) {
        if (!job.member)
            MsgBox(U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"));
        return WorkSetBackupResult::Stopped;
    }
    const QString folder = job.setFolder;
    if (!job.member) {
        // A relative name would land wherever the program happens to run.
        if (!QDir::isAbsolutePath(NativeSeparators(typed)) || !FolderExists(dest)) {
            MsgBox(U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。") + kCrLf + U("【Path】： ") + typed,
                   vbExclamation);
            return WorkSetBackupResult::Stopped;
        }
        // The clean-up after the backup would trash the new set at once.
        if (!folder.isEmpty() && FolderExists(folder) &&
            QFileInfo(dest).canonicalFilePath() == QFileInfo(folder).canonicalFilePath()) {
            MsgBox(U("バックアップする行のフォルダには、バックアップできません。") + kCrLf + U("【Path】： ") + typed + kCrLf +
                       U("別のフォルダを指定してください。"),
                   vbExclamation);
            return WorkSetBackupResult::Stopped;
        }
    }
    const QString missingText = U("ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。") + kCrLf +
                                U("画面を閉じてﾊﾞｯｸｱｯﾌﾟする行を選択しなおしてください。") + kCrLf + U("【Path】： ") +
                                folder;
    if (folder.isEmpty() || !FolderExists(folder)) {
        if (!job.member)
            MsgBox(missingText);
        return WorkSetBackupResult::Stopped;
    }
    // Every work file's set has the one base name: a set already there may be another work file's.
    const QString volume = dest + job.baseName + QStringLiteral(".000");
    const QString list = dest + job.baseName + QStringLiteral(".LST");
    if (!job.member && (FileExists(ResolvePath(volume)) || FileExists(ResolvePath(list))) && !ConfirmOverwrite())
        return WorkSetBackupResult::Stopped;
    const auto failed = [&](const QString &why) {
        MsgBox(U("バックアップに失敗しました。") + kCrLf + why, vbCritical);
        return WorkSetBackupResult::Failed;
    };
    // The open work file's case databases go in as the work file has them open, without their password.
    DB_FinishCaseClearing(folder);
    // Archives of the base name that earlier runs left in the set folder are the program's own: deleted.
    for (const QString &name : DirEntries(folder + job.baseName + QStringLiteral(".*")))
        KillIfExists(folder + name);

    progress.show(U("ただ今、バックアップの準備中・・・"));
    const QStringList names = DirEntries(folder + QStringLiteral("*.*"));
    for (const QString &name : names)
        ReleaseKeptDatabase(folder + name); // the program's own connections let go of the files
    progress.show(QString());
    const QStringList patterns = WorkSetPatterns(names, job.skipImages);
    QStringList files;
    for (const QString &name : names) {
        for (const QString &p : patterns) {
            if (WildcardMatch(name, p)) {
                files << name;
                break;
            }
        }
    }
    // The archive is built as an unnamed file of the set folder: it never shows there, and nothing of it stays
    // when the run ends or is killed.
    AtomicFile archive(folder + job.baseName + QStringLiteral(".lzh"));
    if (files.isEmpty() || !archive.open()) {
        MsgBox(missingText + job.baseName + QStringLiteral(".lzh"));
        return WorkSetBackupResult::Stopped;
    }
    progress.setWait(true);
    const ZipResult packed = WriteLzhArchive(archive.file(), folder, files);
    progress.setWait(false);
    if (!packed.ok())
        return failed(packed.message);

    const qint64 size = archive.file().size();
    if (!WorkSetFitsDestination(size, GetDiskFree(dest))) {
        const long mb = std::lround(double(size) / 1048576.0) + 1;
        MsgBox(U("バックアップ先の空き容量が足りません。") + kCrLf + U("【 ") + QString::number(mb) +
                   U("MB 】以上の容量が必要です。") + kCrLf,
               vbCritical);
        return WorkSetBackupResult::Stopped;
    }

    progress.setMeter(0, 1);
    DriveTxt_Write(typed);
    progress.setWait(true);
    progress.show(U("1枚中 1 枚目を ") + dest + U(" にｺﾋﾟｰしています．．．"));
    const auto stop = [&](WorkSetBackupResult r) {
        progress.setMeter(1);
        progress.setWait(false);
        CleanWorkFolder(folder, true);
        progress.show(QString());
        return r;
    };
    // Temporary names a stopped run of an earlier version left on the destination.
    KillIfExists(dest + QStringLiteral("~") + job.baseName + QStringLiteral(".000"));
    KillIfExists(dest + QStringLiteral("~") + job.baseName + QStringLiteral(".LST"));
    // The new volume stays unnamed until it is whole and read back: a stop on the way keeps the earlier backup
    // of the base name whole.
    AtomicFile copy(volume);
    bool written = GuardedFileStep([&] {
        return copy.open() && archive.file().seek(0) && copyBytes(archive.file(), copy.file())
                   ? 0
                   : writeError(dest, size);
    });
    if (!written)
        return stop(WorkSetBackupResult::Stopped);
    if (const ZipResult check = VerifyLzhArchive(copy.file(), volume); !check.ok())
        return stop(failed(check.message));
    // The two names the new files replace stay until then; everything else of the base name goes, names of
    // another letter case too (they would stand beside the new ones).
    for (const QString &name : DirEntries(dest + job.baseName + QStringLiteral(".*")))
        if (name != PathNamePart(volume) && name != PathNamePart(list))
            ShellDelete(dest + name, kShellDeleteFlags);
    // The list file last: a set with a list file always has its whole volume.
    written = GuardedFileStep([&] { return copy.commit() ? 0 : writeError(dest, size); }) &&
              GuardedFileStep([&] { return writeCp932(list, WorkSetListFileText(1)) ? 0 : writeError(dest, 1024); });
    if (!written)
        return stop(WorkSetBackupResult::Stopped);
    if (output)
        *output = ArchivedFileList(files);
    return stop(WorkSetBackupResult::Done);
}

} // namespace doza
