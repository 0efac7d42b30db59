/*
 * Turns engine error numbers and SQLite result codes into DbError values with a Japanese
 * description. SqliteError chooses a number from the primary result code, then from the extended
 * code or the message text, and mostly hands it to DbError::make, which finds the text in kTexts
 * and fills in the path or name. Both functions return the error, so throwing it is left to the
 * caller. Several choices rest on SQLite's English wording and on the prefixes of named check
 * constraints, so a change to either changes the number a caller sees.
 */
#include "platform/db/DbError.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>

namespace doza {

namespace {

struct Text {
    long number;
    const char *text;
};

// "|" stands for the path, table or field name of the failure.
constexpr Text kTexts[] = {
    {dberr::TableExists, "テーブル '|' は既に存在します。"},
    {dberr::NotAnIndex, "'|' はこのテーブルのインデックスではありません。"},
    {dberr::NoCurrentIndex, "カレント インデックスがないため、この操作は無効です。"},
    {dberr::UpdateWithoutEdit, "AddNew または Edit を使用せずに Update または CancelUpdate を実行しました。"},
    {dberr::NoCurrentRecord, "カレント レコードがありません。"},
    {dberr::DuplicateKey,
     "インデックス、主キー、またはリレーションシップで値が重複しているので、テーブルを変更できませんでした。"
     "重複する値のあるフィールドの値を変更するか、インデックスを削除してください。"
     "または重複する値を使用できるように再定義してください。"},
    {dberr::FileNotFound, "ファイル '|' が見つかりません。"},
    {dberr::DiskFull, "ディスクの空き容量が不足しています。"},
    {dberr::ReadOnly, "データベースまたはオブジェクトは読み取り専用なので、更新できません。"},
    {dberr::InvalidPassword, "パスワードが無効です。"},
    {dberr::NoTransaction, "トランザクションを開始せずに、コミットまたはロールバックしようとしました。"},
    {dberr::DiskError, "ディスクまたはネットワーク エラーです。"},
    {dberr::BadPath, "'|' は正しいパスではありません。パス名が正しいかどうか、およびファイルが置かれているサーバーに"
                     "接続されているかどうかを確認してください。"},
    {dberr::InUse, "ファイル '|' を使用できません。ファイルは既に使用されています。"},
    {dberr::Damaged, "データベース '|' を開けません。データベースが認識されないか、ファイルが破損しています。"},
    {dberr::CannotOpen,
     "ファイル '|' を開くことができません。ファイルが既に他のユーザーによって排他的に開かれているか、"
     "データを表示して書き込むためのアクセス許可が必要です。"},
    {dberr::TooFewParameters, "パラメータが少なすぎます。1 を指定してください。(|)"},
    {dberr::SyntaxError, "クエリ式 '|' の 構文エラー"},
    {dberr::TableNotFound, "入力テーブルまたはクエリ '|' が見つかりませんでした。"},
    {dberr::NullInIndex, "インデックスまたは主キーには Null 値を挿入できません。"},
    {dberr::FieldTooSmall, "フィールドが小さすぎて、追加しようとした量のデータを受け入れることができません。"
                           "挿入または貼り付けるデータ量を減らしてください。"},
    {dberr::RecordDeleted, "レコードは削除されています。"},
    {dberr::DuplicateField, "同じフィールド '|' を 2 回以上定義することはできません。"},
    {dberr::DatabaseExists, "データベースは既に存在します。"},
    {dberr::NotForThisType, "この操作は、このタイプのオブジェクトでは実行できません。"},
    {dberr::ItemNotFound, "このコレクションには項目がありません。"},
    {dberr::PropertyNotFound, "プロパティが見つかりません。"},
    {dberr::Required, "フィールド '|' に Null 値を入力することはできません。このフィールドには値が必要です。"},
    {dberr::ZeroLength, "フィールド '|' には長さ 0 の文字列を入力できません。"},
    {dberr::Unrecognised, "データベースの形式 '|' を認識できません。"},
    {dberr::Overflow, "フィールドのオーバーフローです。"},
    {dberr::NameExists, "追加できません。同じ名前のオブジェクトが既にコレクションに存在します。"},
    {dberr::InvalidObject, "オブジェクトが無効か、設定されていません。"},
    {dberr::ConversionError, "データ型変換エラーです。"},
    {dberr::TypeMismatch, "抽出条件でデータ型が一致しません。"},
};

} // namespace

// The body reads the member description, because d has already been moved from. The UTF-8 bytes
// are kept in m_what so that the pointer from what() lives as long as the error.
DbError::DbError(long n, QString d) : number(n), description(std::move(d)) {
    m_what = (QString::number(number) + ": " + description).toUtf8();
}

DbError DbError::make(long number, const QString &arg) {
    for (const Text &t : kTexts) {
        if (t.number == number)
            return DbError(number, QString::fromUtf8(t.text).replace(u'|', arg));
    }
    // A number with no text in the table takes arg itself as its description.
    return DbError(number, arg);
}

// Call it before anything else uses the connection: the message and the extended code describe the
// latest call on db. With a null db both come from rc alone.
DbError SqliteError(int rc, sqlite3 *db, const QString &context) {
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    // A failure of the file itself names the file, not the statement that met it.
    const QString file = [&] {
        // The name is empty for an in-memory or temporary database; context then stands in for the
        // file.
        const char *name = db ? sqlite3_db_filename(db, "main") : nullptr;
        return name && *name ? QFile::decodeName(name) : context;
    }();
    // Gives the trimmed text behind the prefix, or an empty string when the message lacks it.
    auto after = [&](const char *prefix) {
        const int at = msg.indexOf(QLatin1String(prefix));
        return at < 0 ? QString() : msg.mid(at + int(qstrlen(prefix))).trimmed();
    };
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
            return DbError::make(dberr::DuplicateKey);
        // SQLite names the column with its table: "NOT NULL constraint failed: T1.Name" leaves
        // "T1.Name", and the last section is "Name".
        if (ext == SQLITE_CONSTRAINT_NOTNULL)
            return DbError::make(dberr::Required, after("NOT NULL constraint failed:").section(u'.', -1));
        if (ext == SQLITE_CONSTRAINT_CHECK) {
            // Check constraints are named "<kind>:<field>" when a table is made.
            const QString name = after("CHECK constraint failed:");
            if (name.startsWith(QLatin1String("len:")))
                return DbError::make(dberr::FieldTooSmall);
            if (name.startsWith(QLatin1String("pk:")))
                return DbError::make(dberr::NullInIndex);
            // Dropping the three characters of "zl:" leaves the field: "zl:Name" gives "Name".
            if (name.startsWith(QLatin1String("zl:")))
                return DbError::make(dberr::ZeroLength, name.mid(3));
        }
        // Other constraints, and checks with none of these prefixes, carry the duplicate key
        // number but show SQLite's own message.
        return DbError(3022, msg);
    case SQLITE_CORRUPT:
        return DbError::make(dberr::Damaged, file);
    case SQLITE_NOTADB:
        return DbError::make(dberr::Unrecognised, file);
    case SQLITE_READONLY:
        return DbError::make(dberr::ReadOnly);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::make(dberr::InUse, file);
    case SQLITE_FULL:
        return DbError::make(dberr::DiskFull);
    case SQLITE_IOERR:
        return DbError::make(dberr::DiskError);
    case SQLITE_CANTOPEN:
        return DbError::make(dberr::CannotOpen, file);
    case SQLITE_TOOBIG:
        return DbError::make(dberr::FieldTooSmall);
    case SQLITE_MISMATCH:
        return DbError::make(dberr::TypeMismatch);
    default:
        break;
    }
    // From here the result code is too general to choose by, so the wording of the message
    // decides.
    if (msg.startsWith(QLatin1String("no such table:")))
        return DbError::make(dberr::TableNotFound, after("no such table:"));
    // A name the query cannot resolve is reported as a parameter without a value, under the number
    // 3061.
    if (msg.startsWith(QLatin1String("no such column:")))
        return DbError::make(dberr::TooFewParameters, after("no such column:"));
    // 6 is the length of "table " and 15 that of " already exists": "table T1 already exists" has
    // 23 characters, and 23 - 6 - 15 leaves the 2 of "T1".
    if (msg.startsWith(QLatin1String("table ")) && msg.endsWith(QLatin1String("already exists")))
        return DbError::make(dberr::TableExists, msg.mid(6, msg.size() - 6 - 15).trimmed());
    if (msg.startsWith(QLatin1String("duplicate column name:")))
        return DbError::make(dberr::DuplicateField, after("duplicate column name:"));
    // Whatever matched nothing above ends as a syntax error, with SQLite's message kept behind the
    // context.
    return DbError::make(dberr::SyntaxError, context.isEmpty() ? msg : context + QLatin1String(" / ") + msg);
}

} // namespace doza
