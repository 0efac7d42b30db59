/*
 * Feeds cards held in memory to the transaction card's calculation and checks the numbers, cell
 * states and messages it writes back into the same card. Pages 4 and 5 start from page 1's price,
 * divide by the circumstance index, multiply by the time index and divide by the standardization
 * total; in the cases here a factor of 0 drops out. The method and rounding come from shared
 * settings, so each test sets them before it calculates. The last two tests go through a case
 * database, where saving and loading run the same calculation.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <array>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/calc/Standardization.h"
#include "cases/calc/TransactionCalc.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TimeCorrection.h"
#include "common/SettingsRecord.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Cards are built fresh for each run because the calculation writes its results into the card it
// reads. The settings, folders, session and time-correction period are reached through global
// accessors, so a test puts the values it depends on there itself.
class TransactionCalcTest : public test::TestEnv {
protected:
    // The worked case: unit price 100,000, circumstance +10, time 102.5, no building-on-land correction,
    // rows 街路 +2, 画地 −5 and 画地 −10 on both correction pages.
    static CardBuffer WorkedCard() {
        CardBuffer card;
        card.setNumber("ImN_T01_1", 12, 100000);
        card.setNumber("ImN_T01_1", 27, 10);
        for (const char *page : {"ImN_T01_4", "ImN_T01_5"})
            card.setNumber(page, 4, 102.5);
        for (const char *grid : {"vaSpread_T01_4", "vaSpread_T01_5"}) {
            row(card, grid, 1, "街路", "2");
            row(card, grid, 2, "画地", "-5");
            // The blanks around 画地 are deliberate: this row must still join the row above in one
            // group. The two rates multiply, 0.95 × 0.90 = 0.855, which gives −14.5 only if the
            // names match after trimming.
            row(card, grid, 3, " 画地 ", "-10");
        }
        // Only page 4 gets these two inputs, so the fields derived from them can be checked as
        // filled on page 4 and as 0 on page 5.
        card.setNumber("ImN_T01_4", 17, 80000);
        card.setNumber("ImN_T01_4", 18, 1.1);
        return card;
    }
    // Columns are 1 group, 2 code, 3 content and 5 rate. Column 4, the text for その他, stays empty,
    // as these rows don't need it.
    static void row(CardBuffer &card, const char *grid, int r, const char *group, const char *rate) {
        card.setCell(grid, 1, r, U(group));
        card.setCell(grid, 2, r, U("1"));
        card.setCell(grid, 3, r, U("内容"));
        card.setCell(grid, 5, r, U(rate));
    }
    // An empty transaction case database in work file 1.
    QString CaseDb() {
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        const QString p = JireiDB_Path("T01.MDB");
        // The folder has to exist before the database file can be created in it; mkpath also makes
        // the missing parents and accepts a folder that is already there.
        QDir().mkpath(QFileInfo(p).path());
        Database db;
        Create_TorihikiDB("SI_T01", p, db);
        return p;
    }
    // Sets both options on every call, so leaving out `whole` turns whole-number rounding off
    // again after a case that used it.
    static void setMethod(const char *method, bool whole = false) {
        gtSettings().SalesRules(2, 1) = U(method);
        gtSettings().StandardizeIntegerRound = whole ? 1 : 0;
    }
};

TEST_F(TransactionCalcTest, WorkedCaseByEachStandardizationMethod) {
    struct Case {
        const char *method;
        bool whole;
        double total;
        double estimated;
    };
    // Every case starts from 100,000 / 1.1 × 1.025 = 93,181.8. 和 adds the groups: 100 + 2 − 14.5 =
    // 87.5, and 93,181.8 / 0.875 = 106,494. 積 multiplies them: 1.02 × 0.855 = 87.2%, giving
    // 106,860. Whole rounding turns 87.5 into 88, giving 105,888. 平均 yields a total of 0 here, so
    // the price is not divided and stays at 93,182.
    for (const Case c : {Case{"和", false, 87.5, 106494}, Case{"積", false, 87.2, 106860}, Case{"和", true, 88, 105888},
                         Case{"平均", false, 0, 93182}}) {
        SCOPED_TRACE(c.method);
        setMethod(c.method, c.whole);
        CardBuffer card = WorkedCard();
        Keisan_Card_T01(card, U("SI_T01_1"));
        EXPECT_EQ(card.number("ImN_T01_4", 8), 2);
        EXPECT_EQ(card.number("ImN_T01_4", 11), -14.5); // product 0.855, not a sum of -15
        EXPECT_EQ(card.number("ImN_T01_4", 2), 110);
        EXPECT_EQ(card.number("ImN_T01_4", 6), c.total);
        EXPECT_EQ(card.number("ImN_T01_4", 7), c.estimated);
        EXPECT_EQ(card.number("SSCheck_T01_4", 0), 1); // building-on-land 0: ticked and not applied
    }
    setMethod("和");
    CardBuffer card = WorkedCard();
    Keisan_Card_T01(card);
    EXPECT_EQ(card.number("ImN_T01_4", 21), 88000);
    EXPECT_EQ(card.number("ImN_T01_4", 22), 1.21);
    // Page 5 drops the street row: 画地 −14.5 alone gives 85.5.
    EXPECT_EQ(card.number("ImN_T01_5", 7), -14.5);
    EXPECT_EQ(card.number("ImN_T01_5", 5), 85.5);
    EXPECT_EQ(card.number("ImN_T01_5", 6), 108985); // 100,000 / 1.1 × 1.025 / 0.855
    EXPECT_EQ(card.number("ImN_T01_5", 21), 0);     // no 補正率: no price level and no ratio
    EXPECT_EQ(card.number("ImN_T01_5", 22), 0);
}

TEST_F(TransactionCalcTest, PageOneCopiesAndFactorsNotEntered) {
    setMethod("積");
    CardBuffer card;
    card.setNumber("ImN_T01_1", 8, 120.5);
    card.setNumber("ImN_T01_1", 9, 118.25);
    card.setNumber("ImN_T01_1", 10, 3);
    card.setNumber("ImN_T01_1", 11, 10000000);
    card.setNumber("ImN_T01_1", 14, 5000000);
    card.setNumber("ImN_T01_1", 16, 12345);
    card.setNumber("ImN_T01_1", 12, 80000);
    // 100 − 100 leaves an index of 0, which would be a division by zero if it were applied to the
    // price.
    card.setNumber("ImN_T01_1", 27, -100); // circumstance index 0 counts as not entered
    card.setNumber("ImN_T01_4", 5, 90);
    // Ticked beforehand so that the calculation has to clear it: with a building-on-land value of
    // 90 the factor is applied, the opposite of the worked case.
    card.setNumber("SSCheck_T01_4", 0, 1);
    Keisan_Card_T01(card);
    EXPECT_EQ(card.number("ImN_T01_3", 0), 120.5);
    EXPECT_EQ(card.number("ImN_T01_3", 1), 118.25);
    EXPECT_EQ(card.number("ImN_T01_3", 2), 3);
    // The sum of fields 11, 14 and 16: 10,000,000 + 5,000,000 + 12,345.
    EXPECT_EQ(card.number("ImN_T01_1", 17), 15012345);
    EXPECT_EQ(card.number("ImN_T01_1", 13), 80000); // 更地価格等補正 takes the unit price when empty
    EXPECT_EQ(card.number("ImN_T01_4", 1), 80000);
    EXPECT_EQ(card.number("ImN_T01_4", 2), 0);
    EXPECT_EQ(card.number("SSCheck_T01_4", 0), 0);
    EXPECT_EQ(card.number("ImN_T01_4", 6), 100); // no rated rows
    // Time 0 and circumstance 0 leave the price; 建付 90 raises it.
    EXPECT_EQ(card.number("ImN_T01_4", 7), 88889);
    // The 90 was entered on page 4 only, so page 5 keeps the plain unit price.
    EXPECT_EQ(card.number("ImN_T01_5", 6), 80000);

    // An own 更地価格等補正 is kept; no unit price at all gives no estimated price and no standardization.
    card.setNumber("ImN_T01_1", 13, 70000);
    Keisan_Card_T01(card);
    EXPECT_EQ(card.number("ImN_T01_4", 1), 70000);
    CardBuffer empty;
    // The group subtotal is still worked out without a price (field 8 becomes 3), while the total
    // and the estimated price stay 0.
    empty.setCell("vaSpread_T01_4", 1, 1, U("街路"));
    empty.setCell("vaSpread_T01_4", 5, 1, U("3"));
    Keisan_Card_T01(empty);
    EXPECT_EQ(empty.number("ImN_T01_4", 8), 3);
    EXPECT_EQ(empty.number("ImN_T01_4", 6), 0);
    EXPECT_EQ(empty.number("ImN_T01_4", 7), 0);
    EXPECT_EQ(empty.number("ImN_T01_5", 6), 0);
}

TEST_F(TransactionCalcTest, NothingWhileTheCardIsLoading) {
    CardBuffer card = WorkedCard();
    transactionCardSession().loading = 1;
    Keisan_Card_T01(card);
    // An invalid QVariant means the field was never written. Reading it with number() could not
    // tell that apart from a calculated 0.
    EXPECT_EQ(card.value({"ImN_T01_4", 7}), QVariant());
    EXPECT_EQ(card.value({"ImN_T01_3", 0}), QVariant());
}

TEST_F(TransactionCalcTest, GridRowsGetTheOtherCellRuleAndTheCheckPanel) {
    setMethod("和");
    CardBuffer card;
    card.setNumber("ImN_T01_1", 12, 1000);
    const QString g = U("vaSpread_T01_4");
    card.setCell(g, 1, 1, U("環境"));
    card.setCell(g, 2, 1, U("5"));
    card.setCell(g, 3, 1, U("良い"));
    card.setCell(g, 4, 1, U("残り"));
    card.setCell(g, 5, 1, U("1.5"));
    card.setCell(g, 1, 2, U("その他"));
    card.setCell(g, 2, 2, U("9"));
    // The trailing blank is part of the case: the content must still be recognised as その他 for the
    // row's text cell to open.
    card.setCell(g, 3, 2, U("その他 "));
    card.setCell(g, 5, 2, U("-0.5"));
    Keisan_Card_T01(card, U("SI_T01_4"));
    // Row 1 is no その他 row: its other text is emptied and its cell locked; row 2 opens its cell.
    EXPECT_EQ(card.cell(g, 4, 1), QString());
    EXPECT_FALSE(card.enabled(CardAddress::Cell(g, 4, 1)));
    EXPECT_EQ(card.colour(CardAddress::Cell(g, 4, 1)), QColor(243, 243, 243));
    EXPECT_TRUE(card.enabled(CardAddress::Cell(g, 4, 2)));
    EXPECT_EQ(card.colour(CardAddress::Cell(g, 4, 2)), QColor(255, 255, 255));
    EXPECT_EQ(card.number("ImN_T01_4", 10), 1.5);
    EXPECT_EQ(card.number("ImN_T01_4", 13), -0.5);
    // 和 over the two groups: 100 + 1.5 − 0.5 = 101.
    EXPECT_EQ(card.number("ImN_T01_4", 6), 101);
    // その他 without its text is the complaint of the page's panel.
    EXPECT_TRUE(card.visible({"MsgPanelYoin", 4}));
    EXPECT_EQ(card.text("MsgPanelYoin", 4),
              U("【補正の内容】で、その他で[その他を選択した時の内容]が入っていない行があります。"));
    // Filling in the missing text removes the only complaint, so the panel must disappear at the
    // next calculation and not keep its old message.
    card.setCell(g, 4, 2, U("私道"));
    Keisan_Card_T01(card);
    EXPECT_FALSE(card.visible({"MsgPanelYoin", 4}));
    // A row holding only a rate still counts and misses its condition; a row without a code misses the code.
    card.setCell(g, 5, 5, U("1"));
    Keisan_Card_T01(card);
    EXPECT_EQ(card.text("MsgPanelYoin", 4), U("【補正の内容】で、条件が入っていない行があります。"));
    // Row 5 now has its condition but neither code nor content, and the code is what gets
    // reported. Rows 3 and 4 are blank and raise no complaint, so a gap does not end the check.
    card.setCell(g, 1, 5, U("街路"));
    Keisan_Card_T01(card);
    EXPECT_EQ(card.text("MsgPanelYoin", 4), U("【補正の内容】で、コードが入っていない行があります。"));
}

TEST_F(TransactionCalcTest, IndirectCardPageFollowsTheIncomeSettings) {
    // The two cards get different methods so that the result shows which setting was used: 和 would
    // give 100 + 3 − 2 = 101, and whole rounding would also end at 101, while the expected value
    // is 100.9.
    gtSettings().SalesRules(2, 1) = U("和");
    gtSettings().IncomeRules(2, 1) = U("積");
    gtSettings().StandardizeIntegerRound = 1; // the transaction card's option only
    CardBuffer card;
    const QString g = U("vaSpread_S02_8");
    card.setCell(g, 1, 1, U("交通接近"));
    card.setCell(g, 5, 1, U("3"));
    card.setCell(g, 1, 2, U("行政"));
    card.setCell(g, 5, 2, U("-2"));
    // A group name the calculation does not know: its rate of 50 must not reach the total.
    card.setCell(g, 1, 3, U("不明"));
    card.setCell(g, 5, 3, U("50"));
    Keisan_HyojunHosei(card, U("SI_S02_8"));
    EXPECT_EQ(card.number("ImN_S02_8", 8), 3);
    EXPECT_EQ(card.number("ImN_S02_8", 11), -2);
    EXPECT_EQ(card.number("ImN_S02_8", 6), 0); // no 純収益
    card.setNumber("ImN_S02_8", 0, 1200000);
    Keisan_HyojunHosei(card, U("SI_S02_8"));
    EXPECT_EQ(card.number("ImN_S02_8", 6), 100.9);         // 100 × 1.03 × 0.98, one decimal
    EXPECT_TRUE(card.enabled(CardAddress::Cell(g, 4, 1))); // no per-row rule on this card
    // Another tag does nothing.
    CardBuffer other;
    Keisan_HyojunHosei(other, U("SI_T01_3"));
    EXPECT_TRUE(other.values().empty());
}

TEST_F(TransactionCalcTest, TransactionDateFallsBackToTheRegistrationCause) {
    CardBuffer card;
    card.setText("ImT_T01_1", 41, U("令和"));
    card.setCode(41, 1, 2018);
    // The fields are not in date order: 38 is the year, 37 the month and 39 the day. The era's
    // code is the base to which the year is added, so 2018 + 6 = 2024, and below 1988 + 30 = 2018.
    card.setNumber("ImN_T01_1", 38, 6);
    card.setNumber("ImN_T01_1", 37, 3);
    card.setNumber("ImN_T01_1", 39, 20);
    card.setText("ImT_T01_1", 20, U("平成"));
    card.setCode(20, 1, 1988);
    card.setNumber("ImN_T01_1", 24, 30);
    card.setNumber("ImN_T01_1", 25, 4);
    card.setNumber("ImN_T01_1", 26, 0);
    EXPECT_EQ(Get_TorihikiBi_Card(card, U("SI_T01")), U("契約日"));
    EXPECT_EQ(timeCorrectionPeriod().gdJitenFromYear, 2024);
    EXPECT_EQ(timeCorrectionPeriod().gdJitenFromMonth, 3);
    EXPECT_EQ(timeCorrectionPeriod().gdJitenFromDay, 20);
    // The date that was chosen is also copied to the card, its era to text 51 and its year, month
    // and day to numbers 58 to 60.
    EXPECT_EQ(card.text("ImT_T01_1", 51), U("令和"));
    EXPECT_EQ(card.number("ImN_T01_1", 58), 6);

    card.setNumber("ImN_T01_1", 39, 0); // a contract date without its day
    EXPECT_EQ(Get_TorihikiBi_Card(card, U("SI_T01")), U("登記原因日"));
    EXPECT_EQ(timeCorrectionPeriod().gdJitenFromYear, 2018);
    EXPECT_EQ(timeCorrectionPeriod().gdJitenFromMonth, 4);
    EXPECT_EQ(timeCorrectionPeriod().gdJitenFromDay, 0); // copied even when incomplete
    EXPECT_EQ(card.text("ImT_T01_1", 51), U("平成"));
    EXPECT_EQ(card.number("ImN_T01_1", 58), 30);
    EXPECT_EQ(card.number("ImN_T01_1", 59), 4);
    EXPECT_EQ(card.number("ImN_T01_1", 60), 0);

    // Cleared first, so that a year of 0 afterwards proves the call with another card's tag wrote
    // nothing, and not that an earlier result was left standing.
    timeCorrectionPeriod() = {};
    EXPECT_EQ(Get_TorihikiBi_Card(card, U("SI_S05")), QString());
    EXPECT_EQ(timeCorrectionPeriod().gdJitenFromYear, 0);
}

TEST_F(TransactionCalcTest, ContractDateOfStoredCases) {
    const QString p = CaseDb();
    Database db;

    // Both dates are passed as year, month, day and spread over the card's own field order. No era
    // codes are set here, so the Western year has to come from the era name. ASSERT_EQ returns
    // from the enclosing function, which is why the lambda returns nothing.
    auto store = [&](const CaseKey &key, const char *contractEra, std::array<double, 3> contract, const char *causeEra,
                     std::array<double, 3> cause) {
        CardBuffer card;
        card.setText("ImT_T01_1", 41, U(contractEra));
        card.setText("ImT_T01_1", 20, U(causeEra));
        for (int i = 0; i < 3; ++i) {
            card.setNumber("ImN_T01_1", std::array{38, 37, 39}[i], contract[i]);
            card.setNumber("ImN_T01_1", std::array{24, 25, 26}[i], cause[i]);
        }
        ASSERT_EQ(SaveCaseCard(p, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    };
    // Case 1 has both dates complete and the contract date wins. Case 2 lacks the contract era, so
    // the cause date is used. Case 3 lacks the contract day and the cause era, so no date is left.
    store({U("A"), 1}, "令和", {6, 3, 5}, "令和", {6, 4, 1});
    store({U("A"), 2}, "", {6, 3, 5}, "平成", {30, 11, 9});
    store({U("A"), 3}, "令和", {6, 3, 0}, "", {6, 4, 1});

    ASSERT_TRUE(DB_Open(db, p));
    // The last argument picks the format: 2 is the Western date, 0 the era letter with two-digit
    // parts, 1 bare numbers with dots, and 3 gives empty text even for a complete date.
    EXPECT_EQ(Get_KeiyakuBi_Text(U("取引宅地"), db, U("A"), 1, 2), U("2024/03/05"));
    EXPECT_EQ(Get_KeiyakuBi_Text(U("取引宅地"), db, U("A"), 1, 0), U("R06/03/05"));
    EXPECT_EQ(Get_KeiyakuBi_Text(U("取引宅地"), db, U("A"), 1, 1), U("6.3.5"));
    EXPECT_EQ(Get_KeiyakuBi_Text(U("取引宅地"), db, U("A"), 1, 3), QString());
    EXPECT_EQ(Get_KeiyakuBi_Text(U("取引宅地"), db, U("A"), 2, 2), U("2018/11/09")); // no contract era
    EXPECT_EQ(Get_KeiyakuBi_Text(U("取引宅地"), db, U("A"), 3, 2), QString());       // neither complete
    EXPECT_EQ(Get_KeiyakuBi_Text(U("取引宅地"), db, U("B"), 1, 2), QString());
    EXPECT_TRUE(db.IsOpen()); // left open for the caller
    DB_Close(db);
}

TEST_F(TransactionCalcTest, SessionRecomputesOnSaveAndLoad) {
    const QString p = CaseDb();
    Database db;
    setMethod("和");

    CaseCardSession &s = transactionCardSession();
    CardBuffer card = WorkedCard();
    card.setText("ImT_T01_1", 0, U("K"));
    card.setNumber("ImN_T01_1", 0, 1);
    card.setNumber("ImN_T01_1", 11, 9000000);
    card.setNumber("ImN_T01_4", 3, 0.5); // a monthly rate without dates: an empty candidate
    // The session's key matches the key fields typed into the card, K and 1.
    s.current = {U("K"), 1};
    ASSERT_EQ(s.Save(card), CaseSaveResult::Saved);
    ASSERT_TRUE(DB_Open(db, p));
    Recordset values = db.OpenRecordset(U("取引宅地２"), RecordsetType::Table);
    EXPECT_EQ(Jirei_SeekValue(values, U("K"), 1, 1, 17), 9000000);
    // Nothing calculated this card before Save, so finding 106,494 in the table shows that saving
    // recalculates first and stores the results.
    EXPECT_EQ(Jirei_SeekValue(values, U("K"), 1, 4, 7), 106494);
    values.Close();
    DB_Close(db);

    // Holds only the key; everything checked below has to come from the database or from the
    // recalculation on load.
    CardBuffer shown;
    shown.setText("ImT_T01_1", 0, U("K"));
    shown.setNumber("ImN_T01_1", 0, 1);
    s.cardState = 1;
    // The stored price was made with 和. Changing the method before loading separates a
    // recalculated 106,860 from a stored 106,494 that is merely read back.
    setMethod("積"); // the load recomputes with the settings of now
    s.Load(shown);
    EXPECT_EQ(shown.number("ImN_T01_4", 7), 106860);
    // With no dates there is no candidate, and automatic mode would write 0 over the time index;
    // 102.5 must survive the load.
    EXPECT_EQ(shown.number("ImN_T01_4", 4), 102.5); // candidates only: the time index is kept
    // The empty label has to exist as an entry, since text() gives an empty string for a missing
    // one as well. Its presence shows that the candidate step ran.
    EXPECT_TRUE(shown.values().count({"Label_Jiten_Syuusei_T01_4", 0}));
    EXPECT_EQ(shown.text("Label_Jiten_Syuusei_T01_4", 0), QString());
}

} // namespace
