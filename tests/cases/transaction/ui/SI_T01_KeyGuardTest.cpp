#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "support/WidgetKeys.h"

using doza::U;

namespace doza {
namespace {

const CaseKey kKeyGuard1001{QStringLiteral("１００１"), 1}, kKeyGuard1002{QStringLiteral("１００２"), 1};

class T01KeyGuardTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
        makeDb();
    }
    void TearDown() override {
        pickList().visibleList = nullptr;
        CardFormFixture::TearDown();
        ResetCardSessions();
    }
    SI_T01 *openFromMenu() {
        const MenuCommand *row = FindMenuButton(4);
        ResetMenuKey(*row);
        form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp(MenuOpenRequest(*row).args);
        form->resize(1280, 900);
        form->show();
        QApplication::setActiveWindow(form);
        return form;
    }
    QLineEdit *in(const char *array, int index) const { return form->input(U(array), index); }
    void type(const char *array, int index, const QString &text) {
        QLineEdit *e = in(array, index);
        ASSERT_NE(e, nullptr);
        test::TypeInto(e, text);
    }
    void typeKey(const CaseKey &key) {
        type("ImT_T01_1", 0, key.kanri1);
        type("ImN_T01_1", 0, QString::number(key.kanri2));
    }
    void run(const char *id) { form->tool(U(id))->trigger(); }
    QString header() const { return form->LabelTop->text().section(QLatin1Char('\n'), 0, 0); }
    QString place() const { return in("ImT_T01_1", 6)->text(); }
    // The key text input entered as the user does, from another input: its list of stored 管理１ values opens
    // beside it.
    void focusKeyText() {
        in("ImT_T01_1", 6)->setFocus();
        in("ImT_T01_1", 0)->setFocus();
        QCoreApplication::processEvents();
    }
    // Case 1001 stored with "一丁目", shown on the card.
    void storeFirstCase() {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("１００１－1のデータは存在しません！"));
        typeKey(kKeyGuard1001);
        run("ID_保存");
        type("ImT_T01_1", 6, U("一丁目"));
        run("ID_保存");
        ASSERT_TRUE(boxes.allAnswered());
        ASSERT_EQ(stored(kKeyGuard1001).text("ImT_T01_1", 6), U("一丁目"));
    }

    SI_T01 *form = nullptr;
};

// The walk of a new user: a new key typed over a shown case with other values, 保存, the key's list confirmed
// with the first case, 保存.
TEST_F(T01KeyGuardTest, ANewKeyTypedOverAShownCaseNeverWritesIntoAnotherCase) {
    openFromMenu();
    storeFirstCase();

    typeKey(kKeyGuard1002);
    type("ImT_T01_1", 6, U("二丁目"));
    // A rule that rewrites the heading still names the case shown.
    form->card().setText(U("ImT_T01_1"), 2, U("事例"));
    T01InputChanged(form->card(), {U("ImT_T01_1"), 2});
    EXPECT_TRUE(form->card().text(U("LabelTop"), 0).startsWith(U("１００１－1")));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("１００１－1の内容は保存されていません。\r\n管理番号には１００２－1が入力されています。"));
        boxes.answer(vbYes, U("１００２－1のデータは存在しません！"));
        run("ID_保存");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(header(), U("１００２－1"));
    EXPECT_EQ(place(), U("二丁目"));
    EXPECT_EQ(stored(kKeyGuard1001).text("ImT_T01_1", 6), U("一丁目"));
    // はい and the first 保存 store the new case.
    EXPECT_EQ(stored(kKeyGuard1002).text("ImT_T01_1", 6), U("二丁目"));

    // The key's list dismissed leaves the key; confirmed, it changes the key inputs only.
    focusKeyText();
    frmListBox *list = form->listBox();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->ListCount(), 2);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(in("ImT_T01_1", 0)->text(), U("１００２"));
    // Back into the key after another input: the list opens again.
    in("ImT_T01_1", 6)->setFocus();
    focusKeyText();
    ASSERT_TRUE(list->isVisible());
    list->List1()->setCurrentRow(0);
    list->Pick();
    EXPECT_EQ(in("ImT_T01_1", 0)->text(), U("１００１"));
    EXPECT_EQ(header(), U("１００２－1"));
    EXPECT_EQ(transactionCardSession().current, kKeyGuard1002);

    // The new case is stored: leaving it unchanged for the picked key asks nothing.
    {
        MsgBoxResponder boxes; // any box fails the test
        run("ID_保存");
    }
    EXPECT_EQ(stored(kKeyGuard1001).text("ImT_T01_1", 6), U("一丁目"));
    EXPECT_EQ(stored(kKeyGuard1002).text("ImT_T01_1", 6), U("二丁目"));
    EXPECT_EQ(header(), U("１００１－1"));
    EXPECT_EQ(place(), U("一丁目"));
    form->close();
    EXPECT_EQ(stored(kKeyGuard1001).text("ImT_T01_1", 6), U("一丁目"));
}

// Every way off a changed case while another stored key stands in the key inputs, by the answer.
TEST_F(T01KeyGuardTest, LeavingAChangedCaseForATypedKeyAsksWhereTheChangesGo) {
    const CaseKey a1{U("Ａ"), 1}, a2{U("Ａ"), 2}, b1{U("Ｂ"), 1};
    enum class Path { Save, EnterKey, Next, NextInList, KeyCall, Back, CloseBox };
    struct Case {
        Path path;
        int answer;
        const char *stored; // what Ａ－1 holds afterwards
        const char *shown;  // what the card shows afterwards (nullptr: the screen closed)
    };
    const Case cases[] = {
        {Path::Save, vbYes, "一丁目改", "二丁目"},
        {Path::Save, vbNo, "一丁目", "二丁目"},
        {Path::Save, vbCancel, "一丁目", "一丁目改"},
        {Path::EnterKey, vbNo, "一丁目", "二丁目"},
        {Path::EnterKey, vbCancel, "一丁目", "一丁目改"},
        {Path::Next, vbYes, "一丁目改", "三丁目"},
        {Path::Next, vbNo, "一丁目", "三丁目"},
        {Path::NextInList, vbNo, "一丁目", "二丁目"},
        {Path::NextInList, vbCancel, "一丁目", "一丁目改"},
        {Path::Back, vbYes, "一丁目改", nullptr},
        {Path::Back, vbNo, "一丁目", nullptr},
        {Path::CloseBox, vbCancel, "一丁目", "一丁目改"},
        {Path::KeyCall, vbNo, "一丁目", "二丁目"},
        {Path::KeyCall, vbCancel, "一丁目", "一丁目改"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.path) << " answer " << c.answer);
        for (const auto &[key, text] : {std::pair{a1, "一丁目"}, {a2, "二丁目"}, {b1, "三丁目"}}) {
            CardBuffer card;
            ClearTransactionCard(card);
            card.setText("ImT_T01_1", 6, U(text));
            ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
        }
        ScreenKeys(QStringLiteral("SI_T01")) = {{U("管理１"), a1.kanri1}, {U("管理２"), a1.kanri2}};
        form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QString()});
        QPointer<SI_T01> alive(form);
        if (c.path == Path::NextInList)
            form->ZpfKanriCall(); // the list of the Ａ cases, Ａ－1 shown
        type("ImT_T01_1", 6, U("一丁目改"));
        typeKey(a2);
        {
            MsgBoxResponder boxes;
            boxes.answer(c.answer, U("Ａ－1の内容は保存されていません。\r\n管理番号にはＡ－2が入力されています。"));
            switch (c.path) {
            case Path::Save:
                run("ID_保存");
                break;
            case Path::EnterKey:
                test::PressEnter(in("ImN_T01_1", 0));
                break;
            case Path::Next:
            case Path::NextInList:
                run("ID_次の事例");
                break;
            case Path::KeyCall:
                form->ZpfKanriCall();
                break;
            case Path::Back:
                run("ID_終了");
                break;
            case Path::CloseBox:
                form->close();
                break;
            }
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(stored(a1).text("ImT_T01_1", 6), U(c.stored));
        EXPECT_EQ(stored(a2).text("ImT_T01_1", 6), U("二丁目"));
        if (!c.shown) {
            EXPECT_TRUE(alive.isNull() || alive->isHidden());
        } else {
            ASSERT_FALSE(alive.isNull());
            EXPECT_EQ(place(), U(c.shown));
            if (c.answer == vbCancel) {
                // The card stays as it was before the question: its case, and the key typed over it, so that
                // closing asks again rather than storing the changes in Ａ－1.
                EXPECT_EQ(header(), U("Ａ－1"));
                EXPECT_EQ(in("ImT_T01_1", 0)->text(), U("Ａ"));
                EXPECT_EQ(in("ImN_T01_1", 0)->text(), U("2"));
                MsgBoxResponder boxes;
                boxes.answer(vbNo, U("Ａ－1には保存せずに閉じます。"));
                form->close();
                EXPECT_TRUE(boxes.allAnswered());
                EXPECT_EQ(stored(a1).text("ImT_T01_1", 6), U("一丁目"));
            } else {
                form->close();
            }
        }
        QCoreApplication::processEvents();
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetCardSessions();
        QFile::remove(dbPath);
        makeDb();
    }
}

// 保存 moves the focus into the key from another input, which opens the key's list; the focus coming back to
// the key after a question box does not open it again.
TEST_F(T01KeyGuardTest, TheKeyListOpensOnEnteringTheKeyNotOnTheFocusComingBackFromABox) {
    openFromMenu();
    storeFirstCase();
    frmListBox *list = form->listBox();
    in("ImT_T01_1", 6)->setFocus();
    type("ImT_T01_1", 6, U("一丁目二"));
    QCoreApplication::processEvents();
    run("ID_保存");
    QCoreApplication::processEvents();
    EXPECT_TRUE(in("ImT_T01_1", 0)->hasFocus());
    EXPECT_TRUE(list->isVisible());

    // A box that takes the window's activation while it asks, as a real one does; the card's window is
    // activated again once the box has gone.
    QWidget box;
    box.resize(200, 100);
    int asked = 0;
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        ++asked;
        EXPECT_TRUE(call.prompt.contains(U("１００２－1のデータは存在しません！"))) << call.prompt.toStdString();
        box.show();
        box.activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &box);
        box.hide();
        return vbYes;
    });
    type("ImT_T01_1", 0, U("１００２"));
    run("ID_保存");
    SetMsgBoxHandler(previous);
    form->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(header(), U("１００２－1"));
    EXPECT_TRUE(in("ImT_T01_1", 0)->hasFocus());
    EXPECT_FALSE(list->isVisible());

    // Entered again from another input, the key opens its list as before.
    focusKeyText();
    EXPECT_TRUE(list->isVisible());
}

} // namespace
} // namespace doza
