#pragma once
// The points the Bureau distributes in a Tokyo common file, loaded into the import grid (grid column = format
// column + 2, column 2 the tick), stored into the work file: every new or changed point into the point file
// "SI_OPT_13.MDB"; an appraisal point (種類区分 4) also into its ward's register and memo prices, the work
// file's appraiser number and, for the first new one of a run, the title page. Each point's stores run as one
// LotTransaction: a point is stored whole in every file or not at all.
#include <QString>
#include <QStringList>
#include <bitset>

#include "handover/tokyo/TokyoKey.h"
#include "lots/LotKey.h"

namespace doza {

class ClaSpread;

// Only the columns the Bureau fills steer or feed the stores.
inline constexpr int kDistributedLastColumn = 249;

// The columns a store may write for one row; the key fields and the "always" fields are written regardless.
class ColumnSelection {
public:
    void SelectAll() { m_on.set(); }
    void Clear() { m_on.reset(); }
    // Columns outside 1 to 249 are ignored.
    void Select(int column) {
        if (column >= 1 && column <= kDistributedLastColumn)
            m_on.set(size_t(column));
    }
    bool operator()(int column) const {
        return column >= 1 && column <= kDistributedLastColumn && m_on.test(size_t(column));
    }

private:
    std::bitset<kDistributedLastColumn + 1> m_on;
};

// The state of one import run over the ticked rows.
struct DistributedRun {
    ClaSpread &grid;
    bool memoAnswer = false;   // column 41 into the memo prices' 今回標準価格A
    bool titleWritten = false; // the title page has been written in this run
    bool changed = false;      // an official or benchmark point changed
    ColumnSelection selection; // of the row being stored
    QStringList failures;      // rows whose point could not be stored (each left as it was)
};

// The register's reading of a cell: the grid's value through Nz_Num ("," dropped) and Nz_Str.
double DistributedCellValueNumber(ClaSpread &grid, int row, int formatColumn);
QString DistributedCellValueText(ClaSpread &grid, int row, int formatColumn);

// 修正内容's kind: the number of its first character (1 新規, 2 修正, 3 削除, 4 出力; 0 for anything else).
int DistributedChangeKind(ClaSpread &grid, int row);
// 種類区分 is 4.
bool IsDistributedAppraisalPoint(ClaSpread &grid, int row);
// The Tokyo lot key of a row, from the cells as the stores read them.
LotKey DistributedRowKey(ClaSpread &grid, int row);
// The ward's register and memo prices in the work folder.
QString DistributedRegisterPath(const LotKey &key);
QString DistributedMemoPath(const LotKey &key);

// The stores of one row (each joins a running LotTransaction, else is a unit of its own).
void SI_OPT_13_SAVE(DistributedRun &run, int row);
void SI_02_SAVE(DistributedRun &run, int row);
// True when the title was written (a 基準年度 above 1); the price date of the open work file follows on commit.
bool SI_01_SAVE(DistributedRun &run, int row);
void SI_10_SAVE(DistributedRun &run, int row);
void SI_03_save(DistributedRun &run, int row, bool memoAnswer);

// One ticked row through the stores its change kind and point kind call for, as one unit. False when the point
// could not be stored (nothing of it was; the reason is in run.failures).
bool StoreDistributedPoint(DistributedRun &run, int row);

// The deletions: the point of one row from the point file; the register rows and the lot-setting rows of every
// ticked 削除 row.
void SI_OPT_13_DEL(ClaSpread &grid, int row);
// A ticked row whose 修正内容 reads as the number 3: the rows the deletion question lists and SI_02_DEL and
// SI_04_DEL delete.
bool IsTickedDeletedRow(ClaSpread &grid, int row);
void SI_02_DEL(ClaSpread &grid);
void SI_04_DEL(ClaSpread &grid);
// Moves "SI_OPT_13.MDB" of the work folder to the recycle bin; false when there was none.
bool DeleteDistributedPointFile();

// True when the ward's register exists and holds the lot.
bool FindRegisterLot(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1, double lotNo2);

} // namespace doza
