/*
 * Looks the kind up by name and lays its grid out, touching nothing when it is unknown.
 */
#include "cases/select/ConditionSheets.h"

#include "cases/conditions/ConditionRows.h"
#include "grid/GridModel.h"

namespace doza {

int LayOutConditionGrid(GridModel &grid, const QString &kind) {
    const ConditionKind *k = ConditionKindByName(kind);
    if (!k)
        return 0;
    LayOutKindGrid(grid, *k);
    return k->rows;
}

} // namespace doza
