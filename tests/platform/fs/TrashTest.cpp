/*
 * Checks moving files and folders to the desktop trash in batches, side by side with Qt's own
 * QFile::moveToTrash. A TrashBatch prepares and lists the trash when it is made, ready() tells
 * whether that worked, and moves follow. The tests then read the trash's files and info folders
 * directly, to see that both ways share one numbering of clashing names and that nothing is
 * overwritten.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include "platform/fs/Trash.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class TrashBatchTest : public test::TestEnv {
protected:
    QString infoPath(const QString &trashed) const {
        return trashFolder() + QStringLiteral("/info/") + trashed + QStringLiteral(".trashinfo");
    }
    QString files(const QString &trashed) const { return trashFolder() + QStringLiteral("/files/") + trashed; }
    // The marker text keeps a file that cannot be opened apart from an empty one.
    static QByteArray bytesOf(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // The original path a .trashinfo names.
    QString originalOf(const QString &trashed) const {
        QFile f(infoPath(trashed));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // value() yields an empty array past the end, so a file with too few lines fails the
        // checks below instead of crashing.
        const QList<QByteArray> lines = f.readAll().split('\n');
        EXPECT_EQ(lines.value(0), QByteArray("[Trash Info]"));
        EXPECT_TRUE(lines.value(2).startsWith("DeletionDate=20")) << lines.value(2).constData();
        EXPECT_TRUE(lines.value(1).startsWith("Path="));
        // Drops the five characters of "Path=" and then decodes, since names such as 図面 are stored
        // percent-encoded.
        return QUrl::fromPercentEncoding(lines.value(1).mid(5));
    }
};

TEST_F(TrashBatchTest, MovesFilesWithTheirInfoAndNamesClashesAsQtDoes) {
    const QString a = U("図面/現況 図1.jpg"), b = U("控え/現況 図1.jpg"), c = U("図面/L2.bmp");
    for (const QString &f : {a, b, c})
        writeFile(f, f.toUtf8());
    // One already in the trash by Qt's own way (which needs the trash folders made): the batch must not take
    // its name.
    ASSERT_TRUE(TrashBatch().ready());
    writeFile(U("前/現況 図1.jpg"), "older");
    ASSERT_TRUE(QFile::moveToTrash(path(U("前/現況 図1.jpg"))));

    TrashBatch batch;
    ASSERT_TRUE(batch.ready());
    EXPECT_TRUE(batch.moveToTrash(path(a)));
    EXPECT_TRUE(batch.moveToTrash(path(b)));
    EXPECT_TRUE(batch.moveToTrash(path(c)));
    for (const QString &f : {a, b, c})
        EXPECT_FALSE(QFile::exists(path(f))) << f.toStdString();

    // The older file holds the plain name, so a and b get -0001 and -0002 in the order they were
    // moved. The number follows the extension: "現況 図1.jpg-0001".
    const QString name = U("現況 図1.jpg");
    EXPECT_EQ(bytesOf(files(name)), "older");
    EXPECT_EQ(originalOf(name + QStringLiteral("-0001")), path(a));
    EXPECT_EQ(originalOf(name + QStringLiteral("-0002")), path(b));
    EXPECT_EQ(originalOf(QStringLiteral("L2.bmp")), path(c));
    EXPECT_EQ(bytesOf(files(name + QStringLiteral("-0002"))), b.toUtf8());

    // Qt after the batch finds the names the batch used.
    writeFile(a, "again");
    ASSERT_TRUE(QFile::moveToTrash(path(a)));
    EXPECT_TRUE(QFile::exists(infoPath(name + QStringLiteral("-0003"))));
}

TEST_F(TrashBatchTest, ANameTakenAfterTheListingIsNotOverwritten) {
    writeFile("x/a.txt", "first");
    writeFile("y/a.txt", "second");
    TrashBatch batch; // makes and lists the empty trash
    // Qt takes "a.txt" behind the batch's back: its listing still shows the name as free, yet the
    // move must end up at "a.txt-0001".
    ASSERT_TRUE(QFile::moveToTrash(path("x/a.txt")));
    ASSERT_TRUE(batch.moveToTrash(path("y/a.txt")));
    EXPECT_EQ(bytesOf(files("a.txt")), "first");
    EXPECT_EQ(bytesOf(files("a.txt-0001")), "second");
    EXPECT_EQ(originalOf("a.txt-0001"), path("y/a.txt"));
}

TEST_F(TrashBatchTest, FoldersGoWholeAndWhatIsMissingFails) {
    writeFile("TMP/sub/one.bmp", "1");
    TrashBatch batch;
    EXPECT_TRUE(batch.moveToTrash(path("TMP/sub")));
    EXPECT_FALSE(QFileInfo::exists(path("TMP/sub")));
    // A folder is trashed under its last component, "sub", with its contents still inside.
    EXPECT_TRUE(QFile::exists(files("sub/one.bmp")));
    EXPECT_FALSE(batch.moveToTrash(path("TMP/none.bmp")));
    EXPECT_FALSE(batch.moveToTrash(QString()));
    // A failed move must not leave an info file without a trashed file to go with it.
    EXPECT_FALSE(QFile::exists(infoPath("none.bmp")));
}

TEST_F(TrashBatchTest, AnUnusableTrashMovesNothing) {
    writeFile("data-is-a-file", "");
    // No folder can be made below a regular file, so preparing the trash fails. The variable has
    // to be set before the batch is constructed, because that is when the trash is prepared.
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data-is-a-file")));
    writeFile("keep.jpg", "keep");
    TrashBatch batch;
    EXPECT_FALSE(batch.ready());
    EXPECT_FALSE(batch.moveToTrash(path("keep.jpg")));
    EXPECT_EQ(readFile("keep.jpg"), "keep");
}

} // namespace
} // namespace doza
