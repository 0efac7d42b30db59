#pragma once
// Where a recorded page puts its texts: the rectangles of the drawn texts and of the form's captions as they
// are painted (each with its layer's shift), and the cell of the form's rules (lines and box edges) around a
// point, so that a test can ask whether a value sits in the cell of its caption.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>
#include <span>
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

// Where a text is painted in its box, as the painter lays it out: its lines (wrapped as the painter wraps
// them), each aligned and squeezed into the box's width, the block in the middle of the box when it is
// centred. The height is that of the characters, not of the line pitch.
inline QRectF PaintedTextRect(const QString &text, const QRectF &box, const ReportFont &font, int alignment,
                              bool verticalCentre, int linePitch = 0, int zenPitch = 0, int hanPitch = 0) {
    const QStringList lines =
        ReportTextLines(text, font, int(box.width()), int(box.height()), linePitch, zenPitch, hanPitch);
    const double fontHeight = std::max(font.zenHeight, font.hanHeight);
    const double lineHeight = linePitch > 0 ? linePitch : fontHeight;
    const double block = lineHeight * double(lines.size());
    double top = box.top();
    if (verticalCentre && box.height() > block)
        top += (box.height() - block) / 2;
    QRectF painted;
    for (const QString &line : lines) {
        const double full = ReportTextWidth(line, font, zenPitch, hanPitch);
        const double squeeze = box.width() > 0 && full > box.width() ? box.width() / full : 1.0;
        const double w = full * squeeze;
        double left = box.left();
        if (alignment == kAlignRight)
            left = box.right() - w;
        else if (alignment == kAlignCentre)
            left = box.left() + (box.width() - w) / 2;
        // Blanks at either end paint nothing.
        const QString ink = line.trimmed();
        if (!ink.isEmpty()) {
            const qsizetype lead = line.indexOf(ink);
            const double from = left + ReportTextWidth(line.left(lead), font, zenPitch, hanPitch) * squeeze;
            const double inkWidth = ReportTextWidth(ink, font, zenPitch, hanPitch) * squeeze;
            painted |= QRectF(from, top + (lineHeight - fontHeight) / 2, std::max(inkWidth, 1.0), fontHeight);
        }
        top += lineHeight;
    }
    return painted;
}

// A text of the painted page: a value the drawer wrote (a field, a list cell, a drawn text) or a caption of
// the form, where it is painted with its layer's shift.
struct PaintedText {
    QString name; // the object's name, "name[c,r]" for a list cell, empty for drawings and fixed captions
    QString text;
    QRectF rect;
    bool value = false;
};

inline bool LayerVisible(const ReportPage &page, const QString &layer) {
    for (const ReportLayer &l : page.layers())
        if (l.name == layer)
            return l.visible;
    return true;
}

// Every painted text of the page: the form's text objects as captions, its fields, list cells and the drawn
// texts as values.
inline std::vector<PaintedText> PaintedTexts(const ReportPage &page) {
    std::vector<PaintedText> out;
    for (const ReportObject &o : page.objects()) {
        if (!o.visible || !LayerVisible(page, o.layer) || !o.carriesText())
            continue;
        const QPointF s = LayerShift(page, o.layer);
        const QRectF box = QRectF(o.startX, o.startY, o.width(), o.height()).translated(s);
        if (o.kind == ReportObjectKind::List) {
            const double rh = o.height() / std::max(1, o.rows), cw = o.width() / std::max(1, o.columns);
            for (int r = 0; r < o.rows; ++r)
                for (int c = 0; c < o.columns; ++c)
                    if (const QString t = o.listText(c, r); !t.isEmpty())
                        out.push_back({QStringLiteral("%1[%2,%3]").arg(o.name).arg(c).arg(r), t,
                                       PaintedTextRect(t, QRectF(box.left() + c * cw, box.top() + r * rh, cw, rh),
                                                       o.font, o.alignment, true, 0, o.zenPitch, o.hanPitch),
                                       true});
        } else if (!o.text.isEmpty()) {
            out.push_back({o.name, o.text,
                           PaintedTextRect(o.text, box, o.font, o.alignment, o.verticalCentre, o.linePitch, o.zenPitch,
                                           o.hanPitch),
                           o.kind == ReportObjectKind::Field});
        }
    }
    for (const ReportPage::Placed &d : page.drawings()) {
        if (d.drawing.kind != PageDrawing::TextBox || d.drawing.text.isEmpty() || !LayerVisible(page, d.layer))
            continue;
        const double h = std::max(d.drawing.height, std::max(d.drawing.font.zenHeight, d.drawing.font.hanHeight));
        const QRectF box(d.drawing.x + d.shiftX, d.drawing.y + d.shiftY, d.drawing.width, h);
        out.push_back({QString(), d.drawing.text,
                       PaintedTextRect(d.drawing.text, box, d.drawing.font, d.drawing.alignment, false), true});
    }
    return out;
}

inline bool Holds(const QRectF &cell, const QRectF &r) {
    return cell.left() <= r.left() && r.right() <= cell.right() && cell.top() <= r.top() && r.bottom() <= cell.bottom();
}

// Every value of the page painted inside one cell of the form's rules: none runs over a rule.
inline QStringList ValuesOverRules(const ReportPage &page) {
    QStringList out;
    for (const PaintedText &t : PaintedTexts(page))
        if (t.value && !Holds(CellAround(page, t.rect.center()), t.rect))
            out << (t.name.isEmpty() ? t.text : t.name + u'=' + t.text);
    return out;
}

// Every value of the page painted over a caption of the form (their painted boxes meet by more than 0.3 mm
// each way).
inline QStringList ValuesOverCaptions(const ReportPage &page) {
    const std::vector<PaintedText> texts = PaintedTexts(page);
    QStringList out;
    for (const PaintedText &v : texts)
        if (v.value)
            for (const PaintedText &c : texts)
                if (!c.value) {
                    const QRectF both = v.rect & c.rect;
                    if (both.width() > 30 && both.height() > 30)
                        out << v.text + u'/' + c.text;
                }
    return out;
}

// A rule painted through a text: it passes between the painted box's edges (more than 0.2 mm inside) over more
// than 0.2 mm of the text. A rule along an edge of the box is the text's frame, not through it; a level rule that
// starts and ends within the text strikes part of it out (the "(補)" of a qualification), as the form means.
inline bool RuleThrough(const PageRule &r, const QRectF &t) {
    constexpr double tol = 20;
    if (r.horizontal() && t.left() - tol <= r.from.x() && r.to.x() <= t.right() + tol)
        return false;
    if (r.horizontal())
        return t.top() + tol < r.from.y() && r.from.y() < t.bottom() - tol && r.from.x() < t.right() - tol &&
               r.to.x() > t.left() + tol;
    return t.left() + tol < r.from.x() && r.from.x() < t.right() - tol && r.from.y() < t.bottom() - tol &&
           r.to.y() > t.top() + tol;
}

// The captions of the form (and the texts the drawer wrote) that a rule of the form runs through, and the pairs of
// captions painted over each other (their painted boxes meet by more than 0.3 mm each way): a caption spaced for
// a bigger frame than it has, a rule that starts above a group heading.
inline QStringList CaptionsOverRules(const ReportPage &page) {
    const std::vector<PaintedText> texts = PaintedTexts(page);
    const std::vector<PageRule> rules = FormRules(page);
    QStringList out;
    for (const PaintedText &t : texts)
        for (const PageRule &r : rules)
            if (RuleThrough(r, t.rect)) {
                out << QStringLiteral("rule through 「%1」").arg(t.text);
                break;
            }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (!texts[i].value && !texts[j].value) {
                const QRectF both = texts[i].rect & texts[j].rect;
                if (both.width() > 30 && both.height() > 30)
                    out << QStringLiteral("「%1」 over 「%2」").arg(texts[i].text, texts[j].text);
            }
    return out;
}

// No rule through a caption or a value of the page, no caption over another.
inline void ExpectCaptionsClear(const ReportPage &page) {
    for (const QString &why : CaptionsOverRules(page))
        ADD_FAILURE() << why.toStdString();
}

// Where a value stands to the caption that names it: in the caption's own cell, in a cell of the caption's
// row (the same top and bottom rules, right of it) or of its column (the same left and right rules, under it);
// or in the cell of another value that names it (a rate beside its condition); Apart: not in the cell of that
// other value (the rate of the next condition); Line: in the caption's cell, right of it and on its line (the two
// painted boxes share at least half the lower one's height), as a figure after its label.
enum class CellOf { Same, Row, Column, WithValue, Apart, Line };
struct ValueAt {
    QString value;
    QString caption;
    CellOf where = CellOf::Same;
};

// The painted value of that text (a drawn text or a field), and the caption, where they are painted (of two
// captions of the same text, the one nearer the point).
inline std::optional<QRectF> PaintedValue(const ReportPage &page, const QString &text) {
    for (const PaintedText &t : PaintedTexts(page))
        if (t.value && t.text == text)
            return t.rect;
    return std::nullopt;
}
inline std::optional<QRectF> PaintedCaption(const ReportPage &page, const QString &text, QPointF near = {}) {
    std::optional<QRectF> best;
    for (const PaintedText &t : PaintedTexts(page))
        if (!t.value && t.text == text &&
            (!best || QLineF(t.rect.center(), near).length() < QLineF(best->center(), near).length()))
            best = t.rect;
    return best;
}

// Why the value does not stand where its caption names it; empty when it does.
inline QString MisplacedValue(const ReportPage &page, const ValueAt &v) {
    const std::optional<QRectF> value = PaintedValue(page, v.value);
    if (!value)
        return QStringLiteral("「%1」 is not printed").arg(v.value);
    const std::optional<QRectF> caption =
        v.where == CellOf::WithValue || v.where == CellOf::Apart ? PaintedValue(page, v.caption)
                                                                 : PaintedCaption(page, v.caption, value->center());
    if (!caption)
        return QStringLiteral("「%1」 is not printed").arg(v.caption);
    const QRectF cell = CellAround(page, value->center());
    const QRectF head = CellAround(page, caption->center());
    if (!Holds(cell, *value))
        return QStringLiteral("「%1」 runs over a rule of its cell").arg(v.value);
    bool ok = false;
    switch (v.where) {
    case CellOf::Same:
    case CellOf::WithValue:
        ok = cell == head;
        break;
    case CellOf::Apart:
        ok = cell != head;
        break;
    case CellOf::Line:
        ok = cell == head && value->left() >= caption->right() &&
             (*value & QRectF(value->left(), caption->top(), value->width(), caption->height())).height() >=
                 std::min(value->height(), caption->height()) / 2;
        break;
    case CellOf::Row:
        ok = cell.top() == head.top() && cell.bottom() == head.bottom() && cell.left() >= head.right();
        break;
    case CellOf::Column:
        ok = cell.left() == head.left() && cell.right() == head.right() && cell.top() >= head.bottom();
        break;
    }
    if (ok)
        return {};
    return v.where == CellOf::Apart ? QStringLiteral("「%1」 shares the cell of 「%2」").arg(v.value, v.caption)
                                    : QStringLiteral("「%1」 is not in the cell of 「%2」").arg(v.value, v.caption);
}

// How far the painted text of the named field stands from the right rule of its cell; -1 when it is not painted.
inline double GapToRightRule(const ReportPage &page, const QString &name) {
    for (const PaintedText &t : PaintedTexts(page))
        if (t.name == name)
            return CellAround(page, t.rect.center()).right() - t.rect.right();
    return -1;
}

// No value of the page runs over a rule or a caption, no rule runs through a caption, no caption stands over another,
// and each listed value stands where its caption names it.
inline void ExpectValuesInTheirCells(const ReportPage &page, std::span<const ValueAt> values) {
    for (const QString &v : ValuesOverRules(page))
        ADD_FAILURE() << "「" << v.toStdString() << "」 runs over a rule";
    for (const QString &v : ValuesOverCaptions(page))
        ADD_FAILURE() << "value/caption 「" << v.toStdString() << "」 printed over each other";
    ExpectCaptionsClear(page);
    for (const ValueAt &v : values)
        if (const QString why = MisplacedValue(page, v); !why.isEmpty())
            ADD_FAILURE() << why.toStdString();
}

} // namespace doza::test
