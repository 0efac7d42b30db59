/*
 * Checks the time correction record, which works out a price correction in two ways: one monthly
 * rate over the whole period, or the period split into columns with a rate for each. The dates
 * come from the shared timeCorrectionPeriod, which a test sets before it uses the record. DATA_CLA
 * prepares the record, keisan_date splits the period, TakeRatesOfRow brings in rates from the
 * table, and KEISAN works out the totals. Further tests cover saving to the two database files and
 * handing the result to the calling card.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "cases/CardBuffer.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/RateTable.h"
#include "cases/calc/WorkFolderFixture.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "storage/FolderSettings.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Writes to shared state, so it has to come before DATA_CLA or Open. The rate is the last argument
// here but the first member of the structure.
void SetPeriod(double fy, double fm, double fd, double ty, double tm, double td, double rate = 0) {
    timeCorrectionPeriod() = TimeCorrectionPeriod{rate, fy, fm, fd, ty, tm, td};
}

class RateTableTest : public test::WorkFolderTest {
protected:
    // The title page with the price point 令和9年1月 (era code 2018).
    void makeTitle() {
        Database db;
        CreateDb_SI_01(1, work("SI_01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, work("SI_01.MDB")));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("頁番号"), 1);
        // The era code is added to the era year: 2018 + 9 = 2027, the year the price caption
        // shows.
        rs.SetValue(U("価格時点№"), 2018);
        rs.SetValue(U("価格年"), 9);
        rs.SetValue(U("価格月"), 1);
        rs.Update();
        DB_Close(db);
    }

    // Returns the whole row including the total column; tests cut it with mid to the periods they
    // look at.
    static QStringList periodRow(const RateTableRecord &t, int row) {
        QStringList out;
        for (int c = 1; c <= kPeriodTotalCol; ++c)
            out << t.periods.GetText(c, row);
        return out;
    }
};

// A start day up to the 15th counts its own month, a later one begins with the next month. An end
// on the last day counts that month, an end on the 1st does not: 1 January 2026 to 1 January 2027
// is 12. A reversed period counts negative, and an impossible date gives 0.
TEST(SplitPeriodMonthsTest, CountsWithoutTheFebruaryRule) {
    struct Case {
        int fy, fm, fd, ty, tm, td, months;
    } cases[] = {
        {2024, 5, 20, 2024, 6, 30, 1}, // June only
        {2024, 2, 15, 2024, 3, 31, 2}, // 15 February stays in February here
        {2024, 2, 16, 2024, 3, 31, 1}, // 16 February moves on
        {2026, 1, 1, 2027, 1, 1, 12},  // a boundary equal to the end
        {2024, 5, 0, 2025, 1, 1, 0},   // not a date
        {2025, 3, 1, 2024, 3, 1, -12}, // start after the end
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitPeriodMonths(c.fy, c.fm, c.fd, c.ty, c.tm, c.td), c.months)
            << c.fy << "/" << c.fm << "/" << c.fd;
}

TEST_F(RateTableTest, QuarterlySplitMatchesTheWholePeriod) {
    SetPeriod(2024, 5, 20, 2027, 1, 1, 0.3);
    RateTableRecord t;
    t.Option1[2] = true;
    t.DATA_CLA();
    t.keisan_date(kIntervalQuarter);
    t.KEISAN();
    // Dates are texts with a two-digit month and an unpadded day, so 1 July is 2024/07/1.
    EXPECT_EQ(periodRow(t, kPeriodFrom).mid(0, 3), (QStringList{"2024/05/20", "2024/07/1", "2024/10/1"}));
    EXPECT_EQ(periodRow(t, kPeriodTo).mid(0, 2), (QStringList{"2024/06/30", "2024/09/30"}));
    // Eleven periods: 2024 Q2 part, Q3, Q4, four quarters of 2025 and of 2026.
    EXPECT_EQ(t.periods.GetText(11, kPeriodFrom), "2026/10/1");
    EXPECT_EQ(t.periods.GetText(11, kPeriodTo), "2027/01/1");
    EXPECT_EQ(t.periods.GetText(12, kPeriodFrom), "");
    EXPECT_EQ(t.periods.GetText(1, kPeriodMonths), "1");
    // 1 month for June 2024 and ten quarters of 3 months.
    EXPECT_EQ(t.periods.GetText(kPeriodTotalCol, kPeriodMonths), "31");
    EXPECT_EQ(t.ImNumber1[7], 31); // method 1 counts the same months
    // 100 + 0.3 × 31 months, without compounding.
    EXPECT_DOUBLE_EQ(t.ImNumber1[8], 109.3);
}

TEST_F(RateTableTest, YearlySplitStopsAtTheBoundaryAndTheTwelfthColumnRunsToTheEnd) {
    SetPeriod(2024, 3, 10, 2027, 1, 1);
    RateTableRecord t;
    t.DATA_CLA();
    t.keisan_date(kIntervalYear);
    EXPECT_EQ(periodRow(t, kPeriodFrom).mid(0, 4), (QStringList{"2024/03/10", "2025/01/1", "2026/01/1", ""}));
    EXPECT_EQ(t.periods.GetText(3, kPeriodTo), "2027/01/1");
    EXPECT_EQ(t.periods.GetText(3, kPeriodMonths), "12");

    // Half-years from January 2020 need more than the twelve columns: column 11 is the first half
    // of 2025, and column 12 starts in July 2025 and takes everything up to the end.
    SetPeriod(2020, 1, 1, 2027, 6, 1);
    t.DATA_CLA();
    t.keisan_date(kIntervalHalf);
    EXPECT_EQ(t.periods.GetText(12, kPeriodFrom), "2025/07/1");
    EXPECT_EQ(t.periods.GetText(12, kPeriodTo), "2027/06/1");
    EXPECT_EQ(t.periods.GetText(11, kPeriodTo), "2025/06/30");
}

TEST_F(RateTableTest, MissingStartDateIsReportedAndLeavesTheGridEmpty) {
    SetPeriod(0, 0, 0, 2027, 1, 1);
    RateTableRecord t;
    t.DATA_CLA();
    MsgBoxResponder boxes;
    // One box is scripted for both calls, so KEISAN is expected to stay silent after keisan_date
    // has reported.
    boxes.answer(vbOK, U("取引時点と評価年を正式に入力して下さい。"));
    t.keisan_date(kIntervalYear);
    t.KEISAN();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(t.periods.GetText(1, kPeriodFrom), "");
    // Without periods or months both methods give a neutral 100, not 0.
    EXPECT_EQ(t.periods.GetText(kPeriodTotalCol, kPeriodFactor), "100.0");
    EXPECT_EQ(t.ImNumber1[7], 0);
    EXPECT_DOUBLE_EQ(t.ImNumber1[8], 100);
}

TEST_F(RateTableTest, RatesOfARowGiveTheProductOfThePeriods) {
    SetPeriod(2024, 5, 20, 2027, 1, 1);
    RateTableRecord t;
    t.DATA_CLA();
    // These three inputs say which calendar year each of the table's three year blocks stands for;
    // rates are matched to periods through them.
    t.ImNumber1[9] = 2024;
    t.ImNumber1[10] = 2025;
    t.ImNumber1[11] = 2026;
    t.Option1[1] = true;
    t.keisan_date(kIntervalHalf);
    // Row 2: monthly 0.2; 2024 second half 0.1, 2025 halves 0.2 / 0.3, 2026 first half 0.4 (second empty).
    t.rates.SetText(1, 2, U("〇〇地域"));
    t.rates.SetText(3, 2, "0.2");
    // Within a year block the first column is the first half-year and the next one the second.
    t.rates.SetText(RateYearBase(1) + 1, 2, "0.1");
    t.rates.SetText(RateYearBase(2), 2, "0.2");
    t.rates.SetText(RateYearBase(2) + 1, 2, "0.3");
    t.rates.SetText(RateYearBase(3), 2, "0.4");

    // The column that is clicked decides: column 1 holds the name and takes nothing over, while a
    // rate column brings in the whole row.
    t.TakeRatesOfRow(1, 2); // the area name does nothing
    EXPECT_EQ(t.ImNumber1[6], 0);
    t.TakeRatesOfRow(2, 2);
    EXPECT_EQ(t.ImNumber1[6], 0.2);
    // Periods: 2024/05/20-06/30 (1 month, first half 2024: empty), 07/01-12/31 (6), 2025 H1 (6), H2 (6),
    // 2026 H1 (6), 2026 H2 to 2027/01/01 (6).
    EXPECT_EQ(periodRow(t, kPeriodRate).mid(0, 6), (QStringList{"", "0.1", "0.2", "0.3", "0.4", ""}));
    // Each factor is 100 + rate × months, for example 100 + 0.3 × 6 = 101.8; a period without a
    // rate stays at 100.
    EXPECT_EQ(periodRow(t, kPeriodFactor).mid(0, 6),
              (QStringList{"100.0", "100.6", "101.2", "101.8", "102.4", "100.0"}));
    // 1.006 × 1.012 × 1.018 × 1.024 = 1.06126...
    EXPECT_EQ(t.periods.GetText(kPeriodTotalCol, kPeriodFactor), "106.1");
    EXPECT_EQ(t.periods.GetText(kPeriodTotalCol, kPeriodMonths), "31");
    // The average divides by all six periods, including the two without a rate: 0.1667 becomes
    // 0.17.
    EXPECT_EQ(t.periods.GetText(kPeriodTotalCol, kPeriodRate), "0.17"); // 1.0 / 6 periods

    // A year that is in no block keeps its period untouched; equal years take the later block.
    t.ImNumber1[9] = 2025;
    t.rates.SetText(RateYearBase(1), 2, "9");
    t.TakeRatesOfRow(2, 2);
    EXPECT_EQ(t.periods.GetText(3, kPeriodRate), "0.2");
    EXPECT_EQ(t.periods.GetText(2, kPeriodRate), "0.1");
}

TEST_F(RateTableTest, AnnualRateGivesTheMonthlyRate) {
    RateTableRecord t;
    t.rates.SetText(2, 1, "1.5");
    t.AnnualToMonthly(1);
    // 1.5 / 12 = 0.125, rounded half up to two decimals.
    EXPECT_EQ(t.rates.GetText(3, 1), "0.13");
    t.rates.SetText(3, 2, "0.4");
    t.AnnualToMonthly(2); // no annual rate: the monthly one stays
    EXPECT_EQ(t.rates.GetText(3, 2), "0.4");
}

TEST_F(RateTableTest, TableAndOptionsSurviveCloseAndOpen) {
    makeTitle();
    SetPeriod(2024, 5, 20, 2027, 1, 1, 0.25);
    {
        RateTableRecord t;
        // The work folder has no rate table yet, so this first opening also creates both files.
        t.Open();
        EXPECT_TRUE(FileExists(work("SI_JITEN.MDB")));
        EXPECT_TRUE(FileExists(work("SI_JITEN2.MDB")));
        EXPECT_EQ(t.priceCaption, U("表題入力の価格時点は、2027年1月"));
        EXPECT_EQ((std::array<double, 3>{t.ImNumber1[9], t.ImNumber1[10], t.ImNumber1[11]}),
                  (std::array<double, 3>{2024, 2025, 2026}));
        EXPECT_EQ(t.periods.GetText(1, kPeriodFrom), ""); // no interval chosen yet
        t.rates.SetText(1, 1, U("△△地域"));
        t.rates.SetText(2, 1, "0");
        t.rates.SetText(3, 1, "0.12");
        // Fills the far corner, the last quarter of the third year in row 50, which is stored in
        // the second file.
        t.rates.SetText(RateYearBase(3) + 6, 50, "-0.5");
        t.Check1[1] = true;
        t.Option1[2] = true;
        t.Close();
    }
    EXPECT_EQ(ReadIni("SI_JITEN", "Option1(2)", work("Vovov.ini")), "True");
    EXPECT_EQ(ReadIni("SI_JITEN", "Check1(1)", work("Vovov.ini")), "1");
    Database db;
    ASSERT_TRUE(DB_Open(db, work("SI_JITEN2.MDB")));
    // Rows 1 and 50 have data, yet 50 records exist: the empty rows between them are stored as
    // well.
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT COUNT(*) FROM 時点修正率表２")).Value(0)), 50);
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT [四半期3年-4] FROM 時点修正率表２ WHERE 行 = 50")).Value(0)), -0.5);
    DB_Close(db);

    RateTableRecord t;
    t.Open();
    EXPECT_EQ(t.rates.GetText(1, 1), U("△△地域"));
    EXPECT_EQ(t.rates.GetText(2, 1), ""); // a stored 0 shows empty
    EXPECT_EQ(t.rates.GetText(3, 1), "0.12");
    EXPECT_EQ(t.rates.GetText(RateYearBase(3) + 6, 50), "-0.5");
    // The half-year columns of the same year stay visible while this quarterly one is hidden.
    EXPECT_TRUE(t.rates.ColHidden(RateYearBase(2) + 3));
    EXPECT_FALSE(t.rates.ColHidden(RateYearBase(2)));
    EXPECT_EQ(t.periods.GetText(1, kPeriodFrom), "2024/05/20"); // the stored interval splits on opening
    // The monthly rate comes from the shared period, not from the stored table.
    EXPECT_EQ(t.ImNumber1[6], 0.25);
}

TEST_F(RateTableTest, SaveThatCannotOpenOneFileWritesNeither) {
    RateTableRecord t;
    t.Open();
    t.rates.SetText(1, 1, U("地域"));
    // Holding the second file open makes the save's own attempt to open it fail.
    Database held;
    ASSERT_TRUE(DB_Open(held, work("SI_JITEN2.MDB")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK); // the opener's error box
    EXPECT_FALSE(t.SAVE_JITEN());
    EXPECT_TRUE(boxes.allAnswered());
    DB_Close(held);
    Database db;
    ASSERT_TRUE(DB_Open(db, work("SI_JITEN.MDB")));
    // The first file could have been opened, but it must stay empty too, so that the two halves of
    // a row do not drift apart.
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT COUNT(*) FROM 時点修正率表")).Value(0)), 0);
    DB_Close(db);
}

TEST_F(RateTableTest, WriteBackGoesToTheCallersInputs) {
    RateTableRecord t;
    t.ImNumber1[6] = 0.3;
    t.ImNumber1[8] = 109.9;
    t.periods.SetText(kPeriodTotalCol, kPeriodRate, "0.25");
    t.periods.SetText(kPeriodTotalCol, kPeriodMonths, "31");
    t.periods.SetText(kPeriodTotalCol, kPeriodFactor, "108.1");

    CardBuffer s05;
    // With false, the single-rate method is handed over: its monthly rate and its factor, not the
    // 108.1 of the split.
    t.WriteBack(false, &s05, "SI_S05");
    EXPECT_EQ(s05.number("ImN_S05_3", 3), 0.3);
    EXPECT_EQ(s05.number("ImN_S05_3", 4), 109.9);
    EXPECT_EQ(t.result, 1);

    CardBuffer z01;
    // With true, the figures come from the total column of the split, and the record's month count
    // follows it.
    t.WriteBack(true, &z01, "SI_Z01_1");
    EXPECT_EQ(t.ImNumber1[7], 31);
    EXPECT_EQ(z01.number("ImN_Z01_1", 31), 108.1);
    EXPECT_EQ(z01.values().size(), 1u); // no monthly rate for this caller

    CardBuffer other;
    t.WriteBack(false, &other, "SI_T01");
    // This caller name has no target inputs, so the card stays empty.
    EXPECT_TRUE(other.values().empty());
}

} // namespace
