#pragma once
// Area-difference totals of the cases adopted on the correction screen (SI_HOSEI): one difference column of a
// case block (decided, comparison-table or parent/child) summed into its five group subtotals and combined into
// the area difference by the settings' words of the case's approach, then the prices that follow from it
// (CorrectedPrices.h). Headless: works on the CorrectionScreen models; the screen calls KEISAN.
#include <QString>
#include <span>

#include "determination/CorrectedPrices.h"
#include "determination/RateCombination.h"

namespace doza {

class GridModel;
struct CorrectionScreen;
struct SettingsRecord;

// The approach a correction slot belongs to: slots 1–3, 8, 9 sales cases; 4 the indirect-method income case;
// 5 the development case; 6 the official and 7 the benchmark point.
enum class AdoptedKind { None, Sales, Income, Development, Point };
AdoptedKind KindOfSlot(int slot);
// The slot of a case block by its first column (4, 8, ... 36); 0 for any other column.
int SlotOfBlock(int firstCol);
// The first column of a slot's block (slot 1 → 4, 8 → 16, 4 → 24, ...); 0 outside 1–9.
int BlockOfSlot(int slot);

// The three words of column 地域格差 of the kind's settings grid (比準設定, 収益還元法設定, 原価法設定,
// 規（比）準価格設定), trailing blanks dropped.
RateWords AreaWords(const SettingsRecord &s, AdoptedKind kind);

// The five group subtotals combined: "和" 100 + Σ s, "積" 100 × Π (100 + s)/100 over the nonzero ones, then
// rounded by the digits word ("小数１位" one decimal, else units) and the method word ("四捨五入",
// "切り捨て", "切り上げ"). Any other combination or method word gives 0.
double AreaTotalOfGroups(const RateWords &words, std::span<const double, 5> subtotals);

// Column totals of one difference column: the group subtotals into rows 3, 19, 36, 55, 73 and the total into
// row 2. On a decided column (block + 1) a total other than 100 clears the block's area mark (row 2 of the
// condition column), and a total of 100 with the mark set becomes 0 (no area difference). Returns the total
// written.
double TotalAreaColumn(GridModel &factor, int col, const RateWords &words);

// The sources as the open lot's context has them: the ticks of the sales-comparison screen when it is the
// screen's caller; while the published-point screen is open, the lot key it published (ScreenKeys("SI_08"))
// with the work file's municipality, else no lot.
CorrectionSources DefaultCorrectionSources(const CorrectionScreen &hosei);

// KEISAN_T01 (sales), KEISAN_S02 (indirect-method income), KEISAN_Z01 (development), KEISAN_K01 (points):
// the column totals of col with the kind's words, then the kind's prices, averages and hints. slot is used by
// KEISAN_K01 only (6 official, 7 benchmark: the row whose hint is refreshed).
void KEISAN_T01(CorrectionScreen &hosei, int col, int slot, const CorrectionSources &src);
void KEISAN_S02(CorrectionScreen &hosei, int col, int slot, const CorrectionSources &src);
void KEISAN_Z01(CorrectionScreen &hosei, int col, int slot, const CorrectionSources &src);
void KEISAN_K01(CorrectionScreen &hosei, int col, int slot, const CorrectionSources &src);

// KEISAN: the routine of the slot's kind on col; then, when the auto-copy box Check1(0) is ticked and col is
// a comparison-table column (6, 10, ... 38), the routine of that block's kind once more on the decided column
// col − 1. A slot outside 1–9 runs only that second step. Without sources, DefaultCorrectionSources.
void KEISAN(CorrectionScreen &hosei, int col, int slot, const CorrectionSources &src);
void KEISAN(CorrectionScreen &hosei, int col, int slot);

// True while one of the routines runs: the screen's check-box handler ignores the clicks that the totals'
// own writes would cause.
bool KeisanBusy();

} // namespace doza
