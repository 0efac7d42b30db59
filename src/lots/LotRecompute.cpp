/*
 * Keeps one process-wide recompute function behind a setter and a runner, so callers need not know
 * who supplies it; with none installed a run counts as success.
 */
#include "lots/LotRecompute.h"

namespace doza {

namespace {

LotRecomputeFunction &installed() {
    static LotRecomputeFunction recompute;
    return recompute;
}

} // namespace

void SetLotRecompute(LotRecomputeFunction recompute) {
    installed() = std::move(recompute);
}

bool RecomputeLot(const LotKey &key, int titleCheck) {
    return !installed() || installed()(key, titleCheck);
}

} // namespace doza
