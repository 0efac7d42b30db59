#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QMenu>
#include <QAction>

#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/HjnEditorFixture.h"
#include "appraisal/tables/ui/SI_HJN_1.h"
#include "appraisal/tables/ui/SI_HJN_2.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "common/SettingsRecord.h"
#include "support/NoiseFile.h"
#include "support/ListCover.h"
#include "support/WidgetKeys.h"
#include "support/GridTyping.h"
#include "platform/text/TextLiterals.h"
#include "support/EmptyListHintCheck.h"

using doza::U;

namespace doza {
namespace {

class SI_HJN_1Test : public test::HjnEditorFixture {
protected:
    double scalar(const QString &sql) {
        Database db = Database::OpenDatabase(hjnFile());
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
        return rs.IsEOF() ? -999 : rs.Value(0).toDouble();
    }
    static void enter(QLineEdit *e, const QString &text) {
        e->setFocus();
        e->setText(text);
        Q_EMIT e->textEdited(text);
        Q_EMIT e->returnPressed();
    }
};

// Free mode: a new key typed in, titles by the dialog, the difference form, a row inserted; closing saves.
TEST_F(SI_HJN_1Test, BuildsANewTableAndSavesItOnClosing) {
    SI_HJN_1 form;
    form.Prepare({});
    EXPECT_TRUE(form.windowTitle().endsWith(U("SI_HJN.MDB]")));
    EXPECT_TRUE(form.ImText1[0]->isEnabled());
    EXPECT_TRUE(form.Option2[1]->isChecked());
    EXPECT_TRUE(form.Check1->isChecked());

    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("の比準表は存在しません！"));
    enter(form.ImText1[0], U("住宅"));
    enter(form.ImText1[3], U("2027標準"));
    enter(form.ImText1[1], U("街路条件"));
    enter(form.ImText1[2], U("道路幅員"));
    EXPECT_TRUE(boxes.allAnswered());

    form.Option3[2]->click(); // 小数１位
    EXPECT_EQ(form.editor().table.Option(HijunTable::Option3), 2);
    QTimer::singleShot(0, &form, [&] {
        auto *dialog = form.findChild<SI_HJN_2 *>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->Frame1[1]->isEnabled()); // a 文字 table: no series
        dialog->Option1[1]->setChecked(true);
        dialog->Command1[0]->click();
    });
    form.Command1[0]->click();
    GridModel &g = form.editor().table.SS1();
    EXPECT_EQ(g.GetText(1, 2), U("普通"));
    g.SetTextFromUser(2, 1, U("10"));
    g.SetTextFromUser(2, 3, U("-10"));
    g.SetTextFromUser(1, 3, U("やや劣る"));
    EXPECT_EQ(g.GetText(5, 0), U("やや劣る")); // the heading follows the title
    form.Command1[5]->click();
    EXPECT_DOUBLE_EQ(g.GetText(5, 1).toDouble(), -20);

    // The graph window reads this editor's table: a 文字 table is refused and the window closes again.
    boxes.answer(vbOK, U("カテゴリータイプが数値のものだけ表示します。"));
    form.Command1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());

    g.SetActiveCell(1, 2);
    boxes.answer(vbYes, U("比準表の2行目を挿入してもいいですか？"));
    form.tool(U("ID_行挿入"))->trigger();
    EXPECT_EQ(g.GetText(1, 3), U("普通"));
    form.close();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(scalar(U("SELECT 見出最大行数 FROM 主テーブル WHERE 項目名 = '道路幅員'")), 4);
    EXPECT_EQ(scalar(U("SELECT 表示桁数 FROM 主テーブル")), 2);
    EXPECT_EQ(scalar(U("SELECT Count(*) FROM 格差テーブル")), 16);
    EXPECT_EQ(scalar(U("SELECT 格差率 FROM 格差テーブル WHERE 行番号 = 4 AND 列番号 = 3")), 20);
    EXPECT_EQ(pickList().hjnKey.gszHjnKomokuName, QString());
}

// Locked mode: the key inputs are disabled, the cell of the two grades is active once shown, the 条件番号
// list fills the condition.
TEST_F(SI_HJN_1Test, LockedOnAKeyShowsTheCellOfTwoGrades) {
    gtSettings().AdoptedTableName = U("2027標準");
    {
        HijunTable t;
        const char *titles[] = {"優る", "普通", "劣る"};
        for (int r = 1; r <= 3; ++r) {
            t.SS1().SetText(1, r, U(titles[r - 1]));
            t.SS1().SetText(r + 2, 0, U(titles[r - 1]));
            for (int c = 3; c <= 5; ++c)
                t.SS1().SetText(c, r, QString::number(c - r));
        }
        pickList().hjnKey = {U("住宅"), U("2027標準"), U("画地条件"), U("形状"), 2, 5};
        SaveDb_HJN(t);
    }
    SI_HJN_1 form;
    MsgBoxResponder boxes;
    QTimer::singleShot(0, &form, [&] {
        EXPECT_FALSE(form.ImText1[2]->isEnabled());
        EXPECT_FALSE(form.CSCmdBtn1[2]->isEnabled());
        EXPECT_EQ(form.editor().table.SS1().ActiveRow(), 2);
        EXPECT_EQ(form.editor().table.SS1().ActiveCol(), 3);
        form.tool(U("ID_戻る"))->trigger();
    });
    form.Disp({QVariant(), U("普通"), U("優る"), QString(), QString()});
    EXPECT_EQ(scalar(U("SELECT Count(*) FROM 格差テーブル")), 9);

    // Free again: choosing " 5|画地条件" from the condition list.
    SI_HJN_1 free;
    free.Prepare({});
    free.show();
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(free.ImNumber1[1], &focus);
    ASSERT_EQ(free.listMode, 1);
    Q_EMIT free.List1->itemDoubleClicked(free.List1->item(4));
    EXPECT_EQ(free.ImText1[1]->text(), U("画地条件"));
    EXPECT_EQ(free.editor().table.ImNumber1[1], 5);
    free.close();
}

// Key entry: 用途区域番号 3 names the district from simt_002; a new 項目名 saves the shown table under its old
// key before the question about the new one.
TEST_F(SI_HJN_1Test, KeyEntryLooksUpTheDistrictAndSavesBeforeLoading) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    const QString master = EnsureLotMaster(2);
    for (int i = 1; i <= 3; ++i)
        LotMaster_AddItem(master, i, U("地区") + QString::number(i));
    SI_HJN_1 form;
    form.Prepare({});
    MsgBoxResponder boxes;
    enter(form.ImText1[3], U("2027標準"));
    enter(form.ImText1[1], U("画地条件"));
    form.ImNumber1[0]->setFocus();
    enter(form.ImNumber1[0], U("3"));
    EXPECT_EQ(form.ImText1[0]->text(), U("地区3"));
    boxes.answer(vbYes, U("'地区3 2027標準 画地条件 形状' の比準表"));
    enter(form.ImText1[2], U("形状"));
    form.editor().table.SS1().SetTextFromUser(1, 1, U("有"));
    boxes.answer(vbNo, U("'地区3 2027標準 画地条件 間口' の比準表"));
    enter(form.ImText1[2], U("間口"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(scalar(U("SELECT 見出最大行数 FROM 主テーブル WHERE 項目名 = '形状'")), 1);
    EXPECT_EQ(form.editor().table.SS1().DataRowCnt(), 0);

    QFocusEvent focus(QEvent::FocusIn); // the district list, from simt_002
    QApplication::sendEvent(form.ImNumber1[0], &focus);
    ASSERT_EQ(form.List1->count(), 3);
    EXPECT_EQ(form.List1->item(2)->text(), U("  3|地区3"));
    boxes.answer(vbOK, U("この項目は逆登録できません！"));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, U("+"));
    QApplication::sendEvent(form.ImNumber1[0], &plus);
    EXPECT_TRUE(boxes.allAnswered());
}

// The focus the window gets by opening opens no list over the inputs; going into the input does, unless the
// list would be empty.
// An empty district master shows its list with the hint naming the screen that keeps it; an empty list of
// another kind stays closed.
TEST_F(SI_HJN_1Test, OpeningLeavesThePickListClosedAndAnEmptyMasterNamesItsScreen) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    const QString master = EnsureLotMaster(2);
    SI_HJN_1 form;
    form.Prepare({});
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form.ImText1[0]);
    EXPECT_FALSE(form.List1->isVisible());

    form.ImNumber1[0]->setFocus(Qt::TabFocusReason); // the master has no district yet
    EXPECT_TRUE(form.List1->isVisible());
    EXPECT_EQ(form.listMode, 0);
    EXPECT_EQ(form.List1->count(), 0);
    QLabel *hint = test::ExpectChoiceMasterHint(form.List1);
    ASSERT_NE(hint, nullptr);

    LotMaster_AddItem(master, 1, U("地区1"));
    form.ImText1[0]->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(form.List1->isVisible());
    EXPECT_EQ(form.listMode, 0);
    EXPECT_EQ(form.List1->count(), 1);
    EXPECT_FALSE(hint->isVisible());
    form.hide();
}

// The keypad "+" warning opens over a shown list: the list closes as the box opens, so that no floating list
// stands over the box's text. The title list of an item whose master file is missing stands empty.
TEST_F(SI_HJN_1Test, PlusWarningClosesTheListAndAMissingTitleMasterShowsAnEmptyList) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    LotMaster_AddItem(EnsureLotMaster(2), 1, U("地区1"));
    SI_HJN_1 form;
    form.Prepare({});
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    form.ImNumber1[0]->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form.List1->isVisible());
    ASSERT_TRUE(form.List1->isWindow());

    QStringList asked;
    bool listShownUnderBox = true;
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        asked << call.prompt;
        QDialog box(&form); // a real modal window, as the program's box is
        QTimer::singleShot(0, &box, [&] {
            listShownUnderBox = form.List1->isVisible();
            box.accept();
        });
        box.exec();
        return vbOK;
    });
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, U("+"));
    QApplication::sendEvent(form.ImNumber1[0], &plus);
    SetMsgBoxHandler(previous);
    EXPECT_EQ(asked, QStringList{U("この項目は逆登録できません！")});
    EXPECT_FALSE(listShownUnderBox);
    EXPECT_FALSE(form.List1->isVisible());
    EXPECT_EQ(form.listMode, -1);

    form.editor().table.ImText1[2] = U("形状"); // master 030, no file
    ASSERT_FALSE(QFile::exists(LotMasterPath(30)));
    SpreadWidget *view = form.SS1;
    view->setFocus(Qt::MouseFocusReason);
    test::ClickAsUser(view->viewport(), view->visualRect(view->model()->index(0, 0)).center());
    test::PressKey(view, Qt::Key_F2); // a block-mode cell is edited on a key
    ASSERT_NE(view->activeEditor(), nullptr);
    EXPECT_TRUE(form.List1->isVisible());
    EXPECT_EQ(form.listMode, 100);
    EXPECT_EQ(form.List1->count(), 0);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表示している比準表は保存していません。"));
    form.close();
}

// A title picked from the list while the cell's editor is still open, without the focus, stays the cell's text:
// the typed text goes in first, never over the pick afterwards.
TEST_F(SI_HJN_1Test, ATitlePickedWhileTheCellIsBeingTypedStays) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    LotMaster_AddItem(EnsureLotMaster(30), 1, U("整形地"));
    SI_HJN_1 form;
    form.Prepare({});
    form.show();
    form.editor().table.ImText1[2] = U("形状");
    SpreadWidget *view = form.SS1;
    test::TypeIntoCell(view, 1, 1, U("手入力"));
    ASSERT_EQ(form.listMode, 100);
    ASSERT_GT(form.List1->count(), 0);
    view->activeEditor()->clearFocus();
    const QString picked = form.List1->item(0)->text();
    Q_EMIT form.List1->itemDoubleClicked(form.List1->item(0));
    view->EndEdit();
    EXPECT_EQ(view->activeEditor(), nullptr);
    EXPECT_EQ(form.editor().table.SS1().GetText(1, 1), picked);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表示している比準表は保存していません。"));
    form.close();
}

// Each key input's list, opened by the focus as the user tabs along the key, covers no other input or button of
// the editor (比準表名, 次, 保存 and 端数処理 stay free), at the editor's size on a 1280×1024 and a 1024×768 screen.
TEST_F(SI_HJN_1Test, KeyListsCoverNoInputOrButtonOfTheEditor) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    const QString master = EnsureLotMaster(2);
    for (int i = 1; i <= 8; ++i)
        LotMaster_AddItem(master, i, QStringLiteral("地区%1").arg(i));
    CreateDb_SI_HJN(hjnFile());
    {
        Database db = Database::OpenDatabase(hjnFile());
        for (const char *name : {"2027標準", "2024標準", "旧基準"})
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件番号, 条件, 項目名) "
                                      "VALUES ('地区1', 1, ?, 1, '街路条件', '道路幅員')"),
                       {U(name)});
    }
    for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
        SI_HJN_1 form;
        form.Prepare({});
        form.setGeometry(QRect(QPoint(0, 0), form.size().boundedTo(screen - QSize(0, 60))));
        form.show();
        form.activateWindow();
        QApplication::processEvents();
        for (QLineEdit *input : {form.ImNumber1[0], form.ImText1[0], form.ImText1[3], form.ImNumber1[1], form.ImText1[2]}) {
            SCOPED_TRACE(testing::Message() << input->objectName().toStdString() << " at " << screen.width());
            form.ImText1[1]->setFocus(Qt::TabFocusReason); // 条件: no list
            input->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(form.List1->isVisible());
            test::ExpectNoClickTakenOverCovered(form.List1, form.List1, input);
        }
        form.hide();
    }
    // A row selected by a single click is taken by Enter in its input.
    SI_HJN_1 form;
    form.Prepare({});
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    form.ImText1[1]->setFocus(Qt::TabFocusReason);
    form.ImText1[2]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(form.List1->isVisible());
    ASSERT_GT(form.List1->count(), 0);
    test::ClickRow(form.List1, 0);
    EXPECT_TRUE(form.List1->isVisible());
    const QString picked = form.List1->item(0)->text();
    test::PressEnter(form.ImText1[2]);
    EXPECT_FALSE(form.List1->isVisible());
    EXPECT_EQ(form.ImText1[2]->text(), picked);
    form.hide();
}

// On a fresh installation: Esc with a list open closes the list, not the editor; the 比準表名 list names the
// screen where tables are made; the focus moving to the grid closes the list.
TEST_F(SI_HJN_1Test, FloatingListsGiveWayToEscAndTheGrid) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    EnsureLotMaster(2);
    SI_HJN_1 form;
    form.Prepare({});
    form.show();
    form.activateWindow();
    QApplication::processEvents();

    form.ImNumber1[0]->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form.List1->isVisible());
    test::PressKey(form.ImNumber1[0], Qt::Key_Escape);
    EXPECT_FALSE(form.List1->isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form.ImNumber1[0]);

    form.ImText1[3]->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form.List1->isVisible());
    EXPECT_EQ(form.listMode, 3);
    EXPECT_EQ(form.List1->count(), 0);
    auto *hint = form.List1->findChild<QLabel *>(U("EmptyHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), U("※このリストは未登録です。「比準表作成」で登録してください。"));

    form.SS1->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(form.List1->isVisible());
    // With no list open, Esc is the editor's own again.
    test::PressKey(form.SS1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

// A comparison-table file overwritten with noise: the name list shows the standard error box and stays hidden.
TEST_F(SI_HJN_1Test, ADamagedTableFileGivesTheErrorBoxAndNoList) {
    ASSERT_TRUE(test::WriteNoiseFile(hjnFile(), 8192, 7));

    MsgBoxResponder boxes;
    SI_HJN_1 form;
    form.Prepare({});
    boxes.answer(vbOK, U("ｴﾗｰ番号：%1").arg(dberr::Unrecognised));
    QFocusEvent focus(QEvent::FocusIn);
    EXPECT_NO_THROW(QApplication::sendEvent(form.ImText1[3], &focus));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(form.List1->isVisible());
    EXPECT_EQ(form.listMode, -1);
}

// An item with a lot choice master gets its titles from the ticked master items (SI_HJN_4).
TEST_F(SI_HJN_1Test, MasterItemsDialogWritesTheTickedTitles) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    const QString master = EnsureLotMaster(30); // 形状
    for (int i = 1; i <= 4; ++i)
        LotMaster_AddItem(master, i, U("形") + QString::number(i));
    SI_HJN_1 form;
    form.Prepare({});
    form.editor().table.ImText1[2] = U("形状");
    form.editor().table.SS1().SetText(2, 1, U("5"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("比準表の格差もクリアしますか？"));
    QTimer::singleShot(0, &form, [&] {
        auto *dialog = form.findChild<SI_HJN_4 *>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->vaSpread1->count(), 4);
        dialog->CSCmdBtn1[2]->click(); // 全ON
        dialog->vaSpread1->item(1)->setCheckState(Qt::Unchecked);
        dialog->Command1[0]->click();
    });
    form.Command1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    GridModel &g = form.editor().table.SS1();
    EXPECT_EQ(g.GetText(1, 2), U("形3"));
    EXPECT_EQ(g.GetText(5, 0), U("形4"));
    EXPECT_EQ(g.GetText(2, 1), U("5"));
    boxes.answer(vbOK, U("表示している比準表は保存していません。"));
    form.close();
    EXPECT_TRUE(boxes.allAnswered());
}

// The range-edit tick: on, blocks can be selected and a cell waits for a key; off, every cell entered is edited.
TEST_F(SI_HJN_1Test, RangeEditTickSwitchesBetweenBlocksAndDirectEditing) {
    SI_HJN_1 form;
    form.Prepare({});
    form.show();
    ASSERT_TRUE(form.Check1->isChecked());
    SpreadWidget *view = form.SS1;
    view->setCurrentIndex(view->model()->index(2, 3));
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view->activeEditor(), nullptr);

    form.Check1->setChecked(false);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(view->frozenView()->selectionMode(), QAbstractItemView::SingleSelection);
    view->setCurrentIndex(view->model()->index(3, 4));
    EXPECT_NE(view->activeEditor(), nullptr);

    form.Check1->setChecked(true);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// A key typed without Enter: 保存 asks the new key's question and stores the table shown under it; going into
// the table asks it too; an existing table is overwritten only on Yes; a key with an empty part is named and
// nothing is stored, closing included.
TEST_F(SI_HJN_1Test, SaveStoresTheShownTableUnderTheTypedKeyOrSaysWhyNot) {
    SI_HJN_1 form;
    form.Prepare({});
    const auto type = [](QLineEdit *e, const QString &text) {
        e->setText(text);
        Q_EMIT e->textEdited(text);
    };
    type(form.ImText1[0], U("繁華"));
    type(form.ImText1[1], U("街路条件"));
    type(form.ImText1[2], U("道路幅員"));
    type(form.ImText1[3], U("ウォーク"));
    GridModel &g = form.editor().table.SS1();
    const char *titles[] = {"優る", "普通", "劣る"};
    const char *diffs[] = {"3", "0", "-5"};
    for (int r = 1; r <= 3; ++r) {
        g.SetTextFromUser(1, r, U(titles[r - 1]));
        g.SetTextFromUser(2, r, U(diffs[r - 1]));
    }
    form.Command1[5]->click(); // [差]
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("'繁華 ウォーク 街路条件 道路幅員' の比準表は存在しません！"));
    form.CSCmdBtn1[3]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(scalar(U("SELECT Count(*) FROM 主テーブル WHERE 比準表名 = 'ウォーク'")), 1);
    EXPECT_EQ(scalar(U("SELECT Count(*) FROM 見出しテーブル")), 3);
    EXPECT_EQ(scalar(U("SELECT 格差率 FROM 格差テーブル WHERE 行番号 = 1 AND 列番号 = 5")), -8);

    // Another new key typed, then into the table: the question comes there.
    type(form.ImText1[2], U("舗装の有無"));
    boxes.answer(vbYes, U("'繁華 ウォーク 街路条件 舗装の有無' の比準表は存在しません！"));
    form.show();
    QApplication::setActiveWindow(&form);
    form.SS1->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(pickList().hjnKey.gszHjnKomokuName, U("舗装の有無"));

    // The first table's key typed over the second: overwritten only on Yes.
    g.SetTextFromUser(2, 1, U("4"));
    type(form.ImText1[2], U("道路幅員"));
    boxes.answer(vbNo, U("'繁華 ウォーク 街路条件 道路幅員' の比準表は既に存在します！　表示している表で上書きしますか？"));
    form.CSCmdBtn1[3]->click();
    EXPECT_EQ(scalar(U("SELECT 格差 FROM 見出しテーブル WHERE 項目名 = '道路幅員' AND 行番号 = 1")), 3);
    boxes.answer(vbYes, U("は既に存在します！"));
    form.CSCmdBtn1[3]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(scalar(U("SELECT 格差 FROM 見出しテーブル WHERE 項目名 = '道路幅員' AND 行番号 = 1")), 4);

    form.close();

    // An empty part: named, nothing stored.
    SI_HJN_1 other;
    other.Prepare({});
    type(other.ImText1[0], U("繁華"));
    type(other.ImText1[2], U("間口"));
    other.editor().table.SS1().SetTextFromUser(1, 1, U("広い"));
    boxes.answer(vbOK, U("比準表は保存していません。条件・比準表名を入力して下さい。"));
    other.CSCmdBtn1[3]->click();
    boxes.answer(vbOK, U("表示している比準表は保存していません。条件・比準表名が入力されていません。"));
    other.close();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(scalar(U("SELECT Count(*) FROM 主テーブル WHERE 項目名 = '間口'")), 0);
}

// Locked on a key the list of tables is closed too; a district picked from a master that leaves a nameless
// district out is the one of its row; the input method is open only in the titles of a table of words; the
// toolbar and the data menu's headings.
TEST_F(SI_HJN_1Test, LockedClosesTheListPicksTheRowsDistrictAndOpensJapaneseOnlyInWordTitles) {
    RegisterFormFactory(U("SI_HJN_0"), [] { return static_cast<QWidget *>(nullptr); });
    pickList().hjnKey = {U("住宅"), U("2027標準"), U("画地条件"), U("形状"), 2, 5};
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("の比準表は存在しません！"));
    {
        SI_HJN_1 locked;
        locked.Prepare({});
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(locked.CSCmdBtn1[0]->isEnabled());
        EXPECT_TRUE(locked.CSCmdBtn1[3]->isEnabled());
        locked.close();
    }
    pickList().hjnKey = {};
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    const QString master = EnsureLotMaster(2);
    LotMaster_AddItem(master, 1, U("地区1"));
    LotMaster_AddItem(master, 2, QString()); // nameless: not listed
    LotMaster_AddItem(master, 3, U("地区3"));
    SI_HJN_1 form;
    form.Prepare({});
    EXPECT_TRUE(form.CSCmdBtn1[0]->isEnabled());
    form.show();
    QApplication::processEvents();
    form.ImNumber1[0]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form.List1->count(), 2);
    Q_EMIT form.List1->itemDoubleClicked(form.List1->item(1));
    EXPECT_EQ(form.ImText1[0]->text(), U("地区3"));
    EXPECT_EQ(form.editor().table.ImNumber1[0], 3);

    GridModel &g = form.editor().table.SS1();
    g.SetActiveCell(1, 1);
    EXPECT_TRUE(form.SS1->testAttribute(Qt::WA_InputMethodEnabled));
    g.SetActiveCell(3, 1);
    EXPECT_FALSE(form.SS1->testAttribute(Qt::WA_InputMethodEnabled));
    form.Option2[2]->click(); // 数値(未満)
    g.SetActiveCell(1, 2);
    EXPECT_FALSE(form.SS1->testAttribute(Qt::WA_InputMethodEnabled));

    auto *bar = form.findChild<QToolBar *>(U("SSActiveToolBars1"));
    ASSERT_NE(bar, nullptr);
    QStringList order;
    for (QAction *a : bar->actions())
        order << a->text();
    EXPECT_EQ(order, (QStringList{U("戻る"), U("画面クリア"), U("行挿入"), U("行削除"), U("表クリア"),
                                  U("固定ﾌｧｲﾙ復元"), U("鑑定比準計算ﾌｧｲﾙ復元"), U("データ授受...")}));
    QStringList data;
    for (QMenu *menu : form.findChildren<QMenu *>())
        if (menu->title() == U("データ(&D)"))
            for (QAction *a : menu->actions())
                data << a->text();
    EXPECT_EQ(data, (QStringList{U("固定形式"), U("固定ﾌｧｲﾙ復元"), U("旧形式固定ﾌｧｲﾙ復元"), U("鑑定形式"),
                                 U("鑑定比準計算ﾌｧｲﾙ復元"), U("旧形式鑑定比準計算ﾌｧｲﾙ復元")}));
    RegisterFormFactory(U("SI_HJN_0"), {});
    form.hide();
}

// Enter walks the key inputs in their order, a number input by its value; Page Up and Page Down move a shown list
// 25 rows; picks from the name and item lists load the key; a title cell of an item with a choice master gets
// its list, whose pick writes the cell and its heading.
TEST_F(SI_HJN_1Test, EnterWalksTheKeyAndListsFillInputsAndTitles) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    const QString districts = EnsureLotMaster(2);
    for (int i = 1; i <= 40; ++i)
        LotMaster_AddItem(districts, i, QStringLiteral("地区%1").arg(i));
    const QString shapes = EnsureLotMaster(30); // 形状
    LotMaster_AddItem(shapes, 1, U("整形"));
    LotMaster_AddItem(shapes, 2, U("不整形"));
    SI_HJN_1 form;
    form.Prepare({});
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    MsgBoxResponder boxes;
    const auto focused = [] { return QApplication::focusWidget(); };
    enter(form.ImText1[0], U("地区1"));
    EXPECT_EQ(focused(), form.ImText1[3]);
    enter(form.ImText1[3], U("2027標準"));
    EXPECT_EQ(focused(), form.ImNumber1[1]);
    enter(form.ImNumber1[1], U("0"));
    EXPECT_EQ(focused(), form.ImText1[1]);
    enter(form.ImNumber1[1], U("5"));
    EXPECT_EQ(form.ImText1[1]->text(), U("画地条件"));
    EXPECT_EQ(focused(), form.ImText1[2]);
    enter(form.ImText1[1], U("画地条件"));
    EXPECT_EQ(focused(), form.ImText1[2]);
    form.ImNumber1[0]->setFocus(Qt::TabFocusReason);
    enter(form.ImNumber1[0], U("0"));
    EXPECT_EQ(focused(), form.ImText1[0]);

    form.ImNumber1[0]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form.List1->count(), 40);
    form.List1->setCurrentRow(0);
    test::PressKey(form.ImNumber1[0], Qt::Key_PageUp);
    EXPECT_EQ(form.List1->currentRow(), 25);
    test::PressKey(form.ImNumber1[0], Qt::Key_PageUp);
    EXPECT_EQ(form.List1->currentRow(), 39);
    test::PressKey(form.ImNumber1[0], Qt::Key_PageDown);
    EXPECT_EQ(form.List1->currentRow(), 14);
    test::PressKey(form.ImNumber1[0], Qt::Key_PageDown);
    EXPECT_EQ(form.List1->currentRow(), 0);

    // The item list: the group's own items first; a pick loads the key and goes to the table.
    form.ImText1[2]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form.listMode, 2);
    EXPECT_EQ(form.List1->item(1)->text(), U("形状"));
    boxes.answer(vbYes, U("'地区1 2027標準 画地条件 形状' の比準表は存在しません！"));
    Q_EMIT form.List1->itemDoubleClicked(form.List1->item(1));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(pickList().hjnKey.gszHjnKomokuName, U("形状"));
    EXPECT_EQ(focused(), form.SS1);

    GridModel &g = form.editor().table.SS1();
    g.SetActiveCell(1, 1);
    ASSERT_EQ(form.listMode, 100);
    ASSERT_EQ(form.List1->count(), 2);
    Q_EMIT form.List1->itemDoubleClicked(form.List1->item(1));
    EXPECT_EQ(g.GetText(1, 1), U("不整形"));
    EXPECT_EQ(g.GetText(3, 0), U("不整形"));
    g.SetActiveCell(3, 1);
    EXPECT_FALSE(form.List1->isVisible());

    // The name list: the pick goes on to 条件番号 and loads the key, the table shown saved first.
    form.CSCmdBtn1[3]->click();
    form.ImText1[3]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form.listMode, 3);
    ASSERT_EQ(form.List1->count(), 1);
    Q_EMIT form.List1->itemDoubleClicked(form.List1->item(0));
    EXPECT_EQ(focused(), form.ImNumber1[1]);
    EXPECT_EQ(g.GetText(1, 1), U("不整形"));
    EXPECT_EQ(scalar(U("SELECT Count(*) FROM 見出しテーブル WHERE 項目名 = '形状' AND 行タイトル = '不整形'")), 1);
    form.close();
}

// A title cell the user clicks into gets its list, also while the cell is being edited; the pick is what the cell
// keeps, and the grid has the focus again on that cell.
TEST_F(SI_HJN_1Test, ClickedTitleCellGetsItsListAndKeepsThePick) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    const QString shapes = EnsureLotMaster(30); // 形状
    LotMaster_AddItem(shapes, 1, U("整形"));
    LotMaster_AddItem(shapes, 2, U("不整形"));
    SI_HJN_1 form;
    form.Prepare({});
    form.editor().table.ImText1[2] = U("形状");
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    GridModel &g = form.editor().table.SS1();
    SpreadWidget *view = form.SS1;
    for (const bool ranges : {true, false}) {
        SCOPED_TRACE(ranges ? "blocks" : "direct editing");
        form.Check1->setChecked(ranges);
        const int row = ranges ? 2 : 3;
        view->setFocus(Qt::MouseFocusReason);
        test::ClickAsUser(view->viewport(), view->visualRect(view->model()->index(row - 1, 2)).center());
        EXPECT_FALSE(form.List1->isVisible());
        test::ClickAsUser(view->viewport(), view->visualRect(view->model()->index(row - 1, 0)).center());
        if (ranges) // a block-mode cell is edited on a key
            test::PressKey(view, Qt::Key_F2);
        ASSERT_NE(view->activeEditor(), nullptr);
        ASSERT_TRUE(form.List1->isVisible());
        ASSERT_EQ(form.listMode, 100);
        test::ClickRow(form.List1, 1, true); // the list takes no focus from the cell's editor
        QApplication::processEvents();
        EXPECT_FALSE(form.List1->isVisible());
        EXPECT_EQ(g.GetText(1, row), U("不整形"));
        EXPECT_EQ(g.GetText(row + 2, 0), U("不整形"));
        EXPECT_EQ(g.ActiveRow(), row);
        EXPECT_EQ(view->activeEditor(), nullptr);
        view->setFocus();
        test::PressKey(view, Qt::Key_Right);
        EXPECT_EQ(g.GetText(1, row), U("不整形"));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表示している比準表は保存していません。"));
    form.close();
}

// A category chosen while another key is typed (no Enter) is for the table of that key: the shown table is
// saved as it was, never with the new category.
TEST_F(SI_HJN_1Test, ACategoryChosenUnderATypedKeyLeavesTheShownTableAsItWas) {
    SI_HJN_1 form;
    form.Prepare({});
    const auto type = [](QLineEdit *e, const QString &text) {
        e->setText(text);
        Q_EMIT e->textEdited(text);
    };
    type(form.ImText1[0], U("住宅"));
    type(form.ImText1[1], U("街路条件"));
    type(form.ImText1[2], U("幅員"));
    type(form.ImText1[3], U("ウォーク"));
    GridModel &g = form.editor().table.SS1();
    g.SetTextFromUser(1, 1, U("広い"));
    g.SetTextFromUser(2, 1, U("-2.5"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("'住宅 ウォーク 街路条件 幅員' の比準表は存在しません！"));
    form.CSCmdBtn1[3]->click();
    ASSERT_EQ(scalar(U("SELECT カテゴリー FROM 主テーブル WHERE 項目名 = '幅員'")), 1);

    type(form.ImText1[2], U("距離"));
    boxes.answer(vbYes, U("'住宅 ウォーク 街路条件 距離' の比準表は存在しません！"));
    form.Option2[2]->click(); // 数値(未満)
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(form.Option2[2]->isChecked());
    g.SetTextFromUser(1, 1, U("10"));
    form.CSCmdBtn1[3]->click();
    EXPECT_EQ(scalar(U("SELECT カテゴリー FROM 主テーブル WHERE 項目名 = '幅員'")), 1);
    EXPECT_EQ(scalar(U("SELECT カテゴリー FROM 主テーブル WHERE 項目名 = '距離'")), 2);
    EXPECT_EQ(scalar(U("SELECT 格差 FROM 見出しテーブル WHERE 項目名 = '幅員' AND 行番号 = 1")), -2.5);
    form.close();
}

// The difference and matrix cells take a number only: letters are refused as they are typed.
TEST_F(SI_HJN_1Test, DifferenceAndMatrixCellsRefuseLetters) {
    SI_HJN_1 form;
    form.Prepare({});
    form.show();
    GridModel &g = form.editor().table.SS1();
    struct Case {
        int col;
        const char *typed;
        const char *kept;
    } cases[] = {{2, "abc", ""}, {2, "-2.5x", "-2.5"}, {3, "1.2.3", "1.23"}, {4, "4-5", "45"}, {1, "hiroi", "hiroi"}};
    int row = 1;
    for (const Case &c : cases) {
        test::EnterIntoCell(form.SS1, c.col, row, U(c.typed));
        EXPECT_EQ(g.GetText(c.col, row), U(c.kept)) << c.typed;
        ++row;
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表示している比準表は保存していません。"));
    form.close();
    EXPECT_TRUE(boxes.allAnswered());
}

// Keys typed at once after the click that takes the user into the table reach the clicked cell, whether the key
// inputs hold the shown table's key or a new one typed without Enter (settled by going into the table).
TEST_F(SI_HJN_1Test, KeysTypedRightAfterAClickIntoTheTableAreKept) {
    SI_HJN_1 form;
    form.Prepare({});
    const auto type = [](QLineEdit *e, const QString &text) {
        e->setText(text);
        Q_EMIT e->textEdited(text);
    };
    type(form.ImText1[0], U("住宅"));
    type(form.ImText1[1], U("街路条件"));
    type(form.ImText1[2], U("幅員"));
    type(form.ImText1[3], U("ウォーク"));
    form.show();
    QApplication::setActiveWindow(&form);
    MsgBoxResponder boxes;
    GridModel &g = form.editor().table.SS1();
    SpreadWidget *view = form.SS1;
    const struct {
        const char *item; // typed into 項目名 before the click; nullptr: the key stays
        const char *question;
        int row;
        const char *typed;
    } steps[] = {{nullptr, "'住宅 ウォーク 街路条件 幅員' の比準表は存在しません！", 1, "hiroi"},
                 {nullptr, nullptr, 2, "futsuu"},
                 {"距離", "'住宅 ウォーク 街路条件 距離' の比準表は存在しません！", 3, "10"},
                 {"幅員", nullptr, 1, "semai"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.row);
        if (step.item)
            type(form.ImText1[2], U(step.item));
        if (step.question)
            boxes.answer(vbYes, U(step.question));
        form.CSCmdBtn1[3]->setFocus();
        QApplication::processEvents();
        view->setFocus(Qt::MouseFocusReason);
        test::ClickAsUser(view->viewport(), view->visualRect(view->model()->index(step.row - 1, 0)).center());
        for (QChar c : U(step.typed)) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &key);
        }
        QApplication::processEvents();
        ASSERT_NE(view->activeEditor(), nullptr);
        test::PressEnter(view->activeEditor());
        QApplication::processEvents();
        EXPECT_EQ(g.GetText(1, step.row), U(step.typed));
        EXPECT_EQ(pickList().hjnKey.gszHjnKomokuName, form.ImText1[2]->text());
        if (step.row == 1)
            form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    form.close();
}

} // namespace
} // namespace doza
