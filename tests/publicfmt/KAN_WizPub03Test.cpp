/*
 * Drives the history wizard through its buttons and boxes over the base fixture's standard folder.
 * Answers to message boxes are queued in a MsgBoxResponder before the click that raises them, and
 * allAnswered() shows that they were used up. A run needs ticked rows, then an existing
 * destination folder, then OK, which writes the history file to the work folder and copies it to
 * the destination. Actions meant for the middle of a run are queued with a zero timer, because the
 * click on OK returns only when the run has ended.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "controls/RowRangeTick.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "publicfmt/HistoryFixture.h"
#include "publicfmt/ui/KAN_WizPub03.h"
#include "support/ScreenHooks.h"

namespace doza::test {
namespace {

// Without the fourth-case setting the standard folder gives four rows, and the logged ones, first
// and last, start ticked: "1001". The user is appraiser 42.
class PubHistoryWizardTest : public HistoryFixture {
protected:
    void SetUp() override {
        HistoryFixture::SetUp();
        standardFolder();
        // The wizard does not leave step 2 for a folder that does not exist.
        QDir().mkpath(path(U("dest")));
    }
    static QString ticks(KAN_WizPub03 &w) {
        QString t;
        for (int r = 1; r <= w.list().MaxRows(); ++r)
            t += w.list().GetText(1, r);
        return t;
    }
    QString historyFile() const { return LotFilePath(U("KOTEI_RIREKI.txt")); }
    // The copy step's question and report for one copy answered OK.
    void copied(MsgBoxResponder &boxes) {
        // An earlier copy is removed, so a copy found afterwards comes from the run under test.
        // The answers are queued in the order in which the boxes come.
        QFile::remove(path(U("dest/KOTEI_RIREKI.txt")));
        boxes.answer(vbOK, path(U("dest")) + U("に履歴管理情報を複写しても良いですか？"));
        boxes.answer(vbOK, U("履歴管理情報のファイル[KOTEI_RIREKI.txt]を複写しました！"));
    }
    // Opened and shown (first activation), then on step 3 with the destination set.
    void toLastStep(KAN_WizPub03 &w) {
        // The first Next needs a ticked row, which the logged rows provide on opening; the second
        // needs the destination. Steps count from 0, so 2 is the title's Step 3/4. A failing
        // ASSERT here ends only this helper, not the test that called it.
        w.Open();
        w.show();
        w.ImTxtDrive->setText(path(U("dest")));
        w.CmdNext->click();
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 2);
    }
};

} // namespace

TEST_F(PubHistoryWizardTest, StepOneListsTheHistoryAndKeepsTheUserToHisOwnRows) {
    // Set before the list is read: it brings in slot 4 of lot A, case K-9 viewed by 12, the one
    // row this user may not tick.
    gtSettings().SalesFourCases = 1;
    KAN_WizPub03 w;
    w.Open();
    w.show();
    EXPECT_EQ(w.windowTitle(), U("履歴管理情報作成ウィザード　 Step 1/4"));
    EXPECT_EQ(w.ImNumber1_2->text(), U("42"));
    EXPECT_EQ(w.ImText1_0->text(), U("山田"));
    EXPECT_EQ(w.ImTxtDrive->text(), QString()); // no Drive.txt
    // A-K7 (own), A-K8, A-K9 (viewed by 12), B'1-Z1 (missing case), B'1-K7: the logged rows are ticked.
    ASSERT_EQ(w.list().MaxRows(), 5);
    EXPECT_EQ(ticks(w), U("10101"));

    MsgBoxResponder boxes;
    // Another viewer's row may be unticked, never ticked again.
    w.ToggleListTick(3);
    EXPECT_EQ(ticks(w), U("10001"));
    boxes.answer(vbOK, U("現在の評価員以外は選択できません！"));
    w.ToggleListTick(3);
    EXPECT_EQ(ticks(w), U("10001"));
    // Row 4 has no viewer, as its case is missing from the database, so the user may tick it.
    w.ToggleListTick(4);
    EXPECT_EQ(ticks(w), U("10011"));
    // Button 0 ticks rows 1, 2, 4 and 5 and tells that another viewer's row was left out. Button 5
    // leaves only the rows viewed by 42, which are 1 and 5, and button 1 clears the list.
    boxes.answer(vbOK, U("閲覧者が00042:山田 様以外なので、履歴管理情報の作成は出来ません。"));
    w.CSCmdBtn1[0]->click();
    EXPECT_EQ(ticks(w), U("11011"));
    w.CSCmdBtn1[5]->click();
    EXPECT_EQ(ticks(w), U("10001"));
    w.CSCmdBtn1[1]->click();
    EXPECT_EQ(ticks(w), U("00000"));
    // A Shift range from row 1 to row 5 passes over the other viewer's row.
    w.list().SetActiveCell(1, 1);
    w.list().SetActiveCell(1, 5);
    w.rangeTick()->Release(Qt::ShiftModifier);
    EXPECT_EQ(ticks(w), U("11011"));
    w.CSCmdBtn1[1]->click();
    boxes.answer(vbOK, U("事例が選択されていません。"));
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 0);

    // Step 2: the destination must be an existing folder.
    w.CSCmdBtn1[10]->click();
    // Button 10 has ticked rows again; without them Next would be refused as above.
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 1);
    writeFile(U("afile"), "x");
    // Blanks alone count as no destination, and a plain file counts as a place that does not
    // exist.
    const std::pair<QString, const char *> destinations[] = {{QString(), "作成先の場所が指定されていません。"},
                                                             {U("   "), "作成先の場所が指定されていません。"},
                                                             {path(U("nowhere")), "作成先の場所が存在しません。"},
                                                             {path(U("afile")), "作成先の場所が存在しません。"}};
    for (const auto &[dest, message] : destinations) {
        boxes.answer(vbOK, U(message));
        w.ImTxtDrive->setText(dest);
        w.CmdNext->click();
        EXPECT_EQ(w.currentStep(), 1) << dest.toStdString();
    }
    w.ImTxtDrive->setText(path(U("dest")));
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 2);
    EXPECT_EQ(w.windowTitle(), U("履歴管理情報作成ウィザード　 Step 3/4"));

    // Back on step 1 the list is read again with the logged rows ticked.
    w.CmdBack->click();
    // The ticks are cleared between the two Back presses, so "10101" has to come from a new
    // reading and not from ticks left standing.
    w.CSCmdBtn1[1]->click();
    w.CmdBack->click();
    EXPECT_EQ(w.currentStep(), 0);
    EXPECT_EQ(ticks(w), U("10101"));
    EXPECT_TRUE(boxes.allAnswered());
    w.close();
}

TEST_F(PubHistoryWizardTest, TheListOpensWithEveryColumnBesideTheFrozenOnes) {
    KAN_WizPub03 w;
    w.Open();
    w.show();
    // Pending events are handled first, so that the layout has settled before widths and positions
    // are measured.
    QApplication::processEvents();
    SpreadWidget *list = w.vaSpread1;
    QTableView *frozen = list->frozenView();
    ASSERT_TRUE(frozen->isVisible());
    // The widget counts columns from 0 and the grid from 1, so 0 to 2 are the grid's columns 1 to
    // 3.
    int frozenWidth = 0;
    for (int c = 0; c < 3; ++c)
        frozenWidth += list->columnWidth(c);
    // The frame is taken off on both sides to get the width that shows columns. A wider frozen
    // view would cover part of the column after it.
    EXPECT_EQ(frozen->width() - 2 * frozen->frameWidth(), frozenWidth);
    // Not scrolled: 標準地 and the columns after it start where the frozen ones end.
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    // The header keeps an offset of its own, so it is checked apart from the body; a difference
    // would put titles over the wrong columns.
    EXPECT_EQ(list->horizontalHeader()->offset(), 0);
    EXPECT_EQ(list->columnViewportPosition(3), frozenWidth);
    EXPECT_EQ(list->horizontalHeader()->sectionViewportPosition(3), frozenWidth);
    w.close();
}

TEST_F(PubHistoryWizardTest, RunWritesTheFileAndClosingKeepsDestinationAndLayout) {
    {
        // The first wizard ends with this block, so the second can know the destination and the
        // layout only from what was saved.
        KAN_WizPub03 w;
        toLastStep(w);
        // sspTools appears only once a run has come to its end; after a stopped, cancelled or
        // failed run it stays hidden.
        EXPECT_FALSE(w.sspTools->isVisibleTo(&w));
        MsgBoxResponder boxes;
        copied(boxes);
        boxes.answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(w.sspTools->isVisibleTo(&w));
        EXPECT_EQ(w.ImText2_1->text(), QString());
        EXPECT_EQ(ticks(w), U("0000"));
        QFile f(historyFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(readFile(U("dest/KOTEI_RIREKI.txt")), bytes);
        // Lot B'1 with the numbers 3 and 4 becomes B'13-4, and its issue number is blank because
        // it has no cover record.
        EXPECT_EQ(
            bytes,
            ToCp932(U(
                "\"000000000000000123\",\"X1\",\"A12\",\"K\",7,\"2\",\"N\",5,20240115,\"00042\",\"13\",\"101\"\r\n"
                "\"000000000000000123\",\"\",\"B'13-4\",\"K\",7,\"2\",\"N\",5,20240115,\"00042\",\"13\",\"101\"\r\n")));
        // The file is let go before closing the wizard deletes it.
        f.close();
        w.list().SetColHidden(14, true);
        w.close();
    }
    // Closing cleans the work folder and keeps the destination and the list's layout.
    EXPECT_FALSE(QFile::exists(historyFile()));
    EXPECT_EQ(DriveTxt_Read(), path(U("dest")));
    EXPECT_EQ(ReadIni(U("KAN_WizPub03"), U("vaSpread1_MaxCols")), U("16"));
    KAN_WizPub03 again;
    again.Open();
    again.show();
    EXPECT_EQ(again.ImTxtDrive->text(), path(U("dest")));
    EXPECT_TRUE(again.list().ColHidden(14));
    // The neighbouring column shows that the hidden state is restored for the right column alone.
    EXPECT_FALSE(again.list().ColHidden(13));
    again.close();
}

TEST_F(PubHistoryWizardTest, StopDuringTheRun) {
    // 中止 pressed before the first row: No goes on, Yes stops with nothing written and the ticks kept.
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        KAN_WizPub03 w;
        toLastStep(w);
        MsgBoxResponder boxes;
        boxes.answer(answer, U("処理を中止します。よろしいですか？"));
        if (answer == vbNo)
            copied(boxes);
        boxes.answer(vbOK, answer == vbYes ? U("処理を中止しました。") : U("完了しました。"));
        // The timer fires as soon as the run handles events. That happens before the first row, so
        // Yes leaves not one line.
        QTimer::singleShot(0, w.cmdBreak, &QPushButton::click);
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(w.sspTools->isVisibleTo(&w), answer == vbNo);
        EXPECT_EQ(ticks(w), answer == vbYes ? U("1001") : U("0000"));
        // A stopped run still leaves its file, here an empty one. It is read before w.close(),
        // which would remove it.
        QFile f(historyFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().count("\r\n"), answer == vbYes ? 0 : 2);
        w.close();
    }
}

TEST_F(PubHistoryWizardTest, CopiesOutsideOneToNinetyNineCopyOnceAndACancelledDiscPromptStops) {
    // Both values count as one copy, and the box that announces copy 1 does not come up, as it
    // does for 2 copies below.
    for (const char *copies : {"0", "150"}) {
        KAN_WizPub03 w;
        w.ImNumber1_1->setText(U(copies));
        toLastStep(w);
        MsgBoxResponder boxes;
        copied(boxes);
        boxes.answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered()) << copies;
        w.close();
    }
    KAN_WizPub03 w;
    w.ImNumber1_1->setText(U("2"));
    toLastStep(w);
    MsgBoxResponder boxes;
    // The boxes come as announcement, question and report for copy 1, then the disc prompt.
    // Cancelling there ends the run as stopped although copy 1 has been made.
    boxes.answer(vbOK, U("1部目のデータを作成します。"));
    copied(boxes);
    boxes.answer(vbCancel, U("次のディスクに差し替えてください"));
    boxes.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(w.sspTools->isVisibleTo(&w));
    w.close();
}

TEST_F(PubHistoryWizardTest, AHistoryFileThatCannotBeWrittenIsNotReportedAsDone) {
    QDir().mkpath(historyFile()); // a folder in the file's place
    KAN_WizPub03 w;
    toLastStep(w);
    {
        // The failure is told once: the user did not stop the run.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("履歴管理情報のファイル[KOTEI_RIREKI.txt]を作成できませんでした。"));
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        // One call in all: neither the stop message nor the completion message follows the
        // failure.
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(ticks(w), U("1001"));
        EXPECT_FALSE(w.sspTools->isVisibleTo(&w));
    }
    // The next run that succeeds ends as usual.
    ASSERT_TRUE(QDir(historyFile()).removeRecursively());
    // The same wizard runs again, so the failure must not carry over: the ticks are still there,
    // and OK works once the folder is out of the way.
    MsgBoxResponder boxes;
    copied(boxes);
    boxes.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(w.sspTools->isVisibleTo(&w));
    w.close();
}

TEST_F(PubHistoryWizardTest, TheListStaysAsTheRunFoundIt) {
    KAN_WizPub03 w;
    toLastStep(w);
    MsgBoxResponder boxes;
    copied(boxes);
    boxes.answer(vbOK, U("完了しました。"));
    // 全Off pressed while the run walks the list does nothing.
    QTimer::singleShot(0, w.CSCmdBtn1[1], &QPushButton::click);
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    QFile f(historyFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Had the click got through, the file would hold fewer lines than the two rows ticked at the
    // start.
    EXPECT_EQ(f.readAll().count("\r\n"), 2);
    // A page left disabled would keep the user from working on in the wizard.
    for (QWidget *page : w.PanWiz)
        EXPECT_TRUE(page->isEnabled());
    w.close();
}

// Unlike 協会フォマット's, this wizard's 参照 always opens the browser at the box's text, a missing folder too.
TEST_F(PubHistoryWizardTest, TheFolderBrowserStartsAtTheDestinationAsTyped) {
    KAN_WizPub03 w;
    w.Open();
    w.show();
    ScreenHooks hooks;
    for (const QString &typed : {QString(), path(U("nowhere")), path(U("dest"))}) {
        // The box is filled anew each time, because the pass before left the chosen folder in it.
        // An empty answer stands for a cancelled browser.
        w.ImTxtDrive->setText(typed);
        hooks.answer.clear();
        w.Command1->click();
        EXPECT_EQ(w.ImTxtDrive->text(), typed); // cancelled
        ASSERT_FALSE(hooks.requests.empty());
        EXPECT_EQ(hooks.requests.back().title, U("該当のﾌｫﾙﾀﾞを選択して下さい。"));
        EXPECT_EQ(hooks.requests.back().startFolder, typed);
        hooks.answer = path(U("dest"));
        w.Command1->click();
        EXPECT_EQ(w.ImTxtDrive->text(), path(U("dest")));
    }
    w.close();
}

TEST_F(PubHistoryWizardTest, OpensByItsFormName) {
    RegisterKAN_WizPub03();
    QString title;
    // DispFormByName does not return while the wizard is open, so a timer set beforehand reads the
    // title and closes it from inside.
    QTimer::singleShot(0, [&] {
        if (auto *w = qobject_cast<KAN_WizPub03 *>(QApplication::activeModalWidget())) {
            title = w->windowTitle();
            w->close();
        }
    });
    EXPECT_TRUE(DispFormByName(U("KAN_WizPub03")));
    EXPECT_EQ(title, U("履歴管理情報作成ウィザード　 Step 1/4"));
}

} // namespace doza::test

namespace doza::test {

TEST_F(PubHistoryWizardTest, PrintAsksFirstAndRefusesAnEmptyList) {
    KAN_WizPub03 w;
    w.Open();
    w.show();
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("表示されている内容を印刷します。よろしいですか？"));
    w.cmdPrintSpd->click();
    // With no rows the refusal comes in place of the question, so a single answer is enough.
    w.list().SetMaxRows(0);
    boxes.answer(vbOK, U("データが存在しません。"));
    w.cmdPrintSpd->click();
    EXPECT_TRUE(boxes.allAnswered());
    w.close();
}

} // namespace doza::test
