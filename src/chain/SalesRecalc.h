#pragma once
// The lot check chain's recompute of the sales-comparison record: every adopted transaction case read again
// from the case master, the slots' prices and the average recomputed, and the lot's prices checked against
// the cases' corrected prices.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

struct CheckSink;

void LotRecalc_SI_05(const CheckSink *sink, const QString &label, const LotKey &key);

} // namespace doza
