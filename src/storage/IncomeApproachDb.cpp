/*
 * Creates the income-capitalization database from one schema text and then records its schema
 * version. The text is the main table below followed by the tables of kLotGridTables, joined on
 * each call. Numbers in the main table default to 0 while text and memo fields have no default, so
 * a number that was never entered reads the same as an entered zero.
 */
#include "storage/IncomeApproachDb.h"

#include "storage/CommonLayouts.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// The main table's lot key is not unique: the savers seek a lot before they add its row.
const char *const kLayout = R"(
table 主テーブル
市区町村№         | Double    | 0 |
市区町村           | Text(255) |   | allowed
標準宅地番号       | Text(255) |   | allowed
標準宅地番号１     | Double    | 0 |
標準宅地番号２     | Double    | 0 |
入力済             | Double    | 0 |
算定方法           | Double    | 0 |
直管理             | Text(255) |   | allowed
直番号             | Double    | 0 |
直総収益           | Double    | 0 |
直総費用           | Double    | 0 |
直純収益           | Double    | 0 |
直建物純収益       | Double    | 0 |
直画地純収益       | Double    | 0 |
直純収益率         | Double    | 0 |
直純収益総額       | Double    | 0 |
直純収益単価       | Double    | 0 |
間管理             | Text(255) |   | allowed
間番号             | Double    | 0 |
間所在№           | Double    | 0 |
間所在             | Text(255) |   | allowed
間純収益           | Double    | 0 |
間修正後純収益率   | Double    | 0 |
間修正後純収益単価 | Double    | 0 |
間事情補正         | Double    | 0 |
間時点修正         | Double    | 0 |
間標準化補正       | Double    | 0 |
間地域格差         | Double    | 0 |
間地域印           | Double    | 0 |
間画地純収益       | Double    | 0 |
目標格差           | Double    | 0 |
目標価格           | Double    | 0 |
ｒ                 | Double    | 0 |
ｇ                 | Double    | 0 |
還元利回り         | Double    | 0 |
収益価格           | Double    | 0 |
理由               | Memo      |   | allowed
地積               | Double    | 0 |
直収益価格総額     | Double    | 0 |
農主産物           | Double    | 0 |
農副産物           | Double    | 0 |
農粗利益計         | Double    | 0 |
農生産費           | Double    | 0 |
農資産利子         | Double    | 0 |
農純収益単価       | Double    | 0 |
農ｒ               | Double    | 0 |
農ｇ               | Double    | 0 |
農還元利回り       | Double    | 0 |
農収益価格         | Double    | 0 |
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２

)";

} // namespace

// `path` places the database and `fileNo` picks the folder that gets the stamp. Neither is checked
// against the other here, so the caller must pass a pair that means the same folder.
void CreateDb_SI_06(long fileNo, const QString &path, Database &db) {
    // The line break at the end of kLayout keeps the appended tables off its index line.
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kLayout) + QString::fromUtf8(kLotGridTables), QStringLiteral("SI_06")});
    // Stamped last: when the creation throws, no version is recorded for the unfinished file.
    WriteSchemaVersion(fileNo, QStringLiteral("SI_06.MDB"));
}

} // namespace doza
