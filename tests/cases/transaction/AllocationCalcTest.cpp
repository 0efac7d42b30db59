/*
 * Checks the sheet that splits a total price into land, building and incidental costs. Inputs and
 * results share one grid, addressed by row number: SetNum and SetChoice store an entry, Keisan_SAR
 * works out the rows that depend on it, and CellEdited first updates the items belonging to the
 * edited row. Automatic years and rates need the era list and a call of Activate, which prepare
 * supplies. The later tests read areas, dates and prices from a CardBuffer and put the results
 * back into it, after a question where the command asks one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cases/CardBuffer.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/EntryRules.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class AllocationCalcTest : public test::TestEnv {
protected:
    // A shown sheet with the eras of the master.
    static void prepare(AllocationSheet &s) {
        // Each era is stored with the year before its first, so that adding the era year gives the
        // calendar year: 令和 1 is 2018 + 1 = 2019.
        s.eras = {{U("昭和"), 1925}, {U("平成"), 1988}, {U("令和"), 2018}};
        // Without this call the sheet counts as not yet shown and Keisan_SAR keeps the stored
        // rates instead of deriving them.
        s.Activate();
    }
    // A date row holds the era in column 3, the year in column 4 and the month in column 5.
    static void setDate(AllocationSheet &s, int row, const char *era, double year, double month) {
        s.grid().SetText(3, row, U(era));
        s.SetNumAt(4, row, year);
        s.SetNumAt(5, row, month);
    }
    // The figures of the worked example: building cost 20,000,000 at a total rate of 60 % with a design fee
    // that makes the building 10,000,000; a total of 50,000,000 without tax and other items.
    static void workedExample(AllocationSheet &s) {
        s.SetNum(1, 0);
        s.SetNum(2, 100);
        s.SetNum(9, 50000000);
        s.SetNum(13, 20000000);
        // The rate has to be marked as entered by hand, or the calculation would replace the 50.
        // The building price is then 20,000,000 × 0.5 = 10,000,000.
        s.SetChoice(33, U("手入力"));
        s.SetNum(33, 50);
        // The incidental-cost rate and its present-value rate stand in different rows in the two
        // forms, so the rows are asked of the sheet instead of being written as numbers.
        s.SetNum(s.rateRow(), 25);
        s.SetChoice(s.presentRow(), U("手入力"));
        s.SetNum(s.presentRow(), 60);
        Keisan_SAR(s);
    }
};

TEST_F(AllocationCalcTest, BothFormulasSplitTheWorkedExample) {
    AllocationSheet first;
    prepare(first);
    workedExample(first);
    EXPECT_EQ(first.Num(34), 10000000);
    EXPECT_EQ(first.Num(39), 50000000);
    // First form: 20,000,000 × 0.25 × 0.6 = 3,000,000 of incidental costs are deducted with the
    // building, and (50,000,000 - 3,000,000 - 10,000,000) / 1.15 = 32,173,913 is the land.
    EXPECT_EQ(first.Num(45), 32173913);
    EXPECT_EQ(first.Num(46), 321739);
    // The rest of the total: 50,000,000 - 32,173,913 - 10,000,000. Row 48 adds row 40 to it, which
    // is 0 here.
    EXPECT_EQ(first.Num(47), 7826087);
    EXPECT_EQ(first.Num(48), 7826087);
    EXPECT_EQ(first.Num(49), 19);
    EXPECT_EQ(first.Num(40), 0);

    AllocationSheet second;
    // The form is chosen before clearing and filling, because it decides which rows rateRow and
    // presentRow return.
    second.Set_SheetForm(true);
    second.ClearData();
    prepare(second);
    workedExample(second);
    EXPECT_EQ(second.Caption(), U("配分法【第二式】"));
    EXPECT_TRUE(second.grid().RowHidden(41));
    EXPECT_FALSE(second.grid().RowHidden(44));
    // Second form: the whole total is divided first, 50,000,000 / 1.15 = 43,478,261, and the
    // building's 10,000,000 is taken off afterwards, so the land differs from the first form.
    EXPECT_EQ(second.Num(45), 33478261);
    EXPECT_EQ(second.grid().GetText(7, 45), U("［39］÷（1＋［43］×［44］）－［34］－［40］"));
    EXPECT_EQ(first.grid().GetText(7, 45), U("（[39]－[13]×[41]×[42]－[34]－［40］）÷（１＋[41]×[42]）"));

    // Without a land area the unit price is 0; with the other items kept apart they leave the land and come back
    // in the other price.
    first.SetNum(2, 0);
    first.SetNum(1, 10);
    // 1,100,000 includes 10 % tax: RecalcTax separates 100,000 into row 8, which leaves 1,000,000
    // in row 37.
    first.SetNum(7, 1100000);
    RecalcTax(first, 7);
    first.SetChoice(7, U("付帯費用に含めない"));
    Keisan_SAR(first);
    EXPECT_EQ(first.Num(8), 100000);
    EXPECT_EQ(first.Num(37), 1000000);
    EXPECT_EQ(first.Num(39), 50000000 - 1000000 - 100000);
    EXPECT_EQ(first.Num(40), 1000000);
    // The expected land is built from the formula: 34,900,000 / 1.15 = 30,347,826. The 1,000,000
    // kept apart is deducted here and added again in row 48.
    const double land = std::round((48900000.0 - 3000000 - 10000000 - 1000000) / 1.15);
    EXPECT_EQ(first.Num(45), land);
    EXPECT_EQ(first.Num(46), 0);
    EXPECT_EQ(first.Num(47), 48900000 - land - 10000000 - 1000000);
    EXPECT_EQ(first.Num(48), 1000000 + first.Num(47));
}

TEST_F(AllocationCalcTest, ElapsedYearsFromTheTwoDates) {
    struct Case {
        const char *builtEra;
        double builtYear, builtMonth;
        const char *contractEra;
        double contractYear, contractMonth;
        double years;
    } cases[] = {
        {"令和", 1, 1, "令和", 2, 7, 2},  // 18 months: 1.5 rounds away from zero
        {"令和", 1, 1, "令和", 2, 6, 1},  // 17 months
        {"平成", 30, 4, "令和", 1, 4, 1}, // across eras
        {"令和", 3, 1, "令和", 1, 1, 0},  // built after the contract
        {"", 3, 1, "令和", 5, 1, 0},      // no era
        {"明治", 3, 1, "令和", 5, 1, 0},  // not in the master
        {"令和", 1, 0, "令和", 5, 1, 0},  // no month
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contractMonth);
        // A new sheet for each case, so that no result of the case before can pass for a computed
        // one.
        AllocationSheet s;
        prepare(s);
        setDate(s, 16, c.builtEra, c.builtYear, c.builtMonth);
        setDate(s, 17, c.contractEra, c.contractYear, c.contractMonth);
        Keisan_SAR(s);
        // Months between the dates are divided by 12 and rounded. 平成 30/4 is 2018-04 and 令和 1/4 is
        // 2019-04, which gives 12 months and 1 year; incomplete, unknown or reversed dates give 0.
        EXPECT_EQ(s.Num(18), c.years);
        // A computed value is locked against typing and shown in blue, in contrast to the
        // hand-entered state checked at the end of this test.
        EXPECT_TRUE(s.grid().Lock(3, 18));
        EXPECT_EQ(s.grid().ForeColor(3, 18), kSarBlue);
    }
    AllocationSheet s;
    prepare(s);
    EXPECT_EQ(s.Gengo_To_Year(U("平成"), 31), 2019);
    s.eras.push_back({U("平成"), 2000}); // the last entry of a name wins
    EXPECT_EQ(s.Gengo_To_Year(U("平成"), 1), 2001);
    EXPECT_EQ(s.Gengo_To_Year(U(" "), 1), 0);

    // By hand the entered years stay and the cell opens.
    s.SetChoice(18, U("手入力"));
    s.SetNum(18, 7);
    Keisan_SAR(s);
    EXPECT_EQ(s.Num(18), 7);
    EXPECT_FALSE(s.grid().Lock(3, 18));
    EXPECT_EQ(s.grid().BackColor(3, 18), kSarEnteredBack);
}

TEST_F(AllocationCalcTest, PresentValueRates) {
    AllocationSheet s;
    prepare(s);
    // The elapsed years are entered by hand, which lets the rates be tested without any dates.
    s.SetChoice(18, U("手入力"));
    s.SetNum(18, 10);
    s.SetNum(15, 10);
    s.SetNum(22, 47);
    s.SetNum(23, 10); // not above the elapsed years: the residual rate itself
    s.SetNum(24, 15);
    s.SetNum(25, 40);
    s.SetNum(26, 35);
    Keisan_SAR(s);
    // Remaining years are the life less the elapsed years: 47 - 10 = 37 in row 19, and 10 - 10 = 0
    // in row 20.
    EXPECT_EQ(s.Num(19), 37);
    EXPECT_EQ(s.Num(20), 0);
    // The third share is what the other two leave of 100: 100 - 40 - 35 = 25.
    EXPECT_EQ(s.Num(27), 25);
    // The factor 0.9 is 1 less the 10 % residual rate of row 15.
    EXPECT_EQ(s.Num(28), 81); // (1 - 0.9 × 10 / 47) × 100 = 80.85
    EXPECT_EQ(s.Num(29), 10);
    EXPECT_EQ(s.Num(30), 40); // (1 - 0.9 × 10 / 15) × 100
    // The three rates weighted by their shares: 0.4 × 81, 0.35 × 10 and 0.25 × 40 add up to 45.9,
    // rounded to 46.
    EXPECT_EQ(s.Num(31), 46); // 32.4 + 3.5 + 10
    EXPECT_EQ(s.Num(33), 46); // no observed depreciation: the building rate
    EXPECT_EQ(s.Num(42), 46); // the incidental costs follow the building
    EXPECT_TRUE(s.grid().Lock(3, 42));

    // Changing the digits recalculates at once; no call of Keisan_SAR stands between this line and
    // the checks.
    s.setPresentDigits(U("小数点1桁"));
    EXPECT_EQ(s.Num(28), 80.9);
    // The rates are rounded before they are weighted: with the unrounded 80.851 the sum would be
    // 45.84 and show 45.8 instead of 45.9.
    EXPECT_EQ(s.Num(31), 45.9); // 0.4 × 80.9 + 0.35 × 10 + 0.25 × 40 = 45.86
    // An observed depreciation of 20 % reduces the weighted rate to 80 % of itself.
    s.SetNum(32, 20);
    Keisan_SAR(s);
    EXPECT_EQ(s.Num(33), 36.7); // 0.8 × 45.9 = 36.72
    EXPECT_EQ(s.grid().TypeFloatDecimalPlaces(3, 44), 1);

    // With the first share empty the third is 0 as well, not the 65 that the subtraction from 100
    // would give.
    s.SetNum(25, 0);
    Keisan_SAR(s);
    EXPECT_EQ(s.Num(27), 0);
}

TEST_F(AllocationCalcTest, IncidentalCostRatesAreWholePercentages) {
    for (bool second : {false, true}) {
        AllocationSheet s;
        s.Set_SheetForm(second);
        s.ClearData();
        prepare(s);
        const int row = s.rateRow();
        EXPECT_EQ(row, second ? 43 : 41);
        EXPECT_EQ(s.grid().TypeFloatDecimalPlaces(3, row), 0) << row;
        // The cell has no decimals, and the value read for the calculation is the whole 12, not
        // the 12.4 that was typed.
        s.grid().SetText(3, row, U("12.4"));
        EXPECT_EQ(s.Num(row), 12) << row;
    }
}

TEST_F(AllocationCalcTest, BeforeTheFirstShowingTheStoredRatesAreUsed) {
    // prepare is left out on purpose: the sheet has not been activated, so the 70 and 55 set below
    // count as stored rates and must not be recomputed.
    AllocationSheet s;
    s.SetNum(13, 1000000);
    s.SetNum(28, 70);
    s.SetNum(33, 55);
    Keisan_SAR(s);
    EXPECT_EQ(s.Num(28), 70);
    EXPECT_EQ(s.Num(33), 55);
    // The stored 55 % is still applied: 1,000,000 × 0.55.
    EXPECT_EQ(s.Num(34), 550000);

    // With a total rate of 0 the incidental-cost rate is entered by hand.
    AllocationSheet zero;
    // An empty choice on a sheet whose building rate is 0 is turned into hand entry, and the cell
    // is unlocked so that a rate can be typed.
    zero.SetChoice(42, QString());
    Keisan_SAR(zero);
    EXPECT_EQ(zero.Choice(42), U("手入力"));
    EXPECT_FALSE(zero.grid().Lock(3, 42));
}

TEST_F(AllocationCalcTest, EditedRowsRecomputeTheirOwnItemsFirst) {
    AllocationSheet s;
    prepare(s);
    s.SetNum(3, 30000000);
    // CellEdited takes the column first and then the row. The unit price needs both price and
    // area, so it stays 0 until the area has been entered too, then 30,000,000 / 150 = 200,000.
    s.CellEdited(3, 3);
    EXPECT_EQ(s.Num(4), 0); // no land area
    s.SetNum(2, 150);
    s.CellEdited(3, 2);
    EXPECT_EQ(s.Num(4), 200000);
    s.SetNum(5, 22000000);
    s.CellEdited(3, 5);
    // The tax contained in 22,000,000 at 10 % is 2,000,000. The total in row 9 is gross,
    // 30,000,000 + 22,000,000, and the text of row 10 shows it without the tax.
    EXPECT_EQ(s.Num(6), 2000000);
    EXPECT_EQ(s.Num(10), 2000000);
    EXPECT_EQ(s.Num(9), 52000000);
    EXPECT_EQ(s.grid().GetText(1, 10), U("税抜： 50,000,000円"));
    s.SetNum(1, 8);
    // An edited tax rate recomputes the tax already contained in the building price: 22,000,000 ×
    // 8 / 108 = 1,629,630.
    s.CellEdited(3, 1);
    EXPECT_EQ(s.Num(6), 1629630);
    s.SetNum(12, 200000);
    s.SetNum(35, 120.5);
    s.CellEdited(3, 12);
    // Unit price times floor area: 200,000 × 120.5.
    EXPECT_EQ(s.Num(13), 24100000);
    // A floor area of 0 must give a unit price of 0 instead of a division by zero.
    s.SetNum(35, 0);
    Keisan_SAR(s);
    EXPECT_EQ(s.Num(36), 0);

    // The questionnaire's building price without its tax becomes the building cost.
    s.Anketo_Dainyu();
    EXPECT_EQ(s.grid().GetText(3, 12), QString());
    EXPECT_EQ(s.Num(13), 22000000 - 1629630);

    // The choice decides both the source of row 39 and the formula text beside it, so the two are
    // checked together.
    s.SetChoice(39, U("アンケート総額"));
    Keisan_SAR(s);
    EXPECT_EQ(s.Num(39), s.Num(9) - s.Num(10));
    EXPECT_EQ(s.grid().GetText(4, 39), U("円           【３次】 ［9］-［10］"));
}

// The areas taken from the card show two decimals but the sheet computes with the card's figures: a land price
// of 30,000,000 over 150.125 ㎡ is 199,833 per ㎡ (over the 150.13 shown it would be 199,827).
TEST_F(AllocationCalcTest, CardAreasKeepTheirDecimals) {
    CardBuffer card;
    card.setNumber("SSOption_T01_1", 1, 1);
    // The land area is the difference of two card fields, 160.125 - 10 = 150.125, which has more
    // decimals than the cell displays.
    card.setNumber("ImN_T01_1", 9, 160.125);
    card.setNumber("ImN_T01_1", 10, 10);
    card.setNumber("ImN_T01_1", 21, 100.005);
    AllocationSheet s;
    prepare(s);
    s.GET_SI_T01(card);
    EXPECT_EQ(s.grid().DisplayText(AllocationSheet::kValueCol, 2), "150.13");
    EXPECT_EQ(s.Num(2), 150.125);
    EXPECT_EQ(s.Num(35), 100.005);
    s.SetNum(3, 30000000);
    RecalcAfterEdit(s, 3);
    EXPECT_EQ(s.Num(4), 199833);
    s.SetNum(13, 10000000);
    s.SetChoice(33, U("手入力"));
    // At a rate of 100 the building price equals its cost, so row 36 is simply the cost divided by
    // the unrounded floor area.
    s.SetNum(33, 100);
    Keisan_SAR(s);
    EXPECT_EQ(s.Num(36), 99995); // 10,000,000 / 100.005 ㎡, not / 100.01 ㎡ (99,990)
}

TEST_F(AllocationCalcTest, CardValuesInAndResultsOut) {
    CardBuffer card;
    card.setNumber("SSOption_T01_1", 1, 1);
    // The 300 is there to be passed over: with the option set above, the area comes from the next
    // two fields, 250.5 - 20 = 230.5.
    card.setNumber("ImN_T01_1", 8, 300);
    card.setNumber("ImN_T01_1", 9, 250.5);
    card.setNumber("ImN_T01_1", 10, 20);
    card.setNumber("ImN_T01_1", 21, 180.25);
    card.setText("ImT_T01_1", 16, U("平成"));
    card.setNumber("ImN_T01_1", 18, 20);
    card.setNumber("ImN_T01_1", 19, 3);
    card.setText("ImT_T01_1", 20, U("令和"));
    card.setNumber("ImN_T01_1", 24, 4);
    card.setNumber("ImN_T01_1", 25, 9);
    card.setNumber("ImN_T01_1", 38, 5); // contract date without a day: the registration date is used
    card.setNumber("ImN_T01_1", 37, 2);
    card.setText("ImT_T01_1", 41, U("令和"));
    card.setText("ImT_T01_1", 15, U("前の備考"));

    AllocationSheet s;
    prepare(s);
    s.GET_SI_T01(card);
    EXPECT_EQ(s.Num(2), 230.5);
    EXPECT_EQ(s.Num(35), 180.25);
    EXPECT_EQ(s.grid().GetText(3, 16), U("平成"));
    EXPECT_EQ(s.NumAt(4, 17), 4);
    EXPECT_EQ(s.NumAt(5, 17), 9);
    EXPECT_EQ(s.Num(18), 15); // 2008-03 to 2022-09: 174 months, 14.5 years
    // With the day filled in, the contract date is complete, and reading the card again replaces
    // 令和 4/9 by 令和 5/2.
    card.setNumber("ImN_T01_1", 39, 1);
    s.GET_SI_T01(card);
    EXPECT_EQ(s.NumAt(4, 17), 5);
    EXPECT_EQ(s.NumAt(5, 17), 2);

    card.setNumber("ImN_T01_1", 11, 30000000);
    card.setNumber("ImN_T01_1", 12, 130152);
    card.setNumber("ImN_T01_1", 14, 11000000);
    card.setNumber("ImN_T01_1", 16, 550000);
    card.setNumber("ImN_T01_1", 17, 41550000);
    {
        MsgBoxResponder r;
        // Cancel has to leave the sheet untouched, hence the 0 in row 3 before the second attempt
        // is confirmed.
        r.answer(vbCancel, U("現在の事例から総額と単価を取得します。よろしいですか？"));
        EXPECT_FALSE(s.Kingaku_Yomikomi(card));
        EXPECT_EQ(s.Num(3), 0);
        r.answer(vbOK);
        EXPECT_TRUE(s.Kingaku_Yomikomi(card));
    }
    EXPECT_EQ(s.Num(3), 30000000);
    // The card's prices include tax at 10 %: 11,000,000 contains 1,000,000 and 550,000 contains
    // 50,000.
    EXPECT_EQ(s.Num(6), 1000000);
    EXPECT_EQ(s.Num(8), 50000);
    EXPECT_EQ(s.Num(9), 41550000);

    s.setRemarksOption(1);
    int recalcs = 0;
    // Counts the card's own recalculation, which must run once for the confirmed transfer and not
    // for the cancelled one.
    s.cardRecalc = [&](CardBuffer &) { ++recalcs; };
    {
        MsgBoxResponder r;
        r.answer(vbCancel,
                 U("事例カードへ代入します。\r\n備考欄は現在のデータをクリアして上書きします。\r\nよろしいですか？"));
        EXPECT_FALSE(s.AskAndPutIntoCard(card, {}));
        EXPECT_EQ(card.number("ImN_T01_1", 17), 41550000);
        r.answer(vbOK);
        EXPECT_TRUE(s.AskAndPutIntoCard(card, {}));
        // The second button, Cancel, is the default, so a stray Enter does not overwrite the card.
        EXPECT_EQ(r.calls()[0].buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    }
    EXPECT_EQ(recalcs, 1);
    // Building, incidental costs, land, land unit price and total each go to their own card field;
    // the land unit price is written to two of them.
    EXPECT_EQ(card.number("ImN_T01_1", 14), s.Num(34));
    EXPECT_EQ(card.number("ImN_T01_1", 16), s.Num(48));
    EXPECT_EQ(card.number("ImN_T01_1", 11), s.Num(45));
    EXPECT_EQ(card.number("ImN_T01_1", 12), s.Num(46));
    EXPECT_EQ(card.number("ImN_T01_1", 13), s.Num(46));
    EXPECT_EQ(card.number("ImN_T01_1", 17), s.Num(39));
    EXPECT_EQ(card.text("ImT_T01_1", 15), U("前の備考")); // an empty remarks text leaves the card's
    EXPECT_EQ(card.text("ImT_T01_1", 37), U("適用"));
    EXPECT_EQ(card.code(37, 1), 2);

    s.setRemarks(U("建付地価格＝1円"));
    // The transfer without the question; a remarks text that is not empty now replaces the one on
    // the card.
    s.PUT_SI_T01(card, {});
    EXPECT_EQ(card.text("ImT_T01_1", 15), U("建付地価格＝1円"));
}

// The results go into the card as typed values: the taxes, unit prices and the label that follow them on the
// card follow the sheet's results too.
TEST_F(AllocationCalcTest, PuttingIntoTheCardRunsTheCardsChangeRules) {
    CardBuffer card;
    const char *n = "ImN_T01_1";
    card.setNumber(n, 57, 10); // 適用消費税率
    card.setNumber(n, 21, 100);
    // The previous prices with their taxes.
    card.setNumber(n, 14, 1000000);
    // The old taxes and gross prices agree with the old net prices, so any field the transfer
    // failed to update would show up as a stale value.
    card.setNumber(n, 52, 100000);
    card.setNumber(n, 53, 1100000);
    card.setNumber(n, 54, 11000);
    card.setNumber(n, 17, 2000000);
    card.setNumber(n, 50, 200000);
    card.setNumber(n, 51, 2200000);
    gtSettings().BuildingUnitPriceCalc = 1; // 上３桁四捨五入
    AllocationSheet s;
    prepare(s);
    workedExample(s);
    s.PUT_SI_T01(card, {});
    EXPECT_EQ(card.number(n, 14), 10000000);
    // The tax follows the new price, 10,000,000 × 10 %, and the gross price and its unit price
    // follow the tax: 11,000,000 over 100 ㎡ is 110,000.
    EXPECT_EQ(card.number(n, 52), 1000000);
    EXPECT_EQ(card.number(n, 53), 11000000);
    EXPECT_EQ(card.number(n, 54), 110000);
    EXPECT_EQ(card.number(n, 15), 100000); // building unit price by the settings
    EXPECT_EQ(card.number(n, 16), 7826087);
    EXPECT_EQ(card.number(n, 55), 782608); // the tax truncated to the yen
    // The gross price is net plus truncated tax, 7,826,087 + 782,608; rounding the tax of
    // 782,608.7 up would give one yen more.
    EXPECT_EQ(card.number(n, 56), 8608695);
    EXPECT_EQ(card.number(n, 17), 50000000);
    EXPECT_EQ(card.number(n, 50), 5000000);
    EXPECT_EQ(card.number(n, 51), 55000000);
    EXPECT_EQ(card.number(n, 11), 32173913);
    EXPECT_EQ(card.number(n, 12), 321739);
    EXPECT_EQ(card.number(n, 13), 321739);
    EXPECT_EQ(card.text("lblHaibun", 0), U("適用"));
}

TEST_F(AllocationCalcTest, ClearLeavesTheClearedValues) {
    AllocationSheet s;
    prepare(s);
    // One change of each sort is made before clearing: an amount, a choice, the remarks, the
    // digits and a note in column 8. The note is the one that must survive.
    s.SetNum(5, 123);
    s.SetChoice(33, U("手入力"));
    s.setRemarks(U("x"));
    s.setPresentDigits(U("小数点1桁"));
    s.grid().SetText(8, 5, U("メモ書き"));
    CardBuffer card;
    card.setNumber("ImN_T01_1", 21, 99);
    {
        MsgBoxResponder r;
        r.answer(vbCancel, U("クリアします。よろしいですか？"));
        // After Cancel the 123 must still be there, so the question has to come before anything is
        // emptied.
        EXPECT_FALSE(s.AskAndClear(card));
        EXPECT_EQ(s.Num(5), 123);
        r.answer(vbOK);
        EXPECT_TRUE(s.AskAndClear(card));
    }
    EXPECT_EQ(s.grid().GetText(3, 5), QString());
    // Cleared does not mean empty everywhere: the tax rate goes back to 10 and the floor area is
    // read again from the card.
    EXPECT_EQ(s.Num(1), 10);
    EXPECT_EQ(s.Num(35), 99);
    EXPECT_EQ(s.Choice(33), U("自動計算"));
    EXPECT_EQ(s.Choice(7), U("付帯費用に含める"));
    EXPECT_EQ(s.Choice(42), U("建物現価率と同じ"));
    EXPECT_EQ(s.grid().GetText(8, 5), U("メモ書き"));
    EXPECT_EQ(s.grid().GetText(4, 5), U("円           【３次】")); // labels stay
    EXPECT_EQ(s.grid().GetText(6, 3), U("【３次】"));
    EXPECT_EQ(s.remarks(), QString());
    EXPECT_TRUE(s.writeAnswers());
    EXPECT_EQ(s.presentDigits(), U("整数"));
    EXPECT_EQ(s.amountUnit(), U("百万円"));
    // The cursor returns to the first value cell, ready for entry from the top.
    EXPECT_EQ(s.grid().ActiveCol(), 3);
    EXPECT_EQ(s.grid().ActiveRow(), 1);
}

TEST_F(AllocationCalcTest, EnterMovesAlongTheSheet) {
    AllocationSheet s;
    using P = std::pair<int, int>;
    struct Case {
        int col, row;
        // No value means that Enter has nowhere to go from this cell.
        std::optional<P> to;
    } cases[] = {
        {1, 2, P{3, 3}},       {2, 16, P{6, 16}},     {2, 18, P{3, 22}}, {2, 33, P{2, 39}}, {2, 41, P{2, 42}},
        {2, 44, P{3, 44}},     {2, 45, std::nullopt}, {3, 1, P{3, 3}},   {3, 6, P{1, 7}},   {3, 10, P{3, 12}},
        {3, 15, P{6, 16}},     {3, 32, P{2, 33}},     {3, 35, P{2, 39}}, {3, 41, P{2, 42}}, {3, 44, std::nullopt},
        {3, 45, std::nullopt}, {3, 4, P{3, 5}},       {6, 16, P{2, 18}}, {5, 20, P{3, 21}}, {8, 48, P{8, 49}},
        {8, 49, std::nullopt}, {7, 3, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.col).arg(c.row).toStdString());
        // EnterTarget only answers where Enter would lead, so one sheet can serve every case
        // without moving its active cell.
        EXPECT_EQ(s.EnterTarget(c.col, c.row), c.to);
    }
    // The way depends on the choice: with automatic years Enter passes the locked cell and goes on
    // to row 22, with hand entry it stops at the opened cell in row 18.
    s.SetChoice(18, U("手入力"));
    EXPECT_EQ(s.EnterTarget(2, 18), (P{3, 18}));
}

} // namespace
