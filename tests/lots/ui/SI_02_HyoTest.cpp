#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterTestEnv.h"
#include "lots/ui/SI_02_Hyo.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ChoiceMasters.h"
#include "support/EmptyListHintCheck.h"
#include "support/WidgetKeys.h"

using doza::U;

namespace doza {
namespace {

class SI_02_HyoTest : public test::RegisterTestEnv {
protected:
    void SetUp() override {
        RegisterTestEnv::SetUp();
        useLotMasters();
        Database db = makeRegister();
        db.Execute(
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 整理番号) VALUES (7, '東町', 'A', 1)"));
        db.Execute(
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 整理番号) VALUES (7, '東町', 'B', 2)"));
    }
    void TearDown() override {
        UnloadAllForms();
        RegisterTestEnv::TearDown();
    }
    // Opens the screen, runs `steps` on it once it is shown, and returns when it has closed.
    void drive(const std::function<void(SI_02_Hyo &)> &steps) {
        auto *form = new SI_02_Hyo;
        form->setAttribute(Qt::WA_DeleteOnClose);
        bool ran = false;
        QTimer::singleShot(0, form, [&] {
            ran = true;
            steps(*form);
        });
        form->Disp(QString(), 0, 0);
        EXPECT_TRUE(ran);
    }
    void key(QWidget *to, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(to, &press);
    }
};

TEST_F(SI_02_HyoTest, EntersCodesAndTextsThroughTheGridAndSavesThemOnReturn) {
    LotMaster_AddItem(EnsureLotMaster(44), 4, U("商業用地"));
    EnsureLotMaster(3);
    auto *form = new SI_02_Hyo;
    form->setAttribute(Qt::WA_DeleteOnClose);
    MsgBoxResponder boxes;
    bool ran = false;
    QTimer::singleShot(0, form, [&] {
        ran = true;
        GridModel &g = form->bulk().grid();
        EXPECT_EQ(form->ImText1[0]->text(), U("東町"));
        EXPECT_EQ(form->ImText1[1]->text(), U("A"));
        g.SetActiveCell(27, 2); // the user moves into B's 課税用途区分№
        EXPECT_TRUE(form->List1->isVisible());
        EXPECT_TRUE(form->tool(U("ID_マスタ登録"))->isEnabled());
        EXPECT_EQ(form->ImText1[1]->text(), U("B"));
        g.SetTextFromUser(27, 2, QStringLiteral("4"));
        key(form->vaSpread1, Qt::Key_Return);
        EXPECT_EQ(g.GetText(28, 2), U("商業用地"));
        EXPECT_EQ(g.ActiveCol(), 29);
        g.SetTextFromUser(32, 1, U("山田"));
        form->tool(U("ID_戻る"))->trigger();
    });
    form->Disp(QString(), 0, 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(mainField("B", "予備文字").toString(), U("商業用地"));
    EXPECT_EQ(mainField("B", "予備数字").toString(), QStringLiteral("4"));
    EXPECT_EQ(mainField("A", "所有者名").toString(), U("山田"));
    EXPECT_TRUE(boxes.allAnswered());
}

// The list of a column whose master has no row yet names the screen where its rows are entered; a column
// whose master has rows shows them without the note.
TEST_F(SI_02_HyoTest, AnEmptyMastersListNamesTheScreenThatKeepsIt) {
    EnsureLotMaster(2);
    LotMaster_AddItem(EnsureLotMaster(44), 4, U("商業用地"));
    MsgBoxResponder boxes;
    drive([&](SI_02_Hyo &form) {
        GridModel &g = form.bulk().grid();
        g.SetActiveCell(21, 1); // 用途区分№
        EXPECT_TRUE(form.List1->isVisible());
        EXPECT_EQ(form.List1->count(), 0);
        QLabel *hint = test::ExpectChoiceMasterHint(form.List1);
        ASSERT_NE(hint, nullptr);
        hint->ensurePolished(); // the note is as readable on the navy list as its entries
        EXPECT_EQ(hint->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        g.SetActiveCell(27, 1); // 課税用途区分№
        EXPECT_EQ(form.List1->count(), 1);
        EXPECT_FALSE(hint->isVisible());
        form.tool(U("ID_戻る"))->trigger();
    });
}

// The close box itself (a close the window system reports) runs BulkInput::CloseBox.
TEST_F(SI_02_HyoTest, AProgramCloseAsksNothingAndSavesNothing) {
    auto *form = new SI_02_Hyo;
    form->setAttribute(Qt::WA_DeleteOnClose);
    MsgBoxResponder boxes;
    QTimer::singleShot(0, form, [&] {
        form->bulk().grid().SetTextFromUser(32, 2, U("鈴木"));
        form->close();
    });
    form->Disp(QString(), 0, 0);
    EXPECT_EQ(mainField("B", "所有者名").toString(), QString());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(SI_02_HyoTest, LeavingWithoutSavingAsksAndNoKeepsTheScreen) {
    auto *form = new SI_02_Hyo;
    form->setAttribute(Qt::WA_DeleteOnClose);
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("保存しないで終了しても良いですか？"));
    boxes.answer(vbYes, U("保存しないで終了しても良いですか？"));
    QTimer::singleShot(0, form, [&] {
        form->bulk().grid().SetTextFromUser(32, 1, U("田中"));
        form->tool(U("ID_保存しないで終了"))->trigger();
        EXPECT_TRUE(form->isVisible());
        form->tool(U("ID_保存しないで終了"))->trigger();
    });
    form->Disp(QString(), 0, 0);
    EXPECT_EQ(mainField("A", "所有者名").toString(), QString());
    EXPECT_TRUE(boxes.allAnswered());
}

// A double-click on the side list enters its entry; a ticked check box marks its row.
TEST_F(SI_02_HyoTest, ADoubleClickOnTheSideListEntersItsCodeAndATickMarksTheRow) {
    LotMaster_AddItem(EnsureLotMaster(44), 1, U("住宅用地"));
    LotMaster_AddItem(EnsureLotMaster(44), 2, U("商業用地"));
    EnsureLotMaster(3);
    MsgBoxResponder boxes;
    drive([&](SI_02_Hyo &form) {
        GridModel &g = form.bulk().grid();
        g.SetActiveCell(27, 1);
        ASSERT_EQ(form.List1->count(), 2);
        Q_EMIT form.List1->itemDoubleClicked(form.List1->item(1));
        EXPECT_EQ(g.GetText(27, 1), QStringLiteral("2"));
        EXPECT_EQ(g.GetText(28, 1), U("商業用地"));
        EXPECT_EQ(g.ActiveCol(), 29);
        EXPECT_EQ(g.GetText(1, 2), QStringLiteral("0"));
        g.SetTextFromUser(57, 2, QStringLiteral("1")); // 最寄駅直線印刷
        EXPECT_EQ(g.GetText(1, 2), QStringLiteral("1"));
        form.tool(U("ID_戻る"))->trigger();
    });
    EXPECT_EQ(mainField("A", "予備数字").toInt(), 2);
    EXPECT_EQ(mainField("B", "最寄駅直線印刷").toInt(), 1);
}

// The grid and the editors of its cells take keys with the input method off, so that codes and numbers come in
// as they are typed; in a text cell the user's 半角/全角 opens it for Japanese, as a closed input method opens.
TEST_F(SI_02_HyoTest, TheGridTakesCodesWithTheInputMethodOff) {
    EnsureLotMaster(3);
    MsgBoxResponder boxes;
    drive([&](SI_02_Hyo &form) {
        QApplication::setActiveWindow(&form);
        form.ImNumber1[0]->setFocus();
        QApplication::processEvents();
        form.vaSpread1->setAttribute(Qt::WA_InputMethodEnabled, true);
        form.vaSpread1->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(form.vaSpread1->testAttribute(Qt::WA_InputMethodEnabled));
        GridModel &g = form.bulk().grid();
        for (int col : {29, 20, 30}) {
            g.SetActiveCell(col, 1);
            form.vaSpread1->edit(g.index(0, col - 1));
            QWidget *editor = form.vaSpread1->activeEditor();
            ASSERT_NE(editor, nullptr) << col;
            editor->setFocus();
            QApplication::processEvents();
            EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled)) << col;
            if (col == 30) {
                test::PressKey(editor, Qt::Key_Zenkaku_Hankaku);
                EXPECT_TRUE(editor->testAttribute(Qt::WA_InputMethodEnabled));
            }
            form.vaSpread1->setFocus();
            QApplication::processEvents();
        }
        // Back into the grid from outside, it is off again.
        form.ImNumber1[0]->setFocus();
        form.vaSpread1->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(form.vaSpread1->testAttribute(Qt::WA_InputMethodEnabled));
        form.tool(U("ID_戻る"))->trigger();
    });
}

// A move the user makes in the view (a click or an arrow key) shows that row's lot and that column's list.
TEST_F(SI_02_HyoTest, TheSideListFollowsTheCursorTheUserMoves) {
    LotMaster_AddItem(EnsureLotMaster(44), 4, U("商業用地"));
    MsgBoxResponder boxes;
    drive([&](SI_02_Hyo &form) {
        GridModel &g = form.bulk().grid();
        form.vaSpread1->setCurrentIndex(g.index(1, 26)); // B's 課税用途区分№
        EXPECT_EQ(g.ActiveCol(), 27);
        EXPECT_TRUE(form.List1->isVisible());
        EXPECT_EQ(form.List1->count(), 1);
        EXPECT_TRUE(form.tool(U("ID_マスタ登録"))->isEnabled());
        EXPECT_EQ(form.ImText1[1]->text(), U("B"));
        form.vaSpread1->setCurrentIndex(g.index(0, 31)); // A's 所有者名
        EXPECT_FALSE(form.List1->isVisible());
        EXPECT_EQ(form.ImText1[1]->text(), U("A"));
        form.tool(U("ID_戻る"))->trigger();
    });
}

// Enter in the editor of a code cell: the code typed there is looked up once and the cursor goes two columns on.
TEST_F(SI_02_HyoTest, EnterInACellsEditorEntersTheTypedCodeOnce) {
    LotMaster_AddItem(EnsureLotMaster(44), 4, U("商業用地"));
    EnsureLotMaster(3);
    MsgBoxResponder boxes;
    drive([&](SI_02_Hyo &form) {
        QApplication::setActiveWindow(&form);
        GridModel &g = form.bulk().grid();
        form.vaSpread1->setCurrentIndex(g.index(0, 26));
        form.vaSpread1->edit(g.index(0, 26));
        auto *editor = qobject_cast<QLineEdit *>(form.vaSpread1->activeEditor());
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("4"));
        key(editor, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(g.GetText(27, 1), QStringLiteral("4"));
        EXPECT_EQ(g.GetText(28, 1), U("商業用地"));
        EXPECT_EQ(g.ActiveCol(), 29);
        form.tool(U("ID_戻る"))->trigger();
    });
    EXPECT_EQ(mainField("A", "予備文字").toString(), U("商業用地"));
}

} // namespace
} // namespace doza
