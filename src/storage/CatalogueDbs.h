#pragma once
// Creation of the small databases that describe a work file rather than its lots: the work-file catalogue,
// the title page, the main-menu state and a few list options. Each routine leaves `db` closed and lets
// failures reach the caller; callers create a file only when it is missing.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// Kind "si_file": the work-file catalogue SI_FILE.MDB; kind "SI_OPT_002": the income-price breakdown list
// options SI_OPT_2.MDB. Kinds compare exactly; another kind throws DbError 3265 and makes no file.
void CreateDb_SI_FILE(const QString &kind, const QString &path, Database &db);

// The title page SI_01.MDB; stamps "SI_01.MDB" in the folder of work file fileNo.
void CreateDb_SI_01(long fileNo, const QString &path, Database &db);

// Kind "si_MENU1": the main-menu state; "SI_OPT_010" and "SI_OPT_011": the area-difference balance
// review. Kinds compare exactly; another kind throws DbError 3265 and makes no file.
void Create_MenuDB(const QString &kind, const QString &path, Database &db);
// The form some callers use, with a kind number that selects nothing.
void Create_MenuDB(const QString &kind, long kindNo, const QString &path, Database &db);

} // namespace doza
