// The map capture windows offscreen with a recording page in place of the browser: opening per caller, the
// captures and what the opener reads back, a missing page, and page events while busy.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "cases/mapcapture/MapCaptureCommands.h"
#include "cases/mapcapture/MapCaptureFixture.h"
#include "cases/mapcapture/ui/FrmMapCapture.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "maps/FakeMapPage.h"
#include "maps/MapWindowFiles.h"
#include "maps/ui/FrmMapDisp.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace {

// Stands in for the browser. Navigate keeps the address and reports a successful load before it
// returns, so the window's load handler runs inside the opening and the tests need no waiting. The
// widget belongs to its Qt parent, while the page is a plain member and lives as long as the host.
class FakeHost : public MapPageHost {
public:
    explicit FakeHost(QWidget *parent) : m_widget(new QWidget(parent)) {}
    QWidget *Widget() override { return m_widget; }
    MapPageLink *Link() override { return &page; }
    // The completion handler is checked first because a navigation may come before the window has
    // set one.
    void Navigate(const QString &address, const QString &) override {
        navigations << address;
        if (onComplete)
            onComplete(address, true);
    }
    void Reload() override {}

    FakeMapPage page;
    QStringList navigations;

private:
    QWidget *m_widget;
};

// The nearest-point search's inputs as the capture window finds them.
class SearchForm : public QWidget {
public:
    // The object name tells the window which kind of caller it has. The boxes hold, in this order,
    // the address, the prefecture code, the municipality code, the latitude and the longitude.
    SearchForm() {
        setObjectName(U("frmPointMap1"));
        for (const char *name : {"ImText2_0", "ImNumber1_2", "ImNumber1_3", "ImNumber2_0", "ImNumber2_1"}) {
            auto *box = new QLineEdit(this);
            box->setObjectName(QString::fromLatin1(name));
        }
    }
    QLineEdit *box(const char *name) { return findChild<QLineEdit *>(QString::fromLatin1(name)); }
};

// Each window opened here gets a FakeHost from the factory and owns it; the fixture keeps bare
// pointers in the order of creation. A pointer in hosts may be used only while its window exists,
// so the tests keep the window alive until their last look at its host.
class FrmMapCaptureTest : public MapCaptureFixture {
protected:
    void SetUp() override {
        MapCaptureFixture::SetUp();
        // The factory captures this fixture, so it has to be taken out again in TearDown before
        // the fixture is gone.
        m_previous = SetMapPageFactory([this](QWidget *parent) {
            auto host = std::make_unique<FakeHost>(parent);
            hosts << host.get();
            return host;
        });
        // Only the presence of the page file matters: FakeHost never reads it, but the window
        // refuses to navigate when it is missing.
        writeFile(U("Map/index_capture.html"), "<html></html>");
    }
    // Forms go first, then the deletions Qt has only queued, because no event loop is running here
    // to carry them out. Only after that are the factory and the base environment put back.
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMapPageFactory(m_previous);
        MapCaptureFixture::TearDown();
    }
    // The order is caller, the two case keys, the database name, the two table names and a final
    // number, which the point picker passes as 0. Index 4 is the first table; the failed-load test
    // replaces it.
    QVariantList saleArgs(QObject *caller) {
        return {QVariant::fromValue(caller), U("A"), 5.0, U("SI_T01.MDB"), U("取引宅地１"), U("取引宅地２"), 1};
    }

    QList<FakeHost *> hosts;
    MapPageFactory m_previous;
};

// Goes through the window both ways a user can capture, by the panel button, which asks first, and
// by the tool, which does not. The results are read after Disp has returned, as the opener does.
TEST_F(FrmMapCaptureTest, CapturesFromTheCaseScreenLeaveBothFilesAndTheResults) {
    addSale(U("A"), 5, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    QWidget kanMap;
    kanMap.setObjectName(U("KAN_MAP"));
    FrmMapCapture w;
    QSize location, topographic;
    whenShown<FrmMapCapture>([&](FrmMapCapture *win) {
        EXPECT_TRUE(win->findChild<QWidget *>(U("SSPanelTop"))->isVisibleTo(win));
        MsgBoxResponder boxes;
        // Answering No must leave no file behind, which is checked before the same button is used
        // again with Yes.
        boxes.answer(vbNo, U("位置図キャプチャーを作成してよろしいですか？"));
        win->captureButton(0);
        EXPECT_FALSE(QFile::exists(JireiDB_Folder() + U("/Tmp_位置図.bmp")));
        boxes.answer(vbYes, U("位置図キャプチャー"));
        win->findChild<QPushButton *>(U("Command1_0"))->click();
        location = QImage(JireiDB_Folder() + U("/Tmp_位置図.bmp")).size();
        // The scale buttons move on; the tool captures without a question.
        win->findChild<QPushButton *>(U("Command2_4"))->click();
        win->tool(kCaptureTopographicId)->trigger();
        topographic = QImage(JireiDB_Folder() + U("/Tmp_地形図.bmp")).size();
        EXPECT_EQ(win->findChild<QLabel *>(U("lblMessage"))->text(), U("地形図のｷｬﾌﾟﾁｬｰが完了しました"));
        EXPECT_EQ(win->findChild<QLabel *>(U("lblZuMessage_1"))->text(), JireiDB_Folder() + U("/Tmp_地形図.bmp"));
        EXPECT_TRUE(boxes.allAnswered());
        win->tool(U("ID_戻る"))->trigger();
    });
    w.Disp(saleArgs(&kanMap));

    ASSERT_EQ(hosts.size(), 1);
    EXPECT_EQ(hosts[0]->navigations, QStringList{Capture_PagePath()});
    // The canvas of the designed window: 512 wide, the topographic map 270 twips shorter.
    EXPECT_EQ(location, QSize(512, 350));
    // At 15 twips to the pixel, 270 twips are 18 pixels: 350 - 18 = 332.
    EXPECT_EQ(topographic, QSize(512, 332));
    const MapCaptureResult r = LastMapCapture();
    EXPECT_EQ(r.pu_zu1, 1);
    EXPECT_EQ(r.pu_zu2, 1);
    // Each capture keeps the scale in force when it was taken: the location map the 7000 of the
    // opening, the topographic map the 55000 set by the button in between.
    EXPECT_EQ(r.pu_zoom1, 7000);
    EXPECT_EQ(r.pu_zoom2, 55000);
    EXPECT_DOUBLE_EQ(r.pu_lat, 36.2);
    EXPECT_DOUBLE_EQ(w.property("pu_lon").toDouble(), 137.9);
    // Opening the window also fills the label-item file, including the section of 対象地, a layer
    // this case point does not belong to.
    EXPECT_EQ(ReadIni(U("取引事例"), U("017"), Map_WindowIniPath()), U("1"));
    EXPECT_EQ(ReadIni(U("対象地"), U("013"), Map_WindowIniPath()), U("1"));
}

// With the search form as caller the window serves to pick a point: the capture panel goes away,
// the window gets shorter, and a moved marker is written back to the form.
TEST_F(FrmMapCaptureTest, ThePointPickerHidesTheCapturesAndTakesTheMovedPointBack) {
    SearchForm form;
    form.box("ImText2_0")->setText(U("島内５番"));
    form.box("ImNumber1_2")->setText(U("20"));
    form.box("ImNumber1_3")->setText(U("202"));
    form.box("ImNumber2_0")->setText(U("36.1"));
    form.box("ImNumber2_1")->setText(U("137.8"));
    ResetFormFactories();
    // The window is made by its name here, as a caller without the class would do it, so its
    // factory has to be registered first.
    RegisterFrmMapCapture();
    QWidget *made = NewFormInstance(U("FrmMapCapture"));
    ASSERT_TRUE(made);
    // Watches the form across Disp. The check after the call proves that closing did not delete
    // it, without which reading its properties would touch a dead object.
    FormHold hold(made);
    // Measured before opening, because Disp is what shrinks the window.
    const int fullHeight = made->height();
    whenShown<FrmMapCapture>([&](FrmMapCapture *win) {
        EXPECT_FALSE(win->findChild<QWidget *>(U("SSPanelTop"))->isVisibleTo(win));
        EXPECT_LT(win->height(), fullHeight);
        FakeMapPage &page = hosts.last()->page;
        EXPECT_EQ(page.CallsOf(U("loadLayer('./Xml/")).size(), 1);
        // The search point has an empty marker id, so an empty boxID is what addresses it.
        page.fields[U("boxID")] = QString();
        page.fields[U("boxLat")] = U("36.5");
        page.fields[U("boxLon")] = U("138.25");
        // The page reports a moved marker by ticking this box and filling the three fields. The
        // window looks at them on the mouse-up, so all four must be set before that call.
        page.selectEvt[1].checked = true;
        hosts.last()->onMouseUp();
        win->close();
    });
    ASSERT_TRUE(InvokeDisp(made, {QVariant::fromValue<QObject *>(&form), QString(), 0.0, QString(), QString(), QString(), 0}));
    ASSERT_TRUE(hold);
    EXPECT_DOUBLE_EQ(made->property("pu_lat").toDouble(), 36.5);
    EXPECT_DOUBLE_EQ(made->property("pu_lon").toDouble(), 138.25);
    EXPECT_EQ(form.box("ImNumber2_0")->text(), U("36.5"));
    EXPECT_TRUE(QFile::exists(path(U("Map/Xml/_最寄検索.xml"))));
}

// The browser host is still created, but it is never sent anywhere, and the capture result stays
// at zero. The user sees one box and can close the window as usual.
TEST_F(FrmMapCaptureTest, AMissingPageOpensAnEmptyWindow) {
    QFile::remove(Capture_PagePath());
    QWidget kanMap;
    kanMap.setObjectName(U("KAN_MAP"));
    FrmMapCaptureL w;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("Map/index_capture.htmlが存在しません！"));
    whenShown<FrmMapCaptureL>([&](FrmMapCaptureL *win) {
        EXPECT_EQ(win->objectName(), U("FrmMapCaptureL"));
        win->close();
    });
    w.Disp(saleArgs(&kanMap));
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(hosts.size(), 1);
    EXPECT_TRUE(hosts[0]->navigations.isEmpty());
    EXPECT_EQ(LastMapCapture().pu_zu1, 0);
}

TEST_F(FrmMapCaptureTest, OtherDocumentsAndEventsWhileBusyChangeNothing) {
    addSale(U("A"), 5, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    QWidget kanMap;
    kanMap.setObjectName(U("KAN_MAP"));
    FrmMapCapture w;
    whenShown<FrmMapCapture>([&](FrmMapCapture *win) {
        FakeHost *host = hosts.last();
        // Drops the calls of the opening, so that the empty list below speaks for the later events
        // alone.
        host->page.calls.clear();
        // A completed load counts only for the capture page itself; another address is ignored
        // even when it reports success.
        host->onComplete(path(U("Map/other.html")), true);
        EXPECT_TRUE(host->page.calls.isEmpty());
        // Raised by hand to imitate a handler that is still running. A load, a scale button and a
        // level tool then reach neither the page nor the scale, which stays at the 7000 of the
        // opening. It is lowered again before closing.
        win->session().map.busy = true;
        host->onComplete(Capture_PagePath(), true);
        win->findChild<QPushButton *>(U("Command2_1"))->click();
        win->tool(U("ID_ﾚﾍﾞﾙ３"))->trigger();
        EXPECT_TRUE(host->page.calls.isEmpty());
        EXPECT_EQ(win->session().scale, 7000);
        win->session().map.busy = false;
        win->close();
    });
    w.Disp(saleArgs(&kanMap));
}

TEST_F(FrmMapCaptureTest, TheLargeWindowsCapturesPanningAndAFailedLoad) {
    addSale(U("A"), 5, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    QWidget kanMap;
    kanMap.setObjectName(U("KAN_MAP"));
    FrmMapCaptureL large;
    QSize location, topographic;
    whenShown<FrmMapCaptureL>([&](FrmMapCaptureL *win) {
        // Called directly, capturePage asks no question, so no answers are lined up for this part.
        ASSERT_TRUE(win->capturePage(kCaptureLocationId));
        ASSERT_TRUE(win->capturePage(kCaptureTopographicId));
        location = QImage(JireiDB_Folder() + U("/Tmp_位置図.bmp")).size();
        topographic = QImage(JireiDB_Folder() + U("/Tmp_地形図.bmp")).size();
        // A pan button pans while it is held.
        auto *right = win->findChild<QPushButton *>(U("CmdRight"));
        auto *timer = win->findChild<QTimer *>(U("Timer2"));
        // Emits the signal itself, without a mouse: press starts the timer and stores the
        // direction, release stops it.
        right->pressed();
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(win->session().map.panDirection, U("右"));
        right->released();
        EXPECT_FALSE(timer->isActive());
        win->close();
    });
    large.Disp(saleArgs(&kanMap));
    EXPECT_EQ(location, QSize(539, 675));
    // The same 18 pixels as in the smaller window: 675 - 18 = 657.
    EXPECT_EQ(topographic, QSize(539, 657));

    // A database error while loading the point: its box, and the window opens without navigating.
    FrmMapCapture w;
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    whenShown<FrmMapCapture>([&](FrmMapCapture *win) { win->close(); });
    QVariantList args = saleArgs(&kanMap);
    // The database exists but this table does not, so the query fails and is reported. A missing
    // case or database file would only leave the list empty, without a box.
    args[4] = U("無い表");
    w.Disp(args);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(hosts.last()->navigations.isEmpty());
}

// The main bar's tools as captions, "|" for a separator.
QStringList barCaptions(QWidget *win) {
    QStringList out;
    for (QAction *a : win->findChild<QToolBar *>(U("ssToolBars"))->actions())
        out << (a->isSeparator() ? U("|") : a->text());
    return out;
}

// The bars are compared before either window is opened, so they must be complete once the
// constructor is done.
TEST_F(FrmMapCaptureTest, BarsDifferByWindowAndTheMapAreaFollowsTheWindow) {
    addSale(U("A"), 5, U("島内５番"), QString(), QString(), {{3, 25, 36.2}, {3, 24, 137.9}});
    QWidget kanMap;
    kanMap.setObjectName(U("KAN_MAP"));
    FrmMapCaptureL large;
    EXPECT_EQ(barCaptions(&large), (QStringList{U("戻る"), U("ポイント移動"), U("選択地に移動")}));
    FrmMapCapture w;
    EXPECT_EQ(barCaptions(&w), (QStringList{U("戻る"), U("|"), U("選択地に移動"), U("|"), U("ポイント移動")}));
    QStringList scales;
    // The menu has no name to look up, so it is found by its title, shortcut mark included.
    for (QMenu *m : w.findChild<QMenuBar *>(U("MenuBar"))->findChildren<QMenu *>())
        if (m->title() == U("縮尺(&S)"))
            for (QAction *a : m->actions())
                scales << a->text();
    EXPECT_EQ(scales, (QStringList{U("1/1700"), U("1/7000"), U("1/14000")}));

    whenShown<FrmMapCapture>([&](FrmMapCapture *win) {
        FakeHost *host = hosts.last();
        QWidget *panel = win->findChild<QWidget *>(U("SSPanel_Map"));
        host->page.calls.clear();
        win->resize(win->width() + 150, win->height() + 90);
        // Lets the pending resize and layout events run, so that the panel has its new size when
        // the expected call is worked out from it.
        QCoreApplication::processEvents();
        // Both sides are taken in twips, less 1450 across and 1250 down, and turned back into
        // pixels with 15 significant digits. A panel of 600 by 450 would give
        // DispResize(503.333333333333,366.666666666667). The text must match the call digit for
        // digit.
        const QString expected = QStringLiteral("DispResize(%1,%2)")
                                     .arg(double(panel->width() * 15 - 1450) / 15, 0, 'g', 15)
                                     .arg(double(panel->height() * 15 - 1250) / 15, 0, 'g', 15);
        EXPECT_TRUE(host->page.CallsOf(U("DispResize(")).contains(expected)) << host->page.calls.join(U("; ")).toStdString();
        // Integer division: 400 twips come to 26 pixels, not 26.67.
        EXPECT_EQ(host->Widget()->pos(), QPoint(400 / 15, 400 / 15));

        // A frame close while a handler runs keeps no position.
        win->session().map.busy = true;
        win->close();
        win->session().map.busy = false;
    });
    w.Disp(saleArgs(&kanMap));
    EXPECT_TRUE(ReadIni(U("FrmMapCapture"), U("FormTop"), WindowPosFile()).isEmpty());
}

} // namespace
} // namespace doza::test
