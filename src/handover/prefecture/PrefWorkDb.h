#pragma once
// A database of the open work folder opened for a prefectural list or output run.
#include <QString>
#include <functional>

#include "platform/db/Database.h"

namespace doza {

// Opens `name` of `folder` exclusively through DB_Open, making it first with `make` (path, handle left closed)
// when it is missing. False when it could not be made or opened; the user has been told.
bool OpenPrefWorkDb(Database &db, const QString &folder, const QString &name,
                    const std::function<void(const QString &path, Database &made)> &make);

} // namespace doza
