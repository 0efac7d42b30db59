#include "grid/ui/SpanHeaderView.h"

#include "grid/GridModel.h"

namespace doza {

SpanHeaderView::SpanHeaderView(GridModel *grid, QWidget *parent) : QHeaderView(Qt::Horizontal, parent), m_grid(grid) {
    // As the table view's own header.
    setSectionsClickable(true);
}

std::pair<int, int> SpanHeaderView::spanOf(int logical) const {
    const int col = logical + 1;
    for (const GridSpan &s : m_grid->Spans())
        if (s.row == 0 && col >= s.col && col < s.col + s.cols)
            return {s.col - 1, std::min(s.cols, count() - (s.col - 1))};
    return {logical, 1};
}

QRect SpanHeaderView::paintedRect(int logical) const {
    const auto [first, sections] = spanOf(logical);
    int left = -1;
    int right = -1;
    for (int i = first; i < first + sections; ++i) {
        if (isSectionHidden(i))
            continue;
        const int x = sectionViewportPosition(i);
        if (left < 0 || x < left)
            left = x;
        right = std::max(right, x + sectionSize(i));
    }
    if (left < 0)
        return {};
    return QRect(left, 0, right - left, viewport()->height());
}

void SpanHeaderView::paintSection(QPainter *painter, const QRect &rect, int logical) const {
    const auto [first, sections] = spanOf(logical);
    if (sections <= 1) {
        QHeaderView::paintSection(painter, rect, logical);
        return;
    }
    // Every section of the span paints the same whole span with the first section's caption.
    QRect whole = paintedRect(logical);
    whole.setTop(rect.top());
    whole.setHeight(rect.height());
    QHeaderView::paintSection(painter, whole, first);
}

} // namespace doza
