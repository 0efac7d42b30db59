#include "storage/CatalogueDbs.h"

#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

const char *const kCatalogueLayout = R"(
table 主テーブル
行番号           | Double    | 0 |
和暦             | Text(255) |   | allowed
年               | Double    | 0 |
タイトル         | Text(255) |   | allowed
市区町村         | Text(255) |   | allowed
担当不動産鑑定士 | Text(255) |   | allowed
index IDX1 | primary | 行番号
)";

const char *const kIncomeListLayout = R"(
table 収益価格算定内訳一覧表１
頁番号     | Double   | 0    |
県コード   | Double   | 0    |
所属分科会 | Text(16) |      | allowed
氏名       | Text(20) |      | allowed
区分       | Integer  | none |
index IDX1 | primary | 頁番号

table 収益価格算定内訳一覧表２
管理番号１ | Text(40) |   | allowed
管理番号２ | Double   | 0 |
用途記号   | Text(4)  |   | allowed
構造1      | Text(6)  |   | allowed
構造2      | Text(6)  |   | allowed
見込価格   | Double   | 0 |
index IDX1 | primary | 管理番号１, 管理番号２
)";

const char *const kTitleLayout = R"(
table 主テーブル
頁番号           | Double    | 0 |
価格時点№       | Double    | 0 |
価格時点         | Text(255) |   | allowed
価格年           | Double    | 0 |
価格月           | Double    | 0 |
県コード№       | Double    | 0 |
県コード         | Text(255) |   | allowed
市区町村コード№ | Double    | 0 |
市区町村コード   | Text(255) |   | allowed
タイトル         | Text(255) |   | allowed
提出先№         | Double    | 0 |
提出先           | Text(255) |   | allowed
発行番号         | Text(255) |   | allowed
発行時点№       | Double    | 0 |
発行時点         | Text(255) |   | allowed
発行年           | Double    | 0 |
発行月           | Double    | 0 |
発行日           | Double    | 0 |
資格             | Text(255) |   | allowed
氏名№           | Double    | 0 |
氏名             | Text(255) |   | allowed
住所             | Text(255) |   | allowed
名称             | Text(255) |   | allowed
氏名№２         | Double    | 0 |
氏名２           | Text(255) |   | allowed
index IDX1 | primary | 頁番号
)";

const char *const kMenuLayout = R"(
table 固定資産メニュー
メニュー番号 | Double | 0 |
入力済み     | Double | 0 |
カレント     | Double | 0 |
機能         | Double | 0 |
index IDX1 | primary | メニュー番号
)";

const char *const kBalanceLayout = R"(
table 地域格差バランス検討
管理番号１ | Text(40) |      | allowed
管理番号２ | Double   | none |
頁番号     | Double   | none |
値番号     | Double   | none |
値         | Double   | none |
index IDX1 | primary | 管理番号１, 管理番号２, 頁番号, 値番号
)";

void createPlain(const QString &path, Database &db, const char *layout) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(layout), QString()});
}

} // namespace

void CreateDb_SI_FILE(const QString &kind, const QString &path, Database &db) {
    if (kind == QLatin1String("si_file"))
        createPlain(path, db, kCatalogueLayout);
    else if (kind == QLatin1String("SI_OPT_002"))
        createPlain(path, db, kIncomeListLayout);
    else
        throw DbError::make(dberr::ItemNotFound, kind);
}

void CreateDb_SI_01(long fileNo, const QString &path, Database &db) {
    createPlain(path, db, kTitleLayout);
    WriteSchemaVersion(fileNo, QStringLiteral("SI_01.MDB"));
}

void Create_MenuDB(const QString &kind, const QString &path, Database &db) {
    if (kind == QLatin1String("si_MENU1"))
        createPlain(path, db, kMenuLayout);
    else if (kind == QLatin1String("SI_OPT_010") || kind == QLatin1String("SI_OPT_011"))
        createPlain(path, db, kBalanceLayout);
    else
        throw DbError::make(dberr::ItemNotFound, kind);
}

void Create_MenuDB(const QString &kind, long /*kindNo*/, const QString &path, Database &db) {
    Create_MenuDB(kind, path, db);
}

} // namespace doza
