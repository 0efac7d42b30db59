#pragma once
// The map window's hand-back to a calling screen, run on a list whose row 1 holds the given position.
#include <QString>

#include "maps/MapMarkers.h"
#include "maps/MapSession.h"

namespace doza::test {

inline void HandRow1Back(const QString &caller, const QString &lat, const QString &lon) {
    MapSession s;
    s.caller = caller;
    const int r = AppendListRow(s.list);
    SetGridText(s.list, r, MapCol::kLat, lat);
    SetGridText(s.list, r, MapCol::kLon, lon);
    Caller_ReturnLatLon(s);
}

} // namespace doza::test
