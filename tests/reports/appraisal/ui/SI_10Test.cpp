/*
 * Tests the SI_10 cover screen with work databases on disk: how common inputs and per-site cells
 * are typed, copied, saved and read back, and how the settings change the layout. The form takes
 * up settings and screen checks when it is laid out, so a test puts them in place before openForm
 * or lays the form out again. Requests for the numbering, print and attachment screens end in a
 * recording hook, while the settings dialog really runs. The return and print tools save and close
 * the form, after which the results are read from SI_10.MDB and the ini file.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include "support/WidgetKeys.h"
#include <gtest/gtest.h>

#include "shell/ScreenSwitcher.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ui/SI_10.h"
#include "settings/SettingsFormStore.h"
#include "settings/ui/SI_SET_1.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsPresets.h"
#include "storage/RegisterDb.h"
#include "storage/SettingsDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Gives every test two registered sites, which the list shows as row 1 for A and row 2 for B, and
// the 2027 standard settings. The tests rely on that row order when they look up a saved cell by
// its site.
class SI_10Test : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        put("SI_007_H.MDB", createRegister, lot("A"), {{"整理番号", 1}});
        put("SI_007_H.MDB", createRegister, lot("B", 1, 2), {{"整理番号", 2}});
        storeSettings({});
        SI_10::SetReturnToMenu([this] { ++menuShown; });
    }
    void TearDown() override {
        // These hooks are static or global and may capture the fixture or a vector local to a
        // test, so they must be emptied before those objects are gone.
        SI_10::SetReturnToMenu({});
        SetScreenCheck({});
        SetScreenOpener({});
        UnloadAllForms();
        LotFixture::TearDown();
    }
    // Fits CreateDb_H, which takes two more arguments, to the creator signature that put expects.
    static void createRegister(long fileNo, const QString &path, Database &db) {
        CreateDb_H(fileNo, path, db, QFileInfo(path).fileName(), true);
    }
    // The work file's settings: the 2027 standard preset with the options given switched on.
    void storeSettings(std::initializer_list<int> options) {
        SettingsForm f;
        SetSettingsDefaults(f, std::nullopt, kStandardStyle2027);
        for (int o : options) {
            // Option 27 selects another report style, so the preset's own style option 73 has to
            // go off first. Option 19 is not a style and leaves 73 as it is.
            if (o == 27)
                f.SetOption(73, false);
            f.SetOption(o, true);
        }
        SaveSettingsDb(f);
    }
    SI_10 *openForm() {
        auto *form = new SI_10;
        // The form deletes itself on closing, so the returned pointer must not be used after the
        // return or print tool has run; tests that go on call openForm again.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp(QString(), 0, 0);
        return form;
    }
    // ImText1 mixes single-line and multi-line editors. The cast gives null for the wrong kind, so
    // 14 must go through text() and 1 or 12 through line().
    static QLineEdit *line(SI_10 *f, int i) { return qobject_cast<QLineEdit *>(f->ImText1[size_t(i)]); }
    static QPlainTextEdit *text(SI_10 *f, int i) { return qobject_cast<QPlainTextEdit *>(f->ImText1[size_t(i)]); }
    static void pressEnter(QWidget *w) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Sent straight to the widget and handled before the call returns, so neither focus nor an
        // event loop is needed.
        QApplication::sendEvent(w, &key);
    }
    QVariant common(const char *field) {
        Database db = Database::OpenDatabase(LotFilePath("SI_10.MDB"));
        Recordset rs = db.OpenRecordset("SELECT * FROM サブテーブル WHERE 頁番号 = 1");
        // A null QVariant means that the common row, page number 1, has not been written.
        return rs.IsEOF() ? QVariant() : rs.Value(U(field));
    }

    int menuShown = 0;
};

TEST_F(SI_10Test, EnteredValuesAreCopiedSavedOnReturnAndComeBack) {
    SI_10 *form = openForm();
    EXPECT_EQ(form->sheet().list().MaxRows(), 2);
    EXPECT_EQ(form->Combo1->currentText(), U("2027標準様式"));
    // No screen check is set in this test, so the buttons that lead to other screens are off.
    // Tests that set a check naming the screen can use them.
    EXPECT_FALSE(form->tool(U("ID_印刷"))->isEnabled());
    EXPECT_FALSE(form->SSCommand2->isEnabled());

    line(form, 1)->setText(U("令和9年7月1日"));
    text(form, 14)->setPlainText(U("鑑定士甲\n鑑定士乙"));
    form->SSCommand1[1]->click(); // 全ON
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("『全て』"));
    // Copies the common values into the marked rows once the question is confirmed. Both rows were
    // marked by the click before, so both the date and the two names must arrive in the list.
    form->SSCommand1[0]->click();
    EXPECT_EQ(form->sheet().list().GetText(6, 2), U("令和9年7月1日"));
    EXPECT_EQ(form->sheet().list().GetText(8, 1), U("鑑定士甲\r\n鑑定士乙"));

    // Enter pads the number to four digits, 12 to 0012, and the padded text is what gets saved.
    line(form, 12)->setText("12");
    pressEnter(line(form, 12));
    EXPECT_EQ(line(form, 12)->text(), "0012");
    form->SSCommand1[3]->click();
    EXPECT_EQ(form->selectedPanel(), 1);

    form->tool(U("ID_戻る"))->trigger();
    EXPECT_EQ(menuShown, 1);
    EXPECT_FALSE(IsFormLoaded("SI_10"));
    EXPECT_EQ(get("SI_10.MDB", lot("B", 1, 2), "評価日").toString(), U("令和9年7月1日"));
    EXPECT_EQ(get("SI_10.MDB", lot("A"), "調査鑑定士").toString(), U("鑑定士甲\r\n鑑定士乙"));
    EXPECT_EQ(common("評価員番号").toString(), "0012");
    // The same two lines have three forms: the editor separates them with \n, the list and the
    // database with \r\n, and the ini file, where a value takes one line, with ↓. Reopening must
    // turn ↓ back into a line break.
    EXPECT_EQ(ReadIni("SI_10", "ImText1_14", LotFilePath("Vovov.ini")), U("鑑定士甲↓鑑定士乙"));

    form = openForm();
    EXPECT_EQ(text(form, 14)->toPlainText(), U("鑑定士甲\n鑑定士乙"));
    EXPECT_EQ(line(form, 1)->text(), U("令和9年7月1日"));
    EXPECT_EQ(form->sheet().list().GetText(8, 2), U("鑑定士甲\r\n鑑定士乙"));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(SI_10Test, PopupMenuPastesAndClearsTheSelectedCells) {
    SI_10 *form = openForm();
    GridModel &g = form->sheet().list();
    MsgBoxResponder boxes;
    // With an empty clipboard, pasting only brings up the type mismatch message.
    QGuiApplication::clipboard()->clear();
    boxes.answer(vbOK, U("データの型が一致しません！"));
    form->Menu_Paste->trigger();

    QGuiApplication::clipboard()->setText(U("有"));
    // Columns 2 to 5 of rows 1 and 2. The single copied text fills column 5 in both rows, while
    // the site number in column 2 keeps its A.
    g.SetSelBlock(GridBlock(2, 1, 5, 2));
    form->Menu_Paste->trigger();
    EXPECT_EQ(g.GetText(5, 1), U("有"));
    EXPECT_EQ(g.GetText(5, 2), U("有"));
    EXPECT_EQ(g.GetText(2, 1), "A");

    g.SetSelBlock(GridBlock(5, 2));
    form->Menu_Clear->trigger();
    EXPECT_TRUE(g.GetText(5, 2).isEmpty());
    EXPECT_EQ(g.GetText(5, 1), U("有"));
    // Redrawing must be on again after the edits, or the list would stop showing changes.
    EXPECT_TRUE(g.ReDraw());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(SI_10Test, NumberToolAndReportPrintOpenTheirScreensByName) {
    std::vector<ScreenOpenRequest> opened;
    // Set before the form is opened, because the layout decides then which buttons are enabled.
    SetScreenCheck([](const QString &s) { return s == "FrmNo" || s == "SI_prn_01"; });
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        return true;
    });
    SI_10 *form = openForm();
    EXPECT_TRUE(form->SSCommand1[12]->isEnabled());
    MsgBoxResponder boxes;
    // No row is marked yet, so the numbering tool stops at this message and requests no screen.
    boxes.answer(vbOK, U("『印』にﾁｪｯｸされていません。"));
    form->SSCommand1[12]->click();
    EXPECT_TRUE(opened.empty());

    form->sheet().list().SetText(1, 2, "1");
    form->SSCommand1[12]->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "FrmNo");
    EXPECT_TRUE(opened[0].modal);
    // The numbering dialog gets the calling form itself, since it writes its numbers into that
    // form's list.
    EXPECT_EQ(opened[0].args.value(0).value<QWidget *>(), form);

    line(form, 0)->setText(U("有"));
    form->sheet().list().SetText(7, 1, U("令和9年7月2日"));
    // Printing saves the cell and the common input just changed before it hands over, and closes
    // the form without going back to the menu, so menuShown stays 0.
    form->tool(U("ID_印刷"))->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].screen, "SI_prn_01");
    EXPECT_EQ(opened[1].args, QVariantList({"SI_10", QString(), 0.0, 0.0, 0}));
    EXPECT_EQ(menuShown, 0);
    EXPECT_FALSE(IsFormLoaded("SI_10"));
    EXPECT_EQ(get("SI_10.MDB", lot("A"), "調査日").toString(), U("令和9年7月2日"));
    EXPECT_EQ(ReadIni("SI_10", "ImText1_00", LotFilePath("Vovov.ini")), U("有"));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(SI_10Test, TokyoStyleLocksTheFixedInputsAndShowsTheAssessorFrame) {
    storeSettings({27});
    SI_10 *form = openForm();
    EXPECT_EQ(form->Combo1->currentText(), U("2027rivuvi様式"));
    EXPECT_FALSE(form->Combo1->isEnabled());
    EXPECT_FALSE(line(form, 0)->isEnabled());
    EXPECT_TRUE(line(form, 1)->isEnabled());
    // isVisibleTo asks whether the widget would show if the form did, so the answer does not
    // depend on the form being on screen.
    EXPECT_TRUE(form->tokyoFrame->isVisibleTo(form));
    EXPECT_TRUE(form->Check1->isChecked());
    EXPECT_FALSE(form->ImText1[13]->isVisibleTo(form));
    EXPECT_FALSE(form->Label_Bun->isVisibleTo(form));
    EXPECT_EQ(form->sheet().list().GetText(12, 1), U("rivuviから貸与された鑑定評価依頼資料"));
}

TEST_F(SI_10Test, IssueNumberFromTheTitleHidesItsColumnAndTools) {
    storeSettings({19});
    SI_10 *form = openForm();
    // Column 14 holds the numbers that button 12 has the FrmNo dialog make. With the number taken
    // from the title, the column, its common input and both buttons go, and a label says where the
    // number comes from.
    EXPECT_TRUE(form->sheet().list().ColHidden(14));
    EXPECT_FALSE(form->sheet().list().ColHidden(15));
    EXPECT_FALSE(form->ImText1[5]->isVisibleTo(form));
    EXPECT_FALSE(form->SSCommand1[9]->isVisibleTo(form));
    EXPECT_FALSE(form->SSCommand1[12]->isVisibleTo(form));
    EXPECT_TRUE(form->Label_No->isVisibleTo(form));
    EXPECT_EQ(form->Label_No->text(), U("表題入力にて入力した内容に設定"));
}


TEST_F(SI_10Test, ConditionTextsTakeTheWidthAndFontOfTheReportStyle) {
    const struct {
        int option; // the report style's settings option
        // Divided by 15 these give the pixel widths checked below: 6210 gives 414, 8730 gives 582
        // and 8910 gives 594.
        int width, width11, points13;
    } cases[] = {{12, 6210, 6210, 8}, {40, 6210, 6210, 8}, {73, 8730, 8910, 10}, {27, 8730, 8910, 10}};
    for (const auto &c : cases) {
        SettingsForm f;
        SetSettingsDefaults(f, std::nullopt, kStandardStyle2027);
        // The preset's style goes off before the case's option goes on, so exactly one of the four
        // styles is active; for case 73 this simply switches it back on.
        f.SetOption(73, false);
        f.SetOption(c.option, true);
        SaveSettingsDb(f);
        SI_10 *form = openForm();
        for (int i : {7, 8, 9, 10})
            EXPECT_EQ(form->ImText1[size_t(i)]->minimumWidth(), c.width / 15) << c.option << " " << i;
        EXPECT_EQ(form->ImText1[11]->minimumWidth(), c.width11 / 15) << c.option;
        EXPECT_EQ(form->ImText1[13]->font().pointSize(), c.points13) << c.option;
        form->close();
        // Each pass needs a form laid out from its own settings, so the last one is unloaded
        // first.
        UnloadAllForms();
    }
}


TEST_F(SI_10Test, EnterWalksTheCommonInputsAndTheToolsOpenTheirDialogs) {
    SI_10 *form = openForm();
    form->show();
    form->activateWindow();
    // focusWidget() reports a widget only in the active window, so showing and activation must be
    // processed before the first focus check.
    QApplication::processEvents();
    // The walk is not in index order: 2 jumps to 14 and 6 to 13, and from 13 Enter goes on to the
    // 全ON button.
    const std::pair<int, int> moves[] = {{0, 1}, {1, 2}, {2, 14}, {3, 4}, {4, 5}, {5, 6}, {6, 13}, {14, 15}, {15, 16}};
    for (const auto &[from, to] : moves) {
        form->ImText1[size_t(from)]->setFocus();
        pressEnter(form->ImText1[size_t(from)]);
        EXPECT_EQ(QApplication::focusWidget(), form->ImText1[size_t(to)]) << from;
    }
    form->ImText1[13]->setFocus();
    pressEnter(form->ImText1[13]);
    EXPECT_EQ(QApplication::focusWidget(), form->SSCommand1[1]);

    // The panel titles show which panel is chosen.
    form->TabTitle[1]->click();
    EXPECT_TRUE(form->TabTitle[1]->styleSheet().contains("rgb(239, 181, 22)"));
    EXPECT_TRUE(form->TabTitle[0]->styleSheet().contains("rgb(224, 224, 224)"));

    // The settings dialog opens on the cover's section; only a saved answer lays the screen out again.
    for (bool save : {false, true}) {
        // Used as a probe: under these settings a new layout hides the label, so if it is still
        // visible after the dialog, the screen was not laid out again.
        form->Label_No->setVisible(true);
        int section = -1;
        // Queued before the trigger, which blocks in the dialog's modal loop; the timer fires
        // there and presses the button.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<SI_SET_1 *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            section = d->HyokaSettei();
            (save ? d->CsCmdOK : d->CsCmdCancel)->click();
        });
        form->tool(U("ID_設定事項"))->trigger();
        EXPECT_EQ(section, 12);
        EXPECT_EQ(form->Label_No->isVisibleTo(form), !save) << save;
    }

    std::vector<ScreenOpenRequest> opened;
    SetScreenCheck([](const QString &s) { return s == "SI_10_BESSI"; });
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        return true;
    });
    // The check was set after the form had opened, so the layout runs again to enable the
    // attachment tool and button. Both must request the same modal screen.
    form->Disp_Init();
    form->tool(U("ID_別紙入力"))->trigger();
    form->SSCommand2->click();
    ASSERT_EQ(opened.size(), 2u);
    for (const ScreenOpenRequest &r : opened) {
        EXPECT_EQ(r.screen, "SI_10_BESSI");
        EXPECT_TRUE(r.modal);
    }
    form->showNormal();
    form->tool(U("ID_標準表示"))->trigger();
    EXPECT_TRUE(FormFrame(form)->isMaximized());

    // Closing keeps the list's column layout in the program's settings.
    form->close();
    EXPECT_EQ(ReadIni("SI_10", "vaSpread1-ColWidth_MaxCols", QString()), "16");
}

} // namespace
} // namespace doza

namespace doza {
namespace {

// Maximised in the main window at both screen sizes (less the window manager's title), the common panel shows
// every button whole without scrolling sideways and the per-site grid keeps several rows in sight below it.
TEST_F(SI_10Test, CommonPanelFitsTheWidthAndLeavesTheGridSeveralRows) {
    for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << screen.width());
        MainWindow main;
        main.resize(screen - QSize(0, 22));
        main.show();
        QApplication::processEvents();
        SI_10 *form = openForm();
        QApplication::processEvents();
        ASSERT_EQ(form->selectedPanel(), 0);

        // Whole rows only, as the integer division drops a partly visible one.
        const int rows = form->vaSpread1->viewport()->height() / form->vaSpread1->verticalHeader()->defaultSectionSize();
        EXPECT_GE(rows, 4);
        EXPECT_EQ(form->SSScroll1->horizontalScrollBar()->maximum(), 0);
        const QRect view = form->SSScroll1->viewport()->rect();
        for (const auto &[index, button] : form->SSCommand1) {
            if (!button->isVisibleTo(form))
                continue;
            // Button positions are taken in the viewport's coordinates. QRect::right() is the last
            // pixel inside, so a button ending exactly at the edge still passes.
            const QRect r(button->mapTo(form->SSScroll1->viewport(), QPoint(0, 0)), button->size());
            EXPECT_GE(r.left(), view.left()) << index;
            EXPECT_LE(r.right(), view.right()) << index;
        }
        // The table panel gives the grid the room the common panel had.
        form->TabTitle[1]->click();
        QApplication::processEvents();
        EXPECT_GT(form->vaSpread1->viewport()->height(), 8 * form->vaSpread1->verticalHeader()->defaultSectionSize());
        form->close();
        // The form has to be gone before this pass's main window is destroyed, and the next size
        // starts with a fresh one.
        UnloadAllForms();
    }
}

// In the list Enter ends the cell's edit and goes on to the next cell, in the multi-line cells too; Ctrl+Enter
// breaks the line there. The rows grow to show the lines, and what was typed is kept after saving and reopening.
TEST_F(SI_10Test, EnterMovesOnInTheListAndRowsShowTheirLines) {
    SI_10 *form = openForm();
    form->show();
    form->SelectPanel(1);
    QApplication::processEvents();
    GridModel &g = form->sheet().list();
    SpreadWidget *view = form->vaSpread1;
    EXPECT_FALSE(g.TypeEditMultiLine(5, 1));  // 縁故: one line, as its common value
    EXPECT_TRUE(g.TypeEditMultiLine(8, 1));   // 調査鑑定士: several, as its common value
    EXPECT_TRUE(g.TypeEditMultiLine(16, 1));  // その他評価条件
    const int plain = view->rowHeight(0);

    // Opens the cell's editor, enters the text line by line with breakKeys+Enter between lines,
    // and ends with a plain Enter. Grid cells count from 1 and the view's model from 0, hence the
    // index one lower in both directions.
    const auto typeInto = [&](int col, int row, const QString &text, Qt::KeyboardModifiers breakKeys) {
        view->setFocus();
        g.SetActiveCell(col, row);
        view->edit(view->model()->index(row - 1, col - 1));
        QWidget *editor = view->activeEditor();
        EXPECT_NE(editor, nullptr) << col;
        if (!editor)
            return;
        // Splitting an empty text gives one empty line, so no break key is sent and an empty text
        // is committed.
        const QStringList lines = text.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, breakKeys);
                QApplication::sendEvent(editor, &key);
                // The break must leave the same editor open; a new or missing one would mean that
                // the key had ended the edit.
                EXPECT_EQ(view->activeEditor(), editor) << col << " line " << i;
            }
            test::CommitInto(editor, lines[i]);
        }
        pressEnter(editor);
        QApplication::processEvents();
        EXPECT_EQ(view->activeEditor(), nullptr) << col;
    };
    g.SetText(9, 2, U("立会人\r\n所有者"));
    typeInto(9, 2, QString(), Qt::NoModifier); // opened and left: the lines stay as they were
    EXPECT_EQ(g.GetText(9, 2), U("立会人\r\n所有者"));
    // Typing into a cell that holds a text replaces it, in the multi-line cells as in the others.
    g.SetText(10, 2, U("旧い範囲"));
    g.SetActiveCell(10, 2);
    // Row 2, column 10, opened by hand because a real key press has to reach the editor while it
    // still shows the old text.
    view->edit(view->model()->index(1, 9));
    ASSERT_NE(view->activeEditor(), nullptr);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(view->activeEditor(), &typed);
    pressEnter(view->activeEditor());
    EXPECT_EQ(g.GetText(10, 2), "a");
    typeInto(5, 1, U("有"), Qt::NoModifier);
    EXPECT_EQ(g.GetText(5, 1), U("有"));
    EXPECT_EQ(g.ActiveCol(), 6);
    // One line leaves the height measured before any typing; the two lines entered in column 8
    // below must make the row grow.
    EXPECT_EQ(view->rowHeight(0), plain);
    typeInto(8, 1, U("鑑定士甲\n鑑定士乙"), Qt::ControlModifier);
    EXPECT_EQ(g.GetText(8, 1), U("鑑定士甲\r\n鑑定士乙"));
    EXPECT_EQ(g.ActiveCol(), 9);
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_GE(view->rowHeight(0), 2 * view->fontMetrics().lineSpacing());
    // Shift+Enter breaks the line just as Ctrl+Enter does. Column 16 is the last, so the closing
    // Enter wraps to column 1 of row 2.
    typeInto(16, 1, U("追加\n条件"), Qt::ShiftModifier);
    EXPECT_EQ(g.GetText(16, 1), U("追加\r\n条件"));
    EXPECT_EQ(g.ActiveCol(), 1); // on to the next row's first cell
    EXPECT_EQ(g.ActiveRow(), 2);

    form->tool(U("ID_戻る"))->trigger();
    EXPECT_EQ(get("SI_10.MDB", lot("A"), "縁故").toString(), U("有"));
    EXPECT_EQ(get("SI_10.MDB", lot("A"), "調査鑑定士").toString(), U("鑑定士甲\r\n鑑定士乙"));
    EXPECT_EQ(get("SI_10.MDB", lot("A"), "その他評価条件").toString(), U("追加\r\n条件"));
    EXPECT_EQ(get("SI_10.MDB", lot("B", 1, 2), "氏名職業").toString(), U("立会人\r\n所有者"));

    form = openForm();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->sheet().list().GetText(8, 1), U("鑑定士甲\r\n鑑定士乙"));
    EXPECT_GE(form->vaSpread1->rowHeight(0), 2 * form->vaSpread1->fontMetrics().lineSpacing());
    // View row 1 is site B, whose two lines in column 9 were set directly and then only opened and
    // left; they too must survive saving and make the row taller on reopening.
    EXPECT_GE(form->vaSpread1->rowHeight(1), 2 * form->vaSpread1->fontMetrics().lineSpacing());
}

} // namespace
} // namespace doza
