#include <QDir>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "grid/SortKeys.h"
#include "reports/pricelists/QuickTable.h"
#include "reports/pricelists/QuickTableSort.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace quick_table_sort_test {

using namespace quick_table;

class QuickTableSortTest : public test::LotTestEnv {
protected:
    // Parent A (位置 5) with children C (位置 2) and B (位置 3), parent E (位置 6), and D without a key or a
    // register row; listed in a mixed order.
    void SetUp() override {
        LotTestEnv::SetUp();
        SetUpQuickTableGrid(grid);
        const struct {
            const char *lotNo, *kubun, *orderKey, *numberKey;
            const char *sortNo, *useNo, *standard;
        } rows[] = {
            {"E", "主", "006", "E000000000000", "1", "2", "300000"},
            {"B", "", "005003", "B000000000000", "2", "1", "100000"},
            {"D", "", "", "D000000000000", "", "", "0"},
            {"A", "主", "005", "A000001000000", "3", "1", "200000"},
            {"C", "", "005002", "C000000000000", "2", "2", "150000"},
        };
        grid.SetMaxRows(int(std::size(rows)));
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            const auto &x = rows[r - 1];
            const std::pair<int, const char *> cells[] = {
                {LotNo, x.lotNo},   {Kubun, x.kubun}, {OrderKey, x.orderKey}, {NumberKey, x.numberKey},
                {SortNo, x.sortNo}, {UseNo, x.useNo}, {Standard, x.standard}};
            for (const auto &[col, text] : cells)
                grid.SetText(col, r, QString::fromUtf8(text));
        }
    }
    QString order() const {
        QString out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out += grid.GetText(LotNo, r);
        return out;
    }
    GridModel grid;
};

TEST_F(QuickTableSortTest, SimpleSortsByTheirKeysAndShowTheParentColumnOnlyForTheParentChildOrder) {
    const struct {
        const char *item, *direction, *expected;
    } cases[] = {
        // Each parent is followed by its children by place; a lot without a key comes first.
        {"親子順", "昇順", "DACBE"},
        {"親子順", "降順", "EBCAD"},
        {"宅地番号順", "昇順", "DEBCA"}, // 整理番号, then the lot-number key
        {"宅地番号順", "降順", "ACBED"},
        // The uses stay ascending (the lot without a register row first); only the prices inside turn.
        {"用途別標準価格", "昇順", "DBACE"},
        {"用途別標準価格", "降順", "DABEC"},
    };
    for (const auto &c : cases) {
        const bool shown = ApplyQuickTableSort(grid, {0, QString::fromUtf8(c.item), QString::fromUtf8(c.direction)});
        EXPECT_EQ(order(), c.expected) << c.item << c.direction;
        const bool parentChild = QString::fromUtf8(c.item) == "親子順";
        EXPECT_EQ(shown, parentChild) << c.item;
        EXPECT_EQ(grid.ColHidden(Kubun), !parentChild) << c.item;
        if (parentChild)
            EXPECT_EQ(grid.ColWidth(Kubun), 5);
    }
    // An item that is no choice sorts nothing.
    const QString before = order();
    EXPECT_FALSE(ApplyQuickTableSort(grid, {0, "", "昇順"}));
    EXPECT_EQ(order(), before);
    EXPECT_TRUE(grid.ColHidden(Kubun));
}

TEST_F(QuickTableSortTest, AdvancedSortMapsStoredCaptionsToColumnsAndSkipsUnknownOnes) {
    const QStringList items = QuickTableSortItems(grid);
    ASSERT_EQ(items.size(), 30);
    EXPECT_EQ(items.mid(0, 7),
              QStringList({"親子", "標準宅地番号", "整理番号", "用途番号", "用途区分", "前回標準価格②", "標準価格①"}));
    EXPECT_EQ(items.last(), "地積");
    EXPECT_EQ(items.count("番"), 2); // columns 18 and 23, which a key finds as column 4

    const QString ini = QuickTableSortFile();
    WriteSortKeys(ini, kQuickTableForm, {{"無い列", true}, {"標準価格①", false}});
    EXPECT_FALSE(ApplyQuickTableSort(grid, {1, "親子順", "昇順"})); // the simple choice is not used
    EXPECT_EQ(order(), "EACBD");
    EXPECT_TRUE(grid.ColHidden(Kubun));

    // "番" sorts by the lot number's part (column 4), not by a point's number.
    grid.SetText(LotNo1, 1, "9");
    grid.SetText(OfficialNo1, 2, "9");
    WriteSortKeys(ini, kQuickTableForm, {{"番", false}, {"親子", true}});
    EXPECT_TRUE(ApplyAdvancedSort(grid));
    EXPECT_EQ(order(), "EDACB");
    EXPECT_FALSE(grid.ColHidden(Kubun));

    // A closing row headed "*" stays last.
    grid.SetText(0, grid.MaxRows(), "*");
    WriteSortKeys(ini, kQuickTableForm, {{"標準宅地番号", false}});
    ApplyAdvancedSort(grid);
    EXPECT_EQ(order(), "EDCAB");
}

TEST_F(QuickTableSortTest, ChoiceIsKeptPerWorkFolderWithDefaultsForEmptyEntries) {
    const QuickTableSort defaults = LoadQuickTableSort();
    EXPECT_EQ(defaults.mode, 0);
    EXPECT_EQ(defaults.item, "親子順");
    EXPECT_EQ(defaults.order, "昇順");

    SaveQuickTableSort({1, "用途別標準価格", "降順"});
    const QString ini = LotWorkFolder() + "/QvSystem.ini";
    EXPECT_EQ(ReadIni("並べ替え区分", "SI_OPT_14", ini), "1");
    EXPECT_EQ(ReadIni("簡易並べ替え項目", "SI_OPT_14", ini), "用途別標準価格");
    EXPECT_EQ(ReadIni("簡易並べ替え順", "SI_OPT_14", ini), "降順");
    const QuickTableSort back = LoadQuickTableSort();
    EXPECT_EQ(std::tie(back.mode, back.item, back.order),
              std::make_tuple(1, QString("用途別標準価格"), QString("降順")));

    // Another work file has its own file and so its own choice.
    workFile().glFileNo = 2;
    QDir().mkpath(LotWorkFolder());
    EXPECT_EQ(LoadQuickTableSort().mode, 0);
    WriteIni("並べ替え区分", "SI_OPT_14", QuickTableSortFile(), "7");
    WriteIni("簡易並べ替え項目", "SI_OPT_14", QuickTableSortFile(), "無い順");
    const QuickTableSort odd = LoadQuickTableSort();
    EXPECT_EQ(odd.mode, 0);
    EXPECT_EQ(odd.item, "無い順"); // kept as read: the screen then selects no item
}

} // namespace quick_table_sort_test
} // namespace doza
