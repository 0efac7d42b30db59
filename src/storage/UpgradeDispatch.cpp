#include "storage/UpgradeEngine.h"

namespace doza {

// File-name rules are tried first, in order; folder rules only when no name rule applies. Kinds whose
// creation routine is not part of the program yet have no rule, so their files are left as they are.
CreatorFn CreatorForFile(const QString &fileName, const QString &folder, long folderCode)
{
    Q_UNUSED(fileName);
    Q_UNUSED(folder);
    Q_UNUSED(folderCode);
    return {};
}

} // namespace doza
