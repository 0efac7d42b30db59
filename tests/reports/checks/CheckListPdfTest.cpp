// Lists 1 to 3 built by the check-list printer and written into one PDF file.
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "reports/checks/ClsPrint.h"
#include "reports/output/PrintJob.h"
#include "support/RecordedPages.h"

#include "reports/checks/CheckListRows.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

// The print job is state shared beyond a single test, so this fixture clears it after each run;
// otherwise the PDF path set below would still be there for the next test that prints.
class CheckListPdfTest : public CheckListRows {
protected:
    void TearDown() override {
        ResetPrintJob();
        CheckListRows::TearDown();
    }
};

TEST_F(CheckListPdfTest, TheThreeListsFollowEachOtherInOnePdf) {
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // A and B use case K with differing standardizations and compare it with point P and benchmark point Q.
    std::vector<Row> sales, points;
    // These values come back in the PDF text: 115 is printed as the ratio 1.15 on the second page,
    // and the differing 95 and 97 make K a listed case on the first, where 97.0 is looked for.
    const double index[] = {90, 115};
    const double hyojun[] = {95, 97};
    for (int i = 0; i < 2; ++i) {
        const LotKey key = lot(i ? U("B") : U("A"));
        sales.push_back(
            {key, {{U("管理1"), U("K")}, {U("番号1"), 7}, {U("地域格差1"), index[i]}, {U("標準補正1"), hyojun[i]}}});
        points.push_back({key, {{U("公番号"), U("P")}, {U("公番号１"), 1}, {U("基番号"), U("Q")}, {U("基番号１"), 2}}});
    }
    addTree({lot("A"), lot("B")});
    addRows(U("SI_05.MDB"), CreateDb_SI_05, sales);
    addRows(U("SI_08.MDB"), CreateDb_SI_08, points);

    StopRecordingPages(); // the real PDF output, whatever an earlier test recorded
    ClsPrint printer;
    GridModel scratch;
    // The five flags stand for lists 0 to 4, so only 1, 2 and 3 are built, one page each.
    printer.CreateCrForm({false, true, true, true, false}, QString(), DefaultReviewOptions(), scratch, {});
    ASSERT_EQ(printer.GetAllPage(), 3);
    // Page numbers start at 1 here, and the paper direction is kept per page because the lists in
    // one job differ in it.
    EXPECT_EQ(printer.GetPaperDirect(1), 1);
    EXPECT_EQ(printer.GetPaperDirect(2), 2);

    const QString pdf = path(U("審査.pdf"));
    printJob().gszPdfPath = pdf;
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
    ASSERT_TRUE(printer.PrintAll(true));
    printer.DestroyCrForm();
    QProcess p;
    // The last argument sends the text to standard output, and -layout keeps the columns in place.
    p.start(U("pdftotext"), {U("-layout"), pdf, U("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // pdftotext ends each page with a form feed, so the split leaves an empty tail, which is
    // dropped. The size check below must stay fatal, as the pages are then read by index.
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(U("同一事例の標準化補正等審査"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(U("97.0"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(U("(代表標準地又は標準地)"))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(U("公示地："))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(U("1.15"))) << pages[1].toStdString();
    EXPECT_TRUE(pages[2].contains(U("(指定基準地)"))) << pages[2].toStdString();
    EXPECT_TRUE(pages[2].contains(U("基準地："))) << pages[2].toStdString();
}

} // namespace doza::test
