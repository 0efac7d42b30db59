/*
 * Chooses the set name and flag that the backup dialog is to receive: the staged set when at least
 * one master is marked, the whole set otherwise and for a restore. Files are copied only on the
 * marked path, and the dialog is not opened here; the caller gets the values to pass on.
 */
#include "settings/MasterBackup.h"

#include <QDir>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kBackupMode = QStringLiteral("バックアップ");
const QString kRestoreMode = QStringLiteral("復 元");
constexpr int kBackupFlag = -1;
constexpr int kRestoreFlag = 0;

} // namespace

QString StageBackupFiles(const QString &folder, const QStringList &patterns) {
    const QString staging = AddBackslash(AppPath()) + QStringLiteral("BACKUP");
    // Files left from an earlier staging would otherwise be backed up together with the newly
    // marked masters.
    if (FolderExists(staging))
        ShellDelete(AddBackslash(staging) + QStringLiteral("*"), kShellDeleteFlags);
    else
        QDir().mkpath(staging);
    // A pattern without a match (a master never saved) copies nothing.
    for (const QString &pattern : patterns)
        ShellCopy(AddBackslash(folder) + pattern, staging, kShellCopyFlags);
    return staging;
}

std::optional<BackupDialogCall> PrepareMasterBackup(const MasterBackupSets &sets, const QString &folder,
                                                    const QStringList &markedPatterns) {
    if (markedPatterns.isEmpty()) {
        if (MsgBox(QStringLiteral("印がついていません。全てをバックアップしますか？"), vbQuestion | vbOKCancel) != vbOK)
            return std::nullopt;
        // Nothing is staged on this path, so the staging folder keeps its earlier contents.
        return BackupDialogCall{kBackupMode, QString::fromUtf8(sets.whole), kBackupFlag};
    }
    // Must run before the call is handed back, because the staged set refers to the folder filled
    // here.
    StageBackupFiles(folder, markedPatterns);
    return BackupDialogCall{kBackupMode, QString::fromUtf8(sets.staged), kBackupFlag};
}

BackupDialogCall MasterRestoreCall(const MasterBackupSets &sets) {
    return {kRestoreMode, QString::fromUtf8(sets.whole), kRestoreFlag};
}

} // namespace doza
