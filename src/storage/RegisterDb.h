#pragma once
// The register database of a municipality: one register record (主テーブル) and one record of remark
// texts (サブテーブル) per lot, keyed by the lot key.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// "SI_" + the municipality number with at least three digits + "_H.MDB" (SI_005_H.MDB, SI_1234_H.MDB).
QString RegisterDbFileName(long municipalityNo);

// The size of Text field `field` of the register's `table` (主テーブル or サブテーブル); 0 for any other field.
int RegisterTextSize(const QString &table, const QString &field);

// Creates an empty register database at `path` (which must not exist) and returns with `db` closed.
// `fileName` names the section of the schema stamp written for work file `fileNo` (0 = the data folder);
// with `noPassword` the password policy is not applied. Failures go to the caller.
void CreateDb_H(long fileNo, const QString &path, Database &db, const QString &fileName, bool noPassword);

} // namespace doza
