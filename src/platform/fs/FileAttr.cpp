#include "platform/fs/FileAttr.h"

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
    const QFileInfo fi(ResolvePath(path, kind));
    if (kind == EntryKind::Missing || !fi.exists())
        return -1;

    int attr = vbNormal;
    if (fi.isDir())
        attr |= vbDirectory;
    else if (fi.isFile())
        attr |= vbArchive;
    const QString name = fi.fileName();
    if (name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") && name != QLatin1String(".."))
        attr |= vbHidden;
    if (!(fi.permissions() & QFile::WriteOwner))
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
