/*
 * Builds new database files from table layouts written as text. The settings list and the two
 * sentence masters fill placeholders in their layout according to kind and go through
 * CreateMasterFileFromSchema. The form-state and drawing files have fixed layouts and go through
 * CreateDatabaseFromSchema.
 */
#include "storage/SentenceDbs.h"

#include "common/DbOpener.h"
#include "storage/CreateDatabase.h"
#include "storage/MasterDbs.h"

namespace doza {

namespace {

// %1 is the named third field of kinds 2 and 3, empty in kind 1.
const char *const kSettingListLayout = R"(
table 設定事項
行番号 | Double | 0 |
内容   | Double | 0 |
%1
index IDX1 | primary | 行番号
)";

// A whole layout line that takes the place of %1. Kind 1 puts an empty string there, which leaves
// a blank line in the layout.
const char *const kSettingName = "名前 | Text(40) | | allowed";

// %1 is the table name, %2 the type of 内容.
const char *const kSentenceLayout = R"(
table %1
タイトル | Text(20) | | allowed
内容     | %2       | | allowed
行番号   | Double   | |
index IDX1 | primary | タイトル
index IDX2 | plain   | 行番号, タイトル
)";

// Texts and numbers sit in separate tables with the same key columns, so one control can have a
// row in each. The two SS tables add 行番号 and 列番号 to the key, which gives a row per cell instead of
// one per control.
const char *const kFormStateLayout = R"(
table 文字テーブル
項目             | Text(20)  | | allowed
番号1            | Text(60)  | | allowed
番号2            | Double    | |
番号3            | Double    | |
コントロール名   | Text(20)  | | allowed
インデックス番号 | Double    | |
データ           | Text(100) | | allowed
index IDX1 | primary | 項目, 番号1, 番号2, 番号3, コントロール名, インデックス番号

table 数値テーブル
項目             | Text(20) | | allowed
番号1            | Text(60) | | allowed
番号2            | Double   | |
番号3            | Double   | |
コントロール名   | Text(20) | | allowed
インデックス番号 | Double   | |
データ           | Double   | |
index IDX1 | primary | 項目, 番号1, 番号2, 番号3, コントロール名, インデックス番号

table SS文字テーブル
項目             | Text(20)  | | allowed
番号1            | Text(60)  | | allowed
番号2            | Double    | |
番号3            | Double    | |
コントロール名   | Text(20)  | | allowed
インデックス番号 | Double    | |
行番号           | Double    | |
列番号           | Double    | |
データ           | Text(100) | | allowed
index IDX1 | primary | 項目, 番号1, 番号2, 番号3, コントロール名, インデックス番号, 行番号, 列番号

table SS数値テーブル
項目             | Text(20) | | allowed
番号1            | Text(60) | | allowed
番号2            | Double   | |
番号3            | Double   | |
コントロール名   | Text(20) | | allowed
インデックス番号 | Double   | |
行番号           | Double   | |
列番号           | Double   | |
データ           | Double   | |
index IDX1 | primary | 項目, 番号1, 番号2, 番号3, コントロール名, インデックス番号, 行番号, 列番号
)";

// The digits in 図形１, 管理番号１ and 管理番号２ are full-width, unlike those in 番号1 above. The key spans the
// first four columns, so the same 管理番号 may recur as long as 事例区分 or one of the two numbers
// differs.
const char *const kDrawingListLayout = R"(
table 図形１
事例区分   | Text(30) | | allowed
管理番号   | Text(40) | | allowed
管理番号１ | Double   | |
管理番号２ | Double   | |
位置図     | Text(60) | | allowed
地形図     | Text(60) | | allowed
index IDX1 | primary | 事例区分, 管理番号, 管理番号１, 管理番号２
)";

void createSentenceMaster(const QString &table, int kind, int len, const QString &path, Database &db) {
    if (kind != 1 && kind != 2) {
        // This exit skips the creation routine, so it has to close db itself to leave the caller
        // in the same state as after a normal run.
        DB_Close(db);
        return;
    }
    const QString body = kind == 1 ? TextType(len) : QStringLiteral("Memo");
    // Both values go in through a single arg call, so the text put in for %1 is not searched again
    // for %2.
    CreateMasterFileFromSchema(path, db, QString::fromUtf8(kSentenceLayout).arg(table, body));
}

} // namespace

void Create_SettingDB(int kind, const QString &path, Database &db) {
    if (kind < 1 || kind > 3) {
        DB_Close(db);
        return;
    }
    // Kinds 2 and 3 both take the name column here; only kind 1 goes without it.
    const QString name = kind == 1 ? QString() : QString::fromUtf8(kSettingName);
    CreateMasterFileFromSchema(path, db, QString::fromUtf8(kSettingListLayout).arg(name));
}

void Create_BunshoDB(int kind, int len, const QString &path, Database &db) {
    createSentenceMaster(QStringLiteral("文章"), kind, len, path, db);
}

void CreateDb_Bun(int kind, int len, const QString &path, Database &db) {
    createSentenceMaster(QStringLiteral("主テーブル"), kind, len, path, db);
}

void Create_DentakuDB(const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kFormStateLayout), QString()});
}

void Create_MapDB(const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kDrawingListLayout), QString()});
}

} // namespace doza
