#pragma once
// Addresses of the outside web servers. They are settings of section "WebServers" in "Vovov.ini" of the
// program folder, so an installation (or a test) points them elsewhere:
//   "MakerServer"   the maker's web server that publishes the version file (under "VerCheck/")
//   "MakerHomePage" the maker's home page
//   "CaselibServer" the case-data service that serves the map page
//   "RouteMap"      the outside web map's page up to its path "/maps" (route search, map at a point)
//   "MapServer"     the map server that answers geocoding (no default: without it nothing is geocoded)
//   "MapTiles"      the map page's tile address with {z}, {x} and {y} (no default: without it the layers are
//                   drawn on an empty background)
//   "MapAttribution" the site of the map data's attribution page (its path "/copyright/")
// A value without a scheme is taken as a host over HTTPS. The defaults are neutral placeholders.
#include <QString>

namespace doza {

inline constexpr const char *kWebServersSection = "WebServers";

// The maker's web server, ending in "/".
QString MakerServerAddress();
// The maker's home page as configured.
QString MakerHomePageAddress();
// The case-data service, ending in "/".
QString CaselibServerAddress();

// The outside web map's page, as configured (no trailing "/").
QString RouteMapAddress();
// The map server, ending in "/"; empty when none is configured.
QString MapServerAddress();

// The tile address template of the map page; empty when none is configured.
QString MapTileAddress();
// The site of the map data's attribution page, ending in "/".
QString MapAttributionAddress();

// As ECMAScript's encodeURIComponent: UTF-8, every byte but A–Z a–z 0–9 - _ . ! ~ * ' ( ) escaped.
QString EncodeUriComponent(const QString &text);
// The driving route in Japanese on the web map page (RouteMapAddress) from start to destination, both
// given as plain text.
QString RouteMapUrl(const QString &routePage, const QString &start, const QString &destination);

// True for an absolute http or https address with a host: the only kind handed to a browser from data
// that came from outside.
bool IsWebAddress(const QString &address);

} // namespace doza
