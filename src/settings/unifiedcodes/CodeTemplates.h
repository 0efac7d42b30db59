#pragma once
// The unified code databases of the template tree filled from the built-in lists.
#include <QString>

namespace doza {

// Writes the built-in list of the file's kind ("CODE_" + three digits + ".MDB") into its empty table
// コード表; true when rows were written. Other files, kinds without a built-in list and filled tables are
// left as they are.
bool FillUnifiedCodeTemplate(const QString &path);

} // namespace doza
