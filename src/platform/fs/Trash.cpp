/*
 * Moves entries into the user's home trash, or puts copies there, each with an info file. The
 * constructor finds the folders and lists the names in use; moveToTrash and copyToTrash then hand
 * putInTrash the rename or copy to run under a name it has reserved. An entry on another device
 * leaves this path for QFile::moveToTrash. Reserved names join the shared set, so the folders are
 * listed just once per batch.
 */
#include "platform/fs/Trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/FsPath.h"

namespace doza {

namespace {

// Writes the whole text to a file made new here (O_EXCL: a name another program took meanwhile is refused).
bool writeNewFile(const QByteArray &path, const QByteArray &text) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    // One write may take only part of the text, so the loop goes on from done; a call interrupted
    // by a signal is repeated.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(path.constData());
            return false;
        }
        done += n;
    }
    // close can still report a write error, so the file counts as written only after it succeeds.
    if (::close(fd) != 0) {
        ::unlink(path.constData());
        return false;
    }
    return true;
}

} // namespace

TrashBatch::TrashBatch() {
    // Without the data folder above it, Qt would make the trash in the current folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir::isAbsolutePath(data) || !QDir().mkpath(data))
        return;
    const QString trash = data + QStringLiteral("/Trash");
    if (!QFileInfo(trash).isDir() && !QDir().mkdir(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return;
    m_files = trash + QStringLiteral("/files/");
    m_info = trash + QStringLiteral("/info/");
    if (!QDir().mkpath(m_files) || !QDir().mkpath(m_info))
        return;
    // A rename cannot cross file systems; moveToTrash compares each entry with this device. Every
    // early return before the end leaves m_ready false.
    struct stat st;
    if (::stat(QFile::encodeName(m_files).constData(), &st) != 0)
        return;
    m_device = st.st_dev;
    const auto hidden = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QString &name : QDir(m_files).entryList(hidden))
        m_taken.insert(name);
    // The suffix ".trashinfo" has 10 characters: "a.txt.trashinfo" takes the name "a.txt", even
    // when no trashed file goes with it.
    for (const QString &name : QDir(m_info).entryList({QStringLiteral("*.trashinfo")}, hidden))
        m_taken.insert(name.chopped(10));
    m_ready = true;
}

// The name as it is, then "name-0001", "name-0002"… as QFile::moveToTrash names them.
QString TrashBatch::freeName(const QString &name) {
    // The counter follows the whole name, extension included: with "a.txt" and "a.txt-0001" taken,
    // the result is "a.txt-0002". The caller must add it to m_taken.
    QString candidate = name;
    for (int counter = 1; m_taken.contains(candidate); ++counter)
        candidate = name + QString::asprintf("-%04d", counter);
    return candidate;
}

bool TrashBatch::moveToTrash(const QString &path) {
    if (!m_ready || path.isEmpty())
        return false;
    // cleanPath drops a trailing slash; with it, fileName() would be empty and lstat would follow
    // a link instead of describing the link itself.
    const QString source = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QByteArray sourceBytes = QFile::encodeName(source);
    struct stat st;
    if (QFileInfo(source).fileName().isEmpty() || ::lstat(sourceBytes.constData(), &st) != 0)
        return false; // a root, or nothing there
    if (st.st_dev != m_device) {
        const bool moved = QFile::moveToTrash(source);
        NoteEntryChanged(source);
        return moved;
    }
    const bool moved = putInTrash(
        source, [&](const QByteArray &target) { return ::rename(sourceBytes.constData(), target.constData()) == 0; });
    if (moved)
        NoteEntryChanged(source);
    return moved;
}

bool TrashBatch::copyToTrash(const QString &path) {
    if (!m_ready || path.isEmpty())
        return false;
    const QString source = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo(source).isFile())
        return false;
    // A failed copy may leave part of a file, which is removed before putInTrash deletes the info
    // file.
    return putInTrash(source, [&](const QByteArray &target) {
        if (QFile::copy(source, QFile::decodeName(target)))
            return true;
        ::unlink(target.constData());
        return false;
    });
}

bool TrashBatch::putInTrash(const QString &source, const std::function<bool(const QByteArray &)> &place) {
    const QString name = QFileInfo(source).fileName();
    // Percent encoding keeps "/" but turns "/home/a b" into "/home/a%20b"; a line break in a name
    // cannot split the Path line either.
    const QByteArray info = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(source, "/") +
                            "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n';
    // The name is reserved before it is tried, so each pass tests another one. The limit also ends
    // the loop when info files cannot be created at all.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString trashed = freeName(name);
        m_taken.insert(trashed);
        const QByteArray infoPath = QFile::encodeName(m_info + trashed + QStringLiteral(".trashinfo"));
        const QByteArray target = QFile::encodeName(m_files + trashed);
        struct stat there;
        // rename would silently replace an existing file, hence the look at the target first. The
        // info file is made before the entry arrives, which claims the name.
        if (::lstat(target.constData(), &there) == 0 || !writeNewFile(infoPath, info))
            continue; // taken by another program since the listing
        if (place(target))
            return true;
        ::unlink(infoPath.constData());
        return false;
    }
    return false;
}

} // namespace doza
