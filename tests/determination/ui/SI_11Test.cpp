#include <QApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "shell/LotCallUp.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "common/PickList.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "determination/FactorListFixture.h"
#include "determination/ui/SI_11.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterList.h"
#include "lots/RegisterStore.h"
#include "lots/ui/SI_02.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "support/WidgetKeys.h"
#include "support/RegisterRoundTrip.h"

namespace doza {
namespace si_11_test {

using namespace factorlist;

class SI_11Test : public test::ApproachScreenFixture<test::FactorListFixture> {
protected:
    void addLots() override {} // the factor-list fixture has them
    QPointer<SI_11> open(const QString &lotNo = QString()) {
        SetScreenLotKey(QStringLiteral("SI_11"), lotNo, 0, 0);
        auto *f = new SI_11;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        return f;
    }
    static double cell(SI_11 *f, int col, int row) { return Val(f->record().factors.GetText(col, row)); }
};

TEST_F(SI_11Test, OpensOnTheFirstParentAndClosingSavesAndReturnsToTheMenu) {
    QPointer<SI_11> f = open();
    EXPECT_EQ(f->ImText1[0]->text(), U("A"));
    EXPECT_EQ(f->ImText1[1]->text(), U("住宅"));
    EXPECT_EQ(f->record().factors.MaxCols(), 16);
    EXPECT_FALSE(f->cmdKakaku->isVisibleTo(f));
    f->record().factors.SetText(11, 10, U("-3"));
    f->close();
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(hasRow("SI_11.MDB", lot("A", 2)));
    EXPECT_EQ(rowValue(lot("A", 1), 10, U("格差率１")).toDouble(), -3);
    EXPECT_NE(FindLoadedForm(QStringLiteral("SI_MENU1")), nullptr);
}

TEST_F(SI_11Test, WithoutTheLotSettingTheScreenClosesAtOnce) {
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    MsgBoxResponder box;
    box.answer(vbOK, U("先に親子設定を入力して下さい！"));
    QPointer<SI_11> f = open();
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(box.allAnswered());
}

// Shown again while the box stands (the work area re-shows it; the box runs the events): the screen tells once,
// and closes once the box is gone rather than under it.
TEST_F(SI_11Test, WithoutTheLotSettingTheMessageComesOnceWhenTheScreenIsShownAgain) {
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    SetScreenLotKey(QStringLiteral("SI_11"), QString(), 0, 0);
    QPointer<SI_11> f = new SI_11;
    f->setAttribute(Qt::WA_DeleteOnClose);
    QStringList told;
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &c) {
        told << c.prompt;
        if (f && told.size() == 1) {
            f->hide();
            f->show();
        }
        QCoreApplication::processEvents(); // as a shown box does
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return vbOK;
    });
    f->show();
    QCoreApplication::processEvents();
    flushDeletes();
    SetMsgBoxHandler(previous);
    EXPECT_EQ(told, QStringList{U("先に親子設定を入力して下さい！")});
    EXPECT_TRUE(f.isNull());
}

TEST_F(SI_11Test, EditsOfTheFactorGridRecomputeTheBlock) {
    QPointer<SI_11> f = open(U("A"));
    GridModel &g = f->record().factors;
    g.SetTextFromUser(11, 10, U("-5")); // decided difference of child 1
    EXPECT_EQ(cell(f, 11, 8), 95);
    EXPECT_EQ(cell(f, 9, 3), 95000);
    EXPECT_EQ(Val(f->record().prices.GetText(5, 6)), 95000);

    // 手動: the typed area difference stays through recomputation until the tick is cleared.
    g.SetTextFromUser(11, 5, U("1"));
    EXPECT_EQ(g.GetText(11, kHandRow), U("1"));
    g.SetTextFromUser(11, 8, U("80"));
    EXPECT_EQ(cell(f, 9, 3), 80000);
    g.SetTextFromUser(12, 10, U("2"));
    EXPECT_EQ(cell(f, 11, 8), 80);
    g.SetTextFromUser(11, 5, U("0"));
    EXPECT_EQ(cell(f, 11, 8), 95);

    // The parent's standard price moves every block.
    g.SetTextFromUser(5, 3, U("200000"));
    EXPECT_EQ(cell(f, 9, 3), 190000);
    EXPECT_EQ(cell(f, 13, 3), 200000);
    f->close();
}

TEST_F(SI_11Test, ChangingTheParentsValueLooksUpThatRowForEveryChild) {
    makeWidthTable();
    QPointer<SI_11> f = open(U("A"));
    EXPECT_EQ(cell(f, 12, 10), -10);
    EXPECT_EQ(cell(f, 16, 10), -10);
    f->record().factors.SetTextFromUser(6, 10, U("4"));
    EXPECT_EQ(f->record().factors.GetText(12, 10), QString());
    EXPECT_EQ(f->record().factors.GetText(16, 10), QString());
    EXPECT_EQ(cell(f, 12, 8), 100);
    f->record().factors.SetTextFromUser(14, 10, U("6")); // a child's own value: its block only
    EXPECT_EQ(cell(f, 16, 10), 10);
    EXPECT_EQ(f->record().factors.GetText(12, 10), QString());
    f->close();
}

TEST_F(SI_11Test, TheTableDisplayLooksTheRowUpAgainOnlyWhenTheEditorOpened) {
    makeWidthTable();
    QPointer<SI_11> f = open(U("A"));
    GridModel &g = f->record().factors;
    g.SetText(12, 10, U("3")); // typed over the lookup of child 1
    g.SetActiveCell(12, 10);
    SetScreenOpener([](const ScreenOpenRequest &) { return false; });
    f->DoToolCommand(U("ID_比準表表示"));
    EXPECT_EQ(g.GetText(12, 10), U("3"));

    SetScreenOpener([this](const ScreenOpenRequest &r) {
        m_opened << r.screen;
        return true;
    });
    f->DoToolCommand(U("ID_比準表表示"));
    EXPECT_TRUE(m_opened.contains(U("SI_HJN_1")));
    EXPECT_EQ(pickList().hjnKey.gdHjnYoutoNo, 1); // the row's condition group
    EXPECT_EQ(cell(f, 12, 10), -10);
    f->close();
}

TEST_F(SI_11Test, BlockButtonsAskFirst) {
    QPointer<SI_11> f = open(U("A"));
    GridModel &g = f->record().factors;
    g.SetText(11, 10, U("-5"));
    g.SetText(12, 10, U("4"));
    MsgBoxResponder box;
    box.answer(vbCancel, U("「試算格差」を「地域格差」へ複写します"));
    g.ClickButtonFromUser(12, 7);
    EXPECT_EQ(cell(f, 11, 10), -5);
    box.answer(vbOK, U("「試算格差」を「地域格差」へ複写します"));
    g.ClickButtonFromUser(12, 7);
    EXPECT_EQ(cell(f, 11, 10), 4);
    EXPECT_EQ(cell(f, 9, 3), 104000);

    box.answer(vbOK, U("全宅地の格差をクリアしても良いですか？"));
    f->Menu02Click(3);
    EXPECT_EQ(g.GetText(11, 10), QString());
    EXPECT_EQ(g.GetText(11, 8), QString());
    EXPECT_TRUE(box.allAnswered());
    f->close();
}

TEST_F(SI_11Test, IndividualityButtonOpensTheRateScreenForItsLot) {
    m_available << U("SI_12");
    QPointer<SI_11> f = open(U("A"));
    f->record().factors.ClickButtonFromUser(15, 2);
    EXPECT_EQ(m_opened, QStringList{U("SI_12")});
    EXPECT_EQ(approachContext().si12LotNo, U("A"));
    EXPECT_EQ(approachContext().si12LotNo1, 2);
    EXPECT_TRUE(hasRow("SI_11.MDB", lot("A", 2))); // saved first
    auto *opener = dynamic_cast<IndividualityOpener *>(goDialogCaller().data());
    ASSERT_NE(opener, nullptr);
    opener->TakeIndividualityRate(95);
    EXPECT_EQ(cell(f, 15, 3), 95);
    EXPECT_EQ(cell(f, 13, 4), 95000);
    f->close();
}

// The block's buttons take a click and Space on the screen's grid, though the block around them is locked.
TEST_F(SI_11Test, TheBlockButtonsTakeClicksAndSpaceOnTheGrid) {
    m_available << U("SI_12");
    QPointer<SI_11> f = open(U("A"));
    SpreadWidget *view = f->vaSpread2;
    const auto press = [&](int col, int row, bool space) {
        const QModelIndex at = view->model()->index(row - 1, col - 1);
        static_cast<QAbstractItemView *>(view)->scrollTo(at);
        if (space) {
            view->setCurrentIndex(at);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(view, &key);
            return;
        }
        const QPoint p = view->visualRect(at).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(p), QPointF(view->viewport()->mapToGlobal(p)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &e);
        }
    };
    for (bool space : {false, true}) {
        SCOPED_TRACE(space ? "Space" : "click");
        MsgBoxResponder box;
        box.answer(vbCancel, U("現在の宅地の格差を再計算します。よろしいですか？"));
        press(12, 6, space); // child 1's "比計算"
        box.answer(vbCancel, U("現在の宅地の「試算格差」を「地域格差」へ複写します。よろしいですか？"));
        press(12, 7, space); // "<-複写"
        EXPECT_TRUE(box.allAnswered());
        m_opened.clear();
        press(11, 2, space); // "個性率"
        EXPECT_EQ(m_opened, QStringList{U("SI_12")});
        EXPECT_EQ(approachContext().si12LotNo1, 1);
        goDialogCaller() = nullptr;
    }
    // The cells around them stay locked.
    EXPECT_TRUE(f->record().factors.Lock(9, 2));
    EXPECT_TRUE(f->record().factors.Lock(12, 5));
    f->close();
}

TEST_F(SI_11Test, NavigationKeepsOrLeavesTheScreen) {
    m_available << U("SI_05");
    QPointer<SI_11> f = open(U("A"));
    f->CSCmdBtn1[2]->click();
    EXPECT_EQ(f->ImText1[0]->text(), U("B"));
    EXPECT_EQ(f->record().factors.MaxCols(), 12);
    f->List1DblClick(FactorListItems().value(0));
    EXPECT_EQ(f->ImText1[0]->text(), U("A"));
    EXPECT_EQ(f->record().factors.MaxCols(), 16);

    f->SSCommand1Click(1);
    f->Menu03Click(6); // 【要因別】: back to the factor tab, the screen stays
    EXPECT_EQ(f->SSPanel1->currentIndex(), 0);
    f->MenuTab[5]->click();
    EXPECT_TRUE(m_opened.isEmpty());
    f->MenuTab[0]->click();
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(m_opened, QStringList{U("SI_05")});
    EXPECT_EQ(m_openedArgs[0].toList().value(0).toString(), U("A"));
    EXPECT_EQ(FindLoadedForm(QStringLiteral("SI_MENU1")), nullptr);
}

// The register screen opens on the lot only when its caller is a form: "調書" hands this form over, and so does
// 【印　刷】 to the print dialog.
TEST_F(SI_11Test, LeavingForTheRegisterOrPrintHandsOverThisForm) {
    m_available << U("SI_02") << U("SI_prn_01");
    const std::pair<std::function<void(SI_11 *)>, QString> leaves[] = {
        {[](SI_11 *f) { f->SSCmd->click(); }, U("SI_02")}, {[](SI_11 *f) { f->Menu03Click(8); }, U("SI_prn_01")}};
    for (const auto &[leave, screen] : leaves) {
        m_opened.clear();
        m_openedArgs.clear();
        QPointer<SI_11> f = open(U("A"));
        leave(f);
        ASSERT_EQ(m_opened, QStringList{screen});
        const QVariantList args = m_openedArgs[0].toList();
        EXPECT_EQ(qobject_cast<QWidget *>(args.value(0).value<QObject *>()), f.data()) << screen.toStdString();
        EXPECT_EQ(args.value(1).toString(), U("A"));
        flushDeletes();
        EXPECT_TRUE(f.isNull());
        EXPECT_EQ(FindLoadedForm(QStringLiteral("SI_MENU1")), nullptr);
    }
}

TEST_F(SI_11Test, TheRegisterScreenOpensShowingTheLot) {
    RegisterSI_02();
    QPointer<QWidget> shown;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        if (r.screen != u"SI_02")
            return false;
        auto *reg = new SI_02;
        reg->setAttribute(Qt::WA_DeleteOnClose);
        reg->Disp(r.args);
        shown = reg;
        return true;
    });
    m_available << U("SI_02");
    QPointer<SI_11> f = open(U("A"));
    // Clicked from the running event loop, as the user does: the closing form lives until the click returns.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        f->SSCmd->click();
        loop.quit();
    });
    loop.exec();
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    auto *reg = qobject_cast<SI_02 *>(shown.data());
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit *>(reg->ImText1[1])->text(), U("A"));
    EXPECT_EQ(registerEntry().inputs.Text(1), U("A"));
    reg->close();
    flushDeletes();
    RegisterFormFactory(QStringLiteral("SI_02"), {});
    ResetRegisterEntry();
    ResetRegisterSearchArea();
}

// With no lot in a block its "個性率" opens nothing, so nothing can come back into the empty block.
TEST_F(SI_11Test, TheIndividualityButtonOfABlockWithoutALotDoesNothing) {
    m_available << U("SI_12");
    QPointer<SI_11> f = open(U("Z")); // no such parent: the grids are laid out empty
    ASSERT_EQ(f->record().factors.GetText(5, kKeyRow), QString());
    f->record().factors.ClickButtonFromUser(7, 2);
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(goDialogCaller().data(), nullptr);
    f->close();
}

// Enter moves along the key inputs and from the last number to the factor grid's tab.
TEST_F(SI_11Test, EnterMovesAlongTheKeyInputsToTheGrid) {
    QPointer<SI_11> f = open(U("A"));
    f->SSCommand1Click(1);
    f->SI_SetFocus(U("ImText1"), 0, 13);
    EXPECT_EQ(f->focusWidget(), f->ImNumber1[0]);
    test::PressEnter(f->ImNumber1[0]);
    EXPECT_EQ(f->focusWidget(), f->ImNumber1[1]);
    test::PressEnter(f->ImNumber1[1]);
    EXPECT_EQ(f->focusWidget(), f->vaSpread2);
    EXPECT_EQ(f->SSPanel1->currentIndex(), 0);
    f->close();
}

TEST_F(SI_11Test, TransferButtonShowsInGroupModeWithTheWideStyles) {
    storeSettings({{617, 1}, {273, -1}});
    QPointer<SI_11> f = open(U("A"));
    f->SSCommand1Click(1);
    EXPECT_TRUE(f->cmdKakaku->isVisible());
    MsgBoxResponder box;
    box.answer(vbOK, U("子宅地の価格を本評価に転送します。"));
    f->cmdKakaku->click();
    EXPECT_TRUE(hasRow("SI_09.MDB", lot("A", 2)));
    f->close();
}

// "調書" closes this screen once the register is up; the register's 戻る comes back to the factor screen.
TEST_F(SI_11Test, TheRegisterGoesBackToThisScreenOnTheLotShown) {
    m_available << U("SI_02");
    QPointer<SI_11> f = open(U("A"));
    test::RegisterRoundTrip trip;
    ASSERT_TRUE(trip.run([&] { f->SSCmd->click(); }));
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(trip.shownLot, U("A"));
    ASSERT_EQ(trip.back.size(), 1u);
    EXPECT_EQ(trip.back[0].screen, U("SI_11"));
    EXPECT_EQ(ScreenKeys(U("SI_11")).value(U("標準宅地番号")).toString(), U("A"));
}

// Keys are typed into both grids with the input method off; the lot number input keeps its.
TEST_F(SI_11Test, BothGridsTakeKeysWithTheInputMethodOff) {
    QPointer<SI_11> f = open(U("A"));
    QApplication::setActiveWindow(f);
    for (int tab : {0, 1}) {
        SpreadWidget *grid = tab == 0 ? f->vaSpread2 : f->vaSpread1;
        EXPECT_TRUE(test::InputMethodOnEntering(f->ImText1[0]));
        f->SSCommand1Click(tab);
        EXPECT_FALSE(test::InputMethodOnEntering(grid)) << grid->objectName().toStdString();
        EXPECT_FALSE(f->List1->isVisible());
    }
    f->SSCommand1Click(0);
    f->record().factors.SetActiveCell(13, 10);
    f->vaSpread2->edit(f->record().factors.index(9, 12));
    QWidget *editor = f->vaSpread2->activeEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(test::InputMethodOnEntering(editor));
    f->close();
}

// The commands of one block act on the active column's block only, the others on every block; each asks
// first and Cancel changes nothing.
TEST_F(SI_11Test, BlockAndAllLotCommandsAskAndKeepToTheirScope) {
    QPointer<SI_11> f = open(U("A"));
    GridModel &g = f->record().factors;
    auto fill = [&] {
        for (int c : {9, 13}) {
            g.SetText(c + 2, 10, U("-5"));
            g.SetText(c + 3, 10, U("4"));
        }
    };
    struct Case {
        std::function<void()> run;
        const char *prompt;
        double child1, child2; // decided difference of row 10 afterwards
    };
    const Case cases[] = {
        {[&] { f->PopupClick(3); }, "現在の宅地の格差をクリアしても良いですか？", 0, -5},
        {[&] { f->PopupClick(5); }, "現在の宅地の「試算格差」を「地域格差」へ複写します。よろしいですか？", 4, -5},
        {[&] { f->DoToolCommand(U("ID_比準表格差複写")); },
         "表示されている全宅地の「試算格差」を「地域格差」へ複写します。よろしいですか？", 4, 4},
        {[&] { f->DoToolCommand(U("ID_一括格差クリア")); }, "表示されている全宅地の格差をクリアしても良いですか？", 0, 0},
    };
    for (const Case &c : cases) {
        for (int answer : {vbCancel, vbOK}) {
            fill();
            g.SetActiveCell(10, 12);
            MsgBoxResponder box;
            box.answer(answer, U(c.prompt));
            c.run();
            EXPECT_TRUE(box.allAnswered()) << c.prompt;
            EXPECT_EQ(cell(f, 11, 10), answer == vbOK ? c.child1 : -5) << c.prompt;
            EXPECT_EQ(cell(f, 15, 10), answer == vbOK ? c.child2 : -5) << c.prompt;
        }
    }
    f->close();
}

// Recomputing looks the comparison differences up again: "比計算" and "再計算" for their block, the tool for all.
TEST_F(SI_11Test, RecomputationLooksTheTableUpAgainForItsScope) {
    makeWidthTable();
    QPointer<SI_11> f = open(U("A"));
    GridModel &g = f->record().factors;
    struct Case {
        std::function<void()> run;
        const char *prompt;
        bool child2;
    };
    const Case cases[] = {
        {[&] { g.ClickButtonFromUser(12, 6); }, "現在の宅地の格差を再計算します。よろしいですか？", false},
        {[&] { f->PopupClick(4); }, "現在の宅地の格差を再計算します。よろしいですか？", false},
        {[&] { f->DoToolCommand(U("ID_比準表再計算")); }, "表示されている全宅地の格差を再計算します。よろしいですか？",
         true},
    };
    for (const Case &c : cases) {
        for (int answer : {vbCancel, vbOK}) {
            g.SetText(12, 10, U("3"));
            g.SetText(16, 10, U("3"));
            g.SetActiveCell(12, 10);
            MsgBoxResponder box;
            box.answer(answer, U(c.prompt));
            c.run();
            EXPECT_TRUE(box.allAnswered()) << c.prompt;
            EXPECT_EQ(cell(f, 12, 10), answer == vbOK ? -10 : 3) << c.prompt;
            EXPECT_EQ(cell(f, 16, 10), answer == vbOK && c.child2 ? -10 : 3) << c.prompt;
            if (answer == vbOK)
                EXPECT_EQ(cell(f, 12, 8), 90) << c.prompt; // the block recomputed in mode 1
        }
    }
    f->close();
}

TEST_F(SI_11Test, ConditionGroupsAndMasterPaths) {
    const std::pair<int, const char *> rows[] = {{9, ""},         {10, "街路条件"}, {15, "街路条件"}, {16, ""},
                                                 {17, "交通条件"}, {23, "交通条件"}, {25, "環境条件"}, {34, "環境条件"},
                                                 {36, "行政条件"}, {42, "行政条件"}, {43, ""}};
    for (const auto &[row, group] : rows)
        EXPECT_EQ(SI_11::Get_Joken(row), U(group)) << row;
    QPointer<SI_11> f = open(U("A"));
    const std::pair<int, QString> masters[] = {{0, LotFilePath(U("SI_04.MDB"))},
                                               {2, LotFilePath(U("SI_YOU_1.MDB"))},
                                               {102, LotMasterPath(2)},
                                               {1, QString()}};
    for (const auto &[index, path] : masters) {
        f->mst_name(index);
        EXPECT_EQ(f->masterPath(), path) << index;
    }
    EXPECT_TRUE(LotMasterPath(2).endsWith(U("simt_002.MDB"), Qt::CaseInsensitive));
    EXPECT_EQ(f->SI_ListInNo(0).toString(), QString());
    f->close();
}

// Enter in the lot number reloads on the typed lot and moves on; the price summary opens with this form as
// its caller after a save, and the caller is cleared again.
TEST_F(SI_11Test, EnterReloadsTheTypedLotAndThePriceSummaryOpensAfterASave) {
    m_available << U("SI_00");
    QPointer<SI_11> f = open(U("A"));
    f->ImText1[0]->setText(U("B"));
    f->ImTextEnter(0);
    EXPECT_EQ(f->record().factors.MaxCols(), 12);
    EXPECT_EQ(f->focusWidget(), f->ImText1[1]);
    f->record().factors.SetText(11, 10, U("-2"));
    QObject *caller = nullptr;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        m_opened << r.screen;
        caller = goDialogCaller().data();
        return true;
    });
    f->CSCmdBtn1[0]->click();
    EXPECT_EQ(m_opened, QStringList{U("SI_00")});
    EXPECT_EQ(caller, f.data());
    EXPECT_EQ(goDialogCaller().data(), nullptr);
    EXPECT_EQ(rowValue(lot("B", 1), 10, U("格差率１")).toDouble(), -2);
    f->close();
}

// Back on the screen (from the comparison table, say) the active row is looked up again for every child; a
// right click offers the block's commands only on a factor row of a lot block.
TEST_F(SI_11Test, ALaterActivationLooksUpTheActiveRowAndTheRightClickMenuKeepsToFactorRows) {
    makeWidthTable();
    QPointer<SI_11> f = open(U("A"));
    GridModel &g = f->record().factors;
    g.SetText(12, 10, U("3"));
    g.SetText(16, 10, U("3"));
    g.SetActiveCell(13, 10);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(f, &activate);
    EXPECT_EQ(cell(f, 12, 10), -10);
    EXPECT_EQ(cell(f, 16, 10), -10);
    EXPECT_EQ(cell(f, 12, 8), 90);

    const std::tuple<int, int, bool> clicks[] = {{9, 10, true}, {9, 9, false}, {4, 10, false}};
    for (const auto &[col, row, offered] : clicks) {
        g.SetActiveCell(col, row);
        Q_EMIT f->vaSpread2->RightClick(col, row, QPoint(10, 10));
        EXPECT_EQ(f->pop01->isVisible(), offered) << col << "," << row;
        f->pop01->hide();
    }
    f->close();
}

// In the main window of a 1024×768 screen the screen takes the whole work area, so the grids fill it.
// The lot list that opens with the focus in the lot number closes on Esc, from the input or from the list, and
// the screen, its lot and the focus stay.
TEST_F(SI_11Test, EscClosesTheLotListAndKeepsTheScreen) {
    QPointer<SI_11> f = open(U("A"));
    QApplication::setActiveWindow(f);
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList);
        f->vaSpread2->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        f->ImText1[0]->setFocus(Qt::OtherFocusReason);
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(f->ImText1[0], &in);
        ASSERT_TRUE(f->List1->isVisible());
        if (fromList)
            f->List1->setFocus(Qt::OtherFocusReason);
        test::PressKey(fromList ? static_cast<QWidget *>(f->List1) : f->ImText1[0], Qt::Key_Escape);
        EXPECT_FALSE(f->List1->isVisible());
        ASSERT_FALSE(f.isNull());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->ImText1[0]->text(), U("A"));
        EXPECT_EQ(f->focusWidget(), f->ImText1[0]);
    }
    f->close();
}

TEST_F(SI_11Test, OpensFillingTheMainWindowsWorkArea) {
    auto *main = new MainWindow;
    main->resize(1024, 768);
    main->show();
    SetScreenLotKey(QStringLiteral("SI_11"), U("A"), 0, 0);
    auto *f = new SI_11;
    f->setAttribute(Qt::WA_DeleteOnClose);
    main->mdiArea()->addSubWindow(f);
    FormFrame(f)->show();
    f->show();
    QCoreApplication::processEvents();
    auto *sub = qobject_cast<QMdiSubWindow *>(FormFrame(f));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->size(), main->mdiArea()->viewport()->size());
    f->close();
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace si_11_test
} // namespace doza
