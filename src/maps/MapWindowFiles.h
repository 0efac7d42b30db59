#pragma once
// The map window's files beside the program: the folder "Map", its page and the window's settings file.
#include <QString>

namespace doza {

// The folder "Map" beside the program, its page "index.html" and the window's settings "FrmMapDisp.ini".
QString Map_Folder();
QString Map_PagePath();
QString Map_WindowIniPath();
// Creates the window's settings with the default label choices when the file is missing.
void Map_EnsureWindowIni();

} // namespace doza
