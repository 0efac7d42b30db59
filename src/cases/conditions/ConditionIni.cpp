#include "cases/conditions/ConditionRows.h"

#include "grid/GridModel.h"

namespace doza {

void SaveConditions(const GridModel &, const ConditionKind &, const QString &) {}
void RestoreConditions(GridModel &, const ConditionKind &, int, const QString &) {}
QString ConditionValueOf(const GridModel &, const ConditionKind &, const CondRow &) { return QString(); }
void PlaceConditionValue(GridModel &, const CondRow &, const QString &, int) {}

} // namespace doza
