/*
 * Drives the topology import screen through its buttons and checks the grid, labels, message boxes
 * and stored rows. The fixture opens the screen by its registered name, and ScreenHooks gives the
 * path that the file dialog returns and records the dialog requests and menu calls. The usual path
 * is to set the answer, press button 5 to choose and list, tick rows, and press button 3 to run.
 * The ticks left afterwards tell which lots did not go in, and lotRow tells what was really
 * written. The companion files of the set must be written before a run that is meant to succeed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "controls/FormHelpers.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/topology/TopologyFixture.h"
#include "handover/othersystems/topology/TopologySteps.h"
#include "handover/othersystems/topology/ui/SI_OPT_5002.h"
#include "lots/RegisterStore.h"
#include "platform/msgbox/MsgBox.h"
#include "support/ScreenHooks.h"
#include "support/UnopenableFile.h"

namespace doza::test {
namespace si_opt_5002_test {

using namespace import_grid;

class TopologyScreenTest : public TopoEnv {
protected:
    // The hooks are in place before any form opens, and the screen is registered so that
    // DispFormByName can find it by name.
    void SetUp() override {
        TopoEnv::SetUp();
        hooks = std::make_unique<ScreenHooks>();
        ResetRegisterEntry();
        RegisterSI_OPT_5002();
    }
    // Forms are unloaded while the hooks still live, because closing the screen shows the main
    // menu, which the hooks count.
    void TearDown() override {
        UnloadAllForms();
        hooks.reset();
        ResetRegisterEntry();
        TopoEnv::TearDown();
    }
    // With incomeFails the income step returns false for B2 without running, and for other lots it
    // runs the real DATA_SI_06. The failure is thus a return value, not an exception.
    SI_OPT_5002 &open(bool incomeFails = false) {
        EXPECT_TRUE(DispFormByName(SI_OPT_5002::kFormName));
        form = qobject_cast<SI_OPT_5002 *>(FindLoadedForm(SI_OPT_5002::kFormName));
        EXPECT_TRUE(form);
        // The run's own handling of a failing lot, with a stand-in income step.
        if (incomeFails)
            form->lotSteps.income = [](const LotKey &k, const QString &f) { return k.lotNo != u"B2" && DATA_SI_06(k, f); };
        QApplication::processEvents();
        return *form;
    }
    // Buttons are found by their number: 0 lists, 1 ticks all, 2 clears all, 3 runs and 5 chooses
    // the file.
    void click(int index) { form->CSCmdBtn1.at(index)->click(); }
    QString cell(int col, int row) const { return form->lots().GetText(col, row); }
    // Reads the tick column from top to bottom: 011 means that row 1 is clear and rows 2 and 3 are
    // ticked.
    QString ticks() const {
        QString t;
        for (int r = 1; r <= form->lots().MaxRows(); ++r)
            t += cell(Tick, r);
        return t;
    }
    // A1 has blanks around its texts to test the trimming: the lot number must list as A1, while
    // the place lists as 本町 1 with its leading blank kept and the trailing one gone.
    QString threeLots() {
        return writeStandard({TopoLine({{U("ＩＤ番号"), U("5")}, {U("画地番号"), U(" A1 ")}, {U("町丁目字"), U(" 本町 ")},
                                        {U("地番"), U(" 1 ")}, {U("所有者"), U("甲")}}),
                              TopoLine({{U("ＩＤ番号"), U("6")}, {U("画地番号"), U("B2")}, {U("所有者"), U("乙")}}),
                              TopoLine({{U("ＩＤ番号"), U("7")}, {U("画地番号"), U("C3")}, {U("所有者"), U("丙")}})});
    }

    // A guarded pointer, which turns null when the screen is deleted on closing.
    QPointer<SI_OPT_5002> form;
    std::unique_ptr<ScreenHooks> hooks;
};

TEST_F(TopologyScreenTest, ChoosingListsAtOnceAndTheTickedLotsAreImported) {
    SI_OPT_5002 &w = open();
    EXPECT_EQ(w.Label3->text(), U("トポロジーデータ取込"));
    EXPECT_EQ(w.Label4->text(), U("(標準宅地.txt　比準表.txt　要因名.txt 評価員.txt 文章登録.txt 収益価格.txt)"));
    EXPECT_EQ(w.Label2->text(), U("標準宅地調書のファイルを指定してください。"));

    MsgBoxResponder boxes; // an unexpected box fails the test
    // No answer has been set in the hooks yet, which counts as a cancelled dialog; the label must
    // then ask for the file.
    click(5); // cancelled
    EXPECT_EQ(w.Label2->text(), U("標準宅地調書のファイルを指定して下さい！"));
    ASSERT_EQ(hooks->requests.size(), 1u);
    EXPECT_EQ(hooks->requests[0].title, U("ﾌｧｲﾙの参照"));

    writeOtherFiles();
    hooks->answer = threeLots();
    // Choosing the file lists it too; button 0 is not pressed in this test.
    click(5);
    EXPECT_EQ(w.Label2->text(), hooks->answer);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    EXPECT_EQ(w.Text1->text(), U("3　件　のデータを呼び出しました。"));
    EXPECT_EQ(cell(Shiku, 1), U("東町"));
    EXPECT_EQ(cell(SeiriNo, 1), U("5"));
    EXPECT_EQ(cell(LotNo, 1), U("A1"));
    EXPECT_EQ(cell(Appraiser, 1), U("山田"));
    EXPECT_EQ(cell(Location, 1), U(" 本町 1"));
    EXPECT_EQ(cell(CityCode, 3), U("7"));

    // Rows are listed but none is ticked, so the run stops at this request.
    boxes.answer(vbOK, U("取り込みたい宅地にチェックして下さい！"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());

    // Rows 1 and 3 are ticked with B2 between them left out, so the run must skip a row and still
    // count 2.
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    w.lots().SetText(Tick, 3, QStringLiteral("1"));
    boxes.answer(vbOK, U("2件のデータを取り込みました！"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(w.Text1->text(), U("終了しました。"));
    // A lot that went in loses its tick, so a second press of the run button would not import it
    // again.
    EXPECT_EQ(ticks(), U("000"));
    EXPECT_EQ(lotRow(U("SI_007_H.MDB"), key(U("A1"))).value(U("所有者名")), U("甲"));
    EXPECT_EQ(lotRow(U("SI_007_H.MDB"), key(U("C3"))).value(U("整理番号")), 7.0);
    EXPECT_TRUE(lotRow(U("SI_007_H.MDB"), key(U("B2"))).isEmpty());
    EXPECT_EQ(registerEntry().registerKey, key(U("C3")));

    // The back tool closes the screen, which empties the register entry that the run had left on
    // C3 and shows the menu once.
    w.ToolbarCommand(U("ID_戻る"));
    EXPECT_EQ(registerEntry().registerKey, LotKey{});
    EXPECT_EQ(hooks->menuShown, 1);
}

// A1 is complete before B2 fails, and C3 is never tried. The expected 011 therefore covers both
// the failed lot and the one after it.
TEST_F(TopologyScreenTest, AFailingLotEndsTheRunKeepingItsTickAndItsOldRecords) {
    writeOtherFiles();
    hooks->answer = threeLots();
    SI_OPT_5002 &w = open(/*incomeFails=*/true);
    click(5);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    click(1);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("標準宅地「B2」の取り込みに失敗しました。この宅地は取り込み前のままです。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(ticks(), U("011"));
    EXPECT_FALSE(lotRow(U("SI_007_H.MDB"), key(U("A1"))).isEmpty());
    EXPECT_TRUE(lotRow(U("SI_007_H.MDB"), key(U("B2"))).isEmpty());
    // A second file is checked because the lot must be held back as a whole, not just in the file
    // of the failing step.
    EXPECT_TRUE(lotRow(U("SI_04.MDB"), key(U("B2"))).isEmpty());
    EXPECT_TRUE(lotRow(U("SI_007_H.MDB"), key(U("C3"))).isEmpty());
}

TEST_F(TopologyScreenTest, LotsTheRunLeavesOutKeepTheirTicksAndAreNamed) {
    writeOtherFiles();
    hooks->answer = threeLots();
    SI_OPT_5002 &w = open();
    click(5);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    click(1);
    // The file loses B2 after the listing; C3's row has no municipality number.
    writeStandard({TopoLine({{U("ＩＤ番号"), U("5")}, {U("画地番号"), U("A1")}, {U("所有者"), U("甲")}}),
                   TopoLine({{U("ＩＤ番号"), U("7")}, {U("画地番号"), U("C3")}, {U("所有者"), U("丙")}})});
    // A municipality number of 0 counts as none, so C3 is left out although the file has it.
    w.lots().SetText(CityCode, 3, QStringLiteral("0"));
    MsgBoxResponder boxes;
    // The boxes come in this order: the count of lots that went in, then the lots left out, each
    // with its reason. Being left out does not end the run, as C3 is still looked at after B2.
    boxes.answer(vbOK, U("1件のデータを取り込みました！"))
        .answer(vbOK, U("次の宅地は取り込みませんでした（チェックを残しています）。\n標準宅地「B2」：ファイル「") +
                          hooks->answer +
                          U("」にこの宅地がないため、取り込みませんでした。\n標準宅地「C3」：市ｺｰﾄﾞがないため、取り込み"
                            "ませんでした。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(ticks(), U("011"));
    EXPECT_FALSE(lotRow(U("SI_007_H.MDB"), key(U("A1"))).isEmpty());
    EXPECT_TRUE(lotRow(U("SI_007_H.MDB"), key(U("B2"))).isEmpty());
}

TEST_F(TopologyScreenTest, AWrongHeadingStopsBeforeAnyLotAndAMissingFileIsAskedFor) {
    SI_OPT_5002 &w = open();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("参照ボタンをクリックして、ファイルを指定してください。"));
    click(0);
    EXPECT_TRUE(boxes.allAnswered());

    writeOtherFiles();
    // The heading and the line are both written with 207 fields. Listing accepts that and shows
    // one row; the wrong count is told when the run starts.
    hooks->answer = writeStandard({TopoLine({{U("画地番号"), U("A1")}}, 207)}, 207);
    click(5);
    ASSERT_EQ(w.lots().MaxRows(), 1);
    click(1);
    boxes.answer(vbOK, U("標準宅地ファイルの形式(項目数)が間違っています"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(ticks(), U("1"));
    // The register file does not even exist, which proves that the check comes before any lot is
    // written.
    EXPECT_FALSE(FileExists(LotFilePath(U("SI_007_H.MDB"))));
}

// A standard-lot file that is there but cannot be read asks again under 「複写エラー」: OK reads the file named then
// (here set right meanwhile), Cancel ends the listing with what was read, nothing.
TEST_F(TopologyScreenTest, AFileTheListingCannotReadIsAskedForAgain) {
    const QString unopenable = UnopenableFile();
    if (unopenable.isEmpty())
        GTEST_SKIP() << "no file here that cannot be opened for reading";
    SI_OPT_5002 &w = open();
    writeOtherFiles();
    const QString good = threeLots();
    for (const int answer : {int(vbOK), int(vbCancel)}) {
        SCOPED_TRACE(answer == vbOK ? "OK" : "Cancel");
        hooks->answer = good;
        // A good file is listed first, so the grid holds three rows and the Cancel case can show
        // that they are cleared.
        click(5);
        ASSERT_EQ(w.lots().MaxRows(), 3);
        // The screen takes the path from this label, so setting the text is enough to point it at
        // another file without the dialog.
        w.Label2->setText(unopenable);
        std::vector<MsgBoxCall> calls;
        // The reply has to change the label while the box is up, so that OK finds a readable file
        // on the next try; hence a handler written here.
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            calls.push_back(call);
            if (answer == vbOK)
                w.Label2->setText(good);
            return answer;
        });
        click(0);
        // Restored before the asserts, because a failing ASSERT leaves the test at once and this
        // handler refers to local variables.
        SetMsgBoxHandler(previous);
        // Just one box means that the retry after OK read the good file, and that Cancel did not
        // ask again.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].title, U("複写エラー"));
        EXPECT_EQ(calls[0].buttons, vbOKCancel | vbQuestion);
        EXPECT_TRUE(calls[0].prompt.startsWith(U("エラー番号"))) << calls[0].prompt.toStdString();
        EXPECT_TRUE(calls[0].prompt.endsWith(U(" 継続しますか？")));
        if (answer == vbOK) {
            EXPECT_EQ(w.lots().MaxRows(), 3);
            EXPECT_EQ(w.Text1->text(), U("3　件　のデータを呼び出しました。"));
        } else {
            EXPECT_EQ(w.lots().MaxRows(), 0) << "rows of the file listed before";
            // When nothing was read the number is left blank, not shown as 0.
            EXPECT_EQ(w.Text1->text(), U("　件　のデータを呼び出しました。"));
        }
    }
}

} // namespace si_opt_5002_test
} // namespace doza::test
