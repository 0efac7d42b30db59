/*
 * Checks the creators of the time-adjustment and rent tables, and the upgrade that adds kihon_r to
 * an older rent table. One test walks through a list of expected layouts, creates each file, opens
 * it again and compares tables, fields, index and defaults with the list. The others cover names
 * in different spellings, refused creations and the upgrade itself, with database errors compared
 * by number through ErrorNumberOf.
 */
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "storage/LotDbLayoutCheck.h"
#include "storage/SchemaVersion.h"
#include "storage/TimeTableDbs.h"
#include "support/TestEnv.h"
#include "support/DbTestUtil.h"

using namespace doza;

namespace time_table_dbs_test {

using namespace doza::test::lotdb;

class TimeTableDbs : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Sets the data path directly, then creates the work folder that the tests put their
        // databases into.
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
    QString file(const char *name) const { return work() + "/" + U(name); }
};

// Returns 0 when nothing was thrown, so a missing error shows up as a wrong number. An exception
// other than DbError passes through and fails the test.
template <class Fn> long ErrorNumberOf(Fn fn) {
    try {
        fn();
    } catch (const DbError &e) {
        return e.number;
    }
    return 0;
}

// Entry i of tables belongs to entry i of fields, and both follow the order in the file, so a
// table added to one needs its partner in the other.
struct Created {
    const char *fileName;
    std::function<void(const QString &, Database &)> create;
    std::vector<const char *> tables;
    std::vector<const char *> fields; // per table, comma list in order
    QVariant numberDefault;           // of the Doubles; null = none
};

std::vector<Created> Cases() {
    return {
        {"SI_JITEN.MDB",
         [](const QString &p, Database &db) { Create_JitenDB(U("SI_JITEN"), 1, p, db); },
         {"時点修正率表"},
         {"行,地域名,年間,月率"},
         0.0},
        {"SI_JITEN2.MDB",
         [](const QString &p, Database &db) { Create_JitenDB(U("SI_JITEN2"), 1, p, db); },
         {"主テーブル", "時点修正率表２"},
         {"行,年度1,年度2,年度3",
          "行,地域名,上1,下1,年1,上2,下2,年2,上3,下3,年3,四半期1年-1,四半期1年-2,四半期1年-3,四半期1年-4,"
          "四半期2年-1,四半期2年-2,四半期2年-3,四半期2年-4,四半期3年-1,四半期3年-2,四半期3年-3,四半期3年-4"},
         0.0},
        {"KAN_JITEN.MDB",
         [](const QString &p, Database &db) { Create_KanJitenDB(U("KAN_JITEN"), 1, p, db); },
         {"時点修正率表"},
         {"行,地域名,年間,月率"},
         {}},
        {"SI_CHIN3.MDB",
         [](const QString &p, Database &db) { Create_ChinryoDB(p, db); },
         {"実質賃料計算表"},
         {"行,地域名,r,N,cm,dm,kihon_r"},
         {}},
    };
}

TEST_F(TimeTableDbs, LayoutsUnstampedWithoutPropertyOrPassword) {
    for (const Created &c : Cases()) {
        SCOPED_TRACE(c.fileName);
        const QString path = file(c.fileName);
        Database db;
        c.create(path, db);
        // The creator hands the database back closed, so the check below opens the file anew and
        // sees what was really stored.
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(DB_CheckPassword(path), int(dbNoPassword));
        EXPECT_EQ(ReadSchemaStamp(work(), U(c.fileName)), QString());

        Database check = Database::OpenDatabase(path);
        EXPECT_FALSE(check.HasProperty(U("ﾌｧｲﾙﾀｲﾌﾟ")));
        const std::vector<TableDef> defs = check.TableDefs();
        // Has to hold before the loop, which uses the same index for the definitions found and for
        // the expected lists.
        ASSERT_EQ(defs.size(), c.tables.size());
        for (size_t i = 0; i < defs.size(); ++i) {
            const TableDef &t = defs[i];
            SCOPED_TRACE(t.name.toStdString());
            EXPECT_EQ(t.name, U(c.tables[i]));
            EXPECT_EQ(test::FieldNames(t).join(u','), U(c.fields[i]));
            ASSERT_EQ(t.indexes.size(), 1u);
            EXPECT_EQ(t.indexes[0].name, U("IDX1"));
            EXPECT_TRUE(t.indexes[0].primary);
            EXPECT_EQ(t.indexes[0].fields, QStringList{U("行")});
            for (const FieldDef &f : t.fields) {
                SCOPED_TRACE(f.name.toStdString());
                if (f.type == DbType::Text) {
                    EXPECT_EQ(f.size, 20);
                    EXPECT_TRUE(f.allowZeroLength);
                    EXPECT_TRUE(f.defaultValue.isNull());
                } else {
                    EXPECT_EQ(f.type, DbType::Double);
                    // For the tables without a default both sides are null. For the SI_JITEN files
                    // 0.0 is expected, so an absent default would be noticed.
                    EXPECT_EQ(f.defaultValue, c.numberDefault);
                }
                EXPECT_FALSE(f.required);
            }

            // One row per row number; numbers left out read as the default (0) or Null.
            AddRow(check, c.tables[i], {{"行", 1.0}});
            // The primary index on 行 refuses a second row 1, and the count below confirms that
            // nothing was added.
            EXPECT_EQ(ErrorNumberOf([&] { AddRow(check, c.tables[i], {{"行", 1.0}}); }), long(dberr::DuplicateKey));
            Recordset rs = check.OpenRecordset(t.name);
            EXPECT_EQ(rs.RecordCount(), 1);
            // The last field of each table is a number, so a row given nothing but 行 reads 0 there
            // in the SI_JITEN files and Null in the other two.
            EXPECT_EQ(rs.Value(t.fields.back().name), c.numberDefault);
            rs.Close();
        }
        check.Close();
    }
}

TEST_F(TimeTableDbs, SpellingsThatTheScreensUse) {
    Database db;
    Create_JitenDB(U("SI_JITEN2"), 1, file("SI_JITEN2.MDB"), db);
    Create_ChinryoDB(file("SI_CHIN3.MDB"), db);

    Database jiten2 = Database::OpenDatabase(file("SI_JITEN2.MDB"));
    // Written under a name with a half-width 2 and read back under the full-width ２: both must
    // reach the same table.
    AddRow(jiten2, "時点修正率表2", {{"行", 3.0}, {"四半期2年-3", 1.25}});
    Recordset rs = jiten2.OpenRecordset(U("時点修正率表２"));
    EXPECT_EQ(rs.Value(U("四半期2年-3")), QVariant(1.25));
    rs.Close();
    jiten2.Close();

    Database chin = Database::OpenDatabase(file("SI_CHIN3.MDB"));
    // The fields are given as n and KIHON_R but were created as N and kihon_r. The r left out
    // reads Null, as this table sets no default.
    AddRow(chin, "実質賃料計算表", {{"行", 1.0}, {"n", 30.0}, {"KIHON_R", 0.02}});
    Recordset rc = chin.OpenRecordset(U("実質賃料計算表"));
    EXPECT_EQ(rc.Value(U("N")), QVariant(30.0));
    EXPECT_EQ(rc.Value(U("kihon_r")), QVariant(0.02));
    EXPECT_TRUE(rc.Value(U("r")).isNull());
    rc.Close();
    chin.Close();
}

TEST_F(TimeTableDbs, OtherKindMakesNoFileAndFails) {
    Database db;
    // The kind is matched exactly, so lower case is refused, and this happens before a file is
    // made or the handle opened.
    EXPECT_EQ(ErrorNumberOf([&] { Create_JitenDB(U("si_jiten"), 1, file("SI_JITEN.MDB"), db); }),
              long(dberr::ItemNotFound));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(QFile::exists(file("SI_JITEN.MDB")));
}

TEST_F(TimeTableDbs, CreatorFailsOnAnExistingFile) {
    // Plain text in place of a database. Reading "old" afterwards shows that the refused creation
    // did not touch the file.
    writeFile("DATA/0001/KAN_JITEN.MDB", "old");
    Database db;
    EXPECT_EQ(ErrorNumberOf([&] { Create_KanJitenDB(U("KAN_JITEN"), 1, file("KAN_JITEN.MDB"), db); }),
              long(dberr::DatabaseExists));
    EXPECT_EQ(readFile("DATA/0001/KAN_JITEN.MDB"), QByteArray("old"));
}

TEST_F(TimeTableDbs, BaseRateAddedOnceToAnOlderRentTable) {
    const QString path = file("SI_CHIN3.MDB");
    Upgrade_JissituChinryo(path); // missing: nothing to do
    EXPECT_FALSE(QFile::exists(path));

    // The present layout without its last field and without the index, which the upgrade must be
    // able to do without.
    TableDef old;
    old.name = U("実質賃料計算表");
    old.fields = {FieldDef::Of(U("行"), DbType::Double), FieldDef::Text(U("地域名"), 20),
                  FieldDef::Of(U("r"), DbType::Double),  FieldDef::Of(U("N"), DbType::Double),
                  FieldDef::Of(U("cm"), DbType::Double), FieldDef::Of(U("dm"), DbType::Double)};
    Database db = Database::CreateDatabase(path);
    db.CreateTableDef(old);
    AddRow(db, "実質賃料計算表", {{"行", 1.0}, {"r", 0.05}});
    db.Close();

    // The first run adds the column and the second must find it there: a repeated addition would
    // fail or change the field list. Both times the old row keeps r at 0.05 and has Null in the
    // new field.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Upgrade_JissituChinryo(path);
        Database check = Database::OpenDatabase(path);
        const TableDef t = check.GetTableDef(U("実質賃料計算表"));
        EXPECT_EQ(test::FieldNames(t).join(u','), U("行,地域名,r,N,cm,dm,kihon_r"));
        EXPECT_EQ(t.fields.back().type, DbType::Double);
        EXPECT_TRUE(t.fields.back().defaultValue.isNull());
        Recordset rs = check.OpenRecordset(t.name);
        EXPECT_EQ(rs.Value(U("r")), QVariant(0.05));
        EXPECT_TRUE(rs.Value(U("kihon_r")).isNull());
        rs.Close();
        check.Close();
    }
}

TEST_F(TimeTableDbs, BaseRateOnAFileWithoutTheTableFails) {
    TableDef other;
    other.name = U("主テーブル");
    // A valid database that lacks the rent table. The upgrade reports this as an error, unlike a
    // missing file, which it passes over.
    other.fields = {FieldDef::Of(U("行"), DbType::Double)};
    Database db = Database::CreateDatabase(file("SI_CHIN3.MDB"));
    db.CreateTableDef(other);
    db.Close();
    EXPECT_EQ(ErrorNumberOf([&] { Upgrade_JissituChinryo(file("SI_CHIN3.MDB")); }), long(dberr::ItemNotFound));
    // Not left locked.
    Database check = Database::OpenDatabase(file("SI_CHIN3.MDB"));
    // Still the one table, so the failed upgrade has not created the rent table on its own.
    EXPECT_EQ(check.TableDefs().size(), 1u);
    check.Close();
}

} // namespace time_table_dbs_test
