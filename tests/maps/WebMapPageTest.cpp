// The program's map page in the real browser, driven through WebMapPage as the map window drives it.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "maps/ui/WebMapPage.h"
#include "support/BrowserPage.h"
#include "support/LoopbackHttp.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

using test::waitFor;

const QString kTrade = QStringLiteral("取引事例");

// The position is kept as text so that the layer file holds exactly these digits and the tests can
// compare them again.
struct Mark {
    QString id;
    QString lat;
    QString lon;
    QString style = QStringLiteral("SYM01_Symbol");
};

// A layer file as the program writes it: styles, one Folder, Placemarks with the number and price items.
QByteArray layerFile(const QString &layer, const QList<Mark> &marks) {
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
                               "xmlns:gx=\"http://www.google.com/kml/ext/2.2\" xmlns:kml=\"http://www.opengis.net/kml/2.2\" "
                               "xmlns:atom=\"http://www.w3.org/2005/Atom\">\r\n<Document>\r\n<name>%1</name>\r\n"
                               "<description/>\r\n")
                    .arg(layer);
    // Two styles with different icons let a test see whether a marker follows its own styleUrl or
    // just takes the first style.
    for (const QString &style : {QStringLiteral("SYM01_Symbol"), QStringLiteral("SYM01_Symbol_2")}) {
        const QString icon = style.endsWith(u'2') ? QStringLiteral("./Image/予2.png") : QStringLiteral("./Image/取引.png");
        s += QStringLiteral("<Style id=\"%1\">\r\n<scale>1.0</scale>\r\n<heading>0.0</heading>\r\n<IconStyle>\r\n<Icon>\r\n"
                            "<href>%2</href>\r\n</Icon>\r\n<hotSpot x=\"0.5\" y=\"0\" xunits=\"fraction\" "
                            "yunits=\"fraction\"/>\r\n</IconStyle>\r\n</Style>\r\n")
                 .arg(style, icon);
    }
    s += QStringLiteral("<Folder>\r\n<name>KMLレイヤー</name>\r\n");
    for (const Mark &m : marks) {
        // The arg() overload with several strings fills the places in one pass, so a "%" inside an
        // id or layer name is not taken for another place. %4 stands before %3 because KML
        // coordinates give the longitude first.
        s += QStringLiteral("<Placemark id=\"%1\">\r\n<name>%2</name>\r\n<description>東京都千代田区%1</description>\r\n"
                            "<ExtendedData>\r\n"
                            "<Data name=\"ID_Feature\">\r\n<displayName>Feature</displayName>\r\n<value>　%1</value>\r\n</Data>\r\n"
                            "<Data name=\"ID_002\">\r\n<displayName>番号</displayName>\r\n<value>display:1;value:　No.%1</value>\r\n</Data>\r\n"
                            "<Data name=\"ID_010\">\r\n<displayName>更地補正後価格</displayName>\r\n"
                            "<value>display:1;value:　123,000円／㎡</value>\r\n</Data>\r\n"
                            "</ExtendedData>\r\n<styleUrl>#%5</styleUrl>\r\n<Point>\r\n<coordinates>%4,%3,0</coordinates>\r\n"
                            "</Point>\r\n</Placemark>\r\n")
                 .arg(m.id, layer, m.lat, m.lon, m.style);
    }
    s += QStringLiteral("</Folder>\r\n</Document>\r\n</kml>\r\n");
    return s.toUtf8();
}

// Gives each test a shown page and records what its signals deliver. Signals arrive through the
// event loop, so the tests wait for the counters or the completions list to grow before they look
// at the form.
class WebMapPageTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Leaflet has to be in the map folder before a document is opened. When it is missing the
        // test is skipped and no page is made; TearDown still runs then, and resetting the null
        // pointer does nothing.
        if (!test::copyLeaflet(path(QStringLiteral("Map/leaflet"))))
            GTEST_SKIP() << "Leaflet (libjs-leaflet) is not installed";
        index = path(QStringLiteral("Map/index.html"));
        ASSERT_TRUE(QFileInfo::exists(index));
        page = std::make_unique<WebMapPage>();
        page->resize(800, 600);
        page->show();
        QObject::connect(page.get(), &WebMapPage::documentComplete, [this](const QString &url, bool ok) {
            completions.append({url, ok});
        });
        // The handlers read the form as the map window's do: from inside the event.
        QObject::connect(page.get(), &WebMapPage::documentClick, [this] {
            // The field is read during the signal, before the counter goes up. A test that waits
            // for the counter thus finds the id as it stood when the event came, not as it may
            // have become later.
            page->Field(QStringLiteral("boxID"), idInClick);
            ++clicks;
        });
        QObject::connect(page.get(), &WebMapPage::documentMouseUp, [this] {
            page->Field(QStringLiteral("boxID"), idInMouseUp);
            ++mouseUps;
        });
    }
    void TearDown() override {
        // The handlers write into members declared after page, which would be destroyed before it.
        // Ending the page here means no signal can reach them once they are gone.
        page.reset();
        TestEnv::TearDown();
    }

    bool open(const QString &address, const QString &window) {
        // Taken before Navigate, so that only a completion of this call ends the wait. The result
        // is false both when none comes in time and when the document reports a failure; a test
        // that must tell these apart calls Navigate itself.
        const int before = int(completions.size());
        page->Navigate(address, window);
        return waitFor([&] { return completions.size() > before; }) && completions.last().second;
    }
    bool openIndex() { return open(index, index); }

    void run(const QString &call) {
        QString error;
        EXPECT_TRUE(page->Run(call, error)) << call.toStdString() << ": " << error.toStdString();
    }
    // The value of a page expression, handed over through the status field.
    QString eval(const QString &expr) {
        // String() turns every result into text, so a count is compared as "2" and a condition as
        // "true". Each call overwrites boxsts.
        run(QStringLiteral("document.forms.Form.boxsts.value=String(%1)").arg(expr));
        QString v;
        EXPECT_TRUE(page->Field(QStringLiteral("boxsts"), v));
        return v;
    }
    void loadTrades(const QList<Mark> &marks) {
        // The file is written before the page is asked to load it. A second call writes the same
        // name again, which is how a test gives the layer new contents.
        writeFile(QStringLiteral("Map/Xml/12_取引事例.xml"), layerFile(kTrade, marks));
        run(QStringLiteral("initLayer()"));
        run(QStringLiteral("loadLayer('./Xml/12_取引事例.xml','取引事例',1)"));
    }
    // Returns the value of the first checked choice, or a null string when none is checked, which
    // compares equal to QString().
    QString checkedChoice() {
        QList<MapPageLink::Choice> choices;
        EXPECT_TRUE(page->Choices(QStringLiteral("select_evt"), choices));
        for (const auto &c : choices)
            if (c.checked)
                return c.value;
        return QString();
    }

    QString index;
    std::unique_ptr<WebMapPage> page;
    QList<QPair<QString, bool>> completions;
    int clicks = 0;
    int mouseUps = 0;
    QString idInClick, idInMouseUp;
};

// The second id contains a space and the second mark uses the other style, so lookups by id and
// icons by style are both put to the test.
const QList<Mark> kTwo = {{QStringLiteral("12-5"), QStringLiteral("35.681382"), QStringLiteral("139.766084")},
                          {QStringLiteral("12 3-4"), QStringLiteral("35.690000"), QStringLiteral("139.700000"),
                           QStringLiteral("SYM01_Symbol_2")}};

TEST_F(WebMapPageTest, LoadsTheLayerFileIntoLabelledMarkers) {
    ASSERT_TRUE(openIndex());
    EXPECT_TRUE(page->HasWindow());
    // The address comes back with the platform's own separators.
    EXPECT_EQ(completions.last().first, QDir::toNativeSeparators(index));
    loadTrades(kTwo);
    EXPECT_EQ(eval(QStringLiteral("dz.layers['取引事例'].entries.length")), u"2");
    EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.dz-marker').length")), u"2");
    // Each Placemark's own style gives its icon; the label holds the displayed items, not the Feature item.
    EXPECT_EQ(eval(QStringLiteral("dzEntries('取引事例','12 3-4')[0].marker._icon.querySelector('img').src.split('/').pop()")),
              QStringLiteral("%E4%BA%882.png"));
    // The items follow each other without a separator: "No.12-5" and "123,000円／㎡". Neither the
    // "display:1;value:" in front of them nor the wide space is part of the label.
    EXPECT_EQ(eval(QStringLiteral("dzEntries('取引事例','12-5')[0].marker._icon.textContent")),
              QStringLiteral("No.12-5123,000円／㎡"));
    run(QStringLiteral("setLabel('取引事例','ID_010',0)"));
    EXPECT_EQ(eval(QStringLiteral("dzEntries('取引事例','12-5')[0].marker._icon.textContent")), u"No.12-5");
    // The marker sits at the file's position (longitude first in the file).
    EXPECT_EQ(eval(QStringLiteral("dzEntries('取引事例','12-5')[0].marker.getLatLng().lat")), u"35.681382");

    // A new load replaces the layer; hiding, deleting and highlighting work by marker id.
    loadTrades({kTwo[0]});
    // Two marks were loaded before and one now. A load that added to the layer would leave three
    // markers here.
    EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.dz-marker').length")), u"1");
    run(QStringLiteral("ActiveMarker('取引事例','12-5',1)"));
    EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.dz-active').length")), u"1");
    // Hiding takes the marker out of the document, so it can be checked by counting elements.
    run(QStringLiteral("displayFeature('取引事例','12-5',0)"));
    EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.dz-marker').length")), u"0");
    // The marker is shown again before the layer is hidden, and the layer before the marker is
    // deleted. Otherwise the count would already be 0 and the next step would prove nothing.
    run(QStringLiteral("displayFeature('取引事例','12-5',1)"));
    run(QStringLiteral("displayLayer('取引事例',0)"));
    EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.dz-marker').length")), u"0");
    run(QStringLiteral("displayLayer('取引事例',1)"));
    run(QStringLiteral("deleteFeature('取引事例','12-5')"));
    EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.dz-marker').length")), u"0");
}

TEST_F(WebMapPageTest, EmptyFolderGivesAnEmptyLayer) {
    ASSERT_TRUE(openIndex());
    loadTrades({});
    EXPECT_EQ(eval(QStringLiteral("dz.layers['取引事例'].entries.length")), u"0");
    // Zooming to all markers has to work with no marker at all; run() fails the test if the script
    // throws.
    run(QStringLiteral("AllMaerkerZoom(0)"));
}

TEST_F(WebMapPageTest, MarkerClickFillsTheFormBeforeTheClickArrives) {
    ASSERT_TRUE(openIndex());
    loadTrades(kTwo);
    run(QStringLiteral("attachEventLayer('SI_05')"));
    // The event has to bubble: the icon sees it first, then it climbs to the document, from where
    // documentClick is raised. The id must be in the form by then.
    run(QStringLiteral("dzEntries('取引事例','12 3-4')[0].marker._icon.dispatchEvent("
                       "new MouseEvent('click',{bubbles:true,cancelable:true,view:window}))"));
    ASSERT_TRUE(waitFor([&] { return clicks > 0; }, 10000));
    QString id;
    ASSERT_TRUE(page->Field(QStringLiteral("boxID"), id));
    EXPECT_EQ(id, u"12 3-4");
    // This is the value read inside the handler. The check of id above would also pass if the form
    // were filled after the event.
    EXPECT_EQ(idInClick, u"12 3-4");
    EXPECT_EQ(checkedChoice(), u"SELECT_MARKER");

    // A click beside the markers only reaches the document.
    ASSERT_TRUE(page->SetField(QStringLiteral("boxID"), QString()));
    // Both traces of the first click are removed, so an id or a choice found after the second
    // click could only come from that click.
    ASSERT_TRUE(page->SetChoiceChecked(QStringLiteral("select_evt"), 0, false));
    run(QStringLiteral("document.getElementById('map').dispatchEvent(new MouseEvent('click',{bubbles:true}))"));
    ASSERT_TRUE(waitFor([&] { return clicks > 1; }, 10000));
    ASSERT_TRUE(page->Field(QStringLiteral("boxID"), id));
    EXPECT_EQ(id, QString());
    EXPECT_EQ(checkedChoice(), QString());
}

TEST_F(WebMapPageTest, DraggedMarkerReportsItsNewPlaceBeforeTheMouseUp) {
    ASSERT_TRUE(openIndex());
    loadTrades(kTwo);
    // Zoom and centre put marker 12-5 in the middle of the view, with room for the drag on every
    // side.
    run(QStringLiteral("setZoom(15)"));
    run(QStringLiteral("setMapCenter('35.681382','139.766084')"));
    run(QStringLiteral("attachEventLayer('SI_T01')"));
    run(QStringLiteral("ChgLatlon(1)"));
    // A drag as the browser delivers it: press on the icon, move the pointer over the document, release.
    run(QStringLiteral("var el=dzEntries('取引事例','12-5')[0].marker._icon,r=el.getBoundingClientRect(),"
                       "x=r.left+12,y=r.top+12;"
                       "el.dispatchEvent(new MouseEvent('mousedown',{bubbles:true,clientX:x,clientY:y,button:0,buttons:1}));"
                       "for(var i=1;i<=5;i++)document.body.dispatchEvent(new MouseEvent('mousemove',"
                       "{bubbles:true,clientX:x+i*10,clientY:y+i*6,button:0,buttons:1}));"));
    // The drag moves the marker on the next animation frame.
    EXPECT_TRUE(waitFor([&] {
        // The five moves end 50 pixels to the right and 30 down. At zoom 15 the world is 256 *
        // 2^15 = 8388608 pixels wide, so 50 pixels are about 0.002 degrees of longitude.
        return eval(QStringLiteral("dzEntries('取引事例','12-5')[0].marker.getLatLng().lng")).toDouble() > 139.766084;
    }, 10000));
    // The rectangle is read again because the icon has moved with the pointer; the release has to
    // happen where the marker is now.
    run(QStringLiteral("var el=dzEntries('取引事例','12-5')[0].marker._icon,r=el.getBoundingClientRect();"
                       "el.dispatchEvent(new MouseEvent('mouseup',{bubbles:true,clientX:r.left+12,"
                       "clientY:r.top+12,button:0}))"));
    ASSERT_TRUE(waitFor([&] { return mouseUps > 0; }, 10000));
    QString id, lat, lon;
    ASSERT_TRUE(page->Field(QStringLiteral("boxID"), id));
    ASSERT_TRUE(page->Field(QStringLiteral("boxLat"), lat));
    ASSERT_TRUE(page->Field(QStringLiteral("boxLon"), lon));
    EXPECT_EQ(id, u"12-5");
    EXPECT_EQ(idInMouseUp, u"12-5");
    EXPECT_LT(lat.toDouble(), 35.681382); // moved down and to the right
    EXPECT_GT(lon.toDouble(), 139.766084);
    EXPECT_EQ(checkedChoice(), u"MOVE_MARKER");
}

TEST_F(WebMapPageTest, ViewCallsAnswerThroughTheForm) {
    ASSERT_TRUE(openIndex());
    loadTrades(kTwo);
    run(QStringLiteral("setZoom(13)"));
    // The call returns nothing to the caller; the page puts the zoom into boxZoom, and it is
    // fetched from there.
    run(QStringLiteral("getMapScale()"));
    QString zoom;
    ASSERT_TRUE(page->Field(QStringLiteral("boxZoom"), zoom));
    EXPECT_EQ(zoom, u"13");

    run(QStringLiteral("setMapCenter('35.681382','139.766084')"));
    // Rounded to the six decimals that were given to setMapCenter, so that finer digits of the
    // map's own arithmetic don't matter.
    const QString centre = eval(QStringLiteral("dz.map.getCenter().lng.toFixed(6)"));
    EXPECT_EQ(centre, u"139.766084");
    run(QStringLiteral("setMapCenter('0','0')")); // a row without a position leaves the view
    EXPECT_EQ(eval(QStringLiteral("dz.map.getCenter().lng.toFixed(6)")), centre);
    run(QStringLiteral("setMove('右')"));
    EXPECT_GT(eval(QStringLiteral("dz.map.getCenter().lng")).toDouble(), 139.766084);
    run(QStringLiteral("AllMaerkerZoom(0)"));
    EXPECT_EQ(eval(QStringLiteral("dz.map.getBounds().contains([35.69,139.70])&&dz.map.getBounds().contains([35.681382,139.766084])")),
              u"true");

    run(QStringLiteral("chgMap('Grey')"));
    EXPECT_EQ(eval(QStringLiteral("dz.map.getContainer().classList.contains('dz-tiles-grey')")), u"true");
    run(QStringLiteral("chgMap('')"));
    // Searching for the bare prefix shows that no tile class is left at all, not only that the
    // grey one is gone.
    EXPECT_EQ(eval(QStringLiteral("dz.map.getContainer().className.indexOf('dz-tiles-')")), u"-1");

    run(QStringLiteral("setLabelProperty('IPAexGothic',11,1,0,0,1,'#0000FF')"));
    // The label properties are set first and applied to the page's style by this call. The browser
    // reports bold as 700.
    run(QStringLiteral("refreshProperty()"));
    EXPECT_EQ(eval(QStringLiteral("getComputedStyle(document.querySelector('.dz-label')).fontWeight")), u"700");

    // The distance line between two markers is labelled with its length; a marker not on the page gets none.
    run(QStringLiteral("DrawLine('対象地までの距離','取引事例','12-5','取引事例','12 3-4')"));
    run(QStringLiteral("DrawLine('対象地までの距離','取引事例','12-5','取引事例','99')"));
    // Both calls have to succeed, yet only the first adds a line, since no marker has the id "99".
    EXPECT_EQ(eval(QStringLiteral("dz.layers['対象地までの距離'].lines.length")), u"1");
    // The marks lie about 0.0086 degrees of latitude and 0.0661 degrees of longitude apart, which
    // at this latitude is roughly 1 km by 6 km.
    EXPECT_EQ(eval(QStringLiteral("document.querySelector('.dz-line-label').textContent")), u"6.05km");
    run(QStringLiteral("clearLayer('対象地までの距離')"));
    EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.dz-line-label').length")), u"0");

    run(QStringLiteral("openMeasure()"));
    run(QStringLiteral("closeMeasure(this)"));
    run(QStringLiteral("setSearchBlock(1)"));
    EXPECT_EQ(eval(QStringLiteral("document.getElementById('searchBlock').style.display")), u"block");
    run(QStringLiteral("setSakuzuBlock(0)"));
    run(QStringLiteral("DispResize(400,300)"));
    EXPECT_EQ(eval(QStringLiteral("document.getElementById('map').offsetWidth")), u"400");
}

TEST_F(WebMapPageTest, FailingCallsComeBackFalseWithTheReason) {
    ASSERT_TRUE(openIndex());
    // This file is well formed, so when it is refused below the reason is its place outside the
    // map folder and not its contents.
    writeFile(QStringLiteral("outside.xml"), layerFile(kTrade, kTwo));
    writeFile(QStringLiteral("Map/Xml/bad.xml"), QByteArray("<kml><Document>"));
    // The calls fail in different ways: an unknown name, text that does not parse, an argument the
    // page does not accept, and a file that is absent, broken or out of reach. Each has to return
    // false with a text that tells which it was.
    struct Case {
        const char *call;
        const char *reason; // a part of the error text
    } cases[] = {
        {"noSuchFunction()", "noSuchFunction"},
        {"setZoom(", "スクリプトを実行できませんでした"},
        {"chgMap('Colour')", "地図の種類"},
        {"setMove('北')", "移動の向き"},
        {"loadLayer('./Xml/none.xml','取引事例',1)", "レイヤーファイル"},
        {"loadLayer('./Xml/bad.xml','取引事例',1)", "形式"},
        // the page reads its own folder only
        {"loadLayer('../outside.xml','取引事例',1)", "レイヤーファイル"},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_FALSE(page->Run(QString::fromUtf8(c.call), error)) << c.call;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.call << ": " << error.toStdString();
    }
    // The page still answers after the failures.
    run(QStringLiteral("getMapScale()"));
}

TEST_F(WebMapPageTest, FormFieldsAndChoices) {
    ASSERT_TRUE(openIndex());
    QString v;
    // A quote and a backslash would end or change a script string if they were pasted in as they
    // are. They have to come back unaltered.
    EXPECT_TRUE(page->SetField(QStringLiteral("boxID"), QStringLiteral("a'b\\c")));
    EXPECT_TRUE(page->Field(QStringLiteral("boxID"), v));
    EXPECT_EQ(v, QStringLiteral("a'b\\c"));
    EXPECT_FALSE(page->Field(QStringLiteral("noField"), v));
    EXPECT_FALSE(page->SetField(QStringLiteral("noField"), QString()));

    QList<MapPageLink::Choice> choices;
    ASSERT_TRUE(page->Choices(QStringLiteral("select_evt"), choices));
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0].value, u"SELECT_MARKER");
    EXPECT_EQ(choices[1].value, u"MOVE_MARKER");
    // The index counts the choices in the order in which Choices lists them, from 0, so 1 is
    // MOVE_MARKER.
    EXPECT_TRUE(page->SetChoiceChecked(QStringLiteral("select_evt"), 1, true));
    EXPECT_EQ(checkedChoice(), u"MOVE_MARKER");
    EXPECT_TRUE(page->SetChoiceChecked(QStringLiteral("select_evt"), 1, false));
    // Unchecking the checked choice leaves none checked; the other one does not step in.
    EXPECT_EQ(checkedChoice(), QString());
    // Two choices exist, so index 2 is just past the end and is refused.
    EXPECT_FALSE(page->SetChoiceChecked(QStringLiteral("select_evt"), 2, true));
    EXPECT_FALSE(page->Choices(QStringLiteral("noField"), choices));
}

TEST_F(WebMapPageTest, WindowIsHeldOnlyFromTheNamedDocument) {
    QString error;
    // Nothing has been opened yet: script calls and field reads fail, and the body text is empty.
    EXPECT_FALSE(page->HasWindow());
    EXPECT_FALSE(page->Run(QStringLiteral("initLayer()"), error));
    EXPECT_FALSE(error.isEmpty());
    QString v;
    EXPECT_FALSE(page->Field(QStringLiteral("boxID"), v));
    EXPECT_EQ(page->BodyText(), QString());

    // Another document completes and signals, but is not the map's window.
    writeFile(QStringLiteral("Map/other.html"), QByteArray("<html><body><p>別の頁</p></body></html>"));
    // open() succeeds because the document did load. Whether it becomes the map's window depends
    // on the second argument, which names index.html here.
    ASSERT_TRUE(open(path(QStringLiteral("Map/other.html")), index));
    EXPECT_FALSE(page->HasWindow());
    EXPECT_EQ(page->BodyText(), u"別の頁");

    // The window's address is compared without letter case.
    ASSERT_TRUE(open(index, index.toUpper().replace(QStringLiteral("INDEX.HTML"), QStringLiteral("Index.Html"))));
    // Only the window name changes case, to capitals with "Index.Html" at the end. The address to
    // open keeps its real spelling, since a file system may tell cases apart.
    EXPECT_TRUE(page->HasWindow());

    // A document that fails to load signals so and drops the window.
    page->Navigate(path(QStringLiteral("Map/missing.html")), path(QStringLiteral("Map/missing.html")));
    // The third completion is the failed one, after other.html and index.html. open() would return
    // false for a timeout as well, so the wait is written out here.
    ASSERT_TRUE(waitFor([&] { return completions.size() == 3; }));
    EXPECT_FALSE(completions.last().second);
    EXPECT_FALSE(page->HasWindow());
    EXPECT_FALSE(page->Run(QStringLiteral("initLayer()"), error));
}

TEST_F(WebMapPageTest, CallThatDoesNotReturnEndsAfterTheTimeout) {
    ASSERT_TRUE(openIndex());
    // The script runs for 3000 ms and the limit is 300 ms. The bound of 2500 ms below lies between
    // them: staying under it shows that the call was given up and did not simply run to its end.
    page->SetCallTimeout(300);
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_FALSE(page->Run(QStringLiteral("var t=Date.now();while(Date.now()-t<3000){}"), error));
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_TRUE(error.contains(QStringLiteral("時間内"))) << error.toStdString();
}

TEST_F(WebMapPageTest, TileAddressComesFromTheSettings) {
    ASSERT_TRUE(openIndex());
    // Without a tile address the page shows its status line, which names the missing setting.
    EXPECT_EQ(eval(QStringLiteral("document.getElementById('status').style.display")), u"block");
    EXPECT_TRUE(eval(QStringLiteral("document.getElementById('status').textContent")).contains(u"MapTiles"));

    // The page is opened again below to pick up the new setting. The ".invalid" domain is reserved
    // and never resolves, so no real tile server is asked.
    writeFile(QStringLiteral("Vovov.ini"), QByteArray("[WebServers]\r\nMapTiles=https://tiles.invalid/{z}/{x}/{y}.png\r\n"));
    ASSERT_TRUE(openIndex());
    EXPECT_EQ(eval(QStringLiteral("dz.tileUrl")), u"https://tiles.invalid/{z}/{x}/{y}.png");
    EXPECT_EQ(eval(QStringLiteral("document.getElementById('status').style.display")), u"none");
    run(QStringLiteral("chgMap('Blank')"));
    // The blank map hides the pane that holds the tiles.
    EXPECT_EQ(eval(QStringLiteral("getComputedStyle(document.querySelector('.leaflet-tile-pane')).display")), u"none");
}

TEST_F(WebMapPageTest, LayerFileNamesWithUrlCharactersLoadByTheirEncodedAddress) {
    ASSERT_TRUE(openIndex());
    writeFile(QStringLiteral("Map/Xml/1#2?3%41 &_取引事例.xml"), layerFile(kTrade, {kTwo[0]}));
    writeFile(QStringLiteral("Map/Xml/1A_取引事例.xml"), layerFile(kTrade, kTwo)); // what "%41" would decode to
    run(QStringLiteral("initLayer()"));
    run(QStringLiteral(
        "loadLayer('./Xml/1%232%3F3%2541%20%26_%E5%8F%96%E5%BC%95%E4%BA%8B%E4%BE%8B.xml','取引事例',1)"));
    // One entry means that the right file was read, because the similarly named one holds two.
    EXPECT_EQ(eval(QStringLiteral("dz.layers['取引事例'].entries.length")), u"1");
    // A missing file is named readably in the error.
    QString error;
    // "%E7%84%A1%20%25" is the encoded form of "無 %". The error has to show the decoded name.
    EXPECT_FALSE(page->Run(QStringLiteral("loadLayer('./Xml/%E7%84%A1%20%25.xml','取引事例',1)"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("./Xml/無 %.xml"))) << error.toStdString();
}

// The font name of the settings is pasted into a style rule: it can end neither the value nor the rule.
TEST_F(WebMapPageTest, FontNameStaysInsideItsStyleValue) {
    ASSERT_TRUE(openIndex());
    loadTrades(kTwo);
    // After both levels of escaping the page gets a name that holds a quote, braces, semicolons
    // and a closing style tag. Pasted unchanged, it would hide the body and turn the labels red.
    run(QStringLiteral(
        "setLabelProperty('X\\\";}body{display:none}.dz-label{color:red;<\\/style>',11,1,0,0,1,'#0000FF')"));
    run(QStringLiteral("refreshProperty()"));
    EXPECT_EQ(eval(QStringLiteral("getComputedStyle(document.body).display")), u"block");
    const QString rule = eval(QStringLiteral("document.getElementById('dz-label-style').textContent"));
    // The quotes, semicolons, braces and angle brackets are taken out. What is left, such as ":"
    // and "/", has no effect inside a quoted value.
    EXPECT_TRUE(rule.contains(QStringLiteral("font-family:\"Xbodydisplay:none.dz-labelcolor:red/style\"")))
        << rule.toStdString();
    // The colour is the #0000FF passed as the last argument, so the rest of the rule still
    // applies.
    EXPECT_EQ(eval(QStringLiteral("getComputedStyle(document.querySelector('.dz-label')).color")), u"rgb(0, 0, 255)");
}

TEST_F(WebMapPageTest, TileTemplateWithSubdomainsAdmitsThoseHostsOnly) {
    test::LoopbackHttp tiles;
    // Every request is answered with 404. The test needs no picture, only the log of the hosts
    // that were asked for.
    tiles.setHook([](const test::LoopbackHttp::Request &) {
        return std::optional<test::LoopbackHttp::Answer>(test::LoopbackHttp::Answer{404, QByteArray()});
    });
    const QString port = QString::number(tiles.port());
    // Leaflet replaces {s} with a, b or c, so the tiles are requested from three host names that
    // all lead to this server.
    writeFile(QStringLiteral("Vovov.ini"), (QStringLiteral("[WebServers]\r\nMapTiles=http://{s}.localhost:") + port +
                                            QStringLiteral("/{z}/{x}/{y}.png\r\n"))
                                               .toUtf8());
    ASSERT_TRUE(openIndex());
    EXPECT_EQ(eval(QStringLiteral("document.getElementById('status').style.display")), u"none");
    run(QStringLiteral("setZoom(5)"));
    run(QStringLiteral("new Image().src='http://127.0.0.1:") + port + QStringLiteral("/probe.png'"));
    // Collects the host names without their ports: "Host: a.localhost:8080" gives "a.localhost".
    // Trimming also removes the "\r" left by splitting at "\n".
    const auto hosts = [&] {
        QSet<QString> seen;
        for (const auto &r : tiles.log())
            for (const QByteArray &line : r.head.split('\n'))
                if (line.toLower().startsWith("host:"))
                    seen << QString::fromLatin1(line.mid(5).trimmed()).section(u':', 0, 0);
        return seen;
    };
    EXPECT_TRUE(waitFor([&] { return hosts().size() == 3; }, 10000)) << hosts().values().join(u' ').toStdString();
    // The condition is never true, so this is a plain pause of 300 ms that gives a late probe
    // request time to show up before the final comparison.
    waitFor([] { return false; }, 300);
    EXPECT_EQ(hosts(), (QSet<QString>{QStringLiteral("a.localhost"), QStringLiteral("b.localhost"),
                                      QStringLiteral("c.localhost")}));

    // A template the guard cannot read is refused by the page, with its status line.
    writeFile(QStringLiteral("Vovov.ini"),
              QByteArray("[WebServers]\r\nMapTiles=https://ti les.invalid/{z}/{x}/{y}.png\r\n"));
    ASSERT_TRUE(openIndex());
    // The space inside the host name makes the template unusable, so the page keeps no tile
    // address and says so in its status line.
    EXPECT_EQ(eval(QStringLiteral("dz.tileUrl")), QString());
    EXPECT_TRUE(eval(QStringLiteral("document.getElementById('status').textContent")).contains(u"正しくありません"));
}

TEST_F(WebMapPageTest, CaptureOfAPageClosedMeanwhileGivesNoImage) {
    ASSERT_TRUE(openIndex());
    page->SetCallTimeout(300);
    // The timer empties page while Capture is still running, so the call goes through a separate
    // pointer. It dangles afterwards and must not be used again.
    WebMapPage *raw = page.get();
    // A timer of 0 ms fires once the event loop runs, which happens while Capture waits. The
    // object is then destroyed inside its own method, so Capture may not touch its members after
    // the wait.
    QTimer::singleShot(0, [this] { page.reset(); });
    EXPECT_TRUE(raw->Capture().isNull());
    // Shows that the timer did fire during the capture; otherwise the empty image could just as
    // well come from the timeout.
    EXPECT_EQ(page, nullptr);
}

TEST_F(WebMapPageTest, CaptureDrawsTheView) {
    ASSERT_TRUE(openIndex());
    const QImage image = page->Capture();
    EXPECT_FALSE(image.isNull());
    // The picture covers the whole widget, with the size the widget has at that moment.
    EXPECT_EQ(image.size(), page->size());
    run(QStringLiteral("getMapScale()")); // the page's style came back and it still answers
}

} // namespace
} // namespace doza
