#pragma once
// The nearest station, bus stop and facility search without its window: the target and options as the
// window holds them, the result grid, the run over the user's point databases and the map server's
// nearest-point service, the merge of both into one grid, and its sort.
#include <QString>
#include <vector>

#include "maps/PointSearchState.h"

namespace doza {

double PointMap_LatPlusMeters(double latitude, double metres);
double PointMap_LonPlusMeters(double latitude, double longitude, double metres);
QString PointMap_CutAtEki(const QString &text);
QString PointMap_LineName(const QString &text);
QString ShortenIcName(const QString &name);
QString GenreQuery(int facility);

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
    // The point-map program's file of the kind in "DATA" of the window's point-map folder; empty without one.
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
