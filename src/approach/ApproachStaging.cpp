/*
 * Clears leftover files in two passes with different rules: the work folder loses files by listed
 * name, the TMP folder loses whatever files it holds directly. Both passes go through trashFile,
 * so one file that cannot be deleted does not end the run.
 */
#include "approach/ApproachStaging.h"

#include <QDir>
#include <QFileInfo>

#include "common/Context.h"
#include "common/ShellOps.h"
#include "lots/LotKey.h"
#include "platform/fs/FsPath.h"

namespace doza {

const QStringList &ApproachStagingNames() {
    // The table and factor-item exchange texts and archives (see TableTextFileName and BulkFileExchange).
    static const QStringList names = {
        QStringLiteral("SI_HJN.TXT"),   QStringLiteral("SI_YOU_1.TXT"), QStringLiteral("SI_YOU_2.TXT"),
        QStringLiteral("SI_YOU_3.TXT"), QStringLiteral("SI_YOU_4.TXT"), QStringLiteral("SI_HJN.zip"),
        QStringLiteral("SI_YOU_1.zip"), QStringLiteral("SI_YOU_2.zip"), QStringLiteral("SI_YOU_3.zip"),
        QStringLiteral("SI_YOU_4.zip"),
    };
    return names;
}

namespace {

// ShellDelete may throw; swallowing it here, per file, lets the loops go on to the next file.
void trashFile(const QString &path) {
    try {
        ShellDelete(path, kShellDeleteFlags);
    } catch (...) {
    }
}

} // namespace

void CleanApproachStaging(const QString &folder) {
    const QString target = ResolvePath(folder.isEmpty() ? LotWorkFolder() : folder);
    const QDir dir(target);
    if (dir.exists()) {
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &fi : files) {
            if (ApproachStagingNames().contains(fi.fileName(), Qt::CaseInsensitive))
                trashFile(fi.filePath());
        }
    }
    // No name check here. The filter lists files only, hidden ones included, so subfolders and
    // their contents stay.
    const QDir tmp(ResolvePath(AppPath() + QStringLiteral("/TMP")));
    if (tmp.exists())
        for (const QFileInfo &fi : tmp.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            trashFile(fi.filePath());
}

} // namespace doza
