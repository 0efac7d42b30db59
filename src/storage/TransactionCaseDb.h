#pragma once
// The transaction case database of a work folder: residential-lot cases (T01) and forest-land cases (T02).
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Creates an empty transaction case database at `path` (no file there yet, folder present). Kind
// "SI_T01"/"CRD_T01" builds the residential layout, "SI_T02"/"CRD_T02" the forest-land one; any other kind
// throws DbError 3265 without touching the disk. `db` is closed and empty on return. The password policy
// decides the file's password by its name; no schema stamp is written. Engine errors reach the caller.
void Create_TorihikiDB(const QString &kind, const QString &path, Database &db);

// The residential layout as layout text.
QString TransactionCaseLayout();

} // namespace doza
