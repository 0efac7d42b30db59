#pragma once
// The map server's services (geocoding, road distance, nearest points) through one client: request
// addresses, answer parsing, status words and their messages, and the pacing between requests.
//
// Requests go to the map server of the settings (MapServerAddress); every request text here is the path and
// query below that address (a leading "/" is allowed). Without a map server nothing is sent.
#include <QList>
#include <QString>
#include <functional>

namespace doza {

// One point found by the nearest-point service.
struct NearPoint {
    QString kind; // "駅", "バス停" or a facility's first descriptive text
    QString line;
    QString name;
    QString address;
    double latitude = 0;
    double longitude = 0;
    double straight = 0; // metres
    double road = 0;     // metres
};
void Map_ClearPoint(NearPoint &p);

// Paths of the services and pages, relative to the map server.
inline constexpr const char *kMapGeocodePath = "~jirei/ZENRIN/index.php?add=";
inline constexpr const char *kMapDistancePath = "~jirei/ZENRIN_DISTANCE/index.php?";
inline constexpr const char *kMapBusStopPath = "~jirei/ZENRIN_BUSSTOP/index.php?";
inline constexpr const char *kMapLandmarkPath = "~jirei/ZENRIN_LANDMARK/index.php?";
inline constexpr const char *kMapWhitePage = "~jirei/QvMap/white.php?msg=";
inline constexpr const char *kMapPointPage = "~jirei/VaRizadIdu/z_map.html";
inline constexpr const char *kMapRoutePage = "~jirei/QvMap/routeMap.php?dlgFlg=0";
inline constexpr const char *kMapOutsidePage = "vormap/map.php?lat=";
inline constexpr const char *kMapStationKeys = "&gmcd=00110&gcd=00260";

// How a route is searched: on foot with psc (0 距離優先, 1 時間優先, 3 楽な道を優先, 5 屋根のある道を優先), or by
// car with the toll-road, distance-or-time (dtf) and straight-road choices.
struct MapRouteOptions {
    bool byCar = false;
    int psc = 0;
    bool noTollRoads = false;
    int dtf = 0;
    bool preferStraight = false;
};
// "&rtype=walk&psc=…" or "&rtype=car&chg=…&dtf=…&str=…".
QString Map_RouteKeys(const MapRouteOptions &o);
// The coordinate as the services take it: exactly seven decimals.
QString Map_Fixed7(double degrees);
// The road-distance request from the start to the goal.
QString Map_DistanceRequest(double lat1, double lon1, double lat2, double lon2, const MapRouteOptions &o);
// The nearest-point search query around a centre: position, radius (metres), route keys, then `kindKeys`
// (kMapStationKeys, Map_BusStopKeys or Map_FacilityKeys).
QString Map_SearchQuery(double lat, double lon, double radiusMetres, const MapRouteOptions &o,
                        const QString &kindKeys);
QString Map_BusStopKeys(double prefectureCode);
// The pair of a facility choice (役所, 高速ＩＣ, 小学校・中学校, 百貨店, スーパー, 郵便局); empty for another.
QString Map_FacilityKeys(const QString &facility);

// The word of the client as the user reads it: "OK", "ZERO_RESULTS" and "OVER_QUERY_LIMIT" unchanged,
// "REQUEST_DENIED" and "INVALID_REQUEST" as their messages, any other word "サーバエラー".
QString Map_StatusMessage(const QString &word);
// The status of a request that could not be sent because no map server is configured.
QString Map_NoServerStatus();

// The wrappers: true when the request ran. Without a map server: false, nothing sent, the status says so.
// A request the server does not answer in time is classified by what arrived (nothing: "ZERO_RESULTS").
bool Map_AddressToLatLon(const QString &address, QString &latitude, QString &longitude, QString &status);
// The same; `answered` is false when the server gave no page (no connection, an error status, nothing in
// time), which is classified as "ZERO_RESULTS" like an answer that does not parse.
bool Map_AddressToLatLon(const QString &address, QString &latitude, QString &longitude, QString &status,
                         bool &answered);
bool Map_GetRouteDistance(const QString &request, double &straight, double &road, QString &status);
// kind 0 stations, 1 bus stops, 2 facilities; points from index 0.
bool Map_SearchNear(int kind, const QString &query, QString &status, QList<NearPoint> &points);
// As above, paced by the answer; the status is not passed on.
bool Map_GetRouteDistanceWait(const QString &request, double &straight, double &road);
bool Map_SearchNearWait(int kind, const QString &query, QList<NearPoint> &points);

// The pause after a request by its status: "OK" sleeps 100 ms, "OVER_QUERY_LIMIT" 31 times sleeps 200 ms
// and lets pending events run, "ZERO_RESULTS" none, any other lets pending events run once.
void Map_PaceAfter(const QString &status);

// Every pause and event round of the map services goes through here, so tests can log them instead of
// waiting. `sleep` blocks for the milliseconds; `pump` lets pending events run once (no user input).
struct MapPacer {
    std::function<void(int ms)> sleep;
    std::function<void()> pump;
};
// Empty members restore the program's own.
void SetMapPacer(MapPacer pacer);
void Map_Sleep(int ms);
void Map_DoEvents();

// The longest wait for one answer of the map server, from sending to the last byte (20 s unless set).
int MapRequestTimeoutMs();
void SetMapRequestTimeoutMs(int ms);

} // namespace doza
