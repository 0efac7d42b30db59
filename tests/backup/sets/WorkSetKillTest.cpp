/*
 * Checks that a work folder survives a process killed while working on it. The fixture backs up
 * two different contents of one folder as sets A and B and keeps a snapshot of each. Each test
 * starts a child process on that folder and both sets, lets it die, then runs the recovery here
 * and compares the folder with the snapshots. Either set passes; a mixture, a missing file or a
 * leftover staging folder fails.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <random>

#include "backup/sets/WorkSetBackup.h"
#include "backup/sets/WorkSetRestore.h"
#include "WorkSetFixture.h"

namespace doza {
namespace {

const QString kBase = QStringLiteral("Qv_Vovov_2027_Bk");

class WorkSetKillTest : public test::WorkSetFixture {
protected:
    void SetUp() override {
        WorkSetFixture::SetUp();
#ifndef DOZA_BACKUP_SET_CHILD
        GTEST_SKIP() << "backup_set_child is not built";
#else
        // The skip returns from SetUp, and gtest then leaves the test body out, so no child is
        // started.
        if (!QFile::exists(QStringLiteral(DOZA_BACKUP_SET_CHILD)))
            GTEST_SKIP() << "backup_set_child is not built";
#endif
        // Two sets of the same folder: different bytes, partly different names.
        std::mt19937 random(20261221);
        const auto noise = [&](int size) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (char &c : bytes)
                c = char(random() % 16); // packs, but not to nothing
            return bytes;
        };
        for (const QChar set : {QLatin1Char('A'), QLatin1Char('B')}) {
            // Without emptying the folder, onlyA.ini would also end up in the snapshot and backup
            // of set B.
            QDir(work(1)).removeRecursively();
            // Both sets use the names F0 to F5 with different bytes, so files mixed from two sets
            // match neither snapshot.
            for (int i = 0; i < 6; ++i)
                test::PutFile(work(1) + QStringLiteral("/F%1.MDB").arg(i), noise(120000 + i * 1000));
            test::PutFile(work(1) + QStringLiteral("/only%1.ini").arg(set), noise(500));
            m_sets[set == u'A' ? 0 : 1] = test::Snapshot(work(1));
            QDir().mkpath(source(set));
            ASSERT_EQ(BackupWorkSet({AddPathSep(work(1)), kBase, source(set), false, false}, {}),
                      WorkSetBackupResult::Done);
        }
        // The loop ends with B in the folder; this puts A back as the starting content.
        ASSERT_EQ(RestoreWorkSet({AddPathSep(work(1)), kBase, source(QLatin1Char('A')), true, false, true}, {}),
                  WorkSetRestoreResult::Restored);
    }
    QString source(QChar set) const { return path(QStringLiteral("USB") + set); }
    static QString AddPathSep(const QString &f) { return f + QLatin1Char('/'); }
    QStringList childArgs() const {
        return {programFolder(), work(1), source(QLatin1Char('A')), source(QLatin1Char('B'))};
    }
    // After the kill and the recovery the folder is wholly one of the two sets.
    void expectOneSet(const QString &when) {
        // Must run before the snapshot, since the kill may leave the folder half swapped.
        RecoverInterruptedRestore();
        const auto now = test::Snapshot(work(1));
        EXPECT_TRUE(now == m_sets[0] || now == m_sets[1]) << when.toStdString() << ": " << now.size() << " files";
        EXPECT_FALSE(QFileInfo::exists(work(1) + QStringLiteral(".restore"))) << when.toStdString();
    }
    QMap<QString, QByteArray> m_sets[2];
};

#ifdef DOZA_BACKUP_SET_CHILD
TEST_F(WorkSetKillTest, AKillAtEachPointOfTheSwapLeavesOneWholeSet) {
    // The folder is not reset between stages: each child starts from the set the previous recovery
    // left.
    for (const char *stage : {"staged", "journal", "aside", "inplace", "committed"}) {
        QProcess child;
        child.start(QStringLiteral(DOZA_BACKUP_SET_CHILD), childArgs() << QString::fromLatin1(stage));
        ASSERT_TRUE(child.waitForFinished(60000)) << stage;
        // A normal exit would mean the child was never killed at this stage.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << stage;
        expectOneSet(QString::fromLatin1(stage));
    }
}

TEST_F(WorkSetKillTest, KillsAtSpreadMomentsLeaveOneWholeSet) {
    std::mt19937 random(7);
    for (int run = 0; run < 16; ++run) {
        QProcess child;
        child.start(QStringLiteral(DOZA_BACKUP_SET_CHILD), childArgs());
        // Waits for the child's first output, so the delay of 0 to 59.999 ms is not spent on
        // process startup.
        ASSERT_TRUE(child.waitForReadyRead(60000));
        QThread::usleep(random() % 60000);
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        expectOneSet(QStringLiteral("run %1").arg(run));
    }
}
#endif

} // namespace
} // namespace doza
