#include "settings/ui/BackupDialog.h"

#include "controls/FormHelpers.h"

namespace doza {

namespace {

const QString kBackupDialog = QStringLiteral("KAN_BAKREST");

} // namespace

bool BackupDialogAvailable() {
    return HasFormFactory(kBackupDialog);
}

bool DispBackupDialog(const BackupDialogCall &call) {
    return DispFormByName(kBackupDialog, {call.mode, call.set, call.flag});
}

bool RunMasterBackup(const MasterBackupSets &sets, const QString &folder, const QStringList &markedPatterns) {
    const std::optional<BackupDialogCall> call = PrepareMasterBackup(sets, folder, markedPatterns);
    if (!call)
        return false;
    DispBackupDialog(*call);
    return true;
}

} // namespace doza
