/*
 * Exercises the Database layer against real files: opening and its error numbers, locking,
 * passwords, compaction, table definitions, properties, SQL, transactions and attached files. Many
 * tests start from makeFile, which leaves a closed file with predictable rows, and then open it
 * themselves. sumOf serves as a fingerprint of those rows, since a lost or changed row shifts the
 * total. Failures are mostly compared by number through errorOf. Handles sit in inner blocks where
 * a later step opens the same file again, because a default open locks out others until its last
 * handle is gone.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DbTestTables.h"
#include "platform/db/Database.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::LotTable;

namespace {

class DatabaseTest : public doza::test::TestEnv {
protected:
    long errorOf(const std::function<void()> &f) { return doza::test::DbErrorOf(f); }
    // A small file with rows, closed again.
    QString makeFile(const QString &name, int rows = 3) {
        Database db = Database::CreateDatabase(path(name));
        // The table spells one column with a full-width １ while the INSERT below writes a
        // half-width 1, so filling the file already depends on names matching across character
        // widths.
        db.CreateTableDef(LotTable(QStringLiteral("主テーブル"), true));
        // Row i gets i as its number and i * 10.5 as 地積, so n rows add up to 10.5 * n * (n + 1) /
        // 2. The default three rows give 10.5 + 21 + 31.5 = 63, the figure many tests expect.
        for (int i = 1; i <= rows; ++i)
            db.Execute(
                QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 地積, 備考) "
                               "VALUES (1, '港区', 'A', ?, ?, 'x')"),
                {i, i * 10.5});
        // Closed here so that callers can open the file, change its mode or read its bytes while
        // no handle holds it.
        db.Close();
        return path(name);
    }
    double sumOf(Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT sum(地積) AS S FROM 主テーブル"));
        return rs.Value(QStringLiteral("s")).toDouble();
    }
};

} // namespace

TEST_F(DatabaseTest, CreateOpenCloseKeepsTablesAndLocale) {
    const QString file = makeFile(QStringLiteral("SI_01.MDB"));
    EXPECT_EQ(errorOf([&] { Database::CreateDatabase(file); }), dberr::DatabaseExists);
    // Opened in lower case although it was created in upper case: the layer has to find the file
    // whatever the case of the name.
    Database db = Database::OpenDatabase(path(QStringLiteral("si_01.mdb")));
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.Locale(), DbLocale::Japanese);
    EXPECT_DOUBLE_EQ(sumOf(db), 63.0);
    db.Close();
    // A second Close must do nothing. Only using the closed handle for work, as in the Execute
    // below, is an error.
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("DELETE FROM 主テーブル")); }), dberr::InvalidObject);
}

TEST_F(DatabaseTest, OpenFailuresGiveEngineNumbers) {
    const QString file = makeFile(QStringLiteral("A.MDB"));
    writeFile(QStringLiteral("garbage.mdb"), QByteArray("this is not a database at all"));
    QByteArray damaged = readFile(QStringLiteral("A.MDB"));
    // Bytes 100 to 499 are overwritten. SQLite's file header is the first 100 bytes, so the file
    // still looks like a database while the start of its schema page is broken; that is what
    // separates Damaged from Unrecognised.
    damaged.replace(100, 400, QByteArray(400, '\xff'));
    writeFile(QStringLiteral("damaged.mdb"), damaged);
    writeFile(QStringLiteral("empty.mdb"), QByteArray());
    // Whole pages of noise look like an encrypted file; opened without a key it is still no database.
    QByteArray noise(4096, '\0');
    // A fixed formula instead of random bytes keeps the content the same on each run. The first
    // byte is 13 and the second (7919 + 13) % 251 = 151, so the start does not resemble SQLite's
    // header text.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    writeFile(QStringLiteral("noise.mdb"), noise);

    // A missing file in an existing folder and a missing folder are different errors, and the
    // folder case must give the same number for opening and for creating.
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(path(QStringLiteral("none.mdb"))); }), dberr::FileNotFound);
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(path(QStringLiteral("nofolder/x.mdb"))); }), dberr::BadPath);
    EXPECT_EQ(errorOf([&] { Database::CreateDatabase(path(QStringLiteral("nofolder/x.mdb"))); }), dberr::BadPath);
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(path(QStringLiteral("garbage.mdb"))); }), dberr::Unrecognised);
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(path(QStringLiteral("empty.mdb"))); }), dberr::Unrecognised);
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(path(QStringLiteral("noise.mdb"))); }), dberr::Unrecognised);
    // The open and the first reading of the schema share one lambda, so the test accepts the
    // damage being noticed at either step.
    EXPECT_EQ(errorOf([&] {
                  Database db = Database::OpenDatabase(path(QStringLiteral("damaged.mdb")));
                  db.TableDefs();
              }),
              dberr::Damaged);

    ::chmod(QFile::encodeName(file).constData(), 0444);
    // With write permission gone, a normal open must fail at once and not fall back to read-only.
    // The caller has to ask for that with the third argument, as the next line does.
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(file); }), dberr::CannotOpen);
    Database ro = Database::OpenDatabase(file, true, true);
    EXPECT_DOUBLE_EQ(sumOf(ro), 63.0);
    EXPECT_EQ(errorOf([&] { ro.Execute(QStringLiteral("DELETE * FROM 主テーブル")); }), dberr::ReadOnly);
    // Read-only applies to record sets as well as to SQL: the refusal comes from AddNew itself,
    // before a value is set.
    Recordset rs = ro.OpenRecordset(QStringLiteral("主テーブル"));
    EXPECT_EQ(errorOf([&] { rs.AddNew(); }), dberr::ReadOnly);
}

TEST_F(DatabaseTest, ExclusiveOpenRefusesASecondOpen) {
    const QString file = makeFile(QStringLiteral("A.MDB"));
    {
        // Opened with the defaults, the file is held exclusively. A further default open, a
        // read-only one and a shared one are each refused while this handle lives, even though all
        // come from the same process.
        Database first = Database::OpenDatabase(file);
        EXPECT_EQ(errorOf([&] { Database::OpenDatabase(file); }), dberr::InUse);
        EXPECT_EQ(errorOf([&] { Database::OpenDatabase(file, true, true); }), dberr::InUse);
        EXPECT_EQ(errorOf([&] { Database::OpenDatabase(file, false); }), dberr::InUse);
    }
    { // read-only exclusive holds the lock too
        Database ro = Database::OpenDatabase(file, true, true);
        EXPECT_EQ(errorOf([&] { Database::OpenDatabase(file); }), dberr::InUse);
    }
    Database again = Database::OpenDatabase(file); // released with the last handle
    EXPECT_TRUE(again.IsOpen());
}

TEST_F(DatabaseTest, PasswordRoundTripsKeepEveryRow) {
    const QString file = makeFile(QStringLiteral("SI_T01.MDB"), 50);
    {
        Database db = Database::OpenDatabase(file);
        db.CreateProperty(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ"), QStringLiteral("SI_05"));
        // A null old password stands for a file that has none yet. The file is encrypted while db
        // stays open, so the same handle must go on working on the encrypted content.
        db.SetPassword(QString(), QStringLiteral("pw1"));
        EXPECT_DOUBLE_EQ(sumOf(db), 10.5 * 50 * 51 / 2); // still usable after the swap
    }
    EXPECT_FALSE(Database::IsPlainSqliteFile(file));
    // Without a key an encrypted file cannot be told from noise; only a refused key is a password matter.
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(file); }), dberr::Unrecognised);
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(file, true, false, QStringLiteral("bad")); }),
              dberr::InvalidPassword);
    {
        Database db = Database::OpenDatabase(file, true, false, QStringLiteral("pw1"));
        // A wrong old password is refused without harm: the handle stays usable and the password
        // stays pw1, which the successful change right after it shows.
        EXPECT_EQ(errorOf([&] { db.SetPassword(QStringLiteral("wrong"), QStringLiteral("x")); }),
                  dberr::InvalidPassword);
        db.SetPassword(QStringLiteral("pw1"), QStringLiteral("pw2")); // rekey
    }
    {
        Database db = Database::OpenDatabase(file, true, false, QStringLiteral("pw2"));
        // The property was written before the file was encrypted, so reading it here shows that it
        // survived both the encryption and the change of key.
        EXPECT_EQ(db.Property(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")), QStringLiteral("SI_05"));
        // A null new password removes the encryption; the file must be plain SQLite again once the
        // handle is gone.
        db.SetPassword(QStringLiteral("pw2"), QString());
    }
    EXPECT_TRUE(Database::IsPlainSqliteFile(file));
    Database db = Database::OpenDatabase(file, true, false, QStringLiteral("ignored on a plain file"));
    EXPECT_DOUBLE_EQ(sumOf(db), 10.5 * 50 * 51 / 2);
    // The table definition has to come through the conversions along with the rows: all eight
    // fields are still described.
    EXPECT_EQ(db.GetTableDef(QStringLiteral("主テーブル")).fields.size(), 8u);
    // No working file may stay beside the database after the password changes.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp0")));
}

TEST_F(DatabaseTest, CompactIntoANewFileWithLocaleAndPassword) {
    const QString file = makeFile(QStringLiteral("A.MDB"), 20);
    {
        Database db = Database::OpenDatabase(file);
        db.CreateProperty(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ"), QStringLiteral("SI_06"));
    }
    const QString dst = path(QStringLiteral("A.000"));
    // The copy gets its own locale and password while the source stays as it was. Rows, properties
    // and index definitions must all be carried over, which the checks on dst confirm one by one.
    Database::CompactDatabase(file, dst, DbLocale::English, QStringLiteral("pw"));
    // An existing destination is never overwritten. The attempt must also leave the first copy
    // intact, because the lines below still read it.
    EXPECT_EQ(errorOf([&] { Database::CompactDatabase(file, dst, DbLocale::English); }), dberr::DatabaseExists);
    Database db = Database::OpenDatabase(dst, true, false, QStringLiteral("pw"));
    EXPECT_EQ(db.Locale(), DbLocale::English);
    // Twenty rows: 10.5 * 20 * 21 / 2 = 2205.
    EXPECT_DOUBLE_EQ(sumOf(db), 10.5 * 20 * 21 / 2);
    EXPECT_EQ(db.Property(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")), QStringLiteral("SI_06"));
    const TableDef t = db.GetTableDef(QStringLiteral("主テーブル"));
    ASSERT_EQ(t.indexes.size(), 1u);
    EXPECT_TRUE(t.indexes[0].primary);
}

TEST_F(DatabaseTest, TableDefsDescribeTablesAsCreated) {
    Database db = Database::CreateDatabase(path(QStringLiteral("T.MDB")));
    db.CreateTableDef(LotTable(QStringLiteral("主テーブル"), false));
    // A table flagged as a system object is created like any other and stays in the listing with
    // its attribute, so callers that want user tables must filter on it.
    TableDef sys;
    sys.name = QStringLiteral("MSysObjects");
    sys.attributes = dbSystemObject;
    sys.fields = {FieldDef::Of(QStringLiteral("Id"), DbType::Long)};
    db.CreateTableDef(sys);
    db.CreateTableDef({QStringLiteral("サブ"), 0, {FieldDef::Of(QStringLiteral("コード"), DbType::Integer)}, {}});
    // Added fields go to the end: the table starts with eight, so these two become fields[8] and
    // fields[9] below.
    db.AddField(QStringLiteral("主テーブル"), FieldDef::Text(QStringLiteral("郵便番号"), 7));
    db.AddField(QStringLiteral("主テーブル"), FieldDef::Of(QStringLiteral("特記事項"), DbType::Memo));

    const std::vector<TableDef> defs = db.TableDefs();
    ASSERT_EQ(defs.size(), 3u); // this layer's own tables are not listed
    // Definitions come back in order of creation, not sorted by name; the checks by position rely
    // on that.
    EXPECT_EQ(defs[0].name, QStringLiteral("主テーブル"));
    EXPECT_EQ(defs[1].attributes, dbSystemObject);
    EXPECT_EQ(defs[2].name, QStringLiteral("サブ"));

    const TableDef &t = defs[0];
    ASSERT_EQ(t.fields.size(), 10u);
    // The listing returns the name as it was declared, with the full-width １, although a lookup
    // also accepts the half-width spelling, as the field() call further down shows.
    EXPECT_EQ(t.fields[3].name, QStringLiteral("標準宅地番号１"));
    EXPECT_EQ(t.fields[1].type, DbType::Text);
    EXPECT_EQ(t.fields[1].size, 255);
    EXPECT_TRUE(t.fields[1].allowZeroLength);
    EXPECT_FALSE(t.fields[6].allowZeroLength);
    EXPECT_EQ(t.fields[0].type, DbType::Double);
    // Defaults keep their type: a number field reports 0.0, while a field without a default
    // reports a null QVariant.
    EXPECT_EQ(t.fields[0].defaultValue, QVariant(0.0));
    EXPECT_TRUE(t.fields[7].defaultValue.isNull());
    EXPECT_EQ(t.fields[8].name, QStringLiteral("郵便番号"));
    EXPECT_EQ(t.fields[8].size, 7);
    EXPECT_EQ(t.fields[9].type, DbType::Memo);
    ASSERT_EQ(t.indexes.size(), 1u);
    EXPECT_EQ(t.indexes[0].name, QStringLiteral("IDX1"));
    EXPECT_FALSE(t.indexes[0].primary);
    EXPECT_FALSE(t.indexes[0].unique);
    EXPECT_EQ(t.indexes[0].fields.size(), 5);
    EXPECT_NE(t.field(QStringLiteral("標準宅地番号1")), nullptr);

    EXPECT_EQ(errorOf([&] { db.CreateTableDef(LotTable(QStringLiteral("主テーブル"), true)); }), dberr::TableExists);
    EXPECT_EQ(
        errorOf([&] { db.AddField(QStringLiteral("主テーブル"), FieldDef::Text(QStringLiteral("郵便番号"), 7)); }),
        dberr::DuplicateField);
    EXPECT_EQ(errorOf([&] { db.GetTableDef(QStringLiteral("なし")); }), dberr::ItemNotFound);
    // After the delete both views must agree: HasTable no longer sees the table, and SQL naming it
    // fails with TableNotFound instead of a general syntax error.
    db.DeleteTableDef(QStringLiteral("サブ"));
    EXPECT_FALSE(db.HasTable(QStringLiteral("サブ")));
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("SELECT * FROM サブ")); }), dberr::TableNotFound);
}

TEST_F(DatabaseTest, PropertiesRoundTrip) {
    Database db = Database::CreateDatabase(path(QStringLiteral("P.MDB")));
    EXPECT_EQ(errorOf([&] { db.Property(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")); }), dberr::PropertyNotFound);
    db.CreateProperty(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ"), QStringLiteral("SI_05"));
    // The same property name in full-width letters counts as taken, because names are compared
    // without regard to character width.
    EXPECT_EQ(errorOf([&] { db.CreateProperty(QStringLiteral("ファイルタイプ"), QStringLiteral("x")); }),
              dberr::NameExists);
    db.SetProperty(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ"), QStringLiteral("SI_14"));
    // Closed and reopened so that the value is read from the file and not from anything the first
    // handle might still hold.
    db.Close();
    db = Database::OpenDatabase(path(QStringLiteral("P.MDB")));
    EXPECT_EQ(db.Property(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")), QStringLiteral("SI_14"));
}

TEST_F(DatabaseTest, SqlResolvesNamesAndEngineFunctions) {
    makeFile(QStringLiteral("A.MDB"), 3);
    Database db = Database::OpenDatabase(path(QStringLiteral("A.MDB")));
    // Execute returns the number of rows changed. Rows 2 and 3 become ｺｰﾄﾞ0002 and ｺｰﾄﾞ0003, while
    // row 1 keeps its x. Double quotes mark a text here, as in the engine's own SQL.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE [主テーブル] SET 備考 = 'ｺｰﾄﾞ' & Format(標準宅地番号１, \"0000\") "
                                        "WHERE 標準宅地番号1 >= ?"),
                         {2}),
              2);
    // The pattern コード is full-width and the stored text half-width, so Like must match across
    // widths. Descending order puts row 3 first, and the values below are all read from that row.
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT 備考, Mid(備考, 2, 2) AS M, IIf(標準宅地番号１ > 2, 'big', 'small') AS K, "
                       "Nz(済, 5) AS N, Val('12.5kg') AS V, Len(市区町村) AS L, InStr(備考, '0003') AS I "
                       "FROM 主テーブル WHERE 備考 Like 'コード*' ORDER BY 標準宅地番号１ DESC"),
        RecordsetType::Snapshot);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Field(0).name, QStringLiteral("備考"));
    EXPECT_EQ(rs.Field(1).name, QStringLiteral("M"));
    EXPECT_EQ(rs.Value(QStringLiteral("備考")).toString(), QStringLiteral("ｺｰﾄﾞ0003"));
    // Half-width ｺｰﾄﾞ is four characters, since the voicing mark counts as its own. Two characters
    // from position 2 are therefore ｰﾄ, and 0003 starts at position 5.
    EXPECT_EQ(rs.Value(QStringLiteral("m")).toString(), QStringLiteral("ｰﾄ"));
    EXPECT_EQ(rs.Value(QStringLiteral("K")).toString(), QStringLiteral("big"));
    EXPECT_EQ(rs.Value(QStringLiteral("N")).toInt(), 5);
    EXPECT_DOUBLE_EQ(rs.Value(QStringLiteral("V")).toDouble(), 12.5);
    EXPECT_EQ(rs.Value(QStringLiteral("L")).toInt(), 2);
    EXPECT_EQ(rs.Value(QStringLiteral("I")).toInt(), 5);
    // A pattern that changes by row is parsed for each row, not kept from the first.
    Recordset byRow = db.OpenRecordset(
        QStringLiteral("SELECT 備考 FROM 主テーブル WHERE 'ｺｰﾄﾞ0003' Like '*' & Right(備考, 1)"), RecordsetType::Snapshot);
    EXPECT_EQ(byRow.RecordCount(), 1);
    // Only the row ending in 0003 stays; the untouched x of row 1 and ｺｰﾄﾞ0002 go, hence 2.
    EXPECT_EQ(db.Execute(QStringLiteral("DELETE * FROM 主テーブル WHERE 備考 Not Like '*0003'")), 2);
    // An unknown column is taken for a parameter that was given no value, so it is reported as
    // TooFewParameters and not as a syntax error.
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("SELECT nosuch FROM 主テーブル")); }), dberr::TooFewParameters);
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("SELEC x")); }), dberr::SyntaxError);
}

// The engine's & takes Null as the empty text and numbers as their text; Null only when every part is Null.
TEST_F(DatabaseTest, ConcatenationTakesNullAsEmptyText) {
    Database db = Database::CreateDatabase(path(QStringLiteral("A.MDB")));
    db.Execute(QStringLiteral("CREATE TABLE t (k LONG, s TEXT, n DOUBLE)"));
    // The four rows cover each mix of Null and value for s and n.
    db.Execute(QStringLiteral("INSERT INTO t VALUES (1, NULL, 12), (2, 'a', NULL), (3, NULL, NULL), (4, 'b', 1.5)"));
    // Arithmetic binds tighter than &, so P is (n + 1) & '-' & s and row 1 gives 13-. M joins
    // optional parts, each led by a separator, and Mid from 2 drops the first one: in row 4 " 1.5"
    // and "-b" become 1.5-b.
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT s & n AS C, s & '' AS E, n + 1 & '-' & s AS P, IIf(s & '' = '', 'none', s) AS I, "
                       "Mid(IIf(n <> 0, ' ' & n, '') & IIf(s <> '', '-' & s, ''), 2) AS M FROM t ORDER BY k"),
        RecordsetType::Snapshot);
    struct Row {
        QVariant c;
        const char *e, *p, *i, *m;
    } rows[] = {{QStringLiteral("12"), "", "13-", "none", "12"},
                {QStringLiteral("a"), "a", "-a", "a", "a"},
                {QVariant(), "", "-", "none", ""},
                {QStringLiteral("b1.5"), "b", "2.5-b", "b", "1.5-b"}};
    // The rows array follows ORDER BY k. C is compared as a QVariant, so that a Null result
    // differs from an empty text; the other columns are compared as text.
    for (const Row &r : rows) {
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.Value(QStringLiteral("C")), r.c) << rs.Value(0).toString().toStdString();
        EXPECT_EQ(rs.Value(QStringLiteral("E")).toString(), QString::fromUtf8(r.e));
        EXPECT_EQ(rs.Value(QStringLiteral("P")).toString(), QString::fromUtf8(r.p));
        EXPECT_EQ(rs.Value(QStringLiteral("I")).toString(), QString::fromUtf8(r.i));
        EXPECT_EQ(rs.Value(QStringLiteral("M")).toString(), QString::fromUtf8(r.m));
        rs.MoveNext();
    }
    // A single-table select with & stays an updatable record set.
    Recordset dyn = db.OpenRecordset(QStringLiteral("SELECT k, s & 'x' AS C FROM t WHERE k = 2"));
    EXPECT_EQ(dyn.Value(QStringLiteral("C")).toString(), QStringLiteral("ax"));
    dyn.Edit();
    dyn.SetValue(QStringLiteral("k"), 5);
    dyn.Update();
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) AS N FROM t WHERE k = 5")).Value(0).toInt(), 1);
}

// A character beyond the basic plane (𠮷 of a name, a pair of UTF-16 units) is kept as it was written, through a
// parameter, a literal and a record set's edit, and found by an equality and a LIKE.
TEST_F(DatabaseTest, ACharacterBeyondTheBasicPlaneIsKeptExactly) {
    Database db = Database::CreateDatabase(path(QStringLiteral("A.MDB")));
    db.Execute(QStringLiteral("CREATE TABLE t (k LONG, s TEXT(10))"));
    // Four characters but five UTF-16 units, well inside the TEXT(10) column.
    const QString name = QStringLiteral("\U00020BB7田一郎");
    db.Execute(QStringLiteral("INSERT INTO t VALUES (1, ?)"), {name});
    db.Execute(QStringLiteral("INSERT INTO t VALUES (2, '") + name + QStringLiteral("')"));
    db.Execute(QStringLiteral("INSERT INTO t VALUES (3, 'x')"));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT k, s FROM t WHERE k = 3"));
    rs.Edit();
    rs.SetValue(QStringLiteral("s"), name);
    rs.Update();
    Recordset all = db.OpenRecordset(QStringLiteral("SELECT s FROM t ORDER BY k"), RecordsetType::Snapshot);
    // Each row was filled by a different route, and all three must now hold the same text; k in
    // the message tells which route failed.
    for (int k = 1; k <= 3; ++k, all.MoveNext()) {
        ASSERT_FALSE(all.IsEOF());
        EXPECT_EQ(all.Value(0).toString(), name) << k;
    }
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM t WHERE s = ?"), RecordsetType::Snapshot, {name}).Value(0).toInt(), 3);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM t WHERE s LIKE '\U00020BB7*'")).Value(0).toInt(), 3);
}

TEST_F(DatabaseTest, TransactionsRollBackAndNest) {
    makeFile(QStringLiteral("A.MDB"), 3);
    Database db = Database::OpenDatabase(path(QStringLiteral("A.MDB")));
    // The first part undoes a whole transaction: the deleted rows must be back, so the sum is 63
    // again.
    db.BeginTrans();
    db.Execute(QStringLiteral("DELETE * FROM 主テーブル"));
    db.Rollback();
    EXPECT_DOUBLE_EQ(sumOf(db), 63.0);

    db.BeginTrans();
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.Edit();
    rs.SetValue(QStringLiteral("地積"), 100);
    rs.Update();
    db.BeginTrans();
    db.Execute(QStringLiteral("DELETE * FROM 主テーブル"));
    db.Rollback(); // inner level only
    db.CommitTrans();
    // The first row's 10.5 was replaced by 100 in the outer level and survives the inner rollback:
    // 63 - 10.5 + 100 = 152.5.
    EXPECT_DOUBLE_EQ(sumOf(db), 63.0 - 10.5 + 100);
    // The commit above ended the outermost level, so there is nothing left to commit.
    EXPECT_EQ(errorOf([&] { db.CommitTrans(); }), dberr::NoTransaction);
}

TEST_F(DatabaseTest, AttachedFilesJoinAcrossFiles) {
    makeFile(QStringLiteral("A.MDB"), 3);
    const QString other = makeFile(QStringLiteral("SI_T01.MDB"), 2);
    {
        Database o = Database::OpenDatabase(other);
        o.SetPassword(QString(), QStringLiteral("pw"));
    }
    Database db = Database::OpenDatabase(path(QStringLiteral("A.MDB")));
    // A failed attach must not leave the alias src taken, since the next line uses it again with
    // the right password.
    EXPECT_EQ(errorOf([&] { db.Attach(other, QStringLiteral("src"), QStringLiteral("bad")); }), dberr::InvalidPassword);
    db.Attach(other, QStringLiteral("src"), QStringLiteral("pw"));
    // A plain file is joined with an encrypted one. The first has numbers 1 to 3 and the second 1
    // and 2, so two pairs match.
    Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT count(*) AS N FROM 主テーブル AS a INNER JOIN src.主テーブル AS b "
                                        "ON a.標準宅地番号１ = b.標準宅地番号1"));
    EXPECT_EQ(rs.Value(QStringLiteral("N")).toInt(), 2);
    // SQLite refuses to detach a database that is still being read, so the record set over src is
    // closed first.
    rs.Close();
    db.Detach(QStringLiteral("src"));
}

TEST(DatabaseNullKeys, APrimaryKeyRefusesNullButAPlainIndexTakesIt)
{
    // Declared before db, so the handle is destroyed first and the folder is removed only after
    // the file is closed.
    QTemporaryDir tmp;
    Database db = Database::CreateDatabase(tmp.filePath("k.mdb"));
    db.CreateTableDef(TableDef{QStringLiteral("P"), 0,
                               {FieldDef::Text(QStringLiteral("名"), 10), FieldDef::Of(QStringLiteral("番号"), DbType::Double)},
                               {IndexDef{QStringLiteral("IDX1"), {QStringLiteral("名"), QStringLiteral("番号")}, true, true}}});
    db.CreateTableDef(TableDef{QStringLiteral("Q"), 0, {FieldDef::Text(QStringLiteral("名"), 10)},
                               {IndexDef{QStringLiteral("IDX1"), {QStringLiteral("名")}, false, false}}});
    // Written out with try and catch because errorOf belongs to the DatabaseTest fixture, which
    // this test does not use.
    try {
        db.Execute(QStringLiteral("INSERT INTO P (番号) VALUES (1)"));
        FAIL() << "a Null key part was accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, 3058);
    }
    db.Execute(QStringLiteral("INSERT INTO P (名, 番号) VALUES ('', 1)"));
    // The same Null goes in twice: the plain index neither demands a value nor rejects a repeated
    // one.
    db.Execute(QStringLiteral("INSERT INTO Q (名) VALUES (NULL)"));
    db.Execute(QStringLiteral("INSERT INTO Q (名) VALUES (NULL)"));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("Q")).RecordCount(), 2);
}

TEST_F(DatabaseTest, FailuresOfTheFileItselfNameTheFile) {
    const QString file = makeFile(QStringLiteral("A.MDB"));
    // A folder where the engine keeps its journal: the file can be read but no longer written.
    const QString obstacle = file + QStringLiteral("-journal");
    {
        Database db = Database::OpenDatabase(file);
        // Made only after the open, because an open with the folder already in place fails too, as
        // the second half of the test shows.
        QDir().mkpath(obstacle);
        try {
            db.Execute(QStringLiteral("DELETE FROM 主テーブル"));
            FAIL() << "written";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, dberr::CannotOpen);
            // The message has to carry the full path in single quotes, so that a user can tell
            // which file failed.
            EXPECT_TRUE(e.description.contains(QStringLiteral("'") + file + QStringLiteral("'")))
                << e.description.toStdString();
        }
    }
    // Opened again, the engine meets the obstacle while reading: a disk error, not a query's.
    EXPECT_EQ(errorOf([&] { Database::OpenDatabase(file); }), dberr::DiskError);
    // With the folder gone the file opens again and holds all its rows: the refused DELETE changed
    // nothing.
    QDir(obstacle).removeRecursively();
    Database db = Database::OpenDatabase(file);
    EXPECT_DOUBLE_EQ(sumOf(db), 63.0);
}
