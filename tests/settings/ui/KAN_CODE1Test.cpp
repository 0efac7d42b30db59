// The unified code screens offscreen: opened as the file screen opens them (made by name and shown), one list
// edited, left and opened again, rows inserted and deleted, and the basic master's copy read.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "settings/ui/MasterEditorLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ui/KAN_CODE1.h"
#include "settings/ui/KAN_CODE2.h"
#include "settings/unifiedcodes/UnifiedCodeLists.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// Each test gets its own code folder and both screens registered under their names. Files are read
// back only after the screen has left the list or closed, since that is when it writes.
class KAN_CODE1Test : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszUnifiedCodePath = path("CODE");
        RegisterKAN_CODE1();
        RegisterKAN_CODE2();
    }
    void TearDown() override {
        // The screens go, and the events they queued are run, before the base class takes the
        // environment down, so that no window is carried into the next test.
        UnloadAllForms();
        QCoreApplication::processEvents();
        TestEnv::TearDown();
    }
    // As the file screen opens a screen without Disp.
    template <class T> T *open(const QString &name) {
        // The window is made from its registered name alone. The cast gives null if another class
        // answers to that name, which is why some tests assert the pointer first.
        QWidget *w = NewFormInstance(name);
        w->show();
        return qobject_cast<T *>(w);
    }
    // Closing is what writes the list on show. The events it leaves behind are run before a test
    // reads the file.
    static void closeScreen(QWidget *w) {
        w->close();
        QCoreApplication::processEvents();
    }
    // Gives the stored records in row order as "row:code:text". Numbers pass through double, so a
    // row without a code reads 0 and an empty first row is "1:0:".
    static QStringList codes(const QString &file) {
        QStringList out;
        Database db;
        // A function that returns a value cannot use ASSERT, so a failed open is recorded here and
        // the reading goes on.
        EXPECT_TRUE(DB_Open(db, file));
        Recordset rs =
            db.OpenRecordset("SELECT 行番号, コード, 内容 FROM コード表 ORDER BY 行番号", RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            out << QStringLiteral("%1:%2:%3")
                       .arg(rs.Value(0).toDouble())
                       .arg(rs.Value(1).toDouble())
                       .arg(rs.Value(2).toString());
        rs.Close();
        DB_Close(db);
        return out;
    }
    // Both ends are included: rows 1 to 3 give three strings.
    static QStringList column(GridModel *g, int col, int first, int last) {
        QStringList out;
        for (int r = first; r <= last; ++r)
            out << g->GetText(col, r);
        return out;
    }
};

TEST_F(KAN_CODE1Test, ANewListShowsFiftyEmptyRowsAndClosingWritesThem) {
    auto *w = open<KAN_CODE1>("KAN_CODE1");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->ShownList(), 1);
    // The screen shows list 1 on opening while the current list stays 0 until the user moves in
    // the left grid.
    EXPECT_EQ(w->CurrentList(), 0);
    EXPECT_EQ(w->windowTitle(), "国土交通省　統一コードメンテナンス(一般) [" + path("CODE/CODE_001.MDB") + "]");
    GridModel *g = w->vaSpread2()->grid();
    EXPECT_EQ(g->MaxRows(), kUnifiedCodeRows);
    EXPECT_EQ(g->MaxCols(), 4);
    EXPECT_EQ(g->GetText(2, 0), "内　　容");
    EXPECT_EQ(g->DataRowCnt(), 0);
    GridModel *list = w->vaSpread1()->grid();
    EXPECT_EQ(list->GetText(2, 85), "ＯＡフロアー");
    EXPECT_TRUE(list->RowHidden(26));
    EXPECT_TRUE(list->RowHidden(42));
    EXPECT_TRUE(list->RowHidden(30));
    EXPECT_FALSE(list->RowHidden(27));
    // Opening it again brings the same window back.
    EXPECT_EQ(NewFormInstance("KAN_CODE1"), w);

    // Nothing was typed, yet closing writes a numbered record for all fifty rows.
    closeScreen(w);
    const QStringList rows = codes(path("CODE/CODE_001.MDB"));
    ASSERT_EQ(rows.size(), kUnifiedCodeRows);
    EXPECT_EQ(rows.first(), "1:0:");
    EXPECT_EQ(rows.last(), "50:0:");
}

TEST_F(KAN_CODE1Test, AnEditedListIsSavedWhenLeftAndComesBackWhenOpenedAgain) {
    auto *w = open<KAN_CODE1>("KAN_CODE1");
    GridModel *g = w->vaSpread2()->grid();
    g->SetText(1, 1, "1");
    g->SetText(2, 1, "普通");
    g->SetText(1, 2, "12");
    g->SetText(2, 2, "中高層");
    // Moving the active cell in the left grid is the whole switch: list 1 is saved, then the same
    // right-hand grid is emptied and filled from list 17.
    w->vaSpread1()->grid()->SetActiveCell(2, 17);
    EXPECT_EQ(w->ShownList(), 17);
    EXPECT_EQ(w->CurrentList(), 17);
    EXPECT_EQ(g->DataRowCnt(), 0);
    EXPECT_EQ(codes(path("CODE/CODE_001.MDB")).mid(0, 2), QStringList({"1:1:普通", "2:12:中高層"}));
    // A row with a text but no code is kept and stored with code 0.
    g->SetText(2, 3, "住居");
    closeScreen(w);
    EXPECT_EQ(codes(path("CODE/CODE_017.MDB"))[2], "3:0:住居");

    w = open<KAN_CODE1>("KAN_CODE1");
    // The grid is fetched again from the window just opened; the pointer from before the close
    // must not be used.
    g = w->vaSpread2()->grid();
    // Row 3 was stored with code 0 and comes back as an empty cell, not as "0".
    EXPECT_EQ(column(g, 1, 1, 3), QStringList({"1", "12", ""}));
    EXPECT_EQ(column(g, 2, 1, 3), QStringList({"普通", "中高層", ""}));
    closeScreen(w);
}

TEST_F(KAN_CODE1Test, InsertAndDeleteAskAndRowsPushedPastFiftyAreNotWritten) {
    auto *w = open<KAN_CODE1>("KAN_CODE1");
    GridModel *g = w->vaSpread2()->grid();
    for (int r = 1; r <= kUnifiedCodeRows; ++r)
        g->SetText(1, r, QString::number(r));
    g->SetActiveCell(1, 10);
    {
        MsgBoxResponder boxes;
        // The expected text may be just a part of what the box says: the second answer leaves out
        // the row number.
        boxes.answer(vbCancel, "10行目に行を挿入しても良いですか？");
        boxes.answer(vbOK, "行目に行を挿入しても良いですか？");
        w->ToolClick("ID_行挿入");
        EXPECT_EQ(g->GetText(1, 10), "10");
        w->ToolClick("ID_行挿入");
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The old row 10 is now row 11, and so on down: 49 stands in row 50 and the 50 has been pushed
    // out.
    EXPECT_EQ(column(g, 1, 9, 11), QStringList({"9", "", "10"}));
    EXPECT_EQ(g->GetText(1, 50), "49");
    EXPECT_EQ(g->RowHeight(30), 12);
    g->SetActiveCell(1, 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "2行目を削除しても良いですか？");
        w->ToolClick("ID_行削除");
    }
    EXPECT_EQ(column(g, 1, 1, 3), QStringList({"1", "3", "4"}));
    closeScreen(w);
    const QStringList rows = codes(path("CODE/CODE_001.MDB"));
    ASSERT_EQ(rows.size(), kUnifiedCodeRows);
    // The insert moved 49 to row 50 and the delete brought it back to row 49. The 50 that was
    // pushed out does not return, so the last record is empty.
    EXPECT_EQ(rows[48], "49:49:");
    EXPECT_EQ(rows[49], "50:0:");
}

TEST_F(KAN_CODE1Test, TheBasicCopyReplacesTheListOnceTheScreenCloses) {
    const QString basic = path("KIHON/CODE/CODE_001.MDB");
    QDir().mkpath(path("KIHON/CODE"));
    {
        Database db;
        Create_CodeDB(1, 1, basic, db);
        ASSERT_TRUE(DB_Open(db, basic));
        db.Execute("INSERT INTO コード表 (行番号, コード, 内容) VALUES (1, 7, '基本')");
        DB_Close(db);
        // The copy is made read-only, so the load has to manage without writing to it.
        QFile(basic).setPermissions(QFileDevice::ReadOwner);
    }
    auto *w = open<KAN_CODE1>("KAN_CODE1");
    GridModel *g = w->vaSpread2()->grid();
    g->SetText(2, 4, "利用者");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "基本マスタから読み込みます。\r\nよろしいですか？");
        w->ToolClick("ID_基本マスタから読込");
        EXPECT_EQ(g->GetText(2, 4), "利用者");
        // Before any move the command works on the list shown at opening.
        boxes.answer(vbOK, "基本マスタから読み込みます。");
        w->ToolClick("ID_基本マスタから読込");
    }
    EXPECT_EQ(g->GetText(1, 1), "7");
    // The load replaces the whole grid, not just the rows the copy has, so the text typed in row 4
    // is gone.
    EXPECT_EQ(g->GetText(2, 4), "");
    EXPECT_EQ(codes(basic).size(), 1); // nothing goes into the copy
    closeScreen(w);
    // The loaded rows reach the screen's own file through the ordinary save on closing.
    EXPECT_EQ(codes(path("CODE/CODE_001.MDB"))[0], "1:7:基本");
}

TEST_F(KAN_CODE1Test, AMissingBasicCopyIsReportedAndKeepsTheList) {
    auto *w = open<KAN_CODE1>("KAN_CODE1");
    GridModel *g = w->vaSpread2()->grid();
    g->SetText(2, 1, "残す");
    {
        MsgBoxResponder boxes;
        // The question comes before the copy is opened, so a missing copy costs two boxes: the
        // consent and then the error.
        boxes.answer(vbOK, "基本マスタから読み込みます。");
        boxes.answer(vbOK); // the opener's error box
        w->ToolClick("ID_基本マスタから読込");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(g->GetText(2, 1), "残す");
    closeScreen(w);
    EXPECT_EQ(codes(path("CODE/CODE_001.MDB"))[0], "1:0:残す");
}

TEST_F(KAN_CODE1Test, TheFactorScreenEditsTheListOfItsRow) {
    auto *w = open<KAN_CODE2>("KAN_CODE2");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowTitle().startsWith("国土交通省　統一コードメンテナンス(要因) ["));
    GridModel *list = w->vaSpread1()->grid();
    EXPECT_EQ(list->MaxRows(), 31);
    EXPECT_EQ(list->GetText(1, 30), "010107");
    EXPECT_EQ(list->GetText(4, 30), "行政的条件(H30)");
    list->SetActiveCell(2, 30);
    // Row 30 carries the code 010107, and that code becomes the end of the file name the text is
    // stored under.
    w->vaSpread2()->grid()->SetText(2, 1, "接面");
    closeScreen(w);
    // The list with code 010101 has a file as well, although nothing was typed into it.
    EXPECT_TRUE(QFile::exists(path("CODE/CODE_026_010101.MDB")));
    EXPECT_EQ(codes(path("CODE/CODE_026_010107.MDB"))[0], "1:0:接面");
}

// Records numbered 1, 2 and 5 show in their rows with 3 and 4 empty, and the next write fills 3 and 4; the
// notice stands over the grid, the screen opens at the top left of the free area, and range mode is a toggle.
TEST_F(KAN_CODE1Test, GapsInTheRowNumbersStayEmptyUntilTheNextWrite) {
    // The folder has to exist before a database is created in it directly, without the screen.
    QDir().mkpath(path("CODE"));
    {
        Database db;
        Create_CodeDB(1, 1, path("CODE/CODE_001.MDB"), db);
        ASSERT_TRUE(DB_Open(db, path("CODE/CODE_001.MDB")));
        db.Execute("INSERT INTO コード表 (行番号, コード, 内容) VALUES (1, 1, '一'), (2, 2, '二'), (5, 5, '五')");
        DB_Close(db);
    }
    auto *w = open<KAN_CODE1>("KAN_CODE1");
    GridModel *g = w->vaSpread2()->grid();
    // The row number decides the place, not the order of reading: the third record carries number
    // 5 and lands in row 5.
    EXPECT_EQ(column(g, 2, 1, 6), QStringList({"一", "二", "", "", "五", ""}));
    EXPECT_EQ(column(g, 1, 3, 5), QStringList({"", "", "5"}));
    auto *notice = w->findChild<QLabel *>("Label1");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), "※この内容は、国土交通省の統一コードです。基本的には修正や追加はしないでください。");
    EXPECT_EQ(w->pos(), AvailableScreenArea(w).topLeft());
    QAction *range = w->findChild<QAction *>("ID_範囲指定ﾓｰﾄﾞ");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->text(), "範囲指定ﾓｰﾄﾞ");
    w->ToolClick("ID_範囲指定ﾓｰﾄﾞ");
    EXPECT_TRUE(range->isChecked());
    w->ToolClick("ID_範囲指定ﾓｰﾄﾞ");
    EXPECT_FALSE(range->isChecked());
    closeScreen(w);
    const QStringList rows = codes(path("CODE/CODE_001.MDB"));
    ASSERT_EQ(rows.size(), kUnifiedCodeRows);
    // These are rows 3 to 5. The gaps are now real records with code 0 and no text, and 五 has kept
    // its number.
    EXPECT_EQ(rows.mid(2, 3), QStringList({"3:0:", "4:0:", "5:5:五"}));
}

} // namespace
} // namespace doza
