/*
 * Drives the time-rate list screen SI_OPT_006 through its real widgets, grid and toolbar actions,
 * and checks the result in the grid, the saved database, the work folder's ini file, the recorded
 * pages and the written files. The fixture first writes two lots into the databases. A test then
 * prepares its extra files or ini values, opens the screen and works its buttons. Preparation has
 * to come before opening, because the screen reads its options, rows and rates while it opens.
 * Questions, file dialogs and the way back to the menu go through replaceable handlers, so a test
 * can answer them without a user.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "common/ShellOps.h"
#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/WidgetMsgBox.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotOrder.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/TimeListFixture.h"
#include "reports/lists/ui/SI_OPT_006.h"
#include "reports/output/RecordingSink.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"
#include "storage/RateListDb.h"
#include "support/LayoutCheck.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace si_opt_006_test {

using namespace time_list;
using namespace time_rate_list;

// Fixture with two lots that differ on purpose. Lot A has number 2, a tick and the rates 98.5 and
// 101.2. Lot B has number 1, is a child of A in the tree and has no record in the sub table, so it
// opens unticked and without rates. Tree order therefore gives A, B and number order gives B, A,
// which lets the sort tests tell the two apart.
class SI_OPT_006Test : public TimeListFixture {
protected:
    void SetUp() override {
        TimeListFixture::SetUp();
        RecordPrinterAndPreview(false);
        putTitle();
        putTree(lot("A", 1), 2);
        putTree(lot("B"), 1, lot("A", 1));
        putLot(registerFile(), lot("A", 1), {{"整理番号", 2}, {"所在地番", "東町1-1"}, {"略称", "東A"}});
        putLot(registerFile(), lot("B"), {{"整理番号", 1}, {"所在地番", "東町2-2"}});
        // The expected prices come from 標準価格, not 鑑定価格: 123456 x 0.985 = 121604.16, shown as
        // 122000 when rounded to thousands. 鑑定価格 would give 147750, so a mix-up of the two columns
        // shows at once.
        putLot(file("SI_00.MDB"), lot("A", 1), {{"標準価格", 123456}, {"鑑定価格", 150000}});
        putLot(file("SI_00.MDB"), lot("B"), {{"標準価格", 100000}, {"鑑定価格", 110000}});
        Database db;
        // The database has to exist before the next call can put A's record into its sub table.
        CreateDb_SI_OPT_006(1, file("SI_OPT_006.MDB"), db);
        putLot(file("SI_OPT_006.MDB"), lot("A", 1), {{"印", 1}, {"時点修正率1", 98.5}, {"時点修正率2", 101.2}},
               "サブテーブル");
        // Counts the returns to the menu instead of opening one. The lambda holds the fixture's
        // pointer, so TearDown has to remove it before the fixture goes.
        ReturnToMenu(SI_OPT_006::kFormName) = [this] { ++menuShown; };
    }
    // The order matters. The handlers go first, since they may hold references to locals of the
    // finished test or to this fixture, and unloading a form could still call them. The forms are
    // unloaded before the base class takes down the data they work on.
    void TearDown() override {
        SetFileDialogHandler({});
        ReturnToMenu(SI_OPT_006::kFormName) = {};
        UnloadAllForms();
        ResetFormFactories();
        TimeListFixture::TearDown();
    }
    // Opens the screen by its registered name, as the program does, and then looks for it by type
    // among the loaded forms. Returns nullptr after recording a failure, so callers assert the
    // pointer before using it. It can be called again in the same test once the screen has closed.
    SI_OPT_006 *open() {
        RegisterSI_OPT_006();
        EXPECT_TRUE(DispFormByName("SI_OPT_006"));
        for (QWidget *w : LoadedForms())
            if (auto *s = qobject_cast<SI_OPT_006 *>(w))
                return s;
        ADD_FAILURE() << "SI_OPT_006 not open";
        return nullptr;
    }
    // Triggers a toolbar action by its id. ASSERT_TRUE leaves only this helper when the id is
    // unknown; the calling test records the failure and carries on. QAction::trigger does nothing
    // on a disabled action, so a disabled tool shows up as a missing effect.
    static void tool(SI_OPT_006 *s, const char *id) {
        QAction *a = s->tool(QString::fromUtf8(id));
        ASSERT_TRUE(a) << id;
        a->trigger();
    }
    // Reads the value back from the file itself, so a check made after closing sees what was
    // really saved and not the state of a widget.
    QString ini(const char *key) const { return ReadIni(kScreenName, QString::fromUtf8(key), WorkFolderVovovIni()); }
    int menuShown = 0;
};

// Runs one whole round: defaults on an empty ini file, computed prices, edits, closing, and a
// second opening that reads the saved choices back.
TEST_F(SI_OPT_006Test, OpensWithTheDefaultsLoadsTheRowsComputesAndSavesOnClosing) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->SSPanel1[0]->isVisible());
    EXPECT_FALSE(s->SSPanel1[1]->isVisible());
    EXPECT_TRUE(s->Option1[0]->isChecked());     // 親子設定順
    EXPECT_TRUE(s->Option1[2]->isChecked());     // 修正率を相乗積にする
    EXPECT_TRUE(s->Option1[4]->isChecked());     // 四捨五入
    EXPECT_TRUE(s->OptionN[5][0]->isChecked());  // 評価書
    EXPECT_TRUE(s->OptionN[6][0]->isChecked());  // １列
    EXPECT_TRUE(s->OptionN[14][1]->isChecked()); // 主区分 印刷しない
    EXPECT_TRUE(s->OptionN[16][1]->isChecked()); // 2枚目以降の記載要領欄 印刷しない
    EXPECT_FALSE(s->tool("ID_価格情報ﾃｷｽﾄ出力")->isVisible());

    GridModel &g = s->grid();
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.GetText(LotNo, 1), "A");
    EXPECT_EQ(g.GetText(Abbrev, 1), "東A");
    EXPECT_EQ(g.GetText(Price1, 1), "122000"); // computed on opening
    // The second price multiplies both rates: 123456 x 0.985 x 1.012 = 123063.41, which rounds to
    // 123000.
    EXPECT_EQ(g.GetText(Price1 + 2, 1), "123000");

    // Another rounding on the list tab recomputes every row.
    s->ChooseTab(1);
    // The unrounded 123063.41 now goes to hundreds, giving 123100. Rounding the 123000 already in
    // the cell would have left it unchanged, so the price has to be computed afresh from the base
    // price.
    s->Option1[11]->click();
    EXPECT_EQ(g.GetText(Price1 + 2, 1), "123100");
    // A typed rate recomputes its row.
    g.SetText(Rate1, 2, "110");
    // Emitted by hand to stand for a finished edit by the user, which is what makes the screen
    // recompute the row: 100000 x 1.10 = 110000.
    Q_EMIT g.Change(Rate1, 2);
    EXPECT_EQ(g.GetText(Price1, 2), "110000");

    s->ImText1[0]->setText("東町長");
    s->OptionN[6][4]->click(); // 熊本県仕様 shows its frame
    EXPECT_FALSE(s->FraKumamoto->isHidden());
    s->OptionN[15][1]->setChecked(true);
    tool(s, "ID_戻る");
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(LoadedForms().isEmpty());
    EXPECT_EQ(value(file("SI_OPT_006.MDB"), {1.0}, "提出先").toString(), "東町長");
    // The option group's number is part of the field name and the index of the chosen button is
    // the value, so OptionN[6][4] is stored as 4 in 設定6.
    EXPECT_EQ(value(file("SI_OPT_006.MDB"), {1.0}, "設定6").toDouble(), 4);
    // B had no record in the sub table before, so saving has to add one and not merely update
    // those that exist.
    EXPECT_EQ(value(file("SI_OPT_006.MDB"), lot("B").Values(), "価格1", "サブテーブル").toDouble(), 110000);
    // Holds the index within Option1 of the rounding button clicked above, not a position counted
    // from the first rounding button.
    EXPECT_EQ(ini("HasuOpt"), "11");
    EXPECT_EQ(ini("KumamotoOpt"), "1");
    EXPECT_EQ(ini("Chiyuui"), "1");

    // Closed again with the frame hidden: "KumamotoOpt" stays as it was.
    WriteIni(kScreenName, "KumamotoOpt", WorkFolderVovovIni(), "0");
    s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->OptionN[6][4]->isChecked());
    EXPECT_FALSE(s->FraKumamoto->isHidden());
    EXPECT_TRUE(s->OptionN[15][0]->isChecked());
    // Leaving the fifth layout hides the frame. The choice made in it on the next line must then
    // not reach the ini file, where it would otherwise replace the "0".
    s->OptionN[6][0]->click();
    s->OptionN[15][2]->setChecked(true);
    s->close();
    EXPECT_EQ(ini("KumamotoOpt"), "0");
}

// Covers the tick buttons and the first pair of clearing buttons, including the answer No, which
// has to leave the data as it was.
TEST_F(SI_OPT_006Test, ButtonsTickAndClearAfterTheirQuestions) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    s->CSCmdBtn1[1]->click(); // 全OFF
    // Both ticks are joined into one string, row 1 first. "00" also shows that clearing writes a
    // zero and does not empty the cell.
    EXPECT_EQ(g.GetText(Mark, 1) + g.GetText(Mark, 2), "00");
    // Row 2 has no ① rate, so its tick can only come from this line. "11" below means the button
    // added row 1 and did not reset row 2.
    g.SetText(Mark, 2, "1");
    s->CSCmdBtn1[5]->click(); // ①に変更ON keeps the other ticks
    EXPECT_EQ(g.GetText(Mark, 1) + g.GetText(Mark, 2), "11");

    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, "①の修正率と価格をクリアしても良いですか？");
        s->CSCmdBtn1[9]->click();
        // vbDefaultButton2 makes No the default button, so pressing Enter at the question does not
        // wipe the rates.
        EXPECT_EQ(boxes.calls().at(0).buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    }
    EXPECT_EQ(g.GetText(Rate1, 1), "98.5");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, "①の修正率と価格をクリアしても良いですか？");
        s->CSCmdBtn1[9]->click();
    }
    // Without the ① rate its factor drops out of the second price: 123456 x 1.012 = 124937.47,
    // which rounds to 125000. An empty rate must not count as zero, which would turn the price
    // into nothing.
    EXPECT_EQ(g.GetText(Rate1, 1), "");
    EXPECT_EQ(g.GetText(Price1, 1), "");
    EXPECT_EQ(g.GetText(Price1 + 2, 1), "125000"); // ② from S × f2 alone

    s->ImNumber1[5]->setText("2018");
    s->ImText1[3]->setText("令和");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, "①時点修正期間をクリアしても良いですか？");
        // The code and the era name beside it have to go together, or a name would be left
        // standing without its code.
        s->CSCmdBtn1[14]->click();
    }
    EXPECT_EQ(s->ImNumber1[5]->text(), "");
    EXPECT_EQ(s->ImText1[3]->text(), "");
}

// Every tick, recompute and clearing button: the rows it ticks, the question it asks and what Yes clears.
TEST_F(SI_OPT_006Test, EveryTickRecomputeAndClearingButton) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    auto marks = [&g] { return g.GetText(Mark, 1) + g.GetText(Mark, 2); };
    s->CSCmdBtn1[1]->click();
    s->CSCmdBtn1[2]->click(); // 全ON
    EXPECT_EQ(marks(), "11");
    s->CSCmdBtn1[1]->click();
    s->CSCmdBtn1[6]->click(); // ②に変更ON: row A has a ② rate
    EXPECT_EQ(marks(), "10");
    // Only row 2 gets a ③ rate, and row 1 is still ticked from the ② button. "11" therefore shows
    // both that the rate is found and that the earlier tick stays.
    g.SetText(Rate1 + 4, 2, "99");
    s->CSCmdBtn1[7]->click(); // ③に変更ON
    EXPECT_EQ(marks(), "11");

    // A wrong price is planted in the cell, so the recompute button has to overwrite it from the
    // base price and the rate to pass.
    g.SetText(Price1, 1, "1");
    s->CSCmdBtn1[3]->click(); // 再計算
    EXPECT_EQ(g.GetText(Price1, 1), "122000");

    // Rates and prices alternate in the grid: Rate1, Rate1 + 2, Rate1 + 4 and Rate1 + 6 hold the
    // rates ① to ④, and each price lies one column to the right. Button 13 empties all four pairs,
    // ④ included, although its question names only ① to ③.
    const struct {
        int button;
        const char *question;
        std::vector<int> cleared; // rate columns whose rate and price are emptied
    } clears[] = {
        {9, "①の修正率と価格をクリアしても良いですか？", {Rate1}},
        {10, "②の修正率と価格をクリアしても良いですか？", {Rate1 + 2}},
        {11, "③の修正率と価格をクリアしても良いですか？", {Rate1 + 4}},
        {12, "④の修正率と価格をクリアしても良いですか？", {Rate1 + 6}},
        {13, "①～③の修正率と価格をクリアしても良いですか？", {Rate1, Rate1 + 2, Rate1 + 4, Rate1 + 6}},
    };
    for (const auto &c : clears) {
        SCOPED_TRACE(c.button);
        // Each round fills every rate again, since the round before emptied some. The recompute
        // that follows puts a price beside each rate, so a cell found empty later was emptied by
        // the button under test.
        for (int row = 1; row <= 2; ++row)
            for (int col = Rate1; col <= Rate1 + 6; col += 2)
                g.SetText(col, row, "101");
        s->CSCmdBtn1[3]->click();
        {
            MsgBoxResponder boxes;
            boxes.answer(vbNo, QString::fromUtf8(c.question));
            s->CSCmdBtn1[size_t(c.button)]->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(g.GetText(c.cleared.front(), 2), "101") << "No keeps the rates";
        {
            // A new responder for each press, so that calls().at(0) is this question and not the
            // one answered No.
            MsgBoxResponder boxes;
            boxes.answer(vbYes, QString::fromUtf8(c.question));
            s->CSCmdBtn1[size_t(c.button)]->click();
            EXPECT_EQ(boxes.calls().at(0).buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        }
        for (int col = Rate1; col <= Rate1 + 6; col += 2) {
            // The check runs both ways: the listed columns must be empty and the others must still
            // be filled, so a button that clears too much fails as well.
            const bool gone = std::find(c.cleared.begin(), c.cleared.end(), col) != c.cleared.end();
            for (int row = 1; row <= 2; ++row) {
                EXPECT_EQ(g.GetText(col, row).isEmpty(), gone) << col << "," << row;
                EXPECT_EQ(g.GetText(col + 1, row).isEmpty(), gone) << col + 1 << "," << row;
            }
        }
    }

    const struct {
        int button;
        const char *question;
        std::vector<int> periods;
    } periods[] = {
        {15, "②時点修正期間をクリアしても良いですか？", {2}},
        {16, "③時点修正期間をクリアしても良いですか？", {3}},
        {17, "①～③時点修正期間をクリアしても良いですか？", {1, 2, 3}},
    };
    for (const auto &c : periods) {
        SCOPED_TRACE(c.button);
        for (int n = 1; n <= 3; ++n) {
            // A period n takes eight number inputs, 8n - 3 to 8n + 4, and the two era names 2n + 1
            // and 2n + 2. For n = 2 these are ImNumber1[13] to ImNumber1[20] with ImText1[5] and
            // ImText1[6]. All three periods are filled, so the untouched ones can be checked too.
            for (int i = 8 * n - 3; i <= 8 * n + 4; ++i)
                s->ImNumber1[size_t(i)]->setText("5");
            s->ImText1[size_t(2 * n + 1)]->setText("令和");
            s->ImText1[size_t(2 * n + 2)]->setText("令和");
        }
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QString::fromUtf8(c.question));
        s->CSCmdBtn1[size_t(c.button)]->click();
        EXPECT_TRUE(boxes.allAnswered());
        for (int n = 1; n <= 3; ++n) {
            const bool gone = std::find(c.periods.begin(), c.periods.end(), n) != c.periods.end();
            for (int i = 8 * n - 3; i <= 8 * n + 4; ++i)
                EXPECT_EQ(s->ImNumber1[size_t(i)]->text().isEmpty(), gone) << i;
            EXPECT_EQ(s->ImText1[size_t(2 * n + 1)]->text().isEmpty(), gone) << n;
            EXPECT_EQ(s->ImText1[size_t(2 * n + 2)]->text().isEmpty(), gone) << n;
        }
    }
}

// The options of the work folder's "Vovov.ini" choose their buttons and are written back on closing; the chosen
// tab is painted and the form tab rebuilds the page range.
TEST_F(SI_OPT_006Test, WorkFolderOptionsTheTabColoursAndThePageRange) {
    // The values cover plain choices as well as odd ones. "x" is no valid tick and leaves its box
    // empty, and "2" for Option19 falls back to the first button. HasuOpt 7 selects Option1[7]
    // directly.
    const std::pair<const char *, const char *> stored[] = {
        {"HasuOpt", "7"},   {"Chiyuui", "0"},   {"Option17", "1"},  {"Option18", "1"},
        {"Check1(0)", "1"}, {"Check1(1)", "x"}, {"Check1(2)", "1"}, {"Option19", "2"},
    };
    for (const auto &[key, value] : stored)
        WriteIni(kScreenName, QString::fromUtf8(key), WorkFolderVovovIni(), QString::fromUtf8(value));
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Option1[7]->isChecked());
    EXPECT_TRUE(s->OptionN[16][0]->isChecked());
    EXPECT_TRUE(s->OptionN[17][1]->isChecked());
    EXPECT_TRUE(s->OptionN[18][1]->isChecked());
    EXPECT_TRUE(s->OptionN[19][0]->isChecked()) << "only 1 chooses 押印欄 印刷する";
    EXPECT_TRUE(s->OptionN[15][2]->isChecked()) << "KumamotoOpt empty: 第一回ﾒﾓ用";
    EXPECT_TRUE(s->Check1[0]->isChecked());
    EXPECT_FALSE(s->Check1[1]->isChecked());
    EXPECT_TRUE(s->Check1[2]->isChecked());

    // The screen opens on tab 0, so this order makes every click a real change of tab and visits
    // tab 0 last.
    for (int tab : {1, 2, 0}) {
        s->SSCommand1[size_t(tab)]->click();
        for (int i = 0; i < 3; ++i) {
            const QString style = s->SSCommand1[size_t(i)]->styleSheet();
            EXPECT_TRUE(style.contains(i == tab ? "#efb516" : "#e0e0e0")) << tab << "," << i;
            EXPECT_TRUE(style.contains(i == tab ? "#300203" : "#000000")) << tab << "," << i;
            // Exactly one panel may be visible. A panel left showing from the tab before would
            // fail here even with the right colours.
            EXPECT_EQ(s->SSPanel1[size_t(i)]->isVisible(), i == tab);
        }
        if (tab == 2) // one ticked row: pages 1 to 1
            EXPECT_EQ(s->ImNumber1[29]->text() + "-" + s->ImNumber1[30]->text(), "1-1");
    }

    // These three differ from the stored values while HasuOpt and Option18 are left alone, so
    // closing is checked for writing changes and for keeping what was not touched.
    s->OptionN[19][1]->setChecked(true);
    s->Check1[0]->setChecked(false);
    s->Check1[1]->setChecked(true);
    s->close();
    EXPECT_EQ(ini("Option19"), "1");
    EXPECT_EQ(ini("Check1(0)"), "0");
    EXPECT_EQ(ini("Check1(1)"), "1");
    EXPECT_EQ(ini("HasuOpt"), "7");
    EXPECT_EQ(ini("Option18"), "1");
    s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->OptionN[19][1]->isChecked());
}

// Enter in a header input moves the focus to the input its place names; the page keys move the pick list.
TEST_F(SI_OPT_006Test, EnterMovesThroughTheHeaderInputsAndThePageKeysMoveTheList) {
    // The code folder and its era table have to be in place before the input gets the focus, since
    // that is when the pick list is needed.
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(folders().gszLotCodePath);
    QList<QStringList> eras;
    // Seventy entries make two full steps of 30 and one that is cut short, so the stop at either
    // end can be seen.
    for (int i = 1; i <= 70; ++i)
        eras.append({QString::number(1900 + i), U("元号%1").arg(i)});
    LotCode_SaveGrid(LotCodeEra, 0, eras);
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    // Qt gives the keyboard focus only inside the active window.
    QApplication::setActiveWindow(s);
    QLineEdit *const none = nullptr;
    // Each row names a starting input and where Enter must lead. Number inputs go on to the era or
    // name box beside them or to the next number, and name boxes go on to the next number input,
    // skipping the code just named. Inputs 28 and 30 end their chains and keep the focus.
    const struct {
        bool text;
        int index;
        QLineEdit *next; // nullptr: the focus stays
        bool stays;
    } moves[] = {
        {false, 0, s->ImText1[0], false},
        {false, 1, s->ImText1[2], false},
        {false, 2, s->ImNumber1[3], false},
        {false, 4, s->ImNumber1[5], false},
        {false, 5, s->ImText1[3], false},
        {false, 8, s->ImNumber1[9], false},
        {false, 9, s->ImText1[4], false},
        {false, 13, s->ImText1[5], false},
        {false, 17, s->ImText1[6], false},
        {false, 21, s->ImText1[7], false},
        {false, 25, s->ImText1[8], false},
        {false, 27, s->ImNumber1[28], false},
        {false, 28, none, true},
        {false, 29, s->ImNumber1[30], false},
        {false, 30, none, true},
        {true, 0, s->ImText1[1], false},
        {true, 1, s->ImNumber1[1], false},
        {true, 2, s->ImNumber1[2], false},
        {true, 3, s->ImNumber1[6], false},
        {true, 4, s->ImNumber1[10], false},
        {true, 5, s->ImNumber1[14], false},
        {true, 6, s->ImNumber1[18], false},
        {true, 7, s->ImNumber1[22], false},
        {true, 8, s->ImNumber1[26], false},
    };
    for (const auto &m : moves) {
        QLineEdit *from = m.text ? s->ImText1[size_t(m.index)] : s->ImNumber1[size_t(m.index)];
        // A widget on a hidden tab does not take the focus until it is shown, so the right tab has
        // to be chosen before setFocus.
        s->ChooseTab(!m.text && m.index >= 29 ? 2 : 0); // the page range lies on the form tab
        from->setFocus();
        // Emitted directly, because QLineEdit sends this signal by itself only when its text
        // passes the validator, and the inputs here are mostly empty.
        Q_EMIT from->returnPressed();
        EXPECT_EQ(s->focusWidget(), m.stays ? from : m.next) << (m.text ? "ImText1 " : "ImNumber1 ") << m.index;
    }

    QFocusEvent in(QEvent::FocusIn);
    // Sending the event opens the list without relying on the window system to hand over the
    // focus.
    QCoreApplication::sendEvent(s->ImNumber1[5], &in);
    ASSERT_TRUE(s->listBox()->isVisible());
    QListWidget *list = s->listBox()->List1();
    ASSERT_EQ(list->count(), 70);
    list->setCurrentRow(0);
    // Page Up moves forward through the list and Page Down back, 30 rows at a time and held within
    // 0 to 69: 60 + 30 stops at 69, then 69 - 30 = 39, and 9 - 30 stops at 0. The rows build on
    // each other, so their order counts.
    const struct {
        Qt::Key key;
        int row;
    } keys[] = {{Qt::Key_PageUp, 30},   {Qt::Key_PageUp, 60},  {Qt::Key_PageUp, 69},
                {Qt::Key_PageDown, 39}, {Qt::Key_PageDown, 9}, {Qt::Key_PageDown, 0}};
    for (const auto &k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
        // The key goes to the input, not to the list, because the input keeps the focus while the
        // list is shown.
        QCoreApplication::sendEvent(s->ImNumber1[5], &press);
        EXPECT_EQ(list->currentRow(), k.row);
    }
}

// Paste puts a one-line text into each cell of a one-row block and recomputes the row, pastes each row of a
// taller block, leaves the tick column alone and says when the clipboard holds no text; copy takes the block.
TEST_F(SI_OPT_006Test, PasteAndCopyOfTheListCells) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    QApplication::clipboard()->setText("110");
    g.SetActiveCell(Rate1, 2);
    // Paste works on the selected block, so the active cell and the selection are both set. A
    // GridBlock takes column and row of its first cell, then column and row of its last.
    g.SetSelBlock(GridBlock(Rate1, 2, Rate1, 2));
    tool(s, "ID_貼り付け");
    EXPECT_EQ(g.GetText(Rate1, 2), "110");
    EXPECT_EQ(g.GetText(Price1, 2), "110000") << "the row is recomputed";

    QApplication::clipboard()->setText("105");
    g.SetActiveCell(Rate1 + 4, 1);
    // The block is two rows high while the clipboard holds one line, so the same value has to land
    // in both rows.
    g.SetSelBlock(GridBlock(Rate1 + 4, 1, Rate1 + 4, 2));
    tool(s, "ID_貼り付け");
    EXPECT_EQ(g.GetText(Rate1 + 4, 1), "105");
    EXPECT_EQ(g.GetText(Rate1 + 4, 2), "105");

    g.SetText(Mark, 1, "1");
    // The pasted "0" differs from the tick already there; an accepted paste would therefore be
    // noticed.
    QApplication::clipboard()->setText("0");
    g.SetActiveCell(Mark, 1);
    g.SetSelBlock(GridBlock(Mark, 1, Mark, 1));
    tool(s, "ID_貼り付け");
    EXPECT_EQ(g.GetText(Mark, 1), "1");

    QApplication::clipboard()->clear();
    g.SetActiveCell(Note, 1);
    g.SetSelBlock(GridBlock(Note, 1, Note, 1));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "データの型が一致しません！");
        tool(s, "ID_貼り付け");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    }

    g.SetActiveCell(Rate1, 2);
    g.SetSelBlock(GridBlock(Rate1, 2, Rate1, 2));
    tool(s, "ID_コピー");
    // Trimmed, so a row end or tab that a block copy may add does not decide the result.
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "110");
}

// The sort option sorts only through 並替; a price method button recomputes every row; 再取込 shows the list.
TEST_F(SI_OPT_006Test, SortButtonPriceMethodAndReimportShowTheirEffect) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    ASSERT_EQ(g.GetText(LotNo, 1), "A"); // 親子設定順
    // Choosing the order alone must not move the rows. A has number 2 and B number 1, so the two
    // change places once the sort button is pressed, and A's prices are read from row 2 from then
    // on.
    s->Option1[1]->click();              // 整理番号+標宅順
    EXPECT_EQ(g.GetText(LotNo, 1), "A");
    s->CSCmdBtn1[0]->click(); // 並替
    EXPECT_EQ(g.GetText(LotNo, 1), "B");
    EXPECT_EQ(g.GetText(Price1 + 2, 2), "123000"); // ② over ①: 123,456 x 0.985 x 1.012
    // This method applies each rate to the base price by itself. 123456 x 1.012 = 124937.47 rounds
    // to 125000, where the product of both rates gave 123000.
    s->Option1[9]->click();                        // 標準価格×各修正率
    EXPECT_EQ(g.GetText(Price1 + 2, 2), "125000"); // 123,456 x 1.012
    // Going to the first tab beforehand makes the later check on panel 1 meaningful: the reload
    // itself has to switch to the list.
    s->ChooseTab(0);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "評価書の価格を再読み込みしても良いですか？");
    s->CSCmdBtn1[4]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(s->SSPanel1[1]->isVisible());
    EXPECT_EQ(g.GetText(LotNo, 1), "B") << "sorted by the chosen order after the reload";
    EXPECT_EQ(g.GetText(Price1 + 2, 2), "125000");
}

// 印刷設定 keeps the paper under the screen's name; プリンターの設定 opens the printer set-up.
TEST_F(SI_OPT_006Test, PrintSettingsUnderTheScreensNameAndThePrinterSetUp) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    bool shown = false;
    // Registered before the tool is triggered, because the result is read as soon as the tool
    // returns. The hook has to pick the paper and press the button while the dialog is up.
    test::whenShown<PrinterOpt>([&](PrinterOpt *d) {
        shown = true;
        d->Combo1->setCurrentText("B4");
        d->Command1[0]->click();
    });
    tool(s, "ID_印刷設定");
    ASSERT_TRUE(shown);
    QString paper;
    int scale = 0;
    double x = 0, y = 0;
    // Read back under the screen's own name, so a setting saved under a shared or wrong key would
    // not give B4.
    LoadPrinterSettings("SI_OPT_006", paper, scale, x, y);
    EXPECT_EQ(paper, "B4");
    std::vector<FileDialogRequest::Kind> asked;
    // Returning no value counts as a cancelled dialog; only the kind of request is of interest,
    // and exactly one is expected.
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        asked.push_back(r.kind);
        return std::nullopt;
    });
    tool(s, "ID_プリンターの設定");
    EXPECT_EQ(asked, std::vector<FileDialogRequest::Kind>{FileDialogRequest::PrinterSetup});
}

TEST_F(SI_OPT_006Test, PrintsTheTickedRowsToPreviewAndPdfAndAsksForAPageRange) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    // With no ticked row there is no page to print. The preview then warns, switches to the form
    // tab where the range is entered, and records no job.
    s->CSCmdBtn1[1]->click(); // nothing ticked
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "頁指定を確認して下さい！");
        tool(s, "ID_プレビュー");
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    }
    EXPECT_TRUE(s->SSPanel1[2]->isVisible());
    EXPECT_TRUE(recordedJobs().empty());

    s->CSCmdBtn1[2]->click(); // 全ON
    s->ChooseTab(0);
    tool(s, "ID_プレビュー");
    // Takes the pages out of the record, so the later checks see only what came after. Two ticked
    // rows fit on one page.
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(QFileInfo(pages[0].path()).fileName(), "SI_OPT_06_01.crf");
    EXPECT_EQ(FieldText(pages[0], "宅地1-1"), "A");
    EXPECT_EQ(FieldText(pages[0], "備考4_1"), "");
    EXPECT_EQ(FieldText(pages[0], "修正率1_1"), "98.5");

    // A page range typed on the form tab stays in force.
    s->ChooseTab(2);
    // Page 2 uses the second form and has no lots, since both rows are on page 1. Its empty first
    // field shows that the typed range was used and not rebuilt from the ticks.
    s->ImNumber1[29]->setText("2");
    s->ImNumber1[30]->setText("2");
    tool(s, "ID_プレビュー");
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(QFileInfo(pages[0].path()).fileName(), "SI_OPT_06_02.crf");
    EXPECT_EQ(FieldText(pages[0], "宅地1-1"), "");

    // The handler holds this variable by reference. While it is empty the choice counts as
    // cancelled; giving it a path below makes the same handler accept.
    std::optional<QString> answer;
    SetFileDialogHandler([&answer](const FileDialogRequest &) { return answer; });
    s->ChooseTab(0);
    tool(s, "ID_PDF出力"); // cancelled
    EXPECT_TRUE(recordedJobs().empty());

    SetPageSinkFactory(kPrintPdf, {}); // the real PDF writer
    answer = path("時点.pdf");
    MsgBoxResponder boxes;
    boxes.answer(vbNo, "ＰＤＦファイルを作成しました。");
    tool(s, "ID_PDF出力");
    ASSERT_TRUE(QFileInfo::exists(path("時点.pdf")));
    // Only the look into the text depends on the external tool, so the check that the file exists
    // is made before the test can be skipped.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    // The dash makes pdftotext write to standard output, where the title and the first lot's
    // address can be searched.
    p.start("pdftotext", {path("時点.pdf"), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("標準宅地の時点修正率一覧表")) << text.toStdString();
    EXPECT_TRUE(text.contains("東町1-1")) << text.toStdString();
}

TEST_F(SI_OPT_006Test, CsvToolWritesIntoTheChosenFolder) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    QDir().mkpath(path("csv"));
    // Keeps the test from opening anything on the desktop. TearDown does not reset this handler,
    // so the test does so itself after the export.
    SetUrlOpener([](const QUrl &) { return true; });
    SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
        EXPECT_EQ(r.kind, FileDialogRequest::Folder);
        return path("csv");
    });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "完了しました！");
    tool(s, "ID_CSV出力");
    SetUrlOpener({});
    EXPECT_TRUE(QFileInfo::exists(path("csv/標準宅地の時点修正率一覧表.CSV")));
    EXPECT_EQ(ini("CSVPath"), path("csv"));

    // The next time the browser starts at the stored folder; a cancelled choice asks and writes nothing.
    ASSERT_TRUE(QFile::remove(path("csv/標準宅地の時点修正率一覧表.CSV")));
    QString startedAt;
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        startedAt = r.startFolder;
        return std::nullopt;
    });
    MsgBoxResponder none;
    tool(s, "ID_CSV出力");
    EXPECT_EQ(startedAt, path("csv"));
    EXPECT_TRUE(none.calls().empty());
    EXPECT_FALSE(QFileInfo::exists(path("csv/標準宅地の時点修正率一覧表.CSV")));
}

TEST_F(SI_OPT_006Test, EraCodesComeFromThePickListOrByTheirCode) {
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(folders().gszLotCodePath);
    LotCode_SaveGrid(LotCodeEra, 0, {{"1988", "平成"}, {"2018", "令和"}});
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    // A list number with a master gives the path of its file in the code folder, and one without a
    // master gives an empty string.
    EXPECT_EQ(s->mst_name(1), path("CODE_SI/sicd_001.MDB"));
    EXPECT_EQ(s->mst_name(6), "");
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(s->ImNumber1[5], &in);
    ASSERT_TRUE(s->listBox()->isVisible());
    ASSERT_EQ(s->listBox()->List1()->count(), 2);
    s->listBox()->List1()->setCurrentRow(1);
    // Called directly in place of a pick by the user. It puts code and name into the pair whose
    // input last got the focus and hides the list.
    s->pr_fmListBox_ListEnter(s->listBox()->List1()->item(1)->text());
    EXPECT_FALSE(s->listBox()->isVisible());
    EXPECT_EQ(s->ImNumber1[5]->text(), "2018");
    EXPECT_EQ(s->ImText1[3]->text(), "令和");

    QCoreApplication::sendEvent(s->ImNumber1[9], &in);
    // The second way to a name: a typed code is looked up on Enter, so 1988 gives 平成 without the
    // list being used.
    s->ImNumber1[9]->setText("1988");
    Q_EMIT s->ImNumber1[9]->returnPressed();
    EXPECT_EQ(s->ImText1[4]->text(), "平成");
    QCoreApplication::sendEvent(s->ImNumber1[10], &in); // the year has no list
    EXPECT_FALSE(s->listBox()->isVisible());
}

TEST_F(SI_OPT_006Test, KeypadPlusRegistersTheAddresseeEnterMovesDownTheRatesLeavingHidesTheList) {
    // The master folder has to be there before the master file can be made in it and before the
    // screen opens.
    folders().gszLotMasterPath = path("MST_SI");
    QDir().mkpath(folders().gszLotMasterPath);
    const QString master = EnsureLotMaster(39);
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    // Carries the keypad modifier, as the plus of the number pad does.
    auto plus = [](QWidget *w) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
        QCoreApplication::sendEvent(w, &key);
    };
    // Sends the event without moving the real focus. The screen reacts as if the focus had
    // changed, while focusWidget() still reports the widget set by setFocus.
    auto focus = [](QWidget *w, QEvent::Type type) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    };
    // Code 0 is refused and code 7 accepted. The refused case has to come first: the lookup asks
    // for code 7 in both rounds, and once it is registered it would be found in either.
    const struct {
        const char *code;
        bool registered;
    } cases[] = {{"0", false}, {"7", true}};
    for (const auto &c : cases) {
        // Puts the focus on another input first, so finding it on ImText1[0] later can only be the
        // work of the plus key.
        s->ImText1[1]->setFocus();
        focus(s->ImNumber1[0], QEvent::FocusIn);
        ASSERT_TRUE(s->listBox()->isVisible()) << c.code;
        s->ImNumber1[0]->setText(QString::fromUtf8(c.code));
        plus(s->ImNumber1[0]);
        EXPECT_EQ(s->focusWidget() == s->ImText1[0], c.registered) << c.code;
        s->ImText1[0]->setText(QStringLiteral("東京都知事"));
        // Leaving the name box is what writes the name to the master, and only if the plus key had
        // started a registration.
        focus(s->ImText1[0], QEvent::FocusOut);
        EXPECT_EQ(LotMaster_Lookup(master, 7) == QStringLiteral("東京都知事"), c.registered) << c.code;
    }

    // The pick list goes when the screen is left.
    focus(s->ImNumber1[0], QEvent::FocusIn);
    QCoreApplication::processEvents();
    s->listBox()->show(); // as the input shows it, whatever the window system did meanwhile
    ASSERT_TRUE(s->listBox()->isVisible());
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s->listBox()->isVisible());

    // Enter goes down in the rates and prices of ① to ③ and stays elsewhere.
    ASSERT_GE(s->grid().MaxRows(), 2);
    // Each pair is a column and the row expected after Enter from row 1. Rate1 and Rate1 + 5, the
    // ③ price, go down to row 2; Rate1 + 6, the ④ rate, and the remark stay in row 1. The column
    // must not change in any case.
    for (const auto &[col, row] :
         {std::pair{int(Rate1), 2}, std::pair{Rate1 + 5, 2}, std::pair{Rate1 + 6, 1}, std::pair{int(Note), 1}}) {
        s->grid().SetActiveCell(col, 1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(s->vaSpread1, &enter);
        EXPECT_EQ(s->grid().ActiveRow(), row) << col;
        EXPECT_EQ(s->grid().ActiveCol(), col);
    }
}

TEST_F(SI_OPT_006Test, PrefectureElevenHasBorderMarksAndThePriceTextTool) {
    // Set before opening, because the screen builds the border mark column and shows the extra
    // tool according to the prefecture.
    titleInfo().prefectureNo = 11;
    RegisterFormFactory("SI_OPT_006_T", [] { return new QWidget; });
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    EXPECT_EQ(g.GetText(15, 0), "ﾎﾞｰﾀﾞｰﾏｰｸ");
    EXPECT_EQ(g.TypeComboBoxList(15, 1), "P\tD\tPD");
    EXPECT_TRUE(s->tool("ID_価格情報ﾃｷｽﾄ出力")->isVisible());
    s->CSCmdBtn1[1]->click();
    // Only row 2 gets a remark, so "01" shows that rows without one stay unticked.
    g.SetText(Note, 2, "境");
    s->CSCmdBtn1[8]->click(); // ﾎﾞｰﾀﾞｰﾏｰｸON ticks the rows with a remark
    EXPECT_EQ(g.GetText(Mark, 1) + g.GetText(Mark, 2), "01");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "時点修正期間が入力されていません。");
        // Row 2 is ticked, so the tool gets as far as the periods, which are still empty.
        tool(s, "ID_価格情報ﾃｷｽﾄ出力");
    }
    // The periods are still empty, yet the message is now about the ticks: the ticks are checked
    // before the periods.
    g.SetText(Mark, 2, "0");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "対象データにチェックをつけてください。");
    tool(s, "ID_価格情報ﾃｷｽﾄ出力");
    EXPECT_TRUE(boxes.allAnswered());
}

// The list is a window of its own over the main window. Its box about the missing parent-child file comes up
// while it opens; once the box is answered the list is the active window, not the main window under it.
TEST_F(SI_OPT_006Test, IsTheActiveWindowAfterTheBoxOfItsOpening) {
    // The fixture created this file with the lot tree; taking it away is what brings up the box
    // during opening.
    ASSERT_TRUE(QFile::remove(LotTreeDbPath()));
    QWidget main;
    main.show();
    main.activateWindow();
    QCoreApplication::processEvents();
    // If the main window were not active beforehand, the final check could pass without the list
    // having taken over from it.
    ASSERT_EQ(QApplication::activeWindow(), &main);
    // Uses real message boxes here, since only a real window can take the active state away. The
    // handler is put back straight after opening and before the next assertion, so a failure there
    // does not leave it in place.
    const MsgBoxHandler previous = SetMsgBoxHandler(&ShowWidgetMsgBox);
    QString said;
    // Clicks the first button from within the box's own event loop; open() would not return
    // otherwise.
    test::whenShown<QMessageBox>([&said](QMessageBox *box) {
        said = box->text();
        box->buttons().constFirst()->click();
    });
    SI_OPT_006 *s = open();
    SetMsgBoxHandler(previous);
    ASSERT_TRUE(s);
    EXPECT_EQ(said, "親子設定のファィルが存在しません！");
    QCoreApplication::processEvents();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), s);
}

TEST_F(SI_OPT_006Test, LaysOutOnTheScreenSize) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    for (int tab = 0; tab < 3; ++tab) {
        s->ChooseTab(tab);
        // The widget's size leaves out the window frame, so the frame's share is subtracted to
        // make the whole window match the screen.
        s->resize(test::kLayoutScreen - (s->frameGeometry().size() - s->size()));
        for (const test::LayoutIssue &issue : test::CheckLayout(s, test::LayoutRules::All))
            ADD_FAILURE() << "tab " << tab << ": " << issue.describe().toStdString();
    }
}

// Each date of the cover tab reads as era, year 年, month 月, day, and its boxes name the date in their tooltips.
TEST_F(SI_OPT_006Test, TheDatesOfTheCoverShowTheirUnitsAndNameTheirBoxes) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    s->ChooseTab(0);
    auto *grid = qobject_cast<QGridLayout *>(s->ImNumber1[2]->parentWidget()->layout());
    ASSERT_TRUE(grid);
    auto after = [&](QWidget *w) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        QLayoutItem *next = grid->itemAtPosition(r, c + cs);
        auto *label = next ? qobject_cast<QLabel *>(next->widget()) : nullptr;
        return label ? label->text() : QString(U("<none>"));
    };
    // Indexes of one date: code and year are in ImNumber1, name is in ImText1, and month and day
    // follow the year. {5, 3, 6} means code 5, name 3, year 6, month 7 and day 8. The day's label
    // also tells the start of a period from its end.
    struct Date {
        int code, name, year;
        const char *tip, *day;
    };
    const Date dates[] = {
        {1, 2, 2, "発行年月日", "日"},
        {5, 3, 6, "①時点修正期間 始期", "日から"},
        {9, 4, 10, "①時点修正期間 終期", "日まで"},
        {13, 5, 14, "②時点修正期間 始期", "日から"},
        {17, 6, 18, "②時点修正期間 終期", "日まで"},
        {21, 7, 22, "③時点修正期間 始期", "日から"},
        {25, 8, 26, "③時点修正期間 終期", "日まで"},
    };
    for (const Date &d : dates) {
        SCOPED_TRACE(d.tip);
        EXPECT_EQ(after(s->ImNumber1[size_t(d.year)]), U("年"));
        EXPECT_EQ(after(s->ImNumber1[size_t(d.year + 1)]), U("月"));
        EXPECT_EQ(after(s->ImNumber1[size_t(d.year + 2)]), U(d.day));
        const QWidget *boxes[] = {s->ImNumber1[size_t(d.code)], s->ImText1[size_t(d.name)],
                                  s->ImNumber1[size_t(d.year)], s->ImNumber1[size_t(d.year + 1)],
                                  s->ImNumber1[size_t(d.year + 2)]};
        for (const QWidget *box : boxes)
            EXPECT_TRUE(box->toolTip().startsWith(U(d.tip))) << box->objectName().toStdString();
    }
}

// The smallest screen the program runs on takes the whole window, its window buttons and every button of each tab.
TEST_F(SI_OPT_006Test, FitsA1024x768Screen) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    // The room left for the content once the window frame is taken off the screen.
    const QSize area = QSize(1024, 768) - (s->frameGeometry().size() - s->size());
    for (int tab = 0; tab < 3; ++tab) {
        s->ChooseTab(tab);
        // Takes the larger of the layout's own minimum and any minimum set on the window, since
        // either can keep it from shrinking. It is measured after each change of tab, because the
        // visible content may change it.
        const QSize least = s->minimumSizeHint().expandedTo(s->minimumSize());
        EXPECT_LE(least.width(), area.width()) << "tab " << tab;
        EXPECT_LE(least.height(), area.height()) << "tab " << tab;
        s->resize(area);
        for (const test::LayoutIssue &issue : test::CheckLayout(s, test::LayoutRules::All))
            ADD_FAILURE() << "tab " << tab << ": " << issue.describe().toStdString();
    }
}

} // namespace si_opt_006_test
} // namespace doza::test
