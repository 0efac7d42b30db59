#include "storage/CaseDbCreation.h"

#include "common/DbOpener.h"
#include "platform/db/DbError.h"
#include "storage/CommonLayouts.h"
#include "storage/CreateDatabase.h"

namespace doza {

namespace {

constexpr CaseDbKind kCaseDbKinds[] = {
    {&kCaseKindT01, TransactionCaseTables},
    {&kCaseKindT02, ForestCaseTables},
    {&kCaseKindS01, DirectCaseTables},
    {&kCaseKindS02, IndirectCaseTables, CreateIndirectThroughKansetsuDB},
    {&kCaseKindS05, RentalCaseTables},
    {&kCaseKindZ01, DevelopmentCaseTables},
};

} // namespace

std::span<const CaseDbKind> CaseDbKinds() {
    return kCaseDbKinds;
}

const CaseDbKind *FindCaseDbKind(const QString &code) {
    for (const CaseDbKind &k : kCaseDbKinds)
        if (code == QLatin1String(k.kind->code))
            return &k;
    return nullptr;
}

QString CaseDbLayout(const CaseDbKind &kind) {
    return kind.ownTables() + CaseValueTables(CaseKindText(kind.kind->values), CaseKindText(kind.kind->codes));
}

void CreateCaseDb(const QString &kind, const QString &path, Database &db, std::initializer_list<const char *> codes,
                  UnknownCaseKind unknown) {
    for (const char *c : codes) {
        const QString code = QString::fromUtf8(c);
        if (kind != QStringLiteral("SI_") + code && kind != QStringLiteral("CRD_") + code)
            continue;
        const CaseDbKind &k = *FindCaseDbKind(code);
        if (k.create)
            k.create(kind, path, db);
        else
            CreateDatabaseFromSchema(path, db, {CaseDbLayout(k)});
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
