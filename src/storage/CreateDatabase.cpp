#include "storage/CreateDatabase.h"

#include "common/DbOpener.h"
#include "storage/SchemaText.h"

namespace doza {

void CreateDatabaseFromSchema(const QString &path, Database &db, const NewDatabase &spec)
{
    // Parse before touching the disk so that a faulty layout leaves no file behind.
    const std::vector<TableDef> tables = ParseSchemaText(spec.schemaText);
    db = Database::CreateDatabase(path, spec.locale);
    try {
        db.BeginTrans();
        for (const TableDef &t : tables)
            db.CreateTableDef(t);
        if (!spec.fileType.isEmpty())
            db.CreateProperty(QString::fromUtf8(kFileTypeProperty), spec.fileType);
        db.CommitTrans();
    } catch (...) {
        // The caller gets the failure; the half-made file must not stay locked by its handle.
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    if (spec.applyPasswordPolicy)
        DB_ApplyPasswordPolicy(path, false);
}

} // namespace doza
