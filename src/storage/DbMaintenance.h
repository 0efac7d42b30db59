#pragma once
// Operations on a database file as a whole: compaction through a numbered temporary copy, the repair step
// of the file-level tools, a missing column added during an import, empty files for work tables, and the
// rebuild of a file from its own content under its current structure.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// The first free temporary compaction name: the path before its last ".", then ".000", ".001", ...; empty
// when all thousand are taken.
QString CompactTempName(const QString &path);

// 0 when compacted; -1 when the path does not end in ".MDB" (any case); otherwise the error number. The
// copy keeps the file's collation; a file that carried either password carries password 1 afterwards, a
// file without one stays without. The file is only replaced once the compaction has succeeded.
long DB_CompactFile(const QString &path);
// The repair step of the file-level tools: compaction repairs here, so there is nothing to do. Always 0.
long DB_RepairFile(const QString &path);
// Compacts every "*.MDB" of the folder (DB_CompactFile) and tells the user: done, or the files that could not be
// compacted with their error numbers (those keep their content); always 0.
long RepairAllMDB(const QString &folder);
// Adds the field ("dbText" with its size, "dbDouble", "dbInteger") when the table has none of that name;
// anything else, and every failure, changes nothing and is not reported.
void DB_AddFieldIfMissing(const QString &path, const QString &table, const QString &typeName, const QString &field,
                          long size);
// Creates an empty database with the general collation, left open in db. False after a message.
bool CreateMdbFile(Database &db, const QString &path);
// Makes an empty database file in the folder (made when missing), asking twice before replacing one.
bool CreateMdbAsk(const QString &folder, const QString &fileName);

// Rebuilds the file from its own content: 0 when done; -1 for an empty folder or name, a missing file or a
// file that cannot be moved aside; otherwise the error that stopped it (the old content then stays in the
// backup "bak_" + name and under the file's own name, the partly built file lies at name + ".Err").
// flag -1 applies the password policy to the new file.
long Db_RebuildStructure(const QString &folder, const QString &fileName, int flag);

} // namespace doza
