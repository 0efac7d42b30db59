#pragma once
// The calculations of the land-development case card that run while it is edited: the effective building-land
// ratio, the row commands of the three cost grids, the floor-area-ratio hint, the time-correction candidates
// and the period handed to the rate table.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

// The cost grids of page 4 (0 direct, 1 indirect, 2 incidental): their item rows (12, 9, 7); 0 for another.
int Z01_CostGridItemRows(int grid);

// 有効宅地化率 ImN_Z01_1(13) = 100 × 分譲可能面積 ÷ 造成全面積 to one decimal; 0 when either area is 0.
void Z01_EffectiveRatio(CardBuffer &card);

// Keisan_Card_Z01 of the card.
void Z01_Recalc(CardBuffer &card);

// 行挿入 / 行削除 of a cost grid on the active row: only for an item row, after "n行目に行を挿入しても良いですか？" /
// "n行目を削除しても良いですか？" (OK/Cancel). The rows move with a 0 amount arriving as the empty cell; the card
// is recomputed whether answered OK or not. False when nothing moved.
bool Z01_CostRowInsert(CardBuffer &card, int grid, int row);
bool Z01_CostRowDelete(CardBuffer &card, int grid, int row);

// The widest road of the card: the front road ImN_Z01_2(0) and the three side roads ImN_Z01_3(8..10), not
// below 0.
double Z01_WidestRoad(const CardBuffer &card);
// Label_KYouseki_Z01_3: "※基準容積率の" + the candidate text for the main zoning, the widest road and the
// designated ratio; left as it is when there is no candidate.
void Z01_RatioHint(CardBuffer &card);

// The three candidates of page 5 under their inputs; `withAuto` applies the card's option 時点修正率の計算
// (自動計算する writes the candidates into the time corrections).
void Z01_TimeCandidates(CardBuffer &card, bool withAuto);
// Whether the option writes the candidates (the three inputs are then shown in red).
bool Z01_TimeRateAuto();

// The time-correction calculator of a row: 0 page 1's time correction ("SI_Z01_1"), 1 to 3 the rows of page 5
// ("SI_Z01_5_1" raw land, "SI_Z01_5_2" construction, "SI_Z01_5_3" incidental). Sets the period (the row's
// monthly rate, 0 for page 1; the row's date; the price point) and the caller name for the rate table.
QString Z01_TimeCalculatorTag(int row);
void Z01_SetTimeCorrectionPeriod(CardBuffer &card, int row);

} // namespace doza
