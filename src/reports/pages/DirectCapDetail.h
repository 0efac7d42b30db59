#pragma once
// The adopted direct-method income case of SI_S01.MDB printed on 補足3 (building, rents, gross income and, in
// the 2027rivuvi style, the rent cases) and 補足4 (expenses, yields, building investment, the income price).
#include "reports/pages/PageFrame.h"

namespace doza {

// Writes the case's fields for the page kind (補足3 or 補足4); nothing for a missing database or case.
void H24_DirectCapDetail(PageContext &ctx, const QString &kanri1, double kanri2);

} // namespace doza
