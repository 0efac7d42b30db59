// The map window offscreen: opening per caller, the toolbar, page completion, refresh requests, pan
// buttons and closing, with a recording page in place of the browser.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/FakeMapPage.h"
#include "maps/MapCaller.h"
#include "maps/MapJs.h"
#include "maps/MapPipeline.h"
#include "maps/MapSession.h"
#include "maps/ui/FrmMapDisp.h"
#include "maps/ui/MapPrint.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace frm_map_disp_test {

// Takes the browser's place in the window: it notes navigations and reloads and offers a
// FakeMapPage as the link. Unless completeOnNavigate is set it does not report completion, so a
// test that needs a finished page calls onComplete itself.
class FakeHost : public MapPageHost {
public:
    // The widget is a child of the given parent and is deleted with it; the host just keeps a
    // plain pointer.
    explicit FakeHost(QWidget *parent) : m_widget(new QWidget(parent)) {}
    QWidget *Widget() override { return m_widget; }
    MapPageLink *Link() override { return &page; }
    void Navigate(const QString &address, const QString &) override {
        navigations << address;
        // Completion is reported from inside Navigate, before it returns. The callback is checked
        // first because it may not have been set.
        if (completeOnNavigate && onComplete)
            onComplete(address, true);
    }
    void Reload() override { ++reloads; }

    FakeMapPage page;
    QStringList navigations;
    int reloads = 0;
    bool completeOnNavigate = false;

private:
    QWidget *m_widget;
};

// Notes the coordinates the window hands back. The list belongs to the test and is reached by
// pointer, because the caller object is made by a factory and the test has no hold on it; the list
// must outlive the caller.
class RecordingCaller : public MapCaller {
public:
    explicit RecordingCaller(QList<std::pair<double, double>> *taken) : m_taken(taken) {}
    void TakeCoordinates(double lat, double lon) override { m_taken->append({lat, lon}); }

private:
    QList<std::pair<double, double>> *m_taken;
};

class FrmMapDispTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetFormFactories();
        RegisterFrmMapDisp();
        // The window receives the host while hosts keeps a plain pointer to it. Such a pointer is
        // valid only as long as its window lives, and after a second opening hosts.last() is the
        // current one.
        m_previous = SetMapPageFactory([this](QWidget *parent) {
            auto host = std::make_unique<FakeHost>(parent);
            hosts << host.get();
            return host;
        });
        // The page file has to exist, otherwise opening the window reports it as missing and does
        // not navigate.
        writeFile(QStringLiteral("Map/index.html"), "<html></html>");
    }
    // Windows go first, while the page factory, the callers and the fixture they may still use are
    // in place.
    void TearDown() override {
        UnloadAllForms();
        // Objects released with deleteLater wait for an event loop. Sending the deferred deletes
        // here destroys them before the factories are reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMapPageFactory(m_previous);
        ResetMapCallers();
        ResetFormFactories();
        TestEnv::TearDown();
    }
    FrmMapDisp *openWindow() { return qobject_cast<FrmMapDisp *>(FindLoadedForm(QStringLiteral("FrmMapDisp"))); }
    // A modeless opening that loads nothing of its own (the data list without a case file).
    FrmMapDisp *openQuiet(bool modal = false) {
        ShowMapDisp(QStringLiteral("KAN_JireiIchiran"), 0, modal);
        return openWindow();
    }

    QList<FakeHost *> hosts;
    MapPageFactory m_previous;
};

TEST_F(FrmMapDispTest, FirstOpeningCreatesTheSettingsAndNavigatesToThePage) {
    // Without the ini file the opening has to create it, which the layer setting read further down
    // confirms.
    QFile::remove(Map_WindowIniPath());
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OpenStreetMap地図表示"));
    // The property grid's column captions.
    const GridModel &prop = w->session().prop;
    // GetText takes the column first and then the row; row 0 holds the captions.
    EXPECT_EQ((QStringList{prop.GetText(1, 0), prop.GetText(2, 0), prop.GetText(3, 0), prop.GetText(4, 0)}),
              (QStringList{"表示", "項目ID", "項　目", "内　　容"}));
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(hosts.size(), 1);
    EXPECT_EQ(hosts[0]->navigations, QStringList{Map_PagePath()});
    EXPECT_EQ(ReadIni(kLayerTransaction, QStringLiteral("017"), Map_WindowIniPath()), QStringLiteral("1"));
    // The fake page has not reported completion, yet the window must already be free for commands.
    EXPECT_FALSE(w->session().busy);
}

TEST_F(FrmMapDispTest, MissingPageOpensTheWindowWithAnEmptyMap) {
    QFile::remove(Map_PagePath());
    MsgBoxResponder box;
    box.answer(vbOK, QStringLiteral("が存在しません！"));
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_TRUE(w->isVisible());
    // The host is still created, so hosts[0] exists; it is just not sent anywhere.
    EXPECT_TRUE(hosts[0]->navigations.isEmpty());
}

TEST_F(FrmMapDispTest, ModelessOpeningOfAnOpenWindowOnlyBringsItToTheFront) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    ShowMapDisp(QStringLiteral("KAN_JireiIchiran"), 0, false);
    // The same window, one host and one navigation together show that nothing was built or loaded
    // a second time.
    EXPECT_EQ(openWindow(), w);
    EXPECT_EQ(hosts.size(), 1);
    EXPECT_EQ(hosts[0]->navigations.size(), 1);
    // Opened by its own name, the open window is not set up again either.
    w->Disp({QStringLiteral("KAN_JireiIchiran"), 0, false});
    EXPECT_EQ(hosts[0]->navigations.size(), 1);
}

TEST_F(FrmMapDispTest, ModalOpeningReplacesAnOpenWindow) {
    // QPointer turns null when the window is destroyed, which lets the last check tell a deleted
    // window from a hidden one.
    QPointer<FrmMapDisp> first = openQuiet();
    ASSERT_TRUE(first);
    bool sawModal = false;
    // Registered before the opening because the modal call does not return until the window
    // closes, and this callback is what closes it.
    whenShown<FrmMapDisp>([&](FrmMapDisp *w) {
        sawModal = true;
        EXPECT_NE(w, first.data());
        EXPECT_EQ(w->session().caller, QStringLiteral("KAN_JireiIchiran"));
        EXPECT_EQ(w->session().flag, 0);
        w->close();
    });
    ShowMapDisp(QStringLiteral("KAN_JireiIchiran"), 0, true);
    EXPECT_TRUE(sawModal);
    // The replaced window may still be waiting for its deferred delete, so that is carried out
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
}

// The screens open the window by its registered name with the calling form and the flag.
TEST_F(FrmMapDispTest, TheRegisteredNameOpensTheWindowForTheCallingForm) {
    ASSERT_TRUE(HasFormFactory(QStringLiteral("FrmMapDisp")));
    QWidget *entry = NewFormInstance(QStringLiteral("FrmMapDisp"));
    ASSERT_TRUE(entry);
    // A bare QObject is enough here: the window takes the caller from the object name.
    QObject caller;
    caller.setObjectName(QStringLiteral("KAN_JireiIchiran"));
    MsgBoxResponder none;
    // The arguments are the calling form, the flag and whether to open modally, in that order.
    ASSERT_TRUE(InvokeDisp(entry, {QVariant::fromValue<QObject *>(&caller), 0, false}));
    FrmMapDisp *w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->session().caller, QStringLiteral("KAN_JireiIchiran"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
}

TEST_F(FrmMapDispTest, ToolbarCarriesTheToolsInTheirBarsAndFollowsTheCaller) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    // Returns the action names in bar order. A bar that is not found gives an empty list, so the
    // comparison fails instead of the test crashing.
    const auto barIds = [&](const char *name) {
        QStringList ids;
        auto *bar = w->findChild<QToolBar *>(QString::fromUtf8(name));
        if (bar)
            for (QAction *a : bar->actions())
                ids << a->objectName();
        return ids;
    };
    EXPECT_EQ(barIds("ToolBar1"), (QStringList{"ID_戻る", "ID_印刷", "ID_設定"}));
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    EXPECT_EQ(barIds("ｽﾞｰﾑ").value(0), QStringLiteral("ID_全体表示"));
    EXPECT_EQ(barIds("ﾚｲﾔ"), (QStringList{"ID_対象地", "ID_公示地", "ID_基準地", "ID_取引事例", "ID_賃貸事例"}));
    EXPECT_EQ(barIds("オプション"), (QStringList{"ID_再表示", "ID_Google", "ID_Kokudo", "ID_ゼンリン地図", "ID_Earth"}));
    EXPECT_EQ(w->tool(QStringLiteral("ID_ﾚﾍﾞﾙ６"))->text(), QStringLiteral("1/55000相当"));
    EXPECT_EQ(w->tool(QStringLiteral("ID_47.沖縄県"))->text(), QStringLiteral("沖縄県"));
    // The action's parent is the window itself and not the menu or bar that displays it.
    EXPECT_EQ(w->tool(QStringLiteral("ID_13.東京都"))->parent(), w);
    // The data list without a case file: no layer tool, no distance tool, no 公基地採用.
    EXPECT_FALSE(w->tool(QStringLiteral("ID_取引事例"))->isEnabled());
    EXPECT_FALSE(w->tool(QStringLiteral("ID_対象地からの距離計測"))->isVisible());
    EXPECT_FALSE(w->tool(QStringLiteral("ID_公基地採用"))->isVisible());
    // The menu is looked up by its full text, including the & that marks the shortcut key.
    QMenu *pref = w->menu(QStringLiteral("都道府県(&K)"));
    ASSERT_TRUE(pref);
    QStringList regions;
    for (QAction *a : pref->actions())
        regions << a->text();
    EXPECT_EQ(regions, (QStringList{"東北地方", "関東地方", "中部地方", "近畿地方", "中国地方", "四国地方", "九州地方"}));
}

TEST_F(FrmMapDispTest, PressingAZoomToolReleasesTheOthersOfItsGroup) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    // Level 3 is pressed first so that there is something to release when the full view is chosen.
    w->tool(QStringLiteral("ID_ﾚﾍﾞﾙ３"))->trigger();
    w->tool(QStringLiteral("ID_全体表示"))->trigger();
    EXPECT_TRUE(w->tool(QStringLiteral("ID_全体表示"))->isChecked());
    EXPECT_FALSE(w->tool(QStringLiteral("ID_ﾚﾍﾞﾙ３"))->isChecked());
    // The session keeps its own view of the pressed tools, and it has to agree with the action's
    // checked state.
    EXPECT_TRUE(w->session().ToolPressed(QStringLiteral("ID_全体表示")));
    // A click while busy changes nothing.
    w->session().busy = true;
    w->tool(QStringLiteral("ID_距離計測"))->trigger();
    EXPECT_FALSE(w->tool(QStringLiteral("ID_距離計測"))->isChecked());
    // The flag was set by hand, so no ending work will clear it. Left set, it would make the
    // window put off its closing.
    w->session().busy = false;
}

TEST_F(FrmMapDispTest, PageCompletionRunsThePassAndShowsTheMessage) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    // The fake host does not complete on its own, so the test plays the browser and reports the
    // page as loaded.
    hosts[0]->onComplete(Map_PagePath(), true);
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblMessage"))->text(), QStringLiteral("表示しました。"));
    EXPECT_FALSE(w->findChild<QLabel *>(QStringLiteral("DouleClickPanel"))->isVisible());
    EXPECT_TRUE(hosts[0]->page.CallsOf(QStringLiteral("attachEventLayer(")).size() == 1);
    // The flag falls with the first completion, which lets later ones be told apart from it.
    EXPECT_FALSE(w->session().firstCompletion);
}

TEST_F(FrmMapDispTest, RefreshWhileBusyWaitsForTheRunningWork) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    FakeMapPage &page = hosts[0]->page;
    w->session().busy = true;
    w->RefreshData();
    EXPECT_TRUE(w->refreshPending());
    // The refresh asks the page for its scale, so the absence of that call shows that the refresh
    // has not begun.
    EXPECT_TRUE(page.CallsOf(QStringLiteral("getMapScale(")).isEmpty());
    w->session().busy = false;
    // The next piece of work ending runs the request.
    w->tool(QStringLiteral("ID_日本全体"))->trigger();
    // The waiting request may run from the event loop rather than inside trigger(), so events are
    // processed before looking.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->refreshPending());
    // The tool command and the waiting refresh together ask for the scale once, so the request ran
    // and was not repeated.
    EXPECT_EQ(page.CallsOf(QStringLiteral("getMapScale(")).size(), 1);
    EXPECT_FALSE(w->session().busy);
}

TEST_F(FrmMapDispTest, PanButtonMovesTheMapWhileHeld) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    auto *up = w->findChild<QPushButton *>(QStringLiteral("CmdUp"));
    auto *timer = w->findChild<QTimer *>(QStringLiteral("Timer2"));
    ASSERT_TRUE(up && timer);
    EXPECT_EQ(timer->interval(), 100);
    // Emitting the signals directly holds the button down for as long as the test needs, without
    // mouse events.
    Q_EMIT up->pressed();
    EXPECT_TRUE(timer->isActive());
    QElapsedTimer clock;
    clock.start();
    // Waits for the first timer tick. The limit of 3 seconds makes a timer that does not fire fail
    // the check below instead of hanging the test.
    while (hosts[0]->page.CallsOf(QStringLiteral("setMove(")).isEmpty() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(hosts[0]->page.CallsOf(QStringLiteral("setMove(")).value(0), QStringLiteral("setMove('上')"));
    Q_EMIT up->released();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FrmMapDispTest, PanButtonsFrameTheBrowserAndEachPansItsWay) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    // The new size has to reach the map panel before its width and height are read for the
    // expected positions.
    w->resize(1200, 900);
    QCoreApplication::processEvents();
    QWidget *panel = w->findChild<QWidget *>(QStringLiteral("SSPanel_Map"));
    ASSERT_TRUE(panel);
    const auto btn = [&](const char *name) { return w->findChild<QPushButton *>(QString::fromLatin1(name)); };
    const int pw = panel->width(), ph = panel->height();
    // Corner buttons are squares of 1200 twips and edge buttons are 300 twips thick. At 96 dpi a
    // pixel is 15 twips, which makes them 80 and 20 pixels.
    const int big = TwipsToPixels(1200), thin = TwipsToPixels(300);
    EXPECT_EQ(btn("CmdLeftUp")->geometry(), QRect(0, 0, big, big));
    // The expected corner is worked out in twips and converted back, rather than as pw - big, so
    // that rounding is counted in. At 15 twips per pixel a panel 1000 wide gives 15000 - 1200 =
    // 13800, or 920 pixels.
    EXPECT_EQ(btn("CmdRightDown")->geometry().topLeft(),
              QPoint(TwipsToPixels(PixelsToTwips(pw) - 1200), TwipsToPixels(PixelsToTwips(ph) - 1200)));
    EXPECT_EQ(btn("CmdUp")->geometry().topLeft(), QPoint(big, 0));
    EXPECT_EQ(btn("CmdUp")->height(), thin);
    EXPECT_EQ(btn("CmdLeft")->geometry().topLeft(), QPoint(0, big));
    EXPECT_EQ(btn("CmdLeft")->width(), thin);
    QWidget *browser = hosts[0]->Widget();
    EXPECT_EQ(browser->geometry().topLeft(), QPoint(thin, thin));
    // QRect::right() is the last column inside the rectangle, so a browser that meets the button
    // ends one pixel before it. The tolerance of 1 allows for twips rounding.
    EXPECT_NEAR(browser->geometry().right(), btn("CmdRight")->geometry().left() - 1, 1);
    EXPECT_NEAR(browser->geometry().bottom(), btn("CmdDown")->geometry().top() - 1, 1);

    const std::pair<const char *, const char *> pans[] = {
        {"CmdLeftUp", "左上"}, {"CmdUp", "上"},     {"CmdRightUp", "右上"},   {"CmdLeft", "左"},
        {"CmdRight", "右"},    {"CmdLeftDown", "左下"}, {"CmdDown", "下"}, {"CmdRightDown", "右下"}};
    for (const auto &[name, dir] : pans) {
        // Clearing the record makes the first setMove found below belong to this button and not to
        // the previous one.
        hosts[0]->page.calls.clear();
        Q_EMIT btn(name)->pressed();
        QElapsedTimer clock;
        clock.start();
        while (hosts[0]->page.CallsOf(QStringLiteral("setMove(")).isEmpty() && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        Q_EMIT btn(name)->released();
        EXPECT_EQ(hosts[0]->page.CallsOf(QStringLiteral("setMove(")).value(0),
                  QStringLiteral("setMove('%1')").arg(QString::fromUtf8(dir)))
            << name;
    }

    // A failing move shows one error box for the press and stops the timer.
    hosts[0]->page.failPrefix = QStringLiteral("setMove(");
    auto *timer = w->findChild<QTimer *>(QStringLiteral("Timer2"));
    MsgBoxResponder box;
    // One answer is queued without a text, so the wording is left open; the number of boxes is
    // checked below.
    box.answer(vbOK);
    Q_EMIT btn("CmdDown")->pressed();
    QElapsedTimer clock;
    clock.start();
    // The button is still held here, so the timer can stop only because the move failed.
    while (timer->isActive() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(timer->isActive());
    // One box although the button stayed down: a timer that kept running would report the failure
    // again at the next tick.
    ASSERT_EQ(box.calls().size(), 1u);
    EXPECT_EQ(box.calls()[0].title, QStringLiteral("エラー"));
    Q_EMIT btn("CmdDown")->released();
}

TEST_F(FrmMapDispTest, PropertyPanelResizeWidensTheValueColumnAndFitsTheLongRow) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    MapSession &s = w->session();
    // The target row is added and made active so that the property panel has a list row to belong
    // to.
    const int r = AppendListRow(s.list);
    s.list.SetText(MapCol::kLayer, r, kLayerTarget);
    s.list.SetActiveCell(1, r);
    // The panel is filled by hand with 22 rows, of which the last holds 400 characters and so
    // needs several lines.
    s.prop.SetMaxCols(4);
    s.prop.SetMaxRows(22);
    s.prop.SetText(MapPropCol::kValue, 1, kLayerTarget);
    s.prop.SetText(MapPropCol::kValue, 22, QString(400, QChar(u'地')));
    QWidget *panel = w->findChild<QWidget *>(QStringLiteral("SSPanel1"));
    ASSERT_TRUE(panel);
    // The value column gets what the other two visible columns and a margin of 2 leave. With a
    // panel 60 wide and columns of 5 and 15 that is 38. It is a lambda because the panel width
    // changes before it is used.
    const auto widthLeft = [&] {
        return SpreadWidget::PixelsToWidth(panel->width()) - s.prop.ColWidth(MapPropCol::kShow) -
               s.prop.ColWidth(MapPropCol::kCaption) - 2;
    };
    // A busy window leaves the grid alone.
    s.busy = true;
    const double before = s.prop.ColWidth(MapPropCol::kValue);
    // Growing from the current width makes this a real size change, and the same step below makes
    // a second one.
    panel->resize(panel->width() + 40, panel->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(s.prop.ColWidth(MapPropCol::kValue), before);
    s.busy = false;
    panel->resize(panel->width() + 40, panel->height());
    QCoreApplication::processEvents();
    // The first resize came while the window was busy and was passed over, so this width must fit
    // the panel after both steps.
    EXPECT_NEAR(s.prop.ColWidth(MapPropCol::kValue), widthLeft(), 0.01);
    EXPECT_GT(s.prop.RowHeight(22), 40.0);
    // Row 21 has no long text and has to stay low, which shows that the fitting is limited to the
    // long row.
    EXPECT_LT(s.prop.RowHeight(21), 40.0);
}

TEST_F(FrmMapDispTest, ClosingHandsRowOneBackOnceNothingRuns) {
    QList<std::pair<double, double>> taken;
    RegisterMapCaller(QStringLiteral("SI_T01"), [&] { return std::make_unique<RecordingCaller>(&taken); });
    QPointer<FrmMapDisp> w = openQuiet();
    ASSERT_TRUE(w);
    MapSession &s = w->session();
    // The case card takes the coordinates; its own loader needs a work file, so only the name is switched.
    s.caller = QStringLiteral("SI_T01");
    // The list is empty before this, so the appended row is row 1, the one whose position is
    // handed back. Its texts "35.5" and "139.5" arrive as numbers.
    const int r = AppendListRow(s.list);
    s.list.SetText(MapCol::kLat, r, QStringLiteral("35.5"));
    s.list.SetText(MapCol::kLon, r, QStringLiteral("139.5"));
    w->close();
    // The coordinates have arrived by the time close() returns, before the window object itself is
    // deleted.
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0], (std::pair{35.5, 139.5}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);

    // Closed while work runs: hidden at once, freed (and handing back) only once the work has ended.
    taken.clear();
    QPointer<FrmMapDisp> again = openQuiet();
    ASSERT_TRUE(again);
    again->session().caller = QStringLiteral("SI_T01");
    again->session().busy = true;
    again->close();
    // Even with the deferred deletes carried out the window must survive, because the running work
    // may still use it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isVisible());
    EXPECT_TRUE(taken.isEmpty());
    again->session().busy = false;
    // The end of this command's work is what carries out the closing that was put off.
    again->tool(QStringLiteral("ID_日本全体"))->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(again);
    // The hand-back is counted once for the whole closing, although close() was called earlier
    // while the window was busy.
    EXPECT_EQ(taken.size(), 1);

    // A refresh asked for during the work leaves row 1 to a record the screen has left: nothing goes back.
    taken.clear();
    FrmMapDisp *third = openQuiet();
    ASSERT_TRUE(third);
    third->session().caller = QStringLiteral("SI_T01");
    third->session().busy = true;
    third->RefreshData();
    // Clearing the flag by hand ends no piece of work, so the refresh request is still waiting
    // when the window closes.
    third->session().busy = false;
    third->close();
    EXPECT_TRUE(taken.isEmpty());
}

TEST_F(FrmMapDispTest, FourthSlotMenuItemFollowsTheFourCaseOption) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->popupItem(7)->text(), QStringLiteral("予備1"));
    EXPECT_EQ(w->popupItem(13)->text(), QStringLiteral("選択解除"));
    // Separators count in the numbering of the menu items, so adding or removing one shifts the
    // numbers used here.
    EXPECT_TRUE(w->popupItem(2)->isSeparator());
    w->close();
    // The option is changed between two windows: the first is closed and the next one must show
    // the new caption from its opening on.
    gtSettings().SalesFourCases = 1;
    w = openQuiet();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->popupItem(7)->text(), QStringLiteral("d 事例"));
}

// Moving from a target-lot row to a transaction row fits the height of the transaction panel's long
// text (地域の特性, item 21), not the target panel's item.
TEST_F(FrmMapDispTest, RowChangeFitsTheLongTextOfTheShownPanel) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    MapSession &s = w->session();
    const int target = AppendListRow(s.list);
    s.list.SetText(MapCol::kLayer, target, kLayerTarget);
    s.list.SetText(MapCol::kKey1, target, QStringLiteral("1"));
    const int sale = AppendListRow(s.list);
    s.list.SetText(MapCol::kLayer, sale, kLayerTransaction);
    s.list.SetText(MapCol::kKey1, sale, QStringLiteral("T"));
    // List column 46 is the source of item 21 in the transaction panel.
    s.list.SetText(46, sale, QString(400, QChar(u'街')));
    // The target row is made active first, so that the next line is a change from one kind of
    // panel to the other and not a first selection.
    s.list.SetActiveCell(1, target);
    s.list.SetActiveCell(1, sale);
    // The 39 rows confirm that the transaction panel is the one displayed before its heights are
    // checked.
    ASSERT_EQ(s.prop.MaxRows(), 39);
    EXPECT_EQ(s.prop.GetText(MapPropCol::kValue, 21), QString(400, QChar(u'街')));
    EXPECT_GT(s.prop.RowHeight(21), 13.0);
    // Row 22 is the long item of the target panel. Its height must not change when the transaction
    // panel is fitted.
    EXPECT_EQ(s.prop.RowHeight(22), 13.0);
}

// 印刷 asks for the print settings, then hands the page's picture to the printing; without printing installed
// the user is told and nothing else happens.
TEST_F(FrmMapDispTest, PrintCommandHandsThePagePictureToThePrinting) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    QStringList calls;
    QSize printed;
    // The first hook asks for the print settings and returns true to continue; the second receives
    // the picture. The hooks in use before are returned here and restored at the end, since they
    // are shared by the whole program.
    const MapPrintHooks previous = SetMapPrintHooks({[&](QWidget *owner, const QString &form) {
                                                         calls << QStringLiteral("settings ") + form;
                                                         EXPECT_EQ(owner, w);
                                                         return true;
                                                     },
                                                     [&](QWidget *, const QImage &image, const QString &form) {
                                                         calls << QStringLiteral("print ") + form;
                                                         printed = image.size();
                                                         return true;
                                                     }});
    w->tool(QStringLiteral("ID_印刷"))->trigger();
    // Both hooks add to one list, so this also checks that the settings are asked for before the
    // picture is handed over.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("settings FrmMapDisp"), QStringLiteral("print FrmMapDisp")}));
    EXPECT_FALSE(printed.isEmpty());
    EXPECT_FALSE(w->session().busy);

    // Empty hooks stand for a program without printing, where the command shows a message instead.
    SetMapPrintHooks({});
    MsgBoxResponder box;
    box.answer(vbOK, QStringLiteral("地図を印刷できません"));
    w->tool(QStringLiteral("ID_印刷"))->trigger();
    EXPECT_TRUE(box.allAnswered());
    SetMapPrintHooks(previous);
}

TEST_F(FrmMapDispTest, ToolCommandRunsUnderTheWaitPointerAndNotAtAllWhileBusy) {
    FrmMapDisp *w = openQuiet();
    ASSERT_TRUE(w);
    // This may be null when no override pointer is set. Finding the same value afterwards shows
    // that every pointer set by the command was taken off again.
    const QCursor *before = QApplication::overrideCursor();
    FakeMapPage &page = hosts.last()->page;
    int calls = 0;
    // Both start as true and are combined with each observation, so one wrong page call turns them
    // false for good. They say nothing if no call was made, which is why the count is checked too.
    bool waitDuring = true, busyDuring = true;
    // The page calls this in the middle of the command, the only moment at which the wait pointer
    // and the busy flag can be seen.
    page.onRun = [&](const QString &) {
        ++calls;
        const QCursor *c = QApplication::overrideCursor();
        waitDuring = waitDuring && c && c->shape() == Qt::WaitCursor;
        busyDuring = busyDuring && w->session().busy;
    };
    w->tool(QStringLiteral("ID_ﾚﾍﾞﾙ３"))->trigger();
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(waitDuring);
    EXPECT_TRUE(busyDuring);
    EXPECT_EQ(QApplication::overrideCursor(), before);
    EXPECT_FALSE(w->session().busy);

    // A failed command still gives the normal pointer back and clears the flag.
    const MapPrintHooks previous = SetMapPrintHooks(
        {[](QWidget *, const QString &) { return true; }, [](QWidget *, const QImage &, const QString &) { return false; }});
    // Here the settings hook agrees and the print hook returns false, so the command fails after
    // it has begun.
    w->tool(QStringLiteral("ID_印刷"))->trigger();
    EXPECT_EQ(QApplication::overrideCursor(), before);
    EXPECT_FALSE(w->session().busy);
    SetMapPrintHooks(previous);

    w->session().busy = true;
    // The count so far is kept because the earlier commands already called the page; a refused
    // command must add nothing to it.
    const int seen = calls;
    w->tool(QStringLiteral("ID_ﾚﾍﾞﾙ３"))->trigger();
    EXPECT_EQ(calls, seen);
    w->session().busy = false;
    // The callback refers to local variables of this test, while the window lives on until
    // TearDown. Removing it keeps a late page call from reaching variables that are gone.
    page.onRun = {};
}

} // namespace frm_map_disp_test
} // namespace doza::test
