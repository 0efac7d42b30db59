/*
 * Keeps a sheet's texts, hidden flags, sizes and active cell, and presents them as a Qt table.
 * Index 0 of the row and column stores holds the captions, so grid row 1 is Qt row 0. Text enters
 * through SetText, which brings it into its cell type's kept form; DisplayText derives the shown
 * form on each read. Writes to cells go through touch, which gathers them into one rectangle that
 * flushTouched reports later, from the event loop or before a resize or reset. Setters called by
 * the program differ from the FromUser ones, which also raise the user-action signals.
 */
#include "grid/GridModel.h"
#include "grid/GridViewMoves.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Column letters have no zero digit, so n is lowered by one before each division. For 28: 27 gives
// B and leaves 1, then 0 gives A, so the result is "AB"; 26 gives "Z". Zero or less gives an empty
// string.
QString letters(int n) {
    QString s;
    while (n > 0) {
        --n;
        s.prepend(QChar(u'A' + n % 26));
        n /= 26;
    }
    return s;
}

// The hidden flag of one row (column), false when it is outside the grid or the flag stays, or of every one
// from 1 (kGridAll).
template <class Items> bool setHidden(Items &items, int index, bool hidden) {
    // Index 0, the captions, is passed over here and can be hidden only by naming it. This branch
    // reports a change even when every flag already had the value.
    if (index == kGridAll) {
        for (size_t i = 1; i < items.size(); ++i)
            items[i].hidden = hidden;
        return true;
    }
    if (index < 0 || size_t(index) >= items.size() || items[size_t(index)].hidden == hidden)
        return false;
    items[size_t(index)].hidden = hidden;
    return true;
}

// The size of one row (column); one of -1 (none of its own) and kGridAll read as the grid's default size.
template <class Items, class Item>
double extentOf(const Items &items, double Item::*extent, int index, double defaultExtent) {
    if (index == kGridAll)
        return defaultExtent;
    if (index < 0 || size_t(index) >= items.size())
        return 0;
    const double e = items[size_t(index)].*extent;
    return e < 0 ? defaultExtent : e;
}

// Setting every one sets the default and drops the sizes of their own.
template <class Items, class Item>
bool setExtent(Items &items, double Item::*extent, int index, double value, double &defaultExtent) {
    if (index == kGridAll) {
        defaultExtent = value;
        // -1 makes each line follow the default again, including later changes of it. The caption
        // line at index 0 keeps its own size.
        for (size_t i = 1; i < items.size(); ++i)
            items[i].*extent = -1;
        return true;
    }
    if (index < 0 || size_t(index) >= items.size())
        return false;
    items[size_t(index)].*extent = value;
    return true;
}

// A caption written into the caption row or column, else the number or the letters by the display mode.
QString headerCaption(const QString &caption, int mode, int n) {
    if (!caption.isEmpty())
        return caption;
    if (mode == 1)
        return QString::number(n);
    if (mode == 2)
        return letters(n);
    return QString();
}

// The words True and False are tested first because Val reads numbers; any other text counts as
// true when its Val is not zero.
bool truthy(const QString &text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return Val(t) != 0;
}

// Whether the text is a number as it is kept: optional minus, digits without a leading zero, at most
// `places` decimals without a trailing zero, 15 digits at most, not "-0".
bool isPlainNumber(const QString &t, int places) {
    // Text accepted here skips the parsing and rounding in normaliseText, so it must already look
    // exactly as that path would leave it. With two places "12.5" passes, while "12.50", "012" and
    // "12.345" are refused and take the long way. The limit of 15 digits is what a double carries
    // through text and back unchanged.
    const qsizetype n = t.size();
    qsizetype i = (n > 0 && t.at(0) == u'-') ? 1 : 0;
    const qsizetype start = i;
    while (i < n && t.at(i) >= u'0' && t.at(i) <= u'9')
        ++i;
    const qsizetype intLen = i - start;
    if (intLen == 0 || (intLen > 1 && t.at(start) == u'0') || intLen > 15)
        return false;
    if (i == n)
        return !(start == 1 && intLen == 1 && t.at(1) == u'0');
    if (t.at(i) != u'.')
        return false;
    const qsizetype fracStart = ++i;
    while (i < n && t.at(i) >= u'0' && t.at(i) <= u'9')
        ++i;
    const qsizetype fracLen = i - fracStart;
    if (i != n || fracLen == 0 || fracLen > places || t.at(n - 1) == u'0' || intLen + fracLen > 15)
        return false;
    return !(start == 1 && intLen == 1 && t.at(1) == u'0' && fracLen == 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

GridBlock GridModel::PointerBlock() const {
    if (BlockMode)
        return GridBlock(Col, Row, Col2, Row2);
    return GridBlock(Col, Row);
}

// ---- Values

bool GridModel::normalise(GridBlock &b) const {
    // "Every row" of a grid without rows is no cell: it must not swap round into the caption row.
    if (b.col == kGridAll || b.col2 == kGridAll) {
        // One kGridAll corner is enough to select the whole range, whatever the other corner
        // holds. The range starts at 1, so captions are reached only by naming index 0.
        if (MaxCols() < 1)
            return false;
        b.col = 1;
        b.col2 = MaxCols();
    }
    if (b.row == kGridAll || b.row2 == kGridAll) {
        if (MaxRows() < 1)
            return false;
        b.row = 1;
        b.row2 = MaxRows();
    }
    if (b.col > b.col2)
        std::swap(b.col, b.col2);
    if (b.row > b.row2)
        std::swap(b.row, b.row2);
    // A negative corner that is not kGridAll refuses the whole block instead of being cut to 0.
    if (b.col < 0 || b.row < 0)
        return false;
    // Only the far corner is cut to the grid; a block that starts beyond the end then has its
    // corners crossed and fails the last test. With 5 rows, rows 4 to 9 become 4 to 5, while 7 to
    // 9 become 7 to 5 and are refused.
    b.col2 = std::min(b.col2, MaxCols());
    b.row2 = std::min(b.row2, MaxRows());
    return b.col <= b.col2 && b.row <= b.row2;
}

QString GridModel::storedText(int col, int row) const {
    if (!validRow(row) || !validCol(col))
        return QString();
    return valueAt(m_rows[row].values, col);
}

// Indexes m_rows without a check, so callers must have validated the row and column, and the text
// must already be in the form the cell keeps.
void GridModel::storeText(int col, int row, QString &&text) {
    putValue(m_rows[row].values, col, text);
}

// Reads the type and its settings at the moment of the write, so set a cell's type before its
// value. This function does not touch text that is already stored.
QString GridModel::normaliseText(int col, int row, const QString &text) const {
    const int type = CellType(col, row);
    if (type == kCellTypeCheckBox) {
        if (text.isEmpty() || text == QLatin1String("1") || text == QLatin1String("0"))
            return text;
        return truthy(text) ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (!IsNumericCellType(type) || row == 0 || col == 0)
        return text;
    // An empty number cell stays empty and does not turn into 0.
    if (text.isEmpty())
        return text;
    if (isPlainNumber(text, type == kCellTypeInteger ? 0 : TypeFloatDecimalPlaces(col, row)))
        return text; // already as it is kept: nothing to round
    QString t;
    t.reserve(text.size());
    const QChar sep = TypeFloatSepChar(col, row);
    const QChar dec = TypeFloatDecimalChar(col, row);
    for (QChar ch : text) {
        if (ch == sep || ch == u',' || ch == u' ' || ch == u'\\' || ch == QChar(0xA5) || ch == QChar(0xFFE5) ||
            ch == u'%')
            continue;
        t += (ch == dec) ? u'.' : ch;
    }
    bool ok = false;
    double v = t.toDouble(&ok);
    // Text that is no number empties the cell; the former value is not kept.
    if (!ok)
        return QString();
    if (type != kCellTypeInteger && TypeFloatKeepsDigits(col, row))
        return v == 0 ? QStringLiteral("0") : CStr(v);
    const int places = (type == kCellTypeInteger) ? 0 : std::clamp(TypeFloatDecimalPlaces(col, row), 0, 14);
    // Rounds through the same formatter and number of places as DisplayText, so the kept number
    // and the shown one agree. Reading it back and writing it with CStr drops the padding: with
    // two places 1234.5 is formatted "1234.50" and kept as "1234.5".
    const QString rounded =
        VbFormat(v, places > 0 ? QStringLiteral("0.") + QString(places, u'0') : QStringLiteral("0"));
    double d = rounded.toDouble();
    if (d == 0)
        d = 0; // no "-0"
    return CStr(d);
}

QString GridModel::GetText(int col, int row) const {
    return storedText(col, row);
}

void GridModel::SetText(const GridBlock &block, const QString &text) {
    // The usual single-cell write skips normalise. A -1 address fails the tests for zero or more
    // and takes the block path below.
    if (block.col >= 0 && block.row >= 0 && block.col2 == block.col && block.row2 == block.row) {
        if (!validCol(block.col) || !validRow(block.row))
            return;
        storeText(block.col, block.row, normaliseText(block.col, block.row, text));
        touch(block.col, block.row, block.col, block.row);
        return;
    }
    GridBlock b = block;
    if (!normalise(b))
        return;
    // The text is brought into form anew for each cell, because types and decimal places can
    // differ within the block.
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c)
            storeText(c, r, normaliseText(c, r, text));
    touch(b.col, b.row, b.col2, b.row2);
}

// Nothing is cached: each call formats the stored text from the settings now in force, so changing
// a setting needs no rewrite of the cell.
QString GridModel::DisplayText(int col, int row) const {
    const QString &text = storedText(col, row);
    // Captions are shown as written, whatever type their row or column has.
    if (row == 0 || col == 0)
        return text;
    const int type = CellType(col, row);
    switch (type) {
    // The caption beside the box is the text here; the tick itself travels through
    // Qt::CheckStateRole in data.
    case kCellTypeCheckBox:
        return TypeCheckText(col, row);
    case kCellTypeButton:
        return TypeButtonText(col, row);
    case kCellTypeEdit:
        return TypeEditPassword(col, row) ? QString(text.size(), u'*') : text;
    default:
        break;
    }
    if (!IsNumericCellType(type) || text.isEmpty())
        return text;
    const double v = text.toDouble();
    const int places = (type == kCellTypeInteger) ? 0 : std::clamp(TypeFloatDecimalPlaces(col, row), 0, 14);
    const bool sep = TypeFloatSeparator(col, row);
    QString pattern = sep ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (places > 0)
        pattern += QStringLiteral(".") + QString(places, u'0');
    QString s = VbFormat(v, pattern);
    const QChar sepChar = TypeFloatSepChar(col, row);
    const QChar decChar = TypeFloatDecimalChar(col, row);
    // Both marks are exchanged in one pass over the characters, so swapping them works: "1,234.50"
    // with "." for groups and "," for decimals becomes "1.234,50". Two replacements one after the
    // other would mix them up.
    if (sepChar != u',' || decChar != u'.') {
        for (QChar &ch : s) {
            if (ch == u',')
                ch = sepChar;
            else if (ch == u'.')
                ch = decChar;
        }
    }
    // Comes after the exchange of marks so that the currency sign is never mistaken for one. The
    // sign goes behind a minus: "-1,234" becomes "-¥1,234".
    if ((type == kCellTypeFloat && TypeFloatMoney(col, row)) || type == kCellTypeCurrency) {
        QChar cur = TypeFloatCurrencyChar(col, row);
        if (cur == u'\\')
            cur = QChar(0xA5); // the yen sign of the Japanese code page
        // A currency-type cell set up without a sign shows none.
        if (!cur.isNull() && s.startsWith(u'-'))
            s.insert(1, cur);
        else if (!cur.isNull())
            s.prepend(cur);
    }
    if (type == kCellTypePercent)
        s += u'%';
    return s;
}

void GridModel::ClearText(const GridBlock &block) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    for (int r = b.row; r <= b.row2; ++r) {
        m_rows[r].values.clear(b.col, b.col2);
    }
    touch(b.col, b.row, b.col2, b.row2);
}

// Removes only the settings the cells hold themselves; those of the row, the column or the sheet
// stay and show through again.
void GridModel::Clear(const GridBlock &block) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    ClearText(b);
    for (int r = b.row; r <= b.row2; ++r)
        eraseCellStyles(m_rows[r], [&](const auto &p) { return p.first >= b.col && p.first <= b.col2; });
    touch(b.col, b.row, b.col2, b.row2);
}

// ---- Size

void GridModel::SetMaxRows(int count) {
    setLineCount(true, count);
}

void GridModel::SetMaxCols(int count) {
    setLineCount(false, count);
}

// The flag m_dropRowsLater makes setLineCount move the rows into m_droppedRows instead of
// destroying them. Rows still held from an earlier call are freed first, so at most one batch is
// waiting. The caption row stays in the grid.
void GridModel::DropRowsReleasingLater() {
    ReleaseDroppedRows();
    if (MaxRows() <= 0)
        return;
    m_droppedRows.reserve(size_t(MaxRows()));
    m_dropRowsLater = true;
    setLineCount(true, 0);
    m_dropRowsLater = false;
}

void GridModel::ReleaseDroppedRows() {
    // Swapping with an empty temporary gives back the vector's own memory too, which clear() would
    // keep.
    std::vector<RowData>().swap(m_droppedRows);
}

// The order matters: report pending changes, announce the resize, clean up what the lost lines
// leave behind, resize, drop spans, then close the announcement. Qt needs the begin call before
// the storage changes and the matching end call after it.
void GridModel::setLineCount(bool rows, int count) {
    count = std::max(0, count);
    const int old = rows ? MaxRows() : MaxCols();
    if (count == old)
        return;
    // The pending rectangle is in the old coordinates and must go out before the count changes.
    flushTouched();
    const bool sig = signalling();
    const bool grows = count > old;
    // Qt counts from 0 without the caption line, so the smaller count is the first line affected.
    // Going from 5 rows to 3 announces 3 to 4, which are grid rows 4 and 5; growing from 3 to 5
    // announces the same range.
    if (sig)
        beginLines(rows, grows, std::min(old, count), std::max(old, count) - 1);
    if (!grows) {
        if (rows) {
            for (int r = count + 1; r <= old; ++r) {
                // Must come before the move below, while the row still holds the cell styles that
                // the column bookkeeping counts.
                forgetRow(m_rows[size_t(r)]);
                // Moved out whole: the resize below destroys only the emptied shells.
                if (m_dropRowsLater)
                    m_droppedRows.push_back(std::move(m_rows[size_t(r)]));
            }
        } else {
            // Cells live inside their rows, so losing columns means trimming every row, the
            // caption row included. The extra one keeps index 0.
            for (RowData &rd : m_rows) {
                rd.values.truncate(qsizetype(count) + 1);
                eraseCellStyles(rd, [&](const auto &p) { return p.first > count; });
            }
        }
    }
    if (rows)
        m_rows.resize(size_t(count) + 1);
    else
        m_cols.resize(size_t(count) + 1);
    if (grows) {
        if (sig)
            endLines(rows, true);
        return;
    }
    int GridSpan::*at = rows ? &GridSpan::row : &GridSpan::col;
    // Only a span's starting line counts: one that starts inside the new size stays with its
    // extent unchanged.
    std::erase_if(m_spans, [&](const GridSpan &s) { return s.*at > count; });
    if (sig)
        endLines(rows, false);
    // The active cell is pulled back to the last line without asking LeaveCell. Shrinking to 0
    // leaves the position alone, so a grid that is emptied and refilled keeps its active row: row
    // 8 is still 8 after going to 0 and then to 20.
    int &active = rows ? m_activeRow : m_activeCol;
    if (active > count && count > 0)
        active = count;
}

void GridModel::beginLines(bool rows, bool insert, int first, int last) {
    if (rows && insert)
        beginInsertRows(QModelIndex(), first, last);
    else if (rows)
        beginRemoveRows(QModelIndex(), first, last);
    else if (insert)
        beginInsertColumns(QModelIndex(), first, last);
    else
        beginRemoveColumns(QModelIndex(), first, last);
}

void GridModel::endLines(bool rows, bool insert) {
    if (rows && insert)
        endInsertRows();
    else if (rows)
        endRemoveRows();
    else if (insert)
        endInsertColumns();
    else
        endRemoveColumns();
}

// Searches upwards from the end and stops at the first row with text, so blank rows in between are
// counted: values in rows 2 and 7 give 7. The caption row is not looked at.
int GridModel::DataRowCnt() const {
    for (int r = MaxRows(); r >= 1; --r) {
        if (m_rows[r].values.anyText())
            return r;
    }
    return 0;
}

int GridModel::DataColCnt() const {
    int last = 0;
    // Unlike the row search this cannot stop early, since any row may reach furthest to the right.
    for (int r = 1; r <= MaxRows(); ++r) {
        last = std::max(last, int(m_rows[r].values.lastWithText()));
    }
    return last;
}

// ---- Hidden parts and sizes

bool GridModel::ColHidden(int col) const {
    return validCol(col) && m_cols[size_t(col)].hidden;
}

void GridModel::SetColHidden(int col, bool hidden) {
    // Naming a line that already has the state sends no signal. The index is passed on as given,
    // so views must take -1 as every column.
    if (setHidden(m_cols, col, hidden) && signalling())
        Q_EMIT columnHiddenChanged(col);
}

bool GridModel::RowHidden(int row) const {
    return validRow(row) && m_rows[size_t(row)].hidden;
}

void GridModel::SetRowHidden(int row, bool hidden) {
    if (setHidden(m_rows, row, hidden) && signalling())
        Q_EMIT rowHiddenChanged(row);
}

double GridModel::ColWidth(int col) const {
    return extentOf(m_cols, &ColData::width, col, m_defaultColWidth);
}

void GridModel::SetColWidth(int col, double width) {
    // A negative width becomes 0, because a stored -1 would mean that the column has no width of
    // its own.
    if (setExtent(m_cols, &ColData::width, col, std::max(0.0, width), m_defaultColWidth) && signalling())
        Q_EMIT columnWidthChanged(col);
}

double GridModel::RowHeight(int row) const {
    return extentOf(m_rows, &RowData::height, row, m_defaultRowHeight);
}

void GridModel::SetRowHeight(int row, double height) {
    if (setExtent(m_rows, &RowData::height, row, std::max(0.0, height), m_defaultRowHeight) && signalling())
        Q_EMIT rowHeightChanged(row);
}

// A row whose own height equals the default still fails, since any height of 0 or more counts as
// its own. An empty range passes.
bool GridModel::RowsPlain(int first, int last) const {
    for (int r = first; r <= last; ++r)
        if (!validRow(r) || m_rows[size_t(r)].hidden || m_rows[size_t(r)].height >= 0)
            return false;
    return true;
}

double GridModel::MaxTextCellWidth(int col, int row) const {
    const QString text = DisplayText(col, row);
    qsizetype longest = 0;
    // Length is counted in code page 932 bytes, so a full-width character takes two columns: "AB漢"
    // is 4 bytes and needs 5.0 with the margin. Carriage returns are not counted, and a cell
    // without text needs 0.
    for (const QString &line : text.split(u'\n'))
        longest = std::max(longest, Cp932ByteLength(QString(line).remove(u'\r')));
    // One character of margin around the text.
    return longest > 0 ? double(longest) + 1.0 : 0.0;
}

double GridModel::MaxTextColWidth(int col) const {
    double w = 0;
    // Starts at row 0, so a written caption widens the column too; generated letters or numbers
    // are not stored and do not count.
    for (int r = 0; r <= MaxRows(); ++r)
        w = std::max(w, MaxTextCellWidth(col, r));
    return w;
}

void GridModel::WidenColToText(int col) {
    if (col >= 1 && col <= MaxCols())
        SetColWidth(col, std::max(ColWidth(col), MaxTextColWidth(col)));
}

// The count is not held against the number of columns, so it can be set before the columns exist.
void GridModel::SetColsFrozen(int count) {
    m_colsFrozen = std::max(0, count);
    if (signalling())
        Q_EMIT frozenChanged();
}

void GridModel::SetRowsFrozen(int count) {
    m_rowsFrozen = std::max(0, count);
    if (signalling())
        Q_EMIT frozenChanged();
}

void GridModel::SetColHeaderDisplay(int mode) {
    m_colHeaderDisplay = mode;
    // Without columns the section range would run from 0 to -1, so no signal is sent.
    if (signalling() && MaxCols() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, MaxCols() - 1);
}

void GridModel::SetRowHeaderDisplay(int mode) {
    m_rowHeaderDisplay = mode;
    if (signalling() && MaxRows() > 0)
        Q_EMIT headerDataChanged(Qt::Vertical, 0, MaxRows() - 1);
}

QString GridModel::ColHeaderText(int col) const {
    return headerCaption(storedText(col, 0), m_colHeaderDisplay, col);
}

QString GridModel::RowHeaderText(int row) const {
    return headerCaption(storedText(0, row), m_rowHeaderDisplay, row);
}

// ---- Active cell and behaviour

namespace {
// The model whose view is moving its active cell; a move the program makes inside that notice is its own.
thread_local const GridModel *t_viewMove = nullptr;
} // namespace

bool ActiveCellMovedByView(const GridModel &grid) {
    return t_viewMove == &grid;
}

void GridModel::SetActiveCell(int col, int row) {
    if (col < 0 || row < 0 || col > MaxCols() || row > MaxRows())
        return;
    // LeaveCell is asked only when the position really changes. After a refusal the unchanged cell
    // is announced again, so that a view which has already moved goes back.
    if ((col != m_activeCol || row != m_activeRow) && leaveCancelled(col, row)) {
        if (m_views > 0)
            Q_EMIT activeCellChanged(m_activeCol, m_activeRow);
        return;
    }
    m_activeCol = col;
    m_activeRow = row;
    m_selBlock = GridBlock(col, row);
    // Tests for views only and not for ReDraw, so the active cell is announced even while
    // repainting is off.
    if (m_views > 0) {
        // Cleared during the notice, since this is the program's move even when it is made from a
        // slot that answers a move by the view. The outer value is put back afterwards, so slots
        // still to be called for the view's move see it correctly.
        const GridModel *outer = std::exchange(t_viewMove, nullptr);
        Q_EMIT activeCellChanged(col, row);
        t_viewMove = outer;
    }
}

// Returns whether the view may stay where it is; a move to the cell already active succeeds
// without any signal. Unlike SetActiveCell it leaves m_selBlock alone.
bool GridModel::SetActiveCellFromView(int col, int row) {
    if (col < 0 || row < 0 || col > MaxCols() || row > MaxRows())
        return false;
    if (col == m_activeCol && row == m_activeRow)
        return true;
    if (leaveCancelled(col, row))
        return false;
    m_activeCol = col;
    m_activeRow = row;
    // The screens hear a click or a key as they hear the program's own moves.
    if (m_views > 0) {
        const GridModel *outer = std::exchange(t_viewMove, this);
        Q_EMIT activeCellChanged(col, row);
        t_viewMove = outer;
    }
    return true;
}

bool GridModel::leaveCancelled(int col, int row) {
    // A LeaveCell slot may move the active cell itself; that inner move is not asked about again,
    // which would otherwise recurse.
    if (m_inLeaveCell)
        return false;
    bool cancel = false;
    m_inLeaveCell = true;
    // The answer is read as soon as the emit returns, through a pointer to a local, so slots must
    // be connected directly and not queued.
    Q_EMIT LeaveCell(m_activeCol, m_activeRow, col, row, &cancel);
    m_inLeaveCell = false;
    return cancel;
}

// Records the block silently, while SelectBlock also tells the views to show it.
void GridModel::SetSelBlock(const GridBlock &block) {
    m_selBlock = block;
}

void GridModel::SelectBlock(const GridBlock &block) {
    m_selBlock = block;
    if (signalling())
        Q_EMIT selBlockChanged();
}

void GridModel::SetEditEnterAction(int action) {
    m_enterAction = action;
}

void GridModel::SetOperationMode(int mode) {
    m_operationMode = mode;
    if (signalling())
        Q_EMIT behaviourChanged();
}

void GridModel::SetReDraw(bool on) {
    if (on == m_redraw)
        return;
    if (!on) {
        if (m_views > 0) {
            // Has to run while m_redraw is still true, because flushTouched discards the pending
            // rectangle once signalling is off.
            flushTouched();
            beginResetModel();
            m_inReset = true;
        }
        m_redraw = false;
        return;
    }
    m_redraw = true;
    if (m_views > 0) {
        // A view attached while repainting was off found no reset open, so one is opened here to
        // pair with endResetModel.
        if (!m_inReset)
            beginResetModel();
        m_inReset = false;
        endResetModel();
    }
    m_inReset = false;
}

void GridModel::ShowCell(int col, int row, int position) {
    if (signalling())
        Q_EMIT showCellRequested(col, row, position);
}

// ---- Qt model interface

int GridModel::rowCount(const QModelIndex &parent) const {
    // A table has no children, so a valid parent reports none. The caption row is not part of the
    // count.
    return parent.isValid() ? 0 : MaxRows();
}

int GridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : MaxCols();
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return QVariant();
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (!validCol(col) || !validRow(row))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(col, row);
    case Qt::EditRole:
        return GetText(col, row);
    // Cells of other types return no value here, so no box is drawn for them.
    case Qt::CheckStateRole:
        if (CellType(col, row) == kCellTypeCheckBox)
            return truthy(GetText(col, row)) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole: {
        Qt::Alignment h = Qt::AlignLeft;
        switch (TypeHAlign(col, row)) {
        case 1:
            h = Qt::AlignRight;
            break;
        case 2:
            h = Qt::AlignHCenter;
            break;
        default:
            break;
        }
        Qt::Alignment v = Qt::AlignVCenter;
        switch (TypeVAlign(col, row)) {
        case 0:
            v = Qt::AlignTop;
            break;
        case 1:
            v = Qt::AlignBottom;
            break;
        default:
            break;
        }
        return QVariant::fromValue(h | v);
    }
    case Qt::BackgroundRole:
        return GridColor(BackColor(col, row));
    case Qt::ForegroundRole:
        return GridColor(ForeColor(col, row));
    case Qt::ToolTipRole: {
        const QString note = CellNote(col, row);
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    default:
        return QVariant();
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid())
        return false;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    // IsEditable refuses check boxes because they take no typed text, so ticking needs its own way
    // in. It keeps the same lock and operation mode conditions.
    if (!IsEditable(col, row) &&
        !(role == Qt::CheckStateRole && CellType(col, row) == kCellTypeCheckBox && !(m_protect && Lock(col, row)) &&
          m_operationMode != kOpReadOnly && m_operationMode != kOpSingleSelect))
        return false;
    if (role == Qt::CheckStateRole) {
        // Any state other than Checked, including a partial one, is stored as "0".
        SetTextFromUser(col, row, value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    SetTextFromUser(col, row, value.toString());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return orientation == Qt::Horizontal ? ColHeaderText(section + 1) : RowHeaderText(section + 1);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (IsEditable(col, row))
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::IsEditable(int col, int row) const {
    if (m_operationMode == kOpReadOnly || m_operationMode == kOpSingleSelect)
        return false;
    // A lock counts only while the sheet is protected. The type is tested last, so neither lifting
    // the protection nor unlocking the cell opens a button or static text for typing.
    if (m_protect && Lock(col, row))
        return false;
    switch (CellType(col, row)) {
    case kCellTypeStaticText:
    case kCellTypeButton:
    case kCellTypeCheckBox:
    case kCellTypePicture:
    case kCellTypePic:
    case kCellTypeOwnerDrawn:
        return false;
    default:
        return true;
    }
}

void GridModel::SetEditModeFromView(bool editing, int col, int row) {
    // Raises the signal only on a real change, so a view may report the same state repeatedly.
    if (m_editMode == editing)
        return;
    m_editMode = editing;
    Q_EMIT EditModeChanged(col, row, editing);
}

void GridModel::SetTextFromUser(int col, int row, const QString &text) {
    if (!validCol(col) || !validRow(row))
        return;
    const QString before = storedText(col, row);
    SetText(col, row, text);
    // Compares the stored forms, not what was typed: entering "1.50" with two decimal places over
    // a kept "1.5" changes nothing and raises no Change. SetText by itself raises no Change
    // either.
    if (storedText(col, row) == before)
        return;
    Q_EMIT Change(col, row);
    // The cell is read again after Change, so ButtonClicked reports the state that the Change
    // slots left behind.
    if (CellType(col, row) == kCellTypeCheckBox)
        Q_EMIT ButtonClicked(col, row, truthy(storedText(col, row)) ? 1 : 0);
}

void GridModel::ClickButtonFromUser(int col, int row) {
    Q_EMIT ButtonClicked(col, row, 0);
}

void GridModel::SetColWidthFromUser(int col, double width) {
    if (!validCol(col))
        return;
    // Writes the width directly and raises ColWidthChange alone; columnWidthChanged, sent for
    // widths set by the program, is not raised.
    m_cols[size_t(col)].width = std::max(0.0, width);
    Q_EMIT ColWidthChange(col);
}

// ---- Change notification

void GridModel::touch(int col, int row, int col2, int row2) {
    if (!signalling())
        return;
    if (m_dirtyCol2 < 0) {
        m_dirtyCol = col;
        m_dirtyRow = row;
        m_dirtyCol2 = col2;
        m_dirtyRow2 = row2;
    } else {
        m_dirtyCol = std::min(m_dirtyCol, col);
        m_dirtyRow = std::min(m_dirtyRow, row);
        m_dirtyCol2 = std::max(m_dirtyCol2, col2);
        m_dirtyRow2 = std::max(m_dirtyRow2, row2);
    }
    // One queued call serves all writes made before the event loop runs again, so a loop over many
    // cells costs one update.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &GridModel::flushTouched, Qt::QueuedConnection);
    }
}

void GridModel::touchAll() {
    touch(0, 0, MaxCols(), MaxRows());
}

void GridModel::flushTouched() {
    // Cleared first so that a write made by a slot during the signals below can queue another
    // flush.
    m_flushQueued = false;
    if (m_dirtyCol2 < 0)
        return;
    // The rectangle is copied, cut to the present size and marked empty before any signal goes
    // out, so changes made by slots start a new one instead of being lost.
    const int c1 = std::max(0, m_dirtyCol), r1 = std::max(0, m_dirtyRow);
    const int c2 = std::min(MaxCols(), m_dirtyCol2), r2 = std::min(MaxRows(), m_dirtyRow2);
    m_dirtyCol2 = -1;
    if (!signalling())
        return;
    // Captions are reported as headers and the rest as data, each shifted down by one. Columns 0
    // to 3 and rows 0 to 5 give horizontal sections 0 to 2, vertical sections 0 to 4 and cells
    // from row 0, column 0 to row 4, column 2.
    if (r1 == 0 && c2 >= 1)
        Q_EMIT headerDataChanged(Qt::Horizontal, std::max(1, c1) - 1, c2 - 1);
    if (c1 == 0 && r2 >= 1)
        Q_EMIT headerDataChanged(Qt::Vertical, std::max(1, r1) - 1, r2 - 1);
    if (c2 >= 1 && r2 >= 1)
        Q_EMIT dataChanged(index(std::max(1, r1) - 1, std::max(1, c1) - 1), index(r2 - 1, c2 - 1));
}

} // namespace doza
