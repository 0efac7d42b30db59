#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "shell/LotCallUp.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "determination/ui/SI_12.h"
#include "determination/ui/SI_14.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterList.h"
#include "lots/RegisterStore.h"
#include "lots/ui/SI_02.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/PriceSummaryDb.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SettingsDb.h"
#include "support/WidgetKeys.h"
#include "support/RegisterRoundTrip.h"
#include "support/ListCover.h"

namespace doza::test {

namespace {

class SI_14Test : public ApproachScreenFixture<> {
protected:
    void SetUp() override {
        ApproachScreenFixture<>::SetUp();
        for (const LotKey &k : {lot("A"), lot("A", 1), lot("A", 2), lot("B")})
            put(RegisterDbFileName(7), CreateRegister, k, {{"用途区分", "住宅"}, {"地積", 100.0}});
        put("SI_00.MDB", CreateDb_SI_00, lot("A"), {{"標準価格", 200000.0}});
    }
    // The screen as the menu opens it: shown, then its first activation.
    QPointer<SI_14> open() {
        auto *s = new SI_14;
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->show();
        QCoreApplication::processEvents();
        return s;
    }
    static double num(const GridModel &g, int c, int r) { return Val(g.GetText(c, r)); }
};

TEST_F(SI_14Test, OpensOnTheFirstParentAndSavesWhenClosed) {
    QPointer<SI_14> s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ImText1[0]->text(), "A");
    EXPECT_EQ(s->record().header.GetText(13, 9), "A");
    EXPECT_EQ(num(s->record().header, 13, 10), 2);
    EXPECT_EQ(num(s->record().header, 9, 3), 200000);
    EXPECT_EQ(s->Label2[1]->text(), "住宅");
    {
        MsgBoxResponder r;
        r.answer(vbOK, "最初のデータです。");
        s->CSCmdBtn1Click(1);
    }
    EXPECT_EQ(s->ImText1[0]->text(), "A");

    // A decided difference typed into the grid moves the child's price at once.
    s->record().factors.SetTextFromUser(5, 20, "-5");
    EXPECT_EQ(num(s->record().header, 11, 8), 95);
    EXPECT_EQ(num(s->record().header, 9, 3), 190000);

    s->close();
    flushDeletes();
    EXPECT_FALSE(s);
    EXPECT_EQ(get("SI_14.MDB", lot("A", 1), "格差率合計１").toDouble(), 95);
    EXPECT_EQ(get("SI_00.MDB", lot("A", 1), "標準価格").toDouble(), 190000);
}

TEST_F(SI_14Test, AMenuTabSavesAndLeavesForTheOtherScreenOnTheSameLot) {
    QPointer<SI_14> s = open();
    s->MenuTabClick(0);
    flushDeletes();
    EXPECT_FALSE(s);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], "SI_05");
    EXPECT_EQ(m_openedArgs[0].toList().value(0).toString(), "A");
    EXPECT_TRUE(hasRow("SI_14.MDB", lot("A", 2)));
}

TEST_F(SI_14Test, WithoutALotTreeTheScreenCloses) {
    QFile::remove(LotFilePath("SI_04.MDB"));
    MsgBoxResponder r;
    r.answer(vbOK, "先に親子設定を入力して下さい！");
    QPointer<SI_14> s = open();
    flushDeletes();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_FALSE(s);
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr); // closed as by the user: back to the main menu
}

// A screen shown again before its first activation ran (the main window's child area re-shows it) tells once,
// and the box, which runs the events while it stands, does not leave the screen closing under itself.
TEST_F(SI_14Test, WithoutALotTreeTheMessageComesOnceWhenTheScreenIsShownTwice) {
    QFile::remove(LotFilePath("SI_04.MDB"));
    QStringList told;
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &c) {
        told << c.prompt;
        QCoreApplication::processEvents(); // as a shown box does
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return vbOK;
    });
    QPointer<SI_14> s = new SI_14;
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->show();
    s->hide();
    s->show();
    QCoreApplication::processEvents();
    flushDeletes();
    SetMsgBoxHandler(previous);
    EXPECT_EQ(told, QStringList{"先に親子設定を入力して下さい！"});
    EXPECT_FALSE(s);
}

// "標準宅地調書へ" opens the register on the parent shown, clicked from the running event loop as the user does.
TEST_F(SI_14Test, TheRegisterButtonOpensTheRegisterOnTheLot) {
    RegisterSI_02();
    QPointer<QWidget> shown;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        if (r.screen != "SI_02")
            return false;
        auto *reg = new SI_02;
        reg->setAttribute(Qt::WA_DeleteOnClose);
        reg->Disp(r.args);
        shown = reg;
        return true;
    });
    m_available << "SI_02";
    QPointer<SI_14> s = open();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        s->SSCmd->click();
        loop.quit();
    });
    loop.exec();
    flushDeletes();
    EXPECT_FALSE(s);
    auto *reg = qobject_cast<SI_02 *>(shown.data());
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit *>(reg->ImText1[1])->text(), "A");
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
    reg->close();
    flushDeletes();
    RegisterFormFactory("SI_02", {});
    ResetRegisterEntry();
    ResetRegisterSearchArea();
}

// Enter moves along the key inputs and from the last number to the header grid's tab.
TEST_F(SI_14Test, EnterMovesAlongTheKeyInputsToTheGrid) {
    QPointer<SI_14> s = open();
    s->SSCommand1Click(1);
    s->SI_SetFocus("ImText1", 0, 13);
    EXPECT_EQ(s->focusWidget(), s->ImNumber1[0]);
    PressEnter(s->ImNumber1[0]);
    EXPECT_EQ(s->focusWidget(), s->ImNumber1[1]);
    PressEnter(s->ImNumber1[1]);
    EXPECT_EQ(s->focusWidget(), s->vaSpread3);
    EXPECT_TRUE(s->SSPanel1[0]->isVisibleTo(s));
    s->close();
}

// No parent with children: the screen shows no lot, and "個性率" of the empty parent block opens nothing, so
// nothing comes back into it.
class SI_14NoLotTest : public SI_14Test {
protected:
    void addLots() override { addParent(lot("B"), 2); }
};

TEST_F(SI_14NoLotTest, TheIndividualityButtonWithoutALotDoesNothing) {
    m_available << "SI_12";
    QPointer<SI_14> s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->ImText1[0]->text(), "");
    s->record().header.ClickButtonFromUser(7, 2);
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(goDialogCaller().data(), nullptr);
    EXPECT_EQ(s->record().header.GetText(5, 3), "");
    s->close();
    flushDeletes();
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_14.MDB")) && hasRow("SI_14.MDB", LotKey{7, "東町", "", 0, 0}));
}

TEST_F(SI_14Test, TheIndividualityButtonOpensSI_12OnTheBlockAndTakesTheRateBack) {
    m_available << "SI_12";
    QPointer<SI_14> s = open();
    s->record().header.ClickButtonFromUser(15, 2); // child 2's "個性率"
    ASSERT_EQ(m_opened.value(0), "SI_12");
    EXPECT_EQ(approachContext().si12LotNo, "A");
    EXPECT_EQ(approachContext().si12LotNo1, 2);
    auto *opener = dynamic_cast<IndividualityOpener *>(goDialogCaller().data());
    ASSERT_NE(opener, nullptr);
    opener->TakeIndividualityRate(90);
    EXPECT_EQ(num(s->record().header, 15, 3), 90);
    EXPECT_EQ(num(s->record().header, 13, 4), 180000);
    s->close();
}

// Under the Tokyo Bureau style the rate SI_12 hands back is its Tokyo rate: the decided total with the
// breakdown list's groups, as they stand when it closes, even when nothing on it computed that cell.
TEST_F(SI_14Test, TheTokyoStyleIndividualityRateComesBackFromSI_12AndIsStored) {
    CreateDb_SI_SET_1(LotFilePath("SI_SET_1.MDB"));
    Database::OpenDatabase(LotFilePath("SI_SET_1.MDB"))
        .Execute("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, 227, -1)");
    // Child 1 was decided before: −4 and +1, total 97; no Tokyo rate stored.
    put("SI_12.MDB", [](long n, const QString &p, Database &db) { CreateDb_SI_12(n, p, db); }, lot("A", 1),
        {{"対象個性率１", 97.0}});
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_12.MDB"));
        for (const auto &[row, rate] : {std::pair{5, -4.0}, std::pair{6, 1.0}})
            db.Execute("INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                       "行番号, 対象格差率１) VALUES (7, '東町', 'A', 1, 0, ?, ?)",
                       {row, rate});
    }
    m_available << "SI_12";
    QPointer<SI_14> s = open();
    ASSERT_TRUE(s);
    s->record().header.ClickButtonFromUser(11, 2); // child 1's "個性率"
    ASSERT_EQ(m_opened.value(0), "SI_12");
    QPointer<SI_12> si12 = new SI_12;
    si12->Disp();
    ASSERT_EQ(si12->record().block.breakdown.GetText(9, 5), "-4.0");
    ASSERT_EQ(si12->record().block.tokyoFactors.GetText(6, 1), "");
    GridModel &list = si12->record().block.tokyoRows;
    list.SetTextFromUser(1, 1, "行政");
    list.SetTextFromUser(3, 1, "用途");
    list.SetTextFromUser(4, 1, "1.5");
    si12->Activate();
    EXPECT_EQ(si12->record().block.tokyoFactors.GetText(7, 1), "102"); // 100 × 1.015, rounded by 地域格差
    si12->close();
    flushDeletes();
    ASSERT_FALSE(si12);

    // 100 × 1.015 × 0.97 = 98.455, rounded by the words of 地域格差.
    EXPECT_EQ(num(s->record().header, 11, 3), 98);
    EXPECT_EQ(get("SI_12.MDB", lot("A", 1), "主税局個性率").toDouble(), 98);
    EXPECT_EQ(get("SI_00.MDB", lot("A", 1), "個性率").toDouble(), 98);
    s->close();
    flushDeletes();
    EXPECT_EQ(get("SI_14.MDB", lot("A", 1), "個性率").toDouble(), 98);
}

TEST_F(SI_14Test, TheComparisonTableOfTheRowOpensInTheEditor) {
    m_available << "SI_HJN_1";
    QPointer<SI_14> s = open();
    ASSERT_TRUE(s->tools.at("ID_比準表表示")->isEnabled());
    s->record().factors.SetText(3, 20, "近い");
    s->record().factors.SetText(4, 20, "遠い");
    s->record().factors.SetActiveCell(4, 20);
    s->ToolCommand("ID_比準表表示");
    ASSERT_EQ(m_opened.value(0), "SI_HJN_1");
    const QVariantList args = m_openedArgs.value(0).toList();
    EXPECT_EQ(args.value(1).toString(), "近い");
    EXPECT_EQ(args.value(2).toString(), "遠い");
    s->close();
}

TEST_F(SI_14Test, TheHeaderGridFollowsTheFactorGridsScrolling) {
    for (int k = 3; k <= 6; ++k)
        addChild(lot("A", k), lot("A"), k);
    QPointer<SI_14> s = open();
    s->resize(500, 600);
    QCoreApplication::processEvents();
    ASSERT_EQ(s->record().factors.MaxCols(), 27);
    SI_14::SetLeftCol(s->vaSpread2, 12);
    QCoreApplication::processEvents();
    EXPECT_EQ(SI_14::LeftCol(s->vaSpread2), 12);
    EXPECT_EQ(SI_14::LeftCol(s->vaSpread3), 17);
    s->close();
}

// "標準宅地調書へ" closes this screen once the register is up; the register's 戻る comes back to it.
TEST_F(SI_14Test, TheRegisterGoesBackToThisScreenOnTheLotShown) {
    m_available << "SI_02";
    QPointer<SI_14> s = open();
    test::RegisterRoundTrip trip;
    ASSERT_TRUE(trip.run([&] { s->SSCmd->click(); }));
    EXPECT_FALSE(s);
    EXPECT_EQ(trip.shownLot, "A");
    ASSERT_EQ(trip.back.size(), 1u);
    // Screen 6: the parent/child screen with group evaluation, the factor screen without it.
    EXPECT_EQ(trip.back[0].screen, "SI_11");
    EXPECT_EQ(ScreenKeys("SI_11").value("標準宅地番号").toString(), "A");
}

// Keys reach all three grids with the input method off, the factor grid's cell editor too; the lot number
// input keeps its own.
TEST_F(SI_14Test, TheGridsTakeKeysWithTheInputMethodOff) {
    QPointer<SI_14> s = open();
    QApplication::setActiveWindow(s);
    const std::pair<int, SpreadWidget *> grids[] = {{0, s->vaSpread3}, {0, s->vaSpread2}, {1, s->vaSpread1}};
    for (const auto &[tab, grid] : grids) {
        EXPECT_TRUE(InputMethodOnEntering(s->ImText1[0]));
        s->SSCommand1Click(tab);
        EXPECT_FALSE(InputMethodOnEntering(grid)) << grid->objectName().toStdString();
        EXPECT_FALSE(s->List1->isVisible());
    }
    s->SSCommand1Click(0);
    s->record().factors.SetActiveCell(5, 4);
    s->vaSpread2->edit(s->record().factors.index(3, 4));
    QWidget *editor = s->vaSpread2->activeEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(InputMethodOnEntering(editor));
    s->close();
}

TEST_F(SI_14Test, MasterPathsOfTheInputs) {
    QPointer<SI_14> s = open();
    const std::pair<int, QString> masters[] = {{0, LotFilePath("SI_04.MDB")},
                                               {2, LotFilePath("SI_YOU_1.MDB")},
                                               {102, LotMasterPath(2)},
                                               {1, QString()}};
    for (const auto &[index, path] : masters)
        EXPECT_EQ(s->mst_name(index), path) << index;
    EXPECT_FALSE(LotMasterPath(2).isEmpty());
    s->close();
}

// A lot picked from the list is loaded after the lot shown was saved; Enter only loads; printing saves, hands
// this form and the lot to the print dialog and closes without the main menu.
TEST_F(SI_14Test, PickingEnterAndPrintChangeTheLotAsTheyShould) {
    addParent(lot("C"), 3);
    addChild(lot("C", 1), lot("C"), 1);
    for (const LotKey &k : {lot("C"), lot("C", 1)})
        put(RegisterDbFileName(7), CreateRegister, k, {{"用途区分", "住宅"}, {"地積", 100.0}});
    m_available << "SI_prn_01" << "SI_00";
    QPointer<SI_14> s = open();
    s->record().factors.SetTextFromUser(5, 20, "-5");
    QApplication::setActiveWindow(s);
    s->ImText1[0]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(s->List1->isVisible());
    test::ExpectOwnListClearOf(s->List1, s->ImText1[0]);
    ASSERT_EQ(s->List1->count(), 2);
    s->PickListDblClick(s->List1->item(1)->text());
    EXPECT_FALSE(s->List1->isVisible());
    EXPECT_EQ(s->ImText1[0]->text(), "C");
    EXPECT_EQ(s->record().header.GetText(9, 9), "C");
    EXPECT_EQ(s->record().header.MaxCols(), 12);
    EXPECT_EQ(get("SI_14.MDB", lot("A", 1), "格差率合計１").toDouble(), 95);

    s->record().factors.SetTextFromUser(5, 20, "-7");
    s->ImText1[0]->setText("A");
    s->KeyEnter(0);
    EXPECT_EQ(s->record().header.GetText(13, 9), "A");
    EXPECT_FALSE(hasRow("SI_14.MDB", lot("C", 1))); // Enter loads without saving
    EXPECT_EQ(s->focusWidget(), s->ImNumber1[0]);
    EXPECT_EQ(num(s->record().factors, 5, 20), -5); // as saved when C was picked
    s->record().factors.SetTextFromUser(5, 20, "-3");

    QObject *caller = nullptr;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        m_opened << r.screen;
        m_openedArgs << QVariant(r.args);
        if (r.screen == "SI_00")
            caller = goDialogCaller().data();
        return true;
    });
    s->CSCmdBtn1Click(0);
    EXPECT_EQ(caller, s.data());
    EXPECT_EQ(goDialogCaller().data(), nullptr);
    EXPECT_EQ(get("SI_14.MDB", lot("A", 1), "格差率合計１").toDouble(), 97); // saved before the list opened
    s->record().factors.SetTextFromUser(5, 20, "-4");
    s->ToolCommand("ID_印刷");
    flushDeletes();
    EXPECT_FALSE(s);
    ASSERT_EQ(m_opened, QStringList({"SI_00", "SI_prn_01"}));
    const QVariantList args = m_openedArgs[1].toList();
    EXPECT_NE(args.value(0).value<QObject *>(), nullptr);
    EXPECT_EQ(args.value(1).toString(), "A");
    EXPECT_EQ(args.value(4).toInt(), 0);
    EXPECT_EQ(get("SI_14.MDB", lot("A", 1), "格差率合計１").toDouble(), 96); // saved before it left
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

// Every activation takes the lot's comparison table again, as a screen opened from here may have switched it.
TEST_F(SI_14Test, EveryActivationTakesTheLotsComparisonTable) {
    put("SI_00.MDB", CreateDb_SI_00, lot("A"), {{"採用比準表名", "甲表"}});
    QPointer<SI_14> s = open();
    QApplication::setActiveWindow(s);
    QApplication::processEvents();
    EXPECT_EQ(s->Label2[0]->text(), "甲表");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    gtSettings().AdoptedTableName = "乙表"; // as another lot's screen leaves it
    QApplication::setActiveWindow(s);
    QApplication::processEvents();
    EXPECT_EQ(s->Label2[0]->text(), "甲表");
    EXPECT_EQ(gtSettings().AdoptedTableName, "甲表");
    s->close();
}

} // namespace

} // namespace doza::test
