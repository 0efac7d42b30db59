#pragma once
// "SI_S01_H.MDB" of a work folder: the difference rows of the direct-method correction grid, one row per
// factor of a subject lot or rental case.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Builds a new file at path (which must not exist), leaves `db` closed and stamps "SI_S01_H.MDB" for work
// file fileNo (0 = the data folder). Failures go to the caller.
void CreateDb_SI_S01_H(long fileNo, const QString &path, Database &db);

} // namespace doza
