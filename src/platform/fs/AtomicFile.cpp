#include "platform/fs/AtomicFile.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/fs/FsPath.h"

namespace doza {

AtomicFile::AtomicFile(const QString &target) : m_target(target) {}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::open() {
    discard();
    const QByteArray folder = QFile::encodeName(QFileInfo(m_target).absolutePath());
    m_fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    for (int i = 0; m_fd < 0 && i < 100; ++i) {
        const QString temp = m_target + QStringLiteral(".~%1").arg(i);
        m_fd = ::open(QFile::encodeName(temp).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            m_temp = temp;
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        return false;
    if (!m_file.open(m_fd, QIODevice::ReadWrite, QFileDevice::DontCloseHandle)) {
        discard();
        return false;
    }
    return true;
}

bool AtomicFile::commit() {
    if (m_fd < 0 || !m_file.flush() || ::fdatasync(m_fd) != 0)
        return false;
    QString named = m_temp;
    if (named.isEmpty()) {
        // An unnamed file is linked in under a temporary name first: a link cannot replace an older file.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int i = 0; named.isEmpty() && i < 100; ++i) {
            const QString temp = m_target + QStringLiteral(".~%1").arg(i);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(temp).constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                named = temp;
            else if (errno != EEXIST)
                return false;
        }
        if (named.isEmpty())
            return false;
    }
    const bool renamed =
        std::rename(QFile::encodeName(named).constData(), QFile::encodeName(m_target).constData()) == 0;
    NoteEntryChanged(m_target);
    if (!renamed) {
        if (m_temp.isEmpty())
            ::unlink(QFile::encodeName(named).constData());
        return false;
    }
    m_temp.clear();
    discard();
    return true;
}

void AtomicFile::discard() {
    if (m_file.isOpen())
        m_file.close();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        ::unlink(QFile::encodeName(m_temp).constData());
    m_temp.clear();
}

} // namespace doza
