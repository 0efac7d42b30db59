/*
 * Drives the review screen by its buttons and checks what reaches the printer, the preview and a
 * PDF file. The set-up writes one lot whose single transaction case breaks both tested lists, and
 * open() brings the screen to a known choice of lists and limits. Print and preview go to recorded
 * jobs, which a test takes away before it starts the next one; the PDF test puts the real writer
 * in place and reads the file back as text. Message boxes and the file dialog are answered by
 * handlers, so no test waits for a user.
 */
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <optional>

#include "appraisal/review/ui/SI_UT_003.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "reports/checks/CheckListFixture.h"

namespace doza::test {
namespace {

// The review screen prints the real lists 0 and 4 of a small work file.
class ReviewListsOutputTest : public CheckListFixture {
protected:
    // Each step builds on the one before: the lot has to exist before its sales slot is filled,
    // and the slot refers to the transaction case by K-1 and 1.
    void SetUp() override {
        CheckListFixture::SetUp();
        AddTitle();
        AddLot(lot("A"));
        AddTransactionCase("K-1", 1, QDate(2023, 4, 16), 0.25);
        SlotCorrections c;
        c.hyojun = 70;   // outside the screen's 90 to 110
        c.jiten = 104.5; // 105.0 worked out
        SetSalesSlot(lot("A"), 1, "K-1", 1, c);
    }
    // The handlers and the open forms outlive a test, so they are cleared while the fixture's work
    // folder still exists; the base class comes last.
    void TearDown() override {
        SetFileDialogHandler({});
        ReturnToMenu(SI_UT_003::kFormName) = {};
        UnloadAllForms();
        CheckListFixture::TearDown();
    }
    // Returns the screen ready to print. The button that unticks everything has to come before the
    // two ticks, or it would clear them too. The limits are set explicitly because the printed
    // 90.0% depends on them.
    std::unique_ptr<SI_UT_003> open() {
        auto screen = std::make_unique<SI_UT_003>();
        screen->Disp(WorkFolderPath());
        screen->Cmd[2]->click(); // 全てOFF
        screen->Che[0]->setChecked(true);
        screen->Che[4]->setChecked(true);
        screen->ImNum[1]->setValue(90);
        screen->ImNum[2]->setValue(110);
        return screen;
    }
    static QStringList forms(const std::vector<ReportPage> &pages) {
        QStringList out;
        for (const ReportPage &p : pages)
            out << QFileInfo(p.path()).fileName();
        return out;
    }
};

TEST_F(ReviewListsOutputTest, PrintAndPreviewCarryTheTickedListsInOrder) {
    auto screen = open();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "印刷が完了しました。");
    screen->Cmd[4]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPrinter);
    // Taking the pages also empties the record of jobs, which is why the count is 1 again after
    // the preview and not 2.
    std::vector<ReportPage> pages = TakeRecordedPages();
    EXPECT_EQ(forms(pages), (QStringList{"SI_Chk_0.crf", "SI_Chk_4.crf"}));
    EXPECT_EQ(FieldText(pages[0], "Hyojun01"), "70");
    EXPECT_EQ(FieldText(pages[0], "Settei01"), "90.0%");
    // The list prints the rate worked out from the case, 105.0, although the slot holds 104.5;
    // that difference is what puts the row on list 4.
    EXPECT_EQ(FieldText(pages[1], "Ritu01"), "105.0");

    screen->Che[0]->setChecked(false);
    screen->Cmd[5]->click();
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    pages = TakeRecordedPages();
    EXPECT_EQ(forms(pages), QStringList{"SI_Chk_4.crf"});
    EXPECT_EQ(pages[0].output.originX, -500);
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_TRUE(workFolderLeftEmpty());
}

TEST_F(ReviewListsOutputTest, PdfHoldsBothListsAndIsOfferedToOpen) {
    SetPageSinkFactory(kPrintPdf, {}); // the real PDF writer
    const QString pdf = path("審査.pdf");
    // The path is captured by value, as the handler is stored and called later from the button
    // click.
    SetFileDialogHandler([pdf](const FileDialogRequest &) { return std::optional<QString>(pdf); });
    auto screen = open();
    MsgBoxResponder boxes;
    boxes.answer(vbNo, "ＰＤＦファイルを作成しました。");
    screen->Cmd[3]->click();
    // The box and the file are checked before the skip, so a machine without pdftotext still tests
    // that the PDF is written.
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_TRUE(QFile::exists(pdf));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *expected :
         {"取引事例に係る補正内容の審査", "取引事例に係る時点修正率の審査", "K-1", "104.5", "2023/4/16", "千代田区"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // One form feed ends each page, so two of them mean exactly one page per list.
    EXPECT_EQ(text.count(QChar('\f')), 2);
}

} // namespace
} // namespace doza::test
