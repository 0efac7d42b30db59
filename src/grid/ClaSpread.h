#pragma once
// The wrapper through which every list and entry screen works with a grid: cells by column and row (with
// the codes -1 every, -2 active, -3 last, -4 leave alone), cell types, looks, rows and columns, hiding,
// data moves, spans and cursor movement. It works on the grid model alone; a view attached to the model
// follows.
#include <QImage>
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <vector>

#include "grid/GridModel.h"

namespace doza {

// What the wrapper leaves to the calling screen's handler, numbered as the runtime numbers it: a member used
// while no grid is bound (91), an item value read for a cell with no entry for the cell or its column (9).
class ClaSpreadError : public std::runtime_error {
public:
    ClaSpreadError(long number, const QString &description);
    long number;
    QString description;
};
inline constexpr long kErrSubscript = 9;
inline constexpr long kErrNoObject = 91;

class ClaSpread {
public:
    ClaSpread();
    ~ClaSpread();
    ClaSpread(const ClaSpread &) = delete;
    ClaSpread &operator=(const ClaSpread &) = delete;

    // The bound grid; screens use it for the grid's own settings (counts, active cell, redraw, Enter action).
    GridModel *Spd = nullptr;

    void NextFocus();
    void CheckALL(int ChkKbn, int CheckCol);
    void StartObject(GridModel *obSheet);
    void EndObject();
    bool CheckSpd() const { return m_checkSpd; }

    void DeleteCol(int lnCol, int nMode);
    void DeleteRow(int lnRow, int nMode);
    void InsertCol(int lnCol, int nMode);
    void InsertRow(int lnRow, int nMode);
    void MoveActiveCell(int lnCol, int lnRow);
    void MoveActiveCol(int lnCol);
    void MoveActiveRow(int lnRow);
    void MoveColData(int lnDstCol, int lnSrcCol, int nMode);
    void MoveRowData(int lnDstRow, int lnSrcRow, int nMode);
    void CopyColData(int lnDstCol, int lnSrcCol);
    void ChangeRowData(int lnDstRow, int lnSrcRow);

    bool CellLock(int lnCol, int lnRow);
    void CellLock(int lnCol, int lnRow, bool bLock);
    long CellForeColor(int lnCol, int lnRow);
    void CellForeColor(int lnCol, int lnRow, long lnColor);
    long CellButtonColor(int lnCol, int lnRow);
    void CellButtonColor(int lnCol, int lnRow, long lnColor);
    long CellBackColor(int lnCol, int lnRow);
    void CellBackColor(int lnCol, int lnRow, long lnColor);
    bool CellFontBold(int lnCol, int lnRow);
    void CellFontBold(int lnCol, int lnRow, bool bBold);

    QVariant CellText(int lnCol, int lnRow);
    void CellText(int lnCol, int lnRow, const QVariant &vText);
    QVariant CellValue(int lnCol, int lnRow);
    void CellValue(int lnCol, int lnRow, const QVariant &vValue);
    QVariant CellValueEx(int lnCol, int lnRow);
    QVariant CellValue0(int lnCol, int lnRow);
    void CellValue0(int lnCol, int lnRow, const QVariant &vValue);

    void CboItemDataClear();
    void CboItemDataRemove(int lnCol, int lnRow);
    qint32 CellCboItemData(int lnCol, int lnRow, int lnListIndex);
    void CellCboItemData(int lnCol, int lnRow, int lnListIndex, qint32 lnValue);
    void SelCbo4ItemData(int lnCol, int lnRow, qint32 lnItemData);
    QString CellCboData(int lnCol, int lnRow);
    void CellCboData(int lnCol, int lnRow, const QString &szList);
    QString CellCboSelValue(int lnCol, int lnRow, int lnListIndex);
    void CellCboSelValue(int lnCol, int lnRow, int lnListIndex, const QString &szText);
    int CellCboSelIndex(int lnCol, int lnRow);
    void CellCboSelIndex(int lnCol, int lnRow, int lnIndex);

    int CellHAlign(int lnCol, int lnRow);
    void CellHAlign(int lnCol, int lnRow, int nAlign);
    int CellVAlign(int lnCol, int lnRow);
    void CellVAlign(int lnCol, int lnRow, int nAlign);
    long ColWidth(int lnCol);
    void ColWidth(int lnCol, double lnWidth);
    long RowHeight(int lnRow);
    void RowHeight(int lnRow, double lnHeight);
    bool CellHidden(int lnCol, int lnRow);
    void CellHidden(int lnCol, int lnRow, bool bHidden);
    bool HiddenActive() const { return m_hiddenActive; }
    void HiddenActive(bool on) { m_hiddenActive = on; }
    void CellBorderColor(int lnCol, int lnRow, long lnColor);
    void CellBorderType(int lnCol, int lnRow, int nType);
    void CellBorderStyle(int lnCol, int lnRow, int nStyle);
    qint16 CellType(int lnCol, int lnRow);

    qint16 CellLength(int lnCol, int lnRow);
    void CellLength(int lnCol, int lnRow, qint16 nLength);
    qint16 CellCharSet(int lnCol, int lnRow);
    void CellCharSet(int lnCol, int lnRow, qint16 nSet);
    qint16 CellCharCase(int lnCol, int lnRow);
    void CellCharCase(int lnCol, int lnRow, qint16 nCase);
    bool CellMultiLine(int lnCol, int lnRow);
    void CellMultiLine(int lnCol, int lnRow, bool bMultiLine);
    QString CellFloatMax(int lnCol, int lnRow);
    void CellFloatMax(int lnCol, int lnRow, const QString &szMax);
    QString CellFloatMin(int lnCol, int lnRow);
    void CellFloatMin(int lnCol, int lnRow, const QString &szMin);
    qint16 CellFloatPlaces(int lnCol, int lnRow);
    void CellFloatPlaces(int lnCol, int lnRow, qint16 nPlaces);
    bool CellFloatMoney(int lnCol, int lnRow);
    void CellFloatMoney(int lnCol, int lnRow, bool bMoney);
    bool CellFloatSeparator(int lnCol, int lnRow);
    void CellFloatSeparator(int lnCol, int lnRow, bool bSeparator);

    void SetupCellTypeEdit(int lnCol, int lnRow, int nAlign, int nLength, int nSet, int nCase, bool bMultiLine);
    void SetupCellTypeEditUni(int lnCol, int lnRow, int nAlign, int nLength, int nSet, int nCase, bool bMultiLine);
    void SetupCellTypeFloat(int lnCol, int lnRow, int nAlign, const QString &szMax, const QString &szMin, int nPlaces,
                            bool bMoney, bool bSeparator);
    void SetupCellTypeNumber(int lnCol, int lnRow, int nAlign, const QString &szMax, const QString &szMin, int nPlaces,
                             bool bMoney, bool bSeparator);
    // A currency-type number cell with the decimals, no currency sign and no grouping, over any value.
    void SetupCellTypeCurrency(int lnCol, int lnRow, int nPlaces);
    void SetupCellTypeCheck(int lnCol, int lnRow, bool bCenter, const QString &szText);
    void SetupCellTypeDate(int lnCol, int lnRow, int nAlign, bool bCentury, int nFormat, const QString &szSeparator);
    void SetupCellTypeTime(int lnCol, int lnRow, int nAlign, int nFormat, const QString &szSeparator);
    void SetupCellTypeButton(int lnCol, int lnRow, bool bCenter, const QString &szText);
    void SetupCellTypeComboBox(int lnCol, int lnRow, bool bEdit);
    void SetupCellTypeLabel(int lnCol, int lnRow, const QString &szText, bool bWordWrap, int nHAlign, int nVAlign,
                            bool bShadow);
    void SetupCellMaxWidth(int lnCol, int lnRow, double dWidth);

    QString CellNoteText(int lnCol, int lnRow);
    void CellNoteText(int lnCol, int lnRow, const QString &szNote);
    void AddCellSpan(int lnStartCol, int lnStartRow, int lnColCnt, int lnRowCnt);
    void GetNextColRow(int lnCol, int lnRow, int &lnNewCol, int &lnNewRow, bool bCellLock, int nEditEnterCursor);
    // Names are bitmap resources of the program (bLoadRes) or picture files.
    bool LoadChkPicture(const QString &szOnPathOrResName, const QString &szOffPathOrResName, bool bLoadRes);
    void ClearChkPicture();

private:
    struct ItemData {
        int col = 0;
        int row = 0;
        std::vector<qint32> values;
        int maxIndex = -1;
    };

    // Throws ClaSpreadError 91 while no grid is bound.
    void requireGrid() const;
    int resolveCol(int col) const;
    int resolveRow(int row) const;
    // The cell the codes name (after requireGrid); pointAt also points the grid's Col and Row at it.
    GridBlock cellOf(int lnCol, int lnRow) const;
    GridBlock pointAt(int lnCol, int lnRow);
    // The cell a set-up names: only the code "last" is resolved.
    GridBlock setupCellOf(int lnCol, int lnRow) const;
    // Points the grid at the cell for a member that switches BlockMode off while it works; restores BlockMode
    // when done.
    class Pointing {
    public:
        Pointing(GridModel *g, const GridBlock &cell) : m_g(g), m_blockMode(g->BlockMode) {
            g->BlockMode = false;
            g->Col = cell.col;
            g->Row = cell.row;
        }
        ~Pointing() { m_g->BlockMode = m_blockMode; }

    private:
        GridModel *m_g;
        bool m_blockMode;
    };
    ItemData *findItemData(int col, int keyRow);
    int pictureId(bool ticked);
    void moveActiveOffHidden(int col, int row, bool column);
    // Inserts a row at the destination of a row move (dst, resolved); returns the source row, one further
    // down when the insert pushed it.
    int insertRowFor(int lnDstRow, int lnSrcRow, int &dst);
    // Values and colours of every column, cell by cell.
    void copyRowCells(int dst, int src);

    bool m_checkSpd = false;
    bool m_hiddenActive = false;
    QImage m_chkOn;
    QImage m_chkOff;
    // Ids of the pictures in the bound grid (-1: not added yet).
    int m_chkOnId = -1;
    int m_chkOffId = -1;
    std::vector<ItemData> m_itemData;
};

} // namespace doza
