// Coordinate conversions: the box of Japan, rounding, the exchange scales, the degree-minute-second text and
// the distances.
#include <gtest/gtest.h>
#include <limits>

#include "maps/MapCoords.h"

namespace doza {
namespace {

// The check gives back the very value when it lies inside and 0 when it does not, hence the exact
// comparison. The lower latitude 20.4252777778 still counts, while one less in the tenth decimal
// gives 0.
TEST(MapCoordsTest, JapansBoxKeepsInsideValuesAndZeroesTheRest) {
    struct Case {
        double value;
        bool latitude;
        double expected;
    } cases[] = {
        {20.4252777778, true, 20.4252777778}, // bounds are inclusive
        {45.5577777778, true, 45.5577777778},
        {20.4252777777, true, 0},
        {0, true, 0},
        {139.7, true, 0}, // a longitude given as latitude
        {139.766084, false, 139.766084},
        {122.9336111111, false, 122.9336111111},
        {153.9863888890, false, 0},
        {-0.12, false, 0},
        // A comparison that fails gives 0 too.
        {std::numeric_limits<double>::quiet_NaN(), true, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.latitude ? Map_CheckLat(c.value) : Map_CheckLon(c.value), c.expected) << c.value;
}

// Halves go outwards on both sides: -2.5 becomes -3, where adding 0.5 and rounding down would give
// -2. With 7 places 1.23456789 becomes 1.2345679.
TEST(MapCoordsTest, RoundHalfUpGoesAwayFromZero) {
    EXPECT_EQ(Map_RoundHalfUp(2.5, 0), 3);
    EXPECT_EQ(Map_RoundHalfUp(-2.5, 0), -3);
    EXPECT_EQ(Map_RoundHalfUp(0, 0), 0);
    EXPECT_EQ(Map_RoundHalfUp(-2.4, 0), -2);
    EXPECT_DOUBLE_EQ(Map_RoundHalfUp(1.23456789, 7), 1.2345679);
}

// One scale is degrees times 10,000,000: 35.681382 gives 356813820. The other is milliseconds of
// arc: 35.5 * 3600 * 1000 = 127800000. The way back drops trailing zeros.
TEST(MapCoordsTest, ScaleTextsRoundTripWithoutSeparators) {
    EXPECT_EQ(Map_DegToE7(QStringLiteral("35.681382")), QStringLiteral("356813820"));
    EXPECT_EQ(Map_E7ToDeg(QStringLiteral("356813820")), QStringLiteral("35.681382"));
    EXPECT_EQ(Map_DegToE7(QStringLiteral("-0.12")), QStringLiteral("-1200000"));
    EXPECT_EQ(Map_DegToMs(QStringLiteral("35.5")), QStringLiteral("127800000"));
    EXPECT_EQ(Map_MsToDeg(QStringLiteral("127800000")), QStringLiteral("35.5"));
    // Blanks around a number are read as the standard conversion reads them.
    EXPECT_EQ(Map_MsToDeg(QStringLiteral(" 3600000 ")), QStringLiteral("1"));
}

TEST(MapCoordsTest, ScaleTextsThatAreNoNumberThrow) {
    // The last text starts with a good number, so a conversion that stopped at the first bad
    // character would be caught.
    for (const char *bad : {"", "abc", "35.6x"}) {
        EXPECT_THROW(Map_DegToE7(QString::fromUtf8(bad)), MapConversionError) << bad;
        EXPECT_THROW(Map_E7ToDeg(QString::fromUtf8(bad)), MapConversionError) << bad;
        EXPECT_THROW(Map_DegToMs(QString::fromUtf8(bad)), MapConversionError) << bad;
        EXPECT_THROW(Map_MsToDeg(QString::fromUtf8(bad)), MapConversionError) << bad;
    }
}

// The fraction is split twice by 60: 0.681382 * 60 = 40.88292 gives 40 minutes, and 0.88292 * 60 =
// 52.98 gives 53 seconds. For 35.999999 the seconds round up to 60, which carries into the minutes
// and then into the degrees. Text that is no number gives an empty text here instead of an
// exception.
TEST(MapCoordsTest, DegreeMinuteSecondText) {
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"35.681382", "35度40分53秒"},
        {"139.766084", "139度45分58秒"},
        {"35.999999", "36度00分00秒"}, // both carries
        {"0", "00度00分00秒"},
        {"5.5", "05度30分00秒"},
        // Half seconds go to the even neighbour.
        {"0.0006944444444444445", "00度00分02秒"}, // 2.5 s
        {"0.0009722222222222222", "00度00分04秒"}, // 3.5 s
        {"0.002916666666666667", "00度00分10秒"},  // 10.5 s
        {"0.0031944444444444446", "00度00分12秒"}, // 11.5 s
        {"", ""},
        {"東京", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Map_DegToDms(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(MapCoordsTest, DistancesAndOffsetsUseTheShortPi) {
    EXPECT_EQ(Map_DistanceKm(35.681382, 139.766084, 35.681382, 139.766084), 0);
    // The tolerance is a millionth of a millimetre, so a change of radius or formula shows at
    // once.
    EXPECT_NEAR(Map_DistanceKm(35.681382, 139.766084, 34.702485, 135.495951), 403.42193438719784, 1e-9);
    // Antipodes: the arc tangent's divisor reaches 0 and the distance is half the circumference.
    EXPECT_NEAR(Map_DistanceKm(0, 0, 0, 180), 3.1415926535898 * 6378.137, 1e-6);
    // The exact comparison allows four units in the last place; the full double value of pi is
    // about fifteen away and would fail.
    EXPECT_DOUBLE_EQ(Map_DegToRad(180), 3.1415926535898);
    // One kilometre is 180 / (pi * 6378.137) degrees of latitude. For longitude this is divided by
    // the cosine of the latitude: 0.0089832 / 0.81915 = 0.0109664 at 35 degrees.
    EXPECT_DOUBLE_EQ(Map_KmToLatDeg(1), 0.008983152841195195);
    EXPECT_DOUBLE_EQ(Map_KmToLonDeg(35, 1), 0.01096640471549138);
    EXPECT_DOUBLE_EQ(Map_LatPlusKm(35, 1), 35 + 0.008983152841195195);
    EXPECT_DOUBLE_EQ(Map_LatMinusKm(35, 1), 35 - 0.008983152841195195);
    EXPECT_DOUBLE_EQ(Map_LonPlusKm(35, 139, 1), 139 + 0.01096640471549138);
    EXPECT_DOUBLE_EQ(Map_LonMinusKm(35, 139, 1), 139 - 0.01096640471549138);
}

} // namespace
} // namespace doza
