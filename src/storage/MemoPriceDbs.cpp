/*
 * Builds the memo-price databases from schema texts that CreateDatabaseFromSchema turns into
 * tables, fields and indexes. Each public builder picks or assembles its layout and passes it to
 * the shared create function, which makes the file and then stamps its schema version. The flag
 * for the memo-price program affects the file name prefix, the password policy and the fields of
 * the "_M" layout. It does not change the layouts of the other two.
 */
#include "storage/MemoPriceDbs.h"

#include "common/DbOpener.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaText.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// Has no index line of its own. CreateDb_M appends kKeyIndex last, so that optional fields can
// still join the field list of this table.
const char *const kLayoutM = R"(
table 主テーブル
市区町村№           | Double    | 0 |
市区町村             | Text(255) |   | allowed
標準宅地番号         | Text(255) |   | allowed
標準宅地番号１       | Double    | 0 |
標準宅地番号２       | Double    | 0 |
今回標準価格A        | Double    | 0 |
前回標準価格B        | Double    | 0 |
今回鑑定価格C        | Double    | 0 |
前回鑑定価格D        | Double    | 0 |
率1                  | Double    | 0 |
率2                  | Double    | 0 |
代表不動産鑑定士意見 | Text(255) |   | allowed
)";

// Only the memo-price program's copies carry these; a new row holds Null there.
const char *const kMemoProgramFieldsM = R"(
for n = 1..3
  時点修正{n}価格   | Double | none |
  時点修正{n}変動率 | Double | none |
end
)";

// The five fields together identify a lot, so the main table holds one row per lot.
const char *const kKeyIndex = R"(
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
)";

// The first table has one row per lot with ten memo fields, the loop being expanded for n from 1
// to 10. The key of the second table names no lot but only the municipality, SS番号, row and column.
const char *const kLayoutK = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
for n = 1..10
  第{n}項目    | Memo      |   | allowed
end
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２

# one row per grid cell of the municipality, whichever lot it was edited from
table サブテーブル１
市区町村№ | Double    | 0 |
市区町村   | Text(255) |   | allowed
SS番号     | Double    | 0 |
行番号     | Double    | 0 |
列番号     | Double    | 0 |
値数値     | Double    | 0 |
値文字     | Memo      |   | allowed
index IDX1 | primary | 市区町村№, 市区町村, SS番号, 行番号, 列番号
)";

// 行番号 is part of the key, so one lot can have many rows here. The first five fields name the lot
// the row belongs to, and the later fields starting with 行 describe the related point.
const char *const kLayoutS = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
行番号         | Double    | 0 |
行種別         | Text(255) |   | allowed
行県コード№   | Double    | 0 |
行県コード     | Text(255) |   | allowed
行市区町村№   | Double    | 0 |
行市区町村     | Text(255) |   | allowed
行宅地番号     | Text(255) |   | allowed
行宅地番号１   | Double    | 0 |
行宅地番号２   | Double    | 0 |
行価格         | Double    | 0 |
行ランク       | Text(255) |   | allowed
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 行番号
)";

void create(long fileNo, const QString &path, Database &db, const QString &fileName, bool forMemoProgram,
            const QString &layout) {
    // The memo-price program's copies get no password policy (and so no marker beside them).
    NewDatabase request{layout};
    request.applyPasswordPolicy = !forMemoProgram;
    // Creation comes before the stamp: if it throws, no version is recorded for a file that was
    // not built.
    CreateDatabaseFromSchema(path, db, request);
    WriteSchemaVersion(fileNo, fileName);
}

} // namespace

// Municipality 13 and kind K give "SI_013_K.MDB", or "PN_013_K.MDB" for the memo-price program.
// Three digits are a minimum, so a longer number is not cut.
QString MemoPriceDbFileName(long municipalityNo, MemoPriceDb kind, bool forMemoProgram) {
    const char *suffix = kind == MemoPriceDb::M ? "_M.MDB" : kind == MemoPriceDb::K ? "_K.MDB" : "_S.MDB";
    return QLatin1String(forMemoProgram ? "PN_" : "SI_") +
           QStringLiteral("%1").arg(municipalityNo, 3, 10, QLatin1Char('0')) + QLatin1String(suffix);
}

void CreateDb_M(long fileNo, const QString &path, Database &db, const QString &fileName, bool forMemoProgram) {
    QString layout = QString::fromUtf8(kLayoutM);
    // The extra fields must come before the index line, while the text still describes the fields
    // of the table.
    if (forMemoProgram)
        layout += QString::fromUtf8(kMemoProgramFieldsM);
    layout += QString::fromUtf8(kKeyIndex);
    create(fileNo, path, db, fileName, forMemoProgram, layout);
}

void CreateDb_K(long fileNo, const QString &path, Database &db, const QString &fileName, bool forMemoProgram) {
    create(fileNo, path, db, fileName, forMemoProgram, QString::fromUtf8(kLayoutK));
}

void CreateDb_S(long fileNo, const QString &path, Database &db, const QString &fileName, bool forMemoProgram) {
    create(fileNo, path, db, fileName, forMemoProgram, QString::fromUtf8(kLayoutS));
}

} // namespace doza
