#include "storage/PublishedPointDb.h"

#include "storage/CreateDatabase.h"

namespace doza {

namespace {

// Point key: 番号№, 番号, 番号１, 番号２. The key of 主テーブル is not unique: the store seeks a point
// before it adds one. Breakdown rows carry their number in half-width digits.
const char *const kPublishedPointLayout = R"(
table 主テーブル
番号№ | Double | 0 |
番号 | Text(20) | none | allowed
番号１ | Double | 0 |
番号２ | Double | 0 |
和暦№ | Double | 0 |
和暦 | Text(4) | none | allowed
年 | Double | 0 |
月 | Double | 0 |
価格１ | Double | 0 |
時点 | Double | 0 |
標準化 | Double | 0 |
標準化街路 | Double | 0 |
標準化交通 | Double | 0 |
標準化環境 | Double | 0 |
標準化画地 | Double | 0 |
標準化行政 | Double | 0 |
標準化その他 | Double | 0 |
前年価格 | Double | 0 |
対前年変動率 | Double | 0 |
月率変動率 | Double | 0 |
備考 | Memo | none | allowed
for n = 1..5
    時点内訳№{n} | Double | 0 |
    時点内訳{n} | Text(20) | none | allowed
    時点格差{n} | Double | 0 |
end
for n = 1..6
    標準化条件{n} | Text(20) | none | allowed
    標準化内訳№{n} | Double | 0 |
    標準化内訳{n} | Text(20) | none | allowed
    標準化格差{n} | Double | 0 |
end
緯度 | Double | none |
経度 | Double | none |
所在地番 | Text(100) | none | allowed
住居表示 | Text(100) | none | allowed
所在地番カナ | Text(100) | none | allowed
地積 | Double | 0 |
周辺利用状況 | Text(100) | none | allowed
確定フラグ | Integer | none |
index IDX1 | plain | 番号№, 番号, 番号１, 番号２

table サブテーブル１
番号№ | Double | 0 |
番号 | Text(20) | none | allowed
番号１ | Double | 0 |
番号２ | Double | 0 |
行番号 | Double | 0 |
データ | Text(50) | none | allowed
index IDX1 | primary | 番号№, 番号, 番号１, 番号２, 行番号
)";

} // namespace

void KJN_CreateDb(const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kPublishedPointLayout), QString()});
}

} // namespace doza
