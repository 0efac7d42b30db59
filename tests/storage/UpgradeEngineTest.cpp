/*
 * Runs the upgrade engine on small databases in a work folder and checks when a file is rebuilt,
 * what becomes of its rows and what is left on disk. A rebuild is due when the file's stamp is
 * below the required date; a creator then builds the new layout, the old rows are copied in by
 * field name and the new file replaces the old one. The fixture swaps the creator lookup for one
 * that builds a small test layout and records what happened. Tests that need the real layouts
 * clear that lookup first, so the program's own name rules choose the creator.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "storage/TransactionCaseDb.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"
#include "storage/UpgradeEngine.h"
#include "support/TestEnv.h"

using namespace doza;

namespace upgrade_engine_test {

// The old layout: a non-unique key, a field that goes away, a narrow text.
const char *const kOld = R"(
table 主テーブル
番号 | Double | 0 |
名前 | Text(50) | | allowed
旧項目 | Double | 0 |
index IDX1 | plain | 番号
table 消える表
A | Double | 0 |
)";

// The new layout: a unique key, new fields of several types, a shorter text.
const char *const kNew = R"(
table 主テーブル
番号 | Double | 0 |
名前 | Text(4) | | allowed
新数値 | Long | 7 |
新文字 | Text(10) | "x" | allowed
新日付 | Date | |
新真偽 | Boolean | -1 |
index IDX1 | primary | 番号
)";

// Holds the test creator and its switches. The creator writes to the fields below through a
// captured this, so one test can count creations, force a failure or look at the stamp in the
// middle of a rebuild.
class UpgradeEngineTest : public test::TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        // This folder belongs to file number 1, the number the tests pass to the engine, so both
        // sides must agree on it.
        QDir().mkpath(work());
        // Every name but TEST.MDB, in any letter case, gets the same creator. The empty function
        // returned for TEST.MDB stands for a file without a rule.
        SetCreatorLookupForTests([this](const QString &name, const QString &, long) -> CreatorFn {
            if (name.toUpper() == QLatin1String("TEST.MDB"))
                return {};
            return [this](const QString &p, Database &db) {
                ++created;
                CreateDatabaseFromSchema(p, db, {QString::fromUtf8(kNew)});
                WriteSchemaVersion(1, PathName(p));
                // The stamp is read from the work folder right after the creator has written its
                // version, which shows whether that write reached the old file's stamp.
                stampWhileCreating = ReadSchemaStamp(work(), PathName(p));
                if (failCreate) // fails after stamping, as a creator stopped half-way would
                    throw DbError::make(dberr::DiskFull);
            };
        });
    }
    void TearDown() override
    {
        // The lookup holds a lambda that captures this fixture, so it must be cleared before the
        // fixture goes away. An empty lookup brings the program's own rules back.
        SetCreatorLookupForTests({});
        TestEnv::TearDown();
    }
    static QString PathName(const QString &p) { return QFileInfo(p).fileName(); }
    QString work() const { return path("DATA/0001"); }

    // Builds a file in the old layout with four rows, each of which meets a different rule of the
    // copy, and returns its full path. It writes no stamp, so the file counts as older than any
    // date asked for here.
    QString makeOld(const QString &name)
    {
        const QString p = work() + "/" + name;
        Database db;
        CreateDatabaseFromSchema(p, db, {QString::fromUtf8(kOld)});
        // The file is opened again by its path before the inserts, since creation is not relied on
        // to leave db open.
        db = Database::OpenDatabase(p);
        const char *sql = "INSERT INTO 主テーブル (番号, 名前, 旧項目) VALUES (?, ?, ?)";
        db.Execute(QString::fromUtf8(sql), {1, QStringLiteral("短い"), 5});
        db.Execute(QString::fromUtf8(sql), {1, QStringLiteral("重複"), 6}); // dropped under the unique key
        db.Execute(QString::fromUtf8(sql), {2, QStringLiteral("長すぎる名前"), 7}); // name refused, row kept
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (番号, 名前) VALUES (3, NULL)"));
        db.Close();
        return p;
    }
    int created = 0;
    bool failCreate = false;
    QString stampWhileCreating;
};

// Four old rows become three. Key 1 keeps "短い", and its second row is dropped by the unique index;
// key 2 loses its name, because 6 characters do not fit into Text(4), but stays as a row; key 3
// had no name to begin with.
TEST_F(UpgradeEngineTest, RebuildCopiesRowsByNameAndStampsTheRequiredDate)
{
    const QString p = makeOld(QStringLiteral("si_05.mdb"));
    ASSERT_TRUE(UpgradeDatabase(nullptr, 1, QStringLiteral("si_05.mdb"), QStringLiteral("20250101")));
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("si_05.mdb")), QStringLiteral("20250101"));
    // Neither a backup copy nor the engine's .upgrade entry may remain after a successful run.
    EXPECT_FALSE(QFileInfo::exists(work() + "/BakSI_05.mdb"));
    EXPECT_FALSE(QFileInfo::exists(work() + "/.upgrade"));

    Database db = Database::OpenDatabase(p);
    EXPECT_FALSE(db.HasTable(QStringLiteral("消える表")));
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    // The index fixes the order of the walk to keys 1, 2, 3; the checks after each MoveNext depend
    // on it.
    rs.SetIndex(QStringLiteral("IDX1"));
    ASSERT_EQ(rs.RecordCount(), 3);
    rs.MoveFirst();
    EXPECT_EQ(rs.Value(QStringLiteral("名前")).toString(), QStringLiteral("短い"));
    EXPECT_EQ(rs.Value(QStringLiteral("新数値")).toInt(), 0);    // numeric: 0, not the default
    EXPECT_EQ(rs.Value(QStringLiteral("新文字")).toString(), QString()); // text: empty, not the default
    EXPECT_TRUE(rs.Value(QStringLiteral("新日付")).isNull());     // other types keep their default
    EXPECT_TRUE(rs.Value(QStringLiteral("新真偽")).toBool());
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("名前")).toString(), QString()); // refused value passed over
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("名前")).toString(), QString()); // Null leaves the initial value
    db.Close();

    // Up to date now: the same required date skips, one day later rebuilds.
    EXPECT_FALSE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_05.MDB"), QStringLiteral("20250101")));
    // The stamp written above is 20250101, which is below 20250102, so the file is due again. The
    // name is now spelled in capitals although the file was made as si_05.mdb.
    EXPECT_TRUE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_05.MDB"), QStringLiteral("20250102")));
    // An empty required date rebuilds every time and stamps the empty text.
    EXPECT_TRUE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_05.MDB"), QString()));
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_05.MDB")), QString());
}

// The batch finds its files whatever their spelling, rebuilds those below the date and passes over the missing.
TEST_F(UpgradeEngineTest, ABatchRebuildsThePresentFilesBelowTheDateInAnySpelling)
{
    // The first two files have no stamp and are therefore due. The third is stamped with the
    // required date itself, which is not below it, and the fourth name in the batch has no file.
    makeOld(QStringLiteral("SI_05.MDB"));
    makeOld(QStringLiteral("si_06.mdb"));
    makeOld(QStringLiteral("SI_07.MDB"));
    WriteSchemaStamp(work(), QStringLiteral("SI_07.MDB"), QStringLiteral("20250101"));
    UpgradeDatabasesBelow(1, {QStringLiteral("si_05.mdb"), QStringLiteral("SI_06.MDB"), QStringLiteral("SI_07.MDB"),
                              QStringLiteral("SI_08.MDB")},
                          QStringLiteral("20250101"));
    // Only SI_05 and SI_06 reached the creator.
    EXPECT_EQ(created, 2);
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_05.MDB")), QStringLiteral("20250101"));
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_06.MDB")), QStringLiteral("20250101"));
    // A name without a file is passed over and no file is created for it.
    EXPECT_FALSE(QFileInfo::exists(work() + "/SI_08.MDB"));
}

// The calls pass an empty required date, which otherwise rebuilds every time, so each refusal here
// comes from the name, the missing file or the missing rule and not from the date.
TEST_F(UpgradeEngineTest, SkippedFilesAreNeverTouched)
{
    makeOld(QStringLiteral("BakSI_05.MDB"));
    makeOld(QStringLiteral("SI_S04.MDB"));
    const QString test = makeOld(QStringLiteral("TEST.MDB"));
    writeFile(QStringLiteral("DATA/0001/NOTES.TXT"), "x");
    QFile f(test);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    EXPECT_FALSE(UpgradeDatabase(nullptr, 1, QStringLiteral("BakSI_05.MDB"), QString()));
    EXPECT_FALSE(UpgradeDatabase(nullptr, 1, QStringLiteral("si_s04.mdb"), QString()));
    EXPECT_FALSE(UpgradeDatabase(nullptr, 1, QStringLiteral("NOTES.TXT"), QString()));
    EXPECT_FALSE(UpgradeDatabase(nullptr, 1, QStringLiteral("MISSING.MDB"), QString()));
    EXPECT_FALSE(UpgradeDatabase(nullptr, 1, QStringLiteral("TEST.MDB"), QString())); // no rule
    EXPECT_EQ(created, 0);
    // TEST.MDB is compared byte by byte, since a zero creation count alone would not show a change
    // to the file itself.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

TEST_F(UpgradeEngineTest, AFailedRebuildLeavesTheOldFileAndStampAsTheyWere)
{
    const QString p = makeOld(QStringLiteral("SI_06.MDB"));
    // A known old stamp is set so that the check at the end can tell an untouched stamp from one
    // that was rewritten.
    WriteSchemaStamp(work(), QStringLiteral("SI_06.MDB"), QStringLiteral("20000101"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    // The creator will throw only after it has built the new file and written its version, which
    // is the latest point at which it can fail.
    failCreate = true;
    EXPECT_FALSE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_06.MDB"), QStringLiteral("20250101")));
    // One creation proves that the rebuild really started, so the false above means a failure and
    // not a skipped file.
    EXPECT_EQ(created, 1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    f.close();
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_06.MDB")), QStringLiteral("20000101"));
    EXPECT_FALSE(QFileInfo::exists(work() + "/BakSI_06.MDB"));
    // The half-built file must be cleared away together with its .upgrade entry.
    EXPECT_FALSE(QFileInfo::exists(work() + "/.upgrade"));
}

// A run stopped while the new file is being built must find the old file still due: its stamp stays old until
// the new file is in place.
TEST_F(UpgradeEngineTest, TheOldStampStandsUntilTheNewFileIsInPlace)
{
    makeOld(QStringLiteral("SI_06.MDB"));
    WriteSchemaStamp(work(), QStringLiteral("SI_06.MDB"), QStringLiteral("20000101"));
    ASSERT_TRUE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_06.MDB"), QStringLiteral("20250101")));
    // The creator had just called WriteSchemaVersion for this name, yet the work folder still
    // showed the old date. During a rebuild that call must not touch the stamp; the required date
    // is written at the end.
    EXPECT_EQ(stampWhileCreating, QStringLiteral("20000101"));
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_06.MDB")), QStringLiteral("20250101"));
    // Outside a rebuild a creation routine stamps the program version as before.
    WriteSchemaVersion(1, QStringLiteral("SI_07.MDB"));
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_07.MDB")), ProgramVersionStamp());
}

// The new file goes over the old in one step, through no second name: a "Bak" entry of the same name in
// the folder (here one that cannot be replaced) neither stops the upgrade nor is touched.
TEST_F(UpgradeEngineTest, TheNewFileReplacesTheOldInOneStep)
{
    makeOld(QStringLiteral("SI_06.MDB"));
    WriteSchemaStamp(work(), QStringLiteral("SI_06.MDB"), QStringLiteral("20000101"));
    // A folder with something inside takes the backup name, so replacing it with a file or
    // removing it as one would fail.
    ASSERT_TRUE(QDir().mkpath(work() + QStringLiteral("/BakSI_06.MDB/kept")));
    ASSERT_TRUE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_06.MDB"), QStringLiteral("20250101")));
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_06.MDB")), QStringLiteral("20250101"));
    EXPECT_TRUE(QFileInfo(work() + QStringLiteral("/SI_06.MDB")).isFile());
    EXPECT_TRUE(QDir(work() + QStringLiteral("/BakSI_06.MDB/kept")).exists());
}

TEST_F(UpgradeEngineTest, FileTypeProperty)
{
    const QString p = work() + "/SI_07.MDB";
    Database db;
    // The second text in the list becomes the file type. The next file leaves it out and reads
    // back as empty.
    CreateDatabaseFromSchema(p, db, {QStringLiteral("table T\nA | Double | 0 |"), QStringLiteral("SI_07")});
    EXPECT_EQ(Db_GetFileType(p), QStringLiteral("SI_07"));
    CreateDatabaseFromSchema(work() + "/x.mdb", db, {QStringLiteral("table T\nA | Double | 0 |")});
    EXPECT_EQ(Db_GetFileType(work() + "/x.mdb"), QString());
    // A file that does not exist gives the same empty text, so an empty result does not prove that
    // a file is there.
    EXPECT_EQ(Db_GetFileType(work() + "/none.mdb"), QString());
}

TEST(UpgradeDispatch, NameRulesChooseACreatorByTheEndOfTheName)
{
    struct Case {
        const char *name;
        bool rule;
    } cases[] = {{"SI_FILE.MDB", true},   {"si_05.mdb", true},     {"SI_131_H.MDB", true}, {"SI_S01_H.MDB", true},
                 {"SI_013_M.MDB", true},  {"SI_04_1.MDB", true},   {"SI_OPT_2.MDB", true}, {"si_MENU1.MDB", true},
                 {"SI_T01.MDB", true},    {"SI_S05.MDB", true},    {"SI_Z01.MDB", true},   {"SI_KIJUN.MDB", true},
                 {"SI_YOU_4.MDB", true},  {"SI_HJN.MDB", true},    {"SI_SET_1.MDB", true}, {"KAN_JITEN.MDB", true},
                 {"GenkyoMap.mdb", true},
                 {"SI_T02.MDB", false},   {"SI_S03.MDB", false},
                 {"TEST.MDB", false},     {"SI_S04.MDB", false},   {"SI_00.MDB.BAK", false}};
    for (const Case &c : cases)
        EXPECT_EQ(static_cast<bool>(CreatorForFile(QString::fromLatin1(c.name), QString(), 1)), c.rule) << c.name;
}

// A name finds its own creator, not the first whose ending it shares ("SI_S01_H" is no register, "SI_013_M"
// keeps its own name for the stamp): told apart by the tables each builds.
TEST_F(UpgradeEngineTest, EachWorkFolderFileIsRebuiltByItsOwnCreator)
{
    SetCreatorLookupForTests({}); // the program's own rules
    // The field count belongs to the first table only, while the table count covers the whole
    // file. An empty file type means that the creator sets none.
    const struct {
        const char *name;
        const char *firstTable;
        size_t fields;
        size_t tables;
        const char *fileType;
    } cases[] = {
        {"SI_08.MDB", "主テーブル", 166, 3, "SI_08"},  {"SI_11.MDB", "主テーブル", 15, 2, ""},
        {"SI_12.MDB", "主テーブル", 20, 2, ""},        {"SI_14.MDB", "主テーブル", 15, 3, "SI_14"},
        {"SI_HOSEI.MDB", "主テーブル", 7, 1, ""},      {"SI_013_M.MDB", "主テーブル", 12, 1, ""},
        {"SI_013_K.MDB", "主テーブル", 15, 2, ""},     {"SI_013_S.MDB", "主テーブル", 16, 1, ""},
        {"SI_S01_H.MDB", "主テーブル", 11, 1, ""},     {"si_opt_006.mdb", "主テーブル", 60, 2, ""},
        {"SI_OPT_9.MDB", "主テーブル", 43, 1, ""},     {"SI_OPT_13.MDB", "主テーブル", 69, 1, ""},
        {"SI_Z01.MDB", "造成１", 113, 4, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const CreatorFn create = CreatorForFile(name, work(), 1);
        // The assertion must stop the test here, since calling an empty creator would throw.
        ASSERT_TRUE(create);
        Database db;
        const QString p = work() + "/" + name;
        create(p, db);
        Database check;
        ASSERT_TRUE(DB_Open(check, p));
        const std::vector<TableDef> tables = check.TableDefs();
        // The table count is asserted before the first table is read, because indexing an empty
        // list would be undefined.
        ASSERT_EQ(tables.size(), c.tables);
        EXPECT_EQ(tables[0].name, QString::fromUtf8(c.firstTable));
        EXPECT_EQ(tables[0].fields.size(), c.fields);
        DB_Close(check);
        EXPECT_EQ(Db_GetFileType(p), QString::fromUtf8(c.fileType));
    }
    // The creator ran outside a rebuild, so the stamp is the program version, and it must stand
    // under this file's own name.
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_013_M.MDB")), ProgramVersionStamp());
}

TEST_F(UpgradeEngineTest, RealRebuildKeepsTheRowsOfATitlePage)
{
    SetCreatorLookupForTests({});
    const QString p = work() + "/SI_01.MDB";
    Database db;
    CreateDb_SI_01(1, p, db);
    db = Database::OpenDatabase(p);
    // The field is written as 氏名2 and read after the rebuild as 氏名２, so the row also passes
    // through the matching of half-width and full-width names.
    db.Execute(QStringLiteral("INSERT INTO 主テーブル (頁番号, 氏名2) VALUES (1, ?)"), {QStringLiteral("鑑定 次郎")});
    db.Close();
    // The file was created a moment ago in the current layout; the empty date forces the rebuild
    // all the same.
    ASSERT_TRUE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_01.MDB"), QString()));
    db = Database::OpenDatabase(p);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Value(QStringLiteral("氏名２")).toString(), QStringLiteral("鑑定 次郎"));
}

// The rows have to be read out of a password file and written into another one. DB_Open is given
// only the path, so it has to find the password itself, before and after the rebuild.
TEST_F(UpgradeEngineTest, CaseDatabaseRebuiltUnderItsPasswordKeepsItsCards)
{
    SetCreatorLookupForTests({});
    const QString p = work() + "/SI_T01.MDB";
    Database db;
    Create_TorihikiDB(QStringLiteral("SI_T01"), p, db);
    ASSERT_EQ(DB_CheckPassword(p), dbPassword1);
    ASSERT_TRUE(DB_Open(db, p));
    db.Execute(QStringLiteral("INSERT INTO 取引宅地１ (管理1, 管理2) VALUES ('A', 1)"));
    DB_Close(db);
    // Create_TorihikiDB leaves no stamp, so the file counts as older than this date.
    ASSERT_TRUE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_T01.MDB"), QStringLiteral("20131009")));
    EXPECT_EQ(DB_CheckPassword(p), dbPassword1);
    ASSERT_TRUE(DB_Open(db, p));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("取引宅地１")).RecordCount(), 1);
    DB_Close(db);
}

// Transaction cases from before the contract-date era field have their trade era moved and their grade words
// replaced once they stand in the new layout; a file that already has the field keeps its values.
TEST_F(UpgradeEngineTest, OnlyATransactionFileWithoutTheContractEraGetsItsDataFixed)
{
    SetCreatorLookupForTests({});
    // The %1 line takes either the definition of the contract era field or nothing, in which case
    // it is left blank.
    const char *const kOldT01 = R"(
table 取引宅地１
管理１ | Text(40) | | allowed
管理２ | Double | |
取引時点 | Text(20) | | allowed
取引和暦 | Text(10) | | allowed
%1
系統連続性 | Text(10) | | allowed
index IDX1 | primary | 管理１, 管理２
)";
    // The two value tables share one layout.
    const char *const kValueTable = R"(
table 取引宅地%1
管理１ | Text(40) | | allowed
管理２ | Double | |
頁番号 | Double | |
値番号 | Double | |
値 | Double | |
index IDX1 | primary | 管理１, 管理２, 頁番号, 値番号
)";
    const struct {
        bool hasContractEra;
        const char *contractEra, *tradeEra, *grade;
    } cases[] = {{false, "平成", "", "優"}, {true, "", "平成", "良"}};
    for (const auto &c : cases) {
        const QString p = work() + "/SI_T01.MDB";
        // The second pass uses the same path, so the rebuilt file of the first pass has to go
        // before the other old layout is created.
        QFile::remove(p);
        // The value tables are filled in with full-width digits, giving 取引宅地２ and 取引宅地３.
        const QString layout = QString::fromUtf8(kOldT01).arg(
            c.hasContractEra ? QString::fromUtf8("契約日和暦 | Text(10) | | allowed") : QString()) +
            QString::fromUtf8(kValueTable).arg(QString::fromUtf8("２")) +
            QString::fromUtf8(kValueTable).arg(QString::fromUtf8("３"));
        Database db;
        CreateDatabaseFromSchema(p, db, {layout});
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(QString::fromUtf8("INSERT INTO 取引宅地１ (管理１, 管理２, 取引時点, 取引和暦, 系統連続性) "
                                     "VALUES ('A', 1, '契約日', '平成', '良')"));
        DB_Close(db);
        // Written in each pass, because the first upgrade leaves the stamp at 20131009 and the
        // second one would then be skipped.
        WriteSchemaStamp(work(), QStringLiteral("SI_T01.MDB"), QStringLiteral("20100701"));
        ASSERT_TRUE(UpgradeDatabase(nullptr, 1, QStringLiteral("SI_T01.MDB"), QStringLiteral("20131009")))
            << c.hasContractEra;
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset(QString::fromUtf8("SELECT 契約日和暦, 取引和暦, 系統連続性 FROM 取引宅地１"));
        // This has to stop the test when the row was lost, since the values below are read from
        // the current row.
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.Value(0).toString(), QString::fromUtf8(c.contractEra)) << c.hasContractEra;
        EXPECT_EQ(rs.Value(1).toString(), QString::fromUtf8(c.tradeEra)) << c.hasContractEra;
        EXPECT_EQ(rs.Value(2).toString(), QString::fromUtf8(c.grade)) << c.hasContractEra;
        rs.Close();
        DB_Close(db);
    }
}

} // namespace upgrade_engine_test
