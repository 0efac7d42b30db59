#pragma once
// The map window's toolbar commands and the distance lines from the target lot; the page completion, whose
// first view runs commands.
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
// Page completion: the display pass, then once the first view; false for a document other than the map page
// and while busy.
bool fDocumentComplete(MapSession &s, const QString &url);
// After the first successful pass: centre on the selected row, the caller's zoom and the distance lines.
bool Map_FirstView(MapSession &s);
bool List_DeleteRow(GridModel &list, int row);

// "Map\FrmMapDisp.ini" of the program folder: the window's remembered tool state and label choices.
QString MapWindowIniFile();

} // namespace doza
