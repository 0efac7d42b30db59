#pragma once
// The column header of the grid control: a caption spanned over several columns (a span on row 0 of the
// grid) is drawn once across them; captions wrap to lines on their width, as the grid's header rows did.
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPointer>

namespace doza {

class GridModel;

// The size hint of a heading whose thickness the grid has fixed: the table asks it at every relayout only for
// that thickness, and the base hint measures up to two hundred captions each time. Empty when not fixed.
QSize FixedHeadingHint(const QHeaderView &heading);

class SpanHeaderView : public QHeaderView {
    Q_OBJECT
public:
    SpanHeaderView(GridModel *grid, QWidget *parent);

    // The first section and the number of sections drawn as one with the logical section (itself and 1
    // when it lies in no span).
    std::pair<int, int> spanOf(int logical) const;
    // Where the section is drawn in the viewport: the whole span it belongs to.
    QRect paintedRect(int logical) const;
    // Height the captions need when each wraps on the width of its column (or span), the header's margins
    // included; 0 when every caption fits on one line of `rowHeight` pixels.
    int wrappedHeight(int rowHeight) const;
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logical) const override;

private:
    QPointer<GridModel> m_grid; // the view's grid, which may be freed before the header
    // Captions measured already, their heights by text and room, for the font and margin they were measured in:
    // the heading is fitted at every relayout, and laying a wrapped caption out is the costly part.
    mutable QFont m_measuredFont;
    mutable int m_measuredMargin = -1;
    mutable QHash<std::pair<QString, int>, int> m_measured;
};

} // namespace doza
