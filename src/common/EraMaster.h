#pragma once
// Readers of the era master "MST_001.MDB" of the case-master folder.
#include <QString>

namespace doza {

// The コード of the era whose 内容 equals `name` (the Gregorian year before its first year: 平成 1988,
// 令和 2018); 0 for the empty name, a missing master, no such era or any failure on the way.
long Mst001_CodeByName(const QString &name);

} // namespace doza
