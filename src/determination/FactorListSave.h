#pragma once
// What the factor-difference list writes: every block into SI_11.MDB with the lots' factor values back into
// the register and their price-summary rows, and the children's determined prices into the determination.
#include "determination/FactorList.h"

namespace doza {

// SI_11_SAVE: every block of the factor grid, in one save. False when nothing was saved (no municipality,
// which is said; no lot; a file refused or a database error, which were said).
bool SI_11_SAVE(FactorListScreen &s);

// The parent/child group mode with a report style that takes the area difference only.
bool FactorListDifferenceOnly();

// SI_09_put: the determined prices of the lot whose first price-list row is `row` (3n) into SI_09.MDB and
// the price summary. Inside the caller's save when there is one.
bool SI_09_put(FactorListScreen &s, int row);

// cmdKakaku: after the question, SI_09_put for every child lot in one save. False when cancelled or failed.
bool TransferChildPrices(FactorListScreen &s);

} // namespace doza
