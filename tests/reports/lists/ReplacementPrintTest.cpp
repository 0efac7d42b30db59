/*
 * Checks how ticked rows of the replacement list become calls to drawers, and what the user sees
 * meanwhile. Most tests put stub drawers in place that log each call as a short string, so the
 * order, page, mode and work list contents can be compared as text. Two tests go back to the real
 * drawers to look at recorded pages or at a PDF file. The drawers are global: SetUp keeps the
 * previous set and TearDown restores it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/lists/ReplacementFixture.h"
#include "reports/lists/ReplacementList.h"
#include "reports/lists/ReplacementPrint.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "support/RefusedDocuments.h"

namespace doza::test {
namespace replacement_print_test {

using namespace replacement;

// Five lots in the replacement list: lot i is "L" + i with 番号１ i, page 10 + i.
class ReplacementPrintTest : public ReplacementFixture {
protected:
    void SetUp() override {
        ReplacementFixture::SetUp();
        SetUpReplacementList(list);
        SetUpReplacementList(work);
        for (int i = 1; i <= 5; ++i) {
            list.SetMaxRows(i);
            // The trailing blank is input for the trimming test. Row 2 thus holds "L2 ", number 2,
            // 略2 and page 12.
            list.SetText(kColLotNo, i, U("L%1 ").arg(i));
            list.SetText(kColNo1, i, QString::number(i));
            list.SetText(kColRyaku, i, U("略%1").arg(i));
            list.SetText(kColPage, i, QString::number(10 + i));
            list.SetText(kColPointKind, i, U("公示"));
        }
        // Keeps the status shown at each repaint, since progress itself holds just the latest one.
        progress.repaint = [this] { statuses << progress.status; };
        ReplacementDrawers d;
        // Logs kind, lot, page and mode: "1:L1:11:0" is lot L1 with page 11 in mode 0. A lot
        // without a page number shows a dash.
        d.pointCorrection = [this](const ReplacementOptions &o, const ReplacementLot &l, int mode) {
            calls << U("1:%1:%2:%3").arg(l.lotNumber).arg(l.page ? QString::number(*l.page) : U("-")).arg(mode);
            lots.push_back(l);
            EXPECT_EQ(o.kind, 1);
        };
        // Shared by kinds 2 and 3, so the kind is taken from the options and logged.
        d.pointReport = [this](const ReplacementOptions &o, const ReplacementLot &l, int) {
            calls << U("%1:%2").arg(o.kind).arg(l.lotNumber);
            lots.push_back(l);
        };
        d.ministry = [this](const ReplacementOptions &o, const QString &text, int) { listCall(o, text); };
        d.correctionRate = [this](const ReplacementOptions &o, int code, int) { listCall(o, QString::number(code)); };
        // The stubs capture this, so they must be taken out again before the fixture is gone.
        previous = SetReplacementDrawers(d);
    }
    void TearDown() override {
        SetReplacementDrawers(previous);
        ReplacementFixture::TearDown();
    }
    // Copies the work list into text at the time of the call, because the next print fills the
    // same grid again. With rows 2 and 4 ticked the rows read "L2 12;L4 14;"; the blank belongs to
    // the lot number, which the list keeps untrimmed.
    void listCall(const ReplacementOptions &o, const QString &what) {
        QString rows;
        if (o.workList)
            for (int r = 1; r <= o.workList->MaxRows(); ++r)
                rows += o.workList->GetText(kColLotNo, r) + o.workList->GetText(kColPage, r) + U(";");
        calls << U("%1:%2:%3").arg(o.kind).arg(what, rows);
    }
    void tick(std::initializer_list<int> rows) {
        for (int r : rows)
            list.SetText(kColTick, r, U("1"));
    }
    void print(int kind, bool pageNumbers = true, int mode = kPrintPreview) {
        ReplacementOptions o;
        o.kind = kind;
        o.pageNumbers = pageNumbers;
        PrintReplacementForms(list, work, o, mode, progress);
    }

    GridModel list, work;
    SitePrintProgress progress;
    QStringList calls, statuses;
    std::vector<ReplacementLot> lots;
    ReplacementDrawers previous;
};

TEST_F(ReplacementPrintTest, NothingTickedAsksForATickAndBeginsNoJob) {
    MsgBoxResponder boxes;
    std::vector<size_t> beeps; // the boxes shown when the beep sounds
    // Each beep stores how many boxes had been shown by then. The expected {0} therefore says two
    // things: there was one beep, and it came before the box.
    const BeepHandler before = SetBeepHandler([&] { beeps.push_back(boxes.calls().size()); });
    boxes.answer(vbOK, U("印刷したい様式に印をつけて下さい。"));
    print(2);
    // Put back before the checks, since the handler refers to variables of this test.
    SetBeepHandler(before);
    EXPECT_EQ(beeps, std::vector<size_t>{0});
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_TRUE(recordedJobs().empty());
}

TEST_F(ReplacementPrintTest, ListKindsGetExactlyTheTickedLotsInTheWorkList) {
    work.SetMaxRows(7); // a longer work list of an earlier run
    tick({2, 4});
    // Kinds 4, 5, 9 and 10 go to the ministry drawer with a text, kinds 6, 7, 8 and 11 to the
    // correction-rate drawer with the codes 1 to 4.
    struct Case {
        int kind;
        const char *call;
    } cases[] = {
        {4, "4:公示1月:"}, {5, "5:調査1月:"}, {9, "9:公示7月:"}, {10, "10:調査7月:"},
        {6, "6:1:"},       {7, "7:2:"},       {8, "8:3:"},       {11, "11:4:"},
    };
    for (const Case &c : cases) {
        calls.clear();
        print(c.kind);
        EXPECT_EQ(calls, QStringList{U(c.call) + U("L2 12;L4 14;")}) << c.kind;
        // The seven rows set above must be gone, on the first kind as well as after a run that
        // left two. Work row 2 is list row 4, hence 略4.
        EXPECT_EQ(work.MaxRows(), 2);
        EXPECT_EQ(work.GetText(kColRyaku, 2), U("略4"));
        EXPECT_EQ(work.GetText(kColPointKind, 1), U("公示"));
    }
    EXPECT_EQ(progress.status, U("印刷終了しました！"));
    EXPECT_EQ(progress.meterValue, 0);
}

TEST_F(ReplacementPrintTest, PerLotKindsCallTheirDrawerForEachTickedRow) {
    tick({1, 3});
    print(1, true, kPrintPrinter);
    EXPECT_EQ(calls, (QStringList{U("1:L1:11:0"), U("1:L3:13:0")})) << "right-trimmed, with page numbers";
    // The same status can be repainted several times, so repeats are dropped before comparing.
    statuses.removeDuplicates();
    // The lot is written as number, 番号１ and a dash: L1 with 1 becomes "L11－".
    EXPECT_EQ(statuses.filter(U("ただ今、")), (QStringList{U("ただ今、「L11－ 【差し替え様式】 」印刷中・・・"),
                                                           U("ただ今、「L33－ 【差し替え様式】 」印刷中・・・")}));
    ASSERT_EQ(lots.size(), 2u);
    EXPECT_EQ(lots[1].number1, 3);
    EXPECT_EQ(lots[1].ryaku, U("略3"));
    // SetUp puts no municipality into the list rows, so the number and name must come from
    // elsewhere than the row.
    EXPECT_EQ(lots[1].shikuNo, 7);
    EXPECT_EQ(lots[1].cityName, U("東町"));

    calls.clear();
    lots.clear();
    statuses.clear();
    list.SetText(kColLotNo, 3, U("宅地"));
    // An empty 番号１ leaves just the dash after the lot number: "宅地－".
    list.SetText(kColNo1, 3, U(""));
    // The page column still holds 11 and 13, yet with page numbers off the drawer must receive no
    // page.
    print(3, false);
    EXPECT_EQ(calls, (QStringList{U("3:L1"), U("3:宅地")}));
    for (const ReplacementLot &l : lots)
        EXPECT_FALSE(l.page) << "page numbers off";
    EXPECT_TRUE(statuses.contains(U("ただ今、「宅地－ 【評価書様式(提出先入)1ﾎﾟｲﾝﾄ毎】 」印刷中・・・")));
    EXPECT_EQ(progress.status, U("印刷終了しました！"));
}

// The screen is repainted after each lot with the meter moved on; a list kind keeps the meter at 0.
TEST_F(ReplacementPrintTest, EachLotIsFollowedByARepaintWithTheMeterMovedOn) {
    tick({1, 3});
    // Repaints now go into the same log as the drawer calls, so the list shows how the two
    // alternate.
    progress.repaint = [this] { calls << U("paint %1/%2").arg(progress.meterValue).arg(progress.meterMax); };
    print(1);
    // Repeated repaints at one meter position collapse to the first, which keeps the order of
    // events.
    calls.removeDuplicates();
    EXPECT_EQ(calls, (QStringList{U("paint 0/2"), U("1:L1:11:1"), U("paint 1/2"), U("1:L3:13:1"), U("paint 2/2")}));
    calls.clear();
    print(6);
    calls.removeDuplicates();
    // The list is drawn in one call for both lots, so there is no step per lot to show.
    EXPECT_EQ(calls, (QStringList{U("paint 0/2"), U("6:1:L1 11;L3 13;")}));
}

// A drawer whose form is missing skips its lot; the job is ended all the same with the pages drawn.
TEST_F(ReplacementPrintTest, AMissingFormSkipsTheLotAndTheJobIsEnded) {
    // An empty set brings the real drawers back. TearDown still restores the set saved by SetUp.
    SetReplacementDrawers({});
    point(lot("L1", 1), "公", U("東町"), 3, 0, 123000, 100, 100);
    point(lot("L3", 3), "基", U("東町"), 4, 0, 50000, 100, 100);
    tick({1, 3});
    // The official lot L1 does not need this form and the benchmark lot L3 does, so one of the two
    // pages remains.
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_OPT_05_02.crf"))));
    print(1);
    ASSERT_EQ(recordedJobs().size(), 1u);
    ASSERT_EQ(recordedJobs()[0].pages.size(), 1u) << "the benchmark lot's form 2 is missing";
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_EQ(progress.status, U("印刷終了しました！"));
}

TEST_F(ReplacementPrintTest, ADocumentThePrinterRefusesTellsNoEnd) {
    tick({1, 3});
    // Both ways of drawing are tried, because each has to hold back the end message when the
    // document is refused.
    for (const int kind : {1, 6}) { // a form per lot, a list
        SCOPED_TRACE(kind);
        statuses.clear();
        // Made anew for each kind, like the box responder, so the second round depends on nothing
        // from the first.
        RefusedDocuments refused;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, RefusedDocumentText());
        print(kind, true, kPrintPrinter);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(statuses.contains(PrintEndStatus())) << statuses.join('|').toStdString();
        EXPECT_NE(progress.status, PrintEndStatus());
    }
}

// The real drawer of kinds 2 and 3 written to a PDF file: the lot's point is on the page.
TEST_F(ReplacementPrintTest, PdfOfTheOneLotPage) {
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    SetReplacementDrawers({});
    // An empty factory for the PDF mode takes the recorder out; otherwise the pages would be kept
    // in memory and no file written.
    SetPageSinkFactory(kPrintPdf, {});
    point(lot("L2", 2), "公", U("東町"), 3, 0, 123000, 100, 100);
    tick({2});
    const QString pdf = homeFolder() + U("/差替.pdf");
    printJob().gszPdfPath = pdf;
    MsgBoxResponder boxes;
    // The box that follows the finished file must be answered, or the run would meet an unexpected
    // message.
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
    print(3, true, kPrintPdf);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(U("pdftotext"), {pdf, U("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // Text taken from a PDF may have blanks between its parts, so they are all removed. The
    // expected texts are written without blanks too, as in "№12".
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).remove(u' ');
    EXPECT_TRUE(out.contains(U("123,000"))) << out.toStdString();
    EXPECT_TRUE(out.contains(U("№12")));
    EXPECT_TRUE(out.contains(U("規準とした公示価格（時点修正有り）")));
}

} // namespace replacement_print_test
} // namespace doza::test
