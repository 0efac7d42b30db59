#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "../../approach/CostFixture.h"
#include "../../support/FakePointMap.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_07.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "determination/AreaDifferenceTotals.h"
#include "determination/ui/SI_HOSEI.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorItemArrays.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/DefaultInfo.h"
#include "storage/ComparisonTableDbs.h"

using doza::U;

namespace doza {
namespace {

// The correction screen driven by a stand-in caller: the rules of its tools, grid events and place search.
class SI_HOSEIRulesTest : public test::ApproachScreenFixture<test::CostFixture> {
protected:
    // The base fixture comes first, then the factor items are emptied, because they are shared by
    // the whole program. The object name is what makes the bare widget count as the sales screen.
    void SetUp() override {
        ApproachScreenFixture::SetUp();
        ResetFactorItems();
        RegisterSI_HOSEI();
        sales.setObjectName("SI_05");
    }
    // Form factories, the cleared-case handler and the factor items outlive the test object. They
    // are emptied before the base fixture goes down, so the next test starts without them.
    void TearDown() override {
        RegisterFormFactory(U("frmPointMap1"), {});
        SetCaseClearedHandler({});
        RegisterFormFactory(U("SI_HOSEI"), {});
        ResetFactorItems();
        ApproachScreenFixture::TearDown();
    }
    // Makes a new form through the registered factory and shows it on page 0, as a parent unless
    // told otherwise. The tests call Leave() themselves.
    SI_HOSEI *open(QWidget *caller, bool isParent = true) {
        auto *s = qobject_cast<SI_HOSEI *>(NewFormInstance("SI_HOSEI"));
        s->Disp(caller, 0, isParent);
        return s;
    }
    // The tests look at the grids through this shared state, since the form and its callers work
    // on the same one.
    static CorrectionScreen &h() { return CurrentCorrection(); }
    QWidget sales;
};

// The active column picks the case: column 8 starts the second group of four, (8 - 4) / 4 + 1 = 2,
// so the search reads row 2 of the sales list. The item name of the active row then decides which
// part of the answer is written.
TEST_F(SI_HOSEIRulesTest, PlaceSearchTakesTheCaseRowsPositionAndWritesByItem) {
    SI_HOSEI *s = open(&sales);
    GridModel &list = h().cases[CorrectionScreen::kSalesList];
    // Case ｂ (row 2 of the sales list) has its position; case ａ has none.
    list.SetText(20, 2, U("北町1-2"));
    list.SetText(21, 2, U("35.5"));
    list.SetText(22, 2, U("139.7"));
    list.SetText(23, 2, U("13"));
    list.SetText(24, 2, U("101"));
    FactorItemArrays &a = factorItems();
    struct Case {
        const char *item, *line, *written;
    };
    // A line name gets 線 appended unless it already ends in it: 東西 becomes 東西線, while 南北線 stays as
    // it is. The station name comes from the registered place, and the distance 850 is supplied by
    // the fake map.
    const Case cases[] = {{"最寄り駅路線名", "東西", "東西線"},
                          {"最寄り駅路線名", "南北線", "南北線"},
                          {"最寄り駅名", "", "中央"},
                          {"最寄り駅への距離", "", "850"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        a.gaszFactorItemNames[20] = U(c.item);
        test::FakePointMap::Register(U("中央"), U(c.line));
        // The cell is emptied each round, so the text found afterwards must come from this search
        // and not from the round before.
        h().factor.SetText(8, 20, QString());
        h().factor.SetActiveCell(8, 20);
        s->Hosei_NearestSearch();
        EXPECT_EQ(h().factor.GetText(8, 20), U(c.written));
        // The size is asserted first, because the lines below index into the list. Entries 1 to 4
        // come from list columns 23, 24, 20 and 21 of the case row.
        ASSERT_EQ(test::FakePointMap::asked.size(), 8);
        EXPECT_EQ(test::FakePointMap::asked[1], "13");
        EXPECT_EQ(test::FakePointMap::asked[2], "101");
        EXPECT_EQ(test::FakePointMap::asked[3], U("北町1-2"));
        EXPECT_EQ(test::FakePointMap::asked[4], "35.5");
        EXPECT_EQ(test::FakePointMap::asked[6], "2");
    }
    // Closed without a choice: nothing is written.
    test::FakePointMap::choose = false;
    // Text already in the cell shows that a cancelled search neither writes nor clears.
    h().factor.SetText(8, 20, U("前"));
    s->Hosei_NearestSearch();
    EXPECT_EQ(h().factor.GetText(8, 20), U("前"));
    // Case ａ has no position: the search is not opened.
    test::FakePointMap::asked.clear();
    // Column 4 belongs to the first group, so the search looks at list row 1, where this test has
    // set no position.
    h().factor.SetActiveCell(4, 20);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("緯度経度が指定されていません！"));
        s->Hosei_NearestSearch();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(test::FakePointMap::asked.isEmpty());
    s->Leave();
}

// Columns 6, 10 and 14 are the comparison columns of cases ａ, ｂ and ｃ. Hiding them must also take
// away the commands that copy from them and the matching list columns, and showing them must bring
// these back.
TEST_F(SI_HOSEIRulesTest, HidingTheComparisonColumnsOfAParentHidesItsCopyCommandsAndListColumns) {
    SI_HOSEI *s = open(&sales);
    ASSERT_TRUE(s->SSCommand1[0]->isVisibleTo(s));
    // Setting the tick in code does not trigger the action, so the command is run by hand. The
    // tick has to be set first, because the command goes by its state.
    s->tool("ID_比準格差列を非表示")->setChecked(true);
    s->ToolCommand("ID_比準格差列を非表示");
    for (int c : {6, 10, 14})
        EXPECT_TRUE(h().factor.ColHidden(c)) << c;
    // isVisibleTo asks about the button relative to the form, so the answer does not depend on the
    // form itself being on screen.
    EXPECT_FALSE(s->SSCommand1[0]->isVisibleTo(s));
    EXPECT_FALSE(s->tool("ID_全事例一括比準格差複写")->isVisible());
    EXPECT_TRUE(h().cases[0].ColHidden(11));
    EXPECT_TRUE(h().cases[0].ColHidden(12));
    EXPECT_TRUE(h().cases[3].ColHidden(10));
    EXPECT_TRUE(h().cases[0].ColHidden(18)); // parent/child list columns: a parent has none
    s->tool("ID_比準格差列を非表示")->setChecked(false);
    s->ToolCommand("ID_比準格差列を非表示");
    EXPECT_FALSE(h().factor.ColHidden(6));
    EXPECT_TRUE(s->SSCommand1[0]->isVisibleTo(s));
    EXPECT_FALSE(h().cases[0].ColHidden(11));
    // The empty-row toggle released shows every row again.
    EXPECT_TRUE(h().factor.RowHidden(10));
    // Row 10 is empty and was hidden by the opening layout. Unticking and running the command
    // brings it back.
    s->tool("ID_未入力行を非表示")->setChecked(false);
    s->ToolCommand("ID_未入力行を非表示");
    EXPECT_FALSE(h().factor.RowHidden(10));
    s->Leave();
}

// Row 4 has a comparison method and row 74 has none. Auto copy fills and locks the decided cell of
// row 4, but leaves the typed value of row 74 alone and open for editing.
TEST_F(SI_HOSEIRulesTest, AutoCopyOfAParentCopiesTheComparisonDifferencesQuietlyAndLocksComparedRows) {
    factorItems().gaszYouHikakuHouhou[4] = U("マトリクス");
    SI_HOSEI *s = open(&sales);
    h().factor.SetText(6, 4, U("3.27"));
    h().factor.SetText(5, 74, U("-4.0"));
    {
        MsgBoxResponder boxes; // no question is asked
        s->Check1->click();
        EXPECT_TRUE(boxes.calls().empty());
    }
    // The copy rounds to one decimal place: 3.27 in comparison column 6 becomes 3.3 in decided
    // column 5.
    EXPECT_EQ(h().factor.GetText(5, 4), "3.3");
    EXPECT_EQ(h().factor.GetText(5, 74), "-4.0");
    EXPECT_TRUE(h().factor.Lock(5, 4));
    EXPECT_FALSE(h().factor.Lock(5, 74));
    // With auto copy on, the bulk copy buttons are disabled. The second click below unticks the
    // option, which frees them and unlocks the row again.
    EXPECT_FALSE(s->SSCommand1[0]->isEnabled());
    EXPECT_FALSE(s->SSCommand1[1]->isEnabled());
    s->Check1->click();
    EXPECT_FALSE(h().factor.Lock(5, 4));
    EXPECT_TRUE(s->SSCommand1[0]->isEnabled());
    s->Leave();
}

// A width set by the user applies to the same kind of column in the other cases: 5 passes it on to
// 9, 13 and so on up to 37, in steps of four. Column 6 is of another kind and keeps its width.
TEST_F(SI_HOSEIRulesTest, AWidenedCaseColumnWidensEveryFourthAndTheResetAsksFirst) {
    SI_HOSEI *s = open(&sales);
    h().factor.SetColWidthFromUser(5, 11);
    for (int c : {9, 13, 37})
        EXPECT_DOUBLE_EQ(h().factor.ColWidth(c), 11) << c;
    EXPECT_DOUBLE_EQ(h().factor.ColWidth(6), 6);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("列幅をリセットします。よろしいですか？"));
        s->ToolCommand("ID_列幅をリセット");
        ASSERT_EQ(boxes.calls().size(), 1u);
        // The second button of an OK/Cancel box is Cancel, so pressing Enter by habit keeps the
        // widths.
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    }
    EXPECT_DOUBLE_EQ(h().factor.ColWidth(9), 11);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("列幅をリセットします。よろしいですか？"));
        s->ToolCommand("ID_列幅をリセット");
    }
    // After OK, the widths go back by kind of column: 6 for a decided column, 16 for a condition
    // column, 18 and 4 for columns 1 and 2.
    EXPECT_DOUBLE_EQ(h().factor.ColWidth(9), 6);
    EXPECT_DOUBLE_EQ(h().factor.ColWidth(1), 18);
    EXPECT_DOUBLE_EQ(h().factor.ColWidth(2), 4);
    EXPECT_DOUBLE_EQ(h().factor.ColWidth(8), 16);
    s->Leave();
}

// A button's column gives both the case and the question. Column 23 is 19 past column 4, and 19 =
// 4 * 4 + 3, so it is the fifth case (予備2) and its parent/child column. Remainder 0 reloads the
// card, 1 clears and 2 copies the comparison differences.
TEST_F(SI_HOSEIRulesTest, GridButtonsAskBySlotAndEnteringACellEnablesTheRowsTools) {
    storeSettings({{617, 1}}); // a child under group evaluation has the parent/child display
    factorItems().gaszYouHikakuKomoku[22] = U("駅距離");
    SI_HOSEI *s = open(&sales, false);
    ASSERT_TRUE(s->tool("ID_親子格差計算表示")->isVisible());
    h().factor.SetText(9, 22, U("1.0"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("ｂ事例の確定率をクリアしますか？"));
        h().factor.ClickButtonFromUser(9, 1);
        boxes.answer(vbCancel, U("ｂ事例の比準率を確定率に代入しても良いですか？"));
        h().factor.ClickButtonFromUser(10, 1);
        boxes.answer(vbCancel, U("予備2事例の親子率を確定率に代入しても良いですか？"));
        h().factor.ClickButtonFromUser(23, 1);
        boxes.answer(vbCancel, U("事例カードのデータを再読込します。"));
        h().factor.ClickButtonFromUser(8, 1);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Four refusals have gone by, and the decided value must have survived all of them before the
    // clear is confirmed below.
    EXPECT_EQ(h().factor.GetText(9, 22), U("1.0"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ｂ事例の確定率をクリアしますか？"));
        h().factor.ClickButtonFromUser(9, 1);
    }
    EXPECT_EQ(h().factor.GetText(9, 22), "");

    struct Case {
        int row;
        bool table, parentChild;
    };
    // Row 22 has a comparison item, so both tools are enabled. Row 21 has none but still allows
    // the parent/child display. Rows 19 and 3 allow neither.
    for (const Case c : {Case{22, true, true}, Case{21, false, true}, Case{19, false, false}, Case{3, false, false}}) {
        h().factor.SetActiveCell(8, c.row);
        EXPECT_EQ(s->tool("ID_比準表表示")->isEnabled(), c.table) << c.row;
        EXPECT_EQ(s->tool("ID_親子格差計算表示")->isEnabled(), c.parentChild) << c.row;
    }
    EXPECT_EQ(s->sspMode->text(), U("マスタ内容"));

    // The parent/child display takes the first column of the active cell's group and its row.
    m_available << "SI_HOSEI_OYAKO";
    // Column 10 lies in the group that starts at column 8, so 8 is handed over together with row
    // 22.
    h().factor.SetActiveCell(10, 22);
    s->ToolCommand("ID_親子格差計算表示");
    ASSERT_EQ(m_opened.last(), "SI_HOSEI_OYAKO");
    const QVariantList args = m_openedArgs.last().toList();
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[3].toString(), s->screenLotKey().lotNo);
    EXPECT_EQ(args[6].toInt(), 8);
    EXPECT_EQ(args[7].toInt(), 22);
    s->Leave();
}

TEST_F(SI_HOSEIRulesTest, LeavingTheBulkDisplayHandsNothingBackAndStoresTheAutoCopyState) {
    QWidget bulk;
    bulk.setObjectName("SI_ALL");
    SI_HOSEI *s = open(&bulk);
    EXPECT_TRUE(bulk.isEnabled()); // the bulk display stays enabled
    s->Check1->click();
    s->ToolCommand("ID_戻る");
    EXPECT_FALSE(s->isVisible());
    // The caller is let go on leaving, so the hidden form holds no pointer to a widget that ends
    // with this test.
    EXPECT_EQ(s->caller(), nullptr);
    EXPECT_EQ(ReadIni("SI_HOSEI", U("CopyKakusa"), LotFilePath("Vovov.ini")), "1");
    // Opening again reads it back: the option is ticked and the bulk buttons disabled.
    s->Disp(&sales, 0, true);
    EXPECT_TRUE(s->Check1->isChecked());
    EXPECT_FALSE(s->SSCommand1[0]->isEnabled());
    s->Leave();
}

// An empty comparison-table file: a lookup finds no table and empties the comparison cells it reaches.
TEST_F(SI_HOSEIRulesTest, ACaseConditionEditLooksUpOnlyItsCellTheLotsConditionEveryCell) {
    CreateDb_SI_HJN(ComparisonTablePath());
    // Both rows get an item and a method, so both can be looked up. A value that survives in one
    // of them then shows how far the lookup reached.
    for (int row : {5, 6}) {
        factorItems().gaszYouHikakuKomoku[size_t(row)] = U("方位");
        factorItems().gaszYouHikakuHouhou[size_t(row)] = U("マトリクス");
    }
    h().cases[CorrectionScreen::kSalesList].SetText(3, 2, U("100000")); // case ｂ holds a price
    SI_HOSEI *s = open(&sales);
    h().factor.SetText(10, 5, U("2.0"));
    h().factor.SetText(10, 6, U("3.0"));
    // Column 8 is case ｂ's own condition, so only comparison cell (10, 5) is looked up again and
    // emptied. Row 6 keeps its 3.0.
    h().factor.SetTextFromUser(8, 5, U("南"));
    EXPECT_EQ(h().factor.GetText(10, 5), "");
    EXPECT_EQ(h().factor.GetText(10, 6), U("3.0"));
    h().factor.SetTextFromUser(11, 6, U("9.0")); // the parent/child column: nothing follows
    EXPECT_EQ(h().factor.GetText(10, 6), U("3.0"));
    // Column 3 holds the lot's condition, which every case is compared with. An edit on row 5
    // therefore empties row 6 as well.
    h().factor.SetTextFromUser(3, 5, U("北"));
    EXPECT_EQ(h().factor.GetText(10, 6), "");
    s->Leave();
}

TEST_F(SI_HOSEIRulesTest, ManualModeOpensTheLotsConditionsForEditingAndTheUnloadKeepsTheLayout) {
    storeSettings({{221, 0}, {181, 1}}); // manual contents; standardization by the road width only
    defaultInfo().gaSetteiPrefCode[0] = 9;
    SI_HOSEI *s = open(&sales);
    EXPECT_EQ(s->sspMode->text(), U("手入力内容"));
    EXPECT_FALSE(h().factor.Lock(3, 5));
    EXPECT_EQ(h().factor.ForeColor(3, 5), 0x000000);
    {
        MsgBoxResponder boxes;
        // With these settings the question for case ｂ leaves out the road width, while the direct
        // call with 4 asks about the whole card.
        boxes.answer(vbCancel, U("事例カードのデータ（道路幅員を除く）を再読込します。\r\nよろしいですか？"));
        s->ToolCommand("ID_ｂ事例読込");
        boxes.answer(vbCancel, U("事例カードのデータを再読込します。\r\nよろしいですか？"));
        s->Hosei_ReloadJirei(4);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The default info is shared by the whole program, so the code is put back before the test
    // goes on.
    defaultInfo().gaSetteiPrefCode[0] = 0;
    // Only the tick is set and the command is not run. The stored option is expected to follow the
    // tick.
    s->tool("ID_比準格差列を非表示")->setChecked(true);
    h().factor.SetColWidthFromUser(4, 20);
    s->Leave();
    UnloadForm(s); // the approach screen is still open: only hidden, but the options are kept
    EXPECT_EQ(ReadIni("SI_HOSEI", U("HijunHide"), LotFilePath("Vovov.ini")), "1");
    // Three leading columns and nine cases of four columns make 39.
    EXPECT_EQ(ReadIni("SI_HOSEI", U("vaSpread2_MaxCols"), QString()), "39");
}

TEST_F(SI_HOSEIRulesTest, TheFactorGridTakesNumbersWithoutInputMethodAndItsRightClickOpensThePopUp) {
    SI_HOSEI *s = open(&sales);
    // Focus events need an active window. The check box takes the focus first, so that moving to
    // the grid is a real change of focus.
    QApplication::setActiveWindow(s);
    s->Check1->setFocus();
    QApplication::processEvents();
    // Switched on by hand, so finding it off afterwards proves that gaining the focus turned it
    // off.
    s->vaSpread2->setAttribute(Qt::WA_InputMethodEnabled, true);
    s->vaSpread2->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(s->vaSpread2->testAttribute(Qt::WA_InputMethodEnabled));

    // The emit returns while the menu is still open, which is why the active popup can be examined
    // below.
    Q_EMIT s->vaSpread2->RightClick(5, 6, s->mapToGlobal(QPoint(10, 10)));
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QStringList entries;
    for (QAction *a : popup->actions())
        entries << (a->menu() ? a->menu()->title() : a->objectName());
    EXPECT_EQ(entries, QStringList({U("ID_比準表表示"), U("ID_親子格差計算表示"), U("ID_最寄り検索"), U("ジャンプ(&J)")}));
    popup->close();

    s->ToolCommand("ID_公示地・基準地へ");
    EXPECT_TRUE(s->tool("ID_公示地・基準地へ")->isChecked());
    // The public land prices are the eighth group, 4 + 7 * 4 = 32, so the jump lands on the first
    // column of that group.
    EXPECT_EQ(h().factor.ActiveCol(), 32);
    EXPECT_EQ(h().factor.ActiveRow(), 1);
    s->Leave();
}

// The first opening takes lot B from a real cost screen. A caller with an unknown name supplies no
// lot, so the screen must stay on B.
TEST_F(SI_HOSEIRulesTest, AnUnknownCallerKeepsTheLotAndATableWithoutItemsAsksForTheFactorSheet) {
    auto *f = new SI_07;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp("B", 0, 0, 0, 0);
    SI_HOSEI *s = open(f);
    ASSERT_EQ(s->screenLotKey().lotNo, U("B"));
    s->Leave();
    QWidget other;
    other.setObjectName("SI_99");
    s->Disp(&other, 0, true);
    EXPECT_EQ(s->screenLotKey().lotNo, U("B"));
    s->Leave();

    s->Disp(f, 2, true);
    EXPECT_FALSE(s->sspYouin->isVisibleTo(s)); // the lot's own table has its rows
    // The chooser stands in for the dialog and accepts a table that has no items. It is shared by
    // the whole program and is therefore removed right after the click.
    SetTableNameChooser([](const QString &, QString &chosen) {
        chosen = U("項目の無い比準表");
        return true;
    });
    s->Command1_2->click();
    SetTableNameChooser({});
    EXPECT_TRUE(s->sspYouin->isVisibleTo(s));
    EXPECT_EQ(s->sspYouin->text(), U("※比準項目（地域格差）で要因ｼｰﾄを作成してください！"));
    s->Leave();
    f->close();
}

TEST_F(SI_HOSEIRulesTest, OnlyTheSalesScreenShowsTheComparisonPriceAndTheJumpBringsThePagesListUp) {
    QWidget cost;
    cost.setObjectName("SI_07");
    SI_HOSEI *s = open(&sales);
    // A fixed size keeps the lists taller than the scroll area, so that the bar can move at all.
    s->resize(1000, 700);
    for (int i : {5, 9, 13, 12})
        EXPECT_TRUE(s->Label1[i]->isVisibleTo(s)) << i;
    EXPECT_TRUE(s->ImNumber1[0]->isVisibleTo(s));
    EXPECT_TRUE(s->ImNumber1[5]->isVisibleTo(s));
    s->JumpToPage(2);
    QApplication::processEvents();
    // The third list starts below the first two, so their heights give the wanted scroll position.
    // The bar cannot pass its maximum: with 500 above and a maximum of 300 it stops at 300.
    const int above = s->panList[0]->height() + s->panList[1]->height();
    QScrollBar *bar = s->SSScroll1->verticalScrollBar();
    EXPECT_EQ(bar->value(), std::min(above, bar->maximum()));
    EXPECT_GT(bar->value(), 0);
    s->Leave();

    s->Disp(&cost, 2, true);
    for (int i : {5, 9, 13, 12})
        EXPECT_FALSE(s->Label1[i]->isVisibleTo(s)) << i;
    EXPECT_FALSE(s->ImNumber1[0]->isVisibleTo(s));
    EXPECT_FALSE(s->ImNumber1[5]->isVisibleTo(s));
    s->Leave();
}

// Each tool must ask its own question, and the first bulk button asks the same one as its tool.
// Every answer is Cancel, so nothing is carried out.
TEST_F(SI_HOSEIRulesTest, TheBulkToolsAskTheirQuestionAndAToolWithoutActionDoesNothing) {
    SI_HOSEI *s = open(&sales);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("取引事例の比準率を確定率に代入しても良いですか？"));
        s->ToolCommand("ID_全事例一括比準格差複写");
        boxes.answer(vbCancel, U("取引事例の親子率を確定率に代入しても良いですか？"));
        s->ToolCommand("ID_一括親子格差複写");
        boxes.answer(vbCancel, U("全事例の確定率をクリアしますか？"));
        s->ToolCommand("ID_一括格差クリア");
        boxes.answer(vbCancel, U("取引事例の比準率を確定率に代入しても良いですか？"));
        s->SSCommand1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        s->ToolCommand("ID_範囲指定ﾓｰﾄﾞ"); // no such command: nothing asked
        EXPECT_EQ(boxes.calls().size(), 4u);
    }
    s->Leave();
}

TEST_F(SI_HOSEIRulesTest, GridButtonsClickedWhileTheSalesTotalsRunAreDropped) {
    SI_HOSEI *s = open(&sales);
    h().factor.SetText(9, 22, U("1.0"));
    int clicks = 0;
    // The hook clicks ｂ's clear button once, at the first change seen while the totals run. Later
    // changes only raise the counter.
    h().controls.setOnChanged([&](const CardAddress &) {
        if (KeisanBusy() && !clicks++)
            h().factor.ClickButtonFromUser(9, 1); // ｂ's クリア
    });
    {
        MsgBoxResponder boxes; // no question comes up
        h().factor.ClickButtonFromUser(4, 2); // ａ's area mark totals the slot
        EXPECT_TRUE(boxes.calls().empty());
    }
    // The hook refers to the local counter, so it is removed before the screen is left.
    h().controls.setOnChanged(nullptr);
    // Without this check the test would also pass if no change had arrived during the totals, and
    // then nothing would have been tried.
    EXPECT_GT(clicks, 0);
    EXPECT_EQ(h().factor.GetText(9, 22), U("1.0"));
    s->Leave();
}

} // namespace
} // namespace doza
