#pragma once
// What the list screen and its commands do to the list without a window: the tick column, the list buttons
// (呼出, 全呼出, 抽出開始) and the searches of the search codes, the refresh after a command, the sort by the
// display order, the count label and the question and tally of a stopped or partly done batch.
#include <QString>

#include "cases/datalist/DataListState.h"
#include "cases/datalist/ListTicks.h"

namespace doza {

class GridModel;

namespace datalist {

// --- the tick column 印 (IsTicked, SetTick and SheetRowKey: ListTicks.h) ---
// A click in column 1 of a data row.
void ToggleTick(DataListState &state, int row);
// Shift + release in column 1: every row from the anchor down to the active row is ticked (nothing when the
// active row lies above the anchor; nothing is unticked).
void TickRange(DataListState &state, int anchorRow, int activeRow);
// 全印 On / Off and 選択の反転.
void TickAll(DataListState &state, bool on);
void InvertTicks(DataListState &state);

// --- fills ---
// The data rows of the list (the searches leave no empty rows).
int RowCount(const DataListState &state);
// "[表示件数: " + count "###,##0" + "]".
QString CountLabelText(const DataListState &state);
// The display order applied to the list when it has rows.
void SortByOrder(DataListState &state);
// 0 呼出: the cases whose management number matches the key box; code 0.
void PressCallUp(DataListState &state);
// 1 全呼出: the key box emptied, every case; code 1.
void PressCallAll(DataListState &state);
// 2 抽出開始: the kind's extraction search with the list's extraction sheet; code 2. True when the list has
// rows afterwards (the screen then shows the 表示 tab).
bool PressExtract(DataListState &state);
// "Refresh the list": 呼出 when the trimmed key box holds text, else 全呼出.
void RefreshList(DataListState &state);
// The call-ups by management number in duplicate mode 1, 2, 3 (search codes 4, 5, 6), the key box emptied.
void RunDuplicateCallUp(DataListState &state, int dupMode);
// The adopted cases (code 7) and the land-type listing (code 3).
void RunAdoptedListing(DataListState &state);
void RunLandTypeListing(DataListState &state);
// Fills the list again by a search code (0 to 7); -1 and other codes do nothing. False when nothing ran.
bool RunSearchCode(DataListState &state, int code);

} // namespace datalist
} // namespace doza
