/*
 * Checks how a result list is sorted by a named order and how the marks of selected cases stay
 * with their rows. Rows builds a small grid with just the columns these sorts read; a test passes
 * it to ZpfSpdSort and compares the keys. An order that sets no keys sorts by those of the order
 * before it, so the sequence of calls within a test matters. Jirei_SelectMark writes marks and
 * colours from the slots, and Jirei_SelectColor paints the rows again after a sort.
 */
#include <gtest/gtest.h>

#include "cases/select/SelectSort.h"
#include "grid/GridModel.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// A result list of `cols` columns: the key columns 3 and 4, the sort text K and one number column.
struct Rows {
    GridModel grid;
    int k;
    Rows(int cols, int k, int numberCol, std::initializer_list<std::tuple<const char *, double, double>> rows) : k(k) {
        grid.SetMaxCols(cols);
        grid.SetMaxRows(int(rows.size()));
        grid.SetCellType(GridBlock(numberCol, kGridAll), kCellTypeFloat);
        grid.SetTypeFloatDecimalPlaces(GridBlock(numberCol, kGridAll), 2);
        grid.SetCellType(GridBlock(4, kGridAll), kCellTypeFloat);
        int r = 1;
        for (const auto &[kanri1, kanri2, value] : rows) {
            grid.SetText(3, r, U(kanri1));
            grid.SetText(4, r, QString::number(kanri2));
            // Zeros fill the number to six places, so text order agrees with number order: 000009
            // comes before 000010, while a bare 9 would come after 10.
            grid.SetText(k, r, U(kanri1).leftJustified(40) + QString::number(kanri2).rightJustified(6, u'0'));
            grid.SetText(numberCol, r, QString::number(value));
            ++r;
        }
    }
    QStringList keys() const {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(3, r) + grid.GetText(4, r);
        return out;
    }
};

TEST(SelectSortTest, OrdersOfEachKind) {
    const QStringList t = SelectSortOrders(U("取引宅地")), s = SelectSortOrders(U("賃貸"));
    EXPECT_EQ(t.size(), 35);
    EXPECT_EQ(t.last(), U("価格比の降順"));
    EXPECT_EQ(t.at(7), U("所在地番(カタカナ)"));
    EXPECT_EQ(s.size(), 24);
    EXPECT_EQ(s.last(), U("契約面積の降順"));
    EXPECT_EQ(s.first(), kDefaultSelectSortOrder);
    EXPECT_TRUE(SelectSortOrders(U("直接法")).isEmpty());
}

TEST(SelectSortTest, TieBreakFollowsTheFirstKeyOnlyInTheTotalPrices) {
    // 取引宅地 土地総額 (column 18): equal totals come in descending K; 賃貸 実質賃料 (15): ascending K.
    Rows t(62, 59, 18, {{"A", 1, 500}, {"B", 1, 900}, {"C", 1, 500}});
    // The blanks around the name are part of the test; the order has to be recognised in spite of
    // them.
    ZpfSpdSort(t.grid, U(" 土地総額の降順 "), U("取引宅地"));
    EXPECT_EQ(t.keys(), (QStringList{U("B1"), U("C1"), U("A1")}));
    Rows s(47, 44, 15, {{"A", 1, 500}, {"B", 1, 900}, {"C", 1, 500}});
    ZpfSpdSort(s.grid, U("実質賃料の降順"), U("賃貸"));
    EXPECT_EQ(s.keys(), (QStringList{U("B1"), U("A1"), U("C1")}));
    // Numbers compare as numbers: 10 after 9.
    Rows n(62, 59, 11, {{"A", 10, 1}, {"A", 9, 2}});
    ZpfSpdSort(n.grid, U("管理番号（整理番号）の番号のみ順"), U("取引宅地"));
    EXPECT_EQ(n.keys(), (QStringList{U("A9"), U("A10")}));
}

TEST(SelectSortTest, AnOrderWithoutKeysSortsByTheSlotsLeftBefore) {
    Rows s(47, 44, 15, {{"B", 1, 1}, {"A", 1, 2}});
    ZpfSpdSort(s.grid, U("事例番号の番号のみ順"), U("賃貸")); // nothing set yet: rows stay
    EXPECT_EQ(s.keys(), (QStringList{U("B1"), U("A1")}));
    ZpfSpdSort(s.grid, U("実質賃料の降順"), U("賃貸"));
    EXPECT_EQ(s.keys(), (QStringList{U("A1"), U("B1")}));
    // A-1 now has 0, less than the 1 of B-1. The next order sets no keys, so it sorts by column 15
    // descending once more and the rows change places.
    s.grid.SetText(15, 1, U("0"));
    ZpfSpdSort(s.grid, U("事例番号の番号のみ順"), U("賃貸"));
    EXPECT_EQ(s.keys(), (QStringList{U("B1"), U("A1")}));
}

TEST(SelectSortTest, MarksFollowTheSlotsAndMoveWithTheirRows) {
    Rows t(62, 59, 11, {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}, {"E", 1, 0}});
    t.grid.SetText(1, 4, U("ｃ")); // stale mark
    // A slot with an empty key holds no case, so its ｃ marks nothing and the old ｃ in row 4 has to
    // be cleared. The last slot differs from A-1 by letter case alone.
    const std::vector<SlotMark> slots{{U("E"), 1, U("ｂ")},  {U("X"), 1, U("ａ")},  {QString(), 0, U("ｃ")},
                                      {U("B"), 1, U("予1")}, {U("B"), 1, U("予2")}, {U("a"), 1, U("ｄ")}};
    Jirei_SelectMark(t.grid, slots);
    // A case not listed gets no mark, the later of two slots with one case wins, 管理１ is matched exactly.
    EXPECT_EQ(t.grid.GetText(1, 5), U("ｂ"));
    EXPECT_EQ(t.grid.GetText(1, 2), U("予2"));
    EXPECT_EQ(t.grid.GetText(1, 1), QString());
    EXPECT_EQ(t.grid.GetText(1, 4), QString());
    EXPECT_EQ(t.grid.ForeColor(6, 5), kSelectRed);
    EXPECT_EQ(t.grid.ForeColor(6, 2), kSelectRed);
    EXPECT_EQ(t.grid.ForeColor(6, 1), kSelectBlack);

    // The order becomes E, D, C, B, A, so the marked cases E and B move to rows 1 and 4.
    ZpfSpdSort(t.grid, U("管理番号（整理番号）降順"), U("取引宅地"));
    const QStringList letters{U("ａ"), U("ｂ"), U("ｃ"), U("予1"), U("予2")};
    // No slots are passed here: a selected row is known by the mark in column 1, so the marks in
    // use have to be among these letters.
    Jirei_SelectColor(t.grid, letters);
    EXPECT_EQ(t.grid.GetText(3, 1), U("E"));
    EXPECT_EQ(t.grid.GetText(1, 1), U("ｂ"));
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(t.grid.ForeColor(8, r), (r == 1 || r == 4) ? kSelectRed : kSelectBlack) << r;

    GridModel empty;
    Jirei_SelectMark(empty, slots); // nothing to mark
    EXPECT_EQ(empty.MaxRows(), 0);
}

} // namespace
