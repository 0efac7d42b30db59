/*
 * Builds a condition grid from a kind's table in layers: first the whole grid is locked grey text,
 * then each row entry in table order opens and types its own cells over that base. Later entries
 * overwrite earlier ones on the same cell, and the last column is widened only after all entries
 * are in place, because its width depends on the lists they set. The same tables yield the INI key
 * of a row, which depends on captions and on the distance to the captioned row above. Clearing
 * goes by the cell types the layout left behind, not by the table.
 */
#include "cases/conditions/ConditionRows.h"

#include <algorithm>
#include <cmath>

#include "grid/GridModel.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr long kFixedGrey = 0xE3E3E3;   // RGB 227, 227, 227 as the grid keeps colours (BGR)
constexpr long kHeadingText = 0x804000; // RGB 0, 64, 128
constexpr long kBlue = 0xFF0000;        // RGB 0, 0, 255
constexpr double kRowHeight = 12.27;

// QRgb holds red in the high byte and the grid holds blue there, so the two swap and alpha is
// dropped: 0xFFDFFFFF becomes 0xFFFFDF.
long GridColour(QRgb rgb) {
    return long(qBlue(rgb)) << 16 | long(qGreen(rgb)) << 8 | long(qRed(rgb));
}

void fixedText(GridModel &g, int col, int row, const QString &text) {
    const GridBlock b(col, row);
    g.SetCellType(b, kCellTypeStaticText);
    g.SetText(col, row, text);
    g.SetBackColor(b, kFixedGrey);
    g.SetLock(b, true);
}

void valueCell(GridModel &g, int col, int row, const CondRow &e) {
    const GridBlock b(col, row);
    g.SetLock(b, false);
    g.SetBackColor(b, 0xFFFFFF);
    switch (e.cell) {
    case CondCell::Edit:
        g.SetCellType(b, kCellTypeEdit);
        // A maxLen of 0 or less means the entry names no limit, and 20 applies.
        g.SetTypeMaxEditLen(b, e.maxLen > 0 ? e.maxLen : 20);
        break;
    case CondCell::Float:
    case CondCell::Number: {
        g.SetCellType(b, e.cell == CondCell::Float ? kCellTypeFloat : kCellTypeNumber);
        // The limit is the largest value with that many digits: 9 digits and 2 decimals give
        // 1000000000 - 0.01 = 999999999.99, and 3 digits without decimals give 999.
        const double limit = std::pow(10.0, e.digits) - std::pow(10.0, -e.decimals);
        g.SetTypeFloatDecimalPlaces(b, e.decimals);
        g.SetTypeFloatMax(b, limit);
        g.SetTypeFloatMin(b, -limit);
        g.SetTypeFloatSeparator(b, false);
        g.SetTypeHAlign(b, 1);
        break;
    }
    case CondCell::Date:
        g.SetCellType(b, kCellTypeDate);
        g.SetTypeDateCentury(b, true);
        g.SetTypeDateFormat(b, 3);
        g.SetTypeDateSeparator(b, QLatin1Char('/'));
        g.SetTypeDateMin(b, QStringLiteral("19900101"));
        g.SetTypeDateMax(b, QStringLiteral("21001231"));
        break;
    case CondCell::Combo:
        g.SetCellType(b, kCellTypeComboBox);
        g.SetTypeComboBoxList(b, e.comboItems ? QString::fromUtf16(e.comboItems) : QString());
        if (e.unitFrom)
            g.SetText(col, row, QString::fromUtf16(e.unitFrom));
        break;
    case CondCell::Static:
        // fixedText locks and greys the cell again, undoing the unlocked white set at the top.
        fixedText(g, col, row, e.unitFrom ? QString::fromUtf16(e.unitFrom) : QString());
        break;
    // layOutEntry returns on headings before it reaches this function.
    case CondCell::Heading:
        break;
    }
    if (e.flags & kCondBlue)
        g.SetForeColor(b, kBlue);
}

// The value columns an entry lays out, by its form unless it names them.
void valueColumns(const CondRow &e, int &first, int &last) {
    // An entry with colFirst but no colLast covers a single column.
    first = e.colFirst;
    last = e.colLast > 0 ? e.colLast : e.colFirst;
    if (first > 0)
        return;
    first = 2;
    switch (e.form) {
    case IniForm::NumberList:
    case IniForm::TextList:
    case IniForm::Triple:
        last = 5;
        break;
    case IniForm::Positional:
        last = 6;
        break;
    default:
        last = 2;
        break;
    }
}

void layOutEntry(GridModel &g, const ConditionKind &k, const CondRow &e) {
    const int row = e.row;
    // A null caption leaves column 1 as an earlier entry set it, while an empty string still
    // writes an empty caption.
    if (e.caption) {
        const GridBlock b(1, row);
        g.SetCellType(b, kCellTypeStaticText);
        g.SetText(1, row, QString::fromUtf16(e.caption));
        g.SetLock(b, true);
    }
    if (e.cell == CondCell::Heading) {
        const GridBlock b(1, row, k.cols, row);
        g.SetCellType(GridBlock(2, row, k.cols, row), kCellTypeStaticText);
        g.SetLock(b, true);
        g.SetBackColor(b, GridColour(k.headingColour));
        g.SetForeColor(b, kHeadingText);
        return;
    }
    // A range naming no columns takes two value cells, 2 and 4, each followed by its unit text in
    // 3 and 5. One that sets colFirst is laid out like any other entry below.
    if (e.form == IniForm::Range && e.colFirst == 0) {
        valueCell(g, 2, row, e);
        valueCell(g, 4, row, e);
        fixedText(g, 3, row, e.unitFrom ? QString::fromUtf16(e.unitFrom) : QString());
        fixedText(g, 5, row, e.unitTo ? QString::fromUtf16(e.unitTo) : QString());
        return;
    }
    int first = 0, last = 0;
    valueColumns(e, first, last);
    for (int c = first; c <= std::min(last, k.cols); ++c)
        valueCell(g, c, row, e);
}

// Static text is left out, so clearing keeps the unit words and dashes between the value cells.
bool isConditionCellType(int type) {
    return type == kCellTypeDate || type == kCellTypeEdit || type == kCellTypeComboBox || IsNumericCellType(type);
}

// Column 6 stays narrow, but a choice it offers (the party rows' "を含まない") must show whole: its widest item
// in Shift-JIS bytes (a character width each) and two for the drop-down arrow.
void widenLastColumnToItsChoices(GridModel &g, const ConditionKind &k) {
    if (k.cols < 6)
        return;
    double width = g.ColWidth(6);
    for (int r = 1; r <= k.rows; ++r) {
        if (g.CellType(6, r) != kCellTypeComboBox)
            continue;
        // "を含まない" is five double-byte characters, so 10 + 2 = 12, well over the starting width of
        // 4. The column never gets narrower here.
        for (const QString &item : g.TypeComboBoxList(6, r).split(QLatin1Char('\t')))
            width = std::max(width, double(Cp932ByteLength(item) + 2));
    }
    g.SetColWidth(6, width);
}

} // namespace

void LayOutKindGrid(GridModel &g, const ConditionKind &k) {
    // The former redraw state is put back at the end, so a caller that had drawing switched off
    // keeps it off.
    const bool redraw = g.ReDraw();
    g.SetReDraw(false);
    g.SetMaxRows(0);
    g.SetMaxCols(0);
    g.SetMaxCols(k.cols);
    g.SetMaxRows(k.rows);
    g.SetText(1, 0, QString::fromUtf16(k.title));
    g.SetColWidth(1, 20);
    for (int c = 2; c <= std::min(5, k.cols); ++c)
        g.SetColWidth(c, 14);
    // Everything starts as fixed: empty captions, grey value columns and the narrow column 6.
    if (k.rows > 0) {
        g.SetCellType(GridBlock(1, 1, k.cols, k.rows), kCellTypeStaticText);
        g.SetLock(GridBlock(1, 1, k.cols, k.rows), true);
        g.SetBackColor(GridBlock(2, 1, k.cols, k.rows), kFixedGrey);
    }
    if (k.cols >= 6)
        g.SetColWidth(6, 4);
    // Table order matters: a party row first gets edit cells in columns 2 to 6, then its second
    // entry turns column 6 into a combo. Entries outside the grid's rows are skipped.
    for (const CondRow &e : k.rows_)
        if (e.row >= 1 && e.row <= k.rows)
            layOutEntry(g, k, e);
    widenLastColumnToItsChoices(g, k);
    for (int r = 1; r <= k.rows; ++r)
        g.SetRowHeight(r, kRowHeight);
    for (int r : k.hiddenRows)
        g.SetRowHidden(r, true);
    g.SetColsFrozen(1);
    g.SetActiveCell(2, 1);
    g.SetReDraw(redraw);
}

// The key must stay the same between saving and restoring, so changing a caption also changes
// where the row's value is looked up.
QString ConditionIniKey(const ConditionKind &k, int row) {
    const CondRow *own = nullptr;
    for (const CondRow &e : k.rows_) {
        if (e.row == row && (e.caption || e.iniKey)) {
            own = &e;
            break;
        }
    }
    if (own && own->iniKey)
        return QString::fromUtf16(own->iniKey);
    if (own && !Trim(QString::fromUtf16(own->caption)).isEmpty())
        return Trim(QString::fromUtf16(own->caption));
    // A row without caption continues the captioned row above it.
    for (int r = row - 1; r >= 1; --r) {
        // Row 11 of the rental grid has an empty caption, and row 10 is "階層", so the key is "階層" +
        // (11 - 10 + 1) = "階層2"; row 12 gives "階層3".
        for (const CondRow &e : k.rows_) {
            if (e.row == r && e.caption && !Trim(QString::fromUtf16(e.caption)).isEmpty())
                return Trim(QString::fromUtf16(e.caption)) + QString::number(row - r + 1);
        }
    }
    return QString();
}

// The range is clipped to the grid and never reaches the header row. Combo cells are emptied too
// and do not go back to their default text.
void ClearConditionCells(GridModel &g, int firstRow, int lastRow) {
    const int lastCol = std::min(6, g.MaxCols());
    for (int r = std::max(1, firstRow); r <= std::min(lastRow, g.MaxRows()); ++r)
        for (int c = 2; c <= lastCol; ++c)
            if (isConditionCellType(g.CellType(c, r)))
                g.SetText(c, r, QString());
}

} // namespace doza
