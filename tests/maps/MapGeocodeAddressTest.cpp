// The address the geocoder is given, the 字 cut and the URI component coding.
#include <gtest/gtest.h>

#include "maps/Geocoding.h"
#include "maps/MapCoords.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

TEST(MapGeocodeAddressTest, MakeAddressPrefersALocationWithALotNumber) {
    const struct {
        const char *pref, *city, *location, *housing, *expected;
    } cases[] = {
        {"長野県", "松本市", "長野県松本市大字島内字中島１２３番地", "", "長野県松本市大字島内１２３番地"},
        // A town name alone gives way to the housing address; with neither, prefecture and municipality.
        {"長野県", "松本市", "島内", "島内１－２", "長野県松本市島内１－２"},
        {"長野県", "松本市", "島内", "", "長野県松本市"},
        {"長野県", "松本市", "", "", "長野県松本市"},
        // Further lots and trailing words are cut before the 字 step.
        {"長野県", "松本市", "島内１２３番地、１２４番地", "", "長野県松本市島内１２３番地"},
        {"長野県", "松本市", "島内１２３番地ほか", "", "長野県松本市島内１２３番地"},
        // A leading 字 of either part is dropped.
        {"長野県", "松本市", "字中島１２番", "", "長野県松本市中島１２番"},
        {"長野県", "松本市", "", "字中島１－２", "長野県松本市中島１－２"},
        {"", "", "", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Map_MakeAddress(U(c.pref), U(c.city), U(c.location), U(c.housing)), U(c.expected))
            << c.location << " / " << c.housing;
}

TEST(MapGeocodeAddressTest, CutAzaRemovesTheSectionUpToTheFirstDigit) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"大字島内字中島１２３番地", "大字島内１２３番地"},
        {"大字島内字中島", "大字島内"}, // no digit: to the end
        {"大字島内", "大字島内"},       // no further 字
        {"島内字中島12番", "島内12番"},
        {"十字町字東１", "十字町字東１"}, // a word with 字 keeps the text whole
        {"文字町字東１", "文字町字東１"},
        {"八分字町字東１", "八分字町字東１"},
        {"上字中島１ 字中島２", "上１ ２"}, // every occurrence of the section goes
        // A voiced kana is two narrow characters: the lot number stays whole all the same.
        {"島内字ガ原１２番", "島内１２番"},
        {"大字ガ島字中島１２", "大字ガ島１２"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Map_CutAza(U(c.in)), U(c.out)) << c.in;
}

TEST(MapGeocodeAddressTest, UriComponentCodingRoundTrips) {
    EXPECT_EQ(Map_EncodeURI(U(" ")), U("%20"));
    EXPECT_EQ(Map_EncodeURI(U("東京")), U("%E6%9D%B1%E4%BA%AC"));
    EXPECT_EQ(Map_EncodeURI(U("a-_.!~*'()&=/")), U("a-_.!~*'()%26%3D%2F"));
    EXPECT_EQ(Map_DecodeURI(U("%E6%9D%B1%E4%BA%AC")), U("東京"));
    EXPECT_EQ(Map_DecodeURI(U("a%2fb%20c+")), U("a/b c+"));
    for (const char *bad : {"%", "%E6%9D", "%ZZ", "%E6%9"})
        EXPECT_THROW(Map_DecodeURI(U(bad)), MapConversionError) << bad;
}

} // namespace
} // namespace doza
