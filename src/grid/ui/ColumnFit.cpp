#include "grid/ui/ColumnFit.h"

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

} // namespace

void WidenColumnsToContent(SpreadWidget *view) {
    GridModel *g = view->grid();
    const QHeaderView *header = view->horizontalHeader();
    const QFontMetrics headerFont = header->fontMetrics();
    const QFontMetrics cellFont = view->fontMetrics();
    // Both sides of the text and the grid line.
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    const double byteWidth = std::max(double(cellFont.horizontalAdvance(QLatin1Char('0'))),
                                      cellFont.horizontalAdvance(QChar(kFullWidthSample)) / 2.0);
    for (int c = 1; c <= g->MaxCols(); ++c) {
        int need = headerFont.horizontalAdvance(g->DisplayText(c, 0));
        const int type = g->CellType(c, 1);
        if (type != kCellTypeCheckBox) {
            const bool typed = type == kCellTypeEdit || IsNumericCellType(type);
            if (typed && !g->Lock(c, 1))
                need = std::max(need, int(std::ceil(g->TypeMaxEditLen(c, 1) * byteWidth)));
            for (int r = 1; r <= g->MaxRows(); ++r)
                need = std::max(need, cellFont.horizontalAdvance(g->DisplayText(c, r)));
        }
        need += margin;
        if (SpreadWidget::WidthToPixels(g->ColWidth(c)) < need)
            g->SetColWidth(c, SpreadWidget::PixelsToWidth(need));
    }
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
