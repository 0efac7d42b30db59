#pragma once
// The work folder's database of the income-capitalization approach, "SI_06.MDB".
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Makes an empty SI_06.MDB at `path` (the file must not exist), leaves `db` closed and stamps the file in the
// folder of work file `fileNo` (0 = the data folder). Failures go to the caller.
void CreateDb_SI_06(long fileNo, const QString &path, Database &db);

} // namespace doza
