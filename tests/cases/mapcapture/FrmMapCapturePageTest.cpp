// The capture window on the shipped capture page in the real browser, with a loopback map server: the point
// is geocoded, put on the page, clicked and captured.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include "cases/mapcapture/MapCaptureCommands.h"
#include "cases/mapcapture/MapCaptureFixture.h"
#include "cases/mapcapture/ui/FrmMapCapture.h"
#include "maps/MapJs.h"
#include "maps/MapPageLink.h"
#include "maps/ui/FrmMapDisp.h"
#include "support/BrowserPage.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace {

// Runs against the real page, so each check either asks the page's own script for its state
// through eval or reads the window's session. Nothing is recorded or faked except the map server
// that the base fixture starts.
class FrmMapCapturePageTest : public MapCaptureFixture {
protected:
    // The base comes first because path() and the work folder are used here. A skip in SetUp keeps
    // the test body from running, but TearDown still follows.
    void SetUp() override {
        MapCaptureFixture::SetUp();
        if (!copyLeaflet(path(U("Map/leaflet"))))
            GTEST_SKIP() << "Leaflet (libjs-leaflet) is not installed";
        ASSERT_TRUE(QFileInfo::exists(Capture_PagePath()));
        // The real browser, whatever another test installed.
        m_previous = SetMapPageFactory({});
    }
    void TearDown() override {
        SetMapPageFactory(m_previous);
        MapCaptureFixture::TearDown();
    }
    // The link offers Run, which reports only success or an error, and Field, which reads a form
    // field. The expression's value is therefore parked as a string in the page's boxsts field and
    // read back, which is why numbers are compared as text ("16", "36.26"). A script error comes
    // back as "error: ..." and shows up in the failed comparison.
    static QString eval(MapPageLink *page, const QString &expr) {
        QString error, value;
        if (!page->Run(QStringLiteral("document.forms.Form.boxsts.value=String(%1)").arg(expr), error))
            return U("error: ") + error;
        page->Field(U("boxsts"), value);
        return value;
    }

    MapPageFactory m_previous;
};

TEST_F(FrmMapCapturePageTest, TheGeocodedPointIsShownClickedAndCaptured) {
    // Both coordinate rows exist with 0: the point counts as unplaced, and geocoding has rows to
    // write its answer into.
    addSale(U("A"), 5, U("島内５番"), QString(), QString(), {{3, 25, 0}, {3, 24, 0}});
    answer(U("長野県松本市島内５番"), "36.26,137.96");
    QWidget kanMap;
    kanMap.setObjectName(U("KAN_MAP"));
    FrmMapCapture w;
    whenShown<FrmMapCapture>([&](FrmMapCapture *win) {
        MapCaptureSession &c = win->session();
        // The browser loads asynchronously, so nothing may be asked of the page until the first
        // load is over and no handler is running.
        ASSERT_TRUE(waitFor([&] { return !c.firstLoad && !c.map.busy; })) << c.map.message.toStdString();
        MapPageLink *page = c.map.page;
        EXPECT_EQ(eval(page, U("dz.layers['取引事例'].entries.length")), U("1"));
        EXPECT_EQ(eval(page, U("dzEntries('取引事例','A-5')[0].marker.getLatLng().lat")), U("36.26"));
        EXPECT_EQ(eval(page, U("dz.map.getZoom()")), U("16"));
        EXPECT_EQ(eval(page, U("dzEntries('取引事例','A-5')[0].icon")), kCaptureIcon);
        // The page width is the panel width in twips, 15 to the pixel, less 1450: a panel of 600
        // pixels gives (9000 - 1450) / 15 = 503.33.
        EXPECT_EQ(eval(page, U("document.getElementById('map').style.width")),
                  QStringLiteral("%1px").arg(double(win->findChild<QWidget *>(U("SSPanel_Map"))->width() * 15 - 1450) / 15));

        // A click on the marker reaches the window, which shows the point and highlights it.
        c.map.prop.SetMaxRows(0);
        eval(page, U("dzEntries('取引事例','A-5')[0].marker._icon.dispatchEvent("
                     "new MouseEvent('click',{bubbles:true,cancelable:true,view:window}))"));
        // The list was emptied just before the click, so 36 rows can only come from the click
        // being handled.
        EXPECT_TRUE(waitFor([&] { return c.map.prop.MaxRows() == 36; }, 10000));
        EXPECT_EQ(eval(page, U("document.querySelectorAll('.dz-active').length")), U("1"));

        // Panning moves the map centre.
        const QString before = eval(page, U("dz.map.getCenter().lng"));
        ASSERT_TRUE(Capture_Command(c, U("ID_選択地に移動")));
        EXPECT_TRUE(MapJs_SetMove(page, U("右")));
        EXPECT_NE(eval(page, U("dz.map.getCenter().lng")), before);

        ASSERT_TRUE(win->capturePage(kCaptureLocationId));
        win->tool(U("ID_戻る"))->trigger();
    });
    // The steps above are handed over before Disp and end by leaving the window; the checks below
    // rely on Disp returning only after that.
    w.Disp({QVariant::fromValue<QObject *>(&kanMap), U("A"), 5.0, U("SI_T01.MDB"), U("取引宅地１"), U("取引宅地２")});

    const QImage shot(JireiDB_Folder() + U("/Tmp_位置図.bmp"));
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(LastMapCapture().pu_zu1, 1);
    EXPECT_EQ(LastMapCapture().pu_zoom1, 7000);
    EXPECT_DOUBLE_EQ(LastMapCapture().pu_lat, 36.26);
    // Item 24 is the longitude and item 25 the latitude, so the geocoded pair appears here in
    // reverse order.
    EXPECT_EQ(saleValues(U("A"), 5), (QVariantList{24, 137.96, 25, 36.26}));
}

} // namespace
} // namespace doza::test
