#pragma once
// The prices a difference list (SI_11, SI_14) hands to the determination of a child lot.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

// The standard price, total and appraised value of the lot into its row of SI_09.MDB (a missing row is added with
// empty texts) and, with the area difference, into its price-summary row as the screen `screen`. Runs inside the
// caller's transaction (or one of its own); a database error is thrown, so a caller's batch rolls back whole.
// False when SI_09.MDB cannot be opened.
bool PutDecisionPrices(const QString &screen, LotKey key, double areaDifference, double standard, double total,
                       double appraised);

} // namespace doza
