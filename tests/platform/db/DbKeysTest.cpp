/*
 * Checks that keys derived by this program match the ones SQLCipher derives from the same
 * password, and that derived keys are reused. Files are encrypted through Database or through the
 * raw sqlite3 calls and then read by the other side. The derivation counter and the write salt are
 * shared by the whole process, so SetUp resets the key state before each test.
 */
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include "platform/db/Database.h"
#include "platform/db/DbKeys.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class DbKeysTest : public test::TestEnv {
protected:
    void SetUp() override {
        // The base SetUp runs first; the reset then lets the exact counts below hold whatever
        // earlier tests derived.
        TestEnv::SetUp();
        ResetDbKeysForTests();
    }

    // A one-row file encrypted here with the password.
    QString encryptedHere(const QString &name, const QString &password) {
        Database db = Database::CreateDatabase(path(name));
        db.Execute(QStringLiteral("CREATE TABLE t (x)"));
        db.Execute(QStringLiteral("INSERT INTO t VALUES (7)"));
        db.SetPassword(QString(), password);
        db.Close();
        return path(name);
    }
    // What the engine reads of table t with a password and its own derivation: the value, or -1.
    static int engineRead(const QString &file, const QByteArray &password) {
        // Goes round Database on purpose. sqlite3_key does not report a wrong password itself;
        // that shows only when the prepare has to read the schema, and value then stays -1.
        // Finalizing the null statement left by a failed prepare is harmless.
        sqlite3 *db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        sqlite3_key(db, password.constData(), int(password.size()));
        sqlite3_stmt *s = nullptr;
        int value = -1;
        if (sqlite3_prepare_v2(db, "SELECT x FROM t", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            value = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        return value;
    }
    // Gives 0 when the file opens, otherwise the DbError number.
    static long openError(const QString &file, const QString &password) {
        try {
            Database::OpenDatabase(file, true, false, password).Close();
        } catch (const DbError &e) {
            return e.number;
        }
        return 0;
    }
};

} // namespace

TEST_F(DbKeysTest, RawKeysAreTheEnginesOwnSoFilesOpenWithThePasswordEitherWay) {
    EXPECT_EQ(engineRead(encryptedHere(QStringLiteral("here.mdb"), QStringLiteral("pw1")), "pw1"), 7);
    // Uses the file made by the line above, so the two must stay in this order. It proves that the
    // file is really encrypted.
    EXPECT_EQ(engineRead(path("here.mdb"), "pw2"), -1);

    // A file the engine encrypted from the password itself, with a salt of its own.
    sqlite3 *raw = nullptr;
    sqlite3_open(path("engine.mdb").toUtf8().constData(), &raw);
    // The key must be set before the first statement touches the file, or the tables would be
    // written unencrypted.
    sqlite3_key(raw, "pw1", 3);
    sqlite3_exec(raw, "CREATE TABLE t (x); INSERT INTO t VALUES (8);", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    Database db = Database::OpenDatabase(path("engine.mdb"), true, false, QStringLiteral("pw1"));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT x FROM t")).Value(0).toInt(), 8);
    db.Close();
    EXPECT_EQ(openError(path("engine.mdb"), QStringLiteral("pw2")), dberr::InvalidPassword);
}

TEST_F(DbKeysTest, EachPasswordIsDerivedOncePerSaltAndWrongOnesStillFail) {
    const QString a = encryptedHere(QStringLiteral("a.mdb"), QStringLiteral("pw1"));
    const QString b = encryptedHere(QStringLiteral("b.mdb"), QStringLiteral("pw1"));
    EXPECT_EQ(DbKeyDerivationsForTests(), 1); // both carry this process's salt
    // Six opens, each with a known pair of password and salt, so the count stays at 1.
    for (int i = 0; i < 3; ++i)
        for (const QString &file : {a, b})
            EXPECT_EQ(openError(file, QStringLiteral("pw1")), 0);
    EXPECT_EQ(DbKeyDerivationsForTests(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(openError(a, QStringLiteral("wrong")), dberr::InvalidPassword);
        EXPECT_EQ(openError(a, QString()), dberr::Unrecognised); // no key: no database to read
    }
    // One derivation for pw1 and one for the wrong password, whose second try reuses the key.
    // Opens without a password derive nothing.
    EXPECT_EQ(DbKeyDerivationsForTests(), 2);
}

TEST_F(DbKeysTest, APasswordChangeLeavesTheOldKeyUseless) {
    const QString file = encryptedHere(QStringLiteral("c.mdb"), QStringLiteral("old"));
    {
        Database db = Database::OpenDatabase(file, true, false, QStringLiteral("old"));
        db.SetPassword(QStringLiteral("old"), QStringLiteral("new")); // same salt, another key
    }
    EXPECT_EQ(openError(file, QStringLiteral("old")), dberr::InvalidPassword);
    EXPECT_EQ(openError(file, QStringLiteral("new")), 0);
    // The engine's own derivation must agree after the change of key as well.
    EXPECT_EQ(engineRead(file, "new"), 7);
    {
        Database db = Database::OpenDatabase(file, true, false, QStringLiteral("new"));
        db.SetPassword(QStringLiteral("new"), QString());
    }
    EXPECT_TRUE(Database::IsPlainSqliteFile(file));
    EXPECT_EQ(openError(file, QString()), 0);
}

TEST_F(DbKeysTest, AKeyPreparedAheadServesTheFirstOpen) {
    // The salt comes before PrepareDbKey because a key is valid for one salt only. Encrypting and
    // opening then reuse it, which leaves the count at 1.
    SetDbWriteSalt(QByteArray(kDbSaltBytes, '\x5a'));
    PrepareDbKey(QStringLiteral("pw1"));
    const QString file = encryptedHere(QStringLiteral("d.mdb"), QStringLiteral("pw1"));
    EXPECT_EQ(openError(file, QStringLiteral("pw1")), 0);
    EXPECT_EQ(DbKeyDerivationsForTests(), 1);
    // SQLCipher keeps the salt in clear at the start of the file, so the chosen bytes can be read
    // back directly.
    EXPECT_EQ(readFile(QStringLiteral("d.mdb")).left(kDbSaltBytes), QByteArray(kDbSaltBytes, '\x5a'));
}
