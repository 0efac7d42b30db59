/*
 * Drives the list form SI_02_0 against a small register of lots and checks what reaches the grid,
 * the focus target, the clipboard, the register and the shared register entry. The form takes its
 * conditions from application-wide state, so a test changes that state, the folders or the masters
 * before it calls Open. A search fills the grid, marks in its first column select the rows a tool
 * works on, and a double-click hands one lot back through registerEntry(). Expected message boxes
 * are queued in a MsgBoxResponder before the action that raises them.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableView>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "shell/AppContext.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterFixture.h"
#include "lots/RegisterStore.h"
#include "lots/ui/LotMapCallers.h"
#include "lots/ui/SI_02_0.h"
#include "maps/MapCaller.h"
#include "maps/MapLoaders.h"
#include "maps/MapSession.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "common/TitleInfo.h"
#include "settings/ChoiceMasterEditor.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "support/EmptyListHintCheck.h"
#include "support/ListCover.h"

namespace doza {
namespace {

class SI_02_0Test : public test::RegisterFixture {
protected:
    // The resets come before the assignments because the entry, the search area and the folders
    // outlive a single test; resetting afterwards would wipe the values set here.
    void SetUp() override {
        RegisterFixture::SetUp();
        ResetRegisterEntry();
        ResetRegisterSearchArea();
        ResetAppContext();
        folders().gszLotMasterPath = path("MST_SI");
        QDir().mkpath(path("MST_SI"));
        // The arguments after the name are the lot's sub-numbers. A becomes list row 1 with key
        // {7, 東町, A, 1, 0}, B row 2 with zero sub-numbers, and tests refer to the lots by these
        // rows.
        addLot("A", 1, 0, {{"整理番号", 1}, {"用途区分", "住宅"}, {"略称", "甲"}});
        addLot("B", 0, 0, {{"整理番号", 2}, {"用途区分", "商業"}});
        // Municipality 7, 東町 is the condition under which the form finds both lots as soon as it
        // opens.
        registerEntry().inputs.SetNumber(0, 7);
        registerEntry().inputs.SetText(0, "東町");
    }
    // Grid calls take column first, then row, both counted from 1; row 0 is the heading.
    GridModel &grid(SI_02_0 &form) { return *form.vaSpread1()->grid(); }
};

TEST_F(SI_02_0Test, OpeningWithoutAMunicipalityShowsTheConditionsPage) {
    // Zero counts as no municipality and replaces the 7 from SetUp, so opening asks for the code
    // instead of searching.
    registerEntry().inputs.SetNumber(0, 0);
    SI_02_0 form;
    MsgBoxResponder answers;
    answers.answer(vbOK, "市区町村コードを入力して下さい！");
    form.Open(true);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(form.CurrentPage(), 0);
    EXPECT_EQ(grid(form).MaxRows(), 0);
    EXPECT_EQ(form.FocusTarget(), static_cast<QWidget *>(form.ImNumber1(0)));
}

TEST_F(SI_02_0Test, ADoubleClickedRowIsCalledUpWithTheConditionsAndTheListCloses) {
    SI_02_0 form;
    form.Open(true);
    EXPECT_EQ(form.CurrentPage(), 1);
    ASSERT_EQ(grid(form).MaxRows(), 2);
    // Row 0 holds no lot, so the key has to stay empty and the form must not act on it.
    form.GridDoubleClick(2, 0); // the heading row
    EXPECT_TRUE(registerEntry().registerKey.IsEmpty());
    int redisplays = 0;
    registerSearchArea().searchReDisp = [&](qint32, const QString &) { ++redisplays; };
    // Row 1 is lot A. Besides the key, its 略称 甲 arrives in text input 2, and the register screen's
    // search is redisplayed exactly once because the form was opened with true.
    form.GridDoubleClick(3, 1);
    EXPECT_EQ(registerEntry().registerKey, (LotKey{7, "東町", "A", 1, 0}));
    EXPECT_EQ(registerEntry().inputs.Text(2), "甲");
    EXPECT_EQ(redisplays, 1);
    EXPECT_FALSE(form.isVisible());
}

// The map of the list shows the ticked lots only, keyed by the list's own columns.
TEST_F(SI_02_0Test, TheMapListsTheTickedLotsOfTheList) {
    SI_02_0 form;
    form.Open(true);
    // The form is registered under the same string that the session carries as its caller; that
    // string is what links the map request to this list.
    RegisterLoadedForm(&form, QStringLiteral("SI_02_0"));
    RegisterLotMapCallers();
    GridModel &g = grid(form);
    ASSERT_EQ(g.MaxRows(), 2);
    MapSession s;
    s.caller = QStringLiteral("SI_02_0");
    s.pageSize = 30;
    // Ticks row 2 alone, so a result of one row shows that unticked lots are left out. B's zero
    // sub-number has to come out as an empty key, not as "0".
    g.SetText(1, 2, QStringLiteral("1")); // B, no sub-numbers
    ASSERT_TRUE(Target_LoadChecked(s));
    ASSERT_EQ(s.list.MaxRows(), 1);
    EXPECT_EQ(GetGridText(s.list, 1, MapCol::kKey1), "B");
    EXPECT_EQ(GetGridText(s.list, 1, MapCol::kKey2), "");
    EXPECT_EQ(GetGridText(s.list, 1, MapCol::kCityCode), "7");
    g.SetText(1, 1, QStringLiteral("1"));
    // Empties the map list so that the second load is counted on its own: A and B give 2 rows,
    // with A first as in the grid.
    s.list.SetMaxRows(0);
    ASSERT_TRUE(Target_LoadChecked(s));
    ASSERT_EQ(s.list.MaxRows(), 2);
    EXPECT_EQ(GetGridText(s.list, 1, MapCol::kKey1), "A");
    EXPECT_EQ(GetGridText(s.list, 1, MapCol::kKey2), "1");
    // The registered callers are global and would otherwise still be there for later tests.
    ResetMapCallers();
}

TEST_F(SI_02_0Test, ToolsMarkCopyAndRefuseWithoutAMark) {
    gtSettings().PrintStyleNo = 3;
    SI_02_0 form;
    form.Open(false);
    EXPECT_FALSE(form.Tool("ID_地図表示")->isEnabled()); // map functions off
    EXPECT_FALSE(form.Tool("ID_印刷")->isEnabled());     // no print dialog in this build
    // Without the hand-over screen these two would look live and do nothing.
    EXPECT_FALSE(form.Tool("ID_ＦＤ保存")->isEnabled());
    EXPECT_FALSE(form.Tool("ID_メモへ転送")->isEnabled());
    EXPECT_TRUE(form.Tool("ID_地点一覧表より最寄駅を再取得")->isVisible());
    MsgBoxResponder answers;
    // No row is marked yet, so the clear command must stop at this box before it touches the
    // register.
    answers.answer(vbOK, "該当するデータに『印』をつけてください。");
    form.ToolClick("ID_整理番号クリア");
    form.ToolClick("ID_全ＯＮ");
    EXPECT_EQ(CountMarkedRows(grid(form)), 2);
    form.ToolClick("ID_選択の反転");
    EXPECT_EQ(CountMarkedRows(grid(form)), 0);
    // Clicking the mark column toggles: the first click marks row 2, the second takes the mark off
    // again.
    form.GridClick(kListMark, 2);
    EXPECT_TRUE(IsRowMarked(grid(form), 2));
    form.GridClick(kListMark, 2);
    EXPECT_FALSE(IsRowMarked(grid(form), 2));
    // Moving the active cell from row 1 to row 2 sets the two ends of the range; releasing the
    // mouse with Shift then marks both rows.
    grid(form).SetActiveCell(kListMark, 1);
    grid(form).SetActiveCell(kListMark, 2);
    form.GridMouseUp(Qt::ShiftModifier);
    EXPECT_EQ(CountMarkedRows(grid(form)), 2);
    form.ToolClick("ID_ＦＤ保存"); // after the mark check: no screen to open, no box

    answers.answer(vbOK, "右ボタンで貼付けを行ってください。");
    form.ToolClick("ID_一覧コピー");
    const QStringList lines = QApplication::clipboard()->text().split("\r\n");
    EXPECT_TRUE(lines[0].startsWith("市区町村\t整理番号\t標準宅地"));
    EXPECT_TRUE(lines[1].startsWith("東町\t1\tA\t1\t"));
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(SI_02_0Test, ACommandOnMarkedRowsRebuildsTheList) {
    SI_02_0 form;
    form.Open(false);
    form.GridClick(kListMark, 1);
    MsgBoxResponder answers;
    answers.answer(vbYes, "整理番号を全てクリア");
    form.ToolClick("ID_整理番号クリア");
    // Checks the stored value as well as the cell, since a list that changed its own text alone
    // would pass the second check. The rebuilt list carries no marks.
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "A", 1, 0}, "整理番号").toDouble(), 0);
    EXPECT_EQ(grid(form).GetText(kListSeiri, 1), "0");
    EXPECT_EQ(CountMarkedRows(grid(form)), 0);
}

TEST_F(SI_02_0Test, TheStopButtonOfTheProgressPanelEndsALongRun) {
    SI_02_0 form;
    form.Open(false);
    form.ToolClick("ID_全ＯＮ");
    QPushButton *stop = form.SSMsg()->findChild<QPushButton *>();
    ASSERT_NE(stop, nullptr);
    // A zero timer fires once events are processed, which happens inside the run started below, so
    // the click must be scheduled before that blocking call.
    QTimer::singleShot(0, stop, [stop] { stop->click(); }); // pressed while the first row is worked on
    MsgBoxResponder answers;
    answers.answer(vbYes, "処理を中止します。よろしいですか？");
    answers.answer(vbOK, "処理を中止しました。");
    form.ToolClick("ID_一括確定");
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(form.SSMsg()->isVisible());
    // Both marks remaining shows that no row was finished, and the tool has to be enabled again
    // after the stop.
    EXPECT_EQ(CountMarkedRows(grid(form)), 2); // stopped before the first row was done
    EXPECT_TRUE(form.Tool("ID_一括確定")->isEnabled());
}

// The use-division list of a master without rows names the screen where they are entered.
TEST_F(SI_02_0Test, AnEmptyUseDivisionMasterNamesTheScreenThatKeepsIt) {
    // The master must exist but be empty; a missing one can bring up a message box instead of an
    // empty list.
    EnsureLotMaster(2);
    SI_02_0 form;
    form.Open(false);
    // A child widget reports itself visible only while its window is shown.
    form.show();
    form.CodeInputFocused(4);
    EXPECT_TRUE(form.List1()->isVisible());
    test::ExpectOwnListClearOf(form.List1(), form.ImNumber1(4));
    EXPECT_EQ(form.List1()->count(), 0);
    QLabel *hint = test::ExpectChoiceMasterHint(form.List1());
    ASSERT_NE(hint, nullptr);
    form.hide();
}

TEST_F(SI_02_0Test, CodeInputsLookUpOnlyChangedCodesAndMoveTheFocusInPageOrder) {
    QVector<ChoiceMasterRow> rows(60);
    // The names count from 1 and the list rows from 0, so code 3 is 用途3 in list row 2.
    for (int i = 0; i < 60; ++i)
        rows[i].item = QString("用途%1").arg(i + 1);
    SaveChoiceMasterRows(2, rows);
    SI_02_0 form;
    form.Open(false);
    form.CodeInputFocused(4);
    EXPECT_EQ(form.List1()->count(), 60);
    // Paging down lands on row 26, well short of the last row 59, so the step is not cut off by
    // the end of the list; paging up returns to 0.
    form.CodeInputPage(4, true);
    EXPECT_EQ(form.List1()->currentRow(), 26);
    form.CodeInputPage(4, false);
    EXPECT_EQ(form.List1()->currentRow(), 0);

    form.ImNumber1(4)->setText("3");
    form.CodeInputEnter(4);
    EXPECT_EQ(form.ImText1(2)->text(), "用途3");
    EXPECT_EQ(form.FocusTarget(), static_cast<QWidget *>(form.ImNumber1(8)));

    // Taking the focus records the present code, 3. Enter finds it unchanged and skips the
    // look-up, which would have overwritten the name typed by hand.
    form.CodeInputFocused(4);
    form.ImText1(2)->setText("手入力");
    form.CodeInputEnter(4); // unchanged since it took the focus
    EXPECT_EQ(form.ImText1(2)->text(), "手入力");

    form.CodeInputFocused(4);
    // List row 9 is code 10; picking it fills both code and name and closes the list.
    form.PickListDoubleClicked(9);
    EXPECT_EQ(form.ImNumber1(4)->text(), "10");
    EXPECT_EQ(form.ImText1(2)->text(), "用途10");
    EXPECT_FALSE(form.List1()->isVisible());

    form.ImNumber1(5)->clear();
    MsgBoxResponder answers;
    answers.answer(vbOK, "対象のファイルが存在しません！");
    form.CodeInputFocused(5); // no block master here
    EXPECT_FALSE(form.List1()->isVisible());
    EXPECT_TRUE(answers.allAnswered());
    form.NameInputEnter(5);
    EXPECT_EQ(form.FocusTarget(), static_cast<QWidget *>(form.CSCmdBtn1(0)));
}

// Enter moves on in the page's order: an empty code input with a name input to that name, every other input
// to the next row's input, the last to "抽出開始". The selected page tab takes its colours.
TEST_F(SI_02_0Test, EnterMovesTheFocusThroughThePageAndTheTabsShowThePage) {
    // These masters are created so that focusing an input does not raise a missing-file box, for
    // which this test has no answer queued.
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(path("CODE_SI"));
    titleInfo().prefectureNo = 13;
    for (int kind : {LotCodeCity, LotCodeBlock, LotCodeAppraiser})
        EnsureLotCode(kind, 13);
    for (int master : {1, 2, 3, 44})
        EnsureLotMaster(master);
    SI_02_0 form;
    form.Open(false);
    auto code = [&](int i) { return static_cast<QWidget *>(form.ImNumber1(i)); };
    auto name = [&](int i) { return static_cast<QWidget *>(form.ImText1(i)); };
    QWidget *start = form.CSCmdBtn1(0);
    // The page order is 0 to 4, then 8, then 5 to 7, then the start button; input 8 stands between
    // 4 and 5.
    const std::pair<int, QWidget *> filled[] = {{0, code(1)}, {1, code(2)}, {2, code(3)}, {3, code(4)}, {4, code(8)},
                                                {8, code(5)}, {5, code(6)}, {6, code(7)}, {7, start}};
    for (const auto &[i, next] : filled) {
        // The text is set before the focus call, so it counts as the old value. The other way
        // round Enter would look the code up.
        form.ImNumber1(i)->setText("1");
        form.CodeInputFocused(i); // unchanged: no look-up
        form.CodeInputEnter(i);
        EXPECT_EQ(form.FocusTarget(), next) << i;
    }
    // Inputs 2 and 3 have no name beside them and go straight to the next code. Code and name
    // indexes differ: code 4 pairs with name 2, code 8 with name 6.
    const std::pair<int, QWidget *> empty[] = {{0, name(0)}, {1, name(1)}, {2, code(3)}, {3, code(4)}, {4, name(2)},
                                               {8, name(6)}, {5, name(3)}, {6, name(4)}, {7, name(5)}};
    for (const auto &[i, next] : empty) {
        form.ImNumber1(i)->clear();
        form.CodeInputFocused(i);
        form.CodeInputEnter(i);
        EXPECT_EQ(form.FocusTarget(), next) << i;
    }
    // Leaving a name continues with the code of the next row, so name 2 leads to code 8 and name 6
    // back to code 5.
    const std::pair<int, QWidget *> names[] = {{0, code(1)}, {1, code(2)}, {2, code(8)}, {6, code(5)},
                                               {3, code(6)}, {4, code(7)}, {5, start}};
    for (const auto &[i, next] : names) {
        form.NameInputEnter(i);
        EXPECT_EQ(form.FocusTarget(), next) << i;
    }
    auto *on = form.findChild<QPushButton *>("SSCommand1_0");
    auto *off = form.findChild<QPushButton *>("SSCommand1_1");
    form.SelectPage(0);
    EXPECT_TRUE(on->styleSheet().contains("#EFB516", Qt::CaseInsensitive));
    EXPECT_TRUE(off->styleSheet().contains("#E0E0E0", Qt::CaseInsensitive));
    // Opens the code list again to check that changing the page closes it.
    form.CodeInputFocused(4);
    form.SelectPage(1);
    EXPECT_FALSE(form.List1()->isVisible());
}

// Without the copy-conditions flag a lot called up leaves the register screen's search alone.
TEST_F(SI_02_0Test, ACallUpWithoutTheFlagKeepsTheRegisterScreensSearch) {
    SI_02_0 form;
    form.Open(false);
    int redisplays = 0;
    registerSearchArea().searchReDisp = [&](qint32, const QString &) { ++redisplays; };
    // Row 2 is lot B. Its key is still handed over, but the redisplay hook must not run because
    // the form was opened with false.
    form.GridDoubleClick(3, 2);
    EXPECT_EQ(registerEntry().registerKey, (LotKey{7, "東町", "B", 0, 0}));
    EXPECT_EQ(redisplays, 0);
}

// The Shift gesture marks from the row the user left to the row entered, as the view moves the cursor.
TEST_F(SI_02_0Test, TheShiftGestureFollowsTheRowsTheUserMovesThrough) {
    // A third lot puts a row between the two ends, which has to be marked although the cursor
    // never stops on it.
    addLot("C", 0, 0, {{"整理番号", 3}});
    SI_02_0 form;
    form.Open(false);
    ASSERT_EQ(grid(form).MaxRows(), 3);
    // Qt indexes take row first and count from 0, so these two calls move from grid row 1 to grid
    // row 3. They go through the view, as a user's move does, not through SetActiveCell.
    form.vaSpread1()->setCurrentIndex(grid(form).index(0, kListMark - 1));
    form.vaSpread1()->setCurrentIndex(grid(form).index(2, kListMark - 1));
    // The mark column is one of the frozen columns: the button comes up over the view that shows them.
    QTableView *frozen = form.vaSpread1()->frozenView();
    ASSERT_NE(frozen, nullptr);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::ShiftModifier);
    // Mouse events of a scrolling view arrive at its viewport, so the release is sent there and
    // not to the view itself.
    QApplication::sendEvent(frozen->viewport(), &release);
    EXPECT_EQ(CountMarkedRows(grid(form)), 3);
}

} // namespace
} // namespace doza
