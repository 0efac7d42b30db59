/*
 * Exercises the correction pages of the SI_T01 card: the factor grids of pages 4 and 5, the
 * comparison dialog and the era input. The form's CardBuffer is the common ground: the tests put
 * values into it, act on the widgets and read the results back from it. One list box serves the
 * whole card, and listOwner tells which page and which input or grid column it was last asked for,
 * so the list tests check the owner as well as whether the list is visible. Grid cells are
 * addressed as column, then row, both from 1.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "app/ui/Screens.h"
#include "cases/TransactionCard.h"
#include "cases/calc/ui/SI_HYOJUN.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "support/ListCover.h"
#include "support/TestEnv.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Gives each test a shown card with two starting figures, 100000 in ImN_T01_1 12 and 80 in
// ImN_T01_4 5, which the expected results are worked from.
class SI_T01CorrectionTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Settings are global and may hold another test's values; they are reset and set before
        // the form is built.
        ResetSettings();
        gtSettings().SalesRules(2, 1) = U("和");
        form = new SI_T01;
        CardBuffer &c = form->card();
        // Clearing comes first, or it would wipe the two figures set next.
        ClearTransactionCard(c);
        c.setNumber("ImN_T01_1", 12, 100000);
        c.setNumber("ImN_T01_4", 5, 80);
        form->show();
    }
    void TearDown() override {
        // This form is not set to delete itself on closing, so the fixture owns it and deletes it
        // before the remaining forms are unloaded.
        delete form;
        UnloadAllForms();
        QCoreApplication::processEvents();
        TestEnv::TearDown();
    }
    SI_T01 *form = nullptr;
};

// Ticking the box takes number 5 from 80 to 0 and puts the price of 100000 in number 7. Unticking
// sets number 5 to 100; the 80 from before does not come back.
TEST_F(SI_T01CorrectionTest, TatetsukeBoxStaysAsTheUserLeftIt) {
    CardBuffer &c = form->card();
    form->SSCheck_T01_4->click();
    EXPECT_TRUE(form->SSCheck_T01_4->isChecked());
    EXPECT_EQ(c.number("ImN_T01_4", 5), 0);
    EXPECT_EQ(c.number("ImN_T01_4", 7), 100000);
    form->SSCheck_T01_4->click();
    EXPECT_FALSE(form->SSCheck_T01_4->isChecked());
    EXPECT_EQ(c.number("ImN_T01_4", 5), 100);
}

TEST_F(SI_T01CorrectionTest, GridCellsOfTheGroupColumnOfferTheGroups) {
    GridModel *grid = form->factorGrid(4);
    grid->SetActiveCell(1, 1);
    EXPECT_EQ(form->listOwner().tab, 4);
    // A grid column is recorded as 100 plus its number: column 1 is 101, and column 2 below is
    // 102. Plain inputs use their own index, as the era input does with 5.
    EXPECT_EQ(form->listOwner().index[form->listOwner().tab], 101);
    ASSERT_TRUE(form->listBox()->isVisible());
    EXPECT_EQ(form->listBox()->ListCount(), 6);
    form->pr_fmListBox_ListEnter(U("画地")); // the one list of the card lands the group in the row
    EXPECT_EQ(form->card().cell("vaSpread_T01_4", 1, 1), U("画地"));
    // The cell is entered again with a group already in it; the second choice replaces the first.
    grid->SetActiveCell(1, 1);
    form->pr_fmListBox_ListEnter(U("街路"));
    EXPECT_EQ(form->card().cell("vaSpread_T01_4", 1, 1), U("街路"));
    form->card().setCell("vaSpread_T01_4", 1, 1, QString());
    grid->SetActiveCell(2, 1); // no group in the row: the list goes
    EXPECT_EQ(form->listOwner().index[form->listOwner().tab], 102);
    EXPECT_FALSE(form->listBox()->isVisible());
    // Column 1 offers the groups whatever the row holds, so there is a list for the move to column
    // 4 to take away.
    grid->SetActiveCell(1, 2);
    grid->SetActiveCell(4, 2);
    EXPECT_FALSE(form->listBox()->isVisible());
}

// The group and content lists of both correction grids come at the size the card asks for (2000 × 1000 and
// 3000 × 2500 twips, through the list's own sizing), at the cell entered and not over it.
TEST_F(SI_T01CorrectionTest, CorrectionGridListsComeAtTheirSizeBesideTheCell) {
    // Where the list fits depends on the room around the cell, so the window gets a fixed size.
    form->resize(1280, 900);
    QCoreApplication::processEvents();
    const struct {
        int page, col;
        int width, height; // twips
    } cases[] = {{4, 1, 1900, 3200}, {4, 2, 2700, 4200}, {5, 1, 1900, 3200}, {5, 2, 2700, 4200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " column " << c.col);
        // Sections count from 0, so page 4 is section 3 and page 5 is section 4.
        form->SelectSection(c.page == 4 ? 3 : 4);
        QCoreApplication::processEvents();
        GridModel *grid = form->factorGrid(c.page);
        // The content list of column 2 comes only in a row that has a group, so row 2 gets one.
        form->card().setCell(QStringLiteral("vaSpread_T01_%1").arg(c.page), 1, 2, U("画地"));
        // The active cell is moved elsewhere first, so that going to the tested cell is a real
        // change and asks for the list.
        grid->SetActiveCell(3, 1);
        grid->SetActiveCell(c.col, 2);
        QCoreApplication::processEvents();
        ASSERT_TRUE(form->listBox()->isVisible());
        auto *view = form->findChild<SpreadWidget *>(QStringLiteral("vaSpread_T01_%1").arg(c.page));
        frmListBox *list = form->listBox();
        // Widened only as far as its title or rows need.
        EXPECT_EQ(list->AskedHeight(), c.height);
        EXPECT_LE(list->height(), TwipsToPixels(c.height));
        // The expected width is the larger of the asked width and what the contents need, since a
        // long title or row may widen the list.
        test::ExpectListBeside(list, test::CellOnScreen(view, c.col, 2), std::max(TwipsToPixels(c.width), list->WidthForContents()));
    }
}

TEST_F(SI_T01CorrectionTest, ClickedCellsOfTheGroupColumnOfferTheGroupsAgainAfterEsc) {
    // Focus is given only within the active window, and the key press below goes to whichever
    // widget has it.
    QApplication::setActiveWindow(form);
    auto *view = form->findChild<SpreadWidget *>(QStringLiteral("vaSpread_T01_4"));
    ASSERT_TRUE(view);
    view->setFocus();
    GridModel *grid = form->factorGrid(4);
    // Clicks the middle of a cell on the viewport. Grid columns and rows count from 1 but model
    // indexes from 0, so click(1, 2) aims at index(1, 0).
    const auto click = [&](int col, int row) {
        test::ClickAsUser(view->viewport(), QRectF(view->visualRect(grid->index(row - 1, col - 1))).center());
    };
    click(1, 2);
    EXPECT_EQ(grid->ActiveRow(), 2);
    ASSERT_TRUE(form->listBox()->isVisible());
    test::PressKey(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form->listBox()->isVisible());
    // The grid keeps the focus; the next cell entered is a new request for the list.
    click(1, 3);
    EXPECT_EQ(grid->ActiveRow(), 3);
    EXPECT_TRUE(form->listBox()->isVisible());
    EXPECT_EQ(form->listBox()->ListCount(), 6);
}

TEST_F(SI_T01CorrectionTest, DeleteHoseiRowAsksNothing) {
    CardBuffer &c = form->card();
    c.setCell("vaSpread_T01_4", 1, 1, U("街路"));
    c.setCell("vaSpread_T01_4", 5, 1, U("2"));
    c.setCell("vaSpread_T01_4", 1, 2, U("環境"));
    c.setCell("vaSpread_T01_4", 5, 2, U("-3"));
    // No answer is prepared: the test wants no box at all, and calls() would list one that came
    // up.
    MsgBoxResponder boxes;
    // Row 3 is empty, so deleting it changes nothing; deleting row 1 then moves 環境 up from row 2
    // and leaves row 2 empty.
    form->DeleteHoseiRow(3);
    form->DeleteHoseiRow(1);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(form->factorGrid(4)->GetText(1, 1), U("環境"));
    EXPECT_EQ(form->factorGrid(4)->GetText(1, 2), QString());
    EXPECT_FALSE(form->listBox()->isVisible());
    // The total follows the deletion: the 2 went with row 1, and the -3 is what remains.
    EXPECT_EQ(c.number("ImN_T01_4", 10), -3);
}

TEST_F(SI_T01CorrectionTest, ComparisonButtonOpensTheDialogAndTheCardFollows) {
    CardBuffer &c = form->card();
    // Starts at 6 so that the 5.5 coming back from the dialog is a visible change.
    c.setNumber("ImN_T01_4", 23, 6);
    bool shown = false;
    // Queued before the click, because the button does not return while the dialog is open.
    QTimer::singleShot(0, form, [&] {
        auto *dialog = qobject_cast<SI_HYOJUN *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        shown = true;
        dialog->Combo1->setEditText(U("住宅"));
        dialog->model().grid.SetTextFromUser(5, 4, "5.5");
        dialog->close();
    });
    form->SSCmdHjn_T01_4->click();
    EXPECT_TRUE(shown);
    // The text has to reach both the card's record and the combo box on the form, hence the two
    // checks on it.
    EXPECT_EQ(c.text("Cmb_T01_4", 0), U("住宅"));
    EXPECT_EQ(c.number("ImN_T01_4", 23), 5.5);
    EXPECT_EQ(form->Cmb_T01_4->currentText(), U("住宅"));
}

TEST_F(SI_T01CorrectionTest, EraInputOffersTheErasAndEnterFollowsThePageOrder) {
    CardBuffer &c = form->card();
    c.setText("ImT_T01_5", 5, U("令和"));
    // The era has a code next to its text. The double-click below has to clear both, or a code
    // would remain for an era no longer shown.
    c.setCode(5, 5, 2018);
    QApplication::setActiveWindow(form);
    auto enter = [](QWidget *w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    };

    QLineEdit *era = form->input("ImT_T01_5", 5);
    era->setFocus();
    EXPECT_EQ(form->listOwner().tab, 5);
    EXPECT_EQ(form->listOwner().index[form->listOwner().tab], 5);
    EXPECT_TRUE(form->listBox()->isVisible());
    // Closed by the user, the list stays closed when the era gets the focus back.
    form->listBox()->hide();
    // The event is sent by hand because setFocus on an input that already has the focus sends
    // none.
    QFocusEvent back(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(era, &back);
    EXPECT_FALSE(form->listBox()->isVisible());
    // A double-click empties the era and brings back the list that the returning focus left
    // closed.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(era, &dbl);
    EXPECT_EQ(c.text("ImT_T01_5", 5), QString());
    EXPECT_EQ(c.code(5, 5), 0);
    EXPECT_TRUE(form->listBox()->isVisible());

    enter(era);
    EXPECT_EQ(QApplication::focusWidget(), form->input("ImN_T01_5", 14));
    EXPECT_FALSE(form->listBox()->isVisible()); // a number input takes the list away
    form->input("ImN_T01_5", 15)->setFocus();
    enter(form->input("ImN_T01_5", 15));
    EXPECT_EQ(QApplication::focusWidget(), form->input("ImN_T01_5", 17)); // the day is skipped
    // Number 5 ends the page's order: Enter goes from it to the first tab button.
    form->input("ImN_T01_5", 5)->setFocus();
    enter(form->input("ImN_T01_5", 5));
    EXPECT_EQ(QApplication::focusWidget(), form->MenuButton[0]);
}

// The other-content cell of a row is open only while the row's content is その他: otherwise it is grey and
// takes no editor and no typing, so nothing typed there is lost on leaving it.
TEST_F(SI_T01CorrectionTest, OtherContentCellIsLockedAndGreyUnlessTheContentIsOther) {
    // 243 in each of the three colour bytes, that is 0xF3F3F3, the same grey whichever order the
    // bytes are read in.
    const long grey = 243 | 243 << 8 | 243 << 16;
    for (int page : {4, 5}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const QString name = QStringLiteral("vaSpread_T01_%1").arg(page);
        form->SelectSection(page - 1);
        QCoreApplication::processEvents();
        GridModel *grid = form->factorGrid(page);
        auto *view = form->findChild<SpreadWidget *>(name);
        ASSERT_TRUE(view);
        // Types into a cell as a user would: makes it current, opens its editor, sets the text and
        // leaves with Tab, which commits it. It returns false when the cell gives no editor, and
        // that is how a locked cell shows itself.
        const auto typeInto = [&](int col, int row, const QString &text) {
            const QModelIndex at = grid->index(row - 1, col - 1);
            view->setCurrentIndex(at);
            view->edit(at);
            auto *editor = qobject_cast<QLineEdit *>(view->activeEditor());
            if (!editor)
                return false;
            editor->setText(text);
            test::PressKey(editor, Qt::Key_Tab);
            return true;
        };
        // Any content but その他 will do here; "abc" keeps column 4 of the row locked.
        ASSERT_TRUE(typeInto(3, 1, QStringLiteral("abc")));
        EXPECT_EQ(form->card().cell(name, 3, 1), QStringLiteral("abc"));
        EXPECT_TRUE(grid->Lock(4, 1));
        EXPECT_EQ(grid->BackColor(4, 1), grey);
        EXPECT_FALSE(typeInto(4, 1, QStringLiteral("memo1")));
        // index(0, 3) is column 4 of row 1. The model must refuse the text itself, not just the
        // view, since a write can reach it without an editor.
        EXPECT_FALSE(grid->setData(grid->index(0, 3), QStringLiteral("memo2"), Qt::EditRole));
        EXPECT_EQ(grid->GetText(4, 1), QString());
        EXPECT_EQ(form->card().cell(name, 4, 1), QString());
        // その他 opens it, white, and what is typed stays.
        ASSERT_TRUE(typeInto(3, 1, U("その他")));
        EXPECT_FALSE(grid->Lock(4, 1));
        EXPECT_EQ(grid->BackColor(4, 1), 0xFFFFFFL);
        ASSERT_TRUE(typeInto(4, 1, QStringLiteral("note")));
        EXPECT_EQ(form->card().cell(name, 4, 1), QStringLiteral("note"));
    }
}

} // namespace
} // namespace doza
