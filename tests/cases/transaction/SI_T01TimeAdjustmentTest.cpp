#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "settings/ui/frmListBox.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/MasterDbs.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The card in the main window's work area, opened from the main menu, driven through its widgets as a user
// does: eras taken from the era list, numbers typed, Enter, Tab and 保存.
class SI_T01TimeAdjustmentTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        gtSettings().SalesTimeRateAuto = 1; // 自動計算する
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
        makeEraMaster();
        main = std::make_unique<MainWindow>();
        main->show();
        QApplication::setActiveWindow(main.get());
        form = open();
    }
    void TearDown() override {
        // These tests type on a card that shows no case: closing says it was not saved.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("保存されていません"));
        UnloadAllForms();
        QCoreApplication::processEvents();
        main.reset();
        CardFormFixture::TearDown();
    }
    void makeEraMaster() {
        QDir().mkpath(path("MASTER"));
        const QString p = path("MASTER/MST_001.MDB");
        Database db;
        Create_MasterDB(1, 4, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        // The era codes are the Gregorian year before the era's first year.
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {1.0, 1988.0, U("平成")});
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {2.0, 2018.0, U("令和")});
        DB_Close(db);
    }
    SI_T01 *open() {
        const MenuCommand *row = FindMenuButton(4);
        ResetMenuKey(*row);
        auto *f = new SI_T01;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(MenuOpenRequest(*row).args);
        return f;
    }

    QLineEdit *in(const char *array, int index) const { return form->input(U(array), index); }
    QString label(const char *name) const {
        auto *l = form->findChild<QLabel *>(U(name));
        return l ? l->text() : U("<none>");
    }
    static void type(QLineEdit *e, const QString &text) {
        ASSERT_NE(e, nullptr);
        e->setFocus();
        test::TypeInto(e, text);
    }
    // The era input entered, its list shown, the era clicked in the list (which takes the activation, as a
    // click does) and picked.
    void pickEra(QLineEdit *era, int row) {
        era->setFocus();
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(era, &focus);
        frmListBox *list = form->listBox();
        ASSERT_TRUE(list->isVisible());
        ASSERT_EQ(list->ListCount(), 2);
        QApplication::setActiveWindow(list);
        list->List1()->setCurrentRow(row);
        list->Pick();
        QApplication::setActiveWindow(main.get());
    }
    // Case Ａ－1, not stored yet.
    void enterKey() {
        type(in("ImT_T01_1", 0), U("Ａ"));
        {
            MsgBoxResponder boxes;
            boxes.answer(vbNo, U("のデータは存在しません！"));
            type(in("ImN_T01_1", 0), U("1"));
            test::PressEnter(in("ImN_T01_1", 0));
            ASSERT_TRUE(boxes.allAnswered());
        }
    }
    void enterExample() {
        enterKey();
        pickEra(in("ImT_T01_1", 1), 1); // 価格年 令和
        type(in("ImN_T01_1", 1), U("8"));
        pickEra(in("ImT_T01_1", 20), 1); // 登記原因日 令和
        type(in("ImN_T01_1", 24), U("7"));
        type(in("ImN_T01_1", 25), U("6"));
        type(in("ImN_T01_1", 26), U("1"));
    }

    std::unique_ptr<MainWindow> main;
    SI_T01 *form = nullptr;
};

// 登記原因日 令和7年6月1日 (day 1: June 2025 counts), 価格年 令和8 with the work file's price month (1 without a
// title record): January 2026, 7 months. 100 + 0.3 × 7 = 102.1; 100 + 0.5 × 7 = 103.5.
TEST_F(SI_T01TimeAdjustmentTest, TheRegistrationDateExampleComputesTheCandidateInAutomaticMode) {
    QMdiSubWindow *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(form->lblJitenCalcMode[4]->text(), U("自動計算モード"));
    enterExample();

    QLineEdit *rate = in("ImN_T01_4", 3);
    type(rate, U("0.3"));
    test::PressEnter(rate);
    EXPECT_EQ(in("ImN_T01_4", 4)->text(), U("102.1"));
    EXPECT_EQ(label("Label_Jiten_Syuusei_T01_4"), U("(候補= 102.1 )"));
    EXPECT_EQ(label("Label_Jiten_Syuusei_T01_5"), U("(候補= 100.0 )")); // page 5's own rate is 0

    type(rate, U("0.5"));
    in("ImN_T01_4", 5)->setFocus(); // Tab on
    EXPECT_EQ(in("ImN_T01_4", 4)->text(), U("103.5"));
    EXPECT_EQ(label("Label_Jiten_Syuusei_T01_4"), U("(候補= 103.5 )"));

    form->tool(U("ID_保存"))->trigger();
    EXPECT_EQ(in("ImN_T01_4", 4)->text(), U("103.5"));
    EXPECT_EQ(label("Label_Jiten_Syuusei_T01_4"), U("(候補= 103.5 )"));
    CardBuffer stored;
    WithOpenDatabase(dbPath, [&](Database &db) { ReadCaseCard(db, TransactionCardKind(), {U("Ａ"), 1}, stored); });
    EXPECT_EQ(stored.number("ImN_T01_4", 4), 103.5);
    EXPECT_EQ(stored.number("ImN_T01_4", 3), 0.5);

    // Reopened on the case, the card shows the stored value and its candidate again.
    form->close();
    QCoreApplication::processEvents();
    ScreenKeys(QStringLiteral("SI_T01")) = {{U("管理１"), U("Ａ")}, {U("管理２"), 1.0}};
    form = new SI_T01;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Disp({QString()});
    EXPECT_EQ(in("ImN_T01_4", 4)->text(), U("103.5"));
    EXPECT_EQ(label("Label_Jiten_Syuusei_T01_4"), U("(候補= 103.5 )"));
}

// An era typed by hand over a picked one carries its own code, not the picked era's: the card, the stored case
// and the time-adjustment date all name the era typed. A text that names no era carries no code.
TEST_F(SI_T01TimeAdjustmentTest, AnEraTypedByHandCarriesItsOwnCode) {
    enterKey();
    QLineEdit *era = in("ImT_T01_1", 20);
    pickEra(era, 0); // 平成
    EXPECT_EQ(form->card().code(20, 1), 1988);
    type(era, U("令和"));
    EXPECT_EQ(form->card().code(20, 1), 2018);
    type(in("ImN_T01_1", 24), U("7"));
    type(in("ImN_T01_1", 25), U("6"));
    type(in("ImN_T01_1", 26), U("1"));
    form->tool(U("ID_保存"))->trigger();
    EXPECT_EQ(era->text(), U("令和"));
    EXPECT_EQ(in("ImT_T01_1", 51)->text(), U("令和"));
    EXPECT_FALSE(form->card().visible({U("MsgWareki"), 3}));
    CardBuffer stored;
    WithOpenDatabase(dbPath, [&](Database &db) { ReadCaseCard(db, TransactionCardKind(), {U("Ａ"), 1}, stored); });
    EXPECT_EQ(stored.text("ImT_T01_1", 20), U("令和"));
    EXPECT_EQ(stored.code(20, 1), 2018);
    EXPECT_EQ(stored.text("ImT_T01_1", 51), U("令和"));

    // A text that can be no era is refused as it comes, typed or converted: 「2018」 is no era's name, and the
    // era stays as it was.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("「2018」は元号ではありません。元号は一覧から選んでください。"));
        era->selectAll();
        test::CommitInto(era, U("2018"));
        boxes.answer(vbOK, U("「令和2」は元号ではありません。"));
        era->end(false);
        QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        QCoreApplication::sendEvent(era, &two);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(era->text(), U("令和"));
    EXPECT_EQ(form->card().text("ImT_T01_1", 20), U("令和"));
    EXPECT_EQ(form->card().code(20, 1), 2018);
    // The price year of a correction page follows the same rules.
    QLineEdit *priceEra = in("ImT_T01_4", 5);
    ASSERT_NE(priceEra, nullptr);
    type(priceEra, U("令和"));
    EXPECT_EQ(form->card().code(5, 4), 2018);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("「2018」は元号ではありません。"));
        priceEra->selectAll();
        test::CommitInto(priceEra, U("2018"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(form->card().text("ImT_T01_4", 5), U("令和"));
    EXPECT_EQ(form->card().code(5, 4), 2018);
}

// An era input left holding a start of an era's name, or holding it when the card is stored, gets the era it held
// before its edit back, with the word 「2018」 gets: 「平」 is kept and stored with no code 0. Emptied, it stays empty.
TEST_F(SI_T01TimeAdjustmentTest, AnEraLeftHalfTypedGetsItsEraBack) {
    enterKey();
    QLineEdit *era = in("ImT_T01_1", 20);
    pickEra(era, 1); // 令和
    ASSERT_EQ(form->card().code(20, 1), 2018);
    type(in("ImN_T01_1", 24), U("7"));
    MsgBoxResponder boxes;
    type(era, U("平"));
    EXPECT_EQ(form->card().code(20, 1), 0); // on its way to an era
    boxes.answer(vbOK, U("「平」は元号ではありません。元号は一覧から選んでください。"));
    in("ImN_T01_1", 25)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(era->text(), U("令和"));
    EXPECT_EQ(form->card().text("ImT_T01_1", 20), U("令和"));
    EXPECT_EQ(form->card().code(20, 1), 2018);

    // Still in the input when 保存 stores the case: put back first.
    boxes.answer(vbOK, U("「平」は元号ではありません。"));
    type(era, U("平"));
    form->tool(U("ID_保存"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.allAnswered());
    CardBuffer stored;
    WithOpenDatabase(dbPath, [&](Database &db) { ReadCaseCard(db, TransactionCardKind(), {U("Ａ"), 1}, stored); });
    EXPECT_EQ(stored.text("ImT_T01_1", 20), U("令和"));
    EXPECT_EQ(stored.code(20, 1), 2018);

    // A correction page's 価格年 the same.
    QLineEdit *priceEra = in("ImT_T01_4", 5);
    ASSERT_NE(priceEra, nullptr);
    type(priceEra, U("令和"));
    boxes.answer(vbOK, U("「令」は元号ではありません。"));
    type(priceEra, U("令"));
    in("ImN_T01_4", 14)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(form->card().text("ImT_T01_4", 5), U("令和"));
    EXPECT_EQ(form->card().code(5, 4), 2018);

    // Emptied and left: no era, nothing put back and nothing said.
    type(era, QString());
    in("ImN_T01_1", 25)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(era->text(), QString());
    EXPECT_EQ(form->card().code(20, 1), 0);
}

// The era list from the keyboard: the list shows the row Enter would take, Up and Down in the input or in the
// list move that highlight and pick nothing, Enter or OK takes the highlighted row, Esc takes none.
TEST_F(SI_T01TimeAdjustmentTest, TheEraListIsWorkedFromTheKeyboard) {
    enterKey();
    QLineEdit *era = in("ImT_T01_1", 41); // 契約日
    frmListBox *list = form->listBox();
    const auto open = [&] {
        era->setFocus();
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(era, &focus);
        ASSERT_TRUE(list->isVisible());
        ASSERT_EQ(list->ListCount(), 2);
    };
    open();
    QListWidget *rows = list->List1();
    EXPECT_EQ(rows->currentRow(), 0);
    EXPECT_TRUE(rows->item(0)->isSelected());
    // Shown without the focus, the highlight still looks as it does with it.
    EXPECT_EQ(rows->palette().color(QPalette::Inactive, QPalette::Highlight),
              rows->palette().color(QPalette::Active, QPalette::Highlight));

    test::PressKey(era, Qt::Key_Down);
    test::PressKey(era, Qt::Key_Down); // stays on the last row
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(rows->currentRow(), 1);
    EXPECT_EQ(era->text(), QString());
    test::PressEnter(era);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(era->text(), U("令和"));
    EXPECT_EQ(form->card().code(41, 1), 2018);
    EXPECT_EQ(QApplication::focusWidget(), in("ImN_T01_1", 38)); // on to the year

    // In the list itself: the arrows move, Enter takes.
    type(era, QString());
    open();
    rows->setCurrentRow(0);
    QApplication::setActiveWindow(list);
    rows->setFocus();
    test::PressKey(rows, Qt::Key_Down);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(era->text(), QString());
    test::PressKey(rows, Qt::Key_Up);
    test::PressKey(rows, Qt::Key_Down);
    test::PressEnter(rows);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(era->text(), U("令和"));
    QApplication::setActiveWindow(main.get());

    // Esc: nothing taken; Enter then goes on as it does without the list.
    type(era, QString());
    open();
    rows->setCurrentRow(0);
    test::PressKey(era, Qt::Key_Down);
    test::PressKey(era, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(era->text(), QString());
    EXPECT_TRUE(form->isVisible());
}

// The contract date reads as it is entered: era, year, month, day on one row, Enter going the same way.
TEST_F(SI_T01TimeAdjustmentTest, TheContractDateStandsInItsEnterOrder) {
    const QWidget *parts[] = {in("ImT_T01_1", 41), in("ImN_T01_1", 38), in("ImN_T01_1", 37), in("ImN_T01_1", 39)};
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QPoint before = parts[i - 1]->mapTo(form, parts[i - 1]->rect().center());
        const QPoint at = parts[i]->mapTo(form, parts[i]->rect().center());
        EXPECT_NEAR(at.y(), before.y(), 4);
        EXPECT_GT(at.x(), before.x());
    }
    in("ImN_T01_1", 38)->setFocus();
    for (int i = 1; i < 4; ++i) {
        test::PressEnter(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), i < 3 ? parts[i + 1] : in("ImT_T01_1", 20));
    }
}

TEST_F(SI_T01TimeAdjustmentTest, ManualModeOrAnotherScreenLeaveTheTimeAdjustment) {
    gtSettings().SalesTimeRateAuto = 0;
    enterExample();
    QLineEdit *rate = in("ImN_T01_4", 3);
    type(rate, U("0.3"));
    EXPECT_EQ(in("ImN_T01_4", 4)->text(), U("100"));
    EXPECT_EQ(label("Label_Jiten_Syuusei_T01_4"), U("(候補= 102.1 )"));

    // Automatic, but another screen is the current one in the work area: nothing is written.
    gtSettings().SalesTimeRateAuto = 1;
    QMdiSubWindow *other = main->mdiArea()->addSubWindow(new QWidget);
    other->show();
    main->mdiArea()->setActiveSubWindow(other);
    ASSERT_EQ(main->mdiArea()->currentSubWindow(), other);
    test::TypeInto(rate, U("0.6"));
    EXPECT_EQ(form->card().number("ImN_T01_4", 3), 0.6);
    EXPECT_EQ(in("ImN_T01_4", 4)->text(), U("100"));
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(form->parentWidget()));
    test::TypeInto(rate, U("0.6"));
    EXPECT_EQ(in("ImN_T01_4", 4)->text(), U("104.2"));
}

TEST_F(SI_T01TimeAdjustmentTest, LandTypeNoticesAndTabsCloseTheList) {
    type(in("ImT_T01_1", 11), U("宅地見込地"));
    EXPECT_TRUE(form->SSPanel_4_1->isVisibleTo(form));
    EXPECT_FALSE(form->SSPanel_5_1->isVisibleTo(form));
    EXPECT_EQ(form->SSPanel_4_1->text(),
              U("土地の種別が 『見込地』 なので、(５)補正の内容（見込地）で入力してください。"));
    EXPECT_EQ(form->SSPanel_5_1->text(),
              U("土地の種別が　『見込地でない』　場合は、(４)補正の内容（宅地）で入力してください。"));
    type(in("ImT_T01_1", 11), U("宅地"));
    EXPECT_FALSE(form->SSPanel_4_1->isVisibleTo(form));
    EXPECT_TRUE(form->SSPanel_5_1->isVisibleTo(form));

    QLineEdit *era = in("ImT_T01_1", 1);
    era->setFocus();
    ASSERT_TRUE(form->listBox()->isVisible());
    form->MenuButton[3]->click();
    EXPECT_FALSE(form->listBox()->isVisible());
    EXPECT_EQ(form->listOwner().index[1], -1);
    EXPECT_EQ(form->currentTab(), 3);
}

} // namespace
} // namespace doza
