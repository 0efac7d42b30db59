#pragma once
// "データ一覧": the one design of the two lists of tables and item sets. The form binds its grid, drop-down
// list and buttons to a TableList; the variants say which editor the list belongs to and what opening,
// clearing and printing do there.
#include <QDialog>
#include <array>

#include "appraisal/tables/BulkCopy.h"
#include "appraisal/tables/TableLists.h"

class QComboBox;
class QPushButton;

namespace doza {

class SpreadWidget;

class TableListForm : public QDialog, public BulkCopyList {
    Q_OBJECT
public:
    int BulkCopyKind() const override { return m_list.Kind(); }
    GridModel &BulkCopyGrid() override { return m_list.grid(); }
    TableList &list() { return m_list; }

    // The steps of Disp before the form shows: the drop-down list, the filter values, the grid.
    virtual void Prepare() = 0;
    // Fills the grid (every entry with showAll), puts the active cell on the editor's entry and sets the
    // caption; a missing database leaves all as it was.
    void DATA_LOAD(bool showAll = false);
    // Deletes the ticked entries and clears the editor they may be shown in.
    void DATA_DEL();
    // A click on a grid cell: the tick column ticks (with Shift, a range from the anchor).
    void CellClicked(int col, int row, bool shift);
    // A double click on a data row: the entry into the editor, the list closed.
    void CellDoubleClicked(int col, int row);

    // 0 全ON, 1 全OFF, 2 閉じる, 3 印刷, 4 全表示, 5 データ削除, 6 ﾌｧｲﾙ複写, 7 一括ｺﾋﾟｰ, 8 抽出
    std::array<QPushButton *, 9> CSCmdBtn1{};
    QComboBox *Combo1 = nullptr;
    SpreadWidget *vaSpread1 = nullptr;

protected:
    TableListForm(int kind, const QString &formName, QWidget *parent);

    void FillCombo();
    // The variant's editor work.
    virtual void OpenEntry(int row) = 0;
    virtual void ClearEditor() = 0;
    virtual void Print() = 0;
    // The editor handed to the bulk copy (none for the tables).
    virtual QWidget *BulkCopyEditor() const = 0;

private:
    // False, after the message, when no row is ticked.
    bool NeedTicked();
    void DeleteClicked();
    void FileCopyClicked();
    void BulkCopyClicked();

    TableList m_list;
};

} // namespace doza
