#include "cases/conditions/ConditionRows.h"

#include "grid/GridModel.h"

namespace doza {

const ConditionKind *ConditionKindByName(const QString &) { return nullptr; }
const ConditionKind *ConditionKindByIndex(int) { return nullptr; }
void LayOutKindGrid(GridModel &, const ConditionKind &) {}
QString ConditionIniKey(const ConditionKind &, int) { return QString(); }
void ClearConditionCells(GridModel &, int, int) {}

} // namespace doza
