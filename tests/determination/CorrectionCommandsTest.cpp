/*
 * Runs the commands of the correction screen: copying and clearing rates, handing results back to
 * the approach screens, balance values, column visibility and locks. They work on the one screen
 * that CurrentCorrection() returns, so a test writes cells through h(), calls a command and reads
 * the cells again. In the factor grid a case takes four columns, of which the second holds the
 * decided rates, the third the comparison rates and the fourth the parent/child rates. Commands
 * that ask first get scripted answers from MsgBoxResponder. Database tests build small files in
 * the fixture's lot folder.
 */
#include <gtest/gtest.h>

#include "factors/ComparisonTable.h"
#include "factors/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "determination/CorrectionCommands.h"
#include "determination/CorrectionHandBack.h"
#include "determination/CorrectionLayout.h"
#include "determination/CorrectionTableName.h"
#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "lots/PriceSummary.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "storage/ComparisonTableDbs.h"

using doza::U;

namespace doza {
namespace {

class CorrectionCommands : public test::LotFixture {
protected:
    // The handler, the factor items and the approach context are global. The handler is set after
    // the resets, and TearDown removes it first so that later tests do not call into this screen.
    void SetUp() override {
        LotFixture::SetUp();
        ResetApproachContext();
        ResetFactorItems();
        SetCaseClearedHandler(Hosei_CaseCleared);
        titleInfo().gdShikuNo = 7;
        titleInfo().gszCityName = U("東町");
        // Rows 4 and 5 are compared through tables, row 74 (その他条件) is not.
        factorItems().gaszYouHikakuHouhou[4] = U("マトリクス");
        // A row counts as compared when it has a method here. Copying and locking below depend on
        // it, which is why tests use rows 4 and 5 against row 74.
        factorItems().gaszYouHikakuHouhou[5] = U("リニア");
        h().caller = U("SI_05");
    }
    void TearDown() override {
        SetCaseClearedHandler({});
        ResetFactorItems();
        ResetApproachContext();
        LotFixture::TearDown();
    }
    static CorrectionScreen &h() { return CurrentCorrection(); }
    static QString at(int col, int row) { return h().factor.GetText(col, row); }
    static void put(int col, int row, const char *text) { h().factor.SetText(col, row, U(text)); }
};

TEST_F(CorrectionCommands, BulkComparisonCopyTakesOnlyComparedRowsAndParentChildCopyEveryRow) {
    put(6, 4, "3.27"); // ａ: comparison column
    put(6, 5, "0");
    put(5, 5, "2.0");
    put(5, 74, "-4.0"); // typed by hand in a row without a method
    put(6, 74, "1.0");
    put(18, 4, "-1.5"); // 予備1
    put(26, 4, "9.0");  // the income case is not a sales case
    {
        MsgBoxResponder boxes;
        // Answering Cancel makes the command return false before a cell is changed; the check
        // after the block relies on that.
        boxes.answer(vbCancel, U("取引事例の比準率を確定率に代入しても良いですか？"));
        EXPECT_FALSE(Hosei_CopyHijun(h(), 0, false));
    }
    EXPECT_EQ(at(5, 4), "");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("取引事例の比準率を確定率に代入しても良いですか？"));
        // Slot 0 means all sales cases, spare ones included. Rates are rounded to one decimal, so
        // 3.27 arrives as 3.3, while row 74 keeps its typed value because it has no method.
        EXPECT_TRUE(Hosei_CopyHijun(h(), 0, false));
    }
    EXPECT_EQ(at(5, 4), "3.3");
    EXPECT_EQ(at(5, 5), ""); // 0 is copied as empty
    EXPECT_EQ(at(5, 74), "-4.0");
    EXPECT_EQ(at(17, 4), "-1.5");
    EXPECT_EQ(at(25, 4), "");

    put(7, 74, "2.5");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ａ事例の親子率を確定率に代入しても良いですか？"));
        // The parent/child copy has no such row filter, so it replaces the -4.0 in row 74 and also
        // erases the 3.3 copied above.
        EXPECT_TRUE(Hosei_CopyOyako(h(), 1, false));
    }
    EXPECT_EQ(at(5, 74), "2.5");
    EXPECT_EQ(at(5, 4), ""); // the empty parent/child cell overwrites too
    // Slot 10 is no case and is refused; no answer is scripted for it.
    EXPECT_FALSE(Hosei_CopyHijun(h(), 10, true));
}

TEST_F(CorrectionCommands, ClearingAskAndEmptyOneColumnOfTheSlot) {
    put(33, 4, "5.0");
    put(34, 4, "6.0");
    put(37, 4, "7.0");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("公示地の確定率をクリアしますか？"));
        EXPECT_FALSE(Hosei_ClearKettei(h(), 6));
    }
    EXPECT_EQ(at(33, 4), "5.0");
    {
        MsgBoxResponder boxes;
        // Both answers are queued before the commands run, one for each question.
        boxes.answer(vbOK, U("公示地の確定率をクリアしますか？"));
        boxes.answer(vbOK, U("基準地の比準率をクリアしますか？"));
        EXPECT_TRUE(Hosei_ClearKettei(h(), 6));
        // Empties column 38 only, so the decided 7.0 in column 37 is still there until slot 0
        // clears the decided columns of all cases.
        EXPECT_TRUE(Hosei_ClearHijun(h(), 7));
    }
    EXPECT_EQ(at(33, 4), "");
    EXPECT_EQ(at(34, 4), "6.0");
    EXPECT_EQ(at(37, 4), "7.0");
    EXPECT_FALSE(Hosei_ClearHijun(h(), 8)); // no such command for the spare cases
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("全事例の確定率をクリアしますか？"));
        EXPECT_TRUE(Hosei_ClearKettei(h(), 0));
    }
    EXPECT_EQ(at(37, 4), "");
}

TEST_F(CorrectionCommands, ClearingACaseKeepsItsParentChildColumnAndTotalsAgain) {
    h().cases[3].SetText(1, 1, U("公示"));
    h().cases[3].SetText(5, 1, U("120000"));
    put(32, 5, "舗装");
    put(33, 5, "-2.0");
    put(34, 5, "-3.0");
    put(35, 5, "1.0");
    // A stale total typed by hand. If clearing did not total the column again, this 98 would
    // outlive the rates it came from.
    put(33, 2, "98");
    // Slot 6 covers list row 1 and factor columns 32 to 35; the first three are emptied and the
    // last one is kept.
    Clear_SI_HOSEI_Jirei(h(), 6);
    EXPECT_EQ(h().cases[3].GetText(1, 1), "");
    EXPECT_EQ(h().cases[3].GetText(5, 1), "");
    for (int col : {32, 33, 34})
        EXPECT_EQ(at(col, 5), "") << col;
    EXPECT_EQ(at(35, 5), "1.0");
    EXPECT_NE(at(33, 2), "98"); // the decided column was totalled again
    EXPECT_NE(at(35, 3), "");   // and so was the parent/child column it keeps
}

TEST_F(CorrectionCommands, SalesHandBackTicksTheMarkOfACaseWithoutAreaDifference) {
    ApproachScreen screen(U("SI_05"));
    GridModel &list = h().cases[CorrectionScreen::kSalesList];
    // The first case is ticked because its list total is 0 although its mark cell says 0; the
    // second because its mark cell is 1 although its total is 95. The third has neither and stays
    // unticked.
    list.SetText(9, 1, U("0"));
    list.SetText(10, 1, U("50000"));
    put(4, 2, "0");
    list.SetText(9, 2, U("95"));
    list.SetText(10, 2, U("47500"));
    put(8, 2, "1");
    list.SetText(9, 3, U("102"));
    put(12, 2, "0");
    list.SetText(9, 4, U("97"));
    list.SetText(10, 4, U("41000"));
    h().controls.setNumber(U("ImNumber1"), 0, 48000);
    DATA_OUT_T01(h(), screen);
    // The marks of the first three cases sit at the odd indexes 1, 3 and 5.
    EXPECT_TRUE(screen.checked(U("Check1"), 1)); // area difference 0, mark cell 0
    EXPECT_TRUE(screen.checked(U("Check1"), 3));
    EXPECT_FALSE(screen.checked(U("Check1"), 5));
    EXPECT_DOUBLE_EQ(screen.number(28), 95);
    EXPECT_DOUBLE_EQ(screen.number(29), 47500);
    EXPECT_DOUBLE_EQ(screen.number(71), 97); // the fourth case
    EXPECT_DOUBLE_EQ(screen.number(73), 41000);
    EXPECT_DOUBLE_EQ(screen.number(45), 48000);
}

TEST_F(CorrectionCommands, PointHandBackFillsTheGroupPairsWithoutGapsAndTheOtherGroupLast) {
    ApproachScreen screen(U("SI_08"));
    // Old contents in the first and second pair show that the hand-back overwrites or empties
    // pairs it does not need, so nothing remains from an earlier run.
    screen.setText(13, U("古い"));
    screen.setNumber(36, 9);
    GridModel &list = h().cases[CorrectionScreen::kPointList];
    for (int col = 6; col <= 9; ++col)
        list.SetText(col, 1, QString::number(col * 10));
    // Only groups with a subtotal get a pair, filled from the front: pair k is text 13 + k with
    // number 34 + 2 * k. Row 55 is the first one filled and so lands in pair 0 whatever its place
    // in the grid. The other-conditions group from row 73 does not move up; it has the last pair,
    // 17 and 42.
    put(33, 55, "-3");
    put(33, 73, "2");
    put(37, 3, "1.5");
    put(32, 2, "1");
    DATA_OUT_K01(h(), screen);
    EXPECT_DOUBLE_EQ(screen.number(9), 60);
    EXPECT_DOUBLE_EQ(screen.number(11), 80);
    EXPECT_DOUBLE_EQ(screen.number(12), 90);
    EXPECT_TRUE(screen.checked(U("Check1"), 0));
    EXPECT_EQ(screen.text(13), U("行政条件"));
    EXPECT_DOUBLE_EQ(screen.number(34), -3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(screen.text(13 + k), "") << k;
        EXPECT_DOUBLE_EQ(screen.number(34 + 2 * k), 0) << k;
    }
    EXPECT_EQ(screen.text(17), U("その他条件"));
    EXPECT_DOUBLE_EQ(screen.number(42), 2);
    EXPECT_EQ(screen.text(30), U("街路条件")); // the benchmark point
    EXPECT_DOUBLE_EQ(screen.number(75), 1.5);
    EXPECT_FALSE(screen.checked(U("Check1"), 1));
}

TEST_F(CorrectionCommands, PublishedLevelRateAndPriceFollowEachOther) {
    GridModel &list = h().cases[CorrectionScreen::kSalesList];
    list.SetText(8, 1, U("123456"));
    list.SetText(25, 1, U("0.85"));
    // The typed rate gives 123,456 × 0.85 = 104,937.6, rounded to 105,000. The rate is then worked
    // out again from the rounded price, 105,000 / 123,456 = 0.8505, so the cell just edited
    // changes as well.
    Hosei_PublishedLevelChanged(h(), 25, 1);
    EXPECT_EQ(list.GetText(16, 1), "105000");
    EXPECT_EQ(list.GetText(25, 1), "0.8505");
    // A price of 0 empties the rate; in the same way a base price of 0 empties the price below
    // instead of leaving an old figure.
    list.SetText(16, 1, U("0"));
    Hosei_PublishedLevelChanged(h(), 16, 1);
    EXPECT_EQ(list.GetText(25, 1), "");
    list.SetText(8, 2, U("0"));
    list.SetText(25, 2, U("0.9"));
    Hosei_PublishedLevelChanged(h(), 25, 2);
    EXPECT_EQ(list.GetText(16, 2), "");
}

TEST_F(CorrectionCommands, BalanceValuesComeFromTheOptionDatabasesAndThePriceSummary) {
    GridModel &list = h().cases[CorrectionScreen::kSalesList];
    GET_MIKOMI10(h(), lot("A"));
    // Three states differ: without a summary file the cell stays empty, with a file but no price
    // or no row for the lot it becomes 0, and with a price it becomes 100,000 / 0.95 = 105,263.
    EXPECT_EQ(list.GetText(17, 1), ""); // no price summary at all: nothing

    LotKey key = lot("A");
    UpdateLotSummary(U("SI_HOSEI"), key, 0);
    GET_MIKOMI10(h(), lot("A"));
    EXPECT_EQ(list.GetText(17, 3), "0");
    GET_MIKOMI10(h(), lot("B")); // no row of its own
    EXPECT_EQ(list.GetText(17, 5), "0");
    UpdateLotSummary(U("SI_12"), key, 95, 100000);

    Database db = Database::CreateDatabase(LotFilePath(U("SI_OPT_10.MDB")));
    db.Execute(U("CREATE TABLE 地域格差バランス検討 (管理番号１ TEXT, 管理番号２ REAL, 頁番号 INTEGER, 値番号 INTEGER, "
                 "値 REAL)"));
    // Rows are matched by the key in list columns 1 and 2. Value number 1 belongs to column 16 and
    // number 2 to column 25.
    db.Execute(U("INSERT INTO 地域格差バランス検討 VALUES ('T', 4, 1, 1, 98000), ('T', 4, 1, 2, 0.9)"));
    db.Close();
    list.SetText(1, 2, U("T"));
    list.SetText(2, 2, U("4"));
    list.SetText(16, 3, U("7"));
    GET_MIKOMI10(h(), lot("A"));
    EXPECT_EQ(list.GetText(17, 1), "105263");
    EXPECT_EQ(list.GetText(16, 2), "98000");
    EXPECT_EQ(list.GetText(25, 2), "0.9");
    EXPECT_EQ(list.GetText(16, 3), "7"); // no row: the cell stays

    list.SetText(16, 2, U("99000"));
    // This key has no record in the table. Saving must not create one, so the query below still
    // ends after two rows.
    list.SetText(1, 3, U("U"));
    PutBalanceValues(h());
    db = Database::OpenDatabase(LotFilePath(U("SI_OPT_10.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 管理番号１, 値番号, 値 FROM 地域格差バランス検討 ORDER BY 値番号"));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Value(2).toDouble(), 99000);
    rs.MoveNext();
    EXPECT_DOUBLE_EQ(rs.Value(2).toDouble(), 0.9);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF()); // rows are never added
    rs.Close();
    db.Close();
}

TEST_F(CorrectionCommands, ColumnRulesHideEmptySpareCasesAndTheComparisonColumnsOnRequest) {
    GridModel &sales = h().cases[CorrectionScreen::kSalesList];
    // The price in row 5 is what marks the fifth case as in use; the fourth has none, so its
    // columns 16 to 19 are hidden.
    sales.SetText(3, 5, U("40000")); // 予備2 holds a case, 予備1 none
    CorrectionColumnView v;
    // The return value tells whether the comparison columns were hidden by request, not whether
    // any column was.
    EXPECT_FALSE(Hosei_ApplyColumnRules(h(), v));
    for (int col : {4, 8, 12, 20, 21, 22})
        EXPECT_FALSE(h().factor.ColHidden(col)) << col;
    for (int col : {16, 17, 18, 19, 24, 28, 32, 36, 23})
        EXPECT_TRUE(h().factor.ColHidden(col)) << col;
    EXPECT_TRUE(sales.ColHidden(18)); // a parent lot has no parent/child list columns

    v.fourCases = true;
    // The first call hid column 19. It is shown again by hand, and the check below confirms that
    // the rules then leave it visible.
    h().factor.SetColHidden(19, false);
    Hosei_ApplyColumnRules(h(), v);
    for (int col : {16, 17, 18, 19})
        EXPECT_FALSE(h().factor.ColHidden(col)) << col; // ｄ is never hidden as empty

    // Hides the comparison column in every block checked here and the matching columns in the case
    // lists.
    v.hideHijunParent = true;
    EXPECT_TRUE(Hosei_ApplyColumnRules(h(), v));
    for (int col : {6, 10, 14, 18, 22})
        EXPECT_TRUE(h().factor.ColHidden(col)) << col;
    EXPECT_TRUE(sales.ColHidden(11));
    EXPECT_TRUE(h().cases[CorrectionScreen::kPointList].ColHidden(10));
    h().factor.SetReDraw(false); // drawing comes back as it was before the rules
    Hosei_ApplyColumnRules(h(), v);
    EXPECT_FALSE(h().factor.ReDraw());
    h().factor.SetReDraw(true);
    // The parent's hide request is still set but does not count for a child, so column 22 comes
    // back. Column 23 and list column 18, the parent/child ones, show up too.
    v.isParent = false; // the child's own toggle is off
    v.groupEvaluation = true;
    EXPECT_FALSE(Hosei_ApplyColumnRules(h(), v));
    EXPECT_FALSE(h().factor.ColHidden(22));
    EXPECT_FALSE(h().factor.ColHidden(23));
    EXPECT_FALSE(sales.ColHidden(18));
}

TEST_F(CorrectionCommands, CallerLayoutLocksTheOtherCallersGroups) {
    h().caller = U("SI_08");
    Hosei_CallerGridLayout(h());
    // Called from the point screen, only the point columns stay editable, so sales and development
    // cells are locked and drawn in the locked text colour.
    EXPECT_TRUE(h().factor.Lock(5, 4));
    EXPECT_TRUE(h().factor.Lock(29, 10));
    EXPECT_EQ(h().factor.ForeColor(29, 10), 0xFF0000);
    EXPECT_FALSE(h().factor.Lock(33, 4));
    EXPECT_FALSE(h().factor.Lock(2, 4));
    h().caller = U("SI_ALL");
    // A second call has to undo the locks of the first: column 29 is free again, while columns 2
    // and 3 are now locked.
    Hosei_CallerGridLayout(h());
    EXPECT_FALSE(h().factor.Lock(29, 10));
    EXPECT_TRUE(h().factor.Lock(2, 4));
    EXPECT_TRUE(h().factor.Lock(3, 4));
}

TEST_F(CorrectionCommands, AutoCopyOnAChildCopiesParentChildDifferencesQuietlyAndLocksComparedRows) {
    put(7, 4, "-2.0");
    put(7, 74, "1.0");
    put(11, 5, "3.0");
    SetAutoCopy(h(), true);
    // On a child lot the automatic copy takes its values from the parent/child columns, 7 to 5 and
    // 11 to 9, and includes rows without a method.
    CorrectionSession child;
    child.isParent = false;
    Hosei_ApplyAutoCopy(h(), child); // any box would fail the test
    EXPECT_EQ(at(5, 4), "-2.0");
    EXPECT_EQ(at(5, 74), "1.0");
    EXPECT_EQ(at(9, 5), "3.0");
    EXPECT_TRUE(h().factor.Lock(5, 4));
    EXPECT_EQ(h().factor.ForeColor(5, 4), 0xFF0000);
    EXPECT_FALSE(h().factor.Lock(5, 74)); // no method: typed by hand
    SetAutoCopy(h(), false);
    // Switching off has to release the cells as well: the lock goes and the text colour returns to
    // 0, otherwise the rates could not be typed.
    Hosei_ApplyAutoCopy(h(), child);
    EXPECT_FALSE(h().factor.Lock(5, 4));
    EXPECT_EQ(h().factor.ForeColor(5, 4), 0);
}

TEST_F(CorrectionCommands, TheLotsTableNameIsStoredInItsSummaryRowAddedWhenMissing) {
    Hosei_SaveHijunName(lot("C"), U("住宅比準"));
    EXPECT_EQ(get("SI_00.MDB", lot("C"), U("採用比準表名")).toString(), U("住宅比準"));
    // The row added for the name starts with a price of 0, the value that the balance hint treats
    // as no price.
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", lot("C"), U("鑑定価格")).toDouble(), 0);
    Hosei_SaveHijunName(LotKey{}, U("x")); // an empty key: nothing
}

TEST_F(CorrectionCommands, TheIncomeBalanceValueAndTheListButtonsOfTheCostAndPointCases) {
    GridModel &income = h().cases[CorrectionScreen::kIncomeList];
    income.SetText(1, 1, U("K"));
    income.SetText(2, 1, U("2"));
    Database db = Database::CreateDatabase(LotFilePath(U("SI_OPT_11.MDB")));
    db.Execute(U("CREATE TABLE 地域格差バランス検討 (管理番号１ TEXT, 管理番号２ REAL, 頁番号 INTEGER, 値番号 INTEGER, "
                 "値 REAL)"));
    db.Execute(U("INSERT INTO 地域格差バランス検討 VALUES ('K', 2, 1, 1, 51000), ('K', 2, 1, 2, 7)"));
    db.Close();
    // Finds the record by the key K and 2 from list columns 1 and 2; value number 1 goes into
    // column 14.
    GET_MIKOMI11(h());
    EXPECT_EQ(income.GetText(14, 1), "51000");

    // An empty table file: a new lookup finds nothing and empties the comparison cells it reaches.
    CreateDb_SI_HJN(ComparisonTablePath());
    h().cases[CorrectionScreen::kCostList].SetText(3, 1, U("30000"));
    put(30, 4, "2.0"); // the development case's comparison column
    put(34, 4, "3.0"); // the official point's
    put(38, 74, "1.5"); // the benchmark point's, in a row without a method
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("原価法の比準率を再計算します。よろしいですか？"));
        // Column 8 of the cost list recalculates the comparison rates. It asks first, and after
        // Cancel the 2.0 is still there.
        Hosei_ListButton(h(), CorrectionSession{}, CorrectionScreen::kCostList, 8, 1);
        EXPECT_EQ(at(30, 4), "2.0");
        boxes.answer(vbOK, U("原価法の比準率を再計算します。よろしいですか？"));
        Hosei_ListButton(h(), CorrectionSession{}, CorrectionScreen::kCostList, 8, 1);
        boxes.answer(vbOK, U("基準地の比準率を確定率に代入しても良いですか？"));
        // Column 13 in row 2 of the point list copies the benchmark point's comparison rates,
        // column 38 to 37.
        Hosei_ListButton(h(), CorrectionSession{}, CorrectionScreen::kPointList, 13, 2);
        // Proves that the questions really came up, since an answer that was not used would remain
        // in the responder.
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(at(30, 4), "");
    // Recalculating the cost case must not reach the point columns, although the empty table would
    // have cleared them too.
    EXPECT_EQ(at(34, 4), "3.0");
    EXPECT_EQ(at(37, 74), "1.5"); // every factor row, with or without a method
}

TEST_F(CorrectionCommands, IncomeAndCostHandBackTakeTheirListRowAndMark) {
    GridModel &income = h().cases[CorrectionScreen::kIncomeList];
    for (int col = 3; col <= 8; ++col)
        income.SetText(col, 1, QString::number(col * 100));
    put(24, 2, "1");
    ApproachScreen screen(U("SI_06"));
    DATA_OUT_S02(h(), screen);
    for (int col = 3; col <= 7; ++col)
        EXPECT_DOUBLE_EQ(screen.number(12 + col), col * 100) << col;
    EXPECT_DOUBLE_EQ(screen.number(20), 800);
    EXPECT_TRUE(screen.checked(U("Check1"), 0));

    GridModel &cost = h().cases[CorrectionScreen::kCostList];
    cost.SetText(3, 1, U("30000"));
    cost.SetText(4, 1, U("0")); // no area difference: unlike a sales case the mark follows its cell alone
    cost.SetText(5, 1, U("28000"));
    put(28, 2, "0");
    ApproachScreen costScreen(U("SI_07"));
    // Ticked beforehand, so the last check shows that a mark cell of 0 takes the tick away and
    // does not merely leave it.
    costScreen.setChecked(U("Check1"), 0, true);
    DATA_OUT_Z01(h(), costScreen);
    EXPECT_DOUBLE_EQ(costScreen.number(16), 30000);
    EXPECT_DOUBLE_EQ(costScreen.number(18), 28000);
    EXPECT_FALSE(costScreen.checked(U("Check1"), 0));

    // A slot outside 1 to 9 clears nothing.
    put(4, 5, "南");
    for (int slot : {0, 10})
        Clear_SI_HOSEI_Jirei(h(), slot);
    EXPECT_EQ(at(4, 5), U("南"));
    EXPECT_EQ(cost.GetText(3, 1), "30000");
}

} // namespace
} // namespace doza
