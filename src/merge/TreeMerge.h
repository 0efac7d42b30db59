#pragma once
// Import_SI_04: the parent/child settings of the merged lots ("SI_04.MDB"). A marked parent of the source is
// placed in the target's tree (as its last parent when the target does not hold it, its old children there
// removed when it does) and receives those of its source children that are marked and not yet placed in the
// target.
#include <QSet>

#include "lots/LotKey.h"

namespace doza {

class MergeUnit;
struct MergeProgress;

// Nothing is done when the source has no "SI_04.MDB"; a missing target file is made. Failures are thrown (the
// merge then keeps nothing).
void Import_SI_04(MergeUnit &unit, const QSet<LotKey> &marked, const MergeProgress &progress);

} // namespace doza
