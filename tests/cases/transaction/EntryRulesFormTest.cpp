/*
 * Drives the transaction card as a user would: events go to real widgets, and the tests read back
 * texts, focus, list state and the card buffer. The fixture opens the card through the same menu
 * row and arguments as the main menu, then closes it again, because menu context, card sessions,
 * form factories and the pick list are shared state outliving a test. Lists are filled from
 * database files that a test writes before the input gets its focus event. Message boxes are
 * answered by a responder that has to exist before the step raising them.
 */
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/PickList.h"
#include "controls/FormHelpers.h"
#include "settings/ui/frmListBox.h"
#include "settings/DefaultInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/MasterListSupport.h"
#include "common/SettingsRecord.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The card opened from the main menu, driven through its widgets.
class EntryRulesFormTest : public test::TestEnv {
protected:
    // The base environment comes first because path() is used right after it. Settings, menu
    // context and sessions are reset before the form is built, so the card starts from known
    // values and not from those of the preceding test.
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetMenuContext();
        ResetCardSessions();
        folders().gszDataPath = path("Data");
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        // Anything that opens SI_MENU1 by name during a test gets a bare widget, so no menu screen
        // has to be built.
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
        // The row is dereferenced at once, so menu button 4 must stay in the table. Its arguments
        // decide how Disp opens the card.
        const MenuCommand *row = FindMenuButton(4);
        ResetMenuKey(*row);
        form = new SI_T01;
        // The form deletes itself when it is closed, which is why the fixture holds a raw pointer
        // and has no delete of its own.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp(MenuOpenRequest(*row).args);
        // Qt reports a focus widget only for the active window. Without this line the
        // focusWidget() checks would see null.
        QApplication::setActiveWindow(form);
    }
    // Forms are closed while the sessions and factories still exist, and the resets follow once
    // pending events have run.
    void TearDown() override {
        // These tests type on a card that shows no case: closing says it was not saved.
        MsgBoxResponder boxes;
        // The answer is registered before UnloadAllForms because closing the card raises the
        // message during that call.
        boxes.answer(vbOK, U("保存されていません"));
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetFormFactories();
        ResetScreenKeys();
        ResetCardSessions();
        // The pick list is global. Clearing its pointer keeps the next test from reaching a list
        // of the form just closed.
        pickList().visibleList = nullptr;
        TestEnv::TearDown();
    }
    // Array names such as ImT_T01_1 carry the page at the end; ImT inputs hold text and ImN inputs
    // hold numbers.
    QLineEdit *in(const char *array, int index) const { return form->input(U(array), index); }
    // A null input fails here, but the fatal assertion leaves just this helper and the calling
    // test runs on. ASSERT_NE needs a function returning void.
    static void type(QLineEdit *e, const QString &text) {
        ASSERT_NE(e, nullptr);
        test::TypeInto(e, text);
    }
    static void enter(QWidget *w) { test::PressEnter(w); }
    // The event is sent straight to the widget, so its handler runs even when it has the focus
    // already. Qt's real focus does not move; tests that check where Enter leads from a focused
    // input call setFocus() instead.
    static void focusIn(QWidget *w) {
        QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &event);
    }
    QLabel *panel(const char *name) const { return form->findChild<QLabel *>(U(name)); }

    SI_T01 *form = nullptr;
};

// Rate and area go in before the price, so the last entry finds everything it needs: 10 % of
// 1000000 is 100000, the sum is 1100000, and divided by the area of 100 it gives 11000.
TEST_F(EntryRulesFormTest, TypedAmountsCarryTheTaxChainAndTheWarningsFollow) {
    type(in("ImN_T01_1", 57), U("10"));
    type(in("ImN_T01_1", 21), U("100"));
    type(in("ImN_T01_1", 14), U("1000000"));
    EXPECT_EQ(in("ImN_T01_1", 52)->text(), U("100000"));
    EXPECT_EQ(in("ImN_T01_1", 53)->text(), U("1100000"));
    EXPECT_EQ(in("ImN_T01_1", 54)->text(), U("11000"));

    QLabel *reversed = panel("MsgPanel_T01_1_1");
    ASSERT_NE(reversed, nullptr);
    EXPECT_FALSE(reversed->isVisibleTo(form));
    // A sale in haste (売急ぎ) together with a correction of 5 contradict each other, and the panel
    // appears once both are entered. isVisibleTo(form) asks about the panel itself, whether or not
    // the window is on screen.
    type(in("ImT_T01_1", 23), U("売急ぎ"));
    type(in("ImN_T01_1", 27), U("5"));
    EXPECT_TRUE(reversed->isVisibleTo(form));
    EXPECT_EQ(reversed->text(), U("補正率逆転注意"));

    // 管理１ widens what is typed, the caret staying at its place.
    type(in("ImT_T01_1", 0), U("ab"));
    EXPECT_EQ(in("ImT_T01_1", 0)->text(), U("ａｂ"));
    EXPECT_EQ(in("ImT_T01_1", 0)->cursorPosition(), 2);
}

// The code file has to exist before the focus event, since that event fills the list. Row 1 of the
// list counts from 0, so picking it takes 無 with code 2.
TEST_F(EntryRulesFormTest, AnEntryTakenFromTheListLandsWithItsCodeAndMovesOn) {
    const QString file = path("CODE/CODE_060.MDB");
    QDir().mkpath(path("CODE"));
    Database db;
    Create_CodeDB(1, 0, file, db);
    test::InsertRows(file, U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                     {{1.0, 1.0, U("有"), U("有"), U("有")}, {2.0, 2.0, U("無"), U("無"), U("無")}});

    QLineEdit *water = in("ImT_T01_2", 20);
    focusIn(water);
    frmListBox *list = form->listBox();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->ListBackColor(), kCodeListBackColor);
    // The owner is kept per page: slot 2 holds the index of the page 2 input that the list belongs
    // to. A pick is written to that input.
    EXPECT_EQ(form->listOwner().index[2], 20);

    list->List1()->setCurrentRow(1);
    list->Pick();
    EXPECT_EQ(water->text(), U("無        ")); // the name keeps the blanks of its width
    EXPECT_EQ(form->card().code(20, 2), 2);
    // The focus went on to ガス, which now owns the list.
    EXPECT_EQ(QApplication::focusWidget(), in("ImT_T01_2", 21));
    EXPECT_EQ(form->listOwner().index[2], 21);

    // A double-click empties the coded input and offers its list again.
    focusIn(water);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(water, &dbl);
    EXPECT_TRUE(water->text().isEmpty());
    EXPECT_EQ(form->card().code(20, 2), 0);
    EXPECT_TRUE(list->isVisible());
}

// Input 12 decides the step from input 55: 更地 skips ahead to 41, while 建付地 goes on to 16. Enter in
// the last step of page 3 leaves the inputs and lands on a menu button.
TEST_F(EntryRulesFormTest, EnterFollowsThePagesOrder) {
    type(in("ImT_T01_1", 12), U("更地"));
    enter(in("ImT_T01_1", 55));
    EXPECT_EQ(QApplication::focusWidget(), in("ImT_T01_1", 41));
    type(in("ImT_T01_1", 12), U("建付地"));
    enter(in("ImT_T01_1", 55));
    EXPECT_EQ(QApplication::focusWidget(), in("ImT_T01_1", 16));
    enter(in("ImT_T01_3", 25));
    EXPECT_EQ(form->currentTab(), 3);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form->MenuButton[3]));
}

TEST_F(EntryRulesFormTest, UnitPricePopupsComputeByTheChosenRule) {
    // With this setting at 0 the unit price is not filled by typing, so the value checked below
    // comes from the menu action.
    gtSettings().UnitPriceCalc = 0;
    EXPECT_EQ(form->EntryPopup({U("ImN_T01_1"), 13}), nullptr);
    QMenu *land = form->EntryPopup({U("ImN_T01_1"), 12});
    ASSERT_NE(land, nullptr);
    ASSERT_EQ(land->actions().size(), 4);
    {
        // Both inputs are still empty, so a single trigger reports the missing total and then the
        // missing area. The block ends the responder before the typing that follows.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("土地の総額を入力して下さい！")).answer(vbOK, U("公簿面積を入力して下さい！"));
        land->actions()[0]->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Option 0 makes input 8 the area. 12365678 / 100 is 123656.78, and the second action rounds
    // it down to 123000, where rounding to the nearest thousand would give 124000.
    form->SSOption_T01_1[0]->click();
    type(in("ImN_T01_1", 8), U("100"));
    type(in("ImN_T01_1", 11), U("12365678"));
    land->actions()[1]->trigger();
    EXPECT_EQ(in("ImN_T01_1", 12)->text(), U("123000"));

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("価格が入力されていません！"));
    form->EntryPopup({U("ImN_T01_1"), 14})->actions()[0]->trigger();
    EXPECT_TRUE(boxes.allAnswered());
}

// Enter released in a number input of page 1, or leaving it, recomputes the card; a right click on 土地 単価
// opens its unit-price menu.
TEST_F(EntryRulesFormTest, NumberKeysLeavingAndTheRightClickOfPageOne) {
    // Values are put into the buffer directly, which recomputes nothing, so a new total in number
    // 17 proves that the key release or the focus loss did the work.
    CardBuffer &c = form->card();
    QLineEdit *land = in("ImN_T01_1", 11);
    c.setNumber(U("ImN_T01_1"), 11, 1000);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(land, &release);
    EXPECT_EQ(c.number(U("ImN_T01_1"), 17), 1000);
    c.setNumber(U("ImN_T01_1"), 11, 3000);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(land, &out);
    EXPECT_EQ(c.number(U("ImN_T01_1"), 17), 3000);

    QString title;
    // The timer is queued before the click because the open menu holds sendEvent until it closes.
    // The callback runs inside that wait, notes the title and closes the menu so that the test can
    // go on.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            title = menu->title();
            menu->close();
        }
    });
    QLineEdit *unit = in("ImN_T01_1", 12);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), unit->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(unit, &right);
    EXPECT_EQ(title, U("【土地単価計算】"));
}

// The prefecture list selects the settings' prefecture for an empty code, a second entry into the same input
// does not fill the list again, an option only hides it, and Enter stops on a read-only input as on any other.
TEST_F(EntryRulesFormTest, ThePickListOwnerAndAReadOnlyTarget) {
    QDir().mkpath(path("MASTER"));
    const QString file = path("MASTER/MST_002.MDB");
    Database db;
    Create_MasterDB(1, 40, file, db);
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 14; ++i)
        rows.push_back({double(i), double(i), U("県") + QString::number(i)});
    test::InsertRows(file, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), rows);
    // Code 13 is the thirteenth of the 14 rows, so the selected row is 12 counted from 0. The
    // owner reads 102 because number inputs are offset by 100 from text inputs.
    defaultInfo().gaSetteiPrefCode[0] = 13;

    QLineEdit *pref = in("ImN_T01_1", 2);
    focusIn(pref);
    frmListBox *list = form->listBox();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(form->listOwner().index[1], 102);
    EXPECT_EQ(list->ListCount(), 14);
    EXPECT_EQ(list->List1()->currentRow(), 12);
    // The extra row reaches the file but not the list: a count still at 14 shows that the second
    // focus event did not read the file again.
    test::InsertRows(file, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {{15.0, 15.0, U("県15")}});
    focusIn(pref);
    EXPECT_EQ(list->ListCount(), 14);

    focusIn(form->SSOption_T01_1[0]);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(form->listOwner().index[1], -1);

    QLineEdit *lease = in("ImT_T01_1", 40);
    type(lease, U("昭和以前"));
    // Real focus is needed here, since the check afterwards is about where Enter moves it.
    lease->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), lease);
    enter(lease);
    EXPECT_EQ(QApplication::focusWidget(), in("ImN_T01_1", 36));
    EXPECT_TRUE(in("ImN_T01_1", 36)->isReadOnly());
}

// Enter in 郵便検索 searches the postal codes instead of moving on: without the prefecture's file it says so.
TEST_F(EntryRulesFormTest, EnterInThePostalSearchLooksTheCodesUp) {
    QLineEdit *search = in("ImT_T01_1", 34);
    // The search takes its prefecture from number 2. The focus stays in the input after the
    // message, so the user can correct the entry.
    type(in("ImN_T01_1", 2), U("13"));
    type(search, U("ｶﾞｲ"));
    search->setFocus();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("対象の郵便番号ファイルが見つかりません！"));
    enter(search);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(form->listOwner().index[1], 34);
    EXPECT_EQ(QApplication::focusWidget(), search);
}

// 評価員 entered while empty selects the appraiser the general settings name; 土地の種別 opens its larger list.
TEST_F(EntryRulesFormTest, TheAppraiserAndLandTypeLists) {
    QDir().mkpath(path("MASTER"));
    QDir().mkpath(path("CODE"));
    Database db;
    Create_MasterDB(2, 0, path("MASTER/MST_004_27.MDB"), db);
    test::InsertRows(path("MASTER/MST_004_27.MDB"), U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"),
                     {{7.0, U("佐藤")}, {8.0, U("山田")}});
    Create_CodeDB(1, 0, path("CODE/CODE_106.MDB"), db);
    test::InsertRows(path("CODE/CODE_106.MDB"),
                     U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                     {{1.0, 1.0, U("宅地"), U("宅地"), U("宅地")}, {2.0, 2.0, U("宅地見込地"), U("見込"), U("見込")}});
    defaultInfo().gaSetteiAppraiserName[0] = U("山田");
    // Prefecture 27 selects the file MST_004_27.MDB, so it is set before the input is entered. 山田
    // is the second record, hence row 1.
    form->card().setNumber(U("ImN_T01_1"), 2, 27);

    frmListBox *list = form->listBox();
    focusIn(in("ImT_T01_1", 3));
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->List1()->currentRow(), 1);

    focusIn(in("ImT_T01_1", 11));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->ListBackColor(), kCodeListBackColor);
}

} // namespace
} // namespace doza
