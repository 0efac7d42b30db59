/*
 * Clicks the toolbar commands of a map session and checks the page calls, list rows, tool states,
 * messages and boxes they leave behind. The recording page keeps its calls as text in order, so
 * many checks compare whole lists, and a test clears them between two clicks to see one command
 * alone. Setting failPrefix makes the matching page calls fail, which shows how far a command gets
 * before it stops. The commands read the pressed state of their tools from the session, so a test
 * sets that state before it clicks.
 */
#include <gtest/gtest.h>

#include "MapCommandsTestSupport.h"
#include "common/IniFiles.h"
#include "maps/MapServices.h"
#include "support/LoopbackHttp.h"
#include "maps/MapCommands.h"
#include "maps/MapJs.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class MapCommandsTest : public test::MapSessionTest {
protected:
    // Stands for a toggle button when a state is given: the tool is set first, because the command
    // looks at the state and does not flip it. Without a state the tool stays as it was. The call
    // goes past the busy check of ssToolBars_ToolClick.
    bool click(const char *id, std::optional<bool> pressed = std::nullopt) {
        if (pressed)
            s.SetToolPressed(U(id), *pressed);
        return fssToolBarsToolClick(s, U(id));
    }
};

TEST_F(MapCommandsTest, ScaleLevelsZoomAndCentreOnTheActiveRowOnly) {
    const struct {
        const char *id;
        // Level n zooms to 19 - n: level 1 gives 18 and level 6 gives 13.
        const char *zoom;
    } levels[] = {{"ID_ﾚﾍﾞﾙ１", "setZoom(18)"}, {"ID_ﾚﾍﾞﾙ２", "setZoom(17)"}, {"ID_ﾚﾍﾞﾙ３", "setZoom(16)"},
                  {"ID_ﾚﾍﾞﾙ４", "setZoom(15)"}, {"ID_ﾚﾍﾞﾙ５", "setZoom(14)"}, {"ID_ﾚﾍﾞﾙ６", "setZoom(13)"}};
    for (const auto &l : levels) {
        page.calls.clear();
        EXPECT_TRUE(click(l.id));
        EXPECT_EQ(page.calls, QStringList{U(l.zoom)}) << l.id; // empty list: zoom only
    }
    addRow(kLayerTarget, U("1"), U("35.5"), U("139.5"));
    addRow(kLayerTransaction, U("T1"), U("35.6"), U("139.6"));
    // The column comes first, so this is row 2, and the centre below must be T1's coordinates and
    // not those of the target in row 1.
    s.list.SetActiveCell(1, 2);
    page.calls.clear();
    EXPECT_TRUE(click("ID_ﾚﾍﾞﾙ３"));
    EXPECT_EQ(page.calls, (QStringList{U("setZoom(16)"), U("setMapCenter('35.6','139.6')")}));
}

TEST_F(MapCommandsTest, MoveToSelectedZoomsTo17AndReleasesLevel2) {
    // With no row to go to, the command still succeeds and the page is left alone.
    EXPECT_TRUE(click("ID_選択地に移動"));
    EXPECT_TRUE(page.calls.isEmpty());
    addRow(kLayerTarget, U("1"), U("35.5"), U("139.5"));
    s.list.SetActiveCell(1, 1);
    // The zoom is set to 17, the same as level 2 gives, yet the level 2 button must come up again.
    s.SetToolPressed(U("ID_ﾚﾍﾞﾙ２"), true);
    EXPECT_TRUE(click("ID_選択地に移動"));
    EXPECT_EQ(page.calls, (QStringList{U("setZoom(17)"), U("setMapCenter('35.5','139.5')")}));
    EXPECT_FALSE(s.ToolPressed(U("ID_ﾚﾍﾞﾙ２")));
}

TEST_F(MapCommandsTest, FixedViewsBaseMapsAndUnknownTools) {
    const struct {
        const char *id;
        const char *call; // "" for no call
    } cases[] = {{"ID_日本全体", "setZoom(6)"},          {"ID_全体表示", "AllMaerkerZoom(0)"},
                 {"ID_標準地図", "chgMap('')"},           {"ID_彩色地図", "chgMap('250002')"},
                 {"ID_モノトーン地図", "chgMap('Grey')"}, {"ID_白地図", "chgMap('Blank')"},
                 {"ID_Earth", ""},                         {"ID_なにか", ""},
                 {"ID_48.どこか", ""}};
    for (const auto &c : cases) {
        page.calls.clear();
        EXPECT_TRUE(click(c.id)) << c.id;
        // An empty call text stands for an empty list, so the unknown tools and the place without
        // a known prefecture must succeed without touching the page.
        EXPECT_EQ(page.calls, *c.call ? QStringList{U(c.call)} : QStringList{}) << c.id;
    }
}

TEST_F(MapCommandsTest, PrefectureWithoutAnAnswerLeavesTheMap) {
    EXPECT_TRUE(click("ID_13.東京都"));
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(MapCommandsTest, PrefectureAnswerCentresAtZoom16WithoutPacing) {
    test::LoopbackHttp server;
    // The fallback answers whatever address is asked; the request itself is checked in the log
    // below.
    server.setFallback({200, "35.689634,139.692101"});
    WriteIni(U("WebServers"), U("MapServer"), QString(), server.base());
    QStringList pauses;
    // Records the waits instead of taking them. The list must stay empty, as a single prefecture
    // question is not paced the way the geocoding pass is.
    SetMapPacer({[&](int ms) { pauses << QString::number(ms); }, [&] { pauses << U("pump"); }});
    EXPECT_TRUE(click("ID_13.東京都"));
    // The recording functions hold a reference to the local list, so the default pacer goes back
    // before the list ends.
    SetMapPacer({});
    // Here the centre comes before the zoom, the other way round from the scale levels.
    EXPECT_EQ(page.calls, (QStringList{U("setMapCenter('35.689634','139.692101')"), U("setZoom(16)")}));
    ASSERT_EQ(server.log().size(), 1);
    EXPECT_TRUE(server.log()[0].target.endsWith(U("東京都"))) << server.log()[0].target.toStdString();
    EXPECT_TRUE(pauses.isEmpty());
}

TEST_F(MapCommandsTest, XmlSaveGivesItsResultAndARaisedErrorShowsTheErrorBox) {
    EXPECT_TRUE(click("ID_XML保存"));
    EXPECT_EQ(s.message, U("保存しました。"));
    EXPECT_TRUE(prompts.isEmpty());
    s.printSettings = [](const QString &) { return true; };
    // The return type has to be written out: a body that only throws would be taken as void and
    // would not fit a callback that gives a bool.
    s.printMap = []() -> bool { throw std::runtime_error("printer gone"); };
    // The exception must not leave the command; it turns into one box with its text and a false
    // result.
    EXPECT_FALSE(click("ID_印刷"));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains(U("printer gone"))) << prompts[0].toStdString();
}

TEST_F(MapCommandsTest, HidingACaseLayerClearsTheLinesAndReleasesTheDistanceTool) {
    openFrom(U("SI_05"));
    addRow(kLayerTarget, U("1"));
    addRow(kLayerTransaction, U("T1"));
    s.SetToolPressed(U("ID_対象地からの距離計測"), true);

    // Hiding a case layer removes the lines first and hides the layer second. The distance tool
    // comes up although nobody clicked it.
    EXPECT_TRUE(click("ID_取引事例", false));
    EXPECT_EQ(page.calls, (QStringList{U("clearLayer('対象地までの距離')"), U("displayLayer('取引事例',0)")}));
    EXPECT_FALSE(s.ToolPressed(U("ID_対象地からの距離計測")));

    page.calls.clear();
    // Showing the layer again is the mirror image: the old lines are cleared, the line from target
    // 1 to T1 is drawn, the layer appears, and the distance tool goes down by itself.
    EXPECT_TRUE(click("ID_取引事例", true));
    EXPECT_EQ(page.calls, (QStringList{U("clearLayer('対象地までの距離')"),
                                       U("DrawLine('対象地までの距離','対象地','1','取引事例','T1')"),
                                       U("displayLayer('取引事例',1)")}));
    EXPECT_TRUE(s.ToolPressed(U("ID_対象地からの距離計測")));

    // The published-point layers leave the lines alone.
    page.calls.clear();
    EXPECT_TRUE(click("ID_公示地", false));
    EXPECT_EQ(page.calls, QStringList{U("displayLayer('公示地',0)")});

    // The line is drawn before the layer is switched, so a failing line ends the command and the
    // rental layer must not be displayed.
    page.failPrefix = U("DrawLine");
    EXPECT_FALSE(click("ID_賃貸事例", true));
    EXPECT_TRUE(page.CallsOf(U("displayLayer('賃貸事例'")).isEmpty());
}

TEST_F(MapCommandsTest, DistanceToolIsRememberedInTheWindowsIni) {
    openFrom(U("SI_05"));
    addRow(kLayerTarget, U("1"));
    addRow(kLayerRental, U("R1"));
    const QString ini = path(U("Map/FrmMapDisp.ini"));
    EXPECT_TRUE(click("ID_対象地からの距離計測", true));
    // The default is empty, so a 1 here can only come from the file.
    EXPECT_EQ(GetPrivateProfileString(U("FrmMapDisp"), U("ID_対象地からの距離計測"), {}, 10, ini), U("1"));
    // One target and one rental case make one line.
    EXPECT_EQ(page.CallsOf(U("DrawLine")).size(), 1);
    page.calls.clear();
    EXPECT_TRUE(click("ID_対象地からの距離計測", false));
    EXPECT_EQ(GetPrivateProfileString(U("FrmMapDisp"), U("ID_対象地からの距離計測"), {}, 10, ini), U("0"));
    EXPECT_EQ(page.calls, QStringList{U("clearLayer('対象地までの距離')")});
}

TEST_F(MapCommandsTest, MeasuringAndPointMoveExcludeEachOther) {
    s.SetToolPressed(U("ID_ポイント移動"), true);
    EXPECT_TRUE(click("ID_距離計測", true));
    EXPECT_FALSE(s.ToolPressed(U("ID_ポイント移動")));
    // The point move is switched off on the page before measuring opens, so the two modes are not
    // active together.
    EXPECT_EQ(page.calls, (QStringList{U("ChgLatlon(0)"), U("openMeasure()")}));
    EXPECT_TRUE(s.message.startsWith(U("地図上の任意の場所をクリックした箇所の距離を表示します。")));

    page.calls.clear();
    EXPECT_TRUE(click("ID_距離計測", false));
    EXPECT_EQ(s.message, U("距離計測を終了しました。"));
    EXPECT_EQ(page.calls, QStringList{U("closeMeasure(this)")});

    // The state is set without a click, so the page has not been told. The command must go by the
    // tool state and close the measuring before it switches the point move on.
    s.SetToolPressed(U("ID_距離計測"), true);
    page.calls.clear();
    EXPECT_TRUE(click("ID_ポイント移動", true));
    EXPECT_FALSE(s.ToolPressed(U("ID_距離計測")));
    EXPECT_EQ(page.calls, (QStringList{U("closeMeasure(this)"), U("ChgLatlon(1)")}));
}

TEST_F(MapCommandsTest, PanelsFollowTheirToolState) {
    // One panel is opened and one closed, so a command that ignored the state or always sent 1
    // would be caught.
    EXPECT_TRUE(click("ID_地名検索パネル", true));
    EXPECT_TRUE(click("ID_作図パネル", false));
    EXPECT_EQ(page.calls, (QStringList{U("setSearchBlock(1)"), U("setSakuzuBlock(0)")}));
}

// The order counts, because the list is compared as a whole.
const QStringList kRedraws{U("LayerRedraw('対象地')"), U("LayerRedraw('公示地')"), U("LayerRedraw('基準地')"),
                           U("LayerRedraw('取引事例')"), U("LayerRedraw('賃貸事例')")};

TEST_F(MapCommandsTest, MarkAllOnAnEmptyListOnlyRedrawsTheLayers) {
    EXPECT_TRUE(click("ID_全印On"));
    EXPECT_EQ(page.calls, kRedraws);
}

TEST_F(MapCommandsTest, MarkAllThenDeleteEmptiesTheListAndTheMap) {
    openFrom(U("SI_05"));
    // The target and the transaction start unticked and the rental case ticked; marking all sends
    // a display call for the ticked one as well.
    addRow(kLayerTarget, U("1"), {}, {}, false);
    addRow(kLayerTransaction, U("T1"), {}, {}, false);
    addRow(kLayerRental, U("R1"), {}, {}, true);
    s.SetToolPressed(U("ID_対象地からの距離計測"), true);

    EXPECT_TRUE(click("ID_全印On"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(text(r, MapCol::kShown), U("1"));
    EXPECT_EQ(page.CallsOf(U("displayFeature")),
              (QStringList{U("displayFeature('対象地','1',1)"), U("displayFeature('取引事例','T1',1)"),
                           U("displayFeature('賃貸事例','R1',1)")}));
    // One line from the target to each of the two cases.
    EXPECT_EQ(page.CallsOf(U("DrawLine")).size(), 2); // lines follow while their tool is pressed

    // A refusal must leave both the list and the page as they are, although every row is ticked by
    // now.
    boxAnswer = vbNo;
    page.calls.clear();
    EXPECT_TRUE(click("ID_ﾃﾞｰﾀ削除"));
    EXPECT_EQ(prompts, QStringList{U("印にチェックされているデータを削除します。よろしいですか？")});
    EXPECT_EQ(s.list.MaxRows(), 3);
    EXPECT_TRUE(page.calls.isEmpty());

    boxAnswer = vbYes;
    EXPECT_TRUE(click("ID_ﾃﾞｰﾀ削除"));
    EXPECT_EQ(s.list.MaxRows(), 0);
    // The rows go from the last to the first, so removing one does not shift the numbers of those
    // still to be looked at.
    EXPECT_EQ(page.CallsOf(U("deleteFeature")),
              (QStringList{U("deleteFeature('賃貸事例','R1')"), U("deleteFeature('取引事例','T1')"),
                           U("deleteFeature('対象地','1')")}));
    // The distance tool was pressed, but with no rows left there is nothing to draw a line
    // between.
    EXPECT_TRUE(page.CallsOf(U("DrawLine")).isEmpty());
}

TEST_F(MapCommandsTest, DeleteKeepsUntickedRowsInOrder) {
    boxAnswer = vbYes;
    addRow(kLayerTarget, U("1"), {}, {}, true);
    addRow(kLayerTransaction, U("T1"), {}, {}, false);
    addRow(kLayerTransaction, U("T2"), {}, {}, true);
    addRow(kLayerTransaction, U("T3"), {}, {}, false);
    EXPECT_TRUE(click("ID_ﾃﾞｰﾀ削除"));
    // Rows 1 and 3 were ticked. T1 moves from row 2 to 1 and T3 from row 4 to 2.
    ASSERT_EQ(s.list.MaxRows(), 2);
    EXPECT_EQ(text(1, MapCol::kKey1), U("T1"));
    EXPECT_EQ(text(2, MapCol::kKey1), U("T3"));
    // Reading past the last row gives an empty text, while deleting there is refused. Row numbers
    // start at 1, so 0 is refused too.
    EXPECT_EQ(text(3, MapCol::kKey1), QString());
    EXPECT_FALSE(List_DeleteRow(s.list, 3));
    EXPECT_FALSE(List_DeleteRow(s.list, 0));
}

TEST_F(MapCommandsTest, AFailingPageCallStopsMarkingHalfway) {
    addRow(kLayerTarget, U("1"), {}, {}, false);
    addRow(kLayerTransaction, U("T1"), {}, {}, false);
    // The prefix names the layer, so the call for the target in row 1 passes and the one for row 2
    // fails.
    page.failPrefix = U("displayFeature('取引事例'");
    EXPECT_FALSE(click("ID_全印On"));
    EXPECT_EQ(text(1, MapCol::kShown), U("1"));
    // The tick follows the page: row 2 keeps its 0 because its page call failed, and the redraw of
    // the layers is not reached.
    EXPECT_EQ(text(2, MapCol::kShown), U("0"));
    EXPECT_TRUE(page.CallsOf(U("LayerRedraw")).isEmpty());
    EXPECT_EQ(prompts.size(), 1); // the page wrapper's error box
}

TEST_F(MapCommandsTest, SettingsPassThroughTheNeighbouringZoomAndBack) {
    addRow(kLayerTarget, U("1"), U("35.5"), U("139.5"));
    s.list.SetActiveCell(1, 1);
    int dialogs = 0;
    s.mapSettings = [&] {
        ++dialogs;
        // False for the first click and true from the second on, as the counter is raised before
        // the comparison.
        return dialogs > 1; // the first one is cancelled
    };
    EXPECT_TRUE(click("ID_設定"));
    // The scale is asked before the dialog opens, so a cancelled dialog still leaves this one
    // call.
    EXPECT_EQ(page.calls, QStringList{U("getMapScale()")});

    // The zoom must really change for the page to pass through another one: 17 goes to 16 and back
    // to 17, while any other, here 12, goes to 17 and back to 12.
    for (const auto &[zoom, via] : {std::pair{"17", "setZoom(16)"}, std::pair{"12", "setZoom(17)"}}) {
        page.zoom = U(zoom);
        page.calls.clear();
        EXPECT_TRUE(click("ID_設定"));
        const QStringList zooms = page.CallsOf(U("setZoom"));
        EXPECT_EQ(zooms, (QStringList{U(via), U("setZoom(") + U(zoom) + U(")")})) << zoom;
        // The fallback text makes a page without any centre call fail the comparison instead of
        // reading past the end of the list.
        EXPECT_EQ(page.CallsOf(U("setMapCenter")).value(0, U("none")), U("setMapCenter('35.5','139.5')"));
        // The styles go to the page from the command and again from its display pass.
        EXPECT_EQ(page.CallsOf(U("setLabelProperty")).size(), 2);
        EXPECT_EQ(page.CallsOf(U("refreshProperty")).size(), 1);
        EXPECT_EQ(page.CallsOf(U("setLineProperty")).size(), 2);
    }
    // When the scale cannot be read, the command fails.
    page.failPrefix = U("getMapScale");
    EXPECT_FALSE(click("ID_設定"));
}

TEST_F(MapCommandsTest, ConfirmedSettingsBringTheDistanceLinesBackOnlyWhileTheirToolIsDown) {
    openFrom(U("SI_05"));
    addRow(kLayerTarget, U("1"), U("35.5"), U("139.5"));
    addRow(kLayerTransaction, U("T1"), U("35.6"), U("139.6"));
    s.mapSettings = [] { return true; };
    s.SetToolPressed(U("ID_対象地からの距離計測"), true);
    EXPECT_TRUE(click("ID_設定"));
    EXPECT_EQ(page.CallsOf(U("DrawLine")), QStringList{U("DrawLine('対象地までの距離','対象地','1','取引事例','T1')")});

    s.SetToolPressed(U("ID_対象地からの距離計測"), false);
    page.calls.clear();
    EXPECT_TRUE(click("ID_設定"));
    EXPECT_TRUE(page.CallsOf(U("DrawLine")).isEmpty());
}

TEST_F(MapCommandsTest, PrintRunsOnlyAfterTheSettingsDialogConfirmed) {
    QStringList steps;
    // The two flags are captured by reference, so changing them between the clicks changes what
    // the dialog and the printer answer.
    bool confirm = false, printed = true;
    s.printSettings = [&](const QString &form) {
        steps << U("dialog ") + form;
        return confirm;
    };
    s.printMap = [&] {
        steps << U("print");
        return printed;
    };
    // A cancelled dialog is no failure: the result is true and no print follows. Only a print that
    // fails gives false.
    EXPECT_TRUE(click("ID_印刷"));
    confirm = true;
    EXPECT_TRUE(click("ID_印刷"));
    printed = false;
    EXPECT_FALSE(click("ID_印刷"));
    // Three clicks give five steps, since the first one ends at the dialog.
    EXPECT_EQ(steps, (QStringList{U("dialog FrmMapDisp"), U("dialog FrmMapDisp"), U("print"),
                                  U("dialog FrmMapDisp"), U("print")}));
}

TEST_F(MapCommandsTest, BackHandsTheCoordinatesBackThenCloses) {
    openFrom(U("SI_T01"));
    addRow(kLayerTransaction, U("T1"), U("35.25"), U("139.75"));
    bool closed = false;
    s.closeWindow = [&] {
        // Checked inside the callback, so the coordinates must already be with the calling screen
        // when the window closes.
        EXPECT_EQ(log->calls, QStringList{U("coords 35.25 139.75")});
        closed = true;
    };
    EXPECT_TRUE(click("ID_戻る"));
    // Without this check a command that never closes the window would pass, as the check in the
    // callback would not run.
    EXPECT_TRUE(closed);
}

TEST_F(MapCommandsTest, TheToolClickIsDroppedWhileBusy) {
    s.busy = true;
    // This entry has no result to test, so the page calls show whether the click went through.
    ssToolBars_ToolClick(s, U("ID_日本全体"));
    EXPECT_TRUE(page.calls.isEmpty());
    s.busy = false;
    ssToolBars_ToolClick(s, U("ID_日本全体"));
    EXPECT_EQ(page.calls, QStringList{U("setZoom(6)")});
    EXPECT_FALSE(s.busy);
    page.failPrefix = U("setZoom");
    ssToolBars_ToolClick(s, U("ID_日本全体"));
    // The flag must also come down after a failed command; otherwise every later click would be
    // dropped.
    EXPECT_FALSE(s.busy);
}

} // namespace
