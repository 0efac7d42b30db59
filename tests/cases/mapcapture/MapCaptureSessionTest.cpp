// The capture point of the map capture windows: loading from the case cards and the search form, geocoding
// with its write-back, the layer files and the saved positions, the marker events and the captured images.
#include <QImage>
#include <QUrl>
#include <gtest/gtest.h>

#include "cases/mapcapture/MapCaptureCommands.h"
#include "cases/mapcapture/MapCaptureFixture.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "maps/FakeMapPage.h"
#include "maps/Geocoding.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapListRows.h"
#include "maps/MapWindowFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"

namespace doza::test {
namespace {

// Drives the capture functions directly on a session, with no window. A test that needs the page
// hooks up the recording one itself; the others leave c.map.page alone. The helpers look at row 1,
// the single point a session carries.
class MapCaptureSessionTest : public MapCaptureFixture {
protected:
    QString listText(int col) const { return GetGridText(c.map.list, 1, col); }
    QString propValue(int item) const { return GetGridText(c.map.prop, item, MapPropCol::kValue); }
    QString layerText(const QString &relative) const { return QString::fromUtf8(readFile(relative)); }

    MapCaptureSession c;
    FakeMapPage page;
};

TEST_F(MapCaptureSessionTest, CasePointsComeFromEachKindOfCard) {
    // A second key of 0 is left out of the marker id, giving "A", while 3 gives "R-3". The lot is
    // appended to the place: 島内５番 and の２ become 島内５番の２.
    addSale(U("A"), 0, U("島内５番"), U("の２"), U("島内1-2"), {{3, 25, 36.2}, {3, 24, 137.9}});
    exec(JireiDB_Path(U("S05.MDB")), U("INSERT INTO 賃貸事例１ (管理１, 管理２, 所在地番, 住居表示) VALUES ('R', 3, '中央５', '中央1-1')"));
    addValues(JireiDB_Path(U("S05.MDB")), U("賃貸事例２"), U("R"), 3, {{3, 25, 36.3}});
    exec(JireiDB_Path(U("Z01.MDB")), U("INSERT INTO 造成１ (管理１, 管理２, 所在地番) VALUES ('Z', 1, '寿台')"));
    // With no values given, only the prefecture and municipality rows are written, so this card
    // has no coordinates at all.
    addValues(JireiDB_Path(U("Z01.MDB")), U("造成２"), U("Z"), 1, {});
    struct Case {
        const char *fid, *fnm1, *fnm2, *k1;
        double k2;
        const char *id, *location, *housing, *lat, *lon, *placeItem;
    } cases[] = {
        {"SI_T01.MDB", "取引宅地１", "取引宅地２", "A", 0, "A", "島内５番の２", "島内1-2", "36.2", "137.9",
         "松本市島内５番の２"},
        // Only a latitude: kept, and the point then counts as placed.
        {"SI_S05.MDB", "賃貸事例１", "賃貸事例２", "R", 3, "R-3", "中央５", "中央1-1", "36.3", "", "松本市"},
        {"SI_Z01.MDB", "造成１", "造成２", "Z", 1, "Z-1", "寿台", "", "", "", "松本市"},
    };
    for (const Case &k : cases) {
        MapCaptureSession s;
        s.map.caller = U("KAN_MAP");
        s.fid = U(k.fid);
        s.fnm1 = U(k.fnm1);
        s.fnm2 = U(k.fnm2);
        s.kanri1 = U(k.k1);
        s.kanri2 = k.k2;
        s.map.page = &page;
        ASSERT_TRUE(Capture_LoadPoint(s)) << k.fid;
        ASSERT_EQ(s.map.list.MaxRows(), 1) << k.fid;
        // All three kinds of card share the layer 取引事例, whichever database they come from.
        EXPECT_EQ(GetGridText(s.map.list, 1, MapCol::kLayer), U("取引事例"));
        EXPECT_EQ(Capture_MarkerId(s, 1), U(k.id)) << k.fid;
        EXPECT_EQ(GetGridText(s.map.list, 1, MapCol::kLocation), U(k.location)) << k.fid;
        EXPECT_EQ(GetGridText(s.map.list, 1, MapCol::kHousing), U(k.housing)) << k.fid;
        EXPECT_EQ(GetGridText(s.map.list, 1, MapCol::kLat), U(k.lat)) << k.fid;
        EXPECT_EQ(GetGridText(s.map.list, 1, MapCol::kLon), U(k.lon)) << k.fid;
        EXPECT_EQ(GetGridText(s.map.list, 1, MapCol::kPrefName), U("長野県"));
        ASSERT_TRUE(Capture_ShowProperties(s, 1));
        EXPECT_EQ(s.map.prop.MaxRows(), 36);
        // Row 4 joins the municipality and the location for the transaction card; the rental and
        // development cards show the municipality alone.
        EXPECT_EQ(GetGridText(s.map.prop, 4, MapPropCol::kValue), U(k.placeItem)) << k.fid;
    }

    // A case that is not there, or a missing database, leaves the list empty without a message.
    MsgBoxResponder boxes;
    openSale(c, U("nobody"), 1);
    EXPECT_TRUE(Capture_LoadPoint(c));
    EXPECT_EQ(c.map.list.MaxRows(), 0);
    // No database of this name was created by the fixture.
    c.fid = U("SI_T02.MDB");
    EXPECT_TRUE(Capture_LoadPoint(c));
    EXPECT_EQ(c.map.list.MaxRows(), 0);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(MapCaptureSessionTest, TheSearchPointIsTakenFromAndGivenBackToItsForm) {
    c.map.caller = U("frmPointMap1");
    // Address, prefecture, municipality, latitude and longitude. The latitude of 0 means no value
    // and shows as an empty cell, while the longitude is taken over on its own.
    c.readSearch = [] { return CaptureSearchInputs{U("松本市島内５番"), 20, 202, 0, 137.5}; };
    QList<std::pair<double, double>> given;
    c.writeSearch = [&](double lat, double lon) { given.append({lat, lon}); };
    ASSERT_TRUE(Capture_LoadPoint(c));
    EXPECT_EQ(listText(MapCol::kLayer), U("最寄検索"));
    EXPECT_EQ(Capture_MarkerId(c, 1), QString());
    EXPECT_EQ(listText(MapCol::kLat), QString());
    EXPECT_EQ(listText(MapCol::kLon), U("137.5"));
    c.map.page = &page;
    ASSERT_TRUE(Capture_ShowProperties(c, 1));
    // A search point has a property list of its own with 7 rows, against 36 for a case.
    EXPECT_EQ(c.map.prop.MaxRows(), 7);
    EXPECT_EQ(GetGridText(c.map.prop, 3, MapPropCol::kCaption), U("用途地域"));

    // A marker move with an empty id finds the search point; the position is rounded to 10 decimals.
    page.fields[U("boxID")] = U("  ");
    page.fields[U("boxLat")] = U("35.12345678901");
    page.fields[U("boxLon")] = U("137.00000000005");
    page.selectEvt[1].checked = true;
    ASSERT_TRUE(Capture_MarkerEvent(c, true));
    // The eleventh decimal decides: 35.12345678901 loses its last digit, and 137.00000000005 is
    // rounded up to 137.0000000001. The same rounded value goes into the result and back to the
    // form.
    EXPECT_DOUBLE_EQ(c.result.pu_lat, 35.123456789);
    EXPECT_DOUBLE_EQ(c.result.pu_lon, 137.0000000001);
    ASSERT_EQ(given.size(), 1);
    EXPECT_DOUBLE_EQ(given[0].first, 35.123456789);
    // Once handled, the event is taken off the page: the tick and the fields are cleared, and so
    // are the distance lines, which were measured from the old position.
    EXPECT_FALSE(page.selectEvt[1].checked);
    EXPECT_EQ(page.fields[U("boxLat")], QString());
    EXPECT_EQ(page.CallsOf(U("clearLayer('対象地までの距離')")).size(), 1);

    // Unticking a label item of a search point changes neither the file nor the page.
    const QByteArray before = readFile(U("Map/FrmMapDisp.ini"));
    page.calls.clear();
    // The click still counts as handled and returns true, although the label settings apply to
    // case points only.
    EXPECT_TRUE(Prop_CheckClick(c.map, MapPropCol::kShow, 3, 0));
    EXPECT_EQ(readFile(U("Map/FrmMapDisp.ini")), before);
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(MapCaptureSessionTest, GeocodingPlacesOnlyUnplacedPointsAndWritesExistingRowsBack) {
    // No longitude row: only the latitude row is written.
    addSale(U("A"), 7, U("島内５番"), QString(), QString(), {{3, 25, 0}});
    addSale(U("B"), 0, U("島内６番"), QString(), QString(), {{3, 25, 0}, {3, 24, 0}});
    addSale(U("C"), 0, U("島内７番"), QString(), QString(), {{3, 25, 36.1}});
    answer(U("長野県松本市島内５番"), "36.26,137.96");
    answer(U("長野県松本市島内６番"), "10.5,137.97"); // outside Japan's box in latitude

    openSale(c, U("A"), 7);
    ASSERT_TRUE(Capture_LoadPoint(c));
    ASSERT_TRUE(Capture_Geocode(c));
    EXPECT_DOUBLE_EQ(c.result.pu_lat, 36.26);
    EXPECT_DOUBLE_EQ(c.result.pu_lon, 137.96);
    // Geocoding updates rows and never inserts them: the longitude is known to the session and
    // stands in the result, but it does not appear in the table.
    EXPECT_EQ(saleValues(U("A"), 7), (QVariantList{25, 36.26}));
    // One request was made, with one pause of 100 ms.
    EXPECT_EQ(pauses, QStringList{U("sleep 100")});

    MapCaptureSession b;
    openSale(b, U("B"), 0);
    ASSERT_TRUE(Capture_LoadPoint(b));
    ASSERT_TRUE(Capture_Geocode(b));
    EXPECT_EQ(b.result.pu_lat, 0);
    // The two coordinates are judged separately: 10.5 is refused and the latitude stays 0, while
    // 137.97 is accepted and stored.
    EXPECT_EQ(saleValues(U("B"), 0), (QVariantList{24, 137.97, 25, 0.0}));

    // A point with a latitude only is not asked about.
    const auto asked = server.log().size();
    MapCaptureSession k;
    openSale(k, U("C"), 0);
    ASSERT_TRUE(Capture_LoadPoint(k));
    ASSERT_TRUE(Capture_Geocode(k));
    EXPECT_EQ(server.log().size(), asked);
    // Although no request was made, the known latitude is still handed to the result.
    EXPECT_DOUBLE_EQ(k.result.pu_lat, 36.1);
}

TEST_F(MapCaptureSessionTest, AnAddressTheServiceCannotPlaceIsAskedOnceMoreByLot) {
    addSale(U("A"), 1, U("島内５番"), QString(), U("島内1-2"), {{3, 25, 0}, {3, 24, 0}});
    openSale(c, U("A"), 1);
    ASSERT_TRUE(Capture_LoadPoint(c));
    ASSERT_TRUE(Capture_Geocode(c));
    // No answer was prepared, so both requests fail. The second one uses the lot address, and
    // after it the search ends with the cells empty and the rows still 0.
    ASSERT_EQ(server.log().size(), 2);
    EXPECT_TRUE(server.log()[1].target.endsWith(U("長野県松本市島内５番")));
    EXPECT_EQ(listText(MapCol::kLat), QString());
    EXPECT_EQ(saleValues(U("A"), 1), (QVariantList{24, 0.0, 25, 0.0}));
}

TEST_F(MapCaptureSessionTest, TheWorkLayerReplacesTheFolderAndASavedPositionComesBack) {
    addSale(U("A"), 12, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    writeFile(U("Map/Xml/old.xml"), "old");
    // Write protection must not save an old layer file from being cleared away, or the work folder
    // would keep layers of an earlier case.
    QFile::setPermissions(path(U("Map/Xml/old.xml")), QFileDevice::ReadOwner);
    openSale(c, U("A"), 12);
    ASSERT_TRUE(Capture_LoadPoint(c));
    const QString js = Capture_WriteWorkLayer(c);
    // The page gets a path relative to itself, with the Japanese file name percent-encoded.
    EXPECT_EQ(js, U("./Xml/") + EncodeUriComponent(U("_取引事例.xml")));
    EXPECT_FALSE(QFile::exists(path(U("Map/Xml/old.xml"))));
    const QString kml = layerText(U("Map/Xml/_取引事例.xml"));
    EXPECT_TRUE(kml.contains(U("<Placemark id=\"A-12\">"))) << kml.toStdString();
    EXPECT_TRUE(kml.contains(U("<href>./Image/キャプチャー.png</href>")));
    EXPECT_TRUE(kml.contains(U("<description>島内５番</description>")));
    // KML puts the longitude first, the reverse of the order in which the session and the server
    // give the pair.
    EXPECT_TRUE(kml.contains(U("<coordinates>137.9,36.2,0</coordinates>")));

    // Saving writes the case layer only; the next opening takes the saved position back.
    c.map.list.SetText(MapCol::kLat, 1, U("36.25"));
    c.map.list.SetText(MapCol::kLon, 1, U("137.95"));
    ASSERT_TRUE(Capture_SaveXml(c));
    EXPECT_TRUE(QFile::exists(path(U("Map/SaveXml/0001/_取引事例.xml"))));
    EXPECT_FALSE(QFile::exists(path(U("Map/SaveXml/0001/_対象地.xml"))));
    EXPECT_FALSE(QFile::exists(path(U("Map/SaveXml/0001/_最寄検索.xml"))));
    // A fresh session is needed, since the saved position is looked up while the point is being
    // loaded. The card itself still says 36.2 and 137.9.
    MapCaptureSession next;
    openSale(next, U("A"), 12);
    ASSERT_TRUE(Capture_LoadPoint(next));
    EXPECT_EQ(GetGridText(next.map.list, 1, MapCol::kLat), U("36.25"));
    EXPECT_EQ(GetGridText(next.map.list, 1, MapCol::kLon), U("137.95"));

    // A changed location makes the saved placemark stale.
    exec(JireiDB_Path(U("T01.MDB")), U("UPDATE 取引宅地１ SET 所在地番='島内６番'"));
    MapCaptureSession moved;
    openSale(moved, U("A"), 12);
    ASSERT_TRUE(Capture_LoadPoint(moved));
    EXPECT_EQ(GetGridText(moved.map.list, 1, MapCol::kLat), U("36.2"));

    // Without a longitude the layer has the style and an empty folder.
    c.map.list.SetText(MapCol::kLon, 1, QString());
    Capture_WriteWorkLayer(c);
    EXPECT_FALSE(layerText(U("Map/Xml/_取引事例.xml")).contains(U("<Placemark")));
}

TEST_F(MapCaptureSessionTest, LayerFilesCarryThePointsFeatureAlone) {
    // The map window's label settings do not reach the capture files, whatever they say.
    WriteIni(U("ToriJireiSetting"), U("TORI_VISIBLE_NO"), AddBackslash(WorkFolderPath()) + U("QvMapSetting.ini"), U("1"));
    addSale(U("A"), 12, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    openSale(c, U("A"), 12);
    ASSERT_TRUE(Capture_LoadPoint(c));
    Capture_WriteWorkLayer(c);
    const QString kml = layerText(U("Map/Xml/_取引事例.xml"));
    // One data element and no more, even though the setting above asks for an additional label.
    EXPECT_EQ(kml.count(U("<Data ")), 1) << kml.toStdString();
    // The value is a full-width space followed by the marker id.
    EXPECT_TRUE(kml.contains(U("<Data name=\"ID_Feature\">\r\n<displayName>Feature</displayName>\r\n<value>　A-12</value>")))
        << kml.toStdString();
    EXPECT_TRUE(kml.contains(U("<styleUrl>#SYM01_Symbol</styleUrl>")));
    // Compared to the letter, line ends included, so a change to the order or the spacing of the
    // written file shows up here.
    const QString head = U("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
                           "xmlns:gx=\"http://www.google.com/kml/ext/2.2\" xmlns:kml=\"http://www.opengis.net/kml/2.2\" "
                           "xmlns:atom=\"http://www.w3.org/2005/Atom\">\r\n<Document>\r\n<name>取引事例</name>\r\n"
                           "<description/>\r\n<Style id=\"SYM01_Symbol\">\r\n<scale>1.0</scale>\r\n<heading>0.0</heading>"
                           "\r\n<IconStyle>\r\n<Icon>\r\n<href>./Image/キャプチャー.png</href></Icon>\r\n<hotSpot x=\"0.5\" "
                           "y=\"0\" xunits=\"fraction\" yunits=\"fraction\"/></IconStyle></Style>\r\n<Folder>\r\n"
                           "<name>KMLレイヤー</name>\r\n<Placemark id=\"A-12\">\r\n<name>取引事例</name>");
    EXPECT_TRUE(kml.startsWith(head)) << kml.toStdString();
    EXPECT_TRUE(kml.contains(U("<Point>\r\n<coordinates>137.9,36.2,0</coordinates></Point>")));

    // A saved file that cannot be read is passed over: the card's position stands.
    writeFile(U("Map/SaveXml/0001/_取引事例.xml"), "<kml><Folder><Placemark id=\"A-12\">");
    MapCaptureSession again;
    openSale(again, U("A"), 12);
    ASSERT_TRUE(Capture_LoadPoint(again));
    EXPECT_EQ(GetGridText(again.map.list, 1, MapCol::kLat), U("36.2"));

    // A search point: an empty id, the full-width space alone as its value, and only its own saved file.
    MapCaptureSession s;
    s.map.caller = U("frmPointMap1");
    s.readSearch = [] { return CaptureSearchInputs{U("松本市島内５番"), 20, 202, 36.1, 137.5}; };
    ASSERT_TRUE(Capture_LoadPoint(s));
    // Saving twice must replace the file: the count below would be 2 if placemarks were added to
    // the earlier ones.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Capture_SaveXml(s));
    const QString saved = layerText(U("Map/SaveXml/0001/_最寄検索.xml"));
    EXPECT_EQ(saved.count(U("<Placemark ")), 1);
    EXPECT_TRUE(saved.contains(U("<Placemark id=\"\">"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(U("<value>　</value>")));
    EXPECT_EQ(saved.count(U("<Data ")), 1);
    EXPECT_FALSE(QFile::exists(path(U("Map/SaveXml/0001/_対象地.xml"))));

    // A save folder that cannot be made: the error box, and false.
    QDir(path(U("Map/SaveXml"))).removeRecursively();
    // With a plain file under the folder's name the folder cannot be created. The real folder,
    // made by the saves above, had to be removed first.
    writeFile(U("Map/SaveXml"), "a file in the folder's place");
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(Capture_SaveXml(s));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(MapCaptureSessionTest, TheOutsideMapAndTheLabelTicksOfACasePoint) {
    addSale(U("A"), 0, U("島内５番"), QString(), U("島内1-2"), {{3, 25, 36.2}, {3, 24, 137.9}});
    openSale(c, U("A"), 0);
    c.map.page = &page;
    ASSERT_TRUE(Capture_LoadPoint(c));
    QStringList opened;
    // Catches the address instead of starting a browser. The opener is global, so the previous one
    // is put back before the checks.
    const UrlOpener previous = SetUrlOpener([&](const QUrl &url) {
        opened << url.toString(QUrl::FullyEncoded);
        return true;
    });
    ASSERT_TRUE(Capture_Command(c, U("ID_Google")));
    // A latitude without a longitude goes by the address.
    c.map.list.SetText(MapCol::kLon, 1, QString());
    ASSERT_TRUE(Capture_Command(c, U("ID_Google")));
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 2);
    // With both coordinates present the query is the pair itself, latitude first.
    EXPECT_EQ(opened[0], RouteMapAddress() + U("?hl=ja&q=36.2,+137.9"));
    // The address is made of prefecture, municipality and the residential address, which is
    // preferred to the lot when the card has one.
    EXPECT_EQ(opened[1], RouteMapAddress() + U("?hl=ja&q=") + Map_EncodeURI(U("長野県松本市島内1-2")) +
                             U("&lr=lang_ja&um=1&ie=UTF-8&sa=N&tab=wl&z=20"));

    // A tick of a case point's item is kept in the label-item file and passed to the page; not while busy.
    Capture_EnsureLabelFile();
    ASSERT_TRUE(Capture_ShowProperties(c, 1));
    page.calls.clear();
    EXPECT_TRUE(Prop_CheckClick(c.map, MapPropCol::kShow, 3, 0));
    EXPECT_EQ(ReadIni(U("取引事例"), U("003"), Map_WindowIniPath()), U("0"));
    // The row number becomes the item key: row 3 is 003 in the file and ID_003 on the page.
    EXPECT_EQ(page.calls, QStringList{U("setLabel('取引事例','ID_003',0)")});
    c.map.busy = true;
    // While busy the click is refused with false, and the file keeps the 0 from before.
    EXPECT_FALSE(Prop_CheckClick(c.map, MapPropCol::kShow, 3, 1));
    EXPECT_EQ(ReadIni(U("取引事例"), U("003"), Map_WindowIniPath()), U("0"));
}

TEST_F(MapCaptureSessionTest, LayerToolsSettingsAndTheLargeWindowsCaptions) {
    addSale(U("A"), 0, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    openSale(c, U("A"), 0);
    c.large = true;
    c.map.page = &page;
    ASSERT_TRUE(Capture_LoadPoint(c));
    ASSERT_TRUE(Capture_ShowProperties(c, 1));
    // Showing the properties already redraws layers, which is why the calls are cleared before the
    // tools are tried.
    EXPECT_EQ(page.CallsOf(U("LayerRedraw(")).size(), 5);
    const std::pair<int, const char *> captions[] = {{3, "用途地域"}, {17, "査定価格"}, {21, "方位"}, {24, "舗装状況"}};
    for (const auto &[row, caption] : captions)
        EXPECT_EQ(GetGridText(c.map.prop, row, MapPropCol::kCaption), U(caption)) << row;

    // A layer tool shows or hides its layer by its pressed state; 対象地 and 取引事例 clear the distances first.
    page.calls.clear();
    // The command does not flip the tool; it reads the state the click has already set, so the
    // state must be set before the command runs.
    c.map.SetToolPressed(U("ID_公示地"), true);
    ASSERT_TRUE(Capture_Command(c, U("ID_公示地")));
    c.map.SetToolPressed(U("ID_取引事例"), false);
    ASSERT_TRUE(Capture_Command(c, U("ID_取引事例")));
    c.map.SetToolPressed(U("ID_ポイント移動"), true);
    ASSERT_TRUE(Capture_Command(c, U("ID_ポイント移動")));
    // 公示地 goes straight to its display call, whereas 取引事例 has the distances cleared before it is
    // hidden. The calls are compared in sequence, so the order counts.
    EXPECT_EQ(page.calls, (QStringList{U("displayLayer('公示地',1)"), U("clearLayer('対象地までの距離')"),
                                       U("displayLayer('取引事例',0)"), U("ChgLatlon(1)")}));
    EXPECT_FALSE(c.map.ToolPressed(U("ID_対象地からの距離計測")));

    // Map settings cancelled: nothing is passed to the page and there is no reload.
    page.calls.clear();
    // Stands for the settings dialog: false is Cancel and true is OK. Only OK refreshes the
    // properties and reloads the layers.
    c.map.mapSettings = [] { return false; };
    EXPECT_TRUE(Capture_Command(c, U("ID_設定")));
    EXPECT_TRUE(page.calls.isEmpty());
    c.map.mapSettings = [] { return true; };
    pauses.clear();
    EXPECT_TRUE(Capture_Command(c, U("ID_設定")));
    EXPECT_EQ(page.CallsOf(U("refreshProperty()")).size(), 1);
    EXPECT_EQ(page.CallsOf(U("initLayer()")).size(), 1);
    // The reload first waits about 110 ms.
    c.map.yield = [&] { pauses << U("events"); };
    pauses.clear();
    EXPECT_TRUE(Capture_Command(c, U("ID_再表示")));
    QStringList wait;
    // Eleven rounds of 10 ms make the 110 ms. Events are let through after each sleep, so the
    // window stays alive while it waits.
    for (int i = 0; i < 11; ++i)
        wait << U("sleep 10") << U("events");
    EXPECT_EQ(pauses.mid(0, 22), wait);

    // The commands of no bar still run: a map style and the print.
    int printed = 0;
    // Returns true for the first call only, so a second print would fail as well as raise the
    // count.
    c.map.printMap = [&] { return ++printed == 1; };
    EXPECT_TRUE(Capture_Command(c, U("ID_彩色地図")));
    EXPECT_EQ(page.calls.last(), U("chgMap('250002')"));
    EXPECT_TRUE(Capture_Command(c, U("ID_印刷")));
    EXPECT_EQ(printed, 1);
    // An unknown command is no error: it returns true.
    EXPECT_TRUE(Capture_Command(c, U("ID_何もない")));

    // A moved marker of another id, or one without a longitude, changes nothing.
    for (const auto &[id, lon] : {std::pair{U("B"), U("138")}, std::pair{U("A"), QString()}}) {
        page.fields[U("boxID")] = id;
        page.fields[U("boxLat")] = U("36.3");
        page.fields[U("boxLon")] = lon;
        page.selectEvt[1].checked = true;
        EXPECT_TRUE(Capture_MarkerEvent(c, true));
        EXPECT_FALSE(page.selectEvt[1].checked);
        EXPECT_EQ(saleValues(U("A"), 0), (QVariantList{24, 137.9, 25, 36.2})) << id.toStdString();
    }

    // Without any address part the point is not asked about.
    addSale(U("N"), 0, QString(), QString(), QString(), {{3, 25, 0}, {3, 24, 0}});
    // No master row has the code 99, so the prefecture gets no name. The municipality names are
    // kept per prefecture, so that part is missing too and no address remains to ask about.
    exec(JireiDB_Path(U("T01.MDB")), U("UPDATE 取引宅地２ SET 値=99 WHERE 管理１='N' AND 頁番号=1 AND 値番号=2"));
    MapCaptureSession n;
    openSale(n, U("N"), 0);
    ASSERT_TRUE(Capture_LoadPoint(n));
    EXPECT_EQ(GetGridText(n.map.list, 1, MapCol::kPrefName), QString());
    ASSERT_TRUE(Capture_Geocode(n));
    // The log covers the whole test; case A was placed from its card and never needed a request.
    EXPECT_TRUE(server.log().isEmpty());
}

TEST_F(MapCaptureSessionTest, TheReloadPutsThePointOnThePageAndReportsAFailure) {
    addSale(U("A"), 0, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    openSale(c, U("A"), 0);
    c.map.page = &page;
    ASSERT_TRUE(Capture_LoadPoint(c));
    ASSERT_TRUE(Capture_Reload(c));
    // A reload starts by clearing seven layers but fills only the point's own again. Then the
    // markers get their events, the point is made active and its layer tool is shown pressed.
    EXPECT_EQ(page.CallsOf(U("clearLayer(")).size(), 7);
    EXPECT_EQ(page.CallsOf(U("loadLayer(")).size(), 1);
    EXPECT_TRUE(page.CallsOf(U("loadLayer(")).value(0).contains(U("'取引事例'")));
    EXPECT_EQ(page.CallsOf(U("attachEventLayer('KAN_MAP')")).size(), 1);
    EXPECT_EQ(page.CallsOf(U("ActiveMarker('取引事例','A',1)")).size(), 1);
    EXPECT_TRUE(c.map.ToolPressed(U("ID_取引事例")));

    // The first view centres and applies 1/7000; a capture then records 7000.
    Capture_FirstView(c);
    // Zoom 16 belongs to the scale 1/7000.
    EXPECT_EQ(page.CallsOf(U("setZoom(16)")).size(), 1);
    EXPECT_EQ(c.scale, 7000);

    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    // Makes the page refuse calls that begin with this text, so the reload breaks off at its main
    // step. It returns false, shows a box and leaves the message in the session.
    page.failPrefix = U("loadLayer");
    EXPECT_FALSE(Capture_Reload(c));
    EXPECT_EQ(c.map.message, kCaptureFailedMessage);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(MapCaptureSessionTest, ScalesSetTheDenominatorOnlyWhenTheZoomRan) {
    c.map.page = &page;
    struct Step {
        int button;
        const char *call;
        double scale;
        // Null for the three small scales 4 to 6, which have no level tool.
        const char *tool;
    } steps[] = {{4, "setZoom(13)", 55000, nullptr}, {5, "setZoom(12)", 100000, nullptr},
                 {6, "setZoom(11)", 200000, nullptr}, {1, "setZoom(18)", 1700, "ID_ﾚﾍﾞﾙ１"},
                 {3, "setZoom(15)", 14000, "ID_ﾚﾍﾞﾙ３"}};
    for (const Step &s : steps) {
        EXPECT_TRUE(Capture_ScaleButton(c, s.button));
        EXPECT_EQ(page.calls.last(), U(s.call));
        EXPECT_EQ(c.scale, s.scale);
        if (s.tool)
            EXPECT_TRUE(c.map.ToolPressed(U(s.tool)));
    }
    // The level tools exclude each other: button 3 came last and released the tool of button 1.
    EXPECT_FALSE(c.map.ToolPressed(U("ID_ﾚﾍﾞﾙ１")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    page.failPrefix = U("setZoom");
    // The page refuses the zoom, so the scale stays at the 14000 of the last button that worked.
    // Otherwise a capture would record a scale the map does not have.
    EXPECT_FALSE(Capture_ScaleButton(c, 2));
    EXPECT_EQ(c.scale, 14000);
}

TEST_F(MapCaptureSessionTest, ACaptureWritesTheCaseFolderFileAndItsResult) {
    QImage image(40, 30, QImage::Format_RGB32);
    // A clear red, so that a conversion to grey can be told from the colour image.
    image.fill(QColor(200, 40, 40));
    c.scale = 7000;
    const QString first = Capture_SaveImage(c, image, kCaptureLocationId);
    EXPECT_EQ(first, JireiDB_Folder() + U("/Tmp_位置図.bmp"));
    EXPECT_EQ(c.result.pu_zu1, 1);
    EXPECT_EQ(c.result.pu_zoom1, 7000);
    EXPECT_EQ(c.map.message, U("位置図のｷｬﾌﾟﾁｬｰが完了しました"));
    EXPECT_FALSE(QImage(first).isGrayscale());

    // Grey only for a setting of exactly "1"; a second capture overwrites the file and the scale.
    for (const char *setting : {"01", "1"}) {
        // The setting is compared as text: "01" is the same number as "1" but leaves the image in
        // colour.
        WriteIni(U("スキャナ設定"), U("グレースケール"), QString(), U(setting));
        c.scale = 1700;
        const QString second = Capture_SaveImage(c, image, kCaptureLocationId);
        EXPECT_EQ(second, first);
        EXPECT_EQ(QImage(second).isGrayscale(), QByteArray(setting) == "1") << setting;
        EXPECT_EQ(c.result.pu_zoom1, 1700);
    }
    // The location captures have not touched the mark of the topographic one; each kind keeps its
    // own.
    EXPECT_EQ(c.result.pu_zu2, 0);
    // An empty image is not written, and the empty path tells the caller so.
    EXPECT_FALSE(Capture_SaveImage(c, QImage(), kCaptureTopographicId).size());
}

TEST_F(MapCaptureSessionTest, QualityCaptionFollowsTheScannerSettings) {
    struct Case {
        const char *compress, *quality;
        bool shown;
        const char *caption;
    } cases[] = {{"0", "50", false, ""}, {"1", "50", true, "クオリティー:50%"}, {"1", "14", true, ""},
                 {"1", "101", true, ""}, {"1", "100", true, "クオリティー:100%"}};
    for (const Case &k : cases) {
        WriteIni(U("スキャナ設定"), U("圧縮"), QString(), U(k.compress));
        WriteIni(U("スキャナ設定"), U("クオリティー"), QString(), U(k.quality));
        // New for each case, so that a text left from the case before cannot pass for a result.
        QString caption;
        EXPECT_EQ(Capture_QualityCaption(caption), k.shown) << k.quality;
        EXPECT_EQ(caption, U(k.caption)) << k.quality;
    }
}

TEST_F(MapCaptureSessionTest, EventsArrivingWhileBusyAreDropped) {
    addSale(U("A"), 0, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    openSale(c, U("A"), 0);
    c.map.page = &page;
    ASSERT_TRUE(Capture_LoadPoint(c));
    c.map.busy = true;
    page.fields[U("boxID")] = U("A");
    page.fields[U("boxLat")] = U("36.3");
    page.fields[U("boxLon")] = U("138");
    page.selectEvt[1].checked = true;
    // False means the event was dropped, not that it failed: no call reached the page and the card
    // is unchanged.
    EXPECT_FALSE(Capture_MarkerEvent(c, true));
    EXPECT_FALSE(Capture_ToolClick(c, U("ID_ﾚﾍﾞﾙ１")));
    EXPECT_TRUE(page.calls.isEmpty());
    EXPECT_EQ(saleValues(U("A"), 0), (QVariantList{24, 137.9, 25, 36.2}));

    c.map.busy = false;
    // The fields and the tick were not set again. The dropped event left them on the page, so the
    // same move goes through as soon as the session is free.
    ASSERT_TRUE(Capture_MarkerEvent(c, true));
    EXPECT_EQ(saleValues(U("A"), 0), (QVariantList{24, 138.0, 25, 36.3}));
}

} // namespace
} // namespace doza::test
