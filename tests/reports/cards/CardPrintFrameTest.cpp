#include <QFile>

#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "common/IgnoringErrors.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/CardPrintFrame.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "support/ReportFormFiles.h"

namespace doza::test {
namespace {

// One page per case showing its key; the frame's own behaviour is what is checked.
class OnePageRun : public CardPrintRun {
public:
    using CardPrintRun::CardPrintRun;
    void PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) override {
        CardPageArgs a;
        a.form = U("card.crf");
        a.mode = state.mode;
        a.duplex = duplex;
        a.beginJob = bStartDoc;
        std::unique_ptr<ReportPage> page = OpenCardPage(a);
        if (page)
            SetObjText(*page, U("管理"), card.text(U("ImT_T01_1"), 0) + QString::number(card.number(U("ImN_T01_1"), 0)));
        CloseCardPage(page, state.mode);
        bStartDoc = false;
        statuses << state.progress.status;
        pageCounts << printJob().giPageCount;
    }
    QStringList statuses; // the status line as each case was printed
    QList<int> pageCounts; // the job's page count after each layout
    bool CaseDbExists() const override { return dbExists; }
    bool dbExists = true;
};

class CardPrintFrameTest : public CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        WriteReportForm(U("card.crf"), "DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\n"
                                       "field name=\"管理\" x=1000 y=1000 w=3000 h=500\nEND\n");
        for (const CaseKey &k : keys)
            addCase(transactionCardSession(), k, card(transactionCardSession(), k));
        fillList(list, keys, {true, true, false, true});
    }
    static QStringList printed(const std::vector<ReportPage> &pages) {
        QStringList out;
        for (const ReportPage &p : pages)
            out << FieldText(p, U("管理"));
        return out;
    }
    const std::vector<CaseKey> keys{{U("A"), 1}, {U("B"), 2}, {U("X"), 3}, {U("C"), 3}};
    GridModel list;
};

TEST_F(CardPrintFrameTest, CopiesComeAsWholeSetsInOneJob) {
    OnePageRun run(kT01Frame);
    run.state.mode = kPrintPreview;
    run.state.copies = 2;
    run.PRN_MAIN(list, 0);
    // A preview shows one set; its own copies field carries the 2.
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(printed(recordedJobs()[0].pages), (QStringList{U("A1"), U("B2"), U("C3")}));
    EXPECT_EQ(run.state.progress.meterMax, 3);
    EXPECT_EQ(run.state.progress.status, U("印刷終了しました！"));
    ClearRecordedJobs();

    run.state.mode = kPrintPrinter;
    run.PRN_MAIN(list, 0);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(printed(recordedJobs()[0].pages), (QStringList{U("A1"), U("B2"), U("C3"), U("A1"), U("B2"), U("C3")}));
    EXPECT_EQ(run.state.progress.meterValue, 6);
    EXPECT_EQ(run.state.progress.meterMax, 6);
    // The transaction dialog keeps its ticks.
    EXPECT_EQ(CountPrintListTicks(list), 3);
    ExpectNoSkippedSteps();
}

TEST_F(CardPrintFrameTest, DialogDifferencesOfTheFrame) {
    // The indirect-method dialog unticks what it printed and puts its meter back; one copy whatever is asked.
    OnePageRun run(kS02Frame);
    run.state.mode = kPrintPrinter;
    run.state.copies = 4;
    auto &session = indirectCardSession();
    for (const CaseKey &k : keys)
        addCase(session, k, card(session, k));
    run.PRN_MAIN(list, 0);
    EXPECT_EQ(TakeRecordedPages().size(), 3u);
    EXPECT_EQ(CountPrintListTicks(list), 0);
    EXPECT_EQ(run.state.progress.meterValue, 0);

    // Nothing ticked: no job, no status.
    run.state.progress.status.clear();
    run.PRN_MAIN(list, 0);
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_TRUE(run.state.progress.status.isEmpty());
}

TEST_F(CardPrintFrameTest, StatusLineNamesEachCaseWhileItPrints) {
    // A 管理２ of 0 shows nothing after the dash, in the list print and in the shown-case print alike.
    const CaseKey zero{U("中央"), 0};
    addCase(transactionCardSession(), zero, card(transactionCardSession(), zero));
    fillList(list, {keys[0], zero}, {true, true});
    OnePageRun run(kT01Frame);
    run.state.mode = kPrintPreview;
    run.PRN_MAIN(list, 0);
    EXPECT_EQ(run.statuses, (QStringList{U("ただ今、「A－1」印刷中・・・"), U("ただ今、「中央－」印刷中・・・")}));
    EXPECT_EQ(run.state.progress.status, U("印刷終了しました！"));

    run.statuses.clear();
    CardBuffer shown = card(transactionCardSession(), zero);
    run.PRN_MAIN2(shown, 0);
    EXPECT_EQ(run.statuses, QStringList{U("ただ今、「中央－」印刷中・・・")});
    EXPECT_EQ(run.state.progress.status, U("印刷終了しました！"));
}

// The shown-case print counts the pages of all copies together, but the rental dialog starts each copy afresh.
TEST_F(CardPrintFrameTest, ShownCaseCopiesCountTheirPagesByTheDialog) {
    const struct {
        const CardFrameTraits *frame;
        QList<int> counts;
    } frames[] = {{&kT01Frame, {1, 2, 3}}, {&kS05Frame, {1, 1, 1}}};
    for (const auto &f : frames) {
        OnePageRun run(*f.frame);
        run.state.mode = kPrintPrinter;
        run.state.copies = 3;
        CardBuffer shown = card(transactionCardSession(), keys[0]);
        run.PRN_MAIN2(shown, 0);
        EXPECT_EQ(run.pageCounts, f.counts) << f.frame->formName;
        EXPECT_EQ(TakeRecordedPages().size(), 3u);
    }
}

// A PDF run offers to open the file by the dialog's flag (false from load) in the transaction and rental dialogs,
// and always in the two income dialogs; under the question the status line says the printing has ended, for the
// shown case and for the list alike.
TEST_F(CardPrintFrameTest, OpenPdfQuestionByTheDialog) {
    const struct {
        const CardFrameTraits *frame;
        bool asked;
    } frames[] = {{&kT01Frame, false}, {&kS05Frame, false}, {&kS02Frame, true}, {&kS01Frame, true}};
    for (const auto &f : frames) {
        SCOPED_TRACE(f.frame->formName);
        OnePageRun run(*f.frame);
        run.state.mode = kPrintPdf;
        printJob().gszPdfPath = homeFolder() + U("/%1.pdf").arg(QString::fromLatin1(f.frame->formName));
        QStringList statusUnderQuestion;
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            EXPECT_TRUE(call.prompt.contains(U("ＰＤＦファイルを作成しました。"))) << call.prompt.toStdString();
            statusUnderQuestion << run.state.progress.status;
            return int(vbNo);
        });
        CardBuffer shown = card(transactionCardSession(), keys[0]);
        run.PRN_MAIN2(shown, 0);
        EXPECT_TRUE(QFile::exists(printJob().gszPdfPath));
        QFile::remove(printJob().gszPdfPath);
        run.PRN_MAIN(list, 0);
        EXPECT_TRUE(QFile::exists(printJob().gszPdfPath));
        SetMsgBoxHandler(previous);
        EXPECT_EQ(statusUnderQuestion, f.asked ? QStringList(2, U("印刷終了しました！")) : QStringList());
    }
}

TEST_F(CardPrintFrameTest, AMissingDatabaseCountsTheRowButPrintsNothing) {
    OnePageRun run(kT01Frame);
    run.dbExists = false;
    run.state.mode = kPrintPreview;
    run.PRN_MAIN(list, 0);
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(run.state.progress.meterValue, 3);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(CardPrintFrameTest, ShownCaseAndPdf) {
    OnePageRun run(kS05Frame);
    CardBuffer shown = card(rentalCardSession(), {U("R"), 0});
    run.state.mode = kPrintPreview;
    run.PRN_MAIN2(shown, 0);
    EXPECT_EQ(TakeRecordedPages().size(), 1u);
    EXPECT_TRUE(loaded.empty()); // the shown case is not loaded again

    EXPECT_FALSE(run.CreatePDF(QString(), shown, 0));
    EXPECT_TRUE(run.state.askOpenPdf);
    EXPECT_EQ(run.state.mode, kPrintPdf);

    EXPECT_EQ(CasePrintingStatus({U("中央"), 0}), U("ただ今、「中央－」印刷中・・・"));
    GridModel ticks;
    fillList(ticks, {{U("a"), 1}, {U("b"), 2}, {U("c"), 3}, {U("d"), 4}}, {false, false, false, false});
    ticks.SetText(1, 1, U("-1"));
    ticks.SetText(1, 2, U("True"));
    ticks.SetText(1, 3, U("x"));
    EXPECT_EQ(CountPrintListTicks(ticks), 2);
}

TEST_F(CardPrintFrameTest, FailedStepsAreRecordedUnderTheirDrawer) {
    {
        StepScope drawer(U("Qv_SI_T01_P01"));
        StepScope inner(U("PRN_01_5"));
        EXPECT_FALSE(ignoringErrors(U("T_所在"), [] { throw std::runtime_error("boom"); }));
        EXPECT_TRUE(ignoringErrors(U("T_地番"), [] {}));
    }
    CardPageArgs a;
    a.form = U("card.crf");
    a.mode = kPrintPreview;
    std::unique_ptr<ReportPage> page = OpenCardPage(a);
    ASSERT_TRUE(page);
    SetObjText(*page, U("無い名前"), U("x"));
    ShowMarkFor(*page, U("類型"), U("更地")); // no such mark object: nothing, and not a failure
    CloseCardPage(page, kPrintPreview);
    a.form = U("missing.crf");
    EXPECT_FALSE(OpenCardPage(a));
    ASSERT_EQ(skippedSteps().size(), 3u);
    EXPECT_EQ(skippedSteps()[0].scope, U("Qv_SI_T01_P01.PRN_01_5"));
    EXPECT_EQ(skippedSteps()[0].step, U("T_所在"));
    EXPECT_EQ(skippedSteps()[0].reason, U("boom"));
    EXPECT_EQ(skippedSteps()[1].step, U("無い名前"));
    EXPECT_EQ(skippedSteps()[2].step, U("missing.crf"));
    ClearSkippedSteps();
    TakeRecordedPages(nullptr);
}

} // namespace
} // namespace doza::test
