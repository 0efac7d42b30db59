/*
 * Drives the case selection dialog offscreen, from the call of Disp to its return. Disp brings up
 * the extraction-condition screen as well as the dialog and comes back once the dialog is hidden,
 * so each test first queues a whenShown handler for both and does its clicking inside them. The
 * outcome is then read from the slots and the result grid in the dialog's state, from the global
 * accepted flag and from the ini file. Hiding does not destroy the dialog, which lets a test open
 * the same object twice.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "shell/ScreenSwitcher.h"
#include "shell/AppContext.h"
#include "cases/select/SelectFixture.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "common/IniFiles.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WhenShown.h"
#include "support/ListCover.h"

using namespace doza;
using namespace doza::test;

namespace {


// QLineEdit sends textEdited for a user's typing but not for setText, so the signal is emitted by
// hand to reach the handlers that react to typing.
void type(QLineEdit *e, const QString &text) {
    e->setText(text);
    Q_EMIT e->textEdited(text);
}

class KAN_JireiSelectTest : public SelectFixture {
protected:
    // The base set-up comes first, because the cases are written into the work folder it prepares.
    void SetUp() override {
        SelectFixture::SetUp();
        makeThreeTransactionCases();
    }
    // The caller's part before Disp: the row display and the slots.
    void prepare(KAN_JireiSelect &dlg) {
        dlg.state().fillRow = TinyFiller;
        dlg.state().result.SetMaxCols(62);
    }
    // Finds a case by its two-part key, so the checks do not depend on the sort order; the result
    // is 0 when the case is not listed.
    static int rowOf(KAN_JireiSelect &dlg, const char *k1, double k2) {
        return FindRowByKey(dlg.state().result, U(k1), k2);
    }
};

TEST_F(KAN_JireiSelectTest, SalesComparisonRoadThroughTheDialog) {
    KAN_JireiSelect dlg;
    prepare(dlg);
    CaseSlot &a = dlg.state().slots[0];
    // The slot gets just its key before the opening; the dialog has to find the case number J1 for
    // it and put the mark ａ on its row.
    a.kanri1 = U("A");
    a.kanri2 = 1;
    // Handlers are queued before Disp, since the call does not return until the dialog is done.
    // This one answers with CmdAll, which applies no conditions, so all three cases are listed.
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *search) {
        EXPECT_EQ(search->windowTitle(), U("抽出条件設定"));
        EXPECT_EQ(search->SpdIndex(), 0);
        EXPECT_EQ(search->vaSpread2(0).GetText(1, 0), U("取引(宅地)"));
        EXPECT_EQ(search->vaSpread2(0).GetText(1, 53), U("奥行"));
        EXPECT_EQ(search->vaSpread2(0).GetText(6, 15), U("を含む"));
        search->CmdAll->click();
    });
    whenShown<KAN_JireiSelect>([&](KAN_JireiSelect *d) {
        EXPECT_EQ(d->windowTitle(), U("取引事例宅地（宅地・見込地）データ一覧"));
        EXPECT_EQ(d->JireiCount->text(), U("[表示件数: 3]"));
        EXPECT_EQ(d->ImText2[0]->text(), U("J1")); // looked up at the opening
        EXPECT_EQ(d->state().result.GetText(1, rowOf(*d, "A", 1)), U("ａ"));
        EXPECT_EQ(d->Combo1->currentText(), U("管理番号（整理番号）順"));
        EXPECT_FALSE(d->MapButton->isEnabled());

        // B-1 into ｂ by the popup menu, then the same case typed into 予備1: refused.
        d->state().result.SetActiveCell(3, rowOf(*d, "B", 1));
        EXPECT_TRUE(d->PopupOffered());
        // Menu indexes are not slot indexes: entry 3 fills slot 1 here, entry 5 fills slot 2 in
        // the rental test, and entry 7 carries the name of slot 5.
        d->Menu01_01[3]->trigger();
        EXPECT_EQ(d->ImText1[1]->text(), U("B"));
        EXPECT_EQ(d->ImText4[1]->text(), U("二丁目"));
        // Both parts of the key are typed, because the comparison that refuses a duplicate works
        // on the pair B and 1.
        type(d->ImText1[5], U("B"));
        type(d->ImNumber1[5], U("1"));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("【b】事例と【予備1】事例が同一の管理番号です。"));
        // Button 6 accepts the selection. With the same case in slots 1 and 5 it shows the
        // message, leaves the dialog open and the flag at 0.
        d->CSCmdBtn1[6]->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(caseSelect().giJireiSelectAccepted, 0);
        // Emptying slot 5 removes the duplicate, so the second press of the same button goes
        // through.
        d->cmdClear[5]->click();
        EXPECT_EQ(d->ImText1[5]->text(), QString());
        d->CSCmdBtn1[6]->click();
    });
    dlg.Disp(nullptr, U("取引宅地"), 0, 0);
    EXPECT_EQ(caseSelect().giJireiSelectAccepted, 1);
    EXPECT_FALSE(dlg.isVisible());
    // The slots are read after the return, which works because the dialog is hidden but still
    // alive.
    EXPECT_EQ(dlg.state().slots[1].kanri1, U("B"));
    EXPECT_EQ(dlg.state().slots[1].caseNo, U("K1"));
    EXPECT_EQ(dlg.state().slots[1].caseNo2, 3);
    EXPECT_TRUE(dlg.state().slots[5].IsEmpty());
    // Hiding saved the options of the kind.
    EXPECT_EQ(ReadIni(U("取引宅地"), U("SelectSortKey")), U("管理番号（整理番号）順"));
}

TEST_F(KAN_JireiSelectTest, SecondOpeningKeepsTheListWhenTheConditionScreenIsClosed) {
    KAN_JireiSelect dlg;
    prepare(dlg);
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->CmdAll->click(); });
    whenShown<KAN_JireiSelect>([](KAN_JireiSelect *d) {
        // Marks shown by the option, the list by management number.
        d->Check1[kShowMarks]->setChecked(true);
        EXPECT_FALSE(d->state().result.ColHidden(1));
        // Filters by the first key part: of the three cases A-1, A-2 and B-1, button 0 leaves the
        // two of A.
        type(d->ImText3, U("A"));
        d->CSCmdBtn1[0]->click();
        EXPECT_EQ(d->JireiCount->text(), U("[表示件数: 2]"));
        d->close(); // the title bar: hidden, not accepted
    });
    // Set to 1 beforehand, so the 0 checked after the call shows that an earlier acceptance does
    // not linger when the dialog is closed by its title bar.
    caseSelect().giJireiSelectAccepted = 1;
    dlg.Disp(nullptr, U("取引宅地"), 0, 0);
    EXPECT_EQ(caseSelect().giJireiSelectAccepted, 0);
    EXPECT_FALSE(dlg.isVisible());

    // Closing the condition screen with CmdClose means no new extraction: the two rows filtered in
    // the first opening and the ticked option must still be there.
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->CmdClose->click(); });
    whenShown<KAN_JireiSelect>([](KAN_JireiSelect *d) {
        EXPECT_EQ(d->state().result.MaxRows(), 2);
        EXPECT_TRUE(d->Check1[kShowMarks]->isChecked());
        // Button 5 leaves the dialog without accepting.
        d->CSCmdBtn1[5]->click();
    });
    dlg.Disp(nullptr, U("取引宅地"), 0, 0);
    EXPECT_EQ(caseSelect().giJireiSelectAccepted, 0);
}

TEST_F(KAN_JireiSelectTest, RentalOffersThreeSlotsAndPicksManagementNumbers) {
    makeRentalDb();
    // R occurs twice and Q once, so the pick list must show two lines for three cases. R-1 alone
    // has a case number, which tells it from R-2 when the slot is checked.
    addCase(U("R"), 1, {{"事例番号", U("S1")}}, {{1, 2, 13}});
    addCase(U("R"), 2, {}, {{1, 2, 13}});
    addCase(U("Q"), 1, {}, {{1, 2, 13}});
    closeDb();
    KAN_JireiSelect dlg;
    prepare(dlg);
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) {
        EXPECT_EQ(s->SpdIndex(), 4);
        EXPECT_EQ(s->vaSpread2(4).GetText(4, 10), U("階～"));
        // On a first opening there is no earlier list to keep, so closing the conditions leaves
        // the dialog empty and the popup menu is not offered.
        s->CmdClose->click();
    });
    whenShown<KAN_JireiSelect>([](KAN_JireiSelect *d) {
        EXPECT_EQ(d->windowTitle(), U("収益事例マスタ（賃貸）データ一覧"));
        EXPECT_EQ(d->Combo1->count(), 24);
        EXPECT_FALSE(d->ImText1[5]->isVisible());
        EXPECT_FALSE(d->ImText1[6]->isVisible());
        EXPECT_FALSE(d->ImText4[0]->isVisible());
        EXPECT_TRUE(d->ImText1[2]->isVisible());
        EXPECT_FALSE(d->Menu01_01[7]->isVisible());
        EXPECT_FALSE(d->PopupOffered()); // nothing listed yet

        // The pick list under the box: one line per 管理１; a click takes the line.
        QFocusEvent focusIn(QEvent::FocusIn);
        // The pick list opens when the box receives the focus; sending the event directly avoids
        // depending on window activation offscreen.
        QApplication::sendEvent(d->ImText3, &focusIn);
        ASSERT_TRUE(d->List1->isVisible());
        test::ExpectOwnListClearOf(d->List1, d->ImText3);
        ASSERT_EQ(d->List1->count(), 2);
        EXPECT_EQ(d->List1->item(0)->text(), U("Q"));
        // Stands for a mouse click on the second line, R, as the lines are sorted with Q first.
        Q_EMIT d->List1->itemClicked(d->List1->item(1));
        EXPECT_EQ(d->ImText3->text(), U("R"));
        EXPECT_FALSE(d->List1->isVisible());
        d->CSCmdBtn1[0]->click();
        EXPECT_EQ(d->JireiCount->text(), U("[表示件数: 2]"));
        // After filtering by R the first row is R-1, so the slot must end up with number 1 and
        // case number S1.
        d->state().result.SetActiveCell(3, 1);
        d->Menu01_01[5]->trigger();
        EXPECT_EQ(d->ImText1[2]->text(), U("R"));
        d->CSCmdBtn1[6]->click();
    });
    dlg.Disp(nullptr, U("賃貸"), 0, 0);
    EXPECT_EQ(caseSelect().giJireiSelectAccepted, 1);
    EXPECT_EQ(dlg.state().slots[2].kanri2, 1);
    EXPECT_EQ(dlg.state().slots[2].caseNo, U("S1"));
}

TEST_F(KAN_JireiSelectTest, MapButtonNarrowsTheListToTheTargetLotsStation) {
    // Both A cases move to the station 日吉 while B-1 keeps its own, which makes the station filter
    // reduce three rows to two.
    WithOpenDatabase(work(U("SI_T01.MDB")),
                     [](Database &d) { d.Execute(U("UPDATE 取引宅地１ SET 最寄り駅 = '日吉' WHERE 管理１ = 'A'")); });
    makeRegister({"L"});
    // The lot's station is written with its line and the suffix 駅, the cases' without them; the
    // two spellings must still match.
    WithOpenDatabase(work(RegisterDbFileName(12)),
                     [](Database &d) { d.Execute(U("UPDATE 主テーブル SET 最寄駅 = '東横線 日吉駅'")); });
    // The target lot reaches the dialog through the global screen keys, not as an argument of
    // Disp.
    ScreenKeys(QStringLiteral("SI_05")).insert(QStringLiteral("標準宅地番号"), U("L"));
    // Replaces the check for available screens by one that knows FrmMapDisp alone. The former
    // check is kept, because it must be put back at the end.
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &s) { return s == QStringLiteral("FrmMapDisp"); });
    // For this kind the map button needs the switch as well as the map screen; the rental test
    // below leaves the switch alone.
    appContext().gszMapSwitch = QStringLiteral("On");

    KAN_JireiSelect dlg;
    prepare(dlg);
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->CmdAll->click(); });
    whenShown<KAN_JireiSelect>([](KAN_JireiSelect *d) {
        EXPECT_TRUE(d->MapButton->isEnabled());
        EXPECT_FALSE(d->SSCommand2->isEnabled()); // no map settings screen in this build
        // Both map options ticked: the list stays.
        d->Check1[kMapSelectedOnly]->setChecked(true);
        d->Check1[kMapSameStation]->setChecked(true);
        d->MapButton->click();
        EXPECT_EQ(d->JireiCount->text(), U("[表示件数: 3]"));
        // Only the station option: the cases at the target lot's station, marked again.
        d->state().slots[0].kanri1 = U("A");
        d->state().slots[0].kanri2 = 2;
        d->Check1[kMapSelectedOnly]->setChecked(false);
        d->MapButton->click();
        EXPECT_EQ(d->JireiCount->text(), U("[表示件数: 2]"));
        EXPECT_EQ(FindRowByKey(d->state().result, U("B"), 1), 0);
        EXPECT_EQ(d->state().result.GetText(1, FindRowByKey(d->state().result, U("A"), 2)), U("ａ"));
        d->CSCmdBtn1[5]->click();
    });
    dlg.Disp(nullptr, U("取引宅地"), 0, 0);
    // The screen check, the map switch and the screen keys outlive the dialog; left as they are,
    // they would change what later tests see.
    SetScreenCheck(oldCheck);
    appContext().gszMapSwitch.clear();
    ResetScreenKeys();
}

TEST_F(KAN_JireiSelectTest, RentalMapButtonNeedsOnlyTheMapScreens) {
    makeRentalDb();
    closeDb();
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &s) { return s == QStringLiteral("FrmMapDisp"); });
    for (const bool mapScreens : {true, false}) {
        // An empty check in the second pass means that no map screen is available, and the button
        // must be visible but disabled.
        if (!mapScreens)
            SetScreenCheck({});
        KAN_JireiSelect dlg;
        prepare(dlg);
        whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->CmdClose->click(); });
        whenShown<KAN_JireiSelect>([mapScreens](KAN_JireiSelect *d) {
            EXPECT_TRUE(d->MapButton->isVisible());
            EXPECT_EQ(d->MapButton->isEnabled(), mapScreens); // the map functions' switch is off
            EXPECT_FALSE(d->SSCommand2->isVisible());
            d->CSCmdBtn1[5]->click();
        });
        dlg.Disp(nullptr, U("賃貸"), 0, 0);
    }
    SetScreenCheck(oldCheck);
}

TEST_F(KAN_JireiSelectTest, FourCaseSettingRenamesTheFourthSlotAtEachOpening) {
    // One dialog serves both passes. The second pass, with the setting off, shows that the names
    // are set at each opening and go back from ｄ to 予備1 instead of sticking.
    KAN_JireiSelect dlg;
    prepare(dlg);
    for (const bool four : {true, false}) {
        gtSettings().SalesFourCases = four;
        whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->CmdClose->click(); });
        whenShown<KAN_JireiSelect>([four](KAN_JireiSelect *d) {
            // Slot 5 holds either the fourth case or the first reserve, so its two labels and its
            // menu entry have to change together; 予備2 keeps its name.
            EXPECT_EQ(d->kanriLabel[5]->text(), four ? U("ｄ 管理番号") : U("予備1管理番号"));
            EXPECT_EQ(d->caseLabel[5]->text(), four ? U("ｄ 事例番号") : U("予備1事例番号"));
            EXPECT_EQ(d->Menu01_01[7]->text(), four ? U("ｄ 事例") : U("予備1"));
            EXPECT_EQ(d->Menu01_01[9]->text(), U("予備2"));
            EXPECT_TRUE(d->ImText4[5]->isVisible());
            d->CSCmdBtn1[5]->click();
        });
        dlg.Disp(nullptr, U("取引宅地"), 0, 0);
    }
}

} // namespace
