#pragma once
// The lot's check chain run without messages (LotRecalcAll), for the lot floor's own callers: the register
// save, the summary panel and the price list. The chain sits above the lots, so it installs itself here at
// start-up (InstallCheckChain).
#include <functional>

#include "lots/LotKey.h"

namespace doza {

// True once the lot's results are stored (or had nothing to store).
using LotRecomputeFunction = std::function<bool(const LotKey &key, int titleCheck)>;
void SetLotRecompute(LotRecomputeFunction recompute);

// Runs the installed chain on the lot (titleCheck 0 skips the title check); nothing when none is installed.
// False when the run could not store the lot (a file was refused and has been told).
bool RecomputeLot(const LotKey &key, int titleCheck);

} // namespace doza
