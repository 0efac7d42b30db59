/*
 * Does the map's arithmetic: offsets and distances on a sphere, range checks, rounding, and
 * conversion of coordinate texts between degrees, E7, milliseconds and DMS. The offset functions
 * build on the two kilometre-to-degree functions, which share one radius with the distance. The E7
 * and millisecond conversions throw on unreadable text, while Map_DegToDms answers with an empty
 * text.
 */
#include "maps/MapCoords.h"

#include <cmath>
#include <limits>

#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// π as the map module has always written it, not the full double.
constexpr double kPi = 3.1415926535898;
constexpr double kEarthKm = 6378.137;
// This is kPi / 180 with the shortened kPi, so it differs from the full double in the last digits.
constexpr double kDegToRadInLon = 0.017453292519943334;

double readNumber(const QString &text) {
    const std::optional<double> v = CDblText(text);
    if (!v)
        throw MapConversionError("型が一致しません。");
    return *v;
}

} // namespace

double Map_DegToRad(double degrees) {
    return degrees * kPi / 180;
}

// Arc length over radius gives radians, then degrees: 1 km is about 0.008983 degrees.
double Map_KmToLatDeg(double km) {
    return km / kEarthKm * 180 / kPi;
}

// Circles of latitude shrink with the cosine, so at 60 degrees 1 km spans twice the longitude it
// does at the equator. Near a pole the divisor approaches 0.
double Map_KmToLonDeg(double latitude, double km) {
    return km / kEarthKm / std::cos(kDegToRadInLon * latitude) * 180 / kPi;
}

double Map_LatPlusKm(double latitude, double km) {
    return latitude + Map_KmToLatDeg(km);
}

double Map_LatMinusKm(double latitude, double km) {
    return latitude - Map_KmToLatDeg(km);
}

double Map_LonPlusKm(double latitude, double longitude, double km) {
    return longitude + Map_KmToLonDeg(latitude, km);
}

double Map_LonMinusKm(double latitude, double longitude, double km) {
    return longitude - Map_KmToLonDeg(latitude, km);
}

// Haversine formula; the arc sine of s is written as an arc tangent. One degree of latitude gives
// about 111.32 km.
double Map_DistanceKm(double lat1, double lon1, double lat2, double lon2) {
    const double a1 = Map_DegToRad(lat1), o1 = Map_DegToRad(lon1);
    const double a2 = Map_DegToRad(lat2), o2 = Map_DegToRad(lon2);
    const double sa = std::sin((a1 - a2) / 2), so = std::sin((o1 - o2) / 2);
    const double s = std::sqrt(sa * sa + std::cos(a1) * std::cos(a2) * so * so);
    // Antipodes: s reaches 1 and the arc tangent's divisor 0; atan(+inf) is still half of π.
    const double rest = 1 - s * s;
    const double angle = rest > 0 ? std::atan(s / std::sqrt(rest)) : kPi / 2;
    return 2 * angle * kEarthKm;
}

// Both bounds are included; anything outside, NaN too, becomes 0, so 0 means no usable latitude.
double Map_CheckLat(double latitude) {
    return latitude >= 20.4252777778 && latitude <= 45.5577777778 ? latitude : 0;
}

double Map_CheckLon(double longitude) {
    return longitude >= 122.9336111111 && longitude <= 153.9863888889 ? longitude : 0;
}

// Halves go away from zero on both sides: with 0 decimals 2.5 gives 3 and -2.5 gives -3.
double Map_RoundHalfUp(double value, int decimals) {
    const double p = std::pow(10.0, decimals);
    if (value > 0)
        return std::floor(value * p + 0.5) / p;
    return std::trunc(value * p - 0.5) / p;
}

// Digits past the seventh decimal are rounded away before scaling: "35.5" gives 355000000.
QString Map_DegToE7(const QString &degrees) {
    return CStr(Map_RoundHalfUp(readNumber(degrees), 7) * 1e7);
}

QString Map_E7ToDeg(const QString &e7) {
    return CStr(Map_RoundHalfUp(readNumber(e7), 7) / 1e7);
}

// A degree has 3600000 milliseconds, so "35.5" gives 127800000.
QString Map_DegToMs(const QString &degrees) {
    return CStr(readNumber(degrees) * 3600000.0);
}

QString Map_MsToDeg(const QString &ms) {
    return CStr(readNumber(ms) / 3600000.0);
}

QString Map_DegToDms(const QString &degrees) {
    const std::optional<double> v = CDblText(degrees);
    if (!v || !std::isfinite(*v))
        return {};
    const double value = *v;
    double d = std::trunc(value);
    double m = std::trunc((value - d) * 60);
    // CInt: nearest whole number, a half to the even one; beyond 16 bits it overflows.
    const double sRaw = std::nearbyint((value - d - m / 60) * 3600);
    if (sRaw < std::numeric_limits<short>::min() || sRaw > std::numeric_limits<short>::max())
        return {};
    double s = sRaw;
    // Rounded seconds can reach 60 and must carry: 35.99999 splits into 35, 59 and 59.964, which
    // rounds to 60 and ends as 36度00分00秒.
    if (s == 60) {
        s = 0;
        m += 1;
    }
    if (m == 60) {
        m = 0;
        d += 1;
    }
    return VbFormat(d, QStringLiteral("#00")) + QStringLiteral("度") + VbFormat(m, QStringLiteral("00")) +
           QStringLiteral("分") + VbFormat(s, QStringLiteral("00")) + QStringLiteral("秒");
}

} // namespace doza
