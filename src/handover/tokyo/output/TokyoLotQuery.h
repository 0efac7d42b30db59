#pragma once
// The one-lot query of the row fillers: the lot's row of the lot setting (si04m), left-joined to the rows of
// the same lot in the other links, over the files attached for the filler. The key goes in as parameters.
#include <QString>
#include <QVariant>
#include <initializer_list>

#include "lots/LotKey.h"
#include "platform/db/Recordset.h"

namespace doza {

struct TokyoOutputFill;

// Opens "SELECT <fields> FROM si04m LEFT JOIN <each joined link> ..." for the lot on the scratch database, each
// link joined on the five key parts (si_opt_13 on its own key fields); false when it cannot be opened or the
// lot setting has no row of the lot.
bool OpenTokyoLotRow(TokyoOutputFill &fill, Recordset &rs, const QString &fields,
                     std::initializer_list<const char *> joined, const LotKey &key);

// A whole number as VB's CLng makes it (halves to the even number).
double TokyoWhole(double value);

// A number text with leading zeros by the pattern ("7" with "000" gives "007"); an empty or non-number text
// stays as it is.
QString TokyoZeroPadded(const QString &text, const QString &pattern);

} // namespace doza
