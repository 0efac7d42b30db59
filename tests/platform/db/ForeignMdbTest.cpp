#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>

#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "support/TestEnv.h"

namespace doza::test {

namespace {

// Files the desktop database program wrote, not this program; beside this test in the source tree.
QString fixture(const char *name) {
    return QDir(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures"))
        .absoluteFilePath(QString::fromUtf8(name));
}

class ForeignMdbTest : public TestEnv {};

TEST_F(ForeignMdbTest, EveryTypeOfAnOlderFileInThisProgramsTypes) {
    std::vector<QVariantMap> rows;
    ASSERT_TRUE(foreignMdb().ReadTable(fixture("jet3-types.mdb"), "Table1", rows));
    ASSERT_EQ(rows.size(), 2u);
    struct Expect {
        const char *field;
        QVariant first, second;
        int type;
    };
    const Expect expected[] = {
        {"A", QString("a"), QString("abcdefg"), QMetaType::QString},
        {"B", QString("b"), QString("hijklmnop"), QMetaType::QString},
        {"C", 0.0, 2.0, QMetaType::Double},
        {"D", 0.0, 222.0, QMetaType::Double},
        {"E", 0.0, 333333333.0, QMetaType::Double},
        {"F", 0.0, 444.555, QMetaType::Double},
        // The four-digit year: the library's own format would give "12/12/81".
        {"G", QDateTime(QDate(1981, 12, 12), QTime(0, 0)), QDateTime(QDate(1974, 9, 21), QTime(0, 0)),
         QMetaType::QDateTime},
        {"H", 0.0, 3.5, QMetaType::Double},
        {"I", false, true, QMetaType::Bool},
    };
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.field);
        const QVariant a = rows[0].value(e.field), b = rows[1].value(e.field);
        EXPECT_EQ(a.typeId(), e.type);
        EXPECT_EQ(b.typeId(), e.type);
        EXPECT_EQ(a, e.first);
        EXPECT_EQ(b, e.second);
    }
}

TEST_F(ForeignMdbTest, EmptyMissingAndNewerFiles) {
    std::vector<QVariantMap> rows{{}};
    EXPECT_TRUE(foreignMdb().ReadTable(fixture("jet3-types.mdb"), "Table2", rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(foreignMdb().ReadTable(fixture("jet3-types.mdb"), "NoSuchTable", rows));
    EXPECT_FALSE(foreignMdb().ReadTable(path("none.mdb"), "Table1", rows));

    // A newer file with a database password reads without it.
    ASSERT_TRUE(foreignMdb().ReadTable(fixture("jet4-password.mdb"), "Table1", rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].value("ID"), QVariant(3.0));
    EXPECT_EQ(rows[2].value("Data"), QVariant(QString("Three")));

    EXPECT_TRUE(IsAccessFile(fixture("jet3-types.mdb")));
    EXPECT_TRUE(IsAccessFile(fixture("jet4-password.mdb")));
    Database::CreateDatabase(path("own.mdb")).Close(); // this program's own format is not an Access file
    EXPECT_FALSE(IsAccessFile(path("own.mdb")));
    EXPECT_FALSE(foreignMdb().ReadTable(path("own.mdb"), "Table1", rows));
}

} // namespace

} // namespace doza::test
