/*
 * Runs the decision entry of a lot against database files in a work folder: the price calculation,
 * saving, loading, copying to child lots and clearing. The tests write rows with put, drive
 * SaveDecision or LoadDecision, and read the files back with get, hasRow or rowCount. The entry
 * behind decisionEntry() is shared state, so a test that wants to know what a load brings in
 * resets it between the save and the load.
 */
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "lots/DecisionRecord.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DeterminationDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

namespace doza {
namespace {

class DecisionRecordTest : public test::LotFixture {
protected:
    // The entry outlives a single test, so it is reset on both sides: after the base has set up
    // its environment, and again before the base takes it down.
    void SetUp() override {
        LotFixture::SetUp();
        ResetDecisionEntry();
    }
    void TearDown() override {
        ResetDecisionEntry();
        LotFixture::TearDown();
    }
    // Sets just the lot number and its two sub-numbers. Everything else in the shared entry stays
    // as it was, which lets a test plant leftovers before a load or a clear.
    DecisionEntry &showLot(const QString &no, double no1 = 0) {
        DecisionEntry &e = decisionEntry();
        e.text[0] = no;
        e.number[0] = no1;
        e.number[1] = 0;
        return e;
    }
    // Has no check for a missing file, unlike get, so call it once a save or a put has created the
    // file.
    long rowCount(const QString &file) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS n FROM 主テーブル", RecordsetType::Snapshot);
        return rs.Value("n").toInt();
    }
};

TEST_F(DecisionRecordTest, DerivesTheRoadPriceRatioTheRateTheAppraisedValueAndTheTotal) {
    const struct {
        double route, standard;
        const char *rate;
        double market, ratio, appraised, total;
        const char *breakdownStandard;
    } cases[] = {
        // Prices to three significant digits, the settings' default.
        {200000, 180000, "", 250000, 72.0, 180000, 27000000, "180000"}, // no rate in the grid: 100
        {123000, 180000, "98", 154000, 116.9, 176000, 26400000, "180000"},
        {500, 0, "98", 625, 0, 0, 0, ""},
        {0, 180000, "", 0, 0, 180000, 27000000, "180000"},
    };
    DecisionEntry &e = decisionEntry();
    e.priceLine.SetText(1, 4, "150"); // the lot's area
    // The entry is not reset between cases, so each one overwrites all three inputs. Second case:
    // 123000 / 0.8 = 153750, kept to three digits as 154000; 180000 / 154000 gives the ratio
    // 116.9; 180000 × 0.98 = 176400 becomes 176000, and × 150 of area makes 26400000.
    for (const auto &c : cases) {
        e.number[6] = c.route;
        e.number[2] = c.standard;
        e.block.breakdown.SetText(9, 15, c.rate);
        CalcRoutePriceRatio(e);
        EXPECT_EQ(e.number[7], c.market) << c.route;
        EXPECT_DOUBLE_EQ(e.number[8], c.ratio) << c.route;
        // An empty rate cell counts as 100. Taken as 0, it would wipe out the appraised value and
        // the total of the first case.
        EXPECT_EQ(e.number[3], QString(c.rate).isEmpty() ? 100 : 98) << c.route;
        EXPECT_EQ(e.number[5], c.appraised) << c.route;
        EXPECT_EQ(e.number[4], c.total) << c.route;
        // A standard price of 0 shows as an empty cell, not as "0".
        EXPECT_EQ(e.block.breakdown.GetText(5, 2), c.breakdownStandard) << c.route;
        EXPECT_EQ(e.priceLine.GetText(8, 3), e.block.breakdown.GetText(7, 2)) << c.route;
    }

    // The Tokyo Bureau style takes both rates from its group-factor grid.
    gtSettings().SummaryStyleNo = 3;
    e.number[2] = 200000;
    // The breakdown's own rate cell is empty after the last case and would give 100, so the 90 can
    // come only from this grid. The results are 200000 × 0.90 = 180000 and, for the second rate,
    // 200000 × 1.10 = 220000.
    e.block.tokyoFactors.SetText(6, 1, "90");
    e.block.tokyoFactors.SetText(7, 1, "110");
    CalcRoutePriceRatio(e);
    EXPECT_EQ(e.number[3], 90);
    EXPECT_EQ(e.number[5], 180000);
    EXPECT_EQ(e.block.breakdown.GetText(7, 3), "220000");
}

TEST_F(DecisionRecordTest, SavesTheRecordAndTheSummaryAndLoadsTheSummarysPricesOverTheRecords) {
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"地積", 100}, {"用途区分", "住宅"}});
    // The trailing spaces are not part of the key: the saved row is found under lot("A") below.
    DecisionEntry &e = showLot("A  ");
    e.number[2] = 150000;
    e.number[6] = 120000;
    e.text[1] = "標準価格の文章  ";
    e.text[2] = "鑑定価格の文章  ";
    e.text[5] = "市場の特性";
    e.entered = true;
    e.priceLine.SetText(1, 4, "100");
    ASSERT_TRUE(SaveDecision(e));
    ASSERT_TRUE(SaveDecision(e)); // the same row again
    EXPECT_EQ(rowCount("SI_09.MDB"), 1);
    // The save drops the spaces at the end of a text.
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "標準価格文章").toString(), "標準価格の文章");
    // This is 120000 / 0.8, which happens to equal the standard price entered above. The test
    // never calls the calculation itself, so the derived prices come from the save.
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "路線時価").toDouble(), 150000);
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "入力済").toDouble(), 1);
    EXPECT_EQ(get("SI_00.MDB", lot("A"), "総額").toDouble(), 15000000);
    EXPECT_EQ(get("SI_00.MDB", lot("A"), "個性率").toDouble(), 100);

    // Loading recomputes the summary from the decision record, so the new price is in both.
    put("SI_00.MDB", CreateDb_SI_00, lot("A"), {{"標準価格", 140000}});
    put("SI_09.MDB", CreateDb_SI_09, lot("A"), {{"標準価格", 140000}});
    // Goes straight to the file and so past the save's trimming; the check below then shows that
    // the load returns a stored text with its trailing spaces.
    put("SI_09.MDB", CreateDb_SI_09, lot("A"), {{"鑑定価格文章", "as stored  "}});
    // Empties the shared entry, so that the values checked after the load cannot be left over from
    // the save.
    ResetDecisionEntry();
    DecisionEntry &loaded = showLot("A");
    LoadDecision(loaded);
    EXPECT_EQ(loaded.number[2], 140000); // the summary's
    EXPECT_EQ(loaded.number[5], 140000);
    EXPECT_EQ(loaded.number[4], 14000000); // over the register's area
    EXPECT_EQ(loaded.number[6], 120000);
    EXPECT_EQ(loaded.text[1], "標準価格の文章");
    EXPECT_EQ(loaded.text[2], "as stored  ");
    EXPECT_TRUE(loaded.entered);
    EXPECT_EQ(loaded.useCaption, "住宅");
    EXPECT_EQ(loaded.tableCaption, "2027標準");
    EXPECT_FALSE(loaded.parentChildTab.visible);

    // A lot without a record is shown cleared, keeping its number; a lot missing from the register has no use
    // district (A's is neither shown nor saved for it).
    DecisionEntry &other = showLot("B");
    other.text[5] = "left over";
    LoadDecision(other);
    EXPECT_EQ(other.text[5], "");
    EXPECT_EQ(other.text[0], "B");
    EXPECT_EQ(other.useCaption, "");
    EXPECT_EQ(other.block.useDistrict, "");
    EXPECT_TRUE(other.block.youinWarningShown);
    // The first brackets hold the comparison table and the second the use district, empty here
    // because B has no register row.
    EXPECT_EQ(other.block.youinWarning, "[2027標準] ― [] の要因項目（個性率）シート未登録の為、要因項目が不明です。");
    // A missing register row does not stop the save. It also adds B's row to SI_09.MDB, which the
    // row count at the end relies on.
    ASSERT_TRUE(SaveDecision(other));
    EXPECT_EQ(get("SI_12.MDB", lot("B"), "用途区域").toString(), "");

    // A lot without a number is neither loaded nor saved.
    DecisionEntry &empty = showLot("");
    EXPECT_FALSE(SaveDecision(empty));
    EXPECT_EQ(rowCount("SI_09.MDB"), 2); // A and B
}

TEST_F(DecisionRecordTest, AParentsSavePassesItsTextsAndPricesToItsChildrenInTheSameTransaction) {
    // Settings changed in a test need no undoing, because the fixture's TearDown resets them.
    gtSettings().GroupEvaluation = 1;
    gtSettings().SummaryStyleNo = 0;
    const LotKey parent = lot("P"), child = lot("P", 1);
    addParent(parent, 1);
    addChild(child, parent, 1);
    put(RegisterDbFileName(7), CreateRegister, child, {{"地積", 200}});
    // The child's price is worked out from these rates and not copied from the parent: 100000 × 90
    // / 100 = 90000, and over its register area of 200 that makes 18000000.
    put("SI_00.MDB", CreateDb_SI_00, child, {{"地域格差", 90}, {"個性率", 100}});
    DecisionEntry &e = showLot("P");
    LoadDecision(e);
    e.number[2] = 100000;
    e.text[5] = "市場";
    e.text[1] = "文章";
    ASSERT_TRUE(SaveDecision(e));
    EXPECT_EQ(get("SI_09.MDB", child, "市場の特性").toString(), "市場");
    EXPECT_EQ(get("SI_00.MDB", child, "標準価格").toDouble(), 90000);
    EXPECT_EQ(get("SI_00.MDB", child, "総額").toDouble(), 18000000);
    EXPECT_TRUE(hasRow("SI_12.MDB", parent)); // the individuality block with it

    // The decided rates of the breakdown make the parent's rate when it is loaded again.
    e.block.breakdown.SetText(9, 5, "-5");
    e.block.breakdown.SetText(9, 6, "3");
    ASSERT_TRUE(SaveDecision(e));
    ResetDecisionEntry();
    DecisionEntry &again = showLot("P");
    LoadDecision(again);
    // Cell (9, 15) was not set by the test. It is the total of the column, 100 - 5 + 3 = 98, and
    // 100000 × 0.98 gives the 98000 below.
    EXPECT_EQ(again.block.breakdown.GetText(9, 15), "98");
    EXPECT_EQ(again.number[3], 98);
    EXPECT_EQ(again.number[5], 98000);

    // A file of the save that cannot be opened leaves every file as it was.
    e.number[2] = 200000;
    e.text[5] = "新しい市場";
    // This open handle is what makes the save fail, so it must be taken before SaveDecision and
    // kept until the save has returned.
    Database held = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(SaveDecision(e));
    held.Close();
    EXPECT_EQ(boxes.calls().size(), 1u);
    // The entry holds 200000 and a new text by now, so finding the old values for both lots in
    // both files shows that no part of the save was kept. A completed save would have given the
    // child 200000 × 90 / 100 = 180000.
    EXPECT_EQ(get("SI_09.MDB", parent, "標準価格").toDouble(), 100000);
    EXPECT_EQ(get("SI_09.MDB", child, "市場の特性").toString(), "市場");
    EXPECT_EQ(get("SI_00.MDB", parent, "標準価格").toDouble(), 100000);
    EXPECT_EQ(get("SI_00.MDB", child, "標準価格").toDouble(), 90000);
}

TEST_F(DecisionRecordTest, AChildThatCannotTakeTheCopyEndsTheSaveAndNothingIsKept) {
    gtSettings().GroupEvaluation = 1;
    const LotKey parent = lot("P");
    addParent(parent, 1);
    addChild(lot("P", 1), parent, 1);
    addChild(lot("P", 2), parent, 2);
    // Another lot's row makes the second child's copy break a unique index; the first child's copy goes in.
    put("SI_09.MDB", CreateDb_SI_09, LotKey{7, "東町", "Z", 2, 0}, {{"市場の特性", "市場"}});
    {
        // The put above has created the file, so the index can be added. The handle is closed
        // before the save, since a file still held open could make the save fail for another
        // reason than the index.
        Database db = Database::OpenDatabase(LotFilePath("SI_09.MDB"));
        // The index covers the text together with the first sub-number. Lot Z already holds 市場
        // with 2, so the copy to child 2 collides, while the copy to child 1 and the parent's own
        // row, with 0, do not.
        db.Execute("CREATE UNIQUE INDEX one_text ON 主テーブル (市場の特性, 標準宅地番号１)");
        db.Close();
    }
    DecisionEntry &e = showLot("P");
    LoadDecision(e);
    e.number[2] = 100000;
    e.text[5] = "市場";
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ｴﾗｰ番号：");
    EXPECT_FALSE(SaveDecision(e));
    EXPECT_TRUE(boxes.allAnswered());
    // The first child's copy went back with the parent's row.
    EXPECT_FALSE(hasRow("SI_09.MDB", lot("P", 1)));
    EXPECT_FALSE(hasRow("SI_09.MDB", parent));
    EXPECT_FALSE(hasRow("SI_12.MDB", parent));
}

TEST_F(DecisionRecordTest, TheLoadCommitsTheLotsRecomputationAndLeavesNoFileOpen) {
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"地積", 100}, {"用途区分", "住宅"}});
    // No total is stored, so the 10000000 expected in the entry and in both files has to be made
    // during the load: 100000 × the register's area of 100.
    put("SI_09.MDB", CreateDb_SI_09, lot("A"), {{"標準価格", 100000}, {"鑑定価格", 100000}});
    put("SI_00.MDB", CreateDb_SI_00, lot("A"), {{"採用比準表名", "独自比準表"}});
    DecisionEntry &e = showLot("A");
    LoadDecision(e);
    // The lot's own table choice is read through the load's handle of the summary.
    EXPECT_EQ(e.tableCaption, "独自比準表");
    EXPECT_EQ(e.number[4], 10000000);
    // The recomputation's writes are kept once the load is over, and every file is closed again.
    EXPECT_EQ(get("SI_09.MDB", lot("A"), "総額").toDouble(), 10000000);
    EXPECT_EQ(get("SI_00.MDB", lot("A"), "総額").toDouble(), 10000000);
    for (const QString &file :
         {QStringLiteral("SI_00.MDB"), QStringLiteral("SI_09.MDB"), QStringLiteral("SI_12.MDB"), RegisterDbFileName(7)})
        EXPECT_FALSE(IsDatabaseHeldOpen(LotFilePath(file))) << qPrintable(file);
}

TEST_F(DecisionRecordTest, ClearingKeepsOrEmptiesTheKeyAndTheDifferenceClearStopsAtTheRates) {
    DecisionEntry &e = decisionEntry();
    GridModel &b = e.block.breakdown;
    // The rate cells reach down to row 15, so a smaller grid ends the test here instead of failing
    // at each cell.
    ASSERT_GE(b.MaxRows(), 15);
    // Mode 2 goes through SetupDecisionGrid and clears the rates alone. Modes 1 and 0 go through
    // ClearDecisionScreen: 1 keeps the lot's key, 0 empties it too. Each pass fills the entry
    // again first, so no pass depends on what the one before has cleared.
    for (int mode : {2, 1, 0}) {
        SCOPED_TRACE(mode);
        DecisionEntry &shown = showLot("A", 1);
        shown.key = lot("A", 1);
        shown.block.key = lot("A", 1);
        // Non-zero values in slots 2 to 8 make a missed clear visible; the two ends of the range
        // are checked below.
        for (int i = 2; i <= 8; ++i)
            shown.number[size_t(i)] = i;
        shown.text[1] = shown.text[2] = shown.text[3] = shown.text[5] = "文";
        shown.entered = true;
        b.SetText(9, 5, "3");
        b.SetText(10, 14, "4");
        b.SetText(5, 2, "180000");
        shown.block.tokyoFactors.SetText(1, 1, "街路");
        shown.block.tokyoBreakdownText = "内訳";
        if (mode == 2)
            SetupDecisionGrid(shown, 2);
        else
            ClearDecisionScreen(shown, qint16(mode));
        EXPECT_EQ(b.GetText(9, 5), "");
        EXPECT_EQ(b.GetText(10, 14), "");
        // The price cell survives in all three modes, even where number[2] itself goes to 0.
        EXPECT_EQ(b.GetText(5, 2), "180000");
        EXPECT_EQ(b.CellType(5, 5), kCellTypeEdit);
        EXPECT_EQ(b.TypeMaxEditLen(7, b.MaxRows() - 1), 16);
        EXPECT_EQ(shown.block.tokyoFactors.GetText(1, 1), mode == 2 ? "街路" : "");
        EXPECT_EQ(shown.block.tokyoBreakdownText, mode == 2 ? "内訳" : "");
        if (mode == 2)
            continue;
        EXPECT_EQ(shown.number[2], 0);
        EXPECT_EQ(shown.number[8], 0);
        EXPECT_EQ(shown.text[5], "");
        EXPECT_FALSE(shown.entered);
        EXPECT_TRUE(shown.block.youinWarningShown);
        // The lot number is held in three places, the shown text, the entry's key and the block's
        // key, and they have to be kept or emptied together.
        EXPECT_EQ(shown.text[0], mode == 0 ? "" : "A");
        EXPECT_EQ(shown.key.lotNo, mode == 0 ? "" : "A");
        EXPECT_EQ(shown.block.key.lotNo, mode == 0 ? "" : "A");
    }
}

TEST_F(DecisionRecordTest, TheSecondRatePriceFollowsTheBreakdownsSecondTotal) {
    DecisionEntry &e = decisionEntry();
    e.number[2] = 100000;
    // Column 10 of the total row is the second rate. Outside the Tokyo style it is read from here,
    // not from the group-factor grid: 100000 × 0.95 = 95000.
    e.block.breakdown.SetText(10, 15, "95");
    CalcRoutePriceRatio(e);
    EXPECT_EQ(e.block.breakdown.GetText(7, 3), "95000");
}

} // namespace
} // namespace doza
