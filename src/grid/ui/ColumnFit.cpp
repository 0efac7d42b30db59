#include "grid/ui/ColumnFit.h"

#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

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

// headingAndInput: the heading and the input length count as well as the texts held. Only the texts of rows
// firstRow to lastRow in columns firstCol to lastCol are measured (the grid's extent bounds both).
void widenColumns(SpreadWidget *view, bool headingAndInput, int firstCol = 1, int lastCol = INT_MAX, int firstRow = 1,
                  int lastRow = INT_MAX) {
    GridModel *g = view->grid();
    lastCol = std::min(lastCol, g->MaxCols());
    lastRow = std::min(lastRow, g->MaxRows());
    const QHeaderView *header = view->horizontalHeader();
    const QFontMetrics headerFont = header->fontMetrics();
    const QFontMetrics cellFont = view->fontMetrics();
    // Both sides of the text and the grid line.
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    // Measured only for a column that counts its input length: locked and static grids have none.
    std::optional<double> byteWidth;
    const auto inputWidth = [&](int chars) {
        if (!byteWidth)
            byteWidth = std::max(double(cellFont.horizontalAdvance(QLatin1Char('0'))),
                                 cellFont.horizontalAdvance(QChar(kFullWidthSample)) / 2.0);
        return int(std::ceil(chars * *byteWidth));
    };
    TextWidths headerWidth(headerFont, header, header->font());
    TextWidths cellWidth(cellFont, view, view->font());
    for (int c = std::max(1, firstCol); c <= lastCol; ++c) {
        int need = headingAndInput ? headerWidth(g->DisplayText(c, 0)) : 0;
        const int type = g->CellType(c, 1);
        if (type != kCellTypeCheckBox) {
            const bool typed = type == kCellTypeEdit || IsNumericCellType(type);
            if (headingAndInput && typed && !g->Lock(c, 1))
                need = std::max(need, inputWidth(g->TypeMaxEditLen(c, 1)));
            for (int r = std::max(1, firstRow); r <= lastRow; ++r)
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

namespace {

// Gathers the cells a grid's changes touch and widens their columns to them once the changes of one turn of
// the event loop are done: a list filled row by row is measured once, a changed cell alone.
class ValueWidthKeeper : public QObject {
public:
    explicit ValueWidthKeeper(SpreadWidget *view) : QObject(view), m_view(view) {
        GridModel *g = view->grid();
        connect(g, &QAbstractItemModel::modelReset, this, [this] { touch(1, INT_MAX, 1, INT_MAX); });
        connect(g, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
            touch(from.column() + 1, to.column() + 1, from.row() + 1, to.row() + 1);
        });
        connect(g, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { touch(1, INT_MAX, first + 1, last + 1); });
        touch(1, INT_MAX, 1, INT_MAX);
    }

private:
    void touch(int c1, int c2, int r1, int r2) {
        if (!m_pending) {
            m_pending = true;
            m_c1 = c1, m_c2 = c2, m_r1 = r1, m_r2 = r2;
            QTimer::singleShot(0, this, [this] { widen(); });
            return;
        }
        m_c1 = std::min(m_c1, c1), m_c2 = std::max(m_c2, c2);
        m_r1 = std::min(m_r1, r1), m_r2 = std::max(m_r2, r2);
    }
    void widen() {
        m_pending = false;
        if (m_view->grid())
            widenColumns(m_view, false, m_c1, m_c2, m_r1, m_r2);
    }

    SpreadWidget *m_view;
    bool m_pending = false;
    int m_c1 = 1, m_c2 = 0, m_r1 = 1, m_r2 = 0;
};

} // namespace

void KeepValuesWhole(SpreadWidget *view) {
    static const char *const kKept = "dozaKeepsValuesWhole";
    if (!view->grid() || view->property(kKept).toBool())
        return;
    view->setProperty(kKept, true);
    new ValueWidthKeeper(view);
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
