#pragma once
// The bulk input of the register ("標準宅地調書一括入力") without a window: one grid row per lot of the work
// file's municipality, one column per register item (RegisterBulkColumns), the side list of the active code
// column, code entry with reverse registration, the toolbar commands, sorting and the save of the changed rows
// in one transaction. The form binds its grid, list and header to this state.
#include <QRgb>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "grid/GridModel.h"
#include "grid/SortKeys.h"
#include "settings/ChoiceMasters.h"

namespace doza {

struct RegisterBulkColumn;

class BulkInput : public ListBoxOwner {
public:
    static constexpr int kColumns = 172;
    static constexpr int kChangedCol = 1;
    static constexpr int kFirstSortCol = 13;
    static constexpr int kAbbrevCol = 19;

    BulkInput();

    GridModel &grid() { return m_grid; }
    const GridModel &grid() const { return m_grid; }

    // Header: the work file's municipality (ImNumber1(0), ImText1(0)) and the lot of the active row.
    double shikuNo = 0;
    QString shiku;
    QString rowLotNo;
    double rowLotNo1 = 0;
    double rowLotNo2 = 0;
    QString status; // first panel of the status bar
    // Option1(0) "→移動" (true) or Option1(1) "↓移動".
    bool moveRight = true;

    // Screen state.
    bool changed = false;
    int listOwnerColumn = -1;
    int reverseEntryColumn = -1;
    int listCodeAtShow = -1;
    QString masterFilePath;
    int listType = -1;               // side-list kind of the column of the last SetBulkColumnMaster; -1 none
    bool tableViewEnabled = false;   // ID_比準表表示
    bool masterEntryEnabled = false; // ID_マスタ登録
    bool closeRequested = false;
    // True while the screen itself moves the active cell (not a move the user made).
    bool movingSelf = false;

    // The side list List1.
    QStringList listItems;
    QString listHint; // over an empty list: the screen that keeps its master
    QRgb listColor = kChoiceListBackColor;
    bool listVisible = false;
    int listIndex = -1;

    // Opening: the municipality of the title, the settings, the grid loaded. False when there is no register
    // (said; the screen closes).
    bool Disp();
    void SetupBulkGrid();
    bool LoadBulkGrid();
    // Writes the rows marked changed into the register in one transaction. False when nothing could be
    // written (a missing register is not a failure: there is nothing to write to).
    bool SaveBulkGrid();
    void MarkRowChanged(int row);
    void ShowRowInfo(int row);
    // The first column whose caption is the text, or whose sort name is (captions shared by several columns
    // are told apart in the sort by the item's field); 0 for none.
    int FindColumnByTitle(const QString &title) const;
    // The name a column goes by in the sort: its caption, or caption and field where the caption is shared.
    QString SortName(int col) const;

    void SetBulkColumnMaster(int col);
    void AttachBulkList(int col, int row);
    // Enter ("IDX2", 0) or a double-click on the side list ("IDX1", entry position from 1).
    void ApplyCellCode(const QString &indexName, int listPos);
    // Keys in the grid while the active column has a side list: Enter, numeric-keypad "+", Page Up/Down.
    void EnterKey();
    void PlusKey();
    // Page Down moves the list's selection 25 entries toward its end, Page Up toward its start.
    void PageKey(bool towardEnd);
    // A move of the active cell made by the user.
    void CellEntered(int col, int row);

    // Toolbar, menu and popup commands by tool ID.
    void ExecBulkCommand(const QString &toolId);
    // The close box: asks "保存しますか？" after a change and saves on Yes.
    void CloseBox();
    // Whether the popup menu opens on a right click in that cell.
    bool PopupAllowed(int col, int row) const;

    // Sorting: the dialog is the form's (the choices come back in keys/ascending; false when cancelled).
    using SortDialog = std::function<bool(const QStringList &items, std::vector<SortKeyName> &keys)>;
    SortDialog sortDialog;
    // Opens the comparison-table editor on the key the command has set (the form's).
    std::function<void()> comparisonTable;
    void SortRows();
    void ApplySort(const std::vector<SortKeyName> &keys);

    // ListBoxOwner
    void ClearList() override;
    void AddListItem(const QString &text, qint32 rowNo) override;
    void HideList() override;
    void SetListBackColor(QRgb color) override;
    void ShowEmptyHint(const QString &hint) override;

private:
    const RegisterBulkColumn &column(int col) const;
    double number(int col, int row) const;
    QString registerPath() const;
    void moveTo(int col, int row);
    void pasteBlock();
    void clearBlock();
    void showComparisonTable();
    bool acceptsText(int col, int row, QString &text) const;

    GridModel m_grid;
};

} // namespace doza
