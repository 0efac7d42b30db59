/*
 * Checks the card's calculations and the operations behind its buttons: the effective ratio,
 * inserting and deleting cost rows, the floor-area hint and the period handed to the time
 * correction calculator. Each test fills a cleared card buffer, runs one operation and reads the
 * results from the buffer or, for the calculator, from the shared period and caller name. Since
 * sessions and settings are shared between tests, the fixture resets them before each one.
 */
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/DevelopmentCard.h"
#include "cases/calc/DevelopmentCalc.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/development/DevelopmentEntryRules.h"
#include "cases/development/DevelopmentOps.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace development_ops_test {

const QString N1 = QStringLiteral("ImN_Z01_1");
const QString N5 = QStringLiteral("ImN_Z01_5");

// The card buffer belongs to each test, but settings and card sessions outlive it. Sessions are
// therefore reset on both sides of a test, and on the way out before the base fixture is taken
// down.
class DevelopmentOpsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetCardSessions();
        ClearDevelopmentCard(card);
    }
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
    // Item rows named "Rn" with the amount n × 1000 (row 5 holds 0).
    void fillDirectGrid() {
        // Cells are addressed by column, then row: column 1 is the name, column 2 the amount. Rows
        // 1 to 12 are the items, 13 is their sum and 14 the amount per ㎡. The 0 in row 5 shows how
        // a zero amount is moved.
        for (int row = 1; row <= 12; ++row) {
            card.setCell(grid, 1, row, QStringLiteral("R%1").arg(row));
            card.setCell(grid, 2, row, row == 5 ? QStringLiteral("0") : QString::number(row * 1000));
        }
    }
    QString name(int row) const { return card.cell(grid, 1, row); }

    CardBuffer card;
    const QString grid = DevelopmentCostGrid(0);
};

TEST_F(DevelopmentOpsTest, EffectiveRatioFollowsTheAreasAndZeroAreaGivesZeroPerSquareMetre) {
    struct Case {
        // The ratio is a percentage rounded to one decimal: 2 of 3 gives 66.7. A zero in either
        // area gives 0, so the whole area must not be divided by when it is 0.
        double whole, sellable, ratio;
    } cases[] = {{1000, 750, 75}, {3, 2, 66.7}, {0, 500, 0}, {1000, 0, 0}};
    for (const Case &c : cases) {
        card.setNumber(N1, 8, c.whole);
        Z01Put(card, {N1, 9}, c.sellable);
        Z01InputChanged(card, {N1, 8});
        EXPECT_DOUBLE_EQ(card.number(N1, 13), c.ratio) << c.whole << "/" << c.sellable;
    }
    // 造成全面積 0: the per-㎡ rows of the grids are 0 although the sums are not.
    card.setCell(grid, 2, 1, QStringLiteral("5000"));
    Z01Put(card, {N1, 8}, 0.0);
    Z01InputChanged(card, {N1, 8});
    EXPECT_EQ(card.cell(grid, 2, 13), QStringLiteral("5000"));
    // Without an area the cell is left empty, not filled with "0", while the sum in row 13 stays.
    EXPECT_EQ(card.cell(grid, 2, 14), QString());
    EXPECT_EQ(card.number("ImN_Z01_4", 12), 0);
}

TEST_F(DevelopmentOpsTest, CostRowsMoveWithinTheItemRowsOnly) {
    fillDirectGrid();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("3行目に行を挿入しても良いですか？"));
        EXPECT_TRUE(Z01_CostRowInsert(card, 0, 3));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(name(3), QString());
    EXPECT_EQ(card.cell(grid, 2, 3), QString());
    EXPECT_EQ(name(4), U("R3"));
    EXPECT_EQ(name(12), U("R11"));                              // the last item row's content is dropped
    EXPECT_EQ(card.cell(grid, 2, 6), QString());                // the 0 of old row 5 arrives empty
    // The twelve rows add up to 73000 because row 5 holds 0. The insertion pushes out row 12 with
    // its 12000, which leaves 61000.
    EXPECT_EQ(card.cell(grid, 2, 13), QStringLiteral("61000")); // recomputed sum

    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("12行目に行を挿入しても良いですか？"));
        // On the last item row nothing lies below to move, so the insertion just replaces its
        // content with an empty row.
        Z01_CostRowInsert(card, 0, 12);
    }
    EXPECT_EQ(name(12), QString());
    EXPECT_EQ(name(11), U("R10"));

    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("1行目を削除しても良いですか？"));
        EXPECT_TRUE(Z01_CostRowDelete(card, 0, 1));
    }
    EXPECT_EQ(name(1), U("R2"));
    EXPECT_EQ(name(12), QString());

    // Cancel moves nothing but recomputes; a total row or row 0 does nothing and asks nothing.
    card.setCell(grid, 2, 13, QStringLiteral("1"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel);
        EXPECT_FALSE(Z01_CostRowDelete(card, 0, 1));
    }
    EXPECT_EQ(name(1), U("R2"));
    EXPECT_NE(card.cell(grid, 2, 13), QStringLiteral("1"));
    MsgBoxResponder none;
    // The pairs are grid and row. The item rows end at 12, 9 and 7 in the three grids, so 13, 10
    // and 8 are the first rows past them. With no answer queued, the empty call list shows that
    // the row is checked before the user is asked.
    for (const auto &[g, row] : {std::pair{0, 13}, {1, 10}, {2, 8}, {2, 0}}) {
        EXPECT_FALSE(Z01_CostRowInsert(card, g, row));
        EXPECT_FALSE(Z01_CostRowDelete(card, g, row));
    }
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(DevelopmentOpsTest, RatioHintTakesTheWidestOfTheFourRoads) {
    card.setText("ImT_Z01_3", 13, U("１住居"));
    card.setNumber("ImN_Z01_3", 13, 300);
    // The road widths come from two sections: 4 in section 2, 6.5 and 5 in section 3. The widest,
    // 6.5, must be found whichever section holds it, and it appears in the hint.
    card.setNumber("ImN_Z01_2", 0, 4);
    card.setNumber("ImN_Z01_3", 9, 6.5);
    card.setNumber("ImN_Z01_3", 10, 5);
    EXPECT_DOUBLE_EQ(Z01_WidestRoad(card), 6.5);
    Z01InputChanged(card, {"ImN_Z01_3", 9});
    const QString hint = card.text("Label_KYouseki_Z01_3", 0);
    EXPECT_TRUE(hint.startsWith(U("※基準容積率の"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(U("6.5"))) << hint.toStdString();

    // Without a zoning and a road there is no candidate: the label keeps what it shows.
    card.setText("ImT_Z01_3", 13, QString());
    for (int i : {9, 10})
        card.setNumber("ImN_Z01_3", i, 0);
    card.setNumber("ImN_Z01_2", 0, 0);
    Z01InputChanged(card, {"ImT_Z01_3", 13});
    EXPECT_EQ(card.text("Label_KYouseki_Z01_3", 0), hint);
}

TEST_F(DevelopmentOpsTest, CalculatorPeriodUsesTheRowsDateAndRate) {
    // For these dates the code of an era input is the year added to the era year: 2018 + 7 = 2025,
    // 2018 + 5 = 2023 and 1988 + 30 = 2018.
    card.setCode(1, 1, 2018);
    card.setNumber(N1, 1, 7); // 価格年 2025
    card.setCode(26, 1, 2018);
    card.setNumber(N1, 37, 5);
    card.setNumber(N1, 38, 4);
    card.setNumber(N1, 39, 20);
    card.setCode(19, 1, 1988);
    card.setNumber(N1, 27, 30);
    card.setNumber(N1, 28, 3);
    card.setNumber(N1, 29, 1);
    // The two rates differ so that the test can tell the rows apart: row 2 must take 0.25 from
    // input 7, not 0.5 from input 2.
    card.setNumber(N5, 2, 0.5);
    card.setNumber(N5, 7, 0.25);

    Z01_SetTimeCorrectionPeriod(card, 2);
    TimeCorrectionPeriod p = timeCorrectionPeriod();
    EXPECT_EQ(gszCallerName(), U("SI_Z01_5_2"));
    EXPECT_DOUBLE_EQ(p.gdJitenGetsuritu, 0.25);
    EXPECT_EQ(p.gdJitenFromYear, 2023);
    EXPECT_EQ(p.gdJitenFromMonth, 4);
    EXPECT_EQ(p.gdJitenFromDay, 20);
    EXPECT_EQ(p.gdJitenToYear, 2025);
    // The end date has just its year filled in on this card, and its day is expected as 1.
    EXPECT_EQ(p.gdJitenToDay, 1);

    // Page 1's time correction: no monthly rate, the raw land's date.
    Z01_SetTimeCorrectionPeriod(card, 0);
    // p is a copy of the shared period, so it has to be fetched again after each call.
    p = timeCorrectionPeriod();
    EXPECT_EQ(gszCallerName(), U("SI_Z01_1"));
    EXPECT_EQ(p.gdJitenGetsuritu, 0);
    EXPECT_EQ(p.gdJitenFromYear, 2018);
    EXPECT_EQ(p.gdJitenFromMonth, 3);
}

} // namespace development_ops_test
} // namespace doza
