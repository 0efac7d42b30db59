/*
 * Paints a horizontal header whose captions can run across several sections, and works out the
 * height that wrapped captions need. Painting and measuring both rest on spanOf, which looks the
 * section up among the grid's spans on row 0. Sections count from 0 and grid columns from 1, so
 * the two are converted there and nowhere else.
 */
#include "grid/ui/SpanHeaderView.h"

#include "grid/GridModel.h"

namespace doza {

SpanHeaderView::SpanHeaderView(GridModel *grid, QWidget *parent) : QHeaderView(Qt::Horizontal, parent), m_grid(grid) {
    // As the table view's own header.
    setSectionsClickable(true);
    // Eliding would cut a caption to one line before it could wrap.
    setTextElideMode(Qt::ElideNone);
}

// A thickness counts as fixed when minimum and maximum are equal. The default QSize is empty,
// which makes sizeHint fall back to the base hint; a heading fixed at 0 is empty too and takes the
// same path.
QSize FixedHeadingHint(const QHeaderView &heading) {
    if (heading.orientation() == Qt::Vertical)
        return heading.minimumWidth() == heading.maximumWidth() ? QSize(heading.maximumWidth(), heading.defaultSectionSize())
                                                                : QSize();
    return heading.minimumHeight() == heading.maximumHeight() ? QSize(heading.defaultSectionSize(), heading.maximumHeight())
                                                              : QSize();
}

QSize SpanHeaderView::sizeHint() const {
    const QSize fixed = FixedHeadingHint(*this);
    return fixed.isEmpty() ? QHeaderView::sizeHint() : fixed;
}

std::pair<int, int> SpanHeaderView::spanOf(int logical) const {
    if (!m_grid)
        return {logical, 1};
    const int col = logical + 1;
    // Section 3 is column 4; a span at column 3 over 2 columns covers it and gives {2, 2}. The
    // length is cut to the sections present, so a span over 5 columns from there gives {2, 2} as
    // well when the header has 4 sections.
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

int SpanHeaderView::wrappedHeight(int rowHeight) const {
    if (!model())
        return 0;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // A line box is a little taller than its glyphs: this much more than the row still shows whole.
    constexpr int kLineSlack = 2;
    int need = 0;
    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i) || spanOf(i).first != i)
            continue;
        const QString text = model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const auto [first, sections] = spanOf(i);
        int room = 0;
        for (int s = first; s < first + sections; ++s)
            if (!isSectionHidden(s))
                room += sectionSize(s);
        QFont f = font();
        if (const QVariant v = model()->headerData(i, Qt::Horizontal, Qt::FontRole); v.isValid())
            f = v.value<QFont>();
        // The cache holds for one font and one margin, so a caption in another font empties it. It
        // also starts over beyond 4096 entries, which bounds its growth as column widths change.
        if (margin != m_measuredMargin || f != m_measuredFont || m_measured.size() > 4096) {
            m_measured.clear();
            m_measuredFont = f;
            m_measuredMargin = margin;
        }
        auto known = m_measured.constFind({text, room});
        if (known == m_measured.constEnd()) {
            const QFontMetrics fm(f);
            // The width is kept at 1 or more for columns narrower than their margins; the large
            // height leaves wrapping unrestricted.
            const QRect box = fm.boundingRect(QRect(0, 0, std::max(1, room - 2 * margin), 100000),
                                              Qt::AlignCenter | Qt::TextWordWrap, text);
            // Lines of a wrapped caption keep clear of the header's margins.
            known =
                m_measured.insert({text, room}, box.height() > fm.height() ? box.height() + 2 * margin : box.height());
        }
        const int height = *known;
        // With a row height of 16, a caption of 18 is still taken as fitting, while one of 19
        // raises the result to 19.
        if (height - kLineSlack > rowHeight)
            need = std::max(need, height);
    }
    return need;
}

void SpanHeaderView::paintSection(QPainter *painter, const QRect &rect, int logical) const {
    const auto [first, sections] = spanOf(logical);
    if (sections <= 1) {
        QHeaderView::paintSection(painter, rect, logical);
        return;
    }
    // Every section of the span paints the same whole span with the first section's caption.
    QRect whole = paintedRect(logical);
    // The horizontal extent comes from the span, the vertical one from the rectangle the base
    // class asked for.
    whole.setTop(rect.top());
    whole.setHeight(rect.height());
    QHeaderView::paintSection(painter, whole, first);
}

} // namespace doza
