#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

#include "common/CaseDbLocation.h"
#include "common/Paths.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsError.h"
#include "common/IniFiles.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using TextFn = QString (*)(const QString &);

struct TextCase {
    TextFn fn;
    const char *name;
    const char *in;
    const char *out;
};

} // namespace

TEST(Paths, PathTexts) {
    const TextCase cases[] = {
        {AddBackslash, "AddBackslash", "", ""},
        {AddBackslash, "AddBackslash", "C:\\DATA", "C:\\DATA/"},
        {AddBackslash, "AddBackslash", "C:\\DATA\\", "C:\\DATA\\"},
        {AddBackslash, "AddBackslash", "/data/", "/data/"},
        {AddBackslash, "AddBackslash", "C:\\DATA\\  ", "C:\\DATA\\  "},
        {AddBackslash, "AddBackslash", "/data  ", "/data  /"},
        {AddPathSep, "AddPathSep", "", "/"},
        {AddPathSep, "AddPathSep", "/data", "/data/"},
        {AddPathSep, "AddPathSep", "/data/ ", "/data/ /"},
        {AddPathSep, "AddPathSep", "C:\\", "C:\\"},
        {PathParentPart, "PathParentPart", "C:\\A\\B.txt", "C:\\A"},
        {PathParentPart, "PathParentPart", "C:\\A\\", "C:\\A"},
        {PathParentPart, "PathParentPart", "C:\\", "C:"},
        {PathParentPart, "PathParentPart", "ABC.TXT", ""},
        {PathParentPart, "PathParentPart", "\\ABC", ""},
        {PathParentPart, "PathParentPart", "/home/a/b.txt", "/home/a"},
        {PathParentPart, "PathParentPart", "/home", ""},
        {PathNamePart, "PathNamePart", "C:\\A\\B.txt", "B.txt"},
        {PathNamePart, "PathNamePart", "C:\\A\\", ""},
        {PathNamePart, "PathNamePart", "ABC.TXT", "ABC.TXT"},
        {PathNamePart, "PathNamePart", "/a\\b/c.mdb", "c.mdb"},
        {PathFolderPart, "PathFolderPart", "C:\\A\\B.txt", "C:\\A\\"},
        {PathFolderPart, "PathFolderPart", "/a/b.txt", "/a/"},
        {PathFolderPart, "PathFolderPart", "B.txt", ""},
        {PathFolderPart2, "PathFolderPart2", "C:\\A\\B.txt", "C:\\A\\"},
        {PathFileName, "PathFileName", "C:\\A\\B.txt", "B.txt"},
        {PathFileName, "PathFileName", "ABC.TXT", ""},
        {PathFileName, "PathFileName", "/a/b.txt", "b.txt"},
        {GetFileExtension, "GetFileExtension", "A.B\\C", "B\\C"},
        {GetFileExtension, "GetFileExtension", "C.TXT", "TXT"},
        {GetFileExtension, "GetFileExtension", "README", ""},
        {GetExtension, "GetExtension", "README", ""},
        {GetExtension, "GetExtension", "A\\README", ""},
        {GetExtension, "GetExtension", "A.B\\C.TXT", "TXT"},
        {GetExtension, "GetExtension", "a.b/c", ""},
        {GetExtension, "GetExtension", "a.tar.gz", "gz"},
        {RemoveExtension, "RemoveExtension", "NAME", "NAME"},
        {RemoveExtension, "RemoveExtension", "NAME.", "NAME"},
        {RemoveExtension, "RemoveExtension", "C:\\A.B\\C", "C:\\A"},
        {RemoveExtension, "RemoveExtension", "/w/A.PNG", "/w/A"},
        {RemoveExtension2, "RemoveExtension2", "x.y.z", "x.y"},
        {RemoveExtension3, "RemoveExtension3", "x.y.z", "x.y"},
        {RemoveExtension4, "RemoveExtension4", "x.y.z", "x.y"},
        {DriveRoot, "DriveRoot", "e", "E:\\"},
        {DriveRoot, "DriveRoot", "d:\\data", "d:\\"},
        {DriveRoot, "DriveRoot", "C:", ""},
        {DriveRoot, "DriveRoot", "\\\\SERVER\\SHARE", ""},
        {DriveRoot, "DriveRoot", "", ""},
        {DriveRoot, "DriveRoot", "data\\x", ""},
        {DriveRoot, "DriveRoot", "/home/user/data", "/"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(c.fn(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.name << "(" << c.in << ")";

    EXPECT_TRUE(HasExtension("C:\\A\\B.txt"));
    EXPECT_FALSE(HasExtension("C:\\A.B\\C"));
    EXPECT_FALSE(HasExtension("/a.b/c"));
    EXPECT_TRUE(HasExtension("NAME."));

    EXPECT_EQ(AnsiByteLength(""), 0);
    EXPECT_EQ(AnsiByteLength(QStringLiteral("ｱｲ漢字ab")), 8);
    EXPECT_EQ(AnsiByteLength(QString(20000, QChar(0x6F22))), 32767); // held at the 16-bit limit
}

class PathsFs : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root() const { return tmp.path(); }
    QString at(const QString &rel) const { return tmp.path() + "/" + rel; }
};

TEST_F(PathsFs, ExistenceTestsIgnoreLetterCase) {
    writeBytes(at("Data/0001/SI_T01.MDB"), "x");
    writeBytes(at("Data/.hidden.ini"), "x");

    EXPECT_TRUE(FileExists(at("data/0001/si_t01.mdb")));
    EXPECT_TRUE(FileExists(root() + "\\DATA\\0001\\SI_T01.mdb"));
    EXPECT_TRUE(FileExists(at("Data/.HIDDEN.ini")));
    EXPECT_FALSE(FileExists(at("Data")));
    EXPECT_FALSE(FileExists(at("Data/0001/*.MDB")));
    EXPECT_FALSE(FileExists(at("Data/none.mdb")));
    EXPECT_FALSE(FileExists(QString()));

    EXPECT_TRUE(FolderExists(at("DATA/0001")));
    EXPECT_TRUE(IsDirectory(root() + "\\data\\"));
    EXPECT_TRUE(FolderExists("/"));
    EXPECT_FALSE(FolderExists(at("Data/0001/SI_T01.MDB")));
    EXPECT_FALSE(FolderExists(QString()));

    EXPECT_TRUE(IsFilePath(at("data/0001/si_t01.mdb")));
    EXPECT_FALSE(IsFilePath(at("Data")));
    EXPECT_FALSE(IsFilePath(at("missing")));
}

TEST_F(PathsFs, KillFileDeletesWildcardMatchesAndIgnoresErrors) {
    writeBytes(at("W/a.txt"), "1");
    writeBytes(at("W/B.TXT"), "2");
    writeBytes(at("W/c.csv"), "3");
    writeBytes(at("W/locked.txt"), "4");
    writeBytes(at("W/Sub/d.txt"), "5");
    ASSERT_TRUE(SetAttr(at("W/locked.txt"), vbReadOnly));

    KillFile(at("w/nothing.txt")); // missing: nothing happens
    KillFile(at("w/*.TXT"));
    EXPECT_FALSE(QFile::exists(at("W/a.txt")));
    EXPECT_FALSE(QFile::exists(at("W/B.TXT")));
    EXPECT_TRUE(QFile::exists(at("W/c.csv")));
    EXPECT_TRUE(QFile::exists(at("W/locked.txt"))); // read-only stays, as on Windows
    EXPECT_TRUE(QFile::exists(at("W/Sub/d.txt")));

    SetAttr(at("W/locked.txt"), vbNormal);
    KillFile(root() + "\\w\\*.*");
    EXPECT_TRUE(QDir(at("W")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(at("W/Sub/d.txt")));
    EXPECT_TRUE(QFileInfo(at("W/Sub")).isDir());

    writeBytes(at("W/One.mdb"), "x");
    EXPECT_TRUE(KillIfExists(at("w/one.MDB")));
    EXPECT_FALSE(QFile::exists(at("W/One.mdb")));
    EXPECT_TRUE(KillIfExists(at("W/One.mdb")));
    writeBytes(at("W/ro.mdb"), "x");
    SetAttr(at("W/ro.mdb"), vbReadOnly);
    EXPECT_FALSE(KillIfExists(at("W/ro.mdb")));
}

TEST_F(PathsFs, CopyFileSafeReplacesTargetWholly) {
    writeBytes(at("Src/Data.MDB"), QByteArray(200000, 'n'));
    writeBytes(at("Dst/data.mdb"), "old");

    // The existing target is replaced under its own spelling; no second file appears.
    EXPECT_TRUE(CopyFileSafe(at("src/data.mdb"), at("DST/DATA.MDB")));
    EXPECT_EQ(readBytes(at("Dst/data.mdb")), QByteArray(200000, 'n'));
    EXPECT_EQ(QDir(at("Dst")).entryList(QDir::Files | QDir::Hidden), QStringList{"data.mdb"});

    // A new target gets the spelling given.
    EXPECT_TRUE(CopyFileSafe(at("Src/Data.MDB"), at("Dst/New.MDB")));
    EXPECT_TRUE(QFile::exists(at("Dst/New.MDB")));

    EXPECT_FALSE(CopyFileSafe(at("Src/missing.mdb"), at("Dst/x.mdb")));
    EXPECT_FALSE(QFile::exists(at("Dst/x.mdb")));
    EXPECT_FALSE(CopyFileSafe(at("Src/Data.MDB"), at("NoFolder/x.mdb")));
    EXPECT_FALSE(CopyFileSafe(at("Src/Data.MDB"), at("Dst")));
    EXPECT_FALSE(CopyFileSafe(at("Src/Data.MDB"), QString()));

    // A read-only source gives a read-only copy; a read-only target is not overwritten.
    SetAttr(at("Src/Data.MDB"), vbReadOnly);
    EXPECT_TRUE(CopyFileSafe(at("Src/Data.MDB"), at("Dst/ro.mdb")));
    EXPECT_TRUE(GetAttr(at("Dst/ro.mdb")) & vbReadOnly);
    writeBytes(at("Src/other.mdb"), "other");
    EXPECT_FALSE(CopyFileSafe(at("Src/other.mdb"), at("Dst/ro.mdb")));
    EXPECT_EQ(readBytes(at("Dst/ro.mdb")).size(), 200000);
}

// Copies put on the medium together: each target as CopyFileSafe leaves it, a failed pair alone left out, and no
// copy left aside.
TEST_F(PathsFs, CopyFilesSafePlacesEachCopyAsCopyFileSafeDoes) {
    writeBytes(at("Src/A.MDB"), QByteArray(70000, 'a'));
    writeBytes(at("Src/b.ini"), "b");
    writeBytes(at("Src/ro.mdb"), "r");
    SetAttr(at("Src/ro.mdb"), vbReadOnly);
    writeBytes(at("Dst/a.mdb"), "old");
    writeBytes(at("Dst/locked.mdb"), "keep");
    SetAttr(at("Dst/locked.mdb"), vbReadOnly);
    writeBytes(at("Dst/.b.ini.copying"), "left by a crash");
    std::vector<qsizetype> told;
    const std::vector<bool> placed = CopyFilesSafe({{at("src/a.mdb"), at("DST/A.MDB")},
                                                    {at("Src/missing.mdb"), at("Dst/x.mdb")},
                                                    {at("Src/b.ini"), at("Dst/b.ini")},
                                                    {at("Src/b.ini"), at("Dst/locked.mdb")},
                                                    {at("Src/ro.mdb"), at("Dst/ro.mdb")},
                                                    {at("Src/b.ini"), at("NoFolder/b.ini")}},
                                                   [&](qsizetype i) { told.push_back(i); });
    EXPECT_EQ(placed, std::vector<bool>({true, false, true, false, true, false}));
    EXPECT_EQ(told, std::vector<qsizetype>({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(readBytes(at("Dst/a.mdb")), QByteArray(70000, 'a')); // under the target's own spelling
    EXPECT_EQ(readBytes(at("Dst/b.ini")), "b");
    EXPECT_EQ(readBytes(at("Dst/locked.mdb")), "keep");
    EXPECT_TRUE(GetAttr(at("Dst/ro.mdb")) & vbReadOnly);
    EXPECT_EQ(QDir(at("Dst")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"a.mdb", "b.ini", "locked.mdb", "ro.mdb"}));
}

TEST_F(PathsFs, MakeFolderTreeBothWalks) {
    QDir(root()).mkpath("Data");
    for (auto make : {MakeFolderTree, MakeFolderTree2}) {
        QDir(at("Data")).removeRecursively();
        QDir(root()).mkpath("Data");

        EXPECT_TRUE(make(at("data"))); // existing: nothing created
        EXPECT_EQ(QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Data"});
        EXPECT_TRUE(make(root() + "\\DATA\\0001\\Sub")); // existing parent found regardless of case
        EXPECT_TRUE(QFileInfo(at("Data/0001/Sub")).isDir());
        EXPECT_FALSE(QFileInfo(at("DATA")).exists());
        EXPECT_TRUE(make(at("Data/0002/"))); // a trailing separator is allowed
        EXPECT_TRUE(QFileInfo(at("Data/0002")).isDir());

        writeBytes(at("Data/file"), "x");
        EXPECT_FALSE(make(at("Data/file"))); // a file is no folder
        EXPECT_FALSE(make(at("Data/file/below")));
    }
    // Without any existing ancestor nothing is created.
    EXPECT_FALSE(MakeFolderTree("nowhere-relative/a/b"));
    EXPECT_FALSE(MakeFolderTree2("nowhere-relative/a/b"));
    EXPECT_FALSE(QFileInfo("nowhere-relative").exists());
    EXPECT_FALSE(MakeFolderTree2("\\\\SERVER\\SHARE\\x"));
}

TEST_F(PathsFs, CollectionsWalkTheirDepths) {
    writeBytes(at("R/a.mdb"), "x");
    writeBytes(at("R/B.MDB"), "x");
    writeBytes(at("R/.hid.mdb"), "x");
    writeBytes(at("R/x.txt"), "x");
    writeBytes(at("R/S1/c.mdb"), "x");
    writeBytes(at("R/S1/T/d.mdb"), "x");
    writeBytes(at("R/S1/T/U/e.mdb"), "x");
    writeBytes(at("R/.git/f.mdb"), "x");
    const QString r = at("R");

    QStringList subs;
    CollectSubfolders(r, subs, false);
    EXPECT_EQ(subs, QStringList{r + "/S1"});
    subs.clear();
    CollectSubfolders(r, subs, true);
    EXPECT_EQ(subs, QStringList({r + "/S1", r + "/S1/T"}));

    QStringList files{"kept"};
    CollectFiles(r, files, false, "*.mdb");
    EXPECT_EQ(files, QStringList({"kept", r + "/a.mdb", r + "/B.MDB"}));
    files.clear();
    CollectFiles(r, files, true, "*.mdb"); // the folder and two levels below it
    EXPECT_EQ(files, QStringList({r + "/a.mdb", r + "/B.MDB", r + "/S1/c.mdb", r + "/S1/T/d.mdb"}));
    files.clear();
    CollectFiles(r, files, false, "");
    EXPECT_EQ(files.size(), 3);

    // CountFiles: upper-case names against the Like pattern, hidden files and the whole tree included.
    EXPECT_EQ(CountFiles(r, false, "*.MDB"), 3);
    EXPECT_EQ(CountFiles(r, false, "*.mdb"), 0);
    EXPECT_EQ(CountFiles(r, false, ""), 4);
    EXPECT_EQ(CountFiles(at("r"), true, "*.MDB"), 7);
    EXPECT_EQ(CountFiles(r, true, "[A-C].MDB"), 3);
    EXPECT_EQ(CountFiles(at("missing"), true, ""), 0);
    EXPECT_EQ(CountFiles(QString(), true, ""), 0);
    EXPECT_EQ(CountFiles(at("R/a.mdb"), true, ""), 0);
}

TEST_F(PathsFs, FolderHasFilesIgnoresFoldersAndHiddenFiles) {
    QDir(root()).mkpath("E/Sub");
    writeBytes(at("E/.DS_Store"), "x");
    EXPECT_FALSE(FolderHasFiles(at("E")));
    writeBytes(at("E/Sub/inner.txt"), "x");
    EXPECT_FALSE(FolderHasFiles(at("E")));
    writeBytes(at("E/a.txt"), "x");
    EXPECT_TRUE(FolderHasFiles(at("e")));
    EXPECT_FALSE(FolderHasFiles(at("missing")));
    EXPECT_FALSE(FolderHasFiles(QString()));
}

TEST_F(PathsFs, ImageFileKindByFirstBytes) {
    struct Case {
        const char *name;
        QByteArray bytes;
        int kind;
    } cases[] = {
        {"a.bmp", QByteArray::fromHex("424d3612"), 1},
        {"two.bmp", QByteArray::fromHex("424d"), 1},
        {"a.jpg", QByteArray::fromHex("ffd8ffe000104a46"), 3},
        {"a.png", QByteArray::fromHex("89504e470d0a1a0a"), 4},
        {"a.pdf", QByteArray("%PDF-1.4"), 6},
        {"gif.jpg", QByteArray("GIF89a"), 0},
        {"short.jpg", QByteArray::fromHex("ffd8"), 0},
        {"empty.png", QByteArray(), 0},
    };
    for (const Case &c : cases) {
        writeBytes(at(c.name), c.bytes);
        EXPECT_EQ(ImageFileKind(at(QString(c.name).toUpper())), c.kind) << c.name;
    }
    EXPECT_EQ(ImageFileKind(at("missing.bmp")), 0);
    EXPECT_EQ(ImageFileKind(root()), 0);
}

TEST_F(PathsFs, ImageFileKindPassesOnAnUnreadableFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser from reading";
    writeBytes(at("a.bmp"), "BM");
    QFile::setPermissions(at("a.bmp"), QFileDevice::Permissions());
    EXPECT_THROW(ImageFileKind(at("a.bmp")), FsError);
}

class MapPicName : public doza::test::TestEnv {};

TEST_F(MapPicName, FollowsTheScannerSetting)
{
    EXPECT_EQ(MapPicFileName(1, QString(), 0, QStringLiteral("T")), QString());
    EXPECT_EQ(MapPicFileName(1, QStringLiteral("A"), 12, QStringLiteral("T")), QStringLiteral("A-12_T位.bmp"));
    EXPECT_EQ(MapPicFileName(2, QString(), 3.5, QStringLiteral("S")), QStringLiteral("-3.5_S地.bmp"));
    WriteIni(QStringLiteral("スキャナ設定"), QStringLiteral("ピクセルタイプ"), QString(), QStringLiteral("1"));
    EXPECT_EQ(MapPicFileName(3, QStringLiteral("K"), 7, QStringLiteral("Z")), QStringLiteral("K-7_Z.jpg"));
}
