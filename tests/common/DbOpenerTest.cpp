/*
 * Tests the opening of databases with no password, one of two known ones or an unknown one, and
 * the switching of passwords on single files and whole folders. The cases build small real
 * databases in the test folder, run a DB_ function on them, then look at the result through a
 * probe, a row count or the raw bytes of the file. The folder cases follow a work folder through
 * its cycle: the policy sets the passwords, clearing or deferred clearing makes the case databases
 * plain, and setting them again ends the cycle. Kept copies with names ending in .pw link the last
 * two steps.
 */
#include <QDir>
#include <QFile>
#include <atomic>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

#include "common/CasePasswordGate.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/db/DbKeys.h"
#include "platform/fs/FileAttr.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class DbOpenerTest : public test::TestEnv {
protected:
    // A small database with one row, carrying the given password (empty = none).
    QString makeDb(const QString &name, const QString &password = QString())
    {
        // The name may hold a subfolder, as in 0001/SI_T01.MDB; callers create that folder first.
        const QString p = path(name);
        Database db = Database::CreateDatabase(p);
        db.CreateTableDef(TableDef{QStringLiteral("表"), 0, {FieldDef::Text(QStringLiteral("名前"), 20)}, {}});
        db.Execute(QStringLiteral("INSERT INTO 表 (名前) VALUES (?)"), {QStringLiteral("行")});
        // The password goes on after the row is written, so the row has to survive the conversion.
        // The empty first argument is the old password, since the new file has none.
        if (!password.isEmpty())
            db.SetPassword(QString(), password);
        // Closed before the path is returned, because a password change is refused while another
        // Database holds the file.
        db.Close();
        return p;
    }
    // Reads the table that makeDb creates, so it also proves that the content can be read, not
    // merely that the open succeeded.
    long rowCount(Database &db) { return db.OpenRecordset(QStringLiteral("表")).RecordCount(); }
};

} // namespace

TEST_F(DbOpenerTest, ProbesAndOpensEachKnownPasswordWithoutPrompt)
{
    struct Case {
        const char *file;
        QString password;
        int code;
    } cases[] = {{"plain.mdb", QString(), dbNoPassword},
                 {"one.mdb", DbPassword1(), dbPassword1},
                 {"two.mdb", DbPassword2(), dbPassword2}};
    for (const Case &c : cases) {
        const QString p = makeDb(QString::fromLatin1(c.file), c.password);
        EXPECT_EQ(DB_CheckPassword(p), c.code) << c.file;
        Database db;
        ASSERT_TRUE(DB_Open(db, p)) << c.file;
        EXPECT_EQ(rowCount(db), 1);
        DB_Close(db);
        // Opens through the same Database object that was just closed, so DB_Close has to leave it
        // reusable.
        ASSERT_TRUE(DB_OpenReadOnly(db, p)) << c.file;
        EXPECT_TRUE(db.IsReadOnly());
        EXPECT_EQ(rowCount(db), 1);
        DB_Close(db);
    }
    // A missing file gets the same code as a plain one, so dbNoPassword does not prove that the
    // file exists.
    EXPECT_EQ(DB_CheckPassword(path("missing.mdb")), dbNoPassword);
}

TEST_F(DbOpenerTest, TheOpenItselfFindsThePasswordWithoutAProbe)
{
    struct Case {
        const char *file;
        QString password;
        long opens; // attempts of DB_Open: a file with password 2 refuses password 1 first
    } cases[] = {{"plain.mdb", QString(), 1}, {"one.mdb", DbPassword1(), 1}, {"two.mdb", DbPassword2(), 2}};
    for (const Case &c : cases) {
        const QString p = makeDb(QString::fromLatin1(c.file), c.password);
        // OpensForTests is a running total, so the test takes differences. It is read after makeDb
        // to keep the making of the file out of the count: for two.mdb the difference is 2,
        // password 1 refused and password 2 accepted.
        const long before = Database::OpensForTests();
        Database db;
        ASSERT_TRUE(DB_Open(db, p)) << c.file;
        EXPECT_EQ(Database::OpensForTests() - before, c.opens) << c.file;
        DB_Close(db);
    }
    // A plain file carries no password whether or not it opens: nothing is opened to say so.
    const long before = Database::OpensForTests();
    EXPECT_EQ(DB_CheckPassword(path("plain.mdb")), dbNoPassword);
    EXPECT_EQ(Database::OpensForTests(), before);
}

TEST_F(DbOpenerTest, AFileOfAnUnknownPasswordFailsAsWithTheProbe)
{
    // Neither password fits and without one the file reads as no database: damaged, to the caller.
    const auto openError = [](const QString &p) -> long {
        Database db;
        try {
            DB_Open(db, p);
        } catch (const DbError &e) {
            return e.number;
        }
        return 0;
    };
    const QString p = makeDb(QStringLiteral("other.mdb"), QStringLiteral("unknown"));
    // The probe answers dbNoPassword here although the file is encrypted: the code means that
    // neither known password fits. The open is what tells such a file from a plain one.
    EXPECT_EQ(DB_CheckPassword(p), dbNoPassword);
    EXPECT_EQ(openError(p), dberr::Unrecognised);
    // A changed password setting no longer opens the files of the old one, and opens those of the new one.
    const QString one = makeDb(QStringLiteral("one.mdb"), DbPassword1());
    // one.mdb was made with the value DbPassword1() gave before this write. The next open already
    // follows the new setting, with no restart or reset between.
    WriteIni(QStringLiteral("DbPassword"), QStringLiteral("Password1"), QString(), QStringLiteral("Changed1"));
    EXPECT_EQ(openError(one), dberr::Unrecognised);
    EXPECT_EQ(openError(makeDb(QStringLiteral("changed.mdb"), QStringLiteral("Changed1"))), 0);
}

TEST_F(DbOpenerTest, TheSaltOfEarlierRunsLetsANewRunOpenCaseFilesWithAKeyDerivedByTheFirstOpen)
{
    // Drops the key state held by the process, so the derivation count starts at 0 and keys from
    // earlier work cannot hide a derivation.
    ResetDbKeysForTests();
    DB_PrepareKeys();
    EXPECT_EQ(DbKeyDerivationsForTests(), 0); // a start that opens no encrypted file derives nothing
    const QString p = makeDb(QStringLiteral("SI_T01.MDB"));
    ASSERT_TRUE(DB_ChangePassword(p, DbPassword1()));
    // An encrypted file begins with its salt in clear, kDbSaltBytes long. The setting holds the
    // same bytes as hex text, which is what lets a later run prepare for files written by this
    // one.
    const QByteArray salt = readFile(QStringLiteral("SI_T01.MDB")).left(kDbSaltBytes);
    EXPECT_EQ(GetAppSetting(QStringLiteral("DbKey"), QStringLiteral("Salt")), QString::fromLatin1(salt.toHex()));

    ResetDbKeysForTests(); // as in the next run of the program
    DB_PrepareKeys();
    EXPECT_EQ(DbKeyDerivationsForTests(), 0);
    Database db;
    ASSERT_TRUE(DB_Open(db, p));
    EXPECT_EQ(rowCount(db), 1);
    DB_Close(db);
    // Preparing derived nothing, so this one derivation belongs to the open; reading the rows
    // needed no second one.
    EXPECT_EQ(DbKeyDerivationsForTests(), 1);
}

TEST_F(DbOpenerTest, MissingFileShowsTheErrorBoxWithThePath)
{
    // The responder has to exist before DB_Open runs, since the box is answered during that call.
    // The answer is tied to the bracketed path, so a box without it would not match.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("[") + path("none.mdb") + QStringLiteral("]"));
    Database db;
    // A missing file ends in a box and a false result, whereas a damaged one leaves DB_Open as a
    // DbError.
    EXPECT_FALSE(DB_Open(db, path("none.mdb")));
    EXPECT_FALSE(db.IsOpen());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(QStringLiteral("ｴﾗｰ番号：3024")));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("エラー"));
}

TEST_F(DbOpenerTest, ReadOnlyFileOpensAfterItsAttributeIsCleared)
{
    const QString p = makeDb(QStringLiteral("ro.mdb"));
    ASSERT_TRUE(SetAttr(p, vbReadOnly));
    Database db;
    ASSERT_TRUE(DB_Open(db, p));
    // Masked so that other attribute bits do not matter. The check runs while the database is
    // open: the attribute stays cleared and is not put back after the open.
    EXPECT_EQ(GetAttr(p) & vbReadOnly, 0);
    DB_Close(db);
}

TEST_F(DbOpenerTest, DamagedFileGoesToTheCallerAfterOneRetry)
{
    writeFile(QStringLiteral("junk.mdb"), QByteArray("this is not a database at all"));
    // Page-sized noise fits no password either: damaged, not a password matter (3031).
    writeFile(QStringLiteral("noise.mdb"), QByteArray(2048, '\x5a'));
    for (const char *name : {"junk.mdb", "noise.mdb"}) {
        Database db;
        try {
            DB_Open(db, path(name));
            // Reached on a false result as well as on success, because a damaged file has to leave
            // the call by exception.
            ADD_FAILURE() << name << " opened";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, dberr::Unrecognised) << name;
        }
    }
}

TEST_F(DbOpenerTest, CloseIsSafeOnAClearedReference)
{
    Database db;
    // A Database that was never opened closes with true, and so does one closed twice, so callers
    // can close without asking IsOpen first.
    EXPECT_TRUE(DB_Close(db));
    ASSERT_TRUE(DB_Open(db, makeDb(QStringLiteral("a.mdb"))));
    EXPECT_TRUE(DB_Close(db));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(DB_Close(db));
}

TEST_F(DbOpenerTest, ChangePasswordKeepsRowsAndDoesNothingWhenAlreadySet)
{
    const QString p = makeDb(QStringLiteral("SI_T01.MDB"));
    EXPECT_TRUE(DB_ChangePassword(p, DbPassword1()));
    EXPECT_EQ(DB_CheckPassword(p), dbPassword1);
    // The raw bytes are kept because the probe alone would give the same code if the file had been
    // encrypted again.
    const QByteArray before = readFile(QStringLiteral("SI_T01.MDB"));
    EXPECT_TRUE(DB_ChangePassword(p, DbPassword1()));
    EXPECT_EQ(readFile(QStringLiteral("SI_T01.MDB")), before);
    // An empty new password turns the file back into a plain one. The row count below then covers
    // both conversions.
    EXPECT_TRUE(DB_ChangePassword(p, QString()));
    EXPECT_EQ(DB_CheckPassword(p), dbNoPassword);
    Database db;
    ASSERT_TRUE(DB_Open(db, p));
    EXPECT_EQ(rowCount(db), 1);
    DB_Close(db);
    // Nothing to do for an empty path or a missing file.
    EXPECT_TRUE(DB_ChangePassword(QString(), DbPassword1()));
    EXPECT_TRUE(DB_ChangePassword(path("none.mdb"), DbPassword1()));
}

TEST_F(DbOpenerTest, ChangePasswordOfAFileInUseSaysSoAndChangesNothing)
{
    const QString p = makeDb(QStringLiteral("SI_S05.MDB"));
    Database holder;
    // The holder stays open across the password change; that is what makes the file count as in
    // use.
    ASSERT_TRUE(DB_Open(holder, p));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("]ファイルは使用中か、ldbファイルが削除できません"));
    EXPECT_FALSE(DB_ChangePassword(p, DbPassword1()));
    EXPECT_EQ(boxes.calls().at(0).buttons, vbCritical | vbOKOnly);
    DB_Close(holder);
    EXPECT_EQ(DB_CheckPassword(p), dbNoPassword);
}

TEST_F(DbOpenerTest, PolicyStampsTheFileAndHonoursTheMarkerOnlyWhenAskedOnce)
{
    const QString p = makeDb(QStringLiteral("si_t01.mdb")); // lower case still carries the password
    const QString ini = path("VovovLock.Ini");
    // An empty path is a failure, but a path whose file is missing counts as done.
    EXPECT_FALSE(DB_ApplyPasswordPolicy(QString(), true));
    EXPECT_TRUE(DB_ApplyPasswordPolicy(path("none.mdb"), true));

    ASSERT_TRUE(DB_ApplyPasswordPolicy(p, true));
    EXPECT_EQ(DB_CheckPassword(p), dbPassword1);
    // The marker sits in an ini file beside the database, in a section named after the database
    // file, under the key Ver.
    EXPECT_EQ(ReadIni(QStringLiteral("si_t01.mdb"), QStringLiteral("Ver"), ini), QStringLiteral("20260331"));

    // With the marker present, once = true leaves a changed file alone; once = false converts it again.
    ASSERT_TRUE(DB_ChangePassword(p, QString()));
    ASSERT_TRUE(DB_ApplyPasswordPolicy(p, true));
    EXPECT_EQ(DB_CheckPassword(p), dbNoPassword);
    ASSERT_TRUE(DB_ApplyPasswordPolicy(p, false));
    EXPECT_EQ(DB_CheckPassword(p), dbPassword1);

    // An older marker means the policy is still due; other files lose any password.
    const QString other = makeDb(QStringLiteral("SI_00.MDB"), DbPassword2());
    // The marker is written with a lower value than the one the policy stamps. With once = true
    // the file is still converted, from password 2 to none, and the marker is raised.
    WriteIni(QStringLiteral("SI_00.MDB"), QStringLiteral("Ver"), ini, QStringLiteral("20250101"));
    ASSERT_TRUE(DB_ApplyPasswordPolicy(other, true));
    EXPECT_EQ(DB_CheckPassword(other), dbNoPassword);
    EXPECT_EQ(ReadIni(QStringLiteral("SI_00.MDB"), QStringLiteral("Ver"), ini), QStringLiteral("20260331"));
}

TEST_F(DbOpenerTest, WorkFolderCaseDatabasesLosePasswordWhileOpenAndRegainItOnLeaving)
{
    const QString folder = path("0001");
    QDir().mkpath(folder);
    // Each database starts in a state the policy has to change: T01 has password 2 and Z01 has
    // none, and both end with password 1; SI_00 has password 1 and ends with none.
    const QString t01 = makeDb(QStringLiteral("0001/SI_T01.MDB"), DbPassword2());
    const QString z01 = makeDb(QStringLiteral("0001/SI_Z01.MDB"));
    const QString lot = makeDb(QStringLiteral("0001/SI_00.MDB"), DbPassword1());
    // A file that is no database lies in the folder too and must not make the folder run fail.
    writeFile(QStringLiteral("0001/notes.txt"), "x");

    ASSERT_TRUE(DB_ApplyPolicyFolder(folder));
    EXPECT_EQ(DB_CheckPassword(t01), dbPassword1);
    EXPECT_EQ(DB_CheckPassword(z01), dbPassword1);
    EXPECT_EQ(DB_CheckPassword(lot), dbNoPassword);
    ASSERT_TRUE(DB_ClearCasePasswords(folder));
    EXPECT_EQ(DB_CheckPassword(t01), dbNoPassword);
    EXPECT_EQ(DB_CheckPassword(z01), dbNoPassword);

    ASSERT_TRUE(DB_SetCasePasswords(folder));
    EXPECT_EQ(DB_CheckPassword(t01), dbPassword1);
    // Setting the case passwords touches only the case databases; SI_00 stays plain.
    EXPECT_EQ(DB_CheckPassword(lot), dbNoPassword);
    Database db;
    ASSERT_TRUE(DB_Open(db, t01));
    EXPECT_EQ(rowCount(db), 1);
    DB_Close(db);

    EXPECT_FALSE(DB_ApplyPolicyFolder(path("nowhere")));
    EXPECT_FALSE(DB_SetCasePasswords(QString()));
}

TEST_F(DbOpenerTest, LeavingUnchangedPutsTheSameEncryptedFileBackAndAChangeIsEncryptedAnew)
{
    const QString folder = path("0001");
    QDir().mkpath(folder);
    const QString t01 = makeDb(QStringLiteral("0001/SI_T01.MDB"), DbPassword1());
    const QString s05 = makeDb(QStringLiteral("0001/SI_S05.MDB"), DbPassword1());
    const QByteArray t01Before = readFile(QStringLiteral("0001/SI_T01.MDB"));
    const QByteArray s05Before = readFile(QStringLiteral("0001/SI_S05.MDB"));
    // Lists hidden files too, because the kept copies have names that begin with a dot, such as
    // .SI_T01.MDB.pw.
    const auto leftOver = [&] {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".pw"));
    };

    ASSERT_TRUE(DB_ClearCasePasswords(folder));
    EXPECT_TRUE(Database::IsPlainSqliteFile(t01));
    EXPECT_TRUE(Database::IsPlainSqliteFile(s05));
    Database db;
    ASSERT_TRUE(DB_Open(db, s05));
    db.Execute(QStringLiteral("INSERT INTO 表 (名前) VALUES (?)"), {QStringLiteral("追加")});
    DB_Close(db);
    ASSERT_TRUE(DB_SetCasePasswords(folder));
    // T01 was not written to while plain, so its encrypted file returns byte for byte. S05 gained
    // a row, so its old copy no longer matches and the file is encrypted from its present content.
    EXPECT_EQ(readFile(QStringLiteral("0001/SI_T01.MDB")), t01Before);
    EXPECT_NE(readFile(QStringLiteral("0001/SI_S05.MDB")), s05Before);
    EXPECT_EQ(DB_CheckPassword(s05), dbPassword1);
    ASSERT_TRUE(DB_Open(db, s05));
    // The row from makeDb and the one added while the file was plain.
    EXPECT_EQ(rowCount(db), 2);
    DB_Close(db);
    EXPECT_TRUE(leftOver().isEmpty());

    // A change that keeps the file's size is kept too.
    ASSERT_TRUE(DB_ClearCasePasswords(folder));
    ASSERT_TRUE(DB_Open(db, t01));
    // One character replaces another, 行 by 列, so the file keeps its size and a comparison of sizes
    // alone would miss the change.
    db.Execute(QStringLiteral("UPDATE 表 SET 名前 = ?"), {QStringLiteral("列")});
    DB_Close(db);
    ASSERT_TRUE(DB_SetCasePasswords(folder));
    ASSERT_TRUE(DB_Open(db, t01));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT 名前 FROM 表")).Value(0).toString(), QStringLiteral("列"));
    DB_Close(db);

    // The next opening after a run that ended while open finds the plain file and a kept copy: the copy never
    // goes back over what the file holds.
    ASSERT_TRUE(DB_ClearCasePasswords(folder));
    ASSERT_FALSE(leftOver().isEmpty());
    ASSERT_TRUE(DB_Open(db, t01));
    db.Execute(QStringLiteral("DELETE FROM 表"));
    DB_Close(db);
    // A second clearing with no setting between stands for the next run. It finds plain files and
    // discards the kept copies, which no longer tell what the files hold.
    ASSERT_TRUE(DB_ClearCasePasswords(folder));
    EXPECT_TRUE(leftOver().isEmpty());
    ASSERT_TRUE(DB_SetCasePasswords(folder));
    EXPECT_EQ(DB_CheckPassword(t01), dbPassword1);
    ASSERT_TRUE(DB_Open(db, t01));
    // The copy of T01 still held one row, so a count of 1 here would mean it had been put back
    // over the deletion.
    EXPECT_EQ(rowCount(db), 0);
    DB_Close(db);
}

TEST_F(DbOpenerTest, DeferredCasePasswordsComeOffAtTheFirstUseOfAnyCaseDatabase)
{
    struct Way {
        const char *name;
        // Returns void because the ASSERT_ macros leave with a plain return; a failed one ends
        // only the lambda, not the loop over the ways.
        std::function<void(const QString &t01, const QString &lot)> reach;
    };
    const Way ways[] = {
        {"opener",
         [](const QString &t01, const QString &) {
             Database db;
             ASSERT_TRUE(DB_Open(db, t01));
             DB_Close(db);
         }},
        {"password probe", [](const QString &t01, const QString &) { EXPECT_EQ(DB_CheckPassword(t01), dbNoPassword); }},
        {"layer's own open", [](const QString &t01, const QString &) { Database::OpenDatabase(t01).Close(); }},
        {"attachment",
         [](const QString &t01, const QString &lot) {
             // Opening the lot database does not trigger the clearing, so here the attachment
             // does. Password 1 is still passed although the file is plain by the time it is
             // attached, and the attachment has to accept that.
             Database db = Database::OpenDatabase(lot);
             db.Attach(t01, QStringLiteral("t"), DbPassword1());
             db.Detach(QStringLiteral("t"));
             db.Close();
         }},
        {"folder reader", [](const QString &t01, const QString &) { DB_FinishCaseClearing(PathParentPart(t01)); }},
    };
    int n = 0;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets its own folder, w1 to w5, so files and pending state left by one cannot
        // affect the next.
        const QString dir = QStringLiteral("w%1").arg(++n);
        const QString folder = path(dir);
        QDir().mkpath(folder);
        const QString t01 = makeDb(dir + QStringLiteral("/SI_T01.MDB"), DbPassword1());
        const QString s05 = makeDb(dir + QStringLiteral("/SI_S05.MDB"), DbPassword1());
        const QString lot = makeDb(dir + QStringLiteral("/SI_00.MDB"));
        const QByteArray t01Before = readFile(dir + QStringLiteral("/SI_T01.MDB"));

        ASSERT_TRUE(DB_DeferCaseClearing(folder));
        Database db;
        ASSERT_TRUE(DB_Open(db, lot)); // not a case database: nothing changes
        DB_Close(db);
        EXPECT_FALSE(Database::IsPlainSqliteFile(t01));
        // Pending belongs to the folder: deferring sets it, and the first use of a case database
        // ends it for all of them at once.
        EXPECT_TRUE(DB_CaseClearingPending(folder));

        way.reach(t01, lot);
        EXPECT_FALSE(DB_CaseClearingPending(folder));
        EXPECT_TRUE(Database::IsPlainSqliteFile(t01));
        EXPECT_TRUE(Database::IsPlainSqliteFile(s05)); // the whole folder, not only the file reached
        ASSERT_TRUE(DB_Open(db, s05));
        EXPECT_EQ(rowCount(db), 1);
        DB_Close(db);

        ASSERT_TRUE(DB_SetCasePasswords(folder));
        // The deferred clearing keeps copies as the direct one does, so the unchanged file gets
        // its old bytes back.
        EXPECT_EQ(readFile(dir + QStringLiteral("/SI_T01.MDB")), t01Before);
        EXPECT_EQ(DB_CheckPassword(s05), dbPassword1);
    }
}

TEST_F(DbOpenerTest, LeavingWithoutAnyCaseDatabaseUsedLeavesThemAsTheyAreAndEncryptsAPlainOne)
{
    const QString folder = path("0001");
    QDir().mkpath(folder);
    // Copied in from another installation after the folder's policy was applied: password 2, or password 1 under
    // another salt.
    const QString s05 = makeDb(QStringLiteral("0001/SI_S05.MDB"), DbPassword2());
    const QString t02 = makeDb(QStringLiteral("0001/SI_T02.MDB"), DbPassword1());
    const QByteArray t02Before = readFile(QStringLiteral("0001/SI_T02.MDB"));
    // Resetting the keys between T02 and T01 gives the two files different salts under the same
    // password.
    ResetDbKeysForTests();
    const QString t01 = makeDb(QStringLiteral("0001/SI_T01.MDB"), DbPassword1());
    const QString z01 = makeDb(QStringLiteral("0001/SI_Z01.MDB")); // left plain by a run that ended while open
    // A stale copy whose content is no database: if leaving put it back, T01 would be destroyed.
    // It has to be deleted instead.
    writeFile(QStringLiteral("0001/.SI_T01.MDB.pw"), "an earlier run's");
    const QByteArray t01Before = readFile(QStringLiteral("0001/SI_T01.MDB"));

    ASSERT_TRUE(DB_DeferCaseClearing(folder));
    // No case database was used since the deferral, so nothing was cleared and there is nothing to
    // restore. Leaving still brings each file to password 1: Z01 from plain and S05 from password
    // 2, while T01 and T02 already have it and keep their bytes.
    ASSERT_TRUE(DB_SetCasePasswords(folder));
    EXPECT_EQ(readFile(QStringLiteral("0001/SI_T01.MDB")), t01Before);
    EXPECT_FALSE(QFile::exists(path("0001/.SI_T01.MDB.pw")));
    EXPECT_FALSE(Database::IsPlainSqliteFile(z01));
    EXPECT_EQ(DB_CheckPassword(z01), dbPassword1);
    EXPECT_EQ(DB_CheckPassword(s05), dbPassword1);
    EXPECT_EQ(readFile(QStringLiteral("0001/SI_T02.MDB")), t02Before);

    // Once left, a case database opened from outside the work file keeps its password.
    Database db;
    // Setting the passwords also ended the deferral; otherwise this open would make the folder's
    // files plain again.
    ASSERT_TRUE(DB_Open(db, t01));
    DB_Close(db);
    EXPECT_FALSE(Database::IsPlainSqliteFile(t01));
    EXPECT_FALSE(DB_DeferCaseClearing(path("nowhere")));
}

TEST_F(DbOpenerTest, AnotherThreadsOpenOfADeferredCaseDatabaseWaitsUntilAllArePrepared)
{
    const QString folder = path("0001");
    QDir().mkpath(folder);
    const QString t01 = makeDb(QStringLiteral("0001/SI_T01.MDB"), DbPassword1());
    const QString s05 = makeDb(QStringLiteral("0001/SI_S05.MDB"), DbPassword1());
    const QString z01 = makeDb(QStringLiteral("0001/SI_Z01.MDB"), DbPassword1());
    ASSERT_TRUE(DB_DeferCaseClearing(folder));
    // Atomic because both threads add to it.
    std::atomic<int> plainSeen{0};
    const auto openAndLook = [&](const QString &file) {
        Database db = Database::OpenDatabase(file, false, true, DbPassword1());
        // Whichever thread prepared them, every case database is plain once an open has passed.
        for (const QString &f : {t01, s05, z01})
            plainSeen += Database::IsPlainSqliteFile(f) ? 1 : 0;
        db.Close();
    };
    // The threads open different files, so a wait for the same file would not be enough: each open
    // has to wait for the whole folder.
    std::thread other(openAndLook, s05);
    openAndLook(t01);
    // Joined before the count is read, and before the locals captured by reference go out of
    // scope.
    other.join();
    // Two threads each look at three files, 2 x 3 = 6. A lower count means that an open returned
    // while some file was still encrypted.
    EXPECT_EQ(plainSeen.load(), 6);
    EXPECT_FALSE(DB_CaseClearingPending(folder));
    ASSERT_TRUE(DB_SetCasePasswords(folder));
    EXPECT_EQ(DB_CheckPassword(z01), dbPassword1);
}
