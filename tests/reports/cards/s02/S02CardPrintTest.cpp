/*
 * Checks which S02 card pages get printed, in what order and with which job settings, and how the
 * print options survive a save and load. The fixture swaps the page drawer for a recorder, so most
 * print tests compare a list of calls instead of drawn output; the last test puts real drawing
 * back and inspects the pages. Three cases, A, B and C, are stored and listed before each test,
 * with only A and C ticked.
 */
#include <QFileInfo>

#include "common/IniFiles.h"
#include "reports/cards/s02/S02CardFixture.h"
#include "reports/cards/s02/S02CardPrinter.h"

namespace doza::test {
namespace {

// Serves both as the ini section of the saved options and as the printer key expected in each
// recorded call.
const QString kSection = U("Qv_SI_S02_P01");

class S02CardPrintTest : public S02CardFixture {
protected:
    void SetUp() override {
        S02CardFixture::SetUp();
        // The lambda captures this, so it must not outlive the fixture; TearDown puts the earlier
        // drawer back before the base class cleans up.
        previous = SetS02PageDrawer([this](int page, const S02PageCall &call) {
            calls.push_back(
                {page, call.card->text(U("ImT_S02_1"), 0), *call.bStartDoc, call.mode, call.duplex, call.printerKey});
        });
        for (const CaseKey &k : keys)
            addCase(indirectCardSession(), k, completeCase(k));
        fillList(list, keys, {true, false, true});
    }
    void TearDown() override {
        SetS02PageDrawer(previous);
        S02CardFixture::TearDown();
    }
    // Joins case and page number, so page 5 of case A reads "A5".
    QStringList pageOrder() const {
        QStringList out;
        for (const Call &c : calls)
            out << c.kanri1 + QString::number(c.page);
        return out;
    }

    // Holds values read during the call, because the card and the start flag arrive as pointers
    // and the flag is expected to differ between pages.
    struct Call {
        int page;
        QString kanri1;
        bool startDoc;
        int mode;
        int duplex;
        QString printerKey;
    };
    std::vector<Call> calls;
    S02PageDrawer previous;
    const std::vector<CaseKey> keys{{U("A"), 1}, {U("B"), 2}, {U("C"), 3}};
    GridModel list;
};

TEST_F(S02CardPrintTest, FreshIniKeepsTheDesignedOptions) {
    S02CardOptions o;
    // Set beforehand so that a load which left the field untouched would fail.
    o.SSOption2 = 1;
    LoadS02CardOptions(o);
    EXPECT_EQ(o.SSOption2, 0); // the page choices are never kept
    EXPECT_TRUE(o.SSCheck13 && o.SSCheck1 && o.SSCheck4 && o.SSCheck5);
    EXPECT_FALSE(o.SSCheck2 || o.SSCheck3 || o.SSCheck8 || o.SSCheck9 || o.SSCheck10 || o.SSCheck11 || o.SSCheck12);
}

TEST_F(S02CardPrintTest, SavedOptionsComeBackAndAMissingKeyReadsClear) {
    S02CardOptions o;
    o.SSCheck13 = false;
    o.SSCheck12 = true;
    o.SSOption3 = 1;
    SaveS02CardOptions(o);
    EXPECT_EQ(ReadIni(kSection, U("SSCheck12")), U("-1"));
    EXPECT_EQ(ReadIni(kSection, U("SSCheck13")), U("0"));
    EXPECT_EQ(ReadIni(kSection, U("SSOption3")), U("")); // not kept
    S02CardOptions back;
    LoadS02CardOptions(back);
    EXPECT_FALSE(back.SSCheck13);
    EXPECT_TRUE(back.SSCheck12);
    EXPECT_TRUE(back.SSCheck5);
    EXPECT_EQ(back.SSOption3, 0);

    // Only SSCheck1 is written here. SSCheck5 and SSCheck13 start out true, so finding them false
    // proves that a missing key overrides the default.
    const QString ini = path("old.ini");
    WriteIni(kSection, U("SSCheck1"), ini, U("-1"));
    S02CardOptions old;
    LoadS02CardOptions(old, ini);
    EXPECT_FALSE(old.SSCheck5);
    EXPECT_TRUE(old.SSCheck1);
    EXPECT_FALSE(old.SSCheck13); // missing keys read clear once SSCheck1 is there
}

TEST_F(S02CardPrintTest, DuplexOnlyWhenAllFourPagesPrint) {
    // Round 0 leaves all pages on; round n sets SSOptionn to 1. With off at 3, SSOption3 becomes
    // 1, the result is 0 and SSCheck2 is cleared in the caller's options too.
    for (int off = 0; off <= 4; ++off) {
        S02CardOptions o;
        o.SSCheck2 = true;
        int *groups[] = {&o.SSOption1, &o.SSOption2, &o.SSOption3, &o.SSOption4};
        if (off > 0)
            *groups[off - 1] = 1;
        EXPECT_EQ(S02RunDuplex(o), off == 0 ? 1 : 0) << off;
        EXPECT_EQ(o.SSCheck2, off == 0) << off;
    }
}

TEST_F(S02CardPrintTest, ListRunPrintsThePagesOfEachTickedCaseInOrderAndUnticksThem) {
    S02CardPrinter run;
    run.state.mode = kPrintPrinter;
    run.PRN_MAIN(list, 1);
    // Page 5 takes the place of page 1 because SSCheck13 is on by default. B is absent because its
    // row was not ticked.
    EXPECT_EQ(pageOrder(), QStringList({U("A5"), U("A2"), U("A3"), U("A4"), U("C5"), U("C2"), U("C3"), U("C4")}));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].startDoc, i == 0) << i; // one job per run
        EXPECT_EQ(calls[i].mode, kPrintPrinter);
        EXPECT_EQ(calls[i].duplex, 1);
        EXPECT_EQ(calls[i].printerKey, kSection);
    }
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(list.GetText(1, r), U("0")) << r;
    EXPECT_EQ(run.state.progress.meterValue, 0);
    EXPECT_EQ(run.state.progress.status, U("印刷終了しました！"));
}

TEST_F(S02CardPrintTest, PageOptionsChooseThePages) {
    struct Case {
        const char *what;
        std::function<void(S02CardOptions &)> set;
        QStringList pages;
    };
    // SSCheck13 only picks the style of the first page, 1 or 5; SSOption1 at 1 drops both.
    const Case cases[] = {
        {"plain page 1", [](S02CardOptions &o) { o.SSCheck13 = false; }, {U("A1"), U("A2"), U("A3"), U("A4")}},
        {"page 1 off with ○ style", [](S02CardOptions &o) { o.SSOption1 = 1; }, {U("A2"), U("A3"), U("A4")}},
        {"pages 2 and 4 off", [](S02CardOptions &o) { o.SSOption2 = o.SSOption4 = 1; }, {U("A5"), U("A3")}},
    };
    for (const Case &c : cases) {
        // The recorder appends, so pages of the previous round would otherwise be counted again.
        calls.clear();
        S02CardPrinter run;
        c.set(run.options);
        run.state.mode = kPrintPreview;
        CardBuffer card = completeCase({U("A"), 1});
        run.PRN_MAIN2(card, 0);
        EXPECT_EQ(pageOrder(), c.pages) << c.what;
        ASSERT_FALSE(calls.empty());
        // The job must open on whichever page comes first, even page 2.
        EXPECT_TRUE(calls.front().startDoc);
        TakeRecordedPages(nullptr);
    }
}

TEST_F(S02CardPrintTest, MissingCaseDatabasePrintsNothingButStillUnticks) {
    // Has to follow SetUp, which stores the cases.
    QFile::remove(JireiDB_Path(U("S02.MDB"), 3));
    S02CardPrinter run;
    run.state.mode = kPrintPrinter;
    run.PRN_MAIN(list, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(list.GetText(1, 1), U("0"));
    EXPECT_EQ(list.GetText(1, 3), U("0"));
    // The card is complete in memory, yet the single-card route must also print nothing without
    // the database.
    CardBuffer card = completeCase({U("A"), 1});
    run.PRN_MAIN2(card, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_EQ(run.state.progress.status, U("印刷終了しました！"));
}

TEST_F(S02CardPrintTest, FirstStartPrintsEveryPageWithTheSecretMark) {
    // An empty drawer removes the recorder, so calls stays empty and the result is read from the
    // recorded pages.
    SetS02PageDrawer({});
    S02CardPrinter run;
    run.LoadPrintOptions();
    run.state.mode = kPrintPreview;
    CardBuffer card = completeCase({U("A"), 1});
    run.PRN_MAIN2(card, 0);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    EXPECT_EQ(pageForms(pages),
              QStringList({U("QvCRD_S2_5.crf"), U("QvCRD_S2_2.crf"), U("QvCRD_S2_3.crf"), U("QvCRD_S2_4.crf")}));
    for (const ReportPage &p : pages)
        EXPECT_TRUE(drawnTexts(p).contains(U("秘"))) << QFileInfo(p.path()).fileName().toStdString();
    EXPECT_TRUE(drawnTexts(pages.front()).contains(U("千代田区丸の内一丁目1番")));
    ExpectNoSkippedSteps();
}

} // namespace
} // namespace doza::test
