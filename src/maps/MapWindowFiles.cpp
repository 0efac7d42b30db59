/*
 * Names the map window's files beside the program and writes the first settings file.
 */
#include "maps/MapWindowFiles.h"

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "maps/MapJs.h"
#include "platform/instance/ProgramFolder.h"

namespace doza {

QString Map_Folder() {
    return AddBackslash(AppPath()) + QStringLiteral("Map");
}

QString Map_PagePath() {
    return Map_Folder() + QStringLiteral("/index.html");
}

QString Map_WindowIniPath() {
    return Map_Folder() + QStringLiteral("/FrmMapDisp.ini");
}

void Map_EnsureWindowIni() {
    const QString file = Map_WindowIniPath();
    // An existing file is left entirely alone, so label choices already stored survive.
    if (FileExists(file))
        return;
    // The folder has to exist before the first setting can be written into it.
    MakeFolderTree(Map_Folder());
    for (const char *key : {"002", "003", "014"})
        WriteIni(kLayerTarget, QString::fromLatin1(key), file, QStringLiteral("1"));
    for (const char *key : {"002", "003", "017"})
        WriteIni(kLayerTransaction, QString::fromLatin1(key), file, QStringLiteral("1"));
}

} // namespace doza
