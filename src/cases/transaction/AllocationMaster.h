#pragma once
// The allocation-method master (配分法マスタ): standard building data per structure, one column group per
// structure, kept in "更地等価格テンプレート.ini" of the template folder. Each group also takes the figures of
// one transaction and carries the allocation through for them; those figures are not stored.
// Grid: 38 rows, 43 columns; group g (1..10) starts at column 4g - 1 (its value column), column 43 holds
// the row's formula.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

namespace doza {

// The master exchange (データ授受): the master file copied to another folder, or restored from there (then
// `reload` runs). Each asks first and reports; false when nothing was copied. `busy` (true, then false)
// brackets the copy itself.
bool HaiTxt_Copy(const QString &folder, const std::function<void(bool)> &busy = {});
bool HaiTxt_Restore(const QString &folder, const std::function<void()> &reload,
                    const std::function<void(bool)> &busy = {});

class AllocationMaster {
public:
    static constexpr int kRows = 38;
    static constexpr int kCols = 43;
    static constexpr int kGroups = 10;
    static constexpr int kModeRow = 36;

    AllocationMaster();
    AllocationMaster(const AllocationMaster &) = delete;
    AllocationMaster &operator=(const AllocationMaster &) = delete;

    GridModel &grid() { return m_grid; }
    const GridModel &grid() const { return m_grid; }

    // The master file and its folder (under the root folder).
    static QString Folder();
    static QString FilePath();
    static void MakeFolder();

    static int Col_GroupStart(int col) { return ((col - 3) / 4) * 4 + 3; }
    static int Col_GroupNo(int col) { return Col_GroupStart(col) / 4 + 1; }
    static int ValueCol(int group) { return 4 * group - 1; }
    // Rows kept in the master file.
    static const std::vector<int> &StoredRows();
    // The key of a row: column 1 followed by column 2.
    QString Key(int row) const;
    double Num(int group, int row) const;
    QString Text(int group, int row) const;
    void SetText(int group, int row, const QString &text);
    QString Mode() const { return m_grid.GetText(2, kModeRow); }

    // Every input emptied, the five structures, the mode and the tax rate of 10.
    void Master_Clear();
    // The file into the grid, then the recalculation; nothing when the file is missing.
    void Master_Read();
    // Duplicate structures refuse (with the message) and give false; otherwise writes and gives true.
    bool Master_Write();

    // The derived rows of the group that holds the column (0: every group).
    void Keisan_Master(int col);
    // The present-value rows of the group whose value column is c.
    void Keisan_GenkaRitu(int c);
    // The window became active: from now on the present-value rows are computed; recalculates.
    void Activate();
    bool activated() const { return m_activated; }
    // A cell changed: the group of its column, or every group for column 2.
    void CellChanged(int col, int row);

    // Column-group commands: ask first; false when cancelled or the column lies outside every group.
    bool Col_Insert(int col);
    bool Col_Delete(int col);
    bool Col_Clear(int col);
    // クリア: asks, then Master_Clear.
    bool AskAndClear();

    void Gengo_List_Load();
    std::vector<std::pair<QString, long>> eras;

private:
    void layOut();
    bool isInput(int col, int row) const;
    void clearGroup(int group);
    void copyGroup(int to, int from);
    int elapsedMonths(int c) const;

    GridModel m_grid;
    ClaSpread m_spread;
    bool m_activated = false;
};

} // namespace doza
