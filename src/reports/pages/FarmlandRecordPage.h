#pragma once
// 様式4 of the farmland styles: the record page of a farmland lot, with the soil, water, slope, disaster and
// farmland-zoning items in place of the town-lot traffic, utility and zoning items. One form for every print
// style, no circled choices; in print mode 3 it fills the sheet "様式4".
#include "reports/appraisal/PageDrawers.h"

namespace doza {

void H24_Form4_Nouchi(const PageDrawCall &call);

} // namespace doza
