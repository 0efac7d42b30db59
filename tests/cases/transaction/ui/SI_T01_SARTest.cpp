/*
 * Drives the price allocation dialog as a user would, first on its own over a hand-filled
 * CardBuffer and last from the button of an open transaction card. Values pass from the card into
 * an AllocationSheet, edits change that sheet at once, and the card is written only after the
 * confirming box is answered OK. Disp blocks while the dialog is open, so box answers and user
 * actions are queued before it is called, and the queued actions must end by closing the dialog.
 * The sheet lives outside the dialog and keeps its entries between showings.
 */
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/transaction/ui/SI_T01_SAR.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "storage/FolderSettings.h"
#include "storage/TransactionCaseDb.h"
#include "support/GridTyping.h"
#include "support/WidgetKeys.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"
#include "support/WhenShown.h"

using namespace doza;

namespace si_t01_sar_test {

class SI_T01_SARTest : public test::TestEnv {
protected:
    CardBuffer card;
    void SetUp() override {
        TestEnv::SetUp();
        card.setNumber("SSOption_T01_1", 0, 1);
        card.setNumber("ImN_T01_1", 8, 200);
        card.setNumber("ImN_T01_1", 21, 100);
        // The amounts agree with each other: 200 at 100,000 each gives 20,000,000, and with the
        // 11,000,000 below the total is 31,000,000.
        card.setNumber("ImN_T01_1", 11, 20000000);
        card.setNumber("ImN_T01_1", 12, 100000);
        card.setNumber("ImN_T01_1", 14, 11000000);
        card.setNumber("ImN_T01_1", 17, 31000000);
    }
    void TearDown() override {
        UnloadAllForms();
        // Events left over from unloading run here, before the factories, keys and sessions they
        // might use are reset.
        QCoreApplication::processEvents();
        ResetFormFactories();
        ResetScreenKeys();
        ResetCardSessions();
        TestEnv::TearDown();
    }
};

// Runs fn once the modal loop has started.
void whenShown(std::function<void()> fn) {
    // A zero timer fires only when an event loop runs, so this is called before Disp. The
    // callbacks may capture a test's locals by reference because Disp returns while those are
    // still alive.
    QTimer::singleShot(0, std::move(fn));
}

// Tab in the remarks box goes on to the next input and types no tab character.
TEST_F(SI_T01_SARTest, TabInTheRemarksMovesOn) {
    // Declared before the dialog that works on it, so that it is destroyed after it.
    AllocationSheet sheet;
    SI_T01_SAR dlg(sheet);
    dlg.show();
    // Without an active window there is no focus widget, and the focus check at the end would pass
    // without proving anything.
    QApplication::setActiveWindow(&dlg);
    dlg.ImText1_2->setFocus();
    dlg.ImText1_2->setPlainText(U("建付地価格＝"));
    dlg.ImText1_2->moveCursor(QTextCursor::End);
    // The event carries the tab character as its text, as a real key press does; otherwise the box
    // would have nothing to insert and the text check would prove little.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(dlg.ImText1_2, &tab);
    EXPECT_EQ(dlg.ImText1_2->toPlainText(), U("建付地価格＝"));
    EXPECT_NE(QApplication::focusWidget(), dlg.ImText1_2);
    dlg.hide();
}

// Numbers are typed into the sheet: the grid's cell editors take keys with the input method off.
TEST_F(SI_T01_SARTest, TheGridTakesKeysWithTheInputMethodOff) {
    AllocationSheet sheet;
    SI_T01_SAR dlg(sheet);
    whenShown([&] {
        QApplication::setActiveWindow(&dlg);
        EXPECT_TRUE(test::CellEditorTakesKeysWithoutInputMethod(dlg.vaSpread1, 3, 12));
        dlg.CSCmdBtn1[1]->setFocus();
        // Button 1 leaves the dialog without a question, which lets Disp return.
        dlg.CSCmdBtn1[1]->click();
    });
    dlg.Disp(false, card);
}

TEST_F(SI_T01_SARTest, TheUserSplitsThePriceAndPutsItIntoTheCard) {
    AllocationSheet sheet;
    SI_T01_SAR dlg(sheet);
    MsgBoxResponder r;
    r.answer(vbOK, U("現在の事例から総額と単価を取得します。"));
    // Answers are used in the order queued: the first box comes from the load button in the grid,
    // the second from button 0 at the end.
    r.answer(vbOK, U("事例カードへ代入します。\r\nよろしいですか？"));
    whenShown([&] {
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.windowTitle(), U("配分法【第二式】"));
        EXPECT_TRUE(sheet.activated());
        EXPECT_EQ(sheet.Num(2), 200);
        GridModel &g = sheet.grid();
        g.ClickButtonFromUser(1, 3); // 事例から金額読込
        EXPECT_EQ(sheet.Num(9), 31000000);
        // 1,000,000 is the 10% tax contained in the card's 11,000,000: 11,000,000 / 1.1 =
        // 10,000,000.
        EXPECT_EQ(sheet.Num(6), 1000000);
        // The building's data, typed into the grid.
        g.SetActiveCell(3, 12);
        g.SetTextFromUser(3, 12, U("150000"));
        // 150,000 times the 100 set on the card is 15,000,000.
        EXPECT_EQ(sheet.Num(13), 15000000);
        for (auto [row, value] : {std::pair{15, "10"}, {22, "40"}, {25, "100"}, {43, "20"}})
            g.SetTextFromUser(3, row, U(value));
        EXPECT_EQ(sheet.Num(33), 100); // no elapsed years
        // The second formula's rate was shown first without a total rate: it waits for an entry by hand.
        EXPECT_EQ(sheet.Choice(44), U("手入力"));
        g.SetTextFromUser(2, 44, U("建物現価率と同じ"));
        EXPECT_EQ(sheet.Num(44), 100);
        // The building's value at the 100% rate: 15,000,000 x 100 / 100.
        EXPECT_EQ(sheet.Num(34), 15000000);
        // Enter after row 12 goes to row 13.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The entries in the other rows went through the model and left the active cell in row 12,
        // so Enter starts from there.
        QCoreApplication::sendEvent(dlg.vaSpread1, &enter);
        EXPECT_EQ(g.ActiveRow(), 13);
        dlg.Option1[2]->click();
        EXPECT_EQ(sheet.remarksOption(), 2);
        dlg.Combo2[0]->setCurrentIndex(1);
        EXPECT_EQ(sheet.presentDigits(), U("小数点1桁"));
        dlg.ImText1_2->setPlainText(U("建付地価格＝"));
        dlg.CSCmdBtn1[0]->click();
    });
    // Passing true opens the second formula and false the first, as the window titles show.
    dlg.Disp(true, card);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(r.allAnswered());
    // 31,000,000 - 1,500,000 tax = 29,500,000 over 1.2 less the building.
    EXPECT_EQ(sheet.Num(45), 9583333);
    EXPECT_EQ(card.number("ImN_T01_1", 11), 9583333);
    // The new land price over the card's 200: 9,583,333 / 200 = 47,916.67, rounded to 47,917.
    EXPECT_EQ(card.number("ImN_T01_1", 12), 47917);
    EXPECT_EQ(card.number("ImN_T01_1", 14), 15000000);
    // The total is now the amount without tax, so it exceeds land plus building, 24,583,333, by
    // the 20% entered in row 43, about 4,916,667.
    EXPECT_EQ(card.number("ImN_T01_1", 17), 29500000);
    EXPECT_EQ(card.text("ImT_T01_1", 15), U("建付地価格＝"));
    EXPECT_EQ(card.text("ImT_T01_1", 37), U("適用"));
}

// A remark edited by hand keeps the line ends of the card's texts (CR LF) when it goes into the card.
TEST_F(SI_T01_SARTest, AHandEditedRemarkReachesTheCardWithItsLineBreaks) {
    AllocationSheet sheet;
    SI_T01_SAR dlg(sheet);
    MsgBoxResponder r;
    r.answer(vbOK, U("事例カードへ代入します。"));
    whenShown([&] {
        dlg.ImText1_2->setFocus();
        dlg.ImText1_2->setPlainText(U("建付地価格＝１円"));
        // setPlainText leaves the cursor at the start, where Enter would put the break before the
        // text.
        dlg.ImText1_2->moveCursor(QTextCursor::End);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(dlg.ImText1_2, &enter);
        dlg.ImText1_2->insertPlainText(U("注記"));
        // The edit box separates lines with LF alone; the sheet already holds CR LF here, before
        // anything is put into the card.
        EXPECT_EQ(sheet.remarks(), U("建付地価格＝１円\r\n注記"));
        dlg.CSCmdBtn1[0]->click();
    });
    dlg.Disp(false, card);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(card.text("ImT_T01_1", 15), U("建付地価格＝１円\r\n注記"));
}

TEST_F(SI_T01_SARTest, CancelAndTheCloseBoxLeaveTheCardAlone) {
    AllocationSheet sheet;
    SI_T01_SAR dlg(sheet);
    MsgBoxResponder r;
    r.answer(vbCancel, U("事例カードへ代入します。"));
    r.answer(vbOK, U("クリアします。"));
    whenShown([&] {
        EXPECT_EQ(dlg.windowTitle(), U("配分法【第一式】"));
        sheet.grid().SetTextFromUser(3, 5, U("1100"));
        dlg.CSCmdBtn1[0]->click(); // cancelled: the sheet stays open
        EXPECT_TRUE(dlg.isVisible());
        dlg.cmdClear->click();
        EXPECT_EQ(sheet.grid().GetText(3, 5), QString());
        EXPECT_EQ(sheet.Num(35), 100); // the card's values again
        sheet.grid().SetTextFromUser(3, 5, U("2200"));
        dlg.close();
    });
    dlg.Disp(false, card);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(r.allAnswered());
    // The building price is still the one from SetUp, although the sheet was edited, cleared and
    // edited again.
    EXPECT_EQ(card.number("ImN_T01_1", 14), 11000000);
    EXPECT_EQ(sheet.Num(5), 2200); // kept for the next showing and the card's save

    // A second showing of the same dialog: neither opening it nor leaving by button 1 resets the
    // 2200 typed before.
    whenShown([&] { dlg.CSCmdBtn1[1]->click(); });
    dlg.Disp(false, card);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(sheet.Num(5), 2200);
}

// From the card's button, the results land in the card as typed values: the taxes that follow the building,
// the others and the total are recomputed and shown.
TEST_F(SI_T01_SARTest, TheCardsButtonRecomputesTheTaxesOfThePricesPutIn) {
    ResetSettings();
    ResetCardSessions();
    ResetMenuContext();
    RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    folders().gszDataPath = path("Data");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(WorkFolderPath());
    folders().gszCaseMasterPath = path("MASTER");
    QDir().mkpath(path("MASTER"));
    const QString dbPath = JireiDB_Path("T01.MDB");
    {
        // The inner scope ends the Database before SaveCaseCard opens the same file, since a save
        // fails while another Database holds it.
        Database db;
        Create_TorihikiDB("SI_T01", dbPath, db);
    }
    const CaseKey key{U("Ａ"), 1};
    CardBuffer shown;
    ClearTransactionCard(shown);
    shown.setNumber("SSOption_T01_1", 0, 1);
    shown.setNumber("ImN_T01_1", 8, 200);
    shown.setNumber("ImN_T01_1", 21, 100);
    shown.setNumber("ImN_T01_1", 57, 10); // 適用消費税率
    shown.setNumber("ImN_T01_1", 11, 20000000);
    // The stored taxes fit a 10% rate: 11,000,000 + 1,100,000 = 12,100,000 here, and 31,000,000 +
    // 3,100,000 = 34,100,000 for the total.
    shown.setNumber("ImN_T01_1", 14, 11000000);
    shown.setNumber("ImN_T01_1", 52, 1100000);
    shown.setNumber("ImN_T01_1", 53, 12100000);
    shown.setNumber("ImN_T01_1", 17, 31000000);
    shown.setNumber("ImN_T01_1", 50, 3100000);
    shown.setNumber("ImN_T01_1", 51, 34100000);
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, shown), CaseSaveResult::Saved);
    // The screen's keys name the stored case, so Disp opens the card on it.
    ScreenKeys(QStringLiteral("SI_T01")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
    auto *form = new SI_T01;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Disp({QString()});
    // Shows that the case was loaded with its old tax, so that the 1,500,000 checked later can
    // only come from the recomputation.
    ASSERT_EQ(form->card().number("ImN_T01_1", 52), 1100000);

    MsgBoxResponder r;
    r.answer(vbOK, U("現在の事例から総額と単価を取得します。"));
    r.answer(vbOK, U("事例カードへ代入します。\r\nよろしいですか？"));
    // The card creates this dialog itself, so the callback receives it by type and reaches the
    // sheet through it.
    test::whenShown<SI_T01_SAR>([&](SI_T01_SAR *dlg) {
        GridModel &g = dlg->sheet().grid();
        g.ClickButtonFromUser(1, 3); // 事例から金額読込
        g.SetTextFromUser(3, 12, U("150000"));
        for (auto [row, value] : {std::pair{15, "10"}, {22, "40"}, {25, "100"}, {43, "20"}})
            g.SetTextFromUser(3, row, U(value));
        g.SetTextFromUser(2, 44, U("建物現価率と同じ"));
        ASSERT_EQ(dlg->sheet().Num(34), 15000000);
        ASSERT_EQ(dlg->sheet().Num(39), 29500000);
        dlg->CSCmdBtn1[0]->click();
    });
    // The click returns only after the callback has closed the dialog, so the card can be checked
    // right after it.
    form->findChild<QPushButton *>(QStringLiteral("CSCmd_T01_1_10"))->click();
    EXPECT_TRUE(r.allAnswered());
    const CardBuffer &c = form->card();
    EXPECT_EQ(c.number("ImN_T01_1", 14), 15000000);
    EXPECT_EQ(c.number("ImN_T01_1", 52), 1500000);
    EXPECT_EQ(c.number("ImN_T01_1", 53), 16500000);
    // The building with tax over the card's 100: 16,500,000 / 100 = 165,000.
    EXPECT_EQ(c.number("ImN_T01_1", 54), 165000);
    EXPECT_EQ(c.number("ImN_T01_1", 17), 29500000);
    EXPECT_EQ(c.number("ImN_T01_1", 50), 2950000);
    // 29,500,000 plus its 10% tax of 2,950,000.
    EXPECT_EQ(c.number("ImN_T01_1", 51), 32450000);
    // The input on the screen must follow too, not only the buffer behind it.
    EXPECT_EQ(form->input("ImN_T01_1", 53)->text(), QStringLiteral("16500000"));
    // Closing deletes the form, and the card reference taken above goes with it, so this comes
    // last.
    form->close();
}

} // namespace si_t01_sar_test
