#pragma once
// What the nearest station, bus stop and facility search window is asked and what it hands back.
#include <QString>

namespace doza {

struct PointSearchQuery {
    QString kind; // "駅", "バス停", "公共施設", ...; empty counts as "駅"
    double prefecture = 0;
    double city = 0;
    QString address;
    double latitude = 0;
    double longitude = 0;
    int facilityMode = 0;
};

struct PointSearchChoice {
    QString name;
    QString line;                // the line or route of a station
    double roadDistance = 0;     // metres
    double straightDistance = 0; // metres
};

} // namespace doza
