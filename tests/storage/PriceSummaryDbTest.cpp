/*
 * Checks the summary database that CreateDb_SI_00 makes: its layout and stamp, its unique lot key,
 * and its refusal to replace a file. SetUp creates the file anew for each test, so the tests start
 * from an empty summary and the last one can provoke the refusal by creating the same file again.
 */
#include <QDir>

#include "storage/CreatedLayoutCheck.h"
#include "storage/PriceSummaryDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace {

// m_db is the object that SetUp passed to the creator. It stays a member so that the first test
// can check that it came back closed; the other tests open their own connection.
class PriceSummaryDb : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        // Made before the creation, since the file goes into this folder; 0012 corresponds to the
        // number 12 passed below.
        QDir().mkpath(work());
        CreateDb_SI_00(12, file(), m_db);
    }
    QString work() const { return folders().gszDataPath + QStringLiteral("/0012"); }
    QString file() const { return work() + QStringLiteral("/SI_00.MDB"); }
    Database m_db;
};

} // namespace

TEST_F(PriceSummaryDb, EmptySummaryWithTheLotKeyAndTheProgramStamp) {
    EXPECT_FALSE(m_db.IsOpen());
    const QString t = QStringLiteral("主テーブル");
    const QVariant none, zero(0.0);
    // In order: the table, its field count, sampled fields with type, size, default and empty-text
    // rule, the unique primary index, and pairs of half-width and full-width spellings of one
    // field with a value to try.
    ExpectLayout(file(), {{t},
                          {16},
                          {{t, QStringLiteral("市区町村№"), DbType::Double, 0, zero, false},
                           {t, QStringLiteral("標準宅地番号"), DbType::Text, 255, none, true},
                           {t, QStringLiteral("標準宅地番号２"), DbType::Double, 0, zero, false},
                           {t, QStringLiteral("比準価格"), DbType::Double, 0, zero, false},
                           {t, QStringLiteral("地域格差"), DbType::Double, 0, zero, false},
                           {t, QStringLiteral("採用比準表名"), DbType::Text, 255, none, true}},
                          {{t, QStringLiteral("IDX1"),
                            Split("市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２"), true, true}},
                          {{t, QStringLiteral("標準宅地番号1"), QStringLiteral("標準宅地番号１"), QVariant(4.0)},
                           {t, QStringLiteral("標準宅地番号2"), QStringLiteral("標準宅地番号２"), QVariant(5.0)}}});
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_00.MDB")), ProgramVersionStamp());
    EXPECT_EQ(ReadSchemaStamp(folders().gszDataPath, QStringLiteral("SI_00.MDB")), QString());
}

TEST_F(PriceSummaryDb, LotsDifferingOnlyInTheLastKeyPartAreDistinctButALotIsHeldOnce) {
    Database db = Database::OpenDatabase(file());
    const QString insert = QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, "
                                          "標準宅地番号2, 鑑定価格) VALUES (?, ?, ?, ?, ?, ?)");
    db.Execute(insert, {1.0, QStringLiteral("中央区"), QStringLiteral("住"), 3.0, 0.0, 100000.0});
    // Differs from the row above in the last key part, 1 instead of 0, and so counts as another
    // lot.
    db.Execute(insert, {1.0, QStringLiteral("中央区"), QStringLiteral("住"), 3.0, 1.0, 120000.0});
    try {
        // All five key parts equal those of the second row. The new price does not help, because
        // it is not part of the key.
        db.Execute(insert, {1.0, QStringLiteral("中央区"), QStringLiteral("住"), 3.0, 1.0, 130000.0});
        ADD_FAILURE() << "a lot was added twice";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.SetIndex(QStringLiteral("IDX1"));
    // The last key part, 1, selects the second row. Reading 120000 rather than 130000 also shows
    // that the refused insert did not change the stored price.
    rs.Seek(QStringLiteral("="), 1.0, QStringLiteral("中央区"), QStringLiteral("住"), 3.0, 1.0);
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("鑑定価格")).toDouble(), 120000.0);
    EXPECT_EQ(rs.RecordCount(), 2);
    db.Close();
}

TEST_F(PriceSummaryDb, AnExistingSummaryIsNotReplaced) {
    Database db;
    try {
        // SetUp has already created this file, so the call must fail with DatabaseExists and leave
        // db closed.
        CreateDb_SI_00(12, file(), db);
        ADD_FAILURE() << "created over an existing file";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DatabaseExists);
    }
    EXPECT_FALSE(db.IsOpen());
}
