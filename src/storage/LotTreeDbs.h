#pragma once
// Creation of the work-folder databases that order and label the lots: the parent/child tree (and the
// lot-setting screen's saved copy of it), the page numbers per report form and the abbreviation list.
// Each routine leaves `db` closed, stamps its file in the folder of work file fileNo and lets failures
// reach the caller; callers create a file only when it is missing.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

// SI_04.MDB, or SI_04_1.MDB when the path ends in that name (any case), which is also the stamp's section.
void CreateDb_SI_04(long fileNo, const QString &path, Database &db);
void CreateDb_SI_PAGE(long fileNo, const QString &path, Database &db);
void CreateDb_SI_OPT_005(long fileNo, const QString &path, Database &db);

} // namespace doza
