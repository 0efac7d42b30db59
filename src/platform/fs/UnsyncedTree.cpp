/*
 * Records in one process-wide variable which folder tree is being built, so that writers can ask
 * WritesUnsynced whether to skip flushing, and offers the flushes to run afterwards. Nested
 * objects must end in reverse order, as each destructor puts back the folder its constructor
 * found.
 */
#include "platform/fs/UnsyncedTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <fcntl.h>
#include <unistd.h>

namespace doza {

namespace {

QMutex g_mutex;
QString g_folder; // with a trailing slash; empty when no tree is being built

// The closing slash keeps "/a/new" from matching "/a/new2/x" in the prefix test.
QString folderKey(const QString &folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/';
}

} // namespace

UnsyncedTree::UnsyncedTree(const QString &folder) : m_folder(folderKey(folder)) {
    QMutexLocker lock(&g_mutex);
    m_previous = g_folder;
    g_folder = m_folder;
}

UnsyncedTree::~UnsyncedTree() {
    QMutexLocker lock(&g_mutex);
    g_folder = m_previous;
}

bool UnsyncedTree::sync() {
    return SyncFileSystemOf(m_folder);
}

bool CopyFileUnsynced(const QString &source, const QString &target) {
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // flush hands Qt's buffer to the system, so a late write error shows here; it does not force
    // the data onto the medium.
    const bool ok = out.write(bytes) == bytes.size() && out.flush();
    out.close();
    return ok && out.setPermissions(in.permissions());
}

bool SyncFileSystemOf(const QString &folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

bool SyncPath(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool WritesUnsynced(const QString &path) {
    QMutexLocker lock(&g_mutex);
    // The path gets a slash too, so the folder itself counts as inside. Links are not resolved and
    // letter case matters.
    return !g_folder.isEmpty() && folderKey(path).startsWith(g_folder);
}

} // namespace doza
