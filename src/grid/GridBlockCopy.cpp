/*
 * Turns blocks of cells into tab-separated text and back, and copies blocks within the grid.
 * Copying writes each cell through quoteClipCell, and parseClipText undoes that quoting when text
 * comes in. Both paste calls end in pasteText, which parses the text, lays it over the block and
 * stores it cell by cell. Only the user's paste passes a counter there, so only that way are cells
 * refused for their length and reported by a signal.
 */
#include "grid/GridModel.h"
#include "grid/GridModelInternal.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace doza {

namespace {

// Excel-style quoting of one clipboard cell.
QString quoteClipCell(const QString &text) {
    // A quote further inside needs no quoting, because parseClipText takes a quote as opening only
    // at the start of a cell: 5" stays 5", while "a becomes """a".
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r') && !text.startsWith(u'"'))
        return text;
    QString q = text;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + q + u'"';
}

// Rows may differ in length, but each has at least one cell. A line break at the end adds no row:
// a, tab, b, CR LF gives one row of two cells. Empty text gives no rows.
std::vector<QStringList> parseClipText(const QString &text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool cellStarted = false;
    while (i < n) {
        const QChar ch = text.at(i);
        if (!cellStarted && ch == u'"') {
            // Quoted cell: up to the closing quote, doubled quotes standing for one.
            qsizetype j = i + 1;
            QString q;
            bool closed = false;
            while (j < n) {
                if (text.at(j) == u'"') {
                    if (j + 1 < n && text.at(j + 1) == u'"') {
                        q += u'"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                q += text.at(j++);
            }
            // The closing quote must end the cell. With "ab"c it does not, so the text is read
            // again from the first quote and stays as typed, quotes included.
            if (closed && (j >= n || text.at(j) == u'\t' || text.at(j) == u'\r' || text.at(j) == u'\n')) {
                cell = q;
                i = j;
                // Marks even an empty quoted cell as begun, so that "" at the end of the text
                // still yields a cell.
                cellStarted = true;
                continue;
            }
            // Not a well-formed quoted cell: take the quote literally.
        }
        if (ch == u'\t') {
            row << cell;
            cell.clear();
            cellStarted = false;
            ++i;
        } else if (ch == u'\r' || ch == u'\n') {
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
            cellStarted = false;
            if (ch == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            ++i;
        } else {
            cell += ch;
            cellStarted = true;
            ++i;
        }
    }
    // The last row may lack its line break. The row check keeps an empty last cell: a and a tab
    // give two cells.
    if (cellStarted || !row.isEmpty()) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// ---- Block operations

void GridModel::CopyRange(const GridBlock &source, int destCol, int destRow) {
    GridBlock b = source;
    if (!normalise(b))
        return;
    struct Cell {
        QString text;
        Style style;
    };
    // Texts and styles are all collected before the first write, since source and target may
    // overlap.
    std::vector<Cell> cells;
    cells.reserve(size_t(b.col2 - b.col + 1) * size_t(b.row2 - b.row + 1));
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c)
            cells.push_back({storedText(c, r), effectiveStyle(c, r)});
    size_t i = 0;
    for (int r = b.row; r <= b.row2; ++r) {
        for (int c = b.col; c <= b.col2; ++c, ++i) {
            const int dc = destCol + (c - b.col);
            const int dr = destRow + (r - b.row);
            // Cells that would land outside the grid are dropped; the loop header still advances
            // i, so the following ones keep their own contents.
            if (dc < 0 || dr < 0 || dc > MaxCols() || dr > MaxRows())
                continue;
            storeText(dc, dr, QString(cells[i].text));
            // The effective style becomes the target cell's own, including what the source only
            // inherited from its row, column or sheet.
            setCellStyleId(m_rows[size_t(dr)], dc, m_styles->intern(cells[i].style));
        }
    }
    touch(destCol, destRow, destCol + (b.col2 - b.col), destRow + (b.row2 - b.row));
}

QString GridModel::CopyText(const GridBlock &block) const {
    GridBlock b = block;
    if (!normalise(b))
        return QString();
    QString out;
    for (int r = b.row; r <= b.row2; ++r) {
        for (int c = b.col; c <= b.col2; ++c) {
            if (c > b.col)
                out += u'\t';
            out += quoteClipCell(storedText(c, r));
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

TextLimit GridModel::EditCellLimit(int col, int row) const {
    if (CellType(col, row) != kCellTypeEdit)
        return {};
    // At least 1 for an edit cell; the limit goes into the second member when counted in bytes,
    // otherwise into the first.
    const int max = std::max(1, TypeMaxEditLen(col, row));
    return TypeMaxEditLenInBytes(col, row) ? TextLimit{0, max} : TextLimit{max, 0};
}

bool GridModel::PasteTextAsUser(const GridBlock &block, const QString &text) {
    int refused = 0;
    const bool pasted = pasteText(block, text, &refused);
    if (refused > 0)
        Q_EMIT UserPasteRefused(refused);
    return pasted;
}

bool GridModel::PasteText(const GridBlock &block, const QString &text) {
    return pasteText(block, text, nullptr);
}

// False means only that the text held no rows. The result is true even if every cell was locked or
// refused.
bool GridModel::pasteText(const GridBlock &block, const QString &text, int *refused) {
    const std::vector<QStringList> rows = parseClipText(text);
    if (rows.empty())
        return false;
    int textCols = 0;
    for (const QStringList &r : rows)
        textCols = std::max(textCols, int(r.size()));
    const int textRows = int(rows.size());
    GridBlock b = block;
    if (!normalise(b))
        return true;
    const bool single = b.col == b.col2 && b.row == b.row2;
    // A single cell is just the starting corner and the text spreads from it, cut at the grid's
    // edge. A larger block is filled exactly, repeating the text: two text rows over five grid
    // rows give 0, 1, 0, 1, 0.
    const int nRows = single ? std::min(textRows, MaxRows() - b.row + 1) : (b.row2 - b.row + 1);
    const int nCols = single ? std::min(textCols, MaxCols() - b.col + 1) : (b.col2 - b.col + 1);
    for (int i = 0; i < nRows; ++i) {
        const QStringList &src = rows[size_t(i % textRows)];
        for (int j = 0; j < nCols; ++j) {
            const int c = b.col + j;
            const int r = b.row + i;
            // Locked cells are passed over without counting as refused.
            if (m_protect && Lock(c, r))
                continue;
            const int k = j % textCols;
            const QString cell = k < src.size() ? src.at(k) : QString();
            // A text that is too long leaves the cell as it was instead of being cut. The raw text
            // is measured, before normaliseText.
            if (refused && !EditCellLimit(c, r).fits(cell)) {
                ++*refused;
                continue;
            }
            storeText(c, r, normaliseText(c, r, cell));
        }
    }
    touch(b.col, b.row, b.col + nCols - 1, b.row + nRows - 1);
    return true;
}

void GridModel::ClipboardCopy(const GridBlock &block) const {
    // The clipboard needs a QGuiApplication; under a plain QCoreApplication, or with no
    // application, nothing happens.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QGuiApplication::clipboard()->setText(CopyText(block));
}

void GridModel::ClipboardPaste(const GridBlock &block) {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    PasteTextAsUser(block, QGuiApplication::clipboard()->text());
}

} // namespace doza
