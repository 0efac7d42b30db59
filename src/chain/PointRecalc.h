#pragma once
// The lot check chain's recompute of the published-point record: each of the official and the benchmark
// point refreshed from its master when linked, its corrections recombined by the settings' words, the price
// based on it recomputed, and the lot's summary row brought up to date.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

struct CheckSink;

void LotRecalc_SI_08(const CheckSink *sink, const QString &label, const LotKey &key);

} // namespace doza
