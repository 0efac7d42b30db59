#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "app/Startup.h"
#include "app/ui/MDI.h"
#include "app/ui/NetDialogs.h"
#include "app/ui/SI_FILE.h"
#include "app/ui/Screens.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "platform/instance/InstanceMarker.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(doza::kAppTitle));
    doza::InstallWidgetServices();
    doza::InstallNetDialogs();
    doza::RegisterScreens();

    // Measuring runs quit once the first screen is up and leave the network alone.
    const bool quitWhenShown = qEnvironmentVariableIntValue("DOZA_QUIT_WHEN_SHOWN") == 1;
    doza::MDI::setSkipConnectionStep(quitWhenShown);

    auto *window = new doza::MDI;
    window->setAttribute(Qt::WA_DeleteOnClose);
    doza::WindowStartupScreens screens(window);
    qint64 waitedMs = 0;
    const auto wait = [&waitedMs] {
        QElapsedTimer timer;
        timer.start();
        doza::WaitForSplash();
        waitedMs = timer.elapsed();
    };
    const QString programName = QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName();
    if (!doza::MduSIStartupMain(screens, programName, wait)) {
        delete window;
        doza::ReleaseInstanceMarker();
        return 1;
    }
    if (quitWhenShown) {
        // The fixed splash wait is reported so that a measurement can tell it from the work done.
        std::fprintf(stderr, "splash-wait-ms=%lld\n", static_cast<long long>(waitedMs));
        // A measuring run may go on to open a work file of the list and quit at its main menu.
        const int slot = qEnvironmentVariableIntValue("DOZA_OPEN_WORK_FILE");
        if (slot > 0) {
            QTimer::singleShot(0, &app, [slot] {
                auto *list = qobject_cast<doza::SI_FILE *>(doza::FindLoadedForm(QStringLiteral("SI_FILE")));
                if (!list) {
                    QCoreApplication::exit(2);
                    return;
                }
                list->OpenWorkFile(1, slot);
                // The menu comes up from the event queue once the list has closed.
                QTimer::singleShot(0, qApp, [] {
                    QWidget *menu = doza::FindLoadedForm(QStringLiteral("SI_MENU1"));
                    QCoreApplication::exit(menu && menu->isVisible() ? 0 : 3);
                });
            });
        } else {
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        }
    }
    const int rc = app.exec();
    doza::ReleaseInstanceMarker();
    return rc;
}
