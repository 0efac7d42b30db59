// The print run: ticked pages drawn per site by their drawers, ticks consumed, documents per mode, the check list.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "common/AddressText.h"
#include "common/DbOpener.h"
#include "lots/LotFixture.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintRun.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ReportFields.h"
#include "settings/SettingsLoader.h"
#include "shell/MenuDispatch.h"
#include "shell/OverwriteQuestion.h"
#include "storage/SettingsDb.h"

namespace doza::test {
namespace {

// The drawers of every page of the 2027 list.
QStringList PageDrawers2027() {
    return {"H24_Form1", "H24_Form2",  "H24_Form3",  "H24_Form4",          "H24_Supp1",
            "H24_Supp2", "H24_Supp3",  "H24_Supp4",  "H24_FactorBreakdown"};
}

class ReportPrintRunTest : public LotFixture {
protected:
    ReportPrintState st;
    QStringList drawn; // site, title, page number ("-" none), the PDF path in mode 2
    PageSinkFactory saved[3];

    void SetUp() override {
        LotFixture::SetUp();
        ResetPrintJob();
        for (int mode = 0; mode < 3; ++mode)
            saved[mode] = SetPageSinkFactory(mode, {});
        RecordPrinterAndPreview(true);
        ClearRecordedJobs();
        addParent(lot("A"), 1);
        addParent(lot("B", 1, 2), 2);
        ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
        for (const char *name : {"H24_Form1", "H24_Form2", "H24_Form4", "PrintPicturePages"})
            SetPageDrawer(QString::fromLatin1(name), [this, name](const PageDrawCall &c) {
                drawn << c.key.lotNo + " " + QString::fromLatin1(name) + " " + c.pageNo.value_or("-") +
                             (c.mode == 2 ? " " + printJob().gszPdfPath.section('/', -1) : QString());
                auto page = std::make_unique<ReportPage>(ReportForm{});
                OpenPageArgs args;
                args.mode = c.mode;
                args.duplex = c.duplex;
                page = OpenReportPage(std::move(page), args);
                CloseReportPage(page, c.mode);
            });
    }
    void TearDown() override {
        ResetPageDrawers();
        ResetPrintJob();
        for (int mode = 0; mode < 3; ++mode)
            SetPageSinkFactory(mode, saved[mode]);
        ClearRecordedJobs();
        LotFixture::TearDown();
    }
    void tick(int row, std::initializer_list<int> cols) {
        for (int col : cols)
            Check_Column(st.vaSpread1, col, 1, row);
    }
};

TEST_F(ReportPrintRunTest, NothingTickedStartsNothing) {
    st.ssCheck.SetMaxRows(1);
    st.ssCheck.SetText(1, 1, "前回");
    MsgBoxResponder r;
    r.answer(vbOK, "印刷したい様式に印をつけて下さい。");
    PRN_MAIN(st, 0, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(st.ssCheck.GetText(1, 1), "前回");
    // The PDF command says it before asking for its conditions.
    bool asked = false;
    SetPdfConditionsAsker([&](ReportPrintState &) { return asked = true; });
    r.answer(vbOK, "印刷したい様式に印をつけて下さい。");
    PRN_PDF(st, false);
    EXPECT_FALSE(asked);
    SetPdfConditionsAsker({});
}

TEST_F(ReportPrintRunTest, TickedPagesAreDrawnInOrderAndLoseTheirTicks) {
    tick(1, {6, 7, 8, 9});
    tick(2, {7});
    st.options.SetCheck(3, 0); // page numbers off: only 様式４ gets its number
    st.options.SetCheck(6, 1);
    PRN_MAIN(st, 1, false);
    EXPECT_EQ(drawn, (QStringList{"A H24_Form1 -", "A H24_Form2 -", "A H24_Form4 4", "A PrintPicturePages 4",
                                  "B H24_Form2 -"}));
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, 1);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 5u);
    // 様式３ has no drawer here: it keeps its tick and never advances the meter.
    EXPECT_TRUE(IsTicked(st.vaSpread1, 8, 1));
    EXPECT_FALSE(IsTicked(st.vaSpread1, 6, 1));
    EXPECT_FALSE(IsTicked(st.vaSpread1, 7, 2));
    EXPECT_EQ(st.meterMax, 5);
    EXPECT_EQ(st.status, "印刷終了しました！");
    EXPECT_EQ(printJob().giRptPrintMode, 0);
    // A second run prints only what is still ticked (nothing it can draw).
    drawn.clear();
    st.options.SetCheck(3, 1);
    tick(2, {6});
    PRN_MAIN(st, 0, false);
    EXPECT_EQ(drawn, QStringList{"B H24_Form1 7"});
}

TEST_F(ReportPrintRunTest, StatusMarksAndTheFarmlandForm) {
    const std::pair<const char *, const char *> marks[] = {
        {"様式１(表紙)", "【様式１】"},
        {" 補足２(取引) ", "【補足２】"},
        {"取引事例補足資料ｂ", "【取引事例補足資料ｂ】"},
        {"H21要因別総括", "【要因別総括表】"},
        {"H21取引事例②", "【H21取引事例②】"},
        {"H21間接法内訳表", "【H21間接法内訳表】"},
        {"H21標準宅地調書", "【標準宅地調書】"},
        {"様式５", ""},
    };
    for (const auto &[title, mark] : marks)
        EXPECT_EQ(PageStatusMark(QString::fromUtf8(title)), QString::fromUtf8(mark)) << title;

    // The status names the site by its label and the page by its mark.
    QStringList statuses;
    SetPageDrawer("H24_Form1", [&](const PageDrawCall &) { statuses << st.status; });
    menuContext().giReturnScreen = 0;
    tick(1, {6});
    tick(2, {6});
    PRN_MAIN(st, 1, false);
    EXPECT_EQ(statuses, (QStringList{"ただ今、「A【様式１】」印刷中・・・", "ただ今、「B1－2【様式１】」印刷中・・・"}));
    EXPECT_EQ(menuContext().giReturnScreen, 21);
    // The title is checked once, on the first site with a ticked page.
    QStringList titleMessages;
    for (int row = 1; row <= st.ssCheck.MaxRows(); ++row)
        if (st.ssCheck.GetText(1, row).contains("表題"))
            titleMessages << st.ssCheck.GetText(1, row);
    ASSERT_FALSE(titleMessages.isEmpty());
    EXPECT_EQ(titleMessages.removeDuplicates(), 0) << titleMessages.join("|").toStdString();

    // 2027農地様式: 様式４ is the farmland form alone, without picture pages.
    ASSERT_TRUE(FileExists(LotFilePath("SI_SET_1.MDB"))); // the run stored the case-area rounding
    Database db = Database::OpenDatabase(LotFilePath("SI_SET_1.MDB"));
    db.Execute("INSERT OR REPLACE INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, 282, -1)");
    db.Close();
    LoadSettings();
    ASSERT_EQ(gtSettings().SummaryStyleNo, 7);
    ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
    int form4 = 0;
    for (int col = kFirstPageCol; col <= kLastPageCol; ++col)
        if (st.vaSpread1.GetText(col, 0).trimmed() == "様式４(標宅)")
            form4 = col;
    ASSERT_GT(form4, 0);
    SetPageDrawer("H24_Form4_Nouchi", [&](const PageDrawCall &c) { drawn << c.key.lotNo + " H24_Form4_Nouchi"; });
    st.options.SetCheck(6, 1);
    drawn.clear();
    tick(1, {form4});
    PRN_MAIN(st, 1, false);
    EXPECT_EQ(drawn, QStringList{"A H24_Form4_Nouchi"});
}

TEST_F(ReportPrintRunTest, DuplexStartsEverySiteOnAFrontPage) {
    st.options.SetCheck(12, 1);
    st.options.SetCheck(6, 0); // no picture pages
    tick(1, {6, 7, 9});
    tick(2, {6});
    PRN_MAIN(st, 0, false);
    ASSERT_EQ(recordedJobs().size(), 2u); // one printer document per site
    EXPECT_EQ(recordedJobs()[0].pages.size(), 3u);
    ClearRecordedJobs();
    tick(1, {6, 7, 9});
    tick(2, {6});
    PRN_MAIN(st, 1, false);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 6u); // each site with an odd page count gets a blank back
}

TEST_F(ReportPrintRunTest, OnePdfPerSiteAndTheFolderQuestion) {
    tick(1, {6});
    tick(2, {6});
    SetPdfConditionsAsker([this](ReportPrintState &s) {
        s.pu_iPdfKbn = 0;
        s.pu_sHyokainNo = "12";
        s.pu_sPdfFolderPath = path("pdf");
        return true;
    });
    MsgBoxResponder r;
    r.answer(vbCancel, "PDFの作成が完了しました。");
    PRN_PDF(st, false);
    SetPdfConditionsAsker({});
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_TRUE(drawn[0].endsWith(" 12のA評価書.pdf")) << drawn[0].toStdString();
    EXPECT_TRUE(drawn[1].startsWith("B H24_Form1")) << drawn[1].toStdString();
    EXPECT_TRUE(drawn[1].endsWith("評価書.pdf"));
    EXPECT_NE(drawn[0].section(' ', -1), drawn[1].section(' ', -1));
    EXPECT_EQ(recordedJobs().size(), 2u);
}

TEST_F(ReportPrintRunTest, OnePdfForTheRunAndTheOpenQuestion) {
    tick(1, {6});
    tick(2, {6});
    SetPdfConditionsAsker([this](ReportPrintState &s) {
        s.pu_iPdfKbn = 1;
        s.pu_sHyokainNo = "12";
        s.pu_sPdfFolderPath = path("pdf");
        return true;
    });
    MsgBoxResponder r;
    r.answer(vbNo, "ＰＤＦファイルを作成しました。");
    PRN_PDF(st, false);
    SetPdfConditionsAsker({});
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 1u) << "no folder question";
    EXPECT_EQ(drawn, (QStringList{"A H24_Form1 1 12評価書.pdf", "B H24_Form1 7 12評価書.pdf"}));
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 2u);
    EXPECT_EQ(st.pu_iPdfKbn, 1) << "kept for the next run";
}

TEST_F(ReportPrintRunTest, AreaMessageForPrefecture8FillsTheCheckList) {
    titleInfo().prefectureNo = 8;
    // ".00印刷しない" in the work file's settings (the run reloads them per site).
    CreateDb_SI_SET_1(LotFilePath("SI_SET_1.MDB"));
    Database db = Database::OpenDatabase(LotFilePath("SI_SET_1.MDB"));
    db.Execute("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, 201, -1)");
    db.Close();
    int tab = -1;
    st.selectTab = [&](int t) { tab = t; };
    tick(1, {6});
    tick(2, {6});
    PRN_MAIN(st, 1, false);
    int area = 0;
    for (int row = 1; row <= st.ssCheck.MaxRows(); ++row)
        area += st.ssCheck.GetText(1, row).contains("地積の印刷表示");
    EXPECT_EQ(area, 2);
    EXPECT_EQ(tab, 4);
}

// 様式４ prints its picture pages although the record page's drawer is not installed; without Check6 the title
// has nothing to print and keeps its tick.
TEST_F(ReportPrintRunTest, PicturePagesPrintWithoutTheRecordPage) {
    ResetPageDrawers();
    InstallPicturePageDrawer();
    st.options.SetCheck(6, 0);
    tick(1, {9});
    MsgBoxResponder r;
    r.answer(vbOK, "印刷したい様式に印をつけて下さい。");
    PRN_MAIN(st, 1, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(IsTicked(st.vaSpread1, 9, 1));
    EXPECT_TRUE(recordedJobs().empty() || recordedJobs()[0].pages.empty());
    ClearRecordedJobs();

    st.options.SetCheck(6, 1);
    PRN_MAIN(st, 1, false);
    EXPECT_FALSE(IsTicked(st.vaSpread1, 9, 1));
    ASSERT_EQ(recordedJobs().size(), 1u);
    ASSERT_FALSE(recordedJobs()[0].pages.empty());
    EXPECT_TRUE(recordedJobs()[0].pages[0].path().endsWith(".crf"));
    EXPECT_EQ(st.meterValue, 0);
    EXPECT_EQ(st.meterMax, 1);
}

// The workbook run: no template stops it at once with its ticks; a site workbook that cannot be saved is told,
// keeps its ticks and the run goes on; only a run that saved every workbook says so, telling that the location
// map is not written.
TEST_F(ReportPrintRunTest, WorkbookRunMessages) {
    QStringList written;
    SetPageDrawer("H24_Form1", [&](const PageDrawCall &c) { written << c.key.lotNo; });
    reportWorkbook().gszExcelPath = path("xl");
    SetExcelConditionsAsker([this](ReportPrintState &s) {
        s.excelFolder = path("out");
        return true;
    });
    st.options.SetCheck(6, 1);
    tick(1, {6});
    tick(2, {6});
    MsgBoxResponder r;
    r.answer(vbOK, "更新元のエクセルファイルが開けませんでした。");
    PRN_EXCEL(st, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(IsTicked(st.vaSpread1, 6, 1));
    EXPECT_TRUE(IsTicked(st.vaSpread1, 6, 2));
    EXPECT_EQ(printJob().giRptPrintMode, 0);

    QDir().mkpath(path("xl"));
    QFile t(path("xl") + "/2027標準様式.xls");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("DOZA-WORKBOOK 1\nsheet name=\"様式1\"\n");
    t.close();
    // The output folder is missing: neither workbook can be saved, and no end message claims they were.
    r.answer(vbOK, "更新後のファイルを閉じて、再実行を行ってください。");
    r.answer(vbOK, "更新後のファイルを閉じて、再実行を行ってください。");
    PRN_EXCEL(st, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 3u);
    EXPECT_NE(st.status, PrintEndStatus());
    EXPECT_EQ(written, (QStringList{"A", "B"}));
    EXPECT_TRUE(IsTicked(st.vaSpread1, 6, 1));
    EXPECT_TRUE(IsTicked(st.vaSpread1, 6, 2));
    EXPECT_EQ(printJob().giRptPrintMode, 0);

    // Only the second site's workbook is blocked: the first is written and loses its tick, the run says nothing
    // of success.
    const QString blocked = path("out") + "/" + SiteNumberText("B", 1, 2) + ".xlsx";
    ASSERT_TRUE(QDir().mkpath(blocked));
    r.answer(vbOK, "更新後のファイルを閉じて、再実行を行ってください。");
    PRN_EXCEL(st, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 4u);
    EXPECT_NE(st.status, PrintEndStatus());
    EXPECT_TRUE(QFileInfo::exists(path("out") + "/A.xlsx"));
    EXPECT_FALSE(IsTicked(st.vaSpread1, 6, 1));
    EXPECT_TRUE(IsTicked(st.vaSpread1, 6, 2));

    // Run again once the file is out of the way.
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    r.answer(vbCancel, "EXCELの作成が完了しました。");
    PRN_EXCEL(st, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(r.calls().back().prompt.contains("\n ※標準宅地位置図は、Excel出力されません。\n"));
    EXPECT_TRUE(QFileInfo(blocked).isFile());
    EXPECT_FALSE(IsTicked(st.vaSpread1, 6, 2));

    st.options.SetCheck(6, 0);
    tick(1, {6});
    r.answer(vbCancel, "EXCELの作成が完了しました。");
    PRN_EXCEL(st, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_FALSE(r.calls().back().prompt.contains("標準宅地位置図"));
    SetExcelConditionsAsker({});
    ResetReportWorkbook();
}

// 全ON ticks the hidden columns past the list's last page too; a preview then clears every page it drew. A PDF run
// asked for after that finds nothing to draw and says so; with one site still to draw, only that site's file is
// written and the completion follows it.
TEST_F(ReportPrintRunTest, PdfAfterPreviewCountsOnlyPagesToDraw) {
    for (const QString &t : PageDrawers2027())
        SetPageDrawer(t, [](const PageDrawCall &c) {
            auto page = std::make_unique<ReportPage>(ReportForm{});
            OpenPageArgs args;
            args.mode = c.mode;
            page = OpenReportPage(std::move(page), args);
            CloseReportPage(page, c.mode);
        });
    SetPageSinkFactory(2, {}); // the real PDF writer
    ASSERT_TRUE(st.vaSpread1.ColHidden(20));
    Check_Row(st.vaSpread1, 0, 1);
    ASSERT_TRUE(IsTicked(st.vaSpread1, 20, 1)); // hidden, no title
    PRN_MAIN(st, 1, false);
    for (int col = kFirstPageCol; col <= kLastPageCol; ++col)
        if (!st.vaSpread1.ColHidden(col))
            EXPECT_FALSE(IsTicked(st.vaSpread1, col, 1)) << col;

    SetPdfConditionsAsker([this](ReportPrintState &s) {
        s.pu_iPdfKbn = 0;
        s.pu_sHyokainNo = "12";
        s.pu_sPdfFolderPath = path("pdf");
        return true;
    });
    QDir().mkpath(path("pdf"));
    MsgBoxResponder r;
    r.answer(vbOK, "印刷したい様式に印をつけて下さい。");
    PRN_PDF(st, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 1u);
    EXPECT_TRUE(QDir(path("pdf")).entryList(QDir::Files).isEmpty());

    tick(2, {6});
    r.answer(vbCancel, "PDFの作成が完了しました。");
    PRN_PDF(st, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(QDir(path("pdf")).entryList(QDir::Files), QStringList{"12の" + LotNumberDisplay("B", 1, 2) + "評価書.pdf"});
    SetPdfConditionsAsker({});
}

// No PDF run when the conditions are cancelled or leave the appraiser number or the folder empty.
TEST_F(ReportPrintRunTest, PdfRunNeedsItsConditions) {
    tick(1, {6});
    const struct {
        bool started;
        const char *number;
        bool folder;
    } cases[] = {{false, "12", true}, {true, "", true}, {true, "12", false}};
    for (const auto &c : cases) {
        SetPdfConditionsAsker([&](ReportPrintState &s) {
            s.pu_iPdfKbn = 1;
            s.pu_sHyokainNo = QString::fromUtf8(c.number);
            s.pu_sPdfFolderPath = c.folder ? path("pdf") : QString();
            return c.started;
        });
        PRN_PDF(st, false);
        EXPECT_TRUE(drawn.isEmpty()) << c.number;
        EXPECT_TRUE(IsTicked(st.vaSpread1, 6, 1));
    }
    SetPdfConditionsAsker({});
}

// A storage error of the check chain or of a page is shown; the run goes on with the next page.
TEST_F(ReportPrintRunTest, StorageErrorInAPageIsShownAndTheRunGoesOn) {
    SetPageDrawer("H24_Form1", [](const PageDrawCall &) { throw DbError(3265, "項目がありません。"); });
    tick(1, {6, 7});
    MsgBoxResponder r;
    r.answer(vbOK, "項目がありません。");
    EXPECT_NO_THROW(PRN_MAIN(st, 1, false));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(drawn, QStringList{"A H24_Form2 2"});
    EXPECT_FALSE(st.running);
    EXPECT_EQ(st.status, "印刷終了しました！");
}

// Every site's pages read the same files: a file that cannot be read is told once for the run, not per site.
TEST_F(ReportPrintRunTest, AFileThatCannotBeReadIsToldOnceForTheRun) {
    SetPageDrawer("H24_Form1", [this](const PageDrawCall &c) {
        drawn << c.key.lotNo;
        DB_ReportReadError(DbError(3078, "テーブルが見つかりませんでした。"), path("SI_12.MDB"));
    });
    tick(1, {6});
    tick(2, {6});
    MsgBoxResponder r;
    r.answer(vbOK, "テーブルが見つかりませんでした。");
    PRN_MAIN(st, 1, false);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 1u);
    EXPECT_EQ(drawn, (QStringList{"A", "B"}));
    // The next run tells it again.
    tick(1, {6});
    r.answer(vbOK, "テーブルが見つかりませんでした。");
    PRN_MAIN(st, 1, false);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(ReportPrintRunTest, TheRunYieldsAfterEachPageUnlessTheCasesGoToPreviewOrPdf) {
    for (const int casesMode : {0, 1, 2}) {
        SCOPED_TRACE(casesMode);
        st.giPrntKbn = casesMode;
        bool posted = false;
        std::vector<bool> seen;
        SetPageDrawer("H24_Form1", [&](const PageDrawCall &) { seen.push_back(posted); });
        SetPageDrawer("H24_Form2", [&](const PageDrawCall &) { seen.push_back(posted); });
        tick(1, {6, 7});
        QTimer::singleShot(0, [&] { posted = true; });
        PRN_MAIN(st, 1, false);
        // The event posted before the run comes through between the pages only when the run yields.
        EXPECT_EQ(seen, (std::vector<bool>{false, casesMode == 0})) << casesMode;
        QCoreApplication::processEvents();
        ClearRecordedJobs();
    }
}

// A document that takes its pages and then cannot be finished when its file name or the count of documents
// begun says so.
struct RefusedDocument : PageSink {
    bool refuse;
    explicit RefusedDocument(bool r) : refuse(r) {}
    bool begin() override { return true; }
    void addPage(const ReportPage &) override {}
    bool end() override { return !refuse; }
    QString error() const override { return QStringLiteral("文書を完成できませんでした。"); }
};

// A page loses its tick only once the document holding it is complete: the run's one document, a duplex
// site's document, a site's PDF. What a refused document held stays ticked for the run again.
TEST_F(ReportPrintRunTest, PagesOfADocumentThatCouldNotBeCompletedKeepTheirTicks) {
    struct Case {
        const char *name;
        int mode;
        bool duplex;
        int pdfKind;       // pu_iPdfKbn: 1 one file for the run, 0 one per site
        int refusedDoc;    // the document (1-based, in the order begun) the sink refuses
        const char *box;   // the failure told
        bool keptA, keptB; // the sites' ticks after the run
    } const cases[] = {
        {"printer", 0, false, 0, 1, "文書を完成できませんでした。", true, true},
        {"duplex printer, second site refused", 0, true, 0, 2, "文書を完成できませんでした。", false, true},
        {"one PDF for the run", 2, false, 1, 1, "ＰＤＦファイルを作成できませんでした。", true, true},
        {"a PDF per site, the second refused", 2, false, 0, 2, "ＰＤＦファイルを作成できませんでした。", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int begun = 0;
        const PageSinkFactory previous = SetPageSinkFactory(c.mode, [&](int) -> std::unique_ptr<PageSink> {
            return std::make_unique<RefusedDocument>(++begun == c.refusedDoc);
        });
        st.options.SetCheck(12, c.duplex ? 1 : 0);
        st.options.SetCheck(6, 0);
        st.pu_iPdfKbn = c.pdfKind;
        st.pu_sHyokainNo = "12";
        st.pu_sPdfFolderPath = path("pdf");
        tick(1, {6, 7});
        tick(2, {6});
        MsgBoxResponder r;
        r.answer(vbOK, QString::fromUtf8(c.box));
        PRN_MAIN(st, c.mode, false);
        SetPageSinkFactory(c.mode, previous);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.calls().size(), 1u) << "no completion after a failure";
        EXPECT_NE(st.status, "印刷終了しました！");
        EXPECT_EQ(IsTicked(st.vaSpread1, 6, 1), c.keptA);
        EXPECT_EQ(IsTicked(st.vaSpread1, 7, 1), c.keptA);
        EXPECT_EQ(IsTicked(st.vaSpread1, 6, 2), c.keptB);
        Check_Column(st.vaSpread1, 6, 0, 0);
        Check_Column(st.vaSpread1, 7, 0, 0);
        ResetPrintJob();
    }
}

// 中止 at the overwrite question of a site's PDF stops the run: no end is told and no page loses its tick.
TEST_F(ReportPrintRunTest, APdfRunStoppedAtTheOverwriteQuestionTellsNoEnd) {
    st.options.SetCheck(6, 0);
    st.pu_iPdfKbn = 0;
    st.pu_sHyokainNo = "12";
    st.pu_sPdfFolderPath = path("pdf");
    ASSERT_TRUE(QDir().mkpath(path("pdf")));
    QFile existing(path("pdf") + "/12のA評価書.pdf");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    tick(1, {6});
    tick(2, {6});
    const OverwriteQuestion previous = SetOverwriteQuestion([] { return 3; });
    MsgBoxResponder none;
    PRN_MAIN(st, 2, false);
    SetOverwriteQuestion(previous);
    EXPECT_TRUE(none.calls().empty());
    EXPECT_TRUE(drawn.isEmpty());
    EXPECT_NE(st.status, PrintEndStatus());
    EXPECT_TRUE(IsTicked(st.vaSpread1, 6, 1));
    EXPECT_TRUE(IsTicked(st.vaSpread1, 6, 2));
}

} // namespace
} // namespace doza::test
