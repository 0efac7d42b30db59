/*
 * Inserts and deletes rows and columns in a grid whose size stays the same: an insertion pushes
 * the last ones out, a deletion adds blank ones at the end. Views therefore see each operation as
 * a removal followed by an insertion. Grid rows and columns count from 1 while the model indexes
 * sent to views count from 0, and index 0 of the storage stays in place. Cell texts, cell styles
 * and spans are moved along in the same operation.
 */
#include "grid/GridModel.h"
#include "grid/GridModelInternal.h"

#include <algorithm>

namespace doza {

namespace {

// Whether `at` names a row (column) of the grid; the count is then cut to those from it on.
bool fitCount(int at, int &count, int max) {
    if (at < 1 || at > max || count < 1)
        return false;
    // With max 10, at 9 and count 5, only 2 remain.
    count = std::min(count, max - at + 1);
    return true;
}

// The spans at or after `from` move on by the rows (columns) inserted; those pushed out of the grid go.
void spansInserted(std::vector<GridSpan> &spans, int GridSpan::*at, int from, int count, int max) {
    // `at` selects the row or column member, so one helper serves both directions.
    for (GridSpan &s : spans)
        if (s.*at >= from)
            s.*at += count;
    std::erase_if(spans, [&](const GridSpan &s) { return s.*at > max; });
}

// The spans that start in the rows (columns) deleted go; those after them move back.
void spansDeleted(std::vector<GridSpan> &spans, int GridSpan::*at, int from, int count) {
    // Erasing comes before the shift, or spans moved back into the range would be erased too.
    // Deleting 2 from 3 on drops spans starting at 3 or 4, and one at 5 moves to 3.
    std::erase_if(spans, [&](const GridSpan &s) { return s.*at >= from && s.*at < from + count; });
    for (GridSpan &s : spans)
        if (s.*at >= from + count)
            s.*at -= count;
}

} // namespace

// ---- Rows and columns

void GridModel::InsertRows(int row, int count) {
    const int max = MaxRows();
    if (!fitCount(row, count, max))
        return;
    flushTouched();
    // Asked once, so that every begin call gets its matching end call.
    const bool sig = signalling();
    if (sig)
        beginRemoveRows(QModelIndex(), max - count, max - 1);
    // With 10 rows, inserting 2 at row 3 drops rows 9 and 10, and the blank rows become 3 and 4.
    for (int r = max - count + 1; r <= max; ++r)
        forgetRow(m_rows[size_t(r)]);
    m_rows.erase(m_rows.end() - count, m_rows.end());
    if (sig) {
        // The removal must be closed before the insertion is announced, as Qt expects the row
        // count to match each step.
        endRemoveRows();
        beginInsertRows(QModelIndex(), row - 1, row + count - 2);
    }
    m_rows.insert(m_rows.begin() + row, size_t(count), RowData());
    spansInserted(m_spans, &GridSpan::row, row, count, max);
    if (sig)
        endInsertRows();
}

void GridModel::DeleteRows(int row, int count) {
    const int max = MaxRows();
    if (!fitCount(row, count, max))
        return;
    flushTouched();
    const bool sig = signalling();
    if (sig)
        beginRemoveRows(QModelIndex(), row - 1, row + count - 2);
    for (int r = row; r < row + count; ++r)
        forgetRow(m_rows[size_t(r)]);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    spansDeleted(m_spans, &GridSpan::row, row, count);
    if (sig) {
        endRemoveRows();
        beginInsertRows(QModelIndex(), max - count, max - 1);
    }
    // Storage holds one entry more than the grid has rows, for row 0.
    m_rows.resize(size_t(max) + 1);
    if (sig)
        endInsertRows();
}

void GridModel::InsertCols(int col, int count) {
    const int max = MaxCols();
    if (!fitCount(col, count, max))
        return;
    flushTouched();
    const bool sig = signalling();
    if (sig)
        beginRemoveColumns(QModelIndex(), max - count, max - 1);
    // Row 0 is included, so column captions move with their columns.
    for (RowData &rd : m_rows) {
        // Columns 0 to max - count stay; cutting first keeps the row within the grid's width once
        // the empty cells are inserted.
        rd.values.truncate(qsizetype(max - count + 1));
        eraseCellStyles(rd, [&](const auto &p) { return p.first > max - count; });
    }
    m_cols.erase(m_cols.end() - count, m_cols.end());
    if (sig) {
        endRemoveColumns();
        beginInsertColumns(QModelIndex(), col - 1, col + count - 2);
    }
    m_cols.insert(m_cols.begin() + col, size_t(count), ColData());
    for (RowData &rd : m_rows) {
        // Texts are stored by position and styles by column number, so the styles' numbers are
        // raised separately.
        rd.values.insertEmpty(col, count);
        for (auto &p : rd.cellStyles)
            if (p.first >= col)
                p.first += count;
    }
    spansInserted(m_spans, &GridSpan::col, col, count, max);
    if (sig)
        endInsertColumns();
}

void GridModel::DeleteCols(int col, int count) {
    const int max = MaxCols();
    if (!fitCount(col, count, max))
        return;
    flushTouched();
    const bool sig = signalling();
    if (sig)
        beginRemoveColumns(QModelIndex(), col - 1, col + count - 2);
    for (RowData &rd : m_rows) {
        rd.values.erase(col, count);
        // Styles of the deleted columns must go before the later ones are renumbered, or two
        // styles could claim the same column.
        eraseCellStyles(rd, [&](const auto &p) { return p.first >= col && p.first < col + count; });
        for (auto &p : rd.cellStyles)
            if (p.first >= col + count)
                p.first -= count;
    }
    m_cols.erase(m_cols.begin() + col, m_cols.begin() + col + count);
    spansDeleted(m_spans, &GridSpan::col, col, count);
    if (sig) {
        endRemoveColumns();
        beginInsertColumns(QModelIndex(), max - count, max - 1);
    }
    m_cols.resize(size_t(max) + 1);
    if (sig)
        endInsertColumns();
}

// ---- Spans

void GridModel::AddCellSpan(int col, int row, int cols, int rows) {
    if (!validCol(col) || !validRow(row) || col < 1 || row < 0 || cols < 1 || rows < 1)
        return;
    // Clips the span at the last column: with 10 columns, a span of 5 from column 8 becomes 3.
    cols = std::min(cols, MaxCols() - col + 1);
    // Row 0 is the column header: its spans join captions and reach no data row.
    rows = row == 0 ? 1 : std::min(rows, MaxRows() - row + 1);
    // A new span replaces the spans it overlaps.
    std::erase_if(m_spans, [&](const GridSpan &s) {
        // Both ranges are half-open, so spans that merely touch are kept: one covering columns 2
        // to 4 does not overlap one starting at 5.
        return s.col < col + cols && col < s.col + s.cols && s.row < row + rows && row < s.row + s.rows;
    });
    // A single cell is not stored as a span, but it has still removed the spans covering it.
    if (cols > 1 || rows > 1)
        m_spans.push_back({col, row, cols, rows});
    if (signalling())
        Q_EMIT spansChanged();
}

void GridModel::RemoveCellSpan(int col, int row) {
    // Only the span's top left cell identifies it; other cells inside it match nothing.
    const auto n = std::erase_if(m_spans, [&](const GridSpan &s) { return s.col == col && s.row == row; });
    if (n && signalling())
        Q_EMIT spansChanged();
}

} // namespace doza
