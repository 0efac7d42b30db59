/*
 * Builds small case, store and lot databases through the fixture, runs a BalanceReview on them and
 * compares its grids, stored values and message boxes with figures worked out by hand. Cases and
 * stored prices go into the files first, LoadCases and DATA_LOAD bring them into the case grid,
 * keisan1 and MultiplyRate change price and rate there, and DATA_SAVE writes the grid back. The
 * two kinds differ in where A comes from and in whether the rate is B ÷ A or A ÷ B. Expected
 * messages are queued on a MsgBoxResponder before the call that shows them.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "grid/GridTypes.h"
#include "reports/arealists/BalanceFixture.h"

namespace doza {
namespace balance_review_test {

using namespace balance_case;

// Adds nothing of its own: the helpers that write and read the databases come from the fixture.
class BalanceReviewTest : public test::BalanceFixture {};

// Each number column of the three grids of both screens: its decimals, separators and largest value.
TEST_F(BalanceReviewTest, NumberColumnsShowTheirDigitsDecimalsAndSeparators) {
    enum Grid { Cases, Lots, Targets };
    struct Row {
        bool transaction;
        Grid grid;
        // Both ends belong to the range, so {9, 10} checks two columns and {3, 3} just one.
        int first, last;
        int decimals;
        bool separator;
        // 0 means that the largest value of these columns is not checked.
        double max;
    };
    const Row rows[] = {
        {true, Cases, 3, 3, 0, false, 999999},      {true, Cases, 5, 5, 0, false, 999999},
        {true, Cases, 9, 10, 0, true, 99999999},    {true, Cases, 11, 11, 4, false, 999.9999},
        {false, Cases, 3, 3, 0, false, 999999},     {false, Cases, 11, 11, 4, false, 999.9999},
        {true, Lots, 3, 5, 0, false, 99999999},     {true, Targets, 3, 3, 0, false, 999},
        {true, Targets, 4, 4, 0, false, 9999},      {true, Targets, 6, 6, 0, false, 999999},
        {true, Targets, 23, 23, 0, false, 999999},  {true, Targets, 7, 8, 0, true, 99999999},
        {true, Targets, 10, 10, 0, true, 99999999}, {true, Targets, 19, 19, 0, true, 99999999},
        {true, Targets, 21, 21, 0, true, 99999999}, {true, Targets, 9, 9, 4, false, 999.9999},
        {true, Targets, 11, 18, 1, false, 0},       {true, Targets, 20, 20, 3, false, 0},
        {false, Targets, 3, 3, 0, false, 999},      {false, Targets, 4, 4, 0, false, 9999},
        {false, Targets, 6, 6, 0, false, 999999},   {false, Targets, 24, 24, 0, false, 999999},
        {false, Targets, 7, 8, 0, true, 99999999},  {false, Targets, 10, 11, 0, true, 99999999},
        {false, Targets, 22, 22, 0, true, 99999999}, {false, Targets, 9, 9, 4, false, 999.9999},
        {false, Targets, 12, 12, 3, true, 0},       {false, Targets, 13, 21, 1, false, 0},
    };
    BalanceReview transaction(BalanceKind::Transaction), indirect(BalanceKind::Indirect);
    // The checks below ask for the cell types of row 1, so each of the six grids gets one row
    // first.
    for (BalanceReview *review : {&transaction, &indirect})
        for (GridModel *g : {&review->cases, &review->lots, &review->targets})
            g->SetMaxRows(1);
    for (const Row &r : rows) {
        BalanceReview &review = r.transaction ? transaction : indirect;
        const GridModel &g = r.grid == Cases ? review.cases : r.grid == Lots ? review.lots : review.targets;
        for (int col = r.first; col <= r.last; ++col) {
            // All table rows share the same assertions, so a failure has to name its screen, grid
            // and column.
            SCOPED_TRACE(testing::Message() << r.transaction << " grid " << int(r.grid) << " col " << col);
            EXPECT_TRUE(IsNumericCellType(g.CellType(col, 1)));
            // A column without decimals may be an integer cell or a float cell with no places;
            // both pass. With decimals the number of places must match exactly.
            if (r.decimals > 0)
                EXPECT_EQ(g.TypeFloatDecimalPlaces(col, 1), r.decimals);
            else
                EXPECT_TRUE(g.CellType(col, 1) == kCellTypeInteger || g.TypeFloatDecimalPlaces(col, 1) == 0);
            EXPECT_EQ(g.TypeFloatSeparator(col, 1), r.separator);
            if (r.max != 0) // whole digits: 99999999.999 in an integer-shown float column is eight digits
                EXPECT_EQ(r.decimals ? g.TypeFloatMax(col, 1) : std::floor(g.TypeFloatMax(col, 1)), r.max);
        }
    }
}

// The transaction case list in key order with A from the estimated price; the stored B comes back and the rate
// is worked out from A and B, not read.
TEST_F(BalanceReviewTest, TransactionCasesLoadInKeyOrderWithStoredPricesAndFreshRates) {
    // The cases go in as B-1, A-2, A-1, so the order A-1, A-2, B-1 seen later can't come from the
    // order of writing. The entry {4, 7, …} is the estimated price that becomes A.
    addCase(BalanceKind::Transaction, "B", 1, {{1, 4, 12}, {4, 7, 200000}}, "宅地");
    addCase(BalanceKind::Transaction, "A", 2, {{4, 7, 100000}});
    addCase(BalanceKind::Transaction, "A", 1, {}); // no estimated price
    // The last but one argument picks the stored value: 1 is the price B, 2 is the rate.
    storeValue(BalanceKind::Transaction, "A", 2, 1, 95000);
    storeValue(BalanceKind::Transaction, "A", 2, 2, 7.7777); // never read back
    storeValue(BalanceKind::Transaction, "A", 1, 1, 50000);

    BalanceReview r(BalanceKind::Transaction);
    MsgBoxResponder none;
    r.LoadCases();
    r.DATA_LOAD();
    // Stops the test on a wrong count, as the lines below read rows 1 to 3.
    ASSERT_EQ(r.cases.MaxRows(), 3);
    EXPECT_EQ(cells(r.cases, 1, kKanri1, kKanri2), QStringList({"A", "1"}));
    EXPECT_EQ(cells(r.cases, 2, kKanri1, kKanri2), QStringList({"A", "2"}));
    // Nothing was stored for B-1, so its price and its rate, the last two texts, are both empty.
    EXPECT_EQ(cells(r.cases, 3, kKanri1, kRate),
              QStringList({"B", "1", "事B", "12", "所在B", "宅地", "評価員", "200000", "", ""}));
    // 95000 ÷ 100000 = 0.95; the stored 7.7777 would show here if the rate were read back.
    EXPECT_EQ(cells(r.cases, 2, kA, kRate), QStringList({"100000", "95000", "0.95"}));
    // A missing: B is shown, the rate stays empty.
    EXPECT_EQ(cells(r.cases, 1, kA, kRate), QStringList({"", "50000", ""}));
}

// A missing case file is passed over in silence, while a file without cases brings a warning.
TEST_F(BalanceReviewTest, MissingOrEmptyCaseDatabaseLeavesTheListEmpty) {
    BalanceReview r(BalanceKind::Transaction);
    {
        MsgBoxResponder none;
        r.LoadCases();
        EXPECT_TRUE(none.calls().empty());
    }
    makeFile("SI_T01.MDB");
    MsgBoxResponder box;
    box.answer(vbOK, "対象データが存在しません！");
    r.LoadCases();
    EXPECT_TRUE(box.allAnswered());
    // The mask 0xF0 keeps the icon bits and drops the button set in the low four bits, so only the
    // warning icon is compared.
    EXPECT_EQ(box.calls()[0].buttons & 0xF0, vbExclamation);
    EXPECT_EQ(r.cases.MaxRows(), 0);
}

// A of an indirect case: the net income corrected by the three percentages, capitalised by the yield.
TEST_F(BalanceReviewTest, IndirectCaseAIsTheCapitalisedStandardisedNetIncome) {
    // 1000 × 100/80 × 110/100 × 1 = 1375, ÷ 5 % = 27500.
    addCase(BalanceKind::Indirect, "S1", 1, {{8, 2, 1000}, {8, 3, 80}, {8, 5, 110}, {7, 8, 5}});
    // 1234 × 100/50 × 100/40 = 6170, ÷ 3 % = 205666.7, three digits 206000.
    addCase(BalanceKind::Indirect, "S2", 1, {{8, 2, 1234}, {8, 3, 50}, {8, 6, 40}, {7, 8, 3}});
    addCase(BalanceKind::Indirect, "S3", 1, {{8, 2, 1000}}); // no yield
    BalanceReview r(BalanceKind::Indirect);
    r.LoadCases();
    ASSERT_EQ(r.cases.MaxRows(), 3);
    EXPECT_EQ(r.cases.GetText(kA, 1), "27500");
    EXPECT_EQ(r.cases.GetText(kA, 2), "206000");
    // Without a yield there is nothing to divide by, so A is left empty and not shown as 0.
    EXPECT_EQ(r.cases.GetText(kA, 3), "");
    // Row 0 is the caption row, so a heading is read like any cell.
    EXPECT_EQ(r.cases.GetText(kA, 0), "標準化補正後純収益(A)");
}

// B and the rate follow each other, the way round that belongs to the kind.
TEST_F(BalanceReviewTest, EditingThePriceOrTheRateRecomputesTheOther) {
    const struct {
        BalanceKind kind;
        // The edited column, kB or kRate; the expected text is that of the other one. The prices
        // are rounded to three digits: 123456 × 0.95 = 117283.2 gives 117000, and 123456 ÷ 1.2 =
        // 102880 gives 103000. The rate has four decimals at most: 100000 ÷ 120000 gives 0.8333.
        int col;
        const char *a, *input, *expected;
    } cases[] = {
        {BalanceKind::Transaction, kB, "120000", "100000", "0.8333"},  // B ÷ A
        {BalanceKind::Indirect, kB, "120000", "100000", "1.2"},        // A ÷ B
        {BalanceKind::Transaction, kRate, "123456", "0.95", "117000"}, // A × rate, three digits
        {BalanceKind::Indirect, kRate, "123456", "1.2", "103000"},     // A ÷ rate, three digits
        {BalanceKind::Transaction, kB, "120000", "0", ""},             // B 0: no rate
        {BalanceKind::Transaction, kB, "120000", "", ""},              // B cleared
        {BalanceKind::Transaction, kRate, "", "0.95", ""},             // A 0: B stays empty
        {BalanceKind::Indirect, kRate, "120000", "", ""},              // rate cleared
    };
    for (const auto &c : cases) {
        BalanceReview r(c.kind);
        r.cases.SetMaxRows(1);
        r.cases.SetText(kA, 1, c.a);
        r.cases.SetText(c.col, 1, c.input);
        // keisan1 is told which cell was edited and fills the opposite column: an edited B gives
        // the rate, an edited rate gives B.
        r.keisan1(c.col, 1);
        EXPECT_EQ(r.cases.GetText(c.col == kB ? kRate : kB, 1), c.expected) << c.a << " " << c.input;
        r.keisan1(kA, 1); // other columns start nothing
        EXPECT_EQ(r.cases.GetText(c.col == kB ? kRate : kB, 1), c.expected);
    }
}

// The three rows stand for three situations: row 1 is ticked and has A, row 2 has A but no tick,
// row 3 is ticked but has no A.
TEST_F(BalanceReviewTest, RateMultiplicationChangesOnlyTickedRowsAfterTheQuestion) {
    BalanceReview r(BalanceKind::Transaction);
    r.cases.SetMaxRows(3);
    for (int row : {1, 2, 3})
        r.cases.SetText(kA, row, "100000");
    r.cases.SetText(kA, 3, "");
    r.cases.SetText(kRate, 3, "0.5");
    r.cases.SetText(kTick, 1, "1");
    r.cases.SetText(kTick, 3, "1");
    {
        MsgBoxResponder none; // factor 0: no question, nothing changes
        r.MultiplyRate(0);
        EXPECT_TRUE(none.calls().empty());
    }
    {
        MsgBoxResponder box;
        // The question shows the factor with four decimals, so 0.95 appears as 0.9500. Cancel must
        // leave B as it was, here empty.
        box.answer(vbCancel, "印のついている事例の推定価格に「0.9500」を掛けても良いですか？");
        r.MultiplyRate(0.95);
        EXPECT_EQ(r.cases.GetText(kB, 1), "");
    }
    MsgBoxResponder box;
    box.answer(vbOK);
    r.MultiplyRate(0.95);
    // 100000 × 0.95 = 95000, and the factor itself becomes the rate of the row.
    EXPECT_EQ(cells(r.cases, 1, kB, kRate), QStringList({"95000", "0.95"}));
    EXPECT_EQ(cells(r.cases, 2, kB, kRate), QStringList({"", ""}));
    // A 0: B becomes 0 and the rate keeps its value.
    EXPECT_EQ(cells(r.cases, 3, kB, kRate), QStringList({"0", "0.5"}));

    BalanceReview indirect(BalanceKind::Indirect);
    indirect.cases.SetMaxRows(1);
    indirect.cases.SetText(kA, 1, "27500");
    indirect.cases.SetText(kTick, 1, "1");
    MsgBoxResponder asked;
    asked.answer(vbOK, "印のついている事例の標準化補正後価格に「1.1000」を掛けても良いですか？");
    indirect.MultiplyRate(1.1);
    // For the indirect kind the rate is A ÷ B, so the price comes from a division: 27500 ÷ 1.1 =
    // 25000.
    EXPECT_EQ(cells(indirect.cases, 1, kB, kRate), QStringList({"25000", "1.1"}));
}

// Every case row is saved, ticked or not; an empty B or rate is kept as 0; other cases' rows stay.
TEST_F(BalanceReviewTest, SaveWritesEveryCaseRowAndLeavesOthersInTheStore) {
    // OLD is in the store but gets no row in the grid, so the save must not touch it. K has a
    // stored price that its cleared cell has to replace.
    storeValue(BalanceKind::Indirect, "OLD", 9, 1, 1234);
    storeValue(BalanceKind::Indirect, "K", 1, 1, 5000);
    BalanceReview r(BalanceKind::Indirect);
    r.cases.SetMaxRows(2);
    r.cases.SetText(kKanri1, 1, "K");
    r.cases.SetText(kKanri2, 1, "1");
    r.cases.SetText(kB, 1, ""); // cleared
    r.cases.SetText(kKanri1, 2, "L");
    r.cases.SetText(kKanri2, 2, "2");
    r.cases.SetText(kB, 2, "26000");
    r.cases.SetText(kRate, 2, "1.0577");
    r.DATA_SAVE();
    // The empty cell overwrites the stored 5000 with 0; leaving the old price there would bring it
    // back at the next load.
    EXPECT_EQ(storedValue(BalanceKind::Indirect, "K", 1, 1).toDouble(), 0);
    EXPECT_EQ(storedValue(BalanceKind::Indirect, "K", 1, 2).toDouble(), 0);
    EXPECT_EQ(storedValue(BalanceKind::Indirect, "L", 2, 1).toDouble(), 26000);
    EXPECT_EQ(storedValue(BalanceKind::Indirect, "L", 2, 2).toDouble(), 1.0577);
    EXPECT_EQ(storedValue(BalanceKind::Indirect, "OLD", 9, 1).toDouble(), 1234);
    // Two values each for K and L plus the single one of OLD make 5. A sixth row would mean that
    // K's old price was kept beside the new one.
    EXPECT_EQ(count(file("SI_OPT_11.MDB"), "地域格差バランス検討"), 5);
}

TEST_F(BalanceReviewTest, StoreIsCreatedWhenMissing) {
    BalanceReview r(BalanceKind::Indirect);
    // Constructing the object must not create the file, or the check after the call would prove
    // nothing.
    ASSERT_FALSE(QFile::exists(file("SI_OPT_11.MDB")));
    r.CreateStoreWhenMissing();
    EXPECT_TRUE(QFile::exists(file("SI_OPT_11.MDB")));
    // The new file already holds its table, without rows.
    EXPECT_EQ(count(file("SI_OPT_11.MDB"), "地域格差バランス検討"), 0);
}

// The main lots sorted by 区分 and 連番, a zero shown empty, all ticked; equal keys stay side by side.
TEST_F(BalanceReviewTest, LotListSortsMainLotsByClassAndSerial) {
    BalanceReview r(BalanceKind::Transaction);
    {
        // No lots have been written yet, which has its own message, different from the one for
        // lots without a main lot.
        MsgBoxResponder box;
        box.answer(vbOK, "親子設定のデータが存在しません！");
        r.LOAD_SI_04();
        EXPECT_TRUE(box.allAnswered());
    }
    // Z and X share class 2 and serial 1, while Y with class 1 is written between them and has to
    // move to the top. Y's serial 0 is the one shown empty.
    putTree(lot("Z", 2, 1), 1);
    putTree(lot("Y", 1, 0), 2);
    putTree(lot("X", 2, 1), 3);
    putTree(lot("C"), 4, lot("Y", 1, 0)); // a child: not listed
    MsgBoxResponder none;
    r.LOAD_SI_04();
    ASSERT_EQ(r.lots.MaxRows(), 3);
    EXPECT_EQ(cells(r.lots, 1, 1, 6), QStringList({"1", "Y", "1", "", "7", "東町"}));
    EXPECT_EQ(r.lots.GetText(balance_lot::kLotNo1, 2), "2");
    // Column 2 of rows 2 and 3: with equal keys Z stays before X, the order in which they were
    // written.
    EXPECT_EQ(QStringList({r.lots.GetText(2, 2), r.lots.GetText(2, 3)}).join(""), "ZX");
    EXPECT_TRUE(BalanceReview::Ticked(r.lots, 3));
    // The captions stay above the rows.
    EXPECT_EQ(cells(r.lots, 0, 1, 4), QStringList({"印", "標準宅地番号", "区分", "連番"}));
}

TEST_F(BalanceReviewTest, LotListWithoutMainLotsSaysSo) {
    putTree(lot("A"), 1);
    {
        Database db = Database::OpenDatabase(file("SI_04.MDB"));
        // Takes the main mark from every row, so the table has data but no main lot. The block
        // ends before LOAD_SI_04 runs, so this handle is gone by then.
        db.Execute("UPDATE 主テーブル SET 親 = 0");
    }
    BalanceReview r(BalanceKind::Transaction);
    MsgBoxResponder box;
    box.answer(vbOK, "主たる標準宅地のデータが存在しません！");
    r.LOAD_SI_04();
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(r.lots.MaxRows(), 0);
}

} // namespace balance_review_test
} // namespace doza
