/*
 * Puts a VB-style interface over a GridModel that is held by pointer: StartObject binds it,
 * EndObject lets it go, and a call that needs a grid in between ends in a ClaSpreadError when
 * there is none. Column and row arguments may be sentinels, which are turned into real positions
 * before the grid is asked. Reading and writing a value goes by the type of the cell, and row
 * moves, tick toggling and zero blanking are built on that same pair of CellValue methods. The
 * numbers attached to combo entries live in this object and not in the grid, so binding another
 * grid does not clear them.
 */
#include "grid/ClaSpread.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "grid/GridPictures.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// CStr of a double, taking the quick shortest form when it has 15 digits or fewer (then both agree).
QString numberText(double d) {
    const double a = std::fabs(d);
    // Whole numbers below 1e15 fit a qint64 exactly, so the cast loses nothing, and -0.0 comes out
    // as "0". NaN fails this test and the next one and ends in CStr.
    if (a < 1e15 && d == std::trunc(d))
        return QString::number(qint64(d));
    if (a >= 1e-4 && a < 1e15) {
        const QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
        qsizetype digits = 0;
        for (QChar ch : s) {
            if (ch == u'e')
                return CStr(d);
            if (ch.isDigit())
                ++digits;
        }
        // The count includes leading zeros, so it can only err towards the slower CStr. 0.1 gives
        // "0.1" and is returned here; 0.1 + 0.2 has the shortest form 0.30000000000000004 and goes
        // to CStr, which does the rounding.
        if (digits <= 15)
            return s;
    }
    return CStr(d);
}

// A variant as VB's CStr writes it.
QString variantText(const QVariant &v) {
    // Null and invalid variants turn into empty text, so writing one to a text cell empties it.
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    default:
        return v.toString();
    }
}

// Whether the value is the number 0 (as VB compares a variant with 0).
bool isZero(const QVariant &v) {
    // A null or empty value is not zero here. CellValue0 depends on this to tell "nothing" from 0.
    if (!v.isValid() || v.isNull())
        return false;
    // Text counts when it reads as a number after trimming: " 0.00 " is zero, while "abc" and ""
    // are not, because the conversion fails.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok && d == 0;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d == 0;
}

bool isNumericZeroType(int type) {
    return type == kCellTypeFloat || type == kCellTypeInteger || type == kCellTypeNumber || type == kCellTypePercent;
}

} // namespace

ClaSpread::ClaSpread() = default;

// The grid itself is not deleted; only the pointer to it is dropped.
ClaSpread::~ClaSpread() {
    EndObject();
    m_itemData.clear();
}

// The base class gets the text as UTF-8 for what(), while the QString is kept unchanged beside the
// error number.
ClaSpreadError::ClaSpreadError(long number, const QString &description)
    : std::runtime_error(description.toStdString()), number(number), description(description) {}

// Must run before resolveCol, resolveRow or any other use of Spd, since those dereference the
// pointer without a test of their own.
void ClaSpread::requireGrid() const {
    if (!Spd)
        throw ClaSpreadError(kErrNoObject,
                             QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。"));
}

// Anything that is neither the active nor the last sentinel passes through unchanged, including
// kGridAll, which CheckALL relies on to reach a whole column with one write. There is no range
// check.
int ClaSpread::resolveCol(int col) const {
    if (col == kGridActive)
        return Spd->ActiveCol();
    if (col == kGridLast)
        return Spd->MaxCols();
    return col;
}

int ClaSpread::resolveRow(int row) const {
    if (row == kGridActive)
        return Spd->ActiveRow();
    if (row == kGridLast)
        return Spd->MaxRows();
    return row;
}

GridBlock ClaSpread::cellOf(int lnCol, int lnRow) const {
    requireGrid();
    return GridBlock(resolveCol(lnCol), resolveRow(lnRow));
}

// Besides resolving the cell, this leaves the grid's Col and Row on it. Reading a value through
// CellValue or CellText therefore changes that state too, though not the active cell.
GridBlock ClaSpread::pointAt(int lnCol, int lnRow) {
    const GridBlock cell = cellOf(lnCol, lnRow);
    Spd->Col = cell.col;
    Spd->Row = cell.row;
    return cell;
}

// Only the "last" sentinel is replaced here; kGridActive stays as passed, unlike in cellOf.
GridBlock ClaSpread::setupCellOf(int lnCol, int lnRow) const {
    requireGrid();
    return GridBlock(lnCol == kGridLast ? Spd->MaxCols() : lnCol, lnRow == kGridLast ? Spd->MaxRows() : lnRow);
}

// ---- Binding

void ClaSpread::StartObject(GridModel *obSheet) {
    Spd = obSheet;
    m_hiddenActive = false;
    // Picture ids are handed out by a grid, so ids from the previous one mean nothing in the new
    // one. -1 makes pictureId register the pictures again when they are next needed.
    m_chkOnId = m_chkOffId = -1;
    LoadChkPicture(QStringLiteral("BMP_CHECK_ON"), QStringLiteral("BMP_CHECK_OFF"), true);
    m_checkSpd = true;
}

// The loaded tick images and the combo item data stay; only what belongs to the bound grid is
// reset.
void ClaSpread::EndObject() {
    Spd = nullptr;
    m_hiddenActive = false;
    m_chkOnId = m_chkOffId = -1;
}

// Each image is stored only once it has loaded, and its id is reset with it so that pictureId does
// not go on returning the old picture. If the first load fails, both old pictures stay. If only
// the second fails, the ticked picture is already the new one and the result is still false.
bool ClaSpread::LoadChkPicture(const QString &szOnPathOrResName, const QString &szOffPathOrResName, bool bLoadRes) {
    auto load = [&](const QString &name) { return bLoadRes ? LoadBitmapResource(name) : QImage(ResolvePath(name)); };
    const QImage on = load(szOnPathOrResName);
    if (on.isNull())
        return false;
    m_chkOn = on;
    m_chkOnId = -1;
    const QImage off = load(szOffPathOrResName);
    if (off.isNull())
        return false;
    m_chkOff = off;
    m_chkOffId = -1;
    return true;
}

void ClaSpread::ClearChkPicture() {
    m_chkOn = QImage();
    m_chkOff = QImage();
    m_chkOnId = m_chkOffId = -1;
}

// Registers the picture with the grid on first use and remembers the id; the reference makes the
// assignment land in the matching member. A grid must be bound, as this does not check.
int ClaSpread::pictureId(bool ticked) {
    int &id = ticked ? m_chkOnId : m_chkOffId;
    if (id < 0)
        id = Spd->AddPicture(ticked ? m_chkOn : m_chkOff);
    return id;
}

// ---- Values

QVariant ClaSpread::CellValue(int lnCol, int lnRow) {
    const GridBlock cell = pointAt(lnCol, lnRow);
    const int col = cell.col, row = cell.row;
    switch (Spd->CellType(col, row)) {
    case kCellTypeCheckBox: {
        const QString v = Spd->Value(col, row);
        // A check box that was never set reads as "0", so callers can compare with "0" and "1"
        // alone. The toggle in CheckALL needs this.
        return v.isEmpty() ? QStringLiteral("0") : v;
    }
    case kCellTypeButton:
        return Spd->TypeButtonText(col, row);
    case kCellTypeDate:
        return Spd->Value(col, row);
    case kCellTypeNumber:
        // Number cells come back as a double, so an empty one reads as 0 and not as empty text.
        return Val(Spd->Value(col, row));
    default:
        return Spd->GetText(col, row);
    }
}

// The write counterpart: the value becomes text first, then the cell type decides which grid
// setter takes it and whether date or time separators have to be put in.
void ClaSpread::CellValue(int lnCol, int lnRow, const QVariant &vValue) {
    const GridBlock cell = pointAt(lnCol, lnRow);
    const int col = cell.col, row = cell.row;
    const int type = Spd->CellType(col, row);
    QString text = variantText(vValue);
    switch (type) {
    case kCellTypeCheckBox:
        Spd->SetValue(cell, text);
        return;
    case kCellTypeButton:
        Spd->SetTypeButtonText(cell, text);
        return;
    case kCellTypeDate: {
        const QChar s = Spd->TypeDateSeparator(col, row);
        // Only text without the separator is cut up, so an already formatted date passes as it is.
        // Empty text is left out because it would otherwise become bare separators.
        if (!text.contains(s) && !text.isEmpty()) {
            const int format = Spd->TypeDateFormat(col, row);
            // With the century the year takes four characters, except in format 5, which is always
            // two and two. With "/" as separator, format 3 turns "20240315" into "2024/03/15",
            // format 4 turns "202403" into "2024/03", and format 5 turns "0315" into "03/15". A
            // format other than these is written without separators.
            if (Spd->TypeDateCentury(col, row)) {
                if (format == 3)
                    text = text.mid(0, 4) + s + text.mid(4, 2) + s + text.mid(6, 2);
                else if (format == 4)
                    text = text.mid(0, 4) + s + text.mid(4, 2);
                else if (format == 5)
                    text = text.mid(0, 2) + s + text.mid(2, 2);
            } else {
                // Without the century each part is two characters: "240315" becomes "24/03/15" in
                // format 3.
                if (format == 3)
                    text = text.mid(0, 2) + s + text.mid(2, 2) + s + text.mid(4, 2);
                else if (format == 4 || format == 5)
                    text = text.mid(0, 2) + s + text.mid(2, 2);
            }
        }
        Spd->SetText(cell, text);
        return;
    }
    case kCellTypeTime: {
        const QChar s = Spd->TypeTimeSeparator(col, row);
        // "0930" becomes "09:30" when the separator is a colon. Only the first four characters are
        // used, so anything after them is dropped.
        if (!text.contains(s) && !text.isEmpty())
            text = text.mid(0, 2) + s + text.mid(2, 2);
        Spd->SetText(cell, text);
        return;
    }
    default:
        Spd->SetText(cell, text);
        return;
    }
}

// Gives the text as the grid displays it, whatever the cell type, where CellValue gives the value
// behind it.
QVariant ClaSpread::CellText(int lnCol, int lnRow) {
    const GridBlock cell = pointAt(lnCol, lnRow);
    return Spd->DisplayText(cell.col, cell.row);
}

// Writes straight to the cell's text: no date or time separators are added and check boxes and
// buttons get no special treatment, unlike in CellValue.
void ClaSpread::CellText(int lnCol, int lnRow, const QVariant &vText) {
    const GridBlock cell = pointAt(lnCol, lnRow);
    Spd->SetText(cell, variantText(vText));
}

// Dates come back without slashes, "2024/03/15" as "20240315", which is the form the CellValue
// setter can split again. Other types are the same as CellValue.
QVariant ClaSpread::CellValueEx(int lnCol, int lnRow) {
    requireGrid();
    const int row = resolveRow(lnRow);
    if (Spd->CellType(lnCol, row) == kCellTypeDate)
        return CellValue(lnCol, row).toString().remove(u'/');
    return CellValue(lnCol, row);
}

// Pairs with the setter below: a zero is stored as an empty numeric cell, and an empty numeric
// cell is read back as 0.0. Other cell types keep their empty text.
QVariant ClaSpread::CellValue0(int lnCol, int lnRow) {
    requireGrid();
    const int row = resolveRow(lnRow);
    const QVariant v = CellValue(lnCol, row);
    if (isNumericZeroType(Spd->CellType(lnCol, row)) && v.toString().isEmpty())
        return 0.0;
    return v;
}

void ClaSpread::CellValue0(int lnCol, int lnRow, const QVariant &vValue) {
    requireGrid();
    const int row = resolveRow(lnRow);
    // Both tests are needed: a zero in a text cell is real content and must be written as it
    // stands.
    if (isNumericZeroType(Spd->CellType(lnCol, row)) && isZero(vValue)) {
        CellValue(lnCol, row, QString());
        return;
    }
    CellValue(lnCol, row, vValue);
}

qint16 ClaSpread::CellType(int lnCol, int lnRow) {
    requireGrid();
    const int row = resolveRow(lnRow);
    Spd->Col = lnCol;
    Spd->Row = row;
    return qint16(Spd->CellType(lnCol, row));
}

// ---- Combo boxes

QString ClaSpread::CellCboData(int lnCol, int lnRow) {
    requireGrid();
    return Spd->TypeComboBoxList(resolveCol(lnCol), resolveRow(lnRow));
}

void ClaSpread::CellCboData(int lnCol, int lnRow, const QString &szList) {
    requireGrid();
    Spd->SetTypeComboBoxList(GridBlock(resolveCol(lnCol), resolveRow(lnRow)), szList);
}

int ClaSpread::CellCboSelIndex(int lnCol, int lnRow) {
    requireGrid();
    return Spd->ComboSelIndex(resolveCol(lnCol), resolveRow(lnRow));
}

void ClaSpread::CellCboSelIndex(int lnCol, int lnRow, int lnIndex) {
    requireGrid();
    Spd->SetComboSelIndex(GridBlock(resolveCol(lnCol), resolveRow(lnRow)), lnIndex);
}

// An index of -2 stands for the current selection. With nothing selected, or an index past the end
// of the list, the result is an empty string and not an error.
QString ClaSpread::CellCboSelValue(int lnCol, int lnRow, int lnListIndex) {
    requireGrid();
    const int col = resolveCol(lnCol);
    const int row = resolveRow(lnRow);
    int index = lnListIndex;
    if (index == -2)
        index = Spd->ComboSelIndex(col, row);
    const QStringList items = Spd->ComboItems(col, row);
    if (index < 0 || index >= items.size())
        return QString();
    return items.at(index);
}

void ClaSpread::CellCboSelValue(int lnCol, int lnRow, int /*lnListIndex*/, const QString &szText) {
    requireGrid();
    const int col = resolveCol(lnCol);
    const int row = resolveRow(lnRow);
    const GridBlock cell(col, row);
    // Clearing the selection first means that text which is not in the list leaves nothing
    // selected, where otherwise the old choice would stay. The search is exact and case-sensitive,
    // and the first match is taken.
    Spd->SetComboSelIndex(cell, -1);
    const int index = int(Spd->ComboItems(col, row).indexOf(szText));
    if (index >= 0)
        Spd->SetComboSelIndex(cell, index);
}

ClaSpread::ItemData *ClaSpread::findItemData(int col, int keyRow) {
    for (ItemData &e : m_itemData)
        if (e.col == col && e.row == keyRow)
            return &e;
    return nullptr;
}

// Any negative row is stored under row 0, which serves as the entry for the whole column when a
// cell has none of its own. The column is stored as passed, with no sentinel resolved. No grid has
// to be bound for this.
void ClaSpread::CellCboItemData(int lnCol, int lnRow, int lnListIndex, qint32 lnValue) {
    if (lnListIndex < 0)
        return;
    const int keyRow = lnRow < 0 ? 0 : lnRow;
    ItemData *e = findItemData(lnCol, keyRow);
    if (!e) {
        m_itemData.push_back({lnCol, keyRow, {}, -1});
        e = &m_itemData.back();
    }
    // Positions skipped over are filled with 0: setting index 2 to 7 in a new entry gives 0, 0, 7.
    if (e->values.size() <= size_t(lnListIndex))
        e->values.resize(size_t(lnListIndex) + 1, 0);
    e->values[size_t(lnListIndex)] = lnValue;
    e->maxIndex = std::max(e->maxIndex, lnListIndex);
}

// The cell's own entry is taken first, then the column's entry under row 0. Having neither is an
// error, while an index outside the stored values simply gives 0. An entry emptied by
// CboItemDataRemove still exists, so it gives 0 and does not fall back to the column.
qint32 ClaSpread::CellCboItemData(int lnCol, int lnRow, int lnListIndex) {
    const int keyRow = lnRow < 0 ? 0 : lnRow;
    ItemData *e = findItemData(lnCol, keyRow);
    if (!e)
        e = findItemData(lnCol, 0);
    if (!e)
        throw ClaSpreadError(kErrSubscript, QStringLiteral("インデックスが有効範囲にありません。"));
    int index = lnListIndex;
    if (index == -2) {
        requireGrid();
        index = Spd->ComboSelIndex(resolveCol(lnCol), resolveRow(lnRow));
    }
    if (index < 0 || size_t(index) >= e->values.size())
        return 0;
    return e->values[size_t(index)];
}

// Selects the list entry whose attached number matches, looking in the cell's own entry and then
// in the column's. Here an emptied or non-matching own entry does fall back. With no match the
// index stays -1 and the selection is set to that. Filled gaps count as matches for 0: in 0, 0, 7
// a search for 0 selects index 1.
void ClaSpread::SelCbo4ItemData(int lnCol, int lnRow, qint32 lnItemData) {
    requireGrid();
    const int keyRow = lnRow < 0 ? 0 : lnRow;
    auto lookIn = [&](ItemData *e) {
        int found = -1;
        if (e)
            for (int i = 0; i <= e->maxIndex && size_t(i) < e->values.size(); ++i)
                if (e->values[size_t(i)] == lnItemData)
                    found = i; // the highest matching index wins
        return found;
    };
    int index = lookIn(findItemData(lnCol, keyRow));
    if (index < 0)
        index = lookIn(findItemData(lnCol, 0));
    Spd->SetComboSelIndex(GridBlock(resolveCol(lnCol), resolveRow(lnRow)), index);
}

// Empties the entry but keeps it in the list, which the CellCboItemData getter notices;
// CboItemDataClear drops the entries themselves.
void ClaSpread::CboItemDataRemove(int lnCol, int lnRow) {
    if (ItemData *e = findItemData(lnCol, lnRow < 0 ? 0 : lnRow)) {
        e->values.clear();
        e->maxIndex = -1;
    }
}

void ClaSpread::CboItemDataClear() {
    m_itemData.clear();
}

// ---- Rows and columns

void ClaSpread::InsertRow(int lnRow, int nMode) {
    requireGrid();
    // The count grows before the row is resolved, so kGridLast means the newly added row: in a
    // grid of 10 rows the insert happens at row 11. In any other mode the row count is not changed
    // here.
    if (nMode == 1)
        Spd->SetMaxRows(Spd->MaxRows() + 1);
    const int row = resolveRow(lnRow);
    Spd->Row = row;
    Spd->InsertRows(row, 1);
}

void ClaSpread::DeleteRow(int lnRow, int nMode) {
    requireGrid();
    if (Spd->MaxRows() == 0)
        return;
    const int row = resolveRow(lnRow);
    // A row outside the grid deletes nothing, so the count stays as it is.
    if (row < 1 || row > Spd->MaxRows())
        return;
    Spd->Row = row;
    Spd->DeleteRows(row, 1);
    // The count shrinks only after the delete, so kGridLast above still named the existing last
    // row.
    if (nMode == 1)
        Spd->SetMaxRows(Spd->MaxRows() - 1);
}

void ClaSpread::InsertCol(int lnCol, int nMode) {
    requireGrid();
    if (nMode == 1)
        Spd->SetMaxCols(Spd->MaxCols() + 1);
    const int col = resolveCol(lnCol);
    Spd->Col = col;
    Spd->InsertCols(col, 1);
}

void ClaSpread::DeleteCol(int lnCol, int nMode) {
    requireGrid();
    if (Spd->MaxCols() == 0)
        return;
    const int col = resolveCol(lnCol);
    // A column outside the grid must leave the count alone too, or mode 1 would take away a column
    // that was not deleted.
    if (col < 1 || col > Spd->MaxCols())
        return;
    Spd->Col = col;
    Spd->DeleteCols(col, 1);
    if (nMode == 1)
        Spd->SetMaxCols(Spd->MaxCols() - 1);
}

long ClaSpread::ColWidth(int lnCol) {
    requireGrid();
    // Under the default rounding mode halves go to the even number, as in VB: 8.5 gives 8 and 9.5
    // gives 10. The setter passes fractions on unrounded.
    return long(std::nearbyint(Spd->ColWidth(resolveCol(lnCol))));
}

void ClaSpread::ColWidth(int lnCol, double lnWidth) {
    requireGrid();
    Spd->SetColWidth(resolveCol(lnCol), lnWidth);
}

long ClaSpread::RowHeight(int lnRow) {
    requireGrid();
    return long(std::nearbyint(Spd->RowHeight(resolveRow(lnRow))));
}

void ClaSpread::RowHeight(int lnRow, double lnHeight) {
    requireGrid();
    Spd->SetRowHeight(resolveRow(lnRow), lnHeight);
}

// ---- Active cell

void ClaSpread::MoveActiveCell(int lnCol, int lnRow) {
    const GridBlock cell = pointAt(lnCol, lnRow);
    Spd->SetActiveCell(cell.col, cell.row);
}

void ClaSpread::MoveActiveCol(int lnCol) {
    requireGrid();
    MoveActiveCell(resolveCol(lnCol), Spd->ActiveRow());
}

void ClaSpread::MoveActiveRow(int lnRow) {
    requireGrid();
    MoveActiveCell(Spd->ActiveCol(), resolveRow(lnRow));
}

// Walks on from the active cell, left to right and then down, to the next unlocked edit or number
// cell in a row that is shown. Other cell types are passed over, and there is no wrap from the
// last row to the first.
void ClaSpread::NextFocus() {
    requireGrid();
    const int maxCol = Spd->MaxCols();
    const int maxRow = Spd->MaxRows();
    int col = Spd->ActiveCol();
    int row = Spd->ActiveRow();
    while (true) {
        ++col;
        if (col > maxCol) {
            col = 1;
            ++row;
        }
        if (row > maxRow || maxCol < 1)
            return; // the last cell reached: the active cell stays
        const int type = Spd->CellType(col, row);
        if ((type == kCellTypeEdit || type == kCellTypeNumber) && !Spd->Lock(col, row) && !Spd->RowHidden(row)) {
            Spd->SetActiveCell(col, row);
            return;
        }
    }
}

// Works out where the cursor would go and reports it without moving anything. The outputs start as
// the given cell, so an unknown direction or a walk that finds nothing leaves them there. A
// nEditEnterCursor of -1 takes the grid's own setting.
void ClaSpread::GetNextColRow(int lnCol, int lnRow, int &lnNewCol, int &lnNewRow, bool bCellLock,
                              int nEditEnterCursor) {
    lnNewCol = lnCol;
    lnNewRow = lnRow;
    requireGrid();
    const int direction = nEditEnterCursor == -1 ? Spd->EditEnterAction() : nEditEnterCursor;
    const int maxCol = Spd->MaxCols();
    const int maxRow = Spd->MaxRows();
    auto passes = [&](int c, int r) {
        return !Spd->Lock(c, r) && Spd->CellType(c, r) != kCellTypeStaticText && !CellHidden(c, r);
    };
    // One step along a row or a column: the next cell that takes input, or simply the next cell when locks do
    // not count. Nothing moves at the edge.
    const auto walk = [&](bool alongRows, int delta, int &out) {
        const int from = alongRows ? lnRow : lnCol;
        const int last = alongRows ? maxRow : maxCol;
        // The end test depends on the direction: going back stops at 1, going forward at the last
        // row or column. From row 3 upwards with row 2 locked, the result is row 1.
        for (int i = from + delta; delta < 0 ? i >= 1 : i <= last; i += delta) {
            if (!bCellLock || (alongRows ? passes(lnCol, i) : passes(i, lnRow))) {
                out = i;
                return;
            }
        }
    };
    switch (direction) {
    case kEnterUp:
        walk(true, -1, lnNewRow);
        return;
    case kEnterDown:
        walk(true, 1, lnNewRow);
        return;
    case kEnterLeft:
        walk(false, -1, lnNewCol);
        return;
    case kEnterRight:
        walk(false, 1, lnNewCol);
        return;
    case kEnterNext: {
        if (lnCol >= maxCol && lnRow >= maxRow)
            return;
        if (!bCellLock) {
            lnNewCol = lnCol + 1;
            return;
        }
        for (int r = lnRow; r <= maxRow; ++r) {
            // Only the starting row begins to the right of the given cell; the rows below are
            // searched from column 1.
            for (int c = (r == lnRow ? lnCol + 1 : 1); c <= maxCol; ++c) {
                if (passes(c, r)) {
                    lnNewCol = c;
                    lnNewRow = r;
                    return;
                }
            }
        }
        lnNewRow = maxRow;
        return;
    }
    default:
        return;
    }
}

// ---- Hidden columns and rows

bool ClaSpread::CellHidden(int lnCol, int lnRow) {
    requireGrid();
    const int col = lnCol == kGridActive ? Spd->ActiveCol() : lnCol;
    const int row = lnRow == kGridActive ? Spd->ActiveRow() : lnRow;
    bool hidden = false;
    if (col != kGridLeave)
        hidden = Spd->ColHidden(col);
    if (row != kGridLeave)
        hidden = Spd->RowHidden(row);
    return hidden;
}

// Passing kGridLeave for one direction leaves it untouched, and a row of kGridAll hides or shows
// just the column. Columns and rows are handled one after the other, each with its own move of the
// active cell.
void ClaSpread::CellHidden(int lnCol, int lnRow, bool bHidden) {
    requireGrid();
    const int col = lnCol == kGridActive ? Spd->ActiveCol() : lnCol;
    const int row = lnRow == kGridActive ? Spd->ActiveRow() : lnRow;
    if (col != kGridLeave) {
        Spd->SetColHidden(col, bHidden);
        if (m_hiddenActive && bHidden)
            moveActiveOffHidden(col, row, true);
    }
    if (row != kGridLeave && row != kGridAll) {
        Spd->SetRowHidden(row, bHidden);
        if (m_hiddenActive && bHidden)
            moveActiveOffHidden(col, row, false);
    }
}

// Has to be called after the hidden flag is set, or the loop would find the column or row being
// hidden still shown and stop on it. With columns 4 and 5 of 5 hidden, the active cell goes to
// column 3 and keeps its row.
void ClaSpread::moveActiveOffHidden(int col, int row, bool column) {
    const int last = column ? Spd->MaxCols() : Spd->MaxRows();
    const auto hidden = [&](int i) { return column ? Spd->ColHidden(i) : Spd->RowHidden(i); };
    const auto moveTo = [&](int i) {
        if (column)
            Spd->SetActiveCell(i, Spd->ActiveRow());
        else
            Spd->SetActiveCell(Spd->ActiveCol(), i);
    };
    // The first shown one from there on, else the last shown one before.
    for (int i = column ? col : row; i <= last; ++i)
        if (!hidden(i)) {
            moveTo(i);
            return;
        }
    for (int i = last; i >= 0; --i)
        if (!hidden(i)) {
            moveTo(i);
            return;
        }
}

// ---- Data moves, spans and ticks

void ClaSpread::MoveColData(int lnDstCol, int lnSrcCol, int nMode) {
    requireGrid();
    if (Spd->MaxCols() == 0)
        return;
    InsertCol(lnDstCol, 1);
    // Positions are resolved after the insert, and a source at or behind the gap has moved by one.
    // Moving column 5 to 2 inserts at 2, copies from 6 and then deletes 6.
    const int dst = resolveCol(lnDstCol);
    int src = resolveCol(lnSrcCol);
    if (dst < src)
        ++src;
    Spd->CopyRange(GridBlock(src, kGridAll, src, kGridAll), dst, 1);
    // Mode 0 is a move; in any other mode the source stays, so the grid ends up one column wider.
    if (nMode == 0)
        DeleteCol(src, 1);
}

// Opens an empty row at the target and returns where the source row is afterwards: for target 2
// and source 5 it returns 6, for target 5 and source 2 it stays 2. The target comes back through
// dst with sentinels resolved.
int ClaSpread::insertRowFor(int lnDstRow, int lnSrcRow, int &dst) {
    InsertRow(lnDstRow, 1);
    dst = resolveRow(lnDstRow);
    const int src = resolveRow(lnSrcRow);
    return dst < src ? src + 1 : src;
}

// Carries the value and the two colours, and nothing else such as locks or row height. Each value
// is read by the source cell's type and written by the target cell's type.
void ClaSpread::copyRowCells(int dst, int src) {
    for (int c = 1; c <= Spd->MaxCols(); ++c) {
        CellValue(c, dst, CellValue(c, src));
        CellForeColor(c, dst, CellForeColor(c, src));
        CellBackColor(c, dst, CellBackColor(c, src));
    }
}

void ClaSpread::MoveRowData(int lnDstRow, int lnSrcRow, int nMode) {
    requireGrid();
    if (Spd->MaxRows() == 0)
        return;
    int dst = 0;
    const int src = insertRowFor(lnDstRow, lnSrcRow, dst);
    copyRowCells(dst, src);
    if (nMode == 0)
        DeleteRow(src, 1);
}

// Overwrites the target column in place, with no insert, so the column count stays the same. The
// range starts at row 0, while width, locks, alignment and colours are set separately afterwards,
// the cell settings from row 1 on.
void ClaSpread::CopyColData(int lnDstCol, int lnSrcCol) {
    requireGrid();
    if (Spd->MaxCols() == 0)
        return;
    const int dst = resolveCol(lnDstCol);
    const int src = resolveCol(lnSrcCol);
    const int last = Spd->MaxRows();
    Spd->CopyRange(GridBlock(src, 0, src, last), dst, 0);
    Spd->SetColWidth(dst, Spd->ColWidth(src));
    for (int r = 1; r <= last; ++r) {
        const GridBlock d(dst, r);
        Spd->SetLock(d, Spd->Lock(src, r));
        Spd->SetTypeHAlign(d, Spd->TypeHAlign(src, r));
        Spd->SetForeColor(d, Spd->ForeColor(src, r));
        Spd->SetBackColor(d, Spd->BackColor(src, r));
    }
}

void ClaSpread::ChangeRowData(int lnDstRow, int lnSrcRow) {
    requireGrid();
    if (Spd->MaxRows() == 0)
        return;
    // Swapping a row with itself has to stop here, because the insert below would push the row
    // away from the position taken as its source.
    if (resolveRow(lnDstRow) == resolveRow(lnSrcRow))
        return;
    int dst = 0;
    const int src = insertRowFor(lnDstRow, lnSrcRow, dst);
    // The inserted row is the spare place for the swap. For rows 2 and 5, the insert puts the old
    // row 2 at 3 and the old row 5 at 6; 6 is copied to 2, then 3 to 6, and deleting row 3 brings
    // the rest back up, with the two contents exchanged.
    copyRowCells(dst, src);
    copyRowCells(src, dst + 1);
    DeleteRow(dst + 1, 1);
}

void ClaSpread::AddCellSpan(int lnStartCol, int lnStartRow, int lnColCnt, int lnRowCnt) {
    requireGrid();
    const int type = Spd->CellType(lnStartCol, lnStartRow);
    // Before merging, the other cells of an edit or float span get the type settings of the top
    // left cell. Spans that start on another type are merged without this.
    if (type == kCellTypeEdit || type == kCellTypeFloat) {
        const int align = Spd->TypeHAlign(lnStartCol, lnStartRow);
        for (int r = lnStartRow; r < lnStartRow + lnRowCnt; ++r) {
            for (int c = lnStartCol; c < lnStartCol + lnColCnt; ++c) {
                if (c == lnStartCol && r == lnStartRow)
                    continue;
                if (type == kCellTypeEdit)
                    SetupCellTypeEdit(c, r, align, Spd->TypeMaxEditLen(lnStartCol, lnStartRow),
                                      Spd->TypeEditCharSet(lnStartCol, lnStartRow),
                                      Spd->TypeEditCharCase(lnStartCol, lnStartRow),
                                      Spd->TypeEditMultiLine(lnStartCol, lnStartRow));
                else
                    SetupCellTypeFloat(c, r, align, CStr(Spd->TypeFloatMax(lnStartCol, lnStartRow)),
                                       CStr(Spd->TypeFloatMin(lnStartCol, lnStartRow)),
                                       Spd->TypeFloatDecimalPlaces(lnStartCol, lnStartRow),
                                       Spd->TypeFloatMoney(lnStartCol, lnStartRow),
                                       Spd->TypeFloatSeparator(lnStartCol, lnStartRow));
            }
        }
    }
    Spd->AddCellSpan(lnStartCol, lnStartRow, lnColCnt, lnRowCnt);
}

// Kinds 1 and 2 tick or untick the column with a single write to all rows. Kind 3 has to go row by
// row, as each new value depends on the old one: "1" becomes "0" and anything else becomes "1".
// Other kinds do nothing.
void ClaSpread::CheckALL(int ChkKbn, int CheckCol) {
    requireGrid();
    switch (ChkKbn) {
    case 1:
        CellValue(CheckCol, kGridAll, QStringLiteral("1"));
        break;
    case 2:
        CellValue(CheckCol, kGridAll, QStringLiteral("0"));
        break;
    case 3:
        for (int r = 1; r <= Spd->MaxRows(); ++r)
            CellValue(CheckCol, r,
                      CellValue(CheckCol, r).toString() == QLatin1String("1") ? QStringLiteral("0")
                                                                              : QStringLiteral("1"));
        break;
    default:
        break;
    }
}

} // namespace doza
