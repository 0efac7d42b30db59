/*
 * Checks HjnEditor against an SI_HJN.MDB file on disk. Tests first write tables with store, then
 * open an editor on the same file and look at its inputs, grid and return values. The two sides
 * share pickList().hjnKey: with the key empty Open gives a free editor, with it filled in Open
 * loads that table and locks. Message boxes are answered by a MsgBoxResponder in the order in
 * which the answers were queued.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "appraisal/tables/ComparisonTableCalc.h"
#include "appraisal/tables/ComparisonTableEditor.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/HjnEditorFixture.h"
#include "common/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class ComparisonTableEditorTest : public test::HjnEditorFixture {
protected:
    // Saves a table with the headings under the key (use district, name, condition, item).
    void store(const char *district, const char *name, const char *condition, const char *item, double districtNo,
               double conditionNo, const QStringList &titles, int category = 1) {
        // Grid column 1 holds the title and column 2 the difference, here simply the row number,
        // so three titles give differences 1, 2 and 3.
        HijunTable t;
        t.SelectOption(HijunTable::Option2, category);
        for (int r = 1; r <= titles.size(); ++r) {
            t.SS1().SetText(1, r, titles[r - 1]);
            t.SS1().SetText(2, r, QString::number(r));
        }
        Set_Midasi(t);
        Calc_HJN2(t);
        pickList().hjnKey = {U(district), U(name), U(condition), U(item), districtNo, conditionNo};
        SaveDb_HJN(t);
        // The key is shared with the editor, so it has to be empty again or the next Open would
        // start locked on this table.
        pickList().hjnKey = {};
    }
    QString file() const { return hjnFile(); }
};

TEST_F(ComparisonTableEditorTest, FreeOpeningMakesTheFileAndShowsAnEmptyTable) {
    HjnEditor e;
    e.Open();
    EXPECT_FALSE(e.locked);
    EXPECT_TRUE(QFileInfo::exists(file()));
    EXPECT_TRUE(e.caption.startsWith(U("比準表作成 [")));
    EXPECT_TRUE(e.caption.endsWith(U("SI_HJN.MDB]")));
    EXPECT_EQ(e.table.Option(HijunTable::Option2), 1);
    EXPECT_EQ(e.table.Option(HijunTable::Option3), 1);
    EXPECT_EQ(e.table.Option(HijunTable::Option4), 1);
    EXPECT_EQ(e.table.SS1().DataRowCnt(), 0);
    // 0 leaves the editor's auto-save on; the print dialog sets 1 to turn it off.
    EXPECT_EQ(hjnStore().giHjnNoAutoSave, 0);
}

TEST_F(ComparisonTableEditorTest, LockedOpeningLoadsAndClosingSavesBack) {
    store("住宅", "2027標準", "画地条件", "形状", 2, 5, {U("優る"), U("普通"), U("劣る")}, 2);
    pickList().hjnKey = {U("住宅"), U("2027標準"), U("画地条件"), U("形状"), 2, 5};
    HjnEditor e;
    MsgBoxResponder boxes; // no question: the table exists
    e.Open();
    EXPECT_TRUE(e.locked);
    EXPECT_EQ(e.table.SS1().GetText(1, 3), U("劣る"));
    // Row 0 is the heading row. Matrix columns begin at 3, so title 3 heads column 2 + 3 = 5.
    EXPECT_EQ(e.table.SS1().GetText(5, 0), U("劣る"));
    EXPECT_EQ(e.table.SS1().TypeHAlign(1, 1), 1); // 数値(未満) styles the title column
    // An edit in the first matrix column, made only in the grid; Close has to carry it to the
    // file.
    e.table.SS1().SetText(3, 2, U("7"));
    e.Close();
    // Close empties the item name in the shared key but leaves the numbers, so a key is not blank
    // in every field afterwards.
    EXPECT_EQ(pickList().hjnKey.gszHjnKomokuName, QString());
    EXPECT_EQ(pickList().hjnKey.gdHjnYoutoNo, 5);
    // The value is read straight from the file, past the editor. Row and column numbers are stored
    // as the grid counts them, so cell (3, 2) is 列番号 3, 行番号 2.
    Database db = Database::OpenDatabase(file());
    Recordset rs =
        db.OpenRecordset(U("SELECT 格差率 FROM 格差テーブル WHERE 行番号 = 2 AND 列番号 = 3"), RecordsetType::Snapshot);
    EXPECT_EQ(rs.Value(0).toDouble(), 7);
}

TEST_F(ComparisonTableEditorTest, LocatesTheCellOfTwoGrades) {
    // The same name as both stored tables; the test itself types only district, condition and
    // item.
    gtSettings().AdoptedTableName = U("2027標準");
    store("住宅", "2027標準", "画地条件", "形状", 2, 5, {U("優る"), U("普通"), U("劣る")}, 1);
    store("住宅", "2027標準", "画地条件", "間口", 2, 5, {U("4"), U("6"), U("8")}, 2);
    HjnEditor e;
    e.Open();
    e.table.ImText1[0] = U("住宅");
    e.table.ImText1[1] = U("画地条件");
    e.table.ImText1[2] = U("形状");
    // The result is (column, row). The first grade 普通 is title 2 and gives row 2, the second 優る is
    // title 1 and gives column 2 + 1 = 3. A grade without a matching title gives (0, 0).
    EXPECT_EQ(e.LocateHjnCell({U("普通"), U("優る"), {}, {}}), std::make_pair(3, 2));
    EXPECT_EQ(e.LocateHjnCell({U("普通"), U("無"), {}, {}}), std::make_pair(0, 0));
    e.table.ImText1[2] = U("間口");
    // A numeric table ignores the grade texts and uses the two numbers, each title being an
    // exclusive upper limit. 4.5 is below 6, so row 2; 6 is not below 6 and falls to title 8, so
    // column 2 + 3 = 5.
    EXPECT_EQ(e.LocateHjnCell({U("x"), U("y"), U("4.5"), U("6")}), std::make_pair(5, 2));
    e.table.ImText1[2] = U("奥行"); // no such table
    EXPECT_EQ(e.LocateHjnCell({U("普通"), U("優る"), {}, {}}), std::make_pair(0, 0));
}

TEST_F(ComparisonTableEditorTest, BrowsesInKeyOrder) {
    // Saved in the reverse of the expected browsing order, so stepping in order of insertion would
    // fail.
    store("住宅", "B表", "画地条件", "形状", 2, 5, {U("a")});
    store("住宅", "A表", "画地条件", "間口", 2, 5, {U("b")});
    store("住宅", "A表", "街路条件", "道路幅員", 2, 1, {U("c")});
    HjnEditor e;
    e.Open();
    MsgBoxResponder boxes;
    e.Step(1); // empty inputs: the first table
    EXPECT_EQ(e.table.ImText1[2], U("道路幅員"));
    e.Step(1);
    EXPECT_EQ(e.table.ImText1[2], U("間口"));
    EXPECT_EQ(e.table.SS1().GetText(1, 1), U("b"));
    e.Step(1);
    EXPECT_EQ(e.table.ImText1[3], U("B表"));
    // The step past the last table shows the first box and stays on B表. Of the three steps back,
    // two move to 間口 and 道路幅員 and the third shows the second box.
    boxes.answer(vbOK, U("最後のデータです。")).answer(vbOK, U("最初のデータです。"));
    e.Step(1);
    EXPECT_EQ(e.table.ImText1[3], U("B表"));
    e.Step(-1);
    e.Step(-1);
    e.Step(-1);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(ComparisonTableEditorTest, PickListsAndClears) {
    store("住宅", "2027標準", "画地条件", "特別", 2, 5, {U("a")});
    store("住宅", "2027標準", "画地条件", "形状", 2, 5, {U("a")});
    store("商業", "別表", "画地条件", "別項目", 2, 5, {U("a")});
    HjnEditor e;
    e.Open();
    e.table.ImText1[0] = U("住宅");
    e.table.ImText1[1] = U("画地条件");
    const QStringList items = e.KomokuList();
    EXPECT_EQ(items.first(), U("規模"));
    EXPECT_EQ(items.last(), U("特別")); // 形状 is built in, 別項目 belongs to another district
    // Seven built-in items and the stored 特別; the stored 形状 is not listed twice.
    EXPECT_EQ(items.size(), 8);
    // An empty condition lists the items of all conditions, while the district 住宅 still keeps 別項目
    // out.
    e.table.ImText1[1] = QString();
    EXPECT_EQ(e.KomokuList().size(), 5 + 6 + 9 + 7 + 7 + 1); // and 特別
    // Unlike the items, table names are not limited to the district, and a name stored under
    // several items appears once.
    EXPECT_EQ(e.HijunNameList(), (QStringList{U("2027標準"), U("別表")}));
    // List index 4 carries condition number 5: the numbers start at 1, and one past the last, 7,
    // gives an empty name.
    EXPECT_EQ(HjnEditor::ConditionList()[4], U(" 5|画地条件"));
    EXPECT_EQ(HjnEditor::ConditionName(6), U("その他条件"));
    EXPECT_EQ(HjnEditor::ConditionName(7), QString());

    e.table.SS1().SetText(1, 1, U("x"));
    e.table.SelectOption(HijunTable::Option3, 2);
    MsgBoxResponder boxes;
    // The first answer refuses ClearTable, the second accepts it, and the third accepts
    // ClearScreen, which asks a different question.
    boxes.answer(vbNo, U("表をクリアしても良いですか？"))
        .answer(vbYes)
        .answer(vbYes, U("画面をクリアしても良いですか？"));
    EXPECT_FALSE(e.ClearTable());
    EXPECT_TRUE(e.ClearTable());
    EXPECT_EQ(e.table.SS1().DataRowCnt(), 0);
    // ClearTable empties the grid only; the options and key inputs go back to their defaults with
    // ClearScreen.
    EXPECT_EQ(e.table.Option(HijunTable::Option3), 2);
    EXPECT_TRUE(e.ClearScreen());
    EXPECT_EQ(e.table.ImText1[0], QString());
    EXPECT_EQ(e.table.Option(HijunTable::Option3), 1);
}

} // namespace
} // namespace doza
