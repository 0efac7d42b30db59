#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "appraisal/tables/FactorItemEditor.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/HjnEditorFixture.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "factors/ComparisonTable.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/SettingsDb.h"
#include "support/NoiseFile.h"
#include "support/ToldOnceCheck.h"

using doza::U;

namespace doza {
namespace {

class FactorItemEditorTest : public test::HjnEditorFixture {
protected:
    QString youFile(int kind) const { return workFile().gszWorkPath + QStringLiteral("/SI_YOU_%1.MDB").arg(kind); }

    // A comparison table of SI_HJN.MDB: (用途区域, 比準表名, 条件, 項目名, カテゴリー).
    void addTable(const char *youto, const char *name, const char *joken, const char *item, int category = 1,
                  int youtoNo = 1) {
        if (!QFile::exists(hjnFile()))
            CreateDb_SI_HJN(hjnFile());
        Database db = Database::OpenDatabase(hjnFile());
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件, 項目名, カテゴリー) "
                     "VALUES (?, ?, ?, ?, ?, ?)"),
                   {U(youto), double(youtoNo), U(name), U(joken), U(item), double(category)});
    }
    // Saves the record's grid as the set (youto, name) of its kind.
    void saveSet(YouinItemSet &s, const QString &youto, const QString &name, double no = 0) {
        s.youtoKuiki = youto;
        s.shoshikiName = name;
        s.youtoKuikiNo = no;
        ASSERT_EQ(SaveDb_YOU(s), YouinSaveResult::Saved);
    }
    QString stored(int kind, const QString &field, const QString &youto, const QString &name, int row) {
        Database db = Database::OpenDatabase(youFile(kind));
        Recordset rs = db.OpenRecordset(U("SELECT ") + field +
                                            U(" FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? AND 行番号 = ?"),
                                        RecordsetType::Snapshot, {youto, name, row});
        return rs.IsEOF() ? U("<none>") : rs.Value(0).toString();
    }
};

// Opening: the database is made, the editor is empty, and a key left in the record by a batch caller does
// not get the cleared grid saved over its set.
TEST_F(FactorItemEditorTest, OpensEmptyWithoutOverwritingALeftKey) {
    YouinItemSet &s = youinItemSet(4);
    s.SetCell(2, 9, U("保存済み"));
    saveSet(s, U("住宅"), U("標準"));

    FactorItemEditor e(4);
    e.Open();
    EXPECT_TRUE(e.caption.startsWith(U("地域格差　　比準項目 [")));
    EXPECT_TRUE(e.caption.endsWith(U("SI_YOU_4.MDB]")));
    EXPECT_TRUE(s.youtoKuikiInput.isEmpty());
    EXPECT_TRUE(s.youtoKuiki.isEmpty());
    EXPECT_EQ(s.youtoKuikiNoInput, 0);
    EXPECT_EQ(s.Cell(1, 4), U("道路幅員"));
    EXPECT_EQ(s.Cell(9, 58), U("建蔽率"));
    EXPECT_TRUE(s.Cell(2, 9).isEmpty());
    EXPECT_EQ(stored(4, U("比準項目"), U("住宅"), U("標準"), 9), U("保存済み"));
    EXPECT_EQ(s.grid.RowHeaderText(3), U("1"));
    EXPECT_TRUE(s.grid.RowHidden(1));

    // Only SI_YOU_4 loads the adopted table name on opening (the list of sets offers it as its filter).
    gtSettings().AdoptedTableName = U("別表");
    FactorItemEditor(3).Open();
    EXPECT_EQ(gtSettings().AdoptedTableName, U("別表"));
    e.Open();
    EXPECT_EQ(gtSettings().AdoptedTableName, U("2027標準"));
}

// A settings file that cannot be read is told when the editor opens, once although both the settings and the
// adopted table name read it; the editor opens on the defaults.
TEST_F(FactorItemEditorTest, AnUnreadableSettingsFileIsToldOnOpening) {
    folders().gszDataPath = path(U("data"));
    workFile().glFileNo = 1;
    QDir().mkpath(WorkFolderPath());
    ASSERT_TRUE(test::WriteNoiseFile(SettingsDbPath()));
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        FactorItemEditor e(4);
        MsgBoxResponder r;
        r.answer(vbOK, U("SI_SET_1.MDB"));
        e.Open();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.calls().size(), 1u);
        EXPECT_EQ(gtSettings().AdoptedTableName, U("2027標準"));
        EXPECT_TRUE(e.caption.endsWith(U("SI_YOU_4.MDB]")));
    }
}

// Enter on a key that does not exist asks; Yes keeps the grid, which the next save stores under the new key.
// No clears it and stores nothing.
TEST_F(FactorItemEditorTest, MissingSetIsAskedAndSavedUnderTheNewKey) {
    FactorItemEditor e(4);
    e.Open();
    YouinItemSet &s = e.set();
    s.SetCell(2, 9, U("手入力"));
    s.youtoKuikiInput = U("商業");
    s.shoshikiNameInput = U("新表");
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("'新表-商業' のデータは存在しません！"));
    e.LoadInputs();
    EXPECT_EQ(s.Cell(2, 9), U("手入力"));
    e.Save();
    EXPECT_EQ(stored(4, U("比準項目"), U("商業"), U("新表"), 9), U("手入力"));

    s.youtoKuikiInput = U("工業");
    boxes.answer(vbNo, U("のデータは存在しません！"));
    e.LoadInputs(); // saves 商業/新表 first, then clears
    EXPECT_TRUE(s.Cell(2, 9).isEmpty());
    EXPECT_TRUE(boxes.allAnswered());
}

// "前"/"次" walk the sets by 書式名, 用途区域番号; an empty screen takes the first; the ends say so.
TEST_F(FactorItemEditorTest, StepsThroughSetsInNameAndNumberOrder) {
    YouinItemSet &s = youinItemSet(4);
    FactorItemEditor e(4);
    e.Step(1); // no database yet: nothing
    EXPECT_TRUE(s.youtoKuiki.isEmpty());
    saveSet(s, U("商業"), U("B表"), 2);
    saveSet(s, U("住宅"), U("B表"), 1);
    saveSet(s, U("工業"), U("A表"), 3);
    s.youtoKuiki.clear();
    s.shoshikiName.clear();
    e.Open();

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("最初のデータです。"));
    e.Step(-1); // empty screen: the first set
    EXPECT_EQ(s.youtoKuiki, U("工業"));
    e.Step(-1);
    EXPECT_EQ(s.youtoKuiki, U("工業"));
    e.Step(1);
    EXPECT_EQ(s.youtoKuiki, U("住宅"));
    e.Step(1);
    EXPECT_EQ(s.youtoKuiki, U("商業"));
    EXPECT_EQ(s.youtoKuikiNoInput, 2);
    boxes.answer(vbOK, U("最後のデータです。"));
    e.Step(1);
    EXPECT_EQ(s.youtoKuiki, U("商業"));
    // Inputs that name no set: nothing moves.
    s.youtoKuikiInput = U("なし");
    e.Step(1);
    EXPECT_EQ(s.youtoKuiki, U("商業"));
    EXPECT_TRUE(boxes.allAnswered());
}

// "画面クリア" drops unsaved edits and the key; No keeps everything.
TEST_F(FactorItemEditorTest, ClearScreenDropsEditsWithoutSaving) {
    YouinItemSet &s = youinItemSet(4);
    s.SetCell(2, 9, U("元"));
    saveSet(s, U("住宅"), U("標準"), 5);
    FactorItemEditor e(4);
    s.SetCell(2, 9, U("変更"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("画面をクリアしても良いですか？"));
    EXPECT_FALSE(e.ClearScreen());
    EXPECT_EQ(s.Cell(2, 9), U("変更"));
    boxes.answer(vbYes);
    EXPECT_TRUE(e.ClearScreen());
    EXPECT_TRUE(s.youtoKuiki.isEmpty());
    EXPECT_EQ(s.youtoKuikiNo, 0);
    EXPECT_TRUE(s.Cell(2, 9).isEmpty());
    e.Close(); // nothing current: nothing saved
    EXPECT_EQ(stored(4, U("比準項目"), U("住宅"), U("標準"), 9), U("元"));
}

// The lists of columns 1 and 4 to 8 and the locks of the その他 rows.
TEST_F(FactorItemEditorTest, GridLayoutListsAndFixedCells) {
    FactorItemEditor e(4);
    const GridModel &g = e.set().grid;
    const QStringList traffic = g.ComboItems(1, 26);
    ASSERT_EQ(traffic.size(), 7);
    EXPECT_EQ(traffic.first(), U("最寄り駅名"));
    EXPECT_EQ(traffic.last(), U("交通その他名"));
    EXPECT_EQ(g.CellType(1, 9), kCellTypeEdit);
    EXPECT_FALSE(g.Lock(1, 9));
    EXPECT_TRUE(g.Lock(1, 4));
    const QStringList street = g.ComboItems(4, 4);
    ASSERT_GT(street.size(), 1);
    EXPECT_TRUE(street.first().isEmpty());
    EXPECT_FALSE(g.TypeComboBoxEditable(4, 4));
    for (int col = 4; col <= 8; ++col) {
        EXPECT_TRUE(g.Lock(col, 80)) << col;
        EXPECT_TRUE(g.ComboItems(col, 80).isEmpty()) << col;
    }
    EXPECT_TRUE(g.Lock(9, 9));
}

// Column 2 lists the group's tables; column 3 lists by category; a typed item not in the list is refused;
// a listed item with a table selects マトリクス.
TEST_F(FactorItemEditorTest, ItemAndMethodListsFollowTheTables) {
    addTable("住宅", "標準", "街路条件", "道路幅員", 2);
    addTable("住宅", "標準", "街路条件", "角地", 1);
    addTable("住宅", "標準", "交通条件", "駅距離", 1);
    FactorItemEditor e(4);
    YouinItemSet &s = e.set();
    GridModel &g = s.grid;

    e.EnterCell(2, 9); // no use district yet: one empty entry, which the grid keeps as no entries
    EXPECT_TRUE(g.ComboItems(2, 9).join(QString()).isEmpty());
    s.youtoKuikiInput = U("住宅");
    s.shoshikiNameInput = U("標準");
    e.EnterCell(2, 9);
    QStringList items = g.ComboItems(2, 9);
    items.sort();
    EXPECT_EQ(items, (QStringList{U("角地"), U("道路幅員")}));

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("リストと一致しないデータは入力できません！"));
    g.SetText(2, 9, U("勝手な名前"));
    e.CellChanged(2, 9);
    EXPECT_EQ(s.Cell(2, 9), g.ComboItems(2, 9).first());
    g.SetText(2, 9, U("道路幅員"));
    e.CellChanged(2, 9);
    EXPECT_EQ(s.Cell(3, 9), U("マトリクス")); // the table exists under 街路条件

    e.EnterCell(3, 9);
    EXPECT_EQ(g.ComboItems(3, 9), (QStringList{U("マトリクス"), U("リニア"), U("リニア差")}));
    EXPECT_EQ(s.Cell(3, 9), U("マトリクス"));
    g.SetText(2, 10, U("角地"));
    e.EnterCell(3, 10);
    EXPECT_EQ(g.ComboItems(3, 10), QStringList{U("マトリクス")});
    g.SetText(3, 11, U("リニア"));
    e.EnterCell(3, 11); // no item: the method is emptied
    EXPECT_TRUE(s.Cell(3, 11).isEmpty());

    // An item of another group: no table under 街路条件, so no method.
    g.SetTypeComboBoxList(GridBlock(2, 12), U("駅距離"));
    g.SetText(2, 12, U("駅距離"));
    e.CellChanged(2, 12);
    EXPECT_TRUE(s.Cell(3, 12).isEmpty());
    EXPECT_TRUE(boxes.allAnswered());
}

// Both lists over a comparison-table file that opens but cannot be read: told once while it keeps failing,
// whichever list asks, and nothing offered (no part of the list, no numbers).
TEST_F(FactorItemEditorTest, PickListsOfAnUnreadableTableFileAreToldOnce) {
    addTable("住宅", "標準", "街路条件", "a", 1, 2);
    CreateDb_SI_YOU_4(youFile(4));
    Database::OpenDatabase(ComparisonTablePath()).Execute(U("DROP TABLE 主テーブル"));
    FactorItemEditor e(4);
    test::ExpectToldOnce([&] { return e.PickEntries(0).isEmpty(); }, U("主テーブル"));
    MsgBoxResponder boxes; // the other list of the same file: already told
    EXPECT_TRUE(e.PickEntries(3).isEmpty());
}

// The use-district list of the tables, restricted by the table name, keeps the numbers by position.
TEST_F(FactorItemEditorTest, UseDistrictPickListCarriesNumbers) {
    addTable("商業", "標準", "街路条件", "a", 1, 4);
    addTable("住宅", "標準", "街路条件", "a", 1, 2);
    addTable("工業", "別表", "街路条件", "a", 1, 7);
    CreateDb_SI_YOU_4(youFile(4));
    FactorItemEditor e(4);
    YouinItemSet &s = e.set();
    EXPECT_EQ(e.PickEntries(0), (QStringList{U("住宅"), U("商業"), U("工業")}));
    s.shoshikiNameInput = U("標準");
    EXPECT_EQ(e.PickEntries(0), (QStringList{U("住宅"), U("商業")}));
    QStringList names = e.PickEntries(3);
    names.sort();
    EXPECT_EQ(names, (QStringList{U("別表"), U("標準")}));

    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("のデータは存在しません！"));
    e.ChooseEntry(0, 1, U("商業"));
    EXPECT_EQ(s.youtoKuikiNoInput, 4);
    EXPECT_EQ(s.youtoKuiki, U("商業"));
    EXPECT_EQ(s.shoshikiName, U("標準"));
    EXPECT_TRUE(boxes.allAnswered());
}

// Enter in the number input: only a new number, while a list is shown, names the district from the master and
// loads; a number the master does not hold empties the name, so nothing loads after the shown set is saved.
TEST_F(FactorItemEditorTest, NumberEntryLooksTheDistrictUp) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    const QString master = EnsureLotMaster(2);
    LotMaster_AddItem(master, 3, U("住宅"));
    YouinItemSet &s = youinItemSet(4);
    s.SetCell(2, 9, U("住宅の値"));
    saveSet(s, U("住宅"), U("標準"), 3);
    s.Reset();
    FactorItemEditor e(4);
    s.shoshikiNameInput = U("標準");
    s.youtoKuikiNoInput = 3;
    EXPECT_FALSE(e.NumberEntered(3, true));  // unchanged since the focus
    EXPECT_FALSE(e.NumberEntered(0, false)); // no list shown
    EXPECT_TRUE(s.youtoKuikiInput.isEmpty());
    EXPECT_TRUE(e.NumberEntered(0, true));
    EXPECT_EQ(s.youtoKuiki, U("住宅"));
    EXPECT_EQ(s.Cell(2, 9), U("住宅の値"));

    s.SetCell(2, 9, U("変更"));
    s.youtoKuikiNoInput = 8;
    EXPECT_TRUE(e.NumberEntered(3, true));
    EXPECT_TRUE(s.youtoKuikiInput.isEmpty());
    EXPECT_TRUE(s.youtoKuiki.isEmpty());
    EXPECT_EQ(stored(4, U("比準項目"), U("住宅"), U("標準"), 9), U("変更"));
}

// The default fill: free rows emptied, the 22 fixed rows get their items with マトリクス, the mappers'
// rows their links, other rows the links last stored.
TEST_F(FactorItemEditorTest, DefaultFillKeepsStoredLinksOfUnmappedRows) {
    YouinItemSet &s = youinItemSet(4);
    s.SetCell(1, 9, U("自由項目"));
    s.SetCell(2, 9, U("自由比準"));
    s.SetCell(4, 9, U("保存リンク"));
    s.SetCell(5, 5, U("古いリンク"));
    saveSet(s, U("住宅"), U("標準"));
    s.SetCell(4, 9, U("未保存"));
    FactorItemEditor e(4);
    e.Set_ShokiKomoku(-1);
    EXPECT_TRUE(s.Cell(1, 9).isEmpty());
    EXPECT_TRUE(s.Cell(2, 9).isEmpty());
    EXPECT_EQ(s.Cell(4, 9), U("保存リンク"));
    EXPECT_EQ(s.Cell(5, 5), U("舗装の状態"));
    EXPECT_EQ(s.Cell(2, 58), U("指定建蔽率"));
    EXPECT_EQ(s.Cell(2, 42), U("地域の種別(商)")); // style 6 by default
    int matrix = 0;
    for (int row = 1; row <= 83; ++row)
        matrix += s.Cell(3, row) == U("マトリクス");
    EXPECT_EQ(matrix, 22);
}

// H27: nothing without a current set after the first question; with one, saved first, then refilled.
TEST_F(FactorItemEditorTest, ResetH27NeedsACurrentSet) {
    FactorItemEditor e(4);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("現在のシートをH27設定へ戻しても良いですか？"));
    EXPECT_FALSE(e.ResetH27());
    EXPECT_TRUE(boxes.allAnswered());

    YouinItemSet &s = e.set();
    s.SetCell(2, 9, U("消える"));
    saveSet(s, U("住宅"), U("標準"));
    s.SetCell(2, 10, U("保存してから"));
    boxes.answer(vbYes).answer(vbCancel, U("連動項目をH27へ戻します。"));
    EXPECT_FALSE(e.ResetH27());
    EXPECT_EQ(s.Cell(2, 9), U("消える"));
    boxes.answer(vbYes).answer(vbOK).answer(vbOK, U("終了しました！"));
    EXPECT_TRUE(e.ResetH27());
    EXPECT_TRUE(s.Cell(2, 9).isEmpty());
    EXPECT_EQ(stored(4, U("比準項目"), U("住宅"), U("標準"), 10), U("保存してから"));
    EXPECT_TRUE(boxes.allAnswered());
}

// "初期値へ戻す" of SI_YOU_3 resets every set, keeps the backup and ends on the last set.
TEST_F(FactorItemEditorTest, ResetAllOfTheOldSetsKeepsABackup) {
    YouinItemSet &s = youinItemSet(3);
    for (const char *youto : {"住宅2", "住宅3", "住宅1"}) {
        s.Clear(false);
        s.SetCell(2, 9, U("自由") + U(youto));
        s.SetCell(2, 4, U("変えた"));
        saveSet(s, U(youto), U("標準"));
    }
    FactorItemEditor e(3);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("初期値へ戻しても良いですか？"))
        .answer(vbOK, U("終了しました！初期値代入前の状態は[SI_YOU_3_BAK.MDB]に保存されています。"));
    ASSERT_TRUE(e.ResetAll());
    EXPECT_TRUE(boxes.allAnswered());
    for (const char *youto : {"住宅1", "住宅2", "住宅3"}) {
        EXPECT_EQ(stored(3, U("比準項目"), U(youto), U("標準"), 4), U("道路幅員")) << youto;
        EXPECT_EQ(stored(3, U("比準項目"), U(youto), U("標準"), 9), QString()) << youto;
        EXPECT_EQ(stored(3, U("比準項目"), U(youto), U("標準"), 58), U("指定建ぺい率")) << youto;
    }
    EXPECT_TRUE(QFile::exists(workFile().gszWorkPath + U("/SI_YOU_3_BAK.MDB")));
    EXPECT_EQ(s.youtoKuiki, U("住宅3")); // the last in key order
}

// "初期値へ戻す" of SI_YOU_4 resets every set under the built-in defaults; when the backup cannot be written it
// says so and resets nothing, rather than naming a backup that does not hold the sets.
TEST_F(FactorItemEditorTest, ResetAllOfTheSetsNeedsItsBackup) {
    YouinItemSet &s = youinItemSet(4);
    for (const char *youto : {"商業", "住宅"}) {
        s.Clear(false);
        s.SetCell(2, 9, U("自由"));
        s.SetCell(2, 4, U("変えた"));
        saveSet(s, U(youto), U("標準"));
    }
    const QString backup = workFile().gszWorkPath + U("/SI_YOU_4_BAK.MDB");
    ASSERT_TRUE(QDir().mkpath(backup)); // a folder in the backup's place
    FactorItemEditor e(4);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("全てのシートを初期値へ戻しても良いですか？"))
        .answer(vbOK, U("初期値代入前の状態を[SI_YOU_4_BAK.MDB]に保存できませんでした。"));
    EXPECT_FALSE(e.ResetAll());
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored(4, U("比準項目"), U("住宅"), U("標準"), 4), U("変えた"));
    EXPECT_EQ(stored(4, U("比準項目"), U("商業"), U("標準"), 9), U("自由"));

    ASSERT_TRUE(QDir(backup).removeRecursively());
    boxes.answer(vbYes).answer(vbOK, U("終了しました！初期値代入前の状態は[SI_YOU_4_BAK.MDB]に保存されています。"));
    ASSERT_TRUE(e.ResetAll());
    EXPECT_TRUE(boxes.allAnswered());
    for (const char *youto : {"商業", "住宅"}) {
        EXPECT_EQ(stored(4, U("比準項目"), U(youto), U("標準"), 4), U("道路幅員")) << youto;
        EXPECT_EQ(stored(4, U("比準項目"), U(youto), U("標準"), 9), QString()) << youto;
        EXPECT_EQ(stored(4, U("比準方法"), U(youto), U("標準"), 61), U("マトリクス")) << youto;
    }
    EXPECT_TRUE(QFileInfo(backup).isFile());
    EXPECT_EQ(s.youtoKuiki, U("商業")); // the last in key order
}

// The official-name change: SI_YOU_4 needs a comparison table of that name, SI_YOU_3 an item of the same
// key in SI_YOU_1.
TEST_F(FactorItemEditorTest, OfficialNameChangeByKind) {
    FactorItemEditor e4(4);
    YouinItemSet &s4 = e4.set();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("変更する用途区分と比準表名を画面に呼び出してください。"));
    e4.Chg_KoujiKomoku();
    s4.youtoKuikiInput = U("住宅");
    s4.shoshikiNameInput = U("標準");
    s4.SetCell(2, 58, U("指定建蔽率"));
    s4.SetCell(2, 60, U("基準容積率"));
    boxes.answer(vbYes, U("比準表項目名を、地価公示の要因項目名に変更しても良いですか？"));
    e4.Chg_KoujiKomoku(); // no SI_HJN.MDB: nothing
    EXPECT_EQ(s4.Cell(2, 58), U("指定建蔽率"));
    addTable("住宅", "標準", "行政条件", "建蔽率");
    boxes.answer(vbNo);
    e4.Chg_KoujiKomoku();
    EXPECT_EQ(s4.Cell(2, 58), U("指定建蔽率"));
    boxes.answer(vbYes);
    e4.Chg_KoujiKomoku();
    EXPECT_EQ(s4.Cell(2, 58), U("建蔽率"));
    EXPECT_EQ(s4.Cell(2, 60), U("基準容積率"));

    FactorItemEditor e3(3);
    YouinItemSet &s3 = e3.set();
    s3.youtoKuikiInput = U("住宅");
    s3.shoshikiNameInput = U("標準");
    s3.SetCell(2, 4, U("道路幅員"));
    s3.SetCell(2, 5, U("舗装の有無"));
    boxes.answer(vbYes);
    e3.Chg_KoujiKomoku(); // SI_YOU_1.MDB missing: nothing
    EXPECT_EQ(s3.Cell(2, 4), U("道路幅員"));
    YouinItemSet &s1 = youinItemSet(1);
    s1.Clear(false); // 道路幅員 in row 1
    s1.SetCell(2, 2, QString());
    saveSet(s1, U("住宅"), U("標準"));
    boxes.answer(vbYes);
    e3.Chg_KoujiKomoku();
    EXPECT_EQ(s3.Cell(2, 4), U("道路の幅員"));
    EXPECT_EQ(s3.Cell(2, 5), U("舗装の有無"));
    EXPECT_TRUE(boxes.allAnswered());
}

// Columns 6 and 7 are hidden unless the folder's Vovov.ini says 1; shown again they get width 20.
TEST_F(FactorItemEditorTest, LinkColumnsShownStateLivesInTheFolderIni) {
    const QString ini = workFile().gszWorkPath + U("/Vovov.ini");
    FactorItemEditor e(4);
    GridModel &g = e.set().grid;
    e.Load_ColHidden();
    EXPECT_TRUE(g.ColHidden(6));
    EXPECT_TRUE(g.ColHidden(7));
    WriteIni(U("SI_YOU_4"), U("ColHiddenZ01"), ini, U("1"));
    e.Load_ColHidden();
    EXPECT_TRUE(g.ColHidden(6));
    EXPECT_FALSE(g.ColHidden(7));
    e.Tgl_ColHidden(6);
    EXPECT_FALSE(g.ColHidden(6));
    EXPECT_EQ(g.ColWidth(6), 20);
    e.Tgl_ColHidden(7);
    e.Save_ColHidden();
    EXPECT_EQ(ReadIni(U("SI_YOU_4"), U("ColHiddenS02"), ini), U("1"));
    EXPECT_EQ(ReadIni(U("SI_YOU_4"), U("ColHiddenZ01"), ini), U("0"));
}

// SI_YOU_1: column 5 follows the traffic items of column 3; the environment list names the commercial item
// of the report style.
TEST_F(FactorItemEditorTest, StyleKindEditorDerivesOfficialNames) {
    YouinItemSet &s = youinItemSet(1);
    s.SetCell(3, 9, U("最寄り駅への距離"));
    s.SetCell(3, 10, U("最寄りバス停への距離"));
    saveSet(s, U("住宅"), U("標準"));
    FactorItemEditor e(1);
    e.Open();
    s.youtoKuikiInput = U("住宅");
    s.shoshikiNameInput = U("標準");
    e.LoadInputs();
    EXPECT_EQ(s.Cell(5, 9), U("最寄り駅への接近性"));
    EXPECT_EQ(s.Cell(5, 10), U("最寄りバス停への接近性"));
    EXPECT_EQ(s.Cell(5, 1), U("道路の幅員"));
    // A table name chosen from its list loads the set and derives column 5 again.
    s.SetCell(5, 9, QString());
    e.ChooseEntry(3, 0, U("標準"));
    EXPECT_EQ(s.Cell(5, 9), U("最寄り駅への接近性"));
    // So does a district number looked up in the use-district master.
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    LotMaster_AddItem(EnsureLotMaster(2), 3, U("住宅"));
    s.SetCell(5, 9, QString());
    s.youtoKuikiNoInput = 3;
    EXPECT_TRUE(e.NumberEntered(0, true));
    EXPECT_EQ(s.youtoKuiki, U("住宅"));
    EXPECT_EQ(s.Cell(5, 9), U("最寄り駅への接近性"));

    for (const auto &[style, name] : {std::pair{6, "地域の種別(商)"}, std::pair{0, "営業の種別(商)"}}) {
        gtSettings().SummaryStyleNo = style;
        e.EnterCell(3, 20);
        EXPECT_TRUE(s.grid.ComboItems(3, 20).contains(U(name))) << style;
    }
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
    ASSERT_TRUE(e.ClearScreen());
    EXPECT_TRUE(s.Cell(5, 9).isEmpty());
    EXPECT_EQ(s.Cell(5, 1), U("道路の幅員"));
}

// SI_YOU_1: the style-kind list and "(なし)", the fixed standard-lot cells, an unlisted item taken as it is with
// its method from the row's group, and "画面クリア" emptying the style kind.
TEST_F(FactorItemEditorTest, StyleKindEditorKeysItemsAndClear) {
    addTable("住宅", "標準", "交通条件", "駅距離", 1);
    FactorItemEditor e(1);
    YouinItemSet &s = e.set();
    GridModel &g = s.grid;
    EXPECT_TRUE(e.PickEntries(1).isEmpty()); // no SI_YOU_1.MDB yet
    e.Open();
    EXPECT_EQ(e.PickEntries(1), (QStringList{U("(なし)"), U("住宅地"), U("商業地"), U("工業地")}));
    e.ChooseEntry(1, 2, U("商業地"));
    EXPECT_EQ(s.styleNameInput, U("商業地"));
    e.ChooseEntry(1, 0, U("(なし)"));
    EXPECT_TRUE(s.styleNameInput.isEmpty());

    e.EnterCell(3, 1); // a fixed standard-lot cell keeps its name and stays fixed
    EXPECT_EQ(s.Cell(3, 1), U("道路幅員"));
    EXPECT_TRUE(g.Lock(3, 1));
    EXPECT_TRUE(g.Lock(1, 9));
    EXPECT_TRUE(g.Lock(2, 7)); // separator row

    s.youtoKuikiInput = U("住宅");
    s.shoshikiNameInput = U("標準");
    MsgBoxResponder boxes;
    g.SetText(2, 9, U("駅距離"));
    e.CellChanged(2, 9); // not compared with its list
    EXPECT_EQ(s.Cell(2, 9), U("駅距離"));
    EXPECT_EQ(s.Cell(4, 9), U("マトリクス"));
    g.SetText(2, 2, U("駅距離"));
    e.CellChanged(2, 2); // a street row: no table under 街路条件
    EXPECT_TRUE(s.Cell(4, 2).isEmpty());
    boxes.answer(vbOK, U("リストと一致しないデータは入力できません！"));
    g.SetText(4, 9, U("リニア"));
    e.CellChanged(4, 9);
    EXPECT_EQ(s.Cell(4, 9), U("マトリクス"));

    // The official-name change takes its names from column 5.
    addTable("住宅", "標準", "街路条件", "道路の幅員", 1);
    boxes.answer(vbYes, U("比準表項目名を、地価公示の要因項目名に変更しても良いですか？"));
    e.Chg_KoujiKomoku();
    EXPECT_EQ(s.Cell(2, 1), U("道路の幅員"));
    EXPECT_EQ(s.Cell(2, 2), U("駅距離")); // no table named 道路の舗装状態

    s.styleNameInput = U("住宅地");
    boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
    ASSERT_TRUE(e.ClearScreen());
    EXPECT_TRUE(s.styleNameInput.isEmpty());
    EXPECT_TRUE(boxes.allAnswered());
}

// SI_YOU_3: four columns, row 58 in its old spelling, official names in column 4, no link columns.
TEST_F(FactorItemEditorTest, OldSetEditorLayout) {
    FactorItemEditor e(3);
    e.Open();
    const YouinItemSet &s = e.set();
    const GridModel &g = s.grid;
    EXPECT_EQ(g.MaxCols(), 4);
    EXPECT_EQ(g.GetText(1, 0), U("条　件"));
    EXPECT_EQ(g.GetText(4, 0), U("地価公示の要因項目名"));
    EXPECT_EQ(s.Cell(1, 58), U("指定建ぺい率"));
    EXPECT_EQ(s.Cell(4, 40), U("危険・険悪施設への接近性"));
    EXPECT_EQ(s.Cell(4, 57), U("用途地域等"));
    EXPECT_TRUE(s.Cell(4, 58).isEmpty());
    EXPECT_TRUE(g.Lock(4, 9));
    EXPECT_EQ(g.ComboItems(1, 30).size(), 7);
    EXPECT_EQ(g.RowHeaderText(3), U("1"));
    EXPECT_EQ(s.Cell(1, 19), U("【交通接近条件】"));
    EXPECT_EQ(e.MethodCol(), 3);
}

// SI_YOU_2: column 3 is a fixed list in rows 6 to 10 and locked above; the method list differs between a
// changed item (no リニア差) and an entered method cell.
TEST_F(FactorItemEditorTest, LotEditorListsAndMethods) {
    addTable("住宅", "標準", "画地条件", "規模", 2);
    FactorItemEditor e(2);
    YouinItemSet &s = e.set();
    GridModel &g = s.grid;
    EXPECT_TRUE(g.Lock(3, 3));
    e.EnterCell(3, 7);
    EXPECT_EQ(g.ComboItems(3, 7), (QStringList{QString(), U("高低差"), U("画地その他"), U("方位"), U("道路幅員")}));
    EXPECT_FALSE(g.TypeComboBoxEditable(3, 7));

    s.youtoKuikiInput = U("住宅");
    s.shoshikiNameInput = U("標準");
    g.SetText(2, 6, U("規模"));
    e.CellChanged(2, 6); // not compared with its list
    EXPECT_EQ(g.ComboItems(4, 6), (QStringList{U("マトリクス"), U("リニア")}));
    EXPECT_EQ(s.Cell(4, 6), U("マトリクス"));
    e.EnterCell(4, 6);
    EXPECT_EQ(g.ComboItems(4, 6), (QStringList{U("マトリクス"), U("リニア"), U("リニア差")}));
}

} // namespace
} // namespace doza
