#pragma once
// The start-up routine: marks the running instance, records the program folder, brings the storage up to
// date behind the splash window and hands over to the main window. The screens it drives are reached
// through StartupScreens so that the order can be run without windows.
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

class StatusSink;

// The edition setting: section "Edition", key "Name" of "Vovov.ini" in the program folder.
inline constexpr const char *kEditionSection = "Edition";
inline constexpr const char *kEditionKey = "Name";
// The configured edition; the standard edition when none is set.
QString ReadEditionSetting();

// The maker's contacts the about box shows: section "Maker" of "Vovov.ini", keys "Offices" (lines
// separated by "|"), "MapPermission", "Email" and "URL".
struct MakerContacts {
    QStringList offices;
    QString mapPermission;
    QString email;
    QString url;
};
MakerContacts ReadMakerContacts();

// Virtual key codes the start-up asks about.
inline constexpr int kVkShift = 16;
inline constexpr int kVkControl = 17;
// True when the key is held now. Tests replace the source of the key state.
bool IsKeyDown(int virtualKey);
using KeyStateSource = std::function<bool(int virtualKey)>;
void SetKeyStateSource(KeyStateSource source);

// Records the program folder in the per-user settings ("Vestrel", program name, "AppPath").
void WriteAppPathSetting(const QString &programName);

// True once the clock, in whole seconds of the day, stands more than one second after `start`; a
// reading past midnight counts as time elapsed.
bool SplashWaitOver(int startSecond, int nowSecond);
// Blocks until SplashWaitOver(startSecond, now) holds (at once when the work behind the splash already ran
// past it); only window-system events (painting) are handled meanwhile.
void WaitForSplash(int startSecond);

// Sets the globals of the start-up's last steps (system mode, template and Excel folders, map switch,
// edition) and points the version check at them.
void SetStartupGlobals();
// Hands the edition and the map switch to the version check.
void ConnectVersionCheck();
// Fills the public masters installed empty (FillEmptyPublicMasters) once the start-up has shown the list and
// the event loop runs.
void FillPublicMastersOnceUp();

// The screens the start-up shows.
class StartupScreens {
public:
    virtual ~StartupScreens() = default;
    virtual void showSplash() = 0;
    // Where the storage check reports progress while the splash is up (null once it is gone).
    virtual StatusSink *splash() = 0;
    virtual void closeSplash() = 0;
    // Builds the main window's first screen, hidden, while the splash is still up, so that only showing it is
    // left after the splash. False when the list refused this start (a second instance): the program ends.
    virtual bool prepareMain() { return true; }
    // The modal database rebuild dialog offered when Shift and Ctrl are held.
    virtual void runRebuildDialog() = 0;
    // Shows the main window with the work-file list. False when the list refused this start (a second
    // instance): the program ends.
    virtual bool dispMain(bool windowMax) = 0;
};

// The start-up order. False when the program must end now: an error ended it or the work-file list refused a
// second instance (the message was shown either way).
// The steps up to the built main window run behind the splash; the splash then stays until its wait, counted
// from the second it was shown, is over. `wait` replaces that wait (tests) and gets that second; null waits the
// real clock.
using SplashWait = std::function<void(int startSecond)>;
bool MduSIStartupMain(StartupScreens &screens, const QString &programName, const SplashWait &wait = nullptr);

// The error number of the common dialog's cancel, which is no failure.
inline constexpr long kCancelErrorNumber = 32755;
// Carries a run-time error number through the start-up.
struct StartupError {
    long number;
    QString description;
};

} // namespace doza
