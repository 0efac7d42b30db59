/*
 * Runs the focus helpers on real widgets and reads the result back as widget state: which input
 * has the focus, which grid cell is current, what text is selected. Most tests build an EntryForm,
 * hand its window to a clsFocus with SetControls, make some inputs unusable and then ask for a
 * move. The walking tests are cumulative, so an input disabled near the top still shapes the
 * expectations further down. The remaining tests cover the free helpers for full-width text, input
 * method switching, combo lists and the look of a moved focus.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "controls/FocusOrder.h"

using namespace doza;

namespace {

// An entry screen: inputs with tab indexes 0 to 6, a label and a button that take no part.
struct EntryForm {
    // Owns the widgets: adding them to its layout makes them its children, so the raw pointers
    // below stay valid as long as the form does and must not be deleted.
    QWidget form;
    QLineEdit *e0, *e1, *e3, *e6;
    QCheckBox *check2;
    QDoubleSpinBox *number4;
    QTableView *grid5;
    // Declared after the form and therefore destroyed before it; Qt's item views cope with a model
    // that goes first.
    QStandardItemModel model{3, 3};

    EntryForm() {
        auto *v = new QVBoxLayout(&form);
        e0 = new QLineEdit;
        e1 = new QLineEdit;
        check2 = new QCheckBox("x");
        e3 = new QLineEdit;
        number4 = new QDoubleSpinBox;
        grid5 = new QTableView;
        grid5->setModel(&model);
        e6 = new QLineEdit;
        v->addWidget(new QLabel("label"));
        v->addWidget(new QPushButton("button"));
        // Added out of tab order: the tab index decides.
        for (QWidget *w : std::initializer_list<QWidget *>{e6, e0, grid5, e1, check2, e3, number4})
            v->addWidget(w);
        SetTabIndex(e0, 0);
        SetTabIndex(e1, 1);
        SetTabIndex(check2, 2);
        SetTabIndex(e3, 3);
        SetTabIndex(number4, 4);
        SetTabIndex(grid5, 5);
        SetTabIndex(e6, 6);
        // Application focus needs a shown, active window, which the combo test relies on through
        // QApplication::focusWidget.
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
    }
    // Asks the form for its own focus child, which Qt keeps even while the window is not active,
    // so these checks do not depend on the window manager.
    QWidget *focused() const { return form.focusWidget(); }
};

} // namespace

TEST(FocusOrder, EnterMovesToTheNextUsableInputAndWrapsRound) {
    EntryForm f;
    clsFocus focus;
    focus.SetControls(&f.form);
    EXPECT_EQ(focus.CurrentControl(), nullptr);
    EXPECT_EQ(focus.ControlCount(), 7); // the label and the button take no part

    focus.NextControls(f.e0, false);
    EXPECT_EQ(f.focused(), f.e1);
    EXPECT_EQ(focus.CurrentControl(), f.e1);

    // Three ways of being unusable, one per input: disabled, hidden, and focusable by click alone.
    // Starting from index 1, the move has to pass 2, 3 and 4 and land on the grid at 5.
    f.check2->setEnabled(false);
    f.e3->hide();
    f.number4->setFocusPolicy(Qt::ClickFocus);
    focus.NextControls(f.e1, false);
    EXPECT_EQ(f.focused(), f.grid5);

    focus.NextControls(f.e6, false);
    EXPECT_EQ(f.focused(), f.e0);
    EXPECT_EQ(focus.CurrentControl(), f.e0);

    // Wrap-around from the middle: nothing usable after the input, so the search starts again at 0.
    f.grid5->setEnabled(false);
    // Indexes 2 to 4 are still unusable from above, so with 5 and 6 disabled as well nothing is
    // left after 1.
    f.e6->setEnabled(false);
    f.e1->setFocus();
    focus.NextControls(f.e1, false);
    EXPECT_EQ(f.focused(), f.e0);
}

TEST(FocusOrder, MultiLineBoxKeepsEnter) {
    QWidget form;
    auto *v = new QVBoxLayout(&form);
    auto *memo = new QPlainTextEdit;
    auto *next = new QLineEdit;
    v->addWidget(memo);
    v->addWidget(next);
    form.show();
    clsFocus focus;
    focus.SetControls(&form);
    memo->setFocus();
    // Enter belongs to the text here, so the request leaves the focus in place although a usable
    // input follows.
    focus.NextControls(memo, false);
    EXPECT_EQ(form.focusWidget(), memo);
    // Without tab indexes the focus chain gives the order.
    EXPECT_EQ(TabIndexOf(&form, memo), 0);
    EXPECT_EQ(TabIndexOf(&form, next), 1);
    auto *last = new QLineEdit;
    v->addWidget(last);
    // Puts next behind last in the chain, giving memo, last, next as 0, 1, 2; the positions follow
    // the chain as it stands at the time of the call.
    QWidget::setTabOrder(last, next);
    EXPECT_EQ(TabIndexOf(&form, last), 1);
    EXPECT_EQ(TabIndexOf(&form, next), 2);
    QLabel label;
    // A widget outside the form has no position.
    EXPECT_EQ(TabIndexOf(&form, &label), -1);
}

TEST(FocusOrder, GridMovesThroughVisibleCellsOnlyWithTheGridFlag) {
    EntryForm f;
    clsFocus focus;
    focus.SetControls(&f.form);
    // Leaves four visible cells, walked row by row: (0,0), (0,2), (2,0), (2,2).
    f.grid5->setColumnHidden(1, true);
    f.grid5->setRowHidden(1, true);
    f.grid5->setFocus();
    f.grid5->setCurrentIndex(f.model.index(0, 0));

    // Without the flag the grid keeps Enter for itself: neither the cell nor the focus moves.
    focus.NextControls(f.grid5, false);
    EXPECT_EQ(f.grid5->currentIndex(), f.model.index(0, 0));
    EXPECT_EQ(f.focused(), f.grid5);

    focus.NextControls(f.grid5, true);
    EXPECT_EQ(f.grid5->currentIndex(), f.model.index(0, 2)); // column 1 is hidden
    focus.NextControls(f.grid5, true);
    EXPECT_EQ(f.grid5->currentIndex(), f.model.index(2, 0)); // row 1 is hidden
    focus.NextControls(f.grid5, true);
    EXPECT_EQ(f.grid5->currentIndex(), f.model.index(2, 2));
    focus.NextControls(f.grid5, true);
    EXPECT_EQ(f.focused(), f.e6); // past the last cell to the next input

    // The lookup follows the same rule as the move: null without the flag, and with it the input
    // after the grid, now that the last visible cell has been reached.
    EXPECT_EQ(focus.GetNextControl(f.grid5, false), nullptr);
    EXPECT_EQ(focus.GetNextControl(f.grid5, true), f.e6);
}

TEST(FocusOrder, FirstLastPrevAndLookup) {
    EntryForm f;
    clsFocus focus;
    focus.SetControls(&f.form);
    f.e0->setEnabled(false);
    // A cell other than the first, so that the check for (0,0) at the end of this test proves a
    // real move.
    f.grid5->setCurrentIndex(f.model.index(2, 2));

    focus.FirstControls();
    EXPECT_EQ(f.focused(), f.e1);
    focus.LastControls();
    EXPECT_EQ(f.focused(), f.e6);

    focus.PrevControls(f.e6, false);
    EXPECT_EQ(f.focused(), f.grid5);
    focus.PrevControls(f.e3, false);
    EXPECT_EQ(f.focused(), f.check2);
    // From the first slot to the last usable input.
    focus.PrevControls(f.e0, false);
    EXPECT_EQ(f.focused(), f.e6);
    // Going back from the grid without the flag does nothing, so the focus stays on e6 instead of
    // reaching number4.
    focus.PrevControls(f.grid5, false);
    EXPECT_EQ(f.focused(), f.e6);

    EXPECT_EQ(focus.GetNextControl(f.e6, false), f.e1); // the largest tab index leads to the first usable
    EXPECT_EQ(focus.GetNextControl(f.check2, false), f.e3);

    focus.SetCurrentControl(f.number4);
    EXPECT_EQ(focus.CurrentControl(), f.number4);
    QLineEdit stranger;
    // A widget that is not among the collected controls is ignored and the previous current
    // control is kept.
    focus.SetCurrentControl(&stranger);
    EXPECT_EQ(focus.CurrentControl(), f.number4);

    // A grid that comes first gets its first cell.
    clsFocus gridFirst;
    f.e0->setEnabled(true);
    // Enabled but without any focus policy, e0 is passed over; with 1 to 4 disabled, the grid
    // becomes the first usable input.
    f.e0->setFocusPolicy(Qt::NoFocus);
    for (QWidget *w : std::initializer_list<QWidget *>{f.e1, f.check2, f.e3, f.number4})
        w->setEnabled(false);
    gridFirst.SetControls(&f.form);
    gridFirst.FirstControls();
    EXPECT_EQ(f.focused(), f.grid5);
    EXPECT_EQ(f.grid5->currentIndex(), f.model.index(0, 0));

    focus.ClearControl();
    EXPECT_EQ(focus.ControlCount(), 0);
    EXPECT_EQ(focus.CurrentControl(), nullptr);
}

TEST(FocusOrder, CollectByTabTakesTextNumberAndComboInputsIntoTheCallersArray) {
    EntryForm f;
    auto *combo = new QComboBox;
    combo->setEditable(true);
    f.form.layout()->addWidget(combo);
    SetTabIndex(combo, 7);
    // Slots 0 to 6, each input going to the slot of its tab index; the combo box at 7 falls
    // outside, and the array must not grow for it.
    std::vector<QWidget *> array(7, nullptr);
    CollectControlsByTab(&f.form, array);
    EXPECT_EQ(array[0], f.e0);
    EXPECT_EQ(array[1], f.e1);
    EXPECT_EQ(array[2], nullptr); // a check box is not collected
    EXPECT_EQ(array[4], f.number4);
    EXPECT_EQ(array[5], nullptr); // nor is the grid
    EXPECT_EQ(array[6], f.e6);
    EXPECT_EQ(array.size(), 7u); // the combo box beyond the caller's size is left out

    DisableSpinButtons(&f.form);
    EXPECT_EQ(f.number4->buttonSymbols(), QAbstractSpinBox::NoButtons);
}

TEST(FocusOrder, TextToWideConvertsAndKeepsTheCaret) {
    const struct {
        const char *in;
        const char *out;
    } cases[] = {{"abc123", "ａｂｃ１２３"},
                 {"A-1 (B)", "Ａ－１　（Ｂ）"},
                 {"ｶﾞｯｺｳ ﾊﾟﾝ", "ガッコウ　パン"},
                 {"ｳﾞｧｲｵﾘﾝ", "ヴァイオリン"},
                 {"ｱﾞ", "ア゛"},
                 {"東京都１丁目", "東京都１丁目"}};
    QLineEdit edit;
    for (const auto &c : cases) {
        edit.setText(QString::fromUtf8(c.in));
        // The caret keeps its number, not its neighbouring character. In the ｶﾞｯｺｳ case position 2
        // stands after ｶﾞ, but once the kana and its mark merge into one character it stands after
        // ガッ. A mark with no merged form, as in ｱﾞ, stays a character of its own.
        edit.setCursorPosition(2);
        Ctl_TextToWide(&edit);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(edit.cursorPosition(), 2) << c.in;
    }
    QPlainTextEdit memo;
    memo.setPlainText("ab\ncd");
    QTextCursor cur = memo.textCursor();
    // Between c and d on the second line; the line break counts as one position and is not
    // converted.
    cur.setPosition(4);
    memo.setTextCursor(cur);
    Ctl_TextToWide(&memo);
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("ａｂ\nｃｄ"));
    EXPECT_EQ(memo.textCursor().position(), 4);
    // Null must simply be accepted; returning is the whole check.
    Ctl_TextToWide(nullptr);
}

TEST(FocusOrder, InputMethodSwitchWorksUntilReleased) {
    QTableView grid;
    ClsIME ime;
    EXPECT_FALSE(ime.ReleaseContext()); // nothing taken yet
    EXPECT_FALSE(ime.SetContext(nullptr));
    ASSERT_TRUE(ime.SetContext(&grid));
    EXPECT_TRUE(ime.SetIMEMode(false));
    EXPECT_FALSE(grid.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(ime.SetIMEMode(true));
    EXPECT_TRUE(grid.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(ime.ReleaseContext());
    // Releasing twice still succeeds, whereas a release before any SetContext fails.
    EXPECT_TRUE(ime.ReleaseContext());
    // After the release a switch is refused and the grid's attribute stays as last set.
    EXPECT_FALSE(ime.SetIMEMode(false));
    EXPECT_TRUE(grid.testAttribute(Qt::WA_InputMethodEnabled));

    ClsIME gone;
    {
        QLineEdit edit;
        gone.SetContext(&edit);
    }
    // The line edit died with its block, so the switch has to notice that and report failure
    // instead of touching it.
    EXPECT_FALSE(gone.SetIMEMode(true));
}

TEST(FocusOrder, FocusHelpersAndComboDropDown) {
    EntryForm f;
    SetFocusPair(&f.form, f.e3);
    EXPECT_EQ(f.focused(), f.e3);
    f.e1->setEnabled(false);
    // A disabled target leaves the focus where it was, and so does null.
    SetFocusSafe(f.e1);
    EXPECT_EQ(f.focused(), f.e3);
    SetFocusSafe(nullptr);

    auto *combo = new QComboBox;
    combo->addItems({"A4", "B4"});
    f.form.layout()->addWidget(combo);
    combo->show();
    combo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), combo);
    DropDownCombo(combo);
    EXPECT_TRUE(combo->view()->isVisible());
    // Closes the popup before the form and its combo box are destroyed.
    combo->hidePopup();
}

// A focus moved by Enter looks as a Tab leaves it: an input's text is selected, so that typing replaces a shown 0,
// and a button shows that it has the focus (the style draws its focus frame only after a keyboard move).
TEST(FocusOrder, FocusMovedOnLooksAsTabLeavesIt) {
    EntryForm f;
    f.e3->setText("0");
    SetFocusSafe(f.e3);
    ASSERT_EQ(f.focused(), f.e3);
    // setText selects nothing, so the selection can come only from the focus move.
    EXPECT_EQ(f.e3->selectedText().toStdString(), "0");
    auto *button = f.form.findChild<QPushButton *>();
    ASSERT_NE(button, nullptr);
    // Cleared first because the earlier move to e3 may have set it, which would let the check
    // below pass without the button's move doing anything.
    f.form.setAttribute(Qt::WA_KeyboardFocusChange, false);
    SetFocusSafe(button);
    ASSERT_EQ(f.focused(), button);
    EXPECT_TRUE(f.form.testAttribute(Qt::WA_KeyboardFocusChange));
}
