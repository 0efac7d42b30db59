#pragma once
// The work folder's database of the cost approach, "SI_07.MDB".
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Makes an empty SI_07.MDB at `path` (the file must not exist), leaves `db` closed and stamps the file in the
// folder of work file `fileNo` (0 = the data folder). Failures go to the caller.
void CreateDb_SI_07(long fileNo, const QString &path, Database &db);

} // namespace doza
