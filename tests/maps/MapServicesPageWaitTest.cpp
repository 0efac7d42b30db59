// The bounded wait for a map page's answer fields.
#include <gtest/gtest.h>

#include "maps/FakeMapPage.h"
#include "maps/MapPageWaits.h"
#include "maps/MapServices.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

// Counts sleeps instead of making them. The page is filled from within the sleep numbered fillAt,
// which imitates an answer arriving during the wait; with -1 none arrives.
class MapServicesPageWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        page.fields[U("boxsts")] = QString();
        SetMapPacer({[this](int ms) {
                         ++sleeps;
                         EXPECT_EQ(ms, 30);
                         if (sleeps == fillAt) {
                             page.fields[U("boxLat")] = U("35.5");
                             page.fields[U("boxLon")] = U("139.5");
                             page.fields[U("boxsts")] = status;
                         }
                     },
                     [this] { ++pumps; }});
    }
    void TearDown() override { SetMapPacer({}); }

    FakeMapPage page;
    int sleeps = 0, pumps = 0, fillAt = -1;
    QString status;
};

TEST_F(MapServicesPageWaitTest, StopsAtThePollThatSeesBothCoordinatesWithoutStatus) {
    fillAt = 15; // during the second poll
    QString lat, lon, st;
    EXPECT_TRUE(Map_WaitFormValues(page, lat, lon, st));
    EXPECT_EQ(lat, U("35.5"));
    EXPECT_EQ(lon, U("139.5"));
    EXPECT_TRUE(st.isEmpty());
    // A poll follows every 11 sleeps: values that arrive at sleep 15 are too late for the first
    // poll and are seen by the second, after 22.
    EXPECT_EQ(sleeps, 22);
    EXPECT_EQ(pumps, 22);
    // Emptied after reading, so a later wait cannot take this answer for its own.
    for (const char *f : {"boxLat", "boxLon", "boxsts"})
        EXPECT_TRUE(page.fields.value(U(f)).isEmpty()) << f;
}

TEST_F(MapServicesPageWaitTest, GivesWhatItReadLastAfterTheLastPoll) {
    status = U("ZERO_RESULTS"); // a status keeps it waiting
    fillAt = 1;
    QString lat, lon, st;
    EXPECT_TRUE(Map_WaitFormValues(page, lat, lon, st));
    // 21 polls of 11 sleeps: 231 × 30 ms, about 7 seconds with a real pacer.
    EXPECT_EQ(sleeps, 21 * 11);
    EXPECT_EQ(st, U("ZERO_RESULTS"));
    EXPECT_EQ(lat, U("35.5"));
    EXPECT_TRUE(page.fields.value(U("boxsts")).isEmpty());
}

TEST_F(MapServicesPageWaitTest, APageWithoutTheFieldsShowsTheErrorBox) {
    // One absent field is enough to fail. boxLat gets a value first because it must be emptied on
    // this path too.
    page.fields.remove(U("boxsts"));
    page.fields[U("boxLat")] = U("1");
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    QString lat, lon, st;
    EXPECT_FALSE(Map_WaitFormValues(page, lat, lon, st));
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(page.fields.value(U("boxLat")).isEmpty());
}

} // namespace
} // namespace doza::test
