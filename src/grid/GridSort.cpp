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
    // The classes and where each text lies first; then the texts, the next lines' texts fetched ahead: once
    // rows have moved their texts lie all over memory, and waiting on each in turn cost a large sort most of
    // its time.
    std::vector<QStringView> texts(static_cast<size_t>(n) * nk);
    qsizetype textUnits = 0;
    for (int i = 0; i < n; ++i) {
        for (size_t k = 0; k < nk; ++k) {
            const int c = byRow ? active[k].index : first + i;
            const int r = byRow ? first + i : active[k].index;
            if (!validCol(c) || !validRow(r) || m_rows[size_t(r)].values.isEmpty(c))
                continue;
            const int type = CellType(c, r);
            const size_t at = size_t(i) * nk + k;
            sk.cells[at].cls = IsNumericCellType(type) || type == kCellTypeCheckBox ? 1 : 2;
            texts[at] = m_rows[size_t(r)].values.view(c);
            textUnits += texts[at].size();
        }
    }
    if (!japanese)
        sk.bytes.resize(textUnits * 2); // CP932 takes at most two bytes a unit
    char *out = sk.bytes.data();
    std::vector<SortLine> lines(static_cast<size_t>(n));
    bool anyWhole = false;
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < size_t(n); ++i) {
        if (i + kAhead < size_t(n)) {
            for (size_t k = 0; k < nk; ++k) {
                const QStringView t = texts[(i + kAhead) * nk + k];
                const char *p = reinterpret_cast<const char *>(t.utf16());
                for (qsizetype o = 0; o < t.size() * qsizetype(sizeof(char16_t)); o += 64)
                    __builtin_prefetch(p + o);
            }
        }
        for (size_t k = 0; k < nk; ++k) {
            SortCell &sc = sk.cells[i * nk + k];
            const QStringView text = texts[i * nk + k];
            if (sc.cls == 1) {
                sc.value = text.toDouble();
            } else if (sc.cls == 2 && japanese) {
                sc.at = quint32(sk.collated.size());
                sk.collated.push_back(JapaneseCollator().sortKey(text.toString()));
            } else if (sc.cls == 2) {
                sc.at = quint32(out - sk.bytes.constData());
                out = WriteCp932(text, out);
                sc.size = quint32(out - sk.bytes.constData()) - sc.at;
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
    if (anyWhole) {
        std::sort(lines.begin(), lines.end(), [&](const SortLine &x, const SortLine &y) {
            int c = sk.compare(sk.cells[size_t(x.line) * nk], sk.cells[size_t(y.line) * nk]);
            if (firstDescending)
                c = -c;
            if (c == 0)
                c = otherKeys(x, y);
            return c != 0 ? c < 0 : x.line < y.line;
        });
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
        while (!ties.empty()) {
            const Tie t = ties.back();
            ties.pop_back();
            // The bytes all keys of the tie share are passed over at once (long equal keys, padding).
            const SortCell &a = firstKey(t.from);
            const char *pa = sk.bytes.constData() + a.at + t.offset;
            quint32 shared = a.size - t.offset;
            for (size_t i = t.from + 1; i < t.to && shared > 0; ++i) {
                const SortCell &b = firstKey(i);
                const char *pb = sk.bytes.constData() + b.at + t.offset;
                const quint32 len = std::min(shared, b.size - t.offset);
                shared = quint32(std::mismatch(pa, pa + len, pb).first - pa);
            }
            const quint32 offset = t.offset + shared;
            for (size_t i = t.from; i < t.to; ++i)
                setHead(sk, firstKey(i), lines[i], offset);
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
            // Whole rows go round each cycle of the order through one spare row: nothing is copied.
            for (int i = 0; i < n; ++i) {
                if (order[size_t(i)] == i)
                    continue;
                RowData spare = std::move(m_rows[size_t(first + i)]);
                int j = i;
                while (order[size_t(j)] != i) {
                    const int from = order[size_t(j)];
                    m_rows[size_t(first + j)] = std::move(m_rows[size_t(first + from)]);
                    order[size_t(j)] = j;
                    j = from;
                }
                m_rows[size_t(first + j)] = std::move(spare);
                order[size_t(j)] = j;
            }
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
