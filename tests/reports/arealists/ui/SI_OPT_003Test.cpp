/*
 * These tests open the SI_OPT_003 screen by its form name over two registered lots and drive it
 * through its tool actions, buttons and grid. SetUp prepares the lots and a counter for the return
 * to the menu; the print tools leave their work in recordedJobs, where page count, mode and paper
 * are checked. Ticks are read back per row as a short string. Handlers set by a test may refer to
 * its local variables, so TearDown removes them before the forms are unloaded.
 */
#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QTimer>

#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/AreaDiffFixture.h"
#include "reports/arealists/AreaDiffList.h"
#include "reports/arealists/ui/SI_OPT_003.h"
#include "reports/output/RecordingSink.h"
#include "reports/ui/PrinterOpt.h"
#include "support/LayoutCheck.h"

namespace doza::test {
namespace si_opt_003_test {

using namespace areadifflist;

class SI_OPT_003Test : public AreaDiffFixture {
protected:
    void SetUp() override {
        AreaDiffFixture::SetUp();
        RecordPrinterAndPreview(true);
        registerRow({{"用途区分", U("住宅")}});
        addParent(key, 1);
        addParent(lot("B", 2), 2);
        ReturnToMenu(SI_OPT_003::kFormName) = [this] { ++menuShown; };
    }
    // The menu callback captures this and the dialog handlers capture locals of the test body, so
    // both are cleared first. The forms go before the base TearDown, while the environment they
    // were opened in still stands.
    void TearDown() override {
        SetFileDialogHandler({});
        ReturnToMenu(SI_OPT_003::kFormName) = {};
        UnloadAllForms();
        ResetFormFactories();
        AreaDiffFixture::TearDown();
    }
    // Shows the form through its registered name, then finds the instance among the loaded forms.
    // ASSERT macros cannot be used in a function that returns a value, hence ADD_FAILURE with a
    // null result, which the callers check.
    SI_OPT_003 *open() {
        RegisterSI_OPT_003();
        EXPECT_TRUE(DispFormByName(U("SI_OPT_003")));
        for (QWidget *w : LoadedForms())
            if (auto *s = qobject_cast<SI_OPT_003 *>(w))
                return s;
        ADD_FAILURE() << "SI_OPT_003 not open";
        return nullptr;
    }
    static void tool(SI_OPT_003 *s, const char *id) {
        QAction *a = s->findChild<QAction *>(U(id));
        ASSERT_TRUE(a) << id;
        a->trigger();
    }
    // Gives one character per tick column from kFirstCheck to kLastCheck, with "_" for an empty
    // cell, so a cell never ticked differs from one set back to "0". Two rows joined give twelve
    // characters, the first six for the first row.
    static QString checks(SI_OPT_003 *s, int row) {
        QString out;
        for (int c = kFirstCheck; c <= kLastCheck; ++c)
            out += s->grid().GetText(c, row).isEmpty() ? U("_") : s->grid().GetText(c, row);
        return out;
    }
    int menuShown = 0;
};

TEST_F(SI_OPT_003Test, OpensFromItsNameWithTheListAndTicksByToolsClicksAndColumnButtons) {
    SI_OPT_003 *s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->grid().MaxRows(), 2);
    EXPECT_EQ(s->grid().GetText(areadifflist::kColLotNo, 2), U("B"));
    EXPECT_EQ(s->grid().GetText(6, 0), U("取引事例"));
    EXPECT_TRUE(s->Text1->text().isEmpty());

    s->resize(test::kLayoutScreen);
    for (const test::LayoutIssue &issue : test::CheckLayout(s))
        ADD_FAILURE() << issue.describe().toStdString();

    tool(s, "ID_全ON");
    EXPECT_EQ(checks(s, 1) + checks(s, 2), U("111111111111"));
    // A click in the kColUntick column clears the ticks of the clicked row alone; row 2 keeps its
    // six.
    Q_EMIT s->vaSpread1->Click(kColUntick, 1);
    EXPECT_EQ(checks(s, 1) + checks(s, 2), U("000000111111"));
    // The block covers columns 7 and 8 of row 1. The tick columns start at 6, so the second and
    // third characters become 1: "011000".
    s->grid().SetSelBlock(GridBlock(7, 1, 8, 1));
    s->CSCmdBtn1[4]->click();
    EXPECT_EQ(checks(s, 1), U("011000"));
    // Columns 3 to 6 of both rows reach only one tick column, 6. It is already 0 in row 1 and goes
    // to 0 in row 2, which gives "011111"; the columns before the ticks must not matter.
    s->grid().SetSelBlock(GridBlock(3, 1, 6, 2));
    s->CSCmdBtn1[5]->click();
    EXPECT_EQ(checks(s, 1) + checks(s, 2), U("011000011111"));
    tool(s, "ID_全OFF");
    EXPECT_EQ(checks(s, 2), U("000000"));

    tool(s, "ID_戻る");
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(LoadedForms().isEmpty());
}

TEST_F(SI_OPT_003Test, PreviewAndPdfPrintTheTickedLayouts) {
    SI_OPT_003 *s = open();
    ASSERT_TRUE(s);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("印刷したい様式に印をつけて下さい。"));
        tool(s, "ID_プレビュー");
    }
    EXPECT_TRUE(recordedJobs().empty());

    // A single tick in row 1 is enough for a job, and that one layout comes out as two pages.
    s->grid().SetText(10, 1, U("1"));
    tool(s, "ID_プレビュー");
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    ASSERT_EQ(recordedJobs()[0].pages.size(), 2u);
    EXPECT_EQ(QFileInfo(recordedJobs()[0].pages[0].path()).fileName(), U("SI_OPT_03_03.crf"));
    EXPECT_EQ(s->Text1->text(), U("印刷終了しました！"));
    ClearRecordedJobs();

    // Captured by reference, so the handler need not be set again when the answer changes. While
    // it is empty the handler returns no path, as a cancelled dialog does, and no job may be
    // recorded.
    std::optional<QString> answer;
    SetFileDialogHandler([&answer](const FileDialogRequest &) { return answer; });
    tool(s, "ID_PDF出力");
    EXPECT_TRUE(recordedJobs().empty());

    answer = path(U("内訳.pdf"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
    tool(s, "ID_PDF出力");
    EXPECT_EQ(printJob().gszPdfPath, path(U("内訳.pdf")));
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPdf);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 2u);
}

// Maximised at the top left; the print settings kept under this screen's name reach the printed pages, the
// printer tool asks for the printer and 印刷 prints to the printer.
TEST_F(SI_OPT_003Test, PrinterToolsKeepTheScreensPaperAndPrintPrints) {
    SI_OPT_003 *s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(s->pos(), QPoint(0, 0));
    s->resize(test::kLayoutScreen);
    EXPECT_EQ(s->vaSpread1->geometry().right(), s->contentsRect().right() - s->layout()->contentsMargins().right());

    bool settingsShown = false;
    // Queued before the tool is triggered, because the modal dialog holds the test inside
    // trigger() until it is closed. The timer fires in the dialog's own event loop, picks B4 and
    // presses the button; settingsShown proves that the dialog was really there.
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget())) {
            settingsShown = true;
            d->Combo1->setCurrentText(U("B4"));
            d->Command1[0]->click();
        }
    });
    tool(s, "ID_印刷設定");
    EXPECT_TRUE(settingsShown);
    EXPECT_TRUE(s->findChildren<PrinterOpt *>().isEmpty());

    std::optional<FileDialogRequest::Kind> asked;
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        asked = r.kind;
        return std::nullopt;
    });
    tool(s, "ID_プリンターの設定");
    EXPECT_EQ(asked, FileDialogRequest::PrinterSetup);

    // Ticked in row 2 this time. The B4 chosen in the dialog above must stand on both pages of the
    // job.
    s->grid().SetText(6, 2, U("1"));
    tool(s, "ID_印刷");
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPrinter);
    ASSERT_EQ(recordedJobs()[0].pages.size(), 2u);
    for (const ReportPage &page : recordedJobs()[0].pages)
        EXPECT_EQ(page.output.paperName, U("B4"));
}

} // namespace si_opt_003_test
} // namespace doza::test
