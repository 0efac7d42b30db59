#include "storage/LotTreeDbs.h"

#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

const char *const kTreeLayout = R"(
table 主テーブル
親               | Double    | 0 |
位置             | Double    | 0 |
市区町村№       | Double    | 0 |
市区町村         | Text(255) |   | allowed
標準宅地番号     | Text(255) |   | allowed
標準宅地番号１   | Double    | 0 |
標準宅地番号２   | Double    | 0 |
親市区町村№     | Double    | 0 |
親市区町村       | Text(255) |   | allowed
親標準宅地番号   | Text(255) |   | allowed
親標準宅地番号１ | Double    | 0 |
親標準宅地番号２ | Double    | 0 |
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
index IDX2 | plain   | 親, 位置
index IDX3 | plain   | 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２, 位置
)";

const char *const kPageLayout = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
様式名         | Text(255) |   | allowed
頁番号         | Double    | 0 |
頁番号文字     | Text(255) |   | allowed
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 様式名
)";

// The same lot may be listed more than once, so its key is a plain index.
const char *const kAbbreviationLayout = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
略称           | Text(255) |   | allowed
頁番号         | Double    | 0 |
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
)";

void create(long fileNo, const QString &path, Database &db, const char *layout, const QString &stampSection) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(layout), QString()});
    WriteSchemaVersion(fileNo, stampSection);
}

} // namespace

void CreateDb_SI_04(long fileNo, const QString &path, Database &db) {
    const QString saved = QStringLiteral("SI_04_1.MDB");
    const bool isSavedCopy = path.right(saved.size()).toUpper() == saved;
    create(fileNo, path, db, kTreeLayout, isSavedCopy ? saved : QStringLiteral("SI_04.MDB"));
}

void CreateDb_SI_PAGE(long fileNo, const QString &path, Database &db) {
    create(fileNo, path, db, kPageLayout, QStringLiteral("SI_PAGE.MDB"));
}

void CreateDb_SI_OPT_005(long fileNo, const QString &path, Database &db) {
    create(fileNo, path, db, kAbbreviationLayout, QStringLiteral("SI_OPT_005.MDB"));
}

} // namespace doza
