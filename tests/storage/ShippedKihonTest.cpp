#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/KihonTemplates.h"
#include "storage/StatusSink.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// Counts the meter's steps: the routines move it once per file, writing out the pack moves it once.
struct Meter : StatusSink {
    int steps = 0;
    void DispMsg(const QString &) override {}
    void DispProgress(int, int) override { ++steps; }
};

// Every file and folder of a tree, by relative path, with its bytes and mode.
QMap<QString, QByteArray> contents(const QString &root) {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString key = QDir(root).relativeFilePath(file);
        QByteArray value = QByteArray::number(int(it.fileInfo().permissions()), 16) + ':';
        if (it.fileInfo().isFile()) {
            QFile f(file);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            value += f.readAll();
        }
        out.insert(key, value);
    }
    return out;
}

class ShippedKihon : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The list the build packed the tree with, as a file of this folder's own (one case changes it).
        QFile shipped(QStringLiteral(DOZA_RESOURCES_DIR "/PublicData/municipalities.tsv"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QDir().mkpath(path("PublicData"));
        QFile::remove(path("PublicData/municipalities.tsv"));
        QFile list(path("PublicData/municipalities.tsv"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(shipped.readAll());
    }
    void TearDown() override {
        SetShippedKihon({});
        TestEnv::TearDown();
    }
    // Builds the tree under `folder` of the program folder, with or without the carried pack.
    QMap<QString, QByteArray> build(const QString &folder, bool withPack, int *steps = nullptr) {
        SetShippedKihon(withPack ? ShippedKihonPack() : QByteArrayView());
        Meter meter;
        EXPECT_TRUE(BuildKihonTemplates(path(folder), &meter));
        if (steps)
            *steps = meter.steps;
        EXPECT_FALSE(QDir(path(folder + "/Kihon.new")).exists());
        return contents(path(folder + "/Kihon"));
    }
};

} // namespace

// The pack replaces the routines only if it writes, byte for byte, the files they make.
TEST_F(ShippedKihon, WritesTheTreeTheRoutinesMake) {
    ASSERT_FALSE(ShippedKihonPack().isEmpty());
    int packSteps = 0, routineSteps = 0;
    const QMap<QString, QByteArray> made = build("routines", false, &routineSteps);
    const QMap<QString, QByteArray> written = build("pack", true, &packSteps);
    EXPECT_EQ(packSteps, 2) << "the pack was not used";
    EXPECT_GT(routineSteps, 400);
    ASSERT_GT(made.size(), 480);
    EXPECT_EQ(written.keys(), made.keys());
    for (auto it = made.cbegin(); it != made.cend(); ++it)
        EXPECT_TRUE(written.value(it.key()) == it.value()) << it.key().toStdString();
    // A second call keeps the tree there.
    EXPECT_TRUE(BuildKihonTemplates(path("pack")));
}

// A program whose municipality list differs from the pack's gets masters filled from its own list; a pack
// that is cut short or not a pack at all leaves the routines to make the tree.
TEST_F(ShippedKihon, OtherInputsOrABrokenPackLeaveTheTreeToTheRoutines) {
    const QByteArray pack = ShippedKihonPack().toByteArray();
    // The index's lists claim four thousand million entries each.
    const qsizetype magic = qsizetype(qstrlen("DOZAKIHONPACK1\n"));
    const qsizetype keyEnd = magic + 8 + 4 + qsizetype(qFromBigEndian<quint32>(pack.constData() + magic + 8));
    const QByteArray hugeCounts = pack.left(keyEnd) + QByteArray(64, '\xff') + pack.mid(keyEnd + 64);
    const struct {
        const char *what;
        QByteArray pack;
        bool ownList;
    } cases[] = {
        {"a pack cut short", pack.left(pack.size() / 2), false},
        {"a pack whose index counts are damaged", hugeCounts, false},
        {"no pack", QByteArray("not a pack"), false},
        {"another municipality list", pack, true}, // last: the list stays changed
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QStringLiteral("case%1").arg(++n);
        if (c.ownList) {
            QFile list(path("PublicData/municipalities.tsv"));
            ASSERT_TRUE(list.open(QIODevice::Append));
            list.write("13999\t試験区\tしけんく\n");
        }
        SetShippedKihon(c.pack);
        Meter meter;
        ASSERT_TRUE(BuildKihonTemplates(path(folder), &meter));
        EXPECT_GT(meter.steps, 400);
        Database db = Database::OpenDatabase(path(folder + "/Kihon/Mst/MST_003_13.MDB"));
        Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM マスタ WHERE 内容 = '試験区'");
        EXPECT_EQ(rs.Value(0).toInt(), c.ownList ? 1 : 0);
        rs.Close();
        db.Close();
    }
}

// The list's hash is kept between builds while the file stays as it was: a list rewritten to the same size
// (its time moved on) is another list, and the pack is no longer taken for it.
TEST_F(ShippedKihon, AListRewrittenToTheSameSizeIsReadAgain) {
    int steps = 0;
    build("before", true, &steps);
    ASSERT_EQ(steps, 2) << "the pack was not used";
    QFile list(path("PublicData/municipalities.tsv"));
    ASSERT_TRUE(list.open(QIODevice::ReadWrite));
    const QByteArray bytes = list.readAll();
    QByteArray changed = bytes;
    changed[changed.indexOf('\n') - 1] = changed[changed.indexOf('\n') - 1] == '9' ? '8' : '9'; // the heading line
    ASSERT_TRUE(list.seek(0));
    ASSERT_EQ(list.write(changed), bytes.size());
    ASSERT_TRUE(list.setFileTime(list.fileTime(QFileDevice::FileModificationTime).addSecs(10),
                                 QFileDevice::FileModificationTime));
    list.close();
    build("after", true, &steps);
    EXPECT_GT(steps, 400) << "the pack was taken for another list";
}
