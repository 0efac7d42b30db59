#include "storage/CostApproachDb.h"

#include "storage/CommonLayouts.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// The main table's lot key is not unique: the savers seek a lot before they add its row.
const char *const kLayout = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
入力済         | Double    | 0 |
算定方法       | Double    | 0 |
管理           | Text(255) |   | allowed
番号           | Double    | 0 |
素地取得原価   | Double    | 0 |
素地事情補正   | Double    | 0 |
素地時点修正   | Double    | 0 |
素地価格       | Double    | 0 |
造成工事費     | Double    | 0 |
造成標準化補正 | Double    | 0 |
造成時点修正   | Double    | 0 |
造成価格       | Double    | 0 |
付帯費用       | Double    | 0 |
付帯標準化補正 | Double    | 0 |
付帯時点修正   | Double    | 0 |
付帯価格       | Double    | 0 |
有効宅地化率   | Double    | 0 |
有効価格       | Double    | 0 |
地域格差       | Double    | 0 |
地域印         | Double    | 0 |
再調達原価     | Double    | 0 |
熟成度修正     | Double    | 0 |
目標格差       | Double    | 0 |
目標価格       | Double    | 0 |
積算価格       | Double    | 0 |
理由           | Memo      |   | allowed
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２

)";

} // namespace

void CreateDb_SI_07(long fileNo, const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kLayout) + QString::fromUtf8(kLotGridTables), QStringLiteral("SI_07")});
    WriteSchemaVersion(fileNo, QStringLiteral("SI_07.MDB"));
}

} // namespace doza
