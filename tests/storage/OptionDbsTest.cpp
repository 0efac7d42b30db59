/*
 * Exercises three kinds of work on database files: creating SI_OPT_9.MDB and SI_OPT_13.MDB, adding
 * サブテーブル２ with a file-type property to older SI_05 to SI_08 files, and appending missing fields to
 * point files. Each test builds its starting file in the fixture's folder, runs the function and
 * reopens the file to inspect it. Failures are compared by DbError number. Upgrades are run twice
 * to show that a repeat changes nothing, and failed ones are followed by a check that the file
 * kept its former state.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "storage/LotDbLayoutCheck.h"
#include "storage/OptionDbs.h"
#include "support/TestEnv.h"
#include "support/DbTestUtil.h"

using namespace doza;

namespace option_dbs_test {

using namespace doza::test::lotdb;

class OptionDbs : public test::TestEnv {
protected:
    // Folder 0001 goes with the number 1 passed to the creators, and the stamps are read back from
    // it.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
    QString file(const char *name) const { return work() + "/" + U(name); }
};

// The definition is returned by value, so the database can be closed first and the file is free
// for the next function under test.
TableDef TableOf(const QString &path, const char *table) {
    Database db = Database::OpenDatabase(path);
    TableDef t = db.GetTableDef(U(table));
    db.Close();
    return t;
}

// An approach or point database as an older release left it: one table, no file-type property.
void MakeOldFile(const QString &path, const TableDef &table) {
    Database db = Database::CreateDatabase(path);
    db.CreateTableDef(table);
    db.Close();
}

// Extra fields come after the two base columns. Their order matters, because the field-appending
// test expects existing fields to stay where they are.
TableDef OldMainTable(std::vector<FieldDef> extra = {}) {
    TableDef t;
    t.name = U("主テーブル");
    t.fields = {FieldDef::Of(U("市区町村№"), DbType::Double, 0.0), FieldDef::Text(U("市区町村"), 10)};
    for (FieldDef &f : extra)
        t.fields.push_back(std::move(f));
    return t;
}

// Gives 0 when nothing is thrown, so comparing with an expected error number also fails if the
// call wrongly succeeds. Exceptions other than DbError pass through and fail the test by
// themselves.
template <class Fn> long ErrorNumberOf(Fn fn) {
    try {
        fn();
    } catch (const DbError &e) {
        return e.number;
    }
    return 0;
}

TEST_F(OptionDbs, LayoutsStampedWithoutPropertyOrPassword) {
    using Creator = void (*)(long, const QString &, Database &);
    // Within each entry the field count pairs with the table name, and the samples cover the kinds
    // of field: numbers default to 0.0, while text and memo fields have no default but accept
    // zero-length text. The first key is a sheet and row, the second is the lot itself.
    const std::vector<std::pair<Creator, Expected>> cases = {
        {CreateDb_SI_OPT_9,
         {"SI_OPT_9.MDB",
          "",
          {U("主テーブル")},
          {43},
          {
              {"主テーブル", "SS番号", DbType::Double, 0, 0.0, false},
              {"主テーブル", "標準宅地番号", DbType::Text, 60, {}, true},
              {"主テーブル", "補正項目", DbType::Text, 200, {}, true},
              {"主テーブル", "補正率", DbType::Double, 0, 0.0, false},
              {"主テーブル", "条件6", DbType::Text, 20, {}, true},
              {"主テーブル", "項目1", DbType::Text, 40, {}, true},
              {"主テーブル", "率6", DbType::Double, 0, 0.0, false},
          },
          {{"主テーブル", "SS番号, 行番号", true, true}}}},
        {CreateDb_SI_OPT_13,
         {"SI_OPT_13.MDB",
          "",
          {U("主テーブル")},
          {69},
          {
              {"主テーブル", "市区町村", DbType::Text, 30, {}, true},
              {"主テーブル", "修正内容", DbType::Memo, 0, {}, true},
              {"主テーブル", "所在地番(町名)", DbType::Text, 60, {}, true},
              {"主テーブル", "基準地の見込6ケ月時点修正率", DbType::Double, 0, 0.0, false},
              {"主テーブル", "代表(商業)", DbType::Text, 10, {}, true},
              {"主テーブル", "用途地域", DbType::Text, 20, {}, true},
              {"主テーブル", "追加鑑定フラグ", DbType::Double, 0, 0.0, false},
          },
          {{"主テーブル", "市区町村№, 市区町村, 標準宅地, 番号1, 番号2", true, true}}}},
    };
    for (const auto &[create, want] : cases) {
        SCOPED_TRACE(want.fileName);
        const QString path = file(want.fileName);
        Database db;
        create(1, path, db);
        // ExpectCreated works from the path, so the creator must already have let go of the file.
        EXPECT_FALSE(db.IsOpen());
        ExpectCreated(path, work(), want);
    }

    const QStringList opt9 = test::FieldNames(TableOf(file("SI_OPT_9.MDB"), "主テーブル"));
    // Skips the first 23 of 43 fields. The other 20 are その他, 補正率 and six groups of condition, item
    // and rate.
    EXPECT_EQ(opt9.mid(23).join(u','), U("その他,補正率,条件1,項目1,率1,条件2,項目2,率2,条件3,項目3,率3,条件4,項目4,"
                                         "率4,条件5,項目5,率5,条件6,項目6,率6"));
    const TableDef opt13 = TableOf(file("SI_OPT_13.MDB"), "主テーブル");
    EXPECT_EQ(test::FieldNames(opt13).mid(0, 10).join(u','),
              U("市区町村№,市区町村,標準宅地,番号1,番号2,区名,区番号,用途地区,標準宅地番号,修正内容"));
    EXPECT_EQ(test::FieldNames(opt13).last(), U("追加鑑定フラグ"));
    // Counts the memo fields by adding up comparisons, each worth 0 or 1. With the sample check
    // above, the total of 1 means that 修正内容 is the sole memo field.
    int memos = 0;
    for (const FieldDef &f : opt13.fields)
        memos += f.type == DbType::Memo;
    EXPECT_EQ(memos, 1);
}

TEST_F(OptionDbs, KeysRefuseDuplicatesOnly) {
    Database db;
    CreateDb_SI_OPT_9(1, file("SI_OPT_9.MDB"), db);
    CreateDb_SI_OPT_13(1, file("SI_OPT_13.MDB"), db);

    Database opt9 = Database::OpenDatabase(file("SI_OPT_9.MDB"));
    // The same lot on both sheets and in several rows.
    for (double sheet : {0.0, 1.0})
        for (double row : {1.0, 2.0})
            AddRow(opt9, "主テーブル", {{"SS番号", sheet}, {"行番号", row}, {"標準宅地番号", U("A")}});
    // Sheet 1, row 2 is already taken. The lot number is left out this time, which shows that it
    // plays no part in the key.
    EXPECT_EQ(ErrorNumberOf([&] {
                  AddRow(opt9, "主テーブル", {{"SS番号", 1.0}, {"行番号", 2.0}});
              }),
              long(dberr::DuplicateKey));
    opt9.Close();

    Database opt13 = Database::OpenDatabase(file("SI_OPT_13.MDB"));
    // The parameter second fills the last key field, while number goes into 標準宅地番号, which is
    // outside the key. The names 番号１ and 番号２ are written full-width here, although the layout test
    // lists them half-width.
    const auto lot = [](double second, const char *number) {
        return std::vector<std::pair<const char *, QVariant>>{{"市区町村№", 13.0},  {"市区町村", U("千代田区")},
                                                              {"標準宅地", U("1")}, {"番号１", 1.0},
                                                              {"番号２", second},   {"標準宅地番号", U(number)}};
    };
    AddRow(opt13, "主テーブル", lot(0, "千代田-1"));
    AddRow(opt13, "主テーブル", lot(1, "1"));
    // Repeats the key with second = 0 under another lot number and is refused, so the two earlier
    // rows are all that remain.
    EXPECT_EQ(ErrorNumberOf([&] { AddRow(opt13, "主テーブル", lot(0, "other")); }), long(dberr::DuplicateKey));
    EXPECT_EQ(opt13.OpenRecordset(U("主テーブル")).RecordCount(), 2);
    opt13.Close();
}

TEST_F(OptionDbs, CreatorFailsOnAnExistingFileWithoutStamping) {
    writeFile("DATA/0001/SI_OPT_13.MDB", "old");
    Database db;
    // The creator must neither overwrite the file nor stamp it; the next two checks cover one
    // point each.
    EXPECT_EQ(ErrorNumberOf([&] { CreateDb_SI_OPT_13(1, file("SI_OPT_13.MDB"), db); }), long(dberr::DatabaseExists));
    EXPECT_EQ(ReadSchemaStamp(work(), U("SI_OPT_13.MDB")), QString());
    EXPECT_EQ(readFile("DATA/0001/SI_OPT_13.MDB"), QByteArray("old"));
}

TEST_F(OptionDbs, SubTable2AddedOnceWithPropertyAndSizesOfItsFile) {
    using Adder = void (*)(const QString &);
    // The sizes belong to the added table and differ by file: SI_07 allows 255 in all three text
    // fields, the others 10, 20 and 100. The type is both the expected property value and the base
    // of the path handed to the adder.
    struct Case {
        Adder add;
        const char *name; // spelling on disk
        const char *type;
        int town, lot, value;
    };
    const Case cases[] = {
        {AddSubTable2_SI_05, "SI_05.MDB", "SI_05", 10, 20, 100},
        {AddSubTable2_SI_06, "SI_06.MDB", "SI_06", 10, 20, 100},
        {AddSubTable2_SI_07, "SI_07.MDB", "SI_07", 255, 255, 255},
        {AddSubTable2_SI_08, "si_08.mdb", "SI_08", 10, 20, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const QString path = file(c.name);
        MakeOldFile(path, OldMainTable());
        // Addressed with the name's usual spelling; an existing file is found whatever its case.
        const QString given = work() + "/" + U(c.type) + ".MDB";
        c.add(given);

        Database db = Database::OpenDatabase(path);
        EXPECT_EQ(db.Property(U("ﾌｧｲﾙﾀｲﾌﾟ")), U(c.type));
        const std::vector<TableDef> defs = db.TableDefs();
        // defs[1] is read next, so a missing table must end the test here. The new table follows
        // the one that was there.
        ASSERT_EQ(defs.size(), 2u);
        const TableDef &t = defs[1];
        EXPECT_EQ(t.name, U("サブテーブル２"));
        EXPECT_EQ(test::FieldNames(t).join(u','),
                  U("市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,№,列,行,値"));
        EXPECT_EQ(t.field(U("市区町村"))->size, c.town);
        EXPECT_EQ(t.field(U("標準宅地番号"))->size, c.lot);
        EXPECT_EQ(t.field(U("値"))->size, c.value);
        EXPECT_TRUE(t.field(U("値"))->allowZeroLength);
        EXPECT_EQ(t.field(U("行"))->defaultValue, QVariant(0.0));
        ASSERT_EQ(t.indexes.size(), 1u);
        EXPECT_EQ(t.indexes[0].name, U("IDX1"));
        EXPECT_TRUE(t.indexes[0].primary);
        EXPECT_EQ(t.indexes[0].fields,
                  Keys("市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, 行"));
        AddRow(db, "サブテーブル２", Cell(1, 2, 3));
        // Adding the same cell again shows that the eight-field key is enforced as well as
        // declared.
        EXPECT_EQ(ErrorNumberOf([&] { AddRow(db, "サブテーブル２", Cell(1, 2, 3)); }), long(dberr::DuplicateKey));
        db.Close();

        // Once typed, the file is not changed again.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Reading the raw bytes would reveal any write, even one that left the schema the same.
        // The database was closed just above, so the content on disk is settled.
        const QByteArray before = f.readAll();
        f.close();
        // The property set by the first call is what makes this a no-op; an untyped file that
        // already holds the table raises TableExists, as the next test shows.
        c.add(given);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }
}

TEST_F(OptionDbs, SubTable2MissingFileIsNoErrorAndAFailureLeavesTheFileUnchanged) {
    // Without a file there is nothing to upgrade: the call returns quietly and doesn't create one.
    AddSubTable2_SI_05(file("SI_05.MDB"));
    EXPECT_FALSE(QFile::exists(file("SI_05.MDB")));

    TableDef sub2;
    // A one-field table already has the name to be added, and the file carries no type. The adder
    // therefore doesn't stop early and fails on the name clash.
    sub2.name = U("サブテーブル２");
    sub2.fields = {FieldDef::Text(U("値"), 50)};
    Database db = Database::CreateDatabase(file("SI_06.MDB"));
    db.CreateTableDef(OldMainTable());
    db.CreateTableDef(sub2);
    db.Close();

    EXPECT_EQ(ErrorNumberOf([&] { AddSubTable2_SI_06(file("SI_06.MDB")); }), long(dberr::TableExists));
    // Left unchanged and not held open.
    Database check = Database::OpenDatabase(file("SI_06.MDB"));
    EXPECT_FALSE(check.HasProperty(U("ﾌｧｲﾙﾀｲﾌﾟ")));
    // Still one field, so the table that was there has been neither replaced nor extended.
    EXPECT_EQ(check.GetTableDef(U("サブテーブル２")).fields.size(), 1u);
    check.Close();

    // A file typed as another kind: the property cannot be appended, and the table goes with it.
    Database typed = Database::CreateDatabase(file("SI_08.MDB"));
    typed.CreateTableDef(OldMainTable());
    // The early return needs the file's own type. SI_05 inside SI_08.MDB doesn't match, so the
    // adder goes on and fails with NameExists.
    typed.CreateProperty(U("ﾌｧｲﾙﾀｲﾌﾟ"), U("SI_05"));
    typed.Close();
    EXPECT_EQ(ErrorNumberOf([&] { AddSubTable2_SI_08(file("SI_08.MDB")); }), long(dberr::NameExists));
    Database after = Database::OpenDatabase(file("SI_08.MDB"));
    // The table and the property succeed or fail together. A table left without its property would
    // make each later attempt end in TableExists.
    EXPECT_FALSE(after.HasTable(U("サブテーブル２")));
    EXPECT_EQ(after.Property(U("ﾌｧｲﾙﾀｲﾌﾟ")), U("SI_05"));
    after.Close();
}

TEST_F(OptionDbs, PointFieldsAppendedWhereMissingKeepingWhatIsThere) {
    const QString path = file("SI_KIJUN.MDB");
    // An intermediate release: 前年価格 already there, one breakdown field of another size.
    MakeOldFile(path,
                OldMainTable({FieldDef::Of(U("前年価格"), DbType::Double, 0.0), FieldDef::Text(U("標準化条件2"), 50),
                              FieldDef::Of(U("時点"), DbType::Double, 0.0)}));
    AddPointStandardizationFields(path);

    TableDef t = TableOf(path, "主テーブル");
    // Existing fields come first in their old order, and the missing ones follow in the order they
    // are appended. 標準化条件2 is listed here, so the loop below leaves it out; together they give 14
    // + 23 = 37 names.
    QStringList want = {U("市区町村№"),  U("市区町村"),     U("前年価格"),     U("標準化条件2"), U("時点"),
                        U("備考"),       U("標準化街路"),   U("標準化交通"),   U("標準化環境"),  U("標準化画地"),
                        U("標準化行政"), U("標準化その他"), U("対前年変動率"), U("月率変動率")};
    for (int i = 1; i <= 6; ++i) {
        for (const char *f : {"標準化条件", "標準化内訳№", "標準化内訳", "標準化格差"}) {
            const QString name = U(f) + QString::number(i);
            if (name != U("標準化条件2"))
                want << name;
        }
    }
    EXPECT_EQ(test::FieldNames(t), want);
    // A field is matched by name alone: the existing size of 50 stays, while the newly added
    // 標準化条件3 gets 20.
    EXPECT_EQ(t.field(U("標準化条件2"))->size, 50);
    EXPECT_EQ(t.field(U("備考"))->type, DbType::Memo);
    EXPECT_TRUE(t.field(U("備考"))->allowZeroLength);
    EXPECT_EQ(t.field(U("標準化条件3"))->size, 20);
    EXPECT_EQ(t.field(U("標準化内訳№6"))->defaultValue, QVariant(0.0));
    EXPECT_EQ(t.fields.back().name, U("標準化格差6"));

    // A second run adds nothing; a row already there reads the new numbers as 0.
    Database db = Database::OpenDatabase(path);
    // Gives 市区町村№ alone, so the 0.0 read from 月率変動率 at the end comes from the appended field's
    // default.
    AddRow(db, "主テーブル", {{"市区町村№", 1.0}});
    db.Close();
    AddPointStandardizationFields(path);
    EXPECT_EQ(test::FieldNames(TableOf(path, "主テーブル")), want);
    Database again = Database::OpenDatabase(path);
    Recordset rs = again.OpenRecordset(U("主テーブル"));
    EXPECT_EQ(rs.Value(U("月率変動率")), QVariant(0.0));
    rs.Close();
    again.Close();
}

TEST_F(OptionDbs, PointFieldsMissingFileIsNoErrorAndMissingTableFails) {
    AddPointStandardizationFields(file("SI_KOUJI.MDB"));
    EXPECT_FALSE(QFile::exists(file("SI_KOUJI.MDB")));

    TableDef other;
    other.name = U("別テーブル");
    other.fields = {FieldDef::Of(U("行"), DbType::Double, 0.0)};
    MakeOldFile(file("SI_KOUJI.MDB"), other);
    // An absent file is tolerated, but a file without 主テーブル is an error. The table isn't created
    // to make up for it, as the count below confirms.
    EXPECT_EQ(ErrorNumberOf([&] { AddPointStandardizationFields(file("SI_KOUJI.MDB")); }), long(dberr::ItemNotFound));
    Database check = Database::OpenDatabase(file("SI_KOUJI.MDB"));
    EXPECT_EQ(check.TableDefs().size(), 1u);
    check.Close();
}

} // namespace option_dbs_test
