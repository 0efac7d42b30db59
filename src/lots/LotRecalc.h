#pragma once
// The check chain of a lot: after any of its records changed, every record that depends on it is recomputed
// and stored, and the lot's price-summary row is brought up to date.
#include <QObject>

#include "lots/LotKey.h"

namespace doza {

// messageScreen receives the chain's messages (null: none are shown); titleCheck 0 skips the title check.
// Runs inside the caller's LotTransaction when there is one.
void LotRecalcAll(QObject *messageScreen, const LotKey &key, int titleCheck);

} // namespace doza
