#pragma once
// The official and benchmark point databases of a work folder ("SI_KOUJI.MDB", "SI_KIJUN.MDB"): one layout
// for both kinds, a 主テーブル row per point and its item rows in サブテーブル１.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Creates an empty point database at `path` (which must not exist) with the Japanese collation and gives it
// its password policy; `db` is closed on return. No schema stamp is written. Failures go to the caller.
void KJN_CreateDb(const QString &path, Database &db);

} // namespace doza
