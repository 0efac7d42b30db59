/*
 * Runs CreateDb_M, CreateDb_K and CreateDb_S in a data folder prepared by the fixture, then reads
 * back what they left: tables, keys, defaults, password state, schema stamp and lock marker. The
 * creators' last argument chooses between an SI_ file and a PN_ copy; both get a stamp, but the
 * marker is expected for SI_ files alone, and the PN_ copy of M has six more fields. A creator
 * closes its database before a test reopens the file. Further tests cover file naming, duplicate
 * cells and creation over an existing file.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "storage/MemoPriceDbs.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"
#include "support/DbTestUtil.h"

using namespace doza;

namespace memo_price_dbs_test {

// These five fields open the main table of all three files. They are the whole primary key in M
// and K, while S appends 行番号 and can therefore hold several rows for one lot.
const QStringList kMemoLotKey = {QStringLiteral("市区町村№"), QStringLiteral("市区町村"), QStringLiteral("標準宅地番号"),
                             QStringLiteral("標準宅地番号１"), QStringLiteral("標準宅地番号２")};

class MemoPriceDbs : public test::TestEnv {
protected:
    // Folder 0003 goes with the number 3 handed to the creators. It is made here because they
    // receive full paths inside it, and the stamp and the marker are both looked up there.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0003"); }
    QString file(const QString &name) const { return work() + QLatin1Char('/') + name; }
    // Looks up the file name together with "Ver" in the working folder's VovovLock.Ini. The tests
    // take an empty result to mean that no marker was written.
    QString lockMarker(const QString &name) const {
        return ReadIni(name, QStringLiteral("Ver"), work() + QStringLiteral("/VovovLock.Ini"));
    }
};

using MemoCreator = void (*)(long, const QString &, Database &, const QString &, bool);

// Three digits are a minimum width, not a limit: 5 becomes 005, but 1234 keeps all four digits.
// The optional last argument changes the prefix from SI to PN and leaves the rest of the name
// alone.
TEST(MemoPriceDbName, PadsTheMunicipalityToThreeDigits) {
    EXPECT_EQ(MemoPriceDbFileName(5, MemoPriceDb::K), QStringLiteral("SI_005_K.MDB"));
    EXPECT_EQ(MemoPriceDbFileName(13, MemoPriceDb::M), QStringLiteral("SI_013_M.MDB"));
    EXPECT_EQ(MemoPriceDbFileName(123, MemoPriceDb::K), QStringLiteral("SI_123_K.MDB"));
    EXPECT_EQ(MemoPriceDbFileName(1234, MemoPriceDb::S), QStringLiteral("SI_1234_S.MDB"));
    EXPECT_EQ(MemoPriceDbFileName(13, MemoPriceDb::M, true), QStringLiteral("PN_013_M.MDB"));
}

TEST_F(MemoPriceDbs, EachFileHasItsTablesKeysStampAndNoPassword) {
    struct Case {
        MemoCreator create;
        const char *name;
        QStringList tables;
        // Runs parallel to tables, so for K the 15 belongs to 主テーブル and the 7 to サブテーブル１.
        std::vector<int> fieldCounts;
        QStringList firstIndexKeys; // IDX1 of the first table
        const char *sampleField;    // a field of the first table after the key
        DbType sampleType;
    };
    const Case cases[] = {
        {CreateDb_M,
         "SI_013_M.MDB",
         {QStringLiteral("主テーブル")},
         {12},
         kMemoLotKey,
         "代表不動産鑑定士意見",
         DbType::Text},
        {CreateDb_K,
         "SI_013_K.MDB",
         {QStringLiteral("主テーブル"), QStringLiteral("サブテーブル１")},
         {15, 7},
         kMemoLotKey,
         "第10項目",
         DbType::Memo},
        {CreateDb_S,
         "SI_013_S.MDB",
         {QStringLiteral("主テーブル")},
         {16},
         kMemoLotKey + QStringList{QStringLiteral("行番号")},
         "行ランク",
         DbType::Text},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        Database db;
        // The path says where the file goes, while the bare name is what the stamp and the marker
        // are filed under. The false asks for the SI_ layout with its marker.
        c.create(3, file(name), db, name, false);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(DB_CheckPassword(file(name)), int(dbNoPassword));
        EXPECT_EQ(ReadSchemaStamp(work(), name), ProgramVersionStamp());
        EXPECT_EQ(lockMarker(name), QStringLiteral("20260331"));

        Database check = Database::OpenDatabase(file(name));
        const std::vector<TableDef> defs = check.TableDefs();
        // Has to stop the test on a mismatch, because the loop uses t to index c.tables and
        // c.fieldCounts as well as defs.
        ASSERT_EQ(defs.size(), size_t(c.tables.size()));
        for (size_t t = 0; t < defs.size(); ++t) {
            EXPECT_EQ(defs[t].name, c.tables[int(t)]);
            EXPECT_EQ(defs[t].fields.size(), size_t(c.fieldCounts[t]));
            ASSERT_EQ(defs[t].indexes.size(), 1u);
            EXPECT_EQ(defs[t].indexes[0].name, QStringLiteral("IDX1"));
            EXPECT_TRUE(defs[t].indexes[0].primary);
        }
        EXPECT_EQ(defs[0].indexes[0].fields, c.firstIndexKeys);
        // Compares the leading fields rather than the index, so the check also fits S, whose key
        // has a sixth field.
        EXPECT_EQ(test::FieldNames(defs[0]).mid(0, 5), kMemoLotKey);
        EXPECT_FALSE(check.HasProperty(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")));

        const TableDef &main = defs[0];
        const FieldDef *city = main.field(QStringLiteral("市区町村"));
        ASSERT_TRUE(city);
        EXPECT_EQ(city->size, 255);
        EXPECT_TRUE(city->allowZeroLength);
        // Text fields have no default at all, unlike the number fields checked below, whose
        // default is 0.0.
        EXPECT_TRUE(city->defaultValue.isNull());
        const FieldDef *no1 = main.field(QStringLiteral("標準宅地番号1"));
        ASSERT_TRUE(no1); // half-width spelling finds the full-width field
        EXPECT_EQ(no1->type, DbType::Double);
        EXPECT_EQ(no1->defaultValue, QVariant(0.0));
        const FieldDef *sample = main.field(QString::fromUtf8(c.sampleField));
        ASSERT_TRUE(sample);
        EXPECT_EQ(sample->type, c.sampleType);
        EXPECT_TRUE(sample->allowZeroLength);

        // A new row takes the defaults; both spellings of a numbered field reach it.
        Recordset rs = check.OpenRecordset(QStringLiteral("主テーブル"));
        rs.AddNew();
        // The helper runs before the explicit values, so that the 7 set below is what Update
        // stores whatever the helper put there.
        test::FillKeyFields(check, rs, QStringLiteral("主テーブル"));
        rs.SetValue(QStringLiteral("市区町村"), QString());
        rs.SetValue(QStringLiteral("標準宅地番号1"), 7);
        rs.Update();
        rs.MoveFirst();
        EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号１")).toDouble(), 7.0);
        // The test itself gives this field no value, so 0.0 shows the default at work.
        EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号2")), QVariant(0.0));
        check.Close();
    }
}

TEST_F(MemoPriceDbs, PriceFileFieldsInOrder) {
    Database db;
    CreateDb_M(3, file(QStringLiteral("SI_013_M.MDB")), db, QStringLiteral("SI_013_M.MDB"), false);
    Database check = Database::OpenDatabase(file(QStringLiteral("SI_013_M.MDB")));
    // Joining the names checks order, spelling and number of fields in a single comparison.
    EXPECT_EQ(
        test::FieldNames(check.GetTableDef(QStringLiteral("主テーブル"))).join(u','),
        QStringLiteral("市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,今回標準価格A,前回標準価格B,"
                       "今回鑑定価格C,前回鑑定価格D,率1,率2,代表不動産鑑定士意見"));
    // The lambda returns the definition by value, so it stays usable after both database objects
    // have gone out of scope.
    const TableDef k = [&] {
        Database kdb;
        CreateDb_K(3, file(QStringLiteral("SI_013_K.MDB")), kdb, QStringLiteral("SI_013_K.MDB"), false);
        Database c = Database::OpenDatabase(file(QStringLiteral("SI_013_K.MDB")));
        return c.GetTableDef(QStringLiteral("サブテーブル１"));
    }();
    EXPECT_EQ(test::FieldNames(k).join(u','), QStringLiteral("市区町村№,市区町村,SS番号,行番号,列番号,値数値,値文字"));
    // The key stops before 値数値 and 値文字: a cell is identified by its place, not by its content.
    EXPECT_EQ(k.indexes[0].fields.join(u','), QStringLiteral("市区町村№,市区町村,SS番号,行番号,列番号"));
}

TEST_F(MemoPriceDbs, MemoProgramCopyHasSixNullFieldsAndNoPolicyMarker) {
    const QString name = QStringLiteral("PN_013_M.MDB");
    Database db;
    CreateDb_M(3, file(name), db, name, true);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(DB_CheckPassword(file(name)), int(dbNoPassword));
    EXPECT_TRUE(lockMarker(name).isEmpty());
    EXPECT_EQ(ReadSchemaStamp(work(), name), ProgramVersionStamp());

    Database check = Database::OpenDatabase(file(name));
    const TableDef main = check.GetTableDef(QStringLiteral("主テーブル"));
    // The loop below reads fields 12 to 17, so a shorter table must end the test here. The 18 is
    // the twelve fields of the SI_ layout plus six appended ones.
    ASSERT_EQ(main.fields.size(), 18u);
    EXPECT_EQ(
        test::FieldNames(main).mid(12).join(u','),
        QStringLiteral("時点修正1価格,時点修正1変動率,時点修正2価格,時点修正2変動率,時点修正3価格,時点修正3変動率"));
    for (size_t i = 12; i < 18; ++i)
        EXPECT_TRUE(main.fields[i].defaultValue.isNull()) << i;
    EXPECT_TRUE(main.index(QStringLiteral("IDX1"))->primary);

    Recordset rs = check.OpenRecordset(QStringLiteral("主テーブル"));
    rs.AddNew();
    test::FillKeyFields(check, rs, QStringLiteral("主テーブル"));
    rs.SetValue(QStringLiteral("市区町村"), QStringLiteral("千代田区"));
    rs.Update();
    rs.MoveFirst();
    // A null here keeps "not entered" apart from a value of 0, which is what 率1 reads in the same
    // new row.
    EXPECT_TRUE(rs.Value(QStringLiteral("時点修正1価格")).isNull());
    EXPECT_EQ(rs.Value(QStringLiteral("率1")), QVariant(0.0));
    check.Close();

    // The other two copies also skip the policy.
    for (MemoCreator create : {MemoCreator(CreateDb_K), MemoCreator(CreateDb_S)}) {
        const QString other =
            create == MemoCreator(CreateDb_K) ? QStringLiteral("PN_013_K.MDB") : QStringLiteral("PN_013_S.MDB");
        // The same db object serves each creator in turn, which works because a creator leaves it
        // closed.
        create(3, file(other), db, other, true);
        EXPECT_TRUE(lockMarker(other).isEmpty()) << other.toStdString();
        EXPECT_EQ(DB_CheckPassword(file(other)), int(dbNoPassword));
    }
}

TEST_F(MemoPriceDbs, ASecondCellAtTheSamePlaceIsRefused) {
    Database db;
    CreateDb_K(3, file(QStringLiteral("SI_013_K.MDB")), db, QStringLiteral("SI_013_K.MDB"), false);
    Database check = Database::OpenDatabase(file(QStringLiteral("SI_013_K.MDB")));
    Recordset cells = check.OpenRecordset(QStringLiteral("サブテーブル１"));
    // Just the text varies between calls, and 値文字 is outside the key, so the second call collides
    // on row 2, column 3.
    auto addCell = [&](const QString &text) {
        cells.AddNew();
        cells.SetValue(QStringLiteral("市区町村№"), 13);
        cells.SetValue(QStringLiteral("市区町村"), QStringLiteral("千代田区"));
        cells.SetValue(QStringLiteral("SS番号"), 1);
        cells.SetValue(QStringLiteral("行番号"), 2);
        cells.SetValue(QStringLiteral("列番号"), 3);
        cells.SetValue(QStringLiteral("値文字"), text);
        cells.Update();
    };
    addCell(QStringLiteral("a"));
    try {
        addCell(QStringLiteral("b"));
        ADD_FAILURE() << "second cell accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, long(dberr::DuplicateKey));
        // Drops the refused row that is still pending, so the count below sees the stored row
        // alone.
        cells.CancelUpdate();
    }
    EXPECT_EQ(cells.RecordCount(), 1);
    check.Close();
}

TEST_F(MemoPriceDbs, CreatingOverAnExistingFileFailsAndLeavesItAlone) {
    const QString p = file(QStringLiteral("SI_013_S.MDB"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    // Closing flushes the four bytes to disk and releases the file before the creator meets it.
    f.close();
    Database db;
    EXPECT_THROW(CreateDb_S(3, p, db, QStringLiteral("SI_013_S.MDB"), false), DbError);
    EXPECT_EQ(readFile(QStringLiteral("DATA/0003/SI_013_S.MDB")), QByteArray("keep"));
    // A stamp left after a failed creation would give a version to a file that the creator did not
    // make.
    EXPECT_TRUE(ReadSchemaStamp(work(), QStringLiteral("SI_013_S.MDB")).isEmpty());
}

} // namespace memo_price_dbs_test
