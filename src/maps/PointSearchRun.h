#pragma once
// The nearest station, bus stop and facility search without its window: the target and options as the
// window holds them, the result grid, the run over the user's point databases and the map server's
// nearest-point service, the merge of both into one grid, and its sort.
#include <QList>
#include <QString>
#include <functional>
#include <vector>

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
inline constexpr const char *kStatusPage = "/~jirei/QvMap/white.php";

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
    std::function<bool(const QString &, QString &, QString &, QString &)> addressToLatLon = Map_AddressToLatLon;
    std::function<bool(int, const QString &, QList<NearPoint> &)> searchNear = Map_SearchNearWait;
    std::function<bool(const QString &, double &, double &)> routeDistance = Map_GetRouteDistanceWait;
    std::function<void(int ms)> sleep;    // empty: the thread sleeps
    std::function<void()> pump;           // empty: pending events run
    std::function<bool()> serverReady;    // empty: a map server is configured
};

// What the run does to its window: the browser, the busy state, the route page's scale.
struct PointSearchView {
    std::function<void(const QString &pathAndQuery)> navigate; // a page of the map server
    std::function<void(bool busy)> setBusy;
    std::function<QString()> pageScale; // "mapSchale" after getMapScale(); empty on failure
};

// One point of a point database as the search reads it.
struct PointDbRecord {
    double fCode = 0;
    QString line; // 小分類
    QString name; // 内容
    QString name2;
    QString address;
    double latitude = 0;
    double longitude = 0;
    double prefecture = 0;
    double city = 0;
};

struct PointBox {
    double north = 0;
    double south = 0;
    double east = 0;
    double west = 0;
};

// Reads the points of "マスタ" with a name inside the box (bounds inclusive, either order), of the codes
// when sameCity, in the order of 行番号. A missing file gives true with no rows; false on a failure,
// with the rows read so far. The only reader of the point databases here.
bool ReadPointDbBox(const QString &path, const PointBox &box, bool sameCity, double prefecture, double city,
                    std::vector<PointDbRecord> &records);

double PointMap_LatPlusMeters(double latitude, double metres);
double PointMap_LonPlusMeters(double latitude, double longitude, double metres);
QString PointMap_CutAtEki(const QString &text);
QString PointMap_LineName(const QString &text);
QString ShortenIcName(const QString &name);
QString GenreQuery(int facility);
// The point database of a kind in the point-map folder; empty for an empty kind or folder.
QString PointDbPath(const QString &folder, const QString &kind);

// Great-circle distance in metres (sphere of 6378140 m); plane distance.
double GetDistance(double lon1, double lat1, double lon2, double lat2);
double GetDistanceSim(double x1, double y1, double x2, double y2);

// Columns, headers, hidden columns and number cells of an empty result grid.
void SetupResultGrid(GridModel &grid);
// Headers of the name columns by kind; the line column is shown for stations only.
void SetKindColumns(GridModel &grid, const QString &kind);

// The travel keys of a request ("&rtype=..."); false after the message when an option is missing.
bool AppendTravelKeys(const PointSearchOptions &options, QString &query);

class PointSearchRun {
public:
    explicit PointSearchRun(GridModel &grid);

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

    double Range() const;
    bool RunSearch();
    bool CheckInput();
    // The hint of the red label; empty for none. Geocodes a target without coordinates when a range is set.
    QString ShowInputHint();
    void GeocodeTarget();
    QString MakeTargetAddress() const;
    bool GetIdoKeido(const QString &address, QString &latitude, QString &longitude, QString &status);
    QString PointDbPath() const;
    bool SearchPointDb();
    QString MakeNearQuery(int facility);
    void SearchStations();
    void SearchBusStops();
    void SearchFacilities();
    int FindResultRow(const QString &line, const QString &name, const QString &name2, int skipRow = 0) const;
    void AddressToCodes(QString &address, double &prefecture, double &city) const;
    void SortResult();
    void ShowStatus(const QString &message);
    void pump();
    void sleep(int ms);
    bool serverReady() const;

private:
    void addWebPoints(int facility, const QList<NearPoint> &points);
};

} // namespace doza
