#pragma once
// The texts of one grid row in one buffer, each cell a range of it. A QString a cell took 24 bytes before any
// text, about 19 KB for a row of the 790-column files, empty cells included; here an empty cell takes 4 bytes.
#include <QString>
#include <QStringView>
#include <vector>

namespace doza {

class GridRowTexts {
public:
    // Cells held, from column 0; the cells beyond read empty.
    qsizetype size() const { return qsizetype(m_ends.size()); }
    QString at(qsizetype col) const;
    // The cell's text in place, valid until the row next changes.
    QStringView view(qsizetype col) const {
        return col < 0 || col >= size() ? QStringView()
                                        : QStringView(m_text).mid(begin(col), m_ends[size_t(col)] - begin(col));
    }
    // Where the row's texts and their ends lie in memory, to fetch them ahead.
    const void *textData() const { return m_text.constData(); }
    const void *endsData() const { return m_ends.data(); }
    bool isEmpty(qsizetype col) const { return col >= size() || begin(col) == m_ends[size_t(col)]; }
    bool anyText() const { return !m_text.isEmpty(); }
    // The last column with text; -1 for none.
    qsizetype lastWithText() const;
    // `width`: the grid's columns, which the row never outgrows (no room is kept beyond them).
    void set(qsizetype col, QStringView text, qsizetype width = 0);
    // Keeps the cells before `count`.
    void truncate(qsizetype count);
    // Empty cells at `col`, the cells from there moving right.
    void insertEmpty(qsizetype col, qsizetype count);
    // The cells from `col` removed, those behind moving left.
    void erase(qsizetype col, qsizetype count);
    // Empties the cells `from` to `to`.
    void clear(qsizetype from, qsizetype to);

private:
    quint32 begin(qsizetype col) const { return col == 0 ? 0 : m_ends[size_t(col - 1)]; }
    // The text of cells [from, to) removed; their ends left at the start.
    void cut(qsizetype from, qsizetype to);

    QString m_text;
    std::vector<quint32> m_ends; // where each cell's text ends in m_text
};

} // namespace doza
