/*
 * Checks where case databases are looked for, how map backups are named, which old backups are
 * deleted and how the wizard's case database is closed. The functions under test take much of
 * their input from shared records: the storage mode, the data folder, the work file number, the
 * case file format and the array of open databases. The fixture sets or resets these around each
 * test, so a test changes only what it is about.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class CaseDbLocation : public test::TestEnv {
protected:
    // The file number 12 makes the work folder Data/0012, as the number is padded to four digits.
    void SetUp() override {
        TestEnv::SetUp();
        ResetCaseStore();
        folders().gszDataPath = path("Data");
        workFile().glFileNo = 12;
    }
    // The shared case store and database array are reset before the base fixture ends, in reverse
    // order of the setup, so no handle is left for the next test.
    void TearDown() override {
        ResetCaseStore();
        ResetDbArrays();
        TestEnv::TearDown();
    }
};

} // namespace

TEST_F(CaseDbLocation, FolderPrefixAndPathPerStorageMode) {
    const QString work = path("Data") + "/0012";
    // Modes 1, 2 and 3 each have their own folder and prefix. Any other number, such as 0 or 7,
    // falls to CRD.
    struct Case {
        int mode;
        QString folder;
        const char *prefixed;
    } cases[] = {{1, programFolder() + "/KOUJI/0000", "KO_T01.MDB"},
                 {2, programFolder() + "/COUSA/0000", "CO_T01.MDB"},
                 {3, work, "SI_T01.MDB"},
                 {0, programFolder() + "/CRD", "CRD_T01.MDB"},
                 {7, programFolder() + "/CRD", "CRD_T01.MDB"}};
    for (const Case &c : cases) {
        EXPECT_EQ(JireiDB_Folder(c.mode), c.folder) << c.mode;
        EXPECT_EQ(JireiDB_Prefix("T01.MDB", c.mode), c.prefixed) << c.mode;
        // The path always lies in the work folder; only the prefix follows the mode.
        EXPECT_EQ(JireiDB_Path("T01.MDB", c.mode), work + "/" + c.prefixed) << c.mode;
        // -1 is the current mode.
        folders().giJireiStoreMode = c.mode;
        EXPECT_EQ(JireiDB_Folder(-1), c.folder) << c.mode;
        EXPECT_EQ(JireiDB_Prefix("T01.MDB", -1), c.prefixed) << c.mode;
        EXPECT_EQ(JireiDB_Path("T01.MDB"), work + "/" + c.prefixed) << c.mode;
    }

    // With the current mode at 3, a call without a mode gives the SI_ prefix, while a mode passed
    // in wins: 0 gives CRD_S05.MDB.
    folders().giJireiStoreMode = 3;
    EXPECT_EQ(JireiDB_Path("S05.MDB"), work + "/SI_S05.MDB");
    EXPECT_EQ(JireiDB_Path("MAP.MDB", 3), work + "/SI_MAP.MDB");
    EXPECT_EQ(JireiDB_Path("S05.MDB", 0), work + "/CRD_S05.MDB");
    workFile().glFileNo = 1234;
    EXPECT_EQ(JireiDB_Folder(3), path("Data") + "/1234");

    // No data folder: no work folder, rather than one at the root.
    folders().gszDataPath.clear();
    // Mode 1 shows the difference: its folder lies under the program folder and remains, but its
    // path is built on the work folder and turns out empty.
    EXPECT_EQ(JireiDB_Folder(3), "");
    EXPECT_EQ(JireiDB_Path("T01.MDB", 1), "");
    EXPECT_EQ(JireiDB_Folder(1), programFolder() + "/KOUJI/0000");
}

// The kind must match exactly. 取引(林地) has half-width brackets and is found, while the same words
// in full-width brackets give an empty name. The file format chooses between the SI and KAN names.
TEST_F(CaseDbLocation, MapBackupNamePerKindAndLayout) {
    struct Case {
        const char *kind;
        const char *own;
        const char *sibling;
    } cases[] = {{"取引(宅地・見込地)", "Qv_SI_MAPT01_Bk", "Qv_KAN_MAPT01_Bk"},
                 {"取引(林地)", "Qv_SI_MAPT02_Bk", "Qv_KAN_MAPT02_Bk"},
                 {"収益(間接)", "Qv_SI_MAPS02_Bk", "Qv_KAN_MAPS02_Bk"},
                 {"賃貸事例", "Qv_SI_MAPS05_Bk", "Qv_KAN_MAPS05_Bk"},
                 {"造成事例", "Qv_SI_MAPZ01_Bk", "Qv_KAN_MAPZ01_Bk"},
                 {"直接法", "", ""},
                 {"取引（林地）", "", ""},
                 {"", "", ""}};
    for (const Case &c : cases) {
        caseStore().giCaseFileFormat = 0;
        EXPECT_EQ(Jirei_MapBackupName(U(c.kind)), QString::fromLatin1(c.own)) << c.kind;
        caseStore().giCaseFileFormat = 1;
        EXPECT_EQ(Jirei_MapBackupName(U(c.kind)), QString::fromLatin1(c.sibling)) << c.kind;
    }
}

TEST_F(CaseDbLocation, DeleteOldBackupsRemovesOnlyMarkedFilesOfTheFolder) {
    // The mark needs its underscore but may be in any letter case. OLD.MDB has no underscore,
    // BakSI_05.MDB has the mark in front, and of the numbered _BK files .000 goes while .001
    // stays.
    const char *removed[] = {"SI_T01_OLD.MDB", "x_bk.lzh", "SI_05_Bak.mdb", "B_BK.000", "SI_T01_OLD.MDB.1"};
    const char *kept[] = {"BakSI_05.MDB", "SI_T01.MDB", "A_BK.001", "OLD.MDB", "sub/Y_OLD.MDB"};
    for (const char *f : removed)
        writeFile(QStringLiteral("Restore/") + f, "x");
    for (const char *f : kept)
        writeFile(QStringLiteral("Restore/") + f, "x");
    // A folder with a marked name, to show that only files are removed.
    QDir().mkpath(path("Restore/Z_OLD.MDB"));

    DeleteOldBackups(path("Restore"));
    for (const char *f : removed)
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Restore/") + f))) << f;
    // They go to the trash, from where the user can take one back.
    EXPECT_EQ(trashedNames(), (QStringList{"B_BK.000", "SI_05_Bak.mdb", "SI_T01_OLD.MDB", "SI_T01_OLD.MDB.1", "x_bk.lzh"}));
    for (const char *f : kept)
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("Restore/") + f))) << f;
    EXPECT_TRUE(QDir(path("Restore/Z_OLD.MDB")).exists());

    // No folder: nothing happens.
    writeFile("Lone_OLD.MDB", "x");
    // The path is itself a file with a marked name, so it would vanish if the function took it for
    // something to delete.
    DeleteOldBackups(path("Lone_OLD.MDB"));
    DeleteOldBackups(path("Missing"));
    DeleteOldBackups(QString());
    EXPECT_TRUE(QFile::exists(path("Lone_OLD.MDB")));
}

TEST_F(CaseDbLocation, WizardCaseDatabaseIsClosedAndCleared) {
    // With nothing open the call still returns 0, so it can be made at any time.
    EXPECT_EQ(WizHendo_CloseCaseDB(), 0);
    const QString file = path("SI_T01.MDB");
    Database::CreateDatabase(file).Close();
    dbArrays().gaWizHendoCaseDb[1] = Database::OpenDatabase(file);
    // A second handle to the same connection. It shows that the database itself is closed, and not
    // merely that the array element is emptied.
    Database held = dbArrays().gaWizHendoCaseDb[1];

    EXPECT_EQ(WizHendo_CloseCaseDB(), 0);
    EXPECT_EQ(dbArrays().gaWizHendoCaseDb[1].core(), nullptr);
    EXPECT_FALSE(held.IsOpen());
    // Opening the file again shows that closing left it intact and usable.
    Database again = Database::OpenDatabase(file);
    EXPECT_TRUE(again.IsOpen());
    again.Close();
}
