/*
 * Holds the grid helpers and the state changes of a map session. Cell access is bounds-checked,
 * marker ids are composed from a row's three key columns, and the setters for tools and message
 * update the state first and then call the optional `changed` hook, which therefore sees the new
 * values.
 */
#include "maps/MapSession.h"

#include "maps/MapCaller.h"
#include "platform/text/VbText.h"

namespace doza {

bool SetGridText(GridModel &grid, int row, int col, const QString &value) {
    // Row and column 0 are allowed, as row 0 holds the captions, and the maxima are inclusive.
    // GridModel takes the column first, so the arguments swap below.
    if (row < 0 || col < 0 || row > grid.MaxRows() || col > grid.MaxCols())
        return false;
    grid.SetText(col, row, value);
    return true;
}

QString GetGridText(const GridModel &grid, int row, int col) {
    if (row < 0 || col < 0 || row > grid.MaxRows() || col > grid.MaxCols())
        return {};
    return grid.GetText(col, row);
}

// "0", "0.00" and text without a leading number all become empty; other values come back
// unformatted.
QString BlankIfZero(const QString &value) {
    return Val(value) == 0 ? QString() : value;
}

QString MakeMarkerId(const QString &key1, const QString &key2, const QString &key3) {
    // Only the exact text "0" is dropped. Keys "12", "3", "4" give "12 3-4", while "12", "0", "4"
    // give "12-4".
    const auto part = [](const QString &p) { return p == u"0" ? QString() : p; };
    const QString b = part(key2);
    const QString c = part(key3);
    if (!b.isEmpty() && !c.isEmpty())
        return key1 + u' ' + b + u'-' + c;
    if (!b.isEmpty())
        return key1 + u'-' + b;
    if (!c.isEmpty())
        return key1 + u'-' + c;
    return key1;
}

QString RowMarkerId(const GridModel &list, int row) {
    return MakeMarkerId(GetGridText(list, row, MapCol::kKey1), GetGridText(list, row, MapCol::kKey2),
                        GetGridText(list, row, MapCol::kKey3));
}

int AppendListRow(GridModel &list) {
    if (list.MaxCols() < MapCol::kCount)
        list.SetMaxCols(MapCol::kCount);
    list.SetMaxRows(list.MaxRows() + 1);
    return list.MaxRows();
}

MapSession::MapSession() {
    list.SetMaxCols(MapCol::kCount);
    list.SetMaxRows(0);
    prop.SetMaxCols(MapPropCol::kCount);
    prop.SetMaxRows(0);
}

MapSession::~MapSession() = default;

void MapSession::SetToolEnabled(const QString &id, bool on) {
    // The set holds the disabled tools, so an ID never mentioned counts as enabled.
    if (on)
        disabledTools.remove(id);
    else
        disabledTools.insert(id);
    if (changed)
        changed();
}

void MapSession::SetToolPressed(const QString &id, bool on) {
    if (on)
        pressedTools.insert(id);
    else
        pressedTools.remove(id);
    if (changed)
        changed();
}

std::unique_ptr<MapCaller> MapSession::Caller() const {
    return FindMapCaller(caller);
}

void MapSession::SetMessage(const QString &text) {
    message = text;
    if (changed)
        changed();
}

// Does not call `changed`. The caller, flag, page size, page link and hooks are among the members
// left as they are.
void MapSession::Reset() {
    busy = false;
    firstCompletion = true;
    pageNo = 1;
    maxPage = 1;
    mainKey.clear();
    panDirection.clear();
    pendingMark.clear();
    message.clear();
    geocodeNotice.clear();
    markColumnHidden = false;
    list.SetMaxRows(0);
    prop.SetMaxRows(0);
    disabledTools.clear();
    hiddenTools.clear();
    pressedTools.clear();
}

} // namespace doza
