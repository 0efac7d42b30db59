#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>

#include "app/CoreServices.h"
#include "app/QtTranslations.h"
#include "app/Startup.h"
#include "app/ui/AppStyle.h"
#include "app/ui/MDI.h"
#include "app/ui/NetDialogs.h"
#include "app/ui/SI_FILE.h"
#include "app/ui/Screens.h"
#include "common/Context.h"
#include "controls/Application.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "maps/ui/WebMapPage.h"
#include "platform/db/Database.h"
#include "platform/instance/InstanceMarker.h"
#include "settings/ui/frmListBox.h"
#include "shell/ui/msg1.h"

namespace {

// Measuring runs (DOZA_QUIT_WHEN_SHOWN=1) report their phases on standard error as "name-ms=value" (wall
// clock) and "name-cpu-ms=value" (processor time of the process, which a busy machine disturbs less).
class PhaseClock {
public:
    PhaseClock() { restart(); }
    void report(const char *name) const {
        std::fprintf(stderr, "%s-ms=%lld\n%s-cpu-ms=%.1f\n", name, static_cast<long long>(m_wall.elapsed()), name,
                     cpuMs() - m_cpuStart);
    }
    void restart() {
        m_wall.start();
        m_cpuStart = cpuMs();
    }

private:
    static double cpuMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
    }
    QElapsedTimer m_wall;
    double m_cpuStart = 0;
};

// Opens slot `slot` of the shown list and calls `done` with the main menu once it is up (null when it did not
// come up). The menu is shown from the event queue after the list has closed.
void openSlotThen(int slot, std::function<void(QWidget *)> done) {
    auto *list = qobject_cast<doza::SI_FILE *>(doza::FindLoadedForm(QStringLiteral("SI_FILE")));
    if (!list) {
        done(nullptr);
        return;
    }
    list->OpenWorkFile(1, slot);
    QTimer::singleShot(0, qApp, [done] {
        QWidget *menu = doza::FindLoadedForm(QStringLiteral("SI_MENU1"));
        done(menu && menu->isVisible() ? menu : nullptr);
    });
}

// DOZA_OPEN_WORK_FILE=n opens slot n and quits at its main menu; with DOZA_REOPEN_WORK_FILE=1 the menu is
// left for the list, the slot opened again and left once more, so that the next run finds the work file closed.
void runMeasuredOpen(int slot, bool reopen) {
    auto timer = std::make_shared<PhaseClock>();
    openSlotThen(slot, [timer, slot, reopen](QWidget *menu) {
        if (!menu) {
            QCoreApplication::exit(3);
            return;
        }
        timer->report("open");
        timer->restart();
        if (!reopen) {
            QCoreApplication::exit(0);
            return;
        }
        doza::FormFrame(menu)->close();
        // The list runs its first activation from the event queue, as after a user's close.
        QTimer::singleShot(0, qApp, [timer, slot] {
            timer->report("close");
            timer->restart();
            openSlotThen(slot, [timer](QWidget *again) {
                if (!again) {
                    QCoreApplication::exit(4);
                    return;
                }
                timer->report("reopen");
                doza::FormFrame(again)->close();
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            });
        });
    });
}

// Notes when the splash came up: the time from there to the end of its wait is covered by the splash.
class MeasuredStartupScreens : public doza::WindowStartupScreens {
public:
    using WindowStartupScreens::WindowStartupScreens;
    void showSplash() override {
        WindowStartupScreens::showSplash();
        splashUp.restart();
    }
    PhaseClock splashUp;
};

} // namespace

int main(int argc, char **argv) {
    PhaseClock sinceMain;
    doza::WebMapPage::PrepareProcess();
    doza::Application app(argc, argv);
    doza::InstallAppStyle();
    QApplication::setApplicationName(QString::fromUtf8(doza::kAppTitle));
    doza::InstallQtTranslations(app);
    doza::InstallWidgetServices();
    doza::InstallPickListTargetFinder();
    doza::InstallNetDialogs();
    doza::InstallOverwriteQuestion();
    doza::InstallCoreServices();
    doza::RegisterScreens();

    // Measuring runs quit once the first screen is up and leave the network alone, unless DOZA_VERSION_CHECK=1
    // keeps the start-up's version check (a start-up measured against a local server).
    const bool quitWhenShown = qEnvironmentVariableIntValue("DOZA_QUIT_WHEN_SHOWN") == 1;
    doza::MDI::setSkipConnectionStep(quitWhenShown && qEnvironmentVariableIntValue("DOZA_VERSION_CHECK") != 1);

    MeasuredStartupScreens screens; // builds the main window behind the splash
    qint64 waitedMs = 0;
    PhaseClock afterSplash;
    // Only the idle part of the splash wait: the start-up's work behind the splash is not counted in it.
    const auto wait = [&waitedMs, &afterSplash, &screens, quitWhenShown](int splashSecond) {
        QElapsedTimer timer;
        timer.start();
        doza::WaitForSplash(splashSecond);
        waitedMs = timer.elapsed();
        if (quitWhenShown)
            screens.splashUp.report("behind-splash"); // the work behind the splash and its idle wait
        afterSplash.restart();
    };
    const QString programName = QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName();
    if (!doza::MduSIStartupMain(screens, programName, wait)) {
        delete screens.mainWindow();
        doza::ReleaseInstanceMarker();
        return 1;
    }
    if (quitWhenShown) {
        // The idle splash wait is reported so that a measurement can tell it from the work done.
        std::fprintf(stderr, "splash-wait-ms=%lld\n", static_cast<long long>(waitedMs));
        const int slot = qEnvironmentVariableIntValue("DOZA_OPEN_WORK_FILE");
        const bool reopen = qEnvironmentVariableIntValue("DOZA_REOPEN_WORK_FILE") == 1;
        // Queued behind the list's first activation, which belongs to the start-up.
        QTimer::singleShot(0, &app, [&sinceMain, &afterSplash, slot, reopen] {
            sinceMain.report("startup"); // the splash wait included; it sleeps, so the processor time leaves it out
            afterSplash.report("after-splash"); // what the user waits for once the splash wait is over
            // The opening is measured as the user's double-click meets it: behind what the start-up left to the
            // event loop (the fill of empty public masters).
            if (slot > 0)
                QTimer::singleShot(0, qApp, [slot, reopen] { runMeasuredOpen(slot, reopen); });
            else
                QCoreApplication::exit(0);
        });
    }
    const int rc = app.exec();
    doza::KeepDatabasesOpenIn(QString()); // closes the open work file's databases
    doza::ReleaseInstanceMarker();
    return rc;
}
