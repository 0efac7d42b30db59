#include "handover/othersystems/topology/TopologySteps.h"

namespace doza {

bool ImportTopologyHijun(Database &, const QString &) { return false; }
bool ImportTopologyAppraisers(Database &, const QString &) { return false; }
QString FindFactorSlot(Database &, const QString &, const QString &) { return {}; }
QString FindGradeLabel(Database &, const QString &, const QString &, const QString &) { return {}; }
QString YouinColumnTitle(const QString &) { return {}; }
QString PrefNameByCode(int) { return {}; }

} // namespace doza
