/*
 * The SI_OPT_007 screen is tested here in its two ways of opening: from the menu (4006), where it
 * lists cases by the default settings, and for a lot (13), where it lists that lot's cases. SetUp
 * stores six cases and two lots that adopt some of them; the tests tick cases, search their
 * adopters, and check the second grid, the pick lists, printing and the saved layout. Leaving is
 * observed through hooks that count returns to the menu and record the screens opened. Several
 * effects are queued, so events are processed before such results are read.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "grid/ui/SpreadWidget.h"
#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/arealists/AdoptedCaseSearchTestFixture.h"
#include "reports/arealists/ui/SI_OPT_007.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/MasterLookups.h"
#include "support/LayoutCheck.h"
#include <QMouseEvent>

namespace doza {
namespace si_opt_007_test {

using namespace adopted_case;
using doza::U;

class SI_OPT_007Test : public test::AdoptedCaseSearchFixture {
protected:
    void SetUp() override {
        AdoptedCaseSearchFixture::SetUp();
        makeSixCases();
        makeRegister({lot(1), lot(2)});
        // Traced through the adopters grid, {1, "A", 1, 0.9} reads "A1:A1:ａ:0.9": case A-1, lot
        // A-1, place ａ, rate 0.9. The entry {3, "A", 1, 1.1} of lot 2 becomes "A1:A2:ｃ:1.1", so
        // case A-1 has two adopters and case A-2 has one.
        adopt(lot(1), {{1, "A", 1, 0.9}, {2, "A", 2, 0.95}});
        adopt(lot(2), {{3, "A", 1, 1.1}});
        defaultInfo().gaSetteiPrefCode[0] = 13;
        m_oldShower = SetMainMenuShower([this] { ++menuShown; });
        // Stands in for opening a screen and keeps one line per request, the screen name followed
        // by its first three arguments: SI_05 with A, 2 and 0 becomes "SI_05:A2/0".
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened << r.screen + U(":") + r.args.value(0).toString() + r.args.value(1).toString() + U("/") +
                          r.args.value(2).toString();
            return true;
        });
        SetScreenCheck([](const QString &) { return true; });
    }
    // The hooks capture this, so they are taken out before the forms are unloaded; a screen that
    // closes here can no longer reach the fixture. The prefecture code, the menu context and the
    // screen keys live outside the fixture and are reset so that the next test does not inherit
    // them. Events are processed while the base fixture is still set up.
    void TearDown() override {
        SetScreenOpener({});
        SetScreenCheck({});
        SetMainMenuShower(m_oldShower);
        SetPrinterOutputFile(QString());
        ResetMenuContext();
        ResetScreenKeys();
        defaultInfo().gaSetteiPrefCode[0] = 0;
        UnloadAllForms();
        QCoreApplication::processEvents();
        AdoptedCaseSearchFixture::TearDown();
    }
    // The menu number is set and the form registered before the instance is made. The responder
    // without answers shows that opening brings up no message, so a test that expects one on
    // opening cannot use this helper.
    SI_OPT_007 *open(int menuNo, const QString &lotNo = QString(), double lotNo1 = 0) {
        menuContext().giMenuScreenNo = qint16(menuNo);
        RegisterSI_OPT_007();
        auto *screen = qobject_cast<SI_OPT_007 *>(NewFormInstance(SI_OPT_007::kFormName));
        screen->resize(1200, 800);
        MsgBoxResponder none;
        screen->Disp(lotNo, lotNo1, 0);
        EXPECT_TRUE(none.calls().empty());
        return screen;
    }
    // Sends the event straight to the widget. A call to setFocus would depend on the window being
    // shown and active, which these tests do not ensure.
    static void focus(QWidget *w) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w, &in);
    }

    int menuShown = 0;
    QStringList opened;
    // The shower that was in place before SetUp, given back in TearDown.
    MainMenuShower m_oldShower;
};

TEST_F(SI_OPT_007Test, FromTheMenuItListsByDefaultsAndGoesBackToTheMenu) {
    SI_OPT_007 *s = open(4006);
    EXPECT_EQ(s->ImNumber1[0]->text(), U("13"));
    EXPECT_EQ(keys(s->cases()), (QStringList{U("A-1"), U("A-2"), U("AB-1"), U("D-1")}));
    EXPECT_EQ(s->currentTab(), 0);
    EXPECT_TRUE(s->lots().ColHidden(ToReport));
    EXPECT_TRUE(s->lots().ColHidden(ToCase));
    EXPECT_EQ(s->lots().MaxRows(), 0);

    // 全OFF / 全ON, then the adopters of the ticked cases.
    s->tool(U("ID_全ON"))->trigger();
    // Row 2 is case A-2. Without it, lot A-1's place ｂ with 0.95 drops out, and of the ticked
    // cases only A-1 has adopters.
    s->cases().SetText(Tick, 2, U("0"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("検索終了しました。"));
    s->CSCmdBtn1[4]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(adopted(s->lots()), (QStringList{U("A1:A1:ａ:0.9"), U("A1:A2:ｃ:1.1")}));
    s->tool(U("ID_全OFF"))->trigger();
    EXPECT_EQ(s->cases().GetText(Tick, 1), U("0"));

    s->Option1[1]->click(); // 事例番号順: J, J, K, N
    EXPECT_EQ(keys(s->cases()), (QStringList{U("A-1"), U("A-2"), U("AB-1"), U("D-1")}));

    s->tool(U("ID_戻る"))->trigger();
    // Runs what the close has queued, so that a return to the menu made later than trigger() is
    // counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(ReadIni(U("SI_OPT_007"), U("Spd_MaxCols")), U("11"));
    EXPECT_NE(Val(ReadIni(U("SI_OPT_007"), U("PanLeftWidth"))), 0);
}

TEST_F(SI_OPT_007Test, FromTheSalesComparisonItListsTheLotsCasesAndJumpsToAnAdopter) {
    SI_OPT_007 *s = open(13, U("A"), 1);
    EXPECT_EQ(keys(s->cases()), (QStringList{U("A-1"), U("A-2")}));
    EXPECT_EQ(adopted(s->lots()), (QStringList{U("A1:A1:ａ:0.9"), U("A1:A2:ｃ:1.1"), U("A2:A1:ｂ:0.95")}));
    EXPECT_FALSE(s->lots().ColHidden(ToReport));
    // Row 2 of the adopters is "A1:A2:ｃ:1.1", so the jump goes to lot A-2 and not to A-1, the lot
    // the screen was opened for.
    s->lots().ClickButtonFromUser(ToReport, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, QStringList{U("SI_05:A2/0")});
    EXPECT_EQ(menuShown, 0);
    // The lot number is handed over in the screen keys of SI_05 as well as in the arguments of the
    // request.
    EXPECT_EQ(ScreenKeys(U("SI_05")).value(U("標準宅地番号１")).toDouble(), 2);
}

TEST_F(SI_OPT_007Test, LeavingFromLotModeReturnsToTheSameLot) {
    SI_OPT_007 *s = open(13, U("A"), 2);
    // Closed as a window, without the 戻る tool: this way out must lead back to the lot too.
    s->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, QStringList{U("SI_05:A2/0")});
}

TEST_F(SI_OPT_007Test, ConditionsTabExtractsClearsAndListsAll) {
    SI_OPT_007 *s = open(4006);
    s->SSCommand1[1]->click();
    EXPECT_TRUE(s->SSPanel1[1]->isVisible());
    EXPECT_FALSE(s->SSPanel1[0]->isVisible());
    s->ImText1[6]->setText(U("山田"));
    s->CSCmdBtn1[7]->click();
    // The preset prefecture alone is no municipality condition.
    EXPECT_EQ(keys(s->cases()), (QStringList{U("A-1"), U("AB-1")}));
    EXPECT_EQ(s->currentTab(), 0);

    s->ImText1[6]->setText(U("誰も"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("対象データが存在しません！"));
    // An extraction that finds nothing stays on the conditions tab, so the user can correct the
    // input; one that finds cases switches to the list.
    s->CSCmdBtn1[7]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(s->currentTab(), 1);

    // Clearing also takes the preset prefecture 13 back to 0. The next button then lists all six
    // stored cases, whatever their prefecture.
    s->CSCmdBtn1[9]->click();
    EXPECT_EQ(s->ImText1[6]->text(), QString());
    EXPECT_EQ(s->ImNumber1[0]->text(), U("0"));
    s->CSCmdBtn1[8]->click();
    EXPECT_EQ(s->cases().MaxRows(), 6);
    EXPECT_EQ(s->currentTab(), 0);
}

TEST_F(SI_OPT_007Test, PrintNeedsAdoptedLotsAndPrintsTheGrid) {
    SI_OPT_007 *s = open(13, U("A"), 9); // a lot without a record: nothing listed
    EXPECT_EQ(s->lots().MaxRows(), 0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("印刷対象データが存在しません。"));
        s->tool(U("ID_印刷"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The conditions work in lot mode as well. The ticked cases of A bring three adopter rows, two
    // for case A-1 and one for A-2, and now there is something to print.
    s->ImText1[1]->setText(U("A"));
    s->CSCmdBtn1[7]->click();
    s->tool(U("ID_全ON"))->trigger();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("検索終了しました。"));
    s->CSCmdBtn1[4]->click();
    ASSERT_EQ(s->lots().MaxRows(), 3);
    const QString pdf = path(U("printer.pdf"));
    // Sends the printer output to a file. The %PDF signature shows that a document was really
    // written; TearDown clears the setting.
    SetPrinterOutputFile(pdf);
    s->tool(U("ID_印刷"))->trigger();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(SI_OPT_007Test, PickListsServeTheirInputAndMoveTheFocus) {
    SI_OPT_007 *s = open(4006);
    focus(s->ImText1[1]);
    // listTarget names the input that the list serves: here the index of the text box, 101 for
    // ImNumber1[1] further down, and -1 when no list is active.
    ASSERT_EQ(s->listTarget(), 1);
    QListWidget *list = s->listBox()->List1();
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    EXPECT_EQ(lines, (QStringList{U("A"), U("AB"), U("B"), U("C"), U("D")}));
    // Closed by the user, the list stays closed when its input gets the focus back.
    s->listBox()->hide();
    focus(s->ImText1[1]);
    EXPECT_FALSE(s->listBox()->isVisible());
    EXPECT_EQ(s->listTarget(), 1);
    s->pr_fmListBox_ListEnter(U("AB"));
    EXPECT_EQ(s->ImText1[1]->text(), U("AB"));
    EXPECT_EQ(s->listTarget(), -1);
    EXPECT_FALSE(s->listBox()->isVisible());

    // The municipality line: the code from its last five characters, the name from its first ten bytes.
    focus(s->ImNumber1[1]);
    ASSERT_EQ(s->listTarget(), 101);
    // The last five characters "  101" give the code 101. The name is 東町 with 4 bytes plus six
    // spaces, ten bytes in all, and its padding stays in the input.
    s->pr_fmListBox_ListEnter(U("東町      |  101"));
    EXPECT_EQ(s->ImNumber1[1]->text(), U("101"));
    EXPECT_EQ(s->ImText1[0]->text(), U("東町      "));

    focus(s->ImText1[5]);
    ASSERT_EQ(s->listTarget(), 5);
    // The line is cut at a fixed width and not at the first space: of the four spaces after 1住,
    // three remain. With 住 counted as two bytes that makes six.
    s->pr_fmListBox_ListEnter(U("1住    第一種住居"));
    EXPECT_EQ(s->ImText1[5]->text(), U("1住   "));

    // Inputs without a list hide it.
    focus(s->ImNumber1[2]);
    EXPECT_EQ(s->listTarget(), -1);
}

// The 管理番号 list over a case file that is there but cannot be read: told once while it keeps failing, focus
// after focus, and no list shown.
TEST_F(SI_OPT_007Test, AnUnreadableCaseFileIsToldOnceByThe管理番号List) {
    SI_OPT_007 *s = open(4006);
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, CaseDbPath()));
        // Dropping the table after the screen has listed its cases leaves a file that opens but
        // whose query fails.
        db.Execute(U("DROP TABLE 取引宅地１"));
        DB_Close(db);
    }
    // The first pass expects one message that names SI_T01.MDB, the second none, although both ask
    // for the list again. Going through ImText1[5] first makes the focus on ImText1[1] a change of
    // input.
    for (int told : {1, 0}) {
        MsgBoxResponder boxes;
        if (told)
            boxes.answer(vbOK, U("SI_T01.MDB"));
        focus(s->ImText1[5]);
        focus(s->ImText1[1]);
        EXPECT_EQ(boxes.calls().size(), size_t(told));
        EXPECT_FALSE(s->listBox()->isVisible());
        EXPECT_EQ(s->listBox()->List1()->count(), 0);
    }
}

// Closed, the screen lives on until its deletion runs: a focus or double click still queued for one of its
// inputs opens no list.
TEST_F(SI_OPT_007Test, AFocusAfterTheCloseDoesNothing) {
    SI_OPT_007 *s = open(4006);
    const QPointer<SI_OPT_007> closed(s);
    s->tool(U("ID_戻る"))->trigger();
    // No events are processed after the trigger, since that could run the deletion. The QPointer
    // would turn null with the object, so this check must pass before s is used again.
    ASSERT_TRUE(closed);
    EXPECT_EQ(s->listBox(), nullptr);
    focus(s->ImText1[1]);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(s->ImText1[2], &dbl);
    EXPECT_EQ(s->listTarget(), -1);
    EXPECT_EQ(s->listBox(), nullptr);
}

TEST_F(SI_OPT_007Test, ShiftReleaseOnTheTickColumnTicksFromTheRowLeftDown) {
    SI_OPT_007 *s = open(4006);
    s->tool(U("ID_全OFF"))->trigger();
    s->cases().SetActiveCell(Tick, 2);
    s->cases().SetActiveCell(Tick, 4);
    // The release lies far below the last row, so the range cannot come from the mouse position.
    // It comes from the active cell, which went from row 2 to row 4: rows 2 to 4 are ticked and
    // row 1 stays 0.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 5000), QPointF(2, 5000), Qt::LeftButton, Qt::NoButton,
                        Qt::ShiftModifier);
    QApplication::sendEvent(s->vaSpread1->viewport(), &release);
    QCoreApplication::processEvents();
    QString ticks;
    for (int r = 1; r <= 4; ++r)
        ticks += s->cases().GetText(Tick, r);
    EXPECT_EQ(ticks, U("0111"));

    // Upwards, or off the tick column: nothing.
    s->tool(U("ID_全OFF"))->trigger();
    // The active cell moves from row 4 up to row 1, and below it leaves the tick column for
    // Kanri1; neither may tick a row.
    s->cases().SetActiveCell(Tick, 1);
    s->CaseGridShiftRelease();
    s->cases().SetActiveCell(Kanri1, 3);
    s->CaseGridShiftRelease();
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(s->cases().GetText(Tick, r), U("0")) << r;
}

TEST_F(SI_OPT_007Test, DoubleClickOnALocationRegistersItInItsMaster) {
    // Set before the screen opens, so that the master file is created inside the test's own
    // folder.
    folders().gszCaseMasterPath = path(U("CaseMaster"));
    SI_OPT_007 *s = open(4006);
    s->ImText1[2]->setText(U("新しい町"));
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(s->ImText1[2], &twice);
    EXPECT_TRUE(FileExists(path(U("CaseMaster/MST_014.MDB"))));
    EXPECT_EQ(s->listTarget(), 2);
    QListWidget *list = s->listBox()->List1();
    // The master did not hold any location before, so the new entry is the only line. The line may
    // carry more than the name, hence startsWith; picking it puts the bare name back into the
    // input.
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().startsWith(U("新しい町")));
    s->listBox()->Pick();
    EXPECT_EQ(s->ImText1[2]->text(), U("新しい町"));

    // 用途地区: the input is emptied, nothing registered.
    s->ImText1[5]->setText(U("1住"));
    QApplication::sendEvent(s->ImText1[5], &twice);
    EXPECT_EQ(s->ImText1[5]->text(), QString());
}

// The case grid's column widths and hidden columns and the left pane's width come back on the next opening.
TEST_F(SI_OPT_007Test, ColumnLayoutAndLeftPaneComeBackOnReopening) {
    SI_OPT_007 *s = open(4006);
    // The screen has to be shown and its events processed before the splitter has real sizes to
    // read and change.
    s->show();
    QCoreApplication::processEvents();
    s->cases().SetColWidth(3, 25);
    s->cases().SetColHidden(4, true);
    // The new sizes keep the old sum, so the splitter has no surplus to share out and the left
    // pane gets about 300.
    const int total = s->Spt->sizes().value(0) + s->Spt->sizes().value(1);
    s->Spt->setSizes({300, total - 300});
    QCoreApplication::processEvents();
    const int left = s->PanLeft->width();
    s->tool(U("ID_戻る"))->trigger();
    QCoreApplication::processEvents();

    SI_OPT_007 *again = open(4006);
    again->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again->cases().ColWidth(3), 25);
    EXPECT_TRUE(again->cases().ColHidden(4));
    // Two pixels of tolerance, as the splitter may round when it lays out its panes again.
    EXPECT_NEAR(again->PanLeft->width(), left, 2);
    again->close();
}

TEST_F(SI_OPT_007Test, BothTabsFitTheScreen) {
    SI_OPT_007 *s = open(13, U("A"), 1);
    s->resize(1260, 980);
    for (int tab : {0, 1}) {
        // One tab hides the panel of the other, so each is brought to the front before its layout
        // is checked.
        s->SSCommand1[size_t(tab)]->click();
        QCoreApplication::processEvents();
        for (const test::LayoutIssue &issue : test::CheckLayout(s))
            ADD_FAILURE() << tab << ": " << issue.describe().toStdString();
    }
}

} // namespace si_opt_007_test
} // namespace doza
