/*
 * Drives the price comparison screen through in-memory grids and checks the results against the
 * files on disk. Register, price, free item and setting rows are put into files, a switch loads
 * them into the grids, a test edits the cells, and a save writes them back, where single fields
 * and row counts are read. A switch has to come before a save, because a save with nothing loaded
 * returns false. The last test does the same round trip for the related points grid, which has its
 * own file and its own load and save calls.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "lots/MemoPrices.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"

namespace doza {
namespace memo_prices_test {

using namespace memo_list;

class MemoPricesTest : public test::LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        // These sizes decide how many setting rows a save writes: 2 x 3 cells here plus 1 x 2
        // below, 8 in all.
        items.SetMaxRows(2);
        items.SetMaxCols(3);
        sorts.SetMaxRows(1);
        sorts.SetMaxCols(2);
        // The screen points at the fixture's own grids, so text a test sets in them is what a save
        // reads.
        screen.list = &list;
        screen.itemSettings = &items;
        screen.sortSettings = &sorts;
        screen.ResetBackColor = [this] { ++colourResets; };
        // Number and name together form the key: both return in memoKey and in the key of each
        // setting row, and the name also appears in the prompts.
        screen.headerShikuNo = 7;
        screen.headerShiku = "東町";
    }
    // Register lots B (整理番号 1), A-1-0 (整理番号 2) and C-3-4 (整理番号 0, listed first).
    void makeRegister() {
        // A goes in before B although its number is higher, so finding B above A in the grid shows
        // that rows are ordered by 整理番号 and not by insertion.
        putLot(registerFile(), lot("A", 1),
               {{"整理番号", 2},
                {"分科会", "第1"},
                {"担当鑑定士", "青木"},
                {"所在地番", "東町1-1"},
                {"用途区分", "住宅"},
                {"予備文字", "予備"}});
        putLot(registerFile(), lot("B"), {{"整理番号", 1}});
        putLot(registerFile(), lot("C", 3, 4));
    }
    // Takes the row first, while GetText takes the column first.
    QStringList cells(int row, std::initializer_list<int> cols) const {
        QStringList out;
        for (int c : cols)
            out << list.GetText(c, row);
        return out;
    }
    GridModel list, items, sorts;
    MemoPriceScreen screen;
    int colourResets = 0;
};

TEST_F(MemoPricesTest, SwitchListsTheRegisterWithMemoPricesFreeItemsAndSettings) {
    makeRegister();
    putLot(memoFile(), lot("A", 1),
           {{"今回標準価格A", 100000},
            {"前回標準価格B", 0},
            {"今回鑑定価格C", 99000},
            {"前回鑑定価格D", 98000},
            {"率1", 1.5},
            {"率2", -2},
            {"代表不動産鑑定士意見", "妥当"}});
    // The first and tenth items check both ends of the free item columns, FreeItem1 to FreeItem1 +
    // 9.
    putLot(memoFile(MemoPriceDb::K), lot("B"), {{"第1項目", "一"}, {"第10項目", "十"}});
    // An SS番号 of 0 addresses the item settings grid and 1 the sort settings grid; rows and columns
    // count from 1.
    const auto cell = [](double ss, double row, double col, double number, const char *text) {
        return test::Fields{{"市区町村№", 7}, {"市区町村", "東町"}, {"SS番号", ss},  {"行番号", row},
                            {"列番号", col},  {"値数値", number},   {"値文字", text}};
    };
    put(memoFile(MemoPriceDb::K), cell(0, 1, 2, 3, "ignored"), "サブテーブル１");
    put(memoFile(MemoPriceDb::K), cell(0, 2, 1, 9, "項目"), "サブテーブル１");
    put(memoFile(MemoPriceDb::K), cell(1, 1, 2, 0, "昇順"), "サブテーブル１");
    // Leftovers from an earlier list: the load has to bring 5 rows down to the 3 registered lots
    // and blank the item cell that has no stored row.
    list.SetMaxRows(5);
    list.SetText(6, 5, "stale");
    items.SetText(3, 2, "stale");
    // With this set, a second lot number of 0 shows as "0", while a first number of 0 stays blank,
    // as the row for B expects.
    gtSettings().LotNumberZeroFill = 1;

    MsgBoxResponder none;
    SwitchPriceComparisonLot(screen);
    EXPECT_EQ(screen.memoKey, (LotKey{7, "東町", "", 0, 0}));
    EXPECT_EQ(colourResets, 1);
    ASSERT_EQ(list.MaxRows(), 3);
    const std::initializer_list<int> keyCols{memo_list::SortNo, memo_list::LotNo, memo_list::LotNo1, memo_list::LotNo2};
    EXPECT_EQ(cells(1, keyCols), QStringList({"", "C", "3", "4"}));
    EXPECT_EQ(cells(2, keyCols), QStringList({"1", "B", "", "0"}));
    EXPECT_EQ(cells(3, keyCols), QStringList({"2", "A", "1", "0"}));
    // A stored price of 0 shows as a blank cell, hence the empty second value, while a negative
    // rate keeps its sign.
    EXPECT_EQ(
        cells(3, {ThisStandard, LastStandard, ThisAppraised, LastAppraised, Rate1, Rate2, Opinion, Bunkakai, Appraiser,
                  Location, UseKind, Reserve}),
        QStringList({"100000", "", "99000", "98000", "1.5", "-2", "妥当", "第1", "青木", "東町1-1", "住宅", "予備"}));
    EXPECT_EQ(cells(2, {FreeItem1, FreeItem1 + 9, ThisStandard}), QStringList({"一", "十", ""}));
    // Row 1 of the item settings is numbers, every other cell text; cells without a row are emptied.
    EXPECT_EQ(items.GetText(2, 1), "3");
    EXPECT_EQ(items.GetText(1, 2), "項目");
    EXPECT_EQ(items.GetText(3, 2), "");
    EXPECT_EQ(sorts.GetText(2, 1), "昇順");
}

// Only the free item file is created by a switch; the price file stays absent, and its columns are
// simply blank.
TEST_F(MemoPricesTest, SwitchMakesAMissingFreeItemFileAndLeavesMemoColumnsEmpty) {
    makeRegister();
    MsgBoxResponder none;
    SwitchPriceComparisonLot(screen);
    EXPECT_EQ(list.MaxRows(), 3);
    EXPECT_TRUE(QFileInfo::exists(memoFile(MemoPriceDb::K)));
    EXPECT_FALSE(QFileInfo::exists(memoFile()));
    EXPECT_EQ(list.GetText(ThisStandard, 3), "");
}

TEST_F(MemoPricesTest, SaveWritesPricesFreeItemsAndSettingsInOneGoAndClearsTheFlag) {
    makeRegister();
    // This lot is in both memo files but not in the register, so it never reaches the grid and
    // shows how each file treats unlisted rows.
    putLot(memoFile(MemoPriceDb::K), lot("Gone"), {{"第1項目", "古い"}});
    putLot(memoFile(), lot("Gone"), {{"今回標準価格A", 5}});
    MsgBoxResponder none;
    SwitchPriceComparisonLot(screen);
    // Row 3 is lot A, since C (no number) and B (number 1) sort before it.
    list.SetText(ThisStandard, 3, "120000");
    list.SetText(ThisAppraised, 3, "");
    list.SetText(Opinion, 3, "上昇");
    list.SetText(FreeItem1 + 2, 3, "三");
    items.SetText(1, 1, "12");
    items.SetText(2, 2, "名");
    sorts.SetText(1, 1, "7");
    screen.gbMemoDirty = 1;

    ASSERT_TRUE(SavePriceComparison(screen));
    EXPECT_EQ(screen.gbMemoDirty, 0);
    const QVariantList a = lot("A", 1).Values();
    EXPECT_EQ(value(memoFile(), a, "今回標準価格A").toDouble(), 120000);
    EXPECT_EQ(value(memoFile(), a, "今回鑑定価格C").toDouble(), 0); // an empty cell stores 0
    EXPECT_EQ(value(memoFile(), a, "代表不動産鑑定士意見").toString(), "上昇");
    EXPECT_EQ(value(memoFile(), lot("C", 3, 4).Values(), "率2").toDouble(), 0);
    // Free items are rewritten whole: a lot no longer listed loses them but keeps its memo prices.
    EXPECT_EQ(value(memoFile(MemoPriceDb::K), a, "第3項目").toString(), "三");
    // One row for each listed lot, including B and C whose free items are all blank.
    EXPECT_EQ(count(memoFile(MemoPriceDb::K)), 3);
    EXPECT_EQ(value(memoFile(), lot("Gone").Values(), "今回標準価格A").toDouble(), 5);
    const auto stored = [this](double ss, double row, double col, const char *field) {
        return value(memoFile(MemoPriceDb::K), {7.0, "東町", ss, row, col}, field, "サブテーブル１");
    };
    // A cell fills just one of the two value fields: the number field for row 1 of the item
    // settings, the text field elsewhere. The other is stored as 0 or empty.
    EXPECT_EQ(stored(0, 1, 1, "値数値").toDouble(), 12);
    EXPECT_EQ(stored(0, 1, 1, "値文字").toString(), "");
    EXPECT_EQ(stored(0, 2, 2, "値文字").toString(), "名");
    EXPECT_EQ(stored(0, 2, 2, "値数値").toDouble(), 0);
    EXPECT_EQ(stored(1, 1, 1, "値文字").toString(), "7"); // only grid 0 row 1 holds numbers
    // Blank cells are stored too, so the count follows the grid sizes and not the number of cells
    // filled in.
    EXPECT_EQ(count(memoFile(MemoPriceDb::K), "サブテーブル１"), 2 * 3 + 1 * 2);

    // A second save edits the same rows.
    ASSERT_TRUE(SavePriceComparison(screen));
    // Three listed lots plus the unlisted one; inserting again instead of editing would give 7.
    EXPECT_EQ(count(memoFile()), 4);
    EXPECT_EQ(count(memoFile(MemoPriceDb::K), "サブテーブル１"), 8);
}

TEST_F(MemoPricesTest, FailedSaveKeepsEveryFileAsItWasAndTheFlagSet) {
    makeRegister();
    putLot(memoFile(MemoPriceDb::K), lot("Gone"), {{"第1項目", "古い"}});
    MsgBoxResponder r;
    SwitchPriceComparisonLot(screen);
    // Row 1 is valid by itself, so the count of 0 after the save shows that one bad row keeps back
    // the good ones too.
    list.SetText(ThisStandard, 1, "1");
    list.SetText(Opinion, 3, QString(256, QChar(u'長'))); // the last row cannot be stored
    screen.gbMemoDirty = 1;
    r.answer(vbOK);
    EXPECT_FALSE(SavePriceComparison(screen));
    EXPECT_EQ(r.calls().size(), 1u);
    EXPECT_EQ(screen.gbMemoDirty, 1);
    EXPECT_EQ(count(memoFile()), 0);
    EXPECT_EQ(value(memoFile(MemoPriceDb::K), lot("Gone").Values(), "第1項目").toString(), "古い");
}

TEST_F(MemoPricesTest, SwitchWithUnsavedEditsAsksOnceAndCancelDiscardsThem) {
    makeRegister();
    {
        MsgBoxResponder none;
        SwitchPriceComparisonLot(screen);
    }
    // The order matters: the OK pass stores 111, and the Cancel pass then needs that value to show
    // that 222 reached neither the file nor the reloaded grid.
    for (const int answer : {vbOK, vbCancel}) {
        list.SetText(ThisStandard, 2, answer == vbOK ? "111" : "222");
        screen.gbMemoDirty = 1;
        // A new responder for each pass makes the call count cover that pass alone.
        MsgBoxResponder r;
        r.answer(answer, "東町を保存しますか？");
        SwitchPriceComparisonLot(screen);
        EXPECT_EQ(r.calls().size(), 1u);
        EXPECT_EQ(r.calls()[0].buttons, vbOKCancel | vbQuestion);
        EXPECT_EQ(value(memoFile(), lot("B").Values(), "今回標準価格A").toDouble(), 111);
        EXPECT_EQ(list.GetText(ThisStandard, 2), "111");
    }
}

TEST_F(MemoPricesTest, RefusalsAndMissingRegister) {
    MsgBoxResponder r;
    // Nothing loaded yet: saving does nothing.
    EXPECT_FALSE(SavePriceComparison(screen));
    // A municipality number of 0 is refused with a message before any register is looked for.
    screen.headerShikuNo = 0;
    r.answer(vbOK, "市区町村番号を入力して下さい。");
    SwitchPriceComparisonLot(screen);
    screen.headerShikuNo = 7;
    r.answer(vbOK, "東町の標準宅地調書は存在しません！");
    SwitchPriceComparisonLot(screen);
    EXPECT_EQ(list.MaxRows(), 0);
    // Unlike the first save, this one follows a switch that found no register, and it is refused
    // with a message instead of silently.
    r.answer(vbOK, "データが表示されていないので保存出来ません！");
    EXPECT_FALSE(SavePriceComparison(screen));
    EXPECT_TRUE(r.allAnswered());
    // The buttons value combines button and icon bits, so the icon is extracted before comparing.
    for (const MsgBoxCall &c : r.calls())
        EXPECT_EQ(MsgBoxIcon(c.buttons), vbExclamation);
    EXPECT_FALSE(QFileInfo::exists(memoFile()));
}

TEST_F(MemoPricesTest, RelatedPointsStoreAllTwentyRowsAndLoadThemBack) {
    using namespace related_points;
    GridModel grid;
    grid.SetMaxRows(kRows);
    grid.SetMaxCols(Rank);
    RelatedPointsScreen points{lot("A", 1), &grid};
    LoadRelatedPoints(points); // no file yet: nothing happens
    EXPECT_FALSE(QFileInfo::exists(memoFile(MemoPriceDb::S)));

    // Values in column order from Kind. The blank eighth one is stored as 0 in 行宅地番号２ and has to
    // come back as blank, not as "0".
    const QStringList first{"公示", "13", "東京都", "101", "千代田区", "5", "1", "", "1200000", "Ａ"};
    for (int i = 0; i < first.size(); ++i)
        grid.SetText(Kind + i, 1, first[i]);
    // Filling the last row as well checks that saving and loading reach the end of the grid.
    grid.SetText(Kind, 20, "基準");
    ASSERT_TRUE(SaveRelatedPoints(points));
    EXPECT_EQ(count(memoFile(MemoPriceDb::S)), kRows);
    // A stored point is keyed by the lot's values followed by its row number.
    auto stored = [&](double row, const char *field) {
        QVariantList key = points.lot.Values();
        key << row;
        return value(memoFile(MemoPriceDb::S), key, field);
    };
    EXPECT_EQ(stored(1, "行価格").toDouble(), 1200000);
    EXPECT_EQ(stored(1, "行宅地番号２").toDouble(), 0);
    // Row 5 was never filled, yet it is stored, with empty text and zero numbers.
    EXPECT_EQ(stored(5, "行種別").toString(), "");
    EXPECT_EQ(stored(5, "行県コード№").toDouble(), 0);
    // Saving again must leave the row count at kRows, not double it.
    ASSERT_TRUE(SaveRelatedPoints(points));
    EXPECT_EQ(count(memoFile(MemoPriceDb::S)), kRows);

    // Loading into a second grid ensures the values come from the file and not from the cells just
    // saved.
    GridModel shown;
    shown.SetMaxRows(kRows);
    shown.SetMaxCols(Rank);
    shown.SetText(Kind, 3, "kept?");
    RelatedPointsScreen again{lot("A", 1), &shown};
    LoadRelatedPoints(again);
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(shown.GetText(Kind + i, 1), first[i]) << i;
    EXPECT_EQ(shown.GetText(Kind, 20), "基準");
    EXPECT_EQ(shown.GetText(Kind, 3), ""); // every row is stored, empty ones too
    EXPECT_EQ(shown.MaxRows(), kRows);
}

} // namespace memo_prices_test
} // namespace doza
