#pragma once
// The geocoding pass of a display: list rows without coordinates are geocoded and the coordinates written
// back into their records.
namespace doza {

struct MapSession;

bool fAddressToLatLon(MapSession &s);
// Writes one row's coordinates into its record; below 1 the active row.
void LatLon_SaveRow(MapSession &s, int row);
// Fore colour of one cell, or of the whole row with column -1.
bool List_PaintRow(MapSession &s, int row, int col, long color);

} // namespace doza
