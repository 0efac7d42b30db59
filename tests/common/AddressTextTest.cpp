#include <gtest/gtest.h>

#include "common/AddressText.h"

using namespace doza;

namespace {

TEST(AddressText, TownPartOfLocations) {
    struct Case {
        const char *location;
        const char *town;
    } cases[] = {
        {"", ""},
        {"東町三丁目１番", "東町三丁目"}, // 丁目 wins over 番
        {"東町１２３番地", "東町"},       // the digits before 番 go
        {"東町123番地", "東町"},          // half-width digits alike
        {"東町番外", "東町"},             // 番 without digits before it
        {"大丁田５", "大丁田"},           // alternative town marker
        {"東町１２－３", "東町"},         // dash after the lot number
        {"東町１２外３筆", "東町"},       // list marker
        {"東町１２ のうち１", "東町"},    // spaces before the marker go with the digits
        {"東町１２、１３", "東町"},       // comma
        {"東町１２ほか", "東町"},         // a two-character marker that ends the text still counts
        {"東町１２－", "東町"},           // a trailing dash is dropped with the digits
        {"東町１２外", "東町１２外"},     // a marker as the last character is not a list
        {"東町１２  ", "東町"},           // trailing spaces are removed first
        {"東町", "東町"},
        {"１２－３", ""}, // nothing but a lot number
    };
    for (const Case &c : cases)
        EXPECT_EQ(AddressTownPart(QString::fromUtf8(c.location)), QString::fromUtf8(c.town)) << c.location;
}

} // namespace
