/*
 * Configures grid cells for the screens: what type a cell has, how it formats and limits input,
 * and how it looks. The set-up methods turn an address into a block, point the grid at it through
 * a Pointing guard, choose the cell type and then write the settings that go with that type. Look
 * and protection members take the same path but resolve the address with cellOf instead of
 * setupCellOf. The guard puts BlockMode back when it goes out of scope, while the grid's Col and
 * Row stay on the cell just handled. The format properties and the width set-up pass the column
 * and row to the grid as they are.
 */
#include "grid/ClaSpread.h"

#include "platform/text/VbText.h"

// The settings of cells through the wrapper: types, formats, notes, looks and protection.
namespace doza {

namespace {

// The character whose code is the low byte of the first character (how the grid takes a separator).
QChar separatorOf(const QString &text) {
    // The text must not be empty, because its first character is read unconditionally; callers
    // test that first. A code below 256 passes unchanged, so "/" (0x2F) stays "/", while of a
    // larger code only the low byte remains: U+5E74 becomes 0x74, the letter "t".
    return QChar(ushort(text.at(0).unicode() & 0xFF));
}

} // namespace

// ---- Cell-type set-up

void ClaSpread::SetupCellTypeEdit(int lnCol, int lnRow, int nAlign, int nLength, int nSet, int nCase, bool bMultiLine) {
    // The block is worked out before the guard exists, since the guard's constructor already
    // writes the block's column and row into the grid. The setters below get the block explicitly,
    // and the guard keeps BlockMode off until the method returns.
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeEdit);
    Spd->SetTypeEditMultiLine(b, bMultiLine);
    Spd->SetTypeEditPassword(b, false);
    Spd->SetTypeEditCharCase(b, nCase);
    Spd->SetTypeEditCharSet(b, nSet);
    Spd->SetTypeMaxEditLen(b, nLength);
    Spd->SetTypeHAlign(b, nAlign);
}

void ClaSpread::SetupCellTypeEditUni(int lnCol, int lnRow, int nAlign, int nLength, int nSet, int nCase,
                                     bool bMultiLine) {
    // Differs from the plain edit set-up in one value: character set 6 is passed on as 0. Other
    // sets go through unchanged, so a set of 2 stays 2.
    SetupCellTypeEdit(lnCol, lnRow, nAlign, nLength, nSet == 6 ? 0 : nSet, nCase, bMultiLine);
}

void ClaSpread::SetupCellTypeFloat(int lnCol, int lnRow, int nAlign, const QString &szMax, const QString &szMin,
                                   int nPlaces, bool bMoney, bool bSeparator) {
    // Unlike the number set-up, this one fixes the grouping and currency characters itself,
    // whatever bMoney and bSeparator say. The two flags are stored separately, so switching one on
    // later through CellFloatMoney or CellFloatSeparator finds its character in place.
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeFloat);
    Spd->SetTypeFloatSepChar(b, u',');
    // Code 92 is the backslash, which Japanese fonts commonly draw as a yen sign.
    Spd->SetTypeFloatCurrencyChar(b, QChar(92));
    Spd->SetTypeFloatDecimalChar(b, u'.');
    Spd->SetTypeFloatDecimalPlaces(b, nPlaces);
    // The limits arrive as text and are stored as numbers; CellFloatMax and CellFloatMin turn them
    // back into text when read.
    Spd->SetTypeFloatMax(b, Val(szMax));
    Spd->SetTypeFloatMin(b, Val(szMin));
    Spd->SetTypeFloatMoney(b, bMoney);
    Spd->SetTypeFloatSeparator(b, bSeparator);
    Spd->SetTypeHAlign(b, nAlign);
}

void ClaSpread::SetupCellTypeNumber(int lnCol, int lnRow, int nAlign, const QString &szMax, const QString &szMin,
                                    int nPlaces, bool /*bMoney*/, bool bSeparator) {
    // Takes the same arguments as SetupCellTypeFloat so that a caller can switch between the two,
    // but bMoney has no effect here, and neither a grouping nor a currency character is set.
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeNumber);
    Spd->SetTypeFloatDecimalChar(b, u'.');
    Spd->SetTypeFloatDecimalPlaces(b, nPlaces);
    Spd->SetTypeFloatMax(b, Val(szMax));
    Spd->SetTypeFloatMin(b, Val(szMin));
    Spd->SetTypeFloatSeparator(b, bSeparator);
    Spd->SetTypeHAlign(b, nAlign);
}

void ClaSpread::SetupCellTypeCheck(int lnCol, int lnRow, bool bCenter, const QString &szText) {
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeCheckBox);
    Spd->SetTypeCheckCenter(b, bCenter);
    Spd->SetTypeCheckText(b, szText);
    // Each state is handled by itself: with only the ticked picture loaded, the unticked state
    // gets no picture from this call. Pictures must therefore be loaded before the cells are set
    // up, as a later load does not pass through here.
    if (!m_chkOff.isNull())
        Spd->SetTypeCheckPicture(b, false, pictureId(false));
    if (!m_chkOn.isNull())
        Spd->SetTypeCheckPicture(b, true, pictureId(true));
}

void ClaSpread::SetupCellTypeDate(int lnCol, int lnRow, int nAlign, bool bCentury, int nFormat,
                                  const QString &szSeparator) {
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeDate);
    Spd->SetTypeDateCentury(b, bCentury);
    Spd->SetTypeDateFormat(b, nFormat);
    // The limits are year, month and day without separators, so dates from 29 July 1812 to 31
    // December 2087 fall within them, whichever format or century setting is chosen.
    Spd->SetTypeDateMax(b, QStringLiteral("20871231"));
    Spd->SetTypeDateMin(b, QStringLiteral("18120729"));
    // An empty separator leaves the grid's own one in force; the test also protects separatorOf,
    // which needs at least one character.
    if (!szSeparator.isEmpty())
        Spd->SetTypeDateSeparator(b, separatorOf(szSeparator));
    Spd->SetTypeHAlign(b, nAlign);
}

void ClaSpread::SetupCellTypeTime(int lnCol, int lnRow, int nAlign, int nFormat, const QString &szSeparator) {
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeTime);
    Spd->SetTypeTime24Hour(b, nFormat);
    // As for dates, an empty text means no separator is set, and separatorOf is not called.
    if (!szSeparator.isEmpty())
        Spd->SetTypeTimeSeparator(b, separatorOf(szSeparator));
    Spd->SetTypeHAlign(b, nAlign);
}

void ClaSpread::SetupCellTypeCurrency(int lnCol, int lnRow, int nPlaces) {
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeCurrency);
    Spd->SetTypeFloatCurrencyChar(b, QChar()); // areas, distances and rates are no amounts of money
    Spd->SetTypeFloatDecimalChar(b, u'.');
    Spd->SetTypeFloatDecimalPlaces(b, nPlaces);
    // Near these bounds a double moves in steps of 0.125, so finer decimals are held only for
    // smaller values, whatever nPlaces asks for.
    Spd->SetTypeFloatMax(b, 1e15);
    Spd->SetTypeFloatMin(b, -1e15);
    Spd->SetTypeFloatMoney(b, false);
    Spd->SetTypeFloatSeparator(b, false);
    Spd->SetTypeHAlign(b, 1);
}

void ClaSpread::SetupCellTypeButton(int lnCol, int lnRow, bool /*bCenter*/, const QString &szText) {
    // The inner scope ends the guard early: the type is set with BlockMode off, then BlockMode
    // returns to the caller's setting before the caption is written. bCenter is accepted but has
    // no effect.
    const GridBlock b = setupCellOf(lnCol, lnRow);
    {
        Pointing p(Spd, b);
        Spd->SetCellType(b, kCellTypeButton);
    }
    Spd->SetTypeButtonText(b, szText);
}

void ClaSpread::SetupCellTypeComboBox(int lnCol, int lnRow, bool bEdit) {
    // Sets only the type and whether text may be typed in; the list entries have to be supplied
    // separately.
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeComboBox);
    Spd->SetTypeComboBoxEditable(b, bEdit);
}

void ClaSpread::SetupCellTypeLabel(int lnCol, int lnRow, const QString &szText, bool bWordWrap, int nHAlign,
                                   int nVAlign, bool bShadow) {
    const GridBlock b = setupCellOf(lnCol, lnRow);
    Pointing p(Spd, b);
    Spd->SetCellType(b, kCellTypeStaticText);
    Spd->SetTypeTextWordWrap(b, bWordWrap);
    Spd->SetTypeHAlign(b, nHAlign);
    Spd->SetTypeVAlign(b, nVAlign);
    // The caption is the cell's own text, so setting up a label replaces whatever text the cell
    // held.
    Spd->SetText(b, szText);
    Spd->SetTypeTextShadow(b, bShadow);
}

void ClaSpread::SetupCellMaxWidth(int lnCol, int lnRow, double dWidth) {
    requireGrid();
    // A width of -1 means "wide enough for this cell" and only ever widens: if the text needs 12,
    // a column of 10 becomes 12 and a column of 15 stays at 15. Calling it for several cells of a
    // column thus ends at the widest need. Another width is set as given, even if it is narrower.
    if (dWidth == -1) {
        const double need = Spd->MaxTextCellWidth(lnCol, lnRow);
        if (need > Spd->ColWidth(lnCol))
            Spd->SetColWidth(lnCol, need);
        return;
    }
    Spd->SetColWidth(lnCol, dWidth);
}

// ---- Cell-format properties (the address as given)

#define CLA_FORMAT_PROPERTY(Type, Name, Getter, Setter)                                                                \
    Type ClaSpread::Name(int lnCol, int lnRow) {                                                                       \
        requireGrid();                                                                                                 \
        Spd->Col = lnCol;                                                                                              \
        Spd->Row = lnRow;                                                                                              \
        return Type(Spd->Getter(lnCol, lnRow));                                                                        \
    }                                                                                                                  \
    void ClaSpread::Name(int lnCol, int lnRow, Type v) {                                                               \
        requireGrid();                                                                                                 \
        Spd->Col = lnCol;                                                                                              \
        Spd->Row = lnRow;                                                                                              \
        Spd->Setter(GridBlock(lnCol, lnRow), v);                                                                       \
    }

// Each line below produces a reader and a writer for one format setting. Both leave the grid's Col
// and Row on the given cell and, having no Pointing guard, do not touch BlockMode. The reader
// converts the grid's answer to the named type, so the qint16 members carry at most 32767.
CLA_FORMAT_PROPERTY(qint16, CellLength, TypeMaxEditLen, SetTypeMaxEditLen)
CLA_FORMAT_PROPERTY(qint16, CellCharSet, TypeEditCharSet, SetTypeEditCharSet)
CLA_FORMAT_PROPERTY(qint16, CellCharCase, TypeEditCharCase, SetTypeEditCharCase)
CLA_FORMAT_PROPERTY(bool, CellMultiLine, TypeEditMultiLine, SetTypeEditMultiLine)
CLA_FORMAT_PROPERTY(qint16, CellFloatPlaces, TypeFloatDecimalPlaces, SetTypeFloatDecimalPlaces)
CLA_FORMAT_PROPERTY(bool, CellFloatMoney, TypeFloatMoney, SetTypeFloatMoney)
CLA_FORMAT_PROPERTY(bool, CellFloatSeparator, TypeFloatSeparator, SetTypeFloatSeparator)

#undef CLA_FORMAT_PROPERTY

QString ClaSpread::CellFloatMax(int lnCol, int lnRow) {
    // Written out by hand because the value changes between text and number on the way. Unlike the
    // members generated above, this pair and the one for the minimum leave the grid's Col and Row
    // where they were.
    requireGrid();
    return CStr(Spd->TypeFloatMax(lnCol, lnRow));
}

void ClaSpread::CellFloatMax(int lnCol, int lnRow, const QString &szMax) {
    requireGrid();
    Spd->SetTypeFloatMax(GridBlock(lnCol, lnRow), Val(szMax));
}

QString ClaSpread::CellFloatMin(int lnCol, int lnRow) {
    requireGrid();
    return CStr(Spd->TypeFloatMin(lnCol, lnRow));
}

void ClaSpread::CellFloatMin(int lnCol, int lnRow, const QString &szMin) {
    requireGrid();
    Spd->SetTypeFloatMin(GridBlock(lnCol, lnRow), Val(szMin));
}

// ---- Notes

QString ClaSpread::CellNoteText(int lnCol, int lnRow) {
    // Resolves the address just as the writer below does, so a note written with the code for the
    // last row or column is read back with the same code.
    const GridBlock cell = setupCellOf(lnCol, lnRow);
    return Spd->CellNote(cell.col, cell.row);
}

void ClaSpread::CellNoteText(int lnCol, int lnRow, const QString &szNote) {
    const GridBlock cell = setupCellOf(lnCol, lnRow);
    // These two belong to the whole grid, not to the cell: setting a single note, even an empty
    // one, overwrites the tip mode and delay for the other cells too.
    Spd->TextTip = 2;
    Spd->TextTipDelay = 0;
    Spd->SetCellNote(cell, szNote);
}

// ---- Look and protection

void ClaSpread::CellLock(int lnCol, int lnRow, bool bLock) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    Spd->SetLock(cell, bLock);
}

bool ClaSpread::CellLock(int lnCol, int lnRow) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    // The value is read before the guard's destructor runs, so the lookup still happens with
    // BlockMode off. The other readers with a guard rely on the same order.
    return Spd->Lock(cell.col, cell.row);
}

long ClaSpread::CellForeColor(int lnCol, int lnRow) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    return Spd->ForeColor(cell.col, cell.row);
}

void ClaSpread::CellForeColor(int lnCol, int lnRow, long lnColor) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    // A button keeps its caption colour in a setting of its own, so for a button the cell's
    // ordinary text colour is left untouched. The cell type must be set before the colour, or the
    // colour goes to the wrong one of the two.
    if (Spd->CellType(cell.col, cell.row) == kCellTypeButton)
        Spd->SetTypeButtonTextColor(cell, lnColor);
    else
        Spd->SetForeColor(cell, lnColor);
}

long ClaSpread::CellBackColor(int lnCol, int lnRow) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    // For a button the face colour is the answer, matching what the writer below stores there.
    if (Spd->CellType(cell.col, cell.row) == kCellTypeButton)
        return Spd->TypeButtonColor(cell.col, cell.row);
    return Spd->BackColor(cell.col, cell.row);
}

void ClaSpread::CellBackColor(int lnCol, int lnRow, long lnColor) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    // The cell background is set for every type; a button gets its face colour as well, because
    // that is the one read back for it.
    Spd->SetBackColor(cell, lnColor);
    if (Spd->CellType(cell.col, cell.row) == kCellTypeButton)
        Spd->SetTypeButtonColor(cell, lnColor);
}

long ClaSpread::CellButtonColor(int lnCol, int lnRow) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    return Spd->TypeButtonColor(cell.col, cell.row);
}

void ClaSpread::CellButtonColor(int lnCol, int lnRow, long lnColor) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    // Does not ask for the cell type: both colours are written even if the cell is no button at
    // the moment.
    Spd->SetBackColor(cell, lnColor);
    Spd->SetTypeButtonColor(cell, lnColor);
}

bool ClaSpread::CellFontBold(int lnCol, int lnRow) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    // Reads by address alone, so the grid's Col, Row and BlockMode stay as they were, whereas the
    // writer below moves Col and Row.
    return Spd->FontBold(cell.col, cell.row);
}

void ClaSpread::CellFontBold(int lnCol, int lnRow, bool bBold) {
    const GridBlock cell = pointAt(lnCol, lnRow);
    Spd->SetFontBold(cell, bBold);
}

int ClaSpread::CellHAlign(int lnCol, int lnRow) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    return Spd->TypeHAlign(cell.col, cell.row);
}

void ClaSpread::CellHAlign(int lnCol, int lnRow, int nAlign) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    Spd->SetTypeHAlign(cell, nAlign);
}

int ClaSpread::CellVAlign(int lnCol, int lnRow) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    return Spd->TypeVAlign(cell.col, cell.row);
}

void ClaSpread::CellVAlign(int lnCol, int lnRow, int nAlign) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    Spd->SetTypeVAlign(cell, nAlign);
}

void ClaSpread::CellBorderColor(int lnCol, int lnRow, long lnColor) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    // Colour, type and style are properties of the grid, and ApplyCellBorder is handed only the
    // cell. The value written here stays in the grid after the call, so a later CellBorderType or
    // CellBorderStyle on another cell finds this colour still set.
    Spd->CellBorderColor = lnColor;
    Spd->ApplyCellBorder(cell);
}

void ClaSpread::CellBorderType(int lnCol, int lnRow, int nType) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    Spd->CellBorderType = nType;
    Spd->ApplyCellBorder(cell);
}

void ClaSpread::CellBorderStyle(int lnCol, int lnRow, int nStyle) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Pointing p(Spd, cell);
    Spd->CellBorderStyle = nStyle;
    Spd->ApplyCellBorder(cell);
}

} // namespace doza
