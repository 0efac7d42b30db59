/*
 * Checks that sorting a laid-out list sheet by a named display order puts its rows in the expected
 * sequence. Each test sets up the sheet of one case kind, writes rows as text, calls ZpfSpdSort
 * with an order name and a kind name, and reads cells back from the same sheet, since the sort
 * works in place. Sort keys live in the sheet and outlast a refill, so tests that need a clean
 * start build a new GridModel.
 */
#include <gtest/gtest.h>

#include "cases/datalist/ListSheets.h"
#include "cases/search/CaseListLayout.h"
#include "grid/GridModel.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace list_sort_test {

using namespace doza::datalist;

// The cells view a braced list that the Row does not own, so a Row is good only within the Put
// call it is written in.
struct Row {
    const char *kanri1;
    double kanri2;
    std::initializer_list<std::pair<int, const char *>> cells;
};

// Rows of a laid-out sheet with their key columns and ｿｰﾄ管理番号 in column `sortCol`, as the fillers write them.
void Put(GridModel &sheet, int sortCol, std::initializer_list<Row> rows) {
    sheet.SetMaxRows(int(rows.size()));
    int r = 1;
    for (const Row &row : rows) {
        sheet.SetText(2, r, U(row.kanri1));
        sheet.SetText(3, r, QString::number(row.kanri2));
        // The zero padding makes text order agree with number order: 5 and 12 become 000005 and
        // 000012, while unpadded "12" would come before "5".
        sheet.SetText(sortCol, r, PadText(U(row.kanri1), 40) + ZeroPadded(row.kanri2, 6) + U("000") + PadText({}, 60));
        for (const auto &[col, text] : row.cells)
            sheet.SetText(col, r, U(text));
        ++r;
    }
}

QStringList Keys(const GridModel &sheet) {
    QStringList out;
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        out << sheet.GetText(2, r) + u'/' + sheet.GetText(3, r);
    return out;
}

// The setup has to come first, as it lays out the columns that Put then writes, with the sort key
// in 64.
void PutTransactions(GridModel &sheet) {
    ZpfSetupSpd_T01(sheet);
    // 7 評価員名, 20 土地総額, 23 調査年月日, 38 地積.
    Put(sheet, 64,
        {{"A-2", 5, {{20, "100"}, {23, "2020/01/01"}, {38, "300"}}},
         {"A-10", 12, {{7, "b"}, {20, "200"}, {38, "100"}}},
         {"A-2", 12, {{7, "a"}, {20, "100"}, {23, "2021/05/01"}, {38, "200"}}},
         {"B", 1, {{20, "50"}, {23, "2020/01/01"}, {38, "100"}}}});
}

TEST(ListSortTest, TransactionOrdersGiveTheirKeysOrder) {
    // Totals compare as numbers, since 50 comes before 100. Ties do not keep the written order: in
    // the number-only order both 12s tie, and A-2 with "a" in column 7 precedes A-10 with "b",
    // although A-10 was written first and has the lower key. The blanks around 地積の昇順 must not stop
    // the order from being found.
    const std::pair<const char *, QStringList> cases[] = {
        {"管理番号（整理番号）順", {U("A-10/12"), U("A-2/5"), U("A-2/12"), U("B/1")}},
        {"管理番号（整理番号）降順", {U("B/1"), U("A-2/12"), U("A-2/5"), U("A-10/12")}},
        {"調査年月日の降順", {U("A-2/12"), U("A-2/5"), U("B/1"), U("A-10/12")}},
        {"土地総額の降順", {U("A-10/12"), U("A-2/12"), U("A-2/5"), U("B/1")}},
        {"土地総額の昇順", {U("B/1"), U("A-2/5"), U("A-2/12"), U("A-10/12")}},
        {"  地積の昇順  ", {U("A-10/12"), U("B/1"), U("A-2/12"), U("A-2/5")}},
        {"管理番号（整理番号）の番号のみ順", {U("B/1"), U("A-2/5"), U("A-2/12"), U("A-10/12")}},
    };
    for (const auto &[order, expected] : cases) {
        GridModel sheet;
        PutTransactions(sheet);
        datalist::ZpfSpdSort(sheet, U(order), U("取引宅地"));
        EXPECT_EQ(Keys(sheet), expected) << order;
    }
}

TEST(ListSortTest, KeyOrdersFollowTheFileForKeysOfBothWidths) {
    // The database's collation: Ａ, b, c, 住宅１０, 住宅2 (by bytes b and c came before Ａ, 住宅2 before 住宅１０).
    GridModel sheet;
    ZpfSetupSpd_T01(sheet);
    // Every number is 1, so the text alone decides. Digits compare one by one whatever their
    // width, which puts １０ before 2.
    Put(sheet, 64, {{"住宅2", 1, {}}, {"c", 1, {}}, {"Ａ", 1, {}}, {"住宅１０", 1, {}}, {"b", 1, {}}});
    datalist::ZpfSpdSort(sheet, U("管理番号（整理番号）順"), U("取引宅地"));
    EXPECT_EQ(Keys(sheet), (QStringList{U("Ａ/1"), U("b/1"), U("c/1"), U("住宅１０/1"), U("住宅2/1")}));
}

TEST(ListSortTest, WholeRowsMoveHiddenColumnsIncluded) {
    GridModel sheet;
    PutTransactions(sheet);
    datalist::ZpfSpdSort(sheet, U("管理番号（整理番号）順"), U("取引宅地"));
    EXPECT_EQ(sheet.GetText(7, 1), U("b"));
    EXPECT_EQ(sheet.GetText(38, 1), U("100"));
    EXPECT_TRUE(sheet.GetText(64, 1).startsWith(U("A-10")));
}

// The shared list state is set to 取引宅地 while the sheet and the sort are 賃貸, so the sort must go by
// its own argument. The last line empties that state again for later tests.
TEST(ListSortTest, TheKindNamesTheLayoutWhateverTheListShows) {
    dataList().pu_ReDisp_Ini(QString(), U("取引宅地"));
    GridModel sheet;
    ZpfSetupSpd_S05(sheet);
    Put(sheet, 44, {{"R", 1, {{14, "1000"}}}, {"R", 2, {{14, "3000"}}}, {"R", 3, {{14, "2000"}}}});
    datalist::ZpfSpdSort(sheet, U("実質賃料の降順"), U("賃貸"));
    EXPECT_EQ(Keys(sheet), (QStringList{U("R/2"), U("R/3"), U("R/1")}));
    dataList().pu_ReDisp_Ini(QString(), QString());
}

// The rental location orders: municipality, then kana or address, then location, then the case key.
TEST(ListSortTest, RentalLocationOrdersTakeTheirFourKeys) {
    // R/4 has the lowest address but comes last, because 102 follows 101. R/2 and R/3 tie on ｱ,
    // and location "a" puts R/3 first.
    const std::pair<const char *, QStringList> cases[] = {
        {"所在地番(カタカナ)", {U("R/3"), U("R/2"), U("R/1"), U("R/4")}},
        {"住居表示順", {U("R/2"), U("R/3"), U("R/1"), U("R/4")}},
    };
    for (const auto &[order, expected] : cases) {
        GridModel sheet;
        ZpfSetupSpd_S05(sheet);
        // 8 市区町村ｺｰﾄﾞ, 9 所在及び地番, 10 住居表示, 37 所在地番カタカナ.
        Put(sheet, 44,
            {{"R", 1, {{8, "101"}, {9, "b"}, {10, "3"}, {37, "ｲ"}}},
             {"R", 2, {{8, "101"}, {9, "b"}, {10, "1"}, {37, "ｱ"}}},
             {"R", 3, {{8, "101"}, {9, "a"}, {10, "2"}, {37, "ｱ"}}},
             {"R", 4, {{8, "102"}, {9, "a"}, {10, "0"}, {37, "ｱ"}}}});
        datalist::ZpfSpdSort(sheet, U(order), U("賃貸"));
        EXPECT_EQ(Keys(sheet), expected) << order;
    }
}

TEST(ListSortTest, PointsSortByTheirNumberKey) {
    GridModel sheet;
    ZpfSetupSpd_K01(sheet, U("公示地"));
    sheet.SetMaxRows(2);
    sheet.SetText(2, 1, U("北"));
    sheet.SetText(18, 1, U("05") + PadText(U("北"), 40));
    sheet.SetText(2, 2, U("中"));
    sheet.SetText(18, 2, U("03") + PadText(U("中"), 40));
    datalist::ZpfSpdSort(sheet, U("公基準地番号順"), U("公示地"));
    EXPECT_EQ(sheet.GetText(2, 1), U("中"));
    // Sorting the same sheet under the other kind works because both read their key from column
    // 18, where 05 now comes before 03.
    datalist::ZpfSpdSort(sheet, U("公基準地番号降順"), U("基準地"));
    EXPECT_EQ(sheet.GetText(2, 1), U("北"));
}

TEST(ListSortTest, AnOrderTheKindDoesNotOfferKeepsTheSheetsKeys) {
    GridModel sheet;
    PutTransactions(sheet);
    datalist::ZpfSpdSort(sheet, U("管理番号（整理番号）降順"), U("取引宅地"));
    PutTransactions(sheet); // the rows in their first order again
    // The rows were refilled, yet they end in the descending order of the first sort: an order
    // unknown to the kind sorts again by the keys the sheet already holds.
    datalist::ZpfSpdSort(sheet, U("実質賃料の降順"), U("取引宅地"));
    EXPECT_EQ(Keys(sheet), (QStringList{U("B/1"), U("A-2/12"), U("A-2/5"), U("A-10/12")}));
}

} // namespace list_sort_test
