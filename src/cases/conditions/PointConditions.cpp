#include "cases/conditions/ConditionRows.h"

namespace doza {

const ConditionKind *PointConditionKind(bool) { return nullptr; }

} // namespace doza
