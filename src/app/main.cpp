#include <QApplication>

#include "controls/MainWindow.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Doza2027"));
    doza::InstallWidgetServices();
    doza::MainWindow window;
    window.show();
    return app.exec();
}
