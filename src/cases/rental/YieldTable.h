#pragma once
// The effective rent and yield table (実質賃料－利回り表) of the work file: up to ten reference rows by area
// name, kept in "CHIN3.MDB" of the case store. The direct-method and the rental case cards pick one row of it.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace doza {

class GridModel;

// One row of the table, as the callers take it.
struct YieldRow {
    QString area;             // 地域名
    double r = 0;             // 運用利回り
    double n = 0;             // 償却期間
    double depositMonths = 0; // 保証金月数
    double keyMonths = 0;     // 権利金月数
    double basicRate = 0;     // 基本利率
};

// The picker: shows the table modally over `owner` (the rental card hides the month and rate columns) and
// returns the row whose 代入 was pressed, nothing when the table was closed. The table's edits are kept
// either way.
using YieldPicker = std::function<std::optional<YieldRow>(QWidget *owner, bool rentalCaller)>;
void SetYieldPicker(YieldPicker picker);
// Runs the picker; nothing when none is set.
std::optional<YieldRow> PickYieldRow(QWidget *owner, bool rentalCaller);

// ---- The table itself (grid vaSpread1: column 1 the 代入 buttons, 2 地域名, 3 r, 4 N, 5 cm, 6 dm, 7 kihon_r).
struct YieldTable {
    static constexpr int kRows = 10;
    static constexpr int kCols = 7;
    static constexpr int kButtonCol = 1;
    static constexpr int kAreaCol = 2;
    static constexpr int kFirstMonthsCol = 5; // the rental card's caller hides from here on
};

// The table's database of the current storage mode.
QString YieldTablePath();
// What opening the table does to its file: a missing one is created, an older one gets kihon_r.
void YieldTable_Prepare(const QString &path);
// Ten rows, the column heads and the 代入 buttons.
void YieldTable_SetupGrid(GridModel &grid);
// Fills the grid from the file (a stored 0 shows as the empty cell); a missing file leaves the grid as it is.
void YieldTable_Load(const QString &path, GridModel &grid);
// Writes all ten rows, empty ones as an empty 地域名 and zeros, in one transaction.
void YieldTable_Save(const QString &path, const GridModel &grid);
// 行挿入 at `row` (1 or more): when the last row holds data, asks first; false when nothing was inserted.
bool YieldTable_InsertRow(GridModel &grid, int row);
// 行削除 of `row` (1 or more) after the question; false when nothing was deleted.
bool YieldTable_DeleteRow(GridModel &grid, int row);
// The values of one grid row (empty cells 0).
YieldRow YieldTable_Row(const GridModel &grid, int row);

} // namespace doza
