// An empty Qt main window: the yardstick for the program's start-up time.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    if (qEnvironmentVariableIntValue("DOZA_QUIT_WHEN_SHOWN") == 1)
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
