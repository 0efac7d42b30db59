/*
 * Stores small databases for one or two lots, loads them into a BulkDisplay through a three-row
 * list and checks its fields, cells and visible grids. The list row carries the lot key, and the
 * records must be stored under that same key for the panel to show them. The panel remembers the
 * row it loaded last, so a test that changes data or settings has to load another row or call
 * ForgetLoadedRow before it loads the same row again. Ratios are also checked alone, from cells
 * written by hand, and SplitControlName is compared with a regular expression.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "appraisal/bulk/BulkDisplay.h"
#include "approach/ApproachScreen.h"
#include "common/EraDate.h"
#include "common/RecordHelpers.h"
#include "lots/LotFixture.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza {
namespace bulk_display_test {

// Fills in the extra arguments of CreateDb_M, so that memo prices can be stored through put() like
// the other records.
void CreateMemo(long fileNo, const QString &path, Database &db) {
    CreateDb_M(fileNo, path, db, MemoPriceDbFileName(7, MemoPriceDb::M), false);
}

class BulkDisplayTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        // The approach context is shared between tests, so it is reset at both ends of each one.
        ResetApproachContext();
        list.SetMaxCols(15);
        list.SetMaxRows(3);
        setRow(1, "A", 0, 0);
        setRow(2, "B", 0, 0);
        setRow(3, "", 0, 0); // a row without a key
    }
    void TearDown() override {
        ResetApproachContext();
        LotFixture::TearDown();
    }
    // Writes the lot key to columns 2 to 4. A zero number is stored as an empty cell, not as "0".
    void setRow(int row, const QString &no, double no1, double no2) {
        list.SetText(2, row, no);
        list.SetText(3, row, no1 != 0 ? QString::number(no1) : QString());
        list.SetText(4, row, no2 != 0 ? QString::number(no2) : QString());
    }
    // Lot A: register, memo, a decision with standard price 100,000 and the approach records.
    void storeLotA(double standardPrice, double incomeMethod, double incomePrice) {
        // The key of list row 1. Every record below is stored under it, which is how one Load can
        // gather them from separate files.
        const LotKey a = lot("A");
        put(RegisterDbFileName(7), CreateRegister, a,
            {{"担当鑑定士", "山田"},
             {"所在地番", "東町1-2"},
             {"用途区分", "住宅"},
             {"用途区分№", 3},
             {"地積", 150.5},
             {"標準規模", 160}});
        put(MemoPriceDbFileName(7, MemoPriceDb::M), CreateMemo, a,
            {{"今回標準価格A", 99000}, {"前回標準価格B", 98000}, {"今回鑑定価格C", 97000}});
        put("SI_09.MDB", CreateDb_SI_09, a, {{"標準価格", standardPrice}, {"鑑定価格", 98000}, {"個性率", 98}});
        put("SI_05.MDB", CreateDb_SI_05, a,
            {{"比準価格", 125000}, {"a事例の平均ﾁｪｯｸ", 1}, {"b事例の平均ﾁｪｯｸ", 1}, {"管理1", ""}});
        put("SI_06.MDB", CreateDb_SI_06, a,
            {{"算定方法", incomeMethod}, {"収益価格", incomePrice}, {"間管理", "K-1"}, {"間番号", 4}});
        put("SI_07.MDB", CreateDb_SI_07, a, {{"算定方法", 3}, {"理由", "造成事例なし"}});
    }

    GridModel list;
    BulkDisplay panel;
};

TEST_F(BulkDisplayTest, LoadsTheLotOfTheRowIntoFieldsGridsAndRatios) {
    storeLotA(100000, 2, 90000);
    ASSERT_TRUE(panel.Load(list, 1));
    // The checks read through the base type, which finds a control by its text name and takes the
    // column before the row, as in cell(name, column, row).
    const BulkDisplayView &v = panel;
    EXPECT_EQ(v.field("ImTxt02(0)"), "山田");
    EXPECT_EQ(v.field("ImTxt02(1)"), "東町1-2");
    EXPECT_EQ(v.field("ImTxt02(4)"), "住宅");
    EXPECT_EQ(v.field("Label5(1)"), "3");
    EXPECT_EQ(v.field("ImNum02(0)"), "150.50");
    EXPECT_EQ(v.field("ImNum02(1)"), "160.00");
    EXPECT_EQ(v.cell("vaSpread2(0)", 1, 2), "99,000");
    EXPECT_EQ(v.cell("vaSpread2(0)", 2, 2), "98,000");
    EXPECT_EQ(v.cell("vaSpread2(0)", 1, 4), "97,000");
    EXPECT_EQ(v.cell("vaSpread2(0)", 4, 2), "100,000");
    EXPECT_EQ(v.cell("vaSpread2(0)", 4, 4), "98,000");
    EXPECT_EQ(v.cell("vaSpread2(0)", 1, 1), "(今回ﾒﾓ)標準価格Ａ");
    EXPECT_EQ(v.field("ImNum12(0)"), "98.0");
    // Weighted-average caption from the a and b ticks.
    EXPECT_EQ(v.field("Label3(37)"), "重視ab平均");
    // Income by the indirect method: only its grid, its option in red.
    EXPECT_EQ(v.field("SSOpt1_06(1)"), "1");
    // The option index is the stored method less one: 算定方法 2 sets SSOpt1_06(1) here, and 算定方法 3 of
    // SI_07 sets SSOpt1_07(2) below.
    EXPECT_EQ(v.field("SSOpt1_06(0)"), "0");
    EXPECT_FALSE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kDirect}));
    EXPECT_TRUE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kIndirect}));
    EXPECT_EQ(v.cell("vaSpread2(3)", 2, 2), "K-1");
    EXPECT_EQ(v.field("SSOpt1_07(2)"), "1");
    EXPECT_EQ(v.field("ImTxt07(0)"), "造成事例なし");
    // Ratios against the standard price, one decimal.
    const QString income = v.cell("vaSpread2(0)", 6, 2);
    EXPECT_FALSE(income.isEmpty());
    // The expected ratio is worked out from the price the panel itself shows. Dividing by 1000 is
    // the percentage of the standard price 100,000, so 90,000 would read 90.0.
    if (!income.isEmpty() && income != "0")
        EXPECT_EQ(v.cell("vaSpread2(0)", 6, 4), QString::number(Nz_Num(income) / 1000.0, 'f', 1));
    EXPECT_EQ(panel.screen().screenKey, lot("A"));
    EXPECT_EQ(panel.loadedRow(), 1);
    // Unknown names read as nothing.
    EXPECT_EQ(v.cell("vaSpread2(12)", 1, 1), "");
    EXPECT_EQ(v.field("nonsense"), "");
}

// Control names split as the pattern ^\s*([^()\s]+)\s*\(\s*(\d+)\s*\)\s*$ splits them.
TEST(SplitControlNameTest, SplitsAsThePatternOfNameAndIndexDoes) {
    // Without the Unicode option \d and \s match ASCII characters only, which is why the
    // full-width digit and the no-break space are no match.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([^()\\s]+)\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"));
    // Split at "|": blanks of each kind, a name in kanji, leading zeros, an index past int, then what is not a name
    // and its index (a full-width digit and a no-break space among them), a lone surrogate, a pair.
    QStringList names =
        QStringLiteral("ImNum05(1)| vaSpread2 ( 3 ) |\tLabel3(37)\r\n|名前(2)|a(007)|a(99999999999)||()|"
                       "(1)|a()|a(x)|a(1|a1)|a(1)b|a b(1)|a((1))|a(-1)|a(1 2)|a(１)|a(\u00a01)|a)(1)")
            .split(u'|');
    // The first ends in half a surrogate pair after the bracket, where the pattern allows only
    // blanks; the second is a whole pair, one character used as a name, with index 4.
    names << QString("a(1)") + QChar(0xD800) << QString(QChar(0xD83D)) + QChar(0xDE00) + "(4)";
    for (const QString &control : names) {
        const QRegularExpressionMatch m = pattern.match(control);
        // Set anew for every input, so a result left from the one before cannot pass. Digits alone
        // can never give -7.
        QString name = "unchanged";
        int index = -7;
        ASSERT_EQ(SplitControlName(control, name, index), m.hasMatch()) << control.toStdString();
        if (m.hasMatch()) {
            EXPECT_EQ(name, m.captured(1)) << control.toStdString();
            // toInt() gives 0 when the number does not fit, so a(99999999999) still splits and
            // must come back with index 0, while a(007) gives 7.
            EXPECT_EQ(index, m.captured(2).toInt()) << control.toStdString();
        }
    }
}

TEST_F(BulkDisplayTest, SameRowIsNotReloadedAndAnEmptyKeyClearsThePanel) {
    storeLotA(100000, 2, 90000);
    ASSERT_TRUE(panel.Load(list, 1));
    // Column 4, row 2 holds the standard price, which a real reload would write again. The marker
    // survives only if the second Load stops early.
    panel.grid(BulkDisplay::kPrices).SetText(4, 2, "marker");
    EXPECT_FALSE(panel.Load(list, 1));
    EXPECT_EQ(panel.cell("vaSpread2(0)", 4, 2), "marker");

    // False once more, but for another reason: row 3 has no key, and this time the panel is
    // emptied. The return value alone does not tell a caller whether the panel changed.
    EXPECT_FALSE(panel.Load(list, 3));
    EXPECT_EQ(panel.cell("vaSpread2(0)", 4, 2), "");
    EXPECT_EQ(panel.field("ImTxt02(0)"), "");
    // Cleared number fields go back to a formatted zero and options to "0", while text fields
    // become empty.
    EXPECT_EQ(panel.field("ImNum02(0)"), "0.00");
    EXPECT_EQ(panel.field("SSOpt1_06(1)"), "0");
    EXPECT_EQ(panel.field("Label5(1)"), "");
    // The header rows stay.
    EXPECT_EQ(panel.cell("vaSpread2(0)", 5, 3), "標準価格/比準");
}

TEST_F(BulkDisplayTest, NoStandardPriceGivesNoRatiosAndANegativeIncomeNone) {
    struct Case {
        double standard;
        QString expect54;
    };
    GridModel &p = panel.grid(BulkDisplay::kPrices);
    GridModel &pt = panel.grid(BulkDisplay::kPoints);
    GridModel &c = panel.grid(BulkDisplay::kCases);
    // No database takes part here: the cells are written by hand and only ComputeRatios runs.
    // Clear comes first so that ratios from the previous call cannot be taken for new ones.
    const auto fill = [&](const QString &standard) {
        panel.Clear();
        p.SetText(4, 2, standard);
        p.SetText(5, 2, "125,000");
        p.SetText(6, 2, "-5,000");
        p.SetText(7, 2, "80,000");
        p.SetText(8, 2, "101,230");
        pt.SetText(12, 1, "101,230");
        c.SetText(20, 1, "119,000");
        panel.ComputeRatios();
    };
    fill("");
    for (int col = 5; col <= 9; ++col)
        EXPECT_EQ(p.GetText(col, 4), "") << col;
    EXPECT_EQ(pt.GetText(13, 1), "");
    // 119,000 over the comparative price 125,000 is 95.2, so a missing standard price does not
    // matter to this cell.
    EXPECT_EQ(c.GetText(21, 1), "95.2"); // against the comparative price only

    fill("100,000");
    // The directions differ. Column 5 divides the standard price by the comparative price, 100,000
    // / 125,000, while column 7 divides its own price by the standard, 80,000 / 100,000. Both
    // happen to give 80.0.
    EXPECT_EQ(p.GetText(5, 4), "80.0");
    // An income of -5,000 leaves the cell empty instead of showing -5.0.
    EXPECT_EQ(p.GetText(6, 4), "");
    EXPECT_EQ(p.GetText(7, 4), "80.0");
    // 101,230 / 100,000 is 101.23 percent, shown as 101.2.
    EXPECT_EQ(p.GetText(8, 4), "101.2");
    EXPECT_EQ(pt.GetText(13, 1), "101.2");
    // Row 2 of the points grid has no price, so its ratio stays empty although the standard price
    // is there.
    EXPECT_EQ(pt.GetText(13, 2), "");
}

TEST_F(BulkDisplayTest, CaptionWithoutTicksAndIncomeMethodSwitchesGrids) {
    storeLotA(100000, 1, 90000);
    // Stored again with both ticks off. The caption then reads 事例 in the place where the letters
    // of the ticked cases would stand.
    put("SI_05.MDB", CreateDb_SI_05, lot("A"), {{"a事例の平均ﾁｪｯｸ", 0}, {"b事例の平均ﾁｪｯｸ", 0}});
    ASSERT_TRUE(panel.Load(list, 1));
    EXPECT_EQ(panel.field("Label3(37)"), "重視事例平均");
    EXPECT_TRUE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kDirect}));
    EXPECT_FALSE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kIndirect}));

    // Lot B with the indirect method right after: only its grid.
    put("SI_06.MDB", CreateDb_SI_06, lot("B"), {{"算定方法", 2}});
    ASSERT_TRUE(panel.Load(list, 2));
    EXPECT_FALSE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kDirect}));
    EXPECT_TRUE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kIndirect}));
    EXPECT_FALSE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kFarmland}));

    // Farmland style with the direct method: the farmland grid in its place and its price.
    gtSettings().SummaryStyleNo = 7;
    put("SI_06.MDB", CreateDb_SI_06, lot("A"), {{"算定方法", 1}, {"収益価格", 1}, {"農収益価格", 2500}});
    // Row 2 was loaded in between, so row 1 is read afresh without ForgetLoadedRow. The style has
    // to be set before this call and goes back to 6 right after, because the settings are shared.
    ASSERT_TRUE(panel.Load(list, 1));
    gtSettings().SummaryStyleNo = 6;
    EXPECT_TRUE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kFarmland}));
    EXPECT_FALSE(panel.screen().controls.visible({"vaSpread2", BulkDisplay::kDirect}));
    EXPECT_EQ(panel.field("SSOpt1_06(0)"), "1");
    // The two cells are compared as shown text: the income price of the price grid must be the one
    // in the farmland grid.
    EXPECT_EQ(panel.cell("vaSpread2(0)", 6, 2), panel.cell("vaSpread2(9)", 15, 2));
}

TEST_F(BulkDisplayTest, CaseRowsComeFromTheCaseDatabase) {
    const LotKey a = lot("A");
    // 管理1 and 番号1 together name the case stored below. 所在1 is the sales record's own text, which
    // the case's location must replace. 管理2 names a case that is never stored.
    put("SI_05.MDB", CreateDb_SI_05, a, {{"管理1", "T"}, {"番号1", 0}, {"所在1", "記録の所在"}, {"管理2", "X"}});
    const QString path = LotFilePath("SI_T01.MDB");
    {
        Database db;
        Create_TorihikiDB("SI_T01", path, db);
        ASSERT_TRUE(DB_Open(db, path));
        db.Execute("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番, 類型, 規模区分, 取引和暦) VALUES "
                   "('T', 0, '東町3-4  ', '更地', 1, '令和')");
        // (page, value number, value): area, deduction, registration date, standardization rates.
        const double values[][3] = {{1, 8, 200}, {1, 10, 20}, {1, 24, 5},    {1, 25, 4}, {1, 26, 1},
                                    {4, 8, 98},  {4, 6, 97},  {4, 105, 2.5}, {4, 205, 0}};
        // Every value is a row of its own, found by page and value number, so a value that is not
        // listed has no row at all, which differs from a stored 0.
        for (const auto &r : values)
            db.Execute("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('T', 0, ?, ?, ?)",
                       {r[0], r[1], r[2]});
        db.Execute("INSERT INTO 取引宅地補正 (管理１, 管理２, 建付スラッシュ, 標準条件1, 標準内容1, 標準内容2, "
                   "標準その他内容2) VALUES ('T', 0, 1, '角地', '普通', '中間', '特殊な形')");
        DB_Close(db);
    }
    ASSERT_TRUE(panel.Load(list, 1));
    const BulkDisplayView &v = panel;
    EXPECT_EQ(v.cell("vaSpread2(1)", 2, 1), "T");
    // The two blanks at the end of the stored location are trimmed.
    EXPECT_EQ(v.cell("vaSpread2(1)", 6, 1), "東町3-4");
    EXPECT_EQ(v.cell("vaSpread2(1)", 9, 1), "更地");
    // Area value 8 less the deduction in value 10: 200 - 20.
    EXPECT_EQ(v.cell("vaSpread2(1)", 7, 1), "180.00");
    // Values 24, 25 and 26 are year, month and day, each padded to two digits: 5, 4, 1 gives
    // 05/04/01. No contract date is stored here, so this date is the one shown.
    EXPECT_EQ(v.cell("vaSpread2(1)", 8, 1), EraMarkText("令和") + "05/04/01");
    EXPECT_EQ(v.cell("vaSpread2(1)", 14, 1), "1");
    // Slot 1's block of the standardization grid starts at column 1.
    EXPECT_EQ(v.cell("vaSpread2(7)", 2, 1), "98");
    EXPECT_EQ(v.cell("vaSpread2(7)", 2, 7), "97");
    EXPECT_EQ(v.cell("vaSpread2(7)", 2, 2), ""); // no value row
    // In this column the hundreds of the value number choose the row: 105 belongs to row 1 and 205
    // to row 2.
    EXPECT_EQ(v.cell("vaSpread2(7)", 5, 1), "2.5");
    EXPECT_EQ(v.cell("vaSpread2(7)", 5, 2), ""); // 0 shows nothing
    EXPECT_EQ(v.cell("vaSpread2(7)", 3, 1), "角地");
    EXPECT_EQ(v.cell("vaSpread2(7)", 4, 1), "普通");
    // 標準内容2 holds 中間, but the text of 標準その他内容2 takes its place. Row 1 has no such text and keeps
    // 標準内容1.
    EXPECT_EQ(v.cell("vaSpread2(7)", 4, 2), "特殊な形");
    // A case missing from the case database keeps the sales record's row.
    EXPECT_EQ(v.cell("vaSpread2(1)", 2, 2), "X");
}

TEST_F(BulkDisplayTest, PointsBreakdownAndIndividualityRows) {
    const LotKey a = lot("A");
    put(RegisterDbFileName(7), CreateRegister, a, {{"用途区分", "住宅"}});
    put("SI_08.MDB", CreateDb_SI_08, a,
        {{"公番号", "東町"},
         {"公番号１", 5},
         {"公時点内訳1", "上昇"},
         {"公時点格差1", 1.5},
         {"公時点内訳2", "無効"},
         {"公時点格差2", 0},
         {"基地域内訳1", "街路"},
         {"基地域格差1", -2}});
    const QString path = LotFilePath("SI_12.MDB");
    {
        Database db;
        CreateDb_SI_12(1, path, db);
        ASSERT_TRUE(DB_Open(db, path));
        const auto row = [&](int k, const QString &standard, const QString &cond, double dist, double rate) {
            // The statement names the five key columns first, so the key values must lead the
            // list, followed by the five values in the order of its remaining columns.
            QVariantList p = a.Values();
            p << double(k) << standard << cond << dist << rate;
            db.Execute(
                "INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                "行番号, 標準データ1, 対象データ1, 対象データ2, 対象格差率1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                p);
        };
        row(5, "", "角地", 0, 3);
        row(7, "", "駅から", 450.5, 0);
        row(102, "街路条件", "幅員", 0, -1);
        DB_Close(db);
    }
    ASSERT_TRUE(panel.Load(list, 1));
    const BulkDisplayView &v = panel;
    EXPECT_EQ(v.cell("vaSpread2(4)", 3, 1), "東町");
    EXPECT_EQ(v.cell("vaSpread2(4)", 4, 1), "5");
    EXPECT_EQ(v.cell("vaSpread2(5)", 1, 1), "上昇");
    EXPECT_EQ(v.cell("vaSpread2(5)", 2, 1), "1.5");
    EXPECT_EQ(v.cell("vaSpread2(5)", 1, 2), ""); // a zero rate is not written
    // The 基地域 pair goes in columns 11 and 12 of the same row that holds the first 公時点 pair.
    EXPECT_EQ(v.cell("vaSpread2(5)", 11, 1), "街路");
    EXPECT_EQ(v.cell("vaSpread2(5)", 12, 1), "-2");
    // Rows 5 to 14 in their places, whatever the rate.
    EXPECT_EQ(v.cell("vaSpread2(8)", 1, 1), "画地");
    // The grid row is the stored row number less 4: 5 goes to row 1 and 7 to row 3. Nothing is
    // stored for 6, so row 2 stays empty.
    EXPECT_EQ(v.cell("vaSpread2(8)", 2, 1), "角地");
    EXPECT_EQ(v.cell("vaSpread2(8)", 4, 1), "3.0");
    EXPECT_EQ(v.cell("vaSpread2(8)", 2, 3), "駅から");
    EXPECT_EQ(v.cell("vaSpread2(8)", 3, 3), "450.50");
    EXPECT_EQ(v.cell("vaSpread2(8)", 1, 2), "");

    // Style 3: the bureau rows first, then the rated rows only, from the top.
    gtSettings().SummaryStyleNo = 3;
    // Row 1 is already on the panel, so without this Load would return false and the new style
    // would not be applied.
    panel.ForgetLoadedRow();
    ASSERT_TRUE(panel.Load(list, 1));
    gtSettings().SummaryStyleNo = 6;
    EXPECT_EQ(v.cell("vaSpread2(8)", 1, 1), "街路条件");
    EXPECT_EQ(v.cell("vaSpread2(8)", 2, 1), "幅員");
    // Stored row 102 now leads, ahead of row 5, although its number is higher.
    EXPECT_EQ(v.cell("vaSpread2(8)", 4, 1), "-1.0");
    EXPECT_EQ(v.cell("vaSpread2(8)", 2, 2), "角地");
    // 駅から has a distance but a rate of 0, so it drops out here, while the other style showed it in
    // grid row 3.
    EXPECT_EQ(v.cell("vaSpread2(8)", 2, 3), "");
}

// The spare slots' marks of the weighted-average caption by the four-case setting; a case with a contract date
// shows that date, and an area of the second scale kind.
TEST_F(BulkDisplayTest, SpareMarksOfTheCaptionAndACaseByItsContractDate) {
    const LotKey a = lot("A");
    // With the four-case setting on, the first spare slot stands for case d: the same three ticks
    // read c予1予2 without it and cd予2 with it.
    const struct {
        qint16 fourCases;
        const char *caption;
    } cases[] = {{0, "重視c予1予2平均"}, {1, "重視cd予2平均"}};
    for (const auto &c : cases) {
        // 番号1 is 2, matching 管理２ of the case stored after the loop. This test has not created the
        // case database yet, and Load must still succeed.
        put("SI_05.MDB", CreateDb_SI_05, a,
            {{"c事例の平均ﾁｪｯｸ", 1}, {"予備1の平均ﾁｪｯｸ", 1}, {"予備2の平均ﾁｪｯｸ", 1}, {"管理1", "T"}, {"番号1", 2}});
        gtSettings().SalesFourCases = c.fourCases;
        // Both passes load row 1, so the second would otherwise keep the caption of the first.
        panel.ForgetLoadedRow();
        ASSERT_TRUE(panel.Load(list, 1));
        gtSettings().SalesFourCases = 0;
        EXPECT_EQ(panel.field("Label3(37)"), c.caption);
    }
    const QString path = LotFilePath("SI_T01.MDB");
    {
        Database db;
        Create_TorihikiDB("SI_T01", path, db);
        ASSERT_TRUE(DB_Open(db, path));
        db.Execute("INSERT INTO 取引宅地１ (管理１, 管理２, 規模区分, 取引和暦, 契約日和暦) VALUES "
                   "('T', 2, 2, '平成', '令和')");
        // Some values are there to be passed over: 8 is the area used for scale kind 1, and 24 to
        // 26 are the 平成 date. The contract date is not stored in the order of its numbers: 38 is
        // the year, 37 the month and 39 the day, giving 06/02/03.
        const double values[][3] = {{1, 8, 999}, {1, 9, 300}, {1, 10, 50}, {1, 24, 30},
                                    {1, 25, 1},  {1, 26, 1},  {1, 38, 6},  {1, 37, 2}, {1, 39, 3}};
        for (const auto &r : values)
            db.Execute("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('T', 2, ?, ?, ?)",
                       {r[0], r[1], r[2]});
        DB_Close(db);
    }
    panel.ForgetLoadedRow();
    ASSERT_TRUE(panel.Load(list, 1));
    // Scale kind 2 takes its area from value 9, so 300 - 50, not 999 - 50.
    EXPECT_EQ(panel.cell("vaSpread2(1)", 7, 1), "250.00");
    EXPECT_EQ(panel.cell("vaSpread2(1)", 8, 1), EraMarkText("令和") + "06/02/03");
}

} // namespace bulk_display_test
} // namespace doza
