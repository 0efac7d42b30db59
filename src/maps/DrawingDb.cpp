/*
 * Creates the drawing database file, gives it its two tables and writes the program's version into
 * it. GenkyoDB_Create settles what happens to an existing file, makes the new one, and has
 * GenkyoTableDef turn each record class's column table into a table layout. The version row comes
 * last because it needs its table. Failures to make the file are turned into user messages by
 * error number.
 */
#include "maps/DrawingDb.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/Version.h"
#include "exchange/DrawingRecords.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The path of the program file can be asked for only while an application object exists; without
// one the title constant stands in. The last extension alone is cut, so "a.b.exe" gives "a.b".
QString exeBaseName() {
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QString::fromLatin1(kAppTitle);
}

// Numbers without a message of their own fall to the default, which shows number and description.
// Failures that are not database errors arrive with number 0 and end there too.
void reportCreateFailure(long number, const QString &description) {
    switch (number) {
    case 3015:
    case 3026:
        MsgBox(QStringLiteral("ディスクの容量が不足しています。"), vbOKOnly);
        break;
    case 3044:
    case 3244:
        MsgBox(QStringLiteral("ファイル名が不正です。"), vbOKOnly);
        break;
    case 3051:
        MsgBox(QStringLiteral("指定した場所は書き込みが行えない場所です。") + kCrLf +
                   QStringLiteral("指定し直してください。"),
               vbExclamation);
        break;
    case 3204:
        MsgBox(QStringLiteral("指定ファイルは既に存在します。"), vbOKOnly);
        break;
    default:
        MsgBox(QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽの作成に失敗しました。原因は以下の通りです。") + kCrLf +
                   QStringLiteral("ｴﾗｰ番号：") + QString::number(number) + kCrLf + QStringLiteral("ｴﾗｰ原因：") +
                   description + kCrLf,
               vbCritical);
        break;
    }
}

// A table that already exists is left as it is; its columns are not compared with the record
// class.
void createTableFrom(Database &db, const TableRecord &rec, int primaryKeyColumns) {
    if (!db.HasTable(rec.TableName()))
        db.CreateTableDef(GenkyoTableDef(rec, primaryKeyColumns));
}

bool writeVersionRow(Database &db) {
    ClsTVer ver;
    ver.SetCOLDATA(QStringLiteral("F_CODE"), 1);
    const bool exists = ver.ReadPrimary(db);
    if (!exists)
        ver.Clear();
    // These values are set by column position, 2 to 5, so they depend on the column order of
    // ClsTVer. The earlier read decides whether the row is updated or inserted.
    const ProgramVersionInfo v = ProgramVersion();
    ver.SetCOLDATA(2, v.major);
    ver.SetCOLDATA(3, v.minor);
    ver.SetCOLDATA(4, v.revision);
    ver.SetCOLDATA(5, exeBaseName());
    return exists ? ver.UpdateRec(db) : ver.InsertRec(db);
}

} // namespace

// Columns are numbered from 1. Text and memo fields accept empty strings, the listed number types
// default to 0, and other types keep what FieldDef::Of gives.
TableDef GenkyoTableDef(const TableRecord &rec, int primaryKeyColumns) {
    TableDef def;
    def.name = rec.TableName();
    for (qint32 i = 1; i <= rec.ItemCount(); ++i) {
        const DbType type = static_cast<DbType>(rec.ColTypeDB(i));
        FieldDef f = FieldDef::Of(rec.ColName(i), type);
        if (type == DbType::Text) {
            f.size = rec.FieldDBLength(i);
            f.allowZeroLength = true;
        } else if (type == DbType::Memo) {
            f.allowZeroLength = true;
        } else if (type == DbType::Integer || type == DbType::Long || type == DbType::Currency ||
                   type == DbType::Single || type == DbType::Double) {
            f.defaultValue = QStringLiteral("0");
        }
        def.fields.push_back(f);
    }
    // The key takes the leading columns: with primaryKeyColumns 2 it is columns 1 and 2. A record
    // class must therefore list its key columns first, and the count must not exceed ItemCount.
    IndexDef key{QStringLiteral("PrimaryKey"), {}, true, true};
    for (int i = 1; i <= primaryKeyColumns; ++i)
        key.fields << rec.ColName(i);
    def.indexes.push_back(key);
    return def;
}

bool GenkyoDB_Create(const QString &path) {
    if (IsFilePath(path)) {
        // The second button, No, is the default, so pressing Enter does not overwrite the file.
        const int answer = MsgBox(QStringLiteral("『") + path + QStringLiteral("』") + kCrLf +
                                      QStringLiteral("には同名のﾌｧｲﾙが存在します。上書きしますか？") + kCrLf +
                                      QStringLiteral("（概況図に関するﾃﾞｰﾀです。）"),
                                  vbYesNo | vbQuestion | vbDefaultButton2);
        if (answer != vbYes)
            return true;
        ShellDelete(path, kShellDeleteFlags);
    }

    Database db;
    try {
        db = Database::CreateDatabase(path, DbLocale::English);
    } catch (const DbError &e) {
        // A DbError carries its own number, which selects the message; the general handler below
        // has none and passes 0.
        reportCreateFailure(e.number, e.description);
        return false;
    } catch (const std::exception &e) {
        reportCreateFailure(0, QString::fromLocal8Bit(e.what()));
        return false;
    }

    try {
        // The temporary records hold no data here; they only supply table names and columns.
        createTableFrom(db, ClsTHyotaku(), kHyotakuKeyColumns);
        createTableFrom(db, ClsTVer(), 1);
    } catch (const DbError &e) {
        MsgBox(e.description, vbCritical);
        DB_Close(db);
        return false;
    }

    const bool written = writeVersionRow(db);
    DB_Close(db);
    return written;
}

} // namespace doza
