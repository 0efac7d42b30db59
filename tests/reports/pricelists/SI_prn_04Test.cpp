// The grid price-list print dialogs offscreen: the buttons' modes and closing, the ticks the preview clears,
// the PDF choice, the tools, and both dialogs opened by name from their callers.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "GridPriceListFixture.h"
#include "appraisal/pricelist/ui/SI_13.h"
#include "common/AddressText.h"
#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/pricelists/ui/SI_prn_04.h"
#include "reports/ui/PrinterOpt.h"
#include "shell/ScreenSwitcher.h"
#include "support/LayoutCheck.h"

namespace doza::test {
namespace {

// Runs the print dialog against a throwaway caller widget, reading the result from recorded pages
// and jobs and from the ticks left in the caller's grid. screen() builds that caller and points
// grid at its lots; a test then constructs the dialog on it, or opens it by name, and clicks its
// buttons or triggers its tools. File and printer choices go to a handler that counts each request
// and replies from pdfAnswer and printerAnswer, so a test sets these before the click that needs
// them. Message boxes are answered by a MsgBoxResponder primed before the click.
class SI_prn_04Test : public GridPriceListFixture {
protected:
    void SetUp() override {
        GridPriceListFixture::SetUp();
        // The handler captures this fixture, so TearDown must put the previous one back before the
        // fixture goes.
        previousDialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            ++fileDialogs;
            requests.push_back(r);
            // An unset printerAnswer plays the cancelled printer choice.
            if (r.kind == FileDialogRequest::PrinterSetup)
                return printerAnswer;
            // An empty pdfAnswer plays a cancelled save dialog, and a request of another kind
            // counts as cancelled too.
            if (r.kind != FileDialogRequest::SaveFile || pdfAnswer.isEmpty())
                return std::nullopt;
            return pdfAnswer;
        });
    }
    void TearDown() override {
        SetFileDialogHandler(previousDialogs);
        SetScreenOpener({});
        SetScreenCheck({});
        ResetFormFactories();
        // Deleting the caller also deletes its grid and combo, so grid must not be used from here
        // on.
        caller.reset();
        UnloadAllForms();
        QCoreApplication::processEvents();
        GridPriceListFixture::TearDown();
    }
    // A calling screen with its grid "vaSpread1" of `rows` lots, the first `ticked` ticked, and its sort item.
    QWidget *screen(bool quick, int rows, int ticked, const char *sortItem = "親子順") {
        // Replaces and deletes the caller of an earlier call. A dialog still standing on that
        // caller must be gone first, which is why tests that call this repeatedly keep their
        // dialogs in inner blocks or loop bodies.
        caller = std::make_unique<QWidget>();
        caller->setObjectName(quick ? U("SI_OPT_14") : U("SI_13"));
        auto *view = new SpreadWidget(caller.get());
        view->setObjectName(U("vaSpread1"));
        grid = view->grid();
        quick ? quickTableGrid(*grid) : priceListGrid(*grid);
        // Rows count from 1 and the ticked lots come first: with 3 rows and 2 ticked, rows 1 and 2
        // are ticked and row 3 is not. The row number also serves as the lot number.
        for (int r = 1; r <= rows; ++r)
            addLot(*grid, r <= ticked, U("東町"), r, 0, {{2, U("主")}});
        auto *combo = new QComboBox(caller.get());
        combo->setObjectName(U("Combo1_0"));
        combo->addItems({U("親子順"), U("宅地番号順"), U("用途別標準価格")});
        // The combo is not editable, so the text must match one of the three items above; another
        // text would leave the first item selected.
        combo->setCurrentText(U(sortItem));
        return caller.get();
    }
    // Gives null when no loaded form has the name, or when the form that has it is of another
    // class.
    static SI_prn_04 *loadedDialog(const char *name) {
        for (QWidget *w : LoadedForms())
            if (w->objectName() == U(name))
                return qobject_cast<SI_prn_04 *>(w);
        return nullptr;
    }

    std::unique_ptr<QWidget> caller;
    // Borrowed from the SpreadWidget inside caller: it changes with each call of screen() and
    // stays null in a test that never calls it.
    GridModel *grid = nullptr;
    QString pdfAnswer;
    std::optional<QString> printerAnswer;
    std::vector<FileDialogRequest> requests;
    int fileDialogs = 0;
    FileDialogHandler previousDialogs;
};

TEST_F(SI_prn_04Test, PreviewStaysOpenAndLeavesNothingTickedForTheNextRun) {
    SI_prn_04 dialog(PriceListPrintKind(), screen(false, 12, 12, "宅地番号順"));
    EXPECT_EQ(dialog.objectName(), U("SI_prn_04"));
    EXPECT_EQ(dialog.windowTitle(), U("【価格一覧表印刷】"));
    EXPECT_EQ(dialog.Label3->text(), U("価格一覧表印刷"));
    EXPECT_EQ(dialog.Label1->text(), U("（チェック）したデータを印刷します。"));
    EXPECT_TRUE(dialog.CSCmdBtn1[4]->isHidden());
    dialog.show();
    // Button 2 is the preview, 0 prints, 3 makes the PDF and 1 cancels.
    dialog.CSCmdBtn1[2]->click();
    const std::vector<ReportPage> pages = TakeRecordedPages();
    // The 12 ticked lots do not fit on one page of this form.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[0], U("主1")), QString()); // sorted by lot number: no parent marks
    EXPECT_EQ(tickedRows(*grid), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Text1->text(), U("印刷終了しました！"));
    EXPECT_EQ(dialog.CSMeter1->value(), 0);

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("印刷したい宅地に印をつけて下さい。"));
    // The first preview cleared all 12 ticks, so the same button now finds nothing to print and
    // gives the notice.
    dialog.CSCmdBtn1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_TRUE(dialog.isVisible());
    dialog.tools.at(U("ID_戻る"))->trigger();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(LoadedForms().contains(&dialog));
}

TEST_F(SI_prn_04Test, PrintAndPdfCloseTheDialogACancelledFileChoiceDoesNot) {
    {
        // The block ends this dialog before the next screen() deletes the caller it was built on.
        SI_prn_04 dialog(PriceListPrintKind(), screen(false, 3, 2));
        dialog.show();
        dialog.CSCmdBtn1[0]->click();
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(recordedJobs().size(), 1u);
        EXPECT_EQ(recordedJobs()[0].mode, kPrintPrinter);
        const std::vector<ReportPage> pages = TakeRecordedPages();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(FieldText(pages[0], U("主1")), U("主"));
        EXPECT_EQ(tickedRows(*grid), 0);
    }
    {
        // No lot ticked: printing gives the notice, begins no job and closes as after any run.
        SI_prn_04 dialog(PriceListPrintKind(), screen(false, 3, 0));
        dialog.show();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("印刷したい宅地に印をつけて下さい。"));
        dialog.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(recordedJobs().empty());
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        // No lot ticked: the notice comes first and no file name is asked for.
        SI_prn_04 dialog(PriceListPrintKind(), screen(false, 3, 0));
        dialog.show();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("印刷したい宅地に印をつけて下さい。"));
        dialog.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
        // The count runs over the whole test. It is still 0 here, so the 1 expected below belongs
        // to the cancelled choice alone.
        EXPECT_EQ(fileDialogs, 0);
        EXPECT_TRUE(dialog.isVisible());
    }
    SI_prn_04 dialog(PriceListPrintKind(), screen(false, 3, 3));
    dialog.show();
    dialog.CSCmdBtn1[3]->click();
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(dialog.isVisible());
    // A cancelled file choice must leave the ticks alone, because the second PDF attempt below
    // prints these same three lots.
    EXPECT_EQ(tickedRows(*grid), 3);

    // From here the handler returns a file name, so the same button now goes through to the end.
    pdfAnswer = homeFolder() + U("/価格一覧表.pdf");
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました"));
    dialog.CSCmdBtn1[3]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QFile::exists(pdfAnswer));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(tickedRows(*grid), 0);
}

TEST_F(SI_prn_04Test, BothKindsLayOutCleanly) {
    for (const GridPriceListKind *kind : {&PriceListPrintKind(), &QuickTablePrintKind()}) {
        // The kind is recognised by its address, which relies on each kind function returning a
        // reference to the same object at every call.
        SI_prn_04 dialog(*kind, screen(kind == &QuickTablePrintKind(), 1, 1));
        dialog.show();
        dialog.CSCmdBtn1[2]->click(); // with the status line and meter filled
        for (const LayoutIssue &issue : CheckLayout(&dialog))
            ADD_FAILURE() << issue.describe().toStdString();
        // Taking the pages also empties the record, so the next kind is counted from zero.
        EXPECT_EQ(TakeRecordedPages().size(), 1u);
    }
}

// The print settings are kept and read under the dialog's own name.
TEST_F(SI_prn_04Test, PrintSettingsToolKeepsThePaperOfThisDialog) {
    const struct {
        const GridPriceListKind *kind;
        const char *name, *paper;
    } kinds[] = {{&QuickTablePrintKind(), "SI_OPT_14_prn", "B4"}, {&PriceListPrintKind(), "SI_prn_04", "A3"}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.name);
        SI_prn_04 dialog(*k.kind, screen(k.kind == &QuickTablePrintKind(), 1, 1));
        dialog.show();
        // The settings dialog is modal and holds up the trigger() call below, so the code that
        // fills and closes it must be queued beforehand; it runs in the modal dialog's own event
        // loop.
        QTimer::singleShot(0, &dialog, [&] {
            auto *settings = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget());
            ASSERT_TRUE(settings);
            settings->Combo1->setCurrentText(U(k.paper));
            settings->Command1[0]->click();
        });
        dialog.tools.at(U("ID_印刷設定"))->trigger();
        // Both kinds use one dialog class, so the name is what keeps their papers apart: B4 under
        // SI_OPT_14_prn and A3 under SI_prn_04.
        EXPECT_EQ(PrinterSettingValue(U("PaperSize"), U(k.name)), U(k.paper));
        dialog.toolCommand(U("ID_次の宅地")); // not a tool of this dialog
        EXPECT_TRUE(dialog.isVisible());
        dialog.CSCmdBtn1[2]->click();
        const std::vector<ReportPage> pages = TakeRecordedPages();
        ASSERT_EQ(pages.size(), 1u);
        // Shows that the stored paper reaches the printed page as well as the settings.
        EXPECT_EQ(pages[0].output.paperName, U(k.paper));
    }
}

// The printer tool asks for the printer over this dialog; a cancelled choice keeps the printer, a chosen one is used.
TEST_F(SI_prn_04Test, PrinterToolAsksOverThisDialogAndKeepsTheChoice) {
    SI_prn_04 dialog(PriceListPrintKind(), screen(false, 1, 1));
    dialog.show();
    // A known starting name makes it visible that the cancelled choice changes nothing.
    printerSettings().gszOutPrinterName = U("Old");
    dialog.tools.at(U("ID_プリンターの設定"))->trigger();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::PrinterSetup);
    EXPECT_EQ(requests[0].owner, &dialog);
    EXPECT_EQ(printerSettings().gszOutPrinterName, U("Old"));
    printerAnswer = U("Office Laser");
    dialog.tools.at(U("ID_プリンターの設定"))->trigger();
    EXPECT_EQ(printerSettings().gszOutPrinterName, U("Office Laser"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(tickedRows(*grid), 1);
}

// The dialog is as tall as its title, middle and bottom panels and 900 twips for the frame.
TEST_F(SI_prn_04Test, HeightIsThePanelsAndTheFrame) {
    SI_prn_04 dialog(PriceListPrintKind(), screen(false, 1, 1));
    // The size hints are summed rather than fixed numbers, so the check still holds when fonts or
    // styles change a panel's height.
    int panels = 0;
    for (const char *name : {"SSTitlePanel", "SSPanel1", "SSBottom"}) {
        const QWidget *panel = dialog.findChild<QWidget *>(U(name));
        ASSERT_TRUE(panel) << name;
        panels += panel->sizeHint().height();
    }
    // A twip is 1/1440 inch, so 900 twips come to 60 pixels at 96 dpi. The dialog is not shown
    // first: its height must already be set after construction.
    EXPECT_EQ(dialog.height(), panels + TwipsToPixels(900));
}

TEST_F(SI_prn_04Test, CancelClosesWithoutPrinting) {
    SI_prn_04 dialog(QuickTablePrintKind(), screen(true, 2, 2));
    dialog.show();
    dialog.CSCmdBtn1[1]->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(recordedJobs().empty());
    // Only a finished run clears the ticks; cancelling keeps both.
    EXPECT_EQ(tickedRows(*grid), 2);
}

TEST_F(SI_prn_04Test, QuickTablePrintOpensByNameOnItsCaller) {
    RegisterSI_OPT_14_prn();
    QWidget *table = screen(true, 36, 36);
    bool shown = false;
    // Queued before the dialog opens, because DispFormByName returns only once the dialog is
    // closed.
    QTimer::singleShot(0, [&] {
        SI_prn_04 *dialog = loadedDialog("SI_OPT_14_prn");
        ASSERT_TRUE(dialog);
        shown = dialog->isVisible();
        EXPECT_EQ(dialog->windowTitle(), U("【試算価格早見表表印刷】"));
        EXPECT_EQ(dialog->Label3->text(), U("試算価格早見表印刷"));
        dialog->CSCmdBtn1[2]->click();
        // The preview leaves the dialog open, so the cancel button is needed to let DispFormByName
        // return.
        dialog->CSCmdBtn1[1]->click();
    });
    ASSERT_TRUE(DispFormByName(U("SI_OPT_14_prn"), {QVariant::fromValue<QObject *>(table)}));
    // Proves that the queued steps ran while the dialog was on screen.
    EXPECT_TRUE(shown);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].path().endsWith(U("SI_OPT_14.crf")));
    // The quick table takes 35 lots to a page: lot 35 fills the last place of the first page and
    // lot 36 opens the second.
    EXPECT_EQ(FieldText(pages[0], U("主35")), U("主"));
    EXPECT_EQ(FieldText(pages[1], U("NO1")), U("36"));
    EXPECT_EQ(tickedRows(*grid), 0);
}

TEST_F(SI_prn_04Test, PriceListScreenPrintsItsOwnList) {
    RegisterSI_prn_04();
    // The screen reaches the dialog through these two hooks, which are joined here to the form
    // registry; TearDown clears them again.
    SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
    SetScreenOpener([](const ScreenOpenRequest &r) { return DispFormByName(r.screen, r.args); });
    auto *priceList = new SI_13;
    // Turns null if the screen is deleted during the test, which makes the delete at the end
    // harmless in that case.
    QPointer<SI_13> guard(priceList);
    for (int r = 1; r <= 2; ++r)
        addLot(priceList->list(), true, U("北町"), r, 1);
    // The first item added to an empty combo becomes the current one, so this also selects the
    // sort order.
    priceList->Combo1[0]->addItem(U("親子順"));
    QTimer::singleShot(0, [&] {
        SI_prn_04 *dialog = loadedDialog("SI_prn_04");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->caller(), priceList);
        dialog->CSCmdBtn1[0]->click();
    });
    priceList->RunTool(U("ID_印刷"));
    const std::vector<ReportPage> pages = TakeRecordedPages();
    // Also shows that the queued click took place, since without it no page would be recorded.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("標準宅地番号2")), LotNumberDisplay(U("北町"), 2, 1));
    // Read from the screen's own list, as screen() was not called and grid is null here.
    EXPECT_EQ(tickedRows(priceList->list()), 0);
    delete guard.data();
}

} // namespace
} // namespace doza::test
