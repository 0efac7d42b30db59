#pragma once
// The lot check chain's recompute of the income-approach record: the adopted indirect- or direct-method case
// read again, the income price recomputed and handed to the price summary, and for a direct-method case its
// table of rental cases refreshed from the rental case cards.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

struct CheckSink;

void LotRecalc_SI_06(const CheckSink *sink, const QString &label, const LotKey &key);

} // namespace doza
