#include "storage/DirectCorrectionDb.h"

#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// The numbers have no default: a row saved without them holds Null. The savers seek a row through IDX1
// and add one when none is found, so the index admits duplicates.
const char *const kLayout = R"(
table 主テーブル
種類         | Text(255) |      | allowed
対象地番号   | Text(255) |      | allowed
対象地番号１ | Double    | none |
対象地番号２ | Double    | none |
管理番号     | Text(255) |      | allowed
番号１       | Double    | none |
番号２       | Double    | none |
条件         | Text(255) |      | allowed
要因         | Text(255) |      | allowed
内容         | Text(255) |      | allowed
格差         | Double    | none |
index IDX1 | plain | 種類, 対象地番号, 対象地番号１, 対象地番号２, 管理番号, 番号１, 番号２, 条件, 要因
)";

} // namespace

void CreateDb_SI_S01_H(long fileNo, const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kLayout), QString()});
    WriteSchemaVersion(fileNo, QStringLiteral("SI_S01_H.MDB"));
}

} // namespace doza
