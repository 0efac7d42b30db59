/*
 * Drives the time-correction rate screen and its file dialogs through their real widgets, then
 * checks the card, the work database and the files left behind. A test hands whenShown a lambda
 * before it calls Disp or clicks the button that opens a dialog; the lambda plays the user and
 * ends by closing the window. Message boxes are queued on one shared responder ahead of the action
 * that raises them, with the text they must show. What reached the card or the database is checked
 * after Disp has returned. The period and the caller name are globals, so the fixture sets them
 * afresh before a test body runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include "cases/CardBuffer.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/WorkFolderFixture.h"
#include "cases/rates/RateExchange.h"
#include "backup/browser/ui/KAN_EXP.h"
#include "cases/rates/ui/KAN_HENDO_EXP.h"
#include "cases/rates/ui/KAN_HENDO_IMP.h"
#include "cases/rates/ui/KAN_JITEN.h"
#include "cases/rates/ui/KAN_JITEN_EXP.h"
#include "cases/rates/ui/KAN_JITEN_IMP.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TimeCorrection.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "support/LayoutCheck.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// A double-click on a cell of the grid, as the mouse gives it.
void DoubleClickCell(SpreadWidget *grid, int col, int row) {
    // Grid columns and rows count from 1, model indexes from 0: cell (3, 2) is index row 1, column
    // 2. The model index also takes the row first, the grid the column first.
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
    // An item view gets its mouse events through its viewport, so the local position is in
    // viewport coordinates and the event is sent there, not to the grid itself.
    QMouseEvent press(QEvent::MouseButtonDblClick, cell.center(), grid->viewport()->mapToGlobal(cell.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &press);
}

// Gives a test a work folder, an empty card and a queue of expected message boxes. The dialogs
// read their start values from globals, so SetUp must run before a screen is built.
class TimeRateDialogsTest : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        QDir().mkpath(path("Out"));
        // A rate of 0.1 from 2025-05-01 to 2026-01-01 is 8 months, so the screen opens with 100 +
        // 0.1 × 8 = 100.8. The tests below build on these numbers.
        timeCorrectionPeriod() = TimeCorrectionPeriod{0.1, 2025, 5, 1, 2026, 1, 1};
        // The caller name picks the card block that receives the result: with this one the rate
        // goes to ImN_T01_4, number 3, and the corrected value to number 4.
        gszCallerName() = "SI_T01_4";
    }
    // The work file has no title record: the table screen says so first.
    void expectTitleBox() { boxes.answer(vbOK, U("表題入力で、価格時点を入力して下さい！")); }
    // Reads the first column of the first row over a connection of its own, so a value found here
    // has reached the work database and is not just held in the screen's grid.
    double stored(const QString &sql) {
        Database db;
        EXPECT_TRUE(DB_Open(db, work("KAN_JITEN.MDB")));
        const double v = Nz_Num(db.OpenRecordset(sql).Value(0));
        DB_Close(db);
        return v;
    }
    MsgBoxResponder boxes;
    CardBuffer card;
};

TEST_F(TimeRateDialogsTest, AdoptedRateGoesToTheCardBlockAndTheTableIsStored) {
    // A value in the neighbouring block, at the same number the rate uses, shows at the end that
    // the screen wrote to the caller's block alone.
    card.setNumber("ImN_T01_5", 3, 7);
    expectTitleBox();
    KAN_JITEN screen;
    // Registered before Disp, because Disp does not come back until the screen is closed; the
    // lambda runs while it is open.
    test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
        EXPECT_EQ(s->lblKankbn[1]->text(), U("時点修正"));
        EXPECT_EQ(s->lblKankbn[0]->text(), U("の期間"));
        EXPECT_EQ(s->ImNumber1[6]->text(), "0.10");
        EXPECT_EQ(s->ImNumber1[7]->text(), "8");
        EXPECT_EQ(s->ImNumber1[8]->text(), "100.8");
        // The caution panel stays hidden here, as there is no title record whose price year could
        // differ from the period's end.
        EXPECT_FALSE(s->SSPanel3->isVisible());
        GridModel &rates = s->record().rates;
        rates.SetActiveCell(2, 2);
        rates.SetTextFromUser(1, 2, U("〇〇地域"));
        // Typing a yearly rate fills the monthly one beside it: 3 / 12 = 0.25. SetTextFromUser
        // stands for typing, so the calculation that follows an edit runs as well.
        rates.SetTextFromUser(2, 2, "3");
        EXPECT_EQ(rates.GetText(3, 2), "0.25");
        // A double-click on the monthly cell adopts its rate into the input, and the result
        // follows at once: 100 + 0.25 × 8 = 102.0.
        DoubleClickCell(s->vaSpread1, 3, 2);
        EXPECT_EQ(s->ImNumber1[6]->text(), "0.25");
        EXPECT_EQ(s->ImNumber1[8]->text(), "102.0");
        // A changed start, then Enter: computed again and on to the next input.
        test::TypeInto(s->ImNumber1[2], "16");
        // Moving the start from the 1st to the 16th of May leaves 7 full months, so 100 + 0.25 × 7
        // = 101.75, which the screen shows as 101.8. The card later gets this rounded value.
        test::PressEnter(s->ImNumber1[2]);
        EXPECT_EQ(s->ImNumber1[7]->text(), "7");
        EXPECT_EQ(s->ImNumber1[8]->text(), "101.8");
        s->CSCmdBtn1[0]->click();
    });
    // True means the card button ended the screen, and only then are the card's numbers replaced.
    EXPECT_TRUE(screen.Disp(&card));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(card.number("ImN_T01_4", 3), 0.25);
    EXPECT_EQ(card.number("ImN_T01_4", 4), 101.8);
    EXPECT_EQ(card.number("ImN_T01_5", 3), 7);
    EXPECT_EQ(stored(U("SELECT 年間 FROM 時点修正率表 WHERE 地域名 = '〇〇地域'")), 3);
}

TEST_F(TimeRateDialogsTest, CancelKeepsTheCardButStoresTheTable) {
    card.setNumber("ImN_T01_4", 3, 0.5);
    expectTitleBox();
    KAN_JITEN screen;
    test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
        // With no area in the table the export button answers with this box and opens no dialog.
        // The area is entered after the click for that reason.
        boxes.answer(vbOK, U("変動率表がありません！"));
        s->cmdExport->click();
        s->record().rates.SetTextFromUser(1, 1, U("△△地域"));
        s->CSCmdBtn1[1]->click();
    });
    EXPECT_FALSE(screen.Disp(&card));
    EXPECT_TRUE(boxes.allAnswered());
    // The rate put on the card before the screen opened survives the cancel, and number 4, never
    // set, still reads 0. The table is stored regardless of how the screen ends.
    EXPECT_EQ(card.number("ImN_T01_4", 3), 0.5);
    EXPECT_EQ(card.number("ImN_T01_4", 4), 0);
    EXPECT_EQ(stored(U("SELECT 行 FROM 時点修正率表 WHERE 地域名 = '△△地域'")), 1);
}

// Enter in the last input goes on to the card button; the close box still stores the table.
TEST_F(TimeRateDialogsTest, EnterEndsOnTheCardButtonAndTheCloseBoxStoresTheTable) {
    expectTitleBox();
    KAN_JITEN screen;
    test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
        EXPECT_EQ(s->windowTitle(), U("時点修正率計算表"));
        s->ImNumber1[8]->setFocus();
        test::PressEnter(s->ImNumber1[8]);
        EXPECT_EQ(s->focusWidget(), s->CSCmdBtn1[0]);
        // Rows 1 and 2 stay empty on purpose: the area must be stored with row number 3, so gaps
        // in the table are kept and not closed up on saving.
        s->record().rates.SetTextFromUser(1, 3, U("□□地域"));
        s->close();
    });
    EXPECT_FALSE(screen.Disp(&card));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored(U("SELECT 行 FROM 時点修正率表 WHERE 地域名 = '□□地域'")), 3);
}

// Rates are numbers: the grid and the editor of its cell take keys with the input method off, the inputs beside
// it keep theirs.
TEST_F(TimeRateDialogsTest, TheRateGridTakesKeysWithTheInputMethodOff) {
    expectTitleBox();
    KAN_JITEN screen;
    test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
        // Focus changes take effect only in the active window, and some of them only once pending
        // events are handled, hence the processEvents calls after setFocus.
        QApplication::setActiveWindow(s);
        s->vaSpread1->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(s->vaSpread1->testAttribute(Qt::WA_InputMethodEnabled));
        s->record().rates.SetActiveCell(2, 1);
        // Index (0, 1) is column 2 of row 1, the cell made active just above. The editor is
        // created on demand, so it can be looked up only after this call.
        s->vaSpread1->edit(s->record().rates.index(0, 1));
        QWidget *editor = s->vaSpread1->activeEditor();
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));
        // Nothing beyond ±999.99 can be typed.
        auto *line = qobject_cast<QLineEdit *>(editor);
        ASSERT_NE(line, nullptr);
        // The fourth digit would make 1000, past the limit, so that key is refused and 100 stays
        // in the editor.
        test::TypeInto(line, QStringLiteral("1000"));
        EXPECT_EQ(line->text(), QStringLiteral("100"));
        s->close();
    });
    screen.Disp(&card);
}

TEST_F(TimeRateDialogsTest, FileDialogsCopyTheTableOutAndMergeAFileIn) {
    // Another year's header text: the dialog reads it all the same.
    writeFile("In/KAN_JITEN.ini", ToCp932(U("\"SI2024\",2\r\n1,\"甲\",1.2,0.1\r\n2,\"乙\",0,0.3\r\n")));
    expectTitleBox();
    KAN_JITEN screen;
    test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
        // This area is also in the file to be imported, but there on row 2. The import below must
        // find it by name, not by row.
        s->record().rates.SetTextFromUser(1, 1, U("乙"));
        test::whenShown<KAN_JITEN_EXP>([&](KAN_JITEN_EXP *d) {
            EXPECT_EQ(d->frame.lblTitle->text(), U("ファイル複写"));
            test::TypeInto(d->frame.ImText1[0], path("Out"));
            // Boxes are matched in the order they come up: first the question whether to copy,
            // then the message with the number of rows copied.
            boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("1件のデータを複写しました！"));
            d->frame.CSCmdBtn1[0]->click();
            // After a run the progress panel is hidden and its bar is back at 0, so the dialog can
            // be used again without being reopened.
            EXPECT_FALSE(d->frame.SSPanel1[0]->isVisible());
            EXPECT_EQ(d->frame.CSMeter1->value(), 0);
            d->frame.CSCmdBtn1[1]->click();
        });
        s->cmdExport->click();
        // The export writes a header with the row count, then number, name, yearly and monthly
        // rate. An area without rates is written with zeros. The folder used is remembered, which
        // the import dialog relies on next.
        EXPECT_EQ(readFile("Out/KAN_JITEN.ini"), ToCp932(U("\"SI2027\",1\r\n1,\"乙\",0,0\r\n")));
        EXPECT_EQ(DriveTxt_Read(), path("Out"));

        test::whenShown<KAN_JITEN_IMP>([&](KAN_JITEN_IMP *d) {
            EXPECT_EQ(d->grid.MaxRows(), 1); // the remembered folder's file shows at once
            test::TypeInto(d->frame.ImText1[0], path("In"));
            ASSERT_EQ(d->grid.MaxRows(), 2);
            d->frame.ImText1[0]->setText(path("Out/none")); // no file there: nothing read, nothing said
            EXPECT_EQ(d->grid.MaxRows(), 2);
            d->frame.ImText1[0]->setText(path("In"));
            // This button takes all ticks away, so the restore has nothing to work on and asks for
            // a tick. Command1[0] further down sets them all again.
            d->Command1[1]->click();
            boxes.answer(vbOK, U("復元したい行に印をつけてください！"));
            d->frame.CSCmdBtn1[0]->click();
            d->Command1[0]->click();
            boxes.answer(vbOK, U("復元します。よろしいですか？")).answer(vbOK, U("2件のデータを復元しました！"));
            d->frame.CSCmdBtn1[0]->click();
            EXPECT_EQ(d->grid.GetText(1, 1), "1"); // the ticks stay
            d->frame.CSCmdBtn1[1]->click();
        });
        s->cmdImport->click();
        // 乙 exists already on row 1 and just takes the file's rate; 甲 is new and goes to the next
        // free row, 2, although it comes first in the file.
        EXPECT_EQ(s->record().rates.GetText(1, 2), U("甲"));
        EXPECT_EQ(s->record().rates.GetText(3, 1), "0.3"); // 乙 kept its row
        s->CSCmdBtn1[1]->click();
    });
    screen.Disp(&card);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored(U("SELECT 月率 FROM 時点修正率表 WHERE 地域名 = '甲'")), 0.1);
}

// Each input takes only what its range and format take, typed key by key: a sixth digit of a year, letters, a
// rate past 999.99 or a third decimal are refused, and what the card gets is what the input shows.
TEST_F(TimeRateDialogsTest, EachInputTakesOnlyItsRange) {
    expectTitleBox();
    KAN_JITEN screen;
    test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
        // Input number, keys typed, text left over. A refused key does not end the typing: for
        // "1000.5" the fourth digit is dropped but ".5" still fits, which leaves 100.5.
        const std::tuple<int, const char *, const char *> typed[] = {
            {0, "123456", "1234"},     {0, "abc", ""},         {3, "-99999", "-9999"}, {1, "100", "10"},
            {5, "-123", "-12"},        {6, "5000", "500"},     {6, "-999.999", "-999.99"},
            {7, "1000", "100"},        {8, "1000.5", "100.5"}, {8, "-999.9", "-999.9"},
        };
        for (const auto &[index, keys, shown] : typed) {
            test::TypeInto(s->ImNumber1[size_t(index)], QString::fromLatin1(keys));
            EXPECT_EQ(s->ImNumber1[size_t(index)]->text(), QString::fromLatin1(shown)) << index << " " << keys;
        }
        // Typed again because the loop left a negative rate in this input. The card must get the
        // 500 that is shown, not the 5000 that was typed.
        test::TypeInto(s->ImNumber1[6], "5000");
        s->CSCmdBtn1[0]->click();
    });
    EXPECT_TRUE(screen.Disp(&card));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(card.number("ImN_T01_4", 3), 500);
}

// With row 50 holding data a new area has no row to go to: nothing is copied and the dialog says so.
TEST_F(TimeRateDialogsTest, AFullTableTakesNoNewArea) {
    writeFile("In/KAN_JITEN.ini", ToCp932(U("\"SI2027\",1\r\n1,\"新地域\",1.2,0.1\r\n")));
    expectTitleBox();
    KAN_JITEN screen;
    test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
        for (int r = 1; r <= 50; ++r)
            s->record().rates.SetText(1, r, U("地域") + QString::number(r));
        test::whenShown<KAN_JITEN_IMP>([&](KAN_JITEN_IMP *d) {
            test::TypeInto(d->frame.ImText1[0], path("In"));
            ASSERT_EQ(d->grid.MaxRows(), 1);
            d->Command1[0]->click();
            // The question comes first, and the lack of a free row shows only during the restore,
            // so this box takes the place of the usual message with a count.
            boxes.answer(vbOK, U("復元します。よろしいですか？")).answer(vbOK, U("地域リストの対象行に印をつけてください！"));
            d->frame.CSCmdBtn1[0]->click();
            d->frame.CSCmdBtn1[1]->click();
        });
        s->cmdImport->click();
        EXPECT_EQ(s->record().rates.GetText(1, 50), U("地域50"));
        s->CSCmdBtn1[1]->click();
    });
    screen.Disp(&card);
    EXPECT_TRUE(boxes.allAnswered());
}

// A name of the file longer than 地域名 takes is listed whole, not restored and named by the end message; the
// table keeps the other rows, and its save stores no cut name.
TEST_F(TimeRateDialogsTest, AnAreaNamePastTheFieldIsNamedAndNotRestored) {
    // Twenty characters and one more, so the name is just one past what the field holds.
    const QString longName = U("一二三四五六七八九十一二三四五六七八九十超");
    writeFile("In/KAN_JITEN.ini", ToCp932(U("\"SI2027\",2\r\n1,\"") + longName + U("\",1.2,0.1\r\n2,\"乙\",0,0.3\r\n")));
    expectTitleBox();
    KAN_JITEN screen;
    test::whenShown<KAN_JITEN>([&](KAN_JITEN *s) {
        test::whenShown<KAN_JITEN_IMP>([&](KAN_JITEN_IMP *d) {
            test::TypeInto(d->frame.ImText1[0], path("In"));
            ASSERT_EQ(d->grid.MaxRows(), 2);
            EXPECT_EQ(d->grid.GetText(2, 1), longName);
            // No tick is set here: listed rows start out ticked. Two rows are tried and the count
            // says 1, since the long name is left out and listed below it.
            boxes.answer(vbOK, U("復元します。よろしいですか？"))
                .answer(vbOK, U("1件のデータを復元しました！\n\n次の地域名は20文字を超えるため、復元していません。\n・") +
                                  longName);
            d->frame.CSCmdBtn1[0]->click();
            d->frame.CSCmdBtn1[1]->click();
        });
        s->cmdImport->click();
        // The refused name uses up no row: 乙, second in the file, lands on row 1.
        EXPECT_EQ(s->record().rates.GetText(1, 1), U("乙"));
        EXPECT_EQ(s->record().rates.DataRowCnt(), 1);
        s->CSCmdBtn1[1]->click();
    });
    screen.Disp(&card);
    EXPECT_TRUE(boxes.allAnswered());
    // The search goes by the first characters, so a name cut to 20 would be found as well as the
    // whole one.
    EXPECT_EQ(stored(U("SELECT COUNT(*) FROM 時点修正率表 WHERE 地域名 LIKE '一二三%'")), 0);
}

TEST_F(TimeRateDialogsTest, MasterDialogsCopyTickedAreasBothWays) {
    writeFile("Data/0001/KAN_HENDO_13101甲.ini", "live");
    GridModel areas;
    areas.SetMaxCols(2);
    areas.SetMaxRows(1);
    areas.SetText(1, 1, "1");
    // The export dialog takes the grid with its ticks and two functions that turn a row into the
    // file key and the area name. The key makes the file name: KAN_HENDO_13101甲.ini.
    KAN_HENDO_EXP exportDialog({&areas, [](int) { return U("13101甲"); }, [](int) { return U("千代田区"); }});
    test::whenShown<KAN_HENDO_EXP>([&](KAN_HENDO_EXP *d) {
        test::TypeInto(d->frame.ImText1[0], path("Out"));
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("1件のデータを複写しました！"));
        d->frame.CSCmdBtn1[0]->click();
        EXPECT_EQ(d->frame.Text1->text(), "");
        d->frame.CSCmdBtn1[1]->click();
    });
    exportDialog.Disp();
    EXPECT_EQ(readFile("Out/KAN_HENDO_13101甲.ini"), "live");
    // The export takes the tick off an area it has copied, unlike the rate import, where the ticks
    // stay.
    EXPECT_EQ(areas.GetText(1, 1), "0");

    writeFile("Out/KAN_HENDO_13102乙.ini", "other");
    KAN_HENDO_IMP importDialog;
    test::whenShown<KAN_HENDO_IMP>([&](KAN_HENDO_IMP *d) {
        EXPECT_EQ(d->frame.ImText1[0]->text(), path("Out")); // remembered
        EXPECT_EQ(d->grid.MaxRows(), 0);                     // not listed before "表示"
        d->CSCmdBtn1_4->click();
        ASSERT_EQ(d->grid.MaxRows(), 2);
        // The folder now holds the exported 13101甲 and the new 13102乙. Only row 2 is ticked, so
        // the count in the message must be 1.
        d->grid.SetText(1, 2, "1");
        boxes.answer(vbOK, U("復元します。よろしいですか？")).answer(vbOK, U("1件のデータを復元しました！"));
        d->frame.CSCmdBtn1[0]->click();
        d->frame.CSCmdBtn1[1]->click();
    });
    importDialog.Disp();
    EXPECT_EQ(readFile("Data/0001/KAN_HENDO_13102乙.ini"), "other");
}

TEST_F(TimeRateDialogsTest, ViewerButtonShowsTheFolderOfTheInput) {
    // The button opens the viewer through the registered form factory, so it must be registered
    // before the dialog is built. The reset at the end keeps it from reaching later tests.
    RegisterKAN_EXP();
    GridModel rates;
    KAN_JITEN_EXP dialog(rates);
    ASSERT_TRUE(dialog.frame.cmdExp[0]->isEnabled());
    test::TypeInto(dialog.frame.ImText1[0], path("Out"));
    // The checks inside the lambda run only if the viewer opens; the flag makes the test fail when
    // it never does.
    bool shown = false;
    test::whenShown<KAN_EXP>([&](KAN_EXP *viewer) {
        shown = true;
        EXPECT_EQ(viewer->ImTxtDrive->text(), path("Out"));
        viewer->cmdCancel->click();
    });
    dialog.frame.cmdExp[0]->click();
    EXPECT_TRUE(shown);
    ResetFormFactories();
}

// With the price-year caution above it, the screen stands whole on a 1024×768 screen as on 1280×1024: no note
// drawn over the rate grid, every text whole.
TEST_F(TimeRateDialogsTest, TheScreenFitsBothScreensWithItsCautionAndEveryTextWhole) {
    {
        // The inner block closes the database before the screen reads the title record. As that
        // record exists, no title box is expected in this test.
        Database db;
        CreateDb_SI_01(1, work("SI_01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, work("SI_01.MDB")));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("頁番号"), 1);
        rs.SetValue(U("価格時点№"), 2018);
        rs.SetValue(U("価格年"), 9); // 2027, the card says 2026
        rs.SetValue(U("価格月"), 1);
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    KAN_JITEN dialog;
    dialog.Prepare(&card);
    SizeUnshownWindowByLayout(&dialog); // as it opens on this screen
    dialog.show();
    QCoreApplication::processEvents();
    // The caution shows because the title's price year, 2018 + 9 = 2027, differs from the period's
    // end in 2026. Without it the layout check would miss the tightest case.
    ASSERT_TRUE(dialog.SSPanel3->isVisible());
    test::ExpectWholeOnBothScreens(&dialog, false);
    dialog.reject();
}

} // namespace
