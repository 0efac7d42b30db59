#include "cases/conditions/ConditionRows.h"

#include "grid/GridModel.h"

namespace doza {

std::optional<PickRequest> ConditionPickList(const ConditionKind &, const GridModel &, int, int) { return {}; }
QString PickedCellValue(const ConditionKind &, int, int, const QString &, int) { return QString(); }

} // namespace doza
