#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>
#include <random>

#include "handover/report_text/ReportImportKill.h"
#include "support/TestEnv.h"
#include "tools/LotSaveKillHarness.h"

namespace doza {
namespace report_import_kill_test {

using namespace importkill;

class ReportImportKillTest : public test::TestEnv {
protected:
    // Runs the child on a new data folder; true when it ran to its end before `killAfterMs`.
    bool runChild(const QString &data, const char *stopAt, int killAfterMs = 60000) {
        MakeOldWorkFile(data);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral(DOZA_REPORT_IMPORT_CHILD), {data, QLatin1String(stopAt)});
        if (!child.waitForFinished(killAfterMs)) {
            child.kill();
            child.waitForFinished(60000);
        }
        UseDataFolder(data);
        return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    }
    QStringList states() {
        QStringList out;
        for (int i = 0; i < kLots; ++i)
            out << LotState(i);
        return out;
    }
};

// Killed inside the first lot's commit: before the commit point the lot is wholly old, after it wholly new.
TEST_F(ReportImportKillTest, AnImportKilledInALotsCommitLeavesItAllOldOrAllNew) {
    const struct {
        const char *stopAt;
        const char *first;
        const char *title;
    } cases[] = {{"file1", "旧", "旧"}, {"record", "新", "新A"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stopAt);
        const QString data = path(QStringLiteral("DATA_") + QLatin1String(c.stopAt));
        EXPECT_FALSE(runChild(data, c.stopAt));
        EXPECT_EQ(states(), (QStringList{QString::fromUtf8(c.first), QStringLiteral("旧"), QStringLiteral("旧")}));
        EXPECT_EQ(TitleName(), QString::fromUtf8(c.title));
        EXPECT_TRUE(killtest::UnitLeftovers(LotWorkFolder(), "-dozacommit").isEmpty());
    }
}

// Killed at moments spread over a whole import, every lot is wholly old or wholly new, the new ones the first in
// the file's order, and the title page holds the last new lot's appraiser.
TEST_F(ReportImportKillTest, KilledAtAnyMomentEveryLotIsAllOldOrAllNew) {
    QElapsedTimer whole;
    whole.start();
    ASSERT_TRUE(runChild(path(QStringLiteral("REF")), "none"));
    const int span = int(whole.elapsed()) + 20;
    ASSERT_EQ(states(), QStringList(kLots, QStringLiteral("新")));
    std::mt19937 moments(20261230);
    int killed = 0;
    for (int run = 0; run < 10; ++run) {
        const int at = std::uniform_int_distribution<int>(0, span)(moments);
        SCOPED_TRACE(at);
        killed += runChild(path(QStringLiteral("RUN_%1").arg(run)), "none", at) ? 0 : 1;
        const QStringList now = states();
        const int fresh = int(now.count(QStringLiteral("新")));
        EXPECT_EQ(now, QStringList(fresh, QStringLiteral("新")) + QStringList(kLots - fresh, QStringLiteral("旧")));
        EXPECT_EQ(TitleName(), fresh == 0 ? QStringLiteral("旧") : QStringLiteral("新") + Lot(fresh - 1).lotNo);
        EXPECT_TRUE(killtest::UnitLeftovers(LotWorkFolder(), "-dozacommit").isEmpty());
    }
    EXPECT_GT(killed, 0);
}

} // namespace report_import_kill_test
} // namespace doza
