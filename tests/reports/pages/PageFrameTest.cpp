/*
 * Checks how DrawFormSetPage picks a form file from style and options, runs the page's blocks, and
 * delivers either a recorded report page or a filled worksheet. The tests write small forms to
 * disk, install blocks that log their names, draw, and compare the log with the result. Settings,
 * page kind, blocks, recorder, workbook and database cache are global state, so whatever a draw
 * depends on has to be set before it. Further tests call the helpers for field fonts, area text
 * and site databases directly.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/text/TextLiterals.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/PageFrame.h"
#include "common/SettingsRecord.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace {

class PageFrameTest : public LotTestEnv {
protected:
    // Blocks are cleared so that a test runs just the ones it installs. The form folder has to
    // exist because writeForm opens its file without creating directories.
    void SetUp() override {
        LotTestEnv::SetUp();
        StartRecordingPages();
        ResetPageBlocks();
        QDir().mkpath(ReportFormFolder());
    }
    // The cache is closed and the blocks are dropped before the base environment goes: block()
    // captures the fixture, which is about to be destroyed.
    void TearDown() override {
        H24_CloseCache();
        ResetPageBlocks();
        StopRecordingPages();
        ResetReportWorkbook();
        ResetSettings();
        LotTestEnv::TearDown();
    }
    // Neither field gets a text here, so text found later came from the draw. A failed open ends
    // only this helper: ASSERT_TRUE returns from writeForm and the calling test carries on.
    static void writeForm(const QString &name) {
        QFile f(ReportFormPath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\nlayer name=\"レイヤ1\"\n"
                "field name=\"頁\" x=2000 y=2000 w=3000 h=800 size=300x300 hansize=150x300\n"
                "field name=\"所在\" x=2000 y=3000 w=9000 h=800 size=300x300 hansize=150x300\nEND\n");
    }
    // The call holds a pointer to the fixture's options, so it must not outlive the fixture.
    PageDrawCall call(int mode = kPrintPreview) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = LotKey{7, U("東町"), U("A"), 1, 0};
        return c;
    }
    // Installs a block that writes its name into "所在" and counts its calls.
    void block(const char *name) {
        // The lambda keeps the raw name pointer until ResetPageBlocks, so pass a string literal.
        // Each such block writes the same field, which ends up with the name of the last one that
        // ran.
        SetPageBlock(U(name), [this, name](PageContext &ctx) {
            calls << U(name);
            Out_SetText(ctx.page, ctx.sheet, ctx.mode, U("所在"), U(name));
        });
    }
    // Takes the pages out of the recorder, so the next call returns only what was drawn since.
    static std::vector<ReportPage> pages() { return TakeRecordedPages(nullptr); }
    // The form "f.crf" opened as a preview page.
    static std::unique_ptr<ReportPage> openPlainPage() {
        OpenPageArgs a;
        a.formPath = ReportFormPath(U("f.crf"));
        a.mode = kPrintPreview;
        return OpenReportPage(nullptr, a);
    }

    ReportPrintOptions options;
    QStringList calls;
};

TEST_F(PageFrameTest, FormFileFollowsStyleAndOptions) {
    // An empty file name means the style has no such page. With both check10 and fourCases set,
    // Form2 takes "_14" but Supp2 takes "_08". Without fromDialog, Form2 falls back to its plain
    // form, while the Form3 row still gets "_14".
    const struct {
        FormSetPage page;
        int style;
        bool check10, fourCases, fromDialog;
        const char *file;
    } cases[] = {
        {FormSetPage::Form1, 3, false, false, true, "QvSI_F-1_13_H30.crf"},
        {FormSetPage::Form1, 7, false, false, true, "QvSI_F-1_H30_Nouchi.crf"},
        {FormSetPage::Form1, 0, false, false, true, ""},              // H21標準様式 draws none of these pages
        {FormSetPage::Form2, 6, true, true, true, "QvSI_F-2_14.crf"}, // the Yokohama choice wins
        {FormSetPage::Form2, 6, false, true, true, "QvSI_F-2_08.crf"},
        {FormSetPage::Form2, 6, true, true, false, "QvSI_F-2.crf"}, // another dialog: always the plain form
        {FormSetPage::Form3, 6, true, false, false, "QvSI_F-3_14.crf"},
        {FormSetPage::Supp1, 3, false, false, true, ""},
        {FormSetPage::Supp2, 6, true, true, true, "QvSI_F-5_08.crf"},
        {FormSetPage::Supp2, 7, false, false, true, ""},
        {FormSetPage::CaseSupp, 3, false, false, true, "QvSI_F-8_13.crf"},
        {FormSetPage::CaseSupp, 6, false, false, true, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormSetFormFile(c.page, c.style, c.check10, c.fourCases, c.fromDialog), U(c.file))
            << static_cast<int>(c.page) << " style " << c.style;
}

TEST_F(PageFrameTest, PageRunsItsBlocksInOrderAndTakesThePageNumberWhenGiven) {
    gtSettings().SummaryStyleNo = kStyleStandard;
    writeForm(U("QvSI_F-3.crf"));
    // TaxBureauFactors is installed as a counter-check: it is in neither expected list, so Form3
    // must not call it.
    for (const char *name :
         {"LotBlock", "MarketSentences", "PointPrices", "DecisionBlock", "IndividualFactors", "TaxBureauFactors"})
        block(name);
    PageDrawCall c = call();
    c.pageNo = U("3");
    ASSERT_TRUE(DrawFormSetPage(c, FormSetPage::Form3));
    EXPECT_EQ(giPageKind(), kPageForm3);
    EXPECT_EQ(calls.join(','), "LotBlock,MarketSentences,PointPrices,DecisionBlock,IndividualFactors");
    // Without the breakdown setting, and without a page number: "頁" keeps the form's own text.
    calls.clear();
    gtSettings().PrintIndividualityBreakdown = 0;
    ASSERT_TRUE(DrawFormSetPage(call(), FormSetPage::Form3));
    EXPECT_EQ(calls.join(','), "LotBlock,MarketSentences,PointPrices,DecisionBlock");
    const auto p = pages();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].object(U("頁"))->text, "3");
    EXPECT_EQ(p[0].object(U("所在"))->text, U("IndividualFactors"));
    EXPECT_EQ(p[1].object(U("頁"))->text, "");
}

TEST_F(PageFrameTest, PagesWithoutAFormArePassedOverSilently) {
    MsgBoxResponder quiet;
    block("LotBlock");
    gtSettings().SummaryStyleNo = kStyleTokyo;
    giPageKind() = kPageForm2;
    EXPECT_FALSE(DrawFormSetPage(call(), FormSetPage::Supp1)); // no 補足１ in this style
    EXPECT_EQ(giPageKind(), kPageForm2);                       // left before its page kind is set
    // Form1 does have a form in this style, so the refusal below comes from the file not being on
    // disk.
    QFile::remove(ReportFormPath(U("QvSI_F-1_13_H30.crf")));
    EXPECT_FALSE(DrawFormSetPage(call(), FormSetPage::Form1)); // its file is missing
    gtSettings().SummaryStyleNo = 0;
    EXPECT_FALSE(DrawFormSetPage(call(), FormSetPage::Form2));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(pages().empty());
    EXPECT_TRUE(quiet.calls().empty());
}

TEST_F(PageFrameTest, WorkbookModeFillsThePagesSheetAndTellsAMissingOne) {
    gtSettings().SummaryStyleNo = kStyleStandard;
    writeForm(U("QvSI_F-6.crf"));
    writeForm(U("QvSI_F-7.crf"));
    ReportWorkbookContext &wb = reportWorkbook();
    wb.goXlsBook = std::make_unique<Workbook>();
    WorksheetModel sheet;
    // The book has a sheet for Supp4 only, so Supp3 must fail for want of "補足3" although its form
    // exists. The range counts from zero: {1, 1, 1, 1} is the cell read below as (2, 2).
    sheet.name = U("補足4");
    sheet.localNames.insert(U("所在"), CellRange{1, 1, 1, 1});
    wb.goXlsBook->sheets.push_back(sheet);
    block("LotBlock");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("補足3が開けませんでした。"));
    EXPECT_FALSE(DrawFormSetPage(call(kPrintWorkbook), FormSetPage::Supp3));
    EXPECT_TRUE(DrawFormSetPage(call(kPrintWorkbook), FormSetPage::Supp4));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(gszXlsSheetName(), U("補足4"));
    // One call for two draws: the page whose sheet is missing stops before its blocks.
    EXPECT_EQ(calls.join(','), "LotBlock");
    EXPECT_EQ(Excel_CellText(wb.goXlsSheet, 2, 2), U("LotBlock"));
    EXPECT_TRUE(pages().empty()); // no report page in this mode
}

TEST_F(PageFrameTest, WorkbookModeGivesEachCaseSupplementASheetOfItsOwn) {
    gtSettings().SummaryStyleNo = kStyleTokyo;
    writeForm(U("QvSI_F-5_13_2024.crf"));
    writeForm(U("QvSI_F-8_13.crf"));
    ReportWorkbookContext &wb = reportWorkbook();
    wb.goXlsBook = std::make_unique<Workbook>();
    WorksheetModel supp2;
    supp2.name = U("補足2");
    supp2.localNames.insert(U("所在"), CellRange{1, 1, 1, 1});
    wb.goXlsBook->sheets.push_back(supp2);
    block("CaseCard");
    MsgBoxResponder boxes; // no box expected
    PageDrawCall c = call(kPrintWorkbook);
    EXPECT_TRUE(DrawFormSetPage(c, FormSetPage::Supp2));
    // With slot 2 left out, the sheet suffix is seen to follow the slot number (1 gives ａ, 3 gives
    // ｃ) and not the count of sheets made so far.
    for (int slot : {1, 3}) {
        c.caseSlot = slot;
        EXPECT_TRUE(DrawFormSetPage(c, FormSetPage::CaseSupp));
    }
    QStringList names;
    for (const WorksheetModel &sheet : wb.goXlsBook->sheets)
        names << sheet.name;
    EXPECT_EQ(names, QStringList({U("補足2"), U("取引事例補足資料ａ"), U("取引事例補足資料ｃ")}));
    EXPECT_EQ(gszXlsSheetName(), U("取引事例補足資料ｃ"));
    EXPECT_EQ(calls.join(','), "CaseCard,CaseCard");
    SheetRef own;
    ASSERT_TRUE(Excel_GetSheet(wb.goXlsBook.get(), own, U("取引事例補足資料ａ")));
    // The test never defined this name on the new sheet; it comes from the form's fields. The
    // resolved range is zero-based, while Excel_CellText takes column, then row, counted from one,
    // hence the + 1.
    const auto range = wb.goXlsBook->resolve(*own.get(), U("所在"));
    ASSERT_TRUE(range); // laid out as the form
    EXPECT_EQ(Excel_CellText(own, range->col1 + 1, range->row1 + 1), U("CaseCard"));
    SheetRef other;
    ASSERT_TRUE(Excel_GetSheet(wb.goXlsBook.get(), other, U("補足2")));
    EXPECT_EQ(Excel_CellText(other, 2, 2), QString()); // the page before keeps its cells
    EXPECT_TRUE(pages().empty());
}

TEST_F(PageFrameTest, LongValuesNarrowTheFieldByPageKind) {
    writeForm(U("f.crf"));
    auto page = openPlainPage();
    ASSERT_TRUE(page);
    ReportObject *field = page->object(U("所在"));
    const ReportFont before = field->font;
    // H24_FitFieldFont takes no page kind argument and goes by this global, so it has to be set
    // before the call.
    giPageKind() = kPageSupp2;
    H24_FitFieldFont(page.get(), {}, kPrintPreview, U("所在"), QString(14, u'x'));
    EXPECT_EQ(field->font.zenHeight, before.zenHeight);                             // 14 bytes: unchanged
    // Full-width characters count as two bytes: 11 are fewer than the 14 characters that fitted
    // above, but their 22 bytes are too many.
    H24_FitFieldFont(page.get(), {}, kPrintPreview, U("所在"), QString(11, u'あ')); // 22 bytes
    EXPECT_EQ(field->font.zenHeight, 70);
    EXPECT_EQ(field->font.hanHeight, 70);
    EXPECT_EQ(field->font.zenWidth, 50);
    EXPECT_EQ(field->font.hanWidth, 30);
    EXPECT_TRUE(field->text.isEmpty()); // the value itself is not written
    CloseReportPage(page, kPrintPreview);
}

TEST_F(PageFrameTest, PagesTakeThePenExceptTheFirstTwoAndTheReportFont) {
    gtSettings().SummaryStyleNo = kStyleStandard;
    gtSettings().MinchoFont = 1;
    writeForm(U("QvSI_F-2.crf"));
    writeForm(U("QvSI_F-6.crf"));
    ASSERT_TRUE(DrawFormSetPage(call(), FormSetPage::Form2));
    ASSERT_TRUE(DrawFormSetPage(call(), FormSetPage::Supp3));
    const auto p = pages();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].lineWidth, 0); // 様式2 keeps the form's pen
    EXPECT_EQ(p[1].lineStyle, 1);
    EXPECT_EQ(p[1].lineWidth, 20);
    EXPECT_EQ(p[1].lineColor, 0u);
    for (const ReportPage &page : p) {
        EXPECT_EQ(page.font.zenName, U("ＭＳ 明朝"));
        EXPECT_EQ(page.font.zenHeight, 300);
    }
}

TEST_F(PageFrameTest, FourCaseFormsAreNotReadUnderTheTaxBureausPrintStyle) {
    gtSettings().SummaryStyleNo = kStyleStandard;
    gtSettings().SalesFourCases = 1;
    // Both forms are on disk, so the file opened shows the choice made and not a fallback for a
    // missing one.
    writeForm(U("QvSI_F-5.crf"));
    writeForm(U("QvSI_F-5_08.crf"));
    for (const auto &[printStyle, form] : {std::pair{3, "QvSI_F-5.crf"}, std::pair{5, "QvSI_F-5_08.crf"}}) {
        gtSettings().PrintStyleNo = qint16(printStyle);
        ASSERT_TRUE(DrawFormSetPage(call(), FormSetPage::Supp2));
        const auto p = pages();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(p[0].path().endsWith(U(form))) << printStyle;
    }
}

TEST_F(PageFrameTest, NarrowingRowsOfTheOtherPageKinds) {
    writeForm(U("f.crf"));
    // The two kPageCaseSupp rows expect the same font for 19 and 30 bytes, so the reduction does
    // not grow with the length between them. kPageForm2 leaves even 40 bytes alone.
    const struct {
        int kind;
        int bytes;
        int height, zenWidth; // 0: the form's own
    } cases[] = {
        {kPageForm3, 15, 60, 0}, {kPageCaseSupp, 19, 70, 60}, {kPageCaseSupp, 30, 70, 60}, {kPageForm2, 40, 0, 0},
    };
    for (const auto &c : cases) {
        // Each row needs a fresh page, because a narrowed font stays with the field and would
        // spoil the next comparison.
        auto page = openPlainPage();
        ASSERT_TRUE(page);
        ReportObject *field = page->object(U("所在"));
        const ReportFont before = field->font;
        giPageKind() = c.kind;
        H24_FitFieldFont(page.get(), {}, kPrintPreview, U("所在"), QString(c.bytes, u'x'));
        EXPECT_EQ(field->font.zenHeight, c.height ? c.height : before.zenHeight) << c.kind << " " << c.bytes;
        EXPECT_EQ(field->font.zenWidth, c.zenWidth ? c.zenWidth : before.zenWidth) << c.kind << " " << c.bytes;
        EXPECT_EQ(field->font.hanWidth, before.hanWidth) << c.kind << " " << c.bytes;
        CloseReportPage(page, kPrintPreview);
    }
}

TEST_F(PageFrameTest, CaseAreaTextFollowsTheSetting) {
    // Rule 1 cuts the fraction (1234.56 gives 1,234), rule 2 rounds a half up (1234.5 gives
    // 1,235), rule 3 leaves whole tens and rule 0 keeps the decimals. With blank set, rules 2 and
    // 3 end in a space but rule 0 does not. A result of zero loses its digits: 0.4 under rule 2
    // leaves just the space.
    const struct {
        int rule;
        double area;
        bool blank;
        const char *text;
    } cases[] = {
        {3, 1234.56, true, "1,230 "}, {0, 1234.56, true, "1,234.56"},
        {1, 1234.56, false, "1,234"}, {2, 1234.5, false, "1,235"},
        {2, 0.4, true, " "},          {0, 0, false, ""},
    };
    for (const auto &c : cases) {
        gtSettings().SalesAreaRounding = c.rule;
        EXPECT_EQ(H24_CaseAreaText(c.area, c.blank), U(c.text)) << c.rule << " " << c.area;
    }
}

TEST_F(PageFrameTest, SiteDatabasesOpenOnceAndCloseWithTheCache) {
    H24_CloseCache();                                // empty: nothing to do
    EXPECT_FALSE(ReportDb(U("SI_09.MDB")).IsOpen()); // no such file: nothing drawn from it
    {
        // Created after the failed lookup above, which shows that a miss is not remembered: the
        // next ReportDb call finds the file.
        Database created = Database::CreateDatabase(LotFilePath(U("SI_09.MDB")));
        created.Close();
    }
    const long opens = Database::OpensForTests();
    Database first = ReportDb(U("SI_09.MDB"));
    ASSERT_TRUE(first.IsOpen());
    EXPECT_TRUE(ReportDb(U("SI_09.MDB")).IsOpen());
    EXPECT_EQ(Database::OpensForTests(), opens + 1);
    // This also closes the copy held in first, so a handle from ReportDb is of no use past this
    // call. Closing again with nothing cached is allowed.
    H24_CloseCache();
    EXPECT_FALSE(first.IsOpen());
    H24_CloseCache();
}

} // namespace
} // namespace doza::test
