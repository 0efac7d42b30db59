#pragma once
// The kana-replacement master "mst_104.MDB" of the case-master folder as the rows of KAN_DLG_KANA.
#include <QString>
#include <vector>

#include "cases/convert/ConvertDialogs.h"

namespace doza {

// The master's path: "mst_" and the master number in three digits.
QString KanaMasterPath();

// One row per record with a non-blank 内容 (置換前) in the order of IDX1, 内容2 (置換後) Null read as empty; then one
// empty row per record with a blank 内容, so that the row count is the number of records. All unticked. None
// for a missing master; database failures reach the caller.
std::vector<KanaPattern> ReadKanaPatterns();

} // namespace doza
