#include "storage/WorkFolderCleanup.h"

#include <QDir>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

const char *const kExchangePatterns[] = {"*.txt", "*.csv", "*.zip", "*.lzh", "*.lst"};
constexpr int kLastVolume = 10;
constexpr int kLastOldWorkFolder = 300;
const QString kCleanupStamp = QStringLiteral("20211227");

QString workFolderOf(long number) {
    return AddBackslash(folders().gszDataPath) + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

// Deletes what the pattern matches when at least one ordinary file matches it; false when something stayed.
bool deleteMatches(const QString &pattern) {
    return DirEntries(pattern, vbNormal).isEmpty() || ShellDelete(pattern, kShellDeleteFlags) == kShellOk;
}

bool clearStagingFolder(const QString &name) {
    const QString folder = AddBackslash(AppPath()) + name;
    if (!FolderExists(folder) || DirEntries(AddBackslash(folder) + QStringLiteral("*.*"), vbNormal).isEmpty())
        return true;
    const bool emptied = ShellDelete(AddBackslash(folder) + QStringLiteral("*.*"), kShellDeleteFlags) == kShellOk;
    QDir().rmdir(ResolvePath(folder));
    return emptied;
}

} // namespace

bool CleanWorkFolder(const QString &folder, bool staging) {
    const QString target = folder.isEmpty() ? workFolderOf(workFile().glFileNo) : folder;
    bool whole = true;
    if (FolderExists(target)) {
        const QString base = AddBackslash(target);
        for (const char *pattern : kExchangePatterns)
            whole &= deleteMatches(base + QLatin1String(pattern));
        for (int volume = 0; volume <= kLastVolume; ++volume)
            whole &= deleteMatches(base + QStringLiteral("*.%1").arg(volume, 3, 10, QLatin1Char('0')));
    }
    if (staging) {
        whole &= clearStagingFolder(QStringLiteral("TMP"));
        whole &= clearStagingFolder(QStringLiteral("ZIP"));
    }
    return whole;
}

bool OldWorkFolderCleanupDue() {
    const QString ini = AddBackslash(folders().gszDataPath) + QStringLiteral("QvSystem.ini");
    return ReadIni(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), QStringLiteral("Data"), ini) < kCleanupStamp;
}

void CleanupOldWorkFolders() {
    if (!OldWorkFolderCleanupDue())
        return;
    const QString ini = AddBackslash(folders().gszDataPath) + QStringLiteral("QvSystem.ini");
    const QString section = QStringLiteral("ﾊﾞｰｼﾞｮﾝ");
    bool first = true;
    for (long number = 1; number <= kLastOldWorkFolder; ++number) {
        const QString folder = workFolderOf(number);
        if (!FolderExists(folder))
            continue;
        CleanWorkFolder(folder, first);
        first = false;
    }
    WriteIni(section, QStringLiteral("Data"), ini, kCleanupStamp);
}

} // namespace doza
