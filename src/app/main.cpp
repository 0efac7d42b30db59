#include <QApplication>

#include "common/Context.h"
#include "controls/MainWindow.h"
#include "platform/instance/InstanceMarker.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(doza::kAppTitle));
    doza::InstallWidgetServices();
    // Marks this instance for the duplicate-start check of a later start.
    doza::CreateInstanceMarker();
    doza::MainWindow window;
    window.show();
    const int rc = app.exec();
    doza::ReleaseInstanceMarker();
    return rc;
}
