#pragma once
// The restore of a backup set (WorkSetBackup.h) into its folder, and the catalogue row of a restored work folder.
//
// Nothing of the set folder changes until the archive is whole: the volumes are copied and joined, and every
// entry unpacked and checked, in a staging folder beside the set folder (same file system). The set folder is
// then swapped with the staged one by two renames under a journal in the program folder; a run that stops
// between them (a crash, a kill) is rolled back by RecoverInterruptedRestore, which the backup dialog and the
// work-file list call when they open. The files replaced are kept in the program folder's "restbak".
#include <QString>
#include <functional>

#include "backup/sets/WorkSetBackup.h"

namespace doza {

struct WorkSetRestoreJob {
    QString setFolder; // ends in "/"
    QString baseName;
    QString source;    // the folder holding the list file and the volumes
    bool deleteFirst = false;     // the set folder's files that the archive does not hold go to the trash
    bool previousEdition = false; // old backups in the restored folder go to the trash afterwards
    bool member = false; // one set of "ALL": no list file skips it silently, volume 1 is copied unasked
};
enum class WorkSetRestoreResult {
    Restored,  // the set folder holds the archive's files; `output` lists them
    NoSet,     // no list file of the base name (or no count in it); message shown unless a member
    Cancelled, // the user cancelled a volume or a file step; nothing changed
    Failed,    // a volume missing or damaged, the archive broken, no space: "復元に失敗しました。"; nothing changed
};
WorkSetRestoreResult RestoreWorkSet(const WorkSetRestoreJob &job, const WorkSetProgress &progress,
                                    QString *output = nullptr);

// Finishes or rolls back a restore that a crash interrupted: before the swap the set folder is left as it was
// and the staging removed; after it the restored folder is kept. True when there was something to do.
bool RecoverInterruptedRestore();

// Registers the work folder of the row in the catalogue from its title page "SI_01.MDB" (title, price era and
// year, municipality, appraiser). Nothing when the folder has no title page or the data folder no catalogue.
void File_Put(int row);

// Puts the installed templates "MST_001.MDB" and "sicd_001.mdb" back into the case-master and lot-code folders.
void ReinstallCodeMasterTemplates();

// Points of a restore that a test may stop the process at.
enum class RestoreStage { Staged, JournalWritten, OldMovedAside, NewInPlace, Committed };
void SetRestoreStageObserver(std::function<void(RestoreStage)> observer);

} // namespace doza
