/*
 * Runs the individuality-rate screen against seeded files, either step by step (open, activate,
 * close) or in one go through RunIndividualityBatch. Activation loads the factor items, the
 * register data and the stored rates into the grid; closing saves the result to SI_12.MDB and the
 * lot summary and hands the decided rate to the opener. The failure tests break one input each and
 * check that neither the save nor the hand-back happens. Message boxes are answered by a
 * MsgBoxResponder, which has to exist before the call that raises them.
 */
#include <gtest/gtest.h>

#include "IndividualityFixture.h"
#include "approach/ApproachScreen.h"
#include "common/TitleInfo.h"
#include "determination/IndividualityBatch.h"
#include "determination/IndividualityScreen.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"

namespace doza {
namespace {

class IndividualityScreenTest : public test::IndividualityFixture {
protected:
    // The expected totals follow from these numbers. Decided: 100 - 3 - 2 = 95, so 100000 becomes
    // 95000. Comparison: 100 - 1 + 0 = 99, so 99000. The register is left to each test, because
    // its district and items differ from case to case.
    void SetUp() override {
        IndividualityFixture::SetUp();
        makeFactorItems();
        setStandardPrice(100000);
        storeRates(5, -3, -1);
        storeRates(6, -2, 0);
        openOn("A");
    }
    // The factor list's batch run over lot A, the opener lending it the district 住宅 (1).
    static void runFactorListBatch(test::RecordingOpener &opener) {
        opener.lentDistrict = "住宅";
        opener.lentDistrictNo = 1;
        approachContext().gbSI12BatchMode = true;
        RunIndividualityBatch(opener);
    }
};

TEST_F(IndividualityScreenTest, BatchOverTheFactorListUsesItsDistrictSavesAndHandsTheRateBack) {
    // The register says 商業 while the opener lends 住宅, so the district stored below shows which of
    // the two was used.
    makeRegister({{"用途区分", "商業"}, {"用途区分№", 2.0}, {"標準形状", "長方形"}, {"対象形状", "台形"}});
    test::RecordingOpener opener("SI_11");
    runFactorListBatch(opener);

    ASSERT_EQ(opener.rates.size(), 1u);
    EXPECT_DOUBLE_EQ(opener.rates[0], 95);
    EXPECT_EQ(si12Field("用途区域").toString(), "住宅");
    EXPECT_DOUBLE_EQ(si12Field("用途区域番号").toDouble(), 1);
    EXPECT_DOUBLE_EQ(si12Field("対象個性率１").toDouble(), 95);
    EXPECT_DOUBLE_EQ(si12Field("対象個性率２").toDouble(), 99);
    EXPECT_DOUBLE_EQ(si12Field("鑑定評価額１").toDouble(), 95000);
    EXPECT_DOUBLE_EQ(si12Field("鑑定評価額２").toDouble(), 99000);
    EXPECT_DOUBLE_EQ(summaryField("個性率").toDouble(), 95);
    EXPECT_DOUBLE_EQ(summaryField("鑑定価格").toDouble(), 95000);
    // The register items of the rows went back unchanged.
    EXPECT_EQ(registerField("対象形状").toString(), "台形");
    // The loading flag is shared state in the approach context, so it has to be down again once
    // the batch ends.
    EXPECT_FALSE(approachContext().gbGridLoading);
}

TEST_F(IndividualityScreenTest, RegisterFiguresWithMoreDecimalsThanShownGoBackWhole) {
    // 規模 shows two decimals; the figures read from the register are stored and written back as they are.
    makeRegister({{"用途区分", "住宅"}, {"用途区分№", 1.0}, {"標準規模", 165.125}, {"対象規模", 200.255}});
    test::RecordingOpener opener("SI_11");
    runFactorListBatch(opener);

    ASSERT_EQ(opener.rates.size(), 1u);
    EXPECT_DOUBLE_EQ(registerField("標準規模").toDouble(), 165.125);
    EXPECT_DOUBLE_EQ(registerField("対象規模").toDouble(), 200.255);
    Database db = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
    // Grid row 6 holds 規模, the second item of 住宅.
    Recordset rs = db.OpenRecordset("SELECT 標準データ２, 対象データ２ FROM サブテーブル１ WHERE 行番号 = 6");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Value(0).toDouble(), 165.125);
    EXPECT_DOUBLE_EQ(rs.Value(1).toDouble(), 200.255);
}

TEST_F(IndividualityScreenTest, OtherOpenersTakeTheRegistersDistrict) {
    makeRegister({{"用途区分", "商業"}, {"用途区分№", 2.0}, {"対象奥行", 25.0}});
    test::RecordingOpener opener("SI_09");
    // Lent on purpose although the opener is SI_09: the screen must ignore it and take 商業 from the
    // register.
    opener.lentDistrict = "住宅";
    IndividualityScreen s;
    OpenIndividualityScreen(s, &opener);
    ASSERT_TRUE(ActivateIndividualityScreen(s));
    const GridModel &g = s.block.breakdown;
    EXPECT_EQ(s.block.useDistrict, "商業");
    EXPECT_EQ(g.GetText(2, 5), "奥行");
    EXPECT_EQ(g.GetText(4, 5), "ﾘﾆｱ");
    EXPECT_EQ(g.GetText(8, 5), "25.00");
    // 商業 has a single factor item, so the row after it has no name. Its stored rate of -2 still
    // counts in the total of 95 below.
    EXPECT_EQ(g.GetText(2, 6), "");
    // The stored decided rates stay; both totals are recomputed from the rows.
    EXPECT_EQ(g.GetText(9, 15), "95");
    EXPECT_EQ(g.GetText(7, 2), "95000");
    EXPECT_EQ(g.GetText(1, 15), "和");
    CloseIndividualityScreen(s);
    // Comparing the whole vector also proves that closing hands the rate back exactly once.
    EXPECT_EQ(opener.rates, std::vector<double>{95});
}

TEST_F(IndividualityScreenTest, WithoutLotSettingTheScreenClosesAndNothingIsSavedOrHandedBack) {
    // Without SI_04.MDB the lot has no parent and child setting, which the screen needs before it
    // loads anything.
    QFile::remove(LotFilePath("SI_04.MDB"));
    makeRegister({{"用途区分", "住宅"}});
    test::RecordingOpener opener("SI_09");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "先に親子設定を入力して下さい！");
    RunIndividualityBatch(opener);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).buttons, vbCritical);
    EXPECT_TRUE(opener.rates.empty());
    EXPECT_FALSE(hasRow("SI_12.MDB", lot("A")));
    // Still the rate of 100 that setStandardPrice wrote in SetUp.
    EXPECT_DOUBLE_EQ(summaryField("個性率").toDouble(), 100);
}

TEST_F(IndividualityScreenTest, LoadMessagesLeaveTheItemRowsEmpty) {
    struct Case {
        bool registerFile;
        const char *message;
    } cases[] = {{false, "標準宅地調書のﾌｧｲﾙが存在しません！"},
                 {true, "この宅地の用途が入力されていません。標準宅地調書で入力して下さい。"}};
    for (const Case &c : cases) {
        // Removed on every pass, so that the first case has no register at all and the second
        // starts from a new file.
        QFile::remove(RegisterDbPath(7));
        // The file exists but only lot B has a row, so no use district can be found for lot A.
        if (c.registerFile)
            put(QFileInfo(RegisterDbPath(7)).fileName(), createRegister, lot("B"), {{"用途区分", "住宅"}});
        IndividualityScreen s;
        // Opening without an opener is allowed; there is then nobody to hand a rate to.
        OpenIndividualityScreen(s, nullptr);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QString::fromUtf8(c.message));
        ActivateIndividualityScreen(s);
        EXPECT_TRUE(boxes.allAnswered()) << c.message;
        EXPECT_EQ(s.block.breakdown.GetText(2, 5), "") << c.message;
        // The stored rates and prices are still shown.
        EXPECT_EQ(s.block.breakdown.GetText(9, 5), "-3.0") << c.message;
        EXPECT_EQ(s.block.breakdown.GetText(5, 2), "100000") << c.message;
    }
}

TEST_F(IndividualityScreenTest, WithoutMunicipalityOrLotNothingIsLoadedSavedOrHandedBack) {
    {
        titleInfo().gdShikuNo = 0;
        test::RecordingOpener opener("SI_09");
        MsgBoxResponder boxes;
        // Two boxes are expected, in this order.
        boxes.answer(vbOK, "表題入力で、市区町村番号を入力して下さい。").answer(vbOK, "表題入力で");
        RunIndividualityBatch(opener);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(hasRow("SI_12.MDB", LotKey{0, "東町", "A", 0, 0}));
        EXPECT_TRUE(opener.rates.empty()); // the opener keeps its rate
        // Put back because the second block needs a valid municipality: there only the lot number
        // is missing.
        titleInfo().gdShikuNo = 7;
    }
    {
        openOn("");
        test::RecordingOpener opener("SI_11");
        RunIndividualityBatch(opener);
        EXPECT_TRUE(opener.rates.empty());
    }
}

TEST_F(IndividualityScreenTest, AFailedSaveHandsNoRateBack) {
    makeRegister({{"用途区分", "住宅"}});
    test::RecordingOpener opener("SI_14");
    IndividualityScreen s;
    OpenIndividualityScreen(s, &opener);
    ASSERT_TRUE(ActivateIndividualityScreen(s));
    {
        // The table is dropped after activation, so loading succeeds and only the save on closing
        // fails, at the lot summary.
        Database db = Database::OpenDatabase(LotFilePath("SI_00.MDB"));
        db.Execute("DROP TABLE 主テーブル");
        db.Close();
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ｴﾗｰ番号：");
    CloseIndividualityScreen(s);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(opener.rates.empty());
    EXPECT_FALSE(hasRow("SI_12.MDB", lot("A"))); // rolled back with the summary
}

TEST_F(IndividualityScreenTest, CopyClearAndBreakdownText) {
    makeRegister({{"用途区分", "住宅"}, {"対象形状", "不整形"}});
    IndividualityScreen s;
    OpenIndividualityScreen(s, nullptr);
    ASSERT_TRUE(ActivateIndividualityScreen(s));
    GridModel &g = s.block.breakdown;

    // Copy: the decided column becomes the comparison column, its total and appraised value follow.
    g.SetText(10, 5, "-4.0");
    g.SetText(10, 6, "");
    Copy_Vovov(s);
    EXPECT_EQ(g.GetText(9, 5), "-4.0");
    EXPECT_EQ(g.GetText(9, 6), "");
    EXPECT_EQ(g.GetText(9, 15), "96");
    EXPECT_EQ(g.GetText(7, 2), "96000");

    // Breakdown: size items without their text, others with the lot's condition.
    g.SetText(9, 5, "-5.0");
    g.SetText(2, 6, "規模");
    g.SetText(9, 6, "-3.0");
    g.SetText(9, 7, "2");
    // The blanks around the text are trimmed, and the plain 2 above comes out as +2.0: one
    // decimal, with a sign for positive rates as well.
    g.SetText(7, 7, " 良 ");
    EXPECT_EQ(UchiwakeText(s), "形状 不整形 -5.0 ，規模 -3.0 ，日照 良 +2.0");
    EXPECT_TRUE(Uchiwake_Fill(s));
    EXPECT_EQ(s.block.tokyoBreakdownText, UchiwakeText(s));

    // Clear: rates and totals go, the appraised values stay until the next total.
    s.block.tokyoFactors.SetText(6, 1, "97.0");
    Clear_Kakusa(s);
    // Row 15 holds the totals, so the loop covers them along with the item rows.
    for (int r = 5; r <= 15; ++r) {
        EXPECT_EQ(g.GetText(9, r), "") << r;
        EXPECT_EQ(g.GetText(10, r), "") << r;
    }
    EXPECT_EQ(s.block.tokyoFactors.GetText(6, 1), "");
    EXPECT_EQ(s.block.tokyoBreakdownText, "");
    EXPECT_EQ(g.GetText(7, 2), "96000");

    MsgBoxResponder boxes;
    boxes.answer(vbOK, "代入する内訳はありませんでした。");
    // With the rates cleared there is no breakdown to fill in; text typed by hand must then
    // survive.
    s.block.tokyoBreakdownText = "手入力";
    EXPECT_FALSE(Uchiwake_Fill(s));
    EXPECT_EQ(s.block.tokyoBreakdownText, "手入力");
}

TEST_F(IndividualityScreenTest, TokyoStyleRatesDriveTheValuesAndTheBreakdown) {
    makeRegister({{"用途区分", "住宅"}});
    IndividualityScreen s;
    OpenIndividualityScreen(s, nullptr);
    ASSERT_TRUE(ActivateIndividualityScreen(s));
    // Set after activation, so the stored rates are loaded first and the style takes effect with
    // the KoseiRitu_Total call below.
    gtSettings().SummaryStyleNo = 3;
    s.block.tokyoRows.SetText(1, 1, "街路");
    s.block.tokyoRows.SetText(3, 1, "幅員");
    s.block.tokyoRows.SetText(4, 1, "-2.0");
    KoseiRitu_Total(2, s); // 95 × 0.98 = 93.1 → 93
    EXPECT_EQ(s.block.tokyoFactors.GetText(6, 1), "93");
    EXPECT_EQ(s.block.breakdown.GetText(7, 2), "93000");
    EXPECT_DOUBLE_EQ(DecidedIndividualityRate(s), 93);
    // The Tokyo row comes first, without its 街路 heading. 形状 is followed by two blanks because its
    // condition is empty, while 規模, a size item, leaves the condition out and has one.
    EXPECT_EQ(UchiwakeText(s), "幅員 -2.0 ，形状  -3.0 ，規模 -2.0");
}

TEST_F(IndividualityScreenTest, ALotReadOnlyInPartIsNeitherSavedNorHandedBack) {
    makeRegister({{"用途区分", "住宅"}});
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
        // Only the item rows of SI_12.MDB go; the file itself still opens. The load therefore
        // fails partway, and saving the half-filled grid would overwrite the lot with incomplete
        // data.
        db.Execute("DROP TABLE サブテーブル１");
        db.Close();
    }
    test::RecordingOpener opener("SI_09");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ｴﾗｰ番号：");
    RunIndividualityBatch(opener);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(opener.rates.empty());
    EXPECT_FALSE(hasRow("SI_12.MDB", lot("A")));
    EXPECT_DOUBLE_EQ(summaryField("個性率").toDouble(), 100);
    // The flag must also be lowered when loading ends in an error.
    EXPECT_FALSE(approachContext().gbGridLoading);
}

} // namespace
} // namespace doza
