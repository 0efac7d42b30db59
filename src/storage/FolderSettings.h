#pragma once
// The configured folder tree: reading and resetting "SETFOLDER.Ini", making the folders, the open work
// folder's path, and filling the folders from the templates shipped beside the program.
#include <QString>

#include "common/Context.h" // WorkFolderPath, which the folder users read with these
#include "storage/StatusSink.h"

namespace doza {

// Sets the eight folder values from "SETFOLDER.Ini" of the program folder, an empty or absent key taking
// its default. True when the file exists; the values are set either way.
bool ReadFolderSettings();
// Writes the eight default folders into "SETFOLDER.Ini" (made when missing); the folder values stay as
// they are.
void ResetFolderSettings();
// Makes every configured folder that is missing, with its parents. True when all eight exist afterwards;
// a folder that cannot be made does not stop the others. A value that is not an absolute path, came from
// bytes that are not code page 932 or holds a control character is never made and counts as not made.
bool MakeFolders();

// Installs the program folder's "Kihon" subfolders into the configured folders, stopping at the first
// failure. Without "Kihon" the user is told and nothing is installed.
void InstallKihonFolders(StatusSink *form);
// Makes the program folder's template tree "Kihon" when it is missing and the carried pack can make it: a first
// start fills the configured folders straight from the pack and leaves the tree to the first screen that reads it.
void EnsureKihonTree();
// Installs one template subfolder of the given folder (see InstallTemplateFolder).
bool InstallMastersKihon(const QString &folder, const QString &name, StatusSink *form);
// Copies every "*.mdb" of the data folder's "Kihon" that the target folder lacks; existing files are never
// replaced. Nothing happens when the target is not a folder. A failed copy throws FsError.
void InstallWorkTemplates(const QString &target);
} // namespace doza
