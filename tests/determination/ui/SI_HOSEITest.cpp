#include "support/GridTyping.h"
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <gtest/gtest.h>

#include "../../approach/CostFixture.h"
#include "shell/ScreenSwitcher.h"
#include "factors/FactorItemArrays.h"
#include "appraisal/bulk/ui/SI_ALL.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_07.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "determination/ui/SI_HOSEI.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/FolderSettings.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The fixture puts real screens, real lot databases and a real option file behind the form. Only
// the opening of other screens is imitated.
class SI_HOSEITest : public test::ApproachScreenFixture<test::CostFixture> {
protected:
    void SetUp() override {
        ApproachScreenFixture::SetUp();
        ResetFactorItems();
        RegisterSI_HOSEI();
        m_available << "SI_HOSEI"
                    << "SI_07";
        // The correction screen is really opened; the others are only recorded.
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            // The request is recorded before anything else, so m_opened also holds the screens
            // that are not really opened. For those the answer is true, and the form carries on as
            // if they had been shown.
            m_opened << r.screen;
            if (r.screen != u"SI_HOSEI")
                return true;
            // A form that is already loaded is used again, so a second opening meets the hidden
            // instance with its old state. Disp is then called by name with the arguments of the
            // request.
            QWidget *form = FindLoadedForm(r.screen);
            if (!form)
                form = NewFormInstance(r.screen);
            return InvokeFormOperation(form, "Disp", r.args);
        });
    }
    // The factory, the handler and the factor items are shared by the whole program, so they are
    // emptied before the base fixture goes down.
    void TearDown() override {
        SetCaseClearedHandler({});
        RegisterFormFactory(U("SI_HOSEI"), {});
        ResetFactorItems();
        ApproachScreenFixture::TearDown();
    }
    // The screen deletes itself once closed, so a test must not use the pointer after close(). The
    // deletion itself waits for the event loop.
    SI_07 *openCost(const QString &lotNo) {
        auto *f = new SI_07;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(lotNo, 0, 0, 0, 0);
        return f;
    }
    // The cost screen on lot B with its development case, and the correction screen opened from it.
    SI_HOSEI *openFromCost(SI_07 *&f) {
        // The cost screen is passed back through the reference, because the tests need it to check
        // what is handed back. The development case must be filled in before the click, or its
        // columns would open as those of an empty case.
        f = openCost("B");
        f->screen().setText(1, U("造成"));
        f->screen().setNumber(2, 3);
        f->screen().setNumber(16, 12000);
        f->screen().setNumber(18, 12500);
        // The button goes through the replaced opener, so the new form has to be looked up by
        // name. The cast gives null if none was loaded, which the tests check first.
        f->SSCommand2[6]->click();
        return qobject_cast<SI_HOSEI *>(FindLoadedForm("SI_HOSEI"));
    }
    static CorrectionScreen &h() { return CurrentCorrection(); }
    // Reads the file afresh on each call. A key that has not been written comes back empty.
    static QString ini(const char *key) { return ReadIni("SI_HOSEI", U(key), LotFilePath("Vovov.ini")); }
};

// Follows one edit all the way: typed into the factor grid, totalled, shown in the cost list and
// written to the cost screen on leaving.
TEST_F(SI_HOSEITest, OpensFromTheCostScreenTotalsAnEditedRateAndHandsItBack) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(h().caller, "SI_07");
    // Only the development case is this caller's.
    EXPECT_TRUE(s->tool("ID_造成事例読込")->isEnabled());
    EXPECT_FALSE(s->tool("ID_ａ事例読込")->isEnabled());
    EXPECT_FALSE(s->SSCommand1[0]->isVisibleTo(s));
    // Column 5 is case ａ's decided column, which the cost screen does not own, so it is locked.
    // Column 29 is the development case's and stays open.
    EXPECT_TRUE(h().factor.Lock(5, 5));
    EXPECT_FALSE(h().factor.Lock(29, 5));
    EXPECT_TRUE(s->tool("ID_造成事例へ")->isChecked());
    EXPECT_FALSE(s->tool("ID_取引事例へ")->isChecked());

    // The only difference in the column is -5.0, so the total is 100 - 5 = 95. It appears in row 2
    // of the factor grid and in the cost list, and reaches field 17 of the cost screen after
    // leaving.
    h().factor.SetTextFromUser(29, 5, U("-5.0"));
    const QString area = h().cases[CorrectionScreen::kCostList].GetText(4, 1);
    EXPECT_EQ(h().factor.GetText(29, 2), "95");
    EXPECT_EQ(area, "95");

    s->ToolCommand("ID_戻る");
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(s->caller(), nullptr);
    EXPECT_DOUBLE_EQ(f->screen().number(17), 95);
    EXPECT_EQ(ini("CopyKakusa"), "0");

    // Another unload request while the cost screen is open only hides the form.
    UnloadForm(s);
    EXPECT_EQ(FindLoadedForm("SI_HOSEI"), s);
    f->close();
    // Closing the cost screen only schedules its deletion. Once the pending deletions have run,
    // the correction screen is gone as well.
    flushDeletes();
    EXPECT_EQ(FindLoadedForm("SI_HOSEI"), nullptr);
    EXPECT_EQ(ini("RowHidden"), "1");
    EXPECT_EQ(ini("ColHidden"), "1");
    EXPECT_EQ(ini("HijunHide"), "0");
}

// In the main window the form sits in a window frame; leaving hides both, so opening again must show both.
TEST_F(SI_HOSEITest, OpenedAgainInTheMainWindowShowsTheFormNotAnEmptyFrame) {
    auto *main = new MainWindow;
    main->show();
    SI_07 *f = nullptr;
    // The first round creates the form and the second shows the hidden one again through the same
    // button.
    for (int round = 0; round < 2; ++round) {
        SI_HOSEI *s = round == 0 ? openFromCost(f) : nullptr;
        if (round == 1) {
            f->SSCommand2[6]->click();
            s = qobject_cast<SI_HOSEI *>(FindLoadedForm("SI_HOSEI"));
        }
        ASSERT_NE(s, nullptr);
        // The frame must be a widget of its own. If it were the form itself, the checks on the
        // frame would say nothing more than those on the form.
        ASSERT_NE(FormFrame(s), static_cast<QWidget *>(s)) << round;
        EXPECT_TRUE(FormFrame(s)->isVisible()) << round;
        EXPECT_TRUE(s->isVisible()) << round;
        s->ToolCommand("ID_戻る");
        EXPECT_FALSE(FormFrame(s)->isVisible()) << round;
    }
    f->close();
    delete main;
    flushDeletes();
}

// No option has been stored yet, so these are the defaults. Of the columns checked, 24 starts the
// income case, 28 the development case, and 7 is the parent/child column of case ａ.
TEST_F(SI_HOSEITest, WithoutStoredOptionsEmptyRowsAndColumnsHideAndAutoCopyIsOff) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->tool("ID_未入力行を非表示")->isChecked());
    EXPECT_TRUE(s->tool("ID_未入力列を非表示")->isChecked());
    EXPECT_FALSE(s->tool("ID_比準格差列を非表示")->isChecked());
    EXPECT_FALSE(s->Check1->isChecked());
    EXPECT_TRUE(s->SSCommand1[0]->isEnabled());
    EXPECT_TRUE(s->SSCommand1[1]->isEnabled());
    EXPECT_TRUE(h().factor.RowHidden(10));  // empty row
    EXPECT_TRUE(h().factor.ColHidden(24));  // no income case
    EXPECT_FALSE(h().factor.ColHidden(28)); // the development case has its price
    EXPECT_TRUE(h().factor.ColHidden(7));   // parent/child columns only for a child
    EXPECT_EQ(s->Check1->text(), U("比準格差を自動複写する"));

    // The close box leaves like "戻る" and keeps the form.
    s->Check1->click();
    EXPECT_FALSE(s->SSCommand1[0]->isEnabled());
    // Closing the window must follow the same path as the command: the form is hidden but stays
    // loaded, the caller is enabled and the options are stored. The lot is a parent here, so the
    // child's key stays unwritten.
    s->close();
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(FindLoadedForm("SI_HOSEI"), s);
    EXPECT_EQ(ini("CopyKakusa"), "1");
    EXPECT_EQ(ini("CopyKakusaChild"), "");
}

// The auto-copy option has two keys, one general and one for a child under group evaluation. A
// child reads the general value until it has one of its own, and afterwards writes only its own.
TEST_F(SI_HOSEITest, AChildUnderGroupEvaluationKeepsItsOwnAutoCopyAndShowsParentChildColumns) {
    storeSettings({{617, 1}});
    // Written before the screen opens, because the option is read during Disp.
    WriteIni("SI_HOSEI", "CopyKakusa", LotFilePath("Vovov.ini"), "1");
    SI_07 *f = openCost("A");
    h().caller = "SI_07";
    auto *s = qobject_cast<SI_HOSEI *>(NewFormInstance("SI_HOSEI"));
    s->Disp(f, 2, false);
    EXPECT_EQ(s->Check1->text(), U("親子格差を自動複写する"));
    EXPECT_TRUE(s->Check1->isChecked()); // no child value yet: the general one
    EXPECT_FALSE(h().factor.ColHidden(7));
    EXPECT_FALSE(s->tool("ID_比準格差列を非表示")->isEnabled());
    EXPECT_TRUE(s->tool("ID_子の場合のみ、比準格差列を非表示")->isEnabled());
    // This unticks the option. On leaving, the 0 goes to the child's key and the general key keeps
    // its 1.
    s->Check1->click();
    s->Leave();
    EXPECT_EQ(ini("CopyKakusaChild"), "0");
    EXPECT_EQ(ini("CopyKakusa"), "1");

    // The same form now serves a parent, so the caption and the parent/child columns must be
    // worked out again on every Disp and not only at creation.
    s->Disp(f, 2, true); // the same screen for a parent: no group evaluation columns
    EXPECT_EQ(s->Check1->text(), U("比準格差を自動複写する"));
    EXPECT_TRUE(h().factor.ColHidden(7));
    s->Leave();
}

TEST_F(SI_HOSEITest, RateClearsFollowTheActiveColumnAndThePlaceSearchItsRow) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    factorItems().gaszFactorItemNames[20] = U("最寄り駅への距離"); // the lot's set, after the screen loaded its own
    h().factor.SetText(29, 6, U("2.0"));
    // Column 31 is the development case's parent/child column. The clear command does nothing
    // there, and no question is answered at this point.
    h().factor.SetActiveCell(31, 6); // a parent/child column: no such command
    s->ToolCommand("ID_格差率クリア");
    EXPECT_EQ(h().factor.GetText(29, 6), "2.0");
    // Column 29 is the decided column, where the same command asks and then clears.
    h().factor.SetActiveCell(29, 6);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("造成事例の確定率をクリアしますか？"));
        s->ToolCommand("ID_格差率クリア");
    }
    EXPECT_EQ(h().factor.GetText(29, 6), "");

    // The search is offered in a condition column, here the lot's own column 3, on a row whose
    // item names a place. Decided column 5 does not offer it on the same row, and neither does row
    // 4 in column 3.
    h().factor.SetActiveCell(3, 20);
    EXPECT_TRUE(s->tool("ID_最寄り検索")->isEnabled());
    h().factor.SetActiveCell(5, 20);
    EXPECT_FALSE(s->tool("ID_最寄り検索")->isEnabled());
    h().factor.SetActiveCell(3, 4); // 街路条件
    EXPECT_FALSE(s->tool("ID_最寄り検索")->isEnabled());

    h().factor.SetActiveCell(28, 20); // the development case has no coordinates
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("緯度経度が指定されていません！"));
        s->Hosei_NearestSearch();
    }
    s->Leave();
}

// Each of these actions would overwrite data, so each has to ask. With every answer refused, the
// marker in the development case's condition cell must still be there.
TEST_F(SI_HOSEITest, ReloadingAndTheBulkCopyAskFirst) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    h().factor.SetText(28, 4, U("残す"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("事例カードのデータを再読込します。\r\nよろしいですか？"));
        s->ToolCommand("ID_造成事例読込");
        boxes.answer(vbCancel, U("標準宅地調書のデータを再読込します。"));
        // Row 1 holds the grid's buttons, and the one in column 3 reloads the lot's own data.
        h().factor.ClickButtonFromUser(3, 1);
        boxes.answer(vbCancel, U("全事例の比準率を再計算します。よろしいですか？"));
        s->ToolCommand("ID_全事例一括比準表再計算");
        boxes.answer(vbCancel, U("公基カードのデータを再読込します。"));
        s->Hosei_ReloadJirei(6);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(h().factor.GetText(28, 4), U("残す"));
    // The comparison column of the development case is made active first, because the editor opens
    // for the active row.
    h().factor.SetActiveCell(30, 5);
    s->ToolCommand("ID_比準表表示"); // the comparison-table editor opens on the row
    EXPECT_TRUE(m_opened.contains("SI_HJN_1"));
    s->Leave();
}

TEST_F(SI_HOSEITest, EachCallerGetsItsOwnGroupsToolsAndButtons) {
    // This setting goes with the fourth case being called ｄ instead of 予備1. The name has to reach
    // the group heading, the reload button, the list and the tool.
    storeSettings({{611, 1}});
    auto *s = qobject_cast<SI_HOSEI *>(NewFormInstance("SI_HOSEI"));
    QWidget sales, points, bulk;
    sales.setObjectName("SI_05");
    points.setObjectName("SI_08");
    bulk.setObjectName("SI_ALL");

    s->Disp(&sales, 0, true);
    EXPECT_EQ(h().factor.GetText(16, 0), U("ｄ事例"));
    EXPECT_EQ(h().factor.TypeButtonText(16, 1), U("ｄ事例読込"));
    EXPECT_EQ(h().cases[0].GetText(0, 4), U("ｄ"));
    EXPECT_TRUE(s->tool("ID_d事例読込")->isVisible());
    EXPECT_FALSE(s->tool("ID_予備1事例読込")->isVisible());
    EXPECT_FALSE(h().factor.ColHidden(16)); // the fourth case without a price
    EXPECT_TRUE(h().factor.ColHidden(20));
    EXPECT_TRUE(s->SSCommand1[0]->isVisibleTo(s));
    EXPECT_FALSE(s->SSCommand1[1]->isVisibleTo(s));
    EXPECT_TRUE(s->tool("ID_全事例一括比準格差複写")->isEnabled());
    s->Leave();

    s->Disp(&points, 3, true);
    EXPECT_EQ(h().factor.GetText(16, 0), U("予備1")); // the fourth case is named for the sales screen only
    // These are the decided columns of the first seven groups, 5 + 4 * k for k from 0 to 6. The
    // two left open, 33 and 37, belong to the points screen.
    for (int col : {5, 9, 13, 17, 21, 25, 29})
        EXPECT_TRUE(h().factor.Lock(col, 6)) << col;
    EXPECT_FALSE(h().factor.Lock(33, 6));
    EXPECT_FALSE(h().factor.Lock(37, 6));
    EXPECT_TRUE(s->tool("ID_公示地読込")->isEnabled());
    EXPECT_TRUE(s->tool("ID_基準地読込")->isEnabled());
    EXPECT_FALSE(s->tool("ID_ａ事例読込")->isEnabled());
    EXPECT_FALSE(s->SSCommand1[0]->isVisibleTo(s));
    EXPECT_FALSE(s->SSCommand1[1]->isVisibleTo(s));
    EXPECT_TRUE(s->tool("ID_公示地・基準地へ")->isChecked());
    s->Leave();

    // From the bulk display the decided differences can be edited, but the lot's columns 2 and 3
    // are locked and the reload and copy tools are disabled.
    s->Disp(&bulk, 0, true);
    EXPECT_TRUE(h().factor.Lock(2, 6));
    EXPECT_TRUE(h().factor.Lock(3, 6));
    EXPECT_FALSE(h().factor.Lock(5, 6));
    for (const char *id : {"ID_ａ事例読込", "ID_公示地読込", "ID_全事例一括比準格差複写", "ID_対象地読込"})
        EXPECT_FALSE(s->tool(id)->isEnabled()) << id;
    s->Leave();
}

// The bulk copy button shows whenever the comparison columns show: from the bulk display at once, from the screens
// without sales cases once a column toggle has run (their opening layout hides it); the tool stays disabled.
TEST_F(SI_HOSEITest, TheBulkCopyButtonShowsWithTheComparisonColumnsForEveryCaller) {
    // One form serves all callers in turn, so what one opening shows must not be carried over to
    // the next.
    auto *s = qobject_cast<SI_HOSEI *>(NewFormInstance("SI_HOSEI"));
    QWidget income, cost, points, bulk;
    income.setObjectName("SI_06");
    cost.setObjectName("SI_07");
    points.setObjectName("SI_08");
    bulk.setObjectName("SI_ALL");
    s->Disp(&bulk, 0, true);
    EXPECT_TRUE(s->SSCommand1[0]->isVisibleTo(s));
    EXPECT_FALSE(s->tool("ID_全事例一括比準格差複写")->isEnabled());
    s->Leave();
    for (QWidget *caller : {&income, &cost, &points}) {
        SCOPED_TRACE(caller->objectName().toStdString());
        s->Disp(caller, 0, true);
        EXPECT_FALSE(s->SSCommand1[0]->isVisibleTo(s));
        // toggle() flips the tick without running the command, so the command follows by hand.
        // Running it lays the columns out again, and that is what brings the button up.
        s->tool("ID_未入力列を非表示")->toggle();
        s->ToolCommand("ID_未入力列を非表示");
        EXPECT_TRUE(s->SSCommand1[0]->isVisibleTo(s));
        EXPECT_FALSE(s->tool("ID_全事例一括比準格差複写")->isEnabled());
        s->tool("ID_比準格差列を非表示")->setChecked(true);
        s->ToolCommand("ID_比準格差列を非表示");
        EXPECT_FALSE(s->SSCommand1[0]->isVisibleTo(s));
        s->tool("ID_比準格差列を非表示")->setChecked(false);
        s->ToolCommand("ID_比準格差列を非表示");
        EXPECT_TRUE(s->SSCommand1[0]->isVisibleTo(s));
        s->Leave();
    }
}

// From the bulk display the screen takes the lot shown there and its use district ImTxt02(4).
TEST_F(SI_HOSEITest, OpenedFromTheBulkDisplayTakesItsLotAndUseDistrict) {
    // Both settings are in place before the bulk display is created.
    gtSettings().SalesNoAreaList = 0;
    gtSettings().SummaryStyleNo = 6;
    auto *bulk = new SI_ALL;
    bulk->setAttribute(Qt::WA_DeleteOnClose);
    bulk->Disp(U("B"), 0, 0, 0, 0);
    ASSERT_EQ(bulk->approachScreen().screenKey.lotNo, U("B"));
    // The use district is typed in after the lot is shown and before the button is clicked, so the
    // correction screen has to take it from the control's present text.
    bulk->approachScreen().controls.setText(U("ImTxt02"), 4, U("普通住宅地区"));
    bulk->SSCommand1[7]->click();
    auto *s = qobject_cast<SI_HOSEI *>(FindLoadedForm("SI_HOSEI"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->caller(), bulk);
    EXPECT_EQ(s->screenLotKey().lotNo, U("B"));
    EXPECT_EQ(s->Label2[1]->text(), U("普通住宅地区"));
    s->Leave();
    bulk->close();
}

// A stored value is found by the case's two key numbers, here T and 4, and by its value number: 1
// goes to list column 16 and 2 to column 25. An edit of one recalculates the other, and leaving
// writes both back.
TEST_F(SI_HOSEITest, BalanceValuesComeInOnOpeningFollowEditsAndGoBackOnLeaving) {
    storeSettings({{135, 1}});
    Database db = Database::CreateDatabase(LotFilePath(U("SI_OPT_10.MDB")));
    db.Execute(U("CREATE TABLE 地域格差バランス検討 (管理番号１ TEXT, 管理番号２ REAL, 頁番号 INTEGER, 値番号 INTEGER, "
                 "値 REAL)"));
    db.Execute(U("INSERT INTO 地域格差バランス検討 VALUES ('T', 4, 1, 1, 98000), ('T', 4, 1, 2, 0.9)"));
    // The database is closed again before the screen opens and reads the file itself.
    db.Close();
    // The list row is filled before the form exists, because the opening looks up the stored
    // values by the keys in it.
    GridModel &sales = h().cases[CorrectionScreen::kSalesList];
    sales.SetText(1, 1, U("T"));
    sales.SetText(2, 1, U("4"));
    sales.SetText(3, 1, U("100000"));
    sales.SetText(8, 1, U("123456"));
    auto *s = qobject_cast<SI_HOSEI *>(NewFormInstance("SI_HOSEI"));
    QWidget caller;
    caller.setObjectName("SI_05");
    s->Disp(&caller, 0, true);
    EXPECT_EQ(sales.GetText(16, 1), "98000");
    EXPECT_EQ(sales.GetText(25, 1), "0.9");

    // The typed ratio is applied to the 123456 in column 8: 123456 * 0.85 = 104937.6, which is
    // rounded to 105000. The ratio is then worked out again from the rounded price, 105000 /
    // 123456 = 0.8505, so the cell does not keep the 0.85 as typed.
    sales.SetTextFromUser(25, 1, U("0.85"));
    EXPECT_EQ(sales.GetText(16, 1), "105000");
    EXPECT_EQ(sales.GetText(25, 1), "0.8505");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("ａ事例の確定率をクリアしますか？"));
        h().factor.ClickButtonFromUser(5, 1); // "クリア" of case ａ
        // The list has its own copy button for the case, and its question writes the case name
        // with a capital letter, unlike the question of the factor grid.
        boxes.answer(vbCancel, U("Ａ事例の比準率を確定率に代入しても良いですか？"));
        sales.ClickButtonFromUser(14, 1); // "<-複写" of the list
        EXPECT_TRUE(boxes.allAnswered());
    }
    s->Leave();
    // The values are read back from the file itself, so they prove that leaving stored the edited
    // pair and not the 98000 and 0.9 from the start.
    db = Database::OpenDatabase(LotFilePath(U("SI_OPT_10.MDB")));
    Recordset rs = db.OpenRecordset(U("SELECT 値 FROM 地域格差バランス検討 ORDER BY 値番号"));
    EXPECT_DOUBLE_EQ(rs.Value(0).toDouble(), 105000);
    rs.MoveNext();
    EXPECT_DOUBLE_EQ(rs.Value(0).toDouble(), 0.8505);
    rs.Close();
    db.Close();
}

// A window becomes active again after a message box as well as after a return from another form.
// Only the return may look the active row up again, as the lookup would replace a value typed by
// hand.
TEST_F(SI_HOSEITest, OnlyAReturnFromAnotherFormActivatesNotAClosedBox) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    // The first opening lays the form out before the page jump: the factor grid keeps its pane.
    const QList<int> panes = s->SSSplitter1->sizes();
    ASSERT_EQ(panes.size(), 2);
    EXPECT_GT(panes[0], 0);
    EXPECT_GT(panes[1], 0);

    // The event is sent by hand, so the test does not depend on how the platform passes the
    // activation on.
    auto windowActiveAgain = [&] {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(s, &e);
    };
    h().factor.SetText(30, 6, U("3.0")); // typed over the comparison column of the development case
    h().factor.SetActiveCell(30, 6);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("造成事例の比準率をクリアしますか？"));
        // The refused question opens and closes a box over the form, which is the case that must
        // not count as a return.
        s->ToolCommand("ID_比準率クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    windowActiveAgain(); // the box has closed, or the program comes back to the front
    EXPECT_EQ(h().factor.GetText(30, 6), U("3.0"));

    // Back from the comparison-table editor the active row is looked up again (no table: emptied).
    s->ToolCommand("ID_比準表表示");
    EXPECT_TRUE(m_opened.contains("SI_HJN_1"));
    EXPECT_EQ(h().factor.GetText(30, 6), QString());
    s->Leave();
}

// The name of the chosen table is stored in the lot's summary file. If that fails, the user must
// be told, and neither the label nor the grid may change.
TEST_F(SI_HOSEITest, ATableNameThatCannotBeStoredIsReportedAndTheGridStays) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    const QString before = s->Label2[0]->text();
    h().factor.SetText(5, 6, U("1.0")); // would be lost by reading the grid again
    const QString file = LotFilePath(U("SI_00.MDB"));
    // A good copy is kept, because the file is overwritten below and is needed again before the
    // screen is left.
    ASSERT_TRUE(QFile::copy(file, file + U(".good")));
    {
        QFile summary(file);
        ASSERT_TRUE(summary.open(QIODevice::WriteOnly | QIODevice::Truncate));
        summary.write("not a database file, only text that is long enough to be read as a header page......");
    }
    SetTableNameChooser([](const QString &, QString &chosen) {
        chosen = U("商業比準");
        return true;
    });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("このﾒｯｾｰｼﾞの内容を"));
        s->Command1_2->click();
        EXPECT_TRUE(boxes.allAnswered()); // the user is told
    }
    SetTableNameChooser({});
    EXPECT_EQ(s->Label2[0]->text(), before);
    EXPECT_EQ(h().factor.GetText(5, 6), U("1.0"));
    // The spoiled file has to be removed first, because QFile::rename does not overwrite an
    // existing one.
    QFile::remove(file);
    QFile::rename(file + U(".good"), file);
    s->Leave();
}

// The caller's grid is stored before the table changes and read again after: an approach file that cannot be
// read or opened is told, and the table, its name and the grid stay as they were.
TEST_F(SI_HOSEITest, AGridTheApproachFileCannotTakeIsToldAndKeepsTheTable) {
    // Two ways to fail are tried: the approach file is either not a database at all or is held
    // open by another connection.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held open elsewhere" : "no database");
        // Each round starts from a new approach file holding lot A, so nothing from the round
        // before can affect it.
        put("SI_07.MDB", CreateDb_SI_07, lot("A"), {});
        SI_07 *f = nullptr;
        SI_HOSEI *s = openFromCost(f);
        ASSERT_NE(s, nullptr);
        const QString before = s->Label2[0]->text();
        const QString file = LotFilePath(U("SI_07.MDB"));
        ASSERT_TRUE(QFile::copy(file, file + U(".good")));
        h().factor.SetText(29, 6, U("4.0")); // not stored yet
        // Declared outside the branch, so that the second connection stays open until after the
        // click.
        Database other;
        if (held) {
            other = Database::OpenDatabase(file);
        } else {
            QFile approach(file);
            ASSERT_TRUE(approach.open(QIODevice::WriteOnly | QIODevice::Truncate));
            approach.write("not a database");
        }
        SetTableNameChooser([](const QString &, QString &chosen) {
            chosen = U("商業比準");
            return true;
        });
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("ｴﾗｰ番号："));
            s->Command1_2->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        SetTableNameChooser({});
        EXPECT_EQ(s->Label2[0]->text(), before);
        EXPECT_EQ(h().factor.GetText(29, 6), U("4.0"));
        // No name may have been stored for the lot: either it has no summary row or the field is
        // empty. The row is checked first, so the field is read only if there is one.
        EXPECT_FALSE(hasRow("SI_00.MDB", lot("B")) && get("SI_00.MDB", lot("B"), U("採用比準表名")).toString() != "");
        if (held)
            other.Close();
        // The connection is closed before this point, since the file is about to be removed and
        // replaced. Leaving comes after that, when the approach file is a database again.
        QFile::remove(file);
        QFile::rename(file + U(".good"), file);
        s->Leave();
        // Takes any message box that closing might bring up, so that the round cannot stop at one.
        MsgBoxResponder boxes;
        f->close();
        QCoreApplication::processEvents();
    }
}

// Changing the table rebuilds the grid, which could drop the locks set by auto copy. They must be
// set again from the methods of the new table.
TEST_F(SI_HOSEITest, ANewComparisonTableKeepsTheDecidedCellsLockedUnderAutoCopy) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    // The new table's item set: row 4 is compared by a matrix.
    const QString items = WorkFolderPath() + U("SI_YOU_4.MDB");
    CreateDb_SI_YOU_4(items);
    {
        Database db = Database::OpenDatabase(items);
        // The item rows are looked up by use district, so they are stored under the district that
        // the screen shows.
        const QString youto = s->Label2[1]->text();
        db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES (?, '商業比準', 0, '83')"),
                   {youto});
        // Only row 4 gets a method. Row 6 has no entry in the new table, which makes it the
        // counterexample at the end.
        db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 比準方法, 項目名) "
                     "VALUES (?, '商業比準', 4, '方位', 'ﾏﾄﾘｸｽ', '方位')"),
                   {youto});
        db.Close();
    }
    // Auto copy is switched on before the table changes, so the locks checked below must come from
    // the rebuild and not from the click.
    s->Check1->click();
    ASSERT_TRUE(s->Check1->isChecked());
    SetTableNameChooser([](const QString &, QString &chosen) {
        chosen = U("商業比準");
        return true;
    });
    s->Command1_2->click();
    SetTableNameChooser({});
    EXPECT_TRUE(h().factor.Lock(29, 4)); // the development case's decided cell of the compared row
    EXPECT_EQ(h().factor.ForeColor(29, 4), 0xFF0000);
    EXPECT_FALSE(h().factor.Lock(29, 6)); // no method: typed by hand
    s->Leave();
}

// First the chooser is cancelled, which must store nothing. Then a name is chosen, and the grid
// goes through the caller's record and back.
TEST_F(SI_HOSEITest, ChangingTheComparisonTableStoresItForTheLotAndRebuildsTheGrid) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    QString asked;
    SetTableNameChooser([&](const QString &current, QString &chosen) {
        asked = current;
        return false;
    });
    s->Command1_2->click();
    // After the cancel the lot has either no summary row or an empty table name there.
    EXPECT_FALSE(hasRow("SI_00.MDB", lot("B")) && get("SI_00.MDB", lot("B"), U("採用比準表名")).toString() != "");
    SetTableNameChooser([](const QString &, QString &chosen) {
        chosen = U("商業比準");
        return true;
    });
    h().factor.SetText(29, 6, U("4.0")); // the caller's case: saved into its record first
    h().factor.SetText(5, 6, U("1.0"));  // another approach's case, not saved by this caller
    s->Command1_2->click();
    SetTableNameChooser({});
    EXPECT_EQ(get("SI_00.MDB", lot("B"), U("採用比準表名")).toString(), U("商業比準"));
    EXPECT_EQ(s->Label2[0]->text(), U("商業比準"));
    // The 4.0 went into the record as a number and comes back as 4. The 1.0 of case ａ was not
    // saved by the cost screen, so reading the grid again empties it.
    EXPECT_EQ(h().factor.GetText(29, 6), U("4")); // the grid is read again from the records
    EXPECT_EQ(h().factor.GetText(5, 6), "");
    s->Leave();
}

// A case's decided, comparison and parent/child differences take a number only: letters are refused as typed.
TEST_F(SI_HOSEITest, TheDifferenceCellsRefuseLetters) {
    SI_07 *f = nullptr;
    SI_HOSEI *s = openFromCost(f);
    ASSERT_NE(s, nullptr);
    // Columns 29, 30 and 31 are the decided, comparison and parent/child cells of the development
    // case. What was valid before the letter stays: -5x leaves -5, while abc leaves nothing.
    const struct {
        int col;
        const char *typed, *kept;
    } cases[] = {{29, "abc", ""}, {29, "-5x", "-5"}, {30, "1a", "1"}, {31, "2b", "2"}};
    for (const auto &c : cases) {
        // The text is entered through the grid widget, because SetText on the model would not go
        // through the typing that has to refuse the letters.
        test::EnterIntoCell(s->vaSpread2, c.col, 5, U(c.typed));
        EXPECT_EQ(h().factor.GetText(c.col, 5), U(c.kept)) << c.typed;
    }
    s->ToolCommand("ID_戻る");
    f->close();
    flushDeletes();
}

} // namespace
} // namespace doza
