#pragma once
// The nearest station, bus stop and facility search without its window: the target and options as the
// window holds them, the result grid, the run over the user's point databases and the map server's
// nearest-point service, the merge of both into one grid, and its sort.
#include <QString>
#include <vector>

#include "maps/PointSearchState.h"

namespace doza {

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

class PointSearchRun : public PointSearchState {
public:
    explicit PointSearchRun(GridModel &grid);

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

private:
    void addWebPoints(int facility, const QList<NearPoint> &points);
};

} // namespace doza
