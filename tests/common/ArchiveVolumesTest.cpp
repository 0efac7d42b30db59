#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <vector>

#include "common/ArchiveVolumes.h"
#include "platform/fs/FsError.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class ArchiveVolumes : public test::TestEnv {
protected:
    // Bytes that differ from block to block, so a lost or repeated block shows in the joined volumes.
    static QByteArray pattern(qint64 length) {
        QByteArray bytes(length, '\0');
        for (qint64 i = 0; i < length; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 10000) % 251);
        return bytes;
    }
    QStringList names(const QString &folder) const {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // Blocks the desktop trash: its data folder cannot be made.
    void blockTrash() const { ASSERT_TRUE(QFile(homeFolder() + "/.local").open(QIODevice::WriteOnly)); }
};

const QString kTrashQuestion = QString::fromUtf8("をごみ箱に移せません。");

} // namespace

TEST_F(ArchiveVolumes, SplitStatusesWriteNothing) {
    writeFile("src/ABC.ZIP", pattern(25000));
    QDir().mkpath(path("out"));
    struct Case {
        const char *source;
        const char *folder;
        int mode;
        double size;
        int status;
        int count; // -9: left as it was
    };
    const Case cases[] = {
        {"src/NONE.ZIP", "out", 1, 0, kSplitSourceMissing, -9},
        {"src", "out", 1, 0, kSplitSourceMissing, -9}, // a folder is no source
        {"src/ABC.ZIP", "none", 1, 0, kSplitFolderMissing, -9},
        {"src/ABC.ZIP", "src/ABC.ZIP", 1, 0, kSplitFolderMissing, -9},
        {"src/ABC.ZIP", "out", 2, 0, kSplitNoSize, -9},
        {"src/ABC.ZIP", "out", 2, -10000, kSplitNoSize, -9},
        {"src/ABC.ZIP", "out", 2, 25000.5, kSplitSizeTooLarge, 1},
        {"src/ABC.ZIP", "out", 2, 1e9, kSplitSizeTooLarge, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 → %2 mode %3 size %4").arg(c.source, c.folder).arg(c.mode).arg(c.size).toStdString());
        double size = c.size;
        int count = -9;
        EXPECT_EQ(SplitVolumes(path(c.source), path(c.folder), c.mode, size, count), c.status);
        EXPECT_EQ(count, c.count);
        EXPECT_TRUE(names("out").isEmpty());
    }
}

TEST_F(ArchiveVolumes, SplitCutsWholeBlocksAndJoinsBackToTheSource) {
    struct Case {
        qint64 length;
        int mode;
        double size;
        double sizeAfter;
        std::vector<qint64> volumes;
    };
    const Case cases[] = {
        {25000, 1, 0, 12500, {20000, 5000}},
        {25000, 0, 777, 12500, {20000, 5000}}, // mode 0 is mode 1 and ignores the size given
        {25001, 1, 0, 12500.5, {20000, 5001}},
        {5000, 1, 0, 2500, {5000}},
        {0, 1, 0, 0, {0}}, // an empty file still gives its volume "000"
        {25000, 2, 10000, 10000, {10000, 10000, 5000}},
        {30000, 2, 10000, 10000, {10000, 10000, 10000}},
        {25000, 2, 15000, 15000, {20000, 5000}},
        {25000, 2, 10000.5, 10000.5, {20000, 5000}},
        {25000, 2, 25000, 25000, {25000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("length %1 mode %2 size %3").arg(c.length).arg(c.mode).arg(c.size).toStdString());
        QDir(path("out")).removeRecursively();
        QDir().mkpath(path("out"));
        const QByteArray data = pattern(c.length);
        writeFile("src/ABC.TXT.ZIP", data);
        MsgBoxResponder none;

        double size = c.size;
        int count = 0;
        // Windows separators and a folder without its trailing one.
        ASSERT_EQ(SplitVolumes(path("src") + "\\ABC.TXT.ZIP", path("out"), c.mode, size, count), kSplitDone);
        EXPECT_EQ(size, c.sizeAfter);
        EXPECT_EQ(count, static_cast<int>(c.volumes.size()));

        QStringList expectedNames;
        QByteArray joined;
        for (size_t i = 0; i < c.volumes.size(); ++i) {
            const QString name = QString("ABC.%1").arg(i, 3, 10, QLatin1Char('0'));
            expectedNames << name;
            const QByteArray volume = readFile("out/" + name);
            EXPECT_EQ(volume.size(), c.volumes[i]) << name.toStdString();
            if (i + 1 < c.volumes.size()) {
                EXPECT_EQ(volume.size() % kVolumeBlockBytes, 0);
                EXPECT_GE(static_cast<double>(volume.size()), size);
            }
            joined += volume;
        }
        EXPECT_EQ(names("out"), expectedNames);
        EXPECT_TRUE(joined == data);
        EXPECT_EQ(readFile("src/ABC.TXT.ZIP"), data);
    }
}

TEST_F(ArchiveVolumes, SplitReplacesOldVolumesThroughTheTrash) {
    writeFile("src/Backup.zip", pattern(25000));
    writeFile("out/backup.000", "old first"); // the same name in another letter case
    writeFile("out/Backup.001", "old second");
    writeFile("out/Other.000", "not ours");
    MsgBoxResponder none;

    double size = 0;
    int count = 0;
    ASSERT_EQ(SplitVolumes(path("src/Backup.zip"), path("out") + "/", 1, size, count), kSplitDone);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(names("out"), (QStringList{"Backup.000", "Backup.001", "Other.000"}));
    EXPECT_EQ(readFile("out/Backup.000") + readFile("out/Backup.001"), pattern(25000));
    EXPECT_EQ(trashedNames(), (QStringList{"Backup.001", "backup.000"}));
    EXPECT_EQ(readFile("out/Other.000"), "not ours");
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(ArchiveVolumes, SplitNeverOverwritesTheSourceOrAVolumeTheUserKept) {
    // A source that carries a volume's name would be thrown away by its own first volume.
    writeFile("out/DATA.000", pattern(25000));
    double size = 0;
    int count = 0;
    EXPECT_THROW(SplitVolumes(path("out/DATA.000"), path("out"), 1, size, count), FsError);
    EXPECT_EQ(readFile("out/DATA.000"), pattern(25000));
    EXPECT_TRUE(trashedNames().isEmpty());

    // The trash cannot take the old volume and the user keeps it.
    blockTrash();
    writeFile("src/DATA.ZIP", pattern(25000));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, kTrashQuestion);
    EXPECT_THROW(SplitVolumes(path("src/DATA.ZIP"), path("out"), 1, size, count), FsError);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(readFile("out/DATA.000"), pattern(25000));
    EXPECT_EQ(names("out"), QStringList{"DATA.000"});
}

TEST_F(ArchiveVolumes, PrepareWorkFolderEmptiesOrMakesIt) {
    MsgBoxResponder none;
    // The program folder's "TMP" by default, made when missing.
    ASSERT_FALSE(QFileInfo::exists(path("TMP")));
    EXPECT_TRUE(PrepareWorkFolder());
    EXPECT_TRUE(QFileInfo(path("TMP")).isDir());

    // Everything in it, subfolders and hidden files included, goes to the trash; the folder stays.
    writeFile("TMP/a.csv", "a");
    writeFile("TMP/NOEXT", "n");
    writeFile("TMP/.hidden", "h");
    writeFile("TMP/sub/b.txt", "b");
    EXPECT_TRUE(PrepareWorkFolder(QString()));
    EXPECT_TRUE(QFileInfo(path("TMP")).isDir());
    EXPECT_TRUE(names("TMP").isEmpty());
    EXPECT_EQ(trashedNames(), (QStringList{".hidden", "NOEXT", "a.csv", "sub"}));

    // An empty folder is ready as it is; a missing one is made with its parents.
    EXPECT_TRUE(PrepareWorkFolder(path("TMP")));
    EXPECT_TRUE(PrepareWorkFolder(path("work") + "\\deep\\stage"));
    EXPECT_TRUE(QFileInfo(path("work/deep/stage")).isDir());
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(ArchiveVolumes, PrepareWorkFolderFailures) {
    // A folder that cannot be made: its parent is a file.
    writeFile("blocker", "x");
    const QString folder = path("blocker") + "/stage";
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_FALSE(PrepareWorkFolder(folder));
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, QString::fromUtf8("作業フォルダ[") + folder +
                                               QString::fromUtf8("]が作成できないので作業を続行できません。"));
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKOnly | vbCritical);
    }
    // A file of the folder's name is no folder.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QString::fromUtf8("作業フォルダ["));
        EXPECT_FALSE(PrepareWorkFolder(path("blocker")));
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Old content the user keeps when the trash cannot take it: the folder is not ready.
    writeFile("stage/old.csv", "old");
    blockTrash();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, kTrashQuestion);
        EXPECT_FALSE(PrepareWorkFolder(path("stage")));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(readFile("stage/old.csv"), "old");
}
