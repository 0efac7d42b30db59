#pragma once
// The check chain of a lot: after any of its records changed, every record that depends on it is recomputed
// and stored, and the lot's price-summary row is brought up to date; the checks report what is missing.
#include <QString>

#include "lots/CheckSink.h"
#include "lots/LotKey.h"

namespace doza {

// The lot's steps in their order: the register check, SI_05 to SI_09 recomputed and stored, the cover
// registration check.
void RunLotChainSteps(const CheckSink *sink, const QString &label, const LotKey &key);

// titleCheck 0 skips the title check. Runs inside the caller's LotTransaction when there is one; a run of its
// own first reloads the settings record (inside a caller's run the caller has loaded it once for all lots).
// False when its own run could not store the lot (a file was refused, and told).
bool LotRecalcAll(const CheckSink *sink, const LotKey &key, int titleCheck);

// Gives the lot floor the chain's run (SetLotRecompute): LotRecalcAll without a sink.
void InstallCheckChain();

} // namespace doza
