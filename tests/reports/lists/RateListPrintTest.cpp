/*
 * Prints correction-rate lists from grids filled by hand and compares the fields of the recorded
 * pages with fixed texts. A test fills the input columns of a row, lets keisan1 (official) or
 * keisan2 (benchmark) work out the rest, and then calls Opt09_CorrectionRateList.
 * ConfirmRateListPrint, which asks before printing, is a separate call, so the print itself can be
 * tested without an answer. One test writes a real PDF and reads its text back.
 */
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "common/TextBytes.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/RateListFixture.h"
#include "reports/lists/RateListImport.h"
#include "reports/lists/RateListPrint.h"

namespace doza::test {
namespace {

class RateListPrintTest : public RateListFixture {
protected:
    // The options are left at their defaults, which give the titles without 見込. Year 9 is the year
    // of the official price; the benchmark titles are expected to show the year before it.
    RateListSettings settings() const {
        RateListSettings s;
        s.appraiserNo = U("12");
        s.era = U("令和");
        s.year = 9;
        s.appraiserName = U("山田 太郎");
        return s;
    }
    // n marked official rows, lot i in district 5.
    void officialRows(int n) {
        // Columns 3 and 4 form the lot number, 6 and 7 the point number, and 8 holds the price.
        // Column 1 is the print mark.
        for (int r = 1; r <= n; ++r) {
            official.SetText(1, r, U("1"));
            official.SetText(2, r, U("千代田"));
            official.SetText(3, r, U("5"));
            official.SetText(4, r, QString::number(r));
            official.SetText(6, r, U("5"));
            official.SetText(7, r, QString::number(r));
            official.SetText(8, r, U("1000000"));
            // This must follow the cells above, since the calculated columns are worked out from
            // them.
            keisan1(official, r);
        }
    }
};

TEST_F(RateListPrintTest, TenRowsAPageWithTheHeaderOnEvery) {
    titleInfo().gszCityName = U("千代田区");
    officialRows(23);
    // A row of district 92 is still printed, but both parts of its lot number are left blank.
    official.SetText(3, 2, U("92"));
    // Row 5 drops out and row 24 joins, so 23 rows are marked: two pages of ten and one of three.
    // The last page holds rows 22, 23 and 24 in its slots 1 to 3.
    official.SetText(1, 5, U("0"));
    official.SetText(1, 24, U("1")); // a mark on an unused row prints an empty slot
    ASSERT_TRUE(Opt09_CorrectionRateList(official, RateListKind::Official, kPrintPreview, settings()));
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(QFileInfo(pages[p].path()).fileName(), U("SI_OPT_09_01.crf"));
        EXPECT_EQ(FieldText(pages[p], U("頁")), QString::number(p + 1));
        EXPECT_EQ(FieldText(pages[p], U("タイトル")), U("地価公示地補正率算定一覧表"));
        // The number 12 is filled up with zeros to four digits.
        EXPECT_EQ(FieldText(pages[p], U("評価員番号")), U("0012"));
        EXPECT_EQ(FieldText(pages[p], U("評価員名")), U("山田 太郎"));
        EXPECT_EQ(FieldText(pages[p], U("区名")), U("千代田"));
        EXPECT_EQ(FieldText(pages[p], U("タイトル1")), U("令和9年地価公示価格"));
        EXPECT_EQ(FieldText(pages[p], U("タイトル4")), U("令和9年1月1日時点"));
    }
    EXPECT_EQ(FieldText(pages[0], U("宅地番号1")), U("05 － 001"));
    EXPECT_EQ(FieldText(pages[0], U("宅地番号2")), U("   －    "));
    EXPECT_EQ(FieldText(pages[0], U("宅地番号5")), U("05 － 006")); // row 5 is not marked
    EXPECT_EQ(FieldText(pages[0], U("番号2-1")), U("5"));
    EXPECT_EQ(FieldText(pages[0], U("番号3-1")), U("1"));
    EXPECT_EQ(FieldText(pages[0], U("価格1")), U("1,000,000"));
    EXPECT_EQ(FieldText(pages[0], U("標準化補正1")), U("100.0"));
    EXPECT_EQ(FieldText(pages[0], U("補正後価格1")), U("1,000,000"));
    EXPECT_EQ(FieldText(pages[2], U("宅地番号2")), U("05 － 023"));
    EXPECT_TRUE(FieldText(pages[2], U("宅地番号3")).isEmpty()); // row 24
    EXPECT_TRUE(FieldText(pages[2], U("宅地番号4")).isEmpty());
    EXPECT_TRUE(FieldText(pages[2], U("価格4")).isEmpty());
    EXPECT_TRUE(FieldText(pages[2], U("価格5")).isEmpty());
}

TEST_F(RateListPrintTest, OptionsTitlesAndTheBenchmarkColumns) {
    RateListSettings s = settings();
    // With these two ticks the page number and the appraiser's name are expected to be blank,
    // though both are set.
    s.check1[0] = true;
    s.check1[2] = true;
    // The value 0 selects the 見込 titles of the benchmark list.
    s.option2 = 0;
    const QString longText = U("系統・連続性 +1.0 ，最寄り駅への接近性 +2.0 ，隣接不動産等周囲の状態 -1.5 ，"
                               "危険・嫌悪施設への接近性 -2.0 ，間口・奥行の関係 -3.0");
    ASSERT_GT(AnsiByteLen(longText), 90);
    // Column 8 is the benchmark price and column 9 the price after time correction: 985,000 /
    // 1,000,000 gives the rate 98.5. Column 22 stays empty, so nothing is standardized in this
    // row.
    row(benchmark, 1, {{1, "1"}, {2, "港"}, {3, "5"}, {4, "12"}, {8, "1000000"}, {9, "985000"}});
    // Both prices are equal, so only the rate 95 in column 22 acts: 500,000 / 0.95 = 526,315, cut
    // to 526,000 in both price columns.
    row(benchmark, 2, {{1, "1"}, {2, "港"}, {3, "6"}, {4, "1"}, {8, "500000"}, {9, "500000"}, {22, "95"}});
    benchmark.SetText(15, 2, longText);
    keisan2(benchmark, 1);
    keisan2(benchmark, 2);
    ASSERT_TRUE(Opt09_CorrectionRateList(benchmark, RateListKind::Benchmark, kPrintPreview, s));
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(QFileInfo(p.path()).fileName(), U("SI_OPT_09_02.crf"));
    EXPECT_TRUE(FieldText(p, U("頁")).isEmpty());
    EXPECT_TRUE(FieldText(p, U("評価員名")).isEmpty());
    // Settings for year 9 give 1 January of year 9 as the target date and 1 July of year 8 as the
    // date of the benchmark price.
    const char *titles[][2] = {
        {"タイトル", "基準地見込時点修正率兼見込補正率算定一覧表"},
        {"タイトル1", "令和8年基準地価格"},
        {"タイトル2", "令和8年7月1日時点"},
        {"タイトル3", "見込時点修正後価格"},
        {"タイトル4", "令和9年1月1日時点"},
        {"タイトル5", "見込時点修正率"},
        {"タイトル6", "標準化補正後価格"},
        {"タイトル7", "令和8年7月1日時点"},
        {"タイトル8", "標準化補正後見込価格"},
        {"タイトル9", "令和9年1月1日時点"},
    };
    for (const auto &[name, text] : titles)
        EXPECT_EQ(FieldText(p, U(name)), U(text)) << name;
    // Without a breakdown the standardization columns stay empty.
    const char *slot1[][2] = {{"価格1", "1,000,000"}, {"時点価格1", "985,000"}, {"時点修正率1", "98.5"},
                              {"標準化補正1", ""},    {"補正後価格1", ""},      {"時点補正後価格1", ""},
                              {"補正項目1", ""}};
    for (const auto &[name, text] : slot1)
        EXPECT_EQ(FieldText(p, U(name)), U(text)) << name;
    EXPECT_EQ(FieldText(p, U("標準化補正2")), U("95.0"));
    EXPECT_EQ(FieldText(p, U("補正後価格2")), U("526,000"));
    EXPECT_EQ(FieldText(p, U("時点補正後価格2")), U("526,000"));
    EXPECT_EQ(FieldText(p, U("補正項目2")), longText);
    // A breakdown text of more than 90 bytes gets the smaller font, 200 in place of 250. The empty
    // text of slot 1 keeps the normal size.
    const ReportObject *small = p.object(U("補正項目2"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->font.zenWidth, 200);
    EXPECT_EQ(small->font.hanWidth, 100);
    EXPECT_EQ(small->zenPitch, 250);
    EXPECT_EQ(p.object(U("補正項目1"))->font.zenWidth, 250);
}

// Each variant's question and titles; the duplex flag; the point number left out when both its parts are 0;
// the official breakdown text.
TEST_F(RateListPrintTest, QuestionsAndTitlesOfEveryVariant) {
    const QString crlf3 = U("\r\n\r\n\r\n");
    const QString note = U("※注意\r\n　　最終成果品の印刷では、補正の無い公示地の提出は不要です。\r\n\r\n");
    // Option 0 is the 見込 wording and 1 the final one. The note about points without a correction
    // belongs to the official list only.
    const struct {
        RateListKind kind;
        int option;
        const char *question;
        bool withNote;
        std::vector<std::pair<const char *, const char *>> titles;
    } variants[] = {
        {RateListKind::Official,
         0,
         "地価公示地見込補正率算定一覧表を印刷しても良いですか？",
         true,
         {{"タイトル", "地価公示地見込補正率算定一覧表"},
          {"タイトル1", "令和9年地価公示見込価格"},
          {"タイトル2", "令和9年1月1日時点"},
          {"タイトル3", "標準化補正後見込価格"},
          {"タイトル4", "令和9年1月1日時点"}}},
        {RateListKind::Official,
         1,
         "地価公示地補正率算定一覧表を印刷しても良いですか？",
         true,
         {{"タイトル3", "標準化補正後価格"}}},
        {RateListKind::Benchmark,
         0,
         "基準地見込時点修正率兼見込補正率算定一覧表を印刷しても良いですか？",
         false,
         {{"タイトル3", "見込時点修正後価格"}}},
        {RateListKind::Benchmark,
         1,
         "基準地時点修正率兼補正率算定一覧表を印刷しても良いですか？",
         false,
         {{"タイトル", "基準地時点修正率兼補正率算定一覧表"},
          {"タイトル3", "時点修正後価格"},
          {"タイトル5", "時点修正率"},
          {"タイトル8", "標準化補正後価格"}}},
    };
    // District, lot and point numbers are left out on purpose, so their fields must come out empty
    // without stray separators. The rate 105 gives 1,000,000 / 1.05 = 952,380, cut to 952,000.
    official.SetText(1, 1, U("1"));
    official.SetText(8, 1, U("1000000"));
    official.SetText(19, 1, U("105"));
    official.SetText(12, 1, U("角地 +5.0"));
    keisan1(official, 1);
    // Without a price in column 9 there is no time rate to work out, and both time fields stay
    // empty.
    row(benchmark, 1, {{1, "1"}, {2, "港"}, {8, "300000"}});
    keisan2(benchmark, 1);
    for (const auto &v : variants) {
        RateListSettings s = settings();
        // Both options get the same value, so the loop need not know which of them a list reads.
        s.option1 = s.option2 = v.option;
        s.duplex = true;
        GridModel &l = v.kind == RateListKind::Official ? official : benchmark;
        // Printer and PDF output ask first. Answering No must give false, and exactly one box may
        // appear.
        for (int mode : {kPrintPrinter, kPrintPdf}) {
            MsgBoxResponder boxes;
            boxes.answer(vbNo);
            EXPECT_FALSE(ConfirmRateListPrint(l, v.kind, s, mode));
            ASSERT_EQ(boxes.calls().size(), 1u);
            EXPECT_EQ(boxes.calls()[0].prompt, U(v.question) + crlf3 + (v.withNote ? note : QString()));
            // The low four bits hold the button set; icon and default button sit in higher bits
            // and are not compared.
            EXPECT_EQ(boxes.calls()[0].buttons & 0xF, vbYesNo);
        }
        // The print call does not ask the question itself, so the No given above has no effect
        // here.
        ASSERT_TRUE(Opt09_CorrectionRateList(l, v.kind, kPrintPreview, s));
        const std::vector<ReportPage> pages = TakeRecordedPages();
        ASSERT_EQ(pages.size(), 1u);
        for (const auto &[name, text] : v.titles)
            EXPECT_EQ(FieldText(pages[0], U(name)), U(text)) << name;
        EXPECT_EQ(pages[0].output.duplex, 2);
        EXPECT_TRUE(FieldText(pages[0], U("番号2-1")).isEmpty());
        EXPECT_TRUE(FieldText(pages[0], U("番号3-1")).isEmpty());
        EXPECT_TRUE(FieldText(pages[0], U("宅地番号1")).isEmpty());
        if (v.kind == RateListKind::Official) {
            EXPECT_EQ(FieldText(pages[0], U("補正項目1")), U("角地 +5.0"));
            EXPECT_EQ(FieldText(pages[0], U("標準化補正1")), U("105.0"));
            EXPECT_EQ(FieldText(pages[0], U("補正後価格1")), U("952,000"));
        } else {
            EXPECT_TRUE(FieldText(pages[0], U("時点修正率1")).isEmpty());
            EXPECT_TRUE(FieldText(pages[0], U("時点価格1")).isEmpty());
        }
    }
}

TEST_F(RateListPrintTest, NothingPrintsWithoutMarksOrForm) {
    {
        // Both entry points check for marks themselves, the print call even in preview, and each
        // names the kind of point that needs one.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("印刷したい基準地に、印をつけてください。"));
        EXPECT_FALSE(Opt09_CorrectionRateList(benchmark, RateListKind::Benchmark, kPrintPreview, settings()));
        boxes.answer(vbOK, U("印刷したい公示地に、印をつけてください。"));
        EXPECT_FALSE(ConfirmRateListPrint(official, RateListKind::Official, settings(), kPrintPrinter));
    }
    officialRows(1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("地価公示地補正率算定一覧表を印刷しても良いですか？\r\n\r\n\r\n※注意\r\n"
                             "　　最終成果品の印刷では、補正の無い公示地の提出は不要です。\r\n\r\n"));
        EXPECT_FALSE(ConfirmRateListPrint(official, RateListKind::Official, settings(), kPrintPdf));
        // No answer is queued for this call: preview returns true without asking.
        EXPECT_TRUE(ConfirmRateListPrint(official, RateListKind::Official, settings(), kPrintPreview));
    }
    // The row is still marked, so the false result comes from the form file, and no job may be
    // left behind.
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_OPT_09_01.crf"))));
    EXPECT_FALSE(Opt09_CorrectionRateList(official, RateListKind::Official, kPrintPreview, settings()));
    EXPECT_TRUE(recordedJobs().empty());
}

TEST_F(RateListPrintTest, PdfCarriesTheRows) {
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    row(benchmark, 1, {{1, "1"}, {2, "港"}, {3, "5"}, {4, "12"}, {8, "1000000"}, {9, "985000"}});
    keisan2(benchmark, 1);
    // The target path is read from the print job, so it has to be set before the call.
    printJob().gszPdfPath = path(U("基準地.pdf"));
    MsgBoxResponder boxes;
    // A box reports the finished file and offers a choice; No ends the call there.
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
    ASSERT_TRUE(Opt09_CorrectionRateList(benchmark, RateListKind::Benchmark, kPrintPdf, settings()));
    QProcess p;
    // The dash sends the extracted text to standard output, where the test reads it.
    p.start(U("pdftotext"), {path(U("基準地.pdf")), U("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *word : {"基準地時点修正率兼補正率算定一覧表", "985,000", "98.5", "05 － 012"})
        EXPECT_TRUE(text.contains(U(word))) << word << "\n" << text.toStdString();
}

} // namespace
} // namespace doza::test
