#pragma once
// Creation of the standard-lot choice masters ("simt_" files) and code masters ("sicd_" files). Both are
// one-table files closed with DB_Close and left without a password; failures reach the caller, which
// creates a file only when it is missing.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// The width has no effect: 項目 is always 255 characters (the upgrade engine passes 255).
void CreateTable_LotMaster(int width, const QString &path, Database &db);

// Code kinds: 1 eras, 2 prefectures, 3 municipalities, 4 appraisers, 5 block names. Another kind throws
// DbError 3265 and makes no file.
void CreateDb_LotCode(int kind, const QString &path, Database &db);

} // namespace doza
