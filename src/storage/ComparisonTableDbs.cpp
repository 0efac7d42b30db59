#include "storage/ComparisonTableDbs.h"
#include "storage/SchemaText.h"

#include "platform/db/DbError.h"
#include "storage/CreateDatabase.h"

namespace doza {

namespace {

// In 格差テーブル the use district and the table name refuse the empty text, unlike every other text of the
// file: a table with an empty one of them can have headings but no cells.
const char *const kComparisonTableLayout = R"(
table 主テーブル
用途区域 | Text(100) | none | allowed
用途区域番号 | Double | 0 |
比準表名 | Text(100) | none | allowed
条件番号 | Double | 0 |
条件 | Text(100) | none | allowed
項目名 | Text(100) | none | allowed
カテゴリー | Double | 0 |
表示桁数 | Double | 0 |
端数処理 | Double | 0 |
見出最大行数 | Double | 0 |
格差最大行数 | Double | 0 |
格差最大列数 | Double | 0 |
index IDX1 | primary | 用途区域, 比準表名, 条件, 項目名

table 見出しテーブル
用途区域 | Text(100) | none | allowed
比準表名 | Text(100) | none | allowed
条件 | Text(100) | none | allowed
項目名 | Text(100) | none | allowed
行番号 | Double | 0 |
行タイトル | Text(100) | none | allowed
格差 | Double | 0 |
index IDX1 | primary | 用途区域, 比準表名, 条件, 項目名, 行番号

table 格差テーブル
用途区域 | Text(100) | none |
比準表名 | Text(100) | none |
条件 | Text(100) | none | allowed
項目名 | Text(100) | none | allowed
行番号 | Double | 0 |
列番号 | Double | 0 |
行タイトル | Text(100) | none | allowed
列タイトル | Text(100) | none | allowed
格差率 | Double | 0 |
index IDX1 | primary | 用途区域, 比準表名, 条件, 項目名, 行番号, 列番号
index IDX2 | plain | 用途区域, 比準表名, 条件, 項目名, 行タイトル, 列タイトル
)";

// The four kinds of factor-item set share their header and the key of their rows; they differ in the
// style name of kind 1 and in the item fields of the rows.
const char *const kSetHeaderFields = R"(
table 主テーブル
用途区域 | Text(100) | none | allowed
書式名 | Text(100) | none | allowed
用途区域番号 | Double | 0 |
)";
const char *const kSetStyleNameField = R"(
様式種類 | Text(100) | none | allowed
)";
const char *const kSetHeaderIndex = R"(
index IDX1 | primary | 用途区域, 書式名
)";
const char *const kSetRowKeyFields = R"(
table サブテーブル1
用途区域 | Text(100) | none | allowed
書式名 | Text(100) | none | allowed
行番号 | Double | 0 |
)";
const char *const kSetRowIndexes = R"(
index IDX1 | primary | 用途区域, 書式名, 行番号
index IDX2 | plain | 用途区域, 書式名, %1
)";

// Item fields of the rows of each kind, in creation order; the first is the item field of IDX2.
const char *const kSetItemsOfFactors = R"(
要因項目 | Text(100) | none | allowed
標宅項目 | Text(100) | none | allowed
比準方法 | Text(100) | none | allowed
)";
const char *const kSetItemsOfOldComparison = R"(
比準項目 | Text(100) | none | allowed
比準方法 | Text(100) | none | allowed
項目名 | Text(100) | none | allowed
)";
const char *const kSetItemsOfComparison = R"(
比準項目 | Text(100) | none | allowed
比準方法 | Text(100) | none | allowed
項目名 | Text(100) | none | allowed
標宅項目 | Text(100) | none | allowed
取引項目 | Text(100) | none | allowed
間接項目 | Text(100) | none | allowed
造成項目 | Text(100) | none | allowed
公基項目 | Text(100) | none | allowed
)";

struct SetKind {
    bool styleName;
    const char *items;
    const char *itemField;
};

const SetKind kSetKinds[4] = {
    {true, kSetItemsOfFactors, "要因項目"},
    {false, kSetItemsOfFactors, "要因項目"},
    {false, kSetItemsOfOldComparison, "比準項目"},
    {false, kSetItemsOfComparison, "比準項目"},
};

QString SetLayout(int kind) {
    const SetKind &k = kSetKinds[kind - 1];
    QString text = QString::fromUtf8(kSetHeaderFields);
    if (k.styleName)
        text += QString::fromUtf8(kSetStyleNameField);
    text += QString::fromUtf8(kSetHeaderIndex);
    text += QString::fromUtf8(kSetRowKeyFields);
    text += QString::fromUtf8(k.items);
    text += QString::fromUtf8(kSetRowIndexes).arg(QString::fromUtf8(k.itemField));
    return text;
}

void RequireKind(const QString &kind, std::initializer_list<const char *> accepted) {
    for (const char *a : accepted)
        if (kind == QLatin1String(a))
            return;
    throw DbError::make(dberr::ItemNotFound, kind);
}

// These files take no database cell from their callers; the handle lives only while the file is built.
void CreateFile(const QString &path, const QString &layout) {
    Database db;
    CreateDatabaseFromSchema(path, db, {layout, QString()});
}

void CreateSet(int kind, const QString &path) {
    CreateFile(path, SetLayout(kind));
}

} // namespace

int ComparisonTableTextSize(const QString &field) {
    static const std::vector<TableDef> tables = ParseSchemaText(QString::fromUtf8(kComparisonTableLayout));
    return SchemaTextSize(tables, QStringLiteral("主テーブル"), field);
}

int FactorItemSetTextSize(const QString &field) {
    static const std::vector<TableDef> tables = ParseSchemaText(SetLayout(1));
    return SchemaTextSize(tables, QStringLiteral("主テーブル"), field);
}

void CreateDb_SI_HJN(const QString &kind, long /*unused*/, const QString &path) {
    RequireKind(kind, {"si_hjn_1"});
    CreateFile(path, QString::fromUtf8(kComparisonTableLayout));
}

void CreateDb_SI_YOU_1(const QString &kind, long /*unused*/, const QString &path) {
    RequireKind(kind, {"SI_YOU_1"});
    CreateSet(1, path);
}

void CreateDb_SI_YOU_2(const QString &kind, long /*unused*/, const QString &path) {
    RequireKind(kind, {"SI_YOU_2"});
    CreateSet(2, path);
}

void CreateDb_SI_YOU_3(const QString &kind, long /*unused*/, const QString &path) {
    RequireKind(kind, {"SI_YOU_3"});
    CreateSet(3, path);
}

// The template refresh names the kind "SI_YOU".
void CreateDb_SI_YOU_4(const QString &kind, long /*unused*/, const QString &path) {
    RequireKind(kind, {"SI_YOU_4", "SI_YOU"});
    CreateSet(4, path);
}

void CreateDb_SI_HJN(const QString &path) {
    CreateDb_SI_HJN(QStringLiteral("si_hjn_1"), 0, path);
}
void CreateDb_SI_YOU_1(const QString &path) {
    CreateDb_SI_YOU_1(QStringLiteral("SI_YOU_1"), 0, path);
}
void CreateDb_SI_YOU_2(const QString &path) {
    CreateDb_SI_YOU_2(QStringLiteral("SI_YOU_2"), 0, path);
}
void CreateDb_SI_YOU_3(const QString &path) {
    CreateDb_SI_YOU_3(QStringLiteral("SI_YOU_3"), 0, path);
}
void CreateDb_SI_YOU_4(const QString &path) {
    CreateDb_SI_YOU_4(QStringLiteral("SI_YOU_4"), 0, path);
}

// Old layout: 1 before the groups, 2-7 街路, 8-14 交通, 15-23 環境, 24-31 行政, then the four その他 groups
// 32-42, 43-53, 54-64, 65-75, each led by a subtotal row. The subtotals of the first three have no place in
// the current layout.
int MapFactorRowNo(int oldRow, int mode) {
    const int a = oldRow;
    if (a == 0)
        return 0;
    if (a >= 1 && a <= 7)
        return a + 1;
    if (a >= 8 && a <= 14)
        return a + 11;
    if (a >= 15 && a <= 23)
        return a + 21;
    if (a >= 24 && a <= 31)
        return a + 31;
    if (a == 32 || a == 43 || a == 54)
        return -1;
    if (a >= 33 && a <= 42)
        return a - 24;
    if (a >= 44 && a <= 53)
        return a - 18;
    if (a >= 55 && a <= 64)
        return a - 10;
    if (a == 65)
        return mode == 1 ? 73 : -1;
    if (a >= 66 && a <= 75)
        return mode == 1 ? a + 8 : a - 3;
    return a + 1;
}

} // namespace doza
