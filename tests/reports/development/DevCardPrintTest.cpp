/*
 * Runs the card printer and the list printer against recorded pages and checks which forms come
 * out, in what order, and with what texts, positions, status lines and remaining ticks. The shown
 * case goes to PRN_MAIN2 as a ready buffer, while PRN_MAIN takes its keys from the ticked grid
 * rows and has the stored cases loaded. The print mode decides much of the result: a preview draws
 * one copy and keeps the ticks, paper repeats the pages for the copies and clears them. Recorded
 * pages and loaded keys pile up between runs, so a test that runs twice empties them in between.
 */
#include <tuple>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "reports/development/DevCardPrint.h"
#include "reports/development/DevListPrint.h"
#include "reports/development/DevPrintFixture.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "support/RefusedDocuments.h"

namespace doza::test {
namespace {

class DevCardPrintTest : public DevPrintFixture {
protected:
    // A case data list: column 1 the tick, 管理１ and 管理２ in columns 2 and 3.
    void fillList(GridModel &list, int rows, int ticked) {
        list.SetMaxCols(3);
        list.SetMaxRows(rows);
        // The ticked rows come first: with rows 3 and ticked 2, rows 1 and 2 hold "1" and row 3
        // holds "0". A case is stored for the unticked rows too, so a row missing from the print
        // was skipped for its tick, not for want of data.
        for (int r = 1; r <= rows; ++r) {
            const CaseKey key{U("中央"), double(r)};
            list.SetText(1, r, r <= ticked ? U("1") : U("0"));
            list.SetText(2, r, key.kanri1);
            list.SetText(3, r, QString::number(r));
            CardBuffer c = card(key);
            c.setText(U("ImT_Z01_1"), 2, U("造成"));
            // Row 1 gets a positive rate and the others a negative one, so that both signs can be
            // looked for in the printed list.
            c.setNumber(U("ImN_Z01_5"), 2, r == 1 ? 0.5 : -0.25);
            addCase(key, c);
        }
    }
    // Reduces each page to the file name of its form, so expectations don't depend on the folder
    // the forms are kept in.
    static QStringList pageForms(const RecordedJob &job) {
        QStringList out;
        for (const ReportPage &p : job.pages)
            out << QFileInfo(p.path()).fileName();
        return out;
    }
    static int ticks(const GridModel &list) { return CountDevListTicks(list); }
};

TEST_F(DevCardPrintTest, OptionsFirstStartSavedAndPrefixed) {
    DevCardPrintOptions o;
    LoadDevCardPrintOptions(o, false);
    EXPECT_TRUE(o.SSCheck12 && o.SSCheck13 && o.SSCheck1 && o.SSCheck3 && o.SSCheck5);
    EXPECT_FALSE(o.SSCheck8 || o.SSCheck2 || o.SSCheck4 || o.SSCheck11 || o.SSCheck20);
    EXPECT_EQ(o.SSOption5, 0);
    EXPECT_EQ(o.imNumber2, 2);
    EXPECT_EQ(o.ImNumber1, 1);

    o.SSCheck12 = false;
    o.SSCheck4 = true;
    o.SSOption5 = 1;
    o.imNumber2 = 4;
    o.ImNumber1 = 5;
    o.Cbo0 = U("地理院タイル");
    // Saved with the flag true, which puts the credit under the HYOKA_ prefix, while the checks
    // and numbers go where a plain load also finds them.
    SaveDevCardPrintOptions(o, true);
    // A set check is stored as -1, not 1.
    EXPECT_EQ(ReadIni(U("Qv_SI_Z01_P01"), U("SSCheck4")), U("-1"));
    EXPECT_EQ(ReadIni(U("Z01_位_MAP_SINSEI_NO"), U("HYOKA_Cbo(0)")), U("地理院タイル"));

    DevCardPrinter printer;
    printer.LoadPrintOptions();
    EXPECT_FALSE(printer.options.SSCheck12);
    EXPECT_TRUE(printer.options.SSCheck4);
    EXPECT_EQ(printer.options.SSOption5, 1);
    EXPECT_EQ(printer.options.imNumber2, 4);
    EXPECT_EQ(printer.options.ImNumber1, 1);    // copies are never kept
    EXPECT_EQ(printer.options.Cbo0, QString()); // the report-mode credit is not the card's
    // Switching the mode is enough to bring in the prefixed credit; LoadPrintOptions isn't called
    // again.
    printer.SetHyokaPrn(true);
    EXPECT_EQ(printer.GetHyokaKey(), U("HYOKA_"));
    EXPECT_EQ(printer.options.Cbo0, U("地理院タイル"));
}

TEST_F(DevCardPrintTest, DuplexOnlyWhenAllThreePagesPrint) {
    DevCardPrintOptions o;
    o.SSCheck2 = true;
    // With both page options at their defaults all three pages print, so the duplex wish is
    // granted.
    EXPECT_EQ(DevCardRunDuplex(o), 1);
    o.SSOption2 = 1;
    // The call also changes its argument: with a page left out it clears SSCheck2, so the options
    // agree with the returned 0.
    EXPECT_EQ(DevCardRunDuplex(o), 0);
    EXPECT_FALSE(o.SSCheck2);
}

TEST_F(DevCardPrintTest, ShownCasePagesStylesAndCopies) {
    DevCardPrinter printer;
    printer.options.mode = kPrintPreview;
    printer.options.ImNumber1 = 3;
    const CardBuffer c = card();
    printer.PRN_MAIN2(c, 0);
    ASSERT_EQ(recordedJobs().size(), 1u);
    // One copy drawn for the preview, which is told of three.
    EXPECT_EQ(pageForms(recordedJobs()[0]), (QStringList{U("QvCrd_Z1_1_A4M_H28KO.crf"), U("QvCrd_Z1_2_A4M_2021.crf"),
                                                         U("QvCrd_Z1_3_A4T_H27KO.crf")}));
    EXPECT_EQ(recordedJobs()[0].copies, 3);
    EXPECT_EQ(printer.progress.status, U("印刷終了しました！"));
    // Empties the recorder; otherwise the next run's job would be the second one and the size
    // check of 1 would fail.
    TakeRecordedPages();

    printer.options.mode = kPrintPrinter;
    printer.options.ImNumber1 = 2;
    printer.options.SSCheck12 = printer.options.SSCheck13 = false;
    // Leaves page 3 out. Two pages by two copies give four, laid down copy by copy: 1, 2, 1, 2.
    printer.options.SSOption3 = 1;
    printer.PRN_MAIN2(c, 0);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(pageForms(recordedJobs()[0]),
              (QStringList{U("QvCrd_Z1_1_A4T_H23KO.crf"), U("QvCrd_Z1_2_A4T_H30CO.crf"), U("QvCrd_Z1_1_A4T_H23KO.crf"),
                           U("QvCrd_Z1_2_A4T_H30CO.crf")}));
    TakeRecordedPages();

    // Without the case database nothing prints, and the run still ends as usual.
    QFile::remove(dbPath);
    printer.PRN_MAIN2(c, 0);
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(printer.progress.status, U("印刷終了しました！"));
}

// When the printer refuses the document the user gets one message box, and the closing status must
// not claim that printing ended.
TEST_F(DevCardPrintTest, AShownCaseThePrinterRefusesTellsNoEnd) {
    DevCardPrinter printer;
    printer.options.mode = kPrintPrinter;
    printer.options.ImNumber1 = 1;
    // Both helpers have to exist before the run: one makes the document fail, the other answers
    // the box that follows.
    RefusedDocuments refused;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, RefusedDocumentText());
    printer.PRN_MAIN2(card(), 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_NE(printer.progress.status, PrintEndStatus());
}

TEST_F(DevCardPrintTest, ListRunPrintsEveryTickedCaseAndClearsTicksOnlyOnPaper) {
    GridModel list;
    fillList(list, 3, 2);
    DevCardPrinter printer;
    // Leaves just page 1 of each case, so a page count is the number of cases times the copies
    // drawn.
    printer.options.SSOption2 = printer.options.SSOption3 = 1;
    printer.options.mode = kPrintPreview;
    printer.options.ImNumber1 = 2;
    printer.PRN_MAIN(list, 0);
    // Two copies are asked for, yet the preview draws two pages, one for each ticked case.
    EXPECT_EQ(TakeRecordedPages().size(), 2u);
    EXPECT_EQ(ticks(list), 2);
    EXPECT_EQ(loaded.size(), 2u);

    printer.options.mode = kPrintPrinter;
    // The preview's two keys are still in the list and would spoil the exact comparison below.
    loaded.clear();
    printer.PRN_MAIN(list, 0);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 4u);
    // A copy is a whole pass through the list, so the order is 1, 2, 1, 2 and the cases are loaded
    // again for the second pass.
    EXPECT_EQ(loaded, (std::vector<CaseKey>{{U("中央"), 1}, {U("中央"), 2}, {U("中央"), 1}, {U("中央"), 2}}));
    EXPECT_EQ(ticks(list), 0);
    // The meter counts a case once per copy: 2 cases by 2 copies is 4.
    EXPECT_EQ(printer.progress.meterValue, 4);

    // Nothing ticked: nothing at all.
    printer.PRN_MAIN(list, 0);
    EXPECT_TRUE(recordedJobs().empty());
}

// Duplex placement: each copy of the shown case begins on a front page; a list run counts its pages on through
// its copies.
TEST_F(DevCardPrintTest, DuplexCopiesOfTheShownCaseBeginOnAFrontPage) {
    DevCardPrinter printer;
    printer.options.mode = kPrintPrinter;
    printer.options.ImNumber1 = 2;
    printer.options.SSCheck2 = true;
    printer.PRN_MAIN2(card(), DevCardRunDuplex(printer.options));
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 6u);
    // Page index 3 is the first page of the second copy. It has the same left origin as the very
    // first page, so it lies on a front.
    EXPECT_EQ(pages[3].output.originX, pages[0].output.originX);
    EXPECT_EQ(pages[0].output.duplex, 2);

    GridModel list;
    fillList(list, 1, 1);
    printer.PRN_MAIN(list, 1);
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 6u);
    // Here the three pages of copy one are followed by page 4 of the run, an even page, so its
    // origin differs.
    EXPECT_NE(pages[3].output.originX, pages[0].output.originX); // the second copy begins on a back page
}

// The status line names each case as it prints: the card runs and the list run alike.
TEST_F(DevCardPrintTest, RunsNameTheCaseBeingPrinted) {
    QStringList card1, list1;
    DevCardPrinter printer;
    // Preview mode matters to the order of runs: it leaves row 1 ticked, so the list printer
    // further down still finds a case to name.
    printer.options.mode = kPrintPreview;
    // Notes the status at every repaint, so card1 holds the history of both card runs, the shown
    // case first and the list run after it.
    printer.progress.repaint = [&] { card1 << printer.progress.status; };
    printer.PRN_MAIN2(card({U("東"), 12}), 0);
    GridModel list;
    fillList(list, 2, 1);
    printer.PRN_MAIN(list, 0);
    DevListPrinter lister;
    lister.options.mode = kPrintPreview;
    lister.progress.repaint = [&] { list1 << lister.progress.status; };
    lister.PRN_MAIN(list, 0);
    TakeRecordedPages();
    EXPECT_EQ(card1.first(), U("ただ今、「東－12」印刷中・・・"));
    EXPECT_TRUE(card1.contains(U("ただ今、「中央－1」印刷中・・・")));
    EXPECT_FALSE(card1.contains(U("ただ今、「中央－2」印刷中・・・")));
    EXPECT_EQ(card1.last(), U("印刷終了しました！"));
    EXPECT_EQ(list1.first(), U("ただ今、「中央－1」印刷中・・・"));
    EXPECT_EQ(list1.last(), U("印刷終了しました！"));
}

TEST_F(DevCardPrintTest, CreatePdfNeedsAName) {
    DevCardPrinter printer;
    // An empty name is turned down before any job starts, and askOpenPdf keeps its value.
    EXPECT_FALSE(printer.CreatePDF(QString(), card()));
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_TRUE(printer.askOpenPdf);
}

// The real PDF writer: the case's texts are on the page.
TEST_F(DevCardPrintTest, PdfOfTheShownCaseCarriesItsTexts) {
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // An empty factory takes the recorder out of PDF mode, so the run writes a file that can be
    // read back.
    SetPageSinkFactory(kPrintPdf, {});
    DevCardPrinter printer;
    printer.options.SSOption2 = printer.options.SSOption3 = 1;
    CardBuffer c = card();
    c.setText(U("ImT_Z01_1"), 7, U("緑ヶ丘団地"));
    const QString pdf = homeFolder() + U("/card.pdf");
    ASSERT_TRUE(printer.CreatePDF(pdf, c));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(U("pdftotext"), {pdf, U("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // Text extraction may put blanks between characters that were placed one by one, so spaces are
    // removed before searching.
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).remove(u' ');
    EXPECT_TRUE(out.contains(U("造成事例カード"))) << out.toStdString();
    EXPECT_TRUE(out.contains(U("緑ヶ丘団地")));
}

TEST_F(DevCardPrintTest, ListPrintEightLinesAPage) {
    GridModel list;
    // Nine ticked rows at eight lines a page make 8 + 1. Row 10 stays unticked, so its number must
    // not show up on page 2.
    fillList(list, 10, 9);
    DevListPrinter printer;
    printer.options.mode = kPrintPreview;
    printer.PRN_MAIN(list, 1);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    const QStringList first = drawnTexts(pages[0]), second = drawnTexts(pages[1]);
    EXPECT_EQ(first.front(), U("1")); // the page number
    EXPECT_TRUE(first.contains(U("8")));
    EXPECT_TRUE(first.contains(U("+0.50")));
    EXPECT_TRUE(first.contains(U("-0.25")));
    EXPECT_EQ(second.front(), U("2"));
    EXPECT_TRUE(second.contains(U("9")));
    EXPECT_FALSE(second.contains(U("10")));
    // Duplex shifts the even pages only.
    EXPECT_EQ(pages[0].layers().front().shiftY + pages[0].layers().front().shiftX, 0);
    EXPECT_EQ(pages[1].layers().front().shiftX, -1500);
    EXPECT_EQ(ticks(list), 9); // a preview keeps the ticks

    printer.options.mode = kPrintPrinter;
    printer.PRN_MAIN(list, 0);
    EXPECT_EQ(TakeRecordedPages().size(), 2u);
    EXPECT_EQ(ticks(list), 0);
}

// A missing case database: the list run prints nothing, yet every ticked row is counted and, on paper, unticked.
TEST_F(DevCardPrintTest, ListRunWithoutTheCaseDatabase) {
    GridModel list;
    fillList(list, 3, 2);
    QFile::remove(dbPath);
    DevCardPrinter printer;
    printer.options.mode = kPrintPrinter;
    printer.PRN_MAIN(list, 0);
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_TRUE(loaded.empty());
    // Rows are counted even when their case can't be read, so the meter still reaches the number
    // of ticked rows.
    EXPECT_EQ(printer.progress.meterValue, 2);
    EXPECT_EQ(ticks(list), 0);
    EXPECT_EQ(printer.progress.status, U("印刷終了しました！"));
}

// A line of the list: its band, the stored location alone, a zero rate left out; a case whose database is gone
// still takes its line number.
TEST_F(DevCardPrintTest, ListLineLayoutAndMissingDatabase) {
    GridModel list;
    fillList(list, 2, 2);
    CardBuffer &second = cases[U("中央2")];
    second.setText(U("ImT_Z01_1"), 6, U("本町1-2"));
    // Items 2 and 3 are filled on purpose: the exact match on 本町1-2 below fails if they are joined
    // to the location text.
    second.setNumber(U("ImN_Z01_1"), 2, 13);
    second.setNumber(U("ImN_Z01_1"), 3, 5);
    second.setNumber(U("ImN_Z01_5"), 2, 0);
    second.setNumber(U("ImN_Z01_1"), 8, 1234.5);
    DevListPrinter printer;
    printer.options.mode = kPrintPreview;
    printer.options.SSCheck1 = false;
    printer.PRN_MAIN(list, 0);
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    // Finds the first drawing whose whole text matches, or null. The result is a pointer, not a
    // copy, so it has to be used before pages is refilled below.
    auto at = [&](const ReportPage &p, const QString &t) -> const PageDrawing * {
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.text == t)
                return &d.drawing;
        return nullptr;
    };
    const PageDrawing *location = at(pages[0], U("本町1-2"));
    ASSERT_TRUE(location);
    // Heights are written as the base 4000 of this line plus the item's own offset: the location
    // stands at 5600, the area and the number at 6100.
    EXPECT_EQ(std::tuple(location->x, location->y, location->width, location->alignment, location->font.zenWidth),
              std::tuple(5500, 4000 + 1600, 10000, int(kAlignLeft), 280));
    const PageDrawing *area = at(pages[0], U("1,234.50"));
    ASSERT_TRUE(area);
    // Right aligned in a box from 0 to 11100, so the figure ends at 11100 whatever its length.
    EXPECT_EQ(std::tuple(area->x, area->y, area->width, area->alignment), std::tuple(0, 4000 + 2100, 11100, int(kAlignRight)));
    const PageDrawing *number = at(pages[0], U("2"));
    ASSERT_TRUE(number);
    EXPECT_EQ(std::tuple(number->y, number->width), std::tuple(4000 + 2100, 1900));
    EXPECT_FALSE(drawnTexts(pages[0]).contains(U("+0.00")));
    EXPECT_FALSE(drawnTexts(pages[0]).contains(U("0.00")));

    QFile::remove(dbPath);
    // The preview above kept both ticks, so this run still has two rows to go through.
    printer.PRN_MAIN(list, 0);
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(drawnTexts(pages[0]), QStringList{U("1")}); // the page number, no line
}

TEST_F(DevCardPrintTest, ListOptionsAreReadOnceSaved) {
    DevListPrintOptions o;
    o.SSCheck1 = false;
    LoadDevListPrintOptions(o);
    EXPECT_FALSE(o.SSCheck1); // nothing saved yet: the defaults stay as set
    o.SSCheck2 = true;
    SaveDevListPrintOptions(o);
    // A fresh object, so the values checked below come from what was saved and not from o.
    DevListPrintOptions read;
    LoadDevListPrintOptions(read);
    EXPECT_FALSE(read.SSCheck1);
    EXPECT_TRUE(read.SSCheck2);
}

} // namespace
} // namespace doza::test
