/*
 * Keeps the property panel and the map page in step with the layer list when a row is selected or
 * a tick is changed. The event handlers run their work through guarded, which uses the session's
 * busy flag to drop events arriving in the middle of another. ShowListRow does the main part: it
 * sets up the panel for the row's layer, copies the values in, switches the markers and redraws
 * the layers. The menu functions at the end just answer questions about caller, flag and list
 * state.
 */
#include "maps/MapListRows.h"

#include <exception>
#include <initializer_list>
#include <vector>

#include "common/IniFiles.h"
#include "maps/MapAdoption.h"
#include "maps/MapDistance.h"
#include "maps/MapJs.h"
#include "maps/MapLoaders.h"
#include "maps/MapSession.h"
#include "maps/MapWindowFiles.h"

namespace doza {

namespace {

const QString kDistanceTool = QStringLiteral("ID_対象地からの距離計測");

// Items `item` .. item + count - 1 of a panel take list columns `col` .. col + count - 1; an item with
// `joined` columns takes their texts joined without a separator.
struct Copy {
    int item;
    int col;
    int count = 1;
    // When this is filled, `col` and `count` are not read; the tables put 0 and 1 there as
    // fillers.
    std::vector<int> joined = {};
};

// Gives the table of panel items for a layer, empty for an unknown one. In the target table {8,
// 27, 5} sends columns 27 to 31 to items 8 to 12. Items 1 and 2 are absent because
// MapProp_CopyValues writes them itself. The item numbers must fit the rows the panel setup of
// that layer creates.
const std::vector<Copy> &copiesOf(const QString &layer) {
    static const std::vector<Copy> target{
        {3, 37},        {4, 0, 1, {9, 38}}, {5, 39},  {6, 25},     {7, 26},  {8, 27, 5}, {13, 60},
        {14, 20},       {15, 32, 5},        {20, 40, 5}, {25, 46}, {26, 45}, {27, 47, 9}, {36, 57},
        {37, 58},       {38, 59},
    };
    static const std::vector<Copy> point{
        {3, 37}, {4, 0, 1, {9, 10}}, {5, 11}, {6, 25}, {7, 26},     {8, 13},  {9, 14},
        {10, 22}, {11, 17},          {12, 19}, {13, 44}, {14, 38, 6}, {20, 12},
    };
    static const std::vector<Copy> transaction{
        {3, 37},  {4, 0, 1, {9, 38, 39}}, {5, 40},  {6, 25},  {7, 26},  {8, 13, 10}, {18, 72}, {19, 41},
        {20, 43}, {21, 46, 3},            {24, 50}, {25, 49}, {26, 51}, {27, 52},    {28, 61}, {29, 62},
        {30, 54}, {31, 63},               {32, 64}, {33, 55}, {34, 56}, {35, 57},    {36, 58}, {37, 12},
        {38, 73}, {39, 74},
    };
    static const std::vector<Copy> rental{
        {3, 37}, {4, 0, 1, {9, 38, 39}}, {5, 40}, {6, 41}, {7, 25}, {8, 26}, {9, 46, 23},
    };
    static const std::vector<Copy> none;
    if (layer == kLayerTarget)
        return target;
    if (layer == kLayerOfficial || layer == kLayerBenchmark)
        return point;
    if (layer == kLayerTransaction)
        return transaction;
    if (layer == kLayerRental)
        return rental;
    return none;
}

// Whatever is not one of the layers tested here gets the rental panel, so the caller must check
// with isLayer first.
bool setupPanel(MapSession &s, const QString &layer) {
    if (layer == kLayerTarget)
        return TargetPanel_Setup(s);
    if (layer == kLayerOfficial || layer == kLayerBenchmark)
        return PointPanel_Setup(s);
    if (layer == kLayerTransaction)
        return ToriJireiPanel_Setup(s);
    return RentalPanel_Setup(s);
}

bool isLayer(const QString &text) {
    return text == kLayerTarget || text == kLayerOfficial || text == kLayerBenchmark ||
           text == kLayerTransaction || text == kLayerRental;
}

// Stops at the first layer the page fails to redraw; the later ones are then not tried.
bool redrawLayers(MapSession &s) {
    for (const QString &layer : {kLayerTarget, kLayerOfficial, kLayerBenchmark, kLayerTransaction, kLayerRental})
        if (!MapJs_LayerRedraw(s.page, layer))
            return false;
    return true;
}

// Runs a grid event under the busy flag; ignored (false) while the window is busy.
template <class F> bool guarded(MapSession &s, F &&work) {
    // Work that triggers another grid event comes back here and is turned away. For the same
    // reason a handler's work must call ShowListRow directly; calling a guarded function would
    // just return false.
    if (s.busy)
        return false;
    s.busy = true;
    bool ok = false;
    try {
        ok = work();
    } catch (const std::exception &) {
        // A standard exception becomes a plain false, so the flag below is still released and the
        // window accepts events again.
        ok = false;
    }
    s.busy = false;
    return ok;
}

} // namespace

// The panel must already have its rows, because items beyond its last row are dropped silently.
void MapProp_CopyValues(MapSession &s, const QString &layer, int row) {
    GridModel &prop = s.prop;
    const auto put = [&](int item, const QString &text) {
        if (item <= prop.MaxRows())
            prop.SetText(MapPropCol::kValue, item, text);
    };
    put(1, GetGridText(s.list, row, MapCol::kLayer));
    put(2, RowMarkerId(s.list, row));
    for (const Copy &c : copiesOf(layer)) {
        if (!c.joined.empty()) {
            QString text;
            for (int col : c.joined)
                text += GetGridText(s.list, row, col);
            put(c.item, text);
            continue;
        }
        for (int i = 0; i < c.count; ++i)
            put(c.item + i, GetGridText(s.list, row, c.col + i));
    }
}

// Item number of the long text in the layer's panel, or 0 for none, as with rentals. By the copy
// tables the target's 22 comes from column 42, the transaction's 21 from column 46 and the point's
// 13 from column 44. Moving an entry there means changing the number here.
int MapProp_LongTextItem(const QString &layer) {
    if (layer == kLayerTarget)
        return 22;
    if (layer == kLayerTransaction)
        return 21;
    if (layer == kLayerOfficial || layer == kLayerBenchmark)
        return 13;
    return 0;
}

// Row 0 means the active row, and the number found is handed back through `row`. An empty list
// clears the panel and counts as success. Exceptions become false, so callers outside guarded need
// no handler.
bool ShowListRow(MapSession &s, int &row) {
    try {
        s.prop.SetMaxRows(0);
        if (s.list.MaxRows() < 1)
            return true;
        if (row == 0)
            row = s.list.ActiveRow();
        const QString layer = GetGridText(s.list, row, MapCol::kLayer);
        const QString id = RowMarkerId(s.list, row);
        if (isLayer(layer)) {
            if (!setupPanel(s, layer))
                return false;
            MapProp_CopyValues(s, layer, row);
        } else {
            s.prop.SetMaxRows(0);
        }
        // Notified after the panel is filled and before the page calls, so listeners see the new
        // values even if the page then fails.
        if (s.changed)
            s.changed();
        for (int i = 1; i <= s.list.MaxRows(); ++i) {
            const QString rowLayer = GetGridText(s.list, i, MapCol::kLayer);
            const QString rowId = RowMarkerId(s.list, i);
            // Layer and id are compared together, so a marker in another layer with the same id is
            // switched off. Markers change first and the redraw follows once for the whole pass.
            const bool same = rowLayer == layer && rowId == id;
            if (!(same ? MapJs_ActiveMarkerOn(s.page, layer, id) : MapJs_ActiveMarkerOff(s.page, rowLayer, rowId)))
                return false;
        }
        if (!redrawLayers(s))
            return false;
        // Comes last, so a pending mark is applied after the row has been shown and the page has
        // accepted the redraw.
        if (!s.pendingMark.isEmpty() && row > 0)
            Adopt_ApplyPendingMark(s, row);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool List_RowChange(MapSession &s, int newRow) {
    return guarded(s, [&] {
        // A copy, since ShowListRow may replace 0 with the active row. The test below uses the
        // original number, so a call with row 0 refreshes the display without moving the map.
        int row = newRow;
        if (!ShowListRow(s, row))
            return false;
        if (newRow > 0)
            return MapJs_SetMapCenter(s.page, GetGridText(s.list, newRow, MapCol::kLat),
                                      GetGridText(s.list, newRow, MapCol::kLon));
        return true;
    });
}

bool List_CheckClick(MapSession &s, int col, int row, int state) {
    return guarded(s, [&] {
        // Clicks in other columns need no work and count as handled.
        if (col != MapCol::kShown)
            return true;
        if (!MapJs_DisplayFeature(s.page, GetGridText(s.list, row, MapCol::kLayer), RowMarkerId(s.list, row),
                                  state == 1))
            return false;
        if (!redrawLayers(s))
            return false;
        // Hiding or showing a marker changes which distance lines apply, so with the tool pressed
        // the line layer is cleared and drawn again.
        if (s.ToolPressed(kDistanceTool))
            return MapJs_ClearLayer(s.page, kLayerDistance) && Distance_DrawLines(s);
        return true;
    });
}

// Label ticks work for the target and transaction layers; for others the click is accepted without
// effect. The layer is that of the list's active row, not of the panel.
bool Prop_CheckClick(MapSession &s, int col, int row, int state) {
    return guarded(s, [&] {
        const QString layer = GetGridText(s.list, s.list.ActiveRow(), MapCol::kLayer);
        if (col != MapPropCol::kShow || (layer != kLayerTarget && layer != kLayerTransaction))
            return true;
        const QString key = GetGridText(s.prop, row, MapPropCol::kKey);
        const QString value = state == 1 ? QStringLiteral("1") : QStringLiteral("0");
        // Stored before the page is called, so the choice is written even when the page call
        // fails.
        WriteIni(layer, key, Map_WindowIniPath(), value);
        return MapJs_SetLabel(s.page, layer, key, state == 1);
    });
}

bool Menu01_Offered(const QString &caller) {
    return caller == u"KAN_JireiSelect" || caller == u"SI_08";
}

// Item numbers to hide. For SI_08, flag 1 hides 1 to 9 and 11, leaving 10 of the first eleven, and
// flag 2 hides 1 to 10, leaving 11. For KAN_JireiSelect, flag 5 hides 6 to 11 and other flags hide
// 10 and 11. An empty set hides nothing.
QSet<int> Menu01_HiddenItems(const QString &caller, int flag) {
    const auto range = [](int from, int to, std::initializer_list<int> more = {}) {
        QSet<int> set;
        for (int i = from; i <= to; ++i)
            set.insert(i);
        for (int i : more)
            set.insert(i);
        return set;
    };
    if (caller == u"KAN_JireiSelect")
        return flag == 5 ? range(6, 11) : QSet<int>{10, 11};
    if (caller == u"SI_08") {
        if (flag == 1)
            return range(1, 9, {11});
        if (flag == 2)
            return range(1, 10);
    }
    return {};
}

// Besides a caller that offers the menu, it needs a filled list whose active row is not the first.
bool Menu01_CanPopUp(const MapSession &s) {
    return Menu01_Offered(s.caller) && s.list.MaxRows() > 0 && s.list.ActiveRow() != 1;
}

} // namespace doza
