/*
 * Checks how the row of a distributed point is completed from the point sheets in SI_OPT_9.MDB.
 * The point helper stores the key in SI_OPT_13.MDB and loads the grid row, sheetLine adds the
 * sheet data, and fillRows attaches the links and fills the rows in turn. Sheet 0 serves official
 * points and sheet 1 benchmark points. A point without a line on its sheet keeps its row as loaded
 * and raises pointMissing.
 */
#include "TokyoBlockFixture.h"

#include "storage/OptionDbs.h"

using namespace doza;

namespace {

class TokyoFillPointTest : public test::TokyoBlockFixture {
protected:
    void SetUp() override {
        TokyoBlockFixture::SetUp();
        Database made;
        CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.MDB"), made);
        CreateDb_SI_OPT_9(1, LotFilePath("SI_OPT_9.MDB"), made);
    }
    // A distributed point under its key, and the row of the grid the lot list made of it.
    void point(const LotKey &k, int row, double kind) {
        test::InsertRow("SI_OPT_13.MDB", "主テーブル",
                        {{"市区町村№", k.shikuNo},
                         {"市区町村", k.shiku},
                         {"標準宅地", k.lotNo},
                         {"番号1", k.lotNo1},
                         {"番号2", k.lotNo2},
                         {"種類区分", kind}});
        // The numbers are loaded without padding, so the tests can see the filler's work: 5 must
        // become 05 in column 3, and 2 must become 002 in column 4.
        put(1, k.lotNo, row);
        put(2, QStringLiteral("1"), row);
        put(3, QString::number(k.lotNo1), row);
        put(4, QString::number(k.lotNo2), row);
        put(7, 7, row);
        put(8, kind, row);
    }
    // Inserts the line with its key, then sets the values one by one by sheet and line number, so
    // that pair must be unique within a test. Column names cannot be bound as parameters and go
    // into the statement text.
    void sheetLine(double sheet, double line, const LotKey &k, test::InsertValues values) const {
        test::InsertRow("SI_OPT_9.MDB", "主テーブル",
                        {{"SS番号", sheet},
                         {"行番号", line},
                         {"標準宅地番号", k.lotNo},
                         {"標準宅地番号2", k.lotNo1},
                         {"標準宅地番号3", k.lotNo2}});
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_OPT_9.MDB")));
        for (const auto &[name, value] : values)
            db.Execute(
                QStringLiteral("UPDATE [主テーブル] SET [%1] = ? WHERE [SS番号] = ? AND [行番号] = ?").arg(U(name)),
                {value, sheet, line});
        DB_Close(db);
    }
    // The driver's pass over the point rows: kind 3 read as 1.
    bool fillRows(std::initializer_list<std::pair<int, LotKey>> rows) {
        // One object serves the whole pass, so pointMissing collects over the rows: a point found
        // later does not clear what an earlier one raised.
        TokyoOutputFill f{spd, temp, fmt, work, QStringLiteral("SI_101_H.MDB")};
        AttachScope scope(temp);
        EXPECT_TRUE(AttachTokyoLinks(scope, f, {"si_opt_9", "si_opt_13"}));
        for (const auto &[row, k] : rows) {
            const int kind = int(number(8, row));
            f.shurui = kind == 3 ? 1 : kind;
            FillColumns_Point(f, 3, row, k);
        }
        return f.pointMissing;
    }
};

} // namespace

TEST_F(TokyoFillPointTest, OfficialPointFromSheetZero) {
    point(key, 1, 1);
    // Both presets must be replaced: the × goes because this point has corrections, and 182 takes
    // the first factor.
    put(55, U("×"));
    put(182, U(",,0.0"));
    // The benchmark price 999 on this official line must not reach column 42. 98.25 is expected as
    // 98.3 in column 175.
    sheetLine(0, 1, key,
              {{"公示価格A", 1234567.0},
               {"公示標準化補正B", 98.25},
               {"公示補正後価格", 1250000.0},
               {"基準価格A", 999.0},
               {"交通", -2.0},
               {"条件1", U("交通")},
               {"項目1", U("駅距離")},
               {"率1", -2.5},
               {"条件2", U("規模")},
               {"項目2", U("大")},
               {"率2", 3.0}});
    sheetLine(1, 1, key, {{"基準価格A", 555.0}}); // the benchmark sheet is not read for an official point
    EXPECT_FALSE(fillRows({{1, key}}));

    // 交通 is written out as 交通・接近条件, while 規模 falls under その他条件 with its item text kept. Factor
    // columns without data get ,,0.0.
    const struct {
        int col;
        const char *text;
    } texts[] = {{2, "1"},
                 {3, "05"},
                 {4, "002"},
                 {7, "0007"},
                 {9, "有"},
                 {10, "0000"},
                 {11, "0000"},
                 {182, "交通・接近条件,駅距離,-2.5"},
                 {183, "その他条件,大,3.0"},
                 {184, ",,0.0"},
                 {187, ",,0.0"},
                 {55, ""}};
    for (const auto &t : texts)
        EXPECT_EQ(text(t.col), U(t.text)) << t.col;
    const struct {
        int col;
        double value;
        int decimals;
    } numbers[] = {{39, 1234567, 0}, {175, 98.3, 1}, {37, 1250000, 0}, {177, -2, 1}, {176, 0, 1}};
    for (const auto &n : numbers) {
        EXPECT_NEAR(number(n.col), n.value, 1e-9) << n.col;
        EXPECT_EQ(decimals(n.col), n.decimals) << n.col;
    }
    EXPECT_EQ(number(42), 0); // a benchmark column
}

TEST_F(TokyoFillPointTest, BenchmarkAndDoublePointsReadTheirSheets) {
    const LotKey benchmark = TokyoLotKey(U("千代田"), 1, 5, 3);
    point(benchmark, 1, 2);
    point(key, 2, 3);
    sheetLine(0, 1, key, {{"公示価格A", 800.0}});
    // Column 39 depends on the kind of point: here it takes the time-adjusted 710 and the plain
    // price 700 goes to 42, whereas an official point puts 公示価格A into 39.
    sheetLine(1, 1, benchmark,
              {{"基準価格A", 700.0},
               {"基準時点修正後価格B", 710.0},
               {"基準時点修正率", 101.45},
               {"基準標準化補正C", 99.0},
               {"基準補正後価格1", 720.0},
               {"基準補正後価格2", 730.0}});
    put(10, U("12"), 1);
    put(11, U("A1"), 1);
    EXPECT_FALSE(fillRows({{1, benchmark}, {2, key}}));
    const struct {
        int col;
        double value;
    } numbers[] = {{42, 700}, {39, 710}, {44, 101.5}, {175, 99}, {43, 720}, {37, 730}};
    for (const auto &n : numbers)
        EXPECT_NEAR(number(n.col, 1), n.value, 1e-9) << n.col;
    EXPECT_EQ(text(10, 1), U("0012"));
    EXPECT_EQ(text(11, 1), U("A1")); // not a number: as it is
    EXPECT_EQ(text(55, 1), U("×"));  // no correction anywhere
    // The 重複地 row reads the official sheet.
    EXPECT_EQ(number(39, 2), 800);
    EXPECT_EQ(text(4, 2), U("002"));
}

TEST_F(TokyoFillPointTest, PointWithoutSheetRowRaisesTheNotice) {
    const LotKey other = TokyoLotKey(U("千代田"), 1, 5, 9);
    point(key, 1, 1);
    point(other, 2, 1);
    sheetLine(0, 1, other, {{"公示価格A", 500.0}});
    sheetLine(1, 2, key, {{"公示価格A", 600.0}}); // on the benchmark sheet only
    // Emptied so that a 有 written for the missing point would show.
    put(9, U(""), 1);
    EXPECT_TRUE(fillRows({{1, key}, {2, other}}));
    EXPECT_EQ(text(4, 1), U("2")); // the row is left as loaded
    EXPECT_EQ(text(9, 1), U(""));
    EXPECT_EQ(number(39, 2), 500); // the other row is filled
    EXPECT_EQ(text(4, 2), U("009"));
}

TEST_F(TokyoFillPointTest, UnopenableQueryWritesNothingAndRaisesNoNotice) {
    point(key, 1, 1);
    // The sheet line exists, so the lack of links is what stops the fill. A query that cannot be
    // opened must not be reported as a missing point.
    sheetLine(0, 1, key, {{"公示価格A", 500.0}});
    // The links are not attached: the query cannot be opened.
    TokyoOutputFill f{spd, temp, fmt, work, QStringLiteral("SI_101_H.MDB")};
    f.shurui = 1;
    FillColumns_Point(f, 3, 1, key);
    EXPECT_FALSE(f.pointMissing);
    EXPECT_EQ(text(4), U("2"));
    EXPECT_EQ(number(39), 0);
}
