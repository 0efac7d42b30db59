#pragma once
// The one way from the master editors into the backup and restore dialog, a screen of the master copy tools.
#include "settings/MasterBackup.h"

namespace doza {

// Whether this build has the backup dialog; the editors offer their backup and restore tools only then.
bool BackupDialogAvailable();
// Opens the dialog modally for the call (KAN_BAKREST.Disp with mode, set and flag); false when this build
// has none.
bool DispBackupDialog(const BackupDialogCall &call);
// The backup command of an editor that has saved what it shows (PrepareMasterBackup, then the dialog);
// false when the user cancelled it.
bool RunMasterBackup(const MasterBackupSets &sets, const QString &folder, const QStringList &markedPatterns);

} // namespace doza
