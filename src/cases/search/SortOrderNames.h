#pragma once
// Sort orders are kept by name in INI files; names written by older releases use wordings the current sort
// lists no longer offer.
#include <QString>

namespace doza {

// The stored sort-order name in the wording of the kind's current sort list (other names unchanged).
QString SortOrderName_ForKind(const QString &name, const QString &kindName);

} // namespace doza
