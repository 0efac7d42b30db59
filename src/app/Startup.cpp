#include "app/Startup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "app/VersionCheck.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsError.h"
#include "platform/instance/InstanceMarker.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/registry/SettingsStore.h"
#include "shell/AppContext.h"
#include "storage/FolderSettings.h"
#include "storage/MasterRefresh.h"
#include "storage/StartupCheck.h"

namespace doza {

namespace {

KeyStateSource g_keySource;

bool systemKeyDown(int virtualKey) {
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    switch (virtualKey) {
    case kVkShift:
        return mods.testFlag(Qt::ShiftModifier);
    case kVkControl:
        return mods.testFlag(Qt::ControlModifier);
    default:
        return false;
    }
}

int secondOfDay(const QTime &t = QTime::currentTime()) {
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

void showStartupError(long number, const QString &description) {
    MsgBox(QStringLiteral("ｴﾗｰ番号：%1 %2").arg(number).arg(description), vbOKOnly);
}

} // namespace

QString ReadEditionSetting() {
    const QString value =
        ReadIni(QString::fromUtf8(kEditionSection), QString::fromUtf8(kEditionKey), QString()).trimmed();
    return value.isEmpty() ? StandardEditionName() : value;
}

MakerContacts ReadMakerContacts() {
    const QString section = QStringLiteral("Maker");
    MakerContacts contacts;
    const QString offices = ReadIni(section, QStringLiteral("Offices"));
    if (!offices.isEmpty())
        contacts.offices = offices.split(QLatin1Char('|'));
    contacts.mapPermission = ReadIni(section, QStringLiteral("MapPermission"));
    contacts.email = ReadIni(section, QStringLiteral("Email"));
    contacts.url = ReadIni(section, QStringLiteral("URL"));
    return contacts;
}

bool IsKeyDown(int virtualKey) {
    return g_keySource ? g_keySource(virtualKey) : systemKeyDown(virtualKey);
}

void SetKeyStateSource(KeyStateSource source) {
    g_keySource = std::move(source);
}

void WriteAppPathSetting(const QString &programName) {
    // Rewriting the store (locked and synced to the disk) is left out when it already holds the folder.
    const QString app = QStringLiteral("Vestrel");
    const QString key = QStringLiteral("AppPath");
    if (AppPath().isEmpty() || GetSetting(app, programName, key) != AppPath())
        SaveSetting(app, programName, key, AppPath());
}

bool SplashWaitOver(int startSecond, int nowSecond) {
    int elapsed = nowSecond - startSecond;
    if (elapsed < 0)
        elapsed += 24 * 3600;
    return elapsed > 1;
}

void WaitForSplash(int start) {
    while (!SplashWaitOver(start, secondOfDay())) {
        if (!QCoreApplication::instance()) {
            QThread::msleep(20);
            continue;
        }
        // The event loop sleeps until the second the wait ends on, handling window-system events only (the
        // splash gets mapped and painted; user input waits): polling woke the program fifty times a second.
        const QTime now = QTime::currentTime();
        const int untilOver = (start + 2 - secondOfDay(now) + 24 * 3600) % (24 * 3600) * 1000 - now.msec();
        QEventLoop loop;
        QTimer::singleShot(std::clamp(untilOver, 1, 2000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void ConnectVersionCheck() {
    VersionCheckHooks &hooks = versionCheckHooks();
    hooks.edition = CurrentEdition;
    hooks.mapSwitch = [] { return appContext().gszMapSwitch; };
    hooks.setMapSwitch = [](const QString &value) { appContext().gszMapSwitch = value; };
}

void FillPublicMastersOnceUp() {
    // From the event loop, behind what the start-up itself queued (the list's first activation, a measuring
    // run's end): the list is up and drawn before the masters are opened.
    QTimer::singleShot(0, qApp, [] {
        QTimer::singleShot(0, qApp, [] {
            try {
                FillEmptyPublicMasters();
            } catch (const std::exception &) {
                // A master that cannot be filled stays as it is: its codes can still be typed by hand.
            }
        });
    });
}

void SetStartupGlobals() {
    AppContext &app = appContext();
    app.giSystemMode = 1;
    app.gszKihonPath = AddBackslash(folders().gszDataPath) + QStringLiteral("Kihon/");
    app.gszExcelPath = AddBackslash(AppPath()) + QStringLiteral("Excel/");
    app.gszMapSwitch = QStringLiteral("On");
    app.gszEdition = ReadEditionSetting();
    ConnectVersionCheck();
}

bool MduSIStartupMain(StartupScreens &screens, const QString &programName, const SplashWait &wait) {
    try {
        // A second instance still starts; the work-file list decides whether it may stay.
        CreateInstanceMarker(AppPath());
        WriteAppPathSetting(programName);
        DB_PrepareKeys();
        screens.showSplash();
        // The splash covers the loading: its wait counts from here, and the work below runs inside it.
        const int splashSecond = secondOfDay();
        appContext().giSystemMode = 1;
        ReadFolderSettings();
        if (IsKeyDown(kVkShift) && IsKeyDown(kVkControl))
            screens.runRebuildDialog();
        // The public masters are not read on the way to the list: their fill waits until it is up.
        CheckStorageAtStartup(screens.splash(), PublicMasterFill::Later);
        Upgrade_BunTable();
        Upgrade_BunMainTable();
        SetStartupGlobals();
        if (!screens.prepareMain()) {
            screens.closeSplash();
            return false;
        }
        if (wait)
            wait(splashSecond);
        else
            WaitForSplash(splashSecond);
        screens.closeSplash();
        const bool shown = screens.dispMain(IsKeyDown(kVkShift));
        if (shown)
            FillPublicMastersOnceUp();
        return shown;
    } catch (const StartupError &e) {
        if (e.number == kCancelErrorNumber)
            return true;
        showStartupError(e.number, e.description);
    } catch (const DbError &e) {
        showStartupError(e.number, e.description);
    } catch (const FsError &e) {
        showStartupError(e.number, e.description);
    } catch (const InstanceMarkerError &e) {
        showStartupError(e.number(), QString::fromStdString(e.what()));
    } catch (const std::exception &e) {
        showStartupError(0, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace doza
