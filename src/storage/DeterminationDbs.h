#pragma once
// The work folder's databases of the determination ("SI_09.MDB") and of the report conditions
// ("SI_10.MDB").
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Each makes its empty file at `path` (the file must not exist), leaves `db` closed and stamps the file in the
// folder of work file `fileNo` (0 = the data folder). Failures go to the caller.
void CreateDb_SI_09(long fileNo, const QString &path, Database &db);
void CreateDb_SI_10(long fileNo, const QString &path, Database &db);

} // namespace doza
