#pragma once
// Where a recorded page puts its texts: the rectangles of the drawn texts and of the form's captions as they
// are painted (each with its layer's shift), and the cell of the form's rules (lines and box edges) around a
// point, so that a test can ask whether a value sits in the cell of its caption.
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "reports/output/PagePainter.h"
#include "reports/output/ReportForm.h"

namespace doza::test {

inline QPointF LayerShift(const ReportPage &page, const QString &layer) {
    for (const ReportLayer &l : page.layers())
        if (l.name == layer)
            return QPointF(l.shiftX, l.shiftY);
    return {};
}

// The painted box of a text in a box of `width` from x (alignment as the page stores it), one line high.
inline QRectF TextLineRect(const QString &text, const ReportFont &font, double x, double y, double width,
                           int alignment) {
    const double w = std::min<double>(ReportTextWidth(text, font), width > 0 ? width : 1e9);
    const double h = std::max(font.zenHeight, font.hanHeight);
    double left = x;
    if (alignment == kAlignRight)
        left = x + width - w;
    else if (alignment == kAlignCentre)
        left = x + (width - w) / 2;
    return QRectF(left, y, w, h);
}

// The first text the drawer drew with this content, where it is painted.
inline std::optional<QRectF> DrawnTextRect(const ReportPage &page, const QString &text) {
    for (const ReportPage::Placed &d : page.drawings())
        if (d.drawing.kind == PageDrawing::TextBox && d.drawing.text == text)
            return TextLineRect(text, d.drawing.font, d.drawing.x + d.shiftX, d.drawing.y + d.shiftY,
                                d.drawing.width, d.drawing.alignment);
    return std::nullopt;
}

// The box of the form's visible text object with this caption, where it is painted.
inline std::optional<QRectF> CaptionRect(const ReportPage &page, const QString &caption) {
    for (const ReportObject &o : page.objects())
        if (o.visible && o.kind == ReportObjectKind::Text && o.text == caption)
            return QRectF(o.startX, o.startY, o.width(), o.height()).translated(LayerShift(page, o.layer));
    return std::nullopt;
}

// The rules of the form, painted: every line and the four edges of every box.
struct PageRule {
    QPointF from, to; // from the top or left end
    bool horizontal() const { return from.y() == to.y(); }
};
inline std::vector<PageRule> FormRules(const ReportPage &page) {
    std::vector<PageRule> rules;
    auto add = [&](QPointF a, QPointF b) {
        if (a.x() > b.x() || a.y() > b.y())
            std::swap(a, b);
        if (a.x() == b.x() || a.y() == b.y())
            rules.push_back({a, b});
    };
    for (const ReportObject &o : page.objects()) {
        if (!o.visible)
            continue;
        const QPointF s = LayerShift(page, o.layer);
        const QPointF a = QPointF(o.startX, o.startY) + s, b = QPointF(o.endX, o.endY) + s;
        if (o.kind == ReportObjectKind::Line) {
            add(a, b);
        } else if (o.kind == ReportObjectKind::Box) {
            add(a, QPointF(b.x(), a.y()));
            add(QPointF(a.x(), b.y()), b);
            add(a, QPointF(a.x(), b.y()));
            add(QPointF(b.x(), a.y()), b);
        }
    }
    return rules;
}

// The cell of the rules around a point: the nearest rule above and below that passes over it, and left and
// right; an open side reaches past the page.
inline QRectF CellAround(const ReportPage &page, QPointF p) {
    constexpr double far = std::numeric_limits<int>::max();
    double top = -far, bottom = far, left = -far, right = far;
    for (const PageRule &r : FormRules(page)) {
        if (r.horizontal() && r.from.x() <= p.x() && p.x() <= r.to.x()) {
            if (r.from.y() <= p.y())
                top = std::max(top, r.from.y());
            else
                bottom = std::min(bottom, r.from.y());
        } else if (!r.horizontal() && r.from.y() <= p.y() && p.y() <= r.to.y()) {
            if (r.from.x() <= p.x())
                left = std::max(left, r.from.x());
            else
                right = std::min(right, r.from.x());
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

inline bool Holds(const QRectF &cell, const QRectF &r) {
    return cell.left() <= r.left() && r.right() <= cell.right() && cell.top() <= r.top() && r.bottom() <= cell.bottom();
}

} // namespace doza::test
