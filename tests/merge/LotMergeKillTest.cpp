#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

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

} // namespace
} // namespace doza
