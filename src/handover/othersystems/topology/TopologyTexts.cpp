#include "handover/othersystems/topology/TopologySteps.h"

namespace doza {

bool DATA_SI_Bun(const LotKey &, const QString &) { return false; }
bool DATA_SI_06(const LotKey &, const QString &) { return false; }

} // namespace doza
