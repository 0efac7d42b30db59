/*
 * Builds small sets of lot files, loads them into the picker grid and checks which lots are
 * listed, what their columns show and how they are sorted. The order file decides the rows; the
 * register, the price summary and the income method file add facts to them. Loading comes first in
 * each test, as the sorts only rearrange the rows already in the grid and show or hide the parent
 * column. The remaining tests cover lots without records and files that do not exist.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "lots/LotPicker.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/IncomeApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

namespace doza {
namespace {

class LotPickerTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        SetupPickerGrid(grid);
    }
    void makeLots() {
        // Binds the register's two extra arguments, so that the call fits the creator signature
        // that `put` takes.
        const Create reg = [](long fileNo, const QString &path, Database &db) {
            CreateDb_H(fileNo, path, db, RegisterDbFileName(7), true);
        };
        // A parent with two children, a second parent, and a parent that already uses the direct method.
        addParent(lot("P"), 1);
        addChild(lot("P", 1), lot("P"), 1);
        addChild(lot("P", 2), lot("P"), 2);
        addParent(lot("Q"), 2);
        addParent(lot("D"), 3);
        // The values are chosen so that the sorts give different orders: P has the highest price
        // but use number 2, and the 整理番号 run against the tree, with the children at 1 and 2 and
        // their parent at 3.
        const struct {
            LotKey key;
            double seiri, useNo, price;
            const char *use;
        } lots[] = {{lot("P"), 3, 2, 100000, "商業"},
                    {lot("P", 1), 1, 1, 90000, "住宅"},
                    {lot("P", 2), 2, 1, 80000, "住宅"},
                    {lot("Q"), 4, 1, 95000, "住宅"},
                    {lot("D"), 5, 1, 1, "住宅"}};
        for (const auto &l : lots) {
            put(RegisterDbFileName(7), reg, l.key,
                {{"整理番号", l.seiri},
                 {"用途区分№", l.useNo},
                 {"用途区分", l.use},
                 {"地積", 150.5},
                 {"対象規模", 160}});
            put("SI_00.MDB", CreateDb_SI_00, l.key, {{"標準価格", l.price}, {"収益価格", l.price / 2}});
        }
        // Method 1 takes D off the list, while method 2 keeps Q and shows as 間接法. The P lots have
        // no such record and stay listed with an empty cell.
        put("SI_06.MDB", CreateDb_SI_06, lot("D"), {{"算定方法", 1}});
        put("SI_06.MDB", CreateDb_SI_06, lot("Q"), {{"算定方法", 2}});
    }
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(col, r);
        return out;
    }
    // Number and first branch number joined, so the child P with number 1 reads "P1".
    QStringList lots() const {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(kPickLotNo, r) + grid.GetText(kPickLotNo1, r);
        return out;
    }
    GridModel grid;
};

TEST_F(LotPickerTest, ListsTheTreeLotsWithoutDirectMethodLots) {
    makeLots();
    ASSERT_TRUE(LoadPickerList(grid));
    ASSERT_EQ(grid.MaxRows(), 4);
    SimplePickerSort(grid, "親子順", "昇順");
    EXPECT_EQ(lots(), (QStringList{"P", "P1", "P2", "Q"}));
    EXPECT_EQ(column(kPickParent), (QStringList{"主", "", "", "主"}));
    // Three digits for the parent's position, followed by three for the child's. As plain text
    // this puts a parent directly before its children: 001, 001001, 001002, 002.
    EXPECT_EQ(column(kPickOrder), (QStringList{"001", "001001", "001002", "002"}));
    EXPECT_EQ(column(kPickIncomeWay), (QStringList{"", "", "", "間接法"}));
    // The name followed by both branch numbers in six digits each: P, 000001, 000000.
    EXPECT_EQ(grid.GetText(kPickLotKey, 2), "P000001000000");
    EXPECT_EQ(grid.GetText(kPickArea, 1).toDouble(), 150.5);
    EXPECT_EQ(grid.GetText(kPickIncome, 1).toDouble(), 50000);
    EXPECT_FALSE(grid.ColHidden(kPickParent));
    gtSettings().ValuationAreaChoice = 1; // the total uses 対象規模
    ASSERT_TRUE(LoadPickerList(grid));
    // No sort has run since this load, but every lot has the same 対象規模, so it does not matter
    // which one is in row 1.
    EXPECT_EQ(grid.GetText(kPickArea, 1).toDouble(), 160);
}

TEST_F(LotPickerTest, SimpleSortsApplyTheOrderToTheirKeys) {
    makeLots();
    ASSERT_TRUE(LoadPickerList(grid));
    SimplePickerSort(grid, "宅地番号順", "降順");
    EXPECT_EQ(lots(), (QStringList{"Q", "P", "P2", "P1"})); // 整理番号 4, 3, 2, 1
    EXPECT_TRUE(grid.ColHidden(kPickParent));
    SimplePickerSort(grid, "用途別標準価格", "降順");
    // 降順 turns only the price around, not the use number: 95000, 90000 and 80000 of use 1 come
    // before the 100000 of use 2.
    EXPECT_EQ(lots(), (QStringList{"Q", "P1", "P2", "P"})); // use 1 by price descending, then use 2
    SimplePickerSort(grid, "親子順", "降順");
    // The order texts simply run backwards, 002, 001002, 001001, 001, which puts the children
    // above their parent.
    EXPECT_EQ(lots(), (QStringList{"Q", "P2", "P1", "P"}));
}

TEST_F(LotPickerTest, AdvancedKeysSkipUnknownHeadingsAndKeepTheirPrecedence) {
    makeLots();
    ASSERT_TRUE(LoadPickerList(grid));
    // Headings are compared without their blanks ("収益価格 ④" is 収益価格④); keys as written.
    WritePickerSortKeys({{"用途番号", true}, {"無い列", false}, {"収益価格④", false}});
    // The unknown heading survives writing and reading; it is passed over only when the sort is
    // applied.
    const std::vector<SortKeyName> keys = ReadPickerSortKeys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2].name, "収益価格④");
    AdvancedPickerSort(grid, keys);
    // The use number goes first, ascending; then the income price, descending: 47500, 45000,
    // 40000. By income alone P would lead with 50000.
    EXPECT_EQ(lots(), (QStringList{"Q", "P1", "P2", "P"}));
    EXPECT_TRUE(grid.ColHidden(kPickParent));
    AdvancedPickerSort(grid, {{"親子", false}});
    EXPECT_EQ(lots(), (QStringList{"Q", "P2", "P1", "P"}));
    // The parent column shows only while 親子 is among the keys; the sort before this one had hidden
    // it.
    EXPECT_FALSE(grid.ColHidden(kPickParent));
    EXPECT_EQ(PickerSortCandidates(), (QStringList{"親子", "標準宅地番号", "整理番号", "用途番号", "用途区分",
                                                   "所在及び地番", "標準価格", "収益区分", "収益価格④", "地積(㎡)"}));
}

TEST_F(LotPickerTest, LotsWithoutRecordsKeepTheirRowWithTheOrderFactsOnly) {
    const Create reg = [](long fileNo, const QString &path, Database &db) {
        CreateDb_H(fileNo, path, db, RegisterDbFileName(7), true);
    };
    addParent(lot("P"), 2);
    addChild(lot("P", 1), lot("P"), 1);
    addChild(lot("P", 2), lot("P"), 2);
    addChild(lot("X"), lot("Z"), 1); // its parent left the order
    put(RegisterDbFileName(7), reg, lot("P"), {{"整理番号", 0}, {"所在地番", "東町1番"}});
    put(RegisterDbFileName(7), reg, lot("R"), {{"整理番号", 9}}); // not in the order
    put("SI_00.MDB", CreateDb_SI_00, lot("P"), {{"標準価格", 0}, {"収益価格", 0}});
    MsgBoxResponder answers;
    ASSERT_TRUE(LoadPickerList(grid));
    SimplePickerSort(grid, "親子順", "昇順");
    // X keeps its row although its parent has none, and its empty order text sorts before 002. R
    // is in the register but not in the order, so it gets no row.
    EXPECT_EQ(lots(), (QStringList{"X", "P", "P1", "P2"}));
    EXPECT_EQ(column(kPickOrder), (QStringList{"", "002", "002001", "002002"}));
    EXPECT_EQ(column(kPickLotNo1), (QStringList{"", "", "1", "2"}));
    EXPECT_EQ(column(kPickLotKey), (QStringList{"X000000000000", "P000000000000", "P000001000000", "P000002000000"}));
    EXPECT_EQ(column(kPickLocation), (QStringList{"", "東町1番", "", ""}));
    // A stored 0 shows as "0", whereas a lot without a record has an empty cell. The price column
    // below makes the same distinction.
    EXPECT_EQ(column(kPickSeiri), (QStringList{"", "0", "", ""}));
    EXPECT_EQ(column(kPickPrice), (QStringList{"", "0", "", ""}));
    EXPECT_TRUE(FileExists(LotFilePath("SI_06.MDB")));
    EXPECT_TRUE(FileExists(LotFilePath("SI_S01.MDB")));

    Database db = Database::OpenDatabase(LotFilePath("SI_04.MDB"));
    // The file stays and only its rows go: an empty order loads successfully, unlike a missing
    // order file, which makes the load fail.
    db.Execute("DELETE FROM 主テーブル");
    db.Close();
    ASSERT_TRUE(LoadPickerList(grid)); // an empty order: no rows, no message
    EXPECT_EQ(grid.MaxRows(), 0);
}

TEST_F(LotPickerTest, AMissingFileIsNamedAndLeavesTheListEmpty) {
    MsgBoxResponder answers;
    // The order file is looked for first and the register second, so each load names just the
    // first one missing.
    answers.answer(vbOK, "親子設定のファィルが存在しません！");
    EXPECT_FALSE(LoadPickerList(grid));
    addParent(lot("P"), 1);
    answers.answer(vbOK, "標準宅地調書のファィルが存在しません！");
    EXPECT_FALSE(LoadPickerList(grid));
    EXPECT_EQ(grid.MaxRows(), 0);
}

TEST_F(LotPickerTest, AMissingSummaryIsNamedAndTheZeroOptionShowsTheSecondNumber) {
    const Create reg = [](long fileNo, const QString &path, Database &db) {
        CreateDb_H(fileNo, path, db, RegisterDbFileName(7), true);
    };
    addParent(lot("P", 1), 1);
    put(RegisterDbFileName(7), reg, lot("P", 1), {{"整理番号", 1}});
    {
        // The register now exists, so the check gets as far as the price summary. The inner block
        // ends this responder before the load that is expected to succeed.
        MsgBoxResponder answers;
        answers.answer(vbOK, "価格のファィルが存在しません！");
        EXPECT_FALSE(LoadPickerList(grid));
        EXPECT_TRUE(answers.allAnswered());
    }
    put("SI_00.MDB", CreateDb_SI_00, lot("P", 1), {{"標準価格", 5}});
    gtSettings().LotNumberZeroFill = 1;
    ASSERT_TRUE(LoadPickerList(grid));
    EXPECT_EQ(column(kPickLotNo1), (QStringList{"1"}));
    // With the option set, a second number of 0 is written out instead of being left empty.
    EXPECT_EQ(column(kPickLotNo2), (QStringList{"0"}));
}

} // namespace
} // namespace doza
