/*
 * Exercises a ten-group grid of building structures, first through AllocationMaster alone, then
 * through its edit window, then through the window that copies its INI file to another folder and
 * back. Tests fill cells by group and row, let the master recompute, and read the results through
 * Num and Text or from the written file. Message boxes are answered in advance through
 * MsgBoxResponder, queued in the order the code asks. Modal windows are driven by zero-delay
 * timers that are set before Disp. The fixture places the root folder under a test path, so a test
 * that needs a master file has to write one first.
 */
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "backup/browser/ui/KAN_EXP.h"
#include "cases/transaction/AllocationMaster.h"
#include "cases/transaction/ui/SI_T01_HAI.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "support/GridTyping.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

using namespace doza;

namespace {

class AllocationMasterTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The master's file path is built from this root, so it has to be set before a test writes
        // or looks for the file.
        folders().gszRootPath = path("root");
    }
    QString file() const { return AllocationMaster::FilePath(); }
    // A date takes three neighbouring cells: era, year and month. Tests follow this with
    // CellChanged or Activate to get the elapsed years computed.
    static void setDate(AllocationMaster &m, int group, int row, int year, int month) {
        const int c = AllocationMaster::ValueCol(group);
        m.grid().SetText(c, row, U("西暦"));
        m.grid().SetText(c + 1, row, QString::number(year));
        m.grid().SetText(c + 2, row, QString::number(month));
    }
};

TEST_F(AllocationMasterTest, WritesAndReadsTheStoredRowsByTheirKeys) {
    AllocationMaster m;
    EXPECT_EQ(file(), path("root/Template/HAI/") + U("更地等価格テンプレート.ini"));
    EXPECT_TRUE(QFileInfo(AllocationMaster::Folder()).isDir());
    // Before a file is read, a new master already has structure names in groups 1 to 5, no name in
    // group 6, and 10 in row 26.
    EXPECT_EQ(m.Text(5, 1), U("ＳＲＣ"));
    EXPECT_EQ(m.Text(6, 1), QString());
    EXPECT_EQ(m.Num(7, 26), 10);
    m.SetText(1, 2, U("150000"));
    m.SetText(1, 11, U("40"));
    m.SetText(1, 24, U("120")); // a transaction figure: not stored
    // The mode is one setting for the whole master: it sits in column 2 and is saved in section
    // SI_T01_HAI. The rate typed by hand belongs to a group and goes into that group's numbered
    // section.
    m.grid().SetText(2, AllocationMaster::kModeRow, U("手入力"));
    m.SetText(1, AllocationMaster::kModeRow, U("35"));
    ASSERT_TRUE(m.Master_Write());
    EXPECT_EQ(ReadIni(U("1"), U("建物再調達原価（税抜・付帯費用抜）"), file()), U("150000"));
    EXPECT_EQ(ReadIni(U("1"), U("耐用年数躯体"), file()), U("40"));
    EXPECT_EQ(ReadIni(U("1"), U("付帯費用現価率手入力"), file()), U("35"));
    EXPECT_EQ(ReadIni(U("SI_T01_HAI"), U("付帯費用現価率"), file()), U("手入力"));
    EXPECT_EQ(ReadIni(U("1"), U("延床面積"), file()), QString());

    // Group 3 loses its section: its name reads empty and its numbers 0.
    ASSERT_TRUE(DeleteIniSection(U("3"), file()));
    // A second master starts with the default names, so the empty name and the 0 in group 3 show
    // that Master_Read also overwrites what the file does not supply.
    AllocationMaster back;
    back.Master_Read();
    EXPECT_EQ(back.Text(1, 1), U("Ｗ"));
    EXPECT_EQ(back.Num(1, 2), 150000);
    EXPECT_EQ(back.Num(1, 11), 40);
    EXPECT_EQ(back.Text(1, 24), QString());
    EXPECT_EQ(back.Mode(), U("手入力"));
    EXPECT_EQ(back.Num(1, AllocationMaster::kModeRow), 35);
    EXPECT_EQ(back.Text(3, 1), QString());
    EXPECT_EQ(back.Text(3, 2), U("0"));
    EXPECT_EQ(back.Text(4, 1), U("ＲＣ"));
}

TEST_F(AllocationMasterTest, DuplicateStructuresBlockSaving) {
    AllocationMaster m;
    // Group 4 is named ＲＣ by default, so this makes the duplicate. The check comes before the
    // write and leaves no file behind.
    m.SetText(8, 1, U("ＲＣ"));
    MsgBoxResponder r;
    r.answer(vbOK, U("構造が重複している列があります！"));
    EXPECT_FALSE(m.Master_Write());
    EXPECT_FALSE(QFileInfo::exists(file()));
    EXPECT_TRUE(r.allAnswered());
    // Empty names never count.
    m.SetText(8, 1, QString());
    m.SetText(4, 1, QString());
    EXPECT_TRUE(m.Master_Write());
}

TEST_F(AllocationMasterTest, ElapsedYearsAndPresentValueRates) {
    AllocationMaster m;
    m.eras = {{U("西暦"), 0}};
    // Whole years are counted, and a remainder of six months adds one. From 2000/4 to 2020/9 is 20
    // years and 5 months, giving 20; 2020/1 to 2020/7 gives 1; 2020/1 to 2020/6 is five months and
    // gives 0.
    struct Case {
        int built[2];
        int contract[2];
        double years;
    } cases[] = {{{2000, 4}, {2020, 9}, 20}, {{2020, 1}, {2020, 7}, 1}, {{2020, 1}, {2020, 6}, 0}};
    for (const Case &c : cases) {
        setDate(m, 2, 5, c.built[0], c.built[1]);
        setDate(m, 2, 6, c.contract[0], c.contract[1]);
        // The change is reported on the year cell, one column right of the value column, and row 7
        // of the same group has to follow.
        m.CellChanged(AllocationMaster::ValueCol(2) + 1, 6);
        EXPECT_EQ(m.Num(2, 7), c.years) << c.built[0] << "/" << c.built[1];
    }
    // 20 years; the frame outlives them, the finish and equipment do not.
    setDate(m, 1, 5, 2000, 4);
    setDate(m, 1, 6, 2020, 9);
    for (auto [row, v] : {std::pair{2, "200000"},
                          {3, "5"},
                          {4, "10"},
                          {11, "50"},
                          {12, "20"},
                          {13, "15"},
                          {14, "40"},
                          {15, "30"},
                          {21, "10"},
                          {24, "100"},
                          {28, "50000000"},
                          {30, "200"},
                          {32, "1000000"},
                          {35, "5"}})
        m.SetText(1, row, U(v));
    m.Keisan_Master(3);
    EXPECT_EQ(m.Num(1, 17), 0) << "before activation the present-value rows are not computed";
    // Activate also computes from what was typed earlier, so no further Keisan_Master call is
    // needed before the checks.
    m.Activate();
    EXPECT_EQ(m.Num(1, 7), 20);
    // A frame life of 50 years less the 20 elapsed.
    EXPECT_EQ(m.Num(1, 8), 30);
    // The equipment gets the share the other two leave: 100 - 40 - 30.
    EXPECT_EQ(m.Num(1, 16), 30);
    EXPECT_EQ(m.Num(1, 17), 64); // (1 - 0.9 × 20 / 50) × 100
    // Elapsed years stop counting at the end of a life: 20 of 20 for the finish, and 15 of 15 for
    // the equipment although 20 have passed. Both therefore end at the residual rate of 10.
    EXPECT_EQ(m.Num(1, 18), 10);
    EXPECT_EQ(m.Num(1, 19), 10);
    // The sum is 31.6 and is rounded to 32 before the next row uses it. Starting from 31.6 would
    // give 28.44, so 28 instead of 29.
    EXPECT_EQ(m.Num(1, 20), 32); // 25.6 + 3 + 3
    EXPECT_EQ(m.Num(1, 22), 29); // 32 × 0.9 = 28.8
    // 200,000 × 1.05 × 29%, again with the rounded rate; 28.8% would give 60,480.
    EXPECT_EQ(m.Num(1, 23), 60900);
    // 60,900 × 100 is 6,090,000, and the 10% still in row 26 from the defaults brings it to
    // 6,699,000.
    EXPECT_EQ(m.Num(1, 27), 6699000);
    // 50,000,000 - 6,699,000 - 1,100,000. Divided by the 200 in row 30, this gives the 211,005
    // below.
    EXPECT_EQ(m.Num(1, 29), 42201000); // the other price (taxed) is taken off too
    EXPECT_EQ(m.Num(1, 31), 211005);
    // The price without its tax: 50,000,000 less 609,000 for the building and 100,000 for the
    // other price.
    EXPECT_EQ(m.Num(1, 34), 49291000);
    EXPECT_EQ(m.Num(1, 36), 29); // the same as the building's rate
    // 5% × 29% gives a divisor of 1.0145. 49,291,000 ÷ 1.0145 is 48,586,495.8; less the untaxed
    // 6,090,000 and 1,000,000 it leaves 41,496,495.8, rounded to the yen. Divided by 200 that is
    // 207,482.48, which the next row rounds too.
    EXPECT_EQ(m.Num(1, 37), 41496496);
    EXPECT_EQ(m.Num(1, 38), 207482);

    // No frame share: the equipment share is 0, not 100 - finish.
    m.SetText(1, 14, QString());
    m.CellChanged(3, 14);
    EXPECT_EQ(m.Num(1, 16), 0);
}

TEST_F(AllocationMasterTest, AnEmptyModeFollowsTheFirstGroupsTotalRate) {
    AllocationMaster m;
    m.Activate();
    m.grid().SetText(2, AllocationMaster::kModeRow, QString());
    // No lives or shares are typed, so the total rate of group 1 is 0 and the empty mode becomes
    // manual entry.
    m.Keisan_Master(0);
    EXPECT_EQ(m.Mode(), U("手入力"));
    // The calculation above filled the mode in, so it is emptied again for the second case.
    m.grid().SetText(2, AllocationMaster::kModeRow, QString());
    // With no years elapsed the frame keeps 100%, and with a share of 100 the total rate is 100.
    // As that is not 0, the mode becomes "same as the building" and the rate row takes over the
    // 100.
    for (auto [row, v] : {std::pair{4, "10"}, {11, "50"}, {14, "100"}})
        m.SetText(1, row, U(v));
    m.Keisan_Master(0);
    EXPECT_EQ(m.Mode(), U("建物現価率と同じ"));
    EXPECT_EQ(m.Num(1, AllocationMaster::kModeRow), 100);
}

TEST_F(AllocationMasterTest, ColumnGroupCommands) {
    // Groups are four columns wide and start at column 3. Column 41 has (41 - 3) / 4 = 9 whole
    // groups before it, so it lies in group 10, which starts at 3 + 36 = 39.
    EXPECT_EQ(AllocationMaster::Col_GroupStart(41), 39);
    EXPECT_EQ(AllocationMaster::Col_GroupNo(41), 10);
    EXPECT_EQ(AllocationMaster::Col_GroupNo(3), 1);
    AllocationMaster m;
    m.SetText(10, 1, U("木造"));
    m.grid().SetText(AllocationMaster::ValueCol(2) + 1, 5, U("12")); // a year, beside the value column
    MsgBoxResponder r;
    r.answer(vbCancel, U("現在の列の前へ列を挿入します。最終列は削除されます。\r\nよろしいですか？"));
    EXPECT_FALSE(m.Col_Insert(8));
    EXPECT_EQ(m.Text(2, 1), U("ＬＳ"));
    // No answer is queued for this call, so it has to return before asking.
    EXPECT_FALSE(m.Col_Insert(2)) << "left of the groups nothing happens";

    r.answer(vbOK, U("現在の列の前へ列を挿入します。"));
    // Groups 2 to 9 move one place right together with the cells beside their value column, and
    // group 2 is left blank.
    EXPECT_TRUE(m.Col_Insert(8)); // group 2
    EXPECT_EQ(m.Text(2, 1), QString());
    EXPECT_EQ(m.Text(3, 1), U("ＬＳ"));
    EXPECT_EQ(m.grid().GetText(AllocationMaster::ValueCol(3) + 1, 5), U("12"));
    EXPECT_EQ(m.Text(6, 1), U("ＳＲＣ"));
    EXPECT_EQ(m.Text(10, 1), QString()) << "the last group is lost";
    EXPECT_EQ(m.grid().GetText(2, 1), U("")) << "labels stay";
    EXPECT_EQ(m.grid().GetText(1, 1), U("構造"));

    m.SetText(10, 1, U("木造"));
    r.answer(vbOK, U("現在の列の前へ列を挿入します。"));
    // Nothing lies to the right of the last group, so its content is dropped and group 10 ends up
    // blank; group 9 is not touched.
    EXPECT_TRUE(m.Col_Insert(40));
    EXPECT_EQ(m.Text(10, 1), QString());
    EXPECT_EQ(m.Text(9, 1), QString());

    r.answer(vbOK, U("現在の列を削除します。\r\nよろしいですか？"));
    // Column 3 is in group 1. The later groups move left: the blank group 2 becomes group 1, ＬＳ
    // returns from group 3 to group 2, and the last group is left blank.
    EXPECT_TRUE(m.Col_Delete(3));
    EXPECT_EQ(m.Text(1, 1), QString());
    EXPECT_EQ(m.Text(2, 1), U("ＬＳ"));
    EXPECT_EQ(m.Text(10, 1), QString());

    r.answer(vbOK, U("現在の列のデータをクリアします。"));
    // Clearing empties the group where it stands, including the default in row 26, but the unit
    // text in its second column stays.
    EXPECT_TRUE(m.Col_Clear(9)); // the last column of group 2
    EXPECT_EQ(m.Text(2, 1), QString());
    EXPECT_EQ(m.Text(2, 26), QString());
    EXPECT_EQ(m.grid().GetText(AllocationMaster::ValueCol(2) + 1, 2), U("円/㎡"));
    EXPECT_TRUE(r.allAnswered());
}

} // namespace

namespace {

TEST_F(AllocationMasterTest, TheDialogKeepsItsWindowOpenUntilTheMasterIsSaved) {
    SI_T01_HAI dlg;
    MsgBoxResponder r;
    r.answer(vbCancel, U("クリアします。よろしいですか？"));
    r.answer(vbOK, U("構造が重複している列があります！"));
    // Disp does not return until the window closes, so the steps are queued beforehand and run
    // inside its event loop.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(dlg.isVisible());
        AllocationMaster &m = dlg.master();
        EXPECT_TRUE(m.activated());
        GridModel &g = m.grid();
        // SetTextFromUser takes the path of typed input, so the recalculation follows without a
        // call to CellChanged.
        g.SetTextFromUser(3, 4, U("10"));  // 残価率
        g.SetTextFromUser(3, 11, U("50")); // 耐用年数 躯体
        g.SetTextFromUser(3, 14, U("100"));
        EXPECT_EQ(m.Num(1, 22), 100) << "a change recomputes its group";
        // The first queued answer is Cancel, so the typed values stay.
        dlg.cmdClear->click();
        EXPECT_EQ(m.Num(1, 11), 50);
        // Column 7 is the value column of group 2. Ｗ is already the name of group 1, so saving is
        // refused and the window stays open.
        g.SetTextFromUser(7, 1, U("Ｗ"));
        dlg.cmdOK->click();
        EXPECT_TRUE(dlg.isVisible());
        g.SetTextFromUser(7, 1, U("ＬＳ"));
        // With the duplicate gone the save succeeds, which closes the window and lets Disp return.
        dlg.cmdOK->click();
    });
    dlg.Disp();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ReadIni(U("1"), U("耐用年数躯体"), file()), U("50"));
    EXPECT_EQ(ReadIni(U("2"), U("構造"), file()), U("ＬＳ"));
}

// Numbers are typed into the grid: its cells and their editors take keys with the input method off.
TEST_F(AllocationMasterTest, TheGridTakesKeysWithTheInputMethodOff) {
    SI_T01_HAI dlg;
    QTimer::singleShot(0, [&] {
        // Keyboard focus goes to the active window, so the dialog is made active before the cell
        // editor is tried.
        QApplication::setActiveWindow(&dlg);
        EXPECT_TRUE(test::CellEditorTakesKeysWithoutInputMethod(dlg.vaSpread1, AllocationMaster::ValueCol(1), 2));
        dlg.cmdCancel->setFocus();
        dlg.cmdCancel->click();
    });
    dlg.Disp();
}

TEST_F(AllocationMasterTest, ExchangeOffersToSaveFirst) {
    SI_T01_HAI dlg;
    int opened = 0;
    // Puts a counter in place of the exchange window. Cancel opens nothing, No opens it without
    // writing a file, and Yes writes the file and opens it.
    dlg.openExchange = [&](SI_T01_HAI &) { ++opened; };
    MsgBoxResponder r;
    r.answer(vbCancel, U("現在のデータを保存しますか？"));
    r.answer(vbNo, U("現在のデータを保存しますか？"));
    r.answer(vbYes, U("現在のデータを保存しますか？"));
    dlg.cmdExchange->click();
    EXPECT_EQ(opened, 0);
    dlg.cmdExchange->click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(QFileInfo::exists(file()));
    dlg.cmdExchange->click();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(QFileInfo::exists(file()));
    EXPECT_TRUE(r.allAnswered());
}

} // namespace

namespace {

TEST_F(AllocationMasterTest, ExchangeCopiesAndRestoresTheMasterFile) {
    const QString other = path("usb");
    QDir().mkpath(other);
    MsgBoxResponder r;
    r.answer(vbOK, U("データが存在しません！"));
    EXPECT_FALSE(HaiTxt_Copy(other));
    EXPECT_FALSE(QFileInfo::exists(other + U("/更地等価格テンプレート.ini")));
    r.answer(vbOK, U("'") + path("none") + U("' にデータが存在しません！"));
    // The missing source ends the call before a master is needed, so null can be passed here.
    EXPECT_FALSE(HaiTxt_Restore(path("none"), nullptr));

    SI_T01_HAI master;
    master.master().SetText(1, 2, U("180000"));
    ASSERT_TRUE(master.master().Master_Write());
    // The folder is passed with a slash at its end, and the question has to show just one.
    r.answer(vbOK, U("'") + other + U("/' に複写しても良いですか？"));
    r.answer(vbOK, U("完了しました。"));
    EXPECT_TRUE(HaiTxt_Copy(other + U("/")));
    EXPECT_EQ(ReadIni(U("1"), U("建物再調達原価（税抜・付帯費用抜）"), other + U("/更地等価格テンプレート.ini")),
              U("180000"));

    // The other copy changes; restoring brings it into the open master at once.
    WriteIni(U("1"), U("建物再調達原価（税抜・付帯費用抜）"), other + U("/更地等価格テンプレート.ini"), U("99000"));
    SI_T01_HAI_DATA dlg(master);
    EXPECT_EQ(dlg.CSCmdBtn1[0]->text(), U("複写開始"));
    // Option1[0] selects copying out and Option1[1] restoring. The caption of the start button,
    // CSCmdBtn1[0], follows the selection.
    dlg.Option1[1]->click();
    EXPECT_EQ(dlg.CSCmdBtn1[0]->text(), U("復元開始"));
    dlg.ImText1_0->setText(other);
    r.answer(vbCancel, U("' から復元しても良いですか？"));
    dlg.CSCmdBtn1[0]->click();
    EXPECT_EQ(master.master().Num(1, 2), 180000);
    r.answer(vbOK, U("' から復元しても良いですか？"));
    r.answer(vbOK, U("完了しました。"));
    // Restoring replaces the master file and also reloads the open grid, so both have to show
    // 99000.
    dlg.CSCmdBtn1[0]->click();
    EXPECT_EQ(master.master().Num(1, 2), 99000);
    EXPECT_EQ(ReadIni(U("1"), U("建物再調達原価（税抜・付帯費用抜）"), file()), U("99000"));
    EXPECT_TRUE(r.allAnswered());
}

} // namespace

namespace {

// A copy that cannot be made is said, not reported done; the progress panel stands while a copy runs.
TEST_F(AllocationMasterTest, ExchangeSaysACopyItCouldNotMakeAndShowsItsProgress) {
    SI_T01_HAI master;
    master.master().SetText(1, 2, U("180000"));
    ASSERT_TRUE(master.master().Master_Write());
    const QString usb = path("usb");
    const auto blockWith = [](const QString &name) { // a file where a folder should be
        QFile f(name);
        // ASSERT_TRUE leaves the lambda alone, so a failed open marks the test as failed but does
        // not stop it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    blockWith(usb);
    SI_T01_HAI_DATA dlg(master);
    // The panel can be hidden again by the time click() returns, so its Show events are counted
    // instead. Returning false passes the event on to the panel.
    struct ShowCount : QObject {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override {
            n += e->type() == QEvent::Show;
            return false;
        }
    } shows;
    dlg.SSPanel1_0->installEventFilter(&shows);
    // A child widget gets its Show event once its window is visible, so without this the count
    // would stay 0.
    dlg.show();
    dlg.ImText1_0->setText(usb);
    // Text left from an earlier run tells the outcomes apart: a failed copy keeps it and a
    // successful one clears it.
    dlg.Text1->setText(U("前の実行"));
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("' に複写しても良いですか？")).answer(vbOK, U("' に複写できませんでした。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(MsgBoxIcon(r.calls().back().buttons), vbExclamation);
    }
    EXPECT_EQ(dlg.Text1->text(), U("前の実行"));

    // Restoring over a master that cannot be replaced: said, and the grid keeps what it shows.
    QFile::remove(usb);
    QDir().mkpath(usb);
    WriteIni(U("1"), U("建物再調達原価（税抜・付帯費用抜）"), usb + U("/更地等価格テンプレート.ini"), U("99000"));
    // The master's folder lies below root/Template, so a plain file of that name keeps the folder
    // from being created.
    QDir(path("root/Template")).removeRecursively();
    blockWith(path("root/Template"));
    dlg.Option1[1]->click();
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("' から復元しても良いですか？")).answer(vbOK, U("' から復元できませんでした。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(master.master().Num(1, 2), 180000);

    // A copy that works shows the panel while it runs and hides it again.
    QFile::remove(path("root/Template"));
    // The grid still holds 180000, so this writes the folder and the file anew. The copy then has
    // to replace the 99000 in the other folder.
    ASSERT_TRUE(master.master().Master_Write());
    dlg.Option1[0]->click();
    shows.n = 0;
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("' に複写しても良いですか？")).answer(vbOK, U("完了しました。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_GE(shows.n, 1);
    EXPECT_FALSE(dlg.SSPanel1_0->isVisible());
    EXPECT_EQ(dlg.Text1->text(), QString());
    EXPECT_EQ(ReadIni(U("1"), U("建物再調達原価（税抜・付帯費用抜）"), usb + U("/更地等価格テンプレート.ini")),
              U("180000"));
}

TEST_F(AllocationMasterTest, TheViewerButtonShowsTheTypedFolder) {
    RegisterKAN_EXP();
    SI_T01_HAI master;
    SI_T01_HAI_DATA dlg(master);
    // canonicalPath() is empty for a folder that does not exist, so the folder is created to make
    // the comparison below meaningful.
    QDir().mkpath(path("usb"));
    dlg.ImText1_0->setText(path("usb"));
    ASSERT_TRUE(dlg.cmdExplorer->isEnabled());
    QString shown;
    // Has to be set up before the click that opens the viewer.
    test::whenShown<KAN_EXP>([&](KAN_EXP *viewer) {
        shown = viewer->ImTxtDrive->text();
        viewer->close();
    });
    dlg.cmdExplorer->click();
    EXPECT_EQ(QDir(shown).canonicalPath(), QDir(path("usb")).canonicalPath());
}

} // namespace
