#include "common/ZipCommands.h"

#include <QDir>
#include <QFileInfo>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/archive/LzhArchive.h"
#include "platform/archive/ZipArchive.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

bool toldOnFailure(const ZipResult &result) {
    if (!result.ok())
        MsgBox(result.message, vbOKOnly);
    return result.ok();
}

} // namespace

bool Zip_Extract(const QString &outputFolder, const QString &archivePath, const QString &password) {
    if (archivePath.isEmpty() || !FileExists(archivePath))
        return false;
    return toldOnFailure(ExtractZipArchive(archivePath, outputFolder, password));
}

bool Lzh_Extract(const QString &outputFolder, const QString &archivePath) {
    if (archivePath.isEmpty() || !FileExists(archivePath))
        return false;
    return toldOnFailure(ExtractLzhArchive(archivePath, outputFolder));
}

bool Zip_Create(const QString &fileOrPattern, const QString &archivePath, const QString &password) {
    // The entries are the file, or the files the name's wildcards match, stored under their names alone.
    const QFileInfo info(ResolvePath(fileOrPattern));
    const QString name = info.fileName();
    QStringList files;
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        for (const QString &f : info.dir().entryList({name}, QDir::Files, QDir::Name))
            files << info.dir().filePath(f);
    } else if (info.isFile()) {
        files << info.filePath();
    }
    std::vector<ZipSourceEntry> entries;
    for (const QString &f : files)
        entries.push_back({QFileInfo(f).fileName(), f, {}});
    if (entries.empty()) {
        MsgBox(QStringLiteral("圧縮するファイルがありません。\n") + fileOrPattern, vbOKOnly);
        return false;
    }
    return toldOnFailure(WriteZipArchive(ResolvePath(archivePath), entries, password));
}

} // namespace doza
