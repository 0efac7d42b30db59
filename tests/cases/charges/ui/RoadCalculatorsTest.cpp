// The floor-area-ratio and setback calculators: what they show, what OK hands back, and the transaction
// card's use of them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

#include "cases/CardBuffer.h"
#include "cases/charges/ui/CardCalculators.h"
#include "cases/charges/ui/KAN_SETBK.h"
#include "cases/charges/ui/KAN_TOKU.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Runs the two calculators as modal dialogs, both directly and through the card functions that
// open them. A test queues its action with whenShown, starts the dialog with a blocking call, and
// then checks the return value, the dialog's getters or the card. A message box raised on the way
// needs an answer queued beforehand. The tests of the zoning list also write a code master into
// the test folder and point the shared folder settings at it before the dialog opens.
class RoadCalculatorsTest : public test::TestEnv {
protected:
    void TearDown() override {
        // Drops the KAN_TOKU factory that the by-name test registers, so that no later test finds
        // it.
        ResetFormFactories();
        TestEnv::TearDown();
    }
};

TEST_F(RoadCalculatorsTest, FloorAreaRatioShowsTheCappedRatioAndHandsBackTheChoice) {
    KAN_TOKU dialog;
    MsgBoxResponder boxes;
    // The first answer, No, returns to the open dialog; only the second, Yes, lets OK go through.
    // The given text pins the message to the current ratio, distance and zoning.
    boxes.answer(vbNo, U("基準容積率 = 300%\r\n特定道路までの距離 = 30m\r\n主たる用途地域 = １住居"))
        .answer(vbYes, U("に変更します。よろしいですか？"));
    test::whenShown<KAN_TOKU>([](KAN_TOKU *d) {
        // Traced for width 8, distance 30 and multiplier 4: (12 − 8) × (70 − 30) / 70 = 2.2857,
        // cut to 2.28 and not rounded to 2.29. Then (8 + 2.28) × 4 / 10 × 100 = 411.2 gives 411,
        // which the designated 300 caps in box 0.
        EXPECT_EQ(d->ImNumber1[4]->text(), "2.28");
        EXPECT_EQ(d->ImNumber1[3]->text(), "411");
        EXPECT_EQ(d->ImNumber1[0]->text(), "300");
        EXPECT_EQ(d->LabelJousu->text(), "4");
        EXPECT_EQ(d->LabelResult->text(), U(" 指定容積率優先(300)＜基準容積率　＝"));
        EXPECT_EQ(d->focusWidget(), d->ImNumber1[2]);
        // A wide road leaves only the result line, the designated ratio as the result.
        test::TypeInto(d->ImNumber1[1], "12");
        EXPECT_FALSE(d->FrameInput->isVisibleTo(d));
        EXPECT_FALSE(d->PanelFormula->isVisibleTo(d));
        EXPECT_EQ(d->FrameResult->title(), U("※幅員１２ｍ以上の敷地の容積率算出"));
        // Going back below 12 must restore the input frame, and with it the result that the rest
        // of the test hands back.
        test::TypeInto(d->ImNumber1[1], "8");
        EXPECT_TRUE(d->FrameInput->isVisibleTo(d));
        d->Command1[0]->click(); // No: stays open
        EXPECT_TRUE(d->isVisible());
        d->Command1[0]->click();
    });
    // The queued action runs inside this call. Disp returns -1 when OK was confirmed and 0
    // otherwise; the getters below read the results from the dialog, which is still alive on the
    // stack.
    EXPECT_EQ(dialog.Disp(200, 8, 30, U("１住居"), 12, 300), -1);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dialog.YousekiRatio(), 300);
    EXPECT_EQ(dialog.Youto(), U("１住居"));
    EXPECT_EQ(dialog.YoutoCode(), 12);
    EXPECT_EQ(dialog.TokuteiDouro(), 30);
}

TEST_F(RoadCalculatorsTest, ByNameTheResultsOutliveDispAndCancelGivesNothing) {
    RegisterFormFactory(U("KAN_TOKU"), [] { return new KAN_TOKU; });
    for (bool ok : {true, false}) {
        MsgBoxResponder boxes;
        if (ok)
            boxes.answer(vbYes);
        // The holder shows whether the form survives Disp. The results are read as properties
        // after the dialog has closed, so a form that deleted itself on closing would leave
        // nothing to read, and the second ASSERT_TRUE guards against that.
        FormHold calc(NewFormInstance(U("KAN_TOKU")));
        ASSERT_TRUE(calc);
        test::whenShown<KAN_TOKU>([ok](KAN_TOKU *d) {
            // No zoning given: no multiplier, no base ratio until one is chosen.
            EXPECT_EQ(d->LabelJousu->text(), QString());
            EXPECT_EQ(d->ImNumber1[3]->text(), "0");
            // The item's text carries tab-separated fields: the short name comes first and is kept
            // with its trailing blanks, and the code, 90, comes last. The multiplier 6 gives 8 × 6
            // / 10 × 100 = 480. The list owns the item, since it was created with the list as its
            // parent.
            d->TakeZoning(new QListWidgetItem(U("商業  \t\t商業地域\t   90"), d->List1));
            EXPECT_EQ(d->LabelJousu->text(), "6");
            EXPECT_EQ(d->ImNumber1[0]->text(), "480");
            d->Command1[ok ? 0 : 1]->click();
        });
        // Starts at 1, a value Disp is not expected to return, so a call by name that fails to
        // match the signature cannot pass for OK (-1) or Cancel (0).
        int result = 1;
        QMetaObject::invokeMethod(calc.get(), "Disp", Qt::DirectConnection, Q_RETURN_ARG(int, result),
                                  Q_ARG(double, 100), Q_ARG(double, 8), Q_ARG(double, 0), Q_ARG(QString, QString()),
                                  Q_ARG(double, 0), Q_ARG(double, 0));
        ASSERT_TRUE(calc);
        EXPECT_EQ(result, ok ? -1 : 0);
        // Checked for both rounds: after Cancel the properties still hold the last figures, so a
        // caller must go by the return value before taking them.
        EXPECT_EQ(calc->property("YousekiRatio").toInt(), 480);
        EXPECT_EQ(calc->property("Youto").toString(), U("商業  "));
        EXPECT_EQ(calc->property("YoutoCode").toInt(), 90);
    }
}

TEST_F(RoadCalculatorsTest, ClearingTheZoningEmptiesItsCodeAndMultiplier) {
    KAN_TOKU dialog;
    // Prepare fills the dialog without showing it. Distance 0 adds nothing to the width, or the
    // result would be far higher: 8 × 4 / 10 × 100 = 320.
    dialog.Prepare(0, 8, 0, U("１住居"), 12, 0);
    EXPECT_EQ(dialog.ImNumber1[0]->text(), "320");
    dialog.ClearZoning();
    EXPECT_EQ(dialog.Youto(), QString());
    EXPECT_EQ(dialog.YoutoCode(), 0);
    EXPECT_EQ(dialog.LabelJousu->text(), QString());
    EXPECT_EQ(dialog.ImNumber1[0]->text(), "0");
    // Asked relative to the dialog, because the dialog itself is never shown here and isVisible()
    // would be false regardless.
    EXPECT_TRUE(dialog.List1->isVisibleTo(&dialog)); // opened again, empty without the code master
    EXPECT_EQ(dialog.List1->count(), 0);
}

TEST_F(RoadCalculatorsTest, TheCardsFloorAreaRatioTakesAllFourResults) {
    CardBuffer card;
    card.setNumber("ImN_T01_3", 21, 200);
    card.setNumber("ImN_T01_2", 0, 8);
    card.setNumber("ImN_T01_2", 1, 30);
    card.setText("ImT_T01_3", 14, U("１住居"));
    card.setCode(14, 3, 12);
    // A designated ratio of 0 means no cap, so the dialog opens on the full 411 and not on a
    // limited figure.
    card.setNumber("ImN_T01_3", 20, 0);
    MsgBoxResponder boxes;
    boxes.answer(vbYes);
    test::whenShown<KAN_TOKU>([](KAN_TOKU *d) {
        EXPECT_EQ(d->ImNumber1[0]->text(), "411");
        // At 63 m the addition shrinks to 4 × 7 / 70 = 0.4, which changes both the ratio and the
        // distance that go back to the card.
        test::TypeInto(d->ImNumber1[2], "63");
        d->Command1[0]->click();
    });
    EXPECT_TRUE(T01_FloorAreaRatio(card, nullptr));
    EXPECT_EQ(card.number("ImN_T01_3", 21), 336); // (8 + 0.4) × 4 / 10 × 100
    EXPECT_EQ(card.number("ImN_T01_2", 1), 63);
    EXPECT_EQ(card.text("ImT_T01_3", 14), U("１住居"));
    EXPECT_EQ(card.code(14, 3), 12);

    // Closing the window counts as Cancel: the function reports false and the 336 written by the
    // first run stays in the card.
    test::whenShown<KAN_TOKU>([](KAN_TOKU *d) { d->close(); });
    EXPECT_FALSE(T01_FloorAreaRatio(card, nullptr));
    EXPECT_EQ(card.number("ImN_T01_3", 21), 336);
}

TEST_F(RoadCalculatorsTest, SetbackWritesTheAreaAndTheCardsFlag) {
    CardBuffer card;
    card.setNumber("ImN_T01_2", 0, 3);
    card.setNumber("ImN_T01_3", 3, 10);
    test::whenShown<KAN_SETBK>([](KAN_SETBK *d) {
        // The area is (4.0 − 3.0) × 50 % × 10.0 = 5.00: the missing width, the share borne by this
        // side, and the length.
        EXPECT_EQ(d->ImNumber1[0]->text(), "4.0");
        EXPECT_EQ(d->ImNumber1[1]->text(), "3.0");
        EXPECT_EQ(d->ImNumber1[2]->text(), "50.0");
        EXPECT_EQ(d->ImNumber1[3]->text(), "10.0");
        EXPECT_EQ(d->ImNumber1[4]->text(), "5.00");
        EXPECT_EQ(d->focusWidget(), d->ImNumber1[0]);
        test::PressEnter(d->ImNumber1[3]);
        EXPECT_EQ(d->focusWidget(), d->ImNumber1[4]);
        d->Command1[0]->click();
    });
    T01_Setback(card, nullptr);
    EXPECT_EQ(card.number("ImN_T01_3", 11), 5);
    EXPECT_EQ(card.text("ImT_T01_3", 11), U("有"));
    EXPECT_EQ(card.code(11, 3), 1);

    // Cancel writes nothing; a road already wide enough gives 0 and "無".
    test::whenShown<KAN_SETBK>([](KAN_SETBK *d) {
        // 4.0 − 4.5 would be negative, so the area is held at 0.
        test::TypeInto(d->ImNumber1[1], "4.5");
        EXPECT_EQ(d->ImNumber1[4]->text(), "0.00");
        d->Command1[1]->click();
    });
    T01_Setback(card, nullptr);
    EXPECT_EQ(card.number("ImN_T01_3", 11), 5);
    card.setNumber("ImN_T01_2", 0, 4.5);
    // OK with an area of 0 still writes: it replaces the 5 from the first run and turns the flag
    // to 無 with code 0, whereas Cancel left all of that alone.
    test::whenShown<KAN_SETBK>([](KAN_SETBK *d) { d->Command1[0]->click(); });
    T01_Setback(card, nullptr);
    EXPECT_EQ(card.number("ImN_T01_3", 11), 0);
    EXPECT_EQ(card.text("ImT_T01_3", 11), U("無"));
    EXPECT_EQ(card.code(11, 3), 0);
}

// The unified code folder's zoning master with `count` rows of one zone.
void writeZoningMaster(const QString &folder, int count) {
    // Changes the shared folder settings, so it has to run before the dialog fills its zoning
    // list.
    folders().gszUnifiedCodePath = folder;
    QDir().mkpath(folder);
    const QString zoning = folder + QStringLiteral("/CODE_017.MDB");
    Database db;
    Create_CodeDB(1, 0, zoning, db);
    std::vector<QVariantList> rows;
    // Row number and code both count up from 1, and the values stand in the order of the column
    // list in the INSERT below.
    for (int r = 1; r <= count; ++r)
        rows.push_back({double(r), double(r), U("第一種低層住居専用地域"), U("１低専"), U("１低専")});
    test::InsertRows(zoning, U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                     rows);
}

// A zoning list with more rows than it has room for scrolls beside its text, never over it.
TEST_F(RoadCalculatorsTest, AScrollingZoningListKeepsItsTextWidth) {
    writeZoningMaster(path("CODE"), 40);
    KAN_TOKU dialog;
    int textWidth = 0;
    // Starts at -1 so that an action that never ran is not mistaken for a hidden scroll bar, which
    // is 0.
    int bar = -1;
    test::whenShown<KAN_TOKU>([&](KAN_TOKU *d) {
        // Focus changes only reach the zoning box in an active window, and the list is filled and
        // opened by that box receiving the focus. The events are processed again afterwards so
        // that the geometry is settled before it is measured.
        d->activateWindow();
        QApplication::processEvents();
        d->ImText1[0]->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(d->List1->count(), 40);
        textWidth = d->List1->viewport()->width();
        bar = d->List1->verticalScrollBar()->isVisible() ? 1 : 0;
        d->reject();
    });
    dialog.Disp(0, 8, 0, QString(), 0, 0);
    EXPECT_EQ(bar, 1);
    // The text area must keep the list's nominal 700 twips less the frame on both sides, so the
    // scroll bar has to be added outside that width.
    EXPECT_GE(textWidth, TwipsToPixels(700) - 2 * dialog.List1->frameWidth());
}

// Placed again shorter when the calculator moves, the list is widened the same way, once.
TEST_F(RoadCalculatorsTest, AZoningListShortenedOnAMoveIsWidenedOnce) {
    writeZoningMaster(path("CODE"), 6);
    KAN_TOKU dialog;
    int before = 0, after = 0, again = 0;
    test::whenShown<KAN_TOKU>([&](KAN_TOKU *d) {
        d->activateWindow();
        QApplication::processEvents();
        d->ImText1[0]->setFocus();
        QApplication::processEvents();
        before = d->List1->width();
        // Shortened as a re-placing leaves it: three rows' room for six.
        d->List1->resize(d->List1->width(), 3 * d->List1->sizeHintForRow(0));
        QApplication::processEvents();
        after = d->List1->width();
        // One pixel more forces another resize while the list is still too short for six rows. The
        // width must not grow a second time.
        d->List1->resize(d->List1->width(), 3 * d->List1->sizeHintForRow(0) + 1);
        QApplication::processEvents();
        again = d->List1->width();
        d->reject();
    });
    dialog.Disp(0, 8, 0, QString(), 0, 0);
    // The expected widening is asked from the list's own style, so the test does not depend on one
    // platform's scroll bar size.
    const int bar = dialog.List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dialog.List1);
    EXPECT_EQ(after, before + bar);
    EXPECT_EQ(again, after);
}

TEST_F(RoadCalculatorsTest, FloorAreaRatioEnterRingListAndDistanceLimit) {
    KAN_TOKU dialog;
    test::whenShown<KAN_TOKU>([](KAN_TOKU *d) {
        d->activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(d->isActiveWindow());
        d->ImText1[0]->setFocus();
        EXPECT_TRUE(d->List1->isVisible());
        // Releasing the right button over the list hides it; the zoning box keeps the focus.
        QMouseEvent right(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                          Qt::NoModifier);
        // Sent to the viewport, because that is the widget of an item view that receives the
        // mouse, and handled at once without an event loop.
        QCoreApplication::sendEvent(d->List1->viewport(), &right);
        EXPECT_FALSE(d->List1->isVisible());
        EXPECT_EQ(d->focusWidget(), d->ImText1[0]);
        // Enter runs in a ring: zoning, ratio, width, distance, then zoning again. Leaving the
        // zoning box also closes its list.
        test::PressEnter(d->ImText1[0]);
        EXPECT_EQ(d->focusWidget(), d->ImNumber1[0]);
        EXPECT_FALSE(d->List1->isVisible());
        test::PressEnter(d->ImNumber1[0]);
        EXPECT_EQ(d->focusWidget(), d->ImNumber1[1]);
        test::PressEnter(d->ImNumber1[1]);
        EXPECT_EQ(d->focusWidget(), d->ImNumber1[2]);
        test::PressEnter(d->ImNumber1[2]);
        EXPECT_EQ(d->focusWidget(), d->ImText1[0]);
        // The trailing blank must not stop the name from being recognised; the multiplier is still
        // found.
        test::TypeInto(d->ImText1[0], U("２住居 "));
        EXPECT_EQ(d->LabelJousu->text(), "4");
        test::TypeInto(d->ImNumber1[0], "250"); // the result itself recomputes nothing
        EXPECT_EQ(d->ImNumber1[0]->text(), "250");
        EXPECT_EQ(d->ImNumber1[3]->text(), "320");
        d->ImText1[0]->setFocus();
        // Choosing an entry sets name and code together, closes the list and moves the focus on to
        // box 0.
        d->TakeZoning(new QListWidgetItem(U("１低専\t\t第一種低層住居専用地域\t    1"), d->List1));
        EXPECT_EQ(d->focusWidget(), d->ImNumber1[0]);
        EXPECT_FALSE(d->List1->isVisible());
        EXPECT_EQ(d->YoutoCode(), 1);
        d->ImNumber1[2]->setFocus();
        test::TypeInto(d->ImNumber1[2], "80"); // beyond 70 m: held at 70 once left
        d->ImNumber1[1]->setFocus();
        EXPECT_EQ(d->ImNumber1[2]->text(), "70.0");
        d->close();
    });
    EXPECT_EQ(dialog.Disp(250, 8, 0, QString(), 0, 0), 0);
}

// A zoning master that cannot be read is told, not shown as an empty list.
TEST_F(RoadCalculatorsTest, AnUnreadableZoningMasterIsToldAndShowsNoList) {
    folders().gszUnifiedCodePath = path("code");
    QDir().mkpath(path("code"));
    {
        // The inner block closes the file before the dialog tries to open it, so the bytes are on
        // disk by then.
        QFile master(path("code/CODE_017.MDB"));
        ASSERT_TRUE(master.open(QIODevice::WriteOnly));
        master.write("not a database");
    }
    KAN_TOKU dialog;
    test::whenShown<KAN_TOKU>([](KAN_TOKU *d) {
        d->activateWindow();
        QApplication::processEvents();
        {
            // The responder lives only around the focus change, which proves that the error is
            // reported at that moment and not when the dialog opens or closes.
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("ｴﾗｰ番号："));
            d->ImText1[0]->setFocus();
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_FALSE(d->List1->isVisible());
        d->close();
    });
    dialog.Disp(250, 8, 0, QString(), 0, 0);
}

TEST_F(RoadCalculatorsTest, SetbackEnterGoesToOkAndClosingWritesNothing) {
    KAN_SETBK d;
    CardBuffer card;
    card.setNumber("ImN_T01_2", 0, 3);
    card.setNumber("ImN_T01_3", 3, 10);
    // A value no calculation here produces: the box shows 5.00 and then 10.00, so a 7 at the end
    // proves that closing wrote nothing.
    card.setNumber("ImN_T01_3", 11, 7);
    test::whenShown<KAN_SETBK>([](KAN_SETBK *s) {
        EXPECT_EQ(s->ImNumber1[4]->text(), "5.00");
        // The full share doubles the area: 1.0 × 100 % × 10.0 = 10.00.
        test::TypeInto(s->ImNumber1[2], "100");
        EXPECT_EQ(s->ImNumber1[4]->text(), "10.00");
        s->ImNumber1[4]->setFocus();
        test::PressEnter(s->ImNumber1[4]);
        EXPECT_EQ(s->focusWidget(), s->Command1[0]);
        s->close();
    });
    EXPECT_FALSE(d.Disp(card));
    EXPECT_EQ(card.number("ImN_T01_3", 11), 7);
}

} // namespace
} // namespace doza
