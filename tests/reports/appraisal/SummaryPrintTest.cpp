#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "SummaryFixture.h"
#include "common/TitleInfo.h"
#include "reports/CityMasters.h"
#include "reports/appraisal/SummaryPrint.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "support/RecordedPages.h"
#include "support/RefusedDocuments.h"

using namespace doza;
using namespace doza::test;

namespace {

class SummaryPrintTest : public SummaryFixture {
protected:
    void SetUp() override {
        SummaryFixture::SetUp();
        ResetPrintJob();
        ClearRecordedJobs();
        RecordPrinterAndPreview(true);
        SetupPrintListGrid(print);
    }
    void TearDown() override {
        test::ExpectOnlyFormFieldsFilled();
        ResetPrintJob();
        for (int m : {kPrintPrinter, kPrintPreview, kPrintPdf})
            SetPageSinkFactory(m, {});
        ClearRecordedJobs();
        SummaryFixture::TearDown();
    }
    // n sites S1 .. Sn with prices; the odd ones parents.
    void sitesWithPrices(int n) {
        print.SetMaxRows(n);
        for (int r = 1; r <= n; ++r) {
            const LotKey key = lot("S", r);
            print.SetText(kSokCityNo, r, "7");
            print.SetText(kSokCity, r, "東町");
            print.SetText(kSokLotNo, r, "S");
            print.SetText(kSokNo1, r, QString::number(r));
            print.SetText(kSokParent, r, r % 2 ? "1" : "0");
            putLot(file("SI_00.MDB"), key, {{"標準価格", 100000 + r}, {"総額", 12345678}, {"鑑定価格", 99000}});
            putLot(registerFile(), key,
                   {{"所在地番", QString("本町%1番").arg(r)}, {"住居表示", "1-2"}, {"地積", 123.45}});
        }
    }
    static QStringList forms(const RecordedJob &job) {
        QStringList out;
        for (const ReportPage &p : job.pages)
            out << QFileInfo(p.path()).fileName();
        return out;
    }
    static QString cell(const ReportPage &p, const char *list, int row) {
        const ReportObject *o = p.object(QString::fromUtf8(list));
        return o ? o->listText(0, row) : QString("<no list>");
    }
    static QString field(const ReportPage &p, const char *name) {
        const ReportObject *o = p.object(QString::fromUtf8(name));
        return o ? o->text : QString("<no field>");
    }
    GridModel print;
};

TEST_F(SummaryPrintTest, RunsPrintTheChosenPagesOnTheFormsOfTheStyle) {
    sitesWithPrices(25);
    struct Case {
        int style;
        bool ten;
        int from, to;
        QStringList forms; // empty list: a job without pages; "-": no job at all
    };
    const Case cases[] = {
        {6, false, 1, 3, {"QvSI_SOK1.crf", "QvSI_SOK2-1.crf", "QvSI_SOK2-1.crf"}},
        {7, true, 3, 4, {"QvSI_SOK2-2.crf", "QvSI_SOK2-2.crf"}},
        {2, false, 1, 2, {"F-1-4.crf", "F-1-2.crf"}},
        {1, false, 1, 2, {"F-1-3.crf", "F-1-2.crf"}},
        {3, false, 0, 0, {"QvSI_SOK1.crf"}}, // inputs left at 0: page 1
        {6, false, 3, 2, {}},                // from > to: the job is begun and ended empty
        {0, false, 1, 1, {"-"}},
        {5, false, 1, 1, {"-"}},
    };
    for (const Case &c : cases) {
        ClearRecordedJobs();
        SummaryPrintOptions o;
        o.style = c.style;
        o.tenRows = c.ten;
        o.mode = kPrintPreview;
        o.from = c.from;
        o.to = c.to;
        EXPECT_TRUE(PrintSummarySheet(print, o));
        if (c.forms == QStringList{"-"}) {
            EXPECT_TRUE(recordedJobs().empty()) << c.style;
            continue;
        }
        ASSERT_EQ(recordedJobs().size(), 1u) << c.style;
        EXPECT_EQ(forms(recordedJobs()[0]), c.forms) << c.style << " " << c.from << ".." << c.to;
    }
}

TEST_F(SummaryPrintTest, ListPagesCarryTheRowsOfTheirPage) {
    sitesWithPrices(23);
    putLot(file("SI_00.MDB"), lot("T"), {{"標準価格", 0}, {"総額", 5000}});
    print.SetMaxRows(24); // a lot missing from the register: its register fields stay empty
    print.SetText(kSokCityNo, 24, "7");
    print.SetText(kSokCity, 24, "東町");
    print.SetText(kSokLotNo, 24, "T");
    SummaryPrintOptions o;
    o.style = 6;
    o.tenRows = true;
    o.mode = kPrintPreview;
    o.from = 2;
    o.to = 5;
    ASSERT_TRUE(PrintSummarySheet(print, o));
    ASSERT_EQ(recordedJobs().size(), 1u);
    const auto &pages = recordedJobs()[0].pages;
    ASSERT_EQ(pages.size(), 4u);
    // Page 2 holds rows 1 to 10, page 4 rows 21 to 24 and empty rows, page 5 only its frame and number.
    EXPECT_EQ(field(pages[0], "宅地1-1"), "S");
    EXPECT_EQ(field(pages[0], "宅地1-2"), "1");
    EXPECT_EQ(field(pages[0], "宅地10-2"), "10");
    EXPECT_EQ(field(pages[2], "宅地1-2"), "21");
    EXPECT_EQ(field(pages[2], "所在地番3"), "本町23番");
    EXPECT_EQ(field(pages[2], "地積3"), "123.45");
    EXPECT_EQ(field(pages[2], "住居表示3"), "1-2");
    EXPECT_EQ(field(pages[2], "標準価格3"), "100,023");
    EXPECT_EQ(field(pages[2], "鑑定総額3"), "12,345,678");
    EXPECT_EQ(field(pages[2], "鑑定価格3"), "99,000");
    EXPECT_EQ(field(pages[2], "宅地4-1"), "");
    EXPECT_EQ(field(pages[2], "所在地番4"), "");
    EXPECT_EQ(field(pages[2], "標準価格4"), ""); // 0 prints empty
    EXPECT_EQ(field(pages[2], "鑑定総額4"), "5,000");
    EXPECT_EQ(field(pages[2], "宅地5-1"), "");
    EXPECT_EQ(field(pages[3], "宅地1-1"), "");
    const QStringList numbers{field(pages[0], "頁"), field(pages[1], "頁"), field(pages[2], "頁"),
                              field(pages[3], "頁")};
    EXPECT_EQ(numbers, QStringList({"2", "3", "4", "5"})); // the list pages are always numbered
    for (const ReportPage &p : pages) {
        EXPECT_TRUE(p.object("頁")->visible);
        EXPECT_TRUE(p.drawings().empty()); // no 主 in style 6
    }
}

// Without the register the list pages still carry the prices; the missing file is told once for the run.
TEST_F(SummaryPrintTest, AMissingRegisterIsToldOnceAndLeavesOnlyItsFieldsEmpty) {
    sitesWithPrices(12);
    ASSERT_TRUE(QFile::remove(registerFile()));
    SummaryPrintOptions o;
    o.style = 6;
    o.tenRows = true;
    o.mode = kPrintPreview;
    o.from = 2;
    o.to = 3;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QFileInfo(registerFile()).fileName());
    ASSERT_TRUE(PrintSummarySheet(print, o));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    ASSERT_EQ(recordedJobs().size(), 1u);
    const auto &pages = recordedJobs()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(field(pages[0], "所在地番1"), "");
    EXPECT_EQ(field(pages[0], "標準価格1"), "100,001");
    EXPECT_EQ(field(pages[1], "標準価格2"), "100,012");

    // Without the list form the pages are left out, without a word.
    ClearRecordedJobs();
    ASSERT_TRUE(QFile::remove(ReportFormPath("QvSI_SOK2-2.crf")));
    ASSERT_TRUE(PrintSummarySheet(print, o));
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_TRUE(recordedJobs()[0].pages.empty());
    EXPECT_EQ(boxes.calls().size(), 1u); // the files are not even opened
}

TEST_F(SummaryPrintTest, ListPageOptionsMarkParentsAbbreviateAndHideThePageNumber) {
    sitesWithPrices(3);
    putLot(registerFile(), lot("S", 9), {{"所在地番", "本町9番"}, {"略称", "駅前"}, {"地積", 0.5}});
    print.SetMaxRows(4);
    print.SetText(kSokCityNo, 4, "7");
    print.SetText(kSokCity, 4, "東町");
    print.SetText(kSokLotNo, 4, "S");
    print.SetText(kSokNo1, 4, "9");
    gtSettings().LotNumberAbbrev = 1;
    gtSettings().AreaNoDecimals = 0;
    SummaryPrintOptions o;
    o.style = 7;
    o.mode = kPrintPreview;
    o.from = 2;
    o.to = 2;
    o.parentMark = true;
    o.hidePageNumber = true;
    o.cityInLocation = true; // no municipality code master here: the location alone
    ASSERT_TRUE(PrintSummarySheet(print, o));
    const ReportPage &page = recordedJobs().at(0).pages.at(0);
    EXPECT_EQ(QFileInfo(page.path()).fileName(), "QvSI_SOK2-1.crf");
    EXPECT_EQ(field(page, "頁"), "2");
    EXPECT_FALSE(page.object("頁")->visible);
    EXPECT_EQ(field(page, "宅地4-1"), "駅前");
    EXPECT_EQ(field(page, "宅地1-1"), ""); // the abbreviation replaces the number, also when empty
    EXPECT_EQ(field(page, "所在地番4"), "本町9番");
    EXPECT_EQ(field(page, "地積4"), "0.50");
    // 主 beside the parent rows 1 and 3 at the rows' y (1200 x i + 2800).
    std::vector<std::pair<int, int>> marks;
    for (const auto &d : page.drawings())
        if (d.drawing.text == "主")
            marks.push_back({d.drawing.x, d.drawing.y});
    EXPECT_EQ(marks, (std::vector<std::pair<int, int>>{{1400, 4000}, {1400, 6400}}));
}

TEST_F(SummaryPrintTest, ListPagesOfThe2009SetPrintTheAbbreviationInTheNumbersPlace) {
    sitesWithPrices(2);
    Database::OpenDatabase(registerFile()).Execute("UPDATE 主テーブル SET 略称 = '駅前' WHERE 標準宅地番号1 = 1");
    gtSettings().LotNumberAbbrev = 1;
    for (int style : {1, 2}) {
        ClearRecordedJobs();
        SummaryPrintOptions o;
        o.style = style;
        o.mode = kPrintPreview;
        o.from = o.to = style == 1 ? 1 : 2; // the page with the first rows
        ASSERT_TRUE(PrintSummarySheet(print, o));
        const ReportPage &page = recordedJobs().at(0).pages.at(0);
        EXPECT_EQ(field(page, "宅地1-1"), "駅前") << style;
        EXPECT_EQ(field(page, "宅地2-1"), "") << style; // no abbreviation registered: none printed
    }
    gtSettings().LotNumberAbbrev = 0;
    ClearRecordedJobs();
    SummaryPrintOptions o;
    o.style = 2;
    o.mode = kPrintPreview;
    o.from = o.to = 2;
    ASSERT_TRUE(PrintSummarySheet(print, o));
    const ReportPage &page = recordedJobs().at(0).pages.at(0);
    EXPECT_EQ(field(page, "宅地1-1") + field(page, "宅地1-2") + field(page, "宅地1-3"), "S1");
}

TEST_F(SummaryPrintTest, ListPagesNameTheMunicipalityFromThePrefecturesMaster) {
    MakeTwoPrefectureCityMasters(path("CODE_SI"));
    sitesWithPrices(1);
    titleInfo().gdPriceYear = 5; // also a prefecture number: only the work file's prefecture is right
    titleInfo().prefectureNo = 13;
    const struct {
        int style;
    } cases[] = {{6}, {2}};
    for (const auto &c : cases) {
        for (bool city : {true, false}) {
            ClearRecordedJobs();
            SummaryPrintOptions o;
            o.style = c.style;
            o.mode = kPrintPreview;
            o.from = o.to = 2;
            o.cityInLocation = city;
            ASSERT_TRUE(PrintSummarySheet(print, o));
            const ReportPage &page = recordedJobs().at(0).pages.at(0);
            EXPECT_EQ(field(page, "所在地番1"), city ? QString("千代田区本町1番") : QString("本町1番"))
                << c.style;
        }
    }
}

TEST_F(SummaryPrintTest, HeaderPageTakesTitlePageNumberBlocksAndTheFirstRowsKey) {
    sitesWithPrices(3);
    struct Case {
        bool pageNumbers, hide, title;
        QString pageText, label;
        bool pageVisible;
    };
    const Case cases[] = {
        {true, false, true, "1", "総括表", true},
        {false, false, false, "", "", true},
        {true, true, false, "", "", false},
    };
    for (const Case &c : cases) {
        ClearRecordedJobs();
        SummaryPrintOptions o;
        o.mode = kPrintPreview;
        o.from = 1;
        o.to = 1;
        o.pageNumbers = c.pageNumbers;
        o.hidePageNumber = c.hide;
        o.summaryTitle = c.title;
        SummaryPrintHooks h;
        LotKey key;
        int blocks = 0;
        QStringList status;
        h.setReportKey = [&](const LotKey &k) { key = k; };
        h.issuerBlock = h.conditionsBlock = [&](ReportPage &, int) { ++blocks; };
        h.status = [&](const QString &s) { status << s; };
        ASSERT_TRUE(PrintSummarySheet(print, o, h));
        const ReportPage &page = recordedJobs().at(0).pages.at(0);
        EXPECT_EQ(field(page, "頁"), c.pageText);
        EXPECT_EQ(page.object("頁")->visible, c.pageVisible);
        EXPECT_EQ(field(page, "Label2"), c.label);
        EXPECT_EQ(blocks, 2);
        EXPECT_EQ(key, lot("S", 1));
        EXPECT_EQ(status, QStringList({"ただ今、「 【総括表】 」印刷中・・・", "", "印刷終了しました！"}));
    }
}

TEST_F(SummaryPrintTest, DuplexPrinterJobsAreCutEveryTwoPages) {
    sitesWithPrices(35);
    struct Case {
        int mode;
        bool duplex;
        std::vector<size_t> pagesPerJob;
    };
    const Case cases[] = {
        {kPrintPrinter, true, {2, 2, 1}},
        {kPrintPrinter, false, {5}},
        {kPrintPreview, true, {5}},
    };
    for (const Case &c : cases) {
        ClearRecordedJobs();
        SummaryPrintOptions o;
        o.style = 6;
        o.tenRows = true;
        o.mode = c.mode;
        o.duplex = c.duplex;
        o.from = 1;
        o.to = 5;
        ASSERT_TRUE(PrintSummarySheet(print, o));
        std::vector<size_t> got;
        for (const RecordedJob &j : recordedJobs())
            got.push_back(j.pages.size());
        EXPECT_EQ(got, c.pagesPerJob) << c.mode << " " << c.duplex;
    }
}

TEST_F(SummaryPrintTest, MissingHeaderFormStopsTheRunSilently) {
    sitesWithPrices(3);
    QFile::remove(ReportFormPath("QvSI_SOK1.crf"));
    SummaryPrintOptions o;
    o.mode = kPrintPreview;
    o.from = 1;
    o.to = 2;
    MsgBoxResponder none;
    EXPECT_FALSE(PrintSummarySheet(print, o));
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_FALSE(printJob().jobOpen);
}

} // namespace

namespace {

TEST_F(SummaryPrintTest, PdfRunAsksOnceWhetherToOpenTheFile) {
    sitesWithPrices(12);
    printJob().gszPdfPath = homeFolder() + "/総括表.pdf";
    SummaryPrintOptions o;
    o.mode = kPrintPdf;
    o.tenRows = true;
    o.duplex = true; // jobs are cut for the printer only
    o.from = 1;
    o.to = 3;
    MsgBoxResponder r;
    r.answer(vbNo, "ＰＤＦファイルを作成しました。");
    ASSERT_TRUE(PrintSummarySheet(print, o));
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 3u);
}

TEST_F(SummaryPrintTest, ADocumentThePrinterRefusesTellsNoEnd) {
    sitesWithPrices(3);
    RefusedDocuments refused;
    SummaryPrintOptions o;
    o.mode = kPrintPrinter;
    o.from = 1;
    o.to = 2;
    SummaryPrintHooks h;
    QStringList status;
    h.status = [&](const QString &s) { status << s; };
    MsgBoxResponder r;
    r.answer(vbOK, RefusedDocumentText());
    PrintSummarySheet(print, o, h);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_FALSE(status.contains(PrintEndStatus())) << status.join('|').toStdString();
}

} // namespace

namespace {

TEST_F(SummaryPrintTest, H21ListPagesTakeTheirRowsParentMarksAndPageIndex) {
    sitesWithPrices(20);
    SummaryPrintOptions o;
    o.style = 1;
    o.mode = kPrintPreview;
    o.from = 1;
    o.to = 2;
    o.parentMark = true;
    int blocks = 0;
    SummaryPrintHooks h;
    h.issuerBlock = h.conditionsBlock = [&](ReportPage &, int) { ++blocks; };
    ASSERT_TRUE(PrintSummarySheet(print, o, h));
    const std::vector<ReportPage> &pages = recordedJobs().at(0).pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(blocks, 2); // on page 1 only
    // Page 1 of style 1: grid rows 1 to 5; page 2 goes on with row 6, 13 to a page.
    EXPECT_EQ(field(pages[0], "所在地番1"), "本町1番");
    EXPECT_EQ(field(pages[0], "所在地番5"), "本町5番");
    EXPECT_EQ(field(pages[0], "標準価格5"), "100,005");
    EXPECT_EQ(field(pages[1], "所在地番1"), "本町6番");
    EXPECT_EQ(field(pages[1], "所在地番13"), "本町18番");
    EXPECT_EQ(field(pages[1], "鑑定総額13"), "12,345,678");
    // The page index is printed without "ページ番号をつける".
    EXPECT_EQ(field(pages[0], "頁"), "1");
    EXPECT_EQ(field(pages[1], "頁"), "2");
    EXPECT_NE(field(pages[0], "Label2"), "総括表");
    // 主 beside the parents (odd grid rows) at the rows' heights of each form.
    std::vector<int> first, second;
    for (const auto &d : pages[0].drawings())
        first.push_back(d.drawing.y);
    for (const auto &d : pages[1].drawings())
        second.push_back(d.drawing.y);
    EXPECT_EQ(first, (std::vector<int>{14300, 16300, 18300}));
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second.front(), 3700 + 1200); // grid row 7, the page's second row

    // Style 2: page 2 starts with the first lot; "ページ番号を印刷しない" hides the index; no mark unasked.
    ClearRecordedJobs();
    o.style = 2;
    o.from = o.to = 2;
    o.parentMark = false;
    o.hidePageNumber = true;
    ASSERT_TRUE(PrintSummarySheet(print, o, h));
    const ReportPage &page = recordedJobs().at(0).pages.at(0);
    EXPECT_EQ(field(page, "所在地番1"), "本町1番");
    EXPECT_FALSE(page.object("頁")->visible);
    EXPECT_TRUE(page.drawings().empty());

    // "タイトルは総括表にする" titles page 1 of style 1.
    ClearRecordedJobs();
    o.style = 1;
    o.from = o.to = 1;
    o.summaryTitle = true;
    ASSERT_TRUE(PrintSummarySheet(print, o, h));
    EXPECT_EQ(field(recordedJobs().at(0).pages.at(0), "Label2"), "総括表");
}

} // namespace
