/*
 * Creates the price summary database from a fixed layout of one table and then records its version
 * stamp.
 */
#include "storage/PriceSummaryDb.h"

#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// The primary index spans the five lot fields, so a second row for the same lot is refused.
const char *const kSummaryLayout = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
比準価格       | Double    | 0 |
収益価格       | Double    | 0 |
積算価格       | Double    | 0 |
公示価格       | Double    | 0 |
基準価格       | Double    | 0 |
標準価格       | Double    | 0 |
個性率         | Double    | 0 |
鑑定価格       | Double    | 0 |
総額           | Double    | 0 |
地域格差       | Double    | 0 |
採用比準表名   | Text(255) |   | allowed
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
)";

} // namespace

void CreateDb_SI_00(long fileNo, const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kSummaryLayout), QString()});
    // Reached only when the creation succeeded; a failure above leaves no stamp.
    WriteSchemaVersion(fileNo, QStringLiteral("SI_00.MDB"));
}

} // namespace doza
