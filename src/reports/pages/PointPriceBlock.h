#pragma once
// The official (公示) and benchmark (基準) land price points that the site's published-point record adopted,
// side by side: on 様式3 their header rows and correction breakdowns, on 補足1 their header rows, monthly
// change rates and standardization corrections by factor category, followed by the comparison items.
#include "reports/pages/PageFrame.h"

namespace doza {

void H24_PublishedPointBlock(PageContext &ctx);

} // namespace doza
