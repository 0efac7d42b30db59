/*
 * Turns toolbar IDs into calls on the map page and changes to the row list. A click enters at
 * ssToolBars_ToolClick, which takes the busy flag, passes through the guard in
 * fssToolBarsToolClick and is matched to a helper in runTool. Page completion takes the same busy
 * flag itself and therefore runs its first commands through fssToolBarsToolClick directly. Helpers
 * stop at the first page call that fails and return false; having nothing to do, or a cancelled
 * dialog, counts as success.
 */
#include "maps/MapCommands.h"

#include <QDir>
#include <QRegularExpression>

#include "common/IniFiles.h"
#include "maps/MapAdoption.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapErrors.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapListRows.h"
#include "maps/MapMarkers.h"
#include "maps/MapPageLink.h"
#include "maps/MapPipeline.h"
#include "maps/MapServices.h"
#include "maps/MapSession.h"
#include "maps/MapTools.h"
#include "maps/MapWindowFiles.h"
#include "maps/OutsidePages.h"
#include "platform/cursor/Hourglass.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// This ID is also the key under which the INI file remembers the distance tool, so changing it
// loses the stored choice.
const QString kDistanceTool = QStringLiteral("ID_対象地からの距離計測");
const QString kMeasureTool = QStringLiteral("ID_距離計測");
const QString kPointMoveTool = QStringLiteral("ID_ポイント移動");

int lastRow(const MapSession &s) {
    return s.list.MaxRows();
}

QString cell(const MapSession &s, int row, int col) {
    return GetGridText(s.list, row, col);
}

// The active row of the list, 0 when it lies outside the data rows.
int activeRow(const MapSession &s) {
    const int r = s.list.ActiveRow();
    return r >= 1 && r <= lastRow(s) ? r : 0;
}

bool centreOnRow(MapSession &s, int row) {
    return MapJs_SetMapCenter(s.page, cell(s, row, MapCol::kLat), cell(s, row, MapCol::kLon));
}

// The distance lines are not among these layers; callers follow up with redrawLinesIfPressed.
bool redrawLayers(MapSession &s) {
    for (const QString &layer : {kLayerTarget, kLayerOfficial, kLayerBenchmark, kLayerTransaction, kLayerRental})
        if (!MapJs_LayerRedraw(s.page, layer))
            return false;
    return true;
}

// The lines come back only while their tool is pressed; the layer is emptied first.
bool redrawLinesIfPressed(MapSession &s) {
    if (!s.ToolPressed(kDistanceTool))
        return true;
    return MapJs_ClearLayer(s.page, kLayerDistance) && Distance_DrawLines(s);
}

// Level 1 is zoom 18 and each further level one less, so "ID_ﾚﾍﾞﾙ３" sits at index 2 and gives 16.
// The result 0 means the ID is no level tool, which runTool relies on to go on matching.
int zoomOfLevel(const QString &id) {
    static const QString levels[] = {QStringLiteral("ID_ﾚﾍﾞﾙ１"), QStringLiteral("ID_ﾚﾍﾞﾙ２"),
                                     QStringLiteral("ID_ﾚﾍﾞﾙ３"), QStringLiteral("ID_ﾚﾍﾞﾙ４"),
                                     QStringLiteral("ID_ﾚﾍﾞﾙ５"), QStringLiteral("ID_ﾚﾍﾞﾙ６")};
    for (int i = 0; i < 6; ++i)
        if (id == levels[i])
            return 18 - i;
    return 0;
}

// The position in the array is the number sent to the page, so the order must not change. 0 is a
// valid kind, which is why no match gives -1.
int baseMapKind(const QString &id) {
    static const QString maps[] = {QStringLiteral("ID_標準地図"), QStringLiteral("ID_彩色地図"),
                                   QStringLiteral("ID_モノトーン地図"), QStringLiteral("ID_白地図")};
    for (int i = 0; i < 4; ++i)
        if (id == maps[i])
            return i;
    return -1;
}

// The prefecture's name of a tool "ID_13.東京都"; empty for any other ID.
QString prefectureOfTool(const QString &id) {
    // Exactly two digits are needed: "ID_13.東京都" gives code 13 and the name, while "ID_48.x"
    // matches here but fails the range test below.
    static const QRegularExpression re(QStringLiteral("^ID_(\\d\\d)\\.(.+)$"));
    const QRegularExpressionMatch m = re.match(id);
    if (!m.hasMatch())
        return {};
    const int code = m.captured(1).toInt();
    return code >= 1 && code <= 47 ? m.captured(2) : QString();
}

// Without an active row the zoom still changes and the centre stays where it is.
bool zoomLevel(MapSession &s, int zoom) {
    if (!MapJs_SetZoom(s.page, zoom))
        return false;
    const int r = activeRow(s);
    return r == 0 || centreOnRow(s, r);
}

bool moveToSelected(MapSession &s) {
    const int r = activeRow(s);
    if (r == 0)
        return true;
    if (!MapJs_SetZoom(s.page, 17) || !centreOnRow(s, r))
        return false;
    // Zoom 17 is what level 2 gives, but that button is left released after the move.
    s.SetToolPressed(QStringLiteral("ID_ﾚﾍﾞﾙ２"), false);
    return true;
}

// Switching one of the target, transaction or rental layers rebuilds or removes the distance lines
// and sets the distance tool to match. Switching one off drops all lines, even if the other two
// are still shown. The official and benchmark layers leave the lines alone.
bool toggleLayer(MapSession &s, const QString &layer, bool on) {
    if (layer == kLayerTarget || layer == kLayerTransaction || layer == kLayerRental) {
        if (!MapJs_ClearLayer(s.page, kLayerDistance))
            return false;
        if (on) {
            if (!Distance_DrawLines(s))
                return false;
            s.SetToolPressed(kDistanceTool, true);
        } else {
            s.SetToolPressed(kDistanceTool, false);
        }
    }
    return MapJs_DisplayLayer(s.page, layer, on);
}

bool distanceTool(MapSession &s, bool on) {
    if (!MapJs_ClearLayer(s.page, kLayerDistance))
        return false;
    // The INI file lies in this folder, so the folder is made before the write. The choice is
    // stored before drawing and is kept even if drawing then fails.
    QDir().mkpath(AppPath() + QStringLiteral("/Map"));
    WritePrivateProfileString(QStringLiteral("FrmMapDisp"), kDistanceTool,
                              on ? QStringLiteral("1") : QStringLiteral("0"), MapWindowIniFile());
    return !on || Distance_DrawLines(s);
}

bool measureTool(MapSession &s, bool on) {
    if (on) {
        // Measuring and moving points exclude each other: the move tool is released and its page
        // mode switched off before measuring opens.
        s.SetToolPressed(kPointMoveTool, false);
        if (!MapJs_ChgLatlon(s.page, false))
            return false;
        s.SetMessage(QStringLiteral("地図上の任意の場所をクリックした箇所の距離を表示します。"
                                    "(計測が完了したら［距離計測］を押して確定してください)"));
        return MapJs_OpenMeasure(s.page);
    }
    s.SetMessage(QStringLiteral("距離計測を終了しました。"));
    return MapJs_CloseMeasure(s.page);
}

// Measuring is closed whether the move tool goes on or off, so the page mode is changed only after
// that has succeeded.
bool pointMoveTool(MapSession &s, bool on) {
    s.SetToolPressed(kMeasureTool, false);
    return MapJs_CloseMeasure(s.page) && MapJs_ChgLatlon(s.page, on);
}

bool markAll(MapSession &s, bool on) {
    for (int r = 1; r <= lastRow(s); ++r) {
        if (!MapJs_DisplayFeature(s.page, cell(s, r, MapCol::kLayer), RowMarkerId(s.list, r), on))
            return false;
        // Written after the page call, so on a failure the rows handled so far agree with the page
        // and the rest keep their old mark.
        SetGridText(s.list, r, MapCol::kShown, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return redrawLayers(s) && redrawLinesIfPressed(s);
}

bool deleteTicked(MapSession &s) {
    if (MsgBox(QStringLiteral("印にチェックされているデータを削除します。よろしいですか？"), vbYesNo | vbQuestion) !=
        vbYes)
        return true;
    // Runs from the bottom up because a deletion moves the later rows up: going downwards,
    // deleting row 3 would put the old row 4 in its place and the loop would step over it.
    for (int r = lastRow(s); r >= 1; --r) {
        if (Val(cell(s, r, MapCol::kShown)) != 1)
            continue;
        // Layer and marker ID are read first, since they can no longer be taken from the row once
        // it is deleted.
        const QString layer = cell(s, r, MapCol::kLayer);
        const QString id = RowMarkerId(s.list, r);
        if (!List_DeleteRow(s.list, r) || !MapJs_DeleteFeature(s.page, layer, id))
            return false;
    }
    if (!redrawLayers(s))
        return false;
    if (lastRow(s) >= 1) {
        // The active row may now lie past the end: with 10 rows, row 10 active and 3 deleted, it
        // becomes 7. The test above keeps the upper bound from falling below 1, which std::clamp
        // does not allow.
        int r = std::clamp(s.list.ActiveRow(), 1, lastRow(s));
        if (!ShowListRow(s, r))
            return false;
    }
    return redrawLinesIfPressed(s);
}

// Remembers the active row and the zoom, lets the user change the settings, then applies label and
// line styles, reloads the rows if the page size changed, redraws and returns to the remembered
// view.
bool mapSettings(MapSession &s) {
    const NormalCursor normal;
    int r = activeRow(s);
    if (!MapJs_GetMapScale(s.page))
        return false;
    QString zoomText;
    if (s.page)
        s.page->Field(QStringLiteral("boxZoom"), zoomText);
    const int z = static_cast<int>(Val(zoomText));
    // A cancelled or absent dialog ends here, before any style is sent or row reloaded.
    if (!s.mapSettings || !s.mapSettings())
        return true;

    MapTextStyle label;
    GetLabelProperty(label);
    if (!MapJs_SetLabelProperty(s.page, label) || !MapJs_RefreshProperty(s.page))
        return false;
    MapTextStyle line;
    GetLineProperty(line);
    if (!MapJs_SetLineProperty(s.page, line))
        return false;

    const int size = MapPageSize();
    if (size != s.pageSize) {
        // Old row numbers mean nothing after a reload, so the view goes to row 1 of page 1. A size
        // below 1 becomes 30. `changed` is told after both page fields are set and before the rows
        // are loaded.
        r = 1;
        s.pageSize = size < 1 ? 30 : size;
        s.pageNo = 1;
        if (s.changed)
            s.changed();
        if (!LoadMapRows(s))
            return false;
    }
    if (!fTimerTimer(s))
        return false;
    if (!redrawLinesIfPressed(s))
        return false;
    if (r >= 1 && r <= lastRow(s)) {
        s.list.SetActiveCell(MapCol::kShown, r);
        if (!ShowListRow(s, r))
            return false;
        // The detour zoom always differs from z, so the last call is a real change of zoom: z = 15
        // goes 17, centre, 15, and z = 17 goes 16, centre, 17.
        return MapJs_SetZoom(s.page, z == 17 ? 16 : 17) && centreOnRow(s, r) && MapJs_SetZoom(s.page, z);
    }
    return MapJs_SetZoom(s.page, z);
}

bool printMap(MapSession &s) {
    const NormalCursor normal;
    if (!s.printSettings || !s.printSettings(QStringLiteral("FrmMapDisp")))
        return true;
    return !s.printMap || s.printMap();
}

// The coordinates go back to the caller before the window closes. The session has to outlive
// closeWindow, because ssToolBars_ToolClick still clears its busy flag afterwards.
bool goBack(MapSession &s) {
    Caller_ReturnLatLon(s);
    if (s.closeWindow)
        s.closeWindow();
    return true;
}

void openRowPage(MapSession &s, bool tile) {
    const int r = activeRow(s);
    if (r == 0)
        return;
    const QString address = cell(s, r, MapCol::kPrefName) + cell(s, r, MapCol::kCityName) +
                            cell(s, r, MapCol::kHousing);
    const QString lat = cell(s, r, MapCol::kLat);
    const QString lon = cell(s, r, MapCol::kLon);
    if (tile)
        WebPage_OpenTile(TileCoordinates(lat, lon), address);
    else
        WebPage_OpenGoogle(WebMapCoordinates(lat, lon), address);
}

bool runTool(MapSession &s, const QString &id) {
    // The pressed state is read once, before any helper changes it, and tells the switching tools
    // which way to go.
    const bool on = s.ToolPressed(id);
    if (const int zoom = zoomOfLevel(id))
        return zoomLevel(s, zoom);
    if (const int kind = baseMapKind(id); kind >= 0)
        return MapJs_ChgMap(s.page, kind);
    if (const QString place = prefectureOfTool(id); !place.isEmpty())
        return fMoveTodofuken(s, place);
    if (id == u"ID_日本全体")
        return MapJs_SetZoom(s.page, 6);
    if (id == u"ID_全体表示")
        return MapJs_AllMaerkerZoom(s.page);
    if (id == u"ID_選択地に移動")
        return moveToSelected(s);
    // These tool IDs are built from the layer names, so renaming a layer constant also changes the
    // ID it answers to.
    for (const QString &layer : {kLayerTarget, kLayerOfficial, kLayerBenchmark, kLayerTransaction, kLayerRental})
        if (id == QStringLiteral("ID_") + layer)
            return toggleLayer(s, layer, on);
    if (id == kDistanceTool)
        return distanceTool(s, on);
    if (id == u"ID_地名検索パネル")
        return MapJs_SetSearchBlock(s.page, on);
    if (id == u"ID_作図パネル")
        return MapJs_SetSakuzuBlock(s.page, on);
    if (id == kMeasureTool)
        return measureTool(s, on);
    if (id == kPointMoveTool)
        return pointMoveTool(s, on);
    if (id == u"ID_全印On" || id == u"ID_全印Off")
        return markAll(s, id == u"ID_全印On");
    if (id == u"ID_ﾃﾞｰﾀ削除")
        return deleteTicked(s);
    if (id == u"ID_再表示")
        return MapRedisplay(s);
    if (id == u"ID_設定")
        return mapSettings(s);
    if (id == u"ID_印刷")
        return printMap(s);
    if (id == u"ID_XML保存")
        return fSaveXml(s);
    if (id == u"ID_戻る")
        return goBack(s);
    if (id == u"ID_Google" || id == u"ID_Kokudo") {
        openRowPage(s, id == u"ID_Kokudo");
        return true;
    }
    if (id == u"ID_ゼンリン地図") {
        WebPage_OpenZenrin();
        return true;
    }
    if (id == u"ID_OpenStreetMapについて") {
        WebPage_OpenOsmNotice();
        return true;
    }
    // Tried only after the fixed IDs above; true means the ID was taken and matching ends.
    if (Adopt_SetPendingMark(s, id))
        return true;
    if (id == u"ID_公基地採用") {
        Adopt_MarkPublishedPoint(s);
        return true;
    }
    return true; // ID_Earth and unknown IDs
}

} // namespace

QString MapWindowIniFile() {
    return AppPath() + QStringLiteral("/Map/FrmMapDisp.ini");
}

void ssToolBars_ToolClick(MapSession &s, const QString &toolId) {
    if (s.busy)
        return;
    s.busy = true;
    SetHourglass(true);
    fssToolBarsToolClick(s, toolId);
    SetHourglass(false);
    s.busy = false;
}

bool fssToolBarsToolClick(MapSession &s, const QString &toolId) {
    return MapGuarded([&] { return runTool(s, toolId); });
}

bool fMoveTodofuken(MapSession &s, const QString &place) {
    return MapGuarded([&] {
        QString lat, lon, status;
        Map_AddressToLatLon(place, lat, lon, status);
        // A place that cannot be located leaves the map unmoved and is not reported as a failure.
        if (status != u"OK" || lat.isEmpty() || lon.isEmpty())
            return true;
        return MapJs_SetMapCenter(s.page, lat, lon) && MapJs_SetZoom(s.page, 16);
    });
}

bool fDocumentComplete(MapSession &s, const QString &url) {
    if (s.busy)
        return false;
    // Both paths are cleaned and upper-cased, so differences in letter case or a "./" inside do
    // not matter.
    if (QDir::cleanPath(url).toUpper() != QDir::cleanPath(Map_PagePath()).toUpper())
        return false;
    s.busy = true;
    bool ok = fTimerTimer(s);
    if (ok && s.firstCompletion) {
        // Cleared before the first view runs, so that view is not repeated even if it fails. A
        // failed display pass leaves the flag set and the next completion tries again.
        s.firstCompletion = false;
        Map_FirstView(s);
    }
    s.busy = false;
    return ok;
}

bool Map_FirstView(MapSession &s) {
    const auto run = [&](const QString &id) { return fssToolBarsToolClick(s, id); };
    bool ok = run(QStringLiteral("ID_選択地に移動"));
    const QString &c = s.caller;
    const bool fits = c == u"SI_05" || c == u"KAN_JireiSelect" || c == u"SI_S01";
    const QString zoomTool = fits ? QStringLiteral("ID_全体表示") : QStringLiteral("ID_ﾚﾍﾞﾙ３");
    // `run` stands before `ok`, so the command is carried out even when an earlier one failed.
    // Running a level tool does not press its button, so that is done separately.
    ok = run(zoomTool) && ok;
    Map_PressTool(s, zoomTool);
    if (fits || (c == u"SI_08" && s.flag == 3)) {
        const QString stored = ReadIni(QStringLiteral("FrmMapDisp"), kDistanceTool, Map_WindowIniPath());
        // With nothing stored the lines count as on. The state is set before `run` because runTool
        // takes on or off from the button; the run then also writes the choice to the INI file.
        s.SetToolPressed(kDistanceTool, stored.isEmpty() || Val(stored) == 1);
        ok = run(kDistanceTool) && ok;
    }
    return ok;
}

bool List_DeleteRow(GridModel &list, int row) {
    try {
        if (row < 1 || row > list.MaxRows())
            return false;
        list.DeleteRows(row, 1);
        // The row count is lowered in a step of its own; callers see the shorter list through
        // MaxRows at once.
        list.SetMaxRows(list.MaxRows() - 1);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace doza
