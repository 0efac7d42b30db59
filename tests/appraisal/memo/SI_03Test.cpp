/*
 * Exercises the memo price screen through its widgets: toolbar actions are triggered, key and
 * mouse events are sent, and grid signals are emitted by hand. The fixture writes two lots to the
 * files and replaces the hooks for opening other screens and returning to the menu with recorders.
 * Each test builds a screen with openScreen() and checks the editor's grid, the widgets, the saved
 * files and the recorded calls. The hooks have to be in place before the screen is built, because
 * the commands are switched on or off according to which screens exist.
 */
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "shell/ScreenSwitcher.h"
#include "appraisal/memo/ui/SI_03.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotListFixture.h"
#include "grid/SortKeys.h"
#include "grid/ui/FrmSort.h"
#include <QPushButton>
#include <QTimer>
#include "common/TitleInfo.h"
#include "settings/CodeMasters.h"
#include <QListWidget>
#include "platform/msgbox/MsgBox.h"
#include "support/ListCover.h"

namespace doza {
namespace si_03_test {

using namespace memo_list;

// Shares the hooks, the recorded calls and the two lots. Lot A has a previous price of 200000, the
// divisor of most ratios below; lot B has no memo row at first.
class SI_03Test : public test::LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        // Names the screens that count as present. The screen for printing and the collection
        // program's dialog are left out, so their commands start switched off.
        SetScreenCheck([](const QString &name) { return name == "SI_FD_2027" || name == "SI_03_san"; });
        // Records the request and reports success without opening anything, so the tests can look
        // at the screen name, the arguments and the modal flag.
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened << r.screen;
            lastArgs = r.args;
            lastModal = r.modal;
            return true;
        });
        SI_03::SetReturnToMenu([this] { ++menuShown; });
        putLot(registerFile(), lot("A"), {{"整理番号", 1}, {"所在地番", "東町1-1"}, {"用途区分", "住宅"}});
        putLot(registerFile(), lot("B"), {{"整理番号", 2}});
        putLot(memoFile(), lot("A"), {{"前回標準価格B", 200000}});
    }
    void TearDown() override {
        // The hooks capture this fixture, so they are taken out before it is destroyed. Open forms
        // are unloaded before the base class clears up.
        SetScreenOpener({});
        SetScreenCheck({});
        SI_03::SetReturnToMenu({});
        UnloadAllForms();
        QCoreApplication::processEvents();
        LotListFixture::TearDown();
    }
    // The screen deletes itself when closed, so a test must neither delete it nor use the pointer
    // once the close has been processed. The responder without answers covers the loading only.
    SI_03 *openScreen() {
        auto *screen = new SI_03;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        MsgBoxResponder none;
        screen->Disp();
        return screen;
    }
    QStringList opened;
    QVariantList lastArgs;
    bool lastModal = false;
    int menuShown = 0;
};

TEST_F(SI_03Test, EditingRecomputesAndClosingSavesPricesAndSettings) {
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    ASSERT_EQ(list.MaxRows(), 2);
    EXPECT_EQ(screen->Text1[0]->text(), "東町1-1");
    EXPECT_EQ(screen->Text1[1]->text(), "住宅");
    EXPECT_EQ(list.ActiveCol(), ThisStandard);

    // SetTextFromUser acts like typing: it recomputes the row, 210000 / 200000 = 105, and marks
    // the list as changed. Plain SetText does neither.
    list.SetTextFromUser(ThisStandard, 1, "210000");
    EXPECT_EQ(list.GetText(Rate1, 1), "105");
    EXPECT_EQ(screen->editor().state().gbMemoDirty, 1);

    // Enter under "今回・前回" goes from Ａ to Ｃ of the same row.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(screen->vaSpread1, &enter);
    EXPECT_EQ(list.ActiveCol(), ThisAppraised);
    EXPECT_EQ(list.ActiveRow(), 1);

    screen->tool("ID_全ＯＮ")->trigger();
    EXPECT_EQ(list.GetText(1, 2), "1");
    screen->Combo2->setCurrentText("価格Ａ降順");
    screen->Option1[1]->setChecked(true);

    // Leaving the screen saves the changed prices without a question, which the check for no calls
    // at the end confirms.
    MsgBoxResponder none;
    screen->tool("ID_戻る")->trigger();
    // Lets the pending close work finish. From here on only the files and counters are read, as
    // the screen may be gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(value(memoFile(), lot("A").Values(), "今回標準価格A").toDouble(), 210000);
    EXPECT_EQ(value(memoFile(), lot("A").Values(), "率1").toDouble(), 105);
    EXPECT_EQ(value(memoFile(), lot("B").Values(), "今回標準価格A").toDouble(), 0);
    EXPECT_EQ(ReadIni("SI_03", "Combo2", MemoIniFile()), "価格Ａ降順");
    EXPECT_EQ(ReadIni("SI_03", "Option1(1)", MemoIniFile()), "True");
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(none.calls().empty());
}

// Enter in an open editor commits and moves as Enter outside it does, so the next value goes to the next cell.
TEST_F(SI_03Test, EnterInAnEditorCommitsAndMovesTheCursor) {
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    // Types into the cell editor of the active cell and sends Enter to that editor, not to the
    // grid. The model index counts from 0 while the grid counts from 1, hence the two
    // subtractions.
    auto typeAndEnter = [&](const QString &text) {
        const QModelIndex at = screen->vaSpread1->model()->index(list.ActiveRow() - 1, list.ActiveCol() - 1);
        screen->vaSpread1->setCurrentIndex(at);
        screen->vaSpread1->edit(at);
        auto *editor = qobject_cast<QLineEdit *>(screen->vaSpread1->activeEditor());
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter);
        QCoreApplication::processEvents();
    };
    list.SetActiveCell(ThisStandard, 1);
    typeAndEnter("255000");
    EXPECT_EQ(list.GetText(ThisStandard, 1), "255000");
    // 255000 / 200000 = 127.5, so Enter in the editor both commits the value and recomputes the
    // row.
    EXPECT_EQ(list.GetText(Rate1, 1), "127.5");
    EXPECT_EQ(list.ActiveCol(), ThisAppraised);
    EXPECT_EQ(list.ActiveRow(), 1);
    // Goes into the cell reached by the first Enter. The standard price staying at 255000 shows
    // that the second value did not land on top of it.
    typeAndEnter("250000");
    EXPECT_EQ(list.GetText(ThisStandard, 1), "255000");
    EXPECT_EQ(list.GetText(ThisAppraised, 1), "250000");
    // From the last cell of the pair, Enter goes on to the standard price of the next row.
    EXPECT_EQ(list.ActiveCol(), ThisStandard);
    EXPECT_EQ(list.ActiveRow(), 2);
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, HandOverAsksToSaveOpensTheScreenAndReloads) {
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    // Leaves the list changed, which is what makes the command ask about saving before it opens
    // the other screen.
    list.SetTextFromUser(ThisStandard, 2, "99000");
    MsgBoxResponder r;
    r.answer(vbYes, "現在表示されている内容を保存しますか?");
    screen->tool("ID_データ授受")->trigger();
    EXPECT_EQ(opened, QStringList({"SI_FD_2027"}));
    EXPECT_EQ(value(memoFile(), lot("B").Values(), "今回標準価格A").toDouble(), 99000);
    // The flag is clear after the reload, so the stored edit does not lead to a second question.
    EXPECT_EQ(screen->editor().state().gbMemoDirty, 0);
    EXPECT_EQ(list.GetText(ThisStandard, 2), "99000"); // reloaded from the file
}

// The collection program's dialog opens on the ticked lots to send them, an edited list stored first when the
// user says so; the import opens it on the work file's municipality.
TEST_F(SI_03Test, TheCollectionProgramDialogTakesTheTickedLots) {
    // Replaces the fixture's check before the screen is built, so that the two commands of the
    // collection program are switched on.
    SetScreenCheck([](const QString &name) { return name == "SI_FD_2027_PNOTE"; });
    SI_03 *screen = openScreen();
    ASSERT_TRUE(screen->tool("ID_メモ価格集計システムへデータ転送")->isEnabled());
    ASSERT_TRUE(screen->tool("ID_メモ価格集計システムよりデータ取込")->isEnabled());
    GridModel &list = screen->editor().list();
    // Ticks lot B only. The tick itself is no edit; the price typed next is what brings up the
    // question.
    list.SetText(Check, 2, "1");
    list.SetTextFromUser(ThisStandard, 2, "99000");
    MsgBoxResponder r;
    r.answer(vbYes, "現在表示されている内容を保存しますか?");
    screen->tool("ID_メモ価格集計システムへデータ転送")->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(opened, QStringList({"SI_FD_2027_PNOTE"}));
    EXPECT_TRUE(lastModal);
    // The arguments are the command word, the municipality's number and name, and a list of lots,
    // each given by its three number parts. Only the ticked lot is in that list.
    ASSERT_EQ(lastArgs.size(), 4);
    EXPECT_EQ(lastArgs[0].toString(), "転送開始");
    EXPECT_EQ(lastArgs[1].toDouble(), lot("B").shikuNo);
    EXPECT_EQ(lastArgs[2].toString(), lot("B").shiku);
    const QVariantList lots = lastArgs[3].toList();
    ASSERT_EQ(lots.size(), 1);
    EXPECT_EQ(lots[0].toList(), QVariantList({lot("B").lotNo, lot("B").lotNo1, lot("B").lotNo2}));
    // The price is already in the file by then, so the dialog works on stored data.
    EXPECT_EQ(value(memoFile(), lot("B").Values(), "今回標準価格A").toDouble(), 99000);

    opened.clear();
    screen->tool("ID_メモ価格集計システムよりデータ取込")->trigger();
    EXPECT_EQ(opened, QStringList({"SI_FD_2027_PNOTE"}));
    // The import passes no arguments, unlike the transfer, which hands over the lots.
    EXPECT_TRUE(lastArgs.isEmpty());
    EXPECT_TRUE(r.allAnswered());
    screen->close();
}

// A command whose screen is not there is off, not dead.
TEST_F(SI_03Test, CommandsWithoutTheirScreensAreOff) {
    SI_03 *screen = openScreen();
    EXPECT_TRUE(screen->tool("ID_データ授受")->isEnabled());
    // These three depend on screens that the fixture's check does not name, while ID_データ授受 depends
    // on SI_FD_2027, which it does.
    EXPECT_FALSE(screen->tool("ID_印刷")->isEnabled());
    EXPECT_FALSE(screen->tool("ID_メモ価格集計システムよりデータ取込")->isEnabled());
    EXPECT_FALSE(screen->tool("ID_メモ価格集計システムへデータ転送")->isEnabled());
}

TEST_F(SI_03Test, TheRowButtonOpensTheRelatedPointsOfThatLot) {
    SI_03 *screen = openScreen();
    // The signal carries column and row. Row 2 is lot B, and the screen opened for it gets the
    // municipality and the three number parts of that row.
    Q_EMIT screen->editor().list().ButtonClicked(Related, 2, 0);
    EXPECT_EQ(opened, QStringList({"SI_03_san"}));
    EXPECT_TRUE(lastModal);
    EXPECT_EQ(lastArgs, QVariantList({7.0, "東町", lot("B").lotNo, lot("B").lotNo1, lot("B").lotNo2}));
    Q_EMIT screen->editor().list().ButtonClicked(Related, 0, 0); // the title row
    // The count stays at 1, so a click in the title row, which belongs to no lot, opens nothing.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(SI_03Test, MunicipalityCodeIsRequired) {
    SI_03 *screen = openScreen();
    // A code of 0 is refused with a message. The field returns to the code of the loaded list, and
    // its rows stay as they were.
    screen->ImNumber1_0->setText("0");
    MsgBoxResponder r;
    r.answer(vbOK, "市区町村コードを入力して下さい！");
    Q_EMIT screen->ImNumber1_0->returnPressed();
    EXPECT_EQ(screen->ImNumber1_0->text(), "7");
    EXPECT_EQ(screen->editor().list().MaxRows(), 2);
}

TEST_F(SI_03Test, ShiftReleaseInTheCheckColumnTicksTheSelectedRows) {
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    screen->tool("ID_全ＯＦＦ")->trigger();
    list.SetActiveCell(Check, 1);
    // The rows to tick come from the selected block and not from the mouse position, so both rows
    // change with a single release.
    list.SetSelBlock(GridBlock(Check, 1, Check, 2));
    // Sent to the viewport, since that is the widget of an item view that receives the mouse
    // events.
    const auto release = [&](Qt::KeyboardModifiers modifiers) {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                       modifiers);
        QCoreApplication::sendEvent(screen->vaSpread1->viewport(), &up);
    };
    release(Qt::ShiftModifier | Qt::ControlModifier); // another modifier held: nothing
    // An unticked row holds "0" after 全ＯＦＦ, not an empty text.
    EXPECT_EQ(list.GetText(Check, 2), "0");
    release(Qt::ShiftModifier);
    EXPECT_EQ(list.GetText(Check, 1), "1");
    EXPECT_EQ(list.GetText(Check, 2), "1");
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, FillDownClearPasteAndHideAll) {
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    MsgBoxResponder r;
    // Fill down: one column only, after the question; the rows are not recomputed.
    list.SetSelBlock(GridBlock(ThisStandard, 1, LastStandard, 2));
    r.answer(vbOK, "複数の列を選択できません! 番号の列のみ範囲指定をしてください。");
    screen->tool("ID_複写")->trigger();
    list.SetText(Opinion, 1, "据置");
    list.SetSelBlock(GridBlock(Opinion, 1, Opinion, 2));
    // The question quotes the text of the block's first row, which is then copied to the rows
    // below it.
    r.answer(vbOK, "「据置」を複写しても良いですか？");
    screen->tool("ID_複写")->trigger();
    EXPECT_EQ(list.GetText(Opinion, 2), "据置");
    // Clear after its question.
    r.answer(vbCancel, "指定した範囲の内容をクリアしても良いですか？");
    screen->tool("ID_クリア")->trigger();
    EXPECT_EQ(list.GetText(Opinion, 2), "据置");
    r.answer(vbOK, "指定した範囲の内容をクリアしても良いですか？");
    screen->tool("ID_クリア")->trigger();
    EXPECT_EQ(list.GetText(Opinion, 2), "");
    // Paste: a one-line text goes into each selected row, which is recomputed; nothing into columns 1 to 4.
    QApplication::clipboard()->setText("240000");
    list.SetActiveCell(ThisStandard, 1);
    list.SetSelBlock(GridBlock(ThisStandard, 1, ThisStandard, 2));
    screen->tool("ID_貼り付け")->trigger();
    EXPECT_EQ(list.GetText(ThisStandard, 2), "240000");
    // 240000 / 200000 = 120. The active cell and the block are both set, and the single line fills
    // the two selected rows.
    EXPECT_EQ(list.GetText(Rate1, 1), "120");
    // LotNo1 is one of the columns that identify a lot, so the paste must leave its text alone.
    list.SetActiveCell(LotNo1, 1);
    list.SetSelBlock(GridBlock(LotNo1, 1, LotNo1, 1));
    screen->tool("ID_貼り付け")->trigger();
    EXPECT_NE(list.GetText(LotNo1, 1), "240000");
    // An empty clipboard gives the same message as a value of the wrong type.
    QApplication::clipboard()->clear();
    list.SetActiveCell(ThisStandard, 1);
    r.answer(vbOK, "データの型が一致しません！");
    screen->tool("ID_貼り付け")->trigger();
    EXPECT_TRUE(r.allAnswered());
    // 非表示全On / Off set and clear row 1 of every item.
    screen->CSCmdBtn1[4]->click();
    EXPECT_EQ(screen->editor().items().GetText(10, 1), "1");
    screen->CSCmdBtn1[5]->click();
    EXPECT_EQ(screen->editor().items().GetText(1, 1), "");
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, RightClickOffersClearOnlyOnTheFreeItemsAndTheStatusNamesTheCell) {
    SI_03 *screen = openScreen();
    // The signal stands for a real right click. The price column is no free item, so both commands
    // of the menu are off there; the popup is hidden again before the next click.
    Q_EMIT screen->vaSpread1->RightClick(ThisStandard, 1, QPoint(0, 0));
    EXPECT_FALSE(screen->tool("ID_クリア")->isEnabled());
    EXPECT_FALSE(screen->tool("ID_課税用途区分取込")->isEnabled());
    screen->popup->hide();
    Q_EMIT screen->vaSpread1->RightClick(FreeItem1 + 2, 1, QPoint(0, 0));
    EXPECT_TRUE(screen->tool("ID_クリア")->isEnabled());
    EXPECT_TRUE(screen->tool("ID_課税用途区分取込")->isEnabled());
    screen->popup->hide();
    GridModel &list = screen->editor().list();
    bool cancel = false;
    // The arguments are the cell being left, the cell being entered and a cancel flag. The status
    // line and the location text follow the entered cell, here row 2, and not the one left.
    Q_EMIT list.LeaveCell(ThisStandard, 1, LastStandard, 2, &cancel);
    EXPECT_TRUE(screen->StatusBar1->text().endsWith(QString("：") + list.GetText(LastStandard, 0)));
    EXPECT_EQ(screen->Text1[0]->text(), list.GetText(Location, 2));
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, MunicipalityCodeOffersItsPickListAndTakesTheNameOfATypedCode) {
    // The pick list belongs to a prefecture, so the number is set and its codes are stored before
    // the screen is opened.
    titleInfo().prefectureNo = 13;
    LotCode_SaveGrid(LotCodeCity, 13, {{"7", "東町"}, {"8", "西町"}, {"9", "南町"}});
    SI_03 *screen = openScreen();
    EXPECT_EQ(SI_03::mst_name(0), LotCodePath(LotCodeCity, 13));
    // Only field 0 has a code list behind it; another index gives an empty name.
    EXPECT_EQ(SI_03::mst_name(1), "");
    screen->CodeFocused();
    ASSERT_EQ(screen->List1->count(), 3);
    EXPECT_FALSE(screen->List1->isHidden());
    // Positions mean something only for a window that is on screen, so the overlap check is left
    // out otherwise.
    if (screen->isVisible())
        test::ExpectOwnListClearOf(screen->List1, screen->ImNumber1_0);
    screen->List1->setCurrentRow(0);
    // The keys go to the code field and still move the list, so the focus can stay where the user
    // types. Page Up moves down the list and Page Down moves back, each stopping at the end.
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QCoreApplication::sendEvent(screen->ImNumber1_0, &pageUp);
    EXPECT_EQ(screen->List1->currentRow(), 2); // towards the end, the last row at most
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(screen->ImNumber1_0, &pageDown);
    EXPECT_EQ(screen->List1->currentRow(), 0);
    screen->SSCommand1[1]->click(); // a tab closes the list
    EXPECT_TRUE(screen->List1->isHidden());
    screen->SSCommand1[0]->click();
    screen->CodeFocused();
    // The argument counts from 0, so 2 picks the third entry: code 9 and its name go into the two
    // fields, and the list closes.
    screen->pr_fmListBox_ListEnter(2);
    EXPECT_TRUE(screen->List1->isHidden());
    EXPECT_EQ(screen->ImNumber1_0->text(), "9");
    EXPECT_EQ(screen->ImText1_0->text(), "南町");

    // A code typed over the remembered one is looked up when Enter loads its lots.
    screen->ImNumber1_0->setText("7");
    // Entering the field remembers the code 7. Typing 8 afterwards makes the two differ, and the
    // difference leads to the new lookup.
    screen->CodeFocused();
    screen->ImNumber1_0->setText("8");
    MsgBoxResponder r;
    r.answer(vbOK, "西町の標準宅地調書は存在しません！"); // the lots are looked for under the looked-up name
    Q_EMIT screen->ImNumber1_0->returnPressed();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(screen->ImText1_0->text(), "西町");
    // The header takes the new name although no lots were found for it.
    EXPECT_EQ(screen->editor().state().headerShiku, "西町");
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, TabZeroAppliesTheItemSettingsAndTheLockChoiceFreezesColumns) {
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    screen->SSCommand1[1]->click();
    EXPECT_FALSE(screen->SSPanel1[1]->isHidden());
    EXPECT_TRUE(screen->SSPanel1[0]->isHidden());
    // Column 2 row 2 is the title of the second item, and column 3 row 1 is the hide flag of the
    // third. Both count as edits by the user and mark the list as changed.
    screen->editor().items().SetTextFromUser(2, 2, "地区");
    screen->editor().items().SetTextFromUser(3, 1, "1");
    EXPECT_EQ(screen->editor().state().gbMemoDirty, 1);
    // Going back to the first tab applies the item settings to the list; up to then they stand in
    // the item grid only.
    screen->SSCommand1[0]->click();
    EXPECT_EQ(list.GetText(FreeItem1 + 1, 0), "地区");
    EXPECT_TRUE(list.ColHidden(FreeItem1 + 2));
    screen->Combo1->setCurrentText("代表不動産鑑定士意見");
    // The frozen part reaches up to and including the chosen column, so a column further to the
    // right gives a higher count.
    EXPECT_EQ(list.ColsFrozen(), 12);
    screen->Combo1->setCurrentText("今回メモ標準Ａ");
    EXPECT_EQ(list.ColsFrozen(), 6);
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, CopyWhileEditingTakesTheEditorsSelectedText) {
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    list.SetActiveCell(Opinion, 1);
    const QModelIndex at = screen->vaSpread1->model()->index(0, Opinion - 1);
    screen->vaSpread1->setCurrentIndex(at);
    screen->vaSpread1->edit(at);
    auto *editor = qobject_cast<QLineEdit *>(screen->vaSpread1->activeEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText("据置とする");
    // Selects the first two characters, 据置. The copy must take just these, not the whole cell and
    // not the text still stored in the grid.
    editor->setSelection(0, 2);
    screen->tool("ID_コピー")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "据置");
    // Paste while editing replaces the editor's selection.
    QApplication::clipboard()->setText("横ばい");
    editor->setSelection(0, 2);
    screen->tool("ID_貼り付け")->trigger();
    // Only the two selected characters are replaced; the rest of the text being typed stays.
    EXPECT_EQ(editor->text(), "横ばいとする");
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, FreeSortSetupStoresTheDialogsKeysAndSortsByThem) {
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    const QString ini = LotFilePath("QvSystem.ini");
    WriteSortKeys(ini, "SI_03", {{list.GetText(LastStandard, 0), false}});
    const auto answerDialog = [](bool ok) {
        // FreeSortSetup blocks in a modal dialog, so the click is queued beforehand and runs
        // inside the dialog's own event loop. For this reason answerDialog is called before each
        // FreeSortSetup.
        QTimer::singleShot(0, [ok] {
            auto *dialog = qobject_cast<FrmSort *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(dialog->Keys().empty()); // the stored key is offered
            (ok ? dialog->CmdOK() : dialog->CmdCancel())->click();
        });
    };
    answerDialog(false);
    screen->FreeSortSetup();
    EXPECT_EQ(list.GetText(SortNo, 1), "1"); // cancelled: the order stays
    answerDialog(true);
    screen->FreeSortSetup();
    // 前回標準価格B descending: lot A (200000) before lot B (none).
    EXPECT_EQ(list.GetText(SortNo, 1), "1");
    // The false flag of the stored key means descending. OK writes the dialog's keys back, and the
    // empty second entry shows that there was just one.
    EXPECT_EQ(ReadIni("Sort(SI_03)", "ソート順1", ini), "降順");
    EXPECT_EQ(ReadIni("Sort(SI_03)", "項目2", ini), "");
    WriteSortKeys(ini, "SI_03", {{list.GetText(LastStandard, 0), true}});
    answerDialog(true);
    screen->FreeSortSetup();
    EXPECT_EQ(list.GetText(SortNo, 1), "2"); // ascending: the empty price (0) first
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, PastedLinesRecomputeEveryRowTheyReach) {
    // Gives lot B a previous price too, so that the second pasted line leads to a ratio of its
    // own.
    putLot(memoFile(), lot("B"), {{"前回標準価格B", 100000}});
    SI_03 *screen = openScreen();
    GridModel &list = screen->editor().list();
    // Two lines pasted at a single selected cell run on into the next row. The line end after the
    // last value adds no third line.
    QApplication::clipboard()->setText("210000\r\n90000\r\n");
    list.SetActiveCell(ThisStandard, 1);
    list.SetSelBlock(GridBlock(ThisStandard, 1, ThisStandard, 1));
    screen->tool("ID_貼り付け")->trigger();
    EXPECT_EQ(list.GetText(ThisStandard, 2), "90000");
    EXPECT_EQ(list.GetText(Rate1, 1), "105");
    // 90000 / 100000 = 90. This row lies outside the selected block, so recomputing the selection
    // alone would leave it out.
    EXPECT_EQ(list.GetText(Rate1, 2), "90"); // the second line's row too
    MsgBoxResponder none;
    screen->close();
}

TEST_F(SI_03Test, RegisteredForTheMenu) {
    // The menu finds a screen by its name through the factory, so registration has to use exactly
    // this name.
    RegisterSI_03();
    EXPECT_TRUE(HasFormFactory("SI_03"));
}

} // namespace si_03_test
} // namespace doza
