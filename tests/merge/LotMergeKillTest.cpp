#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>
#include <random>

#include "merge/LotMerge.h"
#include "merge/LotMergeFixture.h"
#include "merge/MergeProgress.h"
#include "merge/MergeSeams.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "tools/LotSaveKillHarness.h"

namespace doza {
namespace {

using namespace mergetest;

class LotMergeKillTest : public test::TestEnv {};

// The merge killed inside its commit: before the commit point the target is wholly old, after it wholly new,
// once its files are opened again.
TEST_F(LotMergeKillTest, AKilledMergeLeavesTheTargetAllOldOrAllNew) {
    // What the merge writes when it runs to its end.
    MakeFolders(path("REF"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("2 件の標準宅地データを結合しました！"));
        LotMergeRun run;
        run.sourceRow = 1;
        run.targetRow = 2;
        run.lots = {kLotA, kLotB};
        Import_Data(run, MergeProgress{}, {});
    }
    const QStringList merged = DumpFolder(Work(path("REF"), 2));

    const struct {
        const char *stopAt;
        bool expectNew;
    } cases[] = {{"file1", false}, {"record", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stopAt);
        const QString data = path(QStringLiteral("DATA_") + QLatin1String(c.stopAt));
        MakeFolders(data);
        const QString target = Work(data, 2);
        const QStringList old = DumpFolder(target);
        ASSERT_NE(old, merged);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral(DOZA_LOT_MERGE_CHILD), {data, QLatin1String(c.stopAt)});
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
        if (c.expectNew)
            EXPECT_FALSE(killtest::UnitLeftovers(target, "-dozacommit").isEmpty());
        EXPECT_EQ(DumpFolder(target), c.expectNew ? merged : old);
        EXPECT_TRUE(killtest::UnitLeftovers(target, "-dozacommit").isEmpty());
    }
}

// Killed at moments spread over a whole run, the merge leaves the target wholly old or wholly new every time.
TEST_F(LotMergeKillTest, KilledAtAnyMomentTheTargetIsAllOldOrAllNew) {
    const auto runChild = [&](const QString &data, int killAfterMs) {
        QProcess child;
        child.start(QStringLiteral(DOZA_LOT_MERGE_CHILD), {data, QStringLiteral("none")});
        if (!child.waitForFinished(killAfterMs)) {
            child.kill();
            child.waitForFinished(60000);
        }
        return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    };
    // A whole run, for the moments to spread over and for the new state.
    const QString ref = path(QStringLiteral("REF"));
    MakeFolders(ref);
    const QStringList old = DumpFolder(Work(ref, 2));
    QElapsedTimer whole;
    whole.start();
    ASSERT_TRUE(runChild(ref, 60000));
    const int span = int(whole.elapsed()) + 20;
    const QStringList merged = DumpFolder(Work(ref, 2));
    ASSERT_NE(old, merged);

    std::mt19937 moments(20261230);
    int killed = 0;
    for (int i = 0; i < 12; ++i) {
        const int at = std::uniform_int_distribution<int>(0, span)(moments);
        SCOPED_TRACE(at);
        const QString data = path(QStringLiteral("RUN_%1").arg(i));
        MakeFolders(data);
        killed += runChild(data, at) ? 0 : 1;
        const QStringList now = DumpFolder(Work(data, 2)); // the open settles an interrupted unit
        EXPECT_TRUE(now == old || now == merged);
        EXPECT_TRUE(killtest::UnitLeftovers(Work(data, 2), "-dozacommit").isEmpty());
    }
    EXPECT_GT(killed, 0);
}

} // namespace
} // namespace doza
