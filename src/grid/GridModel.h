#pragma once
// The spreadsheet grid without a window: counts, typed cells with their settings, looks, hidden and
// frozen parts, the active cell and the selected block, spans, sorting, block copies and the clipboard
// text of a block. Screens reach it through ClaSpread or directly as the bound grid (`Spd`); a view
// (SpreadWidget) shows it and feeds the user's edits back.
//
// Settings are kept per cell, per row, per column and for the whole sheet; an address of -1 sets a whole
// row, column or the sheet, and the latest setting that covers a cell is the one it shows. Positions
// outside the grid are ignored by writes and read as the defaults. Views see changes in batches: while
// ReDraw is off nothing is signalled and one reset follows when it is switched on again.
#include <QAbstractTableModel>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "grid/GridRowTexts.h"
#include "grid/GridTypes.h"
#include "platform/text/TextLimit.h"

namespace doza {

struct GridSortKey {
    int index = 0;              // the column (sorting rows) or row (sorting columns) compared
    int order = kSortAscending; // GridSortOrder
};

struct GridSpan {
    int col = 0;
    int row = 0;
    int cols = 1;
    int rows = 1;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;

    // ---- The current-cell pointer of the property interface: the cell or block that the screens point
    // at before they read or write a setting, and the destination of a copy.
    int Col = 1;
    int Row = 1;
    int Col2 = 1;
    int Row2 = 1;
    bool BlockMode = false;
    int DestCol = 1;
    int DestRow = 1;
    // The block the pointer names: the cell (Col, Row), or with BlockMode the corners (Col, Row)-(Col2, Row2).
    GridBlock PointerBlock() const;

    // ---- Size.
    int MaxCols() const { return int(m_cols.size()) - 1; }
    int MaxRows() const { return int(m_rows.size()) - 1; }
    // Shrinking drops the cells, settings and sizes beyond the new count.
    void SetMaxCols(int count);
    void SetMaxRows(int count);
    // SetMaxRows(0) whose rows' memory is let go later, by ReleaseDroppedRows (or the model's end): a screen that
    // shows its first rows before it lists the rest need not free thousands of old cells first.
    void DropRowsReleasingLater();
    void ReleaseDroppedRows();
    // The last row (column) that holds a value; 0 when none does.
    int DataRowCnt() const;
    int DataColCnt() const;

    // ---- Values. Text is what the cell holds (a number cell its plain number, a check box "1" or "0", a
    // date or time cell its text with separators); DisplayText is what the cell shows.
    QString GetText(int col, int row) const;
    // Writes every cell of the block; each cell keeps the text in the form its type keeps (numbers parsed and
    // rounded to the decimal places, check boxes "1"/"0", combo boxes any text).
    void SetText(const GridBlock &block, const QString &text);
    void SetText(int col, int row, const QString &text) { SetText(GridBlock(col, row), text); }
    QString Value(int col, int row) const { return GetText(col, row); }
    void SetValue(const GridBlock &block, const QString &value) { SetText(block, value); }
    QString DisplayText(int col, int row) const;
    // Empties the values of the block (ClearText), or the values and every setting of its cells (Clear).
    void ClearText(const GridBlock &block);
    void Clear(const GridBlock &block);

    // ---- Cell type and its settings (per cell, row, column or sheet).
    int CellType(int col, int row) const;
    void SetCellType(const GridBlock &block, int type);
    int TypeHAlign(int col, int row) const; // 0 left, 1 right, 2 centre
    void SetTypeHAlign(const GridBlock &block, int align);
    int TypeVAlign(int col, int row) const; // 0 top, 1 bottom, 2 centre
    void SetTypeVAlign(const GridBlock &block, int align);
    // Edit cells.
    int TypeMaxEditLen(int col, int row) const;
    void SetTypeMaxEditLen(const GridBlock &block, int length);
    // The length above counted in code page 932 bytes rather than characters (off by default).
    bool TypeMaxEditLenInBytes(int col, int row) const;
    void SetTypeMaxEditLenInBytes(const GridBlock &block, bool inBytes);
    // What the user may enter into an edit cell by these two (no limit for other cells).
    TextLimit EditCellLimit(int col, int row) const;
    // 0 and 6 any characters, 1 letters, 2 letters and digits, 3 digits with sign and decimal point.
    int TypeEditCharSet(int col, int row) const;
    void SetTypeEditCharSet(const GridBlock &block, int charSet);
    int TypeEditCharCase(int col, int row) const; // 0 lower, 1 as typed, 2 upper
    void SetTypeEditCharCase(const GridBlock &block, int charCase);
    bool TypeEditMultiLine(int col, int row) const;
    void SetTypeEditMultiLine(const GridBlock &block, bool multiLine);
    bool TypeEditPassword(int col, int row) const;
    void SetTypeEditPassword(const GridBlock &block, bool password);
    // Number cells (float, integer, currency, number, percent).
    double TypeFloatMax(int col, int row) const;
    void SetTypeFloatMax(const GridBlock &block, double value);
    double TypeFloatMin(int col, int row) const;
    void SetTypeFloatMin(const GridBlock &block, double value);
    int TypeFloatDecimalPlaces(int col, int row) const;
    void SetTypeFloatDecimalPlaces(const GridBlock &block, int places);
    bool TypeFloatMoney(int col, int row) const;
    void SetTypeFloatMoney(const GridBlock &block, bool money);
    // Float cells that keep every digit of the number written to them (a value read from a file, computed with
    // as it is): only the display rounds to the decimal places (off by default: the cell keeps the rounded number).
    bool TypeFloatKeepsDigits(int col, int row) const;
    void SetTypeFloatKeepsDigits(const GridBlock &block, bool keep);
    bool TypeFloatSeparator(int col, int row) const;
    void SetTypeFloatSeparator(const GridBlock &block, bool shown);
    QChar TypeFloatSepChar(int col, int row) const;
    void SetTypeFloatSepChar(const GridBlock &block, QChar c);
    QChar TypeFloatDecimalChar(int col, int row) const;
    void SetTypeFloatDecimalChar(const GridBlock &block, QChar c);
    QChar TypeFloatCurrencyChar(int col, int row) const;
    void SetTypeFloatCurrencyChar(const GridBlock &block, QChar c);
    // Date cells. Formats: 3 year-month-day, 4 year-month, 5 month-day.
    bool TypeDateCentury(int col, int row) const;
    void SetTypeDateCentury(const GridBlock &block, bool century);
    int TypeDateFormat(int col, int row) const;
    void SetTypeDateFormat(const GridBlock &block, int format);
    QString TypeDateMax(int col, int row) const; // yyyymmdd
    void SetTypeDateMax(const GridBlock &block, const QString &date);
    QString TypeDateMin(int col, int row) const;
    void SetTypeDateMin(const GridBlock &block, const QString &date);
    QChar TypeDateSeparator(int col, int row) const;
    void SetTypeDateSeparator(const GridBlock &block, QChar c);
    // Time cells. Formats: 0 12 hours, 1 24 hours.
    int TypeTime24Hour(int col, int row) const;
    void SetTypeTime24Hour(const GridBlock &block, int format);
    QChar TypeTimeSeparator(int col, int row) const;
    void SetTypeTimeSeparator(const GridBlock &block, QChar c);
    // Button cells: caption, face colour and caption colour.
    QString TypeButtonText(int col, int row) const;
    void SetTypeButtonText(const GridBlock &block, const QString &text);
    long TypeButtonColor(int col, int row) const;
    void SetTypeButtonColor(const GridBlock &block, long color);
    long TypeButtonTextColor(int col, int row) const;
    void SetTypeButtonTextColor(const GridBlock &block, long color);
    // Combo boxes: the items joined by tabs, and whether the user may type other text.
    QString TypeComboBoxList(int col, int row) const;
    void SetTypeComboBoxList(const GridBlock &block, const QString &items);
    bool TypeComboBoxEditable(int col, int row) const;
    void SetTypeComboBoxEditable(const GridBlock &block, bool editable);
    QStringList ComboItems(int col, int row) const;
    // The index of the item the cell holds (the first item equal to its text), -1 for none.
    int ComboSelIndex(int col, int row) const;
    void SetComboSelIndex(const GridBlock &block, int index);
    // Check boxes: box centred, caption, and the pictures of an unticked and a ticked box (-1: the grid's
    // own marks; else a picture added with AddPicture).
    bool TypeCheckCenter(int col, int row) const;
    void SetTypeCheckCenter(const GridBlock &block, bool center);
    QString TypeCheckText(int col, int row) const;
    void SetTypeCheckText(const GridBlock &block, const QString &text);
    int TypeCheckPicture(int col, int row, bool ticked) const;
    void SetTypeCheckPicture(const GridBlock &block, bool ticked, int pictureId);
    // Static text.
    bool TypeTextWordWrap(int col, int row) const;
    void SetTypeTextWordWrap(const GridBlock &block, bool wrap);
    bool TypeTextShadow(int col, int row) const;
    void SetTypeTextShadow(const GridBlock &block, bool shadow);

    // ---- Look and protection.
    bool Lock(int col, int row) const;
    void SetLock(const GridBlock &block, bool locked);
    // Locked cells refuse typing and pasting only while the sheet is protected (the default).
    bool Protect() const { return m_protect; }
    void SetProtect(bool on) { m_protect = on; }
    long ForeColor(int col, int row) const;
    void SetForeColor(const GridBlock &block, long color);
    long BackColor(int col, int row) const;
    void SetBackColor(const GridBlock &block, long color);
    bool FontBold(int col, int row) const;
    void SetFontBold(const GridBlock &block, bool bold);
    // A cell's own font: a report font name ("ＭＳ ゴシック") and a size in points; empty and 0 keep the grid's.
    QString FontName(int col, int row) const;
    void SetFontName(const GridBlock &block, const QString &name);
    double FontSize(int col, int row) const;
    void SetFontSize(const GridBlock &block, double points);
    // Borders: the settings the next ApplyCellBorder uses, and the border a cell carries.
    int CellBorderType = kBorderOutline;
    int CellBorderStyle = kBorderStyleSolid;
    long CellBorderColor = 0;
    void ApplyCellBorder(const GridBlock &block);
    int BorderType(int col, int row) const;
    int BorderStyle(int col, int row) const;
    long BorderColor(int col, int row) const;
    // Notes shown as tips.
    QString CellNote(int col, int row) const;
    void SetCellNote(const GridBlock &block, const QString &note);
    int TextTip = 0;
    int TextTipDelay = 500;

    // Pictures of check boxes; the id is what SetTypeCheckPicture takes.
    int AddPicture(const QImage &image);
    QImage Picture(int id) const;

    // ---- Hidden parts and sizes. Widths are in characters of the grid's font, heights in points.
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden); // -1 every column
    bool RowHidden(int row) const;
    void SetRowHidden(int row, bool hidden); // -1 every row
    double ColWidth(int col) const;
    void SetColWidth(int col, double width); // -1 every column
    double RowHeight(int row) const;
    void SetRowHeight(int row, double height); // -1 every row
    // Rows first to last are all shown at the default height, as a view makes the rows that come in.
    bool RowsPlain(int first, int last) const;
    // The width the text of a cell needs (its longest line, in characters).
    double MaxTextCellWidth(int col, int row) const;
    double MaxTextColWidth(int col) const;
    // Widens a column that is narrower than its longest text; a wider column keeps its width.
    void WidenColToText(int col);
    int ColsFrozen() const { return m_colsFrozen; }
    void SetColsFrozen(int count);
    int RowsFrozen() const { return m_rowsFrozen; }
    void SetRowsFrozen(int count);
    // Captions: 0 blank, 1 numbers, 2 letters; a caption written to row 0 or column 0 is shown instead.
    int ColHeaderDisplay() const { return m_colHeaderDisplay; }
    void SetColHeaderDisplay(int mode);
    int RowHeaderDisplay() const { return m_rowHeaderDisplay; }
    void SetRowHeaderDisplay(int mode);
    QString ColHeaderText(int col) const;
    QString RowHeaderText(int row) const;

    // ---- Spans. A span on row 0 joins column captions (one header row high).
    void AddCellSpan(int col, int row, int cols, int rows);
    void RemoveCellSpan(int col, int row);
    const std::vector<GridSpan> &Spans() const { return m_spans; }

    // ---- Rows and columns. Insert and delete keep the count: an insert pushes the last rows (columns)
    // out, a delete leaves blank ones at the end.
    void InsertRows(int row, int count = 1);
    void DeleteRows(int row, int count = 1);
    void InsertCols(int col, int count = 1);
    void DeleteCols(int col, int count = 1);

    // ---- Active cell, selection, behaviour.
    int ActiveCol() const { return m_activeCol; }
    int ActiveRow() const { return m_activeRow; }
    // Moves the active cell; LeaveCell may cancel the move.
    void SetActiveCell(int col, int row);
    // The block the user selected; the active cell when nothing else is selected. -1 marks whole rows
    // (columns) as in the pointer.
    GridBlock SelBlock() const { return m_selBlock; }
    void SetSelBlock(const GridBlock &block);
    // ActionSelectBlock: selects the pointer's block.
    void SelectBlock(const GridBlock &block);
    int EditEnterAction() const { return m_enterAction; }
    void SetEditEnterAction(int action);
    int OperationMode() const { return m_operationMode; }
    void SetOperationMode(int mode);
    bool ReDraw() const { return m_redraw; }
    void SetReDraw(bool on);
    // Whether a cell is being edited in the view.
    bool EditMode() const { return m_editMode; }
    // Scrolls the view so that the cell shows (position 0 anywhere, 1 top left, 2 top centre, 3 centre...).
    void ShowCell(int col, int row, int position = 0);

    // ---- Block operations.
    // Copies values and the settings of each cell to the destination (CopyRange).
    void CopyRange(const GridBlock &source, int destCol, int destRow);
    // Sorts the rows (or columns) of the block by the keys; equal keys keep their order. Number cells
    // compare as numbers, other cells as text in the given order (GridTextOrder); empty cells come first.
    void Sort(const GridBlock &block, int sortBy, const std::vector<GridSortKey> &keys,
              int textOrder = kTextOrderShiftJis);
    // Keys kept between sorts, for screens that set them one by one.
    std::vector<GridSortKey> SortKeys;
    // The block as clipboard text: cells joined by tabs, each row ended by CR LF.
    QString CopyText(const GridBlock &block) const;
    // Pastes clipboard text into the block. A one-cell block takes the whole text from that cell on; a
    // larger block is filled, its rows and columns repeating the text's when the text is smaller. Locked
    // cells of a protected sheet are left alone. Returns false when the text holds nothing to paste.
    bool PasteText(const GridBlock &block, const QString &text);
    // The user's paste: as PasteText, but an edit cell keeps its text where the pasted one is past what the cell
    // takes (EditCellLimit); UserPasteRefused then tells how many cells kept theirs.
    bool PasteTextAsUser(const GridBlock &block, const QString &text);
    // Through the system clipboard, as the user's paste.
    void ClipboardCopy(const GridBlock &block) const;
    void ClipboardPaste(const GridBlock &block);

    // ---- Qt model interface (rows and columns from 0 are the grid's from 1).
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // True when the user may change the cell (not locked on a protected sheet, not a read-only type).
    bool IsEditable(int col, int row) const;

    // ---- For the view.
    void attachView() { ++m_views; }
    void detachView() { --m_views; }
    void SetEditModeFromView(bool editing, int col, int row);
    // The user moved the cursor: LeaveCell may cancel (false; the view goes back), the selection is the
    // view's.
    bool SetActiveCellFromView(int col, int row);
    // A value the user typed or picked; raises Change (and ButtonClicked for a check box).
    void SetTextFromUser(int col, int row, const QString &text);
    void ClickButtonFromUser(int col, int row);
    void SetColWidthFromUser(int col, double width);

Q_SIGNALS:
    // User actions.
    void Change(int col, int row);
    void ButtonClicked(int col, int row, int buttonDown);
    void EditModeChanged(int col, int row, bool editing);
    void ColWidthChange(int col);
    // The active cell is about to move; set *cancel to keep it.
    void LeaveCell(int col, int row, int newCol, int newRow, bool *cancel);
    // The active cell moved (by the program or the user) and state the views follow (-1: every column or row).
    void activeCellChanged(int col, int row);
    void selBlockChanged();
    void columnWidthChanged(int col);
    void rowHeightChanged(int row);
    void columnHiddenChanged(int col);
    void rowHiddenChanged(int row);
    void spansChanged();
    void frozenChanged();
    void behaviourChanged();
    void showCellRequested(int col, int row, int position);
    void UserPasteRefused(int cells);

public:
    // Internal: the settings of a cell, row, column or sheet, by attribute.
    struct Style;
    enum Attr : int;

private:
    class StyleTable;
    struct RowData {
        GridRowTexts values;                             // by column, as far as one was written
        std::vector<std::pair<int, quint32>> cellStyles; // (column, style) sorted by column
        quint32 style = 0;                               // settings of the whole row
        std::vector<std::pair<int, quint32>> attrSeq;    // (attribute, when it was set) of those settings
        bool hidden = false;
        double height = -1; // -1: the default height
    };
    struct ColData {
        quint32 style = 0;
        std::vector<std::pair<int, quint32>> attrSeq;
        int styledCells = 0; // cells of the column with settings of their own
        bool hidden = false;
        double width = -1;
    };
    const Style &resolve(int col, int row, Attr attr) const;
    template <class Fn> void applyStyle(const GridBlock &block, Attr attr, Fn &&modify);
    void eraseCellAttr(RowData &row, int col, Attr attr);
    // The row's cells (not its caption) give up their own setting of the attribute.
    void dropCellAttr(RowData &row, Attr attr);
    // Bookkeeping that lets a whole-column setting pass over rows without cell settings.
    void forgetRow(const RowData &row);
    template <class Pred> void eraseCellStyles(RowData &row, Pred pred) {
        for (const auto &p : row.cellStyles)
            if (pred(p) && size_t(p.first) < m_cols.size())
                --m_cols[size_t(p.first)].styledCells;
        std::erase_if(row.cellStyles, pred);
    }
    void recountColumnStyles();
    quint32 cellStyleId(const RowData &row, int col) const;
    void setCellStyleId(RowData &row, int col, quint32 id);
    Style effectiveStyle(int col, int row) const;
    bool validCol(int col) const { return col >= 0 && col <= MaxCols(); }
    bool validRow(int row) const { return row >= 0 && row <= MaxRows(); }
    // Clamps a block to the grid, -1 becoming the whole range from 1; false when nothing is left.
    bool normalise(GridBlock &b) const;
    // PasteText; with `refused`, edit cells keep their text where the pasted one is past their limit, counted.
    bool pasteText(const GridBlock &block, const QString &text, int *refused);
    QString normaliseText(int col, int row, const QString &text) const;
    void storeText(int col, int row, QString &&text);
    QString storedText(int col, int row) const;
    // The same text in place, valid until the row next changes.
    QStringView storedView(int col, int row) const {
        return validRow(row) && validCol(col) ? m_rows[size_t(row)].values.view(col) : QStringView();
    }
    // The value of a row's cell (empty beyond the values written), and its write, which grows the row only
    // for a value that is not empty.
    static QString valueAt(const GridRowTexts &values, int col) { return values.at(col); }
    void putValue(GridRowTexts &values, int col, const QString &text) const {
        values.set(col, text, qsizetype(m_cols.size()));
    }
    // Asks LeaveCell whether the active cell may move to (col, row); false while it is being asked already.
    bool leaveCancelled(int col, int row);

    // Sets the number of rows (columns), dropping what lies beyond a smaller one.
    void setLineCount(bool rows, int count);
    // The model's signals around an insert or a removal of rows (columns) first to last (from 0).
    void beginLines(bool rows, bool insert, int first, int last);
    void endLines(bool rows, bool insert);

    // Change notification.
    bool signalling() const { return m_views > 0 && m_redraw; }
    void touch(int col, int row, int col2, int row2);
    void touchAll();
    void flushTouched();

    std::vector<RowData> m_rows;        // index 0: the caption row
    std::vector<RowData> m_droppedRows; // DropRowsReleasingLater's, until released
    bool m_dropRowsLater = false;
    std::vector<ColData> m_cols; // index 0: the caption column
    StyleTable *m_styles;
    quint32 m_sheetStyle = 0;
    quint32 m_seq = 0; // counts the settings made, to tell whether a row's or a column's came last
    std::vector<QImage> m_pictures;
    std::vector<GridSpan> m_spans;

    double m_defaultColWidth = 9.0;
    double m_defaultRowHeight = 13.0;
    int m_colsFrozen = 0;
    int m_rowsFrozen = 0;
    int m_colHeaderDisplay = 2;
    int m_rowHeaderDisplay = 1;
    bool m_protect = true;

    int m_activeCol = 1;
    int m_activeRow = 1;
    GridBlock m_selBlock{1, 1};
    int m_enterAction = kEnterNone;
    int m_operationMode = kOpNormal;
    bool m_redraw = true;
    bool m_editMode = false;
    bool m_inLeaveCell = false;

    int m_views = 0;
    bool m_inReset = false;
    bool m_flushQueued = false;
    int m_dirtyCol = 0, m_dirtyRow = 0, m_dirtyCol2 = -1, m_dirtyRow2 = -1;
};

// Switches a grid's repainting off for a scope (a loop changing many cells) and back to what it was however the
// scope ends.
class GridRedrawOff {
public:
    explicit GridRedrawOff(GridModel *grid) : m_grid(grid), m_was(grid ? grid->ReDraw() : true) {
        if (m_grid)
            m_grid->SetReDraw(false);
    }
    ~GridRedrawOff() {
        if (m_grid)
            m_grid->SetReDraw(m_was);
    }
    GridRedrawOff(const GridRedrawOff &) = delete;
    GridRedrawOff &operator=(const GridRedrawOff &) = delete;

private:
    GridModel *m_grid;
    bool m_was;
};

} // namespace doza
