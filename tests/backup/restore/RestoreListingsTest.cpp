#include <gtest/gtest.h>

#include "appraisal/tables/TableTextRecords.h"
#include "backup/restore/RestoreFixture.h"
#include "backup/restore/RestoreListings.h"
#include "appraisal/tables/FactorItemEditor.h"
#include "cases/points/PointCard.h"
#include "factors/FactorItemSet.h"
#include "grid/GridModel.h"

namespace doza {
namespace {

class RestoreListingsTest : public test::RestoreFixture {
protected:
    QStringList row(int index, int r) const {
        QStringList out;
        for (int c = 2; c <= grids[size_t(index)]->MaxCols(); ++c)
            out << grids[size_t(index)]->GetText(c, r);
        return out;
    }
    GridModel &grid(int index, bool zip = false) {
        auto &g = grids[size_t(index)];
        g = std::make_unique<GridModel>();
        LayOutRestoreGrid(*g, index, zip);
        return *g;
    }
    std::array<std::unique_ptr<GridModel>, 10> grids;
};

// An untagged file gives its count first; a table of 0 rows or columns has no cells, so the next record
// follows item 12 directly.
TEST_F(RestoreListingsTest, ComparisonTablesWithAndWithoutTag) {
    writeText(QStringLiteral("a.txt"), QStringLiteral("2,") +
                                           hjnRecord(U("住宅"), U("標準"), U("街路条件"), U("幅員"), 1, 0, 3) +
                                           hjnRecord(U("商業"), U("標準"), U("環境条件"), U("ガス"), 3, 2, 2));
    GridModel &g = grid(6);
    ASSERT_EQ(LOAD_HJN(g, path(QStringLiteral("a.txt"))), 2);
    EXPECT_EQ(row(6, 1), (QStringList{U("住宅"), U("標準"), U("街路条件"), U("幅員"), U("1")}));
    EXPECT_EQ(row(6, 2), (QStringList{U("商業"), U("標準"), U("環境条件"), U("ガス"), U("2")}));
    EXPECT_EQ(g.GetText(5, 0), U("項　目　名"));

    writeText(QStringLiteral("b.txt"),
              QStringLiteral("\"H11\",1\r\n") + hjnRecord(U("住宅"), U("標準"), U("街路条件"), U("幅員"), 1, 1, 1));
    EXPECT_EQ(LOAD_HJN(g, path(QStringLiteral("b.txt"))), 1);
    EXPECT_EQ(g.MaxRows(), 1);
}

// A file that ends inside a record lists the whole records before it, not what the grid listed before;
// a file without records clears the key.
TEST_F(RestoreListingsTest, DamagedAndEmptyFiles) {
    GridModel &g = grid(6);
    writeText(QStringLiteral("a.txt"), QStringLiteral("\"H11\",2\r\n") +
                                           hjnRecord(U("住宅"), U("標準"), U("街路条件"), U("幅員"), 1, 1, 1) +
                                           hjnRecord(U("住宅"), U("標準"), U("環境条件"), U("ガス"), 3, 1, 1));
    ASSERT_EQ(LOAD_HJN(g, path(QStringLiteral("a.txt"))), 2);
    writeText(QStringLiteral("short.txt"), QStringLiteral("\"H11\",3\r\n") +
                                               hjnRecord(U("商業"), U("標準"), U("街路条件"), U("幅員"), 1, 1, 1) +
                                               QStringLiteral("\"商業\",\"標準\""));
    EXPECT_THROW(LOAD_HJN(g, path(QStringLiteral("short.txt"))), TableTextError);
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.GetText(2, 1), U("商業"));
    EXPECT_EQ(g.GetText(6, 1), U("1"));

    GridModel &entries = grid(8);
    writeText(QStringLiteral("h.txt"), U("\"固定2024\"\r\n\"取引\",\"A\",1,0,\"タイトル\",\"比準表名\",\"標準\"\r\n"
                                         "\"取引\",\"B\",2,0,\"街路条件\"\r\n"));
    EXPECT_THROW(LOAD_SI_OPT_008(entries, path(QStringLiteral("h.txt"))), TableTextError);
    ASSERT_EQ(entries.MaxRows(), 1);
    EXPECT_EQ(entries.GetText(3, 1), U("標準"));

    pickList().hjnKey.gszHjnKomokuName = U("幅員");
    writeText(QStringLiteral("none.txt"), QStringLiteral("\"H11\",0\r\n"));
    EXPECT_EQ(LOAD_HJN(g, path(QStringLiteral("none.txt"))), 0);
    EXPECT_TRUE(pickList().hjnKey.gszHjnKomokuName.isEmpty());
}

// The folder screen lists only the older tags of a factor-item kind; the ZIP screen every tag from "H11".
TEST_F(RestoreListingsTest, FactorItemGatesDifferByScreen) {
    const QString set = QStringLiteral("\"住宅\",\"標準\",2,2\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n");
    struct Case {
        int kind;
        const char *tag;
        bool zip;
        int rows;
    };
    const Case cases[] = {{3, "固定2024", true, 1}, {3, "固定2024", false, 0}, {3, "H21", false, 1},
                          {4, "H21", false, 0},     {4, "H30", false, 1},      {2, "H11", false, 1},
                          {2, "H10", true, 0}};
    for (const Case &c : cases) {
        writeText(QStringLiteral("y.txt"), QStringLiteral("\"%1\",1\r\n").arg(U(c.tag)) + set);
        EXPECT_EQ(LOAD_YOU(grid(9, c.zip), c.kind, path(QStringLiteral("y.txt")), c.zip), c.rows)
            << c.kind << " " << c.tag << " " << c.zip;
    }
    // Kind 1 carries its style; the item lines are skipped as whole lines.
    writeText(QStringLiteral("y1.txt"), QStringLiteral("\"H11\",2\r\n\"住宅\",\"標準\",\"様式A\",2,1\r\n\"x\",\"y\"\r\n"
                                                       "\"商業\",\"旧\",\"様式B\",3,0\r\n"));
    GridModel &g = grid(9);
    ASSERT_EQ(LOAD_YOU(g, 1, path(QStringLiteral("y1.txt")), false), 2);
    EXPECT_EQ(row(9, 2), (QStringList{U("商業"), U("旧"), U("様式B"), U("2")}));
}

// Tag "H11" is the older card (11 texts, 26 numbers, 31 values); the current layout carries every part.
TEST_F(RestoreListingsTest, PointCardsByLayout) {
    auto old = [](int no, const char *name) {
        QStringList v{QString::number(no), QStringLiteral("\"%1\"").arg(U(name)), QStringLiteral("5"),
                      QStringLiteral("1")};
        v << QStringLiteral("\"令和\"");
        for (int i = 1; i < 11; ++i)
            v << QStringLiteral("\"t\"");
        v << QStringLiteral("5") << QStringLiteral("6");
        for (int i = 2; i < 26 + 31; ++i)
            v << QStringLiteral("0");
        return v.join(u',') + QStringLiteral("\r\n");
    };
    writeText(QStringLiteral("old.txt"), QStringLiteral("\"H11\",2\r\n") + old(13101, "中央") + old(13102, "港"));
    GridModel &g = grid(7);
    ASSERT_EQ(LOAD_KJN(g, path(QStringLiteral("old.txt"))), 2);
    EXPECT_EQ(row(7, 2), (QStringList{U("13102"), U("港"), U("5"), U("1"), U("令和"), U("5"), U("6"), U("2")}));
    EXPECT_TRUE(g.ColHidden(2));

    PointCard a = cardOf(key(13101, U("中央"), 5, 1), 100);
    a.text[1] = U("令和");
    a.number[3] = 5;
    a.number[4] = 7;
    writePoints(QStringLiteral("fd"), U("固定2024"), {a, cardOf(key(13101, U("中央"), 5, 2), 200)});
    ASSERT_EQ(LOAD_KJN(g, path(QStringLiteral("fd/SI_KOUJI.TXT"))), 2);
    EXPECT_EQ(row(7, 1), (QStringList{U("13101"), U("中央"), U("5"), U("1"), U("令和"), U("5"), U("7"), U("1")}));
    EXPECT_EQ(g.GetText(5, 2), U("2"));
}

// One row per run of a case's entries; the title entries fill 用途区域 and 比準表名.
TEST_F(RestoreListingsTest, AreaFactorEntriesGroupByCase) {
    const QString text = U("\"固定2024\"\r\n"
                           "\"取引\",\"A\",1,0,\"タイトル\",\"用途区分\",\"住宅\"\r\n"
                           "\"取引\",\"A\",1,0,\"タイトル\",\"比準表名\",\"標準\"\r\n"
                           "\"取引\",\"A\",1,0,\"街路条件\",\"幅員\",\"1.0\"\r\n"
                           "\"取引\",\"B\",7,0,\"街路条件\",\"幅員\",\"0.9\"\r\n"
                           "\"取引\",\"A\",1,0,\"環境条件\",\"ガス\",\"1.0\"\r\n");
    writeText(QStringLiteral("h.txt"), text);
    GridModel &g = grid(8);
    ASSERT_EQ(LOAD_SI_OPT_008(g, path(QStringLiteral("h.txt"))), 3);
    EXPECT_EQ(row(8, 1), (QStringList{U("住宅"), U("標準"), U("A"), QString(), U("1"), U("1")}));
    EXPECT_EQ(row(8, 2), (QStringList{QString(), QString(), U("B"), QString(), U("7"), U("2")}));
    EXPECT_EQ(row(8, 3).at(2), U("A"));
    writeText(QStringLiteral("e.txt"), U("\"固定2024\"\r\n"));
    EXPECT_EQ(LOAD_SI_OPT_008(g, path(QStringLiteral("e.txt"))), 0);
    EXPECT_EQ(g.MaxRows(), 0);
}

// Sorting by another order and back by 読込順 gives row i record i again; ticks move with their rows.
TEST_F(RestoreListingsTest, OrdersAndTicks) {
    GridModel &g = grid(3);
    g.SetMaxRows(4);
    const char *kanri[] = {"C", "A", "B", "A"};
    for (int r = 1; r <= 4; ++r) {
        g.SetText(2, r, U(kanri[r - 1]));
        g.SetText(3, r, QString::number(5 - r));
        g.SetText(10, r, QString::number(r));
    }
    SetRowTick(g, 1, true);
    SortRestoreGrid(g, 3, U("管理番号順"));
    EXPECT_EQ(g.GetText(10, 1), U("4"));
    EXPECT_EQ(g.GetText(10, 4), U("1"));
    EXPECT_TRUE(RowTicked(g, 4));
    SortRestoreGrid(g, 3, U("読込順"));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g.GetText(10, r), QString::number(r));
    EXPECT_TRUE(RowTicked(g, 1));

    g.SetRowHidden(2, true);
    TickShownRows(g);
    EXPECT_FALSE(RowTicked(g, 2));
    EXPECT_EQ(TickedRowCount(g), 3);
    ClearTicks(g);
    EXPECT_EQ(TickedRowCount(g), 0);
    TickRowRange(g, 3, 2);
    EXPECT_EQ(TickedRowCount(g), 0);
    TickRowRange(g, 1, 3);
    EXPECT_TRUE(RowTicked(g, 2)); // a range over a hidden row ticks it too
    EXPECT_EQ(TickedRowCount(g), 3);
    EXPECT_EQ(RestoreOrders(true).size(), 6);
    EXPECT_EQ(RestoreOrders(false), QStringList{U("読込順")});
}


// Item 11 is the row count the cells follow, not item 10; the sets of kinds 2 to 4 leave the style column
// empty; a point file without tag is the older card, "H24固定" has the first extension only; an empty file
// clears the master's current key.
TEST_F(RestoreListingsTest, CountsLayoutsAndClearedKeys) {
    QString table = hjnRecord(U("住宅"), U("標準"), U("街路条件"), U("幅員"), 1, 2, 2);
    QStringList items = table.trimmed().split(u',');
    items[9] = QStringLiteral("7"); // item 10 differs from item 11
    writeText(QStringLiteral("h.txt"), QStringLiteral("\"H11\",2\r\n") + items.join(u',') + QStringLiteral("\r\n") +
                                           hjnRecord(U("商業"), U("標準"), U("環境条件"), U("ガス"), 3, 1, 1));
    GridModel &tables = grid(6);
    ASSERT_EQ(LOAD_HJN(tables, path(QStringLiteral("h.txt"))), 2);
    EXPECT_EQ(row(6, 2).at(0), U("商業"));

    writeText(QStringLiteral("y.txt"), QStringLiteral("\"H11\",1\r\n\"住宅\",\"標準\",2,1\r\n\"a\",\"b\"\r\n"));
    GridModel &sets = grid(9);
    ASSERT_EQ(LOAD_YOU(sets, 2, path(QStringLiteral("y.txt")), false), 1);
    EXPECT_EQ(row(9, 1), (QStringList{U("住宅"), U("標準"), QString(), U("1")}));
    youinItemSet(3).shoshikiName = U("標準");
    giYouNoAutoSave(3) = 1;
    writeText(QStringLiteral("y0.txt"), QStringLiteral("\"H21\",0\r\n"));
    EXPECT_EQ(LOAD_YOU(sets, 3, path(QStringLiteral("y0.txt")), false), 0);
    EXPECT_TRUE(youinItemSet(3).shoshikiName.isEmpty());
    EXPECT_EQ(giYouNoAutoSave(3), 0);

    // 4 key items, the texts (the era first), the numbers (era number, year first), 31 values, extensions.
    auto card = [](int no, int texts, int numbers, int extensions) {
        QStringList v{QString::number(no), QStringLiteral("\"n\""), QStringLiteral("5"), QStringLiteral("1"),
                      QStringLiteral("\"令和\"")};
        for (int i = 1; i < texts; ++i)
            v << QStringLiteral("\"t\"");
        v << QStringLiteral("3") << QStringLiteral("8");
        for (int i = 2; i < numbers + 31 + extensions; ++i)
            v << QStringLiteral("0");
        return v.join(u',') + QStringLiteral("\r\n");
    };
    GridModel &points = grid(7);
    writeText(QStringLiteral("k10.txt"), QStringLiteral("2,") + card(1, 11, 26, 0) + card(2, 11, 26, 0));
    ASSERT_EQ(LOAD_KJN(points, path(QStringLiteral("k10.txt"))), 2);
    EXPECT_EQ(row(7, 2), (QStringList{U("2"), U("n"), U("5"), U("1"), U("令和"), U("3"), U("8"), U("2")}));
    writeText(QStringLiteral("k24.txt"),
              QStringLiteral("\"H24固定\",2\r\n") + card(1, 18, 37, 14) + card(2, 18, 37, 14));
    ASSERT_EQ(LOAD_KJN(points, path(QStringLiteral("k24.txt"))), 2);
    EXPECT_EQ(row(7, 2), (QStringList{U("2"), U("n"), U("5"), U("1"), U("令和"), U("3"), U("8"), U("2")}));
    pointMasterCard().current = PointKey{13101, U("中央"), 5, 1};
    writeText(QStringLiteral("k0.txt"), QStringLiteral("\"H27固定\",0\r\n"));
    EXPECT_EQ(LOAD_KJN(points, path(QStringLiteral("k0.txt"))), 0);
    EXPECT_TRUE(pointMasterCard().current.IsEmpty());
}

// Each order sorts by its own columns on every case grid; ties of the first key fall to the next.
TEST_F(RestoreListingsTest, EachOrderSortsByItsColumnsPerGrid) {
    const struct {
        int index;
        const char *order;
        std::vector<int> keys;
    } cases[] = {
        {3, "管理番号順", {2, 3}},       {0, "事例番号順", {5, 6, 7}}, {2, "事例番号順", {5, 6}},
        {3, "事例番号順", {4, 5}},       {1, "事例番号順", {4, 5}},    {5, "事例番号順", {4, 5}},
        {3, "評価員番号順", {9, 2, 3}},  {3, "郵便番号順", {7, 2, 3}}, {3, "所在及び地番順", {6, 2, 3}},
        {0, "郵便番号順", {7, 2, 3}},    {0, "所在及び地番順", {6, 2, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + std::to_string(c.index));
        GridModel &g = grid(c.index);
        g.SetMaxRows(4);
        for (int r = 1; r <= 4; ++r) {
            for (int col = 2; col < g.MaxCols(); ++col)
                g.SetText(col, r, QStringLiteral("5"));
            g.SetText(g.MaxCols(), r, QString::number(r));
        }
        // The first key pairs rows 2/4 and 1/3; the last key breaks the ties, the keys between stay tied.
        const char *first[] = {"8", "7", "8", "7"};
        const char *last[] = {"2", "2", "1", "1"};
        for (int r = 1; r <= 4; ++r) {
            g.SetText(c.keys.front(), r, QString::fromLatin1(first[r - 1]));
            g.SetText(c.keys.back(), r, QString::fromLatin1(last[r - 1]));
        }
        SortRestoreGrid(g, c.index, U(c.order));
        QStringList order;
        for (int r = 1; r <= 4; ++r)
            order << g.GetText(g.MaxCols(), r);
        EXPECT_EQ(order.join(u','), U("4,2,3,1"));
    }
    // An empty grid ignores a change of order.
    GridModel &empty = grid(3);
    SortRestoreGrid(empty, 3, U("管理番号順"));
    EXPECT_EQ(empty.MaxRows(), 0);
}

} // namespace
} // namespace doza
