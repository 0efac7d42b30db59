/*
 * Lays out the two tables of the list as text and, in one call, creates the file from them and
 * then records its schema stamp.
 */
#include "storage/RateListDb.h"

#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// Each round of a loop is written out in full before the next: 開始和暦NO1 to 終了日1, then 開始和暦NO2 and
// so on. With 10 plain fields, 3 rounds of 10 and 設定1 to 設定20, the header table has 60 fields.
const char *const kLayout = R"(
# the header: the list's saver keeps one row, page 1
table 主テーブル
頁番号       | Double    | 0 |
提出先№     | Double    | 0 |
提出先       | Text(255) |   | allowed
発行番号     | Text(255) |   | allowed
発行時点№   | Double    | 0 |
発行時点     | Text(255) |   | allowed
発行年       | Double    | 0 |
発行月       | Double    | 0 |
発行日       | Double    | 0 |
価格計算方法 | Double    | 0 |
for n = 1..3
  開始和暦NO{n} | Double    | 0 |
  開始和暦{n}   | Text(255) |   | allowed
  開始年{n}     | Double    | 0 |
  開始月{n}     | Double    | 0 |
  開始日{n}     | Double    | 0 |
  終了和暦NO{n} | Double    | 0 |
  終了和暦{n}   | Text(255) |   | allowed
  終了年{n}     | Double    | 0 |
  終了月{n}     | Double    | 0 |
  終了日{n}     | Double    | 0 |
end
for n = 1..20
  設定{n}       | Double    | 0 |
end
index IDX1 | primary | 頁番号

# one row per lot; the saver seeks a lot before adding its row
table サブテーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
印             | Double    | 0 |
for n = 1..4
  時点修正率{n} | Double   | 0 |
  価格{n}       | Double   | 0 |
end
備考           | Text(255) |   | allowed
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
)";

} // namespace

void CreateDb_SI_OPT_006(long fileNo, const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kLayout), QString()});
    // Runs last, so a creation that throws leaves no new stamp behind.
    WriteSchemaVersion(fileNo, QStringLiteral("SI_OPT_006.MDB"));
}

} // namespace doza
