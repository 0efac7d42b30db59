#include "platform/fs/FileAttr.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "platform/fs/FsPath.h"

namespace doza {

bool HasWildcards(const QString &path) {
    return path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'));
}

int GetAttr(const QString &path) {
    if (path.isEmpty() || HasWildcards(path))
        return -1;
    EntryKind kind;
    struct stat st;
    bool statKnown = false;
    const QString resolved = ResolvePath(path, kind, st, statKnown);
    // The look-up's own status where it read one: this is asked at every turn of the start-up's folder checks.
    if (kind == EntryKind::Missing ||
        (!statKnown && ::stat(QFile::encodeName(resolved).constData(), &st) != 0))
        return -1;

    int attr = vbNormal;
    if (S_ISDIR(st.st_mode))
        attr |= vbDirectory;
    else if (S_ISREG(st.st_mode))
        attr |= vbArchive;
    const QString name = resolved.mid(resolved.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") && name != QLatin1String(".."))
        attr |= vbHidden;
    if (!(st.st_mode & S_IWUSR))
        attr |= vbReadOnly;
    return attr;
}

bool SetAttr(const QString &path, int attributes) {
    if (GetAttr(path) < 0)
        return false;
    const QString resolved = ResolvePath(path);
    // Only the mode bits: the "user" flags reflect access checks, which the superuser always passes.
    QFile::Permissions perms =
        QFileInfo(resolved).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    if (attributes & vbReadOnly)
        perms &= ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    else
        perms |= QFile::WriteOwner;
    return QFile::setPermissions(resolved, perms);
}

} // namespace doza
