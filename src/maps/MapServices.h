#pragma once
// The map server's services (geocoding, road distance, nearest points) through one client: request
// addresses, answer parsing, status words and their messages, and the pacing between requests.
#include <QList>
#include <QString>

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

// Status in/out as the service's word, mapped to its message where the service rules say.
bool Map_AddressToLatLon(const QString &address, QString &latitude, QString &longitude, QString &status);
bool Map_GetRouteDistance(const QString &request, double &straight, double &road, QString &status);
// kind 0 stations, 1 bus stops, 2 facilities; points from index 0.
bool Map_SearchNear(int kind, const QString &query, QString &status, QList<NearPoint> &points);
bool Map_GetRouteDistanceWait(const QString &request, double &straight, double &road);
bool Map_SearchNearWait(int kind, const QString &query, QList<NearPoint> &points);

} // namespace doza
