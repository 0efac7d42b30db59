#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "lots/Opt13Stations.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CaseTableMigrations.h"
#include "storage/CreateDatabase.h"
#include "storage/MasterDbs.h"
#include "storage/PublishedPointDb.h"
#include "storage/SchemaVersion.h"
#include "storage/TransactionCaseDb.h"
#include "storage/UpgradeEngine.h"
#include "storage/WorkFolderUpgrade.h"
#include "support/DbTestUtil.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class RecordingStatus : public UpgradeStatus {
public:
    void ShowConvertingFile(const QString &fileName) override { shown << fileName; }
    void HidePanel() override { hidden = true; }
    QStringList shown;
    bool hidden = false;
};

// The databases of a work folder that the walk knows, as this edition makes them.
const char *const kWorkFiles[] = {
    "SI_00.MDB",      "SI_01.MDB",      "SI_123_H.MDB",  "SI_123_M.MDB", "SI_123_K.MDB", "SI_123_S.MDB",
    "SI_04.MDB",      "SI_04_1.MDB",    "SI_05.MDB",     "SI_06.MDB",    "SI_07.MDB",    "SI_08.MDB",
    "SI_09.MDB",      "SI_10.MDB",      "SI_11.MDB",     "SI_12.MDB",    "SI_14.MDB",    "SI_PAGE.MDB",
    "SI_OPT_005.MDB", "SI_OPT_006.MDB", "SI_JITEN2.MDB", "SI_HOSEI.MDB", "SI_S01_H.MDB", "SI_OPT_13.MDB",
    "SI_OPT_9.MDB",   "SI_S05.MDB",     "SI_Z01.MDB",    "SI_KIJUN.MDB", "SI_KOUJI.MDB", "SI_SET_1.MDB",
    "SI_HJN.MDB",     "SI_YOU_1.MDB",   "SI_YOU_3.MDB",  "SI_YOU_4.MDB", "SI_T01.MDB",   "SI_S01.MDB",
};

class WorkFolderUpgradeTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 1;
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
    QString file(const QString &name) const { return work() + "/" + name; }
    QString stamp(const QString &name) const { return ReadSchemaStamp(work(), name); }

    void create(const QString &name) {
        const CreatorFn make = CreatorForFile(name, work(), 1);
        ASSERT_TRUE(make) << name.toStdString();
        Database db;
        make(file(name), db);
        DB_Close(db);
    }
    void garbage(const QString &name) { writeFile("DATA/0001/" + name, QByteArray("not a database at all", 21)); }

    // Layout and rows of a database, to compare before and after.
    static QStringList dump(const QString &p) {
        QStringList out;
        Database db;
        EXPECT_TRUE(DB_Open(db, p));
        if (db.HasProperty(U(kFileTypeProperty)))
            out << "type=" + db.Property(U(kFileTypeProperty));
        for (const TableDef &t : db.TableDefs()) {
            out << "table " + t.name;
            for (const FieldDef &f : t.fields)
                out << QStringLiteral(" %1 %2 %3").arg(f.name).arg(int(f.type)).arg(f.size);
            for (const IndexDef &i : t.indexes)
                out << " index " + i.name + " " + i.fields.join(',') + (i.primary ? " primary" : "");
            QStringList rows;
            Recordset rs = db.OpenRecordset(t.name, RecordsetType::Table);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                QStringList values;
                for (int k = 0; k < rs.FieldCount(); ++k)
                    values << rs.Field(k).name + "=" + Nz_Str(rs.Value(k));
                rows << values.join('|');
            }
            rows.sort();
            out << rows;
        }
        DB_Close(db);
        return out;
    }

    // Adds a row to the first table with its key fields set and the first other text field holding `text`.
    static QString addMarkerRow(const QString &p, const QString &text) {
        Database db;
        EXPECT_TRUE(DB_Open(db, p));
        const TableDef t = db.TableDefs().front();
        QString field;
        for (const FieldDef &f : t.fields) {
            bool key = false;
            for (const IndexDef &i : t.indexes)
                key = key || (i.primary && i.fields.contains(f.name));
            if (!key && f.type == DbType::Text) {
                field = f.name;
                break;
            }
        }
        Recordset rs = db.OpenRecordset(t.name, RecordsetType::Table);
        rs.AddNew();
        test::FillKeyFields(rs, t);
        rs.SetValue(field, text);
        rs.Update();
        rs.Close();
        DB_Close(db);
        return t.name + "." + field;
    }
    // The layout of a fresh file of that name.
    QStringList fresh(const QString &name) {
        QDir().mkpath(path("fresh"));
        const QString p = path("fresh/") + name;
        if (!QFileInfo::exists(p)) {
            Database db;
            CreatorForFile(name, work(), 1)(p, db);
            DB_Close(db);
        }
        return dump(p);
    }
    // Makes an older file: only the first table of this edition's layout, without its last field. Returns
    // the name of that field.
    QString makeOlder(const QString &name) {
        fresh(name);
        Database db;
        EXPECT_TRUE(DB_Open(db, path("fresh/") + name));
        TableDef t = db.TableDefs().front();
        DB_Close(db);
        const QString lost = t.fields.back().name;
        t.fields.pop_back();
        db = Database::CreateDatabase(file(name));
        db.CreateTableDef(t);
        DB_Close(db);
        return lost;
    }
    // The case masters' era list with 平成 alone.
    void makeEraMaster() {
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
        Database db;
        Create_MasterDB(1, 4, path("MASTER/MST_001.MDB"), db);
        ASSERT_TRUE(DB_Open(db, path("MASTER/MST_001.MDB")));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 1988, '平成')"));
        DB_Close(db);
    }
    static long countRows(const QString &p, const QString &tableDotField, const QString &text) {
        const QStringList parts = tableDotField.split('.');
        Database db;
        EXPECT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset("SELECT * FROM " + parts[0] + " WHERE " + parts[1] + " = ?",
                                        RecordsetType::Dynaset, {text});
        long n = 0;
        for (; !rs.IsEOF(); rs.MoveNext())
            ++n;
        rs.Close();
        DB_Close(db);
        return n;
    }
};

TEST_F(WorkFolderUpgradeTest, FilesOfThisEditionKeepTheirLayoutAndRows) {
    std::map<QString, QStringList> before;
    std::map<QString, QString> stampsBefore;
    for (const char *n : kWorkFiles) {
        const QString name = QString::fromLatin1(n);
        create(name);
        before[name] = dump(file(name));
        stampsBefore[name] = stamp(name);
    }
    RecordingStatus status;
    UpgradeWorkFolder(&status, 1);

    for (const auto &[name, layout] : before) {
        EXPECT_EQ(dump(file(name)), layout) << name.toStdString();
        // A file stamped by its creation routine is current; the others only gain their dates.
        if (stampsBefore[name] == ProgramVersionStamp())
            EXPECT_EQ(stamp(name), ProgramVersionStamp()) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(file("SI_05_OLD.MDB")));
    EXPECT_TRUE(status.hidden);
    // Nothing but the databases themselves is left in the folder.
    QStringList expected;
    for (const char *n : kWorkFiles)
        expected << QString::fromLatin1(n);
    expected << "Vovov.ini"
             << "VovovLock.Ini"
             << "QvSystem.ini"; // the factor-item refresh records its template version here
    QStringList present = QDir(work()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &p : present)
        EXPECT_TRUE(expected.contains(p, Qt::CaseInsensitive)) << p.toStdString();
}

TEST_F(WorkFolderUpgradeTest, OlderFilesAreBroughtUpToDateWithTheirRows) {
    // Older layouts: only the first table, without its last field, and an old stamp.
    const QString lost00 = makeOlder("SI_00.MDB");
    WriteSchemaStamp(work(), "SI_00.MDB", "20000101");
    const QString lost09 = makeOlder("SI_09.MDB");
    const QString marker09 = addMarkerRow(file("SI_09.MDB"), U("残る行"));
    WriteSchemaStamp(work(), "SI_09.MDB", "20000101");
    // Twelve-digit stamps: SI_05 becomes 20100601, so its grid is renumbered before the rebuild; SI_06
    // becomes 20170101, later than its required date, and stays.
    create("SI_05.MDB");
    const QString marker05 = addMarkerRow(file("SI_05.MDB"), U("価格"));
    WriteSchemaStamp(work(), "SI_05.MDB", "201000060001");
    create("SI_06.MDB");
    WriteSchemaStamp(work(), "SI_06.MDB", "201700010001");
    // Lower-case names are treated alike.
    create("si_page.mdb");
    WriteSchemaStamp(work(), "si_page.mdb", "");

    UpgradeWorkFolder(nullptr, 1);

    EXPECT_EQ(stamp("SI_09.MDB"), "20130803");
    EXPECT_EQ(countRows(file("SI_09.MDB"), marker09, U("残る行")), 1);
    EXPECT_EQ(stamp("SI_05.MDB"), "20160711");
    EXPECT_EQ(countRows(file("SI_05.MDB"), marker05, U("価格")), 1);
    EXPECT_TRUE(QFileInfo::exists(file("SI_05_OLD.MDB")));
    EXPECT_EQ(dump(file("SI_00.MDB")), fresh("SI_00.MDB"));
    EXPECT_EQ(stamp("SI_00.MDB"), "20250414");
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, file("SI_09.MDB")));
        const TableDef t = db.TableDefs().front();
        EXPECT_NE(t.field(lost09), nullptr) << lost09.toStdString();
        DB_Close(db);
    }
    EXPECT_EQ(stamp("SI_06.MDB"), "20170101");
    EXPECT_EQ(stamp("si_page.mdb"), "20040801") << readFile("DATA/0001/Vovov.ini").toStdString();
    EXPECT_TRUE(QFileInfo::exists(file("si_page.mdb")));
}

TEST_F(WorkFolderUpgradeTest, PointMonthlyRatesFollowThePricePointOnce) {
    create("SI_01.MDB");
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, file("SI_01.MDB")));
        db.Execute(U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格年, 価格月) VALUES (1, '令和', 9, 1)"));
        DB_Close(db);
    }
    Database db;
    KJN_CreateDb(file("SI_KIJUN.MDB"), db);
    ASSERT_TRUE(DB_Open(db, file("SI_KIJUN.MDB")));
    // 令和8年1月 (era code 2018) to the price point 令和9年1月: twelve months.
    db.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 和暦№, 年, 月, 時点, 月率変動率) "
                 "VALUES (1, 'A', 1, 0, 2018, 8, 1, 103.5, 9)"));
    db.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 和暦№, 年, 月, 時点, 月率変動率) "
                 "VALUES (1, 'B', 1, 0, 0, 0, 0, 101, 9)"));
    DB_Close(db);

    UpgradeWorkFolder(nullptr, 1);

    EXPECT_EQ(stamp("SI_KIJUN.MDB"), "20190716");
    ASSERT_TRUE(DB_Open(db, file("SI_KIJUN.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 番号, 月率変動率 FROM 主テーブル ORDER BY 番号"));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(Nz_Num(rs.Value(1)), 0.29);
    rs.MoveNext();
    EXPECT_DOUBLE_EQ(Nz_Num(rs.Value(1)), 0); // no start date
    rs.Close();
    // Stamped: a second walk leaves a changed rate alone.
    db.Execute(U("UPDATE 主テーブル SET 月率変動率 = 5"));
    DB_Close(db);
    UpgradeWorkFolder(nullptr, 1);
    ASSERT_TRUE(DB_Open(db, file("SI_KIJUN.MDB")));
    rs = db.OpenRecordset(U("SELECT 月率変動率 FROM 主テーブル WHERE 番号 = 'A'"));
    EXPECT_DOUBLE_EQ(Nz_Num(rs.Value(0)), 5);
    rs.Close();
    DB_Close(db);
}

TEST_F(WorkFolderUpgradeTest, PointRatesWaitForAPricePoint) {
    Database db;
    KJN_CreateDb(file("SI_KOUJI.MDB"), db);
    ASSERT_TRUE(DB_Open(db, file("SI_KOUJI.MDB")));
    db.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 和暦№, 年, 月, 時点, 月率変動率) "
                 "VALUES (1, 'A', 1, 0, 2018, 8, 1, 103.5, 0.4)"));
    DB_Close(db);
    FixPointMonthlyRate(work(), "SI_KOUJI.MDB"); // no title page
    EXPECT_EQ(stamp("SI_KOUJI.MDB"), "");
    ASSERT_TRUE(DB_Open(db, file("SI_KOUJI.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 月率変動率 FROM 主テーブル"));
    EXPECT_DOUBLE_EQ(Nz_Num(rs.Value(0)), 0.4);
    rs.Close();
    DB_Close(db);
}

TEST_F(WorkFolderUpgradeTest, AFileThatCannotBeOpenedLeavesTheOthersUpgraded) {
    create("SI_00.MDB");
    WriteSchemaStamp(work(), "SI_00.MDB", "20000101");
    garbage("SI_09.MDB");
    create("SI_OPT_005.MDB");
    WriteSchemaStamp(work(), "SI_OPT_005.MDB", "");
    const QByteArray broken = readFile("DATA/0001/SI_09.MDB");

    MsgBoxResponder boxes;
    boxes.answer(vbOK, "SI_09.MDB");
    UpgradeWorkFolder(nullptr, 1);

    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stamp("SI_00.MDB"), "20250414");
    EXPECT_EQ(stamp("SI_OPT_005.MDB"), "20040801");
    EXPECT_EQ(readFile("DATA/0001/SI_09.MDB"), broken);
    EXPECT_EQ(stamp("SI_09.MDB"), "");
}

TEST_F(WorkFolderUpgradeTest, AFailingStepStopsTheWalkAndTheTemplates) {
    QDir().mkpath(path("DATA/KIHON"));
    create("SI_00.MDB");
    WriteSchemaStamp(work(), "SI_00.MDB", "20000101");
    garbage("SI_10.MDB"); // opened by the walk itself for its field additions
    create("SI_12.MDB");
    WriteSchemaStamp(work(), "SI_12.MDB", "20000101");
    QFile::copy(file("SI_00.MDB"), path("DATA/KIHON/SI_YOU_2.MDB"));

    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    RecordingStatus status;
    UpgradeWorkFolder(&status, 1);

    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stamp("SI_00.MDB"), "20250414"); // before the failure
    EXPECT_TRUE(status.shown.contains("SI_00.MDB"));
    EXPECT_EQ(stamp("SI_12.MDB"), "20000101"); // after it: not examined
    EXPECT_FALSE(QFileInfo::exists(file("SI_YOU_2.MDB")));
    EXPECT_TRUE(status.hidden);
}

TEST_F(WorkFolderUpgradeTest, NamesOutsideTheTableAndBackupsAreLeftAlone) {
    // Each of these would fail loudly if the walk examined it.
    for (const char *n : {"bakSI_05.MDB", "BAKSI_09.MDB", "SI_12A_H.MDB", "PNOTE_SI_123_H.MDB", "TEST.MDB",
                          "SI_T02.MDB", "SI_JITEN.MDB", "GenkyoMap.mdb"})
        garbage(QString::fromLatin1(n));
    // Any name ending in "_M.MDB" is a memo-price database, whatever comes before.
    garbage("ABC_M.MDB");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ABC_M.MDB");
    UpgradeWorkFolder(nullptr, 1);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(WorkFolderUpgradeTest, AnEmptyFolderReceivesTheTemplatesWithoutOverwriting) {
    QDir().mkpath(path("DATA/KIHON"));
    writeFile("DATA/KIHON/SI_YOU_1.MDB", "template");
    writeFile("DATA/KIHON/SI_YOU_3.mdb", "template");
    writeFile("DATA/KIHON/readme.txt", "x");
    const QString other = path("DATA/0002");
    QDir().mkpath(other);
    writeFile("DATA/0002/si_you_3.mdb", "own");
    // Not a database: the walk must not choke on it either.
    writeFile("DATA/0002/notes.txt", "x");

    UpgradeWorkFolder(nullptr, 2);
    EXPECT_EQ(readFile("DATA/0002/SI_YOU_1.MDB"), "template");
    EXPECT_EQ(readFile("DATA/0002/si_you_3.mdb"), "own");
    EXPECT_FALSE(QFileInfo::exists(other + "/readme.txt"));

    // No work folder for 0 or less.
    UpgradeWorkFolder(nullptr, 0);
    EXPECT_FALSE(QFileInfo::exists(path("DATA/0000")));
}

TEST_F(WorkFolderUpgradeTest, RegisterIsRebuiltAndTakesTheTokyoStations) {
    create("SI_123_H.MDB");
    Database db;
    ASSERT_TRUE(DB_Open(db, file("SI_123_H.MDB")));
    db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 最寄駅) "
                 "VALUES (123, '港区', 'A', 1, 0, '旧駅')"));
    DB_Close(db);
    WriteSchemaStamp(work(), "SI_123_H.MDB", "20150101");
    create("SI_OPT_13.MDB");
    ASSERT_TRUE(DB_Open(db, file("SI_OPT_13.MDB")));
    db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 最寄駅線, 最寄駅名) "
                 "VALUES (123, '港区', 'A', 1, 0, '山手線', '目黒')"));
    DB_Close(db);
    WriteSchemaStamp(work(), "SI_OPT_13.MDB", "20160601");
    create("SI_SET_1.MDB");
    ASSERT_TRUE(DB_Open(db, file("SI_SET_1.MDB")));
    db.Execute(U("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, 232, -1)"));
    DB_Close(db);

    InstallOpt13StationSync();
    UpgradeWorkFolder(nullptr, 1);
    SetRegisterStationSync(nullptr);

    EXPECT_EQ(stamp("SI_123_H.MDB"), "20161201");
    ASSERT_TRUE(DB_Open(db, file("SI_123_H.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 最寄駅 FROM 主テーブル"));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(Nz_Str(rs.Value(0)), U("山手線 目黒"));
    rs.Close();
    DB_Close(db);
}

// A step that failed inside the rebuild, the wording fix or the station copy leaves its file as it was: the
// file's row is not recorded as walked, so once the obstacle is gone the next opening runs the step.
TEST_F(WorkFolderUpgradeTest, AStepThatFailedRunsAgainOnceItsObstacleIsGone) {
    // The rebuild of an older SI_09 cannot make its work folder while a file stands in its place.
    const QString lost = makeOlder("SI_09.MDB");
    ASSERT_EQ(lost, U("路線価比"));
    WriteSchemaStamp(work(), "SI_09.MDB", "20000101");
    writeFile("DATA/0001/.upgrade", "in the way");
    // The wording fix of SI_HJN is refused by the database while a trigger stands.
    create("SI_HJN.MDB");
    WriteSchemaStamp(work(), "SI_HJN.MDB", "20000101");
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, file("SI_HJN.MDB")));
        const TableDef t = db.TableDefs().front();
        QString text;
        for (const FieldDef &f : t.fields)
            if (text.isEmpty() && f.type == DbType::Text)
                text = f.name;
        Recordset rs = db.OpenRecordset(t.name, RecordsetType::Table);
        rs.AddNew();
        test::FillKeyFields(rs, t);
        rs.SetValue(text, U("建ぺい率"));
        rs.Update();
        rs.Close();
        DB_Close(db);
        const QByteArray trigger =
            "CREATE TRIGGER refuse BEFORE UPDATE ON \"" + t.name.toUtf8() + "\" BEGIN SELECT RAISE(ABORT, 'no'); END";
        ASSERT_EQ(test::ExecEngineSql(file("SI_HJN.MDB"), trigger.constData()), "");
    }
    // The station copy of the register fails once.
    create("SI_123_H.MDB");
    WriteSchemaStamp(work(), "SI_123_H.MDB", "20150101");
    int syncs = 0;
    bool syncFails = true;
    SetRegisterStationSync([&](const QString &folder, const QString &name, const QString &date) {
        ++syncs;
        if (syncFails)
            return false;
        WriteSchemaStamp(folder, name, date);
        return true;
    });

    UpgradeWorkFolder(nullptr, 1);
    EXPECT_EQ(stamp("SI_09.MDB"), "20000101");
    EXPECT_EQ(stamp("SI_HJN.MDB"), "20000101");
    EXPECT_EQ(stamp("SI_123_H.MDB"), "20150101"); // its rebuild is in the same folder
    EXPECT_EQ(syncs, 1);
    // Still in the way: each step is tried again, and fails again.
    UpgradeWorkFolder(nullptr, 1);
    EXPECT_EQ(stamp("SI_09.MDB"), "20000101");
    EXPECT_EQ(syncs, 2);

    QFile::remove(file(".upgrade"));
    ASSERT_EQ(test::ExecEngineSql(file("SI_HJN.MDB"), "DROP TRIGGER refuse"), "");
    syncFails = false;
    UpgradeWorkFolder(nullptr, 1);
    SetRegisterStationSync(nullptr);

    EXPECT_EQ(stamp("SI_09.MDB"), "20130803");
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, file("SI_09.MDB")));
        EXPECT_NE(db.TableDefs().front().field(lost), nullptr);
        DB_Close(db);
    }
    EXPECT_EQ(stamp("SI_HJN.MDB"), "20190531");
    EXPECT_EQ(stamp("SI_123_H.MDB"), "20161201");
    EXPECT_EQ(syncs, 3);
}

TEST_F(WorkFolderUpgradeTest, ResetOpt13InputMsgShowsTheNoticeAgain) {
    ResetOpt13InputMsg();
    EXPECT_EQ(ReadIni("SI_OPT_13_INPUT_MSG", "Chk", file("Vovov.ini")), "0");
}

} // namespace

TEST_F(WorkFolderUpgradeTest, ANewTransactionCaseFileKeepsItsCases) {
    makeEraMaster();
    {
        Database db;
        Create_TorihikiDB(U("SI_T01"), file("SI_T01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, file("SI_T01.MDB")));
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番, 契約日和暦) VALUES ('A', 1, ?, ?)"),
                   {U("東町１２３番地"), U("平成")});
        // A contract era still coded 0: the walk fills it from the era master.
        db.Execute(U("INSERT INTO 取引宅地３ (管理1, 管理2, 頁番号, 値番号, 値) VALUES ('A', 1, 1, 41, 0)"));
        DB_Close(db);
    }
    // The rebuild sets Null numbers to 0, so the layout is compared and the rows are checked by value.
    const auto layout = [](const QStringList &lines) {
        QStringList out;
        for (const QString &l : lines)
            if (l.startsWith("table ") || l.startsWith(' '))
                out << l;
        return out;
    };
    const QStringList before = layout(dump(file("SI_T01.MDB")));

    UpgradeWorkFolder(nullptr, 1);

    EXPECT_EQ(layout(dump(file("SI_T01.MDB"))), before);
    EXPECT_EQ(countRows(file("SI_T01.MDB"), U("取引宅地１.所在地番"), U("東町１２３番地")), 1);
    EXPECT_EQ(countRows(file("SI_T01.MDB"), U("取引宅地１.契約日和暦"), U("平成")), 1);
    Database db;
    ASSERT_TRUE(DB_Open(db, file("SI_T01.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 値 FROM 取引宅地３ WHERE 管理1 = 'A' AND 頁番号 = 1 AND 値番号 = 41"),
                                    RecordsetType::Snapshot);
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(Nz_Num(rs.Value(0)), 1988);
    rs.Close();
    DB_Close(db);
    EXPECT_GE(stamp("SI_T01.MDB"), "20191125");
}

TEST_F(WorkFolderUpgradeTest, AnUpToDateFolderIsLeftUnreadUntilAFileChanges) {
    for (const char *n : kWorkFiles)
        create(QString::fromLatin1(n));
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, file("SI_01.MDB"))); // a price point, so the point rates are fixed once
        db.Execute(U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格年, 価格月) VALUES (1, '令和', 9, 1)"));
        DB_Close(db);
    }
    // The first walks bring the files up to date and find them so.
    UpgradeWorkFolder(nullptr, 1);
    UpgradeWorkFolder(nullptr, 1);

    std::map<QString, QString> times;
    for (const char *n : kWorkFiles)
        times[n] = QFileInfo(file(n)).lastModified().toString(Qt::ISODateWithMs);
    const long opens = Database::OpensForTests();
    UpgradeWorkFolder(nullptr, 1);
    EXPECT_EQ(Database::OpensForTests() - opens, 0);
    for (const auto &[name, time] : times)
        EXPECT_EQ(QFileInfo(file(name)).lastModified().toString(Qt::ISODateWithMs), time) << name.toStdString();

    // A lot entered since then without its standardisation condition is completed at the next walk.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, file("SI_08.MDB")));
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                     "公標準化, 公標準化格差1) VALUES (1, '港区', 'A', 1, 0, 120, 5)"));
        DB_Close(db);
    }
    UpgradeWorkFolder(nullptr, 1);
    Database db;
    ASSERT_TRUE(DB_Open(db, file("SI_08.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 公標準化画地, 公標準化条件1 FROM 主テーブル"));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(Nz_Num(rs.Value(0)), 20);
    EXPECT_EQ(Nz_Str(rs.Value(1)), U("画地"));
    rs.Close();
    DB_Close(db);
}

TEST_F(WorkFolderUpgradeTest, AStampSetBackSinceTheLastWalkIsWalkedAgainThoughTheFileIsUnchanged) {
    for (const char *n : kWorkFiles)
        create(QString::fromLatin1(n));
    UpgradeWorkFolder(nullptr, 1);
    UpgradeWorkFolder(nullptr, 1);
    const QStringList before = dump(file("SI_09.MDB"));
    // As when an older stamp file comes back beside the same databases.
    WriteSchemaStamp(work(), "SI_09.MDB", "20000101");
    RecordingStatus status;
    UpgradeWorkFolder(&status, 1);
    EXPECT_TRUE(status.shown.contains("SI_09.MDB")) << status.shown.join(',').toStdString();
    EXPECT_EQ(stamp("SI_09.MDB"), "20130803");
    EXPECT_EQ(dump(file("SI_09.MDB")), before);

    // Up to date again: the next walk passes every file over.
    RecordingStatus again;
    const long opens = Database::OpensForTests();
    UpgradeWorkFolder(&again, 1);
    EXPECT_TRUE(again.shown.isEmpty()) << again.shown.join(',').toStdString();
    EXPECT_EQ(Database::OpensForTests() - opens, 0);
}

// The dated transaction-case steps run only above the file's stamp: a file already stamped with the contract-era
// fix's date keeps its era code, while the later upgrade and fixes still run.
TEST_F(WorkFolderUpgradeTest, TransactionStepsUpToTheStampAreSkippedAndTheLaterOnesRun) {
    makeEraMaster();
    const struct {
        long fileNo;
        const char *stamp;
        double eraCode;
    } cases[] = {{1, "20110302", 1988}, {2, "20110303", 0}};
    for (const auto &c : cases) {
        const QString folder = path(QString("DATA/%1").arg(c.fileNo, 4, 10, QLatin1Char('0')));
        QDir().mkpath(folder);
        const QString t01 = folder + "/SI_T01.MDB";
        Database db;
        Create_TorihikiDB(U("SI_T01"), t01, db);
        ASSERT_TRUE(DB_Open(db, t01));
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 契約日和暦) VALUES ('A', 1, '平成')"));
        db.Execute(U("INSERT INTO 取引宅地３ (管理1, 管理2, 頁番号, 値番号, 値) VALUES ('A', 1, 1, 41, 0)"));
        DB_Close(db);
        WriteSchemaStamp(folder, "SI_T01.MDB", c.stamp);

        RecordingStatus status;
        UpgradeWorkFolder(&status, c.fileNo);

        EXPECT_TRUE(status.shown.contains("SI_T01.MDB")) << c.stamp; // the upgrade to 20131009 ran
        EXPECT_EQ(ReadSchemaStamp(folder, "SI_T01.MDB"), "20191125") << c.stamp;
        ASSERT_TRUE(DB_Open(db, t01));
        Recordset rs = db.OpenRecordset(U("SELECT 値 FROM 取引宅地３ WHERE 頁番号 = 1 AND 値番号 = 41"));
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(Nz_Num(rs.Value(0)), c.eraCode) << c.stamp;
        rs.Close();
        DB_Close(db);
    }
}

// Without a stamp file every stamp reads empty: the rebuild runs, while the grid renumbering, which needs a stamp,
// leaves no copy behind.
TEST_F(WorkFolderUpgradeTest, AFolderWithoutStampsIsRebuiltButNotRenumbered) {
    create("SI_05.MDB");
    const QString marker = addMarkerRow(file("SI_05.MDB"), U("価格"));
    ASSERT_TRUE(QFile::remove(file("Vovov.ini")));
    RecordingStatus status;
    UpgradeWorkFolder(&status, 1);
    EXPECT_EQ(status.shown, QStringList{"SI_05.MDB"});
    EXPECT_EQ(stamp("SI_05.MDB"), "20160711");
    EXPECT_EQ(countRows(file("SI_05.MDB"), marker, U("価格")), 1);
    EXPECT_FALSE(QFileInfo::exists(file("SI_05_OLD.MDB")));
}

// Each known file of an old folder runs its row up to the last date of the row, whatever the file held.
TEST_F(WorkFolderUpgradeTest, EachRowBringsAnOldFileToItsLastDate) {
    const struct {
        const char *name, *stamp;
    } rows[] = {
        {"SI_00.MDB", "20250414"},      {"SI_01.MDB", "20131101"},      {"SI_123_H.MDB", "20161020"},
        {"SI_123_M.MDB", "20040801"},   {"SI_123_K.MDB", "20040801"},   {"SI_123_S.MDB", "20040801"},
        {"SI_04.MDB", "20040801"},      {"SI_04_1.MDB", "20040801"},    {"SI_05.MDB", "20160711"},
        {"SI_06.MDB", "20161029"},      {"SI_07.MDB", "20100701"},      {"SI_08.MDB", "20100629"},
        {"SI_09.MDB", "20130803"},      {"SI_10.MDB", "20170213"},      {"SI_11.MDB", "20040801"},
        {"SI_12.MDB", "20190716"},      {"SI_PAGE.MDB", "20040801"},    {"SI_OPT_005.MDB", "20040801"},
        {"SI_OPT_006.MDB", "20130905"}, {"SI_JITEN2.MDB", "20000101"},  {"SI_HOSEI.MDB", "20190531"},
        {"SI_S01_H.MDB", "20040801"},   {"SI_OPT_13.MDB", "20140604"},  {"SI_OPT_9.MDB", "20190716"},
        {"SI_T01.MDB", "20191125"},     {"SI_S01.MDB", "20190517"},     {"SI_S02.MDB", "20100701"},
        {"SI_S05.MDB", "20100701"},     {"SI_Z01.MDB", "20190716"},     {"SI_KIJUN.MDB", "20190716"},
        {"SI_KOUJI.MDB", "20190716"},   {"SI_HJN.MDB", "20190531"},     {"SI_YOU_1.MDB", "20190531"},
        {"SI_YOU_3.MDB", "20190531"},   {"SI_YOU_4.MDB", "20190531"},   {"SI_YOU_2.MDB", "20000101"},
        {"SI_14.MDB", "20161028"}, // no row of its own: the SI_11 row's migration stamps it
    };
    for (const auto &r : rows) {
        create(r.name);
        WriteSchemaStamp(work(), r.name, "20000101");
    }
    UpgradeWorkFolder(nullptr, 1);
    for (const auto &r : rows)
        EXPECT_EQ(stamp(r.name), r.stamp) << r.name;
}
