/*
 * Checks the time correction table: its month and rate arithmetic, its storage in KAN_JITEN.MDB,
 * and the adopting of a row's rate into the card. A record takes its period from the shared
 * timeCorrectionPeriod() on Open, is worked on through its rates grid and ImNumber1, and stores
 * the grid on Close. The storage tests therefore close one record, look at the database directly
 * or through a second record, and compare. Grid calls take the column first, then the row, with
 * the headings in row 0.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "cases/CardBuffer.h"
#include "cases/calc/WorkFolderFixture.h"
#include "cases/rates/TimeRateTable.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TimeCorrection.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class TimeRateTableTest : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        // Global state, so it is set afresh for each test; one test below changes the end year.
        // May 2025 to January 2026 is 8 months, and 8 * 0.25 gives the 102.0 expected after
        // opening.
        timeCorrectionPeriod() = TimeCorrectionPeriod{0.25, 2025, 5, 1, 2026, 1, 1};
    }
    // Opens the record with the title-database message answered when the work file has none.
    void open(TimeRateTableRecord &t) {
        MsgBoxResponder boxes;
        // Once makeTitle has made SI_01.MDB, no answer is queued and the title message is not
        // expected.
        if (!QFile::exists(work("SI_01.MDB")))
            boxes.answer(vbOK, U("表題入力で、価格時点を入力して下さい！"));
        t.Open();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Writes the one title record that the price year check reads. The year is the era number plus
    // the era year: 2018 + 8 = 2026. A failed ASSERT in here leaves only this helper, not the
    // calling test.
    void makeTitle(double eraNumber, double eraYear) {
        Database db;
        CreateDb_SI_01(1, work("SI_01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, work("SI_01.MDB")));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("頁番号"), 1);
        rs.SetValue(U("価格時点№"), eraNumber);
        rs.SetValue(U("価格年"), eraYear);
        rs.SetValue(U("価格月"), 1);
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
};

TEST_F(TimeRateTableTest, MonthsAndRateFollowTheDayRule) {
    struct Case {
        double from[3], to[3], monthly;
        int months;
        double rate;
    };
    // Months are the difference of the adjusted months, and the rate is 100 + months * monthly, to
    // one decimal. In the reversed case the start stays in March 2026 and the end becomes January
    // 2026: -2 months, and -2 * 0.5 gives 99.0.
    const Case cases[] = {
        {{2025, 2, 15}, {2026, 1, 1}, 0, 10, 100.0},     // 15 February counts as March
        {{2025, 2, 14}, {2026, 1, 1}, 0, 11, 100.0},
        {{2025, 3, 15}, {2026, 1, 1}, 0, 10, 100.0},     // in March the limit is 16
        {{2025, 3, 16}, {2026, 1, 1}, 0, 9, 100.0},
        {{2025, 5, 1}, {2026, 1, 1}, 0.25, 8, 102.0},
        {{2025, 6, 1}, {2026, 1, 1}, 0.35, 7, 102.5},    // 102.45 rounds half away from zero
        {{2026, 3, 1}, {2025, 12, 20}, 0.5, -2, 99.0},   // end before start; 20 December counts as January
        {{2025, 12, 16}, {2026, 1, 1}, 1, 0, 100.0},     // December moves into the next year
        {{2025, 13, 1}, {2026, 1, 1}, 1, 0, 100.0},      // no such month
        {{0, 0, 0}, {2026, 1, 1}, 1, 0, 100.0},          // no start
        {{2025, 2, 31}, {2026, 1, 1}, 0, 10, 100.0},     // the day only moves the month
    };
    for (const Case &c : cases) {
        TimeRateTableRecord t;
        // Slots 0-2 hold the start, 3-5 the end and 6 the monthly rate; KEISAN fills 7 (months)
        // and 8 (rate).
        t.ImNumber1 = {c.from[0], c.from[1], c.from[2], c.to[0], c.to[1], c.to[2], c.monthly, 0, 0};
        t.KEISAN();
        EXPECT_EQ(t.ImNumber1[7], c.months) << c.from[0] << "/" << c.from[1] << "/" << c.from[2];
        EXPECT_DOUBLE_EQ(t.ImNumber1[8], c.rate) << c.from[0] << "/" << c.from[1] << "/" << c.from[2];
    }
}

TEST_F(TimeRateTableTest, AnnualRateGivesTheMonthlyRate) {
    // A twelfth of the annual rate, to two decimals: 2.5 / 12 = 0.208... becomes 0.21.
    const std::pair<const char *, const char *> cases[] = {{"3", "0.25"}, {"2.5", "0.21"}, {"1", "0.08"},
                                                           {"-1", "-0.08"}, {"", "0.4"}, {"0", "0.4"}};
    for (const auto &[annual, monthly] : cases) {
        TimeRateTableRecord t;
        t.rates.SetText(3, 2, "0.4"); // typed; kept while the annual rate is 0 or empty
        t.rates.SetText(2, 2, annual);
        t.AnnualToMonthly(2);
        EXPECT_EQ(t.rates.GetText(3, 2), monthly) << annual;
    }
}

TEST_F(TimeRateTableTest, TableIsCreatedStoredWholeAndReadBack) {
    {
        TimeRateTableRecord t;
        open(t);
        EXPECT_TRUE(QFile::exists(work("KAN_JITEN.MDB")));
        EXPECT_EQ(t.ImNumber1[7], 8);
        EXPECT_EQ(t.ImNumber1[8], 102.0);
        t.rates.SetText(1, 2, U("〇〇地域"));
        t.rates.SetText(2, 2, "3");
        t.rates.SetText(3, 2, "0.25");
        t.rates.SetText(1, 4, U("名前が二十文字を超える長い長い長い地域の名前です")); // cut to 地域名's 20
        t.Close();
    }
    Database db;
    ASSERT_TRUE(DB_Open(db, work("KAN_JITEN.MDB")));
    // Empty rows are stored too: only rows 2 and 4 were filled, yet all 50 are there.
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT COUNT(*) FROM 時点修正率表")).Value(0)), 50);
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT MAX(行) FROM 時点修正率表")).Value(0)), 50);
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT 月率 FROM 時点修正率表 WHERE 行 = 2")).Value(0)), 0.25);
    DB_Close(db);

    TimeRateTableRecord again;
    open(again);
    EXPECT_EQ(again.rates.GetText(1, 2), U("〇〇地域"));
    EXPECT_EQ(again.rates.GetText(2, 2), "3");
    EXPECT_EQ(again.rates.GetText(2, 1), ""); // a stored 0 shows as an empty cell
    EXPECT_EQ(again.rates.GetText(1, 4).size(), 20);
    // The last row with data counts, even though row 3 before it is empty.
    EXPECT_EQ(again.LastDataRow(), 4);
}

TEST_F(TimeRateTableTest, AnUnreadableTableIsNotOverwritten) {
    writeFile("Data/0001/KAN_JITEN.MDB", "not a database");
    {
        TimeRateTableRecord t;
        MsgBoxResponder boxes;
        // Two messages are expected: the missing title, then one for the table, whose text is not
        // checked. Filling a row before Close gives the record something to store, so the
        // unchanged bytes show that Close held back.
        boxes.answer(vbOK, U("表題入力で")).answer(vbOK);
        t.Open();
        t.rates.SetText(1, 1, U("地域"));
        t.Close();
    }
    EXPECT_EQ(readFile("Data/0001/KAN_JITEN.MDB"), "not a database");
}

TEST_F(TimeRateTableTest, PriceYearOfTheTitleRecordIsChecked) {
    makeTitle(2018, 8); // 令和8 = 2026, as the card says
    {
        TimeRateTableRecord t;
        open(t);
        EXPECT_FALSE(t.cautionShown);
    }
    // The period now ends in 2025 while the title still says 2026. The caution names the title's
    // year.
    timeCorrectionPeriod().gdJitenToYear = 2025;
    TimeRateTableRecord t;
    open(t);
    EXPECT_TRUE(t.cautionShown);
    EXPECT_EQ(t.caution, U("(注意) 表題入力の価格時点が【2026年】になっています。\r\n"
                           "(1)所在及び地番の画面右上のKeyの価格年を確認してください。"));
}

// The grid's headings; rates show two decimals and keep what they were given.
TEST_F(TimeRateTableTest, GridHeadingsAndTheRangeOfTypedRates) {
    TimeRateTableRecord t;
    EXPECT_EQ(t.rates.GetText(1, 0), U("地　域　名"));
    EXPECT_EQ(t.rates.GetText(2, 0), U("年間変動率"));
    EXPECT_EQ(t.rates.GetText(3, 0), U("月率変動率"));
    EXPECT_EQ(t.rates.MaxRows(), 50);
    const struct {
        const char *typed;
        const char *kept;
        const char *shown;
    } cases[] = {{"999.99", "999.99", "999.99"}, {"-999.99", "-999.99", "-999.99"}, {"0.125", "0.125", "0.13"}};
    for (const auto &c : cases) {
        // Goes in as typed input, unlike SetText, so both ends of the range must be accepted as
        // they are.
        t.rates.SetTextFromUser(3, 1, U(c.typed));
        EXPECT_EQ(t.rates.GetText(3, 1), U(c.kept)) << c.typed;
        EXPECT_EQ(t.rates.DisplayText(3, 1), U(c.shown)) << c.typed;
    }
}

// A rate of the table with more decimals than the grid shows (a table or an exchange file written elsewhere) is
// adopted, computed with and stored as it is: 8 months at 0.115 give 100.9, not the 101.0 of the 0.12 shown.
TEST_F(TimeRateTableTest, ARateIsAdoptedAndKeptWithTheDecimalsTheCellDoesNotShow) {
    {
        // Opening and closing once creates the table, so that the UPDATE below finds a row 1 to
        // change.
        TimeRateTableRecord t;
        open(t);
        t.Close();
    }
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, work("KAN_JITEN.MDB")));
        db.Execute(U("UPDATE 時点修正率表 SET 地域名 = '甲', 年間 = 1.505, 月率 = 0.115 WHERE 行 = 1"));
        DB_Close(db);
    }
    TimeRateTableRecord t;
    open(t);
    EXPECT_EQ(t.rates.DisplayText(3, 1), "0.12");
    t.AdoptRow(3, 1);
    EXPECT_EQ(t.ImNumber1[6], 0.115);
    EXPECT_EQ(t.ImNumber1[8], 100.9);
    t.Close();
    Database db;
    ASSERT_TRUE(DB_Open(db, work("KAN_JITEN.MDB")));
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT 月率 FROM 時点修正率表 WHERE 行 = 1")).Value(0)), 0.115);
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT 年間 FROM 時点修正率表 WHERE 行 = 1")).Value(0)), 1.505);
    DB_Close(db);
}

TEST_F(TimeRateTableTest, RowCommandsAskAndAdoptingTakesTheMonthlyRate) {
    TimeRateTableRecord t;
    // The period is set by hand instead of by Open, so this test needs no work file. Slots 7 and 8
    // start at 0 and are computed on adopting.
    t.ImNumber1 = {2025, 5, 1, 2026, 1, 1, 0.25, 0, 0};
    t.rates.SetText(1, 1, U("甲"));
    t.rates.SetText(3, 1, "0.5");
    t.rates.SetText(1, kTimeRateRows, U("末尾"));
    t.AdoptRow(1, 1); // the name column adopts nothing
    EXPECT_EQ(t.ImNumber1[6], 0.25);
    t.AdoptRow(3, 0); // nor a header
    EXPECT_EQ(t.ImNumber1[6], 0.25);
    t.AdoptRow(3, 1);
    // 8 months * 0.5 = 4, so 104.0.
    EXPECT_EQ(t.ImNumber1[8], 104.0);
    t.AdoptRow(2, 5); // an empty row: rate 0
    EXPECT_EQ(t.ImNumber1[8], 100.0);

    {
        MsgBoxResponder boxes;
        // The question comes because row 50 holds data that an insertion pushes out; a cancel must
        // leave it there.
        boxes.answer(vbCancel, U("挿入すると最後の行のデータは欠落します。よろしいですか？"));
        EXPECT_FALSE(t.InsertRow(1));
        EXPECT_EQ(t.rates.GetText(1, kTimeRateRows), U("末尾"));
        boxes.answer(vbOK, U("挿入すると最後の行のデータは欠落します"));
        EXPECT_TRUE(t.InsertRow(1));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(t.rates.GetText(1, 2), U("甲"));
    EXPECT_EQ(t.LastDataRow(), 2); // row 50's data fell off
    EXPECT_FALSE(t.InsertRow(0));  // no active row
    {
        MsgBoxResponder boxes;
        // One answer for each of the two calls, in order: the first is cancelled, the second
        // deletes.
        boxes.answer(vbCancel, U("1行目を削除します。よろしいですか？")).answer(vbOK, U("1行目を削除します"));
        EXPECT_FALSE(t.DeleteRow(1));
        EXPECT_TRUE(t.DeleteRow(1));
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The empty row inserted above is gone, and 甲 is back in row 1 together with its 0.5, which is
    // adopted again below.
    EXPECT_EQ(t.rates.GetText(1, 1), U("甲"));

    CardBuffer card;
    // A marker in the other group of fields: writing back for SI_T01_4 must leave it at 9.
    card.setNumber("ImN_T01_5", 3, 9);
    t.WriteBack(&card, "SI_T01_4");
    // Still the figures of the empty row 5 adopted last; inserting and deleting rows did not
    // change them. Index 3 takes the monthly rate, index 4 the correction rate.
    EXPECT_EQ(card.number("ImN_T01_4", 3), 0);
    EXPECT_EQ(card.number("ImN_T01_4", 4), 100);
    EXPECT_EQ(card.number("ImN_T01_5", 3), 9);
    t.AdoptRow(3, 1);
    t.WriteBack(&card, "SI_T01_5");
    EXPECT_EQ(card.number("ImN_T01_5", 3), 0.5);
    EXPECT_EQ(card.number("ImN_T01_5", 4), 104);
}

} // namespace
