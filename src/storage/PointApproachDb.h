#pragma once
// The published-point approach database of a work folder ("SI_08.MDB").
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Creates the file at path (which must not exist), leaves `db` closed, applies the password policy and
// stamps "SI_08.MDB" for work file fileNo (0 = the data folder). Failures go to the caller.
void CreateDb_SI_08(long fileNo, const QString &path, Database &db);

} // namespace doza
