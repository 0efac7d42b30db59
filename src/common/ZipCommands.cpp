/*
 * Turns the results of the archive readers and the writer into a plain true or false and shows a
 * message box when one of them failed. The two unpack commands check the archive path, then hand
 * the result to toldExtract, which words its message through ArchiveFailureText. Zip_Create
 * gathers its entries first and reports through toldOnFailure. Nothing is kept here from one call
 * to the next.
 */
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
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

bool toldOnFailure(const ZipResult &result) {
    if (!result.ok())
        MsgBox(result.message, vbOKOnly);
    return result.ok();
}

// An unpack's failure names the archive above the reader's reason.
bool toldExtract(const ZipResult &result, const QString &archivePath, const QString &shownName = QString()) {
    if (!result.ok())
        MsgBox(ArchiveFailureText(QString(), shownName.isEmpty() ? archivePath : shownName, result, archivePath),
               vbOKOnly);
    return result.ok();
}

} // namespace

QString ArchiveFailureText(const QString &fixed, const QString &archive, const QString &reason) {
    return (fixed.isEmpty() ? QString() : fixed + QLatin1Char('\n')) + archive + QLatin1Char('\n') + reason;
}

QString ArchiveFailureText(const QString &fixed, const QString &archive, const ZipResult &failure,
                           const QString &opened) {
    // The reader names the file it was given on the reason's last line; the archive stands above instead.
    QString reason = failure.message;
    // The reason may end in either name. With archive "A.zip", opened "T.zip" and the reason
    // "damaged\nT.zip", the first name does not match, the second does, and its five characters
    // and the line feed are cut to leave "damaged".
    for (const QString &named : {archive, opened}) {
        if (!named.isEmpty() && reason.endsWith(QLatin1Char('\n') + named)) {
            reason.chop(named.size() + 1);
            break;
        }
    }
    return ArchiveFailureText(fixed, archive, reason);
}

QString RestoreFailedText(const QString &archive, const ZipResult &failure, const QString &opened) {
    return ArchiveFailureText(U("復元に失敗しました。"), archive, failure, opened);
}

bool Zip_Extract(const QString &outputFolder, const QString &archivePath, const QString &password,
                 const QString &shownName) {
    if (archivePath.isEmpty() || !FileExists(archivePath))
        return false;
    return toldExtract(ExtractZipArchive(archivePath, outputFolder, password), archivePath, shownName);
}

bool Lzh_Extract(const QString &outputFolder, const QString &archivePath) {
    if (archivePath.isEmpty() || !FileExists(archivePath))
        return false;
    return toldExtract(ExtractLzhArchive(archivePath, outputFolder), archivePath);
}

bool Zip_Create(const QString &fileOrPattern, const QString &archivePath, const QString &password) {
    // The entries are the file, or the files the name's wildcards match, stored under their names alone.
    const QFileInfo info(ResolvePath(fileOrPattern));
    // Wildcards are looked for in the last part of the path only; in a folder's name they are
    // plain characters.
    const QString name = info.fileName();
    QStringList files;
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        // The match stays within one folder, so no two entries get the same stored name, and
        // sorting by name gives them a fixed order.
        for (const QString &f : info.dir().entryList({name}, QDir::Files, QDir::Name))
            files << info.dir().filePath(f);
    } else if (info.isFile()) {
        files << info.filePath();
    }
    std::vector<ZipSourceEntry> entries;
    for (const QString &f : files)
        entries.push_back({QFileInfo(f).fileName(), f, {}});
    // Tested before anything is written, so a pattern that matches nothing does not touch the
    // archive path.
    if (entries.empty()) {
        MsgBox(QStringLiteral("圧縮するファイルがありません。\n") + fileOrPattern, vbOKOnly);
        return false;
    }
    return toldOnFailure(WriteZipArchive(ResolvePath(archivePath), entries, password));
}

} // namespace doza
