/*
 * Tests the SI_UT_003 review screen, from its options file to printing, preview and PDF output.
 * Builders registered per list stand in for the real reports: each adds a page bearing its own
 * number, and the finished output is read from recordedJobs(). An output button stores the
 * options, runs the builders of the ticked lists in order and hands their pages on as one job.
 * Message boxes and file dialogs are answered by handlers installed before the click that raises
 * them. Builders, handlers and print state live outside the fixture, so they are reset around each
 * test.
 */
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QComboBox>
#include <QFile>
#include <QTimer>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

#include "appraisal/review/ui/SI_UT_003.h"
#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/checks/ClsPrint.h"
#include "reports/checks/ReviewOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/ui/PrinterOpt.h"
#include "support/TestEnv.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace {

// The smallest form the tests need: one page with a text object T, whose text each builder
// replaces.
const char *kPage = R"(DOZA-REPORT-FORM 2
page paper=A4 orientation=1
layer name="レイヤ1"
text name="T" x=1000 y=1000 w=5000 h=500 text="x"
END
)";

class ReviewTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrintJob();
        ResetPrinterSettings();
        ClearRecordedJobs();
        // Output goes to the recorder, where the tests inspect it.
        RecordPrinterAndPreview(true);
        for (int flag = 0; flag < kReviewListCount; ++flag)
            SetReviewListBuilder(flag, {});
    }
    void TearDown() override {
        // The builders capture the fixture and must not stay registered after it is gone.
        for (int flag = 0; flag < kReviewListCount; ++flag)
            SetReviewListBuilder(flag, {});
        SetFileDialogHandler({});
        // Cleared before the forms are unloaded. The handler may refer to a local variable of a
        // finished test, and a form closing here would otherwise call it.
        ReturnToMenu(SI_UT_003::kFormName) = {};
        UnloadAllForms();
        ResetPrintJob();
        ClearRecordedJobs();
        TestEnv::TearDown();
    }
    QString ini() const { return path("PrintCheck.ini"); }
    QString stored(const char *section, const char *key) const {
        return ReadIni(QString::fromUtf8(section), QString::fromUtf8(key), ini());
    }
    // Every list adds one page whose text names the list; the order of the calls is logged.
    void installBuilders(int failing = -1) {
        for (int flag = 0; flag < kReviewListCount; ++flag)
            SetReviewListBuilder(flag, [this, flag, failing](ReviewListRun &run) {
                // Logged before the failure check, so a failing list appears in built but adds no
                // page. With failing = 1, built becomes {0, 1} while the only page is "0".
                built.push_back(flag);
                // Lets a test see whether a threshold edited on the screen reaches the builders.
                thresholdSeen = run.options.threshold(11);
                if (flag == failing)
                    return false;
                // Parsed anew in each call, so changing the text of T affects this page alone.
                ReportPage page(*ParseReportForm(QString::fromUtf8(kPage)));
                page.object(QStringLiteral("T"))->text = QString::number(flag);
                run.pages.push_back(page);
                return true;
            });
    }
    // No main window is involved, so the screen stands alone and belongs to the caller.
    // path("work") is passed on as it is.
    std::unique_ptr<SI_UT_003> open() {
        auto screen = std::make_unique<SI_UT_003>();
        screen->Disp(path("work"));
        return screen;
    }
    // Gives the list numbers in page order, which shows both what was built and in which order it
    // was output.
    static QStringList pageTexts(const RecordedJob &job) {
        QStringList out;
        for (const ReportPage &p : job.pages)
            out << p.object(QStringLiteral("T"))->text;
        return out;
    }
    std::vector<int> built;
    double thresholdSeen = 0;
};

TEST_F(ReviewTest, OptionsFileKeysDefaultsAndZeroThresholds) {
    ReviewOptions o;
    LoadReviewOptions(o); // no file
    EXPECT_EQ(o.ticks, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(o.thresholds, DefaultReviewOptions().thresholds);

    // Only tick 1 becomes 0. The empty value for tick 2 counts as missing and keeps the default 1,
    // giving {1, 0, 1, 1, 1}.
    WriteIni("SI_UT_003-(CheckBox)", "1", ini(), "0");
    WriteIni("SI_UT_003-(CheckBox)", "2", ini(), "");
    WriteIni("SI_UT_003-(ImNum)", "2", ini(), "0");
    WriteIni("SI_UT_003-(ImNum)", "12", ini(), "35.5");
    // Text that is no number is treated like a missing value, so threshold 13 keeps its 10.
    WriteIni("SI_UT_003-(ImNum)", "13", ini(), "abc");
    LoadReviewOptions(o);
    EXPECT_EQ(o.ticks, (std::array<int, 5>{1, 0, 1, 1, 1}));
    EXPECT_EQ(o.threshold(2), 200.0); // a stored 0 leaves the default
    EXPECT_EQ(o.threshold(12), 35.5);
    EXPECT_EQ(o.threshold(13), 10.0);

    o.ticks = {0, 1, 0, 1, 0};
    o.setThreshold(4, 150.5);
    SaveReviewOptions(o);
    EXPECT_EQ(stored("SI_UT_003-(CheckBox)", "0"), "0");
    EXPECT_EQ(stored("SI_UT_003-(CheckBox)", "3"), "1");
    EXPECT_EQ(stored("SI_UT_003-(ImNum)", "4"), "150.5");
    // Whole numbers are written with one decimal place: 10 becomes "10.0", while 150.5 stays as it
    // is.
    EXPECT_EQ(stored("SI_UT_003-(ImNum)", "11"), "10.0");
    ReviewOptions back;
    LoadReviewOptions(back);
    EXPECT_EQ(back.ticks, o.ticks);
    EXPECT_EQ(back.thresholds, o.thresholds);
}

TEST_F(ReviewTest, FirstOpeningShowsThresholdsTabWithEverythingTickedAndDefaults) {
    auto screen = open();
    EXPECT_EQ(screen->selectedTab(), 0);
    EXPECT_FALSE(screen->SSPanel1[0]->isHidden());
    EXPECT_TRUE(screen->SSPanel1[1]->isHidden());
    for (QCheckBox *box : screen->Che)
        EXPECT_TRUE(box->isChecked());
    // Listed in the order of kReviewThresholdIndexes; a change to that order has to be matched
    // here.
    const double defaults[] = {50, 200, 50, 200, 10, 20, 10, 20};
    for (size_t i = 0; i < kReviewThresholdIndexes.size(); ++i)
        EXPECT_EQ(screen->ImNum[kReviewThresholdIndexes[i]]->value(), defaults[i]);
    // The chosen tab button is drawn orange (239, 181, 22 under the style's shading), the other light grey; the
    // choice moves with a click.
    const auto orange = [&screen](int i) {
        QPushButton *b = screen->SSCommand1[size_t(i)];
        // The screen was never shown, so the button gets a definite size before it is drawn into
        // an image.
        b->resize(b->sizeHint());
        // Taken near the left edge at half height, to read the face of the button and not its
        // caption.
        const QColor face = b->grab().toImage().pixelColor(4, b->height() / 2);
        const int hue = face.hsvHue();
        // The orange 239, 181, 22 has a hue of about 44 (60 × 159 / 217) and a saturation of about
        // 231, well inside these limits, which leave room for shading.
        if (face.hsvSaturation() > 100 && hue >= 35 && hue <= 50)
            return true;
        // A button that is not orange must be a light grey, so a third colour fails here and does
        // not pass as merely unchosen.
        EXPECT_LT(face.hsvSaturation(), 20) << i << " neither orange nor grey";
        EXPECT_GT(face.value(), 200) << i;
        return false;
    };
    EXPECT_TRUE(orange(0));
    EXPECT_FALSE(orange(1));
    screen->SSCommand1[1]->click();
    EXPECT_EQ(screen->selectedTab(), 1);
    EXPECT_FALSE(screen->SSPanel1[1]->isHidden());
    EXPECT_TRUE(orange(1));
    EXPECT_FALSE(orange(0));
}

TEST_F(ReviewTest, ChangesWithoutOutputAreNotStored) {
    WriteIni("SI_UT_003-(CheckBox)", "4", ini(), "0");
    {
        auto screen = open();
        screen->Cmd[1]->click(); // 全てON
        screen->ImNum[11]->setValue(55);
        EXPECT_TRUE(screen->Che[4]->isChecked());
        // Closing discards the edits: tick 4 stays at the stored 0, and threshold 11 returns to
        // its default because no value was ever written.
        screen->close();
    }
    auto again = open();
    EXPECT_FALSE(again->Che[4]->isChecked());
    EXPECT_EQ(again->ImNum[11]->value(), 10.0);
}

TEST_F(ReviewTest, PrintBuildsTickedListsInFlagOrderAndStoresTheOptions) {
    installBuilders();
    auto screen = open();
    screen->Cmd[2]->click(); // 全てOFF
    // Ticked in the order 3, 1 on purpose; the lists must still be built as 1, 3.
    screen->Che[3]->setChecked(true);
    screen->Che[1]->setChecked(true);
    screen->ImNum[11]->setValue(12.5);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "印刷が完了しました。");
    screen->Cmd[4]->click();
    EXPECT_EQ(built, (std::vector<int>{1, 3}));
    EXPECT_EQ(thresholdSeen, 12.5);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPrinter);
    EXPECT_EQ(pageTexts(recordedJobs()[0]), (QStringList{"1", "3"}));
    // Once the output is over the status text is gone and the screen takes input again.
    EXPECT_EQ(screen->PanSts->text(), "");
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_EQ(stored("SI_UT_003-(CheckBox)", "0"), "0");
    EXPECT_EQ(stored("SI_UT_003-(CheckBox)", "3"), "1");
    EXPECT_EQ(stored("SI_UT_003-(ImNum)", "11"), "12.5");
}

TEST_F(ReviewTest, NothingTickedIsToldAndNothingProduced) {
    installBuilders();
    auto screen = open();
    screen->Cmd[2]->click();
    MsgBoxResponder boxes;
    // The box is expected even though builders are installed: with no tick, none of them may be
    // called.
    boxes.answer(vbOK, "出力する帳票が選択されていません。選択してください。");
    screen->Cmd[5]->click(); // preview
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(recordedJobs().empty());
}

TEST_F(ReviewTest, FailingListIsNamedAndStopsTheLaterOnes) {
    installBuilders(1);
    auto screen = open();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "【同一事例の標準化補正等審査】の作成に失敗しました。");
    screen->Cmd[5]->click();
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbCritical);
    // List 0 succeeds, list 1 is called and fails, and the lists after it are not called.
    EXPECT_EQ(built, (std::vector<int>{0, 1}));
    ASSERT_EQ(recordedJobs().size(), 1u); // the list built before the failure is still shown
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    EXPECT_EQ(pageTexts(recordedJobs()[0]), QStringList{"0"});
    EXPECT_TRUE(screen->isEnabled());
}

// A list that fails is told once; no success follows, and with nothing built nothing is output at all.
TEST_F(ReviewTest, FailedListIsNeverFollowedByASuccessMessage) {
    SetFileDialogHandler([this](const FileDialogRequest &) { return std::optional<QString>(path("x.pdf")); });
    const struct {
        int failing;
        int button; // 4 印刷, 3 PDF出力
        QStringList printed;
    } cases[] = {
        {0, 4, {}},
        {1, 4, {"0"}},
        {0, 3, {}},
    };
    for (const auto &c : cases) {
        built.clear();
        ClearRecordedJobs();
        installBuilders(c.failing);
        auto screen = open();
        MsgBoxResponder boxes;
        // Only the common end of the message, so the same answer fits whichever list fails.
        boxes.answer(vbOK, "の作成に失敗しました。");
        screen->Cmd[c.button]->click();
        // Exactly one box: the failure itself, with no success message after it.
        EXPECT_EQ(boxes.calls().size(), 1u) << c.failing << "/" << c.button;
        if (c.printed.isEmpty()) {
            EXPECT_TRUE(recordedJobs().empty()) << c.failing << "/" << c.button;
        } else {
            ASSERT_EQ(recordedJobs().size(), 1u);
            EXPECT_EQ(pageTexts(recordedJobs()[0]), c.printed);
        }
        EXPECT_TRUE(screen->isEnabled());
    }
}

TEST_F(ReviewTest, PdfCancelledDoesNothingChosenWritesTheFile) {
    installBuilders();
    // Captured by reference: empty, it acts as a cancelled dialog, and the path assigned later
    // makes the second click go ahead.
    std::optional<QString> answer;
    SetFileDialogHandler([&answer](const FileDialogRequest &) { return answer; });
    auto screen = open();
    screen->Cmd[3]->click();
    // The file name is asked for first, so cancelling builds nothing and does not even store the
    // options.
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(QFileInfo::exists(ini()));

    answer = path("審査.pdf");
    MsgBoxResponder boxes;
    boxes.answer(vbNo, "ＰＤＦファイルを作成しました。");
    screen->Cmd[3]->click();
    EXPECT_EQ(printJob().gszPdfPath, path("審査.pdf"));
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPdf);
    // Everything is ticked when no options are stored, so each of the five lists contributes its
    // page.
    EXPECT_EQ(recordedJobs()[0].pages.size(), 5u);
    EXPECT_TRUE(QFileInfo::exists(ini()));
}

TEST_F(ReviewTest, PdfWithoutAnyPageSaysSo) {
    SetFileDialogHandler([this](const FileDialogRequest &) { return std::optional<QString>(path("x.pdf")); });
    // The lists are ticked but have no builders, which leads to the message about missing data and
    // not to a failure.
    auto screen = open();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ＰＤＦファイルを作成するデータは、ありませんでした。");
    screen->Cmd[3]->click();
    EXPECT_TRUE(recordedJobs().empty());
}

TEST_F(ReviewTest, BoxesOfTheOutputComeWhileTheScreenTakesInput) {
    SetFileDialogHandler([this](const FileDialogRequest &) { return std::optional<QString>(path("x.pdf")); });
    installBuilders(1); // list 1 fails and is named in an error box
    auto screen = open();
    screen->show();
    std::vector<bool> enabled;
    // The previous handler is kept and put back below, since this one refers to local variables of
    // the test.
    const MsgBoxHandler answer = SetMsgBoxHandler([&](const MsgBoxCall &) {
        enabled.push_back(screen->isEnabled());
        return int(vbOK);
    });
    screen->Cmd[3]->click(); // PDF: the error box, then the PDF's own prompts
    // Leaves list 4 as the only ticked one; as it then fails, the second PDF has no pages at all.
    screen->Cmd[2]->click(); // 全てOFF
    screen->Che[4]->setChecked(true);
    installBuilders(4); // nothing built: the empty PDF is told
    screen->Cmd[3]->click();
    SetMsgBoxHandler(answer);
    // At least one box per PDF click is required; without this, an empty record would let the loop
    // pass unnoticed.
    ASSERT_GE(enabled.size(), 2u);
    for (size_t i = 0; i < enabled.size(); ++i)
        EXPECT_TRUE(enabled[i]) << "box " << i;
    EXPECT_TRUE(screen->isEnabled());
}

TEST_F(ReviewTest, OpensInsideTheMainWindowWithItsWholeRatioTableInReach) {
    // Owns the screen opened inside it, and is deleted at the end of the test.
    auto *main = new MainWindow;
    main->resize(1280, 1024);
    main->show();
    QPointer<SI_UT_003> screen = new SI_UT_003;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->Disp(path("work"));
    QCoreApplication::processEvents();
    QWidget *frame = FormFrame(screen);
    // A frame different from the screen itself shows that the screen was placed inside the main
    // window.
    ASSERT_NE(frame, static_cast<QWidget *>(screen.data())) << "an MDI child of the main window";
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    // At 15 twips to the pixel, 11535 / 15 = 769 and 7860 / 15 = 524.
    EXPECT_EQ(screen->size(), QSize(769, 524)); // 11535 by 7860 twips
    EXPECT_TRUE(main->mdiArea()->rect().contains(frame->geometry().topLeft()));

    // The table's last row (無) lies inside the panel or is reached by scrolling it.
    auto *table = screen->findChild<QLabel *>(QStringLiteral("picRatioTable"));
    ASSERT_TRUE(table);
    // The label wraps its text, so the height it needs depends on the width it was given.
    EXPECT_GE(table->height(), table->heightForWidth(table->width())) << "the table's text is cut";
    // The panel may be a scroll area or a plain widget. The table's lower edge is measured in the
    // scrolled content in the first case and in the panel itself in the second.
    auto *scroll = qobject_cast<QScrollArea *>(screen->SSPanel1[0]);
    QWidget *content = scroll ? scroll->widget() : screen->SSPanel1[0];
    const int bottom = table->mapTo(content, QPoint(0, table->height())).y();
    EXPECT_LE(bottom, content->height()) << "the table runs past the panel";
    // Only when the table ends below the visible part is a scroll bar required; scrolling to the
    // table must then bring its lower edge into view.
    if (scroll && bottom > scroll->viewport()->height()) {
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        scroll->ensureWidgetVisible(table, 0, 0);
        EXPECT_LE(table->mapTo(scroll->viewport(), QPoint(0, table->height())).y(), scroll->viewport()->height());
    } else {
        EXPECT_LE(table->mapTo(screen->SSPanel1[0], QPoint(0, table->height())).y(), screen->SSPanel1[0]->height());
    }
    delete main;
}

TEST_F(ReviewTest, EnterWalksTheThresholdsInOrderAndStopsAtTheLast) {
    auto screen = open();
    const int order[] = {1, 2, 3, 4, 11, 12, 13, 14};
    // Stops one short of the end, because each step compares a field with its successor; the last
    // field, 14, is checked after the loop.
    for (int i = 0; i + 1 < 8; ++i) {
        screen->ImNum[order[i]]->setFocus();
        test::PressEnter(screen->ImNum[order[i]]);
        // The screen's own focusWidget() is asked because the screen is not shown, so the
        // application need not have a focused widget.
        EXPECT_EQ(screen->focusWidget(), screen->ImNum[order[i + 1]]) << order[i];
    }
    screen->ImNum[14]->setFocus();
    test::PressEnter(screen->ImNum[14]);
    EXPECT_EQ(screen->focusWidget(), screen->ImNum[14]);
}

// Each output button shows its own status while it runs and stores the options even when nothing was ticked.
TEST_F(ReviewTest, OutputButtonsShowTheirStatusAndStoreEvenWhenNothingIsTicked) {
    SetFileDialogHandler([this](const FileDialogRequest &) { return std::optional<QString>(path("x.pdf")); });
    const struct {
        int button;
        const char *status;
    } cases[] = {{4, "印刷中です・・・・・。"}, {5, "印刷ﾌﾟﾚﾋﾞｭｰ中です・・・・・。"}, {3, "印刷中です・・・・・。"}};
    for (const auto &c : cases) {
        // Removed in each round, so that the 0 read at the end was stored by this very click and
        // not by an earlier one.
        QFile::remove(ini());
        auto screen = open();
        screen->Cmd[2]->click(); // 全てOFF
        QStringList seen;
        const MsgBoxHandler answer = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            // The status is read while the box is up, as it is empty again once the output has
            // ended.
            seen << call.prompt << screen->PanSts->text();
            return int(vbOK);
        });
        screen->Cmd[c.button]->click();
        SetMsgBoxHandler(answer);
        EXPECT_EQ(seen, (QStringList{"出力する帳票が選択されていません。選択してください。", U(c.status)}))
            << c.button;
        EXPECT_EQ(screen->PanSts->text(), "");
        EXPECT_EQ(stored("SI_UT_003-(CheckBox)", "2"), "0") << c.button;
    }
}

// The print settings tool keeps the paper under this screen's name; the printer tool shows the printer dialog.
TEST_F(ReviewTest, PrintSettingsToolsKeepThePaperOfThisScreen) {
    auto screen = open();
    screen->show();
    // The settings dialog is modal and trigger() returns only after it closes, so the choice of
    // paper is queued beforehand.
    QTimer::singleShot(0, [] {
        auto *opt = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget());
        ASSERT_NE(opt, nullptr);
        opt->Combo1->setCurrentText(U("A3"));
        opt->Command1[0]->click();
    });
    screen->findChild<QAction *>(QStringLiteral("ID_印刷設定"))->trigger();
    QString paper;
    int scale = 0;
    double x = 0, y = 0;
    // Read back under this screen's name, which is the key the paper has to be kept under.
    LoadPrinterSettings(QStringLiteral("SI_UT_003"), paper, scale, x, y);
    EXPECT_EQ(paper, "A3");
    QString asked;
    QTimer::singleShot(0, [&asked] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        asked = w->windowTitle();
        // Lets the trigger() call below return; the title is saved first, to be checked
        // afterwards.
        w->close();
    });
    screen->findChild<QAction *>(QStringLiteral("ID_プリンターの設定"))->trigger();
    EXPECT_TRUE(asked.startsWith(U("プリンタの設定"))) << asked.toStdString();
}

TEST_F(ReviewTest, ClosingReturnsToTheMenu) {
    // Declared before both screens, so it still exists when they are destroyed.
    int menus = 0;
    ReturnToMenu(SI_UT_003::kFormName) = [&menus] { ++menus; };
    auto screen = open();
    // Closing a screen that was never shown must also run the return to the menu.
    screen->close();
    EXPECT_EQ(menus, 1);
    // The toolbar's 戻る closes it the same way.
    auto again = open();
    again->show();
    QAction *back = again->findChild<QAction *>(QStringLiteral("ID_戻る"));
    ASSERT_TRUE(back);
    back->trigger();
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(menus, 2);
}

} // namespace
} // namespace doza
