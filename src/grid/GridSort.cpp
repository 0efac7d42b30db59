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

    int compare(const SortCell &a, const SortCell &b) const {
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
        const int c = std::memcmp(bytes.constData() + a.at, bytes.constData() + b.at, std::min(a.size, b.size));
        if (c != 0)
            return c < 0 ? -1 : 1;
        return a.size < b.size ? -1 : (a.size > b.size ? 1 : 0);
    }
};

// One line of the sort with 16 bytes of its first key from `offset` on, so that comparisons settle on these
// 24 bytes in order in memory. Lines whose keys agree that far are sorted again on the next 16 bytes, and so
// on: comparing whole keys instead waited on their bytes at every step of the sort.
struct SortLine {
    quint64 head[2] = {0, 0};
    int line = 0;
    quint8 cls = 0;
    quint8 rest = 0;    // bytes of a text from `offset` on, 17 for more than the head holds
    bool whole = false; // the head cannot tell (a collator key, a NaN)
};
constexpr quint32 kHeadBytes = 16;
constexpr size_t kWholeKeysTie = 1024;

quint64 bigEndianWord(const char *p, qsizetype n) {
    quint64 w = 0;
    for (qsizetype i = 0; i < 8; ++i)
        w = w << 8 | (i < n ? quint8(p[i]) : 0);
    return w;
}

// The head of the line's first key from `offset` on.
void setHead(const LineKeys &keys, const SortCell &cell, SortLine &s, quint32 offset = 0) {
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
        const quint32 left = cell.size - std::min(offset, cell.size);
        const char *p = keys.bytes.constData() + cell.at + (cell.size - left);
        s.head[0] = bigEndianWord(p, left);
        s.head[1] = left > 8 ? bigEndianWord(p + 8, left - 8) : 0;
        s.rest = quint8(std::min(left, kHeadBytes + 1));
    }
}

// How many bytes two texts share from their start, a word at a time: long equal keys (padding) made a
// byte-wise scan a large part of a sort.
quint32 sharedBytes(const char *a, const char *b, quint32 len) {
    quint32 i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= len; i += 8) {
            quint64 x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y)
                return i + quint32(std::countr_zero(x ^ y) / 8);
        }
    }
    while (i < len && a[i] == b[i])
        ++i;
    return i;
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
    // One pass over the lines, the rows' cell ends and then their texts fetched ahead: once rows have moved
    // their texts lie all over memory, and waiting on each in turn cost a large sort most of its time.
    auto textOf = [&](size_t i, size_t k) {
        const int c = byRow ? active[k].index : first + int(i);
        const int r = byRow ? first + int(i) : active[k].index;
        return validCol(c) && validRow(r) ? m_rows[size_t(r)].values.view(c) : QStringView();
    };
    // A row without settings of its own has its columns' types: resolving each cell cost a large sort a
    // sixth of its time.
    std::vector<int> columnTypes(nk);
    for (size_t k = 0; k < nk; ++k)
        columnTypes[k] = byRow ? CellType(active[k].index, kGridAll) : 0;
    auto cellTypeOf = [&](size_t i, size_t k) {
        if (!byRow)
            return CellType(first + int(i), active[k].index);
        const RowData &rd = m_rows[size_t(first) + i];
        return rd.style == 0 && rd.cellStyles.empty() ? columnTypes[k] : CellType(active[k].index, first + int(i));
    };
    constexpr size_t kAhead = 8;
    std::vector<SortLine> lines(static_cast<size_t>(n));
    bool anyWhole = false;
    qsizetype used = 0;
    for (size_t i = 0; i < size_t(n); ++i) {
        if (byRow && i + 2 * kAhead < size_t(n))
            __builtin_prefetch(m_rows[size_t(first) + i + 2 * kAhead].values.endsData());
        if (i + kAhead < size_t(n)) {
            for (size_t k = 0; k < nk; ++k) {
                const QStringView t = textOf(i + kAhead, k);
                const char *p = reinterpret_cast<const char *>(t.utf16());
                for (qsizetype o = 0; o < t.size() * qsizetype(sizeof(char16_t)); o += 64)
                    __builtin_prefetch(p + o);
            }
        }
        for (size_t k = 0; k < nk; ++k) {
            const QStringView text = textOf(i, k);
            if (text.isEmpty())
                continue;
            SortCell &sc = sk.cells[i * nk + k];
            const int type = cellTypeOf(i, k);
            sc.cls = IsNumericCellType(type) || type == kCellTypeCheckBox ? 1 : 2;
            if (sc.cls == 1) {
                sc.value = text.toDouble();
            } else if (japanese) {
                sc.at = quint32(sk.collated.size());
                sk.collated.push_back(JapaneseCollator().sortKey(text.toString()));
            } else {
                // CP932 takes at most two bytes a unit.
                if (sk.bytes.size() - used < 2 * text.size())
                    sk.bytes.resize(std::max(2 * sk.bytes.size(), used + 2 * text.size()));
                sc.at = quint32(used);
                used = WriteCp932(text, sk.bytes.data() + used) - sk.bytes.constData();
                sc.size = quint32(used) - sc.at;
            }
        }
        SortLine &s = lines[i];
        s.line = int(i);
        s.cls = sk.cells[i * nk].cls;
        setHead(sk, sk.cells[i * nk], s);
        anyWhole = anyWhole || s.whole;
    }
    const bool firstDescending = active[0].order == kSortDescending;
    auto otherKeys = [&](const SortLine &x, const SortLine &y) {
        for (size_t k = 1; k < nk; ++k) {
            int c = sk.compare(sk.cells[size_t(x.line) * nk + k], sk.cells[size_t(y.line) * nk + k]);
            if (active[k].order == kSortDescending)
                c = -c;
            if (c != 0)
                return c;
        }
        return 0;
    };
    // Equal keys keep their former order: the line number decides last, so the sort need not be a stable one.
    auto byWholeKeys = [&](const SortLine &x, const SortLine &y) {
        int c = sk.compare(sk.cells[size_t(x.line) * nk], sk.cells[size_t(y.line) * nk]);
        if (firstDescending)
            c = -c;
        if (c == 0)
            c = otherKeys(x, y);
        return c != 0 ? c < 0 : x.line < y.line;
    };
    if (anyWhole) {
        std::sort(lines.begin(), lines.end(), byWholeKeys);
    } else {
        // A tie of texts longer than the heads is left in line order, to be sorted on their next bytes.
        auto byHead = [&](const SortLine &x, const SortLine &y) {
            int c = 0;
            if (x.cls != y.cls)
                c = x.cls < y.cls ? -1 : 1;
            else if (x.head[0] != y.head[0])
                c = x.head[0] < y.head[0] ? -1 : 1;
            else if (x.head[1] != y.head[1])
                c = x.head[1] < y.head[1] ? -1 : 1;
            else if (x.rest != y.rest)
                c = x.rest < y.rest ? -1 : 1;
            if (firstDescending)
                c = -c;
            if (c == 0 && !(x.cls == 2 && x.rest > kHeadBytes))
                c = otherKeys(x, y);
            return c != 0 ? c < 0 : x.line < y.line;
        };
        std::sort(lines.begin(), lines.end(), byHead);
        struct Tie {
            size_t from, to;
            quint32 offset; // bytes the keys of the lines are known to share
        };
        std::vector<Tie> ties;
        auto findTies = [&](size_t from, size_t to, quint32 offset) {
            for (size_t a = from; a < to;) {
                size_t b = a + 1;
                const SortLine &x = lines[a];
                if (x.cls == 2 && x.rest > kHeadBytes) {
                    while (b < to && lines[b].cls == 2 && lines[b].rest > kHeadBytes && lines[b].head[0] == x.head[0] &&
                           lines[b].head[1] == x.head[1])
                        ++b;
                    if (b - a > 1)
                        ties.push_back({a, b, offset + kHeadBytes});
                }
                a = b;
            }
        };
        findTies(0, lines.size(), 0);
        auto firstKey = [&](size_t i) -> const SortCell & { return sk.cells[size_t(lines[i].line) * nk]; };
        // The members of a tie lie apart in the buffer: their bytes are fetched ahead.
        auto fetchAhead = [&](size_t i, size_t to, quint32 offset) {
            if (i + kAhead < to)
                __builtin_prefetch(sk.bytes.constData() + firstKey(i + kAhead).at + offset);
        };
        while (!ties.empty()) {
            const Tie t = ties.back();
            ties.pop_back();
            // A tie whose keys fit in a near cache is sorted on whole keys: its bytes are then fetched once,
            // not once at each further head.
            if (t.to - t.from <= kWholeKeysTie) {
                for (size_t i = t.from; i < t.to; ++i)
                    __builtin_prefetch(sk.bytes.constData() + firstKey(i).at + t.offset);
                std::sort(lines.begin() + qsizetype(t.from), lines.begin() + qsizetype(t.to), byWholeKeys);
                continue;
            }
            // The bytes all keys of the tie share are passed over at once (long equal keys, padding).
            const SortCell &a = firstKey(t.from);
            const char *pa = sk.bytes.constData() + a.at + t.offset;
            quint32 shared = a.size - t.offset;
            for (size_t i = t.from + 1; i < t.to && shared > 0; ++i) {
                fetchAhead(i, t.to, t.offset);
                const SortCell &b = firstKey(i);
                const char *pb = sk.bytes.constData() + b.at + t.offset;
                shared = sharedBytes(pa, pb, std::min(shared, b.size - t.offset));
            }
            const quint32 offset = t.offset + shared;
            for (size_t i = t.from; i < t.to; ++i) {
                fetchAhead(i, t.to, offset);
                setHead(sk, firstKey(i), lines[i], offset);
            }
            std::sort(lines.begin() + qsizetype(t.from), lines.begin() + qsizetype(t.to), byHead);
            findTies(t.from, t.to, offset);
        }
    }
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
        if (wholeRows) {
            // Whole rows are moved, not copied, gathered in their new order: following the cycles of the
            // order instead waited on one row after another.
            std::vector<RowData> rows;
            rows.reserve(m_rows.size());
            std::move(m_rows.begin(), m_rows.begin() + first, std::back_inserter(rows));
            for (int i = 0; i < n; ++i)
                rows.push_back(std::move(m_rows[size_t(first + order[size_t(i)])]));
            std::move(m_rows.begin() + last + 1, m_rows.end(), std::back_inserter(rows));
            m_rows.swap(rows);
        } else {
            // A block of columns is copied so the cells outside it stay.
            const std::vector<RowData> old(m_rows.begin() + first, m_rows.begin() + last + 1);
            for (int i = 0; i < n; ++i) {
                RowData &dst = m_rows[size_t(first + i)];
                const RowData &src = old[size_t(order[size_t(i)])];
                for (int c = b.col; c <= b.col2; ++c) {
                    putValue(dst.values, c, QString(valueAt(src.values, c)));
                    setCellStyleId(dst, c, cellStyleId(src, c));
                }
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
