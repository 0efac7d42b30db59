#pragma once
// The income case databases of a work folder: direct-method cases (S01) and indirect-method cases (S02).
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Creates an empty income case database at `path` (no file there yet, folder present). Kind
// "SI_S01"/"CRD_S01" builds the direct-method layout; "SI_S02"/"CRD_S02" has the indirect-method layout,
// and for "SI_S02" its header then receives the later fields. Any other kind
// throws DbError 3265 without touching the disk. `db` is closed and empty on return; the password policy
// is applied (neither file name carries a password); no schema stamp is written. Engine errors reach the
// caller and stop the remaining steps.
void Create_ShuekiDB(const QString &kind, const QString &path, Database &db);

// The direct-method layout as layout text.
QString DirectCaseLayout();


} // namespace doza
