#include "maps/RouteDistance.h"

#include <exception>

#include "common/ErrorBox.h"
#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "maps/MapServices.h"
#include "maps/PointSearchState.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr long kWhite = 0xFFFFFF;
constexpr long kCyan = 0xFFFF00; // &HBBGGRR

} // namespace

// Only the number of a zoom text goes on: it is pasted into the route page's address.
QString CurrentZoom(PointSearchState &run) {
    const QString saved = Val(run.savedZoom) == 0 ? QStringLiteral("12") : CStr(Val(run.savedZoom));
    if (!run.routeShown)
        return saved;
    const QString scale = run.view.pageScale ? run.view.pageScale() : QString();
    return Val(scale) == 0 ? saved : CStr(Val(scale));
}

QString MakeRouteQuery(PointSearchState &run, int row, bool display) {
    const QString zoom = display ? CurrentZoom(run) : QString();
    if (run.target.latitude == 0 || run.target.longitude == 0) {
        MsgBox(QStringLiteral("緯度経度が指定されていないので計測できません。"), vbExclamation);
        return QString();
    }
    double lat1 = run.target.latitude, lon1 = run.target.longitude;
    double lat2 = Val(run.grid.GetText(PointCol::Lat, row)), lon2 = Val(run.grid.GetText(PointCol::Lon, row));
    if (run.options.reverse) {
        std::swap(lat1, lat2);
        std::swap(lon1, lon2);
    }
    MapRouteOptions route;
    if (!MakeRouteOptions(run.options, route))
        return QString();
    if (!display)
        return Map_DistanceRequest(lat1, lon1, lat2, lon2, route);
    return QString::fromUtf8(kMapRoutePage) + QStringLiteral("&zoomLv=") + zoom + QStringLiteral("&lon1=") +
           Map_Fixed7(lon1) + QStringLiteral("&lat1=") + Map_Fixed7(lat1) + QStringLiteral("&lon2=") + Map_Fixed7(lon2) +
           QStringLiteral("&lat2=") + Map_Fixed7(lat2) + QStringLiteral("&jpnflg=0") + Map_RouteKeys(route);
}

void AddRouteDistances(PointSearchState &run, int row) {
    GridModel &g = run.grid;
    if (g.MaxRows() == 0 || !run.serverReady())
        return;
    const int first = row == 0 ? 1 : row;
    const int last = row == 0 ? g.MaxRows() : row;
    GridRedrawOff redraw(&g);
    HourglassCursor hourglass;
    try {
        for (int r = first; r <= last; ++r) {
            if (Val(g.GetText(PointCol::Lat, r)) == 0 || Val(g.GetText(PointCol::Lon, r)) == 0)
                continue;
            if (!run.options.reverse && g.GetText(PointCol::Mark, r) != QString::fromUtf8(kPointMark))
                continue;
            const QString q = MakeRouteQuery(run, r, false);
            if (q.isEmpty())
                continue;
            double straight = 0, road = 0;
            if (run.services.routeDistance(q, straight, road)) {
                g.SetText(PointCol::Straight, r, CStr(RoundTwoDigits(straight)));
                g.SetText(PointCol::Road, r, CStr(RoundTwoDigits(road)));
            }
        }
    } catch (const DbError &e) {
        ShowErrorBox(e);
    } catch (const std::exception &e) {
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()));
    }
}

void MarkRow(PointSearchState &run, int oldRow, int newRow) {
    GridModel &g = run.grid;
    if (g.MaxRows() == 0)
        return;
    if (oldRow == 0)
        g.SetBackColor(GridBlock(1, 1, g.MaxCols(), g.MaxRows()), kWhite);
    else if (oldRow <= g.MaxRows())
        g.SetBackColor(GridBlock(1, oldRow, g.MaxCols(), oldRow), kWhite);
    if (newRow > 0 && newRow <= g.MaxRows())
        g.SetBackColor(GridBlock(1, newRow, g.MaxCols(), newRow), kCyan);
}

void ShowRoute(PointSearchState &run, int row) {
    double lat = Val(run.grid.GetText(PointCol::Lat, row));
    if (lat == 0)
        lat = run.target.latitude;
    if (lat == 0) {
        run.ShowStatus(QStringLiteral("該当位置は検索できませんでした。"));
    } else {
        const QString q = MakeRouteQuery(run, row, true);
        if (!q.isEmpty() && run.view.navigate)
            run.view.navigate(q);
    }
    Map_DoEvents();
    run.routeShown = true;
}

} // namespace doza
