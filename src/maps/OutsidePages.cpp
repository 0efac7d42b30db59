/*
 * Builds addresses for outside map pages and passes them to the user's browser. The functions
 * ending in Coordinates make an encoded query, the Url functions put it behind a configured site,
 * and every page goes through open(), the one place that checks the address. An empty string
 * stands for "nothing to show" all along this path and ends there without a message.
 */
#include "maps/OutsidePages.h"

#include "common/ShellOps.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"

namespace doza {

namespace {

const QString kAddressTail = QStringLiteral("&lr=lang_ja&um=1&ie=UTF-8&sa=N&tab=wl&z=20");

// The query wins over the address text. It is appended as it stands, so it must arrive encoded, as
// joined() delivers it; the address is encoded here.
QString withQuery(const QString &page, const QString &query, const QString &address) {
    if (!query.isEmpty())
        return page + query;
    if (!address.isEmpty())
        return page + EncodeUriComponent(address) + kAddressTail;
    return {};
}

// The separator goes in after the encoding, because its "&" or "," has to stay part of the address
// syntax. With ",+", 35.5 and 139.7 give "35.5,+139.7".
QString joined(const QString &latitude, const QString &longitude, const QString &separator) {
    if (latitude.isEmpty() || longitude.isEmpty())
        return {};
    return EncodeUriComponent(latitude) + separator + EncodeUriComponent(longitude);
}

// Hands a finished address to the browser; a site setting that does not make a web address opens nothing.
bool open(const QString &url) {
    if (url.isEmpty())
        return false;
    if (!IsWebAddress(url)) {
        MsgBox(QStringLiteral("開くページのアドレスが正しくありません。\r\n") + url, vbExclamation);
        return false;
    }
    ShellOpen(url);
    return true;
}

} // namespace

QString WebMapCoordinates(const QString &latitude, const QString &longitude) {
    return joined(latitude, longitude, QStringLiteral(",+"));
}

QString TileCoordinates(const QString &latitude, const QString &longitude) {
    return joined(latitude, longitude, QStringLiteral("&lon="));
}

QString WebMapSearchUrl(const QString &query, const QString &address) {
    return withQuery(RouteMapAddress() + QStringLiteral("?hl=ja&q="), query, address);
}

QString TilePageUrl(const QString &query, const QString &address) {
    const QString server = MapServerAddress();
    // Stops here because the page path alone, without a server, is no address.
    if (server.isEmpty())
        return {};
    return withQuery(server + QStringLiteral("vormap/map.php?lat="), query, address);
}

QString RouteDirectionsUrl(const QString &startLat, const QString &startLon, const QString &goalLat,
                           const QString &goalLon) {
    const auto e = [](const QString &t) { return EncodeUriComponent(t); };
    return RouteMapAddress() + QStringLiteral("?ie=UTF8&f=d&dirflg=t&saddr=") + e(startLat) + u',' + e(startLon) +
           QStringLiteral("&daddr=") + e(goalLat) + u',' + e(goalLon);
}

bool WebPage_OpenGoogle(const QString &coordinates, const QString &address) {
    return open(WebMapSearchUrl(coordinates, address));
}

bool WebPage_OpenTile(const QString &coordinates, const QString &address) {
    // Having no place to show is passed over silently, ahead of the server test, so the message
    // appears only when a page was really asked for.
    if (coordinates.isEmpty() && address.isEmpty())
        return false;
    // TilePageUrl would return an empty address here and open() would stay silent; this test gives
    // the user the reason.
    if (MapServerAddress().isEmpty()) {
        MsgBox(QStringLiteral("地図サーバーが設定されていません。"), vbExclamation);
        return false;
    }
    return open(TilePageUrl(coordinates, address));
}

bool WebPage_OpenZenrin() {
    return open(MakerServerAddress() + QStringLiteral("~vestrel/ZENRIN/point_sample.html"));
}

bool WebPage_OpenOsmNotice() {
    return open(MapAttributionAddress() + QStringLiteral("copyright/"));
}

bool PointMap_OpenWebMap(const QString &latitude, const QString &longitude, const QString &prefecture,
                         const QString &city, const QString &address) {
    // The three parts are joined without separators and count only when a coordinate is missing.
    return PointMap_OpenWebMapUrl(WebMapCoordinates(latitude, longitude), prefecture + city + address);
}

bool PointMap_OpenWebMapUrl(const QString &query, const QString &address) {
    return WebPage_OpenGoogle(query, address);
}

bool OpenRouteInBrowser(const QString &targetLat, const QString &targetLon, const QString &rowLat,
                        const QString &rowLon, bool reversed) {
    // The target is the start unless `reversed` is set; then the row is the start and the target
    // the goal.
    return reversed ? open(RouteDirectionsUrl(rowLat, rowLon, targetLat, targetLon))
                    : open(RouteDirectionsUrl(targetLat, targetLon, rowLat, rowLon));
}

} // namespace doza
