/*
 * Tests the dialogs that take an era, a year and further date parts, among them the time rate, the
 * monthly rate and the price point. An era is a name in a text box with its code kept as that
 * box's tag, and a list filled from the era master writes both at once. Title page, eras and INI
 * entries are set up before Disp, and the function given to whenShown then works the open dialog.
 * The tests follow the start values, the checks before the question, the focus order and the
 * showing and hiding of the list.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "cases/convert/ConvertFixture.h"
#include "cases/convert/ui/KAN_JITENCNV.h"
#include "cases/convert/ui/KAN_TUKIRITU.h"
#include "cases/convert/ui/KAN_YEAR.h"
#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "support/ListCover.h"

using namespace doza;
using doza::U;
using doza::test::whenShown;

namespace {

using DateDialogsTest = test::ConvertFixture;

TEST_F(DateDialogsTest, TimeRateStartsFromThePricePointWithTheRatesKept) {
    makeTitle("令和", 2018, 8, 4);
    // The tick must be in the INI file before the dialog is made, as a new dialog takes it from
    // there.
    WriteIni(QStringLiteral("KAN_JITENCNV"), QStringLiteral("Check1(0)"), QString(), QStringLiteral("1"));
    KAN_JITENCNV d;
    whenShown<KAN_JITENCNV>([](KAN_JITENCNV *w) {
        EXPECT_EQ(w->windowTitle(), U("賃貸事例時点修正率一括変換"));
        EXPECT_EQ(w->ImText1->text(), U("令和"));
        // The box shows only the era's name. Its code 2018 is kept in the tag and comes back as
        // eraCode in the choice.
        EXPECT_EQ(ConvertDialogBase::Tag(w->ImText1), QStringLiteral("2018"));
        EXPECT_EQ(w->ImNumber1[0]->value(), 8);
        EXPECT_EQ(w->ImNumber1[1]->value(), 4);
        EXPECT_TRUE(w->Option1[0]->isChecked());
        // The rate can be entered only with the second option. The first keeps the rates, so its
        // field is disabled.
        EXPECT_FALSE(w->ImNumber1[2]->isEnabled());
        // Only the transaction kinds convert price levels; the remembered tick stays.
        EXPECT_FALSE(w->Check1->isEnabled());
        EXPECT_TRUE(w->Check1->isChecked());
        w->Option1[1]->setChecked(true);
        EXPECT_TRUE(w->ImNumber1[2]->isEnabled());
        w->ImNumber1[2]->setValue(-0.25);
        MsgBoxResponder boxes;
        // Two answers are lined up for two clicks: the first question gets No and the second, from
        // the repeated OK, gets Yes.
        boxes.answer(vbNo, U("月率変動率を ＝『-0.25』")).answer(vbYes);
        w->Command1[0]->click(); // No keeps it open
        EXPECT_TRUE(w->isVisible());
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    });
    ASSERT_TRUE(d.Disp(QStringLiteral("固定"), U("賃貸事例")));
    const TimeRateChoice c = d.choice();
    EXPECT_EQ(c.era, U("令和"));
    EXPECT_EQ(c.eraCode, 2018);
    EXPECT_EQ(c.year, 8);
    EXPECT_EQ(c.month, 4);
    EXPECT_DOUBLE_EQ(c.monthlyRate, -0.25);
    EXPECT_FALSE(c.keepRates);
    // The check box is disabled for 賃貸事例, but its remembered tick still comes back in the choice.
    // A caller cannot tell from this value whether the kind allows the conversion.
    EXPECT_TRUE(c.convertPriceLevel);

    // Every opening starts again with the rates kept; キャンセル returns false.
    whenShown<KAN_JITENCNV>([](KAN_JITENCNV *w) {
        EXPECT_TRUE(w->Option1[0]->isChecked());
        EXPECT_FALSE(w->ImNumber1[2]->isEnabled());
        // The same dialog now opens for 取引宅地, a transaction kind, so the check box is enabled.
        EXPECT_TRUE(w->Check1->isEnabled());
        w->Check1->setChecked(false);
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp(QStringLiteral("固定"), U("取引宅地")));
}

TEST_F(DateDialogsTest, TimeRateRemembersOnlyTheCheckBox) {
    {
        // This dialog is not shown. The tick is in the INI file once the block has ended the
        // dialog's life, without any OK.
        KAN_JITENCNV d;
        EXPECT_FALSE(d.Check1->isChecked());
        d.Check1->setChecked(true);
    }
    EXPECT_EQ(ReadIni(QStringLiteral("KAN_JITENCNV"), QStringLiteral("Check1(0)")), QStringLiteral("1"));
    KAN_JITENCNV again;
    EXPECT_TRUE(again.Check1->isChecked());
    // Without a title page the price point stays empty and 0.
    again.Load_Kakakujiten(QStringLiteral("固定"));
    EXPECT_TRUE(again.ImText1->text().isEmpty());
    // An empty price point has the tag 0 and not an empty tag, so the era code can still be read
    // as a number.
    EXPECT_EQ(ConvertDialogBase::Tag(again.ImText1), QStringLiteral("0"));
}

TEST_F(DateDialogsTest, EraListWritesTheNameAndTheCode) {
    makeMaster(QStringLiteral("MST_001.MDB"), {{"平成", 1988}, {"令和元年", 2018}}, 8);
    KAN_YEAR d;
    // The list is filled and picked through the dialog's methods, without showing the dialog.
    d.showEraList();
    ASSERT_EQ(d.List1->count(), 2);
    // The master's 令和元年 is already cut in the list row: four bytes hold two full-width characters.
    // The code follows two tabs, right-aligned in five places.
    EXPECT_EQ(d.List1->item(1)->text(), U("令和\t\t 2018"));
    d.chooseListLine(1);
    EXPECT_EQ(d.Era(), U("令和")); // cut to four bytes
    EXPECT_EQ(d.EraCode(), 2018);
    EXPECT_TRUE(d.List1->isHidden());
    // Typing leaves the code as it was; the reset (a double-click) clears both.
    d.ImText1->setText(U("平成"));
    EXPECT_EQ(d.EraCode(), 2018);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(d.ImText1, &dbl);
    EXPECT_TRUE(d.Era().isEmpty());
    EXPECT_EQ(d.EraCode(), 0);
    // The reset has also filled the list again with both eras, ready for a new pick.
    EXPECT_EQ(d.List1->count(), 2);
}

TEST_F(DateDialogsTest, YearAloneHidesTheDateAndChecksTheInputs) {
    KAN_YEAR d;
    whenShown<KAN_YEAR>([](KAN_YEAR *w) {
        EXPECT_EQ(w->windowTitle(), U("価格年一括変換"));
        EXPECT_EQ(w->LblTitle->text(), U("価格年"));
        // Number boxes 1 and 2 are month and day. With 0 as the second argument of Disp they are
        // hidden, together with their labels.
        EXPECT_TRUE(w->ImNumber1[1]->isHidden());
        EXPECT_TRUE(w->ImNumber1[2]->isHidden());
        EXPECT_TRUE(w->dateLabels[0]->isHidden());
        MsgBoxResponder boxes;
        // The title given to Disp starts the message, so the same check speaks of 価格年 here and of
        // 調査年月日 in the next test.
        boxes.answer(vbOK, U("価格年は省略できません。"));
        w->Command1[0]->click();
        w->ImText1->setText(U("令和")); // typed: the code stays 0
        w->ImNumber1[0]->setValue(8);
        boxes.answer(vbNo, U("価格年 ＝令和8年\r\n\r\nに変換します。"));
        w->Command1[0]->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Year(), 8);
        boxes.answer(vbYes);
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    });
    ASSERT_TRUE(d.Disp(U("価格年"), 0));
    const YearChoice c = d.choice();
    EXPECT_EQ(c.era, U("令和"));
    // A typed era is accepted without a code, so whoever uses the choice must expect eraCode 0
    // beside a filled era name.
    EXPECT_EQ(c.eraCode, 0);
    EXPECT_EQ(c.year, 8);
}

TEST_F(DateDialogsTest, FullDateNeedsMonthAndDay) {
    KAN_YEAR d;
    whenShown<KAN_YEAR>([](KAN_YEAR *w) {
        EXPECT_FALSE(w->ImNumber1[1]->isHidden());
        w->ImText1->setText(U("令和"));
        w->ImNumber1[0]->setValue(7);
        w->ImNumber1[1]->setValue(10);
        MsgBoxResponder boxes;
        // Era, year and month are filled here and only the day is still 0, which is enough to
        // refuse the full date.
        boxes.answer(vbOK, U("調査年月日は省略できません。"));
        w->Command1[0]->click();
        w->ImNumber1[2]->setValue(31);
        boxes.answer(vbYes, U("令和7年\r\n10月31日\r\nに変換します。"));
        w->Command1[0]->click();
    });
    ASSERT_TRUE(d.Disp(U("調査年月日"), 1));
    EXPECT_EQ(d.Month(), 10);
    EXPECT_EQ(d.Day(), 31);
}

TEST_F(DateDialogsTest, DateThatIsNoDateIsRefusedBeforeTheQuestion) {
    KAN_YEAR d;
    whenShown<KAN_YEAR>([](KAN_YEAR *w) {
        w->ImText1->setText(U("令和"));
        // The three numbers are wrong but not 0, so they pass the check for omitted parts and
        // reach the one for a real date. The fields themselves take a negative year, a month 13
        // and a day 45.
        w->ImNumber1[0]->setValue(-3);
        w->ImNumber1[1]->setValue(13);
        w->ImNumber1[2]->setValue(45);
        MsgBoxResponder boxes;
        // Only one answer is given, so the refusal must come without the conversion question after
        // it.
        boxes.answer(vbOK, U("調査年月日が正しくありません。"));
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(w->isVisible());
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp(U("調査年月日"), 1));
}

TEST_F(DateDialogsTest, FocusStartsOnTheEraBoxAndEnterFollowsTheDateOrder) {
    makeEras();
    KAN_YEAR d;
    whenShown<KAN_YEAR>([](KAN_YEAR *w) {
        // The focus, and with it the era list, is settled only after pending events have been
        // processed.
        QApplication::processEvents();
        EXPECT_TRUE(w->ImText1->hasFocus());
        EXPECT_TRUE(w->List1->isVisible()); // the era box's focus opens the era list
        const auto enter = [](QWidget *input) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(input, &key);
        };
        enter(w->ImText1); // the era box goes on to the month, not the year
        EXPECT_TRUE(w->ImNumber1[1]->hasFocus());
        EXPECT_TRUE(w->List1->isHidden());
        enter(w->ImNumber1[1]);
        EXPECT_TRUE(w->ImNumber1[2]->hasFocus());
        enter(w->ImNumber1[2]);
        // Enter on the day returns to the era box, so the walk is a ring of era, month and day
        // that leaves out the year.
        EXPECT_TRUE(w->ImText1->hasFocus());
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp(U("調査年月日"), 1));
    // The year alone: Enter in the era box leads to a hidden box and the focus stays.
    whenShown<KAN_YEAR>([](KAN_YEAR *w) {
        // The same dialog is opened again, now with month and day hidden. Enter still aims at the
        // month, which cannot take the focus.
        QApplication::processEvents();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w->ImText1, &key);
        EXPECT_TRUE(w->ImText1->hasFocus());
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp(U("価格年"), 0));
}

TEST_F(DateDialogsTest, PointYearStartsFromThePricePointWithBothOptions) {
    makeTitle("令和", 2018, 9, 1);
    KAN_YEAR_KJN d;
    whenShown<KAN_YEAR_KJN>([](KAN_YEAR_KJN *w) {
        EXPECT_EQ(w->Era(), U("令和"));
        EXPECT_EQ(w->EraCode(), 2018);
        EXPECT_EQ(w->Year(), 9);
        EXPECT_TRUE(w->Check1[0]->isChecked());
        EXPECT_TRUE(w->Check1[1]->isChecked());
        w->Check1[0]->setChecked(false);
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("年度更新処理を行います。"));
        w->Command1[0]->click();
    });
    ASSERT_TRUE(d.Disp(U("価格時点"), 0));
    // The two check boxes come back as 1 or 0 from the dialog and as true or false in the choice:
    // the first is copyPriceToPrevious, the second timeRateTo100.
    EXPECT_EQ(d.ZenKakakuCheck(), 0);
    EXPECT_EQ(d.JitenCheck(), 1);
    const YearChoice c = d.choice();
    EXPECT_FALSE(c.copyPriceToPrevious);
    EXPECT_TRUE(c.timeRateTo100);
    EXPECT_EQ(c.year, 9);
}

// The era list of 時点修正率一括変換, shown by the era box's focus as the dialog opens, covers no input or button
// of the dialog (the month of 価格時点, the rate and its options stay free), nor a caption where room near the
// era box spares it: beside the dialog when need be. Over
// an input a single click writes nothing; a double click writes the era.
TEST_F(DateDialogsTest, TheTimeRateEraListCoversNoInputOfItsDialog) {
    // Eras and title page are both needed: the eras fill the list whose place is checked, and the
    // title page puts 令和 into the box, so a written 平成 can be told apart.
    makeEras();
    makeTitle("令和", 2018, 8, 4);
    KAN_JITENCNV d;
    whenShown<KAN_JITENCNV>([](KAN_JITENCNV *w) {
        QApplication::processEvents();
        ASSERT_TRUE(w->List1->isVisible());
        const QStringList covered = test::CoveredNames(w->List1, w->ImText1);
        EXPECT_TRUE(covered.isEmpty()) << covered.join(U(", ")).toStdString();
        test::ExpectNothingCoveredWhereRoomIs(w->List1, w->List1, w->ImText1);
        // The list is now moved over the month box on purpose, in screen coordinates, to get the
        // case that its own placing avoids. The assertion after it makes sure that something is
        // really covered before the clicks are tried.
        w->List1->move(w->ImNumber1[1]->mapToGlobal(QPoint(0, -4)));
        ASSERT_FALSE(test::CoveredNames(w->List1, w->ImText1).isEmpty());
        test::ClickRow(w->List1, 0);
        // The single click on row 0 would have written 平成. The box still shows 令和 and the list
        // stays open, so a click meant for the covered input changes nothing.
        EXPECT_EQ(w->ImText1->text(), U("令和"));
        EXPECT_TRUE(w->List1->isVisible());
        test::ClickRow(w->List1, 0, true);
        EXPECT_EQ(w->ImText1->text(), U("平成"));
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp(QStringLiteral("固定"), U("取引宅地")));
}

// The era box's list, as each dialog with one shows it: a right-button release closes it without a choice, a
// click writes the name and code and goes on to the year; Enter runs era → year → month where the dialog says so.
template <class Dialog> void eraListAndEnter(bool enterToYear, const std::function<bool(Dialog &)> &disp) {
    // One run for the dialogs with an era box. They differ in how Disp is called, so the caller
    // passes that call in, and the function given to whenShown must be set before it. The eras
    // must exist already, as two list rows are expected.
    Dialog d;
    whenShown<Dialog>([enterToYear](Dialog *w) {
        QApplication::processEvents();
        ASSERT_TRUE(w->ImText1->hasFocus());
        ASSERT_TRUE(w->List1->isVisible());
        ASSERT_EQ(w->List1->count(), 2);
        const QString before = w->ImText1->text();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        // An item view receives its mouse events on its viewport, so the release is sent there and
        // not to the list itself.
        QApplication::sendEvent(w->List1->viewport(), &release);
        EXPECT_TRUE(w->List1->isHidden());
        EXPECT_EQ(w->ImText1->text(), before);
        // The list was just closed by the right button, so it is opened again before row 0, 平成
        // with 1988, is picked.
        w->showEraList();
        w->chooseListLine(0);
        EXPECT_EQ(w->ImText1->text(), U("平成"));
        EXPECT_EQ(ConvertDialogBase::Tag(w->ImText1), QStringLiteral("1988"));
        EXPECT_TRUE(w->ImNumber1[0]->hasFocus());
        EXPECT_TRUE(w->List1->isHidden());
        if (enterToYear) {
            // The pick has moved the focus to the year, so it is put back on the era box, which
            // also opens the list again, before Enter is tried from there.
            w->ImText1->setFocus();
            QApplication::processEvents();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(w->ImText1, &key);
            EXPECT_TRUE(w->ImNumber1[0]->hasFocus());
            EXPECT_TRUE(w->List1->isHidden()); // a number field's focus hides the list
            // The template keyword is needed because the dialog's type is a template parameter
            // here. Without it the compiler would not take findChild as a template.
            QApplication::sendEvent(w->ImNumber1[0]->template findChild<QLineEdit *>(), &key);
            EXPECT_TRUE(w->ImNumber1[1]->hasFocus());
        }
        w->Command1[1]->click();
    });
    // The last step in the dialog is the cancel button, so each Disp has to return false.
    EXPECT_FALSE(disp(d));
}

TEST_F(DateDialogsTest, EraListOfEveryDateDialog) {
    makeEras();
    eraListAndEnter<KAN_JITENCNV>(true, [](KAN_JITENCNV &d) { return d.Disp(QStringLiteral("固定"), U("取引宅地")); });
    eraListAndEnter<KAN_TUKIRITU>(true, [](KAN_TUKIRITU &d) { return d.Disp(); });
    // No Enter order era to year here, since in this dialog Enter on the era box goes to the
    // month, as tested above.
    eraListAndEnter<KAN_YEAR>(false, [](KAN_YEAR &d) { return d.Disp(U("調査年月日"), 1); });
    eraListAndEnter<KAN_YEAR_KJN>(false, [](KAN_YEAR_KJN &d) { return d.Disp(U("価格時点"), 0); });
}

TEST_F(DateDialogsTest, TimeRateOptionsHideTheEraList) {
    makeEras();
    KAN_JITENCNV d;
    whenShown<KAN_JITENCNV>([](KAN_JITENCNV *w) {
        QApplication::processEvents();
        ASSERT_TRUE(w->List1->isVisible());
        // Moving the focus to an option is enough to hide the list; no option has to be chosen.
        w->Option1[1]->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(w->List1->isHidden());
        w->close(); // the close box cancels
    });
    EXPECT_FALSE(d.Disp(QStringLiteral("固定"), U("造成事例")));
    // Closing by the close box also leaves the dialog's result at 0, which is how Qt marks a
    // rejected dialog.
    EXPECT_FALSE(d.result());
}

TEST_F(DateDialogsTest, MonthlyRatePricePoint) {
    // Without a title page the loaded price point is taken, its era code from the era master.
    makeEras();
    titleInfo().gszPriceEra = U("平成");
    titleInfo().gdPriceYear = 30;
    titleInfo().gdPriceMonth = 3;
    KAN_TUKIRITU d;
    whenShown<KAN_TUKIRITU>([](KAN_TUKIRITU *w) {
        // The loaded price point has the era's name only, so 1988 must have been looked up for 平成
        // in the era master.
        EXPECT_EQ(w->choice().eraCode, 1988);
        EXPECT_EQ(w->ImNumber1[0]->value(), 30);
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp());

    // A title page exists from here on. The next opening of the same dialog takes 令和 8 from it,
    // although titleInfo() still holds 平成 30.
    makeTitle("令和", 2018, 8, 4);
    whenShown<KAN_TUKIRITU>([](KAN_TUKIRITU *w) {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("価格時点を ＝令和8年\r\n\r\n\r\nの設定で再計算します。"));
        w->Command1[0]->click();
    });
    ASSERT_TRUE(d.Disp());
    const PricePointChoice c = d.choice();
    EXPECT_EQ(c.era, U("令和"));
    EXPECT_EQ(c.eraCode, 2018);
    EXPECT_EQ(c.year, 8);
    EXPECT_EQ(c.month, 4);
}

} // namespace
