/*
 * Builds four empty work databases from text layouts and stamps each one. The public functions
 * only choose the layout, the file type and the stamp name, and Create does the work for them.
 * SI_11 and SI_14 begin with the same main table and append different further tables, so a change
 * to kRateMainTable reaches both files.
 */
#include "storage/FactorDifferenceDbs.h"

#include "storage/CommonLayouts.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// The main table of the rate table and of the parent/child difference.
const char *const kRateMainTable = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
入力済         | Double    | 0 |
用途区域番号   | Double    | 0 |
用途区域       | Text(255) |   | allowed
標準価格１     | Double    | 0 |
鑑定評価額１   | Double    | 0 |
格差率合計１   | Double    | 0 |
標準価格２     | Double    | 0 |
鑑定評価額２   | Double    | 0 |
格差率合計２   | Double    | 0 |
個性率         | Double    | 0 |
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
)";

// Detail rows of a lot: the five lot fields repeat the main key and 行番号 tells the rows apart. A
// lot with rows 1, 2 and 3 has one row in 主テーブル and three here, and a second row 2 for it is
// refused. The layout declares no relation, so removing a lot means deleting from both tables.
const char *const kRateRows = R"(
table サブテーブル１
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
行番号         | Double    | 0 |
データ１       | Text(255) |   | allowed
データ２       | Double    | 0 |
格差率１       | Double    | 0 |
格差率２       | Double    | 0 |
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 行番号
)";

// Written out in full because its main table differs from kRateMainTable, for example in having no
// 入力済. The lot key is the same, so a change to the key fields there has to be repeated here, in
// both tables.
const char *const kIndividualityLayout = R"(
table 主テーブル
市区町村№       | Double    | 0 |
市区町村         | Text(255) |   | allowed
標準宅地番号     | Text(255) |   | allowed
標準宅地番号１   | Double    | 0 |
標準宅地番号２   | Double    | 0 |
用途区域番号     | Double    | 0 |
用途区域         | Text(255) |   | allowed
標準価格         | Double    | 0 |
鑑定評価額１     | Double    | 0 |
鑑定評価額２     | Double    | 0 |
対象個性率１     | Double    | 0 |
対象個性率２     | Double    | 0 |
主税局街路       | Double    | 0 |
主税局交通       | Double    | 0 |
主税局環境       | Double    | 0 |
主税局行政       | Double    | 0 |
主税局その他     | Double    | 0 |
主税局個性率     | Double    | 0 |
主税局比準個性率 | Double    | 0 |
主税局内訳       | Memo      |   | allowed
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２

table サブテーブル１
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
行番号         | Double    | 0 |
標準データ１   | Text(255) |   | allowed
標準データ２   | Double    | 0 |
対象データ１   | Text(255) |   | allowed
対象データ２   | Double    | 0 |
対象格差率１   | Double    | 0 |
対象格差率２   | Double    | 0 |
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 行番号
)";

// Keyed by the adopted case rather than the lot; the savers seek before adding, so the key is not unique.
const char *const kCorrectionLayout = R"(
table 主テーブル
種類     | Text(255) |   | allowed
管理番号 | Text(255) |   | allowed
番号１   | Double    | 0 |
番号２   | Double    | 0 |
条件     | Text(255) |   | allowed
要因     | Text(255) |   | allowed
内容     | Text(255) |   | allowed
index IDX1 | plain | 種類, 管理番号, 番号１, 番号２, 条件, 要因
)";

// fileType goes only into the layout description and fileName only into the stamp; the file itself
// is made at path.
void Create(long fileNo, const QString &path, Database &db, const QString &layout, const QString &fileType,
            const QString &fileName) {
    CreateDatabaseFromSchema(path, db, {layout, fileType});
    // Reached only when the file has been built, since an exception from the line above leaves the
    // stamp as it was.
    WriteSchemaVersion(fileNo, fileName);
}

} // namespace

void CreateDb_SI_11(long fileNo, const QString &path, Database &db) {
    // The first text ends with a line break and the second starts with one, so plain joining puts
    // the next table line on a line of its own.
    Create(fileNo, path, db, QString::fromUtf8(kRateMainTable) + QString::fromUtf8(kRateRows), QString(),
           QStringLiteral("SI_11.MDB"));
}

void CreateDb_SI_12(long fileNo, const QString &path, Database &db) {
    Create(fileNo, path, db, QString::fromUtf8(kIndividualityLayout), QString(), QStringLiteral("SI_12.MDB"));
}

void CreateDb_SI_14(long fileNo, const QString &path, Database &db) {
    // The only one of the four that passes a file type. It is given without the extension, whereas
    // the stamp name carries it.
    Create(fileNo, path, db, QString::fromUtf8(kRateMainTable) + QString::fromUtf8(kLotGridTables),
           QStringLiteral("SI_14"), QStringLiteral("SI_14.MDB"));
}

void CreateDb_SI_HOSEI(long fileNo, const QString &path, Database &db) {
    Create(fileNo, path, db, QString::fromUtf8(kCorrectionLayout), QString(), QStringLiteral("SI_HOSEI.MDB"));
}

} // namespace doza
