#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "storage/DbMaintenance.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

const QString kTypeProperty = QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ");

class DbMaintenanceTest : public test::TestEnv {
protected:
    // A database in the shape the rebuild must keep: a two-field primary IDX1 (second field descending), a
    // field with the default 0, a memo, a Null, a second table, a system table and the file-type property.
    QString makeDb(const QString &name, const QString &password = QString(), DbLocale locale = DbLocale::Japanese,
                   const QString &fileType = QStringLiteral("SI_05")) {
        const QString p = path(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        Database db = Database::CreateDatabase(p, locale);
        db.CreateTableDef(TableDef{
            QStringLiteral("主テーブル"),
            0,
            {FieldDef::Text(QStringLiteral("市区町村"), 20, false),
             FieldDef::Of(QStringLiteral("番号１"), DbType::Double),
             FieldDef::Of(QStringLiteral("金額"), DbType::Double, 0),
             FieldDef::Of(QStringLiteral("備考"), DbType::Memo)},
            {IndexDef{QStringLiteral("IDX1"), {QStringLiteral("市区町村"), QStringLiteral("-番号１")}, true, true}}});
        db.CreateTableDef(TableDef{QStringLiteral("副"), 0, {FieldDef::Of(QStringLiteral("値"), DbType::Long)}, {}});
        db.CreateTableDef(TableDef{
            QStringLiteral("MSysObjects"), dbSystemObject, {FieldDef::Of(QStringLiteral("x"), DbType::Long)}, {}});
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村, 番号1, 金額, 備考) VALUES (?, ?, ?, ?)"),
                   {QStringLiteral("福岡"), 2.0, 1234.5, QStringLiteral("長い備考")});
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村, 番号1, 備考) VALUES (?, ?, ?)"),
                   {QStringLiteral("福岡"), 1.0, QVariant()});
        db.Execute(QStringLiteral("INSERT INTO 副 (値) VALUES (7)"));
        if (!fileType.isEmpty())
            db.CreateProperty(kTypeProperty, fileType);
        if (!password.isEmpty())
            db.SetPassword(QString(), password);
        db.Close();
        return p;
    }
    static Database openWith(const QString &p) {
        Database db;
        EXPECT_TRUE(DB_Open(db, p));
        return db;
    }
    static QStringList rowsOf(Database &db) {
        QStringList out;
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル ORDER BY 番号1"));
        for (; !rs.IsEOF(); rs.MoveNext())
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(rs.Value(QStringLiteral("市区町村")).toString())
                       .arg(rs.Value(QStringLiteral("番号1")).toDouble())
                       .arg(rs.Value(QStringLiteral("金額")).isNull() ? QStringLiteral("null")
                                                                      : rs.Value(QStringLiteral("金額")).toString())
                       .arg(rs.Value(QStringLiteral("備考")).isNull() ? QStringLiteral("null")
                                                                      : rs.Value(QStringLiteral("備考")).toString());
        return out;
    }
    const QStringList kRows{QStringLiteral("福岡|1|0|null"), QStringLiteral("福岡|2|1234.5|長い備考")};
};

TEST_F(DbMaintenanceTest, CompactionKeepsContentAndMapsThePasswords) {
    struct Case {
        const char *name;
        QString password;
        DbLocale locale;
        int codeAfter;
    } cases[] = {{"plain.MDB", QString(), DbLocale::Japanese, dbNoPassword},
                 {"general.mdb", QString(), DbLocale::English, dbNoPassword},
                 {"one.Mdb", DbPassword1(), DbLocale::Japanese, dbPassword1},
                 {"two.mdb", DbPassword2(), DbLocale::Japanese, dbPassword1}};
    for (const Case &c : cases) {
        const QString p = makeDb(QString::fromLatin1(c.name), c.password, c.locale);
        EXPECT_EQ(DB_CompactFile(p), 0) << c.name;
        EXPECT_EQ(DB_CheckPassword(p), c.codeAfter) << c.name;
        Database db = openWith(p);
        EXPECT_EQ(db.Locale(), c.locale) << c.name;
        EXPECT_EQ(rowsOf(db), kRows) << c.name;
        EXPECT_EQ(db.Property(kTypeProperty), QStringLiteral("SI_05"));
        DB_Close(db);
        EXPECT_TRUE(QDir(programFolder()).entryList({QStringLiteral("*.0*")}).isEmpty()) << c.name;
    }
}

TEST_F(DbMaintenanceTest, CompactionTakesTheFirstFreeTemporaryName) {
    const QString p = makeDb(QStringLiteral("SI_05.MDB"));
    writeFile(QStringLiteral("SI_05.000"), "zero");
    writeFile(QStringLiteral("si_05.001"), "one");
    EXPECT_EQ(CompactTempName(p), path(QStringLiteral("SI_05.002")));
    EXPECT_EQ(DB_CompactFile(p), 0);
    EXPECT_EQ(readFile(QStringLiteral("SI_05.000")), QByteArray("zero"));
    EXPECT_EQ(readFile(QStringLiteral("si_05.001")), QByteArray("one"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("SI_05.002"))));
}

TEST_F(DbMaintenanceTest, CompactionRefusesOtherEndingsAndLeavesAFailedFileUntouched) {
    for (const char *name : {"a.mdbx", "a.accdb", "a", "a.md"})
        EXPECT_EQ(DB_CompactFile(path(QString::fromLatin1(name))), -1) << name;

    const QString p = makeDb(QStringLiteral("held.mdb"));
    const QByteArray before = readFile(QStringLiteral("held.mdb"));
    Database holder = openWith(p);
    EXPECT_EQ(DB_CompactFile(p), dberr::InUse);
    DB_Close(holder);
    EXPECT_EQ(readFile(QStringLiteral("held.mdb")), before);

    writeFile(QStringLiteral("junk.mdb"), QByteArray("not a database at all"));
    EXPECT_NE(DB_CompactFile(path(QStringLiteral("junk.mdb"))), 0);
    EXPECT_EQ(readFile(QStringLiteral("junk.mdb")), QByteArray("not a database at all"));
    EXPECT_EQ(DB_CompactFile(path(QStringLiteral("missing.mdb"))), dberr::FileNotFound);
    EXPECT_TRUE(QDir(programFolder()).entryList({QStringLiteral("*.0*")}).isEmpty());
}

TEST_F(DbMaintenanceTest, RepairAllShowsItsBoxes) {
    MsgBoxResponder boxes;
    EXPECT_EQ(RepairAllMDB(QString()), 0);
    boxes.answer(vbOK, path(QStringLiteral("none")) + QStringLiteral("が有効ではないか存在しません！"));
    EXPECT_EQ(RepairAllMDB(path(QStringLiteral("none"))), 0);
    QDir().mkpath(path(QStringLiteral("empty")));
    boxes.answer(vbOK, QStringLiteral("修復と最適化を実行しました！\r\n") + path(QStringLiteral("empty")) +
                           QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(RepairAllMDB(path(QStringLiteral("empty"))), 0);
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation);
    EXPECT_EQ(boxes.calls()[1].buttons, vbInformation);
}

// Every database of the folder is compacted (the space of deleted rows given back, the rows kept); a file that
// cannot be is named, keeps its content, and no completion is claimed.
TEST_F(DbMaintenanceTest, RepairAllCompactsEachFileAndNamesOneThatFails) {
    const QString p = makeDb(QStringLiteral("work/SI_05.MDB"));
    {
        Database db = openWith(p);
        for (int i = 0; i < 300; ++i)
            db.Execute(QStringLiteral("INSERT INTO 副 (値) VALUES (?)"), {i});
        db.Execute(QStringLiteral("UPDATE 主テーブル SET 備考 = ? WHERE 番号1 = 1"), {QString(200000, u'長')});
        db.Execute(QStringLiteral("UPDATE 主テーブル SET 備考 = NULL WHERE 番号1 = 1"));
        db.Execute(QStringLiteral("DELETE FROM 副 WHERE 値 <> 7"));
        DB_Close(db);
    }
    const qint64 bloated = QFileInfo(p).size();
    writeFile(QStringLiteral("work/bad.MDB"), QByteArray("not a database at all"));
    const QString folder = path(QStringLiteral("work"));
    // As the open work file does: its databases stay open between uses.
    KeepDatabasesOpenIn(folder);
    {
        Database db = openWith(p);
        DB_Close(db);
    }

    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("エラーファイル："));
    EXPECT_EQ(RepairAllMDB(folder), 0);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(QStringLiteral("bad.MDB")));
    EXPECT_FALSE(boxes.calls()[0].prompt.contains(QStringLiteral("SI_05.MDB")));
    EXPECT_FALSE(boxes.calls()[0].prompt.contains(QStringLiteral("実行しました")));
    EXPECT_EQ(readFile(QStringLiteral("work/bad.MDB")), QByteArray("not a database at all"));
    EXPECT_LT(QFileInfo(p).size(), bloated);
    Database db = openWith(p);
    EXPECT_EQ(rowsOf(db), kRows);
    db.Execute(QStringLiteral("INSERT INTO 副 (値) VALUES (8)"));
    DB_Close(db);

    QFile::remove(path(QStringLiteral("work/bad.MDB")));
    boxes.answer(vbOK, QStringLiteral("修復と最適化を実行しました！"));
    EXPECT_EQ(RepairAllMDB(folder), 0);
    EXPECT_TRUE(boxes.allAnswered());
    KeepDatabasesOpenIn(QString());
    db = openWith(p);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM 副 WHERE 値 = 8")).Value(0).toInt(), 1);
    DB_Close(db);
}

TEST_F(DbMaintenanceTest, AddFieldOnlyWhenMissing) {
    const QString p = makeDb(QStringLiteral("imp.mdb"));
    DB_AddFieldIfMissing(p, QStringLiteral("副"), QStringLiteral("dbText"), QStringLiteral("名称"), 40);
    DB_AddFieldIfMissing(p, QStringLiteral("副"), QStringLiteral("dbDouble"), QStringLiteral("面積"), 0);
    DB_AddFieldIfMissing(p, QStringLiteral("副"), QStringLiteral("dbInteger"), QStringLiteral("区分"), 0);
    // A field of that name (in another width and type), another type name, a missing table or file: nothing.
    DB_AddFieldIfMissing(p, QStringLiteral("副"), QStringLiteral("dbText"), QStringLiteral("値"), 10);
    DB_AddFieldIfMissing(p, QStringLiteral("副"), QStringLiteral("dbLong"), QStringLiteral("他"), 0);
    DB_AddFieldIfMissing(p, QStringLiteral("無い表"), QStringLiteral("dbDouble"), QStringLiteral("他"), 0);
    DB_AddFieldIfMissing(path(QStringLiteral("none.mdb")), QStringLiteral("副"), QStringLiteral("dbDouble"),
                         QStringLiteral("他"), 0);
    Database db = openWith(p);
    const TableDef t = db.GetTableDef(QStringLiteral("副"));
    DB_Close(db);
    ASSERT_EQ(t.fields.size(), 4u);
    EXPECT_EQ(t.fields[0].type, DbType::Long);
    EXPECT_EQ(t.fields[1].type, DbType::Text);
    EXPECT_EQ(t.fields[1].size, 40);
    EXPECT_TRUE(t.fields[1].allowZeroLength);
    EXPECT_EQ(t.fields[2].type, DbType::Double);
    EXPECT_EQ(t.fields[3].type, DbType::Integer);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("none.mdb"))));
}

TEST_F(DbMaintenanceTest, CreateMdbFileMakesAGeneralFileOrSaysWhy) {
    Database db;
    ASSERT_TRUE(CreateMdbFile(db, path(QStringLiteral("work.mdb"))));
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.Locale(), DbLocale::English);
    DB_Close(db);

    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("指定ファイルは既に存在します。"))
        .answer(vbOK, QStringLiteral("ファイル名が不正です。"));
    EXPECT_FALSE(CreateMdbFile(db, path(QStringLiteral("work.mdb"))));
    EXPECT_FALSE(CreateMdbFile(db, path(QStringLiteral("no/such/folder/work.mdb"))));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(boxes.calls()[0].buttons, vbOKOnly);
}

TEST_F(DbMaintenanceTest, CreateMdbAskReplacesOnlyAfterTwoYes) {
    const QString folder = path(QStringLiteral("Check"));
    EXPECT_TRUE(CreateMdbAsk(folder, QStringLiteral("Chk.mdb")));
    Database db = openWith(folder + QStringLiteral("/Chk.mdb"));
    db.CreateTableDef(TableDef{QStringLiteral("表"), 0, {FieldDef::Of(QStringLiteral("x"), DbType::Long)}, {}});
    DB_Close(db);
    const QByteArray kept = readFile(QStringLiteral("Check/Chk.mdb"));

    for (int second : {vbNo, vbYes}) {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QStringLiteral("同名のﾌｧｲﾙが存在します。上書きしますか？"))
            .answer(second, QStringLiteral("上書きすると保存したﾃﾞｰﾀが全て失われます。\r\n\r\nよろしいですか？"));
        EXPECT_EQ(CreateMdbAsk(folder, QStringLiteral("Chk.mdb")), second == vbYes);
        EXPECT_EQ(boxes.calls()[1].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        if (second == vbNo)
            EXPECT_EQ(readFile(QStringLiteral("Check/Chk.mdb")), kept);
    }
    db = openWith(folder + QStringLiteral("/Chk.mdb"));
    EXPECT_FALSE(db.HasTable(QStringLiteral("表")));
    DB_Close(db);
}

TEST_F(DbMaintenanceTest, RebuildKeepsStructureAndRowsButDropsDefaults) {
    const QString folder = path(QStringLiteral("Data/0001"));
    makeDb(QStringLiteral("Data/0001/si_t01.mdb"), DbPassword2());
    writeFile(QStringLiteral("Data/0001/bak_si_t01.mdb"), "an earlier failed rebuild");
    makeDb(QStringLiteral("Data/0001/plain.mdb"), QString(), DbLocale::English, QString());

    EXPECT_EQ(Db_RebuildStructure(folder, QStringLiteral("SI_T01.MDB"), -1), 0);
    EXPECT_EQ(Db_RebuildStructure(folder, QStringLiteral("plain.mdb"), 0), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"VovovLock.Ini", "plain.mdb", "si_t01.mdb"}));

    // The policy of the name gives the case database password 1; without the flag none is given.
    EXPECT_EQ(DB_CheckPassword(folder + QStringLiteral("/si_t01.mdb")), dbPassword1);
    EXPECT_EQ(DB_CheckPassword(folder + QStringLiteral("/plain.mdb")), dbNoPassword);

    Database db = openWith(folder + QStringLiteral("/si_t01.mdb"));
    EXPECT_EQ(db.Locale(), DbLocale::Japanese);
    EXPECT_EQ(rowsOf(db), kRows);
    const TableDef t = db.GetTableDef(QStringLiteral("主テーブル"));
    ASSERT_NE(t.index(QStringLiteral("IDX1")), nullptr);
    EXPECT_TRUE(t.index(QStringLiteral("IDX1"))->primary);
    EXPECT_EQ(t.index(QStringLiteral("IDX1"))->fields, QStringList({"市区町村", "-番号１"}));
    EXPECT_TRUE(t.field(QStringLiteral("金額"))->defaultValue.isNull());
    EXPECT_TRUE(t.field(QStringLiteral("市区町村"))->allowZeroLength);
    EXPECT_EQ(t.field(QStringLiteral("市区町村"))->size, 20);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("副")).RecordCount(), 1);
    EXPECT_FALSE(db.HasTable(QStringLiteral("MSysObjects")));
    EXPECT_EQ(db.Property(kTypeProperty), QStringLiteral("SI_05"));
    DB_Close(db);

    db = openWith(folder + QStringLiteral("/plain.mdb"));
    EXPECT_EQ(db.Locale(), DbLocale::Japanese);
    EXPECT_FALSE(db.HasProperty(kTypeProperty));
    DB_Close(db);
}

TEST_F(DbMaintenanceTest, RebuildRefusesWhatItCannotMoveAside) {
    const QString folder = path(QStringLiteral("Data"));
    EXPECT_EQ(Db_RebuildStructure(QString(), QStringLiteral("a.mdb"), -1), -1);
    EXPECT_EQ(Db_RebuildStructure(folder, QString(), -1), -1);
    EXPECT_EQ(Db_RebuildStructure(folder, QStringLiteral("none.mdb"), -1), -1);

    const QString p = makeDb(QStringLiteral("Data/SI_05.MDB"));
    const QByteArray before = readFile(QStringLiteral("Data/SI_05.MDB"));
    Database holder = openWith(p);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("【") + p + QStringLiteral("】\r\nファイル名が変更できません！"));
    EXPECT_EQ(Db_RebuildStructure(folder, QStringLiteral("SI_05.MDB"), -1), -1);
    DB_Close(holder);
    EXPECT_EQ(readFile(QStringLiteral("Data/SI_05.MDB")), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"SI_05.MDB"}));
}

TEST_F(DbMaintenanceTest, FailedRebuildKeepsTheContent) {
    // A file whose pages past the table list have gone bad: it opens, but its rows cannot be read.
    const QString p = path(QStringLiteral("Data/SI_06.MDB"));
    QDir().mkpath(path(QStringLiteral("Data")));
    {
        Database db = Database::CreateDatabase(p);
        db.CreateTableDef(TableDef{QStringLiteral("表"), 0, {FieldDef::Of(QStringLiteral("文"), DbType::Memo)}, {}});
        db.BeginTrans();
        for (int i = 0; i < 200; ++i)
            db.Execute(QStringLiteral("INSERT INTO 表 (文) VALUES (?)"), {QString(400, QChar(u'a' + i % 26))});
        db.CommitTrans();
        db.Close();
    }
    QByteArray bytes = readFile(QStringLiteral("Data/SI_06.MDB"));
    for (qsizetype i = bytes.size() - 40 * 1024; i < bytes.size() - 1024; ++i)
        bytes[i] = char(0x5a);
    writeFile(QStringLiteral("Data/SI_06.MDB"), bytes);

    MsgBoxResponder boxes; // the failure is the caller's to report
    const long result = Db_RebuildStructure(path(QStringLiteral("Data")), QStringLiteral("SI_06.MDB"), -1);
    EXPECT_GT(result, 0);
    EXPECT_EQ(readFile(QStringLiteral("Data/bak_SI_06.MDB")), bytes);
    EXPECT_EQ(readFile(QStringLiteral("Data/SI_06.MDB")), bytes);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Data/SI_06.Err"))));
}

} // namespace
