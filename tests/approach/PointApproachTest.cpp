/*
 * Runs the point screen SI_08 through calculation, load, save, fetch and clear. The screen holds
 * two halves, an official point and a benchmark point, each either linked to a card in a master
 * file or entered by hand. Saving writes the lot's row to SI_08.MDB, the point fields to its
 * children and the two prices to the summary in SI_00.MDB; loading reads the row back, refreshes
 * linked points from their cards and recalculates. Load and save work on the lot that show has put
 * on the screen, so show comes first. The correction screen is shared state, which is why the
 * context is reset around each test.
 */
#include <gtest/gtest.h>

#include "approach/ApproachScreen.h"
#include "approach/PointApproach.h"
#include "common/EraDate.h"
#include "common/ErrorBox.h"
#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/PointApproachDb.h"
#include "storage/PublishedPointDb.h"

namespace doza {
namespace {

class PointApproachTest : public test::LotFixture {
protected:
    const LotKey parent = lot("P"), child = lot("P", 1);
    ApproachScreen screen{"SI_08"};

    void SetUp() override {
        LotFixture::SetUp();
        ResetApproachContext();
        // Only the municipality is preset; the lot number stays empty until show supplies it, and
        // a load before that returns false.
        screen.screenKey = LotKey{7, "東町", "", 0, 0};
    }
    void TearDown() override {
        ResetApproachContext();
        LotFixture::TearDown();
    }

    // The boxes have to be filled first, since the screen's key is then taken from them.
    void show(ApproachScreen &s, const LotKey &key) {
        s.SetKeyBoxes(key);
        s.TakeKeyFromBoxes();
    }
    // A point card of the master file, keyed (13, "東町", 5, 0).
    void putCard(const QString &file, const QVariantMap &values) {
        // The master file is created on the first call. Columns absent from values stay unset, and
        // the screen later shows them as 0 or empty text.
        const QString p = LotFilePath(file);
        Database db;
        if (!FileExists(p))
            KJN_CreateDb(p, db);
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        rs.AddNew();
        rs.SetValue("番号№", 13);
        rs.SetValue("番号", "東町");
        rs.SetValue("番号1", 5);
        rs.SetValue("番号2", 0);
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    double n(int i) const { return screen.number(i); }
};

TEST_F(PointApproachTest, CalculationFillsBothPointsThePanelsAndTheHeader) {
    // The price date, January 2026, lies 12 months after the survey date entered below (2018 + 7 =
    // 2025, month 1). The monthly candidate is therefore 0.7 / 12, shown as 0.06.
    titleInfo().gdPriceYearAD = 2026;
    titleInfo().gdPriceMonth = 1;
    // Official point, entered by hand.
    screen.setNumber(8, 100000);
    // The two time differences add up: 100 + 1.5 - 0.8 = 100.7.
    screen.setNumber(14, 1.5);
    screen.setNumber(16, -0.8);
    // Texts 35 to 37 name the conditions of the differences in numbers 24, 26 and 28. Rows with
    // the same condition are multiplied: 1.05 × 0.97 = 1.0185, so 画地 comes to 1.9.
    screen.setText(35, "街路");
    screen.setText(36, "画地");
    screen.setText(37, "画地");
    screen.setNumber(24, 2);
    screen.setNumber(26, 5);
    screen.setNumber(28, -3);
    screen.setNumber(34, -5);
    screen.setNumber(84, 97000);
    screen.setNumber(5, 2018); // 令和 7 年 1 月
    screen.setNumber(6, 7);
    screen.setNumber(7, 1);
    screen.controls.setNumber("ImNumber2", 0, 95000);
    // Benchmark point, linked to its card, with its mark set and no area rows.
    screen.setChecked("Option1", 2, true);
    // Against the previous price of 10000 this price would be a change of 400 percent, so the 7.7
    // found after the calculation can only be the value entered here.
    screen.setNumber(49, 50000);
    screen.setNumber(95, 10000);
    screen.setNumber(96, 7.7);
    screen.controls.setNumber("Check1", 1, 1);
    screen.controls.setText("Label_tukiritu", 1, "old");

    Keisan_SI_08(screen);
    EXPECT_DOUBLE_EQ(n(9), 100.7);
    EXPECT_DOUBLE_EQ(n(87), 2);
    EXPECT_DOUBLE_EQ(n(90), 1.9);
    // The condition totals are multiplied in turn: 1.02 × 1.019 gives 103.9.
    EXPECT_DOUBLE_EQ(n(10), 103.9);
    EXPECT_DOUBLE_EQ(n(11), 95);
    // The price is 100000 × 1.007 × 100 / 103.9 × 100 / 95 = 102021, shown as 102000. Leaving out
    // the area factor gives the 96920 that is compared with the target price.
    EXPECT_DOUBLE_EQ(n(12), 102000);
    EXPECT_DOUBLE_EQ(n(85), 3.1);                                          // 100000 / 97000
    EXPECT_EQ(screen.controls.text("Label_tukiritu", 0), "(候補= 0.06 )"); // 0.7 over 12 months
    EXPECT_DOUBLE_EQ(screen.controls.number("ImNumber2", 1), 102);         // 96920 against 95000

    // With no difference rows the time and standardization figures rest at 100, so the price
    // passes through unchanged.
    EXPECT_DOUBLE_EQ(n(50), 100);
    EXPECT_DOUBLE_EQ(n(51), 100);
    EXPECT_DOUBLE_EQ(n(52), 0); // the mark stands for no area difference
    EXPECT_DOUBLE_EQ(screen.controls.number("Check1", 1), 1);
    EXPECT_DOUBLE_EQ(n(53), 50000);
    EXPECT_DOUBLE_EQ(n(96), 7.7); // a linked point keeps its card's change
    EXPECT_EQ(screen.controls.text("Label_tukiritu", 1), "");

    // Both panels need both prices; the zero price further down hides the two together.
    EXPECT_TRUE(screen.controls.visible({"DouleClickPanel", 0}));
    EXPECT_TRUE(screen.controls.visible({"DouleClickPanel", 1}));
    EXPECT_EQ(screen.summary.GetText(5, 3), "102000");
    EXPECT_EQ(screen.summary.GetText(5, 4), "50000");

    // Without a price the official point is all zeros, one price hides both panels, and a target price of 0
    // leaves the last target difference.
    screen.setNumber(8, 0);
    screen.controls.setNumber("ImNumber2", 0, 0);
    screen.setNumber(6, 0); // no era year: no survey date for the candidate
    Keisan_SI_08(screen);
    EXPECT_EQ(screen.controls.text("Label_tukiritu", 0), "(候補= 0.00 )");
    for (int i : {9, 10, 11, 12})
        EXPECT_DOUBLE_EQ(n(i), 0) << i;
    EXPECT_FALSE(screen.controls.visible({"DouleClickPanel", 0}));
    EXPECT_FALSE(screen.controls.visible({"DouleClickPanel", 1}));
    EXPECT_EQ(screen.summary.GetText(5, 3), "");
    EXPECT_DOUBLE_EQ(screen.controls.number("ImNumber2", 1), 102);
}

TEST_F(PointApproachTest, LoadOfALotWithoutARowShowsTheClearedScreen) {
    show(screen, parent);
    // Leftover input, to show that the load clears the screen even when the lot has no row.
    screen.setNumber(8, 123);
    screen.setChecked("Option1", 0, true);
    EXPECT_TRUE(Load_SI_08(screen));
    // The expected era is worked out from today's date in the same way, so the test holds on
    // whatever day it runs. The check for an empty name keeps the two comparisons below from
    // matching blank against blank.
    const QString era = Format_Wareki(TodayText(), "GGG");
    EXPECT_FALSE(era.isEmpty());
    EXPECT_EQ(screen.text(2), era);
    EXPECT_EQ(screen.text(19), era);
    EXPECT_DOUBLE_EQ(n(7), 1);
    EXPECT_DOUBLE_EQ(n(48), 7);
    EXPECT_DOUBLE_EQ(n(8), 0);
    EXPECT_DOUBLE_EQ(n(6), 0);
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(screen.checked("Option1", i)) << i;
    EXPECT_EQ(screen.text(0), "P");                     // the key stays
    EXPECT_FALSE(FileExists(LotFilePath("SI_08.MDB"))); // a load creates nothing
    EXPECT_DOUBLE_EQ(n(10), 0);

    ApproachScreen none{"SI_08"};
    EXPECT_FALSE(Load_SI_08(none)); // no lot
}

TEST_F(PointApproachTest, SaveWritesTheRowTheChildrenAndTheSummaryAndLoadReadsItBack) {
    // Group evaluation is switched on and the lots are linked as parent and child, so the save
    // also reaches the child's row.
    gtSettings().GroupEvaluation = 1;
    gtSettings().GroupEvaluationInUse = 1;
    addParent(parent, 1);
    addChild(child, parent, 1);
    show(screen, parent);
    screen.controls.setNumber("Check2", 0, 2); // grey: not entered
    // Option1 works in pairs: 0 and 1 mean linked and by hand for the official point, 2 and 3 the
    // same for the benchmark point. Here the official point is linked and the other is not, stored
    // as 公連動 1 and 基連動 0.
    screen.setChecked("Option1", 0, true);
    screen.setChecked("Option1", 3, true);
    screen.setNumber(2, 13);
    screen.setText(1, "東町");
    screen.setNumber(3, 5);
    screen.setNumber(8, 100000);
    screen.setText(3, "R6.1～R7.1");
    screen.setNumber(14, 1.5);
    screen.setText(35, "街路");
    screen.setNumber(24, 2);
    screen.setText(47, "その他");
    screen.setNumber(105, 1);
    screen.setText(13, "街路条件");
    screen.setNumber(34, -5);
    screen.controls.setNumber("Check1", 0, 1);
    // Both prices are typed in without a calculation. The differences above would give 105000, so
    // a stored 102000 shows that the save takes what the screen holds.
    screen.setNumber(12, 102000);
    screen.setNumber(53, 50000);
    screen.controls.setNumber("ImNumber2", 0, 95000);
    Save_SI_08(screen);

    EXPECT_EQ(get("SI_08.MDB", parent, "公連動").toDouble(), 1);
    EXPECT_EQ(get("SI_08.MDB", parent, "基連動").toDouble(), 0);
    EXPECT_EQ(get("SI_08.MDB", parent, "入力済").toDouble(), 0);
    EXPECT_EQ(get("SI_08.MDB", parent, "公番号").toString(), "東町");
    EXPECT_EQ(get("SI_08.MDB", parent, "公時点内訳１").toString(), "R6.1～R7.1");
    EXPECT_EQ(get("SI_08.MDB", parent, "公時点格差1").toDouble(), 1.5);
    EXPECT_EQ(get("SI_08.MDB", parent, "基標準化条件6").toString(), "その他");
    EXPECT_EQ(get("SI_08.MDB", parent, "基標準化格差６").toDouble(), 1);
    EXPECT_EQ(get("SI_08.MDB", parent, "公地域内訳1").toString(), "街路条件");
    EXPECT_EQ(get("SI_08.MDB", parent, "公地域印").toDouble(), 1);
    EXPECT_EQ(get("SI_08.MDB", parent, "公価格２").toDouble(), 102000); // as shown: the save does not recompute
    EXPECT_EQ(get("SI_08.MDB", parent, "公目標価格").toDouble(), 95000);
    EXPECT_EQ(get("SI_00.MDB", parent, "公示価格").toDouble(), 102000);
    EXPECT_EQ(get("SI_00.MDB", parent, "基準価格").toDouble(), 50000);
    EXPECT_EQ(get("SI_08.MDB", child, "公時点格差1").toDouble(), 1.5); // the child's point fields
    EXPECT_EQ(get("SI_08.MDB", child, "公価格2").toDouble(), 0);       // but not its price

    // A second, empty screen, so whatever it shows after the load has come from the file.
    ApproachScreen again{"SI_08"};
    again.screenKey = LotKey{7, "東町", "", 0, 0};
    show(again, parent);
    ASSERT_TRUE(Load_SI_08(again));
    EXPECT_TRUE(again.checked("Option1", 0)); // linked, but there is no master to refresh from
    EXPECT_FALSE(again.checked("Option1", 1));
    EXPECT_FALSE(again.checked("Option1", 2));
    EXPECT_TRUE(again.checked("Option1", 3));
    EXPECT_FALSE(again.checked("Check2", 0));
    EXPECT_EQ(again.text(3), "R6.1～R7.1");
    EXPECT_EQ(again.text(47), "その他");
    EXPECT_EQ(again.text(13), "街路条件");
    EXPECT_DOUBLE_EQ(again.number(2), 13);
    // Recomputed: 100000 × 1.015 × 100 / 102 × 100 / 95 = 104748; a mark on a difference other than 100 goes.
    EXPECT_DOUBLE_EQ(again.number(9), 101.5);
    EXPECT_DOUBLE_EQ(again.number(10), 102);
    EXPECT_DOUBLE_EQ(again.number(11), 95);
    EXPECT_DOUBLE_EQ(again.number(12), 105000);
    // The mark was saved as 1, but the recalculation on load removes it because the area figure is
    // 95.
    EXPECT_DOUBLE_EQ(again.controls.number("Check1", 0), 0);
}

TEST_F(PointApproachTest, LoadRefreshesALinkedPointFromItsCard) {
    // The card and the stored row below disagree on purpose, price 200000 against 100000, so each
    // result tells which source was used.
    putCard("SI_KOUJI.MDB", {{"和暦", "令和"},
                             {"年", 7},
                             {"価格1", 200000},
                             {"時点格差1", 2},
                             {"標準化条件1", "街路"},
                             {"標準化格差1", 3},
                             {"前年価格", 190000},
                             {"対前年変動率", 5.3}});
    // 公番号№, 公番号 and 公番号1 have to match the key that putCard writes, or the linked point would find
    // no card.
    put("SI_08.MDB", CreateDb_SI_08, parent,
        {{"公連動", 1},
         {"公番号№", 13},
         {"公番号", "東町"},
         {"公番号1", 5},
         {"公価格1", 100000},
         {"公時点格差2", 9},
         {"公地域格差1", -5},
         {"基連動", 0},
         {"基価格1", 80000}});
    show(screen, parent);
    ASSERT_TRUE(Load_SI_08(screen));
    EXPECT_DOUBLE_EQ(n(8), 200000);
    EXPECT_EQ(screen.text(2), "令和");
    EXPECT_DOUBLE_EQ(n(14), 2);
    EXPECT_DOUBLE_EQ(n(16), 0); // the card's empty row wins over the stored one
    EXPECT_DOUBLE_EQ(n(85), 5.3);
    EXPECT_DOUBLE_EQ(n(34), -5); // the area difference is the lot's own
    // Only the card's 街路 difference of 3 counts here, and it also enters the price as the factor
    // 100 / 103.
    EXPECT_DOUBLE_EQ(n(87), 3);
    // 200000 × 1.02 × 100 / 103 × 100 / 95 = 208482
    EXPECT_DOUBLE_EQ(n(12), 208000);
    EXPECT_DOUBLE_EQ(n(49), 80000); // the unlinked point keeps its stored values
    EXPECT_DOUBLE_EQ(n(53), 80000);
}

TEST_F(PointApproachTest, FetchWritesOnlyItsHalfAndNothingWithoutACard) {
    putCard("SI_KIJUN.MDB", {{"価格1", 70000}, {"時点内訳1", "R6.7～R7.7"}, {"標準化条件6", "画地"}});
    // Fills every number and text of the two ranges with a marker, so a control the fetch sets to
    // 0 or to empty text shows up as changed.
    for (int i = 0; i <= 105; ++i)
        screen.setNumber(i, -1);
    for (int i = 0; i <= 48; ++i)
        screen.setText(i, "x");
    // A copy and not a reference, because the fetches below change the screen it is compared with.
    const auto before = screen.controls.values();

    // Each of these three calls fails to find a card for its own reason, and none may touch a
    // control, not even to clear it.
    GetPoint_SI_08(screen, 2, 13, "東町", 6, 0); // no such card
    GetPoint_SI_08(screen, 2, 0, "  ", 0, 0);    // no key
    GetPoint_SI_08(screen, 1, 13, "東町", 5, 0); // no official master
    EXPECT_EQ(screen.controls.values(), before);

    GetPoint_SI_08(screen, 2, 13, "東町", 5, 0);
    EXPECT_DOUBLE_EQ(n(49), 70000);
    EXPECT_EQ(screen.text(20), "R6.7～R7.7");
    EXPECT_EQ(screen.text(47), "画地");
    // The card has no value for this row, so the marker is replaced by 0 instead of being left
    // standing.
    EXPECT_DOUBLE_EQ(n(55), 0);
    EXPECT_EQ(screen.text(48), ""); // 標準化内訳6
    for (const auto &[address, value] : screen.controls.values()) {
        if (before.at(address) == value)
            continue;
        const int i = address.index;
        // The benchmark half is texts 18 to 29 and 42 to 48, and numbers 43 to 73 and 95 to 105. A
        // change outside these ranges would mean that the fetch had written into the official
        // point's half.
        const bool benchmark = address.array == "ImText1" ? (i >= 18 && i <= 29) || (i >= 42 && i <= 48)
                                                          : (i >= 43 && i <= 73) || (i >= 95 && i <= 105);
        EXPECT_TRUE(benchmark) << address.array.toStdString() << "(" << i << ")";
    }
    // Numbers 52 and 53 lie inside the permitted range, so the loop would let a change to them
    // pass; they need checks of their own.
    EXPECT_DOUBLE_EQ(n(52), -1); // neither the area difference
    EXPECT_DOUBLE_EQ(n(53), -1); // nor the resulting price
}

TEST_F(PointApproachTest, AFailedSaveLeavesTheLotAsItWas) {
    gtSettings().GroupEvaluation = 1;
    gtSettings().GroupEvaluationInUse = 1;
    addParent(parent, 1);
    addChild(child, parent, 1);
    show(screen, parent);
    screen.setNumber(8, 100000);
    screen.setNumber(12, 100000);
    // The first save succeeds and sets the state, 100000 throughout, that the failed one has to
    // leave in place.
    Save_SI_08(screen);
    ASSERT_EQ(get("SI_08.MDB", parent, "公価格1").toDouble(), 100000);

    screen.setNumber(8, 200000);
    screen.setNumber(12, 200000);
    // Holding the summary file open makes the second save fail. The parent's and the child's rows
    // in SI_08.MDB must then keep their old values too, so the save takes effect in all the files
    // or in none.
    Database held = Database::OpenDatabase(LotFilePath("SI_00.MDB"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    Save_SI_08(screen);
    // Released before the checks, which read this same file again.
    held.Close();
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(get("SI_08.MDB", parent, "公価格1").toDouble(), 100000);
    EXPECT_EQ(get("SI_08.MDB", child, "公価格1").toDouble(), 100000);
    EXPECT_EQ(get("SI_00.MDB", parent, "公示価格").toDouble(), 100000);
}

TEST_F(PointApproachTest, ClearKeepsTheKeyAndOnlyThePointColumnsOfTheCorrectionScreen) {
    CorrectionScreen &hosei = CurrentCorrection();
    show(screen, parent);
    // One entry for each kind of content on the correction screen: a sales case, both points, a
    // parent/child column, and the case slots of a point (3) and of a sales case (0).
    hosei.factor.SetText(13, 5, "a"); // a sales case
    hosei.factor.SetText(32, 5, "b"); // the official point's condition
    hosei.factor.SetText(38, 6, "9"); // the benchmark point's comparison
    hosei.factor.SetText(35, 5, "1"); // its parent/child column
    hosei.cases[3].SetText(1, 2, "13");
    hosei.cases[0].SetText(1, 1, "K");
    screen.setNumber(30, 4);
    screen.controls.setNumber("ImNumber2", 3, 8);

    // Mode 1 empties the inputs and the points' own cells but keeps the lot, so the same lot can
    // be entered anew.
    Clear_SI_08(screen, 1);
    EXPECT_EQ(screen.text(0), "P");
    EXPECT_EQ(screen.screenKey.lotNo, "P");
    EXPECT_DOUBLE_EQ(n(30), 0);
    EXPECT_DOUBLE_EQ(screen.controls.number("ImNumber2", 3), 0);
    EXPECT_EQ(hosei.factor.GetText(13, 5), "a");
    EXPECT_EQ(hosei.factor.GetText(32, 5), "");
    EXPECT_EQ(hosei.factor.GetText(38, 6), "");
    EXPECT_EQ(hosei.factor.GetText(35, 5), "1"); // the parent/child column is the parent's and stays
    EXPECT_EQ(hosei.cases[3].GetText(1, 2), "");
    EXPECT_EQ(hosei.cases[0].GetText(1, 1), "K");

    // Mode 0 also drops the lot key and the sales cases that mode 1 has just spared.
    Clear_SI_08(screen, 0);
    EXPECT_EQ(screen.text(0), "");
    EXPECT_TRUE(screen.screenKey.IsEmpty());
    EXPECT_EQ(hosei.factor.GetText(13, 5), "");
    EXPECT_EQ(hosei.cases[0].GetText(1, 1), "");
}

} // namespace
} // namespace doza
