/*
 * Checks how Migrate_SI_11_To_SI_14 builds SI_14.MDB from the lots and breakdown rows of SI_11.MDB
 * and the lot tree in SI_04.MDB. The fixture's helpers open a database for one operation and let
 * it go again, so nothing of theirs is open while the migration runs. Control hangs on the schema
 * stamp of SI_14.MDB: one equal to or later than the given date ends the work early, an older or
 * empty one causes a rebuild, and the new stamp appears after success. Other tests cover a failed
 * run, a setting carried along in SI_SET_1.MDB, and a nested call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MigrateSi11.h"
#include "storage/SchemaText.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// rows() returns its lines sorted, so expected lists written in reading order need the same
// sorting before they are compared.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Year, month and day in fixed width sort as plain text in date order, which lets stamps be
// compared as strings: 20161027 is below this date and 20170101 above it.
const QString kDate = QStringLiteral("20161028");
const QString kSi14 = QStringLiteral("SI_14.MDB");

// The five values follow the order of the lot key placeholders in the INSERT statements below;
// moving one would shift values into the wrong columns. Just the lot number differs between test
// lots.
QVariantList key(const char *lotNo) {
    return {12.0, U("北町"), U(lotNo), 1.0, 0.0};
}

class MigrateSi11 : public test::TestEnv {
protected:
    void SetUp() override {
        test::TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(path("DATA/0007"));
    }
    QString folder() const { return path("DATA/0007"); }
    QString work(const QString &name) const { return path("DATA/0007/") + name; }

    void create(void (*make)(long, const QString &, Database &), const QString &name) {
        Database db;
        make(7, work(name), db);
    }
    void exec(const QString &name, const QString &sql, const QVariantList &params = {}) {
        Database db = Database::OpenDatabase(work(name));
        db.Execute(sql, params);
    }
    // Turns each record into one line such as "C|9|3|5", with a null spelled out so that it can't
    // pass for an empty text. The queries have no ORDER BY, hence the sort.
    QStringList rows(const QString &name, const QString &sql) {
        Database db = Database::OpenDatabase(work(name));
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList parts;
            for (int i = 0; i < rs.FieldCount(); ++i)
                parts << (rs.Value(i).isNull() ? QStringLiteral("null") : Nz_Str(rs.Value(i)));
            out << parts.join('|');
        }
        out.sort();
        return out;
    }

    void addTree(const char *lotNo, int parent, int position) {
        exec("SI_04.MDB",
             U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2)"
               " VALUES (?, ?, ?, ?, ?, ?, ?)"),
             QVariantList{parent, position} + key(lotNo));
    }
    // 個性率 goes in as NULL on purpose: the migrated row is expected to show 0 there.
    void addMain(const char *lotNo, double price) {
        exec("SI_11.MDB",
             U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2, 用途区域,"
               " 標準価格１, 個性率) VALUES (?, ?, ?, ?, ?, '住宅', ?, NULL)"),
             key(lotNo) + QVariantList{price});
    }
    void addBreakdown(const char *lotNo, int rowNo, double rate1, double rate2, const QVariant &text, double number) {
        exec("SI_11.MDB",
             U("INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2, 行番号,"
               " 格差率１, 格差率２, データ１, データ２) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             key(lotNo) + QVariantList{rowNo, rate1, rate2, text, number});
    }
    // The same breakdown for every lot: two sum rows, a plain row, rows outside the map and row 47.
    void addStandardBreakdown(const char *lotNo) {
        // Row 16 becomes row 3, a sum row: 105 is stored as 5, while the second rate of 0 gives 0
        // and not -100.
        addBreakdown(lotNo, 16, 105, 0, U("計"), 0);
        addBreakdown(lotNo, 10, 98, 97, U("幅員"), 1.5);
        addBreakdown(lotNo, 43, 0, 103, U("その他"), 0);
        // Rows 9 and 44 lie just outside the mapped range of 10 to 43, so their rates of 50 must
        // not turn up anywhere in the result.
        addBreakdown(lotNo, 9, 50, 50, U("x"), 0);
        addBreakdown(lotNo, 44, 50, 50, U("y"), 0);
        // Row 47 has no grid row either, but its first rate, 88, is expected as 格差率合計２ of the
        // lot's main row.
        addBreakdown(lotNo, 47, 88, 0, U("合計"), 0);
    }
    QStringList numbers() { return rows(kSi14, U("SELECT 標準宅地番号, 列, 行, 値 FROM サブテーブル WHERE № = 2")); }
    QStringList texts() { return rows(kSi14, U("SELECT 標準宅地番号, 列, 行, 値 FROM サブテーブル２ WHERE № = 2")); }
};

// The cases take the ends of runs with a constant shift, such as 10 to 4 and 15 to 9, and the
// single rows between them, such as 16 to 3. Numbers outside 10 to 43, and fractions such as 10.5,
// give -1.
TEST_F(MigrateSi11, RowMap) {
    const std::pair<double, int> cases[] = {{1, -1},  {9, -1},  {10, 4},  {15, 9},  {16, 3},   {17, 20},
                                            {23, 26}, {24, 19}, {25, 37}, {34, 46}, {35, 36},  {36, 56},
                                            {42, 62}, {43, 55}, {44, -1}, {47, -1}, {10.5, -1}};
    for (const auto &[rowNo, row] : cases)
        EXPECT_EQ(Si11RowToSi14Row(rowNo), row) << rowNo;
}

TEST_F(MigrateSi11, BuildsMainRowsAndGridCellsByPosition) {
    create(CreateDb_SI_11, "SI_11.MDB");
    create(CreateDb_SI_04, "SI_04.MDB");
    addTree("P", 1, 0);                            // a parent lot
    addTree("C", 0, 2);                            // its child at position 2
    addTree("Z", 0, 0);                            // position 0, not a parent
    for (const char *lot : {"P", "C", "Z", "M"}) { // M is missing from the tree
        addMain(lot, 1000);
        addStandardBreakdown(lot);
    }
    ASSERT_TRUE(Migrate_SI_11_To_SI_14(folder(), kSi14, kDate));

    // All four lots get a main row, even M, which has no place in the tree and therefore no grid
    // cells in the two checks below.
    EXPECT_EQ(
        rows(kSi14, U("SELECT 標準宅地番号, 用途区域, 標準価格１, 格差率合計２, 個性率 FROM 主テーブル")),
        (QStringList{U("C|住宅|1000|88|0"), U("M|住宅|1000|88|0"), U("P|住宅|1000|88|0"), U("Z|住宅|1000|88|0")}));
    // Sum rows hold the rate minus 100; a rate of 0 leaves the default 0. The parent gets no numbers.
    EXPECT_EQ(numbers(), sorted({"C|10|3|0", "C|10|4|97", "C|10|55|3", "C|9|3|5", "C|9|4|98", "C|9|55|0", "Z|1|3|5",
                                 "Z|1|4|98", "Z|1|55|0", "Z|2|3|0", "Z|2|4|97", "Z|2|55|3"}));
    // Position 0 puts text in column 0 and rates in 1 and 2; position 2 uses 8, 9 and 10, which
    // fits four columns per position. The parent's text goes to column 3. Row 10 yields its number
    // 1.5 and not 幅員, whereas rows 16 and 43, whose number is 0, yield their text.
    EXPECT_EQ(texts(), sorted({U("C|8|3|計"), "C|8|4|1.5", U("C|8|55|その他"), U("P|3|3|計"), "P|3|4|1.5",
                               U("P|3|55|その他"), U("Z|0|3|計"), "Z|0|4|1.5", U("Z|0|55|その他")}));
    EXPECT_EQ(ReadSchemaStamp(folder(), kSi14), kDate);
}

TEST_F(MigrateSi11, StampDecidesAndAnOlderFileIsReplaced) {
    EXPECT_TRUE(Migrate_SI_11_To_SI_14(folder(), kSi14, kDate)); // no SI_11.MDB: nothing to do
    EXPECT_FALSE(FileExists(work(kSi14)));

    create(CreateDb_SI_11, "SI_11.MDB");
    create(CreateDb_SI_04, "SI_04.MDB");
    create(CreateDb_SI_14, kSi14);
    addMain("A", 500);
    exec(kSi14, U("INSERT INTO 主テーブル (市区町村, 標準宅地番号) VALUES ('', 'old')"));

    WriteSchemaStamp(folder(), kSi14, "20170101");
    EXPECT_TRUE(Migrate_SI_11_To_SI_14(folder(), kSi14, kDate));
    EXPECT_EQ(rows(kSi14, U("SELECT 標準宅地番号 FROM 主テーブル")), QStringList{"old"});

    // One day too old is enough: the file is rebuilt, so the row "old" disappears instead of being
    // merged with A.
    WriteSchemaStamp(folder(), kSi14, "20161027");
    EXPECT_TRUE(Migrate_SI_11_To_SI_14(folder(), kSi14, kDate));
    EXPECT_EQ(rows(kSi14, U("SELECT 標準宅地番号 FROM 主テーブル")), QStringList{"A"});
    EXPECT_EQ(ReadSchemaStamp(folder(), kSi14), kDate);
}

TEST_F(MigrateSi11, InterruptedRunIsRedoneAndSettingCarriedOver) {
    create(CreateDb_SI_11, "SI_11.MDB");
    addMain("A", 500);
    addStandardBreakdown("A");
    {
        Database db = Database::CreateDatabase(work("SI_SET_1.MDB"));
        CreateTablesFromSchema(db, U(R"(
table 数値テーブル
頁番号           | Double | 0 |
インデックス番号 | Double | 0 |
データ           | Double | 0 |
index IDX1 | primary | 頁番号, インデックス番号
)"));
        db.Execute(U("INSERT INTO 数値テーブル VALUES (1, 186, 1)"));
        db.Execute(U("INSERT INTO 数値テーブル VALUES (2, 617, 5)"));
    }

    // No SI_04.MDB: the opener reports it and the file is not marked as migrated.
    MsgBoxResponder boxes;
    // The answer has to be queued before the call, since the message box comes up while the
    // migration is running.
    boxes.answer(vbOK, "SI_04.MDB");
    EXPECT_FALSE(Migrate_SI_11_To_SI_14(folder(), kSi14, kDate));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_LT(ReadSchemaStamp(folder(), kSi14), kDate);

    create(CreateDb_SI_04, "SI_04.MDB");
    addTree("A", 0, 1);
    EXPECT_TRUE(Migrate_SI_11_To_SI_14(folder(), kSi14, kDate));
    // Three mapped rows with two rates each make 6 numbers, and one text each makes 3. Higher
    // counts would mean that the failed run had left cells behind.
    EXPECT_EQ(numbers().size(), 6);
    EXPECT_EQ(texts().size(), 3);
    // Page 1 gains an entry 617 with the value of its entry 186. The 617 on page 2 keeps its 5, so
    // the page number counts too.
    EXPECT_EQ(rows("SI_SET_1.MDB", U("SELECT * FROM 数値テーブル")), (QStringList{"1|186|1", "1|617|1", "2|617|5"}));
    EXPECT_EQ(ReadSchemaStamp(folder(), kSi14), kDate);

    // Present and 0: updated rather than added.
    exec("SI_SET_1.MDB", U("UPDATE 数値テーブル SET データ = 0 WHERE インデックス番号 = 617 AND 頁番号 = 1"));
    // The run above stamped the file with kDate; without clearing that, the next call would return
    // at once and leave the setting at 0.
    WriteSchemaStamp(folder(), kSi14, "");
    EXPECT_TRUE(Migrate_SI_11_To_SI_14(folder(), kSi14, kDate));
    EXPECT_EQ(rows("SI_SET_1.MDB", U("SELECT * FROM 数値テーブル")), (QStringList{"1|186|1", "1|617|1", "2|617|5"}));
}

TEST_F(MigrateSi11, WindowEventsRunButCannotStartASecondMigration) {
    create(CreateDb_SI_11, "SI_11.MDB");
    create(CreateDb_SI_04, "SI_04.MDB");
    create(CreateDb_SI_14, kSi14);
    WriteSchemaStamp(folder(), kSi14, ""); // the creation stamp would mark it as migrated
    addMain("A", 500);
    // Starts at -1 so that the final 0 proves two things: the queued call did run, and it returned
    // false.
    int innerResult = -1;
    // A queued call waits until events are processed. None are processed here before the outer
    // migration starts, so the inner call lands in the middle of it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { innerResult = Migrate_SI_11_To_SI_14(folder(), kSi14, kDate); },
        Qt::QueuedConnection);
    EXPECT_TRUE(Migrate_SI_11_To_SI_14(folder(), kSi14, kDate));
    EXPECT_EQ(innerResult, 0);
    EXPECT_EQ(rows(kSi14, U("SELECT 標準宅地番号 FROM 主テーブル")), QStringList{"A"});
}

} // namespace
