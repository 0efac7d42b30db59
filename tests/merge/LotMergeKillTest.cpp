#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>
#include <random>

#include "maps/DrawingDb.h"
#include "merge/LotMerge.h"
#include "merge/LotMergeFixture.h"
#include "merge/MergeProgress.h"
#include "merge/MergeSeams.h"
#include "merge/MergeUnit.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "tools/LotSaveKillHarness.h"

namespace doza {
namespace lot_merge_kill_test {

using namespace mergetest;

class LotMergeKillTest : public test::TestEnv {};

void WriteMergePicture(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The pictures the merge brings, named by the drawing rows: a.jpg replaces the target's own, b.jpg is new there.
void AddMergePictures(const QString &data) {
    const QString s = Work(data, 1), t = Work(data, 2);
    ASSERT_TRUE(GenkyoDB_Create(s + "/GenkyoMap.mdb"));
    ASSERT_TRUE(GenkyoDB_Create(t + "/GenkyoMap.mdb"));
    for (const auto &[key, name] : {std::pair{kLotA, "a.jpg"}, {kLotB, "b.jpg"}})
        Exec(s + "/GenkyoMap.mdb",
             "INSERT INTO T_HYOTAKU (F_SIKUNO, F_SIKU, F_NUMBER1, F_NUMBER2, F_NUMBER3, F_PIC_PATH01) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             KeyAnd(key, {QString::fromLatin1(name)}));
    WriteMergePicture(s + "/a.jpg", "new a");
    WriteMergePicture(s + "/b.jpg", "new b");
    WriteMergePicture(t + "/a.jpg", "old a");
}

// The target as the opening of its work file finds it, which settles an interrupted merge before anything reads the
// folder: its rows, its pictures, its schema stamps, and every other name in the folder but the engine's journals.
std::string MergeTargetState(const QString &target) {
    MergeUnit::SettleInterrupted(target);
    QStringList state = DumpFolder(target);
    for (const QString &name :
         QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile f(target + u'/' + name);
        if ((name.endsWith(QLatin1String(".jpg")) || name == QLatin1String("Vovov.ini")) &&
            f.open(QIODevice::ReadOnly))
            state << name + u'=' + QString::fromUtf8(f.readAll());
        else if (!name.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive) &&
                 !name.endsWith(QLatin1String("-journal")))
            state << QStringLiteral("left: ") + name;
    }
    return state.join(u'\n').toStdString();
}

// The merge with pictures and a database the target lacks, stopped at each moment of its commit: after each file's
// held commit and once the pictures are placed the target is wholly old, rows, pictures and files; after the record
// wholly new; no run folder left.
TEST_F(LotMergeKillTest, AKilledMergeLeavesRowsAndPicturesOfOneMoment) {
    const auto stopAt = [&](const QString &data, const QString &moment) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral(DOZA_LOT_MERGE_CHILD), {data, moment});
        EXPECT_TRUE(child.waitForFinished(60000));
        return child.exitStatus() == QProcess::CrashExit;
    };
    const QString ref = path("REF");
    MakeFolders(ref);
    AddMergePictures(ref);
    const std::string old = MergeTargetState(Work(ref, 2));
    ASSERT_FALSE(stopAt(ref, QStringLiteral("none")));
    const std::string merged = MergeTargetState(Work(ref, 2));
    ASSERT_NE(merged.find("a.jpg=new a\nb.jpg=new b"), std::string::npos);
    ASSERT_NE(old.find("a.jpg=old a"), std::string::npos);

    QStringList moments;
    for (int n = 0; n < 12; ++n)
        moments << QStringLiteral("file%1").arg(n);
    moments << QStringLiteral("placed") << QStringLiteral("record");
    int files = 0;
    bool pastLastFile = false;
    for (const QString &moment : moments) {
        const bool isFile = moment.startsWith(QLatin1String("file"));
        if (isFile && pastLastFile)
            continue;
        SCOPED_TRACE(moment.toStdString());
        const QString data = path(QStringLiteral("DATA_") + moment);
        MakeFolders(data);
        AddMergePictures(data);
        if (!stopAt(data, moment)) {
            EXPECT_TRUE(isFile) << "the run went to its end"; // there is no such file
            pastLastFile = true;
            continue;
        }
        files += isFile;
        const QString target = Work(data, 2);
        EXPECT_EQ(MergeTargetState(target), moment == QLatin1String("record") ? merged : old);
        EXPECT_FALSE(QFileInfo::exists(target + u'/' + MergeUnit::RunFolderName()));
        EXPECT_FALSE(QFileInfo::exists(target + u'/' + MergeUnit::NewFilesFolderName()));
    }
    EXPECT_GE(files, 3);
}

// A stamp write cut short by the kill leaves the temporary of the stamp file beside it: the opening of the work
// file removes it with the merge's other leftovers, after a merge stopped before its commit point and after one
// that went to its end; a file of another name stays.
TEST_F(LotMergeKillTest, ACutStampWriteLeavesNoTemporary) {
    const QString ref = path("REF");
    MakeFolders(ref);
    AddMergePictures(ref);
    const std::string old = MergeTargetState(Work(ref, 2));
    for (const char *moment : {"placed", "none"}) {
        SCOPED_TRACE(moment);
        const QString data = path(QStringLiteral("DATA_") + QLatin1String(moment));
        MakeFolders(data);
        AddMergePictures(data);
        QProcess child;
        child.start(QStringLiteral(DOZA_LOT_MERGE_CHILD), {data, QLatin1String(moment)});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString target = Work(data, 2);
        WriteMergePicture(target + QStringLiteral("/Vovov.ini.Xq7Lb2"), "[SI_005_H.MDB]\r\nVer=2026");
        WriteMergePicture(target + QStringLiteral("/Vovov.ini.kept"), "not a temporary");
        const std::string now = MergeTargetState(target);
        EXPECT_EQ(now.find("left: Vovov.ini.Xq7Lb2"), std::string::npos) << now;
        EXPECT_NE(now.find("left: Vovov.ini.kept"), std::string::npos) << now;
        if (QLatin1String(moment) == QLatin1String("placed")) {
            std::string rest = now;
            rest.erase(rest.find("left: Vovov.ini.kept\n"), std::string("left: Vovov.ini.kept\n").size());
            EXPECT_EQ(rest, old);
        }
    }
}

// The merge killed inside its commit: before the commit point the target is wholly old, after it wholly new, once
// its work file is opened again; the register of lot C's municipality, which the target lacks, with the rest.
TEST_F(LotMergeKillTest, AKilledMergeLeavesTheTargetAllOldOrAllNew) {
    // What the merge writes when it runs to its end.
    MakeFolders(path("REF"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("3 件の標準宅地データを結合しました！"));
        LotMergeRun run;
        run.sourceRow = 1;
        run.targetRow = 2;
        run.lots = {kLotA, kLotB, kLotC};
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
        MergeUnit::SettleInterrupted(target);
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
    AddMergePictures(ref);
    const std::string old = MergeTargetState(Work(ref, 2));
    QElapsedTimer whole;
    whole.start();
    ASSERT_TRUE(runChild(ref, 60000));
    const int span = int(whole.elapsed()) + 20;
    const std::string merged = MergeTargetState(Work(ref, 2));
    ASSERT_NE(old, merged);

    std::mt19937 moments(20261230);
    int killed = 0;
    int ended[3] = {}; // wholly old, wholly new, neither
    // DOZA_MERGE_KILLS sets a longer loop, to be run on a busy machine.
    const int kills = qEnvironmentVariableIntValue("DOZA_MERGE_KILLS") > 0 ? qEnvironmentVariableIntValue("DOZA_MERGE_KILLS") : 12;
    for (int i = 0; i < kills; ++i) {
        const int at = std::uniform_int_distribution<int>(0, span)(moments);
        SCOPED_TRACE(at);
        const QString data = path(QStringLiteral("RUN_%1").arg(i));
        MakeFolders(data);
        AddMergePictures(data);
        killed += runChild(data, at) ? 0 : 1;
        const std::string now = MergeTargetState(Work(data, 2));
        ended[now == old ? 0 : now == merged ? 1 : 2] += 1;
        EXPECT_TRUE(now == old || now == merged) << "found:\n" << now << "\nold:\n" << old << "\nmerged:\n" << merged;
        EXPECT_TRUE(killtest::UnitLeftovers(Work(data, 2), "-dozacommit").isEmpty());
    }
    EXPECT_GT(killed, 0);
    RecordProperty("killed", killed);
    RecordProperty("old", ended[0]);
    RecordProperty("new", ended[1]);
}

} // namespace lot_merge_kill_test
} // namespace doza
