// The display pass, its three starts (page completion, redisplay, page change) and the set-up per caller.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "maps/FakeMapPage.h"
#include "maps/MapCommands.h"
#include "maps/MapJs.h"
#include "maps/MapPipeline.h"
#include "maps/MapSession.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

// The whole text is compared, so a change of wording in the pipeline must be made here too.
const QString kFailed = QStringLiteral("エラーが発生したので処理を中断しました。再表示を押してください。");

// Runs the pipeline against a page that records every script call in page.calls. The tests
// therefore judge the order and arguments of the calls, together with the tool states and list
// rows left in the session, and need no real map.
class MapPipelineTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        s.page = &page;
        // Keeps the last state only: false at the end of a test does not tell whether the panel
        // was on in between.
        s.waitPanel = [this](bool on) { waitShown = on; };
    }
    // The default coordinates let a row pass without geocoding; a test that wants geocoding hands
    // in empty strings. The result is the row number, counted from 1.
    int addRow(const QString &layer, const QString &key, const QString &mark = QString(),
               const QString &lat = QStringLiteral("35.1"), const QString &lon = QStringLiteral("139.2")) {
        const int r = AppendListRow(s.list);
        s.list.SetText(MapCol::kShown, r, QStringLiteral("1"));
        s.list.SetText(MapCol::kLayer, r, layer);
        s.list.SetText(MapCol::kMark, r, mark);
        s.list.SetText(MapCol::kKey1, r, key);
        s.list.SetText(MapCol::kLocation, r, QStringLiteral("所在") + key);
        s.list.SetText(MapCol::kLat, r, lat);
        s.list.SetText(MapCol::kLon, r, lon);
        return r;
    }

    MapSession s;
    FakeMapPage page;
    bool waitShown = false;
};

TEST_F(MapPipelineTest, PassRebuildsTheLayersOfTheCallersListAndLeavesLayersWithoutRowsAlone) {
    s.caller = QStringLiteral("SI_05");
    addRow(kLayerTarget, QStringLiteral("1"), QStringLiteral("対"));
    addRow(kLayerTransaction, QStringLiteral("T1"));
    // Released before the pass, so that the check below can tell whether the pass presses the tool
    // of a layer that has no rows.
    s.SetToolPressed(QStringLiteral("ID_公示地"), false);
    ASSERT_TRUE(fTimerTimer(s));
    QStringList order;
    // Other calls, such as zooming, are left out. Splitting at the quote puts the first quoted
    // argument in field 1 and the second in field 3, so clearLayer('公示地') becomes clearLayer(公示地),
    // and initLayer, which has no quote, gets an empty name.
    for (const QString &c : page.calls)
        if (c.startsWith(u"clearLayer(") || c.startsWith(u"initLayer(") || c.startsWith(u"loadLayer(") ||
            c.startsWith(u"attachEventLayer("))
            // The layer name: the first quoted argument, the second of loadLayer (after the path).
            order << c.section(u'(', 0, 0) + u'(' + c.section(u'\'', c.startsWith(u"loadLayer(") ? 3 : 1,
                                                              c.startsWith(u"loadLayer(") ? 3 : 1) + u')';
    // All six layers are cleared, with or without rows, before initLayer; only the two that have
    // rows are loaded. The events are attached last, under the caller's name.
    const QStringList expected{"clearLayer(対象地)",   "clearLayer(公示地)",   "clearLayer(基準地)",
                               "clearLayer(取引事例)", "clearLayer(賃貸事例)", "clearLayer(対象地までの距離)",
                               "initLayer()",          "loadLayer(対象地)",   "loadLayer(取引事例)",
                               "attachEventLayer(SI_05)"};
    // value() yields an empty string past the end, so a list that is too short fails the
    // comparison instead of reading out of range.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(order.value(i), expected[i]) << i;
    // The load carries the layer name.
    EXPECT_TRUE(page.CallsOf(QStringLiteral("loadLayer(")).value(1).contains(u"'取引事例',1)"));
    EXPECT_TRUE(s.ToolPressed(QStringLiteral("ID_対象地")));
    EXPECT_TRUE(s.ToolPressed(QStringLiteral("ID_取引事例")));
    EXPECT_FALSE(s.ToolPressed(QStringLiteral("ID_公示地")));
    EXPECT_TRUE(s.ToolPressed(QStringLiteral("ID_標準地図")));
    EXPECT_TRUE(s.ToolPressed(QStringLiteral("ID_選択地に移動")));
    EXPECT_EQ(s.message, QStringLiteral("表示しました。"));
    EXPECT_FALSE(waitShown);
    EXPECT_TRUE(QDir(path(QStringLiteral("Map/Xml"))).exists());
}

// With a row of every layer in the list, each caller loads only its own layers, in its order.
TEST_F(MapPipelineTest, EachCallerLoadsItsOwnLayersInOrder) {
    // The rows go in from rental to target, the reverse of the expected load order, so the order
    // seen in the calls cannot simply come from the list.
    for (const QString &layer : {kLayerRental, kLayerTransaction, kLayerBenchmark, kLayerOfficial, kLayerTarget})
        addRow(layer, layer);
    // The flag picks the layer within a caller: for KAN_JireiSelect 4 loads the transactions and 5
    // the rentals, each after the target. Of these callers only SI_S01 ends with the base map tool
    // pressed.
    const struct {
        const char *caller;
        int flag;
        QStringList layers;
        bool baseMap;
    } cases[] = {
        {"SI_08", 1, {"対象地", "公示地"}, false},
        {"SI_08", 2, {"対象地", "基準地"}, false},
        {"SI_08", 3, {"対象地", "公示地", "基準地", "取引事例"}, false},
        {"KAN_JireiSelect", 5, {"対象地", "賃貸事例"}, false},
        {"KAN_JireiSelect", 4, {"対象地", "取引事例"}, false},
        {"SI_S01", 0, {"対象地", "賃貸事例"}, true},
        {"SI_02_0", 0, {"対象地"}, false},
        {"SI_KJN", 2, {"基準地"}, false},
        {"SI_S05", 0, {"賃貸事例"}, false},
        {"KAN_JireiIchiran", 1, {"公示地"}, false},
        {"KAN_JireiIchiran", 5, {"賃貸事例"}, false},
    };
    for (const auto &c : cases) {
        s.caller = QString::fromUtf8(c.caller);
        s.flag = c.flag;
        // The session is shared by all cases. Without this release the tool pressed by SI_S01
        // would still be down in the cases after it.
        s.SetToolPressed(QStringLiteral("ID_標準地図"), false);
        page.calls.clear();
        ASSERT_TRUE(fTimerTimer(s)) << c.caller << c.flag;
        QStringList loaded;
        for (const QString &call : page.CallsOf(QStringLiteral("loadLayer(")))
            loaded << call.section(u'\'', 3, 3);
        EXPECT_EQ(loaded, c.layers) << c.caller << c.flag;
        EXPECT_EQ(s.ToolPressed(QStringLiteral("ID_標準地図")), c.baseMap) << c.caller << c.flag;
    }
}

// What the geocoding could not do stays on the message line after the display; rows that need no
// coordinates do not raise it.
TEST_F(MapPipelineTest, GeocodingNoticeIsNotOverwrittenByTheDisplaysSuccess) {
    // An empty server name makes geocoding impossible, but that matters only once a row lacks
    // coordinates. T1 has them, so the first pass still ends with the success message.
    WriteIni(QStringLiteral("WebServers"), QStringLiteral("MapServer"), QString(), QString());
    s.caller = QStringLiteral("SI_T01");
    addRow(kLayerTransaction, QStringLiteral("T1"));
    ASSERT_TRUE(fTimerTimer(s));
    EXPECT_EQ(s.message, QStringLiteral("表示しました。"));
    // Both coordinates are empty, which makes this the row that calls for geocoding.
    const int r = addRow(kLayerTransaction, QStringLiteral("T2"), QString(), QString(), QString());
    s.list.SetText(MapCol::kPrefName, r, QStringLiteral("長野県"));
    // The pass still returns true: a missing map server costs the row its position but does not
    // stop the display.
    ASSERT_TRUE(fTimerTimer(s));
    EXPECT_EQ(s.message, QStringLiteral("地図サーバが設定されていないので、緯度経度を取得できません。"));
    EXPECT_FALSE(waitShown);
}

TEST_F(MapPipelineTest, FailedPassReportsOnTheMessageLineAndKeepsTheWaitPanel) {
    s.caller = QStringLiteral("SI_T01");
    addRow(kLayerTransaction, QStringLiteral("T1"));
    // Makes the page fail the calls that begin with this text. initLayer stands between the clears
    // and the loads, so no loadLayer may follow.
    page.failPrefix = QStringLiteral("initLayer(");
    // Must exist before the pass, because it answers the error box that the failure opens.
    MsgBoxResponder box;
    box.answer(vbOK);
    EXPECT_FALSE(fTimerTimer(s));
    EXPECT_EQ(s.message, kFailed);
    EXPECT_TRUE(waitShown);
    EXPECT_TRUE(page.CallsOf(QStringLiteral("loadLayer(")).isEmpty());
}

TEST_F(MapPipelineTest, XmlFolderIsEmptiedBeforeThePass) {
    s.caller = QStringLiteral("SI_T01");
    writeFile(QStringLiteral("Map/Xml/old.xml"), "x");
    ASSERT_TRUE(fTimerTimer(s));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Map/Xml/old.xml"))));
}

TEST_F(MapPipelineTest, CompletionOfAnotherDocumentOrWhileBusyRunsNoPass) {
    s.caller = QStringLiteral("SI_02");
    EXPECT_FALSE(fDocumentComplete(s, path(QStringLiteral("Map/other.html"))));
    // Now the address is the right one, so only the busy state can hold the pass back.
    s.busy = true;
    EXPECT_FALSE(fDocumentComplete(s, Map_PagePath()));
    EXPECT_TRUE(page.calls.isEmpty());
    // A refused completion does not use up the first view; the next valid one can still run it.
    EXPECT_TRUE(s.firstCompletion);
}

TEST_F(MapPipelineTest, FirstCompletionRunsTheFirstViewOnce) {
    s.caller = QStringLiteral("SI_02");
    addRow(kLayerTarget, QStringLiteral("1"));
    // The address is compared without letter case.
    ASSERT_TRUE(fDocumentComplete(s, Map_PagePath().toLower()));
    EXPECT_FALSE(s.firstCompletion);
    EXPECT_FALSE(s.busy);
    // SI_02 opens at a fixed level, whereas SI_05 in the next test opens with the fit-all tool
    // pressed.
    EXPECT_TRUE(s.ToolPressed(QStringLiteral("ID_ﾚﾍﾞﾙ３")));
    EXPECT_FALSE(s.ToolPressed(QStringLiteral("ID_選択地に移動")));
    EXPECT_FALSE(s.ToolPressed(QStringLiteral("ID_対象地からの距離計測")));
}

TEST_F(MapPipelineTest, FirstViewFitsAllAndTakesTheDistanceToolFromTheSettings) {
    // Creates the settings file without the distance key, which is the state the first half of the
    // test relies on.
    Map_EnsureWindowIni();
    s.caller = QStringLiteral("SI_05");
    ASSERT_TRUE(Map_FirstView(s));
    EXPECT_TRUE(s.ToolPressed(QStringLiteral("ID_全体表示")));
    // Missing in the file means on.
    EXPECT_TRUE(s.ToolPressed(QStringLiteral("ID_対象地からの距離計測")));

    WriteIni(QStringLiteral("FrmMapDisp"), QStringLiteral("ID_対象地からの距離計測"), Map_WindowIniPath(),
             QStringLiteral("0"));
    // The first view reads the key again each time, so the 0 just written takes effect within the
    // same session.
    ASSERT_TRUE(Map_FirstView(s));
    EXPECT_FALSE(s.ToolPressed(QStringLiteral("ID_対象地からの距離計測")));
}

TEST_F(MapPipelineTest, PassEmptiesTheDistanceLinesAndDrawsNoneWhileTheirToolStaysDown) {
    s.caller = QStringLiteral("SI_05");
    addRow(kLayerTarget, QStringLiteral("1"));
    addRow(kLayerTransaction, QStringLiteral("T1"));
    // Pressed before the pass, to show that the pass neither draws the lines nor releases the
    // tool.
    s.SetToolPressed(QStringLiteral("ID_対象地からの距離計測"), true);
    ASSERT_TRUE(fTimerTimer(s));
    EXPECT_EQ(page.CallsOf(QStringLiteral("clearLayer('対象地までの距離')")).size(), 1);
    EXPECT_TRUE(page.CallsOf(QStringLiteral("DrawLine")).isEmpty());
    EXPECT_TRUE(s.ToolPressed(QStringLiteral("ID_対象地からの距離計測")));
}

TEST_F(MapPipelineTest, RedisplayPassesThroughZoom16Or17AndReturns) {
    s.caller = QStringLiteral("SI_T01");
    addRow(kLayerTransaction, QStringLiteral("T1"), QString(), QStringLiteral("35.1"), QStringLiteral("139.2"));
    // The coordinates differ from those of the first row, so centring on the wrong row would show
    // up in the call.
    const int r2 = addRow(kLayerTransaction, QStringLiteral("T2"), QString(), QStringLiteral("36.5"),
                          QStringLiteral("140.5"));
    // The zoom in between must differ from the current one: 15 goes through 17, but 17 itself has
    // to go through 16. The last call then restores the starting zoom.
    for (const auto &[zoom, through] : {std::pair{"17", "setZoom(16)"}, std::pair{"15", "setZoom(17)"}}) {
        page.calls.clear();
        page.zoom = QString::fromLatin1(zoom);
        // The active row is set again for each round because a redisplay rebuilds the layers, and
        // it must come back to this row afterwards.
        s.list.SetActiveCell(1, r2);
        ASSERT_TRUE(MapRedisplay(s));
        const QStringList tail = page.calls.mid(page.calls.size() - 3);
        EXPECT_EQ(tail, (QStringList{QString::fromLatin1(through), QStringLiteral("setMapCenter('36.5','140.5')"),
                                     QStringLiteral("setZoom(%1)").arg(QString::fromLatin1(zoom))}));
        EXPECT_EQ(s.list.ActiveRow(), r2);
    }
}

TEST_F(MapPipelineTest, RedisplayStopsWhenTheScaleCannotBeRead) {
    s.caller = QStringLiteral("SI_T01");
    page.failPrefix = QStringLiteral("getMapScale(");
    MsgBoxResponder box;
    box.answer(vbOK);
    EXPECT_FALSE(MapRedisplay(s));
    // The scale is read before anything else. When that fails nothing has been cleared yet, so the
    // map on screen stays as it was.
    EXPECT_EQ(page.calls, QStringList{QStringLiteral("getMapScale()")});
}

TEST_F(MapPipelineTest, PageStartKeepsTheMarkedRowsOnEveryPage) {
    s.caller = QStringLiteral("KAN_JireiSelect");
    s.pageSize = 30;
    addRow(kLayerTarget, QStringLiteral("1"), QStringLiteral("対"));
    addRow(kLayerTransaction, QStringLiteral("2"), QStringLiteral("ａ"));
    for (int i = 0; i < 70; ++i)
        addRow(kLayerTransaction, QStringLiteral("x%1").arg(i));
    // Two marked rows lead the list and repeat on every page. Page 1 therefore starts at row 3,
    // and page 2 at 2 + 30 + 1 = 33.
    EXPECT_EQ(Map_PageFirstRow(s, 1), 3);
    EXPECT_EQ(Map_PageFirstRow(s, 2), 33);
    // For this caller the marked rows do not count, so page 2 starts at 30 + 1 = 31.
    s.caller = QStringLiteral("SI_02_0");
    EXPECT_EQ(Map_PageFirstRow(s, 2), 31);
    // Every row marked: no offset.
    s.caller = QStringLiteral("SI_08");
    for (int r = 3; r <= s.list.MaxRows(); ++r)
        s.list.SetText(MapCol::kMark, r, QStringLiteral("公"));
    EXPECT_EQ(Map_PageFirstRow(s, 2), 31);
}

TEST_F(MapPipelineTest, PageChangeHidesTheLeftPageReloadsAndCentresOnTheFirstRow) {
    s.caller = QStringLiteral("KAN_JireiSelect");
    // Row 1 is marked and stays outside the paging. Rows 2 to 4 form page 1, rows 5 to 7 page 2,
    // and rows 8 and 9 the short page 3.
    s.pageSize = 3;
    s.maxPage = 3;
    addRow(kLayerTarget, QStringLiteral("1"), QStringLiteral("対"));
    for (int i = 0; i < 8; ++i)
        addRow(kLayerTransaction, QStringLiteral("x%1").arg(i), QString(), QStringLiteral("35.%1").arg(i),
               QStringLiteral("139"));
    // Sets up the state of a list standing on page 1, where the rows of the later pages are
    // hidden.
    for (int r = 5; r <= 9; ++r)
        s.list.SetRowHidden(r, true);
    int reloads = 0;
    s.reloadPage = [&] {
        ++reloads;
        return true;
    };
    page.zoom = QStringLiteral("17");
    ASSERT_TRUE(MapPageChange(s, true));
    EXPECT_EQ(s.pageNo, 2);
    EXPECT_EQ(reloads, 1);
    // The rows left behind are both hidden and set to 0 in the shown column.
    for (int r = 2; r <= 4; ++r) {
        EXPECT_TRUE(s.list.RowHidden(r)) << r;
        EXPECT_EQ(s.list.GetText(MapCol::kShown, r), QStringLiteral("0")) << r;
    }
    // The marked row belongs to every page and stays visible.
    EXPECT_FALSE(s.list.RowHidden(1));
    for (int r = 5; r <= 7; ++r)
        EXPECT_FALSE(s.list.RowHidden(r)) << r;
    EXPECT_TRUE(s.list.RowHidden(8));
    EXPECT_EQ(s.list.ActiveRow(), 5);
    // Row 5 was added with i = 3 and so carries latitude 35.3. The map starts at zoom 17, so it
    // passes through 16 on the way, as in a redisplay.
    EXPECT_EQ(page.calls.mid(page.calls.size() - 3),
              (QStringList{QStringLiteral("setZoom(16)"), QStringLiteral("setMapCenter('35.3','139')"),
                           QStringLiteral("setZoom(17)")}));

    // Back to page 1: the rows of page 2 are left.
    ASSERT_TRUE(MapPageChange(s, false));
    EXPECT_EQ(s.pageNo, 1);
    EXPECT_TRUE(s.list.RowHidden(5));
    EXPECT_FALSE(s.list.RowHidden(2));
    // Going back, the first row of page 1 is row 2, since the marked row 1 is skipped again.
    EXPECT_EQ(s.list.ActiveRow(), 2);
}

TEST_F(MapPipelineTest, PageChangeAtEitherEndOrForASinglePageCallerDoesNothing) {
    s.caller = QStringLiteral("SI_MENU1");
    s.maxPage = 2;
    addRow(kLayerTarget, QStringLiteral("1"));
    // Succeeds, so a refusal below cannot be put down to a failed reload.
    s.reloadPage = [] { return true; };
    EXPECT_FALSE(MapPageChange(s, false));
    EXPECT_EQ(s.pageNo, 1);
    s.pageNo = 2;
    EXPECT_FALSE(MapPageChange(s, true));
    EXPECT_EQ(s.pageNo, 2);
    // From page 2 a step back would be possible, so this refusal is due to the caller and not to
    // the page number.
    s.caller = QStringLiteral("SI_05");
    EXPECT_FALSE(MapPageChange(s, false));
    EXPECT_EQ(s.pageNo, 2);
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(MapPipelineTest, ToolsPerCaller) {
    struct Case {
        const char *caller;
        int flag;
        QStringList enabled; // layer tools
        bool distanceHidden;
        bool caseMenuHidden;
    };
    // SI_08 has no layer tool enabled, although its passes do load layers. It is also the only
    // caller without the case menu, and its distance tool is visible with flag 3 alone.
    const Case cases[] = {
        {"SI_05", 0, {"対象地", "取引事例", "公示地", "基準地"}, false, false},
        {"SI_T01", 0, {"取引事例"}, true, false},
        {"SI_S05", 0, {"賃貸事例"}, true, false},
        {"SI_S01", 0, {"対象地", "賃貸事例"}, false, false},
        {"KAN_JireiSelect", 5, {"対象地", "賃貸事例"}, false, false},
        {"KAN_JireiSelect", 4, {"対象地", "取引事例"}, false, false},
        {"KAN_JireiIchiran", 2, {"基準地"}, true, false},
        {"KAN_JireiIchiran", 5, {"賃貸事例"}, true, false},
        {"SI_08", 1, {}, true, true},
        {"SI_08", 3, {}, false, true},
        {"SI_KJN", 1, {"公示地", "基準地"}, true, false},
        {"SI_02_0", 0, {"対象地"}, true, false},
        {"SI_02", 0, {"対象地"}, true, false},
        {"SI_MENU1", 0, {"対象地"}, true, false},
        {"KAN_JireiIchiran", 1, {"公示地"}, true, false},
        {"KAN_JireiIchiran", 4, {"取引事例"}, true, false},
        {"SI_08", 2, {}, true, true},
    };
    const QStringList layers{"対象地", "取引事例", "公示地", "基準地", "賃貸事例"};
    for (const Case &c : cases) {
        // A new session for each case, so that tools hidden or enabled for one caller cannot carry
        // over to the next.
        MapSession t;
        t.caller = QString::fromLatin1(c.caller);
        t.flag = c.flag;
        Map_SetupTools(t);
        // Goes through all five layers, so a tool that is enabled by mistake fails just like one
        // that is missing.
        for (const QString &layer : layers)
            EXPECT_EQ(t.ToolEnabled(QStringLiteral("ID_") + layer), c.enabled.contains(layer))
                << c.caller << c.flag << " " << layer.toStdString();
        EXPECT_EQ(t.hiddenTools.contains(QStringLiteral("ID_対象地からの距離計測")), c.distanceHidden)
            << c.caller << c.flag;
        EXPECT_EQ(t.hiddenTools.contains(QStringLiteral("ID_事例選択(J)")), c.caseMenuHidden) << c.caller << c.flag;
        // This tool is hidden for every caller in the table.
        EXPECT_TRUE(t.hiddenTools.contains(QStringLiteral("ID_公基地採用")));
    }
}

TEST_F(MapPipelineTest, MissingPageEndsTheSetUpWithAMessage) {
    QFile::remove(Map_PagePath());
    MsgBoxResponder box;
    // The expected text is given too, so a different box would not count as answered.
    box.answer(vbOK, QStringLiteral("index.htmlが存在しません！"));
    EXPECT_FALSE(Map_OpenSetup(s, QStringLiteral("SI_MENU1"), 0));
    EXPECT_TRUE(box.allAnswered());
    EXPECT_FALSE(s.busy);
    // The caller is stored before the page is looked for, so it stays set although the set-up
    // fails, while busy must not stay on.
    EXPECT_EQ(s.caller, QStringLiteral("SI_MENU1"));
    // The settings file is made before the page is looked for.
    EXPECT_TRUE(QFile::exists(Map_WindowIniPath()));
}

TEST_F(MapPipelineTest, SettingsFileIsCreatedWithTheDefaultLabelsOnlyWhenMissing) {
    Map_EnsureWindowIni();
    const QString ini = Map_WindowIniPath();
    for (const char *key : {"002", "003", "014"})
        EXPECT_EQ(ReadIni(kLayerTarget, QString::fromLatin1(key), ini), QStringLiteral("1")) << key;
    for (const char *key : {"002", "003", "017"})
        EXPECT_EQ(ReadIni(kLayerTransaction, QString::fromLatin1(key), ini), QStringLiteral("1")) << key;
    // 017 is a default of the transaction layer only. For the target it is absent from the file,
    // not written as 0.
    EXPECT_TRUE(ReadIni(kLayerTarget, QStringLiteral("017"), ini).isEmpty());
    // Stands for a choice changed by the user. The second call finds the file and must leave the 0
    // alone instead of writing the default 1 again.
    WriteIni(kLayerTarget, QStringLiteral("002"), ini, QStringLiteral("0"));
    Map_EnsureWindowIni();
    EXPECT_EQ(ReadIni(kLayerTarget, QStringLiteral("002"), ini), QStringLiteral("0"));
}

} // namespace
} // namespace doza::test
