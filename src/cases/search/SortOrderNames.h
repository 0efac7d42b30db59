#pragma once
// Sort orders kept by name in INI files: names stored by older releases turned into the wording of the kind's
// current sort list.
#include <QString>

namespace doza {

// SortOrderName_ForKind: the stored name in the wording of the kind's sort list; other names unchanged.
QString SortOrderName_ForKind(const QString &name, const QString &kindName);

} // namespace doza
