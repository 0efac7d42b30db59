/*
 * Drives the postal code editor FrmPost through its tool IDs, grid and dialogs, then compares the
 * grid with what a second connection reads back from the postal file. The fixture builds a small
 * folder of prefecture, city and postal databases before each test, opens the form over a caller
 * window and unloads the forms afterwards. Edits travel from the grid through Save() into the
 * KEN_ALL table, so tests check both ends. Dialog handlers and message box answers have to be in
 * place before the tool that raises them is clicked. The mouse, key and list helpers near the end
 * serve the test of the city drop-down.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QLabel>
#include <QStatusBar>
#include <functional>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "exchange/PostalMasterFile.h"
#include "grid/SortKeys.h"
#include "grid/ui/FrmFilter.h"
#include "grid/ui/FrmFind.h"
#include "grid/ui/FrmRow.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/postal/ui/FrmPost.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "support/GridTyping.h"

using namespace doza;

namespace frm_post_test {

using namespace doza::post_grid;

struct PostFileRow {
    int code;
    QString zip, city, kana, town;
    int field1;
};

// Shared state is the master folder, the caller window and the form pointer that g() goes through.
// A test that gets its form other than by open() has to set that pointer itself before using g()
// or column().
class FrmPostTest : public test::TestEnv {
protected:
    QString folder;
    QWidget caller;
    FrmPost *form = nullptr;

    void SetUp() override {
        TestEnv::SetUp();
        folder = path(QStringLiteral("MST")) + QLatin1Char('/');
        QDir().mkpath(folder);
        Database db;
        Create_MasterDB(1, 40, folder + U("mst_002.MDB"), db);
        ASSERT_TRUE(DB_Open(db, folder + U("mst_002.MDB")));
        // Row numbers fix the order in which prefectures are offered: 北海道 comes first and 東京都
        // second, whatever their codes are. The filter model test counts on 東京都 being entry 2.
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 1, '北海道'), (2, 13, '東京都'), (3, 0, '-')"));
        DB_Close(db);
        makeCities(13, {U("千代田区"), U("中央区")});
        makeCities(1, {U("札幌市中央区")});
        // Key 41 is written before key 3 on purpose for the listing check, which expects 3 and
        // then 41. As 41 is the highest key, the first new row saved in this file becomes 42.
        test::MakePostalMasterFile(folder + U("yuu_13.mdb"),
                                   {{41, U("1040061"), U("中央区"), U("ｷﾞﾝｻﾞ"), U("銀座")},
                                    {3, U("1000001"), U("千代田区"), U("ﾁﾖﾀﾞ"), U("千代田")}});
        // The upper-case name differs from yuu_13.mdb, so the tests on prefecture 1 also cover
        // finding the file by a name in another case. Its postal code starts with 0, which the
        // leading-zero test needs.
        test::MakePostalMasterFile(folder + U("YUU_01.MDB"),
                                   {{5, U("0600000"), U("札幌市中央区"), U("ｲｶﾆｹｲｻｲｶﾞﾅｲﾊﾞｱｲ"), U("以下に掲載がない場合")}});
        caller.show();
    }
    // Forms go first, while the folder and the environment of the base class are still there for
    // anything they do on unloading.
    void TearDown() override {
        UnloadAllForms();
        TestEnv::TearDown();
    }
    // Writes the city list of one prefecture. The number is padded to two digits, so 1 gives
    // mst_003_01.MDB and 13 gives mst_003_13.MDB; codes count up from 101 in list order. A failing
    // ASSERT leaves just this helper, not the test that called it.
    void makeCities(int pref, const QStringList &names) {
        Database db;
        const QString p = folder + U("mst_003_%1.MDB").arg(pref, 2, 10, QLatin1Char('0'));
        Create_MasterDB(5, 20, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        for (int i = 0; i < names.size(); ++i)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (?, ?, ?, ?)"),
                       {i + 1, 101 + i, names[i], names[i]});
        DB_Close(db);
    }
    // Creates the form on the heap and hands its lifetime to Qt: with WA_DeleteOnClose it is
    // deleted after closing. The returned reference, the form pointer and g() must therefore not
    // be used once a test has closed the form; read the result with stored() instead.
    FrmPost &open(int pref = 13) {
        form = new FrmPost;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp(&caller, folder, pref);
        return *form;
    }
    GridModel &g() { return *form->grid(); }
    // Every stored row: F_CODE -> its columns by name.
    std::map<int, QVariantMap> stored(int pref = 13) {
        // Reads the file over a connection of its own, so it sees what was really written and not
        // what the grid holds. The map is keyed by F_CODE: rows sharing a key would collapse into
        // one, and size() counts distinct keys. Nobody may hold the file exclusively at that
        // moment.
        std::map<int, QVariantMap> rows;
        Database db;
        // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and can't
        // stand in a function that returns a map.
        EXPECT_TRUE(DB_Open(db, PostMasterPath(folder, pref)));
        Recordset rs = db.OpenRecordset(U("SELECT * FROM KEN_ALL"), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QVariantMap m;
            for (const char *f : {"フィールド1", "フィールド2", "フィールド3", "フィールド6", "フィールド8", "フィールド9", "フィールド12"})
                m.insert(U(f), rs.Value(U(f)));
            rows[rs.Value(U("F_CODE")).toInt()] = m;
        }
        rs.Close();
        DB_Close(db);
        return rows;
    }
    // Lists one column from row 1 down, leaving out header row 0. The "*" row for new input counts
    // as a row, so the result has one entry more than the rows listed from the file.
    QStringList column(int col) {
        QStringList out;
        for (int r = 1; r <= g().MaxRows(); ++r)
            out << g().GetText(col, r);
        return out;
    }
};

TEST_F(FrmPostTest, OpensUnderThePanelAndListsAllRowsOfThePrefecture) {
    FrmPost &f = open();
    EXPECT_FALSE(caller.isVisible());
    EXPECT_TRUE(f.PanInitMsg()->isVisible());
    // Until a display tool is chosen the grid stays hidden behind the panel and holds no rows, not
    // even the "*" row.
    EXPECT_FALSE(f.Spd()->isVisible());
    EXPECT_EQ(g().MaxCols(), 8);
    EXPECT_EQ(g().MaxRows(), 0);
    EXPECT_EQ(g().EditEnterAction(), 5);
    EXPECT_TRUE(g().ColHidden(Code) && g().ColHidden(Work) && g().ColHidden(Edited));
    EXPECT_EQ(g().GetText(Zip, 0), U("郵便番号(-無しで)"));

    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    EXPECT_FALSE(f.PanInitMsg()->isVisible());
    EXPECT_TRUE(f.windowTitle().startsWith(U("郵便番号編集 [")));
    EXPECT_TRUE(f.windowTitle().endsWith(U("yuu_13.mdb]")));
    // Two rows from the file and the "*" row make three. The "*" row carries code 0, the mark of a
    // row that has no key in the file yet.
    ASSERT_EQ(g().MaxRows(), 3);
    EXPECT_EQ(column(Code), (QStringList{U("3"), U("41"), U("0")}));
    EXPECT_EQ(column(Zip), (QStringList{U("1000001"), U("1040061"), QString()}));
    EXPECT_EQ(column(Town), (QStringList{U("千代田"), U("銀座"), QString()}));
    EXPECT_EQ(g().GetText(0, 1), U("1"));
    EXPECT_EQ(g().GetText(0, 3), U("*"));
    // The choices of a combo cell come back as one string with tabs between them, in the order of
    // the city master.
    EXPECT_EQ(g().TypeComboBoxList(City, 1), U("千代田区\t中央区"));
}

TEST_F(FrmPostTest, EditsAndNewRowsAreSavedUnderNewKeysAndKeepHiddenColumns) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    // SetTextFromUser acts as typing does: it sets the row's edited flag and, in the "*" row,
    // brings up the next one. Plain SetText, used elsewhere for ticks, is not meant to count as an
    // edit.
    g().SetTextFromUser(Town, 1, U("丸の内"));
    EXPECT_EQ(g().GetText(Edited, 1), U("1"));
    EXPECT_EQ(g().MaxRows(), 3);

    // Typing into the "*" row numbers it and adds a new "*" row; an inserted row above it too.
    g().SetTextFromUser(Zip, 3, U("1000005"));
    g().SetTextFromUser(City, 3, U("千代田区"));
    // Two cells were typed in the former "*" row, yet just one row is added: 3 becomes 4, since
    // the row stopped being the "*" row with the first cell.
    ASSERT_EQ(g().MaxRows(), 4);
    EXPECT_EQ(g().GetText(0, 3), U("3"));
    EXPECT_EQ(g().GetText(0, 4), U("*"));
    g().SetActiveCell(Zip, 2);
    f.ToolClick(QStringLiteral("ID_EDIT_INSERT_ROW"));
    // The grid now reads, from the top: key 3, the inserted row, key 41, the row with 1000005, and
    // "*". That order decides the new keys: row 2 gets 42 and row 4 gets 43.
    ASSERT_EQ(g().MaxRows(), 5);
    g().SetTextFromUser(Kana, 2, U("ﾃｽﾄ"));

    ASSERT_TRUE(f.Save());
    auto rows = stored();
    // Keys 3, 41, 42 and 43. The "*" row in row 5 was never edited and is not written.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3][U("フィールド9")], QVariant(U("丸の内")));
    EXPECT_EQ(rows[3][U("フィールド1")].toInt(), 13101); // columns the editor does not show are kept
    EXPECT_EQ(rows[3][U("フィールド2")], QVariant(U("100")));
    // New rows take consecutive keys from top to bottom.
    EXPECT_EQ(rows[42][U("フィールド6")], QVariant(U("ﾃｽﾄ")));
    EXPECT_EQ(rows[42][U("フィールド3")], QVariant(QString())); // no postal code typed: stays empty
    EXPECT_EQ(rows[43][U("フィールド3")], QVariant(U("1000005")));
    // Columns the editor doesn't show have no value to take over in a new row, so they are stored
    // as 0 here, in contrast to the 13101 kept in row 3.
    EXPECT_EQ(rows[43][U("フィールド1")].toInt(), 0);
    EXPECT_EQ(rows[43][U("フィールド12")].toInt(), 0);
    // The save writes the new keys back into the hidden Code column. Without that the rows would
    // still look new, and the next save would add them a second time.
    EXPECT_EQ(g().GetText(Code, 2), U("42"));
    EXPECT_EQ(g().GetText(Code, 4), U("43"));
    for (int r = 1; r <= g().MaxRows(); ++r)
        EXPECT_EQ(g().GetText(Edited, r), U("0")) << r;

    // Editing the new row again updates the same stored row.
    g().SetTextFromUser(Town, 4, U("大手町"));
    ASSERT_TRUE(f.Save());
    rows = stored();
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[43][U("フィールド9")], QVariant(U("大手町")));
}

// A town still being typed, its editor without the focus, goes into the save of 保存.
TEST_F(FrmPostTest, ATownStillBeingTypedGoesIntoTheSave) {
    FrmPost &f = open();
    f.show();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    // The typed text sits in an open cell editor and has not reached the grid model yet. The save
    // has to close the editor and take its text over first, or the old town would be written.
    test::TypeIntoCell(f.Spd(), Town, 1, U("丸の内"));
    f.Spd()->activeEditor()->clearFocus();
    f.ToolClick(QStringLiteral("ID_FILE_SAVE"));
    EXPECT_EQ(f.Spd()->activeEditor(), nullptr);
    EXPECT_EQ(stored()[3][U("フィールド9")], QVariant(U("丸の内")));
}

TEST_F(FrmPostTest, ASevenDigitCodeWithALeadingZeroSurvivesAnEdit) {
    FrmPost &f = open(1);
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    EXPECT_TRUE(f.windowTitle().endsWith(U("YUU_01.MDB]"))); // found whatever the case of its name
    ASSERT_EQ(g().MaxRows(), 2);
    // The grid shows the code as a number, so 0600000 appears as 600000. Saving pads it back to
    // seven digits even though just the kana was changed, because the edited row's postal code is
    // written too. An empty code is not padded, as the test on new rows shows.
    EXPECT_EQ(g().GetText(Zip, 1), U("600000"));
    g().SetTextFromUser(Kana, 1, U("ｲｶﾆ"));
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored(1)[5][U("フィールド3")], QVariant(U("0600000")));
}

TEST_F(FrmPostTest, DeletesMarkedRowsAfterTheQuestion) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    {
        MsgBoxResponder boxes;
        // With no row ticked the tool gives a hint in place of the question, and the responder has
        // just this one answer ready.
        boxes.answer(vbOK, U("削除する行に印を入れてください。"));
        f.ToolClick(QStringLiteral("ID_EDIT_DELETE_ROW"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    g().SetText(Mark, 1, QStringLiteral("1"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("印を入れた1件のﾃﾞｰﾀを削除してもよろしいですか？"));
        f.ToolClick(QStringLiteral("ID_EDIT_DELETE_ROW"));
        EXPECT_TRUE(boxes.allAnswered());
        // The second button is the default, so pressing Enter at the question means No and deletes
        // nothing.
        EXPECT_EQ(boxes.calls().at(0).buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    }
    EXPECT_EQ(stored().size(), 2u);
    EXPECT_EQ(g().MaxRows(), 3);

    // Only the "*" row ticked: nothing stored goes, a fresh "*" row comes.
    f.ToolClick(QStringLiteral("ID_EDIT_SELECTCLA"));
    g().SetText(Mark, 3, QStringLiteral("1"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        f.ToolClick(QStringLiteral("ID_EDIT_DELETE_ROW"));
    }
    EXPECT_EQ(stored().size(), 2u);
    ASSERT_EQ(g().MaxRows(), 3);
    EXPECT_EQ(g().GetText(0, 3), U("*"));
    EXPECT_EQ(g().GetText(Mark, 3), U("0"));

    // Invert: both stored rows ticked, the "*" row too; all go, one "*" row stays active.
    f.ToolClick(QStringLiteral("ID_EDIT_SELECTAS"));
    // After the last deletion no row was ticked, so inverting ticks all three.
    EXPECT_EQ(column(Mark), (QStringList{U("1"), U("1"), U("1")}));
    {
        MsgBoxResponder boxes;
        // The question counts ticked rows, not stored ones: two rows of the file and the "*" row
        // give 3件. The expected text is just the beginning of the message.
        boxes.answer(vbYes, U("印を入れた3件"));
        f.ToolClick(QStringLiteral("ID_EDIT_DELETE_ROW"));
    }
    EXPECT_TRUE(stored().empty());
    // Both stored rows leave and the ticked "*" row is replaced, so the grid is never left without
    // a row to type into.
    ASSERT_EQ(g().MaxRows(), 1);
    EXPECT_EQ(g().GetText(0, 1), U("*"));
    EXPECT_EQ(g().ActiveRow(), 1);
}

TEST_F(FrmPostTest, AMissingPostalFileIsToldAtEveryStepAndNothingIsListed) {
    FrmPost &f = open(27);
    const QString missing = U("県ｺｰﾄﾞ = 27が存在しません。\r\nﾏｽﾀを確認してもう一度実行してください。\r\n処理を中断します。");
    {
        MsgBoxResponder boxes;
        // Two answers are needed because this tool saves before it lists, and each of the two
        // steps meets the missing file. The status bar test shows the same order of save and
        // listing.
        boxes.answer(vbOK, missing).answer(vbOK, missing);
        f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(g().MaxRows(), 0);
    // Without a successful listing there is no row to insert before; the tool leaves the grid
    // empty and raises no box.
    f.ToolClick(QStringLiteral("ID_EDIT_INSERT_ROW"));
    EXPECT_EQ(g().MaxRows(), 0);
    MsgBoxResponder boxes;
    // Closing saves as well, so the message comes once more. It doesn't block the closing: the
    // caller window is shown again.
    boxes.answer(vbOK, missing);
    f.close();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(caller.isVisible());
}

TEST_F(FrmPostTest, AFileThatCannotBeOpenedKeepsTheEditsPending) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    g().SetTextFromUser(Town, 1, U("丸の内"));
    g().SetTextFromUser(Zip, 3, U("1000005"));
    {
        // Holding the file exclusively makes the form's own opening fail. The block has to close
        // it before stored() reads the file further down and before the second save.
        Database held = Database::OpenDatabase(PostMasterPath(folder, 13)); // exclusive
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_FALSE(f.Save());
        held.Close();
    }
    // A failed save must leave everything ready for another try: the edited flag stays 1, and the
    // new row keeps code 0 rather than a key that was never written.
    EXPECT_EQ(g().GetText(Edited, 1), U("1"));
    EXPECT_EQ(g().GetText(Code, 3), U("0"));
    EXPECT_EQ(stored()[3][U("フィールド9")], QVariant(U("千代田")));
    EXPECT_EQ(stored().size(), 2u);
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored()[3][U("フィールド9")], QVariant(U("丸の内")));
    // The retry needs no new typing: the pending change of key 3 and the new row both go in, which
    // makes two stored rows three.
    EXPECT_EQ(stored().size(), 3u);
}

// A postal file that opens but cannot be read is told with its path, not shown as a short list.
TEST_F(FrmPostTest, AFileThatCannotBeReadIsToldWhenItsRowsAreShown) {
    {
        // The table is dropped and the connection closed before the form opens. The file then
        // still exists and can be opened, which sets this case apart from the missing file: just
        // the reading of the rows fails.
        Database db = Database::OpenDatabase(PostMasterPath(folder, 13));
        db.Execute(U("DROP TABLE KEN_ALL"));
        db.Close();
    }
    FrmPost &f = open();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("[") + PostMasterPath(folder, 13) + QStringLiteral("]"));
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(g().MaxRows(), 0);
}

TEST_F(FrmPostTest, FilterByPostalCodeAndByAnotherPrefecture) {
    FrmPost &f = open();
    f.filter().SetCOLDATA(U("フィールド3"), 1, 1040061);
    f.filter().Column(U("フィールド3")).Match = kFilterMatches;
    // The handler is registered before the click because the tool shows the dialog and goes on
    // after it is closed. Button 3 confirms the filter and button 4 cancels it.
    test::whenShown<FrmFilter>([](FrmFilter *d) { d->CsCmd(3)->click(); });
    f.ToolClick(QStringLiteral("ID_DATA_FILTER"));
    // One row matches 1040061, and the "*" row is added to a filtered listing too.
    ASSERT_EQ(g().MaxRows(), 2);
    EXPECT_EQ(g().GetText(Town, 1), U("銀座"));

    // Another prefecture chosen, then cancelled: the editor stays on the file of the rows shown.
    test::whenShown<FrmFilter>([&f](FrmFilter *d) {
        f.filter().SetCOLDATA(QStringLiteral("F_KEN_NAME"), 1, U("北海道"));
        // While the dialog is open, choosing a prefecture already switches the form to it and
        // reloads the city choices, here to the single city of 北海道. Cancelling has to undo this,
        // or the rows of prefecture 13 would be saved into the file of prefecture 1.
        f.FilterShiReload(f.filter());
        EXPECT_EQ(f.prefCode(), 1);
        EXPECT_EQ(f.filter().Column(U("フィールド8")).CboCount(), 1);
        d->CsCmd(4)->click();
    });
    f.ToolClick(QStringLiteral("ID_DATA_FILTER"));
    EXPECT_EQ(f.prefCode(), 13);
    EXPECT_EQ(f.filter().COLDATA(QStringLiteral("F_KEN_NAME"), 1), QVariant(U("東京都")));
    EXPECT_EQ(g().TypeComboBoxList(City, 1), U("千代田区\t中央区"));

    // Confirmed: that prefecture's rows and cities.
    f.filter().SetCOLDATA(QStringLiteral("F_KEN_NAME"), 1, U("北海道"));
    // The condition on 1040061 is still set from the first filter. Left in place it would hide the
    // only row of this prefecture, whose code is 0600000.
    f.filter().Column(U("フィールド3")).Match.clear();
    test::whenShown<FrmFilter>([](FrmFilter *d) { d->CsCmd(3)->click(); });
    f.ToolClick(QStringLiteral("ID_DATA_FILTER"));
    EXPECT_EQ(f.prefCode(), 1);
    ASSERT_EQ(g().MaxRows(), 2);
    EXPECT_EQ(g().GetText(Town, 1), U("以下に掲載がない場合"));
    EXPECT_EQ(g().TypeComboBoxList(City, 1), U("札幌市中央区"));
    EXPECT_TRUE(f.windowTitle().endsWith(U("YUU_01.MDB]")));
}

// Wildcards typed into a filter text work as wildcards; a "[" opening no list matches itself.
TEST_F(FrmPostTest, FilterTextsKeepTheWildcardsTheUserTyped) {
    // Takes the place of the file made in SetUp, so it has to happen before the form opens.
    ASSERT_TRUE(QFile::remove(folder + U("yuu_13.mdb")));
    test::MakePostalMasterFile(folder + U("yuu_13.mdb"), {{7, U("1050011"), U("港区"), U("ｼﾊﾞｺｳｴﾝ"), U("東京都港区芝公園")},
                                                          {8, U("1000005"), U("千代田区"), U("ﾏﾙﾉｳﾁ"), U("東京駅前")},
                                                          {9, U("1000006"), U("千代田区"), U("ﾕｳﾗｸﾁｮｳ"), U("有楽町[1")}});
    FrmPost &f = open();
    // "東京*区" finds 東京都港区芝公園 although the text goes on after 区, so the pattern needs to fit just a
    // part of the cell; 東京駅前 has no 区. In "東京?港" the question mark stands for 都, while 東京駅前 has 前
    // where 港 is wanted.
    const struct {
        const char *typed;
        QStringList towns;
    } cases[] = {{"東京*区", {U("東京都港区芝公園")}}, {"東京?港", {U("東京都港区芝公園")}}, {"[1", {U("有楽町[1")}}};
    for (const auto &c : cases) {
        f.filter().SetCOLDATA(U("フィールド9"), 1, U(c.typed));
        f.filter().Column(U("フィールド9")).Match = kFilterMatches;
        test::whenShown<FrmFilter>([](FrmFilter *d) { d->CsCmd(3)->click(); });
        f.ToolClick(QStringLiteral("ID_DATA_FILTER"));
        QStringList towns = column(Town);
        towns.removeLast(); // the new-input row
        EXPECT_EQ(towns, c.towns) << c.typed;
    }
}

TEST_F(FrmPostTest, SortKeepsTheNewRowLastAndRemembersTheKeys) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    g().SetTextFromUser(Town, 1, U("千代田一")); // edited flags move with their rows
    const QString ini = folder + U("QvSystem.ini");
    // The dialog starts from the keys kept in the ini file, so writing them beforehand saves the
    // test from choosing them by hand. In each pair true means ascending (昇順) and false descending
    // (降順).
    WriteSortKeys(ini, QStringLiteral("FrmPost"), {{U("所在ｶﾅ(半角ｶﾅ)"), true}, {U("市区町村名"), false}});
    test::whenShown<FrmSort>([](FrmSort *d) {
        EXPECT_EQ(d->SortKomokuCnt(), 2);
        d->CmdOK()->click();
    });
    f.ToolClick(QStringLiteral("ID_DATA_SORT"));
    EXPECT_EQ(ReadIni(U("Sort(FrmPost)"), U("項目1"), ini), U("所在ｶﾅ(半角ｶﾅ)"));
    EXPECT_EQ(ReadIni(U("Sort(FrmPost)"), U("ソート順1"), ini), U("昇順"));
    EXPECT_EQ(ReadIni(U("Sort(FrmPost)"), U("項目2"), ini), U("市区町村名"));
    EXPECT_EQ(ReadIni(U("Sort(FrmPost)"), U("ソート順2"), ini), U("降順"));
    EXPECT_EQ(ReadIni(U("Sort(FrmPost)"), U("項目3"), ini), QString());
    // ｷﾞﾝｻﾞ sorts before ﾁﾖﾀﾞ, so key 41 comes first; the city key would decide between equal kana
    // only. Code 0 stays last because the "*" row takes no part in the sort.
    EXPECT_EQ(column(Code), (QStringList{U("41"), U("3"), U("0")}));
    // The flag belongs to key 3, which moved from row 1 to row 2. If it stayed behind, the save
    // would write the wrong row and lose the edit.
    EXPECT_EQ(column(Edited), (QStringList{U("0"), U("1"), U("0")}));
    EXPECT_EQ(g().GetText(0, 1), U("1"));
    EXPECT_EQ(g().GetText(0, 3), U("*"));
    EXPECT_EQ(stored()[3][U("フィールド9")], QVariant(U("千代田"))); // sorting writes nothing

    test::whenShown<FrmSort>([](FrmSort *d) { d->CmdCancel()->click(); });
    f.ToolClick(QStringLiteral("ID_DATA_SORT"));
    EXPECT_EQ(ReadIni(U("Sort(FrmPost)"), U("項目2"), ini), U("市区町村名"));
}

TEST_F(FrmPostTest, InsertsANumberOfRowsBeforeTheActiveRow) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    g().SetActiveCell(Zip, 2);
    test::whenShown<FrmRow>([](FrmRow *d) {
        // Three new rows go in at row 2. Key 41 moves from row 2 to row 5 and the cursor moves
        // with it, so the same record stays active; 3 rows become 6.
        d->ImNum(0)->setValue(3);
        d->CmdOK()->click();
    });
    f.ToolClick(QStringLiteral("ID_EDIT_INSERT_ROWEX"));
    ASSERT_EQ(g().MaxRows(), 6);
    EXPECT_EQ(column(Code), (QStringList{U("3"), U("0"), U("0"), U("0"), U("41"), U("0")}));
    EXPECT_EQ(g().ActiveRow(), 5);
    EXPECT_EQ(g().GetText(0, 5), U("5"));
    EXPECT_EQ(g().GetText(Edited, 2), U("0"));

    test::whenShown<FrmRow>([](FrmRow *d) { d->CmdCancel()->click(); });
    f.ToolClick(QStringLiteral("ID_EDIT_INSERT_ROWEX"));
    EXPECT_EQ(g().MaxRows(), 6);
    // Inserted rows that were never edited are not stored.
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(FrmPostTest, F2EditsTheActiveOpenCell) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    g().SetActiveCell(Town, 1);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(f.Spd(), &f2);
    EXPECT_TRUE(f.Spd()->activeEditor());
}

// The grid takes keys with the input method off, its cell editor too, and leaves edit mode as it gets the focus.
TEST_F(FrmPostTest, TheGridTakesTheFocusWithTheInputMethodOff) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    // Qt gives the keyboard focus to a widget in the active window, so the window is activated
    // first and the events are processed before the attribute is read.
    QApplication::setActiveWindow(f.window());
    f.Spd()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(f.Spd()->testAttribute(Qt::WA_InputMethodEnabled));
    g().SetActiveCell(Zip, 1);
    f.Spd()->edit(f.Spd()->currentIndex());
    QWidget *editor = f.Spd()->activeEditor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QApplication::processEvents();
    // The cell editor is a widget of its own with its own attributes, so switching the input
    // method off for the grid alone would not be enough.
    EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));
}

// The tools' help texts, the hidden columns' widths and the filter model's columns.
TEST_F(FrmPostTest, HelpTextsWidthsAndTheFilterModel) {
    FrmPost &f = open();
    const std::pair<const char *, const char *> helps[] = {
        {"ID_FILE_HOME", "ﾒﾆｭｰに戻ります。"},
        {"ID_FILE_SAVE", "ﾃﾞｰﾀ保存を実行します。(戻るﾎﾞﾀﾝでも自動的に保存されます。)"},
        {"ID_EDIT_DELETE_ROW", "『印』にﾁｪｯｸを入れた行の削除を実行します。"},
        {"ID_EDIT_SELECT", "『印』を全ての行に対してﾁｪｯｸONします。"},
        {"ID_DATA_CURSOR", "[Enter]押下後のｶｰｿﾙ方向を設定します。"},
    };
    for (const auto &[id, help] : helps) {
        ASSERT_NE(f.Tool(U(id)), nullptr) << id;
        EXPECT_EQ(f.Tool(U(id))->statusTip(), U(help)) << id;
    }
    const std::pair<int, double> widths[] = {{0, 6}, {Mark, 4}, {Zip, 9}, {City, 18}, {Kana, 20}, {Town, 30}};
    for (const auto &[col, width] : widths)
        EXPECT_EQ(g().ColWidth(col), width) << col;
    EXPECT_EQ(g().RowHeight(0), 40);

    ClsFilter &m = f.filter();
    ASSERT_EQ(m.ItemCount(), 5);
    const char *names[] = {"F_KEN_NAME", "フィールド3", "フィールド8", "フィールド6", "フィールド9"};
    const char *titles[] = {"都道府県", "郵便番号(-無しで)", "市区町村名", "所在ｶﾅ(半角ｶﾅ)", "所在"};
    const double maxima[] = {0, 9999888, 0, 999999, 0};
    // Filter columns count from 1, the arrays here from 0.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.Column(i).ColName, U(names[i - 1]));
        EXPECT_EQ(m.Column(i).ColTitle, U(titles[i - 1]));
        EXPECT_EQ(m.Column(i).MaxValue, maxima[i - 1]) << i;
    }
    // The form was opened for prefecture 13, so its name is preset as the filter value. Choices
    // count from 1 as well: entry 2 is 東京都 in the prefecture list and 中央区 in the city list.
    EXPECT_EQ(m.COLDATA(1, 1).toString(), U("東京都"));
    EXPECT_EQ(m.CboData(1, 2), U("東京都"));
    EXPECT_EQ(m.CboData(3, 2), U("中央区"));
}

// Saving, showing and deleting tell their progress in the status bar and clear it at the end.
TEST_F(FrmPostTest, TheStatusBarShowsEachRunsProgressAndIsClearedAfter) {
    FrmPost &f = open();
    QStringList shown;
    // Context object of the connection. It is declared after the list and so destroyed before it,
    // which cuts the connection at the end of the test; the form lives on until TearDown and could
    // otherwise still write into a list that is gone.
    QObject listening;
    QObject::connect(f.findChild<QStatusBar *>(), &QStatusBar::messageChanged, &listening, [&](const QString &m) {
        // An empty message is the clearing of the bar, which is checked at the end through
        // statusText().
        if (!m.isEmpty())
            shown << m;
    });
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    g().SetTextFromUser(Town, 1, U("丸の内"));
    g().SetTextFromUser(Town, 2, U("銀座二丁目"));
    f.ToolClick(QStringLiteral("ID_FILE_SAVE"));
    g().SetText(Mark, 1, U("1"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("印を入れた1件のﾃﾞｰﾀを削除してもよろしいですか？"));
    f.ToolClick(QStringLiteral("ID_EDIT_DELETE_ROW"));
    const QString showing = U("ただ今データを表示中です・・・");
    // The first text comes from the save that precedes the listing: nothing is edited, so no count
    // follows it. Then come two rows shown, two edited rows saved as 1/2 and 2/2, and one row
    // deleted as 1/1. Neither the save nor the deletion lists the rows again.
    EXPECT_EQ(shown, (QStringList{U("ただ今更新作業中です・・・"), showing, showing + U("(1)"), showing + U("(2)"),
                                  U("ただ今更新作業中です・・・"), U("1/2"), U("2/2"), U("ただ今削除実行中です・・・"),
                                  U("1/1")}));
    EXPECT_TRUE(f.statusText().isEmpty());
}

TEST_F(FrmPostTest, TheOtherPanelsShowTheInsertStateAndNumLockWhereThePlatformTells) {
    FrmPost &f = open();
    auto *ins = f.findChild<QLabel *>(QStringLiteral("SBarIns"));
    auto *num = f.findChild<QLabel *>(QStringLiteral("SBarNum"));
    ASSERT_TRUE(ins && num);
    EXPECT_EQ(ins->parentWidget(), f.findChild<QStatusBar *>());
    EXPECT_EQ(ins->text(), U("INS"));
    // The offscreen platform has no keyboard state to read: the Num Lock panel stays empty, without a word.
    EXPECT_EQ(num->text(), QString());
    EXPECT_FALSE(num->isEnabled());
    // The progress texts keep the first panel.
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    EXPECT_EQ(ins->text(), U("INS"));
}

TEST(FrmPostSearchStep, StepsAsTheFindRulesSay) {
    // Each case gives a start cell, the two options and the cell expected next, on a grid of 8
    // columns and 5 rows whose row 5 is the "*" row. With whole set the step runs through columns
    // 5 to 8 and on to the neighbouring row; without it the column stays. Going down skips the "*"
    // row (4 to 1), but going up from row 1 lands on it (1 to 5).
    struct Case {
        int col, row;
        bool whole, down;
        int wantCol, wantRow;
    } cases[] = {
        {8, 3, true, true, 5, 4},   // past the last column: column 5 of the next row
        {8, 4, true, true, 5, 1},   // the next row would be the "*" row (5): back to row 1
        {6, 2, true, true, 7, 2},
        {6, 2, true, false, 5, 2},
        {5, 2, true, false, 8, 1},  // from column 5: the last column of the previous row
        {4, 1, true, false, 8, 5},  // from the 印 column of row 1: the last row
        {6, 3, false, true, 6, 4},
        {6, 4, false, true, 6, 1},
        {6, 1, false, false, 6, 5},
    };
    for (const Case &c : cases) {
        // PostSearchStep changes both arguments in place, so it works on copies and the failure
        // texts can still name the start cell.
        int col = c.col, row = c.row;
        PostSearchStep(col, row, 8, 5, c.whole, c.down);
        EXPECT_EQ(col, c.wantCol) << c.col << "," << c.row;
        EXPECT_EQ(row, c.wantRow) << c.col << "," << c.row;
    }
}

TEST_F(FrmPostTest, FindsCellsAndTellsWhenNothingMatches) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    g().SetActiveCell(Zip, 1);
    // The checks stand inside the handler because the cursor has to be looked at while the dialog
    // is open between two searches. Cancel at the end closes the dialog and lets the tool click
    // finish.
    test::whenShown<FrmFind>([this, &f](FrmFind *d) {
        d->ImTxt(0)->setText(U("銀"));
        d->Cbo(0)->setCurrentIndex(1); // whole sheet
        d->Cbo(1)->setCurrentIndex(1); // down
        d->cmdOK()->click();
        EXPECT_EQ(g().ActiveCol(), Town);
        EXPECT_EQ(g().ActiveRow(), 2);

        d->Chk(0)->setChecked(true); // whole cell only: "銀" is no whole cell
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("検索文字列は見付かりませんでした。"));
        d->cmdOK()->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(g().ActiveCol(), Town);
        EXPECT_EQ(g().ActiveRow(), 2);
        d->cmdCancel()->click();
        Q_UNUSED(f);
    });
    f.ToolClick(QStringLiteral("ID_EDIT_FIND"));
}

TEST_F(FrmPostTest, OpenedByNameFromTheListAndClosingSavesAndShowsItAgain) {
    // The name has to be registered before it can be opened by name. The arguments are taken by
    // position: prefecture, folder, and the caller window wrapped as a plain QWidget pointer.
    RegisterFrmPost();
    ASSERT_TRUE(DispFormByName(QStringLiteral("FrmPost"), {13, folder, QVariant::fromValue<QWidget *>(&caller)}))
        << "registered by the program's screens";
    auto *f = qobject_cast<FrmPost *>(FindLoadedForm(QStringLiteral("FrmPost")));
    ASSERT_TRUE(f);
    form = f;
    EXPECT_FALSE(caller.isVisible());
    f->ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    g().SetTextFromUser(Town, 2, U("銀座一丁目"));
    // A setting of the grid, not of the data. The last check finds it stored under the form's name
    // after closing, as the text "2".
    g().SetEditEnterAction(2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("[ ID_FILE_PRINT ] が存在しません！"));
        f->ToolClick(QStringLiteral("ID_FILE_PRINT"));
    }
    // Going home closes the form, which saves the town without asking and brings the caller back.
    // From here on the results are read from the file and the settings, not from the form.
    f->ToolClick(QStringLiteral("ID_FILE_HOME"));
    EXPECT_TRUE(caller.isVisible());
    EXPECT_EQ(stored()[41][U("フィールド9")], QVariant(U("銀座一丁目")));
    EXPECT_EQ(LoadSpreadDirect(QStringLiteral("FrmPost")), U("2"));
}

// A mouse event on a grid cell, at its centre or on the drop-down arrow painted at its right.
void PostMouseOnCell(SpreadWidget *grid, QEvent::Type type, int col, int row, bool onArrow) {
    // Cells are counted from 1 in the grid and from 0 in the Qt model. The rectangle is in
    // viewport coordinates, which is why the event goes to the viewport and not to the grid; the
    // cell has to be scrolled into view.
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
    const QPoint at = onArrow ? QPoint(cell.right() - 5, cell.center().y()) : cell.center();
    // The last button argument is the state after the event, so a release reports no button held.
    QMouseEvent e(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &e);
}

void PostKey(QWidget *to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(to, &press);
}

// The list of the cell being edited, open on screen; null when none is.
QComboBox *PostOpenList(SpreadWidget *grid) {
    // An editor that is no combo box and a combo box whose list is closed both give null, so a
    // test can tell an open list from a cell that is merely being edited.
    auto *cb = qobject_cast<QComboBox *>(grid->activeEditor());
    return cb && cb->view()->isVisible() ? cb : nullptr;
}

// Takes a choice from the open list as the arrow keys and Enter do.
void PostPick(QComboBox *cb, const QString &text) {
    // A text not in the list gives -1. The ASSERT then ends this helper without a choice, and the
    // calling test goes on to fail at its own checks.
    const int i = cb->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    cb->view()->setCurrentIndex(cb->model()->index(i, 0));
    PostKey(cb->view(), Qt::Key_Return);
}

TEST_F(FrmPostTest, TheMunicipalityListOpensOnEveryRowAndTheChoiceIsSaved) {
    FrmPost &f = open();
    f.ToolClick(QStringLiteral("ID_DATA_ALLDISP"));
    SpreadWidget *spd = f.Spd();
    spd->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(g().MaxRows(), 3);

    struct Way {
        const char *name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"double-click", [&] { PostMouseOnCell(spd, QEvent::MouseButtonDblClick, City, 1, false); }},
        {"click on the arrow", [&] {
             PostMouseOnCell(spd, QEvent::MouseButtonPress, City, 1, true);
             PostMouseOnCell(spd, QEvent::MouseButtonRelease, City, 1, true);
         }},
        {"F4", [&] { PostKey(spd, Qt::Key_F4); }},
        {"Alt+Down", [&] { PostKey(spd, Qt::Key_Down, Qt::AltModifier); }},
    };
    for (const Way &way : ways) {
        // Puts the cursor on the cell first: the two key ways act on the active cell, and a click
        // on the arrow opens the list just when its cell is already active.
        g().SetActiveCell(City, 1);
        way.open();
        QApplication::processEvents();
        QComboBox *list = PostOpenList(spd);
        ASSERT_TRUE(list) << way.name;
        EXPECT_EQ(list->count(), 2) << way.name;
        // Alt+Down in particular must open the list and not move the cursor to row 2.
        EXPECT_EQ(g().ActiveRow(), 1) << way.name << ": the cursor stays on the row";
        list->hidePopup();
        // Hiding the list leaves the cell in edit mode. Escape ends that without a choice, so the
        // next way starts from a closed editor and an unchanged row.
        PostKey(list, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(spd->activeEditor()) << way.name;
    }
    // A click on the arrow of a cell that is not yet the active one only makes it active.
    g().SetActiveCell(Town, 2);
    PostMouseOnCell(spd, QEvent::MouseButtonPress, City, 2, true);
    EXPECT_FALSE(PostOpenList(spd));
    EXPECT_EQ(g().ActiveCol(), City);

    // An existing row and the new-input row take a city from the list.
    g().SetActiveCell(City, 1);
    PostKey(spd, Qt::Key_F4);
    QComboBox *list = PostOpenList(spd);
    ASSERT_TRUE(list);
    PostPick(list, U("中央区"));
    QApplication::processEvents();
    EXPECT_EQ(g().GetText(City, 1), U("中央区"));
    EXPECT_EQ(g().GetText(Edited, 1), U("1"));
    spd->setFocus();
    QApplication::processEvents();

    g().SetActiveCell(City, 3);
    PostMouseOnCell(spd, QEvent::MouseButtonDblClick, City, 3, false);
    QApplication::processEvents();
    list = PostOpenList(spd);
    ASSERT_TRUE(list) << "the new-input row";
    PostPick(list, U("千代田区"));
    QApplication::processEvents();
    EXPECT_EQ(g().GetText(City, 3), U("千代田区"));
    EXPECT_EQ(g().GetText(0, 4), U("*")) << "a new input row follows";
    spd->setFocus();
    QApplication::processEvents();

    f.ToolClick(QStringLiteral("ID_FILE_SAVE"));
    auto rows = stored();
    // Keys 3 and 41 and the new 42. Choosing another city changes the name column alone: the
    // hidden 13101 of row 3 stays, and the new row has 0 there.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[3][U("フィールド8")], QVariant(U("中央区")));
    EXPECT_EQ(rows[3][U("フィールド1")].toInt(), 13101) << "kept";
    EXPECT_EQ(rows[42][U("フィールド8")], QVariant(U("千代田区")));
    EXPECT_EQ(rows[42][U("フィールド1")].toInt(), 0);
}

TEST_F(FrmPostTest, TheMdiFrameHasNoCloseBox) {
    // The main window has to exist before the form opens; the form is then placed in an MDI frame,
    // which its parent widget gives.
    MainWindow main;
    main.show();
    FrmPost &f = open();
    auto *frame = qobject_cast<QMdiSubWindow *>(f.parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isMaximized());
    // The frame's title bar draws its close box from the system menu hint as well as from the close one.
    EXPECT_FALSE(frame->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowTitleHint);
}

} // namespace frm_post_test
