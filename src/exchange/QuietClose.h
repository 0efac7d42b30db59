#pragma once
// Closing database handles without ever raising an error, for the record classes and every helper above them.
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

// Close ignoring every failure, then release the handle.
void CloseAndRelease(Database &db);
void CloseAndRelease(Recordset &rs);

} // namespace doza
