// The price check screen: the list it builds and orders, the check from its button, the tabs, the printing
// and where closing leads; and the report print dialog opening both check screens.
#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "shell/MenuDispatch.h"
#include "appraisal/checks/CheckScreenFixture.h"
#include "appraisal/checks/PriceCheck.h"
#include "appraisal/checks/ui/SI_UT_001.h"
#include "appraisal/checks/ui/SI_UT_002.h"
#include "lots/LotListFixture.h"
#include "lots/PriceCheckList.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ui/SI_prn_01.h"
#include "reports/output/ui/PrinterSink.h"
#include "common/SettingsRecord.h"

namespace doza {
namespace si_ut_002_test {

using namespace price_check;

class SI_UT_002Test : public test::CheckScreenFixture<SI_UT_002> {
protected:
    // Parent A (位置 2) with child A-1, parent B (位置 1); the child's stored standard price is off.
    void addLots() override {
        putTree(lot("A"), 2);
        putTree(lot("A", 1), 1, lot("A"));
        putTree(lot("B"), 1);
        for (const auto &[key, area] : {std::pair{lot("A"), 100}, {lot("A", 1), 10}, {lot("B"), 100}})
            putLot(registerFile(), key, {{"用途区分", "住宅"}, {"地積", area}});
        putLot(file("SI_00.MDB"), lot("A"),
               {{"標準価格", 100000}, {"個性率", 100}, {"鑑定価格", 100000}, {"総額", 10000000}});
        putLot(file("SI_00.MDB"), lot("A", 1),
               {{"標準価格", 81000}, {"個性率", 100}, {"鑑定価格", 81000}, {"総額", 810000}, {"地域格差", 80}});
        putLot(file("SI_00.MDB"), lot("B"),
               {{"標準価格", 50000}, {"個性率", 100}, {"鑑定価格", 50000}, {"総額", 5000000}});
    }
};

TEST_F(SI_UT_002Test, ChecksTheListedPricesAndReportsTheChildsWrongStandardPrice) {
    MsgBoxResponder r;
    QPointer<SI_UT_002> f = open();
    GridModel &list = f->priceList();
    // Parents by 位置, each followed by its children; the child carries its parent's price.
    EXPECT_EQ(column(list, LotNo), QStringList({"B", "A", "A"}));
    EXPECT_EQ(column(list, LotNo1), QStringList({"", "", "1"}));
    EXPECT_EQ(column(list, ParentStandardPrice), QStringList({"", "", "100000"}));
    EXPECT_TRUE(list.ColHidden(OrderKey));
    EXPECT_TRUE(list.ColHidden(ParentStandardPrice));
    EXPECT_EQ(f->currentTab(), 0);
    EXPECT_TRUE(f->SSPanel1[0]->isVisibleTo(f));
    EXPECT_FALSE(f->SSPanel1[1]->isVisibleTo(f));

    r.answer(vbOK, "3件のデータをチェックしました。");
    f->CSCmdBtn1[5]->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(column(f->checkList(), 1), QStringList({"A1－ 標準価格 81,000 → 80,000", "A1－ 1m2価格 81,000 → 80,000",
                                                      "A1－ 総額 810,000 → 800,000"}));
    EXPECT_EQ(list.BackColor(StandardPrice, 3), kPriceCheckMark);
    EXPECT_EQ(column(list, 1), QStringList({"0", "0", "0"}));
    EXPECT_EQ(f->CSMeter1->value(), 0);
    EXPECT_EQ(f->currentTab(), 0); // the screen stays on the list
    // Nothing was written: the summary keeps the stored figures.
    EXPECT_EQ(value(file("SI_00.MDB"), lot("A", 1).Values(), "標準価格").toDouble(), 81000);

    f->SSCommand1[1]->click();
    EXPECT_TRUE(f->SSPanel1[1]->isVisibleTo(f));
    EXPECT_FALSE(f->SSPanel1[0]->isVisibleTo(f));
    EXPECT_TRUE(f->SSCommand1[1]->styleSheet().contains("rgb(239, 181, 22)"));
    EXPECT_TRUE(f->SSCommand1[0]->styleSheet().contains("rgb(224, 224, 224)"));

    // The check list's button prints the check list, the toolbar the price list.
    const QString out = path("lists.pdf");
    SetPrinterOutputFile(out);
    r.answer(vbOK, "表示されている内容を印刷しますか？");
    f->CSCmdBtn1[4]->click();
    EXPECT_TRUE(QFile::exists(out));
    QFile::remove(out);
    f->checkList().SetMaxRows(0);
    r.answer(vbOK, "印刷対象のデータがありません！");
    f->CSCmdBtn1[4]->click();
    r.answer(vbOK, "表示されている内容を印刷しますか？");
    f->tool("ID_印刷")->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(QFile::exists(out));

    f->tool("ID_戻る")->trigger();
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SI_UT_002Test, WithoutThePriceSummaryTheListStaysEmptyAndTheCheckCountsNothing) {
    QFile::remove(file("SI_00.MDB"));
    MsgBoxResponder r;
    r.answer(vbOK, "価格のファィルが存在しません！");
    QWidget dialog;
    dialog.setObjectName("SI_prn_01");
    QPointer<SI_UT_002> f = open(QVariant::fromValue<QObject *>(&dialog));
    EXPECT_EQ(f->priceList().MaxRows(), 0);
    r.answer(vbOK, "0件のデータをチェックしました。");
    f->CSCmdBtn1[5]->click();
    EXPECT_TRUE(r.allAnswered());
    f->close();
    flushDeletes();
    EXPECT_EQ(menuShown, 0); // back to the print dialog
}

// The status line names each lot while it is checked and is empty at the end; under "H21rur様式" the list
// takes the register's 対象規模 as the area; closing while the print dialog's menu entry is current shows no
// menu.
TEST_F(SI_UT_002Test, StatusLineAreaOfTheRurStyleAndNoMenuFromThePrintEntry) {
    {
        Database db = Database::OpenDatabase(registerFile());
        db.Execute("UPDATE 主テーブル SET 対象規模 = 120 WHERE 標準宅地番号 = 'B'");
    }
    QStringList statuses;
    GridModel messages;
    {
        GridModel list;
        gtSettings().PrintStyleNo = 2;
        BuildReviewList(list);
        gtSettings().PrintStyleNo = 5;
        EXPECT_EQ(column(list, Area).value(2), "120"); // B, last in key order
    }
    QPointer<SI_UT_002> f = open();
    RunPriceCheck(f->priceList(), messages, {[&](const QString &s) { statuses << s; }, {}});
    EXPECT_EQ(statuses, QStringList({"ただ今、「B－」チェック中・・・", "ただ今、「A－」チェック中・・・",
                                     "ただ今、「A1－」チェック中・・・", ""}));
    menuContext().giMenuScreenNo = 21;
    f->close();
    flushDeletes();
    menuContext().giMenuScreenNo = 0;
    EXPECT_EQ(menuShown, 0);
}

// The list shows a rate with one decimal and an area with two, but checks the figures as stored: a 個性率 of
// 100.04 is no rounded rate, and 500,000 is the total of 50,000 × 10.005 ㎡ (500,250), not of the 10.01 ㎡
// shown (501,000 after the total's rounding).
TEST_F(SI_UT_002Test, ChecksTheStoredFiguresNotTheirRoundedCells) {
    {
        Database db = Database::OpenDatabase(registerFile());
        db.Execute("UPDATE 主テーブル SET 地積 = 10.005 WHERE 標準宅地番号 = 'B'");
    }
    {
        Database db = Database::OpenDatabase(file("SI_00.MDB"));
        db.Execute("UPDATE 主テーブル SET 総額 = 500000 WHERE 標準宅地番号 = 'B'");
        db.Execute("UPDATE 主テーブル SET 個性率 = 100.04 WHERE 標準宅地番号 = 'A' AND 標準宅地番号１ = 0");
    }
    MsgBoxResponder r;
    QPointer<SI_UT_002> f = open();
    GridModel &list = f->priceList();
    EXPECT_EQ(list.DisplayText(Area, 1), "10.01");
    EXPECT_EQ(list.DisplayText(Individuality, 2), "100.0");
    r.answer(vbOK, "3件のデータをチェックしました。");
    f->CSCmdBtn1[5]->click();
    EXPECT_TRUE(r.allAnswered());
    const QStringList messages = column(f->checkList(), 1);
    EXPECT_TRUE(messages.contains("A－ 個性率 100.0 → 100.0")) << messages.join('|').toStdString();
    for (const QString &m : messages)
        EXPECT_FALSE(m.startsWith("B－")) << m.toStdString();
    EXPECT_EQ(list.BackColor(Individuality, 2), kPriceCheckMark);
}

// The check list's one column has no title: neither a text nor a column letter.
TEST_F(SI_UT_002Test, TheCheckListsColumnHasNoTitle) {
    QPointer<SI_UT_002> f = open();
    EXPECT_EQ(f->checkList().headerData(0, Qt::Horizontal).toString(), "");
    f->close();
    flushDeletes();
}

TEST_F(SI_UT_002Test, ThePrintDialogOpensBothChecksWithItselfAsTheCaller) {
    RegisterSI_UT_001();
    RegisterSI_UT_002();
    SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
    MsgBoxResponder r;
    auto *dialog = new SI_prn_01;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->Disp({"SI_MENU1", "", 0.0, 0.0, 0});
    for (const char *id : {"ID_評価書データチェック", "ID_価格チェック"}) {
        ASSERT_TRUE(dialog->tool(id)->isEnabled()) << id;
        dialog->Tool_Command(id);
    }
    EXPECT_EQ(m_opened, QStringList({"SI_UT_001", "SI_UT_002"}));
    for (const QVariant &args : m_openedArgs)
        EXPECT_EQ(args.toList().value(0).value<QObject *>(), dialog);
    dialog->close();
    flushDeletes();
    RegisterFormFactory("SI_UT_001", {});
    RegisterFormFactory("SI_UT_002", {});
}

} // namespace si_ut_002_test
} // namespace doza
