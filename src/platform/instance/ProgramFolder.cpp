/*
 * Keeps one folder text for the whole process, taken from the executable's place on first read
 * unless set before.
 */
#include "platform/instance/ProgramFolder.h"

#include <QCoreApplication>

namespace doza {

namespace {
QString g_programFolder;
} // namespace

QString AppPath() {
    // Without an application object the text stays empty, so a later call can still fill it.
    if (g_programFolder.isEmpty() && QCoreApplication::instance())
        g_programFolder = QCoreApplication::applicationDirPath();
    return g_programFolder;
}

void SetAppPath(const QString &folder) {
    g_programFolder = folder;
}

} // namespace doza
