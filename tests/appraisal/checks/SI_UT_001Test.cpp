// The report check screen: which lots it lists, the run of the check chain over the ticked ones, the printing
// of the messages and where closing leads.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "shell/MenuDispatch.h"
#include "appraisal/checks/CheckScreenFixture.h"
#include "appraisal/checks/ReportCheck.h"
#include "appraisal/checks/ui/SI_UT_001.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotListFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/ui/PrinterSink.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"

namespace doza {
namespace si_ut_001_test {

using namespace report_check;

class SI_UT_001Test : public test::CheckScreenFixture<SI_UT_001> {
protected:
    void SetUp() override {
        CheckScreenFixture::SetUp();
        previousBeep = SetBeepHandler([this] { ++beeps; });
    }
    void TearDown() override {
        SetBeepHandler(previousBeep);
        CheckScreenFixture::TearDown();
    }
    // Parents A (children ), B and 住3; a tree row without a number.
    void addLots() override {
        ApproachScreenFixture::addLots();
        addParent(lot("住", 3), 3);
        addParent(lot(""), 4);
    }
    int beeps = 0;
    BeepHandler previousBeep;
};

TEST_F(SI_UT_001Test, ListsTheParentsOrEveryLotWithGroupValuationInTreeOrder) {
    const struct {
        int group;
        QStringList lotNos, lotNo1s;
    } cases[] = {{0, {"A", "B", "住"}, {"", "", "3"}}, {1, {"A", "A", "A", "B", "住"}, {"", "1", "2", "", "3"}}};
    for (const auto &c : cases) {
        gtSettings().GroupEvaluation = c.group;
        MsgBoxResponder none;
        QPointer<SI_UT_001> f = open();
        ASSERT_FALSE(f.isNull());
        GridModel &g = f->lots();
        // Lots of the same 位置 (a parent and a child) may come in either order.
        QStringList lots;
        for (int r = 1; r <= g.MaxRows(); ++r)
            lots << g.GetText(LotNo, r) + "/" + g.GetText(LotNo1, r);
        QStringList expected;
        for (int i = 0; i < c.lotNos.size(); ++i)
            expected << c.lotNos[i] + "/" + c.lotNo1s[i];
        if (c.group == 1) {
            lots.sort();
            expected.sort();
        }
        EXPECT_EQ(lots, expected) << c.group;
        // 住 / 3 / 0: the zero part stays empty; nothing is ticked.
        EXPECT_EQ(g.GetText(LotNo2, g.MaxRows()), "");
        EXPECT_EQ(g.GetText(CityNo, 1), "7");
        EXPECT_EQ(g.GetText(City, 1), "東町");
        EXPECT_EQ(column(g, Tick).join(""), "");
        EXPECT_EQ(f->messages().MaxRows(), 0);
        f->close();
        flushDeletes();
    }
    EXPECT_EQ(CheckLotLabel("住", 3, 0), "住3－");
    EXPECT_EQ(CheckLotLabel("A", 0, 12), "A－12");
}

TEST_F(SI_UT_001Test, MissingLotSettingKeepsTheScreenAndAnEmptyOneClosesIt) {
    QFile::remove(file("SI_04.MDB"));
    {
        MsgBoxResponder r;
        r.answer(vbOK, "親子設定のファィルが存在しません！");
        QPointer<SI_UT_001> f = open();
        EXPECT_TRUE(r.allAnswered());
        ASSERT_FALSE(f.isNull());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->lots().MaxRows(), 0);
        EXPECT_EQ(beeps, 0);
        f->close();
        flushDeletes();
        EXPECT_EQ(menuShown, 1);
    }
    // A lot setting without rows: beep, the same message, and the screen closes to the menu.
    make(file("SI_04.MDB"));
    MsgBoxResponder r;
    r.answer(vbOK, "親子設定のファィルが存在しません！");
    QPointer<SI_UT_001> f = open();
    flushDeletes();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(menuShown, 2);

    // Only rows without numbers: an empty list and no message.
    addParent(lot(""), 1);
    MsgBoxResponder none;
    f = open();
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(f->lots().MaxRows(), 0);
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(SI_UT_001Test, StartRunsTheChainOverTheTickedLotsAndConsumesTheTicks) {
    putLot(registerFile(), lot("A"), {{"地積", 100}});
    putLot(file("SI_09.MDB"), lot("A"), {{"鑑定価格", 100000}, {"標準価格", 100000}, {"個性率", 100}});
    MsgBoxResponder r;
    QPointer<SI_UT_001> f = open();
    ASSERT_EQ(f->lots().MaxRows(), 3);
    // A click on the tick column toggles; elsewhere nothing.
    Q_EMIT f->vaSpread1->Click(Tick, 1);
    Q_EMIT f->vaSpread1->Click(Tick, 2);
    Q_EMIT f->vaSpread1->Click(Tick, 2);
    Q_EMIT f->vaSpread1->Click(LotNo, 3);
    EXPECT_EQ(column(f->lots(), Tick), QStringList({"1", "0", ""}));
    f->messages().SetMaxRows(2); // an earlier run's rows go

    r.answer(vbOK, "1件のデータをチェックしました。");
    f->CSCmdBtn1[0]->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(MsgBoxIcon(r.calls().back().buttons), vbInformation);
    EXPECT_EQ(column(f->lots(), Tick), QStringList({"0", "0", ""}));
    // The chain recomputed and stored A's total and its summary row; its findings are A's only.
    EXPECT_EQ(value(file("SI_09.MDB"), lot("A").Values(), "総額").toDouble(), 10000000);
    EXPECT_EQ(value(file("SI_00.MDB"), lot("A").Values(), "総額").toDouble(), 10000000);
    const QStringList messages = column(f->messages(), 1);
    for (const QString &m : messages)
        EXPECT_FALSE(m.contains("B－")) << m.toStdString();
    EXPECT_FALSE(messages.contains("A－ の標準価格・鑑定評価額の決定データが存在しません。"));
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_EQ(f->CSMeter1->value(), 1);

    // Every lot ticked: B has neither a register row nor a decision record.
    f->CSCmdBtn1[2]->click();
    EXPECT_EQ(column(f->lots(), Tick), QStringList({"1", "1", "1"}));
    r.answer(vbOK, "3件のデータをチェックしました。");
    f->CSCmdBtn1[0]->click();
    const QStringList all = column(f->messages(), 1);
    EXPECT_TRUE(all.contains("B－ の標準宅地調書データが存在しません。"));
    EXPECT_TRUE(all.contains("B－ の標準価格・鑑定評価額の決定データが存在しません。"));
    EXPECT_TRUE(all.contains("住3－ の標準宅地調書データが存在しません。"));
    EXPECT_LT(all.indexOf("B－ の標準宅地調書データが存在しません。"),
              all.indexOf("B－ の標準価格・鑑定評価額の決定データが存在しません。"));

    // The ticks are consumed: a second start checks nothing and empties the messages.
    f->CSCmdBtn1[2]->click();
    f->CSCmdBtn1[3]->click();
    r.answer(vbOK, "0件のデータをチェックしました。");
    f->CSCmdBtn1[0]->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(f->messages().MaxRows(), 0);
}

TEST_F(SI_UT_001Test, PrintsTheMessagesOnlyWhenThereAreSomeAndTheUserAgrees) {
    const QString out = path("messages.pdf");
    SetPrinterOutputFile(out);
    MsgBoxResponder r;
    QPointer<SI_UT_001> f = open();
    r.answer(vbOK, "印刷対象のデータがありません！");
    f->tool("ID_印刷")->trigger();
    f->messages().SetMaxRows(1);
    f->messages().SetText(1, 1, "A－ の標準宅地調書データが存在しません。");
    r.answer(vbCancel, "表示されている内容を印刷しますか？");
    f->tool("ID_印刷")->trigger();
    EXPECT_FALSE(QFile::exists(out));
    r.answer(vbOK, "表示されている内容を印刷しますか？");
    f->tool("ID_印刷")->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(MsgBoxIcon(r.calls()[0].buttons), vbInformation);
    EXPECT_EQ(r.calls()[1].buttons & 7, vbOKCancel);
    EXPECT_TRUE(QFile::exists(out));
}

TEST_F(SI_UT_001Test, CaptionsTheStatusOfEachLotAndGridsDownToTheBottomPanel) {
    MsgBoxResponder r;
    QPointer<SI_UT_001> f = open();
    EXPECT_EQ(FormFrame(f)->pos(), QPoint(0, 0)); // at the top left
    EXPECT_EQ(f->Label3->text(), "評価書チェック");
    EXPECT_EQ(f->Label1->text(), "※ この処理は、評価書と連動している事例(取引事例・収益事例・造成事例・公基カード)の内容を現在の"
                                 "事例内容に一括更新する機能です。");
    QStringList heads;
    for (int c = Tick; c <= City; ++c)
        heads << f->lots().GetText(c, 0);
    EXPECT_EQ(heads, (QStringList{"印", "標　準　宅　地", "番", "号", "市№", "市区町村"}));
    EXPECT_EQ(f->CSCmdBtn1[0]->text(), "開始");
    EXPECT_EQ(f->CSCmdBtn1[1], nullptr);

    // While a lot is in the chain the status line names it.
    QStringList statuses;
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(&f->messages(), signal, f, [&] { statuses << f->Text1->text(); });
    QObject::connect(&f->messages(), &QAbstractItemModel::dataChanged, f, [&] { statuses << f->Text1->text(); });
    QObject::connect(&f->messages(), &QAbstractItemModel::modelReset, f, [&] { statuses << f->Text1->text(); });
    f->CSCmdBtn1[2]->click();
    r.answer(vbOK, "3件のデータをチェックしました。");
    f->CSCmdBtn1[0]->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(statuses.contains("ただ今、「B－」チェック中・・・")) << statuses.join("|").toStdString();
    EXPECT_TRUE(statuses.contains("ただ今、「住3－」チェック中・・・"));
    EXPECT_TRUE(f->Text1->text().isEmpty());

    // The grids reach down to the bottom of their panel, which ends above the status panel.
    f->resize(1100, 760);
    f->show();
    QCoreApplication::processEvents();
    const int panelBottom = f->SSPanel1->height();
    for (QWidget *grid : {static_cast<QWidget *>(f->vaSpread1), static_cast<QWidget *>(f->vaSpread2)})
        EXPECT_GE(grid->geometry().bottom(), panelBottom - 15) << grid->objectName().toStdString();
    const QPoint panelEnd = f->SSPanel1->mapTo(f, QPoint(0, f->SSPanel1->height()));
    const QPoint statusTop = f->Text1->mapTo(f, QPoint(0, 0));
    EXPECT_LE(panelEnd.y(), statusTop.y());
    f->close();
}

TEST_F(SI_UT_001Test, ClosingShowsTheMenuUnlessThePrintDialogOpenedIt) {
    QWidget dialog;
    dialog.setObjectName("SI_prn_01");
    const struct {
        QVariant caller;
        int menuScreen;
        int menu;
    } cases[] = {{QString("SI_MENU1"), 22, 1},
                 {QVariant::fromValue<QObject *>(&dialog), 21, 0},
                 {QVariant::fromValue<QObject *>(&dialog), 22, 0},
                 {QString("SI_MENU1"), 21, 0}};
    for (const auto &c : cases) {
        menuShown = 0;
        menuContext().giMenuScreenNo = c.menuScreen;
        MsgBoxResponder none;
        QPointer<SI_UT_001> f = open(c.caller);
        f->tool("ID_戻る")->trigger();
        flushDeletes();
        EXPECT_TRUE(f.isNull());
        EXPECT_EQ(menuShown, c.menu) << c.menuScreen;
    }
}

} // namespace si_ut_001_test
} // namespace doza
