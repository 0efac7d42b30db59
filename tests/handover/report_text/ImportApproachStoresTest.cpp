/*
 * Checks how the import stores carry a report record's approach columns into the lot databases
 * SI_05, SI_07, SI_08, SI_09 and SI_12 and into the price summary SI_00. A test fills one shared
 * record by column name and runs stores against it through an ImportLot bound to a LotTransaction.
 * What they wrote can be read back from the files only after the commit. Rows put there beforehand
 * show which fields a store overwrites and which it leaves alone. The last tests cover a blank
 * key, a save that is never committed and the copies made to child lots.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <string_view>

#include "common/Context.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportRows.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotFixture.h"
#include "lots/LotTransaction.h"
#include "platform/text/VbVariant.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/MasterDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {
namespace {

using ApproachStore = void (*)(ImportLot &);

// Values set in the record stay there between two store() calls of one test, so a second call
// sends the earlier columns again together with the changed ones.
class ImportApproachStoresTest : public test::LotFixture {
protected:
    ClsTVovovFmt2024 rec;
    // The file's municipality differs from the work file's (7 東町).
    const LotKey fileKey{9, "西町", "A", 3, 0};
    // Differs from fileKey in the municipality alone, so a row found under it could only come from
    // a store that took the work file's municipality instead of the record's.
    const LotKey titleKey{7, "東町", "A", 3, 0};

    // The era master has to exist before a store runs, because the stores look up an era's number
    // there by its name. With this single row 令和 gives 2018, and other eras stay unknown.
    void SetUp() override {
        LotFixture::SetUp();
        rec.ClearData();
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
        const QString eras = path("MASTER/MST_001.MDB");
        Database db;
        Create_MasterDB(1, 4, eras, db);
        ASSERT_TRUE(DB_Open(db, eras));
        db.Execute("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 2018, '令和')");
        DB_Close(db);
    }

    // PositionOf gives 0 for a name the record does not have, so a misspelt column fails here. The
    // assertion ends this helper but not the test, which runs on with that column unset.
    void set(const QString &column, const QVariant &value) {
        ASSERT_NE(rec.PositionOf(column), 0) << column.toStdString();
        rec.SetCOLDATA(column, value);
    }
    // One lot's stores in one save, committed.
    void store(const LotKey &key, std::initializer_list<ApproachStore> stores) {
        // The transaction lives only inside this helper, so it is finished before a test opens the
        // same files to read them. The two empty members are the factor group's name and master
        // path, which start out blank.
        LotTransaction tx;
        ImportLot lot{rec, key, tx, {}, {}};
        for (ApproachStore s : stores)
            s(lot);
        // Without the commit the writes are rolled back when the transaction goes out of scope,
        // and the reads that follow would find nothing new.
        ASSERT_TRUE(tx.Commit());
    }
    // 値 of a grid cell (サブテーブル or サブテーブル２), invalid when the row is missing.
    QVariant gridCell(const QString &file, const QString &table, const LotKey &key, double col, double row) {
        // The key is completed by a fixed 2, the grid column and the row. A missing row gives an
        // invalid QVariant, which also converts to 0 and to empty text, so isValid() or rowCount()
        // has to prove that a row exists.
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        return SeekLot(rs, key, {2.0, col, row}) ? rs.Value("値") : QVariant();
    }
    // A text compared as text, a number as a number.
    void expectField(const QString &file, const char *field, const QVariant &expected) {
        // Reads under fileKey, and the type of the expected value picks the comparison: an
        // expected "" is compared as text, an expected 0 as a number.
        const QVariant v = get(file, fileKey, field);
        if (expected.typeId() == QMetaType::QString)
            EXPECT_EQ(v.toString(), expected.toString()) << field;
        else
            EXPECT_EQ(v.toDouble(), expected.toDouble()) << field;
    }
    // Counts all rows of the lot in the table, whatever their grid column or row number, which
    // brings to light rows added twice or outside the expected range.
    long rowCount(const QString &file, const QString &table, const LotKey &key) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS n FROM " + table + " WHERE " + LotKeyWhere(),
                                        RecordsetType::Snapshot, key.Values());
        return long(Nz_Num(rs.Value("n")));
    }
};

TEST_F(ImportApproachStoresTest, EveryColumnTheStoresReadIsAColumnOfTheRecord) {
    const QStringList names = ApproachStoreColumns();
    // The lower bound keeps the loop below from passing on an empty or badly shortened list of
    // names.
    EXPECT_GT(names.size(), 1400);
    for (const QString &name : names)
        EXPECT_NE(rec.PositionOf(name), 0) << name.toStdString();
}

// Runs the cost store twice on one lot, first without a row and then over an existing one, to
// separate fields taken from the record from fields that merely keep their value.
TEST_F(ImportApproachStoresTest, CostRecordNewRowAndExistingRowAndSummary) {
    set("原価法算定区分", 2);
    set("原価－管理番号1", "Z-1");
    set("原価－管理番号2", 15);
    set("原価－造成工事費の事情標準化補正", 98.5);
    set("原価－有効宅地化率", 0.875);
    set("原価－地域チェック", 1);
    set("原価－積算価格", 123000);
    set("原価－求めることができなかった理由", "理由\r\n二行");
    store(fileKey, {StoreCostRecord});
    EXPECT_EQ(get("SI_07.MDB", fileKey, "算定方法").toDouble(), 2);
    EXPECT_EQ(get("SI_07.MDB", fileKey, "管理").toString(), "Z-1");
    EXPECT_EQ(get("SI_07.MDB", fileKey, "番号").toDouble(), 15);
    EXPECT_EQ(get("SI_07.MDB", fileKey, "造成標準化補正").toDouble(), 98.5);
    EXPECT_EQ(get("SI_07.MDB", fileKey, "有効宅地化率").toDouble(), 0.875);
    EXPECT_EQ(get("SI_07.MDB", fileKey, "地域印").toDouble(), 1);
    EXPECT_EQ(get("SI_07.MDB", fileKey, "積算価格").toDouble(), 123000);
    EXPECT_EQ(get("SI_07.MDB", fileKey, "理由").toString(), "理由\r\n二行");
    // The record gives no value for these two fields, so a new row holds 0 in them.
    EXPECT_EQ(get("SI_07.MDB", fileKey, "目標価格").toDouble(), 0);
    EXPECT_EQ(get("SI_07.MDB", fileKey, "素地価格").toDouble(), 0);
    // The summary row is under the file's key, as the records are: none under the work file's municipality.
    EXPECT_EQ(get("SI_00.MDB", fileKey, "積算価格").toDouble(), 123000);
    EXPECT_FALSE(hasRow("SI_00.MDB", titleKey));

    // An existing row is edited in place: what the record does not carry stays.
    put("SI_07.MDB", CreateDb_SI_07, fileKey, {{"目標価格", 777}, {"入力済", 1}});
    set("原価－管理番号1", "");
    set("原価－積算価格", 99000);
    // Only the two columns set just above have changed. The others are still in the record and are
    // written again with the same values.
    store(fileKey, {StoreCostRecord});
    EXPECT_EQ(get("SI_07.MDB", fileKey, "目標価格").toDouble(), 777);
    EXPECT_EQ(get("SI_07.MDB", fileKey, "入力済").toDouble(), 1);
    // An empty text in the record does clear the field: "Z-1" is gone, whereas 目標価格, which the
    // store does not write, still holds 777.
    EXPECT_EQ(get("SI_07.MDB", fileKey, "管理").toString(), "");
    EXPECT_EQ(get("SI_07.MDB", fileKey, "積算価格").toDouble(), 99000);
    EXPECT_EQ(get("SI_00.MDB", fileKey, "積算価格").toDouble(), 99000);
    EXPECT_EQ(rowCount("SI_07.MDB", "主テーブル", fileKey), 1);
}

// Both points go through the same columns under different prefixes, so the values are chosen to
// differ between the points wherever a mix-up could otherwise go unnoticed.
TEST_F(ImportApproachStoresTest, PointRecordBothPointsTheirBreakdownsAndAreaFactorRows) {
    const struct {
        const char *column, *field; // after "公示"/"公"; the benchmark repeats them under "基準"/"基"
    } prefixes[] = {{"公示", "公"}, {"基準", "基"}};
    // Added to the numbers of the second point: 連動 becomes 1 and 11, 番号No 3 and 13, the corrected
    // price 150000 and 150010. A store that swapped the points would show at once.
    double base = 0;
    for (const auto &p : prefixes) {
        const QString c = QString::fromUtf8(p.column);
        set(c + "－連動区分", 1 + base);
        set(c + "－番号No", 3 + base);
        set(c + "－番号", QString("番号") + c);
        set(c + "－番号1", base == 0 ? QVariant("12") : QVariant(""));
        set(c + "－価格時点(和暦)", base == 0 ? "令和" : "平成"); // 平成 is not in the era master
        set(c + "－価格時点(和暦年)", 6);
        set(c + "－補正後価格", 150000 + base);
        set(c + "－標準化補正条件2", c + "条件");
        set(c + "－標準化補正内容2", c + "内容");
        set(c + "－標準化補正格差2", -3.5);
        set(c + "－時点修正内容5", c + "時点");
        set(c + "－地域格差内容1", c + "地域");
        set(c + "－地域格差格差1", 2.5);
        set(c + "－地域要因", 101.5);
        set(c + "－地域格差内訳内容1", c + "行1");
        set(c + "－地域格差内訳格差83", 4.5);
        base += 10;
    }
    // Seeds two fields that the store does not write, so that the checks further down can tell an
    // edited row from a rebuilt one.
    put("SI_08.MDB", CreateDb_SI_08, fileKey, {{"公目標格差", 5}, {"基時点内訳№1", 7}});
    store(fileKey, {StorePointRecord});

    EXPECT_EQ(get("SI_08.MDB", fileKey, "公連動").toDouble(), 1);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基連動").toDouble(), 11);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基番号№").toDouble(), 13);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公番号").toString(), "番号公示");
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公番号１").toDouble(), 12);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基番号１").toDouble(), 0); // empty text as 0
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公和暦№").toDouble(), 2018);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公和暦").toString(), "令和");
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基和暦№").toDouble(), 0); // unknown era: 0 beside its name
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基和暦").toString(), "平成");
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基年").toDouble(), 6);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公価格２").toDouble(), 150000);
    // Condition, content and difference of a standardization row each from its own column.
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基標準化条件2").toString(), "基準条件");
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基標準化内訳2").toString(), "基準内容");
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基標準化格差2").toDouble(), -3.5);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公時点内訳5").toString(), "公示時点");
    // The area factor and its first breakdown row are two fields.
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公地域格差").toDouble(), 101.5);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公地域格差1").toDouble(), 2.5);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公地域内訳1").toString(), "公示地域");
    // Not written: kept on the existing row.
    EXPECT_EQ(get("SI_08.MDB", fileKey, "公目標格差").toDouble(), 5);
    EXPECT_EQ(get("SI_08.MDB", fileKey, "基時点内訳№1").toDouble(), 7);

    // Official point in grid columns 32 (texts) and 33 (differences), benchmark in 36 and 37; 83 rows each.
    EXPECT_EQ(gridCell("SI_08.MDB", "サブテーブル２", fileKey, 32, 1).toString(), "公示行1");
    // Row 83 is the last breakdown row of a point. Texts lie in サブテーブル２ and differences in サブテーブル,
    // one column to the right.
    EXPECT_EQ(gridCell("SI_08.MDB", "サブテーブル", fileKey, 33, 83).toDouble(), 4.5);
    EXPECT_EQ(gridCell("SI_08.MDB", "サブテーブル２", fileKey, 36, 1).toString(), "基準行1");
    EXPECT_EQ(gridCell("SI_08.MDB", "サブテーブル", fileKey, 37, 83).toDouble(), 4.5);
    EXPECT_EQ(gridCell("SI_08.MDB", "サブテーブル", fileKey, 37, 2).toDouble(), 0);
    // Two points of 83 rows make 166 in each table. Rows whose columns are empty are written as
    // well, which is why the difference in row 2 reads 0.
    EXPECT_EQ(rowCount("SI_08.MDB", "サブテーブル", fileKey), 166);
    EXPECT_EQ(rowCount("SI_08.MDB", "サブテーブル２", fileKey), 166);

    // The summary takes the corrected prices, 150000 from the official point and 150010 from the
    // benchmark.
    EXPECT_EQ(get("SI_00.MDB", fileKey, "公示価格").toDouble(), 150000);
    EXPECT_EQ(get("SI_00.MDB", fileKey, "基準価格").toDouble(), 150010);
}

// One call of the decision store fills three places: the decision row in SI_09, the summary in
// SI_00, and the head row and factor rows in SI_12.
TEST_F(ImportApproachStoresTest, DecisionRecordSummaryAndIndividualityRows) {
    set("標準価格", 120000);
    set("試算価格の調整と標準価格の査定", "査定文");
    set("個別格差率", 97.5);
    set("総額", 24000000);
    set("鑑定価格", 117000);
    set("評価額決定", "決定文");
    set("個別格差率文章", "率の文");
    set("市場の特性", "特性");
    set("相続税路線価", 90000);
    set("相続税路時価線価", 112500);
    set("路線価比", 80);
    set("用途区分(比準表)", "住A");
    set("個別－格差計", 55);
    set("個別－比準格差計", 96);
    set("個別－行番号1", 99); // not read: the rows are always 5 to 14
    set("個別－標準内容文字1", "標準1");
    set("個別－対象内容数値1", 12.25);
    set("個別－比準格差10", -2);
    set("個別－格差10", -1);

    // Neither seeded field comes from the record, so both must come through the store unchanged.
    put("SI_09.MDB", CreateDb_SI_09, fileKey, {{"入力済", 1}});
    put("SI_12.MDB", CreateDb_SI_12, fileKey, {{"用途区域番号", 4}});
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_12.MDB")));
        Recordset rs = db.OpenRecordset("サブテーブル１", RecordsetType::Table);
        // Row 5 lies inside the range the store writes and must lose its old text. Row 15 lies
        // just past the end and must keep it.
        for (double row : {5.0, 15.0}) {
            rs.AddNew();
            WriteLotKey(rs, fileKey);
            rs.SetValue("行番号", row);
            rs.SetValue("標準データ１", "古い");
            rs.Update();
        }
        rs.Close();
        DB_Close(db);
    }
    store(fileKey, {StoreDecisionRecord});

    const struct {
        const char *field;
        QVariant value;
    } decision[] = {{"標準価格", 120000}, {"標準価格文章", "査定文"}, {"個性率", 97.5},         {"総額", 24000000},
                    {"鑑定価格", 117000}, {"鑑定価格文章", "決定文"}, {"個性率文章", "率の文"}, {"市場の特性", "特性"},
                    {"路線価", 90000},    {"路線時価", 112500},       {"路線価比", 80},         {"入力済", 1}};
    // The last entry, 入力済, is the value seeded above and not one from the record.
    for (const auto &d : decision)
        expectField("SI_09.MDB", d.field, d.value);

    EXPECT_EQ(get("SI_00.MDB", fileKey, "標準価格").toDouble(), 120000);
    EXPECT_EQ(get("SI_00.MDB", fileKey, "個性率").toDouble(), 97.5);
    EXPECT_EQ(get("SI_00.MDB", fileKey, "総額").toDouble(), 24000000);
    EXPECT_EQ(get("SI_00.MDB", fileKey, "鑑定価格").toDouble(), 117000);

    EXPECT_EQ(get("SI_12.MDB", fileKey, "用途区域").toString(), "住A");
    EXPECT_EQ(get("SI_12.MDB", fileKey, "標準価格").toDouble(), 120000);
    EXPECT_EQ(get("SI_12.MDB", fileKey, "鑑定評価額１").toDouble(), 117000);
    // The two rates come from different columns: the first from 個別格差率 (97.5), the second from
    // 個別－比準格差計 (96). The 55 set in 個別－格差計 must not turn up here.
    EXPECT_EQ(get("SI_12.MDB", fileKey, "対象個性率１").toDouble(), 97.5); // not 個別－格差計
    EXPECT_EQ(get("SI_12.MDB", fileKey, "対象個性率２").toDouble(), 96);
    EXPECT_EQ(get("SI_12.MDB", fileKey, "用途区域番号").toDouble(), 4);

    Database db = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
    Recordset rs = db.OpenRecordset("サブテーブル１", RecordsetType::Table);
    // Record item n goes to row n + 4, so item 1 is found in row 5 and item 10 in row 14.
    ASSERT_TRUE(SeekLot(rs, fileKey, {5.0}));
    EXPECT_EQ(rs.Value("標準データ１").toString(), "標準1");
    EXPECT_EQ(rs.Value("対象データ２").toDouble(), 12.25);
    ASSERT_TRUE(SeekLot(rs, fileKey, {14.0}));
    // 個別－格差10 goes to the first rate and 個別－比準格差10 to the second. The values -1 and -2 keep the
    // two apart.
    EXPECT_EQ(rs.Value("対象格差率１").toDouble(), -1);
    EXPECT_EQ(rs.Value("対象格差率２").toDouble(), -2);
    // No text was set for item 10, yet its row exists and holds an empty text.
    EXPECT_EQ(rs.Value("標準データ１").toString(), "");
    ASSERT_TRUE(SeekLot(rs, fileKey, {15.0})); // a row outside 5 to 14 stays
    EXPECT_EQ(rs.Value("標準データ１").toString(), "古い");
    // 99 was given as the row number of item 1. A row here would mean that the store had used that
    // column instead of the item's position.
    EXPECT_FALSE(SeekLot(rs, fileKey, {99.0}));
    rs.Close();
    db.Close();
    // Ten rows from 5 to 14 plus the seeded row 15. The old row 5 was edited, as a second one
    // would make the count 12.
    EXPECT_EQ(rowCount("SI_12.MDB", "サブテーブル１", fileKey), 11);
}

// The slots are filled unevenly on purpose: ａ and ｂ differ in area kind and in how complete their
// dates are, ｃ has an area kind without usable areas, and ｅ has just its last breakdown text.
TEST_F(ImportApproachStoresTest, SalesRecordSlotsAreasDatesAndBreakdown) {
    set("事例ａ－管理番号1", "T-1");
    set("事例ａ－管理番号2", 7);
    set("事例ａ－所在", "東町一丁目");
    set("事例ａ－規模区分", "1");
    set("事例ａ－地積公簿", 250.5);
    set("事例ａ－地積実測", 999);
    set("事例ａ－地積うち私道", 10.5);
    set("事例ａ－契約日(和暦)", "令和");
    set("事例ａ－契約日(和暦年)", 5);
    set("事例ａ－契約日(月)", 4);
    set("事例ａ－契約日(日)", 0); // incomplete: every slot takes its registration date
    set("事例ａ－登記原因日(和暦)", "令和");
    set("事例ａ－登記原因日(和暦年)", 5);
    set("事例ａ－登記原因日(月)", 6);
    set("事例ａ－取引価格", 180000);
    set("事例ａ－建付チェック", 1);
    set("事例ａ－推定価格", 101.2);
    set("事例ａ－補正後価格", 175000);
    set("事例ａ－目標格差", 99.5);
    set("事例ａ－地域格差内訳内容1", "街路");
    set("事例ａ－地域格差内訳格差1", -1.5);
    set("事例ａ－地域格差内訳格差84", 9);
    set("事例ｂ－規模区分", "2");
    set("事例ｂ－地積実測", 100.3);
    set("事例ｂ－地積うち私道", 0.1);
    set("事例ｂ－契約日(和暦)", "令和");
    set("事例ｂ－契約日(和暦年)", 4);
    set("事例ｂ－契約日(月)", 1);
    set("事例ｂ－契約日(日)", 1);
    set("事例ｂ－登記原因日(月)", 2);
    set("事例ｅ－地域格差内訳内容83", "最終行");
    set("事例ｃ－規模区分", "3");
    set("比準価格", 176000);
    set("比準価格決定の理由の要旨", "要旨");

    // 管理3 comes from the record and must be emptied. The other five seeded fields must keep their
    // values.
    put("SI_05.MDB", CreateDb_SI_05, fileKey,
        {{"管理3", "OLD"},
         {"所在№1", 4},
         {"和暦№2", 2018},
         {"地積3", 55},
         {"a事例の平均ﾁｪｯｸ", 1},
         {"重視加重割合", 40}});
    store(fileKey, {SI_05_put});

    // 規模区分 picks the area, and the private road is taken off it. Slot 1 has kind 1 and uses the
    // registered area, 250.5 - 10.5 = 240, not the measured 999. Slot 2 has kind 2 and uses the
    // measured area, 100.3 - 0.1 = 100.2. Kind 3 writes no area, so the 55 in slot 3 stays. The
    // month of slot 2 is 2, from its registration date, although its own contract date is
    // complete.
    const struct {
        const char *field;
        QVariant value;
    } expected[] = {
        {"管理1", "T-1"},
        {"番号1", 7},
        {"所在1", "東町一丁目"},
        {"地積1", 240},
        {"和暦1", "令和"},
        {"年1", 5},
        {"月1", 6},
        {"取引価格1", 180000},
        {"建付印1", 1},
        {"推定価格1", 101.2},
        {"補正後価格1", 175000},
        {"目標格差1", 99.5},
        {"地積2", 100.2},
        {"月2", 2},
        {"和暦2", ""},
        {"管理3", ""},
        {"地積3", 55},
        {"所在№1", 4},
        {"和暦№2", 2018},
        {"比準価格", 176000},
        {"理由", "要旨"},
        {"a事例の平均ﾁｪｯｸ", 1},
        {"重視加重割合", 40},
    };
    for (const auto &e : expected)
        expectField("SI_05.MDB", e.field, e.value);

    // Slot n's texts in column 4n, its differences in 4n + 1; 83 rows each for all five slots.
    EXPECT_EQ(gridCell("SI_05.MDB", "サブテーブル２", fileKey, 4, 1).toString(), "街路");
    EXPECT_EQ(gridCell("SI_05.MDB", "サブテーブル", fileKey, 5, 1).toDouble(), -1.5);
    EXPECT_EQ(gridCell("SI_05.MDB", "サブテーブル２", fileKey, 20, 83).toString(), "最終行");
    // The record does have a column for row 84 and it was set to 9, but the store stops at 83.
    EXPECT_FALSE(gridCell("SI_05.MDB", "サブテーブル", fileKey, 5, 84).isValid());
    EXPECT_EQ(rowCount("SI_05.MDB", "サブテーブル", fileKey), 5 * 83);
    EXPECT_EQ(rowCount("SI_05.MDB", "サブテーブル２", fileKey), 5 * 83);

    EXPECT_EQ(get("SI_00.MDB", fileKey, "比準価格").toDouble(), 176000);

    // Again: the breakdown rows are edited in place, not added twice.
    set("事例ａ－地域格差内訳内容1", "交通");
    // The same record with one changed text. The unchanged row counts show that rows already
    // present are found again by their key.
    store(fileKey, {SI_05_put});
    EXPECT_EQ(gridCell("SI_05.MDB", "サブテーブル２", fileKey, 4, 1).toString(), "交通");
    EXPECT_EQ(rowCount("SI_05.MDB", "サブテーブル２", fileKey), 5 * 83);
    EXPECT_EQ(rowCount("SI_05.MDB", "主テーブル", fileKey), 1);
}

// CaseDateKind returns the middle part of the date columns' names, 契約日 or 登記原因日, and that one
// answer serves all slots of the record.
TEST_F(ImportApproachStoresTest, CaseDateKindLooksAtSlotAOnly) {
    // The first case has era, year, month and day and gives the contract date. Each of the others
    // lacks one of the four in slot ａ and gives the registration date, even in the two where slot
    // ｂ is complete.
    const struct {
        const char *era;
        int year, month, day;
        bool otherSlotComplete;
        const char *kind;
    } cases[] = {
        {"令和", 5, 4, 1, false, "契約日"},     {"令和", 5, 4, 0, true, "登記原因日"},
        {"", 5, 4, 1, true, "登記原因日"},      {"令和", 0, 4, 1, false, "登記原因日"},
        {"令和", 5, 0, 1, false, "登記原因日"},
    };
    LotTransaction tx;
    // Built once and used for all cases, so it has to see the changes made to the record inside
    // the loop.
    ImportLot lot{rec, fileKey, tx, {}, {}};
    for (const auto &c : cases) {
        // Removes the dates of the previous case. Otherwise a complete slot ｂ would carry over
        // into cases that are meant to have none.
        rec.ClearData();
        set("事例ａ－契約日(和暦)", c.era);
        set("事例ａ－契約日(和暦年)", c.year);
        set("事例ａ－契約日(月)", c.month);
        set("事例ａ－契約日(日)", c.day);
        if (c.otherSlotComplete) {
            set("事例ｂ－契約日(和暦)", "令和");
            set("事例ｂ－契約日(和暦年)", 1);
            set("事例ｂ－契約日(月)", 1);
            set("事例ｂ－契約日(日)", 1);
        }
        EXPECT_EQ(CaseDateKind(lot), QString::fromUtf8(c.kind)) << c.era << c.year << c.month << c.day;
    }
}

// StoreAreaFactorRows is called directly here, with a database the caller has opened in its own
// transaction.
TEST_F(ImportApproachStoresTest, AreaFactorRowsOfEachSlotInTheirOwnColumns) {
    // The text column is four times the slot number: 1 gives 4, 5 gives 20, 8 gives 32 and 9 gives
    // 36. Slots 8 and 9 are the official point and the benchmark, which lie in another file.
    const struct {
        int slot;
        const char *prefix, *file;
        double contentColumn;
    } slots[] = {{1, "事例ａ", "SI_05.MDB", 4},
                 {3, "事例ｃ", "SI_05.MDB", 12},
                 {5, "事例ｅ", "SI_05.MDB", 20},
                 {8, "公示", "SI_08.MDB", 32},
                 {9, "基準", "SI_08.MDB", 36}};
    for (const auto &s : slots) {
        set(QString(s.prefix) + "－地域格差内訳内容7", QString(s.prefix) + "7");
        set(QString(s.prefix) + "－地域格差内訳格差7", s.slot + 0.5);
    }
    {
        // The inner block ends the transaction before gridCell opens the files again.
        LotTransaction tx;
        ImportLot lot{rec, fileKey, tx, {}, {}};
        // The callback receives the path and creates the database there. The pointer returned
        // belongs to the transaction, so it is not closed here.
        Database *sales = tx.Open(LotFilePath("SI_05.MDB"), [](const QString &p) {
            Database made;
            CreateDb_SI_05(1, p, made);
        });
        Database *points = tx.Open(LotFilePath("SI_08.MDB"), [](const QString &p) {
            Database made;
            CreateDb_SI_08(1, p, made);
        });
        ASSERT_TRUE(sales && points);
        // The string_view makes this a comparison of the text. Comparing two const char pointers
        // would compare addresses.
        for (const auto &s : slots)
            StoreAreaFactorRows(lot, std::string_view(s.file) == "SI_05.MDB" ? *sales : *points, s.slot);
        StoreAreaFactorRows(lot, *sales, 6); // no such slot: nothing
        ASSERT_TRUE(tx.Commit());
    }
    for (const auto &s : slots) {
        EXPECT_EQ(gridCell(s.file, "サブテーブル２", fileKey, s.contentColumn, 7).toString(), QString(s.prefix) + "7")
            << s.slot;
        EXPECT_EQ(gridCell(s.file, "サブテーブル", fileKey, s.contentColumn + 1, 7).toDouble(), s.slot + 0.5) << s.slot;
        // A text column number has no cell in the table of differences, so the two kinds of rows
        // do not end up in each other's table.
        EXPECT_EQ(gridCell(s.file, "サブテーブル", fileKey, s.contentColumn, 7).isValid(), false) << s.slot;
    }
    // Three sales slots of 83 rows each. Slot 6 would have raised the count had it been written,
    // and a slot with a single filled row still gets all 83.
    EXPECT_EQ(rowCount("SI_05.MDB", "サブテーブル", fileKey), 3 * 83);
    EXPECT_EQ(rowCount("SI_08.MDB", "サブテーブル２", fileKey), 2 * 83);
}

// The record does hold values here, so it is the blank key alone that stops the stores.
TEST_F(ImportApproachStoresTest, ARecordWithoutAKeyWritesNothing) {
    set("比準価格", 1);
    set("原価－積算価格", 1);
    set("標準価格", 1);
    store(LotKey{}, {SI_05_put, StoreCostRecord, StorePointRecord, StoreDecisionRecord, StoreIndividualityRows});
    // Not even an empty database may be left behind: the key has to be checked before a file is
    // opened or created.
    for (const char *file : {"SI_05.MDB", "SI_07.MDB", "SI_08.MDB", "SI_09.MDB", "SI_12.MDB", "SI_00.MDB"})
        EXPECT_FALSE(FileExists(LotFilePath(file))) << file;
}

// Runs the stores without a commit, once for a lot without children and once for a parent, to show
// that no write bypasses the transaction.
TEST_F(ImportApproachStoresTest, EveryStoreWritesInsideTheLotsSave) {
    set("比準価格", 1);
    set("原価－積算価格", 2);
    set("公示－補正後価格", 3);
    set("標準価格", 4);
    set("事例ａ－管理番号1", "K");
    // The copies to the children and their totals join the save too.
    const LotKey parent = lot("P"), child = lot("P", 1);
    addParent(parent, 1);
    addChild(child, parent, 1);
    // This row is saved before the transaction starts, so a rollback must bring back its price of
    // 5 and not remove the row.
    put("SI_00.MDB", CreateDb_SI_00, child, {{"地域格差", 90}, {"標準価格", 5}});
    // Turns on the copying of records to the children, so that those writes are also part of what
    // is rolled back.
    gtSettings().GroupEvaluation = 1;
    gtSettings().SummaryStyleNo = 0;
    for (const LotKey &key : {fileKey, parent}) {
        LotTransaction tx;
        ImportLot lot{rec, key, tx, {}, {}};
        for (ApproachStore s : {SI_05_put, StoreCostRecord, StorePointRecord, StoreDecisionRecord})
            s(lot);
        // Not committed: the lot is rolled back whole, its summary row included.
    }
    for (const char *file : {"SI_05.MDB", "SI_07.MDB", "SI_08.MDB", "SI_09.MDB", "SI_12.MDB"}) {
        EXPECT_FALSE(hasRow(file, fileKey)) << file;
        EXPECT_FALSE(hasRow(file, parent)) << file;
        EXPECT_FALSE(hasRow(file, child)) << file;
    }
    EXPECT_FALSE(hasRow("SI_00.MDB", fileKey));
    EXPECT_FALSE(hasRow("SI_00.MDB", parent));
    // The parent's new standard price would have changed this total. It still reads 5, so the
    // recalculation was rolled back too.
    EXPECT_EQ(get("SI_00.MDB", child, "標準価格").toDouble(), 5);
}

// Stores the same parent twice, with group evaluation off and then on, and looks at what happens
// to the child's own rows.
TEST_F(ImportApproachStoresTest, ChildLotsTakeTheRecordsOnlyUnderGroupEvaluation) {
    const LotKey parent = lot("P"), child = lot("P", 1);
    addParent(parent, 1);
    addChild(child, parent, 1);
    put("SI_05.MDB", CreateDb_SI_05, child, {{"管理1", "own"}});
    put("SI_07.MDB", CreateDb_SI_07, child, {{"管理", "own"}, {"積算価格", 5}});
    put("SI_08.MDB", CreateDb_SI_08, child, {{"公番号", "own"}, {"公価格２", 5}});
    put("SI_09.MDB", CreateDb_SI_09, child, {{"市場の特性", "own"}, {"標準価格", 5}});
    // The child's total is the parent's standard price times both rates: 100000 × 90% × 100% =
    // 90000.
    put("SI_00.MDB", CreateDb_SI_00, child, {{"地域格差", 90}, {"個性率", 100}});
    set("事例ａ－管理番号1", "parent");
    set("原価－管理番号1", "parent");
    set("公示－番号", "parent");
    set("市場の特性", "parent");
    set("原価－積算価格", 300);
    set("公示－補正後価格", 300);
    set("標準価格", 100000);
    // One text field per file shows whether the record was copied. The price field shows what the
    // copy leaves out, and is null where no price is checked.
    const struct {
        const char *file, *field, *price;
    } records[] = {{"SI_05.MDB", "管理1", nullptr},
                   {"SI_07.MDB", "管理", "積算価格"},
                   {"SI_08.MDB", "公番号", "公価格２"},
                   {"SI_09.MDB", "市場の特性", "標準価格"}};
    const std::initializer_list<ApproachStore> stores = {SI_05_put, StoreCostRecord, StorePointRecord,
                                                         StoreDecisionRecord};

    gtSettings().GroupEvaluation = 0;
    store(parent, stores);
    for (const auto &r : records)
        EXPECT_EQ(get(r.file, child, r.field).toString(), "own") << r.file;
    // The children's totals follow the parent's standard price in either case.
    EXPECT_EQ(get("SI_00.MDB", child, "標準価格").toDouble(), 90000);

    // The parent's rows exist by now and the record is unchanged, so the setting alone accounts
    // for the different result.
    gtSettings().GroupEvaluation = 1;
    store(parent, stores);
    for (const auto &r : records) {
        EXPECT_EQ(get(r.file, child, r.field).toString(), "parent") << r.file;
        if (r.price) // the child's own prices are not copied
            EXPECT_EQ(get(r.file, child, r.price).toDouble(), 5) << r.file;
    }
}

} // namespace
} // namespace doza
