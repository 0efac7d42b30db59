/*
 * Pins down how Windows file attributes and Dir listings are imitated on a Unix file system. The
 * tests build small trees in temporary folders, then ask for them with other letter case,
 * backslashes and wildcards. Attributes are derived from the entry's kind, a leading dot and the
 * write permission; listings combine a wildcard pattern with an attribute filter.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"

using namespace doza;

namespace {

// A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
void touch(const QString &path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(FileAttr, MapsUnixStateToWindowsAttributes) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    QDir(root).mkpath("Sub");
    QDir(root).mkpath(".cache");
    touch(root + "/Data.MDB");
    touch(root + "/.hidden");

    EXPECT_EQ(GetAttr(root + "/data.mdb"), vbArchive); // found regardless of case
    EXPECT_EQ(GetAttr(root + "\\SUB"), vbDirectory);
    EXPECT_EQ(GetAttr(root + "/.hidden"), vbArchive | vbHidden);
    EXPECT_EQ(GetAttr(root + "/.cache"), vbDirectory | vbHidden);
    EXPECT_EQ(GetAttr(root + "/none"), -1);
    // A pattern is not expanded here, so it counts as a missing name although Data.MDB would match
    // it.
    EXPECT_EQ(GetAttr(root + "/*.mdb"), -1);
    EXPECT_EQ(GetAttr(QString()), -1);
    // Masked because the root folder may carry further bits, such as read-only for an ordinary
    // user.
    EXPECT_EQ(GetAttr("/") & vbDirectory, vbDirectory);
}

TEST(FileAttr, ReadOnlyFollowsOwnerWritePermissionAndNormalClearsIt) {
    QTemporaryDir tmp;
    const QString file = tmp.path() + "/WindowPos.ini";
    touch(file);

    ASSERT_TRUE(SetAttr(tmp.path() + "/WINDOWPOS.INI", vbReadOnly));
    EXPECT_EQ(GetAttr(file), vbArchive | vbReadOnly);
    // Setting read-only takes the write permission from group and others too, not just from the
    // owner.
    EXPECT_FALSE(QFileInfo(file).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));

    ASSERT_TRUE(SetAttr(file, vbNormal));
    EXPECT_EQ(GetAttr(file), vbArchive);
    EXPECT_TRUE(QFileInfo(file).permissions() & QFile::WriteOwner);

    EXPECT_FALSE(SetAttr(tmp.path() + "/missing", vbNormal));
}

// "*.*" also matches names without a dot, and a closing dot asks for no extension, so "README."
// takes README but not READ.ME. The characters # and [ ] stand for themselves.
TEST(DirList, WildcardsMatchLikeWindows) {
    struct Case {
        const char *name;
        const char *pattern;
        bool match;
    } cases[] = {
        {"a.mdb", "*.MDB", true},    {"README", "*.*", true},          {"README", "*", true},
        {"a.b.c", "*.c", true},      {"SI_T01.mdb", "si_t0?.*", true}, {"SI_T1.mdb", "si_t0?.*", false},
        {"README", "READ*.*", true}, {"README", "README.", true},      {"READ.ME", "README.", false},
        {"a#b[1]", "a#b[1]", true},  {"axb1", "a#b[1]", false},        {"Log_1.txt", "log_*.TXT", true},
        {"x.txt", "*.csv", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WildcardMatch(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(DirList, ListsLikeDirWithAttributeFilter) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    QDir(root).mkpath("Work/Sub");
    QDir(root).mkpath("Work/.svn");
    touch(root + "/Work/b.txt");
    touch(root + "/Work/A.TXT");
    touch(root + "/Work/c.csv");
    touch(root + "/Work/.keep.txt");

    // The order ignores case as well: by code units "Sub" would come before "b.txt" in the
    // listings below. Dot names stay out until vbHidden is given.
    EXPECT_EQ(DirEntries(root + "/work/*.txt"), QStringList({"A.TXT", "b.txt"}));
    EXPECT_EQ(DirEntries(root + "\\WORK\\"), QStringList({"A.TXT", "b.txt", "c.csv"}));
    // vbDirectory adds folders to the files; it does not narrow the list to folders.
    EXPECT_EQ(DirEntries(root + "/Work/*", vbDirectory), QStringList({"A.TXT", "b.txt", "c.csv", "Sub"}));
    EXPECT_EQ(DirEntries(root + "/Work/*", vbDirectory | vbHidden),
              QStringList({".keep.txt", ".svn", "A.TXT", "b.txt", "c.csv", "Sub"}));
    // Without a wildcard the path names the folder itself, not its contents, and the name comes
    // back as spelled on disk.
    EXPECT_EQ(DirEntries(root + "/Work/sub", vbDirectory), QStringList({"Sub"}));
    EXPECT_TRUE(DirEntries(root + "/Work/sub").isEmpty());
    EXPECT_TRUE(DirEntries(root + "/Missing/*.*").isEmpty());
    EXPECT_TRUE(DirEntries(QString()).isEmpty());
}
