#include "cases/conditions/ConditionRows.h"

namespace doza {

const ConditionKind *RentalConditionKind() { return nullptr; }

} // namespace doza
