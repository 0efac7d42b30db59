/*
 * Drives the list of stored comparison tables through its buttons and cell clicks, then checks the
 * grid, the database file and the editor that opened it. Each test starts from six tables written
 * by the fixture, five under one condition and one under another. Answers to message boxes are
 * queued before the click that raises them, and work inside an opened window is queued on a zero
 * timer before the click that opens it. The calling editor, the form factory, and the beep and
 * file dialog handlers are shared state, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "shell/LotCallUp.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/HjnEditorFixture.h"
#include "appraisal/tables/ui/SI_HJN_0.h"
#include "appraisal/tables/ui/SI_HJN_1.h"
#include "appraisal/tables/ui/SI_HJN_P01.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class SI_HJN_0Test : public test::HjnEditorFixture {
protected:
    void SetUp() override {
        HjnEditorFixture::SetUp();
        CreateDb_SI_HJN(hjnFile());
        Database db = Database::OpenDatabase(hjnFile());
        // Five tables of one name under 街路条件, their headings numeric so that they print.
        for (int i = 1; i <= 5; ++i) {
            // The four key values stand in the order of the placeholders in both inserts below;
            // the numbers of the district and the condition are literals in the SQL.
            const QVariantList key = {U("住宅"), U("2027標準"), U("街路条件"), U("項目%1").arg(i)};
            db.Execute(U("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件番号, 条件, 項目名, "
                         "カテゴリー, 表示桁数, 見出最大行数, 格差最大行数, 格差最大列数) "
                         "VALUES (?, 2, ?, 1, ?, ?, 2, 1, 2, 2, 4)"),
                       key);
            // Two headings per table: row 2 gets the title "20" and the difference 2. Appending
            // three values to the key fills the seven placeholders.
            for (int row = 1; row <= 2; ++row)
                db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル, 格差) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           key + QVariantList{double(row), QString::number(row * 10), double(row)});
        }
        // The sixth table shares its 項目名 with one of the five but has another condition and no
        // headings, so it shows whether filter and delete keep to the right condition.
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名) "
                     "VALUES ('住宅', '2027標準', '交通条件', '項目1')"));
        goDialogCaller() = nullptr;
    }
    void TearDown() override {
        goDialogCaller() = nullptr;
        // An empty factory takes the place of the one the last test registers, so that it does not
        // outlast the test.
        RegisterFormFactory(U("SI_HJN_0"), {});
        HjnEditorFixture::TearDown();
    }
    // The condition is pasted into the SQL as it stands. The file is opened anew for each count,
    // so the result is what is stored, not what the grid shows.
    long tables(const QString &where) {
        Database db = Database::OpenDatabase(hjnFile());
        Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM 主テーブル WHERE ") + where, RecordsetType::Snapshot);
        return rs.Value(0).toLongLong();
    }
    // The editor showing 項目3.
    // Free mode, as from the menu, with the table typed into the key inputs: 抽出 is for free mode only.
    void showTable(SI_HJN_1 &editor) {
        editor.Prepare({});
        // The indexes do not follow the order of the key: 0 is 用途区域, 3 比準表名, 1 条件 and 2 項目名. The
        // values go into the table first, and LoadInputs and refresh come after.
        HijunTable &t = editor.editor().table;
        t.ImText1[0] = U("住宅");
        t.ImText1[3] = U("2027標準");
        t.ImText1[1] = U("街路条件");
        t.ImText1[2] = U("項目3");
        editor.editor().LoadInputs();
        editor.refresh();
    }
};

TEST_F(SI_HJN_0Test, OpensOnTheEditorsTableAndDeletesTheTickedOnes) {
    SI_HJN_1 editor;
    showTable(editor);
    // The caller has to be set before Prepare, which fills the list from it: five rows instead of
    // six, with the editor's 項目3 active in row 3.
    goDialogCaller() = &editor;
    SI_HJN_0 form;
    form.Prepare();
    GridModel &grid = form.list().grid();
    EXPECT_EQ(grid.MaxRows(), 5); // 街路条件 only
    EXPECT_EQ(grid.ActiveRow(), 3);
    EXPECT_EQ(form.Combo1->currentText(), U("2027標準"));
    EXPECT_EQ(form.Combo1->count(), 1);
    EXPECT_TRUE(form.windowTitle().startsWith(U("データ一覧 [")));
    EXPECT_FALSE(form.CSCmdBtn1[6]->isEnabled()); // no master copy dialog in this build

    // Nothing ticked: the message, nothing deleted.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("『印』にﾁｪｯｸされていません。"));
        form.CSCmdBtn1[5]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The column comes first: these two clicks tick rows 2 and 5, while the click in column 3 must
    // leave row 4 unticked.
    form.CellClicked(1, 2, false);
    form.CellClicked(1, 5, false);
    form.CellClicked(3, 4, false); // not the tick column
    {
        MsgBoxResponder boxes;
        // The same question is answered twice. No must leave all five tables stored and the ticks
        // in place, since the Yes that follows deletes by them.
        boxes.answer(vbNo, U("印欄にチェックの入っているデータ削除しても良いですか？"));
        form.CSCmdBtn1[5]->click();
        EXPECT_EQ(tables(U("条件 = '街路条件'")), 5);
        boxes.answer(vbYes, U("削除しても良いですか？"));
        form.CSCmdBtn1[5]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(tables(U("条件 = '街路条件'")), 3);
    EXPECT_EQ(tables(U("項目名 IN ('項目2', '項目5')")), 0);
    EXPECT_EQ(tables(U("条件 = '交通条件'")), 1);
    EXPECT_EQ(grid.MaxRows(), 3);
    // With 項目2 gone, 項目3 has moved up from row 3 to row 2.
    EXPECT_EQ(grid.GetText(5, 2), U("項目3"));
    EXPECT_EQ(form.list().TickedCount(), 0);
    // The editor no longer shows a table that could be saved back.
    EXPECT_TRUE(editor.ImText1[0]->text().isEmpty());
    EXPECT_TRUE(editor.editor().table.SS1().GetText(1, 1).isEmpty());
    EXPECT_TRUE(pickList().hjnKey.gszHjnHijunName.isEmpty());
}

TEST_F(SI_HJN_0Test, ExtractShowAllAndTicksThroughTheButtons) {
    SI_HJN_0 form; // no editor: no filter but the adopted name
    gtSettings().AdoptedTableName = U("2027標準");
    form.Prepare();
    EXPECT_EQ(form.list().grid().MaxRows(), 6);
    // Setting the text alone does not filter; the click on 抽出 does. No table has this name, so the
    // grid empties, and 全表示 then brings back all six and clears the name.
    form.Combo1->setEditText(U("他の名前"));
    form.CSCmdBtn1[8]->click();
    EXPECT_EQ(form.list().grid().MaxRows(), 0);
    form.CSCmdBtn1[4]->click();
    EXPECT_EQ(form.list().grid().MaxRows(), 6);
    EXPECT_TRUE(form.Combo1->currentText().isEmpty());
    form.CSCmdBtn1[0]->click();
    EXPECT_EQ(form.list().TickedCount(), 6);
    form.CSCmdBtn1[1]->click();
    EXPECT_EQ(form.list().TickedCount(), 0);
}

// A database without tables: opening, "抽出" and "全表示" each leave the grid empty with one beep.
TEST_F(SI_HJN_0Test, EachFillThatFindsNothingBeepsOnce) {
    for (const char *table : {"主テーブル", "見出しテーブル"})
        Database::OpenDatabase(hjnFile()).Execute(U("DELETE FROM ") + U(table));
    int beeps = 0;
    // The handler holds a reference to the local counter, so the old one must be back before the
    // test returns. The count is never reset: one beep for each fill gives 1, 2 and 3.
    const BeepHandler old = SetBeepHandler([&] { ++beeps; });
    SI_HJN_0 form;
    form.Prepare();
    EXPECT_EQ(beeps, 1);
    form.CSCmdBtn1[8]->click();
    EXPECT_EQ(beeps, 2);
    form.CSCmdBtn1[4]->click();
    EXPECT_EQ(beeps, 3);
    SetBeepHandler(old);
    EXPECT_EQ(form.list().grid().MaxRows(), 0);
    EXPECT_TRUE(form.windowTitle().startsWith(U("データ一覧 [")));
}

TEST_F(SI_HJN_0Test, PrintOpensTheDialogOverTheTickedRows) {
    SI_HJN_0 form;
    form.Prepare();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象のデータをﾁｪｯｸして当処理を行ってください。"));
        form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(form.findChild<SI_HJN_P01 *>(), nullptr);
    }
    const QString pdf = path(U("tables.pdf"));
    // Answers the request for a file name with a path in the test's folder. The lambda refers to
    // the local path, so the previous handler is restored below while that path still exists.
    const FileDialogHandler previous =
        SetFileDialogHandler([&](const FileDialogRequest &) { return std::optional<QString>(pdf); });
    form.CellClicked(1, 1, false);
    form.CellClicked(1, 4, false);
    bool seen = false;
    // Queued before the click on print, so that it runs while the dialog is open. A failed ASSERT
    // leaves only this lambda, which is why the test also checks the flag afterwards.
    QTimer::singleShot(0, &form, [&] {
        auto *dialog = form.findChild<SI_HJN_P01 *>();
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->CSCmdBtn1[3]->click();
    });
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
    form.CSCmdBtn1[3]->click();
    EXPECT_TRUE(boxes.allAnswered());
    SetFileDialogHandler(previous);
    EXPECT_TRUE(seen);
    EXPECT_EQ(form.list().TickedCount(), 0);
    // The size shows that pages were written and not just an empty file created.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// The editor's 抽出 saves, opens the list over itself, and a double click there loads the chosen table.
TEST_F(SI_HJN_0Test, EditorOpensTheListAndADoubleClickLoadsTheTable) {
    // The editor opens the list by its registered name, so the factory has to be there before the
    // click.
    RegisterSI_HJN_0();
    SI_HJN_1 editor;
    showTable(editor);
    editor.editor().table.SS1().SetText(1, 1, U("変更")); // saved by 抽出
    ASSERT_TRUE(editor.CSCmdBtn1[0]->isEnabled());
    bool seen = false;
    QTimer::singleShot(0, &editor, [&] {
        auto *list = qobject_cast<SI_HJN_0 *>(FindLoadedForm(U("SI_HJN_0")));
        ASSERT_NE(list, nullptr);
        seen = true;
        EXPECT_EQ(list->list().editorRow, 3);
        // Column 2, row 5: the row of 項目5, while the editor still stands on row 3.
        Q_EMIT list->vaSpread1->DblClick(2, 5);
    });
    editor.CSCmdBtn1[0]->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(goDialogCaller().data(), nullptr);
    EXPECT_EQ(editor.ImText1[2]->text(), U("項目5"));
    // The title "20" comes from the stored second heading, so the table itself was loaded and not
    // only its key.
    EXPECT_EQ(editor.editor().table.SS1().GetText(1, 2), U("20"));
    EXPECT_EQ(hjnStore().giHjnNoAutoSave, 0);
    Database db = Database::OpenDatabase(hjnFile());
    // The edited title must be found under 項目3, the table shown when 抽出 was clicked, although the
    // editor has since gone on to 項目5.
    Recordset rs = db.OpenRecordset(U("SELECT 行タイトル FROM 見出しテーブル WHERE 項目名 = '項目3' AND 行番号 = 1"),
                                    RecordsetType::Snapshot);
    EXPECT_EQ(rs.Value(0).toString(), U("変更"));
}

} // namespace
} // namespace doza
