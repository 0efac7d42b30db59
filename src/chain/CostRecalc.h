#pragma once
// The lot check chain's recompute of the cost-approach record: the stored record follows its development case.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

struct CheckSink;

void LotRecalc_SI_07(const CheckSink *sink, const QString &label, const LotKey &key);

} // namespace doza
