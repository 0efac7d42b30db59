// Printing the adopted cases as case cards: order of slots and card kinds, the one-page layouts, the Tokyo
// style, one PDF per site, the PDF command's questions and messages, and the loading of the cases.
#include <QUrl>
#include <gtest/gtest.h>
#include <tuple>

#include "AdoptedCaseFixture.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "common/AddressText.h"
#include "common/SettingsRecord.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "support/RefusedDocuments.h"

namespace doza::test {
namespace {

class AdoptedCasePrintTest : public AdoptedCaseFixture<> {
protected:
    ReportPrintState st;
    GridModel list;
    std::optional<AdoptedCasePrinter> printer;
    std::vector<FileDialogRequest> browsed;
    std::optional<QString> browseAnswer;
    QStringList explored;

    void SetUp() override {
        AdoptedCaseFixture::SetUp();
        ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
        LOAD_JIREI(list, st.vaSpread1);
        TickCaseRows(list, 0, 1); // A and C
        printer.emplace(st, list);
        SetFileDialogHandler([this](const FileDialogRequest &r) {
            browsed.push_back(r);
            return browseAnswer;
        });
        SetUrlOpener([this](const QUrl &url) {
            explored << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override {
        SetFileDialogHandler({});
        SetUrlOpener({});
        AdoptedCaseFixture::TearDown();
    }
    static TransactionCardOptions allKinds() {
        TransactionCardOptions o;
        o.SSOption1 = o.SSOption3 = o.SSOption4 = o.SSOption2 = o.SSOption6 = 0;
        return o;
    }
    QStringList pageForms(const RecordedJob &job) const {
        QStringList out;
        for (const ReportPage &p : job.pages)
            out << QFileInfo(p.path()).fileName() + " " + p.output.paperName;
        return out;
    }
};

TEST_F(AdoptedCasePrintTest, A4CardsFollowSlotOrderAndKindOrderInOneJob) {
    TransactionCardOptions o = allKinds();
    o.SSCheck13 = 1; // the circle-mark H28 card
    o.SSCheck4 = 1;
    storeCardOptions(o);
    printer->PrintCommand(1);

    const QStringList kinds{"PRN_01_5_M", "PRN_01_3", "PRN_01_4", "PRN_01_2"};
    QStringList expected;
    for (const char *c : {"A T-5", "A -7", "C X-0"})
        for (const QString &k : kinds)
            expected << QString::fromUtf8(c) + " " + k;
    EXPECT_EQ(calls(drawn), expected);
    EXPECT_EQ(drawn.front().bStartDoc, -1);
    for (size_t i = 1; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i].bStartDoc, 0) << i;
    EXPECT_EQ(drawn.front().mode, 1);
    EXPECT_EQ(drawn.front().duplex, 1);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 12u);
    // The ticks stay; the status and meter tell the end.
    EXPECT_EQ(CountTickedCaseRows(list), 2);
    EXPECT_EQ(st.status, "印刷終了しました！");
    EXPECT_EQ(st.meterValue, 2);
    EXPECT_EQ(st.meterMax, 2);
    EXPECT_EQ(reportKey().gszRptKeyLotNo, "C");
    EXPECT_FALSE(st.running);

    // A site whose kinds are all "印刷しない" prints nothing, and the meter still counts it.
    drawn.clear();
    ClearRecordedJobs();
    TransactionCardOptions none;
    none.SSOption1 = none.SSOption2 = 1;
    storeCardOptions(none);
    printer->PrintCommand(0);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(st.meterValue, 2);
}

TEST_F(AdoptedCasePrintTest, OnePageLayoutsPutTheCardAndItsMapOnOneSheet) {
    TickCaseRows(list, 3, 0); // A only: T-5 and -7
    // One sheet needs the map and exactly one card layout: the H23 card on A3.
    TransactionCardOptions o;
    o.SSOption1 = 1;
    o.SSOption3 = 0;
    o.SSOptPaperSize = 2;
    o.imNumber2 = 3;
    storeCardOptions(o);
    printer->PrintCommand(0);

    QStringList expected;
    for (const char *c : {"A T-5", "A -7"})
        expected << QString::fromUtf8(c) + " PRN_01_3 @QvCrd_T1_3_A3T_H30CO.crf"
                 << QString::fromUtf8(c) + " PRN_01_2 @QvCrd_T1_3_A3T_H30CO.crf [QvCrd_T1_3_A3T_H30CO.crf]";
    EXPECT_EQ(calls(drawn), expected);
    EXPECT_EQ(drawn.front().printerKey, "SI_prn_01"); // the report's own printer settings
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(pageForms(recordedJobs()[0]),
              QStringList({"QvCrd_T1_3_A3T_H30CO.crf A3", "QvCrd_T1_3_A3T_H30CO.crf A3"}));

    // The circle-mark H28 card has its own sheet; B4 paper; the record sheet on A4.
    for (const auto &[circle, record, paper, form] : {std::tuple{true, false, 1, "QvCrd_T1_1_A3M_2027REA.crf B4"},
                                                      std::tuple{false, false, 3, "QvCrd_T1_1_A3T_2027COREA.crf A4"},
                                                      std::tuple{false, true, 1, "QvCrd_T1_4_A3T_H23KO.crf B4"}}) {
        drawn.clear();
        ClearRecordedJobs();
        TransactionCardOptions one;
        one.SSCheck13 = circle;
        one.SSOption1 = record ? 1 : 0;
        one.SSOption4 = record ? 0 : 1;
        one.SSOptPaperSize = paper;
        storeCardOptions(one);
        printer->PrintCommand(0);
        ASSERT_EQ(recordedJobs().size(), 1u) << form;
        EXPECT_EQ(pageForms(recordedJobs()[0]).value(0), QString::fromUtf8(form));
        EXPECT_EQ(drawn.size(), 4u) << form;
    }

    // A paper saved with layouts that cannot share a sheet prints A4 pages.
    drawn.clear();
    TransactionCardOptions two;
    two.SSOption3 = 0;
    two.SSOptPaperSize = 2;
    storeCardOptions(two);
    printer->PrintCommand(0);
    EXPECT_EQ(calls(drawn), QStringList({"A T-5 PRN_01_5_M", "A T-5 PRN_01_3", "A T-5 PRN_01_2", "A -7 PRN_01_5_M",
                                         "A -7 PRN_01_3", "A -7 PRN_01_2"}));
}

TEST_F(AdoptedCasePrintTest, TokyoStylePrintsOnlyTheSupplementCardWithTheSiteNumber) {
    gtSettings().SummaryStyleNo = 3;
    TransactionCardOptions o = allKinds();
    o.SSOptPaperSize = 2;
    storeCardOptions(o);
    printer->PrintCommand(1);
    const QString a = LotNumberDisplay("A", 0, 0), c = LotNumberDisplay("C", 0, 0);
    EXPECT_EQ(calls(drawn),
              QStringList({"A T-5 PRN_01_6 [" + a + "]", "A -7 PRN_01_6 [" + a + "]", "C X-0 PRN_01_6 [" + c + "]"}));
}

TEST_F(AdoptedCasePrintTest, WithoutTheCaseDatabaseTheRunSaysSoAndNeverReportsAPdfAsMade) {
    const QString caseDb = JireiDB_Path("T01.MDB");
    ASSERT_TRUE(QFile::remove(caseDb));
    storeCardOptions(allKinds());
    MsgBoxResponder r;
    r.answer(vbOK, "ファイル '" + caseDb + "' が見つかりません。");
    printer->PrintCommand(0);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(st.meterValue, 0);
    EXPECT_NE(st.status, "印刷終了しました！"); // the failure is told, not an end
    EXPECT_EQ(MsgBoxIcon(r.calls().at(0).buttons), vbExclamation);

    // PDF: the same one message, no completion question and no file.
    const QString folder = path("pdf");
    QDir().mkpath(folder);
    browseAnswer = folder;
    r.answer(vbOK, "が見つかりません。");
    printer->PdfCommand(nullptr);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 2u);
    EXPECT_TRUE(QDir(folder).isEmpty());

    // Nothing ticked: printer and preview say nothing at all.
    TickCaseRows(list, 0, 0);
    st.status.clear();
    printer->PrintCommand(1);
    EXPECT_TRUE(st.status.isEmpty());
    EXPECT_EQ(r.calls().size(), 2u); // nothing more said
}

// A printer document, or a site's PDF, that could not be completed leaves the run without its end.
TEST_F(AdoptedCasePrintTest, ADocumentThatCouldNotBeCompletedTellsNoEnd) {
    storeCardOptions(allKinds());
    const QString folder = path("pdf");
    QDir().mkpath(folder);
    browseAnswer = folder;
    for (const int mode : {kPrintPrinter, kPrintPdf}) {
        SCOPED_TRACE(mode);
        st.status.clear();
        RefusedDocuments refused(mode);
        MsgBoxResponder r;
        if (mode == kPrintPdf) {
            r.answer(vbOK, "ＰＤＦファイルを作成できませんでした。"); // each site's file
            r.answer(vbOK, "ＰＤＦファイルを作成できませんでした。");
            printer->PdfCommand(nullptr);
        } else {
            r.answer(vbOK, RefusedDocumentText());
            printer->PrintCommand(mode);
        }
        EXPECT_TRUE(r.allAnswered());
        EXPECT_FALSE(drawn.empty());
        EXPECT_NE(st.status, PrintEndStatus());
        drawn.clear();
    }
}

TEST_F(AdoptedCasePrintTest, PdfCommandAsksTheFolderAndMakesOneFilePerSite) {
    storeCardOptions(allKinds());
    const QString folder = path("pdf");
    QDir().mkpath(folder);
    browseAnswer = folder;
    MsgBoxResponder r;
    r.answer(vbOK, "PDFの作成が完了しました。\r\n\r\n" + folder + "を開きますか？");
    st.pu_iPdfKbn = 1; // one file per site, whatever the report's own PDF choice
    printer->PdfCommand(nullptr);
    EXPECT_EQ(st.pu_iPdfKbn, 0);

    ASSERT_EQ(browsed.size(), 1u);
    EXPECT_EQ(browsed[0].kind, FileDialogRequest::Folder);
    EXPECT_EQ(browsed[0].title, "ﾌｫﾙﾀﾞを選択してください");
    EXPECT_TRUE(browsed[0].startFolder.isEmpty());
    EXPECT_EQ(MsgBoxIcon(r.calls().at(0).buttons), vbInformation);
    EXPECT_EQ(MsgBoxButtons(r.calls().at(0).buttons), vbOKCancel);
    EXPECT_EQ(explored, QStringList{folder});
    EXPECT_EQ(st.giPrntKbn, 2);
    EXPECT_EQ(st.pu_sPdfFolderPath, folder);
    EXPECT_TRUE(QFile::exists(folder + "/8_A.PDF"));
    EXPECT_TRUE(QFile::exists(folder + "/8_C.PDF"));
    // Each site's first card begins a new document, with the page counter back at 0.
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_EQ(drawn[8].site, "C");
    EXPECT_EQ(drawn[8].bStartDoc, -1);
    EXPECT_EQ(drawn[8].pageCount, 0);
    EXPECT_EQ(drawn[8].pdfPath, folder + "/8_C.PDF");
    EXPECT_EQ(drawn[7].pageCount, 7);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(AdoptedCasePrintTest, PdfCommandMessagesAndStops) {
    storeCardOptions(allKinds());
    const QString folder = path("pdf");
    QDir().mkpath(folder);
    MsgBoxResponder r;

    // Nothing ticked: told, and no folder is asked.
    TickCaseRows(list, 0, 0);
    r.answer(vbOK, "印刷したい様式に印をつけて下さい。");
    printer->PdfCommand(nullptr);
    EXPECT_EQ(MsgBoxIcon(r.calls().at(0).buttons), vbExclamation);
    EXPECT_TRUE(browsed.empty());
    TickCaseRows(list, 0, 1);

    // The last folder is offered with the default title; a cancelled browser does nothing.
    WriteIni("FrmOutputPdf_SI_H24", "SavePdfFolder", QString(), folder);
    browseAnswer.reset();
    printer->PdfCommand(nullptr);
    ASSERT_EQ(browsed.size(), 1u);
    EXPECT_EQ(browsed[0].title, "該当のﾌｫﾙﾀﾞを選択して下さい。");
    EXPECT_EQ(browsed[0].startFolder, folder);
    EXPECT_TRUE(drawn.empty());

    // An old file that is open stops the command before anything is printed.
    browseAnswer = folder;
    const QString old = folder + "/8_C.PDF";
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(old, QFile::ReadOwner);
    r.answer(vbOK, old + "が開いています！閉じて再度実行してください。");
    printer->PdfCommand(nullptr);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(r.allAnswered());

    // Cancel on the question leaves the folder closed.
    QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner);
    r.answer(vbCancel, "PDFの作成が完了しました。");
    printer->PdfCommand(nullptr);
    EXPECT_EQ(drawn.size(), 12u);
    EXPECT_TRUE(explored.isEmpty());
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(AdoptedCasePrintTest, CasesAreLoadedFromTheCaseDatabaseAndAMissingOneIsACleanCard) {
    SetCaseCardLoader({});
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, JireiDB_Path("T01.MDB")));
        db.Execute("INSERT INTO 取引宅地１ (管理１, 管理２) VALUES ('T', 5)");
        DB_Close(db);
    }
    int beeps = 0;
    const BeepHandler previous = SetBeepHandler([&] { ++beeps; });
    TickCaseRows(list, 3, 0);
    TransactionCardOptions o;
    o.SSOption2 = 1; // the H28 card only, without ○ marks
    o.SSCheck13 = false;
    storeCardOptions(o);
    MsgBoxResponder r; // a missing case is never asked about
    printer->PrintCommand(0);
    SetBeepHandler(previous);
    EXPECT_EQ(calls(drawn), QStringList({"A T-5 PRN_01_5", "A -7 PRN_01_5"}));
    EXPECT_EQ(beeps, 1); // -7 is not in the database
    EXPECT_EQ(transactionCardSession().cardState, 0);
    EXPECT_TRUE(r.calls().empty());
}

TEST_F(AdoptedCasePrintTest, EachSiteSaysItsNumberAndSetsItsKeyAndFileBeforeItsCards) {
    TransactionCardOptions o;
    o.SSOption2 = 1; // the H28 card only
    storeCardOptions(o);
    st.pu_sPdfFolderPath = path("pdf");
    QStringList said;
    st.repaint = [&] {
        if (said.isEmpty() || said.back() != st.status)
            said << st.status;
    };
    printer->PrintCommand(1);
    const QString a = LotNumberDisplay("A", 0, 0), c = LotNumberDisplay("C", 0, 0);
    EXPECT_EQ(said, QStringList({"ただ今、「" + a + "」印刷中・・・", "ただ今、「" + c + "」印刷中・・・",
                                 "印刷終了しました！"}));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].site, "A");
    EXPECT_EQ(drawn[2].site, "C");
    EXPECT_EQ(drawn[2].pdfPath, Get_JireiPdfName(list, 3, st.pu_sPdfFolderPath));
    EXPECT_NE(drawn[0].pdfPath, drawn[2].pdfPath);
}

} // namespace
} // namespace doza::test
