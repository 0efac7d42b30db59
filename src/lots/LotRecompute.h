#pragma once
// The lot's check chain run without messages (LotRecalcAll), for the lot floor's own callers: the register
// save, the summary panel and the price list. The chain sits above the lots, so it installs itself here at
// start-up (InstallCheckChain).
#include <functional>

#include "lots/LotKey.h"

namespace doza {

using LotRecomputeFunction = std::function<void(const LotKey &key, int titleCheck)>;
void SetLotRecompute(LotRecomputeFunction recompute);

// Runs the installed chain on the lot (titleCheck 0 skips the title check); nothing when none is installed.
void RecomputeLot(const LotKey &key, int titleCheck);

} // namespace doza
