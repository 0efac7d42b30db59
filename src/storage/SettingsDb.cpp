/*
 * Creates the settings database from a fixed layout and works out where it lies. The two are
 * independent: the creators write to the path they are given, while SettingsDbPath only builds a
 * path and makes no file.
 */
#include "storage/SettingsDb.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/fs/FsPath.h"
#include "storage/CreateDatabase.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

// Key columns default to 0, so a row inserted without them gets key 0, and the primary key refuses
// a second such row in the same table.
const char *const kSettingsLayout = R"(
table 主テーブル
頁番号 | Double | 0 |
index IDX1 | primary | 頁番号

table 文字テーブル
頁番号           | Double    | 0 |
インデックス番号 | Double    | 0 |
データ           | Text(100) |   | allowed
index IDX1 | primary | 頁番号, インデックス番号

table 数値テーブル
頁番号           | Double | 0 |
インデックス番号 | Double | 0 |
データ           | Double | 0 |
index IDX1 | primary | 頁番号, インデックス番号

table SS文字テーブル
頁番号           | Double    | 0 |
インデックス番号 | Double    | 0 |
行番号           | Double    | 0 |
列番号           | Double    | 0 |
データ           | Text(100) |   | allowed
index IDX1 | primary | 頁番号, インデックス番号, 行番号, 列番号

table SS数値テーブル
頁番号           | Double | 0 |
インデックス番号 | Double | 0 |
行番号           | Double | 0 |
列番号           | Double | 0 |
データ           | Double | 0 |
index IDX1 | primary | 頁番号, インデックス番号, 行番号, 列番号
)";

} // namespace

void CreateDb_SI_SET_1(const QString &path) {
    Database db;
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(kSettingsLayout), QString()});
}

void CreateDb_SI_SET_1(const QString &kindName, long number, const QString &path) {
    Q_UNUSED(kindName);
    Q_UNUSED(number);
    CreateDb_SI_SET_1(path);
}

} // namespace doza

namespace doza {

QString SettingsDbPath(const QString &folder) {
    // The file name is appended directly, so WorkFolderPath has to end with a separator itself; a
    // folder passed in gets one added.
    const QString base = folder.isEmpty() ? WorkFolderPath() : AddBackslash(folder);
    return ResolvePath(base + QStringLiteral("SI_SET_1.MDB"));
}

} // namespace doza
