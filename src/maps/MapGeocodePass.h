#pragma once
// The geocoding pass of a display: list rows without coordinates are geocoded and the coordinates written
// back into their records.
namespace doza {

struct MapSession;

// A row the service keeps refusing (a refusal, an error, "OVER_QUERY_LIMIT") is asked again this many
// times; then it ends unticked and grey with the last status in 緯度 (column 23).
inline constexpr int kMapGeocodeRepeats = 3;
// The system colour of grey text: rows left without coordinates.
inline constexpr long kMapGrayText = 0x80000011L;

// True when the pass went through the list (also when a row needs coordinates and no map server is
// configured, or the server gave no page for a row: then nothing more is asked, and the session's
// geocodeNotice and the message line say so); false after the standard error box.
bool fAddressToLatLon(MapSession &s);
// Writes one row's coordinates into its record; below 1 the active row.
void LatLon_SaveRow(MapSession &s, int row);
// Fore colour of one cell, or of the whole row with column -1.
bool List_PaintRow(MapSession &s, int row, int col, long color);

} // namespace doza
