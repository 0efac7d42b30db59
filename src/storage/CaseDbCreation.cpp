#include "storage/CaseDbCreation.h"

#include "common/DbOpener.h"
#include "platform/db/DbError.h"
#include "storage/CreateDatabase.h"

namespace doza {

void CreateCaseDb(const QString &kind, const QString &path, Database &db, std::span<const CaseDbKind> kinds,
                  UnknownCaseKind unknown) {
    for (const CaseDbKind &k : kinds) {
        const QString code = QString::fromUtf8(k.code);
        if (kind != QStringLiteral("SI_") + code && kind != QStringLiteral("CRD_") + code)
            continue;
        if (k.create)
            k.create(kind, path, db);
        else
            CreateDatabaseFromSchema(path, db, {k.layout()});
        return;
    }
    if (unknown == UnknownCaseKind::ClosedWithPolicy) {
        // Nothing is made; the caller must not go on as if the file were there.
        DB_Close(db);
        DB_ApplyPasswordPolicy(path, false);
    }
    throw DbError::make(dberr::ItemNotFound, kind);
}

QString CaseStandardizationTable(const QString &table) {
    return QStringLiteral("\ntable ") + table + QStringLiteral(R"(
管理１ | Text(40) | | allowed
管理２ | Double | |
for n = 1..12
  標準条件{n:w} | Text(8) | | allowed
  標準内容{n:w} | Text(30) | | allowed
  標準その他内容{n:w} | Text(28) | | allowed
end
index IDX1 | primary | 管理１, 管理２
)");
}

} // namespace doza
