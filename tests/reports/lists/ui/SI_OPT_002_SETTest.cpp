/*
 * Tests the range settings dialog as it is opened from the menu, from a case card and from the
 * income list, including saving, checking, printing and moving between its grids. Where the dialog
 * runs modally, a zero timer is queued first and does its work inside the dialog's event loop,
 * ending with a reject so that the blocking call returns. Message boxes are answered by a scripted
 * responder that lives in a small scope around each action. Printed output goes to a PDF in the
 * test folder, where its existence, size and text can be checked.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ErrorBox.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/IncomeCheckFixture.h"
#include "reports/lists/ui/SI_OPT_002_EXP.h"
#include "reports/lists/ui/SI_OPT_002_IMP.h"
#include "reports/lists/ui/SI_OPT_002_SET.h"
#include "settings/ui/frmListBox.h"
#include "support/LayoutCheck.h"

using namespace doza;
using namespace doza::test;

namespace {

// Sends printing to a file for the length of each test and puts the former output setting back
// afterwards. A missing PDF therefore means that nothing was printed.
class SettingsDialogTest : public IncomeCheckEnv {
protected:
    void SetUp() override {
        IncomeCheckEnv::SetUp();
        m_printer = SetPrinterOutputFile(pdf());
    }
    void TearDown() override {
        SetPrinterOutputFile(m_printer);
        IncomeCheckEnv::TearDown();
    }
    QString pdf() const { return path(QStringLiteral("printed.pdf")); }
    // Sets only the kind; the lots and other members keep their defaults, which is enough for
    // tests that depend on how the dialog was opened.
    static IncomeCheckSource source(IncomeCheckSource::Kind kind) {
        IncomeCheckSource s;
        s.kind = kind;
        return s;
    }

private:
    QString m_printer;
};

TEST_F(SettingsDialogTest, FromTheMenuItOffersTheSettingsOnly) {
    RegisterSI_OPT_002_SET();
    QString shownUse;
    // Starts as true so that the test fails if the timer never reaches the dialog.
    bool checkOffered = true;
    // DispFormByName blocks until the dialog closes, so the inspection has to be queued before the
    // call.
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<SI_OPT_002_SET *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        shownUse = dlg->cboUse->currentText();
        // isHidden tells whether a widget was hidden explicitly, so the result does not depend on
        // which page is in front.
        checkOffered = !dlg->cmdTab[1]->isHidden() || !dlg->cmdCheck->isHidden();
        dlg->reject(); // the close box: nothing is saved
    });
    {
        MsgBoxResponder boxes;
        // No ranges file exists yet, and loading the use reports that once while the dialog opens.
        boxes.answer(vbOK, U("にファイルがありません！"));
        ASSERT_TRUE(DispFormByName(U("SI_OPT_002_SET"), {U("SI_MENU1"), U("住宅")}));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(shownUse, kResidentialUse);
    EXPECT_FALSE(checkOffered);
    EXPECT_FALSE(QFile::exists(rangesFile(work(), kResidentialUse)));

    SI_OPT_002_SET dlg;
    // Without a use there is no file to load or save, so no message comes here and the close
    // button below has to refuse.
    dlg.Prepare(source(IncomeCheckSource::Menu), QString());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("用途区分を選択してください！"));
        dlg.cmdClose->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The code is 2 as long as nothing was registered, also after the refused close, and becomes 1
    // once the settings are saved.
    EXPECT_EQ(dlg.resultCode(), 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("にファイルがありません！"));
        dlg.cboUse->setCurrentIndex(1);
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so the signal is sent by hand.
        Q_EMIT dlg.cboUse->activated(1);
    }
    EXPECT_EQ(dlg.settings().currentUse, kCommercialUse);
    dlg.ToolClick(U("ID_登録して戻る"));
    EXPECT_EQ(dlg.resultCode(), 1);
    // Registering creates the file although none was there when the use was loaded.
    EXPECT_TRUE(QFile::exists(rangesFile(work(), kCommercialUse)));
}

TEST_F(SettingsDialogTest, CaseCardRunsTheCheckAndPrintsItsFindings) {
    // The rent range ends at 1000 and the case below has 2000, so the check has something to find.
    writeRanges(work(), kCommercialUse, {{"支払賃料終了", "1000"}});
    addCase(U("A"), 7, QString(), {{2, 43, 2000}});
    SI_OPT_002_SET dlg;
    {
        MsgBoxResponder boxes;
        // The check list is still empty, so the print button reports that and does not ask whether
        // to print.
        boxes.answer(vbOK, U("印刷する内容はありません！"));
        dlg.cmdPrintCheck->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    QStringList findings;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<SI_OPT_002_SET *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->cmdCheck->isHidden());
        {
            // Cancelling the confirmation must leave the settings page in front; only the
            // confirmed run turns to the check page.
            MsgBoxResponder boxes;
            boxes.answer(vbCancel, U("収益チェックを行います。"));
            d->cmdCheck->click();
        }
        EXPECT_EQ(d->pages->currentIndex(), 0);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("収益チェックを行います。"));
            d->cmdCheck->click();
        }
        EXPECT_EQ(d->pages->currentIndex(), 1);
        // The findings are gathered while the dialog is open and compared after it has closed. Row
        // 0 is the heading, so reading starts at 1.
        for (int r = 1; r <= d->checkList.MaxRows(); ++r)
            findings << d->checkList.GetText(1, r);
        EXPECT_TRUE(d->lblProgress->text().isEmpty());
        {
            MsgBoxResponder boxes;
            boxes.answer(vbNo, U("チェックリストを印刷しても良いですか？"));
            d->cmdPrintCheck->click();
        }
        // Tested between the two answers, since the confirmed print that follows creates the same
        // file.
        EXPECT_FALSE(QFile::exists(pdf()));
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("チェックリストを印刷しても良いですか？"));
        d->cmdPrintCheck->click();
        d->reject();
    });
    // A fixed time with a one-digit hour makes the padding visible: 9:05:07 has to be printed as
    // 09:05:07. It is set before Disp because the printing happens inside that call.
    const ClockFunction clock = SetClock([] { return QDateTime(QDate(2027, 1, 2), QTime(9, 5, 7)); });
    // The timer ends the dialog with reject, so Disp returns 2 even though a check and a print
    // took place.
    EXPECT_EQ(dlg.Disp({U("SI_S01"), U("商業"), U("A"), 7.0}), 2);
    SetClock(clock);
    EXPECT_TRUE(findings.contains(U("A－7支払賃料(基準階)が範囲外です。")));
    EXPECT_GT(QFile(pdf()).size(), 0);
    // The checks up to here need no tool. Reading the text back needs pdftotext, and the rest is
    // skipped where it is not installed.
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess text;
    // The dash makes pdftotext write to standard output, so no second file is needed.
    text.start(U("pdftotext"), {pdf(), U("-")});
    text.waitForFinished(30000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The page header carries the print date and time with a two-digit hour.
    EXPECT_TRUE(printed.contains(U("2027/01/02 09:05:07"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(U("(基準階)が範囲外です。"))) << printed.toStdString();
    EXPECT_EQ(dlg.checkList.GetText(1, 0), U("チェックリスト 　　　※ここに表示される内容は、必ずしもエラーではありません。"));
    EXPECT_TRUE(printed.contains(U("ではありません。"))) << "the list's heading is printed";
}

// Builds an income list by hand, turns its ticked rows into a check source and passes that to the
// dialog as the third argument.
TEST_F(SettingsDialogTest, TheIncomeListHandsItsTickedRows) {
    writeRanges(work(), kResidentialUse, {{"支払賃料終了", "1000"}});
    addCase(U("A"), 1, QString(), {{2, 43, 2000}});
    GridModel list;
    list.SetMaxCols(32);
    list.SetMaxRows(3);
    for (int r = 1; r <= 3; ++r) {
        // Row 2 is the unticked one, so a source that took all rows would hold 3 lots instead of
        // 2.
        list.SetText(1, r, r == 2 ? U("0") : U("1"));
        list.SetText(3, r, U("中央"));
        list.SetText(4, r, U("1"));
        list.SetText(5, r, QString::number(r));
        list.SetText(31, r, U("A"));
        list.SetText(32, r, U("1"));
    }
    const IncomeCheckSource source = IncomeListCheckSource(list);
    ASSERT_EQ(source.lots.size(), 2u);
    // Column 5 carries the row's own number, so the second lot must be number 3: row 2 is left out
    // and the order is kept.
    EXPECT_EQ(source.lots[1].number, U("3"));

    SI_OPT_002_SET dlg;
    // The dialog is a local here, so the timer uses it directly. The click starts the check and
    // the reject lets Disp return.
    QTimer::singleShot(0, [&] {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("収益チェックを行います。"));
        dlg.cmdCheckPage->click();
        dlg.reject();
    });
    dlg.Disp({U("SI_OPT_002"), U("住宅"), QVariant::fromValue(source)});
    EXPECT_EQ(dlg.checkList.MaxRows(), 2);
    // The meter ends at the number of lots handed over, not at the 3 rows of the list.
    EXPECT_EQ(dlg.Meter->value(), 2);
}

// Follows one value through the screen: from the grid to the template folder, back from there, and
// then through a save and reload around the copy screen.
TEST_F(SettingsDialogTest, InitialValuesAndTheFileScreens) {
    SI_OPT_002_SET dlg;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("にファイルがありません！"));
        dlg.Prepare(source(IncomeCheckSource::IncomeList), U("住宅"));
    }
    // The 800 exists only in the grid at first, so a file holding it must have been written by the
    // registration.
    dlg.settings().rent.SetText(1, 1, U("800"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("初期値へ登録します。よろしいですか？"));
        dlg.ToolClick(U("ID_初期値へ登録"));
        EXPECT_FALSE(QFile::exists(rangesFile(templates(), kResidentialUse)));
        boxes.answer(vbOK, U("初期値へ登録します。よろしいですか？"));
        dlg.ToolClick(U("ID_初期値へ登録"));
    }
    EXPECT_EQ(readRange(templates(), kResidentialUse, "支払賃料開始"), U("800"));
    // Registering initial values writes to the template folder and leaves the work folder alone.
    EXPECT_FALSE(QFile::exists(rangesFile(work(), kResidentialUse)));

    // Changing the cell makes the return visible: the 1 has to give way to the registered 800.
    dlg.settings().rent.SetText(1, 1, U("1"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("初期値へ戻します。よろしいですか？"));
        dlg.ToolClick(U("ID_初期値へ戻す"));
    }
    EXPECT_EQ(dlg.settings().rent.GetText(1, 1), U("800"));
    // Going back to the initial values fills the grids only; the work file appears with the next
    // save.
    EXPECT_FALSE(QFile::exists(rangesFile(work(), kResidentialUse)));

    // The copy screen opens on the work folder after the current use was saved there, and the use is
    // loaded again when it closes.
    int listed = -1;
    // The list is read inside the copy screen. One row there proves that the use was saved before
    // the screen opened, as the work folder had no file until then.
    QTimer::singleShot(0, [&] {
        auto *copy = qobject_cast<SI_OPT_002_EXP *>(QApplication::activeModalWidget());
        ASSERT_NE(copy, nullptr);
        listed = copy->list.MaxRows();
        // The file is changed behind the settings dialog, so the 444 found afterwards can only
        // come from loading it again.
        writeRanges(work(), kResidentialUse, {{"支払賃料開始", "444"}});
        copy->reject();
    });
    dlg.ToolClick(U("ID_ファイル複写"));
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(dlg.settings().rent.GetText(1, 1), U("444"));

    // A rent value in a municipal row without a municipality makes the settings invalid.
    dlg.settings().rent.SetText(1, 4, U("5"));
    MsgBoxResponder boxes;
    // The restore screen is also preceded by a save. When that is refused, the two messages follow
    // each other and the screen does not open, so no timer is needed to close one.
    boxes.answer(vbOK, U("支払賃料で市区町村が指定されていない行があります。")).answer(vbOK, U("保存できません！"));
    dlg.ToolClick(U("ID_ファイル復元"));
    EXPECT_TRUE(boxes.allAnswered());
}

// A settings file that cannot be written (a folder in its place) is passed over without a message.
TEST_F(SettingsDialogTest, AnUnwritableTemplateFileIsNotReported) {
    SI_OPT_002_SET dlg;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("にファイルがありません！"));
        dlg.Prepare(source(IncomeCheckSource::IncomeList), U("住宅"));
    }
    // A directory at the path of the template file makes the write fail, whatever rights the test
    // runs with.
    ASSERT_TRUE(QDir().mkpath(rangesFile(templates(), kResidentialUse)));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("初期値へ登録します。よろしいですか？"));
    dlg.ToolClick(U("ID_初期値へ登録"));
    // One box means the confirmation alone was shown, with no report of the failed write.
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(QFileInfo(rangesFile(templates(), kResidentialUse)).isDir());
    EXPECT_EQ(dlg.settings().rent.GetText(1, 1), U("500")) << "the grids keep what they hold";
}

TEST_F(SettingsDialogTest, EnterStepsThroughTheInputs) {
    SI_OPT_002_SET dlg;
    dlg.Prepare(source(IncomeCheckSource::CaseCard), QString());
    // Each entry gives a cell and the cell expected after Enter. In the first rent row, column 1
    // leads to 3 and 3 to column 1 of row 2, skipping the cells between. The end of one grid leads
    // into the next: rent row 17 to life, life (15, 7) to cost. Cost goes from row 1 straight to
    // row 3.
    const struct {
        RangeGrid grid;
        int col, row;
        RangeGrid nextGrid;
        int nextCol, nextRow;
    } steps[] = {
        {RangeGrid::Rent, 1, 1, RangeGrid::Rent, 3, 1}, {RangeGrid::Rent, 3, 1, RangeGrid::Rent, 1, 2},
        {RangeGrid::Rent, 3, 2, RangeGrid::Rent, 4, 2}, {RangeGrid::Rent, 5, 5, RangeGrid::Rent, 1, 6},
        {RangeGrid::Rent, 1, 8, RangeGrid::Rent, 1, 9}, {RangeGrid::Rent, 1, 17, RangeGrid::Life, 1, 1},
        {RangeGrid::Life, 3, 1, RangeGrid::Life, 4, 1}, {RangeGrid::Life, 15, 7, RangeGrid::Cost, 1, 1},
        {RangeGrid::Cost, 5, 1, RangeGrid::Cost, 1, 3}, {RangeGrid::Cost, 5, 3, RangeGrid::Cost, 1, 4},
    };
    for (const auto &s : steps) {
        GridModel &g = dlg.settings().grid(s.grid);
        // The start cell is set anew for each entry, so a wrong step does not carry over into the
        // next one.
        g.SetActiveCell(s.col, s.row);
        dlg.StepToNextInput(s.grid);
        // The position is read from the grid expected to receive the focus, which may differ from
        // the one the step started in.
        const GridModel &n = dlg.settings().grid(s.nextGrid);
        EXPECT_EQ(std::make_pair(n.ActiveCol(), n.ActiveRow()), std::make_pair(s.nextCol, s.nextRow))
            << s.col << "," << s.row;
    }
    // This is the last input of the last grid, so the step has no further cell and turns the page
    // instead.
    dlg.settings().cost.SetActiveCell(5, 4);
    dlg.StepToNextInput(RangeGrid::Cost);
    EXPECT_EQ(dlg.pages->currentIndex(), 1); // the check page is offered to the case card

    // The municipal rows' code cells: no list for a municipality without prefecture; a pick writes the code.
    dlg.settings().rent.SetActiveCell(5, 3);
    EXPECT_TRUE(dlg.pickList->isHidden());
    dlg.settings().rent.SetActiveCell(4, 3);
    // A list entry is a name, tabs and a right-aligned code. Only the code, without its leading
    // blanks, may reach the cell.
    dlg.ApplyCodePick(U("東京都\t\t   13"));
    EXPECT_EQ(dlg.settings().rent.GetText(4, 3), U("13"));
    EXPECT_TRUE(dlg.pickList->isHidden());
}

TEST_F(SettingsDialogTest, MovingIntoTheCodeCellsOfTheMunicipalRowsOpensTheirList) {
    SI_OPT_002_SET dlg;
    dlg.Prepare(source(IncomeCheckSource::CaseCard), QString());
    GridModel &rent = dlg.settings().rent;
    // The code in column 4 decides whether column 5 has anything to list, so row 3 is given one
    // and row 4 is left without.
    rent.SetText(4, 3, U("13"));
    // Moves that open the list alternate with moves that do not, so the list is also seen to
    // close: (4, 2) opens it and (1, 2) must hide it again.
    const struct {
        int col, row;
        bool listed;
    } moves[] = {
        {4, 2, true},  {1, 2, false}, {5, 3, true},  {5, 4, false}, // row 4 has no prefecture
        {4, 5, true},  {4, 1, false}, {5, 6, false}, {3, 5, false},
    };
    for (const auto &m : moves) {
        ASSERT_TRUE(rent.SetActiveCellFromView(m.col, m.row));
        EXPECT_EQ(!dlg.pickList->isHidden(), m.listed) << m.col << "," << m.row;
    }
    // The list stands beside the rent grid, 2130 twips wide (or as its title needs), teal.
    ASSERT_TRUE(rent.SetActiveCellFromView(4, 2));
    // The expected width is the larger of the fixed width and what the contents need, with one
    // pixel allowed for rounding.
    EXPECT_NEAR(dlg.pickList->width(), std::max(TwipsToPixels(2130), dlg.pickList->WidthForContents()), 1);
    EXPECT_EQ(dlg.pickList->List1()->palette().color(QPalette::Base), QColor(0, 128, 128));
}

TEST_F(SettingsDialogTest, TheChosenTabIsPaintedAndTheWindowKeepsItsPlace) {
    {
        // The first dialog has its own scope, so it is closed and destroyed before the second one
        // is created and looks for the saved size.
        SI_OPT_002_SET dlg;
        dlg.Prepare(source(IncomeCheckSource::CaseCard), QString());
        dlg.cmdTab[1]->click();
        EXPECT_EQ(dlg.pages->currentIndex(), 1);
        // The colours are looked up in the style sheet text. The chosen tab has its own pair, and
        // the other one goes back to grey, so both buttons must be repainted on each change.
        EXPECT_TRUE(dlg.cmdTab[1]->styleSheet().contains(U("rgb(239,181,22)")));
        EXPECT_TRUE(dlg.cmdTab[1]->styleSheet().contains(U("rgb(48,2,3)")));
        EXPECT_TRUE(dlg.cmdTab[0]->styleSheet().contains(U("rgb(224,224,224)")));
        dlg.cmdTab[0]->click();
        EXPECT_EQ(dlg.pages->currentIndex(), 0);
        EXPECT_TRUE(dlg.cmdTab[1]->styleSheet().contains(U("rgb(224,224,224)")));
        dlg.setGeometry(60, 50, 900, 700);
        dlg.reject();
    }
    SI_OPT_002_SET again;
    // The size is already restored by the constructor, before Prepare or show is called.
    EXPECT_EQ(again.size(), QSize(900, 700));
}

TEST_F(SettingsDialogTest, HardCopyOfTheWindow) {
    SI_OPT_002_SET dlg;
    // The hard copy is a picture of the window, so the dialog is shown first.
    dlg.show();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("この画面を印刷します。\nよろしいですか？"));
        dlg.cmdPrintCopy->click();
    }
    // Checked before the second click, which prints to the same path.
    EXPECT_FALSE(QFile::exists(pdf()));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("この画面を印刷します。"));
    dlg.cmdPrintCopy->click();
    EXPECT_GT(QFile(pdf()).size(), 0);
}

} // namespace

namespace {

TEST_F(SettingsDialogTest, TheDialogsFitTheScreen) {
    SI_OPT_002_SET settings;
    SI_OPT_002_EXP copy;
    SI_OPT_002_IMP restore;
    for (QDialog *dlg : std::initializer_list<QDialog *>{&settings, &copy, &restore}) {
        dlg->show();
        // Lets the pending show and layout events run, so that the sizes measured are final.
        QCoreApplication::processEvents();
        // Each issue is added as a failure of its own, so one run reports the problems of all
        // three dialogs.
        for (const LayoutIssue &issue : CheckLayout(dlg))
            ADD_FAILURE() << issue.describe().toStdString();
        dlg->hide();
    }
    // A stacked widget shows one page at a time, so the check page is brought forward and measured
    // separately.
    settings.ShowPage(1);
    settings.show();
    QCoreApplication::processEvents();
    for (const LayoutIssue &issue : CheckLayout(&settings))
        ADD_FAILURE() << issue.describe().toStdString();
}

} // namespace
