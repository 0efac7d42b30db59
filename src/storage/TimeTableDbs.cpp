#include "storage/TimeTableDbs.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "storage/CreateDatabase.h"

namespace doza {

namespace {

const char *const kLayoutJiten = R"(
table 時点修正率表
行     | Double   | 0 |
地域名 | Text(20) |   | allowed
年間   | Double   | 0 |
月率   | Double   | 0 |
index IDX1 | primary | 行
)";

// 主テーブル holds one row (行 = 1) with the years heading the three year groups.
const char *const kLayoutJiten2 = R"(
table 主テーブル
行    | Double | 0 |
年度1 | Double | 0 |
年度2 | Double | 0 |
年度3 | Double | 0 |
index IDX1 | primary | 行

table 時点修正率表２
行     | Double   | 0 |
地域名 | Text(20) |   | allowed
for y = 1..3
  上{y} | Double  | 0 |
  下{y} | Double  | 0 |
  年{y} | Double  | 0 |
end
for y = 1..3
  for q = 1..4
    四半期{y}年-{q} | Double | 0 |
  end
end
index IDX1 | primary | 行
)";

// The case part's rates have no default: a row added without them holds Null.
const char *const kLayoutKanJiten = R"(
table 時点修正率表
行     | Double   | none |
地域名 | Text(20) |      | allowed
年間   | Double   | none |
月率   | Double   | none |
index IDX1 | primary | 行
)";

// kihon_r came later; older files get it from Upgrade_JissituChinryo.
const char *const kLayoutChinryo = R"(
table 実質賃料計算表
行      | Double   | none |
地域名  | Text(20) |      | allowed
r       | Double   | none |
N       | Double   | none |
cm      | Double   | none |
dm      | Double   | none |
kihon_r | Double   | none |
index IDX1 | primary | 行
)";

} // namespace

void Create_JitenDB(const QString &kind, int /*flag*/, const QString &path, Database &db) {
    const char *layout = nullptr;
    if (kind == QLatin1String("SI_JITEN"))
        layout = kLayoutJiten;
    else if (kind == QLatin1String("SI_JITEN2"))
        layout = kLayoutJiten2;
    if (!layout) {
        // Returning quietly would leave the caller to open a file that was never made.
        DB_Close(db);
        throw DbError::make(dberr::ItemNotFound, kind);
    }
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(layout), QString()});
}

void Create_KanJitenDB(const QString & /*kind*/, int /*flag*/, const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kLayoutKanJiten), QString()});
}

void Create_ChinryoDB(const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kLayoutChinryo), QString()});
}

void Upgrade_JissituChinryo(const QString &path) {
    if (!FileExists(path))
        return;
    Database db;
    if (!DB_Open(db, path))
        return; // the opener has shown its error box
    try {
        const QString table = QStringLiteral("実質賃料計算表");
        if (!db.GetTableDef(table).field(QStringLiteral("kihon_r")))
            db.AddField(table, FieldDef::Of(QStringLiteral("kihon_r"), DbType::Double));
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

} // namespace doza
