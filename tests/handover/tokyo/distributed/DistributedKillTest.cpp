/*
 * Seeds five database files with old values, then lets a forked child store one point and kill
 * itself from the commit observer at a chosen stage. The parent reads one value back from each
 * file and accepts only a wholly old or wholly new set. A last pass stores the same point without
 * a kill.
 */
#include <csignal>
#include <gtest/gtest.h>

#include "handover/tokyo/distributed/DistributedFixture.h"
#include "handover/tokyo/distributed/DistributedPoints.h"
#include "platform/db/DbUnitCommit.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/OptionDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"

namespace doza::tokyodist {
namespace {

// A new appraisal point writes five files as one unit; the process is killed inside that unit's commit.
class DistributedKillTest : public DistributedTestEnv {
protected:
    // Every file holds an old value where the point writes a new one.
    void makeOldFiles(const LotKey &k) {
        Database made;
        CreateDb_SI_01(1, LotFilePath("SI_01.MDB"), made);
        test::InsertRow("SI_01.MDB", "主テーブル", {{"頁番号", 1.0}, {"市区町村コード", QStringLiteral("旧区")}});
        CreateDb_SI_10(1, LotFilePath("SI_10.MDB"), made);
        test::InsertRow("SI_10.MDB", "サブテーブル", {{"頁番号", 1.0}, {"評価員番号", QStringLiteral("7")}});
        // The 104 in these names is ward number 4 plus 100, so k has to be a lot of ward 4 for the
        // reads to find the rows.
        test::PutLotRow(TokyoRegisterFile(104),
                        [](long n, const QString &p, Database &db) { CreateDb_H(n, p, db, "SI_104_H.MDB", false); }, k,
                        {{QStringLiteral("地積"), 1.0}});
        test::PutLotRow("SI_104_M.MDB",
                        [](long n, const QString &p, Database &db) { CreateDb_M(n, p, db, "SI_104_M.MDB", false); }, k,
                        {{QStringLiteral("前回標準価格B"), 1.0}});
        CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.MDB"), made);
        test::InsertRow("SI_OPT_13.MDB", "主テーブル",
                        {{"市区町村№", k.shikuNo},
                         {"市区町村", k.shiku},
                         {"標準宅地", k.lotNo},
                         {"番号1", k.lotNo1},
                         {"番号2", k.lotNo2},
                         {"地積", 1.0}});
    }
    // "旧" or "新" when every file agrees, else the values found.
    QString state(const LotKey &k) {
        const QStringList values = {
            pageOne("SI_01.MDB", "主テーブル", "市区町村コード").toString(),
            pageOne("SI_10.MDB", "サブテーブル", "評価員番号").toString(),
            reg(k, "地積").toString(),
            QString::number(memo(k, "前回標準価格B").toDouble(), 'f', 0),
            point(k, "地積").toString(),
        };
        if (values == QStringList{"旧区", "7", "1", "1", "1"})
            return QStringLiteral("旧");
        // Column 7, "0042", is stored as 42; column 36 reaches both the register and the point
        // file; column 40 becomes the memo price.
        if (values == QStringList{"新宿区", "42", "123.45", "500000", "123.45"})
            return QStringLiteral("新");
        return values.join(u',');
    }
};

TEST_F(DistributedKillTest, APointKilledInItsCommitIsAllOldOrAllNew) {
    // The fast style forks without running the test again, so the child inherits the seeded files'
    // state and the loaded grid.
    GTEST_FLAG_SET(death_test_style, "fast");
    DistLine l;
    l.more = {{7, QStringLiteral("0042")}, {36, 123.45}, {40, 500000}};
    const LotKey k = KeyOf(l);
    // Files already committed must still come back old until the record is written; from then on
    // the unit must end new.
    const struct {
        UnitCommitStage stage;
        size_t at;
        const char *expected;
    } cases[] = {{UnitCommitStage::FileCommitted, 1, "旧"},
                 {UnitCommitStage::FileCommitted, 4, "旧"},
                 {UnitCommitStage::RecordWritten, 5, "新"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at);
        QDir(LotWorkFolder()).removeRecursively();
        QDir().mkpath(LotWorkFolder());
        makeOldFiles(k);
        load({l});
        EXPECT_EXIT(
            {
                SetUnitCommitObserver([&c](UnitCommitStage stage, size_t n) {
                    // RecordWritten ignores the count, so its 5 only labels the trace. SIGKILL
                    // cannot be caught, so no destructor gets to roll back.
                    if (stage == c.stage && (stage == UnitCommitStage::RecordWritten || n == c.at))
                        ::raise(SIGKILL);
                });
                DistributedRun run{spread};
                StoreDistributedPoint(run, 1);
                std::exit(0); // the kill did not come
            },
            testing::KilledBySignal(SIGKILL), "");
        // Opened through the layer, which settles the interrupted unit first.
        EXPECT_EQ(state(k), QString::fromUtf8(c.expected));
    }
    // Not killed: the same point stored whole.
    DistributedRun run{spread};
    // The observer was set only in the forked children, so this process commits undisturbed.
    EXPECT_TRUE(StoreDistributedPoint(run, 1));
    EXPECT_EQ(state(k), QStringLiteral("新"));
}

} // namespace
} // namespace doza::tokyodist
