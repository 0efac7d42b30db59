// The OPS import wizard driven offscreen through its pages.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "handover/ops/OpsFixture.h"
#include "handover/ops/OpsImport.h"
#include "handover/ops/ui/SI_OPT_5004.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace opswizard {

// Unlike the import tests, these go through the form's own buttons, so the lots of a run come from
// what is ticked in the grid.
class OpsWizardTest : public OpsFixture {
protected:
    void SetUp() override {
        OpsFixture::SetUp();
        // Two masters are chained: mst_002.MDB lists the prefectures, and the code of the chosen
        // one, 13 for 東京都, picks mst_003_13.MDB for the municipalities.
        master(QStringLiteral("mst_002.MDB"), {{1, u("北海道")}, {13, u("東京都")}});
        master(QStringLiteral("mst_003_13.MDB"), {{5, u("東町")}});
        // Three rows, two municipalities: 東町 has one lot at two price points and 西町 has one lot.
        // The counts in the tests rest on this.
        setOpsRows({opsRow(2024, u("A-1"), u("7"), u("東町"), {{u("所在地"), u("東町1-1")}, {u("舗装有無1"), true}}),
                    opsRow(2024, u("W-1"), u("9"), u("西町")),
                    opsRow(2021, u("A-1"), u("7"), u("東町"), {{u("所在地"), u("旧東町")}})});
    }
    void TearDown() override {
        // A form writes its settings to the ini file as it unloads, so the forms go before the
        // fixture is taken down.
        UnloadAllForms();
        OpsFixture::TearDown();
    }
    QString ini() const { return path(QStringLiteral("Vovov.ini")); }
};

TEST_F(OpsWizardTest, ThroughThePagesIntoTheRegister) {
    // The settings must be in the ini file before the form is made, as page 0 comes up already
    // filled from them.
    WriteIni(u("OPS取得元"), u("Path"), ini(), dataFolder());
    WriteIni(u("OPS取得元"), u("指定都道府県"), ini(), u("東京都"));
    auto *form = new SI_OPT_5004;
    // Registered before Disp, because the steps inside run while Disp is showing the form. The
    // click on CmdCancel at their end closes it and lets the test go on.
    whenShown<SI_OPT_5004>([&](SI_OPT_5004 *w) {
        EXPECT_EQ(w->windowTitle(), u("OPS標準宅地ﾃﾞｰﾀ取込ｳｨｻﾞｰﾄﾞ"));
        // A fixed dialog with a title and a close box only, as the platform window is asked for.
        ASSERT_TRUE(w->windowHandle());
        const Qt::WindowFlags flags = w->windowHandle()->flags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_EQ(w->currentPage(), 0);
        EXPECT_FALSE(w->CmdBack->isEnabled());
        EXPECT_EQ(w->ImTxtMotoPath->text(), dataFolder());
        EXPECT_EQ(w->CboKen->count(), 2);
        EXPECT_EQ(w->CboKen->currentText(), u("東京都"));

        w->CmdNext->click();
        EXPECT_EQ(w->currentPage(), 1);
        // 東町 occurs in two rows but is listed once.
        ASSERT_EQ(w->CboShi->count(), 2);
        EXPECT_EQ(w->CboShi->currentText(), u("東町"));

        w->CmdNext->click();
        EXPECT_EQ(w->currentPage(), 2);
        GridModel &g = w->grid();
        ASSERT_EQ(g.MaxCols(), 256);
        EXPECT_EQ(g.GetText(1, 0), u("印"));
        EXPECT_EQ(g.GetText(2, 0), u("価格時点"));
        // Only the rows of the chosen municipality are listed. Row 0 of the grid holds the
        // headers, so the lots start at row 1.
        ASSERT_EQ(g.MaxRows(), 2);
        const int located = w->GridColumnByHeader(u("所在地"));
        EXPECT_EQ(g.GetText(located, 1), u("東町1-1"));
        // A yes/no column is shown as 1, the same text as a tick.
        EXPECT_EQ(g.GetText(w->GridColumnByHeader(u("舗装有無1")), 1), u("1"));
        // The rows arrive ticked.
        EXPECT_EQ(g.GetText(1, 1), u("1"));
        EXPECT_EQ(g.GetText(1, 2), u("1"));

        // Unticked, then reversed: both ticked again.
        w->CmdCheck[2]->click();
        EXPECT_EQ(g.GetText(1, 1), u("0"));
        w->CmdCheck[1]->click();
        EXPECT_EQ(g.GetText(1, 2), u("1"));
        // An edited key that the OPS data does not hold: that row is skipped.
        g.SetText(w->GridColumnByHeader(u("標準宅地番号")), 2, u("none"));

        MsgBoxResponder boxes;
        // The question counts ticks, not lots found: the row whose key was changed to "none" is
        // among the 2 and is only dropped during the run.
        boxes.answer(vbYes, u("印にﾁｪｯｸを入れた2件のﾃﾞｰﾀを取り込みます。\r\nよろしいですか？"))
            .answer(vbOK, u("取込が完了しました！"));
        w->CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        // After the run the form takes input again and the progress bar is back at 0, ready for
        // another start.
        EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(w->PBar->value(), 0);
        EXPECT_EQ(g.GetText(1, 1), u("1")); // the ticks stay

        w->CmdNext->click();
        EXPECT_EQ(w->currentPage(), 3);
        EXPECT_FALSE(w->CmdNext->isEnabled());
        w->CmdBack->click();
        EXPECT_EQ(w->currentPage(), 2);
        EXPECT_TRUE(w->CmdNext->isEnabled());
        // Changed after the import, so that the old and the new settings can be told apart below.
        // Index 0 is 北海道.
        w->CboKen->setCurrentIndex(0);
        w->ImTxtMotoPath->setText(path(u("Other")));
        w->CmdCancel->click();
    });
    form->Disp(workFolder());
    EXPECT_FALSE(form->isVisible());

    const auto main = registerRows(5, u("主テーブル"), u("7"));
    ASSERT_EQ(main.size(), 1u);
    // The 2021 row has the same register number 7 and would have left 旧東町 here had it not been
    // skipped.
    EXPECT_EQ(main[0].value(u("所在地番")).toString(), u("東町1-1"));
    EXPECT_EQ(main[0].value(u("道路舗装")).toString(), u("有"));

    // The settings are written when the form unloads.
    EXPECT_EQ(ReadIni(u("OPS取得元"), u("Path"), ini()), dataFolder());
    // Closing the form only hides it; the settings are saved when it is destroyed, so the ini file
    // is read once before and once after this line.
    delete form;
    EXPECT_EQ(ReadIni(u("OPS取得元"), u("Path"), ini()), path(u("Other")));
    EXPECT_EQ(ReadIni(u("OPS取得元"), u("指定都道府県"), ini()), u("北海道"));
}

TEST_F(OpsWizardTest, PromptsThatStopAStep) {
    SI_OPT_5004 w;
    // The form is set up without Disp and without an ini file, so the source path starts out
    // empty.
    w.InitWizard();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, u("取込元を選択してください。"));
        w.CmdNext->click();
        EXPECT_EQ(w.currentPage(), 0);
        // 開始 before any list was made.
        boxes.answer(vbOK, u("取り込むﾃﾞｰﾀのﾁｪｯｸをいれてください！"));
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    {
        // A folder without the file: page 1 with an empty list.
        MsgBoxResponder boxes;
        // The folder exists but holds no OPS file, so the message names the file and not the
        // folder. The wizard still moves on to page 1.
        w.ImTxtMotoPath->setText(workFolder());
        boxes.answer(vbOK, OpsMissingSourceMessage(OpsDatabasePath(workFolder())));
        w.CmdNext->click();
        EXPECT_EQ(w.currentPage(), 1);
        EXPECT_EQ(w.CboShi->count(), 0);
        boxes.answer(vbOK, u("市区町村が指定されていません。"));
        // Correcting the path on page 1 does not refill the municipalities, which are read on
        // leaving page 0. The list is still empty, so the next click prompts and shows a grid
        // without rows.
        w.ImTxtMotoPath->setText(dataFolder());
        w.CmdNext->click();
        EXPECT_EQ(w.currentPage(), 2);
        EXPECT_EQ(w.grid().MaxRows(), 0);
        EXPECT_TRUE(boxes.allAnswered());
    }
    {
        // No to the question: nothing is written and nothing more is said.
        MsgBoxResponder boxes;
        // Going back reads nothing; 次へ from page 0 reads the municipalities again, from page 1 the lots.
        w.CmdBack->click();
        w.CmdBack->click();
        EXPECT_EQ(w.currentPage(), 0);
        EXPECT_FALSE(w.CmdBack->isEnabled());
        w.CmdNext->click();
        w.CmdNext->click();
        // The path corrected above now takes effect, and the two lots of 東町 appear.
        ASSERT_EQ(w.grid().MaxRows(), 2);
        boxes.answer(vbNo, u("印にﾁｪｯｸを入れた2件"));
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        // The question is the only box: after No there is no completion message.
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_FALSE(QFile::exists(registerPath(5)));
    }
}

TEST_F(OpsWizardTest, TheFolderBrowserStartsAtATypedFolder) {
    std::vector<FileDialogRequest> asked;
    // The handler reads this variable at each call, so the test can change the reply between
    // clicks: first a folder, then no value, which stands for a cancel.
    std::optional<QString> answer = dataFolder();
    const FileDialogHandler old = SetFileDialogHandler([&](const FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    });
    SI_OPT_5004 w;
    // The blanks around the path check that it is trimmed before the dialog gets it as its start
    // folder.
    w.ImTxtMotoPath->setText(u(" ") + workFolder() + u(" "));
    w.CsCmdRefer0->click();
    answer.reset();
    w.CsCmdRefer0->click();
    // Put back before the first ASSERT, which may leave the test: the handler refers to local
    // variables and must not outlive them.
    SetFileDialogHandler(old);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, u("OPS固定資産評価の『Data』ﾊﾟｽを指定してください。"));
    EXPECT_EQ(asked[0].startFolder, workFolder());
    // The chosen folder replaced the text; a cancel keeps it.
    EXPECT_EQ(w.ImTxtMotoPath->text(), dataFolder());
}

} // namespace opswizard
} // namespace doza::test
