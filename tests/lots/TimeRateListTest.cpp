/*
 * Exercises a list of lots with prices and time-adjustment rates: how it is built from several
 * databases, saved back, and rebuilt on reimport. The fixture can write a parent lot and its child
 * into the work files and ties the screen to its own grid. Header values travel through imNumber,
 * imText, options and priceCalcButton of the screen, while the lot rows travel through the grid.
 * Building fills both, saving reads both back, so the tests edit them between the two calls and
 * then look at the grid or at the stored rows.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "lots/TimeRateList.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/RateListDb.h"

namespace doza {
namespace time_rate_list_test {

using namespace time_rate_list;

class TimeRateListTest : public test::LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        // The screen holds only a pointer to the fixture's grid. It has to be set before anything
        // is built or saved, and it lets the tests read the listed rows from grid directly.
        screen.grid = &grid;
    }
    QString rateFile() const { return file("SI_OPT_006.MDB"); }
    // Creates the database only when the file is not there yet, so rows already put into it
    // survive another call.
    void makeRateFile() {
        Database db;
        if (!QFileInfo::exists(rateFile()))
            CreateDb_SI_OPT_006(1, rateFile(), db);
    }
    // Lots A-1 (parent, 位置 2) and its child B; A has a rate row, B none.
    void makeWorkFile() {
        // The list turns these positions into tree keys: A-1 at position 2 becomes 002, and B at
        // position 1 below it becomes 002001, the parent's key followed by its own.
        putTree(lot("A", 1), 2);
        putTree(lot("B"), 1, lot("A", 1));
        putLot(registerFile(), lot("A", 1), {{"整理番号", 9}, {"所在地番", "東町1-1"}, {"用途区分", "住宅"}});
        putLot(file("SI_00.MDB"), lot("A", 1), {{"標準価格", 109000}, {"鑑定価格", 107000}});
        // The four memo prices are the distinct numbers 1 to 4, so a price in the grid tells which
        // memo column it was read from.
        putLot(memoFile(), lot("A", 1),
               {{"今回標準価格A", 1}, {"今回鑑定価格C", 2}, {"前回標準価格B", 3}, {"前回鑑定価格D", 4}});
        makeRateFile();
        // Rates 2 and 4 stay unset and the note ends in two blanks, so the build has to show a
        // missing value as an empty cell and trim the text.
        putLot(rateFile(), lot("A", 1),
               {{"印", 1}, {"時点修正率1", 101.5}, {"価格1", 110600}, {"時点修正率3", 99}, {"備考", "上昇  "}},
               "サブテーブル");
    }
    // Relies on Mark and UseKind being the ends of one unbroken run of column numbers. A column
    // added between them lengthens the result, and the expected lists have to grow with it.
    QStringList row(int r) const {
        QStringList out;
        for (int c = Mark; c <= UseKind; ++c)
            out << grid.GetText(c, r);
        return out;
    }
    GridModel grid;
    TimeRateListScreen screen;
};

TEST_F(TimeRateListTest, BuildLoadsTheStoredHeaderAndOptionsAndListsEveryLot) {
    makeWorkFile();
    put(rateFile(), {{"頁番号", 1},
                     {"提出先№", 3},
                     {"提出先", "東町長  "},
                     {"発行番号", "第1号 "},
                     {"発行年", 2027},
                     {"開始和暦NO2", 5},
                     {"開始和暦2", "令和"},
                     {"終了日3", 31},
                     {"価格計算方法", 1},
                     {"設定1", 1},
                     {"設定5", 0},
                     {"設定6", 2.5},
                     {"設定14", 1}});
    gtSettings().LotNumberZeroFill = 1;
    MsgBoxResponder none;
    ASSERT_TRUE(BuildIssueList(screen, false));
    EXPECT_EQ(screen.imNumber[0], 3);
    EXPECT_EQ(screen.imText[0], "東町長");
    EXPECT_EQ(screen.imText[1], "第1号");
    EXPECT_EQ(screen.imNumber[2], 2027);
    EXPECT_EQ(screen.imNumber[13], 5); // 開始和暦NO2
    EXPECT_EQ(screen.imText[5], "令和");
    EXPECT_EQ(screen.imNumber[28], 31); // 終了日3
    // The stored 価格計算方法 is not the button number itself: 1 comes back as button 3, and in the save
    // test 2 comes back as button 9.
    EXPECT_EQ(screen.priceCalcButton, 3);
    EXPECT_EQ(screen.options[1], 1);
    // Rounding halves to the even number would give 2, so this pins 2.5 going up.
    EXPECT_EQ(screen.options[6], 3); // 2.5 rounded
    EXPECT_EQ(screen.options[14], 1);

    ASSERT_EQ(grid.MaxRows(), 2);
    // 印 区分 標準宅地 番 号 所在地番 標準価格 鑑定評価価格 ①率 ①価格 ②率 ②価格 ③率 ③価格 ④率 ④価格 備考 親子 宅地 整理
    // 用途
    EXPECT_EQ(row(1),
              QStringList({"1", "主", "A", "1", "0", "東町1-1", "109000", "107000",        "101.5", "110600", "",
                           "",  "99", "",  "",  "",  "上昇",    "002",    "A000001000000", "9",     "住宅"}));
    // B has a place in the tree but no register, price or rate row. It is listed all the same,
    // with the cells fed by those files left blank, and as a child it has no 主.
    EXPECT_EQ(
        row(2),
        QStringList(
            {"", "", "B", "", "0", "", "", "", "", "", "", "", "", "", "", "", "", "002001", "B000000000000", "", ""}));
}

TEST_F(TimeRateListTest, PriceSourceChosenOnTheScreenIsKeptOnReimport) {
    makeWorkFile();
    put(rateFile(), {{"頁番号", 1}, {"設定5", 0}});
    const struct {
        int source;
        const char *standard, *appraised;
    } cases[] = {{FromMemo, "1", "2"}, {FromMemoLastYear, "3", "4"}, {FromReport, "109000", "107000"}};
    for (const auto &c : cases) {
        // The header still holds 設定5 = 0 during these passes. With true as second argument the
        // build keeps the source chosen on the screen instead of loading the stored one.
        screen.options[kPriceSourceGroup] = c.source;
        ASSERT_TRUE(BuildIssueList(screen, true));
        EXPECT_EQ(screen.options[kPriceSourceGroup], c.source);
        EXPECT_EQ(grid.GetText(StandardPrice, 1), c.standard);
        EXPECT_EQ(grid.GetText(AppraisedPrice, 1), c.appraised);
    }
    // The last pass left FromReport selected. Another source is set first, because otherwise the
    // check after the build would hold even if the stored value were not read.
    screen.options[kPriceSourceGroup] = FromMemo;
    ASSERT_TRUE(BuildIssueList(screen, false)); // opening takes the stored source
    EXPECT_EQ(screen.options[kPriceSourceGroup], FromReport);
}

TEST_F(TimeRateListTest, SaveStoresHeaderOptionsAndEveryRowByLotKey) {
    makeWorkFile();
    put(rateFile(), {{"頁番号", 1}, {"設定17", 5}, {"価格計算方法", 2}});
    putLot(rateFile(), lot("Z"), {{"時点修正率1", 88}}, "サブテーブル"); // not in the tree: left alone
    ASSERT_TRUE(BuildIssueList(screen, false));
    EXPECT_EQ(screen.priceCalcButton, 9);
    screen.imText[0] = "県";
    screen.imNumber[21] = 4; // 開始和暦NO3
    screen.priceCalcButton = 3;
    screen.options[7] = 5;
    grid.SetText(Rate1, 1, "");
    // Rate and price columns alternate, so the price of period n stands at Price1 + 2 × (n − 1); 6
    // further on is 価格4.
    grid.SetText(Price1 + 6, 1, "123");
    grid.SetText(Mark, 2, "1");
    // The row is looked up below under plain B, so blanks after the lot number must not make it a
    // different lot.
    grid.SetText(LotNo, 2, "B  ");
    grid.SetText(Note, 2, "子");

    ASSERT_TRUE(SaveIssueList(screen));
    const QVariantList page{1.0};
    EXPECT_EQ(value(rateFile(), page, "提出先").toString(), "県");
    EXPECT_EQ(value(rateFile(), page, "開始和暦NO3").toDouble(), 4);
    EXPECT_EQ(value(rateFile(), page, "価格計算方法").toDouble(), 1);
    EXPECT_EQ(value(rateFile(), page, "設定7").toDouble(), 5);
    // The 5 put into the header before the build does not survive the build and the save.
    EXPECT_EQ(value(rateFile(), page, "設定17").toDouble(), 0);
    const QString sub = "サブテーブル";
    // A rate cell that was emptied is stored as 0.
    EXPECT_EQ(value(rateFile(), lot("A", 1).Values(), "時点修正率1", sub).toDouble(), 0);
    EXPECT_EQ(value(rateFile(), lot("A", 1).Values(), "価格4", sub).toDouble(), 123);
    // Rate 3 was loaded but not edited, so it has to make the round trip unchanged.
    EXPECT_EQ(value(rateFile(), lot("A", 1).Values(), "時点修正率3", sub).toDouble(), 99);
    EXPECT_EQ(value(rateFile(), lot("B").Values(), "印", sub).toDouble(), 1);
    EXPECT_EQ(value(rateFile(), lot("B").Values(), "備考", sub).toString(), "子");
    EXPECT_EQ(value(rateFile(), lot("Z").Values(), "時点修正率1", sub).toDouble(), 88);
    // A-1 is updated, B is added and Z is untouched, which makes three. A fourth row would mean
    // that an existing lot was added a second time.
    EXPECT_EQ(count(rateFile(), sub), 3);
    EXPECT_EQ(count(rateFile()), 1);
}

TEST_F(TimeRateListTest, SaveMakesAMissingDatabase) {
    screen.options[1] = 1;
    ASSERT_TRUE(SaveIssueList(screen));
    EXPECT_EQ(value(rateFile(), {1.0}, "設定1").toDouble(), 1);
    // With no calculation button chosen on the screen, 0 is stored.
    EXPECT_EQ(value(rateFile(), {1.0}, "価格計算方法").toDouble(), 0);
}

TEST_F(TimeRateListTest, MissingFileStopsTheListButTheHeaderIsLoaded) {
    makeRateFile();
    put(rateFile(), {{"頁番号", 1}, {"提出先", "東町長"}});
    for (const int source : {FromReport, FromMemo}) {
        screen.options[kPriceSourceGroup] = source;
        // The price file that has to exist depends on the source: SI_00.MDB for the report, the
        // memo file for the memo. The pairs of missing files below also fix the order of the
        // checks: tree, then register, then price.
        const QString price = source == FromReport ? file("SI_00.MDB") : memoFile();
        expectMissingFilesStop(
            {file("SI_04.MDB"), registerFile(), price},
            {{{file("SI_04.MDB"), registerFile()}, "親子設定のファィルが存在しません！"},
             {{registerFile(), price}, "標準宅地調書のファィルが存在しません！"},
             {{price}, source == FromReport ? "価格のファィルが存在しません！" : "メモ価格のファィルが存在しません！"}},
            grid, [this] { return BuildIssueList(screen, true); });
    }
    // The header comes from the rate database, which exists here, so it is on the screen although
    // the list was stopped.
    EXPECT_EQ(screen.imText[0], "東町長");
}

TEST_F(TimeRateListTest, MissingHeaderRowLeavesTheScreenAsItIs) {
    makeWorkFile();
    screen.imText[2] = "令和9年1月1日";
    screen.priceCalcButton = 9;
    screen.options[3] = 1;
    ASSERT_TRUE(BuildIssueList(screen, false));
    EXPECT_EQ(screen.imText[2], "令和9年1月1日");
    EXPECT_EQ(screen.priceCalcButton, 9);
    EXPECT_EQ(screen.options[3], 1);
    EXPECT_EQ(grid.MaxRows(), 2);
}

TEST_F(TimeRateListTest, OpeningSortsByTheTreeAndReimportAsksThenStoresRebuildsAndSortsByNumber) {
    // The lots go in as A, B, C, while the tree reads C at position 1, its child A, then B at
    // position 2. The opening order C, A, B therefore cannot come from the order of insertion.
    putTree(lot("A"), 1, lot("C"));
    putTree(lot("B"), 2);
    putTree(lot("C"), 1);
    putLot(registerFile(), lot("A"), {{"整理番号", 10}});
    putLot(registerFile(), lot("B"), {{"整理番号", 9}});
    putLot(registerFile(), lot("C"));
    putLot(memoFile(), lot("B"), {{"今回標準価格A", 700}});
    make(file("SI_00.MDB"));
    const auto order = [this] {
        QStringList lots;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            lots << grid.GetText(LotNo, r);
        return lots;
    };
    MsgBoxResponder r;
    ASSERT_TRUE(OpenIssueList(screen));
    EXPECT_EQ(order(), QStringList({"C", "A", "B"}));

    screen.options[kOrderGroup] = SortNoThenLotNumber;
    screen.options[kPriceSourceGroup] = FromMemo;
    grid.SetText(Note, 2, "未保存");
    r.answer(vbCancel, "メモ価格の価格を再読み込みしても良いですか？");
    EXPECT_FALSE(ReimportIssueList(screen));
    // Cancelling ends the reimport ahead of its save, so the typed note is still in the grid only.
    EXPECT_EQ(count(rateFile(), "サブテーブル"), 0);
    EXPECT_EQ(order(), QStringList({"C", "A", "B"}));

    r.answer(vbOK, "メモ価格の価格を再読み込みしても良いですか？");
    ASSERT_TRUE(ReimportIssueList(screen));
    // The rebuild reads its rows from the files again, so the note lasts only because it is stored
    // first. The new sort then moves it with lot A from row 2 to row 3.
    EXPECT_EQ(value(rateFile(), lot("A").Values(), "備考", "サブテーブル").toString(), "未保存");
    EXPECT_EQ(value(rateFile(), {1.0}, "設定5").toDouble(), FromMemo);
    // The numbers are compared as numbers, since as text 10 would come before 9, and C without a
    // number counts as 0.
    EXPECT_EQ(order(), QStringList({"C", "B", "A"})); // 整理番号 0, 9, 10
    EXPECT_EQ(grid.GetText(StandardPrice, 2), "700");
    EXPECT_EQ(grid.GetText(Note, 3), "未保存");

    screen.options[kPriceSourceGroup] = FromMemoLastYear;
    r.answer(vbCancel, "(前回)メモ価格Bを再読み込みしても良いですか？");
    EXPECT_FALSE(ReimportIssueList(screen));
    screen.options[kPriceSourceGroup] = FromReport;
    r.answer(vbCancel, "評価書の価格を再読み込みしても良いですか？");
    EXPECT_FALSE(ReimportIssueList(screen));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().front().buttons, vbOKCancel | vbQuestion);
}

TEST_F(TimeRateListTest, AnUnknownPriceMethodKeepsTheButtonAndOptionsAreRounded) {
    makeWorkFile();
    put(rateFile(), {{"頁番号", 1}, {"価格計算方法", 5}, {"設定6", 2.6}, {"設定5", 1}});
    screen.priceCalcButton = 9;
    MsgBoxResponder none;
    ASSERT_TRUE(BuildIssueList(screen, false));
    EXPECT_EQ(screen.priceCalcButton, 9);
    EXPECT_EQ(screen.options[6], 3);
    // 設定5 = 1 is FromMemo, and row 1 shows the memo price 1 instead of the report's 109000. So the
    // options have to be loaded before the prices are read.
    EXPECT_EQ(screen.options[kPriceSourceGroup], FromMemo);
    EXPECT_EQ(grid.GetText(StandardPrice, 1), "1"); // 今回標準価格A
}

} // namespace time_rate_list_test
} // namespace doza
