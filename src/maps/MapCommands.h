#pragma once
// The map window's toolbar commands and the distance lines from the target lot.
#include <QString>

#include "maps/MapDistance.h"

namespace doza {

class GridModel;
struct MapSession;

// The tool-click event: nothing while the window is busy; else the command runs under the busy flag and the
// hourglass.
void ssToolBars_ToolClick(MapSession &s, const QString &toolId);
// Runs one tool; true when it completed or had nothing to do, false when a step reported failure.
bool fssToolBarsToolClick(MapSession &s, const QString &toolId);
bool fMoveTodofuken(MapSession &s, const QString &place);
bool List_DeleteRow(GridModel &list, int row);

// "Map\FrmMapDisp.ini" of the program folder: the window's remembered tool state and label choices.
QString MapWindowIniFile();

} // namespace doza
