/*
 * Turns marker clicks and drags on the page into changes of the list, and hands row 1's
 * coordinates to the calling screen. The two mouse handlers look in the radio group select_evt for
 * the choice that names their action and pass it to Marker_HandleEvent. That takes the id and
 * coordinates out of the form, finds the row with the same marker id, and then shows the row or
 * moves it. The busy flag is held for the whole run, so an event arriving meanwhile is dropped,
 * not queued.
 */
#include "maps/MapMarkers.h"

#include <stdexcept>

#include "common/Rounding.h"
#include "maps/MapCaller.h"
#include "maps/MapCoords.h"
#include "maps/MapDistance.h"
#include "maps/MapErrors.h"
#include "maps/MapGeocodePass.h"
#include "maps/MapJs.h"
#include "maps/MapListRows.h"
#include "maps/MapPageLink.h"
#include "maps/MapSession.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSelect = QStringLiteral("SELECT_MARKER");
const QString kMove = QStringLiteral("MOVE_MARKER");

// The screens whose latitude and longitude inputs take row 1's coordinates.
bool takesCoordinates(const QString &caller) {
    return caller == u"SI_T01" || caller == u"SI_S05" || caller == u"SI_02" || caller == u"SI_KJN";
}

// Throws when the field is missing, so callers inside MapGuarded can use the result without
// testing each read.
QString takeField(MapPageLink &page, const QString &name) {
    QString value;
    if (!page.Field(name, value))
        throw std::runtime_error(QStringLiteral("地図ページのフォームに %1 がありません。").arg(name).toStdString());
    return value;
}

// A coordinate of the page as text, rounded half away from zero to ten decimals.
QString roundedCoordinate(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("地図ページの緯度経度が数値ではありません: %1").arg(text).toStdString());
    return CStr(RoundValue(value, 1, -10, 1));
}

// Runs the handler for each choice of select_evt that `wanted` accepts, under the busy flag.
template <class Wanted> void pageEvent(MapSession &s, const QString &kind, Wanted wanted) {
    if (s.busy)
        return;
    s.busy = true;
    MapGuarded([&] {
        QList<MapPageLink::Choice> choices;
        if (!s.page || !s.page->Choices(QStringLiteral("select_evt"), choices))
            return true;
        for (int i = 0; i < choices.size(); ++i) {
            if (!wanted(choices[i]))
                continue;
            // Unchecked before the handler runs, so the choice does not stay set when the handler
            // fails and the loop ends.
            s.page->SetChoiceChecked(QStringLiteral("select_evt"), i, false);
            if (!Marker_HandleEvent(s, kind))
                return false;
        }
        return true;
    });
    s.busy = false;
}

bool moveRow(MapSession &s, int row, const QString &boxLat, const QString &boxLon) {
    // Both texts are converted before the first cell is written: a text that is not a number
    // throws here and leaves the row as it was.
    const QString lat = roundedCoordinate(boxLat);
    const QString lon = roundedCoordinate(boxLon);
    SetGridText(s.list, row, MapCol::kLatDms, Map_DegToDms(lat));
    SetGridText(s.list, row, MapCol::kLonDms, Map_DegToDms(lon));
    SetGridText(s.list, row, MapCol::kLat, lat);
    SetGridText(s.list, row, MapCol::kLon, lon);
    if (!ShowListRow(s, row))
        return false;
    LatLon_SaveRow(s, row);
    // Lines drawn to the old position are cleared in either case and drawn again only while the
    // distance tool is pressed.
    if (!MapJs_ClearLayer(s.page, kLayerDistance))
        return false;
    if (s.ToolPressed(QStringLiteral("ID_対象地からの距離計測")) && !Distance_DrawLines(s))
        return false;
    Caller_ReturnLatLon(s);
    return true;
}

} // namespace

void doc_onclick(MapSession &s) {
    pageEvent(s, kSelect, [](const MapPageLink::Choice &c) { return c.value == kSelect; });
}

void doc_onmouseup(MapSession &s) {
    // Needs the choice to be checked as well, whereas the click handler goes by the value alone.
    pageEvent(s, kMove, [](const MapPageLink::Choice &c) { return c.value == kMove && c.checked; });
}

bool Marker_HandleEvent(MapSession &s, const QString &kind) {
    return MapGuarded([&] {
        if (!s.page)
            return true;
        const QString id = takeField(*s.page, QStringLiteral("boxID"));
        const QString boxLat = takeField(*s.page, QStringLiteral("boxLat"));
        const QString boxLon = takeField(*s.page, QStringLiteral("boxLon"));
        // Emptied once read, so a later event cannot find this marker's id and coordinates again.
        for (const char *name : {"boxID", "boxLat", "boxLon"})
            s.page->SetField(QString::fromLatin1(name), QString());

        // A click beside every marker leaves the id empty; a row without a key must not take it.
        if (Trim(id).isEmpty())
            return true;
        int row = 0;
        // The first matching row wins; row 0 stays the sign for no match.
        for (int r = 1; r <= s.list.MaxRows() && row == 0; ++r)
            if (Trim(RowMarkerId(s.list, r)) == Trim(id))
                row = r;
        if (row == 0)
            return true;
        s.list.SelectBlock(GridBlock(0, row, s.list.MaxCols(), row));

        if (kind == kSelect) {
            if (!ShowListRow(s, row))
                return false;
            Caller_ReturnLatLon(s);
            return true;
        }
        // A move lacking either coordinate leaves the row's cells alone and only reaches the
        // hand-back below.
        if (kind == kMove && !boxLat.isEmpty() && !boxLon.isEmpty())
            return moveRow(s, row, boxLat, boxLon);
        Caller_ReturnLatLon(s);
        return true;
    });
}

void Caller_ReturnLatLon(MapSession &s) {
    if (s.handBackHeld || !takesCoordinates(s.caller))
        return;
    std::unique_ptr<MapCaller> caller = s.Caller();
    if (!caller)
        return;
    // Row 1 is handed back whichever row was clicked or moved, since these screens take a single
    // position.
    caller->TakeCoordinates(Val(GetGridText(s.list, 1, MapCol::kLat)), Val(GetGridText(s.list, 1, MapCol::kLon)));
}

} // namespace doza
