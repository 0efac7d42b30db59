// The summary tab of the report print dialog without its window: loaded with the site list, the 2009 page
// numbers after the summary pages, the summary print from the tab's range; and the Tokyo appraiser number.
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/PrintGroup.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/appraisal/SummaryFixture.h"
#include "reports/appraisal/SummaryTab.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "storage/DeterminationDbs.h"
#include "storage/OptionDbs.h"

namespace doza::test {
namespace {

class SummaryTabTest : public SummaryFixture {
protected:
    ReportPrintState st;
    void SetUp() override {
        SummaryFixture::SetUp();
        ResetPrintJob();
        RecordPrinterAndPreview(true);
        ClearRecordedJobs();
        makeSites();
    }
    void TearDown() override {
        ResetPrintJob();
        ClearRecordedJobs();
        reportKey() = {};
        SummaryFixture::TearDown();
    }
};

TEST_F(SummaryTabTest, TwoThousandNineNumbersStartAfterTheSummaryPages) {
    gtSettings().SummaryStyleNo = 2;
    gtSettings().PageNumbering = 0;
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    // Five sites in the parent/child setting: a header page and one list page.
    EXPECT_EQ(st.summary.vaSpread3.MaxRows(), 5);
    EXPECT_EQ(st.summary.vaSpread4.MaxRows(), 5);
    EXPECT_EQ(st.summaryPages, 2);
    EXPECT_EQ(st.summary.groupItems.value(0), "全て");
    EXPECT_TRUE(st.summary.parentMarkShown);
    EXPECT_FALSE(st.summary.rowsOptionShown);
    // 様式２ of the first site is page 3, after the two summary pages.
    EXPECT_EQ(st.vaSpread2.GetText(7, 1), "3");
    EXPECT_EQ(st.vaSpread2.GetText(8, 1), "4");
}

TEST_F(SummaryTabTest, CurrentSetPrintsTheRangeWithTheFirstSiteAsKey) {
    gtSettings().SummaryStyleNo = 6;
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    ASSERT_EQ(st.vaSpread1.MaxRows(), 2); // the parents B and A, in their order
    EXPECT_EQ(st.summary.vaSpread3.MaxRows(), 2);
    EXPECT_TRUE(st.summary.rowsOptionShown);
    EXPECT_FALSE(st.summary.parentMarkShown);
    EXPECT_EQ(st.summary.range.max, 2);
    // The rows option recomputes the range from the marked rows.
    st.summary.range.from = 2;
    st.options.OptH24_TATE = 1;
    SummaryRowsChanged(st);
    EXPECT_EQ(st.summary.range.from, 1);
    EXPECT_EQ(st.summary.range.to, 2);

    // From and to left at 0 print page 1 only, and show 1 afterwards.
    st.summary.range.from = 0;
    st.summary.range.to = 0;
    PrintSummaryTab(st, 1);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 1u);
    EXPECT_EQ(reportKey().gszRptKeyLotNo, st.summary.vaSpread4.GetText(kSokLotNo, 1));
    EXPECT_EQ(reportKey().gdRptKeyCityNo, 7);
    EXPECT_EQ(st.summary.range.from, 1);
    EXPECT_EQ(st.summary.range.to, 1);
    EXPECT_EQ(st.status, "印刷終了しました！");
    EXPECT_EQ(st.meterValue, 0);
    EXPECT_FALSE(st.running);
}

TEST_F(SummaryTabTest, TokyoAppraiserNumber) {
    EXPECT_EQ(TokyoAppraiserNumberLabel(), ""); // no SI_OPT_13.mdb
    Database db;
    CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.mdb"), db);
    CreateDb_SI_10(1, LotFilePath("SI_10.MDB"), db);
    EXPECT_EQ(TokyoAppraiserNumberLabel(), ""); // the option table is empty
    {
        Database opt = Database::OpenDatabase(LotFilePath("SI_OPT_13.mdb"));
        Recordset rs = opt.OpenRecordset("主テーブル", RecordsetType::Table);
        rs.AddNew();
        rs.SetValue("市区町村№", 7);
        rs.SetValue("市区町村", "東町");
        rs.SetValue("標準宅地", "A");
        rs.Update();
    }
    EXPECT_EQ(TokyoAppraiserNumberLabel(), "表紙登録の評価員番号：(未入力)"); // no common row
    const struct {
        const char *stored, *shown;
    } cases[] = {{"12", "0012"}, {" 7 ", "0007"}, {"", "(未入力)"}, {"A1 ", "A1"}};
    for (const auto &c : cases) {
        Database cover = Database::OpenDatabase(LotFilePath("SI_10.MDB"));
        cover.Execute("DELETE FROM サブテーブル");
        Recordset rs = cover.OpenRecordset("サブテーブル", RecordsetType::Table);
        rs.AddNew();
        rs.SetValue("頁番号", 1);
        rs.SetValue("評価員番号", QString::fromUtf8(c.stored));
        rs.Update();
        rs.Close();
        cover.Close();
        EXPECT_EQ(TokyoAppraiserNumberLabel(), "表紙登録の評価員番号：" + QString::fromUtf8(c.shown)) << c.stored;
    }
    QFile::remove(LotFilePath("SI_10.MDB"));
    EXPECT_EQ(TokyoAppraiserNumberLabel(), "");
}

} // namespace
} // namespace doza::test
