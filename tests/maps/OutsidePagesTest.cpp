#include <QUrl>
#include <gtest/gtest.h>

#include "MapCommandsTestSupport.h"
#include "common/ShellOps.h"
#include "maps/MapCommands.h"
#include "maps/MapJs.h"
#include "maps/OutsidePages.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class OutsidePagesTest : public test::MapSessionTest {
protected:
    void SetUp() override {
        MapSessionTest::SetUp();
        m_previous = SetUrlOpener([this](const QUrl &url) {
            opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
        site(U("RouteMap"), U("https://webmap.test/maps"));
        site(U("MapServer"), U("https://mapserver.test"));
        site(U("MakerServer"), U("http://maker.test/"));
        site(U("MapAttribution"), U("https://mapdata.test"));
    }
    void TearDown() override {
        SetUrlOpener(m_previous);
        MapSessionTest::TearDown();
    }
    void site(const QString &key, const QString &value) {
        WritePrivateProfileString(U("WebServers"), key, value, path(U("Vovov.ini")));
    }
    // A list row with the place parts and coordinates, made the active row.
    void activeRow(const char *lat, const char *lon) {
        const int r = addRow(kLayerTransaction, U("T1"), U(lat), U(lon));
        SetGridText(s.list, r, MapCol::kPrefName, U("東京都"));
        SetGridText(s.list, r, MapCol::kCityName, U("千代田区"));
        SetGridText(s.list, r, MapCol::kHousing, U("丸の内"));
        s.list.SetActiveCell(1, r);
    }

    QStringList opened;

private:
    UrlOpener m_previous;
};

const char *kEncodedPlace = "%E6%9D%B1%E4%BA%AC%E9%83%BD%E5%8D%83%E4%BB%A3%E7%94%B0%E5%8C%BA%E4%B8%B8%E3%81%AE%E5%86%85";
const char *kTail = "&lr=lang_ja&um=1&ie=UTF-8&sa=N&tab=wl&z=20";

TEST_F(OutsidePagesTest, TheSearchPageTakesCoordinatesElseTheEncodedAddress) {
    const struct {
        const char *lat, *lon, *pref, *city, *address;
        QString url; // empty: nothing opens
    } cases[] = {
        {"35.681382", "139.766084", "", "", "", U("https://webmap.test/maps?hl=ja&q=35.681382,+139.766084")},
        {"", "", "東京都", "千代田区", "丸の内",
         U("https://webmap.test/maps?hl=ja&q=") + U(kEncodedPlace) + U(kTail)},
        {"35.681382", "", "東京都", "千代田区", "丸の内",
         U("https://webmap.test/maps?hl=ja&q=") + U(kEncodedPlace) + U(kTail)},
        {"", "139.7", "", "", "", QString()},
        // A stray text in a coordinate stays inside the query.
        {"35#x", "139&y=1", "", "", "", U("https://webmap.test/maps?hl=ja&q=35%23x,+139%26y%3D1")},
    };
    for (const auto &c : cases) {
        opened.clear();
        const bool ok = PointMap_OpenWebMap(U(c.lat), U(c.lon), U(c.pref), U(c.city), U(c.address));
        EXPECT_EQ(ok, !c.url.isEmpty()) << c.lat << c.lon;
        EXPECT_EQ(opened, c.url.isEmpty() ? QStringList{} : QStringList{c.url}) << c.lat << c.lon;
    }
}

TEST_F(OutsidePagesTest, DirectionsRunFromTheTargetUnlessReversed) {
    EXPECT_TRUE(OpenRouteInBrowser(U("35.1"), U("139.1"), U("35.2"), U("139.2"), false));
    EXPECT_TRUE(OpenRouteInBrowser(U("35.1"), U("139.1"), U("35.2"), U("139.2"), true));
    EXPECT_EQ(opened, (QStringList{U("https://webmap.test/maps?ie=UTF8&f=d&dirflg=t&saddr=35.1,139.1&daddr=35.2,139.2"),
                                   U("https://webmap.test/maps?ie=UTF8&f=d&dirflg=t&saddr=35.2,139.2&daddr=35.1,139.1")}));
}

TEST_F(OutsidePagesTest, TheMapWindowOpensTheActiveRowsPlace) {
    activeRow("35.5", "139.5");
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_Google")));
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_Kokudo")));
    SetGridText(s.list, 1, MapCol::kLon, QString());
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_Google")));
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_Kokudo")));
    EXPECT_EQ(opened, (QStringList{U("https://webmap.test/maps?hl=ja&q=35.5,+139.5"),
                                   U("https://mapserver.test/vormap/map.php?lat=35.5&lon=139.5"),
                                   U("https://webmap.test/maps?hl=ja&q=") + U(kEncodedPlace) + U(kTail),
                                   U("https://mapserver.test/vormap/map.php?lat=") + U(kEncodedPlace) + U(kTail)}));
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(OutsidePagesTest, FixedPagesAndMissingSites) {
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_ゼンリン地図")));
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_OpenStreetMapについて")));
    EXPECT_EQ(opened, (QStringList{U("http://maker.test/~vestrel/ZENRIN/point_sample.html"),
                                   U("https://mapdata.test/copyright/")}));
    // No row active: nothing opens; no map server: the user is told.
    opened.clear();
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_Google")));
    site(U("MapServer"), QString());
    activeRow("35.5", "139.5");
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_Kokudo")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompts, QStringList{U("地図サーバーが設定されていません。")});
}

} // namespace
