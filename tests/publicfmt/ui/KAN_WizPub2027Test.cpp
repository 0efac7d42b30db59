// The public-format import wizard offscreen: its options in "QvSystem.ini", the step checks, the list of a file
// or of a folder's first file, the run's questions and what it hands to the importers.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "publicfmt/PubImportFixture.h"
#include "publicfmt/import/PubImportRun.h"
#include "publicfmt/ui/FrmKenShiSelect.h"
#include "publicfmt/ui/KAN_WizPub2027.h"
#include "settings/DefaultInfo.h"
#include "shell/OverwriteQuestion.h"
#include "storage/TransactionCaseDb.h"
#include "support/LayoutCheck.h"
#include "support/ListCover.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"

namespace doza::test {
namespace wizpub2027 {

// Gives the import tests their settings and masters, builds the archives they read, and turns list
// columns and ticks into short strings that can be compared.
class PubImportWizardTest : public PubImportFixture {
protected:
    // The settings name prefecture 13 and the evaluator 鈴木一郎. The master of that prefecture knows
    // the numbers 12 and 7 but not 99, so the second case of download() always meets the branch
    // for an unregistered number.
    void SetUp() override {
        PubImportFixture::SetUp();
        defaultInfo().gaSetteiPrefCode[0] = 13;
        defaultInfo().gaSetteiAppraiserName[0] = U("鈴木一郎");
        evaluatorMaster(13, {{12, "鈴木一郎"}, {7, "佐藤花子"}});
    }
    // Reads the file QvSystem.ini itself, so a check sees what was saved to disk and not what a
    // wizard still holds.
    QString ini(const char *key) const {
        return ReadIni(QStringLiteral("KAN_WizPub2027"), U(key), path("QvSystem.ini"));
    }
    // Three cases of prefecture 13: evaluators 12 (registered), 99 (not) and 7, postcodes out of order.
    QString download(const QString &relative, const QString &password = PubFmtArchivePassword()) {
        // File order, postcodes and case numbers all differ: A, B, C have 1000003, 1000001,
        // 1000001 and C1, C2, C0. A sort by any of them can thus be told from the reading order.
        // Another password yields an archive that the wizard cannot unpack.
        return archive(relative,
                       t01Text({{"A", 1, "13", "101", "12", "1000003", "C1", 1},
                                {"B", 2, "13", "102", "99", "1000001", "C2", 2},
                                {"C", 3, "13", "101", "7", "1000001", "C0", 9}}),
                       password);
    }
    // Joins one column of all rows with commas; column 5 of download() gives "A,B,C". An empty
    // cell leaves an empty piece, as in "鈴木一郎,,佐藤花子".
    static QString column(const KAN_WizPub2027 &w, int col) {
        QStringList out;
        for (int r = 1; r <= w.list().MaxRows(); ++r)
            out << w.list().GetText(col, r);
        return out.join(u',');
    }
    // One digit per row from the top, so "010" means that only row 2 is ticked. An empty list
    // gives an empty string.
    static QString ticks(const KAN_WizPub2027 &w) {
        QString t;
        for (int r = 1; r <= w.list().MaxRows(); ++r)
            t += w.ticked(r) ? u'1' : u'0';
        return t;
    }
    // Opened on step 2 of a kind, in file or folder mode, with the location typed.
    void openAt(KAN_WizPub2027 &w, int kind, bool folder, const QString &location) {
        w.Open();
        w.show();
        // setChecked does not emit clicked, so the handlers are called by hand after it, first for
        // the kind and then for the mode.
        w.SSOption1[kind]->setChecked(true);
        w.SSOption1_Click(kind);
        w.SSOption4[folder ? 1 : 0]->setChecked(true);
        w.SSOption4_Click(folder ? 1 : 0);
        w.CmdNext->click();
        // The location goes in last: a change of kind or mode puts the location kept for that pair
        // into the box and would replace a text typed before.
        w.ImTxtDrive->setText(location);
    }
};

// A first wizard opens without saved options, has its locations and checks changed and closes. The
// ini file is then read, and a second wizard has to come up with what was saved.
TEST_F(PubImportWizardTest, OpensWithDefaultsAndKeepsItsOptions) {
    writeFile("TMP/left.txt", "x");
    {
        KAN_WizPub2027 w;
        w.Open();
        w.show();
        EXPECT_EQ(w.windowTitle(), U("事例公的評価フォマット読込ウィザード　 Step 1/4"));
        EXPECT_EQ(w.KindIndex, kPubKindDownload);
        EXPECT_TRUE(w.SSOption1[kPubKindDownload]->isChecked());
        EXPECT_TRUE(w.SSOption1[kPubKindAttribute]->isVisible());
        EXPECT_FALSE(w.folderMode());
        EXPECT_TRUE(w.ImTxtDrive->text().isEmpty());
        EXPECT_FALSE(w.Check1[1]->isChecked());
        EXPECT_FALSE(w.Check1[11]->isChecked());
        EXPECT_TRUE(w.Check1[15]->isChecked());
        EXPECT_TRUE(w.ImNumber1_15->text().isEmpty());
        EXPECT_FALSE(w.Frame1_3->isHidden());
        EXPECT_FALSE(w.cmdExp_0->isEnabled());
        EXPECT_EQ(w.Label1_9->text(), U("*KOTEI_2026*.ptfを指定してください"));
        EXPECT_EQ(w.ImNumber1_0->value(), 13);
        EXPECT_EQ(w.ImText1_0->text(), U("鈴木一郎"));

        // Each kind keeps its own location per mode.
        w.ImTxtDrive->setText(U("/x/a_KOTEI_2026.ptf"));
        // The handler must put the text away under the kind being left before it loads that of the
        // new kind. Otherwise the typed path would be lost or appear under the rental kind.
        w.SSOption1_Click(kPubKindRental);
        EXPECT_TRUE(w.ImTxtDrive->text().isEmpty());
        EXPECT_TRUE(w.Frame1_3->isHidden());
        EXPECT_EQ(w.Label1_9->text(), U("*PCF*.TXTを指定してください"));
        w.ImTxtDrive->setText(U("/y/PCF.TXT"));
        w.SSOption1_Click(kPubKindDownload);
        EXPECT_EQ(w.ImTxtDrive->text(), U("/x/a_KOTEI_2026.ptf"));
        EXPECT_EQ(w.list().MaxRows(), 0);
        // File and folder mode have separate places too, so the box is empty after the switch
        // although a file path is kept for this kind.
        w.SSOption4_Click(1);
        EXPECT_TRUE(w.ImTxtDrive->text().isEmpty());
        EXPECT_TRUE(w.cmdExp_0->isEnabled());
        EXPECT_EQ(w.Label1_9->text(), U("*KOTEI_2026*.ptfの場所を指定してください"));
        w.ImTxtDrive->setText(U("/z"));
        w.Check1[11]->setChecked(true);
        w.Check1[15]->setChecked(false);
        w.ImNumber1_15->setText(U("0.8"));
        w.close();
    }
    // The end of the key is the kind, 0 for the download and 4 for the rental file. ImTxtDrive
    // holds the file, ImTxtDriveAll the folder, and SSOption4 is 1 when the kind was last used in
    // folder mode.
    EXPECT_EQ(ini("SSOption4-0"), U("1"));
    EXPECT_EQ(ini("ImTxtDrive-0"), U("/x/a_KOTEI_2026.ptf"));
    EXPECT_EQ(ini("ImTxtDriveAll-0"), U("/z"));
    EXPECT_EQ(ini("SSOption4-4"), U("0"));
    EXPECT_EQ(ini("ImTxtDrive-4"), U("/y/PCF.TXT"));
    EXPECT_EQ(ini("Check1(1)"), U("0"));
    EXPECT_EQ(ini("Check1(11)"), U("1"));
    // Saved as 0, yet the second wizard below shows the box ticked, so this value does not decide
    // how it opens.
    EXPECT_EQ(ini("Check1(15)"), U("0"));
    EXPECT_EQ(ini("ImNumber1(15)"), U("0.8"));
    EXPECT_FALSE(QFile::exists(path("TMP/left.txt"))); // closing empties the staging folder

    KAN_WizPub2027 again;
    again.Open();
    EXPECT_TRUE(again.folderMode());
    EXPECT_EQ(again.ImTxtDrive->text(), U("/z"));
    EXPECT_TRUE(again.Check1[11]->isChecked());
    EXPECT_TRUE(again.Check1[15]->isChecked()); // ticked on every opening
    EXPECT_EQ(again.ImNumber1_15->text(), U("0.8"));
}

// The rate box takes only a text it would take whole, typed key by key: a fifth whole digit, an exponent or a
// fifth decimal never stands in it for the run to read.
TEST_F(PubImportWizardTest, TheRateBoxHoldsOnlyAWholeRate) {
    KAN_WizPub2027 w;
    w.Open();
    // Each refused key is dropped and the next one is tried on what stands already. In "1e5" the e
    // is refused and the 5 follows the 1, giving "15"; "-1" becomes "1", and the fifth digit of
    // "12345" is lost.
    const std::pair<const char *, const char *> typed[] = {
        {"12345", "1234"}, {"1e5", "15"}, {"0.75", "0.75"}, {"9999.12345", "9999.1234"}, {"-1", "1"}};
    for (const auto &[keys, kept] : typed) {
        w.ImNumber1_15->clear();
        test::TypeInto(w.ImNumber1_15, QString::fromLatin1(keys));
        EXPECT_EQ(w.ImNumber1_15->text(), QString::fromLatin1(kept)) << keys;
        EXPECT_TRUE(w.ImNumber1_15->hasAcceptableInput()) << keys;
    }
}

// Leads one file through the whole way: the location checks, the list with its ticks and orders,
// the choice by municipality, a cancelled start and a confirmed one.
TEST_F(PubImportWizardTest, FileModeChecksListsTicksSortsAndAsksBeforeDeleting) {
    const QString source = download("dl/13101KOTEI_2026.ptf");
    // This file exists but its name lacks the required part, so only the check of the name can
    // refuse it.
    writeFile("dl/KOTEI.ptf", "x");
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, false, QString());
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("読込元ファイルが指定されていません。"));
        // The start button makes the same location check as CmdNext, and its refusal also leaves
        // the wizard on step 1.
        w.CmdOK->click();
        EXPECT_EQ(w.currentStep(), 1);
        w.ImTxtDrive->setText(path("dl/KOTEI.ptf"));
        box.answer(vbOK, U("読込元ファイル名が[*KOTEI_2026*.ptf]ではありません。"));
        w.CmdNext->click();
        EXPECT_EQ(w.currentStep(), 1);
        // The name fits the pattern and the file is missing, which brings the message about
        // existence: the name is checked first.
        w.ImTxtDrive->setText(path("dl/none_KOTEI_2026.ptf"));
        box.answer(vbOK, U("読込元ファイルが存在しません。"));
        w.CmdNext->click();
        // Step 3 lists the file, every row ticked; number 99 is told once, in file mode.
        w.ImTxtDrive->setText(source);
        box.answer(vbOK, U("登録されていない評価員番号があります。\n\n99\n\n全1件"));
        w.CmdNext->click();
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_EQ(w.currentStep(), 2);
    // Column 5 is the first part of the case key, 9 the evaluator's name, 3 the case number and 12
    // the line of the record in the file. Number 99 is not in the master, so the name of row 2
    // stays empty.
    EXPECT_EQ(column(w, 5), U("A,B,C"));
    EXPECT_EQ(column(w, 9), U("鈴木一郎,,佐藤花子"));
    EXPECT_EQ(column(w, 3), U("C1,C2,C0"));
    EXPECT_EQ(column(w, 12), U("1,2,3"));
    EXPECT_EQ(ticks(w), U("111"));
    // Colour 192 marks the row whose evaluator number is not registered; row 1, with number 12,
    // must not have it.
    EXPECT_EQ(w.list().ForeColor(3, 2), 192);
    EXPECT_NE(w.list().ForeColor(3, 1), 192);
    EXPECT_FALSE(w.list().ColHidden(5));
    EXPECT_EQ(w.ImText2_1->text(), U("3　件　のデータを呼び出しました。"));
    EXPECT_EQ(w.StagedFilePath, path("TMP") + U("/KOTEI_2026.txt"));

    // Button 5 goes by the name in ImText1_0, here 鈴木一郎 from the settings, whom only row 1 names.
    // Button 6 then ticks the others, including row 2, which has no name at all.
    w.CSCmdBtn1[5]->click(); // 評価員On
    EXPECT_EQ(ticks(w), U("100"));
    w.CSCmdBtn1[6]->click(); // 他人On
    EXPECT_EQ(ticks(w), U("011"));
    // 郵便番号順: equal codes by 事例番号; the red row moves with its row; 読込順 restores.
    w.Combo1->setCurrentText(U("郵便番号順"));
    w.Combo1_Click();
    // C and B share the postcode 1000001 and follow C0 before C2; A comes last with 1000003.
    EXPECT_EQ(column(w, 5), U("C,B,A"));
    EXPECT_EQ(w.list().ForeColor(3, 2), 192);
    w.Combo1->setCurrentText(U("読込順"));
    w.Combo1_Click();
    EXPECT_EQ(column(w, 5), U("A,B,C"));

    // The municipality selector marks the cases of 13102 only.
    whenShown<FrmKenShiSelect>([](FrmKenShiSelect *d) {
        // The three cases lie in two municipalities, 13101 and 13102, and the selector has one row
        // for each. Row 2 is 13102, which only case B has.
        ASSERT_EQ(d->list().MaxRows(), 2);
        d->SpdDblClick(1, 2);
        d->cmdOK->click();
    });
    w.CSCmdBtn1[7]->click();
    EXPECT_EQ(ticks(w), U("010"));

    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 3);
    {
        // Cancel at the deletion question: nothing imported, no further box, the frame as before the run.
        MsgBoxResponder box;
        // The deletion question comes before the import starts, so a Cancel here must leave the
        // cases, the file and the ticks as they are.
        box.answer(vbCancel, U("完了したら読込元ファイル<") + source + U(">は削除します。よろしいですか？"));
        w.CmdOK->click();
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(box.calls().size(), 1u);
        EXPECT_TRUE(w.AbortRequested);
        EXPECT_TRUE(w.CmdOK->isVisible());
        EXPECT_FALSE(w.cmdBreak->isVisible());
        EXPECT_TRUE(w.PanCtl->isEnabled());
        EXPECT_TRUE(QFile::exists(source));
        // The choice of rows survives the cancelled start, and the second click below can run with
        // it directly.
        EXPECT_EQ(ticks(w), U("010"));
        // Confirmed: the run ends with its message (the work file keeps its cases elsewhere).
        box.answer(vbOK, U("削除します。"));
        box.answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(w.ImText2_1->text(), U("終了しました。"));
        EXPECT_TRUE(w.Command2->isHidden());
    }
}

// A failed unpacking still leads to the list step, with an empty list. It is then the missing tick
// that keeps the run from starting.
TEST_F(PubImportWizardTest, WrongPasswordListsNothingAndTheRunCannotStart) {
    const QString source = download("dl/1KOTEI_2026.ptf", U("not-the-password"));
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, false, source);
    MsgBoxResponder box;
    box.answer(vbOK, U("復元に失敗しました。"));
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 2);
    EXPECT_EQ(w.list().MaxRows(), 0);
    box.answer(vbOK, U("事例が選択されていません。"));
    // The start button moves on to step 3 before it refuses, so the step changes although nothing
    // is imported.
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 3);
    EXPECT_TRUE(box.allAnswered());
}

// Reads a good file first so that a count of 3 stands in the status line. The cases below then
// show whether that old count is removed or replaced.
TEST_F(PubImportWizardTest, TheStatusLineCountsOnlyAFileThatWasRead) {
    const QString source = download("dl/1KOTEI_2026.ptf");
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, false, source);
    MsgBoxResponder box;
    box.answer(vbOK, U("登録されていない評価員番号があります。"));
    w.CmdNext->click();
    ASSERT_EQ(w.ImText2_1->text(), U("3　件　のデータを呼び出しました。"));
    // 再呼出 of the same place after its file changed: a file that was not staged leaves no count, not even
    // the earlier file's; a file read to its end without records counts 0.
    const struct {
        // entry is the name of the file inside the archive and text its bytes. A null message
        // means that no box may come, and status is the whole status line expected.
        const char *what;
        QString password, entry;
        QByteArray text;
        const char *message;
        QString status;
    } cases[] = {
        {"wrong password", U("not-the-password"), U("KOTEI_2026.txt"), t01Text({{"A", 1, "13", "101"}}),
         "復元に失敗しました。", QString()},
        {"only an archive inside", PubFmtArchivePassword(), U("inner.ZIP"), QByteArray("x"),
         "取引事例（宅地・見込地）のデータが存在しません！", QString()},
        {"no records", PubFmtArchivePassword(), U("KOTEI_2026.txt"), QByteArray(), nullptr,
         U("0　件　のデータを呼び出しました。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The archive is overwritten in place, so the location box stays as it is and only the
        // content has changed when button 2 reads it again.
        archive("dl/1KOTEI_2026.ptf", c.text, c.password, c.entry);
        if (c.message)
            box.answer(vbOK, U(c.message));
        w.CSCmdBtn1[2]->click();
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(w.list().MaxRows(), 0);
        EXPECT_EQ(w.ImText2_1->text(), c.status);
    }
}

// The second archive lies in a subfolder and has another password: the search has to go below the
// chosen folder, and the run has to get past a file that it cannot unpack.
TEST_F(PubImportWizardTest, FolderModeGoesStraightToTheStartAndRunsEveryFile) {
    download("dl/a_KOTEI_2026.ptf");
    download("dl/sub/b_KOTEI_2026.ptf", U("not-the-password"));
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, true, path("dl"));
    {
        // No box for the unregistered number in folder mode.
        MsgBoxResponder box;
        w.CmdNext->click();
        EXPECT_EQ(box.calls().size(), 0u);
    }
    // Folder mode passes over the list step, although the list has been filled from the first
    // file, as the three ticks show.
    EXPECT_EQ(w.currentStep(), 3);
    EXPECT_EQ(ticks(w), U("111"));
    EXPECT_EQ(w.SourceCount(), 2);
    // Back skips the list step as well and leads from 3 to 1; the next click then has to find the
    // files again.
    w.CmdBack->click();
    EXPECT_EQ(w.currentStep(), 1);
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 3);

    MsgBoxResponder box;
    box.answer(vbCancel, U("【一括取込】\n指定した場所の*KOTEI_2026*.ptfが全て取り込まれます。\nよろしいですか？"));
    w.CmdOK->click();
    // The second button is the default, the one that cancels, so pressing Enter at this question
    // does not start the bulk import.
    EXPECT_TRUE(box.calls().back().buttons & vbDefaultButton2);
    box.answer(vbOK, U("【一括取込】"));
    box.answer(vbOK, U("完了したら読込元ファイル<*KOTEI_2026*.ptf>は削除します。よろしいですか？"));
    // The second file: its archive refuses the password, so it lists nothing to take.
    box.answer(vbOK, U("復元に失敗しました。"));
    box.answer(vbOK, U("取り込みたい事例にチェックして下さい！"));
    box.answer(vbOK, U("完了しました。"));
    // Two questions come before the first file is read. The second file lists nothing and brings
    // two boxes of its own, but the run still ends with 完了しました。 and not as stopped.
    w.CmdOK->click();
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(w.CurrentSourceFile, path("dl/sub/b_KOTEI_2026.ptf"));
}

TEST_F(PubImportWizardTest, AFolderRunAfterAChangeOfKindReadsTheFilesOfTheKindShown) {
    download("dl/a_KOTEI_2026.ptf");
    // This name does not match *KOTEI_2026*, because ZOKUSEI stands in between. One folder can
    // therefore hold a file for each of the two kinds without either being taken for the other.
    archive("dl/b_KOTEI_ZOKUSEI_2026.ptf", t01Text({{"Z", 1, "13", "101", "12"}}));
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, true, path("dl"));
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 3);
    ASSERT_EQ(w.list().MaxRows(), 3);
    // Back to step 1 and kind ②, whose folder is the same: the list is emptied with the change.
    w.CmdBack->click();
    // The first click leads from step 3 to 1 and this one to 0, where the kind is chosen.
    w.CmdBack->click();
    w.SSOption1[kPubKindAttribute]->setChecked(true);
    w.SSOption1_Click(kPubKindAttribute);
    w.ImTxtDrive->setText(path("dl"));
    EXPECT_EQ(w.list().MaxRows(), 0);
    MsgBoxResponder box;
    box.answer(vbOK, U("指定した場所の*KOTEI_ZOKUSEI_2026*.ptfが全て取り込まれます。"));
    box.answer(vbOK, U("完了しました。\n\n※ 公的フォーマット取り込み後"));
    // Pressed while the first step shows and the list is empty. The run has to look up the files
    // of the new kind itself; with those found before, it would read the download archive under
    // the wrong kind. No deletion question comes for this kind.
    w.CmdOK->click();
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(w.SourceFiles, QStringList{path("dl/b_KOTEI_ZOKUSEI_2026.ptf")});
    EXPECT_EQ(column(w, 5), U("Z"));
    // A change of mode empties the list too.
    w.SSOption4_Click(0);
    EXPECT_EQ(w.list().MaxRows(), 0);
}

TEST_F(PubImportWizardTest, AttributeRunEndsWithTheRenumberingNoteAndTheStopQuestion) {
    const QString source = archive("dl/x_KOTEI_ZOKUSEI_2026.ptf", t01Text({{"A", 1, "13", "101", "12"}}));
    KAN_WizPub2027 w;
    openAt(w, kPubKindAttribute, false, source);
    w.CmdNext->click();
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 3);
    MsgBoxResponder box;
    box.answer(vbOK,
               U("完了しました。\n\n※ "
                 "公的フォーマット取り込み後、価格年が空欄なので\n事例カードのデータ一覧にて[時点修正変換]を行って"
                 "ください。\n\n※ "
                 "事例の管理番号を、属性情報の管理番号に置き換える場合は、\n[管理番号置換]ボタンを押してください。\n"));
    w.CmdOK->click();
    // Command2 comes up after an attribute run, whereas the download run further above leaves it
    // hidden.
    EXPECT_FALSE(w.Command2->isHidden());

    // 中止 answered No goes on and clears the request; Yes stops and keeps it.
    w.AbortRequested = true;
    box.answer(vbNo, U("処理を中止します。よろしいですか？"));
    EXPECT_FALSE(w.CheckAbort());
    EXPECT_FALSE(w.AbortRequested);
    w.AbortRequested = true;
    box.answer(vbYes, U("処理を中止します。よろしいですか？"));
    EXPECT_TRUE(w.CheckAbort());
    EXPECT_TRUE(w.AbortRequested);
    EXPECT_TRUE(box.allAnswered());
}

TEST_F(PubImportWizardTest, TheImportersGetTheRowsInReadingOrderWithTheirLines) {
    QByteArray text = t01Text({{"A", 1, "13", "101", "12", "1000003", "C1", 1},
                               {"B", 2, "13", "102", "12", "1000001"},
                               {"C", 3, "13", "101", "12", "1000002", "C0", 9}});
    text.insert(text.indexOf("\r\n") + 2, "broken line\r\n");
    const QString source = archive("dl/k_KOTEI_2026.ptf", text);
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, false, source);
    w.CmdNext->click();
    ASSERT_EQ(w.list().MaxRows(), 3);
    // Column 1 holds the tick as text, so "0" unticks B without going through the click handling.
    w.list().SetText(1, 2, QStringLiteral("0"));
    w.Check1[1]->setChecked(true);
    w.ImNumber1_15->setText(U("0.75"));
    w.Combo1->setCurrentText(U("郵便番号順"));
    w.Combo1_Click();
    // The postcodes are 1000001 for B, 1000002 for C and 1000003 for A, which differs from the
    // reading order that the importer needs.
    ASSERT_EQ(column(w, 5), U("B,C,A"));

    // MAIN_CNV puts the list back into reading order before it hands it over, and the display order after.
    folders().giJireiStoreMode = 3;
    folders().gszDataPath = path("DATA");
    QDir().mkpath(path("DATA/0000"));
    w.MAIN_CNV();
    EXPECT_EQ(column(w, 5), U("B,C,A"));
    EXPECT_EQ(ticks(w), U("000")); // B was not ticked, C and A were written
    EXPECT_EQ(w.ImText2_1->text(), U("終了しました。"));

    w.Combo1->setCurrentText(U("読込順"));
    // FillImportRun is called directly below, without the reordering that MAIN_CNV does, so the
    // list is put into reading order here. Button 0 then ticks all rows again, because the run
    // above has unticked them.
    w.Combo1_Click();
    w.CSCmdBtn1[0]->click();
    w.list().SetText(1, 2, QStringLiteral("0"));
    PubImportRun run;
    w.FillImportRun(run);
    // Unticked rows are handed over too and marked as such, so an index into run.rows fits the
    // list row one higher.
    ASSERT_EQ(run.rows.size(), 3u);
    EXPECT_EQ(run.stagedFilePath, w.StagedFilePath);
    EXPECT_EQ(run.kindOption, kPubKindDownload);
    EXPECT_EQ(run.rows[0].recordNo, 1);
    EXPECT_EQ(run.rows[1].recordNo, 3);
    EXPECT_EQ(run.rows[2].recordNo, 4);
    EXPECT_FALSE(run.rows[1].ticked);
    EXPECT_EQ(run.rows[2].key1, U("C"));
    EXPECT_EQ(run.rows[2].key2, 3);
    EXPECT_EQ(run.rows[2].collect1, U("C0"));
    EXPECT_EQ(run.rows[2].collect2, 9);
    // chomeDigits follows Check1[1], ticked above, and priceLevelRate follows Check1[15], which
    // opening the wizard ticks. The rate itself is the text of the box, read as 0.75.
    EXPECT_TRUE(run.options.chomeDigits);
    EXPECT_TRUE(run.options.priceLevelRate);
    EXPECT_EQ(run.options.priceLevelRateValue, 0.75);
    // The hook takes the index counted from 0, so 2 means list row 3 with case C. It has to clear
    // both the tick in the list and the flag in run.rows.
    run.hooks.untick(2);
    EXPECT_EQ(ticks(w), U("100"));
    EXPECT_FALSE(run.rows[2].ticked);
}

TEST_F(PubImportWizardTest, PickListsAndTheFileDialogFillTheBoxes) {
    master(QStringLiteral("MST_002.MDB"), 1, {{1, "北海道"}, {2, "青森県"}, {3, "岩手県"}});
    // The evaluator is registered for prefecture 3 only, so the name can be listed only after that
    // prefecture has been picked.
    evaluatorMaster(3, {{5, "山田"}});
    defaultInfo().gaSetteiPrefCode[0] = 2;
    KAN_WizPub2027 w;
    w.Open();
    w.show();
    // With 0 in the box the list cannot preselect from it and falls back to prefecture 2 of the
    // settings, which is row 1 counted from 0.
    w.ImNumber1_0->setValue(0);
    w.ShowWizardStep(2);
    // 100 asks for the prefectures and 0, further down, for the evaluators; both use the same
    // List1.
    w.ShowPickList(100);
    ASSERT_EQ(w.List1->count(), 3);
    // Right under its box (5 twips), at the box's left, 1200 twips wide, down to 100 twips above the panel's foot.
    const auto under = [&](QWidget *box, int twips) {
        const QPoint at = box->mapTo(w.PanWiz[2], QPoint(0, box->height() + TwipsToPixels(5)));
        EXPECT_EQ(w.List1->geometry().topLeft(), at);
        EXPECT_EQ(w.List1->width(), TwipsToPixels(twips));
        // QRect::bottom gives the last pixel row inside the rectangle, one less than top plus
        // height, so 1 is added before the comparison with the panel's height.
        EXPECT_EQ(w.List1->geometry().bottom() + 1, w.PanWiz[2]->height() - TwipsToPixels(100));
        ExpectOwnListClearOf(w.List1, box);
    };
    under(w.ImNumber1_0, 1200);
    EXPECT_EQ(w.List1->currentRow(), 1); // the settings' prefecture
    w.List1_Click(2);
    EXPECT_EQ(w.ImNumber1_0->value(), 3);
    EXPECT_FALSE(w.List1->isVisible());
    w.ShowPickList(0);
    ASSERT_EQ(w.List1->count(), 1);
    under(w.ImText1_0, 2000);
    w.List1_Click(0);
    EXPECT_EQ(w.ImText1_0->text(), U("山田") + QString(16, u' ')); // the item's first 20 bytes
    w.PickTarget = 100;
    w.ResetPrefectureBox();
    EXPECT_EQ(w.ImNumber1_0->value(), 0);

    // 参照 in file mode: the kind's filter; the chosen file replaces the location and empties the list.
    FileDialogRequest asked;
    const FileDialogHandler old = SetFileDialogHandler([&](const FileDialogRequest &r) {
        // The request is copied out so that its title and filter can be checked after the dialog
        // has been answered.
        asked = r;
        return std::optional<QString>(path("dl/a_KOTEI_2026.ptf"));
    });
    w.ImTxtDrive->setText(path("old/x_KOTEI_2026.ptf"));
    w.Command1_Click();
    // The handler refers to a local variable of this test, so the former one is put back as soon
    // as the click is done.
    SetFileDialogHandler(old);
    EXPECT_EQ(asked.title, U("読込元ファイルを指定して下さい。"));
    EXPECT_TRUE(asked.filter.contains(U("*KOTEI_2026*.ptf")));
    EXPECT_EQ(w.ImTxtDrive->text(), path("dl/a_KOTEI_2026.ptf"));
}

// Starts the same wizard several times over one download. It is stopped in different ways first,
// and each time the file and the ticks must survive; only the last, whole run may move the file to
// the trash.
TEST_F(PubImportWizardTest, ARunImportsTheTickedCasesAndTrashesTheDownloadOnlyWhenWhole) {
    folders().giJireiStoreMode = 3;
    folders().gszDataPath = path("DATA");
    workFile().glFileNo = 1;
    // File number 1 leads to the folder DATA/0001, which is made before the run has to put
    // SI_T01.MDB there.
    QDir().mkpath(path("DATA/0001"));
    const QString source = download("dl/13101KOTEI_2026.ptf");
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, false, source);
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("登録されていない評価員番号があります。"));
        w.CmdNext->click();
    }
    // B is left out, so a whole run has to write A1 and C3, and a stopped one has to leave the
    // ticks at "101".
    w.list().SetText(1, 2, QStringLiteral("0"));
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 3);
    // Opens the database anew on each call, so it reports what the run has really stored. Key
    // parts are joined, as in "A1,C3", and an empty table gives an empty string.
    auto cases = [&] {
        QStringList keys;
        WithOpenDatabase(path("DATA/0001/SI_T01.MDB"), [&](Database &db) {
            Recordset rs =
                db.OpenRecordset(U("SELECT 管理１, 管理２ FROM 取引宅地１ ORDER BY 管理１"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                keys << rs.Value(0).toString() + rs.Value(1).toString();
        });
        return keys.join(u',');
    };

    // 中止 pressed during the run and confirmed: nothing imported, the download kept, the ticks as they were.
    QStringList prompts;
    const MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        prompts << call.prompt;
        if (call.prompt.startsWith(U("完了したら読込元ファイル<"))) {
            w.AbortRequested = true; // as 中止(&X) would set it
            return int(vbOK);
        }
        return call.prompt == U("処理を中止します。よろしいですか？") ? int(vbYes) : int(vbOK);
    });
    w.CmdOK->click();
    SetMsgBoxHandler(old);
    // The three boxes are the deletion question, during which the stop is requested, the stop
    // question answered Yes, and the note that the run was stopped.
    EXPECT_EQ(prompts.size(), 3);
    EXPECT_EQ(prompts.value(2), U("処理を中止しました。"));
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_EQ(ticks(w), U("101"));
    EXPECT_TRUE(cases().isEmpty());

    // No at an unreadable record and 中止 in the overwrite box end the file as stopped, not as done, and the
    // download stays.
    {
        Database db;
        // The database is made only if the stopped run has not left one already.
        if (!QFile::exists(path("DATA/0001/SI_T01.MDB")))
            Create_TorihikiDB(QStringLiteral("SI_T01"), path("DATA/0001/SI_T01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, path("DATA/0001/SI_T01.MDB")));
        // A case with the key A1 is put there beforehand, so that the import of A has to ask
        // whether to overwrite it.
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２) VALUES ('A', 1)"));
        DB_Close(db);
    }
    const OverwriteQuestion oldQuestion = SetOverwriteQuestion([] { return 3; });
    // The first pass meets the unreadable record and answers No to going on. The second reads the
    // record and ends at the overwrite question instead.
    for (const bool unreadable : {true, false}) {
        QStringList seen;
        const MsgBoxHandler before = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            seen << call.prompt;
            return call.prompt.contains(U("このまま処理を継続しますか？")) ? int(vbNo) : int(vbOK);
        });
        // The line number is kept and put back after the click, as the second pass and the later
        // runs need row 1 to point at its record again.
        const QString line = w.list().GetText(12, 1);
        if (unreadable)
            w.list().SetText(12, 1, QStringLiteral("0")); // the first row names no record of the file
        w.CmdOK->click();
        w.list().SetText(12, 1, line);
        SetMsgBoxHandler(before);
        EXPECT_FALSE(seen.contains(U("完了しました。"))) << unreadable;
        // The stop is told exactly once, even though several levels of the run have to pass it on.
        EXPECT_EQ(seen.count(U("処理を中止しました。")), 1) << unreadable;
        EXPECT_TRUE(QFile::exists(source));
    }
    SetOverwriteQuestion(oldQuestion);
    // The prepared A1 is removed, so the checks after this start from an empty table and the last
    // run meets no overwrite question.
    WithOpenDatabase(path("DATA/0001/SI_T01.MDB"), [&](Database &db) { db.Execute(U("DELETE FROM 取引宅地１")); });

    // A staged file that cannot be opened, its retry cancelled: the run is told as stopped, not as done.
    {
        const QString staged = w.StagedFilePath;
        ASSERT_TRUE(QFile::rename(staged, staged + U(".away")));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("完了したら読込元ファイル<"))
            .answer(vbCancel, U("継続しますか？"))
            .answer(vbOK, U("処理を中止しました。"));
        w.CmdOK->click();
        // The staged file goes back to its place because the whole run below reads it without
        // unpacking the archive again.
        ASSERT_TRUE(QFile::rename(staged + U(".away"), staged));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 3u);
        EXPECT_TRUE(cases().isEmpty());
        EXPECT_EQ(ticks(w), U("101"));
        EXPECT_TRUE(QFile::exists(source));
    }

    // A whole run: the ticked cases written and unticked, the download in the trash.
    MsgBoxResponder box;
    box.answer(vbOK, U("完了したら読込元ファイル<"));
    box.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(cases(), U("A1,C3"));
    EXPECT_EQ(ticks(w), U("000")); // the written rows lose their ticks
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_TRUE(trashedNames().contains(U("13101KOTEI_2026.ptf")));
}

TEST_F(PubImportWizardTest, ARentalFileIsCopiedListedAndImported) {
    folders().giJireiStoreMode = 3;
    folders().gszDataPath = path("DATA");
    workFile().glFileNo = 2;
    QDir().mkpath(path("DATA/0002"));
    const QString file = path("lines.tmp");
    {
        // The writer lives in a block of its own, so it is gone before the file is renamed below.
        ClsPubFmt2027 rec;
        ASSERT_TRUE(rec.InitClass(1, 3));
        ASSERT_TRUE(rec.FileWriteOpenText(file, true));
        // Apart from the number, the two records differ only in this code. The list later shows 収R
        // and 8 for the first and blanks for the second, so the free items are taken as case
        // number only under the first code.
        const char *ids[] = {"VESTREL", "OTHER"};
        for (int i = 0; i < 2; ++i) {
            // Cleared before each record, so that nothing set for the first one can remain in the
            // second.
            rec.ClearData();
            rec.SetCOLDATA(U("[賃貸事例番号][賃貸事例番号1]"), U("R"));
            rec.SetCOLDATA(U("[賃貸事例番号][賃貸事例番号2]"), double(i + 1));
            rec.SetCOLDATA(U("[区分][識別コード]"), U(ids[i]));
            rec.SetCOLDATA(U("[文字フリー項目][文字予備1]"), U("収R"));
            rec.SetCOLDATA(U("[数値フリー項目][数値予備1]"), 8.0);
            rec.SetCOLDATA(U("[市区町村][都道府県コード]"), U("13"));
            rec.SetCOLDATA(U("[市区町村][市区町村コード]"), U("101"));
            rec.SetCOLDATA(U("[収集者][評価員番号]"), U("12"));
            rec.SetCOLDATA(U("[所在及び地番][所在地]"), U("千代田"));
            ASSERT_EQ(rec.FileWrite_JireiH23(true), 0);
        }
    }
    QDir().mkpath(path("dl"));
    // The lower-case name has to meet the pattern *PCF*.TXT as well.
    ASSERT_TRUE(QFile::rename(file, path("dl/pcf_1.txt")));
    KAN_WizPub2027 w;
    openAt(w, kPubKindRental, false, path("dl/pcf_1.txt"));
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 2);
    // The copy of a rental file is staged under this name too, although it is plain text and no
    // archive.
    EXPECT_EQ(w.StagedFilePath, path("TMP") + U("/KOTEI_ZOKUSEI_2026.ptf"));
    EXPECT_EQ(column(w, 3), U("収R,"));
    EXPECT_EQ(column(w, 4), U("8,"));
    EXPECT_EQ(column(w, 6), U("1,2"));
    EXPECT_EQ(column(w, 8), U("千代田,千代田"));
    EXPECT_EQ(column(w, 9), U("鈴木一郎,鈴木一郎"));
    EXPECT_TRUE(w.Frame1_3->isHidden());
    w.CmdNext->click();
    MsgBoxResponder box; // no deletion question for a rental file
    box.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(ticks(w), U("00"));
    // No deletion question was put for this kind, so the source has to stay where it was.
    EXPECT_TRUE(QFile::exists(path("dl/pcf_1.txt")));
    QStringList keys;
    WithOpenDatabase(path("DATA/0002/SI_S05.MDB"), [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(U("SELECT 管理１, 管理２ FROM 賃貸事例１ ORDER BY 管理２"), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            keys << rs.Value(0).toString() + rs.Value(1).toString();
    });
    EXPECT_EQ(keys, (QStringList{U("R1"), U("R2")}));
}

// Sends real mouse events to the table, because the view's own toggling and the wizard's range
// work on the same click, which a direct call of the handler would not show.
TEST_F(PubImportWizardTest, AMouseShiftRangeTicksEveryRowAndKeepsTheEndTicked) {
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, false, download("dl/13101KOTEI_2026.ptf"));
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("登録されていない評価員番号があります。"));
        w.CmdNext->click();
    }
    ASSERT_EQ(w.currentStep(), 2);
    QTableView *view = w.vaSpread1;
    auto send = [&](QEvent::Type type, int row, Qt::KeyboardModifiers mods) {
        // The model counts rows from 0 and the list from 1, hence row - 1; column 0 is the one
        // with the ticks. visualRect gives viewport coordinates, so the events go to the viewport.
        const QPoint at = view->visualRect(w.list().index(row - 1, 0)).center();
        // The button state of a mouse event tells what is down after it: the left button for a
        // press, nothing for a release.
        QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, mods);
        QCoreApplication::sendEvent(view->viewport(), &e);
        QCoreApplication::processEvents();
    };
    auto click = [&](int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        send(QEvent::MouseButtonPress, row, mods);
        send(QEvent::MouseButtonRelease, row, mods);
    };
    struct Case {
        const char *what;
        const char *before; // clicked plainly, row by row, from all unticked
        const char *after;  // then a Shift click on row 3 from the last row clicked
    };
    const Case cases[] = {
        {"end row unticked", "1", "111"},
        {"end row ticked", "1,3,1", "111"}, // the list's toggle unticks it, the range ticks it again
    };
    for (const Case &c : cases) {
        w.CSCmdBtn1[1]->click(); // 全Off
        // For "1,3,1" the clicks tick row 1, tick row 3 and untick row 1 again. That leaves row 1
        // current and only row 3 ticked when the Shift click comes.
        for (const QString &row : U(c.before).split(u','))
            click(row.toInt());
        click(3, Qt::ShiftModifier);
        EXPECT_EQ(ticks(w), U(c.after)) << c.what;
    }
}

// After a folder run the list holds the last file, with its rows unticked. A second start has to
// go back to the first file instead of running on that remainder.
TEST_F(PubImportWizardTest, ASecondFolderRunReadsTheFirstFileAgain) {
    folders().giJireiStoreMode = 3;
    folders().gszDataPath = path("DATA");
    workFile().glFileNo = 1;
    QDir().mkpath(path("DATA/0001"));
    archive("dl/a_KOTEI_ZOKUSEI_2026.ptf", t01Text({{"A", 1, "13", "101", "12"}}));
    archive("dl/b_KOTEI_ZOKUSEI_2026.ptf", t01Text({{"B", 1, "13", "101", "12"}}));
    KAN_WizPub2027 w;
    openAt(w, kPubKindAttribute, true, path("dl"));
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 3);
    auto cases = [&] {
        QStringList keys;
        WithOpenDatabase(path("DATA/0001/SI_T01.MDB"), [&](Database &db) {
            Recordset rs =
                db.OpenRecordset(U("SELECT 管理１, 管理２ FROM 取引宅地１ ORDER BY 管理１"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                keys << rs.Value(0).toString() + rs.Value(1).toString();
        });
        return keys.join(u',');
    };
    for (int run = 1; run <= 2; ++run) {
        // The second run over an empty database: each file's own cases again, no "nothing ticked" box.
        QFile::remove(path("DATA/0001/SI_T01.MDB"));
        MsgBoxResponder box;
        box.answer(vbOK, U("【一括取込】"));
        box.answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(box.allAnswered()) << run;
        // Only the bulk question and the end message may come, so neither file was run without
        // ticks.
        EXPECT_EQ(box.calls().size(), 2u) << run;
        EXPECT_EQ(cases(), U("A1,B1")) << run;
        // The list shows B, the case of the file read last, while the database has the cases of
        // both files.
        EXPECT_EQ(column(w, 5), U("B")) << run;
    }
}

TEST_F(PubImportWizardTest, ACaseDatabaseThatCannotBeOpenedEndsTheRunAsStopped) {
    folders().giJireiStoreMode = 3;
    folders().gszDataPath = path("DATA");
    workFile().glFileNo = 1;
    // Both files exist but hold no database, so the run gets past any test for existence and fails
    // at opening.
    writeFile("DATA/0001/SI_T01.MDB", "not a database");
    writeFile("DATA/0001/SI_S05.MDB", "not a database");
    QDir().mkpath(path("dl"));
    writeFile("dl/pcf_1.txt", QByteArray());
    {
        ClsPubFmt2027 rec;
        ASSERT_TRUE(rec.InitClass(1, 3));
        ASSERT_TRUE(rec.FileWriteOpenText(path("dl/pcf_1.txt"), true));
        rec.ClearData();
        rec.SetCOLDATA(U("[賃貸事例番号][賃貸事例番号1]"), U("R"));
        rec.SetCOLDATA(U("[賃貸事例番号][賃貸事例番号2]"), 1.0);
        rec.SetCOLDATA(U("[市区町村][都道府県コード]"), U("13"));
        rec.SetCOLDATA(U("[収集者][評価員番号]"), U("12"));
        ASSERT_EQ(rec.FileWrite_JireiH23(true), 0);
    }
    struct Kind {
        int option;
        QString source;
    };
    const Kind kinds[] = {{kPubKindDownload, download("dl/13101KOTEI_2026.ptf")},
                          {kPubKindRental, path("dl/pcf_1.txt")}};
    for (const Kind &k : kinds) {
        KAN_WizPub2027 w;
        openAt(w, k.option, false, k.source);
        QStringList prompts;
        const MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            prompts << call.prompt;
            return int(vbOK);
        });
        w.CmdNext->click();
        w.CmdNext->click();
        // Boxes raised while the file was being listed, such as the one for number 99, are
        // dropped, so only those of the run are counted.
        prompts.clear();
        w.CmdOK->click();
        SetMsgBoxHandler(old);
        EXPECT_EQ(prompts.count(U("処理を中止しました。")), 1) << k.option;
        // The note about the stop has to be the last box as well, with no success message after
        // it.
        EXPECT_EQ(prompts.value(prompts.size() - 1), U("処理を中止しました。")) << k.option;
        EXPECT_FALSE(prompts.contains(U("完了しました。"))) << k.option;
        EXPECT_TRUE(QFile::exists(k.source)) << k.option;
        // Nothing was written, so every row keeps its tick: one row for the rental file and three
        // for the download.
        EXPECT_EQ(ticks(w), k.option == kPubKindRental ? U("1") : U("111")) << k.option;
    }
}

TEST_F(PubImportWizardTest, OpensByNameAsTheMenuOpensIt) {
    // The wizard is opened by its name, so it must be registered first, and so must the selector
    // that it opens in turn.
    RegisterKAN_WizPub2027();
    RegisterFrmKenShiSelect();
    EXPECT_TRUE(HasFormFactory(QStringLiteral("FrmKenShiSelect")));
    bool shown = false;
    whenShown<KAN_WizPub2027>([&](KAN_WizPub2027 *w) {
        // The state is read into shown, so the test fails both when the handler does not run and
        // when the wizard comes up on another step or without the attribute kind.
        shown = w->currentStep() == 0 && !w->SSOption1[kPubKindAttribute]->isHidden();
        w->CmdCancel->click();
    });
    EXPECT_TRUE(DispFormByName(QStringLiteral("KAN_WizPub2027")));
    EXPECT_TRUE(shown);
    EXPECT_EQ(ini("SSOption4-0"), U("0")); // closing kept the options
}

// Shows all four steps with a file in the location box, then the municipality selector over the
// same list, and reports each layout problem with its step.
TEST_F(PubImportWizardTest, EveryStepAndTheSelectorFit) {
    const QString source = download("dl/13101KOTEI_2026.ptf");
    KAN_WizPub2027 w;
    openAt(w, kPubKindDownload, false, source);
    MsgBoxResponder box;
    // The reply waits for the box about number 99, which comes up when a step lists the file.
    box.answer(vbOK, U("登録されていない評価員番号があります。"));
    for (int step = 0; step < 4; ++step) {
        w.ShowWizardStep(step);
        for (const LayoutIssue &issue : CheckLayout(&w, LayoutRules::All))
            ADD_FAILURE() << "step " << step + 1 << ": " << issue.describe().toStdString();
    }
    QStringList codes{U("13101"), U("13102")};
    FrmKenShiSelect d(&w);
    // The selector gets the wizard's own list and the two municipality codes that its cases have.
    d.Open(w.list(), QString(), codes);
    d.show();
    for (const LayoutIssue &issue : CheckLayout(&d, LayoutRules::All))
        ADD_FAILURE() << issue.describe().toStdString();
}

} // namespace wizpub2027
} // namespace doza::test
