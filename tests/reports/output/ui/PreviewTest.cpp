/*
 * Runs print jobs through the preview window: pages are opened, given a text and closed, and
 * ending the job shows the window modally while a zero timer works its controls. What the window
 * prints goes into recorded jobs, so documents can be counted and page texts read back. Zoom mode,
 * zoom and copies pass from one showing to the next through the ini section, which the tests write
 * before a job or read after it. Job, printer settings, sink factories and loaded forms are shared
 * by the process, so the fixture resets them around each test.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ui/PageSinks.h"
#include "support/ReportFormFiles.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Coordinates are hundredths of a millimetre: 1000 + 19000 + 1000 gives the 21000 of an A4 sheet's
// width. The field 頁 has no text of its own here; runJob fills it, and it later tells which page
// was printed.
const char *kPortrait = R"(DOZA-REPORT-FORM 2
page paper=A4 orientation=1
layer name="レイヤ1"
box x=1000 y=1000 w=19000 h=27700 width=20
text x=1000 y=1500 w=19000 h=800 size=600x600 hansize=300x600 align=centre text="鑑定評価書"
field name="頁" x=17000 y=1000 w=3000 h=500 align=right
END
)";

// Differs from the portrait form in paper and orientation, so moving to such a page must change
// the paper label.
const char *kLandscape = R"(DOZA-REPORT-FORM 2
page paper=A3 orientation=2
layer name="レイヤ1"
box x=1000 y=1000 w=40000 h=27700 width=20
field name="頁" x=36000 y=1000 w=3000 h=500 align=right
END
)";

class PreviewWindow : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrintJob();
        ResetPrinterSettings();
        ClearRecordedJobs();
        // The preview prints into recorded documents.
        SetPageSinkFactory(kPrintPreview, [](int) -> std::unique_ptr<PageSink> {
            // The inner function gives the preview a recording sink to print to, under the
            // printer's mode, so a print from the window can be found in recordedJobs().
            return std::make_unique<PreviewSink>([] { return std::make_unique<RecordingSink>(kPrintPrinter); });
        });
        QDir().mkpath(ReportFormFolder());
        writeForm("縦.crf", kPortrait);
        writeForm("横.crf", kLandscape);
    }
    void TearDown() override {
        ResetPrintJob();
        // Empty factories replace the ones from SetUp, so the recording sink does not carry over
        // into later tests.
        SetPageSinkFactory(kPrintPrinter, {});
        SetPageSinkFactory(kPrintPreview, {});
        ClearRecordedJobs();
        UnloadAllForms();
        TestEnv::TearDown();
    }
    void writeForm(const char *name, const char *text) const { test::WriteReportForm(U(name), text); }
    // Draws a job of pages (form, page text) in the mode and ends it; in preview mode the step acts on the
    // window while it is shown and then closes it.
    void runJob(int mode, const std::vector<std::pair<const char *, const char *>> &pages, int copies,
                std::function<void(SI_Preview &)> step = {}) {
        // A test may run several jobs, and pages of the one before must not count into this one.
        printJob().giPageCount = 0;
        for (const auto &[form, text] : pages) {
            OpenPageArgs a;
            a.formPath = ReportFormPath(U(form));
            a.mode = mode;
            // Set on each page, yet the pages still gather in one document: three calls give a
            // preview with a page count of 3.
            a.beginJob = true;
            a.formName = QStringLiteral("SI_prn_01");
            auto page = OpenReportPage(nullptr, a);
            // A failed ASSERT leaves this helper, not the calling test, which goes on after
            // runJob.
            ASSERT_TRUE(page);
            SetObjText(*page, U("頁"), U(text));
            CloseReportPage(page, mode);
        }
        // The timer has to be queued before EndPrintJob, which does not return until the modal
        // window closes; the window's own event loop then fires it. It captures these locals by
        // reference, which holds because it fires while runJob is still waiting.
        bool shown = false;
        if (mode == kPrintPreview)
            QTimer::singleShot(0, [&] {
                auto *w = qobject_cast<SI_Preview *>(FindLoadedForm(SI_Preview::kFormName));
                if (!w || !w->isVisible()) {
                    ADD_FAILURE() << "preview not shown";
                    // Some other modal window may be holding the event loop; closing it lets the
                    // test fail instead of hang.
                    if (QWidget *modal = QApplication::activeModalWidget())
                        modal->close();
                    return;
                }
                shown = true;
                if (step)
                    step(*w);
                // Ends the modal loop so that EndPrintJob can return. An ASSERT failing inside the
                // step leaves only the step, so this click still happens.
                w->cmdClose->click();
            });
        EndPrintJob(mode, false, copies);
        if (mode == kPrintPreview)
            EXPECT_TRUE(shown);
    }
    // Enters a zoom as a user would: the text goes into the box and Return confirms it. sendEvent
    // delivers at once and does not take ownership, so the key event can live on the stack and the
    // zoom can be checked on the next line.
    static void typeZoom(SI_Preview &w, const QString &text) {
        w.cmbZoom->lineEdit()->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w.cmbZoom->lineEdit(), &enter);
    }
    static QString pageText(const ReportPage &page) { return page.object(U("頁"))->text; }
    // In the order first, previous, next, last, which is the reverse of the button numbers.
    static std::vector<bool> buttons(const SI_Preview &w) {
        return {w.Command4->isEnabled(), w.Command3->isEnabled(), w.Command2->isEnabled(), w.Command1->isEnabled()};
    }
    // Closing the window writes these values, so they show a job's final state only once runJob
    // has returned.
    static QString saved(const char *key) { return ReadIni(U("SI_Preview"), U(key)); }

    // Two A4 portrait pages and then an A3 landscape one, so the last page differs from the others
    // in both paper and orientation.
    const std::vector<std::pair<const char *, const char *>> kThreePages{
        {"縦.crf", "一頁"}, {"縦.crf", "二頁"}, {"横.crf", "三頁"}};
};

} // namespace

TEST_F(PreviewWindow, PagesThroughAThreePageJob) {
    runJob(kPrintPreview, kThreePages, 2, [](SI_Preview &w) {
        EXPECT_EQ(w.windowTitle(), U("印刷イメージ"));
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(w.VsP->pageCount(), 3);
        EXPECT_EQ(w.lblPage->text(), U("1"));
        EXPECT_EQ(w.lblMaxPage->text(), U("3"));
        // The previous button is enabled although page 1 is shown; it goes off only when a step
        // back arrives at page 1.
        EXPECT_EQ(buttons(w), (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(w.ImNumber1->value(), 2); // the caller's copies
        EXPECT_EQ(w.LblPaperInfo->text(), U("A4 縦"));

        // The rows build on each other. From page 3 with next disabled, previous goes to page 2
        // and enables everything, and previous again reaches page 1 and disables itself; last then
        // jumps to page 3 but leaves previous disabled. click() does nothing on a disabled button,
        // so each row presses one that the row before left enabled.
        const struct {
            QToolButton *button;
            int page;
            std::vector<bool> enabled; // first, previous, next, last
            const char *paper;
        } steps[] = {
            {w.Command2, 2, {true, true, true, true}, "A4 縦"},
            {w.Command1, 3, {true, true, true, true}, "A3 横"},  // last leaves the buttons as they were
            {w.Command2, 3, {true, true, false, true}, "A3 横"}, // next on the last page stays and disables next
            {w.Command3, 2, {true, true, true, true}, "A4 縦"},
            {w.Command3, 1, {true, false, true, true}, "A4 縦"},
            {w.Command1, 3, {true, false, true, true}, "A3 横"},
            {w.Command4, 1, {true, false, true, true}, "A4 縦"},
        };
        for (const auto &s : steps) {
            s.button->click();
            EXPECT_EQ(w.VsP->previewPage(), s.page);
            EXPECT_EQ(w.lblPage->text(), QString::number(s.page));
            EXPECT_EQ(buttons(w), s.enabled) << "page " << s.page;
            EXPECT_EQ(w.LblPaperInfo->text(), U(s.paper));
        }

        // The shown page is drawn: the sheet holds dark ink (frame and texts), not only white.
        const QImage shot = w.VsP->widget()->grab().toImage();
        // Every second pixel in both directions is sampled, a quarter of the picture, and counts
        // as ink when its grey value is below 100.
        int ink = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                ink += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(ink, 50);
    });
    // No state was saved before, so the window opened on the whole page; closing keeps its state.
    EXPECT_EQ(saved("ズームモード"), U("3"));
    EXPECT_EQ(saved("部数"), U("2"));
    EXPECT_FALSE(saved("ズーム倍率").isEmpty());
    EXPECT_FALSE(IsFormLoaded(SI_Preview::kFormName));
}

TEST_F(PreviewWindow, PrintsAllPagesOrTheShownPageInTheCopies) {
    MsgBoxResponder boxes;
    // The answers are listed in the order of the clicks below: the single page, all pages refused,
    // all pages accepted.
    boxes.answer(vbYes, U("表示しているページを［1部］印刷します。　よろしいですか？"))
        .answer(vbNo, U("全ページを［2部］印刷します。"))
        .answer(vbYes, U("全ページを［2部］印刷します。　よろしいですか？"));
    runJob(kPrintPreview, kThreePages, 0, [](SI_Preview &w) {
        // Copies 0 print once.
        EXPECT_EQ(w.ImNumber1->value(), 0);
        // Moves off page 1, so the single print must take the shown page and not simply the first.
        w.Command2->click();
        w.CsCmdPrintSingle->click();
        ASSERT_EQ(recordedJobs().size(), 1u);
        ASSERT_EQ(recordedJobs()[0].pages.size(), 1u);
        EXPECT_EQ(pageText(recordedJobs()[0].pages[0]), U("二頁"));

        w.ImNumber1->setValue(2);
        w.CsCmdPrintAll->click(); // No
        EXPECT_EQ(recordedJobs().size(), 1u);
        w.CsCmdPrintAll->click(); // Yes
        // Each copy is a document of its own: the one from the single print plus two copies make
        // 3.
        ASSERT_EQ(recordedJobs().size(), 3u);
        for (size_t j = 1; j < 3; ++j) {
            ASSERT_EQ(recordedJobs()[j].pages.size(), 3u);
            EXPECT_EQ(pageText(recordedJobs()[j].pages[0]), U("一頁"));
            EXPECT_EQ(pageText(recordedJobs()[j].pages[2]), U("三頁"));
            // The third page keeps its own landscape orientation in a document that began in
            // portrait.
            EXPECT_EQ(recordedJobs()[j].pages[2].output.orientation, 2);
        }
    });
    EXPECT_TRUE(boxes.allAnswered());
    for (const MsgBoxCall &c : boxes.calls())
        EXPECT_EQ(c.buttons, vbYesNo | vbQuestion);
}

TEST_F(PreviewWindow, OnePageDocumentHasNoPaging) {
    runJob(kPrintPreview, {{"縦.crf", "一頁"}}, 1, [](SI_Preview &w) {
        EXPECT_EQ(w.lblMaxPage->text(), U("1"));
        // With nowhere to go, even first and last are disabled, unlike at the start of a longer
        // job.
        EXPECT_EQ(buttons(w), (std::vector<bool>{false, false, false, false}));
        EXPECT_TRUE(w.CsCmdPrintAll->isEnabled());
    });
}

TEST_F(PreviewWindow, ZoomModesFitThePagesAndTheStateIsKept) {
    // The window takes its state from the ini file when the job opens it, so these values must be
    // there before runJob.
    WriteIni(U("SI_Preview"), U("ズームモード"), QString(), U("0"));
    WriteIni(U("SI_Preview"), U("ズーム倍率"), QString(), U("150"));
    WriteIni(U("SI_Preview"), U("部数"), QString(), U("4"));
    runJob(kPrintPreview, kThreePages, 1, [](SI_Preview &w) {
        // The saved zoom mode, zoom and copies; the saved copies win over the caller's.
        EXPECT_EQ(w.cmbZoomMode->currentIndex(), 0);
        EXPECT_EQ(w.cmbZoomMode->currentText(), U("表示倍率"));
        EXPECT_DOUBLE_EQ(w.VsP->zoom(), 150);
        EXPECT_EQ(w.ImNumber1->value(), 4);
        EXPECT_EQ(w.cmbZoomMode->count(), 6);
        EXPECT_EQ(w.cmbZoom->itemText(0), U("25"));
        EXPECT_EQ(w.cmbZoom->itemText(w.cmbZoom->count() - 1), U("400"));

        const QSize canvas150 = w.VsP->widget()->size();
        typeZoom(w, U("75"));
        EXPECT_DOUBLE_EQ(w.VsP->zoom(), 75);
        // 24 pixels of the width do not grow with the zoom, so only the rest is halved: a canvas
        // 1024 wide at 150 would be 524 wide at 75. The tolerance of 2 allows for rounding.
        EXPECT_NEAR(w.VsP->widget()->width() - 24, (canvas150.width() - 24) / 2.0, 2);
        typeZoom(w, U("倍")); // not a zoom
        EXPECT_DOUBLE_EQ(w.VsP->zoom(), 75);
        // Refused text does not stay in the box; it shows the zoom in force again.
        EXPECT_EQ(w.cmbZoom->currentText(), U("75"));

        // The viewport's size as if no scroll bars were needed, so it stays a fixed measure while
        // bars come and go between the modes.
        const QSize room = w.VsP->maximumViewportSize();
        // The conditions rely on page 1, a portrait page, being shown. A canvas wider than it is
        // high therefore means two pages beside each other.
        const struct {
            int mode;
            std::function<bool(QSize)> fits;
            const char *what;
        } modes[] = {
            {kZoomWholePage, [room](QSize c) { return c.width() <= room.width() && c.height() <= room.height(); },
             "whole page inside the window"},
            {kZoomPageWidth, [room](QSize c) { return c.width() <= room.width() && c.height() > room.height(); },
             "page width: a portrait page is taller than the window"},
            {kZoomTwoPages, [room](QSize c) { return c.width() > c.height() && c.height() <= room.height(); },
             "two portrait pages side by side"},
            {kZoomStretch,
             [room](QSize c) {
                 // Both sides must match the window at once, which happens only when the page's
                 // proportions are given up; one pixel is left for rounding.
                 return std::abs(c.width() - room.width()) <= 1 && std::abs(c.height() - room.height()) <= 1;
             },
             "stretched over the window"},
        };
        for (const auto &m : modes) {
            w.cmbZoomMode->setCurrentIndex(m.mode);
            EXPECT_EQ(w.VsP->zoomMode(), m.mode);
            EXPECT_TRUE(m.fits(w.VsP->widget()->size())) << m.what;
            // The zoom list shows the zoom the fitting gave.
            EXPECT_EQ(w.cmbZoom->currentText(), QString::number(std::lround(w.VsP->zoom()))) << m.what;
        }
        // Typing a zoom leaves the fitting modes.
        typeZoom(w, U("1000"));
        EXPECT_EQ(w.cmbZoomMode->currentIndex(), kZoomPercent);
        // 1000 is above the highest zoom in the list, so it is held at 400.
        EXPECT_DOUBLE_EQ(w.VsP->zoom(), 400);
        EXPECT_EQ(w.cmbZoom->currentText(), U("400"));
        // Mode and copies change last before the close, so the values read below prove that the
        // final state is saved and not the one the window opened with.
        w.cmbZoomMode->setCurrentIndex(kZoomPageWidth);
        w.ImNumber1->setValue(3);
    });
    EXPECT_EQ(saved("ズームモード"), U("1"));
    EXPECT_EQ(saved("部数"), U("3"));
    // The fitted zoom depends on the size of the window, so only its sign can be checked.
    EXPECT_GT(Val(saved("ズーム倍率")), 0);

    // A zoom mode the list does not have keeps the whole page.
    WriteIni(U("SI_Preview"), U("ズームモード"), QString(), U("9"));
    runJob(kPrintPreview, kThreePages, 1,
           [](SI_Preview &w) { EXPECT_EQ(w.cmbZoomMode->currentIndex(), kZoomWholePage); });
}

// The window serves job after job: each job sees it as a new window would be, and a job started from the
// window while it is up gets a window of its own.
TEST_F(PreviewWindow, EachJobStartsAfreshAndAJobFromTheWindowHasItsOwn) {
    // Lives outside both jobs because the second compares its focus with the first by address.
    // That can match only if the same window object serves again.
    QWidget *firstFocus = nullptr;
    runJob(kPrintPreview, kThreePages, 1, [&](SI_Preview &w) {
        firstFocus = w.focusWidget();
        // Leaves traces a later job must not see: the last page, both scroll bars at their ends
        // and the focus in the zoom box.
        w.Command1->click();
        typeZoom(w, U("400"));
        w.VsP->horizontalScrollBar()->setValue(w.VsP->horizontalScrollBar()->maximum());
        w.VsP->verticalScrollBar()->setValue(w.VsP->verticalScrollBar()->maximum());
        w.cmbZoom->lineEdit()->setFocus();

        // Starts a second job from inside the first one's window, with a page count of its own.
        printJob().giPageCount = 0;
        OpenPageArgs a;
        a.formPath = ReportFormPath(U("縦.crf"));
        a.mode = kPrintPreview;
        a.beginJob = true;
        auto page = OpenReportPage(nullptr, a);
        CloseReportPage(page, kPrintPreview);
        SI_Preview *outer = &w;
        bool nestedShown = false;
        QTimer::singleShot(0, [&] {
            // The active modal window is asked for, not the form by name, because the outer
            // preview is still up under the same name. A page total of 1 shows that this one holds
            // the nested job and not the three pages.
            auto *inner = qobject_cast<SI_Preview *>(QApplication::activeModalWidget());
            nestedShown = inner && inner != outer && inner->isVisible() && inner->lblMaxPage->text() == U("1");
            // The outer window is spared here: it has to outlive the nested job, and runJob closes
            // it.
            if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != outer)
                modal->close();
        });
        EndPrintJob(kPrintPreview, false, 1);
        EXPECT_TRUE(nestedShown);
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_FALSE(IsFormLoaded(SI_Preview::kFormName));

    runJob(kPrintPreview, kThreePages, 1, [&](SI_Preview &w) {
        EXPECT_EQ(w.VsP->previewPage(), 1);
        EXPECT_EQ(w.lblPage->text(), U("1"));
        EXPECT_EQ(w.cmbZoom->currentText(), U("400")); // the kept state, read back as before
        // At 400 there is a way to scroll, so the zero positions below show a reset and not merely
        // a page that fits.
        EXPECT_GT(w.VsP->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(w.VsP->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(w.VsP->verticalScrollBar()->value(), 0);
        EXPECT_EQ(w.focusWidget(), firstFocus);
        EXPECT_TRUE(w.CsCmdPrintAll->isEnabled());
    });
    EXPECT_FALSE(IsFormLoaded(SI_Preview::kFormName));
}
