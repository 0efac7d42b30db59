#pragma once
// The graph of a numeric comparison table (カテゴリー 2, "数値(未満)"): the heading difference of each heading
// row against the row's category value, as a rising step curve. One drawing routine serves the screen window
// and the printed graph page; each rendering keeps its own unit space and constants.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "common/PickList.h"

class QPainter;

namespace doza {

class Database;
class GridModel;
class ReportPage;
struct HijunHeading;

enum class HijunGraphMedium {
    Screen, // the picture of SI_HJN_G: 22000 x 12000 units
    Paper,  // the graph page, in 1/100 mm from the page's top-left corner
};

// One graph point: category value c(k), difference d(k) and the labels drawn for them.
struct HijunGraphPoint {
    double category = 0;
    double kakusa = 0;
    QString categoryLabel;
    QString kakusaLabel;
};

// The points of the editor's heading grid SS1(1) as it stands: rows 1 to L, L the last row whose title is not
// blank; the last row only with the last-rank switch on.
std::vector<HijunGraphPoint> HijunGraphPointsOfGrid(const GridModel &ss1, bool lastRank);
// The points of stored headings, rows 1 to lastRow (見出最大行数); rows missing from the list read as empty.
std::vector<HijunGraphPoint> HijunGraphPointsOfHeadings(const std::vector<HijunHeading> &headings, int lastRow,
                                                        bool lastRank);
// The points of the stored table of the key, or nothing when the file has no such table or its category type
// is not numeric (then the table gets no graph page).
std::optional<std::vector<HijunGraphPoint>> HijunGraphPointsOfStoredTable(Database &db, const HijunTableKey &key,
                                                                          bool lastRank);

// The unit space of a rendering.
QSizeF HijunGraphUnits(HijunGraphMedium medium);
// The positions of the points in the rendering's units; empty when there is no graph (fewer than two points,
// or a zero category or difference span).
std::vector<QPointF> HijunGraphPlot(const std::vector<HijunGraphPoint> &points, HijunGraphMedium medium);

// Draws the graph with the rendering's unit space mapped onto target (in the painter's coordinates). The screen
// rendering clears target first. Returns false when there is no graph.
bool DrawHijunGraph(QPainter &painter, const QRectF &target, const std::vector<HijunGraphPoint> &points,
                    HijunGraphMedium medium);
// The paper rendering drawn on the open graph page with the page's own pen, line, ellipse and text box.
bool DrawHijunGraph(ReportPage &page, const std::vector<HijunGraphPoint> &points);

} // namespace doza
