/*
 * Follows the folder settings from the ini file to the disk. ReadFolderSettings fills the shared
 * folders() context, MakeFolders creates the folders named there, and the install functions copy
 * templates into them. Because the targets come from that context, the tests for making and
 * installing folders call ReadFolderSettings first. Message boxes are answered by a
 * MsgBoxResponder, and progress texts are caught by a StatusSink.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "storage/FolderSettings.h"
#include "storage/TemplateInstall.h"
#include "support/TestEnv.h"

using namespace doza;

namespace folder_settings_test {

class FolderSettings : public test::TestEnv {
protected:
    QString settings() const { return path("SETFOLDER.Ini"); }
};

// Keeps the progress texts in order of arrival, so a test can compare their wording as well as
// their number.
struct Recorder : StatusSink {
    QStringList texts;
    void DispMsg(const QString &text) override { texts << text; }
};

// Ties a context member to its ini key and its default folder. The member pointer lets one loop
// reach any of the paths in folders().
struct Expected {
    QString FolderContext::*value;
    const char *key;
    const char *folder; // under the program folder; empty for the program folder itself
};

// The order of these rows has no meaning, since they are only walked to compare values; the reset
// test has its own list for the order in the file.
const Expected kFolders[] = {
    {&FolderContext::gszRootPath, "ルートパス", ""},
    {&FolderContext::gszDataPath, "固定データパス", "DATA"},
    {&FolderContext::gszCaseMasterPath, "事例マスタパス", "MST"},
    {&FolderContext::gszLotMasterPath, "固定マスタパス", "MST_SI"},
    {&FolderContext::gszUnifiedCodePath, "統一コードパス", "CODE"},
    {&FolderContext::gszLotCodePath, "固定コードパス", "CODE_SI"},
    {&FolderContext::gszCaseSentencePath, "事例文章マスタパス", "BUN"},
    {&FolderContext::gszLotSentencePath, "固定文章マスタパス", "BUN_SI"},
};

void expectDefaults(const QString &programFolder) {
    for (const Expected &e : kFolders) {
        // The root is wanted without a trailing slash. With a program folder /p, the row for
        // MST_SI wants /p/MST_SI and the root row wants /p.
        const QString want = *e.folder ? programFolder + "/" + e.folder : programFolder;
        EXPECT_EQ(folders().*e.value, want) << e.key;
    }
}

TEST_F(FolderSettings, WithoutTheFileEveryFolderTakesItsDefault) {
    // A leftover value shows that reading overwrites the context even when there is no file and
    // the result is false.
    folders().gszDataPath = "/stale";
    EXPECT_FALSE(ReadFolderSettings());
    expectDefaults(programFolder());
}

TEST_F(FolderSettings, EmptyOrAbsentKeysTakeTheDefaultOthersAreUsedAsWritten) {
    const QString section = "KAN_SETFOLDER";
    WriteIni(section, QString::fromUtf8("固定データパス"), settings(), "");
    WriteIni(section, QString::fromUtf8("事例マスタパス"), settings(), "/srv/mst");
    WriteIni(section, QString::fromUtf8("ルートパス"), settings(), "/srv");
    EXPECT_TRUE(ReadFolderSettings());
    EXPECT_EQ(folders().gszRootPath, "/srv");
    EXPECT_EQ(folders().gszCaseMasterPath, "/srv/mst");
    // The stored root does not move the other folders here: with /srv as root, the emptied data
    // path still falls back to the program folder, not to /srv/DATA. LoadFolderFields differs, as
    // it builds the missing folders from the stored root.
    EXPECT_EQ(folders().gszDataPath, programFolder() + "/DATA");
    EXPECT_EQ(folders().gszLotSentencePath, programFolder() + "/BUN_SI");
}

TEST_F(FolderSettings, ResetWritesTheDefaultsInScreenOrderAndLeavesTheValues) {
    folders().gszDataPath = "/elsewhere";
    ResetFolderSettings();
    // Resetting writes the file only. The context keeps its old value until ReadFolderSettings is
    // called again below.
    EXPECT_EQ(folders().gszDataPath, "/elsewhere");

    // The file is in code page 932, so it has to be decoded before the Japanese keys can be
    // searched for.
    const QString text = FromCp932(readFile("SETFOLDER.Ini"));
    EXPECT_TRUE(text.startsWith("[KAN_SETFOLDER]\r\n"));
    const char *order[] = {"ルートパス=",         "固定データパス=",     "事例マスタパス=", "固定マスタパス=",
                           "事例文章マスタパス=", "固定文章マスタパス=", "統一コードパス=", "固定コードパス="};
    // Starting at -1 makes a missing first key fail as well, because indexOf then returns -1,
    // which is not greater. The line feed put before each key ties the match to the start of a
    // line.
    qsizetype last = -1;
    for (const char *key : order) {
        const qsizetype at = text.indexOf("\n" + QString::fromUtf8(key));
        EXPECT_GT(at, last) << key;
        last = at;
    }

    EXPECT_TRUE(ReadFolderSettings());
    expectDefaults(programFolder());
}

TEST_F(FolderSettings, WorkFolderPathJoinsTheNumberAsFourDigits) {
    workFile().glFileNo = 7;
    for (const char *data : {"/d/DATA", "/d/DATA/", "D:\\DATA\\"}) {
        folders().gszDataPath = data;
        const QString base = QString(data).endsWith('/') || QString(data).endsWith('\\') ? data : QString(data) + "/";
        EXPECT_EQ(WorkFolderPath(), base + "0007/") << data;
    }
    folders().gszDataPath = "/d/DATA";
    // Four digits are a minimum width, so a longer number is neither cut nor refused.
    workFile().glFileNo = 12345;
    EXPECT_EQ(WorkFolderPath(), "/d/DATA/12345/");
}

TEST_F(FolderSettings, MakeFoldersMakesWhatItCanAndReportsTheRest) {
    ReadFolderSettings();
    // The parents deep and deep/er are not there beforehand, so this passes only if missing
    // parents are made too.
    folders().gszCaseMasterPath = path("deep/er/MST");
    EXPECT_TRUE(MakeFolders());
    EXPECT_TRUE(QDir(path("deep/er/MST")).exists());
    EXPECT_TRUE(QDir(path("CODE_SI")).exists());

    // A folder under a regular file cannot be made; the ones after it in the order still are.
    writeFile("blocker", "x");
    // Both folders exist from the first call. Removing them shows that the second call makes them
    // again although it returns false.
    QDir(path("DATA")).removeRecursively();
    QDir(path("CODE_SI")).removeRecursively();
    folders().gszLotMasterPath = path("blocker/MST_SI");
    EXPECT_FALSE(MakeFolders());
    EXPECT_TRUE(QDir(path("DATA")).exists());
    EXPECT_TRUE(QDir(path("CODE_SI")).exists());
    EXPECT_FALSE(QFileInfo(path("blocker")).isDir());
}

TEST_F(FolderSettings, AValueThatIsNoUsablePathIsNeverMade) {
    const QByteArray base = programFolder().toUtf8();
    // Kept as raw bytes, because the first two values are not valid text. In code page 932 the
    // lead byte 0x81 cannot be followed by 0x20, and 0x82 at the line end would have the carriage
    // return as its second byte. Where there are no drives, D:\badname is an ordinary relative
    // name, so a careless create would put it in the current directory; that is why the search
    // below looks there too and includes the pattern D:*.
    const struct {
        const char *what;
        QByteArray value;
    } cases[] = {
        {"bytes that are not code page 932", base + "/bad\x81\x20name/MST"},
        {"a lead byte cut off at the line end", base + "/bad\x82"},
        {"a control character", base + "/bad\x01name"},
        {"a relative path", "badname/MST"},
        {"a drive of another system", "D:\\badname"},
    };
    for (const auto &c : cases) {
        writeFile("SETFOLDER.Ini",
                  "[KAN_SETFOLDER]\r\n" + ToCp932(QString::fromUtf8("事例マスタパス=")) + c.value + "\r\n");
        // The result of reading is not checked, since the refusal has to come from MakeFolders.
        ReadFolderSettings();
        EXPECT_FALSE(MakeFolders()) << c.what;
        // Nothing of the value is made, anywhere; the other folders still are.
        for (const QString &root : {programFolder(), QDir::currentPath()})
            EXPECT_TRUE(QDir(root).entryList({"bad*", "D:*"}).isEmpty()) << c.what << " in " << root.toStdString();
        EXPECT_TRUE(QDir(path("MST_SI")).exists()) << c.what;
    }
}

TEST_F(FolderSettings, WithoutTheInstalledTemplatesTheUserIsToldAndNothingIsInstalled) {
    ReadFolderSettings();
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    InstallKihonFolders(nullptr);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, QString::fromUtf8("『") + programFolder() +
                                           QString::fromUtf8("/Kihon』が存在しません。\r\n"
                                                             "zuzaruda2027がインストールされていません。\r\n"
                                                             "これ以上動作できませんので処理を終了します。"));
    EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation | vbOKOnly);
    // ReadFolderSettings fills the context without making folders, so MST could exist only if the
    // install had gone on after the message.
    EXPECT_FALSE(QDir(path("MST")).exists());
}

TEST_F(FolderSettings, InstallKihonFoldersFillsEveryTargetAndStopsAtTheFirstFailure) {
    ReadFolderSettings();
    // One file per source folder. The sources are spelled differently from the targets (Bun goes
    // to BUN, Data/kihon to DATA/Kihon), so the target spelling must come from the settings and
    // the installer, not from the source.
    const char *files[] = {"Bun/BUN_001.MDB",      "Bun_Si/sibn_011.MDB", "Code/CODE_001.MDB",  "Code_Si/sicd_001.mdb",
                           "Data/kihon/SI_05.MDB", "Mst/MST_011.MDB",     "Mst_Si/simt_001.MDB"};
    for (const char *f : files)
        writeFile(QString("Kihon/") + f, f);
    Recorder status;
    InstallKihonFolders(&status);
    const char *installed[] = {"BUN/BUN_001.MDB",      "BUN_SI/sibn_011.MDB",  "CODE/CODE_001.MDB",
                               "CODE_SI/sicd_001.mdb", "DATA/Kihon/SI_05.MDB", "MST/MST_011.MDB",
                               "MST_SI/simt_001.MDB"};
    for (const char *f : installed)
        EXPECT_TRUE(QFile::exists(path(f))) << f;
    // Seven folders with one template each give seven progress texts.
    EXPECT_EQ(status.texts.size(), 7);

    // Without "Code" the sentence folders are still installed, nothing after it is.
    QDir(path("Kihon/Code")).removeRecursively();
    // The first run filled these folders, so without clearing them the checks below would only see
    // its files.
    for (const char *f : {"BUN", "BUN_SI", "CODE_SI", "MST"})
        QDir(path(f)).removeRecursively();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "/Kihon/Code』が存在しません。");
    InstallKihonFolders(nullptr);
    EXPECT_TRUE(QFile::exists(path("BUN/BUN_001.MDB")));
    EXPECT_TRUE(QFile::exists(path("BUN_SI/sibn_011.MDB")));
    EXPECT_FALSE(QDir(path("CODE_SI")).exists());
    EXPECT_FALSE(QDir(path("MST")).exists());
}

TEST_F(FolderSettings, InstallWorkTemplatesOnlyAddsMissingDatabases) {
    ReadFolderSettings();
    // The template folder is spelled KIHON here and Kihon in the next test; it is found either
    // way.
    writeFile("DATA/KIHON/SI_05.MDB", "template 05");
    writeFile("DATA/KIHON/SI_06.mdb", "template 06");
    writeFile("DATA/KIHON/notes.txt", "t");
    // Differs from the template SI_05.MDB only in case, which counts as already present. The work
    // file keeps its content and no second file appears beside it.
    writeFile("DATA/0001/si_05.mdb", "work 05");
    InstallWorkTemplates(path("DATA/0001"));
    EXPECT_EQ(readFile("DATA/0001/si_05.mdb"), "work 05");
    EXPECT_FALSE(QFile::exists(path("DATA/0001/SI_05.MDB")));
    EXPECT_EQ(readFile("DATA/0001/SI_06.mdb"), "template 06");
    EXPECT_FALSE(QFile::exists(path("DATA/0001/notes.txt")));

    InstallWorkTemplates(path("DATA/0002")); // not a folder: nothing, no error
    EXPECT_FALSE(QDir(path("DATA/0002")).exists());
}

TEST_F(FolderSettings, InstallWorkTemplatesPassesAFailedCopyOn) {
    ReadFolderSettings();
    writeFile("DATA/Kihon/SI_07.MDB", "template");
    // A folder of that name does not count as an installed database, so the copy is tried and
    // fails. The error reaches the caller, whereas a missing work folder is passed over in
    // silence.
    QDir().mkpath(path("DATA/0003/SI_07.MDB")); // a folder where the copy would go
    EXPECT_THROW(InstallWorkTemplates(path("DATA/0003")), FsError);
}

TEST_F(FolderSettings, CopyMissingTemplatesCopiesDatabasesAndIniFilesWithProgress) {
    // Of the six entries in src, three count as templates: A.MDB, b.ini and C.mdb. The text file,
    // the hidden file and the folder with a database name are left out of the total as well as the
    // copy.
    writeFile("src/A.MDB", "a");
    writeFile("src/b.ini", "b");
    writeFile("src/C.mdb", "c");
    writeFile("src/d.txt", "d");
    writeFile("src/.hidden.mdb", "h");
    QDir().mkpath(path("src/sub.mdb"));
    writeFile("dst/B.INI", "kept");
    QFile::setPermissions(path("src/C.mdb"), QFile::ReadOwner | QFile::ReadGroup);

    Recorder status;
    EXPECT_EQ(CopyMissingTemplates(path("src"), path("dst"), &status), 0);
    // b.ini is number 2 of 3 but exists as B.INI, so it gets no text while still using up its
    // number. The progress therefore jumps from 1/3 to 3/3.
    EXPECT_EQ(status.texts, QStringList({QString::fromUtf8("只今準備中です・・・(A.MDB:1/3)"),
                                         QString::fromUtf8("只今準備中です・・・(C.mdb:3/3)")}));
    EXPECT_EQ(readFile("dst/A.MDB"), "a");
    EXPECT_EQ(readFile("dst/B.INI"), "kept");
    EXPECT_FALSE(QFile::exists(path("dst/b.ini")));
    EXPECT_EQ(readFile("dst/C.mdb"), "c");
    EXPECT_EQ(GetAttr(path("dst/C.mdb")) & vbReadOnly, 0); // copies of read-only templates can be updated
    for (const char *absent : {"dst/d.txt", "dst/.hidden.mdb", "dst/sub.mdb"})
        EXPECT_FALSE(QFileInfo::exists(path(absent))) << absent;

    // Nothing left to copy, and no status window: nothing happens.
    QFile::remove(path("dst/A.MDB"));
    // A null status is accepted and the copying still runs: A.MDB, just removed from dst, comes
    // back.
    EXPECT_EQ(CopyMissingTemplates(path("src"), path("dst"), nullptr), 0);
    EXPECT_EQ(readFile("dst/A.MDB"), "a");
}

} // namespace folder_settings_test
