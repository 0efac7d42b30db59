/*
 * Fills the map window's list for the screen that opened it and draws the rows as layers on the
 * page. Map_OpenSetup prepares the session and its tools and loads the rows through LoadMapRows;
 * fTimerTimer is the separate drawing pass that needs those rows. MapRedisplay repeats the pass
 * and puts the active row and zoom back, while MapPageChange swaps the visible block of rows and
 * reloads the page. passLayers, runLoaders and Map_SetupTools each branch on the caller's name and
 * flag, so their branches for one screen have to agree.
 */
#include "maps/MapPipeline.h"

#include <QThread>
#include <exception>

#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "maps/MapAdoption.h"
#include "maps/MapCaller.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapGeocodePass.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapListRows.h"
#include "maps/MapPageLink.h"
#include "maps/MapLoaders.h"
#include "maps/MapSession.h"
#include "maps/MapTools.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kFailed = QStringLiteral("エラーが発生したので処理を中断しました。再表示を押してください。");
const QString kDistanceTool = QStringLiteral("ID_対象地からの距離計測");

bool is(const QString &caller, const char16_t *name) {
    return caller == QStringView(name);
}

QString num(double v) {
    return CStr(v);
}

// Pauses and lets pending window events run, as the pass does before its long steps.
void pump(MapSession &s, int times, bool pause) {
    for (int i = 0; i < times; ++i) {
        if (pause)
            QThread::msleep(10);
        if (s.yield)
            s.yield();
    }
}

// The lot that the marked target row stands for: read from `screen`'s adapter, null-safe.
MapLotKey lotOf(const QString &screen) {
    const std::unique_ptr<MapCaller> c = FindMapCaller(screen);
    return c ? c->LotKey() : MapLotKey{};
}

// Two layers have icon files with shorter names; for the rest the layer name is the file name, so
// 公示地 gives ./Image/公示地.png.
QString layerIcon(const QString &layer) {
    if (layer == kLayerTransaction)
        return QStringLiteral("./Image/取引.png");
    if (layer == kLayerRental)
        return QStringLiteral("./Image/賃.png");
    return QStringLiteral("./Image/") + layer + QStringLiteral(".png");
}

// The layers a pass writes for the caller, in order.
QStringList passLayers(const QString &caller, int flag) {
    if (is(caller, u"SI_05"))
        return {kLayerTarget, kLayerTransaction, kLayerOfficial, kLayerBenchmark};
    if (is(caller, u"SI_08")) {
        if (flag == 1)
            return {kLayerTarget, kLayerOfficial};
        if (flag == 2)
            return {kLayerTarget, kLayerBenchmark};
        return {kLayerTarget, kLayerOfficial, kLayerBenchmark, kLayerTransaction};
    }
    // Flag 5 must be tested before the plain KAN_JireiSelect case below, which takes the remaining
    // flags. SI_S01 gets the rental layer whatever its flag is.
    if ((is(caller, u"KAN_JireiSelect") && flag == 5) || is(caller, u"SI_S01"))
        return {kLayerTarget, kLayerRental};
    if (is(caller, u"KAN_JireiSelect"))
        return {kLayerTarget, kLayerTransaction};
    if (is(caller, u"SI_02") || is(caller, u"SI_02_0") || is(caller, u"SI_MENU1"))
        return {kLayerTarget};
    // Any flag other than 2 means the official points, the same choice runLoaders makes when it
    // loads the row.
    if (is(caller, u"SI_KJN"))
        return {flag == 2 ? kLayerBenchmark : kLayerOfficial};
    if (is(caller, u"SI_T01"))
        return {kLayerTransaction};
    if (is(caller, u"SI_S05"))
        return {kLayerRental};
    if (is(caller, u"KAN_JireiIchiran")) {
        switch (flag) {
        case 1:
            return {kLayerOfficial};
        case 2:
            return {kLayerBenchmark};
        case 4:
            return {kLayerTransaction};
        case 5:
            return {kLayerRental};
        default:
            return {};
        }
    }
    // An unknown caller gets no layers: the pass still clears the page's layers but writes no
    // file.
    return {};
}

// The caller's loaders in order; false at the first that fails.
bool runLoaders(MapSession &s) {
    const QString &c = s.caller;
    const std::unique_ptr<MapCaller> self = s.Caller();
    const MapLotKey own = self ? self->LotKey() : MapLotKey{};
    // Start values from the title record. The lambdas below capture both by reference and
    // Target_LoadMarkedRow overwrites them, so marked has to run before linkedPoint and adopted.
    QString cityNo = num(titleInfo().gdShikuNo);
    QString cityName = titleInfo().gszCityName;
    const auto marked = [&](const MapLotKey &k) {
        return Target_LoadMarkedRow(s, cityNo, cityName, k.number, num(k.sub1), num(k.sub2));
    };
    const auto linkedPoint = [&](const QString &kind) {
        return Point_LoadLinkedRow(s, kind, cityNo, cityName, own.number, num(own.sub1), num(own.sub2));
    };
    const auto adopted = [&] {
        return ToriJirei_LoadAdopted(s, cityNo, cityName, own.number, num(own.sub1), num(own.sub2));
    };
    // The && chain fixes the order in which rows are added, the marked target first, and stops at
    // the first loader that fails.
    if (is(c, u"SI_05"))
        return marked(own) && adopted() && linkedPoint(kLayerOfficial) && linkedPoint(kLayerBenchmark);
    if (is(c, u"KAN_JireiSelect")) {
        // The selection choice comes from the calling screen's own adapter, but the lot comes from
        // another screen: SI_S01 for rentals, SI_05 for transactions.
        const bool selectedOnly = self && self->SelectedOnly();
        if (s.flag == 5)
            return marked(lotOf(QStringLiteral("SI_S01"))) && Rental_LoadSelection(s, selectedOnly ? 1 : 0);
        return marked(lotOf(QStringLiteral("SI_05"))) && ToriJirei_LoadSelection(s, selectedOnly);
    }
    if (is(c, u"SI_08")) {
        if (s.flag == 1 || s.flag == 2) {
            const QString kind = s.flag == 1 ? kLayerOfficial : kLayerBenchmark;
            // The point's key is used only when the screen reports a link for this flag. An empty
            // key is passed on as empty texts, not as its numbers turned into text.
            const MapPointKey p =
                self && self->PointLinked(s.flag) ? self->PointKey(s.flag) : MapPointKey{};
            return marked(own) &&
                   Point_LoadList(s, kind, false, p.empty() ? QString() : num(p.no), p.number,
                                  p.empty() ? QString() : num(p.sub1), p.empty() ? QString() : num(p.sub2));
        }
        return marked(own) && linkedPoint(kLayerOfficial) && linkedPoint(kLayerBenchmark) && adopted();
    }
    if (is(c, u"SI_S01")) {
        const MapCaseKey k = self ? self->CaseKey() : MapCaseKey{};
        return marked(own) && Rental_LoadDirectMethod(s, k.kanri1, num(k.kanri2));
    }
    // The callers handled above have returned by now and keep the mark column; those below load no
    // marked rows. LoadMapRows applies the setting after the loaders.
    s.markColumnHidden = true;
    if (is(c, u"KAN_JireiIchiran")) {
        switch (s.flag) {
        case 1:
            return Point_LoadList(s, kLayerOfficial, true, QString(), QString(), QString(), QString());
        case 2:
            return Point_LoadList(s, kLayerBenchmark, true, QString(), QString(), QString(), QString());
        case 4:
            return ToriJirei_LoadChecked(s);
        case 5:
            return Rental_LoadList(s);
        default:
            return true;
        }
    }
    if (is(c, u"SI_T01")) {
        const MapCaseKey k = self ? self->CaseKey() : MapCaseKey{};
        return ToriJirei_LoadRow(s, k.kanri1, num(k.kanri2));
    }
    if (is(c, u"SI_S05")) {
        const MapCaseKey k = self ? self->CaseKey() : MapCaseKey{};
        int row = 0;
        return Rental_LoadRow(s, k.kanri1, num(k.kanri2), row);
    }
    if (is(c, u"SI_KJN")) {
        const int kind = s.flag == 2 ? 2 : 1;
        const MapPointKey p = self ? self->PointKey(kind) : MapPointKey{};
        return Point_LoadRow(s, kind == 2 ? kLayerBenchmark : kLayerOfficial, num(p.no), p.number, num(p.sub1),
                             num(p.sub2));
    }
    if (is(c, u"SI_02"))
        return Target_LoadRow(s, num(own.cityNo), own.cityName, own.number, num(own.sub1), num(own.sub2));
    if (is(c, u"SI_02_0"))
        return Target_LoadChecked(s);
    if (is(c, u"SI_MENU1"))
        return Target_LoadAll(s);
    return true;
}

// The zoom the page reports after getMapScale; false when the call failed.
bool readZoom(MapSession &s, int &zoom) {
    // The zoom takes two steps: the script call makes the page put its zoom into boxZoom, then the
    // field is read. Reading the field alone could give an older value.
    if (!MapJs_GetMapScale(s.page))
        return false;
    QString value;
    if (s.page)
        s.page->Field(QStringLiteral("boxZoom"), value);
    zoom = int(Val(value));
    return true;
}

// Centres on the row passing through zoom 16 or 17 (so the page redraws at the remembered level), then
// goes back to the remembered zoom.
bool recentre(MapSession &s, int row, int zoom) {
    if (s.list.MaxRows() > 0) {
        // The detour must differ from the target zoom. A remembered 17 goes 16, then 17; a
        // remembered 15 goes 17, then 15. An empty list has no row to centre on and only gets the
        // final zoom.
        if (!MapJs_SetZoom(s.page, zoom == 17 ? 16 : 17))
            return false;
        if (!MapJs_SetMapCenter(s.page, GetGridText(s.list, row, MapCol::kLat),
                                GetGridText(s.list, row, MapCol::kLon)))
            return false;
    }
    return MapJs_SetZoom(s.page, zoom);
}

void emptyXmlFolder(const QString &folder) {
    // The folder is created first so that the wildcard delete has a folder to work in. Layer files
    // of an earlier pass are gone before fCreateXml writes new ones.
    MakeFolderTree(folder);
    KillFile(folder + QStringLiteral("/*"));
}

// One drawing pass, in an order that matters: coordinates, styles, clearing, layer files, page
// events, first row. Any failing step ends the pass with false, and fTimerTimer then sets the
// failure message.
bool passSteps(MapSession &s) {
    if (s.waitPanel)
        s.waitPanel(true);
    s.SetMessage(QStringLiteral("住所を緯度経度に変換中・・・"));
    // Eleven rounds of 10 ms, about 110 ms, in which the window can paint the message before the
    // long conversion starts.
    pump(s, 11, true);
    // Runs before the layer files are written and before a row is centred, because both work from
    // the rows' coordinates.
    if (!fAddressToLatLon(s))
        return false;
    MapTextStyle label;
    GetLabelProperty(label);
    if (!MapJs_SetLabelProperty(s.page, label))
        return false;
    MapTextStyle line;
    GetLineProperty(line);
    if (!MapJs_SetLineProperty(s.page, line))
        return false;
    emptyXmlFolder(Map_Folder() + QStringLiteral("/Xml"));
    // All six layers are cleared, not just the caller's, so nothing of an earlier pass stays on
    // the page, distance lines included.
    for (const QString &layer :
         {kLayerTarget, kLayerOfficial, kLayerBenchmark, kLayerTransaction, kLayerRental, kLayerDistance})
        if (!MapJs_ClearLayer(s.page, layer))
            return false;
    if (!MapJs_InitLayer(s.page))
        return false;
    for (const QString &layer : passLayers(s.caller, s.flag)) {
        s.SetMessage(layer + QStringLiteral("を出力中・・・"));
        QString jsPath;
        if (!fCreateXml(s, QStringLiteral("Xml"), layer, layerIcon(layer), jsPath))
            return false;
        // No path means there is no file to load. The layer is skipped without failing the pass,
        // and its tool is not shown as pressed.
        if (jsPath.isEmpty())
            continue;
        if (!MapJs_LoadLayer(s.page, jsPath, layer))
            return false;
        s.SetToolPressed(QStringLiteral("ID_") + layer, true);
    }
    s.SetMessage(QStringLiteral("地図を表示中です・・・"));
    pump(s, 1, false);
    // The events are attached after the layers have been loaded.
    if (!MapJs_AttachEventLayer(s.page, s.caller))
        return false;
    if (is(s.caller, u"SI_05") || is(s.caller, u"SI_S01"))
        Map_PressTool(s, QStringLiteral("ID_標準地図"));
    Map_PressTool(s, QStringLiteral("ID_選択地に移動"));
    pump(s, 1, false);
    // ShowListRow takes the row by reference, so it needs a variable rather than the number 1.
    int row = 1;
    if (!ShowListRow(s, row))
        return false;
    // A notice left by the address conversion takes the place of the plain success message, so the
    // user gets to read it.
    s.SetMessage(s.geocodeNotice.isEmpty() ? QStringLiteral("表示しました。") : s.geocodeNotice);
    if (s.waitPanel)
        s.waitPanel(false);
    return true;
}

} // namespace

bool LoadMapRows(MapSession &s) {
    // The loaders add to the list, so it must start empty. The page count starts at 1 because a
    // loader may leave it unset, and the mark column is visible until runLoaders hides it.
    s.list.SetMaxRows(0);
    s.maxPage = 1;
    s.markColumnHidden = false;
    bool ok = false;
    try {
        ok = runLoaders(s);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromUtf8(e.what()));
        ok = false;
    }
    // Applied after a failed load too, so the column fits the caller in either case.
    s.list.SetColHidden(MapCol::kMark, s.markColumnHidden);
    if (!ok)
        return false;
    // Both steps work on loaded rows and are skipped unless every loader of the caller succeeded.
    Jirei_SelectMark(s);
    Map_RestoreSavedCoordinates(s);
    return true;
}

// Runs the pass and keeps exceptions from leaving it: they become an error box and false. On
// failure the last progress message is replaced by one telling the user to press 再表示.
bool fTimerTimer(MapSession &s) {
    bool ok = false;
    try {
        ok = passSteps(s);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromUtf8(e.what()));
        ok = false;
    }
    if (!ok)
        s.SetMessage(kFailed);
    return ok;
}

bool MapRedisplay(MapSession &s) {
    // Row and zoom are read before the pass, because the pass itself ends by showing row 1.
    int row = s.list.ActiveRow();
    int zoom = 0;
    if (!readZoom(s, zoom))
        return false;
    if (!fTimerTimer(s))
        return false;
    // The remembered row may no longer exist. With 5 rows left, row 7 becomes row 1; with an empty
    // list it becomes 0, and no cell is made active.
    if (row < 1 || row > s.list.MaxRows())
        row = s.list.MaxRows() > 0 ? 1 : 0;
    if (row > 0)
        s.list.SetActiveCell(1, row);
    if (!ShowListRow(s, row))
        return false;
    return recentre(s, row, zoom);
}

// Callers whose list is split into pages; MapPageChange refuses the others.
bool Map_CallerPages(const QString &caller) {
    return is(caller, u"KAN_JireiSelect") || is(caller, u"SI_08") || is(caller, u"KAN_JireiIchiran") ||
           is(caller, u"SI_02_0") || is(caller, u"SI_MENU1");
}

// The list row at which a page starts. With 30 rows a page, page 2 starts at row 31. For the two
// callers with marked rows on top, the start moves down by their number: with three marked rows
// the first unmarked row is 4, so page 1 starts at row 4 and page 2 at row 34. If every row is
// marked, nothing is added.
int Map_PageFirstRow(const MapSession &s, int page) {
    int first = (page - 1) * s.pageSize + 1;
    if (is(s.caller, u"KAN_JireiSelect") || is(s.caller, u"SI_08")) {
        // The marked rows at the top (target lot, adopted cases, linked points) stay on every page.
        for (int r = 1; r <= s.list.MaxRows(); ++r)
            if (GetGridText(s.list, r, MapCol::kMark).trimmed().isEmpty()) {
                first += r - 1;
                break;
            }
    }
    return first;
}

bool MapPageChange(MapSession &s, bool forward) {
    if (s.busy || !Map_CallerPages(s.caller))
        return false;
    // There is no wrapping: forward on the last page and back on the first do nothing.
    if (forward ? s.pageNo >= s.maxPage : s.pageNo <= 1)
        return false;
    s.pageNo += forward ? 1 : -1;
    if (s.changed)
        s.changed();
    const int first = Map_PageFirstRow(s, s.pageNo);
    const int last = s.list.MaxRows();
    if (first > last)
        return false;
    GridModel &list = s.list;
    list.SetReDraw(false);
    // The block being left lies one page before the new one when going forward and one page after
    // it when going back. From page 1 to 2 with 30 rows a page and none marked, rows 1 to 30 are
    // hidden and 31 to 60 shown. Both loops stop at the last row, so a list of 45 rows shows 31 to
    // 45.
    const int leftFrom = forward ? first - s.pageSize : first + s.pageSize;
    for (int r = std::max(1, leftFrom); r <= std::min(last, leftFrom + s.pageSize - 1); ++r) {
        list.SetText(MapCol::kShown, r, QStringLiteral("0"));
        list.SetRowHidden(r, true);
    }
    for (int r = first; r <= std::min(last, first + s.pageSize - 1); ++r)
        list.SetRowHidden(r, false);
    list.SetReDraw(true);
    int zoom = 0;
    // Has to be read before the reload, since the fresh page does not know the user's zoom;
    // recentre sets it again at the end.
    if (!readZoom(s, zoom))
        return false;
    // A missing callback counts as a failed reload, because the steps below need the new page.
    if (!s.reloadPage || !s.reloadPage())
        return false;
    // The new page's first row becomes the active one, as the old active row may now be hidden.
    list.SetActiveCell(1, first);
    int row = first;
    if (!ShowListRow(s, row))
        return false;
    return recentre(s, first, zoom);
}

// Starts with the five layer tools disabled and then enables those of the caller, so an unknown
// caller has none of them. The hidden set only grows here; entries from an earlier call stay
// unless the session was reset.
void Map_SetupTools(MapSession &s) {
    for (const QString &layer : {kLayerTarget, kLayerTransaction, kLayerOfficial, kLayerBenchmark, kLayerRental})
        s.disabledTools.insert(QStringLiteral("ID_") + layer);
    s.hiddenTools.insert(QStringLiteral("ID_公基地採用"));
    QStringList enabled;
    bool hideDistance = false;
    if (is(s.caller, u"SI_05")) {
        enabled = {kLayerTarget, kLayerTransaction, kLayerOfficial, kLayerBenchmark};
    } else if (is(s.caller, u"SI_T01")) {
        enabled = {kLayerTransaction};
        hideDistance = true;
    } else if (is(s.caller, u"SI_S05")) {
        enabled = {kLayerRental};
        hideDistance = true;
    } else if (is(s.caller, u"SI_S01")) {
        enabled = {kLayerTarget, kLayerRental};
    } else if (is(s.caller, u"KAN_JireiSelect")) {
        enabled = {kLayerTarget, s.flag == 5 ? kLayerRental : kLayerTransaction};
    } else if (is(s.caller, u"KAN_JireiIchiran")) {
        // Taken from passLayers, so the enabled tools are exactly the layers the pass draws for
        // this flag, and none for an unlisted flag.
        const QStringList layers = passLayers(s.caller, s.flag);
        enabled = layers;
        hideDistance = true;
    } else if (is(s.caller, u"SI_08")) {
        // No layer is enabled for this caller, so its layer tools stay disabled. The distance tool
        // is hidden for flags 1 and 2, which list one kind of point.
        s.hiddenTools.insert(QStringLiteral("ID_事例選択(J)"));
        hideDistance = s.flag == 1 || s.flag == 2;
    } else if (is(s.caller, u"SI_KJN")) {
        enabled = {kLayerOfficial, kLayerBenchmark};
        hideDistance = true;
    } else if (is(s.caller, u"SI_02") || is(s.caller, u"SI_02_0") || is(s.caller, u"SI_MENU1")) {
        enabled = {kLayerTarget};
        hideDistance = true;
    }
    for (const QString &layer : enabled)
        s.disabledTools.remove(QStringLiteral("ID_") + layer);
    if (hideDistance)
        s.hiddenTools.insert(kDistanceTool);
    if (s.changed)
        s.changed();
}

bool Map_OpenSetup(MapSession &s, const QString &caller, int flag) {
    // Must come first, since the settings made below would otherwise be reset. The redisplay
    // callback holds a reference to the session, so the session has to outlive it.
    s.Reset();
    s.redisplay = [&s] { return MapRedisplay(s); };
    // Held while the rows load, so marker events and page changes are ignored until the list is
    // complete. Both ways out below lower it again.
    s.busy = true;
    s.caller = caller;
    s.flag = flag;
    s.pageSize = MapPageSize();
    // A page size of 0 would make every page start at the same row, so anything below 1 falls back
    // to 30.
    if (s.pageSize < 1)
        s.pageSize = 30;
    Map_EnsureWindowIni();
    // Without the page file nothing can be drawn, so opening stops before the tools are set up and
    // any row is loaded.
    if (!FileExists(Map_PagePath())) {
        MsgBox(Map_PagePath() + QStringLiteral("が存在しません！"), vbExclamation);
        s.busy = false;
        return false;
    }
    Map_SetupTools(s);
    if (s.changed)
        s.changed();
    const bool loaded = LoadMapRows(s);
    s.busy = false;
    return loaded;
}

// Loads the rows anew and draws them. The redisplay runs whatever the load returned, and the
// result is that of the redisplay.
bool Map_RefreshData(MapSession &s) {
    LoadMapRows(s);
    return MapRedisplay(s);
}

} // namespace doza
