#include "common/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

#include <algorithm>
#include <limits>

#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsError.h"
#include "platform/fs/FsPath.h"
#include "platform/fs/UnsyncedTree.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbLike.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

bool isSep(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

qsizetype lastSep(const QString &path) {
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

qsizetype nextSep(const QString &path, qsizetype from) {
    for (qsizetype i = from; i < path.size(); ++i)
        if (isSep(path.at(i)))
            return i;
    return -1;
}

// The position just behind the last separator, found by walking forward while the position is before the
// last character (0 when there is none).
qsizetype splitPosition(const QString &path) {
    qsizetype pos = 0;
    while (pos < path.size() - 1) {
        const qsizetype i = nextSep(path, pos);
        if (i < 0)
            break;
        pos = i + 1;
    }
    return pos;
}

QString withoutTrailingSep(const QString &path) {
    QString p = path;
    while (p.size() > 1 && isSep(p.back()))
        p.chop(1);
    return p;
}

bool entryExists(const QString &path) {
    EntryKind kind = EntryKind::Missing;
    if (!path.isEmpty())
        ResolvePath(path, kind);
    return kind != EntryKind::Missing;
}

bool makeOneFolder(const QString &path) {
    const QString resolved = ResolvePath(path);
    if (QFileInfo(resolved).isDir())
        return true;
    const bool made = QDir().mkdir(resolved);
    NoteEntryChanged(resolved);
    return made;
}

} // namespace

// --- path texts ---

QString AddBackslash(const QString &path) {
    if (path.isEmpty())
        return path;
    qsizetype end = path.size();
    while (end > 0 && path.at(end - 1) == QLatin1Char(' '))
        --end;
    if (end > 0 && isSep(path.at(end - 1)))
        return path;
    return path + QLatin1Char('/');
}

QString AddPathSep(const QString &path) {
    if (!path.isEmpty() && isSep(path.back()))
        return path;
    return path + QLatin1Char('/');
}

QString PathParentPart(const QString &path) {
    const qsizetype pos = splitPosition(path);
    return pos == 0 ? QString() : path.left(pos - 1);
}

QString PathNamePart(const QString &path) {
    return path.mid(splitPosition(path));
}

QString PathFolderPart(const QString &path) {
    const qsizetype i = lastSep(path);
    return i < 0 ? QString() : path.left(i + 1);
}

QString PathFolderPart2(const QString &path) {
    return PathFolderPart(path);
}

QString PathFileName(const QString &path) {
    const qsizetype i = lastSep(path);
    return i < 0 ? QString() : path.mid(i + 1);
}

QString GetFileExtension(const QString &name) {
    const qsizetype i = name.lastIndexOf(QLatin1Char('.'));
    return i < 0 ? QString() : name.mid(i + 1);
}

QString GetExtension(const QString &name) {
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        if (name.at(i) == QLatin1Char('.'))
            return name.mid(i + 1);
        if (isSep(name.at(i)))
            break;
    }
    return QString();
}

bool HasExtension(const QString &path) {
    return path.mid(lastSep(path) + 1).contains(QLatin1Char('.'));
}

QString RemoveExtension(const QString &name) {
    const qsizetype i = name.lastIndexOf(QLatin1Char('.'));
    return i < 0 ? name : name.left(i);
}

QString RemoveExtension2(const QString &name) {
    return RemoveExtension(name);
}

QString RemoveExtension3(const QString &name) {
    return RemoveExtension(name);
}

QString RemoveExtension4(const QString &name) {
    return RemoveExtension(name);
}

QString DriveRoot(const QString &path) {
    if (path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//")))
        return QStringLiteral("/");
    if (path.size() == 1)
        return path.toUpper() + QLatin1String(":\\");
    if (path.size() >= 3 && path.at(1) == QLatin1Char(':') && isSep(path.at(2)))
        return path.left(3);
    return QString();
}

qint16 AnsiByteLength(const QString &text) {
    return static_cast<qint16>(std::min<qsizetype>(Cp932ByteLength(text), std::numeric_limits<qint16>::max()));
}

// --- tests and single files ---

bool FileExists(const QString &path) {
    if (path.isEmpty() || HasWildcards(path))
        return false;
    EntryKind kind;
    ResolvePath(path, kind);
    return kind == EntryKind::File;
}

bool FolderExists(const QString &path) {
    const int attr = GetAttr(path);
    return attr >= 0 && (attr & vbDirectory);
}

bool IsDirectory(const QString &path) {
    return FolderExists(path);
}

bool IsFilePath(const QString &path) {
    const int attr = GetAttr(path);
    return attr >= 0 && (!(attr & vbDirectory) || (attr & vbArchive));
}

void KillFile(const QString &path) {
    const QString folder = PathFolderPart(path);
    for (const QString &name : DirEntries(path, vbNormal)) {
        const QString file = ResolvePath(folder + name);
        if (GetAttr(file) & vbReadOnly)
            continue;
        QFile::remove(file);
        NoteEntryChanged(file);
    }
}

bool KillIfExists(const QString &path) {
    if (!FileExists(path))
        return true;
    const QString file = ResolvePath(path);
    if (GetAttr(file) & vbReadOnly)
        return false;
    const bool removed = QFile::remove(file);
    NoteEntryChanged(file);
    return removed;
}

bool CopyFileSafe(const QString &source, const QString &target) {
    if (!FileExists(source) || target.isEmpty() || HasWildcards(target))
        return false;
    const QString to = ResolvePath(target);
    const int targetAttr = GetAttr(to);
    if (targetAttr >= 0 && ((targetAttr & vbDirectory) || (targetAttr & vbReadOnly)))
        return false;

    QFile in(ResolvePath(source));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    const bool committed = out.commit();
    NoteEntryChanged(to);
    if (!committed)
        return false;
    // The copy keeps the source's permissions, as a Windows copy keeps its attributes.
    // The "user" flags reflect access checks (always granted to the superuser), not the mode bits.
    QFile::setPermissions(to, in.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
    return true;
}

std::vector<bool> CopyFilesSafe(const std::vector<std::pair<QString, QString>> &copies,
                                const std::function<void(qsizetype)> &copied) {
    std::vector<bool> placed(copies.size(), false);
    // Every target is found before anything is written: each copy written changes its folder, and a name
    // looked up after that would list the folder again.
    struct Copy {
        QString from, to, folder;
    };
    std::vector<Copy> plan(copies.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        const auto &[source, target] = copies[i];
        // Each path is looked up once: a folder just written to is listed again at every look-up.
        EntryKind sourceKind = EntryKind::Missing;
        const QString from = source.isEmpty() || HasWildcards(source) ? QString() : ResolvePath(source, sourceKind);
        if (sourceKind != EntryKind::File || target.isEmpty() || HasWildcards(target))
            continue;
        EntryKind targetKind;
        const QString to = ResolvePath(target, targetKind);
        const int targetAttr = targetKind == EntryKind::Missing ? -1 : GetAttr(to);
        if (targetAttr >= 0 && ((targetAttr & vbDirectory) || (targetAttr & vbReadOnly)))
            continue;
        const qsizetype cut = lastSep(to);
        plan[i] = {from, to, cut >= 0 ? to.left(cut) : QStringLiteral(".")};
    }
    struct Pending {
        size_t index;
        QString aside;
    };
    std::vector<Pending> pending;
    QSet<QString> folders;
    // Writes one copy aside; false when it could not be.
    const auto writeAside = [&](size_t i) {
        const Copy &c = plan[i];
        if (c.to.isEmpty())
            return false;
        const QString aside =
            c.folder + QStringLiteral("/.") + c.to.mid(c.folder.size() + 1) + QStringLiteral(".copying");
        QFile in(c.from);
        QFile out(aside);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QByteArray bytes = in.readAll();
        bool written = in.error() == QFileDevice::NoError && out.write(bytes) == bytes.size() && out.flush();
        out.close();
        // The copy keeps the source's permissions, as a Windows copy keeps its attributes.
        written =
            written && out.setPermissions(in.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
        if (!written) {
            QFile::remove(aside);
            return false;
        }
        pending.push_back({i, aside});
        folders.insert(c.folder);
        return true;
    };
    for (size_t i = 0; i < copies.size(); ++i) {
        writeAside(i);
        if (copied)
            copied(qsizetype(i));
    }
    bool synced = true;
    for (const QString &folder : folders)
        synced = SyncFileSystemOf(folder) && synced;
    for (const Pending &p : pending) {
        const QString &to = plan[p.index].to;
        if (!synced || ::rename(QFile::encodeName(p.aside).constData(), QFile::encodeName(to).constData()) != 0) {
            QFile::remove(p.aside);
            continue;
        }
        NoteEntryChanged(to);
        placed[p.index] = true;
    }
    return placed;
}

bool MakeFolderTree(const QString &path) {
    QString current = withoutTrailingSep(path);
    if (current.isEmpty())
        return false;
    QStringList missing;
    while (!entryExists(current)) {
        missing.prepend(PathNamePart(current));
        current = PathParentPart(current);
        if (current.isEmpty())
            return false;
    }
    for (const QString &name : std::as_const(missing)) {
        current = current + QLatin1Char('/') + name;
        if (!makeOneFolder(current))
            return false;
    }
    return FolderExists(current);
}

bool MakeFolderTree2(const QString &path) {
    if (FolderExists(path))
        return true;
    const QString p = withoutTrailingSep(NativeSeparators(path));
    QStringList parts = p.split(QLatin1Char('/'));
    // An absolute Unix path starts at the root, as a Windows path starts at its drive.
    if (p.startsWith(QLatin1Char('/')) && !p.startsWith(QLatin1String("//")))
        parts[0] = QStringLiteral("/");
    if (parts.isEmpty() || !FolderExists(parts.front()))
        return false;
    QString current = parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        current = AddPathSep(current) + parts.at(i);
        if (FolderExists(current))
            continue;
        const QString made = ResolvePath(current);
        const bool ok = QDir().mkdir(made);
        NoteEntryChanged(made);
        if (!ok)
            return false;
    }
    return FolderExists(current);
}

// --- listings ---

void CollectSubfolders(const QString &folder, QStringList &collection, bool deeper) {
    const QString base = AddPathSep(folder);
    for (const QString &name : DirEntries(base, vbDirectory)) {
        const QString sub = base + name;
        if (!FolderExists(sub))
            continue;
        collection << sub;
        if (deeper)
            CollectSubfolders(sub, collection, false);
    }
}

void CollectFiles(const QString &folder, QStringList &collection, bool withSubfolders, const QString &pattern) {
    const QString base = AddPathSep(folder);
    QStringList folders{base};
    if (withSubfolders)
        CollectSubfolders(base, folders, true);
    for (const QString &f : std::as_const(folders)) {
        const QString dir = AddPathSep(f);
        for (const QString &name : DirEntries(dir + pattern, vbNormal))
            collection << dir + name;
    }
}

long CountFiles(const QString &folder, bool withSubfolders, const QString &pattern) {
    if (folder.isEmpty() || !IsDirectory(folder))
        return 0;
    const QFileInfoList entries =
        QDir(ResolvePath(folder)).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    long count = 0;
    for (const QFileInfo &fi : entries) {
        if (fi.isDir()) {
            if (withSubfolders && !fi.isSymLink())
                count += CountFiles(fi.filePath(), true, pattern);
        } else if (pattern.isEmpty() || VbLike(fi.fileName().toUpper(), pattern)) {
            ++count;
        }
    }
    return count;
}

bool FolderHasFiles(const QString &folder) {
    const QString base = AddBackslash(folder);
    if (base.isEmpty())
        return false;
    for (const QString &name : DirEntries(base, vbDirectory))
        if (!FolderExists(base + name))
            return true;
    return false;
}

int ImageFileKind(const QString &path) {
    if (!FileExists(path))
        return 0;
    QFile f(ResolvePath(path));
    if (!f.open(QIODevice::ReadOnly))
        throw FsError(70, QStringLiteral("Permission denied"), path);
    QByteArray head = f.read(4);
    head.append(4 - head.size(), '\0');
    const auto b = [&](int i) { return static_cast<unsigned char>(head.at(i)); };
    if (b(0) == 66 && b(1) == 77)
        return 1;
    if (b(0) == 255 && b(1) == 216 && b(2) == 255)
        return 3;
    if (b(0) == 137 && head.mid(1, 3) == "PNG")
        return 4;
    if (head == "%PDF")
        return 6;
    return 0;
}

} // namespace doza
