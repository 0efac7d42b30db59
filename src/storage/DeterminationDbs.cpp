/*
 * Turns two text layouts into empty work databases. A layout lists each table's fields with type,
 * default and an allowed mark, then its index, and CreateDatabaseFromSchema builds the file from
 * it. The stamp is written afterwards under a fixed file name, whatever name path carries.
 */
#include "storage/DeterminationDbs.h"

#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// The main tables' lot keys are not unique: the savers seek a lot before they add its row.
const char *const kLayoutSI09 = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
入力済         | Double    | 0 |
標準価格       | Double    | 0 |
標準価格文章   | Memo      |   | allowed
個性率         | Double    | 0 |
個性率文章     | Memo      |   | allowed
総額           | Double    | 0 |
鑑定価格       | Double    | 0 |
鑑定価格文章   | Memo      |   | allowed
市場の特性     | Memo      |   | allowed
路線価         | Double    | 0 |
路線時価       | Double    | 0 |
路線価比       | Double    | 0 |
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
)";

// Two keys of different strength: a lot may repeat in 主テーブル, whose index is plain, while サブテーブル
// has 頁番号 as its primary key, so a second row with 頁番号 1 is refused.
const char *const kLayoutSI10 = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
縁故           | Text(255) |   | allowed
評価日         | Text(255) |   | allowed
調査日         | Text(255) |   | allowed
調査鑑定士     | Text(255) |   | allowed
氏名職業       | Text(255) |   | allowed
調査範囲       | Text(255) |   | allowed
できない理由   | Text(255) |   | allowed
資料           | Text(255) |   | allowed
照合           | Text(255) |   | allowed
発行番号       | Text(255) |   | allowed
発行年月日     | Text(255) |   | allowed
その他評価条件 | Memo      |   | allowed
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２

# the one row of condition texts of the whole work file (頁番号 = 1)
table サブテーブル
頁番号             | Double | 0 |
文章パターン       | Memo   |   | allowed
依頼目的           | Memo   |   | allowed
不動産の種別       | Memo   |   | allowed
価格の種類         | Memo   |   | allowed
評価条件           | Memo   |   | allowed
評価条件別紙       | Memo   |   | allowed
価格の種類との関係 | Memo   |   | allowed
評価員番号チェック | Double | 0 |
評価員番号         | Memo   |   | allowed
index IDX1 | primary | 頁番号
)";

} // namespace

void CreateDb_SI_09(long fileNo, const QString &path, Database &db) {
    // The field names are Japanese in a narrow literal, so the text must be decoded as UTF-8
    // before the layout is read.
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kLayoutSI09), QString()});
    // Comes last on purpose: an exception while the file is built skips this line, so no stamp is
    // written for a file that was not completed.
    WriteSchemaVersion(fileNo, QStringLiteral("SI_09.MDB"));
}

void CreateDb_SI_10(long fileNo, const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kLayoutSI10), QString()});
    WriteSchemaVersion(fileNo, QStringLiteral("SI_10.MDB"));
}

} // namespace doza
