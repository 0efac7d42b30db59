#pragma once
// The indirect-method case database ("S02.MDB" after the storage-mode prefix): per case a header row
// (間接法１), its twelve standardisation rows (間接法補正) and the numeric card values (間接法２, 間接法３).
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Creates the database at `path` (which must not exist) with its four empty tables and returns with it
// still open in `db`; closing it, the password policy and the header's later fields are the caller's.
// Failures go to the caller (a failure after the file was made leaves it open in `db`).
void Create_KansetsuDB(Database &db, const QString &path);

} // namespace doza
