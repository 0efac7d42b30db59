#include "cases/conditions/ConditionRows.h"

namespace doza {

const ConditionKind *DirectConditionKind() { return nullptr; }
const ConditionKind *IndirectConditionKind() { return nullptr; }

} // namespace doza
