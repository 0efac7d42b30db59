/*
 * Checks how marker clicks and drags on the map page reach the layer list and the calling screen.
 * The page reports an event through the fields boxID, boxLat and boxLon; the handlers find the
 * list row by its key, select or move it, and hand row 1's coordinates back to callers that take
 * them. Tests enter through the document events or call Marker_HandleEvent directly, then look at
 * the list, the page fields and the log of hand-backs.
 */
#include <gtest/gtest.h>

#include "MapCommandsTestSupport.h"
#include "maps/MapJs.h"
#include "maps/MapMarkers.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// The tests rely on this order: the target lot is row 1, whose place is handed back, and
// transaction T1 is row 2.
class MapMarkersTest : public test::MapSessionTest {
protected:
    void SetUp() override {
        MapSessionTest::SetUp();
        addRow(kLayerTarget, U("1"), U("35.5"), U("139.5"));
        addRow(kLayerTransaction, U("T1"), U("35.6"), U("139.6"));
    }
    void pageReports(const char *id, const char *lat = "", const char *lon = "") {
        page.fields[U("boxID")] = U(id);
        page.fields[U("boxLat")] = U(lat);
        page.fields[U("boxLon")] = U(lon);
    }
};

TEST_F(MapMarkersTest, AClickHandsRow1BackToTheScreensThatTakeCoordinates) {
    const struct {
        const char *caller;
        bool takes;
    } callers[] = {{"SI_T01", true}, {"SI_S05", true}, {"SI_02", true}, {"SI_KJN", true},
                   {"KAN_JireiSelect", false}, {"SI_S01", false}, {"SI_08", false}};
    for (const auto &c : callers) {
        openFrom(U(c.caller));
        log->calls.clear();
        // The spaces around the id are trimmed before the lookup. T1 is in row 2, which becomes
        // selected, but the coordinates handed back are still those of row 1.
        pageReports(" T1 ");
        doc_onclick(s);
        EXPECT_EQ(log->calls, c.takes ? QStringList{U("coords 35.5 139.5")} : QStringList{}) << c.caller;
        EXPECT_EQ(page.fields.value(U("boxID")), QString());
        EXPECT_EQ(s.list.SelBlock().row, 2);
        EXPECT_FALSE(s.busy);
    }
}

TEST_F(MapMarkersTest, AClickBesideEveryMarkerOrOnARemovedOneDoesNothing) {
    openFrom(U("SI_T01"));
    // An empty id must not match this row's empty key, or a click beside the markers would select
    // it.
    AppendListRow(s.list); // a row without a key
    for (const char *id : {"", "T9"}) {
        pageReports(id);
        EXPECT_TRUE(Marker_HandleEvent(s, U("SELECT_MARKER")));
    }
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(MapMarkersTest, ADropStoresTenDecimalsAndTheDegreeText) {
    openFrom(U("SI_05"));
    addRow(kLayerTarget, U("2"));
    s.SetToolPressed(U("ID_対象地からの距離計測"), true);
    // This is the move choice; a mouse-up is ignored unless it is checked, and a finished drop
    // unchecks it.
    page.selectEvt[1].checked = true;
    pageReports("T1", "35.12345678901234", "139.5");
    doc_onmouseup(s);
    // Ten decimals give 35.1234567890, and the trailing zero is dropped. For the degree text,
    // 0.123456789 × 60 is 7.407 minutes, and 0.407 × 60 is about 24 seconds.
    EXPECT_EQ(text(2, MapCol::kLat), U("35.123456789"));
    EXPECT_EQ(text(2, MapCol::kLatDms), U("35度07分24秒"));
    EXPECT_EQ(text(2, MapCol::kLon), U("139.5"));
    EXPECT_FALSE(page.selectEvt[1].checked);
    EXPECT_EQ(page.CallsOf(U("clearLayer")), QStringList{U("clearLayer('対象地までの距離')")});
    EXPECT_EQ(page.CallsOf(U("DrawLine")), QStringList{U("DrawLine('対象地までの距離','対象地','1','取引事例','T1')")});
}

TEST_F(MapMarkersTest, AMouseUpWithoutTheMoveChoiceCheckedDoesNothing) {
    openFrom(U("SI_T01"));
    pageReports("T1", "36", "140");
    doc_onmouseup(s);
    EXPECT_EQ(text(2, MapCol::kLat), U("35.6"));
    // The id is still in its field, which shows that the event was not consumed; a handled click
    // empties it.
    EXPECT_EQ(page.fields.value(U("boxID")), U("T1"));
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(MapMarkersTest, AMoveHandsBackRow1EvenWhenAnotherRowMoved) {
    openFrom(U("SI_KJN"));
    pageReports("1", "36.25", "140.5");
    EXPECT_TRUE(Marker_HandleEvent(s, U("MOVE_MARKER")));
    EXPECT_EQ(log->calls, QStringList{U("coords 36.25 140.5")});
    // Without one coordinate the row keeps its place.
    log->calls.clear();
    pageReports("T1", "37", "");
    EXPECT_TRUE(Marker_HandleEvent(s, U("MOVE_MARKER")));
    EXPECT_EQ(text(2, MapCol::kLat), U("35.6"));
    // The hand-back still happens, with the place row 1 received from the first move.
    EXPECT_EQ(log->calls, QStringList{U("coords 36.25 140.5")});
}

TEST_F(MapMarkersTest, AFailingLineLayerStopsBeforeTheHandBack) {
    openFrom(U("SI_T01"));
    page.failPrefix = U("clearLayer");
    pageReports("1", "36", "140");
    EXPECT_FALSE(Marker_HandleEvent(s, U("MOVE_MARKER")));
    // The order is list, line layer, hand-back, so a failure in the middle leaves the first step
    // done.
    EXPECT_EQ(text(1, MapCol::kLat), U("36")); // the list keeps the new place
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(MapMarkersTest, APageWithoutTheFieldsOrWithATextCoordinateShowsTheErrorBox) {
    pageReports("T1", "abc", "139");
    EXPECT_FALSE(Marker_HandleEvent(s, U("MOVE_MARKER")));
    EXPECT_EQ(text(2, MapCol::kLat), U("35.6"));
    // A missing field is an error even for a selection, unlike an empty one, which pageReports
    // leaves by default.
    page.fields.remove(U("boxLon"));
    EXPECT_FALSE(Marker_HandleEvent(s, U("SELECT_MARKER")));
    EXPECT_EQ(prompts.size(), 2);
}

TEST_F(MapMarkersTest, EventsAreDroppedWhileBusy) {
    openFrom(U("SI_T01"));
    s.busy = true;
    pageReports("T1");
    doc_onclick(s);
    EXPECT_EQ(page.fields.value(U("boxID")), U("T1"));
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(MapMarkersTest, AnEmptyListHandsBackZeros) {
    openFrom(U("SI_02"));
    s.list.SetMaxRows(0);
    Caller_ReturnLatLon(s);
    EXPECT_EQ(log->calls, QStringList{U("coords 0 0")});
}

} // namespace
