#pragma once
// The individuality rate of one lot without the SI_12 window: the factor-difference list opens and closes the
// screen once per lot of a group (gbSI12BatchMode set) to recompute and store each lot's rate.
namespace doza {

class IndividualityOpener;

// Loads the lot of approachContext().si12LotNo, si12LotNo1, si12LotNo2 as the screen's first activation does,
// looks up the comparison rates and totals them, saves as closing the screen does and hands the decided rate
// to the opener. A lot the screen refuses (no lot setting) is neither saved nor handed back.
void RunIndividualityBatch(IndividualityOpener &opener);

} // namespace doza
