/*
 * Drives the individuality screen SI_12 against lot data stored beforehand, and checks both what
 * it shows and what it leaves behind in the tables. The fixture seeds a register, a standard price
 * and two rate rows, selects lot A and installs a recording opener as the global dialog caller. A
 * test then opens the screen, acts through its grid model, buttons or key events, and answers the
 * message boxes it expects. Closing the screen is what saves the record and passes the rate to the
 * opener, so stored values are read only after the close.
 */
#include "support/GridTyping.h"
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "support/WidgetKeys.h"

#include "../IndividualityFixture.h"
#include "shell/LotCallUp.h"
#include "common/PickList.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "determination/ui/SI_12.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

namespace doza {
namespace {

class SI_12Test : public test::IndividualityFixture {
protected:
    // Everything is stored before a test opens the form, since the form reads it on opening. The
    // second argument of storeRates appears in column 9 and the third is what the copy command
    // later writes there. Rows 5 and 6 therefore start with a total of 100 - 3 - 2 = 95, and the
    // copy turns it into 100 - 1 - 0 = 99.
    void SetUp() override {
        IndividualityFixture::SetUp();
        makeFactorItems();
        makeRegister({{"用途区分", "住宅"}, {"用途区分№", 1.0}, {"対象形状", "台形"}});
        setStandardPrice(100000);
        storeRates(5, -3, -1);
        storeRates(6, -2, 0);
        openOn("A");
        goDialogCaller() = &opener;
    }
    // The global caller points at a member of this fixture, so it is cleared before that member is
    // destroyed.
    void TearDown() override {
        goDialogCaller() = nullptr;
        IndividualityFixture::TearDown();
    }
    // The caller does not delete the form; closing it schedules its deletion. Tests that look at
    // it afterwards hold it in a QPointer and call flushDeletes first.
    SI_12 *open() {
        auto *form = new SI_12;
        form->Disp();
        return form;
    }
    // The reference points into the form's own record, so it must not be used once the form is
    // deleted.
    GridModel &grid(SI_12 *form) { return form->record().block.breakdown; }

    test::RecordingOpener opener{"SI_09"};
};

TEST_F(SI_12Test, OpensOnTheLotCopiesTheComparisonRatesAndHandsTheRateBackOnClosing) {
    auto *other = new QWidget;
    RegisterLoadedForm(other, "SI_09");
    QPointer<SI_12> form = open();
    // The form registered under the opener's name is disabled while this screen is up and enabled
    // again when it closes.
    EXPECT_FALSE(other->isEnabled());
    EXPECT_EQ(form->ImText1[0]->text(), "A");
    EXPECT_EQ(form->ImText1[1]->text(), "住宅");
    EXPECT_EQ(form->ImNumber1[2]->text(), "1");
    EXPECT_EQ(grid(form).GetText(7, 5), "台形");
    EXPECT_EQ(grid(form).GetText(9, 15), "95");
    EXPECT_FALSE(form->Frame1->isVisibleTo(form));

    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "「試算格差」を「地域格差」へ複写します。よろしいですか？");
        form->tool("ID_比準表格差複写")->trigger();
        // Cancel leaves the decided rate at -3.0; only the OK below copies.
        EXPECT_EQ(grid(form).GetText(9, 5), "-3.0");
        boxes.answer(vbOK, "「試算格差」を「地域格差」へ複写します。");
        form->tool("ID_比準表格差複写")->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(grid(form).GetText(9, 5), "-1.0");
    // A copied rate of 0 is shown as an empty cell, and the total counts it as no difference: 100
    // - 1 = 99, which makes the price 100000 × 0.99 = 99000.
    EXPECT_EQ(grid(form).GetText(9, 6), "");
    EXPECT_EQ(grid(form).GetText(9, 15), "99");
    EXPECT_EQ(grid(form).GetText(7, 2), "99000");

    form->close();
    flushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(other->isEnabled());
    // Comparing the whole vector also proves that the rate was handed back exactly once.
    EXPECT_EQ(opener.rates, std::vector<double>{99});
    EXPECT_TRUE(goDialogCaller().isNull());
    EXPECT_DOUBLE_EQ(si12Field("対象個性率１").toDouble(), 99);
    EXPECT_DOUBLE_EQ(summaryField("鑑定価格").toDouble(), 99000);
    delete other;
}

// Rates are typed into the individuality grid and the Tokyo group row: either takes keys with the input method
// off; the breakdown text keeps its.
TEST_F(SI_12Test, BothGridsTakeKeysWithTheInputMethodOff) {
    SI_12 *form = open();
    // A hidden grid cannot take the focus, and this frame is hidden on opening.
    form->Frame1->show(); // the Tokyo frame, as under its style
    form->show();
    QApplication::setActiveWindow(form);
    for (SpreadWidget *g : {form->vaSpread2, form->vaSpread3}) {
        // Entering the text input first switches the input method on, so the next check sees the
        // grid turn it off rather than a state left by the previous pass.
        EXPECT_TRUE(test::InputMethodOnEntering(form->ImText1[2]));
        EXPECT_FALSE(test::InputMethodOnEntering(g)) << g->objectName().toStdString();
    }
    grid(form).SetActiveCell(9, 5);
    // The model's index is zero-based with the row first, while SetActiveCell is one-based with
    // the column first: index(4, 8) is the cell (9, 5).
    form->vaSpread2->edit(grid(form).index(4, 8));
    QWidget *editor = form->vaSpread2->activeEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(test::InputMethodOnEntering(editor));
    form->close();
    flushDeletes();
}

TEST_F(SI_12Test, EnterRecomputesTheTotalOfItsColumnAndTheGridButtonsAsk) {
    SI_12 *form = open();
    GridModel &g = grid(form);
    g.SetTextFromUser(9, 5, "-10");
    g.SetActiveCell(9, 5);
    form->GridEnter();
    // 100 - 10 - 2 = 88; column 10 keeps its own total of 99.
    EXPECT_EQ(g.GetText(9, 15), "88");
    EXPECT_EQ(g.GetText(7, 2), "88000");
    EXPECT_EQ(g.GetText(10, 15), "99");
    g.SetActiveCell(3, 5); // outside the data columns: nothing
    // Emptying row 6 would give 90 if the total were recomputed, so the 88 below shows that Enter
    // did nothing in column 3.
    g.SetText(9, 6, "");
    form->GridEnter();
    EXPECT_EQ(g.GetText(9, 15), "88");

    MsgBoxResponder boxes;
    boxes.answer(vbOK, "現在の宅地の「試算格差」を「地域格差」へ複写します。よろしいですか？");
    g.ClickButtonFromUser(9, 4);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(g.GetText(9, 5), "-1.0");

    boxes.answer(vbOK, "格差をクリアしても良いですか？");
    form->PopupCommand("格差クリア");
    // The clear empties both rate columns but leaves the price from the copy just before, 99000.
    EXPECT_EQ(g.GetText(9, 15), "");
    EXPECT_EQ(g.GetText(10, 5), "");
    EXPECT_EQ(g.GetText(7, 2), "99000"); // until the next total
    form->close();
}

TEST_F(SI_12Test, EnterMovesAlongTheHeaderInputsToTheGrid) {
    SI_12 *form = open();
    const struct {
        QLineEdit *from;
        QWidget *to;
    } steps[] = {{form->ImText1[0], form->ImNumber1[0]},
                 {form->ImNumber1[0], form->ImNumber1[1]},
                 {form->ImNumber1[1], form->vaSpread2},
                 {form->ImText1[1], form->ImText1[2]}};
    for (const auto &step : steps) {
        step.from->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(step.from, &press);
        QWidget *now = form->focusWidget();
        // The focus may land on a child widget inside the grid, so an ancestor match counts too.
        EXPECT_TRUE(now == step.to || step.to->isAncestorOf(now)) << step.from->objectName().toStdString();
    }
    form->close();
}

TEST_F(SI_12Test, BreakdownButtonsAskYesNo) {
    SI_12 *form = open();
    MsgBoxResponder boxes;
    boxes.answer(vbYes, "｢格差なし｣を代入しても良いですか");
    form->Command1[2]->click();
    EXPECT_EQ(form->ImText1[2]->text(), "格差なし");
    boxes.answer(vbNo, "その他の内訳の内容をクリアしても良いですか");
    form->Command1[0]->click();
    EXPECT_EQ(form->ImText1[2]->text(), "格差なし");
    boxes.answer(vbYes, "画地条件の内訳を代入しても良いですか");
    form->Command1[1]->click();
    // The text is built from the grid rows and replaces what stood there: each item's name, its
    // condition where there is one, and the rate from column 9.
    EXPECT_EQ(form->ImText1[2]->text(), "形状 台形 -3.0 ，規模 -2.0");
    EXPECT_TRUE(boxes.allAnswered());
    form->close();
    EXPECT_EQ(si12Field("主税局内訳").toString(), "形状 台形 -3.0 ，規模 -2.0");
}

TEST_F(SI_12Test, WithoutLotSettingTheScreenClosesWithoutSaving) {
    // The lot tree has to be gone before the form opens, because it is looked up then.
    QFile::remove(LotFilePath("SI_04.MDB"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "先に親子設定を入力して下さい！");
    QPointer<SI_12> form = open();
    flushDeletes();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(opener.rates.empty());
    EXPECT_FALSE(hasRow("SI_12.MDB", lot("A")));
}

// In the main window's work area the sub-window's activation comes again while the box stands (the box runs the
// events): the screen tells once, and closes once the box is gone, not under it.
TEST_F(SI_12Test, WithoutLotSettingTheMessageComesOnceInTheWorkArea) {
    QFile::remove(LotFilePath("SI_04.MDB"));
    MainWindow main;
    main.show();
    QStringList told;
    QPointer<SI_12> form = new SI_12;
    // The handler captures locals by reference, so the previous one is put back before they go out
    // of scope. The size check limits the re-activation to the first box; otherwise a repeated
    // message would trigger itself again.
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &c) {
        told << c.prompt;
        if (form && told.size() == 1) {
            // The user clicks back into the screen behind the box.
            main.mdiArea()->setActiveSubWindow(nullptr);
            if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
                main.mdiArea()->setActiveSubWindow(sub);
        }
        QCoreApplication::processEvents(); // as a shown box does
        // processEvents alone may leave deferred deletions pending. Forcing them here would
        // destroy a form that had closed under the box while its own call is still running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return vbOK;
    });
    form->Disp();
    QCoreApplication::processEvents();
    flushDeletes();
    SetMsgBoxHandler(previous);
    EXPECT_EQ(told, QStringList{"先に親子設定を入力して下さい！"});
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(opener.rates.empty());
    EXPECT_FALSE(hasRow("SI_12.MDB", lot("A")));
}

TEST_F(SI_12Test, ComparisonTableOpensOnTheActiveRowsKeyAndCells) {
    m_available << "SI_HJN_1";
    SI_12 *form = open();
    GridModel &g = grid(form);
    g.SetText(5, 5, "長方形");
    g.SetActiveCell(7, 5);
    form->PopupCommand("比準表表示");
    ASSERT_EQ(m_opened, QStringList{"SI_HJN_1"});
    const QVariantList args = m_openedArgs.at(0).toList();
    EXPECT_EQ(args.at(0).value<QObject *>(), form);
    // The conditions come from columns 5 and 7 of the active row, behind the form itself as first
    // argument.
    EXPECT_EQ(args.mid(1), (QVariantList{"長方形", "台形", "", ""}));
    const HijunTableKey &key = pickList().hjnKey;
    EXPECT_EQ(key.gszHjnYoutoKuiki, "住宅");
    EXPECT_EQ(key.gszHjnHijunName, "2027標準");
    EXPECT_EQ(key.gszHjnJoken, "画地条件");
    EXPECT_EQ(key.gszHjnKomokuName, "形状");
    EXPECT_DOUBLE_EQ(key.gdHjnYoutoKuikiNo, 1);
    EXPECT_DOUBLE_EQ(key.gdHjnYoutoNo, 5);
    form->close();
}

// The distances and rates of the item rows take a number only: letters are refused as typed, never saved as 0.
TEST_F(SI_12Test, TheBreakdownsNumberCellsRefuseLetters) {
    SI_12 *form = open();
    form->show();
    const struct {
        // Column 9 accepts a leading minus, and the typed text replaces the stored -2.0. Column 7
        // holds words, so it shows that the refusal is limited to the number columns.
        int col;
        const char *typed, *kept;
    } cases[] = {{8, "xyz", ""}, {6, "8m", "8"}, {9, "-4a", "-4"}, {7, "fusei", "fusei"}};
    for (const auto &c : cases) {
        test::EnterIntoCell(form->vaSpread2, c.col, 6, U(c.typed));
        EXPECT_EQ(grid(form).GetText(c.col, 6), U(c.kept)) << c.typed;
    }
    form->close();
    flushDeletes();
}

} // namespace
} // namespace doza
