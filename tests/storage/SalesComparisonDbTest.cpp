/*
 * Checks the sales comparison database that CreateDb_SI_05 makes: one main table and two grid
 * tables that hold one value per cell. The fixture creates the file in DATA/0001 and the tests
 * reopen it to read the definitions, insert rows and seek by key. The main table accepts the same
 * lot twice while the grids refuse a repeated cell, and both sides of that difference are tested.
 * The remaining tests look at what is written beside the file, and at a failed creation, which
 * must leave no stamp.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "storage/CreateDatabase.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;

namespace sales_comparison_db_test {

// Used as the whole index of the main table and as the leading part of the grid key, so the order
// is part of the check.
const QStringList kSalesLotKey = {QStringLiteral("市区町村№"), QStringLiteral("市区町村"), QStringLiteral("標準宅地番号"),
                             QStringLiteral("標準宅地番号１"), QStringLiteral("標準宅地番号２")};

class SalesComparisonDbTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
    // The name changes the path and nothing else: CreateDb_SI_05 receives no separate name, which
    // the stamp test makes use of.
    QString create(const QString &name = QStringLiteral("SI_05.MDB")) {
        const QString p = work() + "/" + name;
        Database db;
        CreateDb_SI_05(1, p, db);
        EXPECT_FALSE(db.IsOpen());
        return p;
    }
    // Passes only if the statement throws with the duplicate key number. Success is reported as a
    // failure, and so is a DbError with another number.
    static void expectDuplicate(Database &db, const QString &sql) {
        try {
            db.Execute(sql);
            ADD_FAILURE() << "duplicate accepted: " << sql.toStdString();
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, dberr::DuplicateKey);
        }
    }
};

TEST_F(SalesComparisonDbTest, TablesFieldsAndIndexes) {
    Database db = Database::OpenDatabase(create());
    const std::vector<TableDef> tables = db.TableDefs();
    // The exact count guards the indexes 0 to 2 used from here on.
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].name, QStringLiteral("主テーブル"));
    EXPECT_EQ(tables[1].name, QStringLiteral("サブテーブル"));
    EXPECT_EQ(tables[2].name, QStringLiteral("サブテーブル２"));
    const TableDef &main = tables[0];
    ASSERT_EQ(main.fields.size(), 139u);

    struct Spot {
        int pos; // 1-based
        const char *name;
        DbType type;
    };
    // The spots pin five numbered groups of 20 fields that begin at position 7. Group n starts at
    // 7 + (n - 1) * 20, so group 2 starts at 27 and group 5 at 87, ending at 106 just before 目標価格.
    // A field added inside a group would shift the positions after it.
    const Spot spots[] = {
        {1, "市区町村№", DbType::Double},
        {3, "標準宅地番号", DbType::Text},
        {4, "標準宅地番号１", DbType::Double},
        {6, "入力済", DbType::Double},
        {7, "管理1", DbType::Text},
        {10, "所在1", DbType::Text},
        {26, "目標格差1", DbType::Double},
        {27, "管理2", DbType::Text},
        {67, "管理4", DbType::Text},
        {86, "目標格差4", DbType::Double},
        {87, "管理5", DbType::Text},
        {93, "和暦5", DbType::Text},
        {106, "目標格差5", DbType::Double},
        {107, "目標価格", DbType::Double},
        {109, "ﾁｪｯｸの平均価格", DbType::Double},
        {111, "理由", DbType::Memo},
        {112, "a事例の平均ﾁｪｯｸ", DbType::Integer},
        {122, "関連ﾁｪｯｸの平均価格", DbType::Double},
        {133, "予備2の参考ﾁｪｯｸ", DbType::Integer},
        {139, "加重平均価格", DbType::Double},
    };
    for (const Spot &s : spots) {
        SCOPED_TRACE(s.pos);
        EXPECT_EQ(main.fields[s.pos - 1].name, QString::fromUtf8(s.name));
        EXPECT_EQ(main.fields[s.pos - 1].type, s.type);
    }

    // Texts: 255 wide, empty text allowed, no default; the memo likewise; numbers default to 0.
    for (const TableDef &t : tables) {
        for (const FieldDef &f : t.fields) {
            SCOPED_TRACE((t.name + "." + f.name).toStdString());
            EXPECT_FALSE(f.required);
            if (f.type == DbType::Text || f.type == DbType::Memo) {
                // Compares two conditions, so it works both ways: a Text must be 255 wide, and a
                // Memo must not report 255.
                EXPECT_EQ(f.type == DbType::Text, f.size == 255);
                EXPECT_TRUE(f.allowZeroLength);
                EXPECT_TRUE(f.defaultValue.isNull());
            } else {
                EXPECT_TRUE(f.type == DbType::Double || f.type == DbType::Integer);
                // Needed beside the value check, because a missing default would also convert to
                // 0.0.
                EXPECT_FALSE(f.defaultValue.isNull());
                EXPECT_EQ(f.defaultValue.toDouble(), 0.0);
            }
        }
    }

    // The grid key is the lot key plus three cell coordinates, eight fields in all, which leaves
    // the ninth field, 値, as the sole field outside it.
    QStringList gridKey = kSalesLotKey;
    gridKey << QStringLiteral("№") << QStringLiteral("列") << QStringLiteral("行");
    for (int i = 1; i <= 2; ++i) {
        const TableDef &grid = tables[i];
        ASSERT_EQ(grid.fields.size(), 9u);
        EXPECT_EQ(grid.fields[8].name, QStringLiteral("値"));
        // The two grids have the same shape and differ in the value: the first stores numbers, the
        // second texts.
        EXPECT_EQ(grid.fields[8].type, i == 1 ? DbType::Double : DbType::Text);
        const IndexDef *idx = grid.index(QStringLiteral("IDX1"));
        ASSERT_TRUE(idx);
        EXPECT_EQ(idx->fields, gridKey);
        EXPECT_TRUE(idx->primary);
    }
    const IndexDef *idx = main.index(QStringLiteral("IDX1"));
    ASSERT_TRUE(idx);
    EXPECT_EQ(idx->fields, kSalesLotKey);
    // A plain index finds a lot quickly but does not stop a second row for it; the next test
    // inserts such a row.
    EXPECT_FALSE(idx->primary);
    EXPECT_FALSE(idx->unique);

    EXPECT_EQ(db.Property(QString::fromUtf8(kFileTypeProperty)), QStringLiteral("SI_05"));
    db.Close();
}

TEST_F(SalesComparisonDbTest, RowsKeysAndBothSpellings) {
    Database db = Database::OpenDatabase(create());
    // The same lot twice is the writers' business, not the engine's.
    const QString mainRow =
        QString::fromUtf8("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, "
                          "標準宅地番号2) VALUES (5, '甲市', 'A', 1, 0)");
    db.Execute(mainRow);
    // Must go through without an error, since IDX1 of the main table is not unique.
    db.Execute(mainRow);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル")).RecordCount(), 2);

    for (const char *table : {"サブテーブル", "サブテーブル２"}) {
        // The first arg() fills %1 with the table name and leaves %2 in place, so each later arg()
        // sets the 列 value of one cell.
        const QString cell = QString::fromUtf8("INSERT INTO %1 (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, "
                                               "標準宅地番号2, №, 列, 行) VALUES (5, '甲市', 'A', 1, 0, 2, %2, 3)")
                                 .arg(QString::fromUtf8(table));
        db.Execute(cell.arg(5));
        db.Execute(cell.arg(6)); // another column of the same row
        // Column 5 was stored two lines above, so all eight key fields repeat and the primary key
        // must refuse the row.
        expectDuplicate(db, cell.arg(5));
    }

    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.SetIndex(QStringLiteral("IDX1"));
    // Two rows match this lot. They were inserted by the same statement, so it makes no difference
    // which one the seek lands on.
    rs.Seek("=", 5, QStringLiteral("甲市"), QStringLiteral("A"), 1, 0);
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号1")).toDouble(), 1.0);
    EXPECT_EQ(rs.Value(QStringLiteral("管理１")), rs.Value(QStringLiteral("管理1")));
    // Indexes count from 0, so 108 is position 109 in the list of spots. The field was created
    // with half-width katakana and is found here by the full-width spelling.
    EXPECT_EQ(rs.FieldIndex(QStringLiteral("チェックの平均価格")), 108);
    // The first five fields are the key given in the INSERT; the rest must show their defaults.
    for (int i = 5; i < rs.FieldCount(); ++i) {
        const FieldInfo &f = rs.Field(i);
        SCOPED_TRACE(f.name.toStdString());
        if (f.type == DbType::Text || f.type == DbType::Memo)
            EXPECT_TRUE(rs.Value(i).isNull());
        else
            EXPECT_EQ(rs.Value(i).toDouble(), 0.0);
    }
    rs.Close();
    db.Close();
}

TEST_F(SalesComparisonDbTest, StampPolicyAndNoPassword) {
    // The stamp section is the file's kind name even when the file is made under another name.
    const QString p = create(QStringLiteral("Work05.MDB"));
    // The stamp is filed under SI_05.MDB although the file on disk is Work05.MDB, so readers of
    // the stamp have to ask for the kind name.
    EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_05.MDB")), ProgramVersionStamp());
    EXPECT_TRUE(ReadSchemaStamp(work(), QStringLiteral("Work05.MDB")).isEmpty());
    EXPECT_TRUE(ReadSchemaStamp(path("DATA"), QStringLiteral("SI_05.MDB")).isEmpty());
    EXPECT_EQ(DB_CheckPassword(p), dbNoPassword);
    // Unlike the stamp, the password mark is filed under the actual file name.
    EXPECT_FALSE(ReadIni(QStringLiteral("Work05.MDB"), QStringLiteral("Ver"), work() + "/VovovLock.Ini").isEmpty());
}

TEST_F(SalesComparisonDbTest, FailureGoesToCallerWithoutStamp) {
    Database db;
    // Folder DATA/0002 is never created, so the creation has to fail and the error must reach the
    // caller.
    EXPECT_THROW(CreateDb_SI_05(2, path("DATA/0002/SI_05.MDB"), db), DbError);
    EXPECT_TRUE(ReadSchemaStamp(path("DATA/0002"), QStringLiteral("SI_05.MDB")).isEmpty());
}

} // namespace sales_comparison_db_test
