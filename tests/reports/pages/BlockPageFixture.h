#pragma once
// Draws pages of the current form set with the real report forms and keeps what the recording back end got:
// the site's approach rows are put into the work folder, the blocks under test installed by the test.
#include <gtest/gtest.h>

#include "lots/LotFixture.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/BlockHooks.h"
#include "reports/pages/PageFrame.h"
#include "support/RecordedPages.h"

namespace doza::test {

class BlockPageFixture : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        StartRecordingPages();
        ResetPageBlocks();
        gtSettings().SummaryStyleNo = kStyleStandard;
    }
    void TearDown() override {
        H24_CloseCache();
        ResetPageBlocks();
        SetAreaDiffMatrixBlock({});
        SetComparisonItemBlock({});
        StopRecordingPages();
        ResetReportWorkbook();
        LotFixture::TearDown();
    }

    static LotKey site() { return lot(QStringLiteral("A"), 1); }

    PageDrawCall call(int mode = kPrintPreview) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = site();
        return c;
    }

    // Draws the page and gives what was printed (the cache is closed as after the site).
    ReportPage draw(FormSetPage which, int mode = kPrintPreview) {
        EXPECT_TRUE(DrawFormSetPage(call(mode), which));
        H24_CloseCache();
        const std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }

    static QString text(const ReportPage &page, const QString &field) { return FieldText(page, field); }
    static bool visible(const ReportPage &page, const QString &field) { return FieldVisible(page, field); }

    ReportPrintOptions options;
};

} // namespace doza::test
