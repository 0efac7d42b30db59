#pragma once
// The drawing database of a work folder ("GenkyoMap.mdb"): its creation with the tables T_HYOTAKU and T_VER
// built from the drawing record classes, and the version row.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

class TableRecord;

// Makes the drawing database at the full path. When a file is already there the user is asked whether to
// overwrite it; any answer but Yes leaves it alone and gives true. False after a failure (a message was
// shown for a failure to make the file or a table).
bool GenkyoDB_Create(const QString &path);

// The layout of a table built from a record class's column table (exposed for tests and the upgrade).
TableDef GenkyoTableDef(const TableRecord &rec, int primaryKeyColumns);

} // namespace doza
