/*
 * Exercises the frame that the check lists share: the parent and child lot test, the page head,
 * the temporary work database, and the printer object that prints, previews or writes a PDF. The
 * printing tests mostly put a stub in place of a list's builder, let CreateCrForm gather pages
 * from the flagged lists, and then read the output back from the page recorder that the fixture
 * switched on. Builders, settings and the print job are global state, so what a test sets there
 * outlives its own objects.
 */
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/PrinterSettings.h"
#include "platform/print/Printer.h"
#include "reports/checks/CheckListFixture.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "support/RecordedPages.h"
#include "support/ReportFormFiles.h"

namespace doza::test {
namespace {

class CheckListFrameTest : public CheckListFixture {
protected:
    void TearDown() override {
        // The builders are kept outside the fixture object, so a stub left in place would still be
        // there for the next test. Clearing every flag saves each test from tracking which ones it
        // replaced.
        for (int flag = 0; flag < kReviewListCount; ++flag)
            SetReviewListBuilder(flag, {});
        CheckListFixture::TearDown();
    }
    // List `flag` gets pages of the forms given, each with its flag in "SikuNo".
    void installPages(int flag, QStringList forms) {
        // Captured by value because the builder runs later, inside CreateCrForm, when the
        // arguments of installPages are gone.
        SetReviewListBuilder(flag, [flag, forms](ReviewListRun &run) {
            for (const QString &form : forms) {
                // A fresh page set for each form: its last page is the one just made, and it is
                // copied into the run before the set goes out of scope.
                CheckPages one;
                CheckPageHeader head;
                head.SikuNo = QString::number(flag);
                one.NewCheckPage(form, head);
                run.pages.push_back(one.pages().back());
            }
            return true;
        });
    }
    // The result of the lot test for one key, with the lot database opened anew for each call.
    // EXPECT is used because ASSERT cannot return from a function that has a value to give back.
    int oyako(const LotKey &key) {
        Database db;
        EXPECT_TRUE(DB_Open(db, LotFilePath("SI_04.MDB")));
        const int r = OyaKo_Check(db, key);
        DB_Close(db);
        return r;
    }
};

TEST_F(CheckListFrameTest, ParentLotsTakePartAndChildLotsOnlyUnderTheGroupValuationStyles) {
    AddLot(lot("P"));
    AddLot(lot("P", 1), lot("P"));
    // A child counts only when both conditions hold: group 1 with style 3 or 6. Style 5 fails with
    // group 1, and styles 3 and 6 fail with group 0. A parent gives 1 and an unknown lot 0 in
    // every combination.
    const struct {
        int group, style;
        int parent, child, missing;
    } cases[] = {{0, 6, 1, 0, 0}, {1, 3, 1, 1, 0}, {1, 6, 1, 1, 0}, {1, 5, 1, 0, 0}, {0, 3, 1, 0, 0}};
    for (const auto &c : cases) {
        gtSettings().GroupEvaluation = qint16(c.group);
        gtSettings().SummaryStyleNo = qint16(c.style);
        EXPECT_EQ(oyako(lot("P")), c.parent) << c.group << "/" << c.style;
        EXPECT_EQ(oyako(lot("P", 1)), c.child) << c.group << "/" << c.style;
        EXPECT_EQ(oyako(lot("X")), c.missing) << c.group << "/" << c.style;
    }
}

TEST_F(CheckListFrameTest, PageHeadCarriesTheTitleRecordAndThePrintDate) {
    CheckPageHeader head;
    head.KenName = "東京都";
    LoadCheckTitleHeader(head); // no SI_01 yet: nothing changes
    EXPECT_EQ(head.SikuNo, "");
    AddTitle(13101, "千代田区", 5, "山田太郎");
    LoadCheckTitleHeader(head);
    EXPECT_EQ(head.SikuNo, "13101");
    EXPECT_EQ(head.SikuName, "千代田区");
    EXPECT_EQ(head.HyokainNo, "5");
    EXPECT_EQ(head.HyokainName, "山田太郎");
    // The title record leaves this one alone: the value set by hand before loading is still there.
    EXPECT_EQ(head.KenName, "東京都");

    CheckPages pages;
    ASSERT_TRUE(pages.NewCheckPage("SI_Chk_0.crf", head));
    const ReportPage &page = pages.pages().back();
    EXPECT_EQ(FieldText(page, "SikuNo"), "13101");
    EXPECT_EQ(FieldText(page, "HyokainName"), "山田太郎");
    EXPECT_EQ(FieldText(page, "KenName"), "東京都");
    // The clock decides the value, so only its format is checked.
    EXPECT_TRUE(QDateTime::fromString(FieldText(page, "印刷日付"), "yyyy/MM/dd HH:mm:ss").isValid());
    EXPECT_TRUE(page.unknownNames().isEmpty());
    pages.DropLastPage();
    EXPECT_TRUE(pages.pages().empty());
    EXPECT_FALSE(pages.AddCheckPage("SI_Chk_9.crf"));
}

TEST_F(CheckListFrameTest, WorkDatabaseIsMadeAnewAndTheFolderEmptiedAfter) {
    const QString folder = CheckWorkFolder();
    // Guards the rest of the test: the folder must lie under the TMPDIR that the fixture
    // redirected, not in the machine's real one.
    EXPECT_TRUE(folder.startsWith(path("tmp"))) << folder.toStdString();
    {
        CheckWorkDb work;
        ASSERT_TRUE(work.prepare());
        work.db().Execute("CREATE TABLE T_WORK (F_CODE INTEGER)");
        EXPECT_TRUE(QFile::exists(work.path()));
    }
    // Checked after the block because the folder is emptied when the work object goes out of
    // scope.
    EXPECT_TRUE(workFolderLeftEmpty());

    // What an earlier run left behind goes before the file is made.
    for (const char *name : {"Work.MDB", "T_WORK.txt"}) {
        // Neither file is a usable database, so prepare() can only succeed by replacing Work.MDB,
        // not by opening it.
        QFile f(QDir(CheckWorkFolder()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over");
    }
    MsgBoxResponder boxes;
    {
        CheckWorkDb work;
        ASSERT_TRUE(work.prepare());
        EXPECT_TRUE(work.db().IsOpen());
        EXPECT_EQ(QDir(CheckWorkFolder()).entryList(QDir::Files), QStringList{"Work.MDB"});
    }
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(workFolderLeftEmpty());
}

TEST_F(CheckListFrameTest, PagesKeepListOrderAndEachPrintsOnItsFormsPaper) {
    // A landscape B4 form with the page head's fields, so that one run mixes two papers.
    QByteArray form = "DOZA-REPORT-FORM 2\npage paper=B4 orientation=2\nlayer name=\"レイヤ1\"\n";
    for (const char *name :
         {"印刷日付", "KenNo", "KenName", "BunkaNo", "BunkaName", "HyokainNo", "HyokainName", "SikuNo", "SikuName"})
        form += QByteArray("field name=\"") + name + "\" x=0 y=0 w=1000 h=500\n";
    WriteReportForm("SI_Chk_1.crf", form + "END\n");
    // Installed in the order 4, 1 on purpose: the pages must still come out as 1, 1, 4.
    installPages(4, {"SI_Chk_0.crf"});
    installPages(1, {"SI_Chk_1.crf", "SI_Chk_0.crf"});
    ClsPrint printer;
    printer.PaperSize = "A3"; // kept only
    GridModel scratch;
    EXPECT_TRUE(printer.CreateCrForm({false, true, false, false, true}, QString(), ReviewOptions{}, scratch, {}));
    ASSERT_EQ(printer.GetAllPage(), 3);
    EXPECT_EQ(printer.GetPaperDirect(1), 2);
    EXPECT_EQ(printer.GetPaperDirect(2), 1);
    // There is no page 9; the answer is then 1, as for an upright page.
    EXPECT_EQ(printer.GetPaperDirect(9), 1);

    MsgBoxResponder boxes;
    EXPECT_TRUE(printer.PrintAll(false));
    const std::vector<ReportPage> printed = TakeRecordedPages();
    ASSERT_EQ(printed.size(), 3u);
    const char *owners[] = {"1", "1", "4"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(FieldText(printed[i], "SikuNo"), owners[i]) << i;
    EXPECT_EQ(printed[0].output.paperCode, kPaperB4);
    EXPECT_EQ(printed[0].output.orientation, 2);
    EXPECT_EQ(printed[1].output.paperCode, kPaperA4);
    EXPECT_EQ(printed[1].output.orientation, 1);
    EXPECT_EQ(printed[0].output.originX, 0);
    EXPECT_EQ(printed[0].output.scale, 100);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CheckListFrameTest, PreviewDrawsFromFiveMillimetresOutsideMovedByTheStartOffsets) {
    installPages(0, {"SI_Chk_0.crf"});
    // The origin is (offset − 5) × 100, in hundredths of a millimetre: 7.5 gives 250 and 2 gives
    // −300.
    const struct { double x, y, originX, originY; } cases[] = {{0, 0, -500, -500}, {5, 5, 0, 0}, {7.5, 2, 250, -300}};
    for (const auto &c : cases) {
        ClsPrint printer;
        printer.PaperStartX = c.x;
        printer.PaperStartY = c.y;
        GridModel scratch;
        printer.CreateCrForm({true, false, false, false, false}, QString(), ReviewOptions{}, scratch, {});
        EXPECT_TRUE(printer.PreviewAll());
        const std::vector<ReportPage> shown = TakeRecordedPages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].output.originX, c.originX) << c.x;
        EXPECT_EQ(shown[0].output.originY, c.originY) << c.y;
    }
}

TEST_F(CheckListFrameTest, NothingBuiltStartsNoDocumentAndThePdfRunSaysSo) {
    ClsPrint printer;
    GridModel scratch;
    printer.CreateCrForm({true, true, true, true, true}, QString(), ReviewOptions{}, scratch, {}); // empty work file
    EXPECT_EQ(printer.GetAllPage(), 0);
    MsgBoxResponder boxes;
    EXPECT_TRUE(printer.PreviewAll());
    EXPECT_TRUE(printer.PrintAll(false));
    EXPECT_TRUE(boxes.calls().empty());
    // Registered only now, after the preview and the paper run have been shown to stay silent, so
    // the box at index 0 belongs to the PDF run.
    boxes.answer(vbOK, "ＰＤＦファイルを作成するデータは、ありませんでした。");
    EXPECT_TRUE(printer.PrintAll(true));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbInformation);
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_TRUE(workFolderLeftEmpty());
}

TEST_F(CheckListFrameTest, OnePageAloneOnTheDefaultPrinterAndDrawnOntoAPainter) {
    installPages(0, {"SI_Chk_0.crf", "SI_Chk_0.crf"});
    ClsPrint printer;
    GridModel scratch;
    printer.CreateCrForm({true, false, false, false, false}, QString(), ReviewOptions{}, scratch, {});
    printerSettings().gszOutPrinterName = "選んだプリンタ";
    EXPECT_TRUE(printer.PrintSingle(2));
    // Page numbers start at 1, so 3 is past the end of two pages; it adds no job to the one
    // recorded for page 2.
    EXPECT_FALSE(printer.PrintSingle(3));
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 1u);
    EXPECT_EQ(printerSettings().gszOutPrinterName, "選んだプリンタ");

    QPdfWriter pdf(path("one.pdf"));
    QPainter painter(&pdf);
    printer.DrawPicture(1, painter);
    // Ending the painter completes the PDF, so the size may only be read after this.
    painter.end();
    QFile f(path("one.pdf"));
    EXPECT_GT(f.size(), 1000);
}

TEST_F(CheckListFrameTest, APdfFileThatCannotBeWrittenEndsThePrintWithFalseAndSaysSo) {
    installPages(0, {"SI_Chk_0.crf"});
    ClsPrint printer;
    GridModel scratch;
    printer.CreateCrForm({true, false, false, false, false}, QString(), ReviewOptions{}, scratch, {});
    ASSERT_EQ(printer.GetAllPage(), 1);
    // Must follow the build and precede PrintAll, which would otherwise be recorded instead of
    // written. TearDown stops the recording a second time.
    StopRecordingPages(); // the real PDF output
    // A plain file takes the folder's name, so the path below it cannot be created whatever rights
    // the user has.
    writeFile("blocked", "a file where the folder should be");
    printJob().gszPdfPath = path("blocked/審査.pdf");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ＰＤＦファイルを作成できませんでした。");
    EXPECT_FALSE(printer.PrintAll(true));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(path("blocked/審査.pdf")));
    // The job is global; without this the blocked path would carry over to later tests.
    ResetPrintJob();
}

TEST_F(CheckListFrameTest, APrinterNoLongerInstalledGivesWayToTheDefaultPrinterInThePrinterName) {
    const QStringList installed = InstalledPrinterNames();
    // On a machine without printers, value(0) is an empty string, so the third case becomes the
    // same as the second.
    const struct {
        QString wanted, used;
    } cases[] = {{"撤去したプリンタ", DefaultPrinterName()},
                 {QString(), DefaultPrinterName()},
                 {installed.value(0), installed.isEmpty() ? DefaultPrinterName() : installed.value(0)}};
    for (const auto &c : cases) {
        ClsPrint printer;
        printer.OutputPrinterName = c.wanted;
        GridModel scratch;
        // No list is flagged: the name is settled even when there is nothing to build.
        printer.CreateCrForm({false, false, false, false, false}, QString(), ReviewOptions{}, scratch, {});
        EXPECT_EQ(printer.OutputPrinterName, c.used) << c.wanted.toStdString();
    }
}

} // namespace
} // namespace doza::test
