#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "platform/fs/FsPath.h"

using namespace doza;

namespace {

void makeEmptyFile(const QString &path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Listings are kept only for folders that have not changed for a moment.
void letFoldersSettle() {
    QThread::msleep(250);
}

} // namespace

TEST(FsPath, FindsExistingComponentsWithoutRegardToCase)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("Data/0001");
    makeEmptyFile(tmp.path() + "/Data/0001/SI_T01.MDB");
    makeEmptyFile(tmp.path() + "/Data/0001/Both.ini");
    makeEmptyFile(tmp.path() + "/Data/0001/BOTH.ini");

    for (int pass = 0; pass < 2; ++pass) { // as read, then from the kept listings
        EXPECT_EQ(ResolvePath(tmp.path() + "\\data\\0001\\si_t01.mdb"), tmp.path() + "/Data/0001/SI_T01.MDB");
        // A missing last component keeps its spelling under the resolved folder.
        EXPECT_EQ(ResolvePath(tmp.path() + "/DATA/0001/New.ini"), tmp.path() + "/Data/0001/New.ini");
        // Below a missing folder nothing more is looked up.
        EXPECT_EQ(ResolvePath(tmp.path() + "/data/none/x"), tmp.path() + "/Data/none/x");
        // The spelling given wins; else the first of the names in code-unit order.
        EXPECT_EQ(ResolvePath(tmp.path() + "/Data/0001/Both.ini"), tmp.path() + "/Data/0001/Both.ini");
        EXPECT_EQ(ResolvePath(tmp.path() + "/data/0001/both.INI"), tmp.path() + "/Data/0001/BOTH.ini");
        EXPECT_EQ(ResolvePath(tmp.path() + "/data/./0001/../0001/si_t01.mdb"),
                  tmp.path() + "/Data/./0001/../0001/SI_T01.MDB");
        EXPECT_EQ(ResolvePath(tmp.path() + "/data/0001/"), tmp.path() + "/Data/0001/");
        EXPECT_EQ(ResolvePath(QString()), QString());
        if (pass == 0)
            letFoldersSettle();
    }
}

TEST(FsPath, RelativePathsFollowTheCurrentFolder)
{
    QTemporaryDir one, two;
    QDir(one.path()).mkpath("Data");
    makeEmptyFile(one.path() + "/Data/SI_T01.MDB");
    QDir(two.path()).mkpath("DATA");
    makeEmptyFile(two.path() + "/DATA/si_t01.MDB");
    const QString before = QDir::currentPath();
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(QDir::setCurrent(one.path()));
        EXPECT_EQ(ResolvePath("data\\si_t01.mdb").toStdString(), "Data/SI_T01.MDB");
        ASSERT_TRUE(QDir::setCurrent(two.path()));
        EXPECT_EQ(ResolvePath("data/SI_T01.mdb").toStdString(), "DATA/si_t01.MDB");
        EXPECT_EQ(ResolvePath("./data/none.mdb").toStdString(), "./DATA/none.mdb");
        if (pass == 0)
            letFoldersSettle();
    }
    QDir::setCurrent(before);
}

TEST(FsPath, TellsWhatTheResolvedPathNames)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    QDir(root).mkpath("Work/Sub");
    makeEmptyFile(root + "/Work/Title.MDB");
    ASSERT_TRUE(QFile::link(root + "/Work/Title.MDB", root + "/Work/Link.MDB"));
    ASSERT_TRUE(QFile::link(root + "/Work/Gone.MDB", root + "/Work/Dead.MDB"));
    ASSERT_TRUE(QFile::link(root + "/Work/Sub", root + "/Work/ToSub"));
    const struct {
        const char *path;
        EntryKind kind;
        const char *resolved;
    } cases[] = {
        {"/work/title.mdb", EntryKind::File, "/Work/Title.MDB"},
        {"/Work/Title.MDB", EntryKind::File, "/Work/Title.MDB"},
        {"/work/sub", EntryKind::Folder, "/Work/Sub"},
        {"/work/link.mdb", EntryKind::File, "/Work/Link.MDB"},
        {"/work/tosub", EntryKind::Folder, "/Work/ToSub"},
        {"/work/dead.mdb", EntryKind::Missing, "/Work/Dead.MDB"},
        {"/work/none.mdb", EntryKind::Missing, "/Work/none.mdb"},
        {"/none/title.mdb", EntryKind::Missing, "/none/title.mdb"},
        {"/work/", EntryKind::Folder, "/Work/"},
        {"/work/sub/../title.mdb", EntryKind::File, "/Work/Sub/../Title.MDB"},
    };
    for (int pass = 0; pass < 2; ++pass) { // as read, then from the kept listings
        for (const auto &c : cases) {
            EntryKind kind = EntryKind::Other;
            EXPECT_EQ(ResolvePath(root + c.path, kind), root + c.resolved) << c.path << " pass " << pass;
            EXPECT_EQ(int(kind), int(c.kind)) << c.path << " pass " << pass;
        }
        if (pass == 0)
            letFoldersSettle();
    }
    // A file that became a folder since its folder was listed.
    ASSERT_TRUE(QFile::remove(root + "/Work/Title.MDB"));
    ASSERT_TRUE(QDir(root + "/Work").mkdir("Title.MDB"));
    EntryKind kind = EntryKind::Other;
    ResolvePath(root + "/work/title.mdb", kind);
    EXPECT_EQ(int(kind), int(EntryKind::Folder));
}

// A kept listing must never hide what changed in the folder since: every case lists its folder once the
// folder has settled, changes it the way the program or another one would, and looks again at once.
TEST(FsPath, LooksUpAfterChangesMadeBesideTheLayer)
{
    QTemporaryDir tmp;
    struct Case {
        const char *what;
        std::function<void(const QString &folder)> change;
        const char *lookUp;   // below the case's folder
        const char *expected; // below the case's folder
    };
    const auto run = [](const QString &program, const QStringList &args) {
        QProcess p;
        p.start(program, args);
        ASSERT_TRUE(p.waitForFinished(10000));
        ASSERT_EQ(p.exitCode(), 0);
    };
    const std::vector<Case> cases = {
        {"created through QFile", [](const QString &f) { makeEmptyFile(f + "/New.MDB"); }, "new.mdb", "New.MDB"},
        {"created through QSaveFile",
         [](const QString &f) {
             QSaveFile s(f + "/Saved.ini");
             ASSERT_TRUE(s.open(QIODevice::WriteOnly));
             s.write("[S]\r\n");
             ASSERT_TRUE(s.commit());
         },
         "SAVED.INI", "Saved.ini"},
        {"created by another process", [&](const QString &f) { run("touch", {f + "/Other.ini"}); }, "other.INI",
         "Other.ini"},
        {"deleted", [](const QString &f) { ASSERT_TRUE(QFile::remove(f + "/Old.MDB")); }, "old.mdb", "old.mdb"},
        {"renamed away", [](const QString &f) { ASSERT_TRUE(QFile::rename(f + "/Old.MDB", f + "/Gone.MDB")); },
         "OLD.mdb", "OLD.mdb"},
        {"renamed in", [](const QString &f) { ASSERT_TRUE(QFile::rename(f + "/Old.MDB", f + "/Moved.MDB")); },
         "moved.mdb", "Moved.MDB"},
        {"renamed to another case", [](const QString &f) { ASSERT_TRUE(QFile::rename(f + "/Old.MDB", f + "/OLD.mdb")); },
         "old.mdb", "OLD.mdb"},
        {"a second spelling added", [](const QString &f) { makeEmptyFile(f + "/OLD.MDB"); }, "old.mdb", "OLD.MDB"},
        {"folder made by another process",
         [&](const QString &f) { run("sh", {"-c", "mkdir \"$1/NewDir\" && touch \"$1/NewDir/X.txt\"", "sh", f}); },
         "newdir/x.TXT", "NewDir/X.txt"},
        {"folder put in place of another",
         [](const QString &f) {
             ASSERT_TRUE(QDir().rename(f + "/Sub", f + "/Was"));
             ASSERT_TRUE(QDir(f).mkdir("Sub"));
             makeEmptyFile(f + "/Sub/Fresh.txt");
         },
         "sub/fresh.txt", "Sub/Fresh.txt"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString folder = tmp.path() + QStringLiteral("/Case%1").arg(i);
        QDir().mkpath(folder + "/Sub");
        makeEmptyFile(folder + "/Old.MDB");
        makeEmptyFile(folder + "/Sub/Inside.txt");
    }
    letFoldersSettle();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const QString folder = tmp.path() + QStringLiteral("/Case%1").arg(i);
        // The listings of the case's folders, read and kept before the change.
        ASSERT_EQ(ResolvePath(folder + "/old.mdb"), folder + "/Old.MDB") << c.what;
        ASSERT_EQ(ResolvePath(folder + "/sub/inside.TXT"), folder + "/Sub/Inside.txt") << c.what;
        ASSERT_EQ(ResolvePath(folder + "/newdir/x.TXT"), folder + "/newdir/x.TXT") << c.what;
        c.change(folder);
        EXPECT_EQ(ResolvePath(folder + "/" + c.lookUp).mid(folder.size()).toStdString(),
                  std::string("/") + c.expected)
            << c.what;
    }
}

// A folder that changes again right after it was listed: on a kernel that stamps changes with a coarse clock,
// the second change falls in the same tick and leaves the folder's times as the first one set them.
TEST(FsPath, SeesASecondChangeInTheSameClockTick)
{
    QTemporaryDir tmp;
    const QString folder = tmp.path() + "/Work";
    QDir().mkpath(folder);
    makeEmptyFile(folder + "/Title.MDB");
    SetFileTimeGrainForTests(10'000'000);
    letFoldersSettle();
    EXPECT_EQ(ResolvePath(folder + "/title.mdb").toStdString(), (folder + "/Title.MDB").toStdString());
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("File%1.Ini").arg(i);
        makeEmptyFile(folder + "/" + name);
        EXPECT_EQ(ResolvePath(folder + "/" + name.toLower()).toStdString(), (folder + "/" + name).toStdString());
        EXPECT_TRUE(QFile::remove(folder + "/" + name));
        EXPECT_EQ(ResolvePath(folder + "/" + name.toLower()).toStdString(),
                  (folder + "/" + name.toLower()).toStdString());
    }
    SetFileTimeGrainForTests(1);
}
