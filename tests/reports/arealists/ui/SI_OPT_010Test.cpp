/*
 * Drives the two balance screens, transaction and indirect, through their real widgets and checks
 * the grids, the stored values, the message boxes and the recorded pages. The fixture writes the
 * cases to disk, `open()` creates and displays a screen, and the tests then click buttons, set
 * cells or send key events and read the result from `review()`, which holds the `cases`, `targets`
 * and `lots` grids. Edits reach the store on leaving a screen or on recalculating, so tests that
 * read stored values do one of these first. Message boxes are answered by a `MsgBoxResponder` that
 * must be alive when the box appears.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <algorithm>
#include <map>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/BalanceFixture.h"
#include "reports/arealists/ui/SI_OPT_010.h"
#include "reports/arealists/ui/SI_OPT_010_Shubetu.h"
#include "reports/arealists/ui/SI_OPT_011.h"
#include "storage/MasterDbs.h"
#include "support/LayoutCheck.h"
#include "support/RecordedPages.h"

namespace doza {
namespace si_opt_010_test {

using namespace balance_case;

// Gives each test one lot, A, and eight transaction cases, T1 to T8. No indirect case is added
// here, so a test that needs one adds it before opening that screen.
class SI_OPT_010Test : public test::BalanceFixture {
protected:
    void SetUp() override {
        BalanceFixture::SetUp();
        RegisterSI_OPT_010();
        RegisterSI_OPT_011();
        // Leaving either screen runs its callback, and both raise the same counter, so `menuShown`
        // is the total of returns from the two screens.
        for (const char *name : {"SI_OPT_010", "SI_OPT_011"})
            ReturnToMenu(name) = [this] { ++menuShown; };
        test::StartRecordingPages();
        putTree(lot("A"), 1);
        // Case i carries 100000 × i, so row 2 shows 200000 and row 3 shows 300000 in column kA.
        // The prices and rates expected by the tests are worked out from these figures.
        for (int i = 1; i <= 8; ++i)
            addCase(BalanceKind::Transaction, QStringLiteral("T%1").arg(i), 1, {{4, 7, 100000.0 * i}}, "宅地");
    }
    void TearDown() override {
        test::StopRecordingPages();
        // The callbacks capture `this`, so they are emptied before the fixture object goes away,
        // and before the forms still open are unloaded.
        for (const char *name : {"SI_OPT_010", "SI_OPT_011"})
            ReturnToMenu(name) = {};
        UnloadAllForms();
        // Handles events queued by the unloading while the form factories and the base fixture's
        // folder setup are still in place.
        QCoreApplication::processEvents();
        ResetFormFactories();
        BalanceFixture::TearDown();
    }
    // The form is created by its registered name, as the program does it, and then cast to the
    // wanted class. Any `Screen` other than `SI_OPT_010` is taken as the indirect kind.
    template <class Screen> Screen *open() {
        QWidget *form = NewFormInstance(
            BalanceFormName(std::is_same_v<Screen, SI_OPT_010> ? BalanceKind::Transaction : BalanceKind::Indirect));
        auto *screen = qobject_cast<Screen *>(form);
        EXPECT_TRUE(screen);
        screen->Disp();
        return screen;
    }
    int menuShown = 0;
};

TEST_F(SI_OPT_010Test, OpensWithANewStoreEmptyPricesAndEveryLotTicked) {
    // The store must be absent beforehand, otherwise finding it after `open()` would not prove
    // that opening creates it.
    ASSERT_FALSE(QFile::exists(file("SI_OPT_10.MDB")));
    MsgBoxResponder none;
    auto *screen = open<SI_OPT_010>();
    EXPECT_TRUE(none.calls().empty());
    EXPECT_TRUE(QFile::exists(file("SI_OPT_10.MDB")));
    GridModel &cases = screen->review().cases;
    ASSERT_EQ(cases.MaxRows(), 8);
    EXPECT_EQ(cells(cases, 1, kA, kRate), QStringList({"100000", "", ""}));
    EXPECT_EQ(cases.ActiveCol(), kB);
    EXPECT_TRUE(BalanceReview::Ticked(screen->review().lots, 1));
    // The target list stays empty on opening; it is filled by the recalculate button,
    // `CSCmdBtn1[0]`.
    EXPECT_EQ(screen->review().targets.MaxRows(), 0);
    // `isHidden()` tells whether the panel itself was hidden, so it gives the chosen tab whether
    // or not the window around it is on screen.
    EXPECT_FALSE(screen->SSPanel1[0]->isHidden());
    EXPECT_TRUE(screen->SSPanel1[1]->isHidden());
    screen->SSCommand1[2]->click();
    EXPECT_TRUE(screen->SSPanel1[0]->isHidden());
    EXPECT_FALSE(screen->SSPanel1[2]->isHidden());
    EXPECT_TRUE(screen->SSCommand1[2]->styleSheet().contains("239,181,22"));
    EXPECT_TRUE(screen->CSCmdBtn1.count(8));
    EXPECT_EQ(screen->Label1.size(), 4u);
}

// Both screens open with the keys going to the case grid's current cell: a price typed at once is taken.
TEST_F(SI_OPT_010Test, KeysTypedRightAfterOpeningGoIntoTheCurrentCell) {
    addCase(BalanceKind::Indirect, "K1", 1, {});
    for (bool indirect : {false, true}) {
        // The casts give both branches of the conditional one pointer type; the two screen classes
        // are otherwise unrelated to the operator.
        BalanceScreen *screen = indirect ? static_cast<BalanceScreen *>(open<SI_OPT_011>())
                                         : static_cast<BalanceScreen *>(open<SI_OPT_010>());
        // Qt reports a focus widget only for an active window, so the frame is activated and the
        // events are run before the focus is read.
        FormFrame(screen)->activateWindow();
        QApplication::processEvents();
        SpreadWidget *grid = screen->vaSpread1[0];
        QWidget *focus = QApplication::focusWidget();
        // Focus may sit on the grid or on a child widget inside it; both count as the grid having
        // the keys.
        ASSERT_TRUE(focus == grid || grid->isAncestorOf(focus)) << indirect;
        for (QChar c : QStringLiteral("210000")) {
            // The key code is 0, so the character travels only in the event's text. The focus
            // widget is asked for anew each time, because typing may move the focus to another
            // widget.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &enter);
        QApplication::processEvents();
        EXPECT_EQ(screen->review().cases.GetText(kB, 1), "210000") << indirect;
        screen->tool("ID_戻る")->trigger();
        QApplication::processEvents();
    }
}

// A price typed into the grid gives the rate; leaving by 戻る or by the close box saves every case row.
TEST_F(SI_OPT_010Test, TypedPricesAreSavedOnLeavingAndShownAgainOnReopening) {
    for (bool closeBox : {false, true}) {
        auto *screen = open<SI_OPT_010>();
        GridModel &cases = screen->review().cases;
        // Row 2 stands at 200000, so 190000 gives 0.95 in the first pass and 150000 gives 0.75 in
        // the second. The differing prices show that the second save replaces the first.
        cases.SetTextFromUser(kB, 2, closeBox ? "150000" : "190000");
        EXPECT_EQ(cases.GetText(kRate, 2), closeBox ? "0.75" : "0.95");
        // The calculation also runs the other way: rate 0.5 on row 3 gives 300000 × 0.5 = 150000.
        cases.SetTextFromUser(kRate, 3, "0.5");
        EXPECT_EQ(cases.GetText(kB, 3), "150000");
        if (closeBox)
            FormFrame(screen)->close();
        else
            screen->tool("ID_戻る")->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(storedValue(BalanceKind::Transaction, "T2", 1, 1).toDouble(), closeBox ? 150000 : 190000);
        EXPECT_EQ(storedValue(BalanceKind::Transaction, "T3", 1, 2).toDouble(), 0.5);
        EXPECT_EQ(storedValue(BalanceKind::Transaction, "T8", 1, 1).toDouble(), 0);
    }
    EXPECT_EQ(menuShown, 2);
    // A fresh instance has to read the store, so it shows the values of the last pass, the one
    // left by the close box.
    auto *again = open<SI_OPT_010>();
    EXPECT_EQ(cells(again->review().cases, 2, kB, kRate), QStringList({"150000", "0.75"}));
}

TEST_F(SI_OPT_010Test, ShiftReleaseTicksTheRowsMovedOverDownwards) {
    auto *screen = open<SI_OPT_010>();
    GridModel &cases = screen->review().cases;
    // One digit per row from row 1, so "00111110" means that rows 3 to 7 are ticked.
    auto ticked = [&] {
        QString out;
        for (int row = 1; row <= cases.MaxRows(); ++row)
            out += BalanceReview::Ticked(cases, row) ? "1" : "0";
        return out;
    };
    cases.SetActiveCell(kA, 3);
    cases.SetActiveCell(kA, 7);
    screen->CaseGridMouseUp(Qt::ShiftModifier); // not in the tick column
    EXPECT_EQ(ticked(), "00000000");
    cases.SetActiveCell(kTick, 7);
    cases.SetActiveCell(kTick, 3);
    screen->CaseGridMouseUp(Qt::ShiftModifier); // upwards
    EXPECT_EQ(ticked(), "00000000");
    // The move is now from row 3 down to row 7. Releasing without Shift ticks nothing and does not
    // use up the move: the Shift release after it still ticks rows 3 to 7, both ends included.
    cases.SetActiveCell(kTick, 7);
    screen->CaseGridMouseUp(Qt::NoModifier);
    EXPECT_EQ(ticked(), "00000000");
    screen->CaseGridMouseUp(Qt::ShiftModifier);
    EXPECT_EQ(ticked(), "00111110");
    screen->CSCmdBtn1[2]->click();
    EXPECT_EQ(ticked(), "00000000");
    screen->CSCmdBtn1[1]->click();
    EXPECT_EQ(ticked(), "11111111");
}

TEST_F(SI_OPT_010Test, RateButtonsAndTheLandKindDialog) {
    auto *screen = open<SI_OPT_010>();
    GridModel &cases = screen->review().cases;
    {
        MsgBoxResponder box;
        // With no row ticked the button only gives this message; a modal dialog would hold up the
        // click here.
        box.answer(vbOK, "対象の行に印をつけてください！");
        screen->CSCmdBtn1[8]->click();
        EXPECT_TRUE(box.allAnswered());
    }
    cases.SetText(kTick, 2, "1");
    screen->imNumber1_0->setText("0.9");
    {
        MsgBoxResponder box;
        // The prompt quotes the typed 0.9 with four decimals. Row 2 then becomes 200000 × 0.9 =
        // 180000, while the unticked row 1 stays blank.
        box.answer(vbOK, "「0.9000」");
        screen->CSCmdBtn1[3]->click();
    }
    EXPECT_EQ(cells(cases, 2, kB, kRate), QStringList({"180000", "0.9"}));
    EXPECT_EQ(cases.GetText(kB, 1), "");

    // The land-kind dialog opens modally over the screen; its cancel closes it and keeps the typed rates.
    folders().gszUnifiedCodePath = path("code");
    // The code table must exist before the dialog opens, since its entry 宅地 with code 1 becomes
    // the first row of the rate grid.
    QDir().mkpath(path("code"));
    Database db;
    Create_CodeDB(1, 0, path("code/CODE_106.MDB"), db);
    put(path("code/CODE_106.MDB"), {{"コード", 1}, {"内容", "宅地"}, {"行番号", 1}}, "コード表");
    bool seen = false;
    // Queued before the click because the click does not return while the modal dialog is open;
    // the dialog's own event loop runs this lambda. `seen` proves that it ran to the point of
    // finding the dialog.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<SI_OPT_010_Shubetu *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        seen = true;
        EXPECT_EQ(dialog->rates().rates.GetText(kind_rate::kName, 1), "宅地");
        EXPECT_EQ(dialog->windowTitle(), "土地の種別ごとに公示水準価格を計算");
        EXPECT_EQ(dialog->SSPanel3_1->text(), "率を入力してください。");
        EXPECT_EQ(dialog->CmdOK->text(), "開始(&G)");
        EXPECT_EQ(dialog->CmdCancel->text(), "ｷｬﾝｾﾙ");
        const GridModel &g = dialog->rates().rates;
        // Row 0 of the grid holds the column headings.
        EXPECT_EQ(QStringList({g.GetText(2, 0), g.GetText(3, 0), g.GetText(4, 0)}),
                  QStringList({"種別CODE", "土地の種別", "率"}));
        EXPECT_EQ(g.GetText(2, 1), "1");
        EXPECT_TRUE(g.Lock(3, 1));
        EXPECT_FALSE(g.Lock(4, 1));
        EXPECT_EQ(g.TypeFloatDecimalPlaces(4, 1), 4);
        EXPECT_EQ(g.TypeFloatMax(4, 1), 999.9999);
        dialog->rates().rates.SetText(kind_rate::kRate, 1, "0.8");
        MsgBoxResponder box;
        // Two boxes come in this order: the first is accepted whatever it says, the second must
        // report one updated price, as only row 2 is ticked.
        box.answer(vbOK).answer(vbOK, "[1]件の価格を更新しました！");
        dialog->CmdOK->click();
        // A successful OK sets the result but leaves the dialog open, so Cancel is needed to end
        // the modal loop.
        EXPECT_TRUE(dialog->result());
        EXPECT_TRUE(dialog->isVisible());
        dialog->CmdCancel->click();
    });
    screen->CSCmdBtn1[8]->click();
    EXPECT_TRUE(seen);
    // The rate for the land kind starts again from the case's 200000, not from the 180000 set
    // before: 200000 × 0.8 = 160000.
    EXPECT_EQ(cells(cases, 2, kB, kRate), QStringList({"160000", "0.8"}));
    EXPECT_EQ(ReadIni("SI_OPT_010_Shubetu", "宅地", BalanceKindRates::IniFile()), "0.8000");
}

TEST_F(SI_OPT_010Test, RecalculateAndPreviewTheTickedTargets) {
    for (const char *f : {"SI_05.MDB", "SI_00.MDB"})
        makeFile(f);
    // Links lot A to case T1, so the target list has a row that shows T1's price and rate.
    putLot(file("SI_05.MDB"), lot("A"), {{"管理1", "T1"}, {"番号1", 1}});
    auto *screen = open<SI_OPT_010>();
    screen->review().cases.SetTextFromUser(kB, 1, "90000");
    // Recalculating saves the case grid first, which is why the price typed a moment ago already
    // appears, with 90000 / 100000 = 0.9 as its rate.
    screen->CSCmdBtn1[0]->click();
    GridModel &targets = screen->review().targets;
    ASSERT_EQ(targets.MaxRows(), 5);
    EXPECT_EQ(targets.GetText(8, 1), "90000"); // the value just saved
    EXPECT_EQ(targets.GetText(9, 1), "0.9");
    {
        MsgBoxResponder box;
        box.answer(vbOK, "目標地域格差一覧表で印刷したい宅地に印をつけて下さい");
        screen->tool("ID_プレビュー")->trigger();
        EXPECT_TRUE(box.allAnswered());
    }
    screen->CSCmdBtn1[6]->click();
    screen->tool("ID_プレビュー")->trigger();
    EXPECT_EQ(test::TakeRecordedPages().size(), 1u);
    EXPECT_EQ(screen->Text1->text(), "印刷終了しました！");
    screen->CSCmdBtn1[7]->click();
    EXPECT_FALSE(BalanceReview::Ticked(targets, 1));
    // No lot ticked: an empty list and no message.
    screen->CSCmdBtn1[5]->click();
    MsgBoxResponder none;
    screen->CSCmdBtn1[0]->click();
    EXPECT_EQ(targets.MaxRows(), 0);
}

// The captions of the transaction screen, the chosen tab's colours, Enter in the rate and a rate of 0.
TEST_F(SI_OPT_010Test, CaptionsTabColoursAndTheRateInput) {
    auto *screen = open<SI_OPT_010>();
    // The texts are read here, before any tab is clicked. Joined entries check an on and off
    // button pair in one comparison.
    const std::pair<QString, const char *> captions[] = {
        {screen->SSCommand1[0]->text().trimmed(), "公示水準価格入力"},
        {screen->SSCommand1[1]->text(), "　 目標地域格差一覧"},
        {screen->SSCommand1[2]->text(), "宅地選択"},
        {screen->Frame1->title(), "率より公示水準価格計算"},
        {screen->CSCmdBtn1[3]->text(), "計算開始"},
        {screen->CSCmdBtn1[8]->text(), "種別ごと計算"},
        {screen->CSCmdBtn1[1]->text() + screen->CSCmdBtn1[2]->text(), "全ON全OFF"},
        {screen->CSCmdBtn1[0]->text(), "再計算"},
        {screen->CSCmdBtn1[6]->text() + screen->CSCmdBtn1[7]->text(), "全ON全OFF"},
        {screen->CSCmdBtn1[4]->text() + screen->CSCmdBtn1[5]->text(), "全ON全OFF"},
        {screen->Label1[3]->text(), "(例)比準価格は1㎡単価の5％増しの場合　率=0.95"},
        {screen->Label1[0]->text(), "※　推定価格とは、事例地の取引価格を標準化補正まで積した価格のことです。"},
        {screen->Label1[1]->text(), "※　公示水準価格とは、事例地の推定価格を公示水準の価格に置き換えた価格のことです。"},
        {screen->Label1[2]->text(), "次画面の目標地域格差一覧の宅地選択で選択している宅地のみ計算します。"},
        {screen->Label3->text(), "地域格差バランス検討表(取引事例)"},
    };
    for (const auto &[shown, caption] : captions)
        EXPECT_EQ(shown, U(caption));

    // `isVisible()` is true only when the parents are shown as well, so the screen itself has to
    // be shown first.
    screen->show();
    QCoreApplication::processEvents();
    screen->SSCommand1[1]->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->SSPanel1[1]->isVisible());
    EXPECT_FALSE(screen->SSPanel1[0]->isVisible());
    auto background = [](QPushButton *b) { // the colour most pixels of the button show
        const QImage image = b->grab().toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        return QColor(std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
                          return a.second < b.second;
                      })->first);
    };
    // The style shades the back colour: the chosen tab in the hue of (239, 181, 22), the others grey.
    EXPECT_NEAR(background(screen->SSCommand1[1]).hue(), QColor(239, 181, 22).hue(), 3);
    // Hue alone would let a pale tint pass; the saturation bound requires a strong colour. A grey
    // has saturation 0, which is what the two other tabs must show.
    EXPECT_GT(background(screen->SSCommand1[1]).saturation(), 150);
    EXPECT_EQ(background(screen->SSCommand1[0]).saturation(), 0);
    EXPECT_EQ(background(screen->SSCommand1[2]).saturation(), 0);
    EXPECT_TRUE(screen->SSCommand1[1]->font().bold() ||
                screen->SSCommand1[1]->styleSheet().contains(U("bold")));

    // Returns to the first tab before setting the focus, as a hidden widget cannot hold it.
    screen->SSCommand1[0]->click();
    QApplication::setActiveWindow(FormFrame(screen));
    screen->imNumber1_0->setFocus();
    // Sends a whole key stroke, so the test holds whether the input reacts to the press or to the
    // release.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent enter(type, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(screen->imNumber1_0, &enter);
    }
    EXPECT_TRUE(screen->CSCmdBtn1[3]->hasFocus());

    GridModel &cases = screen->review().cases;
    cases.SetText(kTick, 2, "1");
    // A rate of 0 blanks both cells of the ticked row instead of writing zeros, and does so
    // without the message that a rate such as 0.9 brings.
    screen->imNumber1_0->setText("0");
    MsgBoxResponder none;
    screen->CSCmdBtn1[3]->click();
    EXPECT_TRUE(none.calls().empty());
    EXPECT_EQ(cells(cases, 2, kB, kRate), QStringList({"", ""}));
}

TEST_F(SI_OPT_010Test, IndirectScreenHasNoLandKindButtonNorExplanations) {
    MsgBoxResponder none;
    auto *screen = open<SI_OPT_011>();
    EXPECT_EQ(screen->windowTitle(), "地域格差バランス検討表(間接事例)");
    // Button 8 and the labels other than `Label1[2]` belong to the transaction screen alone, so
    // code shared by both screens must not assume that those keys exist.
    EXPECT_FALSE(screen->CSCmdBtn1.count(8));
    EXPECT_EQ(screen->Label1.size(), 1u);
    EXPECT_TRUE(screen->Label1.count(2));
    EXPECT_TRUE(QFile::exists(file("SI_OPT_11.MDB")));
    EXPECT_EQ(screen->review().cases.MaxRows(), 0); // no SI_S02.MDB: nothing said
    screen->tool("ID_戻る")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SI_OPT_010Test, EveryTabShowsUncut) {
    for (BalanceScreen *screen :
         {static_cast<BalanceScreen *>(open<SI_OPT_010>()), static_cast<BalanceScreen *>(open<SI_OPT_011>())}) {
        // A fixed size keeps the check independent of the size a screen opens with.
        screen->resize(1260, 960);
        for (int tab = 0; tab < 3; ++tab) {
            screen->ShowTab(tab);
            // Pending layout work has to run before the geometry is checked. Each issue is added
            // as a non-fatal failure, so one run reports the problems of all three tabs on both
            // screens.
            QCoreApplication::processEvents();
            for (const test::LayoutIssue &issue : test::CheckLayout(screen))
                ADD_FAILURE() << issue.describe().toStdString();
        }
    }
}

} // namespace si_opt_010_test
} // namespace doza
