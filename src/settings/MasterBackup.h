#pragma once
// Backup and restore of the master folders through the backup dialog: what the choice-master and code-master
// editors hand it, and the staging of the masters they have marked.
#include <QString>
#include <QStringList>
#include <optional>

namespace doza {

// The two sets of one master folder that the backup dialog knows: the whole folder and the staging folder.
struct MasterBackupSets {
    const char *whole;
    const char *staged;
};
inline constexpr MasterBackupSets kChoiceMasterSets{"MST_SI", "MST_SI_BK"};
inline constexpr MasterBackupSets kCodeMasterSets{"CODE_SI", "CODE_SI_BK"};

// One opening of the backup dialog: its mode ("バックアップ" or "復 元"), the set and the flag.
struct BackupDialogCall {
    QString mode;
    QString set;
    int flag = 0;
    bool operator==(const BackupDialogCall &) const = default;
};

// Empties the staging folder "BACKUP" under the program folder (its files go to the trash) or makes it, and
// copies the files of the folder that match each pattern into it. Returns the staging folder.
QString StageBackupFiles(const QString &folder, const QStringList &patterns);

// The backup command. With no marked master it asks whether to back up the whole folder and gives nothing
// when the user cancels; otherwise it stages the files matching the marked masters' patterns and backs up
// the staging folder.
std::optional<BackupDialogCall> PrepareMasterBackup(const MasterBackupSets &sets, const QString &folder,
                                                    const QStringList &markedPatterns);
// The restore command: the whole folder.
BackupDialogCall MasterRestoreCall(const MasterBackupSets &sets);

} // namespace doza
