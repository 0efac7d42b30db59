#include "cases/conditions/ConditionRows.h"

namespace doza {

const ConditionKind *TransactionConditionKind() { return nullptr; }
const ConditionKind *ForestConditionKind() { return nullptr; }

} // namespace doza
