#pragma once
// The lot-setting screen's working state without a window: the tree grid (vaSpread2: parents by row, their
// children by column), the grid of unset lots (vaSpread1) and every operation that changes the parent/child
// tree of SI_04.MDB. Each operation runs in one transaction on the tree file, so a failure leaves the tree as
// it was; the grids are a view patched cell by cell.
#include <QString>
#include <optional>
#include <vector>

#include "grid/GridModel.h"
#include "lots/LotKey.h"

namespace doza {

class Database;
class Recordset;
class LotTreeRegister;

class LotTreeEditor {
public:
    // Tabs of the screen.
    enum Tab { TreeTab = 0, UnsetTab = 1 };

    LotTreeEditor();

    GridModel &tree() { return m_tree; }
    GridModel &unset() { return m_unset; }

    // Disp without the window: makes SI_04.MDB when missing, takes the title's municipality and loads. False
    // (after "表題入力で、市区町村番号を入力して下さい。") when the title has no municipality number.
    bool Open();

    double gdSI04LoadName1 = 0;
    QString gszSI04LoadName2;

    // The tree's files in the open work folder.
    static QString TreePath();
    static QString SavedTreePath();

    void LOAD_MST_02();
    void SI_04_DEL();
    void SI_04_LOAD();
    void DATA_SORT();
    // Appends the register lot to the unset grid, ticked. False when it is not in the register.
    bool SI_02_GET(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1, double lotNo2);
    void TAKU_HARITUKE_OYA(int row);
    void TAKU_HARITUKE_KO(int col, int row);
    void TAKU_HARITUKE_ALL();
    void TAKU_KIRITORI_ONE(int col, int row);
    void TAKU_KIRITORI_BLOCK(int col1, int row1, int col2, int row2);

    // A toolbar or popup command by tool ID; the target is the tree grid's active cell.
    void ExecCommand(const QString &toolId);

    // "全ON" / "全OFF".
    void TickAll(bool on);
    // A click on a row of the unset grid toggles its tick.
    void ToggleTick(int row);
    // Shift held while moving from row `from` down to row `to`: every row between is ticked.
    void TickRange(int from, int to);

    // The block last selected in the tree grid (more than one cell), for the cut.
    std::optional<GridBlock> selectedBlock;

    // The caption of SSCommand1(1): "　　宅地選択 [未設定:n件]".
    QString UnsetTabCaption() const;
    int UnsetCount() const;

    // What the window follows.
    Tab tab = TreeTab;
    bool closeRequested = false;

private:
    struct Parent;
    LotKey unsetKey(int row) const;
    QString registerPath() const;
    void prepareTreeGrid(int size);
    // The tree's columns, headed, its rows left as they are.
    void headTree(int cols);
    void ensureTreeSize(int cols, int rows);
    // Column 1 (用途区分) at least its designed width, wide enough for its texts and list entries.
    void fitUseColumn();
    void clearTree();
    void removeUnsetRows(const std::vector<int> &rows); // bottom to top
    QString unsetLabel(int row) const;
    void appendUnsetRow(const Recordset &reg, bool ticked);
    void giveBack(LotTreeRegister &reg, const LotKey &key);
    // Deletes the children of the parent with 位置 from..to, empties their cells in the row and gives them back.
    void cutChildren(Database &db, LotTreeRegister &reg, const LotKey &parent, int row, int from, int to);
    bool paint(const GridBlock &block, const QString &question);
    // A copy of the tree as it stands into the trash; false when the user would rather keep it (no trash).
    bool trashTree();
    void clearAll();
    // SI_04_LOAD's work, its database errors thrown to the caller.
    void loadGrids();
    // "主たる標準宅地一括設定": the tree cleared and every register lot pasted as a parent, in one unit.
    void setEveryLotAsParent();
    void rebuildAll();

    GridModel m_tree;
    GridModel m_unset;
};

} // namespace doza
