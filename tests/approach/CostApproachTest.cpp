/*
 * Follows the cost approach screen SI_07 through case fetch, calculation, saving, loading and
 * clearing. GetCase_SI_07 copies a case card into the breakdown boxes and locks them, Keisan_SI_07
 * and MokuhyoKakusa_SI_07 derive the prices, and Save_SI_07 writes the lot's record and its price
 * summary, which Load_SI_07 shows again. The lot key goes from the boxes to screenKey through
 * TakeKeyFromBoxes, which the tests that save a lot call after setting the boxes. Missing, deleted
 * and damaged data are tested separately because each leaves the screen in a different state.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>

#include "approach/ConditionStore.h"
#include "approach/CostApproach.h"
#include "approach/CostFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/PriceSummaryDb.h"

namespace doza {
namespace {

// Control array of the numeric boxes: 2 is the case number, 3 to 16 are the case breakdown, and 17
// to 20 lead from the case price to the lot's price.
const QString kNum = QStringLiteral("ImNumber1");

class CostApproachTest : public test::CostFixture {
protected:
    ApproachScreen screen{QStringLiteral("SI_07")};

    // The case A-1 / 12: raw land 30000 (100, 100), works 15000, extras 5000, ratio 80 %, stored prices as the
    // card computed them.
    void addStandardCase() {
        // The first number of a pair is the card's value row, not the box index: row 3 holds 100
        // while box 3 shows 30000. The price follows from (30000 + 15000 + 5000) / 0.8 = 62500;
        // the ratio is 80 on the card and 0.8 on the screen. Rows 2, 7 and 12 hold 999, a figure
        // no test expects in a box.
        addCase("A-1", 12,
                {{0, 30000},
                 {1, 100},
                 {3, 100},
                 {4, 30000},
                 {5, 15000},
                 {9, 15000},
                 {10, 5000},
                 {14, 5000},
                 {15, 80},
                 {16, 62500},
                 {2, 999},
                 {7, 999},
                 {12, 999}});
    }
    void showLot(ApproachScreen &s, const LotKey &k) {
        // The load takes its lot from the boxes, so they are set first. A failed ASSERT_TRUE ends
        // only this helper; the calling test carries on.
        s.SetKeyBoxes(k);
        ASSERT_TRUE(Load_SI_07(s));
    }
    // Read-only, not disabled.
    bool locked(int index) const {
        return screen.controls.readOnly({kNum, index}) && screen.controls.enabled({kNum, index});
    }
};

TEST_F(CostApproachTest, CaseFetchFillsAndLocksTheBreakdown) {
    addStandardCase();
    GetCase_SI_07(screen, "A-1", 12);
    EXPECT_EQ(screen.text(1), "A-1");
    EXPECT_EQ(screen.number(2), 12);
    EXPECT_EQ(screen.number(3), 30000);
    EXPECT_EQ(screen.number(7), 15000);
    EXPECT_EQ(screen.number(15), 0.8);
    EXPECT_EQ(screen.number(16), 62500);
    EXPECT_EQ(screen.number(8), 0); // a value row the card lacks reads 0
    for (int i = 3; i <= 16; ++i)
        EXPECT_TRUE(locked(i)) << i;
    // Box 17 is entered for the lot and stays open even with a case adopted.
    EXPECT_FALSE(locked(17));

    // A case that is gone: the key empties, the breakdown stays and stays locked.
    GetCase_SI_07(screen, "B-2", 1);
    EXPECT_EQ(screen.text(1), "");
    EXPECT_EQ(screen.number(2), 0);
    EXPECT_EQ(screen.number(3), 30000);
    EXPECT_TRUE(locked(3));

    // Without a case the appraiser types the breakdown.
    GetCase_SI_07(screen, "", 0);
    for (int i = 3; i <= 16; ++i)
        EXPECT_FALSE(locked(i)) << i;
}

TEST_F(CostApproachTest, CaseFetchWithoutTheCaseFileChangesNothing) {
    screen.setText(1, "A-1");
    screen.setNumber(3, 777);
    // There is no case file at all here, so the key stays. That differs from B-2 above, which was
    // looked up in an existing file and not found.
    GetCase_SI_07(screen, "A-1", 12);
    EXPECT_EQ(screen.text(1), "A-1");
    EXPECT_EQ(screen.number(3), 777);
    EXPECT_FALSE(locked(3));
}

TEST_F(CostApproachTest, SaveStoresTheScreenAndTheSummaryAndLoadShowsItAgain) {
    addStandardCase();
    screen.SetKeyBoxes(key);
    // Copies the boxes into screenKey, so it has to follow SetKeyBoxes.
    screen.TakeKeyFromBoxes();
    screen.setChecked("Check2", 0, true);
    screen.setChecked("Option1", 0, true);
    GetCase_SI_07(screen, "A-1", 12);
    // Traced through: 62500 × 100 / 125 = 50000 in box 18, then 50000 × 90 / 100 = 45000 in box
    // 20.
    screen.setNumber(17, 125);
    screen.setNumber(19, 90);
    // The price the target is measured against; the resulting ratio appears in ImNumber2(0).
    screen.controls.setNumber("ImNumber2", 1, 40000);
    screen.setText(2, U("理由の文章"));
    Keisan_SI_07(screen);
    MokuhyoKakusa_SI_07(screen);
    EXPECT_EQ(screen.number(18), 50000);
    EXPECT_EQ(screen.number(20), 45000);
    Save_SI_07(screen);

    // The file counts the methods from 1, so Option1(0) is stored as 1, which leaves 0 for no
    // choice.
    EXPECT_EQ(cost(key, "算定方法").toDouble(), 1);
    EXPECT_EQ(cost(key, "入力済").toDouble(), 1);
    EXPECT_EQ(cost(key, "管理").toString(), "A-1");
    EXPECT_EQ(cost(key, "番号").toDouble(), 12);
    EXPECT_EQ(cost(key, "有効宅地化率").toDouble(), 0.8);
    EXPECT_EQ(cost(key, "積算価格").toDouble(), 45000);
    EXPECT_EQ(cost(key, "目標格差").toDouble(), 140.8); // 56300 / 40000 (62500 × 0.9 to three digits)
    EXPECT_EQ(cost(key, "理由").toString(), U("理由の文章"));
    EXPECT_EQ(summary(key, "積算価格"), 45000);

    // A new screen object, so the values checked below come from the files and are not left over
    // from the entry.
    ApproachScreen again(QStringLiteral("SI_07"));
    showLot(again, key);
    EXPECT_EQ(again.text(1), "A-1");
    EXPECT_EQ(again.number(16), 62500);
    EXPECT_EQ(again.number(17), 125);
    EXPECT_EQ(again.number(20), 45000);
    EXPECT_EQ(again.controls.number("ImNumber2", 0), 140.8);
    EXPECT_TRUE(again.checked("Option1", 0));
    EXPECT_TRUE(again.checked("Check2", 0));
    EXPECT_EQ(again.text(2), U("理由の文章"));
    // Loading restores the lock on an adopted case's breakdown, not only its figures.
    EXPECT_TRUE(again.controls.readOnly({kNum, 3}));
    EXPECT_TRUE(again.controls.enabled({kNum, 3}));
    EXPECT_EQ(again.summary.GetText(4, 3), GridNumberText(45000));
}

TEST_F(CostApproachTest, SaveWithoutALotWritesNothing) {
    screen.setNumber(20, 12345);
    Save_SI_07(screen);
    // Without a lot key neither file may come into being, not even an empty one.
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_07.MDB")));
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_00.MDB")));
}

TEST_F(CostApproachTest, UnknownMethodAndEntryMarkLoadClearAndSaveBackAsZero) {
    // The four options stand for 1 to 4, so 5 selects none, and only 1 ticks the entry mark. The
    // save writes what the screen shows, which turns both fields into 0.
    putCost(key, {{"算定方法", 5}, {"入力済", 2}, {"素地取得原価", 1000}});
    showLot(screen, key);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(screen.checked("Option1", i));
    EXPECT_FALSE(screen.checked("Check2", 0));
    EXPECT_EQ(screen.number(6), 1000); // computed from the typed breakdown
    Save_SI_07(screen);
    EXPECT_EQ(cost(key, "算定方法").toDouble(), 0);
    EXPECT_EQ(cost(key, "入力済").toDouble(), 0);
    EXPECT_EQ(cost(key, "素地価格").toDouble(), 1000);
}

TEST_F(CostApproachTest, DeletedCaseLoadsWithAnEmptyKeyAndTheStoredBreakdown) {
    addStandardCase();
    // The lot's record says 31000 where the card said 30000, so box 3 reveals which of the two the
    // load used.
    putCost(key, {{"算定方法", 3}, {"管理", "A-1"}, {"番号", 12}, {"素地取得原価", 31000}, {"有効価格", 61000}});
    deleteCase("A-1", 12);
    showLot(screen, key);
    EXPECT_EQ(screen.text(1), "");
    EXPECT_EQ(screen.number(2), 0);
    EXPECT_EQ(screen.number(3), 31000);
    EXPECT_EQ(screen.number(6), 31000); // recomputed from the stored breakdown
}

TEST_F(CostApproachTest, MissingFileOrRowLeavesTheScreenCleared) {
    screen.setNumber(20, 5);
    screen.setText(2, "old");
    showLot(screen, key);
    EXPECT_EQ(screen.number(20), 0);
    EXPECT_EQ(screen.number(17), 0); // no calculation without the file
    EXPECT_EQ(screen.text(2), "");
    EXPECT_EQ(screen.text(0), "A");

    // Storing another lot creates the file without a record for this one. Now the calculation does
    // run on the cleared boxes: box 17 becomes 100 and the price stays 0.
    putCost(lot("B"), {{"積算価格", 9}});
    showLot(screen, key);
    EXPECT_EQ(screen.number(17), 100);
    EXPECT_EQ(screen.number(20), 0);
}

TEST_F(CostApproachTest, ChildLotsFollowTheParentOnlyUnderParentChildDifferences) {
    const LotKey parent = lot("P"), child = lot("P", 1);
    addParent(parent, 1);
    addChild(child, parent, 1);
    // The child starts with a figure and a reason of its own, so it is plain whether a save of the
    // parent reached it.
    putCost(child, {{"理由", U("子の理由")}, {"素地取得原価", 1}});
    screen.SetKeyBoxes(parent);
    screen.TakeKeyFromBoxes();
    screen.setNumber(3, 40000);
    screen.setText(2, U("親の理由"));
    Save_SI_07(screen);
    EXPECT_EQ(cost(child, "素地取得原価").toDouble(), 1);

    // The first save left the child alone. With this setting the same save copies figures and
    // reason to the child and replaces the child's own text.
    gtSettings().GroupEvaluation = 1;
    Save_SI_07(screen);
    EXPECT_EQ(cost(child, "素地取得原価").toDouble(), 40000);
    EXPECT_EQ(cost(child, "理由").toString(), U("親の理由"));
    showLot(screen, parent); // a lot with children shows the parent/child tab
    EXPECT_TRUE(screen.controls.visible({"MenuTab", 5}));
}

TEST_F(CostApproachTest, FailedSaveLeavesTheLotAsItWas) {
    putCost(key, {{"素地取得原価", 1000}, {"積算価格", 1000}});
    // 4096 bytes of x are not a database, so writing the summary fails. The lot's record is part
    // of the same save and must then keep its 1000.
    QFile bad(LotFilePath("SI_00.MDB"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();

    screen.SetKeyBoxes(key);
    screen.TakeKeyFromBoxes();
    screen.setNumber(3, 50000);
    screen.setNumber(20, 50000);
    {
        // The queued answer is used up only if the save really shows a message; the block confines
        // the responder to this one call.
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        Save_SI_07(screen);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(cost(key, "素地取得原価").toDouble(), 1000);
    EXPECT_EQ(cost(key, "積算価格").toDouble(), 1000);
}

TEST_F(CostApproachTest, DamagedFilesAreReportedAndChangeNothing) {
    // Each QFile is closed by its destructor at the end of its round, so both damaged files are
    // complete before the fetch.
    for (const QString &file : {LotFilePath("SI_07.MDB"), casePath()}) {
        QFile bad(file);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(4096, 'x'));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    screen.setText(1, "A-1");
    screen.setNumber(3, 777);
    GetCase_SI_07(screen, "A-1", 12);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(screen.text(1), "A-1");
    EXPECT_EQ(screen.number(3), 777);

    // A second answer is queued because the load has to report its damaged file with a message of
    // its own.
    boxes.answer(vbOK);
    screen.SetKeyBoxes(key);
    // A damaged file makes the load return false, whereas a missing one still counts as success
    // and shows a cleared screen.
    EXPECT_FALSE(Load_SI_07(screen));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(CostApproachTest, ClearKeepsOrDropsTheLot) {
    CorrectionScreen &h = CurrentCorrection();
    h.factor.SetText(28, 5, "x"); // the cost case's group
    h.factor.SetText(4, 5, "a");  // case a's group
    h.cases[CorrectionScreen::kCostList].SetText(3, 1, "1");
    screen.SetKeyBoxes(key);
    screen.TakeKeyFromBoxes();
    for (int i = 2; i <= 20; ++i)
        screen.setNumber(i, i);
    screen.setText(1, "K");
    screen.setChecked("Option1", 3, true);
    screen.controls.setReadOnly({kNum, 5}, true);

    // Scope 1 keeps the lot and clears only the cost part of the shared correction screen: column
    // 28 and the cost list, but not column 4 of sales slot 1.
    Clear_SI_07(screen, 1);
    EXPECT_EQ(screen.screenKey.lotNo, "A");
    EXPECT_EQ(screen.screenKey.lotNo1, 1);
    EXPECT_EQ(screen.text(0), "A");
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(screen.number(i), 0) << i;
    EXPECT_EQ(screen.text(1), "");
    EXPECT_FALSE(screen.checked("Option1", 3));
    // The option button must get its unselected colour back as well as lose its mark.
    EXPECT_EQ(screen.controls.colour({"Option1", 3}), QColor(243, 243, 243));
    EXPECT_FALSE(locked(5));
    EXPECT_EQ(h.factor.GetText(28, 5), "");
    EXPECT_EQ(h.factor.GetText(4, 5), "a");
    EXPECT_EQ(h.cases[CorrectionScreen::kCostList].GetText(3, 1), "");

    // Scope 0 also drops the lot key and reaches the sales columns of the correction screen.
    Clear_SI_07(screen, 0);
    EXPECT_TRUE(screen.screenKey.IsEmpty());
    EXPECT_EQ(screen.text(0), "");
    EXPECT_EQ(screen.number(0), 0);
    EXPECT_EQ(h.factor.GetText(4, 5), "");
}

// With the area differences typed by hand the load of a stored record brings the lot's stored conditions onto
// the correction screen.
TEST_F(CostApproachTest, HandTypedAreaDifferencesLoadTheLotsStoredConditions) {
    constexpr int kRoadWidthRow = 4; // 道路幅員 under 【街路条件】
    putCost(key, {{"算定方法", 1}});
    screen.SetKeyBoxes(key);
    CurrentCorrection().factor.SetText(3, kRoadWidthRow, "6.0m");
    Save_SI_HOSEI(screen, CurrentCorrection());
    // The value 1 has to come first: that load blanks the 6.0m typed above and brings nothing
    // back, so the 6.0m of the second round can only come from the database.
    for (int live : {1, 0}) {
        SCOPED_TRACE(live);
        gtSettings().CostMasterLive = qint16(live);
        showLot(screen, key);
        EXPECT_EQ(CurrentCorrection().factor.GetText(3, kRoadWidthRow), live == 1 ? "" : "6.0m");
    }
}

} // namespace
} // namespace doza
