#include "cases/conditions/ConditionRows.h"

namespace doza {

const ConditionKind *DevelopmentConditionKind() { return nullptr; }

} // namespace doza
