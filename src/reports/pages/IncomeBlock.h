#pragma once
// The income-capitalization block of 様式2, 補足3 and 補足4: the summary figures of the direct method (or the
// farmland figures) on 様式2, the adopted direct-method case on the two supplements, and the reason text.
#include "reports/pages/PageFrame.h"

namespace doza {

// Fills the block from the lot's row of SI_06.MDB as the income screen stored it; writes nothing else.
void H24_IncomeBlock(PageContext &ctx);

// Installs the page block "Income".
void InstallIncomeBlocks();

} // namespace doza
