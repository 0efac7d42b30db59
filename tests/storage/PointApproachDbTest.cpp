/*
 * Checks the database that CreateDb_SI_08 makes: its tables, field order, defaults, indexes,
 * version stamp and its refusal to write over an existing file. The fixture prepares the folder
 * but not the file, so a test can create the database or put something else in its place first.
 * The first two tests pass a Database to the creator, get it back closed, and reopen the file
 * through a second Database, so they see what was really stored.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "storage/PointApproachDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"
#include "support/DbTestUtil.h"

using namespace doza;

namespace {

// The lot key, in index order. The same list is compared with the first five fields of the main
// table and with the fields of IDX1, so both the order and the full-width digits of the last two
// names matter.
const QStringList kPointLotKey = {U("市区町村№"), U("市区町村"), U("標準宅地番号"), U("標準宅地番号１"),
                             U("標準宅地番号２")};

class PointApproachDb : public test::TestEnv {
protected:
    void SetUp() override {
        test::TestEnv::SetUp();
        // The base set-up has to run first, because folders() and path() come from the test
        // environment.
        folders().gszDataPath = path("DATA");
        // The folder must exist before a file can be created in it. Its name is the number 3 that
        // the tests pass to CreateDb_SI_08, padded to four digits.
        QDir().mkpath(path("DATA/0003"));
        file = path("DATA/0003/SI_08.MDB");
    }
    QString file;
};

TEST_F(PointApproachDb, LayoutPropertyStampAndNoPassword) {
    Database db;
    CreateDb_SI_08(3, file, db);
    // The creator hands the connection back closed, which is why the layout is read through a new
    // one.
    EXPECT_FALSE(db.IsOpen());

    Database check = Database::OpenDatabase(file);
    std::vector<TableDef> tables = check.TableDefs();
    // An assertion rather than an expectation, since the lines below index tables[0] to tables[2].
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].name, U("主テーブル"));
    EXPECT_EQ(tables[1].name, U("サブテーブル"));
    EXPECT_EQ(tables[2].name, U("サブテーブル２"));
    const TableDef &main = tables[0];
    // 5 key fields + 1 entered flag + 80 official + 80 benchmark = 166.
    ASSERT_EQ(main.fields.size(), 166u);
    EXPECT_EQ(tables[1].fields.size(), 9u);
    EXPECT_EQ(tables[2].fields.size(), 9u);

    // Order: key, entered flag, the 80 official fields (groups number by number), the 80 benchmark ones.
    const QStringList names = test::FieldNames(main);
    EXPECT_EQ(names.mid(0, 5), kPointLotKey);
    // Positions count from 0. The official block starts at 6 and the benchmark block at 86, so
    // matching fields lie 80 apart, as 公時点内訳№1 at 23 and 基時点内訳№1 at 103. A time group takes three
    // fields (23 to 25, then 26), a standardisation group four (47 to 50).
    const std::pair<int, const char *> positions[] = {
        {5, "入力済"},         {6, "公連動"},         {22, "公目標価格"},   {23, "公時点内訳№1"}, {24, "公時点内訳1"},
        {25, "公時点格差1"},   {26, "公時点内訳№2"},  {37, "公時点格差5"},  {38, "公標準化街路"}, {47, "公標準化条件1"},
        {50, "公標準化格差1"}, {70, "公標準化格差6"}, {71, "公地域内訳№1"}, {85, "公地域格差5"},  {86, "基連動"},
        {95, "基価格１"},      {103, "基時点内訳№1"}, {165, "基地域格差5"},
    };
    for (const auto &[pos, name] : positions)
        EXPECT_EQ(names[pos], U(name)) << pos;
    // The prefix counts notice a field that is lost or has a wrong prefix between the positions
    // sampled above.
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^公"))).size(), 80);
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^基"))).size(), 80);

    // One sampled field: table is an index into tables, size counts for text fields alone, and a
    // null def means that the field must have no default.
    struct Spot {
        int table;
        const char *field;
        DbType type;
        int size;
        QVariant def;
        bool allowEmpty;
    };
    const Spot spots[] = {
        {0, "市区町村№", DbType::Double, 0, 0.0, false},
        {0, "市区町村", DbType::Text, 255, {}, true},
        {0, "公番号", DbType::Text, 255, {}, true},
        {0, "公地域印", DbType::Double, 0, 0.0, false},
        {0, "基時点内訳3", DbType::Text, 255, {}, true},
        {0, "基標準化条件6", DbType::Text, 255, {}, true},
        {0, "基月率変動率", DbType::Double, 0, 0.0, false},
        {1, "値", DbType::Double, 0, 0.0, false},
        {2, "値", DbType::Text, 255, {}, true},
        {2, "№", DbType::Double, 0, 0.0, false},
    };
    for (const Spot &s : spots) {
        const FieldDef *f = tables[s.table].field(U(s.field));
        // Stops here when the name is not found, because f is dereferenced next.
        ASSERT_NE(f, nullptr) << s.field;
        EXPECT_EQ(f->type, s.type) << s.field;
        if (s.type == DbType::Text)
            EXPECT_EQ(f->size, s.size) << s.field;
        EXPECT_EQ(f->defaultValue.isNull(), s.def.isNull()) << s.field;
        if (!s.def.isNull())
            EXPECT_EQ(f->defaultValue.toDouble(), s.def.toDouble()) << s.field;
        EXPECT_EQ(f->allowZeroLength, s.allowEmpty) << s.field;
        EXPECT_FALSE(f->required) << s.field;
    }

    const IndexDef *idx = main.index(QStringLiteral("IDX1"));
    ASSERT_NE(idx, nullptr);
    EXPECT_EQ(idx->fields, kPointLotKey);
    EXPECT_FALSE(idx->primary);
    // Without uniqueness two rows of one lot can both be stored, which the next test relies on.
    EXPECT_FALSE(idx->unique);
    // The two grid tables add number, column and row to the lot key, eight fields in all, and here
    // the index is primary, so a cell cannot repeat.
    for (int t : {1, 2}) {
        const IndexDef *grid = tables[t].index(QStringLiteral("IDX1"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->fields, (kPointLotKey + QStringList{U("№"), U("列"), U("行")}));
        EXPECT_TRUE(grid->primary);
    }

    EXPECT_EQ(check.Property(U("ﾌｧｲﾙﾀｲﾌﾟ")), QStringLiteral("SI_08"));
    for (const TableDef &t : tables)
        EXPECT_TRUE(check.OpenRecordset(t.name).IsEOF()) << t.name.toStdString();
    check.Close();

    EXPECT_EQ(DB_CheckPassword(file), dbNoPassword);
    EXPECT_EQ(ReadSchemaStamp(path("DATA/0003"), QStringLiteral("SI_08.MDB")), ProgramVersionStamp());
    // The stamp goes with the folder that holds the file: the same file name looked up one level
    // higher finds nothing.
    EXPECT_TRUE(ReadSchemaStamp(path("DATA"), QStringLiteral("SI_08.MDB")).isEmpty());
}

TEST_F(PointApproachDb, RowsByEitherSpellingAndKeyRules) {
    Database db;
    CreateDb_SI_08(3, file, db);
    Database check = Database::OpenDatabase(file);

    // The savers write half-width digits; the overall area difference and its breakdown stay apart.
    Recordset rs = check.OpenRecordset(U("主テーブル"));
    for (int i = 0; i < 2; ++i) { // a non-unique key: two rows of one lot are both kept
        rs.AddNew();
        rs.SetValue(U("市区町村"), U("中央区"));
        rs.SetValue(U("標準宅地番号"), U("1-5"));
        // The field is named with a full-width １ in the table; writing it with a half-width 1 and
        // reading it back below in full width shows that both spellings reach one field.
        rs.SetValue(U("標準宅地番号1"), 5);
        rs.SetValue(U("公番号1"), 7);
        // These two names differ by a trailing digit and are separate fields. The different values
        // 1.5 and 2.5 would show it if one overwrote the other.
        rs.SetValue(U("公地域格差"), 1.5);
        rs.SetValue(U("公地域格差1"), 2.5);
        rs.Update();
    }
    rs.SetIndex(QStringLiteral("IDX1"));
    // The values follow the field order of IDX1. The loop never set the first and last key fields,
    // so they are sought by their default, 0.
    rs.Seek(QStringLiteral("="), 0.0, U("中央区"), U("1-5"), 5.0, 0.0);
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(U("標準宅地番号１")).toDouble(), 5.0);
    EXPECT_EQ(rs.Value(U("公番号１")).toDouble(), 7.0);
    EXPECT_EQ(rs.Value(U("公地域格差")).toDouble(), 1.5);
    EXPECT_EQ(rs.Value(U("公地域格差1")).toDouble(), 2.5);
    EXPECT_EQ(rs.Value(U("基地域格差")).toDouble(), 0.0); // default 0
    EXPECT_EQ(check.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル")).RecordCount(), 2);

    // One cell per lot, grid, column and row.
    for (const char *table : {"サブテーブル", "サブテーブル２"}) {
        Recordset grid = check.OpenRecordset(U(table));
        for (int i = 0; i < 2; ++i) {
            grid.AddNew();
            grid.SetValue(U("市区町村"), U("中央区"));
            grid.SetValue(U("標準宅地番号"), U("1-5"));
            grid.SetValue(U("標準宅地番号2"), 1);
            grid.SetValue(U("№"), 2);
            grid.SetValue(U("列"), 3);
            grid.SetValue(U("行"), 4);
            // The first pass stores the cell; the second repeats the whole key and has to be
            // refused.
            if (i == 0) {
                grid.Update();
            } else {
                try {
                    grid.Update();
                    ADD_FAILURE() << table << ": duplicate cell accepted";
                } catch (const DbError &e) {
                    EXPECT_EQ(e.number, dberr::DuplicateKey) << table;
                    // Drops the refused new row, which is still pending after the failed Update.
                    grid.CancelUpdate();
                }
            }
        }
    }
}

TEST_F(PointApproachDb, CreatingOverAnExistingFileFailsAndLeavesItAlone) {
    // The content is not a database, so finding the same bytes afterwards shows that the creator
    // wrote nothing into the file.
    writeFile(QStringLiteral("DATA/0003/SI_08.MDB"), "not a database");
    Database db;
    EXPECT_THROW(CreateDb_SI_08(3, file, db), DbError);
    EXPECT_EQ(readFile(QStringLiteral("DATA/0003/SI_08.MDB")), QByteArray("not a database"));
    // A failed creation must not leave a version stamp, or the file would be taken for one of the
    // current layout.
    EXPECT_TRUE(ReadSchemaStamp(path("DATA/0003"), QStringLiteral("SI_08.MDB")).isEmpty());
}

} // namespace
