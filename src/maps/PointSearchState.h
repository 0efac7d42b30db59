#pragma once
// What the nearest-point search and its road distances share: the result grid's columns, the target and
// options as the window holds them, the services asked, and what a run does to its window.
#include <QList>
#include <QString>
#include <functional>

#include "maps/MapServices.h"

namespace doza {

class GridModel;

// Columns of the result grid (row 0 holds the headers).
namespace PointCol {
inline constexpr int Item = 1; // hidden, not filled
inline constexpr int Assign = 2;
inline constexpr int Change = 3;
inline constexpr int FCode = 4; // hidden
inline constexpr int Line = 5;
inline constexpr int Name = 6;
inline constexpr int Name2 = 7;
inline constexpr int Address = 8;
inline constexpr int Road = 9;
inline constexpr int Straight = 10;
inline constexpr int Lat = 11;
inline constexpr int Lon = 12;
inline constexpr int Pref = 13;
inline constexpr int City = 14;
inline constexpr int Mark = 15;
inline constexpr int Google = 16;
inline constexpr int Spare = 17; // hidden
inline constexpr int Count = 17;
} // namespace PointCol

inline constexpr const char *kPointMark = "★";

// Route priorities (the option buttons Option1(2) to Option1(5)).
enum class RoutePriority { None, Time, Distance, Easy, Roofed };

struct PointSearchTarget {
    double prefecture = 0;
    double city = 0;
    QString cityName;
    QString address;
    double latitude = 0;
    double longitude = 0;
    QString pointMapFolder;
};

struct PointSearchOptions {
    QString range; // the range box's text
    bool walk = false;
    bool car = true;
    RoutePriority priority = RoutePriority::Distance;
    bool noToll = true;
    bool straightRoads = false;
    bool pointDbOnly = false;
    bool sameCity = false;
    bool reverse = false;
    bool facilitiesShown = false;
    bool facility[12] = {}; // indexes 6 to 11: 役所, 高速ＩＣ, 小学校・中学校, 百貨店, スーパー, 郵便局
};

// The services the run asks; the defaults are the map server's paced wrappers. A test puts its own in.
struct PointSearchServices {
    std::function<bool(const QString &, QString &, QString &, QString &)> addressToLatLon =
        [](const QString &a, QString &lat, QString &lon, QString &st) { return Map_AddressToLatLon(a, lat, lon, st); };
    std::function<bool(int, const QString &, QList<NearPoint> &)> searchNear = Map_SearchNearWait;
    std::function<bool(const QString &, double &, double &)> routeDistance = Map_GetRouteDistanceWait;
    std::function<bool()> serverReady; // empty: a map server is configured
};

// What the run does to its window: the browser, the busy state, the route page's scale.
struct PointSearchView {
    std::function<void(const QString &pathAndQuery)> navigate; // a page of the map server
    std::function<void(bool busy)> setBusy;
    std::function<QString()> pageScale; // "mapSchale" after getMapScale(); empty on failure
};

// The route choices of a request from the options; false after the message when one is missing.
bool MakeRouteOptions(const PointSearchOptions &options, MapRouteOptions &route);

// The state of one search window's search, without the window.
struct PointSearchState {
    explicit PointSearchState(GridModel &g) : grid(g) {}

    GridModel &grid;
    PointSearchTarget target;
    PointSearchOptions options;
    QString kind = QStringLiteral("駅");
    QString sortHeader; // the sort list's text
    PointSearchServices services;
    PointSearchView view;

    // Route page state.
    QString savedZoom = QStringLiteral("12");
    bool routeShown = false;

    // The status page with a message ("" for the idle page).
    void ShowStatus(const QString &message);
    bool serverReady() const;
};

} // namespace doza
