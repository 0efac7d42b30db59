/*
 * Drives the code behind two rate lists, official points and benchmark points, through their grid
 * models and the database file. The breakdown tests call plain functions with item tables. The
 * list tests work on the fixture's two grids and write cells by column number, then import, sort,
 * calculate, save or mark and read the cells back. Column numbers differ between the lists from
 * column 9 on, so a test that covers both takes its columns from RateListLayoutOf or from tables
 * of its own. Message boxes are answered by a scoped MsgBoxResponder, whose answers are queued
 * before the call that raises the boxes.
 */
#include <QFile>

#include "common/IniFiles.h"
#include "grid/ColumnLayout.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/RateListFixture.h"
#include "reports/lists/RateListImport.h"
#include "reports/lists/StandardizationBreakdown.h"

namespace doza::test {
namespace {

using RateListTest = RateListFixture;

// Joined into one string so that a single comparison covers both which rows are ticked and their
// order, as in "2,4".
QString TickedRowsText(const GridModel &list) {
    QStringList rows;
    for (int r : TickedRows(list))
        rows << QString::number(r);
    return rows.join(U(","));
}

// Fills from index 0 and leaves the entries behind the list as default construction made them.
// Nothing checks the length here, so a list must not be longer than BreakdownItems holds; the
// longest one below has six entries.
BreakdownItems items(std::initializer_list<BreakdownItem> list) {
    BreakdownItems out;
    int i = 0;
    for (const BreakdownItem &it : list)
        out[i++] = it;
    return out;
}

// Boxes 0 to 5 stand for 街路, 交通, 環境, 画地, 行政 and その他, box 6 for the total. A total starts from 100,
// which is why an empty item list still gives 100.
TEST(StandardizationBreakdownTest, CategoryBoxesAndTotalsByRule) {
    struct Case {
        const char *name;
        BreakdownItems items;
        const char *rule;
        BreakdownBoxes boxes;
    };
    // Under 積 the two land items give 1.05 × 0.97 = 1.0185, so the box shows 1.9 and the total
    // 101.9. The same rates in two categories separate the rules: 1.02 × 0.97 = 0.9894 gives 98.9
    // under 積, while 100 + 2 - 3 gives 99.0 under 和. With an unknown rule the category box is
    // still filled and the total stays 0.
    const Case cases[] = {
        {"two street items add",
         items({{U("街路"), U("幅員"), 2.0}, {U("街路"), U("舗装の状態"), -0.5}}),
         "和",
         {1.5, 0, 0, 0, 0, 0, 101.5}},
        {"land items multiply",
         items({{U("画地"), U("角地"), 5.0}, {U("画地"), U("形状"), -3.0}}),
         "積",
         {0, 0, 0, 1.9, 0, 0, 101.9}},
        {"product of two categories",
         items({{U("街路"), U("幅員"), 2.0}, {U("環境"), U("居住環境"), -3.0}}),
         "積",
         {2.0, 0, -3.0, 0, 0, 0, 98.9}},
        {"sum of two categories",
         items({{U("街路"), U("幅員"), 2.0}, {U("環境"), U("居住環境"), -3.0}}),
         "和",
         {2.0, 0, -3.0, 0, 0, 0, 99.0}},
        {"all six categories, zero and unknown rows ignored",
         items({{U("街路"), U("幅員"), 1},
                {U(" 交通 "), U("最寄り駅への接近性"), 2},
                {U("環境"), U("居住環境"), 0},
                {U("行政"), U("容積率"), -4},
                {U("その他"), U("将来性"), 0.5},
                {U("不整形"), U("形状"), 9}}),
         "和",
         {1, 2, 0, 0, -4, 0.5, 99.5}},
        {"an unknown rule gives no total", items({{U("街路"), U("幅員"), 2.0}}), "差", {2.0, 0, 0, 0, 0, 0, 0}},
        {"no items", items({}), "積", {0, 0, 0, 0, 0, 0, 100}},
    };
    for (const Case &c : cases) {
        const BreakdownBoxes got = ComputeBreakdown(c.items, U(c.rule));
        // The comparison allows just a few units in the last place, so the boxes must really be
        // rounded to one decimal; an unrounded 1.85 in place of 1.9 fails.
        for (int i = 0; i < 7; ++i)
            EXPECT_DOUBLE_EQ(got[i], c.boxes[i]) << c.name << " box " << i;
    }
}

// An item enters the text by its rate alone: a rate of 0 drops it, while an unknown category such
// as "xx" does not. Names are trimmed, and rates carry a sign and one decimal.
TEST(StandardizationBreakdownTest, TextListsTheItemsWithARate) {
    EXPECT_EQ(
        BreakdownText(items({{U("画地"), U(" 角地 "), 5}, {U("街路"), U("幅員"), 0}, {U("xx"), U("不整形"), -3}})),
        U("角地 +5.0 ，不整形 -3.0"));
    // QString() compares equal to any empty string, so this accepts a null as well as an empty
    // result.
    EXPECT_EQ(BreakdownText(items({{U("街路"), U("幅員"), 0}})), QString());
    EXPECT_EQ(BreakdownItemsOf(U("画地")).size(), 21);
    // A blank inside the category name is not removed, so this spelling finds no items, unlike
    // blanks around the name.
    EXPECT_TRUE(BreakdownItemsOf(U("画 地")).isEmpty());
    // The plain spelling is accepted by BreakdownItemsOf and yet is no entry of the category list,
    // so the two must not be taken as interchangeable.
    EXPECT_FALSE(BreakdownCategories().contains(U("画地")));
}

// Comparing whole string lists fixes the order as well as the content. 他 has no items and must
// give an empty list, not those of その他.
TEST(StandardizationBreakdownTest, ItemsOfEveryCategoryInOrder) {
    const std::pair<const char *, QStringList> lists[] = {
        {"街路", {U("系統・連続性"), U("幅員"), U("舗装の状態"), U("歩道の状態")}},
        {"交通",
         {U("最寄り駅への接近性"), U("最寄りバス停への接近性"), U("最寄り駅の性格"), U("商業施設への接近性"),
          U("公共施設への接近性")}},
        {"環境",
         {U("日照・通風等"), U("地質・地盤・地勢等"), U("隣接不動産等周囲の状態"), U("居住環境"), U("用途の多様性"),
          U("繁華性の程度"), U("供給処理施設の状態"), U("危険・嫌悪施設への接近性")}},
        {"画地",
         {U("規模"), U("間口・奥行の関係"), U("形状"), U("方位：北"), U("方位：北東"), U("方位：東"), U("方位：南東"),
          U("方位：南"), U("方位：南西"), U("方位：西"), U("方位：北西"), U("高低差"), U("角地"), U("準角地"),
          U("二方路"), U("三方路"), U("四方路"), U("中間画地"), U("セットバック"), U("間口狭小"), U("奥行長大")}},
        {"行政", {U("用途地域"), U("その他地域・地区等"), U("建蔽率"), U("容積率")}},
        {"その他", {U("将来性"), U("市場性")}},
        {"他", {}},
    };
    for (const auto &[category, items] : lists)
        EXPECT_EQ(BreakdownItemsOf(U(category)), items) << category;
    EXPECT_EQ(BreakdownItemsOf(U(" 街路 ")).size(), 4); // the category is trimmed
}

// The corrected price is the price divided by the correction rate over 100, rounded to three
// significant digits: 1234567 / 1.015 = 1216322 becomes 1220000. For a benchmark point the time
// rate is the second price over the first, 301234 / 300000 = 100.4, and both prices are corrected:
// 300000 / 0.98 gives 306000 and 301234 / 0.98 gives 307000.
TEST_F(RateListTest, RowCalculationOfBothLists) {
    struct Case {
        const char *name;
        RateListKind kind;
        const char *price, *timePrice, *total;
        // official: 10, 11; benchmark: 10, 12, 13, 14
        std::vector<const char *> expected;
    };
    // An empty correction counts as 100 once there is a price, but without a price the results
    // stay empty. A missing time price empties the time rate and the second corrected price and
    // leaves the first one alone.
    const Case cases[] = {
        {"priced point without correction", RateListKind::Official, "1000000", "", "", {"100", "1000000"}},
        {"no price, no correction", RateListKind::Official, "", "", "", {"", ""}},
        {"corrected, three digits", RateListKind::Official, "1234567", "", "101.5", {"101.5", "1220000"}},
        {"time rate 98.5", RateListKind::Benchmark, "1000000", "985000", "", {"98.5", "100", "1000000", "985000"}},
        {"time rate 100.4", RateListKind::Benchmark, "300000", "301234", "98", {"100.4", "98", "306000", "307000"}},
        {"no time price", RateListKind::Benchmark, "300000", "", "", {"", "100", "300000", ""}},
    };
    for (const Case &c : cases) {
        const bool off = c.kind == RateListKind::Official;
        GridModel &l = off ? official : benchmark;
        const RateListLayout &lay = RateListLayoutOf(c.kind);
        // The cases share row 1 of their grid, so each input is written anew, empty ones included;
        // otherwise a value of the case before would enter the calculation.
        l.SetText(kRateListPrice, 1, U(c.price));
        l.SetText(kRateListTimePrice, 1, off ? QString() : U(c.timePrice));
        l.SetText(lay.total(), 1, U(c.total));
        RecalcRateRow(l, c.kind, 1);
        // The order must match that of the expected strings. Column 11 of the benchmark list is
        // left out, as it holds no calculated value.
        const std::vector<int> cols = off ? std::vector<int>{10, 11} : std::vector<int>{10, 12, 13, 14};
        for (size_t i = 0; i < cols.size(); ++i)
            EXPECT_EQ(l.GetText(cols[i], 1), U(c.expected[i])) << c.name << " column " << cols[i];
    }
}

// The import looks for a place from the top and takes the first row that is free or already holds
// the lot. Rows whose lot is not matched stay in the list with a tick, for the user to delete.
TEST_F(RateListTest, ImportWritesFreeOrOwnRowsAndReportsRowsLeftMarked) {
    // The second argument is the kind: 1 and 3 go to the official list, 2 to the benchmark list.
    // The point number 5012 is later split into 5 and 12 by thousands, while 7 gives 7 and an
    // empty second part.
    assigned(1, 1, U("千代田"), U("5"), U("12"), U("5012"));
    assigned(2, 3, U("千代田"), U("7"), U("3"), U("7"));
    assigned(3, 2, U("千代田"), U("2"), U("1"), U("1004"), 456000);
    // Row 1 holds the first official lot with a typed price; row 2 a lot no longer assigned; row 3 is free;
    // row 7 holds the second lot, but row 3 comes first.
    row(official, 1, {{2, "千代田"}, {3, "5"}, {4, "12"}, {8, "800000"}});
    row(official, 2, {{2, "千代田"}, {3, "9"}, {4, "9"}});
    row(official, 7, {{2, "千代田"}, {3, "7"}, {4, "3"}});
    {
        // The responder lives only for this block, so its queued answers cannot reach the
        // benchmark import further down.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("公示地の内容を取り込んでも良いですか？"));
        boxes.answer(vbOK, U("印にチェックを入ってる行は削除されました。\r\n手動にて[行削除]を行ってください。"));
        ImportRateList(official, RateListKind::Official);
    }
    // Sorted by ward, district, lot: (5,12), (7,3) imported, (7,3) old, (9,9) old; free rows last.
    const char *expected[][8] = {
        {"0", "千代田", "5", "12", "千代田", "5", "12", "800000"},
        {"", "千代田", "7", "3", "千代田", "7", "", ""},
        {"1", "千代田", "7", "3", "", "", "", ""},
        {"1", "千代田", "9", "9", "", "", "", ""},
    };
    // The lot 7-3 appears twice: the unticked row is the one filled by the import, the ticked one
    // the old row 7. The price 800000 typed in row 1 survives, since the lot found its own row.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(official.GetText(c + 1, r + 1), U(expected[r][c])) << "row " << r + 1 << " col " << c + 1;
    // The import also recalculates the row: no correction is set, so the rate becomes 100 and the
    // corrected price equals the typed 800000.
    EXPECT_EQ(official.GetText(10, 1), U("100"));
    EXPECT_EQ(official.GetText(11, 1), U("800000"));
    // Two imported and two old rows make four, so the fifth must be blank.
    EXPECT_TRUE(official.GetText(2, 5).isEmpty());

    // The benchmark row is typed in beforehand with the same lot as the third assigned one, so the
    // import updates it in place.
    benchmark.SetText(2, 1, U("千代田"));
    benchmark.SetText(3, 1, U("2"));
    benchmark.SetText(4, 1, U("1"));
    benchmark.SetText(8, 1, U("1"));
    benchmark.SetText(9, 1, U("450000"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("基準地の内容を取り込んでも良いですか？"));
        ImportRateList(benchmark, RateListKind::Benchmark);
    }
    EXPECT_EQ(benchmark.GetText(8, 1), U("456000")); // the benchmark price replaces the typed one
    EXPECT_EQ(benchmark.GetText(6, 1), U("1"));
    EXPECT_EQ(benchmark.GetText(7, 1), U("4"));
    // Calculated from the imported price and the time price that was typed: 450000 / 456000 =
    // 98.7. A rate taken before the price was replaced would be far off.
    EXPECT_EQ(benchmark.GetText(10, 1), U("98.7"));
    EXPECT_EQ(benchmark.GetText(1, 1), U("0"));
}

// Three runs over the same grid: nothing assigned at all, something assigned but nothing for this
// list, and the question answered with No.
TEST_F(RateListTest, ImportMessagesAndTheSortAfterNo) {
    row(official, 4, {{1, "1"}, {2, "港"}, {3, "1"}, {4, "1"}});
    row(official, 2, {{2, "中央"}, {3, "1"}, {4, "1"}});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("公示地の内容を取り込んでも良いですか？"));
        boxes.answer(vbOK, U("②評価対象地点取込にて、担当地点の取り込みを行ってください。"));
        ImportRateList(official, RateListKind::Official);
    }
    // Kind 2 is a benchmark lot, so the official import now finds assigned lots but none of its
    // own, which leads to a different message.
    assigned(1, 2, U("港"), U("1"), U("1"), U("1"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        boxes.answer(vbOK, U("公示地の標準宅地が見つかりませんでした。"));
        boxes.answer(vbOK, U("印にチェックを入ってる行は削除されました。"));
        ImportRateList(official, RateListKind::Official);
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("公示地の内容を取り込んでも良いですか？"));
        // Typed after the earlier runs, so this ward can reach row 2 only if the call sorts the
        // list even though the answer is No.
        official.SetText(2, 9, U("渋谷"));
        ImportRateList(official, RateListKind::Official);
    }
    // Wards in the order the import's query gives them.
    EXPECT_EQ(official.GetText(2, 1), U("港"));
    // Plain QString comparison would give the reverse, 中央, 渋谷, 港, because it goes by code point: 中
    // is U+4E2D, 渋 U+6E0B and 港 U+6E2F.
    EXPECT_EQ(official.GetText(2, 2), U("渋谷"));
    EXPECT_EQ(official.GetText(2, 3), U("中央"));
    EXPECT_TRUE(official.GetText(2, 4).isEmpty());
}

// The wards come as the import's query orders 標準宅地 (width and case aside), blank rows last.
TEST_F(RateListTest, SortPutsTheWardsInTheOrderOfTheFile) {
    // Fills rows 3, 5, 7, 9 and 11, so the sort also has to close the gaps between them.
    int r = 1;
    for (const char *k : {"住宅2", "c", "Ａ", "住宅１０", "b"})
        row(official, r += 2, {{2, k}, {3, "1"}, {4, "1"}});
    SortRateList(official);
    QStringList wards;
    for (int i = 1; i <= 6; ++i)
        wards << official.GetText(2, i);
    // Digits compare one by one and not as numbers, so 住宅１０ stands before 住宅2. If width counted,
    // the full-width １ would come after the half-width 2 and turn the pair round.
    EXPECT_EQ(wards, (QStringList{U("Ａ"), U("b"), U("c"), U("住宅１０"), U("住宅2"), QString()}));
}

// 重複地 go to the official list only, other kinds to neither.
TEST_F(RateListTest, KindsOfTheImport) {
    // Kind 3 with a price checks that an official row takes the lot but not the price; kinds 4 and
    // 5 must turn up in neither grid.
    assigned(1, 3, U("港"), U("2"), U("4"), U("2004"), 700000);
    assigned(2, 4, U("港"), U("3"), U("3"), U("3003"));
    assigned(3, 5, U("港"), U("4"), U("4"), U("4004"));
    assigned(4, 2, U("港"), U("1"), U("9"), U("1009"), 300000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        ImportRateList(official, RateListKind::Official);
        boxes.answer(vbYes);
        ImportRateList(benchmark, RateListKind::Benchmark);
        // Two answers used and two boxes shown: no import raised a message beyond its opening
        // question.
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 2u);
    }
    EXPECT_EQ(official.GetText(4, 1), U("4"));
    EXPECT_TRUE(official.GetText(8, 1).isEmpty()); // an official price is not imported
    // A blank second row shows that the other three assigned lots did not slip into this list.
    EXPECT_TRUE(official.GetText(2, 2).isEmpty());
    EXPECT_EQ(benchmark.GetText(4, 1), U("9"));
    EXPECT_EQ(benchmark.GetText(8, 1), U("300000"));
    EXPECT_TRUE(benchmark.GetText(2, 2).isEmpty());

}

// The grids are filled, saved twice and loaded into fresh models, then compared cell by cell with
// the originals.
TEST_F(RateListTest, SaveAndLoadKeepEveryCellButTheMarks) {
    EnsureRateListDb();
    for (RateListKind kind : {RateListKind::Official, RateListKind::Benchmark}) {
        GridModel &l = kind == RateListKind::Official ? official : benchmark;
        const RateListLayout &lay = RateListLayoutOf(kind);
        row(l, 1, {{1, "1"}, {2, "千代田"}, {3, "5"}, {4, "12"}, {5, "千代田"}, {6, "5"}, {7, "12"}, {8, "900000"}});
        l.SetText(lay.text(), 1, U("角地 +5.0"));
        l.SetText(lay.firstCondition, 1, U("画地"));
        l.SetText(lay.firstCondition + 1, 1, U("角地"));
        l.SetText(lay.firstCondition + 2, 1, U("5"));
        l.SetText(lay.firstFactor + 3, 1, U("5"));
        l.SetText(lay.total(), 1, U("105"));
        RecalcRateRow(l, kind, 1);
        // The time price is set between two calculations, so the saved row holds a time rate. The
        // official list has no such price and gets an empty cell.
        l.SetText(kRateListTimePrice, 1, kind == RateListKind::Benchmark ? U("910000") : QString());
        RecalcRateRow(l, kind, 1);
        // Row 50 is the last one. Filling it shows that the save does not stop at the blank rows
        // between and that rows come back at their old position.
        row(l, 50, {{2, "港"}});
    }
    SI_OPT_9_SAVE(official, benchmark);
    SI_OPT_9_SAVE(official, benchmark); // the second save edits the records
    // New models, so a value found after loading must have come from the database and cannot be
    // left over from the grids that were saved.
    GridModel o2, b2;
    SetUpRateList(o2, RateListKind::Official);
    SetUpRateList(b2, RateListKind::Benchmark);
    SI_OPT_9_LOAD(o2, b2);
    for (auto [before, after, kind] :
         {std::tuple{&official, &o2, RateListKind::Official}, std::tuple{&benchmark, &b2, RateListKind::Benchmark}}) {
        const RateListLayout &lay = RateListLayoutOf(kind);
        // Row 1 was saved with its tick set, and the tick must be gone after loading.
        EXPECT_TRUE(after->GetText(1, 1).isEmpty());
        // Starts behind the tick column and passes over the button column. Conditions come in
        // groups of three, condition, item and rate, so a rate has remainder 2: in the official
        // list, with the first condition in column 20, these are columns 22, 25 and so on to 37.
        for (int c = 2; c <= lay.columns; ++c) {
            if (c == lay.button)
                continue;
            // Breakdown numbers come back as 0 where they were empty.
            const bool breakdownNumber = (c >= lay.firstFactor && c <= lay.total()) ||
                                         (c > lay.firstCondition && (c - lay.firstCondition) % 3 == 2);
            const QString was = before->GetText(c, 1), now = after->GetText(c, 1);
            // The one difference let through is an empty cell that returns as 0 in a numeric
            // breakdown column; a 0 anywhere else still fails.
            if (!(was.isEmpty() && now == U("0") && breakdownNumber)) {
                EXPECT_EQ(now, was) << int(kind) << " column " << c;
            }
        }
        // A free row: numbers that were 0 stay empty, the breakdown numbers come back as 0.
        EXPECT_TRUE(after->GetText(kRateListDistrict, 2).isEmpty());
        EXPECT_EQ(after->GetText(lay.firstFactor, 2), U("0"));
        EXPECT_EQ(after->GetText(lay.total(), 2), U("0"));
        EXPECT_EQ(after->GetText(lay.firstCondition + 2, 2), U("0"));
        EXPECT_EQ(after->GetText(2, 50), U("港"));
    }
    // 910000 / 900000 = 1.0111, shown as 101.1.
    EXPECT_EQ(b2.GetText(10, 1), U("101.1"));
    Database db = Database::OpenDatabase(RateListDbPath());
    // Two lists of 50 rows give 100 records, blank rows included. More would mean that the second
    // save had added records where it should edit.
    EXPECT_EQ(db.OpenRecordset(U("SELECT COUNT(*) AS n FROM 主テーブル")).Value(U("n")).toInt(), 100);
}

// Each cell lands in its own field of the record, the fields standing in the file's order, and each list has
// its headings over the columns.
TEST_F(RateListTest, EveryColumnHasItsFieldAndItsHeading) {
    struct Kind {
        RateListKind kind;
        std::vector<std::pair<const char *, int>> fields; // field, column
        std::vector<std::pair<int, const char *>> heads;
    };
    // Columns 2 to 7 mean the same in both lists; the tables below add what differs. From the
    // breakdown text on, the benchmark columns stand three further right, 街路 in 16 instead of 13.
    const std::vector<std::pair<const char *, int>> common = {
        {"標準宅地番号", 2}, {"標準宅地番号2", 3}, {"標準宅地番号3", 4}, {"番号1", 5}, {"番号2", 6}, {"番号3", 7}};
    const Kind kinds[] = {
        {RateListKind::Official,
         {{"公示価格A", 8}, {"公示標準化補正B", 10}, {"公示補正後価格", 11}, {"補正項目", 12}, {"街路", 13},
          {"交通", 14}, {"環境", 15}, {"画地", 16}, {"行政", 17}, {"その他", 18}, {"補正率", 19}, {"条件1", 20},
          {"項目1", 21}, {"率1", 22}, {"条件2", 23}, {"率6", 37}},
         {{1, "印"}, {2, "標準宅地"}, {5, "公示地"}, {8, "地価公示価格 Ａ (円/㎡)"}, {9, "標準化補正"},
          {10, "標準化補正Ｂ"}, {11, "標準化補正後価格　Ａ×Ｂ"}, {12, "補正項目(補正率の内訳)"}, {13, "街路"},
          {14, "交通"}, {15, "環境"}, {16, "画地"}, {17, "行政"}, {18, ""}, {19, "補正率"}, {20, "条件1"},
          {21, "項目1"}, {22, "率1"}, {23, "条件2"}, {35, "条件6"}, {36, "項目6"}, {37, "率6"}}},
        {RateListKind::Benchmark,
         {{"基準価格A", 8}, {"基準時点修正後価格B", 9}, {"基準時点修正率", 10}, {"基準標準化補正C", 12},
          {"基準補正後価格1", 13}, {"基準補正後価格2", 14}, {"補正項目", 15}, {"街路", 16}, {"交通", 17},
          {"環境", 18}, {"画地", 19}, {"行政", 20}, {"その他", 21}, {"補正率", 22}, {"条件1", 23}, {"項目1", 24},
          {"率1", 25}, {"条件6", 38}, {"項目6", 39}, {"率6", 40}},
         {{5, "基準地"}, {8, "基準地価格Ａ"}, {9, "時点修正後価格 Ｂ (円/㎡)"}, {10, "時点修正率Ｂ÷Ａ"},
          {11, "標準化補正"}, {12, "標準化補正Ｃ"}, {13, "標準化補正後価格Ａ×Ｃ"}, {14, "標準化補正後価格Ｂ×Ｃ"},
          {15, "補正項目(補正率の内訳)"}, {16, "街路"}, {21, ""}, {22, "補正率"}, {23, "条件1"}, {40, "率6"}}},
    };
    EnsureRateListDb();
    // Decides both what is written to a cell and how its field is read back, so it must agree with
    // the column types of the table. 標準宅地番号2 and 番号2 are numbers, although their neighbours are
    // text.
    const auto isText = [](const QString &f) {
        return f == U("標準宅地番号") || f == U("番号1") || f == U("補正項目") || f.startsWith(U("条件")) ||
               f.startsWith(U("項目"));
    };
    for (const Kind &k : kinds) {
        GridModel &l = k.kind == RateListKind::Official ? official : benchmark;
        EXPECT_EQ(l.MaxCols(), k.kind == RateListKind::Official ? 37 : 40);
        EXPECT_EQ(l.MaxRows(), 50);
        for (const auto &[c, head] : k.heads)
            EXPECT_EQ(l.GetText(c, 0), U(head)) << int(k.kind) << " heading " << c;
        std::vector<std::pair<const char *, int>> fields = common;
        fields.insert(fields.end(), k.fields.begin(), k.fields.end());
        // The value is derived from the column, for example 131 for column 13 or "t12" for column
        // 12, so two swapped fields show up as a mismatch.
        for (const auto &[f, c] : fields)
            l.SetText(c, 3, isText(U(f)) ? U("t%1").arg(c) : QString::number(c * 10 + 1));
    }
    SI_OPT_9_SAVE(official, benchmark);
    Database db = Database::OpenDatabase(RateListDbPath());
    for (const Kind &k : kinds) {
        // SS番号 tells the lists apart, 0 for official and 1 for benchmark, and 行番号 is the grid row,
        // here the row 3 filled above.
        Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE SS番号 = %1 AND 行番号 = 3")
                                            .arg(k.kind == RateListKind::Official ? 0 : 1));
        // Stops the test here, since the reads below need a current record.
        ASSERT_FALSE(rs.IsEOF());
        std::vector<std::pair<const char *, int>> fields = common;
        fields.insert(fields.end(), k.fields.begin(), k.fields.end());
        for (const auto &[f, c] : fields) {
            if (isText(U(f)))
                EXPECT_EQ(rs.Value(U(f)).toString(), U("t%1").arg(c)) << f;
            else
                EXPECT_EQ(rs.Value(U(f)).toDouble(), c * 10 + 1) << f;
        }
        // The other kind's price fields stay 0.
        for (const char *f : k.kind == RateListKind::Official
                                 ? std::vector<const char *>{"基準価格A", "基準時点修正率", "基準補正後価格2"}
                                 : std::vector<const char *>{"公示価格A", "公示標準化補正B", "公示補正後価格"})
            EXPECT_EQ(rs.Value(U(f)).toDouble(), 0) << f;
    }
    // Opened as a table to read the field definitions in their stored order; no record is looked
    // at any more.
    Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    QStringList order;
    for (int i = 0; i < rs.FieldCount(); ++i)
        order << rs.Field(i).name;
    QStringList expected = {U("SS番号"), U("行番号"), U("標準宅地番号"), U("標準宅地番号2"), U("標準宅地番号3"),
                            U("番号1"), U("番号2"), U("番号3"), U("補正項目"), U("公示価格A"), U("公示標準化補正B"),
                            U("公示補正後価格"), U("基準価格A"), U("基準時点修正後価格B"), U("基準時点修正率"),
                            U("基準標準化補正C"), U("基準補正後価格1"), U("基準補正後価格2"), U("街路"), U("交通"),
                            U("環境"), U("画地"), U("行政"), U("その他"), U("補正率")};
    // Six groups of three follow the 25 fields above, 43 in all. The groups are interleaved, 条件1,
    // 項目1, 率1, 条件2, and not sorted by name.
    for (int k = 1; k <= 6; ++k)
        expected << U("条件%1").arg(k) << U("項目%1").arg(k) << U("率%1").arg(k);
    EXPECT_EQ(order, expected);
    const std::pair<const char *, int> sizes[] = {{"標準宅地番号", 60}, {"番号1", 60}, {"補正項目", 200},
                                                  {"条件1", 20},        {"項目6", 40}};
    for (const auto &[f, size] : sizes) {
        EXPECT_EQ(rs.Field(rs.FieldIndex(U(f))).type, DbType::Text) << f;
        EXPECT_EQ(rs.Field(rs.FieldIndex(U(f))).size, size) << f;
    }
    EXPECT_EQ(rs.Field(rs.FieldIndex(U("率1"))).type, DbType::Double);
}

TEST_F(RateListTest, RowsMoveOnDeleteAndInsertAndMarksFollowCorrections) {
    for (int r = 1; r <= 10; ++r)
        benchmark.SetText(2, r, U("区%1").arg(r));
    // The rows below move up and a blank one fills the end, so the list keeps its 50 rows: 区10
    // goes from row 10 to 9.
    DeleteRateRow(benchmark, 3);
    EXPECT_EQ(benchmark.MaxRows(), 50);
    EXPECT_EQ(benchmark.GetText(2, 3), U("区4"));
    EXPECT_EQ(benchmark.GetText(2, 9), U("区10"));
    EXPECT_TRUE(benchmark.GetText(2, 10).isEmpty());
    // Inserting at the top pushes everything down again, which brings 区10 back to row 10.
    InsertRateRow(benchmark, 1);
    EXPECT_TRUE(benchmark.GetText(2, 1).isEmpty());
    EXPECT_EQ(benchmark.GetText(2, 10), U("区10"));

    // Row 2 gets a time rate, row 4 a breakdown text, and row 5 a tick without any correction.
    // Either kind of correction earns a tick, and the marking also takes away the unfounded one in
    // row 5.
    benchmark.SetText(10, 2, U("98.5"));
    benchmark.SetText(15, 4, U("角地 +5.0"));
    benchmark.SetText(1, 5, U("1"));
    MarkCorrectedRateRows(benchmark, RateListKind::Benchmark);
    EXPECT_EQ(TickedRowsText(benchmark), U("2,4"));
    MarkAllRateRows(benchmark, true);
    // Eight commas mean nine ticked rows: ten wards less the deleted one, in rows 2 to 10. Blank
    // rows are not ticked.
    EXPECT_EQ(TickedRowsText(benchmark).count(U(",")), 8);
}

// The appraiser number is looked up in three places, and the later steps add the stronger ones:
// the ini file, then the title record, then an assigned lot.
TEST_F(RateListTest, TitleSettingsTakeTheAssignedAppraiserFirst) {
    const QString ini = WorkFolderVovovIni();
    WriteIni(U("SI_OPT_009"), U("ImText1_00"), ini, U("0099"));
    WriteIni(U("SI_OPT_009"), U("Option1"), ini, U("0"));
    WriteIni(U("SI_OPT_009"), U("Check1_1"), ini, U("0"));
    WriteIni(U("SI_OPT_009"), U("Check1_2"), ini, U("1"));
    RateListSettings s;
    LoadRateListSettings(s);
    EXPECT_EQ(s.appraiserNo, U("0099"));
    // The stored 0 does not come through as it stands: option1 is read as 1, and the first check
    // box is set although 0 was written for it.
    EXPECT_EQ(s.option1, 1);
    EXPECT_TRUE(s.check1[1]);
    EXPECT_TRUE(s.check1[2]);
    EXPECT_FALSE(s.duplex);

    titlePage(U("令和"), 9, 1, U(" 山田 太郎 "), 5);
    LoadRateListSettings(s);
    // The title record's 5 replaces the ini file's 0099 and is padded to four digits. The name
    // loses its outer blanks and keeps the inner one.
    EXPECT_EQ(s.appraiserNo, U("0005"));
    EXPECT_EQ(s.appraiserName, U("山田 太郎"));
    EXPECT_EQ(s.priceDate, U("令和 9年1月1日"));

    // An appraiser number on an assigned lot outranks the title record. The other lot carries 13
    // but is marked 3 削除, so it is passed over and the result is 0012.
    assigned(2, 4, U("港"), U("1"), U("1"), QString(), 0, {{U("評価員番号"), 12.0}});
    assigned(1, 4, U("港"), U("1"), U("2"), QString(), 0, {{U("評価員番号"), 13.0}, {U("修正内容"), U("3 削除")}});
    LoadRateListSettings(s);
    EXPECT_EQ(s.appraiserNo, U("0012"));
}

} // namespace
} // namespace doza::test
