#pragma once
// What the map window does with the page's marker clicks and drags, and the hand-back of row 1's
// coordinates to the calling screen.
#include <QString>

namespace doza {

struct MapSession;

void doc_onclick(MapSession &s);
void doc_onmouseup(MapSession &s);
bool Marker_HandleEvent(MapSession &s, const QString &kind);
void Caller_ReturnLatLon(MapSession &s);

} // namespace doza
