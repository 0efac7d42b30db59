// The map services' client against a loopback server: what is sent, how each answer is classified, the
// status messages, the pacing between requests and the bounded wait for an answer.
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "maps/Geocoding.h"
#include "maps/MapServices.h"
#include "support/LoopbackHttp.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

// Points the client at a server on the same machine through the MapServer setting, and records
// pauses instead of making them. A test can thus check the request and the pacing after it without
// waiting.
class MapServicesTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        WriteIni(U("WebServers"), U("MapServer"), QString(), server.base());
        SetMapPacer({[this](int ms) { pauses << QStringLiteral("sleep %1").arg(ms); },
                     [this] { pauses << QStringLiteral("pump"); }});
    }
    // Puts back what outlives the fixture; the timeout because one test lowers it to 300 ms.
    void TearDown() override {
        SetMapPacer({});
        SetMapRequestTimeoutMs(20000);
        TestEnv::TearDown();
    }
    // Every request answers `body`.
    void answerAll(const QByteArray &body, int status = 200) {
        // The hook runs later, when a request comes in, so it holds copies of body and status. It
        // stays in force until the next call replaces it.
        server.setHook([body, status](const LoopbackHttp::Request &) {
            return std::optional<LoopbackHttp::Answer>(LoopbackHttp::Answer{status, body});
        });
    }

    LoopbackHttp server;
    QStringList pauses;
};

// Two numbers around a comma give OK, the exact error text gives a request error, and the other
// answers here, an HTTP error included, give ZERO_RESULTS. Without OK both coordinates are the
// text 0, not empty.
TEST_F(MapServicesTest, GeocodingAnswersAreClassifiedAndMapped) {
    const struct {
        QByteArray body;
        int http;
        const char *status, *lat, *lon;
    } cases[] = {
        {"35.681382,139.766084", 200, "OK", "35.681382", "139.766084"},
        // Only the whole answer is trimmed.
        {"  35.681382 , 139.766084\r\n", 200, "OK", "35.681382 ", " 139.766084"},
        {"address error", 200, "リクエストエラー", "0", "0"},
        // The error is that text exactly; the page's line break after it does not count, a blank does.
        {"address error\r\n", 200, "リクエストエラー", "0", "0"},
        {"address error ", 200, "ZERO_RESULTS", "0", "0"},
        {" address error", 200, "ZERO_RESULTS", "0", "0"},
        {"Address error", 200, "ZERO_RESULTS", "0", "0"},
        {"35.681382 139.766084", 200, "ZERO_RESULTS", "0", "0"},
        {"35.6,abc", 200, "ZERO_RESULTS", "0", "0"},
        {"", 200, "ZERO_RESULTS", "0", "0"},
        {"35.681382,139.766084", 500, "ZERO_RESULTS", "0", "0"}, // an error page is no answer
        // The answer is the body's text: no byte-order mark, no markup.
        {"\xEF\xBB\xBF"
         "35.681382,139.766084\r\n",
         200, "OK", "35.681382", "139.766084"},
        {"<html><head><title>t</title></head><body>35.681382,139.766084</body></html>", 200, "OK", "35.681382",
         "139.766084"},
        {"\xEF\xBB\xBF<html><body>\r\naddress error\r\n</body></html>", 200, "リクエストエラー", "0", "0"},
    };
    for (const auto &c : cases) {
        answerAll(c.body, c.http);
        // Seeded with x so that an output the call leaves alone is noticed.
        QString lat = U("x"), lon = U("x"), status = U("x");
        // True even for an error page: the status, not the return value, says whether an address
        // was found.
        EXPECT_TRUE(Map_AddressToLatLon(U("東京都千代田区丸の内１"), lat, lon, status)) << c.body.constData();
        EXPECT_EQ(status, U(c.status)) << c.body.constData();
        EXPECT_EQ(lat, U(c.lat)) << c.body.constData();
        EXPECT_EQ(lon, U(c.lon)) << c.body.constData();
    }
    EXPECT_TRUE(pauses.isEmpty()); // the wrapper itself does not pace
}

TEST_F(MapServicesTest, TheTrimmedAddressIsSentWholeUnderTheGeocodingPath) {
    answerAll("35,139");
    QString lat, lon, status;
    Map_AddressToLatLon(U("  東京都港区1-2 3&4#5 "), lat, lon, status);
    ASSERT_EQ(server.log().size(), 1);
    // target is the decoded form and rawTarget the text as sent. Unescaped, the & would begin
    // another parameter and the # a fragment, so the address would end at the 3.
    EXPECT_EQ(server.log()[0].target, U("/~jirei/ZENRIN/index.php?add=東京都港区1-2 3&4#5"));
    // Characters that would end the query value travel escaped.
    EXPECT_TRUE(server.log()[0].rawTarget.contains("%264%235"));
}

// The first three words pass through unchanged, and an empty word counts as a server error just
// like UNKNOWN_ERROR.
TEST_F(MapServicesTest, StatusWordsBecomeTheUsersMessages) {
    const struct {
        const char *word, *message;
    } cases[] = {{"OK", "OK"},
                 {"ZERO_RESULTS", "ZERO_RESULTS"},
                 {"OVER_QUERY_LIMIT", "OVER_QUERY_LIMIT"},
                 {"REQUEST_DENIED", "ジオコーダの利用が許可されていない"},
                 {"INVALID_REQUEST", "リクエストエラー"},
                 {"UNKNOWN_ERROR", "サーバエラー"},
                 {"", "サーバエラー"}};
    for (const auto &c : cases)
        EXPECT_EQ(Map_StatusMessage(U(c.word)), U(c.message)) << c.word;
}

// An empty server setting stops each of these calls before it connects: they return false, and
// neither a request nor a pause is recorded.
TEST_F(MapServicesTest, WithoutAMapServerNothingIsSent) {
    WriteIni(U("WebServers"), U("MapServer"), QString(), QString());
    QString lat, lon, status;
    EXPECT_FALSE(Map_AddressToLatLon(U("東京都"), lat, lon, status));
    EXPECT_EQ(status, Map_NoServerStatus());
    double straight = 1, road = 1;
    EXPECT_FALSE(Map_GetRouteDistance(Map_DistanceRequest(35, 139, 35.1, 139.1, {}), straight, road, status));
    QList<NearPoint> points;
    EXPECT_FALSE(Map_SearchNear(0, U("lon=1"), status, points));
    EXPECT_FALSE(Map_Geocode(U("東京都"), lat, lon, status));
    EXPECT_TRUE(lat.isEmpty() && lon.isEmpty());
    EXPECT_TRUE(server.log().isEmpty());
    EXPECT_TRUE(pauses.isEmpty());
}

TEST_F(MapServicesTest, AServerThatNeverAnswersEndsWithinTheTimeoutAsNotFound) {
    // The limit holds for one request. Two requests that run into it take about 600 ms, while
    // waiting for the second answer at 2000 ms would break the bound of 1500 ms set for both
    // together.
    SetMapRequestTimeoutMs(300);
    server.setFallback({200, "", 0, LoopbackHttp::Mode::Silent});
    QElapsedTimer clock;
    clock.start();
    QString lat, lon, status;
    EXPECT_TRUE(Map_AddressToLatLon(U("東京都"), lat, lon, status));
    EXPECT_EQ(status, U("ZERO_RESULTS"));
    EXPECT_EQ(lat, U("0"));
    // A slow answer that comes after the limit counts the same.
    server.setFallback({200, "35,139", 2000, LoopbackHttp::Mode::Answer});
    EXPECT_TRUE(Map_AddressToLatLon(U("東京都"), lat, lon, status));
    EXPECT_EQ(status, U("ZERO_RESULTS"));
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST_F(MapServicesTest, PacingFollowsTheStatus) {
    const auto paced = [this](const char *status) {
        pauses.clear();
        // The status alone picks the pause: a short sleep after success, nothing after no result,
        // and one pump after a server error.
        Map_PaceAfter(U(status));
        return pauses;
    };
    EXPECT_EQ(paced("OK"), QStringList{U("sleep 100")});
    EXPECT_TRUE(paced("ZERO_RESULTS").isEmpty());
    QStringList over;
    // 31 rounds of 200 ms make 6.2 seconds, with a pump after each sleep.
    for (int i = 0; i < 31; ++i)
        over << U("sleep 200") << U("pump");
    EXPECT_EQ(paced("OVER_QUERY_LIMIT"), over);
    EXPECT_EQ(paced("サーバエラー"), QStringList{U("pump")});
}

// Map_Geocode adds pacing and a range check to the plain request. The answer 51.5,-0.12 is well
// formed and therefore paced like a success, but lies outside the box and is handed over as 0 and
// 0.
TEST_F(MapServicesTest, GeocodeForOtherScreensIsPacedAndBoxed) {
    const struct {
        QByteArray body;
        const char *lat, *lon;
        QStringList pauses;
    } cases[] = {
        {"35.681382,139.766084", "35.681382", "139.766084", {U("sleep 100")}},
        {"not found", "0", "0", {}},                      // final: no second request
        {"51.5,-0.12", "0", "0", {U("sleep 100")}},       // outside Japan's box
        {"address error", "0", "0", {U("pump")}},
    };
    for (const auto &c : cases) {
        answerAll(c.body);
        // Cleared for each case, so the later count of 1 shows that no answer leads to a second
        // request.
        server.clearLog();
        pauses.clear();
        QString lat, lon, status;
        EXPECT_TRUE(Map_Geocode(U("東京都千代田区"), lat, lon, status)) << c.body.constData();
        EXPECT_EQ(lat, U(c.lat)) << c.body.constData();
        EXPECT_EQ(lon, U(c.lon)) << c.body.constData();
        EXPECT_EQ(pauses, c.pauses) << c.body.constData();
        EXPECT_EQ(server.log().size(), 1) << c.body.constData();
    }
    // No page at all is a failed call: nothing for the caller to store.
    answerAll("35.5,139.5", 404);
    pauses.clear();
    QString lat = U("x"), lon = U("x"), status;
    // Differs from Map_AddressToLatLon, which turned an HTTP error into ZERO_RESULTS with zeros
    // and returned true. Empty coordinates and false keep a failed call apart from an address that
    // was not found.
    EXPECT_FALSE(Map_Geocode(U("東京都千代田区"), lat, lon, status));
    EXPECT_TRUE(lat.isEmpty() && lon.isEmpty());
    EXPECT_EQ(status, U("サーバエラー"));
    EXPECT_EQ(pauses, QStringList{U("pump")});
    server.clearLog();
    // Nothing but blanks is refused before a request is made, so the log stays empty.
    EXPECT_FALSE(Map_Geocode(U("   "), lat, lon, status));
    EXPECT_TRUE(lat.isEmpty() && lon.isEmpty() && server.log().isEmpty());
}

TEST_F(MapServicesTest, RoadDistanceAnswers) {
    const struct {
        QByteArray body;
        const char *status;
        double straight, road;
    } cases[] = {
        {"1234.5,1530", "OK", 1234.5, 1530},
        {"12m,abc", "OK", 12, 0}, // leading numbers
        {"1,234.5,1530", "OK", 1, 234.5}, // split at the first comma; the next one ends the road distance
        {"address error", "リクエストエラー", 0, 0},
        {"address error ", "ZERO_RESULTS", 0, 0},
        {"1234.5", "ZERO_RESULTS", 0, 0},
    };
    // The arguments go latitude first, while the text built from them puts lon before lat. The
    // empty options give a walking route with psc=0.
    const QString request = Map_DistanceRequest(35.681382, 139.766084, 35.1, 139.1, {});
    for (const auto &c : cases) {
        answerAll(c.body);
        // Starts at -1 because 0 is a genuine outcome here, for a part without a number as well as
        // for a failed request.
        double straight = -1, road = -1;
        QString status;
        EXPECT_TRUE(Map_GetRouteDistance(request, straight, road, status));
        EXPECT_EQ(status, U(c.status)) << c.body.constData();
        EXPECT_EQ(straight, c.straight) << c.body.constData();
        EXPECT_EQ(road, c.road) << c.body.constData();
    }
    EXPECT_EQ(server.log().last().target,
              U("/~jirei/ZENRIN_DISTANCE/index.php?zoomLv=12&lon1=139.7660840&lat1=35.6813820&lon2=139.1000000"
                "&lat2=35.1000000&jpnflg=0&rtype=walk&psc=0"));
    pauses.clear();
    double straight, road;
    answerAll("1,2");
    // Makes the same request and then the pause for its status, but does not hand the status to
    // the caller.
    EXPECT_TRUE(Map_GetRouteDistanceWait(request, straight, road));
    EXPECT_EQ(pauses, QStringList{U("sleep 100")});
}

TEST_F(MapServicesTest, NearPointsAreSplitIntoRecordsOfTheirKind) {
    // A bus stop takes five values: name, latitude, longitude, straight and road distance, so
    // these ten make two points. A number is read as far as it goes: 35.2x gives 35.2.
    answerAll(U("東口,35.1,139.1,40,1234,西口,35.2x,139.2,60,75").toUtf8());
    QString status;
    QList<NearPoint> points;
    EXPECT_TRUE(Map_SearchNear(1, U("lon=139&lat=35"), status, points));
    EXPECT_EQ(status, U("OK"));
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].kind, U("バス停"));
    EXPECT_EQ(points[0].name, U("東口"));
    EXPECT_EQ(points[0].straight, 40);
    EXPECT_EQ(points[0].road, 1200); // two significant digits
    EXPECT_EQ(points[1].latitude, 35.2);
    EXPECT_EQ(points[1].straight, 60);
    // 75 already has two digits and still goes to the nearest ten.
    EXPECT_EQ(points[1].road, 80);
    EXPECT_EQ(server.log().last().target, U("/~jirei/ZENRIN_BUSSTOP/index.php?lon=139&lat=35"));

    // Nine values hold one whole record of five and four left over, yet no point is given. The
    // list still held two points from the call before, so it must be emptied as well.
    answerAll("a,b,c,d,e,f,g,h,i");
    EXPECT_TRUE(Map_SearchNear(1, U("q"), status, points));
    EXPECT_EQ(status, U("ZERO_RESULTS"));
    EXPECT_TRUE(points.isEmpty());

    // A station takes eight values. The third holds the name with its line in parentheses,
    // followed by address, latitude, longitude and the two distances; a name without a parenthesis
    // leaves the line empty.
    answerAll(U("x,y,東京（ＪＲ山手線）,千代田区,35.68,139.76,100,200,"
                "x,y,新 宿(JR中央線,新宿区,bad,139.70,30,40,"
                "x,y,品川,港区,35.62,139.74,0,0")
                  .toUtf8());
    EXPECT_TRUE(Map_SearchNear(0, U("q"), status, points));
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].kind, U("駅"));
    EXPECT_EQ(points[0].name, U("東京"));
    EXPECT_EQ(points[0].line, U("ＪＲ山手線"));
    EXPECT_EQ(points[0].address, U("千代田区"));
    EXPECT_EQ(points[1].name, U("新宿")); // widened, full-width blanks dropped, no closing parenthesis
    EXPECT_EQ(points[1].line, U("ＪＲ中央線"));
    EXPECT_EQ(points[1].latitude, 0); // a field that does not convert keeps its default
    EXPECT_EQ(points[2].name, U("品川"));
    EXPECT_TRUE(points[2].line.isEmpty());
    EXPECT_EQ(server.log().last().target, U("/~jirei/ZENRIN_LANDMARK/index.php?q"));

    // For a facility the eight places are read differently: the first gives the kind, the second
    // the line field and the third the name by itself.
    answerAll(U("郵便局,本局,丸の内郵便局,千代田区,35.68,139.76,10,20").toUtf8());
    EXPECT_TRUE(Map_SearchNear(2, U("q"), status, points));
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0].kind, U("郵便局"));
    EXPECT_EQ(points[0].line, U("本局"));
    EXPECT_EQ(points[0].name, U("丸の内郵便局"));

    answerAll("address error");
    EXPECT_TRUE(Map_SearchNear(0, U("q"), status, points));
    EXPECT_EQ(status, U("リクエストエラー"));
    pauses.clear();
    EXPECT_TRUE(Map_SearchNearWait(0, U("q"), points));
    // The pump shows that the request error decided the pause, although this variant does not
    // return the status.
    EXPECT_EQ(pauses, QStringList{U("pump")});
}

TEST_F(MapServicesTest, RequestTextsCarrySevenDecimalsAndTheirKeys) {
    MapRouteOptions car;
    car.byCar = true;
    car.noTollRoads = true;
    car.dtf = 1;
    car.preferStraight = true;
    // noTollRoads is sent reversed: true becomes chg=0 and false chg=1, while preferStraight keeps
    // its sense in str.
    EXPECT_EQ(Map_RouteKeys(car), U("&rtype=car&chg=0&dtf=1&str=1"));
    car.noTollRoads = false;
    car.preferStraight = false;
    EXPECT_EQ(Map_RouteKeys(car), U("&rtype=car&chg=1&dtf=1&str=0"));
    MapRouteOptions walk;
    walk.psc = 5;
    // On foot psc is sent in place of the car keys. The radius 500.4 goes out as the whole number
    // 500, and the keys handed in come last.
    EXPECT_EQ(Map_SearchQuery(35.681382, -0.12, 500.4, walk, QString::fromLatin1(kMapStationKeys)),
              U("lon=-0.1200000&lat=35.6813820&jpnflg=0&radius=500&rtype=walk&psc=5&gmcd=00110&gcd=00260"));
    // Rounded, not cut: the eighth decimal of 139.76608449 is 9, so the seventh goes from 4 to 5.
    EXPECT_EQ(Map_Fixed7(139.76608449), U("139.7660845"));
    EXPECT_EQ(Map_BusStopKeys(13), U("&prefno=13"));
    // A choice that names two kinds of school sends both gcd values in one list; a name without
    // keys gives an empty text.
    EXPECT_EQ(Map_FacilityKeys(U("小学校・中学校")), U("&gmcd=00250&gcd=00160,00150"));
    EXPECT_EQ(Map_FacilityKeys(U("高速ＩＣ")), U("&gmcd=00110&gcd=00220"));
    EXPECT_TRUE(Map_FacilityKeys(U("病院")).isEmpty());
}

TEST_F(MapServicesTest, ClearPointEmptiesEveryField) {
    // Each field starts non-empty or non-zero, so one that the clearing leaves out shows up.
    NearPoint p{U("駅"), U("線"), U("名"), U("所"), 1, 2, 3, 4};
    Map_ClearPoint(p);
    EXPECT_TRUE(p.kind.isEmpty() && p.line.isEmpty() && p.name.isEmpty() && p.address.isEmpty());
    EXPECT_TRUE(p.latitude == 0 && p.longitude == 0 && p.straight == 0 && p.road == 0);
}

} // namespace
} // namespace doza::test
