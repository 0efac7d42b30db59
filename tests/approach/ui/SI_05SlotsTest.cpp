// The sales-comparison screen's case slots, pick lists and commands beyond what SI_05Test drives: what one slot's
// clear empties, the selection dialog's hand-over, the fourth case's labels, a location taken from the list by
// its number and the two print commands.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "approach/ApproachScreen.h"
#include "approach/SalesScreenTables.h"
#include "approach/SalesSlots.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_05.h"
#include "approach/ui/SI_05_JireiSaiyo.h"
#include "approach/ui/SI_06.h"
#include "cases/select/CaseSelection.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "common/Context.h"
#include "shell/AppContext.h"
#include "common/SettingsRecord.h"
#include "controls/Twips.h"
#include "lots/SentencePickRequest.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WidgetKeys.h"
#include "support/WhenShown.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "storage/TransactionCaseDb.h"
#include "platform/db/Database.h"
#include "approach/SalesComparison.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "settings/ui/SI_SET_1.h"
#include "settings/ui/frmListBox.h"

namespace doza {
namespace si_05_slots_test {

class SI_05SlotsTest : public test::ApproachScreenFixture<> {
protected:
    SI_05 *open(const QString &lotNo = QStringLiteral("A")) {
        auto *f = new SI_05;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(lotNo, 0, 0, 0, 0);
        return f;
    }
};

// The boxes each slot's clear empties, as the screen's table of slots gives them.
TEST_F(SI_05SlotsTest, ClearingASlotEmptiesExactlyItsOwnBoxes) {
    struct Slot {
        std::set<int> texts, numbers;
        int target, building, area, chiban;
    };
    const Slot slots[] = {
        {{1, 2, 3}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1, 0, 1, 0},
        {{4, 5, 6}, {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 2, 2, 3, 1},
        {{7, 8, 9}, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, 3, 4, 5, 2},
        {{11, 12, 13}, {46, 47, 51, 52, 53, 54, 62, 67, 68, 69, 70, 71, 72, 73}, 4, 6, 7, 3},
        {{14, 15, 16}, {48, 49, 50, 55, 56, 57, 58, 59, 60, 61, 63, 64, 65, 66}, 5, 8, 9, 4},
    };
    for (int n = 1; n <= 5; ++n) {
        const Slot &expect = slots[n - 1];
        ApproachScreen s(QStringLiteral("SI_05"));
        for (int i = 1; i <= 16; ++i)
            s.setText(i, QStringLiteral("t"));
        for (int i = 2; i <= 78; ++i)
            s.setNumber(i, 7);
        for (int i = 0; i <= 5; ++i)
            s.controls.setNumber(QStringLiteral("ImNumber2"), i, 3);
        for (int i = 0; i <= 9; ++i)
            s.setChecked(QStringLiteral("Check1"), i, true);
        for (int i = 0; i <= 4; ++i)
            s.controls.setText(QStringLiteral("LabelChiban"), i, QStringLiteral("1-2"));
        for (int i = 1; i <= 5; ++i)
            s.controls.setVisible({QStringLiteral("MsgWareki"), i}, true);
        ClearSalesSlotControls(s, n);
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(s.text(i).isEmpty(), expect.texts.count(i) == 1) << "slot " << n << " ImText1 " << i;
        for (int i = 2; i <= 78; ++i)
            EXPECT_EQ(s.number(i) == 0, expect.numbers.count(i) == 1) << "slot " << n << " ImNumber1 " << i;
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(s.controls.number(QStringLiteral("ImNumber2"), i) == 0, i == expect.target)
                << "slot " << n << " ImNumber2 " << i;
        for (int i = 0; i <= 9; ++i)
            EXPECT_EQ(s.checked(QStringLiteral("Check1"), i), i != expect.building && i != expect.area)
                << "slot " << n << " Check1 " << i;
        for (int i = 0; i <= 4; ++i)
            EXPECT_EQ(s.controls.text(QStringLiteral("LabelChiban"), i).isEmpty(), i == expect.chiban)
                << "slot " << n << " LabelChiban " << i;
        // The price-year warning goes with the case.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(s.controls.visible({QStringLiteral("MsgWareki"), i}), i != n) << "slot " << n << " MsgWareki " << i;
    }
}

// Slot a's price-year warning goes when its clear button empties it; its ratio to the comparison price shows
// to two decimals under a heading of its own.
TEST_F(SI_05SlotsTest, AClearedSlotDropsItsWarningAndTheRatioStandsUnderItsHeading) {
    SI_05 *f = open();
    f->resize(1280, 900);
    f->show();
    ApproachScreen &s = f->screen();
    s.controls.setText(QStringLiteral("MsgWareki"), 1, QStringLiteral("注：※価格年が入力されていません！"));
    s.controls.setVisible({QStringLiteral("MsgWareki"), 1}, true);
    // A price typed into slot a shows its ratio once the screen recomputes.
    QLineEdit *price = f->ImNumber1[size_t(SalesSlot(1).price)];
    price->setFocus();
    test::TypeInto(price, QStringLiteral("100000"));
    test::PressEnter(price);
    QApplication::processEvents();
    s.controls.setNumber(QStringLiteral("ImNumber3"), 1, 0.95);
    QApplication::processEvents();
    auto *ratio = f->findChild<QLabel *>(QStringLiteral("ImNumber3_1"));
    auto *warning = f->findChild<QLabel *>(QStringLiteral("MsgWareki_1"));
    ASSERT_TRUE(ratio && warning);
    ASSERT_TRUE(ratio->isVisible());
    EXPECT_EQ(ratio->text().toStdString(), "0.95");
    const QLabel *heading = nullptr;
    for (const QLabel *l : f->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("比\n率"))
            heading = l;
    ASSERT_NE(heading, nullptr);
    const QRect h(heading->mapTo(f, QPoint(0, 0)), heading->size());
    const QRect r(ratio->mapTo(f, QPoint(0, 0)), ratio->size());
    EXPECT_LT(h.bottom(), r.top());
    EXPECT_TRUE(h.left() < r.right() && r.left() < h.right()); // over its column
    EXPECT_TRUE(warning->isVisible());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "Ａの事例をクリアしても良いですか？");
        f->SSCommand2[SalesSlot(1).clearButton]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    QApplication::processEvents();
    EXPECT_FALSE(warning->isVisible());
    f->close();
}

// A cleared spare slot 2 takes typing again; spare slot 1, which holds a case, stays locked.
TEST_F(SI_05SlotsTest, ClearingSpareSlotTwoUnlocksOnlyItsOwnBoxes) {
    SI_05 *f = open();
    ApproachScreen &s = f->screen();
    for (int i : {50, 58, 64, 70, 52})
        s.controls.setReadOnly({QStringLiteral("ImNumber1"), i}, true);
    s.controls.setEnabled({QStringLiteral("Check1"), 8}, false);
    s.setText(13, QStringLiteral("S1"));
    s.setNumber(54, 4);
    s.setNumber(70, 90000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "予備2の事例をクリアしても良いですか？");
        f->SSCommand2[14]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    for (int i : {50, 58, 64})
        EXPECT_FALSE(f->ImNumber1[size_t(i)]->isReadOnly()) << i;
    EXPECT_TRUE(f->Check1[8]->isEnabled());
    EXPECT_TRUE(f->ImNumber1[70]->isReadOnly());
    EXPECT_TRUE(f->ImNumber1[52]->isReadOnly());
    EXPECT_EQ(s.text(13), "S1");
    EXPECT_EQ(s.number(70), 90000);
}

// 呼出 empties the current case key and hands every slot to the dialog, location and lot number as one text;
// a dialog left without its decision changes nothing.
TEST_F(SI_05SlotsTest, TheSelectionDialogGetsEverySlotAndItsCancelChangesNothing) {
    SI_05 *f = open();
    ApproachScreen &s = f->screen();
    s.setText(1, QStringLiteral("X"));
    s.setNumber(2, 1);
    s.setText(2, QStringLiteral("東町"));
    s.controls.setText(QStringLiteral("LabelChiban"), 0, QStringLiteral("1-2"));
    s.setText(16, QStringLiteral("Y"));
    s.setNumber(66, 5);
    approachContext().gszT01Kanri1 = QStringLiteral("old");
    approachContext().gdT01Kanri2 = 9;
    std::vector<CaseSlot> handed;
    QString keyWhileOpen = QStringLiteral("unset");
    // The extraction conditions come up first; closed, the list stays as it is.
    test::whenShown<KAN_JireiSearch>([](KAN_JireiSearch *d) { d->close(); });
    test::whenShown<KAN_JireiSelect>([&](KAN_JireiSelect *d) {
        for (int i : kSlotIndexes)
            handed.push_back(d->state().slots[size_t(i)]);
        keyWhileOpen = approachContext().gszT01Kanri1;
        d->state().slots[0] = CaseSlot{QStringLiteral("W"), 3};
        d->Command(5); // 閉じる
    });
    f->SSCommand2[0]->click();
    ASSERT_EQ(handed.size(), 5u);
    EXPECT_EQ(handed[0].kanri1, "X");
    EXPECT_EQ(handed[0].kanri2, 1);
    EXPECT_EQ(handed[0].location, "東町1-2");
    EXPECT_TRUE(handed[1].IsEmpty());
    EXPECT_EQ(handed[4].kanri1, "Y");
    EXPECT_EQ(handed[4].kanri2, 5);
    EXPECT_EQ(keyWhileOpen, "");
    EXPECT_EQ(s.text(1), "X"); // not taken over
    EXPECT_EQ(s.number(2), 1);
    EXPECT_EQ(caseSelect().giJireiSelectAccepted, 0);
}

// With four cases compared, spare slot 1 is named ｄ on the screen; its clearing question keeps its old name.
TEST_F(SI_05SlotsTest, TheFourthCaseRelabelsSpareSlotOne) {
    SI_05 *plain = open();
    EXPECT_EQ(plain->Label1[84]->text(), "予備1");
    EXPECT_EQ(plain->Label2[10]->text(), "予備1");
    EXPECT_EQ(plain->Label2[3]->text(), "abc事例の平均値");
    EXPECT_EQ(plain->SSCommand2[12]->toolTip(), "予備1事例をクリアします。");
    plain->close();
    flushDeletes();

    storeSettings({{611, 1}}); // Check1(111): four cases compared
    ASSERT_EQ(gtSettings().SalesFourCases, 1);
    SI_05 *f = open();
    EXPECT_EQ(f->Label1[84]->text(), "ｄ");
    EXPECT_EQ(f->Label2[10]->text(), "ｄ事例");
    EXPECT_EQ(f->Label2[3]->text(), "abcd事例の平均値");
    EXPECT_EQ(f->SSCommand2[12]->toolTip(), "ｄ事例をクリアします。");
    EXPECT_EQ(f->SSCommand2[13]->toolTip(), "ｄ事例のマスタを表示します。");
    f->screen().setText(13, QStringLiteral("D"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "予備1の事例をクリアしても良いですか？");
        f->SSCommand2[12]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().text(13), "D");
}

// A location taken from the list is looked up by the number its line carries, so a master with a gap in its
// row numbers gives the name picked; the focus then moves on as after Enter.
TEST_F(SI_05SlotsTest, ALocationTakenFromTheListIsTheOnePicked) {
    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    const QString master = EnsureLotMaster(3);
    LotMaster_AddItem(master, 1, QStringLiteral("東町"));
    LotMaster_AddItem(master, 5, QStringLiteral("西町"));
    SI_05 *f = open();
    f->show();
    QApplication::setActiveWindow(f);
    f->ImNumber1[17]->setFocus(); // slot b's location number
    f->NumberFocused(17);
    ASSERT_EQ(f->listOwner(), 17);
    QListWidget *list = f->pickList()->List1();
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(f->pickList()->isVisible());
    // Back in its box while its list is shown nothing happens; a list the user closed is shown again.
    list->setCurrentRow(1);
    f->NumberFocused(17);
    EXPECT_EQ(list->currentRow(), 1);
    f->pickList()->hide();
    f->NumberFocused(17);
    EXPECT_TRUE(f->pickList()->isVisible());
    ASSERT_EQ(list->count(), 2);
    f->pr_fmListBox_ListEnter(list->item(1)->text());
    EXPECT_EQ(f->screen().number(17), 5);
    EXPECT_EQ(f->screen().text(5), "西町");
    EXPECT_EQ(QApplication::focusWidget(), f->ImText1[5]);
    EXPECT_EQ(f->listOwner(), -1);
    f->close();
}

// A location master that cannot be read is told; the slot keeps the location it shows and no list comes up. The
// list filled on every focus tells once while the master keeps failing, and a registration it refuses is told.
TEST_F(SI_05SlotsTest, AnUnreadableLocationMasterIsToldAndTheSlotKeepsItsLocation) {
    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    const QString master = EnsureLotMaster(3);
    LotMaster_AddItem(master, 1, QStringLiteral("東町"));
    LotMaster_AddItem(master, 5, QStringLiteral("西町"));
    SI_05 *f = open();
    f->show();
    QApplication::setActiveWindow(f);
    ApproachScreen &s = f->screen();
    f->ImNumber1[17]->setFocus();
    f->NumberFocused(17);
    QListWidget *list = f->pickList()->List1();
    ASSERT_EQ(list->count(), 2);
    f->pr_fmListBox_ListEnter(list->item(0)->text());
    ASSERT_EQ(s.text(5), "東町");
    f->ImNumber1[17]->setFocus();
    f->NumberFocused(17);
    ASSERT_TRUE(f->pickList()->isVisible());
    const QString second = list->item(1)->text();
    {
        QFile file(master);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->pr_fmListBox_ListEnter(second);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.number(17), 1);
    EXPECT_EQ(s.text(5), "東町");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->ImNumber1[17]->setFocus();
        f->NumberFocused(17);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(f->pickList()->isVisible());
        f->NumberFocused(17); // the focus the closed box hands back
        EXPECT_FALSE(f->pickList()->isVisible());
    }
    s.setNumber(17, 7);
    f->NumberPlusKey(17);
    ASSERT_EQ(f->registrationBox(), 17);
    s.setText(5, QStringLiteral("新町"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->TextLostFocus(5);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.text(5), "新町");
    f->close();
}

// Tab 6 hides on a child under group evaluation; the tabs after it keep their places, so a click aimed at
// 「８.一括表示」 still lands on it after the lot changes.
TEST_F(SI_05SlotsTest, TheTabsAfterTheParentChildTabStayWhereTheyAre) {
    storeSettings({{617, 1}});
    SI_05 *f = open();
    f->resize(1200, 800);
    f->show();
    QApplication::processEvents();
    ASSERT_TRUE(f->MenuTab[5]->isVisible());
    const QRect eighth = f->MenuTab[7]->geometry();
    f->ShowLotRow(2); // A-1, a child
    QApplication::processEvents();
    ASSERT_FALSE(f->MenuTab[5]->isVisible());
    EXPECT_EQ(f->MenuTab[7]->geometry(), eighth);
    f->close();
}

// A child lot takes its cases from its parent: reloaded in place (after the settings dialog, a copy, or the
// bulk clear of the marked lots) its empty slots stay as locked as the opening left them.
TEST_F(SI_05SlotsTest, AChildLotReloadedInPlaceKeepsItsSlotsLocked) {
    storeSettings({{617, 1}}); // group evaluation: the children are listed
    SI_05 *f = open();
    f->ShowLotRow(2); // A-1, a child
    ASSERT_FALSE(f->ImNumber1[4]->isEnabled());
    ASSERT_FALSE(f->ImText1[2]->isEnabled());
    f->ClickLotList(1, 1); // mark A, the parent
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印のついているデータをクリアします。").answer(vbOK, "1件のデータをクリアしました。");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_EQ(f->ImText1[0]->text(), "A");
    ASSERT_EQ(f->screen().number(0), 1);
    for (int i : {4, 8, 18, 53, 58})
        EXPECT_FALSE(f->ImNumber1[size_t(i)]->isEnabled()) << i;
    for (int i : {2, 5, 12})
        EXPECT_FALSE(f->ImText1[size_t(i)]->isEnabled()) << i;
    EXPECT_FALSE(f->Check1[0]->isEnabled());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "複写しても良いですか？");
        f->Pus_SI_Copy(4); // reloads the child in place
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(f->ImNumber1[4]->isEnabled());
    EXPECT_FALSE(f->ImText1[2]->isEnabled());
    f->ShowLotRow(4); // B, a parent: free again
    EXPECT_TRUE(f->ImNumber1[4]->isEnabled());
    f->close();
}

// The swap dialog: a fixed frame of its own size without a close box, its choices side by side with their words.
TEST_F(SI_05SlotsTest, TheSwapDialogIsAFixedFrameWithoutACloseBox) {
    SI_05_JireiSaiyo d;
    EXPECT_EQ(d.windowTitle(), "事例入替ダイアログ");
    EXPECT_EQ(d.size(), QSize(TwipsToPixels(5385), TwipsToPixels(1800)));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_LE(d.layout()->minimumSize().height(), d.height()); // nothing cut off
    EXPECT_LE(d.layout()->minimumSize().width(), d.width());
    QStringList words;
    for (QLabel *l : d.findChildren<QLabel *>())
        words << l->text();
    EXPECT_EQ(words, QStringList({"を", "に入替えします。"}));
    QStringList buttons;
    for (QPushButton *b : d.findChildren<QPushButton *>())
        buttons << b->text();
    EXPECT_EQ(buttons, QStringList({"OK", "ｷｬﾝｾﾙ"}));
}

// 採用事例検索 saves and leaves for the search on the lot; 地図表示 is offered only with the map functions on and
// opens the map beside the screen after saving; a screen tab hands the lot list to the next screen.
TEST_F(SI_05SlotsTest, TheSearchTheMapAndTheTabsLeaveOrStayAsTheirCommandsSay) {
    m_available << "SI_OPT_007" << "FrmMapDisp" << "SI_06";
    appContext().gszMapSwitch = QStringLiteral("On");
    SI_05 *g = open(QStringLiteral("B"));
    ASSERT_TRUE(g->MapButton->isEnabled());
    g->screen().setNumber(45, 61000);
    g->MapButton->click();
    EXPECT_EQ(m_opened, QStringList({"FrmMapDisp"}));
    EXPECT_EQ(get("SI_05.MDB", lot("B"), "比準価格").toDouble(), 61000); // saved first
    EXPECT_NE(FindLoadedForm("SI_05"), nullptr);                        // the screen stays

    m_opened.clear();
    m_openedArgs.clear();
    g->SSCommand2[11]->click();
    flushDeletes();
    ASSERT_EQ(m_opened, QStringList({"SI_OPT_007"}));
    EXPECT_EQ(m_openedArgs.value(0).toList().value(0).toString(), "B");
    EXPECT_EQ(FindLoadedForm("SI_05"), nullptr);
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
    appContext().gszMapSwitch.clear();
    m_opened.clear();
    SI_05 *f = open(QStringLiteral("B"));
    EXPECT_FALSE(f->tool("ID_採用事例地図")->isEnabled());
    EXPECT_FALSE(f->MapButton->isEnabled());
    f->DoToolCommand("ID_採用事例地図"); // off: nothing
    EXPECT_TRUE(m_opened.isEmpty());
    f->close();
    flushDeletes();

    SI_05 *h = open(QStringLiteral("B"));
    const int rows = h->lotList().MaxRows();
    h->lotList().SetText(6, rows, QStringLiteral("handed over"));
    h->MenuTab[1]->click();
    flushDeletes();
    EXPECT_EQ(m_opened.last(), "SI_06");
    auto *next = new SI_06;
    next->setAttribute(Qt::WA_DeleteOnClose);
    next->Disp(QStringLiteral("B"), 0, 0, rows, rows);
    EXPECT_EQ(next->lotList().GetText(6, rows), "handed over");
    next->close();
}

// The area differences the correction screen fills are shown dark red; clearing one slot or every case of the lot
// keeps that colour.
TEST_F(SI_05SlotsTest, ClearingCasesKeepsTheColourOfTheAreaDifferences) {
    SI_05 *f = open();
    const auto colour = [&](int i) {
        return f->screen().controls.colour({QStringLiteral("ImNumber1"), i}, CardBuffer::ColourRole::Value);
    };
    ASSERT_EQ(colour(14), QColor(192, 0, 0));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "Ａの事例をクリアしても良いですか？");
        f->SSCommand2[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(colour(14), QColor(192, 0, 0));
    EXPECT_TRUE(f->ImNumber1[14]->styleSheet().contains("#c00000")) << f->ImNumber1[14]->styleSheet().toStdString();
    f->ClearAllCases();
    for (int i : {14, 28, 42, 71, 59})
        EXPECT_EQ(colour(i), QColor(192, 0, 0)) << i;
    f->close();
}

// The reason box's tools: マスタ hands the box to the sentence picker, クリア asks first, ｲﾒｰｼﾞ opens the preview;
// a missing location master shows no list; the page keys move the list by 25 items.
TEST_F(SI_05SlotsTest, TheReasonToolsAndThePickListKeys) {
    m_available << "SI_BUN2" << "SI_Bun_Prev";
    SI_05 *f = open();
    f->show();
    QApplication::setActiveWindow(f);
    f->Reason->setPlainText(QStringLiteral("理由"));
    f->SSCommand2[4]->click();
    ASSERT_EQ(m_opened, QStringList({"SI_BUN2"}));
    const SentencePickRequest &r = sentencePickRequest();
    EXPECT_EQ(r.gvBun2Master, "sibn_009");
    EXPECT_EQ(r.goBun2Caller.data(), f);
    EXPECT_EQ(r.giBun2Index, 10);
    EXPECT_EQ(r.giBun2MaxLen, 468);
    EXPECT_EQ(r.gszBun2Text, "理由");
    EXPECT_GT(r.gsngBun2Width, 0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "文章をクリアしても良いですか？").answer(vbOK, "文章をクリアしても良いですか？");
        f->SSCommand2[6]->click();
        EXPECT_EQ(f->screen().text(10), "理由");
        f->SSCommand2[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().text(10), "");
    f->SSCommand2[10]->click();
    EXPECT_EQ(m_opened.last(), "SI_Bun_Prev");

    folders().gszLotMasterPath = path("none");
    f->ImNumber1[3]->setFocus();
    f->NumberFocused(3);
    EXPECT_FALSE(f->pickList()->isVisible());

    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    const QString master = EnsureLotMaster(3);
    for (int i = 1; i <= 30; ++i)
        LotMaster_AddItem(master, i, QStringLiteral("町%1").arg(i));
    f->ImNumber1[17]->setFocus();
    f->NumberFocused(17);
    ASSERT_TRUE(f->pickList()->isVisible());
    QListWidget *list = f->pickList()->List1();
    list->setCurrentRow(0);
    test::PressKey(f->ImNumber1[17], Qt::Key_PageDown);
    EXPECT_EQ(list->currentRow(), 25);
    test::PressKey(f->ImNumber1[17], Qt::Key_PageDown);
    EXPECT_EQ(list->currentRow(), 29); // stops at the last
    test::PressKey(f->ImNumber1[17], Qt::Key_PageUp);
    EXPECT_EQ(list->currentRow(), 4);
    f->close();
}

// 画面クリア asks and clears the lot shown, keeping its key; データ複写 opens the copy dialog on the active row; the
// row tools do nothing here.
TEST_F(SI_05SlotsTest, TheScreenClearTheDataCopyAndTheRowTools) {
    m_available << "SI_DAT_COPY";
    SI_05 *f = open();
    f->screen().setNumber(45, 5000);
    f->screen().setText(1, QStringLiteral("X"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "画面をクリアしても良いですか？").answer(vbOK, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
        EXPECT_EQ(f->screen().number(45), 5000);
        f->DoToolCommand("ID_画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->screen().number(45), 0);
    EXPECT_EQ(f->screen().text(1), "");
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    {
        MsgBoxResponder boxes; // no box may come
        for (const char *id : {"ID_行挿入", "ID_行削除", "ID_事例を採用", "ID_編集", "ID_表示(H)"})
            f->DoToolCommand(QString::fromUtf8(id));
        EXPECT_TRUE(boxes.calls().empty());
    }
    EXPECT_TRUE(m_opened.isEmpty());
    f->DoToolCommand("ID_データ複写");
    ASSERT_EQ(m_opened, QStringList({"SI_DAT_COPY"}));
    const QVariantList args = m_openedArgs.value(0).toList();
    EXPECT_EQ(args.value(0).toString(), "取引事例比較法");
    EXPECT_EQ(args.value(1).toInt(), 1);
    EXPECT_EQ(args.value(2).toInt(), 0);
    f->close();
}

// 印刷 opens the print dialog on the lot without preset pages or preview; 様式２印刷 presets its pages and
// previews. Both save first and leave without the menu.
TEST_F(SI_05SlotsTest, ThePrintCommandsDifferOnlyInPresetPagesAndPreview) {
    m_available << "SI_prn_01";
    for (const auto &[id, preview, pages] : {std::tuple{"ID_印刷", false, ""},
                                             std::tuple{"ID_様式２印刷", true, "様式２(１),補足２(取引)"}}) {
        m_opened.clear();
        m_openedArgs.clear();
        SI_05 *f = open(QStringLiteral("B"));
        f->DoToolCommand(QString::fromUtf8(id));
        flushDeletes();
        ASSERT_EQ(m_opened, QStringList({"SI_prn_01"})) << id;
        const QVariantList args = m_openedArgs.value(0).toList();
        EXPECT_EQ(args.value(1).toString(), "B") << id;
        EXPECT_EQ(args.value(4).toBool(), preview) << id;
        EXPECT_EQ(args.value(5).toString(), QString::fromUtf8(pages)) << id;
        EXPECT_EQ(FindLoadedForm("SI_05"), nullptr) << id;
        EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr) << id;
    }
}

// A group average lives in its label: whole yen with separators, 0 as an empty caption, read back as a number.
TEST_F(SI_05SlotsTest, AGroupAverageShowsInItsLabelAndReadsBack) {
    ApproachScreen s(QStringLiteral("SI_05"));
    const SalesTickGroup &g = kTickGroups[0];
    for (const auto &[value, shown, back] :
         {std::tuple{0.0, "", 0.0}, std::tuple{1234.6, "1,235", 1235.0}, std::tuple{987654.0, "987,654", 987654.0}}) {
        SetGroupAverage(s, g, value);
        EXPECT_EQ(s.controls.text(QStringLiteral("Lbl"), g.averageLabel), QString::fromUtf8(shown)) << value;
        EXPECT_EQ(GroupAverage(s, g), back) << value;
    }
}

// Enter in the target price works out the target differences and keeps the focus; entering a target box hides
// the pick list; the copy and paste tools work on the input that had the focus.
// An era picked from the list into a hand-typed slot is kept through leaving the screen and opening it again,
// box for box in every slot; the era box of a slot holding a case is the case's and offers no list, so no pick
// can put there a value the next load takes back.
TEST_F(SI_05SlotsTest, PickedErasAndEveryBoxOfTheSlotsComeBackAfterReopening) {
    {
        Database db;
        const QString cases = LotFilePath(QStringLiteral("SI_T01.MDB"));
        Create_TorihikiDB(QStringLiteral("SI_T01"), cases, db);
        ASSERT_TRUE(DB_Open(db, cases));
        db.Execute(QStringLiteral("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番, 取引和暦) "
                                  "VALUES ('東町', 1, '東町一丁目', '令和')"));
        for (auto [table, page, no, value] : {std::tuple{"取引宅地２", 4, 1, 88000.0},
                                              {"取引宅地２", 4, 2, 100.0},
                                              {"取引宅地２", 1, 24, 6.0},
                                              {"取引宅地３", 1, 20, 5.0}})
            db.Execute(QStringLiteral("INSERT INTO %1 (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('東町', 1, ?, ?, ?)")
                           .arg(QString::fromUtf8(table)),
                       {page, no, value});
        DB_Close(db);
    }
    folders().gszLotCodePath = path("code");
    QDir().mkpath(path("code"));
    LotCode_SaveGrid(LotCodeEra, 0, {{"1867", "明治"}, {"2018", "令和"}});

    SI_05 *f = open();
    f->show();
    QApplication::setActiveWindow(f);
    ApproachScreen &s = f->screen();
    for (int slot : {1, 2, 3, 5}) {
        const SalesSlotIndex &ix = kSlot[slot - 1];
        const double base = 1000 * slot;
        s.setText(ix.location, QStringLiteral("所%1").arg(slot));
        s.setNumber(ix.locationNo, base + 1);
        s.setNumber(ix.area, base + 2);
        s.setNumber(ix.year, 7);
        s.setNumber(ix.month, 3);
        s.setNumber(ix.price, base * 100);
        for (int box : {ix.circumstance, ix.time, ix.building, ix.standard, ix.areaDiff})
            s.setNumber(box, 100);
        f->ImNumber1[size_t(ix.eraNo)]->setFocus();
        f->NumberFocused(ix.eraNo);
        ASSERT_TRUE(f->pickList()->isVisible()) << slot;
        QListWidget *list = f->pickList()->List1();
        ASSERT_EQ(list->count(), 2);
        f->pr_fmListBox_ListEnter(list->item(1)->text());
        EXPECT_EQ(s.number(ix.eraNo), 2018) << slot;
        EXPECT_EQ(s.text(ix.era), "令和") << slot;
    }
    // Spare slot 1 takes the case by its key.
    f->ImText1[13]->setFocus(Qt::MouseFocusReason);
    test::TypeInto(f->ImText1[13], QStringLiteral("東町"));
    test::PressEnter(f->ImText1[13]);
    test::TypeInto(f->ImNumber1[54], QStringLiteral("1"));
    test::PressEnter(f->ImNumber1[54]);
    ASSERT_EQ(s.number(46), 5);
    f->ImNumber1[46]->setFocus();
    f->NumberFocused(46);
    EXPECT_FALSE(f->pickList()->isVisible());
    f->pr_fmListBox_ListEnter(CodeListEntry(2018, QStringLiteral("令和")));
    EXPECT_EQ(s.number(46), 5);
    s.setNumber(kComparisonPrice, 300000);
    s.controls.setNumber(QStringLiteral("ImNumber2"), 0, 200000);
    Keisan_SI_05(s);

    std::vector<std::pair<QString, QVariant>> shown;
    const auto boxes = [](ApproachScreen &on) {
        std::vector<std::pair<QString, QVariant>> v;
        for (const SalesSlotField &field : kSalesSlotFields)
            for (int slot = 0; slot < kSalesSlots; ++slot) {
                const int i = field.index[size_t(slot)];
                const QString name = QString::fromUtf8(field.stem) + QString::number(slot + 1);
                switch (field.control) {
                case SlotControl::Text: v.emplace_back(name, on.text(i)); break;
                case SlotControl::Number: v.emplace_back(name, on.number(i)); break;
                case SlotControl::Mark: v.emplace_back(name, on.checked(QStringLiteral("Check1"), i)); break;
                case SlotControl::Target:
                    v.emplace_back(name, on.controls.number(QStringLiteral("ImNumber2"), i));
                    break;
                }
            }
        return v;
    };
    shown = boxes(s);
    f->close(); // saves the lot
    flushDeletes();
    SI_05 *again = open();
    const auto reloaded = boxes(again->screen());
    ASSERT_EQ(reloaded.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(reloaded[i].second.toString(), shown[i].second.toString()) << shown[i].first.toStdString();
    again->close();
}

TEST_F(SI_05SlotsTest, TheTargetPriceThePickListAndTheClipboardTools) {
    SI_05 *f = open();
    f->show();
    QApplication::setActiveWindow(f);
    f->screen().setNumber(13, 90000);
    f->screen().controls.setNumber(QStringLiteral("ImNumber2"), 0, 120000);
    f->ImNumber2[0]->setFocus();
    test::PressKey(f->ImNumber2[0], Qt::Key_Return);
    EXPECT_EQ(f->screen().controls.number(QStringLiteral("ImNumber2"), 1), 75.0);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber2[0]);

    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    LotMaster_AddItem(EnsureLotMaster(3), 1, QStringLiteral("東町"));
    f->ImNumber1[3]->setFocus();
    f->NumberFocused(3);
    ASSERT_TRUE(f->pickList()->isVisible());
    f->ImNumber2[0]->setFocus();
    EXPECT_FALSE(f->pickList()->isVisible());

    f->ImText1[1]->setText(QStringLiteral("甲町"));
    f->ImText1[1]->setFocus();
    f->TextFocused(1);
    f->ImText1[1]->selectAll();
    f->DoToolCommand("ID_コピー");
    f->ImText1[4]->setFocus();
    f->TextFocused(4);
    f->DoToolCommand("ID_貼り付け");
    EXPECT_EQ(f->ImText1[4]->text(), "甲町");
    f->close();
}

// The limits note stands 100 twips under the reason box, and an over-long text's warning at the note's height.
TEST_F(SI_05SlotsTest, TheReasonNoteStandsUnderTheBoxAndTheWarningBesideIt) {
    SI_05 *f = open();
    f->resize(1200, 900);
    f->show();
    f->SelectSection(1);
    // A text longer than the box takes (one stored before) is warned about.
    f->screen().setText(10, QString(500, QChar(0x3042)));
    f->ReasonChanged();
    QApplication::processEvents();
    const int boxBottom = f->Reason->mapTo(f, QPoint(0, f->Reason->height())).y();
    const int note = f->LabelMoji->mapTo(f, QPoint(0, 0)).y();
    EXPECT_NEAR(note - boxBottom, TwipsToPixels(100), 1);
    ASSERT_TRUE(f->MsgPanel0->isVisible());
    EXPECT_EQ(f->MsgPanel0->mapTo(f, QPoint(0, 0)).y(), note);
    f->close();
}

// The settings dialog: closed, nothing changes; confirmed with the Tokyo style, the factor-difference tab turns
// off at once and the lot is shown again.
TEST_F(SI_05SlotsTest, TheSettingsDialogAppliesTheReportFormatAtOnce) {
    SI_05 *f = open();
    f->screen().setNumber(45, 5000);
    EXPECT_TRUE(f->MenuTab[5]->isEnabled());
    test::whenShown<SI_SET_1>([](SI_SET_1 *d) { d->close(); });
    f->DoToolCommand("ID_設定事項");
    EXPECT_TRUE(f->MenuTab[5]->isEnabled());
    test::whenShown<SI_SET_1>([](SI_SET_1 *d) {
        d->findChild<QRadioButton *>("Option1_27")->click();
        d->CsCmdOK->click();
    });
    f->DoToolCommand("ID_設定事項");
    EXPECT_EQ(gtSettings().SummaryStyleNo, 3);
    EXPECT_FALSE(f->MenuTab[5]->isEnabled());
    EXPECT_EQ(f->screen().number(45), 5000); // saved before the dialog, read back after it
    EXPECT_EQ(FindLoadedForm("SI_SET_1"), nullptr);
    f->close();
}

} // namespace si_05_slots_test
} // namespace doza
