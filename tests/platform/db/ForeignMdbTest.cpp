#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza::test {

namespace {

// Files the desktop database program wrote, not this program; beside this test in the source tree.
QString fixture(const char *name) {
    return QDir(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures"))
        .absoluteFilePath(QString::fromUtf8(name));
}

// Copies of the two files, damaged as files are found: cut short, or four bytes changed.
struct DamagedMdb {
    const char *name;
    qsizetype cutAt;   // 0: whole
    qsizetype patchAt; // -1: none
    const char *patch; // four bytes
    const char *source = "jet3-types.mdb";
};

const DamagedMdb kDamagedMdbs[] = {
    {"cut.mdb", 100098, -1, nullptr}, // the library allocates without end
    // The length of a record of a table's properties set to 0: the library loops for ever.
    {"props-loop-a.mdb", 0, 92180, "\0\0\0\0"},
    {"props-loop-b.mdb", 0, 118432, "\0\0\0\0"},
    {"props-crash.mdb", 0, 41972, "\xff\xff\xff\x7f"}, // ... set past the page: it crashes
    // Table1's data page (page 31). The offsets of its two rows zeroed: both read as rows of Nulls.
    {"row-offsets.mdb", 0, 63499, "\0\0\0\0"},
    // Its page type and free count zeroed, or its row count: the table reads as empty.
    {"page-header.mdb", 0, 63488, "\0\0\0\0"},
    {"row-count.mdb", 0, 63496, "\0\0\0\0"},
    // The first row's offsets of its text columns past the row: the row is left out.
    {"column-offsets.mdb", 0, 65528, "\xff\xff\xff\xff"},
    // ... and its column count: its values read as empty texts.
    {"column-count.mdb", 0, 65493, "\xff\xff\xff\xff"},
    // Cut inside a page (the table read in part), cut at a page before the catalogue's rows or in them (read
    // as no such table), cut before the table's data page (read as empty).
    {"cut-in-page.mdb", 63500, -1, nullptr},
    {"cut-catalogue.mdb", 12288, -1, nullptr},
    {"cut-catalogue-rows.mdb", 40960, -1, nullptr},
    {"cut-data.mdb", 61440, -1, nullptr},
    {"cut-catalogue-4.mdb", 24576, -1, nullptr, "jet4-password.mdb"},
    {"cut-data-4.mdb", 192512, -1, nullptr, "jet4-password.mdb"},
};

class ForeignMdbTest : public TestEnv {
protected:
    QString writeDamagedMdb(const DamagedMdb &d) const {
        QFile in(fixture(d.source));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        if (d.cutAt > 0)
            bytes.truncate(d.cutAt);
        if (d.patchAt >= 0)
            bytes.replace(d.patchAt, 4, QByteArray(d.patch, 4));
        const QString file = path(QString::fromUtf8(d.name));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
};

TEST_F(ForeignMdbTest, DamagedFilesAreRefusedWithinTheBoundsAndAGoodOneStillReads) {
    const ForeignMdbLimits previous = SetForeignMdbLimits({2000, qint64(256) << 20});
    for (const DamagedMdb &d : kDamagedMdbs) {
        SCOPED_TRACE(d.name);
        const QString file = writeDamagedMdb(d);
        for (int pass = 0; pass < 2; ++pass) { // the second time without a second wait
            MsgBoxResponder boxes;
            boxes.answer(vbOK, ForeignMdbDamagedMessage(file));
            std::vector<QVariantMap> rows{{}};
            QElapsedTimer clock;
            clock.start();
            EXPECT_FALSE(foreignMdb().ReadTable(file, "Table1", rows));
            EXPECT_LT(clock.elapsed(), pass == 0 ? 4000 : 500);
            EXPECT_TRUE(rows.empty());
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_TRUE(foreignMdb().Refused(file));
        }
    }
    // A good file beside them: every row, nothing refused.
    std::vector<QVariantMap> rows;
    ASSERT_TRUE(foreignMdb().ReadTable(fixture("jet3-types.mdb"), "Table1", rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].value("B"), QVariant(QString("hijklmnop")));
    EXPECT_EQ(rows[1].value("G"), QVariant(QDateTime(QDate(1974, 9, 21), QTime(0, 0))));
    EXPECT_FALSE(foreignMdb().Refused(fixture("jet3-types.mdb")));
    // A file mended in place is read again.
    const QString mended = writeDamagedMdb({"props-loop-a.mdb", 0, -1, nullptr});
    EXPECT_TRUE(foreignMdb().ReadTable(mended, "Table1", rows));
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_FALSE(foreignMdb().Refused(mended));
    SetForeignMdbLimits(previous);
}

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
    EXPECT_FALSE(foreignMdb().Refused(fixture("jet3-types.mdb"))); // no table is no damage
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
