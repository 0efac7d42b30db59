#pragma once
// Coordinates and distances: degree and radian conversion, kilometre offsets, great-circle distance, Japan's
// plausibility box, rounding, the exchange scales and the degree-minute-second text. No state, no files.
#include <QString>
#include <stdexcept>

namespace doza {

double Map_DegToRad(double degrees);
double Map_KmToLatDeg(double km);
double Map_KmToLonDeg(double latitude, double km);
double Map_LatPlusKm(double latitude, double km);
double Map_LatMinusKm(double latitude, double km);
double Map_LonPlusKm(double latitude, double longitude, double km);
double Map_LonMinusKm(double latitude, double longitude, double km);
double Map_DistanceKm(double lat1, double lon1, double lat2, double lon2);
// The value inside Japan's box, else 0.
double Map_CheckLat(double latitude);
double Map_CheckLon(double longitude);
double Map_RoundHalfUp(double value, int decimals);
// A coordinate text that does not read as a number.
struct MapConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Texts in and out; a text that is not a number throws MapConversionError (DMS gives "").
QString Map_DegToE7(const QString &degrees);
QString Map_E7ToDeg(const QString &e7);
QString Map_DegToMs(const QString &degrees);
QString Map_MsToDeg(const QString &ms);
QString Map_DegToDms(const QString &degrees);

} // namespace doza
