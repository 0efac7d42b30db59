#pragma once
// The connection question and the version check at start-up and from the about box: the published version
// file is fetched from the maker's web server, compared with this program's version, and an update is
// offered. When the server cannot be reached the web-map functions are switched off.
#include <QString>
#include <functional>

namespace doza {

struct VersionCheckContext {
    bool gbServerReachable = false;    // the version server answered
    bool gbVersionCheckFailed = false; // the last check could not fetch the version file
    int intSelect = 1;                 // the answer of the connection question: 1 check, 0 do not
    int connectTimeoutMs = 10000;      // how long the download waits for the server to answer
};
VersionCheckContext &versionCheck();

// What the check needs of the start-up and the screens. An empty member has the default noted.
struct VersionCheckHooks {
    // The installation's edition; default StandardEditionName().
    std::function<QString()> edition;
    // The web-map switch ("On" or empty); default a value of its own, "On" at first.
    std::function<QString()> mapSwitch;
    std::function<void(const QString &)> setMapSwitch;
    // The connection question: sets intSelect, true once shown; default nothing shown (false).
    std::function<bool()> showConnectDialog;
    // Shows or hides the work-file list's checking panel; default nothing.
    std::function<void(bool)> showCheckingPanel;
    // The update dialog for a mode, giving its result; default -1 without showing anything.
    std::function<int(int)> showUpdateDialog;
    // Closes the main window, and with it the program, without the close question; default nothing.
    std::function<void()> closeProgram;
};
VersionCheckHooks &versionCheckHooks();

// Puts the context and the hooks back to their start-up state (tests).
void ResetVersionCheck();

// Files in the program folder.
QString ConnectIniFile();     // "Connect.ini"
QString VersionIniFile();     // local copy of the version file
QString ProgramFilePath();    // the program file whose version is checked
QString VersionFileAddress(); // where the version file is published

// Modes of the update dialog.
enum VersionDialogMode : int { kVerCheckStartup = 0, kVerCheckAbout = 1, kVerCheckLatest = 9 };

// The connection step the main window runs once after the work-file list is shown.
void RunConnectionStep();

// a = 1 at start-up, 0 from the about box. 0 when the program is closing for an update, else -1.
int RunVersionCheck(int a);
// -1 when a version newer than the installed one is published for the mode (0 start-up, 1 about box).
int CheckNewVersion(const QString &edition, const QString &programFile, int mode);
// -1 when the version file was fetched and stored as the local copy, else 0.
int DownloadVersionIni();
// A value of the local copy; the empty text when missing or unreadable.
QString ReadVersionIni(const QString &section, const QString &key);
// The version of the program file as "2027.01.00"; the empty text when it has none. Only this program
// carries its version here, so any other file has none.
QString GetInstalledVersion(const QString &programFile);
// True when the prefecture's published version is set and newer than key "1".
bool IsPrefVersionNewer();
// The notice line of the work-file list: key "M" + the prefecture code of the general settings, else "M0",
// of the edition's section of the local copy.
QString ListNoticeLine();

// The update dialog's text and download address for its mode, and its start-up switch ("ExeOpen").
QString UpdateDialogMessage(int mode);
QString UpdateDownloadAddress(int mode);
bool UpdateDialogOffAtStartup();
void SetUpdateDialogOffAtStartup(bool off);

} // namespace doza
