#pragma once
// File operations in the manner of the Windows shell (copy, rename, delete with wildcard sources; deletions
// into the desktop trash), the copy that asks before overwriting, the medium prompt, free-space queries, the
// shell's open/explore actions, the desktop folder and the picture conversion beside a file.
//
// Paths may use "\" or "/"; existing names are found without regard to letter case.
#include <QString>

#include <functional>

class QObject;
class QUrl;

namespace doza {

// Flags of the file operations (the shell's bit values).
enum ShellOpFlag : int {
    kShellSilent = 4,          // no progress window (always the case here)
    kShellNoConfirmation = 16, // no questions (always the case here)
    kShellAllowUndo = 64,      // deletions go to the desktop trash instead of being final
};
inline constexpr int kShellCopyFlags = kShellSilent | kShellNoConfirmation;                     // 20
inline constexpr int kShellDeleteFlags = kShellSilent | kShellNoConfirmation | kShellAllowUndo; // 84

// Results of ShellCopy, ShellRename and ShellDelete (Win32 error numbers where one fits):
enum ShellOpResult : int {
    kShellOk = 0,
    kShellFileNotFound = 2,    // the source does not exist, or no entry matches the pattern
    kShellPathNotFound = 3,    // a folder on the way does not exist and could not be made
    kShellAccessDenied = 5,    // no permission, a read-only target or file system
    kShellNotReady = 21,       // no medium in the device
    kShellDeviceMissing = 55,  // the device is not there
    kShellFileExists = 80,     // a rename onto a name that is already taken
    kShellDiskFull = 112,      // no space left
    kShellSameFile = 113,      // source and target are the same entry
    kShellInvalidName = 123,   // empty path, wildcards in the target, a name too long
    kShellIoError = 1117,      // input/output error of the device
    kShellCancelled = 1223,    // the user kept what the trash could not take
    kShellOtherFailure = 1359, // anything else
};

// Copies every entry that matches the source (wildcards "*" and "?" allowed; folders with their content).
// A target that is an existing folder receives the entries under their own names; with a wildcard source
// the target is always a folder. Otherwise the target is the new name. Existing target files are replaced
// (each in one step) and missing target folders are made, as the shell does without confirmation.
int ShellCopy(const QString &source, const QString &target, int flags);
// Renames (or moves) one file or folder. A target name that is taken by another entry is not replaced.
int ShellRename(const QString &source, const QString &target, int flags);
// Deletes every file and folder that matches the path (wildcards allowed, hidden entries included). With
// kShellAllowUndo they go to the desktop trash; where the trash cannot take them the user is asked once
// whether to delete them for good, and kShellCancelled comes back (the rest kept) when not.
int ShellDelete(const QString &path, int flags);
// What ShellDelete with kShellAllowUndo keeps of a file, for a file that is emptied in place instead of deleted:
// a copy of it in the trash. Where the trash cannot take it the user is asked, as ShellDelete asks, whether to go
// on without one: kShellCancelled when not, else kShellOk.
int ShellCopyToTrash(const QString &path);

// False when either text is empty; otherwise a ShellCopy with the flags 20, true when it answers 0.
bool CopyFileShell(const QString &source, const QString &target);
// CopyFileShell for a copy that must land as the file `target`: false, nothing copied, where a folder of that
// name stands (the shell would put the copy inside it, where nothing looks for it).
bool CopyFileAsFile(const QString &source, const QString &target);
// Renames the old path to the new one (flags 20); failures are not reported.
int RenameQuiet(const QString &newPath, const QString &oldPath);
// Copies one file over the target: false for an empty or equal pair or a missing source; an existing target
// goes to the trash first (false, target kept, when the user would not have it deleted for good). True when
// the copy succeeded.
bool CopyFolder(const QString &source, const QString &target);
// The overwrite question of a copy: "既に同名のファイルが存在しています。" / "上書きしても良いですか？" (Yes/No,
// "複写確認"); No shows " 処理は中断します。" ("複写中止") and gives false.
bool ConfirmOverwrite();
// What went wrong, in one line, for a result of ShellCopy, ShellRename or ShellDelete other than kShellOk.
QString ShellFailureText(int code);
// Copies one file, asking before overwriting when ask is set and explaining failures with a retry question.
// True when copied; false when declined or failed.
bool CopyFileAsk(const QString &source, const QString &target, bool ask);

// Mode 1: asks (OK/Cancel) until the folder of the path can be read or the user cancels; mode 2: only puts
// the path into the box. setBoxText writes the drive text box. Nothing happens for an empty path.
void PromptInsertDisk(const std::function<void(const QString &)> &setBoxText, const QString &path, int mode);
// Free bytes of the file system that holds the path (the total free, not the part available to the user);
// 0 when the path has no root here ("D:\" and relative paths) or the query fails.
double GetDiskFree(const QString &path);
// 0 when the file system of the drive text has more bytes available than the file's length, -1 otherwise.
// A drive-letter text ("D:\...") is cut to its first three characters (the caller's text too); such drives
// do not exist here, so it always answers -1. An absolute folder path is queried as it stands.
int CheckDiskSpaceForFile(QString &driveText, const QString &filePath);

// Opens a document, file or web address with the desktop's default handler. A relative file name is taken
// from the working folder (empty = the program folder). Parameters cannot be passed to a default handler
// and are not used. Always 0.
int ShellOpen(const QString &target, const QString &parameters = QString(), const QString &workFolder = QString());
// Opens the file with its default handler; 42 when started, 2 when the file is missing, 31 when no handler
// took it (32 or less means failure).
int ShellOpenFile(QObject *owner, const QString &file, int showCode = 5);
// Shows the folder in the desktop's file manager.
void ExploreFolder(QObject *owner, const QString &folder);
// The desktop's file manager shows the item's properties window (its D-Bus interface on the session bus); where
// no file manager answers, the folder that holds the path opens instead. Always 0.
int ShowFileProperties(QObject *owner, const QString &path);
// The user's desktop folder; empty when there is none.
QString DesktopFolder();

// Converts a picture (read by its content) into the file beside it that the mode names: ".jpg" for the modes
// 1, 4, 5 and 6 (6 draws the first page of a PDF), ".bmp" for 2 and 3. Answers that file's name (without
// folder); the empty text when the picture is missing or cannot be read, or the mode is unknown.
QString ConvertImageFile(const QString &picturePath, int mode);

// Replaces the opener of ShellOpen, ShellOpenFile, ExploreFolder and ShowFileProperties (tests); an empty
// one restores the desktop's. Returns the previous one.
using UrlOpener = std::function<bool(const QUrl &)>;
UrlOpener SetUrlOpener(UrlOpener opener);

} // namespace doza
