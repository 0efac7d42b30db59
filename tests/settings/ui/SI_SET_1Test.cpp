/*
 * Exercises the settings dialog through its widgets and compares its form values with the settings
 * stored in the work file and with the global settings record. Prepare loads the dialog without
 * blocking, so a test can click and read back at once; Disp and the file commands open a modal
 * window, so their action is queued with WhenModal beforehand. Edition, map switch and prefecture
 * code are process-wide values that take effect at Prepare, and a test sets them before it. The
 * fixture swaps the screen printer for a recorder and puts the shared state back afterwards.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/ui/Screens.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsPresets.h"
#include "common/SettingsRecord.h"
#include "common/Context.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsText.h"
#include "settings/ui/SI_SET_1.h"
#include "settings/ui/SI_SET_1_EXP.h"
#include "settings/ui/SI_SET_1_IMP.h"
#include "settings/ui/SettingsDialogHooks.h"
#include "shell/AppContext.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"
#include "support/WidgetKeys.h"

using namespace doza;
using namespace doza::test;

namespace {

// Closes the next modal dialog that opens with the given action.
void WhenModal(std::function<void(QWidget *)> act) {
    // The timer fires only when an event loop runs, here the loop of the modal window, so this
    // must be called before the blocking call. The action is copied into the lambda because this
    // function has long returned by then.
    QTimer::singleShot(0, [act] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        act(w);
    });
}

// Gives each test a work file with the dialog hooks installed and prefecture 13 set. What it
// changes outside the work file is process-wide, so TearDown has to undo each of these settings or
// they would reach the next suite.
class SettingsDialog : public SettingsWorkFile {
protected:
    void SetUp() override {
        SettingsWorkFile::SetUp();
        ResetAppContext();
        InstallSettingsDialogHooks();
        // 13 is not 9, the prefecture for which Check1(81) is offered, so that box stays hidden
        // unless a test changes the code.
        defaultInfo().gaSetteiPrefCode[0] = 13;
        // The recorder holds a pointer to this fixture, so TearDown must put the previous printer
        // back before the object goes away.
        m_previousPrinter = SetScreenCopyPrinter([this](QWidget *, bool landscape) { prints.push_back(landscape); });
    }
    void TearDown() override {
        // Other suites expect the dialogs unregistered, as before start-up registers them.
        RegisterFormFactory(QStringLiteral("SI_SET_1"), nullptr);
        RegisterFormFactory(QStringLiteral("SI_SET_1_EXP"), nullptr);
        SetScreenCopyPrinter(m_previousPrinter);
        UnloadAllForms();
        settingsDialogHooks() = {};
        ResetAppContext();
        defaultInfo().gaSetteiPrefCode[0] = 0;
        SettingsWorkFile::TearDown();
    }
    // Creates the comparison table file with one row for each name, numbered from 0 in 条件. Empty
    // and repeated names go in as given, which the list order test needs. A failing ASSERT leaves
    // this helper only, not the calling test.
    void addComparisonTables(std::initializer_list<const char *> names) {
        const QString file = work() + QStringLiteral("/SI_HJN.MDB");
        CreateDb_SI_HJN(file);
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        int n = 0;
        for (const char *name : names)
            db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名) VALUES ('住宅', ?, ?, '')"),
                       {U(name), QString::number(n++)});
        DB_Close(db);
    }
    // Saves a form as the work file's settings.
    void storeForm(const std::function<void(SettingsForm &)> &change) {
        // The form starts from the 2027 standard preset, so a test states only where it differs.
        // It must be stored before Prepare, which loads the file.
        SettingsForm f;
        SetSettingsDefaults(f, std::nullopt, kStandardStyle2027);
        change(f);
        SaveSettingsDb(f);
    }

    // One entry for each printed page, true for landscape and false for portrait.
    std::vector<bool> prints;

private:
    ScreenCopyPrinter m_previousPrinter;
};

TEST_F(SettingsDialog, SectionsShownByTargetScreen) {
    SI_SET_1 dlg;
    dlg.Prepare(1);
    const QList<int> shown{0, 1, 11};
    // Starting at -1 lets the first shown section lie at 0; each further one must lie lower than
    // the one before, so the sections are stacked in index order.
    int lastY = -1;
    for (int k = 0; k < kSettingsSections; ++k) {
        EXPECT_EQ(!dlg.PanSettei[k]->isHidden(), shown.contains(k)) << k;
        EXPECT_EQ(dlg.CsCmdJump[k]->isEnabled(), shown.contains(k)) << k;
        if (shown.contains(k)) {
            EXPECT_GT(dlg.PanSettei[k]->y(), lastY) << k;
            lastY = dlg.PanSettei[k]->y();
        }
    }
    EXPECT_EQ(dlg.PanSettei[0]->y(), 0);
    EXPECT_FALSE(dlg.PanJump->isHidden());
    dlg.Jump(11);
    EXPECT_TRUE(dlg.CsCmdJump[11]->font().bold());
    EXPECT_EQ(dlg.CsCmdJump[11]->palette().color(QPalette::Button), QColor(239, 181, 22));
    EXPECT_FALSE(dlg.CsCmdJump[0]->font().bold());
    EXPECT_EQ(dlg.CsCmdJump[0]->palette().color(QPalette::Button), QColor(224, 224, 224));

    // A second Prepare on the same dialog has to undo the first: section 1 goes, and the jump bar
    // with it.
    dlg.Prepare(4);
    EXPECT_FALSE(dlg.PanSettei[0]->isHidden());
    EXPECT_TRUE(dlg.PanSettei[1]->isHidden());
    EXPECT_TRUE(dlg.PanJump->isHidden());

    // Each pair is a target screen with the sections it shows. A target such as 3 that has none
    // gives an empty list.
    const std::pair<int, QList<int>> cases[] = {
        {0, {0, 1, 2, 3, 5, 6, 7, 8, 10, 11}}, {5, {0, 2, 5}}, {6, {0, 7}}, {7, {0, 6}}, {8, {8}}, {12, {11}}, {3, {}}};
    for (const auto &[target, sections] : cases)
        EXPECT_EQ(SI_SET_1::SectionsFor(target), sections) << target;
}

// Opened on every section in a 1280×1024 screen, a jump to a section that fits the view shows its grid whole,
// the ⑤ rounding grid with its 丸め方法 row too; in a 1024×768 screen the window stays on the screen.
TEST_F(SettingsDialog, AJumpShowsItsSectionsGridWhole) {
    for (const QRect room : {QRect(0, 0, 1280, 1024), QRect(0, 0, 1024, 768)}) {
        const std::string where = " at " + std::to_string(room.width());
        SI_SET_1 dlg;
        dlg.Prepare(0);
        dlg.FitToRoom(room);
        dlg.show();
        QApplication::processEvents();
        // The height plus 40 must fit the room, so the dialog may be at most 984 high in the
        // larger room and 728 in the smaller.
        EXPECT_LE(dlg.height() + 40, room.height()) << where;
        // Set only when grid 5 was found whole in section 5 without further scrolling. Without
        // this flag the test would also pass if that section had taken the branch for tall
        // sections.
        bool fifthFits = false; // ⑤収益還元法 with its rounding grid
        for (int k = 0; k < kSettingsSections; ++k) {
            QWidget *section = dlg.PanSettei[k];
            if (section->isHidden())
                continue;
            // Grids count from 1 up to and including kSettingsGrids, while sections count from 0.
            for (int n = 1; n <= kSettingsGrids; ++n) {
                SpreadWidget *grid = dlg.SS1[n];
                // A grid is matched to its section by parentage, so a section may hold several
                // grids or none.
                if (!section->isAncestorOf(grid))
                    continue;
                dlg.Jump(k);
                // The pending layout and scroll events must be handled first, or the position
                // measured next could be the one from before the jump.
                QApplication::processEvents();
                QWidget *view = dlg.Scr->viewport();
                // The grid's rectangle is taken in viewport coordinates, which include the scroll
                // offset, so containment means the whole grid is in sight.
                const QRect at(grid->mapTo(view, QPoint(0, 0)), grid->size());
                if (section->height() <= view->height()) {
                    EXPECT_TRUE(view->rect().contains(at)) << "section " << k << " grid " << n << where;
                    fifthFits = fifthFits || (k == 5 && n == 5);
                } else {
                    // Too tall for the view: the grid is reached by scrolling on.
                    dlg.Scr->ensureWidgetVisible(grid, 0, 0);
                    QApplication::processEvents();
                    EXPECT_TRUE(view->rect().contains(QRect(grid->mapTo(view, QPoint(0, 0)), grid->size())))
                        << "section " << k << " grid " << n << where;
                }
            }
        }
        if (room.width() == 1280)
            EXPECT_TRUE(fifthFits) << where;
        dlg.close();
    }
}

TEST_F(SettingsDialog, NewWorkFileShowsTheStandardPresetAndOkSavesIt) {
    addComparisonTables({"別表A", "2027標準"});
    ASSERT_FALSE(QFile::exists(settingsFile()));
    SI_SET_1 dlg;
    dlg.Prepare(0);
    // Prepare creates the file but writes no settings row; the row appears only when the dialog is
    // saved.
    ASSERT_TRUE(QFile::exists(settingsFile()));
    EXPECT_EQ(rowCount(U("主テーブル")), 0); // created empty

    SettingsForm expected;
    // The names are in sorted order here, not in the order they were added. 別表A is therefore index
    // 1, which the combo edit further down relies on.
    expected.SetComboItems({U("2027標準"), U("別表A")});
    SetSettingsDefaults(expected, std::nullopt, kStandardStyle2027);
    EXPECT_EQ(dlg.Form(), expected);
    EXPECT_EQ(dlg.Combo1[0]->currentText(), U("2027標準"));
    EXPECT_TRUE(dlg.Option1[73]->isChecked());
    EXPECT_EQ(dlg.SS1[3]->grid()->GetText(4, 5).toDouble(), 2);

    // Edits in the widgets reach the saved items.
    dlg.Combo1[0]->setCurrentIndex(1);
    dlg.ImText1[0]->setText(U("許諾第1号"));
    dlg.Check1[13]->click();
    dlg.Option1[12]->click();
    dlg.CsCmdOK->click();
    EXPECT_EQ(dlg.Result(), 1);
    EXPECT_EQ(rowCount(U("主テーブル")), 1);
    EXPECT_EQ(stored(U("文字テーブル"), 100).toString(), U("別表A"));
    EXPECT_EQ(stored(U("文字テーブル"), 0).toString(), U("許諾第1号"));
    // The numeric keys are offset by control type: a check box is stored at 100 plus its index and
    // an option at 200 plus its index, so Check1(13) is 113 and Option1(12) is 212. A ticked box
    // is stored as 1, a chosen option as -1.
    EXPECT_EQ(stored(U("数値テーブル"), 113).toDouble(), 1);
    EXPECT_EQ(stored(U("数値テーブル"), 212).toDouble(), -1);
    // Options 12 and 73 belong to one group, so choosing 12 has cleared 73.
    EXPECT_EQ(stored(U("数値テーブル"), 273).toDouble(), 0);
    // The record follows the save.
    EXPECT_EQ(gtSettings().SummaryStyleNo, 0);
    EXPECT_EQ(gtSettings().UseWithStructure, 1);
}

TEST_F(SettingsDialog, StoredTableMissingFromTheListSelectsTheStandardTable) {
    addComparisonTables({"2027標準"});
    // 旧表 must be in the form's own item list before it can be selected, although the table file
    // has no such name. That makes the stored text one the dialog cannot find again.
    storeForm([](SettingsForm &f) {
        f.SetComboItems({U("旧表")});
        f.SelectComboText(U("旧表"));
    });
    SI_SET_1 dlg;
    dlg.Prepare(0);
    EXPECT_EQ(dlg.Form().ComboText(), U("2027標準"));

    // Without any table the combo stays empty and saves the empty text.
    QFile::remove(work() + QStringLiteral("/SI_HJN.MDB"));
    SI_SET_1 bare;
    bare.Prepare(0);
    EXPECT_FALSE(bare.Form().HasComboSelection());
    bare.CsCmdOK->click();
    EXPECT_EQ(stored(U("文字テーブル"), 100).toString(), QString());
}

// Cancel and closing the window both return 0, and after Cancel no row is written; the toolbar's
// return command returns 1 and leaves one row.
TEST_F(SettingsDialog, ModalDispReturnsWhetherSaved) {
    {
        SI_SET_1 dlg;
        WhenModal([](QWidget *w) { static_cast<SI_SET_1 *>(w)->CsCmdCancel->click(); });
        EXPECT_EQ(dlg.Disp(0, 0), 0);
        EXPECT_EQ(rowCount(U("主テーブル")), 0);
    }
    {
        // The registry's two-argument call: the sales-comparison screen's section alone.
        SI_SET_1 dlg;
        WhenModal([](QWidget *w) {
            auto *d = static_cast<SI_SET_1 *>(w);
            EXPECT_EQ(d->HyokaSettei(), 4);
            EXPECT_TRUE(d->PanJump->isHidden());
            d->reject(); // closing the window
        });
        EXPECT_EQ(dlg.Disp(QVariantList{4, 0}), 0);
    }
    {
        SI_SET_1 dlg;
        WhenModal([](QWidget *w) { static_cast<SI_SET_1 *>(w)->Tool(U("ID_戻る"))->trigger(); });
        EXPECT_EQ(dlg.Disp(QVariantList{0}), 1);
        EXPECT_EQ(rowCount(U("主テーブル")), 1);
    }
}

TEST_F(SettingsDialog, SilentModesWritePresetsWithoutShowing) {
    SI_SET_1 dlg;
    // A list with a single element holds the mode, not the target screen: {2} writes a preset
    // silently, while {4, 0} in the test above opens the dialog for target 4.
    EXPECT_EQ(dlg.Disp(QVariantList{2}), 1); // the main menu's call for the Tokyo Bureau edition
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(stored(U("数値テーブル"), 227).toDouble(), -1);
    EXPECT_EQ(gtSettings().SummaryStyleNo, 3);

    // The second call must replace the first preset completely: option 27, stored at 227, returns
    // to 0 and option 73, stored at 273, becomes -1.
    EXPECT_EQ(dlg.Disp(0, 1), 1);
    EXPECT_EQ(stored(U("数値テーブル"), 227).toDouble(), 0);
    EXPECT_EQ(stored(U("数値テーブル"), 273).toDouble(), -1);
    EXPECT_EQ(gtSettings().SummaryStyleNo, 6);
}

TEST_F(SettingsDialog, TokyoBureauEditionForcesItsSummaryStyle) {
    appContext().gszEdition = U("Qv東京主税局2027");
    // What is stored is the plain standard preset with option 73, so finding option 27 chosen
    // below can come from the edition alone.
    storeForm([](SettingsForm &) {});
    SI_SET_1 dlg;
    dlg.Prepare(0);
    EXPECT_TRUE(dlg.Option1[27]->isChecked());
    // With these options off, among them 73 and 12 of the summary style, a click on them cannot
    // replace the forced choice.
    for (int o : {73, 12, 15, 16, 68, 40, 82})
        EXPECT_FALSE(dlg.Option1[o]->isEnabled()) << o;
    EXPECT_FALSE(dlg.Tool(U("ID_一括で2027標準設定にする"))->isEnabled());
    // The Tokyo Bureau marking of the factor grid.
    GridModel *g = dlg.SS1[2]->grid();
    // The grid model takes the column before the row. The locks asked for here are in columns 1
    // and 4, column 5 stays open, and row 0 holds the headings that change with the style.
    EXPECT_TRUE(g->Lock(1, 1));
    EXPECT_TRUE(g->Lock(4, 3));
    EXPECT_FALSE(g->Lock(5, 1));
    EXPECT_EQ(g->GetText(5, 0), U("個性率"));
    EXPECT_EQ(g->GetText(6, 0), U("画地条件"));

    dlg.CsCmdOK->click();
    EXPECT_EQ(stored(U("数値テーブル"), 227).toDouble(), -1);
    EXPECT_EQ(stored(U("数値テーブル"), 273).toDouble(), 0);

    // Choosing the standard style again lifts the marking.
    appContext().gszEdition.clear();
    // The save above left option 27 in the file, so this dialog still opens on that style without
    // the edition. It takes the click on 73 to unlock the columns and bring back the other
    // headings.
    SI_SET_1 standard;
    standard.Prepare(0);
    standard.Option1[73]->click();
    EXPECT_FALSE(standard.SS1[2]->grid()->Lock(1, 1));
    EXPECT_EQ(standard.SS1[2]->grid()->GetText(5, 0), U("地域格差"));
    EXPECT_EQ(standard.SS1[2]->grid()->GetText(6, 0), U("画地条件(個性率)"));
}

TEST_F(SettingsDialog, ClicksFollowTheDependenciesAndMarking) {
    SI_SET_1 dlg;
    dlg.Prepare(0);
    // Metres and kilometres exclude each other.
    dlg.Check1[102]->click();
    EXPECT_FALSE(dlg.Check1[121]->isChecked());
    EXPECT_FALSE(dlg.Check1[121]->isEnabled());
    // Unticking 102 only frees 121; the tick that 121 lost does not come back.
    dlg.Check1[102]->click();
    EXPECT_TRUE(dlg.Check1[121]->isEnabled());
    EXPECT_FALSE(dlg.Check1[121]->isChecked());

    // Area rounding: one box at most.
    dlg.Check1[19]->click();
    // Boxes 19, 84 and 120 act as one group in which the last click wins, yet each remains a check
    // box that can be off.
    dlg.Check1[84]->click();
    EXPECT_FALSE(dlg.Check1[19]->isChecked());
    EXPECT_TRUE(dlg.Check1[84]->isChecked());
    dlg.Check1[120]->click();
    EXPECT_EQ(dlg.Form().Check(84), 0);
    EXPECT_EQ(dlg.Form().Check(120), 1);

    // A summary style without group evaluation clears and locks it.
    dlg.Check1[117]->click();
    // Box 86 follows 117 although it is hidden, so its value is read from the form and not from
    // the screen.
    EXPECT_EQ(dlg.Form().Check(86), 1);
    EXPECT_TRUE(dlg.Check1[86]->isHidden());
    // Option 12 has no group evaluation: it unticks 117, takes 86 along and disables 117, so the
    // pair cannot be left half set.
    dlg.Option1[12]->click();
    EXPECT_FALSE(dlg.Check1[117]->isChecked());
    EXPECT_EQ(dlg.Form().Check(86), 0);
    EXPECT_FALSE(dlg.Check1[117]->isEnabled());
    EXPECT_FALSE(dlg.Option1[73]->isChecked());
    dlg.Option1[73]->click();
    EXPECT_TRUE(dlg.Check1[117]->isEnabled());

    // Clicking a chosen option keeps it chosen.
    dlg.Option1[73]->click();
    EXPECT_TRUE(dlg.Option1[73]->isChecked());

    // Check1(42) only with the H21 standard sheet.
    EXPECT_TRUE(dlg.Check1[42]->isHidden());
    dlg.Option1[8]->click();
    EXPECT_FALSE(dlg.Check1[42]->isHidden());

    // Marking: ticked and chosen white on dark red.
    EXPECT_EQ(dlg.Check1[120]->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_EQ(dlg.Check1[120]->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_NE(dlg.Check1[19]->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_EQ(dlg.Option1[8]->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_NE(dlg.Option1[72]->palette().color(QPalette::Window), QColor(192, 0, 0));
}

TEST_F(SettingsDialog, FactorGridRefusesTextsOutsideItsList) {
    SI_SET_1 dlg;
    dlg.Prepare(0);
    GridModel *g = dlg.SS1[2]->grid();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("リストと一致しないデータは入力できません！"));
        // SetTextFromUser takes the path of a typed entry, including the check against the cell's
        // list. A refused text has to leave 整数 both in the grid and in the form values.
        g->SetTextFromUser(2, 2, U("小数２位"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(g->GetText(2, 2), U("整数"));
    EXPECT_EQ(dlg.Form().GridText(2, 2, 2), U("整数"));
    // The grid model is addressed by column and row, the form by grid, row and column: (2, 3) here
    // is read back as (2, 3, 2), with the leading 2 naming the grid.
    g->SetTextFromUser(2, 3, U("切り上げ"));
    EXPECT_EQ(dlg.Form().GridText(2, 3, 2), U("切り上げ"));

    // Price digits are numbers.
    dlg.SS1[3]->grid()->SetTextFromUser(3, 7, U("4"));
    // The typed text comes back from the form as the number 4; column 3, row 7 of grid 3 is (3, 7,
    // 3) in the form's order.
    EXPECT_EQ(dlg.Form().GridNumber(3, 7, 3), 4);
}

TEST_F(SettingsDialog, ResetButtonsAndThousandsCutAskFirst) {
    SI_SET_1 dlg;
    dlg.Prepare(0);
    dlg.Check1[10]->click(); // price section
    dlg.Check1[13]->click(); // print section
    // Box 10 was ticked by the preset and is now off, box 13 is now on. With one change in each of
    // two sections, a reset of the price section can be told from a reset of everything.
    ASSERT_EQ(dlg.Form().Check(10), 0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("標準に戻します。よろしいですか？"));
        dlg.SSCla[8]->click();
    }
    EXPECT_EQ(dlg.Form().Check(10), 0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("標準に戻します。よろしいですか？"));
        dlg.SSCla[8]->click();
    }
    EXPECT_TRUE(dlg.Check1[10]->isChecked());
    EXPECT_EQ(dlg.Form().Check(13), 1); // another section keeps its value

    // Comparing the whole form before and after shows that Cancel changes nothing, not just that
    // the expected cells stayed.
    const SettingsForm before = dlg.Form();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("千円表示で「切り捨て」"));
        dlg.Command1[0]->click();
    }
    EXPECT_EQ(dlg.Form(), before);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("千円表示で「切り捨て」"));
        dlg.Command1[0]->click();
    }
    EXPECT_FALSE(dlg.Check1[116]->isChecked());
    EXPECT_EQ(dlg.SS1[3]->grid()->GetText(5, 1), U("切り捨て"));
    // The digits for rows 2 to 12 of column 5, read at r minus 2: rows 2 and 3 get 0 and rows 4 to
    // 12 get 3. Row 1 holds the rounding method, so the loop starts below it.
    const double digits[] = {0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    for (int r = 2; r <= 12; ++r)
        EXPECT_EQ(dlg.Form().GridNumber(3, r, 5), digits[r - 2]) << r;
    EXPECT_EQ(dlg.Form().GridNumber(3, 12, 4), 9); // other columns untouched
}

TEST_F(SettingsDialog, PresetCommands) {
    SI_SET_1 dlg;
    dlg.Prepare(0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("一括で2027rivuvi仕様に変更します。よろしいですか？"));
        dlg.Tool(U("ID_一括で2027rivuvi仕様に設定する"))->trigger();
        // With OK and Cancel as buttons the second one is the default, so pressing Enter leaves
        // the settings as they are.
        EXPECT_EQ(boxes.calls().at(0).buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    }
    EXPECT_TRUE(dlg.Option1[73]->isChecked());
    {
        MsgBoxResponder boxes;
        // The expected text need only be a part of the prompt; this is the beginning of the one
        // cancelled above.
        boxes.answer(vbOK, U("一括で2027rivuvi仕様に変更します。"));
        dlg.Tool(U("ID_一括で2027rivuvi仕様に設定する"))->trigger();
    }
    EXPECT_TRUE(dlg.Option1[27]->isChecked());
    // A preset sets its values without clicks, so the dependencies and the grid marking must be
    // applied afterwards as well: 102 is ticked, 121 is locked out and the factor grid's cells are
    // locked.
    EXPECT_TRUE(dlg.Check1[102]->isChecked());
    EXPECT_FALSE(dlg.Check1[121]->isEnabled());
    EXPECT_TRUE(dlg.SS1[2]->grid()->Lock(2, 2));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("【旧様式設定】一括でH21標準設定に戻します。"));
        dlg.ToolClick(U("ID_一括でH21標準設定にする"));
    }
    EXPECT_TRUE(dlg.Option1[12]->isChecked());
    // The lock left by the previous preset has to go again when another style is chosen.
    EXPECT_FALSE(dlg.SS1[2]->grid()->Lock(2, 2));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("一括で2027標準設定に戻します。"));
        dlg.ToolClick(U("ID_一括で2027標準設定にする"));
    }
    EXPECT_TRUE(dlg.Option1[73]->isChecked());
    dlg.ToolClick(U("ID_存在しない")); // does nothing
}

TEST_F(SettingsDialog, StandardizingByTableOnlyInPrefectureNine) {
    // The tick is put straight into the stored settings, because the dialog does not show this box
    // outside prefecture 9.
    storeForm([](SettingsForm &f) { f.SetCheck(81, 1); });
    {
        SI_SET_1 dlg;
        dlg.Prepare(0);
        EXPECT_TRUE(dlg.Check1[81]->isHidden());
        dlg.CsCmdOK->click();
        // Where the box is hidden, its stored tick is dropped, and OK writes 0 back at 181.
        EXPECT_EQ(stored(U("数値テーブル"), 181).toDouble(), 0);
    }
    // The tick has to be stored again, since the save above has just cleared it.
    storeForm([](SettingsForm &f) { f.SetCheck(81, 1); });
    defaultInfo().gaSetteiPrefCode[0] = 9;
    SI_SET_1 dlg;
    dlg.Prepare(0);
    EXPECT_FALSE(dlg.Check1[81]->isHidden());
    EXPECT_TRUE(dlg.Check1[81]->isChecked());
}

TEST_F(SettingsDialog, MapCommandNeedsTheMapFunctions) {
    SI_SET_1 dlg;
    dlg.Prepare(0);
    EXPECT_FALSE(dlg.Tool(U("ID_Map設定"))->isVisible());
    // The switch takes effect at the next Prepare. The action's own visible flag is what is
    // tested, so the dialog need not be shown.
    appContext().gszMapSwitch = U("On");
    dlg.Prepare(0);
    EXPECT_TRUE(dlg.Tool(U("ID_Map設定"))->isVisible());
}

TEST_F(SettingsDialog, PrintingAsksForOrientation) {
    // The count is the whole-number quotient plus one: 1000 / 500 gives 2 and so 3 pages, 999 /
    // 500 gives 1 and so 2. An exact multiple therefore counts one page more.
    EXPECT_EQ(SI_SET_1::WholePrintPages(1000, 500), 3);
    EXPECT_EQ(SI_SET_1::WholePrintPages(999, 500), 2);

    SI_SET_1 dlg;
    dlg.Prepare(0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("この画面を印刷します。"));
        dlg.ToolClick(U("ID_画面印刷"));
    }
    EXPECT_TRUE(prints.empty());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("[はい]・・横印刷"));
        dlg.ToolClick(U("ID_画面印刷"));
    }
    // Yes stands for landscape, recorded as true; No stands for portrait, recorded as false.
    EXPECT_EQ(prints, std::vector<bool>{true});

    prints.clear();
    const int visible = dlg.Scr->viewport()->height();
    // The expected number is worked out from the heights the dialog really has, so the test does
    // not depend on fonts or screen size.
    const int pages = SI_SET_1::WholePrintPages(dlg.Scr->widget()->height(), visible);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("「") + QString::number(pages) + U(" 枚」で全体画面が印刷されます。"));
        dlg.ToolClick(U("ID_全体印刷"));
        // The second of the three buttons is No, so portrait is the default.
        EXPECT_EQ(boxes.calls().at(0).buttons, vbYesNoCancel | vbQuestion | vbDefaultButton2);
    }
    EXPECT_EQ(prints, std::vector<bool>(std::size_t(pages), false));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel);
        dlg.Prnt_FormALL();
    }
    // The record was not cleared after the previous print, so an unchanged size means that Cancel
    // added no page.
    EXPECT_EQ(prints.size(), std::size_t(pages));
}

TEST_F(SettingsDialog, FileCopySavesFirstAndRegistryMakesBothDialogs) {
    RegisterSI_SET_1();
    EXPECT_TRUE(HasFormFactory(U("SI_SET_1")));
    EXPECT_TRUE(HasFormFactory(U("SI_SET_1_EXP")));

    auto *dlg = static_cast<SI_SET_1 *>(NewFormInstance(U("SI_SET_1")));
    ASSERT_NE(dlg, nullptr);
    dlg->Prepare(0);
    dlg->ImText1[1]->setText(U("表題"));
    WhenModal([](QWidget *w) {
        ASSERT_EQ(w->objectName(), U("SI_SET_1_EXP"));
        // Button 1 leaves the export without copying; button 0, used further down, does the copy.
        static_cast<SI_SET_1_EXP *>(w)->CSCmdBtn1[1]->click();
    });
    dlg->ToolClick(U("ID_ファイル複写"));
    // The title is stored although nothing was copied, so it is the command itself that saves
    // before the export opens. The dialog stays open and its result stays 0.
    EXPECT_EQ(stored(U("文字テーブル"), 1).toString(), U("表題"));
    EXPECT_EQ(dlg->Result(), 0);

    // Opened through the registry, the export writes the loaded dialog's controls.
    dlg->ImText1[0]->setText(U("未保存"));
    QDir().mkpath(path(QStringLiteral("USB")));
    auto *exp = static_cast<SI_SET_1_EXP *>(NewFormInstance(U("SI_SET_1_EXP")));
    ASSERT_NE(exp, nullptr);
    exp->ImText1[0]->setText(path(QStringLiteral("USB")));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("複写しました！"));
        exp->CSCmdBtn1[0]->click();
    }
    SettingsForm back;
    ReadSettingsTextBytes(back, [&] {
        QFile f(path(QStringLiteral("USB/SI_SET_1.TXT")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }());
    // This text was only typed into the field and never saved, so finding it in the file shows
    // that the export read the controls and not the database.
    EXPECT_EQ(back.Text(0), U("未保存"));
}

TEST_F(SettingsDialog, FileRestoreShowsTheImportedValues) {
    SettingsForm sent;
    // The exported form uses another style than the dialog's standard one, so option 27 and the
    // grid locks can only come from the import.
    SetSettingsDefaults(sent, std::nullopt, kTokyoStyle2027);
    sent.SetText(1, U("調書"));
    QDir().mkpath(path(QStringLiteral("USB")));
    QFile f(path(QStringLiteral("USB/SI_SET_1.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SettingsTextBytes(sent));
    f.close();
    folders().giJireiStoreMode = 3;

    SI_SET_1 dlg;
    dlg.Prepare(0);
    // An unsaved edit made before the command, used below to show that the dialog saves before it
    // restores.
    dlg.Check1[13]->click();
    WhenModal([this](QWidget *w) {
        ASSERT_EQ(w->objectName(), U("SI_SET_1_IMP"));
        auto *imp = static_cast<SI_SET_1_IMP *>(w);
        imp->ImText1[0]->setText(path(QStringLiteral("USB")));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("復元します。")).answer(vbOK, U("復元しました！"));
        imp->CSCmdBtn1[0]->click();
        // Button 0 restores but leaves the import window open; without this second click the modal
        // call, and with it ToolClick, would not return.
        imp->CSCmdBtn1[1]->click();
    });
    dlg.ToolClick(U("ID_ファイル復元"));
    // Saved before the import; the import itself reaches only the controls.
    EXPECT_EQ(stored(U("数値テーブル"), 113).toDouble(), 1);
    // Option 27 is still 0 in the file while the control already shows it chosen: the imported
    // values reach the file only when the dialog is saved.
    EXPECT_EQ(stored(U("数値テーブル"), 227).toDouble(), 0);
    EXPECT_TRUE(dlg.Option1[27]->isChecked());
    EXPECT_EQ(dlg.ImText1[1]->text(), U("調書"));
    // The imported values arrive without clicks, so the colours and the grid locks have to be
    // renewed for them too.
    EXPECT_EQ(dlg.Option1[27]->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_TRUE(dlg.SS1[2]->grid()->Lock(1, 1));
}

TEST_F(SettingsDialog, ListOrderJumpsCommandsAndLabel) {
    addComparisonTables({"別表B", "", "2027標準", "別表A", "別表A"});
    SI_SET_1 dlg;
    // The window is kept low so that the sections are taller than the view. If all of them fitted,
    // the scroll bar could not move and the jump below could not be seen.
    dlg.resize(900, 500);
    dlg.Prepare(0);
    // Names once each, sorted, the empty one left out.
    EXPECT_EQ(dlg.Form().ComboItems(), (QStringList{U("2027標準"), U("別表A"), U("別表B")}));
    EXPECT_EQ(dlg.LabelHijun->text(), U("旧データを移行した場合は、2027標準は自動的に取り込まれません。\r\n"
                                        "メインメニューの「比準表・要因項目データ授受」にて\r\n"
                                        "基本マスタより取り込みを行ってください。"));

    // A jump puts the section's top edge at the top of the view; the whole print ends on the first one.
    dlg.show();
    QApplication::processEvents();
    QScrollBar *bar = dlg.Scr->verticalScrollBar();
    dlg.Jump(5);
    // A section's y is its position inside the scrolled widget, so it equals the scroll value that
    // brings its top edge to the top of the view.
    EXPECT_EQ(bar->value(), dlg.PanSettei[5]->y());
    EXPECT_GT(bar->value(), 0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("枚」で全体画面が印刷されます。"));
        dlg.Prnt_FormALL();
    }
    // Printing the whole form scrolls through it page by page. Afterwards both the view and the
    // marked jump button must be back at the first section.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(dlg.CsCmdJump[0]->font().bold());
    EXPECT_FALSE(dlg.CsCmdJump[5]->font().bold());
    // The price-rounding grid takes digits: the input method goes off when it gets the focus.
    QApplication::setActiveWindow(&dlg);
    // The attribute is switched on and the focus taken away first, so finding the input method off
    // afterwards comes from entering the grid and not from how it started.
    dlg.SS1[3]->setAttribute(Qt::WA_InputMethodEnabled, true);
    dlg.SS1[3]->clearFocus();
    EXPECT_FALSE(test::InputMethodOnEntering(dlg.SS1[3]));

    // Kilometres ticked lock metres out, the other way round.
    dlg.Check1[121]->click();
    EXPECT_FALSE(dlg.Check1[102]->isEnabled());
    dlg.Check1[121]->click();
    EXPECT_TRUE(dlg.Check1[102]->isEnabled());
    // The Tokyo Bureau summary style gives group evaluation back.
    dlg.Option1[12]->click();
    // Option 12 has just locked box 117; option 27 must free it again.
    dlg.Option1[27]->click();
    EXPECT_TRUE(dlg.Check1[117]->isEnabled());

    // Toolbar captions are the IDs without "ID_"; the menus group them; other IDs do nothing.
    QStringList captions;
    for (QAction *a : dlg.Toolbar->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{U("登録して戻る"), U("一括で2027標準設定にする"), U("一括で2027rivuvi仕様に設定する"),
                                     U("Map設定"), U("全体印刷"), U("画面印刷"), U("ファイル複写"), U("ファイル復元")}));
    QStringList menus;
    // Menus and toolbar do not offer the same commands: the H21 preset is found only in the menus,
    // the return and map commands only on the toolbar.
    for (QAction *m : dlg.MenuBar->actions()) {
        QStringList items;
        for (QAction *a : m->menu()->actions())
            items << a->text();
        menus << m->text() + U(":") + items.join(U(","));
    }
    EXPECT_EQ(menus, (QStringList{U("一括設定(&S):一括で2027標準設定にする,一括で2027rivuvi仕様に設定する,一括でH21標準設定にする"),
                                  U("印刷(&P):全体印刷,画面印刷"), U("ツール(&T):ファイル複写,ファイル復元")}));
    const SettingsForm before = dlg.Form();
    dlg.ToolClick(U("ID_未知"));
    EXPECT_EQ(dlg.Form(), before);
    EXPECT_EQ(dlg.Result(), 0);
}

TEST_F(SettingsDialog, OpeningEndsABatchLeftOnAndSectionsTakeTheWidth) {
    // Mode 0 opens with Prepare, mode 1 takes the silent route through Disp. Either way a batch
    // mode still set to 1 must be back at 0.
    for (int mode : {0, 1}) {
        workFile().gvBatchMode = 1;
        SI_SET_1 dlg;
        if (mode == 0)
            dlg.Prepare(8);
        else
            dlg.Disp(0, 1);
        EXPECT_EQ(workFile().gvBatchMode, 0) << mode;
    }
    // The one section shown takes the view's width when the window widens beyond it.
    SI_SET_1 dlg;
    dlg.Prepare(8);
    dlg.resize(1400, 600);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.PanSettei[8]->width(), dlg.Scr->viewport()->width());
    EXPECT_GE(dlg.PanSettei[8]->width(), dlg.PanSettei[8]->sizeHint().width());
    // The scroll area reaches down to the footer.
    EXPECT_EQ(dlg.Scr->geometry().bottom() + 1, dlg.PanFoot->geometry().top());
}

// Every grid of the dialog shows its last row and column whole: they have no scroll bars, so a cell cut off
// could be neither seen nor edited (the price grid's two-line headings once pushed its last row out).
TEST_F(SettingsDialog, GridsShowEveryCellWhole) {
    SI_SET_1 dlg;
    dlg.Prepare(0);
    dlg.resize(1200, 900);
    dlg.show();
    QApplication::processEvents();
    for (int n = 1; n <= kSettingsGrids; ++n) {
        QTableView *v = dlg.SS1[n];
        const int lastRow = v->model()->rowCount() - 1;
        const int lastCol = v->model()->columnCount() - 1;
        // A grid without rows would make the position checks below meaningless, so the test stops
        // there.
        ASSERT_GE(lastRow, 0) << n;
        // The last row's top plus its height must not exceed the viewport. Nothing is scrolled
        // here, so if the last row and column fit, those before them fit too.
        EXPECT_LE(v->rowViewportPosition(lastRow) + v->rowHeight(lastRow), v->viewport()->height()) << n;
        EXPECT_LE(v->columnViewportPosition(lastCol) + v->columnWidth(lastCol), v->viewport()->width()) << n;
    }
}

} // namespace
