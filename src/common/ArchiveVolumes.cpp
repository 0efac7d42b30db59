#include "common/ArchiveVolumes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/fs/FsError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

QString volumePath(const QString &folder, const QString &base, int number) {
    return AddBackslash(folder) + base + QLatin1Char('.') + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Moves an old volume of that name into the trash and opens the new one for writing.
std::unique_ptr<QFile> openVolume(const QString &path, const QString &sourceCanonical) {
    if (FileExists(path)) {
        const QString old = ResolvePath(path);
        // Replacing this volume would throw away the data being split.
        if (QFileInfo(old).canonicalFilePath() == sourceCanonical)
            throw FsError(75, QStringLiteral("Path/File access error"), path);
        // The user kept a file the trash could not take: it is not overwritten either.
        if (ShellDelete(old, kShellDeleteFlags) != kShellOk)
            throw FsError(70, QStringLiteral("Permission denied"), path);
    }
    auto file = std::make_unique<QFile>(ResolvePath(path));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FsError(75, QStringLiteral("Path/File access error"), path);
    return file;
}

void writeBlock(QFile &file, const QByteArray &block) {
    if (file.write(block) != block.size())
        throw FsError(75, QStringLiteral("Path/File access error"), file.fileName());
}

void closeVolume(QFile &file) {
    if (!file.flush())
        throw FsError(75, QStringLiteral("Path/File access error"), file.fileName());
    file.close();
}

} // namespace

int SplitVolumes(const QString &source, const QString &folder, int mode, double &volumeSize, int &volumeCount) {
    if (!FileExists(source))
        return kSplitSourceMissing;
    if (!FolderExists(folder))
        return kSplitFolderMissing;

    QFile in(ResolvePath(source));
    const qint64 length = in.size();
    if (mode == 0)
        mode = 1;
    if (mode == 1) {
        volumeSize = static_cast<double>(length) / 2.0;
    } else {
        // With a size of zero or less every block would start a volume of its own, the first one left empty.
        if (volumeSize <= 0)
            return kSplitNoSize;
        if (volumeSize > static_cast<double>(length)) {
            volumeCount = 1;
            return kSplitSizeTooLarge;
        }
    }

    const QString name = PathNamePart(source);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString sourceCanonical = QFileInfo(in.fileName()).canonicalFilePath();

    if (!in.open(QIODevice::ReadOnly))
        throw FsError(75, QStringLiteral("Path/File access error"), source);
    int number = 0;
    std::unique_ptr<QFile> out = openVolume(volumePath(folder, base, number), sourceCanonical);
    qint64 written = 0;
    for (qint64 position = 0; position < length; position += kVolumeBlockBytes) {
        if (static_cast<double>(written) >= volumeSize) {
            closeVolume(*out);
            out = openVolume(volumePath(folder, base, ++number), sourceCanonical);
            written = 0;
        }
        const qint64 wanted = std::min(kVolumeBlockBytes, length - position);
        const QByteArray block = in.read(wanted);
        if (block.size() != wanted)
            throw FsError(75, QStringLiteral("Path/File access error"), source);
        writeBlock(*out, block);
        written += block.size();
    }
    closeVolume(*out);
    volumeCount = number + 1;
    return kSplitDone;
}

bool PrepareWorkFolder(const QString &folder) {
    const QString target = folder.isEmpty() ? AddBackslash(AppPath()) + QStringLiteral("TMP") : folder;
    return PrepareWorkFolder(target, QStringLiteral("作業フォルダ[") + target +
                                         QStringLiteral("]が作成できないので作業を続行できません。"));
}

bool PrepareWorkFolder(const QString &folder, const QString &failure) {
    const QString target = folder.isEmpty() ? AddBackslash(AppPath()) + QStringLiteral("TMP") : folder;
    if (FolderExists(target)) {
        // An empty folder has nothing to match; anything else the shell could not remove stays a failure.
        const int r = ShellDelete(AddBackslash(target) + QStringLiteral("*.*"), kShellDeleteFlags);
        return r == kShellOk || r == kShellFileNotFound;
    }
    if (MakeFolderTree(target))
        return true;
    MsgBox(failure, vbOKOnly | vbCritical);
    return false;
}

} // namespace doza
