#include "grid/GridModel.h"
#include "grid/GridModelInternal.h"

#include <QCollator>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/db/JetSql.h"
#include "platform/text/Cp932.h"

namespace doza {

namespace {

// Sort key of one cell. Classes order empty, number, text; a text is CP932 bytes kept in one buffer for all
// lines (one allocation) or, in Japanese order, a collator key.
struct SortCell {
    quint8 cls = 0;
    double value = 0;
    quint32 at = 0, size = 0; // the bytes in the buffer, or the collator key's index
};

struct LineKeys {
    std::vector<SortCell> cells; // line × keys
    QByteArray bytes;
    std::vector<QCollatorSortKey> collated;

    int compare(const SortCell &a, const SortCell &b, quint32 known = 0) const {
        if (a.cls != b.cls)
            return a.cls < b.cls ? -1 : 1;
        if (a.cls == 1)
            return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
        if (a.cls != 2)
            return 0;
        if (!collated.empty()) {
            const int c = collated[a.at].compare(collated[b.at]);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        // `known`: bytes already found equal.
        const quint32 common = std::min(a.size, b.size);
        known = std::min(known, common);
        const int c = std::memcmp(bytes.constData() + a.at + known, bytes.constData() + b.at + known, common - known);
        if (c != 0)
            return c < 0 ? -1 : 1;
        return a.size < b.size ? -1 : (a.size > b.size ? 1 : 0);
    }
};

// One line of the sort with the head of its first key, so that most comparisons settle on these 24 bytes in
// order in memory; only equal heads look at the whole keys.
struct SortLine {
    quint64 head[2] = {0, 0};
    int line = 0;
    quint8 cls = 0;
    bool whole = false; // the head cannot tell (a collator key, a NaN)
};
constexpr quint32 kHeadBytes = 16;

quint64 bigEndianWord(const char *p, qsizetype n) {
    quint64 w = 0;
    for (qsizetype i = 0; i < 8; ++i)
        w = w << 8 | (i < n ? quint8(p[i]) : 0);
    return w;
}

// The head of the line's first key, its bytes just written.
void setHead(const LineKeys &keys, const SortCell &cell, SortLine &s) {
    if (cell.cls == 1) {
        if (std::isnan(cell.value)) {
            s.whole = true;
            return;
        }
        // The bits of a double made to order as unsigned words; -0 as 0.
        const quint64 bits = std::bit_cast<quint64>(cell.value == 0 ? 0.0 : cell.value);
        s.head[0] = bits >> 63 ? ~bits : bits | (quint64(1) << 63);
    } else if (cell.cls == 2) {
        if (!keys.collated.empty()) {
            s.whole = true;
            return;
        }
        const char *p = keys.bytes.constData() + cell.at;
        s.head[0] = bigEndianWord(p, cell.size);
        s.head[1] = cell.size > 8 ? bigEndianWord(p + 8, cell.size - 8) : 0;
    }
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
    LineKeys sk;
    sk.cells.resize(static_cast<size_t>(n) * nk);
    const bool japanese = textOrder == kTextOrderJapanese;
    // The classes first, in line order; then the texts, in the order the rows keep them in memory: once rows
    // have moved, reading them in line order jumped about memory, which cost a large sort most of its time.
    std::vector<std::pair<quintptr, int>> readOrder;
    readOrder.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        bool anyText = false;
        for (size_t k = 0; k < nk; ++k) {
            const int c = byRow ? active[k].index : first + i;
            const int r = byRow ? first + i : active[k].index;
            if (!validCol(c) || !validRow(r) || m_rows[size_t(r)].values.isEmpty(c))
                continue;
            const int type = CellType(c, r);
            sk.cells[size_t(i) * nk + k].cls = IsNumericCellType(type) || type == kCellTypeCheckBox ? 1 : 2;
            anyText = true;
        }
        if (anyText)
            readOrder.emplace_back(byRow ? quintptr(m_rows[size_t(first + i)].values.textData()) : 0, i);
    }
    if (byRow)
        std::sort(readOrder.begin(), readOrder.end());
    std::vector<SortLine> lines(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        lines[size_t(i)].line = i;
        lines[size_t(i)].cls = sk.cells[size_t(i) * nk].cls;
    }
    for (const auto &[address, i] : readOrder) {
        for (size_t k = 0; k < nk; ++k) {
            SortCell &sc = sk.cells[size_t(i) * nk + k];
            if (sc.cls == 0)
                continue;
            const QStringView text =
                byRow ? storedView(active[k].index, first + i) : storedView(first + i, active[k].index);
            if (sc.cls == 1) {
                sc.value = text.toDouble();
            } else if (japanese) {
                sc.at = quint32(sk.collated.size());
                sk.collated.push_back(JapaneseCollator().sortKey(text.toString()));
            } else {
                sc.at = quint32(sk.bytes.size());
                AppendCp932(text, sk.bytes);
                sc.size = quint32(sk.bytes.size()) - sc.at;
            }
        }
        setHead(sk, sk.cells[size_t(i) * nk], lines[size_t(i)]);
    }
    const bool firstDescending = active[0].order == kSortDescending;
    std::stable_sort(lines.begin(), lines.end(), [&](const SortLine &x, const SortLine &y) {
        int c = 0;
        if (x.cls != y.cls)
            c = x.cls < y.cls ? -1 : 1;
        else if (x.whole || y.whole)
            c = sk.compare(sk.cells[size_t(x.line) * nk], sk.cells[size_t(y.line) * nk]);
        else if (x.head[0] != y.head[0])
            c = x.head[0] < y.head[0] ? -1 : 1;
        else if (x.head[1] != y.head[1])
            c = x.head[1] < y.head[1] ? -1 : 1;
        else if (x.cls == 2)
            c = sk.compare(sk.cells[size_t(x.line) * nk], sk.cells[size_t(y.line) * nk], kHeadBytes);
        if (c != 0)
            return firstDescending ? c > 0 : c < 0;
        for (size_t k = 1; k < nk; ++k) {
            c = sk.compare(sk.cells[size_t(x.line) * nk + k], sk.cells[size_t(y.line) * nk + k]);
            if (active[k].order == kSortDescending)
                c = -c;
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = lines[size_t(i)].line;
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
