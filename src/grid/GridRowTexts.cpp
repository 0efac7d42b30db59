/*
 * Keeps a row's cells as consecutive ranges of one string, where a cell starts at the end of the
 * one before it. A change to one cell's length therefore has to shift the ends of the cells behind
 * it. Columns past the stored ends read empty, so a row grows only when text is set there.
 */
#include "grid/GridRowTexts.h"

#include <algorithm>

namespace doza {

QString GridRowTexts::at(qsizetype col) const {
    if (col < 0 || col >= size())
        return QString();
    const quint32 b = begin(col), e = m_ends[size_t(col)];
    return b == e ? QString() : m_text.mid(b, e - b);
}

qsizetype GridRowTexts::lastWithText() const {
    for (qsizetype c = size() - 1; c >= 0; --c)
        if (!isEmpty(c))
            return c;
    return -1;
}

void GridRowTexts::set(qsizetype col, QStringView text, qsizetype width) {
    if (col < 0)
        return;
    if (col >= size()) {
        if (text.isEmpty())
            return;
        const size_t need = size_t(col) + 1;
        if (m_ends.capacity() < need) {
            // Doubling, but never past the grid's width: a full row ends with no spare room.
            size_t room = std::max(need, m_ends.capacity() * 2);
            if (width > 0)
                room = std::min(room, std::max(need, size_t(width)));
            m_ends.reserve(room);
        }
        // Columns skipped over get the current text length as their end, which makes them empty.
        // With ends {2, 2, 5}, setting "ab" at column 4 gives {2, 2, 5, 5, 7}.
        m_ends.resize(need, quint32(m_text.size()));
        m_text += text;
        m_ends.back() = quint32(m_text.size());
    } else {
        const quint32 b = begin(col), e = m_ends[size_t(col)];
        const qsizetype delta = text.size() - qsizetype(e - b);
        if (delta == 0 && QStringView(m_text).mid(b, e - b) == text)
            return;
        m_text.replace(b, e - b, text.data(), text.size());
        if (delta != 0)
            for (size_t i = size_t(col); i < m_ends.size(); ++i)
                m_ends[i] = quint32(qsizetype(m_ends[i]) + delta);
    }
    // The row's last cell written: the spare room of its growth goes.
    if (width > 0 && col + 1 >= width && m_text.capacity() > m_text.size())
        m_text.squeeze();
}

// Needs 0 <= from < to <= size(), which the callers ensure. With ends {2, 5, 9}, cutting [1, 2)
// removes three characters and leaves {2, 2, 6}.
void GridRowTexts::cut(qsizetype from, qsizetype to) {
    const quint32 b = begin(from), e = m_ends[size_t(to - 1)];
    if (e == b)
        return;
    m_text.remove(b, e - b);
    for (size_t i = size_t(from); i < size_t(to); ++i)
        m_ends[i] = b;
    for (size_t i = size_t(to); i < m_ends.size(); ++i)
        m_ends[i] -= e - b;
}

void GridRowTexts::truncate(qsizetype count) {
    if (count >= size())
        return;
    count = std::max<qsizetype>(count, 0);
    m_text.truncate(begin(count));
    m_ends.resize(size_t(count));
}

void GridRowTexts::insertEmpty(qsizetype col, qsizetype count) {
    if (col < 0 || col >= size() || count <= 0)
        return;
    // The new cells end where `col` starts, so they are empty and no text or later end changes.
    m_ends.insert(m_ends.begin() + col, size_t(count), begin(col));
}

void GridRowTexts::erase(qsizetype col, qsizetype count) {
    if (col < 0 || col >= size() || count <= 0)
        return;
    const qsizetype end = std::min(size(), col + count);
    // The text goes first, while the ends still locate it; this also corrects the ends behind.
    cut(col, end);
    m_ends.erase(m_ends.begin() + col, m_ends.begin() + end);
}

void GridRowTexts::clear(qsizetype from, qsizetype to) {
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, size() - 1);
    if (from > to)
        return;
    // `to` is inclusive here but exclusive in cut(); the row keeps its cell count.
    cut(from, to + 1);
}

} // namespace doza
