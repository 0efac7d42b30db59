#pragma once
// The comparison table one lot's area-factor corrections use, kept in the lot's row of the price summary.
#include <QString>

namespace doza {

struct LotKey;

// Sets 採用比準表名 of the lot's row of "SI_00.MDB", adding the row (every price 0) and the file when missing.
// Nothing for an empty key (true). False when the name was not stored: a database error is shown in the
// error box, a file the opener refused has been reported by it; nothing is kept then.
bool Hosei_SaveHijunName(const LotKey &lot, const QString &name);

} // namespace doza
