#pragma once
// The layer list and the property grid: showing one list row in the panel and on the page, and the list's
// and panel's events.
namespace doza {

struct MapSession;

// Shows list row `row` in the property grid and on the page (marker highlighted, map centred); a pending
// slot mark is put on it. False after a reported failure.
bool ShowListRow(MapSession &s, int &row);

} // namespace doza
