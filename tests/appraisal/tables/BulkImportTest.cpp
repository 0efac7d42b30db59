#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "appraisal/tables/BulkImport.h"
#include "appraisal/tables/BulkImportFixture.h"
#include "appraisal/tables/SiblingTableImport.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "support/ToldOnceCheck.h"

using doza::U;

namespace doza {
namespace {

using doza::U;

class BulkImportTest : public test::BulkImportFixture {
protected:
    // Option 2 on work file 0002 with the table name and optional new name; every check passed.
    void chooseOther(BulkImport &b, const char *name, const char *newName = "") {
        b.Open(-1);
        b.ChooseOption(kBulkOtherFile);
        ASSERT_EQ(b.files.size(), 3u);
        b.ChooseFile(2); // 0002 西町
        b.tableName = U(name);
        b.newName = U(newName);
        for (int page = 0; page < 4; ++page)
            ASSERT_EQ(b.CheckPage(page), QString()) << page;
    }
    QString target(const char *file) const { return work() + QStringLiteral("/") + QString::fromUtf8(file); }
};

// The bulk run from another work file: every use district of the named table and the item sets of the ticked
// kinds of the same name, under the new name; 項目名 normalised, 用途区域番号 from the use-district master;
// other names and the never-offered 比準項目(旧） stay behind.
TEST_F(BulkImportTest, CopiesTheNamedTableAndItsSetsUnderTheNewName) {
    putTable(other(), "普通住宅地区", "2027標準", "建ぺい率", 9);
    putTable(other(), "併用住宅地区", "2027標準", "道路幅員", 9);
    putTable(other(), "普通住宅地区", "標準", "道路幅員", 9);
    putSet(other(), 2, "普通住宅地区", "2027標準", "角地");
    putSet(other(), 4, "併用住宅地区", "2027標準", "幅員");
    putSet(other(), 4, "普通住宅地区", "標準", "幅員");
    putSet(other(), 3, "普通住宅地区", "2027標準", "旧");

    BulkImport b;
    chooseOther(b, "2027標準", " 新表 ");
    QStringList statuses;
    b.onStatus = [&](const QString &s) { statuses << s; };
    MsgBoxResponder boxes;
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(overwriteAsked, 0);

    EXPECT_EQ(
        rows(target("SI_HJN.MDB"), "SELECT 用途区域, 比準表名, 条件, 項目名, 用途区域番号, 条件番号 FROM 主テーブル "
                                   "ORDER BY 用途区域番号"),
        (QStringList{U("普通住宅地区|新表|街路条件|建蔽率|1|1"), U("併用住宅地区|新表|街路条件|道路幅員|2|1")}));
    EXPECT_EQ(rows(target("SI_HJN.MDB"), "SELECT 格差率 FROM 格差テーブル WHERE 行番号 = 2 AND 列番号 = 3"),
              (QStringList{U("10"), U("10")}));
    EXPECT_EQ(rows(target("SI_YOU_2.MDB"), "SELECT 用途区域, 書式名, 用途区域番号 FROM 主テーブル"),
              QStringList{U("普通住宅地区|新表|7")});
    EXPECT_EQ(rows(target("SI_YOU_4.MDB"), "SELECT 用途区域, 書式名, 比準項目 FROM サブテーブル1 WHERE 行番号 = 1"),
              QStringList{U("併用住宅地区|新表|幅員")});
    EXPECT_TRUE(rows(target("SI_YOU_3.MDB"), "SELECT 書式名 FROM 主テーブル").isEmpty());
    EXPECT_TRUE(statuses.contains(U("比準表 普通住宅地区-2027標準-街路条件-建ぺい率 をコピー中...")));
    EXPECT_TRUE(statuses.contains(U("要因項目 個性率 普通住宅地区-2027標準 をコピー中...")));
    EXPECT_EQ(statuses.last(), QString());
    EXPECT_EQ(workFile().gszWorkPath, work());
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

// A use district given on STEP 3 restricts tables and sets alike; without a new name the own name stays.
TEST_F(BulkImportTest, UseDistrictRestrictsTheRun) {
    putTable(other(), "普通住宅地区", "2027標準", "道路幅員", 1);
    putTable(other(), "併用住宅地区", "2027標準", "道路幅員", 2);
    putSet(other(), 1, "普通住宅地区", "2027標準", "街路");
    putSet(other(), 1, "併用住宅地区", "2027標準", "街路");
    BulkImport b;
    chooseOther(b, "2027標準");
    b.useDistrict = U("併用住宅地区");
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_EQ(rows(target("SI_HJN.MDB"), "SELECT 用途区域, 比準表名 FROM 主テーブル"),
              QStringList{U("併用住宅地区|2027標準")});
    EXPECT_EQ(rows(target("SI_YOU_1.MDB"), "SELECT 用途区域 FROM 主テーブル"), QStringList{U("併用住宅地区")});
}

// An existing key asks the overwrite question per unit: いいえ keeps the target's table, すべて上書き
// overwrites it and every later one without asking again.
TEST_F(BulkImportTest, ExistingKeysAskTheOverwriteQuestion) {
    struct Case {
        int answer;
        int asked;
        const char *cell;
    };
    for (const Case &c : {Case{1, 3, "99"}, Case{2, 1, "10"}}) {
        for (const char *f : {"SI_HJN.MDB", "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB", "SI_YOU_4.MDB"})
            QFile::remove(target(f));
        QFile::remove(other() + QStringLiteral("/SI_HJN.MDB"));
        putTable(other(), "普通住宅地区", "2027標準", "道路幅員", 1);
        putTable(other(), "普通住宅地区", "2027標準", "角地", 1);
        putTable(other(), "普通住宅地区", "2027標準", "間口", 1);
        for (const char *item : {"道路幅員", "角地", "間口"})
            putTable(work(), "普通住宅地区", "2027標準", item, 1, "99");
        overwriteAsked = 0;
        overwriteAnswer = c.answer;
        BulkImport b;
        chooseOther(b, "2027標準");
        EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
        EXPECT_EQ(overwriteAsked, c.asked) << c.answer;
        EXPECT_EQ(
            rows(target("SI_HJN.MDB"), "SELECT DISTINCT 格差率 FROM 格差テーブル WHERE 列番号 = 3 AND 行番号 = 2"),
            QStringList{U(c.cell)})
            << c.answer;
    }
}

// 中止 during the tables: Yes stops the run before any refresh or item set; No goes on with everything.
TEST_F(BulkImportTest, CancelDuringTheTablesAsksAndStopsOrGoesOn) {
    putTable(other(), "普通住宅地区", "2027標準", "道路幅員", 1);
    putTable(other(), "普通住宅地区", "2027標準", "角地", 1);
    putSet(other(), 2, "普通住宅地区", "2027標準", "角地");
    for (const int answer : {vbYes, vbNo}) {
        for (const char *f : {"SI_HJN.MDB", "SI_YOU_2.MDB", "QvSystem.ini"})
            QFile::remove(target(f));
        BulkImport b;
        chooseOther(b, "2027標準");
        int calls = 0;
        b.onProcessEvents = [&] {
            if (++calls == 1)
                b.cancel = true;
        };
        MsgBoxResponder boxes;
        boxes.answer(answer, U("処理を中止します。よろしいですか？"));
        const BulkImport::RunEnd end = b.RunImport();
        EXPECT_TRUE(boxes.allAnswered());
        const bool stopped = answer == vbYes;
        EXPECT_EQ(end, stopped ? BulkImport::RunEnd::Cancelled : BulkImport::RunEnd::Completed);
        EXPECT_EQ(rows(target("SI_HJN.MDB"), "SELECT 項目名 FROM 主テーブル").size(), stopped ? 0 : 2);
        EXPECT_EQ(rows(target("SI_YOU_2.MDB"), "SELECT 書式名 FROM 主テーブル").size(), stopped ? 0 : 1);
        // The folder refresh stamps the target; a stopped run never reaches it.
        EXPECT_EQ(FileExists(ResolvePath(target("QvSystem.ini"))), !stopped);
    }
}

// A use district that the master does not hold cannot give its number: the retry box, and Cancel abandons
// the run with its own message.
TEST_F(BulkImportTest, UnknownUseDistrictAbandonsThroughTheRetryBox) {
    putTable(other(), "商業地区", "2027標準", "道路幅員", 5);
    BulkImport b;
    chooseOther(b, "2027標準");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("エラー番号 13が発生しました。 継続しますか？"));
    boxes.answer(vbCancel, U("エラー番号 13が発生しました。"));
    boxes.answer(vbOK, U(" 処理は中断しました。"));
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Abandoned);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().front().title, U("読込エラー"));
    EXPECT_TRUE(rows(target("SI_HJN.MDB"), "SELECT 項目名 FROM 主テーブル").isEmpty());
    EXPECT_EQ(workFile().gszWorkPath, work());
}

// Files that open but cannot be read: the drop lists, read at each focus, tell once while the file keeps failing
// and offer nothing; the file list, the use-district master and the use-district grid tell at each reading and
// offer none of what they held.
TEST_F(BulkImportTest, UnreadableSourcesAreToldAndOfferNothing) {
    putTable(other(), "普通住宅地区", "2027標準", "道路幅員", 9);
    BulkImport b;
    chooseOther(b, "2027標準");
    Database::OpenDatabase(other() + QStringLiteral("/SI_HJN.MDB")).Execute(U("DROP TABLE 主テーブル"));
    test::ExpectToldOnce([&] { return b.KuikiChoices().isEmpty(); }, U("主テーブル"));
    {
        MsgBoxResponder boxes; // the other list of the same file: already told
        EXPECT_TRUE(b.TableNameChoices().isEmpty());
    }
    for (int reading = 0; reading < 2; ++reading) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("主テーブル"));
        b.districtGrid.SetMaxRows(3);
        b.FillUseDistrictMap();
        EXPECT_EQ(b.districtGrid.MaxRows(), 0);
        EXPECT_TRUE(boxes.allAnswered()) << reading;
    }

    Database::OpenDatabase(path(QStringLiteral("data/SI_FILE.MDB"))).Execute(U("DROP TABLE 主テーブル"));
    Database::OpenDatabase(LotMasterPath(2)).Execute(U("DROP TABLE 主テーブル"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, LotMasterPath(2));
    BulkImport again;
    again.Open(-1);
    EXPECT_TRUE(boxes.allAnswered());
    boxes.answer(vbOK, U("SI_FILE.MDB"));
    again.ChooseOption(kBulkOtherFile);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(again.files.size(), 1u);
    EXPECT_EQ(again.files[0].number, 0);
}

// The page checks, first failing rule first.
TEST_F(BulkImportTest, PageChecks) {
    BulkImport b;
    b.Open(-1);
    EXPECT_EQ(b.option, kBulkFromKihon);
    EXPECT_EQ(b.CheckPage(0), QString());
    b.ChooseOption(kBulkOtherFile);
    struct Case {
        int file;
        int page;
        const char *name;
        bool anyKind;
        const char *message;
    };
    const Case cases[] = {
        {0, 0, "", true, "読み込み元のファイル選択行が指定されていません。"},
        {1, 0, "", true, "コピー先とコピー元が同じです。"},
        {2, 0, "", true, ""},
        {2, 1, "", false, "対象データが選択されていません。"},
        {2, 2, "  ", true, "比準表名を選択してください。"},
        {2, 2, "2027標準", true, ""},
    };
    for (const Case &c : cases) {
        b.ChooseFile(c.file);
        b.tableName = U(c.name);
        for (int k = 0; k < kBulkKinds; ++k)
            b.kinds[k] = c.anyKind && k == 1;
        EXPECT_EQ(b.CheckPage(c.page), U(c.message)) << c.file << " " << c.page;
    }
    // A catalogue entry without its folder.
    QDir(other()).removeRecursively();
    b.ChooseFile(2);
    EXPECT_EQ(b.CheckPage(0), U("コピー元フォルダが存在しません。"));
    // The previous edition checks the file choice on every page, the kinds on none.
    QDir().mkpath(path(QStringLiteral("QvVovov_2024/DATA/0003")));
    b.vovovPath = path(QStringLiteral("QvVovov_2024"));
    b.ChooseOption(kBulkPrevEdition);
    EXPECT_EQ(b.CheckPage(3), U("読み込み元のファイル選択行が指定されていません。"));
}

// Opening in the basic master folder offers neither 0 nor 1 and chooses 2; opening creates the missing
// databases of the current folder. The file list shows number, title and era; rows without either or
// without a number are left out. Another option empties the inputs, the list and the file choice.
TEST_F(BulkImportTest, OpeningOptionsAndTheFileList) {
    workFile().gszWorkPath = path(QStringLiteral("data/Kihon"));
    BulkImport b;
    b.Open(-1);
    EXPECT_FALSE(b.OptionOffered(kBulkFromKihon));
    EXPECT_FALSE(b.OptionOffered(kBulkToKihon));
    EXPECT_EQ(b.option, kBulkOtherFile);
    for (const char *f : {"SI_HJN.MDB", "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB", "SI_YOU_4.MDB"})
        EXPECT_TRUE(FileExists(path(QStringLiteral("data/Kihon/")) + QString::fromUtf8(f))) << f;
    QStringList texts;
    for (const BulkFileEntry &e : b.files)
        texts << QString::number(e.number) + U(":") + e.text;
    EXPECT_EQ(texts,
              (QStringList{U("0:（ファイルを選択してください）"), U("1:0001 東町［令和6年］"), U("2:0002 西町")}));
    b.ChooseFile(1);
    EXPECT_EQ(b.sourceFolder, path(QStringLiteral("data/0001/")));
    b.tableName = U("x");
    b.list.SetMaxRows(3);
    b.ChooseOption(kBulkToKihon);
    EXPECT_EQ(b.fileIndex, 0);
    EXPECT_EQ(b.tableName, QString());
    EXPECT_EQ(b.list.MaxRows(), 0);
    EXPECT_FALSE(b.listed);
}

// The previous edition's work folder is only read: its databases stay byte for byte as they were, while the
// run takes its sets, 比準項目 included although that box is hidden for this option.
TEST_F(BulkImportTest, PreviousEditionSourceIsOnlyRead) {
    const QString old = path(QStringLiteral("QvVovov_2024/DATA/0003"));
    QDir().mkpath(old);
    makeDatabases(old);
    Database cat;
    CreateDb_SI_FILE(QStringLiteral("si_file"), path(QStringLiteral("QvVovov_2024/DATA/SI_FILE.MDB")), cat);
    cat = Database::OpenDatabase(path(QStringLiteral("QvVovov_2024/DATA/SI_FILE.MDB")));
    cat.Execute(U("INSERT INTO 主テーブル (行番号, タイトル) VALUES (3, '旧町')"));
    cat.Close();
    putTable(old, "普通住宅地区", "2027標準", "建ぺい率", 1);
    putSet(old, 4, "普通住宅地区", "2027標準", "建ぺい率");
    auto digest = [&](const char *f) {
        QFile file(old + QStringLiteral("/") + QString::fromUtf8(f));
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray hjn = digest("SI_HJN.MDB");
    const QByteArray you4 = digest("SI_YOU_4.MDB");

    BulkImport b;
    b.Open(-1);
    b.vovovPath = path(QStringLiteral("QvVovov_2024"));
    ASSERT_TRUE(b.OptionOffered(kBulkPrevEdition));
    b.ChooseOption(kBulkPrevEdition);
    ASSERT_EQ(b.files.size(), 2u);
    b.ChooseFile(1);
    b.tableName = U("2027標準");
    for (int page = 0; page < 4; ++page)
        ASSERT_EQ(b.CheckPage(page), QString()) << page;
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_EQ(digest("SI_HJN.MDB"), hjn);
    EXPECT_EQ(digest("SI_YOU_4.MDB"), you4);
    EXPECT_FALSE(FileExists(ResolvePath(old + QStringLiteral("/QvSystem.ini"))));
    EXPECT_FALSE(FileExists(ResolvePath(old + QStringLiteral("/Vovov.ini"))));
    EXPECT_EQ(rows(target("SI_HJN.MDB"), "SELECT 項目名 FROM 主テーブル"), QStringList{U("建蔽率")});
    EXPECT_EQ(rows(target("SI_YOU_4.MDB"), "SELECT 比準項目 FROM サブテーブル1 WHERE 行番号 = 1"),
              QStringList{U("建蔽率")});
}

// Closing writes the choices to the current folder's settings and the folder inputs to the program's.
TEST_F(BulkImportTest, ClosingWritesTheChoices) {
    BulkImport b;
    b.Open(-1);
    EXPECT_EQ(workFile().gvBatchMode, 1);
    b.tableName = U("2027標準");
    b.kinds[2] = false;
    b.vovovPath = U("/x/QvVovov_2024");
    b.Close();
    EXPECT_EQ(workFile().gvBatchMode, 0);
    const QString ini = work() + QStringLiteral("/Vovov.ini");
    EXPECT_EQ(ReadIni(U("SI_WizHijunAll"), U("比準表名"), ini), U("2027標準"));
    EXPECT_EQ(ReadIni(U("SI_WizHijunAll"), U("Check1(2)"), ini), U("0"));
    EXPECT_EQ(ReadIni(U("SI_WizHijunAll"), U("SSOption1"), ini), U("0"));
    EXPECT_EQ(ReadIni(U("Vovovｼｽﾃﾑﾊﾟｽ"), U("ImVovovTxtPath")), U("/x/QvVovov_2024"));
    BulkImport again;
    again.Open(-1);
    EXPECT_EQ(again.vovovPath, U("/x/QvVovov_2024"));
    EXPECT_EQ(again.roDezavaPath, U("C:\\Vestrel\\Rodezava"));
}

class JobImportTest : public BulkImportTest {
protected:
    void SetUp() override {
        BulkImportTest::SetUp();
        job = installJob();
    }
    void TearDown() override {
        removeJob();
        BulkImportTest::TearDown();
    }
    // The installed templates: SI_YOU_2 and SI_YOU_4 with two use districts, 普通住宅地区 twice in SI_YOU_4.
    void makeTemplates() {
        const QString kihon = path(QStringLiteral("Kihon/Data/kihon"));
        QDir().mkpath(kihon);
        makeDatabases(kihon);
        Database db = Database::OpenDatabase(kihon + QStringLiteral("/SI_YOU_2.MDB"));
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES ('普通住宅地区', '標準', 1)"));
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES ('併用住宅地区', '標準', 2)"));
        for (const char *sql : {"INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES "
                                "('普通住宅地区', '標準', 1, '角地')",
                                "INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES "
                                "('普通住宅地区', '標準', 2, '間口')",
                                "INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES "
                                "('併用住宅地区', '標準', 1, '角地')"})
            db.Execute(U(sql));
        db = Database::OpenDatabase(kihon + QStringLiteral("/SI_YOU_4.MDB"));
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES ('普通住宅地区', '標準', 8)"));
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES ('普通住宅地区', '別', 9)"));
        for (const char *sql : {"INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES "
                                "('普通住宅地区', '標準', 1, '道路幅員')",
                                "INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES "
                                "('普通住宅地区', '標準', 2, '上水道')",
                                "INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES "
                                "('普通住宅地区', '別', 2, '別の項目')"})
            db.Execute(U(sql));
    }
    // Option 3 on job 0004 with the table 鑑定標準, the use-district grid filled.
    void chooseJob(BulkImport &b) {
        b.roDezavaPath = path(QStringLiteral("RoDezava"));
        ASSERT_TRUE(b.OptionOffered(kBulkKouji));
        EXPECT_FALSE(b.OptionOffered(kBulkCousa));
        b.ChooseOption(kBulkKouji);
        ASSERT_EQ(b.files.size(), 3u);
        EXPECT_EQ(b.files[1].text, U("0004 公示［令和7年］"));
        EXPECT_EQ(b.files[2].text, U("0009 後"));
        b.ChooseFile(1);
        b.tableName = U("鑑定標準");
        ASSERT_EQ(b.CheckPage(2), QString());
        b.FillUseDistrictMap();
        ASSERT_EQ(b.districtGrid.MaxRows(), 2);
        EXPECT_EQ(b.CheckPage(3), U("少なくとも1つは「変更する固定の用途区分」を選択してください。"));
        const int housing = b.districtGrid.GetText(1, 1) == U("住宅地域") ? 1 : 2;
        EXPECT_EQ(b.districtGrid.GetText(1, 3 - housing), U("商業地域"));
        b.districtGrid.SetText(2, housing, U("普通住宅地区")); // 商業地域 stays blank
        EXPECT_EQ(b.CheckPage(3), QString());
    }

    QString job;
};

// The job's table rows of an assigned use district are stored under this system's use district, its
// number from the master and the new name; an unassigned use district brings nothing. The item sets are built
// from the templates for the assigned use district only: an existing set keeps its rows and gains the
// missing ones, the first template header of a use district is taken, and 道路幅員 takes the job's wording
// because the imported table has that item while 上水道 stays.
TEST_F(JobImportTest, ImportsAssignedUseDistrictsAndBuildsSetsFromTemplates) {
    makeTemplates();
    BulkImport b;
    b.Open(-1);
    chooseJob(b);
    b.newName = U("新表");
    {
        Database db = Database::OpenDatabase(target("SI_YOU_2.MDB"));
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES ('普通住宅地区', '新表', 5)"));
        db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES ('普通住宅地区', '新表', "
                      "1, '既存')"));
    }
    MsgBoxResponder boxes;
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_TRUE(boxes.allAnswered());

    EXPECT_EQ(
        rows(target("SI_HJN.MDB"), "SELECT 用途区域, 比準表名, 項目名, 用途区域番号 FROM 主テーブル ORDER BY 項目名"),
        (QStringList{U("普通住宅地区|新表|角地|1"), U("普通住宅地区|新表|道路の幅員|1")}));
    EXPECT_EQ(rows(target("SI_HJN.MDB"), "SELECT 格差率 FROM 格差テーブル WHERE 項目名 = '道路の幅員'"),
              QStringList{U("5")});
    EXPECT_EQ(rows(target("SI_YOU_2.MDB"), "SELECT 行番号, 要因項目 FROM サブテーブル1 ORDER BY 行番号"),
              (QStringList{U("1|既存"), U("2|間口")}));
    EXPECT_EQ(rows(target("SI_YOU_2.MDB"), "SELECT 用途区域番号 FROM 主テーブル"), QStringList{U("5")});
    EXPECT_EQ(rows(target("SI_YOU_4.MDB"), "SELECT 用途区域, 書式名, 用途区域番号 FROM 主テーブル"),
              QStringList{U("普通住宅地区|新表|8")});
    EXPECT_EQ(rows(target("SI_YOU_4.MDB"), "SELECT 行番号, 比準項目 FROM サブテーブル1 ORDER BY 行番号"),
              (QStringList{U("1|道路の幅員"), U("2|上水道")}));
    EXPECT_TRUE(
        rows(target("SI_YOU_2.MDB"), "SELECT 用途区域 FROM 主テーブル WHERE 用途区域 = '併用住宅地区'").isEmpty());
    // The job's files were only read.
    EXPECT_EQ(QFileInfo(job + QStringLiteral("/HI_HJN.MDB")).size(), 0);
}

// A catalogue file without its table ファイル選択 is told at each choosing of the option, and offers no job.
TEST_F(JobImportTest, CatalogueWithoutItsTableIsTold) {
    fakeAccess().tables.erase({U("KO_FILE.MDB"), U("ファイル選択")});
    BulkImport b;
    b.Open(-1);
    b.roDezavaPath = path(QStringLiteral("RoDezava"));
    for (int choosing = 0; choosing < 2; ++choosing) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ファイル選択"));
        b.ChooseOption(kBulkKouji);
        EXPECT_TRUE(boxes.allAnswered()) << choosing;
        ASSERT_EQ(b.files.size(), 1u);
        EXPECT_EQ(b.files[0].number, 0);
        b.ChooseOption(kBulkOtherFile);
    }
}

// With 比準表 unticked no table row comes over, but the sets are still built for the assigned use district.
TEST_F(JobImportTest, SetsAreBuiltWithoutTheTable) {
    makeTemplates();
    BulkImport b;
    b.Open(-1);
    chooseJob(b);
    b.kinds[0] = false;
    EXPECT_EQ(b.RunImport(), BulkImport::RunEnd::Completed);
    EXPECT_TRUE(rows(target("SI_HJN.MDB"), "SELECT 項目名 FROM 主テーブル").isEmpty());
    EXPECT_EQ(rows(target("SI_YOU_4.MDB"), "SELECT 書式名, 比準項目 FROM サブテーブル1 ORDER BY 行番号"),
              (QStringList{U("鑑定標準|道路幅員"), U("鑑定標準|上水道")}));
}

} // namespace
} // namespace doza
