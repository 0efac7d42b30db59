/*
 * Drives the transaction card and its rate table through real widgets, with message boxes answered
 * by script. SetUp builds a main window and opens the card with the arguments of a menu row; the
 * test then types a rate, clicks the block's button and works the table from a callback. Results
 * are checked both in the card's stored numbers and in its visible input.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "cases/calc/JitenPeriod.h"
#include "cases/rates/ui/KAN_JITEN.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/MenuDispatch.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The transaction card's "計算表" of a time-adjustment block opens the time-correction rate table on the
// block's rate and takes its result back.
class TimeRateCardTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        gtSettings().SalesTimeRateAuto = 0; // 手入力する: the card keeps the rate it is given
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
        main = std::make_unique<MainWindow>();
        main->show();
        QApplication::setActiveWindow(main.get());
        const MenuCommand *row = FindMenuButton(4);
        ResetMenuKey(*row);
        form = new SI_T01;
        // Qt deletes the card once its close is accepted, so the fixture keeps only a plain
        // pointer and never deletes it.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp(MenuOpenRequest(*row).args);
    }
    void TearDown() override {
        // The test types on a card that shows no case: closing says it was not saved.
        MsgBoxResponder boxes;
        // Queued before UnloadAllForms, since closing the card is what raises the box. The main
        // window is released only after the forms are closed and pending events have run.
        boxes.answer(vbOK, U("保存されていません"));
        UnloadAllForms();
        QCoreApplication::processEvents();
        main.reset();
        CardFormFixture::TearDown();
    }
    std::unique_ptr<MainWindow> main;
    SI_T01 *form = nullptr;
};

TEST_F(TimeRateCardTest, BlockButtonOpensTheTableAndTakesItsResult) {
    // The page number selects the widgets: 4 gives ImN_T01_4, CSCmd_T01_4_2 and caller name
    // SI_T01_4.
    for (int page : {4, 5}) {
        QLineEdit *rate = form->input(QStringLiteral("ImN_T01_%1").arg(page), 3);
        rate->setFocus();
        test::TypeInto(rate, U("0.3"));
        auto *button = form->findChild<QPushButton *>(QStringLiteral("CSCmd_T01_%1_2").arg(page));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("表題入力で、価格時点を入力して下さい！"));
        // Registered before the click, because the checks after the click expect the table to have
        // been filled in and closed already.
        test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
            EXPECT_EQ(gszCallerName(), QStringLiteral("SI_T01_%1").arg(page));
            EXPECT_EQ(s->ImNumber1[6]->text(), "0.30");
            EXPECT_EQ(timeCorrectionPeriod().gdJitenToDay, 1);
            // Differs from the 0.30 handed over, so finding 0.45 on the card proves the value came
            // back from the table.
            test::TypeInto(s->ImNumber1[6], U("0.45"));
            test::TypeInto(s->ImNumber1[8], U("104.5"));
            s->CSCmdBtn1[0]->click();
        });
        button->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(form->card().number(QStringLiteral("ImN_T01_%1").arg(page), 3), 0.45);
        EXPECT_EQ(form->card().number(QStringLiteral("ImN_T01_%1").arg(page), 4), 104.5);
        EXPECT_EQ(form->input(QStringLiteral("ImN_T01_%1").arg(page), 4)->text(), U("104.5"));
    }
}

} // namespace
} // namespace doza
