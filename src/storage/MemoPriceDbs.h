#pragma once
// The three memo-price databases of a municipality in a work folder: "_M" the price comparison of each
// lot, "_K" the free items and grid cells, "_S" the related points of each lot.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

enum class MemoPriceDb { M, K, S };

// "SI_" + municipality number formatted "000" + "_M.MDB" (or "_K", "_S"); copies for the memo-price
// collection program start with "PN_" instead.
QString MemoPriceDbFileName(long municipalityNo, MemoPriceDb kind, bool forMemoProgram = false);

// Each builds a new file at path (which must not exist), leaves `db` closed and stamps fileName for work
// file fileNo (0 = the data folder). forMemoProgram makes the memo-price program's copy: extra fields in
// the "_M" file and no password policy. Failures go to the caller.
void CreateDb_M(long fileNo, const QString &path, Database &db, const QString &fileName, bool forMemoProgram);
void CreateDb_K(long fileNo, const QString &path, Database &db, const QString &fileName, bool forMemoProgram);
void CreateDb_S(long fileNo, const QString &path, Database &db, const QString &fileName, bool forMemoProgram);

} // namespace doza
