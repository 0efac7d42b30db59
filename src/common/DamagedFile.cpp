#include "common/DamagedFile.h"

#include <QFile>
#include <QHash>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "platform/db/DbError.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

const char *const kCheckSection = "DamageCheck";
const char *const kOpenKey = "Open";
int g_quietMs = 2000;
// The files the last opening's check found readable, by path, with their state then.
QHash<QString, QString> g_foundReadable;

QString checkIni(const QString &folder) {
    return AddBackslash(folder) + QStringLiteral("Vovov.ini");
}

bool isBackupCopy(const QString &name) {
    return name.left(3).compare(QLatin1String("BAK"), Qt::CaseInsensitive) == 0;
}

// Size, modification and status-change times and file number: a copy put in the file's place, even with its
// times kept, has another file number or status-change time.
struct FileState {
    QString text;  // empty when the file cannot be read
    bool quiet = false; // unchanged for the quiet time before now
};

FileState fileState(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const FileStamp stamp = StampOf(st);
    const qint64 changed = std::max(stamp.mtimeNs, stamp.ctimeNs);
    FileState s;
    s.text = QStringLiteral("%1.%2.%3.%4")
                 .arg(stamp.size)
                 .arg(stamp.mtimeNs)
                 .arg(stamp.ctimeNs)
                 .arg(stamp.inode);
    s.quiet = qint64(now.tv_sec) * 1000000000 + now.tv_nsec - changed >= qint64(g_quietMs) * 1000000;
    return s;
}

} // namespace

bool IsDamagedFileError(long number) {
    return number == dberr::Damaged || number == dberr::Unrecognised;
}

QString DamagedFileMessage(const QStringList &paths) {
    if (paths.size() == 1)
        return QStringLiteral("ファイル「") + paths[0] + QStringLiteral("」が壊れているため、開けませんでした。") +
               kCrLf + QStringLiteral("バックアップしてある「") + PathNamePart(paths[0]) +
               QStringLiteral("」をこの場所に戻してください。");
    QString text = QStringLiteral("次のファイルが壊れているため、開けませんでした。") + kCrLf + kCrLf;
    for (const QString &path : paths)
        text += QStringLiteral("「") + path + QStringLiteral("」") + kCrLf;
    return text + kCrLf + QStringLiteral("バックアップしてある同じ名前のファイルをこの場所に戻してください。");
}

void ReportDamagedFiles(const QStringList &paths) {
    if (!paths.isEmpty())
        MsgBox(DamagedFileMessage(paths), vbExclamation);
}

QStringList DamagedDatabasesOf(const QString &folder) {
    QStringList damaged;
    const QString dir = AddBackslash(folder);
    for (const QString &name : DirEntries(dir + QStringLiteral("*.mdb"))) {
        if (isBackupCopy(name))
            continue;
        if (DB_IsDamaged(dir + name))
            damaged << ResolvePath(dir + name);
    }
    return damaged;
}

QStringList DamagedDatabasesSinceChecked(const QString &folder) {
    const QString dir = AddBackslash(folder);
    const QString ini = checkIni(folder);
    QHash<QString, QString> records = ReadIniSectionByKey(QLatin1String(kCheckSection), ini);
    // Left open by a run that ended without leaving the work file: its writes may not show in the times.
    if (records.value(QString::fromLatin1(kOpenKey).toUpper()) != QLatin1String("0"))
        records.clear();

    QStringList damaged;
    QStringList kept;
    g_foundReadable.clear();
    for (const QString &name : DirEntries(dir + QStringLiteral("*.mdb"))) {
        if (isBackupCopy(name))
            continue;
        const QString path = ResolvePath(dir + name);
        const FileState before = fileState(path);
        if (!before.text.isEmpty() && records.value(name.toUpper()) == before.text) {
            kept << name + u'=' + before.text;
            g_foundReadable.insert(path, before.text);
            continue;
        }
        if (DB_IsDamaged(path)) {
            damaged << path;
            continue;
        }
        if (before.quiet && fileState(path).text == before.text) {
            kept << name + u'=' + before.text;
            g_foundReadable.insert(path, before.text);
        }
    }
    if (!damaged.isEmpty())
        return damaged;
    kept << QString::fromLatin1(kOpenKey) + QStringLiteral("=1");
    WriteIniSection(QLatin1String(kCheckSection), ini, kept.join(QChar(0)));
    return damaged;
}

bool IsDamagedSinceOpening(const QString &path) {
    const QString file = ResolvePath(path);
    if (const auto it = g_foundReadable.constFind(file); it != g_foundReadable.constEnd()) {
        if (fileState(file).text == it.value())
            return false;
    }
    return DB_IsDamaged(file);
}

void MarkWorkFolderLeft(const QString &folder) {
    const QString ini = checkIni(folder);
    const QHash<QString, QString> records = ReadIniSectionByKey(QLatin1String(kCheckSection), ini);
    if (records.isEmpty())
        return;
    // The files changed while open get their new times onto the disk before the records count again: a
    // database's own syncs need not carry its times, which a power cut could otherwise take back.
    const QString dir = AddBackslash(folder);
    for (const QString &name : DirEntries(dir + QStringLiteral("*.mdb"))) {
        const QString path = ResolvePath(dir + name);
        if (records.value(name.toUpper()) == fileState(path).text)
            continue;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    WriteIni(QLatin1String(kCheckSection), QLatin1String(kOpenKey), ini, QStringLiteral("0"));
}

void SetDamageCheckQuietMsForTests(int ms) {
    g_quietMs = ms;
}

} // namespace doza
