#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <tuple>

#include "cases/CardBuffer.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/RateTableCopy.h"
#include "cases/calc/WorkFolderFixture.h"
#include "cases/calc/ui/SI_JITEN.h"
#include "cases/calc/ui/SI_JITEN_EXP.h"
#include "cases/calc/ui/SI_JITEN_IMP.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "storage/FolderSettings.h"
#include "support/LayoutCheck.h"
#include "support/WarningLog.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace rate_table_dialogs_test {

void Key(QWidget *w, int key, const QString &text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// Types the text into the input as keys, over what it shows.
void Type(QLineEdit *edit, const QString &text) {
    edit->selectAll();
    for (QChar c : text)
        Key(edit, 0, QString(c));
}

class RateTableDialogsTest : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        QDir().mkpath(path("Out"));
        timeCorrectionPeriod() = TimeCorrectionPeriod{0.3, 2024, 5, 20, 2027, 1, 1};
    }
    double stored(const QString &file, const QString &sql) {
        Database db;
        EXPECT_TRUE(DB_Open(db, WorkFolderPath() + file));
        const double v = Nz_Num(db.OpenRecordset(sql).Value(0));
        DB_Close(db);
        return v;
    }
};

TEST_F(RateTableDialogsTest, SplitPeriodResultGoesToTheCallingCard) {
    gszCallerName() = "SI_Z01_5_2";
    CardBuffer card;
    SI_JITEN dialog;
    int result = 0;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.ImNumber1[7]->text(), "31");
        EXPECT_EQ(dialog.ImNumber1[8]->text(), "109.3");
        GridModel &rates = dialog.record().rates;
        rates.SetTextFromUser(1, 2, U("〇〇地域"));
        rates.SetTextFromUser(3, 2, "0.2");
        for (int y = 1; y <= 3; ++y)
            dialog.record().ImNumber1[8 + y] = 2023 + y;
        for (int y = 1; y <= 3; ++y)
            rates.SetTextFromUser(RateYearBase(y) + 2, 2, "0.1");
        dialog.Option1[0]->click(); // yearly: 2024/05/20-12/31 (7), 2025 (12), 2026 (12)
        rates.SetActiveCell(5, 2);
        dialog.CSCmdBtn1[4]->click();
        EXPECT_EQ(dialog.record().periods.GetText(kPeriodTotalCol, kPeriodFactor), "103.1");
        dialog.CSCmdBtn1[2]->click();
    });
    result = dialog.Disp(&card);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(card.number("ImN_Z01_5", 7), 0.1);
    EXPECT_EQ(card.number("ImN_Z01_5", 8), 103.1);
    EXPECT_EQ(ReadIni("SI_JITEN", "Option1(0)", WorkFolderPath() + "Vovov.ini"), "True");
    EXPECT_EQ(stored("SI_JITEN.MDB", U("SELECT 月率 FROM 時点修正率表 WHERE 行 = 2")), 0.2);
    EXPECT_EQ(stored("SI_JITEN2.MDB", U("SELECT 年3 FROM 時点修正率表２ WHERE 行 = 2")), 0.1);
}

TEST_F(RateTableDialogsTest, CancelAndTheCloseBoxStillStoreTheTable) {
    CardBuffer card;
    gszCallerName() = "SI_S05";
    SI_JITEN dialog;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.record().rates.SetTextFromUser(1, 1, U("△△地域"));
        dialog.Check1[0]->click();
        EXPECT_TRUE(dialog.record().rates.ColHidden(RateYearBase(1)));
        dialog.close();
    });
    EXPECT_EQ(dialog.Disp(&card), 2);
    EXPECT_TRUE(card.values().empty());
    EXPECT_EQ(ReadIni("SI_JITEN", "Check1(0)", WorkFolderPath() + "Vovov.ini"), "1");

    SI_JITEN again;
    QTimer::singleShot(0, &again, [&] {
        EXPECT_EQ(again.record().rates.GetText(1, 1), U("△△地域"));
        EXPECT_TRUE(again.Check1[0]->isChecked());
        again.CSCmdBtn1[1]->click();
    });
    EXPECT_EQ(again.Disp(&card), 2);
}

TEST_F(RateTableDialogsTest, EnterKeysRecalculate) {
    SI_JITEN dialog;
    dialog.Prepare(nullptr);
    Type(dialog.ImNumber1[6], "0.5");
    Key(dialog.ImNumber1[6], Qt::Key_Return);
    EXPECT_EQ(dialog.ImNumber1[8]->text(), "115.5");

    GridModel &rates = dialog.record().rates;
    rates.SetTextFromUser(2, 4, "1.5");
    rates.SetActiveCell(2, 4);
    Key(dialog.vaSpread1, Qt::Key_Return);
    EXPECT_EQ(rates.GetText(3, 4), "0.13");

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("変動率表がありません！"));
    rates.ClearText(GridBlock(1, 1, kRateTableCols, kRateTableRows));
    dialog.cmdExport->click();
    EXPECT_TRUE(boxes.allAnswered());
    dialog.reject();
}

// The area names and annual rates stay in place while the table scrolls sideways: what is typed there is typed into
// an editor the user sees, and Enter takes it in and acts as on the other cells.
TEST_F(RateTableDialogsTest, AnAreaNameIsTypedWhereItShows) {
    SI_JITEN dialog;
    dialog.Prepare(nullptr);
    dialog.show();
    QApplication::processEvents();
    test::WarningLog log;
    GridModel &rates = dialog.record().rates;
    rates.SetActiveCell(1, 2);
    dialog.vaSpread1->setFocus();
    Key(dialog.vaSpread1, Qt::Key_A, U("A"));
    auto *editor = qobject_cast<QLineEdit *>(dialog.vaSpread1->activeEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), dialog.vaSpread1->frozenView()->viewport());
    EXPECT_TRUE(editor->isVisible());
    editor->setText(U("〇〇地域"));
    Key(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rates.GetText(1, 2), U("〇〇地域"));
    EXPECT_EQ(dialog.vaSpread1->activeEditor(), nullptr);
    // The annual rate beside it is typed there too, and Enter gives its monthly rate as on any cell.
    rates.SetActiveCell(2, 4);
    Key(dialog.vaSpread1, Qt::Key_1, U("1"));
    editor = qobject_cast<QLineEdit *>(dialog.vaSpread1->activeEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(U("1.5"));
    Key(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rates.GetText(3, 4), "0.13");
    const QStringList editorWarnings = log.warnings.filter(U("editor"));
    EXPECT_TRUE(editorWarnings.isEmpty()) << editorWarnings.join(u'\n').toStdString();
    dialog.reject();
}

// Both grids have the input method off once the focus comes into them, over a move of the cursor and in the rate
// table's editors, the frozen area names' too; the inputs keep theirs.
TEST_F(RateTableDialogsTest, BothGridsTakeKeysWithTheInputMethodOff) {
    SI_JITEN dialog;
    dialog.Prepare(nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The period grid is shown only: nothing is typed into it.
    const std::tuple<SpreadWidget *, int, bool> grids[] = {{dialog.vaSpread1, 3, true}, {dialog.vaSpread2, 4, false}};
    for (const auto &[view, row, typed] : grids) {
        const std::string name = view->objectName().toStdString();
        EXPECT_TRUE(test::InputMethodOnEntering(dialog.ImNumber1[6])) << name;
        EXPECT_FALSE(test::InputMethodOnEntering(view)) << name;
        GridModel &g = *view->grid();
        for (int col : {2, 1}) {
            g.SetActiveCell(col, row);
            EXPECT_FALSE(view->testAttribute(Qt::WA_InputMethodEnabled)) << name << " " << col;
            if (!typed)
                continue;
            view->edit(g.index(row - 1, col - 1));
            QWidget *editor = view->activeEditor();
            ASSERT_NE(editor, nullptr) << name << " " << col;
            EXPECT_FALSE(test::InputMethodOnEntering(editor)) << name << " " << col;
            view->setFocus();
        }
    }
    dialog.reject();
}

TEST_F(RateTableDialogsTest, CopyDialogWritesTheFileAndRemembersTheFolder) {
    RateTableRecord t;
    t.rates.SetText(1, 1, U("〇〇地域"));
    t.rates.SetText(3, 1, "0.1");
    SI_JITEN_EXP dialog(t.rates);
    dialog.ImText1[0]->setText(path("Out"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("1件のデータを複写しました！"));
    dialog.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(readFile("Out/SI_JITEN.ini"), RateCopyBytes(t.rates));
    EXPECT_FALSE(dialog.SSPanel1[0]->isVisibleTo(&dialog));
    dialog.CSCmdBtn1[1]->click();
    EXPECT_EQ(DriveTxt_Read(), path("Out"));
}

TEST_F(RateTableDialogsTest, RestoreDialogPutsMarkedRowsIntoTheTable) {
    writeFile("Out/SI_JITEN.ini", ToCp932(U("\"SI2024\",2\r\n1,\"〇〇地域\",1.2,0.1") + QString(",0").repeated(21) +
                                          U("\r\n2,\"△△地域\",2.4,0.2") + QString(",0").repeated(21) + "\r\n"));
    RateTableRecord t;
    t.rates.SetText(1, 1, U("△△地域"));
    SI_JITEN_IMP dialog(t.rates);
    dialog.ImText1[0]->setText(path("Out"));
    dialog.CSCmdBtn1[4]->click();
    ASSERT_EQ(dialog.grid.MaxRows(), 2);
    EXPECT_EQ(dialog.grid.GetText(1, 1), "1"); // every row marked
    EXPECT_EQ(dialog.grid.GetText(2, 2), U("△△地域"));

    dialog.Command1[1]->click();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("復元したい行に印をつけてください！"));
        dialog.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    dialog.grid.SetTextFromUser(1, 2, "1");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("復元します。よろしいですか？"));
        dialog.CSCmdBtn1[0]->click();
        EXPECT_EQ(t.rates.GetText(3, 1), "");
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK, U("1件のデータを復元しました！"));
        dialog.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(t.rates.GetText(3, 1), "0.2"); // the row of the same name
    EXPECT_EQ(t.rates.GetText(1, 2), "");    // the unmarked row stayed out
    dialog.reject();
    EXPECT_EQ(DriveTxt_Read(), path("Out"));
}

// A name of the file longer than 地域名 takes is shown whole and not restored, and the end message names it: the
// table never holds a name that its save would cut.
TEST_F(RateTableDialogsTest, AnAreaNamePastTheFieldIsNamedAndNotRestored) {
    const QString longName = U("一二三四五六七八九十一二三四五六七八九十超");
    writeFile("Out/SI_JITEN.ini", ToCp932(U("\"SI2024\",2\r\n1,\"") + longName + U("\",1.2,0.1") +
                                          QString(",0").repeated(21) + U("\r\n2,\"△△地域\",2.4,0.2") +
                                          QString(",0").repeated(21) + "\r\n"));
    for (bool withAFittingOne : {true, false}) {
        RateTableRecord t;
        SI_JITEN_IMP dialog(t.rates);
        dialog.ImText1[0]->setText(path("Out"));
        dialog.CSCmdBtn1[4]->click();
        ASSERT_EQ(dialog.grid.MaxRows(), 2);
        EXPECT_EQ(dialog.grid.GetText(2, 1), longName);
        if (!withAFittingOne)
            dialog.grid.SetTextFromUser(1, 2, "0");
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("復元します。よろしいですか？"))
            .answer(vbOK, (withAFittingOne ? U("1件のデータを復元しました！\n\n") : QString()) +
                              U("次の地域名は20文字を超えるため、復元していません。\n・") + longName);
        dialog.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(t.rates.GetText(1, 1), withAFittingOne ? U("△△地域") : QString());
        EXPECT_EQ(t.rates.DataRowCnt(), withAFittingOne ? 1 : 0);
        dialog.reject();
    }
}

// The calculator fits the smallest screen, 1024×768 less its title bar, and at that size and at 1280×1024 its
// notes stand below the grids, the period grid's dates and row captions whole.
// With no interval chosen (as the calculator first opens) and with one: the window stands whole, no text over a
// grid, at the size it opens with, at the least its layout allows (what a 1024×768 screen leaves it) and at 1280.
TEST_F(RateTableDialogsTest, TheCalculatorFitsBothScreensWithEveryTextWhole) {
    timeCorrectionPeriod() = TimeCorrectionPeriod{0.3, 2024, 4, 1, 2026, 1, 1};
    for (const int interval : {0, 2}) {
        SCOPED_TRACE(interval);
        SI_JITEN dialog;
        dialog.Prepare(nullptr);
        if (interval > 0)
            dialog.Option1[interval - 1]->click(); // half-yearly: the period grid shows its dates
        SizeUnshownWindowByLayout(&dialog);
        dialog.show();
        QCoreApplication::processEvents();
        test::ExpectWholeOnBothScreens(&dialog);
        dialog.reject();
    }
}

} // namespace rate_table_dialogs_test
