#pragma once
// The lot list of the current-state drawing screen: its 19 columns (a register row of the municipality beside
// its T_HYOTAKU row of "GenkyoMap.mdb"), the extraction from the register, the save into the drawing database,
// the tick commands and the names a slot's drawing takes.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class Database;
class GridModel;

namespace picentry {
inline constexpr int kCols = 19;
inline constexpr int kColEdited = 2;
inline constexpr int kColTick = 3;
inline constexpr int kColShikuNo = 4;
inline constexpr int kColShiku = 5;
inline constexpr int kColLotNo = 6;
inline constexpr int kColLotNo1 = 7;
inline constexpr int kColLotNo2 = 8;
inline constexpr int kColPic1 = 14; // drawings 1 to 4 in 14 to 17
inline constexpr int kColScale = 18;
inline constexpr int kColPage = 19;
inline constexpr int kSlots = 4;
} // namespace picentry

// The column of a slot (0 to 3 for 図面1 to 図面4).
inline int PicEntry_SlotColumn(int slot) {
    return picentry::kColPic1 + slot;
}

// Titles, cell types, widths, locks and hidden columns of the list.
void PicEntry_SetupGrid(GridModel &grid);

LotKey PicEntry_RowKey(const GridModel &grid, int row);
// Columns 4, 7 and 8 are 0 and 5 and 6 empty.
bool PicEntry_RowKeyEmpty(const GridModel &grid, int row);
// The lot label of the row from its columns 6 to 8 (a number showing 0 counts as absent).
QString PicEntry_RowLabel(const GridModel &grid, int row);
bool PicEntry_Ticked(const GridModel &grid, int row);
void PicEntry_SetTicked(GridModel &grid, int row, bool on);
void PicEntry_MarkEdited(GridModel &grid, int row);
bool PicEntry_Edited(const GridModel &grid, int row);
// The file name a new drawing of the row's slot takes: label, "-", the slot number as two digits and ".bmp".
QString PicEntry_PicName(const GridModel &grid, int row, int slot);
int PicEntry_TickedCount(const GridModel &grid);

// 抽出: the register rows of the municipality (its register database created when missing) with their
// drawing rows read from the open drawing database. The messages of an empty number, a register that cannot
// be opened and a municipality without rows are shown here. True when at least one row was listed.
bool PicEntry_Extract(GridModel &grid, Database &drawingDb, double shikuNo);

// Writes every edited or ticked row with a key into T_HYOTAKU (inserting a missing row) and clears its
// edited mark; the ticks stay.
void PicEntry_Save(GridModel &grid, Database &drawingDb);

// 全ON (1), 全OFF (2) and 反転 (3): every row when the selected block lies on one row, else its rows.
void PicEntry_Tick(GridModel &grid, int action);

// The caption of a drawing-page format number ("書式：…"); unknown numbers show format 1.
QString PicEntry_FormatCaption(long formatNo);

// The six lines shown when a command needs ticked rows and none is.
QString PicEntry_NoTickMessage();

} // namespace doza
