#include "storage/CaseDbCreation.h"

#include "common/DbOpener.h"
#include "platform/db/DbError.h"
#include "storage/CommonLayouts.h"
#include "storage/CreateDatabase.h"

namespace doza {

namespace {

// The forest and indirect cards' correction tables are the plain standardisation grid.
QString standardizationTableOf(const CaseKindRow &kind) {
    return CaseStandardizationTable(CaseKindText(kind.correction));
}

constexpr CaseDbKind kCaseDbKinds[] = {
    {&kCaseKindT01, TransactionCaseHeaderFields, TransactionCaseCorrectionTable},
    {&kCaseKindT02, ForestCaseHeaderFields, standardizationTableOf},
    {&kCaseKindS01, DirectCaseHeaderFields, nullptr},
    {&kCaseKindS02, IndirectCaseHeaderFields, standardizationTableOf, CreateIndirectThroughKansetsuDB},
    {&kCaseKindS05, RentalCaseHeaderFields, nullptr},
    {&kCaseKindZ01, DevelopmentCaseHeaderFields, DevelopmentCaseCorrectionTable},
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
    const CaseKindRow &row = *kind.kind;
    QString layout = QStringLiteral("\ntable ") + CaseKindText(row.header) + QString::fromUtf8(kCaseKeyFields) +
                     kind.headerFields() + QString::fromUtf8(kCaseKeyIndex);
    if (kind.correctionTable)
        layout += kind.correctionTable(row);
    return layout + CaseValueTables(CaseKindText(row.values), CaseKindText(row.codes));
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
    return QStringLiteral("\ntable ") + table + QString::fromUtf8(kCaseKeyFields) + QStringLiteral(R"(
for n = 1..12
  標準条件{n:w} | Text(8) | | allowed
  標準内容{n:w} | Text(30) | | allowed
  標準その他内容{n:w} | Text(28) | | allowed
end
)") + QString::fromUtf8(kCaseKeyIndex);
}

} // namespace doza
