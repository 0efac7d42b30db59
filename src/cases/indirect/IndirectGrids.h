#pragma once
// The row operations of the indirect-method card's two grids and the small clearing buttons of its sections:
// the correction grid of section 7 (12 rows: 条件, ｺｰﾄﾞ, 内容, その他の内容, 率), the gross-income grid of section 3
// (rows 1 to 7, the totals in row 8, 13 columns), the nearby points, the side roads, 番地除外 and the copy of
// the key into 事例番号. Questions go through MsgBox; every operation that changes the grid recomputes the card.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

inline constexpr const char *kS02HoseiGrid = "vaSpread_S02_8";
inline constexpr const char *kS02IncomeGrid = "vaSpread_S02_4";

// --- the correction grid ---

// 行挿入 at row r (1 to 12): asked; OK moves rows r..11 down (row 12 is lost) and empties row r. The card is
// recomputed even when the question is cancelled; rows outside 1..12 do nothing.
void S02_HoseiRowInsert(CardBuffer &card, int row);
// 行削除 at row r: asked when `ask`; OK (or no question) moves rows r+1..12 up and empties row 12, then
// recomputes. A cancelled question recomputes nothing. False when nothing was deleted.
bool S02_HoseiRowDelete(CardBuffer &card, int row, bool ask);
// DeleteHoseiRow: the row deleted without asking; rows outside 1..(the last row holding data) do nothing. The
// row-question flag is off for the deletion and on again afterwards.
void DeleteHoseiRow(CardBuffer &card, int row, bool &rowQuestion);

// --- the gross-income grid ---

enum class S02IncomeRowCommand { Insert, Delete, Ditto }; // 行挿入, 行削除, 同上
// A row command at row r (1 to 7) after its question; every row in range recomputes the card ("SI_S02_4"),
// answered or not. 同上 works on rows 2 to 7 only.
void S02_IncomeRowCommand(CardBuffer &card, S02IncomeRowCommand command, int row);

// --- buttons of the sections ---

// The nearby standard point (ImN_S02_1(15..18), ImT_S02_1(22) and its code) emptied; `benchmark` the nearby
// benchmark point (19..22, 23).
void S02_ClearNearbyPoint(CardBuffer &card, bool benchmark);
// The side roads: ImN_S02_3(8..10) 0, ImT_S02_3(4..10) and their codes emptied.
void S02_ClearSideRoads(CardBuffer &card);
// 番地除外: 印刷所在 = the town part of 所在及び地番.
void S02_ExcludeLotNumber(CardBuffer &card);
// "管理番号を事例番号へコピーします。よろしいですか？"; OK copies 管理１ into 事例番号 and 管理２ into its number.
// False when cancelled.
bool S02_KeyToCaseNumber(CardBuffer &card);

} // namespace doza
