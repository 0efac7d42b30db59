#include "grid/ui/ColumnFit.h"

#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {

constexpr char16_t kFullWidthSample = u'漢';

// Text widths in one font on one kind of screen, remembered: the grids measured at every load show mostly the
// same texts (headings, empty cells, the same figures), and shaping a text again costs more than the rest of
// the fit.
class TextWidths {
public:
    TextWidths(const QFontMetrics &metrics, const QWidget *on, const QFont &font)
        : m_metrics(metrics), m_widths(known()[font.key() + QLatin1Char('@') + QString::number(on->logicalDpiX())]) {}
    int operator()(const QString &text) {
        if (text.isEmpty())
            return 0;
        const auto it = m_widths.constFind(text);
        if (it != m_widths.constEnd())
            return *it;
        if (m_widths.size() > 20000)
            m_widths.clear();
        const int width = m_metrics.horizontalAdvance(text);
        m_widths.insert(text, width);
        return width;
    }

private:
    static QHash<QString, QHash<QString, int>> &known() {
        static QHash<QString, QHash<QString, int>> widths; // by font
        return widths;
    }
    const QFontMetrics &m_metrics;
    QHash<QString, int> &m_widths;
};

} // namespace

namespace {

// headingAndInput: the heading and the input length count as well as the texts held.
void widenColumns(SpreadWidget *view, bool headingAndInput) {
    GridModel *g = view->grid();
    const QHeaderView *header = view->horizontalHeader();
    const QFontMetrics headerFont = header->fontMetrics();
    const QFontMetrics cellFont = view->fontMetrics();
    // Both sides of the text and the grid line.
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    const double byteWidth = std::max(double(cellFont.horizontalAdvance(QLatin1Char('0'))),
                                      cellFont.horizontalAdvance(QChar(kFullWidthSample)) / 2.0);
    TextWidths headerWidth(headerFont, header, header->font());
    TextWidths cellWidth(cellFont, view, view->font());
    for (int c = 1; c <= g->MaxCols(); ++c) {
        int need = headingAndInput ? headerWidth(g->DisplayText(c, 0)) : 0;
        const int type = g->CellType(c, 1);
        if (type != kCellTypeCheckBox) {
            const bool typed = type == kCellTypeEdit || IsNumericCellType(type);
            if (headingAndInput && typed && !g->Lock(c, 1))
                need = std::max(need, int(std::ceil(g->TypeMaxEditLen(c, 1) * byteWidth)));
            for (int r = 1; r <= g->MaxRows(); ++r)
                need = std::max(need, cellWidth(g->DisplayText(c, r)));
        }
        if (need == 0 && !headingAndInput)
            continue;
        need += margin;
        if (SpreadWidget::WidthToPixels(g->ColWidth(c)) < need)
            g->SetColWidth(c, SpreadWidget::PixelsToWidth(need));
    }
    // Row headings are drawn on one line in the heading column.
    const QHeaderView *rows = view->verticalHeader();
    if (!headingAndInput || rows->isHidden())
        return;
    const QFontMetrics rowFont = rows->fontMetrics();
    TextWidths rowHeadingWidth(rowFont, rows, rows->font());
    int need = 0;
    for (int r = 1; r <= g->MaxRows(); ++r)
        need = std::max(need, rowHeadingWidth(g->RowHeaderText(r)));
    need += margin;
    if (need > margin && SpreadWidget::WidthToPixels(g->ColWidth(0)) < need)
        g->SetColWidth(0, SpreadWidget::PixelsToWidth(need));
}

} // namespace

void WidenColumnsToContent(SpreadWidget *view) {
    widenColumns(view, true);
}

void WidenColumnsToValues(SpreadWidget *view) {
    widenColumns(view, false);
}

int SpreadFullWidth(const SpreadWidget *view) {
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    if (!view->verticalHeader()->isHidden())
        width += view->verticalHeader()->width();
    for (int c = 0; c < view->horizontalHeader()->count(); ++c) {
        if (!view->isColumnHidden(c))
            width += view->columnWidth(c);
    }
    return width;
}

int SpreadFullHeight(const SpreadWidget *view) {
    int height = 2 * view->frameWidth() + view->verticalHeader()->length();
    if (!view->horizontalHeader()->isHidden())
        height += view->horizontalHeader()->height();
    return height;
}

void FitSpreadHeightToRows(SpreadWidget *view) {
    int height = SpreadFullHeight(view);
    // Columns wider than the grid bring the horizontal scroll bar, which takes room from the rows.
    if (SpreadFullWidth(view) - view->verticalScrollBar()->sizeHint().width() > view->width())
        height += view->horizontalScrollBar()->sizeHint().height();
    if (view->minimumHeight() != height || view->maximumHeight() != height)
        view->setFixedHeight(height);
}

} // namespace doza
