/*
 * Tests the list of stored factor-item sets that an editor opens, with its loading, deleting,
 * printing and copying. The list finds its editor through the global goDialogCaller(), and that
 * widget's object name decides the kind and the database, so both are set before a form is
 * prepared. Between list and editor stands the global record youinItemSet(2): its input fields
 * give the first filter, and a double-clicked set is loaded into it. Dialogs the list opens by
 * name are replaced through RegisterFormFactory(), except in the last test, which registers the
 * real one.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "shell/LotCallUp.h"
#include "shell/MasterCopySource.h"
#include "appraisal/tables/FactorItemEditor.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/ui/SI_HJN_3.h"
#include "appraisal/tables/ui/SI_YOU_0.h"
#include "appraisal/tables/ui/SI_YOU_P01.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Stands in for the factor-item editor of kind 2 (its record is youinItemSet(2)).
class FakeEditor : public QWidget {
    Q_OBJECT
public:
    // The object name is the link to the kind: it appears in the list's Label2 and matches the
    // file SI_YOU_2.MDB.
    FakeEditor() { setObjectName(QStringLiteral("SI_YOU_2")); }
    Q_INVOKABLE void refresh() { ++refreshed; }
    int refreshed = 0;
};

// Stands in for the bulk copy dialog: remembers what the list handed over.
class FakeBulkCopy : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(QWidget *list, QWidget *editor) {
        lastList = list;
        lastEditor = editor;
    }
    // Static, because the dialog is created by the factory and the test holds no pointer to it;
    // what was handed over can still be read after the click.
    static inline QWidget *lastList = nullptr;
    static inline QWidget *lastEditor = nullptr;
};

// Stands in for the master copy dialog: remembers the caller and the list it was handed.
class FakeMasterCopy : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(const QVariantList &args) {
        // A missing argument gives -1, so it cannot be taken for the mode 0 the test expects.
        mode = args.value(0, -1).toInt();
        caller = gszCallerName();
        list = CurrentMasterCopySource().list;
        setName = CurrentMasterCopySource().setName;
    }
    static inline int mode = -1;
    static inline QString caller, setName;
    static inline GridModel *list = nullptr;
};

class SI_YOU_0Test : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        workFile().gszWorkPath = path(U("work"));
        QDir().mkpath(workFile().gszWorkPath);
        // Silences the beep during the tests and keeps the former handler, which TearDown() puts
        // back.
        m_beep = SetBeepHandler([] {});
        CreateDb_SI_YOU_2(file());
        Database db = Database::OpenDatabase(file());
        // Two sets share 住宅 and two share 標準, so the editor's filter of 住宅 with 標準 matches exactly
        // one of the three, and clearing it shows the difference.
        const char *sets[][2] = {{"住宅", "標準"}, {"商業", "標準"}, {"住宅", "旧"}};
        for (const auto &s : sets) {
            db.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES (?, ?, 1)"),
                       {U(s[0]), U(s[1])});
            db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES (?, ?, 0, '1')"),
                       {U(s[0]), U(s[1])});
            // Row 1 holds district and name joined, such as 住宅旧, so a loaded record tells by its
            // content which set it came from.
            db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES (?, ?, 1, ?)"),
                       {U(s[0]), U(s[1]), U(s[0]) + U(s[1])});
        }
        goDialogCaller() = &editor;
        YouinItemSet &set = youinItemSet(2);
        set.youtoKuikiInput = U("住宅");
        set.shoshikiNameInput = U("標準");
    }
    void TearDown() override {
        // The global points at a member of this fixture, which is destroyed after TearDown(), so
        // it is cleared while the editor still exists.
        goDialogCaller() = nullptr;
        RegisterFormFactory(U("SI_HJN_3"), {});
        RegisterFormFactory(U("SI_TXT_COPY"), {});
        SetBeepHandler(m_beep);
        TestEnv::TearDown();
    }
    QString file() const { return workFile().gszWorkPath + U("/SI_YOU_2.MDB"); }
    // Counts rows of サブテーブル1, not sets: a set has two rows there, so one remaining set gives 2.
    // The condition goes into the SQL as it is, and "1 = 1" counts the whole table.
    long sets(const QString &where) {
        Database db = Database::OpenDatabase(file());
        Recordset rs =
            db.OpenRecordset(U("SELECT COUNT(*) FROM サブテーブル1 WHERE ") + where, RecordsetType::Snapshot);
        return rs.Value(0).toLongLong();
    }

    FakeEditor editor;

private:
    BeepHandler m_beep;
};

TEST_F(SI_YOU_0Test, ListsTheEditorsKindAndLoadsTheChosenSetIntoItsRecord) {
    SI_YOU_0 form;
    form.Prepare();
    EXPECT_EQ(form.Label2->text(), U("SI_YOU_2"));
    EXPECT_FALSE(form.Label2->isVisible());
    EXPECT_EQ(form.Combo1->count(), 2);
    GridModel &grid = form.list().grid();
    ASSERT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_TRUE(form.windowTitle().endsWith(U("SI_YOU_2.MDB]")));

    form.CSCmdBtn1[4]->click(); // 全表示
    ASSERT_EQ(grid.MaxRows(), 3);
    int old = 0;
    // Looks the row up by its name, so the test does not depend on the order in which the list
    // shows the sets.
    for (int row = 1; row <= 3; ++row)
        if (grid.GetText(3, row) == U("旧"))
            old = row;
    ASSERT_GT(old, 0);
    // Shown first, since a form that was never visible would pass the check below without having
    // been closed by the double-click.
    form.show();
    Q_EMIT form.vaSpread1->DblClick(3, old);
    EXPECT_FALSE(form.isVisible());
    const YouinItemSet &set = youinItemSet(2);
    EXPECT_EQ(set.youtoKuiki, U("住宅"));
    EXPECT_EQ(set.shoshikiName, U("旧"));
    EXPECT_EQ(set.Cell(2, 1), U("住宅旧"));
    EXPECT_EQ(editor.refreshed, 1);
}

TEST_F(SI_YOU_0Test, DeletesTheTickedSetsAndEmptiesTheEditorsRecord) {
    SI_YOU_0 form;
    form.Prepare();
    form.CSCmdBtn1[4]->click();
    GridModel &grid = form.list().grid();
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (grid.GetText(2, row) == U("商業") || grid.GetText(3, row) == U("旧"))
            form.CellClicked(1, row, false);
    // The condition ticks 商業 with 標準 and 住宅 with 旧, one set by its district and the other by its
    // name. Deleting them takes 4 of the 6 item rows and leaves the 2 of 住宅 with 標準.
    EXPECT_EQ(form.list().TickedCount(), 2);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("削除しても良いですか？"));
    form.CSCmdBtn1[5]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(sets(U("1 = 1")), 2);
    EXPECT_EQ(sets(U("用途区域 = '住宅' AND 書式名 = '標準'")), 2);
    EXPECT_EQ(grid.MaxRows(), 1); // refilled with the editor's filter
    EXPECT_TRUE(youinItemSet(2).shoshikiNameInput.isEmpty());
    EXPECT_EQ(editor.refreshed, 1);
}

TEST_F(SI_YOU_0Test, PrintAndBulkCopyGetTheListAndItsEditor) {
    RegisterFormFactory(U("SI_HJN_3"), [] { return new FakeBulkCopy; });
    SI_YOU_0 form;
    form.Prepare();
    EXPECT_TRUE(form.CSCmdBtn1[7]->isEnabled());
    form.CellClicked(1, 1, false);
    bool seen = false;
    // The print dialog blocks the click that opens it, so it is looked up and cancelled from a
    // queued call. The flag proves that the call found it, and the tick in the list must survive
    // the cancelling.
    QTimer::singleShot(0, &form, [&] {
        auto *dialog = form.findChild<SI_YOU_P01 *>();
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->CSCmdBtn1[2]->click(); // キャンセル
    });
    form.CSCmdBtn1[3]->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(form.list().TickedCount(), 1);

    form.CSCmdBtn1[7]->click();
    EXPECT_EQ(FakeBulkCopy::lastList, &form);
    EXPECT_EQ(FakeBulkCopy::lastEditor, &editor);
}

// "ﾌｧｲﾙ複写" needs a ticked row; then it names the list as the caller and hands the copy dialog its grid and
// the kind its label names. "抽出" with the drop-down text cleared lists every set. The grid's headings and the
// buttons' captions are the set list's own.
TEST_F(SI_YOU_0Test, FileCopyHandsTheListAndItsKindToTheCopyDialog) {
    RegisterFormFactory(U("SI_TXT_COPY"), [] { return new FakeMasterCopy; });
    // The static value lasts for the whole process, so it is set back before the test relies on -1
    // meaning that the dialog was not opened.
    FakeMasterCopy::mode = -1;
    SI_YOU_0 form;
    form.Prepare();
    ASSERT_TRUE(form.CSCmdBtn1[6]->isEnabled());
    const GridModel &grid = form.list().grid();
    QStringList headings;
    // Row 0 of the grid holds the headings; the sets start at row 1.
    for (int c = 1; c <= grid.MaxCols(); ++c)
        headings << grid.GetText(c, 0);
    EXPECT_EQ(headings, (QStringList{U("印"), U("用途地区"), U("比準表名"), U("用途地区番号"), U("様式名")}));
    QStringList captions;
    for (const QPushButton *b : form.CSCmdBtn1)
        captions << b->text();
    EXPECT_EQ(captions, (QStringList{U("全ON"), U("全OFF"), U("閉じる"), U("印刷"), U("全表示"), U("データ削除"),
                                     U("ﾌｧｲﾙ複写"), U("一括ｺﾋﾟｰ"), U("抽出")}));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("『印』にﾁｪｯｸされていません。\n対象のデータをﾁｪｯｸして当処理を行ってください。"));
        form.CSCmdBtn1[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Still -1 after the refused click: without a ticked row the message is the only result and
    // the copy dialog is not reached.
    EXPECT_EQ(FakeMasterCopy::mode, -1);
    form.CellClicked(1, 1, false);
    form.CSCmdBtn1[6]->click();
    EXPECT_EQ(FakeMasterCopy::mode, 0);
    EXPECT_EQ(FakeMasterCopy::caller, U("SI_YOU_0"));
    EXPECT_EQ(FakeMasterCopy::setName, U("SI_YOU_2"));
    EXPECT_EQ(FakeMasterCopy::list, &form.list().grid());

    // An empty drop-down text lifts the filter, so extracting gives the same three sets as 全表示.
    form.Combo1->setEditText(QString());
    form.CSCmdBtn1[8]->click();
    EXPECT_EQ(form.list().grid().MaxRows(), 3);
}

// The real bulk copy reads the list's ticked sets, holds the kind's editor back from saving while it runs
// and writes the copies beside the originals.
TEST_F(SI_YOU_0Test, BulkCopyCopiesTheTickedSetsUnderTheNewName) {
    RegisterSI_HJN_3();
    // The folder has to exist before EnsureLotMaster() fills it, and both come before the copy
    // dialog opens, which takes its districts from there.
    folders().gszLotMasterPath = path(U("master"));
    QDir().mkpath(folders().gszLotMasterPath);
    EnsureLotMaster(2); // the dialog's use-district choices
    SI_YOU_0 form;
    form.Prepare();
    form.CSCmdBtn1[4]->click(); // 全表示
    GridModel &grid = form.list().grid();
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (grid.GetText(3, row) == U("標準"))
            form.CellClicked(1, row, false);
    ASSERT_EQ(form.list().TickedCount(), 2);
    bool held = false;
    QTimer::singleShot(0, &form, [&] {
        auto *dialog = qobject_cast<SI_HJN_3 *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Read from inside the modal loop, because the flag is 1 only while the copy dialog is at
        // work; after the click it must be back at 0.
        held = giYouNoAutoSave(2) == 1;
        dialog->ImText1[3]->setText(U("新"));
        dialog->CSCmdBtn1[0]->click();
    });
    MsgBoxResponder boxes;
    form.CSCmdBtn1[7]->click();
    EXPECT_TRUE(held);
    EXPECT_EQ(giYouNoAutoSave(2), 0);
    EXPECT_EQ(sets(U("書式名 = '新'")), 4); // two sets of two rows
    // The originals keep their 2 sets of 2 rows, so the new name was added and did not replace the
    // old one.
    EXPECT_EQ(sets(U("書式名 = '標準'")), 4);
}

} // namespace
} // namespace doza

#include "SI_YOU_0Test.moc"
