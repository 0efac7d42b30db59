#include "storage/CreateDatabase.h"

#include "common/DbOpener.h"
#include "storage/SchemaText.h"

namespace doza {

void CreateDatabaseFromSchema(const QString &path, Database &db, const NewDatabase &request)
{
    // Parse before touching the disk so that a faulty layout leaves no file behind.
    const std::vector<TableDef> tables = ParseSchemaText(request.schemaText);
    db = Database::CreateDatabase(path, request.locale);
    try {
        db.BeginTrans();
        for (const TableDef &t : tables)
            db.CreateTableDef(t);
        if (!request.fileType.isEmpty())
            db.CreateProperty(QString::fromUtf8(kFileTypeProperty), request.fileType);
        db.CommitTrans();
    } catch (...) {
        // The caller gets the failure; the half-made file must not stay locked by its handle.
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    if (request.applyPasswordPolicy)
        DB_ApplyPasswordPolicy(path, false);
}

} // namespace doza
