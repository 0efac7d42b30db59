#pragma once
// The layer list and the property grid: showing one list row in the panel and on the page, and the list's
// and panel's events.
#include <QSet>
#include <QString>

namespace doza {

struct MapSession;

// Shows list row `row` in the property grid and on the page (marker highlighted, map centred); a pending
// slot mark is put on it. False after a reported failure.
bool ShowListRow(MapSession &s, int &row);

// Copies the values of list row `row` into column 4 of the property grid laid out for `layer`.
void MapProp_CopyValues(MapSession &s, const QString &layer, int row);
// The item of the layer's panel whose text may need several lines (0: none).
int MapProp_LongTextItem(const QString &layer);

// The grid events. Each of the first three is ignored while the session is busy and holds the busy flag
// while it runs.
// The list's active row moved to `newRow`: the row is shown and the map centred on it.
bool List_RowChange(MapSession &s, int newRow);
// A check box of the list was clicked (column, row, new state 1 or 0).
bool List_CheckClick(MapSession &s, int col, int row, int state);
// A check box of the property grid was clicked: the label choice of the target and transaction panels.
bool Prop_CheckClick(MapSession &s, int col, int row, int state);

// Items of the pop-up menu 採用 (1 to 13) hidden for the caller and case kind; nothing when the caller
// offers no menu at all (then Menu01_Offered is false).
bool Menu01_Offered(const QString &caller);
QSet<int> Menu01_HiddenItems(const QString &caller, int flag);
// Whether a right click pops the menu up now: a caller with the menu, rows in the list, active row not 1.
bool Menu01_CanPopUp(const MapSession &s);

} // namespace doza
