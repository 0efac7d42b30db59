/*
 * Drives the copy screen and the restore screen for the per-use range files, clicking their real
 * buttons against a work folder and a second folder that plays the USB stick. Message boxes and
 * the overwrite question are answered from scripts, so a whole run finishes inside one click.
 * Outcomes are read from three places: the value found in each file, the tick column of the list,
 * and the text of the closing message. Each file carries one distinct value per folder and use, so
 * the value left in a file tells where it came from.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "backup/browser/ui/KAN_EXP.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "platform/fs/FileAttr.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/IncomeCheckFixture.h"
#include "reports/lists/ui/SI_OPT_002_EXP.h"
#include "reports/lists/ui/SI_OPT_002_IMP.h"
#include "settings/ChoiceMasters.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "support/WhenShown.h"

using namespace doza;
using namespace doza::test;

namespace {

// Replaces the overwrite question with a queue. Each question is logged in asked, then onAsk runs
// while the copy is still waiting, then the next entry of answers is returned. The codes as the
// tests use them are 0 yes, 1 no, 2 yes to all and 3 stop.
class SettingFilesTest : public IncomeCheckEnv {
protected:
    void SetUp() override {
        IncomeCheckEnv::SetUp();
        // The question text reaches the handler through the shared app context, so each test
        // begins with a reset one.
        ResetAppContext();
        // The copy refuses a target that does not exist, so the stick folder has to be there
        // before a test types its path.
        QDir().mkpath(usb());
        m_previous = SetOverwriteQuestion([this] {
            asked << appContext().gszMsg1Text;
            if (onAsk)
                onAsk();
            // With no answer queued the run is stopped, so a question a test did not expect shows
            // up as the stop message instead of overwriting a file.
            return answers.empty() ? 3 : answers.takeFirst();
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so the previous one has to be back before the fixture
        // goes away.
        SetOverwriteQuestion(m_previous);
        IncomeCheckEnv::TearDown();
    }
    QString usb() const { return path(QStringLiteral("USB")); }
    // Writes a ranges file with a single key, which is enough to recognise the file after a copy.
    void put(const QString &folder, const QString &use, const char *value) const {
        writeRanges(folder, use, {{"支払賃料開始", value}});
    }
    QString value(const QString &folder, const QString &use) const { return readRange(folder, use, "支払賃料開始"); }
    // Both uses' files in the work folder (1 and 2) and on the stick (8 and 9).
    void putBothUses() const {
        put(work(), kResidentialUse, "1");
        put(work(), kCommercialUse, "2");
        put(usb(), kResidentialUse, "8");
        put(usb(), kCommercialUse, "9");
    }
    // The list row of a use.
    static int rowOf(const GridModel &list, const QString &use) {
        // Data rows count from 1, which leaves 0 free to mean that the use is not listed.
        for (int r = 1; r <= list.MaxRows(); ++r)
            if (list.GetText(2, r) == use)
                return r;
        return 0;
    }

    QList<int> answers;
    QStringList asked;
    std::function<void()> onAsk;

private:
    OverwriteQuestion m_previous;
};

// With nothing to copy, the two refusals show the order of the checks: a bad target is reported
// although no row is ticked, and only a valid target brings up the message about the missing
// ticks.
TEST_F(SettingFilesTest, AnEmptyWorkFolderListsNothing) {
    SI_OPT_002_EXP dlg;
    EXPECT_EQ(dlg.windowTitle(), U("ファイル複写"));
    dlg.Prepare(QString());
    EXPECT_EQ(dlg.list.MaxRows(), 0);
    MsgBoxResponder boxes;
    dlg.ImText1->setText(path(QStringLiteral("gone")));
    boxes.answer(vbOK, U("複写先が存在しないか無効です！"));
    dlg.CSCmdBtn1[0]->click();
    dlg.ImText1->setText(usb());
    boxes.answer(vbOK, U("対象のデータに印をつけてください！"));
    dlg.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
}

// Runs the copy twice on the same list: once cancelled at the confirmation, once confirmed with a
// single answer for both existing files.
TEST_F(SettingFilesTest, CopyAsksOncePerFileUntilAllIsChosen) {
    putBothUses();
    writeRanges(work(), QStringLiteral("x"), {});
    // A ranges file under a name outside the pattern must not be listed, so the list is expected
    // to hold 2 rows and not 3.
    QFile::rename(rangesFile(work(), QStringLiteral("x")), work() + QStringLiteral("/other.ini"));
    SI_OPT_002_EXP dlg;
    dlg.Prepare(QString());
    ASSERT_EQ(dlg.list.MaxRows(), 2);
    // Column 1 holds the tick, column 2 the use and column 3 the file name. Rows arrive ticked.
    EXPECT_EQ(dlg.list.GetText(3, rowOf(dlg.list, kCommercialUse)), CheckRangesFileName(kCommercialUse));
    EXPECT_EQ(dlg.list.GetText(1, 1), U("1"));
    EXPECT_EQ(dlg.list.GetText(1, 2), U("1"));
    dlg.ImText1->setText(usb());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("' に複写しても良いですか？"));
        dlg.CSCmdBtn1[0]->click();
    }
    // The cancel comes before the first file is looked at, so no overwrite question may have been
    // logged.
    EXPECT_TRUE(asked.isEmpty());
    // One answer has to serve two files. If the second file asked as well, the empty queue would
    // return 3 and the message about 2 copied files would not come.
    answers = {2};
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("'") + usb() + U("' に複写しても良いですか？"))
            .answer(vbOK, U("2件のデータを複写しました！"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_EQ(asked.size(), 1);
    // Which of the two files asks first depends on the list order, so only the fixed start and end
    // of the name are compared.
    EXPECT_TRUE(asked[0].startsWith(U("[SI_OPT_002_")));
    EXPECT_TRUE(asked[0].endsWith(U(".ini]は既に存在します。上書きしてもよろしいですか？")));
    EXPECT_EQ(value(usb(), kResidentialUse), U("1"));
    EXPECT_EQ(value(usb(), kCommercialUse), U("2"));
    EXPECT_EQ(dlg.list.GetText(1, 1), U("0")); // copied rows lose their tick
}

// A file the copy could not write is no file copied: its row keeps the tick and the message says so.
TEST_F(SettingFilesTest, AFileThatCouldNotBeWrittenKeepsItsTickAndIsNotCounted) {
    putBothUses();
    // The file can still be found, so it counts as existing, but writing over it fails.
    ASSERT_TRUE(SetAttr(rangesFile(usb(), kResidentialUse), vbReadOnly));
    SI_OPT_002_EXP dlg;
    dlg.Prepare(QString());
    dlg.ImText1->setText(usb());
    // Yes to all covers both files, so the read-only one is not passed over by choice: it is tried
    // and fails, and the run still goes on to count the other.
    answers = {2};
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("' に複写しても良いですか？"))
            .answer(vbOK, U("1件のデータを複写しました！\r\n\r\n1件は複写できなかったため、印を残しています。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The stick keeps its old 8 for the failed file, while the other file receives the 2 of the
    // work folder.
    EXPECT_EQ(value(usb(), kResidentialUse), U("8"));
    EXPECT_EQ(value(usb(), kCommercialUse), U("2"));
    EXPECT_EQ(dlg.list.GetText(1, rowOf(dlg.list, kResidentialUse)), U("1"));
    EXPECT_EQ(dlg.list.GetText(1, rowOf(dlg.list, kCommercialUse)), U("0"));
}

// A folder of the file's name in the target would take the copy inside it, where no restore looks: not copied.
TEST_F(SettingFilesTest, AFolderOfTheFilesNameInTheTargetIsNoFileCopied) {
    put(work(), kResidentialUse, "1");
    put(work(), kCommercialUse, "2");
    // The path of the ranges file is made as a directory, so the target name is taken by something
    // that is not a file.
    const QString folder = rangesFile(usb(), kResidentialUse);
    ASSERT_TRUE(QDir().mkpath(folder));
    SI_OPT_002_EXP dlg;
    dlg.Prepare(QString());
    dlg.ImText1->setText(usb());
    {
        // No overwrite answer is queued. A question about the folder would return 3 and end in the
        // stop message, so the counted message also shows that none was asked.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("' に複写しても良いですか？"))
            .answer(vbOK, U("1件のデータを複写しました！\r\n\r\n1件は複写できなかったため、印を残しています。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The copy must not have been placed inside the folder under some name either.
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(value(usb(), kCommercialUse), U("2"));
    EXPECT_EQ(dlg.list.GetText(1, rowOf(dlg.list, kResidentialUse)), U("1"));
    EXPECT_EQ(dlg.list.GetText(1, rowOf(dlg.list, kCommercialUse)), U("0"));
}

TEST_F(SettingFilesTest, NoSkipsAFileAndStopEndsTheRun) {
    putBothUses();
    SI_OPT_002_EXP dlg;
    dlg.Prepare(QString());
    dlg.ImText1->setText(usb());
    answers = {1, 0}; // いいえ for the first listed, はい for the second
    {
        MsgBoxResponder boxes;
        // Only the file written is counted; the one passed over is named.
        boxes.answer(vbOK).answer(
            vbOK,
            U("1件のデータを複写しました！\r\n\r\n1件は上書きしなかったか元のファイルが無いため、複写していません。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The test does not rely on the list order. If row 1 is the residential use, the stick must
    // keep 8 there and receive 2 for the commercial one; in the other order it keeps 9 and
    // receives 1.
    const QString first = dlg.list.GetText(2, 1), second = dlg.list.GetText(2, 2);
    EXPECT_EQ(value(usb(), first), first == kResidentialUse ? U("8") : U("9"));
    EXPECT_EQ(value(usb(), second), second == kResidentialUse ? U("1") : U("2"));
    // A file passed over keeps its tick, so a second click would offer it again; the written one
    // loses it.
    EXPECT_EQ(dlg.list.GetText(1, 1), U("1"));
    EXPECT_EQ(dlg.list.GetText(1, 2), U("0"));

    // 中止 on the first question: told, nothing copied, no closing message.
    put(usb(), second, "7");
    // The written row lost its tick in the first run, so both rows are marked again. The 7 just
    // put on the stick would turn into 1 or 2 if that file were copied.
    dlg.cmdMark[0]->click(); // 全印On
    answers = {3};
    // The log still holds the two questions of the first run, and the size check below should
    // count this run alone.
    asked.clear();
    {
        MsgBoxResponder boxes;
        // The beep sounds after the question and before the message.
        std::vector<size_t> beeps;
        // Each beep notes how many message boxes have been answered so far. The value 1 places it
        // after the confirmation and before the stop message.
        const BeepHandler before = SetBeepHandler([&] { beeps.push_back(boxes.calls().size()); });
        boxes.answer(vbOK).answer(vbOK, U("処理を中止しました。"));
        dlg.CSCmdBtn1[0]->click();
        // The handler refers to locals of this block, so it is replaced before they go out of
        // scope.
        SetBeepHandler(before);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(beeps, std::vector<size_t>{1});
    }
    // Both ticked files exist on the stick, yet one question is logged: the stop also ends the run
    // for the file not reached.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(value(usb(), second), U("7"));
    dlg.cmdMark[1]->click(); // 全印Oｆｆ
    EXPECT_EQ(dlg.list.GetText(1, 1), U("0"));
    EXPECT_EQ(dlg.list.GetText(1, 2), U("0"));
}

TEST_F(SettingFilesTest, RestoreTakesTheListedNamesFromTheFolderShown) {
    put(usb(), kResidentialUse, "5");
    put(usb(), kCommercialUse, "6");
    const QString other = path(QStringLiteral("USB2"));
    // The second folder has the commercial file and no residential one, and the work folder has it
    // the other way round, so the restore meets one new file and one missing source.
    put(other, kCommercialUse, "4");
    put(work(), kResidentialUse, "1");

    SI_OPT_002_IMP dlg;
    EXPECT_EQ(dlg.windowTitle(), U("ファイル復元"));
    dlg.ImText1->setText(usb());
    // On this screen the button fills the list from the folder text; typing the path alone does
    // not.
    dlg.cmdMark[2]->click(); // 表示
    ASSERT_EQ(dlg.list.MaxRows(), 2);
    EXPECT_NE(rowOf(dlg.list, kResidentialUse), 0);
    EXPECT_NE(rowOf(dlg.list, kCommercialUse), 0);

    // A click on a tick cell inverts it; other cells do nothing.
    dlg.ToggleRestoreTick(1, 1);
    EXPECT_EQ(dlg.list.GetText(1, 1), U("0"));
    // The tick is 0 here. If a click in column 2 also inverted it, the next call would bring it
    // back to 0 and not to the expected 1.
    dlg.ToggleRestoreTick(2, 1);
    dlg.ToggleRestoreTick(1, 1);
    EXPECT_EQ(dlg.list.GetText(1, 1), U("1"));

    // Another folder typed without 表示: the listed names come from it, and what it lacks is skipped.
    dlg.ImText1->setText(other);
    // The yes is queued but must stay unused, as the empty log below confirms.
    answers = {0};
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("復元します。よろしいですか？"))
            .answer(vbOK, U("1件のデータを復元しました！\r\n\r\n1件は上書きしなかったか元のファイルが無いため、復元して"
                            "いません。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(asked.isEmpty()); // the work folder had no 商業地 file
    EXPECT_EQ(value(work(), kCommercialUse), U("4"));
    // The other folder lacks this use, so the work file keeps its own 1 and not the 5 of the
    // folder listed first.
    EXPECT_EQ(value(work(), kResidentialUse), U("1"));

    dlg.cmdMark[1]->click();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("復元したい行に印をつけてください！"));
    dlg.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());

    // The folder is remembered for the next screen, which lists it.
    dlg.reject();
    SI_OPT_002_IMP next;
    next.Prepare();
    // Both paths are cleaned first, so a trailing separator in the text makes no difference.
    EXPECT_EQ(QDir::cleanPath(next.ImText1->text()), QDir::cleanPath(other));
    EXPECT_EQ(next.list.MaxRows(), 1);
}

// 参照 starts at an existing folder text with its title, or without a start folder; a cancel keeps the text.
TEST_F(SettingFilesTest, BrowseStartsAtTheFolderTextAndACancelKeepsIt) {
    SI_OPT_002_EXP dlg;
    dlg.Prepare(QString());
    std::vector<FileDialogRequest> seen;
    // The handler reads this variable by reference, so resetting it turns the second call into a
    // cancel without installing a new handler.
    std::optional<QString> answer = usb();
    SetFileDialogHandler([&](const FileDialogRequest &r) {
        seen.push_back(r);
        return answer;
    });
    // This folder does not exist, so the dialog is expected to get an empty start folder and the
    // plainer of the two titles.
    dlg.ImText1->setText(path(QStringLiteral("gone")));
    dlg.cmdTool1->click();
    EXPECT_EQ(QDir::cleanPath(dlg.ImText1->text()), QDir::cleanPath(usb()));
    answer.reset();
    dlg.cmdTool1->click();
    EXPECT_EQ(QDir::cleanPath(dlg.ImText1->text()), QDir::cleanPath(usb()));
    // The handler holds references to locals and must be removed before the test returns.
    SetFileDialogHandler({});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].startFolder.isEmpty());
    EXPECT_EQ(seen[0].title, U("ﾌｫﾙﾀﾞを選択してください"));
    EXPECT_EQ(QDir::cleanPath(seen[1].startFolder), QDir::cleanPath(usb()));
    EXPECT_EQ(seen[1].title, U("該当のﾌｫﾙﾀﾞを選択して下さい。"));
}

} // namespace

namespace {

// Both screens open centred with the remembered folder ("D:" read as "D:\"); the viewer button shows the
// folder of the text.
TEST_F(SettingFilesTest, TheScreensOpenCentredOnTheRememberedFolderAndTheViewerShowsIt) {
    {
        // The remembered folder is read while the screens are constructed, so the file has to be
        // written before either of them is created.
        QFile drive(AppPath() + U("/Drive.txt"));
        ASSERT_TRUE(drive.open(QIODevice::WriteOnly));
        drive.write("D:\r\n");
    }
    SI_OPT_002_IMP restore;
    EXPECT_EQ(restore.ImText1->text(), U("D:\\"));

    SI_OPT_002_EXP copy;
    QPoint centre, screenCentre;
    // The timer fires in the event loop that runs inside Disp, when the window has its real frame.
    // The reject then lets Disp return.
    QTimer::singleShot(0, [&] {
        centre = copy.frameGeometry().center();
        screenCentre = copy.screen()->geometry().center();
        copy.reject();
    });
    // Starting from the corner makes sure that a centred position comes from Disp.
    copy.move(0, 0);
    copy.Disp(QString());
    // Within the few pixels a frame of odd size rounds by.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 6);
    EXPECT_EQ(copy.ImText1->text(), U("D:\\"));

    // The viewer is opened through its registered factory, which is dropped again at the end of
    // the test.
    RegisterKAN_EXP();
    copy.ImText1->setText(usb());
    bool shown = false;
    // Set up before the click, because the viewer has to be read and cancelled while the click is
    // still being handled.
    whenShown<KAN_EXP>([&](KAN_EXP *viewer) {
        shown = true;
        EXPECT_EQ(QDir::cleanPath(viewer->ImTxtDrive->text()), QDir::cleanPath(usb()));
        viewer->cmdCancel->click();
    });
    copy.cmdExp->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(copy.cmdExp->toolTip(), U("フォルダ／ドライブの内容を表示します"));
    ResetFormFactories();
}

} // namespace

namespace {

// The progress names the file being copied; a listed file gone from the work folder is skipped and counted; the
// restore needs its work folder.
TEST_F(SettingFilesTest, ProgressVanishedFilesAndAMissingRestoreTarget) {
    putBothUses();
    SI_OPT_002_EXP dlg;
    dlg.Prepare(QString());
    dlg.ImText1->setText(usb());
    QStringList progress;
    // Samples the progress text at the moment of each question, the one point where the test gets
    // control during a run.
    onAsk = [&] { progress << dlg.Text1->text(); };
    answers = {0, 0};
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK, U("2件のデータを複写しました！"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_EQ(progress.size(), 2);
    // Nothing has been copied at the first question. At the second, the text still names the first
    // file, so a name appears only once its own question is answered.
    EXPECT_EQ(progress[0], QString());
    EXPECT_EQ(progress[1], dlg.list.GetText(3, 1) + U("をコピーしています..."));
    EXPECT_EQ(dlg.Text1->text(), QString());
    EXPECT_EQ(dlg.Meter->maximum(), 2);
    EXPECT_EQ(dlg.Meter->value(), 2);

    // The file goes after the list was filled, so its row is still there and can be ticked.
    ASSERT_TRUE(QFile::remove(rangesFile(work(), dlg.list.GetText(2, 2))));
    dlg.cmdMark[0]->click();
    asked.clear();
    // A single answer is enough: a question for the vanished file would find the queue empty and
    // stop the run.
    answers = {0};
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(
            vbOK,
            U("1件のデータを複写しました！\r\n\r\n1件は上書きしなかったか元のファイルが無いため、複写していません。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(asked.size(), 1) << "the vanished file asks nothing";

    SI_OPT_002_IMP restore;
    restore.ImText1->setText(usb());
    restore.cmdMark[2]->click();
    // The work folder is removed after the list was shown, so rows are ready and only the target
    // is lacking.
    ASSERT_TRUE(QDir(work()).removeRecursively());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("復元先が存在しないか無効です！"));
    restore.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    // The refusal is the first box of the run, so it comes ahead of the restore confirmation.
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbInformation);
}

} // namespace
