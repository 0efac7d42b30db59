/*
 * Turns the tools, scale buttons and marker events of the map capture window into calls on the map
 * page, and saves the captured pictures. The state sits in the MapCaptureSession handed from
 * function to function: point list, property panel, page link, current scale and result.
 * Capture_ToolClick runs Capture_Command under the busy flag, and Capture_MarkerEvent holds the
 * same flag, so neither starts inside the other. Capture_Reload rebuilds the page layers and then
 * shows row 1. An empty list or an unknown tool counts as success, while a failed page call ends
 * the step with false.
 */
#include "cases/mapcapture/MapCaptureCommands.h"

#include <QDir>
#include <QVariant>

#include "cases/mapcapture/MapCaptureSession.h"
#include "common/CaseDbLocation.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "common/ShellOps.h"
#include "maps/Geocoding.h"
#include "maps/MapCaseRowsCommon.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapErrors.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapListRows.h"
#include "maps/MapPageLink.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapServices.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kScannerSection = QStringLiteral("スキャナ設定");

QString cell(const MapCaptureSession &c, int row, int col) {
    return GetGridText(c.map.list, row, col);
}

// Holds the busy flag over one handler.
class Busy {
public:
    // The flag is a plain bool, not a counter: a nested Busy would clear it while the outer
    // handler still runs. Callers therefore test `busy` before making one. The destructor clears
    // it on every return path, and the session must outlive the object.
    explicit Busy(MapCaptureSession &c) : m_c(c) { m_c.map.busy = true; }
    ~Busy() { m_c.map.busy = false; }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    MapCaptureSession &m_c;
};

// Gives the host a turn between long steps; without a yield hook it does nothing.
void pump(MapCaptureSession &c) {
    if (c.map.yield)
        c.map.yield();
}

// The layers emptied before a reload. The search layer is included only for the small window.
QStringList reloadLayers(const MapCaptureSession &c) {
    QStringList layers{kLayerTarget, kLayerOfficial, kLayerBenchmark, kLayerTransaction, kLayerRental, kLayerDistance};
    if (!c.large)
        layers << kCaptureSearchLayer;
    return layers;
}

// Item captions of a case point; the large window words four of them differently.
QStringList caseCaptions(bool large) {
    QStringList items{
        QStringLiteral("区分"), QStringLiteral("番号"), QStringLiteral("用途"), QStringLiteral("所在及び地番"),
        QStringLiteral("住居表示"), QStringLiteral("緯度"), QStringLiteral("経度"), QStringLiteral("取引時点"),
        QStringLiteral("取引価格"), QStringLiteral("更地補正後価格"), QStringLiteral("事情補正"),
        QStringLiteral("時点補正"), QStringLiteral("建付減価補正"), QStringLiteral("標準化補正"),
        QStringLiteral("推定価格"), QStringLiteral("地域格差"), QStringLiteral("地域格差後の査定価格"),
        QStringLiteral("所有者名"), QStringLiteral("規模"), QStringLiteral("地域の特性"), QStringLiteral("道路方位"),
        QStringLiteral("道路幅員"), QStringLiteral("道路種類"), QStringLiteral("道路舗装"), QStringLiteral("名称"),
        QStringLiteral("最寄り駅"), QStringLiteral("道路距離"), QStringLiteral("直線距離"),
        QStringLiteral("最寄バス停"), QStringLiteral("道路距離"), QStringLiteral("直線距離"), QStringLiteral("形状"),
        QStringLiteral("間口"), QStringLiteral("奥行"), QStringLiteral("接面状況"), QStringLiteral("地積")};
    if (large) {
        // The list counts from 0 and the panel items from 1, so items[2] is item 3 and items[16]
        // is item 17. Inserting a caption shifts these four as well as the multi-line item 20 in
        // layoutFor.
        items[2] = QStringLiteral("用途地域");
        items[16] = QStringLiteral("査定価格");
        items[20] = QStringLiteral("方位");
        items[23] = QStringLiteral("舗装状況");
    }
    return items;
}

bool layoutFor(MapCaptureSession &c, const QString &layer) {
    MapPanelLayout layout;
    layout.section = layer;
    // These are 区分, 番号, 緯度 and 経度. They have the same numbers in both caption lists below, which
    // is why one set serves both.
    layout.untickable = {1, 2, 6, 7};
    if (layer == kCaptureSearchLayer) {
        layout.captions = {QStringLiteral("区分"), QStringLiteral("番号"), QStringLiteral("用途地域"),
                           QStringLiteral("所在及び地番"), QStringLiteral("住居表示"), QStringLiteral("緯度"),
                           QStringLiteral("経度")};
    } else {
        layout.captions = caseCaptions(c.large);
        layout.multiLine = 20; // 地域の特性
    }
    return Map_LayoutPanel(c.map.prop, layout);
}

void setValue(MapCaptureSession &c, int item, const QString &value) {
    SetGridText(c.map.prop, item, MapPropCol::kValue, value);
}

bool centreOnPoint(MapCaptureSession &c) {
    GridModel &list = c.map.list;
    // An empty list has nothing to centre on and counts as success, so that a scale can still be
    // set. Without an active row the first one is used.
    if (list.MaxRows() < 1)
        return true;
    const int r = list.ActiveRow() >= 1 ? list.ActiveRow() : 1;
    return MapJs_SetMapCenter(c.map.page, cell(c, r, MapCol::kLat), cell(c, r, MapCol::kLon));
}

bool applyScale(MapCaptureSession &c, const CaptureScale &s, bool markTool) {
    if (!centreOnPoint(c))
        return false;
    if (!MapJs_SetZoom(c.map.page, s.zoom))
        return false;
    // Stored only after the page took both the centre and the zoom. Capture_SaveImage later copies
    // this value into the result, so it has to match what the map shows.
    c.scale = s.denominator;
    // The tool set carries levels 1 to 3 only; the larger scales have their buttons alone.
    if (markTool && s.button <= 3) {
        for (const CaptureScale &other : CaptureScales())
            c.map.SetToolPressed(other.toolId, false);
        c.map.SetToolPressed(s.toolId, true);
    }
    return true;
}

bool layerCommand(MapCaptureSession &c, const QString &layer, bool pressed) {
    if (layer == kLayerTarget || layer == kLayerTransaction) {
        if (!MapJs_ClearLayer(c.map.page, kLayerDistance))
            return false;
        // No target lot in these windows: no distance is drawn, only the tool's state follows.
        c.map.SetToolPressed(QStringLiteral("ID_対象地からの距離計測"), pressed);
    }
    return MapJs_DisplayLayer(c.map.page, layer, pressed);
}

bool outsideMap(MapCaptureSession &c) {
    GridModel &list = c.map.list;
    if (list.MaxRows() < 1 || RouteMapAddress().isEmpty())
        return true;
    const int r = list.ActiveRow() >= 1 ? list.ActiveRow() : 1;
    const QString address = cell(c, r, MapCol::kPrefName) + cell(c, r, MapCol::kCityName) + cell(c, r, MapCol::kHousing);
    const QString lat = cell(c, r, MapCol::kLat);
    const QString lon = cell(c, r, MapCol::kLon);
    // Coordinates win over the address. Latitude 35.5 and longitude 139.7 give
    // "?hl=ja&q=35.5,+139.7"; if either is empty, the encoded prefecture, city and housing text is
    // searched for instead. With neither, nothing opens and the result is still true.
    QString query;
    if (!lat.isEmpty() && !lon.isEmpty())
        query = lat + QStringLiteral(",+") + lon;
    else if (!address.isEmpty())
        query = Map_EncodeURI(address) + QStringLiteral("&lr=lang_ja&um=1&ie=UTF-8&sa=N&tab=wl&z=20");
    else
        return true;
    const QString url = RouteMapAddress() + QStringLiteral("?hl=ja&q=") + query;
    if (IsWebAddress(url))
        ShellOpen(url);
    return true;
}

} // namespace

// One row ties together button number, tool id, caption, page zoom and scale denominator. The
// denominators are rounded: one zoom level doubles the scale, so from 18 to 16 the 1700 becomes
// 6800, listed as 7000. Button 0 is not in the table because Capture_ScaleButton uses it for
// centring alone.
const QList<CaptureScale> &CaptureScales() {
    static const QList<CaptureScale> table{
        {1, QStringLiteral("ID_ﾚﾍﾞﾙ１"), QStringLiteral("約1/1700 相当"), 18, 1700},
        {2, QStringLiteral("ID_ﾚﾍﾞﾙ２"), QStringLiteral("約1/7000 相当"), 16, 7000},
        {3, QStringLiteral("ID_ﾚﾍﾞﾙ３"), QStringLiteral("約1/14000 相当"), 15, 14000},
        {4, QStringLiteral("ID_ﾚﾍﾞﾙ４"), QStringLiteral("約1/55000 相当"), 13, 55000},
        {5, QStringLiteral("ID_ﾚﾍﾞﾙ５"), QStringLiteral("約1/10万 相当"), 12, 100000},
        {6, QStringLiteral("ID_ﾚﾍﾞﾙ６"), QStringLiteral("約1/20万 相当"), 11, 200000}};
    return table;
}

bool Capture_Reload(MapCaptureSession &c) {
    const bool ok = MapGuarded([&] {
        // Eleven short waits instead of one long one, so the host gets its turn in between.
        for (int i = 0; i < 11; ++i) {
            Map_Sleep(10);
            pump(c);
        }
        if (!Capture_Geocode(c))
            return false;
        pump(c);
        MapTextStyle label;
        GetLabelProperty(label);
        if (!MapJs_SetLabelProperty(c.map.page, label))
            return false;
        MapTextStyle line;
        GetLineProperty(line);
        if (!MapJs_SetLineProperty(c.map.page, line))
            return false;
        const QString js = Capture_WriteWorkLayer(c);
        // Old layers are cleared before the layer setup and the load, otherwise the previous
        // points would stay beside the new ones. An empty `js` skips only the load; the page then
        // goes on without points.
        for (const QString &layer : reloadLayers(c))
            if (!MapJs_ClearLayer(c.map.page, layer))
                return false;
        if (!MapJs_InitLayer(c.map.page))
            return false;
        if (!js.isEmpty()) {
            if (!MapJs_LoadLayer(c.map.page, js, c.PointLayer()))
                return false;
            if (c.CaseCaller())
                c.map.SetToolPressed(QStringLiteral("ID_取引事例"), true);
        }
        pump(c);
        if (!MapJs_AttachEventLayer(c.map.page, c.map.caller))
            return false;
        c.map.SetToolPressed(QStringLiteral("ID_選択地に移動"), true);
        pump(c);
        if (!Capture_ShowProperties(c, 1))
            return false;
        pump(c);
        return true;
    });
    if (!ok)
        c.map.SetMessage(kCaptureFailedMessage);
    return ok;
}

bool Capture_DocumentComplete(MapCaptureSession &c, const QString &url) {
    // Both sides are brought to the same separators and to upper case, since Windows paths ignore
    // case. False means either another page or a failed reload; the caller cannot tell which.
    const QString page = QDir::toNativeSeparators(Capture_PagePath()).toUpper();
    if (QDir::toNativeSeparators(url).toUpper() != page)
        return false;
    return Capture_Reload(c);
}

void Capture_FirstView(MapCaptureSession &c) {
    // Calls Capture_Command directly, so a set busy flag does not refuse it. That way leaves the
    // scale tools unmarked, hence the explicit press of level 2, which stands for zoom 16 and
    // 1/7000. firstLoad is cleared whatever the commands return.
    Capture_Command(c, QStringLiteral("ID_選択地に移動"));
    Capture_Command(c, QStringLiteral("ID_ﾚﾍﾞﾙ２"));
    c.map.SetToolPressed(QStringLiteral("ID_ﾚﾍﾞﾙ２"), true);
    c.firstLoad = false;
}

bool Capture_ShowProperties(MapCaptureSession &c, int row) {
    GridModel &prop = c.map.prop;
    // The panel is emptied first, so a row outside the list, such as 0, leaves it blank and still
    // returns true.
    prop.SetMaxRows(0);
    GridModel &list = c.map.list;
    if (row < 1 || row > list.MaxRows()) {
        if (c.map.changed)
            c.map.changed();
        return true;
    }
    const QString layer = cell(c, row, MapCol::kLayer);
    if (!layoutFor(c, layer))
        return false;
    const QString id = Capture_MarkerId(c, row);
    // The items filled here have the same position in the short search layout and the long case
    // layout, so no case split is needed.
    setValue(c, 1, layer);
    setValue(c, 2, id);
    setValue(c, 4, cell(c, row, MapCol::kCityName) + cell(c, row, 50) + cell(c, row, 51));
    setValue(c, 5, cell(c, row, MapCol::kHousing));
    setValue(c, 6, cell(c, row, MapCol::kLat));
    setValue(c, 7, cell(c, row, MapCol::kLon));
    if (c.map.changed)
        c.map.changed();
    // Every row is visited, not just the new one, because the previously active row is not
    // remembered. Afterwards only the marker of `row` is on, and the redraw follows these changes.
    for (int r = 1; r <= list.MaxRows(); ++r) {
        const QString kind = cell(c, r, MapCol::kLayer);
        const QString rid = Capture_MarkerId(c, r);
        if (!(r == row ? MapJs_ActiveMarkerOn(c.map.page, kind, rid) : MapJs_ActiveMarkerOff(c.map.page, kind, rid)))
            return false;
    }
    for (const QString &l : {kLayerTarget, kLayerOfficial, kLayerBenchmark, kLayerTransaction, kLayerRental})
        if (!MapJs_LayerRedraw(c.map.page, l))
            return false;
    return true;
}

bool Capture_MarkerEvent(MapCaptureSession &c, bool mouseUp) {
    if (c.map.busy || !c.map.page)
        return false;
    Busy busy(c);
    // The page reports through the choice "select_evt" and three fields. A mouse release looks for
    // a moved marker, any other call for a selected one; events of the other kind stay checked for
    // their own call.
    const QString wanted = mouseUp ? QStringLiteral("MOVE_MARKER") : QStringLiteral("SELECT_MARKER");
    MapPageLink *page = c.map.page;
    return MapGuarded([&] {
        QList<MapPageLink::Choice> choices;
        if (!page->Choices(QStringLiteral("select_evt"), choices))
            return true;
        for (int i = 0; i < choices.size(); ++i) {
            if (choices[i].value != wanted || !choices[i].checked)
                continue;
            // The choice is unchecked and the fields are emptied before the event is handled, so
            // the next call does not take the same event again. This also consumes an event whose
            // id matches no row.
            page->SetChoiceChecked(QStringLiteral("select_evt"), i, false);
            QString id, lat, lon;
            page->Field(QStringLiteral("boxID"), id);
            page->Field(QStringLiteral("boxLat"), lat);
            page->Field(QStringLiteral("boxLon"), lon);
            id = Trim(id);
            for (const char *f : {"boxID", "boxLat", "boxLon"})
                page->SetField(QString::fromLatin1(f), QString());
            GridModel &list = c.map.list;
            int row = 0;
            for (int r = 1; r <= list.MaxRows() && row == 0; ++r)
                if (Capture_MarkerId(c, r) == id)
                    row = r;
            if (row == 0)
                continue;
            // Makes the row active so that later centring and the outside map use this point.
            list.SetActiveCell(1, row);
            if (!mouseUp) {
                if (!Capture_ShowProperties(c, row))
                    return false;
                continue;
            }
            if (Trim(lat).isEmpty() || Trim(lon).isEmpty())
                continue;
            const double la = RoundValue(Nz_Num(QVariant(lat)), 1, -10);
            const double lo = RoundValue(Nz_Num(QVariant(lon)), 1, -10);
            c.result.pu_lat = la;
            c.result.pu_lon = lo;
            // A coordinate of exactly 0 goes into the list as empty text, so it counts there as
            // not set, while the result keeps the number 0.
            MapSetRowCoordinates(list, row, la == 0 ? QString() : CStr(la), lo == 0 ? QString() : CStr(lo));
            if (!Capture_ShowProperties(c, row))
                return false;
            if (!Capture_SavePosition(c, row))
                return false;
            if (!MapJs_ClearLayer(page, kLayerDistance))
                return false;
        }
        return true;
    });
}

bool Capture_ScaleButton(MapCaptureSession &c, int index) {
    if (index == 0)
        return centreOnPoint(c);
    for (const CaptureScale &s : CaptureScales())
        if (s.button == index)
            return applyScale(c, s, true);
    return true;
}

bool Capture_Command(MapCaptureSession &c, const QString &id) {
    // Read before anything runs: the layer tools and ID_ポイント移動 take it as the new state, on or
    // off.
    const bool pressed = c.map.ToolPressed(id);
    for (const CaptureScale &s : CaptureScales())
        if (s.toolId == id)
            return applyScale(c, s, false);
    if (id == u"ID_XML保存")
        return Capture_SaveXml(c);
    if (id == u"ID_印刷")
        return c.map.printMap ? c.map.printMap() : true;
    if (id == u"ID_戻る") {
        if (c.map.closeWindow)
            c.map.closeWindow();
        return true;
    }
    static const QStringList styles{QStringLiteral("ID_標準地図"), QStringLiteral("ID_彩色地図"),
                                    QStringLiteral("ID_モノトーン地図"), QStringLiteral("ID_白地図")};
    // The position in `styles` is the number sent to the page, 0 for ID_標準地図 up to 3 for ID_白地図.
    // Reordering the list would switch to the wrong map.
    if (styles.contains(id))
        return MapJs_ChgMap(c.map.page, int(styles.indexOf(id)));
    // mid(3) drops "ID_", so "ID_公示地" becomes the layer name "公示地". Tool id and layer name must
    // stay equal after the prefix.
    if (id == u"ID_対象地" || id == u"ID_取引事例" || id == u"ID_公示地" || id == u"ID_基準地" || id == u"ID_賃貸事例")
        return layerCommand(c, id.mid(3), pressed);
    if (id == u"ID_ポイント移動")
        return MapJs_ChgLatlon(c.map.page, pressed);
    if (id == u"ID_選択地に移動")
        return centreOnPoint(c);
    if (id == u"ID_設定") {
        // A missing hook or a cancelled settings dialog ends here as success. Otherwise the
        // changed label and line styles go to the page before the reload.
        if (!c.map.mapSettings || !c.map.mapSettings())
            return true;
        MapTextStyle label, line;
        GetLabelProperty(label);
        GetLineProperty(line);
        if (!MapJs_SetLabelProperty(c.map.page, label) || !MapJs_RefreshProperty(c.map.page) ||
            !MapJs_SetLineProperty(c.map.page, line))
            return false;
        if (c.map.ToolPressed(QStringLiteral("ID_対象地からの距離計測")) && !MapJs_ClearLayer(c.map.page, kLayerDistance))
            return false;
        return Capture_Reload(c);
    }
    if (id == u"ID_再表示")
        return Capture_Reload(c);
    if (id == u"ID_Google")
        return outsideMap(c);
    if (id == kCaptureLocationId || id == kCaptureTopographicId)
        return c.capture ? c.capture(id) : false;
    return true;
}

bool Capture_ToolClick(MapCaptureSession &c, const QString &id) {
    // A click during another handler is dropped, ID_戻る included, so the window is not closed while
    // that handler still uses the session.
    if (c.map.busy)
        return false;
    // ID_戻る closes the window, which may free the session: it runs outside the busy scope.
    if (id == u"ID_戻る")
        return Capture_Command(c, id);
    Busy busy(c);
    return Capture_Command(c, id);
}

QString Capture_SaveImage(MapCaptureSession &c, const QImage &image, const QString &kindId) {
    // Any other id counts as the topographic map. The file names are fixed, so a new capture
    // overwrites the last one of its kind.
    const bool location = kindId == kCaptureLocationId;
    const QString folder = JireiDB_Folder();
    if (image.isNull() || folder.isEmpty())
        return {};
    const QString path = AddBackslash(folder) + (location ? QStringLiteral("Tmp_位置図.bmp") : QStringLiteral("Tmp_地形図.bmp"));
    (location ? c.result.pu_zu1 : c.result.pu_zu2) = 1;
    // The grey picture is made here rather than by a converter run over the saved colour file.
    const bool grey = ReadIni(kScannerSection, QStringLiteral("グレースケール")) == u"1";
    // Both formats carry no alpha channel. The grey one is used only when the setting reads
    // exactly "1".
    const QImage out = grey ? image.convertToFormat(QImage::Format_Grayscale8) : image.convertToFormat(QImage::Format_RGB888);
    if (!FolderExists(folder) && !MakeFolderTree(folder))
        return {};
    if (!out.save(path, "BMP"))
        return {};
    pump(c);
    c.map.SetMessage(location ? QStringLiteral("位置図のｷｬﾌﾟﾁｬｰが完了しました") : QStringLiteral("地形図のｷｬﾌﾟﾁｬｰが完了しました"));
    // Slot 0 is the location map, slot 1 the topographic map. The scale beside it is that of the
    // last successful scale change, for example 7000 after level 2.
    c.zuMessage[location ? 0 : 1] = path;
    (location ? c.result.pu_zoom1 : c.result.pu_zoom2) = int(c.scale);
    return path;
}

// The result tells whether compression is on, not whether there is a caption. A quality of "80"
// gives "クオリティー:80%"; "10" lies below the range 15 to 100 and gives true with an empty caption.
bool Capture_QualityCaption(QString &caption) {
    caption.clear();
    if (ReadIni(kScannerSection, QStringLiteral("圧縮")) != u"1")
        return false;
    const QString text = ReadIni(kScannerSection, QStringLiteral("クオリティー"));
    const double q = Val(text);
    if (q >= 15 && q <= 100)
        caption = QStringLiteral("クオリティー:") + VbFormat(q, QStringLiteral("##0")) + u'%';
    return true;
}

} // namespace doza
