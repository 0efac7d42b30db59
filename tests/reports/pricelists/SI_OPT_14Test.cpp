/*
 * Drives the quick table's screen as a user would, through its buttons, combo boxes, tools and
 * dialogs, and checks the table, the status line and what is stored in the ini files. SetUp
 * registers the form, puts callbacks in place of opening other screens and returning to the menu,
 * and writes the lots; openScreen then creates a form and calls Disp, which fills and sorts the
 * table. Choices made on the screen are written when it closes and read when the next one opens,
 * so several tests close and reopen it. TearDown takes the callbacks out before it unloads the
 * forms.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/SortKeys.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotListFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/pricelists/QuickTable.h"
#include "reports/pricelists/QuickTableSort.h"
#include "reports/pricelists/ui/SI_OPT_14.h"
#include "shell/ScreenSwitcher.h"
#include "support/LayoutCheck.h"

namespace doza {
namespace si_opt_14_test {

using namespace quick_table;

class SI_OPT_14Test : public test::LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        // NewFormInstance finds the form by its name, so the form has to be registered before a
        // test opens the screen.
        RegisterSI_OPT_14();
        // Records the request and reports success, so a test can inspect what would have been
        // opened without that screen existing.
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            requests.push_back(r);
            return true;
        });
        ReturnToMenu(SI_OPT_14::kFormName) = [this] { ++menuShown; };
        putSortableLots();
    }
    void TearDown() override {
        // The callbacks set in SetUp capture this, so they must be gone before the fixture is
        // destroyed; otherwise a later call would reach a dead object.
        SetScreenOpener({});
        SetScreenCheck({});
        ReturnToMenu(SI_OPT_14::kFormName) = {};
        UnloadAllForms();
        ResetFormFactories();
        QCoreApplication::processEvents();
        LotListFixture::TearDown();
    }
    // Opens the screen and expects the fill to show no message box, so tests in which a box is due
    // create the form themselves.
    SI_OPT_14 *openScreen() {
        auto *screen = qobject_cast<SI_OPT_14 *>(NewFormInstance("SI_OPT_14"));
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure.
        EXPECT_NE(screen, nullptr);
        // The form deletes itself on closing, so a pointer to it must not be used after
        // closeScreen; reopening gives a new object.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        MsgBoxResponder none;
        screen->Disp();
        EXPECT_TRUE(none.calls().empty());
        return screen;
    }
    // Joins the lot names from the top row down, so CAB means that C is in row 1 and B in row 3.
    static QString order(SI_OPT_14 *screen) {
        QString out;
        for (int r = 1; r <= screen->table().MaxRows(); ++r)
            out += screen->table().GetText(LotNo, r);
        return out;
    }
    static void closeScreen(SI_OPT_14 *screen) {
        screen->tool("ID_戻る")->trigger();
        QCoreApplication::processEvents();
    }
    std::vector<ScreenOpenRequest> requests;
    int menuShown = 0;
};

TEST_F(SI_OPT_14Test, OpensSortedByTheRememberedChoiceAndKeepsItWhenClosed) {
    SI_OPT_14 *screen = openScreen();
    EXPECT_EQ(screen->windowTitle(), "オプション書式－試算価格早見表");
    EXPECT_TRUE(screen->Option2[0]->isChecked());
    EXPECT_FALSE(screen->SSCommand1[3]->isEnabled());
    EXPECT_EQ(screen->Combo1[0]->currentText(), "親子順");
    EXPECT_EQ(order(screen), "CAB");
    EXPECT_FALSE(screen->table().ColHidden(Kubun));
    EXPECT_EQ(screen->StatusBar1->text(), "");
    EXPECT_TRUE(screen->table().ColHidden(NumberKey));

    // Changing the combo boxes alone does not sort; the order is expected to change after the
    // start button is clicked.
    screen->Combo1[0]->setCurrentText("用途別標準価格");
    screen->Combo1[1]->setCurrentText("降順");
    screen->SSCommand1[0]->click();
    EXPECT_EQ(order(screen), "BAC");
    EXPECT_TRUE(screen->table().ColHidden(Kubun));

    screen->SSCommand1[2]->click(); // 全ON
    // Row 3 is the last row, so its tick shows that the button reached the end of the table.
    EXPECT_EQ(screen->table().GetText(Tick, 3), "1");
    screen->SSCommand1[1]->click(); // 全Off
    EXPECT_EQ(screen->table().GetText(Tick, 1), "0");

    // The new width exists only in the open table until closing stores it.
    screen->table().SetColWidth(UseKind, 31);
    closeScreen(screen);
    EXPECT_EQ(menuShown, 1);
    const QString ini = LotFilePath("QvSystem.ini");
    EXPECT_EQ(ReadIni("並べ替え区分", "SI_OPT_14", ini), "0");
    EXPECT_EQ(ReadIni("簡易並べ替え項目", "SI_OPT_14", ini), "用途別標準価格");
    EXPECT_EQ(ReadIni("簡易並べ替え順", "SI_OPT_14", ini), "降順");
    // UseKind is column 6, hence the Col6 in the entry's name, and the part after the comma is the
    // width. It is read without naming a file, unlike the sort choice, which lies in the work
    // folder's own ini file.
    EXPECT_EQ(ReadIni("SI_OPT_14", "vaSpread1-ColWidth_Col6"), "0,31");

    screen = openScreen();
    EXPECT_EQ(screen->Combo1[0]->currentText(), "用途別標準価格");
    EXPECT_EQ(order(screen), "BAC");
    EXPECT_EQ(screen->table().ColWidth(UseKind), 31);
    // The designed widths come back after the question, and only on OK.
    MsgBoxResponder r;
    // The answers are used in this order, so the first run of the tool is cancelled and keeps
    // width 31, and the second is confirmed and restores 10.
    r.answer(vbCancel, "列幅を初期値へ戻します。\nよろしいですか？");
    r.answer(vbOK, "列幅を初期値へ戻します。\nよろしいですか？");
    screen->RunTool("ID_列幅を初期値へ戻す");
    EXPECT_EQ(screen->table().ColWidth(UseKind), 31);
    screen->RunTool("ID_列幅を初期値へ戻す");
    EXPECT_EQ(screen->table().ColWidth(UseKind), 10);
    ASSERT_EQ(r.calls().size(), 2u);
    // The second button, Cancel, is the default, so pressing Enter straight away keeps the user's
    // widths.
    EXPECT_EQ(r.calls()[0].buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
}

TEST_F(SI_OPT_14Test, AdvancedSortTakesTheDialogsKeysAndCancelChangesNothing) {
    // The mode has to be stored before the screen opens, because the screen takes its choice from
    // this file then.
    WriteIni("並べ替え区分", "SI_OPT_14", LotFilePath("QvSystem.ini"), "1");
    SI_OPT_14 *screen = openScreen();
    EXPECT_TRUE(screen->Option2[1]->isChecked());
    EXPECT_FALSE(screen->SSCommand1[0]->isEnabled());
    EXPECT_FALSE(screen->Combo1[0]->isEnabled());
    EXPECT_EQ(order(screen), "ABC"); // no stored keys: the lot tree's order

    // The click that opens the sort dialog does not return until the dialog closes, so the steps
    // inside it are queued beforehand. The zero timer fires in the dialog's own event loop. Item
    // and ok are captured by value because pick has returned by then.
    const auto pick = [](const QString &item, bool ok) {
        QTimer::singleShot(0, [item, ok] {
            auto *dlg = qobject_cast<FrmSort *>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            QListWidget *items = dlg->Lst(0);
            // Sets the selection of each entry, not just the wanted one, so nothing selected
            // earlier is taken along.
            for (int i = 0; i < items->count(); ++i)
                items->item(i)->setSelected(items->item(i)->text() == item);
            dlg->CsCmd(1)->click();
            (ok ? dlg->CmdOK() : dlg->CmdCancel())->click();
        });
    };
    pick("標準価格①", true);
    screen->SSCommand1[3]->click();
    // The true stored with the caption means ascending order.
    EXPECT_EQ(ReadSortKeys(QuickTableSortFile(), "SI_OPT_14"), (std::vector<SortKeyName>{{"標準価格①", true}}));
    EXPECT_EQ(order(screen), "ACB");
    EXPECT_TRUE(screen->table().ColHidden(Kubun));

    // A different key is picked and then cancelled, so an unwanted write would show up in both the
    // stored keys and the row order.
    pick("親子", false);
    screen->SSCommand1[3]->click();
    EXPECT_EQ(ReadSortKeys(QuickTableSortFile(), "SI_OPT_14"), (std::vector<SortKeyName>{{"標準価格①", true}}));
    EXPECT_EQ(order(screen), "ACB");
}

TEST_F(SI_OPT_14Test, PrintOpensTheQuickTablesPrintDialogWithTheScreenAsCaller) {
    SI_OPT_14 *screen = openScreen();
    EXPECT_FALSE(screen->tool("ID_印刷")->isEnabled()); // no print dialog in this build
    closeScreen(screen);

    // The check is set before the screen is opened again, since the first screen was opened
    // without it and its print tool stayed disabled.
    SetScreenCheck([](const QString &name) { return name == "SI_OPT_14_prn"; });
    screen = openScreen();
    ASSERT_TRUE(screen->tool("ID_印刷")->isEnabled());
    screen->tool("ID_印刷")->trigger();
    // Element 0 is read next, so the test must stop here if no request was recorded.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].screen, "SI_OPT_14_prn");
    EXPECT_TRUE(requests[0].modal);
    // The first argument carries the calling screen itself, through which the dialog reaches the
    // table and the sort choice.
    EXPECT_EQ(requests[0].args.value(0).value<QObject *>(), screen);
    // What the print dialog reads of its caller, by name.
    EXPECT_EQ(screen->findChild<QComboBox *>("Combo1_0"), screen->Combo1[0]);
    EXPECT_NE(screen->findChild<QWidget *>("vaSpread1"), nullptr);

    screen->RunTool("ID_前の宅地"); // no such command here
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(SI_OPT_14Test, StatusShowsTheLotAndCaptionOfTheCurrentCell) {
    SI_OPT_14 *screen = openScreen();
    GridModel &table = screen->table();
    // The default order is CAB, so row 2 is lot A, and with its number set to 12 the status must
    // begin with A 12.
    table.SetText(LotNo1, 2, "12");
    table.SetActiveCell(Standard, 2);
    EXPECT_EQ(screen->StatusBar1->text(), "A 12：" + table.GetText(Standard, 0));
    table.SetActiveCell(Standard, 0); // the caption row
    EXPECT_EQ(screen->StatusBar1->text(), "");
}

TEST_F(SI_OPT_14Test, NothingIsCutOrOverlappedOnTheScreenSize) {
    SI_OPT_14 *screen = openScreen();
    screen->resize(test::kLayoutScreen);
    // Pending layout work must run first, or the check would measure positions from before the
    // resize.
    QCoreApplication::processEvents();
    for (const test::LayoutIssue &issue : test::CheckLayout(screen))
        ADD_FAILURE() << issue.describe().toStdString();
}

TEST_F(SI_OPT_14Test, MissingLotTreeLeavesTheScreenOpenAndEmpty) {
    QFile::remove(file("SI_04.MDB"));
    auto *screen = qobject_cast<SI_OPT_14 *>(NewFormInstance("SI_OPT_14"));
    ASSERT_NE(screen, nullptr);
    MsgBoxResponder r;
    r.answer(vbOK, "親子設定のファィルが存在しません！");
    screen->Disp();
    EXPECT_EQ(r.calls().size(), 1u);
    EXPECT_EQ(screen->table().MaxRows(), 0);
    EXPECT_TRUE(screen->isVisible());
    // The sort choices are there although the fill failed, so they do not depend on the lots.
    EXPECT_EQ(screen->Combo1[0]->count(), 3);
}

TEST_F(SI_OPT_14Test, TitlesCaptionsLayoutAndTheStatusWhileFilling) {
    // The status while the table fills, seen from a box the fill shows.
    QFile::remove(registerFile());
    auto *screen = qobject_cast<SI_OPT_14 *>(NewFormInstance("SI_OPT_14"));
    ASSERT_NE(screen, nullptr);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QString during;
    // The handler runs in the middle of Disp, which makes it the one point where the status shown
    // during filling can be read. It refers to locals of this test and is replaced right after the
    // call.
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        during = screen->StatusBar1->text();
        EXPECT_EQ(call.prompt, "標準宅地調書のファィルが存在しません！");
        EXPECT_EQ(call.buttons, vbOKOnly | vbExclamation);
        return vbOK;
    });
    screen->Disp();
    SetMsgBoxHandler(previous);
    EXPECT_EQ(during, "只今データを表示中です・・・");
    // The filling text has to go even when the fill stops at an absent file.
    EXPECT_EQ(screen->StatusBar1->text(), "");
    EXPECT_EQ(screen->table().MaxRows(), 0);

    const char *titles[] = {"印", "区分", "標準宅地", "番", "号", "用途区分", "   前回　  標準価格  ②", " 標準価格 ①",
                            " 変動  率  ①/②", " 比準価格  ③", " 割合 (％) ①/③", " 収益価格 ④", " 割合  (％) ④/①",
                            "収益区分", " 積算価格 ⑤", " 割合  (％) ⑤/①", "標準地", "番", "号", " 規準価格 ⑥",
                            " 割合  (％) ⑥/①", "基準地", "番", "号", "(比)準価格 ⑦", " 割合 (％) ⑦/①",
                            "相続税路線価÷0.8", "個性率", "1㎡当たり鑑定評価額", "鑑定評価額　総額", "地積", "親子",
                            "用途番号", "標準宅地番号", "整理番号"};
    // The loop reads 35 titles; columns count from 1 and the array from 0, hence c - 1.
    ASSERT_EQ(screen->table().MaxCols(), 35);
    for (int c = 1; c <= 35; ++c)
        EXPECT_EQ(screen->table().GetText(c, 0), titles[c - 1]) << c;
    const char *commands[] = {"　  並べ替え開始", "　 全Off", "　 全ON", "    高度並べ替え(&H)..."};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(screen->SSCommand1[size_t(i)]->text(), commands[i]);
    EXPECT_EQ(screen->Option2[0]->text(), "簡易並べ替え ");
    EXPECT_EQ(screen->Option2[1]->text(), "高度並べ替え");
    EXPECT_EQ(screen->Label2->text(), "(設定後に『並べ替え開始』ボタンを押してください。)");
    EXPECT_EQ(screen->Combo1[1]->count(), 2);
    // Choosing the advanced sort swaps which controls can be used.
    screen->Option2[1]->click();
    EXPECT_FALSE(screen->Combo1[1]->isEnabled());
    EXPECT_TRUE(screen->SSCommand1[3]->isEnabled());
    screen->Option2[0]->click();
    EXPECT_TRUE(screen->Combo1[1]->isEnabled());
    EXPECT_FALSE(screen->SSCommand1[3]->isEnabled());

    // On every resize the grid fills the window below the sort panel and above the status line.
    QWidget *frame = FormFrame(screen);
    for (const QSize size : {QSize(900, 600), QSize(1200, 800)}) {
        // A maximized window would not keep the requested size, so it is returned to normal first.
        frame->showNormal();
        frame->resize(size);
        QCoreApplication::processEvents();
        const QRect grid = screen->vaSpread1->geometry();
        EXPECT_GE(grid.top(), screen->SSPanel1->geometry().bottom()) << size.width();
        EXPECT_LE(grid.bottom(), screen->StatusBar1->geometry().top()) << size.width();
        // The allowance of 30 in width and 80 in height leaves room for margins and the status
        // line, while a grid that stayed at its old size would still fail.
        EXPECT_GE(grid.width(), screen->contentsRect().width() - 30) << size.width();
        EXPECT_GE(grid.height(), screen->height() - screen->SSPanel1->geometry().bottom() - 80) << size.width();
    }
    // 標準表示 maximizes the window again.
    screen->RunTool("ID_標準表示");
    EXPECT_TRUE(frame->isMaximized() || frame->windowState() & Qt::WindowMaximized);
}

} // namespace si_opt_14_test
} // namespace doza
