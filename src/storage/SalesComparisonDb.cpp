/*
 * Creates the sales-comparison file from two layout texts, the main table written here and the
 * grid tables shared through CommonLayouts.h, and then writes its schema stamp.
 */
#include "storage/SalesComparisonDb.h"

#include "storage/CommonLayouts.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// Slots 1-3 are cases a, b and c, slots 4 and 5 the spares 予備1 and 予備2; the slot number is a half-width
// digit. 主テーブル's key is not unique: its writers seek the lot before adding a row.
const char *const kSalesComparisonLayout = R"(
table 主テーブル
市区町村№ | Double | 0 |
市区町村 | Text(255) | | allowed
標準宅地番号 | Text(255) | | allowed
標準宅地番号１ | Double | 0 |
標準宅地番号２ | Double | 0 |
入力済 | Double | 0 |
for n = 1..5
    管理{n} | Text(255) | | allowed
    番号{n} | Double | 0 |
    所在№{n} | Double | 0 |
    所在{n} | Text(255) | | allowed
    地積{n} | Double | 0 |
    和暦№{n} | Double | 0 |
    和暦{n} | Text(255) | | allowed
    年{n} | Double | 0 |
    月{n} | Double | 0 |
    取引価格{n} | Double | 0 |
    事情補正{n} | Double | 0 |
    時点修正{n} | Double | 0 |
    建付減価{n} | Double | 0 |
    建付印{n} | Double | 0 |
    標準補正{n} | Double | 0 |
    推定価格{n} | Double | 0 |
    地域格差{n} | Double | 0 |
    地域印{n} | Double | 0 |
    補正後価格{n} | Double | 0 |
    目標格差{n} | Double | 0 |
end
目標価格 | Double | 0 |
平均価格 | Double | 0 |
ﾁｪｯｸの平均価格 | Double | 0 |
比準価格 | Double | 0 |
理由 | Memo | none | allowed
a事例の平均ﾁｪｯｸ | Integer | 0 |
b事例の平均ﾁｪｯｸ | Integer | 0 |
c事例の平均ﾁｪｯｸ | Integer | 0 |
予備1の平均ﾁｪｯｸ | Integer | 0 |
予備2の平均ﾁｪｯｸ | Integer | 0 |
a事例の関連ﾁｪｯｸ | Integer | 0 |
b事例の関連ﾁｪｯｸ | Integer | 0 |
c事例の関連ﾁｪｯｸ | Integer | 0 |
予備1の関連ﾁｪｯｸ | Integer | 0 |
予備2の関連ﾁｪｯｸ | Integer | 0 |
関連ﾁｪｯｸの平均価格 | Double | 0 |
a事例の比較ﾁｪｯｸ | Integer | 0 |
b事例の比較ﾁｪｯｸ | Integer | 0 |
c事例の比較ﾁｪｯｸ | Integer | 0 |
予備1の比較ﾁｪｯｸ | Integer | 0 |
予備2の比較ﾁｪｯｸ | Integer | 0 |
比較ﾁｪｯｸの平均価格 | Double | 0 |
a事例の参考ﾁｪｯｸ | Integer | 0 |
b事例の参考ﾁｪｯｸ | Integer | 0 |
c事例の参考ﾁｪｯｸ | Integer | 0 |
予備1の参考ﾁｪｯｸ | Integer | 0 |
予備2の参考ﾁｪｯｸ | Integer | 0 |
参考ﾁｪｯｸの平均価格 | Double | 0 |
重視加重割合 | Double | 0 |
関連加重割合 | Double | 0 |
比較加重割合 | Double | 0 |
参考加重割合 | Double | 0 |
加重平均価格 | Double | 0 |
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２

)";

// The stamp uses this fixed name with its extension; the file type below has none. They are
// separate values, so a change to one does not carry over to the other.
const char *const kFileName = "SI_05.MDB";
const char *const kFileType = "SI_05";

} // namespace

// Each of the five slots takes 20 fields, 管理1 to 目標格差1 and so on, which makes 100 of the main
// table's fields. A sixth slot would add 20 more towards Jet's limit of 255 fields in a table.
void CreateDb_SI_05(long fileNo, const QString &path, Database &db) {
    // The main layout ends with a line break, so the first line of the grid text cannot run into
    // the index line before it.
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kSalesComparisonLayout) + QString::fromUtf8(kLotGridTables), QString::fromUtf8(kFileType)});
    // Reached only when the file has been created; an exception above skips it.
    WriteSchemaVersion(fileNo, QString::fromUtf8(kFileName));
}

} // namespace doza
