#pragma once
// Removal of the exchange, archive, list and volume files that exchange, backup and restore screens leave in
// a work folder and in the staging folders "TMP" and "ZIP" of the program folder. Deleted files go to the
// desktop trash.
#include <QString>

namespace doza {

// Cleans the folder (the empty text = the open work folder) and, with staging, empties and removes the
// staging folders that hold files. A failure is passed over (the rest still goes); false when anything stayed.
bool CleanWorkFolder(const QString &folder, bool staging);

// Cleans the work folders 1 to 300 of the data folder once (stamp "Data" = "20211227" in section
// "ﾊﾞｰｼﾞｮﾝ" of the data folder's "QvSystem.ini"); the staging folders with the first one found.
void CleanupOldWorkFolders();
// True while that one-time clean-up has not been done.
bool OldWorkFolderCleanupDue();

} // namespace doza
