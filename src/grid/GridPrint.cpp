/*
 * Pages a grid and paints it on a paged device. The pages come from cutting the visible columns
 * and the visible rows into bands that fit the printable area and pairing them; PrintGrid sets
 * orientation and margins first, because the printable area that drives the paging depends on
 * both. Sizes are in points throughout, and the painter is scaled from points to device units.
 * Header and footer lines keep their size, while the grid below them is also scaled by the zoom or
 * fit factor. Index 0 stands for the caption row or column, so data runs from 1.
 */
#include "grid/GridPrint.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/ReportFonts.h"
#include "grid/GridModel.h"

namespace doza {

namespace {

constexpr double kPointsPerWidth = 6.0; // one character of the grid's font
constexpr double kLineHeight = 12.0;    // a header or footer line
constexpr double kFontSize = 9.0;

// Column widths count characters, so a width of 10 gives 60 points. Paging and painting both
// measure through this function and rowPoints, which keeps the bands in step with what is drawn.
double colPoints(const GridModel &g, int col) {
    return g.ColWidth(col) * kPointsPerWidth;
}

// Row heights are used as points without conversion.
double rowPoints(const GridModel &g, int row) {
    return g.RowHeight(row);
}

// Empty text takes no room at all, while "a/nb" counts as two lines. Both the paging and the
// placing of the footer rely on this count.
int lineCount(const QString &text) {
    return text.isEmpty() ? 0 : int(text.count(QLatin1String("/n"))) + 1;
}

// The last row and column to print; 0 leaves nothing to print in that direction, and with no band
// in one direction there are no pages.
struct Extent {
    int rows = 0;
    int cols = 0;
};

Extent extentOf(const GridModel &g, const GridPrintOptions &o) {
    Extent e{g.MaxRows(), g.MaxCols()};
    if (o.usedAreaOnly) {
        e.rows = g.DataRowCnt();
        e.cols = g.DataColCnt();
    }
    return e;
}

// Splits first..last (visible items only) into bands that fit the room; each band holds at least one item.
std::vector<std::pair<int, int>> bands(int first, int last, double room, const std::function<bool(int)> &hidden,
                                       const std::function<double(int)> &size) {
    // With a room of 100 and sizes 60, 30 and 20, the first two add up to 90; the third would make
    // 110, so the bands are 1..2 and 3..3.
    std::vector<std::pair<int, int>> out;
    int start = -1;
    double used = 0;
    int lastVisible = -1;
    for (int i = first; i <= last; ++i) {
        if (hidden(i))
            continue;
        const double s = size(i);
        // The first item of a band is taken without a check against the room. An item larger than
        // the page therefore gets a band of its own instead of stalling the split.
        if (start < 0) {
            start = i;
            used = s;
        } else if (used + s > room) {
            // A band ends at the last visible item, not at i - 1, which may be hidden. Hidden
            // items can still lie inside a band, so whoever walks one has to test for them again.
            out.emplace_back(start, lastVisible);
            start = i;
            used = s;
        } else {
            used += s;
        }
        lastVisible = i;
    }
    if (start >= 0)
        out.emplace_back(start, lastVisible);
    return out;
}

// Expands the codes of a header or footer line into (alignment, text) parts per line.
struct Segment {
    Qt::Alignment align;
    QString text;
};

// The alignment carries over a line break: on page 3, "/cPage /p/nDraft" gives a centred "Page 3"
// and below it a centred "Draft". One line may hold several segments, such as a left and a right
// part.
std::vector<std::vector<Segment>> headerLines(const QString &format, int page) {
    std::vector<std::vector<Segment>> lines(1);
    Qt::Alignment align = Qt::AlignLeft;
    QString text;
    auto flush = [&] {
        // Text is stored with the alignment in force while it was gathered, so the alignment codes
        // must flush before they change it. Empty text adds no segment, but its line still takes
        // up height.
        if (!text.isEmpty())
            lines.back().push_back({align, text});
        text.clear();
    };
    for (qsizetype i = 0; i < format.size(); ++i) {
        // A slash at the very end has no code after it and is printed as it stands.
        if (format.at(i) == u'/' && i + 1 < format.size()) {
            const QChar code = format.at(i + 1).toLower();
            ++i;
            switch (code.unicode()) {
            case u'l':
                flush();
                align = Qt::AlignLeft;
                continue;
            case u'c':
                flush();
                align = Qt::AlignHCenter;
                continue;
            case u'r':
                flush();
                align = Qt::AlignRight;
                continue;
            case u'n':
                flush();
                lines.emplace_back();
                continue;
            case u'p':
                text += QString::number(page);
                continue;
            case u'd':
                text += QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
                continue;
            case u't':
                text += QTime::currentTime().toString(QStringLiteral("H:mm:ss"));
                continue;
            default:
                // An unknown code is kept as typed, slash included.
                text += u'/';
                text += format.at(i);
                continue;
            }
        }
        text += format.at(i);
    }
    flush();
    return lines;
}

// Check boxes and buttons block the overflow even with empty text, since they draw something of
// their own.
bool overflowsInto(const GridModel &g, int col, int row) {
    const int type = g.CellType(col, row);
    return type != kCellTypeCheckBox && type != kCellTypeButton && g.GetText(col, row).isEmpty();
}

// A text wider than its cell runs on over the empty cells to its right on the page: the box grows over them and
// the last column it covers is returned.
int overflowSpan(const GridModel &g, const GridPrintPage &pg, int col, int row, const QFont &font, QRectF &box) {
    const int type = g.CellType(col, row);
    // Only left-aligned static text and edit cells spill over, as the box grows to the right
    // alone.
    if ((type != kCellTypeStaticText && type != kCellTypeEdit) || g.TypeHAlign(col, row) != 0)
        return col;
    const QString text = g.DisplayText(col, row);
    if (text.isEmpty() || text.contains(u'\n'))
        return col;
    // The 4 points match the 2-point inset on either side with which the text is drawn.
    const double needed = QFontMetricsF(font).horizontalAdvance(text) + 4;
    int last = col;
    // Growth stops at the last column of the page, at the first cell that is not free, or once the
    // text fits. Hidden columns are passed over and add no width.
    for (int c = col + 1; c <= pg.col2 && box.width() < needed; ++c) {
        if (g.ColHidden(c))
            continue;
        if (!overflowsInto(g, c, row))
            break;
        box.setRight(box.right() + colPoints(g, c));
        last = c;
    }
    return last;
}

} // namespace

// Starts from the base font and overrides family, size and weight from the cell's settings; an
// empty name keeps the base family, and a size of 0 or less falls back to 9. Sizes are rounded to
// whole units, so 10.4 becomes 10, with at least 1 because Qt rejects a pixel size of 0.
QFont GridPrintFont(const QFont &base, const GridModel &g, int col, int row) {
    QFont font = base;
    const QString name = g.FontName(col, row);
    if (!name.isEmpty())
        font.setFamily(ReportFontFamily(name));
    const double size = g.FontSize(col, row);
    // The painter is scaled to points, so the size is given in painter units: a point size would be scaled by
    // the device's resolution twice.
    font.setPixelSize(std::max(1, int(std::lround(size > 0 ? size : kFontSize))));
    font.setBold(g.FontBold(col, row));
    return font;
}

// Works without a painter or device, from the page size in points alone. The factor used is handed
// back through scaleOut, when given, because the painting must apply the same one.
std::vector<GridPrintPage> GridPrintPages(const GridModel &g, const GridPrintOptions &o, double pageWidth,
                                          double pageHeight, double *scaleOut) {
    const Extent e = extentOf(g, o);
    const double rowHeaderW = o.rowHeaders ? colPoints(g, 0) : 0;
    const double colHeaderH = o.colHeaders ? rowPoints(g, 0) : 0;
    double scale = o.zoom > 0 ? o.zoom : 1.0;
    if (o.fitToPageWidth) {
        double total = rowHeaderW;
        for (int c = 1; c <= e.cols; ++c)
            if (!g.ColHidden(c))
                total += colPoints(g, c);
        // Fitting only shrinks: a grid 1000 points wide on a 500-point page gets 0.5, while one of
        // 300 points keeps its zoom.
        if (total * scale > pageWidth && total > 0)
            scale = pageWidth / total;
    }
    if (scaleOut)
        *scaleOut = scale;
    // The room is measured in unscaled grid points, so at a scale of 0.5 a 500-point page holds
    // 1000. Captions repeat on each page and are taken off after the division; header and footer
    // lines are not scaled, so they are taken off before it.
    const double roomW = pageWidth / scale - rowHeaderW;
    const double roomH = (pageHeight - (lineCount(o.header) + lineCount(o.footer)) * kLineHeight) / scale - colHeaderH;
    const auto colBands = bands(
        1, e.cols, roomW, [&](int c) { return g.ColHidden(c); }, [&](int c) { return colPoints(g, c); });
    const auto rowBands = bands(
        1, e.rows, roomH, [&](int r) { return g.RowHidden(r); }, [&](int r) { return rowPoints(g, r); });
    std::vector<GridPrintPage> pages;
    // Pages run down all the rows of one column band before moving right to the next.
    for (const auto &cb : colBands)
        for (const auto &rb : rowBands)
            pages.push_back({rb.first, rb.second, cb.first, cb.second});
    return pages;
}

// Returns the number of pages printed: 0 when there is nothing to print, when the page range is
// empty or when painting can't start on the device.
int PrintGrid(const GridModel &g, QPagedPaintDevice &device, const GridPrintOptions &o) {
    device.setPageOrientation(o.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Margins come in twentieths of a point, so 1440 makes 72 points, or one inch.
    device.setPageMargins(
        QMarginsF(o.marginLeft / 20.0, o.marginTop / 20.0, o.marginRight / 20.0, o.marginBottom / 20.0),
        QPageLayout::Point);
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Point);
    double scale = 1.0;
    const std::vector<GridPrintPage> pages = GridPrintPages(g, o, paint.width(), paint.height(), &scale);
    if (pages.empty())
        return 0;
    // Page limits count from 1, and 0 or less means no limit. An end past the last page is cut
    // back; a start past it leaves nothing to print.
    const int first = o.pageStart > 0 ? o.pageStart : 1;
    const int last = o.pageEnd > 0 ? std::min<int>(o.pageEnd, int(pages.size())) : int(pages.size());
    if (first > last)
        return 0;

    QPainter p;
    if (!p.begin(&device))
        return 0;
    // A point is 1/72 inch, so a 600 dpi device gets a factor of about 8.33.
    const double dpiX = device.logicalDpiX() / 72.0;
    const double dpiY = device.logicalDpiY() / 72.0;
    QFont font = p.font();
    // The painter is scaled to points below, so the size is given in painter units: a point size would be
    // scaled by the device's resolution twice.
    font.setPixelSize(int(kFontSize));
    const double rowHeaderW = o.rowHeaders ? colPoints(g, 0) : 0;
    const double colHeaderH = o.colHeaders ? rowPoints(g, 0) : 0;
    const double headerH = lineCount(o.header) * kLineHeight;
    const double footerH = lineCount(o.footer) * kLineHeight;
    const QColor lineColor(160, 160, 160);
    int printed = 0;

    auto drawHeaderFooter = [&](const QString &format, double top, int page) {
        if (format.isEmpty())
            return;
        const auto lines = headerLines(format, page);
        double y = top;
        for (const auto &line : lines) {
            for (const Segment &seg : line)
                p.drawText(QRectF(0, y, paint.width(), kLineHeight), int(seg.align | Qt::AlignVCenter), seg.text);
            y += kLineHeight;
        }
    };

    for (int n = first; n <= last; ++n) {
        const GridPrintPage &pg = pages[size_t(n - 1)];
        // Beginning the painter already opens the first page, so a new one is asked for only from
        // the second printed page on.
        if (printed > 0)
            device.newPage();
        ++printed;
        // The shift and the scales of the previous page are still in the painter and would add up
        // without this reset. The font and pen are set again for the same reason.
        p.resetTransform();
        p.scale(dpiX, dpiY);
        font.setBold(false);
        p.setFont(font);
        p.setPen(Qt::black);
        drawHeaderFooter(o.header, 0, n);
        drawHeaderFooter(o.footer, paint.height() - footerH, n);

        // From here on the origin is the top left corner of the grid, below the header. The shift
        // comes before the zoom so that the header's height is not scaled.
        p.translate(0, headerH);
        p.scale(scale, scale);
        // Size of the part of the grid on this page, captions included, for the frame drawn at the
        // end.
        double totalW = rowHeaderW, totalH = colHeaderH;
        for (int c = pg.col1; c <= pg.col2; ++c)
            if (!g.ColHidden(c))
                totalW += colPoints(g, c);
        for (int r = pg.row1; r <= pg.row2; ++r)
            if (!g.RowHidden(r))
                totalH += rowPoints(g, r);

        auto cellBox = [&](const QRectF &rc, const QString &text, int align, bool caption) {
            if (caption && o.shadows)
                p.fillRect(rc, QColor(224, 224, 224));
            p.setPen(Qt::black);
            p.drawText(rc.adjusted(2, 0, -2, 0), align, text);
            if (o.gridLines) {
                p.setPen(lineColor);
                p.drawRect(rc);
            }
        };

        // Captions.
        double y = 0;
        if (o.colHeaders) {
            double x = rowHeaderW;
            for (int c = pg.col1; c <= pg.col2; ++c) {
                if (g.ColHidden(c))
                    continue;
                const QRectF rc(x, 0, colPoints(g, c), colHeaderH);
                cellBox(rc, g.ColHeaderText(c), Qt::AlignCenter | Qt::TextWordWrap, true);
                x += rc.width();
            }
            if (o.rowHeaders)
                cellBox(QRectF(0, 0, rowHeaderW, colHeaderH), QString(), Qt::AlignCenter, true);
            y = colHeaderH;
        }
        for (int r = pg.row1; r <= pg.row2; ++r) {
            if (g.RowHidden(r))
                continue;
            const double h = rowPoints(g, r);
            if (o.rowHeaders)
                cellBox(QRectF(0, y, rowHeaderW, h), g.RowHeaderText(r), Qt::AlignCenter, true);
            double x = rowHeaderW;
            for (int c = pg.col1; c <= pg.col2; ++c) {
                if (g.ColHidden(c))
                    continue;
                QRectF rc(x, y, colPoints(g, c), h);
                // Overflow moves c on to the last column covered, so the cell's own column is kept
                // for its text, colours and type. If column 2 runs on to column 4, the loop
                // continues with 5, and the covered cells are not drawn.
                const int col = c;
                const QFont cellFont = GridPrintFont(font, g, col, r);
                if (o.textOverflow)
                    c = overflowSpan(g, pg, col, r, cellFont, rc);
                x = rc.right();
                if (o.color)
                    p.fillRect(rc, GridColor(g.BackColor(col, r)));
                p.setFont(cellFont);
                p.setPen(o.color ? GridColor(g.ForeColor(col, r)) : QColor(Qt::black));
                const int type = g.CellType(col, r);
                if (type == kCellTypeCheckBox) {
                    // The box is 8 points at most and shrinks in low rows: a height of 6 gives a
                    // box of 4.
                    const double s = std::min(8.0, h - 2);
                    const double bx = g.TypeCheckCenter(col, r) ? rc.center().x() - s / 2 : rc.left() + 2;
                    const QRectF box(bx, rc.center().y() - s / 2, s, s);
                    p.drawRect(box);
                    if (g.GetText(col, r) == QLatin1String("1")) {
                        p.drawLine(QPointF(box.left() + 1, box.center().y()),
                                   QPointF(box.center().x(), box.bottom() - 1));
                        p.drawLine(QPointF(box.center().x(), box.bottom() - 1),
                                   QPointF(box.right() - 1, box.top() + 1));
                    }
                } else {
                    Qt::Alignment align = g.TypeHAlign(col, r) == 1   ? Qt::AlignRight
                                          : g.TypeHAlign(col, r) == 2 ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft;
                    int flags = int(align | Qt::AlignVCenter);
                    if ((type == kCellTypeStaticText && g.TypeTextWordWrap(col, r)) ||
                        (type == kCellTypeEdit && g.TypeEditMultiLine(col, r)))
                        flags |= Qt::TextWordWrap;
                    p.drawText(rc.adjusted(2, 0, -2, 0), flags, g.DisplayText(col, r));
                }
                if (o.gridLines) {
                    p.setPen(lineColor);
                    p.drawRect(rc);
                }
            }
            y += h;
        }
        // The frame comes last, so that cell backgrounds and grid lines don't paint over it.
        if (o.border) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(QRectF(0, 0, totalW, totalH));
        }
    }
    p.end();
    return printed;
}

} // namespace doza
