/*
 * Checks which drawers S05CardPrinter calls, in what order and on which form, and then what the
 * real drawers put on the pages. The first fixture swaps the drawers for stubs that append to a
 * list, and the tests compare that list after a run. The second fixture leaves the real drawers in
 * place and examines the recorded pages. In both, the options are set first, PrepareRun follows
 * with the output mode, and PRN_MAIN2 prints the shown case or PRN_MAIN the ticked list.
 */
#include <QFile>

#include "platform/msgbox/MsgBox.h"
#include "reports/cards/s05/S05PrintFixture.h"
#include "reports/output/RecordingSink.h"

namespace doza::test {
namespace {

// What a stub saw at the moment of its call. The page details are copied as plain values, because
// the page goes on changing or is handed over after the drawer returns. They stay empty when the
// printer passes no page, as the A4 test expects for its first call.
struct DrawnCall {
    QString drawer;
    bool bStartDoc;
    bool onPage;
    QString pageForm;
    QString paper;
    int pageCount;
};

// Stub drawers that note each call; the layouts' own drawing is tested with the drawers.
class S05CardPrinterTest : public S05PrintFixture {
protected:
    void SetUp() override {
        S05PrintFixture::SetUp();
        // The position in this list is the S05Layout value, and it does not follow the drawer
        // numbers: index 3 is PRN_01_5 and index 4 is PRN_01_2. If the enum order changes, this
        // list has to change with it, or calls are noted under the wrong name.
        const char *names[] = {"PRN_01_1", "PRN_01_3", "PRN_01_4", "PRN_01_5", "PRN_01_2"};
        for (int i = 0; i < 5; ++i)
            previous[i] = SetS05CardDrawer(S05Layout(i), [this, name = U(names[i])](const S05DrawCall &c) {
                calls.push_back({name, c.bStartDoc, c.crfrm != nullptr,
                                 c.crfrm ? QFileInfo(c.crfrm->path()).fileName() : QString(),
                                 c.crfrm ? c.crfrm->output.paperName : QString(), printJob().giPageCount});
            });
    }
    // The stubs capture this, so the earlier drawers must be put back before the fixture goes
    // away; otherwise a later test would call into a dead object.
    void TearDown() override {
        for (int i = 0; i < 5; ++i)
            SetS05CardDrawer(S05Layout(i), previous[i]);
        S05PrintFixture::TearDown();
    }
    QStringList drawers() const {
        QStringList out;
        for (const DrawnCall &c : calls)
            out << c.drawer;
        return out;
    }
    std::vector<DrawnCall> calls;
    S05Drawer previous[5];
};

TEST_F(S05CardPrinterTest, A4PrintsTheH28CardTheH23CardAndTheMapInThatOrder) {
    S05CardPrinter printer;
    // Adds the H23 card to the H28 card and the map that are on by default, which makes three
    // pages.
    printer.options.SSOption3 = 0;
    CardBuffer shown = completeCase();
    printer.PrepareRun(kPrintPreview);
    printer.PRN_MAIN2(shown, 0);
    EXPECT_EQ(drawers(), (QStringList{U("PRN_01_4"), U("PRN_01_3"), U("PRN_01_5")}));
    ASSERT_EQ(calls.size(), 3u);
    // Only the first page opens the document; the other two join the same job.
    EXPECT_TRUE(calls[0].bStartDoc);
    EXPECT_FALSE(calls[1].bStartDoc || calls[2].bStartDoc || calls[0].onPage);

    calls.clear();
    // Each box swaps one drawer. SSCheck12 off turns PRN_01_4 into PRN_01_1, SSCheck6 on turns
    // PRN_01_5 into PRN_01_2, and the H23 card's PRN_01_3 is touched by neither.
    printer.options.SSCheck12 = false;
    printer.options.SSCheck6 = true;
    printer.PRN_MAIN2(shown, 0);
    EXPECT_EQ(drawers(), (QStringList{U("PRN_01_1"), U("PRN_01_3"), U("PRN_01_2")}));
}

TEST_F(S05CardPrinterTest, OneSheetFormsAndDrawersByTheTwoChecks) {
    struct Row {
        bool old, maru;
        int h23;
        const char *form, *card, *map;
    };
    // The map style changes the form only for the ○ card, with H30KO for the old map and H30CO for
    // the new one. The plain H28 card and the H23 card keep one form for both styles, and there
    // only the map drawer differs.
    const Row rows[] = {
        {true, true, 1, "QvCRD_S5_1_A3M_H30KO.CRF", "PRN_01_4", "PRN_01_2"},
        {true, false, 1, "QvCRD_S5_1_A3T_H30CO.CRF", "PRN_01_1", "PRN_01_2"},
        {false, true, 1, "QvCRD_S5_1_A3M_H30CO.CRF", "PRN_01_4", "PRN_01_5"},
        {false, false, 1, "QvCRD_S5_1_A3T_H30CO.CRF", "PRN_01_1", "PRN_01_5"},
        {true, true, 0, "QvCRD_S5_3_A3T_H30CO.CRF", "PRN_01_3", "PRN_01_2"},
        {false, false, 0, "QvCRD_S5_3_A3T_H30CO.CRF", "PRN_01_3", "PRN_01_5"},
    };
    for (const Row &r : rows) {
        calls.clear();
        S05CardPrinter printer;
        printer.options.SSCheck6 = r.old;
        printer.options.SSCheck12 = r.maru;
        // The H28 choice is the opposite of the H23 choice, so exactly one card is printed in each
        // row.
        printer.options.SSOption1 = r.h23 == 0 ? 1 : 0;
        printer.options.SSOption3 = r.h23;
        // OneSheetAllowed would refuse this choice, but the run takes the paper as it stands:
        // nothing in PrepareRun or PRN_MAIN2 sets it back to A4.
        printer.options.SSOption1_2 = 3; // the map half is drawn all the same
        printer.options.SSOptPaperSize = 2;
        CardBuffer shown = completeCase();
        printer.PrepareRun(kPrintPreview);
        printer.PRN_MAIN2(shown, 0);
        ASSERT_EQ(calls.size(), 2u) << r.form;
        EXPECT_EQ(drawers(), (QStringList{U(r.card), U(r.map)})) << r.form;
        // Card and map must both see the same form, since they are two halves of one page.
        for (const DrawnCall &c : calls) {
            EXPECT_TRUE(c.onPage);
            EXPECT_EQ(c.pageForm, U(r.form));
            EXPECT_EQ(c.paper, U("A3"));
        }
    }
}

TEST_F(S05CardPrinterTest, EveryCopyOfTheShownCaseBeginsTheJobOnAFrontPage) {
    S05CardPrinter printer;
    printer.options.SSOptPaperSize = 1;
    printer.options.imNumber1 = 3;
    CardBuffer shown = completeCase();
    printer.PrepareRun(kPrintPrinter);
    printer.PRN_MAIN2(shown, 0);
    ASSERT_EQ(calls.size(), 6u);
    // Three copies of a card and a map make six calls, so a step of 2 lands on the card that opens
    // each copy. The six calls fill only three pages.
    for (size_t i = 0; i < calls.size(); i += 2) {
        EXPECT_TRUE(calls[i].bStartDoc) << i;
        EXPECT_EQ(calls[i].pageCount, 1) << i; // the sheet is the first page again
        EXPECT_EQ(calls[i].paper, U("B4"));
    }
    const std::vector<ReportPage> pages = TakeRecordedPages();
    EXPECT_EQ(pages.size(), 3u);
}

TEST_F(S05CardPrinterTest, ListRunLoadsEachTickedCaseAndChecksTheDatabase) {
    GridModel list;
    fillList(list, {{U("a"), 1}, {U("b"), 2}, {U("c"), 3}}, {true, false, true});
    S05CardPrinter printer;
    // Without the map each case needs one drawer call, so two ticked cases in two copies give four
    // calls.
    printer.options.SSOption1_2 = 3;
    printer.options.imNumber1 = 2;
    printer.PrepareRun(kPrintPrinter);
    printer.PRN_MAIN(list, 0);
    // Copies come out collated: the whole list runs once per copy (a, c, a, c), and each case is
    // loaded anew every time. The unticked b is never loaded.
    EXPECT_EQ(loaded, (std::vector<CaseKey>{{U("a"), 1}, {U("c"), 3}, {U("a"), 1}, {U("c"), 3}}));
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[0].bStartDoc);
    EXPECT_FALSE(calls[1].bStartDoc);
    EXPECT_EQ(CountPrintListTicks(list), 2); // rental ticks stay

    // SetUp created this database. With the file gone the run draws nothing, yet it still moves
    // the meter to 1 and shows the closing message.
    QFile::remove(JireiDB_Path(U("S05.MDB"), 3));
    calls.clear();
    CardBuffer shown = completeCase();
    printer.PRN_MAIN2(shown, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(printer.state.progress.meterValue, 1);
    EXPECT_EQ(printer.state.progress.status, U("印刷終了しました！"));
}

TEST_F(S05CardPrinterTest, PdfOfTheShownCaseAsksNothingAndRestoresTheFlag) {
    RecordPrinterAndPreview(true);
    MsgBoxResponder boxes; // any question fails the test
    S05CardPrinter printer;
    printer.options.SSCheck2 = true;
    printer.options.SSOptPaperSize = 3;
    // Starts as true to prove two things at once: no question appears during CreatePDF, and the
    // caller's setting is still there afterwards.
    printer.state.askOpenPdf = true;
    CardBuffer shown = completeCase();
    const QString pdf = homeFolder() + U("/R-12.PDF");
    ASSERT_TRUE(printer.CreatePDF(pdf, shown));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(printer.state.askOpenPdf);
    EXPECT_EQ(printer.state.mode, kPrintPdf);
    ASSERT_EQ(recordedJobs().size(), 1u); // one job, one file
    // One page but two drawer calls, because paper 3 puts card and map on the same sheet.
    EXPECT_EQ(recordedJobs()[0].pages.size(), 1u);
    EXPECT_EQ(calls.size(), 2u);

    // An empty path is refused with false.
    EXPECT_FALSE(printer.CreatePDF(QString(), shown));
    EXPECT_EQ(printer.PrepareRun(kPrintPdf), 0); // PDF output is never two-sided
    EXPECT_FALSE(printer.options.SSCheck2);
}

// The real drawers on the A4 pages and on one sheet: every item of a complete case lands on its form.
class S05CardPagesTest : public S05PrintFixture {};

TEST_F(S05CardPagesTest, ACompleteCasePrintsEveryItemOnEachForm) {
    for (int paper : {0, 2}) {
        for (bool old : {false, true}) {
            S05CardPrinter printer;
            printer.options = allItems();
            printer.options.SSCheck6 = old;
            printer.options.SSOptPaperSize = paper;
            CardBuffer shown = completeCase();
            printer.PrepareRun(kPrintPreview);
            printer.PRN_MAIN2(shown, 0);
            const std::vector<ReportPage> pages = TakeRecordedPages();
            // On A4 the map is a page of its own, so only the second form follows the map style.
            // On one sheet the map is part of the card's form, so the whole form changes.
            const QStringList expected =
                paper == 0 ? QStringList{U("QvCRD_S5_1_A4M_H30CO.crf"),
                                         old ? U("QvCrd_S5_2_A4T_H27KO.crf") : U("QvCrd_S5_2_A4T_H27CO.crf")}
                           : QStringList{old ? U("QvCRD_S5_1_A3M_H30KO.CRF") : U("QvCRD_S5_1_A3M_H30CO.CRF")};
            EXPECT_EQ(pageForms(pages), expected);
            for (const ReportPage &p : pages)
                EXPECT_EQ(offTheSheet(p).join(u'\n').toStdString(), "") << QFileInfo(p.path()).fileName().toStdString();
            ExpectNoSkippedSteps();
            // Cleared on every round, so that a skipped step is reported for the combination that
            // caused it and not again for the next.
            ClearSkippedSteps();
        }
    }
}

// The plain cards share their one-sheet forms with either map style.
TEST_F(S05CardPagesTest, ThePlainCardsSheetsTakeBothMapStyles) {
    for (bool h23 : {false, true}) {
        for (bool old : {false, true}) {
            S05CardPrinter printer;
            printer.options = allItems();
            printer.options.SSCheck12 = false;
            printer.options.SSCheck6 = old;
            printer.options.SSOption1 = h23 ? 1 : 0;
            printer.options.SSOption3 = h23 ? 0 : 1;
            // Paper 3 uses the same form files as paper 2 in the stub test above.
            printer.options.SSOptPaperSize = 3;
            CardBuffer shown = completeCase();
            printer.PrepareRun(kPrintPreview);
            printer.PRN_MAIN2(shown, 0);
            const std::vector<ReportPage> pages = TakeRecordedPages();
            // The expected form depends on the card alone; the old map style must not change it.
            EXPECT_EQ(pageForms(pages),
                      QStringList{h23 ? U("QvCRD_S5_3_A3T_H30CO.CRF") : U("QvCRD_S5_1_A3T_H30CO.CRF")});
            for (const ReportPage &p : pages)
                EXPECT_EQ(offTheSheet(p).join(u'\n').toStdString(), "") << QFileInfo(p.path()).fileName().toStdString();
            ExpectNoSkippedSteps();
            ClearSkippedSteps();
        }
    }
}

} // namespace
} // namespace doza::test
