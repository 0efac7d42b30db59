#include "common/EraMaster.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"

namespace doza {

long Mst001_CodeByName(const QString &name) {
    if (name.isEmpty())
        return 0;
    const QString path = ResolvePath(AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_001.MDB"));
    if (!FileExists(path))
        return 0;
    Database db;
    long code = 0;
    try {
        if (DB_OpenReadOnly(db, path)) {
            // The name is bound, never written into the SQL: era names come from case data.
            Recordset rs = db.OpenRecordset(QString::fromUtf8("SELECT コード FROM マスタ WHERE 内容 = ?"),
                                            RecordsetType::Snapshot, {name});
            if (!rs.IsEOF())
                code = static_cast<long>(Nz_Num(rs.Value(0)));
            rs.Close();
        }
    } catch (const DbError &) {
        code = 0;
    }
    DB_Close(db);
    return code;
}

} // namespace doza
