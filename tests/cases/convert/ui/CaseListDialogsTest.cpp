/*
 * Drives the dialogs for value conversion, building reduction and drawing scales from inside,
 * through a function that whenShown runs once the dialog is up. That function must be handed over
 * before Disp, which returns only when the dialog closes, and it has to end by closing the dialog.
 * Message boxes opened on the way are answered from a MsgBoxResponder, whose answers are given
 * before the click that needs them. After Disp the test reads the result from the dialog's choice
 * or from the INI file. The last test reaches the same dialogs through the registered asks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "cases/convert/ConvertFixture.h"
#include "cases/convert/ui/ConvertDialogForms.h"
#include "cases/convert/ui/KAN_ATAICNV.h"
#include "cases/convert/ui/KAN_SYUKUSYAKUCNV.h"
#include "cases/convert/ui/KAN_TATETUKE.h"
#include "cases/convert/ui/KAN_YEAR.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using doza::U;
using doza::test::whenShown;

namespace {

using CaseListDialogsTest = test::ConvertFixture;

// OK runs its checks one after another, and each refusal leaves the dialog open, so one opening
// can walk through the messages up to the final question.
TEST_F(CaseListDialogsTest, ValuesOfTransactionCases) {
    KAN_ATAICNV d;
    whenShown<KAN_ATAICNV>([](KAN_ATAICNV *w) {
        EXPECT_EQ(w->ImNumber1.at(15)->value(), 1.25);
        EXPECT_EQ(w->options.size(), 2u);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("変換したい値にチェックをつけて下さい！"));
        w->Command1[0]->click();
        // The field starts at 1.25, so 0 is a change and ticks the item. A ticked item 15 with 0
        // is then refused by the next OK.
        w->ImNumber1.at(15)->setValue(0); // typing ticks the item
        EXPECT_TRUE(w->Check1.at(15)->isChecked());
        boxes.answer(vbOK, U("価格水準補正率を入力して下さい！"));
        w->Command1[0]->click();
        // Item 15 is still 0 here, yet the message now asks for the 事例区分: the check of item 10
        // comes before that of item 15.
        w->Check1.at(10)->setChecked(true);
        boxes.answer(vbOK, U("事例区分を選択して下さい！"));
        w->Command1[0]->click();
        w->options.at(3)->setChecked(true);
        w->ImNumber1.at(15)->setValue(1.5);
        boxes.answer(vbYes, U("チェックの入っている値を一括変更します。\r\nよろしいですか？"));
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    });
    ASSERT_TRUE(d.Disp(U("取引宅地")));
    const ValueConversion c = d.choice();
    // Item 10 is carried by its option, so it appears among the values with 0, and the chosen
    // option 3 is read separately.
    EXPECT_EQ(c.values, (std::map<int, double>{{10, 0}, {15, 1.5}}));
    EXPECT_EQ(c.option, 3);
}

TEST_F(CaseListDialogsTest, ValuesOfRentalAndDirectCases) {
    KAN_ATAICNV d;
    whenShown<KAN_ATAICNV>([](KAN_ATAICNV *w) {
        EXPECT_EQ(w->options.size(), 3u);
        w->options.at(4)->setChecked(true); // an option alone ticks its item
        EXPECT_TRUE(w->Check1.at(14)->isChecked());
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        w->Command1[0]->click();
    });
    ASSERT_TRUE(d.Disp(U("賃貸")));
    EXPECT_EQ(d.choice().option, 4);
    EXPECT_EQ(d.choice().values, (std::map<int, double>{{14, 0}}));

    whenShown<KAN_ATAICNV>([](KAN_ATAICNV *w) {
        // The same dialog was just shown for 賃貸 with item 14. Disp replaces the items by those of
        // the new kind, so keys of the earlier opening must not be used any more.
        EXPECT_FALSE(w->Check1.count(14)); // only the kind's panel
        // Setting the value is enough to tick item 17, and it comes back as the only entry of the
        // values.
        w->ImNumber1.at(17)->setValue(180000);
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        w->Command1[0]->click();
    });
    ASSERT_TRUE(d.Disp(U("直接法")));
    EXPECT_EQ(d.choice().values, (std::map<int, double>{{17, 180000}}));

    // Any other kind: an empty dialog whose OK goes straight to the question.
    whenShown<KAN_ATAICNV>([](KAN_ATAICNV *w) {
        EXPECT_TRUE(w->Check1.empty());
        MsgBoxResponder boxes;
        // Only the beginning of the question is given here, while the first test gives its whole
        // text: a part of the message is enough for a match.
        boxes.answer(vbYes, U("チェックの入っている値を一括変更します。"));
        w->Command1[0]->click();
    });
    EXPECT_TRUE(d.Disp(U("造成")));
}

TEST_F(CaseListDialogsTest, ValuesStartOnTheFirstNumberFieldOfTheKind) {
    const std::pair<const char *, int> cases[] = {{"直接法", 0}, {"取引宅地", 15}, {"賃貸", 12}};
    for (const auto &[kind, item] : cases) {
        KAN_ATAICNV d;
        // The item is copied by an init capture because a structured binding cannot be captured
        // directly before C++20.
        whenShown<KAN_ATAICNV>([item = item](KAN_ATAICNV *w) {
            // Pending events are processed first, since the focus is settled only after the dialog
            // has been shown.
            QApplication::processEvents();
            EXPECT_TRUE(w->ImNumber1.at(item)->hasFocus()) << item;
            w->Command1[1]->click();
        });
        EXPECT_FALSE(d.Disp(U(kind)));
    }
}

TEST_F(CaseListDialogsTest, BuildingReductionRuleIsRememberedAfterCancelToo) {
    {
        // The block ends the dialog's life before the INI file is read and before the next dialog
        // loads its rule from there.
        KAN_TATETUKE d;
        EXPECT_EQ(d.TateOpt(), 0);
        whenShown<KAN_TATETUKE>([](KAN_TATETUKE *w) {
            EXPECT_EQ(w->windowTitle(), U("建付減価一括変換"));
            // The second rule is chosen and the dialog then cancelled: Disp returns false, yet
            // TateOpt is stored as 1.
            w->Option1[1]->setChecked(true);
            w->Command1[1]->click();
        });
        EXPECT_FALSE(d.Disp());
    }
    EXPECT_EQ(ReadIni(QStringLiteral("KAN_TATETUKE"), QStringLiteral("TateOpt")), QStringLiteral("1"));
    {
        KAN_TATETUKE d;
        EXPECT_EQ(d.TateOpt(), 1);
        whenShown<KAN_TATETUKE>([](KAN_TATETUKE *w) {
            MsgBoxResponder boxes;
            boxes.answer(vbYes, U("選択した情報を、入力した内容に変換します。よろしいですか？"));
            w->Command1[0]->click();
        });
        EXPECT_TRUE(d.Disp());
        d.TateOpt(7); // anything but 1 is the first rule
        EXPECT_EQ(d.TateOpt(), 0);
    }
    // The entry is emptied after the earlier dialog has gone and before the new one is made, which
    // then falls back to rule 0.
    WriteIni(QStringLiteral("KAN_TATETUKE"), QStringLiteral("TateOpt"), QString(), QString());
    KAN_TATETUKE d;
    EXPECT_EQ(d.TateOpt(), 0);
}

TEST_F(CaseListDialogsTest, ScalesLeftAtZeroAreAccepted) {
    KAN_SYUKUSYAKUCNV d;
    whenShown<KAN_SYUKUSYAKUCNV>([](KAN_SYUKUSYAKUCNV *w) {
        EXPECT_EQ(w->windowTitle(), U("造成事例図面縮尺一括設定"));
        EXPECT_TRUE(w->Check1[0]->isChecked());
        EXPECT_TRUE(w->Check1[1]->isChecked());
        // Only the location scale stays ticked, with 2500. The other remains at 0, and OK goes on
        // to the question without refusing it.
        w->Check1[1]->setChecked(false);
        w->ImNum[0]->setValue(2500);
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("選択した事例の縮尺を\r\n入力した値に一括変換します。\r\nよろしいですか？"));
        w->Command1[0]->click();
    });
    // The second argument supplies the start of the window title: 造成事例 gives 造成事例図面縮尺一括設定.
    ASSERT_TRUE(d.Disp(U("公示"), U("造成事例")));
    const ScaleChoice c = d.choice();
    EXPECT_TRUE(c.location);
    EXPECT_EQ(c.locationScale, 2500);
    EXPECT_FALSE(c.topographic);
    EXPECT_EQ(c.topographicScale, 0);
}

// Enter walks scale → scale → OK; No keeps the dialog open; each opening starts both scales at 0.
TEST_F(CaseListDialogsTest, ScalesEnterOrderAndReopening) {
    KAN_SYUKUSYAKUCNV d;
    whenShown<KAN_SYUKUSYAKUCNV>([](KAN_SYUKUSYAKUCNV *w) {
        QApplication::processEvents();
        ASSERT_TRUE(w->ImNum[0]->hasFocus());
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Enter is sent to the line edit inside the spin box, while the focus is checked on the
        // spin box itself.
        QApplication::sendEvent(w->ImNum[0]->findChild<QLineEdit *>(), &key);
        EXPECT_TRUE(w->ImNum[1]->hasFocus());
        QApplication::sendEvent(w->ImNum[1]->findChild<QLineEdit *>(), &key);
        EXPECT_TRUE(w->Command1[0]->hasFocus());
        w->ImNum[1]->setValue(600);
        MsgBoxResponder boxes;
        boxes.answer(vbNo);
        w->Command1[0]->click();
        EXPECT_TRUE(w->isVisible());
        boxes.answer(vbYes);
        w->Command1[0]->click();
    });
    ASSERT_TRUE(d.Disp(U("調査"), U("取引宅地")));
    EXPECT_EQ(d.choice().topographicScale, 600);
    whenShown<KAN_SYUKUSYAKUCNV>([](KAN_SYUKUSYAKUCNV *w) {
        EXPECT_EQ(w->windowTitle(), U("取引宅地図面縮尺一括設定"));
        // The 600 confirmed in the first opening is gone, although the same dialog object is shown
        // again.
        EXPECT_EQ(w->ImNum[1]->value(), 0);
        w->close();
    });
    EXPECT_FALSE(d.Disp(U("調査"), U("取引宅地")));
}

// Enter in a number field of the value conversion goes on to the next input.
TEST_F(CaseListDialogsTest, ValuesEnterMovesToTheNextInput) {
    KAN_ATAICNV d;
    whenShown<KAN_ATAICNV>([](KAN_ATAICNV *w) {
        QApplication::processEvents();
        ASSERT_TRUE(w->ImNumber1.at(0)->hasFocus());
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w->ImNumber1.at(0)->findChild<QLineEdit *>(), &key);
        EXPECT_FALSE(w->ImNumber1.at(0)->hasFocus());
        // Only a changed value ticks an item. Enter leaves the value as it was, so walking through
        // the fields selects nothing for conversion.
        EXPECT_FALSE(w->Check1.at(0)->isChecked()); // moving on ticks nothing
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp(U("直接法")));
}

TEST_F(CaseListDialogsTest, RegisteringInstallsTheAsks) {
    // The factories are cleared first, so that the names found below can only come from
    // RegisterConvertDialogs.
    ResetFormFactories();
    RegisterConvertDialogs();
    for (const char *name : {"KAN_JITENCNV", "KAN_YEAR", "KAN_YEAR_KJN", "KAN_BUNKAKAI", "KAN_SYUKUSYAKUCNV",
                             "KAN_TATETUKE", "KAN_TUKIRITU", "KAN_SHUBETU", "KAN_ATAICNV", "KAN_DLG_KANA"})
        EXPECT_TRUE(HasFormFactory(QString::fromLatin1(name))) << name;
    const ConvertDialogs &asks = convertDialogs();
    // Checked with ASSERT because two of these asks are called below, and an unset one could not
    // be called.
    ASSERT_TRUE(asks.timeRate && asks.year && asks.pointYear && asks.committee && asks.scale && asks.tatetuke &&
                asks.monthlyRate && asks.landTypes && asks.values && asks.kana);

    whenShown<KAN_TATETUKE>([](KAN_TATETUKE *w) {
        w->Option1[1]->setChecked(true);
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        w->Command1[0]->click();
    });
    // An ask shows its dialog and wraps the outcome in an optional: rule 1 after OK and Yes, no
    // value after a cancelled dialog.
    EXPECT_EQ(asks.tatetuke(), std::optional<int>(1));
    whenShown<KAN_YEAR>([](KAN_YEAR *w) { w->close(); }); // the close box cancels
    EXPECT_FALSE(asks.year(U("価格年"), 0).has_value());
}

} // namespace
