#pragma once
// The development case database ("Z01.MDB" after the storage-mode prefix): per case a header row (造成１),
// its standard contents (造成補正) and the numeric card values (造成２, 造成３).
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Creates an empty development case database at `path` (which must not exist) for the kinds "SI_Z01" and
// "CRD_Z01", and returns with `db` closed and the password policy applied to the file: "SI_Z01.MDB" gets
// database password 1, any other name none. Another kind makes no file: `db` is closed, the policy is
// applied to `path` as for a made file, and DbError 3265 is thrown. `flag` is not used. No schema stamp.
void Create_ZouseiDB(const QString &kind, short flag, const QString &path, Database &db);

} // namespace doza
