#pragma once
// Creation of the price summary of a work folder: one row per lot with the result of every approach.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Makes SI_00.MDB at path, leaves `db` closed and stamps "SI_00.MDB" in the folder of work file fileNo.
// Failures reach the caller; callers create the file only when it is missing.
void CreateDb_SI_00(long fileNo, const QString &path, Database &db);

} // namespace doza
