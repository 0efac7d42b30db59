#pragma once
// Path texts and single files and folders. Splitters accept "\" and "/" alike; joiners append "/".
// Existing files and folders are found without regard to letter case; new ones get the spelling given.
// Nothing here throws except ImageFileKind (see there): failures answer false, 0 or the empty text.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace doza {

// --- path texts ---

// Appends "/" unless the path is empty or, without its trailing blanks, already ends in "/" or "\".
QString AddBackslash(const QString &path);
// Appends "/" unless the last character is a separator; the empty text becomes "/".
QString AddPathSep(const QString &path);
// Text before the last separator ("C:\A\B.txt" → "C:\A", "C:\" → "C:"); empty when there is none or it is
// the first character.
QString PathParentPart(const QString &path);
// Text after the last separator; the whole path when it has none.
QString PathNamePart(const QString &path);
// Text up to and including the last separator; empty when there is none.
QString PathFolderPart(const QString &path);
QString PathFolderPart2(const QString &path);
// Text after the last separator; empty when there is none (unlike PathNamePart).
QString PathFileName(const QString &path);
// Text after the last "." anywhere in the text ("A.B\C" → "B\C"); empty when there is none.
QString GetFileExtension(const QString &name);
// Extension of the last component only; empty when that component has no ".".
QString GetExtension(const QString &name);
// True when the last component contains ".".
bool HasExtension(const QString &path);
// Text before the last "." anywhere in the text ("C:\A.B\C" → "C:\A"); unchanged when there is none.
QString RemoveExtension(const QString &name);
QString RemoveExtension2(const QString &name);
QString RemoveExtension3(const QString &name);
QString RemoveExtension4(const QString &name);
// "e" → "E:\", "d:\data" → "d:\", an absolute Unix path → "/"; otherwise the empty text.
QString DriveRoot(const QString &path);
// Length in Shift-JIS bytes, as the 16-bit integer of the original (held at 32767 at most).
qint16 AnsiByteLength(const QString &text);

// --- tests and single files ---

// An existing file (any attributes); false for a folder, a wildcard pattern or the empty text.
bool FileExists(const QString &path);
// An existing folder.
bool FolderExists(const QString &path);
bool IsDirectory(const QString &path);
// Exists and is not a folder.
bool IsFilePath(const QString &path);
// Deletes every file matching the name, which may hold "*" and "?"; errors are ignored. As on Windows,
// hidden and read-only files stay.
void KillFile(const QString &path);
// Deletes the file when it exists; false only when it exists and could not be deleted.
bool KillIfExists(const QString &path);
// Copies one file over an existing target; the target is replaced in one step (a partial copy never takes
// its place). False on any error.
bool CopyFileSafe(const QString &source, const QString &target);
// Copies several files as CopyFileSafe does, but with one flush for them all rather than one per file: each
// copy is written under a hidden name beside its target (".<name>.copying"), the file systems are flushed once,
// then each copy is renamed into place. A crash leaves every target whole or as it was (and perhaps a hidden
// copy, which the next copy to that target overwrites). `copied` (may be null) is told of each pair once its
// copy is written or has failed, before the flush. Per pair, whether its copy is in place.
std::vector<bool> CopyFilesSafe(const std::vector<std::pair<QString, QString>> &copies,
                                const std::function<void(qsizetype)> &copied = {});
// Creates the folder and its missing parents; true when the folder exists at the end.
bool MakeFolderTree(const QString &path);
bool MakeFolderTree2(const QString &path);

// --- listings ---

// Appends the full path of each subfolder (hidden ones left out); with deeper, each one's own subfolders
// follow it (one level further).
void CollectSubfolders(const QString &folder, QStringList &collection, bool deeper);
// Appends the full path of every ordinary file matching the pattern (empty = all) in the folder and, when
// asked, in its subfolders two levels deep.
void CollectFiles(const QString &folder, QStringList &collection, bool withSubfolders, const QString &pattern);
// Number of files whose upper-case name matches the Like pattern (empty = all, hidden files included) in the
// folder and, when asked, its whole subfolder tree.
long CountFiles(const QString &folder, bool withSubfolders, const QString &pattern);
// True when the folder holds at least one file that is neither hidden nor a folder.
bool FolderHasFiles(const QString &folder);

// 1 BMP, 3 JPEG, 4 PNG, 6 PDF, 0 anything else or a missing file. A file that exists but cannot be read
// throws FsError, as callers expect.
int ImageFileKind(const QString &path);

} // namespace doza
