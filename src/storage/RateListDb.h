#pragma once
// "SI_OPT_006.MDB" of a work folder: the list of time-correction rates of the standard lots, one header row
// and one row per lot.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Builds a new file at path (which must not exist), leaves `db` closed and stamps "SI_OPT_006.MDB" for
// work file fileNo (0 = the data folder). Failures go to the caller.
void CreateDb_SI_OPT_006(long fileNo, const QString &path, Database &db);

} // namespace doza
