#pragma once
// The load dispatcher and the display pass: the calling screen's rows into the list, the list into layers on
// the page; and the redisplay and the page change that run a pass again. Also the set-up of an opening,
// which decides per calling screen what the window offers. The page completion runs toolbar commands after
// its pass and so lives with them (MapCommands.h).
#include <QString>

#include "maps/MapWindowFiles.h"

namespace doza {

struct MapSession;

bool LoadMapRows(MapSession &s);
// The display pass over the whole list.
bool fTimerTimer(MapSession &s);
// ID_再表示.
bool MapRedisplay(MapSession &s);
// Command2 (forward) and Command3 (back). The page reload is the window's: `reload` navigates again and
// gives true once the page completed and its pass ran.
bool MapPageChange(MapSession &s, bool forward);

// The set-up of an opening for the caller and flag: state reset, the session's redisplay hook, page size,
// settings file, tools per caller and the load. True when the rows loaded and the page is to be navigated.
bool Map_OpenSetup(MapSession &s, const QString &caller, int flag);
// The tools of the caller (s.caller, s.flag): layer tools enabled, tools hidden.
void Map_SetupTools(MapSession &s);
// RefreshData of a modeless caller: reload the list, then redisplay (also when the load failed).
bool Map_RefreshData(MapSession &s);

// Whether the caller's list is shown in pages, and the first list row of a page.
bool Map_CallerPages(const QString &caller);
int Map_PageFirstRow(const MapSession &s, int page);

} // namespace doza
