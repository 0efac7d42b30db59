/*
 * Drives the SI_08 screen as a user would and checks what it shows, computes, stores and opens. A
 * typical test prepares settings, lot records or master files first, since the form picks them up
 * while opening, then acts through clicks, typed text or direct handler calls. Results are read
 * from the widgets, from the screen buffer behind them, from the saved database record, or from
 * the list of screens the fixture saw opened. The first half of the form (price box 8) and the
 * second half (price box 49) mirror each other, and many tests change one half and check that the
 * other stays as it was. Message boxes are answered by a responder that must exist before the
 * action that raises them.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSplitter>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/CorrectionGrid.h"
#include "approach/ApproachScreen.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_08.h"
#include "approach/ui/ApproachMapCallers.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "platform/ini/PrivateProfile.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotFixture.h"
#include "lots/LotNavigation.h"
#include "maps/MapCaller.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/SettingsLoader.h"
#include "settings/ui/SI_SET_1.h"
#include "shell/AppContext.h"
#include "storage/PointApproachDb.h"
#include "storage/PublishedPointDb.h"
#include "storage/SettingsDb.h"
#include "support/WidgetKeys.h"
#include "storage/RegisterDb.h"
#include "support/RegisterRoundTrip.h"

namespace doza {
namespace {

// Adds three helpers to the shared screen fixture: one opens the form on a lot, one plants a point
// card file, and one reads back a saved field of this screen's own database.
class SI_08Test : public test::ApproachScreenFixture<> {
protected:
    // storeSettings items: 116 the area differences typed here, 282 the farmland summary style (7), 617 group
    // evaluation.
    SI_08 *open(const QString &lotNo = QString(), double no1 = 0, const QString &kind = QString()) {
        // The form deletes itself on close through a deferred delete, so a test that closes it
        // calls flushDeletes() before looking for what happened afterwards, and must not use the
        // pointer after that.
        auto *f = new SI_08;
        f->setAttribute(Qt::WA_DeleteOnClose);
        // An empty lot number lands on the first lot. A no1 above zero picks a child lot, so ("A",
        // 1) is A-1. The kind text chooses the section shown first.
        f->Disp(lotNo, no1, 0, 0, 0, kind);
        return f;
    }
    // Appends one card record to the named file, with the map's keys used directly as column
    // names.
    void putCard(const QString &file, const QVariantMap &values) {
        const QString p = LotFilePath(file);
        Database db;
        // The file is created only when it is absent, so a second call for the same file would add
        // a record rather than start over.
        if (!FileExists(p))
            KJN_CreateDb(p, db);
        // ASSERT_TRUE returns from the enclosing function, so a failure here leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        rs.AddNew();
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    // Reads the database file and not the form, so a value typed on the screen appears here only
    // after a save. Tests use the gap to tell when saving happens.
    QVariant stored(const LotKey &key, const QString &field) { return get("SI_08.MDB", key, field); }
};

// Saving is a side effect of leaving a lot. The price typed for A is found in the file after
// "next", and the price typed for B after the form closes.
TEST_F(SI_08Test, OpensOnTheFirstLotAndSavesOnEverySwitchAndOnClose) {
    SI_08 *f = open();
    EXPECT_EQ(f->windowTitle(), "規（比）準とした価格");
    EXPECT_EQ(f->lotList().MaxRows(), 2); // parents only without group evaluation
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    EXPECT_EQ(f->currentSection(), 0);
    test::TypeInto(f->ImNumber1[8], "120000");
    f->SSCommand1[1]->click(); // next
    EXPECT_EQ(f->ImText1[0]->text(), "B");
    EXPECT_EQ(stored(lot("A"), "公価格1").toDouble(), 120000);
    // B has no price yet: the box is empty text, not a 0 and not A's 120000 left behind.
    EXPECT_EQ(f->ImNumber1[8]->text(), "");

    // Box 49 is the second half's price, stored as 基価格1, while box 8 is the first half's, stored
    // as 公価格1.
    test::TypeInto(f->ImNumber1[49], "80000");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最後のデータです。");
        // B is the last row, so "next" only shows the message and stays. Since the lot is not
        // left, nothing is written yet.
        f->SSCommand1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(hasRow("SI_08.MDB", lot("B"))); // nothing saved with the message
    f->close();
    flushDeletes();
    EXPECT_EQ(stored(lot("B"), "基価格1").toDouble(), 80000);
    // A plain close brings the menu back. The tests that leave for another screen check the
    // opposite, that no menu is loaded.
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
    EXPECT_EQ(approachContext().giApproachClosed, 1);
}

// A number box entered by a click selects its whole text, as one entered by Tab does: the digits typed next
// replace the shown value instead of joining it where the click put the cursor.
TEST_F(SI_08Test, AClickIntoANumberBoxSelectsItsWholeText) {
    SI_08 *f = open();
    QApplication::setActiveWindow(f);
    // One price box from either half and one target box, so that the rule is seen to hold for both
    // box arrays.
    for (QLineEdit *box : {f->ImNumber1[8], f->ImNumber1[49], f->ImNumber2[0]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        test::TypeInto(box, "120000");
        // Focus is moved away first so that the click really enters the box. A click into a box
        // that already has the focus would not test entry.
        f->ImNumber1[14]->setFocus(Qt::TabFocusReason);
        // The click lands three pixels from the left edge, where the caret would come to stand
        // beside the old text.
        test::ClickAsUser(box, QPointF(3, box->height() / 2.0));
        QApplication::processEvents(); // the selection follows once the click has placed the caret
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), box->text());
        // The key code is 0 because a line edit inserts the event's text. With the selection in
        // place the 9 replaces 120000; without it the two would be joined.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("9"));
        QCoreApplication::sendEvent(box, &key);
        EXPECT_EQ(box->text(), "9");
    }
    f->close();
    flushDeletes();
}

TEST_F(SI_08Test, ThePointKindChoosesTheSectionAndTabFourSelectsTheFirst) {
    // The kind 基準地 opens the second section at once, whereas the default opening shows section 0.
    SI_08 *f = open("B", 0, "基準地");
    EXPECT_EQ(f->currentSection(), 1);
    // The fourth tab stands for this very screen, so it goes back to the first section and opens
    // nothing, as the empty m_opened confirms.
    f->MenuTab[3]->click();
    EXPECT_EQ(f->currentSection(), 0);
    EXPECT_TRUE(m_opened.isEmpty());
    f->SSPanelTabTitle[1]->click();
    EXPECT_EQ(f->currentSection(), 1);

    // Another tab saves and leaves for its screen without the menu.
    test::TypeInto(f->ImNumber1[8], "5000");
    f->MenuTab[0]->click();
    flushDeletes();
    EXPECT_EQ(m_opened, QStringList({"SI_05"}));
    EXPECT_EQ(stored(lot("B"), "公価格1").toDouble(), 5000);
    // Leaving by a tab differs from closing: the record is saved in both cases, but the menu is
    // not brought up here.
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_08Test, AChildLotLocksThePointEntryButNotTheAreaInputs) {
    // Item 617 puts the child lots into the list, which grows from two rows to four. Item 116
    // makes the area difference typed here, so box 11 can be seen to stay open while the point
    // entry is locked.
    storeSettings({{617, 1}, {116, 1}});
    SI_08 *f = open("A", 1);
    ASSERT_EQ(f->lotList().MaxRows(), 4);
    // The list rows start at 1 and A-1 follows its parent, so the child is on row 2. B comes after
    // A's children, on row 4.
    EXPECT_EQ(f->lotList().ActiveRow(), 2);
    // The indexes are samples from both halves: 2 and 8 belong to the first, 43 and 49 to the
    // second.
    for (int i : {2, 8, 13, 23, 43, 49, 84, 104})
        EXPECT_FALSE(f->ImNumber1[size_t(i)]->isEnabled()) << i;
    for (int i : {1, 35, 42, 48})
        EXPECT_FALSE(f->ImText1[size_t(i)]->isEnabled()) << i;
    EXPECT_FALSE(f->Option1[0]->isEnabled());
    EXPECT_FALSE(f->SSCommand2[1]->isEnabled());
    EXPECT_FALSE(f->SSCommand3[7]->isEnabled());
    EXPECT_TRUE(f->ImNumber1[11]->isEnabled());
    EXPECT_FALSE(f->ImNumber1[11]->isReadOnly()); // typed here by the settings
    EXPECT_TRUE(f->Check1[1]->isEnabled());
    // The colour number holds red in its lowest byte, so 128 means RGB(128, 0, 0).
    EXPECT_EQ(f->lotList().ForeColor(6, 1), 128); // top-level rows dark red

    // The locks must be lifted again when a top-level lot is shown in the same form, not only when
    // a new form is opened.
    f->ShowLotRow(4); // B: top level
    EXPECT_TRUE(f->ImNumber1[8]->isEnabled());
    EXPECT_TRUE(f->SSCommand3[7]->isEnabled());
}

// Opens the form twice, first with neither setting stored and then with the farmland style, and
// compares the same boxes for read-only state and colour.
TEST_F(SI_08Test, TheAreaInputsFollowTheSettings) {
    SI_08 *f = open("A");
    EXPECT_TRUE(f->ImNumber1[11]->isReadOnly());
    EXPECT_TRUE(f->ImNumber1[75]->isReadOnly());
    EXPECT_TRUE(f->ImText1[30]->isReadOnly());
    EXPECT_EQ(f->screen().controls.colour({"ImNumber1", 34}, CardBuffer::ColourRole::Value), QColor(0, 0, 255));
    // The area difference is read-only in the colour it has; only the breakdown turns blue.
    EXPECT_TRUE(f->ImNumber1[52]->isReadOnly());
    // Kept across both openings: the colour of the area difference must be the same whether the
    // box is read-only or typed, while breakdown box 75 goes from blue to black.
    const QColor areaColour = f->screen().controls.colour({"ImNumber1", 11}, CardBuffer::ColourRole::Value);
    for (int i : {11, 52}) {
        EXPECT_NE(f->screen().controls.colour({"ImNumber1", i}, CardBuffer::ColourRole::Value), QColor(0, 0, 255)) << i;
        // The buffer's colour and the widget's style sheet are checked separately, since blue
        // could reach the widget without the buffer knowing of it.
        EXPECT_FALSE(f->ImNumber1[size_t(i)]->styleSheet().contains("#0000ff")) << i;
    }
    EXPECT_FALSE(f->Check1[0]->isEnabled());
    f->close();
    flushDeletes();

    // Changed settings are taken up by a new form, which is why the first one is closed and
    // deleted before this.
    storeSettings({{282, -1}}); // the farmland style types them
    f = open("A");
    EXPECT_FALSE(f->ImNumber1[11]->isReadOnly());
    EXPECT_FALSE(f->ImNumber1[52]->isReadOnly());
    EXPECT_FALSE(f->ImText1[13]->isReadOnly());
    EXPECT_EQ(f->screen().controls.colour({"ImNumber1", 75}, CardBuffer::ColourRole::Value), QColor(0, 0, 0));
    EXPECT_EQ(f->screen().controls.colour({"ImNumber1", 11}, CardBuffer::ColourRole::Value), areaColour);
    EXPECT_TRUE(f->Check1[0]->isEnabled());
    // isVisibleTo(f) asks whether the button would show if the form did, so the check does not
    // depend on the form being on screen.
    EXPECT_FALSE(f->SSCommand2[0]->isVisibleTo(f));
}

// Follows the link of the first half through its whole life: switched on by hand, switched off,
// switched on again by picking a card, then saved and loaded.
TEST_F(SI_08Test, LinkingAHalfMakesItsCardFieldsReadOnlyAndFetchesTheCard) {
    SI_08 *f = open("A");
    // An empty key fetches nothing; the card fields become read-only, the row clear buttons disabled.
    f->Option1[0]->click();
    EXPECT_TRUE(f->linked(1));
    EXPECT_TRUE(f->ImNumber1[8]->isReadOnly());
    EXPECT_TRUE(f->ImText1[8]->isReadOnly());
    EXPECT_FALSE(f->ImText1[35]->isReadOnly()); // the condition words stay the appraiser's
    EXPECT_FALSE(f->SSCommand3[0]->isEnabled());
    EXPECT_FALSE(f->ImNumber1[49]->isReadOnly()); // the other half untouched
    EXPECT_EQ(f->screen().controls.colour({"Option1", 0}), QColor(192, 0, 0));
    EXPECT_EQ(f->screen().controls.colour({"Option1", 1}), QColor(243, 243, 243));

    // Option1[0] links the first half and Option1[1] unlinks it. Unlinking must make the card
    // boxes editable and bring the row clear buttons back.
    f->Option1[1]->click();
    EXPECT_FALSE(f->ImNumber1[8]->isReadOnly());
    EXPECT_TRUE(f->SSCommand3[0]->isEnabled());

    // The card list: a six-digit 番号２ keeps all its digits.
    putCard("SI_KOUJI.MDB", {{"番号№", 13}, {"番号", "東町"}, {"番号1", 5}, {"番号2", 123456}, {"価格1", 200000}});
    f->SSCommand2[1]->click();
    // 201 is the owner of the first half's card list. A list opened from a number box has that
    // box's index as its owner instead, such as 5 for the era box.
    ASSERT_EQ(f->listOwner(), 201);
    ASSERT_EQ(f->pickList()->ListCount(), 1);
    const QString line = f->pickList()->ListItem(0);
    // The 番号№ 13 is right-aligned in three places and 番号1 in its own column, while all six digits
    // of 番号2 stand after the hyphen.
    EXPECT_EQ(line, " 13 東町" + QString(20, ' ') + "    5-123456");
    f->pr_fmListBox_ListEnter(line);
    EXPECT_EQ(f->screen().number(2), 13);
    EXPECT_EQ(f->screen().text(1), "東町");
    EXPECT_EQ(f->screen().number(4), 123456);
    EXPECT_EQ(f->screen().number(8), 200000);
    // The half was unlinked just before, so the link seen here comes from taking the card itself.
    EXPECT_TRUE(f->linked(1));
    EXPECT_TRUE(f->ImNumber1[8]->isReadOnly());
    EXPECT_NE(f->screen().number(12), 0); // recomputed

    // Saved with the link; a load keeps the card fields read-only.
    f->ShowLotRow(2);
    f->ShowLotRow(1);
    EXPECT_EQ(stored(lot("A"), "公連動").toDouble(), 1);
    EXPECT_TRUE(f->ImNumber1[8]->isReadOnly());
    EXPECT_EQ(f->screen().number(4), 123456);
}

// The map window's adoption goes through the screen's adapter: the point into its half, linked and
// recomputed; the clearing empties the half without a question.
TEST_F(SI_08Test, TheMapAdoptsAndClearsAPointThroughTheScreensAdapter) {
    // The card goes into SI_KIJUN.MDB, from which the second half is filled. The first half's
    // cards are in SI_KOUJI.MDB.
    putCard("SI_KIJUN.MDB", {{"番号№", 13}, {"番号", "東町"}, {"番号1", 2}, {"番号2", 0}, {"価格1", 150000}});
    SI_08 *f = open("A");
    // open() builds the form directly, so the test enters it under its name by hand before asking
    // for the map caller of that name.
    RegisterLoadedForm(f, QStringLiteral("SI_08"));
    RegisterApproachMapCallers();
    auto caller = FindMapCaller(QStringLiteral("SI_08"));
    ASSERT_NE(caller, nullptr);
    EXPECT_EQ(caller->LotKey().number, "A");
    EXPECT_FALSE(caller->PointLinked(2));

    // The map hands over the four key values alone. They land in box 43, text 18 and box 44
    // onwards, and the price of 150000 has to come from the card record with the same key.
    caller->AdoptPoint(2, {13, QStringLiteral("東町"), 2, 0});
    EXPECT_EQ(f->screen().number(43), 13);
    EXPECT_EQ(f->screen().text(18), "東町");
    EXPECT_EQ(f->screen().number(44), 2);
    EXPECT_EQ(f->screen().number(49), 150000); // the point's price fetched
    EXPECT_TRUE(caller->PointLinked(2));
    // Points are numbered 1 and 2 after the halves, and adopting into one must not link the other.
    EXPECT_FALSE(caller->PointLinked(1));
    EXPECT_EQ(caller->PointKey(2).number, "東町");

    caller->ClearPoint(2);
    EXPECT_EQ(f->screen().number(43), 0);
    EXPECT_EQ(f->screen().text(18), QString());
    EXPECT_EQ(f->screen().number(49), 0);
    EXPECT_FALSE(caller->PointLinked(2));
    // The callers were registered outside the form, so they are taken back here to keep the next
    // test from finding them.
    ResetMapCallers();
}

// No card file is planted in this test, so the list button must report that and show no list. The
// point master button then goes through its two refusals, in the order in which the user can put
// them right.
TEST_F(SI_08Test, TheCardListWithoutItsFileAndThePointMasterRefusals) {
    m_available << "SI_KJN";
    SI_08 *f = open("A");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "公示地・基準地カードが存在しません！");
        f->SSCommand2[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(f->pickList()->isVisible());
    {
        // First refusal: the second half is not linked.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "基準地ｶｰﾄﾞとの連動を｢する｣にしてください。");
        f->SSCommand2[8]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Linking the second half gets past the first refusal. With no 番号№ in box 43 the second one
    // follows.
    f->Option1[2]->click();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "先に基準地を選択してください。");
        f->SSCommand2[8]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // With a point number given the master opens, and the record is saved on the way, so the 2 is
    // found under 基番号№.
    f->screen().setNumber(43, 2);
    f->SSCommand2[8]->click();
    flushDeletes();
    EXPECT_EQ(m_opened, QStringList({"SI_KJN"}));
    EXPECT_EQ(m_openedArgs.last().toList().value(1).toString(), "基準地");
    EXPECT_EQ(menuContext().giReturnScreen, 15);
    EXPECT_EQ(menuContext().giMenuScreenNo, 11);
    EXPECT_EQ(stored(lot("A"), "基番号№").toDouble(), 2);
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_08Test, ClearingAHalfOrAStandardizationRow) {
    SI_08 *f = open("A");
    // Fills the price and a rate in both halves, 8 with 24 and 49 with 65, so that there is
    // something in the second half that must survive.
    for (int i : {8, 49}) {
        f->screen().setNumber(i, 100000);
        f->screen().setNumber(i + 16, 5);
    }
    // One standardization row of the first half: condition word 35, factor name 8, code 23 and
    // rate 24.
    f->screen().setText(35, "街路");
    f->screen().setText(8, "幅員");
    f->screen().setNumber(23, 3);
    f->screen().setNumber(24, 4);
    // Linked beforehand, so that the clearing can be seen to undo the link and to tick the
    // "unlinked" option again.
    f->Option1[0]->click();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "標準地のデータをクリアしても良いですか？");
        f->SSCommand2[4]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().number(8), 0);
    EXPECT_EQ(f->screen().text(35), "");
    EXPECT_FALSE(f->linked(1));
    EXPECT_TRUE(f->Option1[1]->isChecked());
    EXPECT_EQ(f->screen().number(49), 100000); // the benchmark half stays

    // The matching row of the second half: condition word 42, factor name 25, code 64 and rate 65.
    f->screen().setText(42, "街路");
    f->screen().setText(25, "幅員");
    f->screen().setNumber(64, 3);
    f->screen().setNumber(65, 4);
    {
        MsgBoxResponder boxes;
        // The same question is answered twice. After "no" the rate must still be 4, and only the
        // second press, answered "yes", empties the row.
        boxes.answer(vbNo, "内訳をクリアしても良いですか？").answer(vbYes, "内訳をクリアしても良いですか？");
        f->SSCommand3[6]->click();
        EXPECT_EQ(f->screen().number(65), 4);
        f->SSCommand3[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().text(42), "");
    EXPECT_EQ(f->screen().text(25), "");
    EXPECT_EQ(f->screen().number(64), 0);
    EXPECT_EQ(f->screen().number(65), 0);
}

// The card list is a teal list of its own; taking a line moves on to the area difference. Clearing that half
// also zeroes its targets, unticks its mark and empties its point's correction column, and the sixth
// standardization row clears its own four boxes.
TEST_F(SI_08Test, CardListClearingTheLinkedHalfAndTheSixthRow) {
    m_available << "SI_HOSEI";
    putCard("SI_KOUJI.MDB", {{"番号№", 13}, {"番号", "東町"}, {"番号1", 5}, {"番号2", 1}, {"価格1", 200000}});
    SI_08 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window());
    f->SSCommand2[1]->click();
    EXPECT_EQ(f->pickList()->ListBackColor(), qRgb(0, 128, 128));
    EXPECT_EQ(f->pickList()->Width(), 7200); // the list's 7000 twips and the window's frame
    f->pr_fmListBox_ListEnter(f->pickList()->ListItem(0));
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[11]);
    EXPECT_FALSE(f->pickList()->isVisible());

    // The correction data lives outside the form and is shared with the correction screen.
    // Clearing a half here therefore has to clean up there too, or the old point would still be
    // found in it.
    CorrectionScreen &h = CurrentCorrection();
    GridModel &points = h.cases[CorrectionScreen::kPointList];
    // Arguments are column, then row. Row 1 of the point list is the first half's point and row 2
    // the second half's, so "13" must go and "7" must stay.
    points.SetText(1, 1, "13");
    points.SetText(1, 2, "7");
    // Columns of the factor grid, one for each half. Row 5 is just a cell to carry a marker text.
    const int official = 32, benchmark = 36;
    h.factor.SetText(official, 5, "x");
    h.factor.SetText(benchmark, 5, "y");
    // Targets 0 and 1 belong to the first half and target 2 to the second, so 210000 and 95 fall
    // to 0 and 99 remains.
    f->screen().controls.setNumber("ImNumber2", 0, 210000);
    f->screen().controls.setNumber("ImNumber2", 1, 95);
    f->screen().controls.setNumber("ImNumber2", 2, 99);
    f->screen().setChecked("Check1", 0, true);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "標準地のデータをクリアしても良いですか？");
        f->SSCommand2[4]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().controls.number("ImNumber2", 0), 0);
    EXPECT_EQ(f->screen().controls.number("ImNumber2", 1), 0);
    EXPECT_EQ(f->screen().controls.number("ImNumber2", 2), 99);
    EXPECT_FALSE(f->screen().checked("Check1", 0));
    EXPECT_EQ(points.GetText(1, 1), "");
    EXPECT_EQ(points.GetText(1, 2), "7");
    EXPECT_EQ(h.factor.GetText(official, 5), "");
    EXPECT_EQ(h.factor.GetText(benchmark, 5), "y");

    // Row codes step by two from box 23, so row 5 has box 31. The sixth row does not carry on to
    // 33, which is an area breakdown code. It has word 40, code 93, name 41 and rate 94, and must
    // be cleared through those.
    f->screen().setText(40, "画地");
    f->screen().setNumber(93, 2);
    f->screen().setText(41, "角地");
    f->screen().setNumber(94, 3);
    f->screen().setNumber(31, 4); // row 5 stays
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, "内訳をクリアしても良いですか？");
        f->SSCommand3[5]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().text(40), "");
    EXPECT_EQ(f->screen().number(93), 0);
    EXPECT_EQ(f->screen().text(41), "");
    EXPECT_EQ(f->screen().number(94), 0);
    EXPECT_EQ(f->screen().number(31), 4);
    f->close();
}

// Sets the two kinds of clearing against each other: the screen clear empties the form and leaves
// the file alone, while the bulk clear writes to the records of the marked lots.
TEST_F(SI_08Test, ScreenClearAndTheBulkClearOfMarkedLots) {
    put("SI_08.MDB", CreateDb_SI_08, lot("A"), {{"公価格1", 1000}, {"入力済", 1}});
    put("SI_08.MDB", CreateDb_SI_08, lot("B"), {{"公価格1", 2000}});
    SI_08 *f = open("A");
    EXPECT_EQ(f->screen().number(8), 1000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().number(8), 0);
    EXPECT_EQ(stored(lot("A"), "公価格1").toDouble(), 1000); // until the next save
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "クリアするデータに印をつけてください！");
        // With no row marked the command stops at this message and clears nothing.
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->DoToolCommand("ID_全ON");
    {
        MsgBoxResponder boxes;
        // Two boxes follow one another, the confirmation and then the result with its count: both
        // lots are marked, hence 2件.
        boxes.answer(vbOK, "印のついているデータをクリアします。").answer(vbOK, "2件のデータをクリアしました。");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(stored(lot("A"), "公価格1").toDouble(), 0);
    EXPECT_EQ(stored(lot("B"), "公価格1").toDouble(), 0);
    // The marks are taken off after the run, so repeating the command does not clear the same lots
    // again.
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    EXPECT_EQ(f->ImText1[0]->text(), "A");
}

TEST_F(SI_08Test, TheFrameCaptionsTheRoundingLabelsAndTheStyleTab) {
    const char *tabs[] = {"１.取引事例", "２.収益還元法", "３.原価法", "４.規(比)準", "５.標準価格・鑑定評価額",
                          "６.要因別格差率", "７.価格一覧表", "８.一括表示"};
    storeSettings({{227, -1}}); // report style 3
    SI_08 *f = open("A");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f->MenuTab[size_t(i)]->text(), tabs[i]) << i;
    EXPECT_FALSE(f->MenuTab[5]->isEnabled());
    // The section titles exist twice, in the frame and on the panel. The texts are compared
    // exactly, including the half-width dot after ２ in the frame and the full-width one on the
    // panel.
    ASSERT_EQ(f->TabTitle.size(), 2u);
    EXPECT_EQ(f->TabTitle[0]->text(), "１．公示地から検討");
    EXPECT_EQ(f->TabTitle[1]->text(), "２.基準地から検討");
    EXPECT_EQ(f->SSPanelTabTitle[0]->text(), "１．公示地から検討");
    EXPECT_EQ(f->SSPanelTabTitle[1]->text(), "２．基準地から検討");
    EXPECT_EQ(f->SSCommand1[0]->text(), "前");
    EXPECT_EQ(f->SSCommand1[1]->text(), "次");
    EXPECT_EQ(f->Check2->text(), "●入力済印");
    // The current section's title has the orange background and the other one is grey.
    EXPECT_TRUE(f->TabTitle[0]->styleSheet().contains("#efb516"));
    EXPECT_TRUE(f->TabTitle[1]->styleSheet().contains("#e0e0e0"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f->Label2[i]->text(), "積 | 小数１位 | 四捨五入") << i;
    EXPECT_EQ(f->Label_KAKAKU[1]->text(), "上３桁表示|四捨五入");
    EXPECT_EQ(f->Label_KAKAKU[2]->text(), "上３桁表示|四捨五入");
    f->close();
    flushDeletes();

    // Both items are stored before the form is opened again. The sixth tab is then enabled and the
    // rounding label changes from the three-digit text to 詳細設定.
    storeSettings({{227, 0}, {627, 0}});
    f = open("A");
    EXPECT_TRUE(f->MenuTab[5]->isEnabled());
    EXPECT_EQ(f->Label_KAKAKU[1]->text(), "詳細設定|四捨五入");
}

TEST_F(SI_08Test, TheToolsHandTheLotToTheDialogsAndTheMap) {
    m_available << "SI_DAT_COPY" << "SI_prn_01" << "FrmMapDisp";
    // The map switch is application-wide state that the form reads when it opens. It is emptied
    // here to see the map tool disabled, and the form is opened again once it is "On".
    appContext().gszMapSwitch.clear();
    SI_08 *f = open("B");
    EXPECT_FALSE(f->tool("ID_採用公基地図")->isEnabled());
    EXPECT_FALSE(f->MapButton[1]->isEnabled());
    f->close();
    flushDeletes();
    appContext().gszMapSwitch = "On";
    f = open("B");
    EXPECT_TRUE(f->tool("ID_採用公基地図")->isEnabled());
    EXPECT_TRUE(f->MapButton[2]->isEnabled());

    f->DoToolCommand("ID_データ複写");
    ASSERT_EQ(m_opened, QStringList({"SI_DAT_COPY"}));
    QVariantList args = m_openedArgs[0].toList();
    EXPECT_EQ(args.value(0).toString(), "規（比）準とした価格");
    EXPECT_EQ(args.value(1).toInt(), 2);
    EXPECT_EQ(args.value(2).toInt(), 0);

    test::TypeInto(f->ImNumber1[8], "7000");
    f->DoToolCommand("ID_採用公基地図");
    EXPECT_EQ(stored(lot("B"), "公価格1").toDouble(), 7000); // saved before the map opens
    ASSERT_EQ(m_opened.size(), 2);
    EXPECT_EQ(m_opened[1], "FrmMapDisp");
    EXPECT_EQ(m_openedArgs[1].toList().value(1).toInt(), 3);

    int page = -1;
    // The settings dialog is modal and holds up DoToolCommand until it closes. The timer is
    // therefore queued first and fires inside the dialog's own event loop, where it notes the page
    // and cancels.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<SI_SET_1 *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        page = d->HyokaSettei();
        // Without this click the dialog would stay open and the test would never get past the
        // command.
        d->CsCmdCancel->click();
    });
    f->DoToolCommand("ID_設定事項");
    EXPECT_EQ(page, 7);

    f->DoToolCommand("ID_印刷");
    flushDeletes();
    ASSERT_EQ(m_opened.size(), 3);
    EXPECT_EQ(m_opened[2], "SI_prn_01");
    args = m_openedArgs[2].toList();
    EXPECT_EQ(args.value(1).toString(), "B");
    EXPECT_EQ(args.value(4).toInt(), 0);
    // Printing leaves the screen, unlike the copy and map tools above, after which the same form
    // is still used.
    EXPECT_EQ(FindLoadedForm("SI_08"), nullptr);
    // Emptied again so that the switch does not carry over into later tests.
    appContext().gszMapSwitch.clear();
}

TEST_F(SI_08Test, AScreenClearKeepsTheOtherApproachesInTheHeaderAndTheBulkClearTakesChildren) {
    // Group evaluation brings the children into the list, which makes A-1 row 2 and B row 4.
    storeSettings({{617, 1}});
    put("SI_08.MDB", CreateDb_SI_08, lot("A", 1), {{"公価格1", 3000}});
    put("SI_08.MDB", CreateDb_SI_08, lot("B"), {{"公価格1", 2000}});
    SI_08 *f = open("B");
    f->screen().summary.SetText(2, 3, "123000"); // the sales comparison's price
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
    }
    // The header also shows prices from other screens. Clearing this screen must leave them, since
    // they are not its own data.
    EXPECT_EQ(f->screen().summary.GetText(2, 3), "123000");

    // A click into column 1 marks the row. The entry mark ● is in column 5, and the bulk clear has
    // to remove both.
    f->ClickLotList(1, 2); // A-1, a child
    f->ClickLotList(1, 4); // B
    f->lotList().SetText(5, 2, "●");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印のついているデータをクリアします。").answer(vbOK, "2件のデータをクリアしました。");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(stored(lot("A", 1), "公価格1").toDouble(), 0);
    EXPECT_EQ(stored(lot("B"), "公価格1").toDouble(), 0);
    EXPECT_EQ(f->lotList().GetText(5, 2), "");
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    // B is both the lot shown and one of those cleared, and it must still be the lot shown
    // afterwards.
    EXPECT_EQ(f->ImText1[0]->text(), "B");
}

TEST_F(SI_08Test, ARightClickCopiesTheRecordAndTheEntryMarkShowsInTheList) {
    put("SI_08.MDB", CreateDb_SI_08, lot("A"), {{"公価格1", 4000}});
    SI_08 *f = open("A");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "1行目のデータを 2行目に複写しても良いですか？");
        // The argument is the target row and the source is the row shown, as the question says:
        // row 1 into row 2. The copy goes straight to B's record and the form stays on A.
        f->Pus_SI_Copy(2);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(stored(lot("B"), "公価格1").toDouble(), 4000);
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    // The tick is followed by a Space release and a round of the event loop before the list is
    // read for the mark.
    f->Check2->click();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(f->Check2, &release);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->lotList().GetText(5, 1), "●");

    // A tab hands the list over to the next screen, unless the screens are kept in memory.
    f->ClickLotList(1, 2);
    f->MenuTab[2]->click();
    EXPECT_EQ(f->MenuTab[2]->styleSheet(), "color: rgb(192, 0, 0); border: none;");
    flushDeletes();
    ASSERT_EQ(m_opened, QStringList({"SI_07"}));
    const QVariantList args = m_openedArgs[0].toList();
    // Plays the part of the next screen by passing on the arguments the tab produced. The fifth
    // one, which open() leaves at 0, is forwarded here, and the marked list arrives with it.
    auto *g = new SI_08;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->Disp(args.value(0).toString(), args.value(1).toDouble(), args.value(2).toDouble(), args.value(3).toInt(),
            args.value(4).toInt(), QString());
    EXPECT_EQ(g->lotList().GetText(1, 2), "1"); // the mark came with the list
}

TEST_F(SI_08Test, TheFirstActivationRestoresTheListWidthAndTheToolOpensTheCorrection) {
    m_available << "SI_HOSEI";
    titleInfo().gszWorkFileTitle = "作業ファイル";
    // Written before the form exists, so that the saved width is there when the first activation
    // looks for it.
    WritePrivateProfileString("Hyoka", "SptPanesWidth:SSSplitter1:0", "4500", WindowPosFile());
    SI_08 *f = open("A");
    EXPECT_EQ(f->NowName->text(), "作業ファイル");
    f->show();
    // The activation event is sent by hand, so the test does not depend on a window system
    // activating the form.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f, &activate);
    // Twips are 1/1440 inch, so at 96 dpi 4500 of them make 300 pixels. One pixel of tolerance
    // allows for rounding and the splitter's layout.
    EXPECT_NEAR(f->SSSplitter1->sizes().value(0), TwipsToPixels(4500), 1);
    f->DoToolCommand("ID_地域格差補正");
    EXPECT_EQ(m_opened, QStringList({"SI_HOSEI"}));
    // The form is disabled while the correction screen is open, which keeps the user from changing
    // the values being worked on there.
    EXPECT_FALSE(f->isEnabled());
}

// A card file that cannot be read is told, not listed as holding no card.
TEST_F(SI_08Test, AnUnreadableCardFileShowsTheErrorBoxAndNoList) {
    {
        // The file exists but is no database, which is a different case from a missing file: that
        // one has a message of its own.
        QFile master(LotFilePath("SI_KOUJI.MDB"));
        ASSERT_TRUE(master.open(QIODevice::WriteOnly));
        master.write("not a database");
    }
    SI_08 *f = open("A");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->SSCommand2[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(f->pickList()->isVisible());
    EXPECT_EQ(f->pickList()->ListCount(), 0);
    f->close();
}

// Guards stored data against a failed load. An emptied form that was saved on leaving would
// replace the lot's record with blanks.
TEST_F(SI_08Test, ALotThatCannotBeReadIsNeverSavedOver) {
    put("SI_08.MDB", CreateDb_SI_08, lot("A"), {{"公価格1", 1000}});
    // B is linked to point 13, so loading it needs the card file, which is spoiled below. A is not
    // linked and loads normally.
    put("SI_08.MDB", CreateDb_SI_08, lot("B"), {{"公連動", 1}, {"公番号№", 13}, {"公価格1", 2000}});
    {
        QFile master(LotFilePath("SI_KOUJI.MDB"));
        ASSERT_TRUE(master.open(QIODevice::WriteOnly));
        master.write("not a database");
    }
    SI_08 *f = open("A");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        f->ShowLotRow(2); // B: its linked point's master cannot be read
    }
    EXPECT_EQ(f->screen().number(8), 0);
    // Something is typed into the failed form to make it look worth saving. Leaving for A would
    // normally store it, yet B must keep its 2000 and its link.
    test::TypeInto(f->ImNumber1[49], "5");
    f->ShowLotRow(1);
    // A was loaded properly, so closing on it may save, and its 1000 comes through unchanged.
    f->close();
    flushDeletes();
    EXPECT_EQ(stored(lot("B"), "公価格1").toDouble(), 2000);
    EXPECT_EQ(stored(lot("B"), "公連動").toDouble(), 1);
    EXPECT_EQ(stored(lot("A"), "公価格1").toDouble(), 1000);
}

TEST_F(SI_08Test, CodeListsPlusKeyAndRegistration) {
    // Both master folders point into the test's own directory, so that what is registered here
    // does not touch other data.
    folders().gszLotMasterPath = path("master");
    folders().gszLotCodePath = path("code");
    QDir().mkpath(path("master"));
    QDir().mkpath(path("code"));
    const QString standard = EnsureLotMaster(41);
    // Master 41 holds the standardization factors. Item 3 is the one picked and typed below.
    LotMaster_AddItem(standard, 3, "幅員");
    EnsureLotCode(LotCodeEra, 0);
    SI_08 *f = open("A");
    QApplication::setActiveWindow(f);

    // The era list is a code list: no registration from it.
    f->ImNumber1[5]->setFocus();
    // The focus handler is called directly after setFocus(), so the list is offered even if no
    // focus event reaches the box.
    f->NumberFocused(5);
    EXPECT_EQ(f->listOwner(), 5);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "この項目は逆登録できません！");
        f->NumberPlusKey(5);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->registrationBox(), -1);
    // Closed by the user, the list stays closed when its box gets the focus back.
    ASSERT_TRUE(f->pickList()->isVisible());
    // Hiding the list does not clear its owner. That is how the form can tell a list the user
    // closed from one not offered yet, and the owner is still 5 afterwards.
    f->pickList()->hide();
    f->NumberFocused(5);
    EXPECT_FALSE(f->pickList()->isVisible());
    EXPECT_EQ(f->listOwner(), 5);

    // A standardization code: the pick takes the item, "+" registers a typed one.
    f->ImNumber1[23]->setFocus();
    f->NumberFocused(23);
    EXPECT_EQ(f->listOwner(), 23);
    ASSERT_GE(f->pickList()->ListCount(), 1);
    f->pr_fmListBox_ListEnter(f->pickList()->ListItem(0));
    // The pick fills two boxes: the code goes into 23 and the name into text 8.
    EXPECT_EQ(f->screen().number(23), 3);
    EXPECT_EQ(f->screen().text(8), "幅員");
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[24]); // a code given: on to the rate

    // Enter on a typed code writes its name and goes on to the rate.
    f->ImNumber1[27]->setFocus();
    f->NumberFocused(27);
    // Code boxes go up by two and name texts by one, so box 27, two rows below 23, writes its name
    // into text 10 and has its rate in box 28.
    test::TypeInto(f->ImNumber1[27], "3");
    test::PressEnter(f->ImNumber1[27]);
    EXPECT_EQ(f->screen().text(10), "幅員");
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[28]);
    // An unknown array name or a disabled target leaves the focus where it is.
    f->SI_SetFocus("ImNumber2", 27, 13);
    // Box 86 is where Enter in box 22 leads. It is disabled in the buffer and as a widget, so that
    // neither offers it as a target.
    f->screen().controls.setEnabled({"ImNumber1", 86}, false);
    f->ImNumber1[86]->setEnabled(false);
    f->SI_SetFocus("ImNumber1", 22, 13);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[28]);
    f->ImNumber1[86]->setEnabled(true);

    f->ImNumber1[25]->setFocus();
    f->NumberFocused(25);
    // Code 12 is not in the master. "+" remembers box 25 as the one being registered and moves to
    // its name text 9.
    f->screen().setNumber(25, 12);
    f->pickList()->hide();
    f->NumberPlusKey(25);
    EXPECT_EQ(f->registrationBox(), 25);
    EXPECT_EQ(QApplication::focusWidget(), f->ImText1[9]);
    f->screen().setText(9, "角地");
    // Leaving the name text is what writes the new item. Afterwards the box number returns to -1,
    // so a later change of that text is not taken for a registration.
    f->TextLostFocus(9);
    EXPECT_EQ(LotMaster_Lookup(standard, 12), "角地");
    EXPECT_EQ(f->registrationBox(), -1);

    // A linked half's time codes show no list.
    f->Option1[0]->click();
    f->NumberFocused(13);
    EXPECT_EQ(f->listOwner(), -1);

    // Condition words of an unlinked half.
    f->TextFocused(42);
    // Lists for condition words are owned by 200 plus the text index, here 242, which keeps them
    // apart from the number boxes. Half two is offered the list because only half one was linked
    // above.
    EXPECT_EQ(f->listOwner(), 242);
    EXPECT_EQ(f->pickList()->ListCount(), 6);
    f->pickList()->hide();
    f->TextFocused(42);
    EXPECT_FALSE(f->pickList()->isVisible());
    f->pr_fmListBox_ListEnter("画地");
    EXPECT_EQ(f->screen().text(42), "画地");
    // After the word the focus goes to the code box of the same row.
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[64]);
}

// The report button's two refusals, the page keys over a long list, and the double click on a condition word,
// which only an unlinked half takes.
TEST_F(SI_08Test, ReportButtonRefusalsPageKeysAndConditionClearing) {
    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    const QString standard = EnsureLotMaster(41);
    // Sixty items, so that moving by a page can both take full steps and run into either end.
    for (int i = 1; i <= 60; ++i)
        LotMaster_AddItem(standard, i, QString("項目%1").arg(i));
    SI_08 *f = open("A");
    QApplication::setActiveWindow(f);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "公示地の価格年が指定されていません！").answer(vbOK, "標準地番号が指定されていません！");
        f->screen().setNumber(5, 5); // an era but no year
        f->cmdHyokasho->click();
        f->screen().setNumber(6, 8);
        // The year is now given, but box 2 alone is not enough. The check wants 番号１ in box 3,
        // which is filled next.
        f->screen().setNumber(2, 13); // 番号№ alone names no point
        f->cmdHyokasho->click();
        EXPECT_TRUE(boxes.allAnswered());
        f->screen().setNumber(3, 5);
        // Added while the responder is still in place, to cover the box raised once both checks
        // are passed.
        boxes.answer(vbOK, "評価書");
        f->cmdHyokasho->click(); // on to the report page: neither refusal again
        ASSERT_EQ(boxes.calls().size(), 3u);
        EXPECT_FALSE(boxes.calls()[2].prompt.contains("指定されていません"));
    }

    f->ImNumber1[23]->setFocus();
    f->NumberFocused(23);
    QListWidget *list = f->pickList()->List1();
    ASSERT_EQ(list->count(), 60);
    list->setCurrentRow(10);
    // Key 33 moves 25 rows forward and 34 moves 25 back, held within 0 to 59. From row 10 this
    // gives 35, then 60 cut to 59, and 59 again; going back it gives 34, 9, and -16 raised to 0.
    const struct {
        int key, row;
    } steps[] = {{33, 35}, {33, 59}, {33, 59}, {34, 34}, {34, 9}, {34, 0}};
    for (const auto &s : steps) {
        f->NumberPageKey(23, s.key);
        EXPECT_EQ(list->currentRow(), s.row) << s.key;
    }
    const auto doubleClick = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    f->TextFocused(35);
    f->screen().setText(35, "街路");
    doubleClick(f->ImText1[35]);
    EXPECT_EQ(f->screen().text(35), "");
    // The same word and the same double click once more, but with the half linked: now the text
    // must stay.
    f->screen().setText(35, "街路");
    f->Option1[0]->click();
    doubleClick(f->ImText1[35]);
    EXPECT_EQ(f->screen().text(35), "街路");
}

// The area breakdown codes offer their list only when the settings type the area differences here; the farm
// style makes them editable without a list.
TEST_F(SI_08Test, TheAreaCodeListFollowsItsOwnSetting) {
    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    LotMaster_AddItem(EnsureLotMaster(42), 1, "幅員");
    // Each pair is a setting and the list owner expected for box 33. Either setting makes the box
    // editable, but only 116 gives it a list; -1 means none is offered.
    for (const auto &[item, owner] : {std::pair{282, -1}, std::pair{116, 33}}) {
        storeSettings({{item, item == 282 ? -1 : 1}});
        SI_08 *f = open("A");
        EXPECT_FALSE(f->ImNumber1[33]->isReadOnly()) << item;
        f->NumberFocused(33);
        EXPECT_EQ(f->listOwner(), owner) << item;
        f->close();
        // The old form has to be gone before the next round, because the new setting is read by a
        // newly opened one.
        flushDeletes();
    }
}

// Enter on a typed era or point number writes the master's name beside it; a pick from the era list takes its
// code and name and re-checks the date; the point-number list is offered only while the half is unlinked.
TEST_F(SI_08Test, EraAndPointNumberLookups) {
    folders().gszLotCodePath = path("code");
    QDir().mkpath(path("code"));
    const QString era = EnsureLotCode(LotCodeEra, 0);
    const QString city = EnsureLotCode(LotCodeCity, int(titleInfo().prefectureNo));
    // The city record carries different names in 項目３ and 項目４ under the same code, so the test
    // shows which column each half reads.
    for (const auto &[file, sql] :
         {std::pair{era, "INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (1, 5, '令和')"},
          std::pair{city, "INSERT INTO 主テーブル (行番号, コード, 項目１, 項目３, 項目４) VALUES (1, 13, '東市', '東町', '西町')"}}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute(QString::fromUtf8(sql));
        DB_Close(db);
    }
    SI_08 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window());
    // Each tuple is number box, name text, typed code and expected name. Code 13 gives 東町 in box 2
    // and 西町 in box 43.
    for (const auto &[box, text, value, name] : {std::tuple{5, 2, "5", "令和"}, std::tuple{2, 1, "13", "東町"},
                                                 std::tuple{43, 18, "13", "西町"}}) {
        f->ImNumber1[size_t(box)]->setFocus();
        f->NumberFocused(box);
        EXPECT_EQ(f->listOwner(), box);
        test::TypeInto(f->ImNumber1[size_t(box)], value);
        test::PressEnter(f->ImNumber1[size_t(box)]);
        EXPECT_EQ(f->screen().text(text), name) << box;
    }
    // The era is emptied again so that what the pick writes is not mistaken for the result of the
    // typed lookup.
    f->screen().setText(2, "");
    f->screen().setNumber(5, 0);
    f->ImNumber1[5]->setFocus();
    f->NumberFocused(5);
    // Year and month are set while the era is still missing. The pick completes the date, and the
    // warning has to be checked anew at that moment.
    f->screen().setNumber(6, 8);
    f->screen().setNumber(7, 1);
    ASSERT_EQ(f->pickList()->ListCount(), 1);
    f->pr_fmListBox_ListEnter(f->pickList()->ListItem(0));
    EXPECT_EQ(f->screen().number(5), 5);
    EXPECT_EQ(f->screen().text(2), "令和");
    EXPECT_FALSE(f->findChild<QLabel *>("MsgWareki_0")->isVisibleTo(f)); // 令和8年1月 is a date

    // A pick from the point-number list takes the point's code and name.
    f->screen().setNumber(2, 0);
    f->screen().setText(1, "");
    f->ImNumber1[2]->setFocus();
    f->NumberFocused(2);
    ASSERT_EQ(f->pickList()->ListCount(), 1);
    f->pr_fmListBox_ListEnter(f->pickList()->ListItem(0));
    EXPECT_EQ(f->screen().number(2), 13);
    EXPECT_EQ(f->screen().text(1), "東町");

    f->Option1[0]->click();
    f->ImNumber1[3]->setFocus();
    // With the half linked, the point number comes from a card, so no list is offered for it.
    f->NumberFocused(2);
    EXPECT_EQ(f->listOwner(), -1);
    f->close();
}

// An era master that cannot be read is told: the era text stays, and its list is not shown.
TEST_F(SI_08Test, AnUnreadableEraMasterIsToldAndKeepsTheEra) {
    folders().gszLotCodePath = path("code");
    QDir().mkpath(path("code"));
    const QString era = EnsureLotCode(LotCodeEra, 0);
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, era));
        db.Execute("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (1, 5, '令和')");
        DB_Close(db);
    }
    SI_08 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window());
    f->ImNumber1[5]->setFocus();
    f->NumberFocused(5);
    // Done while the master is still readable, to have an era text in place that the later
    // failures could wrongly empty.
    test::TypeInto(f->ImNumber1[5], "5");
    test::PressEnter(f->ImNumber1[5]);
    ASSERT_EQ(f->screen().text(2), "令和");
    f->ImNumber1[5]->setFocus();
    f->NumberFocused(5);
    ASSERT_EQ(f->pickList()->ListCount(), 1);
    // The line is kept from the good list, so that a pick can be sent after the file has been
    // spoiled.
    const QString line = f->pickList()->ListItem(0);
    {
        QFile file(era);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->pr_fmListBox_ListEnter(line);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().number(5), 5);
    EXPECT_EQ(f->screen().text(2), "令和");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        // The second way into the master: the box is entered and another code is typed. 令和 stays
        // beside it, because no name could be read for 6.
        f->ImNumber1[5]->setFocus();
        f->NumberFocused(5);
        test::TypeInto(f->ImNumber1[5], "6");
        test::PressEnter(f->ImNumber1[5]);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().text(2), "令和");
    EXPECT_FALSE(f->pickList()->isVisible());
    f->close();
}

// A standardization master that cannot take a new name says so; nothing is passed over as registered.
TEST_F(SI_08Test, ARegistrationTheMasterRefusesIsTold) {
    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    const QString standard = EnsureLotMaster(41);
    LotMaster_AddItem(standard, 3, "幅員");
    SI_08 *f = open("A");
    QApplication::setActiveWindow(f);
    f->ImNumber1[25]->setFocus();
    f->NumberFocused(25);
    f->screen().setNumber(25, 12);
    f->pickList()->hide();
    // The registration is begun before the file is spoiled, so that the failure falls on the
    // writing of the name and not on the list or the "+" key.
    f->NumberPlusKey(25);
    ASSERT_EQ(f->registrationBox(), 25);
    {
        QFile file(standard);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->screen().setText(9, "角地");
        f->TextLostFocus(9);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The registration ends even when it fails, otherwise the form would stay tied to box 25.
    EXPECT_EQ(f->registrationBox(), -1);
    f->close();
}

// Ticking the area mark where the area difference is typed here recomputes at once: a mark over no difference
// leaves the difference out.
TEST_F(SI_08Test, TheAreaMarkRecomputesAtOnce) {
    storeSettings({{116, 1}});
    SI_08 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window());
    test::TypeInto(f->ImNumber1[8], "100000");
    test::PressEnter(f->ImNumber1[8]);
    // With nothing entered to correct, the area difference stands at 100, which means no
    // difference. Ticking the mark then turns it to 0, and the mark itself stays ticked.
    ASSERT_EQ(f->screen().number(11), 100);
    f->Check1[0]->click();
    EXPECT_EQ(f->screen().number(11), 0);
    EXPECT_TRUE(f->screen().checked("Check1", 0));
    f->close();
}

TEST_F(SI_08Test, AWrongSurveyDateWarnsForItsHalfOnly) {
    SI_08 *f = open("A");
    QLabel *official = f->findChild<QLabel *>("MsgWareki_0");
    QLabel *benchmark = f->findChild<QLabel *>("MsgWareki_1");
    // Boxes 6 and 47 are the years of the two halves. A year on its own does not raise the warning
    // yet; month 13 in box 7 does, and only for the first half.
    test::TypeInto(f->ImNumber1[6], "5");
    test::TypeInto(f->ImNumber1[47], "5");
    EXPECT_FALSE(official->isVisibleTo(f));
    EXPECT_FALSE(benchmark->isVisibleTo(f));
    test::TypeInto(f->ImNumber1[7], "13");
    EXPECT_TRUE(official->isVisibleTo(f));
    EXPECT_EQ(official->text(), "注：価格時点が正しくありません！");
    EXPECT_FALSE(benchmark->isVisibleTo(f));
}

TEST_F(SI_08Test, TheAreaCorrectionHandsBothPointsToTheCorrectionScreen) {
    m_available << "SI_HOSEI";
    SI_08 *f = open("A");
    // Only the first point is filled in. The second has no price, which is why the text planted in
    // column 37 below must be emptied when the data is handed over.
    f->screen().setNumber(2, 13);
    f->screen().setNumber(8, 100000);
    f->screen().setChecked("Check1", 0, true);
    f->screen().controls.setNumber("ImNumber2", 1, 97.5);
    CorrectionScreen &h = CurrentCorrection();
    h.factor.SetText(37, 5, "x");
    f->SSCommand2Click(0);
    const GridModel &points = h.cases[CorrectionScreen::kPointList];
    // Row 1 is the first point: its number in column 1, its price in column 5 and its target
    // difference in column 14.
    EXPECT_EQ(points.GetText(1, 1), "13");
    EXPECT_EQ(points.GetText(5, 1), "100000");
    EXPECT_EQ(points.GetText(14, 1), "97.5");
    // The ticks travel as text in the mark row, "1" for the ticked first half and "0" for the
    // other.
    EXPECT_EQ(h.factor.GetText(32, kAreaMarkRow), "1");
    EXPECT_EQ(h.factor.GetText(36, kAreaMarkRow), "0");
    EXPECT_EQ(h.factor.GetText(37, 5), ""); // the benchmark point has no price
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(m_opened, QStringList({"SI_HOSEI"}));
    EXPECT_EQ(m_openedArgs.last().toList().value(1).toInt(), 3);
}

TEST_F(SI_08Test, TheMenuOpensTheScreenByName) {
    RegisterSI_08();
    // The arguments are in the order Disp takes them. The empty lot number opens A and the kind
    // chooses the second section.
    EXPECT_TRUE(DispFormByName("SI_08", {QString(), 0.0, 0.0, 0, 0, QString("基準地")}));
    auto *f = qobject_cast<SI_08 *>(FindLoadedForm("SI_08"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    EXPECT_EQ(f->currentSection(), 1);
    // An empty factory replaces the registered one, so that later tests do not open the real form
    // by this name.
    RegisterFormFactory("SI_08", {});
}

// A computed value typed over shows what the calculation keeps, as soon as the box is entered or left.
TEST_F(SI_08Test, ATypedTimeAdjustmentIsRecomputedFromItsRowsOnEntry) {
    SI_08 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window()); // focus changes reach the inputs
    test::TypeInto(f->ImNumber1[8], "600000");
    test::PressEnter(f->ImNumber1[8]);
    // Runs once with Enter and once by leaving the box, since either must start the calculation.
    for (bool enter : {true, false}) {
        f->ImNumber1[9]->setFocus();
        test::TypeInto(f->ImNumber1[9], "101.5");
        if (enter)
            test::PressEnter(f->ImNumber1[9]);
        else
            f->ImNumber1[10]->setFocus(); // left by a click elsewhere
        // No time adjustment rows are filled in, so the calculation gives 100 and the typed 101.5
        // is dropped. Had it been kept, 600000 would have become 609000 in box 12.
        EXPECT_EQ(f->ImNumber1[9]->text(), "100") << enter;
        EXPECT_EQ(f->ImNumber1[12]->text(), "600000") << enter;
    }
    f->SSCommand1[1]->click(); // next: saved
    EXPECT_EQ(stored(lot("A"), "公時点").toDouble(), 100);
    EXPECT_EQ(stored(lot("A"), "公価格2").toDouble(), 600000);
    f->close();
}

// Enter in a target price gives its target difference at once and keeps the focus there.
TEST_F(SI_08Test, EnterInATargetPriceGivesItsDifferenceAndStays) {
    SI_08 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window());
    test::TypeInto(f->ImNumber1[8], "100000");
    test::PressEnter(f->ImNumber1[8]);
    f->ImNumber2[0]->setFocus();
    test::TypeInto(f->ImNumber2[0], "96000");
    test::PressEnter(f->ImNumber2[0]);
    EXPECT_DOUBLE_EQ(f->screen().controls.number("ImNumber2", 1), 104.2); // 100,000 / 96,000, one decimal
    // Other boxes pass the focus on at Enter. The target price keeps it, so that another price can
    // be tried straight away.
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber2[0]);
    f->close();
}

// A number box entered by Enter or by a click holds its whole text selected, so what is typed replaces the
// value (a cleared half's 0 too) rather than joining it.
TEST_F(SI_08Test, ANumberBoxEnteredSelectsItsWholeText) {
    SI_08 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window());
    const auto typeKey = [](QLineEdit *e, const QString &c) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QCoreApplication::sendEvent(e, &key);
    };
    // Box 3 already holds 5, so a 7 that joined it would show as 57 or 75 instead of 7.
    f->screen().setNumber(3, 5);
    f->ImNumber1[2]->setFocus();
    test::PressEnter(f->ImNumber1[2]); // on to 番号１
    ASSERT_EQ(QApplication::focusWidget(), f->ImNumber1[3]);
    typeKey(f->ImNumber1[3], "7");
    EXPECT_EQ(f->ImNumber1[3]->text(), "7");
    EXPECT_EQ(f->screen().number(3), 7);

    f->screen().setNumber(8, 100000);
    // Moves the focus off the price boxes, so that the click below is a real entry into box 8.
    f->ImNumber2[0]->setFocus();
    test::ClickAsUser(f->ImNumber1[8]);
    // The selection is made only after the click has been handled, so the queued events must run
    // before the key is sent.
    QCoreApplication::processEvents();
    typeKey(f->ImNumber1[8], "9");
    EXPECT_EQ(f->screen().number(8), 9);
    f->close();
}

// "標準宅地調書へ" closes this screen once the register is up; the register's 戻る comes back to it on the lot.
TEST_F(SI_08Test, TheRegisterGoesBackToThisScreenOnTheLotShown) {
    m_available << "SI_02";
    // The lot needs a register record of its own, so that the register screen has something to
    // show for B.
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"地積", 100}});
    SI_08 *f = open("B");
    // The button press is handed over as a function, because the helper makes the whole trip
    // itself: it goes to the register, returns, and expects SI_08 on lot B.
    test::RegisterRoundTrip().expectBackTo([&] { f->SSCommand1[2]->click(); }, "B", "SI_08");
}

} // namespace
} // namespace doza
