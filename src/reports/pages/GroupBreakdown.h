#pragma once
// The factor breakdown page under group valuation: the parent/child differences of SI_14.MDB on the A3 form
// "QvSI_F-14_A3.crf", up to five children a page beside the parent.
#include "lots/LotKey.h"
#include "reports/appraisal/PageDrawers.h"

namespace doza {

// All pages of one parent lot; the page number of the call is not printed on this form.
void H24_GroupFactorBreakdownPage(const PageDrawCall &call, const LotKey &parent);

} // namespace doza
