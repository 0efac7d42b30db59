/*
 * Turns heading rows into graph points, scales them into a fixed unit space and draws them as a
 * stepped curve on a painter or a report page. Points come from the editor grid, a heading list or
 * the database; HijunGraphPlot converts them to positions, and an empty result means there is no
 * graph. Both DrawHijunGraph overloads pass points and positions to DrawGraph, which knows only a
 * Canvas and a Geometry. The two vectors must match index for index, so the plot has to be made
 * from the same points and medium as the drawing.
 */
#include "appraisal/tables/ComparisonTableGraph.h"

#include <QFont>
#include <QPainter>
#include <cmath>

#include "factors/ComparisonTable.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

// How a label hangs on its x: TopLeft starts there, RightEnd ends there, and LeftInBox starts
// kakusaOffsetX further right in a box kakusaBox wide.
enum class Align { TopLeft, RightEnd, LeftInBox };

struct TextPlace {
    Align align;
    double x, y;
};

struct GraphPen {
    int r, g, b;
    double width; // screen: pixels; paper: 1/100 mm
    Qt::PenStyle style;
};

struct GraphFont {
    const char *face; // empty: the print default
    double size;      // screen: points; paper: character height in 1/100 mm
    int r, g, b;
};

// The constants of one rendering.
struct Geometry {
    double unitsWide, unitsHigh;
    // The curve starts at x0, y0 and spreads over w and h. As y grows downward, top is y0 - h in
    // both constants: 10500 - 10000 = 500 and 16300 - 13000 = 3300.
    double x0, y0, w, h, top;
    int gridLines;
    // Grid line i lies at gridFirstY + i * gridStep. The screen's lines run from 1500 to 9500, the
    // paper's from 3300 to 16300, where the last one meets the category axis.
    double gridFirstY, gridStep, gridLeft, gridRight;
    GraphPen gridPen, axisPen, categoryLinePen, segmentPen, boxPen, markPen;
    double markRadius;
    bool cosmeticPens; // screen widths are pixels
    bool clears, axisTitles;
    TextPlace firstCategory, firstKakusa;
    Align categoryAlign;
    double categoryYOdd, categoryYEven;
    Align kakusaAlign;
    double kakusaOffsetX, kakusaBox;
    GraphFont categoryFont, kakusaFont;
};

// clang-format off
constexpr Geometry kScreen{
    .unitsWide = 22000, .unitsHigh = 12000,
    .x0 = 1500, .y0 = 10500, .w = 19500, .h = 10000, .top = 500,
    .gridLines = 9, .gridFirstY = 1500, .gridStep = 1000, .gridLeft = 1500, .gridRight = 21500,
    .gridPen = {192, 192, 192, 1, Qt::DotLine},
    .axisPen = {192, 192, 192, 2, Qt::SolidLine},
    .categoryLinePen = {192, 192, 192, 1, Qt::DotLine},
    .segmentPen = {0, 255, 255, 1, Qt::SolidLine},
    .boxPen = {255, 0, 0, 1, Qt::SolidLine},
    .markPen = {255, 255, 0, 6, Qt::SolidLine},
    .markRadius = 10, .cosmeticPens = true, .clears = true, .axisTitles = true,
    .firstCategory = {Align::TopLeft, 1500, 10500}, .firstKakusa = {Align::TopLeft, 1600, 10100},
    .categoryAlign = Align::TopLeft, .categoryYOdd = 10800, .categoryYEven = 10500,
    .kakusaAlign = Align::TopLeft, .kakusaOffsetX = 0, .kakusaBox = 0,
    .categoryFont = {"ＭＳ Ｐゴシック", 9, 192, 192, 192},
    .kakusaFont = {"ＭＳ Ｐゴシック", 11, 255, 255, 0},
};

// An A4 landscape page; the report form draws its own frame and axis titles. Lines are black.
constexpr Geometry kPaper{
    .unitsWide = 29700, .unitsHigh = 21000,
    .x0 = 9500, .y0 = 16300, .w = 17000, .h = 13000, .top = 3300,
    .gridLines = 11, .gridFirstY = 3300, .gridStep = 1300, .gridLeft = 9500, .gridRight = 26500,
    .gridPen = {0, 0, 0, 5, Qt::DashLine},
    .axisPen = {0, 0, 0, 10, Qt::SolidLine},
    .categoryLinePen = {0, 0, 0, 10, Qt::DashLine},
    .segmentPen = {0, 0, 0, 20, Qt::SolidLine},
    .boxPen = {0, 0, 0, 10, Qt::SolidLine},
    .markPen = {0, 0, 0, 20, Qt::SolidLine},
    .markRadius = 100, .cosmeticPens = false, .clears = false, .axisTitles = false,
    .firstCategory = {Align::RightEnd, 9500, 16400}, .firstKakusa = {Align::RightEnd, 9500, 15700},
    .categoryAlign = Align::RightEnd, .categoryYOdd = 16400, .categoryYEven = 16800,
    .kakusaAlign = Align::LeftInBox, .kakusaOffsetX = 300, .kakusaBox = 1000,
    .categoryFont = {"", 300, 0, 0, 0},
    .kakusaFont = {"", 330, 0, 0, 0},
};
// clang-format on

const Geometry &GeometryOf(HijunGraphMedium medium) {
    return medium == HijunGraphMedium::Screen ? kScreen : kPaper;
}

// The face SetPrintFont takes for an empty one.
const char *const kPrintDefaultFace = "ＭＳ 明朝";

// The labels are rebuilt from the parsed numbers, so wording around a number does not reach the
// graph. Callers replace a first-row label where they want the original text.
HijunGraphPoint PointOf(const QString &title, const QString &kakusaText) {
    HijunGraphPoint p;
    p.category = Val(title);
    p.kakusa = Val(kakusaText);
    p.categoryLabel = CStr(p.category);
    p.kakusaLabel = CStr(p.kakusa);
    return p;
}

// Without the last-rank switch the final row is dropped after the points are built. Two rows then
// leave one point, too few for HijunGraphPlot.
void KeepCount(std::vector<HijunGraphPoint> &points, bool lastRank) {
    if (!lastRank && !points.empty())
        points.pop_back();
}

// Where a rendering draws: a painter (the screen picture), or a report page (the graph page).
class Canvas {
public:
    virtual ~Canvas() = default;
    // Pen and font are states used by the calls that follow. SetFont may replace the pen, so set
    // the pen again before a Line or Mark.
    virtual void SetPen(const GraphPen &style) = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Mark(double x, double y) = 0;
    virtual void SetFont(const GraphFont &style) = 0;
    virtual void Text(Align align, double x, double y, const QString &text) = 0;
};

// Draws in the rendering's units on the target rectangle; pens and fonts keep their own measures.
class PainterCanvas : public Canvas {
public:
    // The axes scale separately, so a target of other proportions stretches the picture. On a
    // target 1100 wide the screen's m_sx is 1100 / 22000 = 0.05, and x = 1500 lands 75 right of
    // the left edge. Painter and geometry are held by reference and must outlive the canvas.
    PainterCanvas(QPainter &painter, const QRectF &target, const Geometry &g)
        : m_p(painter), m_g(g), m_left(target.left()), m_topEdge(target.top()), m_sx(target.width() / g.unitsWide),
          m_sy(target.height() / g.unitsHigh) {}

    QPointF At(double x, double y) const { return {m_left + x * m_sx, m_topEdge + y * m_sy}; }

    void SetPen(const GraphPen &style) override {
        QPen pen(QColor(style.r, style.g, style.b));
        pen.setStyle(style.style);
        // A cosmetic pen keeps its pixel width whatever the painter's transform, while a paper pen
        // grows and shrinks with the page.
        if (m_g.cosmeticPens) {
            pen.setCosmetic(true);
            pen.setWidthF(style.width);
        } else {
            pen.setWidthF(style.width * m_sx);
        }
        m_p.setPen(pen);
        // A brush left on the painter would otherwise fill the mark circles.
        m_p.setBrush(Qt::NoBrush);
    }

    void Line(double x1, double y1, double x2, double y2) override { m_p.drawLine(At(x1, y1), At(x2, y2)); }

    void Mark(double x, double y) override {
        m_p.drawEllipse(At(x, y), m_g.markRadius * m_sx, m_g.markRadius * m_sy);
    }

    void SetFont(const GraphFont &style) override {
        QFont font(QString::fromUtf8(*style.face ? style.face : kPrintDefaultFace));
        // Paper heights follow the target: 300 units at an m_sy of 0.1 give 30 pixels. The lower
        // bound is needed because Qt does not accept a pixel size of 0, which a tiny target would
        // round to.
        if (m_g.cosmeticPens)
            font.setPointSizeF(style.size);
        else
            font.setPixelSize(std::max(1, int(std::lround(style.size * m_sy))));
        m_p.setFont(font);
        // QPainter draws text with the pen, so the text colour replaces the line pen here.
        m_p.setPen(QColor(style.r, style.g, style.b));
    }

    void Text(Align align, double x, double y, const QString &text) override {
        // The box is made huge so that only its anchored edge matters; for RightEnd it lies left
        // of x with its right edge on x.
        constexpr double kFar = 100000;
        const int flags = Qt::TextDontClip | Qt::AlignTop;
        QPointF at = At(x, y);
        switch (align) {
        case Align::TopLeft:
            m_p.drawText(QRectF(at, QSizeF(kFar, kFar)), flags | Qt::AlignLeft, text);
            break;
        case Align::RightEnd:
            m_p.drawText(QRectF(at.x() - kFar, at.y(), kFar, kFar), flags | Qt::AlignRight, text);
            break;
        case Align::LeftInBox:
            m_p.drawText(QRectF(At(x + m_g.kakusaOffsetX, y), QSizeF(m_g.kakusaBox * m_sx, kFar)),
                         flags | Qt::AlignLeft, text);
            break;
        }
    }

private:
    QPainter &m_p;
    const Geometry &m_g;
    double m_left, m_topEdge, m_sx, m_sy;
};

// The paper rendering on an open report page: the page's pen (SetLineStyle: dashed 1, solid 0), its line and
// ellipse primitives, and texts in boxes with the page's default face.
class PageCanvas : public Canvas {
public:
    PageCanvas(ReportPage &page, const Geometry &g) : m_page(page), m_g(g) {}

    void SetPen(const GraphPen &style) override {
        // Only DashLine maps to 1, so a dotted pen would come out solid. Red goes in the low byte
        // of the colour: {255, 255, 0} gives 255 + 255 * 256 = 65535.
        SetLineStyle(m_page, style.style == Qt::DashLine ? 1 : 0, int(style.width),
                     unsigned(style.r | style.g << 8 | style.b << 16));
    }
    void Line(double x1, double y1, double x2, double y2) override {
        DrawLine(m_page, Round(x1), Round(y1), Round(x2), Round(y2));
    }
    void Mark(double x, double y) override {
        // The ellipse is given by the corners of its bounding box, so a radius of 100 makes a
        // circle 200 units across.
        const double r = m_g.markRadius;
        DrawEllipse(m_page, Round(x - r), Round(y - r), Round(x + r), Round(y + r));
    }
    void SetFont(const GraphFont &style) override {
        // The empty face selects the page's default; the face and colour in style are not used on
        // a page.
        QString face;
        SetPrintFont(m_page, int(style.size), int(style.size), face);
    }
    void Text(Align align, double x, double y, const QString &text) override {
        constexpr int kLabelBox = 3000; // room for a label that ends at x
        switch (align) {
        case Align::TopLeft:
            DrawTextBox(m_page, Round(x), Round(y), kLabelBox, 0, 1, text);
            break;
        case Align::RightEnd:
            // A label that ends at 9500 gets the box from 6500 to 9500, aligned right.
            DrawTextBox(m_page, Round(x) - kLabelBox, Round(y), kLabelBox, 0, 2, text);
            break;
        case Align::LeftInBox:
            DrawTextBox(m_page, Round(x + m_g.kakusaOffsetX), Round(y), int(m_g.kakusaBox), 0, 1, text);
            break;
        }
    }

private:
    static int Round(double v) { return int(std::lround(v)); }
    ReportPage &m_page;
    const Geometry &m_g;
};

// The construction of both renderings (after the clearing of the screen picture).
bool DrawGraph(Canvas &c, const Geometry &g, const std::vector<HijunGraphPoint> &points,
               const std::vector<QPointF> &at) {
    // Checked before the first stroke. A plot that is not empty has one position per point and at
    // least two of them, which makes points[0] and points[k] valid below.
    if (at.empty())
        return false;
    c.SetPen(g.gridPen);
    for (int i = 0; i < g.gridLines; ++i) {
        const double y = g.gridFirstY + i * g.gridStep;
        c.Line(g.gridLeft, y, g.gridRight, y);
    }
    c.SetPen(g.axisPen);
    c.Line(g.x0, g.y0, g.x0, g.top);
    c.Line(g.x0, g.y0, g.gridRight, g.y0);

    if (g.axisTitles) {
        const GraphFont yellow{"ＭＳ Ｐ明朝", 13, 255, 255, 0};
        const GraphFont silver{"ＭＳ Ｐ明朝", 13, 192, 192, 192};
        c.SetFont(yellow);
        c.Text(Align::TopLeft, 200, 4500, QStringLiteral("格"));
        c.Text(Align::TopLeft, 200, 6000, QStringLiteral("差"));
        c.SetFont(silver);
        c.Text(Align::TopLeft, 9500, 11200, QStringLiteral("カ テ ゴ リ ー"));
    }

    // The first point's labels have fixed places of their own, so the loop starts at 1 and labels
    // the end of each step.
    c.SetFont(g.kakusaFont);
    c.Text(g.firstKakusa.align, g.firstKakusa.x, g.firstKakusa.y, points[0].kakusaLabel);
    c.SetFont(g.categoryFont);
    c.Text(g.firstCategory.align, g.firstCategory.x, g.firstCategory.y, points[0].categoryLabel);

    for (size_t k = 1; k < at.size(); ++k) {
        const double x1 = at[k - 1].x(), y1 = at[k - 1].y(), x2 = at[k].x(), y2 = at[k].y();
        c.SetPen(g.categoryLinePen);
        c.Line(x2, g.y0, x2, g.top);
        c.SetFont(g.categoryFont);
        // Odd and even points use different heights so that close labels collide less: on the
        // screen k = 1 is written at 10800 and k = 2 at 10500.
        c.Text(g.categoryAlign, x2, k % 2 == 1 ? g.categoryYOdd : g.categoryYEven, points[k].categoryLabel);
        c.SetPen(g.segmentPen);
        c.Line(x1, y1, x2, y2);
        c.SetFont(g.kakusaFont);
        c.Text(g.kakusaAlign, x2, y2, points[k].kakusaLabel);
        c.SetPen(g.boxPen);
        // Together with the category axis these three lines close a box from x1 to x2 and up to
        // the height of the new point.
        c.Line(x1, y2, x2, y2);
        c.Line(x1, g.y0, x1, y2);
        c.Line(x2, g.y0, x2, y2);
        c.SetPen(g.markPen);
        // Marking the start of the step after its segment puts the mark over both segments that
        // meet there. The last point starts no step and gets its mark after the loop.
        c.Mark(x1, y1);
    }
    c.SetPen(g.markPen);
    c.Mark(at.back().x(), at.back().y());
    return true;
}

} // namespace

std::vector<HijunGraphPoint> HijunGraphPointsOfGrid(const GridModel &ss1, bool lastRank) {
    int last = ss1.MaxRows();
    // Blank titles are cut from the end only; a blank row in between stays as a point, so later
    // rows keep their index. A grid without titles ends at 0 and gives no points.
    while (last >= 1 && ss1.GetText(1, last).trimmed().isEmpty())
        --last;
    std::vector<HijunGraphPoint> points;
    for (int row = 1; row <= last; ++row)
        points.push_back(PointOf(ss1.GetText(1, row), ss1.GetText(2, row)));
    // The first difference label shows the cell as the grid displays it; the plotted value stays
    // the parsed one.
    if (!points.empty())
        points.front().kakusaLabel = ss1.DisplayText(2, 1).trimmed();
    KeepCount(points, lastRank);
    return points;
}

std::vector<HijunGraphPoint> HijunGraphPointsOfHeadings(const std::vector<HijunHeading> &headings, int lastRow,
                                                        bool lastRank) {
    // Each row starts as a point made from empty texts, so a gap in the headings keeps its place.
    // The bound at 0 stops a negative lastRow from turning into a huge vector size.
    std::vector<HijunGraphPoint> points(std::max(0, lastRow), PointOf(QString(), QString()));
    // Headings outside 1 to lastRow are ignored, and of two with the same row the later one wins.
    for (const HijunHeading &h : headings)
        if (h.row >= 1 && h.row <= lastRow) {
            HijunGraphPoint &p = points[h.row - 1];
            p = PointOf(h.title, QString());
            p.kakusa = h.kakusa;
            p.kakusaLabel = CStr(h.kakusa);
            if (h.row == 1)
                p.categoryLabel = RTrimBlanks(h.title);
        }
    KeepCount(points, lastRank);
    return points;
}

std::optional<std::vector<HijunGraphPoint>> HijunGraphPointsOfStoredTable(Database &db, const HijunTableKey &key,
                                                                          bool lastRank) {
    const std::optional<HijunTableHeader> header = ReadHijunHeader(db, key);
    // No value means the table gets no graph at all, whereas an empty vector means a numeric table
    // without points.
    if (!header || header->category != 2)
        return std::nullopt;
    return HijunGraphPointsOfHeadings(ReadHijunHeadings(db, key, header->headingRows), header->headingRows, lastRank);
}

QSizeF HijunGraphUnits(HijunGraphMedium medium) {
    const Geometry &g = GeometryOf(medium);
    return {g.unitsWide, g.unitsHigh};
}

std::vector<QPointF> HijunGraphPlot(const std::vector<HijunGraphPoint> &points, HijunGraphMedium medium) {
    const size_t n = points.size();
    if (n < 2)
        return {};
    // The spans use only the first and last point. They are divisors below, so a zero has to leave
    // before that.
    const double spanC = std::abs(points[n - 1].category - points[0].category);
    const double spanD = std::abs(points[n - 1].kakusa - points[0].kakusa);
    if (spanC == 0 || spanD == 0)
        return {};
    const Geometry &g = GeometryOf(medium);
    // Screen example: categories 100, 200, 400 with differences 0, 5, 10 give sx = 19500 / 300 =
    // 65 and sy = 10000 / 10 = 1000. The positions are (1500, 10500), (8000, 5500) and (21000,
    // 500). The last point reaches that far corner when the values run one way and keep one sign.
    const double sx = g.w / spanC, sy = g.h / spanD;
    // Steps take the difference of the magnitudes, so the curve only goes right and up.
    std::vector<QPointF> at{QPointF(g.x0, g.y0)};
    for (size_t k = 0; k + 1 < n; ++k) {
        const QPointF &prev = at.back();
        // Both coordinates are computed before emplace_back can move the storage, so prev is not
        // read once it is invalid.
        at.emplace_back(prev.x() + sx * std::abs(std::abs(points[k].category) - std::abs(points[k + 1].category)),
                        prev.y() - sy * std::abs(std::abs(points[k].kakusa) - std::abs(points[k + 1].kakusa)));
    }
    return at;
}

bool DrawHijunGraph(QPainter &painter, const QRectF &target, const std::vector<HijunGraphPoint> &points,
                    HijunGraphMedium medium) {
    const Geometry &g = GeometryOf(medium);
    // Saving and restoring gives the caller its own pen, brush, font and render hint back, with or
    // without a graph.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The background is filled before the plot is made, so without a graph the screen still shows
    // an empty dark area.
    if (g.clears)
        painter.fillRect(target, QColor(55, 55, 55));
    PainterCanvas c(painter, target, g);
    const bool drawn = DrawGraph(c, g, points, HijunGraphPlot(points, medium));
    painter.restore();
    return drawn;
}

bool DrawHijunGraph(ReportPage &page, const std::vector<HijunGraphPoint> &points) {
    PageCanvas c(page, kPaper);
    // The plot's medium must be Paper to match kPaper; positions from the screen's units would
    // miss the axes drawn here.
    return DrawGraph(c, kPaper, points, HijunGraphPlot(points, HijunGraphMedium::Paper));
}

} // namespace doza
