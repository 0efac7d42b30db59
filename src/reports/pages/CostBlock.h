#pragma once
// The cost approach (原価法) of the site on 様式2, and the installer of this module's blocks (the cost block and
// the published and benchmark land price block of 様式3 and 補足1).
#include "reports/pages/BlockTexts.h"
#include "reports/pages/PageFrame.h"

namespace doza {

// Draws the cost record of SI_07.MDB: the slash lines of the chosen method, the three cost components with
// their corrections, the effective-land ratio, the regional factor, the replacement cost, its maturity
// correction and the reason; in the Yokohama 2024 layout also the area-difference totals of the land.
void H24_CostBlock(PageContext &ctx);

// Installs the blocks "Cost" and "PointPrices".
void InstallCostAndPointBlocks();

} // namespace doza
