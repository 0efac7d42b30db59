/*
 * Drives the public-format export wizard KAN_WizPub01 through its five steps and checks what it
 * lists, asks and writes. The fixture puts three rental cases into the case database, and its
 * helpers bring a wizard to the list step or to the start step. From there a run turns the ticked
 * rows into a file in the work folder DATA/0001 and copies that file to the destination folder.
 * Message boxes take their replies from a queue that has to be filled before the click that raises
 * them. The closing test needs no wizard and sorts a plain grid by the named display orders.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <gtest/gtest.h>
#include <tuple>

#include "backup/browser/ui/KAN_EXP.h"
#include "cases/datalist/BatchFixture.h"
#include "cases/search/FindText.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "platform/archive/ZipArchive.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "publicfmt/CaseListOrders.h"
#include "publicfmt/ui/KAN_WizPub01.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "settings/ui/AppraiserPick.h"
#include "storage/MasterDbs.h"
#include "support/FileSizeLimit.h"
#include "support/LayoutCheck.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace {

// One word serves three purposes here: the kind handed to store, the name expected from
// CaseKindName, and the key under 事例表示順 in the ini file.
const QString kS05 = QStringLiteral("賃貸");

// Shared ground for the wizard tests: three rental cases in the database, a folder "dest" to copy
// into, and helpers that play the first steps as a user would.
class PubWizPub01Test : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        // Stored as C3, A1, B2, so a list reading A1, B2, C3 proves that it was sorted and does
        // not just follow the order of insertion. 山田 stands on two cases and 佐藤 on one, which lets
        // a choice by appraiser split the rows.
        for (const auto &[key, appraiser] : std::vector<std::pair<CaseKey, QString>>{
                 {{U("C"), 3}, U("山田")}, {{U("A"), 1}, U("佐藤")}, {{U("B"), 2}, U("山田")}}) {
            // The case has to exist before the UPDATE, which would otherwise match no row and
            // leave the appraiser unset without any error.
            store(kS05, key);
            WithOpenDatabase(JireiDB_Path(U("S05.MDB")), [&](Database &db) {
                db.Execute(U("UPDATE 賃貸事例１ SET 評価員 = ? WHERE 管理１ = ? AND 管理２ = ?"),
                           {appraiser, key.kanri1, key.kanri2});
            });
        }
        // The wizard refuses a destination folder that does not exist, so it is made here for the
        // tests that go past that check.
        QDir().mkpath(path("dest"));
    }
    QString work() const { return path("DATA/0001"); }
    // Gives one string per list row: columns 2 and 3 joined, followed by an asterisk when the row
    // is ticked. A ticked row holding A and 1 reads "A1*", and a list without rows gives an empty
    // QStringList.
    static QStringList keys(KAN_WizPub01 &w) {
        QStringList out;
        // Grid rows count from 1 and MaxRows is the last one, hence the inclusive comparison.
        for (int r = 1; r <= w.list().MaxRows(); ++r)
            out << w.list().GetText(2, r) + w.list().GetText(3, r) +
                       (IsListRowTicked(w.list(), r) ? U("*") : QString());
        return out;
    }
    // On the start step with the rows ticked, the destination "dest" and the copies box.
    void ready(KAN_WizPub01 &w, const std::vector<int> &ticked, const char *copies) {
        // Returns void because the ASSERT macros can be used only in such functions. A failed
        // ASSERT leaves the helper alone, and the calling test carries on after it.
        toList(w);
        for (int row : ticked)
            w.ListTickClick(row, Qt::NoModifier);
        // Both boxes are filled while the list step still shows. The first click on CmdNext then
        // passes the tick check and the second the destination check, which leads from step 1 to
        // step 3.
        w.ImTxtDrive->setText(path("dest"));
        w.ImNumber1[1]->setText(U(copies));
        w.CmdNext->click();
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 3);
    }
    // Opened on the rental cases, shown, on the list step.
    void toList(KAN_WizPub01 &w) {
        // Open takes the index of the option button, not the kind code: 4 selects SSOption1[4],
        // for which CaseKindCode gives 5.
        w.Open(4);
        w.show();
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 1);
    }
};

// Walks forward with CmdNext and checks that each refusal leaves currentStep as it was: no kind at
// 0, no tick at 1, an unusable destination at 2.
TEST_F(PubWizPub01Test, StepsAndTheirChecks) {
    KAN_WizPub01 w;
    MsgBoxResponder r;
    // Opened on a kind it does not offer: no kind is chosen.
    w.Open(2);
    w.show();
    EXPECT_EQ(w.SSOption1[0]->text(), U("取引事例（宅地）"));
    EXPECT_TRUE(w.SSOption1[0]->isEnabled());
    EXPECT_FALSE(w.SSOption1[0]->isChecked());
    EXPECT_FALSE(w.SSOption1[4]->isChecked());
    EXPECT_EQ(w.Label4[0]->text(), U("<KOTEI_ZOKUSEI_2026.ptf>"));
    EXPECT_EQ(w.Label4[1]->text(), U("<PCF.txt>"));
    // The title counts the steps from 1 while currentStep counts from 0, so step 0 reads "Step
    // 1/5" and step 3 further down reads "Step 4/5".
    EXPECT_EQ(w.windowTitle(), U("公的評価フォマット作成ウィザード　 Step 1/5"));
    EXPECT_FALSE(w.CmdBack->isEnabled());
    // The box comes up and is answered inside click(), so the reply must already be waiting when
    // the button is pressed.
    r.answer(vbOK, U("事例の種類が選択されていません。"));
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 0);

    // Kind code, name and database path follow the option at once, without the step being left.
    w.SSOption1[0]->click();
    EXPECT_EQ(w.CaseKindCode(), 1);
    EXPECT_EQ(w.CaseDbPath(), JireiDB_Path(U("T01.MDB")));
    w.SSOption1[4]->click();
    EXPECT_EQ(w.CaseKindCode(), 5);
    EXPECT_EQ(w.CaseKindName(), kS05);
    EXPECT_EQ(w.CaseDbPath(), JireiDB_Path(U("S05.MDB")));
    EXPECT_FALSE(w.SSCheck5->isVisible());
    // These are the 19 orders that PubCaseListOrders gives for the rental kind; the transaction
    // kind has 23.
    EXPECT_EQ(w.Combo1->count(), 19);
    EXPECT_EQ(w.Combo1->currentText(), U("管理番号順"));
    EXPECT_EQ(w.list().MaxCols(), 34);
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 1);
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));
    EXPECT_EQ(w.list().GetText(6, 1), U("佐藤"));

    r.answer(vbOK, U("事例が選択されていません。"));
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 1);
    // Rows count from 1, so this ticks B2. A single tick is enough to let the step pass.
    w.ListTickClick(2, Qt::NoModifier);
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 2);

    // A plain file exists at this path but cannot take a copy. It must be refused with the same
    // message as a missing folder, so the check has to ask for a directory and not for mere
    // existence.
    writeFile("afile", "x");
    const std::pair<QString, const char *> destinations[] = {
        {QString(), "作成先の場所が指定されていません。"},
        {path("none"), "作成先の場所が存在しません。"},
        {path("afile"), "作成先の場所が存在しません。"},
    };
    // One wizard serves for all three destinations, because a refusal keeps it on step 2 and the
    // next text can be tried there.
    for (const auto &[dest, message] : destinations) {
        w.ImTxtDrive->setText(dest);
        r.answer(vbOK, U(message));
        w.CmdNext->click();
        EXPECT_EQ(w.currentStep(), 2) << message;
    }
    w.ImTxtDrive->setText(path("dest"));
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 3);
    EXPECT_EQ(w.windowTitle(), U("公的評価フォマット作成ウィザード　 Step 4/5"));
    EXPECT_TRUE(w.CmdNext->isEnabled()); // on to the check
    EXPECT_FALSE(w.sspTools->isVisible());

    // 開始 without a tick shows the list step again, refilled, and writes nothing.
    w.CSCmdBtn1_Click(1);
    r.answer(vbOK, U("事例が選択されていません。"));
    // Button 1 has just cleared the ticks behind the start step. The list step's own check would
    // not have let that state through, so the start has to test it once more.
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 1);
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));
    EXPECT_FALSE(QFile::exists(path("dest/PCF.TXT")));
    EXPECT_TRUE(r.allAnswered());

    // Called on its own the run keeps its own test.
    r.answer(vbOK, U("作成したい事例にチェックして下さい！"));
    // With no row ticked, CreatePublicFiles asks with a text different from that of the step check
    // and returns false.
    EXPECT_FALSE(w.CreatePublicFiles());
    EXPECT_TRUE(r.allAnswered());
    w.close();
}

// The argument of CSCmdBtn1_Click picks the action: 0 ticks every row, 1 clears them, 2 lists the
// cases again, 5 ticks by appraiser and 9 inverts the ticks.
TEST_F(PubWizPub01Test, TicksByButtonsShiftClickAndAppraiser) {
    KAN_WizPub01 w;
    MsgBoxResponder r;
    toList(w);
    w.CSCmdBtn1_Click(0);
    EXPECT_EQ(keys(w), (QStringList{U("A1*"), U("B2*"), U("C3*")}));
    w.CSCmdBtn1_Click(1);
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));
    w.ListTickClick(2, Qt::NoModifier);
    // Only row 2 is ticked before the inversion, so rows 1 and 3 are the ones ticked after it.
    w.CSCmdBtn1_Click(9);
    EXPECT_EQ(keys(w), (QStringList{U("A1*"), U("B2"), U("C3*")}));

    // Row 1 current, Shift-click on row 3: rows 1 to 3 ticked, ticked ones stay.
    w.CSCmdBtn1_Click(1);
    w.ListTickClick(1, Qt::NoModifier);
    // The row change goes before the Shift click, because the click names only its own row and the
    // start of the range has to come from the move from row 1 to row 3.
    w.ListRowChanged(1, 3);
    w.ListTickClick(3, Qt::ShiftModifier);
    EXPECT_EQ(keys(w), (QStringList{U("A1*"), U("B2*"), U("C3*")}));
    // Row 3 current, Shift-click on row 1: only row 1 toggles.
    w.ListRowChanged(3, 1);
    w.ListTickClick(1, Qt::ShiftModifier);
    // Row 1 was ticked and loses its tick, while 2 and 3 keep theirs: a Shift click above the
    // current row is handled as a plain click.
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2*"), U("C3*")}));

    // "評価員On": the rows of the appraiser named beside the button, the others unticked.
    w.ImText1_0->setText(U("山田") + QString(16, u' '));
    // The name carries 16 trailing spaces, as the pick list leaves it in the box, and still has to
    // match the unpadded 山田 stored for B2 and C3.
    w.CSCmdBtn1_Click(5);
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2*"), U("C3*")}));
    // An empty name matches none of the three rows, so the button takes away the ticks of the step
    // before.
    w.ImText1_0->setText(QString());
    w.CSCmdBtn1_Click(5);
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));

    // A choice of display order sorts at once; the ticks move with their rows.
    w.Combo1->setCurrentText(U("管理番号降順"));
    // setCurrentText does not emit activated, which Qt keeps for a choice made by the user, so the
    // signal is sent by hand to start the sort.
    Q_EMIT w.Combo1->activated(w.Combo1->currentIndex());
    EXPECT_EQ(keys(w), (QStringList{U("C3"), U("B2"), U("A1")}));
    // In descending order row 1 is C3. After the sort back to ascending order its tick has to turn
    // up on row 3, not stay on row 1.
    w.ListTickClick(1, Qt::NoModifier);
    w.Combo1->setCurrentText(U("管理番号順"));
    Q_EMIT w.Combo1->activated(w.Combo1->currentIndex());
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3*")}));

    // 再表示 lists the cases again, unticked.
    w.CSCmdBtn1_Click(0);
    w.CSCmdBtn1_Click(2);
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));
    w.close();
}

TEST_F(PubWizPub01Test, ConfirmedExtractionReleasesTheFindText) {
    KAN_WizPub01 w;
    MsgBoxResponder r;
    toList(w);
    // The list is emptied first so that three rows afterwards can only come from the extraction.
    w.list().SetMaxRows(0);
    SetJireiFindKanriText(U("A"));
    // The handler is set before the click because the search form is opened, used and closed while
    // cmdSelect_Click is still running.
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->DoToolCommand(U("ID_全呼出")); });
    w.cmdSelect_Click();
    EXPECT_TRUE(JireiFindKanriText().isEmpty());
    EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));

    // Closed without a command: the text stays, the list too.
    SetJireiFindKanriText(U("A"));
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) { s->DoToolCommand(U("ID_戻る")); });
    w.cmdSelect_Click();
    EXPECT_EQ(JireiFindKanriText(), U("A"));
    EXPECT_EQ(w.list().MaxRows(), 3);
    // The find text is kept outside the wizard, so it is released here and does not reach whatever
    // searches next.
    ReleaseJireiFind();
    w.close();
}

// A first wizard starts without saved keys, changes its options and closes; the ini file is then
// read directly. After other values have been written there, a second wizard has to show those.
TEST_F(PubWizPub01Test, OptionsAreReadOnOpeningAndKeptOnClosing) {
    {
        // No keys at all: the designed state.
        KAN_WizPub01 w;
        MsgBoxResponder r;
        w.Open(4);
        w.show();
        EXPECT_EQ(w.ImTxtDrive->text(), QString());
        EXPECT_EQ(w.Combo1->currentText(), U("管理番号順"));
        EXPECT_FALSE(w.SSCheck5->isChecked());
        // The three trailing spaces must be gone from what DriveTxt_Read returns after closing.
        w.ImTxtDrive->setText(path("dest") + U("   "));
        w.Combo1->setCurrentText(U("延床面積の昇順"));
        w.SSCheck5->setChecked(true);
        w.close();
    }
    EXPECT_EQ(DriveTxt_Read(), path("dest"));
    // The display order and the column count are kept per kind, with 賃貸 as the key or as part of
    // the section name, whereas SSCheck5 has one value for the whole wizard.
    EXPECT_EQ(ReadIni(U("事例表示順"), kS05), U("延床面積の昇順"));
    EXPECT_EQ(ReadIni(U("KAN_WizPub01"), U("SSCheck5")), U("1"));
    EXPECT_EQ(ReadIni(U("KAN_WizPub01賃貸"), U("vaSpread1_MaxCols")), U("34"));

    // A bare drive gets its separator; the saved order and check come back.
    DriveTxt_Write(U("E:"));
    // Written before the second wizard opens, since the options are taken over during Open.
    WriteIni(U("事例表示順"), kS05, QString(), U("契約面積の降順"));
    WriteIni(U("KAN_WizPub01"), U("SSCheck5"), QString(), U("0"));
    KAN_WizPub01 w;
    MsgBoxResponder r;
    w.Open(4);
    w.show();
    EXPECT_EQ(w.ImTxtDrive->text(), U("E:\\"));
    EXPECT_EQ(w.Combo1->currentText(), U("契約面積の降順"));
    EXPECT_FALSE(w.SSCheck5->isChecked());
    w.close();
}

// Leaves the wizard by the command ID_戻る instead of close(), which has to bring the same clean-up.
TEST_F(PubWizPub01Test, ClosingCleansTheWorkFolderAndStaging) {
    writeFile("DATA/0001/PCF.TXT", "old");
    writeFile("DATA/0001/list.csv", "old");
    writeFile("TMP/staged.ptf", "old");
    {
        KAN_WizPub01 w;
        MsgBoxResponder r;
        w.Open(4);
        w.show();
        w.DoToolCommand(U("ID_戻る"));
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_FALSE(QFile::exists(path("DATA/0001/PCF.TXT")));
    EXPECT_FALSE(QFile::exists(path("DATA/0001/list.csv")));
    EXPECT_FALSE(QFile::exists(path("TMP/staged.ptf")));
    // The case database lies in the work folder next to the removed files, so the clean-up has to
    // choose its files and may not simply empty the folder.
    EXPECT_TRUE(QFile::exists(JireiDB_Path(U("S05.MDB"))));
}

TEST_F(PubWizPub01Test, RunWritesTheTickedCasesAndCopiesOnceForOutOfRangeCopies) {
    // QLineEdit::setText is not held back by the validator, so these texts do reach the run. It
    // has to treat each of them as one copy, neither skipping the copy nor going on to disc
    // prompts.
    for (const char *copies : {"0", "150", "99.5", "1e10"}) {
        SCOPED_TRACE(copies);
        // The pass before has left its copy here. Without the removal, the content checks below
        // could succeed on that older file.
        QFile::remove(path("dest/PCF.TXT"));
        // A file of an earlier run is not what gets copied.
        writeFile("DATA/0001/PCF.TXT", "stale\r\n");
        KAN_WizPub01 w;
        MsgBoxResponder r;
        ready(w, {1, 3}, copies);
        // One copy question, no disc prompt, no end message.
        r.answer(vbOK, path("dest") + U("に賃貸事例を複写しても良いですか？"))
            .answer(vbOK, U("賃貸事例のファイル[PCF.TXT]を複写しました！"));
        // The cursor is put on column 2, row 3, so that finding it on cell 1, 1 after the run
        // shows that it was moved back.
        w.list().SetActiveCell(2, 3);
        w.CmdOK->click();
        EXPECT_TRUE(r.allAnswered());
        // The list is back on its first cell.
        EXPECT_EQ(w.list().ActiveCol(), 1);
        EXPECT_EQ(w.list().ActiveRow(), 1);
        // sspTools comes up after a run that has copied its file; the failed and the stopped runs
        // further down check that it stays hidden.
        EXPECT_TRUE(w.sspTools->isVisible());
        EXPECT_TRUE(w.CmdOK->isVisible());
        EXPECT_FALSE(w.cmdBreak->isVisible());
        EXPECT_TRUE(w.PanCtl->isEnabled());
        // The rows that were written lose their ticks, so A1 and C3 are bare and B2 is unchanged.
        EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));
        const QByteArray copied = readFile("dest/PCF.TXT");
        EXPECT_EQ(copied, readFile("DATA/0001/PCF.TXT"));
        // One line for each ticked case, A1 and C3. Had the run added to the earlier file, its
        // "stale" line would make three.
        EXPECT_EQ(copied.count("\r\n"), 2);
        EXPECT_TRUE(copied.startsWith("\"A\",1,")) << copied.left(40).toStdString();
        EXPECT_FALSE(copied.contains("stale"));
        w.close();
    }
}

TEST_F(PubWizPub01Test, TheCopiesBoxTakesWholeNumbersOnly) {
    KAN_WizPub01 w;
    const QValidator *v = w.ImNumber1[1]->validator();
    ASSERT_NE(v, nullptr);
    // Invalid, unlike Intermediate, means that a line edit refuses the keystroke itself, so such a
    // text cannot be typed.
    for (const auto &[text, state] : std::vector<std::pair<const char *, QValidator::State>>{
             {"12", QValidator::Acceptable}, {"1e10", QValidator::Invalid}, {"2.5", QValidator::Invalid}}) {
        // validate takes the text and the position by non-const reference, so both must be
        // variables.
        QString t = U(text);
        int pos = 0;
        EXPECT_EQ(v->validate(t, pos), state) << text;
    }
}

TEST_F(PubWizPub01Test, AFailedWriterIsNotCopied) {
    KAN_WizPub01 w;
    MsgBoxResponder r;
    ready(w, {1, 3}, "1");
    // The rental database of the work folder loses a table the writer reads.
    WithOpenDatabase(JireiDB_Path(U("S05.MDB")), [](Database &db) { db.Execute(U("DROP TABLE 賃貸事例３")); });
    // No text is expected here, because the message comes from the failed database read. The
    // checks below only require that it is the sole box and does not speak of 複写.
    r.answer(vbOK);
    w.CmdOK->click();
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(r.calls().size(), 1u);
    EXPECT_FALSE(r.calls()[0].prompt.contains(U("複写")));
    EXPECT_TRUE(w.ImText2_1->text().isEmpty());
    EXPECT_FALSE(w.sspTools->isVisible());
    EXPECT_FALSE(QFile::exists(path("DATA/0001/PCF.TXT")));
    EXPECT_FALSE(QFile::exists(path("dest/PCF.TXT")));
    w.close();
}

TEST_F(PubWizPub01Test, WithoutItsCaseDatabaseTheRunSaysWhatItDidNotMake) {
    // The fixture stores rental cases only, so the transaction list needs a case of its own to
    // tick.
    store(U("取引宅地"), {U("A"), 1});
    for (const auto &[option, db, made] : std::vector<std::tuple<int, const char *, const char *>>{
             {0, "T01.MDB", "KOTEI_ZOKUSEI_2026.ptf"}, {4, "S05.MDB", "PCF.TXT"}}) {
        SCOPED_TRACE(db);
        KAN_WizPub01 w;
        MsgBoxResponder r;
        w.Open(option);
        w.show();
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 1);
        w.ListTickClick(1, Qt::NoModifier);
        w.ImTxtDrive->setText(path("dest"));
        w.CmdNext->click();
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 3);
        const QString dbPath = JireiDB_Path(U(db));
        // The database is removed only now, after the list was filled from it and the step checks
        // were passed, so the loss is met by the run itself. For option 0 the message then names
        // SI_T01.MDB and KOTEI_ZOKUSEI_2026.ptf.
        ASSERT_TRUE(QFile::remove(dbPath));
        // No copy question follows: nothing of this run is there to copy.
        r.answer(vbOK, U("SI_") + U(db) + U("」がないため、「") + U(made) + U("」を作成しませんでした。"));
        w.CmdOK->click();
        EXPECT_TRUE(r.allAnswered());
        // The status line keeps the result after the box is gone, so a user can still see that
        // nothing was made.
        EXPECT_EQ(w.ImText2_1->text(), U("作成しませんでした。"));
        EXPECT_FALSE(QFile::exists(path("dest/") + U(made)));
        w.close();
    }
}

TEST_F(PubWizPub01Test, CaseDatabasesKeptOutsideTheWorkFolderMakeNothingAndSaySo) {
    // A file of an earlier run is not copied as this run's.
    writeFile("DATA/0001/PCF.TXT", "stale\r\n");
    KAN_WizPub01 w;
    MsgBoxResponder r;
    ready(w, {1}, "1");
    // Switched after ready, because the list still has to be filled from the work folder before
    // the run looks elsewhere.
    folders().giJireiStoreMode = 1;
    r.answer(vbOK, U("SI_S05.MDB」がないため、「PCF.TXT」を作成しませんでした。"));
    w.CmdOK->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(w.ImText2_1->text(), U("作成しませんでした。"));
    EXPECT_FALSE(QFile::exists(path("dest/PCF.TXT")));
    // The mode belongs to shared state and not to the wizard, so it is set to 3 before the wizard
    // closes.
    folders().giJireiStoreMode = 3;
    w.close();
}

TEST_F(PubWizPub01Test, AWriterThatFailsPartWayGivesTheRowsTheirTicksBack) {
    KAN_WizPub01 w;
    MsgBoxResponder r;
    ready(w, {1, 2, 3}, "1");
    // Taken before the run as A1*, B2*, C3*, to be compared with the list after the failure.
    const QStringList before = keys(w);
    // The first row's case is gone (handled without a line); the next line finds no room.
    WithOpenDatabase(JireiDB_Path(U("S05.MDB")), [&](Database &db) {
        db.Execute(U("DELETE FROM 賃貸事例１ WHERE 管理１ = ? AND 管理２ = ?"),
                   {w.list().GetText(2, 1), Val(w.list().GetText(3, 1))});
    });
    r.answer(vbOK, U("「PCF.TXT」に書き込めませんでした。"));
    {
        // The limit holds only inside this block, so the checks after it run without one. 100 is
        // too little for the line of B2, the first one to be written.
        const FileSizeLimit limit(100);
        w.CmdOK->click();
    }
    EXPECT_TRUE(r.allAnswered());
    // Row 1 had already been dealt with when row 2 failed. Since the unfinished file is deleted
    // too, all three rows must be ticked again for a new try.
    EXPECT_EQ(keys(w), before);
    EXPECT_FALSE(QFile::exists(path("DATA/0001/PCF.TXT")));
    EXPECT_FALSE(QFile::exists(path("dest/PCF.TXT")));
    w.close();
}

TEST_F(PubWizPub01Test, StopDuringTheWriterAndAtTheDiscPrompt) {
    {
        // 中止 answered No: the writer goes on and the file is copied.
        KAN_WizPub01 w;
        MsgBoxResponder r;
        ready(w, {1, 2}, "1");
        // A timer of 0 fires as soon as the run lets events through, so the stop arrives while the
        // writer is at work. A direct click here would come before the run has started.
        QTimer::singleShot(0, w.cmdBreak, &QPushButton::click);
        r.answer(vbNo, U("処理を中止します。よろしいですか？"))
            .answer(vbOK, U("に賃貸事例を複写しても良いですか？"))
            .answer(vbOK, U("を複写しました！"));
        w.CmdOK->click();
        EXPECT_TRUE(r.allAnswered());
        // Both ticked cases are in the file, so the question in between has cost no line.
        EXPECT_EQ(readFile("dest/PCF.TXT").count("\r\n"), 2);
        EXPECT_TRUE(w.sspTools->isVisible());
        w.close();
    }
    QFile::remove(path("dest/PCF.TXT"));
    {
        // Answered Yes: the rows not reached stay ticked, nothing is copied, the folder tools stay hidden.
        KAN_WizPub01 w;
        MsgBoxResponder r;
        ready(w, {1, 2}, "1");
        QTimer::singleShot(0, w.cmdBreak, &QPushButton::click);
        r.answer(vbYes, U("処理を中止します。よろしいですか？")).answer(vbOK, U("処理を中止しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(keys(w), (QStringList{U("A1*"), U("B2*"), U("C3")}));
        EXPECT_FALSE(QFile::exists(path("dest/PCF.TXT")));
        EXPECT_FALSE(w.sspTools->isVisible());
        EXPECT_TRUE(w.CmdOK->isVisible());
        w.close();
    }
    {
        // Cancel at the first disc prompt of two copies stops the run as well.
        KAN_WizPub01 w;
        MsgBoxResponder r;
        // With 2 in the copies box the run asks for the disc of each copy, starting with the
        // first, instead of putting the plain copy question of a single copy.
        ready(w, {1}, "2");
        r.answer(vbCancel, U("1部目のデータを作成します。")).answer(vbOK, U("処理を中止しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_FALSE(w.sspTools->isVisible());
        EXPECT_TRUE(w.ImText2_1->text().isEmpty());
        EXPECT_FALSE(QFile::exists(path("dest/PCF.TXT")));
        w.close();
    }
}

// The transaction cases: the ticked ones go into the archive of the work folder, which is copied; the option
// writes the vacant-land correction of a 底地 whose price it leaves unchanged.
TEST_F(PubWizPub01Test, TransactionCasesArePackedAndCopied) {
    // A and C are of the type 底地 and B is 更地; only A and C are ticked in the first run, and B is
    // left for the stopped run at the end.
    for (const auto &[key, ruikei] : std::vector<std::pair<CaseKey, const char *>>{
             {{U("A"), 1}, "底地"}, {{U("B"), 2}, "更地"}, {{U("C"), 3}, "底地"}}) {
        store(U("取引宅地"), key);
        WithOpenDatabase(JireiDB_Path(U("T01.MDB")), [&](Database &db) {
            db.Execute(U("UPDATE 取引宅地１ SET 類型 = ? WHERE 管理１ = ? AND 管理２ = ?"),
                       {U(ruikei), key.kanri1, key.kanri2});
            // Values 12 and 13 of page 1 are deleted before they are inserted, so each exists once
            // with 50000 whatever store has written there.
            db.Execute(U("DELETE FROM 取引宅地２ WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 IN (12, 13)"),
                       {key.kanri1, key.kanri2});
            for (int n : {12, 13})
                db.Execute(U("INSERT INTO 取引宅地２ VALUES (?, ?, 1, ?, 50000)"), {key.kanri1, key.kanri2, n});
        });
    }
    const QString work = path("DATA/0001");
    // The full name of the text file is not known beforehand, so it is looked up by its first two
    // characters.
    const auto texts = [&] { return QDir(work).entryList({"20*"}, QDir::Files); };
    {
        KAN_WizPub01 w;
        MsgBoxResponder r;
        w.Open(0);
        w.show();
        EXPECT_EQ(w.CaseKindCode(), 1);
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 1);
        EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));
        w.ListTickClick(1, Qt::NoModifier);
        w.ListTickClick(3, Qt::NoModifier);
        w.ImTxtDrive->setText(path("dest"));
        w.CmdNext->click();
        EXPECT_TRUE(w.SSCheck5->isVisible());
        w.SSCheck5->setChecked(true);
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 3);
        r.answer(vbOK, path("dest") + U("に取引事例（宅地）を複写しても良いですか？"))
            .answer(vbOK, U("取引事例（宅地）のファイル[KOTEI_ZOKUSEI_2026.ptf]を複写しました！"));
        QStringList statuses;
        // Connected after the steps are passed, so the collected texts are those of the run alone.
        // textChanged is emitted only when the text really differs from the one before.
        QObject::connect(w.ImText2_1, &QLineEdit::textChanged, [&](const QString &t) { statuses << t; });
        w.CmdOK->click();
        EXPECT_TRUE(r.allAnswered());
        // The status line names the kind before the writer names each case, then the end, then the copy.
        EXPECT_EQ(statuses.mid(0, 5), (QStringList{U("ただいま、取引事例（宅地）作成中・・"),
                                                   U("ただいま、取引事例（宅地）A－1作成中・・"),
                                                   U("ただいま、取引事例（宅地）C－3作成中・・"), U("終了しました。"),
                                                   U("ただいま、取引事例（宅地）複写中・・")}));
        EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2"), U("C3")}));
        // The meter counts the ticked cases, 2, and not the three rows of the list.
        EXPECT_EQ(w.CSMeter1->value(), 2);
        EXPECT_TRUE(w.sspTools->isVisible());
        w.close();
    }
    // Read after the wizard has closed: unlike PCF.TXT, the text and the archive are still in the
    // work folder then.
    ASSERT_EQ(texts().size(), 1);
    const QByteArray text = readFile("DATA/0001/" + texts()[0]);
    const QStringList lines = FromCp932(text).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("\"A\",1,"));
    EXPECT_TRUE(lines[1].startsWith("\"C\",3,"));
    // Field 100, counted from 0 by splitting at commas, still holds the 50000 stored above. The
    // index is right only as long as no earlier field contains a comma.
    EXPECT_EQ(lines[0].split(u',').value(100), "50000");
    const QByteArray archive = readFile("DATA/0001/KOTEI_ZOKUSEI_2026.ptf");
    EXPECT_EQ(readFile("dest/KOTEI_ZOKUSEI_2026.ptf"), archive);
    QByteArray packed;
    // The entry in the archive bears the name of the text file, and its unpacked bytes must equal
    // that file.
    ASSERT_TRUE(ReadZipEntry(path("dest/KOTEI_ZOKUSEI_2026.ptf"), texts()[0], PubFmtArchivePassword(), packed).ok());
    EXPECT_EQ(packed, text);

    // A stop confirmed before the first row: the archive of the work folder holds an empty text and is not copied.
    QFile::remove(path("dest/KOTEI_ZOKUSEI_2026.ptf"));
    {
        KAN_WizPub01 w;
        MsgBoxResponder r;
        w.Open(0);
        w.show();
        w.CmdNext->click();
        w.ListTickClick(2, Qt::NoModifier);
        w.ImTxtDrive->setText(path("dest"));
        w.CmdNext->click();
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 3);
        QTimer::singleShot(0, w.cmdBreak, &QPushButton::click);
        r.answer(vbYes, U("処理を中止します。よろしいですか？")).answer(vbOK, U("処理を中止しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(keys(w), (QStringList{U("A1"), U("B2*"), U("C3")}));
        EXPECT_FALSE(w.sspTools->isVisible());
        w.close();
    }
    EXPECT_FALSE(QFile::exists(path("dest/KOTEI_ZOKUSEI_2026.ptf")));
    // The archive of the first run is still in the work folder when the stopped run starts, so
    // different bytes show that the stopped run has replaced it.
    EXPECT_NE(readFile("DATA/0001/KOTEI_ZOKUSEI_2026.ptf"), archive);
}

TEST_F(PubWizPub01Test, PickListsOfThePrefectureAndAppraiserBoxes) {
    Database db;
    Create_MasterDB(1, 40, path("MASTER/MST_002.MDB"), db);
    InsertRows(path("MASTER/MST_002.MDB"), U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
               {{1.0, 1.0, U("北海道")}, {2.0, 2.0, U("青森県")}, {3.0, 3.0, U("岩手県")}});
    Create_MasterDB(2, 0, path("MASTER/MST_004_03.MDB"), db);
    InsertRows(path("MASTER/MST_004_03.MDB"), U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"),
               {{7.0, U("山田")}, {8.0, U("佐藤")}});
    // Set before the wizard opens, because the prefecture box takes its first value from the
    // settings.
    defaultInfo().gaSetteiPrefCode[0] = 2;
    KAN_WizPub01 w;
    MsgBoxResponder r;
    toList(w);
    EXPECT_EQ(w.ImNumber1[0]->text(), U("2"));
    // A box of 0 preselects the settings' prefecture.
    w.pick->ResetPrefecture();
    EXPECT_EQ(w.ImNumber1[0]->text(), U("0"));
    // Serving tells which box the shared list is filled for: 100 stands for the prefecture and 0
    // for the appraiser.
    EXPECT_EQ(w.pick->Serving(), 100);
    ASSERT_EQ(w.pick->List1->count(), 3);
    EXPECT_TRUE(w.pick->List1->isVisible());
    // List rows count from 0, so prefecture 2 is row 1, and Click(2) below picks 岩手県 with code 3.
    EXPECT_EQ(w.pick->List1->currentRow(), 1);
    w.pick->Click(2);
    EXPECT_EQ(w.ImNumber1[0]->text(), U("3"));
    // The names come from the master of the prefecture now in the box. Code 3 leads to
    // MST_004_03.MDB and its two rows.
    w.pick->Show(AppraiserPick::Appraiser);
    EXPECT_EQ(w.pick->Serving(), 0);
    ASSERT_EQ(w.pick->List1->count(), 2);
    w.pick->Click(1);
    // Two double-byte characters take 4 bytes, and 16 spaces fill the name up to 20.
    EXPECT_EQ(w.ImText1_0->text(), U("佐藤") + QString(16, u' '));
    EXPECT_FALSE(w.pick->List1->isVisible());
    w.close();
}

TEST_F(PubWizPub01Test, EveryStepFitsTheScreen) {
    KAN_WizPub01 w;
    MsgBoxResponder r;
    toList(w);
    w.ListTickClick(1, Qt::NoModifier);
    w.ImTxtDrive->setText(path("dest"));
    for (int step = 1; step <= 4; ++step) {
        // ShowWizardStep goes to the step directly, past the checks of CmdNext. The events are
        // processed next so that the layout has settled before it is measured.
        w.ShowWizardStep(step);
        QApplication::processEvents();
        for (const LayoutIssue &issue : CheckLayout(&w))
            ADD_FAILURE() << "step " << step + 1 << ": " << issue.describe().toStdString();
    }
    w.close();
}

// What a user reads off every step: each figure of the list whole (a time rate of 100.0 is not "00.0"), every
// box's value and caption.
TEST_F(PubWizPub01Test, EveryStepShowsItsValuesWhole) {
    store(kS05, {U("D"), 4}, [](CardBuffer &c) { c.setNumber(U("ImN_S05_3"), 2, 100); });
    KAN_WizPub01 w;
    MsgBoxResponder r;
    toList(w);
    // D4 sorts after the three cases of the fixture, so it is the last row.
    const int row = w.list().MaxRows();
    ASSERT_EQ(w.list().GetText(2, row) + w.list().GetText(3, row), U("D4"));
    EXPECT_EQ(w.list().DisplayText(14, row), U("100.0")); // 事情補正
    EXPECT_EQ(w.list().DisplayText(16, row), U("100.0")); // 時点修正率
    w.ListTickClick(1, Qt::NoModifier);
    w.ImTxtDrive->setText(path("dest"));
    // Begins with step 0 and applies all layout rules, where the test before starts at step 1 with
    // the default ones.
    for (int step = 0; step <= 4; ++step) {
        w.ShowWizardStep(step);
        QApplication::processEvents();
        for (const LayoutIssue &issue : CheckLayout(&w, LayoutRules::All))
            ADD_FAILURE() << "step " << step + 1 << ": " << issue.describe().toStdString();
    }
    w.close();
}

TEST_F(PubWizPub01Test, FolderViewerOpensOnTheDestination) {
    // The viewer has to be registered under its name before a button can open it.
    RegisterKAN_EXP();
    KAN_WizPub01 w;
    MsgBoxResponder r;
    w.Open(4);
    w.show();
    w.ImTxtDrive->setText(path("dest"));
    for (QPushButton *button : {w.cmdExp_0, w.CSCmdBtn2_5}) {
        QString shown;
        whenShown<KAN_EXP>([&](KAN_EXP *viewer) {
            // The path is copied out inside the handler, since the viewer is closed on the next
            // line and cannot be asked afterwards.
            shown = viewer->ImTxtDrive->text();
            viewer->close();
        });
        button->click();
        // Canonical paths are compared so that separators, a trailing slash or a symbolic link
        // make no difference.
        EXPECT_EQ(QDir(shown).canonicalPath(), QDir(path("dest")).canonicalPath())
            << button->objectName().toStdString();
        EXPECT_EQ(FindLoadedForm(U("KAN_EXP")), nullptr);
    }
    w.close();
}

TEST_F(PubWizPub01Test, OpensByNameWithTheMenusArgument) {
    RegisterKAN_WizPub01();
    MsgBoxResponder r;
    // Set inside the handler: without it the test would also pass if the form had never come up.
    bool shown = false;
    whenShown<KAN_WizPub01>([&](KAN_WizPub01 *w) {
        shown = true;
        EXPECT_EQ(w->currentStep(), 0);
        EXPECT_EQ(w->CaseKindCode(), 1); // the menu's 0: the transaction cases
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        w->DoToolCommand(U("ID_戻る"));
    });
    EXPECT_TRUE(DispFormByName(U("KAN_WizPub01"), {0}));
    EXPECT_TRUE(shown);
}

// Works on the order names and on a grid in memory, so it needs neither the fixture nor a
// database.
TEST(PubCaseListOrdersTest, OrdersOfEachKindAndTheirKeys) {
    const QStringList t01 = PubCaseListOrders(U("取引宅地"));
    const QStringList s05 = PubCaseListOrders(U("賃貸"));
    ASSERT_EQ(t01.size(), 23);
    ASSERT_EQ(s05.size(), 19);
    // The two kinds share their first six orders and differ after them.
    EXPECT_EQ(t01.mid(0, 6), s05.mid(0, 6));
    EXPECT_EQ(t01.mid(6, 5), (QStringList{U("調査年月日の昇順"), U("調査年月日の降順"), U("取引時点の昇順"),
                                          U("取引時点の降順"), U("所在及び地番順")}));
    EXPECT_EQ(t01.last(), U("事情補正の降順"));
    EXPECT_EQ(s05.mid(14), (QStringList{U("所在及び地番順"), U("延床面積の昇順"), U("延床面積の降順"),
                                        U("契約面積の昇順"), U("契約面積の降順")}));
    EXPECT_FALSE(t01.contains(U("契約面積の降順")));
    EXPECT_TRUE(PubCaseListOrders(U("直接法")).isEmpty());

    // Rows of a 45-column transaction list: key (col 2), 番号 (3), case number part (5), municipality (7),
    // location (8), 取引時点 (13), sort key (42), appraiser code (45).
    struct Row {
        const char *key;
        int no, caseNo, city;
        const char *place, *date, *sortKey;
        int appraiser;
    };
    // The rows stand as K3, K1, K2 with only K3 ticked, so each sort has to move something and the
    // asterisk shows whether the tick went along.
    const Row rows[] = {
        {"K3", 3, 7, 2, "b", "2024/05/01", "K3", 1},
        {"K1", 1, 9, 1, "c", "2023/01/01", "K1", 2},
        {"K2", 2, 7, 1, "a", "2024/05/01", "K2", 1},
    };
    GridModel g;
    g.SetMaxCols(45);
    g.SetMaxRows(3);
    for (int r = 1; r <= 3; ++r) {
        const Row &x = rows[r - 1];
        g.SetText(1, r, r == 1 ? U("1") : U("0"));
        g.SetText(2, r, U(x.key));
        g.SetText(3, r, QString::number(x.no));
        g.SetText(5, r, QString::number(x.caseNo));
        g.SetText(7, r, QString::number(x.city));
        g.SetText(8, r, U(x.place));
        g.SetText(13, r, U(x.date));
        g.SetText(42, r, U(x.sortKey));
        g.SetText(45, r, QString::number(x.appraiser));
    }
    auto order = [&] {
        QStringList out;
        for (int r = 1; r <= 3; ++r)
            out << g.GetText(2, r) + (g.GetText(1, r) == u"1" ? U("*") : QString());
        return out.join(u',');
    };
    // Equal values are settled by the key. Appraiser 1 belongs to K2 and K3 and appraiser 2 to K1,
    // which gives K2,K3*,K1. By location the municipality counts first: K2 (1, a), K1 (1, c), then
    // K3 (2, b), although b lies between a and c. An empty name sorts by the key.
    const std::pair<const char *, const char *> cases[] = {
        {"管理番号順", "K1,K2,K3*"},     {"管理番号降順", "K3*,K2,K1"},         {"", "K1,K2,K3*"},
        {"評価員番号順", "K2,K3*,K1"},   {"事例番号の番号のみ順", "K2,K3*,K1"}, {"所在及び地番順", "K2,K1,K3*"},
        {"取引時点の昇順", "K1,K2,K3*"}, {"取引時点の降順", "K2,K3*,K1"},
    };
    for (const auto &[name, expected] : cases) {
        // The grid is not filled anew between the cases, so each sort starts from the order the
        // one before has left and must not depend on it.
        PubSortCaseList(g, U("取引宅地"), U(name));
        EXPECT_EQ(order(), U(expected)) << name;
    }
}

} // namespace
} // namespace doza::test
