#pragma once
// Packing one kind of a 2027 hand-over set: every file of the staging folder into the password archive
// base + ".zip", copied to the destination folder.
#include <QString>

namespace doza {

struct HandoverContext;

// Packs the staging folder into base + ".zip" with the configured archive password and copies it `copies`
// times (below 1 counts as 1) into the destination; failures are told to the user.
void PackHandOverSet(const HandoverContext &ctx, const QString &stagingFolder, const QString &destFolder,
                     const QString &baseName, int copies);

} // namespace doza
