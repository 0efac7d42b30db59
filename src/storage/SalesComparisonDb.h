#pragma once
// The sales-comparison database "SI_05.MDB" of a work folder: per lot the adopted cases with their
// corrections and the group averages (主テーブル), and the cells of its correction grids (サブテーブル
// numbers, サブテーブル２ texts).
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Creates an empty "SI_05.MDB" at `path` (which must not exist), tagged with the file type "SI_05", and
// returns with `db` closed. The schema stamp goes to work file `fileNo` under "SI_05.MDB" whatever the
// path is called. Failures go to the caller.
void CreateDb_SI_05(long fileNo, const QString &path, Database &db);

} // namespace doza
