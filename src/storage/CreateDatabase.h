#pragma once
// The steps every creation routine shares: make the file with its collation, build the tables of its
// layout, set its file-type property, close it and give it its password policy. Failures go to the caller.
#include <QString>

#include "platform/db/Database.h"

namespace doza {

struct NewDatabase {
    QString schemaText;
    QString fileType; // value of the "ﾌｧｲﾙﾀｲﾌﾟ" property; empty = none
    DbLocale locale = DbLocale::Japanese;
    // Files made for another program stay outside this program's password policy.
    bool applyPasswordPolicy = true;
};

// `db` receives the new database and is closed again before this returns.
void CreateDatabaseFromSchema(const QString &path, Database &db, const NewDatabase &request);

// The database property that names the kind of some files.
inline const char *const kFileTypeProperty = "ﾌｧｲﾙﾀｲﾌﾟ";

} // namespace doza
