#include "platform/instance/InstanceMarker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace doza {

namespace {

QString g_folder;
std::unique_ptr<QLockFile> g_marker;
QString g_markerPath;

// Only a real folder of this user that no one else may enter keeps other users from holding or planting
// the marker (a link could point anywhere).
bool isPrivateFolder(const QString &folder) {
    struct stat st {};
    if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// A folder of the user's own cache, made private, for a system that offers no usable runtime folder.
QString privateCacheFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return QString();
    const QString folder = cache + QStringLiteral("/Doza2027-runtime");
    if (!QDir().mkpath(folder))
        return QString();
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

// Installations differ by their folder; its canonical form keeps two spellings of one folder together.
QString folderKey(const QString &programFolder) {
    QString folder = QFileInfo(programFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    return QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The marker ages for as long as the program runs; only a dead owner makes it stale.
std::unique_ptr<QLockFile> makeLock(const QString &path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

QString UserRuntimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (isPrivateFolder(runtime))
        return runtime;
    return privateCacheFolder();
}

QString InstanceMarkerPath(const QString &programFolder) {
    const QString folder = g_folder.isEmpty() ? UserRuntimeFolder() : g_folder;
    if (folder.isEmpty())
        throw InstanceMarkerError(75, QStringLiteral("起動確認ファイルを作成できません。"));
    return folder + QStringLiteral("/Ogqlmetdhflrepepbrv4861.") + folderKey(programFolder);
}

bool CreateInstanceMarker(const QString &programFolder) {
    if (g_marker)
        return true;
    QString path;
    try {
        path = InstanceMarkerPath(programFolder);
    } catch (const InstanceMarkerError &) {
        return false; // the duplicate-start check reports it
    }
    auto lock = makeLock(path);
    if (!lock->tryLock(0))
        return false;
    g_marker = std::move(lock);
    g_markerPath = path;
    return true;
}

bool IsAnotherInstanceRunning(const QString &programFolder) {
    const QString path = InstanceMarkerPath(programFolder);
    if (g_marker && g_markerPath == path)
        return false;
    auto probe = makeLock(path);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    if (probe->error() == QLockFile::LockFailedError)
        return true;
    throw InstanceMarkerError(75, QStringLiteral("起動確認ファイルを作成できません。"));
}

void ReleaseInstanceMarker() {
    g_marker.reset();
    g_markerPath.clear();
}

void SetInstanceMarkerFolder(const QString &folder) {
    ReleaseInstanceMarker();
    g_folder = folder;
}

} // namespace doza
