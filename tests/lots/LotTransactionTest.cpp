#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "common/DbOpener.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbHeldJournals.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "tools/LotSaveKillHarness.h"

using namespace doza;

namespace {

class LotTransactionTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folder = path("lots");
        QDir().mkpath(folder);
        killtest::MakeFiles(folder);
    }

    QString field(int file, const char *sql) {
        Database db = Database::OpenDatabase(killtest::FilePath(folder, file));
        const QString v = db.OpenRecordset(QString::fromUtf8(sql)).Value(0).toString();
        db.Close();
        return v;
    }

    QString folder;
};

// The way the fault was found: a process saving lots across five files, killed at random moments. After every kill
// each file passes the integrity check and every lot is wholly from one save, never older than a save reported.
TEST_F(LotTransactionTest, LotsSavedAcrossFilesSurviveKillsWhole) {
    const killtest::KillRun run = killtest::RunKills(QStringLiteral(DOZA_LOT_SAVE_CHILD), folder, 110, 20261219);
    EXPECT_TRUE(run.failure.isEmpty()) << run.failure.toStdString() << " after " << run.kills << " kills";
    EXPECT_GE(run.kills, 100);
    EXPECT_GT(run.inSave, 0) << "no kill fell inside a save";
    RecordProperty("inSave", run.inSave);
    RecordProperty("pastCommitPoint", run.pastCommitPoint);
    // The opens of the check settled every interrupted unit.
    EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozasave"), QStringList());
    EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozacommit"), QStringList());
}

// A later file's commit that fails undoes the files already committed: the save fails as a whole.
TEST_F(LotTransactionTest, AFailedCommitRollsBackTheFilesCommittedBeforeIt) {
    DbKeepOpenScope keep; // the save takes over the connection prepared here
    {
        Database second = Database::OpenDatabase(killtest::FilePath(folder, 1));
        ASSERT_EQ(sqlite3_exec(second.core()->db,
                               "CREATE TABLE p (id INTEGER PRIMARY KEY);"
                               "CREATE TABLE c (pid INTEGER REFERENCES p (id) DEFERRABLE INITIALLY DEFERRED);"
                               "PRAGMA foreign_keys = ON;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        second.Close();
    }
    {
        LotTransaction save;
        for (int i = 0; i < 2; ++i) {
            Database *db = save.Open(killtest::FilePath(folder, i));
            ASSERT_NE(db, nullptr);
            db->Execute(QStringLiteral("UPDATE 主テーブル SET 所在地番 = '文6-391' WHERE 番号 = 0"));
        }
        // Refused only at commit time, after the first file has committed.
        Database *second = save.Open(killtest::FilePath(folder, 1));
        ASSERT_EQ(sqlite3_exec(second->core()->db, "INSERT INTO c (pid) VALUES (7)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        EXPECT_THROW(save.Commit(), DbError);
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(field(i, "SELECT 所在地番 FROM 主テーブル WHERE 番号 = 0"), killtest::LotNumberText(0, 0)) << i;
    EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozasave"), QStringList());

    // The files take the next save as usual.
    {
        LotTransaction save;
        for (int i = 0; i < 2; ++i)
            save.Open(killtest::FilePath(folder, i))
                ->Execute(QStringLiteral("UPDATE 主テーブル SET 所在地番 = '文6-691' WHERE 番号 = 0"));
        EXPECT_TRUE(save.Commit());
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(field(i, "SELECT 所在地番 FROM 主テーブル WHERE 番号 = 0"), QStringLiteral("文6-691")) << i;
}

// A file saved alone: the engine lets its lock go for the commit (the journal deleted rather than cleared and
// flushed again) and holds it for good again afterwards, after a failed commit too, so that a later save of several
// files still holds its journals back on a locked file.
TEST_F(LotTransactionTest, AFileSavedAloneIsHeldExclusivelyAgainAfterItsCommit) {
    DbKeepOpenScope keep; // the saves share the connection asked about below
    const QString file = killtest::FilePath(folder, 0);
    const auto lockingMode = [&] {
        Database db = Database::OpenDatabase(file);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db.core()->db, "PRAGMA locking_mode", -1, &s, nullptr);
        const QString mode = sqlite3_step(s) == SQLITE_ROW
                                 ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)))
                                 : QString();
        sqlite3_finalize(s);
        db.Close();
        return mode;
    };
    {
        Database db = Database::OpenDatabase(file);
        ASSERT_EQ(sqlite3_exec(db.core()->db,
                               "CREATE TABLE p (id INTEGER PRIMARY KEY);"
                               "CREATE TABLE c (pid INTEGER REFERENCES p (id) DEFERRABLE INITIALLY DEFERRED);"
                               "PRAGMA foreign_keys = ON;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        db.Close();
    }
    {
        LotTransaction save;
        save.Open(file)->Execute(QStringLiteral("UPDATE 主テーブル SET 所在地番 = '文6-391' WHERE 番号 = 0"));
        EXPECT_TRUE(save.Commit());
    }
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
    EXPECT_EQ(lockingMode(), QStringLiteral("exclusive"));
    {
        LotTransaction save;
        Database *db = save.Open(file);
        db->Execute(QStringLiteral("UPDATE 主テーブル SET 所在地番 = '文6-691' WHERE 番号 = 0"));
        ASSERT_EQ(sqlite3_exec(db->core()->db, "INSERT INTO c (pid) VALUES (7)", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_THROW(save.Commit(), DbError);
    }
    EXPECT_EQ(lockingMode(), QStringLiteral("exclusive"));
    EXPECT_EQ(field(0, "SELECT 所在地番 FROM 主テーブル WHERE 番号 = 0"), QStringLiteral("文6-391"));
}

// The two sides of the commit point, stopped exactly there: killed after two of five files committed, the next open
// finds every file old; killed once the commit record is written, every file new.
TEST_F(LotTransactionTest, AKillBeforeTheCommitRecordUndoesAndAfterItCompletes) {
    const struct {
        const char *stopAt;
        long expectedRound;
    } cases[] = {{"file1", 1}, {"record", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stopAt);
        killtest::MakeFilesAgain(folder);
        QProcess p;
        p.start(QStringLiteral(DOZA_LOT_SAVE_CHILD), {folder, QStringLiteral("1"), QString::fromLatin1(c.stopAt)});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozasave").size(), c.expectedRound == 2 ? killtest::kFiles : 0);
        EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozacommit").size(), c.expectedRound == 2 ? 1 : 0);
        long round = 0;
        EXPECT_EQ(killtest::CheckFiles(folder, round), QString());
        EXPECT_EQ(round, c.expectedRound);
        EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozasave"), QStringList());
        EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozacommit"), QStringList());
    }
}

QByteArray MovedFileText(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void WriteMovedFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A picture that takes its place with a save of several files, in a process of its own stopped at a moment of the
// commit (or, with `fail`, failing there): the picture is of the same moment as the files once one of them is opened.
TEST_F(LotTransactionTest, AFileMovedWithTheSaveIsOfTheSameMomentAsItsFiles) {
    const QString stage = folder + QStringLiteral("/run"), picture = folder + QStringLiteral("/a.jpg");
    const struct {
        const char *what;
        UnitCommitStage stage;
        size_t n;
        bool fail;     // the commit fails there instead of the process being killed
        bool blockOld; // the old picture's place is taken before the next open
        const char *picture;
        long round;
    } cases[] = {
        {"moved", UnitCommitStage::FilesMoved, 0, false, false, "old", 0},
        {"file1", UnitCommitStage::FileCommitted, 1, false, false, "old", 0},
        {"record", UnitCommitStage::RecordWritten, 0, false, false, "new", 1},
        {"failed", UnitCommitStage::FileCommitted, 1, true, false, "old", 0},
        {"blocked", UnitCommitStage::FileCommitted, 1, false, true, "(none)", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        killtest::MakeFilesAgain(folder);
        QDir().mkpath(stage);
        WriteMovedFile(stage + QStringLiteral("/new1"), "new");
        WriteMovedFile(picture, "old");
        const pid_t pid = ::fork();
        if (pid == 0) {
            SetUnitCommitObserver([&c](UnitCommitStage s, size_t n) {
                if (s != c.stage || (s == UnitCommitStage::FileCommitted && n != c.n))
                    return;
                if (c.fail)
                    throw DbError::make(dberr::DiskFull);
                ::raise(SIGKILL);
            });
            int code = 0;
            try {
                LotTransaction save;
                for (int i = 0; i < killtest::kFiles; ++i)
                    for (int lot = 0; lot < killtest::kLots; ++lot)
                        save.Open(killtest::FilePath(folder, i))
                            ->Execute(
                                QStringLiteral("UPDATE 主テーブル SET 回 = 1, 所在地番 = ?, 地積 = ? WHERE 番号 = ?"),
                                {killtest::LotNumberText(1, lot), killtest::LotArea(1, lot), lot});
                save.MoveAtCommit(
                    {{{stage + QStringLiteral("/new1"), picture, stage + QStringLiteral("/old1")}}, stage, {}});
                save.Commit();
            } catch (const DbError &) {
                code = 3;
            }
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_EQ(WIFSIGNALED(status), !c.fail);
        if (c.blockOld) {
            QFile::remove(picture);
            QDir().mkpath(picture + QStringLiteral("/taken"));
        }
        MsgBoxResponder boxes;
        if (c.blockOld)
            boxes.answer(vbOK, picture);
        Database db;
        ASSERT_TRUE(DB_Open(db, killtest::FilePath(folder, 0)));
        DB_Close(db);
        EXPECT_EQ(boxes.calls().size(), c.blockOld ? 1u : 0u);
        long round = 0;
        EXPECT_EQ(killtest::CheckFiles(folder, round), QString());
        EXPECT_EQ(round, c.round);
        EXPECT_EQ(MovedFileText(picture), QByteArray(c.picture));
        // The waiting folder goes once the unit is settled, but keeps a picture that could not go back.
        EXPECT_EQ(MovedFileText(stage + QStringLiteral("/old1")),
                  c.blockOld ? QByteArray("old") : QByteArray("(none)"));
        EXPECT_EQ(QFileInfo::exists(stage), c.blockOld);
        EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozamoves"), QStringList());
        EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozasave"), QStringList());
        QDir(stage).removeRecursively();
        QDir(picture).removeRecursively();
    }
}

// Stopped between the markers and a whole journal of the moves (its file made, nothing in it yet): nothing had moved,
// and the next open leaves neither the journal nor the markers behind.
TEST_F(LotTransactionTest, AnUnfinishedJournalOfTheMovesGoesWithTheUnit) {
    const QString first = killtest::FilePath(folder, 0);
    const QString record = first + QLatin1String(kUnitRecordSuffix);
    for (const QByteArray &journal : {QByteArray(), QByteArray("T\tanother\n")}) {
        SCOPED_TRACE(journal.constData());
        WriteMovedFile(first + QLatin1String(kUnitMarkerSuffix), record.toUtf8() + "\ntoken");
        WriteMovedFile(MovesJournalOf(record), journal);
        Database db;
        ASSERT_TRUE(DB_Open(db, first));
        DB_Close(db);
        EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozamoves"), QStringList());
        EXPECT_EQ(killtest::UnitLeftovers(folder, "-dozasave"), QStringList());
        long round = -1;
        EXPECT_EQ(killtest::CheckFiles(folder, round), QString());
        EXPECT_EQ(round, 0);
    }
}

} // namespace
