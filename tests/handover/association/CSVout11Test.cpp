/*
 * Drives the association-format wizard through its own widgets and compares the grid, the message
 * boxes and the files it writes with expected values. A test first lays down lots, register rows
 * and settings, then opens a wizard, marks rows in the grid and presses CmdOK. The run happens
 * inside that click, so the message box answers, and any timer that must fire during it, are
 * queued beforehand. The files are checked in the work folder, in the destination, or in both.
 * Steps count from 0 in code, while the window title counts from 1.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "backup/browser/ui/KAN_EXP.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/association/AssocFixture.h"
#include "handover/association/AssocLotList.h"
#include "handover/association/ui/CSVout11.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "settings/ui/AppraiserPick.h"
#include "storage/MasterDbs.h"
#include "support/LayoutCheck.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace csvout11_test {

using namespace assoc_grid;

// Holds the lot data and the wizard helpers shared by the tests. The expected strings in the tests
// follow the row order that standardLots() gives, so a change to its positions, codes or names
// must be carried into them.
class CSVout11Test : public AssocFixture {
protected:
    // Three parents out of order by 位置 and a child: 宅 12 － 3 (appraiser 12, entered), 5 (appraiser 7,
    // 略称 "五"), 宅 1 (appraiser 12, no register row).
    void standardLots() {
        // The only row with the entered flag, an area and an appraiser name, so those columns are
        // expected to be filled for this lot alone. 123.456 has three decimals to make the
        // rounding to 123.46 visible.
        QVariantMap first = reg(12);
        first.insert(U("入力済"), 1);
        first.insert(U("地積"), 123.456);
        first.insert(U("予備文字"), U("住宅"));
        first.insert(U("担当鑑定士"), U("山田"));
        // The second argument is the position: this lot has 2, the next 1 and the last 3, so the
        // grid rows are 5, 宅 12 － 3, 宅 1. The child added at the end takes no row.
        addLot(lot(U("宅"), 12, 3), 2, first);
        addLot(lot(QString(), 0, 5), 1, reg(7, U("五")));
        addLot(lot(U("宅"), 1, 0), 3);
        addChild(lot(U("宅"), 12, 4), lot(U("宅"), 12, 3), 1);
    }
    // Joins one column's cells from row 1 down with "|", so an empty cell still shows: "7|7|"
    // means 7, 7 and an empty third row.
    static QString column(CSVout11 &w, int col) {
        QStringList cells;
        for (int r = 1; r <= w.lots().MaxRows(); ++r)
            cells << w.lots().GetText(col, r);
        return cells.join(U("|"));
    }
    // Gives one digit per grid row, so "010" means that only row 2 is marked. Any cell text other
    // than exactly "1" counts as unmarked.
    static QString marks(CSVout11 &w) {
        QString t;
        for (int r = 1; r <= w.lots().MaxRows(); ++r)
            t += w.lots().GetText(Mark, r) == U("1") ? u'1' : u'0';
        return t;
    }
    void SetUp() override {
        AssocFixture::SetUp();
        // The master folder has to exist before a test creates its MST files there.
        folders().gszCaseMasterPath = path(U("MASTER"));
        QDir().mkpath(folders().gszCaseMasterPath);
    }
    void open(CSVout11 &w) {
        w.ShowWizardStep(0);
        w.show();
        QApplication::processEvents();
    }
    // Opened, the destination set, on step 4.
    void ready(CSVout11 &w, const QString &copies = U("1")) {
        // The window is opened before the box is filled, because opening may put a kept
        // destination into it. Step 4 of the title is index 3 here.
        open(w);
        w.ImTxtDrive->setText(dest());
        w.ImNumber1_1->setText(copies);
        w.ShowWizardStep(3);
    }
    // Counts every line of the file, so a names line is counted along with the lots.
    static int recordLines(const QString &file) { return int(lines(file).size()); }
    // Every lot marked and the run completed: each file holds that many lines.
    static void expectAllMarkedRunWrites(CSVout11 &w, int lineCount) {
        // Marks all rows, including lots the run will leave out; lineCount is therefore the number
        // of lots that can be written, not the number marked. With the names line off, the
        // standard lots give 2: three marked less the one without a register row.
        w.CSCmdBtn1[0]->click();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        for (const QString &file : kAssocFiles)
            EXPECT_EQ(recordLines(inWork(file)), lineCount) << file.toStdString();
    }
};

// Checks how a register row becomes grid cells: 入力済 1 shows as ●, 予備文字 fills the TaxUse column,
// and a lot without a register row keeps empty cells, even where the others show 0. A number part
// of 0 is left out of the designation, so lot (宅, 1, 0) reads "宅 1".
TEST_F(CSVout11Test, ListsTheParentLotsInTheirOrderWithTheirRegisterCells) {
    standardLots();
    CSVout11 w;
    open(w);
    EXPECT_EQ(w.windowTitle(), U("協会フォマット作成ウィザード　 Step 1/4"));
    EXPECT_FALSE(w.CmdOK->isVisible());
    ASSERT_EQ(w.lots().MaxRows(), 3);
    EXPECT_EQ(column(w, Display), U("5|宅 12 － 3|宅 1"));
    EXPECT_EQ(column(w, LotNo1), U("0|12|1"));
    EXPECT_EQ(column(w, Done), U("|●|"));
    EXPECT_EQ(column(w, Abbrev), U("五||"));
    EXPECT_EQ(column(w, TaxUse), U("|住宅|"));
    EXPECT_EQ(column(w, CityCode), U("7|7|"));
    EXPECT_EQ(column(w, CityName), U("東町|東町|"));
    EXPECT_EQ(column(w, AppraiserNo), U("7|12|"));
    EXPECT_EQ(column(w, AppraiserName), U("|山田|"));
    EXPECT_EQ(column(w, SimilarArea), U("0|0|"));
    EXPECT_EQ(w.lots().DisplayText(Area, 2), U("123.46"));
    EXPECT_EQ(marks(w), U("000"));
    // Only the marks can change.
    EXPECT_FALSE(w.lots().Lock(Mark, 1));
    for (int col = LotNo; col <= Count; ++col)
        EXPECT_TRUE(w.lots().Lock(col, 1)) << col;
    w.close();

    // With the survey form "H21rur様式" the area column shows the subject's scale.
    put(RegisterDbFileName(7), CreateRegister, lot(U("宅"), 12, 3), {{U("対象規模"), 99.5}});
    // The register's 地積 is still 123.456, so 99.50 in the new window can only come from 対象規模. The
    // setting is changed before that window is built.
    gtSettings().PrintStyleNo = 2;
    CSVout11 rur;
    open(rur);
    EXPECT_EQ(rur.lots().DisplayText(Area, 2), U("99.50"));
    rur.close();
}

TEST_F(CSVout11Test, WithoutTheLotSettingTheListIsEmptyAndTheStartAsksForLots) {
    CSVout11 w;
    open(w);
    EXPECT_EQ(w.lots().MaxRows(), 0);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("宅地が選択されていません。"));
    w.CmdOK_Click();
    EXPECT_TRUE(boxes.allAnswered());
    // Index 2 is the step with the marks: the refusal takes the user to the place where lots are
    // chosen.
    EXPECT_EQ(w.currentStep(), 2);
    w.close();
}

TEST_F(CSVout11Test, WithoutTheRegisterOnlyTheNumbersAreListedAndNothingIsWritten) {
    addLot(lot(U("宅"), 12, 3), 1);
    CSVout11 w;
    ready(w);
    ASSERT_EQ(w.lots().MaxRows(), 1);
    EXPECT_EQ(column(w, Display), U("宅 12 － 3"));
    EXPECT_EQ(column(w, CityCode), QString());
    EXPECT_EQ(column(w, Done), QString());
    // No file over nothing and no completion: the box says why the lot was left out.
    w.CSCmdBtn1[0]->click();
    MsgBoxResponder boxes;
    // The box gives both the marked and the left-out count, here 1 and 1, followed by the reason
    // with its own count.
    boxes.answer(vbOK, U("ファイルを作成しませんでした。\r\n印を付けた標準宅地1件のうち、1件は協会フォーマットに出力して"
                         "いません。\r\n・標準宅地調書が入力されていない（市区町村コードがない）：1件"));
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    // A run that makes nothing shows the exclamation icon, while a completed or stopped run shows
    // the information icon.
    EXPECT_EQ(boxes.calls()[0].buttons, vbOKOnly | vbExclamation);
    for (const QString &file : kAssocFiles) {
        EXPECT_FALSE(QFile::exists(inWork(file))) << file.toStdString();
        EXPECT_FALSE(QFile::exists(dest() + U("/") + file)) << file.toStdString();
    }
    // isVisibleTo() asks whether the panel would show whenever the window does, so it reads the
    // panel's own state rather than that of the window.
    EXPECT_FALSE(w.sspTools->isVisibleTo(&w));
    EXPECT_TRUE(w.CmdOK->isVisible());
    w.close();
}

TEST_F(CSVout11Test, MarksByClickButtonsAndAppraiser) {
    standardLots();
    CSVout11 w;
    open(w);
    w.ShowWizardStep(2);
    QApplication::processEvents();
    // A click on the mark cell switches it.
    const QRect cell = w.ssHyotaku->visualRect(w.ssHyotaku->model()->index(1, 0));
    // The model counts rows from 0 and the grid from 1, so index (1, 0) is the mark cell of grid
    // row 2, hence the expected "010". While the frozen view is showing, the events have to go to
    // its viewport, since that is the one the user would hit.
    QWidget *view = w.ssHyotaku->viewport();
    if (w.ssHyotaku->frozenView()->isVisible())
        view = w.ssHyotaku->frozenView()->viewport();
    // Two clicks on the same cell: the first sets the mark and the second takes it away again.
    for (const char *expected : {"010", "000"}) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The last button argument is the state after the event, so the release carries
            // NoButton. sendEvent() delivers at once, which lets the marks be read straight after
            // the pair.
            QMouseEvent e(type, cell.center(), view->mapToGlobal(cell.center()), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        }
        EXPECT_EQ(marks(w), U(expected));
    }
    w.CSCmdBtn1[0]->click();
    EXPECT_EQ(marks(w), U("111"));
    w.CSCmdBtn1[1]->click();
    EXPECT_EQ(marks(w), U("000"));
    // 評価員On marks exactly the lots of the chosen appraiser's code, 12, and clears the others.
    w.lots().SetText(Mark, 1, U("1"));
    // Rows 1 and 3 start marked and row 2 does not, so the later "010" proves both halves: row 2
    // is set and the other two are cleared.
    w.lots().SetText(Mark, 3, U("1"));
    Database db;
    Create_MasterDB(2, 0, path(U("MASTER/MST_004_11.MDB")), db);
    InsertRows(path(U("MASTER/MST_004_11.MDB")), U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"),
               {{12.0, U("山田")}});
    // 11 matches the suffix of the master file made above; the list of appraisers is expected to
    // come from that file.
    w.ImNumber1_0->setText(U("11"));
    w.pick->Show(AppraiserPick::Appraiser);
    ASSERT_EQ(w.pick->List1->count(), 1);
    w.pick->Click(0);
    EXPECT_EQ(w.appraiserCode(), U("12"));
    // The box holds the name followed by 16 spaces, so comparing it with the bare name would fail.
    EXPECT_EQ(w.ImText1_0->text(), U("山田") + QString(16, u' '));
    EXPECT_FALSE(w.pick->List1->isVisible());
    w.CSCmdBtn1[8]->click();
    EXPECT_EQ(marks(w), U("010"));
    w.close();
}

TEST_F(CSVout11Test, ThePrefecturePickListPreselectsTheSettingsPrefecture) {
    Database db;
    Create_MasterDB(1, 40, path(U("MASTER/MST_002.MDB")), db);
    InsertRows(path(U("MASTER/MST_002.MDB")), U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
               {{1.0, 1.0, U("北海道")}, {2.0, 2.0, U("青森県")}, {3.0, 3.0, U("岩手県")}});
    // Set before the wizard is built, since the prefecture box is already expected to hold 2 when
    // the window opens.
    defaultInfo().gaSetteiPrefCode[0] = 2;
    CSVout11 w;
    open(w);
    EXPECT_EQ(w.ImNumber1_0->text(), U("2"));
    w.ShowWizardStep(2);
    w.pick->ResetPrefecture();
    EXPECT_EQ(w.pick->Serving(), 100);
    ASSERT_EQ(w.pick->List1->count(), 3);
    EXPECT_TRUE(w.pick->List1->isVisible());
    EXPECT_LE(w.pick->List1->geometry().bottom(), w.height()); // not cut off by the form's edge
    // List rows count from 0: code 2 is the second entry and so row 1, and Click(2) below picks
    // code 3.
    EXPECT_EQ(w.pick->List1->currentRow(), 1);
    w.pick->Click(2);
    EXPECT_EQ(w.ImNumber1_0->text(), U("3"));
    EXPECT_FALSE(w.pick->List1->isVisible());
    w.close();
}

TEST_F(CSVout11Test, TheStartChecksTheMarksThenTheDestination) {
    standardLots();
    // A plain file in place of a folder: the path exists, but as a destination it must be refused
    // like a missing one.
    writeFile(U("afile"), "x");
    CSVout11 w;
    open(w);
    w.ShowWizardStep(3);
    MsgBoxResponder boxes;
    // No destination is set yet either, so getting this message first shows that the marks are
    // checked before the folder.
    boxes.answer(vbOK, U("宅地が選択されていません。"));
    w.CmdOK_Click();
    EXPECT_EQ(w.currentStep(), 2);
    w.CSCmdBtn1[0]->click();
    const std::pair<QString, const char *> destinations[] = {{QString(), "作成先の場所が指定されていません。"},
                                                             {path(U("nowhere")), "作成先の場所が存在しません。"},
                                                             {path(U("afile")), "作成先の場所が存在しません。"}};
    for (const auto &[folder, message] : destinations) {
        // A refused destination sends the wizard back to index 0, so each round returns to the
        // last step before it starts the run again.
        w.ShowWizardStep(3);
        w.ImTxtDrive->setText(folder);
        boxes.answer(vbOK, U(message));
        w.CmdOK_Click();
        EXPECT_EQ(w.currentStep(), 0) << message;
    }
    EXPECT_TRUE(boxes.allAnswered());
    // None of the refused starts may leave a file behind, not even in the work folder.
    EXPECT_FALSE(QFile::exists(inWork(U("HYOUTAKU_10.TXT"))));
    w.close();
}

TEST_F(CSVout11Test, ARunWritesTheMarkedLotsAndCopiesOnceForCopiesOutsideOneToNinetyNine) {
    standardLots();
    // One value below the range and one above it. Both must act as a single copy: the one box at
    // the end shows that no disc prompt came, unlike the run with 2 copies.
    for (const char *copies : {"0", "150"}) {
        SCOPED_TRACE(copies);
        CSVout11 w;
        ready(w, U(copies));
        w.CSCmdBtn1[0]->click();
        // This check box adds the names line, which is why the files below hold 3 lines while
        // other runs of the same lots hold 2.
        w.SSCheck1_0->setChecked(true);
        EXPECT_TRUE(w.CmdOK->isVisible());
        EXPECT_FALSE(w.sspTools->isVisibleTo(&w));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKOnly | vbInformation);
        // The lot without a register row is left out: a names line and two lots in each file.
        for (const QString &file : kAssocFiles) {
            EXPECT_EQ(recordLines(inWork(file)), 3) << file.toStdString();
            EXPECT_EQ(readFile(U("dest/") + file), readFile(U("data/0001/") + file)) << file.toStdString();
        }
        // The rows of the grid in its order, each named by its designation, with the grid's appraiser.
        const QList<QByteArray> heads = lines(inWork(U("HYOUTAKU_40.TXT")));
        ASSERT_EQ(heads.size(), 3);
        EXPECT_TRUE(heads[1].startsWith(ToCp932(U("\"00007/5\"")))) << heads[1].toStdString();
        EXPECT_TRUE(heads[2].startsWith(ToCp932(U("\"00007/宅 12－3\"")))) << heads[2].toStdString();
        EXPECT_TRUE(heads[2].contains(ToCp932(U("00012")))) << heads[2].toStdString();
        EXPECT_TRUE(heads[2].contains(ToCp932(U("\"山田\"")))) << heads[2].toStdString();
        EXPECT_EQ(w.ImText2_1->text(), U("複写終了"));
        EXPECT_EQ(w.CSMeter1->value(), 4);
        EXPECT_TRUE(w.sspTools->isVisibleTo(&w));
        EXPECT_TRUE(w.PanCtl->isEnabled());
        EXPECT_EQ(marks(w), U("111")); // the marks stay for another run
        w.close();
        // Empties the destination so that the second round cannot pass on files copied by the
        // first.
        QDir(dest()).removeRecursively();
        QDir().mkpath(dest());
    }
}

// After a completed run, a run that makes nothing (no marked lot can be written) leaves the meter at its start:
// step 4 does not show the last run's end for it.
TEST_F(CSVout11Test, ARunThatMakesNothingPutsTheMeterBack) {
    standardLots();
    CSVout11 w;
    ready(w);
    // The completed run comes first on purpose: it leaves the meter full and the end text set,
    // which the empty run must then undo.
    expectAllMarkedRunWrites(w, 2);
    EXPECT_EQ(w.CSMeter1->value(), w.CSMeter1->maximum());
    w.CSCmdBtn1[1]->click(); // 全Off
    w.lots().SetText(Mark, 3, U("1")); // 宅 1: no register row
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ファイルを作成しませんでした。"));
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(w.CSMeter1->value(), 0);
    EXPECT_EQ(w.ImText2_1->text(), QString()); // not the last run's "複写終了"
    EXPECT_FALSE(w.sspTools->isVisibleTo(&w));
    EXPECT_EQ(w.currentStep(), 3);
    w.close();
}

// A municipality whose memo prices were never entered has no memo-price file: the run writes the files and its
// completion says in plain words which file is missing and what was left empty, with no error box.
TEST_F(CSVout11Test, WithoutAMemoPriceFileTheCompletionSaysWhatWasLeftEmpty) {
    standardLots();
    // The fixture provides this file, so its removal is asserted; if it stayed, the run would have
    // nothing to report and the test would prove nothing.
    ASSERT_TRUE(QFile::remove(inWork(U("SI_007_M.MDB"))));
    CSVout11 w;
    ready(w);
    w.CSCmdBtn1[0]->click();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 1u);
    const QString told = boxes.calls()[0].prompt;
    EXPECT_TRUE(told.contains(U("メモ価格のファイル（SI_007_M.MDB）はまだありません"))) << told.toStdString();
    EXPECT_TRUE(told.contains(U("「前回標準価格」「前回鑑定価格」「ブロック幹事等意見」は空欄で出力しました。")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(U("3024")));
    for (const QString &file : kAssocFiles)
        EXPECT_EQ(recordLines(inWork(file)), 2) << file.toStdString();
    // Reading past the missing file must not create an empty one in its place.
    EXPECT_FALSE(QFile::exists(inWork(U("SI_007_M.MDB"))));
    w.close();
}

TEST_F(CSVout11Test, TheAbbreviationSettingLeavesLotsWithoutOne) {
    standardLots();
    // Only lot 5 has an abbreviation, so one of the three marked lots remains to be written.
    gtSettings().LotNumberAbbrev = 1;
    CSVout11 w;
    ready(w);
    expectAllMarkedRunWrites(w, 1);
    // The completion names the lots left out and why.
    w.CSCmdBtn1[0]->click();
    // The reasons do not overlap: 宅 1 has neither register row nor abbreviation but is counted
    // only under the register, and 宅 12 － 3 under the abbreviation, so 1 and 1 add up to the 2
    // left out.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("完了しました。\r\n\r\n印を付けた標準宅地3件のうち、2件は協会フォーマットに出力していません。"
                         "\r\n・標準宅地調書が入力されていない（市区町村コードがない）：1件"
                         "\r\n・略称がない（略称で印刷する設定）：1件"));
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    w.close();
}

TEST_F(CSVout11Test, AStopBeforeTheFirstFileWritesNothing) {
    standardLots();
    // No goes on to the end; Yes stops with nothing written.
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        // The No round writes files that would make the Yes round fail, so both folders are
        // cleared before each.
        for (const QString &file : kAssocFiles) {
            QFile::remove(inWork(file));
            QFile::remove(path(U("dest/") + file));
        }
        CSVout11 w;
        ready(w);
        w.CSCmdBtn1[0]->click();
        MsgBoxResponder boxes;
        boxes.answer(answer, U("処理を中止します。よろしいですか？"));
        boxes.answer(vbOK, answer == vbYes ? U("処理を中止しました。") : U("完了しました。"));
        // Queued before CmdOK is pressed, because that click does not return until the run is
        // over. The timer fires when the run lets events through, and that must be before the
        // first file is written.
        QTimer::singleShot(0, w.cmdBreak, &QPushButton::click);
        w.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().back().buttons, vbOKOnly | vbInformation);
        // One expression serves both rounds: the files must exist after No and must be absent
        // after Yes.
        EXPECT_EQ(QFile::exists(inWork(U("HYOUTAKU_10.TXT"))), answer == vbNo);
        EXPECT_EQ(QFile::exists(path(U("dest/HYOUTAKU_40.TXT"))), answer == vbNo);
        EXPECT_EQ(w.sspTools->isVisibleTo(&w), answer == vbNo);
        EXPECT_TRUE(w.CmdOK->isVisible());
        EXPECT_FALSE(w.cmdBreak->isVisible());
        w.close();
    }
}

TEST_F(CSVout11Test, ACancelledDiscPromptStopsTheRun) {
    standardLots();
    CSVout11 w;
    // Two copies bring up a prompt before the first copy and another for the change of disc.
    // Cancelling the second ends the run, but the finished first copy stays in the destination and
    // its end text remains.
    ready(w, U("2"));
    w.CSCmdBtn1[0]->click();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("1部目のデータを作成します。"));
    boxes.answer(vbCancel, U("次のディスクに差し替えてください"));
    boxes.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QFile::exists(path(U("dest/HYOUTAKU_40.TXT"))));
    EXPECT_FALSE(w.sspTools->isVisibleTo(&w));
    EXPECT_EQ(w.ImText2_1->text(), U("複写終了"));
    w.close();
}

TEST_F(CSVout11Test, BulkRunAsksFirstAndMarksEveryLot) {
    standardLots();
    CSVout11 w;
    open(w);
    w.ImTxtDrive->setText(dest());
    w.ShowWizardStep(1);
    // A single mark set by hand shows what each answer does: No leaves "010" as it was, and only
    // Yes turns it into "111".
    w.lots().SetText(Mark, 2, U("1"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("協会フォーマットのファイルを作成します。開始しても良いですか？"));
    w.CSCmdBtn2[2]->click();
    // Even after No the wizard has moved on to the last step; the second press of the same button
    // starts from there.
    EXPECT_EQ(w.currentStep(), 3);
    EXPECT_EQ(marks(w), U("010"));
    EXPECT_FALSE(QFile::exists(inWork(U("HYOUTAKU_10.TXT"))));
    boxes.answer(vbYes, U("協会フォーマットのファイルを作成します。"));
    boxes.answer(vbOK, U("完了しました。"));
    w.CSCmdBtn2[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(marks(w), U("111"));
    EXPECT_EQ(recordLines(inWork(U("HYOUTAKU_20.TXT"))), 2);
    // ステップ処理 goes on to the marks.
    w.ShowWizardStep(1);
    w.CSCmdBtn2[4]->click();
    EXPECT_EQ(w.currentStep(), 2);
    w.close();
}

TEST_F(CSVout11Test, ClosingKeepsTheDestinationForTheNextOpening) {
    {
        // The inner block destroys the first wizard before the second is built, so the destination
        // can only reach it through what was stored on closing.
        CSVout11 w;
        open(w);
        EXPECT_EQ(w.ImTxtDrive->text(), QString());
        // The two trailing spaces must be gone from the stored text, which is compared with the
        // plain folder below.
        w.ImTxtDrive->setText(dest() + U("  "));
        // The toolbar's 戻る closes the wizard.
        QAction *back = nullptr;
        for (QAction *a : w.SSActiveToolBars1->actions())
            if (a->objectName() == U("ID_戻る"))
                back = a;
        // Ends the test here if the toolbar has no such action, since the next line goes through
        // the pointer.
        ASSERT_NE(back, nullptr);
        back->trigger();
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(DriveTxt_Read(), dest());
    CSVout11 again;
    open(again);
    EXPECT_EQ(again.ImTxtDrive->text(), dest());
    again.close();
}

TEST_F(CSVout11Test, TheFolderBrowserStartsAtAnExistingDestination) {
    std::vector<FileDialogRequest> asked;
    // Stands in for the real folder dialog: it records each request, answers the first with the
    // destination and cancels any later one.
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        asked.push_back(r);
        return asked.size() == 1 ? std::optional<QString>(dest()) : std::nullopt;
    });
    CSVout11 w;
    open(w);
    w.Command1->click();
    EXPECT_EQ(w.ImTxtDrive->text(), dest());
    w.Command1->click(); // cancelled: the box stays
    EXPECT_EQ(w.ImTxtDrive->text(), dest());
    // The handler refers to this test's local variables, so it is removed before they go out of
    // scope.
    SetFileDialogHandler({});
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, U("ﾌｫﾙﾀﾞを選択してください"));
    // With an empty box the dialog gets no start folder; once the box holds an existing folder,
    // both the start folder and the title change.
    EXPECT_EQ(asked[0].startFolder, QString());
    EXPECT_EQ(asked[1].title, U("該当のﾌｫﾙﾀﾞを選択して下さい。"));
    EXPECT_EQ(asked[1].startFolder, dest());
    w.close();
}

TEST_F(CSVout11Test, TheFolderWindowOpensOnTheDestination) {
    CSVout11 w;
    open(w);
    w.ImTxtDrive->setText(dest());
    for (QPushButton *button : {w.cmdExp_0, w.CSCmdBtn2[5]}) {
        QString shown;
        // Set up before the click that opens the viewer. The callback reads the viewer's folder
        // and closes it again, so the loop can go on to the other button.
        whenShown<KAN_EXP>([&](KAN_EXP *viewer) {
            shown = viewer->ImTxtDrive->text();
            viewer->close();
        });
        button->click();
        // Canonical paths are compared so that a different spelling of the same folder still
        // matches. A folder that does not exist gives an empty path and fails.
        EXPECT_EQ(QDir(shown).canonicalPath(), QDir(dest()).canonicalPath()) << button->objectName().toStdString();
    }
    w.close();
}

TEST_F(CSVout11Test, OpensByItsFormNameAndEveryStepFitsTheScreen) {
    standardLots();
    // The form has to be registered before it can be opened by its name below.
    RegisterCSVout11();
    QString title;
    // DispFormByName() returns only after the modal window is closed, so the checks are queued
    // first and run inside its event loop. If another window or none is active, the title stays
    // empty and the last check fails.
    QTimer::singleShot(0, [&] {
        if (auto *w = qobject_cast<CSVout11 *>(QApplication::activeModalWidget())) {
            title = w->windowTitle();
            for (int step = 0; step < 4; ++step) {
                w->ShowWizardStep(step);
                QApplication::processEvents();
                // Events are processed after each change of step, so the layout is checked as it
                // settles, and every issue is reported with its step counted from 1.
                for (const LayoutIssue &issue : CheckLayout(w))
                    ADD_FAILURE() << "step " << step + 1 << ": " << issue.describe().toStdString();
            }
            w->close();
        }
    });
    EXPECT_TRUE(DispFormByName(U("CSVout11")));
    EXPECT_EQ(title, U("協会フォマット作成ウィザード　 Step 1/4"));
}

} // namespace csvout11_test
} // namespace doza::test
