#pragma once
// The income-capitalization and cost sections of the 2009 Form 2 (標準宅地価格査定の内訳（その１）).
#include "reports/pages/H21Frame.h"

namespace doza {

// From "SI_06.MDB": the direct-method figures or the adopted indirect case with its corrections, the yield (and
// r, g by the summary style), the Yokohama group subtotals of the case and the reason. A field that cannot be
// read leaves its form field as it is and the next one is written.
void H21_IncomeBlock(const H21Page &p);
// From "SI_07.MDB": the method's double line, the cost figures when a raw-land cost is stored, the reason and
// the Yokohama group subtotals of the development case.
void H21_CostBlock(const H21Page &p);

} // namespace doza
