#pragma once
// The factor-difference databases of a work folder: the rate table ("SI_11.MDB"), the individuality rate
// ("SI_12.MDB"), the parent/child difference ("SI_14.MDB") and the area-factor corrections ("SI_HOSEI.MDB").
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Each creates its file at path (which must not exist), leaves `db` closed, applies the password policy and
// stamps the file's name for work file fileNo (0 = the data folder). Failures go to the caller.
void CreateDb_SI_11(long fileNo, const QString &path, Database &db);
void CreateDb_SI_12(long fileNo, const QString &path, Database &db);
void CreateDb_SI_14(long fileNo, const QString &path, Database &db);
void CreateDb_SI_HOSEI(long fileNo, const QString &path, Database &db);

} // namespace doza
