#pragma once
// Outside web map pages opened in the user's browser: the web map's search page at a place, the map
// server's tile page, the maker's sample page, the map data's attribution page and the directions between
// two points. Nothing comes back from them. Every address is built from the configured sites
// (platform/net/WebServers.h); texts from records are encoded, so they cannot change the address.
#include <QString>

namespace doza {

// The address to open, empty when there is nothing to show. A query (coordinates) is used as it stands;
// without one the encoded address and the fixed tail follow.
QString WebMapSearchUrl(const QString &query, const QString &address);
QString TilePageUrl(const QString &query, const QString &address);
// "lat,+lon" and "lat&lon=lon" of two coordinate texts (each part encoded); empty unless both are given.
QString WebMapCoordinates(const QString &latitude, const QString &longitude);
QString TileCoordinates(const QString &latitude, const QString &longitude);
// The directions page from start to goal.
QString RouteDirectionsUrl(const QString &startLat, const QString &startLon, const QString &goalLat,
                           const QString &goalLon);

// Open the pages; true when an address was handed to the browser.
bool WebPage_OpenGoogle(const QString &coordinates, const QString &address);
bool WebPage_OpenTile(const QString &coordinates, const QString &address);
bool WebPage_OpenZenrin();
bool WebPage_OpenOsmNotice();

// The search page at the coordinates, else at prefecture + city + address; nothing when both are missing.
bool PointMap_OpenWebMap(const QString &latitude, const QString &longitude, const QString &prefecture,
                         const QString &city, const QString &address);
bool PointMap_OpenWebMapUrl(const QString &query, const QString &address);
// The directions from the search window's target to a result row; `reversed` swaps start and goal.
bool OpenRouteInBrowser(const QString &targetLat, const QString &targetLon, const QString &rowLat,
                        const QString &rowLon, bool reversed);

} // namespace doza
