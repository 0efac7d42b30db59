#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/fs/UnsyncedTree.h"
#include "platform/ini/PrivateProfile.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class UnsyncedTreeTest : public test::TestEnv {
protected:
    // The engine's flush setting and journal of a database made at `file` ("2 delete": every commit flushed,
    // the journal a file beside it; "0 memory": neither).
    static QByteArray flushSettingOfNew(const QString &file) {
        Database db = Database::CreateDatabase(file);
        QByteArray value;
        for (const char *pragma : {"PRAGMA synchronous", "PRAGMA journal_mode"}) {
            sqlite3_stmt *s = nullptr;
            if (sqlite3_prepare_v2(db.core()->db, pragma, -1, &s, nullptr) == SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW)
                value += (value.isEmpty() ? "" : " ") + QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            sqlite3_finalize(s);
        }
        db.Close();
        return value;
    }
};

// Only the files of the tree being built skip their flushes, and only while it is built; what they hold is the
// same either way.
TEST_F(UnsyncedTreeTest, OnlyFilesOfTheTreeSkipTheirFlushesWhileItIsBuilt) {
    const QString tree = path(QStringLiteral("Kihon.new")), beside = path(QStringLiteral("Kihon"));
    ASSERT_TRUE(QDir().mkpath(tree + QStringLiteral("/Mst")) && QDir().mkpath(beside));
    {
        UnsyncedTree building(tree);
        EXPECT_EQ(flushSettingOfNew(tree + QStringLiteral("/Mst/a.MDB")), "0 memory");
        EXPECT_EQ(flushSettingOfNew(beside + QStringLiteral("/a.MDB")), "2 delete"); // a name that only starts alike
        EXPECT_EQ(flushSettingOfNew(path(QStringLiteral("b.MDB"))), "2 delete");
        EXPECT_TRUE(WritesUnsynced(tree + QStringLiteral("/Mst/x.ini")));
        EXPECT_FALSE(WritesUnsynced(beside + QStringLiteral("/x.ini")));
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"),
                                              tree + QStringLiteral("/stamps.ini")));
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"),
                                              tree + QStringLiteral("/stamps.ini")));
        EXPECT_TRUE(building.sync());
    }
    EXPECT_EQ(readFile(QStringLiteral("Kihon.new/stamps.ini")), QByteArray("[S]\r\nk=2\r\n"));
    EXPECT_EQ(flushSettingOfNew(tree + QStringLiteral("/Mst/c.MDB")), "2 delete");
    EXPECT_FALSE(WritesUnsynced(tree + QStringLiteral("/Mst/x.ini")));
}

TEST_F(UnsyncedTreeTest, AnUnsyncedCopyHasTheSourcesBytesAndNeverReplacesAFile) {
    writeFile(QStringLiteral("a.MDB"), QByteArray("bytes\0of a file", 16));
    writeFile(QStringLiteral("kept.MDB"), "kept");
    EXPECT_TRUE(CopyFileUnsynced(path(QStringLiteral("a.MDB")), path(QStringLiteral("b.MDB"))));
    EXPECT_EQ(readFile(QStringLiteral("b.MDB")), QByteArray("bytes\0of a file", 16));
    EXPECT_FALSE(CopyFileUnsynced(path(QStringLiteral("a.MDB")), path(QStringLiteral("kept.MDB"))));
    EXPECT_EQ(readFile(QStringLiteral("kept.MDB")), "kept");
    EXPECT_FALSE(CopyFileUnsynced(path(QStringLiteral("none.MDB")), path(QStringLiteral("c.MDB"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("c.MDB"))));
}

} // namespace
} // namespace doza
