#pragma once
// The load dispatcher and the display pass: the calling screen's rows into the list, the list into layers on
// the page; and the three ways a pass starts (page completion, redisplay, page change).
#include <QString>

namespace doza {

struct MapSession;

bool LoadMapRows(MapSession &s);
// The display pass over the whole list.
bool fTimerTimer(MapSession &s);
// Page completion: false for a document other than the map page.
bool fDocumentComplete(MapSession &s, const QString &url);
// ID_再表示.
bool MapRedisplay(MapSession &s);
// Command2 (forward) and Command3 (back). The page reload is the window's: `reload` navigates again and
// gives true once the page completed and its pass ran.
bool MapPageChange(MapSession &s, bool forward);

} // namespace doza
