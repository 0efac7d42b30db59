#include "platform/instance/InstanceMarker.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace doza {

namespace {

QString g_folder;
std::unique_ptr<QLockFile> g_marker;

// The marker ages for as long as the program runs; only a dead owner makes it stale.
std::unique_ptr<QLockFile> makeLock() {
    auto lock = std::make_unique<QLockFile>(InstanceMarkerPath());
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

QString InstanceMarkerPath() {
    const QString folder = g_folder.isEmpty() ? QDir::tempPath() : g_folder;
    return folder + QStringLiteral("/Ogqlmetdhflrepepbrv4861");
}

bool CreateInstanceMarker() {
    if (g_marker)
        return true;
    auto lock = makeLock();
    if (!lock->tryLock(0))
        return false;
    g_marker = std::move(lock);
    return true;
}

bool IsAnotherInstanceRunning() {
    if (g_marker)
        return false;
    auto probe = makeLock();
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
}

void SetInstanceMarkerFolder(const QString &folder) {
    ReleaseInstanceMarker();
    g_folder = folder;
}

} // namespace doza
