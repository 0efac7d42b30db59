#pragma once
// Road distances of the nearest-point results and the route page of the chosen row: the two requests to
// the map server, the measuring of the rows, the row highlight and the route page's zoom.
#include <QString>

namespace doza {

struct PointSearchState;

// The road-distance request (display false) or the route page (display true) between the target and a row,
// start and goal swapped when asked; empty after the message when the target has no position or a travel
// option is missing.
QString MakeRouteQuery(PointSearchState &run, int row, bool display);
// Measures one row, or every row for 0: rows with a position that are the user's points ("★"), or every
// such row when start and goal are swapped.
void AddRouteDistances(PointSearchState &run, int row);
// The old row (every row for 0) white, the new one (above 0) cyan.
void MarkRow(PointSearchState &run, int oldRow, int newRow);
// The route page of a row, or the status page when neither the row nor the target has a position.
void ShowRoute(PointSearchState &run, int row);
// The zoom of the next route page: the saved one until a route page was shown, then the page's own.
QString CurrentZoom(PointSearchState &run);

} // namespace doza
