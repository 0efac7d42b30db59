#include "grid/GridModel.h"
#include "grid/GridModelInternal.h"

#include <QCollator>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>

#include "platform/db/JetSql.h"
#include "platform/text/Cp932.h"

namespace doza {

namespace {

// Sort key of one cell.
struct SortCell {
    bool empty = true;
    bool number = false;
    double value = 0;
    QByteArray bytes;
    std::optional<QCollatorSortKey> collated;
};

int compareSortCell(const SortCell &a, const SortCell &b) {
    if (a.empty || b.empty)
        return a.empty == b.empty ? 0 : (a.empty ? -1 : 1);
    if (a.number != b.number)
        return a.number ? -1 : 1;
    if (a.number)
        return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    if (a.collated && b.collated) {
        const int c = a.collated->compare(*b.collated);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int c =
        std::memcmp(a.bytes.constData(), b.bytes.constData(), size_t(std::min(a.bytes.size(), b.bytes.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.bytes.size() < b.bytes.size() ? -1 : (a.bytes.size() > b.bytes.size() ? 1 : 0);
}

} // namespace

void GridModel::Sort(const GridBlock &block, int sortBy, const std::vector<GridSortKey> &keys, int textOrder) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    std::vector<GridSortKey> active;
    for (const GridSortKey &k : keys)
        if (k.order == kSortAscending || k.order == kSortDescending)
            active.push_back(k);
    if (active.empty())
        return;
    const bool byRow = sortBy != kSortByCol;
    const int first = byRow ? std::max(1, b.row) : std::max(1, b.col);
    const int last = byRow ? b.row2 : b.col2;
    if (last <= first)
        return;
    const int n = last - first + 1;
    const size_t nk = active.size();
    std::vector<SortCell> keyCells(static_cast<size_t>(n) * nk);
    for (int i = 0; i < n; ++i) {
        SortCell *kc = &keyCells[size_t(i) * nk];
        for (size_t k = 0; k < active.size(); ++k) {
            const int c = byRow ? active[k].index : first + i;
            const int r = byRow ? first + i : active[k].index;
            const QString &text = storedText(c, r);
            SortCell &sc = kc[k];
            sc.empty = text.isEmpty();
            if (sc.empty)
                continue;
            const int type = CellType(c, r);
            if (IsNumericCellType(type) || type == kCellTypeCheckBox) {
                sc.number = true;
                sc.value = text.toDouble();
            } else if (textOrder == kTextOrderJapanese) {
                sc.collated = JapaneseCollator().sortKey(text);
            } else {
                sc.bytes = ToCp932(text);
            }
        }
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int bIdx) {
        for (size_t k = 0; k < active.size(); ++k) {
            int c = compareSortCell(keyCells[size_t(a) * nk + k], keyCells[size_t(bIdx) * nk + k]);
            if (active[k].order == kSortDescending)
                c = -c;
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    bool moved = false;
    for (int i = 0; i < n && !moved; ++i)
        moved = order[size_t(i)] != i;
    if (!moved)
        return;
    flushTouched();
    if (byRow) {
        const bool wholeRows = b.col <= 1 && b.col2 >= MaxCols();
        // Whole rows move; a block of columns is copied so the cells outside it stay.
        std::vector<RowData> old = wholeRows ? std::vector<RowData>(std::make_move_iterator(m_rows.begin() + first),
                                                                    std::make_move_iterator(m_rows.begin() + last + 1))
                                             : std::vector<RowData>(m_rows.begin() + first, m_rows.begin() + last + 1);
        for (int i = 0; i < n; ++i) {
            RowData &dst = m_rows[size_t(first + i)];
            RowData &src = old[size_t(order[size_t(i)])];
            if (wholeRows) {
                dst = std::move(src);
                continue;
            }
            for (int c = b.col; c <= b.col2; ++c) {
                putValue(dst.values, c, QString(valueAt(src.values, c)));
                setCellStyleId(dst, c, cellStyleId(src, c));
            }
        }
        if (m_views > 0 && m_redraw) {
            // Hidden rows and heights may have moved with the rows.
            beginResetModel();
            endResetModel();
        }
    } else {
        const bool wholeCols = b.row <= 1 && b.row2 >= MaxRows();
        if (wholeCols) {
            std::vector<ColData> old(m_cols.begin() + first, m_cols.begin() + last + 1);
            for (int i = 0; i < n; ++i)
                m_cols[size_t(first + i)] = old[size_t(order[size_t(i)])];
        }
        const int r1 = wholeCols ? 0 : b.row;
        for (int r = r1; r <= b.row2; ++r) {
            RowData &rd = m_rows[size_t(r)];
            std::vector<QString> vals(static_cast<size_t>(n));
            std::vector<quint32> ids(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                const int c = first + order[size_t(i)];
                vals[size_t(i)] = valueAt(rd.values, c);
                ids[size_t(i)] = cellStyleId(rd, c);
            }
            for (int i = 0; i < n; ++i) {
                const int c = first + i;
                putValue(rd.values, c, std::move(vals[size_t(i)]));
                setCellStyleId(rd, c, ids[size_t(i)]);
            }
        }
        recountColumnStyles();
        if (m_views > 0 && m_redraw) {
            beginResetModel();
            endResetModel();
        }
    }
}

} // namespace doza
