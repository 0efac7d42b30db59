#include "approach/ConditionStore.h"

namespace doza {

void Save_SI_HOSEI(const ApproachScreen &, const CorrectionScreen &) {}
void Load_SI_HOSEI(const ApproachScreen &, CorrectionScreen &) {}

} // namespace doza
