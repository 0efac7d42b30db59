#pragma once
// The map window's toolbar commands and the distance lines from the target lot.
#include <QString>

namespace doza {

class GridModel;
struct MapSession;

// Runs one tool; true when it completed or had nothing to do, false when a step reported failure.
bool fssToolBarsToolClick(MapSession &s, const QString &toolId);
bool fMoveTodofuken(MapSession &s, const QString &place);
bool List_DeleteRow(GridModel &list, int row);
bool Distance_DrawLines(MapSession &s);

} // namespace doza
