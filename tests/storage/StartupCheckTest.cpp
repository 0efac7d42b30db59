#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasterEditor.h"
#include "settings/CodeMasters.h"
#include "storage/FolderSettings.h"
#include "storage/KihonTemplates.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterDbs.h"
#include "storage/MasterRefresh.h"
#include "storage/PublicMasters.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupCheck.h"
#include "storage/TemplateCopies.h"
#include "storage/UpgradeEngine.h"
#include "support/BuiltKihon.h"
#include "support/DbTestUtil.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

struct Recorder : StatusSink {
    QStringList texts;
    void DispMsg(const QString &text) override { texts << text; }
};

// Every file of a tree with its size and modification time.
QMap<QString, QString> snapshot(const QString &root) {
    QMap<QString, QString> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(it.filePath(), QString::number(it.fileInfo().size()) + "@" +
                                        QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

class StartupCheck : public test::TestEnv {
protected:
    // The names of a master in row order.
    QStringList names(const QString &file, const QString &table, const QString &field) const {
        QStringList out;
        Database db = Database::OpenDatabase(path(file));
        Recordset rs = db.OpenRecordset("SELECT " + field + " FROM " + table + " ORDER BY 行番号");
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.Value(0).toString();
        rs.Close();
        db.Close();
        return out;
    }
    void useBuiltKihon() { test::CopyBuiltKihon(programFolder()); }
};

} // namespace

TEST_F(StartupCheck, BuildsAWholeTemplateTreeOfOpeningDatabases) {
    for (const KihonFolder &sub : KihonLayout())
        for (const QString &name : sub.files) {
            const QString file = test::BuiltKihonRoot() + "/Kihon/" + sub.subfolder + "/" + name;
            ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        }
    Database db = Database::OpenDatabase(test::BuiltKihonRoot() + "/Kihon/Data/kihon/SI_YOU_3.MDB");
    EXPECT_EQ(db.Property(QString::fromUtf8("ﾌｧｲﾙﾀｲﾌﾟ")), "SI_YOU3");
}

// The files of a prefecture series are copies of one file its routine made: each must be what its own routine
// makes, filled where it is one of the public lists.
TEST_F(StartupCheck, EveryFileOfAPrefectureSeriesIsWhatItsOwnRoutineMakes) {
    QDir().mkpath(path("PublicData"));
    if (!QFile::exists(path("PublicData/municipalities.tsv")))
        ASSERT_TRUE(QFile::copy(QStringLiteral(DOZA_RESOURCES_DIR "/PublicData/municipalities.tsv"),
                                path("PublicData/municipalities.tsv")));
    const struct {
        const char *folder, *name;
    } files[] = {{"Mst", "MST_003_47.MDB"},   {"Mst", "MST_004_13.MDB"},   {"Mst", "MST_005_02.MDB"},
                 {"Code_Si", "sicd_347.mdb"}, {"Code_Si", "sicd_413.mdb"}, {"Code_Si", "sicd_502.mdb"}};
    for (const auto &f : files) {
        const QString name = QString::fromLatin1(f.name), folder = "own/" + QString::fromLatin1(f.folder);
        QDir().mkpath(path(folder));
        const CreatorFn create = CreatorForFile(name, path(folder), 0);
        ASSERT_TRUE(create) << f.name;
        Database cell;
        create(path(folder + "/" + name), cell);
        cell.Close();
        FillPublicMaster(path(folder + "/" + name));
        QFile built(test::BuiltKihonRoot() + "/Kihon/" + f.folder + "/" + name);
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << f.name;
        EXPECT_TRUE(built.readAll() == readFile(folder + "/" + name)) << f.name;
    }
}

TEST_F(StartupCheck, AFreshProgramFolderGetsEveryFolderCatalogueAndTemplateAndASecondRunChangesNothing) {
    ReadFolderSettings();
    // A fresh folder makes its own template tree on the first start.
    Recorder splash;
    CheckStorageAtStartup(&splash);
    EXPECT_TRUE(QDir(path("Kihon")).exists());
    for (const char *folder : {"DATA", "MST", "MST_SI", "CODE", "CODE_SI", "BUN", "BUN_SI", "DATA/Kihon"})
        EXPECT_TRUE(QDir(path(folder)).exists()) << folder;
    for (const char *file : {"DATA/SI_FILE.MDB", "MST/MST_011.MDB", "MST/MST_004_13.MDB", "MST/SET_001.MDB",
                             "MST_SI/simt_011.MDB", "CODE/CODE_017.MDB", "CODE_SI/sicd_413.mdb", "BUN/BUN_063.MDB",
                             "BUN_SI/sibn_011.MDB", "BUN_SI/BUN_001.MDB", "DATA/Kihon/SI_YOU_4.MDB",
                             "DATA/Kihon/SI_HJN.MDB"})
        EXPECT_TRUE(QFile::exists(path(file))) << file;
    EXPECT_FALSE(splash.texts.isEmpty());
    // The eras and prefectures reach every master that lists them, in the templates and the folders.
    for (const char *dir : {"MST", "Kihon/Mst"}) {
        EXPECT_EQ(names(QString(dir) + "/MST_001.MDB", "マスタ", "内容").size(), 5) << dir;
        EXPECT_EQ(names(QString(dir) + "/MST_002.MDB", "マスタ", "内容").size(), 47) << dir;
    }
    for (const char *dir : {"CODE_SI", "Kihon/Code_Si"}) {
        EXPECT_EQ(names(QString(dir) + "/sicd_001.mdb", "主テーブル", "項目１").last(), "令和") << dir;
        EXPECT_EQ(names(QString(dir) + "/sicd_002.mdb", "主テーブル", "項目１").size(), 47) << dir;
    }
    // So do the municipalities, per prefecture.
    for (const char *file : {"MST/MST_003_13.MDB", "Kihon/Mst/MST_003_13.MDB"})
        EXPECT_EQ(names(file, "マスタ", "内容").size(), 62) << file;
    for (const char *file : {"CODE_SI/sicd_313.mdb", "Kihon/Code_Si/sicd_313.mdb"})
        EXPECT_EQ(names(file, "主テーブル", "項目１").first(), "千代田区") << file;
    // The choice masters whose numbered items other systems' files assume offer them: the register's 用途区分
    // list is not empty on a fresh installation.
    for (const char *dir : {"MST_SI", "Kihon/Mst_Si"}) {
        const QString folder = path(dir) + "/";
        EXPECT_EQ(LotMaster_Lookup(folder + "simt_002.MDB", 6), "普住") << dir;
        EXPECT_EQ(LotMaster_Lookup(folder + "simt_002.MDB", 14), "他") << dir;
        EXPECT_EQ(names(QString(dir) + "/simt_002.MDB", "主テーブル", "項目").size(), 14) << dir;
        EXPECT_EQ(names(QString(dir) + "/simt_020.MDB", "主テーブル", "項目"), (QStringList{"有", "無"})) << dir;
        EXPECT_EQ(names(QString(dir) + "/simt_031.MDB", "主テーブル", "項目"), (QStringList{"等　高", "高低差"}))
            << dir;
        EXPECT_TRUE(names(QString(dir) + "/simt_005.MDB", "主テーブル", "項目").isEmpty()) << dir;
    }

    // Every installed database opens.
    QDirIterator it(programFolder(), {"*.MDB", "*.mdb"}, QDir::Files, QDirIterator::Subdirectories);
    int opened = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains("/Kihon/"))
            continue;
        EXPECT_NO_THROW(Database::OpenDatabase(file).Close()) << file.toStdString();
        ++opened;
    }
    EXPECT_GT(opened, 400);

    const QMap<QString, QString> before = snapshot(programFolder());
    QElapsedTimer timer;
    timer.start();
    CheckStorageAtStartup(&splash);
    const qint64 ms = timer.elapsed();
    EXPECT_EQ(snapshot(programFolder()), before);
    EXPECT_LT(ms, 2000);
}

TEST_F(StartupCheck, AFolderThatCannotBeMadeFallsBackToTheDefaults) {
    useBuiltKihon();
    writeFile("blocker", "a file where a folder should be");
    WriteIni("KAN_SETFOLDER", QString::fromUtf8("事例マスタパス"), path("SETFOLDER.Ini"), path("blocker/MST"));
    ReadFolderSettings();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QString::fromUtf8("設定されているフォルダが作成できません。"));
    CheckStorageAtStartup();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(folders().gszCaseMasterPath, path("MST"));
    EXPECT_EQ(ReadIni("KAN_SETFOLDER", QString::fromUtf8("事例マスタパス"), path("SETFOLDER.Ini")), path("MST"));
    EXPECT_TRUE(QFile::exists(path("MST/MST_011.MDB")));
}

TEST_F(StartupCheck, AFolderValueWithBytesThatAreNotCodePage932MakesNothingAndFallsBackToTheDefaults) {
    useBuiltKihon();
    writeFile("SETFOLDER.Ini", "[KAN_SETFOLDER]\r\n" + ToCp932(QString::fromUtf8("事例マスタパス=")) +
                                   programFolder().toUtf8() + "/bad\x81\x20name\r\n");
    ReadFolderSettings();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QString::fromUtf8("設定されているフォルダが作成できません。"));
    CheckStorageAtStartup();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QDir(programFolder()).entryList({"bad*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    EXPECT_EQ(folders().gszCaseMasterPath, path("MST"));
    EXPECT_EQ(ReadIni("KAN_SETFOLDER", QString::fromUtf8("事例マスタパス"), path("SETFOLDER.Ini")), path("MST"));
    EXPECT_TRUE(QFile::exists(path("MST/MST_011.MDB")));
}

TEST_F(StartupCheck, EmptyEraPrefectureAndMunicipalityMastersAreFilledAndAUsersRowsKept) {
    useBuiltKihon();
    ReadFolderSettings();
    ASSERT_TRUE(MakeFolders());
    // An installation of an earlier version: a prefecture master of the user's own, an empty code master.
    Database db;
    Create_MasterDB(1, 8, path("MST/MST_002.MDB"), db);
    db = Database::OpenDatabase(path("MST/MST_002.MDB"));
    db.Execute(QString::fromUtf8("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 27, '大阪府')"));
    db.Close();
    CreateDb_LotCode(2, path("CODE_SI/sicd_002.mdb"), db);
    CheckStorageAtStartup();
    EXPECT_EQ(names("MST/MST_002.MDB", "マスタ", "内容"), QStringList{"大阪府"});
    const QStringList prefectures = names("CODE_SI/sicd_002.mdb", "主テーブル", "項目１");
    ASSERT_EQ(prefectures.size(), 47);
    EXPECT_EQ(prefectures.first(), "北海道");
    EXPECT_EQ(prefectures.last(), "沖縄県");

    // A municipality master emptied since gets the list at the next start; one with the user's rows keeps them.
    db = Database::OpenDatabase(path("CODE_SI/sicd_340.mdb"));
    db.Execute(QString::fromUtf8("DELETE FROM 主テーブル"));
    db.Close();
    db = Database::OpenDatabase(path("MST/MST_003_40.MDB"));
    db.Execute(QString::fromUtf8("DELETE FROM マスタ"));
    db.Execute(QString::fromUtf8("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 130, '福岡市')"));
    db.Close();
    CheckStorageAtStartup();
    const QStringList fukuoka = names("CODE_SI/sicd_340.mdb", "主テーブル", "項目１");
    ASSERT_EQ(fukuoka.size(), 74);
    EXPECT_EQ(fukuoka.first(), "北九州市");
    EXPECT_EQ(names("MST/MST_003_40.MDB", "マスタ", "内容"), QStringList{"福岡市"});

    // So does an empty use-division master; one the editor has saved (100 rows, most without an item) is kept.
    db = Database::OpenDatabase(path("MST_SI/simt_002.MDB"));
    db.Execute(QString::fromUtf8("DELETE FROM 主テーブル"));
    db.Close();
    db = Database::OpenDatabase(path("MST_SI/simt_020.MDB"));
    db.Execute(QString::fromUtf8("DELETE FROM 主テーブル"));
    for (int row = 1; row <= 100; ++row)
        db.Execute(QString::fromUtf8("INSERT INTO 主テーブル (行番号, 項目) VALUES (?, ?)"),
                   {double(row), row == 3 ? QString::fromUtf8("あり") : QString()});
    db.Close();
    CheckStorageAtStartup();
    EXPECT_EQ(names("MST_SI/simt_002.MDB", "主テーブル", "項目").value(0), "繁華");
    EXPECT_EQ(LotMaster_Lookup(path("MST_SI/simt_020.MDB"), 3), "あり");
    EXPECT_EQ(LotMaster_Lookup(path("MST_SI/simt_020.MDB"), 1), "");
}

// Unified code databases installed empty by earlier versions get the built-in lists at the next start; a list of the
// user's own is kept, and a later start opens none of them until one changed.
TEST_F(StartupCheck, EmptyUnifiedCodeDatabasesAreFilledAndAUsersListKept) {
    useBuiltKihon();
    ReadFolderSettings();
    ASSERT_TRUE(MakeFolders());
    CheckStorageAtStartup();
    Database db = Database::OpenDatabase(path("CODE/CODE_007.MDB"));
    db.Execute(QString::fromUtf8("DELETE FROM コード表"));
    db.Close();
    db = Database::OpenDatabase(path("CODE/CODE_013.MDB"));
    db.Execute(QString::fromUtf8("DELETE FROM コード表"));
    db.Execute(QString::fromUtf8("INSERT INTO コード表 (行番号, コード, 内容) VALUES (1, 5, '都市ガス')"));
    db.Close();
    CheckStorageAtStartup();
    const QStringList directions = names("CODE/CODE_007.MDB", "コード表", "内容");
    ASSERT_EQ(directions.size(), 9);
    EXPECT_EQ(directions.first(), "東");
    EXPECT_EQ(names("CODE/CODE_013.MDB", "コード表", "内容"), QStringList{"都市ガス"});
    const long opens = Database::OpensForTests();
    FillUnifiedCodeFolder(KihonCodeFiller());
    EXPECT_EQ(Database::OpensForTests(), opens);
}

TEST_F(StartupCheck, ALaterStartOpensNoPublicMasterUntilOneOfThemChanges) {
    useBuiltKihon();
    ReadFolderSettings();
    ASSERT_TRUE(MakeFolders());
    CheckStorageAtStartup();
    long opens = Database::OpensForTests();
    FillPublicMasters();
    EXPECT_EQ(Database::OpensForTests(), opens);

    // Emptied since: its folder's masters are looked at again and it is filled; then they are left alone again.
    Database db = Database::OpenDatabase(path("CODE_SI/sicd_340.mdb"));
    db.Execute(QString::fromUtf8("DELETE FROM 主テーブル"));
    db.Close();
    opens = Database::OpensForTests();
    FillPublicMasters();
    EXPECT_GT(Database::OpensForTests(), opens);
    EXPECT_EQ(names("CODE_SI/sicd_340.mdb", "主テーブル", "項目１").size(), 74);
    opens = Database::OpensForTests();
    FillPublicMasters();
    EXPECT_EQ(Database::OpensForTests(), opens);
}

// A master copied from a template tree filled this run is not opened to be filled again; a copy changed since,
// or a list changed since the tree was filled, is looked at as before.
TEST_F(StartupCheck, MastersJustCopiedFromFilledTemplatesAreOpenedOnlyWhenTheCopyOrTheListChanged) {
    ReadFolderSettings();
    for (const bool listChanged : {false, true}) {
        SCOPED_TRACE(listChanged ? "list changed" : "copy changed");
        const QString sub = listChanged ? "b" : "a";
        const QString root = path(sub);
        ASSERT_TRUE(QDir().mkpath(root));
        folders().gszCaseMasterPath = root + "/MST";
        folders().gszLotCodePath = root + "/CODE_SI";
        folders().gszUnifiedCodePath = root + "/CODE";
        folders().gszLotMasterPath = root + "/MST_SI";
        folders().gszCaseSentencePath = root + "/BUN";
        folders().gszLotSentencePath = root + "/BUN_SI";
        folders().gszDataPath = root + "/DATA";
        ASSERT_TRUE(MakeFolders());
        if (!listChanged)
            useBuiltKihon();
        // As if the tree had been filled from a list without Fukuoka's municipalities.
        Database db = Database::OpenDatabase(path("Kihon/Code_Si/sicd_340.mdb"));
        db.Execute(QString::fromUtf8("DELETE FROM 主テーブル"));
        db.Close();
        NoteTemplatesMade(path("Kihon"));
        InstallKihonFolders(nullptr);
        db = Database::OpenDatabase(root + "/MST/MST_003_13.MDB");
        db.Execute(QString::fromUtf8("DELETE FROM マスタ"));
        db.Close();
        if (listChanged) {
            QFile list(path("PublicData/municipalities.tsv"));
            ASSERT_TRUE(list.open(QIODevice::Append));
            list.write("# one more line\n");
        }
        const long opens = Database::OpensForTests();
        FillPublicMasters();
        const long opened = Database::OpensForTests() - opens;
        EXPECT_EQ(names(sub + "/MST/MST_003_13.MDB", "マスタ", "内容").size(), 62);
        const qsizetype fukuoka = names(sub + "/CODE_SI/sicd_340.mdb", "主テーブル", "項目１").size();
        if (listChanged) {
            EXPECT_EQ(fukuoka, 74);
            EXPECT_GE(opened, 98);
        } else {
            EXPECT_EQ(opened, 1); // the changed copy alone
        }
    }
}

// Sentence masters just copied from a template tree made this run come numbered and are not opened to be
// numbered; one put in a copy's place without row numbers still gets them.
TEST_F(StartupCheck, SentenceMastersJustCopiedFromTemplatesAreNotOpenedToBeNumbered) {
    useBuiltKihon();
    ReadFolderSettings();
    ASSERT_TRUE(MakeFolders());
    // What the skip relies on: every sentence template is made with its row numbers.
    for (const auto &[sub, table] : {std::pair{"Kihon/Bun", "文章"}, std::pair{"Kihon/Bun_Si", "主テーブル"}}) {
        const QStringList files = QDir(path(sub)).entryList({"*.MDB", "*.mdb"}, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << sub;
        for (const QString &file : files) {
            Database db = Database::OpenDatabase(path(sub) + "/" + file);
            EXPECT_TRUE(db.GetTableDef(QString::fromUtf8(table)).field(QString::fromUtf8("行番号")))
                << file.toStdString();
            db.Close();
        }
    }
    NoteTemplatesMade(path("Kihon"));
    InstallKihonFolders(nullptr);
    test::MakeUnnumberedSentenceMaster(path("BUN_SI/BUN_002.MDB"));
    const long opens = Database::OpensForTests();
    Upgrade_BunRowIndex();
    Upgrade_BunSiRowIndex();
    EXPECT_EQ(Database::OpensForTests() - opens, 1); // the master put in place alone
    Database db = Database::OpenDatabase(path("BUN_SI/BUN_002.MDB"));
    EXPECT_TRUE(db.GetTableDef(QString::fromUtf8("主テーブル")).field(QString::fromUtf8("行番号")));
    db.Close();
    // The copies are recorded as checked, as an open that found them numbered records them, for later starts.
    for (const char *file : {"BUN/BUN_061.MDB", "BUN_SI/BUN_003.MDB", "BUN_SI/sibn_015.MDB"}) {
        const QString copy = path(file);
        EXPECT_TRUE(FileUnchangedSinceChecked(QFileInfo(copy).path(), QFileInfo(copy).fileName(), "RowsChecked",
                                              FileFingerprint(copy)))
            << file;
    }
}

namespace {

// Each subfolder of the template tree and the folder a fresh installation fills from it.
const std::pair<const char *, const char *> kPackTargets[] = {
    {"Bun", "BUN"},         {"Bun_Si", "BUN_SI"}, {"Code", "CODE"},     {"Code_Si", "CODE_SI"},
    {"Data\\kihon", "DATA/Kihon"}, {"Mst", "MST"}, {"Mst_Si", "MST_SI"},
};

// Every file under a folder by relative path with its bytes, leaving out the program folder's template tree.
QMap<QString, QByteArray> installedFiles(const QString &root) {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString key = QDir(root).relativeFilePath(it.next());
        if (key.startsWith("Kihon/") || key.startsWith("Kihon.new/"))
            continue;
        QFile f(it.filePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << key.toStdString();
        out.insert(key, f.readAll());
    }
    return out;
}

// A version stamp file without the fingerprints of the public lists (they name the list's own file).
QByteArray withoutFingerprints(const QByteArray &text) {
    QList<QByteArray> lines = text.split('\n');
    // The lists' and files' fingerprints carry the times of the files this installation wrote.
    lines.removeIf([](const QByteArray &line) { return line.contains("Filled=") || line.contains("Checked="); });
    return lines.join('\n');
}

// A fresh installation whose program carries the template pack, as the program does.
class FreshFromPack : public StartupCheck {
protected:
    void SetUp() override {
        StartupCheck::SetUp();
        ASSERT_FALSE(ShippedKihonPack().isEmpty());
        SetShippedKihon(ShippedKihonPack());
        ReadFolderSettings();
    }
    void TearDown() override {
        SetShippedKihon({});
        StartupCheck::TearDown();
    }
    // The files a first start leaves when it fills the folders from the tree the routines make.
    QMap<QString, QByteArray> installedFromTheTree() {
        QTemporaryDir other;
        SetShippedKihon({});
        SetAppPath(other.path());
        test::CopyTree(QStringLiteral(DOZA_RESOURCES_DIR), other.path());
        test::CopyBuiltKihon(other.path());
        ReadFolderSettings();
        CheckStorageAtStartup(nullptr);
        QMap<QString, QByteArray> files = installedFiles(other.path());
        SetAppPath(programFolder());
        ReadFolderSettings();
        SetShippedKihon(ShippedKihonPack());
        return files;
    }
};

} // namespace

// The first start writes each template once, straight into its folder: the same files as copying them from a
// tree written out first, while the program folder's tree is made when a screen first reads it.
TEST_F(FreshFromPack, WritesEachTemplateOnceIntoItsFolderAndTheTreeOnFirstUse) {
    Recorder splash;
    CheckStorageAtStartup(&splash);
    EXPECT_FALSE(QDir(path("Kihon")).exists());
    EXPECT_TRUE(splash.texts.filter("只今準備中です・・・(").size() >= 7) << splash.texts.join('\n').toStdString();
    const QMap<QString, QByteArray> installed = installedFiles(programFolder());
    for (const auto &[sub, target] : kPackTargets) {
        const auto shipped = ShippedTemplatesOf(sub);
        ASSERT_TRUE(shipped) << sub;
        EXPECT_FALSE(shipped->empty()) << sub;
        for (const ShippedTemplate &t : *shipped)
            EXPECT_TRUE(installed.contains(QString(target) + "/" + t.name)) << target << "/" << t.name.toStdString();
    }
    for (const QString &name : installed.keys())
        EXPECT_FALSE(name.endsWith(".copying")) << name.toStdString();
    const QMap<QString, QByteArray> fromTree = installedFromTheTree();
    EXPECT_EQ(installed.keys(), fromTree.keys());
    for (auto it = fromTree.cbegin(); it != fromTree.cend(); ++it)
        EXPECT_TRUE(withoutFingerprints(installed.value(it.key())) == withoutFingerprints(it.value()))
            << it.key().toStdString();

    // A later start finds everything in place and still needs no tree.
    const QMap<QString, QString> before = snapshot(programFolder());
    CheckStorageAtStartup(&splash);
    EXPECT_EQ(snapshot(programFolder()), before);
    EXPECT_FALSE(QDir(path("Kihon")).exists());

    // The base masters a screen reloads from are there at its first use.
    const QString base = LotCodeBasePath(LotCodeEra, 0);
    EXPECT_TRUE(base.startsWith(path("Kihon/"))) << base.toStdString();
    EXPECT_EQ(names(QDir(programFolder()).relativeFilePath(base), "主テーブル", "項目１").last(), "令和");
    EXPECT_TRUE(QFile::exists(path("Kihon/Code_Si/sicd_313.mdb")));
    EXPECT_EQ(names("Kihon/Mst/MST_003_13.MDB", "マスタ", "内容").size(), 62);
}

// A later start reads no more of the pack than its head: with every folder at its stamp, a pack whose index is
// damaged past its key changes nothing and asks nothing; a folder behind its stamp is told its templates are
// missing, and keeps its files.
TEST_F(FreshFromPack, ALaterStartReadsThePacksTemplatesOnlyForAFolderBehind) {
    CheckStorageAtStartup(nullptr);
    const QByteArray pack = ShippedKihonPack().toByteArray();
    const qsizetype magic = qsizetype(qstrlen("DOZAKIHONPACK1\n"));
    const quint32 keyBytes = qFromBigEndian<quint32>(pack.constData() + magic + 8);
    QByteArray damaged = pack.left(magic + 8 + 4 + qsizetype(keyBytes));
    damaged += QByteArray(64, '\xff');
    SetShippedKihon(damaged);

    MsgBoxResponder boxes;
    const QMap<QString, QString> before = snapshot(programFolder());
    CheckStorageAtStartup(nullptr);
    EXPECT_EQ(snapshot(programFolder()), before);
    EXPECT_TRUE(boxes.calls().empty());

    const QStringList mst = QDir(path("MST")).entryList({"*.MDB"}, QDir::Files);
    WriteIni(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ"), "Mst", path("MST/QvSystem.ini"), "1");
    boxes.answer(vbOK);
    CheckStorageAtStartup(nullptr);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.startsWith(QString::fromUtf8("『") + path("Kihon/Mst") +
                                                   QString::fromUtf8("』が存在しません。")))
        << boxes.calls()[0].prompt.toStdString();
    EXPECT_EQ(QDir(path("MST")).entryList({"*.MDB"}, QDir::Files), mst);
}

// A start killed at any moment of the install leaves whole templates or none; the next start completes it.
TEST_F(FreshFromPack, AStartKilledWhileInstallingIsCompletedByTheNext) {
    CheckStorageAtStartup(nullptr);
    const QMap<QString, QByteArray> whole = installedFiles(programFolder());
    const QStringList mst = QDir(path("MST")).entryList({"*.MDB", "*.mdb"}, QDir::Files, QDir::Name);
    ASSERT_GT(mst.size(), 100);
    const struct {
        const char *what;
        int removedEvery; // every n-th master of "MST" not yet in place (0: none)
        bool asideCutShort; // the missing ones half written under their temporary names
    } cases[] = {
        {"while writing the temporary files", 1, true},
        {"half way through the renames", 2, false},
        {"after the renames, before the version stamp", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; c.removedEvery && i < mst.size(); i += c.removedEvery) {
            ASSERT_TRUE(QFile::remove(path("MST/" + mst.at(i))));
            const QByteArray bytes = whole.value("MST/" + mst.at(i));
            writeFile("MST/." + mst.at(i) + ".copying", c.asideCutShort ? bytes.left(bytes.size() / 3) : bytes);
        }
        ASSERT_TRUE(QFile::remove(path("MST/QvSystem.ini")));
        // The tree was being made for a screen at the same moment.
        writeFile("Kihon.new/Mst/MST_001.MDB", "cut short");
        CheckStorageAtStartup(nullptr);
        EXPECT_EQ(installedFiles(programFolder()).keys(), whole.keys());
        for (auto it = whole.cbegin(); it != whole.cend(); ++it)
            if (it.key().startsWith("MST/") && !it.key().endsWith(".ini"))
                EXPECT_TRUE(readFile(it.key()) == it.value()) << it.key().toStdString();
        EnsureKihonTree();
        EXPECT_TRUE(QFile::exists(path("Kihon/Mst/MST_001.MDB")));
        EXPECT_FALSE(QDir(path("Kihon.new")).exists());
        EXPECT_NO_THROW(Database::OpenDatabase(path("Kihon/Mst/MST_001.MDB")).Close());
        ASSERT_TRUE(QDir(path("Kihon")).removeRecursively());
    }
}

// The catalogue is made aside and put in place whole: what a start killed while making it left behind is thrown
// away and the next start makes a whole one.
TEST_F(StartupCheck, ACatalogueLeftHalfMadeByAKilledStartIsMadeWholeByTheNext) {
    useBuiltKihon();
    ReadFolderSettings();
    writeFile("DATA/.SI_FILE.new/SI_FILE.MDB", "cut short");
    CheckStorageAtStartup(nullptr);
    EXPECT_FALSE(QDir(path("DATA/.SI_FILE.new")).exists());
    ASSERT_TRUE(QFile::exists(path("DATA/SI_FILE.MDB")));
    EXPECT_TRUE(names("DATA/SI_FILE.MDB", "主テーブル", "タイトル").isEmpty());
    EXPECT_EQ(ReadIni("SI_FILE.MDB", "Ver", path("DATA/Vovov.ini")), "20270100");
}

// Only the listed masters are upgraded, each to its own date: lot masters 1 to 43, sentence masters 1 to 8.
TEST_F(StartupCheck, TheCatalogueAndTheListedMastersAreRebuiltBelowTheirDatesAndNoOthers) {
    useBuiltKihon();
    ReadFolderSettings();
    MakeFolders();
    const struct {
        const char *folder, *name, *stampAfter;
    } files[] = {{"DATA", "SI_FILE.MDB", "20040801"},     {"MST_SI", "simt_043.MDB", "20040801"},
                 {"MST_SI", "simt_044.MDB", "20040731"},  {"BUN_SI", "BUN_008.MDB", "20071205"},
                 {"BUN_SI", "BUN_009.MDB", "20040731"},   {"BUN_SI", "sibn_011.MDB", "20100815"}};
    for (const auto &f : files) {
        const QString folder = path(f.folder), name = QString::fromLatin1(f.name);
        Database cell;
        CreatorForFile(name, folder, 0)(folder + "/" + name, cell);
        cell.Close();
        WriteSchemaStamp(folder, name, "20040731");
    }
    CheckStorageAtStartup(nullptr);
    for (const auto &f : files)
        EXPECT_EQ(ReadSchemaStamp(path(f.folder), QString::fromLatin1(f.name)), f.stampAfter) << f.name;
}

// A damaged master that is due for its upgrade is told about and left as it is; the start goes on.
TEST_F(StartupCheck, ADamagedMasterDueForItsUpgradeIsToldAndTheStartGoesOn) {
    useBuiltKihon();
    ReadFolderSettings();
    MakeFolders();
    const QByteArray broken("not a database at all");
    writeFile("MST_SI/simt_001.MDB", broken);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "simt_001.MDB");
    EXPECT_NO_THROW(CheckStorageAtStartup(nullptr));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(readFile("MST_SI/simt_001.MDB"), broken);
    EXPECT_TRUE(QFile::exists(path("MST/MST_011.MDB"))); // the later steps ran
}

// A first start stopped after the data folder's template folder was made, before its templates were in: the
// next start installs them, the comparison-table refreshes finding no stamp there.
TEST_F(StartupCheck, ATemplateFolderLeftEmptyByAStoppedFirstStartIsFilled) {
    useBuiltKihon();
    ReadFolderSettings();
    ASSERT_TRUE(MakeFolders());
    ASSERT_TRUE(QDir().mkpath(path("DATA/Kihon")));
    CheckStorageAtStartup();
    for (const char *file : {"DATA/Kihon/SI_YOU_3.MDB", "DATA/Kihon/SI_YOU_4.MDB", "DATA/Kihon/SI_HJN.MDB"})
        EXPECT_TRUE(QFile::exists(path(file))) << file;
}
