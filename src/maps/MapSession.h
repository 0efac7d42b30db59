#pragma once
// The map window's state without its window: the layer list (SpdList) and property grid (SpdProp) as grid
// models, the calling screen, the page, the tool states and the message line. Loaders, the display pass, the
// commands and the marker handlers work on a session; the window binds its widgets to one.
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "grid/GridModel.h"

namespace doza {

class MapCaller;
class MapPageLink;

// Columns of the layer list common to every layer.
namespace MapCol {
constexpr int kShown = 1;    // 表示: 1 once the row's marker is on the map
constexpr int kLayer = 2;    // 区分: layer name
constexpr int kMark = 3;     // 採用: "対", "公", "基", slot marks
constexpr int kCityCode = 4; // 市区町村ｺｰﾄﾞ
constexpr int kKey1 = 5;     // 番号１
constexpr int kKey2 = 6;     // 番号２
constexpr int kKey3 = 7;     // 番号３
constexpr int kPrefName = 8;
constexpr int kCityName = 9;
constexpr int kLocation = 10; // 所在及び地番: the marker's description
constexpr int kHousing = 11;
constexpr int kLatDms = 23;
constexpr int kLonDms = 24;
constexpr int kLat = 25; // decimal degrees as text; empty until known
constexpr int kLon = 26;
constexpr int kCaseNumber = 69;     // 事例番号 of a case row
constexpr int kCaseNumberPart = 70; // its number part
constexpr int kCount = 74;
} // namespace MapCol

// Property grid columns.
namespace MapPropCol {
constexpr int kShow = 1;
constexpr int kKey = 2;
constexpr int kCaption = 3;
constexpr int kValue = 4;
constexpr int kCount = 4;
} // namespace MapPropCol

// Cell access of the loaders: SetGridText is true unless the cell cannot be written; GetGridText gives the
// empty text on any error; BlankIfZero gives the empty text when the value's leading number is 0.
bool SetGridText(GridModel &grid, int row, int col, const QString &value);
QString GetGridText(const GridModel &grid, int row, int col);
QString BlankIfZero(const QString &value);

// The marker id of list columns 5 to 7: a part "0" counts as empty; 番号１ + " " + 番号２ + "-" + 番号３,
// 番号１ + "-" + the one present part, or 番号１ alone.
QString MakeMarkerId(const QString &key1, const QString &key2, const QString &key3);
QString RowMarkerId(const GridModel &list, int row);

// Appends an empty row of the list's width and gives its number.
int AppendListRow(GridModel &list);

struct MapSession {
    MapSession();
    ~MapSession();
    MapSession(const MapSession &) = delete;
    MapSession &operator=(const MapSession &) = delete;

    QString caller; // form name of the calling screen
    int flag = 0;   // case-kind flag: 0 none, 1 official, 2 benchmark, 3 published and transaction, 4, 5
    bool busy = false;
    // Row 1 is not the calling screen's record any more (its refresh waits): nothing is handed back.
    bool handBackHeld = false;
    bool firstCompletion = true;
    int pageNo = 1; // page of the list shown, from 1
    int pageSize = 30;
    int maxPage = 1;
    QString mainKey;
    QString panDirection;
    QString pendingMark;
    QString message; // lblMessage
    // What the last geocoding pass could not do (no map server, no answer): the display ends with it in
    // place of "表示しました。".
    QString geocodeNotice;
    bool markColumnHidden = false;

    GridModel list; // SpdList, row 0 the captions
    GridModel prop; // SpdProp

    // The page of this window; not owned. Empty until the page has completed.
    MapPageLink *page = nullptr;

    // Tool states by tool ID ("ID_対象地", ...): enabled, hidden and shown pressed.
    QSet<QString> disabledTools;
    QSet<QString> hiddenTools;
    QSet<QString> pressedTools;
    bool ToolEnabled(const QString &id) const { return !disabledTools.contains(id); }
    void SetToolEnabled(const QString &id, bool on);
    void SetToolPressed(const QString &id, bool on);
    bool ToolPressed(const QString &id) const { return pressedTools.contains(id); }

    // The caller's adapter, found again on every use: a modeless caller may have changed or closed.
    std::unique_ptr<MapCaller> Caller() const;

    void SetMessage(const QString &text);

    // Hooks of the window (all optional): the event loop pump of the waits, a repaint after a change of
    // the message or the tools, showing the wait panel (DouleClickPanel) and the busy pointer.
    std::function<void()> yield;
    std::function<void()> changed;
    std::function<void(bool)> waitPanel;
    // Navigates the browser to the map page again and waits (bounded) until the page completed and its pass
    // ran; true when that pass succeeded. Without a window there is no page to reload.
    std::function<bool()> reloadPage;
    // ID_再表示 for the units below the display pass (the adoption from the pop-up menu redisplays);
    // Map_OpenSetup installs it.
    std::function<bool()> redisplay;

    // Empties the state for a new opening (the grids keep their column layout).
    void Reset();

    // Hooks of the window for the toolbar commands (all optional): the print settings dialog for a form
    // name, true when confirmed; printing the page's image (MapImage_Print), true when printed; the map
    // settings dialog, true when confirmed; unloading the window after ID_戻る.
    std::function<bool(const QString &)> printSettings;
    std::function<bool()> printMap;
    std::function<bool()> mapSettings;
    std::function<void()> closeWindow;
};

} // namespace doza
