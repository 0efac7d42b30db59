// Which layouts of a transaction case print by the options, on which page and sheet, and the dialog's runs over
// them. The drawers are replaced by ones that note their call and open a page when they are given none.
#include "reports/cards/t01/T01CardDispatch.h"
#include "cases/TransactionCard.h"
#include "common/SettingsRecord.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/t01/T01CardPrinter.h"
#include "reports/cards/t01/T01StubDrawers.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "support/ReportFormFiles.h"

namespace doza::test {
namespace t01_card_dispatch_test {

const char *const kSheets[] = {"QvCrd_T1_1_A3M_2027REA.crf", "QvCrd_T1_1_A3T_2027COREA.crf", "QvCrd_T1_3_A3T_H30CO.crf",
                               "QvCrd_T1_4_A3T_H23KO.crf"};

struct DrawnCall {
    QString drawer;
    QString onSheet; // the form of the page it was given, or ""
    QString text;
    bool bStartDoc;
    QString printerKey;
};

class T01CardDispatchTest : public CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        for (const char *sheet : kSheets)
            WriteReportForm(U(sheet), "DOZA-REPORT-FORM 2\npage paper=A3 orientation=2\nEND\n");
        InstallStubT01Drawers([this](const QString &name, const T01CardCall &call) {
            calls.push_back({name, call.crfrm ? QFileInfo(call.crfrm->path()).fileName() : QString(), call.text,
                             call.bStartDoc, call.printerKey});
        });
    }
    void TearDown() override {
        RemoveStubT01Drawers();
        if (printJob().jobOpen)
            EndPrintJob(kPrintPreview, false);
        CardPrintFixture::TearDown();
    }
    QStringList drawn() const {
        QStringList out;
        for (const DrawnCall &c : calls)
            out << (c.onSheet.isEmpty() ? c.drawer : c.drawer + u'@' + c.onSheet + u'|' + c.text);
        return out;
    }

    std::vector<DrawnCall> calls;
};

TEST_F(T01CardDispatchTest, LayoutTableByOptions) {
    struct Row {
        int style, card28, card23, sheet, map, paper;
        bool circle;
        QStringList expected;
    };
    const QString s3 = U("QvCrd_T1_3_A3T_H30CO.crf");
    const Row rows[] = {
        {6, 0, 1, 1, 0, 0, true, {U("PRN_01_5_M"), U("PRN_01_2")}},
        {0, 0, 0, 0, 0, 0, false, {U("PRN_01_5"), U("PRN_01_3"), U("PRN_01_4"), U("PRN_01_2")}},
        {6, 1, 1, 1, 1, 0, true, {}},
        {6,
         0,
         1,
         1,
         0,
         1,
         true,
         {U("PRN_01_5_M@QvCrd_T1_1_A3M_2027REA.crf|"), U("PRN_01_2@QvCrd_T1_1_A3M_2027REA.crf|")}},
        {6,
         0,
         1,
         1,
         0,
         3,
         false,
         {U("PRN_01_5@QvCrd_T1_1_A3T_2027COREA.crf|"), U("PRN_01_2@QvCrd_T1_1_A3T_2027COREA.crf|")}},
        {6, 1, 0, 1, 0, 2, true, {U("PRN_01_3@") + s3 + u'|', U("PRN_01_2@") + s3 + u'|' + s3}},
        {6, 1, 1, 0, 0, 1, true, {U("PRN_01_4@QvCrd_T1_4_A3T_H23KO.crf|"), U("PRN_01_2@QvCrd_T1_4_A3T_H23KO.crf|")}},
        // Style variant 3 prints its own card alone, whatever else is chosen.
        {3, 0, 0, 0, 0, 1, true, {U("PRN_01_6")}},
    };
    const CardBuffer c = card(transactionCardSession(), {U("東"), 1});
    for (const Row &r : rows) {
        calls.clear();
        TransactionCardOptions o;
        o.SSOption1 = r.card28;
        o.SSOption3 = r.card23;
        o.SSOption4 = r.sheet;
        o.SSOption2 = r.map;
        o.SSOptPaperSize = r.paper;
        o.SSCheck13 = r.circle;
        T01LayoutContext context;
        context.mode = kPrintPreview;
        context.styleVariant = r.style;
        context.siteNumber = U("中央-1");
        bool start = true;
        PrintT01Layouts(o, c, 0, start, context);
        EXPECT_EQ(drawn(), r.expected) << r.style << r.card28 << r.card23 << r.sheet << r.map << r.paper;
        EXPECT_EQ(start, r.expected.isEmpty());
        if (r.style == 3) {
            EXPECT_EQ(calls[0].text, U("中央-1"));
        }
        if (printJob().jobOpen)
            EndPrintJob(kPrintPreview, false);
    }
    ExpectNoSkippedSteps();
}

TEST_F(T01CardDispatchTest, OneSheetOpensWithItsPaperAndBeginsTheJobOnce) {
    TransactionCardOptions o;
    o.SSOptPaperSize = 1;
    T01LayoutContext context;
    context.mode = kPrintPreview;
    context.printerKey = U("FrmPrint_SI_H24");
    bool start = true;
    const CardBuffer c = card(transactionCardSession(), {U("東"), 1});
    PrintT01Layouts(o, c, 0, start, context);
    PrintT01Layouts(o, c, 0, start, context);
    EndPrintJob(kPrintPreview, false, 1);
    ASSERT_EQ(recordedJobs().size(), 1u);
    const std::vector<ReportPage> &pages = recordedJobs()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].output.paperName, U("B4"));
    EXPECT_EQ(pageForms(pages), (QStringList{U("QvCrd_T1_1_A3M_2027REA.crf"), U("QvCrd_T1_1_A3M_2027REA.crf")}));
    // Both drawers drew on the sheet with the caller's printer key; the second case no longer begins a job.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[0].bStartDoc);
    EXPECT_FALSE(calls[2].bStartDoc);
    EXPECT_EQ(calls[1].printerKey, U("FrmPrint_SI_H24"));
}

TEST_F(T01CardDispatchTest, DialogRunsPrintEachTickedCaseInOneJob) {
    const std::vector<CaseKey> keys{{U("A"), 1}, {U("B"), 0}, {U("C"), 3}};
    for (const CaseKey &k : keys)
        addCase(transactionCardSession(), k, card(transactionCardSession(), k));
    GridModel list;
    fillList(list, keys, {true, false, true});
    T01CardPrinter printer;
    printer.options.SSOption2 = 1; // the card alone
    printer.state.mode = kPrintPrinter;
    printer.state.copies = 2;
    printer.PRN_MAIN(list, 0);
    ASSERT_EQ(recordedJobs().size(), 1u);
    QStringList printed;
    for (const ReportPage &p : recordedJobs()[0].pages)
        printed << FieldText(p, U("管理"));
    EXPECT_EQ(printed, (QStringList{U("PRN_01_5_M:A"), U("PRN_01_5_M:C"), U("PRN_01_5_M:A"), U("PRN_01_5_M:C")}));
    EXPECT_EQ(calls[0].printerKey, U("Qv_SI_T01_P01"));
    EXPECT_EQ(CountPrintListTicks(list), 2); // the transaction dialog keeps its ticks

    // CreatePDF: the shown case into one file, no question asked.
    ClearRecordedJobs();
    const QString file = path(U("card.pdf"));
    CardBuffer &shown = transactionCardSession().card;
    shown = card(transactionCardSession(), {U("東"), 0});
    EXPECT_FALSE(printer.CreatePDF(QString(), shown));
    EXPECT_TRUE(printer.CreatePDF(file, shown));
    EXPECT_TRUE(printer.state.askOpenPdf);
    EXPECT_EQ(printer.state.progress.status, U("印刷終了しました！"));
    EXPECT_TRUE(QFileInfo::exists(file));
    ExpectNoSkippedSteps();
}

TEST_F(T01CardDispatchTest, HyokaPrnReloadsUnderTheOtherPrefix) {
    TransactionCardOptions report;
    report.SSCheck13 = false;
    SaveTransactionCardOptions(report, true);
    T01CardPrinter printer;
    EXPECT_EQ(printer.GetHyokaKey(), QString());
    EXPECT_TRUE(printer.options.SSCheck13);
    printer.SetHyokaPrn(true);
    EXPECT_EQ(printer.GetHyokaKey(), U("HYOKA_"));
    EXPECT_FALSE(printer.options.SSCheck13);
    printer.options.SSCheck13 = true;
    printer.SetHyokaPrn(true); // the same value changes nothing
    EXPECT_TRUE(printer.options.SSCheck13);
}

} // namespace t01_card_dispatch_test
} // namespace doza::test
