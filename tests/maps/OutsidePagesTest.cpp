#include <QUrl>
#include <gtest/gtest.h>

#include "MapCommandsTestSupport.h"
#include "common/ShellOps.h"
#include "maps/MapCommands.h"
#include "maps/MapJs.h"
#include "maps/OutsidePages.h"
#include "platform/ini/PrivateProfile.h"

using namespace doza;

namespace {

QString u8(const char *s) {
    return QString::fromUtf8(s);
}

class OutsidePagesTest : public test::MapSessionTest {
protected:
    void SetUp() override {
        MapSessionTest::SetUp();
        m_previous = SetUrlOpener([this](const QUrl &url) {
            opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
        site(u8("RouteMap"), u8("https://webmap.test/maps"));
        site(u8("MapServer"), u8("https://mapserver.test"));
        site(u8("MakerServer"), u8("http://maker.test/"));
        site(u8("MapAttribution"), u8("https://mapdata.test"));
    }
    void TearDown() override {
        SetUrlOpener(m_previous);
        MapSessionTest::TearDown();
    }
    void site(const QString &key, const QString &value) {
        WritePrivateProfileString(u8("WebServers"), key, value, path(u8("Vovov.ini")));
    }
    // A list row with the place parts and coordinates, made the active row.
    void activeRow(const char *lat, const char *lon) {
        const int r = addRow(kLayerTransaction, u8("T1"), u8(lat), u8(lon));
        SetGridText(s.list, r, MapCol::kPrefName, u8("東京都"));
        SetGridText(s.list, r, MapCol::kCityName, u8("千代田区"));
        SetGridText(s.list, r, MapCol::kHousing, u8("丸の内"));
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
        {"35.681382", "139.766084", "", "", "", u8("https://webmap.test/maps?hl=ja&q=35.681382,+139.766084")},
        {"", "", "東京都", "千代田区", "丸の内",
         u8("https://webmap.test/maps?hl=ja&q=") + u8(kEncodedPlace) + u8(kTail)},
        {"35.681382", "", "東京都", "千代田区", "丸の内",
         u8("https://webmap.test/maps?hl=ja&q=") + u8(kEncodedPlace) + u8(kTail)},
        {"", "139.7", "", "", "", QString()},
        // A stray text in a coordinate stays inside the query.
        {"35#x", "139&y=1", "", "", "", u8("https://webmap.test/maps?hl=ja&q=35%23x,+139%26y%3D1")},
    };
    for (const auto &c : cases) {
        opened.clear();
        const bool ok = PointMap_OpenWebMap(u8(c.lat), u8(c.lon), u8(c.pref), u8(c.city), u8(c.address));
        EXPECT_EQ(ok, !c.url.isEmpty()) << c.lat << c.lon;
        EXPECT_EQ(opened, c.url.isEmpty() ? QStringList{} : QStringList{c.url}) << c.lat << c.lon;
    }
}

TEST_F(OutsidePagesTest, DirectionsRunFromTheTargetUnlessReversed) {
    EXPECT_TRUE(OpenRouteInBrowser(u8("35.1"), u8("139.1"), u8("35.2"), u8("139.2"), false));
    EXPECT_TRUE(OpenRouteInBrowser(u8("35.1"), u8("139.1"), u8("35.2"), u8("139.2"), true));
    EXPECT_EQ(opened, (QStringList{u8("https://webmap.test/maps?ie=UTF8&f=d&dirflg=t&saddr=35.1,139.1&daddr=35.2,139.2"),
                                   u8("https://webmap.test/maps?ie=UTF8&f=d&dirflg=t&saddr=35.2,139.2&daddr=35.1,139.1")}));
}

TEST_F(OutsidePagesTest, TheMapWindowOpensTheActiveRowsPlace) {
    activeRow("35.5", "139.5");
    EXPECT_TRUE(fssToolBarsToolClick(s, u8("ID_Google")));
    EXPECT_TRUE(fssToolBarsToolClick(s, u8("ID_Kokudo")));
    SetGridText(s.list, 1, MapCol::kLon, QString());
    EXPECT_TRUE(fssToolBarsToolClick(s, u8("ID_Google")));
    EXPECT_TRUE(fssToolBarsToolClick(s, u8("ID_Kokudo")));
    EXPECT_EQ(opened, (QStringList{u8("https://webmap.test/maps?hl=ja&q=35.5,+139.5"),
                                   u8("https://mapserver.test/vormap/map.php?lat=35.5&lon=139.5"),
                                   u8("https://webmap.test/maps?hl=ja&q=") + u8(kEncodedPlace) + u8(kTail),
                                   u8("https://mapserver.test/vormap/map.php?lat=") + u8(kEncodedPlace) + u8(kTail)}));
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(OutsidePagesTest, FixedPagesAndMissingSites) {
    EXPECT_TRUE(fssToolBarsToolClick(s, u8("ID_ゼンリン地図")));
    EXPECT_TRUE(fssToolBarsToolClick(s, u8("ID_OpenStreetMapについて")));
    EXPECT_EQ(opened, (QStringList{u8("http://maker.test/~vestrel/ZENRIN/point_sample.html"),
                                   u8("https://mapdata.test/copyright/")}));
    // No row active: nothing opens; no map server: the user is told.
    opened.clear();
    EXPECT_TRUE(fssToolBarsToolClick(s, u8("ID_Google")));
    site(u8("MapServer"), QString());
    activeRow("35.5", "139.5");
    EXPECT_TRUE(fssToolBarsToolClick(s, u8("ID_Kokudo")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompts, QStringList{u8("地図サーバーが設定されていません。")});
}

} // namespace
