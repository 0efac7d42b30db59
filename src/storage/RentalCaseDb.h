#pragma once
// The rental case database ("S05.MDB" after the storage-mode prefix): per case a header row (賃貸事例１)
// and the numeric card values (賃貸事例２, 賃貸事例３); it has no correction table.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Creates an empty rental case database at `path` (which must not exist) for the kinds "SI_S05" and
// "CRD_S05", and returns with `db` closed and the password policy applied to the file: "SI_S05.MDB" gets
// database password 1, any other name none. Another kind makes no file: `db` is closed, the policy is
// applied to `path` as for a made file, and DbError 3265 is thrown. `flag` is not used. No schema stamp.
void Create_ChintaiDB(const QString &kind, short flag, const QString &path, Database &db);

} // namespace doza
