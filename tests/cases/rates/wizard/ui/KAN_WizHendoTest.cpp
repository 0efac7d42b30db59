// The rate wizard's screen, offscreen: its pages and checks, the memory it leaves, a run driven through its
// buttons with the boxes answered, and the check list's output buttons.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "cases/TransactionCard.h"
#include "cases/rates/wizard/CheckListPrint.h"
#include "cases/rates/wizard/WizHendoFixture.h"
#include "cases/rates/wizard/ui/KAN_WizHendo.h"
#include "common/CaseDbLocation.h"
#include "common/TimeCorrection.h"
#include "controls/Twips.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/ScreenSwitcher.h"
#include "support/WhenShown.h"

using namespace doza;
using namespace doza::test;

namespace kan_wiz_hendo_test {

using namespace doza::wizhendo;

// The card that opened the list: its shown case and what the list asked of it.
class ListCard : public DataListCaller {
public:
    explicit ListCard(const QString &form) : form(form) {}
    QString callerForm() const override { return form; }
    // As the transaction card does: the key inputs of the session's card.
    ListRowKey shownKey() const override {
        const CardBuffer &c = transactionCardSession().card;
        return {c.text(U("ImT_T01_1"), 0), c.number(U("ImN_T01_1"), 0)};
    }
    void showCase(const ListRowKey &key) override { calls << U("show ") + key.text; }
    void reloadShown() override { calls << U("reload"); }
    bool saveShown() override { return true; }
    void clearShown() override { calls << U("clear"); }
    QString form;
    QStringList calls;
};

class KAN_WizHendoTest : public WizHendoFixture {
protected:
    void open(KAN_WizHendo &w) {
        w.Open(U("取引宅地"));
        w.show();
    }
    // One case under the area 40101住宅地, the wizard on its last page.
    void readyToRun(KAN_WizHendo &w) {
        writeMaster(U("40101住宅地"), {{{2023, 1, 2025, 1, 0.5}}});
        storeCase("A01", 1, "住宅地（戸建）", 6);
        listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}});
        open(w);
        w.areas().SetText(kColArea, 1, U("40101住宅地"));
        w.Wiz_Step(2);
    }
};

TEST_F(KAN_WizHendoTest, StepOneNeedsAChosenMaster) {
    listCases({{"A01", 1, "福岡県", 101, ""}}); // only a case without land type: the list is empty
    KAN_WizHendo w;
    open(w);
    EXPECT_EQ(w.windowTitle(), U("月率変動率を月率変動率マスタより一括代入　 Step 1/3"));
    EXPECT_EQ(w.areas().MaxRows(), 0);
    EXPECT_EQ(w.ImText1->text(), U("令和"));
    EXPECT_EQ(w.ImNumber1[0]->value(), 7);
    EXPECT_EQ(w.lblJitenCalcMode->text(), U("自動計算モード"));
    EXPECT_TRUE(w.Check1->isEnabled());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("変動率地域名が指定されていません！")).answer(vbOK, U("変動率地域名が指定されていません！"));
        w.CmdNext->click();
        EXPECT_EQ(w.CurrentStep(), 0);
        w.Wiz_Step(2);
        w.CmdOK->click(); // the update checks the pages in order and shows the first that fails
        EXPECT_EQ(w.CurrentStep(), 0);
        EXPECT_TRUE(boxes.allAnswered());
    }
    w.close();
    EXPECT_FALSE(w.result());
}

TEST_F(KAN_WizHendoTest, PreCheckThenUpdateThroughTheButtons) {
    writeMaster(U("40101住宅地"), {{{2023, 1, 2025, 1, 0.5}}});
    storeCase("A01", 1, "住宅地（戸建）", 6);
    storeCase("B01", 2, "商業地");
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}, {"B01", 2, "福岡県", 101, "商業地"}});
    KAN_WizHendo w;
    open(w);
    ASSERT_EQ(w.areas().MaxRows(), 2);
    EXPECT_EQ(w.areas().GetText(kColLandType, 1), U("住宅地（戸建）")); // code 110 before 商業地's 120
    EXPECT_EQ(w.areas().ComboItems(kColArea, 1), QStringList{U("40101住宅地")});
    w.areas().SetText(kColArea, 1, U("40101住宅地"));
    w.CmdNext->click();
    EXPECT_EQ(w.CurrentStep(), 1);

    const QStringList before = valueRows();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("チェックを完了しました！"));
        w.CSCmdBtn1[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(w.CurrentStep(), 2);
    EXPECT_EQ(valueRows(), before);
    ASSERT_EQ(w.checks().MaxRows(), 3);
    EXPECT_EQ(w.checks().GetText(1, 1), U("○A01ー1 【価格年】令和7年に更新します！"));
    EXPECT_EQ(w.checks().GetText(1, 2), U("○A01ー1 【40101住宅地（戸建）】 月率:0.50に更新します！"));
    EXPECT_EQ(w.checks().GetText(1, 3), U("×B01ー2　月率変動率マスタが指定されていません！"));

    // Cancel at the question: nothing runs.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("更新処理を開始します。"));
        w.CmdOK->click();
    }
    EXPECT_EQ(valueRows(), before);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("更新処理を開始します。")).answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(value("A01", 1, 1, 1), 7); // the price point was aligned and saved with the case
    EXPECT_EQ(value("A01", 1, 4, 3), 0.5);
    EXPECT_EQ(w.checks().MaxRows(), 3); // emptied at the start of the run
    EXPECT_TRUE(w.result());
    EXPECT_EQ(HendoName_Read(U("取引宅地"), U("A01"), 1), U("住宅地"));
    EXPECT_EQ(w.checks().GetText(1, 1), U("○A01ー1 【価格年】令和7年に更新しました！"));
    EXPECT_TRUE(w.CmdOK->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdBreak->isVisibleTo(&w));
    EXPECT_TRUE(w.PanCtl->isEnabled());

    w.Check1->setChecked(true);
    w.close();
    EXPECT_EQ(ReadIni(U("月率変動率マスタ地域名"), U("40101住宅地（戸建）"), memoryFile()), U("40101住宅地"));
    EXPECT_EQ(ReadIni(U("月率変動率マスタ地域名"), U("40101商業地"), memoryFile()), QString());
    EXPECT_EQ(ReadIni(U("KAN_WizHendo"), U("Check1(0)")), U("1"));

    // The next opening takes the choice and the option back.
    KAN_WizHendo again;
    open(again);
    EXPECT_EQ(again.areas().GetText(kColArea, 1), U("40101住宅地"));
    EXPECT_TRUE(again.Check1->isChecked());
    again.close();
}

TEST_F(KAN_WizHendoTest, StopConfirmedBeforeTheFirstCase) {
    KAN_WizHendo w;
    readyToRun(w);
    const QStringList before = valueRows();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("更新処理を開始します。"))
        .answer(vbYes, U("処理を中止します。よろしいですか？"))
        .answer(vbOK, U("処理を中止しました。"));
    // The stop button is pressed as the run starts; the run takes it before its first case.
    QTimer::singleShot(0, &w, [&w] {
        EXPECT_TRUE(w.running());
        EXPECT_FALSE(w.PanCtl->isEnabled());
        w.cmdBreak->click();
    });
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(valueRows(), before);
    EXPECT_FALSE(w.result());

    // No to the stop question: the run goes on and saves the case.
    MsgBoxResponder again;
    again.answer(vbOK, U("更新処理を開始します。"))
        .answer(vbNo, U("処理を中止します。よろしいですか？"))
        .answer(vbOK, U("完了しました。"));
    QTimer::singleShot(0, &w, [&w] { w.cmdBreak->click(); });
    w.CmdOK->click();
    EXPECT_TRUE(again.allAnswered());
    EXPECT_EQ(value("A01", 1, 4, 3), 0.5);
    EXPECT_TRUE(w.result());
    w.close();
}

TEST_F(KAN_WizHendoTest, CheckListOutputButtons) {
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}});
    KAN_WizHendo w;
    open(w);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("印刷する内容はありません！"));
        w.CSCmdBtn1[11]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    std::vector<int> modes;
    SetWizardCheckListPrinter([&](int mode, const GridModel &grid, const QString &) {
        modes.push_back(mode);
        return grid.MaxRows() == 1;
    });
    w.AddCheckLine(U("○一行"));
    EXPECT_EQ(w.CurrentStep(), 2);
    w.CSCmdBtn1[11]->click();
    EXPECT_EQ(w.ImText2->text(), U("プレビュー終了しました！"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("チェックリストを印刷しても良いですか？"));
        w.CSCmdBtn1[7]->click();
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("チェックリストを印刷しても良いですか？"));
        w.CSCmdBtn1[7]->click();
    }
    EXPECT_EQ(w.ImText2->text(), U("印刷終了しました！"));
    EXPECT_EQ(modes, (std::vector<int>{1, 0}));

    // PDF: a cancelled dialog leaves the status; a chosen path goes to the job.
    QString pdfPath;
    SetWizardCheckListPrinter([&](int mode, const GridModel &, const QString &path) {
        modes.push_back(mode);
        pdfPath = path;
        return true;
    });
    std::optional<QString> answer;
    const FileDialogHandler oldDialogs = SetFileDialogHandler([&](const FileDialogRequest &) { return answer; });
    w.CSCmdBtn1[10]->click();
    EXPECT_EQ(w.ImText2->text(), U("印刷終了しました！"));
    answer = path("out/list.pdf");
    w.CSCmdBtn1[10]->click();
    SetFileDialogHandler(oldDialogs);
    EXPECT_EQ(w.ImText2->text(), U("PDF出力終了しました！"));
    EXPECT_EQ(modes, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(pdfPath, path("out/list.pdf"));
    SetWizardCheckListPrinter({});
    w.close();
}

TEST_F(KAN_WizHendoTest, DataListOpensItOnlyForTheTransactionCard) {
    RegisterKAN_WizHendo();
    writeMaster(U("40101住宅地"), {{{2023, 1, 2025, 1, 0.5}}});
    storeCase("A01", 1, "住宅地（戸建）");
    storeCase("B01", 1, "住宅地（戸建）");
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}});
    WriteIni(U("月率変動率マスタ地域名"), U("40101住宅地（戸建）"), memoryFile(), U("40101住宅地"));

    ListCard direct(U("SI_S01"));
    dataList().caller = &direct;
    run("ID_月率変動率一括代入"); // no wizard: nothing would answer it
    EXPECT_TRUE(direct.calls.isEmpty());

    // From the transaction card: the update saves, and the card shows its own case again.
    ListCard card(U("SI_T01"));
    transactionCardSession().card.setText(U("ImT_T01_1"), 0, U("B01"));
    transactionCardSession().card.setNumber(U("ImN_T01_1"), 0, 1);
    dataList().caller = &card;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("更新処理を開始します。")).answer(vbOK, U("完了しました。"));
    whenShown<KAN_WizHendo>([](KAN_WizHendo *w) {
        w->CmdOK->click();
        w->close();
    });
    run("ID_月率変動率一括代入");
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(value("A01", 1, 4, 3), 0.5);
    EXPECT_EQ(card.calls, QStringList{U("show B01")});
    dataList().caller = nullptr;
    RegisterListCommand(U("ID_月率変動率一括代入"), {}); // the registry outlives the test
}

TEST_F(KAN_WizHendoTest, MasterButtonOpensTheRateMasterAndRefreshesTheChoices) {
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}});
    KAN_WizHendo w;
    open(w);
    w.areas().SetText(kColArea, 1, U("40101駅前"));
    w.areas().SetActiveCell(kColArea, 1);
    QVariantList args;
    const ScreenCheck oldCheck = SetScreenCheck([](const QString &name) { return name == u"KAN_HENDO"; });
    const ScreenOpener oldOpener = SetScreenOpener([&](const ScreenOpenRequest &r) {
        args = r.args;
        writeMaster(U("40101駅前"), {{{2024, 1, 2025, 1, 0.1}}}); // made on the master screen
        return true;
    });
    w.CSCmdBtn1[0]->click();
    SetScreenOpener(oldOpener);
    SetScreenCheck(oldCheck);
    EXPECT_EQ(args, (QVariantList{0, U("40101"), U("駅前")}));
    const TimeCorrectionPeriod &p = timeCorrectionPeriod();
    EXPECT_EQ(QStringLiteral("%1-%2-%3/%4-%5-%6")
                  .arg(p.gdJitenFromYear)
                  .arg(p.gdJitenFromMonth)
                  .arg(p.gdJitenFromDay)
                  .arg(p.gdJitenToYear)
                  .arg(p.gdJitenToMonth)
                  .arg(p.gdJitenToDay),
              U("2024-1-1/2025-1-1"));
    EXPECT_EQ(w.areas().ComboItems(kColArea, 1), QStringList{U("40101駅前")});
    w.close();
}

// The buttons of each page, the manual mode's label and the option of another kind; the pre-check computes
// each case with its own municipality and the chosen area's name, not the municipality of the chosen key.
TEST_F(KAN_WizHendoTest, PagesAndTheCasesOwnMunicipality) {
    gtSettings().SalesTimeRateAuto = 0;
    writeMaster(U("40101駅前"), {{{2023, 1, 2025, 1, 0.1}}});
    writeMaster(U("40102駅前"), {{{2023, 1, 2025, 1, 0.9}}});
    storeCase("A01", 1, "住宅地（戸建）");
    listCases({{"A01", 1, "福岡県", 102, "住宅地（戸建）"}});
    KAN_WizHendo w;
    w.Open(U("賃貸事例"));
    w.show();
    EXPECT_EQ(w.lblJitenCalcMode->text(), U("手入力モード"));
    EXPECT_FALSE(w.Check1->isEnabled());
    w.close();

    KAN_WizHendo t;
    open(t);
    ASSERT_EQ(t.areas().MaxRows(), 1);
    t.areas().SetText(kColArea, 1, U("40101駅前"));
    const std::pair<int, std::pair<bool, bool>> pages[] = {{0, {false, true}}, {1, {true, true}}, {2, {true, false}}};
    for (const auto &[page, enabled] : pages) {
        t.Wiz_Step(page);
        EXPECT_EQ(t.windowTitle(), U("月率変動率を月率変動率マスタより一括代入　 Step ") + QString::number(page + 1) + U("/3"));
        EXPECT_EQ(t.CmdBack->isEnabled(), enabled.first) << page;
        EXPECT_EQ(t.CmdNext->isEnabled(), enabled.second) << page;
    }
    t.CmdBack->click();
    EXPECT_EQ(t.CurrentStep(), 1);
    const QStringList before = valueRows();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("チェックを完了しました！"));
        t.CSCmdBtn1[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(valueRows(), before);
    ASSERT_EQ(t.checks().MaxRows(), 1);
    EXPECT_TRUE(t.checks().GetText(1, 1).startsWith(U("○A01ー1 【40102住宅地（戸建）】 月率:0.90 時点:")))
        << t.checks().GetText(1, 1).toStdString();
    t.close();
}

// Opened at its size and centred; 戻る keeps where it was left and cleans the work folder and the staging folder,
// and the next opening stands there again.
TEST_F(KAN_WizHendoTest, SizePlaceAndWhatClosingLeaves) {
    listCases({{"A01", 1, "福岡県", 101, "住宅地（戸建）"}});
    const QString left = AddBackslash(WorkFolderPath()) + QStringLiteral("KAN_HENDO.txt");
    const QString staged = AddBackslash(programFolder()) + QStringLiteral("TMP/a.dat");
    ASSERT_TRUE(QDir().mkpath(programFolder() + QStringLiteral("/TMP")));
    for (const QString &f : {left, staged})
        ASSERT_TRUE(QFile(f).open(QIODevice::WriteOnly)) << f.toStdString();
    QPoint moved;
    {
        KAN_WizHendo w;
        open(w);
        EXPECT_EQ(w.size(), QSize(TwipsToPixels(11685), TwipsToPixels(10605)));
        const QRect area = w.screen()->availableGeometry();
        EXPECT_LE((w.frameGeometry().center() - area.center()).manhattanLength(), 6); // twips round
        w.move(w.pos() + QPoint(40, 30));
        moved = w.pos();
        QAction *back = w.findChild<QAction *>(QStringLiteral("ID_戻る"));
        ASSERT_NE(back, nullptr);
        back->trigger();
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_FALSE(QFile::exists(staged));
    KAN_WizHendo again;
    open(again);
    EXPECT_EQ(again.pos(), moved);
    again.close();
}

// The close box during a run asks for the stop as the stop button does; the wizard stays open under the run.
TEST_F(KAN_WizHendoTest, CloseBoxDuringARunAsksForTheStop) {
    KAN_WizHendo w;
    readyToRun(w);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("更新処理を開始します。"))
        .answer(vbYes, U("処理を中止します。よろしいですか？"))
        .answer(vbOK, U("処理を中止しました。"));
    bool openDuringRun = false;
    QTimer::singleShot(0, &w, [&] {
        w.close();
        openDuringRun = w.isVisible();
    });
    w.CmdOK->click();
    EXPECT_TRUE(openDuringRun);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(w.isVisible());
    w.close();
}

} // namespace kan_wiz_hendo_test
