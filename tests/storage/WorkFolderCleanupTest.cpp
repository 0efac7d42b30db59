/*
 * Fills a data folder and the staging folders TMP and ZIP with small files, runs the cleanup and
 * checks what is left. CleanWorkFolder handles one folder, plus the staging folders when its flag
 * is set; CleanupOldWorkFolders goes over the numbered folders once and then writes a stamp into
 * QvSystem.ini that holds back later runs. Each test sets up its own files first, since the result
 * depends on names and extensions alone.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/WorkFolderCleanup.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// A data folder inside the test folder.
class WorkFolderCleanup : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(path("DATA"));
    }
    void files(const QString &folder, std::initializer_list<const char *> names) const {
        for (const char *n : names)
            writeFile(folder + "/" + n, "x");
    }
    // Lists files and subfolders, hidden ones included, sorted by name, so expected lists must be
    // written in that order.
    QStringList names(const QString &folder) const {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    QString stamp() const { return ReadIni(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ"), "Data", path("DATA/QvSystem.ini")); }
};

} // namespace

TEST_F(WorkFolderCleanup, OpenWorkFolderLosesExchangeAndVolumeFiles) {
    // An empty folder argument means the open work file, here number 3 and so DATA/0003.
    workFile().glFileNo = 3;
    // Eight of these twelve go. The number extensions 000, 005 and 010 are removed but 011 stays,
    // K.0050 has four digits, and "txt" is a bare name without an extension.
    files("DATA/0003",
          {"A.TXT", "B.csv", "C.005", "D.011", "E.MDB", "F.Zip", "G.lzh", "H.lst", "I.000", "J.010", "K.0050", "txt"});
    files("DATA/0003/sub", {"keep.txt"});
    files("TMP", {"t.txt"});
    files("DATA/0004", {"other.txt"});
    MsgBoxResponder none;

    EXPECT_TRUE(CleanWorkFolder(QString(), false));
    EXPECT_EQ(names("DATA/0003"), (QStringList{"D.011", "E.MDB", "K.0050", "sub", "txt"}));
    EXPECT_TRUE(exists("DATA/0003/sub/keep.txt"));
    EXPECT_TRUE(exists("TMP/t.txt"));           // staging flag cleared
    EXPECT_TRUE(exists("DATA/0004/other.txt")); // another work file
    // Removed files are moved to the trash, so all eight can be found there.
    EXPECT_EQ(trashedNames().size(), 8);
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(WorkFolderCleanup, StagingFoldersEmptiedAndRemovedOnlyWhenTheyHoldFiles) {
    // A hidden file and a nested one check that the whole of TMP goes. ZIP holds nothing but an
    // empty subfolder, does not count as holding files and stays.
    files("TMP", {"a.bin", ".hidden"});
    files("TMP/deep", {"b.bin"});
    QDir().mkpath(path("ZIP/empty-sub"));
    files("out", {"x.csv", "y.doc"});

    // Another folder than the open one; a missing open folder is no obstacle.
    EXPECT_TRUE(CleanWorkFolder(path("out"), true));
    EXPECT_EQ(names("out"), QStringList{"y.doc"});
    EXPECT_FALSE(exists("TMP"));
    EXPECT_TRUE(exists("ZIP/empty-sub"));

    EXPECT_TRUE(CleanWorkFolder(path("missing"), true));
}

TEST_F(WorkFolderCleanup, OneTimeRunVisitsFolders1To300Once) {
    // 0300 is the last folder visited and 0301 the first one left alone.
    for (const char *f : {"DATA/0001", "DATA/0002", "DATA/0300", "DATA/0301"})
        files(f, {"x.txt", "keep.mdb"});
    files("TMP", {"t.txt"});
    files("ZIP", {"z.zip"});

    CleanupOldWorkFolders();
    for (const char *f : {"DATA/0001", "DATA/0002", "DATA/0300"})
        EXPECT_EQ(names(f), QStringList{"keep.mdb"}) << f;
    EXPECT_EQ(names("DATA/0301"), (QStringList{"keep.mdb", "x.txt"}));
    EXPECT_FALSE(exists("TMP"));
    EXPECT_FALSE(exists("ZIP"));
    EXPECT_EQ(stamp(), "20211227");

    // A second start changes nothing.
    files("DATA/0001", {"later.txt"});
    files("TMP", {"t.txt"});
    CleanupOldWorkFolders();
    EXPECT_TRUE(exists("DATA/0001/later.txt"));
    EXPECT_TRUE(exists("TMP/t.txt"));
}

TEST_F(WorkFolderCleanup, StampComparedAsText) {
    struct Case {
        const char *stamp;
        bool runs;
    };
    // "2021" is a prefix of 20211227 and sorts before it, so the cleanup runs. "9" sorts after it
    // because its first character is greater, although the number is smaller, so nothing runs.
    const Case cases[] = {{"20211226", true}, {"2021", true}, {"20211227", false}, {"20230101", false}, {"9", false}};
    for (const Case &c : cases) {
        // Written again for each case, since a run that went ahead has removed it.
        files("DATA/0001", {"x.txt"});
        WriteIni(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ"), "Data", path("DATA/QvSystem.ini"), c.stamp);
        CleanupOldWorkFolders();
        EXPECT_EQ(exists("DATA/0001/x.txt"), !c.runs) << c.stamp;
        // A skipped run leaves the stored text as it was, even a later date or "9".
        EXPECT_EQ(stamp(), c.runs ? "20211227" : c.stamp) << c.stamp;
    }
}
